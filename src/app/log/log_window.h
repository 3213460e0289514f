#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTimer;
namespace DiagLog {
class PendingList;
}

// The link trace window: two labelled panes, each fed from its own pending list by its own
// timer while its "log" box is ticked. A flush moves every pending line in one update, keeps
// the last 2000 lines and stops its timer until the next line arrives. "Zapisz do pliku"
// saves both panes to a file the user chooses.
class TFormLogi : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxLines = 2000;
    // Asks where to save the log; an empty name cancels. Tests answer without a dialog.
    using SaveQuestion = std::function<QString(QWidget*, const QString& folder,
                                               const QString& proposal, const QString& filter)>;

    explicit TFormLogi(QWidget* parent = nullptr);
    ~TFormLogi() override;

    void SetSaveQuestion(SaveQuestion question) { saveQuestion_ = std::move(question); }

    void FlushLinkPane();
    void FlushAuxPane();
    void Button_captionsClick();
    void Button_saveClick();
    // Both panes under their titles, as the file holds them.
    QString LogText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* Pane(const char* name);
    // The pane under its title, as one part of the splitter.
    QWidget* TitledPane(QLabel*& title, const char* titleName, int text, QPlainTextEdit* pane);
    QTimer* FlushTimer(const char* name, DiagLog::PendingList& list, int interval,
                       void (TFormLogi::*flush)());

    QLabel* Label_link = nullptr;
    QPlainTextEdit* Memo_link = nullptr;
    QSplitter* Splitter_panes = nullptr;
    QLabel* Label_aux = nullptr;
    QPlainTextEdit* Memo_aux = nullptr;
    QWidget* Panel_buttons = nullptr;
    QCheckBox* CB_log = nullptr;
    QCheckBox* CB_log1 = nullptr;
    QPushButton* Button_captions = nullptr;
    QPushButton* Button_save = nullptr;
    QTimer* Timer_link = nullptr;
    QTimer* Timer_aux = nullptr;

    SaveQuestion saveQuestion_;
};

// Moves the pending lines into the pane as one update; stops the timer either way.
void FlushPending(DiagLog::PendingList& list, QPlainTextEdit* pane, QTimer* timer);
