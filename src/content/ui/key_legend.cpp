/*
 * Builds a plate with a row of cells, each showing an action's keycaps over its caption. The
 * orientation is read while building, so a legend made in one keeps its entries in the other.
 */
#include "content/ui/key_legend.h"

#include "content/ui/kit.h"

namespace skidline::kit {

namespace {

struct Entry {
    std::string action;
    std::vector<std::string> keys;
    bool inPortrait;  ///< There the gas is automatic.
};

const std::vector<Entry> kEntries{{"Steer", {"arrow_left", "arrow_right"}, true},
                                  {"Gas", {"arrow_up"}, false},
                                  {"Brake", {"arrow_down"}, false},
                                  {"Respawn", {"R"}, true},
                                  {"Pause", {"P"}, true}};

}  // namespace

SceneObject& AddKeyLegend(Node parent, const Place& place) {
    Image& plate = AddWell(parent, "Key legend", place);
    plate.color.a = 0.8f;
    RowLayout& row = AddRow(plate, "Entries", Stretch(), 10);
    for (const Entry& entry : kEntries) {
        if (IsPortrait() && !entry.inPortrait) continue;
        // Five cells of 156 with four gaps of 10 take 820 in landscape; the three left in portrait
        // take 740 at 240 each.
        SceneObject& cell = AddGroup(row, entry.action + " keys", Sized(Oriented(156, 240), 124));
        RowLayout& caps = AddRow(cell, "Keys", TopStrip(0, 72), 6);
        for (const std::string& key : entry.keys) AddKeycap(caps, Sized(70, 72), key);
        AddCaption(cell, BottomStrip(0, 44), entry.action, kSmall.Sized(32)).Object().name = "Action";
    }
    return plate.Object();
}

}  // namespace skidline::kit
