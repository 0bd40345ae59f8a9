// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/pdfPrinter.h"
#include "window/formMain.h"
#include "window/print/printSheet.h"
#include "window/print/printer.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

// Reading a printed page back with poppler's tools.

// One word on the page, in points from the page's top left, as pdftotext -tsv gives it.
struct PdfWord
{
    int block, paragraph, line;
    double left, top, width, height;
    QString text;
};

inline QByteArray Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

inline std::vector<PdfWord> PdfWords(const QString &pdf)
{
    std::vector<PdfWord> words;
    const QList<QByteArray> rows =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-tsv"), pdf, QStringLiteral("-")})
            .split('\n');
    for (const QByteArray &row : rows) {
        const QList<QByteArray> f = row.split('\t');
        // level page_num par_num block_num line_num word_num left top width height conf text
        if (f.size() < 12 || f[0] != "5")
            continue;
        words.push_back({f[3].toInt(), f[2].toInt(), f[4].toInt(), f[6].toDouble(), f[7].toDouble(),
                         f[8].toDouble(), f[9].toDouble(), QString::fromUtf8(f[11])});
    }
    return words;
}

// The page's words grouped into lines from the top, by their vertical position.
inline std::vector<std::vector<PdfWord>> PdfLines(const QString &pdf)
{
    std::vector<PdfWord> words = PdfWords(pdf);
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        return a.top < b.top - 2 || (std::abs(a.top - b.top) <= 2 && a.left < b.left);
    });
    std::vector<std::vector<PdfWord>> lines;
    for (const PdfWord &word : words) {
        if (lines.empty() || std::abs(lines.back().front().top - word.top) > 2)
            lines.emplace_back();
        lines.back().push_back(word);
    }
    return lines;
}

inline QStringList LineTexts(const std::vector<std::vector<PdfWord>> &lines)
{
    QStringList texts;
    for (const auto &line : lines) {
        QStringList words;
        for (const PdfWord &word : line)
            words << word.text;
        texts << words.join(QLatin1Char(' '));
    }
    return texts;
}

// The texts that pdftohtml marks bold.
inline QStringList BoldTexts(const QString &pdf)
{
    const QString xml = QString::fromUtf8(
        Run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                          QStringLiteral("-stdout"), QStringLiteral("-q"), pdf}));
    QStringList bold;
    static const QRegularExpression tag(QStringLiteral("<b>([^<]*)</b>"));
    for (auto it = tag.globalMatch(xml); it.hasNext();)
        bold << it.next().captured(1).trimmed();
    return bold;
}

// The page as an image at the given resolution.
inline QImage RenderPage(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The printable area's top left on the page, in points.
inline QPointF PrintableOrigin(const QPrinter &printer)
{
    return printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
}
