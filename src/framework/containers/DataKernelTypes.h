#pragma once

#include "framework/base/InterfacePtr.h"

#include <cstdint>
#include <span>
#include <string>

class TCustomTable;

// State of an index or a table instance of the data file kernel.
enum TypeEtatInstance : uint8_t { EI_Valide, EI_EnChargement, EI_Detruite };
// Uniqueness rule of an index.
enum TypeRegleUnicite : uint8_t { ruiSansRegle, ruiCleUnique, ruiCleUniqueSiNonNulle };
// What deleting an article does to the reference fields that designate it.
enum TypeRegleSuppressionReference : uint8_t { RSR_Suppression, RSR_SuppressionInterdite, RSR_ValeurParDefaut };

// The index that designates no article.
constexpr int32_t NoArticleIndex = 0x7FFFFFFF;

// One article of one table. Default-constructed, it is the null reference.
struct TypeReferenceArticle {
    InterfacePtr<> Interface;
    int32_t IndiceArticle = NoArticleIndex;
    TCustomTable* Table = nullptr;
};

extern const TypeReferenceArticle ReferenceArticleNulle;

// True when the reference has no article index or no table; either alone makes it null.
bool EstReferenceNulle(const TypeReferenceArticle& reference);

// Names of the kernel's states and rules, for its traces. Never instanced.
class TChaineType {
public:
    TChaineType() = delete;

    static std::string TexteEtatInstance(TypeEtatInstance etat);
    static std::string TexteRegleUnicite(TypeRegleUnicite regle);
    static std::string TexteRegleSuppression(TypeRegleSuppressionReference regle);
    // A 256-member set (member n at bit n mod 8 of byte n div 8) as "[1..3,7,255]".
    static std::string TexteEnsemble(std::span<const uint8_t, 32> ensemble);
};
