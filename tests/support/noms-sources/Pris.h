#pragma once
// Names that A.cpp takes through using-directives: B.cpp's constants Etat and Drapeau meet those names;
// its function Lire only overloads this one.

namespace pris {
int Etat(int table);
int Compter(int x);
inline int Lire() { return 0; }
} // namespace pris

namespace pris2 {
constexpr int Drapeau = 1;
}
