/*
 * Checks the controller settings page against a live Project. The helpers build status,
 * configuration and remote records byte by byte, and the Page fixture builds a ConfigPage over the
 * project's configuration, status and remote list under a manual clock. Some tests type into the
 * page's controls and check the configuration record, its edited marks and the Edited news the
 * project sends. Others change the record or the status and call the page's refresh and reload
 * methods to check what it shows. Make must run before the control pointers are used.
 */
#include "app/project/project.h"
#include "app/settings_page/config_page.h"
#include "app/settings_page/status_indicator.h"
#include "controls/control_constants.h"
#include "controls/my_spin_edit.h"
#include "controls/painted_controls.h"
#include "device/clock.h"
#include "device/config_record.h"
#include "device/status_record.h"
#include "model/remote_list.h"
#include "support/named_child.h"

#include "controls/widget_test_main.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A status answer of a controller of the given type with state bits, output modes
// (impulse, monostable, bistable, impulse) and the last remote received.
QByteArray StatusAnswer(uint8_t type, uint8_t bits = 0, int lastPosition = -1,
                        uint8_t keyByte = 0) {
    // A zeroed record with the type in byte 1, the state bits in byte 21, the four output modes in
    // bytes 22 to 25 and the last remote's position big-endian in bytes 26 and 27; position 5
    // gives 00 05, and the default -1 becomes FF FF.
    QByteArray s(TStatClass::RecordSize, '\0');
    s[1] = char(type);
    s[2] = 1;
    s[21] = char(bits);
    s[22] = 0;
    s[23] = 1;
    s[24] = 2;
    s[25] = 0;
    const uint16_t last = uint16_t(lastPosition);
    s[26] = char(last >> 8);
    s[27] = char(last & 0xFF);
    s[28] = char(keyByte);
    return s;
}

// A configuration as read from a controller.
QByteArray ConfigAnswer(const QString& name, const QString& password, int seconds1 = 5,
                        bool locked = false) {
    TCfgClass cfg;
    cfg.setNazwa(name);
    cfg.setHaslo(password);
    for (int k = 1; k <= 4; ++k)
        cfg.SetTmn(k, uint16_t(seconds1 * k));
    cfg.setBlock(locked);
    QByteArray bytes = cfg.GetData();
    // Byte 0 is set to 0x02, and the raw line test expects a line starting "02 " for it, where a
    // record made here starts with 00.
    bytes[0] = 0x02;
    return bytes;
}

QByteArray Remote(uint16_t position, uint32_t sn, const QString& name) {
    TpilotClass r;
    // The position is stored zero-based; the last-remote label shows it plus one, so position 5
    // reads as "6:".
    r.SetIndex(position);
    r.setSn(sn);
    r.setNazwa(name);
    return r.GetData();
}

QColor SpinColour(const TMySpinEdit* spin) {
    // The Base colour is where the page marks an edited time field.
    return spin->palette().color(QPalette::Base);
}

// The person's edits the project recorded, as the page made them.
struct EditCount {
    explicit EditCount(Project& project) {
        // Only Edited news is counted, so reloads and reads from the link add nothing; the project
        // is the connection's context, so the lambda is dropped with it.
        QObject::connect(&project, &Project::changed, &project,
                         [this](ProjectChange why) { edits += why == ProjectChange::Edited; });
    }
    int count() const { return edits; }
    int edits = 0;
};

// The page's controls by name: each output's time field, the parts of each output's row (its
// contact's indicator last) and the indicators in IndicatorSlot order.
constexpr const char* TimeFields[4] = {"MSE_o1", "MSE_o2", "MSE_o3", "MSE_o4"};
// Seven names per output row, the last being its contact's indicator; the type test expects every
// part of an output at or beyond the type's count to be hidden.
constexpr const char* OutputParts[4][7] = {
    {"Label1", "Label3", "Label_ot1", "Label5", TimeFields[0], "Label6", "AS_o1"},
    {"Label7", "Label8", "Label_ot2", "Label10", TimeFields[1], "Label11", "AS_o2"},
    {"Label12", "Label13", "Label_ot3", "Label15", TimeFields[2], "Label16", "AS_o3"},
    {"Label22", "Label23", "Label_ot4", "Label25", TimeFields[3], "Label26", "AS_o4"}};
// Indexed by int(IndicatorSlot), so the order here must match the enum's.
constexpr const char* IndicatorNames[IndicatorCount] = {"AS_0",  "AS_1",  "AS_2",  "AS_o1",
                                                        "AS_o2", "AS_o3", "AS_o4", "AS_7"};

struct Page : ::testing::Test {
    void Make(uint8_t type = 4, bool serviceMode = false) {
        // Status and configuration are set before the page is built, so the page shows the type,
        // name Brama, password abc123 and times 5 to 20 from the start; tests append the remotes
        // they need before calling Make for the same reason.
        status.SetData(StatusAnswer(type), true);
        cfg.SetData(ConfigAnswer(QStringLiteral("Brama"), QStringLiteral("abc123")));
        page = std::make_unique<ConfigPage>(project, serviceMode);
        page->resize(869, 640);
        name = Named<TEdit>(page.get(), "Edit_ZVname");
        password = Named<TEdit>(page.get(), "Edit_ZVpass");
        lock = Named<TMyCheckBox>(page.get(), "CB_block");
        lastRemote = Named<QLabel>(page.get(), "Label_lplt");
        rawStatus = Named<TEdit>(page.get(), "Edit2");
        rawConfig = Named<TEdit>(page.get(), "Edit3");
    }
    // Visibility is asked relative to the page, so the answer holds even though the page itself is
    // never shown.
    bool Shown(const QWidget* w) const { return w->isVisibleTo(page.get()); }
    // Output 1..4's time field.
    TMySpinEdit* Time(int output) const {
        return Named<TMySpinEdit>(page.get(), TimeFields[output - 1]);
    }
    TStatusIndicator* Indicator(IndicatorSlot slot) const {
        return Named<TStatusIndicator>(page.get(), IndicatorNames[int(slot)]);
    }

    // The clock is declared first so it outlives the project and the page; tests advance it 6 s to
    // make the status count as lost.
    ManualClock clock;
    ScopedClock scopedClock{clock};
    Project project;
    // References into the project, so a change made through them is the one the page watches.
    TCfgClass& cfg = project.ZVcfg;
    TStatClass& status = project.ZvStatus;
    PltList& remotes = project.PltList;
    std::unique_ptr<ConfigPage> page;
    TEdit* name = nullptr;
    TEdit* password = nullptr;
    TMyCheckBox* lock = nullptr;
    QLabel* lastRemote = nullptr;
    TEdit* rawStatus = nullptr;
    TEdit* rawConfig = nullptr;
};

} // namespace

TEST_F(Page, ShowsOnlyTheOutputsOfTheControllerTypeAndFollowsATypeChange) {
    struct Case {
        uint8_t type;
        int outputs;
    };
    Make(4);
    // Each status comes from another controller: the refresh of the next poll follows it,
    // with no reload of the page.
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{4, 4}, Case{3, 3}}) {
        SCOPED_TRACE(int(c.type));
        // Each type arrives as a new status with no reload; RefreshOutputTypes alone must hide or
        // show the rows.
        status.SetData(StatusAnswer(c.type), true);
        page->RefreshOutputTypes();
        // A blank remote tied to the current type checks that its key count equals the number of
        // output rows shown, here the same as the type: 2, 1, 4, 3.
        const TpilotClass remote(QByteArray(TpilotClass::RecordSize, '\0'),
                                 [this] { return status.Typ(); });
        ASSERT_EQ(remote.MxOuts(), c.outputs) << "the remotes' keys have the outputs shown";
        for (int k = 0; k < 4; ++k) {
            for (const char* part : OutputParts[k])
                EXPECT_EQ(Shown(Named<QWidget>(page.get(), part)), k < c.outputs) << k << part;
        }
    }
}

TEST_F(Page, FieldsShowTheConfiguration) {
    Make();
    EXPECT_EQ(name->text(), "Brama");
    EXPECT_EQ(password->text(), "abc123");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // 0x2022 is the bullet character that stands in for each hidden password character.
    EXPECT_EQ(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), 0x2022);
    for (int output = 1; output <= 4; ++output)
        EXPECT_EQ(Time(output)->Value(), 5 * output);
    EXPECT_FALSE(lock->isChecked());
    EXPECT_EQ(Named<QLabel>(page.get(), "Label_ot1")->text(), "impulsowy");
    EXPECT_EQ(Named<QLabel>(page.get(), "Label_ot2")->text(), "monostabilny");
    EXPECT_EQ(Named<QLabel>(page.get(), "Label_ot3")->text(), "bistabilny");
    EXPECT_EQ(Named<QLabel>(page.get(), "Lanel_nazwa")->text(), "Nazwa:");
    EXPECT_EQ(Named<QLabel>(page.get(), "Label3")->text(), "typ: ");
    EXPECT_EQ(Named<QLabel>(page.get(), "Label5")->text(), "Czas działania:");
    // Filling the fields when the page is built must not mark the configuration changed.
    EXPECT_FALSE(cfg.Changed());

    // The eye button toggles the password between shown and hidden.
    page->MBB_SEEClick();
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    page->MBB_SEEClick();
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
}

TEST_F(Page, TypedTextIsMarkedUntilTheSavedTextReturns) {
    Make();
    EditCount edits(project);
    for (TEdit* field : {name, password}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QString saved = field->text();
        field->setFocus();
        field->end(false);
        QTest::keyClicks(field, "X");
        EXPECT_EQ(field->Color(), ConfigPage::EditedColour);
        EXPECT_TRUE(cfg.Changed());
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), saved);
        EXPECT_EQ(field->Color(), SystemColours::Window());
        EXPECT_FALSE(cfg.Changed());
    }
    EXPECT_EQ(cfg.nazwa(), "Brama");
    EXPECT_EQ(cfg.haslo(), "abc123");
    // Two edits per field, the X and the backspace that brings back the saved text, make 4; the
    // backspace counts as an edit even though the record ends unchanged.
    EXPECT_EQ(edits.count(), 4);
}

TEST_F(Page, NameAndPasswordTakeOnlyWhatTheCodePageHoldsAndNoControlCharacters) {
    Make();
    // Of "Жук € ä", the three Cyrillic letters are dropped one by one, while the spaces, the euro
    // sign and ä stay, giving " € ä".
    const QString typed = QString::fromUtf8("Жук € ä");
    for (TEdit* field : {name, password}) {
        field->clear();
        for (QChar c : typed)
            field->insert(QString(c)); // as typing inserts it
        EXPECT_EQ(field->text(), QString::fromUtf8(" € ä")) << field->objectName().toStdString();
        // A paste with a tab or a line break (from a copied grid row) is refused whole.
        field->insert(QStringLiteral("a\tb"));
        field->insert(QStringLiteral("c\n"));
        EXPECT_EQ(field->text(), QString::fromUtf8(" € ä")) << field->objectName().toStdString();
    }
}

TEST_F(Page, LengthsAreLimitedByTheFields) {
    Make();
    name->setFocus();
    name->selectAll();
    // Of 30 characters typed, the name keeps 24; the password below keeps 8 of 9.
    QTest::keyClicks(name, QString(30, QLatin1Char('n')));
    EXPECT_EQ(cfg.nazwa(), QString(24, QLatin1Char('n')));
    password->setFocus();
    password->selectAll();
    QTest::keyClicks(password, "123456789");
    EXPECT_EQ(cfg.haslo(), "12345678");
}

TEST_F(Page, SpinEditWritesTheOutputTime) {
    Make();
    EditCount edits(project);
    TMySpinEdit* spin = Time(2);
    const QColor normal = SpinColour(spin);
    EXPECT_NE(normal, ConfigPage::EditedColour);

    // Output 2 starts at 10 s, so one step up gives 11 and marks only that field.
    spin->UpClick();
    EXPECT_EQ(cfg.Tmn(2), 11);
    EXPECT_TRUE(cfg.Tmn_ed(2));
    EXPECT_FALSE(cfg.Tmn_ed(1));
    EXPECT_EQ(SpinColour(spin), ConfigPage::EditedColour);
    EXPECT_EQ(SpinColour(Time(1)), normal);
    EXPECT_EQ(edits.count(), 1);

    // Back at the saved 10 s the mark goes away, though this step still sends a second Edited.
    spin->DownClick();
    EXPECT_EQ(cfg.Tmn(2), 10);
    EXPECT_EQ(SpinColour(spin), normal);

    // A write makes the current record the saved one; the reload clears the marks.
    spin->SetValue(3600);
    EXPECT_EQ(cfg.Tmn(2), 3600);
    cfg.SetDt2bck();
    page->Reload();
    EXPECT_EQ(SpinColour(spin), normal);
    // Up, down and SetValue each raised Edited; the reload raised none, so the count stays 3.
    EXPECT_EQ(edits.count(), 3);
}

TEST_F(Page, LockCheckBoxWritesTheLock) {
    Make();
    lock->click();
    EXPECT_TRUE(cfg.block());
    EXPECT_EQ(lock->Color(), ConfigPage::EditedColour);
    lock->click();
    EXPECT_FALSE(cfg.block());
    EXPECT_EQ(lock->Color(), SystemColours::Window());

    cfg.SetData(ConfigAnswer(QStringLiteral("Brama"), QString(), 5, true));
    page->Reload();
    EXPECT_TRUE(lock->isChecked());
    EXPECT_EQ(lock->Color(), SystemColours::Window());
}

TEST_F(Page, ReloadMarksWhatDiffersFromTheSavedCopyWithoutRaisingEdited) {
    Make();
    EditCount edits(project);
    // Changed behind the page's back: the reload compares with the saved copy to mark the name and
    // output 3, and it sends no Edited.
    cfg.setNazwa(QStringLiteral("Furtka"));
    cfg.SetTmn(3, 99);
    page->Reload();
    EXPECT_EQ(name->text(), "Furtka");
    EXPECT_EQ(name->Color(), ConfigPage::EditedColour);
    EXPECT_EQ(SpinColour(Time(3)), ConfigPage::EditedColour);
    EXPECT_NE(password->Color(), ConfigPage::EditedColour);
    EXPECT_EQ(edits.count(), 0);
}

// The page follows the project's news by itself: what the link read or an undo put back shows
// without anyone telling the page, while its own edit leaves the field being typed in alone.
TEST_F(Page, FollowsTheProjectsNewsWithoutBeingTold) {
    Make();
    // TakeConfigRead reaches the page through the project's news alone; no Reload is called.
    project.TakeConfigRead(ConfigAnswer(QStringLiteral("Furtka"), QStringLiteral("zz9"), 7));
    EXPECT_EQ(name->text(), "Furtka");
    EXPECT_EQ(password->text(), "zz9");
    EXPECT_EQ(Time(1)->Value(), 7);

    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, "X");
    ASSERT_EQ(cfg.nazwa(), "FurtkaX");
    project.UndoStack().undo();
    EXPECT_EQ(name->text(), "Furtka") << "the undo shows on the page";
    EXPECT_NE(name->Color(), ConfigPage::EditedColour);
}

TEST(StatusIndicatorRule, ColoursAndCaptionsFollowTheStatus) {
    ManualClock clock;
    ScopedClock scoped(clock);
    TStatClass status;
    // AL on, AR off, LV on, contacts 1 and 4 switched, reception on.
    status.SetData(StatusAnswer(4, 0x01 | 0x04 | 0x08 | 0x40 | 0x80), true);
    const auto looks = StatusIndicatorLooks(status);
    EXPECT_EQ(looks[int(IndicatorSlot::AL)].colour, IndicatorColours::Red);
    EXPECT_EQ(looks[int(IndicatorSlot::AR)].colour, IndicatorColours::Green);
    EXPECT_EQ(looks[int(IndicatorSlot::LV)].colour, IndicatorColours::Red);
    EXPECT_EQ(looks[int(IndicatorSlot::Rx)].colour, IndicatorColours::Orange);
    const char* captions[4] = {"C1-NO", "C2-NC", "C3-NC", "C4-NO"};
    for (int k = 0; k < 4; ++k) {
        const IndicatorLook& look = looks[int(IndicatorSlot::C1) + k];
        EXPECT_EQ(look.caption, captions[k]);
        EXPECT_EQ(look.colour, k == 0 || k == 3 ? IndicatorColours::Red : IndicatorColours::Green);
    }
    EXPECT_TRUE(looks[int(IndicatorSlot::AL)].caption.isEmpty());

    // With the bits cleared, reception goes from orange to silver.
    status.SetData(StatusAnswer(4, 0), true);
    EXPECT_EQ(StatusIndicatorLooks(status)[int(IndicatorSlot::Rx)].colour,
              IndicatorColours::Silver);

    // Six seconds with no new status count as lost, and every look turns silver with no caption;
    // the page test below shows the page keeps the captions it already had.
    clock.Advance(6s);
    for (const IndicatorLook& look : StatusIndicatorLooks(status)) {
        EXPECT_EQ(look.colour, IndicatorColours::Silver);
        EXPECT_TRUE(look.caption.isEmpty());
    }
    // Luminance 240 - 50 = 190 steps of 240.
    EXPECT_EQ(IndicatorShade(QColor(255, 255, 255)), QColor(201, 201, 201));
}

TEST_F(Page, LostStatusTurnsIndicatorsSilverAndKeepsCaptions) {
    Make();
    status.SetData(StatusAnswer(4, 0x08 | 0x10), true);
    page->RefreshIndicators();
    TStatusIndicator* c1 = Indicator(IndicatorSlot::C1);
    TStatusIndicator* c3 = Indicator(IndicatorSlot::C3);
    EXPECT_EQ(c1->Caption(), "C1-NO");
    EXPECT_EQ(c1->Color(), IndicatorColours::Red);
    EXPECT_EQ(c3->Caption(), "C3-NC");
    EXPECT_EQ(Indicator(IndicatorSlot::AL)->Caption(), "Wejście AL");

    clock.Advance(6s);
    // Refreshed after the clock moves 6 s, every indicator turns silver while the captions set
    // before stay.
    page->RefreshIndicators();
    for (const char* indicator : IndicatorNames)
        EXPECT_EQ(Named<TStatusIndicator>(page.get(), indicator)->Color(),
                  IndicatorColours::Silver);
    EXPECT_EQ(c1->Caption(), "C1-NO");
    EXPECT_EQ(c3->Caption(), "C3-NC");
    EXPECT_EQ(Indicator(IndicatorSlot::Rx)->Caption(), "Odbiór");
}

TEST_F(Page, LastRemoteShowsPositionNameSerialAndKey) {
    remotes.Append(Remote(0, 1234, QStringLiteral("Pierwszy")));
    remotes.Append(Remote(5, 5001937, QString()));
    Make();
    // Position 5 with key byte 1 gives the label position + 1, an empty name as a space, the
    // serial padded to seven places and code as key byte + 1: "6:" " ", sn=5001937, code=2.
    status.SetData(StatusAnswer(4, 0, 5, 1), true);
    page->RefreshLastRemote();
    EXPECT_EQ(lastRemote->text(), "6:\" \", sn=5001937, code=2");

    status.SetData(StatusAnswer(4, 0, 0, 0), true);
    page->RefreshLastRemote();
    EXPECT_EQ(lastRemote->text(), "1:\"Pierwszy\", sn=   1234, code=1");

    // No remote holds position 9, so the label falls back to NoRemote.
    status.SetData(StatusAnswer(4, 0, 9, 0), true);
    page->RefreshLastRemote();
    EXPECT_EQ(lastRemote->text(), ConfigPage::NoRemote);
}

TEST_F(Page, LastRemoteFollowsAListThatChangedUnderTheRememberedHit) {
    remotes.Append(Remote(0, 1111, QStringLiteral("A")));
    remotes.Append(Remote(1, 2222, QStringLiteral("B")));
    remotes.Append(Remote(2, 3333, QStringLiteral("C")));
    Make();
    status.SetData(StatusAnswer(4, 0, 1, 0), true);
    page->RefreshLastRemote();
    EXPECT_EQ(lastRemote->text(), "2:\"B\", sn=   2222, code=1");
    // The remembered index 1 now holds another position: the search starts over.
    remotes[1].SetIndex(7);
    remotes[2].SetIndex(1);
    // The refresh finds the remote now at position 1 instead of reusing row 1.
    page->RefreshLastRemote();
    EXPECT_EQ(lastRemote->text(), "2:\"C\", sn=   3333, code=1");
}

TEST_F(Page, LastRemoteKeepsItsTextWhileTheStatusIsLost) {
    remotes.Append(Remote(5, 5001937, QString()));
    Make();
    status.SetData(StatusAnswer(4, 0, 5, 1), true);
    page->RefreshLastRemote();
    const QString shown = lastRemote->text();
    // Position 9 would give NoRemote, but with 6 s gone the status is lost and the shown text
    // stays.
    status.SetData(StatusAnswer(4, 0, 9, 0), true);
    clock.Advance(6s);
    page->RefreshLastRemote();
    EXPECT_EQ(lastRemote->text(), shown);
}

TEST_F(Page, RawLinesNeedTheServiceSwitch) {
    Make(4, false);
    EXPECT_FALSE(Shown(rawStatus));
    EXPECT_FALSE(Shown(rawConfig));
    // Without the service switch, the raw config is not written into the hidden line.
    page->SetRawConfig(cfg.GetData());
    EXPECT_TRUE(rawConfig->text().isEmpty());
}

TEST_F(Page, RawLinesNeverShowThePassword) {
    Make(4, true);
    EXPECT_TRUE(Shown(rawStatus));
    EXPECT_TRUE(Shown(rawConfig));
    // "abc123" is 61 62 63 31 32 33.
    const QString passwordHex = QStringLiteral("61 62 63 31 32 33");

    // The record as read starts with "02 "; its password shows as eight "**" groups, so the six
    // set bytes never appear in hex.
    page->SetRawConfig(cfg.GetData());
    EXPECT_TRUE(rawConfig->text().startsWith("02 "));
    EXPECT_FALSE(rawConfig->text().contains(passwordHex));
    EXPECT_EQ(rawConfig->text().count("**"), 8);

    // A record made here (code 0x00) and written to the controller.
    TCfgClass fresh;
    fresh.setHaslo(QStringLiteral("abc123"));
    // A written record's line starts with a space, then each byte as two hex digits and a space,
    // so its length is 1 + 3 × RecordSize; the password is masked the same way.
    page->SetRawConfigWritten(fresh.GetData());
    EXPECT_TRUE(rawConfig->text().startsWith(" 00 0A 00 "));
    EXPECT_FALSE(rawConfig->text().contains(passwordHex));
    EXPECT_EQ(rawConfig->text().count("**"), 8);
    EXPECT_EQ(rawConfig->text().size(), 1 + 3 * TCfgClass::RecordSize);

    // The status line starts with byte 0, the type 04 and the 1 that StatusAnswer puts in byte 2.
    page->SetRawStatus(status.GetData());
    EXPECT_TRUE(rawStatus->text().startsWith("00 04 01 "));
}
