#include "ui/dialogs/about_dialog.h"

#include "core/application_info.h"
#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"
#include "ui/common/units.h"
#include "ui/common/platform.h"
#include "ui/dialogs/separator_line.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tipor3 {
namespace {

constexpr double kPoints = 9.75;

QString titleText() { return QString::fromUtf8(ApplicationInfo::title.data(), ApplicationInfo::title.size()); }

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    // A window of its own rather than a dialog: the toolkit would make a
    // dialog transient for the program, and window managers then keep it
    // above the main window, which it must never block.
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setFixedSize(twipsSize(5730, 3555));

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twipsRect(4245, 2760, 1260, 345));
    ok->setFont(fonts::msSansSerif(kPoints, true));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    icon->setLineWidth(2);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), devicePixelRatio()));
    icon->setGeometry(QRect(twipsPoint(240, 240), QSize(32, 32) + QSize(4, 4)));
    icon->setFocusPolicy(Qt::TabFocus);

    auto *grey = new SeparatorLine(QColor(128, 128, 128), this);
    grey->setObjectName(QStringLiteral("Line1_1"));
    grey->setGeometry(QRect(twipsPoint(90, 2445), twipsPoint(5654, 2445)));
    auto *white = new SeparatorLine(Qt::white, this);
    white->setObjectName(QStringLiteral("Line1_0"));
    white->setGeometry(QRect(twipsPoint(105, 2460), QPoint(twips(5654), twips(2460) + 1)));

    auto *description = makeLabel(this, "lblDescription", twipsRect(1050, 1125, 3885, 1170), fonts::display(14.25));
    setGlyphCaption(description, u"Проект для наших эммигрантов.");
    m_title = makeLabel(this, "lblTitle", twipsRect(1050, 240, 3885, 480), fonts::msSansSerif(kPoints, true));
    m_version = makeLabel(this, "lblVersion", twipsRect(1050, 720, 3885, 225), fonts::msSansSerif(kPoints, true));
    auto *disclaimer = makeLabel(this, "lblDisclaimer", twipsRect(255, 2625, 3870, 825), fonts::msSansSerif(kPoints, true));
    disclaimer->setText(QStringLiteral("Free software; use and pass it on at no charge."));

    setTabOrder(ok, icon);
    ok->setFocus();
    load();

    // The client area opens at a fixed place on the screen.
    if (const QScreen *screen = QApplication::primaryScreen())
        setGeometry(QRect(screen->geometry().topLeft() + twipsPoint(2340, 1935), size()));
}

void AboutDialog::load()
{
    setWindowTitle(QStringLiteral("About ") + titleText());
    m_version->setText(QStringLiteral("Version %1.%2.%3")
                           .arg(ApplicationInfo::major)
                           .arg(ApplicationInfo::minor)
                           .arg(ApplicationInfo::revision));
    m_title->setText(titleText());
}

void AboutDialog::setVisible(bool visible)
{
    // A parentless dialog would get a taskbar button; the window manager
    // drops the request on every hide, so it is made before every show.
    if (visible && !isVisible()) {
        winId();
        platform::keepOutOfTaskbar(this);
    }
    QDialog::setVisible(visible);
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
