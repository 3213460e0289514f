// The remote grid holding 1024 remotes, offscreen: a full repaint of the visible page, a
// scroll from the first row to the last, a sort by name and back, a search that steps
// through every match, the import of a 340-remote keyfob list, its undo and the paste of
// 340 rows from the clipboard, each in milliseconds.
#include "app/project/project.h"
#include "app/remote_list/remote_list_page.h"
#include "controls/painted_controls.h"
#include "controls/program_fonts.h"
#include "device/slot_bits.h"
#include "device/status_record.h"
#include "files/remote_csv.h"
#include "model/remote_list.h"
#include "support/record_builders.h"
#include "support/test_files.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Remotes = 1024;
constexpr int Rounds = 20;

// Median of the rounds, in milliseconds.
double Median(const std::function<void()>& run, int rounds = Rounds) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QString WriteKeyfobList(const QTemporaryDir& dir) {
    QList<QByteArray> records;
    for (int n = 1; n <= 340; ++n)
        records.append(KqRecord(quint32(5000000 + n), "Brelok " + QByteArray::number(n)));
    const QString path = dir.filePath("bench.KQ2");
    return WriteFile(path, KqFileBytes(records)) ? path : QString();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetupProgramFonts();

    // The project's list, as the window's page shows it: its edits are the undo steps.
    Project project;
    project.ZvStatus.SetData(StatusBytes(4), true);
    PltList& list = project.PltList;
    QByteArray& slotBits = project.PltBitList;
    QByteArray& lvBits = project.Plt_LV_List;
    slotBits = SlotBits::Empty();
    lvBits = SlotBits::Empty();
    for (int i = 0; i < Remotes; ++i) {
        list.GenerateNewPlt(uint32_t(100001 + (i * 7919) % 900000),
                            QStringLiteral("Pilot %1").arg((i * 389) % 1000, 4));
        SlotBits::Set(slotBits, i);
        if (i % 37 == 0)
            SlotBits::Set(lvBits, i);
    }
    RemoteListPage page(project, true);
    page.resize(1030 - 161, 698 - 58);
    page.show();
    QCoreApplication::processEvents();
    auto* grid = page.findChild<TStringGrid*>(QStringLiteral("SG_plt"));
    QWidget* viewport = grid->viewport();
    QScrollBar* bar = grid->verticalScrollBar();

    const double repaint = Median([&] { viewport->repaint(); });

    const double scroll = Median(
        [&] {
            bar->setValue(0);
            viewport->repaint();
            while (bar->value() < bar->maximum()) {
                bar->setValue(bar->value() + bar->pageStep());
                viewport->repaint();
            }
        },
        5);
    const int pages = bar->maximum() / std::max(1, bar->pageStep()) + 1;

    QHeaderView* header = grid->horizontalHeader();
    const auto sortAndPaint = [&](int column) {
        emit header->sectionClicked(column);
        viewport->repaint();
        header->viewport()->repaint();
    };
    const double byName = Median([&] {
                              sortAndPaint(2);
                              sortAndPaint(0);
                          }) /
                          2;

    int matches = 0;
    page.findChild<TEdit*>(QStringLiteral("EditSR"))->setText(QStringLiteral("17"));
    const double search = Median(
        [&] {
            page.SelectCell(0, 0);
            matches = 0;
            // Every remote whose serial number or name holds the text, once around the list.
            for (int last = -1;; ++matches) {
                page.MBB_searchClick();
                viewport->repaint();
                const int row = page.SelectedRow() * 4 + page.SelectedColumn();
                if (row <= last)
                    break;
                last = row;
            }
        },
        5);

    // Milliseconds of `change` with the repaint it leads to.
    const auto repainted = [&](const std::function<void()>& change) {
        QElapsedTimer timer;
        timer.start();
        change();
        viewport->repaint();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    // The list 340 short of full, as just opened, then the fastest of five rounds of `add`
    // with its repaint; the counts message is answered at once, its showing not measured.
    const auto fillTheRest = [&](const std::function<void()>& add,
                                 const std::function<void()>& after = {}) {
        double best = 0;
        for (int round = 0; round < 5; ++round) {
            list.clear();
            for (int i = 0; i < Remotes - 340; ++i)
                list.GenerateNewPlt(uint32_t(100001 + i));
            project.Changed(ProjectChange::Opened, ProjectPart::Whole);
            QTimer::singleShot(0, [] {
                if (QWidget* box = QApplication::activeModalWidget())
                    box->close();
            });
            const double ms = repainted(add);
            best = round == 0 ? ms : std::min(best, ms);
            if (after)
                after();
        }
        return best;
    };

    QTemporaryDir dir;
    const QString kq = WriteKeyfobList(dir);
    page.SetImportQuestion(
        [&](QWidget*, const QString&, const QString&, const QString&) { return kq; });
    double undo = 0;
    int imported = 0;
    int undone = 0;
    const double import = fillTheRest([&] { page.MBB_importClick(); },
                                      [&] {
                                          imported = list.size() - (Remotes - 340);
                                          const double ms =
                                              repainted([&] { project.UndoStack().undo(); });
                                          undo = undo == 0 ? ms : std::min(undo, ms);
                                          undone = Remotes - 340 + imported - list.size();
                                      });

    // 340 rows as a spreadsheet or another project's copy puts them on the clipboard.
    PltList copied([] { return uint8_t(4); });
    QList<int> rows;
    for (int n = 0; n < 340; ++n) {
        copied.GenerateNewPlt(uint32_t(6000000 + n), QStringLiteral("Wklejony %1").arg(n));
        rows.append(n);
    }
    QGuiApplication::clipboard()->setText(RemoteRowsText(copied, rows));
    const double paste = fillTheRest([&] { page.PasteRows(); });
    const int pasted = list.size() - (Remotes - 340);

    std::printf("grid of %d remotes, %d x %d px, %d visible rows\n", Remotes, viewport->width(),
                viewport->height(), viewport->height() / 18);
    std::printf("repaint of the visible page      %7.2f ms   (goal < 8 ms)\n", repaint);
    std::printf("scroll first to last row         %7.2f ms   (%d pages, %.2f ms a page)\n", scroll,
                pages, scroll / pages);
    std::printf("sort by name or back, repainted  %7.2f ms   (goal < 20 ms)\n", byName);
    std::printf("search stepping %3d matches      %7.2f ms   (%.3f ms a step)\n", matches, search,
                search / std::max(1, matches));
    std::printf("import of %d keyfobs, repainted %7.2f ms   (goal < 30 ms)\n", imported, import);
    std::printf("undo of it (%d gone), repainted %7.2f ms   (goal < 30 ms)\n", undone, undo);
    std::printf("paste of %d rows, repainted     %7.2f ms   (goal < 30 ms)\n", pasted, paste);
    return 0;
}
