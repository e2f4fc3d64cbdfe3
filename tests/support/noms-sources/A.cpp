// Two files of one layer for scripts/noms-sources: P, LPrenom, CDeux and TLocal clash with B.cpp, and so does
// B.cpp's Etat with the name A.cpp takes from Pris.h; the rest does not (the same alias of the same type, a
// name of a function's body, another namespace, a comment, an overload).
#include <cstdint>

#include "Pris.h"

#define LONGUEUR(x) sizeof(x)

using namespace pris;

namespace {

using P = int;
using Meme = long;
constexpr uint16_t LNom = 1, LPrenom = LONGUEUR(int);
enum : int { CUn, CDeux };
struct TLocal {
    int a = 0;
    TLocal() : a{1} {}
};

int Fonction(int x)
{
    constexpr int Dedans = 3;
    return x + Dedans;
}

const char* const Texte = "constexpr int Nomme = 1;";

} // namespace

namespace espace {
constexpr int Nomme = 1;
}

template class std::basic_string<char>;
