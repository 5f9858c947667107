#include "tests/ui/main_window_fixture.h"
#include "tests/ui/ui_test_support.h"
#include "ui/common/controls.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/usage_help_window.h"
#include "ui/main/main_window.h"
#include "ui/common/text_line_label.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

namespace tipor3 {

// Every label, caption and button text of the three windows is drawn whole:
// not cut at an edge of its control, and not hidden under another control.
class TextFitTest final : public test::MainWindowFixture {
    Q_OBJECT

private slots:
    void textsFitTheirControls_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("main window") << controls::objectName(controls::mainWindow);
        QTest::newRow("font-help panel") << controls::objectName(controls::fontHelpPanel);
        QTest::newRow("colour panel") << controls::objectName(controls::colourPanel);
        QTest::newRow("usage help") << controls::objectName(controls::usageHelpWindow);
        QTest::newRow("About dialog") << controls::objectName(controls::aboutDialog);
    }

    void textsFitTheirControls()
    {
        QFETCH(QString, part);
        QWidget *root = m_window.get();
        if (part == QLatin1String(controls::fontHelpPanel.name)) {
            m_window->showPanel(MainWindow::Panel::FontHelp);
            root = test::child(m_window.get(), controls::fontHelpPanel.name);
        } else if (part == QLatin1String(controls::colourPanel.name)) {
            m_window->showPanel(MainWindow::Panel::Colour);
            root = test::child(m_window.get(), controls::colourPanel.name);
        } else if (part == QLatin1String(controls::usageHelpWindow.name)) {
            m_window->showUsageHelp();
            root = m_window->usageHelpWindow();
        } else if (part == QLatin1String(controls::aboutDialog.name)) {
            m_window->showAbout();
            root = m_window->aboutDialog();
        }
        QVERIFY(QTest::qWaitForWindowExposed(root->window()));

        // findChildren leaves out root itself, so a panel is added for the sake of its own
        // caption.
        QList<QWidget *> controls = root->findChildren<QWidget *>();
        if (!root->isWindow())
            controls.prepend(root);
        int checked = 0;
        for (QWidget *control : controls) {
            // The two text lines show the start of a text that may be longer.
            if (!control->isVisible() || qobject_cast<TextLineLabel *>(control))
                continue;
            const std::optional<QRect> text = textRect(control);
            if (!text)
                continue;
            ++checked;
            const QString name = control->objectName();
            QVERIFY2(textArea(control).contains(*text),
                     qPrintable(QStringLiteral("%1: text %2 leaves its area %3")
                                    .arg(name, show(*text), show(textArea(control)))));
            if (QWidget *cover = coveringSibling(control, *text))
                QFAIL(qPrintable(QStringLiteral("%1: text %2 lies under %3").arg(name, show(*text), cover->objectName())));
        }
        // A row in which no text was measured must fail, or it would pass without having tested
        // anything.
        QVERIFY(checked > 0);
    }

private:
    static QString show(const QRect &r)
    {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // Where a control may draw its text, in its own coordinates.
    static QRect textArea(QWidget *control)
    {
        // A label's frame and contents margins are not available to its text.
        if (auto *label = qobject_cast<QLabel *>(control))
            return label->contentsRect();
        return control->rect();
    }

    // Where a control's text is drawn, in its own coordinates; nothing for a
    // control without text.
    static std::optional<QRect> textRect(QWidget *control)
    {
        const QFontMetrics metrics(control->font());
        if (auto *label = qobject_cast<QLabel *>(control)) {
            if (label->text().isEmpty())
                return std::nullopt;
            // The result may be larger than the rectangle passed in, which is how an overflow
            // shows: three wrapped lines of 20 pixels in a label 40 high give a height of 60.
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            return metrics.boundingRect(label->contentsRect(), flags, label->text());
        }
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            if (button->text().isEmpty())
                return std::nullopt;
            // ColouredButton insets its caption by the same 2 pixels; being equal on all sides,
            // the inset leaves the centre where it was.
            return metrics.boundingRect(button->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter, button->text());
        }
        if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            QStyleOptionGroupBox option;
            // initFrom knows nothing of the title, so text and subControls are set by hand before
            // the style is asked where the title goes.
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            return metrics.boundingRect(label, Qt::AlignLeft | Qt::AlignVCenter, frame->title());
        }
        // Any other class counts as having no text; a new kind of text control needs a branch
        // above.
        return std::nullopt;
    }

    // A shown sibling drawn above `control` that overlaps its text.
    static QWidget *coveringSibling(QWidget *control, const QRect &text)
    {
        QWidget *parent = control->parentWidget();
        // Sibling geometry is in the parent's coordinates: a text at (5,3) in a control at (10,50)
        // lies at (15,53) there.
        const QRect onParent = text.translated(control->pos());
        const QObjectList siblings = parent->children();
        // Qt keeps child widgets in stacking order, so only those after the control can cover it.
        for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
            auto *sibling = qobject_cast<QWidget *>(siblings[i]);
            // A child window's geometry is in screen coordinates and cannot be compared here.
            if (sibling && sibling->isVisible() && !sibling->isWindow() && sibling->geometry().intersects(onParent))
                return sibling;
        }
        return nullptr;
    }
};

} // namespace tipor3

QTEST_MAIN(tipor3::TextFitTest)
#include "text_fit_test.moc"
