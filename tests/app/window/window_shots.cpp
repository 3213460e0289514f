// Pictures of the program's windows in one language, to look at by eye:
//   window_shots LANGUAGE_FILE|PL OUT_DIR
#include "app/dialogs/access_password_dialog.h"
#include "app/dialogs/language_dialog.h"
#include "app/dialogs/settings_dialog.h"
#include "app/learning/new_remote_dialog.h"
#include "app/log/log_window.h"
#include "app/remote_list/plt_edit_names.h"
#include "app/remote_list/plt_grid_rules.h"
#include "app/remote_list/remote_list_page.h"
#include "app/safety/changes_dialog.h"
#include "app/search/search_window.h"
#include "app/startup/restart_control.h"
#include "app/window/app_windows.h"
#include "app/window/main_window.h"
#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "controls/panel_dialog.h"
#include "controls/program_fonts.h"
#include "device/slot_bits.h"
#include "files/file_places.h"
#include "files/project_file.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "lang/language_module.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "support/record_builders.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Renders the widget into a pixmap off screen, so the picture holds the widget's own area without
// a window frame; the image format follows the suffix of the path.
void Save(QWidget* widget, const QString& path) {
    widget->grab().save(path);
}

// The page is pictured inside the dialog that PreparePanelDialog builds around it, so it has the
// size and look it has in use; events are processed after showing so layout and painting are done
// before the grab.
void SavePage(TDialogPage* page, const QString& path) {
    QDialog* dialog = PreparePanelDialog(page);
    dialog->show();
    QCoreApplication::processEvents();
    Save(page, path);
    dialog->hide();
}

// A message box the next question raises, pictured and answered with its rightmost button.
void SaveNextMessage(const QString& path) {
    // The timer only runs from an event loop, so the caller arms it just before a call that opens
    // a modal box; the box's own loop then fires it 300 ms later. If no such box is the active
    // modal widget by then, nothing is saved or clicked.
    QTimer::singleShot(300, [path] {
        if (auto* box = qobject_cast<TFormMySuperMessageBox*>(QApplication::activeModalWidget())) {
            box->grab().save(path);
            box->Button(2)->click();
        }
    });
}

// A controller known from before (shown grey while not connected) and remotes of a list read
// from it, some of their positions taken in it (the full stop after "Lp.").
void FillProject(Project& project) {
    // The status is set before the list is built.
    project.ZvStatus.SetData(StatusBytes(4, "7654321"), true);
    project.PltBitList = SlotBits::Empty();
    // Serials 3100000 to 3100039 named "Pilot 0" to "Pilot 39".
    for (int i = 0; i < 40; ++i) {
        project.PltList.GenerateNewPlt(uint32_t(3100000 + i), QStringLiteral("Pilot %1").arg(i));
        // Positions with i % 3 == 2 (2, 5, …, 38) stay clear: 13 of the 40 are left out of the bit
        // list and 27 are set.
        if (i % 3 != 2)
            SlotBits::Set(project.PltBitList, i);
    }
    // Announced once all fields are filled, as an opening of the whole project, so the pages show
    // the finished data.
    project.Changed(ProjectChange::Opened, ProjectPart::Whole);
}

// The changes page of a write that renumbers 1014 remotes after a deletion, offering to keep
// them in place.
void SaveChangesPage(const QString& path) {
    // 1024 remotes at positions 0 to 1023 with serials 1001 to 2024 stand for what the controller
    // holds.
    PltList held;
    for (int i = 0; i < 1024; ++i)
        held.GenerateNewPltAt(i, uint32_t(1001 + i), QStringLiteral("Pilot %1").arg(i));
    // A copy, so the edits below change only the planned list.
    PltList planned = held;
    planned[3].setNazwa(QStringLiteral("Brama wjazdowa"));
    // A zero serial makes position 9 empty; after RemoveEmpty, Renumber moves positions 10 to 1023
    // up by one, which is the 1014 remotes the page reports.
    planned[9].setSn(0);
    planned.RemoveEmpty();
    planned.Renumber();
    ProjectDiff::Comparison comparison;
    ProjectDiff::CompareRemotes(held, planned, comparison);
    TFormChanges changes;
    changes.Fill(comparison);
    // The callback ignores its choice and returns the same comparison, which is enough for a
    // picture.
    changes.OfferKeptPositions(1, 51, false, [comparison](bool) { return comparison; });
    SavePage(changes.findChild<TDialogPage*>(QStringLiteral("Panel_Changes")), path);
}

// The search in every project, having found a remote of a saved project.
void SaveSearch(const QString& path, const QString& key) {
    PltList remotes;
    for (int i = 0; i < 40; ++i)
        remotes.GenerateNewPlt(uint32_t(7000 + i), QStringLiteral("Pilot %1").arg(i));
    // The project is saved under the data path that main pointed into the temporary folder, with
    // the same key the search is prepared with.
    SaveProject(GetDataFilePath() + QStringLiteral("Osiedle.zv"), key, TCfgClass(), TStatClass(),
                remotes);
    TFormSearch search;
    search.Prepare(GetDataFilePath(), key);
    auto* page = search.findChild<TDialogPage*>(QStringLiteral("Panel_Search"));
    QDialog* dialog = PreparePanelDialog(page);
    dialog->show();
    // 7039 is the serial of the last remote saved above (7000 + 39).
    search.findChild<QLineEdit*>(QStringLiteral("Edit_find"))->setText(QStringLiteral("7039"));
    search.findChild<TMyBitBtn*>(QStringLiteral("MBB_find"))->click();
    // The search runs while events are processed; the extra pass after it lets the results be
    // painted before the grab.
    while (search.Running())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    Save(page, path);
    dialog->hide();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Exit code 2 for a wrong argument count and 3 for a language file that cannot be loaded; "PL"
    // needs no resource switch.
    if (argc != 3)
        return 2;
    const QString language = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    QTemporaryDir store;
    // The settings store lives in the temporary folder, which is removed when main returns.
    SetStoreIdentity(
        {QString(), QStringLiteral("DEzoziShots"), store.path() + QStringLiteral("/p")});
    // The search pictured finds a project saved here, never in the user's own data folder.
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::DataFilePath),
                store.path() + QStringLiteral("/dane"));
    if (language != QLatin1String("PL") && !SwitchResources(language))
        return 3;
    // Translations and fonts are set after the language and before the windows are created, so
    // every window is built with the chosen texts.
    InstallQtTranslations();
    RestartControl::SetCurrentLanguageFile(language);
    SetupProgramFonts();

    auto windows = CreateAppWindows(StartupOptions{}, {});
    FillProject(windows->Form1->CurrentProject());
    windows->Form1->show();
    QCoreApplication::processEvents();
    // Everything runs inside one timer callback from the event loop, 1500 ms after the window is
    // shown, so that the modal boxes opened below can run their own loops.
    QTimer::singleShot(1500, &app, [&] {
        Save(windows->Form1, out.filePath(QStringLiteral("main.png")));
        // The first click opens the menu for its picture; the click below closes it again.
        windows->Form1->findChild<TMyBitBtn*>(QStringLiteral("MBB_menu"))->click();
        QCoreApplication::processEvents();
        Save(windows->Form1, out.filePath(QStringLiteral("menu.png")));
        for (const char* name : {"/home/instalator/Dokumenty/Osiedle Zielone.zv",
                                 "/home/instalator/Dokumenty/Brama wjazdowa.zv"})
            AddRecentProject(QString::fromUtf8(name));
        // Opens the recent-projects menu, now holding the two entries just added.
        windows->Form1->MP_RecentClick();
        QCoreApplication::processEvents();
        if (auto* recent = windows->Form1->findChild<QMenu*>(QStringLiteral("PM_recent"))) {
            Save(recent, out.filePath(QStringLiteral("recent.png")));
            recent->hide();
        }
        windows->Form1->findChild<TMyBitBtn*>(QStringLiteral("MBB_menu"))->click();
        // Page 1 of the stacked widget is the one pictured as the list.
        windows->Form1->findChild<QStackedWidget*>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(1);
        QCoreApplication::processEvents();
        Save(windows->Form1, out.filePath(QStringLiteral("list.png")));
        RemoteListPage* list = windows->Form1->RemotePage();
        list->SelectCell(0, PltGrid::ColSn);
        // Armed before the deletion, which opens a box and waits in it; the timer pictures the box
        // and answers it.
        SaveNextMessage(out.filePath(QStringLiteral("delete.png")));
        list->MBB_delClick();
        SaveChangesPage(out.filePath(QStringLiteral("changes.png")));
        SaveSearch(out.filePath(QStringLiteral("search.png")), windows->keys.Fpss);
        const auto page = [](const QDialog* dialog, const char* name) {
            return dialog->findChild<TDialogPage*>(QLatin1String(name));
        };
        windows->FormKONF->KonfInit();
        SavePage(page(windows->FormKONF, "Panel_Konf"),
                 out.filePath(QStringLiteral("settings.png")));
        // RSInit works from CommDeviceName, so the port page shows the port the main window uses.
        windows->FormKONF->CommDeviceName = windows->Form1->Port()->DeviceName();
        windows->FormKONF->RSInit();
        SavePage(page(windows->FormKONF, "Panel_RS"), out.filePath(QStringLiteral("port.png")));
        SavePage(page(windows->PSSForm, "Panel_PSS"), out.filePath(QStringLiteral("password.png")));
        // For "PL" the folder is ".", giving "./DEzozi"; for a file such as "/x/en.lng" it gives
        // "/x/DEzozi".
        windows->FormLANG->ProgramFile = QFileInfo(language).path() + QStringLiteral("/DEzozi");
        windows->FormLANG->Lang_init();
        SavePage(page(windows->FormLANG, "Panel_Lang"),
                 out.filePath(QStringLiteral("language.png")));
        SavePage(page(windows->Form_NewCz, "Panel_New"),
                 out.filePath(QStringLiteral("new_remote.png")));
        windows->FormLogi->show();
        QCoreApplication::processEvents();
        Save(windows->FormLogi, out.filePath(QStringLiteral("log.png")));
        // The close question, naming the unsaved edits.
        windows->Form1->CurrentProject().EditList([](PltList& list) {
            list[0].setNazwa(QStringLiteral("Furtka"));
            return PltEditNames::CellEdit(PltGrid::ColName, 1);
        });
        SaveNextMessage(out.filePath(QStringLiteral("message.png")));
        windows->Form1->close();
        // Nothing left to ask about when quitting closes the window.
        windows->Form1->CurrentProject().Changed(ProjectChange::Saved, ProjectPart::Whole);
        // Ends app.exec, which becomes main's return value.
        QCoreApplication::quit();
    });
    return app.exec();
}
