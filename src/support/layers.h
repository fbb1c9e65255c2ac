#pragma once

/// The layers that scenes and templates put their objects on.
namespace skidline::Layers {

inline constexpr int kDefault = 0;    ///< Scenery, barriers and track triggers.
inline constexpr int kGround = 3;     ///< "Ground": the surface that cars drive on.
inline constexpr int kInterface = 5;  ///< Cars shown in windows.
inline constexpr int kRighting = 6;   ///< What an airborne car rights itself against.
inline constexpr int kCar = 7;
inline constexpr int kCarPusher = 8;  ///< A car's shove colliders, which alone break props.
inline constexpr int kRespawning = 9;
inline constexpr int kProp = 10;  ///< Breakable props and their debris.

}  // namespace skidline::Layers
