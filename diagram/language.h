// The language the windows speak: Czech, the language they are written in,
// or Slovak or English where the user's languages ask for one of them first.
#pragma once

#include <QString>
#include <QStringList>

// "sk" or "en" for the first of `uiLanguages` (as QLocale::uiLanguages gives
// them) that is Slovak or English; "cs" for Czech, for the C and POSIX
// locales and for a language without a translation.
QString chooseLanguage(const QStringList& uiLanguages);

// The language for this user: chooseLanguage() of the locale's languages.
QString userLanguage();

// Installs the programs' catalogue for `language` and Qt's own (the buttons
// of message boxes and file dialogs), replacing any installed before. False
// when a catalogue the language needs is missing; the texts then stay Czech.
bool installLanguage(const QString& language);

// `source` of `context` from the programs' catalogue for the user's
// language: for the lines printed before the application object exists,
// when nothing is installed yet.
QString translatedEarly(const char* context, const char* source);
