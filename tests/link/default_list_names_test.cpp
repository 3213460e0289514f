#include "language_module.h"
#include "link_rig.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The test list's names take the word for "remote" of the language in force, stored as the
// controller stores names (windows-1250): a Czech "č" arrives whole, not through an 8-bit
// round trip that would turn it into "?".
TEST(DefaultListNames, SpeakTheLanguageInForce) {
    TestApp(); // translations are installed into the application
    ASSERT_TRUE(SwitchResources(QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.CZ")));
    LinkRig rig;
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.Run(_m_wrdef), _s_ok);
    const QJsonArray remotes = rig.sim.Dump()["remotes"].toArray();
    ASSERT_EQ(remotes.size(), 1024);
    EXPECT_EQ(remotes[0].toObject()["name"].toString(), QString::fromUtf8("Ovladač    1 "));
    EXPECT_EQ(remotes[1023].toObject()["name"].toString(), QString::fromUtf8("Ovladač 1024 "));
}

} // namespace
