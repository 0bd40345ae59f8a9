// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QValidator>

// Keeps the name box to text that reads the same in the box and on the page: line breaks, tabs
// and other control characters, which a paste can bring in, become spaces, as the box shows
// them anyway, rather than boxes or nothing on paper; the controls that override the direction
// of text go, and so do combining marks beyond the few that a letter of a name carries.
class NameValidator final : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};
