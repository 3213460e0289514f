#include "cipher.h"

#include "aes_block.h"

#include <QCryptographicHash>

namespace {

using Block = unsigned char[AesBlock::BlockSize];

void XorInto(unsigned char* target, const unsigned char* with, int count) {
    for (int i = 0; i < count; ++i)
        target[i] ^= with[i];
}

void ChainingStart(AesBlock& aes, Block v) {
    std::fill(v, v + AesBlock::BlockSize, 0);
    aes.EncryptBlock(v);
}

void EncryptBytes(const QByteArray& key, unsigned char* p, int length) {
    AesBlock aes(key);
    Block v;
    ChainingStart(aes, v);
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

void DecryptBytes(const QByteArray& key, unsigned char* p, int length) {
    AesBlock aes(key);
    Block v;
    ChainingStart(aes, v);
    const int full = length - length % AesBlock::BlockSize;
    for (int at = 0; at < full; at += AesBlock::BlockSize) {
        unsigned char* block = p + at;
        Block cipherText;
        std::copy(block, block + AesBlock::BlockSize, cipherText);
        aes.DecryptBlock(block);
        XorInto(block, v, AesBlock::BlockSize);
        std::copy(cipherText, cipherText + AesBlock::BlockSize, v);
    }
    if (full < length) {
        aes.EncryptBlock(v);
        XorInto(p + full, v, length - full);
    }
}

unsigned char* Bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

void ProcessBuf(const QByteArray& key, const char* src, char* dst, uint16_t count, bool encrypt) {
    QByteArray work(src, count);
    if (encrypt)
        EncryptBytes(key, Bytes(work), count);
    else
        DecryptBytes(key, Bytes(work), count);
    std::copy(work.constData(), work.constData() + count, dst);
}

bool ProcessDt(const QString& keyText, QByteArray& record, bool encrypt) {
    if (keyText.isEmpty())
        return true;
    if (record.size() > MaxDtRecord)
        return false;
    if (record.size() < AesBlock::BlockSize)
        return true;
    const auto count = static_cast<uint16_t>(record.size());
    ProcessBuf(KeyFromText(keyText), record.constData(), record.data(), count, encrypt);
    return true;
}

} // namespace

void EncryptStr(QByteArray& data, const QByteArray& key) {
    if (!data.isEmpty())
        EncryptBytes(key, Bytes(data), data.size());
}

void DecryptStr(QByteArray& data, const QByteArray& key) {
    if (!data.isEmpty())
        DecryptBytes(key, Bytes(data), data.size());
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

bool EncryptDt(const QString& keyText, QByteArray& record) {
    return ProcessDt(keyText, record, true);
}

bool DecryptDt(const QString& keyText, QByteArray& record) {
    return ProcessDt(keyText, record, false);
}
