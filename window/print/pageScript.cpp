// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print/pageScript.h"

void PageScript::Direction(Qt::LayoutDirection direction)
{
    m_steps.emplace_back(Reading{direction});
}

void PageScript::FontBold(bool on)
{
    m_steps.emplace_back(Bold{on});
}

void PageScript::FontUnderline(bool on)
{
    m_steps.emplace_back(Underline{on});
}

void PageScript::FontSize(float points)
{
    m_steps.emplace_back(Size{points});
}

void PageScript::Font(const QFont &face)
{
    m_steps.emplace_back(Face{face});
}

void PageScript::PrintLine(const QStringList &items)
{
    m_steps.emplace_back(Line{items});
}

void PageScript::PaintPicture(const QImage &picture, float x, double y)
{
    // QImage shares its pixels until one side writes, so the picture as it is now is kept.
    m_steps.emplace_back(Picture{picture, x, y});
}

void PageScript::EndDoc()
{
    m_steps.emplace_back(End{});
}

void PageScript::Replay(PrinterService &printer) const
{
    struct Take
    {
        PrinterService &printer;
        void operator()(const Reading &step) const { printer.Direction(step.direction); }
        void operator()(const Bold &step) const { printer.FontBold(step.on); }
        void operator()(const Underline &step) const { printer.FontUnderline(step.on); }
        void operator()(const Size &step) const { printer.FontSize(step.points); }
        void operator()(const Face &step) const { printer.Font(step.face); }
        void operator()(const Line &step) const { printer.PrintLine(step.items); }
        void operator()(const Picture &step) const
        {
            printer.PaintPicture(step.picture, step.x, step.y);
        }
        void operator()(const End &) const { printer.EndDoc(); }
    };
    for (const Step &step : m_steps)
        std::visit(Take{printer}, step);
}
