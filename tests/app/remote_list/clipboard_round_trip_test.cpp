// Rows copied in one running program and pasted in another, through the system clipboard
// of a private X server.
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int StartMs = 60000; // generous: two busy cores start X and Qt slowly

// Reads the process's output up to the first line, waiting as long as it takes within `ms`.
QByteArray FirstLine(QProcess& process, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!process.canReadLine() && !deadline.hasExpired() &&
           process.state() != QProcess::NotRunning)
        process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    return process.canReadLine() ? process.readLine().trimmed() : QByteArray();
}

// A private X server on a display it picks itself (-displayfd): the number is written only
// once it accepts connections.
class PrivateDisplay {
public:
    bool Start(const QString& program) {
        server_.setProgram(program);
        server_.setArguments({"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x600x24"});
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.start();
        const QByteArray number = FirstLine(server_, StartMs);
        if (number.isEmpty())
            return false;
        display_ = ":" + QString::fromLatin1(number);
        return QFileInfo::exists("/tmp/.X11-unix/X" + QString::fromLatin1(number));
    }
    ~PrivateDisplay() {
        server_.terminate();
        if (!server_.waitForFinished(10000))
            server_.kill();
        server_.waitForFinished();
    }
    QString Name() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

void StartHelper(QProcess& helper, const QString& display, const QString& mode) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display);
    env.remove("WAYLAND_DISPLAY");
    helper.setProcessEnvironment(env);
    helper.setProcessChannelMode(QProcess::SeparateChannels);
    helper.start(QStringLiteral(CLIPBOARD_ROWS_HELPER), {mode});
}

} // namespace

TEST(ClipboardRoundTrip, RowsCopiedInOneProgramArePastedInAnother) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    PrivateDisplay display;
    ASSERT_TRUE(display.Start(xvfb)) << "the X server did not start";

    QProcess copy;
    StartHelper(copy, display.Name(), "copy");
    ASSERT_EQ(FirstLine(copy, StartMs), "copied") << copy.readAllStandardError().constData();

    QProcess paste;
    StartHelper(paste, display.Name(), "paste");
    ASSERT_TRUE(paste.waitForFinished(StartMs));
    EXPECT_EQ(paste.exitCode(), 0) << paste.readAllStandardError().constData();
    EXPECT_EQ(paste.readAllStandardOutput().toStdString(),
              std::string("0 3100005 Inny 1 \n"
                          "1 3100000 Łódź brama 1,3 \n"
                          "message: Odczytano 2 piloty. | Dodano 1 nowy pilot. | Pominięto 1 "
                          "pilota o numerze seryjnym już obecnym na liście.\n"));

    copy.closeWriteChannel();
    EXPECT_TRUE(copy.waitForFinished(StartMs));
    EXPECT_EQ(copy.exitCode(), 0);
}
