/*
 * Builds and lays out the widgets that dialog pages are made of. Each factory creates its widget
 * as a child of the given parent, names it, gives it a Calibri pixel font and returns it for the
 * caller to place. The layout helpers then size and move widgets that already exist, so they must
 * run after the texts are set. Labels are plain-text and word-wrapped, and GrowToText and
 * FitFontToBox rely on that when they ask heightForWidth.
 */
#include "dialog_parts.h"

#include "controls/control_constants.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "controls/panel_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <algorithm>

namespace DialogParts {

// The page starts hidden and appears only when its dialog shows it. Auto-fill with a white Window
// colour is what paints the background, because a plain widget does not fill its own.
TDialogPage* WhitePage(QWidget* parent, const char* name, int width, int height) {
    auto* page = new TDialogPage(parent);
    page->setObjectName(QLatin1String(name));
    page->setFixedSize(width, height);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    page->hide();
    return page;
}

static QLabel* Label(QWidget* parent, const char* name, const QString& family, int pixelSize) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font(family);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setWordWrap(true);
    // Names and file names may look like markup; they show as they stand.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Title(QWidget* parent, const char* name, int pixelSize) {
    return Label(parent, name, QStringLiteral("Calibri Light"), pixelSize);
}

QLabel* Caption(QWidget* parent, const char* name, int pixelSize) {
    QLabel* label = Label(parent, name, QStringLiteral("Calibri"), pixelSize);
    // The message box's grey: it still reads on the white page.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ControlLook::MessageText().name()));
    return label;
}

// The TEdit is returned through its QLineEdit base. Turning the frame off lets the field sit flush
// on the page.
QLineEdit* Entry(QWidget* parent, const char* name, int maxLength, int pixelSize) {
    auto* edit = new TEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFrame(false);
    edit->setMaxLength(maxLength);
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(pixelSize);
    edit->setFont(font);
    return edit;
}

// Every text button starts at 140 by 31 pixels; FitButtonRow may later change only its width.
TMyBitBtn* TextButton(QWidget* parent, const char* name, const QString& caption, int modalResult) {
    auto* button = new TMyBitBtn(parent);
    button->setObjectName(QLatin1String(name));
    ApplyDialogTextButtonStyle(button);
    button->setText(caption);
    button->SetModalResult(modalResult);
    button->setFixedSize(140, 31);
    return button;
}

// The rows are flat, so no root decoration is drawn. There is one column for each header string.
QTreeWidget* ListView(QWidget* parent, const char* name, const QRect& geometry,
                      const QStringList& headers) {
    auto* view = new QTreeWidget(parent);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(geometry);
    view->setRootIsDecorated(false);
    view->setColumnCount(int(headers.size()));
    view->setHeaderLabels(headers);
    view->header()->setStretchLastSection(true);
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(15);
    view->setFont(font);
    view->setStyleSheet(QStringLiteral("QTreeWidget { border: 1px solid rgb(220, 220, 220); }"));
    return view;
}

void FitButtonRow(const QList<TMyBitBtn*>& row, int left, int y, int width, int gap) {
    // An empty row returns here, before n could be used as a divisor.
    if (row.isEmpty())
        return;
    const int n = int(row.size());
    // For example, width 460, gap 10 and three buttons give a total of 440. Each button is then
    // 146 wide if every caption needs at most 146.
    const int total = width - (n - 1) * gap;
    QList<int> needs;
    int needed = 0;
    for (const TMyBitBtn* b : row) {
        needs.append(b->WholeCaptionWidth());
        needed += needs.last();
    }
    const bool equal =
        std::all_of(needs.cbegin(), needs.cend(), [&](int need) { return need <= total / n; });
    int x = left;
    for (int i = 0; i < n; ++i) {
        int w = total / n;
        if (!equal)
            w = needed <= total ? needs[i] + (total - needed) / n : total * needs[i] / needed;
        // The last button takes whatever is left up to left + width, so rounding never leaves the
        // row short or long. In the example above it gets 214, not 213.
        if (i == n - 1)
            w = left + width - x;
        row[i]->setFixedWidth(w);
        row[i]->move(x, y);
        x += w + gap;
    }
}

// Both buttons sit 36 pixels above the bottom edge. Cancel is 5 pixels from the right, and ok
// starts at twice its own width plus 10 from the right. With two 140-wide buttons, ok spans width
// − 290 to width − 150 and cancel starts at width − 145, leaving a 5-pixel gap.
void PlaceOkCancel(QWidget* page, TMyBitBtn* ok, TMyBitBtn* cancel) {
    const int y = page->height() - 36;
    ok->setGeometry(page->width() - 2 * ok->width() - 10, y, ok->width(), ok->height());
    cancel->setGeometry(page->width() - cancel->width() - 5, y, cancel->width(), cancel->height());
}

int WidenCaptionColumn(std::initializer_list<QLabel*> labels) {
    int widen = 0;
    for (const QLabel* label : labels) {
        // The +2 gives a small margin over the text's exact advance.
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
        // Widen is the largest shortfall among the labels. Because it starts at 0, labels that
        // already fit never shrink.
        widen = std::max(widen, needed - label->contentsRect().width());
    }
    // Every label grows by the same amount, so the column keeps one width.
    for (QLabel* label : labels)
        label->resize(label->width() + widen, label->height());
    return widen;
}

void GrowToText(QLabel* label) {
    // The label only ever grows; one already taller than its text keeps its height.
    label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
}

void FitFontToBox(QLabel* label, int largest) {
    constexpr int smallest = 12;
    QFont font = label->font();
    // Sizes are tried downward to 12 px. If none fits, the label is left at 12. If largest is
    // below 12, the font is not touched.
    for (int size = largest; size >= smallest; --size) {
        font.setPixelSize(size);
        label->setFont(font);
        if (label->heightForWidth(label->width()) <= label->height())
            return;
    }
}

void ShiftWidgets(std::initializer_list<QWidget*> widgets, int dx, int dy) {
    for (QWidget* w : widgets)
        w->move(w->x() + dx, w->y() + dy);
}

QString WithColon(const QString& text) {
    return text + QLatin1Char(':');
}

QString FirstLetterUp(const QString& text) {
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace DialogParts
