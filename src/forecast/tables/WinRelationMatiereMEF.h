#pragma once

// The subjects of a MEF: for each, the weekly hours the ministry sets (a range, part of it in split
// groups) and those the school gives to the whole class, to split groups and to reduced groups, with
// its weighting, discipline, planned head counts and modality. A relation is a head (it holds itself)
// or a daughter (it holds its head), made as a copy of its head.

#include "forecast/tables/DureesPrevision.h"
#include "datafile/CadreTables.h"
#include "datafile/EtapesChangement.h"
#include "datafile/UniteTable.h"
#include "datafile/RangsSuppression.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationMatiereMEF {
    VOK_MEMBRES_TETE;
    uint32_t RelationMatiereMEF; // the head: the record itself for a head
    uint32_t Matiere;
    uint32_t MEF;
    uint32_t Ponderation;
    uint32_t Discipline;
    uint32_t Effectif;
    uint32_t EffectifParGroupe;
    double DureeMinimum;
    double DureeMaximum;
    double DureeDedoublee;
    VOK_MEMBRES_DUREES_PREVISION(Etablissement);
    uint8_t ModaliteDElection;
    uint8_t DepuisGEP;
    uint8_t Desactivee;
    uint8_t CreationManuelle;
    // 1 for a head, whatever RelationMatiereMEF holds: the file stores only this flag, so a head read
    // from it holds 0 there.
    uint8_t PropreTete;
};
#pragma pack(pop)

extern const cadre::Table TableRelationMatiereMEF;

// What the forecast services of a relation give an old base's head count: the sum of their MEFs'
// head counts, their number and the head count of the last one that has one.
struct TServicesDeRelation {
    uint32_t SommeEffectifsMEF = 0;
    uint32_t Nombre = 0;
    uint32_t DernierEffectif = 0;
};

// What changed in a relation, for the links of the forecast structures that follow it.
enum class ChangementRelationMatiereMEF : uint8_t { Ponderation, Modalite, Matieres, Effectif, EffectifParGroupe, Duree };

// What the relation asks of the forecast records built later: the services an old base's head count is worked
// out from, the GEP subjects; the changes of its fields go to them as change steps (cadre::InscrireEtapeChangement,
// in the ranks below) and what follows a daughter made, a relation deleted or split as follow-ups.
struct CrochetsRelationsMatiereMEF {
    // Over the relation's forecast services that are split (kind 1) or not: what an old base's head
    // count is worked out from.
    std::function<TServicesDeRelation(uint32_t relation, bool dedoubles)> ServicesDeRelation;
    // A relation made from GEP takes the discipline of its subject's GEP subject under the GEP context.
    std::function<uint32_t(uint32_t matiere, uint32_t contexte)> MatiereGEPAssociee;
    std::function<uint32_t(uint32_t matiereGEP)> DisciplineGEPDeMatiereGEP;
    std::function<uint32_t()> DisciplineGEPSansNom;
};
VOK_CROCHETS(CrochetsRelationsMatiereMEF, ServicesDeRelation, MatiereGEPAssociee, DisciplineGEPDeMatiereGEP,
             DisciplineGEPSansNom);
CrochetsRelationsMatiereMEF& CrochetsDesRelationsMatiereMEF();

// The follow-ups of a change of a relation's field, in this order: the links of the forecast structures
// (WinRelationStructureMatiereMEF), then its forecast services (WinServicePrev). The field is its offset in
// `TRelationMatiereMEF`; a school duration's change also gives its kind, 0 (class), 1 (split) or 2 (reduced), as
// `genre`, and is handed over even when the durations compare equal (the services follow the relation anyway).
VOK_RANGS_CHANGEMENT(RangChangementRelationMatiereMEF, Structures, ServicesPrevisionnels);
// Whether a school duration's change (genre 0 to 2) moved it, the durations compared as they are assigned.
bool DureeEtablissementDeplacee(const cadre::TChangement& changement);

// A daughter (a relation whose head is another one) made, or read from an old base, is taken by the tables built
// on the relations as a creation step (cadre::InscrireEtapeCreation): its link to its head in the link table of
// mothers and daughters (WinRelationRelationsMatiereMEF).
VOK_RANGS_CHANGEMENT(RangCreationRelationMatiereMEF, MeresFilles);

// The occasions of a relation's follow-ups (cadre::InscrireSuivi), each asked about one relation before the
// write and told the record written: a daughter made by hand (asked about its head, told the daughter), a relation
// deleted (asked about it), an old relation split in two (asked about it, told the copy that takes its split
// hours). Their follow-ups, in this order: the forecast services (WinServicePrev).
VOK_OCCASIONS_SUIVI(OccasionSuiviRelationMatiereMEF, FilleCreee, Suppression, Dedoublement);
VOK_RANGS_CHANGEMENT(RangSuiviRelationMatiereMEF, ServicesPrevisionnels);

// The steps of a relation's deletion, in this order, once its daughters are their own heads: its forecast
// services (WinServicePrev), its structure links (WinRelationStructureMatiereMEF), its mother and
// daughter links (WinRelationRelationsMatiereMEF), its forecast class services (WinServiceClassePrev).
VOK_RANGS_SUPPRESSION(RangSuppressionRelationMatiereMEF, ServicesPrevisionnels, LiensStructures, MeresFilles,
                      ServicesClassePrev);
// The uses of a relation (bit i: probe i of the table): a forecast service made from it (WinServicePrev).
namespace BitUtilisationRelationMatiereMEF {
constexpr uint32_t ServicesPrevisionnels = 1;
} // namespace BitUtilisationRelationMatiereMEF

void InscrireTableRelationMatiereMEF();

// ---- Lookups ----
bool RelationMatiereMEFExiste(uint32_t relation);
bool ChercherRelationMatiereMEFParIdent(uint32_t ident);
uint32_t IdentRelationMatiereMEF(uint32_t relation);
uint32_t RelationMatiereMEFDIdent(uint32_t ident);
uint32_t RelationMatiereMEFCourante();
// The first relation of that triple made current (index 5).
bool ChercherRelationMatiereMEF(uint32_t mef, uint32_t matiere, uint8_t modalite);
// The relation itself for a head, else the head it holds (0: none found).
uint32_t TeteRelationMatiereMEF(uint32_t relation);
bool RelationCouranteTeteSansFille();
bool RelationMatiereMEFAUneFille(uint32_t tete);
bool RelationCouranteMere();
bool ExisteRelationMatiereMEFDIdent(uint32_t ident);
// There is no placeholder relation: always none.
constexpr uint32_t RelationMatiereMEFSansNom() { return 0; }
// Seek of index 6.
bool ChercherRelationMatiereMEFIdentique(uint32_t mef, uint32_t matiere, uint8_t modalite, uint32_t ponderation,
                                         double classe, double dedoublee, double reduite);
// The subject of the current relation's head (its own for a head) and its own subject.
void MatieresRelationCourante(uint32_t& matiereTete, uint32_t& matiere);
bool EffectifRelationCouranteEgalEffectifMEF();
bool RelationCouranteDuMEF(uint32_t mef);
bool RelationCouranteDeLaPonderation(uint32_t ponderation);
bool RelationCouranteDeLaDiscipline(uint32_t discipline);
std::string TexteDureeMinimumRelationCourante();
std::string TexteDureeMaximumRelationCourante();
std::string TexteDureeDedoubleeRelationCourante();
std::string TexteDureeClasseEtablissementRelationCourante();
std::string TexteDureeDedoubleeEtablissementRelationCourante();
std::string TexteDureeReduiteEtablissementRelationCourante();
std::string TexteModaliteDElectionRelationCourante();
std::string TexteDepuisGEPRelationCourante();
std::string TexteDesactiveeRelationCourante();
std::string TexteCreationManuelleRelationCourante();

// ---- Walks: each relation current until the routine answers true ----
// The relations of the MEF, in subject order (a seek of index 5, then a walk); the next one found first.
bool PourChaqueRelationMatiereMEFDuMEF(uint32_t mef, const std::function<bool()>& routine);
bool PourChaqueRelationMatiereMEFDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool PourChaqueRelationMatiereMEF(int32_t index, const std::function<bool()>& routine);
bool PourChaqueRelationMatiereMEFDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine);
bool PourChaqueRelationMatiereMEFDeLaDiscipline(uint32_t discipline, const std::function<bool()>& routine);
// With `filles` and a head current: each daughter, then (unless stopped) the current relation.
bool PourChaqueFilleEtRelationCourante(bool filles, const std::function<bool()>& routine);
// Walk callbacks on the current relation (the walk goes on).
bool AjouterRelationMatiereMEFCouranteALaListe(TListeCardinaux& liste);
bool RetirerRelationCouranteDeLaListe(TListeCardinaux& liste);
// Only a relation switched on and without daughter.
bool AjouterRelationActiveSansFilleALaListe(TListeCardinaux& liste);
// Stops the walk at the first relation switched off.
bool RelationCouranteDesactivee();
bool MinimumEffectifParGroupe(uint32_t& minimum);
// The relation takes the new value when its field held the old one.
bool ReporterEffectifMEFSurRelation(uint32_t ancien, uint32_t nouveau);
bool ReporterEffectifParGroupeSurRelation(uint32_t ancien, uint32_t nouveau);
bool ReporterDisciplineSurRelation(uint32_t ancienne, uint32_t nouvelle);
// Each relation of the list current in turn, changed under one treatment of code 0x804702VV.
bool AppliquerAuxRelationsDeLaListe(TListeCardinaux& liste, uint8_t variante, const std::function<bool()>& changer);

// ---- Changes ----
void InitialiserRelationMatiereMEF();
bool AjouterRelationMatiereMEFCourante();
// Refused for a head that does not exist, a subject that does not exist or is the placeholder, a MEF
// that does not exist. The new relation is current.
// From GEP with a GEP context (an establishment), the discipline is the one of the subject's GEP subject.
bool CreerRelationMatiereMEF(uint32_t tete, uint32_t matiere, uint32_t mef, bool depuisGEP = false,
                             uint32_t contexteGEP = 0);
// A head's copy made by hand, as its daughter; false for a daughter.
bool CreerFilleRelationCourante();
// Its daughters become their own heads.
bool SupprimerRelationMatiereMEFCourante(bool forcer = false);
// The course-resource relations already export ModifierMatiereRelationCourante and
// ModifierPonderationRelationCourante, and the calendars AjouterRelationCouranteALaListe, with these very
// signatures: these carry the table's name so that each call reaches its own table.
bool ModifierMatiereRelationMatiereMEFCourante(uint32_t matiere);
bool ModifierPonderationRelationMatiereMEFCourante(uint32_t ponderation);
bool ModifierDisciplineRelationCourante(uint32_t discipline);
bool ModifierEffectifRelationCourante(uint32_t effectif);
bool ModifierEffectifParGroupeRelationCourante(uint32_t effectif);
bool ModifierDureeMinimumRelationCourante(double duree);
bool ModifierDureeMaximumRelationCourante(double duree);
bool ModifierDureeDedoubleeRelationCourante(double duree);
bool ModifierDureeClasseEtablissementRelationCourante(double duree);
bool ModifierDureeDedoubleeEtablissementRelationCourante(double duree);
bool ModifierDureeReduiteEtablissementRelationCourante(double duree);
bool ModifierModaliteDElectionRelationCourante(uint8_t modalite);
bool ModifierDesactiveeRelationCourante(bool desactivee);
// A service the user made himself (the MEF detail window's creation row).
bool ModifierCreationManuelleRelationMatiereMEFCourante(bool manuelle);
bool ModifierPonderationParDefautRelationCourante();
bool ModifierDisciplineSansNomRelationCourante();
void SupprimerRelationsDesactiveesDuMEFCourant();
// Every relation switched on, without school hours and used by no forecast service, switched off.
void DesactiverRelationsSansHeures();
// The MEF detail window's duration helpers (hours as days).
bool ModifierDureeClasseMEF(double heures);
bool ModifierDureesMinimumMaximum(double minimum, double maximum);
bool ModifierDureeDedoubleeMEF(double dedoublee);

// ---- Old sequential bases ----
class TFluxAncienFormat;
// `nombre` records of the layout of the base's version (ranks for references before version 10).
void LireRelationsMatiereMEFSequentiel(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// After the whole file: MEFs and heads translated, a relation without MEF deleted, the daughters linked;
// then each relation recomputed.
void RetablirRelationsMatiereMEF();
void RecalculerRelationsAncienFormat();
// Discipline and group size from the subject; the head count from the services, the relation split in
// two when its whole-class and split services give different head counts.
void RecalculerRelationAncienFormat();

// ---- Check and dump ----
// Negative, not below 3 days, or not a number.
bool DureeRelationSuspecte(double duree);
bool VerifierRelationMatiereMEFCourante(bool reparer, bool signaler);
bool VerifierRelationsMatiereMEF(bool reparer, bool signaler);
inline constexpr cadre::TraceCourant<TableRelationMatiereMEF> TracerRelationMatiereMEFCourante{};
// "%*sRelationMatiereMEF N°%d inconnu" for an unknown record.
inline constexpr cadre::TraceNumero<TableRelationMatiereMEF> TracerRelationMatiereMEF{};
