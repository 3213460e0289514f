// The emulator as its own process: device path on the first line, a status exchange on
// the pseudo-terminal, and the control socket.
#include "device/frame.h"
#include "zvsim/sim_control_client.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

QByteArray Exchange(int fd, const QByteArray& data) {
    const QByteArray frame = BuildFrame(data);
    EXPECT_EQ(write(fd, frame.constData(), size_t(frame.size())), frame.size());
    QByteArray got, out;
    for (int i = 0; i < 100 && !TakeFrameFrom(got, out, false); ++i) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) > 0) {
            char buf[256];
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n > 0)
                got.append(buf, int(n));
        }
    }
    return out;
}

TEST(ZvsimProcess, ServesAStateAndObeysTheControlChannel) {
    QTemporaryDir dir;
    const QString state = dir.filePath("state.json"), control = dir.filePath("ctl"),
                  trace = dir.filePath("trace");
    QFile file(state);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"type": 1, "generate": {"first": 0, "count": 3, "first_serial": 100001},
                   "config": {"password": "tajne12"}})");
    file.close();
    QProcess sim;
    sim.start(ZVSIM_PATH, {"--state", state, "--control", control, "--pace", "--trace", trace});
    ASSERT_TRUE(sim.waitForReadyRead(5000));
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    ASSERT_TRUE(device.startsWith("/dev/"));
    const int fd = open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios tio{};
    tcgetattr(fd, &tio);
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);

    // Paced on absolute deadlines: the reply is never complete before the request's 6 bytes,
    // the turnaround (2 ms) and the reply's 34 bytes have crossed the line at 19200 baud.
    QElapsedTimer wire;
    wire.start();
    EXPECT_EQ(Exchange(fd, QByteArray(1, 0x00)).mid(0, 2).toHex(), "0001");
    EXPECT_GE(wire.nsecsElapsed(), qint64((6 + 34) * 10 * 1e9 / 19200 + 2e6));
    EXPECT_EQ(SendControlLine(control, "mute"), "ok");
    EXPECT_TRUE(Exchange(fd, QByteArray(1, 0x00)).isEmpty());
    EXPECT_EQ(SendControlLine(control, "unmute"), "ok");
    EXPECT_EQ(SendControlLine(control, "bits 4"), "ok");
    EXPECT_EQ(uint8_t(Exchange(fd, QByteArray(1, 0x00))[21]), 4);
    const QJsonObject dump =
        QJsonDocument::fromJson(SendControlLine(control, "dump").toUtf8()).object();
    EXPECT_EQ(dump["requests"].toInt(), 3);
    EXPECT_EQ(dump["remotes"].toArray().size(), 3);
    EXPECT_TRUE(SendControlLine(control, "fly").startsWith("error"));
    // Keys count from 1 as everywhere else; only keys 1 to 8 exist.
    for (const char* bad : {"press 100002 0", "press 100002 9", "press x"})
        EXPECT_TRUE(SendControlLine(control, bad).startsWith("error")) << bad;
    // The same line from the command line, as an installer trying the program sends it.
    QProcess send;
    send.start(ZVSIM_PATH, {"--control", control, "--send", "press 100002 8"});
    ASSERT_TRUE(send.waitForFinished(5000));
    EXPECT_EQ(send.readAllStandardOutput().trimmed(), "ok");
    EXPECT_EQ(send.exitCode(), 0);
    const QByteArray status = Exchange(fd, QByteArray(1, 0x00));
    EXPECT_EQ(uint8_t(status[27]), 1);
    EXPECT_EQ(uint8_t(status[28]), 7); // key 8
    // Configuration reads and writes reach the trace with the password masked.
    const QByteArray config = Exchange(fd, QByteArray(1, 0x02));
    ASSERT_EQ(config.mid(33, 7), "tajne12");
    EXPECT_EQ(Exchange(fd, char(0x03) + config.mid(1)).toHex(), "03");
    EXPECT_EQ(SendControlLine(control, "corrupt-record 1"), "ok");
    EXPECT_EQ(Exchange(fd, char(0x03) + config.mid(1)).toHex(), "03");
    EXPECT_NE(Exchange(fd, QByteArray(1, 0x02)), config); // stored otherwise than sent
    close(fd);
    sim.terminate();
    EXPECT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 0);
    QFile traced(trace);
    ASSERT_TRUE(traced.open(QIODevice::ReadOnly));
    const QByteArray lines = traced.readAll();
    EXPECT_TRUE(lines.contains(" rx 03 ")) << lines.constData();
    EXPECT_TRUE(lines.contains(" tx AA AA 55 2B 02 ")) << lines.constData();
    EXPECT_FALSE(lines.contains("61 6A")) << lines.constData(); // "aj" of the password
}

} // namespace
