// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start/fallbackFaces.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include <cstdio>

namespace {

// Where the packages install the faces of the words (fonts-liberation: Liberation Sans and its
// narrow cut), of the other scripts of a pupil's name (fonts-dejavu-core) and of emoji
// (fonts-noto-color-emoji).
struct Faces
{
    const char *folder;
    const char *files;
};
constexpr Faces PackagesFaces[] = {
    {"/usr/share/fonts/truetype/liberation", "LiberationSans*.ttf"},
    {"/usr/share/fonts/truetype/dejavu", "DejaVuSans.ttf DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/noto", "NotoColorEmoji.ttf"},
};

bool DrawsLatin()
{
    return QFontMetrics(QFont()).inFont(QLatin1Char('A'));
}

} // namespace

void ReadFacesWhereNoneIsOffered()
{
    if (DrawsLatin())
        return;
    int read = 0;
    for (const Faces &faces : PackagesFaces) {
        const QDir folder(QString::fromLatin1(faces.folder));
        for (const QString &file : folder.entryList(
                 QString::fromLatin1(faces.files).split(QLatin1Char(' ')), QDir::Files))
            read += QFontDatabase::addApplicationFont(folder.filePath(file)) >= 0;
    }
    if (read > 0 && DrawsLatin())
        std::fprintf(stderr,
                     "pickwell: the system's font set-up offers no face (FONTCONFIG_FILE=%s); "
                     "the words are in the faces of fonts-liberation, read from their files. "
                     "Install the package fontconfig-config.\n",
                     qEnvironmentVariableIsSet("FONTCONFIG_FILE")
                         ? qgetenv("FONTCONFIG_FILE").constData()
                         : "(not set)");
    else
        std::fprintf(stderr, "pickwell: no installed font draws the words, which show as empty "
                             "boxes. Install the package fonts-liberation.\n");
}
