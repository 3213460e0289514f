/*
 * Builds and runs the borderless message box: a caption, a wrapped message and three owner-drawn
 * buttons laid out from the right. Prepare sizes the buttons from their upper-case captions,
 * derives the window width and height through MessageBoxGeometry, and then places the controls.
 * Each button click, and Escape, goes through ButtonClicked, which stores the 1-based result and
 * accepts. ShowSuperMessage creates, prepares, centres and runs one box under a window shadow, and
 * the helper functions below it fill in hidden buttons and spacers.
 */
#include "message_box.h"

#include "control_accessibility.h"
#include "control_constants.h"
#include "form_shadow.h"
#include "lang/text_case.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "message_box_geometry.h"
#include "my_bit_btn.h"
#include "window_drag.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

QFont PixelFont(const QString& family, int pixels) {
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

// Blank means every character is a space or a control character; an empty caption is blank too.
bool IsBlankCaption(const QString& caption) {
    for (QChar c : caption)
        if (c.unicode() > 32)
            return false;
    return true;
}

} // namespace

TFormMySuperMessageBox::TFormMySuperMessageBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormMySuperMessageBox"));
    InstallControlAccessibility();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // This is only a starting size; Prepare replaces it with a fixed size.
    resize(510, 275);

    labelCapt_ = new QLabel(this);
    labelCapt_->setObjectName(QStringLiteral("Label_capt"));
    labelCapt_->setWordWrap(true);
    labelCapt_->setFont(PixelFont(QStringLiteral("Calibri Light"), 24));
    labelMsg_ = new QLabel(this);
    labelMsg_->setObjectName(QStringLiteral("Label_msg"));
    labelMsg_->setWordWrap(true);
    labelMsg_->setFont(PixelFont(QStringLiteral("Calibri"), 19));
    QPalette grey = labelMsg_->palette();
    grey.setColor(QPalette::WindowText, ControlLook::MessageText());
    labelMsg_->setPalette(grey);
    for (QLabel* label : {labelCapt_, labelMsg_}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Names and file names from outside may look like markup; they show as they stand.
        label->setTextFormat(Qt::PlainText);
        // Presses on the labels drag the box like its background does.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    panel1_ = new QWidget(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    for (int n = 0; n < 3; ++n) {
        auto* b = new TMyBitBtn(panel1_);
        b->setObjectName(QStringLiteral("MyBitBtn%1").arg(n));
        // The clear 1x18 image makes the button skip its style bevel and gives it an 18-pixel
        // glyph height.
        ApplyDialogTextButtonStyle(b, QSize(1, 18));
        b->SetImageTop(-1);
        b->resize(MinBtnWidth, ControlLook::MessageButtonHeight);
        // Each button reports its own index, 0..2.
        connect(b, &QAbstractButton::clicked, this, [this, n] { ButtonClicked(n); });
        buttons_[n] = b;
    }
    DragWindowBy(this);
}

void TFormMySuperMessageBox::Prepare(const QString& title, const QString& text,
                                     const std::array<QString, 3>& captions, int defaultButton) {
    const QFontMetrics measure(labelMsg_->font());
    std::array<int, 3> widths{};
    for (int n = 0; n < 3; ++n) {
        TMyBitBtn* b = buttons_[n];
        // The width is measured on the upper-case text that is shown, using the message label's
        // font.
        const QString caption = UpperCase(captions[n]);
        b->setText(caption);
        // Visibility follows the caller's caption: " " keeps a shown but blank spacer, while an
        // empty caption hides the button.
        b->setVisible(!captions[n].isEmpty());
        // A spacer is no stop for Tab: it answers nothing.
        b->setFocusPolicy(IsBlankCaption(caption) ? Qt::NoFocus : Qt::StrongFocus);
        b->setDefault(n == defaultButton);
        // A 150-pixel caption gives 1.2 * 150 = 180, and max(180, 163) = 180; short captions stay
        // at MinBtnWidth.
        widths[n] =
            MessageBoxGeometry::ButtonWidth(measure.horizontalAdvance(caption), MinBtnWidth);
        b->resize(widths[n], ControlLook::MessageButtonHeight);
    }
    // Two 163-pixel buttons with button 0 hidden give 11 * 326 / 10 = 358.6, rounded to 359.
    const int w = MessageBoxGeometry::WindowWidth(widths, !captions[0].isEmpty());
    labelCapt_->setText(title);
    labelMsg_->setText(text);
    const int inner = w - 2 * ControlLook::MessageSideMargin;
    // An empty title or message takes no height; with word wrap, heightForWidth gives the wrapped
    // height at the inner width.
    const int captHeight = title.isEmpty() ? 0 : labelCapt_->heightForWidth(inner);
    const int msgHeight = text.isEmpty() ? 0 : labelMsg_->heightForWidth(inner);
    labelCapt_->setGeometry(ControlLook::MessageSideMargin, 20, inner, captHeight);
    labelMsg_->setGeometry(ControlLook::MessageSideMargin, 20 + captHeight + 20, inner, msgHeight);
    // The height depends on the message label's final top, so it is set only after both labels are
    // placed.
    setFixedSize(
        w, MessageBoxGeometry::WindowHeight(labelMsg_->y(), msgHeight, buttons_[1]->height()));
    // Must follow setFixedSize, since the button bar is placed from height() and width().
    LayoutControls();
}

void TFormMySuperMessageBox::LayoutControls() {
    panel1_->setGeometry(0, height() - ControlLook::MessageButtonBarHeight, width(),
                         ControlLook::MessageButtonBarHeight);
    // Shown buttons sit edge to edge, 5 pixels in from the right and from the bar top; button 2 is
    // rightmost and hidden ones leave no gap.
    int right = width() - 5;
    for (int n = 2; n >= 0; --n) {
        TMyBitBtn* b = buttons_[n];
        if (b->isHidden())
            continue;
        b->move(right - b->width(), 5);
        right -= b->width();
    }
}

void TFormMySuperMessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // An Alert event lets screen readers announce the box as it appears.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    for (TMyBitBtn* b : buttons_) {
        if (b->isDefault()) {
            b->setFocus(Qt::ActiveWindowFocusReason);
            break;
        }
    }
}

void TFormMySuperMessageBox::ButtonClicked(int n) {
    // Spacer buttons ignore clicks, so the box stays open.
    if (IsBlankCaption(buttons_[n]->text()))
        return;
    // Index n maps to _mrBtn0.._mrBtn2 by adding 1; accept ends exec.
    myResult_ = static_cast<TMyRes>(n + 1);
    accept();
}

void TFormMySuperMessageBox::keyPressEvent(QKeyEvent* event) {
    // Escape with a modifier is passed on to QDialog; a plain Escape with no shown non-blank
    // button is swallowed.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The cancelling answer: the program puts "Zrezygnuj" (or the only "OK") rightmost.
        for (int n = 2; n >= 0; --n) {
            if (!buttons_[n]->isHidden() && !IsBlankCaption(buttons_[n]->text())) {
                ButtonClicked(n);
                return;
            }
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

TMyRes ShowSuperMessage(const QString& title, const QString& text, const QString& caption0,
                        const QString& caption1, const QString& caption2,
                        unsigned char defaultButton) {
    auto* box = new TFormMySuperMessageBox(nullptr);
    box->setWindowModality(Qt::ApplicationModal);
    box->Prepare(title, text, {caption0, caption1, caption2}, defaultButton);
    RestoreMainWindow();
    CentreOnMainWindow(box);
    TMyRes result = TMyRes::_mrNone;
    {
        // The shadow covers exactly the modal run and the reading of the result.
        ScopedShadow shadow;
        box->exec();
        result = box->Result();
    }
    // The box is deleted by the event loop after this call returns, not here.
    box->deleteLater();
    return result;
}

TMyRes ShowSuperMessage2(const QString& title, const QString& text, const QString& caption1,
                         const QString& caption2, unsigned char defaultButton) {
    // The empty caption hides button 0 and leaves it out of the window width.
    return ShowSuperMessage(title, text, QString(), caption1, caption2, defaultButton);
}

void ShowOkMessage(const QString& title, const QString& text) {
    // A blank spacer in slot 1 and OK in slot 2, which is the default and the Escape target.
    ShowSuperMessage2(title, text, QStringLiteral(" "), ResourceText(Text::Ok), 2);
}

void ShowWideOkMessage(const QString& title, const QString& text) {
    // Two spacers keep button 0 shown, so all three widths count toward the window width.
    ShowSuperMessage(title, text, QStringLiteral(" "), QStringLiteral(" "), ResourceText(Text::Ok),
                     2);
}
