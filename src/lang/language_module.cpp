#include "language_module.h"

#include "language_codes.h"
#include "text_table.h"
#include "translation_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

// A translator reads its file from memory that must outlive it.
struct LoadedFile {
    QByteArray data;
    QTranslator translator;
};

// The whole file, or nothing when it is no regular file of a sane size or fails the check.
// It is read into a buffer of its own size, so that a check reading past the end leaves
// the allocation where the sanitizers see it.
QByteArray ReadSoundFile(const QString& file) {
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || info.size() > TranslationCheck::MaxFileBytes)
        return {};
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = source.read(info.size());
    return source.atEnd() && TranslationCheck::Sound(data) ? data : QByteArray();
}

std::unique_ptr<LoadedFile> LoadExact(const QString& file) {
    auto loaded = std::make_unique<LoadedFile>();
    loaded->data = ReadSoundFile(file);
    if (loaded->data.isEmpty() ||
        !loaded->translator.load(reinterpret_cast<const uchar*>(loaded->data.constData()),
                                 int(loaded->data.size())))
        return nullptr;
    return loaded;
}

std::unique_ptr<LoadedFile> current;
int currentIndex = LanguageCodes::Polish;
std::unique_ptr<LoadedFile> qtTexts;

} // namespace

bool SwitchResources(const QString& file) {
    auto loaded = LoadExact(file);
    if (!loaded)
        return false;
    if (current)
        QCoreApplication::removeTranslator(&current->translator);
    QCoreApplication::installTranslator(&loaded->translator);
    current = std::move(loaded);
    currentIndex = LanguageCodes::LanguageIndex(QFileInfo(file).suffix());
    return true;
}

bool LanguageFileUsable(const QString& file) {
    return LoadExact(file) != nullptr;
}

int CurrentLanguageIndex() {
    return currentIndex;
}

QStringList QtTranslationFolders() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool InstallQtTranslations(const QStringList& folders) {
    const QString locale = LanguageCodes::LocaleName(currentIndex);
    if (locale.isEmpty())
        return false;
    // Names of file types in the file dialogs follow the default locale's language.
    QLocale::setDefault(QLocale(locale));
    // Checked as the program's own files are: a damaged copy is passed over.
    const QString name = QStringLiteral("/qtbase_") + locale + QStringLiteral(".qm");
    std::unique_ptr<LoadedFile> loaded;
    for (const QString& folder : folders)
        if ((loaded = LoadExact(folder + name)))
            break;
    if (!loaded)
        return false;
    if (qtTexts)
        QCoreApplication::removeTranslator(&qtTexts->translator);
    QCoreApplication::installTranslator(&loaded->translator);
    qtTexts = std::move(loaded);
    return true;
}

QString ResourceTextFromFile(const QString& file, int number) {
    const auto loaded = LoadExact(file);
    const QString text = loaded ? Teksty::TextFrom(loaded->translator, number) : QString();
    return text.isEmpty() ? ResourceText(number) : text;
}
