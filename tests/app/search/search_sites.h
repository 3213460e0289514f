#pragma once

#include "files/backup_store.h"
#include "files/project_file.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "support/record_builders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

// The sites of an installer, saved with the program's own project functions: in the data
// folder two projects and a backup under the file key and one under another key, and a
// project in a folder of the installer's own, whose name looks like markup. The data folder is
// stored in the settings, so the settings store must be a test's own (TestStore) before this is
// made.
struct SearchSites {
    static inline const QString Key = QStringLiteral("klucz");
    // The time every file carries, so rows read the same on every run.
    static inline const QDateTime Saved{QDate(2026, 1, 2), QTime(10, 20)};

    QTemporaryDir root;
    QString data = root.filePath(QStringLiteral("dane"));
    QString extra = root.filePath(QStringLiteral("klienci"));
    // Where the project dialogs start (FilePlaces): searched without being added.
    QString projects = root.filePath(QStringLiteral("projekty"));
    QString garage = data + QStringLiteral("/garaz.zv");
    QString office = data + QStringLiteral("/biuro.zv");
    QString foreign = data + QStringLiteral("/obcy.zv");
    QString house = extra + QStringLiteral("/osiedle/dom.zv");
    QString backup;

    SearchSites() {
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::DataFilePath), data);
        EXPECT_TRUE(QDir().mkpath(projects));
        RegWriteStr(InstallKey() + QLatin1Char('\\') + QLatin1String(SettingsKeys::FilePlacesKey),
                    QLatin1String(SettingsKeys::ProjectFolder), projects);
        Save(garage, "Garaż", 2, "GAR1234",
             {{1001, QString::fromUtf8("Łukasz Żółć")}, {1002, "Anna Nowak"}, {1003, "Furtka"}});
        Save(office, "Biuro", 2, "BIU0001", {{2001, "Zenon Biurowy"}});
        Save(foreign, "Obcy", 2, "OBC0001", {{1001, "Obcy Łukasz"}}, QStringLiteral("inny"));
        Save(house, "<i>Dom</i>", 1, "DOM0077",
             {{555, "Brama"}, {1001, QString::fromUtf8("Łukasz dom")}});
        TCfgClass cfg;
        cfg.setNazwa("Brama wjazdowa");
        PltList remotes = List(4, {{1001, QString::fromUtf8("ŁUKASZ kopia")}});
        backup = Backups::Save(Backups::FolderIn(data), Key, cfg, Status(4, "BRA0004"), remotes,
                               QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        EXPECT_FALSE(backup.isEmpty());
        Stamp(backup);
    }

    // The identification reads as given (a status record holds it last character first).
    static TStatClass Status(int type, QByteArray id) {
        std::reverse(id.begin(), id.end());
        TStatClass status;
        status.SetData(StatusBytes(type, id), false);
        return status;
    }

    struct Remote {
        uint32_t sn;
        QString name;
    };

    static PltList List(int type, const QList<Remote>& list) {
        PltList remotes([type] { return uint8_t(type); });
        for (const Remote& r : list)
            remotes.GenerateNewPlt(r.sn, r.name);
        return remotes;
    }

    static void Stamp(const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(Saved, QFileDevice::FileModificationTime));
    }

    static void Save(const QString& file, const QString& site, int type, const QByteArray& id,
                     const QList<Remote>& list, const QString& key = Key) {
        TCfgClass cfg;
        cfg.setNazwa(site);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        ASSERT_TRUE(SaveProject(file, key, cfg, Status(type, id), List(type, list)));
        Stamp(file);
    }
};
