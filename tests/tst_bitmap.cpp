// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/bmpWriter.h"
#include "window/bitmap.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

QString Asset(const char *name)
{
    return QStringLiteral(PICKWELL_SOURCE_DIR "/assets/") + QLatin1String(name);
}

QByteArray AssetBytes(const char *name)
{
    QFile file(Asset(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename T> void Put(QByteArray &bytes, qsizetype offset, T value)
{
    qToLittleEndian<T>(value, bytes.data() + offset);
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
    void readsEveryPicture_data();
    void readsEveryPicture();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void readsWhatTheAssetToolWrites_data();
    void readsWhatTheAssetToolWrites();
};

void TstBitmap::readsEveryPicture_data()
{
    QTest::addColumn<QString>("file");
    for (const char *name :
         {"pyramid.bmp", "cylinder.bmp", "cone.bmp", "cuboid.bmp", "cube.bmp", "sphere.bmp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Qt's own reader is the reference.
void TstBitmap::readsEveryPicture()
{
    QFETCH(QString, file);
    const QString path = Asset(qPrintable(file));
    const QImage ours = ReadBitmap(path);
    QVERIFY(!ours.isNull());
    QCOMPARE(ours, QImage(path).convertToFormat(QImage::Format_RGB32));
}

void TstBitmap::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = AssetBytes("cube.bmp");
    QVERIFY(good.size() == 7698);

    QByteArray notBm = good;
    notBm[0] = 'X';
    QByteArray bits32 = good;
    Put<quint16>(bits32, 28, 32);
    QByteArray compressed = good;
    Put<quint32>(compressed, 30, 1);
    QByteArray noWidth = good;
    Put<qint32>(noWidth, 18, 0);
    QByteArray topDown = good;
    Put<qint32>(topDown, 22, -49);
    QByteArray huge = good;
    Put<qint32>(huge, 18, 1 << 30);
    QByteArray pastTheEnd = good;
    Put<quint32>(pastTheEnd, 10, 7000);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(54);
    QTest::newRow("cut short") << good.left(good.size() - 1);
    QTest::newRow("not a bitmap") << notBm;
    QTest::newRow("32 bits per pixel") << bits32;
    QTest::newRow("compressed") << compressed;
    QTest::newRow("no width") << noWidth;
    QTest::newRow("stored top down") << topDown;
    QTest::newRow("enormous") << huge;
    QTest::newRow("pixels past the end") << pastTheEnd;
}

void TstBitmap::refusesWhatItCannotRead()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(ReadBitmap(path).isNull());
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

// The writer and the reader take the layout from the same header, so they could agree on a wrong
// one: Qt's own reader says what the file holds.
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
    const QImage ours = ReadBitmap(path);
    QCOMPARE(ours.format(), QImage::Format_RGB32);
    QCOMPARE(ours, expected);
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), expected);
}

QTEST_APPLESS_MAIN(TstBitmap)
#include "tst_bitmap.moc"
