#pragma once

#include <QByteArray>
#include <QString>

// Every UTF-16 code unit as two little-endian bytes, lone surrogates and U+0000 included.
QByteArray Utf16LeBytes(const QString& text);
QString FromUtf16LeBytes(const QByteArray& bytes);
