#pragma once

#include <QList>
#include <QString>

struct LanguageFile {
    QString path;
    int index; // in the language code table; LanguageCodes::Unknown for other codes
};

// The language files of a program: files named like the program with a two-letter
// extension in its folder and every folder below, sorted ignoring case. When any are found
// and none is Polish, an entry with the extension ".PL" stands for the built-in texts.
QList<LanguageFile> FindLanguageFiles(const QString& programFile);
