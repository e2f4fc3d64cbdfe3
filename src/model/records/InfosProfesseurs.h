#pragma once

// The administrative complement of a teacher (maiden name, address, grade, modalities, post...):
// at most one record per teacher, made the first time the teacher's information is asked for and
// deleted with the teacher. A reference 0 stands for none; the discipline is never 0 (the
// placeholder discipline stands for none).

#include "datafile/CadreTables.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TInfosProfesseur {
    VOK_MEMBRES_TETE;
    uint32_t Professeur;
    uint8_t NomJeuneFille[31];
    VOK_MEMBRES_ADRESSE;
    uint32_t Ville;
    uint32_t Pays;
    uint8_t NumeroTel1[21];
    uint8_t NumeroTel2[21];
    uint32_t Grade;
    int32_t EchelonGrade;
    uint32_t ModaliteAffectation;
    uint32_t ModaliteService;
    uint32_t FonctionProf;
    uint32_t NatureSupport;
    uint32_t Discipline;
    uint8_t Support;
    double DateGrade;
    double DateAffectation;
    double DateInspection;
};
#pragma pack(pop)

extern const cadre::Table TableInfosProfesseur;

void InscrireTableInfosProfesseur();
void DeclarerTableInfosProfesseur(TNetBase& base);

uint32_t IdentInfosProfesseur(uint32_t infos);
uint32_t InfosProfesseurDIdent(uint32_t ident);
bool InfosProfesseurExiste(uint32_t infos);
uint32_t NombreDInfosProfesseur();
bool ChercherInfosProfesseurParPosition(uint32_t position);
bool ChercherInfosProfesseurDeProfesseur(uint32_t professeur);
// The record of the current teacher, made with the defaults when it has none; false without a
// current teacher.
bool ChercherInfosProfesseurCourant();
void InitialiserInfosProfesseur();
bool AjouterInfosProfesseur();
bool CreerInfosProfesseur(uint32_t professeur);
// For reading: the teacher's record made current, or, when he has none, a blank record of his in the buffer,
// none current and nothing stored; the setters store it on the first change. False for no valid teacher.
bool LireInfosProfesseurPourLecture(uint32_t professeur);
bool SupprimerInfosProfesseur();
bool SupprimerInfosProfesseurDuProfesseurCourant();

// Texts: false when unchanged. References: none or an existing row (the discipline must exist);
// true when accepted and unchanged, the base left unmarked.
bool ModifierNomJeuneFilleInfosProfesseur(std::string_view texte);
bool ModifierAdresse1InfosProfesseur(std::string_view texte);
bool ModifierAdresse2InfosProfesseur(std::string_view texte);
bool ModifierAdresse3InfosProfesseur(std::string_view texte);
bool ModifierAdresse4InfosProfesseur(std::string_view texte);
bool ModifierCodePostalInfosProfesseur(std::string_view texte);
bool ModifierNumeroTel1InfosProfesseur(std::string_view texte);
bool ModifierNumeroTel2InfosProfesseur(std::string_view texte);
bool ModifierVilleInfosProfesseur(uint32_t ville);
bool ModifierPaysInfosProfesseur(uint32_t pays);
bool ModifierGradeInfosProfesseur(uint32_t grade);
bool ModifierEchelonGradeInfosProfesseur(int32_t echelon);
bool ModifierModaliteAffectationInfosProfesseur(uint32_t modalite);
bool ModifierModaliteServiceInfosProfesseur(uint32_t modalite);
bool ModifierFonctionProfInfosProfesseur(uint32_t fonction);
bool ModifierNatureSupportInfosProfesseur(uint32_t nature);
bool ModifierDisciplineInfosProfesseur(uint32_t discipline);
bool ModifierSupportInfosProfesseur(uint8_t support);
bool ModifierDateGradeInfosProfesseur(double date);
bool ModifierDateAffectationInfosProfesseur(double date);
bool ModifierDateInspectionInfosProfesseur(double date);

// One value on the listed records (InfosProfesseur record numbers): the rewritten ones leave the
// list, which keeps the others; true for an empty list or when one record at least changed.
bool ModifierGradeTableauInfosProfesseur(TListeCardinaux& liste, uint32_t grade);
bool ModifierEchelonGradeTableauInfosProfesseur(TListeCardinaux& liste, int32_t echelon);
bool ModifierModaliteAffectationTableauInfosProfesseur(TListeCardinaux& liste, uint32_t modalite);
bool ModifierModaliteServiceTableauInfosProfesseur(TListeCardinaux& liste, uint32_t modalite);
bool ModifierFonctionProfTableauInfosProfesseur(TListeCardinaux& liste, uint32_t fonction);
bool ModifierNatureSupportTableauInfosProfesseur(TListeCardinaux& liste, uint32_t nature);
bool ModifierSupportTableauInfosProfesseur(TListeCardinaux& liste, uint8_t support);
bool ModifierDateGradeTableauInfosProfesseur(TListeCardinaux& liste, double date);
bool ModifierDateAffectationTableauInfosProfesseur(TListeCardinaux& liste, double date);
bool ModifierDateInspectionTableauInfosProfesseur(TListeCardinaux& liste, double date);

bool ReinitialiserGradeInfosProfesseur();
bool ReinitialiserModaliteAffectationInfosProfesseur();
bool ReinitialiserModaliteServiceInfosProfesseur();
bool ReinitialiserFonctionProfInfosProfesseur();
bool ReinitialiserNatureSupportInfosProfesseur();
bool ReinitialiserPaysInfosProfesseur();
bool ReinitialiserVilleInfosProfesseur();
bool ReinitialiserDisciplineInfosProfesseur();

// Each record whose field holds the reference made current (it may be changed or deleted), until
// the callback answers true; that answer.
using TRappelInfosProfesseur = std::function<bool(void* donnees)>;
bool PourChaqueInfosProfesseurDeGrade(uint32_t grade, const TRappelInfosProfesseur& rappel, void* donnees = nullptr);
bool PourChaqueInfosProfesseurDeModaliteAffectation(uint32_t modalite, const TRappelInfosProfesseur& rappel,
                                                    void* donnees = nullptr);
bool PourChaqueInfosProfesseurDeModaliteService(uint32_t modalite, const TRappelInfosProfesseur& rappel,
                                                void* donnees = nullptr);
bool PourChaqueInfosProfesseurDeFonctionProf(uint32_t fonction, const TRappelInfosProfesseur& rappel,
                                             void* donnees = nullptr);
bool PourChaqueInfosProfesseurDeNatureSupport(uint32_t nature, const TRappelInfosProfesseur& rappel,
                                              void* donnees = nullptr);
bool PourChaqueInfosProfesseurDeDiscipline(uint32_t discipline, const TRappelInfosProfesseur& rappel,
                                           void* donnees = nullptr);
bool PourChaqueInfosProfesseurDeVille(uint32_t ville, const TRappelInfosProfesseur& rappel, void* donnees = nullptr);
bool PourChaqueInfosProfesseurDePays(uint32_t pays, const TRappelInfosProfesseur& rappel, void* donnees = nullptr);

std::string NomJeuneFilleInfosProfesseurCourant();
std::string Adresse1InfosProfesseurCourant();
std::string Adresse2InfosProfesseurCourant();
std::string Adresse3InfosProfesseurCourant();
std::string Adresse4InfosProfesseurCourant();
std::string CodePostalInfosProfesseurCourant();
std::string NumeroTel1InfosProfesseurCourant();
std::string NumeroTel2InfosProfesseurCourant();
std::string VilleInfosProfesseurCourant();
std::string PaysInfosProfesseurCourant();
std::string GradeInfosProfesseurCourant();
std::string ModaliteAffectationInfosProfesseurCourant();
std::string ModaliteServiceInfosProfesseurCourant();
std::string FonctionProfInfosProfesseurCourant();
std::string NatureSupportInfosProfesseurCourant();
std::string EchelonGradeInfosProfesseurCourant();
std::string DisciplineInfosProfesseurCourant();
std::string SupportInfosProfesseurCourant();
std::string DateGradeInfosProfesseurCourant();
std::string DateAffectationInfosProfesseurCourant();
std::string DateInspectionInfosProfesseurCourant();

std::string TexteSupport(uint8_t support);
uint8_t SupportDepuisTexte(std::string_view texte);

// Reference by reference, the teacher first; a record whose teacher is gone is deleted with the
// repair flag and nothing else is checked.
bool VerifierInfosProfesseurCourant(bool reparer, bool signaler);
bool VerifierTableInfosProfesseur(bool reparer, bool signaler);
std::string TracerInfosProfesseurCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                         bool recursif = false, bool idents = false);

// The records of an old single-stream base: 232 bytes before version 10 (references by rank in the
// old base, the town by its label), the file layout from it.
void LireInfosProfesseurFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
