#include "lang/language_codes.h"
#include "lang/language_files.h"
#include "lang/language_module.h"
#include "lang/text_case.h"
#include "lang/text_table.h"
#include "support/language_file_damage.h"
#include "support/test_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Touch(const QString& path, const QByteArray& content = "x") {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(WriteFile(path, content));
}

TEST(LanguageCodes, TableAndUnknownCodes) {
    EXPECT_EQ(LanguageCodes::LanguageIndex(QStringLiteral("PL")), 0);
    EXPECT_EQ(LanguageCodes::LanguageIndex(QStringLiteral("en")), 1);
    EXPECT_EQ(LanguageCodes::LanguageIndex(QStringLiteral("Bg")), 24);
    EXPECT_EQ(LanguageCodes::LanguageIndex(QStringLiteral("XX")), LanguageCodes::Unknown);
    EXPECT_EQ(LanguageCodes::LanguageIndex(QString()), LanguageCodes::Unknown);
    EXPECT_EQ(LanguageCodes::LanguageCode(14), QStringLiteral("GR"));
    EXPECT_TRUE(LanguageCodes::LanguageCode(25).isEmpty());
    EXPECT_TRUE(LanguageCodes::LanguageCode(LanguageCodes::Unknown).isEmpty());
    EXPECT_EQ(LanguageCodes::LocaleName(2), QStringLiteral("uk"));
    EXPECT_EQ(LanguageCodes::FlagName(10), LanguageCodes::FlagName(13));
}

// Paths relative to the program's folder, each with its language index.
using Listing = std::vector<std::pair<std::string, int>>;

Listing Relative(const QDir& folder, const QList<LanguageFile>& files) {
    Listing listing;
    for (const auto& file : files)
        listing.emplace_back(folder.relativeFilePath(file.path).toStdString(), file.index);
    return listing;
}

TEST(LanguageFiles, FoundNamedSortedWithPolishAdded) {
    struct Case {
        const char* what;
        QStringList files;
        Listing expected;
    };
    const Case cases[] = {
        {"EN and DE, no Polish file",
         {"DEzozi.EN", "DEzozi.DE"},
         {{"DEzozi.DE", 4}, {"DEzozi.EN", 1}, {"DEzozi.PL", 0}}},
        {"longer, shorter, other names and the program itself are ignored",
         {"DEzozi.ENG", "DEzozi.E", "Other.DE", "DEzoziX.DE", "DEzozi.de"},
         {{"DEzozi.de", 4}, {"DEzozi.PL", 0}}},
        {"an unknown code is listed with 255",
         {"DEzozi.XX", "DEzozi.pl"},
         {{"DEzozi.pl", 0}, {"DEzozi.XX", 255}}},
        {"folders below, sorted ignoring case",
         {"lang/b/DEzozi.tr", "lang/A/DEzozi.GR", "DEzozi.pl"},
         {{"DEzozi.pl", 0}, {"lang/A/DEzozi.GR", 14}, {"lang/b/DEzozi.tr", 21}}},
        {"no language file at all", {"DEzozi.ENG", "readme.txt"}, {}},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QDir folder(dir.path());
        Touch(folder.filePath(QStringLiteral("DEzozi")));
        for (const QString& name : c.files)
            Touch(folder.filePath(name));
        const auto found = FindLanguageFiles(folder.filePath(QStringLiteral("DEzozi")));
        EXPECT_EQ(Relative(folder, found), c.expected) << c.what;
    }
}

TEST(LanguageFiles, ProgramWithExtensionIsNotItsOwnLanguage) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    Touch(folder.filePath(QStringLiteral("DEzozi.EX")));
    Touch(folder.filePath(QStringLiteral("DEzozi.FR")));
    const auto found = FindLanguageFiles(folder.filePath(QStringLiteral("DEzozi.EX")));
    EXPECT_EQ(Relative(folder, found), (Listing{{"DEzozi.FR", 15}, {"DEzozi.PL", 0}}));
}

// The language in force is process-wide: the steps run in order in one test.
// Every byte of a good file spoiled in turn, and the file cut at every length: a lookup
// gives the translation or the built-in text and never reads outside the file (the
// sanitizer build checks that), and a damaged file is never switched in.
TEST(LanguageModule, DamagedFileIsRefusedBeforeTheTranslatorReadsIt) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QFile sample(QStringLiteral(SAMPLE_LANGUAGE_QM));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray good = sample.readAll();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("DEzozi.DE"));
    const auto lookUp = [&](const QByteArray& content) {
        Touch(path, content);
        const QString text = ResourceTextFromFile(path, 64885);
        const bool usable = LanguageFileUsable(path);
        if (!usable) {
            EXPECT_EQ(text, QStringLiteral("Brak uprawnień do portu (potrzebna grupa %s)."));
        }
        return usable;
    };
    ASSERT_TRUE(lookUp(good));
    int refused = 0;
    for (int at = 0; at + 1 < good.size(); ++at) {
        QByteArray spoiled = good;
        spoiled[at] = char(0xFF);
        spoiled[at + 1] = char(0xFF);
        refused += !lookUp(spoiled);
    }
    EXPECT_GT(refused, 0);
    // The last 7 bytes are the plural rules, which a language of one form does without.
    const int messagesEnd = good.size() - 7;
    for (int size = 0; size < messagesEnd; ++size)
        EXPECT_FALSE(lookUp(good.left(size))) << "cut at " << size;

    Touch(path, good + QByteArray(3 * 1024 * 1024, '\0'));
    EXPECT_FALSE(LanguageFileUsable(path)) << "a file far larger than any translation";
    EXPECT_FALSE(SwitchResources(path));
    EXPECT_EQ(CurrentLanguageIndex(), LanguageCodes::Polish);
}

// Qt's own file is checked like the program's: a damaged copy beside the program is never
// handed to Qt's translator (it crashed the lookup of its first message) and the one where
// the system keeps Qt's translations is taken, with the language for the names of file
// types too.
TEST(LanguageModule, QtTranslationsAreCheckedAndTakenFromTheSystem) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    const struct SystemLocaleAfter {
        ~SystemLocaleAfter() { QLocale::setDefault(QLocale::system()); }
    } systemLocaleAfter;
    QTemporaryDir beside;
    const QString damaged = QDir(beside.path()).filePath(QStringLiteral("qtbase_pl.qm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLE_LANGUAGE_QM), damaged));
    ASSERT_TRUE(QFile::setPermissions(damaged, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(SpoilFirstSourceTextLength(damaged));
    EXPECT_FALSE(InstallQtTranslations({beside.path()}));
    EXPECT_EQ(
        QCoreApplication::translate("TFORMLANG", "Brak plików językowych.", "Label_none.Caption"),
        QStringLiteral("Brak plików językowych."))
        << "the first message of the damaged file";

    const QString system = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(system + QStringLiteral("/qtbase_pl.qm")))
        GTEST_SKIP() << "Qt's translations are not installed in " << qPrintable(system);
    EXPECT_TRUE(InstallQtTranslations({beside.path(), system}));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Szukaj w:"));
    // A file the system does not know by name, as the file dialog lists it.
    EXPECT_NE(QMimeDatabase().mimeTypeForName(QStringLiteral("application/octet-stream")).comment(),
              QStringLiteral("unknown"));
}

TEST(LanguageModule, SwitchTextFromFileAndCase) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString german = folder.filePath(QStringLiteral("DEzozi.DE"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLE_LANGUAGE_QM), german));
    const QString broken = folder.filePath(QStringLiteral("DEzozi.FR"));
    Touch(broken, "not a translation");
    Touch(folder.filePath(QStringLiteral("DEzozi")), "the program, not a translation");

    // Texts of another file while Polish is in force.
    EXPECT_EQ(ResourceTextFromFile(german, 64817), QStringLiteral("Programmsprache"));
    EXPECT_EQ(ResourceTextFromFile(german, 64838), QStringLiteral("Zrezygnuj")) << "not in file";
    EXPECT_EQ(ResourceTextFromFile(german, 64893), QStringLiteral("Prz. %d"))
        << "a changed conversion is refused";
    EXPECT_EQ(ResourceTextFromFile(broken, 64817), QStringLiteral("Język programu"));
    EXPECT_EQ(ResourceTextFromFile(folder.filePath(QStringLiteral("DEzozi.PL")), 64817),
              QStringLiteral("Język programu"));
    EXPECT_EQ(ResourceText(64817), QStringLiteral("Język programu")) << "nothing switched in";
    EXPECT_EQ(UpperCase(QStringLiteral("język")), QStringLiteral("JĘZYK"));
    EXPECT_EQ(FirstLetterUp(QStringLiteral("wersja")), QStringLiteral("Wersja"));

    EXPECT_FALSE(SwitchResources(broken));
    EXPECT_FALSE(SwitchResources(folder.filePath(QStringLiteral("DEzozi.IT"))))
        << "only the named file, never the program beside it";
    EXPECT_EQ(CurrentLanguageIndex(), LanguageCodes::Polish);

    ASSERT_TRUE(SwitchResources(german));
    EXPECT_EQ(CurrentLanguageIndex(), 4);
    EXPECT_EQ(ResourceText(64817), QStringLiteral("Programmsprache"));
    EXPECT_EQ(ResourceText(64885),
              QStringLiteral("Keine Berechtigung für den Port (Gruppe %s nötig)."));
    // A count takes the language's form; a form whose conversions differ gives the Polish one.
    EXPECT_EQ(CountText(64773, 1), QStringLiteral("1 neuer Handsender hinzugefügt."));
    EXPECT_EQ(CountText(64773, 5), QStringLiteral("Dodano 5 nowych pilotów."));
    EXPECT_EQ(CountText(64772, 3), QStringLiteral("Odczytano z pliku 3 piloty."))
        << "not in the file";
    EXPECT_EQ(
        QCoreApplication::translate("TFORMLANG", "Brak plików językowych.", "Label_none.Caption"),
        QStringLiteral("Keine Sprachdateien."));
    EXPECT_EQ(ResourceTextFromFile(broken, 64817), QStringLiteral("Programmsprache"))
        << "the current source when the file does not load";
    EXPECT_FALSE(SwitchResources(broken));
    EXPECT_EQ(ResourceText(64817), QStringLiteral("Programmsprache")) << "a failed switch keeps";

    // Case rules follow the language in force: Turkish has a dotted capital I.
    EXPECT_EQ(UpperCase(QStringLiteral("fiş")), QStringLiteral("FIŞ"));
    const QString turkish = folder.filePath(QStringLiteral("DEzozi.TR"));
    ASSERT_TRUE(QFile::copy(german, turkish));
    ASSERT_TRUE(SwitchResources(turkish));
    EXPECT_EQ(UpperCase(QStringLiteral("fiş")), QStringLiteral("FİŞ"));
    EXPECT_EQ(FirstLetterUp(QStringLiteral("ilk adım")), QStringLiteral("İlk adım"));
    EXPECT_EQ(FirstLetterUp(QString()), QString());

    // Greek drops accents only in text written all in capitals, not on a first letter.
    const QString greek = folder.filePath(QStringLiteral("DEzozi.GR"));
    ASSERT_TRUE(QFile::copy(german, greek));
    ASSERT_TRUE(SwitchResources(greek));
    EXPECT_EQ(FirstLetterUp(QStringLiteral("έξοδος")), QStringLiteral("Έξοδος"));
    EXPECT_EQ(FirstLetterUp(QStringLiteral("Έξοδος")), QStringLiteral("Έξοδος"));
    EXPECT_EQ(UpperCase(QStringLiteral("έξοδος")), QStringLiteral("ΕΞΟΔΟΣ"));
}

} // namespace
