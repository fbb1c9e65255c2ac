#pragma once

namespace skidline {

struct MetaScreen;

/// Volume, sound switch, language and help, behind the "Settings" button.
void AddSettings(MetaScreen& screen);

}  // namespace skidline
