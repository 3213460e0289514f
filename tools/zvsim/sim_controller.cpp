/*
 * Answers controller requests from an in-memory SimState, with the first request byte choosing the
 * command. Reads return records from the state, and writes update it and then echo an
 * acknowledgement. Config and remote writes both pass through Store, which counts each stored
 * record and can flip a bit in it on a schedule. Press writes the last key press into the status
 * record and returns a learn notice only while the latest request was a learn command.
 */
#include "sim_controller.h"

#include "device/frame.h"
#include "device/remote_record.h"
#include "device/slot_bits.h"

namespace {
// Each bits reply carries 32 bytes. Blocks 0 to 3 come from UsedBits and blocks 4 to 7 from
// lvBits, so 128 bytes of each list are read.
constexpr int BlockBytes = 32;
constexpr int LvFirstBlock = 4;
constexpr int LastBlock = 7;
// A corrupted record is one a dump shows: key 1's outputs, output 1's time.
constexpr int CorruptedRemoteByte = 13;
constexpr int CorruptedConfigByte = 1;
} // namespace

QList<QByteArray> SimController::Answer(const QByteArray& request) {
    if (request.isEmpty())
        return {};
    const char code = request[0];
    // Set by every request, so any request other than a learn ends the learning window that Press
    // checks.
    learning_ = code == Cmd::Learn;
    switch (code) {
    case Cmd::ReadStatus:
        return {state_.status};
    case Cmd::ReadBits:
        if (request.size() < 2 || uint8_t(request[1]) > LastBlock)
            return {};
        return {ReadBits(uint8_t(request[1]))};
    case Cmd::ReadConfig:
        return {state_.config};
    case Cmd::WriteConfig:
        // The config must be exactly as long as the stored config record; a wrong length leaves it
        // unchanged but gets the same acknowledgement.
        if (request.size() != state_.config.size())
            return {QByteArray(1, Cmd::WriteConfig)};
        // The stored form starts with the read code, so a later ReadConfig returns it unchanged.
        state_.config = QByteArray(1, Cmd::ReadConfig) + request.mid(1);
        Store(state_.config, CorruptedConfigByte);
        return {QByteArray(1, Cmd::WriteConfig)};
    case Cmd::ReadRemote: {
        if (request.size() < 3)
            return {};
        // The index is big-endian in bytes 1 and 2: bytes 0x01 0x2C give 300.
        const int index = uint8_t(request[1]) << 8 | uint8_t(request[2]);
        const auto found = state_.remotes.find(index);
        QByteArray record;
        if (found != state_.remotes.end()) {
            record = found->second;
        } else {
            // A position with nothing stored reads as an empty record carrying the requested
            // index.
            TpilotClass empty;
            empty.SetIndex(uint16_t(index));
            record = empty.GetData();
        }
        return {QByteArray(1, Cmd::ReadRemote) + record};
    }
    case Cmd::WriteRemote:
        return {WriteRemote(request)};
    case Cmd::Learn:
        return {QByteArray(1, Cmd::Learn)};
    default:
        return {};
    }
}

QByteArray SimController::ReadBits(int block) const {
    const QByteArray list = block >= LvFirstBlock ? state_.lvBits : state_.UsedBits();
    // For example, block 5 reads lvBits from byte (5 % 4) * 32 = 32. The 32 bytes go out in
    // reverse order after a two-byte header whose second byte stays zero.
    const int first = (block % LvFirstBlock) * BlockBytes;
    QByteArray reply(2, '\0');
    reply[0] = Cmd::ReadBits;
    for (int j = BlockBytes - 1; j >= 0; --j)
        reply.append(list[first + j]);
    return reply;
}

QByteArray SimController::WriteRemote(const QByteArray& request) {
    if (request.size() < 3)
        return QByteArray(1, Cmd::WriteRemote);
    const int index = uint8_t(request[1]) << 8 | uint8_t(request[2]);
    // Only a full-size record at a position in range changes the state; the first three request
    // bytes are echoed whatever happens.
    if (request.size() == 1 + TpilotClass::RecordSize && index < SlotBits::Positions) {
        const TpilotClass remote(request.mid(1));
        // Serial 0 clears the position instead of storing a record.
        if (remote.sn() == 0) {
            state_.remotes.erase(index);
        } else {
            // Only the stored copy is changed, so the write is acknowledged as usual and a later
            // read shows the flipped bit.
            Store(state_.remotes[index] = remote.GetData(), CorruptedRemoteByte);
        }
    }
    return request.left(3);
}

void SimController::Store(QByteArray& record, int inside) {
    ++stored_;
    // stored_ counts config and remote stores together: with every set to 3, the third, sixth and
    // ninth store are hit, and 0 turns a schedule off.
    const auto due = [this](int every) { return every > 0 && stored_ % every == 0; };
    if (due(corruptRecordEvery_))
        record[inside] = char(record[inside] ^ 1);
    if (due(corruptLastEvery_))
        record[record.size() - 1] = char(record[record.size() - 1] ^ 1);
}

QByteArray SimController::Press(uint32_t serial, int key) {
    const int index = state_.IndexOfSerial(serial);
    if (index < SlotBits::Positions) {
        // Bytes 26 to 28 of the status record take the pressed position and key, and they are
        // written only for a position below SlotBits::Positions.
        state_.status[26] = char(index >> 8);
        state_.status[27] = char(index & 0xFF);
        state_.status[28] = char(key - 1); // the record counts key 1 as 0
    }
    if (!learning_)
        return {};
    // The notice is the learn code, then the index high byte first, then the serial low byte
    // first.
    QByteArray notice(1, Cmd::Learn);
    notice.append(char(index >> 8));
    notice.append(char(index & 0xFF));
    for (int i = 0; i < 4; ++i)
        notice.append(char((serial >> (8 * i)) & 0xFF));
    return notice;
}
