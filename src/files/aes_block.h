#pragma once

#include <QByteArray>

#include <memory>

// The AES-128 block function (FIPS-197) of one expanded key, one 16-byte block at a time.
// Lives for one cipher call, so no chaining state outlives it.
class AesBlock {
public:
    static constexpr int BlockSize = 16;

    // Uses the first 16 bytes of key, padded with 0x00 when shorter.
    explicit AesBlock(const QByteArray& key);
    ~AesBlock();
    AesBlock(const AesBlock&) = delete;
    AesBlock& operator=(const AesBlock&) = delete;

    void EncryptBlock(unsigned char* block);
    void DecryptBlock(unsigned char* block);

private:
    struct Contexts;
    std::unique_ptr<Contexts> ctx;
};
