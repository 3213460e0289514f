#include "app/project/project.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Records what the test just changed in `part` as the person's step `action`, through the
// project's edit calls as the pages make them.
void Step(Project& project, ProjectPart part, const QString& action, bool continued = false) {
    const auto named = [&action](auto&) { return action; };
    if (part == ProjectPart::List)
        project.EditList(named, continued);
    else
        project.EditConfig(named, continued);
}

struct MarkCase {
    const char* name;
    bool before;
    ProjectChange why;
    bool differs;
    bool after;
};

// The unsaved mark after each kind of change, from either state.
const MarkCase markCases[] = {
    {"opening clears it", true, ProjectChange::Opened, true, false},
    {"saving clears it", true, ProjectChange::Saved, true, false},
    {"an edit sets it", false, ProjectChange::Edited, false, true},
    {"a read that differs sets it", false, ProjectChange::Read, true, true},
    {"a read that matches leaves it off", false, ProjectChange::Read, false, false},
    {"a read that matches keeps an edit", true, ProjectChange::Read, false, true},
    {"a write that differs sets it", false, ProjectChange::Written, true, true},
    {"a write that matches leaves it off", false, ProjectChange::Written, false, false},
    {"a read under way leaves it off", false, ProjectChange::Reading, true, false},
    {"arranging for a write leaves it off", false, ProjectChange::Arranged, true, false},
    {"live marks leave it on", true, ProjectChange::Marks, true, true},
};

TEST(Project, UnsavedMarkFollowsWhyItChanged) {
    for (const MarkCase& c : markCases) {
        SCOPED_TRACE(c.name);
        Project project;
        project.Changed(c.before ? ProjectChange::Edited : ProjectChange::Saved,
                        ProjectPart::Whole);
        QSignalSpy changed(&project, &Project::changed);
        project.Changed(c.why, ProjectPart::List, c.differs);
        EXPECT_EQ(project.needsave(), c.after);
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed[0][0].value<ProjectChange>(), c.why);
        EXPECT_EQ(changed[0][1].value<ProjectPart>(), ProjectPart::List);
    }
}

// The unsaved-work question names what left something to save: the latest first, each once,
// and nothing once saved.
TEST(Project, UnsavedCausesAreWhatMarkedItLatestFirst) {
    Project project;
    project.Changed(ProjectChange::Read, ProjectPart::Config);
    project.Changed(ProjectChange::Read, ProjectPart::List, false); // as on disk already
    project.Changed(ProjectChange::Edited, ProjectPart::List);
    project.Changed(ProjectChange::Marks, ProjectPart::List);
    project.Changed(ProjectChange::Written, ProjectPart::Config, false);
    EXPECT_EQ(project.UnsavedCauses(),
              (QList<UnsavedCause>{{ProjectChange::Edited, ProjectPart::List},
                                   {ProjectChange::Read, ProjectPart::Config}}));
    project.Changed(ProjectChange::Read, ProjectPart::Config);
    EXPECT_EQ(project.UnsavedCauses(),
              (QList<UnsavedCause>{{ProjectChange::Read, ProjectPart::Config},
                                   {ProjectChange::Edited, ProjectPart::List}}));
    project.Changed(ProjectChange::Saved, ProjectPart::Whole);
    EXPECT_TRUE(project.UnsavedCauses().isEmpty());
}

// Each edit is a step: undo and redo put the list and the configuration back, and the
// unsaved mark follows the step that was saved.
TEST(ProjectUndo, StepsPutThePartsBackAndTheMarkFollowsTheSavedStep) {
    Project project;
    project.PltList.GenerateNewPlt(3100000, QStringLiteral("Brama"));
    Step(project, ProjectPart::List, QStringLiteral("dodanie"));
    project.Changed(ProjectChange::Saved, ProjectPart::Whole);
    project.ZVcfg.setNazwa(QStringLiteral("Garaż"));
    Step(project, ProjectPart::Config, QStringLiteral("nazwa"));
    project.PltList[0].setSn(0);
    Step(project, ProjectPart::List, QStringLiteral("usunięcie"));
    QUndoStack& steps = project.UndoStack();
    EXPECT_EQ(steps.undoText(), QStringLiteral("usunięcie"));
    EXPECT_TRUE(project.needsave());

    QSignalSpy changed(&project, &Project::changed);
    steps.undo();
    EXPECT_EQ(project.PltList[0].sn(), 3100000u);
    EXPECT_EQ(project.ZVcfg.nazwa(), QStringLiteral("Garaż"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<ProjectChange>(), ProjectChange::Undone);
    EXPECT_EQ(changed[0][1].value<ProjectPart>(), ProjectPart::List);
    steps.undo();
    EXPECT_EQ(project.ZVcfg.nazwa(), QString());
    EXPECT_FALSE(project.needsave()) << "back at the saved step";
    EXPECT_TRUE(project.UnsavedCauses().isEmpty());
    steps.undo();
    EXPECT_EQ(project.PltList.size(), 0);
    EXPECT_TRUE(project.needsave()) << "before the saved step";
    steps.redo();
    EXPECT_FALSE(project.needsave());
    steps.redo();
    steps.redo();
    EXPECT_EQ(project.ZVcfg.nazwa(), QStringLiteral("Garaż"));
    EXPECT_EQ(project.PltList[0].sn(), 0u);
    EXPECT_TRUE(project.needsave());
    EXPECT_EQ(project.UnsavedCauses(),
              (QList<UnsavedCause>{{ProjectChange::Edited, ProjectPart::List},
                                   {ProjectChange::Edited, ProjectPart::Config}}));
}

// Keystrokes in one field are one step; typed back to where it began, there is none.
TEST(ProjectUndo, ContinuedEditsOfOneNameAreOneStep) {
    Project project;
    const auto type = [&project](const char* name, const QString& field) {
        project.ZVcfg.setNazwa(QString::fromUtf8(name));
        Step(project, ProjectPart::Config, field, true);
    };
    type("G", QStringLiteral("nazwa"));
    type("Ga", QStringLiteral("nazwa"));
    project.ZVcfg.SetTmn(1, 7);
    Step(project, ProjectPart::Config, QStringLiteral("czas"), true);
    type("Gar", QStringLiteral("nazwa"));
    type("Garaż", QStringLiteral("nazwa"));
    QUndoStack& steps = project.UndoStack();
    EXPECT_EQ(steps.count(), 3);
    steps.undo();
    EXPECT_EQ(project.ZVcfg.nazwa(), QStringLiteral("Ga"));
    steps.redo();

    // A step not continued stands alone even under the same name.
    project.PltList.GenerateNewPlt(5);
    Step(project, ProjectPart::List, QStringLiteral("nazwa"));
    project.PltList[0].setSn(6);
    Step(project, ProjectPart::List, QStringLiteral("nazwa"));
    EXPECT_EQ(steps.count(), 5);

    // Saved in between: the next keystroke starts a step the save does not hold.
    project.Changed(ProjectChange::Saved, ProjectPart::Whole);
    type("Garaże", QStringLiteral("nazwa"));
    EXPECT_EQ(steps.count(), 6);
    type("Garaż", QStringLiteral("nazwa"));
    EXPECT_EQ(steps.count(), 5);
    EXPECT_FALSE(project.needsave()) << "typed back to the saved name";
}

// Transfers and opening are no steps: they clear the stack, and what was unsaved stays so
// (a read that matches keeps the edits made before it).
TEST(ProjectUndo, TransfersAndOpeningStartTheStepsAnew) {
    const ProjectChange transfers[] = {ProjectChange::Read, ProjectChange::Written,
                                       ProjectChange::Reading, ProjectChange::Arranged};
    for (ProjectChange why : transfers) {
        SCOPED_TRACE(int(why));
        Project project;
        project.PltList.GenerateNewPlt(11);
        Step(project, ProjectPart::List, QStringLiteral("dodanie"));
        project.Changed(why, ProjectPart::List, false);
        EXPECT_FALSE(project.UndoStack().canUndo());
        EXPECT_TRUE(project.needsave());
        // A later step undone leaves the transfer's project, still unsaved.
        project.PltList[0].setNazwa(QStringLiteral("x"));
        Step(project, ProjectPart::List, QStringLiteral("nazwa"));
        project.UndoStack().undo();
        EXPECT_EQ(project.PltList.size(), 1);
        EXPECT_TRUE(project.needsave());
        EXPECT_EQ(project.UnsavedCauses().size(), 1);
    }
    Project project;
    project.PltList.GenerateNewPlt(11);
    Step(project, ProjectPart::List, QStringLiteral("dodanie"));
    project.Changed(ProjectChange::Marks, ProjectPart::List);
    EXPECT_TRUE(project.UndoStack().canUndo()) << "live marks are no transfer";
    project.Changed(ProjectChange::Opened, ProjectPart::Whole);
    EXPECT_FALSE(project.UndoStack().canUndo());
    EXPECT_FALSE(project.needsave());
}

// An undone list keeps the order it is shown in and the configuration keeps whether it came
// from the controller: neither is a person's change.
TEST(ProjectUndo, UndoKeepsTheShownOrderAndTheReadMark) {
    Project project;
    project.PltList.GenerateNewPlt(30, QStringLiteral("C"));
    project.PltList.GenerateNewPlt(10, QStringLiteral("A"));
    project.PltList.GenerateNewPlt(20, QStringLiteral("B"));
    project.ZVcfg.setWasRead(true);
    project.Changed(ProjectChange::Saved, ProjectPart::Whole);
    project.PltList[1].setNazwa(QStringLiteral("D"));
    Step(project, ProjectPart::List, QStringLiteral("nazwa"));
    project.PltList.SortList(QStringLiteral("sn"));
    project.PltList.sortType = QStringLiteral("sn");
    project.ZVcfg.setNazwa(QStringLiteral("Brama"));
    Step(project, ProjectPart::Config, QStringLiteral("nazwa"));
    project.ZVcfg.setWasRead(false); // the link went down
    project.UndoStack().undo();
    project.UndoStack().undo();
    EXPECT_FALSE(project.ZVcfg.WasRead());
    ASSERT_EQ(project.PltList.size(), 3);
    EXPECT_EQ(project.PltList.sortType, QStringLiteral("sn"));
    EXPECT_EQ(project.PltList[0].sn(), 10u);
    EXPECT_EQ(project.PltList[0].nazwa(), QStringLiteral("A"));
    EXPECT_EQ(project.PltList[2].sn(), 30u);
    EXPECT_FALSE(project.needsave());
}

// A step puts back only the part it touched: what changed in the other part outside the
// steps stays as it is now, through the step's undo and its redo.
TEST(ProjectUndo, AStepPutsBackOnlyThePartItTouched) {
    const struct {
        const char* name;
        ProjectPart stepPart;
    } cases[] = {{"a list step keeps the configuration", ProjectPart::List},
                 {"a configuration step keeps the list", ProjectPart::Config}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project project;
        project.PltList.GenerateNewPlt(3100000, QStringLiteral("Brama"));
        project.ZVcfg.setNazwa(QStringLiteral("Dom"));
        project.Changed(ProjectChange::Saved, ProjectPart::Whole);
        if (c.stepPart == ProjectPart::List)
            project.PltList[0].setSn(3100001);
        else
            project.ZVcfg.SetTmn(1, 7);
        Step(project, c.stepPart, QStringLiteral("zmiana"));
        // The other part changes with no step of its own.
        project.ZVcfg.setNazwa(QStringLiteral("Garaż"));
        project.PltList[0].setNazwa(QStringLiteral("Furtka"));

        project.UndoStack().undo();
        EXPECT_EQ(project.PltList[0].sn(), 3100000u);
        EXPECT_EQ(project.ZVcfg.Tmn(1), 1u);
        const bool listStep = c.stepPart == ProjectPart::List;
        EXPECT_EQ(project.ZVcfg.nazwa(),
                  listStep ? QStringLiteral("Garaż") : QStringLiteral("Dom"));
        EXPECT_EQ(project.PltList[0].nazwa(),
                  listStep ? QStringLiteral("Brama") : QStringLiteral("Furtka"));
        project.UndoStack().redo();
        EXPECT_EQ(project.ZVcfg.nazwa(),
                  listStep ? QStringLiteral("Garaż") : QStringLiteral("Dom"));
        EXPECT_EQ(project.PltList[0].nazwa(),
                  listStep ? QStringLiteral("Brama") : QStringLiteral("Furtka"));
    }
}

// The password given when connecting is the controller's: no undo or redo of a step made
// before it puts the old one back, nor of one made after it, whatever part the step touched.
TEST(ProjectUndo, ThePasswordGivenWhenConnectingSurvivesUndo) {
    const struct {
        const char* name;
        ProjectPart part;
        void (*edit)(Project&);
    } cases[] = {
        {"an earlier list step", ProjectPart::List,
         [](Project& p) { p.PltList.GenerateNewPlt(3100000); }},
        {"an earlier step of another setting", ProjectPart::Config,
         [](Project& p) { p.ZVcfg.setNazwa(QStringLiteral("Garaż")); }},
        {"an earlier step that typed a password", ProjectPart::Config,
         [](Project& p) { p.ZVcfg.setHaslo(QStringLiteral("1111")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project project;
        project.ZVcfg.setHaslo(QStringLiteral("1234"));
        project.Changed(ProjectChange::Opened, ProjectPart::Whole);
        c.edit(project);
        Step(project, c.part, QStringLiteral("zmiana"));
        // As the connect flow takes it, when the controller holds another password.
        project.TakePassword(QStringLiteral("4321"));
        project.ZVcfg.SetTmn(2, 9);
        Step(project, ProjectPart::Config, QStringLiteral("czas"));

        QUndoStack& steps = project.UndoStack();
        steps.undo();
        EXPECT_EQ(project.ZVcfg.Tmn(2), 1u);
        EXPECT_EQ(project.ZVcfg.haslo(), QStringLiteral("4321")) << "the later step undone";
        steps.undo();
        EXPECT_EQ(project.PltList.size(), 0);
        EXPECT_EQ(project.ZVcfg.nazwa(), QString());
        EXPECT_EQ(project.ZVcfg.haslo(), QStringLiteral("4321")) << "the earlier step undone";
        steps.redo();
        EXPECT_EQ(project.ZVcfg.haslo(), QStringLiteral("4321")) << "the earlier step redone";
        steps.redo();
        EXPECT_EQ(project.ZVcfg.haslo(), QStringLiteral("4321")) << "the later step redone";
        EXPECT_EQ(project.ZVcfg.Tmn(2), 9u);
    }
}

// A list from a file or the controller is shown in position order with no sort named, so
// the grid's arrow never names an order the rows are not in; other changes keep the sort.
TEST(Project, AListReplacedWholeIsInPositionOrderUnsorted) {
    const struct {
        ProjectChange why;
        ProjectPart part;
        bool unsorted;
    } cases[] = {
        {ProjectChange::Opened, ProjectPart::Whole, true},
        {ProjectChange::Read, ProjectPart::List, true},
        {ProjectChange::Reading, ProjectPart::List, true},
        {ProjectChange::Read, ProjectPart::Config, false},
        {ProjectChange::Written, ProjectPart::List, false},
        {ProjectChange::Marks, ProjectPart::List, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.why));
        Project project;
        project.PltList.GenerateNewPlt(10, QStringLiteral("A"));
        project.PltList.GenerateNewPlt(20, QStringLiteral("C"));
        project.PltList.sortType = QStringLiteral("name");
        project.PltList.sortDescending = true;
        project.PltList.SortList(QStringLiteral("name"), true);
        project.Changed(c.why, c.part);
        EXPECT_EQ(project.PltList.sortType.isEmpty(), c.unsorted);
        EXPECT_EQ(project.PltList.sortDescending, !c.unsorted);
        EXPECT_EQ(project.PltList[0].nazwa(),
                  c.unsorted ? QStringLiteral("A") : QStringLiteral("C"));
    }
}

TEST(Project, PartsTouchWhatTheyName) {
    EXPECT_TRUE(Touches(ProjectPart::Whole, ProjectPart::Config));
    EXPECT_TRUE(Touches(ProjectPart::Whole, ProjectPart::List));
    EXPECT_TRUE(Touches(ProjectPart::List, ProjectPart::List));
    EXPECT_FALSE(Touches(ProjectPart::Config, ProjectPart::List));
    EXPECT_FALSE(Touches(ProjectPart::List, ProjectPart::Config));
}

// The remotes know the controller type (the keys it has) from the project's own status.
TEST(Project, RemotesTakeTheControllerTypeFromTheStatus) {
    Project project;
    QByteArray status(TStatClass::RecordSize, '\0');
    status[1] = 2;
    project.ZvStatus.SetData(status, false);
    ASSERT_TRUE(project.PltList.TypeSource());
    EXPECT_EQ(project.PltList.TypeSource()(), 2);
}

} // namespace
