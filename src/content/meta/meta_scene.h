#pragma once

namespace skidline {

/// The scene between races, laid out for the game's orientation.
void BuildMetaScene();

}  // namespace skidline
