#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// A learn notification: 06, position (big-endian; 1024 = not registered), serial number
// (little-endian). Anything of another length or with a position above 1024 is not one.
struct NewRemoteNotice {
    bool valid = false;
    int index = 0;
    uint32_t serial = 0;
};

NewRemoteNotice ParseNewRemoteNotice(const QByteArray& bytes);

// The test page's command text: hex digit pairs, a lone digit padded in front, an odd
// count padded at the end, upper case.
QString NormalisedHexCommand(const QString& text);
