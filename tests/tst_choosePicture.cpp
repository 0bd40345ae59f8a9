// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour/modColour.h"
#include "tests/support/hueTable.h"
#include "tests/support/ownWorksheet.h"
#include "tests/support/paintCounter.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/activity/choosePicture.h"

#include <QTest>

#include <cmath>

namespace {

constexpr ColourValue White = 16777215;

ColourValue Rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

QImage Filled(int width, int height, int grey)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(grey, grey, grey));
    return image;
}

// What one source pixel becomes, worked out here from the colour model alone.
ColourValue Recoloured(ColourValue source, std::int16_t hue)
{
    const auto lightness = static_cast<std::int16_t>(std::nearbyint(modColour::Lightness(source)));
    return modColour::HslToRgb(hue, 255, lightness);
}

// Draws that pick each colour index, with "big" drawn first.
const double ColourDraws[] = {0.0, 0.25, 0.5, 0.75};

} // namespace

class TstChoosePicture : public QObject
{
    Q_OBJECT

private slots:
    void recolouring_data();
    void recolouring();
    void outsideTheSourceIsLightness127_data();
    void outsideTheSourceIsLightness127();
    void draws_data();
    void draws();
    void shapeWordFollowsTheTag_data();
    void shapeWordFollowsTheTag();
    void bigCopyOfARealPicture();
    void smallCopyOfARealPicture();
    void anyButtonAnywhereChooses_data();
    void anyButtonAnywhereChooses();
    void onlyWhileAPictureSlotWaits();
    void theSlotIsPaintedOnceWhenTheCopyEnds();
    void aNewPictureReplacesTheOldOne();
};

void TstChoosePicture::recolouring_data()
{
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("colourIndex");
    QTest::addColumn<int>("expected");

    struct Row
    {
        int grey;
        ColourValue red, green, yellow, blue;
    };
    const Row rows[] = {
        {0, Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 0)},
        {64, Rgb(128, 0, 0), Rgb(1, 128, 0), Rgb(127, 128, 0), Rgb(0, 2, 128)},
        {128, Rgb(255, 0, 0), Rgb(2, 255, 0), Rgb(254, 255, 0), Rgb(0, 4, 255)},
        {192, Rgb(255, 128, 128), Rgb(129, 255, 128), Rgb(255, 255, 128), Rgb(128, 130, 255)},
        {255, Rgb(255, 254, 254), Rgb(254, 255, 254), Rgb(255, 255, 254), Rgb(254, 254, 255)},
    };
    for (const Row &row : rows) {
        const ColourValue expected[] = {row.red, row.green, row.yellow, row.blue};
        for (int c = 0; c < 4; ++c)
            QTest::addRow("grey %d in %s", row.grey, HueTable[c].word)
                << row.grey << c << expected[c];
    }
}

void TstChoosePicture::recolouring()
{
    QFETCH(int, grey);
    QFETCH(int, colourIndex);
    QFETCH(int, expected);
    TestSheet sheet;
    FormMain &form = *sheet.form;
    Ui(form).picImage[2]->SetPicture(Filled(50, 49, grey));
    sheet.random->script = {0.0, ColourDraws[colourIndex]};

    Click(Ui(form).picImage[2]);

    for (int y = 0; y < 49; ++y)
        for (int x = 0; x < 49; ++x)
            QCOMPARE(Ui(form).picRandom[0]->ReadPixel(float(x), float(y)), expected);
}

void TstChoosePicture::outsideTheSourceIsLightness127_data()
{
    QTest::addColumn<int>("colourIndex");
    QTest::addColumn<int>("expected");
    QTest::newRow("red") << 0 << Rgb(254, 0, 0);
    QTest::newRow("green") << 1 << Rgb(2, 254, 0);
    QTest::newRow("yellow") << 2 << Rgb(252, 254, 0);
    QTest::newRow("blue") << 3 << Rgb(0, 4, 254);
}

// The last row and column sampled lie just outside the source. With the layout's boxes they land
// just outside the slot too; a source one pixel smaller than the slot shows where they go.
void TstChoosePicture::outsideTheSourceIsLightness127()
{
    QFETCH(int, colourIndex);
    QFETCH(int, expected);
    // A source that the window does not have: the operation alone, on elements of the test's own.
    OwnWorksheet own;
    PictureBox smaller(0, PictureBox::Kind::Source, QRect(0, 0, 52, 52), own.sheet.ui.frmPics);
    smaller.SetPicture(Filled(48, 48, 0));
    smaller.SetTag(QStringLiteral("2"));
    own.sheet.ui.picImage[0] = &smaller;
    own.random.script = {0.0, ColourDraws[colourIndex]};

    ChoosePicture(own.sheet, own.random, 0);

    const PictureBox &slot = *own.sheet.ui.picRandom[0];
    for (int i = 0; i < 49; ++i) {
        QCOMPARE(slot.ReadPixel(48, float(i)), expected);
        QCOMPARE(slot.ReadPixel(float(i), 48), expected);
    }
    QCOMPARE(slot.ReadPixel(47, 47), 0);
    QCOMPARE(own.sheet.state.ShapeAnswer[0], WordIndex(QStringLiteral("cube")));
}

void TstChoosePicture::draws_data()
{
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("colour");

    const double belowHalf = std::nextafter(0.5, 0.0);
    const double belowOne = std::nextafter(1.0, 0.0);
    QTest::newRow("r1 0") << 0.0 << 0.0 << "big"
                          << "red";
    QTest::newRow("r1 just below 0.5") << belowHalf << 0.0 << "big"
                                       << "red";
    QTest::newRow("r1 0.5") << 0.5 << 0.0 << "small"
                            << "red";
    QTest::newRow("r1 just below 1") << belowOne << 0.0 << "small"
                                     << "red";
    QTest::newRow("r2 just below 0.25") << 0.0 << std::nextafter(0.25, 0.0) << "big"
                                        << "red";
    QTest::newRow("r2 0.25") << 0.0 << 0.25 << "big"
                             << "green";
    QTest::newRow("r2 0.5") << 0.0 << 0.5 << "big"
                            << "yellow";
    QTest::newRow("r2 0.75") << 0.0 << 0.75 << "big"
                             << "blue";
    QTest::newRow("r2 just below 1") << 0.0 << belowOne << "big"
                                     << "blue";
    // Size is drawn first: swapped draws would give big and blue here.
    QTest::newRow("size before colour") << 0.9 << 0.1 << "small"
                                        << "red";
}

void TstChoosePicture::draws()
{
    QFETCH(double, r1);
    QFETCH(double, r2);
    QFETCH(QString, size);
    QFETCH(QString, colour);
    TestSheet sheet;
    FormMain &form = *sheet.form;
    SelectByMouse(form, 3, SlotColumn::Picture);
    sheet.random->script = {r1, r2};

    Click(Ui(form).picImage[5]);

    QCOMPARE(sheet.random->draws, 2);
    QCOMPARE(form.State().SizeAnswer[3], WordIndex(size));
    QCOMPARE(form.State().ColourAnswer[3], WordIndex(colour));
    QCOMPARE(form.State().ShapeAnswer[3], WordIndex(QStringLiteral("sphere")));
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{3, SlotColumn::Shape}));
    for (int r = 0; r < 6; ++r)
        if (r != 3)
            QVERIFY(form.State().ShapeAnswer[r] == NoWord && form.State().SizeAnswer[r] == NoWord);
    // The recolouring takes the drawn colour's hue from the tests' own table, which the rows
    // here go through word by word. The centre pixel comes from the source's centre at either
    // size; a big copy is recoloured pixel for pixel.
    const ColourHue &drawn = HueTable[std::size_t(std::floor(4 * r2))];
    QCOMPARE(colour, QString::fromLatin1(drawn.word));
    const PictureBox &source = *Ui(form).picImage[5];
    const PictureBox &slot = *Ui(form).picRandom[3];
    QCOMPARE(slot.ReadPixel(24, 24), Recoloured(source.ReadPixel(24, 24), drawn.hue));
    if (size == QLatin1String("big"))
        for (int y = 0; y < 49; ++y)
            for (int x = 0; x < 49; ++x)
                QCOMPARE(slot.ReadPixel(float(x), float(y)),
                         Recoloured(source.ReadPixel(float(x), float(y)), drawn.hue));
}

void TstChoosePicture::shapeWordFollowsTheTag_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("shape");
    QTest::newRow("picImage(0)") << 0 << "pyramid";
    QTest::newRow("picImage(1)") << 1 << "cylinder";
    QTest::newRow("picImage(2)") << 2 << "cone";
    QTest::newRow("picImage(3)") << 3 << "cuboid";
    QTest::newRow("picImage(4)") << 4 << "cube";
    QTest::newRow("picImage(5)") << 5 << "sphere";
}

void TstChoosePicture::shapeWordFollowsTheTag()
{
    QFETCH(int, picture);
    QFETCH(QString, shape);
    TestSheet sheet;
    Click(Ui(*sheet.form).picImage[picture]);
    QCOMPARE(sheet.form->State().ShapeAnswer[0], WordIndex(shape));
}

void TstChoosePicture::bigCopyOfARealPicture()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    SelectByMouse(form, 1, SlotColumn::Picture);
    sheet.random->script = {0.2, 0.6}; // big, yellow
    Click(Ui(form).picImage[0]);       // the pyramid, whose column 49 is a grey-blue strip

    const PictureBox &source = *Ui(form).picImage[0];
    const PictureBox &slot = *Ui(form).picRandom[1];
    for (int y = 0; y < 49; ++y)
        for (int x = 0; x < 49; ++x)
            QCOMPARE(slot.ReadPixel(float(x), float(y)),
                     Recoloured(source.ReadPixel(float(x), float(y)), HueTable[2].hue));
    // The outlines stay black and the background turns near-white.
    QCOMPARE(slot.ReadPixel(0, 0), Rgb(255, 255, 254));
    QImage file(QStringLiteral(PICKWELL_SOURCE_DIR "/assets/pyramid.bmp"));
    QCOMPARE(file.pixel(49, 10), qRgb(160, 160, 164));
}

void TstChoosePicture::smallCopyOfARealPicture()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.random->script = {0.7, 0.9}; // small, blue
    Click(Ui(form).picImage[4]);       // the cube

    const PictureBox &source = *Ui(form).picImage[4];
    const PictureBox &slot = *Ui(form).picRandom[0];
    for (int y = 0; y < 49; ++y)
        for (int x = 0; x < 49; ++x) {
            const bool inside = x >= 12 && x <= 36 && y >= 12 && y <= 36;
            const ColourValue expected =
                inside ? Recoloured(source.ReadPixel(float(2 * (x - 12)), float(2 * (y - 12))),
                                    HueTable[3].hue)
                       : White;
            QCOMPARE(slot.ReadPixel(float(x), float(y)), expected);
        }
    QCOMPARE(form.State().SizeAnswer[0], WordIndex(QStringLiteral("small")));
    QCOMPARE(form.State().ColourAnswer[0], WordIndex(QStringLiteral("blue")));
}

void TstChoosePicture::anyButtonAnywhereChooses_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("left, centre") << Qt::LeftButton << QPoint(26, 26);
    QTest::newRow("right, corner") << Qt::RightButton << QPoint(1, 1);
    QTest::newRow("middle, border") << Qt::MiddleButton << QPoint(52, 0);
}

void TstChoosePicture::anyButtonAnywhereChooses()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, at);
    TestSheet reference;
    reference.random->script = {0.0, 0.0};
    Click(Ui(*reference.form).picImage[3]);

    TestSheet sheet;
    sheet.random->script = {0.0, 0.0};
    QTest::mousePress(Ui(*sheet.form).picImage[3], button, {}, at);
    QTest::mouseRelease(Ui(*sheet.form).picImage[3], button, {}, at);
    QCOMPARE(Snapshot(*sheet.form), Snapshot(*reference.form));
    QCOMPARE(sheet.form->State().ShapeAnswer[0], WordIndex(QStringLiteral("cuboid")));
}

void TstChoosePicture::onlyWhileAPictureSlotWaits()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    for (SlotColumn column : {SlotColumn::Shape, SlotColumn::Colour, SlotColumn::Size}) {
        SelectByMouse(form, 2, column);
        const SheetSnapshot before = Snapshot(form);
        for (PictureBox *source : Ui(form).picImage)
            Click(source);
        QCOMPARE(Snapshot(form), before);
        QCOMPARE(sheet.random->draws, 0);
    }
}

void TstChoosePicture::theSlotIsPaintedOnceWhenTheCopyEnds()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    PaintCounter counter(*Ui(form).picRandom[0]);
    // The pictures look the same once their group takes no clicks, the one clicked, which took
    // the focus and gave it up again without showing it, included: they do not repaint.
    PaintCounter source(*Ui(form).picImage[2]);
    PaintCounter clicked(*Ui(form).picImage[1]);

    Click(Ui(form).picImage[1]);
    QCOMPARE(counter.paints, 0); // nothing shows while the operation runs
    QTRY_COMPARE(counter.paints, 1);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
    QVERIFY(!Ui(form).frmPics->isEnabled());
    QCOMPARE(source.paints, 0);
    QCOMPARE(clicked.paints, 0);
}

void TstChoosePicture::aNewPictureReplacesTheOldOne()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.random->script = {0.0, 0.0, 0.9, 0.3}; // big red, then small green
    Click(Ui(form).picImage[4]);
    Click(Ui(form).lblShape[2]);
    Click(Ui(form).lblColour[0]);

    TestSheet fresh; // the same second choice on a fresh sheet
    fresh.random->script = {0.9, 0.3};
    Click(Ui(*fresh.form).picImage[2]);

    SelectByMouse(form, 0, SlotColumn::Picture);
    Click(Ui(form).picImage[2]);
    QCOMPARE(Ui(form).picRandom[0]->SurfaceImage(), Ui(*fresh.form).picRandom[0]->SurfaceImage());
    QCOMPARE(form.State().ShapeAnswer[0], WordIndex(QStringLiteral("cone")));
    QCOMPARE(form.State().ColourAnswer[0], WordIndex(QStringLiteral("green")));
    QCOMPARE(form.State().SizeAnswer[0], WordIndex(QStringLiteral("small")));
    // The words already written stay until right words replace them.
    QCOMPARE(Ui(form).lblRandomShape[0]->text(), QStringLiteral("cube"));
    QCOMPARE(Ui(form).lblRandomColour[0]->text(), QStringLiteral("red"));
    QCOMPARE(Ui(form).lblRandomSize[0]->text(), EmptySlotText);
}

PICKWELL_TEST_MAIN(TstChoosePicture)
#include "tst_choosePicture.moc"
