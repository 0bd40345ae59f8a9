// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>

class QPagedPaintDevice;

// What the sheet's printout asks of a printer. Positions are twips from the top left of the
// printable area; text goes line by line from the top, in print zones.
class PrinterService
{
public:
    virtual ~PrinterService() = default;

    // Which edge the page reads from: lines, zones and pictures start at the right edge for a
    // language read from the right, and its text is laid out from there. Left to begin with.
    virtual void Direction(Qt::LayoutDirection direction) = 0;
    virtual void FontBold(bool on) = 0;
    virtual void FontUnderline(bool on) = 0;
    virtual void FontSize(float points) = 0;
    // Takes the typeface of the font; bold, underline and size stay as they were set.
    virtual void Font(const QFont &face) = 0;
    // The first item at the left edge, each further one at the next print zone right of where
    // the one before ended (mirrored, from the right edge, right to left); then down one line.
    // No items prints an empty line.
    virtual void PrintLine(const QStringList &items) = 0;
    // At the picture's own size, its top left at (x, y) (its top right, x from the right edge,
    // right to left; the picture itself is not mirrored); the text position stays.
    virtual void PaintPicture(const QImage &picture, float x, double y) = 0;
    // Finishes the page and hands the job to the printer.
    virtual void EndDoc() = 0;
};

// The printer service on a page: a printer, or a PDF writer whose page is the printer's paper. The
// job starts with the first output.
class PagePrinter final : public PrinterService
{
public:
    // Print zones are 2160 twips (1.5 inches) wide, whatever the font: the second zone starts
    // right of the sheet's pictures (which end 1530 twips from the left), and four zones take
    // 6 inches, which fit the printable width of A4 and of Letter with room to spare.
    static constexpr double ZoneWidth = 2160;

    explicit PagePrinter(QPagedPaintDevice &page);
    ~PagePrinter() override;

    void Direction(Qt::LayoutDirection direction) override;
    void FontBold(bool on) override;
    void FontUnderline(bool on) override;
    void FontSize(float points) override;
    void Font(const QFont &face) override;
    void PrintLine(const QStringList &items) override;
    void PaintPicture(const QImage &picture, float x, double y) override;
    void EndDoc() override;

    // False once the printer could not start the job or finish it.
    bool Succeeded() const { return !m_failed; }

private:
    bool Started();
    // An underlined item of a page read from the right, its line below all its letters.
    void DrawUnderlinedBelowItsInk(const QPointF &baseline, const QString &item);
    // An item from x on that does not fit the paper's width: over as many lines as it takes.
    void PrintWrapped(const QString &item, double x);
    double ToDevice(double twips) const;
    double ToTwips(double device) const;

    // The left edge of something this wide whose start is x twips from the edge the page
    // reads from.
    double FromTheStart(double x, double width, double pageWidth) const;

    QPagedPaintDevice &m_page;
    QPainter m_painter;
    QFont m_font;
    double m_textTop = 0; // twips
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    bool m_failed = false;
};
