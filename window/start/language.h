// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QGuiApplication;

// The catalogue for the first of the desktop's languages that Pickwell has one for: the language
// and country as given ("pt_BR"), else the language alone, else another country's catalogue of
// the same language (pt_PT takes pt_BR); a language Pickwell has none for is passed over. English
// where a language comes first that is English (or the C locale), or none has one. Empty for
// English. The catalogues are embedded in the program.
QString ChooseCatalogue(const QStringList &uiLanguages, const QStringList &catalogues);

// The desktop's languages in the order they are wanted: each of LANGUAGE's, then those of
// LC_ALL, LC_MESSAGES and LANG, as language and country ("de_DE").
QStringList DesktopLanguages();

// The catalogues Pickwell has, by their names ("de", "pt_BR").
QStringList Catalogues();

// Installs the pupil's language on the application, before the window is made, with Qt's own
// catalogue of it where Qt has one, else the few of Qt's texts that the program carries for it;
// the name of the catalogue, or empty for English. A language
// whose characters no installed face has is not installed: the sheet is in English, and a line on
// standard error says what to install. The language installed, English where it is none, is
// made the default QLocale.
QString LoadLanguage(QGuiApplication &application);
