/*
 * Takes pooled objects out on one key and hands them back on another, while each counts down to
 * its own return.
 */
#include "devtools/aids/pool_exerciser.h"

#include "core/cripting_utility.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace skidline {

void TestObject::OnEnable() {
    // Reset at every enabling, since a reused object comes back with its time used up.
    timeLeft = duration;
    Game::Utilities::CriptingUtility::EncryptStringData("sdsd");
}

void TestObject::OnFrame() {
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) Return();
}

void Instantiater::OnFrame() {
    const Input& input = Input::Current();
    if (input.WentDown(Key::W)) {
        TestObject& item = MonoPoolExtension::Get(testObject.Prototype().Require<TestObject>());
        item.Object().SetParent(&Object());
        items.emplace_back(item);
    }
    if (input.WentDown(Key::E)) {
        // The list is emptied first, so each batch is handed back once.
        for (TestObject* item : std::exchange(items, {})) {
            if (item) item->Return();
        }
    }
}

}  // namespace skidline
