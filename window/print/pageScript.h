// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/print/printer.h"

#include <variant>
#include <vector>

// A page kept as the steps that print it, to be printed later on a page whose paper is not yet
// known: the sheet is read once, when Print is pressed, and what the pupil does afterwards does
// not reach the page.
class PageScript final : public PrinterService
{
public:
    void Direction(Qt::LayoutDirection direction) override;
    void FontBold(bool on) override;
    void FontUnderline(bool on) override;
    void FontSize(float points) override;
    void Font(const QFont &face) override;
    void PrintLine(const QStringList &items) override;
    void PaintPicture(const QImage &picture, float x, double y) override;
    void EndDoc() override;

    // Takes every step again on the printer, in order.
    void Replay(PrinterService &printer) const;

private:
    struct Reading
    {
        Qt::LayoutDirection direction;
    };
    struct Bold
    {
        bool on;
    };
    struct Underline
    {
        bool on;
    };
    struct Size
    {
        float points;
    };
    struct Face
    {
        QFont face;
    };
    struct Line
    {
        QStringList items;
    };
    struct Picture
    {
        QImage picture;
        float x;
        double y;
    };
    struct End
    {
    };
    using Step = std::variant<Reading, Bold, Underline, Size, Face, Line, Picture, End>;

    std::vector<Step> m_steps;
};
