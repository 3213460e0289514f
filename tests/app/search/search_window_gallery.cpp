// Pictures of the search window, to look at by eye: "search_window_gallery DIR" writes
// DIR/search_<state>.png after searches over the sites of the tests.
#include "app/search/search_window.h"
#include "controls/my_bit_btn.h"
#include "controls/panel_dialog.h"
#include "controls/program_fonts.h"
#include "search_sites.h"
#include "support/test_store.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QThread>

namespace {

// With an empty query no search runs, so the picture shows the window as it first opens. Otherwise
// the query is typed and clicked as a person would, and the loop keeps the event queue turning
// until the search ends, so its results reach the lists before the grab.
void Shot(TFormSearch& page, const QString& typed, const QString& path) {
    if (!typed.isEmpty()) {
        page.findChild<QLineEdit*>(QStringLiteral("Edit_find"))->setText(typed);
        page.findChild<TMyBitBtn*>(QStringLiteral("MBB_find"))->click();
        while (page.Running()) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }
    auto* panel = page.findChild<TDialogPage*>(QStringLiteral("Panel_Search"));
    PreparePanelDialog(panel)->show();
    QCoreApplication::processEvents();
    panel->grab().save(path);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Exit code 2 when no output folder is given; no picture is written.
    if (argc != 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    SetupProgramFonts();
    // The test store must exist before SearchSites, because SearchSites writes the data folder
    // into the settings.
    TestStore store;
    SearchSites sites;
    // One folder that exists and one that does not, so the folder list shows both kinds.
    RegWriteList(InstallKey(), SettingsKeys::SearchFolders,
                 {QDir::toNativeSeparators(sites.extra),
                  QDir::toNativeSeparators(sites.root.filePath("odlaczony"))});
    TFormSearch page;
    page.Prepare(GetDataFilePath(), SearchSites::Key);
    Shot(page, QString(), out.filePath("search_empty.png"));
    Shot(page, "1001", out.filePath("search_serial.png"));
    Shot(page, QString::fromUtf8("łukasz"), out.filePath("search_name.png"));
    Shot(page, "Zygmunt", out.filePath("search_nothing.png"));
    return 0;
}
