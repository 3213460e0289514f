/*
 * Keeps the simulator's data as byte images: a 29-byte status, a 42-byte configuration, remote
 * records by index, and the lv bitmap, and converts them to and from JSON. FromJson changes only
 * what the object names, on top of the defaults from the constructor and DefaultStatus, while
 * ToJson writes every field out. Multi-byte numbers are little-endian, except the last-remote
 * field. LoadSimState reads a file and passes its object to FromJson.
 */
#include "sim_state.h"

#include "device/ansi_text.h"
#include "device/remote_record.h"
#include "device/slot_bits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int StatusSize = 29;
constexpr int ConfigSize = 42;
constexpr int IdentChars = 7;

// Packs the last two decimal digits, tens in the high nibble: 19 gives 0x19, and 2019 would also
// give 0x19.
uint8_t Bcd(int value) {
    return uint8_t(((value / 10) % 10) << 4 | (value % 10));
}

// Low byte first: 300 is stored as 0x2C, 0x01.
void PutLe16(QByteArray& bytes, int offset, int value) {
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

int Le16(const QByteArray& bytes, int offset) {
    return uint8_t(bytes[offset]) | uint8_t(bytes[offset + 1]) << 8;
}

// Encodes the text, cuts it to size and fills the rest with zero bytes, so no old text shows past
// the new.
void PutText(QByteArray& bytes, int offset, int size, const QString& text) {
    const QByteArray raw = TextToAnsi(text).left(size);
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = i < raw.size() ? raw[i] : '\0';
}

// Reads up to the first zero byte, or the whole field when there is none.
QString GetText(const QByteArray& bytes, int offset, int size) {
    QByteArray raw = bytes.mid(offset, size);
    const int end = raw.indexOf('\0');
    return AnsiToText(end < 0 ? raw : raw.left(end));
}

// Prints the version bytes in decimal and the four date bytes in hex, which turns BCD back into
// its digits.
QString FirmwareText(const QByteArray& s) {
    return QString::asprintf("%d.%d%d %02X%02X-%02X-%02X", uint8_t(s[2]), uint8_t(s[3]),
                             uint8_t(s[4]), uint8_t(s[5]), uint8_t(s[6]), uint8_t(s[7]),
                             uint8_t(s[8]));
}

// Accepts only the full form: "1.00 2019-03-15" gives bytes 2..4 = 1, 0, 0 and bytes 5..8 = 0x20,
// 0x19, 0x03, 0x15, the year split over two BCD bytes. Any other text leaves s unchanged and
// returns false.
bool SetFirmware(QByteArray& s, const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d+)\\.(\\d)(\\d) (\\d\\d)(\\d\\d)-(\\d\\d)-(\\d\\d)$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return false;
    for (int i = 0; i < 3; ++i)
        s[2 + i] = char(m.captured(1 + i).toInt());
    for (int i = 0; i < 4; ++i)
        s[5 + i] = char(Bcd(m.captured(4 + i).toInt()));
    return true;
}

// Each of the four times at offsets 1, 3, 5 and 7 starts at 10, and the rest is zero.
QByteArray DefaultConfig() {
    QByteArray c(ConfigSize, '\0');
    c[0] = 0x02;
    for (int out = 0; out < 4; ++out)
        PutLe16(c, 1 + 2 * out, 10);
    return c;
}

} // namespace

SimState::SimState()
    : config(DefaultConfig())
    , lvBits(SlotBits::Empty()) {}

// Byte 1 is the type, 2..8 the firmware, 9..15 the ident characters stored last to first (so
// "GFEDCBA" reads back as "ABCDEFG"), 16..20 the c, b and a numbers, 21 the state bits, 22..25 the
// output modes, 26..27 the last remote and 28 the last key.
QByteArray SimState::DefaultStatus() {
    QByteArray s(StatusSize, '\0');
    s[1] = 4;
    SetFirmware(s, QStringLiteral("1.00 2019-03-15"));
    PutText(s, 9, IdentChars, QStringLiteral("GFEDCBA"));
    s[16] = 3;
    PutLe16(s, 17, 2);
    PutLe16(s, 19, 1);
    // These two bytes read back in ToJson as last_remote -1.
    s[26] = char(0xFF);
    s[27] = char(0xFF);
    return s;
}

// Only keys present change anything, and a failed check returns at once.
bool SimState::FromJson(const QJsonObject& json, QString* error) {
    const auto fail = [error](const QString& what) {
        if (error)
            *error = what;
        return false;
    };
    if (json.contains("type")) {
        const int type = json["type"].toInt();
        if (type != 1 && type != 2 && type != 4)
            return fail(QStringLiteral("type must be 1, 2 or 4"));
        status[1] = char(type);
    }
    if (json.contains("firmware") && !SetFirmware(status, json["firmware"].toString()))
        return fail(QStringLiteral("firmware must read like \"1.00 2019-03-15\""));
    const QJsonObject ident = json["ident"].toObject();
    if (ident.contains("chars")) {
        // Shown first character first; stored last to first.
        QString chars = ident["chars"].toString().left(IdentChars);
        // "AB" becomes "BA" padded in front, so A lands in the last byte; ToJson reverses again
        // and drops the zero characters, giving "AB".
        std::reverse(chars.begin(), chars.end());
        PutText(status, 9, IdentChars, chars.rightJustified(IdentChars, QLatin1Char('\0')));
    }
    if (ident.contains("c"))
        status[16] = char(ident["c"].toInt());
    if (ident.contains("b"))
        PutLe16(status, 17, ident["b"].toInt());
    if (ident.contains("a"))
        PutLe16(status, 19, ident["a"].toInt());
    if (json.contains("state_bits"))
        status[21] = char(json["state_bits"].toInt());
    const QJsonArray modes = json["output_modes"].toArray();
    for (int i = 0; i < 4 && i < modes.size(); ++i)
        status[22 + i] = char(modes[i].toInt());
    const QJsonObject cfg = json["config"].toObject();
    if (cfg.contains("name"))
        PutText(config, 9, 24, cfg["name"].toString());
    if (cfg.contains("password"))
        PutText(config, 33, 8, cfg["password"].toString());
    const QJsonArray times = cfg["times_tenths"].toArray();
    for (int i = 0; i < 4 && i < times.size(); ++i)
        PutLe16(config, 1 + 2 * i, times[i].toInt());
    // The lock byte is 0xAA when set and zero otherwise; ToJson reads any other value as unlocked.
    if (cfg.contains("lock"))
        config[41] = cfg["lock"].toBool() ? char(0xAA) : '\0';
    // A remotes array replaces every stored remote, and an entry with a repeated index replaces
    // the earlier one.
    if (json.contains("remotes")) {
        remotes.clear();
        for (const QJsonValue& v : json["remotes"].toArray()) {
            const QJsonObject r = v.toObject();
            const int index = r["index"].toInt(-1);
            if (index < 0 || index >= SlotBits::Positions)
                return fail(QStringLiteral("remote index must be 0..1023"));
            TpilotClass remote;
            remote.SetIndex(uint16_t(index));
            // Read as a double so serials beyond the int range, up to 0xFFFFFFFF, come through
            // whole.
            remote.setSn(uint32_t(r["serial"].toDouble()));
            remote.setNazwa(r["name"].toString());
            QByteArray bytes = remote.GetData();
            const QJsonArray keys = r["keys"].toArray();
            // Key k is stored at byte 13 - k: key 1 (k = 0) at 13, key 8 at 6.
            for (int k = 0; k < 8 && k < keys.size(); ++k)
                bytes[13 - k] = char(keys[k].toInt());
            remotes[index] = bytes;
        }
    }
    if (json.contains("lv")) {
        lvBits = SlotBits::Empty();
        // Out-of-range entries are skipped here, whereas a bad remote index fails the load.
        for (const QJsonValue& v : json["lv"].toArray())
            if (v.toInt() >= 0 && v.toInt() < SlotBits::Positions)
                SlotBits::Set(lvBits, v.toInt());
    }
    // Runs after remotes, so generated records overwrite listed ones at the same index; first
    // defaults to 0 and first_serial to 100001.
    const QJsonObject generate = json["generate"].toObject();
    if (generate.contains("count"))
        AddRemotes(generate["first"].toInt(0), generate["count"].toInt(),
                   uint32_t(generate["first_serial"].toDouble(100001)));
    return true;
}

QJsonObject SimState::ToJson() const {
    QJsonObject json;
    json["type"] = uint8_t(status[1]);
    json["firmware"] = FirmwareText(status);
    QString chars = AnsiToText(status.mid(9, IdentChars));
    std::reverse(chars.begin(), chars.end());
    chars.remove(QChar(0));
    json["ident"] = QJsonObject{{"a", Le16(status, 19)},
                                {"b", Le16(status, 17)},
                                {"c", uint8_t(status[16])},
                                {"chars", chars}};
    json["state_bits"] = uint8_t(status[21]);
    json["output_modes"] = QJsonArray{uint8_t(status[22]), uint8_t(status[23]), uint8_t(status[24]),
                                      uint8_t(status[25])};
    // The one big-endian field, read as signed: 0xFF 0xFF gives -1.
    json["last_remote"] = int(int16_t(uint8_t(status[26]) << 8 | uint8_t(status[27])));
    json["last_key"] = uint8_t(status[28]);
    json["config"] = QJsonObject{{"name", GetText(config, 9, 24)},
                                 {"password", GetText(config, 33, 8)},
                                 {"times_tenths", QJsonArray{Le16(config, 1), Le16(config, 3),
                                                             Le16(config, 5), Le16(config, 7)}},
                                 {"lock", uint8_t(config[41]) == 0xAA}};
    QJsonArray list;
    for (const auto& [index, bytes] : remotes) {
        TpilotClass remote(bytes);
        QJsonArray keys;
        for (int k = 0; k < 8; ++k)
            keys.append(uint8_t(bytes[13 - k]));
        list.append(QJsonObject{{"index", index},
                                {"serial", double(remote.sn())},
                                {"keys", keys},
                                {"name", remote.nazwa()}});
    }
    json["remotes"] = list;
    QJsonArray lv;
    for (int i = 0; i < SlotBits::Positions; ++i)
        if (SlotBits::Test(lvBits, i))
            lv.append(i);
    json["lv"] = lv;
    return json;
}

// One bit set for each index that holds a remote.
QByteArray SimState::UsedBits() const {
    QByteArray bits = SlotBits::Empty();
    for (const auto& entry : remotes)
        SlotBits::Set(bits, entry.first);
    return bits;
}

// Searches every record; Positions, one past the last index, means no match, and with a serial
// held twice the first one found wins.
int SimState::IndexOfSerial(uint32_t serial) const {
    for (const auto& [index, bytes] : remotes)
        if (TpilotClass(bytes).sn() == serial)
            return index;
    return SlotBits::Positions;
}

// Stops at the last index, so fewer than count may be added; records already at those indices are
// replaced, and names count from 1, so index 0 is "Pilot 1".
void SimState::AddRemotes(int first, int count, uint32_t firstSerial) {
    for (int i = 0; i < count && first + i < SlotBits::Positions; ++i) {
        TpilotClass remote;
        remote.SetIndex(uint16_t(first + i));
        remote.setSn(firstSerial + uint32_t(i));
        remote.setNazwa(QStringLiteral("Pilot %1").arg(first + i + 1));
        remote.SetKeyStr(0, QStringLiteral("1"));
        remote.SetKeyStr(1, QStringLiteral("2"));
        remotes[first + i] = remote.GetData();
    }
}

// The state is changed in place, so whatever the JSON leaves out keeps the value the state already
// had.
bool LoadSimState(const QString& path, SimState& state, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        // Valid JSON of another shape parses without error: name what is wrong with it.
        if (error)
            *error = parseError.error != QJsonParseError::NoError
                         ? parseError.errorString()
                         : QStringLiteral("the state must be a JSON object");
        return false;
    }
    return state.FromJson(doc.object(), error);
}
