#pragma once

// The stretches of road that act on a car for as long as it is on them. Each is centred on its placement and
// takes a "size" of (length, width).

namespace skidline {

class TrackSite;
struct Placement;

/// A lane of arrows that boosts.
void PutBoostStrip(TrackSite& site, const Placement& place);
/// A patch of mud, oil or ice on which cars slide.
void PutSlick(TrackSite& site, const Placement& place);
/// A tail wind.
void PutWind(TrackSite& site, const Placement& place);
/// An unseen stretch on which the computer holds the player's car straight.
void PutHandover(TrackSite& site, const Placement& place);

}  // namespace skidline
