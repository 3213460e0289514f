// The add-remotes window's controls follow its steps; the steps are ticked by hand.
#include "app/learning/new_remote_dialog.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "lang/text_table.h"
#include "support/gui_test_support.h"
#include "support/named_child.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class NewRemoteWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The first callback gives a serial's index in list, 0xFFFF for serial 0 and 1024 when the
        // serial is absent; the second reports the last heard serial once, clearing it, with the
        // list size as the count; the third records each remote added.
        form.Callbacks = {[this](uint32_t sn) -> uint16_t {
                              const int i = list.indexOf(sn);
                              return sn == 0 ? 0xFFFF : i < 0 ? 1024 : uint16_t(i);
                          },
                          [this](uint16_t& index, uint32_t& sn, uint16_t& count) {
                              index = 1024;
                              sn = std::exchange(heard, 0);
                              count = uint16_t(list.size());
                          },
                          [this](uint32_t sn, const QString& name) {
                              added.append({sn, name});
                          }};
        form.ResetState();
        // The steps start only after ResetState has cleared the form.
        form.Steps().Start();
    }

    // Each tick runs one step by hand, so the tests control exactly how far the window advances.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i)
            form.RunStep();
    }
    void Hear(uint32_t sn) {
        // The serial is read on the next tick and cleared by std::exchange, so each press is heard
        // only once.
        heard = sn;
        Tick();
    }
    // Both presses of a new remote.
    void Confirm(uint32_t sn) {
        // Two ticks before the first press, and five more before the second, bring the steps to
        // Confirmed.
        Tick(2);
        Hear(sn);
        Tick(5);
        Hear(sn);
        ASSERT_EQ(form.Steps().CurrentStep(), NewRemoteSteps::Confirmed);
    }
    static QColor Text(QWidget* w) { return w->palette().color(QPalette::WindowText); }
    static QColor Back(QWidget* w) { return w->palette().color(QPalette::Window); }

    QApplication& app = GuiApp();
    TForm_NewCz form;
    QLabel* info = Named<QLabel>(&form, "Label_info");
    TEdit* serial = Named<TEdit>(&form, "E_SN");
    TEdit* name = Named<TEdit>(&form, "E_name");
    QLabel* diagnostic = Named<QLabel>(&form, "Label2");
    TMyBitBtn* ok = Named<TMyBitBtn>(&form, "BB_OK");
    TMyBitBtn* next = Named<TMyBitBtn>(&form, "BB_next");
    QList<uint32_t> list;
    uint32_t heard = 0;
    QList<std::pair<uint32_t, QString>> added;
};

TEST_F(NewRemoteWindow, HeardSerialNumberIsShownWholeWhileTypingIsLimitedToSevenDigits) {
    Tick(2);
    // 4000000000 has ten digits but fits in uint32_t, and a heard serial is shown whole.
    Hear(4000000000u);
    EXPECT_EQ(serial->text(), QStringLiteral("4000000000"));
    EXPECT_EQ(form.Steps().RxSN(), 4000000000u);

    form.ResetState();
    // The letters and the dash are dropped and typing stops at seven digits, giving "1234567".
    QTest::keyClicks(serial, QStringLiteral("12a3-456789"));
    EXPECT_EQ(serial->text(), QStringLiteral("1234567"));
    EXPECT_EQ(form.Steps().CurrentStep(), NewRemoteSteps::WaitForRemote)
        << "typing restarts the wait";
    EXPECT_EQ(form.Steps().view().serial, QStringLiteral("1234567"));
}

TEST_F(NewRemoteWindow, PanelColoursFollowTheOutcome) {
    Tick(2);
    EXPECT_EQ(info->text(), ResourceText(64861));
    EXPECT_EQ(Text(info), QColor(Qt::white));
    EXPECT_EQ(Back(info), QColor(103, 41, 35));
    EXPECT_FALSE(name->isEnabled());

    // Serial 77 is at index 0, which the panel shows as position 1.
    list = {77};
    QTest::keyClicks(serial, QStringLiteral("77"));
    Tick();
    EXPECT_EQ(info->text(), QStringLiteral("Pilot już wczytany (poz.:1)"));
    EXPECT_EQ(Text(info), QColor(Qt::yellow));
    EXPECT_EQ(Back(info), QColor(128, 0, 0));

    Tick(10);
    Hear(2024);
    EXPECT_EQ(info->text(), ResourceText(64986));
    EXPECT_EQ(Text(info), QColor(Qt::white));
    // Grey while the first press is shown; after five ticks the panel asks for the second press.
    EXPECT_EQ(Back(info), QColor(112, 112, 112)) << "a press is not taken yet";
    Tick(5);
    EXPECT_EQ(info->text(), ResourceText(64987));
    EXPECT_EQ(Back(info), QColor(103, 41, 35)) << "press again now";
    Hear(2024);
    EXPECT_EQ(info->text(), ResourceText(64793));
    EXPECT_EQ(Text(info), QColor(Qt::yellow));
    EXPECT_EQ(Back(info), QColor(0, 128, 0));
    EXPECT_FALSE(serial->isEnabled());
    EXPECT_TRUE(name->isEnabled() && !name->isReadOnly());
    // The name field is filled from the serial and can then be edited.
    EXPECT_EQ(name->text(), QStringLiteral("Pilot sn:2024"));
    EXPECT_EQ(Text(diagnostic), Back(diagnostic)) << "the diagnostic line is not to be seen";
    EXPECT_EQ(diagnostic->text(), QStringLiteral("Rx: sn=2024 (nowy)"));
}

TEST_F(NewRemoteWindow, OkAddsTheEditedNameAndCloses) {
    Confirm(31337);
    EXPECT_TRUE(ok->isEnabled() && next->isEnabled());
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Brama wjazdowa, Kowalski"));
    // "Brama wjazdowa, " is 16 characters, so the rest of the typed text is dropped.
    EXPECT_EQ(name->text(), QStringLiteral("Brama wjazdowa, ")) << "16 typed at most";
    ok->click();
    // OK reports the serial and the edited name once through the add callback, then closes with
    // result 1.
    EXPECT_EQ(added, (QList<std::pair<uint32_t, QString>>{{31337, "Brama wjazdowa, "}}));
    EXPECT_EQ(form.result(), 1);
}

TEST_F(NewRemoteWindow, NextAddsAndEmptiesTheFields) {
    Confirm(4455);
    next->click();
    // After Next, one tick empties the fields and waits for a new remote, with OK and Next
    // disabled again.
    Tick();
    EXPECT_EQ(added.size(), 1);
    EXPECT_TRUE(serial->text().isEmpty() && name->text().isEmpty());
    EXPECT_TRUE(serial->isEnabled());
    EXPECT_FALSE(ok->isEnabled() || next->isEnabled());
}

TEST_F(NewRemoteWindow, FullListShowsTheMessageAndCloses) {
    // 1024 serials fill the list, so the count reported is 1024.
    for (uint32_t sn = 1; sn <= 1024; ++sn)
        list.append(sn);
    ModalAnswers answers{PressMessageButton(2)};
    form.open();
    // By the second tick the full list is found: the message shows, the window closes, its timer
    // stops, and nothing is added.
    Tick(2);
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64859)});
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(Named<QTimer>(&form, "T1")->isActive());
    EXPECT_TRUE(added.isEmpty());
}

} // namespace
