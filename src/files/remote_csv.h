#pragma once

#include "remote_list.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The installers' spreadsheet form of a remote list: a header line, then one row per remote
// with position, serial number, name and the output lists of keys 1 to 8.
struct CsvRemote {
    int position = 0;
    uint32_t sn = 0;
    QString name;
    QStringList keys; // eight output lists such as "1,3"
};

QStringList RemoteCsvHeader();
QByteArray RemotesToCsv(const PltList& remotes);
// False with a message naming the line when the header or a row is not understood.
bool RemotesFromCsv(const QByteArray& utf8, QList<CsvRemote>& remotes, QString& error);
// Adds the rows whose serial numbers the list lacks (0 skipped) while it has room: at the
// row's position when that is free, else at the lowest free one; returns how many.
int AddCsvRemotes(const QList<CsvRemote>& rows, PltList& remotes);
