#pragma once

#include <cstdint>
#include <string_view>

#include "framework/base/ObjetInterfacable.h"

namespace detail {

// The compiler's spelling of the instantiation I, fixed at compile time.
template <class I>
constexpr std::string_view NomInstanciation()
{
    return __PRETTY_FUNCTION__;
}

constexpr uint64_t EmpreinteTexte(std::string_view texte, uint64_t graine)
{
    uint64_t h = graine;
    for (char c : texte) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

} // namespace detail

// The identifier of an interface made from a template: one per instantiation, taken from the
// instantiation's name, so that each member of a typed family answers its own interface without
// spelling an identifier. It only names interfaces inside the program.
template <class I>
constexpr TGUID IIDInstanciation()
{
    constexpr std::string_view nom = detail::NomInstanciation<I>();
    constexpr uint64_t haut = detail::EmpreinteTexte(nom, 0xCBF29CE484222325ull);
    constexpr uint64_t bas = detail::EmpreinteTexte(nom, 0x84222325CBF29CE4ull);
    return TGUID{static_cast<uint32_t>(haut >> 32),
                 static_cast<uint16_t>(haut >> 16),
                 static_cast<uint16_t>(haut),
                 {static_cast<uint8_t>(bas >> 56), static_cast<uint8_t>(bas >> 48), static_cast<uint8_t>(bas >> 40),
                  static_cast<uint8_t>(bas >> 32), static_cast<uint8_t>(bas >> 24), static_cast<uint8_t>(bas >> 16),
                  static_cast<uint8_t>(bas >> 8), static_cast<uint8_t>(bas)}};
}
