#include "lang/format_check.h"
#include "lang/language_module.h"
#include "lang/text_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// Every shipped language file translates every text of its .ts source, keeps each text's
// printf conversions and answers every numbered text, its own code under 64820. An unfinished
// text fails by name, and every finished one is still checked, so one new text hides nothing.
namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation; // of a count text: its first plural form
    QStringList forms;   // the plural forms of a count text
    bool finished = false;
    bool numerus = false;
};

// What printf sees of a count text: the count (%n) is put in by Qt before.
QString WithoutCount(QString text) {
    return text.remove(QLatin1String("%n"));
}

QList<Message> ReadMessages(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context,
                             {},
                             {},
                             {},
                             {},
                             false,
                             xml.attributes().value(QLatin1String("numerus")) == u"yes"});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            messages.last().comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Message& m = messages.last();
            m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!m.numerus) {
                m.translation = xml.readElementText();
                m.finished = m.finished && !m.translation.isEmpty();
            }
        } else if (xml.name() == QLatin1String("numerusform")) {
            Message& m = messages.last();
            m.forms.append(xml.readElementText());
            m.translation = m.forms.first();
            m.finished = m.finished && !m.forms.last().isEmpty();
        }
    }
    return messages;
}

class ShippedLanguage : public testing::TestWithParam<const char*> {};

TEST_P(ShippedLanguage, CompleteAndKeepsFormats) {
    const QString code = QLatin1String(GetParam());
    const auto messages =
        ReadMessages(QStringLiteral(TRANSLATIONS_DIR "/DEzozi_") + code + QStringLiteral(".ts"));
    ASSERT_FALSE(messages.isEmpty());
    QStringList unfinished;
    for (const Message& m : messages)
        if (!m.finished)
            unfinished.append(m.context + QLatin1Char(' ') + m.comment);
    EXPECT_TRUE(unfinished.isEmpty()) << code.toStdString() << ": not yet translated:\n"
                                      << unfinished.join(QLatin1Char('\n')).toStdString();

    QTranslator language;
    ASSERT_TRUE(language.load(QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.") + code));
    for (const Message& m : messages) {
        if (!m.finished)
            continue;
        const QString shown =
            language.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                               m.comment.toUtf8().constData());
        EXPECT_EQ(shown, m.translation)
            << m.context.toStdString() << " " << m.comment.toStdString();
        if (!m.numerus) {
            EXPECT_TRUE(SameFormatConversions(m.source, m.translation))
                << m.source.toStdString() << " / " << m.translation.toStdString();
        }
        // Every plural form shows the count and keeps the other conversions.
        for (const QString& form : m.forms) {
            EXPECT_TRUE(form.contains(QLatin1String("%n"))) << form.toStdString();
            EXPECT_TRUE(SameFormatConversions(WithoutCount(m.source), WithoutCount(form)))
                << m.source.toStdString() << " / " << form.toStdString();
        }
    }
    // A numbered text left unfinished is already named above.
    for (int number : Teksty::Numbers()) {
        if (!unfinished.contains(QStringLiteral("Teksty %1").arg(number))) {
            EXPECT_FALSE(Teksty::TextFrom(language, number).isEmpty()) << number;
        }
    }
    EXPECT_EQ(Teksty::TextFrom(language, 64820), code);
}

// A count in the form its number takes in the language: one, few (Czech, Russian: 2-4, and in
// Russian 22 as well), many; Romanian puts "de" before a noun from 20 up.
TEST(CountTexts, TakeTheFormOfEachLanguage) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    struct Case {
        const char* code;
        int n;
        const char* added;
    };
    const Case cases[] = {
        {"EN", 1, "1 new remote added."},
        {"EN", 2, "2 new remotes added."},
        {"EN", 22, "22 new remotes added."},
        {"DE", 1, "1 neuer Handsender hinzugefügt."},
        {"DE", 3, "3 neue Handsender hinzugefügt."},
        {"CZ", 1, "Přidán 1 nový ovladač."},
        {"CZ", 3, "Přidány 3 nové ovladače."},
        {"CZ", 5, "Přidáno 5 nových ovladačů."},
        {"CZ", 22, "Přidáno 22 nových ovladačů."},
        {"RU", 1, "Добавлен 1 новый пульт."},
        {"RU", 2, "Добавлено 2 новых пульта."},
        {"RU", 5, "Добавлено 5 новых пультов."},
        {"RU", 12, "Добавлено 12 новых пультов."},
        {"RU", 21, "Добавлен 21 новый пульт."},
        {"RU", 22, "Добавлено 22 новых пульта."},
        {"RO", 1, "1 telecomandă nouă adăugată."},
        {"RO", 5, "5 telecomenzi noi adăugate."},
        {"RO", 22, "22 de telecomenzi noi adăugate."},
        {"SI", 2, "Dodana 2 nova daljinca."},
        {"SI", 103, "Dodani 103 novi daljinci."},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(
            SwitchResources(QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.") + QLatin1String(c.code)));
        EXPECT_EQ(CountText(64773, c.n), QString::fromUtf8(c.added)) << c.code << " " << c.n;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguage, testing::Values(DEZOZI_LANGUAGE_CODE_LIST),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
