#pragma once

#include <QString>
#include <QStringList>

// The access password is kept only as a digest salted with the installation digest
// ("dxrf"); the file key is kept encrypted under a key made from the password ("dfrf").
// An empty password stands for the default one.

// The keys the settings window can hold: at most 16 characters, nothing at either end
// that the stored form trims (blanks and control characters).
constexpr int FileKeyMaxChars = 16;
enum class FileKeyFault { None, Empty, Untrimmed, TooLong };
FileKeyFault CheckFileKeyText(const QString& keyText);

// The default access password: the DefaultUpss setting, "9163" when absent.
QString DefaultUpss();

QString PassHash(const QString& password);
bool CheckUpss(const QString& password);
void SetUpss(const QString& password);
void SetFpss(const QString& password, const QString& keyText);
// The stored file key, falling back to the one stored under the default password; empty
// when none decrypts.
QString GetFpss(const QString& password);

// The stored form of a key text: trimmed key, marker, blanks to 40 characters, all of its
// UTF-16LE bytes encrypted under the password digest, so no part of a long key is kept in
// clear and a wrong password never meets the marker.
QString StoredKeyForm(const QString& password, const QString& keyText);
QString KeyFromStoredForm(const QString& password, const QString& stored);

// What ApplyUpssFpss does after the new password is confirmed.
struct ApplyResult {
    bool applied = false;
    int filesConverted = 0;
    QStringList filesFailed; // projects under the old key that could not be rewritten
    QStringList filesLeft;   // files that open neither under the old key nor in plain
};
// Stores the new password and key and re-encrypts the data folder's projects when the
// key changed. When the key does not read back the new password stays stored, Fpss is
// kept and applied is false.
ApplyResult ApplyUpssFpssStore(QString& Upss, QString& Fpss, const QString& newPassword,
                               const QString& newKey);
