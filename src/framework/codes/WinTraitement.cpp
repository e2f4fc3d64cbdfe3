#include "framework/codes/WinTraitement.h"

#include <algorithm>

namespace {

constexpr TreatmentRow Table[] = {
#include "framework/codes/TableTraitements.inc"
};

constexpr bool EstTrieeStrictement()
{
    for (size_t i = 1; i < std::size(Table); ++i)
        if (Table[i - 1].Code >= Table[i].Code)
            return false;
    return true;
}
static_assert(EstTrieeStrictement(), "the lookup is a binary search over codes");

constexpr std::string_view NomInconnu = "Traitement inconnu";

} // namespace

std::span<const TreatmentRow> TableTraitements()
{
    return Table;
}

std::string_view NomTraitement(CodeTraitement code)
{
    const auto* fin = std::end(Table);
    const auto* it = std::lower_bound(std::begin(Table), fin, code,
                                      [](const TreatmentRow& r, CodeTraitement c) { return r.Code < c; });
    if (it != fin && it->Code == code)
        return it->Nom;
    return NomInconnu;
}

std::string_view TPileTraitements::Nom(uint32_t i) const
{
    const Entree& e = FEntrees[i];
    return {e.Texte, e.Longueur};
}

void TPileTraitements::Redimensionner(uint32_t capacite)
{
    // Growing past the block may fail with std::bad_alloc before anything changes; shrinking keeps it.
    if (capacite > FTailleBloc) {
        auto bloc = std::make_unique<Entree[]>(capacite);
        std::copy_n(FEntrees.get(), FNombre, bloc.get());
        FEntrees = std::move(bloc);
        FTailleBloc = capacite;
    }
    FCapacite = capacite;
}

uint32_t TPileTraitements::Empiler(std::string_view nom)
{
    nom = nom.substr(0, LongueurMaxNomTraitement);
    if (FNombre == FCapacite)
        Redimensionner(FCapacite + Pas);
    Entree& e = FEntrees[FNombre];
    e.Longueur = static_cast<uint8_t>(nom.size());
    std::copy_n(nom.data(), nom.size(), e.Texte);
    return ++FNombre;
}

void TPileTraitements::Depiler()
{
    if (FNombre == 0)
        return;
    --FNombre;
    if (FNombre + Pas == FCapacite)
        Redimensionner(FCapacite - Pas);
}

TPileTraitements& PileDesTraitements()
{
    static TPileTraitements pile;
    return pile;
}

uint32_t EmpilerNomTraitement(std::string_view nom)
{
    return PileDesTraitements().Empiler(nom);
}

uint32_t EmpilerTraitement(CodeTraitement code)
{
    return EmpilerNomTraitement(NomTraitement(code));
}

void DepilerTraitement()
{
    PileDesTraitements().Depiler();
}

TreatmentScope::~TreatmentScope()
{
    TPileTraitements& pile = PileDesTraitements();
    while (pile.Nombre() >= FProfondeur)
        pile.Depiler();
}
