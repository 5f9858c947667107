// A seeded random user: clicks keys, buttons and menu items, opens, hides and
// closes every window, and after each action checks what the program shows
// against a model of its own.  TIPOR3_RANDOM_SEED repeats a run;
// TIPOR3_RANDOM_ACTIONS sets its length.
#include "app/startup.h"
#include "core/key_map.h"
#include "tests/ui/scripted_colour_chooser.h"
#include "tests/ui/ui_test_support.h"
#include "ui/common/controls.h"
#include "ui/common/glyphs.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/usage_help_window.h"
#include "ui/common/colour_sample.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tipor3 {

using test::child;

namespace {

// Set by initTestCase to the handler that quietHandler replaces; quietHandler passes on to it what
// it does not drop, and cleanupTestCase puts it back.
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform says on every show that it cannot raise or grab.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support")))
        return;
    g_previousHandler(type, context, message);
}

// An unset variable, text that is not a decimal number and a value beyond 64 bits make toULongLong
// report failure, so the fallback is used. A plain 0 is valid: as the action count it gives a run
// with no actions.
quint64 envNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// What the program should be showing.
struct Model {
    std::string display;
    std::string keystrokes;
    bool titled = false; // the title follows the keystrokes from the first press or clear on
    bool colourPanel = false;
    bool fontPanel = false;
    // Existing and shown are separate because OK hides the window but keeps it, whereas its close
    // box destroys it. Shown without existing never occurs: opening sets both and closing clears
    // both.
    bool usageHelpExists = false;
    bool usageHelpShown = false;
    bool aboutOpen = false;
    QColor background;
    QColor sample; // once the colour panel is made: it starts in a colour of its own
};

} // namespace

// Each step acts on the real window, then m_model is changed to what the action should lead to,
// and checkInvariants compares the two. An action with a new visible effect needs that effect
// added to clicked, menuItem or its step, or the next check fails.
class RandomUseTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplication();
        g_previousHandler = qInstallMessageHandler(quietHandler);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void randomUseKeepsEveryInvariant()
    {
        const quint64 seed = envNumber("TIPOR3_RANDOM_SEED", 20261222);
        const quint64 actions = envNumber("TIPOR3_RANDOM_ACTIONS", 100000);
        qInfo("seed %llu, %llu actions (TIPOR3_RANDOM_SEED repeats this run)", seed, actions);
        // The picks and the scripted colours draw from this one generator, so the seed fixes the
        // whole run. Adding or reordering steps, or drawing one more number, changes what an old
        // seed does; so may another standard library, whose uniform_int_distribution can give
        // other results.
        std::mt19937_64 random(seed);

        auto chooser = std::make_unique<test::ScriptedColourChooser>();
        // Taken before the move below, which hands the chooser to the window. The pointer is
        // usable as long as the window keeps the chooser.
        test::ScriptedColourChooser *scripted = chooser.get();
        MainWindow window(std::move(chooser));
        test::showAndWait(&window);
        m_window = &window;
        m_model = Model{};
        m_model.background = window.backgroundColour();

        const auto steps = userActions(random, *scripted);
        std::vector<std::size_t> counts(steps.size(), 0);
        for (quint64 action = 0; action < actions; ++action) {
            const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, steps.size() - 1)(random);
            m_last = steps[pick].name;
            steps[pick].run();
            ++counts[pick];
            // Deferred deletions wait for the event loop, which this loop does not return to by
            // itself. Delivering them now makes a closed window really gone before checkInvariants
            // looks for it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!checkInvariants())
                QFAIL(qPrintable(QStringLiteral("after action %1 (%2) of the run with seed %3")
                                     .arg(action).arg(QString::fromStdString(m_last)).arg(seed)));
        }
        // From 10000 actions on, a step that was never picked fails the test; a shorter run may
        // miss some by chance. A pick counts even where the step found nothing to act on, such as
        // About OK with no dialog open.
        for (std::size_t i = 0; i < steps.size(); ++i)
            QVERIFY2(actions < 10000 || counts[i] > 0, steps[i].name.c_str());
        m_window = nullptr;
    }

private:
    struct Step {
        std::string name;
        std::function<void()> run;
    };

    // The steps keep references to random, chooser and this object, so they must not outlive them.
    // They run later and in random order, so each looks up its window or widget when it runs.
    std::vector<Step> userActions(std::mt19937_64 &random, test::ScriptedColourChooser &chooser)
    {
        std::vector<Step> steps;
        for (const KeyDef &key : kKeyMap.all())
            steps.push_back({std::string(key.name), [this, &key] { clickAsUser(child(m_window, key.name.data())); }});
        // Keys come up about as often as everything else together.
        const std::size_t keySteps = steps.size();
        for (std::size_t i = 0; i < keySteps / 2; ++i)
            steps.push_back(steps[i % keySteps]);

        for (const char *button : {controls::cleanButton.name, controls::colourButton.name, controls::changeColourButton.name, controls::closeColourButton.name, controls::fontTestButton.name}) {
            // The model is not changed here: clickAsUser does that from the widget it really hit,
            // which need not be this button.
            steps.push_back({button, [this, button, &random, &chooser] {
                                 if (std::string_view(button) == controls::changeColourButton.name)
                                     scriptChooser(random, chooser);
                                 // A panel not yet opened has no buttons to click.
                                 if (QWidget *target = test::madeChild(m_window, button))
                                     clickAsUser(target);
                             }});
        }
        for (const char *item : {controls::cleanItem.name, controls::colourItem.name, controls::fontHelpItem.name, controls::usageHelpItem.name, controls::aboutItem.name}) {
            steps.push_back({item, [this, item] {
                                 // trigger runs the action without opening a menu, so no clicked
                                 // widget can tell the model what happened; the item's name does.
                                 child<QAction>(m_window, item)->trigger();
                                 menuItem(item);
                             }});
        }
        steps.push_back({"Form2 OK", [this] {
                             if (UsageHelpWindow *help = m_window->usageHelpWindow(); help && help->isVisible()) {
                                 QTest::mouseClick(help->okButton(), Qt::LeftButton);
                                 m_model.usageHelpShown = false;
                             }
                         }});
        steps.push_back({"Form2 close box", [this] {
                             // A hidden window offers no close box, so this step leaves it alone
                             // and it goes on existing in the model too.
                             if (UsageHelpWindow *help = m_window->usageHelpWindow(); help && help->isVisible()) {
                                 help->close();
                                 m_model.usageHelpExists = m_model.usageHelpShown = false;
                             }
                         }});
        steps.push_back({"About OK", [this] {
                             if (AboutDialog *about = m_window->aboutDialog()) {
                                 QTest::mouseClick(child<QPushButton>(about, controls::aboutOkButton.name), Qt::LeftButton);
                                 m_model.aboutOpen = false;
                             }
                         }});
        steps.push_back({"About close box", [this] {
                             if (AboutDialog *about = m_window->aboutDialog()) {
                                 about->close();
                                 m_model.aboutOpen = false;
                             }
                         }});
        steps.push_back({"About Escape", [this] {
                             // The model stays as it is: Escape must leave the dialog open, and
                             // the next check fails if it closes.
                             if (AboutDialog *about = m_window->aboutDialog())
                                 QTest::keyClick(about->focusWidget() ? about->focusWidget() : about, Qt::Key_Escape);
                         }});
        return steps;
    }

    // Clears what earlier steps left, since an answer stays queued if the button was covered or
    // not yet made and would otherwise go to a later request. The same answer is kept in
    // m_pendingAnswer for clicked to apply to the model.
    void scriptChooser(std::mt19937_64 &random, test::ScriptedColourChooser &chooser)
    {
        chooser.answers.clear();
        chooser.offered.clear();
        m_pendingAnswer.reset();
        // Two remainders in three give a colour, the third a cancel: a draw of 7 leaves 1 and
        // picks a colour, a draw of 9 leaves 0 and the answer stays empty.
        if (random() % 3 != 0) {
            const auto channel = [&random] { return static_cast<int>(random() % 256); };
            m_pendingAnswer = QColor(channel(), channel(), channel());
        }
        chooser.answers.push_back(m_pendingAnswer);
    }

    // Clicks where `target` is on screen, so whatever covers it gets the click.
    void clickAsUser(QWidget *target)
    {
        QWidget *window = target->window();
        const QPoint at = target->mapTo(window, target->rect().center());
        // childAt skips hidden widgets and returns the innermost one at the point, or null where
        // there is none. If the target sits on a hidden panel, the click lands on what is visible
        // there, perhaps a key, and the model follows that widget.
        QWidget *hit = window->childAt(at);
        if (!hit)
            return;
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
        clicked(hit);
    }

    // What a click on `hit` should have done.
    void clicked(QWidget *hit)
    {
        const std::string name = hit->objectName().toStdString();
        // The name alone is not enough: to count as a key the widget must also be a push button
        // placed directly on the central widget. A hit that matches no branch leaves the model
        // unchanged.
        if (const KeyDef *key = kKeyMap.byName(name); key && qobject_cast<QPushButton *>(hit)
            && hit->parentWidget() == m_window->centralWidget()) {
            m_model.display.push_back(static_cast<char>(key->glyph));
            m_model.keystrokes.append(key->keystroke);
            m_model.titled = true;
        } else if (name == controls::cleanButton.name) {
            clearModel();
        } else if (name == controls::colourButton.name) {
            m_model.colourPanel = true;
        } else if (name == controls::changeColourButton.name) {
            // A cancel changes nothing.
            if (m_pendingAnswer)
                m_model.background = m_model.sample = *m_pendingAnswer;
        } else if (name == controls::closeColourButton.name) {
            m_model.colourPanel = false;
        } else if (name == controls::fontTestButton.name) {
            m_model.fontPanel = false;
        }
    }

    void menuItem(std::string_view item)
    {
        if (item == controls::cleanItem.name)
            clearModel();
        else if (item == controls::colourItem.name)
            m_model.colourPanel = true;
        else if (item == controls::fontHelpItem.name)
            m_model.fontPanel = true;
        else if (item == controls::usageHelpItem.name)
            m_model.usageHelpExists = m_model.usageHelpShown = true;
        else if (item == controls::aboutItem.name)
            m_model.aboutOpen = true;
    }

    void clearModel()
    {
        m_model.display.clear();
        m_model.keystrokes.clear();
        // After a clear the title is the empty keystroke text, not the starting caption again.
        m_model.titled = true;
    }

    bool checkInvariants()
    {
        const auto fail = [this](const char *what) {
            qWarning("invariant broken after %s: %s", m_last.c_str(), what);
            return false;
        };
        const Composition &composition = m_window->composition();
        if (composition.displayText() != m_model.display || composition.keystrokeText() != m_model.keystrokes)
            return fail("the composition differs from the model");

        const QString keystrokes = QString::fromStdString(m_model.keystrokes);
        const QString title = m_model.titled ? keystrokes : MainWindow::kCaption;
        if (m_window->windowTitle() != title)
            return fail("the title is not the keystroke text");

        const QString shownKeystrokes = child<QLabel>(m_window, controls::keystrokeLabel.name)->text();
        const QString shownDisplay = child<QLabel>(m_window, controls::displayLabel.name)->text();
        // A label may cut its text, so a matching start is enough. A blank label would pass this
        // too, which the next check rules out: of 35 keystroke characters at least 20 must show,
        // of 7 all 7; for the display the limit is 10.
        if (!keystrokes.startsWith(shownKeystrokes) || !screenText(m_model.display).startsWith(shownDisplay))
            return fail("a label shows something other than the start of its text");
        if (shownKeystrokes.size() < std::min<qsizetype>(keystrokes.size(), 20)
            || shownDisplay.size() < std::min<qsizetype>(static_cast<qsizetype>(m_model.display.size()), 10))
            return fail("a label shows less of its text than fits");

        const auto shown = [this](const char *panel) {
            const QWidget *widget = test::madeChild(m_window, panel);
            return widget && widget->isVisible();
        };
        if (shown(controls::colourPanel.name) != m_model.colourPanel
            || shown(controls::fontHelpPanel.name) != m_model.fontPanel)
            return fail("a panel is not shown as commanded");

        if (test::topLevelCount<UsageHelpWindow>() > 1 || test::topLevelCount<AboutDialog>() > 1)
            return fail("more than one usage-help window or About dialog");
        if ((m_window->usageHelpWindow() != nullptr) != m_model.usageHelpExists
            || (m_window->usageHelpWindow() && m_window->usageHelpWindow()->isVisible()) != m_model.usageHelpShown)
            return fail("the usage-help window is not as commanded");
        // An existing but invisible dialog is a failure here, whereas the usage-help window may be
        // hidden.
        if ((m_window->aboutDialog() != nullptr) != m_model.aboutOpen
            || (m_window->aboutDialog() && !m_window->aboutDialog()->isVisible()))
            return fail("the About dialog is not as commanded");
        // The model cannot know the sample's first colour, so it takes the one found when the
        // widget first appears. From then on a confirmed answer is the one thing that may change
        // it.
        const auto *sample = test::madeChild<ColourSample>(m_window, controls::colourSample.name);
        if (sample && !m_model.sample.isValid())
            m_model.sample = sample->fillColour(); // the panel was made just now
        if (m_window->backgroundColour() != m_model.background
            || (m_model.sample.isValid() && (!sample || sample->fillColour() != m_model.sample)))
            return fail("the background or the colour sample is not the confirmed colour");
        if (m_window->isHidden())
            return fail("the main window went away");
        return true;
    }

    MainWindow *m_window = nullptr;
    Model m_model;
    std::string m_last;
    // Empty stands for a cancel, as in the chooser's own answers.
    std::optional<QColor> m_pendingAnswer;
};

} // namespace tipor3

QTEST_MAIN(tipor3::RandomUseTest)
#include "random_use_test.moc"
