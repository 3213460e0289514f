#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TpilotClass;
class TStatClass;

// Rules of the link shared by the window and zvctl.
namespace LinkRules {

enum class PasswordCheck {
    Refused,  // the answer cannot hold a configuration
    Accepted, // no password in the controller, or the one held matches
    Differs,  // the controller holds another password: the user must give it
};

// Compares the password in a configuration answer with the one held (current and saved).
PasswordCheck CheckCommPassword(const QByteArray& answer, const QString& haslo,
                                const QString& haslo_bck);
// The password the controller's configuration answer holds ("" when none).
QString ControllerPassword(const QByteArray& answer);

// A status answer whose firmware is newer than the program supports.
bool FirmwareRefused(const QByteArray& statusAnswer);

// A project whose status names a controller (`source`) other than the one connected: a write
// there asks first. A status that names none (a project no controller gave anything) never
// counts as another.
bool AnotherController(const TStatClass& source, const TStatClass& connected);
// "ZV-4 1.2.3.OSZ1024 (Osiedle Zielone)": type, identification and the name it holds.
QString ControllerIdentity(const TStatClass& status, const QString& name);

// The request of a list write: the tag 0x80 and a slot bit list with bit i set for every
// list index whose remote has a serial number, then a record entry for every remote (or
// only the edited ones). The window and zvctl first leave out remotes with serial number 0 and
// renumber.
QByteArray ComposeListWrite(const QList<TpilotClass>& list, bool writeAll);
// The list write that turns a controller holding `held` (records as read, each with its
// position in its first two bytes) into `list`: the same bit list, and a record entry only
// for a remote whose bytes the controller does not hold at its position. The slots the bit
// list leaves out are cleared by the worker as in any list write.
QByteArray ComposeListChanges(const QList<TpilotClass>& list, const QList<QByteArray>& held);
// The slot bit list a controller holds once `list` was written: a remote's position is used
// when it has a serial number.
QByteArray ListBits(const QList<TpilotClass>& list);

// Takes the complete entries of a list read's result slot from its front: a bit list entry
// replaces `bits` and empties `records`, each record entry is appended; any other byte is
// skipped. Stops below 20 bytes or at an incomplete entry, which stays for the next call.
void TakeListEntries(QByteArray& slot, QByteArray& bits, QList<QByteArray>& records);

} // namespace LinkRules
