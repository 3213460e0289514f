/*
 * A one-pane trace window: a timer that fires every 100 ms for the window's whole life moves
 * DiagLog's pending lines into Memo1 and scrolls to the end, while the check box turns logging on
 * and off.
 */
#include "log_window.h"

#include "diagnostic_log.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace std::chrono_literals;

TFormLogi::TFormLogi(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormLogi"));
    setWindowTitle(QCoreApplication::translate("TFORMLOGI", "Logi", "FormLogi.Caption"));
    resize(900, 658);
    auto* column = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumBlockCount(MaxLines);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    Memo1->setFont(mono);
    column->addWidget(Memo1, 1);
    CB_log = new QCheckBox(QCoreApplication::translate("TFORMLOGI", "log", "CB_log.Caption"), this);
    CB_log->setObjectName(QStringLiteral("CB_log"));
    column->addWidget(CB_log);
    connect(CB_log, &QCheckBox::toggled, this, [](bool on) { DiagLog::SetEnabled(on); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(100ms);
    connect(Timer1, &QTimer::timeout, this, &TFormLogi::Timer1Timer);
    Timer1->start();
}

void TFormLogi::Timer1Timer() {
    const QStringList lines = DiagLog::TakePending();
    // An empty tick does nothing; the timer keeps running.
    if (lines.isEmpty())
        return;
    // The batch goes in as one append; the block limit drops every line older than the newest
    // 2000.
    Memo1->appendPlainText(lines.join(QLatin1Char('\n')).trimmed());
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}
