// Idle CPU use of the program's window: every page, the slide-out menu, the log window and
// every dialog page and message box (and, held to a goal of its own, the log window showing a live
// trace), first without a controller and then connected to the emulator (a separate
// process, so only the window's own work is counted). Each case lets the window settle, then
// measures the process CPU time over a few seconds of wall time.
// With --events it also names the receivers whose events took the most time in each case and
// the share of each thread.
//   idle_bench [--seconds N] [--state FILE.json] [--events] [--only PART-OF-A-CASE-NAME]
#include "app/dialogs/access_password_dialog.h"
#include "app/dialogs/language_dialog.h"
#include "app/dialogs/settings_dialog.h"
#include "app/dialogs/splash_window.h"
#include "app/learning/new_remote_dialog.h"
#include "app/log/log_window.h"
#include "app/window/app_windows.h"
#include "app/window/main_window.h"
#include "controls/message_box.h"
#include "controls/my_panel.h"
#include "controls/panel_dialog.h"
#include "files/settings_store.h"
#include "link/conversation.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>

namespace {

// Without a controller, connected (its status polled a few times a second), and showing a
// live trace, which is at work rather than idle.
constexpr double GoalPercent = 1.0;
constexpr double ConnectedGoalPercent = 0.5;
constexpr double LiveTraceGoalPercent = 1.0;
constexpr int SettleMs = 700;

void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        RunEventsFor(20);
    }
    return true;
}

// Counts the events delivered, by type and receiver, and the time their handling took.
class EventCensus {
public:
    void Start() {
        counts_.clear();
        on_ = true;
    }
    void StopAndPrint() {
        on_ = false;
        std::vector<std::pair<qint64, QString>> sorted;
        for (auto it = counts_.cbegin(); it != counts_.cend(); ++it)
            sorted.emplace_back(it->nanoseconds, it.key());
        std::sort(sorted.rbegin(), sorted.rend());
        for (size_t i = 0; i < sorted.size() && i < 14; ++i)
            std::printf("      %6d  %8.2f ms  %s\n", counts_[sorted[i].second].events,
                        double(sorted[i].first) / 1e6, qPrintable(sorted[i].second));
    }
    bool On() const { return on_; }
    // Named before delivery: a receiver may delete itself on its event.
    static QString Key(QObject* receiver, QEvent* event) {
        const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        QString name = receiver->objectName();
        if (name.isEmpty() && receiver->parent())
            name = receiver->parent()->objectName() + QStringLiteral("/");
        return QStringLiteral("%1 to %2 %3")
            .arg(QLatin1String(type ? type : "?"),
                 QLatin1String(receiver->metaObject()->className()), name);
    }
    void Count(const QString& key, qint64 nanoseconds) {
        Tally& tally = counts_[key];
        ++tally.events;
        tally.nanoseconds += nanoseconds;
    }

private:
    struct Tally {
        int events = 0;
        qint64 nanoseconds = 0;
    };
    QHash<QString, Tally> counts_;
    bool on_ = false;
};

// The CPU time of every thread of this process so far, by thread id and name (Linux's
// scheduler statistics, in nanoseconds; empty where they are not kept).
QMap<QString, qint64> ThreadCpuTimes() {
    QMap<QString, qint64> times;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stats(tasks.filePath(id + QStringLiteral("/schedstat")));
        QFile name(tasks.filePath(id + QStringLiteral("/comm")));
        if (!stats.open(QIODevice::ReadOnly) || !name.open(QIODevice::ReadOnly))
            continue;
        const QString key = QString::fromLocal8Bit(name.readAll()).trimmed() +
                            QStringLiteral(" (") + id + QLatin1Char(')');
        times.insert(key, stats.readAll().split(' ').value(0).toLongLong());
    }
    return times;
}

// Times every event of the user-interface thread while the census is on; nested events
// count inside the one that delivered them too.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    EventCensus census;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!census.On() || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const QString key = EventCensus::Key(receiver, event);
        QElapsedTimer clock;
        clock.start();
        const bool handled = QApplication::notify(receiver, event);
        census.Count(key, clock.nsecsElapsed());
        return handled;
    }
};

class IdleMeter {
public:
    IdleMeter(QWidget* mainWindow, int seconds, EventCensus* census, const QString& only)
        : mainWindow_(mainWindow)
        , seconds_(seconds)
        , census_(census)
        , only_(only) {}

    // Lets the window settle, then prints the CPU share used while the loop idles. A case
    // that is not idle (a live trace draws every exchange) is printed and held to a goal apart.
    void Measure(const QString& what, bool idle = true) {
        if (!what.contains(only_))
            return;
        RunEventsFor(SettleMs);
        if (census_)
            census_->Start();
        const QMap<QString, qint64> threadsBefore = ThreadCpuTimes();
        const std::clock_t cpuStart = std::clock();
        QElapsedTimer wall;
        wall.start();
        RunEventsFor(seconds_ * 1000);
        const double cpuMs = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const double percent = 100.0 * cpuMs / double(wall.elapsed());
        double& worst = idle ? worst_ : worstBusy_;
        worst = std::max(worst, percent);
        std::printf("  %-50s %6.2f %% of a core\n", qPrintable(what), percent);
        if (census_) {
            census_->StopAndPrint();
            PrintThreadShares(threadsBefore, ThreadCpuTimes(), wall.elapsed());
        }
        std::fflush(stdout);
    }
    // Opens a modal window with `open`, measures while it is up, then closes it.
    void MeasureModal(const QString& what, const std::function<void()>& open) {
        QTimer::singleShot(0, qApp, [this, what] {
            if (!WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }, 5000)) {
                std::printf("  %-50s did not open\n", qPrintable(what));
                return;
            }
            QWidget* modal = QApplication::activeModalWidget();
            Measure(what);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            // The offscreen platform has no window manager to hand the focus back: the hidden
            // dialog would stay the active window and its caret go on blinking.
            mainWindow_->activateWindow();
        });
        open();
    }
    // The worst idle case since the last call.
    double TakeWorst() { return std::exchange(worst_, 0.0); }
    double WorstBusy() const { return worstBusy_; }

private:
    static void PrintThreadShares(const QMap<QString, qint64>& before,
                                  const QMap<QString, qint64>& after, qint64 wallMs) {
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const qint64 used = it.value() - before.value(it.key());
            if (used > 0)
                std::printf("      thread %-24s %6.2f %% of a core\n", qPrintable(it.key()),
                            100.0 * double(used) / 1e6 / double(wallMs));
        }
    }

    QWidget* mainWindow_; // given the focus back when a dialog closes
    int seconds_;
    EventCensus* census_; // null without --events
    QString only_;        // measures only the cases whose name holds it
    double worst_ = 0;
    double worstBusy_ = 0;
};

void MeasureWindow(IdleMeter& meter, AppWindows& w) {
    TForm1* form = w.Form1;
    const struct {
        const char* name;
        TMyPanel* tile;
    } pages[] = {{"settings page", form->findChild<TMyPanel*>(QStringLiteral("MyPanel1"))},
                 {"remote list page", form->findChild<TMyPanel*>(QStringLiteral("MyPanel2"))},
                 {"test page", form->findChild<TMyPanel*>(QStringLiteral("MyPanel_testy"))}};
    for (const auto& page : pages) {
        form->NavigationTileClick(page.tile);
        meter.Measure(page.name);
    }
    form->NavigationTileClick(form->findChild<TMyPanel*>(QStringLiteral("MyPanel1")));

    form->MBB_menuClick();
    meter.Measure(QStringLiteral("settings page, menu open"));
    form->MBB_menuClick();

    w.FormLogi->show();
    meter.Measure(QStringLiteral("log window"));
    // With logging on the window is at work: the trace shows every exchange as it happens.
    auto* logging = w.FormLogi->findChild<QCheckBox*>(QStringLiteral("CB_log"));
    auto* trace = w.FormLogi->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    logging->setChecked(true);
    meter.Measure(QStringLiteral("log window, logging on (live trace)"), false);
    // Watched for a while, the trace holds its most lines and its scroll bar stays put.
    QStringList earlier;
    for (int i = 0; i < TFormLogi::MaxLines; ++i)
        earlier.append(QStringLiteral("00:00.000 earlier line %1").arg(i));
    trace->setPlainText(earlier.join(QLatin1Char('\n')));
    meter.Measure(QStringLiteral("log window, logging on, trace full (live trace)"), false);
    trace->clear();
    logging->setChecked(false);
    w.FormLogi->hide();

    const auto dialogPage = [](const QDialog* dialog, const char* name) {
        return dialog->findChild<TDialogPage*>(QLatin1String(name));
    };
    const struct {
        const char* name;
        TDialogPage* page;
    } dialogs[] = {{"dialog: configuration", dialogPage(w.FormKONF, "Panel_Konf")},
                   {"dialog: port", dialogPage(w.FormKONF, "Panel_RS")},
                   {"dialog: communication password", dialogPage(w.FormKONF, "Panel_Pass")},
                   {"dialog: access password", dialogPage(w.PSSForm, "Panel_PSS")},
                   {"dialog: language", dialogPage(w.FormLANG, "Panel_Lang")},
                   {"dialog: add remotes", dialogPage(w.Form_NewCz, "Panel_New")},
                   {"dialog: about", w.FormAbout->Panel_Splash()}};
    for (const auto& dialog : dialogs)
        meter.MeasureModal(dialog.name, [&] { ShowPanelDialog(dialog.page); });
    meter.MeasureModal(QStringLiteral("message box"), [] {
        ShowSuperMessage2(QStringLiteral("Zapis do modułu"),
                          QStringLiteral("Zapisać dane wszystkich pilotów?"),
                          QStringLiteral("Zapisz"), QStringLiteral("Zrezygnuj"), 2);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    // Settings and data of this run live in a folder of their own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    TimedApplication app(argc, argv);
    SetStoreIdentity({QString(), QStringLiteral("DEzoziIdleBench"), home.path()});

    int seconds = 3;
    QString state = QStringLiteral(DEZOZI_DEMO_STATE);
    bool census = false;
    QString only;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--events"))
            census = true;
        else if (args[i] == QLatin1String("--seconds") && i + 1 < args.size())
            seconds = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--state") && i + 1 < args.size())
            state = args[++i];
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            only = args[++i];
    }

    QProcess sim;
    sim.start(QStringLiteral(DEZOZI_ZVSIM),
              {QStringLiteral("--state"), state, QStringLiteral("--pace")});
    if (!sim.waitForReadyRead(10000)) {
        std::fprintf(stderr, "idle_bench: the emulator did not start\n");
        return 1;
    }
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();

    StartupOptions options;
    options.serviceMode = true; // shows the test page too
    options.portOverride = device;
    auto windows = CreateAppWindows(options);
    TForm1* form = windows->Form1;
    form->resize(1280, 800);
    form->show();
    IdleMeter meter(form, seconds, census ? &app.census : nullptr, only);
    std::printf("Idle CPU over %d s per case\n", seconds);
    const auto verdict = [](const char* what, double worst, double goal) {
        std::printf("%s: %.2f %% of a core, goal under %.1f %%: %s\n", what, worst, goal,
                    worst < goal ? "met" : "missed");
    };

    std::printf("Not connected:\n");
    MeasureWindow(meter, *windows);
    const double unconnected = meter.TakeWorst();

    std::printf("Connected to the emulator on %s:\n", qPrintable(device));
    form->MBB_connClick();
    const bool linked = WaitUntil(
        [&] { return form->Link()->PasswordChecked() && form->CurrentProject().ZVcfg.WasRead(); },
        30000);
    form->MBB_READClick();
    const bool listRead =
        WaitUntil([&] { return form->CurrentProject().PltList.size() > 0; }, 60000);
    if (!linked || !listRead)
        std::printf("  (the link did not come up: %s)\n", linked ? "no remote list" : "no answer");
    MeasureWindow(meter, *windows);

    verdict("Worst idle case without a controller", unconnected, GoalPercent);
    verdict("Worst connected idle case", meter.TakeWorst(), ConnectedGoalPercent);
    verdict("Live trace (at work, not idle), at most", meter.WorstBusy(), LiveTraceGoalPercent);
    form->StopLinkAndClosePort();
    windows.reset();
    sim.terminate();
    sim.waitForFinished(5000);
    return 0;
}
