/*
 * Checks which copies the pool hands out, which returns it accepts and what survives a change of
 * scene.
 */
#include "driver/stage.h"
#include "engine/scene/scenes.h"
#include "support/pool/mono_pool.h"

namespace skidline::test {
namespace {

// Called anew for each Get, and all calls have to lead to the same pool.
PoolableMono& Bubble() {
    return Template("Bubble", [](SceneObject& root) { root.Add<PoolableMono>(); })
        .Prototype()
        .Require<PoolableMono>();
}

TEST(Pool, HandsOutTheLastReturnedCopyAlsoInALaterScene) {
    Stage stage;
    PoolableMono& first = MonoPoolExtension::Get(Bubble());
    PoolableMono& second = first.Pop();
    const Ref<PoolableMono> neverReturned = second.Pop();
    EXPECT_TRUE(first.EqualsOrigin(second));
    // Returned as first, then second, so they come out as second, then first. Returned copies
    // outlive the scene change, while the one still in use is destroyed with its scene.
    first.Return();
    second.Return();
    EXPECT_FALSE(second.Object().IsActive());

    Scenes::Current().Add("Next", [] {});
    Scenes::Current().LoadNow("Next");

    EXPECT_FALSE(neverReturned);
    EXPECT_EQ(&MonoPoolExtension::Get(Bubble()), &second);
    EXPECT_TRUE(second.Object().IsActiveInHierarchy());
    EXPECT_FALSE(second.InPool());
    EXPECT_EQ(&MonoPoolExtension::Get(Bubble()), &first);
}

TEST(Pool, TakesNothingTwiceAndNothingThatItDidNotMake) {
    Stage stage;
    stage.ExpectError("[MonoPool] Попытка повторного возврата в пул. Объект: Bubble");
    PoolableMono& copy = MonoPoolExtension::Get(Bubble());
    PoolableMono& stranger = SceneObject::Create("Stranger").Add<PoolableMono>();

    copy.Return();
    // The repeated return logs the expected error and adds no second entry, or both Gets below
    // would hand out the same copy. The stranger is left active.
    copy.Return();
    stranger.Return();

    EXPECT_TRUE(stranger.Object().IsActive());
    EXPECT_EQ(&MonoPoolExtension::Get(Bubble()), &copy);
    EXPECT_NE(&MonoPoolExtension::Get(Bubble()), &copy);
}

}  // namespace
}  // namespace skidline::test
