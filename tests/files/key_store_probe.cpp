#include "files/key_store.h"
#include "files/settings_store.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

// Reads the stored file key in a process of its own:
// key_store_probe SETTINGS_DIR INSTALL_FOLDER PASSWORD -> the key as UTF-8 hex.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, args[1]);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, args[1]);
    SetStoreIdentity({QStringLiteral("Voren"), QStringLiteral("DEzoziTest"), args[2]});
    std::printf("%s\n", GetFpss(args[3]).toUtf8().toHex().constData());
    return 0;
}
