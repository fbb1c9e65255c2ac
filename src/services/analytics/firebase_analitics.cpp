/*
 * Keeps its object alive across scenes, asks the impression service to check its dependencies, and
 * publishes the app pointer only when the answer is Available.
 */
#include "services/analytics/firebase_analitics.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace skidline {

void FirebaseAnalitics::OnCreate() {
    KeepAcrossScenes(Object());
    // The callback holds a Ref, so an answer that comes after this component is destroyed is
    // dropped.
    Provided<ImpressionAnalytics>().CheckAndFixDependencies([self = Ref(this)](auto status) {
        if (self) self->OnDependenciesChecked(status);
    });
}

void FirebaseAnalitics::OnDependenciesChecked(ImpressionAnalytics::DependencyStatus status) {
    using enum ImpressionAnalytics::DependencyStatus;
    if (status != Available) {
        return Log::Error("The analytics dependencies are not available: {}",
                          status == Missing ? "Missing" : "Disabled");
    }
    instance = &Provided<ImpressionAnalytics>().DefaultApp();
}

}  // namespace skidline
