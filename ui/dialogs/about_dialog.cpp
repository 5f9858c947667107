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

QLabel *makeLabel(QWidget *parent, const controls::Control &control, const QFont &font)
{
    auto *label = place(new QLabel(parent), control, font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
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
    setObjectName(controls::aboutDialog.objectName());
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setFixedSize(controls::aboutDialog.size());
    // Its texts are black, so its surfaces are light whatever the theme: the
    // style's own light colours.
    setPalette(style()->standardPalette());
    const QFont font = fonts::msSansSerif(fonts::kDialogPoints, fonts::Style::Bold);

    auto *ok = place(new QPushButton(QStringLiteral("OK"), this), controls::aboutOkButton, font);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto *icon = new QLabel(this);
    icon->setObjectName(controls::aboutIcon.objectName());
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    icon->setLineWidth(2);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), devicePixelRatio()));
    icon->setGeometry(QRect(controls::aboutIcon.geometry().topLeft(), QSize(32, 32) + QSize(4, 4)));
    icon->setFocusPolicy(Qt::TabFocus);

    auto *grey = new SeparatorLine(QColor(128, 128, 128), this);
    grey->setObjectName(controls::aboutGreyLine.objectName());
    grey->setGeometry(QRect(twipsPoint(90, 2445), twipsPoint(5654, 2445)));
    auto *white = new SeparatorLine(Qt::white, this);
    white->setObjectName(controls::aboutWhiteLine.objectName());
    white->setGeometry(QRect(twipsPoint(105, 2460), QPoint(twips(5654), twips(2460) + 1)));

    auto *description = makeLabel(this, controls::aboutDescription, fonts::display(fonts::kSmallPoints));
    setGlyphCaption(description, u"Проект для наших эммигрантов.");
    auto *title = makeLabel(this, controls::aboutTitle, font);
    auto *version = makeLabel(this, controls::aboutVersion, font);
    auto *disclaimer = makeLabel(this, controls::aboutDisclaimer, font);
    disclaimer->setText(QStringLiteral("Free software; use and pass it on at no charge."));

    // The program's name and version, from ApplicationInfo.
    const QString name = applicationText(ApplicationInfo::title);
    setWindowTitle(QStringLiteral("About ") + name);
    title->setText(name);
    version->setText(QStringLiteral("Version ") + applicationText(ApplicationInfo::version));

    setTabOrder(ok, icon);
    ok->setFocus();

    // The client area opens at a fixed place on the screen: the main window's.
    if (!screen)
        screen = QApplication::primaryScreen();
    if (screen) {
        setScreen(screen);
        setGeometry(QRect(screen->geometry().topLeft() + controls::aboutDialog.geometry().topLeft(), size()));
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
