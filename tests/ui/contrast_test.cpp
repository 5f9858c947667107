#include "app/startup.h"
#include "tests/ui/ui_test_support.h"
#include "ui/common/controls.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/usage_help_window.h"
#include "ui/main/main_window.h"

#include <QGroupBox>
#include <QHash>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <cmath>
#include <memory>

namespace tipor3 {
namespace {

// A theme's colours, as its platform theme hands them to every widget.
QPalette themePalette(const QColor &window, const QColor &text, const QColor &button, const QColor &buttonText,
                      const QColor &base, const QColor &baseText, const QColor &highlight)
{
    QPalette palette(button, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, buttonText);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, baseText);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}

QPalette paletteNamed(const QString &name)
{
    if (name == QLatin1String("Breeze Dark")) // KDE's kdeglobals
        return themePalette(QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc), QColor(0x31, 0x36, 0x3b),
                            QColor(0xfc, 0xfc, 0xfc), QColor(0x1b, 0x1e, 0x20), QColor(0xfc, 0xfc, 0xfc),
                            QColor(0x3d, 0xae, 0xe9));
    if (name == QLatin1String("Adwaita-dark")) // GNOME, through the GTK platform theme
        return themePalette(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec), QColor(0x35, 0x35, 0x35),
                            QColor(0xee, 0xee, 0xec), QColor(0x2d, 0x2d, 0x2d), QColor(0xff, 0xff, 0xff),
                            QColor(0x15, 0x53, 0x9e));
    if (name == QLatin1String("high contrast"))
        return themePalette(Qt::black, Qt::white, Qt::black, Qt::white, Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff));
    return QApplication::style()->standardPalette();
}

double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in IMAGE: its commonest colour is the background
// the text is drawn on, and the text's ink reaches the colour farthest from it.
double textContrast(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(background, it.key()));
    return best;
}

} // namespace

// Every text of every window, under a light theme, two dark ones and a
// high-contrast one: where the window fixes a background its text is fixed
// too, and texts on the theme's own surfaces follow the theme.
class ContrastTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplication();
        // A desktop's dark theme must have reached the program, or the test
        // would measure the toolkit's light default.
        if (qEnvironmentVariableIsSet("TIPOR3_DESKTOP_THEME"))
            QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 100,
                     qPrintable(QApplication::palette().color(QPalette::Window).name()));
    }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("text");
        const QStringList texts{QStringLiteral("key"), QStringLiteral("CLEAN"), QStringLiteral("COLOR"),
                                QStringLiteral("banner"), QStringLiteral("display text"),
                                QStringLiteral("keystroke text"), QStringLiteral("display frame"),
                                QStringLiteral("keystroke frame"), QStringLiteral("menu bar"),
                                QStringLiteral("colour panel"), QStringLiteral("current colour"),
                                QStringLiteral("change"), QStringLiteral("close"), QStringLiteral("font-help panel"),
                                QStringLiteral("font help"), QStringLiteral("font test"), QStringLiteral("usage help"),
                                QStringLiteral("usage help OK"), QStringLiteral("About title"),
                                QStringLiteral("About version"), QStringLiteral("About description"),
                                QStringLiteral("About credit"), QStringLiteral("About OK")};
        // Under a desktop's own theme, as the desktop loads it, or else each
        // theme's palette set on the application.
        const QString desktop = qEnvironmentVariable("TIPOR3_DESKTOP_THEME");
        const QStringList themes = desktop.isEmpty() ? QStringList{QStringLiteral("light"), QStringLiteral("Breeze Dark"),
                                                                   QStringLiteral("Adwaita-dark"),
                                                                   QStringLiteral("high contrast")}
                                                     : QStringList{desktop};
        for (const QString &theme : themes)
            for (const QString &text : texts)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(theme, text))) << theme << text;
    }

    void everyTextIsReadable()
    {
        QFETCH(QString, theme);
        QFETCH(QString, text);
        windowsUnder(theme);
        const QImage image = imageOf(text);
        QVERIFY2(!image.isNull(), qPrintable(text));
        const double ratio = textContrast(image);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
    }

    void cleanupTestCase() { m_window.reset(); }

private:
    // The main window with some text composed, made anew under THEME.
    void windowsUnder(const QString &theme)
    {
        if (m_window && m_theme == theme)
            return;
        m_window.reset();
        if (!qEnvironmentVariableIsSet("TIPOR3_DESKTOP_THEME"))
            QApplication::setPalette(paletteNamed(theme));
        m_theme = theme;
        m_window = std::make_unique<MainWindow>();
        test::showAndWait(m_window.get());
        for (char16_t letter : {u'Й', u'Ж'})
            QTest::mouseClick(test::child<QPushButton>(m_window.get(), test::keyShowing(letter)), Qt::LeftButton);
    }

    // What the screen shows of TEXT's ink and the background around it, no
    // edge or frame line of its control.
    QImage imageOf(const QString &text)
    {
        MainWindow *w = m_window.get();
        // The part of WIDGET its parents leave visible, less EDGE pixels all round.
        const auto inside = [](QWidget *widget, int edge) {
            const QRect shown = widget->visibleRegion().boundingRect();
            return test::screenImage(widget).copy(shown.adjusted(edge, edge, -edge, -edge));
        };
        const auto caption = [](QGroupBox *box) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            return test::screenImage(box).copy(label);
        };
        const auto panel = [w](MainWindow::Panel which) {
            w->hidePanel(MainWindow::Panel::Colour);
            w->hidePanel(MainWindow::Panel::FontHelp);
            w->showPanel(which);
        };
        const QHash<QString, std::function<QImage()>> images{
            {QStringLiteral("key"), [&] { return inside(test::child(w, test::keyShowing(u'Й')), 3); }},
            {QStringLiteral("CLEAN"), [&] { return inside(test::child(w, controls::cleanButton.name), 3); }},
            {QStringLiteral("COLOR"), [&] { return inside(test::child(w, controls::colourButton.name), 3); }},
            {QStringLiteral("banner"), [&] { return inside(test::child(w, controls::banner.name), 2); }},
            {QStringLiteral("display text"), [&] { return inside(test::child(w, controls::displayLabel.name), 0); }},
            {QStringLiteral("keystroke text"), [&] { return inside(test::child(w, controls::keystrokeLabel.name), 0); }},
            {QStringLiteral("display frame"), [&] { return caption(test::child<QGroupBox>(w, controls::displayFrame.name)); }},
            {QStringLiteral("keystroke frame"), [&] { return caption(test::child<QGroupBox>(w, controls::keystrokeFrame.name)); }},
            {QStringLiteral("menu bar"), [&] {
                 QMenuBar *bar = w->menuBar();
                 const QRect item = bar->actionGeometry(bar->actions().constFirst()).adjusted(3, 3, -3, -3);
                 return test::screenImage(bar).copy(item);
             }},
            {QStringLiteral("colour panel"), [&] {
                 panel(MainWindow::Panel::Colour);
                 return caption(test::child<QGroupBox>(w, controls::colourPanel.name));
             }},
            {QStringLiteral("current colour"), [&] {
                 panel(MainWindow::Panel::Colour);
                 return inside(test::child(w, controls::currentColourLabel.name), 0);
             }},
            {QStringLiteral("change"), [&] {
                 panel(MainWindow::Panel::Colour);
                 return inside(test::child(w, controls::changeColourButton.name), 4);
             }},
            {QStringLiteral("close"), [&] {
                 panel(MainWindow::Panel::Colour);
                 return inside(test::child(w, controls::closeColourButton.name), 4);
             }},
            {QStringLiteral("font-help panel"), [&] {
                 panel(MainWindow::Panel::FontHelp);
                 return caption(test::child<QGroupBox>(w, controls::fontHelpPanel.name));
             }},
            {QStringLiteral("font help"), [&] {
                 panel(MainWindow::Panel::FontHelp);
                 return inside(test::child(w, controls::fontHelpLabel.name), 0);
             }},
            {QStringLiteral("font test"), [&] {
                 panel(MainWindow::Panel::FontHelp);
                 return inside(test::child(w, controls::fontTestButton.name), 4);
             }},
            {QStringLiteral("usage help"), [&] { return inside(test::child(usageHelp(), controls::usageHelpLabel.name), 0); }},
            {QStringLiteral("usage help OK"), [&] { return inside(test::child(usageHelp(), controls::usageHelpOkButton.name), 4); }},
            {QStringLiteral("About title"), [&] { return inside(test::child(about(), controls::aboutTitle.name), 0); }},
            {QStringLiteral("About version"), [&] { return inside(test::child(about(), controls::aboutVersion.name), 0); }},
            {QStringLiteral("About description"), [&] { return inside(test::child(about(), controls::aboutDescription.name), 0); }},
            {QStringLiteral("About credit"), [&] { return inside(test::child(about(), controls::aboutDisclaimer.name), 0); }},
            {QStringLiteral("About OK"), [&] { return inside(test::child(about(), controls::aboutOkButton.name), 4); }},
        };
        const auto found = images.constFind(text);
        return found == images.cend() ? QImage() : (*found)();
    }

    QWidget *usageHelp()
    {
        m_window->showUsageHelp();
        QWidget *help = m_window->usageHelpWindow();
        if (!QTest::qWaitForWindowExposed(help))
            QTest::qFail("the usage-help window is not shown", __FILE__, __LINE__);
        return help;
    }

    QWidget *about()
    {
        m_window->showAbout();
        QWidget *dialog = m_window->aboutDialog();
        if (!QTest::qWaitForWindowExposed(dialog))
            QTest::qFail("the About dialog is not shown", __FILE__, __LINE__);
        return dialog;
    }

    std::unique_ptr<MainWindow> m_window;
    QString m_theme;
};

} // namespace tipor3

QTEST_MAIN(tipor3::ContrastTest)
#include "contrast_test.moc"
