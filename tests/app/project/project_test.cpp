#include "project.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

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
