#include "framework/codes/WinTranslation.h"

#include <map>
#include <memory>
#include <utility>

#include "framework/base/Dictionnaire.h"

namespace {

struct EtatTranslations {
    // Keyed by context, then source, both unsigned: one source may translate differently per table.
    std::unique_ptr<std::map<std::pair<uint32_t, uint32_t>, uint32_t>> Table;
    uint32_t SansTranslation = 0;
};

EtatTranslations& LEtat()
{
    static EtatTranslations etat;
    return etat;
}

} // namespace

void InitialiserTranslations()
{
    DetruireTranslations();
    LEtat().Table = std::make_unique<std::map<std::pair<uint32_t, uint32_t>, uint32_t>>();
    LEtat().SansTranslation = 0;
}

void DetruireTranslations()
{
    LEtat().Table.reset();
}

void AjouterTranslation(uint32_t contexte, uint32_t source, uint32_t cible)
{
    // Called outside a reading, the table is made on the spot rather than written through nothing.
    if (!LEtat().Table)
        InitialiserTranslations();
    LEtat().Table->emplace(std::make_pair(contexte, source), cible);
}

bool AppliquerTranslation(uint32_t& valeur, uint32_t contexte)
{
    if (!LEtat().Table)
        return false;
    auto it = LEtat().Table->find(std::make_pair(contexte, valeur));
    if (it == LEtat().Table->end())
        return false;
    valeur = it->second;
    return true;
}

void CompterEnregistrementSansTranslation()
{
    ++LEtat().SansTranslation;
}

uint32_t NombreEnregistrementsSansTranslation()
{
    return LEtat().SansTranslation;
}

std::string MessageEnregistrementsSansTranslation()
{
    const uint32_t n = LEtat().SansTranslation;
    return n == 0 ? std::string() : TraduireCleFormat("WinTranslationReferencesSansTraduction", {n});
}
