#pragma once

#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "event_wait.h"
#include "named_child.h"
#include "test_app.h"
#include "test_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

// The application of a widget test process.
inline QApplication& GuiApp() {
    return TestApp<QApplication>();
}

// Answers modal windows as they appear, in order: each answer gets the modal widget and
// acts on it (types, clicks). The returned object keeps count of the answers given.
class ModalAnswers : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalAnswers(std::initializer_list<Answer> answers)
        : answers_(answers) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    void Add(Answer answer) { answers_.push_back(std::move(answer)); }
    int Given() const { return given_; }
    // Titles and texts of the message boxes answered, in order.
    QStringList titles;
    QStringList texts;
    // The class of every window answered, in order: where an answer went.
    QStringList windows;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_ || given_ >= int(answers_.size()))
            return;
        last_ = modal;
        windows.append(QLatin1String(modal->metaObject()->className()));
        if (auto* box = qobject_cast<TFormMySuperMessageBox*>(modal)) {
            titles.append(box->TitleLabel()->text());
            texts.append(box->MessageLabel()->text());
        }
        // Answered from a fresh event, so that a question the answer raises can be
        // answered too (a timer does not fire again while its own handler runs). The same
        // window may come back for the next question, but only once its answer is over: an
        // answer that takes long (it waits for a search, say) never gets the next one too.
        Answer answer = answers_[given_++];
        QTimer::singleShot(0, modal, [self = QPointer<ModalAnswers>(this), answer, modal] {
            answer(modal);
            if (self)
                QTimer::singleShot(30, self, [self] { self->last_ = nullptr; });
        });
    }

    std::vector<Answer> answers_;
    int given_ = 0;
    QPointer<QWidget> last_; // a window deleted and another made in its place are two
    QTimer timer_;
};

// Clicks button n (0..2) of a message box.
inline ModalAnswers::Answer PressMessageButton(int n) {
    return [n](QWidget* modal) {
        if (auto* box = qobject_cast<TFormMySuperMessageBox*>(modal))
            box->Button(n)->click();
    };
}
