// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/print/printer.h"

#include <functional>
#include <vector>

// A page kept as the steps that print it, to be printed later on a page whose paper is not yet
// known: the sheet is read once, when Print is pressed, and what the pupil does afterwards does
// not reach the page.
class PageScript final : public PrinterService
{
public:
    void Direction(Qt::LayoutDirection to) override { Keep(&PrinterService::Direction, to); }
    void FontBold(bool on) override { Keep(&PrinterService::FontBold, on); }
    void FontUnderline(bool on) override { Keep(&PrinterService::FontUnderline, on); }
    void FontSize(float points) override { Keep(&PrinterService::FontSize, points); }
    void Font(const QFont &face) override { Keep(&PrinterService::Font, face); }
    void PrintLine(const QStringList &items) override { Keep(&PrinterService::PrintLine, items); }
    // QImage shares its pixels until one side writes, so the picture as it is now is kept.
    void PaintPicture(const QImage &picture, float x, double y) override
    {
        Keep(&PrinterService::PaintPicture, picture, x, y);
    }
    void EndDoc() override { Keep(&PrinterService::EndDoc); }

    // Takes every step again on the printer, in order.
    void Replay(PrinterService &printer) const
    {
        for (const auto &step : m_steps)
            step(printer);
    }

private:
    // The step with copies of its arguments, as they are now.
    template <typename... Parameters, typename... Values>
    void Keep(void (PrinterService::*step)(Parameters...), Values... values)
    {
        m_steps.push_back(
            [step, values...](PrinterService &printer) { (printer.*step)(values...); });
    }

    std::vector<std::function<void(PrinterService &)>> m_steps;
};
