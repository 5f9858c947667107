#pragma once

namespace tipor3 {

// Names the application, sets its icon and makes its fonts available.
// Call once the QApplication exists and before the first widget.
void prepareApplication();

} // namespace tipor3
