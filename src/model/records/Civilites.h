#pragma once

// The forms of address that teachers and guardians refer to.

#include "datafile/CadreTables.h"
#include "datafile/MembresArticle.h"
#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TCivilite {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[6];
};
#pragma pack(pop)

extern const cadre::Table TableCivilite;

// What the tables naming a civility register on its deletion (their records take the placeholder) and uses.
VOK_RANGS_SUPPRESSION(RangSuppressionCivilite, PresidentsConseil, AutresParticipantsConseil, ParentsDEleveConseil);
namespace BitUtilisationCivilite {
constexpr uint32_t PresidentsConseil = 1, AutresParticipantsConseil = 2, ParentsDEleveConseil = 3;
}

// The civility of a person's record (member `Civilite`) at `position` of a layout, the record left out when it
// names a civility the base does not hold; and its dump line, `champsCible` the civility's fields a recursive
// dump gives.
template <class T>
constexpr cadre::Champ ChampCivilite(uint16_t position)
{
    return {position, 4, VOK_REFERENCE(T, Civilite, TableCivilite, Abandonner)};
}
template <class T>
constexpr cadre::ChampTrace TraceCivilite(uint64_t champsCible = 0)
{
    return {"Civilite = %d;", VOK_MEMBRE(T, Civilite), 4, cadre::GenreTrace::Reference, nullptr, &TableCivilite,
            champsCible};
}

void InscrireTableCivilites();

void CreerCivilitesParDefaut();
void InitialiserCiviliteCourante();
bool AjouterCiviliteCourante();
// The label is cut to 5 characters; one that differs from another only by case is refused.
bool CreerCivilite(std::string_view libelle);
bool ChercherCivilite(uint32_t civilite);
bool ChercherCiviliteDIdent(uint32_t ident);
bool ChercherCiviliteParLibelle(std::string_view libelle);
bool ChercherCiviliteSansLibelle();
uint32_t IdentCivilite(uint32_t civilite);
uint32_t CiviliteDIdent(uint32_t ident);
uint32_t CiviliteSansLibelle();

// The work record of a person's table cleared and given the civility placeholder (member `Civilite`), sought
// before the record is cleared; null without a live table.
template <class T>
T* ViderAvecCiviliteSansLibelle(const cadre::Table& d)
{
    T* a = cadre::Article<T>(d);
    if (!a)
        return nullptr;
    const uint32_t civilite = CiviliteSansLibelle();
    cadre::InitialiserCourant(d);
    a->Civilite = civilite;
    return a;
}

bool CiviliteExiste(uint32_t civilite);
bool ExisteCiviliteDIdent(uint32_t ident);
uint32_t NombreDeCivilites();
std::string LibelleCiviliteCourante();
std::string LibelleCivilite(uint32_t civilite);
std::string TracerCivilite(uint32_t civilite, uint64_t champs, const std::string& suffixe = "",
                           int32_t indentation = 0);
// The civilities of an old-format base: none before version 10 (the defaults are created and the
// numbers 1..n of older records translated to them), else `nombre` records of 12 bytes.
void LireCivilitesAncienneVersion(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
