/*
 * Turns a window description in text form into a list of assignment lines. It scans line by line,
 * remembers the current object from each "object Name: Type" line, and turns every Caption or Hint
 * value into a line that names its text by a sanitised identifier. ExtractCaptionsFromFile reads
 * the file and runs ExtractCaptions. It then writes the result beside the file as .lnn through
 * SaveFileSafely, refusing a symbolic link or a path that resolves to the form itself.
 */
#include "caption_extractor.h"

#include "safe_save/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

constexpr int MaxValueLength = 255; // the length of a short string

// 'Wyj'#347'cie' in the form file's notation: each '#n' joins the character n.
QString DecodeValue(QString value) {
    // The pattern takes the quotes around each code, so 'Wyj'#347'cie' becomes 'Wyj, the character
    // 347, cie' as one quoted run.
    static const QRegularExpression code(QStringLiteral("'#(\\d+)'"));
    QString decoded;
    int from = 0;
    for (auto it = code.globalMatch(value); it.hasNext();) {
        const auto match = it.next();
        decoded += value.mid(from, match.capturedStart() - from);
        decoded += QChar(char16_t(match.captured(1).toUInt()));
        from = match.capturedEnd();
    }
    decoded += value.mid(from);
    // Control characters become spaces, so trimming removes line ends before the outer quotes are
    // cut off.
    for (QChar& c : decoded)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    decoded = decoded.trimmed();
    return decoded.mid(1, decoded.size() - 2); // the quotes
}

QString NameOf(const QString& value) {
    // Characters from '0' to 'z' are kept and all others become '_', and the name is wrapped in
    // underscores: "Nowy plik" gives "_Nowy_plik_".
    QString name = QStringLiteral("_");
    for (const QChar c : value)
        name += (c >= QLatin1Char('0') && c <= QLatin1Char('z')) ? c : QLatin1Char('_');
    return name + QLatin1Char('_');
}

QString AssignmentLine(const QString& object, const char* property, const QString& raw) {
    // The raw text is cut to 255 characters before decoding.
    QString value = DecodeValue(raw.left(MaxValueLength)).trimmed();
    QString suffix;
    // A trailing colon is moved into the suffix "+':'"; the colons left become 'X', so "Od: do:"
    // gives the value "OdX do" and the name "_OdX_do_".
    if (value.endsWith(QLatin1Char(':'))) {
        suffix = QStringLiteral("+':'");
        value.chop(1);
    }
    value.replace(QLatin1Char(':'), QLatin1Char('X'));
    const QString name = NameOf(value);
    // The columns are padded to 30, 70 and 30 characters; longer text is not cut.
    return (object + QLatin1Char('.') + QLatin1String(property) + QStringLiteral(" := "))
               .leftJustified(30) +
           (name + suffix + QLatin1Char(';')).leftJustified(70) + QStringLiteral("  //  ") +
           name.leftJustified(30) + QStringLiteral(" = '") + value + QStringLiteral("';");
}

} // namespace

QStringList ExtractCaptions(const QStringList& formLines) {
    static const struct {
        QLatin1String marker;
        const char* property;
    } properties[] = {{QLatin1String(" Caption = "), "Caption"},
                      {QLatin1String(" Hint = "), "Hint"}};
    QStringList out;
    QString object;
    for (const QString& line : formLines) {
        const int objectAt = line.indexOf(QLatin1String("object "));
        const int colonAt = line.indexOf(QLatin1String(": "));
        // Only when "object " comes before the first ": " is an object name taken, e.g. "  object
        // Label1: TLabel" gives "Label1". It then stays in force for the lines that follow until
        // the next such line.
        if (objectAt >= 0 && objectAt < colonAt)
            object = line.mid(objectAt + 7, colonAt - objectAt - 7).trimmed();
        for (const auto& p : properties) {
            // Each marker found on a line adds one line, taken from the marker's first place on
            // it.
            const int at = line.indexOf(p.marker);
            if (at >= 0)
                out.append(AssignmentLine(object, p.property, line.mid(at + p.marker.size())));
        }
    }
    return out;
}

QStringList ExtractCaptionsFromFile(const QString& formFile, QString* saveError) {
    QFile in(formFile);
    // An unreadable file or a read error returns an empty list and leaves saveError as it was.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream stream(&in);
    while (!stream.atEnd())
        lines.append(stream.readLine());
    if (stream.status() != QTextStream::Ok)
        return {};
    const QStringList out = ExtractCaptions(lines);
    const QFileInfo info(formFile);
    // "Main.dfm" gives "Main.lnn", and "a.b.dfm" gives "a.b.lnn".
    const QFileInfo save(info.path() + QLatin1Char('/') + info.completeBaseName() +
                         QStringLiteral(".lnn"));
    // A link could point anywhere, and the list never takes the place of the form it came from.
    QString refused;
    if (save.isSymLink())
        refused = QStringLiteral("%1: a link is not followed");
    else if (save.exists() && save.canonicalFilePath() == info.canonicalFilePath())
        refused = QStringLiteral("%1: the list would replace its own form");
    if (!refused.isEmpty()) {
        if (saveError)
            *saveError = refused.arg(QDir::toNativeSeparators(save.filePath()));
        return out;
    }
    // The list is returned whether or not the save worked; a failure shows only through saveError.
    SaveFileSafely(
        save.filePath(),
        [&out](QIODevice& device) {
            QTextStream text(&device);
            for (const QString& line : out)
                text << line << '\n';
            text.flush();
            return text.status() == QTextStream::Ok;
        },
        FileAccess::UserUmask, saveError);
    return out;
}
