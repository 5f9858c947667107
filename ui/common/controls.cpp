#include "ui/common/controls.h"

namespace tipor3::controls {

Qt::WindowFlags windowFlags(Frame frame)
{
    // Fixed frames on Windows need their own hint: without it the system
    // gives every window resize borders, though it keeps its size.
    constexpr Qt::WindowFlags fixed = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    switch (frame) {
    case Frame::FixedWithMinimise:
        return fixed | Qt::WindowMinimizeButtonHint;
    case Frame::FixedDialog:
        return fixed;
    case Frame::Sizable:
        break;
    }
    return Qt::Window;
}

} // namespace tipor3::controls
