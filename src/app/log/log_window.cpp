/*
 * Builds the two-pane trace window and moves diagnostic lines into it. Each DiagLog list wakes its
 * own timer from any thread, and that timer's tick runs FlushPending. FlushPending appends every
 * pending line at once inside a scroll bar batch, repaints only the new lines and stops the timer
 * again. The panes keep at most MaxLines lines, and a double-click on one empties it. Saving first
 * flushes both lists, then writes LogText through the save question, which tests may replace.
 */
#include "log_window.h"

#include "batched_scroll_bar.h"
#include "controls/file_dialog.h"
#include "controls/message_box.h"
#include "files/file_places.h"
#include "lang/caption_extractor.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "log/diagnostic_log.h"
#include "safe_save/safe_save.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Starting width of the right pane; with the 900-pixel window the left pane starts at 536.
constexpr int SecondPaneWidth = 364;
constexpr int PanelHeight = 35;

// Drops one final newline only, so LogText adds exactly one line end after the last line.
QString WithoutTrailingNewline(const QString& text) {
    return text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
}

// Default SaveQuestion: passes the folder, proposal and filter to AskFileToSave with an empty
// caption and "txt" as the suffix.
QString SaveQuestionDialog(QWidget* parent, const QString& folder, const QString& proposal,
                           const QString& filter) {
    return AskFileToSave(parent, QString(), folder, proposal, filter, QStringLiteral("txt"));
}

void SayAboutFile(const QString& fileName, const QString& text) {
    ShowWideOkMessage(QLatin1Char('"') + QFileInfo(fileName).fileName() + QLatin1Char('"'), text);
}

} // namespace

void FlushPending(DiagLog::PendingList& list, QPlainTextEdit* pane, QTimer* timer) {
    if (!list.IsEmpty()) {
        // Trimming drops whitespace at both ends of the batch, so a batch of only empty lines
        // appends nothing; the list is emptied by Take either way.
        const QString text = list.Take().join(QLatin1Char('\n')).trimmed();
        if (!text.isEmpty()) {
            // A new line would make the layout repaint the whole pane: only the lines added
            // are drawn, and scrolling to them moves what is already drawn.
            QTextDocument* document = pane->document();
            QScrollBar* bar = pane->verticalScrollBar();
            // Held until the end of this block, so the range change from the append and the jump
            // to the maximum end in at most one redraw of the bar.
            const BatchedScrollBar::Batch barBatch(bar);
            {
                // The layout's signals are silenced only for the append; the viewport update below
                // repaints the new lines instead.
                const QSignalBlocker quiet(document->documentLayout());
                pane->appendPlainText(text); // the block limit drops the oldest lines
            }
            // Each newline starts a block: "a\nb\nc" adds 3, so with 2000 blocks the first added
            // is block 1997.
            const int added = int(text.count(QLatin1Char('\n'))) + 1;
            const QTextBlock firstAdded =
                document->findBlockByNumber(std::max(0, document->blockCount() - added));
            QTextCursor end(document);
            end.movePosition(QTextCursor::End);
            // A first added line above the viewport gives a negative top, which is clamped to the
            // viewport's top edge.
            const int top = std::max(0, pane->cursorRect(QTextCursor(firstAdded)).top());
            pane->viewport()->update(QRect(
                QPoint(0, top), QPoint(pane->viewport()->width(), pane->cursorRect(end).bottom())));
            bar->setValue(bar->maximum());
        }
    }
    // Stopped after every tick; the next write wakes the timer again through the list's wake call.
    timer->stop();
}

TFormLogi::TFormLogi(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , saveQuestion_(SaveQuestionDialog) {
    setObjectName(QStringLiteral("FormLogi"));
    setWindowTitle(QCoreApplication::translate("TFORMLOGI", "Logi", "FormLogi.Caption"));
    resize(900, 658);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Splitter_panes = new QSplitter(Qt::Horizontal, this);
    Splitter_panes->setObjectName(QStringLiteral("Splitter1"));
    Memo_link = Pane("Memo1");
    Memo_aux = Pane("Memo2");
    Splitter_panes->addWidget(TitledPane(Label_link, "Label_Memo1", Text::LinkLogTitle, Memo_link));
    Splitter_panes->addWidget(TitledPane(Label_aux, "Label_Memo2", Text::SecondLogTitle, Memo_aux));
    // The stretch factors give the left pane all the growth when the window is resized.
    Splitter_panes->setStretchFactor(0, 1);
    Splitter_panes->setStretchFactor(1, 0);
    Splitter_panes->setSizes({900 - SecondPaneWidth, SecondPaneWidth});
    column->addWidget(Splitter_panes, 1);

    Panel_buttons = new QWidget(this);
    Panel_buttons->setObjectName(QStringLiteral("Panel1"));
    Panel_buttons->setFixedHeight(PanelHeight);
    auto* row = new QHBoxLayout(Panel_buttons);
    row->setContentsMargins(8, 0, 8, 0);
    CB_log = new QCheckBox(QCoreApplication::translate("TFORMLOGI", "log", "CB_log.Caption"),
                           Panel_buttons);
    CB_log->setObjectName(QStringLiteral("CB_log"));
    Button_captions = new QPushButton(
        QCoreApplication::translate("TFORMLOGI", "ExtractDFMcaptions", "Button1.Caption"),
        Panel_buttons);
    Button_captions->setObjectName(QStringLiteral("Button1"));
    Button_captions->hide(); // a translators' tool, not for users
    Button_save = new QPushButton(ResourceText(Text::SaveToFile), Panel_buttons);
    Button_save->setObjectName(QStringLiteral("Button_save"));
    CB_log1 = new QCheckBox(QCoreApplication::translate("TFORMLOGI", "log", "CB_log1.Caption"),
                            Panel_buttons);
    CB_log1->setObjectName(QStringLiteral("CB_log1"));
    row->addWidget(CB_log);
    row->addWidget(Button_captions);
    row->addStretch(1);
    row->addWidget(Button_save);
    row->addStretch(1);
    row->addWidget(CB_log1);
    column->addWidget(Panel_buttons);

    // Each box switches its own log; both boxes start unticked, matching the disabled logs below.
    connect(CB_log, &QCheckBox::toggled, this, [](bool on) { DiagLog::Main().SetEnabled(on); });
    connect(CB_log1, &QCheckBox::toggled, this, [](bool on) { DiagLog::Second().SetEnabled(on); });
    connect(Button_captions, &QPushButton::clicked, this, &TFormLogi::Button_captionsClick);
    connect(Button_save, &QPushButton::clicked, this, &TFormLogi::Button_saveClick);
    // Logging is off after every start.
    DiagLog::Main().SetEnabled(false);
    DiagLog::Second().SetEnabled(false);
    // Each list has its own timer and wake call, so one pane's flush does not wait on the other's.
    Timer_link = FlushTimer("Timer1", DiagLog::Main(), 100, &TFormLogi::FlushLinkPane);
    Timer_aux = FlushTimer("Timer2", DiagLog::Second(), 105, &TFormLogi::FlushAuxPane);
    // Once the application starts quitting, DiagLog is told it is terminating.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] { DiagLog::SetTerminating(true); });
}

// Clears the wake calls so the lists keep no callback that posts to this window's timers after it
// is gone.
TFormLogi::~TFormLogi() {
    DiagLog::Main().SetWake(nullptr);
    DiagLog::Second().SetWake(nullptr);
}

QPlainTextEdit* TFormLogi::Pane(const char* name) {
    auto* pane = new QPlainTextEdit(this);
    pane->setObjectName(QLatin1String(name));
    pane->setReadOnly(true);
    pane->setMaximumBlockCount(MaxLines);
    // Needed for FlushPending's batch: Batch finds nothing to hold on an ordinary QScrollBar.
    pane->setVerticalScrollBar(new BatchedScrollBar(Qt::Vertical, pane));
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("monospace"));
    // The trace is plain text, drawn a few lines at every flush while logging: no shaping.
    mono.setStyleHint(QFont::Monospace, QFont::PreferNoShaping);
    pane->setFont(mono);
    // The window filters the viewport's events so that a double-click can clear the pane.
    pane->viewport()->installEventFilter(this);
    return pane;
}

QWidget* TFormLogi::TitledPane(QLabel*& title, const char* titleName, int text,
                               QPlainTextEdit* pane) {
    auto* part = new QWidget(this);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    title = new QLabel(ResourceText(text), part);
    title->setObjectName(QLatin1String(titleName));
    title->setContentsMargins(6, 4, 6, 4);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    column->addWidget(pane, 1);
    return part;
}

QTimer* TFormLogi::FlushTimer(const char* name, DiagLog::PendingList& list, int interval,
                              void (TFormLogi::*flush)()) {
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, flush);
    // Writers on any thread start the timer through the window's own thread; the call is
    // dropped if the timer is gone by then.
    list.SetWake([timer] {
        QMetaObject::invokeMethod(
            timer,
            [timer] {
                // A running timer is left alone, so a burst of writes does not keep pushing its
                // tick back: lines wait at most one interval after the first of them.
                if (!timer->isActive())
                    timer->start();
            },
            Qt::QueuedConnection);
    });
    timer->start(); // stops itself at its first tick when nothing is pending
    return timer;
}

void TFormLogi::FlushLinkPane() {
    FlushPending(DiagLog::Main(), Memo_link, Timer_link);
}

void TFormLogi::FlushAuxPane() {
    FlushPending(DiagLog::Second(), Memo_aux, Timer_aux);
}

// Fills the link pane with the captions of a chosen .dfm file, replacing the trace; a cancelled
// dialog changes nothing.
void TFormLogi::Button_captionsClick() {
    const QString form =
        QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("dfm (*.dfm)"));
    if (form.isEmpty())
        return;
    QString error;
    Memo_link->setPlainText(ExtractCaptionsFromFile(form, &error).join(QLatin1Char('\n')));
    // Errors are reported under the form's base name with .lnn, e.g. Main.dfm gives "Main.lnn".
    if (!error.isEmpty())
        SayAboutFile(QFileInfo(form).completeBaseName() + QStringLiteral(".lnn"),
                     ResourceText(Text::SaveFailed) + QLatin1Char('\n') + error);
}

QString TFormLogi::LogText() const {
    QString text;
    // The link pane first, then the second; e.g. title Link with lines x and y gives
    // "[Link]\nx\ny\n\n", and an empty pane gives just its title and a blank line.
    for (const auto& [title, pane] :
         {std::pair{Label_link, Memo_link}, std::pair{Label_aux, Memo_aux}}) {
        const QString lines = WithoutTrailingNewline(pane->toPlainText());
        text += QStringLiteral("[") + title->text() + QStringLiteral("]\n");
        if (!lines.isEmpty())
            text += lines + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return text;
}

void TFormLogi::Button_saveClick() {
    // Lines still pending belong in the file too.
    FlushLinkPane();
    FlushAuxPane();
    // The proposed name carries the local time to the second, in the pattern yyyyMMdd-HHmmss.
    const QString proposal =
        QStringLiteral("DEzozi-log-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
        QStringLiteral(".txt");
    const QString chosen =
        saveQuestion_(this, StartFolder(FileKind::Log), proposal,
                      ResourceText(Text::TextFiles) + QStringLiteral(" (*.txt)"));
    if (chosen.isEmpty())
        return;
    // The folder is remembered once a name is chosen, even if the save then fails.
    RememberFolder(FileKind::Log, chosen);
    QString error;
    // Both panes go out as UTF-8; on failure the message names the file and gives the reason.
    if (!SaveFileSafely(chosen, LogText().toUtf8(), FileAccess::UserUmask, &error))
        SayAboutFile(chosen, ResourceText(Text::SaveFailed) + QLatin1Char('\n') + error);
}

bool TFormLogi::eventFilter(QObject* watched, QEvent* event) {
    // A double-click empties only the pane it lands on; lines still pending arrive at that pane's
    // next flush.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Memo_link->viewport())
            Memo_link->clear();
        else if (watched == Memo_aux->viewport())
            Memo_aux->clear();
    }
    // The event is not consumed, so the viewport still gets the double-click.
    return QWidget::eventFilter(watched, event);
}
