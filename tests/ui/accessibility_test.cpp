/*
 * Checks the names that widgets give to screen readers through QAccessible. Many captions are
 * stored as Latin-1 characters whose codes the display font draws as Cyrillic, so read out as
 * stored they would be nonsense. The tests therefore expect real Cyrillic as the accessible name,
 * and where they also look at the widget's text, they expect the stored codes unchanged. Widgets
 * are looked up by object name in the window that the fixture provides, or in the help and about
 * windows once these have been shown.
 */
#include "tests/ui/main_window_fixture.h"
#include "tests/ui/ui_test_support.h"
#include "ui/common/controls.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/usage_help_window.h"
#include "ui/main/main_window.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>


namespace tipor3 {

using test::child;

namespace {

QString accessibleName(QWidget *widget)
{
    // Qt owns the interface, so it is not deleted here. The marker text makes a comparison fail
    // with a readable message where a null interface would crash.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

} // namespace

class AccessibilityTest final : public test::MainWindowFixture {
    Q_OBJECT

private slots:
    void glyphCaptionsAreReadInCyrillic_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("shown");
        // The widget's object name doubles as the row's tag. The spoken text is UTF-16 and the
        // shown text Latin-1: the key Й is read as U+0419 but holds the character with code 0xC9.
        const auto row = [](const char *name, const char16_t *spoken, const char *shownLatin1) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf16(spoken)
                                << QString::fromLatin1(shownLatin1);
        };
        row(test::keyShowing(u'Й'), u"Й", "\xC9");
        row(test::keyShowing(u'Ъ'), u"Ъ", "\xDA");
        row(test::keyShowing(u'Я'), u"Я", "\xDF");
        // Punctuation is the same in both encodings, so spoken and shown agree.
        row(test::keyShowing(u'.'), u".", ".");
        row(test::keyShowing(u'!'), u"!", "!");
        row(controls::displayFrame.name, u"Вы написали:", "\xC2\xFB \xED\xE0\xEF\xE8\xF1\xE0\xEB\xE8:");
        row(controls::colourPanel.name, u"Настройка цвета", "\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xF6\xE2\xE5\xF2\xE0");
        row(controls::currentColourLabel.name, u"Текущий цвет:", "\xD2\xE5\xEA\xF3\xF9\xE8\xE9 \xF6\xE2\xE5\xF2:");
        row(controls::changeColourButton.name, u"ИЗМЕНИТЬ", "\xC8\xC7\xCC\xC5\xCD\xC8\xD2\xDC");
        row(controls::closeColourButton.name, u"ЗАКРЫТЬ", "\xC7\xC0\xCA\xD0\xDB\xD2\xDC");
    }
    void glyphCaptionsAreReadInCyrillic()
    {
        // Called before the lookup, since some rows name widgets of the colour panel.
        makePanels();
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QFETCH(QString, shown);
        QWidget *widget = m_window->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(accessibleName(widget), spoken);
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        const auto *label = qobject_cast<QLabel *>(widget);
        const auto *frame = qobject_cast<QGroupBox *>(widget);
        // A group box keeps its caption in title(), buttons and labels in text(). A widget of
        // another kind gives an empty string, which matches no row.
        const QString visible = button ? button->text() : label ? label->text() : frame ? frame->title() : QString();
        QCOMPARE(visible, shown);
    }

    void longerGlyphTextsAreReadInCyrillic()
    {
        makePanels();
        QCOMPARE(accessibleName(child(m_window.get(), controls::keystrokeFrame.name)), QStringLiteral("Напишите в режиме русского языка:"));
        QCOMPARE(accessibleName(child(m_window.get(), controls::fontTestButton.name)),
                 QStringLiteral("Если на этой кнопке русский текст - вы все сделали правильно"));

        // Shown first, so that usageHelpWindow() has a window to return. Only the beginning and
        // the end of the long text are compared.
        m_window->showUsageHelp();
        const QString help = accessibleName(child(m_window->usageHelpWindow(), controls::usageHelpLabel.name));
        QVERIFY(help.startsWith(QStringLiteral("Много говорить не буду")));
        QVERIFY(help.endsWith(QStringLiteral("Вот и всЕ!")));

        m_window->showAbout();
        QCOMPARE(accessibleName(child(m_window->aboutDialog(), controls::aboutDescription.name)),
                 QStringLiteral("Проект для наших эммигрантов."));
    }

    void theComposedTextIsReadInCyrillicAndTheKeystrokesAsTheyAre()
    {
        // Nothing has been typed yet, so the name is the frame's caption, just as after CLEAN
        // below.
        QCOMPARE(accessibleName(child(m_window.get(), controls::displayLabel.name)), QStringLiteral("Вы написали:"));
        // The clicks are Й, space, Я and the full stop. The label keeps the codes 0xC9 and 0xDF
        // while its name is read as Cyrillic.
        for (const char *key : {test::keyShowing(u'Й'), test::keyShowing(u' '), test::keyShowing(u'Я'), test::keyShowing(u'.')})
            QTest::mouseClick(child<QPushButton>(m_window.get(), key), Qt::LeftButton);
        QCOMPARE(accessibleName(child(m_window.get(), controls::displayLabel.name)), QStringLiteral("Й Я."));
        QCOMPARE(child<QLabel>(m_window.get(), controls::displayLabel.name)->text(), QString::fromLatin1("\xC9 \xDF."));
        // The keystroke line names the Latin keys q, z and / and is read unconverted. The single
        // click on space accounts for two spaces in it.
        QCOMPARE(accessibleName(child(m_window.get(), controls::keystrokeLabel.name)), QStringLiteral("q  z/"));

        // Emptied, it is read by its frame's caption, as the toolkit reads an empty label.
        QTest::mouseClick(child<QPushButton>(m_window.get(), controls::cleanButton.name), Qt::LeftButton);
        QCOMPARE(accessibleName(child(m_window.get(), controls::displayLabel.name)), QStringLiteral("Вы написали:"));
    }

    // Guards against converting too much: captions written in plain Latin letters must be read
    // exactly as they are.
    void englishCaptionsStayAsTheyAre()
    {
        QCOMPARE(accessibleName(child(m_window.get(), controls::cleanButton.name)), QStringLiteral("CLEAN"));
        QCOMPARE(accessibleName(child(m_window.get(), controls::colourButton.name)), QStringLiteral("COLOR"));
        m_window->showAbout();
        QCOMPARE(accessibleName(child(m_window->aboutDialog(), controls::aboutOkButton.name)), QStringLiteral("OK"));
    }
};

} // namespace tipor3

QTEST_MAIN(tipor3::AccessibilityTest)
#include "accessibility_test.moc"
