#pragma once

// The subjects of a MEF: for each, the weekly hours the ministry sets (a range, part of it in split
// groups) and those the school gives to the whole class, to split groups and to reduced groups, with
// its weighting, discipline, planned head counts and modality. A relation is a head (it holds itself)
// or a daughter (it holds its head), made as a copy of its head.

#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationMatiereMEF {
    int32_t Position;
    uint32_t Ident;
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
    double DureeClasseEtablissement;
    double DureeDedoubleeEtablissement;
    double DureeReduiteEtablissement;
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

// The forecast records built later in this folder, to which the relation changes that matter to the
// services are handed; with none filled a change touches the relation alone.
struct CrochetsRelationsMatiereMEF {
    // The services of the relation brought in line with it (subject, weighting, modality, durations).
    std::function<void(uint32_t relation)> ServicesAMettreAJour;
    VOK_ATTEND(ServicesAMettreAJour, "forecast/WinServicePrev", "les services prévisionnels");
    // The structures of the old discipline moved to the new one.
    std::function<void(uint32_t relation, uint32_t ancienne, uint32_t nouvelle)> DisciplineChangee;
    VOK_ATTEND(DisciplineChangee, "forecast/WinRelationStructureMatiereMEF", "les liens des structures prévisionnelles");
    std::function<void(uint32_t relation)> EffectifsARecalculer;
    VOK_ATTEND(EffectifsARecalculer, "forecast/WinServicePrev", "les services prévisionnels");
    std::function<void(uint32_t relation)> GroupesARecalculer;
    VOK_ATTEND(GroupesARecalculer, "forecast/WinServicePrev", "les services prévisionnels");
    // A school duration of kind 0 (class), 1 (split) or 2 (reduced) changed from `ancienne`.
    std::function<void(uint32_t relation, int32_t genre, double ancienne)> DureeEtablissementChangee;
    VOK_ATTEND(DureeEtablissementChangee, "forecast/WinServicePrev", "les services prévisionnels");
    // The relation's services switched off or on.
    std::function<void(uint32_t relation, bool desactivee)> ServicesDesactives;
    VOK_ATTEND(ServicesDesactives, "forecast/WinServicePrev", "les services prévisionnels");
    // Before the relation goes: its services removed.
    std::function<void(uint32_t relation)> ServicesASupprimer;
    VOK_ATTEND(ServicesASupprimer, "forecast/WinServicePrev", "les services prévisionnels");
};
VOK_CROCHETS(CrochetsRelationsMatiereMEF, ServicesAMettreAJour, DisciplineChangee, EffectifsARecalculer,
             GroupesARecalculer, DureeEtablissementChangee, ServicesDesactives, ServicesASupprimer);
CrochetsRelationsMatiereMEF& CrochetsDesRelationsMatiereMEF();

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
bool RelationCouranteMere();

// ---- Walks: each relation current until the routine answers true ----
// The relations of the MEF, in subject order (a seek of index 5, then a walk); the next one found first.
bool PourChaqueRelationMatiereMEFDuMEF(uint32_t mef, const std::function<bool()>& routine);
bool PourChaqueRelationMatiereMEFDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine);

// ---- Changes ----
void InitialiserRelationMatiereMEF();
bool AjouterRelationMatiereMEFCourante();
// Refused for a head that does not exist, a subject that does not exist or is the placeholder, a MEF
// that does not exist. The new relation is current.
bool CreerRelationMatiereMEF(uint32_t tete, uint32_t matiere, uint32_t mef, bool depuisGEP = false);
// A head's copy made by hand, as its daughter; false for a daughter.
bool CreerFilleRelationCourante();
// Its daughters become their own heads.
bool SupprimerRelationMatiereMEFCourante(bool forcer = false);
bool ModifierMatiereRelationCourante(uint32_t matiere);
bool ModifierPonderationRelationCourante(uint32_t ponderation);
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
// The MEF detail window's duration helpers (hours as days).
bool ModifierDureeClasseMEF(double heures);
bool ModifierDureesMinimumMaximum(double minimum, double maximum);
bool ModifierDureeDedoubleeMEF(double dedoublee);

// ---- Check and dump ----
// Negative, not below 3 days, or not a number.
bool DureeRelationSuspecte(double duree);
bool VerifierRelationMatiereMEFCourante(bool reparer, bool signaler);
bool VerifierRelationsMatiereMEF(bool reparer, bool signaler);
std::string TracerRelationMatiereMEFCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                             bool recursif = false, bool idents = false);
