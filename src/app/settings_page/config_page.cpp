/*
 * Builds the main window's settings page and keeps it in step with the project's configuration and
 * status records. The page holds a name and password form, four output columns with run-time spin
 * edits, a lock checkbox, a panel of eight status indicators with the last-heard remote, and two
 * raw hex lines shown only in service mode. Each field's change handler writes its value into the
 * record through Project::EditConfig and then colours the field from the record's edited flag.
 * Reload fills every field with loading_ set, so the handlers it sets off name no undo step. The
 * constructor builds the widgets, sets texts and connects handlers before the first Reload, and
 * only then listens to the project.
 */
#include "config_page.h"

#include "app/page_parts/field_rules.h"
#include "app/project/project.h"
#include "controls/control_constants.h"
#include "controls/focus_ring.h"
#include "controls/my_bit_btn.h"
#include "controls/my_spin_edit.h"
#include "controls/painted_controls.h"
#include "device/config_record.h"
#include "device/hex_dump.h"
#include "device/status_record.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "model/remote_list.h"
#include "status_indicator.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Height of the text fields. The show-password button is four pixels larger, and the spin row
// keeps this as its minimum height.
constexpr int FieldHeight = 26;
const QColor CaptionInk(90, 90, 90);
const QColor TitleInk(40, 40, 40);
const QColor RuleColour(210, 210, 210);

// Used for captions whose text Change later names a step after; Change chops this colon off again.
QString WithColon(int number) {
    return ResourceText(number) + QLatin1Char(':');
}

// The size is set in pixels, so the layout's fixed sizes below match the text whatever the font's
// point size would give.
QFont PageFont(const char* family, int pixelSize, bool bold = false) {
    QFont f{QLatin1String(family)};
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& ink) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    // Remote names may look like markup; they show as they stand.
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ink);
    label->setPalette(pal);
    return label;
}

QLabel* Caption(QWidget* parent, const char* name) {
    return MakeLabel(parent, name, PageFont("Calibri", 15), CaptionInk);
}

// maxLength caps what can be typed, for example NameLength (24) for the name and PasswordLength
// (8) for the password. The height is always FieldHeight, and only the width varies.
TEdit* Field(QWidget* parent, const char* name, int maxLength, int width) {
    auto* edit = new TEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFrame(false);
    edit->setMaxLength(maxLength);
    edit->setFont(PageFont("Calibri", 16));
    edit->setFixedSize(width, FieldHeight);
    return edit;
}

// An unedited field gets the system window colour, which SetSpinColour turns into light grey for
// spin edits.
QColor MarkColour(bool edited) {
    return edited ? ConfigPage::EditedColour : SystemColours::Window();
}

// The spin edit shows a plain white field light grey on the white page, like TEdit.
void SetSpinColour(TMySpinEdit* spin, const QColor& c) {
    // Comparing with the colour actually shown skips setPalette when nothing changes, so repeated
    // handler runs cause no palette change. For example, the window colour becomes (244, 244, 244)
    // and is compared as such.
    const QColor shown = c == SystemColours::Window() ? QColor(244, 244, 244) : c;
    QPalette pal = spin->palette();
    if (pal.color(QPalette::Base) == shown)
        return;
    pal.setColor(QPalette::Base, shown);
    spin->setPalette(pal);
}

// A configuration record dumped on its own hides its password whatever its code byte (a
// record made here carries 0x00, not the read reply's 0x02).
QString ConfigRecordHex(const QByteArray& record) {
    // An empty record has no code byte to overwrite, so it returns an empty string before
    // indexing.
    if (record.isEmpty())
        return QString();
    // The copy carries the read reply's code byte so MaskedRecordHex masks its password. The
    // record's own first byte is then shown in place of the masked dump's first three characters.
    QByteArray asReply = record;
    asReply[0] = 0x02;
    return HexText(record.left(1)) + MaskedRecordHex(asReply).mid(3);
}

} // namespace

// Worked values: type 2 shows outputs 1 and 2 but not 3. Type 0 still shows output 1. An output of
// 0 or below is never shown.
bool OutputShown(int output, uint8_t type) {
    return output == 1 || (output > 1 && output <= type);
}

// cfg_, status_ and remotes_ are references to the project's own members, so every read below sees
// the project's current records.
ConfigPage::ConfigPage(Project& project, bool serviceMode, QWidget* parent)
    : QWidget(parent)
    , project_(project)
    , cfg_(project.ZVcfg)
    , status_(project.ZvStatus)
    , remotes_(project.PltList)
    , serviceMode_(serviceMode) {
    setObjectName(QStringLiteral("ConfigPage"));
    // Without autoFillBackground the white Window colour of the palette would not be painted.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(40, 28, 40, 20);
    page->setSpacing(0);
    BuildForm(page);
    BuildOutputs(page);
    BuildStatusPanel(page);
    SetTexts();
    ConnectHandlers();
    Reload();
    connect(&project_, &Project::changed, this, &ConfigPage::ProjectChanged);
    RefreshOutputTypes();
    RefreshIndicators();
}

void ConfigPage::BuildForm(QVBoxLayout* page) {
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    form->setContentsMargins(0, 0, 0, 0);
    NameCaption = Caption(this, "Lanel_nazwa");
    Edit_ZVname = Field(this, "Edit_ZVname", NameLength, 300);
    PasswordCaption = Caption(this, "Label2");
    Edit_ZVpass = Field(this, "Edit_ZVpass", PasswordLength, 180);
    // The name and password edits accept only ANSI characters. The password edit starts masked,
    // and MBB_SEEClick toggles that.
    UseBulletMask(Edit_ZVpass);
    AcceptAnsiOnly(Edit_ZVname);
    AcceptAnsiOnly(Edit_ZVpass);
    MBB_SEE = new TMyBitBtn(this);
    MBB_SEE->setObjectName(QStringLiteral("MBB_SEE"));
    MBB_SEE->setFixedSize(FieldHeight + 4, FieldHeight + 4);
    // Tab-only focus means clicking the button leaves focus in the password field.
    MBB_SEE->setFocusPolicy(Qt::TabFocus);
    // A screen reader names each field after its caption.
    NameCaption->setBuddy(Edit_ZVname);
    PasswordCaption->setBuddy(Edit_ZVpass);

    // The stretch keeps the password field and its button together at the left.
    auto* passRow = new QHBoxLayout;
    passRow->setSpacing(6);
    passRow->addWidget(Edit_ZVpass);
    passRow->addWidget(MBB_SEE);
    passRow->addStretch(1);
    form->addWidget(NameCaption, 0, 0);
    form->addWidget(Edit_ZVname, 0, 1, Qt::AlignLeft);
    form->addWidget(PasswordCaption, 1, 0);
    form->addLayout(passRow, 1, 1);
    // Only the field column stretches, so the caption column stays as wide as its longest caption.
    form->setColumnStretch(1, 1);
    page->addLayout(form);
    page->addSpacing(26);
}

void ConfigPage::BuildOutputs(QVBoxLayout* page) {
    // Object names for output columns 0..3, which are outputs 1..4.
    static const char* const titles[4] = {"Label1", "Label7", "Label12", "Label22"};
    static const char* const types[4] = {"Label3", "Label8", "Label13", "Label23"};
    static const char* const modes[4] = {"Label_ot1", "Label_ot2", "Label_ot3", "Label_ot4"};
    static const char* const times[4] = {"Label5", "Label10", "Label15", "Label25"};
    static const char* const spins[4] = {"MSE_o1", "MSE_o2", "MSE_o3", "MSE_o4"};
    static const char* const seconds[4] = {"Label6", "Label11", "Label16", "Label26"};

    auto* outputs = new QHBoxLayout;
    outputs->setSpacing(18);
    outputs->setContentsMargins(0, 0, 0, 0);
    // Each column is a two-column grid. Row 0 holds the title, row 1 the type caption and mode,
    // row 2 the time caption, and row 3 the spin edit beside its seconds label.
    for (int k = 0; k < 4; ++k) {
        auto* column = new QGridLayout;
        column->setHorizontalSpacing(6);
        column->setVerticalSpacing(6);
        OutputTitle[k] = MakeLabel(this, titles[k], PageFont("Calibri", 17, true), TitleInk);
        // The column of an output the type lacks keeps its room: the others stay above their
        // status indicators.
        QSizePolicy keepRoom = OutputTitle[k]->sizePolicy();
        keepRoom.setRetainSizeWhenHidden(true);
        OutputTitle[k]->setSizePolicy(keepRoom);
        TypeCaption[k] = Caption(this, types[k]);
        Label_ot[k] = MakeLabel(this, modes[k], PageFont("Calibri", 15, true), TitleInk);
        TimeCaption[k] = Caption(this, times[k]);
        auto* spin = new TMySpinEdit(this);
        spin->setObjectName(QLatin1String(spins[k]));
        // The spin range runs from 1 to TCfgClass::MaxSeconds, and four characters are the most
        // that can be typed.
        spin->SetMinValue(1);
        spin->SetMaxValue(TCfgClass::MaxSeconds);
        spin->setMaxLength(4);
        spin->setFont(PageFont("Calibri", 15));
        spin->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        spin->setFixedWidth(100);
        spin->resize(100, FieldHeight - 2);
        MSE_o[k] = spin;
        SecondsLabel[k] = Caption(this, seconds[k]);
        // As in the form, a screen reader names the spin edit after its time caption.
        TimeCaption[k]->setBuddy(spin);

        auto* typeRow = new QHBoxLayout;
        typeRow->setSpacing(0);
        typeRow->addWidget(TypeCaption[k]);
        typeRow->addWidget(Label_ot[k]);
        typeRow->addStretch(1);
        column->addWidget(OutputTitle[k], 0, 0, 1, 2);
        column->addLayout(typeRow, 1, 0, 1, 2);
        column->addWidget(TimeCaption[k], 2, 0, 1, 2);
        column->addWidget(spin, 3, 0);
        column->addWidget(SecondsLabel[k], 3, 1);
        column->setColumnStretch(1, 1);
        // Rows keep their height when a type hides the time field.
        column->setRowMinimumHeight(2, 20);
        column->setRowMinimumHeight(3, FieldHeight);
        column->setAlignment(Qt::AlignTop);
        // Equal stretch gives the four columns equal shares of the width.
        outputs->addLayout(column, 1);
    }
    page->addLayout(outputs);
    page->addSpacing(22);

    CB_block = new TMyCheckBox(this);
    CB_block->setObjectName(QStringLiteral("CB_block"));
    CB_block->setFont(PageFont("Calibri", 15));
    page->addWidget(CB_block, 0, Qt::AlignLeft);
    page->addSpacing(24);
}

void ConfigPage::BuildStatusPanel(QVBoxLayout* page) {
    // Names in IndicatorSlot order. Index i of Indicators is the slot with that number.
    static const char* const names[IndicatorCount] = {"AS_0",  "AS_1",  "AS_2",  "AS_o1",
                                                      "AS_o2", "AS_o3", "AS_o4", "AS_7"};
    Panel_ind = new QWidget(this);
    Panel_ind->setObjectName(QStringLiteral("Panel_ind"));
    auto* panel = new QVBoxLayout(Panel_ind);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(10);
    auto* rule = new QFrame(Panel_ind);
    rule->setFrameShape(QFrame::HLine);
    rule->setFixedHeight(1);
    // The rule is a one-pixel line whose fill and line colour are both RuleColour, so it shows as
    // a flat grey line.
    rule->setAutoFillBackground(true);
    QPalette rulePalette = rule->palette();
    rulePalette.setColor(QPalette::Window, RuleColour);
    rulePalette.setColor(QPalette::WindowText, RuleColour);
    rule->setPalette(rulePalette);
    panel->addWidget(rule);
    StateTitle = MakeLabel(Panel_ind, "Label4", PageFont("Calibri Light", 22, true), TitleInk);
    panel->addWidget(StateTitle);

    // Inputs, LV and reception in the first row, the four contacts in the second.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(12);
    for (int i = 0; i < IndicatorCount; ++i) {
        auto* indicator = new TStatusIndicator(Panel_ind);
        indicator->setObjectName(QLatin1String(names[i]));
        indicator->setFixedHeight(30);
        indicator->setMinimumWidth(150);
        Indicators[i] = indicator;
    }
    // Maps grid positions to slots. Row 0 is AL, AR, LV, Rx, and row 1 is C1 to C4.
    const int places[2][4] = {{int(IndicatorSlot::AL), int(IndicatorSlot::AR),
                               int(IndicatorSlot::LV), int(IndicatorSlot::Rx)},
                              {int(IndicatorSlot::C1), int(IndicatorSlot::C2),
                               int(IndicatorSlot::C3), int(IndicatorSlot::C4)}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            grid->addWidget(Indicators[places[row][col]], row, col);
    panel->addLayout(grid);
    panel->addSpacing(8);

    auto* lastRow = new QHBoxLayout;
    lastRow->setSpacing(10);
    Label_lastplt = Caption(Panel_ind, "Label_lastplt");
    Label_lplt = MakeLabel(Panel_ind, "Label_lplt", PageFont("Calibri", 15, true), TitleInk);
    lastRow->addWidget(Label_lastplt);
    lastRow->addWidget(Label_lplt);
    lastRow->addStretch(1);
    panel->addLayout(lastRow);

    page->addWidget(Panel_ind);
    page->addStretch(1);

    // Both raw lines always exist but are only visible in service mode. Their setters also check
    // serviceMode_, so nothing is written into them otherwise.
    RawStatusEdit = new TEdit(this);
    RawStatusEdit->setObjectName(QStringLiteral("Edit2"));
    RawConfigEdit = new TEdit(this);
    RawConfigEdit->setObjectName(QStringLiteral("Edit3"));
    for (TEdit* raw : {RawStatusEdit, RawConfigEdit}) {
        raw->setFrame(false);
        raw->setReadOnly(true);
        raw->setFont(PageFont("Calibri", 13));
        raw->setFixedHeight(22);
        raw->setVisible(serviceMode_);
        page->addSpacing(6);
        page->addWidget(raw);
    }
}

// The contact captions set here stay until StatusIndicatorLooks supplies captions from a fresh
// status. A timed-out status brings no caption, so the last ones remain.
void ConfigPage::SetTexts() {
    NameCaption->setText(WithColon(Text::Name));
    PasswordCaption->setText(WithColon(Text::LinkPassword));
    MBB_SEE->setToolTip(QCoreApplication::translate("TFORM1", "Pokaż hasło", "MBB_SEE.Hint"));
    static const int titles[4] = {Text::Output1, Text::Output2, Text::Output3, Text::Output4};
    for (int k = 0; k < 4; ++k) {
        OutputTitle[k]->setText(ResourceText(titles[k]));
        // The type caption gets ": " rather than a bare colon, as its mode label follows on the
        // same row.
        TypeCaption[k]->setText(ResourceText(Text::OutputType) + QStringLiteral(": "));
        TimeCaption[k]->setText(WithColon(Text::RunTime));
        SecondsLabel[k]->setText(ResourceText(Text::Seconds));
        // Four fields share their caption: the output tells them apart.
        MSE_o[k]->setAccessibleName(ResourceText(titles[k]) + QStringLiteral(", ") +
                                    ResourceText(Text::RunTime));
        MSE_o[k]->setAccessibleDescription(ResourceText(Text::Seconds));
    }
    CB_block->setText(ResourceText(Text::ButtonProgrammingLock));
    StateTitle->setText(ResourceText(Text::State));
    Indicators[int(IndicatorSlot::AL)]->SetCaption(ResourceText(Text::InputAL));
    Indicators[int(IndicatorSlot::AR)]->SetCaption(ResourceText(Text::InputAR));
    Indicators[int(IndicatorSlot::LV)]->SetCaption(ResourceText(Text::OutputLV));
    Indicators[int(IndicatorSlot::C1)]->SetCaption(
        QCoreApplication::translate("TFORM1", "NC1", "AS_o1.Caption"));
    Indicators[int(IndicatorSlot::C2)]->SetCaption(
        QCoreApplication::translate("TFORM1", "NC2", "AS_o2.Caption"));
    Indicators[int(IndicatorSlot::C3)]->SetCaption(
        QCoreApplication::translate("TFORM1", "NC3", "AS_o3.Caption"));
    Indicators[int(IndicatorSlot::C4)]->SetCaption(
        QCoreApplication::translate("TFORM1", "NC4", "AS_o4.Caption"));
    Indicators[int(IndicatorSlot::Rx)]->SetCaption(ResourceText(Text::Reception));
    Label_lastplt->setText(WithColon(Text::LastHeardRemote));
}

void ConfigPage::ConnectHandlers() {
    connect(Edit_ZVname, &QLineEdit::textChanged, this, &ConfigPage::Edit_ZVnameChange);
    connect(Edit_ZVpass, &QLineEdit::textChanged, this, &ConfigPage::Edit_ZVpassChange);
    for (int k = 0; k < 4; ++k)
        connect(MSE_o[k], &QLineEdit::textChanged, this, [this, k] { OutputTimeChange(k + 1); });
    connect(CB_block, &QCheckBox::toggled, this, &ConfigPage::CB_blockClick);
    // The lambda drops clicked's checked argument.
    connect(MBB_SEE, &QPushButton::clicked, this, [this] { MBB_SEEClick(); });
}

// Only an opened project refreshes the output types here. Any change that touches the
// configuration and was not an edit reloads the fields.
void ConfigPage::ProjectChanged(ProjectChange why, ProjectPart part) {
    if (why == ProjectChange::Opened)
        RefreshOutputTypes();
    // The page shows what it was edited into already; anything else it reloads.
    if (Touches(part, ProjectPart::Config) && why != ProjectChange::Edited)
        Reload();
}

// The step is named after the caption without its trailing colon. For example, a caption "X:"
// gives a step named from "X".
void ConfigPage::Change(const QString& caption, bool typed,
                        const std::function<void(TCfgClass&)>& change) {
    QString name = caption;
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    // While the page reloads, the record only takes back what the fields show: no step.
    const QString step = loading_ ? QString() : FormattedText(Text::FieldChangeStep, name);
    // The callable refers to this call's change and step by reference, so it is only valid while
    // Change runs.
    project_.EditConfig(
        [&](TCfgClass& cfg) {
            change(cfg);
            return step;
        },
        typed);
}

// loading_ stays true through every setText, because each one fires its field's handler, and
// through RunChangeHandlers. Changes made here therefore carry an empty step.
void ConfigPage::Reload() {
    loading_ = true;
    Edit_ZVname->setText(cfg_.nazwa());
    Edit_ZVpass->setText(cfg_.haslo());
    // Outputs are hidden or shown before their spin values are set.
    AdaptToType(status_.Typ());
    for (int k = 0; k < 4; ++k)
        MSE_o[k]->SetValue(cfg_.Tmn(k + 1));
    CB_block->setChecked(cfg_.block());
    // Runs after all fields hold the record's values, so every colour is computed from the final
    // state.
    RunChangeHandlers();
    loading_ = false;
}

void ConfigPage::SetHeld(bool held) {
    // Read-only rather than disabled: the change handlers skip disabled fields.
    Edit_ZVname->setReadOnly(held);
    Edit_ZVpass->setReadOnly(held);
    for (TMySpinEdit* spin : MSE_o)
        spin->setReadOnly(held);
    // A checkbox has no read-only state, so it is disabled instead. While held, RunChangeHandlers
    // skips it.
    CB_block->setEnabled(!held);
}

void ConfigPage::AdaptToType(uint8_t type) {
    // Index 0, output 1, is never hidden. For each of indices 1..3 the whole column and its
    // contact indicator C1 + k follow OutputShown. For example, type 2 hides outputs 3 and 4
    // together with C3 and C4.
    for (int k = 1; k < 4; ++k) {
        const bool shown = OutputShown(k + 1, type);
        for (QWidget* part : std::initializer_list<QWidget*>{
                 OutputTitle[k], TypeCaption[k], Label_ot[k], TimeCaption[k], MSE_o[k],
                 SecondsLabel[k], Indicators[int(IndicatorSlot::C1) + k]})
            part->setVisible(shown);
    }
}

// Every enabled entry control runs its handler again, so the marks follow the record.
void ConfigPage::RunChangeHandlers() {
    // Hidden output fields are still enabled, so their handlers run as well.
    if (Edit_ZVname->isEnabled())
        Edit_ZVnameChange();
    if (Edit_ZVpass->isEnabled())
        Edit_ZVpassChange();
    for (int k = 0; k < 4; ++k)
        if (MSE_o[k]->isEnabled())
            OutputTimeChange(k + 1);
    if (CB_block->isEnabled())
        CB_blockClick();
}

void ConfigPage::Edit_ZVnameChange() {
    const QString text = Edit_ZVname->text();
    Change(NameCaption->text(), true, [&text](TCfgClass& cfg) { cfg.setNazwa(text); });
    // The colour is read back from the record after the change, so it reflects what the record
    // kept rather than the text typed.
    Edit_ZVname->SetColor(MarkColour(cfg_.nazwa_ed()));
}

void ConfigPage::Edit_ZVpassChange() {
    const QString text = Edit_ZVpass->text();
    Change(PasswordCaption->text(), true, [&text](TCfgClass& cfg) { cfg.setHaslo(text); });
    Edit_ZVpass->SetColor(MarkColour(cfg_.haslo_ed()));
}

void ConfigPage::OutputTimeChange(int output) {
    TMySpinEdit* spin = MSE_o[output - 1];
    // The spin range of 1..MaxSeconds is what lets the value be cast to uint16_t.
    const auto seconds = static_cast<uint16_t>(spin->Value());
    // The caption passed is the title, ": " and the time caption, which itself ends in a colon.
    // Change chops that last colon, so the step reads "<title>: <run time>".
    Change(OutputTitle[output - 1]->text() + QStringLiteral(": ") + TimeCaption[output - 1]->text(),
           true, [output, seconds](TCfgClass& cfg) { cfg.SetTmn(output, seconds); });
    // Spin edits are coloured through SetSpinColour rather than SetColor.
    SetSpinColour(spin, MarkColour(cfg_.Tmn_ed(output)));
}

void ConfigPage::CB_blockClick() {
    const bool locked = CB_block->isChecked();
    // Not typed, so each toggle of the checkbox makes a step of its own.
    Change(CB_block->text(), false, [locked](TCfgClass& cfg) { cfg.setBlock(locked); });
    CB_block->SetColor(MarkColour(cfg_.block_ed()));
}

void ConfigPage::SetSeeIcon(const QImage& icon, const QImage& hoverIcon) {
    ApplyHeaderIconStyle(MBB_SEE, icon, hoverIcon, Qt::white);
}

void ConfigPage::MBB_SEEClick() {
    // Each click flips the echo mode between Password and Normal.
    Edit_ZVpass->setEchoMode(Edit_ZVpass->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                            : QLineEdit::Password);
}

void ConfigPage::RefreshOutputTypes() {
    // A status from a controller of another type brings its outputs with it.
    AdaptToType(status_.Typ());
    for (int k = 0; k < 4; ++k)
        Label_ot[k]->setText(status_.Trybstr(k + 1));
}

void ConfigPage::RefreshIndicators() {
    const auto looks = StatusIndicatorLooks(status_);
    for (int i = 0; i < IndicatorCount; ++i)
        Indicators[i]->Show(looks[i]);
}

// The remembered index is tried only when it is above 0, within the list and still at the
// position. Otherwise the list is scanned, the hit is remembered, and -1 comes back when no remote
// has the position.
int ConfigPage::FindRemote(int position, int& remembered) const {
    if (remembered > 0 && remembered < remotes_.size() && remotes_[remembered].idx() == position)
        return remembered;
    for (int i = 0; i < remotes_.size(); ++i) {
        if (remotes_[i].idx() == position) {
            remembered = i;
            return i;
        }
    }
    return -1;
}

void ConfigPage::RefreshLastRemote() {
    // A timed-out status leaves the label showing whatever it showed last.
    if (status_.TimeOuted())
        return;
    const int position = status_.LastIDX();
    const int named = FindRemote(position, nameHit_);
    const int serial = FindRemote(position, serialHit_);
    // If either lookup finds no remote, the label shows NoRemote.
    if (named < 0 || serial < 0) {
        Label_lplt->setText(NoRemote);
        return;
    }
    QString name = remotes_[named].nazwa();
    // An empty name is shown as one space between the quotes.
    if (name.isEmpty())
        name = QStringLiteral(" ");
    // The position is shown 1-based, and the serial is padded to seven places. For example,
    // position 0, name "P", serial 1234 and key 3 give 1:"P", sn=   1234, code=3.
    Label_lplt->setText(QString::asprintf("%d:\"%s\", sn=%7u, code=%d", position + 1,
                                          name.toUtf8().constData(), remotes_[serial].sn(),
                                          int(status_.LastKey())));
}

void ConfigPage::SetRawStatus(const QByteArray& answer) {
    // The status answer is shown masked, as MaskedRecordHex gives it.
    if (serviceMode_)
        RawStatusEdit->setText(MaskedRecordHex(answer));
}

void ConfigPage::SetRawConfig(const QByteArray& answer) {
    if (serviceMode_)
        RawConfigEdit->setText(ConfigRecordHex(answer));
}

void ConfigPage::SetRawConfigWritten(const QByteArray& record) {
    // The written record goes through ConfigRecordHex like an answer, so its password is hidden
    // too.
    if (serviceMode_)
        RawConfigEdit->setText(QLatin1Char(' ') + ConfigRecordHex(record));
}

bool ConfigPage::focusNextPrevChild(bool next) {
    // MoveFocusWithin is asked first, and Qt's own tab order is used only when it returns false.
    return MoveFocusWithin(this, next) || QWidget::focusNextPrevChild(next);
}
