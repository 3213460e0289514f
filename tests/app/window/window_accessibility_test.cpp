/*
 * Builds the full set of application windows with default startup options, then stops the idle
 * timer and clears the startup-pending state before any check runs. It adds the search,
 * backup-list and changes dialogs, which the window set does not hold. Pages() and Shown() gather
 * every page and the controls it would show, and each test walks them in its own way. One test
 * checks accessible names and roles, another compares every widget's place before and after the
 * status strip shows, and another reads the grid's focus frame from a screenshot. The contrast
 * test collects ink-and-fill pairs and compares each with the contrast its font size needs.
 */
#include "app/dialogs/access_password_dialog.h"
#include "app/dialogs/backup_list_dialog.h"
#include "app/dialogs/language_dialog.h"
#include "app/dialogs/settings_dialog.h"
#include "app/learning/new_remote_dialog.h"
#include "app/page_parts/status_strip.h"
#include "app/remote_list/plt_grid_delegate.h"
#include "app/remote_list/remote_list_page.h"
#include "app/safety/changes_dialog.h"
#include "app/search/search_window.h"
#include "app/settings_page/status_indicator.h"
#include "controls/contrast.h"
#include "controls/my_panel.h"
#include "controls/painted_controls.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "support/named_child.h"
#include "support/remote_list_grid.h"
#include "support/window_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

// The window as a screen reader and a person with weak sight meet it: every control the
// keyboard reaches has a name and a role, results are announced, nothing moves under the
// pointer, the focus shows, and every text stands out from its background.
namespace {

class WindowAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        // The GUI application must exist before any widget is created.
        GuiApp();
        windows = CreateAppWindows(StartupOptions{});
        form = windows->Form1;
        // Stopped so its timeouts cannot run inside the tests' processEvents calls and change what
        // is on screen between two measurements.
        Named<QTimer>(form, "TimerIdle")->stop();
        form->SetStartupPending(false);
        search = std::make_unique<TFormSearch>();
        backups = std::make_unique<TFormBackups>();
        changes = std::make_unique<TFormChanges>();
    }

    void ShowPage(const char* page) {
        // Events are processed after the switch so that layout and visibility settle before places
        // or pixels are read.
        Named<QStackedWidget>(form, "PageControl1")->setCurrentWidget(Named<QWidget>(form, page));
        QCoreApplication::processEvents();
    }

    // Each page a person can reach, with the windows it shows them in: the main window's two
    // pages and every page of every dialog (the pages of one dialog take turns).
    std::vector<std::pair<QString, QWidget*>> Pages() {
        std::vector<std::pair<QString, QWidget*>> pages;
        for (const char* page : {"TS_cfg", "TS_PLT"})
            pages.emplace_back(page, Named<QWidget>(form, page));
        const QList<QWidget*> dialogs = {windows->FormKONF,   windows->PSSForm, windows->FormLANG,
                                         windows->Form_NewCz, search.get(),     backups.get(),
                                         changes.get()};
        // Only direct children that inherit TDialogPage count as pages; a dialog with none adds
        // nothing.
        for (QWidget* dialog : dialogs)
            for (QWidget* page :
                 dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (page->inherits("TDialogPage"))
                    pages.emplace_back(page->objectName(), page);
        return pages;
    }

    // The controls shown on a page, and those of the main window's top bar and columns.
    static QList<QWidget*> Shown(QWidget* page) {
        QList<QWidget*> shown;
        // isVisibleTo(page) rather than isVisible, so the controls of a page not on screen, or of
        // a dialog never opened, count as they would when shown.
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->isVisibleTo(page))
                shown.append(w);
        return shown;
    }

    // Declared before the windows, so it is destroyed after them.
    TestStore store;
    std::unique_ptr<AppWindows> windows;
    TForm1* form = nullptr;
    std::unique_ptr<TFormSearch> search;
    std::unique_ptr<TFormBackups> backups;
    std::unique_ptr<TFormChanges> changes;
};

TEST_F(WindowAccessibility, EveryControlTheKeyboardReachesHasANameAndARole) {
    form->show();
    auto pages = Pages();
    pages.emplace_back("Panel1", Named<QWidget>(form, "Panel1"));
    pages.emplace_back("Panel2", Named<QWidget>(form, "Panel2"));
    pages.emplace_back("RightMenu", Named<QWidget>(form, "RightMenu"));
    int checked = 0;
    for (const auto& [name, page] : pages) {
        for (QWidget* w : Shown(page)) {
            // Skips controls the Tab key cannot reach, and those that hand their focus to a proxy,
            // which is checked in their place if it is shown.
            if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(iface, nullptr);
            ++checked;
            EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
                << name.toStdString() << ": " << w->objectName().toStdString() << " ("
                << w->metaObject()->className() << ") has no name";
            // A plain widget that gives no role of its own reads as Client to assistive tools.
            EXPECT_NE(iface->role(), QAccessible::Client)
                << name.toStdString() << ": " << w->objectName().toStdString()
                << " reads as a filler";
        }
    }
    // The lower bound keeps the test from passing when the walk finds nothing to check.
    EXPECT_GT(checked, 40);
}

TEST_F(WindowAccessibility, FieldsAreNamedByTheirCaptionsAndIndicatorsByTheirState) {
    const auto name = [this](const char* control) {
        return QAccessible::queryAccessibleInterface(Named<QWidget>(form, control))
            ->text(QAccessible::Name);
    };
    // A field's name is its caption's text followed by a colon.
    EXPECT_EQ(name("Edit_ZVname"), ResourceText(64874) + ":");
    EXPECT_EQ(name("MSE_o2"), ResourceText(64829) + ", " + ResourceText(64875));
    EXPECT_EQ(name("MBB_READ"), ResourceText(64822));
    // The connect button is named after the port it opens, or by a fixed text when the port has no
    // device name yet.
    EXPECT_EQ(name("MBB_conn"), form->Port()->DeviceName().isEmpty() ? ResourceText(65029)
                                                                     : form->Port()->DeviceName())
        << "a closed port says which port the button opens";
    // Read as static text, the indicator is announced as its caption and state rather than as a
    // control.
    EXPECT_EQ(name("AS_0"), ResourceText(64801) + ": " + ResourceText(65162))
        << "no status yet: the indicator says so rather than a colour";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Named<QWidget>(form, "AS_0"))->role(),
              QAccessible::StaticText);
}

// The strip comes with a result and goes a few seconds later: a click aimed at a tile or a
// row must land where it was aimed, with or without it, and with a message of two lines.
TEST_F(WindowAccessibility, NoControlMovesWhenTheStripComesOrGoes) {
    form->show();
    // Geometry is only final once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    auto* strip = Named<StatusStrip>(form, "Label_status");
    // The no-answer text, filled with a port name, followed by the dropped-request text, makes the
    // longest result, long enough for two lines.
    const QString longest =
        QString::asprintf(qUtf8Printable(ResourceText(Text::NoAnswer)), "ttyUSB0") + " " +
        ResourceText(Text::RequestDropped);
    for (const char* page : {"TS_cfg", "TS_PLT"}) {
        SCOPED_TRACE(page);
        ShowPage(page);
        // Maps every visible widget except the strip to its rectangle in form coordinates, so any
        // move or resize shows as a difference between two maps.
        const auto places = [this, strip] {
            std::map<QWidget*, QRect> where;
            for (QWidget* w : form->findChildren<QWidget*>())
                if (w != strip && w->isVisible())
                    where[w] = QRect(w->mapTo(form, QPoint(0, 0)), w->size());
            return where;
        };
        const auto hidden = places();
        // A map that holds this panel comes from a laid-out page, so an empty map cannot pass the
        // comparisons below.
        ASSERT_TRUE(hidden.count(Named<QWidget>(form, "MyPanel2")));
        for (const QString& message : {QString("Odczytano konfigurację modułu."), longest}) {
            strip->Say(message, StatusStrip::Tone::Done);
            QCoreApplication::processEvents();
            ASSERT_TRUE(strip->isVisible());
            EXPECT_EQ(places(), hidden) << "with \"" << message.toStdString() << "\"";
        }
        // Clearing the standing text as well as hiding the strip puts it back where it started
        // before the last comparison.
        strip->SetStanding(QString());
        strip->hide();
        QCoreApplication::processEvents();
        EXPECT_EQ(places(), hidden);
    }
    // A message of one line covers nothing: it has a place of its own.
    strip->Say("Odczytano konfigurację modułu.", StatusStrip::Tone::Done);
    QCoreApplication::processEvents();
    const QRect stripArea(strip->mapTo(form, QPoint(0, 0)), strip->size());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Ancestors of the strip contain it and always overlap it, so only controls the keyboard
        // reaches outside it are checked.
        if (w == strip || !w->isVisible() || w->isAncestorOf(strip) ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        EXPECT_FALSE(QRect(w->mapTo(form, QPoint(0, 0)), w->size()).intersects(stripArea))
            << w->objectName().toStdString();
    }
}

TEST_F(WindowAccessibility, ResultsInTheStripReadAsAlerts) {
    form->show();
    auto* strip = Named<StatusStrip>(form, "Label_status");
    strip->Say("Odczytano konfigurację modułu.", StatusStrip::Tone::Done);
    // The second message replaces the first; the accessible name must follow it, and the alert
    // role makes each one announced as it comes.
    strip->Say("Zapisano konfigurację w module.", StatusStrip::Tone::Done);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(strip);
    EXPECT_EQ(iface->role(), QAccessible::AlertMessage);
    EXPECT_EQ(iface->text(QAccessible::Name), "Zapisano konfigurację w module.");
}

TEST_F(WindowAccessibility, GridShowsItsFirstCellAsTheFocusComes) {
    for (uint32_t sn : {7001u, 7002u, 7003u})
        form->CurrentProject().PltList.GenerateNewPlt(sn);
    // The change notice makes the grid read the three new remotes.
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    ShowPage("TS_PLT");
    TStringGrid* grid = ListGrid(form->RemotePage());
    // No cell is current before the focus first comes.
    ASSERT_FALSE(grid->currentIndex().isValid());
    form->activateWindow();
    // Tab focus reason, as the keyboard gives it.
    grid->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(grid->currentIndex().isValid());
    EXPECT_EQ(grid->currentIndex().row(), 0);
    // The dotted frame of the current cell: its top edge differs from the cell's fill.
    const QRect cell = grid->visualRect(grid->currentIndex());
    const QImage shot = grid->viewport()->grab().toImage();
    // The fill is sampled at the cell's centre, three pixels above its bottom, away from any frame
    // line.
    const QColor fill = shot.pixelColor(cell.center().x(), cell.bottom() - 3);
    bool framed = false;
    // The corner pixels are left out; a single pixel of the top edge that differs from the fill
    // counts as the frame.
    for (int x = cell.left() + 1; x < cell.right() - 1; ++x)
        framed = framed || shot.pixelColor(x, cell.top()) != fill;
    EXPECT_TRUE(framed) << "the current cell shows as soon as the grid has the focus";

    // A list read anew leaves no cell current; the focus coming back makes the first one so.
    Named<TEdit>(form->RemotePage(), "EditSR")->setFocus(Qt::TabFocusReason);
    form->CurrentProject().PltList.GenerateNewPlt(7004);
    form->CurrentProject().Changed(ProjectChange::Read, ProjectPart::List);
    QCoreApplication::processEvents();
    // The current index is cleared by hand as well, so the check below depends only on the focus
    // coming in.
    grid->setCurrentIndex(QModelIndex());
    grid->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid->currentIndex().isValid()) << "every time the focus comes, not only once";
}

// Text and its background, as the palettes and the painted controls' own colours give them,
// meet the contrast for text of their size on every page and dialog.
TEST_F(WindowAccessibility, EveryTextStandsOutFromItsBackground) {
    form->show();
    // Walks up the parents to what paints the background. A TMyPanel gives its own colour;
    // otherwise the first parent that fills itself, has a styled background or is a window gives
    // its palette's background. White is used when none is found.
    const auto behind = [](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (const auto* panel = qobject_cast<const TMyPanel*>(p))
                return panel->Color();
            if (p->autoFillBackground() || p->testAttribute(Qt::WA_StyledBackground) ||
                p->isWindow())
                return p->palette().color(p->backgroundRole());
        }
        return QColor(Qt::white);
    };
    struct Pair {
        QString where;
        QColor ink;
        QColor fill;
        double needed;
    };
    std::vector<Pair> pairs;
    // Each pair keeps where it came from for the failure message, and the contrast its font needs,
    // from the font's pixel size and boldness.
    const auto add = [&pairs](const QString& where, const QWidget* w, const QColor& ink,
                              const QColor& fill) {
        const QFontInfo font(w->font());
        pairs.push_back({where + ": " + w->objectName(), ink, fill,
                         Contrast::Needed(font.pixelSize(), font.bold())});
    };
    auto pages = Pages();
    pages.emplace_back("Panel1", Named<QWidget>(form, "Panel1"));
    pages.emplace_back("Panel2", Named<QWidget>(form, "Panel2"));
    pages.emplace_back("RightMenu", Named<QWidget>(form, "RightMenu"));
    for (const auto& [name, page] : pages) {
        for (QWidget* w : Shown(page)) {
            w->ensurePolished();
            // Captioned buttons are checked both enabled and greyed, then left enabled for the
            // pages that follow.
            if (auto* b = qobject_cast<TMyBitBtn*>(w)) {
                if (!b->text().trimmed().isEmpty())
                    for (bool enabled : {true, false}) {
                        b->setEnabled(enabled);
                        add(name + (enabled ? "" : " greyed"), b, b->CaptionColour(),
                            b->CaptionFill());
                    }
                b->setEnabled(true);
            } else if (auto* tile = qobject_cast<TMyPanel*>(w)) {
                // State 0 is plain, 1 selected and 2 greyed. The tile is put back to enabled and
                // unselected afterwards, so later reads see it as shown.
                for (int state = 0; state < 3; ++state) {
                    tile->setEnabled(state != 2);
                    tile->SetSelected(state == 1);
                    add(name + QStringList{"", " selected", " greyed"}[state], tile,
                        tile->ShownCaptionInk(), tile->FillColour());
                }
                tile->setEnabled(true);
                tile->SetSelected(false);
            } else if (auto* check = qobject_cast<TMyCheckBox*>(w)) {
                add(name, check, check->palette().color(QPalette::WindowText), check->Color());
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                add(name, edit, edit->palette().color(QPalette::Text),
                    edit->palette().color(QPalette::Base));
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                // The diagnostic line of the add-remotes page is written in its strip's colour
                // on purpose: the service technician selects it, the installer never sees it.
                if (label->objectName() == "Label2" && label->window() == windows->Form_NewCz)
                    continue;
                // The status label is taken even when empty, since its colours are the ones later
                // messages are written in.
                if (!label->text().isEmpty() || label->objectName() == "Label_status")
                    add(name, label, label->palette().color(label->foregroundRole()),
                        label->autoFillBackground() || label->testAttribute(Qt::WA_StyledBackground)
                            ? label->palette().color(label->backgroundRole())
                            : behind(label));
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                // Other buttons draw their text over whatever is behind them.
                if (!button->text().isEmpty())
                    add(name, button, button->palette().color(QPalette::WindowText),
                        behind(button));
            }
        }
    }
    // The strip in each of its tones.
    auto* strip = Named<StatusStrip>(form, "Label_status");
    for (auto tone :
         {StatusStrip::Tone::Done, StatusStrip::Tone::Waiting, StatusStrip::Tone::Failed}) {
        strip->Say("x", tone);
        // Polished after each message, so the palette read is the one for that tone.
        strip->ensurePolished();
        add("strip", strip, strip->palette().color(QPalette::WindowText),
            strip->palette().color(QPalette::Window));
    }
    // Every cell of the grid as painted, selected or not: plain and edited remotes and the
    // faded row of a deleted one, on its edited serial number too.
    PltList& remotes = form->CurrentProject().PltList;
    for (uint32_t sn : {7001u, 7002u})
        remotes.GenerateNewPlt(sn, QStringLiteral("Brama"));
    for (int i = 0; i < remotes.size(); ++i)
        remotes[i].CopyDt2bck();
    remotes[0].setSn(0);
    remotes[1].setNazwa(QStringLiteral("Furtka"));
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::List);
    const TStringGrid* grid = ListGrid(form->RemotePage());
    const QAbstractItemModel* cells = grid->model();
    // A cell with no text is skipped, and so is any row past the list, whose index is invalid.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < cells->columnCount(); ++column)
            for (bool selected : {false, true}) {
                const QModelIndex index = cells->index(row, column);
                if (cells->data(index).toString().isEmpty())
                    continue;
                // The grid's text colour is passed as the ink to use where a cell sets none of its
                // own.
                const CellColours painted =
                    PaintedCellColours(index, selected, grid->palette().color(QPalette::Text));
                add(QStringLiteral("grid row %1 column %2%3")
                        .arg(row)
                        .arg(column)
                        .arg(selected ? " selected" : ""),
                    grid, painted.ink, painted.fill);
            }
    // The message box: its title and its grey text.
    TFormMySuperMessageBox box;
    box.Prepare("Usuń pilot", "Pilot:  1 \"Brama\", sn:7001.", {"", "Skasuj", "Zrezygnuj"}, 2);
    // A label that does not fill its own background shows over the box's window colour.
    for (const QLabel* label : {box.TitleLabel(), box.MessageLabel()})
        add("message box", label, label->palette().color(label->foregroundRole()),
            label->autoFillBackground() ? label->palette().color(label->backgroundRole())
                                        : box.palette().color(QPalette::Window));
    // The status indicators over the whole gradient of each colour.
    for (const QColor& c : {IndicatorColours::Red, IndicatorColours::Green,
                            IndicatorColours::Orange, IndicatorColours::Silver}) {
        const QWidget* indicator = Named<QWidget>(form, "AS_0");
        add("indicator top " + c.name(), indicator, IndicatorCaptionInk(c), c);
        add("indicator bottom " + c.name(), indicator, IndicatorCaptionInk(c), IndicatorShade(c));
    }

    // The lower bound keeps a walk that found too few controls from passing.
    EXPECT_GT(pairs.size(), 60u);
    for (const Pair& p : pairs)
        EXPECT_GE(Contrast::Ratio(p.ink, p.fill), p.needed)
            << p.where.toStdString() << ": " << p.ink.name().toStdString() << " on "
            << p.fill.name().toStdString();
}

} // namespace
