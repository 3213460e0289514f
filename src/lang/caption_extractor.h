#pragma once

#include <QStringList>

// The translators' helper: turns the Caption and Hint lines of a window description in
// text form into assignment lines naming each text, such as
//   Label1.Caption :=             _Nazwa_+':';      //  _Nazwa_    = 'Nazwa';
QStringList ExtractCaptions(const QStringList& formLines);

// Reads a window description file, writes the lines beside it with the extension ".lnn"
// and returns them; empty when the file cannot be read. A list that could not be written
// (a link or the form itself in its place refused) leaves the file there as it was and sets
// saveError when given.
QStringList ExtractCaptionsFromFile(const QString& formFile, QString* saveError = nullptr);
