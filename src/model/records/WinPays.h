#pragma once

// The countries of a base: name, nationality and short code. Students, GEP students, guardians,
// teacher information and places point to them; a reference 0 stands for no country (there is no
// placeholder record).

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TPays {
    VOK_MEMBRES_TETE;
    uint8_t Code[4];
    uint8_t Nom[31];
    uint8_t Nationalite[31];
};
#pragma pack(pop)

extern const cadre::Table TablePays;

// The uses of a country, each asked by its own bit; the units that point to countries register theirs.
namespace BitUtilisationPays {
constexpr uint32_t ElevePaysNat = 1;
constexpr uint32_t ElevePays = 2;
constexpr uint32_t EleveGEPNationalite = 3;
constexpr uint32_t Lieu = 4;
constexpr uint32_t Responsable = 5;
constexpr uint32_t InfosProfesseur = 6;
} // namespace BitUtilisationPays

// The steps of a country's deletion that set the references to it to none, in this order.
VOK_RANGS_SUPPRESSION(RangSuppressionPays, ElevesPaysNat, ElevesPays, ElevesGEP, Lieux, Responsables, InfosProfesseur,
                      ResponsablesGEP);

void InscrireTablePays();
void DeclarerTablePays(TNetBase& base);

uint32_t PaysSansNom();
uint32_t PaysDIdent(uint32_t ident);
bool ExistePaysDIdent(uint32_t ident);
uint32_t IdentPays(uint32_t pays);
bool PaysExiste(uint32_t pays);
uint32_t NombreDePays();
// Name and nationality are cut to 30 characters, the code to 3; a name or nationality that another
// country has, whatever the case, is refused.
bool CreerPays(std::string_view nom, std::string_view nationalite, std::string_view code);
bool ChercherPaysParNom(std::string_view nom);
bool ChercherPaysParNationalite(std::string_view nationalite);
bool ChercherPaysParIdent(uint32_t ident);
bool ChercherPaysParPosition(uint32_t position);
std::string NomPays(uint32_t pays);
std::string NationalitePays(uint32_t pays);
std::string CodePays(uint32_t pays);
std::string NomPaysCourant();
std::string NationalitePaysCourant();
std::string CodePaysCourant();
bool ModifierNomPaysCourant(std::string_view nom);
bool ModifierNationalitePaysCourant(std::string_view nationalite);
bool ModifierCodePaysCourant(std::string_view code);
// The asked uses (BitUtilisationPays) that hold for the current country; kept as UtilisationPays.
uint32_t PaysCourantUtilise(uint32_t demandees);
uint32_t UtilisationPays();
// Any use but a student's nationality forbids the deletion from the list.
bool PaysCourantNonSupprimable();
// Every reference to the country is set to none first.
bool SupprimerPaysCourant(bool forcer);
bool AjouterPaysCourant();
void InitialiserPays();
bool VerifierTablePays(bool reparer, bool signaler);
std::string TracerPays(uint32_t pays, uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                       bool idents = false, int32_t indentation = 0);
std::string TracerPaysCourant(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                              bool idents = false, int32_t indentation = 0);
// The countries of an old single-stream base: 66-byte records before version 10 (their rank
// translated to the country they became), the file layout from it.
void LirePaysAnciens(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// The countries as the records that point to them name them: stored as Idents, resolved by the frame once a
// record is read, written back as Idents and translated by merges (a layout's IdentDiffere field). 0 names none.
namespace paysLieuxGEP {
// A stored Ident into a record number: 0 stays none; false for an Ident that names no country.
bool PaysLu(uint32_t& valeur);
uint32_t IdentPays(uint32_t pays);
bool PaysExiste(uint32_t pays);
std::string NomPays(uint32_t pays);
// The country's name as a record's trace shows it, at that indentation.
std::string TracerPays(uint32_t pays, int32_t indentation);
inline constexpr cadre::ReferenceExterne Pays{PaysLu, IdentPays, "PAYS"};
// A record's reference `nom` at `membre` to a country.
constexpr cadre::Lien LienPays(const char* nom, uint16_t membre)
{
    return {.nom = nom, .membre = membre, .existe = PaysExiste, .externe = &Pays};
}
} // namespace paysLieuxGEP
