#pragma once

#include "app/project/project.h"
#include "app/startup/startup_options.h"
#include "controls/image_list.h"
#include "device/config_record.h"
#include "device/status_record.h"
#include "files/adapter_match.h"
#include "files/file_places.h"
#include "link/conversation.h"
#include "link/link_questions.h"
#include "link/write_plan.h"
#include "model/remote_list.h"

#include <QElapsedTimer>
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
class Conversation;
class TComm64;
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
class TForm1 : public QWidget, private LinkQuestions {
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

    // Handlers of the navigation tiles, the pages, the menu and the timers.
    void NavigationTileClick(TMyPanel* entry);
    void PageChanged();
    void MBB_menuClick();
    void TimerRightMenuTimer();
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
    void RefreshConnButton();
    void TimerIdleTimer();
    // The buttons of the conversation: connection, "Pobierz dane", "Wyślij dane".
    void MBB_connClick();
    void MBB_READClick();
    void MBB_WRITEClick();
    // Ends the conversation and closes the port.
    void StopLinkAndClosePort();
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

    // The conversation with the controller and its port.
    Conversation* Link() const { return link_; }
    TComm64* Port() const;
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
    // The questions of the conversation, answered by the window's dialogs
    // (main_window_questions.cpp).
    Passwords HeldPasswords() override;
    Answer AskPassword(const QString& controllerPassword) override;
    bool WriteDamagedList(int remotes, int counted) override;
    bool WriteCutShortList() override;
    bool WriteEmptyList() override;
    bool WriteWholeList() override;
    bool WriteToAnotherController(const QString& project, const QString& connected) override;
    bool ReviewChanges(const ProjectDiff::Comparison& comparison, int unreadCleared,
                       PositionsOffer* offer) override;
    // What the conversation reports (main_window_link.cpp).
    void OnStatusRead(const QByteArray& answer);
    void OnConfigAnswered(const QByteArray& answer);
    void OnConfigRead(const QByteArray& answer);
    void OnListRead(int remotes);
    void OnProgress(Conversation::Transfer transfer, int done, int total);
    void OnCut(const TransferCut& cut);
    void OnFirmwareRefused(const TStatClass& status);
    void OnWriteResumed(int held, int next);
    // The write "Wyślij dane" asks for: the project and the settings in force.
    WritePlan PlanFromProject() const;

    // Test page (service switch).
    void ShowLogClick();
    void SendTypedCommandClick();
    void ReadListClick();
    void WriteDefaultListClick();
    void StartLearningClick();
    void StopLearningClick();
    // A remote heard while the service page learns, shown in its memo.
    void NoteHeardOnTestPage(const QByteArray& notice);

    // The text "type v version-date,  sn:id" of the version labels.
    QString ControllerText() const;
    // What the window and its pages show follows the project.
    void ProjectChanged(ProjectChange why);
    void BuildTopBar();
    void BuildNavigation();
    void BuildPages();
    void BuildRightMenu();
    void BuildTestPage();
    void BuildLink();
    void ToggleActivityMark();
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
    void SayTransferProgress(Conversation::Transfer transfer, int done, int total);
    // A transfer was cut: what to check and which button to press again.
    void SayCut(int text, int button, const QString& more = QString());
    // A file the user chose was written, or not.
    void SayFileResult(const QString& fileName, bool saved);
    // The title: the unsaved mark, the project's file name or proposed name, the program.
    void RefreshTitle();
    // The undo and redo entries name the step they would take, and are off without one.
    void RefreshUndoEntries();
    int RightMenuWidth() const;
    void PlaceRightMenu();
    void SetMenuOpen(bool open);
    // A menu entry's command begins: the menu folds and the entry is no longer selected.
    void CloseMenuFor(TMyPanel* entry);
    TMyPanel* AddMenuEntry(const QString& name, const QString& picture);
    // The keyboard (main_window_keys.cpp): the commands' shortcuts, their texts on the
    // buttons and menu entries, the menu and the pages by keys.
    void BuildKeys();
    // A command run by its keys; a cell being edited takes its text first.
    QAction* KeyCommand(const char* name, const QList<QKeySequence>& keys,
                        std::function<void()> run);
    // A command whose keys act anywhere in the window.
    QAction* AddKeyCommand(const char* name, const QList<QKeySequence>& keys,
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

    // The project and the link state.
    Project project_;
    Conversation* link_ = nullptr;
    bool firstTickPending_ = false; // until the first idle tick ran its start-up steps
    ConfigPage* configPage = nullptr;
    RemoteListPage* remotePage = nullptr;
    // The controls; other code finds them by objectName.
    QWidget* topBar_ = nullptr;
    QLabel* Label_ZVver = nullptr;
    QLabel* Label_ver = nullptr;
    QLabel* Label_ind = nullptr;
    TMyBitBtn* MBB_conn = nullptr;
    TMyBitBtn* MBB_READ = nullptr;
    TMyBitBtn* MBB_WRITE = nullptr;
    TMyBitBtn* MBB_menu = nullptr;
    QProgressBar* progress_ = nullptr;
    QWidget* navigation_ = nullptr;
    TMyPanel* settingsTile_ = nullptr;
    TMyPanel* listTile_ = nullptr;
    TMyPanel* MyPanel_testy = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* TS_cfg = nullptr;
    QWidget* TS_PLT = nullptr;
    QWidget* testSheet_ = nullptr;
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
    QTimer* connButtonTimer_ = nullptr;
    QLineEdit* rawCommandEdit_ = nullptr;
    QPlainTextEdit* Memo_NPLT = nullptr;
    QTimer* TimerIdle = nullptr;
    QTimer* TimerRightMenu = nullptr;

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
    // The activity mark blinks at most this often while answers come.
    QElapsedTimer activityShown_;

    // The backup made for the write under way; older ones are pruned once it has completed.
    QString writeBackup_;
    // What the configuration write said, which the list write's result follows in the strip.
    QString configResult_;
    bool configDiffers_ = false;
    // The list in memory came from a list read that was cut short.
    bool listPartial_ = false;
    QLabel* Label_partial = nullptr;
    // The write leaves every remote at its position (the changes page's choice, stored).
    bool KeepPositionsOn() const;
    bool VerifyWritesOn() const;
    void OnConfigWritten(const ConfigWriteResult& result);
    void OnListWritten(const ListWriteResult& result);
    // After a write that completed: prunes the older backups, never the open project.
    void PruneBackups();
    void MarkListPartial(bool partial);
    // The service page's learning shows every remote heard.
    bool testLearning_ = false;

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
};
