#pragma once

#include "engine/math/color.h"

/// The interface's colours. The shapes in `assets/art/` are white and take these as tints.
namespace skidline::palette {

inline constexpr Color kInk = Color::Hex(0x1b2150);                   ///< Outlines, and text on light ground.
inline constexpr Color kDim = Color::Hex(0x0b1033).WithAlpha(0.78f);  ///< Behind a modal window.
inline constexpr Color kWell = kInk.WithAlpha(0.6f);                  ///< Hollows that hold a value.

inline constexpr Color kPanel = Color::Hex(0x3f7bf7);
inline constexpr Color kPanelDark = Color::Hex(0x283f9e);
inline constexpr Color kCard = Color::Hex(0x74b9ff);
inline constexpr Color kPaper = Color::Hex(0xfff6e0);
inline constexpr Color kSoftText = Color::Hex(0xcfe3ff);  ///< Secondary text on a panel.

inline constexpr Color kGreen = Color::Hex(0x62dd35);   ///< Go, claim, buy.
inline constexpr Color kYellow = Color::Hex(0xffcf26);  ///< The screen's one next action; money; selected.
inline constexpr Color kOrange = Color::Hex(0xff9124);  ///< Titles.
inline constexpr Color kRed = Color::Hex(0xff5147);     ///< Close, leave, not enough.
inline constexpr Color kBlue = Color::Hex(0x35b1ff);    ///< Ordinary buttons.
inline constexpr Color kPurple = Color::Hex(0xb566ff);  ///< Offers paid for by watching an ad.
inline constexpr Color kGrey = Color::Hex(0x9fabc9);    ///< Decline, locked.

inline constexpr Color kSunbeam = Color::Hex(0xfff3b0);
inline constexpr Color kBackdropTop = Color::Hex(0x36a9ff);
inline constexpr Color kBackdropBottom = Color::Hex(0x2b3fc0);

}  // namespace skidline::palette
