// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wherever the keyboard focus is, it shows, and nothing of it stays behind once it has gone: read
// back from what the window shows (the screen's copy of it, as repaints leave it), at the scale
// that QT_SCALE_FACTOR gives (CTest runs this at 1, 1.5 and 2).

#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"

#include <QMenuBar>
#include <QScreen>
#include <QTest>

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

PICKWELL_TEST_MAIN(TstFocusLook)
#include "tst_focusLook.moc"
