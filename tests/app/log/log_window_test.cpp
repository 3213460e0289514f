#include "app/log/log_window.h"
#include "files/file_places.h"
#include "lang/text_table.h"
#include "link/link_log.h"
#include "log/diagnostic_log.h"
#include "support/gui_test_support.h"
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
#include <gtest/gtest.h>
#include <thread>

namespace {

QStringList Lines(const QPlainTextEdit* pane) {
    return pane->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class LogWindow : public testing::Test {
protected:
    QApplication& app = GuiApp();
    TFormLogi form;
};

TEST_F(LogWindow, TimersStopThemselvesUntilALineArrives) {
    EXPECT_TRUE(form.Timer_link->isActive());
    EXPECT_TRUE(form.Timer_aux->isActive());
    EXPECT_EQ(form.Timer_link->interval(), 100);
    EXPECT_EQ(form.Timer_aux->interval(), 105);
    form.FlushLinkPane();
    form.FlushAuxPane();
    EXPECT_FALSE(form.Timer_link->isActive());
    EXPECT_FALSE(form.Timer_aux->isActive());

    form.CB_log->setChecked(true);
    DiagLog::Log(QStringLiteral("12:345 Tx: AA AA 55"));
    ASSERT_TRUE(WaitFor([&] { return !Lines(form.Memo_link).isEmpty(); }));
    EXPECT_EQ(Lines(form.Memo_link), QStringList{QStringLiteral("12:345 Tx: AA AA 55")});
    EXPECT_FALSE(form.Timer_link->isActive());
}

TEST_F(LogWindow, LoggingOffKeepsNothing) {
    DiagLog::Log(QStringLiteral("while off"));
    QCoreApplication::processEvents();
    form.FlushLinkPane();
    EXPECT_TRUE(form.Memo_link->toPlainText().isEmpty());

    form.CB_log->setChecked(true);
    DiagLog::Log(QStringLiteral("on"));
    form.CB_log->setChecked(false);
    DiagLog::Log(QStringLiteral("off again"));
    form.CB_log->setChecked(true);
    form.FlushLinkPane();
    EXPECT_EQ(Lines(form.Memo_link), QStringList{QStringLiteral("on")});
    form.CB_log->setChecked(false);
}

TEST_F(LogWindow, BurstFromAnotherThreadIsOneUpdateKeepingTheLast2000Lines) {
    QStringList old;
    for (int i = 0; i < 1900; ++i)
        old.append(QStringLiteral("old %1").arg(i));
    form.Memo_link->setPlainText(old.join(QLatin1Char('\n')));
    form.FlushLinkPane();
    form.CB_log->setChecked(true);
    std::thread writer([] {
        for (int i = 0; i < 300; ++i)
            DiagLog::Log(QStringLiteral("new %1").arg(i));
    });
    writer.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.Timer_link->isActive()) << "the first line started the flush";

    form.FlushLinkPane();
    const QStringList lines = Lines(form.Memo_link);
    ASSERT_EQ(lines.size(), TFormLogi::MaxLines);
    EXPECT_EQ(lines.first(), QStringLiteral("old 200"));
    EXPECT_EQ(lines.last(), QStringLiteral("new 299"));
    EXPECT_EQ(form.Memo_link->verticalScrollBar()->value(),
              form.Memo_link->verticalScrollBar()->maximum());
    EXPECT_FALSE(form.Timer_link->isActive());
    form.CB_log->setChecked(false);
}

// Collects the areas a widget is asked to paint.
class PaintedAreas : public QObject {
public:
    explicit PaintedAreas(QWidget* watched) { watched->installEventFilter(this); }
    QRegion area;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            area += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// What the shown window holds on screen, as its backing store has it.
QImage OnScreen(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Lines arriving while the trace is watched draw only themselves: what was drawn moves up,
// the scroll bar is left alone once its handle stays put, and the screen ends up as a
// fresh drawing of the whole window would, whether the pane is short or full.
TEST_F(LogWindow, NewLinesAloneAreDrawnAndTheScreenMatchesAFreshDrawing) {
    form.resize(600, 400);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.CB_log->setChecked(true);
    QPlainTextEdit* pane = form.Memo_link;
    const auto addAndShow = [&](const QStringList& lines) {
        for (const QString& line : lines)
            DiagLog::Log(line);
        form.FlushLinkPane();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    for (const int filled : {3, TFormLogi::MaxLines - 1}) {
        SCOPED_TRACE(filled);
        pane->clear();
        QStringList old;
        for (int i = 0; i < filled; ++i)
            old.append(QStringLiteral("%1 Tx: AA AA 55 0%2 00").arg(i).arg(i % 10));
        addAndShow(old);
        PaintedAreas view(pane->viewport());
        PaintedAreas bar(pane->verticalScrollBar());
        addAndShow({QStringLiteral("Rx: 06 01"), QStringLiteral("Rx: 06 02")});

        EXPECT_EQ(Lines(pane).last(), QStringLiteral("Rx: 06 02"));
        const int lineHeight = pane->fontMetrics().lineSpacing();
        EXPECT_LE(view.area.boundingRect().height(), 4 * lineHeight);
        if (filled > 100) {
            EXPECT_TRUE(bar.area.isEmpty());
        }
        EXPECT_EQ(OnScreen(&form), form.grab().toImage());
    }
    form.CB_log->setChecked(false);
}

TEST_F(LogWindow, DoubleClickEmptiesOnlyThatPane) {
    form.CB_log->setChecked(true);
    form.CB_log1->setChecked(true);
    DiagLog::Log(QStringLiteral("first"));
    DiagLog::Second().Add(QStringLiteral("second"));
    form.FlushLinkPane();
    form.FlushAuxPane();
    QTest::mouseDClick(form.Memo_link->viewport(), Qt::LeftButton);
    EXPECT_TRUE(form.Memo_link->toPlainText().isEmpty());
    EXPECT_EQ(Lines(form.Memo_aux), QStringList{QStringLiteral("second")});

    DiagLog::Log(QStringLiteral("again"));
    form.FlushLinkPane();
    EXPECT_EQ(Lines(form.Memo_link), QStringList{QStringLiteral("again")});
    form.CB_log->setChecked(false);
    form.CB_log1->setChecked(false);
}

TEST_F(LogWindow, SecondPaneHasItsOwnSwitch) {
    form.CB_log1->setChecked(true);
    DiagLog::Log(QStringLiteral("main is off"));
    DiagLog::Second().Add(QStringLiteral("to the second pane"));
    form.FlushLinkPane();
    form.FlushAuxPane();
    EXPECT_TRUE(form.Memo_link->toPlainText().isEmpty());
    EXPECT_EQ(Lines(form.Memo_aux), QStringList{QStringLiteral("to the second pane")});
    form.CB_log1->setChecked(false);
}

// A trace runs for minutes: its stamps give minutes, seconds and milliseconds.
TEST_F(LogWindow, LinkLinesAreStampedWithMinutesSecondsAndMilliseconds) {
    form.CB_log->setChecked(true);
    LinkLog::Stamped(QStringLiteral("Tx: AA AA 55"));
    form.FlushLinkPane();
    const QStringList lines = Lines(form.Memo_link);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d\\.\\d{3} Tx: AA AA 55$"))
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    form.CB_log->setChecked(false);
}

// Both panes go to the file under their titles, lines not yet shown included; the next save
// starts where the last went; a save that fails says so.
TEST_F(LogWindow, SaveWritesBothPanesUnderTheirTitles) {
    TestStore store;
    QStringList asked;
    QString answer;
    form.SetSaveQuestion(
        [&](QWidget*, const QString& folder, const QString& proposal, const QString& filter) {
            asked.append(folder + '|' + proposal + '|' + filter);
            return answer;
        });
    form.CB_log->setChecked(true);
    form.CB_log1->setChecked(true);
    DiagLog::Log(QStringLiteral("Tx: 01"));
    form.FlushLinkPane();
    DiagLog::Log(QStringLiteral("Rx: 02")); // still pending
    DiagLog::Second().Add(QStringLiteral("drugi"));

    form.Button_save->click(); // cancelled: nothing written
    ASSERT_EQ(asked.size(), 1);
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
    form.Button_save->click();
    EXPECT_EQ(QString::fromUtf8(ReadFile(answer)),
              QStringLiteral("[%1]\nTx: 01\nRx: 02\n\n[%2]\ndrugi\n\n")
                  .arg(form.Label_link->text(), form.Label_aux->text()));
    EXPECT_EQ(form.Label_link->text(), ResourceText(65031));
    EXPECT_EQ(form.Label_aux->text(), ResourceText(65032));

    form.Memo_link->clear();
    answer = folder + QStringLiteral("/brak/log.txt");
    ModalAnswers answers{PressMessageButton(2)};
    form.Button_save->click();
    EXPECT_EQ(asked.last().section('|', 0, 0), QDir::toNativeSeparators(folder));
    EXPECT_EQ(answers.titles, QStringList{QStringLiteral("\"log.txt\"")});
    EXPECT_TRUE(answers.texts.value(0).startsWith(ResourceText(64880)));
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/log.txt")).contains("Tx: 01"));
    form.CB_log->setChecked(false);
    form.CB_log1->setChecked(false);
}

TEST_F(LogWindow, LinesWhileTerminatingAreDropped) {
    form.CB_log->setChecked(true);
    DiagLog::SetTerminating(true);
    DiagLog::Log(QStringLiteral("too late"));
    DiagLog::SetTerminating(false);
    form.FlushLinkPane();
    EXPECT_TRUE(form.Memo_link->toPlainText().isEmpty());
    form.CB_log->setChecked(false);
}

} // namespace
