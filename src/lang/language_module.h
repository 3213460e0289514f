#pragma once

#include <QString>
#include <QStringList>

// Makes a compiled translation file the program's source of texts for the rest of the
// run, replacing the one switched in before. False (and nothing changed) when the file
// does not load. Only the named file is read: no suffix or shortened name is tried.
bool SwitchResources(const QString& file);

// Whether the file is a sound translation that loads; a damaged one is never handed to the
// translator.
bool LanguageFileUsable(const QString& file);

// Index in the language code table of the texts in force: that of the file switched in,
// else Polish.
int CurrentLanguageIndex();

// Where Qt's own texts are looked for: beside the program under "translations" (a copy
// that brings Qt along), then where the system keeps Qt's translations.
QStringList QtTranslationFolders();

// Qt's own texts of the standard dialogs for the language in force, from the first of the
// folders that has a sound file for it, and that language for the names of file types.
// False when no file loads.
bool InstallQtTranslations(const QStringList& folders = QtTranslationFolders());

// The numbered text as the given language file has it, for a window that speaks a language
// not yet in force; the current text when the file does not load or lacks the number.
QString ResourceTextFromFile(const QString& file, int number);
