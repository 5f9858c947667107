#include "tests/ui/main_window_fixture.h"
#include "tests/ui/ui_test_support.h"
#include "ui/common/controls.h"
#include "ui/common/units.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/usage_help_window.h"
#include "ui/main/main_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>


namespace tipor3 {

using test::child;

class MainWindowTest final : public test::MainWindowFixture {
    Q_OBJECT

private slots:
    void startsWithTheBuiltInCaptionEmptyTextsAndNoPanel()
    {
        // The built-in caption lasts until the composition first changes; from then on the title
        // carries the keystroke text, and cleaning leaves it empty instead of bringing the caption
        // back.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("tIPOR 3.0 BY MIRNEL"));
        for (const char *hidden : {controls::colourPanel.name, controls::fontHelpPanel.name})
            QVERIFY(!shown(QString::fromLatin1(hidden)));
        // The two separate windows do not exist before they are first asked for, so their
        // accessors give null here.
        QVERIFY(!m_window->usageHelpWindow());
        QVERIFY(!m_window->aboutDialog());
        QCOMPARE(child<QLabel>(m_window.get(), controls::displayLabel.name)->text(), QString());
        QCOMPARE(child<QLabel>(m_window.get(), controls::keystrokeLabel.name)->text(), QString());
    }

    void windowIsFixedAndCentred()
    {
        const QWidget *client = m_window->centralWidget();
        QCOMPARE(client->size(), QSize(641, 502));
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        const QRect frame = m_window->frameGeometry();
        const QRect screen = m_window->screen()->availableGeometry();
        QVERIFY(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())) <= 1);
        QVERIFY(std::abs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())) <= 1);
        QVERIFY(!m_window->windowIcon().isNull());
    }

    void everyKeyShowsItsGlyphInTheRightFont()
    {
        int keys = 0;
        for (const KeyDef &key : kKeyMap.all()) {
            const auto *button = child<QPushButton>(m_window.get(), key.name.data());
            QVERIFY(button);
            QCOMPARE(button->text(), QString(QChar(key.glyph)));
            // The space key is in Arial, which is Liberation Sans here.
            const QString family = key.glyph == ' ' ? QStringLiteral("Liberation Sans") : QStringLiteral("Zanesennyj");
            // QFontInfo reports the font really used, while QFont would merely repeat the family
            // asked for. A font that failed to load is therefore noticed here.
            QCOMPARE(QFontInfo(button->font()).family(), family);
            QCOMPARE(button->font().pixelSize(), 27);
            ++keys;
        }
        // Without this count, a key map that lost entries, or was empty, would still pass the
        // loop.
        QCOMPARE(keys, 38);
    }

    void captionsAreGlyphText()
    {
        // The expected captions are written as bytes because fromLatin1 turns each byte into the
        // character of the same number. The labels hold these codes, not Cyrillic Unicode letters,
        // and depend on the font to draw them.
        QCOMPARE(child<QGroupBox>(m_window.get(), controls::displayFrame.name)->title(),
                 QString::fromLatin1("\xC2\xFB \xED\xE0\xEF\xE8\xF1\xE0\xEB\xE8:"));
        QCOMPARE(child<QGroupBox>(m_window.get(), controls::keystrokeFrame.name)->title(),
                 QString::fromLatin1("\xCD\xE0\xEF\xE8\xF8\xE8\xF2\xE5 \xE2 \xF0\xE5\xE6\xE8\xEC\xE5 "
                                     "\xF0\xF3\xF1\xF1\xEA\xEE\xE3\xEE \xFF\xE7\xFB\xEA\xE0:"));
        const QString banner = child<QLabel>(m_window.get(), controls::banner.name)->text();
        QVERIFY(banner.startsWith(
            QString::fromUtf8("Esli vy vmesto russkix bukv vidite \u00DA, vibirite Help - What a..? Udachi! ")));
        QVERIFY(banner.contains(QStringLiteral("Tipor3 3.0")));
        QCOMPARE(child<QLabel>(m_window.get(), controls::keystrokeLabel.name)->font().bold(), true);
        // The banner tells users what to do when the Russian letters are missing, so it has to be
        // in an ordinary font that does not depend on the special one.
        QCOMPARE(QFontInfo(child<QLabel>(m_window.get(), controls::banner.name)->font()).family(), QStringLiteral("Liberation Sans"));
    }

    void clickingKeysGrowsBothTextsAndTheTitle()
    {
        // The space key adds one character to the display text but two to the keystroke text.
        // Three clicks thus give three display characters and the four characters of "q  z".
        for (const char *name : {test::keyShowing(u'Й'), test::keyShowing(u' '), test::keyShowing(u'Я')})
            QTest::mouseClick(child<QPushButton>(m_window.get(), name), Qt::LeftButton);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("q  z"));
        QCOMPARE(child<QLabel>(m_window.get(), controls::keystrokeLabel.name)->text(), QStringLiteral("q  z"));
        QCOMPARE(child<QLabel>(m_window.get(), controls::displayLabel.name)->text(), QString::fromLatin1("\xC9 \xDF"));
    }

    void cleanButtonAndMenuItemEmptyEverything_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("CLEAN button") << false;
        QTest::newRow("Main Menu - Clean") << true;
    }
    void cleanButtonAndMenuItemEmptyEverything()
    {
        // Both rows must end in the same state, whether the command came from the button or from
        // the menu.
        QFETCH(bool, fromMenu);
        QTest::mouseClick(child<QPushButton>(m_window.get(), test::keyShowing(u'Ж')), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(m_window.get(), test::keyShowing(u';')), Qt::LeftButton);
        // The precondition matters: without text in the window, the checks for emptiness below
        // would prove nothing. The keystroke for a key need not be the character on it, as the ;
        // key gives $ here.
        QCOMPARE(m_window->windowTitle(), QStringLiteral(";$"));
        if (fromMenu)
            test::clickMenuItem(m_window->menuBar(), child<QMenu>(m_window.get(), controls::mainMenu.name),
                                child<QAction>(m_window.get(), controls::cleanItem.name));
        else
            QTest::mouseClick(child<QPushButton>(m_window.get(), controls::cleanButton.name), Qt::LeftButton);
        QCOMPARE(m_window->windowTitle(), QString());
        QCOMPARE(child<QLabel>(m_window.get(), controls::displayLabel.name)->text(), QString());
        QCOMPARE(child<QLabel>(m_window.get(), controls::keystrokeLabel.name)->text(), QString());
        // The labels could be blank while the composition still held the old text, which would
        // come back with the next key. So the composition is asked as well.
        QCOMPARE(m_window->composition().keystrokeText(), "");
    }

    void menuBarHoldsMainMenuAndHelpWithTheirItems()
    {
        QStringList captions;
        // The menus are flattened into one list with items indented by two spaces, so a single
        // comparison covers wording, order and nesting. An added separator would appear as an
        // entry of two spaces and fail it.
        for (QAction *menu : m_window->menuBar()->actions()) {
            captions << menu->text();
            for (QAction *item : menu->menu()->actions())
                captions << QStringLiteral("  ") + item->text();
        }
        QCOMPARE(captions, (QStringList{"Main Menu", "  Clean", "  Color", "Help", "  What a...?", "  Proga",
                                        "  About"}));
    }

    // Alt pressed and released alone selects the menu bar, and the selected
    // title shows it, as desktops show it.
    void altAloneShowsTheSelectedMenuTitle()
    {
        QMenuBar *bar = m_window->menuBar();
        const QRect title = bar->actionGeometry(bar->actions().front());
        const QPoint inside(title.left() + 3, title.center().y());
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        QVERIFY(test::pixelOnScreen(bar, inside) != highlight);
        QTest::keyPress(m_window.get(), Qt::Key_Alt);
        QTest::keyRelease(m_window.get(), Qt::Key_Alt);
        QTRY_COMPARE(bar->activeAction(), bar->actions().front());
        QVERIFY(!bar->actions().front()->menu()->isVisible());
        QTRY_COMPARE(test::pixelOnScreen(bar, inside), highlight);
        QTest::keyClick(bar, Qt::Key_Escape);
    }

    void menusKeepTheDesktopFontSetWithoutShaping()
    {
        QMenuBar *bar = m_window->menuBar();
        for (QWidget *menu : std::initializer_list<QWidget *>{bar, child<QMenu>(m_window.get(), controls::mainMenu.name),
                                                             child<QMenu>(m_window.get(), controls::helpMenu.name)}) {
            QVERIFY(menu->font().styleStrategy() & QFont::PreferNoShaping);
            QCOMPARE(menu->font().family(), QApplication::font(menu).family());
            QCOMPARE(menu->font().pointSizeF(), QApplication::font(menu).pointSizeF());
        }

        // The desktop changes its menu font while the program runs.
        const QFont before = QApplication::font(bar);
        // A failed QCOMPARE returns from the function at once, so the font is put back by a guard
        // set up before the change. The application font is shared by the whole process and would
        // otherwise reach the windows of later tests.
        const auto restore = qScopeGuard([&before] { QApplication::setFont(before, "QMenuBar"); });
        QFont changed = before;
        changed.setFamily(QStringLiteral("DejaVu Serif"));
        changed.setPointSizeF(before.pointSizeF() + 3);
        QApplication::setFont(changed, "QMenuBar");
        QCOMPARE(bar->font().family(), changed.family());
        QCOMPARE(bar->font().pointSizeF(), changed.pointSizeF());
        // Taking over the new family and size must not cost the menu bar its own style strategy.
        QVERIFY(bar->font().styleStrategy() & QFont::PreferNoShaping);
    }

    // The columns hold object names, so one test body can look up any menu, item and target. The
    // last two rows open separate windows, which shown() treats differently from panels.
    void commandsAreRouted_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Main Menu - Color") << controls::mainMenu.name << controls::colourItem.name << controls::colourPanel.name;
        QTest::newRow("Help - What a...?") << controls::helpMenu.name << controls::fontHelpItem.name << controls::fontHelpPanel.name;
        QTest::newRow("Help - Proga") << controls::helpMenu.name << controls::usageHelpItem.name << controls::usageHelpWindow.name;
        QTest::newRow("Help - About") << controls::helpMenu.name << controls::aboutItem.name << controls::aboutDialog.name;
    }
    void commandsAreRouted()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, opens);
        // Shows that the target was closed beforehand, so that its being visible later is due to
        // the click.
        QVERIFY(!shown(opens));
        test::clickMenuItem(m_window->menuBar(), m_window->findChild<QMenu *>(menu),
                            m_window->findChild<QAction *>(item));
        QVERIFY(shown(opens));
        QVERIFY(m_window->isVisible());
    }

    void colourButtonOpensTheColourPanel()
    {
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::colourButton.name), Qt::LeftButton);
        QVERIFY(shown(controls::objectName(controls::colourPanel)));
        QVERIFY(!shown(controls::objectName(controls::fontHelpPanel)));
    }

    void coloursAreExactOnScreen_data()
    {
        // Colours are compared without tolerance, so any gradient or style shading over a
        // control's face makes its row fail.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("letter key") << test::keyShowing(u'Й') << QColor(192, 255, 192);
        QTest::newRow("letter key Э") << test::keyShowing(u'Э') << QColor(192, 255, 192);
        QTest::newRow("bottom key") << test::keyShowing(u'!') << QColor(255, 224, 192);
        QTest::newRow("space key") << test::keyShowing(u' ') << QColor(255, 224, 192);
        QTest::newRow("CLEAN") << controls::cleanButton.name << QColor(255, 255, 128);
        QTest::newRow("COLOR") << controls::colourButton.name << QColor(255, 255, 128);
        QTest::newRow("display text") << controls::displayLabel.name << QColor(192, 192, 255);
        QTest::newRow("keystroke text") << controls::keystrokeLabel.name << QColor(192, 192, 255);
        QTest::newRow("banner") << controls::banner.name << QColor(255, 192, 128);
    }
    void coloursAreExactOnScreen()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        const auto *widget = m_window->findChild<QWidget *>(name);
        QVERIFY(widget);
        // Inside the border, clear of the caption.
        QCOMPARE(test::pixelOnScreen(widget, QPoint(4, 4)), colour);
    }

    void focusedKeyLooksDifferentFromTheOthers()
    {
        auto *first = child<QPushButton>(m_window.get(), test::keyShowing(u'Й'));
        auto *second = child<QPushButton>(m_window.get(), test::keyShowing(u'Ц'));
        // Focus arrives with window activation, which may come after the window is first exposed,
        // so this waits for it.
        QTRY_VERIFY(first->hasFocus());
        // x = 0 is the left border, and y = 20 is halfway down a key 41 pixels high. Both keys
        // have the same face colour, so the difference has to come from the border.
        const QColor focusedEdge = test::pixelOnScreen(first, QPoint(0, 20));
        const QColor plainEdge = test::pixelOnScreen(second, QPoint(0, 20));
        QVERIFY2(focusedEdge != plainEdge, qPrintable(focusedEdge.name() + " vs " + plainEdge.name()));
    }

    void tabVisitsKeysByControlNumberThenCommands()
    {
        QStringList expected;
        for (int n = 1; n <= 13; ++n)
            expected << QStringLiteral("Command%1").arg(n);
        for (int n = 19; n <= 38; ++n)
            expected << QStringLiteral("Command%1").arg(n);
        for (int n = 14; n <= 18; ++n)
            expected << QStringLiteral("Command%1").arg(n);
        expected << controls::objectName(controls::cleanButton) << controls::objectName(controls::colourButton);
        // The buttons of a hidden panel are passed over.
        expected << QString::fromLatin1(test::keyShowing(u'Й'));

        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(test::keyShowing(u'Й')));
        QStringList visited;
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected.mid(1));
    }

    void spaceBarClicksTheFocusedKey()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // on to Command2, Ф
        // The space bar presses the focused button, as is usual for push buttons, and does not
        // type a space: the title becomes "a", the keystroke of the second key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("a"));
        QCOMPARE(child<QLabel>(m_window.get(), controls::displayLabel.name)->text(), QString::fromLatin1("\xD4"));
    }

    void longTextsKeepEverythingButShowOnlyTheirStart()
    {
        auto *space = child<QPushButton>(m_window.get(), test::keyShowing(u' '));
        auto *yu = child<QPushButton>(m_window.get(), test::keyShowing(u'Ю'));
        QTest::mouseClick(yu, Qt::LeftButton);
        // click() calls the button directly, which avoids building mouse events 1999 times.
        for (int i = 0; i < 1999; ++i)
            space->click();
        QCOMPARE(m_window->composition().displayText().size(), std::size_t{2000});
        // One character from the first key and two for each of 1999 spaces make 3999, while the
        // display text has 1 + 1999 = 2000.
        QCOMPARE(m_window->windowTitle().size(), 1 + 2 * 1999);
        QVERIFY(m_window->windowTitle().startsWith(QStringLiteral(".  ")));
        const QString shown = child<QLabel>(m_window.get(), controls::keystrokeLabel.name)->text();
        QVERIFY(shown.size() < 200);
        QVERIFY(shown.startsWith(QStringLiteral(".  ")));
        // The label's text has to be an exact beginning of the full text, so an ellipsis or other
        // mark of shortening would fail.
        QVERIFY(QStringLiteral(".").append(QString(3998, u' ')).startsWith(shown));
    }

    void closingTheWindowEndsTheProgram()
    {
        QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
        // A zero timer fires once the event loop below is running. Closing the window before
        // exec() would find no loop to end.
        QTimer::singleShot(0, m_window.get(), &QWidget::close);
        // Ends a loop the close failed to end; disarmed with this function.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        // A normal quit returns 0, whereas the guard's exit code of 1 fails this comparison
        // instead of leaving the test hanging.
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(quit.count(), 1);
    }

private:
    // Tells whether the named panel or window is open, with false also for one that has not been
    // made. The two separate windows are reached through the main window's accessors, and other
    // names are searched for among its children.
    bool shown(const QString &name) const
    {
        if (name == QLatin1String(controls::usageHelpWindow.name))
            return m_window->usageHelpWindow() && m_window->usageHelpWindow()->isVisible();
        if (name == QLatin1String(controls::aboutDialog.name))
            return m_window->aboutDialog() && m_window->aboutDialog()->isVisible();
        const auto *panel = m_window->findChild<QWidget *>(name);
        return panel && panel->isVisible();
    }
};

} // namespace tipor3

QTEST_MAIN(tipor3::MainWindowTest)
#include "main_window_test.moc"
