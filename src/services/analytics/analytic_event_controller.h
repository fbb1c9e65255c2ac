#pragma once

#include <optional>
#include <string_view>

#include "platform/analytics.h"

/// The catalogue of analytics events. Each is sent at once, with its parameters in a fixed order.
namespace skidline::AnalyticEventController {

/// An absent text is sent as null.
using Text = std::optional<std::string_view>;

void LevelStart(Text levelName, int levelCount, Text difficulty, int carRating, Text car, Text gamemodeName);
void LevelFinish(Text levelName, int levelCount, Text difficulty, int carRating, Text car, int playerPosition,
                 int money, float time, Text gamemodeName);
void OpenedCar(Text carName, int raceCount, int carID);
void ChoosenItem(Text itemType, Text itemName, int raceCount);
void SkinUnlock(Text skinType, Text skinName, int levelCount, bool resultNew, Text openType);
/// Reports the network's reachability as its connection, like the next.
void VideoAdsAvailable(Text adType, Text placement, bool result);
void VideoAdsStarted(Text adType, Text placement, Text result);
void VideoAdsWatch(Text adType, Text placement, Text result, bool connection, int levelCount);
void TemplatesForAds(int levelNumber, int levelCount, Text carName);
void InAppBuyed(Text inAppName, Text price);
void LoadingInfo(Text stepName);

/// Reports one paid impression to both services.
void OnAdRevenuePaidEvent(std::string_view adUnitId, const AdImpression& impression);

}  // namespace skidline::AnalyticEventController
