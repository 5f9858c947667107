#include "ui/dialogs/about_dialog.h"

#include "ui/common/application_text.h"
#include "ui/common/fixed_size.h"
#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"
#include "ui/common/place.h"
#include "platform/platform.h"
#include "ui/dialogs/separator_line.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace tipor3 {
namespace {

QLabel *makeLabel(QWidget *parent, const controls::Control &control)
{
    auto *label = place(new QLabel(parent), control);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, controls::colour(controls::kTextOnColour));
    label->setPalette(palette);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QScreen *screen, QWidget *parent)
    // A window of its own rather than a dialog: the toolkit would make a
    // dialog transient for the program, and window managers then keep it
    // above the main window, which it must never block.
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(controls::objectName(controls::aboutDialog));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setFixedSize(controls::size(controls::aboutDialog));
    // Its texts are black, so its surfaces are light whatever the theme: the
    // style's own light colours.
    setPalette(style()->standardPalette());
    auto *ok = place(new QPushButton(this), controls::aboutOkButton);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto *icon = new QLabel(this);
    icon->setObjectName(controls::objectName(controls::aboutIcon));
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    icon->setLineWidth(2);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), devicePixelRatio()));
    icon->setGeometry(QRect(controls::geometry(controls::aboutIcon).topLeft(), QSize(32, 32) + QSize(4, 4)));
    // A picture: it takes no focus, which it could not show.
    icon->setFocusPolicy(Qt::NoFocus);

    // The grey line one pixel wide, the white one two, each from its start
    // to its far end.
    const controls::Control &greyLine = controls::aboutGreyLine;
    auto *grey = new SeparatorLine(controls::colour(controls::kGreyLineColour), this);
    grey->setObjectName(controls::objectName(greyLine));
    grey->setGeometry(QRect(twipsPoint(greyLine.left, greyLine.top), twipsPoint(greyLine.width, greyLine.height)));
    const controls::Control &whiteLine = controls::aboutWhiteLine;
    auto *white = new SeparatorLine(controls::colour(controls::kWhiteLineColour), this);
    white->setObjectName(controls::objectName(whiteLine));
    white->setGeometry(QRect(twipsPoint(whiteLine.left, whiteLine.top),
                             QPoint(twips(whiteLine.width), twips(whiteLine.height) + 1)));

    makeLabel(this, controls::aboutDescription);
    auto *title = makeLabel(this, controls::aboutTitle);
    auto *version = makeLabel(this, controls::aboutVersion);
    makeLabel(this, controls::aboutDisclaimer);

    // The program's name and version, from ApplicationInfo.
    const QString name = applicationText(ApplicationInfo::title);
    setWindowTitle(QStringLiteral("About ") + name);
    title->setText(name);
    version->setText(QStringLiteral("Version ") + applicationText(ApplicationInfo::version));

    ok->setFocus();

    // The client area opens at a fixed place on the screen: the main window's.
    if (!screen)
        screen = QApplication::primaryScreen();
    if (screen) {
        setScreen(screen);
        setGeometry(QRect(screen->geometry().topLeft() + controls::geometry(controls::aboutDialog).topLeft(), size()));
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
