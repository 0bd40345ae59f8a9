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
        captions << Ui(form).lblRandomShape[r]->text() << Ui(form).lblRandomColour[r]->text()
                 << Ui(form).lblRandomSize[r]->text();
    return captions;
}

QImage White()
{
    QImage white(49, 49, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// Puts the sheet in a used state: a small blue cone chosen for every row, other words in the
// slots, drawings in the pictures.
void UseSheet(TestSheet &sheet)
{
    FormMain &form = *sheet.form;
    for (std::int16_t r = 0; r < 6; ++r) {
        SelectByMouse(form, r, SlotColumn::Picture);
        sheet.random->ScriptChoice(true, 3);
        Click(Ui(form).picImage[2]);
        Ui(form).lblRandomShape[r]->setText(QStringLiteral("cube"));
        Ui(form).lblRandomColour[r]->setText(QStringLiteral("red"));
        Ui(form).lblRandomSize[r]->setText(QStringLiteral("big"));
        Ui(form).picRandom[r]->DrawPixel(10, 10, 255);
    }
    SelectByMouse(form, 3, SlotColumn::Size);
    Ui(form).txtName->setText(QStringLiteral("Ann"));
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
                    SelectByMouse(form, fromRow, from);
                    SelectByMouse(form, toRow, to);
                    QCOMPARE(Focus(form), std::optional<Slot>(Slot{toRow, to}));
                }
    // The row may be CurrentRow itself.
    SelectByMouse(form, 4, SlotColumn::Colour);
    SelectByMouse(form, form.State().CurrentRow, SlotColumn::Size);
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{4, SlotColumn::Size}));
}

void TstSheet::pressingTheFocusedSlotChangesNothing()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mousePress(Ui(form).lblRandomColour[2], Qt::LeftButton);
    const QImage before = form.grab().toImage();
    QTest::mousePress(Ui(form).lblRandomColour[2], Qt::LeftButton);
    QTest::mousePress(Ui(form).lblRandomColour[2], Qt::RightButton);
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
    QVERIFY(Ui(form).frmPics->isEnabled());
    std::vector<WordButton *> words(Ui(form).lblShape.begin(), Ui(form).lblShape.end());
    words.insert(words.end(), Ui(form).lblColour.begin(), Ui(form).lblColour.end());
    words.insert(words.end(), Ui(form).lblSize.begin(), Ui(form).lblSize.end());
    for (WordButton *word : words) {
        QVERIFY(!word->isEnabled());
        QTest::mouseClick(word, Qt::LeftButton);
    }
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{0, SlotColumn::Picture}));
    QCOMPARE(Captions(form), QStringList(18, EmptySlotText));

    // Each column enables its own group and no other.
    for (SlotColumn column : AllColumns) {
        SelectByMouse(form, 5, column);
        for (SlotColumn other : AllColumns)
            QCOMPARE(GroupOf(form, other)->isEnabled(), other == column);
        QVERIFY(Ui(form).frmSentences->isEnabled());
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
    UseSheet(sheet);
    const auto shapes = form.State().ShapeAnswer;
    QCOMPARE(shapes[5], WordIndex(QStringLiteral("cone")));
    const auto colours = form.State().ColourAnswer;
    const auto sizes = form.State().SizeAnswer;

    if (how == "menu")
        Ui(form).menuNew->trigger();
    else
        QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier);

    QCOMPARE(Captions(form), QStringList(18, EmptySlotText));
    for (const PictureBox *slot : Ui(form).picRandom)
        QCOMPARE(slot->SurfaceImage(), White());
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{0, SlotColumn::Picture}));
    QCOMPARE(form.State().ShapeAnswer, shapes);
    QCOMPARE(form.State().ColourAnswer, colours);
    QCOMPARE(form.State().SizeAnswer, sizes);
    QCOMPARE(Ui(form).txtName->text(), QStringLiteral("Ann"));
    QCOMPARE(sheet.random->seeds, 1);
    // A screen reader's user hears that the sheet is new, and where to begin.
    QCOMPARE(sheet.notices->confirmations,
             QStringList{QStringLiteral("A new worksheet. Choose a picture for row 1.")});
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
            Ui(form).menuEnd->trigger();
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
