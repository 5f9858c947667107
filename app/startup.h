#pragma once

#include <string>
#include <string_view>

namespace tipor3 {

// The windows are placed by the program (the main window centred, the About
// dialog at a fixed place), which Wayland does not let a client do.  So in a
// Wayland session with XWayland the program runs through X11; without
// XWayland, or when the user has chosen a platform, nothing is changed.
// Returns the platform to use, or an empty string for the toolkit's choice.
std::string preferredPlatform(std::string_view chosenPlatform, std::string_view waylandDisplay,
                              std::string_view x11Display);

// Applies preferredPlatform() to this process.  Without any display it says
// so in one line on standard error and returns false; where the display does
// not answer, the QApplication's constructor ends the program the same way
// (the toolkit itself would abort with a page of advice).  It also keeps a
// session bus from being started for the program where the session has
// none, and starts loading the font configuration on a thread of its own.
// Call first in main(), before the QApplication exists, and
// prepareApplication() after.
bool choosePlatform();


// Names the application, sets its icon and makes its fonts available.
// Call once the QApplication exists and before the first widget.
void prepareApplication();

} // namespace tipor3
