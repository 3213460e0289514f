/*
 * Runs an emulated controller on a serial device or a pseudo-terminal, on a thread of its own, and
 * takes text commands over a Unix socket. Start opens the wake pipe, the line and the control
 * socket, then runs Loop, which polls them all and does its work under mutex_. ReadLine cuts
 * incoming bytes into frames and queues each in pending_ with the time it counts as received.
 * HandleDue hands due frames to Handle, which applies faults and asks the controller for replies,
 * and Schedule queues reply bytes in out_ with deadlines that WriteDue meets. Calls from other
 * threads take mutex_ and use Wake so the loop works out its timeout again.
 */
#include "sim_server.h"

#include "device/frame.h"
#include "device/hex_dump.h"

#include <QJsonDocument>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Noise with a false header in it, so a receiver must resynchronise, not just skip.
const QByteArray NoiseBytes = QByteArray::fromHex("00AAAA550311");

// The faults the control channel switches, each with its K.
const QStringList Faults = {QStringLiteral("drop"),           QStringLiteral("corrupt"),
                            QStringLiteral("noise"),          QStringLiteral("late"),
                            QStringLiteral("corrupt-record"), QStringLiteral("corrupt-last")};

// Turns off line editing, echo and character translation so frame bytes pass unchanged; a
// descriptor that is not a terminal is left as it is.
void MakeRaw(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
}

// Closes at most once and marks the descriptor -1, so later calls and the `>= 0` checks elsewhere
// treat it as gone.
void CloseFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

SimServer::SimServer(SimController controller, SimOptions options)
    : controller_(std::move(controller))
    , options_(std::move(options)) {
    // The two record faults act inside the controller, so they are handed down; the other faults
    // stay in options_ and act in Handle.
    controller_.SetCorruptRecordEvery(options_.corruptRecordEvery);
    controller_.SetCorruptLastEvery(options_.corruptLastEvery);
}

SimServer::~SimServer() {
    Stop();
}

// Counts ten bit times per byte: at 19200 baud one byte is 10 x 1e9 / 19200 = 520833 ns, so a
// 15-byte frame takes about 7.8 ms.
SimServer::Clock::duration SimServer::ByteTime(int bytes) const {
    return std::chrono::nanoseconds(int64_t(double(bytes) * 10.0 * 1e9 / options_.baud));
}

// Both ends are non-blocking: Wake never stalls on a full pipe, and Loop's drain stops once the
// pipe is empty.
bool SimServer::Start(QString* error) {
    if (::pipe2(wakeFds_, O_NONBLOCK | O_CLOEXEC) != 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // A failure returns with whatever was opened before it still open; Stop, which the destructor
    // also runs, closes it.
    if (!OpenLine(error) || !OpenControl(error))
        return false;
    if (!options_.tracePath.isEmpty()) {
        trace_ = fopen(options_.tracePath.toLocal8Bit().constData(), "w");
        if (!trace_) {
            *error = QStringLiteral("cannot write the trace file");
            return false;
        }
    }
    // lineFreeAt_ starts at the start time, so the first reply is held back only by its own start.
    started_ = Clock::now();
    lineFreeAt_ = started_;
    thread_ = std::thread([this] { Loop(); });
    return true;
}

bool SimServer::OpenLine(QString* error) {
    if (!options_.device.isEmpty()) {
        lineFd_ = ::open(options_.device.toLocal8Bit().constData(),
                         O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (lineFd_ < 0) {
            *error = QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        MakeRaw(lineFd_);
        devicePath_ = options_.device;
        return true;
    }
    // With no device, a pseudo-terminal master is served and clients open the slave named by
    // DevicePath.
    lineFd_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (lineFd_ < 0 || grantpt(lineFd_) != 0 || unlockpt(lineFd_) != 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    devicePath_ = QString::fromLocal8Bit(ptsname(lineFd_));
    heldSlaveFd_ =
        ::open(devicePath_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (heldSlaveFd_ < 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // Raw mode is set through the slave, where the pseudo-terminal's line settings apply to bytes
    // in both directions.
    MakeRaw(heldSlaveFd_);
    return true;
}

bool SimServer::OpenControl(QString* error) {
    if (options_.controlPath.isEmpty())
        return true;
    const QByteArray path = options_.controlPath.toLocal8Bit();
    sockaddr_un addr{};
    // The path must leave room for the terminating zero that the zeroed addr supplies, so a path
    // of exactly sizeof sun_path bytes is refused.
    if (size_t(path.size()) >= sizeof(addr.sun_path)) {
        *error = QStringLiteral("control socket path too long");
        return false;
    }
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    ::unlink(path.constData());
    // A file already at the path would make bind fail, which is why the unlink just above removes
    // it first.
    controlFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (controlFd_ < 0 ||
        ::bind(controlFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(controlFd_, 4) != 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    return true;
}

// The loop is joined before anything closes, so no descriptor is shut while it is polled or
// written; joinable() lets a second Stop, or one after a failed Start, skip the join.
void SimServer::Stop() {
    if (thread_.joinable()) {
        stop_.store(true);
        Wake();
        thread_.join();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    CloseLine();
    // Held past an unplug: the system gives a freed pseudo-terminal number to the next one
    // opened, by any process, while a port on this one may still be ending its close, and
    // with it the lock that port took under the device's name.
    CloseFd(heldSlaveFd_);
    for (int& fd : controlClients_)
        CloseFd(fd);
    controlClients_.clear();
    if (controlFd_ >= 0) {
        CloseFd(controlFd_);
        ::unlink(options_.controlPath.toLocal8Bit().constData());
    }
    CloseFd(wakeFds_[0]);
    CloseFd(wakeFds_[1]);
    if (trace_) {
        fclose(trace_);
        trace_ = nullptr;
    }
}

// Makes Loop return from ppoll so it rebuilds its poll set and timeout; a write that fails on a
// full pipe loses nothing, since a wake-up is already waiting.
void SimServer::Wake() {
    if (wakeFds_[1] >= 0) {
        const char one = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeFds_[1], &one, 1);
    }
}

// Drops the line with everything in flight on it: the partial request, requests not yet handled
// and reply bytes not yet written.
void SimServer::CloseLine() {
    CloseFd(lineFd_);
    lineFull_ = false;
    out_.clear();
    pending_.clear();
    rxBytes_.clear();
}

// Stamps each line with milliseconds since Start and flushes it at once.
void SimServer::Trace(const char* what, const QString& hex) {
    if (!trace_)
        return;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
    fprintf(trace_, "%10.3f %s %s\n", ms, what, hex.trimmed().toLatin1().constData());
    fflush(trace_);
}

void SimServer::Loop() {
    while (!stop_.load()) {
        std::vector<pollfd> fds;
        // next ends as the earliest time something falls due: the first pending request or, while
        // the line takes bytes, the first reply byte; max means nothing is due.
        Clock::time_point next = Clock::time_point::max();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Slots 0 and 1 are the wake pipe and the line, as the checks after ppoll expect;
            // ppoll skips a -1 descriptor, as for a closed line or no control socket.
            fds.push_back({wakeFds_[0], POLLIN, 0});
            // A full line queue is waited out by POLLOUT, never by polling at once.
            const short lineEvents = lineFd_ < 0 ? 0 : short(POLLIN | (lineFull_ ? POLLOUT : 0));
            fds.push_back({lineFd_, lineEvents, 0});
            fds.push_back({controlFd_, POLLIN, 0});
            for (int fd : controlClients_)
                fds.push_back({fd, POLLIN, 0});
            if (!pending_.empty())
                next = pending_.front().ready;
            if (!out_.empty() && !lineFull_)
                next = std::min(next, out_.front().deadline);
        }
        // Without a deadline the wait is one second; with one it is the time left, clamped at zero
        // for a deadline passed, so 2.5 ms left gives {0, 2500000}.
        timespec wait{1, 0};
        if (next != Clock::time_point::max()) {
            const auto left = std::max(Clock::duration::zero(), next - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            wait = {time_t(ns / 1000000000), long(ns % 1000000000)};
        }
        ::ppoll(fds.data(), fds.size(), &wait, nullptr);
        // Drained so the pipe does not report readable on every later poll.
        if (fds[0].revents & POLLIN) {
            char drain[64];
            while (::read(wakeFds_[0], drain, sizeof drain) > 0) {
            }
        }
        // The lock is not held across ppoll, so control calls from other threads are not held up
        // while the loop sleeps.
        std::lock_guard<std::mutex> lock(mutex_);
        const auto now = Clock::now();
        if (lineFd_ >= 0 && (fds[1].revents & POLLIN))
            ReadLine(now);
        // The line takes bytes again, so WriteDue may try the rest.
        if (fds[1].revents & POLLOUT)
            lineFull_ = false;
        // A served device that went away would report this on every poll: let it go.
        if (lineFd_ >= 0 && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))) {
            Trace("unplug");
            CloseLine();
        }
        // Requests are handled before writing, so replies that fall due at once go out in the same
        // pass.
        HandleDue(Clock::now());
        WriteDue(Clock::now());
        ServeControl();
    }
}

// Times each frame from the arrival of its first byte: rxFirst_ is set only when the buffer was
// empty, and after each frame it moves to where the next can begin, so two frames in one read are
// timed one after the other.
void SimServer::ReadLine(Clock::time_point now) {
    char buf[4096];
    const ssize_t n = ::read(lineFd_, buf, sizeof buf);
    // Errors and end of file are left to the hangup check in Loop.
    if (n <= 0)
        return;
    bytesRead_ += uint64_t(n);
    if (rxBytes_.isEmpty())
        rxFirst_ = now;
    rxBytes_.append(buf, int(n));
    QByteArray data;
    while (TakeFrameFrom(rxBytes_, data, false)) {
        // The frame counts as its data plus 5 bytes; paced at 19200 baud, 10 data bytes make 15,
        // ready about 7.8 ms after the first byte.
        const int frameBytes = data.size() + 5;
        const auto ready = options_.pace ? rxFirst_ + ByteTime(frameBytes) : now;
        pending_.push_back({ready, data});
        rxFirst_ = std::max(ready, now);
    }
}

void SimServer::HandleDue(Clock::time_point now) {
    while (!pending_.empty() && pending_.front().ready <= now) {
        // Copied, not referenced: Handle may close the line, and CloseLine empties pending_.
        const Pending p = pending_.front();
        pending_.pop_front();
        Handle(p.data, p.ready);
        // Once the line is gone, the remaining requests go unhandled.
        if (lineFd_ < 0)
            return;
    }
}

// Each request is recorded and traced before any fault applies, so Requests and the trace also
// show dropped, muted and unplugging ones; count is its 1-based number, used by drop and late.
void SimServer::Handle(const QByteArray& request, Clock::time_point ready) {
    requests_.append(request);
    Trace("rx", MaskedRecordHex(request));
    const int count = requests_.size();
    // With no unplugCode every request counts; otherwise only one whose first byte equals it.
    const auto counted = [this](const QByteArray& r) {
        return options_.unplugCode == 0 || (!r.isEmpty() && r[0] == options_.unplugCode);
    };
    if (counted(request))
        ++unplugCounted_;
    // The line closes on the request past unplugAfter: with 3, requests 1 to 3 are answered and
    // the 4th unplugs unanswered. This comes before mute, so muted requests count too.
    if (options_.unplugAfter > 0 && unplugCounted_ > options_.unplugAfter) {
        Trace("unplug");
        CloseLine();
        return;
    }
    if (muted_) {
        Trace("muted");
        return;
    }
    // With K = 3 the 3rd, 6th and 9th requests go unanswered.
    if (options_.dropEvery > 0 && count % options_.dropEvery == 0) {
        Trace("dropped");
        return;
    }
    auto start = ready + options_.turnaround;
    // Only this request's start moves; Schedule keeps later replies behind it, so they come late
    // as well.
    if (options_.lateEvery > 0 && count % options_.lateEvery == 0) {
        Trace("late");
        start += options_.lateDelay;
    }
    // A request may get several replies; replies_ numbers them across all requests for the corrupt
    // and noise faults.
    for (const QByteArray& reply : controller_.Answer(request)) {
        ++replies_;
        QByteArray frame = BuildFrame(reply);
        // Raises the frame's last byte by one.
        if (options_.corruptEvery > 0 && replies_ % options_.corruptEvery == 0)
            frame[frame.size() - 1] = char(frame[frame.size() - 1] + 1);
        if (options_.noiseEvery > 0 && replies_ % options_.noiseEvery == 0)
            frame.prepend(NoiseBytes);
        // Traced after the faults, so the trace holds the bytes as sent, noise included.
        Trace("tx", MaskedHex(frame));
        Schedule(frame, start);
    }
}

// Keeps frames whole and in order by starting each no earlier than the last byte queued. Paced at
// 19200 baud, a frame starting at t has byte 0 due at t + 0.52 ms and byte 2 at t + 1.56 ms;
// unpaced, all are due at start. Deadlines in out_ thus never decrease, which WriteDue relies on.
void SimServer::Schedule(const QByteArray& bytes, Clock::time_point start) {
    start = std::max(start, lineFreeAt_);
    for (int i = 0; i < bytes.size(); ++i)
        out_.push_back({options_.pace ? start + ByteTime(i + 1) : start, bytes[i]});
    lineFreeAt_ = out_.empty() ? start : out_.back().deadline;
}

void SimServer::WriteDue(Clock::time_point now) {
    if (lineFd_ < 0)
        return;
    QByteArray chunk;
    // Takes due bytes from the front and stops at the first one not yet due.
    for (const OutByte& b : out_) {
        if (b.deadline > now)
            break;
        chunk.append(b.byte);
    }
    if (chunk.isEmpty())
        return;
    // A short write or a failure (n of -1) sets lineFull_, so Loop waits for POLLOUT; only bytes
    // the line took leave out_, and the rest are tried again.
    const ssize_t n = ::write(lineFd_, chunk.constData(), size_t(chunk.size()));
    lineFull_ = n < chunk.size();
    if (n > 0)
        bytesWritten_ += uint64_t(n);
    for (ssize_t i = 0; i < n; ++i)
        out_.pop_front();
}

// Runs on the loop thread with mutex_ held.
void SimServer::ServeControl() {
    if (controlFd_ < 0)
        return;
    // Accepts every waiting connection; each gets an input buffer at the same position in
    // controlInput_.
    for (int fd;
         (fd = ::accept4(controlFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        controlClients_.push_back(fd);
        controlInput_.emplace_back();
    }
    for (size_t i = 0; i < controlClients_.size();) {
        char buf[512];
        const ssize_t n = ::read(controlClients_[i], buf, sizeof buf);
        // EAGAIN only means nothing to read in this pass.
        bool closed = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        if (n > 0)
            controlInput_[i].append(buf, int(n));
        // Answers each complete line; a line still missing its newline waits for more bytes. Lines
        // read together with end of file are answered before the client is closed.
        for (int eol; (eol = controlInput_[i].indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(controlInput_[i].left(eol)).trimmed();
            controlInput_[i].remove(0, eol + 1);
            // Command calls methods that lock mutex_ themselves, and std::mutex is not recursive,
            // so it is released around the call.
            mutex_.unlock();
            const QByteArray answer = Command(line).toUtf8() + '\n';
            mutex_.lock();
            [[maybe_unused]] ssize_t w =
                ::write(controlClients_[i], answer.constData(), size_t(answer.size()));
        }
        if (closed) {
            ::close(controlClients_[i]);
            // Both vectors lose the same position, and i stays put because the next client has
            // moved into it.
            controlClients_.erase(controlClients_.begin() + long(i));
            controlInput_.erase(controlInput_.begin() + long(i));
        } else {
            ++i;
        }
    }
}

// Sends nothing when the controller gives no notification, as when it is not learning, or when the
// line is closed.
void SimServer::Press(uint32_t serial, int key) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const QByteArray notice = controller_.Press(serial, key);
        if (notice.isEmpty() || lineFd_ < 0)
            return;
        const QByteArray frame = BuildFrame(notice);
        Trace("tx", MaskedHex(frame));
        Schedule(frame, Clock::now());
    }
    // Woken after the lock is released, so the loop takes the new bytes' deadline into its
    // timeout.
    Wake();
}

void SimServer::SetStateBits(uint8_t bits) {
    std::lock_guard<std::mutex> lock(mutex_);
    controller_.SetStateBits(bits);
}

void SimServer::SetMuted(bool muted) {
    std::lock_guard<std::mutex> lock(mutex_);
    muted_ = muted;
}

// An unknown name changes nothing; the record faults go to the controller, with options_ kept
// equal to them.
void SimServer::SetFault(const QString& name, int every) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (name == QLatin1String("drop"))
        options_.dropEvery = every;
    else if (name == QLatin1String("corrupt"))
        options_.corruptEvery = every;
    else if (name == QLatin1String("noise"))
        options_.noiseEvery = every;
    else if (name == QLatin1String("late"))
        options_.lateEvery = every;
    else if (name == QLatin1String("corrupt-record"))
        controller_.SetCorruptRecordEvery(options_.corruptRecordEvery = every);
    else if (name == QLatin1String("corrupt-last"))
        controller_.SetCorruptLastEvery(options_.corruptLastEvery = every);
}

void SimServer::Unplug() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Trace("unplug");
        CloseLine();
    }
    // The wake makes the loop drop the closed line from its poll set.
    Wake();
}

bool SimServer::Plugged() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lineFd_ >= 0;
}

QJsonObject SimServer::Dump() const {
    std::lock_guard<std::mutex> lock(mutex_);
    QJsonObject json = controller_.State().ToJson();
    json["requests"] = requests_.size();
    json["learning"] = controller_.Learning();
    json["plugged"] = lineFd_ >= 0;
    return json;
}

QList<QByteArray> SimServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

// busy covers a partial request, one not yet handled, and reply bytes not yet written.
SimServer::Traffic SimServer::LineTraffic() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {bytesRead_, bytesWritten_, !rxBytes_.isEmpty() || !pending_.empty() || !out_.empty(),
            lineFd_ >= 0};
}

// The answer is "ok", an error message, or for dump the state as compact JSON, so each command
// gets exactly one line back.
QString SimServer::Command(const QString& line) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    bool numberOk = true;
    // Reads word i with base 0, so 0x1F reads as hex and 017 as octal; a missing word gives the
    // fallback without error, while a word that is not a number clears numberOk.
    const auto number = [&](int i, qlonglong fallback) {
        if (words.size() <= i)
            return fallback;
        bool ok = false;
        const qlonglong v = words[i].toLongLong(&ok, 0);
        numberOk = numberOk && ok;
        return v;
    };
    // press takes a serial in 0..0xFFFFFFFF and an optional key from 1 to 8, 1 when left out; a
    // fourth word is refused.
    if (verb == QLatin1String("press") && words.size() >= 2) {
        const qlonglong serial = number(1, 0), key = number(2, 1);
        if (!numberOk || words.size() > 3 || serial < 0 || serial > 0xFFFFFFFFLL || key < 1 ||
            key > 8)
            return QStringLiteral("error: press SERIAL [KEY 1..8]");
        Press(uint32_t(serial), int(key));
    } else if (verb == QLatin1String("bits") && words.size() == 2) {
        const qlonglong bits = number(1, 0);
        if (!numberOk)
            return QStringLiteral("error: bits VALUE");
        // Only the low 8 bits are kept: "bits 384" sets 128.
        SetStateBits(uint8_t(bits));
    } else if (verb == QLatin1String("mute") || verb == QLatin1String("unmute")) {
        SetMuted(verb == QLatin1String("mute"));
    } else if (verb == QLatin1String("unplug")) {
        Unplug();
    } else if (Faults.contains(verb) && words.size() == 2) {
        const qlonglong every = number(1, 0);
        if (!numberOk)
            return QStringLiteral("error: %1 K").arg(verb);
        SetFault(verb, int(every));
    } else if (verb == QLatin1String("dump")) {
        return QString::fromUtf8(QJsonDocument(Dump()).toJson(QJsonDocument::Compact));
    } else {
        // Anything else, including an empty line or press with no serial, is refused.
        return QStringLiteral("error: unknown command");
    }
    return QStringLiteral("ok");
}
