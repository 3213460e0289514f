// Reads, writes and reads back a full list of 1024 remotes through the paced emulator at
// 19200 baud and compares the time taken with the wire-time limit; also measures the longest
// stall of the event loop during each transfer against the same measure while idle. Then the
// writes that cost what changed, over the list the controller is known to hold: one name
// changed, and one remote deleted at position 10 with every other left in place.
#include "device/frame.h"
#include "device/remote_record.h"
#include "link/comm64.h"
#include "link/link_rules.h"
#include "link/link_session.h"
#include "link/write_check.h"
#include "zvsim/sim_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

using namespace WorkerModes;

namespace {

constexpr int Baud = 19200;
constexpr int Remotes = 1024;
constexpr double EndPauseMs = 300.0;
constexpr int TickMs = 1;

// Longest lateness of a 1 ms timer on the event loop: how long the loop was held up.
class StallMeter {
public:
    StallMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(TickMs);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            const qint64 now = clock_.nsecsElapsed();
            if (last_ >= 0)
                worst_ = std::max(worst_, now - last_);
            last_ = now;
        });
    }
    void Start() {
        worst_ = 0;
        last_ = -1;
        clock_.start();
        timer_.start();
    }
    double StopMs() {
        timer_.stop();
        return std::max(0.0, double(worst_) / 1e6 - TickMs);
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = -1;
    qint64 worst_ = 0;
};

int ReplyFrameBytes(const QByteArray& request) {
    switch (request[0]) {
    case Cmd::ReadBits:
        return 34 + 5;
    case Cmd::ReadRemote:
        return 31 + 5;
    case Cmd::WriteRemote:
        return 3 + 5;
    default:
        return 0;
    }
}

// Every byte both ways at 10 bits per byte, the turnaround of each exchange, the end pause
// of each transfer.
double WireLimitMs(const QList<QByteArray>& requests, int from, int to, double turnaroundMs,
                   int transfers) {
    double bytes = 0;
    for (int i = from; i < to; ++i)
        bytes += requests[i].size() + 5 + ReplyFrameBytes(requests[i]);
    return bytes * 10.0 * 1000.0 / Baud + (to - from) * turnaroundMs + transfers * EndPauseMs;
}

struct Figures {
    double measuredMs, limitMs, stallMs;
};

// Runs the modes back to back, each started once the one before has ended, as zvctl does.
// The figures of each mode, then of the whole run.
QList<Figures> Transfer(LinkSession& link, SimServer& sim, const QList<TMode>& modes) {
    const double turnaround = std::chrono::duration<double, std::milli>(sim.Turnaround()).count();
    const int first = sim.Requests().size();
    StallMeter meter;
    QElapsedTimer whole;
    QList<Figures> out;
    meter.Start();
    whole.start();
    for (TMode mode : modes) {
        const int before = sim.Requests().size();
        const qint64 start = whole.nsecsElapsed();
        link.state.store(_s_nil);
        link.Worker()->SetMode(mode);
        while (!(link.state.load() == _s_ok || link.state.load() == _s_err ||
                 link.state.load() == _s_end) ||
               link.Worker()->GetMode() != _m_none)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (link.state.load() != _s_ok)
            fprintf(stderr, "transfer failed\n");
        const int after = sim.Requests().size();
        out.append({double(whole.nsecsElapsed() - start) / 1e6,
                    WireLimitMs(sim.Requests(), before, after, turnaround, 1), 0});
    }
    const double stall = meter.StopMs();
    out.append(
        {double(whole.nsecsElapsed()) / 1e6,
         WireLimitMs(sim.Requests(), first, sim.Requests().size(), turnaround, int(modes.size())),
         stall});
    return out;
}

void Print(const char* name, const Figures& f, bool stall = true) {
    printf("%-12s measured %9.1f ms   wire limit %9.1f ms   ratio %.3f", name, f.measuredMs,
           f.limitMs, f.measuredMs / f.limitMs);
    if (stall)
        printf("   longest loop stall %.2f ms", f.stallMs);
    printf("\n");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SimState state;
    state.AddRemotes(0, Remotes, 100001);
    SimOptions options;
    options.pace = true;
    options.baud = Baud;
    options.tracePath = qEnvironmentVariable("LINK_BENCH_TRACE");
    SimServer sim(SimController(state), options);
    QString error;
    if (!sim.Start(&error)) {
        fprintf(stderr, "emulator: %s\n", qPrintable(error));
        return 1;
    }
    TComm64 comm;
    comm.setDeviceName(sim.DevicePath());
    comm.setBaudRate(TComm64::cbr19200);
    comm.setMonitorEvents(TComm64::evRxChar);
    LinkSession link(comm);
    if (!link.StartLink()) {
        fprintf(stderr, "cannot open %s\n", qPrintable(sim.DevicePath()));
        return 1;
    }

    const Figures read = Transfer(link, sim, {_m_pltRD}).last();

    QList<TpilotClass> list;
    for (int i = 0; i < Remotes; ++i) {
        TpilotClass remote(state.remotes[i]);
        remote.setNazwa(QStringLiteral("Zapis %1").arg(i));
        list.push_back(remote);
    }
    link.tl.Set(ExchangeSlots::Request, LinkRules::ComposeListWrite(list, true));
    // The read-back takes the write's request, still in its slot.
    const QList<Figures> written = Transfer(link, sim, {_m_PltWREx, _m_pltChk});
    const QByteArray readBack = link.tl.Get(ExchangeSlots::Result);
    if (!WriteCheck::CheckList(LinkRules::ComposeListWrite(list, true), readBack).None())
        fprintf(stderr, "read back otherwise than written\n");

    // The controller now holds `list`: each write below sends only what differs from it.
    QList<QByteArray> held;
    for (const TpilotClass& remote : list)
        held.append(remote.GetData());
    QList<TpilotClass> renamed = list;
    renamed[500].setNazwa(QStringLiteral("Furtka"));
    link.tl.Set(ExchangeSlots::Request, LinkRules::ComposeListChanges(renamed, held));
    const Figures oneName = Transfer(link, sim, {_m_PltWREx, _m_pltChk}).last();
    held[500] = renamed[500].GetData();
    QList<TpilotClass> deleted = renamed;
    deleted.removeAt(10);
    link.tl.Set(ExchangeSlots::Request, LinkRules::ComposeListChanges(deleted, held));
    const Figures oneDeleted = Transfer(link, sim, {_m_PltWREx, _m_pltChk}).last();

    StallMeter idle;
    idle.Start();
    QElapsedTimer idleTime;
    idleTime.start();
    // As long as the read, so both measures see the same share of this machine's noise.
    while (idleTime.elapsed() < qint64(read.measuredMs))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double idleStall = idle.StopMs();

    printf("1024 remotes at %d baud, emulator turnaround %.1f ms, pacing both directions\n", Baud,
           std::chrono::duration<double, std::milli>(sim.Turnaround()).count());
    Print("read", read);
    Print("write", written[0], false);
    Print("verify", written[1], false);
    Print("write+verify", written[2]);
    printf("one name changed, written and checked: %.0f ms (goal under 2000 ms)\n",
           oneName.measuredMs);
    printf("one remote deleted at 10, positions kept, written and checked: %.0f ms (goal under "
           "2000 ms)\n",
           oneDeleted.measuredMs);
    printf("idle         longest loop stall %.2f ms (this machine's own noise over %.0f s)\n",
           idleStall, read.measuredMs / 1000);
    link.StopLink();
    return 0;
}
