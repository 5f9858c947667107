#pragma once

namespace tipor3 {

// Readies the process for the toolkit: where no window can be shown, says so
// in one line and returns false.  Call first in main(), before the
// application object exists.
bool prepareProcess();

// Names the application, sets its icon and makes its fonts available.
// Call once the application object exists and before the first widget.
void prepareApplication();

} // namespace tipor3
