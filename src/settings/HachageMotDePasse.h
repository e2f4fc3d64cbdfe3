#pragma once

#include <string>
#include <string_view>

// Salted slow hash of a password (libsodium's string form, salt and parameters included).
std::string HacherMotDePasse(std::string_view clair);
bool VerifierHachageMotDePasse(const std::string& hache, std::string_view clair);
