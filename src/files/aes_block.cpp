/*
 * Uses OpenSSL's EVP interface as a bare AES-128 block function. Contexts holds the padded key and
 * both cipher contexts and frees them in its destructor. The encrypt context is built in the
 * constructor, and the decrypt context only at the first DecryptBlock.
 */
#include "aes_block.h"

#include <openssl/evp.h>

#include <stdexcept>

struct AesBlock::Contexts {
    unsigned char key[BlockSize] = {};
    EVP_CIPHER_CTX* enc = nullptr;
    EVP_CIPHER_CTX* dec = nullptr;

    ~Contexts() {
        EVP_CIPHER_CTX_free(enc);
        EVP_CIPHER_CTX_free(dec);
    }
};

namespace {

// ECB without padding is exactly the bare block function.
EVP_CIPHER_CTX* NewBlockContext(const unsigned char* key, bool encrypt) {
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    // A failed init frees the context before throwing, so the failing context does not stay
    // allocated.
    if (!c ||
        EVP_CipherInit_ex(c, EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1) {
        EVP_CIPHER_CTX_free(c);
        throw std::runtime_error("AES-128 is not available");
    }
    // With padding off, each 16-byte update yields exactly 16 bytes at once.
    EVP_CIPHER_CTX_set_padding(c, 0);
    return c;
}

void RunBlock(EVP_CIPHER_CTX* c, unsigned char* block) {
    unsigned char out[AesBlock::BlockSize];
    int len = 0;
    // Any output length other than one block is treated as a failure.
    if (EVP_CipherUpdate(c, out, &len, block, AesBlock::BlockSize) != 1 ||
        len != AesBlock::BlockSize)
        throw std::runtime_error("AES-128 block failed");
    // The result replaces the input, so the caller's buffer serves for both.
    std::copy(out, out + AesBlock::BlockSize, block);
}

} // namespace

AesBlock::AesBlock(const QByteArray& key)
    : ctx(std::make_unique<Contexts>()) {
    // Bytes past the sixteenth are ignored; a shorter key leaves the zero-initialised rest.
    for (int i = 0; i < BlockSize && i < key.size(); ++i)
        ctx->key[i] = static_cast<unsigned char>(key[i]);
    ctx->enc = NewBlockContext(ctx->key, true);
}

AesBlock::~AesBlock() = default;

void AesBlock::EncryptBlock(unsigned char* block) {
    RunBlock(ctx->enc, block);
}

void AesBlock::DecryptBlock(unsigned char* block) {
    if (!ctx->dec)
        ctx->dec = NewBlockContext(ctx->key, false);
    RunBlock(ctx->dec, block);
}
