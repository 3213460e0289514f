#include "ansi_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_WIN
static constexpr auto kAnsiCodePage = QStringConverter::System;
#endif

QString AnsiToText(const QByteArray& bytes) {
#ifdef Q_OS_WIN
    QStringDecoder decoder(kAnsiCodePage);
#else
    QStringDecoder decoder("windows-1250");
#endif
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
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
