#pragma once

// The classes of a base (resource genre 2): name, head count, limits of the working time, calendar,
// level, main teachers, GEP division and school. The class with an empty name stands for none; it
// is always there and takes a calendar, a level, main teachers, a division and a school, nothing else.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TTableauIndices;

#pragma pack(push, 1)
struct TClasse {
    VOK_MEMBRES_TETE;
    uint8_t Nom[17];
    uint8_t Infos[41];
    int32_t Effectif; // 0 not given
    uint8_t TravailEnDemiJournee;
    uint32_t MaxHeuresParJour; // time steps; 0 no maximum
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles; // 8 no maximum
    uint32_t MaxApresMidisTravailles;
    uint32_t Calendrier; // 0 none
    uint32_t Niveau;     // 0 none
    uint32_t ProfPrincipal;
    uint32_t ProfPrincipal2;
    uint32_t DivisionGEP; // 0 none
    uint8_t NomDivisionGEP[17];
    uint8_t EstExtraite; // never stored
    uint32_t Etablissement;
    uint32_t NombreJoursEcourtesMatin;
    uint32_t PasJoursEcourtesMatin; // steps cut from the start of the day
    uint32_t NombreJoursEcourtesApresMidi;
    uint32_t PasJoursEcourtesApresMidi; // steps cut from the end of the day
};
#pragma pack(pop)

extern const cadre::Table TableClasse;

// What the tables built after the classes do when a class changes. Until their units fill these the
// change stays in the class.
struct CrochetsClasses {
    // The availabilities of the class follow its new calendar, and every course of the class and of
    // its parts, over weeks 1 to 52, takes it.
    std::function<void(uint32_t classe, uint32_t calendrier)> CalendrierModifie;
    // With `reporter`, the groups of level `ancien` having the class or one of its parts as a
    // component take level `nouveau`; then the forecast services of the class follow its level.
    std::function<void(uint32_t classe, uint32_t ancien, uint32_t nouveau, bool reporter)> NiveauModifie;
    // The groups having the class as a component follow its GEP division.
    std::function<void(uint32_t classe)> DivisionGEPModifiee;
    // A new class other than the placeholder gets its availability records.
    std::function<void(uint32_t classe)> ClasseCreee;
    // Then the class-subject constraints kept for every class are made for it, and the statistics
    // records of the class and of its parts; a deleted class loses its statistics record.
    std::function<void(uint32_t classe)> CreerContraintesMatiere;
    std::function<void(uint32_t classe)> CreerStatistiques;
    std::function<void(uint32_t classe)> SupprimerStatistiques;
};
VOK_CROCHETS(CrochetsClasses, CalendrierModifie, NiveauModifie, DivisionGEPModifiee, ClasseCreee,
             CreerContraintesMatiere, CreerStatistiques, SupprimerStatistiques);
CrochetsClasses& CrochetsDesClasses();

// The order in which a deletion clears what refers to the class; each holder registers its step
// under its rank (cadre::InscrireEtapeSuppression on TableClasse).
VOK_RANGS_SUPPRESSION(RangSuppressionClasse, RelationsDisciplineStructurePRV, ContraintesMatiereClasse, Disponibilites,
                      Partitions, PartiesDeClasse, Conseils, AssouplissementsMatiereRessource, RelationsClasseMatiere,
                      RelationsClasseMEF, ComposantesDeGroupe, Eleves, PrecisionsCours, RelationsCoursRessource, Cours,
                      RelationsCoursRessource2, RelationsDisciplineStructurePRV2, ServicesRepartition,
                      ServicesPrevisionnels, RencontresParents, RelationsSessionsConseil, Violations,
                      PrioritesGroupesSalles, ModificationsRessource, Publications);
// The flag given to the deletion under way (the partitions, class parts and students take it).
bool DrapeauSuppressionClasse();

void InscrireTableClasses();
// The classes' share of the deletion and uses of the levels.
void InscrireClassesDansNiveaux();
// The classes' share of the deletion and uses of the teachers (part of InscrireTableClasses).
void InscrireClassesDansProfesseurs();
void DeclarerTableClasse(TNetBase& base);
void CreerClassesParDefaut();

// ---- Lookups ----
uint32_t ClasseSansNom();
bool NomClasseCouranteVide();
bool ChercherClasseSansNom();
bool ChercherClasseDeNom(std::string_view nom);
bool ChercherClasseDIdent(uint32_t ident);
uint32_t IdentClasse(uint32_t classe);
uint32_t ClasseDIdent(uint32_t ident);
bool ExisteClasseDIdent(uint32_t ident);
bool ClasseExiste(uint32_t classe);
uint32_t NombreDeClasses();
std::string NomClasse(uint32_t classe);
std::string NomClasseCourante();
std::string InfosClasse(uint32_t classe);
std::string InfosClasseCourante();
uint32_t NiveauClasse(uint32_t classe);
std::string LibelleNiveauClasse(uint32_t classe);
std::string LibelleNiveauClasseCourante();
// "-" when not given.
std::string TexteEffectifClasse(uint32_t classe);
std::string TexteEffectifClasseCourante();
std::string NomDivisionGEPClasseCourante();
bool EstProfesseurPrincipalDeClasse(uint32_t professeur, uint32_t classe);
// Each class made current in the order of the index until the routine answers true.
bool ParcourirClasses(int32_t index, const std::function<bool()>& routine);
uint32_t DivisionGEPClasseCourante();
// The first class of the GEP division made current.
bool ChercherClasseDeDivisionGEP(uint32_t division);
bool ExisteClasseDeNomDivisionGEP(std::string_view nom);
bool ClasseAvecNiveau(uint32_t classe);
bool ClasseCouranteAvecNiveau();
// The class has a GEP division that exists and belongs to another school.
bool DivisionGEPDeClasseHorsEtablissement(uint32_t classe, uint32_t etablissement);

// ---- Texts of the current class (and of a class) ----
// "*" for 8 half-days, else the count.
std::string TexteMaxDemiJournees(uint32_t nombre);
std::string TexteMaxHeuresParJourClasseCourante();
std::string TexteMaxHeuresMatinClasseCourante();
std::string TexteMaxHeuresApresMidiClasseCourante();
// Day, morning and afternoon joined by "-".
std::string TexteMaxHeuresClasseCourante();
std::string TexteMaxMatinsTravaillesClasseCourante();
std::string TexteMaxApresMidisTravaillesClasseCourante();
std::string TexteMaxDemiJourneesClasseCourante();
std::string TexteJoursEcourtesMatinClasseCourante();
std::string TexteJoursEcourtesApresMidiClasseCourante();
std::string TexteJoursEcourtesClasseCourante();
// The main teachers' names in a form of NomCompletProfesseur.
std::string NomProfPrincipalClasseCourante(int32_t forme);
std::string NomProfPrincipal2ClasseCourante(int32_t forme);
std::string NomProfPrincipalClasse(uint32_t classe, int32_t forme);
std::string NomProfPrincipal2Classe(uint32_t classe, int32_t forme);
// The first, then the separator and the second when it has a name.
std::string NomsProfesseursPrincipauxClasseCourante(int32_t forme, std::string_view separateur);
// How many of the two main teachers have a name.
uint32_t NombreProfesseursPrincipauxClasseCourante();
std::string LibelleCalendrierClasseCourante();
std::string NomEtablissementClasseCourante();

// ---- Walks: each class made current until the routine answers true, which is answered ----
bool ParcourirClassesDeCalendrier(uint32_t calendrier, const std::function<bool()>& routine);
bool ParcourirClassesDuCalendrierCourant(const std::function<bool()>& routine);
bool ParcourirClassesDeNiveau(uint32_t niveau, int32_t index, const std::function<bool()>& routine);
bool ParcourirClassesDuNiveauCourant(int32_t index, const std::function<bool()>& routine);
uint32_t NombreDeClassesDeNiveau(uint32_t niveau);
// The classes of the level appended in name order; false without an array.
bool ClassesDeNiveau(uint32_t niveau, TTableauIndices* tableau);
bool ParcourirClassesDeProfPrincipal(uint32_t professeur, const std::function<bool()>& routine);
bool ParcourirClassesDeProfPrincipal2(uint32_t professeur, const std::function<bool()>& routine);
bool ParcourirClassesDuProfPrincipalCourant(const std::function<bool()>& routine);
bool ParcourirClassesDuProfPrincipal2Courant(const std::function<bool()>& routine);
uint32_t NombreDeClassesDeProfPrincipal(uint32_t professeur);
uint32_t NombreDeClassesDeProfPrincipal2(uint32_t professeur);
uint32_t NombreDeClassesDuProfPrincipalCourant();
uint32_t NombreDeClassesDuProfPrincipal2Courant();
// Either slot, in name order.
bool ParcourirClassesDeProfesseurPrincipal(uint32_t professeur, const std::function<bool()>& routine);
bool ParcourirClassesDuProfesseurPrincipalCourant(const std::function<bool()>& routine);
bool ParcourirClassesDeDivisionGEP(uint32_t division, const std::function<bool()>& routine);
bool ParcourirClassesDeDivisionGEPCourante(const std::function<bool()>& routine);

// ---- Filters of the current class ----
bool ClasseCouranteDeCalendrier(uint32_t calendrier);
bool ClasseCouranteDeNiveau(uint32_t niveau);
bool ClasseCouranteDeProfPrincipal(uint32_t professeur);
bool ClasseCouranteDeProfPrincipal2(uint32_t professeur);
bool ClasseCouranteDeProfesseurPrincipal(uint32_t professeur);
bool ClasseCouranteDeDivisionGEP(uint32_t division);
// The stored name, byte for byte.
bool ClasseCouranteDeNomDivisionGEP(std::string_view nom);
bool ClasseCouranteDEtablissement(uint32_t etablissement);

// ---- Callbacks: the current class, or what it gives, into the list (sorted, once); false ----
bool AjouterClasseCouranteAuTableau(TTableauIndices& tableau);
bool AjouterClasseCouranteALaListe(TListeCardinaux& liste);
bool AjouterClasseCouranteALaListeDe(TListeCardinaux* liste);
// Its position in name order.
bool AjouterRangClasseCouranteALaListe(TListeCardinaux& liste);
// Raises the level to the class's level when greater.
bool NiveauMaximumClasseCourante(uint32_t& niveau);
bool ProfesseursPrincipauxClasseCourante(TListeCardinaux& liste);

// ---- Creation ----
// The work record with the defaults of a new class.
void InitialiserClasse(TClasse& classe);
bool AjouterClasse();
// The name cut to 16 characters; false when it is taken (case ignored). A class without level gets
// the default level its name designates.
bool CreerClasse(std::string_view nom);

// ---- Setters of the current class (false on the placeholder unless said, on a missing record, on a
// reference that does not exist, on a name taken) and their forms on a class ----
bool ModifierNomClasseCourante(std::string_view nom);
bool ModifierInfosClasseCourante(std::string_view infos);
bool ModifierEffectifClasseCourante(int32_t effectif);
bool ModifierTravailEnDemiJourneeClasseCourante(bool demiJournee);
// A maximum of the day caps those of the morning and the afternoon.
bool ModifierMaxHeuresParJourClasseCourante(uint32_t pas);
bool ModifierMaxHeuresMatinClasseCourante(uint32_t pas);
bool ModifierMaxHeuresApresMidiClasseCourante(uint32_t pas);
bool ModifierMaxMatinsTravaillesClasseCourante(uint32_t nombre);
bool ModifierMaxApresMidisTravaillesClasseCourante(uint32_t nombre);
// The placeholder too for the calendar, level, main teachers, GEP division and school.
bool ModifierCalendrierClasseCourante(uint32_t calendrier);
bool ModifierNiveauClasseCourante(uint32_t niveau, bool reporter);
// The first slot is filled first: a placeholder or a repeat of the second moves the second up.
bool ModifierProfPrincipalClasseCourante(uint32_t professeur);
bool ModifierProfPrincipal2ClasseCourante(uint32_t professeur);
bool ModifierDivisionGEPClasseCourante(uint32_t division);
bool ModifierNomDivisionGEPClasseCourante(std::string_view nom);
bool ModifierEtablissementClasseCourante(uint32_t etablissement);
// Capped at the days of the week of the grid.
bool ModifierNombreJoursEcourtesMatinClasseCourante(uint32_t jours);
bool ModifierNombreJoursEcourtesApresMidiClasseCourante(uint32_t jours);
// Kept below the steps of a day.
bool ModifierPasJoursEcourtesMatinClasseCourante(uint32_t pas);
bool ModifierPasJoursEcourtesApresMidiClasseCourante(uint32_t pas);

bool ModifierTravailEnDemiJourneeClasse(uint32_t classe, bool demiJournee);
bool ModifierMaxHeuresParJourClasse(uint32_t classe, uint32_t pas);
bool ModifierMaxHeuresMatinClasse(uint32_t classe, uint32_t pas);
bool ModifierMaxHeuresApresMidiClasse(uint32_t classe, uint32_t pas);
bool ModifierMaxMatinsTravaillesClasse(uint32_t classe, uint32_t nombre);
bool ModifierMaxApresMidisTravaillesClasse(uint32_t classe, uint32_t nombre);
bool ModifierNombreJoursEcourtesMatinClasse(uint32_t classe, uint32_t jours);
bool ModifierPasJoursEcourtesMatinClasse(uint32_t classe, uint32_t pas);
bool ModifierNombreJoursEcourtesApresMidiClasse(uint32_t classe, uint32_t jours);
bool ModifierPasJoursEcourtesApresMidiClasse(uint32_t classe, uint32_t pas);

// The list forms: the classes changed leave the list, which keeps the others (the placeholder among
// them); true for an empty list or when one class at least changed.
bool AppliquerAuxClassesDuTableau(TListeCardinaux& classes, const std::function<bool()>& modifier);
bool ModifierInfosClassesDuTableau(TListeCardinaux& classes, std::string_view infos);
bool ModifierEffectifClassesDuTableau(TListeCardinaux& classes, int32_t effectif);
bool ModifierCalendrierClassesDuTableau(TListeCardinaux& classes, uint32_t calendrier);
bool ModifierEtablissementClassesDuTableau(TListeCardinaux& classes, uint32_t etablissement);
bool ModifierNombreJoursEcourtesMatinClassesDuTableau(TListeCardinaux& classes, uint32_t jours);
bool ModifierPasJoursEcourtesMatinClassesDuTableau(TListeCardinaux& classes, uint32_t pas);
bool ModifierNombreJoursEcourtesApresMidiClassesDuTableau(TListeCardinaux& classes, uint32_t jours);
bool ModifierPasJoursEcourtesApresMidiClassesDuTableau(TListeCardinaux& classes, uint32_t pas);

// ---- Uses ----
// What UtilisationsClasseCourante asks (bit i: use i; bit 0 the placeholder); each holder registers its
// probe under its bit.
namespace BitUtilisationClasse {
constexpr uint32_t SansNom = 0, ContraintesMatiere = 1, Disponibilites = 2, Conseils = 3, PartiesDeClasse = 4,
                   Partitions = 5, PrecisionsCours = 6, AssouplissementsMatiereRessource = 7,
                   RelationsClasseMatiere = 8, RelationsClasseMEF = 9, RelationsSessionsRencontre = 10,
                   Cours = 11, Cours2 = 12, RelationsDisciplineStructurePRV = 13, ComposanteDeGroupe = 14,
                   Eleves = 15, ServicesRepartition = 16, RencontresParents = 17, ServicesPrevisionnels = 18,
                   PartitionUtilisee = 19, PartieUtilisee = 20, Violations = 21, PrioritesGroupesSalles = 22,
                   ModificationsRessource = 23, Publications = 24;
} // namespace BitUtilisationClasse
// The asked uses that hold for the current class, kept as the table's last uses.
uint32_t UtilisationsClasseCourante(uint32_t demandees);

// ---- Deletion ----
// The placeholder goes only by force. `drapeau` is handed to the steps of the other tables.
bool SupprimerClasseCourante(bool drapeau, bool forcer);
bool SupprimerClassesDuTableau(TListeCardinaux& classes, bool drapeau);
// Leaves the placeholder.
void SupprimerToutesLesClasses(bool drapeau);

// ---- Check and dump ----
bool VerifierTableClasse(bool reparer, bool signaler);
// Once an old-format base is read: the calendar, level and GEP division of each class, kept as the
// numbers of the stream, take what they became; one that became nothing is none.
void RetraduireReferencesClasses();
// Fields: 0 number, 1 position, 2 Ident, 3 Nom ... 19 JoursEcourtes (see the unit).
std::string TracerClasseCourante(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                                 bool idents = false, int32_t indentation = 0);
std::string TracerClasse(uint32_t classe, uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                         bool idents = false, int32_t indentation = 0);
