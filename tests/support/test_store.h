#pragma once

#include "files/settings_store.h"

#include <QSettings>
#include <QTemporaryDir>

// Points the settings store at a folder of its own. Test processes run side by side and a
// settings file they shared could give one of them a stale copy: a write of its own made on
// that copy undoes what another process had just written.
inline void UseSettingsFolder(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// A store of its own for each test: the data folder under a temporary dir, the settings in
// another (tests look at what a save leaves in the first).
struct TestStore {
    TestStore() {
        UseSettingsFolder(settingsDir.path());
        SetStoreIdentity(
            {QString(), QStringLiteral("DEzoziTest"), dir.path() + QStringLiteral("/prog")});
    }
    QTemporaryDir dir;
    QTemporaryDir settingsDir;
};
