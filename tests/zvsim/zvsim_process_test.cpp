// The emulator as its own process: device path on the first line, a status exchange on
// the pseudo-terminal, and the control socket.
#include "frame.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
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

QString Control(const QString& path, const QString& command) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = path.toLocal8Bit();
    memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    QByteArray answer;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        const QByteArray line = command.toUtf8() + '\n';
        if (write(fd, line.constData(), size_t(line.size())) == line.size()) {
            char buf[4096];
            ssize_t n;
            while (!answer.contains('\n') && (n = read(fd, buf, sizeof buf)) > 0)
                answer.append(buf, int(n));
        }
    }
    close(fd);
    return QString::fromUtf8(answer).trimmed();
}

TEST(ZvsimProcess, ServesAStateAndObeysTheControlChannel) {
    QTemporaryDir dir;
    const QString state = dir.filePath("state.json"), control = dir.filePath("ctl");
    QFile file(state);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"type": 1, "generate": {"first": 0, "count": 3}})");
    file.close();
    QProcess sim;
    sim.start(ZVSIM_PATH, {"--state", state, "--control", control, "--pace"});
    ASSERT_TRUE(sim.waitForReadyRead(5000));
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    ASSERT_TRUE(device.startsWith("/dev/"));
    const int fd = open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios tio{};
    tcgetattr(fd, &tio);
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);

    EXPECT_EQ(Exchange(fd, QByteArray(1, 0x00)).mid(0, 2).toHex(), "0001");
    EXPECT_EQ(Control(control, "mute"), "ok");
    EXPECT_TRUE(Exchange(fd, QByteArray(1, 0x00)).isEmpty());
    EXPECT_EQ(Control(control, "unmute"), "ok");
    EXPECT_EQ(Control(control, "bits 4"), "ok");
    EXPECT_EQ(uint8_t(Exchange(fd, QByteArray(1, 0x00))[21]), 4);
    const QJsonObject dump = QJsonDocument::fromJson(Control(control, "dump").toUtf8()).object();
    EXPECT_EQ(dump["requests"].toInt(), 3);
    EXPECT_EQ(dump["remotes"].toArray().size(), 3);
    EXPECT_TRUE(Control(control, "fly").startsWith("error"));
    close(fd);
    sim.terminate();
    EXPECT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 0);
}

} // namespace
