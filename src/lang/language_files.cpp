/*
 * Finds the language files named like the program with a two-letter extension, in its folder or
 * any folder below it, and returns them sorted without regard to case, each with its language
 * index. When any file is found, a Polish entry is listed too, even when no such file exists.
 */
#include "language_files.h"

#include "language_codes.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace {

// ".XX": the extension, full stop included, is exactly three characters long.
bool HasTwoLetterExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // "a.de" has size 4 and its dot at 1, giving 3 and so passing; "a.dll" gives 4 and fails.
    return dot >= 0 && name.size() - dot == 3;
}

QString Extension(const QString& path) {
    return path.right(2);
}

} // namespace

QList<LanguageFile> FindLanguageFiles(const QString& programFile) {
    const QFileInfo program(programFile);
    const QString own = program.absoluteFilePath();
    QStringList paths;
    QDirIterator it(program.absolutePath(), {program.completeBaseName() + QStringLiteral(".*")},
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QFileInfo(it.next()).absoluteFilePath();
        // The program file itself matches the name pattern and is left out.
        if (path != own && HasTwoLetterExtension(path))
            paths.append(path);
    }
    const bool hasPolish = std::any_of(paths.cbegin(), paths.cend(), [](const QString& path) {
        return Extension(path).toUpper() == QLatin1String("PL");
    });
    if (!paths.isEmpty() && !hasPolish)
        paths.append(paths.first().chopped(2) + QStringLiteral("PL"));
    std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QList<LanguageFile> files;
    for (const QString& path : paths)
        files.append({path, LanguageCodes::LanguageIndex(Extension(path))});
    return files;
}
