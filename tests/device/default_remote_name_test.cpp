#include "device/default_remote_name.h"
#include "device/remote_record.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The name as the record keeps it.
QString Stored(const QString& name) {
    TpilotClass remote;
    remote.setNazwa(name);
    return remote.nazwa();
}

// In every shipped language the default name of a heard remote keeps its serial number whole
// through the 8-bit record, and the record holds exactly the name that was built (no '?' for a
// word the code page lacks, nothing cut off).
TEST(DefaultRemoteName, SerialSurvivesTheRecordInEveryLanguage) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    for (const char* code : {"PL", DEZOZI_LANGUAGE_CODE_LIST}) {
        QTranslator language;
        const bool builtin = QByteArray(code) == "PL";
        ASSERT_TRUE(builtin || language.load(QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.") + code));
        QCoreApplication::installTranslator(&language);
        for (const QString& number : {QStringLiteral("sn:1234567"), QStringLiteral("sn:4294967295"),
                                      QStringLiteral("  12 ")}) {
            const QString name = DefaultRemoteName(number);
            EXPECT_EQ(Stored(name).toStdString(), name.toStdString()) << code;
            EXPECT_TRUE(name.endsWith(number)) << code << " " << name.toStdString();
        }
        // A 7-digit serial leaves room for a word.
        EXPECT_NE(DefaultRemoteName(QStringLiteral("sn:1234567")).at(0), QLatin1Char('s')) << code;
        QCoreApplication::removeTranslator(&language);
    }
}

} // namespace
