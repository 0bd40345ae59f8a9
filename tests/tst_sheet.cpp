// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(SlotColumn)

namespace {

QStringList Captions(const FormMain &form)
{
    QStringList captions;
    for (int r = 0; r < 6; ++r)
        captions << form.Sheet().ui.lblRandomShape[r]->text()
                 << form.Sheet().ui.lblRandomColour[r]->text()
                 << form.Sheet().ui.lblRandomSize[r]->text();
    return captions;
}

QImage White()
{
    QImage white(49, 49, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// Puts the sheet in a used state: words in the slots, drawings in the pictures, answers.
void UseSheet(FormMain &form)
{
    for (std::int16_t r = 0; r < 6; ++r) {
        form.Sheet().ui.lblRandomShape[r]->setText(QStringLiteral("cube"));
        form.Sheet().ui.lblRandomColour[r]->setText(QStringLiteral("red"));
        form.Sheet().ui.lblRandomSize[r]->setText(QStringLiteral("big"));
        form.Sheet().ui.picRandom[r]->DrawPixel(10, 10, 255);
        form.Sheet().state.ShapeAnswer[r] = QStringLiteral("cone");
        form.Sheet().state.ColourAnswer[r] = QStringLiteral("blue");
        form.Sheet().state.SizeAnswer[r] = QStringLiteral("small");
    }
    SelectSlot(form.Sheet(), 3, SlotColumn::Size);
    form.Sheet().ui.txtName->setText(QStringLiteral("Ann"));
}

} // namespace

class TstSheet : public QObject
{
    Q_OBJECT

private slots:
    void pressOnAnySlotMovesTheFocus_data();
    void pressOnAnySlotMovesTheFocus();
    void selectSlotFromAnyFocus();
    void pressingTheFocusedSlotChangesNothing();
    void onlyTheFittingGroupReacts();
    void newClearsTheSheetButKeepsAnswersAndName_data();
    void newClearsTheSheetButKeepsAnswersAndName();
    void endQuits_data();
    void endQuits();
};

void TstSheet::pressOnAnySlotMovesTheFocus_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<SlotColumn>("column");
    QTest::addColumn<Qt::MouseButton>("button");

    const char *names[] = {"picture", "shape", "colour", "size"};
    for (int row = 0; row < 6; ++row)
        for (SlotColumn column : AllColumns)
            for (auto [button, buttonName] :
                 {std::pair{Qt::LeftButton, "left"}, std::pair{Qt::RightButton, "right"}})
                QTest::addRow("row %d %s, %s button", row, names[int(column)], buttonName)
                    << row << column << button;
}

void TstSheet::pressOnAnySlotMovesTheFocus()
{
    QFETCH(int, row);
    QFETCH(SlotColumn, column);
    QFETCH(Qt::MouseButton, button);
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const Slot target{std::int16_t(row), column};
    QWidget *slot = SlotWidget(form, target);
    // Press at the slot's own place in the window, so the press reaches whatever stands there.
    QWidget *hit = form.childAt(slot->mapTo(&form, QPoint(slot->width() / 2, 5)));
    QCOMPARE(hit, slot);
    QTest::mousePress(hit, button, {}, QPoint(slot->width() / 2, 5));
    QTest::mouseRelease(hit, button, {}, QPoint(slot->width() / 2, 5));

    QCOMPARE(Focus(form), std::optional<Slot>(target));
    QCOMPARE(VisibleMarkers(form).size(), std::size_t(1));
    QCOMPARE(EnabledGroups(form).size(), std::size_t(1));
    // Selecting a slot writes nothing.
    QCOMPARE(Captions(form), QStringList(18, EmptySlotText));
    QCOMPARE(sheet.random->draws, 0);
}

void TstSheet::selectSlotFromAnyFocus()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    for (std::int16_t fromRow = 0; fromRow < 6; ++fromRow)
        for (SlotColumn from : AllColumns)
            for (std::int16_t toRow = 0; toRow < 6; ++toRow)
                for (SlotColumn to : AllColumns) {
                    SelectSlot(form.Sheet(), fromRow, from);
                    SelectSlot(form.Sheet(), toRow, to);
                    QCOMPARE(Focus(form), std::optional<Slot>(Slot{toRow, to}));
                }
    // The row may be CurrentRow itself.
    SelectSlot(form.Sheet(), 4, SlotColumn::Colour);
    SelectSlot(form.Sheet(), form.Sheet().state.CurrentRow, SlotColumn::Size);
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{4, SlotColumn::Size}));
}

void TstSheet::pressingTheFocusedSlotChangesNothing()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mousePress(form.Sheet().ui.lblRandomColour[2], Qt::LeftButton);
    const QImage before = form.grab().toImage();
    QTest::mousePress(form.Sheet().ui.lblRandomColour[2], Qt::LeftButton);
    QTest::mousePress(form.Sheet().ui.lblRandomColour[2], Qt::RightButton);
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{2, SlotColumn::Colour}));
    QCOMPARE(form.grab().toImage(), before);
}

void TstSheet::onlyTheFittingGroupReacts()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // At start only the pictures are live; clicking every word changes nothing.
    QVERIFY(form.Sheet().ui.frmPics->isEnabled());
    std::vector<WordLabel *> words(form.Sheet().ui.lblShape.begin(),
                                   form.Sheet().ui.lblShape.end());
    words.insert(words.end(), form.Sheet().ui.lblColour.begin(), form.Sheet().ui.lblColour.end());
    words.insert(words.end(), form.Sheet().ui.lblSize.begin(), form.Sheet().ui.lblSize.end());
    for (WordLabel *word : words) {
        QVERIFY(!word->isEnabled());
        QTest::mouseClick(word, Qt::LeftButton);
    }
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{0, SlotColumn::Picture}));
    QCOMPARE(Captions(form), QStringList(18, EmptySlotText));

    // Each column enables its own group and no other.
    for (SlotColumn column : AllColumns) {
        SelectSlot(form.Sheet(), 5, column);
        for (SlotColumn other : AllColumns)
            QCOMPARE(GroupOf(form, other)->isEnabled(), other == column);
        QVERIFY(form.Sheet().ui.frmSentences->isEnabled());
    }
}

void TstSheet::newClearsTheSheetButKeepsAnswersAndName_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu") << "menu";
    QTest::newRow("access key") << "key";
}

void TstSheet::newClearsTheSheetButKeepsAnswersAndName()
{
    QFETCH(QString, how);
    TestSheet sheet;
    FormMain &form = *sheet.form;
    QVERIFY(ShowActive(form));
    UseSheet(form);
    const auto shapes = form.Sheet().state.ShapeAnswer;
    const auto colours = form.Sheet().state.ColourAnswer;
    const auto sizes = form.Sheet().state.SizeAnswer;

    if (how == "menu")
        form.Sheet().ui.menuNew->trigger();
    else
        QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier);

    QCOMPARE(Captions(form), QStringList(18, EmptySlotText));
    for (const PictureBox *slot : form.Sheet().ui.picRandom)
        QCOMPARE(slot->SurfaceImage(), White());
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{0, SlotColumn::Picture}));
    QCOMPARE(form.Sheet().state.ShapeAnswer, shapes);
    QCOMPARE(form.Sheet().state.ColourAnswer, colours);
    QCOMPARE(form.Sheet().state.SizeAnswer, sizes);
    QCOMPARE(form.Sheet().ui.txtName->text(), QStringLiteral("Ann"));
    QCOMPARE(sheet.random->seeds, 1);
}

void TstSheet::endQuits_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu End") << "menu";
    QTest::newRow("access key") << "key";
    QTest::newRow("close button") << "close";
}

void TstSheet::endQuits()
{
    QFETCH(QString, how);
    TestSheet sheet;
    FormMain &form = *sheet.form;
    QVERIFY(ShowActive(form));

    QTimer::singleShot(0, &form, [&] {
        if (how == "menu")
            form.Sheet().ui.menuEnd->trigger();
        else if (how == "key")
            QTest::keyClick(&form, Qt::Key_E, Qt::AltModifier);
        else
            form.windowHandle()->close();
    });
    // Should End fail to end the program, this keeps the test from hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!form.isVisible());
}

PICKWELL_TEST_MAIN(TstSheet)
#include "tst_sheet.moc"
