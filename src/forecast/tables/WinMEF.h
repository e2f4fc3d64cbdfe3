#pragma once

// The MEF: the training modules of the ministry as the school plans them for next year. A MEF has a
// pair of codes (unique, case ignored), labels, a level, a planned head count and a planned head
// count per class; it is made by hand, by the column import, or derived from a GEP MEF, whose link it
// keeps. Students, classes, subject relations and forecast classes point to MEF.

#include "datafile/CadreTables.h"
#include "datafile/EtapesChangement.h"
#include "datafile/UniteTable.h"
#include "datafile/GroupesDeChamps.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TMEF {
    VOK_MEMBRES_TETE;
    VOK_MEMBRES_CODES_MEF;
    uint32_t Niveau; // 0 none
    uint32_t MEFGEP; // record of the GEP MEF table; 0 none
    uint32_t EffectifParClasse;
    uint32_t EffectifMEF;
    uint8_t CreationManuelle;
};
#pragma pack(pop)

extern const cadre::Table TableMEF;

// What the GEP MEF table, kept by the GEP exchange, answers about its records. Until its unit fills
// these no GEP MEF exists: a stored MEF naming one is left out, and a check clears a reference to one.
struct CrochetsMEFGEP {
    std::function<uint32_t(uint32_t ident)> MEFGEPDIdent;
    std::function<uint32_t(uint32_t mefGEP)> IdentMEFGEP;
    // Its dump line with its label alone.
    std::function<std::string(uint32_t mefGEP, int32_t indentation)> TracerMEFGEP;
};
VOK_CROCHETS(CrochetsMEFGEP, MEFGEPDIdent, IdentMEFGEP, TracerMEFGEP);
CrochetsMEFGEP& CrochetsDesMEFGEP();

// What the MEF ask of the forecast tables built after them: the class-MEF relations.
struct CrochetsMEF {
    // The MEF a class of the current year follows, in the order of the class-MEF relations.
    std::function<std::vector<uint32_t>(uint32_t classe)> MEFsDeClasse;
};
VOK_CROCHETS(CrochetsMEF, MEFsDeClasse);
CrochetsMEF& CrochetsDesMEF();

// The follow-ups of a change of a MEF's head count or level, in this order: the subject relations that held
// its old head count take the new one, the forecast services and the structures' links follow its level. Each
// registers its step (cadre::InscrireEtapeChangement, the field `offsetof(TMEF, ...)`).
VOK_RANGS_CHANGEMENT(RangChangementMEF, RelationsMatieres, ServicesPrevisionnels, Structures);

// The steps of a MEF's deletion, in this order; the units that keep what refers to one register
// theirs (cadre::InscrireEtapeSuppression).
namespace RangSuppressionMEF {
constexpr int32_t Eleves = 1;
constexpr int32_t RelationsClasses = 2;
constexpr int32_t RelationsMatieres = 3;
constexpr int32_t RelationsClassesPrev = 4;
} // namespace RangSuppressionMEF
// The uses of a MEF (bit i: probe i of the table); each holder registers its probe.
namespace BitUtilisationMEF {
constexpr uint32_t Eleves = 1, Classes = 2, RelationsMatieres = 3, ClassesPrev = 4;
} // namespace BitUtilisationMEF

void InscrireTableMEF();

// ---- Lookups ----
bool MEFExiste(uint32_t mef);
bool ExisteMEFDIdent(uint32_t ident);
bool ChercherMEFParIdent(uint32_t ident);
// The pair compared case ignored, each code cut to its width.
bool ChercherMEFParCodes(std::string_view code, std::string_view code2);
bool ChercherMEFParLibelleLong(std::string_view libelleLong);
uint32_t IdentMEF(uint32_t mef);
uint32_t MEFDIdent(uint32_t ident);
// Always none: the table has no placeholder.
uint32_t MEFSansNom();
uint32_t MEFCourant();
uint32_t NiveauMEF(uint32_t mef);
uint32_t ValeurEffectifMEF(uint32_t mef);
uint32_t NombreDeMEF();
std::string CodeMEFCourant();
std::string CodeMEF(uint32_t mef);
std::string Code2MEFCourant();
std::string Code2MEF(uint32_t mef);
// The whole code of a MEF as the lists show it: its code, then "/" and its second code when it has one (two MEF
// may share the first).
std::string CodeCompletMEF(uint32_t mef);
std::string LibelleLongMEFCourant();
std::string LibelleLongMEF(uint32_t mef);
std::string LibelleNiveauMEFCourant();
// "-" for 0.
std::string TexteEffectifParClasseMEFCourant();
// Empty for an unknown MEF.
std::string TexteEffectifMEFCourant();
std::string TexteEffectifMEF(uint32_t mef);
std::string TexteCreationManuelleMEFCourant();
// The codes of the MEF at these positions of the code order, joined by ", ".
std::string TexteCodesMEF(const TListeCardinaux& positions);
// The default level that the long label's first characters designate: "6" to "1" the default levels
// of ranks 1 to 6, "T" rank 7, "SEC" rank 5 (case counts); 0 otherwise. Found by the default
// levels' labels, whatever their record numbers.
uint32_t NiveauParDefautMEFCourant();
// Adds the position in the levels' label order of each level that has a MEF.
void PositionsDesNiveauxAvecMEF(TListeCardinaux& positions);

// ---- Walks: each MEF current in turn until the routine answers true; the current MEF kept ----
bool PourChaqueMEF(int32_t index, const std::function<bool()>& routine);
// In code order; the next MEF is found before the call, so the routine may change or delete it.
bool PourChaqueMEFDuNiveau(uint32_t niveau, const std::function<bool()>& routine);
bool PourChaqueMEFDuNiveauCourant(const std::function<bool()>& routine);
bool PourChaqueMEFDuMEFGEP(uint32_t mefGEP, const std::function<bool()>& routine);
// Walk actions on the current MEF (each answers false, so that the walk goes on) and a filter.
bool AjouterMEFCourantALaListe(TListeCardinaux& liste);
bool AjouterPositionMEFCourantALaListe(TListeCardinaux& positions);
// (count, sum of the planned head counts)
bool CumulerEffectifMEF(std::pair<uint32_t, uint32_t>& cumul);
// Callers start from the largest value.
bool MinimumEffectifParClasse(uint32_t& minimum);
bool EffectifParClasseMEFCourantEgal(uint32_t valeur);

// ---- Changes ----
// Cleared, with the base's default head count per class.
void InitialiserMEF();
// The work record under the next Ident; false on a code pair already there.
bool AjouterMEFCourant();
// The new MEF is current. A code of more than six characters given without second code gives its rest to the
// second code.
bool CreerMEF(std::string_view code, std::string_view code2, std::string_view libelle, std::string_view libelleLong,
              bool manuelle);
// Every MEF may go: the flag changes nothing. Its students, class relations, subject relations and
// forecast class relations go first (RangSuppressionMEF).
bool SupprimerMEFCourant(bool forcer = false);
// Refused for a level that does not exist.
bool ModifierNiveauMEFCourant(uint32_t niveau);
bool EffacerNiveauMEFCourant();
// List operations: the MEF of the list from its last to its first, each that exists changed and
// taken out of the list; true when the list was empty or one MEF changed.
bool ModifierNiveauDesMEF(TListeCardinaux& liste, uint32_t niveau);
bool ModifierMEFGEPMEFCourant(uint32_t mefGEP);
bool EffacerMEFGEPMEFCourant();
bool ModifierEffectifParClasseMEFCourant(uint32_t effectif);
bool ModifierEffectifParClasseDesMEF(TListeCardinaux& liste, uint32_t effectif);
bool ModifierEffectifMEFCourant(uint32_t effectif);
bool ModifierEffectifMEF(uint32_t mef, uint32_t effectif);
bool ModifierEffectifDesMEF(TListeCardinaux& liste, uint32_t effectif);
// The fields the reference lists' editor writes: refused on a code pair already there.
bool ModifierCodesMEFCourant(std::string_view code, std::string_view code2);
bool ModifierLibelleLongMEFCourant(std::string_view libelleLong);

// ---- Check and dump ----
// The level, then the GEP MEF when the level is sound; false whenever a fault was found.
bool VerifierMEFCourant(bool reparer, bool signaler);
bool VerifierMEF(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 matricule, 4 code, 5 code 2, 6 label, 7 long label, 8 level,
// 9 GEP MEF, 10 head count per class, 11 head count, 12 made by hand.
inline constexpr cadre::TraceCourant<TableMEF> TracerMEFCourant{};
inline constexpr cadre::TraceNumero<TableMEF> TracerMEF{};

// ---- Old format ----
// The MEF of an old single stream: 84 bytes before version 8, 92 in 8 and 9 (the level by its rank),
// current records from 10 on. Before 10 the GEP MEF is kept as its rank until RetablirMEFGEPDesMEF.
void LireMEFSequentiel(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
void RetablirMEFGEPDesMEF();
