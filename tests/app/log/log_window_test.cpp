#include "diagnostic_log.h"
#include "gui_test_support.h"
#include "log_window.h"

#include <QCheckBox>
#include <QPlainTextEdit>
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
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_TRUE(form.Timer2->isActive());
    EXPECT_EQ(form.Timer1->interval(), 100);
    EXPECT_EQ(form.Timer2->interval(), 105);
    form.Timer1Timer();
    form.Timer2Timer();
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_FALSE(form.Timer2->isActive());

    form.CB_log->setChecked(true);
    DiagLog::Log(QStringLiteral("12:345 Tx: AA AA 55"));
    ASSERT_TRUE(WaitFor([&] { return !Lines(form.Memo1).isEmpty(); }));
    EXPECT_EQ(Lines(form.Memo1), QStringList{QStringLiteral("12:345 Tx: AA AA 55")});
    EXPECT_FALSE(form.Timer1->isActive());
}

TEST_F(LogWindow, LoggingOffKeepsNothing) {
    DiagLog::Log(QStringLiteral("while off"));
    QCoreApplication::processEvents();
    form.Timer1Timer();
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());

    form.CB_log->setChecked(true);
    DiagLog::Log(QStringLiteral("on"));
    form.CB_log->setChecked(false);
    DiagLog::Log(QStringLiteral("off again"));
    form.CB_log->setChecked(true);
    form.Timer1Timer();
    EXPECT_EQ(Lines(form.Memo1), QStringList{QStringLiteral("on")});
    form.CB_log->setChecked(false);
}

TEST_F(LogWindow, BurstFromAnotherThreadIsOneUpdateKeepingTheLast2000Lines) {
    QStringList old;
    for (int i = 0; i < 1900; ++i)
        old.append(QStringLiteral("old %1").arg(i));
    form.Memo1->setPlainText(old.join(QLatin1Char('\n')));
    form.Timer1Timer();
    form.CB_log->setChecked(true);
    std::thread writer([] {
        for (int i = 0; i < 300; ++i)
            DiagLog::Log(QStringLiteral("new %1").arg(i));
    });
    writer.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.Timer1->isActive()) << "the first line started the flush";

    form.Timer1Timer();
    const QStringList lines = Lines(form.Memo1);
    ASSERT_EQ(lines.size(), TFormLogi::MaxLines);
    EXPECT_EQ(lines.first(), QStringLiteral("old 200"));
    EXPECT_EQ(lines.last(), QStringLiteral("new 299"));
    EXPECT_EQ(form.Memo1->verticalScrollBar()->value(), form.Memo1->verticalScrollBar()->maximum());
    EXPECT_FALSE(form.Timer1->isActive());
    form.CB_log->setChecked(false);
}

TEST_F(LogWindow, DoubleClickEmptiesOnlyThatPane) {
    form.CB_log->setChecked(true);
    form.CB_log1->setChecked(true);
    DiagLog::Log(QStringLiteral("first"));
    DiagLog::Second().Add(QStringLiteral("second"));
    form.Timer1Timer();
    form.Timer2Timer();
    QTest::mouseDClick(form.Memo1->viewport(), Qt::LeftButton);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(Lines(form.Memo2), QStringList{QStringLiteral("second")});

    DiagLog::Log(QStringLiteral("again"));
    form.Timer1Timer();
    EXPECT_EQ(Lines(form.Memo1), QStringList{QStringLiteral("again")});
    form.CB_log->setChecked(false);
    form.CB_log1->setChecked(false);
}

TEST_F(LogWindow, SecondPaneHasItsOwnSwitch) {
    form.CB_log1->setChecked(true);
    DiagLog::Log(QStringLiteral("main is off"));
    DiagLog::Second().Add(QStringLiteral("to the second pane"));
    form.Timer1Timer();
    form.Timer2Timer();
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(Lines(form.Memo2), QStringList{QStringLiteral("to the second pane")});
    form.CB_log1->setChecked(false);
}

TEST_F(LogWindow, LinesWhileTerminatingAreDropped) {
    form.CB_log->setChecked(true);
    DiagLog::SetTerminating(true);
    DiagLog::Log(QStringLiteral("too late"));
    DiagLog::SetTerminating(false);
    form.Timer1Timer();
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    form.CB_log->setChecked(false);
}

} // namespace
