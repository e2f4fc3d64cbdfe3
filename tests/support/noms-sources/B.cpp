// See A.cpp.
using P = long;
using Meme = long;

namespace {
[[maybe_unused]] constexpr uint16_t LPrenom = 3; // constexpr int Dedans = 0;
enum Genre { CDeux = 5 };
struct TLocal {
    int b;
};

constexpr int Etat = 2;
constexpr int Drapeau = 3;
using G = int;
namespace GR = pris;
constexpr uint8_t Octet = 1;
int Compter(int x) { return x; }

#define ACCESSEUR(nom) \
    int nom() { return 0; }
ACCESSEUR(Trois)
ACCESSEUR(Quatre)
#undef ACCESSEUR

int Fonction(int x)
{
    constexpr int Dedans = 4;
    return x - Dedans;
}
} // namespace

constexpr int Nomme = 2;

// Outside the anonymous namespace it only overloads pris::Lire; inside, it would hide it from A.cpp's code.
int Lire(int x) { return x; }
