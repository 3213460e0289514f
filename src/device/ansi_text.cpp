#include "ansi_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_WIN
static constexpr auto kAnsiCodePage = QStringConverter::System;
#endif

QString AnsiToText(const QByteArray& bytes) {
    // Made once per thread: opening a converter costs more than decoding a 16-byte name,
    // and the grid decodes every name it paints or sorts.
#ifdef Q_OS_WIN
    thread_local QStringDecoder decoder(kAnsiCodePage);
#else
    thread_local QStringDecoder decoder("windows-1250");
#endif
    decoder.resetState();
    return decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromLatin1(bytes);
}

QByteArray TextToAnsi(const QString& text) {
#ifdef Q_OS_WIN
    QStringEncoder encoder(kAnsiCodePage);
#else
    QStringEncoder encoder("windows-1250");
#endif
    return encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
}

bool AnsiHolds(const QString& text) {
    return AnsiToText(TextToAnsi(text)) == text;
}
