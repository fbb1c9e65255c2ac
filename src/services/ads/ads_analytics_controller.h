#pragma once

#include "support/single_instance.h"

namespace skidline {

/// Keeps the services object across scene loads; a second one removes itself.
class AdsAnalyticsController : public Component {
public:
    static inline Ref<AdsAnalyticsController> instance;

private:
    void OnCreate() override {
        if (ClaimInstance(instance, *this)) KeepAcrossScenes(Object());
    }
};

}  // namespace skidline
