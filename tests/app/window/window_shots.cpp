// Pictures of the program's windows in one language, to look at by eye:
//   window_shots LANGUAGE_FILE|PL OUT_DIR
#include "access_password_dialog.h"
#include "app_windows.h"
#include "comm64.h"
#include "file_places.h"
#include "language_dialog.h"
#include "language_module.h"
#include "log_window.h"
#include "main_window.h"
#include "message_box.h"
#include "my_bit_btn.h"
#include "new_remote_dialog.h"
#include "panel_dialog.h"
#include "program_fonts.h"
#include "restart_control.h"
#include "settings_dialog.h"
#include "settings_store.h"
#include "text_table.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

void Save(QWidget* widget, const QString& path) {
    widget->grab().save(path);
}

void SavePage(TDialogPage* page, const QString& path) {
    QDialog* dialog = PreparePanelDialog(page);
    dialog->show();
    QCoreApplication::processEvents();
    Save(page, path);
    dialog->hide();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString language = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    QTemporaryDir store;
    SetStoreIdentity(
        {QString(), QStringLiteral("DEzoziShots"), store.path() + QStringLiteral("/p")});
    if (language != QLatin1String("PL") && !SwitchResources(language))
        return 3;
    InstallQtTranslations();
    RestartControl::SetCurrentLanguageFile(language);
    SetupProgramFonts();

    auto windows = CreateAppWindows(StartupOptions{}, {});
    windows->Form1->show();
    QCoreApplication::processEvents();
    QTimer::singleShot(1500, &app, [&] {
        Save(windows->Form1, out.filePath(QStringLiteral("main.png")));
        windows->Form1->findChild<TMyBitBtn*>(QStringLiteral("MBB_menu"))->click();
        QCoreApplication::processEvents();
        Save(windows->Form1, out.filePath(QStringLiteral("menu.png")));
        for (const char* name : {"/home/instalator/Dokumenty/Osiedle Zielone.zv",
                                 "/home/instalator/Dokumenty/Brama wjazdowa.zv"})
            AddRecentProject(QString::fromUtf8(name));
        windows->Form1->MP_RecentClick();
        QCoreApplication::processEvents();
        if (auto* recent = windows->Form1->findChild<QMenu*>(QStringLiteral("PM_recent"))) {
            Save(recent, out.filePath(QStringLiteral("recent.png")));
            recent->hide();
        }
        windows->Form1->findChild<TMyBitBtn*>(QStringLiteral("MBB_menu"))->click();
        windows->Form1->findChild<QStackedWidget*>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(1);
        QCoreApplication::processEvents();
        Save(windows->Form1, out.filePath(QStringLiteral("list.png")));
        windows->FormKONF->KonfInit();
        SavePage(windows->FormKONF->Panel_Konf, out.filePath(QStringLiteral("settings.png")));
        windows->FormKONF->CommDeviceName = windows->Form1->Port()->DeviceName();
        windows->FormKONF->RSInit();
        SavePage(windows->FormKONF->Panel_RS, out.filePath(QStringLiteral("port.png")));
        SavePage(windows->PSSForm->Panel_PSS, out.filePath(QStringLiteral("password.png")));
        windows->FormLANG->ProgramFile = QFileInfo(language).path() + QStringLiteral("/DEzozi");
        windows->FormLANG->Lang_init();
        SavePage(windows->FormLANG->Panel_Lang, out.filePath(QStringLiteral("language.png")));
        SavePage(windows->Form_NewCz->Panel_New, out.filePath(QStringLiteral("new_remote.png")));
        windows->FormLogi->show();
        QCoreApplication::processEvents();
        Save(windows->FormLogi, out.filePath(QStringLiteral("log.png")));
        QTimer::singleShot(300, [path = out.filePath(QStringLiteral("message.png"))] {
            if (auto* box =
                    qobject_cast<TFormMySuperMessageBox*>(QApplication::activeModalWidget())) {
                box->grab().save(path);
                box->Button(2)->click();
            }
        });
        ShowSuperMessage(ResourceText(64798), ResourceText(64768), ResourceText(64770),
                         ResourceText(64769), ResourceText(64838), 2);
        QCoreApplication::quit();
    });
    return app.exec();
}
