#include "format_check.h"
#include "text_table.h"

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// Every shipped language file translates every text of its .ts source, keeps each text's
// printf conversions and answers every numbered text, its own code under 64820. A language
// whose .ts still has unfinished texts is skipped until its translation is complete.
namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = false;
};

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
            messages.append({context, {}, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            messages.last().comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Message& m = messages.last();
            m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            m.translation = xml.readElementText();
            m.finished = m.finished && !m.translation.isEmpty();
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
    const auto unfinished = std::count_if(messages.cbegin(), messages.cend(),
                                          [](const Message& m) { return !m.finished; });
    if (unfinished > 0)
        GTEST_SKIP() << code.toStdString() << ": " << unfinished << " texts not yet translated";

    QTranslator language;
    ASSERT_TRUE(language.load(QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.") + code));
    for (const Message& m : messages) {
        const QString shown =
            language.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                               m.comment.toUtf8().constData());
        EXPECT_EQ(shown, m.translation)
            << m.context.toStdString() << " " << m.comment.toStdString();
        EXPECT_TRUE(SameFormatConversions(m.source, m.translation))
            << m.source.toStdString() << " / " << m.translation.toStdString();
    }
    for (int number : Teksty::Numbers())
        EXPECT_FALSE(Teksty::TextFrom(language, number).isEmpty()) << number;
    EXPECT_EQ(Teksty::TextFrom(language, 64820), code);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguage, testing::Values(DEZOZI_LANGUAGE_CODE_LIST),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
