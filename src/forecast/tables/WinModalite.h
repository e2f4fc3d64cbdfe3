#pragma once

// Modalities: the short codes that say how a subject is taught (general course, half group...),
// each tied or not to the ministry's GEP modality of the same meaning. One table per base; the
// modality coded by the text of "WinCoursModaliteCG" is the default modality. Also the election
// modality that courses, relations and services carry.

#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TModalite {
    VOK_MEMBRES_TETE;
    uint32_t ModaliteGEP; // record of the GEP modality table; 0 none
    uint8_t Code[3];
    uint8_t Libelle[16];
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TModalite, TableModalite, AccesModalite);

// What the GEP modality table, kept by the GEP exchange, answers about its records. Until its unit
// fills these no GEP modality exists: a stored modality naming one is left out, and a check clears
// a reference to one.
struct CrochetsModalitesGEP {
    std::function<uint32_t(uint32_t ident)> ModaliteGEPDIdent;
    std::function<uint32_t(uint32_t modaliteGEP)> IdentModaliteGEP;
    std::function<bool(uint32_t modaliteGEP)> CoEnseignement;
    // Its dump line with its code alone.
    std::function<std::string(uint32_t modaliteGEP, int32_t indentation)> Tracer;
};
VOK_CROCHETS(CrochetsModalitesGEP, ModaliteGEPDIdent, IdentModaliteGEP, CoEnseignement, Tracer);
CrochetsModalitesGEP& CrochetsDesModalitesGEP();

// The bit numbers of the places UtilisationsModalite tests; each holder registers its probe under its
// bit number and its replacement of a deleted modality as a deletion step.
enum BitUtilisationModalite : uint32_t {
    BitModaliteCours = 1,
    BitModaliteServicePrevisionnel = 2,
    BitModaliteServiceClassePrevisionnel = 3,
};
// The same places as bits of its answer; bit 0, the default modality, is the table's own.
enum UtilisationModalite : uint8_t {
    ModaliteEstParDefaut = 0x01,
    ModaliteDansCours = 1u << BitModaliteCours,
    ModaliteDansServicePrevisionnel = 1u << BitModaliteServicePrevisionnel,
    ModaliteDansServiceClassePrevisionnel = 1u << BitModaliteServiceClassePrevisionnel,
};

void InscrireTableModalites();

void CreerModalitesParDefaut();

uint32_t ModaliteParDefaut();
bool ChercherModaliteParDefaut();
bool EstModaliteParDefaut();
inline constexpr auto& ChercherModaliteDIdent = AccesModalite::ChercherParIdent;
VOK_CHERCHER_PAR_TEXTE(AccesModalite, Code, 3, ChercherModaliteDeCode);
bool ChercherModaliteDeModaliteGEP(uint32_t modaliteGEP);
inline constexpr auto& IdentModalite = AccesModalite::Ident;
inline constexpr auto& ModaliteDIdent = AccesModalite::DeIdent;
inline constexpr auto& ExisteModaliteDIdent = AccesModalite::ExisteParIdent;
inline constexpr auto& ModaliteExiste = AccesModalite::Existe;
inline constexpr auto& NombreDeModalites = AccesModalite::Nombre;
VOK_TEXTE_DU_COURANT(AccesModalite, Code, CodeModaliteCourante);
VOK_TEXTE_DU_NUMERO(AccesModalite, Code, CodeModalite);
VOK_TEXTE_DU_COURANT(AccesModalite, Libelle, LibelleModaliteCourante);
VOK_TEXTE_DU_NUMERO(AccesModalite, Libelle, LibelleModalite);
bool ModaliteEnCoEnseignement(uint32_t modalite);
// Co-teaching is left to the GEP modality of the course's modality when the first establishment's
// option is 2; any course may be co-taught otherwise. On the current course, or on a course (false
// when unknown).
bool CoEnseignementAutoriseParModalite();
bool CoEnseignementAutoriseParModaliteCours(uint32_t cours);

inline constexpr auto& ViderModaliteCourante = AccesModalite::Initialiser;
inline constexpr auto& AjouterModaliteCourante = AccesModalite::Ajouter;
// The code is cut to 2 characters and the label to 15; refused for a GEP modality that does not
// exist and for a code already present (case ignored).
bool CreerModalite(uint32_t modaliteGEP, const std::string& code, const std::string& libelle);
bool ModifierModaliteGEPModalite(uint32_t modaliteGEP);
// Refused on the default modality.
VOK_MODIFIER_TEXTE(AccesModalite, Code, Modalite, 2);
bool ModifierLibelleModalite(const std::string& libelle);
inline constexpr auto& SupprimerModalite = AccesModalite::SupprimerLeCourant;
uint8_t UtilisationsModalite(uint8_t places);

bool VerifierTableModalites(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 GEP modality, 4 code, 5 label.
inline constexpr cadre::TraceCourant<TableModalite> TracerModaliteCourante{};
inline constexpr cadre::TraceNumero<TableModalite> TracerModalite{};

// The modalities of an old-format base: 24-byte records before version 10, else current ones.
void LireModalitesAncienneVersion(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// Election modality: 0 none, 1 without code, 2 compulsory, 3 optional, 4 normal, 5 extra.
std::string TexteModaliteDElection(uint8_t modalite);
// With `court` the letters S, O, F, N, X (empty for 0); "?" outside 0 to 5 in both forms.
std::string TexteModaliteDElectionCourt(uint8_t modalite, bool court);
