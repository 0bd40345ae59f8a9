// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/filePrintJob.h"
#include "tests/support/pdfPage.h"
#include "tests/support/recordingPrinter.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/activity/checkWord.h"
#include "window/activity/choosePicture.h"

#include <QClipboard>
#include <QTest>

#include <map>

namespace {

// A sheet in every state a row can be in:
// row 0 a big red cube with all its words, row 1 a small green sphere with its shape word only,
// row 2 a big blue cone without words, row 3 nothing, row 4 words beside a blank picture (as
// after New, with the old answers), row 5 nothing; and a name.
void WorkEveryKindOfRow(TestSheet &sheet)
{
    FormMain &form = *sheet.form;
    // Row 5 holds its words but no picture: its picture, chosen before New, is gone with it, and
    // its right words stay for the words written after.
    sheet.random->script = {0.6, 0.6}; // small, yellow
    Click(Ui(form).picRandom[4]);
    Click(Ui(form).picImage[0]);
    Ui(form).menuNew->trigger();
    Click(Ui(form).lblRandomShape[4]);
    Click(Ui(form).lblShape[0]);
    Click(Ui(form).lblColour[2]);
    Click(Ui(form).lblSize[1]);

    sheet.random->script = {0.1, 0.1, 0.6, 0.3, 0.2, 0.8};
    Click(Ui(form).picRandom[0]);
    Click(Ui(form).picImage[4]);
    Click(Ui(form).lblShape[2]);
    Click(Ui(form).lblColour[0]);
    Click(Ui(form).lblSize[0]);
    Click(Ui(form).picImage[5]);
    Click(Ui(form).lblShape[1]);
    Click(Ui(form).picRandom[2]);
    Click(Ui(form).picImage[2]);
    Ui(form).txtName->setText(QStringLiteral("Ann"));
    SelectByMouse(form, 3, SlotColumn::Colour);
}

const QString Dots = QStringLiteral("...............");

// Prints the sheet to a PDF file through the program's own printer layer.
bool PrintToPdf(FormMain &form, const QString &file, QPointF *origin = nullptr)
{
    const auto printer = PdfPrinter(file);
    PagePrinter page(*printer);
    PrintSheet(Ui(form), form.State(), page);
    if (origin)
        *origin = PrintableOrigin(*printer);
    return page.Succeeded();
}

// The worked sheet, printed to a PDF file through the program's own printer layer.
struct WorkedPage
{
    WorkedPage()
    {
        WorkEveryKindOfRow(sheet);
        printed = PrintToPdf(*sheet.form, pdf, &origin);
    }
    TestSheet sheet;
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QPointF origin;
    bool printed = false;
};

// Whether a continuous dark line runs under most of a word, just below its baseline.
bool Underlined(const QImage &page, const PdfWord &word, double scale)
{
    const int left = int(word.left * scale) + 1;
    const int right = int((word.left + word.width) * scale) - 1;
    for (int y = int((word.top + word.height * 0.6) * scale);
         y <= int((word.top + word.height * 1.2) * scale) && y < page.height(); ++y) {
        int dark = 0;
        for (int x = left; x <= right; ++x)
            dark += qGray(page.pixel(x, y)) < 100;
        if (dark >= (right - left + 1) * 9 / 10)
            return true;
    }
    return false;
}

} // namespace

class TstPrintSheet : public QObject
{
    Q_OBJECT

private slots:
    void nameGoesOutWhole_data();
    void nameGoesOutWhole();
    void aLongRightToLeftNameGoesOnAtTheRight();
    void pastedNameReadsAsTheBoxShowsIt_data();
    void pastedNameReadsAsTheBoxShowsIt();
    void aNamePastedIntoItselfStopsGrowing();
    void pageText();
    void pageStyles();
    void pagePictures();
    void printingChangesNothing();
    void menuPrintUsesThePrintJob();
    void thePageIsTheSheetAsPrintFoundIt();
    void aPageThatCannotBeDrawnIsReported();
};

void TstPrintSheet::nameGoesOutWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("diacritics") << QStringLiteral("Zoë Ångström-Müller Łucja Ñúñez");
    QTest::newRow("Greek") << QStringLiteral("Αλέξανδρος Παπαδόπουλος");
    QTest::newRow("Cyrillic") << QStringLiteral("Анастасія Шевченко");
    QTest::newRow("Vietnamese") << QStringLiteral("Nguyễn Thị Phương Thảo");
    QTest::newRow("Hebrew") << QStringLiteral("נועה כהן");
    QTest::newRow("Arabic") << QStringLiteral("مريم");
    QTest::newRow("combining marks") << QStringLiteral("Zoe\u0308 Ame\u0301lie");
    // A real classroom's long name, and one as long as the box takes.
    QTest::newRow("70 characters")
        << QStringLiteral("María de los Ángeles Fernández-Villaverde y Gómez de la Concepción Ru");
    QTest::newRow("as long as the box takes") << [] {
        QString name;
        for (int i = 0; name.size() < NameLimit; ++i)
            name += QStringLiteral("Name%1 ").arg(i);
        return name.left(NameLimit);
    }();
}

// The pupil's name goes on the page whole, within the paper, in the order it was typed: a name
// too long for the line goes on over the lines below, set smaller where the page needs it.
void TstPrintSheet::nameGoesOutWhole()
{
    QFETCH(QString, name);
    TestSheet sheet;
    Ui(*sheet.form).txtName->setText(name);
    QCOMPARE(Ui(*sheet.form).txtName->text(), name);

    RecordingPrinter recorder;
    PrintSheet(Ui(*sheet.form), sheet.form->State(), recorder);
    const auto &nameLine = recorder.calls[recorder.calls.size() - 2];
    // The name whole, as a paragraph of its own (first strong isolate ... pop isolate).
    QCOMPARE(nameLine.items,
             QStringList{QStringLiteral("Name:  ") + QChar(0x2068) + name + QChar(0x2069)});

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("name.pdf"));
    QVERIFY(PrintToPdf(*sheet.form, pdf));
    // The words from the name's label on, line by line and left to right, as the page shows them.
    std::vector<PdfWord> words = PdfWords(pdf);
    const auto label = std::find_if(words.begin(), words.end(), [](const PdfWord &word) {
        return word.text == QLatin1String("Name:");
    });
    QVERIFY(label != words.end());
    const double top = label->top - 2;
    std::erase_if(words, [&](const PdfWord &word) { return word.top < top; });
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        return std::abs(a.top - b.top) > 2 ? a.top < b.top : a.left < b.left;
    });
    QString printed;
    const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Point);
    for (const PdfWord &word : words) {
        if (word.text != QLatin1String("Name:"))
            printed += word.text;
        QVERIFY2(word.left >= 0 && word.left + word.width <= paper.width() + 0.5 &&
                     word.top + word.height <= paper.height() + 0.5,
                 qPrintable(word.text));
    }
    // A name in a script written from right to left reads from the right; the page's text gives
    // its letters as they stand, from the left, in the forms they take in the line.
    printed = printed.normalized(QString::NormalizationForm_KC);
    if (name.isRightToLeft())
        std::reverse(printed.begin(), printed.end());
    QString typed = name;
    typed.remove(QLatin1Char(' '));
    QCOMPARE(printed, typed.normalized(QString::NormalizationForm_KC));
}

// A name in a script written from right to left that runs over the line goes on from the right
// margin, where its script begins a line.
void TstPrintSheet::aLongRightToLeftNameGoesOnAtTheRight()
{
    TestSheet sheet;
    QString name;
    for (int i = 0; i < 14; ++i)
        name += QStringLiteral("مريم أحمد ");
    Ui(*sheet.form).txtName->setText(name.trimmed());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    QPointF origin;
    QVERIFY(PrintToPdf(*sheet.form, pdf, &origin));
    std::vector<PdfWord> words = PdfWords(pdf);
    const auto label = std::find_if(words.begin(), words.end(), [](const PdfWord &word) {
        return word.text == QLatin1String("Name:");
    });
    QVERIFY(label != words.end());
    // The lines below the name's label, each from its leftmost to its rightmost word.
    std::map<int, std::pair<double, double>> lines;
    double right = 0;
    for (const PdfWord &word : words) {
        if (word.top < label->top - 2)
            continue;
        right = std::max(right, word.left + word.width);
        if (word.top < label->top + label->height / 2)
            continue;
        auto [at, fresh] = lines.try_emplace(qRound(word.top), word.left, word.left + word.width);
        if (!fresh)
            at->second = {std::min(at->second.first, word.left),
                          std::max(at->second.second, word.left + word.width)};
    }
    QVERIFY(!lines.empty());
    for (const auto &[top, span] : lines) {
        QVERIFY2(std::abs(span.second - right) < 6,
                 qPrintable(QStringLiteral("line at %1 ends at %2, not at %3")
                                .arg(top)
                                .arg(span.second)
                                .arg(right)));
    }
    // The last line is short: it begins well right of the left margin.
    QVERIFY(lines.rbegin()->second.first > origin.x() + 30);
}

void TstPrintSheet::pastedNameReadsAsTheBoxShowsIt_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line break") << QStringLiteral("Anna\nBob") << QStringLiteral("Anna Bob");
    QTest::newRow("Windows line break")
        << QStringLiteral("Anna\r\nBob") << QStringLiteral("Anna  Bob");
    QTest::newRow("tab and bell") << QStringLiteral("Ann\tB\aob") << QStringLiteral("Ann B ob");
    QTest::newRow("delete and C1 control")
        << QStringLiteral("Ann\x7f\u0085Bob") << QStringLiteral("Ann  Bob");
    QTest::newRow("paragraph separator")
        << QStringLiteral("Ann\u2029Bob") << QStringLiteral("Ann Bob");
    QTest::newRow("letters kept") << QStringLiteral("Zoe\u0308 \u0645\u0631")
                                  << QStringLiteral("Zoe\u0308 \u0645\u0631");
    // Text that changes the order of what follows it goes; the marks that a name uses stay.
    QTest::newRow("right-to-left override")
        << QStringLiteral("Ann \u202eSmith") << QStringLiteral("Ann Smith");
    QTest::newRow("embedding and isolates")
        << QStringLiteral("\u202bAnn\u202c \u2067Bob\u2069 \u2068Eve")
        << QStringLiteral("Ann Bob Eve");
    QTest::newRow("right-to-left mark") << QStringLiteral("\u05d3\u05e0\u05d4\u200f 3")
                                        << QStringLiteral("\u05d3\u05e0\u05d4\u200f 3");
    QTest::newRow("Vietnamese, two marks a letter")
        << QStringLiteral("Nguye\u0302\u0303n") << QStringLiteral("Nguye\u0302\u0303n");
    QTest::newRow("pointed Hebrew") << QStringLiteral("\u05e9\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd")
                                    << QStringLiteral("\u05e9\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd");
    QTest::newRow("a stack of marks")
        << QStringLiteral("Zoe") + QString(50, QChar(0x0301)) + QStringLiteral(" Ann")
        << QStringLiteral("Zoe") + QString(3, QChar(0x0301)) + QStringLiteral(" Ann");
    QTest::newRow("emoji with skin tones and joiners")
        << QStringLiteral("Eve \U0001f469\U0001f3fe\u200d\U0001f393 \U0001f44d\U0001f3fd")
        << QStringLiteral("Eve \U0001f469\U0001f3fe\u200d\U0001f393 \U0001f44d\U0001f3fd");
}

void TstPrintSheet::pastedNameReadsAsTheBoxShowsIt()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    TestSheet sheet;
    QLineEdit &box = *Ui(*sheet.form).txtName;
    QApplication::clipboard()->setText(pasted);
    box.paste();
    QCOMPARE(box.text(), shown);
    QCOMPARE(box.displayText(), shown);

    RecordingPrinter recorder;
    PrintSheet(Ui(*sheet.form), sheet.form->State(), recorder);
    QCOMPARE(recorder.calls[recorder.calls.size() - 2].items,
             QStringList{QStringLiteral("Name:  ") + QChar(0x2068) + shown + QChar(0x2069)});

    // On paper, the name's words in the order they were typed, and nothing of the name above its
    // line: the sheet is blank, so the only ink near the name is the name's.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("name.pdf"));
    QVERIFY(PrintToPdf(*sheet.form, pdf));
    const std::vector<std::vector<PdfWord>> lines = PdfLines(pdf);
    const std::vector<PdfWord> &nameLine = lines.back();
    QStringList printed;
    for (const PdfWord &word : nameLine)
        printed << word.text;
    // (The text layer gives marks, emoji and joined letters back in forms of its own.)
    const bool plainLatin = std::all_of(shown.begin(), shown.end(), [](QChar c) {
        return c == QLatin1Char(' ') || (c.isLetter() && c.script() == QChar::Script_Latin);
    });
    if (plainLatin)
        QCOMPARE(printed.join(QLatin1Char(' ')), QStringLiteral("Name: ") + shown.simplified());
    constexpr int Dpi = 144;
    const QImage page = RenderPage(pdf, Dpi);
    const double top = std::min_element(nameLine.begin(), nameLine.end(), [](auto &a, auto &b) {
                           return a.top < b.top;
                       })->top;
    // The marks a name carries reach a little into the empty line above the name's; a stack
    // would rise through it and over the rows.
    const int from = int((top - 20) * Dpi / 72);
    const int to = int((top - 10) * Dpi / 72);
    for (int y = std::max(0, from); y < to; ++y)
        for (int x = 0; x < page.width(); ++x)
            QVERIFY2(qGray(page.pixel(x, y)) > 200,
                     qPrintable(QStringLiteral("ink at %1 pt above the name's line")
                                    .arg(top - y * 72.0 / Dpi)));
}

void TstPrintSheet::aNamePastedIntoItselfStopsGrowing()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    TestSheet sheet(std::make_unique<FilePrintJob>(pdf));
    QStringList messages;
    sheet.notices->onTell = [&](const QString &message) { messages << message; };
    QLineEdit &box = *Ui(*sheet.form).txtName;
    box.setText(QStringLiteral("Anna Bob "));
    // As a pupil does it: select all, copy, and paste it after itself, again and again.
    for (int i = 0; i < 40; ++i) {
        box.selectAll();
        box.copy();
        box.end(false);
        box.paste();
    }
    QCOMPARE(box.text().size(), NameLimit);
    QVERIFY(box.text().startsWith(QStringLiteral("Anna Bob Anna Bob ")));

    Ui(*sheet.form).menuPrint->trigger();
    QCOMPARE(messages, QStringList());
    // It prints, from its start (the lines below go on with it).
    const QStringList lines = LineTexts(PdfLines(pdf));
    QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString &line) {
        return line.startsWith(QStringLiteral("Name: Anna Bob Anna"));
    }));
}

void TstPrintSheet::pageText()
{
    const WorkedPage worked;
    QVERIFY(worked.printed);
    const QString &pdf = worked.pdf;
    const QPointF origin = worked.origin;

    const auto lines = PdfLines(pdf);
    QCOMPARE(
        LineTexts(lines),
        (QStringList{"Pickwell", "Shape Colour Size", "cube red big", "sphere " + Dots + " " + Dots,
                     Dots + " " + Dots + " " + Dots, Dots + " " + Dots + " " + Dots,
                     "pyramid yellow small", Dots + " " + Dots + " " + Dots, "Name: Ann"}));

    // The title and the name start at the left edge, the words in zones 2, 3 and 4.
    const double zone = PagePrinter::ZoneWidth / 20; // points
    QCOMPARE(qRound(lines[0][0].left - origin.x()), 0);
    QCOMPARE(qRound(lines.back()[0].left - origin.x()), 0);
    for (std::size_t l = 1; l + 1 < lines.size(); ++l) {
        QCOMPARE(lines[l].size(), std::size_t(3));
        for (int z = 0; z < 3; ++z)
            QVERIFY2(std::abs(lines[l][z].left - origin.x() - (z + 1) * zone) < 1,
                     qPrintable(lines[l][z].text));
    }
    // Zone 2 starts right of the pictures, which end 1530 twips in.
    QVERIFY(zone > 1530.0 / 20);
    // Every line in the layout's type, 18 points.
    for (const auto &line : lines)
        for (const PdfWord &word : line)
            QVERIFY2(word.height > 17 && word.height < 24,
                     qPrintable(QStringLiteral("%1: %2").arg(word.text).arg(word.height)));
    // Rows of words stand two lines apart, and the title on the first line of the page.
    QVERIFY(lines[0][0].top - origin.y() < 5);
    for (std::size_t l = 3; l + 2 < lines.size(); ++l) {
        const double gap = lines[l + 1][0].top - lines[l][0].top;
        QVERIFY2(gap > 38 && gap < 44, qPrintable(QString::number(gap)));
    }

    // The name line keeps its two spaces: the gap between "Name:" and the name is two spaces
    // wide (about 10 points at 18 points), not one.
    const auto &nameLine = lines.back();
    QCOMPARE(nameLine.size(), std::size_t(2));
    const double gap = nameLine[1].left - (nameLine[0].left + nameLine[0].width);
    QVERIFY2(gap > 8 && gap < 12, qPrintable(QString::number(gap)));
}

void TstPrintSheet::pageStyles()
{
    const WorkedPage worked;
    QVERIFY(worked.printed);
    const QString &pdf = worked.pdf;

    QCOMPARE(BoldTexts(pdf), QStringList{QStringLiteral("Pickwell")});

    const int dpi = 144;
    const double scale = dpi / 72.0;
    const QImage page = RenderPage(pdf, dpi);
    QVERIFY(!page.isNull());
    const auto lines = PdfLines(pdf);
    QVERIFY(Underlined(page, lines[0][0], scale));
    for (const PdfWord &heading : lines[1])
        QVERIFY2(Underlined(page, heading, scale), qPrintable(heading.text));
    for (std::size_t l = 2; l < lines.size(); ++l)
        for (const PdfWord &word : lines[l])
            QVERIFY2(!Underlined(page, word, scale), qPrintable(word.text));
}

void TstPrintSheet::pagePictures()
{
    const WorkedPage worked;
    QVERIFY(worked.printed);
    const QString &pdf = worked.pdf;
    const QPointF origin = worked.origin;

    // At 384 dpi a picture's pixel is a 4 x 4 square, which poppler draws without smoothing (it
    // smooths pictures it enlarges less than four times); the square's centre shows the pixel's
    // colour whatever happens at its edges.
    const int dpi = 384;
    const double perTwip = dpi / 1440.0;
    const QImage page = RenderPage(pdf, dpi);
    QVERIFY(!page.isNull());
    for (int row = 0; row < 6; ++row) {
        const QImage picture = Ui(*worked.sheet.form).picRandom[row]->SurfaceImage();
        QCOMPARE(picture.size(), QSize(49, 49));
        const double left = origin.x() * dpi / 72.0 + 795 * perTwip;
        const double top = origin.y() * dpi / 72.0 + ((row + 1.5) * 795) * 1.03 * perTwip;
        int wrong = 0;
        for (int y = 0; y < 49; ++y)
            for (int x = 0; x < 49; ++x) {
                const QRgb want = picture.pixel(x, y);
                const QRgb got = page.pixel(int(left + (x + 0.5) * 15 * perTwip),
                                            int(top + (y + 0.5) * 15 * perTwip));
                const bool bad = std::abs(qRed(want) - qRed(got)) > 8 ||
                                 std::abs(qGreen(want) - qGreen(got)) > 8 ||
                                 std::abs(qBlue(want) - qBlue(got)) > 8;
                wrong += bad;
            }
        QVERIFY2(wrong == 0,
                 qPrintable(QStringLiteral("row %1: %2 pixels wrong").arg(row).arg(wrong)));
    }
    // In colour: the red cube of row 0 has pure red pixels on the page.
    const QRgb red = page.pixel(int(origin.x() * dpi / 72.0 + (795 + 24.5 * 15) * perTwip),
                                int(origin.y() * dpi / 72.0 + (1228.275 + 30.5 * 15) * perTwip));
    QVERIFY2(qRed(red) > 200 && qGreen(red) < 150 && qBlue(red) < 150,
             qPrintable(QString::number(red, 16)));
}

void TstPrintSheet::printingChangesNothing()
{
    TestSheet sheet;
    WorkEveryKindOfRow(sheet);
    const SheetSnapshot before = Snapshot(*sheet.form);
    QTemporaryDir dir;
    QVERIFY(PrintToPdf(*sheet.form, dir.filePath(QStringLiteral("1.pdf"))));
    QCOMPARE(Snapshot(*sheet.form), before);
    QVERIFY(PrintToPdf(*sheet.form, dir.filePath(QStringLiteral("2.pdf"))));
    QCOMPARE(RenderPage(dir.filePath(QStringLiteral("1.pdf")), 72),
             RenderPage(dir.filePath(QStringLiteral("2.pdf")), 72));
}

void TstPrintSheet::menuPrintUsesThePrintJob()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("menu.pdf"));
    TestSheet sheet(std::make_unique<FilePrintJob>(pdf));
    auto &job = static_cast<FilePrintJob &>(*sheet.printJob);
    WorkEveryKindOfRow(sheet);
    QStringList messages;
    sheet.notices->onTell = [&](const QString &message) { messages << message; };
    const SheetSnapshot before = Snapshot(*sheet.form);

    Ui(*sheet.form).menuPrint->trigger();
    QVERIFY(messages.isEmpty());
    QCOMPARE(LineTexts(PdfLines(pdf)).first(), QStringLiteral("Pickwell"));
    QCOMPARE(Snapshot(*sheet.form), before);

    // Refused: its one message, nothing changed.
    job.refuseWith = QStringLiteral("no printer here");
    Ui(*sheet.form).menuPrint->trigger();
    QCOMPARE(messages, QStringList{QStringLiteral("no printer here")});
    QCOMPARE(Snapshot(*sheet.form), before);
}

void TstPrintSheet::thePageIsTheSheetAsPrintFoundIt()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("held.pdf"));
    TestSheet sheet(std::make_unique<FilePrintJob>(pdf));
    auto &job = static_cast<FilePrintJob &>(*sheet.printJob);
    job.hold = true;
    WorkEveryKindOfRow(sheet);
    QStringList messages;
    sheet.notices->onTell = [&](const QString &message) { messages << message; };

    Ui(*sheet.form).menuPrint->trigger();
    QVERIFY(job.Holding());
    // While the print system takes its time, the pupil goes on.
    sheet.random->script = {0.9, 0.9};
    Click(Ui(*sheet.form).picImage[0]);
    Click(Ui(*sheet.form).lblShape[0]);
    Ui(*sheet.form).txtName->setText(QStringLiteral("Bob"));
    Ui(*sheet.form).menuNew->trigger();
    const SheetSnapshot after = Snapshot(*sheet.form);

    // A second Print meanwhile is refused, with a message, and no second page is started.
    Ui(*sheet.form).menuPrint->trigger();
    QCOMPARE(job.started, 1);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QLatin1String("still sending")), qPrintable(messages[0]));

    job.Release();
    const QStringList lines = LineTexts(PdfLines(pdf));
    QCOMPARE(lines[2], QStringLiteral("cube red big"));
    QCOMPARE(lines.last(), QStringLiteral("Name: Ann"));
    QCOMPARE(Snapshot(*sheet.form), after);
    QCOMPARE(messages.size(), 1);

    // Once told, Print prints again.
    Ui(*sheet.form).menuPrint->trigger();
    QCOMPARE(job.started, 2);
}

void TstPrintSheet::aPageThatCannotBeDrawnIsReported()
{
    // A file in a folder that does not exist cannot be written, so the page cannot start.
    TestSheet sheet(
        std::make_unique<FilePrintJob>(QStringLiteral("/nonexistent-folder/for/sure/sheet.pdf")));
    WorkEveryKindOfRow(sheet);
    const SheetSnapshot before = Snapshot(*sheet.form);
    QStringList messages;
    sheet.notices->onTell = [&](const QString &message) { messages << message; };
    Ui(*sheet.form).menuPrint->trigger();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(Snapshot(*sheet.form), before);
}

PICKWELL_TEST_MAIN(TstPrintSheet)
#include "tst_printSheet.moc"
