#pragma once

#include "device/config_record.h"
#include "device/status_record.h"
#include "link/link_questions.h"
#include "model/project_diff.h"
#include "model/remote_list.h"

#include <QDateTime>
#include <QString>

class QWidget;

// The steps of a write's review that need no link: the changes page and the backup of what
// the controller holds, both taken before the write's first byte.
namespace WriteReview {

using PositionsOffer = LinkQuestions::PositionsOffer;

// Shows the changes the write makes; `unreadCleared` >= 0 says the controller's list was not
// read and how many of its remotes the write clears. With an offer, the page offers to keep
// the positions and the offer says what was chosen. True when the user goes on.
bool ConfirmChanges(QWidget* parent, const ProjectDiff::Comparison& comparison, int unreadCleared,
                    PositionsOffer* offer = nullptr);

// Saves the backup of the controller's configuration and list in the data folder's backups
// under the file key; its path, empty with the system's reason in error when it could not be
// saved (and read back) whole.
QString SaveBackup(const QString& dataFolder, const QString& keyText, const TCfgClass& heldConfig,
                   const TStatClass& status, const PltList& heldList, const QDateTime& when,
                   QString* error);

} // namespace WriteReview
