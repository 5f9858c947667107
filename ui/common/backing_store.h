#pragma once

#include <QtGlobal>

#include <span>
#include <thread>

class QWidget;

namespace tipor3 {

// Creates the top-level WINDOW and its backing store at the window's size
// now, and has another processor bring in the store's pages while the window
// is shown.  The first paint writes every pixel of the window, and would
// otherwise stop at each fresh page for the system to provide it.  Call once
// the window has its final size, before it is shown.  The thread returned
// ends by itself once the pages are in; it must not outlive the window,
// which joining it on destruction ensures.  Where the system cannot bring
// pages in ahead, the paint brings them in as before.
std::jthread prepareBackingStore(QWidget *window);

// The memory the backing store of the created WINDOW draws into, or none
// where the store has no image in this process's memory.
std::span<const uchar> backingStorePixels(QWidget *window);

} // namespace tipor3
