#include "engine/physics/internal/simulation.h"
#include "engine/scene/time.h"

namespace skidline::physics {

void Simulation::Step() {
    FileShapes();
    for (const auto& body : bodies) {
        // The step is drawn from where the last one ended, so a turn made by game code is drawn smoothly.
        if (!body->state.isKinematic) body->previous = body->pose;
        body->TakePose(true);
        body->BeginStep();
    }
    FindPairs();
    solver.Advance(awake, pairs, links);
    pairs.ConfirmTriggers();
    reporter.Record(pairs);
    for (const auto& body : bodies) body->ShowTrue();
    reporter.Send();
}

void Simulation::FindPairs() {
    pairs.Clear();
    for (Link& link : links) link.Resolve();
    reaching.clear();
    for (const auto& body : bodies) reaching.emplace_back(*body);
    for (Reaching* first = reaching.data(); first != reaching.data() + reaching.size(); ++first) {
        for (Reaching* second = first + 1; second != reaching.data() + reaching.size(); ++second) {
            // Few pairs overlap, and those are told apart with one branch.
            if (!first->Overlaps(*second) || (first->asleep && second->asleep)) continue;
            Body& a = *bodies[static_cast<size_t>(first - reaching.data())];
            Body& b = *bodies[static_cast<size_t>(second - reaching.data())];
            if (std::ranges::none_of(links, [&](const Link& link) { return link.Ties(a, b); })) {
                pairs.AddBetween(a, b);
                // A sleeper that the other touches wakes, and finds its reach anew.
                *first = Reaching(a);
                *second = Reaching(b);
            }
        }
    }
    for (const Link& link : links) {
        if (!link.own || !link.other) continue;
        // Bodies tied to each other never sleep.
        link.own->Wake();
        link.other->Wake();
    }

    awake.clear();
    for (const auto& body : bodies) {
        if (body->asleep) continue;
        body->index = static_cast<int>(awake.size());
        awake.push_back(body.get());
        nearby.clear();
        CollectStatics(body->reach, nearby, &body->staticSearch);
        for (Shape* fixed : nearby) pairs.AddAgainstStatic(*body, *fixed);
    }
}

void Simulation::ShowTruePoses() {
    for (const auto& body : bodies) body->TakePose(false);
    // Without a step the drawn poses are shown again at once, and nothing runs between that could read the
    // true ones. Most frames are such when the game draws faster than it steps.
    if (!Time::StepDue()) return;
    for (const auto& body : bodies) body->ShowTrue();
}

void Simulation::ShowDrawnPoses() {
    for (const auto& body : bodies) body->TakePose(true);
    const float fraction = Time::StepFraction();
    for (const auto& body : bodies) {
        const Pose &from = body->previous, &to = body->pose;
        if (!body->state.interpolate)
            body->ShowTrue();
        else
            body->Show({Lerp(from.position, to.position, fraction),
                        glm::slerp(from.rotation, to.rotation, fraction)});
    }
}

}  // namespace skidline::physics
