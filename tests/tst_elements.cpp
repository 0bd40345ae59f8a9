// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activity/sheet.h"
#include "window/elements/groupFrame.h"
#include "window/elements/pictureBox.h"
#include "window/elements/sentencesFrame.h"
#include "window/elements/slotLabel.h"
#include "window/elements/wordButton.h"
#include "window/layout/sansFont.h"
#include "window/layout/words.h"

#include "tests/support/paintCounter.h"
#include "tests/support/testMain.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A 53 x 53 pixel box (795 twips), holding a 3 x 2 picture with a column beyond the inner area.
struct BoxFixture
{
    BoxFixture() : box(0, PictureBox::Kind::Source, QRect(0, 0, 53, 53), &parent)
    {
        QImage picture(52, 2, QImage::Format_RGB32);
        picture.fill(qRgb(9, 9, 9));
        picture.setPixel(0, 0, qRgb(1, 2, 3));
        picture.setPixel(51, 0, qRgb(160, 160, 164));
        box.SetPicture(picture);
    }
    QWidget parent;
    PictureBox box;
};

// Rows of a rendered label that hold any dark pixel, and the dark runs of its darkest row.
int DarkRuns(const QImage &image, int *firstX = nullptr, int *lastX = nullptr)
{
    int best = 0;
    for (int y = 0; y < image.height(); ++y) {
        int runs = 0;
        bool inRun = false;
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            const bool dark = qGray(image.pixel(x, y)) < 128;
            if (dark && !inRun) {
                ++runs;
                if (first < 0)
                    first = x;
            }
            if (dark)
                last = x;
            inRun = dark;
        }
        if (runs > best) {
            best = runs;
            if (firstX)
                *firstX = first;
            if (lastX)
                *lastX = last;
        }
    }
    return best;
}

} // namespace

class TstElements : public QObject
{
    Q_OBJECT

private slots:
    void pictureBoxSizes();
    void readPixel_data();
    void readPixel();
    void drawPixel_data();
    void drawPixel();
    void clearDrawingKeepsPicture();
    void clearPictureLeavesWhite();
    void mouseDownForAnyButton_data();
    void mouseDownForAnyButton();
    void aWordSaysWhetherTheMouseChoseIt_data();
    void aWordSaysWhetherTheMouseChoseIt();
    void disabledParentStopsEvents();
    void captionsAreNeverClipped_data();
    void captionsAreNeverClipped();
    void alikeLabelsStayApart();
    void fontSizesInPoints();
    void aMarkerPaintsItsPlaceAlone();
    void aGroupRepaintsOnlyItsTitleAsItIsEnabled();
};

void TstElements::pictureBoxSizes()
{
    BoxFixture f;
    QCOMPARE(f.box.InnerWidth(), 49);
    QCOMPARE(f.box.InnerHeight(), 49);
    QCOMPARE(f.box.OuterWidth(), 795);
    QCOMPARE(f.box.OuterHeight(), 795);
    QCOMPARE(f.box.SurfaceImage().size(), QSize(49, 49));
}

void TstElements::readPixel_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("colour");

    QTest::newRow("picture's own pixel") << 0.0f << 0.0f << (1 + 256 * 2 + 65536 * 3);
    QTest::newRow("picture") << 48.0f << 1.0f << (9 + 256 * 9 + 65536 * 9);
    QTest::newRow("background below the picture") << 0.0f << 2.0f << 16777215;
    QTest::newRow("last inner pixel") << 48.0f << 48.0f << 16777215;
    QTest::newRow("beyond the right edge") << 49.0f << 0.0f << -1;
    QTest::newRow("picture column beyond the inner area") << 51.0f << 0.0f << -1;
    QTest::newRow("beyond the bottom") << 0.0f << 49.0f << -1;
    QTest::newRow("left of the area") << -0.25f << 0.0f << -1;
    QTest::newRow("far away") << 1e30f << 1e30f << -1;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0.0f << -1;
}

void TstElements::readPixel()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, colour);
    BoxFixture f;
    QCOMPARE(f.box.ReadPixel(x, y), colour);
}

void TstElements::drawPixel_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QPoint>("pixel"); // (-1, -1): nothing drawn

    QTest::newRow("whole") << 5.0f << 7.0f << QPoint(5, 7);
    QTest::newRow("quarter past") << 12.25f << 36.25f << QPoint(12, 36);
    QTest::newRow("last pixel") << 48.25f << 48.25f << QPoint(48, 48);
    QTest::newRow("just outside right") << 49.0f << 3.0f << QPoint(-1, -1);
    QTest::newRow("just outside bottom") << 3.0f << 49.0f << QPoint(-1, -1);
    QTest::newRow("negative") << -0.25f << 3.0f << QPoint(-1, -1);
    QTest::newRow("huge") << 3e9f << 3.0f << QPoint(-1, -1);
}

void TstElements::drawPixel()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QPoint, pixel);
    BoxFixture f;
    const QImage before = f.box.SurfaceImage();
    const ColourValue green = 256 * 200;
    f.box.DrawPixel(x, y, green);

    QImage expected = before;
    if (pixel.x() >= 0)
        expected.setPixel(pixel, qRgb(0, 200, 0));
    QCOMPARE(f.box.SurfaceImage(), expected);
    if (pixel.x() >= 0)
        QCOMPARE(f.box.ReadPixel(float(pixel.x()), float(pixel.y())), green);
}

void TstElements::clearDrawingKeepsPicture()
{
    BoxFixture f;
    const QImage withPicture = f.box.SurfaceImage();
    for (int i = 0; i < 49; ++i)
        f.box.DrawPixel(float(i), float(i), 255);
    QVERIFY(f.box.SurfaceImage() != withPicture);
    f.box.ClearDrawing();
    QCOMPARE(f.box.SurfaceImage(), withPicture);
    QCOMPARE(f.box.ReadPixel(0, 0), 1 + 256 * 2 + 65536 * 3);
}

void TstElements::clearPictureLeavesWhite()
{
    BoxFixture f;
    f.box.DrawPixel(30, 30, 0);
    f.box.ClearPicture();
    QImage white(49, 49, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(f.box.SurfaceImage(), white);
    // And the picture does not come back with the next clearing of the drawing.
    f.box.ClearDrawing();
    QCOMPARE(f.box.SurfaceImage(), white);
}

void TstElements::mouseDownForAnyButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TstElements::mouseDownForAnyButton()
{
    QFETCH(Qt::MouseButton, button);
    QWidget parent;
    PictureBox box(4, PictureBox::Kind::Slot, QRect(0, 0, 53, 53), &parent);
    SlotLabel slot(3, EmptySlotText, QRect(0, 60, 93, 29), &parent);
    WordButton word(2, QStringLiteral("cube"), QRect(0, 100, 60, 29), &parent);
    QSignalSpy boxDown(&box, &PictureBox::pressed);
    QSignalSpy slotDown(&slot, &SlotLabel::pressed);
    QSignalSpy chosen(&word, &WordButton::chosen);

    QTest::mousePress(&box, button, {}, QPoint(40, 10));
    QTest::mousePress(&slot, button, {}, QPoint(5, 5));
    QTest::mousePress(&word, button, {}, QPoint(5, 5));
    QCOMPARE(boxDown.count(), 1);
    QCOMPARE(boxDown.at(0).at(0).value<std::int16_t>(), std::int16_t(4));
    QCOMPARE(boxDown.at(0).at(1).toBool(), true); // with the mouse
    QCOMPARE(slotDown.count(), 1);
    QCOMPARE(slotDown.at(0).at(0).value<std::int16_t>(), std::int16_t(3));
    QCOMPARE(chosen.count(), 0); // a press alone chooses no word
}

void TstElements::aWordSaysWhetherTheMouseChoseIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("withTheMouse");

    QTest::newRow("primary, released over it") << "left" << 1 << true;
    QTest::newRow("primary, released elsewhere") << "left away" << 0 << true;
    QTest::newRow("secondary") << "right" << 0 << true;
    QTest::newRow("middle") << "middle" << 0 << true;
    QTest::newRow("Space") << "space" << 1 << false;
    QTest::newRow("Return") << "return" << 1 << false;
    QTest::newRow("Enter of the keypad") << "enter" << 1 << false;
    QTest::newRow("Return held down") << "return held" << 1 << false;
    QTest::newRow("Ctrl+Return") << "ctrl return" << 0 << false;
    QTest::newRow("a letter") << "letter" << 0 << false;
    QTest::newRow("the press action") << "action" << 1 << false;
}

void TstElements::aWordSaysWhetherTheMouseChoseIt()
{
    QFETCH(QString, how);
    QFETCH(int, chosen);
    QFETCH(bool, withTheMouse);
    QWidget parent;
    WordButton word(1, QStringLiteral("green"), QRect(0, 0, 63, 29), &parent);
    QSignalSpy spy(&word, &WordButton::chosen);

    if (how.startsWith(QLatin1String("left")) || how == "right" || how == "middle") {
        const Qt::MouseButton button = how.startsWith(QLatin1String("left")) ? Qt::LeftButton
                                       : how == "right"                      ? Qt::RightButton
                                                                             : Qt::MiddleButton;
        QTest::mousePress(&word, button, {}, QPoint(10, 10));
        QTest::mouseRelease(&word, button, {},
                            how == "left away" ? QPoint(200, 10) : QPoint(10, 10));
    } else if (how == "space") {
        QTest::keyClick(&word, Qt::Key_Space);
    } else if (how == "return") {
        QTest::keyClick(&word, Qt::Key_Return);
    } else if (how == "enter") {
        QTest::keyClick(&word, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (how == "return held") {
        QTest::keyPress(&word, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                             true);
            QApplication::sendEvent(&word, &repeat);
        }
        QTest::keyRelease(&word, Qt::Key_Return);
    } else if (how == "ctrl return") {
        QTest::keyClick(&word, Qt::Key_Return, Qt::ControlModifier);
    } else if (how == "letter") {
        QTest::keyClick(&word, Qt::Key_G);
    } else {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&word);
        QVERIFY(node && node->actionInterface());
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QTRY_COMPARE(spy.count(), chosen);
    if (chosen) {
        QCOMPARE(spy.at(0).at(0).value<std::int16_t>(), std::int16_t(1));
        QCOMPARE(spy.at(0).at(1).toBool(), withTheMouse);
    }
}

void TstElements::disabledParentStopsEvents()
{
    QWidget group;
    WordButton word(0, QStringLiteral("red"), QRect(0, 0, 36, 29), &group);
    PictureBox box(0, PictureBox::Kind::Source, QRect(0, 40, 53, 53), &group);
    QSignalSpy chosen(&word, &WordButton::chosen);
    QSignalSpy boxDown(&box, &PictureBox::pressed);

    group.setEnabled(false);
    QTest::mouseClick(&word, Qt::LeftButton);
    QTest::keyClick(&word, Qt::Key_Return);
    QTest::mousePress(&box, Qt::RightButton);
    QTest::keyClick(&box, Qt::Key_Space);
    QCOMPARE(chosen.count() + boxDown.count(), 0);

    // A press that the disabling cuts off does not become a click once the group is back.
    group.setEnabled(true);
    QTest::mousePress(&word, Qt::LeftButton);
    group.setEnabled(false);
    group.setEnabled(true);
    QTest::mouseRelease(&word, Qt::LeftButton);
    QCOMPARE(chosen.count(), 0);

    QTest::mouseClick(&word, Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
}

void TstElements::captionsAreNeverClipped_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("marks"); // separate dark runs across the widest row

    // The empty slot text is wider than a slot in most faces; every one of its dots must show.
    QTest::newRow("empty slot, narrowest slot") << QStringLiteral("...............") << 91 << 15;
    QTest::newRow("empty slot") << QStringLiteral("...............") << 93 << 15;
    QTest::newRow("two dots") << QStringLiteral("..") << 93 << 2;
}

void TstElements::captionsAreNeverClipped()
{
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, marks);
    QWidget parent;
    SlotLabel label(0, EmptySlotText, QRect(0, 0, width, 29), &parent);
    label.setText(caption);
    label.setFont(SansFont(18));

    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image);
    int first = 0;
    int last = 0;
    QCOMPARE(DarkRuns(image, &first, &last), marks);
    QVERIFY2(first > 0 && last < width - 1, "a dot touches the label's edge");
}

// Labels that show the same caption alike share its layout and its picture; each must still
// show its own caption, at its own width, in its own colour, whatever the others do.
void TstElements::alikeLabelsStayApart()
{
    QWidget parent;
    auto make = [&parent](const QString &caption, int width) {
        auto *label = new SlotLabel(0, EmptySlotText, QRect(0, 0, width, 29), &parent);
        label->setText(caption);
        label->setFont(SansFont(18));
        return label;
    };
    auto look = [](SlotLabel *label) {
        QImage image(label->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        label->render(&image);
        return image;
    };
    SlotLabel *a = make(EmptySlotText, 93);
    SlotLabel *b = make(EmptySlotText, 93);
    SlotLabel *narrow = make(EmptySlotText, 91);
    const QImage empty = look(b);
    QCOMPARE(look(a), empty);
    QVERIFY(look(narrow) != empty.copy(0, 0, 91, 29));

    a->setText(QStringLiteral("pyramid"));
    QCOMPARE(look(a), look(make(QStringLiteral("pyramid"), 93)));
    QCOMPARE(look(b), empty);

    QPalette red = b->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    b->setPalette(red);
    const QImage redEmpty = look(b);
    QVERIFY(redEmpty != empty);
    QCOMPARE(look(make(EmptySlotText, 93)), empty);
    b->setPalette(parent.palette());
    QCOMPARE(look(b), empty);
}

void TstElements::fontSizesInPoints()
{
    for (double points : {8.25, 13.5, 18.0, 24.0})
        QCOMPARE(PointSize(SansFont(points)), points);
    QVERIFY(SansFont(8.25, true).bold());
}

// A marker is painted by its frame, as a red line one pixel thick from one end to the other;
// showing one and hiding another repaints their two places and nothing else.
void TstElements::aMarkerPaintsItsPlaceAlone()
{
    SentencesFrame frame(QStringLiteral("Sentences"), QRect(0, 0, 120, 80), nullptr);
    const Marker across = frame.AddMarker(QStringLiteral("across"), QLine(150, 600, 1200, 600));
    const Marker down = frame.AddMarker(QStringLiteral("down"), QLine(300, 300, 300, 900));
    const Marker other = frame.AddMarker(QStringLiteral("other"), QLine(450, 1050, 1500, 1050));
    QCOMPARE(frame.MarkerRect(across.place), QRect(10, 40, 71, 1));
    QCOMPARE(frame.MarkerRect(down.place), QRect(20, 20, 1, 41));
    QCOMPARE(frame.MarkerNamed(QStringLiteral("down")), down);
    QCOMPARE(frame.MarkerNamed(QStringLiteral("none")).frame, nullptr);
    // Every marker shows until it is hidden, as the sheet's do before it starts.
    QVERIFY(across.Visible() && down.Visible() && other.Visible());
    down.SetVisible(false);
    other.SetVisible(false);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    const auto redPixels = [&frame] {
        const QImage shot = frame.grab().toImage();
        QRegion red;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == QColor(255, 0, 0))
                    red += QRect(x, y, 1, 1);
        return red;
    };
    QCOMPARE(redPixels(), QRegion(frame.MarkerRect(across.place)));

    PaintCounter paints(frame);
    across.SetVisible(false);
    down.SetVisible(true);
    // Asked again, nothing changes and nothing repaints.
    down.SetVisible(true);
    other.SetVisible(false);
    QTRY_VERIFY(paints.paints > 0);
    QCOMPARE(paints.painted,
             QRegion(frame.MarkerRect(across.place)) + frame.MarkerRect(down.place));
    QVERIFY(!across.Visible() && down.Visible() && !other.Visible());
    QCOMPARE(redPixels(), QRegion(frame.MarkerRect(down.place)));
}

// QWidget repaints a whole group as it is enabled or disabled; a group frame repaints its title
// alone, which is all that shows the change, and its members still follow it.
void TstElements::aGroupRepaintsOnlyItsTitleAsItIsEnabled()
{
    QWidget window;
    window.resize(120, 120);
    GroupFrame group(QStringLiteral("Shapes"), QRect(0, 0, 100, 100), &window);
    group.setFont(SansFont(8.25));
    WordButton word(0, QStringLiteral("cube"), QRect(4, 20, 53, 29), &group);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage enabled = group.grab().toImage();

    PaintCounter paints(group);
    group.setEnabled(false);
    QTRY_VERIFY(paints.paints > 0);
    QVERIFY(!word.isEnabled());
    // Beside the word, which greys itself and so repaints what lies beneath it.
    const QRect title = (paints.painted - word.geometry()).boundingRect();
    QVERIFY2(title.top() == 0 && title.height() < 20, qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(title.x())
                                                                     .arg(title.y())
                                                                     .arg(title.width())
                                                                     .arg(title.height())));
    const QImage disabled = group.grab().toImage();
    QVERIFY(disabled.copy(title) != enabled.copy(title));
    // The word greys itself; the frame beside it does not change.
    QVERIFY(disabled.copy(word.geometry()) != enabled.copy(word.geometry()));
    QCOMPARE(disabled.copy(0, 60, 100, 40), enabled.copy(0, 60, 100, 40));

    group.setEnabled(true);
    QTRY_COMPARE(group.grab().toImage(), enabled);
}

PICKWELL_TEST_MAIN(TstElements)
#include "tst_elements.moc"
