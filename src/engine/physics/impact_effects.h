#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace skidline {

/// What is heard and seen when one material meets another.
struct ImpactRule {
    SurfaceMaterial own;
    SurfaceMaterial other;
    AudioClip impact;
    AudioClip scrape;  ///< Loops while the two slide along each other.
    bool sparks = false;
};

/// A world's rules for `ImpactEffects`. A pair of materials without a rule is silent.
struct ImpactTable {
    static ImpactTable& Current();

    std::vector<ImpactRule> rules;
    Template sparks;  ///< Carries the `ParticleSystem` that all sparks come from.
};

/// Plays the impacts and scrapes of the body on its object, by the `material` of the two colliders.
class ImpactEffects final : public Component {
public:
    /// Only a few impacts sound at once. Above 0, this body's always do, and it speaks for both in a crash.
    int priority = 0;
    float quietestImpact = 3;  ///< Closing speeds, units/s.
    float loudestImpact = 25;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& hit) override;
    void OnCollisionStay(const Collision& touch) override;
    void OnFixedStep() override;

    const ImpactRule* RuleFor(const Collision& collision) const;
    AudioSource& Voice(Ref<AudioSource>& voice);

    const ImpactTable* table = nullptr;  ///< The world's, which outlasts all of the world's objects.
    Ref<AudioSource> impactVoice, scrapeVoice;
    double nextImpactTime = 0;
    float scrapeLevel = 0;  ///< 0 to 1; fades unless a scrape renews it.
};

}  // namespace skidline
