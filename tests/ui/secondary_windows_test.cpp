#include "tests/ui/main_window_fixture.h"
#include "tests/ui/ui_test_support.h"
#include "ui/common/controls.h"
#include "ui/common/glyphs.h"
#include "ui/common/units.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/common/separator_line.h"
#include "ui/dialogs/usage_help_window.h"
#include "ui/main/main_window.h"

#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>


namespace tipor3 {

using test::child;

class SecondaryWindowsTest final : public test::MainWindowFixture {
    Q_OBJECT

private slots:
    void usageHelpIsASizableWindowTitledHelp()
    {
        QVERIFY(!m_window->usageHelpWindow());
        UsageHelpWindow *help = openUsageHelp();
        QCOMPARE(help->windowTitle(), QStringLiteral("HELP!!!"));
        // A twip is 1/1440 inch: at 96 dots an inch 15 make a pixel, so this is 606 by 191 pixels.
        QCOMPARE(help->size(), twipsSize(9090, 2865));
        QVERIFY(help->isWindow());
        // With no parent, Qt does not delete this window along with the main one;
        // secondaryWindowsGoWithTheMainWindow checks that it goes all the same.
        QVERIFY(!help->parentWidget());
        QCOMPARE(help->windowModality(), Qt::NonModal);
        QCOMPARE(help->windowType(), Qt::Window);
        QVERIFY(help->minimumSize() != help->maximumSize());
        QVERIFY(m_window->isEnabled());

        QCOMPARE(child<QLabel>(help, controls::usageHelpLabel.name)->text(),
                 glyphCaption(u"Много говорить не буду - и так все ясно: С Помощью виртуальной клавиатуры набираем "
                              u"слово, переключаемся на русский и набираем весь текст из последнего фрейма. Вот и всЕ!"));
        QVERIFY(child<QLabel>(help, controls::usageHelpLabel.name)->wordWrap());
        QCOMPARE(child<QLabel>(help, controls::usageHelpLabel.name)->font().family(), QStringLiteral("Zanesennyj"));
        QCOMPARE(help->okButton()->text(), QStringLiteral("OK"));
        QCOMPARE(help->okButton()->font().family(), QStringLiteral("Zanesennyj"));
    }

    void usageHelpLayout_data()
    {
        test::addTwipsGeometryColumns();
        test::addTwipsGeometryRow(controls::usageHelpOkButton.name, 3360, 2400, 2415, 375);
        test::addTwipsGeometryRow(controls::usageHelpLabel.name, 120, 120, 8895, 2175);
    }
    void usageHelpLayout() { test::compareTwipsGeometry(openUsageHelp()); }

    void usageHelpResizingMovesNothingInside()
    {
        UsageHelpWindow *help = openUsageHelp();
        const QRect ok = help->okButton()->geometry();
        // The size has to differ from the opening one, and the wait below lets the change arrive,
        // as the window system may apply it later. Comparing sooner could pass before the resize
        // had happened.
        help->resize(900, 400);
        QTRY_COMPARE(help->size(), QSize(900, 400));
        QCOMPARE(help->okButton()->geometry(), ok);
    }

    void okHidesTheWindowAndTheNextProgaShowsTheSameOneWhereItWas()
    {
        UsageHelpWindow *help = openUsageHelp();
        help->move(300, 200);
        QTRY_COMPARE(help->pos(), QPoint(300, 200));

        QTest::mouseClick(help->okButton(), Qt::LeftButton);
        QVERIFY(!help->isVisible());
        // It must be the same object, not just another window of the kind, for that is how it
        // keeps the place it was moved to.
        QCOMPARE(m_window->usageHelpWindow(), help);

        QCOMPARE(openUsageHelp(), help);
        QCOMPARE(help->pos(), QPoint(300, 200));
    }

    void closeBoxDestroysTheWindowAndTheNextProgaCreatesAFreshOne()
    {
        // A QPointer turns null when its object is destroyed, so it can be tested after the close,
        // where a plain pointer would dangle. The deletion may come after close returns, hence the
        // waiting check.
        QPointer<UsageHelpWindow> first = openUsageHelp();
        QVERIFY(first->close());
        QTRY_VERIFY(!first);
        QVERIFY(!m_window->usageHelpWindow());
        QVERIFY(m_window->isVisible());

        UsageHelpWindow *second = openUsageHelp();
        QVERIFY(second->isVisible());
        QCOMPARE(test::topLevelCount<UsageHelpWindow>(), 1);
    }

    void progaWhileOpenKeepsOneWindow()
    {
        UsageHelpWindow *help = openUsageHelp();
        m_window->showUsageHelp();
        m_window->showUsageHelp();
        QCOMPARE(m_window->usageHelpWindow(), help);
        QVERIFY(help->isVisible());
        QCOMPARE(test::topLevelCount<UsageHelpWindow>(), 1);
    }

    void usageHelpFocusOpensOnOk()
    {
        UsageHelpWindow *help = openUsageHelp();
        QCOMPARE(help->focusWidget(), help->okButton());
        QTest::keyClick(help->okButton(), Qt::Key_Tab);
        QCOMPARE(help->focusWidget(), help->okButton());
    }

    // Keys in the window the user is in: Enter and Space press the focused
    // button, OK, which puts the window away; Escape and letters do nothing.
    void keysInTheSecondaryWindows_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("putsAway");
        const auto row = [](const char *name, bool about, Qt::Key key, bool putsAway) {
            QTest::newRow(name) << about << int(key) << putsAway;
        };
        row("usage help, Return", false, Qt::Key_Return, true);
        row("usage help, keypad Enter", false, Qt::Key_Enter, true);
        row("usage help, Space", false, Qt::Key_Space, true);
        row("usage help, Escape", false, Qt::Key_Escape, false);
        row("usage help, a letter", false, Qt::Key_Q, false);
        row("About, Return", true, Qt::Key_Return, true);
        row("About, keypad Enter", true, Qt::Key_Enter, true);
        row("About, Escape", true, Qt::Key_Escape, false);
    }
    void keysInTheSecondaryWindows()
    {
        QFETCH(bool, about);
        QFETCH(int, key);
        QFETCH(bool, putsAway);
        QPointer<QWidget> window = about ? static_cast<QWidget *>(openAbout()) : openUsageHelp();
        // Keys reach the window the user is in; under Wine it becomes active
        // a moment after it is shown.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->focusWidget(), Qt::Key(key));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // OK hides the usage-help window and destroys About.
        QCOMPARE(window.isNull() || !window->isVisible(), putsAway);
        QCOMPARE(window.isNull(), about && putsAway);
    }

    void aboutIsAFixedDialogWithTitleAndVersion()
    {
        QVERIFY(!m_window->aboutDialog());
        AboutDialog *about = openAbout();
        QCOMPARE(about->windowTitle(), QStringLiteral("About Tipor3"));
        QCOMPARE(child<QLabel>(about, controls::aboutTitle.name)->text(), QStringLiteral("Tipor3"));
        QCOMPARE(child<QLabel>(about, controls::aboutVersion.name)->text(), QStringLiteral("Version 3.0.0"));
        QCOMPARE(child<QLabel>(about, controls::aboutDescription.name)->text(), glyphCaption(u"Проект для наших эммигрантов."));
        QCOMPARE(child<QLabel>(about, controls::aboutDescription.name)->font().family(), QStringLiteral("Zanesennyj"));
        QVERIFY(!child<QLabel>(about, controls::aboutDisclaimer.name)->text().isEmpty());
        // The description is not in this list because it has the other font, checked above.
        // QFontInfo gives the font really used, where QFont::family gives the name asked for.
        for (const char *name : {controls::aboutTitle.name, controls::aboutVersion.name, controls::aboutDisclaimer.name, controls::aboutOkButton.name}) {
            const QFont font = child<QWidget>(about, name)->font();
            // MS Sans Serif, which is Liberation Sans here.
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
            QVERIFY(font.bold());
        }

        QVERIFY(!about->parentWidget());
        QVERIFY(!about->isModal());
        QVERIFY(m_window->isEnabled());
        QCOMPARE(about->size(), twipsSize(5730, 3555));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void aboutOpensAtItsFixedPlace()
    {
        // Counted from the primary screen's corner, which need not be at 0, 0. At 15 twips a pixel
        // the offset is 156 right and 129 down. geometry leaves out the window frame, so it is the
        // inside of the dialog that must be there.
        const QPoint place = QGuiApplication::primaryScreen()->geometry().topLeft() + twipsPoint(2340, 1935);
        AboutDialog *about = openAbout();
        QCOMPARE(about->geometry().topLeft(), place);

        // A fresh dialog comes back to the same place, wherever the last one was moved.
        about->move(500, 500);
        QTest::mouseClick(child<QPushButton>(about, controls::aboutOkButton.name), Qt::LeftButton);
        // Opening again while the old dialog still exists would not test a fresh one, so the test
        // waits for it to go.
        QTRY_VERIFY(!m_window->aboutDialog());
        QCOMPARE(openAbout()->geometry().topLeft(), place);
    }

    void aboutLayout_data()
    {
        test::addTwipsGeometryColumns();
        test::addTwipsGeometryRow(controls::aboutIcon.name, 240, 240, 540, 540);
        test::addTwipsGeometryRow(controls::aboutOkButton.name, 4245, 2760, 1260, 345);
        test::addTwipsGeometryRow(controls::aboutDescription.name, 1050, 1125, 3885, 1170);
        test::addTwipsGeometryRow(controls::aboutTitle.name, 1050, 240, 3885, 480);
        test::addTwipsGeometryRow(controls::aboutVersion.name, 1050, 720, 3885, 225);
        test::addTwipsGeometryRow(controls::aboutDisclaimer.name, 255, 2625, 3870, 825);
    }
    void aboutLayout() { test::compareTwipsGeometry(openAbout()); }

    void aboutPictureAndSeparator()
    {
        AboutDialog *about = openAbout();
        const auto *picture = child<QLabel>(about, controls::aboutIcon.name);
        QCOMPARE(picture->pixmap().size(), QSize(32, 32));
        QCOMPARE(picture->frameShadow(), QFrame::Sunken);
        // The frame must lie around the picture, not over it: at 15 twips a pixel the label of 540
        // twips is 36 pixels wide, which leaves 2 on each side of the 32.
        QCOMPARE(picture->contentsRect().size(), QSize(32, 32));
        const QImage shown = test::screenImage(picture).copy(picture->contentsRect());
        const QImage icon = QApplication::windowIcon().pixmap(QSize(32, 32)).toImage();
        int opaque = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Where the icon is partly transparent the background shows through, so only fully
                // opaque pixels are compared. Counting them keeps the test from passing on a
                // nearly empty icon: more than 512 of the 1024 must be opaque.
                if (icon.pixelColor(x, y).alpha() == 255) {
                    QCOMPARE(shown.pixelColor(x, y), icon.pixelColor(x, y));
                    ++opaque;
                }
            }
        }
        QVERIFY(opaque > 32 * 32 / 2);

        const auto *grey = child<QWidget>(about, controls::aboutGreyLine.name);
        const auto *white = child<QWidget>(about, controls::aboutWhiteLine.name);
        // QRect includes both corners, so equal y values give a line one pixel high, and the added
        // 1 makes the white line two high. That is why the white one is sampled in rows 0 and 1.
        QCOMPARE(grey->geometry(), QRect(twipsPoint(90, 2445), twipsPoint(5654, 2445)));
        QCOMPARE(white->geometry(), QRect(twipsPoint(105, 2460), twipsPoint(5654, 2460) + QPoint(0, 1)));
        QCOMPARE(test::pixelOnScreen(grey, QPoint(100, 0)), QColor(128, 128, 128));
        for (int y : {0, 1})
            QCOMPARE(test::pixelOnScreen(white, QPoint(100, y)), QColor(Qt::white));
    }

    void aboutFocusStartsOnOkThenThePicture()
    {
        AboutDialog *about = openAbout();
        QCOMPARE(about->focusWidget(), child<QWidget>(about, controls::aboutOkButton.name));
        QVERIFY(about->focusWidget()->nextInFocusChain() == child<QWidget>(about, controls::aboutIcon.name));
    }

    void aboutOkAndCloseBoxDestroyIt_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }
    void aboutOkAndCloseBoxDestroyIt()
    {
        QFETCH(bool, byCloseBox);
        QPointer<AboutDialog> about = openAbout();
        if (byCloseBox)
            QVERIFY(about->close());
        else
            QTest::mouseClick(child<QPushButton>(about, controls::aboutOkButton.name), Qt::LeftButton);
        QTRY_VERIFY(!about);
        QVERIFY(!m_window->aboutDialog());
        QVERIFY(m_window->isVisible());
    }

    void aboutTwiceLeavesOne()
    {
        AboutDialog *about = openAbout();
        m_window->showAbout();
        QCOMPARE(m_window->aboutDialog(), about);
        QCOMPARE(test::topLevelCount<AboutDialog>(), 1);
    }

    void aboutBringsBackAMinimisedDialog()
    {
        AboutDialog *about = openAbout();
        about->showMinimized();
        // Without this wait the dialog might not be minimised yet when showAbout is called, and
        // the test would prove nothing.
        QTRY_VERIFY(about->isMinimized());
        m_window->showAbout();
        QCOMPARE(m_window->aboutDialog(), about);
        QVERIFY(!about->isMinimized());
        QVERIFY(about->isVisible());
    }

    // A title bar the toolkit draws itself offers maximise on every window.
    void fixedSizeWindowsAreNeverMaximised_data()
    {
        QTest::addColumn<bool>("about");
        QTest::newRow("main window") << false;
        QTest::newRow("About dialog") << true;
    }

    void fixedSizeWindowsAreNeverMaximised()
    {
        QFETCH(bool, about);
        QWidget *window = about ? static_cast<QWidget *>(openAbout()) : m_window.get();
        const QRect before = window->geometry();
        // The other state bits are kept. The window may be maximised for a moment, so the test
        // waits for the bit to be cleared and then expects the geometry saved before the request.
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        QTRY_VERIFY(!(window->windowState() & Qt::WindowMaximized));
        QCOMPARE(window->geometry(), before);
    }

    void secondaryWindowsGoWithTheMainWindow()
    {
        QPointer<UsageHelpWindow> help = openUsageHelp();
        QPointer<AboutDialog> about = openAbout();
        m_window.reset();
        // There is no waiting here: both must be gone once the main window is destroyed, so a
        // deletion left to the event loop would fail.
        QVERIFY(!help);
        QVERIFY(!about);
    }

    void aHiddenUsageHelpGoesWithTheMainWindowToo()
    {
        QPointer<UsageHelpWindow> help = openUsageHelp();
        // OK leaves the window alive but hidden and without a parent, so the user could no longer
        // close it; the main window has to take it along.
        QTest::mouseClick(help->okButton(), Qt::LeftButton);
        m_window.reset();
        QVERIFY(!help);
    }

private:
    // QVERIFY returns from its function without a value, so it cannot be used here. Trouble is
    // reported as a warning and the pointer is returned all the same, null if there is no window.
    UsageHelpWindow *openUsageHelp()
    {
        m_window->showUsageHelp();
        UsageHelpWindow *help = m_window->usageHelpWindow();
        if (!help || !QTest::qWaitForWindowExposed(help))
            qWarning("the usage-help window did not appear");
        return help;
    }

    AboutDialog *openAbout()
    {
        m_window->showAbout();
        AboutDialog *about = m_window->aboutDialog();
        if (!about || !QTest::qWaitForWindowExposed(about))
            qWarning("the About dialog did not appear");
        return about;
    }
};

} // namespace tipor3

QTEST_MAIN(tipor3::SecondaryWindowsTest)
#include "secondary_windows_test.moc"
