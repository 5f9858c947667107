#include "ui/dialogs/usage_help_window.h"

#include "platform/platform.h"
#include "ui/common/control_widgets.h"
#include "ui/common/controls.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

namespace tipor3 {

UsageHelpWindow::UsageHelpWindow(QScreen *screen, QWidget *parent)
    : QWidget(parent, controls::windowFlags(controls::usageHelpWindow.frame))
{
    const controls::Window &help = controls::usageHelpWindow;
    setObjectName(controls::objectName(help));
    setWindowTitle(controls::utf16(help.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(controls::size(help));
    // It opens on the main window's monitor, where the system places it.
    if (screen)
        setScreen(screen);
    makeChildren(help, {}, this);

    m_ok = findChild<QPushButton *>(controls::objectName(controls::usageHelpOkButton));
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &UsageHelpWindow::putAway);
}

void UsageHelpWindow::putAway()
{
    m_place = geometry().topLeft();
    hide();
}

void UsageHelpWindow::showEvent(QShowEvent *event)
{
    // A window manager places a window shown again as it places new ones,
    // and may have left the hidden window at its frame's place.  A place the
    // program asks for is kept: the one the user left the window at.
    if (m_place && windowHandle())
        windowHandle()->setPosition(*m_place);
    else if (windowHandle())
        platform::placeAsSystemDefault(windowHandle());
    QWidget::showEvent(event);
}

void UsageHelpWindow::keyPressEvent(QKeyEvent *event)
{
    // OK is the only control that takes focus, so Enter means OK.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_ok->hasFocus()) {
        m_ok->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tipor3
