#pragma once

#include "sim_controller.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

struct SimOptions {
    QString device; // a serial device to serve; empty opens a pseudo-terminal
    bool pace = false;
    int baud = 19200;
    std::chrono::microseconds turnaround{2000};
    int dropEvery = 0;    // no reply to every K-th request
    int corruptEvery = 0; // wrong checksum in every K-th reply
    int noiseEvery = 0;   // noise bytes before every K-th reply
    int unplugAfter = 0;  // the line goes away when request N + 1 arrives
    char unplugCode = 0;  // when set, only requests with this code count for unplugAfter
    // Every K-th request is answered this much later than usual; replies to the requests
    // that come meanwhile follow it, as from a controller that was busy.
    int lateEvery = 0;
    std::chrono::milliseconds lateDelay{1100};
    QString tracePath;   // one line per request and reply
    QString controlPath; // Unix socket for the control commands
    // Every K-th record written (remote or configuration) is stored with one byte changed:
    // key 1's outputs or output 1's time, or for the other fault the record's last byte.
    int corruptRecordEvery = 0;
    int corruptLastEvery = 0;
};

// Serves one emulated controller on a line, on its own thread. With pacing, a request of
// n bytes counts as received n x 10 / baud after its first byte arrived; after the
// turnaround, reply byte i leaves at start + (i + 1) x 10 / baud on absolute deadlines.
class SimServer {
public:
    SimServer(SimController controller, SimOptions options);
    ~SimServer();
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    bool Start(QString* error);
    void Stop();
    QString DevicePath() const { return devicePath_; }
    std::chrono::microseconds Turnaround() const { return options_.turnaround; }

    // Control, from any thread.
    void Press(uint32_t serial, int key = 1);
    void SetStateBits(uint8_t bits);
    void SetMuted(bool muted);
    void SetFault(const QString& name, int every);
    void Unplug();
    bool Plugged() const;
    QJsonObject Dump() const;
    QList<QByteArray> Requests() const; // data of every request received, in order
    // What has crossed the line so far, for a test that must know when nothing is in flight.
    struct Traffic {
        uint64_t read = 0;    // bytes taken from the line
        uint64_t written = 0; // bytes put on the line, noise and damaged frames included
        bool busy = false;    // a partial or unanswered request, or reply bytes still to send
        bool plugged = false;
    };
    Traffic LineTraffic() const;
    // One control-channel line ("press 123", "bits 128", "mute", "dump" ...) to its answer.
    QString Command(const QString& line);

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Clock::time_point ready;
        QByteArray data;
    };
    struct OutByte {
        Clock::time_point deadline;
        char byte;
    };

    bool OpenLine(QString* error);
    bool OpenControl(QString* error);
    void Loop();
    void ReadLine(Clock::time_point now);
    void HandleDue(Clock::time_point now);
    void Handle(const QByteArray& request, Clock::time_point ready);
    void Schedule(const QByteArray& bytes, Clock::time_point start);
    void WriteDue(Clock::time_point now);
    void ServeControl();
    void CloseLine();
    // One trace line; `hex` is already masked (MaskedHex, MaskedRecordHex).
    void Trace(const char* what, const QString& hex = QString());
    void Wake();
    Clock::duration ByteTime(int bytes) const;

    SimController controller_;
    SimOptions options_;
    QString devicePath_;
    mutable std::mutex mutex_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    bool lineFull_ = false; // the last write could not take every due byte
    int lineFd_ = -1;
    // Keeps the pseudo-terminal alive while no client has it open, and its number taken until
    // Stop.
    int heldSlaveFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    int controlFd_ = -1;
    std::vector<int> controlClients_;
    std::vector<QByteArray> controlInput_;
    QByteArray rxBytes_;
    Clock::time_point rxFirst_;
    Clock::time_point lineFreeAt_;
    Clock::time_point started_;
    std::deque<Pending> pending_;
    std::deque<OutByte> out_;
    QList<QByteArray> requests_;
    int unplugCounted_ = 0; // requests counted towards unplugAfter
    int replies_ = 0;
    uint64_t bytesRead_ = 0;
    uint64_t bytesWritten_ = 0;
    bool muted_ = false;
    FILE* trace_ = nullptr;
};
