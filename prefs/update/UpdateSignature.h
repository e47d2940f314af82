#pragma once
// What makes an update trustworthy beyond the connection: the descriptor is
// signed (a detached Ed25519 signature fetched beside it, checked against
// the public key of Setup.ini [Update] Key), and it names the SHA-256 of
// every file it offers, which each downloaded file must match.

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly::update {

inline constexpr const char* kKeyKey = "Key";
// The public key our update server signs with, as 64 hexadecimal digits.
inline constexpr const char* kDefaultUpdateKey = "0fac923d83b602c2dfbd9ef52651e5bbdf301bd848ce5e58447aa3879efd8b95";
// The signature file: the descriptor's address with this ending.
inline constexpr const char* kSignatureEnding = ".sig";
// A signature is 128 hexadecimal digits; a longer answer is no signature.
inline constexpr std::int64_t kMaxSignatureBytes = 1024;

// The signature text (128 hexadecimal digits, white space around them
// ignored) over exactly the descriptor's bytes, by the key (64 digits).
// False for anything malformed.
bool SignatureMatches(std::string_view descriptor, std::string_view signatureText, std::string_view publicKeyHex);

// SHA-256 of bytes fed in pieces, as 64 lower-case hexadecimal digits.
class Sha256 {
public:
    Sha256();
    void Add(const void* data, std::size_t size);
    std::string HexDigest();

private:
    alignas(64) unsigned char state_[512];
};

// A digest as an offer writes it: 64 hexadecimal digits of either case.
bool IsSha256Text(std::string_view text);

} // namespace tessaly::update
