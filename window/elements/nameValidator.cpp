// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/nameValidator.h"

namespace {

bool Unprintable(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

} // namespace

QValidator::State NameValidator::validate(QString &input, int &) const
{
    fixup(input);
    return Acceptable;
}

void NameValidator::fixup(QString &input) const
{
    for (QChar &c : input)
        if (Unprintable(c))
            c = QLatin1Char(' ');
}
