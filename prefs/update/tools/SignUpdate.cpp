// tessaly-sign-update: the update server's side of a signed update.
//   tessaly-sign-update keygen <secret key file>     writes a new key pair's
//       secret half (0600) and prints the public key for Setup.ini [Update] Key
//   tessaly-sign-update sign <secret key file> <descriptor>   writes <descriptor>.sig
//   tessaly-sign-update digest <file>...             prints each file's SHA-256
// The secret key file is kept outside the repository.

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Hex(const unsigned char* data, std::size_t size)
{
    // sodium_bin2hex writes two digits a byte and a closing zero, so a 32-byte digest needs 65
    // characters here; pop_back then drops the zero and leaves 64.
    std::string hex(2 * size + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.pop_back();
    return hex;
}

bool ReadAll(const char* file, std::string& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    // Stream buffer iterators take the bytes as they are, white space included, so what is signed
    // or hashed is the exact content.
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

// Written new, readable by its owner only; an existing file is never
// replaced, so a key is not lost by a slip.
bool WriteNew(const std::string& file, const std::string& text, mode_t mode)
{
    // O_CREAT with O_EXCL makes the open fail when the name exists, so no separate check is needed
    // that another process could slip past.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    // A short write counts as a failure.
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close stands first so that the descriptor is closed even when the write failed.
    return ::close(fd) == 0 && ok;
}

bool ReadSecretKey(const char* file, unsigned char (&key)[crypto_sign_SECRETKEYBYTES])
{
    std::string text;
    if (!ReadAll(file, text))
        return false;
    // keygen ends the file with a newline, and the parse below accepts nothing but hex digits, so
    // trailing line ends and spaces must go first.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    std::size_t length = 0;
    // Shorter hex would parse without error and leave the end of key unset, so the length must
    // match too: 64 bytes, thus 128 digits.
    return sodium_hex2bin(key, sizeof key, text.data(), text.size(), nullptr, &length, nullptr) == 0
        && length == sizeof key;
}

int Usage()
{
    std::cerr << "usage: tessaly-sign-update keygen <secret key file>\n"
                 "       tessaly-sign-update sign <secret key file> <descriptor>\n"
                 "       tessaly-sign-update digest <file>...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // sodium_init has to come before the other sodium calls; it returns 1 when already
    // initialised, so only a negative result is a failure. With argc at least 3, argv[1] and
    // argv[2] exist.
    if (sodium_init() < 0 || argc < 3)
        return Usage();
    const std::string command = argv[1];
    if (command == "keygen" && argc == 3) {
        unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
        unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
        crypto_sign_keypair(publicKey, secretKey);
        // The secret half is stored before the public key is printed, so a printed key has its
        // secret half on disk.
        if (!WriteNew(argv[2], Hex(secretKey, sizeof secretKey) + "\n", 0600)) {
            std::cerr << "tessaly-sign-update: cannot create " << argv[2] << " (it must not exist yet)\n";
            return 1;
        }
        std::cout << Hex(publicKey, sizeof publicKey) << '\n';
        return 0;
    }
    if (command == "sign" && argc == 4) {
        unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
        std::string descriptor;
        if (!ReadSecretKey(argv[2], secretKey) || !ReadAll(argv[3], descriptor)) {
            std::cerr << "tessaly-sign-update: cannot read the key " << argv[2] << " or the descriptor " << argv[3]
                      << '\n';
            return 1;
        }
        unsigned char signature[crypto_sign_BYTES];
        // The signature covers the descriptor's exact bytes: even a changed line end afterwards
        // makes it fail to verify. Its length is fixed, so none is asked for.
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(descriptor.data()),
            descriptor.size(), secretKey);
        // sodium_memzero is used because a compiler may drop a plain memset on an array that is
        // not read again.
        sodium_memzero(secretKey, sizeof secretKey);
        const std::string signatureFile = std::string(argv[3]) + ".sig";
        // Unlike the key file, an older signature is overwritten, so a changed descriptor can be
        // signed again.
        std::ofstream out(signatureFile, std::ios::binary | std::ios::trunc);
        out << Hex(signature, sizeof signature) << '\n';
        // Flushing before the test brings out write errors that would otherwise stay in the buffer
        // until the stream is destroyed.
        if (!out.flush()) {
            std::cerr << "tessaly-sign-update: cannot write " << signatureFile << '\n';
            return 1;
        }
        return 0;
    }
    if (command == "digest") {
        // The first unreadable file ends the run with status 1; digests of the files before it are
        // already printed.
        for (int i = 2; i < argc; ++i) {
            std::string bytes;
            if (!ReadAll(argv[i], bytes)) {
                std::cerr << "tessaly-sign-update: cannot read " << argv[i] << '\n';
                return 1;
            }
            unsigned char digest[crypto_hash_sha256_BYTES];
            crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            std::cout << Hex(digest, sizeof digest) << "  " << argv[i] << '\n';
        }
        return 0;
    }
    return Usage();
}
