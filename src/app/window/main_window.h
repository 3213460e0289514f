#pragma once

#include "adapter_match.h"
#include "config_record.h"
#include "file_places.h"
#include "held_controllers.h"
#include "image_list.h"
#include "project.h"
#include "project_lock.h"
#include "remote_list.h"
#include "rw_thread.h"
#include "startup_options.h"
#include "status_record.h"

#include <QHash>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QTimer;
class StatusStrip;
class ConfigPage;
class RemoteListPage;
class LinkSession;
class QLineEdit;
class QPlainTextEdit;
class TComm64;
class TFormSearch;
class TMyBitBtn;
class TMyPanel;
struct AppWindows;
struct RemoteHit;

// The main window: dark top bar with the connection controls, the navigation column, the
// page area (settings, remote list, tests) and the slide-out menu. It owns the project the
// pages observe and the link that reads and writes it; its public part is the commands of
// its buttons and menu and what the other windows and the tests ask of it.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Where the window asks the user for a file name; tests answer without a dialog and see
    // the folder and the proposed name each dialog would start with. The remote list's
    // keyfob import asks through openFile too once it is set.
    struct FileQuestions {
        std::function<QString(QWidget*, const QString& folder, const QString& proposal,
                              const QString& filter)>
            saveFile;
        std::function<QString(QWidget*, const QString& folder, const QString& filter)> openFile;
    };

    explicit TForm1(const StartupOptions& options, QWidget* parent = nullptr);
    ~TForm1() override;

    void SetWindows(AppWindows* windows) { windows_ = windows; }
    void SetFileQuestions(FileQuestions questions);

    // Handlers with the names the design gives them.
    void MyPanel1Click(TMyPanel* entry);
    void PageControl1Change();
    void MBB_menuClick();
    void TimerRigthMenuTimer();
    void MP_connClick();
    void MP_konfClick();
    void MP_LANGClick();
    void MP_OprogClick();
    // Saves into the project's file, asking where only when it has none of its own.
    void MP_SaveClick();
    // Always asks where; the file chosen becomes the project's (also Ctrl+Shift+S).
    void MP_SaveAsClick();
    void MP_LoadClick();
    // The recent projects as a popup list (PM_recent) beside the menu entry.
    void MP_RecentClick();
    // Printed list, backups and CSV (main_window_print.cpp, main_window_backup.cpp,
    // main_window_csv.cpp).
    void MP_PrintClick();
    void MP_PdfClick();
    void MP_BackupsClick();
    void MP_CsvOutClick();
    void MP_CsvInClick();
    // The search for a remote in every project and backup (main_window_search.cpp), also
    // Ctrl+Shift+F.
    void MP_FindClick();
    // Undo and redo of the person's latest change (main_window_undo.cpp), also Ctrl+Z and
    // Ctrl+Y or Ctrl+Shift+Z.
    void MP_UndoClick();
    void MP_RedoClick();
    void Timer1Timer();
    void TimerIdleTimer();
    // The link (connection, queue, write timer).
    void MBB_connClick();
    void MBB_READClick();
    void MBB_WRITEClick();
    bool StartLink();
    // Stops the transfer worker and empties the queue.
    void StopLink();
    void StopLinkAndClosePort();
    void PutCommand(const QByteArray& command);
    // Takes over the list entries the worker has appended to the answer slot so far.
    void GetPltDt();
    bool MenuOpen() const;
    // A transfer runs and the project holds still until it ends.
    bool ProjectHeld() const { return projectHeld_; }

    // The project the pages show and the link reads and writes.
    Project& CurrentProject() { return project_; }
    const Project& CurrentProject() const { return project_; }
    // True when the list is not from a damaged project or the user confirmed writing it (a
    // write replaces the controller's whole list), asked before its first byte.
    bool AskDamagedListWrite();
    // Before a restart: asks to save unsaved work; false to keep running.
    bool MayRestartProgram();

    // The link: the port and the session with its worker (tl, rxl, state and rwt).
    TComm64* Port() const { return Comm; }
    LinkSession* Session() const { return Link; }
    // The communication password of the connected controller was accepted.
    bool PasswordChecked() const { return passChecked; }
    // No command waits in the link's queue.
    bool QueueEmpty() const { return nextmodeList.isEmpty(); }
    // The deferred start-up steps run on the next idle tick (a test may switch them off).
    void SetStartupPending(bool pending);
    bool StartupPending() const;
    ConfigPage* SettingsPage() const { return configPage; }
    RemoteListPage* RemotePage() const { return remotePage; }

    // Label_ver, Label_ind and Label_ZVver from the status (idle tick and after answers).
    void RefreshVersionLabels();
    void RefreshControllerLabel();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormDestroy();
    void TimerWRTimer();
    QByteArray ReadAnswer() const;
    QByteArray TakeNotice();
    void Queue(TMode mode);
    // Composes the list write its questions decided (asked before the first byte) and starts it.
    void StartListWrite();
    // Sends the list write's records after the first `held`; `resumed` says so in the strip.
    void SendListWriteFrom(int held, bool resumed);
    // The communication password check of a configuration answer, asking the user.
    bool CheckCommPassword(const QByteArray& answer);

    // Test page (service switch).
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void TimerNewPltTimer();

    // The text "type v version-date,  sn:id" of the version labels.
    QString ControllerText() const;
    // What the window and its pages show follows the project.
    void ProjectChanged(ProjectChange why, ProjectPart part);
    void BuildTopBar();
    void BuildNavigation();
    void BuildPages();
    void BuildRightMenu();
    void BuildTestPage();
    void BuildLink();
    void HandleDone();
    void HandleStatusAnswer();
    void ToggleActivityMark();
    void ReportListReadFailure();
    void ReportConfigWriteFailure();
    // The link was lost while a write was read back: the write stands, unproven.
    void ReportCheckCut();
    void FirmwareGuard();
    void SetTexts();
    void ShowProgress(bool shown);
    // Why the port did not open (empty once it did): the connection button's hint and the
    // version label say it.
    void ShowPortFailure(const QString& reason);

    // Whether a controller answers on the open port (main_window_status.cpp). Connected only
    // once a valid status came since the port opened; no answer once the link gave up first.
    enum class ConnShown { Closed, Connecting, Connected, NoAnswer };
    // A valid status arrived: a controller answers.
    void NoteStatusAnswer(bool valid);
    // The link gave up an exchange (its own time-outs ran out); `dropped`: queued commands of
    // the user's went with it.
    void NoteLinkFailure(bool dropped);
    void SetLinkState(ConnShown state);
    // The connection button's hint for what it shows.
    QString ConnHint() const;
    // What a screen reader says of the connection button: the state it shows.
    void RefreshConnName();
    QString PortText(int text) const;
    // Said at once when "Pobierz dane" or "Wyślij dane" queued a command no controller has
    // answered yet.
    void SayQueuedUntilAnswer(int waitText);
    // How far the list transfer under way has got ("Zapis listy pilotów: 312 z 1022").
    void SayTransferProgress(TMode running, int done, int total);
    // A transfer was cut: what to check and which button to press again.
    void SayCut(int text, int button, const QString& more = QString());
    // A file the user chose was written, or not.
    void SayFileResult(const QString& fileName, bool saved);
    // The title: the unsaved mark, the project's file name or proposed name, the program.
    void RefreshTitle();
    // The undo and redo entries name the step they would take, and are off without one.
    void RefreshUndoEntries();
    // The unsaved-work question, naming what changed since the last save.
    QString UnsavedWorkText() const;
    int RightMenuWidth() const;
    void PlaceRightMenu();
    void SetMenuOpen(bool open);
    // A menu entry's command begins: the menu folds and the entry is no longer selected.
    void CloseMenuFor(TMyPanel* entry);
    TMyPanel* AddMenuEntry(const QString& name, const QString& picture);
    // The keyboard (main_window_keys.cpp): the commands' shortcuts, their texts on the
    // buttons and menu entries, the menu and the pages by keys.
    void BuildKeys();
    QAction* AddKeyCommand(QWidget* owner, const char* name, const QList<QKeySequence>& keys,
                           std::function<void()> run);
    void SetKeyTexts();
    void ToggleMenuByKey();
    // The page of a navigation tile, the tile selected as a click selects it.
    void ShowPageOf(TMyPanel* tile);
    void ShowNextPage(bool forward);
    bool ListPageShown() const;
    // Arrows, Tab and Shift+Tab in the open menu and on the navigation tiles.
    bool MenuKey(QObject* watched, int key);
    bool NavigationKey(QObject* watched, int key);
    // The deferred start-up steps of the first idle tick; false when the process must end.
    bool FirstTickStartup();
    bool AskAccessPassword();
    // The stored port, or the port of the remembered USB adapter when the stored name is gone
    // or now belongs to another adapter (said in the connection button's hint).
    QString FindStoredAdapter(const QString& com);
    // Ends the run at once, without the close questions (access refused).
    void EndProcessNow();
    bool SaveProjectTo(const QString& fileName);
    // The printed list as a PDF file, its failure said with the reason.
    void SavePrintoutPdf(const QString& fileName);
    // Saving over the open file that someone else changed on disk since it was opened or
    // saved here: true when the user keeps their changes (nothing is saved).
    bool ChangedOnDiskKept(const QString& fileName);
    // Saves in place when the project has a file of its own, else asks where (as it does
    // always when `askWhere`); true once the project is on disk.
    bool SaveProjectAsked(bool askWhere = false);
    // The file the project saves into without asking: none for a new project or a backup
    // opened from the data folder, which stays as it was taken.
    QString OwnProjectFile() const;
    // Before the project is replaced: asks to save unsaved work; false to keep it.
    bool MayReplaceProject();
    // The unsaved-work question under a title, its middle button going on without saving.
    bool MayDropUnsavedWork(int title, int goOnCaption);
    // Replaces the project by the file's only when it opens, saying why when it does not and
    // what was read when its remotes are damaged; true when it opened.
    bool OpenProjectFile(const QString& fileName);
    // A remote the search found: its project or backup opens after the unsaved-work
    // question, on the remote list with the remote's row selected.
    void OpenFoundRemote(const RemoteHit& hit);
    // A recent project: a file gone is said and dropped from the list, otherwise it opens
    // after the unsaved-work question.
    void OpenRecentProject(const QString& fileName);
    // FormClose's questions; true when the window may close.
    bool FormClose();
    // The file dialogs start in the folder last chosen for their kind of file, and remember
    // the folder of the file chosen.
    QString AskSaveFileIn(FileKind kind, const QString& proposal, const QString& filter,
                          const QString& suffix);
    QString AskOpenFileIn(FileKind kind, const QString& filter, const QString& suffix);
    // The project's name (or fallback) with the suffix: what an export proposes.
    QString ExportFileName(const QString& fallback, const QString& suffix) const;

    // The project and the link state.
    Project project_;
    TComm64* Comm = nullptr;
    LinkSession* Link = nullptr; // tl, rxl, state and the worker rwt
    bool passChecked = false;
    QList<TMode> nextmodeList;
    int Tag = 0; // Startup::FirstTickPending until the first idle tick ran its steps
    ConfigPage* configPage = nullptr;
    RemoteListPage* remotePage = nullptr;
    // The controls; other code finds them by objectName.
    QWidget* Panel1 = nullptr;
    QLabel* Label_ZVver = nullptr;
    QLabel* Label_ver = nullptr;
    QLabel* Label_ind = nullptr;
    TMyBitBtn* MBB_conn = nullptr;
    TMyBitBtn* MBB_READ = nullptr;
    TMyBitBtn* MBB_WRITE = nullptr;
    TMyBitBtn* MBB_menu = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QWidget* Panel2 = nullptr;
    TMyPanel* MyPanel1 = nullptr;
    TMyPanel* MyPanel2 = nullptr;
    TMyPanel* MyPanel_testy = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QWidget* TS_cfg = nullptr;
    QWidget* TS_PLT = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* RightMenu = nullptr;
    TMyPanel* MP_Load = nullptr;
    TMyPanel* MP_Recent = nullptr;
    TMyPanel* MP_Save = nullptr;
    TMyPanel* MP_SaveAs = nullptr;
    TMyPanel* MP_conn = nullptr;
    TMyPanel* MP_konf = nullptr;
    TMyPanel* MP_LANG = nullptr;
    TMyPanel* MP_Oprog = nullptr;
    TMyPanel* MP_Print = nullptr;
    TMyPanel* MP_Pdf = nullptr;
    TMyPanel* MP_Backups = nullptr;
    TMyPanel* MP_CsvOut = nullptr;
    TMyPanel* MP_CsvIn = nullptr;
    TMyPanel* MP_Find = nullptr;
    TMyPanel* MP_Undo = nullptr;
    TMyPanel* MP_Redo = nullptr;
    // Made when first asked for and kept, with what its finder has read, to the end.
    TFormSearch* FormSearch = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* TimerWR = nullptr;
    QTimer* TimerNewPlt = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo_NPLT = nullptr;
    QTimer* TimerIdle = nullptr;
    QTimer* TimerRigthMenu = nullptr;

    StartupOptions options_;
    AppWindows* windows_ = nullptr;
    FileQuestions fileQuestions_;
    TImageList navImages_{QSize(25, 25)};
    TImageList navSelectedImages_{QSize(25, 25)};
    TImageList menuImages_{QSize(32, 45)};
    QMenu* PM_recent = nullptr;
    // Normal and hover pictures of each ConnShown, in its order.
    QImage connPictures_[8];
    ConnShown connTag_ = ConnShown::Closed;       // what the connection button shows
    ConnShown linkState_ = ConnShown::Connecting; // while the port is open
    StatusStrip* Label_status = nullptr;
    bool menuOpen_ = false;
    // Where the focus was when the keyboard opened the menu; it returns there on folding.
    QPointer<QWidget> menuReturnFocus_;
    QAction* menuEscape_ = nullptr;
    QString portFailure_;
    bool closingWithoutQuestions_ = false;
    // The port name is stored at the end only once it came from the store or the user,
    // never a --port override or the design name of a run that ended before its first tick.
    bool storePortOnExit_ = false;
    // The adapter behind the port in use, stored with it at the end.
    PortDescription rememberedAdapter_;
    int idleTicks_ = 0;            // the write timer's Tag
    uint8_t statusAnswers_ = 0;    // every sixth status answer brings an LV read
    bool listReadRunning_ = false; // a list read was started and has not finished

    // What the controllers hold, for the backup made before a write.
    HeldControllers held_;
    // The controller's slot bit list read for the write under way; empty until then.
    QByteArray writeBits_;
    // The read running for the write under way (_m_RD_bits: its slot bits, _m_pltRD: its list
    // for the backup), never into the list the user is about to write.
    TMode backupRead_ = _m_none;
    QList<QByteArray> backupRecords_;
    // The backup made for the write under way; older ones are pruned once it has completed.
    QString writeBackup_;
    // The open project's file as it was on disk when opened or last saved here.
    DiskStamp openedStamp_;
    // What the questions of the write under way decided for its list write.
    bool writeAllRemotes_ = false;
    bool listWriteRunning_ = false; // a list write was started and has not finished
    bool configWriteRunning_ = false;
    bool listCheckRunning_ = false; // a list write is being read back
    bool leadCheckRunning_ = false; // a cut write's front is being read back before it goes on
    // The whole list write under way and how many of its records were on the controller
    // before this run sent the rest; the read-back compares the whole of it.
    QByteArray listWriteRequest_;
    int listWriteBase_ = 0;
    // The configuration write request being read back (empty while none is), and what the
    // configuration write said, which the list write's result follows in the strip.
    QByteArray configCheckRequest_;
    QString configResult_;
    bool configDiffers_ = false;
    // A list write cut short: to which controller, which planned list and how far it got.
    struct CutWrite {
        uint8_t typ = 0;
        QString sn;
        QList<QByteArray> planned;
        QByteArray request;
        int acknowledged = 0;
    };
    std::optional<CutWrite> cutWrite_;
    // The list in memory came from a list read that was cut short.
    bool listPartial_ = false;
    QLabel* Label_partial = nullptr;
    // The configuration write of "Wyślij dane" is about to start: reads what the controller
    // holds when needed (false: come back after that read), asks every question of the write,
    // shows the changes and only then saves the backup. False with the queue emptied when the
    // write must not go on.
    bool GuardWrite();
    // The list write's questions, answered before anything is written; false to write nothing.
    bool AskListWrite(const ::PltList& planned);
    // The list as the write will send it: no empty remotes, renumbered.
    ::PltList PlannedList() const;
    ::PltList PlannedList(bool keepPositions) const;
    // The write leaves every remote at its position (the changes page's choice, stored).
    bool KeepPositionsOn() const;
    // About how long a list write of `planned` over a controller holding `held` keeps the
    // line busy, its read-back included.
    int WriteSeconds(const ::PltList& planned, const QList<QByteArray>& held) const;
    void RememberList(const QByteArray& bits, const QList<QByteArray>& records);
    void TakeBackupRead(bool succeeded);
    void StartBackupRead(TMode mode);
    void ReportListWriteFailure();
    bool VerifyWritesOn() const;
    void FinishConfigWrite(const QList<int>& differing, bool verified);
    void FinishListWrite(const QList<int>& differing, bool verified);
    // After a write that completed: prunes the older backups, never the open project.
    void PruneBackups();
    void MarkListPartial(bool partial);

    // The project holds still while a transfer runs (main_window_hold.cpp): from the moment
    // "Pobierz dane" or "Wyślij dane" queues its work until its last answer is taken.
    bool TransferUnderWay() const;
    // The pages follow whether the project is held; called whenever a transfer may have
    // begun or ended.
    void FollowTransferHold();
    // True, after saying why, when a command would change the project during a transfer.
    bool RefusedDuringTransfer();
    void SayProjectHeld();
    bool projectHeld_ = false;
    // The write under way read the controller's status since "Wyślij dane" was pressed: it is
    // checked and named after that answer, never after a status a file brought.
    bool writeStatusFresh_ = false;
    // The other controller's question was answered for the write under way.
    bool otherControllerAsked_ = false;
    // True when the project was read from the controller now connected, or the user chose
    // to write it there anyway.
    bool SameControllerOrConfirmed();
    // What the write under way sent: the configuration record and the list as planned.
    QByteArray configWritten_;
    QList<QByteArray> listWritePlanned_;
    // The controller's records when the write under way knows them (read for its backup, or
    // remembered and its slot bits unchanged): only what differs from them is written.
    std::optional<QList<QByteArray>> writeHeldRecords_;
    // What each position of the controller holds once the write under way is done.
    QHash<int, QByteArray> listWriteExpected_;
};
