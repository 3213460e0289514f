#pragma once

#include <QByteArray>

// A compiled translation is outside input: Qt's translator trusts the offsets and lengths
// inside it, so a damaged file can make a lookup read past its end. These checks walk the
// whole structure first; a file that passes can be handed to the translator.
namespace TranslationCheck {

// Far above any language file of the program (about 13 KB each), small enough to read whole.
constexpr qint64 MaxFileBytes = 2 * 1024 * 1024;

// The 16 bytes every compiled translation begins with.
QByteArray FileMagic();

// True when every section, every hash entry, every message record and the context table
// stay inside the data, and the file names no other file to load.
bool Sound(const QByteArray& data);

} // namespace TranslationCheck
