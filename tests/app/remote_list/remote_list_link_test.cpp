// The remote list page of the main window against the emulator: a list read fills the grid,
// and "Dodaj" learns a remote through the add-remotes dialog's callbacks. With
// DEZOZI_SHOTS=DIR set, the page is also saved as pictures in DIR.
#include "app/remote_list/plt_table_model.h"
#include "app/remote_list/remote_list_page.h"
#include "controls/painted_controls.h"
#include "device/slot_bits.h"
#include "link/comm64.h"
#include "link/conversation.h"
#include "link/link_session.h"
#include "support/gui_test_support.h"
#include "support/named_child.h"
#include "support/remote_list_grid.h"
#include "support/window_sim_rig.h"
#include "zvsim/sim_server.h"

#include <QBrush>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <algorithm>
#include <gtest/gtest.h>

using namespace WorkerModes;

using namespace std::chrono_literals;
using namespace PltGrid;

namespace {

// Joins the gtest fixture with WindowSimRig, which runs the main window against the simulated
// controller; page is only set once Start has run.
class RemoteListLink : public ::testing::Test, public WindowSimRig {
protected:
    // The JSON becomes the simulator's state. The remote list tab is shown before connecting, and
    // the wait for the configuration read has to finish before any test reads the list.
    void Start(const char* json, bool serviceMode = false) {
        StartupOptions options;
        options.serviceMode = serviceMode;
        WindowSimRig::Start(SimStateFrom(json), {}, options);
        page = form->RemotePage();
        form->show();
        Named<QStackedWidget>(form, "PageControl1")
            ->setCurrentWidget(Named<QWidget>(form, "TS_PLT"));
        form->MBB_connClick();
        ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().ZVcfg.WasRead(); }, 20s));
    }
    // Waits for both the expected size and the hidden gauge, so the list has its full size and the
    // progress bar has gone before the test goes on.
    void ReadList(int expected) {
        form->MBB_READClick();
        ASSERT_TRUE(WaitFor(
            [&] {
                return form->CurrentProject().PltList.size() == expected &&
                       Named<QProgressBar>(form, "Gauge1")->isHidden();
            },
            60s));
    }
    // Does nothing unless DEZOZI_SHOTS is set; pending events are processed first so the grab
    // shows the latest repaint.
    void Shot(const char* name) {
        const QString dir = qEnvironmentVariable("DEZOZI_SHOTS");
        if (dir.isEmpty())
            return;
        QCoreApplication::processEvents();
        form->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + ".png");
    }

    RemoteListPage* page = nullptr;
};

} // namespace

TEST_F(RemoteListLink, ListReadFillsTheGridWithItsMarks) {
    // 1024 remotes from serial 100001 put serial 100001 + 1023 = 101024 on row 1023; the lv list
    // marks rows 2 and 5 for the battery.
    Start(R"({"generate": {"first": 0, "count": 1024, "first_serial": 100001},
              "lv": [2, 5], "state_bits": 128})");
    ReadList(1024);
    const auto text = [&](int row, int column) {
        const PltTableModel* model = ListModel(page);
        return model->data(model->index(row, column), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(text(0, ColNo), "   1.");
    EXPECT_EQ(text(1023, ColSn), "101024");
    // The lv bits arrive separately from the list read, so the battery check waits until they
    // reach their full SlotBits::ListBytes length.
    ASSERT_TRUE(WaitFor(
        [&] { return form->CurrentProject().Plt_LV_List.size() == SlotBits::ListBytes; }, 30s));
    const PltTableModel* model = ListModel(page);
    EXPECT_TRUE(model->data(model->index(2, ColBattery), PltTableModel::BatteryRole).toBool());
    EXPECT_TRUE(Named<TMyBitBtn>(page, "MBB_add")->isEnabled());

    // The look of a working list: edits, a deleted remote, the pattern, the last key.
    page->SelectCell(3, ColName);
    form->CurrentProject().PltList[1].setNazwa("Brama garażowa");
    form->CurrentProject().PltList[2].SetKeyStr(1, "2,4");
    form->CurrentProject().PltList[4].setSn(0);
    form->CurrentProject().PltList.Defidx = 3;
    // Serial 100007 is the remote on row 6; key 2 of it should turn ColKey1 + 1 of that row to
    // LastKey once the status reports index 6.
    sim->Press(100001 + 6, 2);
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().ZvStatus.LastIDX() == 6; }, 20s));
    page->Repaint();
    Shot("remote-list");
    const auto role = [&](int row, int column, int r) {
        return model->data(model->index(row, column), r);
    };
    const auto fill = [&](int row, int column) {
        return role(row, column, Qt::BackgroundRole).value<QBrush>().color();
    };
    const auto ink = [&](int row) {
        return role(row, ColSn, Qt::ForegroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(text(1, ColName), "Brama garażowa");
    EXPECT_EQ(fill(1, ColName), Edited);
    EXPECT_EQ(fill(1, ColSn), QColor(Qt::white));
    EXPECT_EQ(text(2, ColKey1 + 1), "2,4");
    EXPECT_EQ(fill(2, ColKey1 + 1), Edited);
    EXPECT_EQ(fill(2, ColKey1), QColor(Qt::white));
    EXPECT_EQ(ink(4), DeletedInk);
    EXPECT_FALSE(role(3, ColSn, Qt::ForegroundRole).isValid()) << "the grid's own ink";
    EXPECT_TRUE(role(3, ColPattern, PltTableModel::PatternRole).toBool());
    EXPECT_FALSE(role(1, ColPattern, PltTableModel::PatternRole).toBool());
    EXPECT_EQ(fill(6, ColKey1 + 1), LastKey) << "remote 7 was just heard with key 2";
    EXPECT_EQ(fill(6, ColKey1), QColor(Qt::white));

    // Sorted by name, the marks go with their remotes.
    emit ListGrid(page)->horizontalHeader()->sectionClicked(ColName);
    EXPECT_EQ(text(0, ColName), "Brama garażowa");
    EXPECT_EQ(fill(0, ColName), Edited);
    // Names sort with their numbers as numbers: only the other way round does "Pilot 7" move.
    emit ListGrid(page)->horizontalHeader()->sectionClicked(ColName);
    // After the second sort, rows are found by position index and by serial 0, since neither
    // remote is on its old row.
    const auto rowOf = [&](auto match) {
        const auto& items = form->CurrentProject().PltList.Items();
        return int(std::find_if(items.begin(), items.end(), match) - items.begin());
    };
    const int heard = rowOf([](const TpilotClass& r) { return r.idx() == 6; });
    const int deleted = rowOf([](const TpilotClass& r) { return r.sn() == 0; });
    EXPECT_NE(heard, 6) << "the sort moved remote 7";
    EXPECT_EQ(fill(heard, ColKey1 + 1), LastKey);
    EXPECT_EQ(ink(deleted), DeletedInk);
    Shot("remote-list-by-name");
    // The scroll bar is moved to its maximum, so the last shot shows the end of the grid.
    ListGrid(page)->verticalScrollBar()->setValue(ListGrid(page)->verticalScrollBar()->maximum());
    Shot("remote-list-end");
}

TEST_F(RemoteListLink, AddLearnsARemoteThroughTheDialogCallbacks) {
    // Service mode with one remote whose keys 1 and 2 are set; the new remote below takes its keys
    // from this one as the pattern.
    Start(R"({"remotes": [{"index": 0, "serial": 1234567, "keys": [1, 2, 0, 0, 0, 0, 0, 0],
                           "name": "Jan"}]})",
          true);
    ReadList(1);
    TRW_thread* worker = form->Link()->Session().Worker();
    TMode modeWhileOpen = _m_none;
    page->SetAddDialog([&](const NewRemoteCallbacks& c) {
        ASSERT_TRUE(WaitFor([&] { return worker->GetMode() == _m_newplt; }, 10s));
        modeWhileOpen = worker->GetMode();
        uint16_t index = 0;
        uint32_t sn = 0;
        uint16_t count = 0;
        // The controller hears the remote until the notice arrives.
        ASSERT_TRUE(WaitFor(
            [&] {
                sim->Press(7654321);
                c.Get_IDX_SN(index, sn, count);
                return sn != 0;
            },
            20s));
        EXPECT_EQ(sn, 7654321u);
        // An index of 1024 means the controller holds no place for this serial.
        EXPECT_EQ(index, 1024) << "not known to the controller";
        EXPECT_EQ(count, 1);
        EXPECT_EQ(c.IsUniqueSN(sn), PltList::NotFound);
        c.SetNewPlt(sn, "Nowy");
    });
    page->MBB_addClick();
    EXPECT_EQ(modeWhileOpen, _m_newplt);
    ASSERT_EQ(form->CurrentProject().PltList.size(), 2);
    EXPECT_EQ(form->CurrentProject().PltList[1].nazwa(), "Nowy");
    EXPECT_EQ(form->CurrentProject().PltList[1].GetKeyStr(1), "2") << "the pattern's keys";
    EXPECT_TRUE(form->CurrentProject().needsave());
    // Learning mode ends only after the dialog has closed, so the test waits for the worker to
    // leave _m_newplt.
    ASSERT_TRUE(WaitFor([&] { return worker->GetMode() != _m_newplt; }, 20s))
        << "learning ends when the dialog closes";
    Shot("remote-list-service");
}
