// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Emoji in a pupil's name, as young pupils put them there: drawn in colour in the name box and on
// the printed page (read back with pdftoppm), never as the empty box of a missing glyph.

#include "tests/support/pdfPage.h"
#include "tests/support/pdfPrinter.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"

#include <QGlyphRun>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

// Pixels with ink: darker than the paper or the box's white, or of a strong colour.
int Inked(const QImage &image, QRect inside)
{
    int inked = 0;
    inside = inside.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            inked += qGray(image.pixel(x, y)) < 200;
    return inked;
}

// Pixels of a strong colour: what a colour emoji has, and black text and the box's white and grey
// have not.
int Colourful(const QImage &image, QRect inside)
{
    int colourful = 0;
    inside = inside.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int high = std::max({pixel.red(), pixel.green(), pixel.blue()});
            const int low = std::min({pixel.red(), pixel.green(), pixel.blue()});
            colourful += high - low > 80;
        }
    return colourful;
}

// The glyphs that the face has no drawing for, which show as empty boxes.
int MissingGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        missing += int(run.glyphIndexes().count(0));
    return missing;
}

const QString Pupil = QStringLiteral("Ann");

// The name box, with what stands after the pupil's name in it.
QImage AfterTheName(QLineEdit &box)
{
    const QImage image = box.grab().toImage();
    const int name = QFontMetrics(box.font()).horizontalAdvance(Pupil + QLatin1Char(' '));
    return image.copy(QRect(box.textMargins().left() + name, 0, image.width(), image.height()));
}

// The page printed, and what stands on the name's line after the pupil's name, from the text
// layer's place of that name on.
QImage PrintedAfterTheName(const FormMain &form)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        auto printer = PdfPrinter(pdf);
        PagePrinter page(*printer);
        PrintSheet(Ui(form), form.State(), page);
    }
    const std::vector<PdfWord> words = PdfWords(pdf);
    const auto name = std::find_if(words.begin(), words.end(),
                                   [](const PdfWord &word) { return word.text == Pupil; });
    if (name == words.end())
        return {};
    constexpr int Dpi = 100;
    const double perPoint = Dpi / 72.0;
    const QImage page = RenderPage(pdf, Dpi);
    return page.copy(QRectF(QPointF((name->left + name->width) * perPoint,
                                    (name->top - name->height / 2) * perPoint),
                            QPointF(page.width(), (name->top + name->height * 1.5) * perPoint))
                         .toRect());
}

} // namespace

class TstEmoji : public QObject
{
    Q_OBJECT

private slots:
    void inTheBoxAndOnThePage_data();
    void inTheBoxAndOnThePage();
    void aPrintedPageLeavesTheBoxDrawingThem();
};

void TstEmoji::inTheBoxAndOnThePage_data()
{
    QTest::addColumn<QString>("emoji");
    // Whether the face draws it in colour: some emoji are grey, some come from a face of the
    // words (a smile, a heart).
    QTest::addColumn<bool>("inColour");
    QTest::newRow("thumbs up, a skin tone") << QStringLiteral("👍🏽") << true;
    QTest::newRow("a student, a skin tone") << QStringLiteral("👩🏾‍🎓") << true;
    QTest::newRow("a family") << QStringLiteral("👨‍👩‍👧‍👦") << false;
    QTest::newRow("four skin tones") << QStringLiteral("👍🏻👍🏼👍🏾👍🏿") << true;
    QTest::newRow("a flag") << QStringLiteral("🇩🇪") << true;
    QTest::newRow("a smile and a heart") << QStringLiteral("😀❤️") << false;
}

void TstEmoji::inTheBoxAndOnThePage()
{
    QFETCH(QString, emoji);
    QFETCH(bool, inColour);
    TestSheet sheet;
    QLineEdit &box = *Ui(*sheet.form).txtName;
    const QString name = Pupil + QLatin1Char(' ') + emoji;
    box.setText(name);
    QCOMPARE(box.text(), name);
    QCOMPARE(MissingGlyphs(name, box.font()), 0);

    const QImage shown = AfterTheName(box);
    QVERIFY2(Inked(shown, shown.rect()) > 40,
             qPrintable(QStringLiteral("%1 pixels inked").arg(Inked(shown, shown.rect()))));
    if (inColour)
        QVERIFY2(Colourful(shown, shown.rect()) > 20,
                 qPrintable(QStringLiteral("%1 in colour").arg(Colourful(shown, shown.rect()))));

    const QImage printed = PrintedAfterTheName(*sheet.form);
    QVERIFY(!printed.isNull());
    QVERIFY2(Inked(printed, printed.rect()) > 40,
             qPrintable(QStringLiteral("%1 pixels inked").arg(Inked(printed, printed.rect()))));
    if (inColour)
        QVERIFY2(
            Colourful(printed, printed.rect()) > 20,
            qPrintable(QStringLiteral("%1 in colour").arg(Colourful(printed, printed.rect()))));
}

// A page with emoji printed, the box still draws emoji it has not drawn yet.
void TstEmoji::aPrintedPageLeavesTheBoxDrawingThem()
{
    TestSheet sheet;
    QLineEdit &box = *Ui(*sheet.form).txtName;
    box.setText(Pupil + QStringLiteral(" 👍🏽"));
    QVERIFY(Colourful(AfterTheName(box), AfterTheName(box).rect()) > 20);
    QVERIFY(!PrintedAfterTheName(*sheet.form).isNull());

    box.setText(Pupil + QStringLiteral(" 🇫🇷👩🏽‍🎓"));
    const QImage shown = AfterTheName(box);
    QVERIFY2(Colourful(shown, shown.rect()) > 20,
             qPrintable(QStringLiteral("%1 in colour").arg(Colourful(shown, shown.rect()))));
}

PICKWELL_TEST_MAIN(TstEmoji)
#include "tst_emoji.moc"
