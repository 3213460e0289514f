#pragma once

#include "settings_store.h"

#include <QTemporaryDir>

// A store of its own for each test: settings and the data folder under a temporary dir.
struct TestStore {
    TestStore() {
        SetStoreIdentity(
            {QString(), QStringLiteral("DEzoziTest"), dir.path() + QStringLiteral("/prog")});
    }
    QTemporaryDir dir;
};
