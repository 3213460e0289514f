#pragma once

#include <QByteArray>
#include <deque>

// Which frame on the line answers which request, so a reply that comes after its exchange
// gave up is never taken for the next one. A record reply and a write's echo carry their
// position: one for another position answers nothing. A slot bit list block reply carries
// no block number, but the controller answers in order: each block reply settles the
// oldest block request still owed and answers only a request for that same block. A block
// request owed for longer than any exchange waits is no longer expected (the controller
// never got it), so a lost one costs a time-out or two, never a wrong block.
class ReplyMatch {
public:
    // A request went on the line at `nowMs`.
    void Sent(const QByteArray& request, long long nowMs);
    // Whether `frame` (reply data, code first) answers `request`.
    bool Answers(const QByteArray& request, const QByteArray& frame, long long nowMs);
    // A frame taken off the line while no request waited for it.
    void Passed(const QByteArray& frame, long long nowMs);

private:
    struct Asked {
        QByteArray request;
        long long at = 0;
    };
    // The block request the next block reply answers, no longer owed; empty when none is.
    QByteArray SettleBlock(long long nowMs);
    void ForgetExpired(long long nowMs);

    std::deque<Asked> blocks_; // block requests not answered yet, oldest first
};
