#include "program_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void SetupProgramFonts() {
    const QStringList families = QFontDatabase::families();
    // fontconfig would otherwise map "Calibri Light" to a sans face of another width.
    if (!families.contains(QStringLiteral("Calibri")))
        QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    if (!families.contains(QStringLiteral("Calibri Light")))
        QFont::insertSubstitution(QStringLiteral("Calibri Light"), QStringLiteral("Carlito"));
}
