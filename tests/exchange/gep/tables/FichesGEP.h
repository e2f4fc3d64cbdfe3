#pragma once
// Records laid out byte by byte by the tests of the GEP tables, and what a table writes of its work record.
#include "datafile/CadreTables.h"
#include "framework/base/Octets.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace vok::test::gep {

// Little-endian 32-bit numbers and length-prefixed texts at their offsets, zeros elsewhere.
inline std::vector<uint8_t> Fiche(size_t taille, std::initializer_list<std::pair<size_t, uint32_t>> entiers,
                                  std::initializer_list<std::pair<size_t, std::string_view>> textes = {})
{
    std::vector<uint8_t> o(taille, 0);
    for (auto [position, valeur] : entiers)
        octets::PutU32(&o[position], valeur);
    for (auto [position, texte] : textes) {
        o[position] = uint8_t(texte.size());
        std::copy(texte.begin(), texte.end(), o.begin() + std::ptrdiff_t(position) + 1);
    }
    return o;
}

template <class T>
std::vector<uint8_t> Ecrit(const cadre::Table& t)
{
    std::vector<uint8_t> o(cadre::DispositionCourante(t).taille, 0);
    cadre::EcrireArticle(t, *cadre::Etat(t), cadre::Article<T>(t), o.data());
    return o;
}

} // namespace vok::test::gep
