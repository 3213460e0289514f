// Shows every painted control in its states and looks; "--save FILE.png" writes a picture
// of the page and quits.
#include "controls/form_shadow.h"
#include "controls/image_list.h"
#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "controls/my_image.h"
#include "controls/my_panel.h"
#include "controls/my_spin_edit.h"
#include "controls/painted_controls.h"
#include "controls/program_fonts.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace {

// NavRed is shared by the header strips, the navigation tile columns and the sidebar of the shaded
// window. MenuGrey is both the menu's background and the colour given to its entries.
const QColor Page(Qt::white);
const QColor NavRed(103, 41, 35);
const QColor MenuGrey(64, 64, 64);

// The size is set in pixels, not points, so headings and notes come out the same height whatever
// font scaling the system uses.
QFont Pixels(const QString& family, int px) {
    QFont f(family);
    f.setPixelSize(px);
    return f;
}

// Maps a name to a resource path: "action_add" becomes ":/controls/icons/action_add.png".
QString IconFile(const QString& name) {
    return QStringLiteral(":/controls/icons/%1.png").arg(name);
}

// For the buttons: drawn for the screen's pixel ratio.
QImage Icon(const QString& name) {
    // The ratio is read once, when the icon is made, so the button keeps the picture made for that
    // ratio.
    return ResourcePicture(IconFile(name), qApp->devicePixelRatio());
}

// For the tiles' lists: drawn for the pixel ratio of each painting.
TImageList::Drawing ListIcon(const QString& name) {
    // The name is captured by value, so the drawing outlives this call. The list supplies the
    // ratio each time it paints.
    return [name](qreal ratio) { return ResourcePicture(IconFile(name), ratio); };
}

// Sends an enter event with no real cursor, so the control shows its hover look without the mouse
// being over it.
void Hover(QWidget* w) {
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(w, &enter);
}

// Sends a press with no release, so the control is left in its pressed look. The point (20, 20)
// lies inside the tile.
void Press(QWidget* w) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(Pixels("Calibri Light", 22));
    return label;
}

// The grey caption placed under each sample to name its state.
QLabel* Note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(Pixels("Calibri", 13));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    label->setPalette(pal);
    return label;
}

// A coloured strip holding its children side by side.
QWidget* Strip(const QColor& colour, QWidget* parent, int height) {
    auto* strip = new QWidget(parent);
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, colour);
    strip->setPalette(pal);
    strip->setFixedHeight(height);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(10);
    return strip;
}

template <typename W>
W* Labelled(QWidget* parent, QGridLayout* grid, int row, int col, W* w, const QString& state) {
    auto* cell = new QWidget(parent);
    auto* v = new QVBoxLayout(cell);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    w->setParent(cell);
    v->addWidget(w, 0, Qt::AlignLeft);
    v->addWidget(Note(state, cell));
    grid->addWidget(cell, row, col, Qt::AlignLeft | Qt::AlignTop);
    return w;
}

// The layouts every section of the gallery starts from.
QGridLayout* SectionGrid(QWidget* box) {
    // Zero margins keep each section flush with the heading above it.
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(10);
    return grid;
}

QHBoxLayout* SectionRow(QWidget* box) {
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    return row;
}

class Gallery : public QWidget {
public:
    // The icon lists are filled before any section is built, because the tiles and menu entries
    // keep pointers to them.
    Gallery() {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Page);
        setPalette(pal);
        setAutoFillBackground(true);
        // Index 0 is settings and 1 is remotes, matching SetImageIndex(i % 2) and the captions
        // given to the tiles in Panels.
        navIcons.Add(ListIcon("nav_settings"));
        navIcons.Add(ListIcon("nav_remotes"));
        navIconsOn.Add(ListIcon("nav_settings_on"));
        navIconsOn.Add(ListIcon("nav_remotes_on"));
        // Six icons in the same order as the six menu captions in Panels, since entry i uses image
        // index i.
        for (const char* name : {"menu_open", "menu_save", "menu_connection", "menu_configuration",
                                 "menu_language", "menu_about"})
            menuIcons.Add(ListIcon(QLatin1String(name)));

        auto* page = new QVBoxLayout(this);
        page->setContentsMargins(24, 16, 24, 24);
        page->setSpacing(10);
        page->addWidget(Heading("TMyBitBtn", this));
        page->addWidget(Buttons());
        page->addWidget(Heading("TMyPanel", this));
        page->addWidget(Panels());
        page->addWidget(Heading("TMySpinEdit, TEdit, TMyComboBox, TMyCheckBox", this));
        page->addWidget(Inputs());
        page->addWidget(Heading("TStringGrid, TMyImage", this));
        page->addWidget(GridAndTrace());
        page->addWidget(Heading("ShowSuperMessage over TFormShadow", this));
        page->addWidget(MessageBoxes());
        page->addStretch();
    }

private:
    QWidget* Buttons() {
        auto* box = new QWidget(this);
        auto* grid = SectionGrid(box);

        // The header loop uses only the first four states. In its fifth pass the strip is built
        // and then deleted, so no header sample shows "second line".
        const char* states[] = {"normal", "hover", "pressed", "disabled", "second line"};
        for (int i = 0; i < 5; ++i) {
            auto* header = Strip(NavRed, box, 40);
            auto* b = new TMyBitBtn(header);
            ApplyHeaderIconStyle(b, Icon("header_menu"), Icon("header_menu_hover"), NavRed);
            b->setFixedSize(36, 36);
            header->layout()->addWidget(b);
            if (i == 1)
                Hover(b);
            if (i == 2)
                b->setDown(true);
            if (i == 3)
                b->setEnabled(false);
            // Only cells labelled here become part of the grid. The deleted strip was never added
            // to a layout.
            if (i < 4)
                Labelled(box, grid, 0, i, header, QString("header icon, ") + states[i]);
            else
                delete header;
        }

        const char* actions[] = {"Dodaj piloty", "Usuń pilota", "Wyślij dane", "Dodaj piloty",
                                 "Wyślij dane"};
        const char* icons[] = {"action_add", "action_delete", "action_send", "action_add",
                               "action_send"};
        for (int i = 0; i < 5; ++i) {
            auto* b = new TMyBitBtn(box);
            ApplyActionButtonStyle(b, Icon(icons[i]));
            b->setText(actions[i]);
            b->setFixedSize(150, 40);
            if (i == 1)
                Hover(b);
            if (i == 2)
                b->setDown(true);
            if (i == 3) {
                // The disable options are set before the button is disabled, so the greyed picture
                // comes from those options.
                b->SetPngDisableOptions(pngBlend | pngGrayscale);
                b->setEnabled(false);
            }
            if (i == 4) {
                // The "second line" sample gets SetText, not setText, and a height of 48 pixels
                // instead of 40.
                b->SetText("do modułu");
                b->setFixedSize(150, 48);
            }
            Labelled(box, grid, 1, i, b, QString("action, ") + states[i]);
        }

        // The "\\r" in the last caption is a literal backslash and r, which the note calls a line
        // break. That button is 48 pixels high and the others 31.
        const char* dialogTexts[] = {"OK", "ZREZYGNUJ", "ZAPISZ", "ZAMKNIJ", "DALEJ\\rKROK 2"};
        const char* dialogStates[] = {"normal", "hover", "pressed", "disabled", "\\r line break"};
        for (int i = 0; i < 5; ++i) {
            auto* b = new TMyBitBtn(box);
            ApplyDialogTextButtonStyle(b);
            b->setText(dialogTexts[i]);
            b->setFixedSize(150, i == 4 ? 48 : 31);
            if (i == 1)
                Hover(b);
            if (i == 2)
                b->setDown(true);
            if (i == 3)
                b->setEnabled(false);
            Labelled(box, grid, 2, i, b, QString("dialog text, ") + dialogStates[i]);
        }
        return box;
    }

    QWidget* Panels() {
        auto* box = new QWidget(this);
        auto* row = SectionRow(box);

        const char* navStates[] = {"selected", "hover", "pressed", "normal"};
        // Even tiles show settings and odd ones remotes. Tile 0 is selected, 1 is hovered, 2 is
        // hovered then pressed, and 3 is left alone.
        for (int i = 0; i < 4; ++i) {
            // Each tile sits in its own column, so selecting one leaves the others alone.
            auto* column = Strip(NavRed, box, 41);
            column->setFixedWidth(170);
            // With no margins the tile fills its 170-by-41 column.
            column->layout()->setContentsMargins(0, 0, 0, 0);
            auto* tile = new TMyPanel(column);
            ApplyNavigationTileStyle(tile, &navIcons, &navIconsOn);
            tile->SetImageIndex(i % 2);
            tile->SetCaption(i % 2 ? "Lista pilotów" : "Ustawienia");
            column->layout()->addWidget(tile);
            if (i == 0)
                tile->SetSelected(true);
            if (i == 1)
                Hover(tile);
            if (i == 2) {
                Hover(tile);
                Press(tile);
            }
            // The cell is built by hand because this section is a row layout, and Labelled takes a
            // grid.
            auto* cell = new QWidget(box);
            auto* v = new QVBoxLayout(cell);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(3);
            column->setParent(cell);
            v->addWidget(column);
            v->addWidget(Note(QString("navigation tile, ") + navStates[i], cell));
            row->addWidget(cell, 0, Qt::AlignTop);
        }

        auto* menuCell = new QWidget(box);
        auto* mv = new QVBoxLayout(menuCell);
        mv->setContentsMargins(0, 0, 0, 0);
        mv->setSpacing(3);
        auto* menu = new QWidget(menuCell);
        menu->setAutoFillBackground(true);
        QPalette pal = menu->palette();
        pal.setColor(QPalette::Window, MenuGrey);
        menu->setPalette(pal);
        menu->setFixedWidth(200);
        auto* entries = new QVBoxLayout(menu);
        entries->setContentsMargins(0, 0, 0, 0);
        entries->setSpacing(0);
        // The long fifth caption is there for the "shortened" case named in the note below the
        // menu.
        const char* captions[] = {"Otwórz",
                                  "Zapisz",
                                  "Połączenie",
                                  "Konfiguracja",
                                  "Język aplikacji i inne ustawienia",
                                  "O programie"};
        for (int i = 0; i < 6; ++i) {
            auto* entry = new TMyPanel(menu);
            ApplyMenuEntryStyle(entry, MenuGrey, &menuIcons);
            entry->SetImageIndex(i);
            entry->SetCaption(captions[i]);
            entries->addWidget(entry);
            // Entry 1 is hovered and entry 2 selected, so one menu shows normal, hover and
            // selected entries together.
            if (i == 1)
                Hover(entry);
            if (i == 2)
                entry->SetSelected(true);
        }
        mv->addWidget(menu);
        mv->addWidget(Note("slide-out menu: hover, selected, shortened", menuCell));
        row->addWidget(menuCell, 0, Qt::AlignTop);
        row->addStretch();
        return box;
    }

    QWidget* Inputs() {
        auto* box = new QWidget(this);
        auto* grid = SectionGrid(box);
        const char* spinStates[] = {"3600", "plus held", "minus hover", "disabled"};
        for (int i = 0; i < 4; ++i) {
            auto* spin = new TMySpinEdit(box);
            spin->setFixedWidth(90);
            spin->resize(90, 22);
            // Four characters, enough for the largest value, 3600.
            spin->setMaxLength(4);
            spin->SetMinValue(1);
            spin->SetMaxValue(3600);
            // Sample 0 sits at the 3600 maximum. The others hold 15, 30 and 45.
            spin->SetValue(i == 0 ? 3600 : 15 * i);
            if (i == 1)
                spin->ButtonUp()->InnerButton()->setDown(true);
            if (i == 2)
                spin->ButtonDown()->InnerButton()->setAttribute(Qt::WA_UnderMouse);
            if (i == 3)
                spin->setEnabled(false);
            Labelled(box, grid, 0, i, spin, QString("spin edit, ") + spinStates[i]);
        }

        auto* edit = new TEdit(box);
        // A frameless edit on the white page, which the note calls white on white.
        edit->setFrame(false);
        edit->setFixedSize(170, 26);
        edit->setText("Sterownik bramy");
        Labelled(box, grid, 1, 0, edit, "edit, white on white");
        auto* combo = new TMyComboBox(box);
        combo->addItems({"Polski", "English", "Deutsch"});
        combo->setFixedSize(170, 26);
        Labelled(box, grid, 1, 1, combo, "combo box");
        auto* check = new TMyCheckBox(box);
        check->setText("Blokada programowania");
        check->setChecked(true);
        check->setFixedSize(190, 24);
        Labelled(box, grid, 1, 2, check, "check box, ticked");
        auto* grey = new TMyCheckBox(box);
        grey->setText("Blokada programowania");
        grey->setFixedSize(190, 24);
        grey->setEnabled(false);
        Labelled(box, grid, 1, 3, grey, "check box, disabled");
        // The stretch in the empty fifth column keeps the four sample columns packed to the left.
        grid->setColumnStretch(4, 1);
        return box;
    }

    QWidget* GridAndTrace() {
        auto* box = new QWidget(this);
        auto* row = SectionRow(box);
        auto* grid = new TStringGrid(box);
        auto* model = new QStandardItemModel(4, 4, grid);
        model->setHorizontalHeaderLabels({"Poz.", "Numer seryjny", "Nazwa", "Klawisze"});
        const char* rows[4][4] = {{"1", "01A2B3C4", "Brama", "1 2"},
                                  {"2", "0099FF10", "Furtka", "3"},
                                  {"3", "00ABCDEF", "Garaż", "1 2 3 4"},
                                  {"4", "00000042", "", "-"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                model->setItem(r, c, new QStandardItem(rows[r][c]));
        grid->setModel(model);
        grid->verticalHeader()->hide();
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        // With whole-row selection, the second row, "Furtka", is drawn highlighted. The fourth row
        // has an empty name.
        grid->selectRow(1);
        grid->setFixedSize(420, 130);
        grid->horizontalHeader()->setStretchLastSection(true);
        row->addWidget(grid);

        auto* trace = new TMyImage(box);
        trace->setFixedSize(240, 100);
        // v runs from 10 to 110. Every ninth sample, at i = 0, 9, 18 and so on, has 0x80 set in
        // its first value. At i = 0 the call gets 188, 30, 97 and 0.
        for (int i = 0; i < 60; ++i) {
            const int v = static_cast<int>(60 + 50 * std::sin(i / 5.0));
            trace->AddData(v | (i % 9 == 0 ? 0x80 : 0), v / 2, 127 - v / 2, (i * 7) % 128);
        }
        row->addWidget(trace, 0, Qt::AlignTop);
        row->addStretch();
        return box;
    }

    QWidget* MessageBoxes() {
        auto* box = new QWidget(this);
        auto* row = SectionRow(box);
        // Each box is given three captions, and the first box's first two captions are an empty
        // string and a single space.
        row->addWidget(
            Shaded("Hasło komunikacji", "Wprowadzono błędne hasło.", {QString(), " ", "OK"}));
        row->addWidget(Shaded("Zamykanie programu", "Nie zapisano danych na dysk.",
                              {"Zapisz na dysk", "Zamknij program", "Zrezygnuj"}));
        row->addStretch();
        return box;
    }

    // A picture of a message box centred over a shaded stand-in of the main window.
    QLabel* Shaded(const QString& title, const QString& text,
                   const std::array<QString, 3>& captions) {
        // The box is never shown. It is prepared, button 2 is given focus, and the box is grabbed
        // to an image.
        TFormMySuperMessageBox messageBox;
        messageBox.Prepare(title, text, captions, 2);
        messageBox.Button(2)->setFocus();
        const QImage boxImage = messageBox.grab().toImage();
        // Taken in device-independent pixels, so the 30-pixel margin on each side stays 30 logical
        // pixels at any pixel ratio.
        const QSize boxSize = boxImage.deviceIndependentSize().toSize();
        QWidget main;
        main.resize(boxSize.width() + 60, boxSize.height() + 60);
        main.setAutoFillBackground(true);
        QPalette pal = main.palette();
        pal.setColor(QPalette::Window, QColor(235, 235, 235));
        main.setPalette(pal);
        auto* nav = new QWidget(&main);
        nav->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, NavRed);
        nav->setPalette(pal);
        nav->setGeometry(0, 0, 50, main.height());
        TFormShadow shadow;
        // The shadow is applied before the grab, so the shaded look is part of the picture the box
        // is drawn onto.
        shadow.ShowShadow(&main);
        QImage picture = main.grab().toImage();
        QPainter p(&picture);
        // Drawn at (30, 30), which centres the box in the 60-pixel margin. The frame is one pixel
        // smaller than the box so it lies on the box's own edge.
        p.drawImage(30, 30, boxImage);
        p.setPen(QColor(200, 200, 200));
        p.drawRect(30, 30, boxSize.width() - 1, boxSize.height() - 1);
        // Created without a parent; addWidget in MessageBoxes gives it one.
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(picture));
        return label;
    }

    // The tiles use 25-by-25 icons and the menu entries 32-by-45.
    TImageList navIcons{QSize(25, 25)};
    TImageList navIconsOn{QSize(25, 25)};
    TImageList menuIcons{QSize(32, 45)};
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Fonts are set up before the gallery is built, because its headings and notes ask for Calibri
    // families by name.
    SetupProgramFonts();
    Gallery gallery;
    gallery.resize(980, 1180);
    const QStringList args = app.arguments();
    const qsizetype save = args.indexOf("--save");
    // Saving needs a file name after "--save". Without one the gallery just opens as it would with
    // no arguments.
    if (save >= 0 && save + 1 < args.size()) {
        gallery.show();
        // The 50-millisecond delay after show lets the window lay out before it is grabbed. The
        // exit code is 0 if the PNG was written and 1 otherwise.
        QTimer::singleShot(50, &gallery, [&] {
            const bool ok = gallery.grab().save(args.at(save + 1), "PNG");
            std::fprintf(stderr, ok ? "saved %s\n" : "could not save %s\n",
                         qPrintable(args.at(save + 1)));
            app.exit(ok ? 0 : 1);
        });
        return app.exec();
    }
    gallery.show();
    return app.exec();
}
