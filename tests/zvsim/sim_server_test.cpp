// The emulator's line loop in this process: a line that cannot take more bytes or has
// hung up is waited for or let go, never polled at full CPU.
#include "device/frame.h"
#include "zvsim/sim_server.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace {

double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The emulator's line opened raw, as the program's port opens it.
int OpenRaw(const SimServer& sim) {
    const int fd = open(sim.DevicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios tio{};
    tcgetattr(fd, &tio);
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);
    return fd;
}

TEST(SimServer, FullLineQueueIsWaitedForWithoutSpinning) {
    SimServer sim{SimController{}, SimOptions{}};
    QString error;
    ASSERT_TRUE(sim.Start(&error)) << qPrintable(error);
    const int fd = OpenRaw(sim);
    ASSERT_GE(fd, 0);
    // 3000 status requests answer with about 100 KB, far more than the queue holds.
    const QByteArray request = BuildFrame(QByteArray(1, Cmd::ReadStatus));
    for (int sent = 0; sent < 3000;) {
        if (write(fd, request.constData(), size_t(request.size())) == request.size()) {
            ++sent;
            continue;
        }
        pollfd p{fd, POLLOUT, 0};
        ASSERT_GT(poll(&p, 1, 5000), 0);
    }
    for (int i = 0; i < 500 && sim.Requests().size() < 3000; ++i)
        QThread::msleep(10);
    ASSERT_EQ(sim.Requests().size(), 3000);
    const double before = ProcessCpuMs();
    QThread::msleep(1000);
    // A spinning loop would burn most of that second even on a loaded machine.
    EXPECT_LT(ProcessCpuMs() - before, 150.0);
    // Once read, the queue drains: every reply arrives.
    QByteArray got, data;
    int replies = 0;
    for (int idle = 0; idle < 50 && replies < 3000;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) {
            ++idle;
            continue;
        }
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            got.append(buf, int(n));
        while (TakeFrameFrom(got, data, false))
            ++replies;
    }
    EXPECT_EQ(replies, 3000);
    close(fd);
}

// The second request is answered no sooner than its delay, and the third, sent meanwhile,
// after it: the order a busy controller answers in. Only lower bounds, so a slow machine
// cannot fail it.
TEST(SimServer, LateReplyComesAfterItsDelayAndHoldsBackTheNextOne) {
    SimOptions options;
    options.lateEvery = 2;
    options.lateDelay = std::chrono::milliseconds(300);
    SimServer sim{SimController{}, options};
    QString error;
    ASSERT_TRUE(sim.Start(&error)) << qPrintable(error);
    const int fd = OpenRaw(sim);
    ASSERT_GE(fd, 0);
    QElapsedTimer sent;
    QList<QByteArray> replies;
    QList<qint64> arrived;
    QByteArray got, data;
    for (char code : {Cmd::ReadStatus, Cmd::ReadConfig, Cmd::ReadBits}) {
        const QByteArray request = BuildFrame(QByteArray(1, code) + '\0');
        ASSERT_EQ(write(fd, request.constData(), size_t(request.size())), request.size());
        if (code == Cmd::ReadConfig)
            sent.start();
    }
    for (int idle = 0; idle < 100 && replies.size() < 3;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) {
            ++idle;
            continue;
        }
        char buf[256];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            got.append(buf, int(n));
        while (TakeFrameFrom(got, data, false)) {
            replies.append(data.left(1).toHex());
            arrived.append(sent.isValid() ? sent.elapsed() : 0);
        }
    }
    EXPECT_EQ(replies, (QList<QByteArray>{"00", "02", "01"}));
    ASSERT_EQ(arrived.size(), 3);
    EXPECT_GE(arrived[1], 300);
    close(fd);
}

// A served device that hangs up is let go, not polled at full CPU.
TEST(SimServer, ServedDeviceThatHangsUpIsDropped) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    SimOptions options;
    options.device = QString::fromLocal8Bit(ptsname(master));
    SimServer sim{SimController{}, options};
    QString error;
    ASSERT_TRUE(sim.Start(&error)) << qPrintable(error);
    EXPECT_TRUE(sim.Plugged());
    close(master);
    for (int i = 0; i < 300 && sim.Plugged(); ++i)
        QThread::msleep(10);
    EXPECT_FALSE(sim.Plugged());
    const double before = ProcessCpuMs();
    QThread::msleep(500);
    EXPECT_LT(ProcessCpuMs() - before, 100.0);
}

// An unplugged line keeps its device number until the emulator stops. The system gives a
// freed number to the next pseudo-terminal at once, in any process, while the port of a test
// that saw the line hang up may still be ending its close and holding the lock it took under
// that name: the next emulator's port, under the same name, was refused.
TEST(SimServer, UnpluggedLineKeepsItsDeviceNumberUntilTheEmulatorStops) {
    SimServer first{SimController{}, SimOptions{}};
    QString error;
    ASSERT_TRUE(first.Start(&error)) << qPrintable(error);
    first.Unplug();
    SimServer second{SimController{}, SimOptions{}};
    ASSERT_TRUE(second.Start(&error)) << qPrintable(error);
    EXPECT_NE(second.DevicePath(), first.DevicePath());
}

} // namespace
