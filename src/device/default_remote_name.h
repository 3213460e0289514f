#pragma once

#include "remote_record.h"

#include <QString>

// The name a remote gets until the user names it: the language's word for a remote, a space
// and the number text ("sn:1234567", a list position). The number always survives whole in
// the record's 16-byte name field: the word is shortened to the room left (dropped when too
// little of it would remain), and a word the 8-bit code page cannot hold gives way to the
// built-in one.
QString DefaultRemoteName(const QString& number);

// The remote at `position` (from 0) of the test list a controller can be filled with: serial
// number 10001 + position, named by its number from 1.
TpilotClass DefaultListRemote(int position);
