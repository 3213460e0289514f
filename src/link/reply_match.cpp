/*
 * Decides whether a received frame answers a given request, keeping a queue of bit list block
 * requests with their send times. Sent queues block requests. Answers and Passed settle the oldest
 * owed block whenever a block reply arrives, so replies pair with requests in order. Requests
 * older than BlockOwedMs are dropped before each use.
 */
#include "reply_match.h"

#include "device/frame.h"
#include "link_constants.h"

namespace {

// The longest an exchange of a bit list block waits for its reply, all attempts together.
constexpr long long BlockOwedMs =
    static_cast<long long>(LinkConst::ExchangeWindowFactor * LinkConst::ListReadTimeout.count());

bool Positioned(char code) {
    return code == Cmd::ReadRemote || code == Cmd::WriteRemote;
}

} // namespace

void ReplyMatch::Sent(const QByteArray& request, long long nowMs) {
    ForgetExpired(nowMs); // a silent controller's requests do not pile up
    if (request.startsWith(Cmd::ReadBits))
        blocks_.push_back({request, nowMs});
}

bool ReplyMatch::Answers(const QByteArray& request, const QByteArray& frame, long long nowMs) {
    if (request.isEmpty() || frame.isEmpty() || frame[0] != request[0]) {
        Passed(frame, nowMs);
        return false;
    }
    // Record reads and writes match on the two bytes after the code; a shorter frame answers
    // nothing.
    if (Positioned(request[0]))
        return frame.size() >= 3 && frame.mid(1, 2) == request.mid(1, 2);
    if (request[0] == Cmd::ReadBits) {
        const QByteArray asked = SettleBlock(nowMs);
        // With no block owed, any block reply is taken.
        return asked.isEmpty() || asked == request;
    }
    return true;
}

void ReplyMatch::Passed(const QByteArray& frame, long long nowMs) {
    if (frame.startsWith(Cmd::ReadBits))
        SettleBlock(nowMs);
}

void ReplyMatch::ForgetExpired(long long nowMs) {
    while (!blocks_.empty() && nowMs - blocks_.front().at > BlockOwedMs)
        blocks_.pop_front();
}

QByteArray ReplyMatch::SettleBlock(long long nowMs) {
    ForgetExpired(nowMs);
    if (blocks_.empty())
        return {};
    const QByteArray asked = blocks_.front().request;
    blocks_.pop_front();
    return asked;
}
