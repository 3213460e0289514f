#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class AesBlock;

// AES-128 with the program's own chaining: V starts as E(zero block), full blocks are
// chained on the ciphertext, and a short tail is XORed with E(V). Length never changes.
void EncryptStr(QByteArray& data, const QByteArray& key);
void DecryptStr(QByteArray& data, const QByteArray& key);
// count bytes from src, processed, written to dst (src and dst may be the same memory).
void EncryptBuf(const QByteArray& key, const char* src, char* dst, uint16_t count);
void DecryptBuf(const QByteArray& key, const char* src, char* dst, uint16_t count);

// One byte per UTF-16 code unit: below 128 as it is, anything else '?'.
QByteArray AsciiForm(const QString& text);
// MD5 of the ASCII form.
QByteArray HashBytes(const QString& text);
QString HashHex(const QString& text);
QByteArray KeyFromText(const QString& text);

// The largest record the record helpers accept.
constexpr int MaxDtRecord = 65535;
// Encrypt or decrypt a record in place under KeyFromText(keyText); records below 16 bytes
// and an empty key text leave it unchanged. False only for a record above MaxDtRecord
// with a key text set.
bool EncryptDt(const QString& keyText, QByteArray& record);
bool DecryptDt(const QString& keyText, QByteArray& record);

// The record cipher of one key text, set up once for many records: a search decrypts
// thousands. One object per thread, as the block function keeps state between calls.
class DtCipher {
public:
    explicit DtCipher(const QString& keyText);
    ~DtCipher();
    DtCipher(const DtCipher&) = delete;
    DtCipher& operator=(const DtCipher&) = delete;

    // As EncryptDt and DecryptDt.
    bool Encrypt(QByteArray& record);
    bool Decrypt(QByteArray& record);
    // A record held elsewhere, in place; one Takes refuses is left as it is.
    void Decrypt(char* data, int count);
    // False for a record this cipher cannot process: above MaxDtRecord under a key.
    bool Takes(qsizetype count) const { return !aes || count <= MaxDtRecord; }

private:
    std::unique_ptr<AesBlock> aes; // none for an empty key text
    unsigned char start[16] = {};  // E(zero block), where every record's chain starts
};
