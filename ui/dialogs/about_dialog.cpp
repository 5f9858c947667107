#include "ui/dialogs/about_dialog.h"

#include "platform/platform.h"
#include "ui/common/control_widgets.h"
#include "ui/common/controls.h"
#include "ui/common/fixed_size.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace tipor3 {

AboutDialog::AboutDialog(QScreen *screen, QWidget *parent)
    // A window of its own rather than a dialog: the toolkit would make a
    // dialog transient for the program, and window managers then keep it
    // above the main window, which it must never block.
    : QDialog(parent, controls::windowFlags(controls::aboutDialog.frame))
{
    const controls::Window &about = controls::aboutDialog;
    setObjectName(controls::objectName(about));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setFixedSize(controls::size(about));
    setWindowTitle(controls::utf16(about.caption));
    // Its texts are black on its own light surface, whatever the theme: a
    // whole palette made from that surface, so its button is light too.
    setPalette(QPalette(controls::colour(about.fill.rgb)));
    makeChildren(about, {}, this);

    auto *ok = findChild<QPushButton *>(controls::objectName(controls::aboutOkButton));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    ok->setFocus();

    // The client area opens at a fixed place on the screen: the main window's.
    if (!screen)
        screen = QApplication::primaryScreen();
    if (screen) {
        setScreen(screen);
        setGeometry(QRect(screen->geometry().topLeft() + controls::place(about), size()));
    }
}

void AboutDialog::setVisible(bool visible)
{
    // A parentless dialog would get a taskbar button; the window manager
    // drops the request on every hide, so it is made before every show.
    if (visible && !isVisible()) {
        winId();
        platform::keepOutOfTaskbar(windowHandle());
    }
    QDialog::setVisible(visible);
}

void AboutDialog::changeEvent(QEvent *event)
{
    refuseMaximise(this, event);
    QDialog::changeEvent(event);
}

void AboutDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tipor3
