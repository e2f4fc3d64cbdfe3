// Two files of one layer for scripts/noms-sources: P, LPrenom, CDeux, TLocal, G, Octet, Compter and Fonction
// (defined in both) clash with B.cpp, and so do B.cpp's Etat and Drapeau with the names A.cpp takes from
// Pris.h, at namespace scope or in a function's body; the rest does not (the same alias of the same type or
// namespace, a name of a function's body, another namespace, a comment, an overload, the use of a macro that
// both define).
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

#define ACCESSEUR(nom) \
    int nom() { return 0; }
ACCESSEUR(Un)
ACCESSEUR(Deux)
#undef ACCESSEUR

int Fonction(int x)
{
    constexpr int Dedans = 3;
    return x + Dedans;
}

namespace G = espace;
namespace GR = pris;
constexpr int Octet(int membre) { return membre; }

int Drapeaux()
{
    using namespace pris2;
    return Drapeau;
}

const char* const Texte = "constexpr int Nomme = 1;";

} // namespace

namespace espace {
constexpr int Nomme = 1;
}

using pris::Compter;

template class std::basic_string<char>;
