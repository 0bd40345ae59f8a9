// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/notices.h"
#include "window/speech/voice.h"

#include <functional>
#include <memory>

// What the user is told, also said aloud for a pupil who cannot read it: a message as it shows
// (it may say why a page did not print), and what a screen reader alone would be told in passing
// (the sheet new, the sheet done, a page printed), after whatever is being said.
class SpokenNotices final : public Notices
{
public:
    // speaks: whether the voice speaks now (the pupil left it on, and no screen reader runs).
    SpokenNotices(std::unique_ptr<Notices> shown, Voice &voice, std::function<bool()> speaks)
        : m_shown(std::move(shown)), m_voice(voice), m_speaks(std::move(speaks))
    {
    }

    void Tell(const QString &message) override;
    void Announce(const QString &news) override;

private:
    std::unique_ptr<Notices> m_shown;
    Voice &m_voice;
    std::function<bool()> m_speaks;
};
