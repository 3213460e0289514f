/*
 * Checks the text table that maps numbers (or Text ids) to built-in Polish texts. Texts are looked
 * up whole, filled in by printf-style conversions, or given a plural form by count. The last test
 * installs a QTranslator that answers by number under context "Teksty". It shows that a
 * translation is used only when its conversions match the built-in text's; otherwise the built-in
 * Polish text stays.
 */
#include "lang/format_check.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(TextTable, NumbersAndBuiltinTexts) {
    // The table holds 259 numbers; the checks below pick a few of them, both by raw number and by
    // named id.
    EXPECT_EQ(Teksty::Numbers().size(), 259);
    EXPECT_EQ(ResourceText(64768), QStringLiteral("Nie zapisano danych na dysk."));
    EXPECT_EQ(ResourceText(64785),
              QStringLiteral("Pilot o tym numerze seryjnym już zarejestrowany na pozycji "));
    EXPECT_EQ(ResourceText(64879), QStringLiteral("Konfiguracja"));
    EXPECT_EQ(ResourceText(Text::SaveFailed), QStringLiteral("Nie udało się zapisać pliku."));
    EXPECT_EQ(ResourceText(Text::ListReadIncomplete),
              QStringLiteral("Odczyt listy pilotów nie został ukończony."));
    // A number with no built-in text yields an empty string rather than failing.
    EXPECT_TRUE(ResourceText(64774).isEmpty());
}

TEST(TextTable, FormatConversionsMustMatch) {
    struct Case {
        const char* builtin;
        const char* translated;
        bool same;
    };
    // Conversions must match in type and order. A field width, as in %4d against %d, and literal
    // %% do not count. Missing a conversion, changing its type, or swapping %d and %s all
    // mismatch.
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

// Each %s takes a QString whole, letters beyond ASCII included, and each %d an int, in order.
TEST(TextTable, FormattedTextsFillTheirConversions) {
    // Arguments fill the conversions left to right: 7 goes to the first %d, the name to %s, and 16
    // to the second %d.
    EXPECT_EQ(FormattedText(Text::CsvLongName, 7, QStringLiteral("Brama – łąka"), 16),
              QStringLiteral("Wiersz 7: nazwa „Brama – łąka” ma więcej niż 16 znaków."));
    EXPECT_EQ(FormattedText(Text::ShortenQuestionOne, QStringLiteral("12"), 16, 16),
              QStringLiteral("Nazwa w wierszu 12 jest dłuższa niż 16 znaków. Dodać pilota z "
                             "nazwą skróconą do 16 znaków?"));
    // The first number selects the plural form and fills %n; the second fills the %d.
    EXPECT_EQ(FormattedCountText(Text::MovedUp, 3, 5),
              QStringLiteral("3 piloty przesunięte o 5 poz. w górę listy"));
    EXPECT_EQ(FormattedCountText(Text::MovedDown, 1, 2),
              QStringLiteral("1 pilot przesunięty o 2 poz. w dół listy"));
}

// The built-in Polish: one form for 1, another where the last digit is 2-4 but the last two
// are not 12-14, the "many" form for the rest, 0 included.
TEST(TextTable, BuiltinCountsTakeThePolishPluralForms) {
    struct Case {
        int n;
        const char* added;
    };
    // For example, 1024 ends in 4 and its last two digits are 24, so it takes "nowe piloty". 112
    // ends in 12, so it takes "nowych pilotów".
    const Case cases[] = {
        {0, "Dodano 0 nowych pilotów."},    {1, "Dodano 1 nowy pilot."},
        {2, "Dodano 2 nowe piloty."},       {3, "Dodano 3 nowe piloty."},
        {4, "Dodano 4 nowe piloty."},       {5, "Dodano 5 nowych pilotów."},
        {11, "Dodano 11 nowych pilotów."},  {12, "Dodano 12 nowych pilotów."},
        {14, "Dodano 14 nowych pilotów."},  {21, "Dodano 21 nowych pilotów."},
        {22, "Dodano 22 nowe piloty."},     {112, "Dodano 112 nowych pilotów."},
        {1024, "Dodano 1024 nowe piloty."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountText(64773, c.n), QString::fromUtf8(c.added)) << c.n;
    EXPECT_EQ(CountText(64900, 1), QStringLiteral("1 zmienione ustawienie"));
    EXPECT_EQ(CountText(64915, 3), QStringLiteral("…oraz 3 inne pliki"));
    // A number with no built-in text stays empty under CountText too.
    EXPECT_TRUE(CountText(64774, 1).isEmpty());

    // Read whole, a count text is a harmless format: printf shows its %n instead of writing.
    EXPECT_EQ(QString::asprintf(qUtf8Printable(ResourceText(64773)), 3),
              QStringLiteral("Dodano %n nowych pilotów."));
}

// A translator that answers by number, the way a loaded language file would.
class NumberTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        // Any other context gets no translation, so lookups there fall back to the built-in text.
        if (QByteArray(context) != "Teksty")
            return QString();
        if (QByteArray(disambiguation) == "64893")
            return QStringLiteral("Button %s"); // wrong conversion: refused
        if (QByteArray(disambiguation) == "64885")
            return QStringLiteral("No permission (group %s).");
        // Count texts: a form for one, and for more one with a wrong conversion.
        if (QByteArray(disambiguation) == "64946")
            return n == 1 ? QStringLiteral("%n remote moved up by %d")
                          : QStringLiteral("%n remotes moved up by %s");
        return QString::fromUtf8(source).isEmpty() ? QString() : QString();
    }
    // Reports content although no language file was loaded.
    bool isEmpty() const override { return false; }
};

TEST(TextTable, TranslationByNumberWithFormatGuard) {
    // QCoreApplication keeps a reference to argc, so argc must outlive app.
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    NumberTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(ResourceText(64885), QStringLiteral("No permission (group %s)."));
    // The built-in text has %d, so "Button %s" is refused and the built-in Polish text is
    // returned.
    EXPECT_EQ(ResourceText(64893), QStringLiteral("Prz. %d"));
    EXPECT_EQ(ResourceText(64769), QStringLiteral("Zamknij program"));
    // For n == 1 the translation has a matching %d, so it is taken and its %n is filled with the
    // count.
    EXPECT_EQ(CountText(64946, 1), QStringLiteral("1 remote moved up by %d"));
    // The form chosen for 2 carries %s where the built-in text has %d. The whole translation is
    // dropped for the Polish plural form.
    EXPECT_EQ(CountText(64946, 2), QStringLiteral("2 piloty przesunięte o %d poz. w górę listy"));
    EXPECT_EQ(CountText(64947, 1), QStringLiteral("1 pilot przesunięty o %d poz. w dół listy"))
        << "not translated";
    // The translator is removed before it goes out of scope, so it no longer answers lookups.
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
