// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet in the pupil's language, as the desktop chooses it. CTest runs this once for every
// catalogue (LANG), and again through LANGUAGE and LC_ALL, through a language whose only catalogue
// is another country's, and in English; PICKWELL_CATALOGUE names the catalogue it must get ("" for
// English). What the window shows is checked against the catalogue's file itself.

#include "tests/support/filePrintJob.h"
#include "tests/support/pdfPage.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/language.h"
#include "window/print/printer.h"

#include <QAccessible>
#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMenuBar>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <map>

namespace {

QString Chosen;

QString Expected()
{
    return qEnvironmentVariable("PICKWELL_CATALOGUE");
}

// The catalogue's translations by context and English text, read from its file.
std::map<std::pair<QString, QString>, QString> Catalogue(const QString &name)
{
    std::map<std::pair<QString, QString>, QString> texts;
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
            texts[{contextName, message.firstChildElement(QStringLiteral("source")).text()}] =
                message.firstChildElement(QStringLiteral("translation")).text();
        }
    }
    return texts;
}

// The text in the language shown: the catalogue's, or the English one.
QString Shown(const char *context, const char *english)
{
    if (Expected().isEmpty())
        return QString::fromUtf8(english);
    static const auto catalogue = Catalogue(Expected());
    const auto found = catalogue.find({QString::fromLatin1(context), QString::fromUtf8(english)});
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

std::vector<const WordLabel *> AllWords(const FormElements &ui)
{
    std::vector<const WordLabel *> all(ui.lblShape.begin(), ui.lblShape.end());
    all.insert(all.end(), ui.lblColour.begin(), ui.lblColour.end());
    all.insert(all.end(), ui.lblSize.begin(), ui.lblSize.end());
    return all;
}

} // namespace

class TstLanguage : public QObject
{
    Q_OBJECT

private slots:
    void theDesktopsLanguageIsChosen();
    void everyCaptionIsTheCatalogues();
    void aRowIsWorkedAndPrintedInIt();
    void everyCaptionFitsItsElement();
    void everyPrintedWordFitsItsZone();
    void noCharacterIsMissing();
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
    const FormElements &ui = sheet.form->Sheet().ui;
    for (int i = 0; i < 6; ++i)
        QCOMPARE(ui.lblShape[i]->text(), Shown("Words", Shapes[i]));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(ui.lblColour[i]->text(), Shown("Words", Colours[i]));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(ui.lblSize[i]->text(), Shown("Words", Sizes[i]));
    QCOMPARE(ui.frmShapes->title(), Shown("FormMain", "Shapes"));
    QCOMPARE(ui.frmColours->title(), Shown("FormMain", "Colours"));
    QCOMPARE(ui.frmSizes->title(), Shown("FormMain", "Sizes"));
    QCOMPARE(ui.frmPics->title(), Shown("FormMain", "Pictures"));
    QCOMPARE(ui.frmSentences->title(), Shown("FormMain", "Sentences"));
    QCOMPARE(ui.lblMisc[0]->text(), Shown("FormMain", "Shape"));
    QCOMPARE(ui.lblMisc[1]->text(), Shown("FormMain", "Colour"));
    QCOMPARE(ui.lblMisc[2]->text(), Shown("FormMain", "Size"));
    QCOMPARE(ui.Label1->text(), Shown("FormMain", "Name:"));
    QCOMPARE(ui.menuNew->text(), Shown("FormMain", "&New"));
    QCOMPARE(ui.menuPrint->text(), Shown("FormMain", "&Print"));
    QCOMPARE(ui.menuEnd->text(), Shown("FormMain", "&End"));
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
             Shown("FormMain", "row %1 picture").arg(1));
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.picImage[0])->text(QAccessible::Name),
             Shown("Words", "pyramid"));
}

// A row as a pupil works it, whatever the words are: the picture, then the right shape, colour
// and size words in the language shown; a wrong word changes nothing. Then the page.
void TstLanguage::aRowIsWorkedAndPrintedInIt()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    TestSheet sheet(std::make_unique<FilePrintJob>(pdf));
    FormMain &form = *sheet.form;
    const FormElements &ui = form.Sheet().ui;
    sheet.random->ScriptChoice(true, 3); // small, blue
    Click(ui.picImage[4]);               // the cube
    QCOMPARE(form.Sheet().state.ShapeAnswer[0], Shown("Words", "cube"));
    QCOMPARE(form.Sheet().state.ColourAnswer[0], Shown("Words", "blue"));
    QCOMPARE(form.Sheet().state.SizeAnswer[0], Shown("Words", "small"));

    const SheetSnapshot before = Snapshot(form);
    Click(ui.lblShape[0]); // the pyramid: wrong
    QCOMPARE(Snapshot(form), before);
    Click(ui.lblShape[2]);
    Click(ui.lblColour[1]); // green: wrong
    Click(ui.lblColour[3]);
    Click(ui.lblSize[1]);
    QCOMPARE(ui.lblRandomShape[0]->text(), Shown("Words", "cube"));
    QCOMPARE(ui.lblRandomColour[0]->text(), Shown("Words", "blue"));
    QCOMPARE(ui.lblRandomSize[0]->text(), Shown("Words", "small"));
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{1, SlotColumn::Picture}));
    QCOMPARE(ui.picRandom[0]->accessibleDescription(),
             Shown("FormMain", "%1 %2 %3")
                 .arg(Shown("Words", "blue"), Shown("Words", "small"), Shown("Words", "cube")));

    ui.txtName->setText(QStringLiteral("Ann"));
    ui.menuPrint->trigger();
    QVERIFY(QFile::exists(pdf));
    // Qt's PDF gives some Chinese characters' text as the radicals that share their glyphs (the
    // page shows the right ones); compatibility normalisation reads them as the characters.
    QString page;
    for (const PdfWord &word : PdfWords(pdf))
        page += word.text;
    page = page.normalized(QString::NormalizationForm_KC);
    // The page reads as the window does: its headings, the row's words, the name's label.
    for (const QString &expected :
         {Shown("FormMain", "Shape"), Shown("FormMain", "Colour"), Shown("FormMain", "Size"),
          Shown("Words", "cube"), Shown("Words", "blue"), Shown("Words", "small"),
          Shown("FormMain", "Name:") + QStringLiteral("Ann")}) {
        QString compact = expected.normalized(QString::NormalizationForm_KC);
        compact.remove(QLatin1Char(' '));
        QVERIFY2(page.contains(compact), qPrintable(compact + QStringLiteral(" in ") + page));
    }
}

// Each caption at its element's font fits the width the layout gives the element; each word fits
// every slot it may be written into; the window's own layout is as in English.
void TstLanguage::everyCaptionFitsItsElement()
{
    TestSheet sheet;
    const FormElements &ui = sheet.form->Sheet().ui;
    QStringList overflowing;
    auto fits = [&overflowing](const QString &caption, const QFont &font, int width,
                               const QString &what) {
        const double advance = QFontMetricsF(font).horizontalAdvance(caption);
        if (advance > width)
            overflowing
                << QStringLiteral("%1 \"%2\": %3 > %4").arg(what, caption).arg(advance).arg(width);
    };
    auto words = [&](const auto &labels, const auto &places) {
        for (const WordLabel *word : labels) {
            fits(word->text(), word->font(), word->width(), word->objectName());
            for (const WordLabel *slot : places)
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

    // Line heights too: no caption's ink reaches past its label's bottom.
    for (const WordLabel *word : ui.lblShape) {
        const QFontMetricsF metrics(word->font());
        QTextLayout layout(word->text(), word->font());
        layout.beginLayout();
        layout.createLine().setLineWidth(1e6);
        layout.endLayout();
        QVERIFY(!layout.glyphRuns().isEmpty());
        for (const QGlyphRun &run : layout.glyphRuns()) {
            // Drawn on the label's own face's baseline.
            const QRectF ink =
                run.boundingRect().translated(0, metrics.ascent() - layout.lineAt(0).ascent());
            QVERIFY2(ink.bottom() <= word->height() + 0.5, qPrintable(QStringLiteral("%1: %2 > %3")
                                                                          .arg(word->text())
                                                                          .arg(ink.bottom())
                                                                          .arg(word->height())));
        }
    }
    // The window keeps its size.
    QCOMPARE(sheet.form->centralWidget()->size(), QSize(549, 396));
}

// Each word and heading that the page prints fits its print zone, at the page's font.
void TstLanguage::everyPrintedWordFitsItsZone()
{
    TestSheet sheet;
    const FormElements &ui = sheet.form->Sheet().ui;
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
    for (const WordLabel *word : AllWords(ui))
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
    const FormElements &ui = sheet.form->Sheet().ui;
    QStringList missing;
    auto check = [&missing](const QString &text, const QFont &font) {
        const QString lacking = MissingGlyphs(text, font);
        if (!lacking.isEmpty())
            missing << text + QStringLiteral(": ") + lacking;
    };
    for (const WordLabel *word : AllWords(ui))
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
