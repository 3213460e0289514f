/*
 * Holds the access password and the file key in the settings store. The password is stored only as
 * PassHash, an MD5 hex digest of the installation digest and the password's own digest. The file
 * key is stored encrypted under that digest, so reading the key needs the password it was stored
 * with. ApplyUpssFpssStore ties these together: it stores the password, then the key under it,
 * checks that the key reads back, and only then re-encrypts the data folder's projects.
 */
#include "key_store.h"

#include "backup_store.h"
#include "cipher.h"
#include "record_list.h"
#include "settings_keys.h"
#include "settings_store.h"
#include "utf16_bytes.h"

namespace {

// Written after the key and expected back, so a wrong password reads as no key.
const QString KeyMarker = QStringLiteral("~zV#");
constexpr int MinStoredChars = 40;
constexpr int PasswordChars = 16;

QString PasswordOrDefault(const QString& password) {
    return password.isEmpty() ? DefaultUpss() : password;
}

QByteArray StoreCipherKey(const QString& password) {
    // An empty password is keyed as the default one, so a key stored without a password reads back
    // under the default.
    return PassHash(PasswordOrDefault(password)).toLatin1();
}

// Blanks and control characters, as the stored form trims them.
QString TrimBlanks(const QString& text) {
    int start = 0;
    int end = text.size();
    // Every code unit at or below 0x20 counts as a blank, so control characters are trimmed along
    // with spaces.
    while (start < end && text[start].unicode() <= 0x20)
        ++start;
    while (end > start && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(start, end - start);
}

QString PadToStoredLength(QString text) {
    // Every short key gives the same stored length. For example, a 5-character key plus the marker
    // becomes 40 characters, which is 80 UTF-16LE bytes and five full cipher blocks.
    while (text.size() < MinStoredChars)
        text.append(QLatin1Char(' '));
    return text;
}

QString StoredKeyValue() {
    return RegReadUtf16(InstallKey(), QLatin1String(SettingsKeys::StoredFileKey));
}

} // namespace

FileKeyFault CheckFileKeyText(const QString& keyText) {
    if (keyText.isEmpty())
        return FileKeyFault::Empty;
    if (TrimBlanks(keyText) != keyText)
        return FileKeyFault::Untrimmed;
    if (keyText.size() > FileKeyMaxChars)
        return FileKeyFault::TooLong;
    return FileKeyFault::None;
}

QString DefaultUpss() {
    const QString stored = RegReadStr(InstallKey(), QLatin1String(SettingsKeys::DefaultUpss));
    return stored.isEmpty() ? QString::fromLatin1(SettingsKeys::FactoryUpss) : stored;
}

QString PassHash(const QString& password) {
    QString q = password;
    // Passwords are padded with NUL to 16 characters and cut there, so two passwords that agree on
    // their first 16 characters hash alike.
    while (q.size() < PasswordChars)
        q.append(QChar(u'\0'));
    q.truncate(PasswordChars);
    return HashHex(InstallHash() + HashHex(q));
}

bool CheckUpss(const QString& password) {
    const QString stored = RegReadStr(InstallKey(), QLatin1String(SettingsKeys::PasswordDigest));
    // With no digest stored yet, only an empty password or the default one is accepted.
    if (stored.isEmpty())
        return password.isEmpty() || password == DefaultUpss();
    return stored == PassHash(password);
}

void SetUpss(const QString& password) {
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::PasswordDigest),
                PassHash(PasswordOrDefault(password)));
}

QString StoredKeyForm(const QString& password, const QString& keyText) {
    const QString text = PadToStoredLength(TrimBlanks(keyText) + KeyMarker);
    QByteArray bytes = Utf16LeBytes(text);
    // The buffer is encrypted in place, and its bytes are turned back into a string of UTF-16 code
    // units for storage.
    EncryptBuf(StoreCipherKey(password), bytes.constData(), bytes.data(), uint16_t(bytes.size()));
    return FromUtf16LeBytes(bytes);
}

QString KeyFromStoredForm(const QString& password, const QString& stored) {
    if (stored.isEmpty())
        return QString();
    // Padding again covers a stored value shorter than the form StoredKeyForm writes.
    const QString text = PadToStoredLength(stored);
    QByteArray bytes = Utf16LeBytes(text);
    DecryptBuf(StoreCipherKey(password), bytes.constData(), bytes.data(), uint16_t(bytes.size()));
    const QString plain = TrimBlanks(FromUtf16LeBytes(bytes));
    // A wrong password yields text that does not end in the marker, giving an empty key; a marker
    // with nothing before it also gives empty.
    if (plain.size() > KeyMarker.size() && plain.endsWith(KeyMarker))
        return plain.left(plain.size() - KeyMarker.size());
    return QString();
}

void SetFpss(const QString& password, const QString& keyText) {
    RegWriteUtf16(InstallKey(), QLatin1String(SettingsKeys::StoredFileKey),
                  StoredKeyForm(password, keyText));
}

QString GetFpss(const QString& password) {
    const QString stored = StoredKeyValue();
    const QString key = KeyFromStoredForm(password, stored);
    // A key stored under the default password still opens when a different password is given.
    if (key.isEmpty() && !password.isEmpty())
        return KeyFromStoredForm(QString(), stored);
    return key;
}

ApplyResult ApplyUpssFpssStore(QString& Upss, QString& Fpss, const QString& newPassword,
                               const QString& newKey) {
    ApplyResult result;
    Upss = newPassword;
    SetUpss(Upss);
    SetFpss(Upss, newKey);
    // Reading back under the new password proves the stored form round-trips before any file is
    // rewritten; for example, a key with leading blanks comes back trimmed and fails here.
    if (GetFpss(Upss) != newKey) {
        // Keep the stored key the one still in use, now under the new password.
        SetFpss(Upss, Fpss);
        return result;
    }
    if (Fpss != newKey) {
        // Backups are projects under the same key: they follow it. The data folder is private.
        for (const QString& folder : {GetDataFilePath(), Backups::FolderIn(GetDataFilePath())}) {
            const ConvertResult converted =
                ConvertDtFiles(folder, QStringLiteral("*.zv"), Fpss, newKey, FileAccess::Private);
            result.filesConverted += converted.converted;
            result.filesFailed += converted.failed;
            result.filesLeft += converted.untouched;
        }
    }
    // The caller's Fpss changes only after conversion, and the key is stored once more under the
    // new password.
    Fpss = newKey;
    SetFpss(Upss, Fpss);
    result.applied = true;
    return result;
}
