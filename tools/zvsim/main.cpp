// zvsim: a ZV controller on a pseudo-terminal (or a given serial device) for tests,
// demos and benchmarks. Prints the device path on the first line of stdout.
#include "safe_save/safe_save.h"
#include "sim_control_client.h"
#include "sim_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>

#include <csignal>
#include <cstdio>

namespace {

// Returns fallback when the option is absent, and otherwise the parsed value. ok is only ever
// cleared, on a non-number or a negative, so one flag collects failures across every call and is
// checked once. For example, --drop abc gives 0 and clears ok.
int Number(const QCommandLineParser& parser, const QString& name, int fallback, bool& ok) {
    if (!parser.isSet(name))
        return fallback;
    bool good = false;
    const int v = parser.value(name).toInt(&good);
    ok = ok && good && v >= 0;
    return v;
}

} // namespace

int main(int argc, char* argv[]) {
    // "--save" past the file-size limit fails with its reason instead of ending the process.
    IgnoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    // The name comes from the program file: "zvsim" in the build, "dezozi-sim" installed.
    QCoreApplication::setApplicationVersion(QStringLiteral(DEZOZI_VERSION));
    // Converted once so that every error line can be prefixed with the program's own name.
    const QByteArray self = QCoreApplication::applicationName().toLocal8Bit();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ZV-1/ZV-2/ZV-4 controller emulator"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"state", "Controller state (JSON).", "file"},
        {"save", "Write the final state here (JSON) on exit.", "file"},
        {"device", "Serve this serial device instead of a pseudo-terminal.", "path"},
        {"pace", "Pace both directions like a real line."},
        {"baud", "Line speed for pacing (19200).", "rate"},
        {"turnaround-us", "Delay before each reply in microseconds (2000).", "us"},
        {"drop", "Leave every K-th request unanswered.", "K"},
        {"corrupt", "Spoil the checksum of every K-th reply.", "K"},
        {"noise", "Send noise bytes before every K-th reply.", "K"},
        {"late",
         "Answer every K-th request late (--late-ms), the replies to requests sent meanwhile "
         "after it.",
         "K"},
        {"late-ms", "How much later a late reply comes, in milliseconds (1100).", "ms"},
        {"corrupt-record",
         "Store every K-th record written with one byte changed, answering as usual.", "K"},
        {"corrupt-last",
         "Store every K-th record written with its last byte changed, answering as usual.", "K"},
        {"unplug-after", "Pull the line when request N + 1 arrives.", "N"},
        {"trace", "Write every request and reply to this file.", "file"},
        {"control", "Unix socket for control commands.", "path"},
        {"send",
         "Send this control line to the emulator serving --control, print its answer "
         "and exit.",
         "line"},
    });
    // process handles --help and --version itself and ends the program on an unknown option, so
    // the code below sees only declared option names.
    parser.process(app);

    // Client mode: it talks to an emulator already serving --control and never starts one.
    if (parser.isSet("send")) {
        if (!parser.isSet("control")) {
            fprintf(stderr, "%s: --send needs --control PATH\n", self.constData());
            return 2;
        }
        const QString answer = SendControlLine(parser.value("control"), parser.value("send"));
        // An empty answer means no emulator was reached and gives exit 1. An answer starting with
        // "error" also gives 1, and anything else gives 0.
        if (answer.isEmpty()) {
            fprintf(stderr, "%s: no emulator answers on %s\n", self.constData(),
                    qPrintable(parser.value("control")));
            return 1;
        }
        printf("%s\n", qPrintable(answer));
        return answer.startsWith(QLatin1String("error")) ? 1 : 0;
    }

    SimState state;
    QString error;
    // A state file that fails to load stops the start with exit 2, the same code as bad options.
    if (parser.isSet("state") && !LoadSimState(parser.value("state"), state, &error)) {
        fprintf(stderr, "%s: %s: %s\n", self.constData(), qPrintable(parser.value("state")),
                qPrintable(error));
        return 2;
    }
    SimOptions options;
    bool ok = true;
    options.device = parser.value("device");
    options.pace = parser.isSet("pace");
    // The fallbacks for baud, turnaround and late delay are SimOptions' own initial values, so an
    // absent option keeps them.
    options.baud = Number(parser, "baud", options.baud, ok);
    options.turnaround = std::chrono::microseconds(
        Number(parser, "turnaround-us", int(options.turnaround.count()), ok));
    options.dropEvery = Number(parser, "drop", 0, ok);
    options.corruptEvery = Number(parser, "corrupt", 0, ok);
    options.noiseEvery = Number(parser, "noise", 0, ok);
    options.lateEvery = Number(parser, "late", 0, ok);
    options.lateDelay =
        std::chrono::milliseconds(Number(parser, "late-ms", int(options.lateDelay.count()), ok));
    options.corruptRecordEvery = Number(parser, "corrupt-record", 0, ok);
    options.corruptLastEvery = Number(parser, "corrupt-last", 0, ok);
    options.unplugAfter = Number(parser, "unplug-after", 0, ok);
    options.tracePath = parser.value("trace");
    options.controlPath = parser.value("control");
    // Number already rejects negatives; baud must also be above 0, while the fault options default
    // to 0.
    if (!ok || options.baud <= 0) {
        fprintf(stderr, "%s: numeric options take whole numbers (baud above 0)\n",
                self.constData());
        return 2;
    }

    // SIGINT and SIGTERM are blocked before the server starts, so they do not end the process; any
    // thread started later inherits this mask, and sigwait below receives the signal as an orderly
    // stop.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    SimServer server(SimController(state), options);
    if (!server.Start(&error)) {
        fprintf(stderr, "%s: %s\n", self.constData(), qPrintable(error));
        return 1;
    }
    // The device path is the first stdout line and is flushed at once, so a parent reading a pipe
    // gets it while the emulator keeps running.
    printf("%s\n", qPrintable(server.DevicePath()));
    fflush(stdout);

    int signal = 0;
    // Blocks until one of the two signals arrives; which one it was is not used.
    sigwait(&stopSignals, &signal);
    // The state is captured before Stop and written to the file afterwards.
    const QJsonObject finalState = server.Dump();
    server.Stop();
    QString saveError;
    // Without --save the final state is discarded and the exit code is 0.
    if (parser.isSet("save") &&
        !SaveFileSafely(parser.value("save"), QJsonDocument(finalState).toJson(),
                        FileAccess::UserUmask, &saveError)) {
        fprintf(stderr, "%s: cannot write %s\n", self.constData(), qPrintable(saveError));
        return 1;
    }
    return 0;
}
