#pragma once

#include "files/backup_store.h"

#include <QDialog>

class QCheckBox;
class QTreeWidget;
class TDialogPage;
class TMyBitBtn;

// The list of backups, newest first, with the controller, the site and the number of remotes
// each holds: those of the connected controller, or of all controllers when "Wszystkie
// moduły" is ticked (always when none is connected). "Otwórz" (modal result 1) opens the
// chosen one as a project.
class TFormBackups : public QDialog {
    Q_OBJECT
public:
    explicit TFormBackups(QWidget* parent = nullptr);
    // Lists the folder's backups, read under the file key; controllerTag empty when no
    // controller is connected.
    void Fill(const QString& folder, const QString& controllerTag, const QString& keyText);
    // Shows the list until it is closed; the backup opened with "Otwórz", or an empty name.
    QString ChooseBackup();

private:
    void Relist();
    QString SelectedFile() const;

    TDialogPage* Panel_Backups = nullptr;
    QCheckBox* CB_all = nullptr;
    QTreeWidget* TV_backups = nullptr;
    TMyBitBtn* MBB_open = nullptr;
    TMyBitBtn* MBB_cancel = nullptr;

    QList<Backups::Entry> entries_;
    QString tag_;
};
