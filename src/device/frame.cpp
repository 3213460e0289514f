/*
 * Builds, checks and extracts frames made of a header, a length byte L, L - 1 data bytes and a
 * one-byte sum. Receivers call TakeFrame on the shared buffer, which runs TakeFrameFrom on its
 * bytes. FrameLacking tells a waiter how many more bytes the frame at the front needs.
 */
#include "frame.h"

#include "hex_dump.h"
#include "log/diagnostic_log.h"
#include "receive_buffer.h"

#include <algorithm>

uint8_t FrameSum(const QByteArray& frame) {
    if (frame.size() < 4)
        return 0;
    // L + 3 covers the header, L and the data, so the sum byte itself is left out even when the
    // frame holds it.
    const int covered = std::min<int>(frame.size(), uint8_t(frame[3]) + 3);
    uint8_t sum = 0;
    for (int i = 0; i < covered; ++i)
        sum = uint8_t(sum + uint8_t(frame[i]));
    return sum;
}

QByteArray BuildFrame(const QByteArray& data) {
    const QByteArray payload = data.left(MaxFrameData);
    QByteArray frame = FrameHeader;
    frame.append(char(payload.size() + 1));
    frame.append(payload);
    // For example, data 00 gives AA AA 55 02 00, and the sum 170 + 170 + 85 + 2 = 427, which is
    // 0xAB, is appended.
    frame.append(char(FrameSum(frame)));
    return frame;
}

bool CheckFrame(const QByteArray& frame) {
    if (frame.size() < 5)
        return false;
    const int length = uint8_t(frame[3]);
    if (length < 1 || frame.size() < length + 4)
        return false;
    return uint8_t(frame[length + 3]) == FrameSum(frame);
}

bool TakeFrameFrom(QByteArray& bytes, QByteArray& data, bool log, int* needed) {
    const auto lacking = [needed](int size) {
        if (needed)
            *needed = size;
        return false;
    };
    for (;;) {
        // A partial header within fewer than 5 bytes is kept, since more bytes may complete it.
        while (bytes.size() >= 5 && !bytes.startsWith(FrameHeader))
            bytes.remove(0, 1);
        if (bytes.size() < 5)
            return lacking(5);
        const int length = uint8_t(bytes[3]);
        if (length == 0) {
            bytes.remove(0, 1);
            continue;
        }
        if (bytes.size() < length + 4)
            return lacking(length + 4);
        if (uint8_t(bytes[length + 3]) != FrameSum(bytes)) {
            DiagLog::Log(LogTimeStamp() + QStringLiteral(" Rx bad CRC: ") + UncheckedHex(bytes));
            // Only one byte is dropped, so a header lying inside the rejected bytes can still be
            // found.
            bytes.remove(0, 1);
            continue;
        }
        // Only the frame that passed; the bytes behind it are not checked yet. Formatted
        // only for a log that is on: this runs for every frame.
        if (log && DiagLog::Enabled())
            DiagLog::Log(LogTimeStamp() + QStringLiteral("Rx_data:  ") +
                         MaskedHex(bytes.left(length + 4)));
        data = bytes.mid(4, length - 1);
        bytes.remove(0, length + 4);
        return true;
    }
}

int FrameLacking(const QByteArray& bytes, bool frameDue) {
    constexpr int Shortest = 5; // the header, the length and the sum
    if (bytes.isEmpty())
        return frameDue ? Shortest : 0;
    if (!FrameHeader.startsWith(bytes.left(FrameHeader.size())))
        return 0;
    if (bytes.size() < Shortest)
        return Shortest - int(bytes.size());
    const int length = uint8_t(bytes[3]);
    // For example, AA AA 55 06 lacks 1 byte; once a fifth byte arrives, L = 6 asks for 10 bytes,
    // so 5 more are needed.
    return length == 0 ? 0 : std::max(0, length + 4 - int(bytes.size()));
}

bool TakeFrame(RxBuffer& buffer, QByteArray& data, bool log, int* needed) {
    return buffer.WithBytes(
        [&](QByteArray& bytes) { return TakeFrameFrom(bytes, data, log, needed); });
}
