// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/speech/spokenNotices.h"

void SpokenNotices::Tell(const QString &message)
{
    // Said as the box shows, before it waits for OK.
    if (m_speaks())
        m_voice.Say(message);
    m_shown->Tell(message);
}

void SpokenNotices::Announce(const QString &news)
{
    // After the word and the row that the same press says.
    if (m_speaks())
        m_voice.SayAfter(news);
    m_shown->Announce(news);
}
