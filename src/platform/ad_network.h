#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "platform/analytics.h"

namespace skidline {

/// The ad mediation service. Its events arrive on the main thread, in a later frame than the call behind
/// them.
class AdNetwork {
public:
    /// Carries the ad unit's id.
    using UnitEvent = Event<const std::string&>;
    using RevenueEvent = Event<const std::string&, const AdImpression&>;

    /// Rewarded ads, or interstitials. A loaded ad can be shown once.
    class FullScreenFormat {
    public:
        virtual ~FullScreenFormat() = default;

        virtual void Load(const std::string& unit) = 0;
        virtual bool IsReady(const std::string& unit) const = 0;
        virtual void Show(const std::string& unit, const std::string& placement,
                          const std::string& customData) = 0;

        UnitEvent loaded, loadFailed, displayFailed, hidden;
        UnitEvent receivedReward;  ///< Before `hidden`, for a rewarded ad that was watched to its end.
        RevenueEvent revenuePaid;
    };

    class BannerFormat {
    public:
        enum class Position { TopCenter, BottomCenter };

        virtual ~BannerFormat() = default;

        virtual void Create(const std::string& unit, Position position) = 0;
        virtual void SetBackgroundColor(const std::string& unit, Color color) = 0;
        virtual void Show(const std::string& unit) = 0;
        virtual void Hide(const std::string& unit) = 0;

        UnitEvent loaded, loadFailed;
        RevenueEvent revenuePaid;
    };

    virtual ~AdNetwork() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void InitializeSdk() = 0;
    Event<> sdkInitialized;

    virtual FullScreenFormat& Rewarded() = 0;
    virtual FullScreenFormat& Interstitial() = 0;
    virtual BannerFormat& Banner() = 0;
};

/// The service that credits ad revenue to the campaign that brought the player.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackAdRevenue(std::string_view source, std::string_view currency,
                                const AdImpression& impression) = 0;
};

}  // namespace skidline
