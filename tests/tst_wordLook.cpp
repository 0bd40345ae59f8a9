// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words as a low-vision pupil sees them at the larger scales: a focused word's frame never
// runs into its letters (the descenders of "pyramid", "cylinder", "green"), and the words of the
// groups that do not wait stay readable, while plainly lighter than those that wait. Read back
// from what the window shows, at the scale that QT_SCALE_FACTOR gives (CTest runs this at 1,
// 1.5, 1.75 and 2).

#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"

#include <QTest>

#include <cmath>

namespace {

// The window's pixels at the widget's place, in device pixels, drawn as the window draws them.
QImage Shown(QWidget &widget)
{
    QApplication::processEvents();
    QWidget *window = widget.window();
    return window->grab(QRect(widget.mapTo(window, QPoint(0, 0)), widget.size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

double Luminance(QRgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A pixel of the frame (the highlight, a dark blue) and one of a letter's ink (near black).
bool Frame(QRgb c, QRgb highlight)
{
    return std::abs(qRed(c) - qRed(highlight)) < 25 &&
           std::abs(qGreen(c) - qGreen(highlight)) < 25 &&
           std::abs(qBlue(c) - qBlue(highlight)) < 25;
}

bool Ink(QRgb c)
{
    return std::max({qRed(c), qGreen(c), qBlue(c)}) < 45;
}

// The pixels of ink that touch the frame, side by side or corner to corner.
int Touching(const QImage &word, QRgb highlight)
{
    int touching = 0;
    for (int y = 0; y < word.height(); ++y)
        for (int x = 0; x < word.width(); ++x) {
            if (!Ink(word.pixel(x, y)))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near =
                        word.valid(x + dx, y + dy) && Frame(word.pixel(x + dx, y + dy), highlight);
            touching += near;
        }
    return touching;
}

QRgb Darkest(const QImage &image)
{
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Luminance(image.pixel(x, y)) < Luminance(darkest))
                darkest = image.pixel(x, y);
    return darkest;
}

// The pixels of ink that the frame runs through: frame on both sides of it, across or along.
int Crossed(const QImage &word, QRgb highlight)
{
    const auto frame = [&](int x, int y) {
        return word.valid(x, y) && Frame(word.pixel(x, y), highlight);
    };
    int crossed = 0;
    for (int y = 0; y < word.height(); ++y)
        for (int x = 0; x < word.width(); ++x)
            crossed += Ink(word.pixel(x, y)) && ((frame(x - 1, y) && frame(x + 1, y)) ||
                                                 (frame(x, y - 1) && frame(x, y + 1)));
    return crossed;
}

} // namespace

class TstWordLook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aFocusedWordsFrameKeepsOffItsLetters();
    void wordsNotWaitingAreReadable();

private:
    std::unique_ptr<TestSheet> m_sheet;
};

void TstWordLook::init()
{
    m_sheet = std::make_unique<TestSheet>();
    QVERIFY(ShowActive(*m_sheet->form));
    qInfo("scale %.2f", m_sheet->form->devicePixelRatioF());
}

// Every shape word focused in turn from the keys, each read back on its own part (the next word
// lies over its last row).
void TstWordLook::aFocusedWordsFrameKeepsOffItsLetters()
{
    const FormElements &ui = Ui(*m_sheet->form);
    Click(ui.txtName);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const QRgb highlight = ui.lblShape[0]->palette().color(QPalette::Highlight).rgb();
    for (std::size_t i = 0; i < ui.lblShape.size(); ++i) {
        WordButton &word = *ui.lblShape[i];
        QTRY_COMPARE(QApplication::focusWidget(), &word);
        QImage shown = Shown(word);
        if (i + 1 < ui.lblShape.size()) {
            const qreal ratio = qreal(shown.height()) / word.height();
            shown = shown.copy(0, 0, shown.width(),
                               qRound((ui.lblShape[i + 1]->y() - word.y()) * ratio));
        }
        int framed = 0;
        for (int y = 0; y < shown.height(); ++y)
            framed += Frame(shown.pixel(0, y), highlight);
        QVERIFY2(framed > shown.height() / 2, qPrintable(word.text()));
        QVERIFY2(Crossed(shown, highlight) == 0,
                 qPrintable(QStringLiteral("%1: its frame runs through %2 pixels of its letters")
                                .arg(word.text())
                                .arg(Crossed(shown, highlight))));
        // At the larger scales, where a device pixel is small, a gap of one at least: at the
        // plain scale a first letter may stand right beside the frame's outermost pixel.
        if (word.devicePixelRatioF() > 1)
            QVERIFY2(Touching(shown, highlight) == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels of its letters touch its frame")
                                    .arg(word.text())
                                    .arg(Touching(shown, highlight))));
        QTest::keyClick(&word, Qt::Key_Down);
    }
}

// While the shapes wait, the colour and size words stand at 3 : 1 against the window, and at
// 3 : 1 from the waiting words' ink: readable, and plainly not the ones to choose.
void TstWordLook::wordsNotWaitingAreReadable()
{
    const FormElements &ui = Ui(*m_sheet->form);
    Click(ui.picImage[0]);
    const QRgb window = ui.frmColours->palette().color(QPalette::Window).rgb();
    const QRgb waiting = Darkest(Shown(*ui.lblShape[0]));
    QVERIFY(Contrast(waiting, window) >= 7);
    QList<WordButton *> others(ui.lblColour.begin(), ui.lblColour.end());
    others.append(QList<WordButton *>(ui.lblSize.begin(), ui.lblSize.end()));
    for (WordButton *word : others) {
        QVERIFY(!word->isEnabled());
        const QRgb ink = Darkest(Shown(*word));
        QVERIFY2(
            Contrast(ink, window) >= 3,
            qPrintable(QStringLiteral("%1: %2 : 1").arg(word->text()).arg(Contrast(ink, window))));
        QVERIFY2(Contrast(ink, waiting) >= 3,
                 qPrintable(QStringLiteral("%1: %2 : 1 from the waiting words")
                                .arg(word->text())
                                .arg(Contrast(ink, waiting))));
    }
}

PICKWELL_TEST_MAIN(TstWordLook)
#include "tst_wordLook.moc"
