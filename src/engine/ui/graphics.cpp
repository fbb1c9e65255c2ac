/*
 * Works out a label's needed room and glyph positions on demand and keeps both results for later
 * queries. Fitting reads the needed room and writes it to the rectangle, while translated text is
 * written straight into the label. Neither step tells the cache, which notices by comparing text,
 * style and rectangle size at the next query.
 */
#include "engine/ui/graphics.h"

#include "engine/locale/localization.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_rect.h"

namespace skidline {

Tween TweenAlpha(Graphic& graphic, float end, float seconds) {
    return TweenField(graphic, graphic.color.a, end, seconds);
}

struct Label::Cache {
    std::string text;
    TypeSetting style;
    Vec2 box;
    std::optional<TextLayout> layout;
    std::optional<Vec2> preferredSize;
};

Label::Cache& Label::CurrentCache() const {
    // Turns the enums into fractions with y up: Right gives x = 2 / 2 = 1, and Top gives y = 1 - 0
    // / 2 = 1.
    const Vec2 alignment(static_cast<int>(align) / 2.0f, 1 - static_cast<int>(verticalAlign) / 2.0f);
    const TypeSetting style{font, fontSize, alignment, outlineWidth, wrap};
    const Vec2 box = LocalRectOf(Object()).Size();
    // A new cache starts with neither result, and a reference that Layout returned earlier may
    // dangle from here on.
    if (!cache || cache->text != text || cache->style != style || cache->box != box) {
        cache = std::make_shared<Cache>(Cache{text, style, box});
    }
    return *cache;
}

Vec2 Label::PreferredSize() const {
    Cache& known = CurrentCache();
    if (!known.preferredSize) known.preferredSize = MeasureText(text, known.style, known.box.x);
    return *known.preferredSize;
}

const TextLayout& Label::Layout() const {
    Cache& known = CurrentCache();
    if (!known.layout) known.layout = LayOutText(text, known.style, known.box);
    return *known.layout;
}

void LabelFitter::Fit() const {
    const Label& label = Object().Require<Label>();
    UiRect& rect = Object().Require<UiRect>();
    const Vec2 was = rect.Size();
    Vec2 size = was;
    if (label.wrap) {
        size.y = label.PreferredSize().y;
    } else {
        size.x = std::min(label.PreferredSize().x, maxWidth);
    }
    if (size != was) rect.SetSize(size);
}

void LocalizedText::SetKey(std::string value) {
    key = std::move(value);
    Refresh();
}

void LocalizedText::OnCreate() {
    Localization::Current().languageChanged.Subscribe(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::Refresh() const {
    Label* label = Object().Get<Label>();
    // An empty key leaves the label's own text as it is.
    if (label && !key.empty()) label->text = Localization::Current().Text(key);
}

}  // namespace skidline
