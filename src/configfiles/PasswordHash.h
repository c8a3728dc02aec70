// Passwords kept as a salted, slow hash, never as themselves:
// "pbkdf2-sha256$ITERATIONS$SALT_HEX$HASH_HEX" (PBKDF2 with HMAC-SHA256).
#pragma once

#include <string>

namespace configfiles {

// The count new hashes are made with; a stored hash says its own.
inline constexpr int kPasswordHashIterations = 600000;

// The stored form of `password`, with a fresh random salt. Throws
// std::runtime_error when no random salt can be had.
std::string HashPassword(const std::string& password, int iterations = kPasswordHashIterations);

// `stored` is a stored form as above, with an iteration count within reason.
bool IsPasswordHash(const std::string& stored);

// `password` is the one `stored` was made from. A stored form that is not
// the above (damaged, or an iteration count out of reason) matches nothing.
// The hashes are compared in constant time.
bool PasswordMatches(const std::string& password, const std::string& stored);

}  // namespace configfiles
