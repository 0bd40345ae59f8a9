// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/elementsByName.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "tools/bmpWriter.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QString Asset(const char *name)
{
    return QStringLiteral(PICKWELL_SOURCE_DIR "/assets/") + QLatin1String(name);
}

// A picture in which every pixel differs from its neighbours in every channel, and the channels
// from each other, so that a swapped channel, a turned or shifted row or a pixel read from the
// padding shows.
Picture Pattern(int width, int height)
{
    Picture picture{width, height, std::vector<Rgb>(std::size_t(width * height))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = {std::uint8_t(x * 37 + y * 11 + 1),
                                std::uint8_t(x * 5 + y * 71 + 90),
                                std::uint8_t(x * 113 + y * 19 + 200)};
    return picture;
}

} // namespace

class TstBitmap : public QObject
{
    Q_OBJECT

private slots:
    void theSourcesShowTheirPictures_data();
    void theSourcesShowTheirPictures();
    void readsWhatTheAssetToolWrites_data();
    void readsWhatTheAssetToolWrites();
};

void TstBitmap::theSourcesShowTheirPictures_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    const char *files[] = {"pyramid.bmp", "cylinder.bmp", "cone.bmp",
                           "cuboid.bmp",  "cube.bmp",     "sphere.bmp"};
    for (int i = 0; i < 6; ++i)
        QTest::newRow(files[i]) << i << QString::fromLatin1(files[i]);
}

// Each source picture shows its file's pixels, unscaled from the top left, as far as the box
// holds them: the embedded copy is the committed file, and it is read whole.
void TstBitmap::theSourcesShowTheirPictures()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    const QImage committed(Asset(qPrintable(file)));
    QVERIFY(!committed.isNull());
    TestSheet sheet;
    const PictureBox &source = *Ui(*sheet.form).picImage[std::size_t(index)];
    const QImage shown = source.SurfaceImage();
    QCOMPARE(shown, committed.convertToFormat(QImage::Format_RGB32)
                        .copy(0, 0, source.InnerWidth(), source.InnerHeight()));
}

void TstBitmap::readsWhatTheAssetToolWrites_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // A row of 3 bytes a pixel is padded to a multiple of 4 bytes: by 1, 0, 2 and 3 bytes here.
    QTest::newRow("1 x 1") << 1 << 1;
    QTest::newRow("4 x 3, rows unpadded") << 4 << 3;
    QTest::newRow("50 x 49, as the pictures are") << 50 << 49;
    QTest::newRow("7 x 5, the most padding") << 7 << 5;
}

// What the asset tool writes is read back pixel for pixel by Qt's reader, which the program uses.
void TstBitmap::readsWhatTheAssetToolWrites()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const Picture picture = Pattern(width, height);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.bmp"));
    QCOMPARE(QString::fromStdString(writeBmp(path.toStdString(), picture)), QString());
    QImage expected(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = picture.at(x, y);
            expected.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    QCOMPARE(QImage(path, "BMP").convertToFormat(QImage::Format_RGB32), expected);
}

PICKWELL_TEST_MAIN(TstBitmap)
#include "tst_bitmap.moc"
