// A remote's position reads the same wherever people see it: the grid's "Lp.", the list
// page's messages, the add-remotes window, the changes page, the printed list and the search
// in every project all count from 1, whatever order the grid is sorted in and however the
// positions are spread.
#include "app/learning/new_remote_steps.h"
#include "app/project/project.h"
#include "app/remote_list/plt_table_model.h"
#include "app/remote_list/remote_list_page.h"
#include "app/safety/changes_dialog.h"
#include "app/search/found_remote_row.h"
#include "controls/painted_controls.h"
#include "device/status_record.h"
#include "print/project_printout.h"
#include "support/gui_test_support.h"
#include "support/named_child.h"
#include "support/remote_list_grid.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace PltGrid;

namespace {

// The printed list's position cell of the remote with this serial number.
QString PrintedPosition(const PltList& list, uint32_t sn) {
    const TCfgClass cfg;
    const TStatClass status;
    const auto document =
        BuildPrintoutDocument({cfg, status, list, QStringLiteral("a.zv"), QDateTime()});
    const auto cell = [](QTextTable* table, int row, int column) {
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(),
                           QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    QTextTable* remotes = nullptr;
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            remotes = table; // the last table holds the remotes
    for (int row = 1; remotes && row < remotes->rows(); ++row)
        if (cell(remotes, row, 1) == QString::number(sn))
            return cell(remotes, row, 0);
    return QString();
}

} // namespace

TEST(PositionNumbering, EveryPlaceShowsThePositionCountedFromOne) {
    GuiApp();
    Project project;
    PltList& list = project.PltList = PltList();
    list.GenerateNewPltAt(0, 100, QStringLiteral("Adam"));
    list.GenerateNewPltAt(4, 200, QStringLiteral("Bogdan"));
    list.GenerateNewPltAt(9, 300, QStringLiteral("Celina"));
    list.sortType = QStringLiteral("name");
    list.sortDescending = true; // Celina, at position 9, is the first row
    list.SortList(list.sortType, list.sortDescending);
    ASSERT_EQ(list[0].nazwa(), "Celina");

    RemoteListPage page(project, false);
    page.resize(860, 400);
    page.show();

    // The delete question and the duplicate typed into the row after the last remote.
    ModalAnswers answers{PressMessageButton(2), PressMessageButton(2)};
    page.SelectCell(0, ColName);
    page.MBB_delClick();
    page.SelectCell(3, ColSn);
    QTest::keyClick(ListGrid(&page), Qt::Key_F2);
    QTest::keyClicks(ListGrid(&page)->focusWidget(), "300");
    QTest::keyClick(ListGrid(&page)->focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 2; }));

    // The add-remotes window hearing a remote the list holds.
    const NewRemoteCallbacks callbacks = page.Callbacks();
    NewRemoteSteps steps(callbacks);
    steps.Start();
    steps.Step();
    steps.Step();
    steps.SerialEdited(QStringLiteral("300"));
    steps.Step();

    // The changes page: Celina renamed and moved from position 7 to 9.
    PltList held;
    held.GenerateNewPltAt(7, 300, QStringLiteral("Celinka"));
    ProjectDiff::Comparison comparison;
    ProjectDiff::CompareRemotes(held, list, comparison);
    TFormChanges changes;
    changes.Fill(comparison);
    const QList<QTreeWidgetItem*> rows =
        Named<QTreeWidget>(&changes, "TV_changes")
            ->findItems(QStringLiteral("Celina"), Qt::MatchContains, 1);
    ASSERT_EQ(rows.size(), 1);
    const QTreeWidgetItem* changed = rows[0];

    // The search in every project finding her in a file.
    RemoteHit hit;
    hit.remote = list[0];

    struct Shown {
        const char* where;
        QString text;
        QString expected;
    };
    const Shown shown[] = {
        {"grid", ListModel(&page)->index(0, ColNo).data().toString(), "  10"},
        {"delete question", answers.texts.value(0), "Pilot:  10 \"Celina\", sn:\u00A0300."},
        {"duplicate", answers.texts.value(1),
         "Pilot o tym numerze seryjnym już zarejestrowany na pozycji  10."},
        {"add-remotes window", steps.view().info, "Pilot już wczytany (poz.:10)"},
        {"changes page", changed->text(1), "poz. 10  300  Celina"},
        {"changes page detail", changed->text(2), "poz. 8 \u2192 10; Nazwa Celinka \u2192 Celina"},
        {"printed list", PrintedPosition(list, 300), "10"},
        {"search window", FoundRemoteRow::Cells(hit).value(FoundRemoteRow::PositionColumn), "10"},
        {"search window header", FoundRemoteRow::Headers().value(FoundRemoteRow::PositionColumn),
         "Lp."},
    };
    for (const Shown& s : shown)
        EXPECT_EQ(s.text, s.expected) << s.where;
}
