#pragma once

// The MEF of the ministry's GEP files (its training codes): a pair of codes, labels, a head count
// and the MEFSTAT4 code they belong to.

#include "datafile/GroupesDeChamps.h"
#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TMEFGEP {
    VOK_MEMBRES_TETE;
    VOK_MEMBRES_CODES_MEF;
    int32_t Effectif;
    uint8_t CodeMEFStat4[5]; // the code of a MEFSTAT4 record, or empty
};
#pragma pack(pop)

VOK_UNITE_TABLE(TMEFGEP, TableMEFGEP, AccesMEFGEP);

// The steps of a MEF's deletion, in this order; the units that keep what refers to one register
// theirs (cadre::InscrireEtapeSuppression).
VOK_RANGS_SUPPRESSION(RangSuppressionMEFGEP, MEF, ElevesGEP, RelationsDivisions, RelationsMatieres);

inline constexpr auto& InitialiserMEFGEP = AccesMEFGEP::Initialiser;
inline constexpr auto& MEFGEPSansNom = AccesMEFGEP::SansLibelle;
// By the pair of codes cut to 6 and 5 characters.
bool ChercherMEFGEPParCodes(std::string_view code, std::string_view code2);
inline constexpr auto& IdentMEFGEP = AccesMEFGEP::Ident;
inline constexpr auto& NombreMEFGEP = AccesMEFGEP::Nombre;
inline constexpr auto& AjouterMEFGEP = AccesMEFGEP::Ajouter;
// Work-record fillers for the imports, before AjouterMEFGEP.
void FixerCodesMEFGEP(std::string_view code, std::string_view code2);
// The flag has no effect: a MEF can always be deleted.
bool SupprimerMEFGEPCourant(bool forcer = false);
bool SupprimerMEFGEP(uint32_t mef);
VOK_MODIFIER_TEXTE(AccesMEFGEP, Matricule, MEFGEP, 0x00);
VOK_MODIFIER_TEXTE(AccesMEFGEP, Libelle, MEFGEP, 0x06);
VOK_MODIFIER_TEXTE(AccesMEFGEP, LibelleLong, MEFGEP, 0x08);
VOK_MODIFIER_VALEUR(AccesMEFGEP, Effectif, MEFGEP, 0x0A, int32_t);
// Refused when the text is not empty and names no MEFSTAT4 record.
bool ModifierCodeMEFStat4MEFGEP(std::string_view code);
VOK_TEXTE_DU_COURANT(AccesMEFGEP, Code, CodeMEFGEPCourant);
VOK_TEXTE_DU_COURANT(AccesMEFGEP, Code2, Code2MEFGEPCourant);
VOK_TEXTE_DU_COURANT(AccesMEFGEP, CodeMEFStat4, CodeMEFStat4MEFGEPCourant);

// Fields: 0 number, 1 position, 2 Ident, 3 registration, 4 code, 5 code 2, 6 label, 7 long label,
// 8 head count, 9 MEFSTAT4 code (expanded to its record).
std::string TracerMEFGEP(uint32_t mef, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                         bool recursif = false, bool idents = false);

// Old single streams before version 10: 73 bytes up to 8.0, 78 in the other 8.x, 84 in 9.x.
void LireMEFGEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
