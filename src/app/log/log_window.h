#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTimer;
namespace DiagLog {
class PendingList;
}

// The link trace window: two panes, each fed from its own pending list by its own timer
// while its "log" box is ticked. A flush moves every pending line in one update, keeps the
// last 2000 lines and stops its timer until the next line arrives.
class TFormLogi : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxLines = 2000;

    explicit TFormLogi(QWidget* parent = nullptr);
    ~TFormLogi() override;

    void Timer1Timer();
    void Timer2Timer();
    void Button1Click();

    QPlainTextEdit* Memo1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QWidget* Panel1 = nullptr;
    QCheckBox* CB_log = nullptr;
    QCheckBox* CB_log1 = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* Pane(const char* name);
    QTimer* FlushTimer(DiagLog::PendingList& list, int interval, void (TFormLogi::*flush)());
};

// Moves the pending lines into the pane as one update; stops the timer either way.
void FlushPending(DiagLog::PendingList& list, QPlainTextEdit* pane, QTimer* timer);
