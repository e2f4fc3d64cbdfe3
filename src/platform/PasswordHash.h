#pragma once

#include <string>
#include <string_view>

// Passwords that the program only checks (users, consultation) are kept as salted slow hashes:
// Argon2id with a random salt, in the self-describing text form "$argon2id$v=19$m=...,t=...,p=...$salt$hash".
// The whole password counts (no truncation).

// The storable hash of a password; raises std::bad_alloc when the memory the hash needs cannot be had.
std::string HashPassword(std::string_view motDePasse);
// Whether the password matches a stored hash (compared in constant time); false for anything that is
// not such a hash, the empty text included.
bool VerifyPassword(std::string_view hache, std::string_view motDePasse);
// Whether a stored text is a hash of ours (and not, for instance, an older coded form).
bool IsPasswordHash(std::string_view texte);
