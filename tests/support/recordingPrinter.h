// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/print/printer.h"

#include <QImage>
#include <QStringList>

#include <vector>

// A printer that only writes down what it is asked to do, with the font state at every line.
class RecordingPrinter final : public PrinterService
{
public:
    struct Call
    {
        QString what; // "FontBold", "FontUnderline", "FontSize", "Font", "PrintLine", ...
        QStringList items;
        bool bold = false;
        bool underline = false;
        float size = 0;
        QString family;
        float x = 0;
        double y = 0;
        QImage picture;
    };

    void Direction(Qt::LayoutDirection direction) override
    {
        Record("Direction", {direction == Qt::RightToLeft ? "right to left" : "left to right"});
    }
    void FontBold(bool on) override
    {
        m_bold = on;
        Record("FontBold", {on ? "true" : "false"});
    }
    void FontUnderline(bool on) override
    {
        m_underline = on;
        Record("FontUnderline", {on ? "true" : "false"});
    }
    void FontSize(float points) override
    {
        m_size = points;
        Record("FontSize", {QString::number(points)});
    }
    void Font(const QFont &face) override
    {
        m_family = face.family();
        Record("Font", {face.family()});
    }
    void PrintLine(const QStringList &items) override { Record("PrintLine", items); }
    void PaintPicture(const QImage &picture, float x, double y) override
    {
        Call &call = Record("PaintPicture", {});
        call.x = x;
        call.y = y;
        call.picture = picture;
    }
    void EndDoc() override { Record("EndDoc", {}); }

    std::vector<Call> calls;

private:
    Call &Record(const char *what, const QStringList &items)
    {
        Call call;
        call.what = QString::fromLatin1(what);
        call.items = items;
        call.bold = m_bold;
        call.underline = m_underline;
        call.size = m_size;
        call.family = m_family;
        calls.push_back(std::move(call));
        return calls.back();
    }

    bool m_bold = false;
    bool m_underline = false;
    float m_size = 0;
    QString m_family;
};
