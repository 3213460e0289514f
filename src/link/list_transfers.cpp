// The remote list modes of the transfer worker: slot bit lists, list read, list writes and
// their read-back, the default test list and learning.
#include "rw_thread.h"

#include "device/ansi_text.h"
#include "device/clock.h"
#include "device/default_remote_name.h"
#include "device/frame.h"
#include "device/hex_dump.h"
#include "device/receive_buffer.h"
#include "device/remote_record.h"
#include "device/slot_bits.h"
#include "link_constants.h"
#include "link_log.h"
#include "link_rules.h"

using namespace WorkerModes;

namespace {

// One entry in a slot: a tag byte followed by one record.
constexpr int EntrySize = TpilotClass::RecordSize + 1;

long long NowMs() {
    return CurrentClock().Now().count();
}

// The operation goes on while no more than the window's whole seconds have passed since
// the last success.
bool InWindow(long long lastOk) {
    // Whole seconds are compared: with the 5000 ms window, 5999 ms since the last success gives 5
    // and goes on, while 6000 ms gives 6 and stops.
    return (NowMs() - lastOk) / 1000 <= LinkConst::ListRetryWindow.count() / 1000;
}

// Position as two bytes, high first: index 300 gives 0x01 0x2C.
QByteArray IndexBytes(int index) {
    QByteArray out;
    out.append(char(index >> 8));
    out.append(char(index & 0xFF));
    return out;
}

} // namespace

QByteArray TRW_thread::RdBits(int first) {
    // Only LvFirstBlock or 0 can start the read; any other value reads from block 0.
    if (first != LinkConst::LvFirstBlock)
        first = 0;
    QByteArray collected;
    long long lastOk = NowMs();
    int block = first;
    bool ok = false;
    for (;;) {
        QByteArray reply;
        ok = SendRx(QByteArray(1, Cmd::ReadBits) + char(block), reply, true,
                    LinkConst::ListReadTimeout);
        if (Terminated())
            return {};
        if (reply.isEmpty()) {
            ok = false;
        } else if (reply[0] != Cmd::ReadBits) {
            LinkLog::WrongCode(reply[0], Cmd::ReadBits);
            ok = false;
        }
        ok = ok && reply.size() == LinkConst::BitBlockReplySize;
        // A failed attempt waits one poll before retrying the same block; a false Pause ends the
        // read with no bits.
        if (!ok && !Pause(LinkConst::ReplyPoll))
            return {};
        if (ok) {
            // Bytes 33 down to 2 are copied, so each block's 32 bit bytes are stored in reverse
            // and the reply's first two bytes are left out.
            for (int i = LinkConst::BitBlockReplySize - 1; i >= 2; --i)
                collected.append(reply[i]);
            ++block;
            lastOk = NowMs();
        }
        // Ends once BitBlocks blocks from `first` are in, or when no block has succeeded within
        // the retry window.
        if (block > first + LinkConst::BitBlocks - 1 || !InWindow(lastOk))
            break;
    }
    // The last attempt must have succeeded and the bytes must make a whole list; otherwise the
    // empty result is the failure every caller checks.
    return ok && collected.size() == SlotBits::ListBytes ? collected : QByteArray();
}

bool TRW_thread::ResultBits(const QByteArray& bits) {
    if (Terminated())
        return false;
    // Empty bits are the read failure: the worker reports an error and leaves the mode.
    if (bits.isEmpty()) {
        SetState(_s_err);
        fmode.store(_m_none);
        return false;
    }
    // Replacing the result slot puts the bit list ahead of every record appended after it.
    tl.Set(ExchangeSlots::Result, LinkConst::BitListTag + bits);
    return true;
}

bool TRW_thread::ReadRemote(int index, QByteArray& reply) {
    bool ok = SendRx(QByteArray(1, Cmd::ReadRemote) + IndexBytes(index), reply, true,
                     LinkConst::ListReadTimeout);
    // A reply with another code fails even when its size would match.
    if (!reply.isEmpty() && reply[0] != Cmd::ReadRemote) {
        LinkLog::WrongCode(reply[0], Cmd::ReadRemote);
        ok = false;
    }
    return ok && reply.size() == LinkConst::RemoteReplySize;
}

// Reads the bit list, then the record at each set position from the lowest upward. A bit is
// cleared only once its record arrives, so a failed position is asked again until the window runs
// out.
void TRW_thread::RdPlt() {
    tl.Set(ExchangeSlots::Result, {});
    fprogresPos.store(0);
    fprogresMX.store(SlotBits::Positions);
    QByteArray bits = RdBits(0);
    if (!ResultBits(bits))
        return;
    const int n = SlotBits::Count(bits);
    // No remote held: the read is done at once, with only the bit list in the result.
    if (n == 0) {
        _done_.store(fmode.load());
        SetState(_s_ok);
        return;
    }
    fprogresMX.store(uint32_t(n));
    long long lastOk = NowMs();
    bool ok = false;
    for (;;) {
        const int i = SlotBits::Lowest(bits);
        if (i == SlotBits::Positions)
            break;
        QByteArray reply;
        ok = ReadRemote(i, reply);
        if (Terminated())
            return;
        if (ok) {
            // The reply without its code byte becomes a tagged record entry for TakeListEntries.
            tl.Append(ExchangeSlots::Result, LinkConst::RecordTag + reply.mid(1));
            SlotBits::Clear(bits, i);
            lastOk = NowMs();
            Advanced();
        } else if (!InWindow(lastOk)) {
            break;
        }
    }
    // `ok` is the last attempt's, so a loop ended by the window reports failure.
    EndOperation(ok, "RdPlt");
}

// Reads only the bit blocks starting at `first`, publishes them and ends the mode without reading
// any record.
void TRW_thread::RdBitList(int first, const char* name) {
    tl.Set(ExchangeSlots::Result, {});
    if (!ResultBits(RdBits(first)))
        return;
    _done_.store(fmode.load());
    SetState(_s_ok);
    LinkLog::Stamped(QLatin1String(name) + QStringLiteral(" OK"));
    fmode.store(_m_none);
    LinkLog::Plain(QLatin1String(LinkConst::Separator()));
}

bool TRW_thread::WriteRemote(const QByteArray& request) {
    QByteArray reply;
    const bool ok = SendRx(request, reply, true, LinkConst::ListWriteTimeout);
    if (reply.isEmpty())
        return false;
    // The controller must echo the code and the two position bytes; any other start is logged in
    // hex. An empty reply fails without a log line.
    if (reply.size() < 3 || reply.left(3) != request.left(3)) {
        LinkLog::Stamped(QStringLiteral("Rx %1, waiting for %2")
                             .arg(HexText(reply.left(3)), HexText(request.left(3))));
        return false;
    }
    return ok;
}

// Each pass sends the front record without its tag. On success the whole entry is removed and the
// callback gets its position, so 0x01 0x2C in request bytes 1 and 2 gives 300; a failure retries
// the same entry.
bool TRW_thread::WriteRecords(QByteArray& data, long long& lastOk,
                              const std::function<void(int)>& written) {
    while (data.size() >= TpilotClass::RecordSize) {
        const QByteArray request =
            QByteArray(1, Cmd::WriteRemote) + data.mid(1, TpilotClass::RecordSize);
        const bool ok = WriteRemote(request);
        if (Terminated())
            return false;
        if (ok) {
            data.remove(0, EntrySize);
            lastOk = NowMs();
            Advanced();
            frecordsWritten.fetch_add(1);
            if (written)
                written((uint8_t(request[1]) << 8) | uint8_t(request[2]));
        } else if (!InWindow(lastOk)) {
            return false;
        }
    }
    return true;
}

void TRW_thread::WrPlt() {
    tl.Set(ExchangeSlots::Result, {});
    fprogresPos.store(0);
    frecordsWritten.store(0);
    fprogresMX.store(SlotBits::Positions);
    QByteArray data = tl.Get(ExchangeSlots::Request);
    // Counts whole entries, and only when the request starts with a record tag; this mode sends no
    // bit list.
    const int count =
        !data.isEmpty() && data[0] == LinkConst::RecordTag ? data.size() / EntrySize : 0;
    if (count == 0) {
        LinkLog::Stamped(QStringLiteral("WrPlt ERR - no data to write"));
        SetState(_s_err);
        return;
    }
    fprogresMX.store(uint32_t(count));
    long long lastOk = 0; // a failure before the first success ends the loop
    const bool ok = WriteRecords(data, lastOk, {});
    if (Terminated())
        return;
    EndOperation(ok, "WrPlt");
}

// Writes a list led by its bit list. First it sends every record entry; then it clears, by writing
// zero bytes, each position the controller held that the new bit list leaves out.
void TRW_thread::WrPltEx() {
    tl.Set(ExchangeSlots::Result, {});
    fprogresPos.store(0);
    frecordsWritten.store(0);
    fprogresMX.store(SlotBits::Positions);
    QByteArray data = tl.Get(ExchangeSlots::Request);
    if (data.size() < SlotBits::ListBytes + 1 || data[0] != LinkConst::BitListTag) {
        LinkLog::Stamped(QStringLiteral("WrPlt ERR - no bit list"));
        SetState(_s_err);
        fmode.store(_m_none);
        return;
    }
    const QByteArray newBits = data.mid(1, SlotBits::ListBytes);
    data.remove(0, SlotBits::ListBytes + 1);
    // The controller's bits are read before anything is written, giving the positions it holds
    // now.
    QByteArray devBits = RdBits(0);
    if (Terminated())
        return;
    if (devBits.isEmpty()) {
        LinkLog::Stamped(QStringLiteral("WrPlt ERR - list not read"));
        SetState(_s_err);
        fmode.store(_m_none);
        return;
    }
    // The positions held but absent from the new list are to be cleared; each record written
    // removes its own position from this set through the callback.
    devBits = SlotBits::Minus(devBits, newBits);
    const int del = SlotBits::Count(devBits);
    const int tag = data.isEmpty() ? 0 : uint8_t(data[0]);
    // The first entry's tag byte is taken as the record length: a tag byte of t over n bytes gives
    // n / (t + 1) records, and any record counted needs t equal to RecordSize.
    const int rec = tag >= 2 ? data.size() / (tag + 1) : 0;
    if (rec != 0 && tag != TpilotClass::RecordSize) {
        LinkLog::Stamped(QStringLiteral("WrPlt ERR - wrond plt record length"));
        SetState(_s_err);
        return;
    }
    fprogresMX.store(uint32_t(rec + del));
    if (rec == 0)
        data.clear(); // bytes that are not record entries are never sent as records
    long long lastOk = 0;
    const bool written =
        WriteRecords(data, lastOk, [&devBits](int index) { SlotBits::Clear(devBits, index); });
    if (Terminated())
        return;
    bool cleared = true;
    for (int i = SlotBits::Lowest(devBits); i < SlotBits::Positions;
         i = SlotBits::Lowest(devBits)) {
        // Code, two position bytes, then RecordSize - 2 zero bytes: the same length as a record
        // write.
        const QByteArray request = QByteArray(1, Cmd::WriteRemote) + IndexBytes(i) +
                                   QByteArray(TpilotClass::RecordSize - 2, '\0');
        cleared = WriteRemote(request);
        if (Terminated())
            return;
        if (cleared) {
            SlotBits::Clear(devBits, i);
            Advanced();
            lastOk = NowMs();
        } else if (!InWindow(lastOk)) {
            break;
        }
    }
    // The record writes and the last clearing attempt must both have succeeded; with nothing to
    // clear, `cleared` stays true.
    EndOperation(written && cleared, "WrPlt");
}

// Reads back the record at the position of each record the request sent, appending what the
// controller holds to the result. With untilDifference it stops at the first reply that differs
// from what was sent, and that reply is already in the result.
void TRW_thread::ChkPlt(bool untilDifference) {
    const char* name = untilDifference ? "LeadPlt" : "ChkPlt";
    tl.Set(ExchangeSlots::Result, {});
    fprogresPos.store(0);
    QByteArray data = tl.Get(ExchangeSlots::Request), bits;
    QList<QByteArray> sent;
    LinkRules::TakeListEntries(data, bits, sent);
    if (bits.isEmpty()) {
        LinkLog::Stamped(QLatin1String(name) + QStringLiteral(" ERR - no bit list"));
        SetState(_s_err);
        fmode.store(_m_none);
        return;
    }
    fprogresMX.store(uint32_t(sent.size()));
    // A full check publishes the controller's bit list first; untilDifference skips that read.
    if (!untilDifference && !ResultBits(RdBits(0)))
        return;
    long long lastOk = NowMs();
    bool ok = true;
    for (int i = 0; i < sent.size();) {
        QByteArray reply;
        ok = ReadRemote(TpilotClass(sent[i]).idx(), reply);
        if (Terminated())
            return;
        if (ok) {
            tl.Append(ExchangeSlots::Result, LinkConst::RecordTag + reply.mid(1));
            lastOk = NowMs();
            Advanced();
            if (untilDifference && reply.mid(1) != sent[i]) {
                fprogresMX.store(uint32_t(i + 1)); // the end shown is where it stopped
                break;
            }
            ++i;
        } else if (!InWindow(lastOk)) {
            break;
        }
    }
    EndOperation(ok, name);
}

// Writes DefaultListRemote(0) up to DefaultListSize - 1 in order, repeating a failed position
// until the window runs out.
void TRW_thread::WrDefPlt() {
    fprogresPos.store(0);
    fprogresMX.store(LinkConst::DefaultListSize);
    long long lastOk = NowMs();
    int i = 0;
    bool ok = false;
    QByteArray reply;
    while (i < LinkConst::DefaultListSize) {
        ok = SendRx(QByteArray(1, Cmd::WriteRemote) + DefaultListRemote(i).GetData(), reply, true,
                    LinkConst::ListReadTimeout);
        if (Terminated())
            return;
        if (!reply.isEmpty() && reply[0] != Cmd::WriteRemote) {
            LinkLog::WrongCode(reply[0], Cmd::WriteRemote);
            ok = false;
        }
        // An empty reply fails even when SendRx returned true.
        ok = ok && !reply.isEmpty();
        if (!ok && !Pause(LinkConst::ReplyPoll))
            return;
        // Progress shows the position just attempted, even when that attempt failed.
        fprogresPos.store(i + 1);
        Notify();
        if (ok) {
            ++i;
            lastOk = NowMs();
        } else if (!InWindow(lastOk)) {
            break;
        }
    }
    // Success needs the last attempt to have succeeded, and its reply is logged.
    if (ok) {
        tl.Set(ExchangeSlots::Result, {});
        _done_.store(fmode.load());
        SetState(_s_ok);
        LinkLog::Stamped(QStringLiteral("do_Send rx: ") + HexText(reply));
        LinkLog::Stamped(QStringLiteral("WrDefPlt OK"));
    } else {
        SetState(_s_err);
        LinkLog::Stamped(QStringLiteral("WrDefPlt ERR"));
    }
    fmode.store(_m_none);
    LinkLog::Plain(QLatin1String(LinkConst::Separator()));
}

// Sends the learn command until stopped. After each answered command it listens for up to
// LearnSilence, puts a heard remote's notice in the NewRemote slot, and sends the command again
// after a notice or after the silence.
void TRW_thread::NewPlt() {
    // A stop request left from an earlier learn would otherwise end this one at once.
    break_it.store(false);
    // Emptied so an old notice is never taken for a new one.
    tl.Set(ExchangeSlots::NewRemote, {});
    const auto stopped = [this] { return break_it.load() || Terminated(); };
    // A heard remote's notice begins with the learn code, as the command's one-byte answer
    // does, and may come before that answer: the longer frame is the notice.
    const TAside notice = [this](const QByteArray& frame) {
        if (frame.size() <= 1 || frame[0] != Cmd::Learn)
            return false;
        tl.Set(ExchangeSlots::NewRemote, frame);
        Notify();
        return true;
    };
    while (!stopped()) {
        QByteArray reply;
        bool ok =
            SendRx(QByteArray(1, Cmd::Learn), reply, true, LinkConst::ListReadTimeout, notice);
        if (!reply.isEmpty() && reply[0] != Cmd::Learn) {
            LinkLog::WrongCode(reply[0], Cmd::Learn);
            ok = false;
        }
        // Unanswered: the learn command is sent again at once.
        if (!ok || reply.isEmpty())
            continue;
        // Silence is counted from the command's answer, so frames that are not notices never
        // lengthen it.
        const long long heard = NowMs();
        for (;;) {
            if (stopped())
                return;
            QByteArray frame;
            if (NextFrame(frame, true)) {
                if (!frame.isEmpty())
                    LinkLog::Plain(
                        QString::asprintf("SendRx: RX \"%X\"", unsigned(uint8_t(frame[0]))));
                if (notice(frame))
                    break;
            }
            if (stopped())
                return;
            if (NowMs() - heard > LinkConst::LearnSilence.count())
                break;
        }
    }
}
