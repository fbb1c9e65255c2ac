#pragma once

namespace skidline {

class Button;

/// Makes the button open the help page. While that is open, a notice with a close button covers the game.
void OpenHelpPageWith(Button& button);

}  // namespace skidline
