/*
 * Makes and checks PBKDF2-HMAC-SHA256 password hashes kept as text of four $-separated parts.
 * HashPassword draws a 16-byte salt and derives 32 bytes. ParseStored checks a stored text and
 * turns its hex back into bytes. PasswordMatches derives again with the stored salt, count and
 * length, then compares.
 */
#include "configfiles/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "common/Text.h"

namespace configfiles {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr const char* kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16, kHashBytes = 32;
// Beyond this a damaged or hostile file would hold the login for minutes.
constexpr long long kMostIterations = 10'000'000;

// Lower case, high nibble first: the byte 0xA7 gives "a7", so the text is twice as long as the
// bytes.
std::string Hex(const Bytes& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::optional<Bytes> FromHex(const std::string& hex) {
  // Empty or odd-length text is refused; hex digits of either case are taken.
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  Bytes out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return out;
}

Bytes Derive(const std::string& password, const Bytes& salt, int iterations, std::size_t length) {
  Bytes out(length);
  // Lengths and counts are narrowed to int as the OpenSSL call takes them. A result other than 1
  // is a failure and throws.
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(length), out.data()) != 1)
    throw std::runtime_error("the password hash cannot be computed");
  return out;
}

struct StoredHash {
  int iterations = 0;
  Bytes salt, hash;
};

std::optional<StoredHash> ParseStored(const std::string& stored) {
  auto parts = common::Split(stored, '$');
  long long iterations = 0;
  // There must be exactly four parts, with the scheme first and an iteration count from 1 to
  // 10,000,000. "pbkdf2-sha256$600000$<salt>$<hash>" passes; three or five parts fail.
  if (parts.size() != 4 || parts[0] != kScheme || !common::ParseInt(parts[1], iterations) || iterations < 1 ||
      iterations > kMostIterations)
    return std::nullopt;
  auto salt = FromHex(parts[2]), hash = FromHex(parts[3]);
  // The hash must be 16 to 64 bytes (kHashBytes / 2 up to 64); the salt needs only to be non-empty
  // valid hex.
  if (!salt || !hash || hash->size() < kHashBytes / 2 || hash->size() > 64) return std::nullopt;
  return StoredHash{static_cast<int>(iterations), std::move(*salt), std::move(*hash)};
}

}  // namespace

std::string HashPassword(const std::string& password, int iterations) {
  Bytes salt(kSaltBytes);
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
    throw std::runtime_error("no random salt can be had for the password hash");
  return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + Hex(salt) + "$" +
         Hex(Derive(password, salt, iterations, kHashBytes));
}

bool IsPasswordHash(const std::string& stored) { return ParseStored(stored).has_value(); }

bool PasswordMatches(const std::string& password, const std::string& stored) {
  auto parsed = ParseStored(stored);
  if (!parsed) return false;
  Bytes derived;
  try {
    // The derived length is the stored hash's own, so a stored hash of a length other than 32
    // still compares, and the memcmp below reads two buffers of equal size.
    derived = Derive(password, parsed->salt, parsed->iterations, parsed->hash.size());
  } catch (const std::runtime_error&) {
    return false;
  }
  return CRYPTO_memcmp(derived.data(), parsed->hash.data(), parsed->hash.size()) == 0;
}

}  // namespace configfiles
