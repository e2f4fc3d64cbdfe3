#pragma once

// Subjects: what a course teaches. Courses, relations, teachers, meetings, the forecast and the GEP
// correspondences point to them. The subject with an empty code and label stands for none; its
// texts, colour and head-count stay, and it goes only by force.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TMatiere {
    VOK_MEMBRES_TETE;
    // Label then code, side by side: together they are the key of the placeholder and of merges.
    uint8_t Libelle[31];
    uint8_t Code[7];
    uint32_t CouleurMatiere; // 0x00BBGGRR
    int32_t MaxHeures;
    uint32_t Discipline;   // never none once loaded: the placeholder discipline stands for none
    uint32_t Nomenclature; // record of the forecast nomenclature; 0 none
    int32_t EffectifParGroupe;
    uint8_t EstPonderee;
    uint8_t EstExtraite;      // run-time only
    int32_t ValeurTriMatiere; // run-time only
    // The GEP subject of a record read from an older file, until its correspondence is made.
    uint32_t MatiereGEPLue;
    uint8_t CodeMatiereGEPLu[7];
    uint8_t MatriculeMatiereGEPLu[7];
};
#pragma pack(pop)

constexpr uint32_t CouleurMatiereParDefaut = 0xC0C0C0;
constexpr int32_t ValeurTriMatiereParDefaut = int32_t(0x80000001u);

extern const cadre::Table TableMatiere;

// What the subjects ask of units built later: the forecast's nomenclature and default head-count,
// the GEP correspondences, and the relations that follow a subject's head-count and discipline.
// Until a unit fills its hooks, no nomenclature entry and no GEP subject exists.
struct CrochetsMatieres {
    std::function<uint32_t(uint32_t ident)> NomenclatureDIdent;
    std::function<uint32_t(uint32_t nomenclature)> IdentNomenclature;
    // Its dump line with its label alone.
    std::function<std::string(uint32_t nomenclature, int32_t indentation, bool idents)> TracerNomenclature;
    // The base's default head-count per group.
    std::function<int32_t()> EffectifParGroupeParDefaut;
    std::function<uint32_t(uint32_t ident)> MatiereGEPDIdent;
    // Creates the correspondence between a subject and a GEP subject; false when refused.
    std::function<bool(uint32_t matiere, uint32_t matiereGEP, const std::string& code, const std::string& matricule)>
        CreerRelationMatiereMatiereGEP;
    // The same from an old single-stream base, the GEP subject still its record number there.
    std::function<void(uint32_t matiere, uint32_t ancienneMatiereGEP, const std::string& code,
                       const std::string& matricule)>
        AjouterRelationMatiereMatiereGEPAncienne;
    // After a subject's head-count per group changed: the subject-MEF relations that held the old
    // value take the new one.
    std::function<void(uint32_t matiere, int32_t ancien, int32_t nouveau)> EffectifParGroupeChange;
    // After a subject's discipline changed: its subject-MEF relations and forecast structures follow.
    std::function<void(uint32_t matiere, uint32_t ancienne, uint32_t nouvelle)> DisciplineChangee;
    // A new subject gets the subject-pair constraints every subject starts with.
    std::function<void(uint32_t matiere)> CreerContraintesMatiere;
};
VOK_CROCHETS(CrochetsMatieres, NomenclatureDIdent, IdentNomenclature, TracerNomenclature, EffectifParGroupeParDefaut,
             MatiereGEPDIdent, CreerRelationMatiereMatiereGEP, AjouterRelationMatiereMatiereGEPAncienne,
             EffectifParGroupeChange, DisciplineChangee, CreerContraintesMatiere);
CrochetsMatieres& CrochetsDesMatieres();

// The places MatiereCouranteUtilisee asks about (bit i: probe i of the table; bit 0 the placeholder;
// bit 19 is never asked). Each holder registers its probe under its bit.
namespace BitUtilisationMatiere {
constexpr uint32_t AlignementMatierePrevisionnel = 1, AlignementPrevisionnel = 2, ContrainteMatiereClasse = 3,
                   Cours = 4, RelationClasseMatiere = 5, RelationFamille = 6, RelationGroupeMatiere = 7,
                   RelationMatiereEleve = 8, RelationMatiereMEF = 9, RelationProfMatiere = 10,
                   RelationAssouplissementMatiereRessource = 11, RelationCoursRessource = 12,
                   RelationRemplacantMatiere = 13, Rencontre = 14, ServicePrevisionnel = 15, ServiceRepart = 16,
                   StructurePRVMatiere = 17, StructurePRVSousMatiere = 18, RelationMatiereMatiereGEP = 20,
                   Professeur = 21, ServiceClassePrev = 22, SaisiePrecision = 23;
} // namespace BitUtilisationMatiere
constexpr uint32_t UtilisationMatiereNonDemandee = 1u << 19;

// The order in which a deletion replaces or deletes the uses of the subject; each holder registers
// its step at its rank.
VOK_RANGS_SUPPRESSION(RangSuppressionMatiere, Rencontre, RelationCoursRessource, Cours, Professeur, ServicePrevisionnel,
                      AlignementMatierePrevisionnel, AlignementPrevisionnel, ContrainteMatiereClasse,
                      RelationClasseMatiere, RelationFamille, RelationGroupeMatiere, RelationMatiereEleve,
                      RelationMatiereMEF, RelationProfMatiere, RelationAssouplissementMatiereRessource,
                      RelationRemplacantMatiere, ServiceRepart, StructurePRVMatiere, StructurePRVSousMatiere,
                      RelationMatiereMatiereGEP, SaisiePrecision, ServiceClassePrev);

// The table, its old-format readers, and the subjects' share of the disciplines' probes and steps.
void InscrireTableMatieres();
// The subjects' probe and step of the disciplines' deletion (part of InscrireTableMatieres).
void InscrireMatieresDansDisciplines();
void DeclarerTableMatiere(TNetBase& base);
void CreerMatieresParDefaut();

// ---- Lookups ----
uint32_t MatiereSansNom();
bool MatiereCouranteSansNom();
bool ChercherMatiereSansNom();
bool MatiereExiste(uint32_t matiere);
// An existing subject other than the placeholder: what a relation may point at.
bool MatiereReelle(uint32_t matiere);
uint32_t IdentMatiere(uint32_t matiere);
uint32_t MatiereDIdent(uint32_t ident);
bool ExisteMatiereDIdent(uint32_t ident);
std::string LibelleMatiere(uint32_t matiere);
std::string CodeMatiere(uint32_t matiere);
std::string LibelleMatiereCourante();
std::string CodeMatiereCourante();
// The extraction mark of the lists (run-time only: the base is not marked modified). The placeholder is
// refused; false for an unknown subject.
bool ExtraireMatiereCourante(bool extraite);
bool FixerExtractionMatiere(uint32_t matiere, bool extraite);
bool MatiereExtraite(uint32_t matiere);
// Every subject's mark; the table's position is put back.
void FixerExtractionToutesMatieres(bool extraite);
uint32_t CouleurDeMatiere(uint32_t matiere);
// 1-based rank in label order; 0 for an unknown record.
uint32_t RangMatiere(uint32_t matiere);
uint32_t NombreDeMatieres();
bool ChercherMatiereParLibelleEtCode(std::string_view libelle, std::string_view code);
bool ChercherMatiereParIdent(uint32_t ident);
bool ChercherMatiereParPosition(uint32_t position);
bool ChercherMatiereParCode(std::string_view code);
// Positions the table at the first (label, empty code) not below; true when that record's label is
// the given one byte for byte.
bool ChercherMatiereParLibelle(std::string_view libelle);
std::string TexteEffectifParGroupeMatiereCourante();
std::string TexteDisciplineMatiereCourante();

// ---- Walks: each subject made current, until the routine answers non-zero ----
using TRoutineMatiere = std::function<int32_t()>;
int32_t ParcourirMatieres(int32_t index, const TRoutineMatiere& routine);
int32_t ParcourirMatieresDeDiscipline(uint32_t discipline, const TRoutineMatiere& routine);
int32_t ParcourirMatieresDeDisciplineCourante(const TRoutineMatiere& routine);
// From the last entry; the entries the routine treats (true) leave the list. True for an empty list.
bool ParcourirListeDeMatieres(TListeCardinaux& liste, const std::function<bool()>& routine);
// Whether the current subject's head-count per group is the given one (the forecast's filter of the
// subjects that follow the base's default).
bool MatiereAvecEffectifParGroupe(int32_t effectif);
// Adds the current subject to the list, sorted, once.
void AjouterMatiereCouranteALaListe(TListeCardinaux& liste);

// ---- Creation and changes ----
void InitialiserMatiere(TMatiere& matiere);
bool AjouterMatiereCourante();
bool CreerMatiere(std::string_view code, std::string_view libelle);
bool ModifierCodeMatiereCourante(std::string_view code);
bool ModifierLibelleMatiereCourante(std::string_view libelle);
bool ModifierCodeEtLibelleMatiereCourante(std::string_view code, std::string_view libelle);
bool ModifierCouleurMatiereCourante(uint32_t couleur);
bool ModifierEffectifParGroupeMatiereCourante(int32_t effectif);
// The subjects changed leave the list; true when one at least changed (or the list was empty).
bool ModifierEffectifParGroupeDesMatieres(TListeCardinaux& liste, int32_t effectif);
bool ModifierDisciplineMatiereCourante(uint32_t discipline);
bool ModifierNomenclatureMatiereCourante(uint32_t nomenclature);
bool SupprimerMatiereCourante(bool forcer);
// The asked uses that hold for the current subject (bit 19 and bits 24 to 31 never); kept.
uint32_t MatiereCouranteUtilisee(uint32_t demandees);
uint32_t UtilisationMatiere();

// ---- Check and dump ----
bool VerifierMatieres(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Code, 4 Libelle, 5 CouleurMatiere, 6 MaxHeures,
// 7 Discipline, 8 Nomenclature, 9 EffectifParGroupe, 10 EstPonderee, 11 EstExtraite, 12 ValeurTriMatiere.
std::string TracerMatiereCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                  bool recursif = false, bool idents = false);
std::string TracerMatiere(uint32_t matiere, uint64_t champs, const std::string& suffixe = "",
                          int32_t indentation = 0, bool recursif = false, bool idents = false);

// ---- Old single-stream bases ----
// 64 bytes in version 6, 84 before 10 (references as old record numbers), the 68 bytes of the base
// file after (references as Idents); TraduireReferencesMatieres resolves them once every table is read.
void LireMatieresAnciennes(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
void TraduireReferencesMatieres();
