#pragma once

namespace skidline {

struct MetaScreen;

/// The garage behind the interface, with the car window's stand, its sparks and the finger that turns it.
void AddShowroom(MetaScreen& screen);

}  // namespace skidline
