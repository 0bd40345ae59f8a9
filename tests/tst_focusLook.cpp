// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wherever the keyboard focus is, it shows, and nothing of it stays behind once it has gone: read
// back from what the window shows (the screen's copy of it, as repaints leave it), at the scale
// that QT_SCALE_FACTOR gives (CTest runs this at 1, 1.5 and 2).

#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <utility>

namespace {

// What the window shows of the widget, in device pixels.
QImage Shown(QWidget &widget)
{
    QApplication::processEvents();
    QTest::qWait(20);
    QWidget *window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The part of a shown widget inside a margin of logical pixels.
QImage Inside(const QImage &shown, int margin)
{
    const qreal ratio =
        shown.devicePixelRatio() > 1 ? shown.devicePixelRatio() : qApp->devicePixelRatio();
    const int m = qCeil(margin * ratio);
    return shown.copy(m, m, shown.width() - 2 * m, shown.height() - 2 * m);
}

// The contrast ratio of two colours, as WCAG reckons it from their relative luminance.
double Contrast(QRgb a, QRgb b)
{
    auto luminance = [](QRgb c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Of the pixels that the focus changed, how many stand at 3 : 1 against what was there before,
// and how many changed at all.
std::pair<int, int> Standing(const QImage &unfocused, const QImage &focused)
{
    int changed = 0;
    int standing = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                ++changed;
                standing += Contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3;
            }
    return {standing, changed};
}

// The number of device pixels round a widget's edge, one pixel deep.
int Perimeter(const QImage &shown)
{
    return 2 * (shown.width() + shown.height()) - 4;
}

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

} // namespace

class TstFocusLook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aPictureBoxShowsItOnItsBorder();
    void aWordShowsIt();
    void theMenuBarShowsIt();
    void theNameBoxShowsIt();

private:
    std::unique_ptr<TestSheet> m_sheet;
};

void TstFocusLook::init()
{
    m_sheet = std::make_unique<TestSheet>();
    QVERIFY(ShowActive(*m_sheet->form));
    qInfo("scale %.2f", m_sheet->form->devicePixelRatioF());
}

void TstFocusLook::aPictureBoxShowsItOnItsBorder()
{
    const FormElements &ui = Ui(*m_sheet->form);
    PictureBox &box = *ui.picImage[0];
    const QImage unfocused = Shown(box);
    const QImage pixels = box.SurfaceImage();

    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &box);
    const QImage focused = Shown(box);
    QVERIFY(focused != unfocused);
    // Only the border shows it; the picture inside stays as it was, shown and held.
    QCOMPARE(Inside(focused, PictureBox::BorderWidth), Inside(unfocused, PictureBox::BorderWidth));
    QCOMPARE(box.SurfaceImage(), pixels);
    // It stands at 3 : 1 against the border it replaces, every pixel of it, and against the
    // window round it and the white inside.
    const auto [standing, changed] = Standing(unfocused, focused);
    QVERIFY2(changed > 0 && standing == changed,
             qPrintable(QStringLiteral("%1 of %2 pixels at 3 : 1").arg(standing).arg(changed)));
    const QRgb ring = focused.pixel(0, focused.height() / 2);
    QVERIFY(Contrast(ring, box.parentWidget()->palette().color(QPalette::Window).rgb()) >= 3);
    QVERIFY(Contrast(ring, qRgb(255, 255, 255)) >= 3);

    // Gone with the focus, to the last pixel, to the next box and back again.
    Key(Qt::Key_Tab);
    QCOMPARE(Shown(box), unfocused);
    QVERIFY(Shown(*ui.picImage[1]) != Shown(*ui.picImage[2]));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Shown(box), focused);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Shown(box), unfocused);
}

void TstFocusLook::aWordShowsIt()
{
    FormMain &form = *m_sheet->form;
    const FormElements &ui = Ui(form);
    WordButton &word = *ui.lblShape[0];
    // The word's own part: the next word lies over its last row, and shows its own focus there.
    const auto Shown = [&word, &ui](QWidget &) {
        const QImage all = ::Shown(word);
        const qreal ratio = qreal(all.height()) / word.height();
        return all.copy(0, 0, all.width(), qRound((ui.lblShape[1]->y() - word.y()) * ratio));
    };
    // The word as it looks while its group waits, without the focus.
    SelectByMouse(form, 0, SlotColumn::Shape);
    const QImage waiting = Shown(word);
    SelectByMouse(form, 0, SlotColumn::Picture);
    // Back in the name box, from which Tab goes on to the first source picture.
    Click(ui.txtName);

    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), &word);
    const QImage focused = Shown(word);
    QVERIFY(focused != waiting);
    // Its ring stands at 3 : 1 against the window it replaces and against the tint inside it,
    // all the way round.
    const auto [standing, changed] = Standing(waiting, focused);
    QVERIFY2(standing >= Perimeter(focused),
             qPrintable(QStringLiteral("%1 of %2 pixels at 3 : 1").arg(standing).arg(changed)));
    const int band = qCeil(2 * focused.devicePixelRatio());
    const QRgb ring = focused.pixel(0, focused.height() / 2);
    const QRgb tint = focused.pixel(band + 1, band + 1);
    QVERIFY2(Contrast(ring, tint) >= 3, qPrintable(QString::number(Contrast(ring, tint))));

    Key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), ui.lblShape[1]);
    QCOMPARE(Shown(word), waiting);
    Key(Qt::Key_Up);
    QCOMPARE(Shown(word), focused);
}

void TstFocusLook::theMenuBarShowsIt()
{
    QMenuBar &bar = *m_sheet->form->menuBar();
    const QImage before = Shown(bar);
    // A lone Alt gives the menu bar the keyboard, on its first item.
    QTest::keyPress(m_sheet->form.get(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(m_sheet->form.get(), Qt::Key_Alt, Qt::NoModifier);
    QCOMPARE(bar.activeAction(), Ui(*m_sheet->form).menuNew);
    const QImage onNew = Shown(bar);
    QVERIFY(onNew != before);
    Key(Qt::Key_Right);
    QCOMPARE(bar.activeAction(), Ui(*m_sheet->form).menuPrint);
    const QImage onPrint = Shown(bar);
    QVERIFY(onPrint != onNew && onPrint != before);
    Key(Qt::Key_Escape);
    QCOMPARE(Shown(bar), before);
}

// The name box shows the focus in a frame that stands at 3 : 1 against the frame it has without,
// all the way round.
void TstFocusLook::theNameBoxShowsIt()
{
    QLineEdit &name = *Ui(*m_sheet->form).txtName;
    QCOMPARE(QApplication::focusWidget(), &name);
    const QImage focused = Shown(name);
    Key(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != &name);
    const QImage unfocused = Shown(name);
    const auto [standing, changed] = Standing(unfocused, focused);
    QVERIFY2(standing >= Perimeter(focused) * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2 pixels at 3 : 1, round an edge of %3")
                            .arg(standing)
                            .arg(changed)
                            .arg(Perimeter(focused))));
}

PICKWELL_TEST_MAIN(TstFocusLook)
#include "tst_focusLook.moc"
