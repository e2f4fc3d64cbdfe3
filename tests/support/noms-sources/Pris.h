#pragma once
// Names that A.cpp takes through a using-directive: B.cpp's constant Etat meets the function of that name;
// its function Lire only overloads this one.

namespace pris {
int Etat(int table);
inline int Lire() { return 0; }
} // namespace pris
