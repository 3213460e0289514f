/*
 * Opens the program's windows, dialog pages and add-remotes steps, then walks every visible widget
 * under each root to see whether its caption fits the room it has. It does this once with the
 * default resources and once for each code in the compile-time list. CheckCaptions dispatches by
 * class. Labels, check boxes, radio buttons, status indicators and plain header views are measured
 * against their size. The program's own painted buttons, panels and list headers are judged by
 * comparing the caption they show with the full one. Findings gathers captions that do not fit,
 * which fail the test, and captions shortened with a tooltip, which are only printed;
 * CheckEveryWindow builds every window anew, so each language is measured after its switch.
 */
#include "app/dialogs/access_password_dialog.h"
#include "app/dialogs/backup_list_dialog.h"
#include "app/dialogs/language_dialog.h"
#include "app/dialogs/settings_dialog.h"
#include "app/dialogs/splash_window.h"
#include "app/learning/new_remote_dialog.h"
#include "app/log/log_window.h"
#include "app/remote_list/plt_header_view.h"
#include "app/safety/changes_dialog.h"
#include "app/settings_page/status_indicator.h"
#include "app/startup/restart_control.h"
#include "controls/caption_shortening.h"
#include "controls/my_panel.h"
#include "controls/panel_dialog.h"
#include "controls/program_fonts.h"
#include "files/backup_store.h"
#include "lang/language_module.h"
#include "lang/text_table.h"
#include "support/named_child.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <iostream>

// Every caption of the program's windows fits its control in Polish and in every shipped
// language: a painted caption too long for its place is shortened with "..." (its full
// text then shows as a tooltip), nothing is clipped.
namespace {

// Expanded from a build definition; each code is used as the suffix of a language file in the
// all-languages test.
const char* const Codes[] = {DEZOZI_LANGUAGE_CODE_LIST};

// One finding: class name, object name, quoted text, then the needed and available sizes in
// pixels. Painted findings pass 0 as the needed size, since only the texts are compared there.
QString Describe(const QWidget* w, const QString& text, int needed, int room) {
    return QStringLiteral("%1 %2 \"%3\": needs %4, has %5")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text)
        .arg(needed)
        .arg(room);
}

// A label's text against its contents; rich text is measured as laid out.
QString LabelCut(const QLabel* label) {
    const QString text = label->text();
    // Empty labels and labels showing a pixmap have no caption to measure.
    if (text.isEmpty() || !label->pixmap().isNull())
        return {};
    // The room is the contents rectangle less the margin on every side, and less a positive indent
    // on the left. A label 100 wide with margin 4 and indent 6 leaves 86.
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    if (label->indent() > 0)
        room.setLeft(room.left() + label->indent());
    // A wrapping label can meet its width by breaking lines, so only the height it asks for at its
    // current width is compared with its height.
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        return needed > label->height() ? Describe(label, text, needed, label->height())
                                        : QString();
    }
    // TextShowMnemonic measures the text as painted, with a shortcut-marking ampersand taking no
    // width.
    QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, text);
    // Rich text, whether declared or guessed under AutoText, is laid out in a document with the
    // label's font and no margin, so tags are not counted as characters.
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        needed = doc.size().toSize();
    }
    if (needed.width() > room.width())
        return Describe(label, text, needed.width(), room.width());
    // A caption one pixel taller than the room passes; from two pixels over it is reported, with "
    // (height)" added to the text.
    if (needed.height() > room.height() + 1)
        return Describe(label, text + QStringLiteral(" (height)"), needed.height(), room.height());
    return {};
}

// Check boxes and radio buttons lay their caption out beside the indicator.
QString ButtonCut(const QAbstractButton* button) {
    if (button->text().isEmpty())
        return {};
    // The size hint covers the indicator, the spacing and the text, so comparing it with the
    // actual width checks the whole layout.
    const int needed = button->sizeHint().width();
    return needed > button->width() ? Describe(button, button->text(), needed, button->width())
                                    : QString();
}

// A status indicator paints its caption centred, whole.
QString IndicatorCut(const TStatusIndicator* indicator) {
    // Four pixels are added to the text's advance, so a caption 96 pixels wide needs an indicator
    // at least 100 wide.
    const int needed = indicator->fontMetrics().horizontalAdvance(indicator->Caption()) + 4;
    return needed > indicator->width()
               ? Describe(indicator, indicator->Caption(), needed, indicator->width())
               : QString();
}

// The full caption shows as a tooltip over the point.
bool TipShowsFullCaption(QWidget* w, QPoint at, const QString& full) {
    // A synthetic tooltip event at the point, as hovering would send, lets the widget's own
    // handling decide what tooltip appears.
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    const bool shown = QToolTip::isVisible() && QToolTip::text() == full;
    // Only a visible tooltip with exactly the full text counts. It is hidden again so the next
    // check starts with none showing.
    QToolTip::hideText();
    return shown;
}

// A tile may take its caption on two lines: that shows it whole.
QString Flat(QString text) {
    // Applied to both the shown and the full caption, so a caption split over two lines compares
    // equal to its one-line form.
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// A list's column headers: Qt draws them with a margin on both sides.
QString HeaderCut(const QHeaderView* header) {
    // The header margin is counted once per side: with a margin of 4, a title 60 pixels wide needs
    // a section of 68.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QStringList cut;
    for (int column = 0; column < header->count(); ++column) {
        const QString text = header->model()->headerData(column, Qt::Horizontal).toString();
        const int needed = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
        // Hidden sections are measured but never reported.
        if (!header->isSectionHidden(column) && needed > header->sectionSize(column))
            cut.append(Describe(header, text, needed, header->sectionSize(column)));
    }
    return cut.join(QLatin1Char('\n'));
}

// A painted caption may be shortened with "...", as long as its tooltip gives it whole.
void CheckPainted(QWidget* w, QStringList& cut, QStringList& shortened) {
    // A shown caption that differs from the full one is recorded as shortened. If the tooltip at
    // the point also fails to give the full text, it is recorded as cut too.
    const auto check = [&](QWidget* target, QPoint at, const QString& shown, const QString& full) {
        if (shown == full)
            return;
        shortened.append(Describe(w, full + QStringLiteral(" -> ") + shown, 0, w->width()));
        if (!TipShowsFullCaption(target, at, full))
            cut.append(Describe(w, full + QStringLiteral(" (no tooltip)"), 0, w->width()));
    };
    const QPoint centre = w->rect().center();
    // Bit buttons compare against their text with line breaks expanded. Panels are checked only
    // while they show a caption, with both texts flattened and the full one trimmed. Program
    // headers are checked column by column, and the tooltip is asked of the viewport, where a
    // scroll area's events arrive.
    if (auto* b = qobject_cast<TMyBitBtn*>(w))
        check(b, centre, b->ShownCaption(), ExpandLineBreaks(b->text()));
    else if (auto* p = qobject_cast<TMyPanel*>(w); p && p->ShowCaption())
        check(p, centre, Flat(p->ShownCaption()), Flat(ExpandLineBreaks(p->Caption()).trimmed()));
    else if (auto* h = qobject_cast<PltHeaderView*>(w))
        for (int column = 0; column < h->count(); ++column) {
            // The middle of each section in viewport coordinates, so the point stays on its column
            // when the header is scrolled.
            const QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2,
                            h->height() / 2);
            check(h->viewport(), at, h->ShownCaption(column),
                  h->model()->headerData(column, Qt::Horizontal).toString());
        }
}

// Every visible caption of `root` and below that does not fit, and those shortened.
void CheckCaptions(QWidget* root, QStringList& cut, QStringList& shortened) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // The root is prepended so that a single label passed as root, like the add-remotes info
    // label, is checked as well.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        // Anything hidden relative to the root is skipped, but the root itself is always checked.
        if (!w->isVisibleTo(root) && w != root)
            continue;
        QString found;
        // A PltHeaderView is kept out of the header branch so it reaches CheckPainted, where
        // shortening is allowed. Any other widget also falls through there and is ignored unless
        // it is a painted button, panel or program header.
        if (const auto* label = qobject_cast<const QLabel*>(w))
            found = LabelCut(label);
        else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
            found = ButtonCut(static_cast<const QAbstractButton*>(w));
        else if (const auto* indicator = qobject_cast<const TStatusIndicator*>(w))
            found = IndicatorCut(indicator);
        else if (const auto* header = qobject_cast<const QHeaderView*>(w);
                 header && !qobject_cast<const PltHeaderView*>(w))
            found = HeaderCut(header);
        else
            CheckPainted(w, cut, shortened);
        if (!found.isEmpty())
            cut.append(found);
    }
}

// Holds the findings of one language across all windows: cut entries fail the test, shortened ones
// are only printed.
struct Findings {
    QStringList cut;
    QStringList shortened;

    void Check(QWidget* root) { CheckCaptions(root, cut, shortened); }
    void CheckPage(TDialogPage* page) {
        // The page is shown in the dialog prepared for it and pending events are processed so its
        // layout has settled. Only the page is measured, not the dialog around it.
        QDialog* dialog = PreparePanelDialog(page);
        dialog->show();
        QCoreApplication::processEvents();
        Check(page);
        dialog->hide();
    }
};

// The changes page at its fullest: four-digit counts in the forms a language gives 1001, 1002
// and 1005, with as many settings changed (1, 2, 5) in the same forms.
ProjectDiff::Comparison Fullest(int n) {
    using namespace ProjectDiff;
    // With n = 1005 this gives 1005 added and 1005 removed, 2010 changed (half renamed, half moved
    // to position 1) and n % 10 = 5 settings fields, ConfigField(0) to ConfigField(4).
    Comparison comparison;
    comparison.added = QList<RemoteFacts>(n);
    comparison.removed = QList<RemoteFacts>(n);
    RemoteChange renamed;
    renamed.fields = NameField;
    RemoteChange moved;
    moved.fields = PositionField;
    moved.after.position = 1;
    comparison.changed = QList<RemoteChange>(n, renamed) + QList<RemoteChange>(n, moved);
    for (int field = 0; field < n % 10; ++field)
        comparison.config.append({ConfigField(field), {}, {}});
    return comparison;
}

// The add-remotes window's prompts, refusals and confirmation as its own steps show them,
// with the longest number at the last position.
void CheckAddRemotesTexts(TForm_NewCz* form, Findings& found) {
    // MaxRemotes is what the callbacks return for a serial not in the list or nothing heard.
    // MaxRemotes - 1 is the last position, and Longest is the largest value a uint32_t holds.
    constexpr uint16_t None = PltList::MaxRemotes;
    constexpr uint16_t Last = PltList::MaxRemotes - 1;
    constexpr uint32_t Longest = 4294967295u;
    uint16_t inList = None;
    uint16_t heardAt = None;
    uint32_t heard = 0;
    // The callbacks read these locals by reference, so changing inList, heardAt or heard between
    // steps changes what the form sees on its next step.
    form->Callbacks.IsUniqueSN = [&](uint32_t) { return inList; };
    form->Callbacks.Get_IDX_SN = [&](uint16_t& index, uint32_t& sn, uint16_t& count) {
        index = heardAt;
        sn = heard;
        count = 0;
    };
    QLabel* info = Named<QLabel>(form, "Label_info");
    const auto stepTo = [&](const QString& text) {
        // Runs up to 20 steps until the info label shows the expected text, then asserts it does,
        // so a step sequence that never reaches it fails here.
        for (int tick = 0; tick < 20 && info->text() != text; ++tick)
            form->RunStep();
        ASSERT_EQ(info->text(), text);
        // Only the info label is checked, while it shows this text.
        found.Check(info);
    };
    const QString known = ResourceText(64860);
    form->ResetState();
    form->Steps().Start();
    stepTo(ResourceText(64861));
    inList = Last;
    // The same partial serial is entered twice: first while it is reported as already at the last
    // position, then as not in the list.
    form->E_SNChange(QStringLiteral("4294967"));
    stepTo(QStringLiteral("%1 (%2:1024)").arg(known, ResourceText(64835)));
    inList = None;
    form->E_SNChange(QStringLiteral("4294967"));
    stepTo(ResourceText(64862));
    form->BB_retrClick();
    heard = Longest;
    stepTo(ResourceText(64986));
    stepTo(ResourceText(64987));
    heardAt = Last;
    stepTo(QStringLiteral("%1: %2 (1024)").arg(known).arg(Longest));
    heardAt = None;
    stepTo(ResourceText(64793));
    // Clearing the callbacks drops their references to this function's locals before those go out
    // of scope.
    form->Callbacks = {};
}

Findings CheckEveryWindow() {
    TestStore store;
    auto windows = CreateAppWindows(StartupOptions{}, {});
    TForm1* form = windows->Form1;
    form->show();
    QCoreApplication::processEvents();
    Findings found;
    // Each page of the stacked widget is made current in turn, because CheckCaptions skips hidden
    // pages.
    for (int page = 0; page < 2; ++page) {
        Named<QStackedWidget>(form, "PageControl1")->setCurrentIndex(page);
        QCoreApplication::processEvents();
        found.Check(form);
    }
    Named<TMyBitBtn>(form, "MBB_menu")->click();
    QCoreApplication::processEvents();
    found.Check(Named<QWidget>(form, "RightMenu"));
    windows->FormKONF->KonfInit();
    found.CheckPage(Named<TDialogPage>(windows->FormKONF, "Panel_Konf"));
    windows->FormKONF->RSInit();
    found.CheckPage(Named<TDialogPage>(windows->FormKONF, "Panel_RS"));
    found.CheckPage(Named<TDialogPage>(windows->PSSForm, "Panel_PSS"));
    windows->FormLANG->Lang_init();
    found.CheckPage(Named<TDialogPage>(windows->FormLANG, "Panel_Lang"));
    found.CheckPage(Named<TDialogPage>(windows->Form_NewCz, "Panel_New"));
    CheckAddRemotesTexts(windows->Form_NewCz, found);
    found.CheckPage(windows->FormAbout->Panel_Splash());
    windows->FormLogi->show();
    QCoreApplication::processEvents();
    found.Check(windows->FormLogi);
    windows->FormLogi->hide();
    TFormChanges changes;
    // Each count is filled and checked before the next one replaces it.
    for (int n : {1001, 1002, 1005}) {
        changes.Fill(Fullest(n));
        found.CheckPage(Named<TDialogPage>(&changes, "Panel_Changes"));
    }
    changes.ShowListNotRead(PltList::MaxRemotes);
    found.CheckPage(Named<TDialogPage>(&changes, "Panel_Changes"));
    TFormBackups backups;
    QTemporaryDir folder;
    TCfgClass site;
    site.setNazwa(QStringLiteral("Brama wjazdowa"));
    PltList remotes;
    remotes.GenerateNewPlt(4242, QStringLiteral("Jan"));
    // A real backup is saved into a temporary folder so the backups list has one row to measure;
    // the expectation confirms Fill read it.
    Backups::Save(folder.path(), QString(), site, TStatClass(), remotes,
                  QDateTime(QDate(2026, 12, 13), QTime(12, 0)));
    backups.Fill(folder.path(), QString(), QString());
    EXPECT_EQ(Named<QTreeWidget>(&backups, "TV_backups")->topLevelItemCount(), 1);
    found.CheckPage(Named<TDialogPage>(&backups, "Panel_Backups"));
    TFormMySuperMessageBox box;
    box.Prepare(ResourceText(64798), ResourceText(64768),
                {ResourceText(64770), ResourceText(64769), ResourceText(64838)}, 2);
    box.show();
    QCoreApplication::processEvents();
    found.Check(&box);
    return found;
}

void ExpectNothingCut(const char* language) {
    const Findings found = CheckEveryWindow();
    // A failure lists the language code and then every cut caption on its own line; shortened
    // captions go to standard output.
    EXPECT_TRUE(found.cut.isEmpty()) << language << ":\n" << qPrintable(found.cut.join('\n'));
    // Shortened captions are allowed; listed for whoever looks at the windows.
    for (const QString& line : found.shortened)
        std::cout << language << ": shortened " << qPrintable(line) << "\n";
}

class CaptionFit : public testing::Test {
protected:
    // The application and the program fonts are set up once for the suite, before any window
    // exists, since every measurement depends on the fonts.
    static void SetUpTestSuite() {
        GuiApp();
        SetupProgramFonts();
    }
};

TEST_F(CaptionFit, NothingIsCutInPolish) {
    ExpectNothingCut("PL");
}

TEST_F(CaptionFit, NothingIsCutInAnyShippedLanguage) {
    for (const char* code : Codes) {
        const QString file = QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.") + QLatin1String(code);
        // The resources are switched and the language file recorded before every window is built
        // anew. A file that fails to load stops the test at that code.
        ASSERT_TRUE(SwitchResources(file)) << code;
        RestartControl::SetCurrentLanguageFile(file);
        ExpectNothingCut(code);
    }
}

} // namespace
