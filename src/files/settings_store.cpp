/*
 * Locates the program's settings and data folder, and reads and writes values in them.
 * CurrentStoreIdentity joins a per-run override with defaults taken from the running program.
 * ProgramKey and InstallKey build registry-style key paths from that identity, and OpenKey maps
 * such a path onto a QSettings store. The install key ends in a hash of the install folder, so
 * copies of the program in different folders keep separate values and data folders. Every key is
 * rebuilt from the identity on each call, so SetStoreIdentity affects every later read and write.
 */
#include "settings_store.h"

#include "cipher.h"
#include "safe_save/private_folder.h"
#include "settings_keys.h"
#include "utf16_bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

// A function-local static, made on first use; its empty fields stand for the defaults.
StoreIdentity& Override() {
    static StoreIdentity identity;
    return identity;
}

// The hash input always ends in a separator, so "C:\App" and "C:\App\" give the same install key.
QString WithTrailingSeparator(const QString& folder) {
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(QDir::separator()))
        native.append(QDir::separator());
    return native;
}

QString RunningProgramFolder() {
    // Without an application object, as in some tests and tools, the current directory stands in
    // for the program's folder.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QDir::currentPath();
}

QString RunningProgramName() {
    if (!QCoreApplication::instance())
        return QString::fromLatin1(SettingsKeys::ProgramName);
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// Opens the store behind a key; nullptr when the key has no usable form.
std::unique_ptr<QSettings> OpenKey(const QString& key) {
#ifdef Q_OS_WIN
    if (key.isEmpty())
        return nullptr;
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + key,
                                       QSettings::NativeFormat);
#else
    // For example "Software\Org\Prog\abc" opens QSettings("Org", "Prog") in group "abc". Doubled
    // backslashes are skipped, and fewer than three parts or a first part other than Software give
    // nullptr.
    const QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.size() < 3 || parts[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0)
        return nullptr;
    auto settings = std::make_unique<QSettings>(parts[1], parts[2]);
    if (parts.size() > 3)
        settings->beginGroup(parts.mid(3).join(QLatin1Char('/')));
    return settings;
#endif
}

QString DefaultDataRoot() {
#ifdef Q_OS_WIN
    // On Windows the shared ProgramData folder comes first. Elsewhere, or when it is unset, the
    // generic data location is used, and the install folder is the last resort.
    const QString shared = qEnvironmentVariable("ProgramData");
    if (!shared.isEmpty())
        return shared;
#endif
    QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return root.isEmpty() ? CurrentStoreIdentity().installFolder : root;
}

} // namespace

StoreIdentity CurrentStoreIdentity() {
    const StoreIdentity& o = Override();
    StoreIdentity id;
    id.organisation =
        o.organisation.isEmpty() ? QString::fromLatin1(SettingsKeys::Organisation) : o.organisation;
    id.program = o.program.isEmpty() ? RunningProgramName() : o.program;
    id.installFolder = o.installFolder.isEmpty() ? RunningProgramFolder() : o.installFolder;
    return id;
}

void SetStoreIdentity(const StoreIdentity& identity) {
    Override() = identity;
}

void ShareProgramStore() {
    // The empty organisation and folder keep their defaults, so only the program name changes; a
    // tool in the same folder then gets the same key and hash as the program.
    SetStoreIdentity({QString(), QString::fromLatin1(SettingsKeys::ProgramName), QString()});
}

QString ProgramKey() {
    const StoreIdentity id = CurrentStoreIdentity();
    return QStringLiteral("Software\\%1\\%2").arg(id.organisation, id.program);
}

QString InstallKey() {
    return ProgramKey() + QLatin1Char('\\') + InstallHash();
}

QString InstallHash() {
    return HashHex(WithTrailingSeparator(CurrentStoreIdentity().installFolder));
}

QString RegReadStr(const QString& key, const QString& name) {
    const QString text = RegReadUtf16(key, name);
    // Cuts at the first U+0000: "abc", U+0000, "def" reads as "abc".
    const int end = text.indexOf(QChar(u'\0'));
    return end < 0 ? text : text.left(end);
}

void RegWriteStr(const QString& key, const QString& name, const QString& text) {
    if (auto settings = OpenKey(key))
        settings->setValue(name, text);
}

QString RegReadUtf16(const QString& key, const QString& name) {
    auto settings = OpenKey(key);
    if (!settings)
        return QString();
    const QVariant value = settings->value(name);
    // A byte array is the UTF-16LE form written by RegWriteUtf16 outside Windows; any other value
    // is read as text.
    if (value.typeId() == QMetaType::QByteArray) {
        return FromUtf16LeBytes(value.toByteArray());
    }
    return value.toString();
}

void RegWriteUtf16(const QString& key, const QString& name, const QString& text) {
    auto settings = OpenKey(key);
    if (!settings)
        return;
#ifdef Q_OS_WIN
    settings->setValue(name, text);
#else
    settings->setValue(name, Utf16LeBytes(text));
#endif
}

QStringList RegReadList(const QString& key, const QString& name) {
    auto settings = OpenKey(key);
    return settings ? settings->value(name).toStringList() : QStringList();
}

void RegWriteList(const QString& key, const QString& name, const QStringList& texts) {
    auto settings = OpenKey(key);
    if (!settings)
        return;
    // Removing the value instead of storing an empty list means both cases read back as an empty
    // list.
    if (texts.isEmpty())
        settings->remove(name);
    else
        settings->setValue(name, texts);
}

QString DefaultDataFilePath() {
    // For example the root "/home/u/.local/share" gives "/home/u/.local/share/DEzozi/<hash>/".
    return WithTrailingSeparator(WithTrailingSeparator(DefaultDataRoot()) +
                                 QLatin1String(SettingsKeys::DataFolderName) + QDir::separator() +
                                 InstallHash());
}

QString GetDataFilePath() {
    QString folder = RegReadStr(InstallKey(), QLatin1String(SettingsKeys::DataFilePath));
    folder = folder.isEmpty() ? DefaultDataFilePath() : WithTrailingSeparator(folder);
    // It holds backups, which hold the communication password when there is no file key.
    MakePrivateFolder(QDir::fromNativeSeparators(folder));
    return folder;
}
