#pragma once

// The teachers of the ministry's GEP files, for one or several establishments: individual number,
// discipline, name, first name, abbreviation, sex, establishment, resource type and function, and a
// mark set once they were processed.

#include "datafile/GroupesDeChamps.h"
#include "datafile/UniteTable.h"
#include "model/records/WinEtablissement.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TProfesseurGEP {
    VOK_MEMBRES_TETE;
    uint8_t NumeroIndividu[11];
    uint32_t DisciplineGEP; // 0 none
    VOK_MEMBRES_NOM_PRENOM_ABREVIATION;
    int32_t Sexe; // 0 not given, 1 Mr, 2 Mrs, other Miss
    uint8_t Traite;
    uint32_t Etablissement;
    uint8_t TypeRessourceProf; // 0 "epp", 1 "local"
    uint8_t Fonction[51];
};
#pragma pack(pop)

VOK_UNITE_TABLE(TProfesseurGEP, TableProfesseurGEP, AccesProfesseurGEP);

// The steps of a GEP teacher's deletion, in this order. The relations with the base's teachers go
// only when the deletion asks for them (AvecRelationsEnSuppression).
VOK_RANGS_SUPPRESSION(RangSuppressionProfesseurGEP, DivisionsGEP, RelationsProfesseurs, ServicesGEP);
bool AvecRelationsEnSuppression();

// Cleared, with the default establishment.
void InitialiserProfesseurGEP();
uint32_t ProfesseurGEPParDefaut();
// Name cut to 30, first name to 16; the record found, or the one after, is current.
bool ChercherProfesseurGEPParNom(uint32_t etablissement, std::string_view nom, std::string_view prenom);
// Number cut to 10, case ignored.
bool ChercherProfesseurGEPParNumero(uint32_t etablissement, std::string_view numero);
inline constexpr auto& IdentProfesseurGEP = AccesProfesseurGEP::Ident;
inline constexpr auto& NombreProfesseursGEP = AccesProfesseurGEP::Nombre;
// The work record as filled by the caller, under the next Ident.
inline constexpr auto& AjouterProfesseurGEPCourant = AccesProfesseurGEP::Ajouter;
// Work-record fillers for the imports, before AjouterProfesseurGEPCourant.
void FixerIdentiteProfesseurGEPCourant(std::string_view numero, std::string_view nom, std::string_view prenom);

// `avecRelations` null or pointing at a byte other than 0: the relations with the base's teachers go too.
bool SupprimerProfesseurGEPCourant(bool forcer = false, const uint8_t* avecRelations = nullptr);
// Walker action: deletes the record the walk stands on; answers false so that the walk goes on.
bool SupprimerProfesseurGEPEnParcours(const uint8_t* avecRelations);
bool SupprimerProfesseurGEP(uint32_t professeur);
bool ModifierDisciplineProfesseurGEPCourant(uint32_t discipline);
VOK_MODIFIER_CHAMP(AccesProfesseurGEP, Traite, ModifierTraiteProfesseurGEPCourant, 0x0C, bool);
bool ModifierTraiteProfesseurGEP(uint32_t professeur, bool traite);
VOK_MODIFIER_REFERENCE_REQUISE(AccesProfesseurGEP, Etablissement, ProfesseurGEPCourant, 0x0E, EtablissementExiste);

// The civility of the current teacher's sex; the placeholder civility when none matches.
uint32_t CiviliteProfesseurGEPCourant();
// Those of that establishment named exactly so, case counting.
uint32_t NombreHomonymesProfesseurGEP(uint32_t etablissement, std::string_view nom, std::string_view prenom);
// By name and first name, each current; the routine may delete it.
bool ParcourirProfesseursGEPDEtablissement(uint32_t etablissement, const std::function<bool()>& routine);

// NumeroIndividuProfesseurGEPCourant(), NumeroIndividuProfesseurGEP(n), NomProfesseurGEPCourant(), NomProfesseurGEP(n).
VOK_LIRE_TEXTE_COURANT(AccesProfesseurGEP, NumeroIndividu, ProfesseurGEP);
VOK_LIRE_TEXTE_COURANT(AccesProfesseurGEP, Nom, ProfesseurGEP);
VOK_TEXTE_DU_NUMERO(AccesProfesseurGEP, Prenom, PrenomProfesseurGEP);
VOK_TEXTE_DU_NUMERO(AccesProfesseurGEP, Fonction, FonctionProfesseurGEP);
std::string TypeRessourceProfesseurGEPCourant();

// The teachers of an old single-stream base: 56 bytes before 8.0.4.0, 72 before 8.5.1.0, 80 before
// 10, then current records. Their disciplines stay ranks in the stream until translated.
void LireProfesseursGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
void TraduireReferencesProfesseursGEP();

bool VerifierProfesseurGEPCourant(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 individual number, 4 discipline (expanded), 5 name,
// 6 first name, 7 abbreviation, 8 sex, 9 processed, 10 establishment, 11 resource type, 12 function.
inline constexpr cadre::TraceCourant<TableProfesseurGEP> TracerProfesseurGEPCourant{};
inline constexpr cadre::TraceNumero<TableProfesseurGEP> TracerProfesseurGEP{};
