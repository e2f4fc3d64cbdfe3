#pragma once

// The forecast classes: next year's classes as the forecast plans them, each a name (unique, case
// ignored) and a level. Their pupils come from the MEF tied to them (WinRelationClassePrevMEF), whose
// head counts make theirs. Every base holds the class of empty name, which cannot be renamed and goes
// only when forced.

#include "datafile/EtapesChangement.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TClassePrev {
    VOK_MEMBRES_TETE;
    uint8_t Nom[17];
    uint32_t Niveau; // 0 none
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TClassePrev, TableClassePrev, AccesClassePrev);

// The follow-ups of a change of a class's level (the structures of its services re-evaluated,
// WinStructureClassePrev), registered as change steps (cadre::InscrireEtapeChangement, the field
// `offsetof(TClassePrev, Niveau)`).
VOK_RANGS_CHANGEMENT(RangChangementClassePrev, Structures);

// The steps of a class's deletion, in this order: its ties (WinRelationClassePrevMEF), then every service
// of the class (WinServiceClassePrev).
namespace RangSuppressionClassePrev {
constexpr int32_t RelationsMEF = 1;
constexpr int32_t Services = 2;
} // namespace RangSuppressionClassePrev

void InscrireTableClassesPrev();

// ---- Lookups (the head count and the MEF text, which come from the ties: WinRelationClassePrevMEF.h) ----
inline constexpr auto& ClassePrevExiste = AccesClassePrev::Existe;
inline constexpr auto& ExisteClassePrevDIdent = AccesClassePrev::ExisteParIdent;
inline constexpr auto& ChercherClassePrevParIdent = AccesClassePrev::ChercherParIdent;
inline constexpr auto& IdentClassePrev = AccesClassePrev::Ident;
inline constexpr auto& ClassePrevDIdent = AccesClassePrev::DeIdent;
uint32_t ClassePrevCourante();
// The name compared case ignored, cut to 16 characters.
VOK_CHERCHER_PAR_TEXTE(AccesClassePrev, Nom, 3, ChercherClassePrevParNom);
bool ChercherClassePrevSansNom();
inline constexpr auto& ClassePrevSansNom = AccesClassePrev::SansLibelle;
bool ClassePrevCouranteSansNom();
uint32_t NiveauClassePrev(uint32_t classe);
inline constexpr auto& NombreDeClassesPrev = AccesClassePrev::Nombre;
uint32_t NombreDeClassesPrevDuNiveau(uint32_t niveau);
std::string NomClassePrevCourante();
VOK_TEXTE_DU_NUMERO(AccesClassePrev, Nom, NomClassePrev);
std::string LibelleNiveauClassePrevCourante();
std::string LibelleNiveauClassePrev(uint32_t classe);

// ---- Walks: each class current in turn until the routine answers true; the current class kept ----
bool PourChaqueClassePrev(int32_t index, const std::function<bool()>& routine);
// In record order; the numbers are taken first, so the routine may change or delete the class.
bool PourChaqueClassePrevDuNiveau(uint32_t niveau, const std::function<bool()>& routine);
bool PourChaqueClassePrevDuNiveauCourant(const std::function<bool()>& routine);
bool ClassePrevCouranteDuNiveau(uint32_t niveau);
// Walk actions on the current class (each answers false, so that the walk goes on).
bool AjouterClassePrevCouranteALaListe(TListeCardinaux& liste);

// ---- Changes ----
// Cleared: no level.
inline constexpr auto& InitialiserClassePrev = AccesClassePrev::Initialiser;
// The work record under the next Ident; false on a name already there.
inline constexpr auto& AjouterClassePrevCourante = AccesClassePrev::Ajouter;
// The name cut to 16 characters; false when it is taken. The new class is current.
bool CreerClassePrev(std::string_view nom);
// False for the class of empty name and for a name taken.
bool ModifierNomClassePrevCourante(std::string_view nom);
// False for a level that does not exist.
bool ModifierNiveauClassePrevCourante(uint32_t niveau);
bool EffacerNiveauClassePrevCourante();
// Without `forcer` the class of empty name is refused. Its ties to MEF go first, then its services.
bool SupprimerClassePrevCourante(bool forcer = false);
bool SupprimerClassePrev(uint32_t classe);

// ---- Check and dump ----
// A level that does not exist: cleared when repairing, the class deleted when it stays wrong.
bool VerifierClassesPrev(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 level.
inline constexpr cadre::TraceCourant<TableClassePrev> TracerClassePrevCourante{};
// "%*sClassePrev N°%d inconnu" for an unknown class.
inline constexpr cadre::TraceNumero<TableClassePrev> TracerClassePrev{};
