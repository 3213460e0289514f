#include "link/comm64.h"
#include "link/link_session.h"
#include "link_rig.h"
#include "support/event_tally.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <QTest>
#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// A bare pseudo-terminal whose master end the test drives.
struct Pty {
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        grantpt(master);
        unlockpt(master);
        path = QString::fromLocal8Bit(ptsname(master));
    }
    ~Pty() {
        if (master >= 0)
            close(master);
    }
    QByteArray ReadMaster() {
        QByteArray got;
        WaitFor(
            [&] {
                char buf[256];
                const ssize_t n = read(master, buf, sizeof buf);
                if (n > 0)
                    got.append(buf, int(n));
                return !got.isEmpty();
            },
            std::chrono::milliseconds(2000));
        return got;
    }
    speed_t Speed() const {
        termios tio{};
        tcgetattr(master, &tio);
        return cfgetospeed(&tio);
    }
    int master = -1;
    QString path;
};

TEST(Comm64, DefaultsAndNames) {
    TComm64 comm;
    EXPECT_EQ(comm.DeviceName(), "COM2");
    EXPECT_EQ(comm.BaudRate(), TComm64::cbr2400);
    EXPECT_EQ(comm.Parity(), TComm64::paNone);
    EXPECT_EQ(comm.Stopbits(), TComm64::sb1_0);
    EXPECT_EQ(comm.Databits(), TComm64::da8);
    EXPECT_EQ(comm.MonitorEvents(), TComm64::AllEvents);
    EXPECT_EQ(comm.ComIndex(), 0);
    EXPECT_FALSE(comm.Enabled());
    comm.setDeviceName("/dev/pts/7");
    EXPECT_EQ(comm.DeviceName(), "pts/7");
    comm.setDeviceName("ttyUSB0");
    EXPECT_EQ(comm.DeviceName(), "ttyUSB0");
    const qint32 rates[] = {110,   300,   1200,   2400,   4800,   9600,  19200,
                            38400, 57600, 115200, 230400, 460800, 921600};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(TComm64::BaudValue(TComm64::TBaudRate(i)), rates[i]);
}

TEST(Comm64, StatusAndErrorTexts) {
    EXPECT_EQ(TComm64::StrStatus(0x0009), "CTS signalled.Receive character signalled.");
    EXPECT_EQ(TComm64::StrStatus(0x01FF),
              "Break signalled.CTS signalled.DSR signalled.Error signalled.Ring signalled."
              "RLSD signalled.Receive character signalled.Receive flag signalled.TX empty "
              "signalled.");
    EXPECT_EQ(TComm64::StrErrFlag(8), "The hardware detected a framing error.");
    EXPECT_EQ(TComm64::StrErrFlag(3), "Unknown error");
}

TEST(Comm64, ClosedPortRefusesQuietly) {
    TestApp();
    TComm64 comm;
    comm.Close();
    EXPECT_FALSE(comm.Enabled());
    EXPECT_EQ(comm._Write_("x"), -1);
    char buf[4];
    EXPECT_EQ(comm._Read_(buf, 4), -1);
    EXPECT_EQ(comm.InQueCount(), 0);
    EXPECT_FALSE(comm.DTR(true));
    comm.setDeviceName("ttyDoesNotExist9");
    EXPECT_FALSE(comm.Open());
    EXPECT_FALSE(comm.Enabled());
    EXPECT_FALSE(comm.OpenError().isEmpty()); // the system's reason, for whoever reports it
}

TEST(Comm64, SettingsApplyOnOpenAndWhileOpen) {
    TestApp();
    Pty pty;
    TComm64 comm;
    comm.setDeviceName(pty.path);
    comm.setBaudRate(TComm64::cbr19200);
    EXPECT_NE(pty.Speed(), speed_t(B19200)); // stored only while closed
    ASSERT_TRUE(comm.Open()) << comm.OpenError().toStdString();
    EXPECT_EQ(pty.Speed(), speed_t(B19200));
    comm.setBaudRate(TComm64::cbr9600);
    EXPECT_EQ(pty.Speed(), speed_t(B9600));
    comm.DTR(true); // no modem lines on a pseudo-terminal: the port stays usable
    comm.RTS(true);
    EXPECT_TRUE(comm.Enabled());
    // A line setting the port cannot take (one and a half stop bits here) fails the open.
    TComm64 other;
    other.setDeviceName(pty.path);
    other.setStopbits(TComm64::sb1_5);
    EXPECT_FALSE(other.Open());
    EXPECT_FALSE(other.Enabled());
    EXPECT_FALSE(other.OpenError().isEmpty());
    EXPECT_TRUE(comm.OpenError().isEmpty());
}

TEST(Comm64, WritesAtOnceAndRaisesReceivedCountOnce) {
    TestApp();
    Pty pty;
    TComm64 comm;
    comm.setDeviceName(pty.path);
    ASSERT_TRUE(comm.Open()) << comm.OpenError().toStdString();
    ASSERT_TRUE(comm.Open())
        << comm.OpenError().toStdString(); // a second Open leaves one open port
    EXPECT_TRUE(comm.Enabled());
    QSignalSpy rx(&comm, &TComm64::OnRxCharSignal);
    const EventTally events(QCoreApplication::instance());
    EXPECT_EQ(comm._Write_(QByteArray::fromHex("AAAA550200AB")), 6);
    // Over when it returns: were the port's write notification left to finish it, every
    // request would wake the event loop once more.
    EXPECT_EQ(comm.OutQueCount(), 0);
    EXPECT_EQ(pty.ReadMaster().toHex(), "aaaa550200ab");
    WaitFor([] { return false; }, std::chrono::milliseconds(50)); // a late write notification
    EXPECT_EQ(events.Of(QEvent::SockAct), 0);

    ASSERT_EQ(write(pty.master, "hello", 5), 5);
    ASSERT_TRUE(WaitFor([&] { return comm.InQueCount() == 5; }));
    WaitFor([] { return false; }, std::chrono::milliseconds(50)); // any late second raise
    // One write of five bytes arrives as one chunk: one event, not one per Open.
    ASSERT_EQ(rx.count(), 1);
    EXPECT_EQ(rx.takeFirst().at(0).toInt(), 5);
    EXPECT_EQ(comm.InQueCount(), 5);
    EXPECT_EQ(comm._Read_(3), "hel");
    comm.PurgeIn();
    EXPECT_EQ(comm.InQueCount(), 0);
    comm.Close();
    comm.Close();
    EXPECT_FALSE(comm.Enabled());
}

TEST(Comm64, HangUpClosesThePort) {
    TestApp();
    auto pty = std::make_unique<Pty>();
    TComm64 comm;
    comm.setDeviceName(pty->path);
    ASSERT_TRUE(comm.Open()) << comm.OpenError().toStdString();
    QSignalSpy hangUp(&comm, &TComm64::HangUp);
    pty.reset(); // the other end goes away
    ASSERT_TRUE(WaitFor([&] { return hangUp.count() > 0; }, std::chrono::milliseconds(3000)));
    EXPECT_FALSE(comm.Enabled());
    // Nothing keeps firing once closed.
    WaitFor([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(hangUp.count(), 1);
}

// A session on the pty whose worker side is a reader waiting for `frame` bytes, as the
// worker does once a frame's head told it the length. 110 baud gives the rest of the frame
// a wire time (91 ms a byte) no busy machine can overrun while the test writes it.
struct AwaitingSession {
    explicit AwaitingSession(int frame)
        : session(comm) {
        comm.setDeviceName(pty.path);
        comm.setBaudRate(TComm64::cbr110);
        EXPECT_TRUE(comm.Open());
        reader = std::thread(
            [this, frame] { session.rxl.WaitForSize(frame, std::chrono::milliseconds(20000)); });
        EXPECT_TRUE(WaitFor([&] { return session.rxl.Lacking() == frame; }));
    }
    ~AwaitingSession() {
        session.rxl.Append(QByteArray(64, 'x')); // ends the reader's wait if still on
        reader.join();
    }
    void Send(const char* bytes) {
        ASSERT_EQ(write(pty.master, bytes, strlen(bytes)), ssize_t(strlen(bytes)));
    }

    Pty pty;
    TComm64 comm;
    LinkSession session;
    std::thread reader;
};

TEST(LinkSession, ThePortsReaderWakesOnceForTheRestOfAnAwaitedFrame) {
    TestApp();
    AwaitingSession line(12);
    QSignalSpy rx(&line.comm, &TComm64::OnRxCharSignal);
    line.Send("A"); // the frame's first byte: from here on its length is known
    ASSERT_TRUE(WaitFor([&] { return line.session.rxl.Size() == 1; }));
    for (const char* byte : {"B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}) {
        line.Send(byte);
        QTest::qWait(1); // one at a time, as a line delivers them
    }
    EXPECT_EQ(line.session.rxl.Size(), 1); // held by the system until the frame is whole
    line.Send("L");
    ASSERT_TRUE(WaitFor([&] { return line.session.rxl.Size() == 12; }));
    EXPECT_EQ(line.session.rxl.Snapshot(), "ABCDEFGHIJKL");
    EXPECT_EQ(rx.count(), 2);
}

TEST(LinkSession, ARestThatNeverComesIsReadWhenItsWireTimeHasPassed) {
    TestApp();
    AwaitingSession line(10);
    line.Send("A");
    ASSERT_TRUE(WaitFor([&] { return line.session.rxl.Size() == 1; }));
    line.Send("BC"); // the controller fell silent
    ASSERT_TRUE(
        WaitFor([&] { return line.session.rxl.Size() == 3; }, std::chrono::milliseconds(10000)));
    // A later straggler too: the hold is set again for the rest and ends again.
    line.Send("D");
    ASSERT_TRUE(
        WaitFor([&] { return line.session.rxl.Size() == 4; }, std::chrono::milliseconds(10000)));
}

} // namespace
