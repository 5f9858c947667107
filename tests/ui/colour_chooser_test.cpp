// The program's colour chooser around the toolkit's colour dialog.
#include "ui/main/colour_chooser.h"

#include <QColorDialog>
#include <QtTest>

namespace tipor3 {

class ColourChooserTest final : public QObject {
    Q_OBJECT

private slots:
    void holdsBlackUntilAColourIsConfirmed()
    {
        DialogColourChooser chooser;
        QCOMPARE(chooser.colour(), QColor(Qt::black));

        // Queued before showColour, which does not return until the dialog has been answered.
        answer([](QColorDialog *dialog) { dialog->reject(); });
        QVERIFY(!chooser.showColour(&m_parent));
        QCOMPARE(chooser.colour(), QColor(Qt::black));

        answer([](QColorDialog *dialog) {
            dialog->setCurrentColor(QColor(255, 0, 0));
            dialog->accept();
        });
        QVERIFY(chooser.showColour(&m_parent));
        QCOMPARE(chooser.colour(), QColor(255, 0, 0));

        // Filled from inside the dialog, to show that it opens on the colour confirmed last;
        // rejecting it must then leave that colour held.
        QColor offered;
        answer([&offered](QColorDialog *dialog) {
            offered = dialog->currentColor();
            dialog->reject();
        });
        QVERIFY(!chooser.showColour(&m_parent));
        QCOMPARE(offered, QColor(255, 0, 0));
        QCOMPARE(chooser.colour(), QColor(255, 0, 0));
    }

    void opensModallyOverItsParent()
    {
        DialogColourChooser chooser;
        bool modal = false;
        QWidget *parent = nullptr;
        answer([&](QColorDialog *dialog) {
            modal = dialog->isModal();
            parent = dialog->parentWidget();
            dialog->reject();
        });
        chooser.showColour(&m_parent);
        QVERIFY(modal);
        QCOMPARE(parent, &m_parent);
    }

private:
    // Queues what to do with the dialog that the next showColour opens. The zero timer fires only
    // when an event loop runs, which is the dialog's own, so this must be called first.
    template <typename Act>
    static void answer(Act act)
    {
        // The action is copied into the timer because this function returns before it runs.
        // Variables the action captures by reference must live until showColour returns.
        QTimer::singleShot(0, [act] {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            act(dialog);
        });
    }

    QWidget m_parent;
};

} // namespace tipor3

QTEST_MAIN(tipor3::ColourChooserTest)
#include "colour_chooser_test.moc"
