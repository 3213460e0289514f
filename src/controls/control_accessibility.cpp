#include "control_accessibility.h"

#include "caption_shortening.h"
#include "message_box.h"
#include "my_bit_btn.h"
#include "my_panel.h"
#include "my_spin_edit.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

constexpr char AnnouncedProperty[] = "announced";
constexpr char WindowProperty[] = "readAsWindow";

// A press from a screen reader is answered first and done next: a command that opens a
// modal window must not hold the reader's call until the window closes.
template <typename Press> void PressLater(QObject* control, Press press) {
    QMetaObject::invokeMethod(control, press, Qt::QueuedConnection);
}

// The hint of a control, unless it only repeats the name (a shortened caption's tooltip).
QString Hint(const QWidget* w, const QString& name) {
    const QString hint = w->toolTip();
    return hint == name ? QString() : hint;
}

// The program's push button: its caption, or for an icon the first line of its hint.
class AccessibleBitBtn : public QAccessibleWidget {
public:
    explicit AccessibleBitBtn(TMyBitBtn* b)
        : QAccessibleWidget(b, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override {
        const auto* b = static_cast<const TMyBitBtn*>(widget());
        QString name = b->accessibleName();
        if (name.isEmpty())
            name = SpokenCaption(b->text()).trimmed();
        if (name.isEmpty())
            name = b->toolTip().section(QLatin1Char('\n'), 0, 0);
        if (t == QAccessible::Name)
            return name;
        if (t == QAccessible::Description && b->accessibleDescription().isEmpty())
            return Hint(b, name);
        return QAccessibleWidget::text(t);
    }

    // A blank button only keeps room (the message box's spacer): read as space.
    QAccessible::Role role() const override {
        return text(QAccessible::Name).isEmpty() ? QAccessible::Whitespace
                                                 : QAccessible::PushButton;
    }

    QAccessible::State state() const override {
        const auto* b = static_cast<const TMyBitBtn*>(widget());
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = b->isDown();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        s.defaultButton = b->isDefault();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        auto* b = static_cast<TMyBitBtn*>(widget());
        if (name == pressAction() && b->isEnabled())
            PressLater(b, [b] { b->click(); });
        else if (name != pressAction())
            QAccessibleWidget::doAction(name);
    }
};

// A navigation tile (page tab), a slide-out menu entry (menu item) or a plain tile (button).
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(TMyPanel* p)
        : QAccessibleWidget(p, p->AccessibleRole) {}

    QString text(QAccessible::Text t) const override {
        const auto* p = static_cast<const TMyPanel*>(widget());
        const QString name =
            p->accessibleName().isEmpty() ? SpokenCaption(p->Caption()) : p->accessibleName();
        if (t == QAccessible::Name)
            return name;
        if (t == QAccessible::Description && p->accessibleDescription().isEmpty()) {
            QStringList parts(Hint(p, name));
            parts.append(p->KeyText());
            parts.removeAll(QString());
            return parts.join(QLatin1Char(' '));
        }
        if (t == QAccessible::Accelerator)
            return p->KeyText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        const auto* p = static_cast<const TMyPanel*>(widget());
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = p->IsPressed();
        s.selectable = p->AccessibleRole == QAccessible::PageTab;
        s.selected = s.selectable && p->Selected();
        s.hotTracked = p->IsHover();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        auto* p = static_cast<TMyPanel*>(widget());
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
        } else if (p->isEnabled()) {
            PressLater(p, [p] {
                if (p->CustomDraw())
                    p->SetSelected(true);
                emit p->clicked();
            });
        }
    }
};

// The numeric field with its "-" and "+": a spin box with its value and limits. The two
// buttons take no focus; their steps are the box's own increase and decrease actions.
class AccessibleSpinEdit : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSpinEdit(TMySpinEdit* e)
        : QAccessibleWidget(e, QAccessible::SpinBox) {}

    TMySpinEdit* edit() const { return static_cast<TMySpinEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = edit()->isReadOnly() || !edit()->EditorEnabled();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == increaseAction())
            edit()->UpClick();
        else if (name == decreaseAction())
            edit()->DownClick();
        else
            QAccessibleWidget::doAction(name);
    }

    QVariant currentValue() const override { return edit()->Value(); }
    void setCurrentValue(const QVariant& value) override { edit()->SetValue(value.toInt()); }
    QVariant maximumValue() const override { return edit()->MaxValue(); }
    QVariant minimumValue() const override { return edit()->MinValue(); }
    QVariant minimumStepSize() const override { return edit()->Increment(); }
};

// A result or prompt: an alert whose name is its text. Empty, it is a plain label: nothing
// to say when its window opens before the text comes.
class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(QLabel* label)
        : QAccessibleWidget(label, QAccessible::AlertMessage) {}

    QAccessible::Role role() const override {
        return static_cast<const QLabel*>(widget())->text().isEmpty() ? QAccessible::StaticText
                                                                      : QAccessible::AlertMessage;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The message box reads as an alert: its title, then its text, as it opens.
class AccessibleMessageBox : public QAccessibleWidget {
public:
    explicit AccessibleMessageBox(TFormMySuperMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const TFormMySuperMessageBox*>(widget());
        if (t == QAccessible::Name)
            return box->TitleLabel()->text();
        if (t == QAccessible::Description)
            return box->MessageLabel()->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* PaintedControlInterface(const QString&, QObject* object) {
    if (auto* b = qobject_cast<TMyBitBtn*>(object))
        return new AccessibleBitBtn(b);
    if (auto* p = qobject_cast<TMyPanel*>(object))
        return new AccessiblePanel(p);
    if (auto* e = qobject_cast<TMySpinEdit*>(object))
        return new AccessibleSpinEdit(e);
    if (auto* box = qobject_cast<TFormMySuperMessageBox*>(object))
        return new AccessibleMessageBox(box);
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(AnnouncedProperty).toBool())
        return new AccessibleAnnouncement(label);
    auto* window = qobject_cast<QWidget*>(object);
    if (window && window->property(WindowProperty).toBool())
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallControlAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(PaintedControlInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QString SpokenCaption(const QString& caption) {
    QString spoken = ExpandLineBreaks(caption);
    spoken.replace(QLatin1Char('\n'), QLatin1Char(' '));
    spoken.replace(QLatin1String("&&"), QLatin1String("\x01"));
    spoken.remove(QLatin1Char('&'));
    spoken.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return spoken;
}

void SayStateChanged(QObject* object, const QAccessible::State& changed) {
    QAccessibleStateChangeEvent event(object, changed);
    QAccessible::updateAccessibility(&event);
}

void SayTextChanged(QObject* object, QAccessible::Event which) {
    QAccessibleEvent event(object, which);
    QAccessible::updateAccessibility(&event);
}

void ReadAsWindow(QWidget* window) {
    InstallControlAccessibility();
    window->setProperty(WindowProperty, true);
}

void MarkAnnounced(QWidget* label) {
    InstallControlAccessibility();
    label->setProperty(AnnouncedProperty, true);
}

void Announce(QWidget* label) {
    // Other platforms speak the alert event; the Linux bridge passes on only that the alert
    // is showing, which screen readers there speak for an alert.
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
