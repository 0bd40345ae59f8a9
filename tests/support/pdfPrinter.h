// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPrinter>

#include <memory>

// A QPrinter that writes a PDF file in colour at high resolution, set up as the program sets up a
// real printer.
inline std::unique_ptr<QPrinter> PdfPrinter(const QString &file)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setColorMode(QPrinter::Color);
    return printer;
}
