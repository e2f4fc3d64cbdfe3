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
int Lire(int x) { return x; }

int Fonction(int x)
{
    constexpr int Dedans = 4;
    return x - Dedans;
}
} // namespace

constexpr int Nomme = 2;
