// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which of the speech service's voices speaks a catalogue's language, chosen by the language and
// its region as the service files its voices, never by a voice's name.

// One voice as the service lists it: its name and its language (a BCP 47 tag: "en-US", "cmn").
struct ServiceVoice
{
    std::string name;
    std::string language;
};

// The voice for a catalogue ("zh_CN", "en_GB", "de_DE"): the language's own variant where it has
// several (Mandarin for Chinese of China), the region's where the service has it ("en-US" for
// en_US), else the language's plain voice ("de", "es"), else that of the country named after the
// language ("fr-FR"), else its shortest tag. None where no voice is of the language.
std::optional<ServiceVoice> ChooseVoice(std::string_view catalogue,
                                        const std::vector<ServiceVoice> &voices);

// Whether the engine behind an output module of the service reads the language at all: espeak-ng
// turns Hebrew written without its vowel points, as the words are, into strings of consonants
// that no pupil understands, and so do the modules built on it.
bool ReadsLanguage(std::string_view module, std::string_view catalogue);

// The language as the service is told it, in lower case ("en-us", "cmn").
std::string LanguageTag(const ServiceVoice &voice);
