#pragma once

#include "files/settings_store.h"
#include "support/test_store.h"

#include <QTemporaryDir>

// Points the settings store at a fresh temporary folder for one test, so no test ever
// reads or writes the user's real settings.
class TempSettings {
public:
    explicit TempSettings(const QString& installFolder = QStringLiteral("/opt/dezozi-test")) {
        UseSettingsFolder(dir.path());
        SetStoreIdentity({QStringLiteral("Voren"), QStringLiteral("DEzoziTest"), installFolder});
    }
    ~TempSettings() { SetStoreIdentity({}); }
    QString Path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};
