/*
 * Checks a detached Ed25519 signature over a descriptor's bytes and computes SHA-256 digests from
 * pieces, both through libsodium. Signature and key texts are trimmed and strictly decoded from
 * hexadecimal before verification, so malformed text ends as false, not as an exception. Both
 * paths start the library first, and that start throws if it fails.
 */
#include "UpdateSignature.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tessaly::update {

namespace {

// The class holds the hash state as 512 raw bytes, so a larger library state would overrun them;
// this stops the build instead.
static_assert(sizeof(crypto_hash_sha256_state) <= 512);

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsHex(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Exactly size bytes from 2 * size hexadecimal digits.
bool FromHex(std::string_view text, unsigned char* out, std::size_t size)
{
    // A 64-byte signature needs exactly 128 digits; 127 or 130 are refused before decoding.
    if (text.size() != 2 * size || !IsHex(text))
        return false;
    std::size_t written = 0;
    return sodium_hex2bin(out, size, text.data(), text.size(), nullptr, &written, nullptr) == 0 && written == size;
}

void Initialised()
{
    // Repeated calls are fine: sodium_init returns 1 when already started, and only a negative
    // value means failure.
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library cannot start");
}

} // namespace

bool SignatureMatches(std::string_view descriptor, std::string_view signatureText, std::string_view publicKeyHex)
{
    Initialised();
    unsigned char signature[crypto_sign_BYTES];
    unsigned char key[crypto_sign_PUBLICKEYBYTES];
    if (!FromHex(Trimmed(signatureText), signature, sizeof signature)
        || !FromHex(Trimmed(publicKeyHex), key, sizeof key))
        return false;
    return crypto_sign_verify_detached(
               signature, reinterpret_cast<const unsigned char*>(descriptor.data()), descriptor.size(), key)
        == 0;
}

Sha256::Sha256()
{
    Initialised();
    crypto_hash_sha256_init(reinterpret_cast<crypto_hash_sha256_state*>(state_));
}

void Sha256::Add(const void* data, std::size_t size)
{
    crypto_hash_sha256_update(
        reinterpret_cast<crypto_hash_sha256_state*>(state_), static_cast<const unsigned char*>(data), size);
}

std::string Sha256::HexDigest()
{
    unsigned char digest[crypto_hash_sha256_BYTES];
    // Finishing uses up the state, so one object yields one digest.
    crypto_hash_sha256_final(reinterpret_cast<crypto_hash_sha256_state*>(state_), digest);
    char hex[2 * crypto_hash_sha256_BYTES + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

bool IsSha256Text(std::string_view text)
{
    return text.size() == 2 * crypto_hash_sha256_BYTES && IsHex(text);
}

} // namespace tessaly::update
