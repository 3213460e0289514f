// The changes page before a write: what the user changed comes first, the remotes that only
// moved because the write renumbers the list come last, one line per distance.
#include "app/safety/changes_dialog.h"
#include "lang/text_table.h"
#include "support/gui_test_support.h"
#include "support/named_child.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// What the controller holds: remotes 1 to 272 at positions 0 to 271.
PltList Held() {
    PltList list;
    for (int i = 0; i < 272; ++i)
        list.GenerateNewPltAt(i, uint32_t(1001 + i), QStringLiteral("Pilot %1").arg(i));
    return list;
}

TEST(ChangesPage, UserChangesFirstAndRenumberedRemotesAsOneLine) {
    GuiApp();
    const PltList held = Held();
    TCfgClass heldConfig;
    heldConfig.setNazwa(QStringLiteral("Brama"));
    TCfgClass config;
    config.SetData(heldConfig.GetData());
    config.setNazwa(QStringLiteral("Brama 2"));
    config.SetTmn(2, uint16_t(heldConfig.Tmn(2) + 5));
    // Seven names edited, the remote at position 7 deleted: what "Wyślij dane" writes.
    PltList planned = held;
    for (int i = 0; i < 7; ++i)
        planned[i].setNazwa(QStringLiteral("Nowa %1").arg(i));
    planned[7].setSn(0);
    planned.RemoveEmpty();
    planned.Renumber();
    ProjectDiff::Comparison comparison;
    ProjectDiff::CompareConfigs(heldConfig, config, comparison);
    ProjectDiff::CompareRemotes(held, planned, comparison);

    TFormChanges page;
    page.Fill(comparison);
    const auto* changes = Named<QTreeWidget>(&page, "TV_changes");
    QStringList kinds;
    for (int i = 0; i < changes->topLevelItemCount(); ++i)
        kinds.append(changes->topLevelItem(i)->text(0));
    const QString changed = ResourceText(64912);
    EXPECT_EQ(kinds, (QStringList{changed, changed, ResourceText(64911), changed, changed, changed,
                                  changed, changed, changed, changed, ResourceText(64944)}));
    EXPECT_EQ(changes->topLevelItem(1)->text(1), "Czas działania wyjścia 2");
    EXPECT_TRUE(changes->topLevelItem(2)->text(1).contains("  1008  ")) << "the deleted remote";
    const QTreeWidgetItem* moved = changes->topLevelItem(10);
    EXPECT_EQ(moved->text(1), "264 piloty przesunięte o 1 poz. w górę listy");
    EXPECT_EQ(moved->text(2), ResourceText(64835) + " 9\u2013272") << "counted from 1, as \"Lp.\"";

    const QLabel* countsLine = Named<QLabel>(&page, "Label_counts");
    const QString counts = countsLine->text();
    // Each count in the Polish form its number takes, kept whole on one line.
    const QStringList expected = {"2 zmienione ustawienia", "0 dodanych pilotów",
                                  "1 usunięty pilot", "7 zmienionych pilotów",
                                  "264 przesunięte piloty"};
    int from = 0;
    for (const QString& count : expected) {
        const int at = counts.indexOf(QString(count).replace(' ', QChar::Nbsp), from);
        EXPECT_GE(at, from) << count.toStdString() << " in order in " << counts.toStdString();
        from = std::max(at, from);
    }
    EXPECT_LE(countsLine->heightForWidth(countsLine->width()), countsLine->height())
        << "every count shown whole";
}

// A long subject takes the room the details leave rather than being cut beside them.
TEST(ChangesPage, ALongSubjectTakesTheRoomTheDetailsLeave) {
    GuiApp();
    PltList held;
    for (int i = 0; i < 1024; ++i)
        held.GenerateNewPltAt(i, uint32_t(1001 + i), QStringLiteral("Pilot %1").arg(i));
    PltList planned = held;
    planned[9].setSn(0);
    planned.RemoveEmpty();
    planned.Renumber();
    ProjectDiff::Comparison comparison;
    ProjectDiff::CompareRemotes(held, planned, comparison);
    TFormChanges page;
    page.Fill(comparison);
    const auto* changes = Named<QTreeWidget>(&page, "TV_changes");
    const QTreeWidgetItem* moved = changes->topLevelItem(1);
    ASSERT_EQ(moved->text(1),
              QString::fromUtf8("1014 pilotów przesuniętych o 1 poz. w górę listy"));
    const QAbstractItemView* view = changes;
    EXPECT_GE(changes->columnWidth(1), view->sizeHintForColumn(1));
}

} // namespace
