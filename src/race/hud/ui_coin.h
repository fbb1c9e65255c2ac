#pragma once

#include "engine/scene/component.h"

namespace skidline {

class Label;

enum class UICoinType {
    SMALL_OBJ,  ///< Appears where the prop stood.
    BIG_OBJECT  ///< Appears at the HUD's own position.
};

/// The coin that shows what a broken prop paid. It lives for two seconds.
class UICoin : public Component {
public:
    Ref<Label> money;
};

}  // namespace skidline
