// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet in the pupil's language, as the desktop chooses it. CTest runs this once for every
// catalogue (LANG), and again through LANGUAGE and LC_ALL, through a language whose only catalogue
// is another country's, and in English; PICKWELL_CATALOGUE names the catalogue it must get ("" for
// English). What the window shows is checked against the catalogue's file itself.

#include "tests/support/filePrintJob.h"
#include "tests/support/pdfPage.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/teachersRows.h"
#include "tests/support/testMain.h"
#include "window/activity/showSheet.h"
#include "window/notices.h"
#include "window/print/printer.h"
#include "window/start/language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

QString Chosen;

QString Expected()
{
    return qEnvironmentVariable("PICKWELL_CATALOGUE");
}

// The catalogue's translations by context, English text and disambiguation, read from its file.
using Key = std::tuple<QString, QString, QString>;
std::map<Key, QString> Catalogue(const QString &name)
{
    std::map<Key, QString> texts;
    QFile file(QStringLiteral(PICKWELL_SOURCE_DIR "/translations/pickwell_%1.ts").arg(name));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return texts;
    const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
    for (int c = 0; c < contexts.size(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString contextName = context.firstChildElement(QStringLiteral("name")).text();
        const QDomNodeList messages = context.elementsByTagName(QStringLiteral("message"));
        for (int m = 0; m < messages.size(); ++m) {
            const QDomElement message = messages.at(m).toElement();
            texts[{contextName, message.firstChildElement(QStringLiteral("source")).text(),
                   message.firstChildElement(QStringLiteral("comment")).text()}] =
                message.firstChildElement(QStringLiteral("translation")).text();
        }
    }
    return texts;
}

// The text in the language shown: the catalogue's, or the English one.
QString Shown(const char *context, const char *english, const char *disambiguation = "")
{
    if (Expected().isEmpty())
        return QString::fromUtf8(english);
    static const auto catalogue = Catalogue(Expected());
    const auto found = catalogue.find({QString::fromLatin1(context), QString::fromUtf8(english),
                                       QString::fromLatin1(disambiguation)});
    return found == catalogue.end() ? QString() : found->second;
}

const char *const Shapes[] = {"pyramid", "sphere", "cube", "cuboid", "cone", "cylinder"};
const char *const Colours[] = {"red", "green", "yellow", "blue"};
const char *const Sizes[] = {"big", "small"};

// Characters that no face at hand can show: drawn as empty boxes.
QString MissingGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    QString missing;
    if (layout.glyphRuns().isEmpty() && !text.isEmpty())
        return QStringLiteral("(not laid out)");
    for (const QGlyphRun &run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                missing += QStringLiteral("(%1) ").arg(run.rawFont().familyName());
    return missing;
}

// Qt's PDF gives some Chinese characters' text as the radicals that share their glyphs (the page
// shows the right ones): the Kangxi radicals, which compatibility normalisation reads as the
// characters, and two of the supplement's, which it leaves alone.
QString AsRead(const QString &text)
{
    QString read = text.normalized(QString::NormalizationForm_KC);
    read.replace(QChar(0x2ED3), QChar(0x957F)); // long, as in the long box
    read.replace(QChar(0x2EE9), QChar(0x9EC4)); // yellow
    // The text layer gives a word read from the right glyph by glyph, and a vowel point among
    // the letters where it stands, not after its own letter: the letters are read, and the points
    // are seen in the page's ink (everyWordIsDrawnWhereItStands).
    read.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return read;
}

// The width of the page, in the points pdftotext measures the words in.
double PdfPageWidth(const QString &pdf)
{
    for (const QByteArray &row :
         Run(QStringLiteral("pdftotext"), {QStringLiteral("-tsv"), pdf, QStringLiteral("-")})
             .split('\n')) {
        const QList<QByteArray> f = row.split('\t');
        if (f.size() >= 12 && f[0] == "1")
            return f[8].toDouble();
    }
    return 0;
}

// The page's words as a reader reads them. pdftotext gives the words of a language read from
// the right glyph by glyph, from the left, each glyph (a ligature of two letters too) in its
// presentation form: on each line, glyphs no further apart than a space are taken together as
// one of the sheet's words (a word of two, such as a cuboid's name, too, without its space), and
// put back in reading order, each made the letters it stands for. Words read from the left come
// as they are.
std::vector<PdfWord> ReadWords(const QString &pdf, bool fromTheRight)
{
    if (!fromTheRight)
        return PdfWords(pdf);
    std::vector<PdfWord> read;
    for (const std::vector<PdfWord> &line : PdfLines(pdf)) {
        std::vector<PdfWord> joined;
        for (const PdfWord &glyph : line) {
            if (!joined.empty() &&
                glyph.left - (joined.back().left + joined.back().width) < glyph.height * 0.5) {
                PdfWord &word = joined.back();
                // A vowel point has no width, and stands within the letters before it.
                const double right = std::max(word.left + word.width, glyph.left + glyph.width);
                word.top = std::min(word.top, glyph.top);
                word.height = std::max(word.height, glyph.height);
                word.width = right - word.left;
                word.text += glyph.text;
            } else {
                joined.push_back(glyph);
            }
        }
        for (PdfWord &word : joined) {
            bool rightToLeft = false;
            for (const QChar c : word.text)
                rightToLeft |= c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
            if (rightToLeft) {
                // Read from the right, except for the runs of a script read from the left (a
                // Latin name), which read from their left.
                QStringList glyphs;
                for (qsizetype i = word.text.size() - 1; i >= 0; --i)
                    glyphs << QString(word.text[i]).normalized(QString::NormalizationForm_KC);
                auto fromTheLeft = [](const QString &glyph) {
                    return glyph.front().direction() == QChar::DirL ||
                           glyph.front().direction() == QChar::DirEN;
                };
                auto readFromTheRight = [](const QString &glyph) {
                    return glyph.front().direction() == QChar::DirR ||
                           glyph.front().direction() == QChar::DirAL;
                };
                // A run read from the left holds the spaces between its words, up to its last
                // letter or digit before the next letter read from the right.
                for (qsizetype i = 0; i < glyphs.size();) {
                    if (!fromTheLeft(glyphs[i])) {
                        ++i;
                        continue;
                    }
                    qsizetype end = i + 1;
                    for (qsizetype j = end; j < glyphs.size() && !readFromTheRight(glyphs[j]); ++j)
                        if (fromTheLeft(glyphs[j]))
                            end = j + 1;
                    std::reverse(glyphs.begin() + i, glyphs.begin() + end);
                    i = end;
                }
                word.text = glyphs.join(QString());
            }
            read.push_back(word);
        }
    }
    return read;
}

std::vector<const WordButton *> AllWords(const FormElements &ui)
{
    std::vector<const WordButton *> all(ui.lblShape.begin(), ui.lblShape.end());
    all.insert(all.end(), ui.lblColour.begin(), ui.lblColour.end());
    all.insert(all.end(), ui.lblSize.begin(), ui.lblSize.end());
    return all;
}

// The text drawn alone in a face, as pixels.
QImage Drawn(const QString &text, const QFont &font)
{
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// Where an image is darker than its background, as a mask cropped to the ink. A disabled word's
// grey stands about 60 levels below its background.
QImage Ink(const QImage &image, QRgb background, int darker = 96)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(background) - qGray(image.pixel(x, y)) > darker)
                box |= QRect(x, y, 1, 1);
    QImage mask(box.size().expandedTo({1, 1}), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (qGray(background) - qGray(image.pixel(box.x() + x, box.y() + y)) > darker)
                mask.setPixel(x, y, 255);
    return box.isEmpty() ? QImage() : mask;
}

// How far two inks are the same: shared pixels over pixels of either, set at the same top left.
double Overlap(const QImage &a, const QImage &b)
{
    int both = 0, either = 0;
    for (int y = 0; y < std::max(a.height(), b.height()); ++y)
        for (int x = 0; x < std::max(a.width(), b.width()); ++x) {
            const bool inA = a.rect().contains(x, y) && qGray(a.pixel(x, y)) > 0;
            const bool inB = b.rect().contains(x, y) && qGray(b.pixel(x, y)) > 0;
            both += inA && inB;
            either += inA || inB;
        }
    return either == 0 ? 0 : double(both) / either;
}

// Works all six rows, so that every word of the language is on the sheet and on its page.
void WorkEveryWord(TestSheet &sheet)
{
    WorkEveryRow(*sheet.form, *sheet.random);
    // Colours 0 to 3 and both sizes have been drawn, and every picture chosen once: the last
    // row's sphere is small, in the form that goes with it.
    QCOMPARE(Ui(*sheet.form).lblRandomSize[RowCount - 1]->text(),
             Shown("Words", "small", "sphere"));
}

} // namespace

class TstLanguage : public QObject
{
    Q_OBJECT

private slots:
    void theDesktopsLanguageIsChosen();
    void everyCaptionIsTheCatalogues();
    void theGroupsFollowTheRowSelected();
    void aRowIsWorkedAndPrintedInIt_data();
    void aRowIsWorkedAndPrintedInIt();
    void everyCaptionFitsItsElement();
    void everyPrintedWordFitsItsZone();
    void noCharacterIsMissing();
    void everyWordIsDrawnWhereItStands();
    void everyPictureStandsByItsWords();
    void everyRowInEveryChannel();
    void qtsOwnTextsAreInIt();
    void readFromTheRightTheWindowIsMirrored();
    void readFromTheRightThePageIsMirrored();
    void readFromTheRightTheNameAndHeadings();
    void readFromTheRightAMessagesButtonIsMirrored();
};

void TstLanguage::theDesktopsLanguageIsChosen()
{
    QCOMPARE(Chosen, Expected());
    if (!Expected().isEmpty())
        QVERIFY(Catalogues().contains(Expected()));
}

void TstLanguage::everyCaptionIsTheCatalogues()
{
    TestSheet sheet;
    const FormElements &ui = Ui(*sheet.form);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(ui.lblShape[i]->text(), Shown("Words", Shapes[i]));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(ui.lblColour[i]->text(), Shown("Words", Colours[i]));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(ui.lblSize[i]->text(), Shown("Words", Sizes[i]));
    QCOMPARE(ui.frmShapes->title(), Shown("FormLayout", "Shapes"));
    QCOMPARE(ui.frmColours->title(), Shown("FormLayout", "Colours"));
    QCOMPARE(ui.frmSizes->title(), Shown("FormLayout", "Sizes"));
    QCOMPARE(ui.frmPics->title(), Shown("FormLayout", "Pictures"));
    QCOMPARE(ui.frmSentences->title(), Shown("FormLayout", "Sentences"));
    QCOMPARE(ui.lblMisc[0]->text(), Shown("FormLayout", "Shape"));
    QCOMPARE(ui.lblMisc[1]->text(), Shown("FormLayout", "Colour"));
    QCOMPARE(ui.lblMisc[2]->text(), Shown("FormLayout", "Size"));
    QCOMPARE(ui.Label1->text(), Shown("Words", "Name:"));
    QCOMPARE(ui.menuNew->text(), Shown("FormLayout", "&New"));
    QCOMPARE(ui.menuPrint->text(), Shown("FormLayout", "&Print"));
    QCOMPARE(ui.menuEnd->text(), Shown("FormLayout", "&End"));
    // The title and the empty slots stay.
    QCOMPARE(sheet.form->windowTitle(), QStringLiteral("Pickwell"));
    QCOMPARE(ui.lblRandomShape[0]->text(), EmptySlotText);
    // Each menu command has an access key of its own.
    QSet<QKeySequence> keys;
    for (const QAction *item : sheet.form->menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        QVERIFY2(!key.isEmpty() && !keys.contains(key), qPrintable(item->text()));
        keys.insert(key);
    }
    // What a screen reader hears comes from the catalogue too.
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.picRandom[0])->text(QAccessible::Name),
             Shown("FormLayout", "row %1 picture").arg(1));
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.picImage[0])->text(QAccessible::Name),
             Shown("Words", "pyramid"));
}

// A row as a pupil works it, whatever the words are: the picture, then the right shape, colour
// and size words in the language shown; a wrong word changes nothing. Then the page.
// The colour and size words on offer always go with the shape of the row that waits: a pupil who
// goes back to a row by its slot finds that row's forms, and a row without a picture the plain
// words.
void TstLanguage::theGroupsFollowTheRowSelected()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    auto offered = [&ui] {
        QStringList words;
        for (const WordButton *word : ui.lblColour)
            words << word->text();
        for (const WordButton *word : ui.lblSize)
            words << word->text();
        return words;
    };
    auto forms = [](const char *shape) {
        QStringList words;
        for (const char *word : {"red", "green", "yellow", "blue", "big", "small"})
            words << Shown("Words", word, shape);
        return words;
    };
    QStringList plain;
    for (const char *word : {"red", "green", "yellow", "blue", "big", "small"})
        plain << Shown("Words", word);

    sheet.random->ScriptChoice(true, 3);
    Click(ui.picImage[4]); // row 1: the cube
    QCOMPARE(offered(), forms("cube"));
    SelectByMouse(form, 1, SlotColumn::Picture);
    Click(ui.picImage[5]); // row 2: the sphere
    QCOMPARE(offered(), forms("sphere"));
    SelectByMouse(form, 0, SlotColumn::Colour);
    QCOMPARE(offered(), forms("cube"));
    SelectByMouse(form, 3, SlotColumn::Size);
    QCOMPARE(offered(), plain);
    SelectByMouse(form, 1, SlotColumn::Size);
    QCOMPARE(offered(), forms("sphere"));
}

void TstLanguage::aRowIsWorkedAndPrintedInIt_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("shapeWord");
    QTest::addColumn<QString>("shape");
    // A masculine, a feminine and (in Swedish) a neuter noun in the languages that tell them
    // apart.
    QTest::newRow("cube") << 4 << 2 << "cube";
    QTest::newRow("pyramid") << 0 << 0 << "pyramid";
    QTest::newRow("sphere") << 5 << 1 << "sphere";
}

// The forms a small blue solid takes in the languages whose colour and size words agree with the
// noun, as their teachers write them; a shape not listed takes the plain words.
const std::map<std::pair<QString, QString>, std::pair<QString, QString>> &SmallBlue()
{
    static const std::map<std::pair<QString, QString>, std::pair<QString, QString>> forms{
        {{"fr", "pyramid"}, {"bleue", "petite"}},    {{"fr", "sphere"}, {"bleue", "petite"}},
        {{"es", "sphere"}, {"azul", "pequeña"}},     {{"it", "sphere"}, {"blu", "piccola"}},
        {{"pt_BR", "sphere"}, {"azul", "pequena"}},  {{"pl", "sphere"}, {"niebieska", "mała"}},
        {{"pl", "pyramid"}, {"niebieska", "mała"}},  {{"sv", "sphere"}, {"blått", "litet"}},
        {{"el", "sphere"}, {"μπλε", "μικρή"}},       {{"el", "cube"}, {"μπλε", "μικρός"}},
        {{"ru", "pyramid"}, {"синяя", "маленькая"}}, {{"uk", "sphere"}, {"синя", "мала"}},
        {{"fr", "cube"}, {"bleu", "petit"}},         {{"es", "cube"}, {"azul", "pequeño"}},
        {{"he", "pyramid"}, {"כְּחוּלָּה", "קְטַנָּה"}},      {{"he", "sphere"}, {"כָּחוֹל", "קָטָן"}},
    };
    return forms;
}

void TstLanguage::aRowIsWorkedAndPrintedInIt()
{
    QFETCH(int, picture);
    QFETCH(int, shapeWord);
    QFETCH(QString, shape);
    const QByteArray shapeBytes = shape.toLatin1();
    const char *shapeName = shapeBytes.constData();
    const QString blue = Shown("Words", "blue", shapeName);
    const QString small = Shown("Words", "small", shapeName);
    const auto taught = SmallBlue().find({Expected(), shape});
    if (taught != SmallBlue().end()) {
        QCOMPARE(blue, taught->second.first);
        QCOMPARE(small, taught->second.second);
    }

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    TestSheet sheet(std::make_unique<FilePrintJob>(pdf));
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    sheet.random->ScriptChoice(true, 3); // small, blue
    Click(ui.picImage[std::size_t(picture)]);
    QCOMPARE(form.State().ShapeAnswer[0], WordIndex(QString::fromLatin1(shapeName)));
    QCOMPARE(form.State().ColourAnswer[0], WordIndex(QStringLiteral("blue")));
    QCOMPARE(form.State().SizeAnswer[0], WordIndex(QStringLiteral("small")));
    // The groups offer the forms that go with the row's shape.
    QCOMPARE(ui.lblColour[3]->text(), blue);
    QCOMPARE(ui.lblSize[1]->text(), small);

    const SheetSnapshot before = Snapshot(form);
    Click(ui.lblShape[std::size_t((shapeWord + 1) % 6)]); // wrong
    QCOMPARE(Snapshot(form), before);
    Click(ui.lblShape[std::size_t(shapeWord)]);
    Click(ui.lblColour[1]); // green: wrong
    Click(ui.lblColour[3]);
    Click(ui.lblSize[1]);
    QCOMPARE(ui.lblRandomShape[0]->text(), Shown("Words", shapeName));
    QCOMPARE(ui.lblRandomColour[0]->text(), blue);
    QCOMPARE(ui.lblRandomSize[0]->text(), small);
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{1, SlotColumn::Picture}));
    QCOMPARE(ui.picRandom[0]->accessibleDescription(),
             Shown("Words", "%2 %1 %3").arg(blue, small, Shown("Words", shapeName)));

    ui.txtName->setText(QStringLiteral("Ann"));
    ui.menuPrint->trigger();
    QVERIFY(QFile::exists(pdf));
    const bool fromTheRight = form.layoutDirection() == Qt::RightToLeft;
    QString page;
    for (const PdfWord &word : ReadWords(pdf, fromTheRight))
        page += word.text;
    page = AsRead(page);
    // The title in the same face in every language.
    const QString fonts = QString::fromUtf8(Run(QStringLiteral("pdffonts"), {pdf}));
    QVERIFY2(fonts.contains(QLatin1String("LiberationSans-Bold")), qPrintable(fonts));
    // The page reads as the window does: its headings, the row's words, the name's label.
    // A name line read from the right mixes both directions, so its label and the name are
    // looked for apart.
    QStringList expectedTexts{Shown("FormLayout", "Shape"),
                              Shown("FormLayout", "Colour"),
                              Shown("FormLayout", "Size"),
                              Shown("Words", shapeName),
                              blue,
                              small};
    if (fromTheRight)
        expectedTexts << Shown("Words", "Name:") << QStringLiteral("Ann");
    else
        expectedTexts << Shown("Words", "Name:") + QStringLiteral("Ann");
    for (const QString &expected : expectedTexts) {
        QString compact = AsRead(expected);
        compact.remove(QLatin1Char(' '));
        QVERIFY2(page.contains(compact), qPrintable(compact + QStringLiteral(" in ") + page));
    }
}

// Each caption at its element's font fits the width the layout gives the element; each word fits
// every slot it may be written into; the window's own layout is as in English.
void TstLanguage::everyCaptionFitsItsElement()
{
    TestSheet sheet;
    const FormElements &ui = Ui(*sheet.form);
    QStringList overflowing;
    auto fits = [&overflowing](const QString &caption, const QFont &font, int width,
                               const QString &what) {
        const double advance = QFontMetricsF(font).horizontalAdvance(caption);
        if (advance > width)
            overflowing
                << QStringLiteral("%1 \"%2\": %3 > %4").arg(what, caption).arg(advance).arg(width);
    };
    auto words = [&](const auto &labels, const auto &places) {
        for (const WordButton *word : labels) {
            fits(word->text(), word->font(), word->width(), word->objectName());
            for (const SlotLabel *slot : places)
                fits(word->text(), slot->font(), slot->width(),
                     word->objectName() + QStringLiteral(" in ") + slot->objectName());
            // Within its group, clear of the frame.
            fits(word->text(), word->font(), word->parentWidget()->width() - word->x() - 2,
                 word->objectName() + QStringLiteral(" in its group"));
        }
    };
    words(ui.lblShape, ui.lblRandomShape);
    words(ui.lblColour, ui.lblRandomColour);
    words(ui.lblSize, ui.lblRandomSize);
    for (const GroupFrame *group : std::initializer_list<const GroupFrame *>{
             ui.frmShapes, ui.frmColours, ui.frmSizes, ui.frmPics, ui.frmSentences})
        // The title begins 8 pixels in and leaves the frame's corner free.
        fits(group->title(), group->font(), group->width() - 16, group->objectName());
    for (const QLabel *heading : ui.lblMisc)
        fits(heading->text(), heading->font(), heading->width(), heading->objectName());
    fits(ui.Label1->text(), ui.Label1->font(), ui.Label1->width(), QStringLiteral("Label1"));
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));

    // Line heights too: no caption's ink reaches past its element's bottom, for every caption
    // drawn on its face's baseline: the words, each word in every slot it may be written into,
    // the headings and the name's label.
    QStringList clipped;
    auto inkFits = [&clipped](const QString &caption, const QWidget *element) {
        const QFontMetricsF metrics(element->font());
        QTextLayout layout(caption, element->font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
                // Each glyph's own outline, drawn on the element's own face's baseline.
                const QRectF ink = run.rawFont()
                                       .pathForGlyph(run.glyphIndexes()[i])
                                       .boundingRect()
                                       .translated(run.positions()[i])
                                       .translated(0, metrics.ascent() - line.ascent());
                // Round letters overshoot the baseline by less than a pixel.
                if (ink.bottom() > element->height() + 1)
                    clipped << QStringLiteral("%1 \"%2\": ink to %3 > %4")
                                   .arg(element->objectName(), caption)
                                   .arg(ink.bottom())
                                   .arg(element->height());
            }
    };
    auto wordsInk = [&](const auto &labels, const auto &places) {
        for (const WordButton *word : labels) {
            inkFits(word->text(), word);
            for (const SlotLabel *slot : places)
                inkFits(word->text(), slot);
        }
    };
    wordsInk(ui.lblShape, ui.lblRandomShape);
    wordsInk(ui.lblColour, ui.lblRandomColour);
    wordsInk(ui.lblSize, ui.lblRandomSize);
    for (const QLabel *label : {ui.lblMisc[0], ui.lblMisc[1], ui.lblMisc[2], ui.Label1})
        inkFits(label->text(), label);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    // The window keeps its size.
    QCOMPARE(sheet.form->centralWidget()->size(), QSize(549, 396));
}

// Each word and heading that the page prints fits its print zone, at the page's font.
void TstLanguage::everyPrintedWordFitsItsZone()
{
    TestSheet sheet;
    const FormElements &ui = Ui(*sheet.form);
    QTemporaryDir dir;
    QPdfWriter page(dir.filePath(QStringLiteral("zones.pdf")));
    page.setResolution(1200);
    QFont font;
    font.setFamilies(ui.lblRandomShape[0]->font().families());
    font.setPointSizeF(PointSize(ui.lblRandomShape[0]->font()));
    const double zone = PagePrinter::ZoneWidth * page.logicalDpiX() / 1440.0;
    QStringList overflowing;
    auto fits = [&](const QString &text, const QFont &face) {
        const double width = QFontMetricsF(face, &page).horizontalAdvance(text);
        if (width >= zone)
            overflowing << text;
    };
    for (const WordButton *word : AllWords(ui))
        fits(word->text(), font);
    QFont headings = font;
    headings.setBold(true);
    headings.setUnderline(true);
    for (const QLabel *heading : ui.lblMisc)
        fits(heading->text(), headings);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char(' '))));
}

void TstLanguage::noCharacterIsMissing()
{
    TestSheet sheet;
    const FormElements &ui = Ui(*sheet.form);
    QStringList missing;
    auto check = [&missing](const QString &text, const QFont &font) {
        const QString lacking = MissingGlyphs(text, font);
        if (!lacking.isEmpty())
            missing << text + QStringLiteral(": ") + lacking;
    };
    for (const WordButton *word : AllWords(ui))
        check(word->text(), word->font());
    for (const QLabel *heading : ui.lblMisc)
        check(heading->text(), heading->font());
    check(ui.Label1->text(), ui.Label1->font());
    check(ui.frmShapes->title() + ui.frmColours->title() + ui.frmSizes->title() +
              ui.frmPics->title() + ui.frmSentences->title(),
          ui.frmShapes->font());
    for (const QAction *item : sheet.form->menuBar()->actions())
        check(item->text(), sheet.form->menuBar()->font());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// Each word drawn where it stands, in the window and on the page rendered back, with no character
// shown as the empty box of a face that lacks it.
void TstLanguage::everyWordIsDrawnWhereItStands()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    TestSheet sheet(std::make_unique<FilePrintJob>(pdf));
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    WorkEveryWord(sheet);
    if (QTest::currentTestFailed())
        return;

    // The words to choose from, the words the rows now hold, the headings and the name's label.
    std::vector<std::pair<const QWidget *, QString>> captions;
    for (const WordButton *word : AllWords(ui))
        captions.emplace_back(word, word->text());
    for (int row = 0; row < RowCount; ++row)
        for (const SlotLabel *slot :
             {ui.lblRandomShape[row], ui.lblRandomColour[row], ui.lblRandomSize[row]})
            captions.emplace_back(slot, slot->text());
    for (const QLabel *label : {ui.lblMisc[0], ui.lblMisc[1], ui.lblMisc[2], ui.Label1})
        captions.emplace_back(label, label->text());

    const QImage window = form.grab().toImage();
    for (const auto &[element, text] : captions) {
        // No character is drawn as a character that no face has.
        const QImage box = Drawn(QString(QChar(0x0378)), element->font());
        for (const QChar c : text)
            QVERIFY2(Drawn(c, element->font()) != box, qPrintable(text + c));
        // Its ink stands in the element's place, as wide as the caption.
        // Within its group's frame, whose lines may run through the element's place.
        QRect place(element->pos(), element->size());
        if (qobject_cast<const GroupFrame *>(element->parentWidget()))
            place &= element->parentWidget()->rect().adjusted(2, 2, -2, -2);
        const QImage shown = window.copy(
            QRect(element->parentWidget()->mapTo(&form, place.topLeft()), place.size()));
        const QImage ink = Ink(shown, shown.pixel(0, 0), 32);
        const double advance = QFontMetricsF(element->font()).horizontalAdvance(text);
        QVERIFY2(
            !ink.isNull() && ink.width() >= advance * 0.6 && ink.width() <= advance + 2,
            qPrintable(QStringLiteral("%1: %2 of %3").arg(text).arg(ink.width()).arg(advance)));
    }

    ui.txtName->setText(QStringLiteral("Ann"));
    ui.menuPrint->trigger();
    constexpr int Dpi = 200;
    const QImage page = RenderPage(pdf, Dpi);
    QVERIFY(!page.isNull());
    QFont face;
    face.setFamilies(ui.lblRandomShape[0]->font().families());
    // At the layout's size, whatever size the window sets the words in.
    face.setPointSizeF(18);
    std::vector<PdfWord> onPage = ReadWords(pdf, form.layoutDirection() == Qt::RightToLeft);
    // Every word that the rows hold, in the forms they hold it.
    QStringList held;
    for (int row = 0; row < RowCount; ++row)
        for (const SlotLabel *slot :
             {ui.lblRandomShape[row], ui.lblRandomColour[row], ui.lblRandomSize[row]})
            if (!held.contains(slot->text()))
                held << slot->text();
    for (const QString &word : held) {
        // The first row that holds the word, by its text as the page gives it back.
        const QString text = AsRead(word).remove(QLatin1Char(' '));
        const auto found = std::find_if(onPage.begin(), onPage.end(), [&](const PdfWord &w) {
            return AsRead(w.text).remove(QLatin1Char(' ')) == text;
        });
        QVERIFY2(found != onPage.end(), qPrintable(text));
        const double scale = Dpi / 72.0;
        const QRect where = QRectF(found->left * scale - 4, found->top * scale - 4,
                                   found->width * scale + 8, found->height * scale + 8)
                                .toAlignedRect();
        const QImage printed = Ink(page.copy(where), qRgb(255, 255, 255));
        // The same word set in the page's face at the page's resolution, by Qt.
        QImage expected(where.size() * 2, QImage::Format_RGB32);
        expected.setDotsPerMeterX(qRound(Dpi / 0.0254));
        expected.setDotsPerMeterY(qRound(Dpi / 0.0254));
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setFont(face);
            painter.drawText(expected.rect(), Qt::AlignCenter, word);
        }
        const QImage set = Ink(expected, qRgb(255, 255, 255));
        QVERIFY2(!printed.isNull(), qPrintable(text));
        // Compared at one size: Qt's raster rounds each advance to the pixel, the page's
        // renderer does not, which across a word of wide characters set small is a few pixels.
        const double overlap = Overlap(printed, set.scaled(printed.size()));
        QVERIFY2(overlap > 0.5 && std::abs(printed.width() - set.width()) <= set.width() / 8 + 2,
                 qPrintable(QStringLiteral("%1: overlap %2, %3 against %4 pixels wide")
                                .arg(text)
                                .arg(overlap)
                                .arg(printed.width())
                                .arg(set.width())));
    }
}

// Each printed picture stands level with its row's words, whatever face and size the language's
// words take, and none reaches down to the next row's words or to the name.
void TstLanguage::everyPictureStandsByItsWords()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    TestSheet sheet(std::make_unique<FilePrintJob>(pdf));
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    WorkEveryWord(sheet);
    if (QTest::currentTestFailed())
        return;
    ui.txtName->setText(QStringLiteral("Ann"));
    ui.menuPrint->trigger();
    QVERIFY(QFile::exists(pdf));

    // The pictures are the page's only colours: each row's picture is a band of them, measured
    // from the picture's own first coloured row.
    auto coloured = [](QRgb pixel) { return QColor(pixel).hsvSaturation() > 100; };
    auto firstColouredRow = [&](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (coloured(image.pixel(x, y)))
                    return y;
        return -1;
    };
    constexpr int Dpi = 144;
    const QImage page = RenderPage(pdf, Dpi);
    QVERIFY(!page.isNull());
    std::vector<double> bandTops; // points
    bool inBand = false;
    for (int y = 0; y < page.height(); ++y) {
        bool any = false;
        for (int x = 0; x < page.width() && !any; ++x)
            any = coloured(page.pixel(x, y));
        if (any && !inBand)
            bandTops.push_back(y * 72.0 / Dpi);
        inBand = any;
    }
    QCOMPARE(bandTops.size(), std::size_t(RowCount));

    // Where the letters of words begin, whatever the boxes that the text layer gives them: a face
    // with tall lines (Chinese, Japanese) or a word with points above it (Hebrew) starts its box
    // above its letters.
    auto inkTop = [&](const std::vector<PdfWord> &words) {
        double top = 1e9;
        for (const PdfWord &word : words)
            for (int y = int(word.top * Dpi / 72); y < int((word.top + word.height) * Dpi / 72);
                 ++y) {
                bool dark = false;
                for (int x = int(word.left * Dpi / 72);
                     x < int((word.left + word.width) * Dpi / 72) && !dark; ++x)
                    dark = qGray(page.pixel(x, y)) < 128;
                if (dark) {
                    top = std::min(top, y * 72.0 / Dpi);
                    break;
                }
            }
        return top;
    };
    const std::vector<PdfWord> words = PdfWords(pdf);
    constexpr double PixelPoints = 0.75; // 15 twips
    constexpr double PicturePoints = 49 * PixelPoints;
    for (int row = 0; row < RowCount; ++row) {
        const int inPicture = firstColouredRow(ui.picRandom[row]->SurfaceImage());
        QVERIFY(inPicture >= 0);
        const double pictureTop = bandTops[std::size_t(row)] - inPicture * PixelPoints;
        std::vector<PdfWord> level, below;
        for (const PdfWord &word : words) {
            if (std::abs(word.top - pictureTop) <= 12)
                level.push_back(word);
            else if (word.top > pictureTop)
                below.push_back(word);
        }
        QVERIFY2(level.size() >= 3, qPrintable(QStringLiteral("row %1").arg(row + 1)));
        // The picture stands at the top of its words' line, as far as a printer's font allows:
        // the pictures and the lines are tied by their pitch alone.
        const double letters = inkTop(level);
        QVERIFY2(std::abs(pictureTop - letters) <= 8,
                 qPrintable(QStringLiteral("row %1: the picture at %2 pt, its words' letters at "
                                           "%3 pt")
                                .arg(row + 1)
                                .arg(pictureTop)
                                .arg(letters)));
        // And clear of the line below: the next row's words, or the name.
        const double next = inkTop(below);
        QVERIFY2(pictureTop + PicturePoints <= next,
                 qPrintable(QStringLiteral("row %1: the picture reaches %2 pt, the next line's "
                                           "letters start at %3 pt")
                                .arg(row + 1)
                                .arg(pictureTop + PicturePoints)
                                .arg(next)));
    }
}

// Every shape with every colour and size, on fresh sheets, after New and after the sixth row:
// each row's slots, what a screen reader hears of its picture and the row on the page are the
// teacher's table's words, in the language's order; and so are the words the voice is given.
void TstLanguage::everyRowInEveryChannel()
{
    const auto table = TeachersRows(Expected().isEmpty() ? QStringLiteral("en") : Expected());
    QCOMPARE(table.size(), std::size_t(48));
    QTemporaryDir dir;
    auto *job = new FilePrintJob;
    TestSheet sheet{std::unique_ptr<PrintJob>(job)};
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    auto source = [&](int shape) {
        for (PictureBox *box : ui.picImage)
            if (box->Tag() == QString::number(shape))
                return box;
        return static_cast<PictureBox *>(nullptr);
    };
    auto clickShown = [](const auto &words, const QString &caption) {
        for (WordButton *word : words)
            if (word->text() == caption) {
                Click(word);
                return true;
            }
        return false;
    };
    const bool fromTheRight = form.layoutDirection() == Qt::RightToLeft;
    // Eight sheets of six rows: row r the r-th shape, sheet j the j-th colour and size. The first
    // four start new (the first fresh), the last four go on after the sixth row of the one before.
    for (int j = 0; j < 8; ++j) {
        if (j > 0 && j < 4)
            ui.menuNew->trigger();
        const int colour = j % 4;
        const bool small = j >= 4;
        for (int row = 0; row < RowCount; ++row) {
            const auto key = std::make_tuple(QString::fromLatin1(Shapes[row]),
                                             QString::fromLatin1(Colours[colour]),
                                             QString::fromLatin1(Sizes[small ? 1 : 0]));
            const TeachersRow &want = table.at(key);
            const QString where = QStringLiteral("sheet %1 row %2 (%3 %4 %5)")
                                      .arg(j + 1)
                                      .arg(row + 1)
                                      .arg(std::get<0>(key), std::get<1>(key), std::get<2>(key));
            QCOMPARE(form.State().CurrentRow, row);
            sheet.random->ScriptChoice(small, colour);
            Click(source(row));
            QVERIFY2(ui.picRandom[row]->accessibleDescription() == want.sentence,
                     qPrintable(where + QStringLiteral(": the picture heard as ") +
                                ui.picRandom[row]->accessibleDescription()));
            // The pupil clicks the words the groups show, as the table has them.
            QVERIFY2(clickShown(ui.lblShape, want.shape), qPrintable(where));
            QVERIFY2(clickShown(ui.lblColour, want.colour), qPrintable(where));
            QVERIFY2(clickShown(ui.lblSize, want.size), qPrintable(where));
            QVERIFY2(ui.lblRandomShape[row]->text() == want.shape &&
                         ui.lblRandomColour[row]->text() == want.colour &&
                         ui.lblRandomSize[row]->text() == want.size,
                     qPrintable(where));
            // What the voice is given, rendered from the same state.
            QCOMPARE(SpokenRow(form.State(), std::int16_t(row)), want.spoken);
            if (Expected() == QLatin1String("ja"))
                for (const QChar c : want.spoken)
                    QVERIFY2(c.script() != QChar::Script_Han, qPrintable(where));
        }
        job->file = dir.filePath(QStringLiteral("sheet%1.pdf").arg(j));
        ui.menuPrint->trigger();
        QVERIFY(QFile::exists(job->file));
        // The page's lines, each read in the language's order.
        std::vector<PdfWord> words = ReadWords(job->file, fromTheRight);
        std::sort(words.begin(), words.end(),
                  [](const PdfWord &a, const PdfWord &b) { return a.top < b.top; });
        std::vector<std::vector<PdfWord>> lines;
        for (const PdfWord &word : words) {
            if (lines.empty() || word.top - lines.back().front().top > 8)
                lines.emplace_back();
            lines.back().push_back(word);
        }
        QVERIFY(lines.size() >= std::size_t(RowCount + 3));
        for (int row = 0; row < RowCount; ++row) {
            std::vector<PdfWord> line = lines[std::size_t(row + 2)];
            std::sort(line.begin(), line.end(), [&](const PdfWord &a, const PdfWord &b) {
                return fromTheRight ? a.left + a.width > b.left + b.width : a.left < b.left;
            });
            QString printed;
            for (const PdfWord &word : line)
                printed += AsRead(word.text);
            const TeachersRow &want =
                table.at({QString::fromLatin1(Shapes[row]), QString::fromLatin1(Colours[colour]),
                          QString::fromLatin1(Sizes[small ? 1 : 0])});
            QCOMPARE(printed.remove(QLatin1Char(' ')),
                     AsRead(want.shape + want.colour + want.size).remove(QLatin1Char(' ')));
        }
    }
}

// Qt's own texts that a pupil meets, the name box's menu and a message's button, come in the
// language: from Qt's catalogue where the system has one, else (Swedish, Greek) from the few of
// them that the program carries.
void TstLanguage::qtsOwnTextsAreInIt()
{
    TestSheet sheet;
    std::unique_ptr<QMenu> menu(Ui(*sheet.form).txtName->createStandardContextMenu());
    // The commands without the shortcut that Qt writes after a tab.
    QStringList items;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator() && !action->menu())
            items << action->text().section(QLatin1Char('\t'), 0, 0);
    const QStringList english{QStringLiteral("&Undo"),     QStringLiteral("&Redo"),
                              QStringLiteral("Cu&t"),      QStringLiteral("&Copy"),
                              QStringLiteral("&Paste"),    QStringLiteral("Delete"),
                              QStringLiteral("Select All")};
    QCOMPARE(items.size(), english.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        QVERIFY2((items[i] != english[i]) == !Expected().isEmpty(), qPrintable(items[i]));
    const std::map<QString, QStringList> carried{
        {QStringLiteral("sv"),
         {QStringLiteral("&Ångra"), QStringLiteral("&Gör om"), QStringLiteral("Klipp &ut"),
          QStringLiteral("&Kopiera"), QStringLiteral("Klistra &in"), QStringLiteral("Ta bort"),
          QStringLiteral("Markera allt")}},
        {QStringLiteral("el"),
         {QStringLiteral("&Αναίρεση"), QStringLiteral("Επα&νάληψη"), QStringLiteral("Απο&κοπή"),
          QStringLiteral("Αντι&γραφή"), QStringLiteral("&Επικόλληση"), QStringLiteral("Διαγραφή"),
          QStringLiteral("Επιλογή όλων")}}};
    if (const auto found = carried.find(Expected()); found != carried.end())
        QCOMPARE(items, found->second);
    // Each command its own access key, as the menu's keys reach them.
    QSet<QChar> keys;
    for (const QString &item : items) {
        const qsizetype at = item.indexOf(QLatin1Char('&'));
        if (at < 0)
            continue;
        const QChar key = item.at(at + 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(item));
        keys.insert(key);
    }

    // A message's one button.
    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");
    if (Expected() == QLatin1String("el"))
        QCOMPARE(ok, QStringLiteral("Εντάξει"));
    if (Expected() == QLatin1String("de"))
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
}

// The window of a language read from the right: every element stands where its left-to-right
// place stands mirrored within its parent, each marker too, and the arrows go as the eye reads.
// A language read from the left is laid out as ever (the other tests of this file).
void TstLanguage::readFromTheRightTheWindowIsMirrored()
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        QSKIP("this language is read from the left");
    TestSheet mirrored;
    QCOMPARE(mirrored.form->layoutDirection(), Qt::RightToLeft);
    // The same window made left to right, as the language would have it were it read from the
    // left; the application's direction goes back once the places are compared.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    TestSheet ltr;
    QCOMPARE(ltr.form->layoutDirection(), Qt::LeftToRight);

    int compared = 0;
    for (const QWidget *element : ltr.form->centralWidget()->findChildren<QWidget *>()) {
        if (element->objectName().isEmpty())
            continue;
        const auto *counterpart = mirrored.form->findChild<QWidget *>(element->objectName());
        QVERIFY2(counterpart, qPrintable(element->objectName()));
        const QRect expected = QStyle::visualRect(Qt::RightToLeft, element->parentWidget()->rect(),
                                                  element->geometry());
        QVERIFY2(counterpart->geometry() == expected,
                 qPrintable(QStringLiteral("%1: at %2,%3, not %4,%5")
                                .arg(element->objectName())
                                .arg(counterpart->x())
                                .arg(counterpart->y())
                                .arg(expected.x())
                                .arg(expected.y())));
        ++compared;
    }
    // The groups, the words, the pictures, the slots, the headings, the name's label and box.
    QVERIFY2(compared == 5 + 12 + 12 + 18 + 3 + 2, qPrintable(QString::number(compared)));

    const FormElements &left = Ui(*ltr.form);
    const FormElements &right = Ui(*mirrored.form);
    for (SlotColumn column : AllColumns)
        for (std::int16_t row = 0; row < RowCount; ++row)
            QCOMPARE(right.frmSentences->MarkerRect(Markers(*mirrored.form, column)[row].place),
                     QStyle::visualRect(
                         Qt::RightToLeft, left.frmSentences->rect(),
                         left.frmSentences->MarkerRect(Markers(*ltr.form, column)[row].place)));

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);

    // The arrows as the eye reads: Left on to the next word, Right back.
    mirrored.form->show();
    QVERIFY(QTest::qWaitForWindowActive(mirrored.form.get()));
    Click(right.picImage[0]);
    right.lblShape[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(right.lblShape[1], Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), right.lblShape[2]);
    QTest::keyClick(right.lblShape[2], Qt::Key_Right);
    QTest::keyClick(right.lblShape[1], Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), right.lblShape[0]);
}

// The page of a language read from the right is the left-to-right page mirrored: each word
// where the same word of the left-to-right page stands, measured from the other edge; and a name
// mixing scripts printed in its reading order.
void TstLanguage::readFromTheRightThePageIsMirrored()
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        QSKIP("this language is read from the left");
    QTemporaryDir folder;
    const QString rtlPdf = folder.filePath(QStringLiteral("rtl.pdf"));
    const QString ltrPdf = folder.filePath(QStringLiteral("ltr.pdf"));
    const QString name = Shown("Words", "red") + QStringLiteral(" Ann 2");
    auto print = [&](const QString &pdf, Qt::LayoutDirection direction) {
        QGuiApplication::setLayoutDirection(direction);
        TestSheet sheet(std::make_unique<FilePrintJob>(pdf));
        const FormElements &ui = Ui(*sheet.form);
        Click(ui.picImage[2]);
        ui.txtName->setText(name);
        ui.menuPrint->trigger();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        return QFile::exists(pdf);
    };
    QVERIFY(print(rtlPdf, Qt::RightToLeft));
    QVERIFY(print(ltrPdf, Qt::LeftToRight));

    const double pageWidth = PdfPageWidth(rtlPdf);
    QVERIFY(pageWidth > 0);
    const std::vector<PdfWord> rtl = ReadWords(rtlPdf, true);
    const std::vector<PdfWord> ltr = ReadWords(ltrPdf, true);
    for (const QString &word : {Shown("FormLayout", "Shape"), Shown("FormLayout", "Colour"),
                                Shown("FormLayout", "Size"), QStringLiteral("Pickwell")}) {
        auto find = [&](const std::vector<PdfWord> &words) {
            return std::find_if(words.begin(), words.end(),
                                [&](const PdfWord &w) { return AsRead(w.text) == AsRead(word); });
        };
        const auto right = find(rtl);
        const auto left = find(ltr);
        QVERIFY2(right != rtl.end() && left != ltr.end(), qPrintable(word));
        // Within a point: the same glyphs, placed from the other edge.
        QVERIFY2(std::abs(right->left - (pageWidth - left->left - left->width)) < 1.0,
                 qPrintable(QStringLiteral("%1 at %2 (%3 wide), mirrored %4; left to right at %5 "
                                           "(%6 wide), on a page %7 wide")
                                .arg(word)
                                .arg(right->left)
                                .arg(right->width)
                                .arg(pageWidth - left->left - left->width)
                                .arg(left->left)
                                .arg(left->width)
                                .arg(pageWidth)));
        QVERIFY(std::abs(right->top - left->top) < 1.0);
    }
    // The name line reads as it is typed: its label, then the name's words in their order.
    QString nameLine;
    for (const PdfWord &word : rtl)
        if (word.text.contains(QLatin1String("Ann")))
            nameLine += AsRead(word.text);
    QVERIFY2(nameLine.remove(QLatin1Char(' ')).contains(AsRead(name).remove(QLatin1Char(' '))),
             qPrintable(nameLine));
}

// Read from the right: the empty name box waits at the right; a name mixing scripts reads in
// the same order in the box and on the page; and the page's underlined headings keep their line
// below their letters, through none of them.
void TstLanguage::readFromTheRightTheNameAndHeadings()
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        QSKIP("this language is read from the left");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    TestSheet sheet(std::make_unique<FilePrintJob>(pdf));
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    QVERIFY(ShowActive(form));
    ui.txtName->setFocus();
    QVERIFY(ui.txtName->text().isEmpty());
    // Where the caret stands, as an input method asks it.
    auto caret = [&] {
        return ui.txtName->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    QVERIFY2(caret() > ui.txtName->width() / 2, qPrintable(QString::number(caret())));

    for (const QString &name : {QStringLiteral("Dana \u05d3\u05e0\u05d4 3"),
                                QStringLiteral("\u0623\u062d\u0645\u062f Ann 2")}) {
        ui.txtName->setText(name);
        // The box's order: each word where the caret stands in its middle, left to right.
        const QStringList typed = name.split(QLatin1Char(' '));
        QList<std::pair<int, QString>> inBox;
        qsizetype at = 0;
        for (const QString &word : typed) {
            ui.txtName->setCursorPosition(int(at + word.size() / 2));
            inBox.append({caret(), word});
            at += word.size() + 1;
        }
        std::sort(inBox.begin(), inBox.end());
        ui.menuPrint->trigger();
        QVERIFY(QFile::exists(pdf));
        // The page's order: each word where its glyphs stand on the name's line, left to right
        // (the text layer gives a word read from the right glyph by glyph).
        std::vector<PdfWord> glyphs = PdfWords(pdf);
        const double last = std::max_element(glyphs.begin(), glyphs.end(), [](auto &a, auto &b) {
                                return a.top < b.top;
                            })->top;
        QList<std::pair<double, QString>> onPaper;
        for (const QString &each : typed) {
            double sum = 0;
            int found = 0;
            for (const PdfWord &glyph : glyphs)
                if (glyph.top >= last - 8 && !AsRead(glyph.text).isEmpty() &&
                    AsRead(each).contains(AsRead(glyph.text))) {
                    sum += glyph.left + glyph.width / 2;
                    ++found;
                }
            QVERIFY2(found > 0, qPrintable(each));
            onPaper.append({sum / found, each});
        }
        std::sort(onPaper.begin(), onPaper.end());
        QStringList onPage;
        for (const auto &[x, word] : onPaper)
            onPage << word;
        QStringList boxOrder;
        for (const auto &[x, word] : inBox)
            boxOrder << word;
        QCOMPARE(onPage, boxOrder);
        QFile::remove(pdf);
    }

    // The headings' line lies below the lowest ink of their letters.
    ui.menuPrint->trigger();
    constexpr int Dpi = 200;
    const QImage page = RenderPage(pdf, Dpi);
    std::vector<PdfWord> words = ReadWords(pdf, true);
    std::sort(words.begin(), words.end(),
              [](const PdfWord &a, const PdfWord &b) { return a.top < b.top; });
    std::vector<PdfWord> headings;
    for (const PdfWord &word : words)
        if (word.top > words.front().top + 8 && word.top < words.front().top + 30)
            headings.push_back(word);
    QCOMPARE(headings.size(), std::size_t(3));
    for (const PdfWord &heading : headings) {
        const int left = int(heading.left * Dpi / 72),
                  right = int((heading.left + heading.width) * Dpi / 72);
        int rule = -1, lowestLetter = -1;
        for (int y = int(heading.top * Dpi / 72);
             y < int((heading.top + heading.height * 1.6) * Dpi / 72); ++y) {
            int dark = 0;
            for (int x = left; x < right; ++x)
                dark += qGray(page.pixel(x, y)) < 128;
            if (dark >= (right - left) * 8 / 10)
                rule = y;
            else if (dark > 0 && rule < 0)
                lowestLetter = y;
        }
        QVERIFY2(rule > lowestLetter && lowestLetter > 0,
                 qPrintable(QStringLiteral("%1: the line at %2, the letters down to %3")
                                .arg(heading.text)
                                .arg(rule)
                                .arg(lowestLetter)));
    }
}

// Read from the right, a message's button shows its icon right of its word, the two together in
// the button's middle, as a button read from the left shows them mirrored.
void TstLanguage::readFromTheRightAMessagesButtonIsMirrored()
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        QSKIP("this language is read from the left");
    TestSheet sheet;
    FormMain &form = *sheet.form;
    QVERIFY(ShowActive(form));
    MessageBoxNotices notices(form);
    notices.Tell(QStringLiteral("..."));
    auto *box = form.findChild<QMessageBox *>();
    QVERIFY(box);
    QAbstractButton *ok = box->buttons().value(0);
    QVERIFY(ok);
    // The icon a desktop's theme gives the button, whatever this platform gives.
    ok->setIcon(ok->style()->standardIcon(QStyle::SP_DialogOkButton));
    if (ok->icon().isNull())
        ok->setIcon(QIcon(QStringLiteral(":/pickwell.png")));
    const QImage image = ok->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The label's ink within the button's frame, column by column.
    const int inset = 4;
    const QRgb background = image.pixel(inset, image.height() / 2);
    std::vector<bool> inked(std::size_t(image.width()), false);
    for (int x = inset; x < image.width() - inset; ++x)
        for (int y = inset; y < image.height() - inset; ++y)
            if (qGray(image.pixel(x, y)) < qGray(background) - 40 ||
                QColor(image.pixel(x, y)).hsvSaturation() > 80)
                inked[std::size_t(x)] = true;
    const auto first = std::find(inked.begin(), inked.end(), true) - inked.begin();
    const auto last = inked.rend() - std::find(inked.rbegin(), inked.rend(), true) - 1;
    QVERIFY(first < last);
    const double leftMargin = double(first);
    const double rightMargin = double(image.width() - 1 - last);
    QVERIFY2(std::abs(leftMargin - rightMargin) <= 6,
             qPrintable(QStringLiteral("the label from %1 to %2 in a button %3 wide")
                            .arg(first)
                            .arg(last)
                            .arg(image.width())));
    // The icon at the label's right: its width of the label's last columns hold no gap.
    const int iconWidth = ok->iconSize().width();
    const int gapBeforeIcon = [&] {
        int x = int(last) - iconWidth;
        while (x > first && !inked[std::size_t(x)])
            --x;
        return int(last) - iconWidth - x;
    }();
    QVERIFY2(gapBeforeIcon >= 0, qPrintable(QString::number(gapBeforeIcon)));
    box->close();
}

int main(int argc, char *argv[])
{
    OffscreenUnlessChosen();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Chosen = LoadLanguage(app);
    TstLanguage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
