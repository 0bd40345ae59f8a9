// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start/language.h"

#include "window/layout/faces.h"
#include "window/layout/sansFont.h"
#include "window/layout/words.h"

#include <QCoreApplication>
#include <QDir>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextLayout>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("pickwell_");

} // namespace

QString ChooseCatalogue(const QStringList &uiLanguages, const QStringList &catalogues)
{
    for (const QString &wanted : uiLanguages) {
        // "pt-BR", "zh-Hans-CN", "de": the language, a script perhaps, a country perhaps.
        const QStringList parts = QString(wanted)
                                      .replace(QLatin1Char('-'), QLatin1Char('_'))
                                      .split(QLatin1Char('_'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const QString language = parts.first().toLower();
        // English is the program's own language: a desktop that puts it first gets it, also as
        // the C locale, whose messages are English.
        if (language == QLatin1String("en") || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            return {};
        QStringList tries;
        if (parts.size() > 1)
            tries << language + QLatin1Char('_') + parts.last().toUpper();
        tries << language;
        for (const QString &each : tries)
            if (catalogues.contains(each))
                return each;
        for (const QString &each : catalogues)
            if (each.startsWith(language + QLatin1Char('_')))
                return each;
    }
    return {};
}

QStringList DesktopLanguages()
{
    // Read from the variables themselves: the toolkit's own list puts "C" after a language it
    // does not know ("csb", "C", "pl" for LANGUAGE=csb:pl), which would stand for English there,
    // and ends with LANGUAGE where that is set.
    QStringList languages =
        qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        languages << qEnvironmentVariable(variable);
    QStringList wanted;
    for (const QString &each : std::as_const(languages)) {
        // "de_DE.UTF-8", "sr_RS@latin": the language and country, without the character set
        // and the variant.
        const QString language =
            each.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (!language.isEmpty())
            wanted << language;
    }
    return wanted;
}

QStringList Catalogues()
{
    QStringList names;
    for (const QString &file : QDir(Folder).entryList({Prefix + QStringLiteral("*.qm")}))
        names << file.mid(Prefix.size()).chopped(3);
    return names;
}

namespace {

// Whether the installed faces have every character of the text: one that none has is drawn as
// an empty box. Laid out in the words' own face at the layout's size, in which the window first
// measures every word of the language: the faces found here for its characters serve the window.
bool Showable(const QString &text)
{
    QTextLayout layout(text, SansFont(WordPoints));
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0))
            return false;
    return !layout.glyphRuns().isEmpty();
}

// The words of the sheet in the catalogue's language: what a pupil must be able to read.
QString SheetWords(const QTranslator &catalogue)
{
    QString words;
    for (const WordKey &word : WordKeys())
        if (!word.spoken)
            words += catalogue.translate("Words", word.source, word.disambiguation);
    for (const char *title : {"Shapes", "Colours", "Sizes", "Pictures", "Sentences"})
        words += catalogue.translate("FormLayout", title);
    words += catalogue.translate("Words", "Name:");
    return words;
}

} // namespace

QString LoadLanguage(QGuiApplication &application)
{
    // The program's own locale is the language it shows, English where it shows no other: what
    // speaks its words speaks that language.
    QLocale::setDefault(QLocale(QLocale::English));
    const QString chosen = ChooseCatalogue(DesktopLanguages(), Catalogues());
    if (chosen.isEmpty())
        return {};
    // The application owns the catalogue once it is loaded, and keeps it for as long as it runs.
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(Prefix + chosen, Folder))
        return {};
    // A sheet of empty boxes teaches nothing: without a face for the language's characters the
    // pupil gets the English sheet, and whoever started the program is told what to install.
    if (!Showable(SheetWords(*catalogue))) {
        const QLocale language(chosen);
        const bool hanOrKana =
            language.language() == QLocale::Chinese || language.language() == QLocale::Japanese;
        std::fprintf(stderr,
                     "pickwell: no installed font has the characters of %s; the sheet is in "
                     "English. Install %s.\n",
                     qPrintable(QLocale::languageToString(language.language())),
                     hanOrKana ? "the package fonts-noto-cjk" : "a font for that language");
        return {};
    }
    catalogue->setParent(&application);
    QCoreApplication::installTranslator(catalogue.release());
    QLocale::setDefault(QLocale(chosen));
    // A language read from the right lays the window out from the right; every widget made from
    // now on takes the direction.
    QGuiApplication::setLayoutDirection(QLocale(chosen).textDirection());
    // Qt's own texts (a message's button, the name box's menu) in the same language, from Qt's
    // catalogue where it has one for it, else from the few of them the program carries.
    auto qtCatalogue = std::make_unique<QTranslator>();
    if (qtCatalogue->load(QLocale(chosen), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qtCatalogue->load(QStringLiteral("qtbase_") + chosen, Folder + QStringLiteral("/qt"))) {
        qtCatalogue->setParent(&application);
        QCoreApplication::installTranslator(qtCatalogue.release());
    }
    return chosen;
}
