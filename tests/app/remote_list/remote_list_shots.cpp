// Pictures of the remote list page, to look at by eye:
//   remote_list_shots OUT_DIR
#include "app/project/project.h"
#include "app/remote_list/remote_list_page.h"
#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "controls/program_fonts.h"
#include "device/slot_bits.h"
#include "device/status_record.h"
#include "model/remote_list.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Flushes pending events first so layout and repaints are finished before the widget is grabbed
// into the PNG.
void Save(QWidget* widget, const QDir& out, const char* name) {
    QCoreApplication::processEvents();
    widget->grab().save(out.filePath(QLatin1String(name)));
}

// Grabs the message box the call opens, then closes it.
void SaveMessage(const QDir& out, const char* name, const std::function<void()>& call) {
    // The 200 ms timer fires inside the modal box's own event loop, which call() starts; arming it
    // before call() is what lets the grab happen while call() is still blocked.
    QTimer::singleShot(200, [path = out.filePath(QLatin1String(name))] {
        if (auto* box = qobject_cast<TFormMySuperMessageBox*>(QApplication::activeModalWidget())) {
            box->grab().save(path);
            // Clicking the box's button at index 2 closes it, so call() can return and the run
            // continues.
            box->Button(2)->click();
        }
    });
    call();
}

} // namespace

// Run as remote_list_shots OUT_DIR; exits with 2 unless exactly one argument is given. Creates the
// directory if needed, then writes one PNG per page state.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    SetupProgramFonts();

    Project project;
    // Binding references to the fresh project lists means every remote generated below lands
    // directly in the project the page reads.
    PltList& list = project.PltList = PltList();
    QByteArray& slotBits = project.PltBitList = SlotBits::Empty();
    project.Plt_LV_List = SlotBits::Empty();
    const char* names[] = {"Pilot 10", "Brama",  "Pilot 2", "pilot 1",
                           "Łukasz",   "Lucyna", "Garaż 3"};
    for (int i = 0; i < 7; ++i) {
        // Positions run 0 to 4, then 8 and 9 for the last two names, leaving 5 to 7 empty; serials
        // step by 13 from 7000.
        list.GenerateNewPltAt(i < 5 ? i : i + 3, uint32_t(7000 + i * 13),
                              QString::fromUtf8(names[i]));
        SlotBits::Set(slotBits, list[i].idx());
    }
    RemoteListPage page(project, false);
    page.resize(860, 420);
    page.show();
    Save(&page, out, "list.png");
    auto* grid = page.findChild<TStringGrid*>(QStringLiteral("SG_plt"));
    auto* search = page.findChild<TEdit*>(QStringLiteral("EditSR"));

    QHeaderView* header = grid->horizontalHeader();
    // Clicks the middle of a header section, in viewport coordinates, as a user would.
    const auto clickHeader = [&](int column) {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    clickHeader(PltGrid::ColName);
    Save(&page, out, "sorted_by_name.png");
    // Clicking the same header again is shot separately from the first sort.
    clickHeader(PltGrid::ColName);
    Save(&page, out, "sorted_by_name_again.png");

    search->setText(QStringLiteral("xyz"));
    page.MBB_searchClick();
    Save(&page, out, "search_nothing.png");
    search->setText(QStringLiteral("pilot"));
    if (auto* filter = page.findChild<QAbstractButton*>(QStringLiteral("CB_filter")))
        filter->setChecked(true);
    Save(&page, out, "filtered.png");
    search->clear();

    // Selects row 1's name cell; F2 opens its editor, which then holds the grid's focus.
    page.SelectCell(1, PltGrid::ColName);
    QTest::keyClick(grid, Qt::Key_F2);
    if (auto* line = qobject_cast<QLineEdit*>(grid->focusWidget())) {
        line->selectAll();
        QTest::keyClicks(line, "Brama wjazdowa glowna"); // more than the 16 that fit
        Save(&page, out, "name_editor.png");
        QTest::keyClick(line, Qt::Key_Escape);
    }

    SaveMessage(out, "key_refused.png", [&] {
        page.SelectCell(0, PltGrid::ColKey1);
        QTest::keyClick(grid, Qt::Key_F2);
        if (auto* line = qobject_cast<QLineEdit*>(grid->focusWidget())) {
            line->selectAll();
            QTest::keyClicks(line, QStringLiteral("59"));
            QTest::keyClick(line, Qt::Key_Return);
        }
        // Pumps events a few more times so anything the committed edit queues still runs inside
        // call().
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    });
    Save(&page, out, "after_key.png");

    // Fills the list up to PltList::MaxRemotes, using serials from 100000 upward, before the add
    // click is shot.
    while (list.size() < PltList::MaxRemotes)
        list.GenerateNewPlt(uint32_t(100000 + list.size()));
    list[3].setSn(0);
    list[9].setSn(0);
    SaveMessage(out, "full_list.png", [&] { page.MBB_addClick(); });
    // Every picture is taken synchronously, so the program returns without entering app.exec().
    return 0;
}
