/*
 * Turns touches between colliders into sounds and sparks, by the rule for their two materials. An
 * impact has to pass checks of speed, priority and pause before it plays once. A scrape sets
 * `scrapeLevel`, which OnFixedStep turns into the loop's volume and fades until the loop stops.
 * The source of the sparks and the pause between minor impacts are shared through the world.
 */
#include "engine/physics/impact_effects.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace skidline {
namespace {

constexpr float kSecondsBetweenOwnImpacts = 0.15f;
/// All bodies without priority share this pause.
constexpr float kSecondsBetweenMinorImpacts = 0.1f;
constexpr float kMinorVolume = 0.6f;
constexpr float kQuietestScrape = 4, kLoudestScrape = 40;  // Sliding speeds.
constexpr float kScrapeFadePerSecond = 8;
constexpr int kMostSparks = 24;

struct Shared {
    double nextMinorImpactTime = 0;
    Ref<ParticleSystem> sparks;
};

void ThrowSparks(int count, Vec3 position, Vec3 direction) {
    Ref<ParticleSystem>& sparks = World::Current().Local<Shared>().sparks;
    const Template& source = ImpactTable::Current().sparks;
    if (!sparks && source) sparks = Instantiate(source).Require<ParticleSystem>();
    if (sparks) sparks->Emit(count, position, Normalized(direction));
}

/// Of two bodies that meet, only the one of higher priority is heard.
bool IsOutranked(int priority, const Collider& other) {
    // Equal priorities do not outrank each other, and neither does a collider without a body or a
    // body without ImpactEffects.
    const RigidBody* body = other.Body();
    const auto* rival = body ? body->Object().Get<ImpactEffects>() : nullptr;
    return rival && rival->priority > priority;
}

}  // namespace

ImpactTable& ImpactTable::Current() {
    return World::Current().Local<ImpactTable>();
}

void ImpactEffects::OnCreate() {
    table = &ImpactTable::Current();  // Touches come only to an object that is active, so after this.
}

const ImpactRule* ImpactEffects::RuleFor(const Collision& collision) const {
    // The first match wins. The order of the pair matters: a rule for metal on stone does not
    // answer for stone on metal.
    for (const ImpactRule& rule : table->rules) {
        if (rule.own == collision.own->material && rule.other == collision.other->material) return &rule;
    }
    return nullptr;
}

AudioSource& ImpactEffects::Voice(Ref<AudioSource>& voice) {
    if (!voice) {
        voice = Object().AddChild("Impact sound").Add<AudioSource>();
        voice->positional = true;
    }
    return *voice;
}

void ImpactEffects::OnCollisionEnter(const Collision& hit) {
    const ImpactRule* rule = RuleFor(hit);
    if (!rule || hit.contacts.empty() || Time::Now() < nextImpactTime) return;
    const ContactPoint& contact = hit.contacts.front();
    // The velocity is the other's minus this one's and the normal points toward this one, so
    // closing in gives a positive speed and parting a negative one.
    const float closingSpeed = glm::dot(hit.relativeVelocity, contact.normal);
    if (closingSpeed < quietestImpact || IsOutranked(priority, *hit.other)) return;

    // Set before the shared pause is looked at, so a minor impact that it silences still throws
    // its sparks and starts this body's own pause.
    nextImpactTime = Time::Now() + kSecondsBetweenOwnImpacts;
    // A closing speed of 14 lies halfway from 3 to 25, which gives a strength of 0.625 and 15
    // sparks.
    const float strength = Lerp(0.25f, 1.0f, InverseLerp(quietestImpact, loudestImpact, closingSpeed));
    if (rule->sparks)
        ThrowSparks(static_cast<int>(strength * kMostSparks), contact.point, contact.normal + kUp);

    double& nextMinor = World::Current().Local<Shared>().nextMinorImpactTime;
    if (priority <= 0) {
        if (Time::Now() < nextMinor) return;
        nextMinor = Time::Now() + kSecondsBetweenMinorImpacts;
    }
    Voice(impactVoice).PlayOneShot(rule->impact, priority > 0 ? strength : strength * kMinorVolume);
}

void ImpactEffects::OnCollisionStay(const Collision& touch) {
    const ImpactRule* rule = RuleFor(touch);
    if (!rule || !rule->scrape || touch.contacts.empty()) return;
    const ContactPoint& contact = touch.contacts.front();
    // The cross product with the unit normal leaves only the speed along the surface.
    const float slidingSpeed = glm::length(glm::cross(touch.relativeVelocity, contact.normal));
    if (slidingSpeed < kQuietestScrape || IsOutranked(priority, *touch.other)) return;

    if (rule->sparks)
        ThrowSparks(2, contact.point, contact.normal + kUp - Normalized(touch.relativeVelocity));
    scrapeLevel = Lerp(0.3f, 1.0f, InverseLerp(kQuietestScrape, kLoudestScrape, slidingSpeed));
    AudioSource& voice = Voice(scrapeVoice);
    if (voice.IsPlaying()) return;
    voice.clip = rule->scrape;
    voice.loop = true;
    // Silent until the next OnFixedStep sets the volume from `scrapeLevel`.
    voice.volume = 0;
    voice.Play();
}

void ImpactEffects::OnFixedStep() {
    if (scrapeLevel <= 0) return;
    scrapeVoice->volume = priority > 0 ? scrapeLevel : scrapeLevel * kMinorVolume;
    // Without renewal a full level of 1 is gone in an eighth of a second, which bridges short
    // breaks in the contact.
    scrapeLevel -= kScrapeFadePerSecond * Time::kFixedStep;
    if (scrapeLevel <= 0) scrapeVoice->Stop();
}

}  // namespace skidline
