// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/nameValidator.h"

namespace {

bool Unprintable(char32_t c)
{
    return QChar::category(c) == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// The explicit embeddings, overrides and isolates (LRE, RLE, PDF, LRO, RLO, LRI, RLI, FSI, PDI):
// pasted into a name, an override reverses it on paper, and what is typed after it too. The
// marks (LRM, RLM, ALM) change no order beyond their neighbours' and stay.
bool DirectionControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool CombiningMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// What the box keeps of a text, and where a position in it lands: a name's letter carries a few
// marks at most (a Vietnamese vowel two, a pointed Hebrew letter three); a stack of them is no
// name, and rises over the rows above the name on paper.
QString Kept(const QString &input, int *position)
{
    constexpr int MarksPerLetter = 3;
    QString kept;
    kept.reserve(input.size());
    int marks = 0;
    int newPosition = position ? *position : 0;
    for (qsizetype i = 0; i < input.size();) {
        const char32_t c = input.at(i).isHighSurrogate() && i + 1 < input.size() &&
                                   input.at(i + 1).isLowSurrogate()
                               ? QChar::surrogateToUcs4(input.at(i), input.at(i + 1))
                               : char32_t(input.at(i).unicode());
        const qsizetype length = QChar::requiresSurrogates(c) ? 2 : 1;
        const bool mark = CombiningMark(c);
        marks = mark ? marks + 1 : 0;
        if (DirectionControl(c) || (mark && marks > MarksPerLetter)) {
            if (position && i < *position)
                newPosition -= int(length);
        } else if (Unprintable(c)) {
            kept += QLatin1Char(' ');
            if (position && i < *position)
                newPosition -= int(length) - 1;
        } else {
            kept += input.mid(i, length);
        }
        i += length;
    }
    if (position)
        *position = newPosition;
    return kept;
}

} // namespace

QValidator::State NameValidator::validate(QString &input, int &position) const
{
    input = Kept(input, &position);
    return Acceptable;
}

void NameValidator::fixup(QString &input) const
{
    input = Kept(input, nullptr);
}
