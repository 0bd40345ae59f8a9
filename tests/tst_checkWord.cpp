// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ownWorksheet.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/activity/checkWord.h"

#include <QTest>

// Checks what a click on a word label does to the sheet: the right word for the focused slot is
// written there and the focus moves on, while a wrong word leaves the sheet's snapshot as it was.
// A test builds its own TestSheet and, where it needs answers, either scripts the draws of a
// picture choice (size, then colour) and clicks a picture, or writes the answers into the state.
// It then clicks words and compares the slots, the focus or a snapshot taken before the clicks.
Q_DECLARE_METATYPE(SlotColumn)

namespace {

// The word labels of a column, by index.
WordButton *Word(const QWidget &form, SlotColumn column, int index)
{
    switch (column) {
    case SlotColumn::Shape:
        return Ui(form).lblShape[index];
    case SlotColumn::Colour:
        return Ui(form).lblColour[index];
    case SlotColumn::Size:
        return Ui(form).lblSize[index];
    case SlotColumn::Picture:
        break;
    }
    return nullptr;
}

int WordsOf(SlotColumn column)
{
    return column == SlotColumn::Shape ? 6 : column == SlotColumn::Colour ? 4 : 2;
}

WordButton *WordNamed(const QWidget &form, SlotColumn column, const QString &caption)
{
    for (int i = 0; i < WordsOf(column); ++i)
        if (Word(form, column, i)->text() == caption)
            return Word(form, column, i);
    return nullptr;
}

// Clicks every wrong word of the focused column and checks that none of them changes anything.
void ClickEveryWrongWord(FormMain &form, SlotColumn column, const QString &right)
{
    const SheetSnapshot before = Snapshot(form);
    for (int i = 0; i < WordsOf(column); ++i) {
        WordButton *word = Word(form, column, i);
        if (word->text() == right)
            continue;
        Click(word);
        QCOMPARE(Snapshot(form), before);
    }
}

const char *ShapeOfPicture[] = {"pyramid", "cylinder", "cone", "cuboid", "cube", "sphere"};
// This array and Sizes follow the order of both the labels and the draws, so one index picks all
// three: colour 1 is drawn by 0.35, reads green and is lblColour[1].
const char *Colours[] = {"red", "green", "yellow", "blue"};
const char *Sizes[] = {"big", "small"};

} // namespace

// The class holds no data: each slot, and each row of wrongWords, starts from a fresh TestSheet.
class TstCheckWord : public QObject
{
    Q_OBJECT

private slots:
    void aWholeSheetRowByRow();
    void wrongWords_data();
    void wrongWords();
    void aRowWithoutAPictureTakesNoWord();
    void aColourWordWhileTheShapeSlotIsEmpty();
    void theRightWordAgain();
    void oldAnswersCountAfterNew();
    void onlyTheNewAnswersCountForARefilledRow();
};

// Rows 0 to 5 and round to row 0 again, with every wrong word tried at every step.
void TstCheckWord::aWholeSheetRowByRow()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    for (int step = 0; step < 7; ++step) {
        const std::int16_t row = std::int16_t(step % 6);
        const int picture = (step * 5 + step / 6) % 6; // row 0 gets another solid the second time
        const int colour = step % 4;
        const int size = step % 2;
        QCOMPARE(Focus(form), std::optional<Slot>(Slot{row, SlotColumn::Picture}));
        sheet.random->script = {size * 0.5 + 0.1, colour * 0.25 + 0.1};
        Click(Ui(form).picImage[picture]);
        QCOMPARE(Focus(form), std::optional<Slot>(Slot{row, SlotColumn::Shape}));

        const QString shape = QString::fromLatin1(ShapeOfPicture[picture]);
        ClickEveryWrongWord(form, SlotColumn::Shape, shape);
        Click(WordNamed(form, SlotColumn::Shape, shape));
        QCOMPARE(Ui(form).lblRandomShape[row]->text(), shape);
        QCOMPARE(Focus(form), std::optional<Slot>(Slot{row, SlotColumn::Colour}));

        ClickEveryWrongWord(form, SlotColumn::Colour, QString::fromLatin1(Colours[colour]));
        Click(Ui(form).lblColour[colour]);
        QCOMPARE(Ui(form).lblRandomColour[row]->text(), QString::fromLatin1(Colours[colour]));
        QCOMPARE(Focus(form), std::optional<Slot>(Slot{row, SlotColumn::Size}));

        ClickEveryWrongWord(form, SlotColumn::Size, QString::fromLatin1(Sizes[size]));
        Click(Ui(form).lblSize[size]);
        QCOMPARE(Ui(form).lblRandomSize[row]->text(), QString::fromLatin1(Sizes[size]));
        QCOMPARE(Focus(form),
                 std::optional<Slot>(Slot{std::int16_t((row + 1) % 6), SlotColumn::Picture}));
        // A screen reader's user hears once that the sheet is full, as its last word goes in,
        // and what a further picture does; working a full sheet again tells nothing new.
        const QStringList done{QStringLiteral(
            "The worksheet is done. Print it, or choose a picture to start again at row 1.")};
        QCOMPARE(sheet.notices->confirmations, step < 5 ? QStringList() : done);
    }
    // Row 0 was worked twice; the others keep their first words.
    QCOMPARE(Ui(form).lblRandomShape[0]->text(), QStringLiteral("cylinder"));
    QCOMPARE(Ui(form).lblRandomColour[0]->text(), QStringLiteral("yellow"));
    QCOMPARE(Ui(form).lblRandomShape[1]->text(), QStringLiteral("sphere"));
    QCOMPARE(Ui(form).lblRandomShape[5]->text(), QStringLiteral("cylinder"));
    QCOMPARE(Ui(form).lblRandomColour[4]->text(), QStringLiteral("red"));
    QCOMPARE(Ui(form).lblRandomSize[5]->text(), QStringLiteral("small"));
}

void TstCheckWord::wrongWords_data()
{
    QTest::addColumn<SlotColumn>("column");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("clicked");

    // A word of the right group is right only as the row's own word: its neighbours, the last
    // word of the group and a row that has no picture yet take nothing.
    QTest::newRow("shape, the next word") << SlotColumn::Shape << 3 << 2;
    QTest::newRow("shape, the word before") << SlotColumn::Shape << 1 << 2;
    QTest::newRow("shape, the last word") << SlotColumn::Shape << 0 << 5;
    QTest::newRow("shape, no picture") << SlotColumn::Shape << int(NoWord) << 0;
    QTest::newRow("colour, another") << SlotColumn::Colour << 2 << 0;
    QTest::newRow("colour, no picture") << SlotColumn::Colour << int(NoWord) << 0;
    QTest::newRow("size, the other word") << SlotColumn::Size << 1 << 0;
}

void TstCheckWord::wrongWords()
{
    QFETCH(SlotColumn, column);
    QFETCH(int, answer);
    QFETCH(int, clicked);
    // Answers made by hand: the operation alone, on elements of the test's own.
    OwnWorksheet own;
    own.sheet.state.ShapeAnswer[2] = own.sheet.state.ColourAnswer[2] =
        own.sheet.state.SizeAnswer[2] = std::int16_t(answer);
    SelectSlot(own.sheet, 2, column);
    const SheetSnapshot before = Snapshot(own.window, own.sheet.state);

    CheckWord(own.sheet, column, std::int16_t(clicked));
    QCOMPARE(Snapshot(own.window, own.sheet.state), before);
}

void TstCheckWord::aRowWithoutAPictureTakesNoWord()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    for (SlotColumn column : {SlotColumn::Shape, SlotColumn::Colour, SlotColumn::Size}) {
        Click(SlotWidget(form, {4, column}));
        const SheetSnapshot before = Snapshot(form);
        for (int i = 0; i < WordsOf(column); ++i)
            Click(Word(form, column, i));
        QCOMPARE(Snapshot(form), before);
    }
}

void TstCheckWord::aColourWordWhileTheShapeSlotIsEmpty()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.random->script = {0.6, 0.3}; // small, green
    Click(Ui(form).picImage[0]);
    Click(Ui(form).lblRandomColour[0]);
    Click(Ui(form).lblColour[1]);
    QCOMPARE(Ui(form).lblRandomShape[0]->text(), EmptySlotText);
    QCOMPARE(Ui(form).lblRandomColour[0]->text(), QStringLiteral("green"));
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{0, SlotColumn::Size}));
}

void TstCheckWord::theRightWordAgain()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.random->script = {0.0, 0.8}; // big, blue
    Click(Ui(form).picImage[3]);
    Click(Ui(form).lblShape[3]);
    Click(Ui(form).lblColour[3]);
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{0, SlotColumn::Size}));

    // Back to the filled shape slot: the same word is written again and the focus moves on,
    // although the colour slot is filled already.
    Click(Ui(form).lblRandomShape[0], Qt::RightButton);
    Click(Ui(form).lblShape[3]);
    QCOMPARE(Ui(form).lblRandomShape[0]->text(), QStringLiteral("cuboid"));
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{0, SlotColumn::Colour}));
}

void TstCheckWord::oldAnswersCountAfterNew()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    SelectByMouse(form, 2, SlotColumn::Picture);
    sheet.random->script = {0.0, 0.5}; // big, yellow
    Click(Ui(form).picImage[5]);
    Ui(form).menuNew->trigger();

    Click(Ui(form).lblRandomColour[2]);
    Click(Ui(form).lblColour[2]);
    QCOMPARE(Ui(form).lblRandomColour[2]->text(), QStringLiteral("yellow"));
    QCOMPARE(Ui(form).picRandom[2]->ReadPixel(24, 24), 16777215); // beside a blank picture
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{2, SlotColumn::Size}));
    Click(Ui(form).lblSize[0]);
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{3, SlotColumn::Picture}));
}

void TstCheckWord::onlyTheNewAnswersCountForARefilledRow()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    sheet.random->script = {0.0, 0.0, 0.6, 0.8}; // big red cube, then small blue cone
    Click(Ui(form).picImage[4]);
    Click(Ui(form).lblShape[2]);
    Click(Ui(form).lblColour[0]);
    Click(Ui(form).picRandom[0]);
    Click(Ui(form).picImage[2]);

    ClickEveryWrongWord(form, SlotColumn::Shape, QStringLiteral("cone"));
    QCOMPARE(Ui(form).lblRandomShape[0]->text(), QStringLiteral("cube"));
    Click(Ui(form).lblShape[4]);
    QCOMPARE(Ui(form).lblRandomShape[0]->text(), QStringLiteral("cone"));
    ClickEveryWrongWord(form, SlotColumn::Colour, QStringLiteral("blue"));
    QCOMPARE(Ui(form).lblRandomColour[0]->text(), QStringLiteral("red"));
}

PICKWELL_TEST_MAIN(TstCheckWord)
#include "tst_checkWord.moc"
