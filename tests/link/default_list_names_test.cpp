#include "device/default_remote_name.h"
#include "lang/language_module.h"
#include "support/test_app.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// The name field of a record as the controller stores it (windows-1250, padded with zeros).
QByteArray StoredName(const QString& name) {
    QByteArray field = QStringEncoder("windows-1250").encode(name);
    return field.leftJustified(TpilotClass::NameSize, '\0');
}

// The test list's names take the word for "remote" of the language in force, stored as the
// controller stores names (windows-1250): a Czech "č" arrives whole, not through an 8-bit
// round trip that would turn it into "?".
TEST(DefaultListNames, SpeakTheLanguageInForce) {
    TestApp(); // translations are installed into the application
    ASSERT_TRUE(SwitchResources(QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.CZ")));
    for (const auto& [position, name] :
         {std::pair{0, "Ovladač    1 "}, std::pair{1023, "Ovladač 1024 "}}) {
        const QByteArray record = DefaultListRemote(position).GetData();
        EXPECT_EQ(record.mid(TpilotClass::NameOffset, TpilotClass::NameSize),
                  StoredName(QString::fromUtf8(name)))
            << position;
    }
}

} // namespace
