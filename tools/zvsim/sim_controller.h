#pragma once

#include "sim_state.h"

#include <QByteArray>
#include <QList>

// The controller's answers: one request's data in, the reply data out (none for a request
// a controller ignores). Learning lasts from a learn command until any other command.
class SimController {
public:
    explicit SimController(SimState state = {})
        : state_(std::move(state)) {}

    QList<QByteArray> Answer(const QByteArray& request);
    // A remote transmits with key 1..8: the notification to send when learning (empty
    // otherwise). The status's last-remote fields follow a registered remote.
    QByteArray Press(uint32_t serial, int key);
    void SetStateBits(uint8_t bits) { state_.status[21] = char(bits); }
    // Stores every K-th record written (remote or configuration; 0: none) with one byte
    // changed, answering the write as usual.
    void SetCorruptRecordEvery(int every) { corruptRecordEvery_ = every; }
    // The same with the record's last byte changed, the one a comparison that stops short
    // leaves out.
    void SetCorruptLastEvery(int every) { corruptLastEvery_ = every; }

    bool Learning() const { return learning_; }
    const SimState& State() const { return state_; }
    SimState& State() { return state_; }

private:
    QByteArray ReadBits(int block) const;
    QByteArray WriteRemote(const QByteArray& request);
    // Counts a record stored and changes the bytes the faults in force pick: `inside` for
    // every K-th of the one, the last byte for every K-th of the other.
    void Store(QByteArray& record, int inside);

    SimState state_;
    bool learning_ = false;
    int corruptRecordEvery_ = 0;
    int corruptLastEvery_ = 0;
    int stored_ = 0;
};
