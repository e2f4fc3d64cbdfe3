#pragma once

// The teachers of a base (resource genre 0): names, contact, civility, discipline, status and
// preferred subject, the limits of their working time, service durations and personnel data. Two
// records are always there: the placeholder (empty name and first name) and the teacher "non
// désigné", who may hold any number of courses at once.

#include "datafile/CadreTables.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TProfesseur {
    VOK_MEMBRES_TETE;
    VOK_MEMBRES_NOM_PRENOM_ABREVIATION;
    uint8_t Infos[41];
    uint8_t EMail[61];
    uint32_t NombreDOccurences;
    uint32_t Civilite;
    uint32_t Discipline;
    uint8_t NumeroIndividu[11];
    uint32_t Statut;
    uint8_t TravailEnDemiJournee;
    double QuotiteAnnuelle; // durations in days
    double QuotiteService;
    uint32_t MaxHeuresParJour; // time steps; 0 no maximum
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    double MaxHeuresServices;
    uint32_t MaxMatinsTravailles; // 8 no maximum
    uint32_t MaxApresMidisTravailles;
    uint32_t JoursLibresGarantis;
    uint32_t DemiJoursLibresGarantis;
    // Computed by the resource updates, never stored.
    double OccupationPonderee;
    double AHE;
    double Decharge;
    double DureeRestante;
    uint8_t EstExtrait; // never stored
    uint8_t RemplacantPotentiel;
    uint32_t NombreHeuresP1;
    uint32_t DemiJourneesAbsence; // computed, never stored
    double DateNaissance;         // 0 none
    uint8_t LieuNaissance[31];
    uint8_t Diplome[61];
    uint32_t EtablissementVS; // 0 none
    double DureeComplementaireService;
    uint8_t Commentaire[256];
    double DateEntreeEchelon;
    double NoteInspection;
    uint8_t NomInspecteur[61];
    uint8_t NumeroInsee[14];
    uint32_t Matiere;
    uint8_t AccepteSMS;
    uint32_t NombreMatinsEcourtes;
    uint32_t HeureMatinsEcourtes; // steps from the start of the day
    uint32_t NombreApresMidisEcourtes;
    uint32_t HeureApresMidisEcourtes; // steps back from the end of the day
};
#pragma pack(pop)

extern const cadre::Table TableProfesseur;

constexpr uint32_t OccurrencesProfesseurNonDesigne = 30000;

// What the units built after the teachers do for them. Until a unit fills its hooks, nothing is done.
struct CrochetsProfesseurs {
    // The GEP teachers, kept by the GEP exchange: bases older than version 11 tie each teacher to its
    // own (0 the default one).
    std::function<uint32_t(uint32_t ident)> ProfesseurGEPDIdent;
    std::function<void(uint32_t professeur, uint32_t professeurGEP, const std::string& numeroIndividu)>
        LierProfesseurAProfesseurGEP;
    // The resource data cache brings the computed fields of the current teacher up to date.
    std::function<void()> MettreAJourProfesseurCourant;
    // The current teacher, just created, takes the availabilities of the placeholder.
    std::function<void()> AppliquerDisponibilitesParDefautCourante;
    // The placement statistics of the teachers: refreshed after a creation, a deleted teacher's removed.
    std::function<void()> RafraichirStatistiquesProfesseurs;
    std::function<void(uint32_t professeur)> SupprimerStatistiquesProfesseur;
    // The service repartition records of the teacher follow its new discipline.
    std::function<void(uint32_t professeur, uint32_t discipline)> DisciplineProfesseurModifiee;
};
VOK_CROCHETS(CrochetsProfesseurs, ProfesseurGEPDIdent, LierProfesseurAProfesseurGEP, MettreAJourProfesseurCourant,
             AppliquerDisponibilitesParDefautCourante, RafraichirStatistiquesProfesseurs,
             SupprimerStatistiquesProfesseur, DisciplineProfesseurModifiee);
CrochetsProfesseurs& CrochetsDesProfesseurs();

// The order in which a deletion clears what refers to the teacher; each unit that keeps such records
// registers its step under its rank (cadre::InscrireEtapeSuppression on TableProfesseur).
VOK_RANGS_SUPPRESSION(RangSuppressionProfesseur, Absences, ClassesProfPrincipal, Disponibilites,
                      IndisponibilitesConseil, InfosProfesseur, PrecisionsCours, RelationsAlignementMatiere,
                      RelationsCoursRessource, RelationsFamille, RelationsAHE, RelationsPrevisionnelles,
                      MatieresRemplacant, RepartitionParClasse, ServicesPrevisionnels, ServicesRepartition,
                      IndisponibilitesRencontres, Rencontres, RelationsSessionSalle, Violations, Courriers, SMS,
                      PrioritesGroupesSalles, ServicesGEP, RelationsPoles, CoordinateursPoles, ModificationsRessource,
                      Publications);

// The uses of a teacher, by bit number: 0 and 1 are the table's own, 2 to 31 the four bytes of the
// asked set, 32 and up the extra byte; each unit registers its probe under its bit
// (cadre::InscrireSondeUtilisation on TableProfesseur).
namespace BitUtilisationProfesseur {
constexpr uint32_t SansNom = 0, NonDesigne = 1, Absences = 2, Classes = 4, Disponibilites = 5,
                   IndisponibilitesConseil = 6, InfosProfesseur = 7, PrecisionsCours = 8,
                   RelationsAlignementMatiere = 9, CoursStatut0 = 10, CoursStatut1 = 11, RelationsFamille = 12,
                   RelationsAHE = 13, RelationsProfMatiere = 14, RelationsProfNiveau = 15,
                   RelationsProfIncompatibles = 16, MatieresRemplacant = 17, RepartitionParClasse = 18,
                   ServicesPrevisionnels = 19, ServicesRepartition = 20, Rencontres = 21,
                   RelationsSessionSalle = 23, Violations = 24, PrioritesGroupesSalles = 25, ServicesGEP = 26,
                   CoordinateursPoles = 27, RelationsPoles = 28, SMS = 29, Courriers = 30,
                   ModificationsRessource = 31, Publications = 32;
} // namespace BitUtilisationProfesseur

// The asked or found uses: four bytes (bit i of Bits is BitUtilisationProfesseur i) and the extra byte
// (bit i is BitUtilisationProfesseur 32 + i).
struct TUtilisationsProfesseur {
    uint32_t Bits = 0;
    uint8_t Supplement = 0;
};

void InscrireTableProfesseurs();
// The teachers' steps and probes in the deletions of the statuses, VS establishments, disciplines
// and subjects (part of InscrireTableProfesseurs).
void InscrireProfesseursDansReferences();
void DeclarerTableProfesseur(TNetBase& base);

// The placeholder and the teacher "non désigné"; either creation does nothing when it exists.
void CreerProfesseursParDefaut();
bool CreerProfesseurNonDesigne();
// Zeros, then the defaults: placeholders of the referenced tables, the default definitive status,
// the base's default service, one occurrence, no maximum of worked half-days, one hour of service
// maximum and the base's default shortened-day times.
void InitialiserProfesseurCourant();
bool AjouterProfesseurCourant();
// The name is cut to 30 characters and the first name to 16; refused when another teacher has the
// same, case ignored. A real teacher gets the placeholder's availabilities.
bool CreerProfesseur(std::string_view nom, std::string_view prenom);
// Refused for the placeholder unless forced; the deletion steps of the tables that refer to the
// teacher run first, in their rank order (RangSuppressionProfesseur).
bool SupprimerProfesseurCourant(bool forcer);
// Each teacher of the list without force; the list keeps those that could not be deleted.
bool SupprimerProfesseursDuTableau(TListeCardinaux& liste);

// ---- Seeks: the teacher found made current ----
bool ChercherProfesseurDIdent(uint32_t ident);
// The name cut to 30 characters, the first name to 16.
bool ChercherProfesseurParNom(std::string_view nom, std::string_view prenom);
// The name trimmed, with an empty first name: true when exactly one teacher has that very name
// (case kept) and no first name.
bool ChercherProfesseurSansPrenom(std::string_view nom);
bool ChercherProfesseurSansNom();
bool ChercherProfesseurNonDesigne();

// ---- Lookups: the current teacher kept ----
uint32_t ProfesseurSansNom();
uint32_t ProfesseurNonDesigne();
uint32_t IdentProfesseur(uint32_t professeur);
uint32_t ProfesseurDIdent(uint32_t ident);
bool ProfesseurExiste(uint32_t professeur);
// A teacher that exists and is not the nameless one: what a relation may name.
bool ProfesseurNommeExiste(uint32_t professeur);
bool ExisteProfesseurDIdent(uint32_t ident);
uint32_t NombreDeProfesseurs();
uint32_t MatierePrefProfesseur(uint32_t professeur);
bool RemplacantPotentielProfesseur(uint32_t professeur);

// ---- The current teacher ----
// Name and first name empty: the placeholder.
bool NomProfesseurCourantVide();
// The name of "non désigné", whatever the first name.
bool EstProfesseurNonDesigneCourant();
bool ProfesseurCourantAOccurrencesMultiples();

std::string NomProfesseurCourant();
std::string PrenomProfesseurCourant();
std::string CodeProfesseurCourant();
std::string InfosProfesseurCourant();
std::string EMailProfesseurCourant();
uint32_t MatierePrefProfesseurCourant();
std::string NomProfesseur(uint32_t professeur);
std::string PrenomProfesseur(uint32_t professeur);
std::string CodeProfesseur(uint32_t professeur);
std::string InfosProfesseur(uint32_t professeur);
std::string EMailProfesseur(uint32_t professeur);
// Computed from the teacher's courses and services: brought up to date first.
double OccupationPondereeProfesseurCourant();
double AHEProfesseurCourant();
double DechargeProfesseurCourant();
uint32_t DemiJourneesAbsenceProfesseurCourant();

// ---- Display texts of the current teacher ----
// Forms 0 N, 1 P, 2 "N P", 3 "N P.", 4 initials ("D." without first name), 5 "C N P", 6 "C N P.",
// 7 "C N", 8 "P N", 9 "C P N", 10 "N P (C)"; an empty part goes with its separator; another form is empty.
std::string NomCompletProfesseurCourant(int32_t forme);
std::string NomCompletProfesseur(uint32_t professeur, int32_t forme);
std::string LibelleCiviliteProfesseurCourant();
std::string LibelleCiviliteProfesseur(uint32_t professeur);
std::string LibelleDisciplineProfesseurCourant();
std::string NomDisciplineProfesseurCourant();
std::string LibelleStatutProfesseurCourant();
std::string NomEtablissementVSProfesseurCourant();
std::string LibelleMatierePrefProfesseurCourant();
std::string NumeroIndividuProfesseurCourant();
std::string LieuNaissanceProfesseurCourant();
std::string DiplomeProfesseurCourant();
std::string CommentaireProfesseurCourant();
std::string NomInspecteurProfesseurCourant();
std::string NumeroInseeProfesseurCourant();
std::string TexteNombreDOccurencesProfesseurCourant();
std::string TexteJoursLibresGarantisProfesseurCourant();
std::string TexteDemiJoursLibresGarantisProfesseurCourant();
std::string TexteNombreHeuresP1ProfesseurCourant();
std::string TexteDemiJourneesAbsenceProfesseurCourant();
std::string TexteTravailEnDemiJourneeProfesseurCourant();
std::string TexteRemplacantPotentielProfesseurCourant();
std::string TexteAccepteSMSProfesseurCourant();
std::string TexteQuotiteAnnuelleProfesseurCourant();
std::string TexteQuotiteProfesseurCourant();
std::string TexteMaxHeuresServicesProfesseurCourant();
std::string TexteDureeComplementaireServiceProfesseurCourant();
std::string TexteDureeRestanteProfesseurCourant();
std::string TexteOccupationPondereeProfesseurCourant();
std::string TexteAHEProfesseurCourant();
std::string TexteAHEProfesseur(uint32_t professeur);
std::string TexteDechargeProfesseurCourant();
std::string TexteDechargeProfesseur(uint32_t professeur);
// The service less the discharge; empty when the discharge is the greater.
std::string TexteServiceHorsDechargeProfesseurCourant();
std::string TexteMaxHeuresParJourProfesseurCourant();
std::string TexteMaxHeuresMatinProfesseurCourant();
std::string TexteMaxHeuresApresMidiProfesseurCourant();
std::string TexteMaxHeuresProfesseurCourant();
std::string TexteMaxMatinsTravaillesProfesseurCourant();
std::string TexteMaxApresMidisTravaillesProfesseurCourant();
std::string TexteMaxDemiJourneesTravailleesProfesseurCourant();
std::string TextePlagesLibresGarantiesProfesseurCourant();
std::string TexteJoursEcourtesMatinProfesseurCourant();
std::string TexteJoursEcourtesApresMidiProfesseurCourant();
std::string TexteJoursEcourtesProfesseurCourant();
std::string TexteDateNaissanceProfesseurCourant();
std::string TexteDateEntreeEchelonProfesseurCourant();
std::string TexteNoteInspectionProfesseurCourant();

// ---- Changes of the current teacher (false and nothing written when refused: the placeholder where
// said, a reference that does not exist, a name and first name taken); the forms on a record keep the
// current teacher, the forms on a list keep in it the teachers whose change failed ----
// The placeholder refused; the name and first name unique together.
bool ModifierNomProfesseurCourant(std::string_view nom);
bool ModifierNomTableauProfesseurs(TListeCardinaux& liste, std::string_view nom);
bool ModifierPrenomProfesseurCourant(std::string_view prenom);
bool ModifierPrenomTableauProfesseurs(TListeCardinaux& liste, std::string_view prenom);
bool ModifierAbreviationProfesseurCourant(std::string_view abreviation);
bool ModifierAbreviationTableauProfesseurs(TListeCardinaux& liste, std::string_view abreviation);
bool ModifierInfosProfesseurCourant(std::string_view infos);
bool ModifierInfosTableauProfesseurs(TListeCardinaux& liste, std::string_view infos);
bool ModifierEMailProfesseurCourant(std::string_view email);
bool ModifierEMailTableauProfesseurs(TListeCardinaux& liste, std::string_view email);
bool ModifierNombreDOccurencesProfesseurCourant(uint32_t nombre);
// The references: each must exist (a VS establishment may be 0); the placeholder takes a civility, a
// discipline and a preferred subject. The same discipline again writes nothing and answers true.
bool ModifierCiviliteProfesseurCourant(uint32_t civilite);
bool ModifierCiviliteTableauProfesseurs(TListeCardinaux& liste, uint32_t civilite);
bool ModifierDisciplineProfesseurCourant(uint32_t discipline);
bool ModifierDisciplineProfesseur(uint32_t professeur, uint32_t discipline);
bool ModifierDisciplineTableauProfesseurs(TListeCardinaux& liste, uint32_t discipline);
bool ModifierStatutProfesseurCourant(uint32_t statut);
bool ModifierStatutTableauProfesseurs(TListeCardinaux& liste, uint32_t statut);
bool ModifierEtablissementVSProfesseurCourant(uint32_t etablissement);
bool ModifierMatierePrefProfesseurCourant(uint32_t matiere);
bool ModifierMatierePrefTableauProfesseurs(TListeCardinaux& liste, uint32_t matiere);
bool ModifierTravailEnDemiJourneeProfesseurCourant(bool demiJournee);
bool ModifierTravailEnDemiJourneeProfesseur(uint32_t professeur, bool demiJournee);
bool ModifierQuotiteProfesseurCourant(double duree);
bool ModifierQuotiteTableauProfesseurs(TListeCardinaux& liste, double duree);
// Time steps, 0 no maximum: a maximum of the day caps those of the morning and the afternoon.
bool ModifierMaxHeuresParJourProfesseurCourant(uint32_t pas);
bool ModifierMaxHeuresParJourProfesseur(uint32_t professeur, uint32_t pas);
bool ModifierMaxHeuresMatinProfesseurCourant(uint32_t pas);
bool ModifierMaxHeuresMatinProfesseur(uint32_t professeur, uint32_t pas);
bool ModifierMaxHeuresApresMidiProfesseurCourant(uint32_t pas);
bool ModifierMaxHeuresApresMidiProfesseur(uint32_t professeur, uint32_t pas);
bool ModifierMaxHeuresServicesProfesseurCourant(double duree);
bool ModifierMaxHeuresServicesTableauProfesseurs(TListeCardinaux& liste, double duree);
bool ModifierMaxMatinsTravaillesProfesseurCourant(uint32_t nombre);
bool ModifierMaxMatinsTravaillesProfesseur(uint32_t professeur, uint32_t nombre);
bool ModifierMaxApresMidisTravaillesProfesseurCourant(uint32_t nombre);
bool ModifierMaxApresMidisTravaillesProfesseur(uint32_t professeur, uint32_t nombre);
bool ModifierJoursLibresGarantisProfesseurCourant(uint32_t nombre);
bool ModifierJoursLibresGarantisProfesseur(uint32_t professeur, uint32_t nombre);
bool ModifierDemiJoursLibresGarantisProfesseurCourant(uint32_t nombre);
bool ModifierDemiJoursLibresGarantisProfesseur(uint32_t professeur, uint32_t nombre);
bool ModifierRemplacantPotentielProfesseurCourant(bool remplacant);
bool ModifierRemplacantPotentielProfesseur(uint32_t professeur, bool remplacant);
bool ModifierRemplacantPotentielTableauProfesseurs(TListeCardinaux& liste, bool remplacant);
bool ModifierNombreHeuresP1ProfesseurCourant(uint32_t nombre);
// These texts and dates are written only when they differ from the stored ones.
bool ModifierLieuNaissanceProfesseurCourant(std::string_view lieu);
bool ModifierDiplomeProfesseurCourant(std::string_view diplome);
bool ModifierCommentaireProfesseurCourant(std::string_view commentaire);
bool ModifierNumeroInseeProfesseurCourant(std::string_view numero);
bool ModifierDateEntreeEchelonProfesseurCourant(double date);
bool ModifierDateEntreeEchelonTableauProfesseurs(TListeCardinaux& liste, double date);
bool ModifierDateNaissanceProfesseurCourant(double date);
bool ModifierDureeComplementaireServiceProfesseurCourant(double duree);
bool ModifierNoteInspectionProfesseurCourant(double note);
bool ModifierAccepteSMSProfesseurCourant(bool accepte);
bool ModifierNomInspecteurProfesseurCourant(std::string_view nom);
// Counts capped at the days of the week; a time at or past the steps of a day becomes the last step.
bool ModifierNombreMatinsEcourtesProfesseurCourant(uint32_t nombre);
bool ModifierNombreMatinsEcourtesProfesseur(uint32_t professeur, uint32_t nombre);
bool ModifierNombreMatinsEcourtesTableauProfesseurs(TListeCardinaux& liste, uint32_t nombre);
bool ModifierHeureMatinsEcourtesProfesseurCourant(uint32_t pas);
bool ModifierHeureMatinsEcourtesProfesseur(uint32_t professeur, uint32_t pas);
bool ModifierHeureMatinsEcourtesTableauProfesseurs(TListeCardinaux& liste, uint32_t pas);
bool ModifierNombreApresMidisEcourtesProfesseurCourant(uint32_t nombre);
bool ModifierNombreApresMidisEcourtesProfesseur(uint32_t professeur, uint32_t nombre);
bool ModifierNombreApresMidisEcourtesTableauProfesseurs(TListeCardinaux& liste, uint32_t nombre);
bool ModifierHeureApresMidisEcourtesProfesseurCourant(uint32_t pas);
bool ModifierHeureApresMidisEcourtesProfesseur(uint32_t professeur, uint32_t pas);
bool ModifierHeureApresMidisEcourtesTableauProfesseurs(TListeCardinaux& liste, uint32_t pas);

// ---- Uses ----
// Tests the asked uses of the current teacher, each walk stopping at its first match; the result is
// also kept as the last one. Answers the extra byte found.
uint8_t UtilisationsProfesseurCourant(const TUtilisationsProfesseur& demandees, TUtilisationsProfesseur& resultat);
TUtilisationsProfesseur DernieresUtilisationsProfesseur();

// ---- Walks ----
// Each teacher made current in the order of the index until the routine answers true.
bool ParcourirProfesseurs(int32_t index, const std::function<bool()>& routine);
// The teachers of the list from the last to the first, unknown ones skipped, until a routine answers
// false; true when one routine at least answered true, or for an empty list.
bool ParcourirProfesseursDuTableau(const TListeCardinaux& liste, const std::function<bool()>& routine);
// The teachers of the record (or of the current record of its table), in record-number order, until
// the routine answers true; answers that.
bool ParcourirProfesseursDeDiscipline(uint32_t discipline, const std::function<bool()>& routine);
bool ParcourirProfesseursDeDisciplineCourante(const std::function<bool()>& routine);
bool ParcourirProfesseursDeStatut(uint32_t statut, const std::function<bool()>& routine);
bool ParcourirProfesseursDeStatutCourant(const std::function<bool()>& routine);
bool ParcourirProfesseursDEtablissementVS(uint32_t etablissement, const std::function<bool()>& routine);
bool ParcourirProfesseursDEtablissementVSCourant(const std::function<bool()>& routine);
bool ParcourirProfesseursDeMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool ParcourirProfesseursDeMatiereCourante(const std::function<bool()>& routine);
// Routines of walks: the current teacher's record number, or its position in the name order, into a
// sorted list without duplicates; they answer false so that the walk goes on.
bool AjouterProfesseurCourantALaListe(TListeCardinaux& liste);
bool AjouterProfesseurCourantALaListe(TListeCardinaux* liste);
bool AjouterPositionProfesseurCourantALaListe(TListeCardinaux& liste);

// Every teacher whose discipline is 0 or has no translation (merge, conversion) gets the placeholder.
void TraduireDisciplinesDesProfesseurs();

// The fixed teachers, then the references of every teacher; a repaired fault still answers false.
bool VerifierTableProfesseur(bool reparer, bool signaler);

// A maximum in time steps of the current base: "*" for 0, the hours alone when whole, else the
// duration text.
std::string TexteMaxHeures(uint32_t pas);
// A part of the shortened days: "*" when the count or the time is 0, else "count>=start" for the
// mornings and "count<=start" of the step that many steps before the end of the day.
std::string TexteJoursEcourtes(uint32_t nombre, uint32_t pas, bool matin);

// Dump fields: 0 to 2 the frame's, 3 Nom ... 27 EstExtrait, 28 Statut ... 43 AccepteSMS, 44
// JoursEcourtes (see the unit).
std::string TracerProfesseurCourant(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                                    bool idents = false, int32_t indentation = 0);
std::string TracerProfesseur(uint32_t professeur, uint64_t champs, const std::string& suffixe = "",
                             bool recursif = false, bool idents = false, int32_t indentation = 0);
