/*
 * Checks the block cipher, the string and buffer encryption built on it, the digest helpers and
 * the rules that decide whether a record is encrypted. Counting builds predictable plaintext,
 * EncryptedBlock runs one raw block encryption and Xor combines two arrays. With these the
 * chaining test rebuilds the expected ciphertext by hand and compares it with what EncryptStr
 * produces.
 */
#include "files/aes_block.h"
#include "files/cipher.h"

#include <gtest/gtest.h>

namespace {

// Bytes run start, start+1, and so on, each truncated to a char; for example Counting(3, 7) gives
// 07 08 09.
QByteArray Counting(int length, int start = 0) {
    QByteArray out;
    for (int i = 0; i < length; ++i)
        out.append(char(start + i));
    return out;
}

// Encrypts exactly one 16-byte block with a fresh AesBlock. The block is taken by value, so the
// caller's array is left as it was.
QByteArray EncryptedBlock(const QByteArray& key, QByteArray block) {
    AesBlock aes(key);
    aes.EncryptBlock(reinterpret_cast<unsigned char*>(block.data()));
    return block;
}

// XORs b into a copy of a over a's length, so b must be at least as long as a.
QByteArray Xor(QByteArray a, const QByteArray& b) {
    for (int i = 0; i < a.size(); ++i)
        a[i] = char(a[i] ^ b[i]);
    return a;
}

} // namespace

// Encrypting and then decrypting in place with the same AesBlock must give the fixed ciphertext
// and then the original block back.
TEST(AesBlock, MatchesTheFips197Vector) {
    const QByteArray key = Counting(16);
    QByteArray block = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    AesBlock aes(key);
    aes.EncryptBlock(reinterpret_cast<unsigned char*>(block.data()));
    EXPECT_EQ(block.toHex(), "69c4e0d86a7b0430d8cdb78070b4c55a");
    aes.DecryptBlock(reinterpret_cast<unsigned char*>(block.data()));
    EXPECT_EQ(block.toHex(), "00112233445566778899aabbccddeeff");
}

// Length 0 is the empty input, lengths 1 to 15 are only a tail, 16, 32, 48, 64, 80 and 96 are
// whole blocks, and the rest are both. Encryption never pads, so the size stays equal.
TEST(Cipher, RoundTripsEveryLengthUpTo100WithoutChangingLength) {
    const QByteArray key("any key");
    for (int length = 0; length <= 100; ++length) {
        const QByteArray plain = Counting(length, 7);
        QByteArray data = plain;
        EncryptStr(data, key);
        ASSERT_EQ(data.size(), length);
        // An empty string has nothing to change, so only non-empty ones must differ from the
        // plaintext.
        if (length > 0) {
            EXPECT_NE(data, plain) << length;
        }
        DecryptStr(data, key);
        EXPECT_EQ(data, plain) << length;
    }
}

TEST(Cipher, ChainsFromTheEncryptedZeroBlockAndXorsTheTail) {
    const QByteArray key = Counting(16, 100);
    // v0 is the first chaining value: the all-zero block encrypted under the key.
    const QByteArray v0 = EncryptedBlock(key, QByteArray(16, '\0'));

    // A string shorter than a block is only a tail: XOR with E(E(0)).
    QByteArray shortText("hello");
    EncryptStr(shortText, key);
    EXPECT_EQ(shortText, Xor(QByteArray("hello"), EncryptedBlock(key, v0)));

    // 17 bytes: one chained block, then one tail byte keyed by the last ciphertext block.
    const QByteArray plain = Counting(17, 1);
    QByteArray data = plain;
    EncryptStr(data, key);
    // The first block is the plaintext XORed with v0 and then encrypted, as in CBC chaining.
    const QByteArray c1 = EncryptedBlock(key, Xor(plain.left(16), v0));
    EXPECT_EQ(data.left(16), c1);
    // The single tail byte is XORed with E(c1), the encryption of the last ciphertext block, so
    // the tail needs no padding.
    EXPECT_EQ(data.mid(16), Xor(plain.mid(16), EncryptedBlock(key, c1)));
}

// Only the first 16 key bytes count, and a shorter key acts as if padded with zero bytes to 16. No
// random value is used, so the same input under the same key always gives the same output.
TEST(Cipher, IsDeterministicAndKeyIsCutOrPaddedTo16Bytes) {
    const QByteArray record = Counting(30, 40);
    QByteArray a = record;
    QByteArray b = record;
    EncryptStr(a, "0123456789abcdefXYZW");
    EncryptStr(b, "0123456789abcdef");
    EXPECT_EQ(a, b);
    QByteArray again = record;
    EncryptStr(again, "0123456789abcdef");
    EXPECT_EQ(again, a);

    QByteArray c = record;
    QByteArray d = record;
    EncryptStr(c, "abc");
    EncryptStr(d, QByteArray("abc") + QByteArray(13, '\0'));
    EXPECT_EQ(c, d);
}

TEST(Cipher, BufWorksInPlace) {
    QByteArray data = Counting(33);
    // Source and destination are the same buffer here, and the length is passed as uint16_t.
    EncryptBuf("k", data.constData(), data.data(), uint16_t(data.size()));
    QByteArray viaStr = Counting(33);
    EncryptStr(viaStr, "k");
    EXPECT_EQ(data, viaStr);
    DecryptBuf("k", data.constData(), data.data(), uint16_t(data.size()));
    EXPECT_EQ(data, Counting(33));
}

// HashHex gives 32 hex digits and HashBytes gives 16 raw bytes for the same digest. AsciiForm
// turns each non-ASCII character into '?', and KeyFromText hashes that form, so keys that differ
// only in such characters give the same key.
TEST(Digests, HashTheAsciiForm) {
    EXPECT_EQ(HashHex(QString()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HashHex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HashBytes("abc").size(), 16);
    EXPECT_EQ(AsciiForm(QString::fromUtf8("zaąb")), QByteArray("za?b"));
    EXPECT_EQ(KeyFromText(QString::fromUtf8("kluczą")), KeyFromText("klucz?"));
    EXPECT_EQ(KeyFromText("x"), HashBytes("x"));
}

// EncryptDt leaves a record unchanged and still reports success when the key is empty or the
// record is shorter than 16 bytes. With a key, a 70000-byte record fails and stays unchanged,
// while a record of MaxDtRecord bytes is encrypted.
TEST(RecordHelpers, FollowTheLengthAndKeyThresholds) {
    struct Case {
        QString key;
        int length;
        bool changed;
        bool ok;
    };
    const Case cases[] = {
        {"", 30, false, true},
        {"key", 15, false, true},
        {"key", 16, true, true},
        {"key", 30, true, true},
        {"", 70000, false, true},
        {"key", 70000, false, false},
        {"key", MaxDtRecord, true, true},
    };
    for (const Case& c : cases) {
        const QByteArray record = Counting(c.length);
        QByteArray data = record;
        EXPECT_EQ(EncryptDt(c.key, data), c.ok) << c.length;
        // The comparison covers the whole record, so a case expected to stay unchanged also proves
        // that a failed call wrote nothing.
        EXPECT_EQ(data != record, c.changed) << c.length;
        if (c.changed) {
            EXPECT_TRUE(DecryptDt(c.key, data));
            EXPECT_EQ(data, record);
        }
    }
}
