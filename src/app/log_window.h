#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QTimer;

// The link trace window: pending log lines move into Memo1 on a 100 ms timer while the
// "log" box is ticked.
class TFormLogi : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxLines = 2000;

    explicit TFormLogi(QWidget* parent = nullptr);

    void Timer1Timer();

    QPlainTextEdit* Memo1 = nullptr;
    QCheckBox* CB_log = nullptr;
    QTimer* Timer1 = nullptr;
};
