// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech-worker/voiceChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    std::replace(lower.begin(), lower.end(), '_', '-');
    return lower;
}

struct Wanted
{
    std::string language;
    std::string region;
};

// "zh_CN.UTF-8" as its language and region, in lower case.
Wanted Parse(std::string_view catalogue)
{
    const std::string name = Lower(catalogue.substr(0, catalogue.find_first_of(".@")));
    const std::size_t dash = name.find('-');
    if (dash == std::string::npos)
        return {name, {}};
    return {name.substr(0, dash), name.substr(dash + 1)};
}

// The tags a language's voices may be filed under, best first: the services file Chinese by
// the spoken language (Mandarin "cmn", Cantonese "yue"), and Mandarin is what the schools of
// China, and of Taiwan, teach in; Hong Kong's teach in Cantonese.
std::vector<std::string> Tags(const Wanted &wanted)
{
    if (wanted.language == "zh")
        return wanted.region == "hk" || wanted.region == "mo"
                   ? std::vector<std::string>{"yue", "zh"}
                   : std::vector<std::string>{"cmn", "zh"};
    return {wanted.language};
}

// How well a voice's tag fits, lower is better; INT_MAX where it is of another language.
int Fit(const std::string &tag, const Wanted &wanted, const std::vector<std::string> &tags)
{
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const std::string &primary = tags[i];
        if (tag != primary && !tag.starts_with(primary + '-'))
            continue;
        const int rank = int(i) * 100;
        if (tag == primary + '-' + wanted.region && !wanted.region.empty())
            return rank;
        if (tag == primary)
            return rank + 1;
        if (tag == primary + '-' + primary)
            return rank + 2;
        return rank + 3 + int(std::count(tag.begin(), tag.end(), '-'));
    }
    return INT_MAX;
}

} // namespace

std::string LanguageTag(const ServiceVoice &voice)
{
    return Lower(voice.language);
}

std::optional<ServiceVoice> ChooseVoice(std::string_view catalogue,
                                        const std::vector<ServiceVoice> &voices)
{
    const Wanted wanted = Parse(catalogue);
    const std::vector<std::string> tags = Tags(wanted);
    const ServiceVoice *best = nullptr;
    int bestFit = INT_MAX;
    for (const ServiceVoice &voice : voices) {
        const int fit = Fit(LanguageTag(voice), wanted, tags);
        if (fit < bestFit) {
            best = &voice;
            bestFit = fit;
        }
    }
    if (!best)
        return std::nullopt;
    return *best;
}

bool ReadsLanguage(std::string_view module, std::string_view catalogue)
{
    const std::string engine = Lower(module);
    return !(Parse(catalogue).language == "he" && engine.starts_with("espeak"));
}
