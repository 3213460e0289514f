#include "format_check.h"
#include "text_table.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(TextTable, NumbersAndBuiltinTexts) {
    EXPECT_EQ(Teksty::Numbers().size(), 152);
    EXPECT_EQ(ResourceText(64768), QStringLiteral("Nie zapisano danych na dysk."));
    EXPECT_EQ(ResourceText(64785),
              QStringLiteral("Pilot o tym numerze seryjnym już zarejestrowany na pozycji "));
    EXPECT_EQ(ResourceText(64879), QStringLiteral("Konfiguracja"));
    EXPECT_EQ(ResourceText(Teksty::SaveFailed), QStringLiteral("Nie udało się zapisać pliku."));
    EXPECT_EQ(ResourceText(Teksty::ListReadIncomplete),
              QStringLiteral("Odczyt listy pilotów nie został ukończony."));
    EXPECT_TRUE(ResourceText(64774).isEmpty());
}

TEST(TextTable, FormatConversionsMustMatch) {
    struct Case {
        const char* builtin;
        const char* translated;
        bool same;
    };
    const Case cases[] = {{"Odczytano z pliku %d pilotow.", "Read %d remotes.", true},
                          {"Odczytano z pliku %d pilotow.", "Read %s remotes.", false},
                          {"Odczytano z pliku %d pilotow.", "Read remotes.", false},
                          {"%s (%s:%d)", "%s (%s:%4d)", true},
                          {"100%% %d", "%d 100%%", true},
                          {"%d %s", "%s %d", false}};
    for (const auto& c : cases)
        EXPECT_EQ(
            SameFormatConversions(QString::fromUtf8(c.builtin), QString::fromUtf8(c.translated)),
            c.same)
            << c.builtin << " / " << c.translated;
}

// A translator that answers by number, the way a loaded language file would.
class NumberTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int) const override {
        if (QByteArray(context) != "Teksty")
            return QString();
        if (QByteArray(disambiguation) == "64772")
            return QStringLiteral("Read %s remotes."); // wrong conversion: refused
        if (QByteArray(disambiguation) == "64773")
            return QStringLiteral("Added %d new remotes.");
        return QString::fromUtf8(source).isEmpty() ? QString() : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(TextTable, TranslationByNumberWithFormatGuard) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    NumberTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(ResourceText(64773), QStringLiteral("Added %d new remotes."));
    EXPECT_EQ(ResourceText(64772), QStringLiteral("Odczytano z pliku %d pilotow."));
    EXPECT_EQ(ResourceText(64769), QStringLiteral("Zamknij program"));
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
