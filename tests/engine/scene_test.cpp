/*
 * Runs small scenes on a Stage, which moves frames on when told to, and checks object lifetime,
 * lookup, poses and events. Components that write their callbacks into a shared diary turn order
 * into a list to compare whole, so that a missing, extra or misplaced call fails alike. The pose
 * tests read a pose first and change something afterwards, since a value worked out earlier and
 * wrongly kept would only show in that order. They compare bit for bit where a pose must be the
 * very same one, and within a small distance where it is computed along another path. The last
 * tests change a list of listeners from within a raise.
 */
#include <bit>
#include <span>

#include "driver/stage.h"
#include "engine/base/event.h"
#include "engine/scene/scenes.h"

namespace skidline::test {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes down its callbacks.
class Witness : public Component {
public:
    Witness(Diary& shared, std::string ownName) : diary(shared), name(std::move(ownName)) {}
    // Does nothing by default, since OnCreate calls it without a check and an empty std::function
    // would throw. A template's builder can set it after Add has returned, because the components
    // of a copy are created only once the builder has run.
    std::function<void()> whenCreated = [] {};

private:
    void OnCreate() override {
        // Noted before the hook runs, so that the entry stands even when the hook throws or
        // destroys the object.
        Note("create");
        whenCreated();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* callback) { diary.push_back(name + " " + callback); }

    // Held by reference and still written to in OnDestroy, so a test must declare its diary before
    // its stage: locals are destroyed in reverse order.
    Diary& diary;
    std::string name;
};

class Plain : public Component {};
class Special : public Plain {};
/// Its component part does not start where it does.
struct Tag {
    virtual ~Tag() = default;
    int value = 7;
};
// With Tag as the first base, the address of the whole and that of its Component part differ, so a
// cast that merely reinterpreted the pointer would go wrong here.
class Tagged : public Tag, public Special {};

// Counts the reports of moves its object gets. The tests call ReportMoves on the object as well,
// and compare against a count taken just before the change they look at.
class MoveCounter : public Component {
public:
    int moves = 0;

private:
    void OnMoved() override { ++moves; }
};

/// Every number of the object's pose, local and in the world, to compare bit for bit.
std::vector<std::uint32_t> PoseBits(const SceneObject& object) {
    std::vector<float> numbers;
    // Takes vectors and quaternions alike, as glm gives both a length() and an index operator.
    const auto add = [&](const auto& value) {
        for (int i = 0; i < value.length(); ++i) numbers.push_back(value[i]);
    };
    add(object.LocalPosition());
    add(object.LocalRotation());
    add(object.Rotation());
    add(object.WorldScale());
    // The world position needs no entry of its own, being the last column of this matrix.
    for (int column = 0; column < 4; ++column) add(object.LocalToWorld()[column]);
    std::vector<std::uint32_t> bits;
    bits.reserve(numbers.size());
    // As floats, 0 and -0 compare equal and a NaN differs from itself; as bits, each equals only
    // itself.
    for (const float number : numbers) bits.push_back(std::bit_cast<std::uint32_t>(number));
    return bits;
}

TEST(Scene, CallsBackInTheOrderOfAFrame) {
    Diary diary;
    Stage stage;
    // A little longer than a fixed step of 0.02 s, so each of the two frames has one step: 0.025 s
    // holds one, 0.05 s holds two in all.
    stage.frameSeconds = 0.025f;
    Scenes::Current().Add("Pair", [&] {
        SceneObject::Create("A").Add<Witness>(diary, "a");
        SceneObject::Create("B").Add<Witness>(diary, "b");
    });
    Scenes::Current().LoadNow("Pair");
    stage.Step();
    // Find gives the component created first, hence "a". Destroying it between frames silences it
    // at once, but its "disable" and "destroy" come only at the end of the next frame, after "b
    // late".
    Destroy(Find<Witness>()->Object());
    stage.Step();

    // Objects made by a scene's load are all created before the first is enabled, and all are
    // enabled before the first starts.
    EXPECT_THAT(diary, ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start",
                                   "a step", "b step", "a frame", "b frame", "a late", "b late", "b step",
                                   "b frame", "b late", "a disable", "a destroy"));
}

TEST(Scene, WhatIsDestroyedIsNeverCalledAgainThoughNewcomersTakeItsPlace) {
    // Each newcomer is of the same size as what was freed just before, so that it is likely to be given the
    // same memory: a stale pointer left in a list of callbacks would then call it twice.
    Diary diary;
    Stage stage;
    stage.frameSeconds = 0.025f;
    SceneObject& keeper = SceneObject::Create("Keeper");
    // Only the component goes here and its object stays, while below a whole object is destroyed;
    // both ways must take the callbacks off the lists.
    Destroy(keeper.Add<Witness>(diary, "gone"));
    SceneObject& leaving = SceneObject::Create("Leaving");
    leaving.Add<Witness>(diary, "gone too");
    // Destruction is carried out during a step, so the memory is free for a newcomer only after
    // it.
    stage.Step();
    Destroy(leaving);
    stage.Step();
    diary.clear();

    keeper.Add<Witness>(diary, "new");
    SceneObject::Create("Arriving").Add<Witness>(diary, "new too");
    stage.Step();

    // Outside a scene's load, Add itself creates and enables the component, so the pairs follow
    // one another instead of being grouped. "start" still waits for the frame.
    EXPECT_THAT(diary, ElementsAre("new create", "new enable", "new too create", "new too enable",
                                   "new start", "new too start", "new step", "new too step", "new frame",
                                   "new too frame", "new late", "new too late"));
}

TEST(Scene, AnObjectDestroyedAsItIsCreatedNeverStarts) {
    Diary diary;
    Stage stage;
    const Template twin("Twin", [&](SceneObject& root) {
        // The reference is to the root this run of the builder was given. The copy is what
        // disappears, so the builder must run anew for each copy rather than have its hook cloned
        // from the prototype.
        root.Add<Witness>(diary, "twin").whenCreated = [&root] { Destroy(root); };
    });

    // Building the prototype must write nothing: the single "twin create" expected below belongs
    // to the copy.
    twin.Prototype();
    const Ref<SceneObject> copy = Instantiate(twin);
    // Destroy only marks the object, so the reference holds until the step has carried it out.
    EXPECT_TRUE(copy);
    stage.Step();

    EXPECT_FALSE(copy);
    // Never having been enabled, it gets no "disable" before its "destroy" either.
    EXPECT_THAT(diary, ElementsAre("twin create", "twin destroy"));
}

TEST(Scene, AnExceptionEndsOnlyItsCallback) {
    Diary diary;
    Stage stage;
    stage.ExpectError("empty reference");
    Instantiate(Template("Broken", [&](SceneObject& root) {
        // Calling through an empty reference throws inside OnCreate. "a" is nevertheless enabled
        // later, and "b" is created as if nothing had happened.
        root.Add<Witness>(diary, "a").whenCreated = [] { Ref<SceneObject>()->SetActive(true); };
        root.Add<Witness>(diary, "b");
    }));
    stage.ExpectError("flat tyre");
    Event<> event;
    event.Subscribe([] { throw std::runtime_error("flat tyre"); });
    event.Subscribe([&] { diary.emplace_back("next listener"); });
    // The exception must not come out of Raise, which would end the test here, nor keep the second
    // listener from its turn.
    event.Raise();

    EXPECT_THAT(diary, ElementsAre("a create", "b create", "a enable", "b enable", "next listener"));
}

TEST(Scene, ALoadWaitsTwoFramesAndSparesOnlyWhatIsKept) {
    Stage stage;
    Scenes::Current().Add("Next", [] {});
    const Ref<Plain> lost = SceneObject::Create("Lost").Add<Plain>();
    const Ref<Plain> kept = SceneObject::Create("Kept").AddChild("Child").Add<Plain>();
    // Marks the parent, while the component looked for sits on its child: what is kept is kept
    // with everything below it.
    KeepAcrossScenes(*kept->Object().Parent());

    Scenes::Current().Load(0);
    // After two frames the old scene still stands; the third replaces it.
    stage.Step(2);
    EXPECT_TRUE(lost);
    stage.Step();

    EXPECT_FALSE(lost);
    EXPECT_THAT(FindAll<Plain>(), ElementsAre(kept.Get()));
}

TEST(Scene, LookupSeesActiveObjectsAndDerivedTypes) {
    Stage stage;
    EXPECT_EQ(Find<Plain>(), nullptr);
    SceneObject& parent = SceneObject::Create("Parent");
    Special& special = parent.AddChild("Child").Add<Special>();
    EXPECT_EQ(Find<Plain>(), &special);

    // The child's own switch is untouched; being below an inactive parent is enough to hide it
    // from lookup.
    parent.SetActive(false);
    EXPECT_EQ(Find<Plain>(), nullptr);
    EXPECT_EQ(Find<Special>(), nullptr);
}

TEST(Scene, AFirstLookupFindsEveryComponentOfTheTypeOrDerivedFromItAlreadyInTheScene) {
    Diary diary;  // Outlives the stage, and so the witnesses.
    Stage stage;
    // Both lists hold base pointers, so that a Special can stand in each and results of either
    // type compare with them. They are filled in order of creation, which is also the order
    // FindAll must keep.
    std::vector<Component*> plains, specials;
    for (int i = 0; i < 3; ++i) {
        SceneObject& object = SceneObject::Create("Mixed");
        object.Add<Witness>(diary, "unrelated");
        plains.push_back(&object.Add<Plain>());
        Special& special = object.AddChild("Child").Add<Special>();
        plains.push_back(&special);
        specials.push_back(&special);
    }

    const std::vector<Plain*> foundPlains = FindAll<Plain>();
    const std::vector<Special*> foundSpecials = FindAll<Special>();
    EXPECT_EQ(std::vector<Component*>(foundPlains.begin(), foundPlains.end()), plains);
    EXPECT_EQ(std::vector<Component*>(foundSpecials.begin(), foundSpecials.end()), specials);
}

TEST(Scene, ACastToABaseAnswersForEachClassEveryTimeItIsAsked) {
    Stage stage;
    SceneObject& object = SceneObject::Create("Mixed");
    // One unrelated to Plain, one derived from it, Plain itself, and one whose parts lie at other
    // addresses. The dynamic_cast serves as the reference answer for each.
    std::vector<Component*> components = {&object.Add<MoveCounter>(), &object.Add<Special>(),
                                          &object.Add<Plain>(), &object.Add<Tagged>()};
    for (int round = 0; round < 2; ++round) {  // Asked first, then known.
        for (Component* component : components) {
            EXPECT_EQ(ComponentAs<Plain>(component), dynamic_cast<Plain*>(component));
            EXPECT_EQ(ComponentAs<const Special>(component), dynamic_cast<const Special*>(component));
        }
        std::ranges::reverse(components);
    }
    // Two reversals have restored the first order, so this is the Special added directly. The
    // Tagged one is a Special too, but was added later.
    EXPECT_EQ(object.Get<Special>(), components[1]);
}

TEST(Scene, AChildKeepsItsWorldPoseUnderATurnedAndScaledParent) {
    Stage stage;
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    SceneObject& child = SceneObject::Create("Child");
    child.SetPose({14, 0, 0}, FromEuler({20, 120, 340}));

    child.SetParent(&parent);

    // The child stands 4 along x from its parent. The parent's quarter turn makes that 4 along its
    // own z, and its scale of 2 halves it to 2. Likewise the turn of 120 about y becomes 120 - 90
    // = 30.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
    EXPECT_LT(glm::distance(child.LocalEuler(), Vec3(20, 30, 340)), 1e-2f);
    parent.SetPosition({0, 5, 0});
    // The offset of 4 along x survives the parent's move, giving (0, 5, 0) + (4, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(4, 5, 0)), 1e-4f);
}

TEST(Scene, AChildStandsWhereEachChangeOfItsOwnPoseOrOfItsParentsPutsIt) {
    Stage stage;
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPose({1, 2, 3}, FromEuler({10, 70, 0}));
    SceneObject& child = parent.AddChild("Child");
    child.SetPose({4, 0, 1}, FromEuler({0, 20, 5}));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved",
         [&] {
             child.SetLocalPosition({0, 3, -2});
         }},
        {"turned",
         [&] {
             child.SetLocalEuler({30, 0, 10});
         }},
        {"stretched",
         [&] {
             child.SetLocalScale({2, 1, 0.5f});
         }},
        {"its parent moved",
         [&] {
             parent.SetPosition({-6, 0, 2});
         }},
        {"its parent turned",
         [&] {
             parent.SetEuler({0, 200, 15});
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        (void)child.Position();  // Works the poses out, to be kept where they hold.
        make();
        // The expected point, worked out from the local values alone: scaled, then turned, then
        // moved. A point off the child's origin is used because the origin would not show a wrong
        // turn or scale. The changes add up from round to round.
        const Vec3 ahead = child.LocalPosition() + child.LocalRotation() * (child.LocalScale() * kForward);
        EXPECT_LT(glm::distance(child.ToWorldPoint(kForward), parent.ToWorldPoint(ahead)), 1e-4f);
    }
}

TEST(Scene, AChildReadBeforeItsSiblingsChangeStillFollowsItsParent) {
    Stage stage;
    struct Case {
        const char* change;
        int children, read;
        std::function<void(SceneObject& parent, SceneObject& read)> make;
    };
    const auto none = [](SceneObject&, SceneObject&) {};
    const Case cases[] = {
        {"none", 4, 2, none},
        {"an earlier sibling destroyed", 4, 2,
         [&](SceneObject& parent, SceneObject&) {
             // The child goes only with the step, after which the one read stands one place
             // earlier among its siblings.
             Destroy(parent.Child(0));
             stage.Step();
         }},
        {"an earlier sibling given another parent", 4, 2,
         [](SceneObject& parent, SceneObject&) { parent.Child(0).SetParent(nullptr); }},
        {"it put first", 4, 2, [](SceneObject&, SceneObject& read) { read.SetSiblingIndex(0); }},
        {"a sibling added", 4, 2, [](SceneObject& parent, SceneObject&) { parent.AddChild("Another"); }},
        {"none, the 64th of many", 70, 63, none},
        {"none, the 67th of many", 70, 66, none},
        {"an earlier sibling of many destroyed", 70, 66,
         [&](SceneObject& parent, SceneObject&) {
             Destroy(parent.Child(3));
             stage.Step();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        SceneObject& parent = SceneObject::Create("Parent");
        parent.SetPose({1, 2, 3}, FromEuler({0, 40, 0}));
        for (int i = 0; i < each.children; ++i) parent.AddChild("Child").SetLocalPosition({float(i), 1, 0});
        SceneObject& read = parent.Child(each.read);
        read.ReportMoves();
        const MoveCounter& counter = read.Add<MoveCounter>();
        (void)read.Position();  // Its pose is now up to date, and those of its siblings are not.

        each.make(parent, read);
        // Counted after the change, which may itself have been reported as a move.
        const int moves = counter.moves;
        parent.SetPose({-4, 0, 9}, FromEuler({10, 200, 0}));

        // Position and rotation change in one call, and must be reported once, not once each.
        EXPECT_EQ(counter.moves, moves + 1);
        EXPECT_LT(glm::distance(read.Position(), parent.ToWorldPoint(read.LocalPosition())), 1e-4f);
        Destroy(parent);
    }
}

TEST(Scene, ARestoredPoseIsTheOneSetUntilSomethingAboveMoves) {
    Stage stage;
    struct Case {
        const char* change;
        std::function<void(SceneObject& top, SceneObject& parent, SceneObject& object)> make;
        bool restores;
    };
    const Case cases[] = {
        {"none", [](SceneObject&, SceneObject&, SceneObject&) {}, true},
        {"a child moved",
         [](auto&, auto&, SceneObject& object) {
             object.Child(0).SetPosition({1, 2, 3});
         },
         true},
        {"the parent moved",
         [](auto&, SceneObject& parent, auto&) {
             parent.SetPosition({10, 0, 1});
         },
         false},
        {"the top turned, twice",
         [](SceneObject& top, auto&, auto&) {
             top.SetEuler({0, 31, 0});
             // Ends at the 30 degrees it began with, and still the restore is refused: what counts
             // is that something above has moved since the save, not where it stands now.
             top.SetEuler({0, 30, 0});
         },
         false},
        {"its scale changed", [](auto&, auto&, SceneObject& object) { object.SetLocalScale(Vec3(3)); },
         false},
        {"it changed parents", [](SceneObject& top, auto&, SceneObject& object) { object.SetParent(&top); },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        SceneObject& top = SceneObject::Create("Top");
        top.SetPose({3, 1, 0}, FromEuler({0, 30, 0}));
        SceneObject& parent = top.AddChild("Parent");
        parent.SetPose({10, 0, 0}, FromEuler({10, 90, 0}));
        parent.SetLocalScale({2, 1, 2});
        SceneObject& object = parent.AddChild("Object");
        object.AddChild("Child");
        object.ReportMoves();
        const MoveCounter& counter = object.Add<MoveCounter>();
        object.SetPose({14, 2, -1}, FromEuler({20, 120, 340}));
        const auto set = PoseBits(object);
        const SceneObject::SavedPose saved = object.SavePose();

        each.make(top, parent, object);
        object.SetPose({-5, 0, 7}, FromEuler({0, 0, 45}));
        // The change comes between the save and this move, so a refused restore must leave exactly
        // this pose behind, and report no move.
        const auto elsewhere = PoseBits(object);
        const int moves = counter.moves;

        EXPECT_EQ(object.RestorePose(saved), each.restores);
        EXPECT_EQ(PoseBits(object), each.restores ? set : elsewhere);
        EXPECT_EQ(counter.moves, moves + (each.restores ? 1 : 0));

        // Moved from above, it goes where its local pose puts it.
        top.SetPosition({-2, 4, 0});
        const Vec3 ahead = object.LocalPosition() + object.LocalRotation() * (object.LocalScale() * kForward);
        // Also after a restore the local pose has to fit the world pose, and the object has to
        // notice a move above it.
        EXPECT_LT(glm::distance(object.ToWorldPoint(kForward), object.Parent()->ToWorldPoint(ahead)), 1e-4f);
    }
}

TEST(Scene, TheCountOfAllStalingsHoldsWhileNoObjectMoves) {
    Stage stage;
    SceneObject& top = SceneObject::Create("Top");
    SceneObject& below = top.AddChild("Below");
    SceneObject& other = SceneObject::Create("Other");
    // Each read brings the poses up to date, after which a move counts again.
    const auto read = [&] {
        (void)below.Position();
        (void)other.Position();
        return SceneObject::AllStalings();
    };
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"the top moved",
         [&] {
             top.SetPosition({1, 0, 0});
         }},
        {"the one below turned",
         [&] {
             below.SetLocalRotation(FromEuler({0, 30, 0}));
         }},
        {"another grew", [&] { other.SetLocalScale(Vec3(2)); }},
        {"the one below changed parents", [&] { below.SetParent(&other); }},
    };
    for (const auto& [move, make] : moves) {
        SCOPED_TRACE(move);
        // The first read settles whatever the previous round left out of date; without it, the
        // second read could not be told to change nothing.
        const std::uint64_t before = read();
        EXPECT_EQ(read(), before);  // Reading moves nothing.
        make();
        EXPECT_NE(SceneObject::AllStalings(), before);
    }
}

TEST(Scene, APoseSetToWhatItAlreadyIsMovesNothingButAZeroOfTheOtherSignDoes) {
    Stage stage;
    const Quat kTurned(0.5f, 0.5f, 0.5f, 0.5f);  // Its length is exactly 1.
    const std::pair<const char*, std::function<void(SceneObject&)>> stills[] = {
        {"its position",
         [](SceneObject& object) {
             object.SetLocalPosition({1, 0, 2});
         }},
        {"its rotation, twice as long",
         [](SceneObject& object) {
             // Of length 2, so normalising it gives exactly the four halves already set. The
             // comparison must come after the normalising for this to count as no change.
             object.SetLocalRotation({1, 1, 1, 1});
         }},
        {"its scale",
         [](SceneObject& object) {
             object.SetLocalScale({2, 1, 3});
         }},
    };
    const std::pair<const char*, std::function<void(SceneObject&)>> moves[] = {
        {"a zero of the other sign",
         [](SceneObject& object) {
             // Equal to the position already set when compared as floats, so only a comparison of
             // bits tells them apart.
             object.SetLocalPosition({1, -0.0f, 2});
         }},
        {"the opposite quaternion, which turns alike",
         [&](SceneObject& object) { object.SetLocalRotation(-kTurned); }},
        {"another scale",
         [](SceneObject& object) {
             object.SetLocalScale({2, 1, 4});
         }},
    };
    // The list needs both spans to be of one type, and a span made from an array carries its
    // length in its type. The two arrays must therefore keep the same number of entries.
    for (const auto& cases : {std::span(stills), std::span(moves)}) {
        for (const auto& [change, make] : cases) {
            SCOPED_TRACE(change);
            SceneObject& top = SceneObject::Create("Top");
            top.SetPose({3, 1, 0}, FromEuler({0, 30, 0}));
            SceneObject& object = top.AddChild("Object");
            object.SetLocalPosition({1, 0, 2});
            object.SetLocalRotation(kTurned);
            object.SetLocalScale({2, 1, 3});
            SceneObject& child = object.AddChild("Child");
            child.SetLocalPosition({0, 1, 0});
            object.ReportMoves();
            const MoveCounter& counter = object.Add<MoveCounter>();
            // Reading the child also brings the poses above it up to date, so that the change
            // below starts from a settled state. It has to come before the counts are taken.
            const auto before = PoseBits(child);
            const std::uint64_t stalings = child.Stalings(), all = SceneObject::AllStalings();

            make(object);

            const bool moved = cases.data() == moves;
            EXPECT_EQ(counter.moves, moved ? 1 : 0);
            EXPECT_EQ(child.Stalings() != stalings, moved);
            EXPECT_EQ(SceneObject::AllStalings() != all, moved);
            if (!moved) {
                EXPECT_EQ(PoseBits(child), before);
            }
        }
    }
}

TEST(Events, BearChangesWhileBeingRaised) {
    Diary diary;
    Event<int> event;
    // Held by pointer so that a listener can end its life in the middle of a raise; its
    // subscription must end with it.
    auto doomed = std::make_unique<Tracked>();
    Tracked leaver;
    event.Subscribe([&](int value) {
        diary.push_back(fmt::format("first {}", value));
        doomed.reset();
        event.Unsubscribe(&leaver);
        // Only in the first raise, or a second newcomer would join during the second. The first is
        // not called in the raise that added it, so "newcomer" appears once, after "first 2".
        if (value == 1) event.Subscribe([&](int) { diary.emplace_back("newcomer"); });
    });
    event.Subscribe(doomed.get(), [&](int) { diary.emplace_back("dead"); });
    event.Subscribe(&leaver, [&](int) { diary.emplace_back("left"); });

    event.Raise(1);
    event.Raise(2);

    EXPECT_THAT(diary, ElementsAre("first 1", "first 2", "newcomer"));
}

// Short lists of listeners and long ones are raised apart; both keep to the list as the raise began, even
// when a listener destroys the event.
TEST(Events, KeepTheListAsTheRaiseBeganWhateverItsLength) {
    for (const int others : {1, 3, 9}) {
        SCOPED_TRACE(others);
        Diary diary;
        auto event = std::make_unique<Event<>>();
        Tracked leaver;
        event->Subscribe([&] {
            event->Subscribe([&] { diary.emplace_back("newcomer"); });
            event->Unsubscribe(&leaver);
            // Destroys the event while its Raise is still running and this listener is being
            // called. The numbered listeners must still get their turn, so the raise cannot depend
            // on the event's own list from here on.
            event.reset();
        });
        // With the first listener and the leaver, the lists are 3, 5 and 11 long.
        for (int i = 0; i < others; ++i)
            event->Subscribe([&diary, i] { diary.push_back(fmt::format("{}", i)); });
        event->Subscribe(&leaver, [&] { diary.emplace_back("left"); });

        event->Raise();

        Diary expected;
        for (int i = 0; i < others; ++i) expected.push_back(fmt::format("{}", i));
        // Neither "newcomer" nor "left" may appear: the raise takes in no one who joins during it,
        // but does skip one who leaves.
        EXPECT_EQ(diary, expected);
    }
}

}  // namespace
}  // namespace skidline::test
