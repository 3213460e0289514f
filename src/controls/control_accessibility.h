#pragma once

#include <QAccessible>
#include <QString>

class QObject;
class QWidget;

// What a screen reader is told about the painted controls. Their classes answer through
// interfaces of their own (role, name, description, states, actions), installed once for
// the whole run by the first painted control made.
void InstallControlAccessibility();

// The name of a control whose caption is painted: "\r" line breaks read as blanks and the
// "&" of a mnemonic dropped.
QString SpokenCaption(const QString& caption);

// Tells the assistive technology that states of the object changed.
void SayStateChanged(QObject* object, const QAccessible::State& changed);
// Tells it that a text of the object changed (QAccessible::NameChanged, DescriptionChanged).
void SayTextChanged(QObject* object, QAccessible::Event which);

// A top-level widget that is the program's document window: read as a frame (a window),
// named by its title, not as a filler.
void ReadAsWindow(QWidget* window);

// A label whose text is a result or a prompt: it reads as an alert, and Announce has a
// screen reader speak it at once, as it reads an alert that appears.
void MarkAnnounced(QWidget* label);
void Announce(QWidget* label);
