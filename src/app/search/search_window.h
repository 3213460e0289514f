#pragma once

#include "search/remote_finder.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QThread;
class QTreeWidget;
class TDialogPage;
class TMyBitBtn;

// "Szukaj we wszystkich projektach": finds a remote by its serial number or a text in its
// name in every project and backup of the data folder, of the folders where the projects
// are kept and of the folders added here (the list is kept in the settings); the end of a
// search names the folders it read. The search runs on a worker thread and lists what it finds as
// it comes; "Otwórz" (modal result 1) hands the chosen one to the main window. What was found stays
// in memory only. The finder, and with it what it has read, lives as long as this window.
class TFormSearch : public QDialog {
    Q_OBJECT
public:
    // Asks for a folder to add; empty cancels. Tests answer without a dialog.
    using FolderQuestion = std::function<QString(QWidget* owner, const QString& start)>;

    explicit TFormSearch(QWidget* parent = nullptr);
    ~TFormSearch() override;

    // Where the next search looks first and the key its files are read under.
    void Prepare(const QString& dataFolder, const QString& keyText);
    void SetFolderQuestion(FolderQuestion question) { chooseFolder_ = std::move(question); }
    RemoteFinder& Finder() { return finder_; }
    bool Running() const { return worker_ != nullptr; }
    // The remote of the current row; null when no row is current.
    const RemoteHit* SelectedHit() const;
    // Shows the window until it is closed; the remote chosen with "Otwórz", or nothing.
    std::optional<RemoteHit> ChooseRemote();

    void MBB_findClick();
    void MBB_stopClick();
    void MBB_addFolderClick();
    void MBB_delFolderClick();

protected:
    // Closing stops a search under way: what it finds after that is nobody's.
    void done(int result) override;

private:
    // What a run hands over; dropped when it comes from a run no longer shown.
    void AddHit(int run, const RemoteHit& hit);
    void ShowProgress(int run, int done, int total);
    void Finish(int run, const SearchSummary& summary);
    // Stops the worker and waits for it (it ends after the files being read); false when
    // none was running.
    bool StopWorker();
    void SetRunning(bool running);
    void ListFolders();
    void UpdateButtons();

    TDialogPage* Panel_Search = nullptr;
    QLineEdit* Edit_find = nullptr;
    TMyBitBtn* MBB_find = nullptr;
    TMyBitBtn* MBB_stop = nullptr;
    QLabel* Label_state = nullptr;
    QTreeWidget* TV_hits = nullptr;
    QTreeWidget* TV_folders = nullptr;
    TMyBitBtn* MBB_addFolder = nullptr;
    TMyBitBtn* MBB_delFolder = nullptr;
    TMyBitBtn* MBB_open = nullptr;
    TMyBitBtn* MBB_cancel = nullptr;

    RemoteFinder finder_;
    QThread* worker_ = nullptr;
    std::atomic<bool> stop_{false};
    int run_ = 0; // the run the list shows
    QList<RemoteHit> hits_;
    QStringList unreadableFolders_;
    QStringList searchedFolders_; // by the run the list shows
    QString dataFolder_;
    QString keyText_;
    FolderQuestion chooseFolder_;
};
