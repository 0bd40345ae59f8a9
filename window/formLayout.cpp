// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/formLayout.h"

#include "window/access/accessibleElements.h"
#include "window/elements/captionLabel.h"
#include "window/elements/menuBarStyle.h"
#include "window/elements/nameValidator.h"
#include "window/layout/faces.h"
#include "window/layout/sansFont.h"
#include "window/layout/twips.h"
#include "window/layout/windowPlace.h"
#include "window/layout/words.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// Everything below is in twips, measured from the top left of the element's container.
constexpr int Margin = 60;
constexpr int WordHeight = 435;
constexpr int SlotSize = 795;
constexpr int ContentRight = 2700 + 5475; // frmSentences' right edge
constexpr int ContentBottom = 5400 + 480; // txtName's lower edge
// The width of each group of words.
constexpr int WordGroupWidth = 1515;

constexpr std::array<int, 6> WordTops{180, 600, 1020, 1440, 1860, 2280};

// Each source picture and the index of the shape word that names it.
struct Source
{
    const char *resource;
    std::int16_t shape;
};
constexpr std::array<Source, 6> Sources{{{":/pyramid.bmp", 0},
                                         {":/cylinder.bmp", 5},
                                         {":/cone.bmp", 4},
                                         {":/cuboid.bmp", 3},
                                         {":/cube.bmp", 2},
                                         {":/sphere.bmp", 1}}};

// The sheet, row by row. Row 0's word slots stand a little further right than the others'.
struct SheetRow
{
    int pictureTop;
    int wordTop;
};
constexpr std::array<SheetRow, 6> SheetRows{
    {{240, 420}, {1080, 1260}, {1920, 2100}, {2760, 2940}, {3600, 3780}, {4440, 4680}}};
constexpr int SlotWidth = WordSlotWidth;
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
static_assert(NarrowestShapeSlot == FirstRowSlots.shapeWidth);

// An array member's name, as "lblShape(3)".
QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name), QString::number(index));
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
Group *MakeGroup(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                 const LayoutScale &scale)
{
    auto *group = Named(new Group(caption, place, parent), name);
    group->setFont(SansFont(scale.Points(CaptionPoints)));
    SetTextColour(group, Qt::black);
    return group;
}

// The width of a word's label in twips: the English word's as the layout gives it; a word in
// another language is sized to fit its widest form, as the layout sizes each word, within its
// group.
int WordWidth(SlotColumn column, std::size_t word, const QFont &face, const LayoutScale &scale)
{
    const QStringList forms = ShownForms(column, word);
    const QLatin1String english(EnglishWord(column, word));
    if (std::all_of(forms.begin(), forms.end(),
                    [&english](const QString &form) { return form == english; }))
        return EnglishWidth(column, word);
    double widest = 0;
    for (const QString &form : forms)
        widest = std::max(widest, QFontMetricsF(face).horizontalAdvance(form));
    const int fitted = int(std::ceil(widest / scale.Factor() + 1)) * TwipsPerPixel;
    return std::min(fitted, WordGroupWidth - 2 * Margin);
}

// The words of a column's group, each in its plain form to begin with.
template <std::size_t N>
std::array<WordButton *, N> MakeWords(GroupFrame *group, const char *name, SlotColumn column,
                                      const QFont &face, const LayoutScale &scale)
{
    std::array<WordButton *, N> buttons{};
    for (std::size_t i = 0; i < N; ++i) {
        const int width = WordWidth(column, i, face, scale);
        buttons[i] = new WordButton(std::int16_t(i), ShownWord(column, i),
                                    scale.Rect(Margin, WordTops[i], width, WordHeight), group);
        Named(buttons[i], name, int(i));
        buttons[i]->setFont(face);
    }
    return buttons;
}

SlotLabel *MakeSlot(QWidget *parent, const char *name, std::int16_t row, int left, int top,
                    int width, const QFont &face, const LayoutScale &scale)
{
    auto *slot =
        Named(new SlotLabel(row, EmptySlotText, scale.Rect(left, top, width, WordHeight), parent),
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

LayoutScale MakeElements(QMainWindow &window, FormElements &ui, const QScreen *fitInto)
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
                           QCoreApplication::translate("FormLayout", "&New")),
                       "menuNew");
    ui.menuPrint = Named(window.menuBar()->addAction(
                             //: The menu command that prints the sheet; & marks its access key.
                             QCoreApplication::translate("FormLayout", "&Print")),
                         "menuPrint");
    ui.menuEnd = Named(window.menuBar()->addAction(
                           //: The menu command that ends the program; & marks its access key.
                           QCoreApplication::translate("FormLayout", "&End")),
                       "menuEnd");
    //: What a screen reader calls the menu bar.
    window.menuBar()->setAccessibleName(QCoreApplication::translate("FormLayout", "Menu"));

    // The inner area holds every element whole, with the groups' left margin on the right and
    // at the bottom too. Under the menu bar it makes the window, which must fit its screen: the
    // layout's scale is the one at which it does, at the desktop's scale. The menu bar's margins
    // stay as the style has them at any scale, so its height is asked of it at each scale tried.
    auto windowAt = [&window](const LayoutScale &at) {
        window.menuBar()->setFont(SansFont(at.Points(CaptionPoints)));
        return QSize(at.Px(ContentRight + Margin),
                     at.Px(ContentBottom + Margin) + window.menuBar()->sizeHint().height());
    };
    const LayoutScale scale = fitInto ? LayoutScaleToFit(*fitInto, windowAt) : LayoutScale();
    if (fitInto)
        window.menuBar()->setFont(SansFont(scale.Points(CaptionPoints)));

    auto *area = new QWidget(&window);
    //: What a screen reader calls the window's inside, which holds the whole worksheet.
    area->setAccessibleName(QCoreApplication::translate("FormLayout", "Worksheet"));
    area->setFixedSize(scale.Px(ContentRight + Margin), scale.Px(ContentBottom + Margin));
    window.setCentralWidget(area);

    ui.frmShapes = MakeGroup(area, "frmShapes",
                             //: The small title over the group of shape words.
                             QCoreApplication::translate("FormLayout", "Shapes"),
                             scale.Rect(60, 0, WordGroupWidth, 2775), scale);
    ui.frmColours = MakeGroup(area, "frmColours",
                              //: The small title over the group of colour words.
                              QCoreApplication::translate("FormLayout", "Colours"),
                              scale.Rect(60, 2820, WordGroupWidth, 1875), scale);
    ui.frmSizes = MakeGroup(area, "frmSizes",
                            //: The small title over the group of size words (big, small).
                            QCoreApplication::translate("FormLayout", "Sizes"),
                            scale.Rect(60, 4740, WordGroupWidth, 1095), scale);
    ui.frmPics = MakeGroup(area, "frmPics",
                           //: The small title over the six grey pictures of solids to choose from.
                           QCoreApplication::translate("FormLayout", "Pictures"),
                           scale.Rect(1620, 0, 1035, 5355), scale);
    ui.frmSentences =
        MakeGroup<SentencesFrame>(area, "frmSentences",
                                  //: The small title over the worksheet: six rows, each a
                                  //: picture and its three words, read as a sentence.
                                  QCoreApplication::translate("FormLayout", "Sentences"),
                                  scale.Rect(2700, 0, 5475, 5355), scale);

    const bool narrow = WordsWantTheNarrowCut(scale);
    const QFont wordFace = WordFace(narrow, scale);
    ui.lblShape = MakeWords<6>(ui.frmShapes, "lblShape", SlotColumn::Shape, wordFace, scale);
    ui.lblColour = MakeWords<4>(ui.frmColours, "lblColour", SlotColumn::Colour, wordFace, scale);
    ui.lblSize = MakeWords<2>(ui.frmSizes, "lblSize", SlotColumn::Size, wordFace, scale);
    for (WordButton *word : ui.lblShape)
        SetTextColour(word, Qt::black);
    for (WordButton *word : ui.lblSize)
        SetTextColour(word, Qt::black);

    for (std::int16_t i = 0; i < RowCount; ++i) {
        ui.picImage[i] =
            // Each source picture stands level with the sheet's picture slot of the same row.
            Named(new PictureBox(i, PictureBox::Kind::Source,
                                 TwipsRect(120, SheetRows[i].pictureTop, SlotSize, SlotSize),
                                 ui.frmPics, scale.Factor()),
                  "picImage", i);
        // The tag ties the picture to its shape word, by the word's index.
        ui.picImage[i]->SetTag(QString::number(Sources[i].shape));
        // A screen reader calls each picture by the word that names its solid.
        ui.picImage[i]->setAccessibleName(ShownWord(SlotColumn::Shape, Sources[i].shape));
        ui.picImage[i]->SetPicture(QImage(QString::fromLatin1(Sources[i].resource), "BMP"));
    }

    const std::array<QString, 3> headings{
        //: The heading over the sheet's column of shape words (small bold type, also printed).
        QCoreApplication::translate("FormLayout", "Shape"),
        //: The heading over the sheet's column of colour words.
        QCoreApplication::translate("FormLayout", "Colour"),
        //: The heading over the sheet's column of size words.
        QCoreApplication::translate("FormLayout", "Size")};
    const std::array<int, 3> headingLefts{1200, 2580, 4020};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        ui.lblMisc[i] = Named(new CaptionLabel(headings[i], ui.frmSentences), "lblMisc", int(i));
        ui.lblMisc[i]->setGeometry(scale.Rect(headingLefts[i], 180, SlotWidth, 195));
        ui.lblMisc[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ui.lblMisc[i]->setFont(SansFont(scale.Points(CaptionPoints), true));
    }

    for (std::int16_t r = 0; r < RowCount; ++r) {
        const SheetRow &row = SheetRows[r];
        const SlotLefts &at = r == 0 ? FirstRowSlots : OtherRowSlots;
        const int shapeMarkerLeft = r == 0 ? FirstRowShapeMarkerLeft : at.shape;

        ui.picRandom[r] =
            Named(new PictureBox(r, PictureBox::Kind::Slot,
                                 TwipsRect(PictureSlotLeft, row.pictureTop, SlotSize, SlotSize),
                                 ui.frmSentences, scale.Factor()),
                  "picRandom", r);
        ui.lblRandomShape[r] = MakeSlot(ui.frmSentences, "lblRandomShape", r, at.shape, row.wordTop,
                                        at.shapeWidth, wordFace, scale);
        ui.lblRandomColour[r] = MakeSlot(ui.frmSentences, "lblRandomColour", r, at.colour,
                                         row.wordTop, SlotWidth, wordFace, scale);
        ui.lblRandomSize[r] = MakeSlot(ui.frmSentences, "lblRandomSize", r, at.size, row.wordTop,
                                       SlotWidth, wordFace, scale);
        // People count the rows from 1.
        //: What a screen reader calls the sheet's picture slot of row %1 (counted from 1).
        ui.picRandom[r]->setAccessibleName(
            QCoreApplication::translate("FormLayout", "row %1 picture").arg(r + 1));
        ui.picRandom[r]->setAccessibleDescription(EmptyDescription());
        //: What a screen reader calls the sheet's slot for the shape word of row %1.
        ui.lblRandomShape[r]->setAccessibleName(
            QCoreApplication::translate("FormLayout", "row %1 shape").arg(r + 1));
        //: What a screen reader calls the sheet's slot for the colour word of row %1.
        ui.lblRandomColour[r]->setAccessibleName(
            QCoreApplication::translate("FormLayout", "row %1 colour").arg(r + 1));
        //: What a screen reader calls the sheet's slot for the size word of row %1.
        ui.lblRandomSize[r]->setAccessibleName(
            QCoreApplication::translate("FormLayout", "row %1 size").arg(r + 1));

        const int markerY = row.wordTop + MarkerBelowWordTop;
        ui.lineRandomPic[r] =
            ui.frmSentences->AddMarker(Indexed("lineRandomPic", r),
                                       QLine(PictureMarkerX, row.pictureTop, PictureMarkerX,
                                             row.pictureTop + PictureMarkerLength),
                                       scale);
        ui.lineRandomShape[r] = ui.frmSentences->AddMarker(
            Indexed("lineRandomShape", r),
            QLine(shapeMarkerLeft, markerY, shapeMarkerLeft + WordMarkerLength, markerY), scale);
        ui.lineRandomColour[r] = ui.frmSentences->AddMarker(
            Indexed("lineRandomColour", r),
            QLine(at.colour, markerY, at.colour + WordMarkerLength, markerY), scale);
        ui.lineRandomSize[r] = ui.frmSentences->AddMarker(
            Indexed("lineRandomSize", r),
            QLine(at.size, markerY, at.size + WordMarkerLength, markerY), scale);
    }

    ui.Label1 = Named(new CaptionLabel(NameCaption(), area), "Label1");
    ui.Label1->setGeometry(scale.Rect(1620, 5400, NameLabelWidth, NameLabelHeight));
    ui.Label1->setFont(NameFace(narrow, scale));
    ui.Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ui.txtName = Named(new QLineEdit(area), "txtName");
    ui.txtName->setGeometry(scale.Rect(3180, 5400, 4995, 480));
    ui.txtName->setFont(SansFont(scale.Points(13.5)));
    // Bounded: a name pasted into itself again and again would otherwise double until memory
    // runs out.
    ui.txtName->setMaxLength(NameLimit);
    ui.txtName->setValidator(new NameValidator(ui.txtName));
    QPalette namePalette = ui.txtName->palette();
    namePalette.setColor(QPalette::Base, Qt::white);
    namePalette.setColor(QPalette::Text, Qt::black);
    ui.txtName->setPalette(namePalette);
    // Qt lays the name out in the direction of its first letter, but starts an empty box at the
    // left: in a window read from the right, the caret waits at the right, where the name starts.
    if (window.layoutDirection() == Qt::RightToLeft)
        ui.txtName->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    //: What a screen reader calls the box where the pupil types their name.
    ui.txtName->setAccessibleName(QCoreApplication::translate("FormLayout", "Name"));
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
    return scale;
}
