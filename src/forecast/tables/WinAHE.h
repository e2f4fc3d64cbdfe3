#pragma once

// The AHE: the kinds of hours outside the class timetable that teachers' services may carry, allocated by the
// school (genre 0) or by the academy (genre 1). A code and a short label, unique together (case ignored), a
// long label and whether GEP brought it. Teachers hold them with a duration in "RELATIONPROFAHE".

#include "datafile/UniteTable.h"
#include "framework/base/Version.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TAHE {
    VOK_MEMBRES_TETE;
    uint8_t Code[5];
    uint8_t Libelle[11];
    uint8_t LibelleLong[41];
    uint8_t Genre;
    uint8_t DepuisGEP;
};
#pragma pack(pop)

constexpr uint32_t TailleAHE = 64;
// Old single streams before version 10: no Ident, a 3-character code.
constexpr uint32_t TailleAHEAvant10 = 58;
namespace GenreAHEPrevision {
constexpr uint8_t Etablissement = 0, Academie = 1;
}
// The uses UsagesAHECourant answers, as values of its set.
namespace UsageAHE {
constexpr uint8_t Aucun = 1, DepuisGEP = 2, RelationsProfesseurs = 4;
}
// The use bit under which the teacher-AHE relations register their probe (value 4).
constexpr uint32_t BitUtilisationAHERelationsProfesseurs = 2;
// The steps of an AHE's deletion.
namespace RangSuppressionAHE {
constexpr int32_t RelationsProfesseurs = 1;
}

VOK_UNITE_TABLE(TAHE, TableAHE, AccesAHE);
// The stored layout of a base of that version: the one with a 3-character code before 12.0.9 and from 13.0.0
// to before 13.0.2, the current one otherwise.
const cadre::Disposition& DispositionAHEPourVersion(const TypeVersion& version);

// ---- Lookups ----
inline constexpr auto& AHECourant = AccesAHE::Courant;
uint32_t NumeroAHECourant();
inline constexpr auto& AHEExiste = AccesAHE::Existe;
inline constexpr auto& ExisteAHEDIdent = AccesAHE::ExisteParIdent;
inline constexpr auto& ChercherAHEParIdent = AccesAHE::ChercherParIdent;
inline constexpr auto& IdentAHE = AccesAHE::Ident;
inline constexpr auto& AHEDIdent = AccesAHE::DeIdent;
bool ChercherAHEParCodeEtLibelle(std::string_view code, std::string_view libelle);
std::string CodeAHECourant();
std::string LibelleAHECourant();
std::string LibelleLongAHECourant();

// ---- The current AHE ----
// The asked uses (UsageAHE) that hold, kept as the table's last ones.
uint8_t UsagesAHECourant(uint8_t demandes);
bool AHECourantProtege();
// "INDET" with the code "ARA" or "ARE", compared exactly.
bool AHECourantIndetermine();
std::string TexteGenreAHECourant();
std::string TexteDepuisGEPAHECourant();

// ---- Walks ----
bool PourChaqueAHE(int32_t index, const std::function<bool()>& routine);
bool AjouterAHECourantALaListe(TListeCardinaux& liste);
bool AppliquerAuxAHEDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);

// ---- Changes ----
inline constexpr auto& InitialiserAHE = AccesAHE::Initialiser;
// False when the code and label are taken.
inline constexpr auto& AjouterAHECourant = AccesAHE::Ajouter;
VOK_MODIFIER_TEXTE(AccesAHE, Code, AHECourant, 0x00);
VOK_MODIFIER_TEXTE(AccesAHE, Libelle, AHECourant, 0x02);
VOK_MODIFIER_TEXTE(AccesAHE, LibelleLong, AHECourant, 0x04);
VOK_MODIFIER_VALEUR(AccesAHE, Genre, AHECourant, 0x06, uint8_t);
VOK_MODIFIER_VALEUR(AccesAHE, DepuisGEP, AHECourant, 0x08, bool);
bool ModifierDepuisGEPDesAHE(TListeCardinaux& liste, bool depuisGEP);
// With its teacher relations; never refused for its uses (callers ask AHECourantProtege first).
bool SupprimerAHECourant(bool forcer = true);
// Old bases: an academy AHE brought by GEP becomes a school one.
void RemettreAHEGEPEnEtablissement();

// ---- Old sequential bases, check and dump ----
class TFluxAncienFormat;
void LireAHESequentiel(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
bool VerifierAHE(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 code, 4 label, 5 long label, 6 genre, 7 from GEP.
inline constexpr auto& TracerAHECourant = AccesAHE::Tracer;
// "%*sAHE N°%d inconnu" for an unknown AHE.
inline constexpr auto& TracerAHE = AccesAHE::TracerNumero;
