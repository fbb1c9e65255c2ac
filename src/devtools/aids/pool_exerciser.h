#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "support/pool/mono_pool.h"

namespace skidline {

/// A pooled object that returns itself after a while. It exercises the cipher each time it comes out.
class TestObject : public PoolableMono {
public:
    float duration = 5;  ///< Seconds.

    void Clear() override { PoolableMono::Clear(); }

private:
    void OnEnable() override;
    void OnFrame() override;

    float timeLeft = 0;
};

/// Takes an object from the pool at W, and gives all of them back at E.
class Instantiater : public Component {
public:
    Template testObject;                 ///< Has a `TestObject`.
    std::vector<Ref<TestObject>> items;  ///< Those that returned themselves too, for the pool to complain of.

private:
    void OnFrame() override;
};

}  // namespace skidline
