// The keys are drawn in the display font when it can be had, and in the
// fallback font, showing the Latin-1 characters of the codes, when not.
#include "tests/ui/ui_test_support.h"
#include "ui/common/coloured_button.h"
#include "ui/common/display_font.h"
#include "ui/common/fonts.h"
#include "ui/main/main_window.h"

#include <QFontDatabase>
#include <QPushButton>
#include <QtTest>

namespace tipor3 {

class DisplayFontTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!display_font::isAvailable()); }

    void withoutTheFontKeysShowLatin1Characters()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *key = qobject_cast<ColouredButton *>(test::child<QPushButton>(&window, test::keyShowing(u'Й')));
        QVERIFY(key);
        const QString fallback = QFontInfo(key->font()).family();
        QVERIFY(fallback != fonts::kDisplayFamily);

        const QImage drawn = test::screenImage(key);
        QCOMPARE(drawn, rendering(*key, fallback, QStringLiteral("\u00C9")));
        QVERIFY(drawn != rendering(*key, QStringLiteral("DejaVu Sans"), QStringLiteral("\u0419")));
    }

    void aBrokenOrForeignFontFileIsNotTaken()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("font.ttf"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\0\1\0\0 not a font", 16);
        file.close();
        QVERIFY(!display_font::loadFile(broken));
        QVERIFY(!display_font::loadFile(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")));
        QVERIFY(!display_font::loadFile(dir.filePath(QStringLiteral("missing.ttf"))));
        QVERIFY(!display_font::isAvailable());
    }

    void theBundledFontIsFoundBesideTheProgram()
    {
        QVERIFY(display_font::bundledFiles().contains(QCoreApplication::applicationDirPath() + "/font.ttf"));
        QVERIFY(!display_font::bundledFiles().contains(QDir::current().filePath(QStringLiteral("font.ttf"))));
        QVERIFY(display_font::load());
        QVERIFY(display_font::isAvailable());
    }

    void withTheFontKeysShowCyrillic()
    {
        QVERIFY(display_font::isAvailable());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *key = qobject_cast<ColouredButton *>(test::child<QPushButton>(&window, test::keyShowing(u'Й')));
        QVERIFY(key);
        QCOMPARE(QFontInfo(key->font()).family(), fonts::kDisplayFamily);

        // The display font is Liberation Sans with its Cyrillic moved, so Й
        // must come out exactly as Liberation Sans draws U+0419.
        const QImage drawn = test::screenImage(key);
        QCOMPARE(drawn, rendering(*key, QStringLiteral("Liberation Sans"), QStringLiteral("\u0419")));
        QVERIFY(drawn != rendering(*key, QStringLiteral("Liberation Sans"), QStringLiteral("\u00C9")));
    }

private:
    // How a button like `key` looks with `text` in `family`.
    static QImage rendering(const ColouredButton &key, const QString &family, const QString &text)
    {
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        auto *reference = new ColouredButton(text, key.colour(), &window);
        reference->setGeometry(QRect(QPoint(0, 0), key.size()));
        QFont font = key.font();
        font.setFamily(family);
        reference->setFont(font);
        window.resize(key.size());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        return test::screenImage(reference);
    }
};

} // namespace tipor3

QTEST_MAIN(tipor3::DisplayFontTest)
#include "display_font_test.moc"
