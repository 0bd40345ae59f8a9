// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the committed pictures under assets/ as files: the byte layout of the six bitmaps, the
// pixel rules that keep them recolourable (white, black and greys only, the solid inside its
// frame, the intended greys) and the icon's sizes, mask and colours. The bitmaps' headers are
// checked byte by byte, because the point is the exact layout on disk; their pixels are read as
// the program reads them, through QImage.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

QString assetPath(const QString &name)
{
    return QStringLiteral(PICKWELL_SOURCE_DIR "/assets/") + name;
}

QByteArray readAsset(const QString &name)
{
    QFile f(assetPath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

std::uint32_t u16(const QByteArray &d, int at)
{
    return static_cast<std::uint8_t>(d[at]) | static_cast<std::uint8_t>(d[at + 1]) << 8;
}

std::uint32_t u32(const QByteArray &d, int at)
{
    return u16(d, at) | u16(d, at + 2) << 16;
}

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb &) const = default;
    bool isGrey() const { return r == g && g == b; }
};

constexpr Rgb white{255, 255, 255};
constexpr Rgb black{0, 0, 0};

// Pixels of a bitmap, row 0 at the top.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Bitmap decode(const QByteArray &d)
{
    const QImage image = QImage::fromData(d, "BMP").convertToFormat(QImage::Format_RGB32);
    Bitmap bmp;
    bmp.width = image.width();
    bmp.height = image.height();
    for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < bmp.width; ++x) {
            const QRgb c = image.pixel(x, y);
            bmp.pixels.push_back({qRed(c), qGreen(c), qBlue(c)});
        }
    return bmp;
}

// Only the first 49 columns ever show in a picture box; the solid keeps a white margin there.
constexpr int shownColumns = 49;
bool insideFrame(int x, int y)
{
    return x >= 1 && x <= 47 && y >= 1 && y <= 47;
}

// The pictures with their widths and greys. A flat picture lists its face greys (up to three);
// a smooth one gives the range it must span exactly.
struct PictureInfo
{
    const char *file;
    int width;
    std::vector<int> faceGreys;
    int smoothMin;
    int smoothMax;
};

const std::vector<PictureInfo> &pictures()
{
    static const std::vector<PictureInfo> all{
        {"pyramid.bmp", 50, {192, 128}, 0, 0},   {"cylinder.bmp", 50, {}, 79, 182},
        {"cone.bmp", 50, {}, 12, 185},           {"cuboid.bmp", 50, {192, 167, 128}, 0, 0},
        {"cube.bmp", 51, {192, 167, 128}, 0, 0}, {"sphere.bmp", 50, {}, 45, 249},
    };
    return all;
}

const PictureInfo &pictureInfo(const QString &file)
{
    for (const PictureInfo &p : pictures())
        if (file == QLatin1String(p.file))
            return p;
    qFatal("unknown picture");
}

Bitmap loadPicture(const QString &file)
{
    return decode(readAsset(file));
}

// Mean position of all pixels of one grey, to tell where a face lies.
QPointF centroidOf(const Bitmap &bmp, int grey)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < shownColumns; ++x)
            if (bmp.at(x, y) == Rgb{grey, grey, grey}) {
                sx += x;
                sy += y;
                ++n;
            }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

// Bounding box of everything that is not background within the shown columns.
QRect contentBox(const Bitmap &bmp)
{
    QRect box;
    for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < shownColumns; ++x)
            if (bmp.at(x, y) != white)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class Tstassets : public QObject
{
    Q_OBJECT

private slots:
    void bitmapLayout_data();
    void bitmapLayout();
    void bitmapPixels_data();
    void bitmapPixels();
    void outlinesAreThin_data();
    void outlinesAreThin();
    void pyramidStandsOnItsBase();
    void cylinderLiesOnTheDiagonal();
    void coneStandsOnItsBase();
    void cuboidIsAFlatBox();
    void cubeIsAsTallAsWide();
    void sphereIsLitFromTheUpperLeft();
    void icon_data();
    void icon();
};

void Tstassets::bitmapLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fileSize");
    for (const PictureInfo &p : pictures())
        QTest::newRow(p.file) << QString::fromLatin1(p.file) << p.width
                              << (p.width == 51 ? 7698 : 7502);
}

void Tstassets::bitmapLayout()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, fileSize);
    const QByteArray d = readAsset(file);
    QCOMPARE(d.size(), fileSize);

    // File header.
    QCOMPARE(d.left(2), QByteArray("BM"));
    QCOMPARE(u32(d, 2), std::uint32_t(fileSize));
    QCOMPARE(u16(d, 6), 0u);
    QCOMPARE(u16(d, 8), 0u);
    QCOMPARE(u32(d, 10), 54u);

    // Information header: positive height (bottom-up rows), 24 bits, uncompressed, no palette.
    QCOMPARE(u32(d, 14), 40u);
    QCOMPARE(u32(d, 18), std::uint32_t(width));
    QCOMPARE(u32(d, 22), 49u);
    QCOMPARE(u16(d, 26), 1u);
    QCOMPARE(u16(d, 28), 24u);
    QCOMPARE(u32(d, 30), 0u);
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    QCOMPARE(u32(d, 34), std::uint32_t(rowBytes * 49));
    QCOMPARE(u32(d, 38), 1000u);
    QCOMPARE(u32(d, 42), 1000u);
    QCOMPARE(u32(d, 46), 0u);
    QCOMPARE(u32(d, 50), 0u);
    QCOMPARE(54 + rowBytes * 49, fileSize);

    // Every row's padding is zero.
    for (int row = 0; row < 49; ++row)
        for (int k = width * 3; k < rowBytes; ++k)
            QCOMPARE(int(d[54 + row * rowBytes + k]), 0);
}

void Tstassets::bitmapPixels_data()
{
    QTest::addColumn<QString>("file");
    for (const PictureInfo &p : pictures())
        QTest::newRow(p.file) << QString::fromLatin1(p.file);
}

void Tstassets::bitmapPixels()
{
    QFETCH(QString, file);
    const PictureInfo &info = pictureInfo(file);
    const Bitmap bmp = loadPicture(file);
    QCOMPARE(bmp.width, info.width);
    QCOMPARE(bmp.height, 49);

    // Columns beyond the shown 49: the pyramid's grey-blue strip, the cube's white columns.
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = shownColumns; x < bmp.width; ++x) {
            const Rgb expected = file == "pyramid.bmp" ? Rgb{160, 160, 164} : white;
            QVERIFY2(bmp.at(x, y) == expected, qPrintable(QString("at %1,%2").arg(x).arg(y)));
        }
    }

    int blacks = 0;
    int lowest = 256, highest = -1;
    std::vector<int> count(256, 0);
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < shownColumns; ++x) {
            const Rgb c = bmp.at(x, y);
            const QByteArray where = QString("at %1,%2").arg(x).arg(y).toLatin1();
            QVERIFY2(c.isGrey(), where.constData());
            if (!insideFrame(x, y)) {
                QVERIFY2(c == white, where.constData());
                continue;
            }
            if (c == black) {
                ++blacks;
            } else if (c != white) {
                ++count[static_cast<std::size_t>(c.r)];
                lowest = std::min(lowest, c.r);
                highest = std::max(highest, c.r);
            }
        }
    }
    QVERIFY(blacks > 100);

    if (!info.faceGreys.empty()) {
        // Flat faces: exactly the listed greys, each covering a real face.
        for (int g = 1; g < 255; ++g) {
            const bool listed = std::ranges::find(info.faceGreys, g) != info.faceGreys.end();
            if (listed)
                QVERIFY2(count[static_cast<std::size_t>(g)] >= 40, qPrintable(QString::number(g)));
            else
                QVERIFY2(count[static_cast<std::size_t>(g)] == 0, qPrintable(QString::number(g)));
        }
    } else {
        // Smooth shading: the range is reached at both ends and filled with many steps.
        QCOMPARE(lowest, info.smoothMin);
        QCOMPARE(highest, info.smoothMax);
        const auto steps = std::ranges::count_if(count, [](int n) { return n > 0; });
        QVERIFY2(steps >= 30, qPrintable(QString::number(steps)));
    }
}

// Across the rows a third and two thirds of the way down, the solid is entered and left through
// a black outline 2 pixels thick (3 where a slanted edge crosses the row), with face pixels
// directly inside it. (The middle row would meet the cylinder where its end joins the body.)
void Tstassets::outlinesAreThin_data()
{
    bitmapPixels_data();
}

void Tstassets::outlinesAreThin()
{
    QFETCH(QString, file);
    const Bitmap bmp = loadPicture(file);
    for (int y : {16, 32}) {
        auto runFrom = [&](int start, int step) {
            int x = start;
            while (bmp.at(x, y) == white)
                x += step;
            int run = 0;
            while (bmp.at(x, y) == black) {
                x += step;
                ++run;
            }
            const Rgb inside = bmp.at(x, y);
            return inside != white && inside != black ? run : -1;
        };
        const int left = runFrom(0, 1);
        const int right = runFrom(shownColumns - 1, -1);
        QVERIFY2(left == 2 || left == 3, qPrintable(QString("row %1: %2").arg(y).arg(left)));
        QVERIFY2(right == 2 || right == 3, qPrintable(QString("row %1: %2").arg(y).arg(right)));
    }
}

// Rough placement checks that catch a flipped or mirrored picture and a solid drawn the wrong way.

// Pyramid: apex near the top a third of the way across; lit face left of the dark one.
void Tstassets::pyramidStandsOnItsBase()
{
    const Bitmap bmp = loadPicture("pyramid.bmp");
    const QRect box = contentBox(bmp);
    QVERIFY(box.top() <= 3);
    int apexX = -1;
    for (int x = 0; x < shownColumns && apexX < 0; ++x)
        if (bmp.at(x, box.top()) != white)
            apexX = x;
    QVERIFY2(apexX >= 12 && apexX <= 20, qPrintable(QString::number(apexX)));
    QVERIFY(centroidOf(bmp, 192).x() < centroidOf(bmp, 128).x());
    QVERIFY(box.bottom() >= 44);
}

// Cylinder on the diagonal: the corners off the diagonal stay empty, and along the axis the
// outline is crossed three times (into the round end, from the end onto the body, out of the
// body), the middle crossing nearer the lower left, where the round end is.
void Tstassets::cylinderLiesOnTheDiagonal()
{
    const Bitmap bmp = loadPicture("cylinder.bmp");
    auto filled = [&](int x0, int y0) {
        int n = 0;
        for (int y = y0; y < y0 + 10; ++y)
            for (int x = x0; x < x0 + 10; ++x)
                n += bmp.at(x, y) != white;
        return n;
    };
    QCOMPARE(filled(1, 1), 0);
    QCOMPARE(filled(38, 38), 0);
    QVERIFY(filled(5, 30) > 50);
    QVERIFY(filled(30, 5) > 50);

    std::vector<int> crossings; // where black runs start, counted from the lower left
    for (int i = 0; i < shownColumns; ++i) {
        const bool dark = bmp.at(i, 48 - i) == black;
        const bool wasDark = i > 0 && bmp.at(i - 1, 49 - i) == black;
        if (dark && !wasDark)
            crossings.push_back(i);
    }
    QCOMPARE(crossings.size(), std::size_t(3));
    QVERIFY(crossings[1] - crossings[0] < crossings[2] - crossings[1]);
}

// Cone: apex at the top centre, wide at the bottom, lit from the left.
void Tstassets::coneStandsOnItsBase()
{
    const Bitmap bmp = loadPicture("cone.bmp");
    const QRect box = contentBox(bmp);
    QVERIFY(box.top() <= 4);
    QVERIFY(box.bottom() >= 44);
    QVERIFY(box.width() >= 36);
    QVERIFY(qAbs(box.center().x() - 24) <= 1);
    for (int x = 0; x < shownColumns; ++x)
        if (bmp.at(x, box.top()) != white)
            QVERIFY(qAbs(x - 24) <= 2);
    long left = 0, right = 0;
    for (int y = 30; y < 38; ++y) {
        left += bmp.at(16, y).r;
        right += bmp.at(32, y).r;
    }
    QVERIFY(left > right + 8 * 40);
}

// Flat box: much wider than high; the top face above the front, the side to the right.
void Tstassets::cuboidIsAFlatBox()
{
    const Bitmap bmp = loadPicture("cuboid.bmp");
    const QRect box = contentBox(bmp);
    QVERIFY(box.width() > box.height() * 3 / 2);
    QVERIFY(centroidOf(bmp, 192).y() < centroidOf(bmp, 167).y());
    QVERIFY(centroidOf(bmp, 128).x() > centroidOf(bmp, 167).x());
}

// Cube: as tall as wide, same face arrangement.
void Tstassets::cubeIsAsTallAsWide()
{
    const Bitmap bmp = loadPicture("cube.bmp");
    const QRect box = contentBox(bmp);
    QVERIFY(qAbs(box.width() - box.height()) <= 2);
    QVERIFY(centroidOf(bmp, 192).y() < centroidOf(bmp, 167).y());
    QVERIFY(centroidOf(bmp, 128).x() > centroidOf(bmp, 167).x());
}

// Sphere: highlight in the upper left, darkest grey in the lower right.
void Tstassets::sphereIsLitFromTheUpperLeft()
{
    const Bitmap bmp = loadPicture("sphere.bmp");
    const QPointF light = centroidOf(bmp, 249);
    const QPointF dark = centroidOf(bmp, 45);
    QVERIFY(light.x() > 0 && light.x() < 24 && light.y() < 24);
    QVERIFY(dark.x() > 24 && dark.y() > 24);
}

void Tstassets::icon_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::newRow("window icon") << "pickwell.png" << 32;
    for (int size : {16, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size)))
            << QString("icons/pickwell-%1.png").arg(size) << size;
}

void Tstassets::icon()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QImage img(assetPath(file));
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), QSize(size, size));
    QVERIFY(img.hasAlphaChannel());
    img = img.convertToFormat(QImage::Format_ARGB32);

    // A hard mask: every pixel fully opaque or fully transparent, transparent around the ball.
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int a = qAlpha(img.pixel(x, y));
            QVERIFY2(a == 0 || a == 255, qPrintable(QString("at %1,%2").arg(x).arg(y)));
            opaque += a == 255;
        }
    }
    for (const QPoint p :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(img.pixel(p)), 0);
    QCOMPARE(qAlpha(img.pixel(size / 2, size / 2)), 255);
    // A round ball fills about pi/4 of its square.
    const double fill = double(opaque) / (size * size);
    QVERIFY2(fill > 0.65 && fill < 0.8, qPrintable(QString::number(fill)));

    // Each quarter is mostly its own colour (the knobs of its neighbours take a little).
    struct Quarter
    {
        const char *name;
        int x0, y0;
        int hueLow, hueHigh; // hsv hue in degrees; red wraps round 0
    };
    const Quarter quarters[] = {
        {"red", 0, 0, 340, 20},
        {"blue", size / 2, 0, 200, 250},
        {"yellow", 0, size / 2, 40, 70},
        {"green", size / 2, size / 2, 90, 160},
    };
    for (const Quarter &q : quarters) {
        int coloured = 0, matching = 0;
        for (int y = q.y0; y < q.y0 + size / 2; ++y) {
            for (int x = q.x0; x < q.x0 + size / 2; ++x) {
                const QColor c = QColor::fromRgba(img.pixel(x, y));
                if (c.alpha() == 0 || c.hsvSaturation() < 80 || c.value() < 40)
                    continue;
                ++coloured;
                const int h = c.hsvHue();
                const bool inRange = q.hueLow <= q.hueHigh ? h >= q.hueLow && h <= q.hueHigh
                                                           : h >= q.hueLow || h <= q.hueHigh;
                matching += inRange;
            }
        }
        QVERIFY2(coloured > size * size / 8, q.name);
        QVERIFY2(matching > coloured * 7 / 10,
                 qPrintable(QString("%1: %2 of %3").arg(q.name).arg(matching).arg(coloured)));
    }
}

QTEST_APPLESS_MAIN(Tstassets)
#include "tst_assets.moc"
