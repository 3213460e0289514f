/*
 * Gives the text and tool tips for each column of a search hit row. Headers and Cells both list
 * seven entries in the order of FoundRemoteRow::Column, so a column added to the enum needs an
 * entry in both and a case in Tip where it has a tool tip.
 */
#include "found_remote_row.h"

#include "app/page_parts/dialog_parts.h"
#include "lang/formatted_text.h"
#include "lang/list_texts.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

#include <QDir>
#include <QFileInfo>

namespace FoundRemoteRow {

namespace {

constexpr int KeyCount = 8;

// A fixed format to the minute, whatever the locale; used for both a backup's time and the file's
// modification time.
QString TimeText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// "name (ZV-2, identification)", the name left out when the controller has none.
QString ControllerText(const RemoteHit& hit) {
    // The type and shown identification come from the status the hit carries; the name is put in
    // front only when there is one.
    const QString device = hit.status.Typstr() + QStringLiteral(", ") + hit.status.ShownZVsn();
    return hit.controllerName.isEmpty()
               ? device
               : hit.controllerName + QStringLiteral(" (") + device + QLatin1Char(')');
}

// The outputs of each key up to the last key that has any, "–" for a key with none.
QString KeysText(const TpilotClass& remote) {
    // Each key's outputs, or a dash for none; trailing dashes are then dropped. For example,
    // outputs only on keys 1 and 3 give "A · – · B", and a remote with no outputs at all gives an
    // empty text.
    QStringList keys;
    for (int k = 0; k < KeyCount; ++k) {
        const QString outputs = remote.GetKeyStr(k);
        keys.append(outputs.isEmpty() ? QStringLiteral("\u2013") : outputs);
    }
    while (!keys.isEmpty() && keys.last() == QStringLiteral("\u2013"))
        keys.removeLast();
    return keys.join(QStringLiteral(" \u00B7 "));
}

// Unlike KeysText, keys without outputs are left out completely, one line per key that has any,
// each titled with its 1-based number.
QString KeysTip(const TpilotClass& remote) {
    QStringList lines;
    for (int k = 0; k < KeyCount; ++k)
        if (!remote.GetKeyStr(k).isEmpty())
            lines.append(ListTexts::KeyTitle(k + 1) + QStringLiteral(": ") + remote.GetKeyStr(k));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QStringList Headers() {
    using DialogParts::FirstLetterUp;
    return {ResourceText(Text::ProjectFile), ResourceText(Text::Controller),
            ResourceText(Text::RowNumber),   FirstLetterUp(ResourceText(Text::Serial)),
            ResourceText(Text::Name),        ResourceText(Text::Keys),
            ResourceText(Text::Date)};
}

QStringList Cells(const RemoteHit& hit) {
    // A backup shows when it was made in place of its name; a project file shows only its last
    // path part, and the full path goes in the tool tip.
    const QString file = hit.backup ? FormattedText(Text::BackupOf, TimeText(hit.backupTime))
                                    : QFileInfo(hit.fileName).fileName();
    return {file,
            ControllerText(hit),
            QString::number(ListTexts::ShownPosition(hit.remote.idx())),
            QString::number(hit.remote.sn()),
            hit.remote.nazwa().trimmed(),
            KeysText(hit.remote),
            TimeText(hit.fileModified)};
}

// Only the file, controller and keys columns have tool tips; the others give an empty text.
QString Tip(const RemoteHit& hit, int column) {
    switch (column) {
    case FileColumn:
        return QDir::toNativeSeparators(hit.fileName);
    case ControllerColumn:
        return ControllerText(hit);
    case KeysColumn:
        return KeysTip(hit.remote);
    default:
        return QString();
    }
}

} // namespace FoundRemoteRow
