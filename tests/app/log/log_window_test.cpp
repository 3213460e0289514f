/*
 * Tests the log window, which has two panes: one fed by DiagLog::Log and LinkLog, the other by
 * DiagLog::Second, each switched on by its own checkbox. Lines logged while a switch is on are
 * queued, and a timer, restarted by each new line, moves them into the pane on flush and then
 * stops itself; FlushLinkPane and FlushAuxPane let the tests do this at once. A pane keeps at most
 * TFormLogi::MaxLines lines, and new lines are painted without redrawing what is already shown.
 * Saving writes both panes, pending lines included, under their titles, asking for the file
 * through a question the test can replace.
 */
#include "app/log/log_window.h"
#include "files/file_places.h"
#include "lang/text_table.h"
#include "link/link_log.h"
#include "log/diagnostic_log.h"
#include "support/gui_test_support.h"
#include "support/named_child.h"
#include "support/test_files.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {

QStringList Lines(const QPlainTextEdit* pane) {
    // Empty pieces are skipped, so an empty pane gives no lines and a trailing newline adds none.
    return pane->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class LogWindow : public testing::Test {
protected:
    // Declared first, so the application exists before the form and its children are built.
    QApplication& app = GuiApp();
    TFormLogi form;
    // Named looks up the form's child by its object name, so these names must match the form's
    // widgets.
    QCheckBox* linkSwitch = Named<QCheckBox>(&form, "CB_log");
    QCheckBox* auxSwitch = Named<QCheckBox>(&form, "CB_log1");
    QPlainTextEdit* linkPane = Named<QPlainTextEdit>(&form, "Memo1");
    QPlainTextEdit* auxPane = Named<QPlainTextEdit>(&form, "Memo2");
    QTimer* linkTimer = Named<QTimer>(&form, "Timer1");
    QTimer* auxTimer = Named<QTimer>(&form, "Timer2");
};

TEST_F(LogWindow, TimersStopThemselvesUntilALineArrives) {
    EXPECT_TRUE(linkTimer->isActive());
    EXPECT_TRUE(auxTimer->isActive());
    EXPECT_EQ(linkTimer->interval(), 100);
    EXPECT_EQ(auxTimer->interval(), 105);
    // Flushing with nothing queued stops each timer, so an idle window does not keep ticking.
    form.FlushLinkPane();
    form.FlushAuxPane();
    EXPECT_FALSE(linkTimer->isActive());
    EXPECT_FALSE(auxTimer->isActive());

    linkSwitch->setChecked(true);
    DiagLog::Log(QStringLiteral("12:345 Tx: AA AA 55"));
    // The line reaches the pane through the timer that the logged line restarted; the flush then
    // stops that timer again.
    ASSERT_TRUE(WaitFor([&] { return !Lines(linkPane).isEmpty(); }));
    EXPECT_EQ(Lines(linkPane), QStringList{QStringLiteral("12:345 Tx: AA AA 55")});
    EXPECT_FALSE(linkTimer->isActive());
}

TEST_F(LogWindow, LoggingOffKeepsNothing) {
    // A line logged while the switch is off is dropped rather than queued, so it does not appear
    // once logging is turned on.
    DiagLog::Log(QStringLiteral("while off"));
    QCoreApplication::processEvents();
    form.FlushLinkPane();
    EXPECT_TRUE(linkPane->toPlainText().isEmpty());

    linkSwitch->setChecked(true);
    DiagLog::Log(QStringLiteral("on"));
    // Only "on" is logged while the switch is on, so it is the one line that survives.
    linkSwitch->setChecked(false);
    DiagLog::Log(QStringLiteral("off again"));
    linkSwitch->setChecked(true);
    form.FlushLinkPane();
    EXPECT_EQ(Lines(linkPane), QStringList{QStringLiteral("on")});
    linkSwitch->setChecked(false);
}

TEST_F(LogWindow, BurstFromAnotherThreadIsOneUpdateKeepingTheLast2000Lines) {
    // 1900 old lines plus 300 new ones make 2200; keeping the last 2000 drops the first 200, so
    // "old 200" comes first.
    QStringList old;
    for (int i = 0; i < 1900; ++i)
        old.append(QStringLiteral("old %1").arg(i));
    linkPane->setPlainText(old.join(QLatin1Char('\n')));
    form.FlushLinkPane();
    linkSwitch->setChecked(true);
    // Logging from another thread must still end in the pane that lives on the GUI thread.
    std::thread writer([] {
        for (int i = 0; i < 300; ++i)
            DiagLog::Log(QStringLiteral("new %1").arg(i));
    });
    writer.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(linkTimer->isActive()) << "the first line started the flush";

    form.FlushLinkPane();
    const QStringList lines = Lines(linkPane);
    ASSERT_EQ(lines.size(), TFormLogi::MaxLines);
    EXPECT_EQ(lines.first(), QStringLiteral("old 200"));
    EXPECT_EQ(lines.last(), QStringLiteral("new 299"));
    // After the flush the pane is scrolled to the bottom, where the newest line is.
    EXPECT_EQ(linkPane->verticalScrollBar()->value(), linkPane->verticalScrollBar()->maximum());
    EXPECT_FALSE(linkTimer->isActive());
    linkSwitch->setChecked(false);
}

// Collects the areas a widget is asked to paint.
class PaintedAreas : public QObject {
public:
    // The filter watches the widget for as long as this object exists, so only paints after its
    // creation are collected.
    explicit PaintedAreas(QWidget* watched) { watched->installEventFilter(this); }
    QRegion area;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            area += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the paint go on to the widget.
        return false;
    }
};

// What the shown window holds on screen, as its backing store has it.
QImage OnScreen(QWidget* window) {
    // grabWindow reads the window as shown on screen, which grab() would instead redraw from
    // scratch.
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Lines arriving while the trace is watched draw only themselves: what was drawn moves up,
// the scroll bar is left alone once its handle stays put, and the screen ends up as a
// fresh drawing of the whole window would, whether the pane is short or full.
TEST_F(LogWindow, NewLinesAloneAreDrawnAndTheScreenMatchesAFreshDrawing) {
    form.resize(600, 400);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    linkSwitch->setChecked(true);
    QPlainTextEdit* pane = linkPane;
    const auto addAndShow = [&](const QStringList& lines) {
        for (const QString& line : lines)
            DiagLog::Log(line);
        // The event loop runs twice after the flush, so that paints posted while the first pass
        // handles the update are also drawn.
        form.FlushLinkPane();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    // A short pane, and one left a single line below the cap, so the two new lines push it past
    // MaxLines.
    for (const int filled : {3, TFormLogi::MaxLines - 1}) {
        SCOPED_TRACE(filled);
        pane->clear();
        QStringList old;
        for (int i = 0; i < filled; ++i)
            old.append(QStringLiteral("%1 Tx: AA AA 55 0%2 00").arg(i).arg(i % 10));
        addAndShow(old);
        // The watchers are made after the old lines are drawn, so only painting caused by the two
        // new lines is counted.
        PaintedAreas view(pane->viewport());
        PaintedAreas bar(pane->verticalScrollBar());
        addAndShow({QStringLiteral("Rx: 06 01"), QStringLiteral("Rx: 06 02")});

        EXPECT_EQ(Lines(pane).last(), QStringLiteral("Rx: 06 02"));
        const int lineHeight = pane->fontMetrics().lineSpacing();
        // The repainted area stays within four line heights: the two new lines with some margin,
        // never the whole viewport.
        EXPECT_LE(view.area.boundingRect().height(), 4 * lineHeight);
        // With a nearly full pane the scroll bar handle does not move, so the bar must not be
        // repainted at all.
        if (filled > 100) {
            EXPECT_TRUE(bar.area.isEmpty());
        }
        EXPECT_EQ(OnScreen(&form), form.grab().toImage());
    }
    linkSwitch->setChecked(false);
}

TEST_F(LogWindow, DoubleClickEmptiesOnlyThatPane) {
    linkSwitch->setChecked(true);
    auxSwitch->setChecked(true);
    DiagLog::Log(QStringLiteral("first"));
    DiagLog::Second().Add(QStringLiteral("second"));
    form.FlushLinkPane();
    form.FlushAuxPane();
    // A double click clears only the pane that was clicked.
    QTest::mouseDClick(linkPane->viewport(), Qt::LeftButton);
    EXPECT_TRUE(linkPane->toPlainText().isEmpty());
    EXPECT_EQ(Lines(auxPane), QStringList{QStringLiteral("second")});

    // After clearing, the pane keeps taking new lines.
    DiagLog::Log(QStringLiteral("again"));
    form.FlushLinkPane();
    EXPECT_EQ(Lines(linkPane), QStringList{QStringLiteral("again")});
    linkSwitch->setChecked(false);
    auxSwitch->setChecked(false);
}

TEST_F(LogWindow, SecondPaneHasItsOwnSwitch) {
    auxSwitch->setChecked(true);
    // The main switch is off, so this line is dropped while the second pane still takes its own.
    DiagLog::Log(QStringLiteral("main is off"));
    DiagLog::Second().Add(QStringLiteral("to the second pane"));
    form.FlushLinkPane();
    form.FlushAuxPane();
    EXPECT_TRUE(linkPane->toPlainText().isEmpty());
    EXPECT_EQ(Lines(auxPane), QStringList{QStringLiteral("to the second pane")});
    auxSwitch->setChecked(false);
}

// A trace runs for minutes: its stamps give minutes, seconds and milliseconds.
TEST_F(LogWindow, LinkLinesAreStampedWithMinutesSecondsAndMilliseconds) {
    linkSwitch->setChecked(true);
    LinkLog::Stamped(QStringLiteral("Tx: AA AA 55"));
    form.FlushLinkPane();
    const QStringList lines = Lines(linkPane);
    ASSERT_EQ(lines.size(), 1);
    // Stamps have the form mm:ss.zzz, for example 03:07.125.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d\\.\\d{3} Tx: AA AA 55$"))
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    linkSwitch->setChecked(false);
}

// Both panes go to the file under their titles, lines not yet shown included; the next save
// starts where the last went; a save that fails says so.
TEST_F(LogWindow, SaveWritesBothPanesUnderTheirTitles) {
    TestStore store;
    QStringList asked;
    QString answer;
    // The file dialog is replaced: each call records folder, proposal and filter joined by '|' and
    // returns answer, where an empty answer means cancel.
    form.SetSaveQuestion(
        [&](QWidget*, const QString& folder, const QString& proposal, const QString& filter) {
            asked.append(folder + '|' + proposal + '|' + filter);
            return answer;
        });
    linkSwitch->setChecked(true);
    auxSwitch->setChecked(true);
    DiagLog::Log(QStringLiteral("Tx: 01"));
    form.FlushLinkPane();
    // This line is still queued, yet the saved file must include it.
    DiagLog::Log(QStringLiteral("Rx: 02")); // still pending
    DiagLog::Second().Add(QStringLiteral("drugi"));
    QPushButton* save = Named<QPushButton>(&form, "Button_save");
    const QLabel* linkTitle = Named<QLabel>(&form, "Label_Memo1");
    const QLabel* auxTitle = Named<QLabel>(&form, "Label_Memo2");

    save->click(); // cancelled: nothing written
    ASSERT_EQ(asked.size(), 1);
    // The proposed name is DEzozi-log-, then eight digits and six digits, then .txt, in the start
    // folder for logs.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") +
                                   QRegularExpression::escape(StartFolder(FileKind::Log)) +
                                   QStringLiteral("\\|DEzozi-log-\\d{8}-\\d{6}\\.txt\\|") +
                                   QRegularExpression::escape(ResourceText(65034)) +
                                   QStringLiteral(" \\(\\*\\.txt\\)$"))
                    .match(asked[0])
                    .hasMatch())
        << asked[0].toStdString();

    const QString folder = store.dir.filePath(QStringLiteral("logi"));
    ASSERT_TRUE(QDir().mkpath(folder));
    answer = folder + QStringLiteral("/log.txt");
    save->click();
    // Each pane is written as its title in brackets, its lines, and then a blank line.
    EXPECT_EQ(QString::fromUtf8(ReadFile(answer)),
              QStringLiteral("[%1]\nTx: 01\nRx: 02\n\n[%2]\ndrugi\n\n")
                  .arg(linkTitle->text(), auxTitle->text()));
    EXPECT_EQ(linkTitle->text(), ResourceText(65031));
    EXPECT_EQ(auxTitle->text(), ResourceText(65032));

    linkPane->clear();
    // The subfolder brak does not exist, so the write fails.
    answer = folder + QStringLiteral("/brak/log.txt");
    // Presses button 2 of the error message, which is titled with the file name in quotes.
    ModalAnswers answers{PressMessageButton(2)};
    save->click();
    // The question opens in the folder of the last good save.
    EXPECT_EQ(asked.last().section('|', 0, 0), QDir::toNativeSeparators(folder));
    EXPECT_EQ(answers.titles, QStringList{QStringLiteral("\"log.txt\"")});
    EXPECT_TRUE(answers.texts.value(0).startsWith(ResourceText(64880)));
    // The failed save leaves the earlier file as it was.
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/log.txt")).contains("Tx: 01"));
    linkSwitch->setChecked(false);
    auxSwitch->setChecked(false);
}

TEST_F(LogWindow, LinesWhileTerminatingAreDropped) {
    linkSwitch->setChecked(true);
    // Lines logged while the program is terminating are dropped even with the switch on.
    DiagLog::SetTerminating(true);
    DiagLog::Log(QStringLiteral("too late"));
    DiagLog::SetTerminating(false);
    form.FlushLinkPane();
    EXPECT_TRUE(linkPane->toPlainText().isEmpty());
    linkSwitch->setChecked(false);
}

} // namespace
