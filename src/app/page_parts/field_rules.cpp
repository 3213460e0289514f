/*
 * Attaches input rules to line edits. A proxy style overrides only the password-character hint and
 * defers everything else to the base style. A validator rejects text that holds any control
 * character or that AnsiHolds refuses.
 */
#include "field_rules.h"

#include "device/ansi_text.h"

#include <QLineEdit>
#include <QProxyStyle>
#include <QValidator>
#include <algorithm>

namespace {

class BulletPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter)
            return 0x2022;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // A tab or line break from a paste is no character of a name either.
        const bool control = std::any_of(input.cbegin(), input.cend(), [](QChar c) {
            return c.category() == QChar::Other_Control;
        });
        // Returning Invalid rather than Intermediate makes the edit refuse the keystroke or paste
        // outright, so the previous text stays.
        return !control && AnsiHolds(input) ? Acceptable : Invalid;
    }
};

} // namespace

void UseBulletMask(QLineEdit* edit) {
    // The style is parented to the edit so it is deleted with it, because setStyle does not take
    // ownership.
    auto* bullets = new BulletPasswordStyle;
    bullets->setParent(edit);
    edit->setStyle(bullets);
    edit->setEchoMode(QLineEdit::Password);
}

void AcceptAnsiOnly(QLineEdit* edit) {
    edit->setValidator(new AnsiValidator(edit));
}
