#pragma once

// The questions the rest of the system asks the course table: filters and walks by reference,
// counts read from index positions, state tests, co-teaching and the export state. Nothing here
// changes a course but the co-teaching preparation, which goes through the course setters. Every
// routine that moves the course table's cursor puts it back.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "model/records/Cours.h"

#include <cstdint>
#include <functional>
#include <string>

// Answers for the current course (or a course made current) that other course units give.
struct CrochetsEtatsCours {
    // The current course has precisions other than of rooms, or a teacher relation with its own
    // alternation, weighting or subject.
    std::function<bool()> PrecisionsOuRelationsPropres;
    // The precision reset of the current course.
    std::function<void()> ReinitialiserPrecisions;
    std::function<bool()> RessourcesNonAttribuees;
    // The placement's reason threshold of the failures counted by NombreCoursEnEchecAnalyses.
    std::function<uint8_t()> SeuilRaisonEchec;
    // The relations and precisions that follow an alternation are given its replacement.
    std::function<void(uint32_t alternance, uint32_t remplacement)> RemplacerAlternanceHorsCours;
};
VOK_CROCHETS(CrochetsEtatsCours, PrecisionsOuRelationsPropres, ReinitialiserPrecisions, RessourcesNonAttribuees,
             SeuilRaisonEchec, RemplacerAlternanceHorsCours);
CrochetsEtatsCours& CrochetsDesEtatsCours();

// Export state: the per-period counts of the current course over the year's periods.
struct ComptesCoursParPeriode {
    uint32_t maxClassesEtParties, minClassesEtParties;
    uint32_t maxParties, minParties;
    uint32_t maxProfesseurs, minProfesseurs;
};
ComptesCoursParPeriode ComptesParPeriodeCoursCourant();
// Whether an establishment is one of those of the classes of the current course over the year.
bool CoursCourantDEtablissement(uint32_t etablissement);

// ---- Filters ----
bool FiltreCoursPlacesDePeriode(const TCours& c, uint32_t periode);
bool FiltreCoursDeLibelle(const TCours& c, uint32_t libelle);
bool FiltreCoursDePere(const TCours& c, uint32_t pere);
bool FiltreCoursDeDiscipline(const TCours& c, uint32_t discipline);
bool FiltreCoursDeSite(const TCours& c, uint32_t site);
bool FiltreCoursDePonderation(const TCours& c, uint32_t ponderation);
bool FiltreCoursDAlternance(const TCours& c, uint32_t alternance);
bool FiltreCoursDeModalite(const TCours& c, uint32_t modalite);
bool FiltreCoursDeCalendrier(const TCours& c, uint32_t calendrier);
bool FiltreCoursDePresidentConseil(const TCours& c, uint32_t president);
bool FiltreCoursDeCalendrierPotentielAlternance(const TCours& c, uint32_t calendrier,
                                                const TypeDomaineHebdomadaire& potentiel, uint32_t alternance);

// ---- Walks: each course made current until the routine answers non-zero, which is returned ----
using TRoutineCours = std::function<int32_t()>;
int32_t ParcourirCoursDeLibelle(uint32_t libelle, const TRoutineCours& routine);
int32_t ParcourirCoursDeDiscipline(uint32_t discipline, const TRoutineCours& routine);
int32_t ParcourirCoursDeSite(uint32_t site, const TRoutineCours& routine);
int32_t ParcourirCoursDePonderation(uint32_t ponderation, const TRoutineCours& routine);
int32_t ParcourirCoursDAlternance(uint32_t alternance, const TRoutineCours& routine);
// A course following the alternation, or the course of a relation following it, has a calendar whose
// rank has closed weeks.
bool AlternanceSurCalendrierCloture(uint32_t alternance);
// Every class and every course, whatever its status, loses its calendar (the calendars are gone).
void DonnerCalendrierSansLibelle();
// Every course on the calendar, whatever its status, loses it (the calendar is going).
void RetirerCalendrierDesCours(uint32_t calendrier);
int32_t ParcourirCoursDeModalite(uint32_t modalite, const TRoutineCours& routine);
int32_t ParcourirCoursDeCalendrier(uint32_t calendrier, const TRoutineCours& routine);
int32_t ParcourirCoursDePresidentConseil(uint32_t president, const TRoutineCours& routine);
int32_t ParcourirCoursDeDisciplineCourante(const TRoutineCours& routine);
int32_t ParcourirCoursDuSiteCourant(const TRoutineCours& routine);
int32_t ParcourirCoursDeLAlternanceCourante(const TRoutineCours& routine);
int32_t ParcourirCoursDuCalendrierCourant(const TRoutineCours& routine);
int32_t ParcourirCoursDeMatiere(uint32_t matiere, const TRoutineCours& routine, bool avecCours, bool avecRelations);
int32_t ParcourirCoursDeLaMatiereCourante(const TRoutineCours& routine, bool avecCours, bool avecRelations);
int32_t ParcourirCoursSelonIndex(int32_t index, const TRoutineCours& routine);
// From the last entry to the first; true for an empty list; the first false answer ends the walk.
bool ParcourirListeDeCours(const TListeCardinaux& liste, const std::function<bool()>& routine);
// The entries the routine answers true for leave the list; true when one did.
bool RetirerCoursDeListe(TListeCardinaux& liste, const std::function<bool()>& routine);
int32_t ParcourirCoursDeMemeIdentifiant(const TRoutineCours& routine, bool garder);
uint32_t NombreCoursDeMemeIdentifiant();
// For a son: its brothers whose span meets its own in compatible weeks; 0 for any other course.
int32_t ParcourirCoursFreresChevauchants(const TRoutineCours& routine);
int32_t ParcourirCoursDeStatutSurSemaines(const TRoutineCours& routine, uint8_t statut,
                                          const TypeDomaineHebdomadaire& semaines);
int32_t ParcourirCoursDeStatutsSurSemaines(const TRoutineCours& routine, uint8_t statuts,
                                           const TypeDomaineHebdomadaire& semaines);

// ---- List callbacks: the current course, or what it gives, into the list once ----
int32_t AjouterCoursCourantALaListe(TListeCardinaux& liste);
int32_t CollecterCoursFilsSimples(TListeCardinaux& liste);
int32_t AjouterCoursPereALaListe(TListeCardinaux& liste);
int32_t CollecterCoursPlacesChevauchants(uint32_t debut, uint32_t longueur, const TypeDomaineHebdomadaire& semaines,
                                         TListeCardinaux& liste);
int32_t CollecterCoursAIdentifiantPartage(TListeCardinaux& liste);
int32_t CollecterCoursDAlternance(uint32_t alternance, TListeCardinaux& liste);

// ---- Counts read from index positions ----
uint32_t ChercherPremierCoursFils();
uint32_t NombreCoursDeStatut(uint8_t statut);
uint32_t ChercherPremierCoursSelonEtat(bool drapeau);
uint32_t NombreCoursSelonEtat(uint8_t statut, uint8_t etat, bool dansDomaine, bool estExtrait);
uint32_t NombreCoursEnEchecAnalyses(bool dansDomaine, bool estExtrait);
bool TousLesCoursExtraits();

// ---- State tests ----
bool CoursExiste(uint32_t cours);
bool ExisteCoursDIdent(uint32_t ident);
bool EstCoursFils(uint32_t cours);
bool TestCoursCourantSimple();
bool TestCoursSimple(uint32_t cours);
bool PotentielCoursCourantDansSemaines(const TypeDomaineHebdomadaire& semaines);
bool PotentielCoursCourantDansPeriode(uint8_t periode);
bool CoursFilsOuPereHomogene(uint32_t cours);
bool CoursFilsOuPereMemeOccupation(uint32_t cours);
bool SubstitutSansRessource(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// Without `semaines`, weeks 1 to 52.
bool PotentielCoursCourantDansSaPeriode(const TypeDomaineHebdomadaire* semaines);
bool CoursCourantAPlusieursRessources(const TypeDomaineHebdomadaire& semaines);
bool CoursCourantMultiClasses();
// True when the period leaves the current course nothing to change.
bool CoursCourantHorsPeriode(uint32_t periode);
bool FamilleHorsPeriode(uint32_t periode);
int32_t TesterCalendrierCoursCourant(uint32_t periode);
// A course of StatutCours 0 whose potential weeks, or the weeks of one of its relations, the calendar
// (0: weeks 1 to 52) would change.
bool CalendrierModifieCoursCourant(uint32_t calendrier);
// The same over the family: a son answers through its father, a father for its sons first, then itself.
bool CalendrierModifieFamille(uint32_t calendrier);
// No member of the family would change (true for another StatutCours; false when a son's father is
// gone).
bool CalendrierCompatibleFamille(uint32_t calendrier);
// Neither number is 0 or one of the two highest; a resource of A other than a group (with `seule`, only
// one that A holds once) reaches, through its groups, class, parts or room group, a resource that B
// holds over the year.
bool CoursPartagentRessource(uint32_t coursA, uint32_t coursB, bool seule);
// For a father: a teacher's sons over the weeks where the teacher is linked to it do not add up to its
// duration (week A and week B apart for a father of both weeks).
bool DureeFilsParProfesseurDifferente(const TypeDomaineHebdomadaire& semaines);
bool AlternanceEffectiveIdentique();
// A placed normal course with weeks that is not a father; with `extrait`, whether it (its father for a
// son) is extracted.
bool CoursCourantPlaceEtExtrait(bool extrait);

// ---- Co-teaching ----
namespace RaisonCoEnseignement {
constexpr uint8_t Professeurs = 0x01, Pere = 0x02, Fils = 0x04, ModeRepartition = 0x08, RessourcesPartielles = 0x10,
                  Precisions = 0x20, Statut = 0x40;
constexpr uint8_t Bloquantes = 0x57;
} // namespace RaisonCoEnseignement
uint8_t ConditionsCoEnseignement(const TypeDomaineHebdomadaire& semaines);
bool CoEnseignementPossible(const TypeDomaineHebdomadaire& semaines, uint8_t& raisons);
bool PreparerCoEnseignement(const TypeDomaineHebdomadaire& semaines, uint8_t& raisons);
bool RespecteCoEnseignement(const TypeDomaineHebdomadaire& semaines);
uint32_t NombreCoursCoEnseignesDeListe(const TListeCardinaux& liste);
// The listed courses for which co-teaching is possible over the weeks of their calendar's rank.
uint32_t NombreCoursCoEnseignementPossibleDeListe(const TListeCardinaux& liste);

// ---- Export state toward the school-life product ----
uint32_t EvaluerCoursCourant();
uint8_t CoursCourantNonExportableSolvane();
// The courses of status 0 that are not sons (of the establishment when asked), in all and by their
// export status 0, 1 and 2.
struct ComptesExportSolvane {
    bool parEtablissement = false;
    uint32_t etablissement = 0;
    uint32_t total = 0;
    uint32_t parStatut[3] = {0, 0, 0};
};
void CompterCoursExportablesSolvane(ComptesExportSolvane& comptes);

// ---- Texts of single fields of the current course (empty for none) ----
void TexteStatutCoursCourant(std::string& texte);
void TexteLibelleDuCoursCourant(std::string& texte);
// The names of the course dump: "Aucun", "Simple", "Alterné" ...
void TexteModeRepartitionReelCours(uint32_t cours, std::string& texte);
void TextePonderationCoursCourant(std::string& texte);
void TexteAlternanceCoursCourant(std::string& texte);
// A son's is its father's.
void TexteTypeImpressionSeancesCoursCourant(std::string& texte);
void TextePresidentConseilCoursCourant(std::string& texte);
// The same texts from their values, which the course dump writes too.
std::string TexteStatutCours(uint8_t statut);
std::string TexteModeRepartition(uint8_t mode);
std::string TexteTypeImpressionSeances(uint8_t type);

// ---- Replacements of a referenced record in the courses (status 0, as the walks by reference) ----
void RetirerSiteDesCours(uint32_t site);
void RemplacerAlternanceDesCours(uint32_t alternance, uint32_t remplacement);
void RemplacerAlternanceCoursDuCalendrier(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                                          uint32_t alternance, uint32_t remplacement);
void RemplacerMatiereDesCours(uint32_t matiere, uint32_t remplacement);
void RemplacerDisciplineDesCours(uint32_t discipline, uint32_t remplacement);

// The courses' probes of the uses of subjects and disciplines, their steps of the deletions of subjects and
// disciplines, and the courses' side of the sites' and calendar's hooks.
void InscrireEtatsCours();
// The courses' steps of the deletions of subjects and disciplines (part of InscrireEtatsCours).
void InscrireEtapesDesCours();
