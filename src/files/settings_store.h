#pragma once

#include <QString>
#include <QStringList>

// Which store and installation the settings belong to. The defaults come from the running
// program; tests and tools may name another program or folder.
struct StoreIdentity {
    QString organisation;
    QString program;       // the program file's name without extension
    QString installFolder; // the folder the program runs from
};

StoreIdentity CurrentStoreIdentity();
// Replaces the identity for the rest of the run; empty fields keep their default.
void SetStoreIdentity(const StoreIdentity& identity);
// For a tool installed in the program's folder (zvctl): the program's settings, data folder
// and backups, as if the program ran.
void ShareProgramStore();

// "Software\<organisation>\<program>"
QString ProgramKey();
// ProgramKey() + "\" + InstallHash()
QString InstallKey();
// HashHex of the install folder in native form with a trailing separator.
QString InstallHash();

// A key is "Software\<organisation>\<program>[\<group>...]". On Windows it is the native
// registry path under HKEY_CURRENT_USER; elsewhere QSettings(organisation, program) with
// the rest as the group. Missing values and unusable keys read as empty.
QString RegReadStr(const QString& key, const QString& name);
void RegWriteStr(const QString& key, const QString& name, const QString& text);
// Like the above, but keeps every UTF-16 code unit (U+0000 and lone surrogates included):
// outside Windows the value is stored as the text's UTF-16LE bytes.
QString RegReadUtf16(const QString& key, const QString& name);
void RegWriteUtf16(const QString& key, const QString& name, const QString& text);
// A list of texts in one value (a multi-string value on Windows); an empty list removes it.
QStringList RegReadList(const QString& key, const QString& name);
void RegWriteList(const QString& key, const QString& name, const QStringList& texts);

// The stored data folder or the default one, created when missing, with a trailing
// separator in native form.
QString GetDataFilePath();
// The data folder used while none is stored, with a trailing separator in native form (not
// created here).
QString DefaultDataFilePath();
