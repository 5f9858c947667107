#include "tests/ui/main_window_fixture.h"
#include "tests/ui/scripted_colour_chooser.h"
#include "tests/ui/ui_test_support.h"
#include "ui/common/controls.h"
#include "ui/common/units.h"
#include "ui/main/colour_panel.h"
#include "ui/common/colour_sample.h"
#include "ui/main/font_help_panel.h"
#include "ui/main/main_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>


namespace tipor3 {

using test::child;

class PanelsTest final : public test::MainWindowFixture {
    Q_OBJECT

private slots:
    // Both panels have the same rectangle, so their stacking decides which one is seen. In pixels
    // it starts at (8, 48) and measures 625 x 249, which covers the letter keys and the command
    // buttons. The controls inside are placed relative to their panel.
    void panelsFollowTheTwipsTable_data()
    {
        test::addTwipsGeometryColumns();
        const auto row = test::addTwipsGeometryRow;
        row(controls::colourPanel.name, 120, 720, 9375, 3735);
        row(controls::closeColourButton.name, 3720, 2040, 5295, 615);
        row(controls::changeColourButton.name, 3720, 1320, 5295, 615);
        row(controls::colourSample.name, 360, 1080, 2175, 2055);
        row(controls::currentColourLabel.name, 120, 480, 3495, 495);
        row(controls::fontHelpPanel.name, 120, 720, 9375, 3735);
        row(controls::fontTestButton.name, 120, 3120, 9135, 495);
        row(controls::fontHelpLabel.name, 240, 600, 8775, 2895);
    }
    void panelsFollowTheTwipsTable()
    {
        // Hidden widgets keep their geometry, so it is enough that the panels exist; without this
        // call there would be nothing to measure.
        makePanels();
        test::compareTwipsGeometry(m_window.get());
    }

    void colourPanelCaptionsAreGlyphText()
    {
        makePanels();
        QCOMPARE(child<QGroupBox>(m_window.get(), controls::colourPanel.name)->title(),
                 QString::fromLatin1("\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xF6\xE2\xE5\xF2\xE0"));
        QCOMPARE(child<QLabel>(m_window.get(), controls::currentColourLabel.name)->text(),
                 QString::fromLatin1("\xD2\xE5\xEA\xF3\xF9\xE8\xE9 \xF6\xE2\xE5\xF2:"));
        QCOMPARE(child<QPushButton>(m_window.get(), controls::changeColourButton.name)->text(),
                 QString::fromLatin1("\xC8\xC7\xCC\xC5\xCD\xC8\xD2\xDC"));
        QCOMPARE(child<QPushButton>(m_window.get(), controls::closeColourButton.name)->text(),
                 QString::fromLatin1("\xC7\xC0\xCA\xD0\xDB\xD2\xDC"));
        QCOMPARE(child<QGroupBox>(m_window.get(), controls::fontHelpPanel.name)->title(), QStringLiteral("WHAT A..?"));
        // At 96 dots per inch 12 points are 12 * 96 / 72 = 16 pixels.
        QCOMPARE(child<QPushButton>(m_window.get(), controls::fontTestButton.name)->font().pixelSize(), 16); // 12 pt
        for (const char *name : {controls::colourPanel.name, controls::currentColourLabel.name, controls::changeColourButton.name, controls::closeColourButton.name, controls::fontHelpPanel.name, controls::fontTestButton.name})
            QCOMPARE(child<QWidget>(m_window.get(), name)->font().family(), QStringLiteral("Zanesennyj"));
    }

    void fontHelpTextIsVerbatim()
    {
        makePanels();
        // The label is looked up after makePanels, since it is created along with its panel.
        const auto *help = child<QLabel>(m_window.get(), controls::fontHelpLabel.name);
        const QString text = help->text();
        QVERIFY(text.startsWith(QStringLiteral(
            "What a...? Vy sprashivaete pochemu vy ne vidite russkih bukv? Vse ochen' prosto - vy ne ustanovili "
            "shrift!!! Kak  ego ustanovit'? Da ochen' prosto! Raspakujte soderzhimoe arkhiva - vy uvidite 2 faila - "
            "Tipor3.exe i font.ttf. Teper otkrojte Panel Upravlenia (Settings). Najdite papku \"Shrifty\" i "
            "skopirujte tuda font.ttf! Vse gotovo! Progy mozhno ne perezapuskat'. Udachi! Kak polzjovatsa progoj "
            "sm. Help - Proga. ")));
        QVERIFY(text.contains(QStringLiteral("Tipor3 3")));
        QVERIFY(help->wordWrap());
        QCOMPARE(help->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(help->font().italic());
        // 14.25 * 96 / 72 is exactly 19, so no rounding is involved.
        QCOMPARE(help->font().pixelSize(), 19); // 14.25 pt
        // This text explains how to install the special font, so it must be readable without it.
        // The button below is captioned in glyph codes and lets the user see whether the font
        // works.
        QCOMPARE(QFontInfo(help->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(child<QPushButton>(m_window.get(), controls::fontTestButton.name)->text(),
                 QString::fromLatin1("\xC5\xF1\xEB\xE8 \xED\xE0 \xFD\xF2\xEE\xE9 \xEA\xED\xEE\xEF\xEA\xE5 "
                                     "\xF0\xF3\xF1\xF1\xEA\xE8\xE9 \xF2\xE5\xEA\xF1\xF2 - \xE2\xFB \xE2\xF1\xE5 "
                                     "\xF1\xE4\xE5\xEB\xE0\xEB\xE8 \xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xEE"));
    }

    void sampleStartsInTheScrollBarColourNotTheBackground()
    {
        makePanels();
        const QColor sample = child<ColourSample>(m_window.get(), controls::colourSample.name)->fillColour();
        QVERIFY(sample != m_window->backgroundColour());
        QCOMPARE(m_window->backgroundColour(), m_window->palette().color(QPalette::Button));
    }

    void confirmingAColourPaintsBackgroundAndSample()
    {
        m_window->showPanel(MainWindow::Panel::Colour);
        // The answer has to be in place before the click, because the chooser is asked while the
        // click is being handled.
        m_chooser->answers = {QColor(255, 0, 0)};
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::changeColourButton.name), Qt::LeftButton);

        QCOMPARE(m_window->backgroundColour(), QColor(255, 0, 0));
        QCOMPARE(child<ColourSample>(m_window.get(), controls::colourSample.name)->fillColour(), QColor(255, 0, 0));
        QVERIFY(child<QWidget>(m_window.get(), controls::colourPanel.name)->isVisible());
        // The first time, the chooser is offered black, not the present background or the sample's
        // colour.
        QCOMPARE(m_chooser->offered.front(), QColor(Qt::black));

        // Only where no control covers the window does the colour show.
        const QWidget *client = m_window->centralWidget();
        // Both points lie on bare strips beside the open panel. x = 3 is left of its edge at 8,
        // and 9540 twips is right of its edge at 120 + 9375 = 9495. y = 60 is below the banner,
        // which ends at 49.
        QCOMPARE(test::pixelOnScreen(client, QPoint(3, 60)), QColor(255, 0, 0));
        QCOMPARE(test::pixelOnScreen(client, twipsPoint(9540, 3300)), QColor(255, 0, 0));
        QCOMPARE(test::pixelOnScreen(child<QWidget>(m_window.get(), controls::colourSample.name), QPoint(20, 20)), QColor(255, 0, 0));
        QCOMPARE(test::pixelOnScreen(child<QWidget>(m_window.get(), controls::displayLabel.name), QPoint(4, 4)), QColor(192, 192, 255));
        QCOMPARE(test::pixelOnScreen(child<QWidget>(m_window.get(), controls::banner.name), QPoint(4, 4)), QColor(255, 192, 128));
        // Frames and panels keep the palette's button colour and do not let the chosen background
        // through.
        const QColor buttonFace = m_window->palette().color(QPalette::Button);
        QCOMPARE(test::pixelOnScreen(child<QWidget>(m_window.get(), controls::displayFrame.name), QPoint(3, 3)), buttonFace);
        QCOMPARE(test::pixelOnScreen(child<QWidget>(m_window.get(), controls::colourPanel.name), QPoint(3, 3)), buttonFace);

        // The key lies under the panel, so the panel is hidden before the key's pixel is read.
        m_window->hidePanel(MainWindow::Panel::Colour);
        QCOMPARE(test::pixelOnScreen(child<QWidget>(m_window.get(), test::keyShowing(u'Й')), QPoint(4, 4)), QColor(192, 255, 192));
    }

    void cancellingChangesNothing()
    {
        m_window->showPanel(MainWindow::Panel::Colour);
        // The starting colours are remembered because they come from the palette and are no fixed
        // values.
        const QColor background = m_window->backgroundColour();
        const QColor sample = child<ColourSample>(m_window.get(), controls::colourSample.name)->fillColour();

        // An empty optional stands for a cancelled dialog, as opposed to a colour that was
        // confirmed.
        m_chooser->answers = {std::nullopt}; // cancel before any choice
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::changeColourButton.name), Qt::LeftButton);
        QCOMPARE(m_window->backgroundColour(), background);
        QCOMPARE(child<ColourSample>(m_window.get(), controls::colourSample.name)->fillColour(), sample);

        // The answers are used in order, one for each click: the first confirms blue and the
        // second cancels. Blue must survive the cancel, which shows that cancelling goes back to
        // the last confirmed colour and not to the initial one.
        m_chooser->answers = {QColor(0, 0, 255), std::nullopt};
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::changeColourButton.name), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::changeColourButton.name), Qt::LeftButton);
        QCOMPARE(m_window->backgroundColour(), QColor(0, 0, 255));
        QCOMPARE(child<ColourSample>(m_window.get(), controls::colourSample.name)->fillColour(), QColor(0, 0, 255));
        QCOMPARE(m_chooser->offered.back(), QColor(0, 0, 255)); // reopens at the last confirmed colour
    }

    void closeHidesThePanelAndKeepsTheColour()
    {
        m_window->showPanel(MainWindow::Panel::Colour);
        m_chooser->answers = {QColor(10, 200, 30)};
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::changeColourButton.name), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::closeColourButton.name), Qt::LeftButton);
        QVERIFY(!child<QWidget>(m_window.get(), controls::colourPanel.name)->isVisible());
        QCOMPARE(m_window->backgroundColour(), QColor(10, 200, 30));
        // Opening the panel again must find the sample as it was left, not reset to its starting
        // colour.
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::colourButton.name), Qt::LeftButton);
        QCOMPARE(child<ColourSample>(m_window.get(), controls::colourSample.name)->fillColour(), QColor(10, 200, 30));
    }

    void showingTwiceDoesNotToggle()
    {
        // The open panel covers the colour button, but QTest hands the event straight to the
        // widget, so the second click still arrives. If the command toggled, that click would
        // close the panel again.
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(child<QPushButton>(m_window.get(), controls::colourButton.name), Qt::LeftButton);
        QVERIFY(child<QWidget>(m_window.get(), controls::colourPanel.name)->isVisible());
        for (int i = 0; i < 2; ++i)
            m_window->showPanel(MainWindow::Panel::FontHelp);
        QVERIFY(child<QWidget>(m_window.get(), controls::fontHelpPanel.name)->isVisible());
    }

    void panelsAreMadeWhenFirstOpened()
    {
        // Looks for a child without requiring it, since its absence is the expected result in
        // several places here.
        const auto made = [this](const char *name) { return test::madeChild(m_window.get(), name); };
        QVERIFY(!made(controls::colourPanel.name));
        QVERIFY(!made(controls::fontHelpPanel.name));
        // Hiding a panel that has not been opened must do nothing, and above all must not create
        // it.
        m_window->hidePanel(MainWindow::Panel::Colour);
        QVERIFY(!made(controls::colourPanel.name));

        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::colourButton.name), Qt::LeftButton);
        QWidget *colour = made(controls::colourPanel.name);
        QVERIFY(colour && colour->isVisible());
        QVERIFY(!made(controls::fontHelpPanel.name));
        m_window->hidePanel(MainWindow::Panel::Colour);
        m_window->showPanel(MainWindow::Panel::Colour);
        // The same pointer shows that the panel was reused. The count after it would reveal a
        // second panel, which a search by name could miss.
        QCOMPARE(made(controls::colourPanel.name), colour);
        QCOMPARE(m_window->findChildren<ColourPanel *>().size(), 1);
    }

    // Whichever panel is made first, the colour panel lies above the font help.
    void colourPanelLiesAboveFontHelpAndBothAboveTheKeys_data() { madeFirstColumn(); }
    void colourPanelLiesAboveFontHelpAndBothAboveTheKeys()
    {
        QFETCH(MainWindow::Panel, madeFirst);
        // Makes one panel and hides it; the other is made later, by the showPanel calls below.
        // Each row thus reaches the same stack from a different order of creation.
        makePanels({madeFirst});
        QWidget *client = m_window->centralWidget();
        // The first key covers 41 x 41 pixels from (32, 56), so its centre is (52, 76), inside the
        // area of both panels. childAt passes over hidden widgets, so it finds the key here and
        // the uppermost open panel later.
        const QPoint keyCentre = child<QWidget>(m_window.get(), test::keyShowing(u'Й'))->geometry().center();
        QCOMPARE(client->childAt(keyCentre)->objectName(), QString::fromLatin1(test::keyShowing(u'Й')));

        m_window->showPanel(MainWindow::Panel::FontHelp);
        // childAt returns the innermost child, which may be a control inside the panel, so the
        // test asks for an ancestor and not for the panel itself.
        QVERIFY(isWithin(client->childAt(keyCentre), controls::fontHelpPanel.name));
        // The font help stays open underneath, so closing the colour panel brings it back into
        // view.
        m_window->showPanel(MainWindow::Panel::Colour);
        QVERIFY(isWithin(client->childAt(keyCentre), controls::colourPanel.name));
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::closeColourButton.name), Qt::LeftButton);
        QVERIFY(isWithin(client->childAt(keyCentre), controls::fontHelpPanel.name));
        // The test button also closes its panel, which uncovers the key.
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::fontTestButton.name), Qt::LeftButton);
        QVERIFY(!child<QWidget>(m_window.get(), controls::fontHelpPanel.name)->isVisible());
        QCOMPARE(client->childAt(keyCentre)->objectName(), QString::fromLatin1(test::keyShowing(u'Й')));
    }

    void fontHelpKeepsNoState()
    {
        m_window->showPanel(MainWindow::Panel::FontHelp);
        const QString before = child<QLabel>(m_window.get(), controls::fontHelpLabel.name)->text();
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::fontTestButton.name), Qt::LeftButton);
        m_window->showPanel(MainWindow::Panel::FontHelp);
        QCOMPARE(child<QLabel>(m_window.get(), controls::fontHelpLabel.name)->text(), before);
        QCOMPARE(before, controls::utf16(controls::fontHelpLabel.caption));
    }

    void cleanStillWorksBelowAnOpenPanel()
    {
        QTest::mouseClick(child<QPushButton>(m_window.get(), test::keyShowing(u'А')), Qt::LeftButton);
        m_window->showPanel(MainWindow::Panel::Colour);
        // The panel covers the CLEAN button, which leaves the menu as the user's way to this
        // command.
        test::clickMenuItem(m_window->menuBar(), child<QMenu>(m_window.get(), controls::mainMenu.name),
                            child<QAction>(m_window.get(), controls::cleanItem.name));
        QCOMPARE(m_window->windowTitle(), QString());
        QCOMPARE(child<QLabel>(m_window.get(), controls::displayLabel.name)->text(), QString());
    }

    void panelButtonsFollowTheCommandsInTabOrder_data() { madeFirstColumn(); }
    void panelButtonsFollowTheCommandsInTabOrder()
    {
        QFETCH(MainWindow::Panel, madeFirst);
        makePanels({madeFirst});
        // Both panels have to be open, because Tab passes over the buttons of a hidden one.
        m_window->showPanel(MainWindow::Panel::FontHelp);
        m_window->showPanel(MainWindow::Panel::Colour);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Starts from the last of the command buttons, so that the next Tab enters the panels'
        // part of the chain.
        child<QWidget>(m_window.get(), controls::colourButton.name)->setFocus();
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // The colour panel's buttons come before the font help's in both rows, whichever panel was
        // made first. The fourth press goes back round to the first key.
        QCOMPARE(visited, (QStringList{controls::changeColourButton.name, controls::closeColourButton.name, controls::fontTestButton.name, test::keyShowing(u'Й')}));
    }

private:
    // Fills the table for both tests that depend on the order of creation. It is not a slot, so Qt
    // Test does not run it as a test of its own.
    static void madeFirstColumn()
    {
        QTest::addColumn<MainWindow::Panel>("madeFirst");
        QTest::newRow("colour panel made first") << MainWindow::Panel::Colour;
        QTest::newRow("font help made first") << MainWindow::Panel::FontHelp;
    }

    // Climbs from the widget to its parents, counting the widget itself, so a hit on the bare
    // panel is accepted too. A null widget, as childAt gives where no child lies, yields false.
    static bool isWithin(const QWidget *widget, const char *ancestor)
    {
        for (; widget; widget = widget->parentWidget()) {
            if (widget->objectName() == QLatin1String(ancestor))
                return true;
        }
        return false;
    }
};

} // namespace tipor3

QTEST_MAIN(tipor3::PanelsTest)
#include "panels_test.moc"
