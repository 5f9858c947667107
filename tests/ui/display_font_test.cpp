// The keys are drawn in the display font when it can be had, and in the
// fallback font, showing the Latin-1 characters of the codes, when not.
#include "tests/ui/ui_test_support.h"
#include "ui/common/coloured_button.h"
#include "fonts/display_font.h"
#include "fonts/fonts.h"
#include "ui/main/main_window.h"

#include <QFontDatabase>
#include <QPushButton>
#include <QtEndian>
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
        // Without this the test could pass by drawing in the very font it means to do without.
        QVERIFY(fallback != fonts::kDisplayFamily);

        const QImage drawn = test::screenImage(key);
        // The key must look like a button showing É, the Latin-1 character with the key's code
        // 0xC9, and not like one showing a real Й.
        QCOMPARE(drawn, rendering(*key, fallback, QStringLiteral("\u00C9")));
        QVERIFY(drawn != rendering(*key, QStringLiteral("DejaVu Sans"), QStringLiteral("\u0419")));
    }

    // A damaged font.ttf beside the program is passed over: the toolkit would
    // read past the end of a file whose table directory lies.
    void aBrokenOrForeignFontFileIsNotTaken_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("wellFormed");
        const QByteArray font = fileContents(QCoreApplication::applicationDirPath() + QStringLiteral("/font.ttf"));
        QVERIFY(display_font::isUsableFont(font));
        QTest::newRow("not a font") << QByteArray("\0\1\0\0 not a font", 16) << false;
        QTest::newRow("truncated") << font.left(3000) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QByteArray manyTables = font;
        manyTables[4] = '\x7f';
        QTest::newRow("directory past the end") << manyTables << false;
        QTest::newRow("names past the end") << withNamesAt(font, 0xffff) << false;
        // 4,000 bytes in the middle, the table directory left as it is.
        QByteArray damaged = font;
        for (qsizetype i = damaged.size() / 2; i < damaged.size() / 2 + 4000; ++i)
            damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
        QTest::newRow("a table damaged") << damaged << false;
        QTest::newRow("another family")
            << fileContents(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) << true;
        // Damage that keeps every checksum: the font holds together but draws nothing.
        for (const char *kind : {"glyphs", "loca", "cmap"})
            QTest::newRow((QByteArray(kind) + " damaged behind matching checksums").constData())
                << fileContents(QStringLiteral(TIPOR3_DAMAGED_FONTS "/") + kind + QStringLiteral(".ttf")) << true;
    }

    void aBrokenOrForeignFontFileIsNotTaken()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, wellFormed);
        QCOMPARE(display_font::isWellFormedFont(contents), wellFormed);
        QVERIFY(!display_font::isUsableFont(contents) || QByteArray(QTest::currentDataTag()) == "another family");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("font.ttf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        QVERIFY(!display_font::loadFile(path));
        QVERIFY(!display_font::isAvailable());
    }

    void aMissingFileIsNotTaken()
    {
        QTemporaryDir dir;
        QVERIFY(!display_font::loadFile(dir.filePath(QStringLiteral("missing.ttf"))));
        QVERIFY(!display_font::isAvailable());
    }

    void theBundledFontIsFoundBesideTheProgram()
    {
        QVERIFY(display_font::bundledFiles().contains(QCoreApplication::applicationDirPath() + "/font.ttf"));
        // The working directory must not be searched. The test has to run from a folder other than
        // the program's, or this would contradict the line above.
        QVERIFY(!display_font::bundledFiles().contains(QDir::current().filePath(QStringLiteral("font.ttf"))));
        // The font stays loaded for the next test, which relies on it.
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
        // É from the same font must look different, which shows that the comparison can tell the
        // two characters apart.
        QVERIFY(drawn != rendering(*key, QStringLiteral("Liberation Sans"), QStringLiteral("\u00C9")));
    }

private:
    static QByteArray fileContents(const QString &path)
    {
        QFile file(path);
        // An unreadable file gives empty contents, which the checks for a well-formed font then
        // turn into a failure.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // FONT with the strings of its naming table said to start at OFFSET
    // within the table, the table's checksum still right: the field is the
    // high half of the table's second word.
    static QByteArray withNamesAt(QByteArray font, quint16 offset)
    {
        const int tables = static_cast<uchar>(font[4]) << 8 | static_cast<uchar>(font[5]);
        for (int i = 0; i < tables; ++i) {
            const int record = 12 + 16 * i;
            if (font.mid(record, 4) != "name")
                continue;
            const int at = qFromBigEndian<quint32>(font.constData() + record + 8);
            const quint16 was = qFromBigEndian<quint16>(font.constData() + at + 4);
            qToBigEndian(offset, font.data() + at + 4);
            const quint32 sum = qFromBigEndian<quint32>(font.constData() + record + 4);
            qToBigEndian(quint32(sum + (quint32(offset) << 16) - (quint32(was) << 16)), font.data() + record + 4);
        }
        return font;
    }

    // How a button like `key` looks with `text` in `family`.
    static QImage rendering(const ColouredButton &key, const QString &family, const QString &text)
    {
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        auto *reference = new ColouredButton(text, key.colour(), key.ink(), &window);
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
