/*
 * Builds and runs the main window. It has a top bar with the controller labels, the connection
 * button and the header buttons, a column of navigation tiles, a stack of settings, remote-list
 * and test pages, and a status strip laid over its own row. Three timers drive it: one refreshes
 * the connection button, one serves the right menu and one ticks while idle. Project changes
 * arrive through the changed signal and decide which pages reload. Every visible text comes from
 * SetTexts, which can be run again.
 */
#include "main_window.h"

#include "app/page_parts/status_strip.h"
#include "app/remote_list/remote_list_page.h"
#include "app/resources/app_icons.h"
#include "app/settings_page/config_page.h"
#include "app/startup/version_info.h"
#include "controls/control_accessibility.h"
#include "controls/my_bit_btn.h"
#include "controls/my_panel.h"
#include "controls/painted_controls.h"
#include "lang/text_case.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "link/port_list.h"
#include "main_window_style.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using namespace std::chrono_literals;

// Period of TimerIdle; the first tick is the one that selects the settings page.
constexpr auto IdleInterval = 333ms;
// How often RefreshConnButton brings the connection button's picture and caption in line with the
// port.
constexpr auto ButtonTimerInterval = 500ms;
// Interval of TimerRightMenu, which is connected to TimerRightMenuTimer but not started in the
// constructor.
constexpr auto MenuCloseDelay = 200ms;

// The connection button shows the port, or says there is none to open.
QString PortCaption(const TComm64* comm) {
    // An empty device name means no port is chosen, and the no-port text is shown in its place.
    return comm->DeviceName().isEmpty() ? ResourceText(Text::NoPort) : comm->DeviceName();
}

// autoFillBackground is what makes the palette's Window colour get painted; without it the panel
// would stay see-through.
QWidget* ColouredPanel(QWidget* parent, const char* name, const QColor& colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

QLabel* TopBarLabel(QWidget* parent, const char* name, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Calibri Light"));
    font.setPixelSize(15);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    // The controller's identification may look like markup; it shows as it stands.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TForm1::TForm1(const StartupOptions& options, QWidget* parent)
    : QWidget(parent)
    , options_(options) {
    setObjectName(QStringLiteral("Form1"));
    ReadAsWindow(this);
    resize(MainStyle::ClientWidth, MainStyle::ClientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    QFont font(QStringLiteral("Calibri Light"));
    font.setPixelSize(15);
    setFont(font);

    // The link and its port are set up before BuildTopBar, which puts the port's name on the
    // connection button.
    link_ = new Conversation(*this, this);
    link_->setObjectName(QStringLiteral("Link"));
    // The saved first-start port goes in first; a --port value then replaces it for this run only.
    Port()->setDeviceName(FirstStartPort());
    if (!options_.portOverride.isEmpty())
        Port()->setDeviceName(options_.portOverride);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    BuildTopBar();
    column->addWidget(topBar_);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    column->addLayout(body, 1);
    BuildNavigation();
    body->addWidget(navigation_);
    // The strip's own room above the pages: a message coming or going moves no control.
    auto* pageSide = new QVBoxLayout;
    pageSide->setSpacing(0);
    body->addLayout(pageSide, 1);
    auto* stripPlace = new QWidget(this);
    stripPlace->setObjectName(QStringLiteral("Panel_status"));
    pageSide->addWidget(stripPlace);
    BuildPages();
    pageSide->addWidget(pages_, 1);
    Label_status = new StatusStrip(this);
    // The strip is created after the pages and is not added to a layout, so as a later child it
    // stacks above them. LieOver ties it to the reserved row.
    Label_status->LieOver(stripPlace);
    BuildRightMenu();
    BuildTestPage();
    BuildLink();
    BuildKeys();
    // SetTexts comes after every Build step because it writes captions on tiles, menu entries and
    // keys that those steps create.
    SetTexts();
    // Never smaller than the pages' own layouts need: the controls would be cut or overlap.
    setMinimumSize(column->minimumSize().expandedTo(QSize(800, 560)));

    // The tests tile is built in every mode and only hidden outside service mode, so its page
    // still exists in the stack.
    if (!options_.serviceMode)
        MyPanel_testy->hide();

    // Started at once, it ticks for the whole life of the window.
    connButtonTimer_ = new QTimer(this);
    connButtonTimer_->setObjectName(QStringLiteral("Timer1"));
    connButtonTimer_->setInterval(ButtonTimerInterval);
    connect(connButtonTimer_, &QTimer::timeout, this, &TForm1::RefreshConnButton);
    connButtonTimer_->start();
    TimerRightMenu = new QTimer(this);
    TimerRightMenu->setObjectName(QStringLiteral("TimerRigthMenu"));
    TimerRightMenu->setInterval(MenuCloseDelay);
    connect(TimerRightMenu, &QTimer::timeout, this, &TForm1::TimerRightMenuTimer);
    TimerIdle = new QTimer(this);
    TimerIdle->setObjectName(QStringLiteral("TimerIdle"));
    TimerIdle->setInterval(IdleInterval);
    connect(TimerIdle, &QTimer::timeout, this, &TForm1::TimerIdleTimer);
    TimerIdle->start();

    // The design shows the remote list until the first idle tick selects the settings.
    pages_->setCurrentWidget(TS_PLT);
    firstTickPending_ = true;
}

TForm1::~TForm1() {
    // The destructor body runs before QWidget destroys the child widgets, so FormDestroy still
    // finds them in place.
    FormDestroy();
}

void TForm1::BuildTopBar() {
    // The bar is a column: the row of logo, labels and buttons on top, with the thin progress
    // panel below it.
    topBar_ = ColouredPanel(this, "Panel1", MainStyle::TopBar);
    topBar_->setFixedHeight(MainStyle::TopBarHeight);
    auto* bar = new QVBoxLayout(topBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(0);
    bar->addLayout(row, 1);

    auto* logo = new QLabel(topBar_);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setFixedSize(253, 43);
    logo->setPixmap(QPixmap::fromImage(AppLogo()));
    row->addWidget(logo);
    Label_ZVver = TopBarLabel(topBar_, "Label_ZVver", MainStyle::VersionGrey);
    Label_ver = TopBarLabel(topBar_, "Label_ver", Qt::white);
    Label_ind = TopBarLabel(topBar_, "Label_ind", Qt::white);
    // The activity mark blinks with every status answer: a fixed size and its own background
    // keep that a repaint of the mark alone, with no new layout of the bar.
    Label_ind->setFixedSize(18, MainStyle::TopBarHeight - MainStyle::ProgressPanelHeight);
    Label_ind->setAutoFillBackground(true);
    QPalette dark = Label_ind->palette(); // its background is the bar's, not a grey block
    dark.setColor(QPalette::Window, MainStyle::TopBar);
    Label_ind->setPalette(dark);
    Label_ind->setAlignment(Qt::AlignCenter);
    row->addSpacing(12);
    row->addWidget(Label_ZVver);
    row->addWidget(Label_ver);
    row->addSpacing(6); // the mark stands beside the serial number, not against it
    row->addWidget(Label_ind);
    row->addStretch(1);

    // Closed, connecting (amber), connected (green under the pointer), no answer (red).
    connPictures_[0] = AppIcon(QStringLiteral("disconn"), Qt::white, 20);
    connPictures_[1] = AppIcon(QStringLiteral("disconn"), Qt::white, 20);
    connPictures_[2] = AppIcon(QStringLiteral("connecting"), QColor(255, 200, 70), 20);
    connPictures_[3] = AppIcon(QStringLiteral("connecting"), Qt::white, 20);
    connPictures_[4] = AppIcon(QStringLiteral("conn"), Qt::white, 20);
    connPictures_[5] = AppIcon(QStringLiteral("conn1"), Qt::white, 20);
    connPictures_[6] = AppIcon(QStringLiteral("connecting"), QColor(255, 120, 110), 20);
    connPictures_[7] = AppIcon(QStringLiteral("connecting"), Qt::white, 20);

    MBB_conn = new TMyBitBtn(topBar_);
    MBB_conn->setObjectName(QStringLiteral("MBB_conn"));
    ApplyActionButtonStyle(MBB_conn, connPictures_[0]);
    MBB_conn->SetPngHImage(connPictures_[1]);
    MBB_conn->SetColor(MainStyle::Accent);
    MBB_conn->SetFontColor(Qt::white);
    MBB_conn->setFixedSize(78, 43);
    MBB_conn->SetLayout(TButtonLayout::GlyphTop);
    MBB_conn->SetSpacing(0);
    MBB_conn->setText(PortCaption(Port()));

    // Each header button gets the icon twice, in light grey and in white, on the bar's own colour,
    // at a fixed 43-pixel height.
    const auto headerButton = [this](const char* name, const QString& picture, int width) {
        auto* button = new TMyBitBtn(topBar_);
        button->setObjectName(QLatin1String(name));
        ApplyHeaderIconStyle(button, AppIcon(picture, QColor(220, 220, 220), 26),
                             AppIcon(picture, Qt::white, 26), MainStyle::TopBar);
        button->setFixedSize(width, 43);
        return button;
    };
    MBB_READ = headerButton("MBB_READ", QStringLiteral("read"), 43);
    MBB_WRITE = headerButton("MBB_WRITE", QStringLiteral("write"), 43);
    MBB_menu = headerButton("MBB_menu", QStringLiteral("menu"), 32);
    row->addWidget(MBB_conn);
    row->addSpacing(6);
    row->addWidget(MBB_READ);
    row->addWidget(MBB_WRITE);
    row->addSpacing(6);
    row->addWidget(MBB_menu);
    connect(MBB_menu, &QPushButton::clicked, this, &TForm1::MBB_menuClick);

    auto* progressPanel = ColouredPanel(topBar_, "Panel4", MainStyle::Accent);
    progressPanel->setFixedHeight(MainStyle::ProgressPanelHeight);
    auto* progressRow = new QVBoxLayout(progressPanel);
    progressRow->setContentsMargins(0, 2, 0, 2);
    progress_ = new QProgressBar(progressPanel);
    progress_->setObjectName(QStringLiteral("Gauge1"));
    progress_->setFixedHeight(3);
    progress_->setTextVisible(false);
    // Not Qt's reset -1: the activity mark blinks when a transfer moves, not while it waits.
    progress_->setValue(0);
    progress_->setStyleSheet(QStringLiteral("QProgressBar { border: 0; background: %1; }"
                                            "QProgressBar::chunk { background: %2; }")
                                 .arg(MainStyle::Accent.name(), MainStyle::Lime.name()));
    // The bar is hidden at rest. RefreshVersionLabels treats a visible bar as a transfer under
    // way.
    progress_->hide();
    progressRow->addWidget(progress_);
    bar->addWidget(progressPanel);
}

void TForm1::BuildNavigation() {
    navigation_ = ColouredPanel(this, "Panel2", MainStyle::Navigation);
    navigation_->setFixedWidth(MainStyle::NavigationWidth);
    auto* column = new QVBoxLayout(navigation_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Three pictures, one per tile in Tag order; the settings picture serves the tests tile as
    // well.
    for (const char* picture : {"ic_conf", "ic_keyfob", "ic_conf"}) {
        // Drawn for the pixel ratio of the screen they show on.
        navImages_.Add([picture](qreal ratio) {
            return AppIcon(QLatin1String(picture), Qt::white, 25, ratio);
        });
        navSelectedImages_.Add([picture](qreal ratio) {
            return AppIcon(QLatin1String(picture), MainStyle::Accent, 25, ratio);
        });
    }
    // Tag is both the tile's image index and the page index NavigationTileClick switches to, so
    // tiles must be built in the same order as BuildPages adds pages.
    const auto entry = [this, column](const char* name, int tag) {
        auto* tile = new TMyPanel(navigation_);
        tile->setObjectName(QLatin1String(name));
        tile->setProperty("Tag", tag);
        ApplyNavigationTileStyle(tile, &navImages_, &navSelectedImages_);
        tile->SetImageIndex(tag);
        column->addWidget(tile);
        connect(tile, &TMyPanel::clicked, this, [this, tile] { NavigationTileClick(tile); });
        return tile;
    };
    settingsTile_ = entry("MyPanel1", 0);
    listTile_ = entry("MyPanel2", 1);
    MyPanel_testy = entry("MyPanel_testy", 2);
    settingsTile_->SetDownPanel(listTile_);
    listTile_->SetDownPanel(settingsTile_);
    column->addStretch(1);
    // A hidden text box that collects the remote page's MemoLine output. BuildPages finds it by
    // name, so BuildNavigation has to run first.
    auto* memo = new QPlainTextEdit(navigation_);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->hide();
    column->addWidget(memo);
}

void TForm1::BuildPages() {
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    const auto page = [this](const char* name) {
        auto* sheet = new QWidget(pages_);
        sheet->setObjectName(QLatin1String(name));
        pages_->addWidget(sheet);
        return sheet;
    };
    // The order of the page calls fixes the stack indices: settings 0, remote list 1, tests 2.
    TS_cfg = page("TS_cfg");
    auto* cfgLayout = new QVBoxLayout(TS_cfg);
    cfgLayout->setContentsMargins(0, 0, 0, 0);
    configPage = new ConfigPage(project_.ZVcfg, project_.ZvStatus, project_.PltList,
                                options_.serviceMode, TS_cfg);
    cfgLayout->addWidget(configPage);
    // Page edits are recorded in the project as Config or List changes, with `continued` passed on
    // as it came.
    connect(configPage, &ConfigPage::Edited, this, [this](const QString& action, bool continued) {
        project_.Edited(ProjectPart::Config, action, continued);
    });
    configPage->SetSeeIcon(AppIcon(QStringLiteral("eye"), QColor(128, 128, 128), 20),
                           AppIcon(QStringLiteral("eye"), QColor(0, 0, 128), 20));
    TS_PLT = page("TS_PLT");
    auto* pltLayout = new QVBoxLayout(TS_PLT);
    pltLayout->setContentsMargins(0, 0, 0, 0);
    Label_partial = new QLabel(TS_PLT);
    Label_partial->setObjectName(QStringLiteral("Label_partial"));
    Label_partial->setStyleSheet(QStringLiteral("color: #C62828; padding: 8px 12px 0 12px;"));
    Label_partial->setWordWrap(true);
    Label_partial->hide();
    pltLayout->addWidget(Label_partial);
    remotePage = new RemoteListPage(project_.PltList, project_.ZvStatus, project_.PltBitList,
                                    project_.Plt_LV_List, options_.serviceMode, TS_PLT);
    pltLayout->addWidget(remotePage);
    if (auto* memo = navigation_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
        connect(remotePage, &RemoteListPage::MemoLine, memo, &QPlainTextEdit::appendPlainText);
    connect(remotePage, &RemoteListPage::Edited, this,
            [this](const QString& action, bool continued) {
                project_.Edited(ProjectPart::List, action, continued);
            });
    // Every project change reaches ProjectChanged, which picks what to refresh.
    connect(&project_, &Project::changed, this, &TForm1::ProjectChanged);
    connect(remotePage, &RemoteListPage::EditRefused, this, &TForm1::SayProjectHeld);
    testSheet_ = page("TabSheet4");
    // The lambda drops the new index; PageChanged reads currentIndex itself.
    connect(pages_, &QStackedWidget::currentChanged, this, [this] { PageChanged(); });
}

// SetTexts re-reads every caption from the text table. It calls ShowPortFailure with the stored
// reason, which rebuilds the connection button's hint, its accessible name and the version labels
// in the current language.
void TForm1::SetTexts() {
    Label_ind->setToolTip(ResourceText(Text::ActivityHint));
    ShowPortFailure(portFailure_);
    settingsTile_->SetCaption(ResourceText(Text::Settings));
    listTile_->SetCaption(ResourceText(Text::RemoteList));
    MyPanel_testy->SetCaption(
        QCoreApplication::translate("TFORM1", "Testy", "MyPanel_testy.Caption"));
    MP_Load->SetCaption(UpperCase(ResourceText(Text::Open)));
    MP_Recent->SetCaption(UpperCase(ResourceText(Text::RecentProjects)));
    MP_Find->SetCaption(UpperCase(ResourceText(Text::FindRemote)));
    MP_Save->SetCaption(UpperCase(ResourceText(Text::Save)));
    MP_SaveAs->SetCaption(UpperCase(ResourceText(Text::SaveAs)));
    MP_conn->SetCaption(UpperCase(ResourceText(Text::ConnectionButton)));
    MP_konf->SetCaption(UpperCase(ResourceText(Text::Configuration)));
    MP_LANG->SetCaption(UpperCase(ResourceText(Text::Language)));
    MP_Oprog->SetCaption(UpperCase(ResourceText(Text::About)));
    MP_Print->SetCaption(UpperCase(ResourceText(Text::Print)));
    MP_Pdf->SetCaption(UpperCase(ResourceText(Text::SaveAsPdf)));
    MP_Backups->SetCaption(UpperCase(ResourceText(Text::Backups)));
    MP_CsvOut->SetCaption(UpperCase(ResourceText(Text::CsvExport)));
    MP_CsvIn->SetCaption(UpperCase(ResourceText(Text::CsvImport)));
    RefreshUndoEntries();
    Label_partial->setText(ResourceText(Text::PartialListNotice));
    // The stored flag is passed back in so the partial-list notice and the title keep their state
    // after the texts change.
    MarkListPartial(listPartial_);
    SetKeyTexts();
}

// A Tag outside the page range is ignored. Clicking the settings tile while page 0 is already
// shown changes nothing in the stack and emits no signal, so PageChanged is called directly and
// the settings still reload.
void TForm1::NavigationTileClick(TMyPanel* entry) {
    const int index = entry->property("Tag").toInt();
    if (index < 0 || index >= pages_->count())
        return;
    const bool changed = pages_->currentIndex() != index;
    pages_->setCurrentIndex(index);
    if (!changed)
        PageChanged();
}

void TForm1::ProjectChanged(ProjectChange why, ProjectPart part) {
    // A newly opened project brings a new controller and a new list, so the output types, the
    // controller label and the partial-list mark are reset for it.
    if (why == ProjectChange::Opened) {
        configPage->RefreshOutputTypes();
        RefreshControllerLabel();
        MarkListPartial(false);
        // What was searched for, and not found, in the list before is no news about this one.
        remotePage->ClearSearch();
    }
    // The settings page shows what it was edited into already; anything else it reloads.
    if (Touches(part, ProjectPart::Config) && why != ProjectChange::Edited)
        configPage->Reload();
    // Any change touching the list repaints the remote page, edits included.
    if (Touches(part, ProjectPart::List))
        remotePage->Repaint();
    // The unsaved mark, the proposed name and the steps to undo follow every change.
    RefreshTitle();
    RefreshUndoEntries();
}

// Only the settings page (index 0) reloads when shown; the other pages keep what they display.
void TForm1::PageChanged() {
    if (pages_->currentIndex() != 0)
        return;
    configPage->RefreshOutputTypes();
    RefreshControllerLabel();
    configPage->Reload();
}

// Example: with Typstr "X", verdate "1.2" and ZVsn "77", the text is "X v1.2,  sn:77", with two
// spaces after the comma.
QString TForm1::ControllerText() const {
    return project_.ZvStatus.Typstr() + QStringLiteral(" v") + project_.ZvStatus.verdate() +
           QStringLiteral(",  sn:") + project_.ZvStatus.ZVsn();
}

void TForm1::RefreshControllerLabel() {
    Label_ZVver->setText(ControllerText());
}

// The flag is stored so SetTexts can show the notice again after a language change.
void TForm1::MarkListPartial(bool partial) {
    listPartial_ = partial;
    Label_partial->setVisible(partial);
    RefreshTitle();
}

void TForm1::RefreshVersionLabels() {
    // A controller shows as connected only over an open line; after a disconnect or a change
    // of port the grey label keeps naming the last one.
    if (Port()->Enabled() && (!project_.ZvStatus.TimeOuted() || !progress_->isHidden())) {
        Label_ver->setText(ControllerText());
    } else {
        // An open port with no answer gives an empty text. A closed port shows the last failure
        // reason, which may be empty.
        Label_ver->setText(Port()->Enabled() ? QString() : portFailure_);
        Label_ind->setText(QString()); // unlike clear(), no repaint when already empty
    }
    // Label_ZVver, the grey last-known controller, shows only while Label_ver is empty, so the two
    // never show together.
    Label_ZVver->setVisible(Label_ver->text().isEmpty());
}

void TForm1::ShowPortFailure(const QString& reason) {
    // An empty reason clears the failure; the tooltip, the accessible name and the labels are then
    // rebuilt from it.
    portFailure_ = reason;
    MBB_conn->setToolTip(ConnHint());
    RefreshConnName();
    RefreshVersionLabels();
}

void TForm1::RefreshConnName() {
    QString name;
    switch (connTag_) {
    case ConnShown::Closed:
        // Example: a closed port with caption P and failure F is read as "P. F"; with no failure,
        // just the caption is read.
        name = portFailure_.isEmpty() ? PortCaption(Port())
                                      : PortCaption(Port()) + QStringLiteral(". ") + portFailure_;
        break;
    case ConnShown::Connecting:
        name = PortText(Text::Connecting);
        break;
    case ConnShown::Connected:
        name = ResourceText(Text::ConnectedTo) + QLatin1Char(' ') + Port()->DeviceName();
        break;
    case ConnShown::NoAnswer:
        name = PortText(Text::NoAnswer);
        break;
    }
    MBB_conn->setAccessibleName(name);
    MBB_conn->setAccessibleDescription(ResourceText(Text::ConnectHint));
}

void TForm1::RefreshConnButton() {
    // A closed port always shows as Closed, whatever linkState_ says. Pictures and tooltip change
    // only when the shown state changes.
    const ConnShown shown = Port()->Enabled() ? linkState_ : ConnShown::Closed;
    if (shown != connTag_) {
        connTag_ = shown;
        MBB_conn->SetPngImage(connPictures_[2 * int(shown)]);
        MBB_conn->SetPngHImage(connPictures_[2 * int(shown) + 1]);
        MBB_conn->setToolTip(ConnHint());
        // A closed port or an answering controller leaves nothing standing to say.
        if (shown != ConnShown::NoAnswer)
            Label_status->SetStanding(QString());
    }
    // The caption follows the port name on every tick; comparing it first means an unchanged name
    // costs no widget update.
    if (MBB_conn->text() != PortCaption(Port())) {
        MBB_conn->hide();
        MBB_conn->setText(PortCaption(Port()));
        MBB_conn->show();
    }
    RefreshConnName();
}
