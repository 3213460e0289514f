#pragma once

#include "comm64.h"
#include "held_controllers.h"
#include "link_questions.h"
#include "link_session.h"
#include "write_plan.h"

#include <QObject>
#include <QTimer>
#include <optional>

// The one conversation with a controller: it owns the port, the worker and every step the
// program takes with a controller (the password check, the status poll, the firmware limit,
// the list read, the write with its backup, check and resume, learning) and reports each
// result by a signal on its own thread. The window and zvctl both drive one; questions go
// through LinkQuestions.
class Conversation : public QObject {
    Q_OBJECT
public:
    // The list transfers whose progress is reported.
    enum class Transfer { BackupRead, ListRead, ListWrite, Check, LeadCheck, DefaultList };

    explicit Conversation(LinkQuestions& questions, QObject* parent = nullptr);
    ~Conversation() override;

    TComm64& Port() { return port_; }
    const TComm64& Port() const { return port_; }
    // Opens the port and asks the controller for its status, and for its configuration
    // unless `configKnown` (a project that holds one); false when the port did not open
    // (TComm64::OpenError says why).
    bool Open(bool configKnown = false);
    // Ends the conversation and closes the port; what was under way is reported cut.
    void Close();
    bool Running() const { return session_.Worker() != nullptr; }
    // A list transfer (read, write, check) is running, whose progress is reported.
    bool ListTransferRunning() const;

    // The controller's configuration and then its list (ListReading, ListRead).
    void ReadList();
    // Writes a plan after a fresh status, its questions and the backup.
    void Write(const WritePlan& plan);
    // Learning: every remote heard is reported until it stops.
    void StartLearning();
    void StopLearning();
    // The service page's commands: a request sent as it stands (its answer logged) and the
    // default list written.
    void SendRaw(const QByteArray& request);
    void WriteDefaultList();

    // From "Pobierz dane" or "Wyślij dane" to the last answer of what they asked.
    bool TransferUnderWay() const;
    // The status of the controller last answered.
    const TStatClass& Status() const { return status_; }
    // The communication password of the connected controller was accepted.
    bool PasswordChecked() const { return passChecked_; }
    // No step waits in the queue.
    bool QueueEmpty() const { return queue_.isEmpty(); }
    // The port's receive buffer, the exchange slots and the worker, for the tests and
    // benches that watch the line.
    LinkSession& Session() { return session_; }
signals:
    // A status answer (valid or not) and the status it holds.
    void StatusRead(const QByteArray& answer);
    // A controller answered with a valid status since the port opened.
    void Answering();
    // Every configuration answer of the password check and configuration read.
    void ConfigAnswered(const QByteArray& answer);
    // The configuration read into the project.
    void ConfigRead(const QByteArray& answer);
    // The controller refused the password or the user gave none: the port is closed.
    void PasswordRefused();
    // The controller's firmware is newer than the program supports: the port is closed.
    void FirmwareRefused(const TStatClass& status);
    // The active remotes' bits read every few polls, reported when they changed.
    void MarksRead(const QByteArray& bits);
    // Entries of a list read as they come: a bit list replaces the list (`bits` not empty).
    void ListReading(const QByteArray& bits, const QList<QByteArray>& records);
    void ListRead(int remotes);
    void Progress(Transfer transfer, int done, int total);
    // A write's list as planned (renumbered or not) just before it goes.
    void ListPlanned(const PltList& planned);
    void ConfigWritten(const ConfigWriteResult& result);
    void ListWritten(const ListWriteResult& result);
    // A write went on from where a cut one stopped: `held` records of its front were on
    // the controller, `next` the position that follows them.
    void WriteResumed(int held, int next);
    // A write ended: finished, stopped before its first byte, or cut.
    void WriteEnded(bool finished);
    // A write stopped before its first byte: nothing would change.
    void NothingToWrite();
    void BackupSaved(const QString& file);
    void BackupFailed(const QString& error);
    void Cut(const TransferCut& cut);
    // The controller stopped answering: `dropped` when a command of the user's went too.
    void NoAnswer(bool dropped);
    // The port hung up.
    void LineLost();
    void RemoteHeard(const QByteArray& notice);
    // A transfer began or ended (TransferUnderWay).
    void TransferChanged();
    // Something happened on the line (an answer, a record): an activity mark may blink.
    void Activity();

private:
    // A new line, or none: nothing is known of the controller on it (its configuration only
    // when the project holds one).
    void ForgetController(bool configKnown);
    // A valid status came: the first one since the port opened says a controller answers.
    void NoteAnswering();
    bool StartWorker();
    void StopWorker();
    void Queue(WorkerModes::TMode mode);
    void OnNews();
    void ReportFailure();
    void ReportCuts();
    void HandleDone();
    void HandleConfigAnswer(WorkerModes::TMode done);
    void HandleStatusAnswer();
    void TakeNext();
    void SchedulePoll();
    void Poll();
    // False when refused; `later` when the question was put off.
    bool PasswordAccepted(const QByteArray& answer, bool& later);
    void TakeListEntries();
    void ShowProgress();
    bool Idle() const;
    void SetRequest(const QByteArray& request);
    QByteArray Answer() const;

    // The write (conversation_write.cpp).
    bool GuardWrite(WorkerModes::TMode step);
    bool AskListQuestions(const PltList& planned);
    bool SameControllerOrConfirmed();
    // The write goes on with a cut one: the same controller, the same planned list.
    bool ContinuesCutWrite(const QList<QByteArray>& planned) const;
    PltList PlannedList(bool keepPositions) const;
    // How long a list write of `planned` over a controller holding `held` keeps the line
    // busy, its read-back included when `verify`.
    int WriteSeconds(const PltList& planned, const QList<QByteArray>& held, bool verify) const;
    void StartBackupRead(WorkerModes::TMode mode, WorkerModes::TMode step);
    void TakeBackupRead(bool succeeded);
    void StartConfigWrite();
    void StartListWrite();
    void SendListWriteFrom(int held, bool resumed);
    void FinishConfigWrite(const QList<int>& differing, bool verified);
    void FinishListWrite(const QList<int>& differing, bool verified);
    void StopWrite(bool finished);
    void RememberList(const QByteArray& bits, const QList<QByteArray>& records);

    LinkQuestions& questions_;
    TComm64 port_;
    LinkSession session_{port_};
    QTimer poll_;
    QList<WorkerModes::TMode> queue_;
    bool passChecked_ = false;
    bool configRead_ = false; // the configuration was read since the port opened
    int statusAnswers_ = 0;   // every sixth status answer brings a read of the marks
    bool asking_ = false;     // a question runs its own event loop: no step starts inside
    bool answering_ = false;  // a valid status came since the port opened
    TStatClass status_;
    HeldControllers held_;
    QByteArray marks_;
    bool listReadRunning_ = false;
    QByteArray readBits_;
    QList<QByteArray> readRecords_;

    // The write under way.
    std::optional<WritePlan> plan_;
    bool guarded_ = false;
    bool writeStatusFresh_ = false;
    bool otherControllerAsked_ = false;
    bool writeAllRemotes_ = false;
    QByteArray writeBits_;
    WorkerModes::TMode backupRead_ = WorkerModes::_m_none;
    QList<QByteArray> backupRecords_;
    bool configWriteRunning_ = false;
    QByteArray configCheckRequest_;
    QByteArray configWritten_;
    bool listWriteRunning_ = false;
    bool listCheckRunning_ = false;
    bool leadCheckRunning_ = false;
    QByteArray listWriteRequest_;
    int listWriteBase_ = 0;
    QList<QByteArray> listWritePlanned_;
    std::optional<QList<QByteArray>> writeHeldRecords_;
    QHash<int, QByteArray> listWriteExpected_;
    bool writeFailed_ = false;
    // A list write cut short: to which controller, which planned list and how far it got.
    struct CutWrite {
        uint8_t typ = 0;
        QString sn;
        QList<QByteArray> planned;
        QByteArray request;
    };
    std::optional<CutWrite> cutWrite_;
};

Q_DECLARE_METATYPE(TransferCut)
