/*
 * Puts the ad, analytics, purchase and notification components on one object, so that they are
 * created together, in the order written, and share its lifetime.
 */
#include "content/services/services_object.h"

#include "services/ads/ads_analytics_controller.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_analitics.h"
#include "services/notifications/mobile_notifications.h"
#include "services/store/iap_control.h"

namespace skidline {

Template ServicesTemplate() {
    return {"Services", [](SceneObject& root) {
                root.Add<AdsAnalyticsController>();
                root.Add<AdsController>();
                root.Add<FirebaseAnalitics>();
                root.Add<IAPControl>();
                root.Add<MobileNotifications>();
            }};
}

}  // namespace skidline
