// Not a test: one side of clipboard_round_trip_test, a remote list page in a process of its
// own on a real display.
//   copy:  copies two remotes of its list, says "copied" and keeps the clipboard until its
//          standard input closes;
//   paste: pastes into a list holding one of them and prints its remotes and the message.
#include "app/project/project.h"
#include "app/remote_list/remote_list_page.h"
#include "controls/painted_controls.h"
#include "controls/program_fonts.h"
#include "device/status_record.h"
#include "model/remote_list.h"
#include "support/gui_test_support.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QItemSelectionModel>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

int Copy(PltList& list, RemoteListPage& page) {
    list.GenerateNewPltAt(0, 3100000, QString::fromUtf8("Łódź brama"));
    list.GenerateNewPltAt(1, 3100001, QString::fromUtf8("Garaż"));
    list.GenerateNewPltAt(5, 3100005, QStringLiteral("=SUM(A1)"));
    list[0].SetKeyStr(0, QStringLiteral("1,3"));
    list[2].SetKeyStr(7, QStringLiteral("4"));
    page.Repaint();
    page.SelectCell(0, 1);
    const auto* grid = page.findChild<TStringGrid*>(QStringLiteral("SG_plt"));
    grid->selectionModel()->select(grid->model()->index(2, 2), QItemSelectionModel::Select);
    page.CopyRows();
    std::puts("copied");
    std::fflush(stdout);
    // The clipboard lives as long as its owner: until the test closes the pipe.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QCoreApplication::exec();
}

int Paste(PltList& list, RemoteListPage& page) {
    list.GenerateNewPltAt(0, 3100005, QStringLiteral("Inny"));
    // The other process owns the clipboard before it says so; the wait only covers a
    // display slow to pass the text on.
    QDeadlineTimer deadline(std::chrono::seconds(30));
    while (QGuiApplication::clipboard()->text().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    ModalAnswers answers{PressMessageButton(2)};
    page.PasteRows();
    for (const TpilotClass& r : list.Items())
        std::printf("%s\n", qUtf8Printable(QStringLiteral("%1 %2 %3 %4 %5")
                                               .arg(r.idx())
                                               .arg(r.sn())
                                               .arg(r.nazwa(), r.GetKeyStr(0), r.GetKeyStr(7))));
    std::printf("message: %s\n",
                qUtf8Printable(
                    answers.texts.join(QStringLiteral(" | ")).replace(QLatin1Char('\n'), " | ")));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetupProgramFonts();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    Project project;
    PltList& list = project.PltList = PltList([] { return uint8_t(4); });
    RemoteListPage page(project, false);
    if (mode == QLatin1String("copy"))
        return Copy(list, page);
    if (mode == QLatin1String("paste"))
        return Paste(list, page);
    std::fputs("usage: clipboard_rows_helper copy|paste\n", stderr);
    return 2;
}
