#include "language_module.h"

#include "language_codes.h"
#include "text_table.h"
#include "translation_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// A translator reads its file from memory that must outlive it.
struct LoadedFile {
    QByteArray data;
    QTranslator translator;
};

// The whole file, or nothing when it is no regular file of a sane size or fails the check.
QByteArray ReadSoundFile(const QString& file) {
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || info.size() > TranslationCheck::MaxFileBytes)
        return {};
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = source.read(TranslationCheck::MaxFileBytes + 1);
    return TranslationCheck::Sound(data) ? data : QByteArray();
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
std::unique_ptr<QTranslator> qtTexts;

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

bool InstallQtTranslations() {
    const QString locale = LanguageCodes::LocaleName(currentIndex);
    if (locale.isEmpty())
        return false;
    const QString name = QStringLiteral("qtbase_") + locale;
    auto translator = std::make_unique<QTranslator>();
    const QString besideProgram =
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (!translator->load(name, besideProgram) &&
        !translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (qtTexts)
        QCoreApplication::removeTranslator(qtTexts.get());
    QCoreApplication::installTranslator(translator.get());
    qtTexts = std::move(translator);
    return true;
}

QString ResourceTextFromFile(const QString& file, int number) {
    const auto loaded = LoadExact(file);
    const QString text = loaded ? Teksty::TextFrom(loaded->translator, number) : QString();
    return text.isEmpty() ? ResourceText(number) : text;
}
