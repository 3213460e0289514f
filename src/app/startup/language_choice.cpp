/*
 * Moves the stored language choice to the installation key, then switches in that language file
 * when it exists. The result is the file name now in force.
 */
#include "language_choice.h"

#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "lang/language_module.h"

#include <QFileInfo>

QString ApplyStoredLanguageChoice(QString* refused) {
    const QString name = QLatin1String(SettingsKeys::LangResFile);
    const QString old = RegReadStr(ProgramKey(), name);
    // The old entry is cleared as it is moved, so the move happens once and a later start cannot
    // overwrite a newer choice under the installation key.
    if (!old.isEmpty()) {
        RegWriteStr(ProgramKey(), name, QString());
        RegWriteStr(InstallKey(), name, old);
    }
    const QString file = RegReadStr(InstallKey(), name);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return file; // "PL", empty or a missing file: the built-in texts
    if (SwitchResources(file))
        return file;
    if (refused)
        *refused = file;
    // An empty result tells the caller the built-in texts stay; the refused path goes out
    // separately.
    return QString();
}
