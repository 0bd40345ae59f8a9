// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/filePrintJob.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Checks the main window as a set of Qt Test cases: where its elements and red markers stand, its
// captions, fonts and colours, how it holds its size, how focus and keys move through a worksheet,
// and the state it starts in. Test functions that need the window build their own TestSheet, so
// nothing done to one sheet reaches the next, and a table-driven test gets a new sheet for each
// row. Expected places are written in twips and turned into pixels before they are compared. The
// keyboard tests first show and activate the window, because their keys go to whatever widget has
// the focus, and the random size and colour are scripted before a picture is chosen.
QRect Twips(int left, int top, int width, int height)
{
    // Fifteen twips make one pixel here, so a group at 60 twips with a width of 1515 stands at
    // pixel 4 and is 101 pixels wide.
    return {Px(left), Px(top), Px(width), Px(height)};
}

// The element's name serves both as the row's label in the test output and as the object name that
// elementPlaces looks up. An empty container stands for the window's inner area.
void AddElement(const char *name, const char *container, QRect twips)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container) << twips;
}

// Builds the object name of one member of a numbered set: "lblShape" and 2 give "lblShape(2)". The
// lookups match the whole string, brackets included.
QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Reads a picture from the source tree, not from the program. A file that cannot be loaded gives a
// null image, so the caller has to check for that before it reads pixels.
QImage AssetFile(const char *name)
{
    return QImage(QStringLiteral(PICKWELL_SOURCE_DIR "/assets/") + QLatin1String(name));
}

} // namespace

class TstFormMain : public QObject
{
    Q_OBJECT

private slots:
    void elementPlaces_data();
    void elementPlaces();
    void markerPlaces_data();
    void markerPlaces();
    void captionsAndFonts();
    void everyWordFitsItsGroupAndEverySlot();
    void noMemberHidesItsGroupsFrame();
    void window();
    void keepsItsSize();
    void menuBar();
    void aMessageSpeaksInTheWordsFace();
    void theTabOrder();
    void opensWithTypingInTheName();
    void aWholeSheetWithTheKeyboard();
    void theWaitingWordsAreOneTabStop();
    void aSlotFromTheKeyboard();
    void theFocusShowsOnlyForTheKeyboard();
    void sourcePictures_data();
    void sourcePictures();
    void startState();
};

// The places are written out as numbers and not worked out from the form, so a change in the
// layout has to be made here as well.
void TstFormMain::elementPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");

    AddElement("frmShapes", "", {60, 0, 1515, 2775});
    AddElement("frmColours", "", {60, 2820, 1515, 1875});
    AddElement("frmSizes", "", {60, 4740, 1515, 1095});
    AddElement("frmPics", "", {1620, 0, 1035, 5355});
    AddElement("frmSentences", "", {2700, 0, 5475, 5355});
    AddElement("Label1", "", {1620, 5400, 1515, 435});
    AddElement("txtName", "", {3180, 5400, 4995, 480});

    // The rows are 420 twips apart but a label is 435 high, so each label overlaps the next by 15
    // twips, one pixel. The colours and sizes use the first four and two of the same tops.
    const int tops[] = {180, 600, 1020, 1440, 1860, 2280};
    const int shapeWidths[] = {1290, 1125, 795, 1095, 795, 1260};
    const int colourWidths[] = {540, 945, 1035, 705};
    const int sizeWidths[] = {510, 855};
    // The count must match the length of the widths array and must not pass the six tops, since
    // the pointer carries no length of its own.
    auto words = [&](const char *name, const char *group, const int *widths, int count) {
        for (int i = 0; i < count; ++i) {
            const QString row = Indexed(name, i);
            QTest::newRow(qPrintable(row))
                << row << QString::fromLatin1(group) << QRect(60, tops[i], widths[i], 435);
        }
    };
    words("lblShape", "frmShapes", shapeWidths, 6);
    words("lblColour", "frmColours", colourWidths, 4);
    words("lblSize", "frmSizes", sizeWidths, 2);

    const int sourceTops[] = {240, 1080, 1920, 2760, 3600, 4440};
    const int pictureTops[] = {240, 1080, 1920, 2760, 3600, 4440};
    // The words do not keep an even step: five gaps would be 840 twips each, but the last is 900,
    // from 3780 to 4680. The picture tops stay 840 apart throughout.
    const int wordTops[] = {420, 1260, 2100, 2940, 3780, 4680};
    for (int i = 0; i < 6; ++i) {
        auto add = [](const QString &name, const char *container, QRect twips) {
            QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(container) << twips;
        };
        add(Indexed("picImage", i), "frmPics", {120, sourceTops[i], 795, 795});
        add(Indexed("picRandom", i), "frmSentences", {180, pictureTops[i], 795, 795});
        // Row 0 stands a little to the right of the others: its shape word begins at 1155 twips
        // against 1080, which is 5 pixels, and is 1365 wide against 1395. Its colour and size
        // words are shifted by 4 pixels and keep the common width.
        const bool first = i == 0;
        add(Indexed("lblRandomShape", i), "frmSentences",
            {first ? 1155 : 1080, wordTops[i], first ? 1365 : 1395, 435});
        add(Indexed("lblRandomColour", i), "frmSentences",
            {first ? 2580 : 2520, wordTops[i], 1395, 435});
        add(Indexed("lblRandomSize", i), "frmSentences",
            {first ? 4020 : 3960, wordTops[i], 1395, 435});
    }
    AddElement("lblMisc(0)", "frmSentences", {1200, 180, 1395, 195});
    AddElement("lblMisc(1)", "frmSentences", {2580, 180, 1395, 195});
    AddElement("lblMisc(2)", "frmSentences", {4020, 180, 1395, 195});
}

// A widget's geometry is relative to its parent, so the numbers mean something only once the
// parent has been checked too. The same rectangle in another group would be another place in the
// window.
void TstFormMain::elementPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    TestSheet sheet;
    auto *element = sheet.form->findChild<QWidget *>(name);
    QVERIFY2(element, qPrintable(name));
    // Elements directly in the window stand in its inner area, below the menu bar.
    QWidget *expectedParent = container.isEmpty() ? sheet.form->centralWidget()
                                                  : sheet.form->findChild<QWidget *>(container);
    QCOMPARE(element->parentWidget(), expectedParent);
    QCOMPARE(element->geometry(), Twips(twips.x(), twips.y(), twips.width(), twips.height()));
}

// Lists the markers by their end points, not by position and size. A picture's marker is upright,
// to the left of the picture; a word's marker lies flat, 480 twips below the top of its word, as
// 900 is below 420 in row 0.
void TstFormMain::markerPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLine>("twips");

    const int pictureTops[] = {240, 1080, 1920, 2760, 3600, 4440};
    const int markerYs[] = {900, 1740, 2580, 3420, 4260, 5160};
    for (int i = 0; i < 6; ++i) {
        auto add = [](const QString &name, QLine line) {
            QTest::newRow(qPrintable(name)) << name << line;
        };
        // Row 0 is shifted as its words are, yet the flat markers keep one length in all rows:
        // 2515 - 1140 and 2455 - 1080 are both 1375 twips.
        const bool first = i == 0;
        add(Indexed("lineRandomPic", i), {120, pictureTops[i], 120, pictureTops[i] + 780});
        add(Indexed("lineRandomShape", i),
            {first ? 1140 : 1080, markerYs[i], first ? 2515 : 2455, markerYs[i]});
        add(Indexed("lineRandomColour", i),
            {first ? 2580 : 2520, markerYs[i], first ? 3955 : 3895, markerYs[i]});
        add(Indexed("lineRandomSize", i),
            {first ? 4020 : 3960, markerYs[i], first ? 5395 : 5335, markerYs[i]});
    }
}

void TstFormMain::markerPlaces()
{
    QFETCH(QString, name);
    QFETCH(QLine, twips);
    TestSheet sheet;
    SentencesFrame *sentences = Ui(*sheet.form).frmSentences;
    const Marker marker = sentences->MarkerNamed(name);
    QVERIFY2(marker.frame, qPrintable(name));
    const QRect expected(QPoint(Px(twips.x1()), Px(twips.y1())),
                         QPoint(Px(twips.x2()), Px(twips.y2())));
    QCOMPARE(sentences->MarkerRect(marker.place), expected);
    QVERIFY(expected.width() == 1 || expected.height() == 1);

    // Shown alone, it is all the red there is in the sheet: a red line over exactly its place.
    SelectByMouse(*sheet.form, 0, SlotColumn::Picture);
    Ui(*sheet.form).lineRandomPic[0].SetVisible(false);
    marker.SetVisible(true);
    const QImage shot = sentences->grab().toImage();
    QRegion red;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == QColor(255, 0, 0))
                red += QRect(x, y, 1, 1);
    QCOMPARE(red, QRegion(expected));
}

void TstFormMain::captionsAndFonts()
{
    TestSheet sheet;
    const FormMain &form = *sheet.form;

    const QStringList shapes{"pyramid", "sphere", "cube", "cuboid", "cone", "cylinder"};
    const QStringList colours{"red", "green", "yellow", "blue"};
    const QStringList sizes{"big", "small"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(Ui(form).lblShape[i]->text(), shapes[i]);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Ui(form).lblColour[i]->text(), colours[i]);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(Ui(form).lblSize[i]->text(), sizes[i]);

    QCOMPARE(Ui(form).frmShapes->title(), QStringLiteral("Shapes"));
    QCOMPARE(Ui(form).frmColours->title(), QStringLiteral("Colours"));
    QCOMPARE(Ui(form).frmSizes->title(), QStringLiteral("Sizes"));
    QCOMPARE(Ui(form).frmPics->title(), QStringLiteral("Pictures"));
    QCOMPARE(Ui(form).frmSentences->title(), QStringLiteral("Sentences"));
    QCOMPARE(Ui(form).lblMisc[0]->text(), QStringLiteral("Shape"));
    QCOMPARE(Ui(form).lblMisc[1]->text(), QStringLiteral("Colour"));
    QCOMPARE(Ui(form).lblMisc[2]->text(), QStringLiteral("Size"));
    QCOMPARE(Ui(form).Label1->text(), QStringLiteral("Name:"));

    // The layout's face where the system has it, else the plain sans-serif face its words are
    // laid out for.
    const QString face = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                             ? QStringLiteral("MS Sans Serif")
                             : QStringLiteral("Liberation Sans");
    auto checkFont = [&face](const QWidget *widget, double points, bool bold) {
        QCOMPARE(QFontInfo(widget->font()).family(), face);
        QCOMPARE(PointSize(widget->font()), points);
        QCOMPARE(widget->font().bold(), bold);
    };
    for (const auto &words :
         {std::vector<WordButton *>(Ui(form).lblShape.begin(), Ui(form).lblShape.end()),
          std::vector<WordButton *>(Ui(form).lblColour.begin(), Ui(form).lblColour.end()),
          std::vector<WordButton *>(Ui(form).lblSize.begin(), Ui(form).lblSize.end())})
        for (const WordButton *word : words)
            checkFont(word, 18, false);
    for (int r = 0; r < 6; ++r)
        for (const SlotLabel *slot :
             {Ui(form).lblRandomShape[r], Ui(form).lblRandomColour[r], Ui(form).lblRandomSize[r]}) {
            checkFont(slot, 18, false);
            QVERIFY(slot->alignment() & Qt::AlignHCenter);
        }
    for (const QLabel *heading : Ui(form).lblMisc)
        checkFont(heading, 8.25, true);
    checkFont(Ui(form).frmShapes, 8.25, false);
    checkFont(Ui(form).Label1, 24, false);
    checkFont(Ui(form).txtName, 13.5, false);
    // The menu speaks in the words' face, not whatever face the toolkit falls back to.
    checkFont(form.menuBar(), 8.25, false);
    QCOMPARE(QFontInfo(form.menuBar()->font()).family(),
             QFontInfo(Ui(form).lblShape[0]->font()).family());
    QVERIFY(!QFontInfo(form.menuBar()->font()).fixedPitch());

    // Shape and size words, and the group captions, are black whatever the desktop's theme.
    for (const QWidget *black : {static_cast<const QWidget *>(Ui(form).lblShape[0]),
                                 static_cast<const QWidget *>(Ui(form).lblSize[1]),
                                 static_cast<const QWidget *>(Ui(form).frmPics)})
        QCOMPARE(black->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(Ui(form).txtName->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(Ui(form).txtName->palette().color(QPalette::Text), QColor(Qt::black));
}

// Some words reach over their group's frame; the frame must show through them, in whatever
// state the group is in.
void TstFormMain::noMemberHidesItsGroupsFrame()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const FormElements &ui = Ui(form);
    for (int step = 0; step < 2; ++step) {
        for (GroupFrame *group : std::initializer_list<GroupFrame *>{
                 ui.frmShapes, ui.frmColours, ui.frmSizes, ui.frmPics, ui.frmSentences}) {
            const QImage whole = group->grab().toImage();
            QImage frameOnly(whole.size(), whole.format());
            frameOnly.setDevicePixelRatio(whole.devicePixelRatio());
            group->render(&frameOnly, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            // The frame's two lines down the sides and along the bottom.
            const int w = whole.width();
            const int h = whole.height();
            for (int y = h / 3; y < h; ++y)
                for (int x : {0, 1, w - 2, w - 1})
                    QVERIFY2(
                        whole.pixel(x, y) == frameOnly.pixel(x, y),
                        qPrintable(
                            QStringLiteral("%1 at %2,%3").arg(group->objectName()).arg(x).arg(y)));
            for (int x = 0; x < w; ++x)
                for (int y : {h - 2, h - 1})
                    QVERIFY2(
                        whole.pixel(x, y) == frameOnly.pixel(x, y),
                        qPrintable(
                            QStringLiteral("%1 at %2,%3").arg(group->objectName()).arg(x).arg(y)));
        }
        // Every group once taking clicks and once not.
        SelectByMouse(form, 0, SlotColumn::Shape);
    }
}

void TstFormMain::everyWordFitsItsGroupAndEverySlot()
{
    TestSheet sheet;
    const FormMain &form = *sheet.form;
    int narrowestSlot = Ui(form).lblRandomShape[0]->width();
    for (int r = 0; r < 6; ++r)
        for (const SlotLabel *slot :
             {Ui(form).lblRandomShape[r], Ui(form).lblRandomColour[r], Ui(form).lblRandomSize[r]})
            narrowestSlot = std::min(narrowestSlot, slot->width());

    std::vector<const WordButton *> words(Ui(form).lblShape.begin(), Ui(form).lblShape.end());
    words.insert(words.end(), Ui(form).lblColour.begin(), Ui(form).lblColour.end());
    words.insert(words.end(), Ui(form).lblSize.begin(), Ui(form).lblSize.end());
    for (const WordButton *word : words) {
        const double advance = QFontMetricsF(word->font()).horizontalAdvance(word->text());
        QVERIFY2(advance <= word->width(), qPrintable(word->text()));
        QVERIFY2(advance <= narrowestSlot, qPrintable(word->text()));
        QVERIFY2(word->parentWidget()->rect().contains(word->geometry()), qPrintable(word->text()));
        const double height = QFontMetricsF(word->font()).height();
        QVERIFY2(height <= word->height() + 1, qPrintable(word->text()));
    }
}

void TstFormMain::window()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Pickwell"));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // A plain window: window managers focus, raise and switch to it, which they do not all do
    // for utility windows.
    QCOMPARE(form.windowType(), Qt::Window);
    // Settled before it is shown, so that the window manager places the frame, not the inside.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.size(), form.minimumSize());

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The inner area holds everything: 8175 x 5880 twips of elements and a 60-twip margin.
    QCOMPARE(form.centralWidget()->size(), QSize(549, 396));
    QCOMPARE(form.centralWidget()->y(), form.menuBar()->height());
    // The search goes down through the groups, so each child's corner is first mapped to the inner
    // area's coordinates; its own position would be relative to its group.
    for (const QWidget *child : form.centralWidget()->findChildren<QWidget *>())
        QVERIFY2(form.centralWidget()->rect().contains(
                     QRect(child->mapTo(form.centralWidget(), QPoint()), child->size())),
                 qPrintable(child->objectName()));
    // Checked a second time because showing the window completes its layout, and the menu bar's
    // final height is part of the total.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.size(), form.minimumSize());
    QCOMPARE(form.height(), form.menuBar()->height() + 396);
    // pos() gives the top left corner of the window's frame, not of the area inside it.
    QCOMPARE(form.pos(), QPoint(46, 143));
}

// Also run on a Wayland compositor, where the toolkit's own title bar offers to maximise every
// window and the compositor then sets the size.
void TstFormMain::keepsItsSize()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize size = form.size();
    const QString before = Ui(form).txtName->text();

    form.windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_COMPARE(form.windowHandle()->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(form.size(), size);

    form.windowHandle()->setWindowStates(Qt::WindowFullScreen);
    QTRY_COMPARE(form.windowHandle()->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(form.size(), size);

    form.windowHandle()->resize(size * 2);
    QTRY_COMPARE(form.size(), size);
    QVERIFY(form.isVisible());
    QCOMPARE(Ui(form).txtName->text(), before);
}

void TstFormMain::menuBar()
{
    TestSheet sheet;
    QList<QAction *> actions = sheet.form->menuBar()->actions();
    // Then the voice's menu, hidden while no voice can speak, as in every test.
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions[3]->menu()->objectName(), QStringLiteral("menuVoice"));
    QVERIFY(!actions[3]->isVisible());
    actions.removeLast();
    QCOMPARE(actions[0], Ui(*sheet.form).menuNew);
    QCOMPARE(actions[1], Ui(*sheet.form).menuPrint);
    QCOMPARE(actions[2], Ui(*sheet.form).menuEnd);
    QCOMPARE(actions[0]->text(), QStringLiteral("&New"));
    QCOMPARE(actions[1]->text(), QStringLiteral("&Print"));
    QCOMPARE(actions[2]->text(), QStringLiteral("&End"));
    for (const QAction *action : actions)
        QVERIFY(!action->menu());
}

// The message box the program's own notices show, text and button, is set in the words' face, not
// in whatever the toolkit takes for its default.
void TstFormMain::aMessageSpeaksInTheWordsFace()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pickwell"));
    MessageBoxNotices notices(window);
    const QString face = QFontInfo(SansFont(MessageBoxNotices::MessagePoints)).family();
    notices.Tell(QStringLiteral("The worksheet was not printed."));
    // Shown beside the window, and Tell has returned: nothing waits on the box.
    auto *box = window.findChild<QMessageBox *>();
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowModality(), Qt::NonModal);
    QStringList seen;
    for (const QWidget *part : box->findChildren<QWidget *>())
        if (qobject_cast<const QLabel *>(part) || qobject_cast<const QAbstractButton *>(part))
            seen << QFontInfo(part->font()).family();
    QVERIFY(seen.size() >= 2);
    for (const QString &family : seen)
        QCOMPARE(family, face);
    box->accept();
    QTRY_VERIFY(!window.findChild<QMessageBox *>());
}

void TstFormMain::theTabOrder()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    // Everything is enabled for this walk, so that the whole chain is visible to it.
    for (GroupFrame *group :
         {Ui(form).frmShapes, Ui(form).frmColours, Ui(form).frmSizes, Ui(form).frmPics})
        group->setEnabled(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The name box, one stop for each group of words, the source pictures and the picture slots.
    QList<QWidget *> expected{Ui(form).txtName, Ui(form).lblShape[0], Ui(form).lblColour[0],
                              Ui(form).lblSize[0]};
    for (PictureBox *box : Ui(form).picImage)
        expected << box;
    for (PictureBox *box : Ui(form).picRandom)
        expected << box;

    QList<QWidget *> focusable;
    for (QWidget *widget : form.findChildren<QWidget *>())
        if (widget->focusPolicy() & Qt::TabFocus)
            focusable << widget;
    QCOMPARE(focusable.size(), expected.size());

    QList<QWidget *> chain;
    QWidget *w = Ui(form).txtName;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
        w = w->nextInFocusChain();
    } while (w != Ui(form).txtName && chain.size() <= 20);
    QCOMPARE(chain, expected);
}

void TstFormMain::opensWithTypingInTheName()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    QVERIFY(ShowActive(form));
    QCOMPARE(QApplication::focusWidget(), Ui(form).txtName);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
    QCOMPARE(Ui(form).txtName->text(), QStringLiteral("Ann"));
    QCOMPARE(Ui(form).txtName->maxLength(), NameLimit);
}

// A whole sheet with keys alone, then Print, New and End: after every key the focus, the waiting
// slot and what the slots hold are where the activity has them.
void TstFormMain::aWholeSheetWithTheKeyboard()
{
    QTemporaryDir pages;
    auto job = std::make_unique<FilePrintJob>(pages.filePath(QStringLiteral("page.pdf")));
    FilePrintJob &printed = *job;
    TestSheet sheet(std::move(job));
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    QVERIFY(ShowActive(form));
    auto key = [](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(code), modifiers);
    };
    auto focused = [] { return QApplication::focusWidget(); };
    QTest::keyClicks(focused(), QStringLiteral("Ann"));

    // From the name box, Tab reaches the first source picture.
    key(Qt::Key_Tab);
    QCOMPARE(focused(), ui.picImage[0]);
    for (std::int16_t row = 0; row < RowCount; ++row) {
        const QString step = QStringLiteral("row %1").arg(row + 1);
        // Row r takes source picture r, drawn in colour r % 4, small in every other row.
        for (int i = 0; i < row; ++i)
            key(Qt::Key_Tab);
        QVERIFY2(focused() == ui.picImage[row], qPrintable(step));
        const int colour = row % 4;
        const bool small = row % 2 == 1;
        sheet.random->ScriptChoice(small, colour);
        key(Qt::Key_Space);
        QCOMPARE(Focus(form), std::optional<Slot>(Slot{row, SlotColumn::Shape}));
        // The focus goes to the first word of the group that takes clicks now.
        QVERIFY2(focused() == ui.lblShape[0], qPrintable(step));
        const int shape = ui.picImage[row]->Tag().toInt();

        // A wrong word changes nothing, and the focus stays on it.
        if (shape != 0) {
            const SheetSnapshot before = Snapshot(form);
            key(Qt::Key_Space);
            QCOMPARE(Snapshot(form), before);
            QCOMPARE(focused(), ui.lblShape[0]);
        }
        // Down the group to the right word.
        for (int i = 0; i < shape; ++i)
            key(Qt::Key_Down);
        QVERIFY2(focused() == ui.lblShape[shape], qPrintable(step));
        key(Qt::Key_Return);
        QCOMPARE(ui.lblRandomShape[row]->text(), ui.lblShape[shape]->text());
        QCOMPARE(Focus(form), std::optional<Slot>(Slot{row, SlotColumn::Colour}));
        QVERIFY2(focused() == ui.lblColour[0], qPrintable(step));

        // Up from the first word goes round to the last.
        for (int i = 0; i < (4 - colour) % 4; ++i)
            key(Qt::Key_Up);
        QVERIFY2(focused() == ui.lblColour[colour], qPrintable(step));
        key(Qt::Key_Space);
        QCOMPARE(ui.lblRandomColour[row]->text(), ui.lblColour[colour]->text());
        QVERIFY2(focused() == ui.lblSize[0], qPrintable(step));

        if (small)
            key(Qt::Key_Right);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(ui.lblRandomSize[row]->text(), ui.lblSize[small ? 1 : 0]->text());
        // The row is done: the next row's picture slot waits, and the focus is on the first
        // source picture, shown on its border.
        QCOMPARE(Focus(form), std::optional<Slot>(
                                  Slot{std::int16_t((row + 1) % RowCount), SlotColumn::Picture}));
        QVERIFY2(focused() == ui.picImage[0], qPrintable(step));
        QVERIFY(ui.picImage[0]->FocusShown());
    }
    QCOMPARE(sheet.random->draws, 2 * RowCount);

    // A key held down presses once: its repeats do not press the word the focus moved on to.
    key(Qt::Key_Tab);
    sheet.random->ScriptChoice(false, 0);
    key(Qt::Key_Space);
    QCOMPARE(focused(), ui.lblShape[0]);
    const SheetSnapshot chosen = Snapshot(form);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(focused(), &repeat);
    QCOMPARE(Snapshot(form), chosen);

    // Print, New and End by their access keys.
    QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(printed.started, 1);
    QVERIFY(QFile::exists(printed.file));
    QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier);
    for (std::int16_t row = 0; row < RowCount; ++row)
        QCOMPARE(ui.lblRandomShape[row]->text(), EmptySlotText);
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{0, SlotColumn::Picture}));
    QTest::keyClick(&form, Qt::Key_E, Qt::AltModifier);
    QVERIFY(!form.isVisible());
}

// A pupil who left the words that wait comes back to them by Tab, to the word they left, as one
// stop of the Tab order; Tab passes over the groups that take no clicks.
void TstFormMain::theWaitingWordsAreOneTabStop()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    QVERIFY(ShowActive(form));
    auto key = [](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(code), modifiers);
    };
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.picImage[0]);
    key(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), ui.lblShape[0]);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), ui.lblShape[2]);
    // Back to the name box, and on to the word left.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), ui.txtName);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.lblShape[2]);
    // On past the groups and the pictures that take no clicks, to the sheet's first slot.
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.picRandom[0]);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), ui.lblShape[2]);
    // From the word reached by Tab the arrows and Space go on as ever: up to the pyramid's word.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Space);
    QCOMPARE(ui.lblRandomShape[0]->text(), ui.lblShape[0]->text());
    QCOMPARE(QApplication::focusWidget(), ui.lblColour[0]);
}

// Space or Return on a sheet's slot selects it, and a second press changes nothing more.
void TstFormMain::aSlotFromTheKeyboard()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    QVERIFY(ShowActive(form));
    ui.picRandom[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.picRandom[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{1, SlotColumn::Picture}));
    const SheetSnapshot selected = Snapshot(form);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Snapshot(form), selected);
    QCOMPARE(QApplication::focusWidget(), ui.picRandom[1]);
}

void TstFormMain::theFocusShowsOnlyForTheKeyboard()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    QVERIFY(ShowActive(form));
    PictureBox &box = *ui.picRandom[2];
    const QImage before = box.grab().toImage();
    const QRect inside(PictureBox::BorderWidth, PictureBox::BorderWidth, box.InnerWidth(),
                       box.InnerHeight());

    // A click gives the focus and shows nothing new.
    Click(&box);
    QCOMPARE(QApplication::focusWidget(), &box);
    QCOMPARE(box.grab().toImage(), before);

    // By the keyboard the border shows it, and the picture inside stays as it was.
    box.clearFocus();
    ui.picRandom[1]->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ui.picRandom[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &box);
    QVERIFY(box.FocusShown());
    const QImage focused = box.grab().toImage();
    QVERIFY(focused != before);
    QCOMPARE(focused.copy(inside), before.copy(inside));

    // Gone again with the focus.
    QTest::keyClick(&box, Qt::Key_Tab);
    QCOMPARE(box.grab().toImage(), before);
}

// Gives each source picture's tag and file. The first has tag 0 and picture i after it has tag 6 -
// i, so only pictures 0 and 3 stand at the same index as their word.
void TstFormMain::sourcePictures_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("file");

    QTest::newRow("pyramid") << 0 << "0"
                             << "pyramid.bmp";
    QTest::newRow("cylinder") << 1 << "5"
                              << "cylinder.bmp";
    QTest::newRow("cone") << 2 << "4"
                          << "cone.bmp";
    QTest::newRow("cuboid") << 3 << "3"
                            << "cuboid.bmp";
    QTest::newRow("cube") << 4 << "2"
                          << "cube.bmp";
    QTest::newRow("sphere") << 5 << "1"
                            << "sphere.bmp";
}

void TstFormMain::sourcePictures()
{
    QFETCH(int, index);
    QFETCH(QString, tag);
    QFETCH(QString, file);
    TestSheet sheet;
    const PictureBox *box = Ui(*sheet.form).picImage[index];
    QCOMPARE(box->Tag(), tag);
    QCOMPARE(Ui(*sheet.form).lblShape[tag.toInt()]->text() + ".bmp", file);

    const QImage picture = AssetFile(qPrintable(file));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.height(), 49);
    QVERIFY(picture.width() > 49);
    for (int y = 0; y < 49; ++y)
        for (int x = 0; x < 49; ++x) {
            const QRgb p = picture.pixel(x, y);
            QCOMPARE(box->ReadPixel(float(x), float(y)),
                     qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p));
        }
    // Columns beyond the inner area are not there to read.
    for (int y = 0; y < 49; ++y)
        QCOMPARE(box->ReadPixel(49, float(y)), -1);
}

void TstFormMain::startState()
{
    TestSheet sheet;
    const FormMain &form = *sheet.form;
    QCOMPARE(sheet.random->seeds, 1);
    QCOMPARE(sheet.random->draws, 0);
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{0, SlotColumn::Picture}));
    QVERIFY(Ui(form).frmSentences->isEnabled());
    QImage white(49, 49, QImage::Format_RGB32);
    white.fill(Qt::white);
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(Ui(form).lblRandomShape[r]->text(), EmptySlotText);
        QCOMPARE(Ui(form).lblRandomColour[r]->text(), EmptySlotText);
        QCOMPARE(Ui(form).lblRandomSize[r]->text(), EmptySlotText);
        QCOMPARE(Ui(form).picRandom[r]->SurfaceImage(), white);
        QCOMPARE(form.State().ShapeAnswer[r], NoWord);
        QCOMPARE(form.State().ColourAnswer[r], NoWord);
        QCOMPARE(form.State().SizeAnswer[r], NoWord);
    }
    QVERIFY(Ui(form).txtName->text().isEmpty());
    QCOMPARE(EmptySlotText, QStringLiteral("..............."));
    QCOMPARE(EmptySlotText.size(), 15);
}

PICKWELL_TEST_MAIN(TstFormMain)
#include "tst_formMain.moc"
