/*
 * Adds a usage counter and an over-limit warning to QLineEdit for a remote's name. The limit is
 * TpilotClass::NameSize and the field accepts only ANSI text. When refused input meets a full
 * field, SayLimit sets overflowed_, turns the counter red and shows a tooltip. The flag drops once
 * the text is shorter than the limit. paintEvent draws the counter over the line edit's own
 * painting.
 */
#include "plt_name_editor.h"

#include "app/page_parts/field_rules.h"
#include "device/remote_record.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

#include <QPainter>
#include <QToolTip>

namespace {

constexpr int CounterGap = 6;
const QColor CounterInk(128, 128, 128);
const QColor CounterFullInk(200, 0, 0);

// Formats the text with the given id around the NameSize limit, so the hint and the warning quote
// the same number the editor enforces.
QString LimitText(int number) {
    return FormattedText(number, int(TpilotClass::NameSize));
}

} // namespace

PltNameEditor::PltNameEditor(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(TpilotClass::NameSize);
    AcceptAnsiOnly(this);
    setToolTip(LimitText(Text::NameLimitHint));
    // Refused input whose text is full went over the limit; other refusals are characters
    // the code page lacks.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (text().size() >= maxLength())
            SayLimit();
    });
    // The red counter lasts only while the text stays at the limit; deleting one character turns
    // it grey again.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (now.size() < maxLength())
            overflowed_ = false;
    });
}

QString PltNameEditor::CounterText() const {
    return QStringLiteral("%1/%2").arg(text().size()).arg(maxLength());
}

int PltNameEditor::CounterWidth() const {
    // Measured on the limit written twice, for example "16/16" when maxLength is 16, so the
    // counter's room stays the same while the count grows.
    const QString widest = QStringLiteral("%1/%1").arg(maxLength());
    return fontMetrics().horizontalAdvance(widest) + 2 * CounterGap;
}

void PltNameEditor::SayLimit() {
    overflowed_ = true;
    update();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), LimitText(Text::NameCut), this);
}

void PltNameEditor::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(overflowed_ ? CounterFullInk : CounterInk);
    // The counter is right-aligned in the last CounterWidth pixels, one gap short of the right
    // edge: with width 200 and counter width 50, the text box starts at x 150 and is 44 wide.
    const QRect room(width() - CounterWidth(), 0, CounterWidth() - CounterGap, height());
    painter.drawText(room, Qt::AlignRight | Qt::AlignVCenter, CounterText());
}
