/*
 * Encrypts and decrypts byte buffers in place with AES blocks. Each chain starts from V0 = E(zero
 * block), full blocks are chained on the ciphertext, and a tail shorter than a block is XORed with
 * the encryption of the last chaining value, so output length always equals input length. The free
 * functions build an AesBlock for each call. DtCipher builds one from the key text's digest and
 * keeps its start vector, so many records share that setup.
 */
#include "cipher.h"

#include "aes_block.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {

void XorInto(unsigned char* target, const unsigned char* with, int count) {
    for (int i = 0; i < count; ++i)
        target[i] ^= with[i];
}

// V0 = E(zero block), where every chain starts.
void ChainingStart(AesBlock& aes, unsigned char* v) {
    std::fill(v, v + AesBlock::BlockSize, 0);
    aes.EncryptBlock(v);
}

void EncryptBytes(AesBlock& aes, const unsigned char* start, unsigned char* p, int length) {
    unsigned char v[AesBlock::BlockSize];
    std::copy(start, start + AesBlock::BlockSize, v);
    // For example, length 37 gives full = 32: two chained blocks, then the 5-byte tail XORed with
    // E(second ciphertext block).
    const int full = length - length % AesBlock::BlockSize;
    for (int at = 0; at < full; at += AesBlock::BlockSize) {
        unsigned char* block = p + at;
        XorInto(block, v, AesBlock::BlockSize);
        aes.EncryptBlock(block);
        std::copy(block, block + AesBlock::BlockSize, v);
    }
    if (full < length) {
        aes.EncryptBlock(v);
        XorInto(p + full, v, length - full);
    }
}

void DecryptBytes(AesBlock& aes, const unsigned char* start, unsigned char* p, int length) {
    unsigned char v[AesBlock::BlockSize];
    std::copy(start, start + AesBlock::BlockSize, v);
    const int full = length - length % AesBlock::BlockSize;
    for (int at = 0; at < full; at += AesBlock::BlockSize) {
        unsigned char* block = p + at;
        unsigned char cipherText[AesBlock::BlockSize];
        // The ciphertext is saved before the in-place decryption because it becomes the next
        // block's chaining value.
        std::copy(block, block + AesBlock::BlockSize, cipherText);
        aes.DecryptBlock(block);
        XorInto(block, v, AesBlock::BlockSize);
        std::copy(cipherText, cipherText + AesBlock::BlockSize, v);
    }
    if (full < length) {
        // Decryption also calls EncryptBlock here, since the tail is a keystream XOR that undoes
        // itself.
        aes.EncryptBlock(v);
        XorInto(p + full, v, length - full);
    }
}

unsigned char* Bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

void ProcessStr(QByteArray& data, const QByteArray& key, bool encrypt) {
    // An empty buffer returns before any key schedule is built.
    if (data.isEmpty())
        return;
    AesBlock aes(key);
    unsigned char start[AesBlock::BlockSize];
    ChainingStart(aes, start);
    if (encrypt)
        EncryptBytes(aes, start, Bytes(data), data.size());
    else
        DecryptBytes(aes, start, Bytes(data), data.size());
}

void ProcessBuf(const QByteArray& key, const char* src, char* dst, uint16_t count, bool encrypt) {
    // Working on a copy lets src and dst overlap; count is a uint16_t, so at most 65535 bytes
    // pass.
    QByteArray work(src, count);
    ProcessStr(work, key, encrypt);
    std::copy(work.constData(), work.constData() + count, dst);
}

} // namespace

void EncryptStr(QByteArray& data, const QByteArray& key) {
    ProcessStr(data, key, true);
}

void DecryptStr(QByteArray& data, const QByteArray& key) {
    ProcessStr(data, key, false);
}

void EncryptBuf(const QByteArray& key, const char* src, char* dst, uint16_t count) {
    ProcessBuf(key, src, dst, count, true);
}

void DecryptBuf(const QByteArray& key, const char* src, char* dst, uint16_t count) {
    ProcessBuf(key, src, dst, count, false);
}

QByteArray AsciiForm(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    // For example, "café" becomes "caf?", so it hashes and keys the same as "caf?".
    for (const QChar c : text)
        out.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    return out;
}

QByteArray HashBytes(const QString& text) {
    return QCryptographicHash::hash(AsciiForm(text), QCryptographicHash::Md5);
}

QString HashHex(const QString& text) {
    return QString::fromLatin1(HashBytes(text).toHex());
}

QByteArray KeyFromText(const QString& text) {
    return HashBytes(text);
}

DtCipher::DtCipher(const QString& keyText) {
    // An empty key text leaves aes null, so Encrypt and Decrypt pass records through unchanged.
    if (keyText.isEmpty())
        return;
    aes = std::make_unique<AesBlock>(KeyFromText(keyText));
    ChainingStart(*aes, start);
}

DtCipher::~DtCipher() = default;

bool DtCipher::Encrypt(QByteArray& record) {
    if (!Takes(record.size()))
        return false;
    // Records shorter than one block stay plain, unlike EncryptStr, which XORs any short tail.
    if (aes && record.size() >= AesBlock::BlockSize)
        EncryptBytes(*aes, start, Bytes(record), record.size());
    return true;
}

bool DtCipher::Decrypt(QByteArray& record) {
    if (!Takes(record.size()))
        return false;
    // Takes was checked first, so an oversized record returns false rather than being skipped
    // silently.
    Decrypt(record.data(), record.size());
    return true;
}

void DtCipher::Decrypt(char* data, int count) {
    if (aes && count >= AesBlock::BlockSize && Takes(count))
        DecryptBytes(*aes, start, reinterpret_cast<unsigned char*>(data), count);
}

bool EncryptDt(const QString& keyText, QByteArray& record) {
    return DtCipher(keyText).Encrypt(record);
}

bool DecryptDt(const QString& keyText, QByteArray& record) {
    return DtCipher(keyText).Decrypt(record);
}
