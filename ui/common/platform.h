#pragma once

#include <QMargins>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <thread>

class QWidget;

// What the program asks of the desktop beyond the toolkit: the window
// system (X11 where the program runs through it; elsewhere these ask for
// nothing) and the system's font configuration.  No widget speaks xcb or
// fontconfig itself.
namespace tipor3::platform {

// Sets the window's title to exactly TITLE.  The toolkit puts the
// application's name into a title left empty; here an empty title stays empty.
void setExactTitle(QWidget *window, const QString &title);

// Keeps a window without owner out of the taskbar.  Call on the created but
// unmapped window before every show.
void keepOutOfTaskbar(QWidget *window);

// The question which frame the window manager will draw around a window
// not yet shown.  The manager answers by setting a property of the window,
// which takes it a few milliseconds: asked as soon as the window's kind is
// set, the answer is there by the time the window has been built.
class FrameQuestion final {
public:
    // Asks about WINDOW, creating its native window; nothing is asked on a
    // bare X server, of a window manager that does not say, or on another
    // platform.
    explicit FrameQuestion(QWidget *window);

    // The frame, waiting a moment for the answer if need be; nothing where
    // nothing was asked or no answer came.
    std::optional<QMargins> answer() const;

    // Whether it was asked: a window manager that frames windows runs.
    bool asked() const { return m_extents != 0; }

private:
    std::uint32_t m_window = 0;
    std::uint32_t m_extents = 0; // the property the answer comes in; none if nothing was asked
};

// A window's pointer shape is made when the window is first shown, through
// the cursor library, whose first use on a display asks the X server about
// its extensions, one question after another.  Asks them on a side
// thread now, so that the answers are known by then.  The thread ends once
// they are answered; it is not joinable where the program does not run
// through X11 or the toolkit draws its cursors without that library.
[[nodiscard]] std::jthread askCursorQuestionsBeside();

// Starts loading the system's font configuration on a thread of its own, so
// that it runs beside the toolkit's start.  Where the configuration has no
// FAMILY, the loader then also reads the first of FILES that holds it, and
// the font questions below, which wait for the loader, add that face to the
// configuration's own fonts: the toolkit lists it with the installed ones.
// Call before the toolkit's first font: the toolkit reads the
// configuration's font list only once.
void beginLoadingFontConfiguration(const QString &family = {}, const QStringList &files = {});

// Whether the system's font configuration has the family: installed, or
// added to it.  Asked of it directly: the toolkit would read its whole font
// list to answer.
bool hasInstalledFamily(const QString &family);

} // namespace tipor3::platform
