#include "facts_agreement.h"
#include "support/record_builders.h"
#include "support/test_files.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A project under key with remotes of every length the window takes: whole, longer, short.
QByteArray ProjectBytes(const QString& path, const QString& key) {
    TCfgClass cfg;
    cfg.setNazwa("Obiekt");
    TStatClass status;
    status.SetData(StatusBytes(4, "ABCDEFG"), false);
    PltList remotes;
    for (int i = 0; i < 4; ++i)
        remotes.GenerateNewPlt(uint32_t(100 + i), QStringLiteral("Pilot %1").arg(i));
    remotes.Append(QByteArray(TpilotClass::RecordSize + 9, 'L'));
    remotes.GenerateNewPlt(200, "Po dłuższym");
    EXPECT_TRUE(SaveProject(path, key, cfg, status, remotes));
    return ReadFile(path);
}

// The offsets of the record lengths in a record list file.
QList<int> LengthOffsets(const QByteArray& bytes) {
    QList<int> offsets;
    for (qint64 at = 0; at + 4 <= bytes.size();) {
        offsets.append(int(at));
        at += 4 + qFromLittleEndian<qint32>(bytes.constData() + at);
    }
    return offsets;
}

} // namespace

// Damaged copies of a project, cut, with bytes or record lengths changed, read by the search
// exactly as the window opens them, under the key and in plain.
TEST(ProjectFacts, ReadsEveryDamagedFileAsTheWindowOpensIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.zv");
    QRandomGenerator random(20261213);
    for (const QString& key : {QStringLiteral("klucz"), QString()}) {
        const QByteArray whole = ProjectBytes(path, key);
        const QList<int> lengths = LengthOffsets(whole);
        ASSERT_TRUE(ReadAsTheWindowOpens(path, key));
        // A record too long for the cipher ends what a key reads, in place of the count or
        // of the second remote; without a key it is read like any other.
        QByteArray tooLong(4, '\0');
        qToLittleEndian<qint32>(MaxDtRecord + 1, tooLong.data());
        tooLong += QByteArray(MaxDtRecord + 1, '\1');
        for (int record : {2, 4}) {
            ASSERT_TRUE(WriteFile(path, whole.left(lengths[record]) + tooLong +
                                            whole.mid(lengths[record + 1])));
            ASSERT_TRUE(ReadAsTheWindowOpens(path, key)) << record;
            ASSERT_TRUE(ReadAsTheWindowOpens(path, key.isEmpty() ? "klucz" : QString())) << record;
        }
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = whole;
            switch (round % 4) {
            case 0:
                bytes.truncate(random.bounded(whole.size()));
                break;
            case 1:
                bytes[random.bounded(whole.size())] = char(random.bounded(256));
                break;
            case 2: {
                const int at = lengths[random.bounded(lengths.size())];
                const qint32 length = qint32(random.bounded(-2, 80));
                qToLittleEndian<qint32>(length, bytes.data() + at);
                break;
            }
            default: // the count record names another count
                bytes[lengths[2] + 4 + random.bounded(2)] = char(random.bounded(256));
            }
            ASSERT_TRUE(WriteFile(path, bytes));
            ASSERT_TRUE(ReadAsTheWindowOpens(path, key)) << round;
            ASSERT_TRUE(ReadAsTheWindowOpens(path, key.isEmpty() ? "klucz" : QString())) << round;
        }
    }
}
