#include "window/formMain.h"

#include "window/bitmap.h"
#include "window/checkWord.h"
#include "window/choosePicture.h"
#include "window/cupsPrintJob.h"
#include "window/nameValidator.h"
#include "window/printSheet.h"
#include "window/sheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>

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

struct Word
{
    const char *caption;
    int width;
};
constexpr std::array<Word, 6> ShapeWords{{{"pyramid", 1290},
                                          {"sphere", 1125},
                                          {"cube", 795},
                                          {"cuboid", 1095},
                                          {"cone", 795},
                                          {"cylinder", 1260}}};
constexpr std::array<Word, 4> ColourWords{
    {{"red", 540}, {"green", 945}, {"yellow", 1035}, {"blue", 705}}};
constexpr std::array<Word, 2> SizeWords{{{"big", 510}, {"small", 855}}};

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

const QColor MarkerColour(255, 0, 0);

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr int MostSizeCorrections = 3;

// Light colours of the window's own, the same on every desktop: grey window, white boxes, black
// text, grey text where a group takes no clicks. (The toolkit's styles follow the desktop's
// theme into the dark, so they cannot be asked for a light palette.)
QPalette LightPalette()
{
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    QPalette palette(Qt::black, window, window.lighter(150), dark, window.darker(130), Qt::black,
                     Qt::white, Qt::white, window);
    palette.setColor(QPalette::Midlight, window.darker(130).lighter(110));
    palette.setColor(QPalette::Shadow, dark.darker(135));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    palette.setColor(QPalette::Link, QColor(48, 140, 198));
    const QColor disabledText(190, 190, 190);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

// Elements carry their names, as "lblShape(3)" for array members, for tests and accessibility.
template <typename T> T *Named(T *element, const char *name, int index = -1)
{
    element->setObjectName(index < 0
                               ? QString::fromLatin1(name)
                               : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
    return element;
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QGroupBox *MakeGroup(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *group = Named(new GroupFrame(caption, place, parent), name);
    group->setFont(SansFont(CaptionPoints));
    SetTextColour(group, Qt::black);
    return group;
}

template <std::size_t N>
std::array<WordLabel *, N> MakeWords(QGroupBox *group, const char *name,
                                     const std::array<Word, N> &words)
{
    std::array<WordLabel *, N> labels{};
    for (std::size_t i = 0; i < N; ++i) {
        labels[i] =
            new WordLabel(std::int16_t(i), QString::fromLatin1(words[i].caption),
                          TwipsRect(Margin, WordTops[i], words[i].width, WordHeight), group);
        Named(labels[i], name, int(i));
        labels[i]->setFont(SansFont(WordPoints));
        labels[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return labels;
}

WordLabel *MakeSlot(QWidget *parent, const char *name, std::int16_t row, int left, int top,
                    int width)
{
    auto *slot =
        Named(new WordLabel(row, EmptySlotText, TwipsRect(left, top, width, WordHeight), parent),
              name, row);
    slot->SetBlankCaption(EmptySlotText);
    slot->setFont(SansFont(WordPoints));
    slot->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return slot;
}

} // namespace

FormMain::FormMain(std::unique_ptr<RandomSource> random, std::unique_ptr<PrintJob> printJob,
                   QWidget *parent)
    : QMainWindow(parent), showMessage([this](const QString &message) {
          QMessageBox::warning(this, windowTitle(), message);
      }),
      m_random(random ? std::move(random) : std::make_unique<ClockRandom>()),
      m_printJob(printJob ? std::move(printJob) : std::make_unique<CupsPrintJob>())
{
    BuildLayout();
    WireEvents();
    // A window manager that grants a size other than the window's own gets it back once the
    // change has settled; one that insists is let be.
    m_keepSize.setSingleShot(true);
    m_keepSize.setInterval(200);
    connect(&m_keepSize, &QTimer::timeout, this, &FormMain::KeepSize);
    StartSheet(*this);
}

FormMain::~FormMain() = default;

void FormMain::BuildLayout()
{
    setWindowTitle(QStringLiteral("Pickwell"));
    // A plain top-level window with only a close button. It stays in the task bar and in the
    // window switcher: most window managers keep a window that skips the task bar out of the
    // switcher too, and a covered window could then not be found again. A utility window is
    // worse still: window managers neither focus nor raise it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The window keeps its own light colours whatever the desktop's theme: the words and
    // captions are black, which only reads on a light window.
    setPalette(LightPalette());

    setObjectName(QStringLiteral("formMain"));
    // The menu speaks in the same face as the words; the toolkit's own default may be any face
    // the system has, a monospaced one included.
    menuBar()->setFont(SansFont(CaptionPoints));
    menuNew = Named(menuBar()->addAction(QStringLiteral("&New")), "menuNew");
    menuPrint = Named(menuBar()->addAction(QStringLiteral("&Print")), "menuPrint");
    menuEnd = Named(menuBar()->addAction(QStringLiteral("&End")), "menuEnd");
    menuBar()->setAccessibleName(tr("Menu"));

    // The inner area holds every element whole, with the groups' left margin on the right and
    // at the bottom too.
    auto *area = new QWidget(this);
    area->setAccessibleName(tr("Worksheet"));
    area->setFixedSize(Px(ContentRight + Margin), Px(ContentBottom + Margin));
    setCentralWidget(area);

    frmShapes =
        MakeGroup(area, "frmShapes", QStringLiteral("Shapes"), TwipsRect(60, 0, 1515, 2775));
    frmColours =
        MakeGroup(area, "frmColours", QStringLiteral("Colours"), TwipsRect(60, 2820, 1515, 1875));
    frmSizes =
        MakeGroup(area, "frmSizes", QStringLiteral("Sizes"), TwipsRect(60, 4740, 1515, 1095));
    frmPics =
        MakeGroup(area, "frmPics", QStringLiteral("Pictures"), TwipsRect(1620, 0, 1035, 5355));
    frmSentences = MakeGroup(area, "frmSentences", QStringLiteral("Sentences"),
                             TwipsRect(2700, 0, 5475, 5355));

    lblShape = MakeWords(frmShapes, "lblShape", ShapeWords);
    lblColour = MakeWords(frmColours, "lblColour", ColourWords);
    lblSize = MakeWords(frmSizes, "lblSize", SizeWords);
    for (WordLabel *word : lblShape)
        SetTextColour(word, Qt::black);
    for (WordLabel *word : lblSize)
        SetTextColour(word, Qt::black);

    for (std::int16_t i = 0; i < RowCount; ++i) {
        picImage[i] =
            // Each source picture stands level with the sheet's picture slot of the same row.
            Named(new PictureBox(i, TwipsRect(120, SheetRows[i].pictureTop, SlotSize, SlotSize),
                                 frmPics),
                  "picImage", i);
        picImage[i]->SetTag(QString::fromLatin1(Sources[i].tag));
        // A screen reader calls each picture by the word that names its solid.
        picImage[i]->setAccessibleName(lblShape[picImage[i]->Tag().toInt()]->text());
        picImage[i]->SetPicture(ReadBitmap(QString::fromLatin1(Sources[i].resource)));
    }

    const std::array<QString, 3> headings{QStringLiteral("Shape"), QStringLiteral("Colour"),
                                          QStringLiteral("Size")};
    const std::array<int, 3> headingLefts{1200, 2580, 4020};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        lblMisc[i] = Named(new QLabel(headings[i], frmSentences), "lblMisc", int(i));
        lblMisc[i]->setTextFormat(Qt::PlainText);
        lblMisc[i]->setGeometry(TwipsRect(headingLefts[i], 180, SlotWidth, 195));
        lblMisc[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblMisc[i]->setFont(SansFont(CaptionPoints, true));
    }

    for (std::int16_t r = 0; r < RowCount; ++r) {
        const SheetRow &row = SheetRows[r];
        const SlotLefts &at = r == 0 ? FirstRowSlots : OtherRowSlots;
        const int shapeMarkerLeft = r == 0 ? FirstRowShapeMarkerLeft : at.shape;

        picRandom[r] =
            Named(new PictureBox(r, TwipsRect(PictureSlotLeft, row.pictureTop, SlotSize, SlotSize),
                                 frmSentences),
                  "picRandom", r);
        lblRandomShape[r] =
            MakeSlot(frmSentences, "lblRandomShape", r, at.shape, row.wordTop, at.shapeWidth);
        lblRandomColour[r] =
            MakeSlot(frmSentences, "lblRandomColour", r, at.colour, row.wordTop, SlotWidth);
        lblRandomSize[r] =
            MakeSlot(frmSentences, "lblRandomSize", r, at.size, row.wordTop, SlotWidth);
        // People count the rows from 1.
        picRandom[r]->setAccessibleName(tr("row %1 picture").arg(r + 1));
        lblRandomShape[r]->setAccessibleName(tr("row %1 shape").arg(r + 1));
        lblRandomColour[r]->setAccessibleName(tr("row %1 colour").arg(r + 1));
        lblRandomSize[r]->setAccessibleName(tr("row %1 size").arg(r + 1));

        const int markerY = row.wordTop + MarkerBelowWordTop;
        lineRandomPic[r] =
            Named(new MarkerLine(frmSentences, PictureMarkerX, row.pictureTop, PictureMarkerX,
                                 row.pictureTop + PictureMarkerLength, MarkerColour),
                  "lineRandomPic", r);
        lineRandomShape[r] =
            Named(new MarkerLine(frmSentences, shapeMarkerLeft, markerY,
                                 shapeMarkerLeft + WordMarkerLength, markerY, MarkerColour),
                  "lineRandomShape", r);
        lineRandomColour[r] =
            Named(new MarkerLine(frmSentences, at.colour, markerY, at.colour + WordMarkerLength,
                                 markerY, MarkerColour),
                  "lineRandomColour", r);
        lineRandomSize[r] = Named(new MarkerLine(frmSentences, at.size, markerY,
                                                 at.size + WordMarkerLength, markerY, MarkerColour),
                                  "lineRandomSize", r);
    }

    Label1 = Named(new QLabel(QStringLiteral("Name:"), area), "Label1");
    Label1->setGeometry(TwipsRect(1620, 5400, 1515, 435));
    Label1->setFont(SansFont(24));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    txtName = Named(new QLineEdit(area), "txtName");
    txtName->setGeometry(TwipsRect(3180, 5400, 4995, 480));
    txtName->setFont(SansFont(13.5));
    // Bounded: a name pasted into itself again and again would otherwise double until memory
    // runs out.
    txtName->setMaxLength(NameLimit);
    txtName->setValidator(new NameValidator(txtName));
    QPalette namePalette = txtName->palette();
    namePalette.setColor(QPalette::Base, Qt::white);
    namePalette.setColor(QPalette::Text, Qt::black);
    txtName->setPalette(namePalette);
    txtName->setAccessibleName(tr("Name"));
    Label1->setBuddy(txtName);

    // Only the name box and the picture boxes take the keyboard focus, in this order.
    QWidget *previous = txtName;
    for (PictureBox *box : picImage) {
        setTabOrder(previous, box);
        previous = box;
    }
    for (PictureBox *box : picRandom) {
        setTabOrder(previous, box);
        previous = box;
    }
    txtName->setFocus();

    // The size is fixed before the place is set: a window whose size is still open is placed by
    // its inside, one whose size is settled by its frame, which is what the place means.
    //
    // A Wayland compositor may tell the window to take the whole screen (when it is maximised)
    // and ends the program if it does not: there the window only has a least size, and is put
    // back to it as soon as it is its own again (see KeepSize). Elsewhere the size is fixed.
    layout()->setSizeConstraint(QGuiApplication::platformName() == QLatin1String("wayland")
                                    ? QLayout::SetMinimumSize
                                    : QLayout::SetFixedSize);
    layout()->activate();
    move(Px(690), Px(2145));
}

void FormMain::WireEvents()
{
    connect(menuNew, &QAction::triggered, this, [this] { NewSheet(*this); });
    connect(menuPrint, &QAction::triggered, this, [this] { PrintFromMenu(*this); });
    connect(menuEnd, &QAction::triggered, this, [this] { EndProgram(*this); });

    // A menu's access key held down acts once: key repeats would print a page each.
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    for (PictureBox *box : picImage)
        connect(box, &PictureBox::mouseDown, this,
                [this](std::int16_t i) { ChoosePicture(*this, i); });
    for (WordLabel *word : lblShape)
        connect(word, &WordLabel::clicked, this,
                [this](std::int16_t i) { CheckWord(*this, SlotColumn::Shape, i); });
    for (WordLabel *word : lblColour)
        connect(word, &WordLabel::clicked, this,
                [this](std::int16_t i) { CheckWord(*this, SlotColumn::Colour, i); });
    for (WordLabel *word : lblSize)
        connect(word, &WordLabel::clicked, this,
                [this](std::int16_t i) { CheckWord(*this, SlotColumn::Size, i); });

    for (PictureBox *slot : picRandom)
        connect(slot, &PictureBox::mouseDown, this,
                [this](std::int16_t i) { SelectSlot(*this, i, SlotColumn::Picture); });
    for (WordLabel *slot : lblRandomShape)
        connect(slot, &WordLabel::mouseDown, this,
                [this](std::int16_t i) { SelectSlot(*this, i, SlotColumn::Shape); });
    for (WordLabel *slot : lblRandomColour)
        connect(slot, &WordLabel::mouseDown, this,
                [this](std::int16_t i) { SelectSlot(*this, i, SlotColumn::Colour); });
    for (WordLabel *slot : lblRandomSize)
        connect(slot, &WordLabel::mouseDown, this,
                [this](std::int16_t i) { SelectSlot(*this, i, SlotColumn::Size); });
}

void FormMain::closeEvent(QCloseEvent *event)
{
    // Closing the window is the end of the program, whichever way it is closed.
    event->accept();
    QCoreApplication::exit(0);
}

void FormMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The window has one size. Where it is maximised all the same (a title bar drawn by the
    // toolkit offers the button to every window, and some window managers ignore the hints), it
    // is put back as it was. A Wayland compositor first wants the maximised size shown, or it
    // ends the program, so the window is put back once the event loop has gone round.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Enlarged))
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Enlarged); });
}

void FormMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (size() == minimumSize())
        m_sizeCorrections = 0;
    else if (!(windowState() & Enlarged) && m_sizeCorrections < MostSizeCorrections)
        m_keepSize.start();
}

bool FormMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->isAutoRepeat() && (key->modifiers() & Qt::AltModifier)) {
            const QKeySequence pressed(key->keyCombination());
            for (const QAction *item : menuBar()->actions())
                if (QKeySequence::mnemonic(item->text()) == pressed) {
                    // Taken here, the repeat reaches neither the menu bar nor the focus widget.
                    event->accept();
                    return true;
                }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FormMain::KeepSize()
{
    if (size() == minimumSize() || (windowState() & Enlarged))
        return;
    ++m_sizeCorrections;
    resize(minimumSize());
}
