// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/layout/faces.h"
#include "window/layout/windowPlace.h"
#include "window/layout/words.h"
#include "window/start/language.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

// The window on a screen that Qt scales by 2, as on a high-dpi desktop: every logical pixel is
// shown as 2 x 2 device pixels.
namespace {

constexpr int Scale = 2;

// Whatever a glyph touches, however faintly: the captions of disabled groups are pale grey, and
// their edges would come and go with the scale if only dark pixels counted.
bool IsInk(QRgb pixel, const QColor &background)
{
    return std::abs(qGray(pixel) - qGray(background.rgb())) > 8;
}

// The box that holds every pixel of ink within a place of the image, in its own pixels.
QRect Ink(const QImage &image, const QColor &background, const QRect &within)
{
    QRect ink;
    const QRect area = within & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsInk(image.pixel(x, y), background))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The widget painted as it is on a screen that is not scaled.
QImage Unscaled(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(widget->palette().color(QPalette::Window));
    widget->render(&image);
    return image;
}

// Separate marks across the row that has most of them, as dots count.
int Marks(const QImage &image, const QColor &background)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        int marks = 0;
        bool inMark = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool ink = IsInk(image.pixel(x, y), background);
            marks += ink && !inMark;
            inMark = ink;
        }
        most = std::max(most, marks);
    }
    return most;
}

} // namespace

class TstScale : public QObject
{
    Q_OBJECT

private slots:
    void theWindowDoubles();
    void picturesStayCrisp_data();
    void picturesStayCrisp();
    void captionsShowWhole_data();
    void captionsShowWhole();
    void theScaleThatFits_data();
    void theScaleThatFits();
    void theWindowFitsASmallScreen();
};

void TstScale::theWindowDoubles()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowHandle()->devicePixelRatio(), qreal(Scale));

    // The layout keeps its own size in logical pixels, as on a screen that is not scaled...
    QCOMPARE(form.centralWidget()->size(), QSize(549, 396));
    QCOMPARE(form.centralWidget()->y(), form.menuBar()->height());
    QCOMPARE(form.size(), QSize(549, form.menuBar()->height() + 396));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.size(), form.minimumSize());

    // ...and each of them is shown with twice as many device pixels each way.
    const QPixmap shot = form.grab();
    QCOMPARE(shot.devicePixelRatio(), qreal(Scale));
    QCOMPARE(shot.size(), form.size() * Scale);
}

void TstScale::picturesStayCrisp_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("source"); // the picture chosen into the first row's slot, or -1
    QTest::addColumn<double>("sizeDraw");
    QTest::addColumn<double>("colourDraw");

    QTest::newRow("big red pyramid") << "picRandom(0)" << 0 << 0.0 << 0.0;
    QTest::newRow("small blue sphere") << "picRandom(0)" << 5 << 0.9 << 0.8;
    QTest::newRow("grey source cone") << "picImage(2)" << -1 << 0.0 << 0.0;
}

// Every pixel of a picture is shown as a block of 2 x 2 device pixels of its own colour: no
// smoothing blends it with its neighbours.
void TstScale::picturesStayCrisp()
{
    QFETCH(QString, box);
    QFETCH(int, source);
    QFETCH(double, sizeDraw);
    QFETCH(double, colourDraw);
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (source >= 0) {
        sheet.random->script = {sizeDraw, colourDraw};
        Click(Ui(form).picImage[source]);
    }
    auto *picture = form.findChild<PictureBox *>(box);
    QVERIFY(picture);
    const QImage surface = picture->SurfaceImage();

    // Smoothing shows only where neighbours differ; the picture must have plenty of such edges.
    int edges = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 1; x < surface.width(); ++x)
            edges += surface.pixel(x, y) != surface.pixel(x - 1, y);
    QVERIFY2(edges > 100, qPrintable(QString::number(edges)));

    const QImage shot = form.grab().toImage();
    const QPoint inner =
        picture->mapTo(&form, QPoint(PictureBox::BorderWidth, PictureBox::BorderWidth)) * Scale;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            for (int dy = 0; dy < Scale; ++dy)
                for (int dx = 0; dx < Scale; ++dx) {
                    const QRgb shown =
                        shot.pixel(inner.x() + x * Scale + dx, inner.y() + y * Scale + dy);
                    QVERIFY2(shown == surface.pixel(x, y),
                             qPrintable(QStringLiteral("pixel (%1, %2): %3 shown as %4")
                                            .arg(x)
                                            .arg(y)
                                            .arg(surface.pixel(x, y), 8, 16)
                                            .arg(shown, 8, 16)));
                }
}

void TstScale::captionsShowWhole_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("caption"); // what a slot holds; empty for the element's own

    auto add = [](const QString &element, const QString &caption = QString()) {
        const QString row = caption.isEmpty() ? element : element + " holding " + caption;
        QTest::newRow(qPrintable(row)) << element << caption;
    };
    for (int i = 0; i < 6; ++i)
        add(QStringLiteral("lblShape(%1)").arg(i));
    for (int i = 0; i < 4; ++i)
        add(QStringLiteral("lblColour(%1)").arg(i));
    for (int i = 0; i < 2; ++i)
        add(QStringLiteral("lblSize(%1)").arg(i));
    for (int i = 0; i < 3; ++i)
        add(QStringLiteral("lblMisc(%1)").arg(i));
    add(QStringLiteral("Label1"));

    // The empty slot's dots are squeezed to fit; the first row's shape slot is the narrowest.
    // The longest word of each column fills a slot most.
    for (const char *slot : {"lblRandomShape(0)", "lblRandomColour(0)", "lblRandomSize(5)"})
        add(QString::fromLatin1(slot));
    // In the pupil's language, where one is installed.
    add(QStringLiteral("lblRandomShape(0)"), QCoreApplication::translate("Words", "cylinder"));
    add(QStringLiteral("lblRandomShape(2)"), QCoreApplication::translate("Words", "pyramid"));
    add(QStringLiteral("lblRandomColour(0)"), QCoreApplication::translate("Words", "yellow"));
    add(QStringLiteral("lblRandomSize(0)"), QCoreApplication::translate("Words", "small"));

    for (const char *group : {"frmShapes", "frmColours", "frmSizes", "frmPics", "frmSentences"})
        add(QString::fromLatin1(group));
}

// Scaled, a caption shows all that it shows unscaled, twice as fine: its ink covers the same
// place to within a device pixel or two, and reaches none of its widget's edges that it does not
// reach unscaled. (That nothing is cut off unscaled is for tst_elements and tst_formMain.)
void TstScale::captionsShowWhole()
{
    QFETCH(QString, element);
    QFETCH(QString, caption);
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *widget = form.findChild<QWidget *>(element);
    QVERIFY(widget);
    if (!caption.isEmpty())
        qobject_cast<SlotLabel *>(widget)->ShowWord(caption);

    const QColor background = widget->palette().color(QPalette::Window);
    const QImage unscaled = Unscaled(widget);
    const QImage scaled = widget->grab().toImage();
    QCOMPARE(scaled.size(), widget->size() * Scale);

    // In a group only the caption is checked: its title, on the background that breaks the
    // frame line.
    auto *group = qobject_cast<GroupFrame *>(widget);
    const QRect within = group ? group->TitleRect() : widget->rect();
    const QRect ink1 = Ink(unscaled, background, within);
    const QRect ink2 =
        Ink(scaled, background, QRect(within.topLeft() * Scale, within.size() * Scale));
    QVERIFY(!ink1.isEmpty());

    const QRect doubled(ink1.topLeft() * Scale, ink1.size() * Scale);
    const QString where = QStringLiteral("unscaled %1,%2 %3x%4, scaled %5,%6 %7x%8")
                              .arg(ink1.x())
                              .arg(ink1.y())
                              .arg(ink1.width())
                              .arg(ink1.height())
                              .arg(ink2.x())
                              .arg(ink2.y())
                              .arg(ink2.width())
                              .arg(ink2.height());
    constexpr int Slack = 2; // an edge that half covers a logical pixel may count or not
    QVERIFY2(std::abs(ink2.left() - doubled.left()) <= Slack, qPrintable(where));
    QVERIFY2(std::abs(ink2.right() - doubled.right()) <= Slack, qPrintable(where));
    QVERIFY2(std::abs(ink2.top() - doubled.top()) <= Slack, qPrintable(where));
    QVERIFY2(std::abs(ink2.bottom() - doubled.bottom()) <= Slack, qPrintable(where));

    QVERIFY2(ink2.left() > 0 || ink1.left() == 0, qPrintable(where));
    QVERIFY2(ink2.right() < scaled.width() - 1 || ink1.right() == unscaled.width() - 1,
             qPrintable(where));
    QVERIFY2(ink2.top() > 0 || ink1.top() == 0, qPrintable(where));
    if (!group)
        QVERIFY2(ink2.bottom() < scaled.height() - 1 || ink1.bottom() == unscaled.height() - 1,
                 qPrintable(where));

    // Every dot of an empty slot shows, none run together.
    auto *slot = qobject_cast<SlotLabel *>(widget);
    if (slot && slot->text() == EmptySlotText)
        QCOMPARE(Marks(scaled, background), int(EmptySlotText.size()));
}

int main(int argc, char *argv[])
{
    // The scale is read once, as the application starts.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Scale));
    OffscreenUnlessChosen();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The desktop's language, as the program takes it: tst_scale_<language> runs in each.
    LoadLanguage(app);
    TstScale test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

void TstScale::theScaleThatFits_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("fits");
    // The window with its menu, in its own pixels, as every desktop shows it.
    QTest::newRow("a full HD screen at twice the size") << QSize(1920, 1080) << 2.0 << 2.0;
    QTest::newRow("a laptop at twice the size") << QSize(1366, 768) << 2.0 << 1.5;
    QTest::newRow("the laptop with a 40-pixel panel") << QSize(1366, 728) << 2.0 << 1.5;
    QTest::newRow("a 16:10 laptop at twice the size") << QSize(1280, 800) << 2.0 << 1.5;
    QTest::newRow("a laptop at one and a half") << QSize(1366, 768) << 1.5 << 1.5;
    QTest::newRow("a laptop at one and a quarter") << QSize(1366, 768) << 1.25 << 1.25;
    QTest::newRow("a step between quarters") << QSize(1366, 768) << 1.8 << 1.5;
    QTest::newRow("a small screen at its own scale") << QSize(1280, 720) << 1.0 << 1.0;
    QTest::newRow("never below the unscaled size") << QSize(800, 480) << 2.0 << 1.0;
    QTest::newRow("a screen that shrinks") << QSize(800, 480) << 0.75 << 0.75;
}

void TstScale::theScaleThatFits()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, scale);
    QFETCH(qreal, fits);
    // Drawn at a scale, the window is that many device pixels to its pixel; the frame round it
    // is drawn at the screen's own scale.
    auto windowAt = [scale](qreal at) { return (QSizeF(549, 414) * at / scale).toSize(); };
    QCOMPARE(FittingScale(windowAt, screen, scale), fits);
}

#include "tst_scale.moc"

// The offscreen screen is 800 x 600 device pixels, 400 x 300 of the window's at twice the size:
// too small for the window, which at the desktop's scale would be 1098 x 828. Fitted into it, the
// window takes the layout's own scale at which it fits, without touching the desktop's: each of
// its elements, faces and pictures at that scale, and the sheet's pictures keeping their pixels,
// each drawn as a block of its own colour.
void TstScale::theWindowFitsASmallScreen()
{
    auto source = std::make_unique<ScriptedRandom>();
    ScriptedRandom &random = *source;
    FormMain form(std::move(source), BuiltPrintJob(), std::make_unique<RecordingNotices>(),
                  std::make_unique<SilentVoice>(), QGuiApplication::primaryScreen());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowHandle()->devicePixelRatio(), qreal(Scale));

    // Framed as a window manager frames it, the whole window fits the screen, and it is drawn
    // smaller than the desktop's scale would draw it, at a quarter step of device pixels to the
    // layout's pixel, in elements, faces and pictures alike.
    const QSize available = form.screen()->availableGeometry().size() * Scale;
    const QSize framed = (form.size() + QSize(8, 40)) * Scale;
    QVERIFY2(framed.width() <= available.width() && framed.height() <= available.height(),
             qPrintable(QStringLiteral("%1x%2").arg(framed.width()).arg(framed.height())));
    double drawn = 0;
    for (int quarters = 4; quarters < 4 * Scale; ++quarters)
        if (LayoutScale(quarters / 4.0 / Scale).Px(8235) == form.centralWidget()->width())
            drawn = quarters / 4.0 / Scale;
    QVERIFY2(drawn > 0, qPrintable(QString::number(form.centralWidget()->width())));
    const LayoutScale at(drawn);
    QCOMPARE(form.centralWidget()->size(), QSize(at.Px(8235), at.Px(5940)));
    const bool narrow = WordsWantTheNarrowCut(at);
    QCOMPARE(Ui(form).frmShapes->font().pixelSize(), qRound(11 * drawn));
    QCOMPARE(form.menuBar()->font().pixelSize(), qRound(11 * drawn));
    QCOMPARE(Ui(form).lblShape[0]->font(), WordFace(narrow, at));
    QCOMPARE(Ui(form).lblRandomShape[0]->font(), WordFace(narrow, at));
    QCOMPARE(Ui(form).Label1->font(), NameFace(narrow, at));

    // Every word fits its place at that scale.
    for (SlotColumn column : {SlotColumn::Shape, SlotColumn::Colour, SlotColumn::Size})
        for (WordButton *word : Ui(form).ColumnOf(column).words)
            QVERIFY2(QFontMetricsF(word->font()).horizontalAdvance(word->text()) <= word->width(),
                     qPrintable(word->objectName()));

    // The sheet's picture keeps its 49 x 49 pixels and its printed size, and is drawn at the
    // layout's scale without smoothing: every device pixel of its inner area has the colour of
    // the picture's pixel it falls on, or of one beside it where the blocks' edges fall between
    // device pixels; never a blend.
    random.ScriptChoice(false, 1);
    Click(Ui(form).picImage[0]);
    PictureBox &slot = *Ui(form).picRandom[0];
    QCOMPARE(slot.InnerWidth(), 49);
    QCOMPARE(slot.OuterWidth(), 795);
    const QImage surface = slot.SurfaceImage();
    const QImage shot = form.grab().toImage();
    const QPointF corner = QPointF(slot.mapTo(&form, QPoint(0, 0))) * Scale;
    const double block = drawn * Scale;
    int blended = 0;
    for (int dy = 1; dy < int(49 * block) - 1; ++dy)
        for (int dx = 1; dx < int(49 * block) - 1; ++dx) {
            const QPoint device = (corner + QPointF(PictureBox::BorderWidth * block + dx,
                                                    PictureBox::BorderWidth * block + dy))
                                      .toPoint();
            const int x = int(dx / block);
            const int y = int(dy / block);
            bool near = false;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, 48); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, 48); ++nx)
                    near = near || shot.pixel(device) == surface.pixel(nx, ny);
            blended += !near;
        }
    QCOMPARE(blended, 0);
}
