// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/formLayout.h"

#include "window/access/accessibleElements.h"
#include "window/activity/sheetState.h"
#include "window/elements/captionLabel.h"
#include "window/elements/menuBarStyle.h"
#include "window/elements/nameValidator.h"
#include "window/layout/sansFont.h"
#include "window/layout/twips.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMenuBar>
#include <QPainterPath>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Everything below is in twips, measured from the top left of the element's container.
constexpr int Margin = 60;
constexpr int WordHeight = 435;
constexpr int SlotSize = 795;
constexpr int ContentRight = 2700 + 5475; // frmSentences' right edge
constexpr int ContentBottom = 5400 + 480; // txtName's lower edge
constexpr double WordPoints = 18;
constexpr double CaptionPoints = 8.25;

constexpr std::array<int, 6> WordTops{180, 600, 1020, 1440, 1860, 2280};

// One of the twelve words, in the context "Words", with the width the English word's label has.
// What each is for is its note for translators, not part of its key: a note may be reworded
// without a catalogue losing a translation.
struct Word
{
    const char *source;
    int width;

    QString Translated() const { return QCoreApplication::translate("Words", source); }
};
constexpr std::array<Word, 6> ShapeWords{{
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a square pyramid. The word a primary school teaches, not the geometer's. Keep it
    //: short: with the other words it must fit a slot 90 pixels wide at 18 points.
    {QT_TRANSLATE_NOOP("Words", "pyramid"), 1290},
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a ball. The word a primary school teaches, not the geometer's. Keep it short: with
    //: the other words it must fit a slot 90 pixels wide at 18 points.
    {QT_TRANSLATE_NOOP("Words", "sphere"), 1125},
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a cube. The word a primary school teaches, not the geometer's. Keep it short: with
    //: the other words it must fit a slot 90 pixels wide at 18 points.
    {QT_TRANSLATE_NOOP("Words", "cube"), 795},
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a box shape, a rectangular block (a cuboid). The word a primary school teaches, not
    //: the geometer's. Keep it short: with the other words it must fit a slot 90 pixels wide at 18
    //: points.
    {QT_TRANSLATE_NOOP("Words", "cuboid"), 1095},
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a cone standing on its base. The word a primary school teaches, not the geometer's.
    //: Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.
    {QT_TRANSLATE_NOOP("Words", "cone"), 795},
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a cylinder. The word a primary school teaches, not the geometer's. Keep it short:
    //: with the other words it must fit a slot 90 pixels wide at 18 points.
    {QT_TRANSLATE_NOOP("Words", "cylinder"), 1260},
}};
constexpr std::array<Word, 4> ColourWords{{
    //: A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as
    //: it stands alone; keep it short (a slot 93 pixels wide at 18 points).
    {QT_TRANSLATE_NOOP("Words", "red"), 540},
    //: A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as
    //: it stands alone; keep it short (a slot 93 pixels wide at 18 points).
    {QT_TRANSLATE_NOOP("Words", "green"), 945},
    //: A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as
    //: it stands alone; keep it short (a slot 93 pixels wide at 18 points).
    {QT_TRANSLATE_NOOP("Words", "yellow"), 1035},
    //: A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as
    //: it stands alone; keep it short (a slot 93 pixels wide at 18 points).
    {QT_TRANSLATE_NOOP("Words", "blue"), 705},
}};
constexpr std::array<Word, 2> SizeWords{{
    //: A word that a young pupil reads and clicks: the picture drawn at full size. The plain word,
    //: as it stands alone; keep it short.
    {QT_TRANSLATE_NOOP("Words", "big"), 510},
    //: A word that a young pupil reads and clicks: the picture drawn at half size. The plain word,
    //: as it stands alone; keep it short.
    {QT_TRANSLATE_NOOP("Words", "small"), 855},
}};

// A word as it goes with one shape.
struct Agreeing
{
    const char *source;
    const char *shape;

    QString Translated() const { return QCoreApplication::translate("Words", source, shape); }
};
// Each colour and size word once more for each shape, with the shape word as its disambiguation:
// in a language whose adjectives agree with the noun, the form that goes with that shape's word
// ("verte" with "boule", "vert" with "cube"). A language without agreement repeats the plain
// word. By the word, then the shape, in the order of ColourWords and SizeWords, and ShapeWords.
constexpr std::array<std::array<Agreeing, 6>, 6> AgreeingWords{{
    {{
        //: "red" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "pyramid"),
        //: "red" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "sphere"),
        //: "red" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "cube"),
        //: "red" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "cuboid"),
        //: "red" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "cone"),
        //: "red" as it goes with the shape word "cylinder"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "cylinder"),
    }},
    {{
        //: "green" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "pyramid"),
        //: "green" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "sphere"),
        //: "green" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "cube"),
        //: "green" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "cuboid"),
        //: "green" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "cone"),
        //: "green" as it goes with the shape word "cylinder"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "cylinder"),
    }},
    {{
        //: "yellow" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "pyramid"),
        //: "yellow" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "sphere"),
        //: "yellow" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "cube"),
        //: "yellow" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "cuboid"),
        //: "yellow" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "cone"),
        //: "yellow" as it goes with the shape word "cylinder"; the plain word where the language
        //: has no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "cylinder"),
    }},
    {{
        //: "blue" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "pyramid"),
        //: "blue" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "sphere"),
        //: "blue" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "cube"),
        //: "blue" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "cuboid"),
        //: "blue" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "cone"),
        //: "blue" as it goes with the shape word "cylinder"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "cylinder"),
    }},
    {{
        //: "big" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "pyramid"),
        //: "big" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "sphere"),
        //: "big" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "cube"),
        //: "big" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "cuboid"),
        //: "big" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "cone"),
        //: "big" as it goes with the shape word "cylinder"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "cylinder"),
    }},
    {{
        //: "small" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "pyramid"),
        //: "small" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "sphere"),
        //: "small" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "cube"),
        //: "small" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "cuboid"),
        //: "small" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "cone"),
        //: "small" as it goes with the shape word "cylinder"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "cylinder"),
    }},
}};

// The forms of a colour or size word (by its row in AgreeingWords) for every shape.
QStringList FormsOf(std::size_t word)
{
    QStringList forms;
    for (const Agreeing &form : AgreeingWords[word])
        forms << form.Translated();
    return forms;
}

// Each source picture and the index of the shape word that names it.
struct Source
{
    const char *resource;
    const char *tag;
};
constexpr std::array<Source, 6> Sources{{{":/pyramid.bmp", "0"},
                                         {":/cylinder.bmp", "5"},
                                         {":/cone.bmp", "4"},
                                         {":/cuboid.bmp", "3"},
                                         {":/cube.bmp", "2"},
                                         {":/sphere.bmp", "1"}}};

// The sheet, row by row. Row 0's word slots stand a little further right than the others'.
struct SheetRow
{
    int pictureTop;
    int wordTop;
};
constexpr std::array<SheetRow, 6> SheetRows{
    {{240, 420}, {1080, 1260}, {1920, 2100}, {2760, 2940}, {3600, 3780}, {4440, 4680}}};
constexpr int SlotWidth = 1395;
constexpr int PictureSlotLeft = 180;
constexpr int PictureMarkerX = 120;
constexpr int PictureMarkerLength = 780;
constexpr int WordMarkerLength = 1375;
// Each word marker lies 45 twips below its slot's lower edge.
constexpr int MarkerBelowWordTop = 480;

struct SlotLefts
{
    int shape;
    int shapeWidth;
    int colour;
    int size;
};
constexpr SlotLefts FirstRowSlots{1155, 1365, 2580, 4020};
constexpr SlotLefts OtherRowSlots{1080, 1395, 2520, 3960};
// Row 0's shape marker starts 15 twips left of its slot; the others start at their slot.
constexpr int FirstRowShapeMarkerLeft = 1140;
constexpr int NarrowestShapeSlot = FirstRowSlots.shapeWidth;
constexpr double NamePoints = 24;
constexpr int NameLabelWidth = 1515;
constexpr int NameLabelHeight = 435;

QString NameCaption()
{
    //: The label before the box where the pupil types their name, in large type (24 points,
    //: about 100 pixels wide); the printed page puts it before the name too. Keep it short.
    return QCoreApplication::translate("FormMain", "Name:");
}

// An array member's name, as "lblShape(3)".
QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Whether the words of the language shown, every form of them, fit their slots in this face.
bool WordsFit(const QFont &face)
{
    const QFontMetricsF words(face);
    auto fits = [&words](const auto &list, int slotWidth) {
        return std::all_of(list.begin(), list.end(), [&](const Word &word) {
            return words.horizontalAdvance(word.Translated()) <= Px(slotWidth);
        });
    };
    bool formsFit = true;
    for (std::size_t word = 0; word < AgreeingWords.size(); ++word)
        for (const QString &form : FormsOf(word))
            formsFit = formsFit && words.horizontalAdvance(form) <= Px(SlotWidth);
    return fits(ShapeWords, NarrowestShapeSlot) && fits(ColourWords, SlotWidth) &&
           fits(SizeWords, SlotWidth) && formsFit;
}

// Whether the words of the language shown fit their slots, and the name label its place, in the
// regular face; if not, they are set in its narrow cut.
bool WordsWantTheNarrowCut()
{
    const QFontMetricsF name(SansFont(NamePoints));
    return !(WordsFit(SansFont(WordPoints)) &&
             name.horizontalAdvance(NameCaption()) <= Px(NameLabelWidth));
}

// The words' face: the layout's, or its narrow cut at the layout's size; where a word is wider
// than its slot even so (a word of a script the face does not have, drawn from another face),
// the narrow cut as much smaller as the words need, for that language only.
QFont WordFace(bool narrow)
{
    QFont face = SansFont(WordPoints, false, narrow);
    for (double points = WordPoints - 0.75; narrow && !WordsFit(face) && points >= CaptionPoints;
         points -= 0.75)
        face = SansFont(points, false, true);
    return face;
}

// How far below the top of its line the caption's ink reaches, drawn on the baseline of the face
// asked for, whatever face its characters come from.
double InkBottom(const QString &caption, const QFont &face)
{
    QTextLayout layout(caption, face);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    double bottom = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            bottom = std::max(
                bottom, run.rawFont().pathForGlyph(glyphs[i]).boundingRect().bottom() + at[i].y());
    }
    return bottom + QFontMetricsF(face).ascent() - line.ascent();
}

// The name's label in the layout's size, or as much smaller as its caption needs to show whole
// within the label's place: what hangs below the baseline ("Imię", and "なまえ", drawn from another
// face) would otherwise be cut off at its bottom.
QFont NameFace(bool narrow)
{
    double points = NamePoints;
    QFont face = SansFont(points, false, narrow);
    // Round letters overshoot the baseline by less than a pixel, which antialiasing shows faintly
    // or not at all.
    while (InkBottom(NameCaption(), face) > Px(NameLabelHeight) + 1 && points > CaptionPoints) {
        points -= 0.75;
        face = SansFont(points, false, narrow);
    }
    return face;
}

// Elements carry their names, for tests and accessibility.
template <typename T> T *Named(T *element, const char *name, int index = -1)
{
    element->setObjectName(index < 0 ? QString::fromLatin1(name) : Indexed(name, index));
    return element;
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

template <typename Group = GroupFrame>
Group *MakeGroup(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *group = Named(new Group(caption, place, parent), name);
    group->setFont(SansFont(CaptionPoints));
    SetTextColour(group, Qt::black);
    return group;
}

// The width of a word's label: the English word's as the layout gives it; a word in another
// language is sized to fit its widest form, as the layout sizes each word, within its group.
int WordWidth(const Word &word, const QStringList &forms, const QFont &face, int groupWidth)
{
    if (std::all_of(forms.begin(), forms.end(),
                    [&word](const QString &form) { return form == QLatin1String(word.source); }))
        return word.width;
    double widest = 0;
    for (const QString &form : forms)
        widest = std::max(widest, QFontMetricsF(face).horizontalAdvance(form));
    const int fitted = int(std::ceil(widest + 1)) * TwipsPerPixel;
    return std::min(fitted, groupWidth - 2 * Margin);
}

// firstForms: the row of the words' forms in AgreeingWords, or -1 for the shape words.
template <std::size_t N>
std::array<WordButton *, N> MakeWords(GroupFrame *group, const char *name,
                                      const std::array<Word, N> &words, const QFont &face,
                                      int firstForms = -1)
{
    std::array<WordButton *, N> buttons{};
    for (std::size_t i = 0; i < N; ++i) {
        const QString caption = words[i].Translated();
        QStringList forms{caption};
        if (firstForms >= 0)
            forms << FormsOf(std::size_t(firstForms) + i);
        const int width = WordWidth(words[i], forms, face, group->width() * TwipsPerPixel);
        buttons[i] = new WordButton(std::int16_t(i), caption,
                                    TwipsRect(Margin, WordTops[i], width, WordHeight), group);
        Named(buttons[i], name, int(i));
        buttons[i]->setFont(face);
    }
    return buttons;
}

SlotLabel *MakeSlot(QWidget *parent, const char *name, std::int16_t row, int left, int top,
                    int width, const QFont &face)
{
    auto *slot =
        Named(new SlotLabel(row, EmptySlotText, TwipsRect(left, top, width, WordHeight), parent),
              name, row);
    slot->setFont(face);
    return slot;
}

void MirrorForRightToLeft(QWidget &area)
{
    // The layout in twips is the left-to-right one, and stays the one truth: a language read
    // from the right reads the sheet from the right, so every element stands mirrored within its
    // parent. A picture inside its box is not mirrored: a solid's shading is no text.
    if (area.layoutDirection() != Qt::RightToLeft)
        return;
    for (QWidget *element : area.findChildren<QWidget *>())
        if (const QWidget *parent = element->parentWidget(); parent && !element->isWindow())
            element->setGeometry(
                QStyle::visualRect(Qt::RightToLeft, parent->rect(), element->geometry()));
}

} // namespace

QString AgreeingWord(SlotColumn column, std::size_t word, int shape)
{
    const std::size_t row = column == SlotColumn::Size ? ColourWords.size() + word : word;
    if (shape < 0 || row >= AgreeingWords.size())
        return (column == SlotColumn::Size ? SizeWords[word] : ColourWords[word]).Translated();
    return AgreeingWords[row][std::size_t(shape)].Translated();
}

void MakeElements(QMainWindow &window, FormElements &ui)
{
    // Before the first element is made, so that each is presented so from the first question
    // about it on.
    PresentElementsAccessibly();
    ui.formMain = &window;
    window.setObjectName(QStringLiteral("formMain"));
    // The menu speaks in the same face as the words; the toolkit's own default may be any face
    // the system has, a monospaced one included.
    window.menuBar()->setFont(SansFont(CaptionPoints));
    // It shows the item the keyboard stands on, as the application's style may not.
    auto *menuStyle = new MenuBarStyle;
    menuStyle->setParent(window.menuBar());
    window.menuBar()->setStyle(menuStyle);
    ui.menuNew = Named(window.menuBar()->addAction(
                           //: The menu command that clears the sheet to start again. The & marks
                           //: its access key (Alt and that letter): choose one the other two
                           //: commands do not use.
                           QCoreApplication::translate("FormMain", "&New")),
                       "menuNew");
    ui.menuPrint = Named(window.menuBar()->addAction(
                             //: The menu command that prints the sheet; & marks its access key.
                             QCoreApplication::translate("FormMain", "&Print")),
                         "menuPrint");
    ui.menuEnd = Named(window.menuBar()->addAction(
                           //: The menu command that ends the program; & marks its access key.
                           QCoreApplication::translate("FormMain", "&End")),
                       "menuEnd");
    //: What a screen reader calls the menu bar.
    window.menuBar()->setAccessibleName(QCoreApplication::translate("FormMain", "Menu"));

    // The inner area holds every element whole, with the groups' left margin on the right and
    // at the bottom too.
    auto *area = new QWidget(&window);
    //: What a screen reader calls the window's inside, which holds the whole worksheet.
    area->setAccessibleName(QCoreApplication::translate("FormMain", "Worksheet"));
    area->setFixedSize(Px(ContentRight + Margin), Px(ContentBottom + Margin));
    window.setCentralWidget(area);

    ui.frmShapes =
        MakeGroup(area, "frmShapes",
                  //: The small title over the group of shape words.
                  QCoreApplication::translate("FormMain", "Shapes"), TwipsRect(60, 0, 1515, 2775));
    ui.frmColours = MakeGroup(area, "frmColours",
                              //: The small title over the group of colour words.
                              QCoreApplication::translate("FormMain", "Colours"),
                              TwipsRect(60, 2820, 1515, 1875));
    ui.frmSizes = MakeGroup(area, "frmSizes",
                            //: The small title over the group of size words (big, small).
                            QCoreApplication::translate("FormMain", "Sizes"),
                            TwipsRect(60, 4740, 1515, 1095));
    ui.frmPics = MakeGroup(area, "frmPics",
                           //: The small title over the six grey pictures of solids to choose from.
                           QCoreApplication::translate("FormMain", "Pictures"),
                           TwipsRect(1620, 0, 1035, 5355));
    ui.frmSentences = MakeGroup<SentencesFrame>(
        area, "frmSentences",
        //: The small title over the worksheet: six rows, each a
        //: picture and its three words, read as a sentence.
        QCoreApplication::translate("FormMain", "Sentences"), TwipsRect(2700, 0, 5475, 5355));

    const bool narrow = WordsWantTheNarrowCut();
    const QFont wordFace = WordFace(narrow);
    ui.lblShape = MakeWords(ui.frmShapes, "lblShape", ShapeWords, wordFace);
    ui.lblColour = MakeWords(ui.frmColours, "lblColour", ColourWords, wordFace, 0);
    ui.lblSize = MakeWords(ui.frmSizes, "lblSize", SizeWords, wordFace, int(ColourWords.size()));
    for (WordButton *word : ui.lblShape)
        SetTextColour(word, Qt::black);
    for (WordButton *word : ui.lblSize)
        SetTextColour(word, Qt::black);

    for (std::int16_t i = 0; i < RowCount; ++i) {
        ui.picImage[i] =
            // Each source picture stands level with the sheet's picture slot of the same row.
            Named(new PictureBox(i, PictureBox::Kind::Source,
                                 TwipsRect(120, SheetRows[i].pictureTop, SlotSize, SlotSize),
                                 ui.frmPics),
                  "picImage", i);
        ui.picImage[i]->SetTag(QString::fromLatin1(Sources[i].tag));
        // A screen reader calls each picture by the word that names its solid.
        ui.picImage[i]->setAccessibleName(ui.lblShape[ui.picImage[i]->Tag().toInt()]->text());
        ui.picImage[i]->SetPicture(QImage(QString::fromLatin1(Sources[i].resource), "BMP"));
    }

    const std::array<QString, 3> headings{
        //: The heading over the sheet's column of shape words (small bold type, also printed).
        QCoreApplication::translate("FormMain", "Shape"),
        //: The heading over the sheet's column of colour words.
        QCoreApplication::translate("FormMain", "Colour"),
        //: The heading over the sheet's column of size words.
        QCoreApplication::translate("FormMain", "Size")};
    const std::array<int, 3> headingLefts{1200, 2580, 4020};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        ui.lblMisc[i] = Named(new CaptionLabel(headings[i], ui.frmSentences), "lblMisc", int(i));
        ui.lblMisc[i]->setGeometry(TwipsRect(headingLefts[i], 180, SlotWidth, 195));
        ui.lblMisc[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ui.lblMisc[i]->setFont(SansFont(CaptionPoints, true));
    }

    for (std::int16_t r = 0; r < RowCount; ++r) {
        const SheetRow &row = SheetRows[r];
        const SlotLefts &at = r == 0 ? FirstRowSlots : OtherRowSlots;
        const int shapeMarkerLeft = r == 0 ? FirstRowShapeMarkerLeft : at.shape;

        ui.picRandom[r] =
            Named(new PictureBox(r, PictureBox::Kind::Slot,
                                 TwipsRect(PictureSlotLeft, row.pictureTop, SlotSize, SlotSize),
                                 ui.frmSentences),
                  "picRandom", r);
        ui.lblRandomShape[r] = MakeSlot(ui.frmSentences, "lblRandomShape", r, at.shape, row.wordTop,
                                        at.shapeWidth, wordFace);
        ui.lblRandomColour[r] = MakeSlot(ui.frmSentences, "lblRandomColour", r, at.colour,
                                         row.wordTop, SlotWidth, wordFace);
        ui.lblRandomSize[r] = MakeSlot(ui.frmSentences, "lblRandomSize", r, at.size, row.wordTop,
                                       SlotWidth, wordFace);
        // People count the rows from 1.
        //: What a screen reader calls the sheet's picture slot of row %1 (counted from 1).
        ui.picRandom[r]->setAccessibleName(
            QCoreApplication::translate("FormMain", "row %1 picture").arg(r + 1));
        ui.picRandom[r]->setAccessibleDescription(EmptyDescription());
        //: What a screen reader calls the sheet's slot for the shape word of row %1.
        ui.lblRandomShape[r]->setAccessibleName(
            QCoreApplication::translate("FormMain", "row %1 shape").arg(r + 1));
        //: What a screen reader calls the sheet's slot for the colour word of row %1.
        ui.lblRandomColour[r]->setAccessibleName(
            QCoreApplication::translate("FormMain", "row %1 colour").arg(r + 1));
        //: What a screen reader calls the sheet's slot for the size word of row %1.
        ui.lblRandomSize[r]->setAccessibleName(
            QCoreApplication::translate("FormMain", "row %1 size").arg(r + 1));

        const int markerY = row.wordTop + MarkerBelowWordTop;
        ui.lineRandomPic[r] = ui.frmSentences->AddMarker(
            Indexed("lineRandomPic", r), QLine(PictureMarkerX, row.pictureTop, PictureMarkerX,
                                               row.pictureTop + PictureMarkerLength));
        ui.lineRandomShape[r] = ui.frmSentences->AddMarker(
            Indexed("lineRandomShape", r),
            QLine(shapeMarkerLeft, markerY, shapeMarkerLeft + WordMarkerLength, markerY));
        ui.lineRandomColour[r] = ui.frmSentences->AddMarker(
            Indexed("lineRandomColour", r),
            QLine(at.colour, markerY, at.colour + WordMarkerLength, markerY));
        ui.lineRandomSize[r] = ui.frmSentences->AddMarker(
            Indexed("lineRandomSize", r),
            QLine(at.size, markerY, at.size + WordMarkerLength, markerY));
    }

    ui.Label1 = Named(new CaptionLabel(NameCaption(), area), "Label1");
    ui.Label1->setGeometry(TwipsRect(1620, 5400, NameLabelWidth, NameLabelHeight));
    ui.Label1->setFont(NameFace(narrow));
    ui.Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ui.txtName = Named(new QLineEdit(area), "txtName");
    ui.txtName->setGeometry(TwipsRect(3180, 5400, 4995, 480));
    ui.txtName->setFont(SansFont(13.5));
    // Bounded: a name pasted into itself again and again would otherwise double until memory
    // runs out.
    ui.txtName->setMaxLength(NameLimit);
    ui.txtName->setValidator(new NameValidator(ui.txtName));
    QPalette namePalette = ui.txtName->palette();
    namePalette.setColor(QPalette::Base, Qt::white);
    namePalette.setColor(QPalette::Text, Qt::black);
    ui.txtName->setPalette(namePalette);
    //: What a screen reader calls the box where the pupil types their name.
    ui.txtName->setAccessibleName(QCoreApplication::translate("FormMain", "Name"));
    ui.Label1->setBuddy(ui.txtName);

    // The name box, each group of words as one stop at its first word to begin with (a group
    // that takes no clicks is passed over), the source pictures and the sheet's picture slots.
    QWidget *previous = ui.txtName;
    auto chain = [&previous](const auto &words) {
        for (WordButton *word : words) {
            QWidget::setTabOrder(previous, word);
            previous = word;
        }
        words.front()->setFocusPolicy(Qt::TabFocus);
    };
    chain(ui.lblShape);
    chain(ui.lblColour);
    chain(ui.lblSize);
    for (PictureBox *box : ui.picImage) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
    for (PictureBox *box : ui.picRandom) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
    ui.txtName->setFocus();

    MirrorForRightToLeft(*area);
}
