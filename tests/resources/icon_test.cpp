#include "resources/app_icon.h"

#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace tipor3 {

class IconTest final : public QObject {
    Q_OBJECT

private slots:
    void designedImagesAreSmallPalettedKeyCaps_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }
    void designedImagesAreSmallPalettedKeyCaps()
    {
        QFETCH(int, size);
        const QImage image = app_icon::image(size);
        QCOMPARE(image.size(), QSize(size, size));

        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                colours.insert(image.pixel(x, y));
        // The set holds colours with their alpha, so the transparent corner takes one of the 16
        // places.
        QVERIFY(colours.size() <= 16);

        // A bevelled cap: lit from the top left, shaded to the bottom right,
        // light grey in the middle, outlined in black.
        const int edge = size / 16;
        // At size 16 edge is 1 and inner 2, so white is expected at (8, 2), dark grey at (13, 8),
        // black at (1, 8) and light grey at (4, 4). At size 32 they are 2 and 3, and the light
        // grey point is (7, 7).
        const int inner = edge + 1;
        QCOMPARE(image.pixelColor(size / 2, inner), QColor(Qt::white));
        QCOMPARE(image.pixelColor(inner, size / 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(size - inner - 1, size / 2), QColor(128, 128, 128));
        QCOMPARE(image.pixelColor(size / 2, size - inner - 1), QColor(128, 128, 128));
        QCOMPARE(image.pixelColor(edge, size / 2), QColor(Qt::black));
        QCOMPARE(image.pixelColor(inner + 2 * edge, inner + 2 * edge), QColor(192, 192, 192));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);

        // The engraved triangle points right: its dark pixels span fewer rows
        // towards its tip.
        const auto darkRows = [&](int x) {
            // Columns in the bevel or outside it count as 0, so the black outline at the sides is
            // not taken for the triangle.
            int rows = 0;
            for (int y = 0; y < size; ++y)
                rows += image.pixelColor(x, y) == QColor(Qt::black) && x > inner && x < size - inner - 1;
            return rows;
        };
        int base = -1;
        // The base is the first column in the left half with more than a quarter of its rows
        // black: over 4 at size 16, over 8 at size 32.
        for (int x = inner + 1; x < size / 2 && base < 0; ++x)
            if (darkRows(x) > size / 4)
                base = x;
        QVERIFY2(base > 0, "no triangle base");
        QVERIFY(darkRows(base + size / 8) < darkRows(base));
        QVERIFY(darkRows(base + size / 8) > 0);
    }

    void enlargementsAreSharp_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("source");
        QTest::newRow("64 from 32") << 64 << 32;
        QTest::newRow("96 from 32") << 96 << 32;
    }
    void enlargementsAreSharp()
    {
        QFETCH(int, size);
        QFETCH(int, source);
        const QImage big = app_icon::image(size);
        const QImage small = app_icon::image(source);
        QCOMPARE(big.size(), QSize(size, size));
        const int factor = size / source;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                QCOMPARE(big.pixel(x, y), small.pixel(x / factor, y / factor));
    }

    // Sizes that are no whole multiple of the 32 are drawn for themselves:
    // the same cap and triangle, at the places the 32 has them, not the 16
    // blown up.
    void otherSizesAreDrawnForThemselves_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("48") << 48;
        QTest::newRow("256") << 256;
    }
    void otherSizesAreDrawnForThemselves()
    {
        QFETCH(int, size);
        const QImage image = app_icon::image(size);
        QCOMPARE(image.size(), QSize(size, size));
        const auto colourAt = [&](qreal x, qreal y) { return image.pixelColor(int(x * size / 32), int(y * size / 32)); };
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(colourAt(2.2, 16), QColor(Qt::black));             // outline
        QCOMPARE(colourAt(20, 3.6), QColor(Qt::white));             // lit top
        QCOMPARE(colourAt(3.6, 26), QColor(Qt::white));             // lit left
        QCOMPARE(colourAt(28.4, 20), QColor(128, 128, 128));        // shaded right
        QCOMPARE(colourAt(20, 28.4), QColor(128, 128, 128));        // shaded bottom
        QCOMPARE(colourAt(24, 8), QColor(192, 192, 192));           // face
        QCOMPARE(colourAt(13, 15.5), QColor(128, 128, 128));        // inside the triangle
        QCOMPARE(colourAt(11.2, 15.5), QColor(Qt::black));          // its left edge
        QCOMPARE(colourAt(20, 15.5), QColor(192, 192, 192));        // past its tip

        // Not the small image enlarged: its edges are as thin as the 32's.
        const QImage blownUp = app_icon::image(16).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(image.convertToFormat(QImage::Format_ARGB32) != blownUp.convertToFormat(QImage::Format_ARGB32));
    }

    void theIconOffersEveryImage()
    {
        const QIcon icon = app_icon::icon();
        for (int size : {16, 32, 48, 64})
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        // A window icon on a screen of scale 2 comes from the doubled 32, not a blurred one.
        QImage doubled = icon.pixmap(QSize(32, 32), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        // QCOMPARE also compares device pixel ratios, and app_icon::image(64) is expected at ratio
        // 1.
        doubled.setDevicePixelRatio(1.0);
        QCOMPARE(doubled, app_icon::image(64).convertToFormat(QImage::Format_ARGB32));
    }

    void themePngsHoldTheIcon_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void themePngsHoldTheIcon()
    {
        QFETCH(int, size);
        const QString path = QStringLiteral(TIPOR3_ICON_DIR "/hicolor/%1x%1/apps/org.tipor3.Tipor3.png").arg(size);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage png = reader.read();
        QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), app_icon::image(size).convertToFormat(QImage::Format_ARGB32));
    }

    void windowsIcoHoldsTheSameImages()
    {
        QImageReader reader(QStringLiteral(TIPOR3_ICON_DIR "/tipor3.ico"), "ico");
        QCOMPARE(reader.imageCount(), 4);
        QList<int> sizes;
        do {
            const QImage entry = reader.read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!entry.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(entry, app_icon::image(entry.width()).convertToFormat(QImage::Format_ARGB32));
            sizes.append(entry.width());
        } while (reader.jumpToNextImage());
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, (QList<int>{16, 32, 48, 256}));
    }
};

} // namespace tipor3

QTEST_MAIN(tipor3::IconTest)
#include "icon_test.moc"
