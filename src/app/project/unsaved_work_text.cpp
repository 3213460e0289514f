// What the unsaved-work question says: what is not on disk and why.
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "project.h"

namespace {

// Edits named by their steps ("usunięcie pilota 3100000"), so many and then "…".
constexpr int NamedSteps = 3;

// A Read change is named by whether it touches the remote list or the configuration; every cause
// other than Read and Written takes the same step names, so two edit causes give one identical
// text.
QString CauseText(const UnsavedCause& cause, const QStringList& steps) {
    switch (cause.why) {
    case ProjectChange::Read:
        return ResourceText(Touches(cause.part, ProjectPart::List) ? Text::CauseListRead
                                                                   : Text::CauseConfigRead);
    case ProjectChange::Written:
        return ResourceText(Text::CauseWritten);
    default:
        if (steps.isEmpty())
            return ResourceText(Text::CauseEdited);
        if (steps.size() <= NamedSteps)
            return steps.join(QStringLiteral(", "));
        // With four or more steps only the first three are named, followed by ", …".
        return steps.mid(0, NamedSteps).join(QStringLiteral(", ")) + QStringLiteral(", \u2026");
    }
}

} // namespace

QString Project::UnsavedWorkText() const {
    QStringList causes;
    const QStringList steps = UnsavedStepNames();
    // Causes that give the same text appear once, in the order first met.
    for (const UnsavedCause& cause : UnsavedCauses()) {
        const QString text = CauseText(cause, steps);
        if (!causes.contains(text))
            causes.append(text);
    }
    const QString text = ResourceText(Text::NotSavedToDisk);
    // With no causes the question is the not-saved line alone; otherwise the causes, comma-joined,
    // follow on a second line.
    if (causes.isEmpty())
        return text;
    return text + QLatin1Char('\n') +
           FormattedText(Text::UnsavedBecause, causes.join(QStringLiteral(", ")));
}
