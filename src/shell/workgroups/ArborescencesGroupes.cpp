/*
 * Builds the tabs and displays of the main window's workgroups from constant text tables. A
 * workgroup's constructor calls Construire, which describes the group, gives it a visibility
 * handler and has ConstruireArborescence turn the table of its identifier into objects;
 * TGroupeDeTravailGEP is the exception and makes its tree in its own constructor from
 * OngletsGEP(). The rule phrases and option strings of the tables are decoded once, while the tree
 * is built, and end up as fields or as handlers captured by the objects. Those handlers run later:
 * the update ones read a TContexteMAJArborescence to set the flags and titles, the activation ones
 * veto or record a change of place. Calls out to other modules go through the shared hooks of
 * CrochetsDesGroupesDeTravail or through class names given as text.
 */
#include "shell/workgroups/ArborescencesGroupes.h"

#include "controls/gfx/ObjetsAffichage.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Eleves.h"
#include "model/records/Responsables.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"

#include <QtWidgets/QWidget>

#include <charconv>
#include <vector>

// ---- the tables -----------------------------------------------------------------------------------------

namespace {

// ---- VOK
constexpr TLigneOnglet OngletsVOK[] = {
    {"MAT (first)", "FicDonneeMatieres", "", "none", "always", "genre; same nature"},
    {"PROF", "FicDonneeProfesseurs", "", "0", "always", "genre; same nature"},
    {"CLA", "FicDonneeClasses", "", "2", "always", "genre; same nature"},
    {"ELEVE", "FicOngletDonneeEleves", "", "none", "students managed", "genre; same nature"},
    {"RESP", "WinGroupeDeTravailDonneeResponsable", "WinGroupeDeTravailDonneeResponsableCourt", "none", "students managed", "genre; same nature"},
    {"GROUPE", "FicDonneeRegroupements", "", "1", "always", "genre; same nature"},
    {"SALLE", "FicDonneeSalles", "", "4", "always", "genre; same nature"},
    {"COURS", "FicDonneeCours", "", "none", "always", "genre; same nature"},
    {"REPAR", "FicOngletDonneeRepartition", "WinGroupeDeTravailDonneesRepartitionCourt", "none", "outside consultation mode and with the preference of the repartition tab", "genre; same nature; repartition tables"},
};
// The first column must spell a tab of OngletsVOK, without its " (first)" suffix, or the row is
// dropped when the tree is built. The title and description are translation keys, the image is a
// name looked up in the workgroups, and the three numbers supply the display's Genre, Nature and
// ModePeriodes. The last column is a small language read by LireAutresAffichage: options parted by
// "; ", where one unreadable option drops the whole row.
constexpr TLigneAffichage AffichagesVOK[] = {
    {"MAT", "LISTE", "WinArborescenceListe", "FicAffDonneeMatiereHintListe", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeMatieres", 1, 1, 0, "flags 2; menu M1; first"},
    {"MAT", "CONT", "WinArborescenceVOKContraintesMatieres", "FicAffDonneeMatiereHintContrainte", "AffichageContrainteMatiere", "TFicheContraintesMatiere", "TFicheListeMatieres", 1, 7, 0, "flags 2; menu M1"},
    {"MAT", "POIDS", "WinArborescenceVOKPoidsPedagogique", "FicAffDonneeMatiereHintPoidsPedagogique", "AffichagePoidsPedagogique", "TFichePoidsMatieres", "", 1, 0, 1, ""},
    {"MAT", "PLANNING", "WinArborescencePlanningGeneralMatiere", "FicAffDonneeProfesseurHintPlanningMatiere", "AffichagePlanning", "TFicheAffPlanning", "TFicheListeMatieres", 1, 3, 1, "menu M1"},
    {"PROF", "LISTE", "WinArborescenceListe", "FicAffDonneeProfesseurHintListe", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeProfesseurs", 2, 1, 1, "flags 2; menu M1; letters; SMS; first"},
    {"PROF", "FICHE", "WinGroupeDeTravilDonneeCoordonnesPersonnelle", "WinGroupeDeTravilDonneeAffichherCoordonnesPersonnelle", "AffichageFiche", "TFicheAffichageIdentiteProfesseur", "TFicheListeProfesseurs", 2, 0, 0, "menu M1; letters; SMS; visible: outside consultation mode, or when the consultation mode allows the personal data of teachers"},
    {"PROF", "INDISPO", "WinArborescenceContraintesRessources", "FicAffDonneeProfesseurHintGrilleIndispoEtContrainte", "AffichageContrainteRessource", "TFormAffGrilleVok", "TFicheListeProfesseurs", 2, 9, 1, "needed width; menu M1; letters; SMS"},
    {"PROF", "COURS", "WinArborescenceListeDesCoursRessource", "FicAffDonneeProfesseurHintCours", "AffichageListeDesCoursDeRessource", "TFicheAffCoursRessource", "TFicheListeProfesseurs", 2, 5, 1, "menu M1; letters; SMS"},
    {"PROF", "VOK", "WinArborescenceVOK", "FicAffDonneeProfesseurHintZoom", "AffichageEmploiDuTemps", "TFicheAffGrilleZoom", "TFicheListeProfesseurs", 2, 2, 2, "flags 264; menu M1; letters; SMS"},
    {"PROF", "PLANNING", "WinArborescencePlanning", "FicAffDonneeProfesseurHintPlanning", "AffichagePlanning", "TFicheAffPlanning", "TFicheListeProfesseurs", 2, 3, 1, "menu M1; letters; SMS"},
    {"PROF", "VOKACTUALISE", "WinArborescenceVOKActualise", "WinArborescenceHintVOKActualise", "AffichageVOKActualise", "TFicheGrilleAbsenceClasse", "TFicheListeProfesseurs", 2, 4, 0, "menu M1; letters; SMS"},
    {"PROF", "POLE", "WinArborescenceVOKProfesseurPole", "FicAffDonneeProfesseurHintPoleDisciplinaire", "AffichageCoordinateur", "TFicheAffPlanningPoleDisciplinaire", "TFicheListePoleDisciplinaire", 14, 0, 1, "flags 2"},
    {"PROF", "ETATDEBUTCOURS", "WinArborescenceVOKProfesseurEtatDebutCours", "FicAffDonneeProfesseurHintEtatDebutCours", "AffichageDebutDesCours", "TFicheEtatDebutCours", "", 0, 0, 0, ""},
    {"CLA", "LISTE", "WinArborescenceListe", "FicAffDonneeClasseHintListe", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeClasses", 3, 1, 1, "flags 2; menu M1; letters 1; SMS 1; first"},
    {"CLA", "INDISPO", "WinArborescenceContraintesRessources", "FicAffDonneeClasseHintGrilleIndispoContrainte", "AffichageContrainteRessource", "TFormAffGrilleVok", "TFicheListeClasses", 3, 9, 1, "needed width; menu M1; letters 1; SMS 1"},
    {"CLA", "COURS", "WinArborescenceListeDesCoursRessource", "FicAffDonneeClasseHintCours", "AffichageListeDesCoursDeRessource", "TFicheAffCoursRessource", "TFicheListeClasses", 3, 5, 1, "menu M1; letters 1; SMS 1"},
    {"CLA", "VOK", "WinArborescenceVOK", "FicAffDonneeClasseHintZoom", "AffichageEmploiDuTemps", "TFicheAffGrilleZoom", "TFicheListeClasses", 3, 2, 2, "flags 264; menu M1; letters 1; SMS 1"},
    {"CLA", "PLANNING", "WinArborescencePlanning", "FicAffDonneeClasseHintPlanning", "AffichagePlanning", "TFicheAffPlanning", "TFicheListeClasses", 3, 3, 1, "menu M1; letters 1; SMS 1"},
    {"CLA", "VOKACTUALISE", "WinArborescenceVOKActualise", "WinArborescenceHintVOKActualise", "AffichageVOKActualise", "TFicheGrilleAbsenceClasse", "TFicheListeClasses", 3, 4, 0, "flags 8; menu M1; letters 1; SMS 1"},
    {"CLA", "PARTIE", "WinArborescenceVOKClasseParties", "FicAffDonneeClasseHintPartie", "AffichageParties", "TFicheAffParties", "TFicheListeClasses", 3, 0, 0, "menu M1; letters 1; SMS 1"},
    {"CLA", "CONT", "WinArborescenceVOKClasseContraintesMatieres", "FicAffDonneeClasseHintContrainte", "AffichageContrainteMatiere", "TFicheAffContrainteClasse", "TFicheListeClasses", 3, 7, 0, "menu M1; letters 1; SMS 1"},
    {"CLA", "EQUIPEP", "WinArborescenceVOKClasseEquipePedagogique", "FicAffDonneeClasseHintEquipePedagogique", "AffichageEquipePedagogique", "TFicheAffEquipe", "TFicheListeClasses", 3, 8, 0, "menu M1; letters 1; SMS 1"},
    {"CLA", "GROUPE", "WinArborescenceVOKClasseGroupe", "FicAffDonneeClasseHintGroupe", "AffichageGroupe", "TFicheAffGroupe", "TFicheListeClasses", 3, 0, 0, "menu M1; letters 1; SMS 1"},
    {"CLA", "CLASSESANSCOURS", "WinArborescenceVOKClasseSansCours", "FicAffDonneeClasseHintSansCours", "AffichageClasseLibre", "TFicheAffClasseLibre", "TFicheListeClasses", 3, 0, 0, "menu M1"},
    {"CLA", "LIENSENTREPARTIES", "WinArborescenceVOKClasseLienEntreParties", "FicAffDonneeClasseHintLiens", "AffichageLienEntreParties", "TFicheAffLiens", "TFicheListeClasses", 3, 0, 0, "menu M1; letters 1; SMS 1"},
    {"CLA", "ELEVE", "WinArborescenceClasseEleve", "FicAffDonneeClasseHintEleves", "AffichageEleve", "TFicheAffEleves", "TFicheListeClasses", 3, 11, 0, "needed width; menu M1; letters 1; SMS 1; visible: students managed"},
    {"ELEVE", "LISTE", "WinArborescenceListe", "FicAffDonneeEleveHintListe", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeEleves", 4, 1, 0, "flags 2; menu M1; letters; SMS; first"},
    {"ELEVE", "FICHE", "WinArborescenceVOKEleveFiche", "FicAffDonneeEleveHintIdentite", "AffichageFiche", "TFicheAffichageInfosEleve", "TFicheListeEleves", 4, 0, 0, "pages; menu M1; letters; SMS; visible: outside consultation mode, or when it allows the personal data of students"},
    {"ELEVE", "PARTIE", "WinArborescenceVOKEleveParties", "FicAffDonneeEleveHintComposante", "AffichageParties", "TFicheAffLstParties", "TFicheListeEleves", 4, 6, 0, "menu M1; letters; SMS"},
    {"ELEVE", "VOK", "WinArborescenceVOK", "FicAffDonneeEleveHintZoom", "AffichageEmploiDuTemps", "TFicheAffGrilleZoom", "TFicheListeEleves", 4, 2, 2, "flags 256; menu M1; letters; SMS"},
    {"ELEVE", "VOKACTUALISE", "WinArborescenceVOKActualise", "WinArborescenceHintVOKActualise", "AffichageVOKActualise", "TFicheGrilleAbsenceClasse", "TFicheListeEleves", 4, 4, 0, "menu M1; letters; SMS"},
    {"ELEVE", "PERMANENCE", "WinArborescencePermanence", "WinArborescenceHintPermanence", "AffichageClasseLibre", "TFicheAffPermanenceEleve", "", 0, 0, 0, ""},
    {"RESP", "LISTE", "WinArborescenceListe", "FicAffDonneeEleveHintListe", "AffichageListe", "TFicheAffElevesDeResponsable", "TFicheListeResponsables", 17, 1, 0, "flags 2; menu M1; letters; SMS; first"},
    {"RESP", "FICHE", "WinArborescenceVOKEleveFiche", "FicAffDonneeEleveHintIdentite", "AffichageFiche", "TFicheAffichageInfosResponsable", "TFicheListeResponsables", 17, 0, 0, "flags 2; menu M1; letters; SMS; first"},
    {"GROUPE", "LISTE", "WinArborescenceListe", "FicAffDonneeGroupeHintListe", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeGroupes", 5, 1, 1, "flags 2; menu M1; letters 1; SMS 1; first"},
    {"GROUPE", "INDISPO", "WinArborescenceContraintesRessources", "FicAffDonneeGroupeHintGrille", "AffichageContrainteRessource", "TFormAffGrilleVok", "TFicheListeGroupes", 5, 9, 1, "needed width; menu M1; letters 1; SMS 1"},
    {"GROUPE", "COURS", "WinArborescenceListeDesCoursRessource", "FicAffDonneeGroupeHintCours", "AffichageListeDesCoursDeRessource", "TFicheAffCoursRessource", "TFicheListeGroupes", 5, 5, 1, "menu M1; letters 1; SMS 1"},
    {"GROUPE", "VOK", "WinArborescenceVOK", "FicAffDonneeGroupeHintZoom", "AffichageEmploiDuTemps", "TFicheAffGrilleZoom", "TFicheListeGroupes", 5, 2, 2, "flags 264; menu M1; letters 1; SMS 1"},
    {"GROUPE", "VOKACTUALISE", "WinArborescenceVOKActualise", "WinArborescenceHintVOKActualise", "AffichageVOKActualise", "TFicheGrilleAbsenceClasse", "TFicheListeGroupes", 5, 4, 0, "flags 8; menu M1; letters 1; SMS 1"},
    {"GROUPE", "PARTIE", "WinArborescenceVOKGroupeParties", "FicAffDonneeGroupeHintComposante", "AffichageParties", "TFicheAffGroupe", "TFicheListeGroupes", 5, 6, 0, "menu M1; letters 1; SMS 1"},
    {"GROUPE", "ELEVE", "WinArborescenceVOKGroupeEleves", "FicAffDonneeGroupeHintEleves", "AffichageEleve", "TFicheAffEleves", "TFicheListeGroupes", 5, 11, 0, "needed width; menu M1; letters 1; SMS 1; visible: students managed"},
    {"SALLE", "LISTE", "WinArborescenceListe", "FicAffDonneeSalleHintListe", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeSalles", 6, 1, 1, "flags 2; menu M1; first"},
    {"SALLE", "INDISPO", "WinArborescenceContraintesRessources", "FicAffDonneeSalleHintGrille", "AffichageContrainteRessource", "TFormAffGrilleVok", "TFicheListeSalles", 6, 9, 1, "needed width; menu M1"},
    {"SALLE", "VOK", "WinArborescenceVOK", "FicAffDonneeSalleHintZoom", "AffichageEmploiDuTemps", "TFicheAffGrilleZoom", "TFicheListeSalles", 6, 2, 2, "flags 264; menu M1"},
    {"SALLE", "PLANNING", "WinArborescencePlanning", "FicAffDonneeSalleHintPlanning", "AffichagePlanning", "TFicheAffPlanning", "TFicheListeSalles", 6, 3, 1, "menu M1"},
    {"SALLE", "VOKACTUALISE", "WinArborescenceVOKActualise", "WinArborescenceHintVOKActualise", "AffichageVOKActualise", "TFicheGrilleAbsenceClasse", "TFicheListeSalles", 6, 4, 0, "menu M1"},
    {"SALLE", "LIBRE", "WinArborescenceVOKSalleLibre", "FicAffDonneeSalleHintRechercheSalle", "AffichageRechercheSalle", "TFicheAffRechercheSalleLibre", "TFicheListeSalles", 6, 10, 1, "menu M1"},
    {"SALLE", "GROUPE", "WinArborescenceVOKSalleGroupeDeSalles", "FicAffDonneeSalleHintGroupeDeSalles", "AffichageGroupe", "TFicheAffSalleGestionGroupe", "TFicheListeSalles", 6, 0, 1, "needed width; menu M1"},
    {"COURS", "LISTE", "WinArborescenceListe", "FicAffDonneeCoursHintListe", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeCours", 7, 1, 1, "flags 130; menu M2; first"},
    {"COURS", "INDISPO", "WinArborescenceContraintesRessources", "FicAffDonneeCoursHintGrille", "AffichageContrainteRessource", "TFormAffGrilleVok", "TFicheListeCours", 7, 9, 0, "needed width; menu M2"},
    {"COURS", "VOK", "WinArborescenceVOK", "FicAffDonneeCoursHintZoom", "AffichageEmploiDuTemps", "TFicheAffGrilleZoom", "TFicheListeCours", 7, 2, 2, "menu M2"},
    {"COURS", "PLANNING", "WinArborescencePlanningGeneral", "FicAffDonneeCoursHintPlanningGeneral", "AffichagePlanning", "TFicheAffPlanning", "", 7, 3, 1, ""},
    {"COURS", "LIBRE", "WinArborescenceVOKCoursSalleLibre", "FicAffDonneeCoursHintRechercheCours", "AffichageRechercheSalle", "TFicheAffRechercheSalleLibre", "TFicheListeCours", 7, 10, 1, "menu M2"},
    {"REPAR", "PROF", "WinArborescenceVOKRepartitionProfesseur", "FicAffDonneeRepartitionHintProfAAffecter", "AffichageSaisie", "TFicheRepartitionParProfesseur", "", 2, 0, 0, "first"},
    {"REPAR", "DISCIPLINE", "WinArborescenceVOKRepartitionDiscipline", "FicAffDonneeRepartitionHintConsommation", "AffichageStatistiques", "TFicheRepartitionParDiscipline", "", 0, 0, 0, ""},
    {"REPAR", "LIBRE", "WinArborescenceVOKRepartitionEquipePeda", "FicAffDonneeRepartitionHintEquipePedagogique", "AffichageEquipePedagogique", "TFicheRepartitionEquipePedagogique", "TFicheListeRepartitionClasses", 3, 8, 0, "flags 2; menu M1"},
};
// ---- ABS
constexpr TLigneOnglet OngletsABS[] = {
    {"PROF (first)", "FicOngletAbsenceProfesseur", "", "0", "outside consultation mode, or when it allows the absences by teacher", "genre"},
    {"CLA", "FicOngletAbsenceClasse", "", "2", "always", "genre"},
    {"SERV", "FicOngletAbsenceCoursNonAssure", "", "none", "always", "genre"},
    {"STAT", "FicOngletAbsenceStatistique", "", "none", "always", "genre"},
};
// The rows with an empty list class (DEBCOURS, PLANNING and those of SERV and STAT) carry no menu,
// letter or SMS option. The others differ by the argument of their mailing actions: a bare
// "letters" of a PROF row gives 0, the "letters 1" of a CLA row gives 1.
constexpr TLigneAffichage AffichagesABS[] = {
    {"PROF", "GRILLE", "WinArborescenceAbsencesProfesseurGrille", "WinArborescenceAbsencesProfesseurGrilleDescription", "AffichageSaisie", "TFicheGrilleAbsences", "TFicheListeAbsenceProfesseurs", 2, 0, 0, "menu M1; letters; SMS; first"},
    {"PROF", "LISTE", "WinArborescenceListeAbsences", "WinArborescenceListeDescription", "AffichageListe", "TFicheListeAbsences", "TFicheListeAbsenceProfesseurs", 2, 0, 0, "menu M1; letters; SMS"},
    {"PROF", "PARAM", "WinArborescenceAbsencesProfesseurParametre", "WinArborescenceAbsencesProfesseurParametreDescription", "AffichageParametres", "TFicheRemplacement", "TFicheListeAbsenceProfesseurs", 2, 0, 1, "menu M1; letters; SMS"},
    {"PROF", "REMP", "WinArborescenceAbsencesProfesseurRemplacement", "WinArborescenceAbsencesProfesseurRemplacementDescription", "AffichageRemplacement", "TFicheRecapitulatifRemplacement", "TFicheListeAbsenceProfesseurs", 2, 0, 0, "needed width; menu M1; letters; SMS"},
    {"PROF", "CNASS", "WinArborescenceAbsencesProfesseurCoursNonAssures", "WinArborescenceAbsencesProfesseurCoursNonAssuresDescription", "AffichageCoursNonAssures", "TFicheAssure", "TFicheListeAbsenceProfesseurs", 2, 0, 0, "menu M1; letters; SMS"},
    {"PROF", "VOKACTUALISE", "WinArborescenceVOKActualise", "WinArborescenceHintVOKActualise", "AffichageVOKActualise", "TFicheGrilleAbsenceClasse", "TFicheListeAbsenceProfesseurs", 2, 4, 0, "menu M1; letters; SMS"},
    {"PROF", "DEBCOURS", "WinArborescenceAbsencesProfesseurDebutCours", "WinArborescenceAbsencesProfesseurDebutCoursDescription", "AffichageDebutDesCours", "TFicheEtatDebutCours", "", 0, 0, 0, ""},
    {"CLA", "CNASS", "WinArborescenceAbsencesClasseCoursNonAssures", "WinArborescenceAbsencesClasseCoursNonAssuresDescription", "AffichageCoursNonAssures", "TFicheAssure", "TFicheListeAbsenceClasses", 3, 0, 0, "menu M1; letters 1; SMS 1; first"},
    {"CLA", "PLANNING", "WinArborescencePlanningCoursNonAssures", "FicAffDonneeCoursHintPlanningCoursNonAssures", "AffichagePlanning", "TFichePlanningAbsences", "", 0, 0, 0, ""},
    {"CLA", "VOKACTUALISE", "WinArborescenceVOKActualise", "WinArborescenceHintVOKActualise", "AffichageVOKActualise", "TFicheGrilleAbsenceClasse", "TFicheListeAbsenceClasses", 3, 0, 0, "menu M1; letters 1; SMS 1"},
    {"SERV", "LISTE", "WinArborescenceListe", "WinArborescenceListeDescription", "AffichageListe", "TFicheResumeAbsence", "", 0, 0, 0, "first"},
    {"STAT", "LISTE", "WinArborescenceListe", "WinArborescenceListeStatAbsence", "AffichageTableau", "TFicheStatAbsences", "", 0, 0, 0, "first"},
    {"STAT", "TAB", "WinGroupeDeTravailAbsenceDEP", "WinGroupeDeTravailAbsenceDEPHint", "AffichageStatistiques", "TFicheAffStatDEP", "", 0, 0, 0, ""},
};
// ---- CONS
constexpr TLigneOnglet OngletsCONS[] = {
    {"CONS (first)", "WinArborescenceConseilsConseils", "", "none", "always", "same nature"},
    {"PART", "WinArborescenceConseilsParticipants", "", "none", "always", "same nature"},
};
// Both tabs share one list class, so what tells the rows apart is the sheet class and the options.
// INDISPO and PLANNING of PART join "letters 2" with "participants source", which gives these two
// displays their own ClasseInfosPublipostage; the PART rows have no SMS option, so their SMS
// fields keep their defaults.
constexpr TLigneAffichage AffichagesCONS[] = {
    {"CONS", "LISTE", "WinArborescenceListeConseil", "WinArborescenceListeConseilDescription", "AffichageListe", "TFicheAffichageCoursGenantSession", "TFicheListeSessionsEtConseils", 10, 0, 0, "flags 96; menu M3; letters; SMS; first"},
    {"CONS", "INDISPO", "WinArborescenceContraintesConseils", "FicAffDonneeCoursHintGrilleConseils", "AffichageContrainteRessource", "TFicheAffichageIndispoConseil", "TFicheListeSessionsEtConseils", 10, 0, 0, "needed width; flags 96; menu M3; letters; SMS"},
    {"CONS", "PLANNING", "WinArborescencePlanning", "FicAffConseilSessionHintPlanning", "AffichagePlanning", "TFicheAffichagePlanningConseil", "TFicheListeSessionsEtConseils", 10, 2, 0, "flags 96; menu M3; letters; SMS"},
    {"CONS", "CNASS", "WinArborescenceConseilsCoursNonAssures", "WinArborescenceConseilsCoursNonAssuresDescription", "AffichageCoursNonAssures", "TFicheAffichageBilanSession", "TFicheListeSessionsEtConseils", 10, 0, 0, "menu M3"},
    {"PART", "LISTE", "WinArborescenceListe", "WinArborescenceListeDescription", "AffichageListe", "TFicheAffichageConseilAutreParticipant", "TFicheListeSessionsEtConseils", 10, 0, 0, "needed width; menu M3; first"},
    {"PART", "INDISPO", "WinArborescenceContraintesConseils", "FicAffDonneeCoursHintGrilleConseils", "AffichageContrainteRessource", "TFicheAffichageIndispoProf", "TFicheListeSessionsEtConseils", 10, 0, 0, "flags 512; menu M3; letters 2; participants source"},
    {"PART", "PLANNING", "WinArborescencePlanning", "FicAffConseilSessionHintPlanning", "AffichagePlanning", "TFicheAffichagePlanningConseil", "TFicheListeSessionsEtConseils", 10, 2, 0, "flags 1536; menu M3; letters 2; participants source"},
};
// ---- PREV
constexpr TLigneOnglet OngletsPREV[] = {
    {"MAT (first)", "FicOngletPrevisionMatieres", "", "none", "always", "genre"},
    {"PROF", "FicOngletPrevisionProfesseurs", "", "0", "always", "genre"},
    {"MEF", "FicOngletPrevisionMEF", "", "none", "always", "genre"},
    {"CLASSEPREV", "WinGroupeDeTravailPrevisionClassesPrev", "", "none", "always", "genre"},
    {"BPREV", "FicOngletPrevisionStructure", "", "none", "always", "genre"},
    {"TRMD", "FicOngletPrevisionTRMD", "", "none", "always", "genre"},
};
// A display identifier has to be unique within its tab, not within the table: LISTE stands here
// under MAT, PROF and MEF, and SERV under MEF and CLASSEPREV. The place of a display is therefore
// the full path of group, tab and display, as in "VOK.MAT.LISTE".
constexpr TLigneAffichage AffichagesPREV[] = {
    {"MAT", "LISTE", "WinArborescenceListe", "WinArborescenceListeDescription", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeMatieres", 1, 0, 0, "flags 2; menu M1; first"},
    {"PROF", "LISTE", "WinArborescenceListe", "WinArborescenceListeDescription", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeProfesseurs", 2, 0, 0, "flags 2; menu M1; first"},
    {"MEF", "LISTE", "WinArborescenceListe", "FicAffPrevisionMEFHintListe", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeMEF", 8, 0, 0, "flags 2; menu M1; first"},
    {"MEF", "SERV", "WinArborescenceMEFService", "FicAffPrevisionMEFHintDetail", "AffichageListeDesCoursDeRessource", "TFicheDetailMEF", "TFicheListeMEF", 8, 0, 0, "flags 2; menu M1"},
    {"CLASSEPREV", "SERV", "WinGroupeDeTravailPrevisionServicesClassesPrev", "WinGroupeDeTravailPrevisionServicesClassesPrevHint", "AffichageListeDesCoursDeRessource", "TFicheAffServiceClassePrev", "TFicheListeClassePrev", 15, 0, 0, "flags 2; menu M1; first"},
    {"CLASSEPREV", "TAB", "WinGroupeDeTravailPrevisionRepartClassesPrev", "WinGroupeDeTravailPrevisionRepartClassesPrevHint", "AffichageTableau", "TFicheAffRepartitionClassePrev", "", 0, 0, 0, ""},
    {"BPREV", "PREV", "WinArborescencePrevisionnelStructure", "FicStructurePRVHint", "AffichageListe", "TFicheStructurePRV", "", 0, 0, 0, "first"},
    {"BPREV", "RECAP", "WinArborescencePrevisionnelRecapitulatif", "FicCoutStructurePRVHint", "AffichageTableau", "TFicheCoutStructurePRV", "", 0, 0, 0, ""},
    {"TRMD", "TRMD", "WinArborescenceTRMD", "WinArborescencePrevisionTRMDTRMDDescription", "AffichageTableau", "TFicheAffichagePrevisionTRMD", "", 0, 0, 0, "first"},
};
// ---- PREP
constexpr TLigneOnglet OngletsPREP[] = {
    {"MAT (first)", "FicOngletPreparationMatiere", "", "none", "always", "genre"},
    {"SPC", "FicOngletPreparationClasse", "", "2", "always", "genre"},
    {"ALIGN", "FicOngletPreparationPrevisionClasse", "", "none", "always", "genre"},
};
// The two ALIGN rows name the same sheet class, TFicheAlignementClasse, and differ by their
// identifier, texts and image. Renaming SERV or PROF here changes the path by which these displays
// are told apart, so a rename is more than a matter of wording.
constexpr TLigneAffichage AffichagesPREP[] = {
    {"MAT", "LISTE", "WinArborescenceListe", "WinArborescenceListeDescription", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeMatieres", 1, 0, 0, "flags 2; menu M1; first"},
    {"SPC", "SERV", "WinArborescencePreparationServiceParClasseService", "FicAffPreparationServiceClasseHintDetail", "AffichageListeDesCoursDeRessource", "TFichePreparationService", "TFichePreparationListeClasse", 3, 0, 0, "flags 2; menu M1; first"},
    {"SPC", "RECAP", "WinArborescencePreparationServicesParClasseRecapitulatif", "FicAffPreparationServiceClasseHintRecapitulatif", "AffichageTableau", "TFicheAffPreparationRecapitulatifServiceClasse", "", 0, 0, 0, ""},
    {"ALIGN", "SERV", "WinArborescencePreparationAlignementService", "FicAffPreparationAlignementServiceHint", "AffichageSaisie", "TFicheAlignementClasse", "", 1, 0, 0, "first"},
    {"ALIGN", "PROF", "WinArborescencePreparationAlignementProfesseur", "FicAffPreparationAlignementProfesseurHint", "AffichageEquipePedagogique", "TFicheAlignementClasse", "", 1, 0, 0, ""},
};
// ---- RENC
constexpr TLigneOnglet OngletsRENC[] = {
    {"SESS (first)", "FicOngletRencontreSessions", "", "none", "always", "same nature; genre"},
    {"PARELE", "FicOngletRencontreParentsEleves", "", "none", "always", "same nature; genre"},
    {"PROF", "FicOngletRencontreProfesseurs", "", "none", "always", "same nature; genre"},
    {"RENC", "FicOngletRencontreRencontres", "", "none", "always", "same nature; genre"},
};
// The FICHE row holds "pages", which makes it a TAffichageVOKTabs instead of a plain
// TAffichageVOK, and a "visible: " option whose sentence contains a comma. That is harmless
// because options are cut at "; " alone; a rule sentence with a semicolon and a space inside it
// would be cut in two and the row refused.
constexpr TLigneAffichage AffichagesRENC[] = {
    {"SESS", "LISTE", "WinArborescenceListeSessionsRencontre", "WinArborescenceListeSessionsRencontreDescription", "AffichageListe", "TFicheAffIndisponibiliteRencontre", "TFicheListeSessionRencontre", 11, 0, 0, "flags 2; menu M4; first"},
    {"PARELE", "INDISPO", "WinArborescenceContraintesRessources", "FicAffDonneeCoursHintGrille", "AffichageContrainteRessource", "TFicheAffichageOngletDisponibiliteResponsable", "TFicheEleveRencontre", 4, 9, 0, "flags 4; menu M5; letters; SMS; first"},
    {"PARELE", "DESI", "WinArborescenceDesiderata", "WinArborescenceDesiderataDescription", "AffichageDesiderata", "TFicheAffichageOngletDesideratasResponsable", "TFicheEleveRencontre", 4, 12, 0, "flags 4; menu M5; letters; SMS"},
    {"PARELE", "COURS", "WinRencontreRencontres", "FicAffRencontreProfesseurHintListeRencontre", "AffichageListeDesCoursDeRessource", "TFicheAffichageOngletListeRencontreResponsable", "TFicheEleveRencontre", 4, 1, 0, "flags 4; menu M5; letters; SMS"},
    {"PARELE", "VOK", "WinArborescenceGrilleRencontre", "WinArborescenceGrilleRencontreHint", "AffichageGrille", "TFicheAffichageOngletGrilleResponsable", "TFicheEleveRencontre", 4, 2, 0, "needed width; flags 20; menu M5; letters; SMS"},
    {"PARELE", "FICHE", "WinArborescenceRencontreParentEleveFicheEleve", "WinArborescenceRencontreParentEleveFicheEleveDescription", "AffichageFiche", "TFicheAffichageInfosEleve", "TFicheEleveRencontre", 4, 0, 0, "pages; needed width; flags 4; menu M5; letters; SMS; visible: outside consultation mode, or when it allows the personal data of students"},
    {"PROF", "INDISPO", "WinArborescenceIndisponibilites", "FicAffDonneeCoursHintGrille", "AffichageContrainteRessource", "TFicheAffIndisponibiliteRencontre", "TFicheListeProfesseurRencontre", 2, 9, 0, "flags 4; menu M5; letters; SMS; first"},
    {"PROF", "DESI", "WinArborescenceDesiderata", "WinArborescenceDesiderataDescription", "AffichageDesiderata", "TFicheAffDesideratasRencontre", "TFicheListeProfesseurRencontre", 2, 12, 0, "flags 4; menu M5; letters; SMS"},
    {"PROF", "COURS", "WinRencontreRencontres", "FicAffRencontreProfesseurHintListeRencontre", "AffichageListeDesCoursDeRessource", "TFicheAffichageListeRencontre", "TFicheListeProfesseurRencontre", 2, 1, 0, "flags 4; menu M5; letters; SMS"},
    {"PROF", "VOK", "WinArborescenceGrilleRencontre", "WinArborescenceGrilleRencontreHint", "AffichageGrille", "TFicheGrilleRencontre", "TFicheListeProfesseurRencontre", 2, 2, 0, "needed width; flags 20; menu M5; letters; SMS"},
    {"RENC", "LISTE", "WinArborescenceListe", "WinArborescenceListeDescription", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeRencontre", 12, 1, 0, "flags 2; menu M6; first"},
    {"RENC", "VOK", "WinArborescenceGrilleRencontre", "WinArborescenceGrilleRencontreHint", "AffichageGrille", "TFicheGrilleRencontre", "TFicheListeRencontre", 12, 2, 0, "needed width; flags 20; menu M6"},
    {"RENC", "PLANNING", "WinArborescencePlanning", "FicAffDonneeProfesseurHintPlanning", "AffichagePlanning", "TFichePlanningRencontre", "", 0, 0, 0, ""},
    {"RENC", "TAB", "WinArborescenceRencontreTableau", "WinArborescenceRencontreTableauDescription", "AffichageTableau", "TFicheTableRencontre", "", 0, 12, 0, ""},
};
// ---- SERV
constexpr TLigneOnglet OngletsSERV[] = {
    {"BILANVOK (first)", "WinGroupeDeTravailServiceVolumeHoraire", "", "none", "always", "genre"},
    {"DISCIPLINE", "FicServiServicesParProfesseur", "", "0", "always", "genre"},
    {"PROF", "FicServiServicesParVSProfesseur", "", "0", "outside consultation mode, or when it allows the VS of teachers", "genre"},
    {"CLA", "FicServiServicesParClasse", "", "2", "always", "genre"},
};
// The genre of a display and the genre of its tab are separate numbers with separate codings. The
// PROF tab of this group has genre 0 while its displays have 2, and the CLA tab has 2 while its
// display has 9, so a value must not be copied from one table to the other.
constexpr TLigneAffichage AffichagesSERV[] = {
    {"BILANVOK", "LISTE", "WinGroupeDeTravailServiceVolumeHoraireRecap", "WinGroupeDeTravailServiceVolumeHoraireDescription", "AffichageTableau", "TFicheAffBilanVOK", "", 0, 0, 0, "first"},
    {"DISCIPLINE", "LISTE", "WinArborescenceServiceVSDiscipline", "WinArborescenceServiceVSDisciplineDescription", "AffichageTableau", "TFicheAffichageServiceProfesseur", "", 9, 0, 0, "first"},
    {"PROF", "LISTE", "WinArborescenceListe", "FicAffVSProfesseurHintListe", "AffichageListe", "TFicheAffichageEnListe", "TFicheListeVSProfesseurs", 2, 0, 0, "flags 2; menu M1; letters; SMS; first"},
    {"PROF", "FICHE", "WinArborescenceVSProfesseurFiche", "FicAffVSProfesseurHintFiche", "AffichageFiche", "TFicheAffichageInfosProfesseur", "TFicheListeVSProfesseurs", 2, 0, 0, "pages; menu M1; letters; SMS"},
    {"CLA", "LISTE", "WinArborescenceServiceVSClasse", "WinArborescenceServiceVSServiceParClasseDescription", "AffichageTableau", "TFicheAffichageServiceClasse", "", 9, 0, 0, "needed width; first"},
};
// ---- COUR
constexpr TLigneOnglet OngletsCOUR[] = {
    {"LETSMSTYPE (first)", "WinGroupeDeTravailEditionLettreSMSType", "", "none", "always", "nothing"},
    {"LET", "WinGroupeDeTravailCourrierEnvoyes", "", "none", "always", "nothing"},
    {"SMS", "WinGroupeDeTravailSMSEnvoyes", "", "none", "always", "nothing"},
};
// LET and SMS are names of displays under LETSMSTYPE and names of tabs as well. They don't clash,
// since the first column is looked up among the tabs of the group and the second is used inside
// the tab found.
constexpr TLigneAffichage AffichagesCOUR[] = {
    {"LETSMSTYPE", "LET", "WinGroupeDeTravailCourrierLettreType", "WinGroupeDeTravailCourrierLettreTypeDesc", "AffichageLettreType", "TFicheLettreType", "", 0, 0, 0, "first"},
    {"LETSMSTYPE", "SMS", "WinGroupeDeTravailCourrierSMSType", "WinGroupeDeTravailCourrierSMSTypeDesc", "AffichageSMSType", "TFicheAffSMSType", "", 0, 0, 0, ""},
    {"LET", "LISTE", "WinGroupeDeTravailCourrierEnvoyeListe", "WinGroupeDeTravailCourrierEnvoyeListeDesc", "AffichageListe", "TFicheArchiveCourrier", "", 0, 0, 0, "first"},
    {"SMS", "LISTE", "WinGroupeDeTravailSMSEnvoyeListe", "WinGroupeDeTravailCourrierEnvoyeListeDesc", "AffichageListe", "TFicheAffSMSEnvoyes", "", 0, 0, 0, "first"},
};

// Binds a workgroup identifier to its two tables; the identifier must equal what the group returns
// from Identifiant(). The GEP tree has no row, as its constructor fills it without these tables. A
// new table that isn't listed here is not found by TableGroupe, and its group would stay without
// tabs.
constexpr TTableGroupe Tables[] = {
    {"VOK", OngletsVOK, AffichagesVOK},    {"ABS", OngletsABS, AffichagesABS},
    {"CONS", OngletsCONS, AffichagesCONS}, {"PREV", OngletsPREV, AffichagesPREV},
    {"PREP", OngletsPREP, AffichagesPREP}, {"RENC", OngletsRENC, AffichagesRENC},
    {"SERV", OngletsSERV, AffichagesSERV}, {"COUR", OngletsCOUR, AffichagesCOUR},
};

// One row per window class that the trees name as text. The trees hold class names and not types,
// so nothing but the spelling ties a row here to a row there: renaming a class means changing
// both, and the compiler won't notice a difference.
struct TClasseAttendue {
    const char* Classe;
    // Path of the unit in the form used by the includes, without extension. It can't be derived
    // from the class: TFicheListeClasses lives in lists/ui/FicListeClasse and TFicheAffGroupe in
    // lists/ui/FicAffGroupeEtComposante.
    const char* Unite;
    // French words for the feature the class belongs to, starting in lower case with an article so
    // that they can be set inside a sentence. Many rows share the same words, so this is no key.
    const char* Qui;
};

// Where each class of the trees will be made.
constexpr TClasseAttendue ClassesAttendues[] = {
    {"TFicheAffBilanVOK", "forecast/ui/FicheAffBilanVOK", "le prévisionnel et les services"},
    {"TFicheAffClasseLibre", "placement/ui/FicAffClasseLibre", "l'affichage des classes sans cours"},
    {"TFicheAffContrainteClasse", "placement/ui/FicAffContrainteClasse", "la fenêtre des contraintes de matières des classes"},
    {"TFicheAffCoursRessource", "courses/ui/FicAffCoursDeRessource", "les listes et fiches de cours"},
    {"TFicheAffDesideratasRencontre", "meetings/ui/FicheAffDesideratasRencontre", "les rencontres"},
    {"TFicheAffEleves", "lists/ui/FicheAffEleves", "les fenêtres de listes et de ressources"},
    {"TFicheAffElevesDeResponsable", "lists/ui/FicheAffElevesDeResponsable", "les fenêtres de listes et de ressources"},
    {"TFicheAffEquipe", "lists/ui/FicheAffEquipe", "les fenêtres de listes et de ressources"},
    {"TFicheAffGrilleZoom", "grid/FicheAffGrilleZoom", "les grilles et plannings"},
    {"TFicheAffGroupe", "lists/ui/FicAffGroupeEtComposante", "les fenêtres de listes et de ressources"},
    {"TFicheAffIndisponibiliteRencontre", "meetings/ui/FicheAffIndisponibiliteRencontre", "les rencontres"},
    {"TFicheAffListeClasseGEP", "exchange/gep/ui/FicAffListeClasseGEP", "les correspondances GEP"},
    {"TFicheAffListeGroupeGEP", "exchange/gep/ui/FicAffListeGroupeGEP", "les correspondances GEP"},
    {"TFicheAffListeMatiereGEP", "exchange/gep/ui/FicAffListeMatiereGEP", "les correspondances GEP"},
    {"TFicheAffListeProfesseurGEP", "exchange/gep/ui/FicheListeGEPProfesseurs", "les correspondances GEP"},
    {"TFicheAffListeServiceGep", "exchange/gep/ui/FicAffListeServiceGEP", "la liste des services GEP"},
    {"TFicheAffLiens", "lists/ui/FicheAffLiens", "les fenêtres de listes et de ressources"},
    {"TFicheAffLstParties", "lists/ui/FicheAffLstParties", "les fenêtres de listes et de ressources"},
    {"TFicheAffParties", "lists/ui/FicheAffParties", "les fenêtres de listes et de ressources"},
    {"TFicheAffPermanenceEleve", "placement/ui/FicAffPermanenceEleve", "l'affichage des élèves en permanence"},
    {"TFicheAffPlanning", "grid/FicheAffPlanning", "les grilles et plannings"},
    {"TFicheAffPlanningPoleDisciplinaire", "grid/FicheAffPlanningPoleDisciplinaire", "les grilles et plannings"},
    {"TFicheAffPreparationRecapitulatifServiceClasse", "forecast/ui/FicAffPreparationRecapitulatifServiceClasse", "le prévisionnel et les services"},
    {"TFicheAffRechercheSalleLibre", "courses/ui/FicAffRechercheSalleLibre", "les listes et fiches de cours"},
    {"TFicheAffRepartitionClassePrev", "forecast/ui/FicAffRepartitionClassePrev", "le prévisionnel et les services"},
    {"TFicheAffSMSEnvoyes", "publication/ui/FicheAffSMSEnvoyes", "les courriers et SMS"},
    {"TFicheAffSMSType", "publication/ui/FicheAffSMSType", "les courriers et SMS"},
    {"TFicheAffSalleGestionGroupe", "placement/ui/FicAffSalleGestionGroupe", "la fenêtre de gestion des groupes de salles"},
    {"TFicheAffServiceClassePrev", "forecast/ui/FicAffServiceClassePrev", "le prévisionnel et les services"},
    {"TFicheAffStatDEP", "absences/ui/FicheAffStatDEP", "les absences"},
    {"TFicheAffichageBilanSession", "councils/ui/FicheAffichageBilanSession", "les conseils de classe"},
    {"TFicheAffichageConseilAutreParticipant", "councils/ui/FicheAffichageConseilAutreParticipant", "les conseils de classe"},
    {"TFicheAffichageCoursGenantSession", "councils/ui/FicheAffichageCoursGenantSession", "les conseils de classe"},
    {"TFicheAffichageEnListe", "lists/ui/FicheAffichageEnListe", "les fenêtres de listes et de ressources"},
    {"TFicheAffichageIdentiteProfesseur", "lists/ui/FicAffIdentiteProfesseur", "les fenêtres de listes et de ressources"},
    {"TFicheAffichageIndispoConseil", "councils/ui/FicheAffichageIndispoConseil", "les conseils de classe"},
    {"TFicheAffichageIndispoProf", "councils/ui/FicheAffichageIndispoProf", "les conseils de classe"},
    {"TFicheAffichageInfosEleve", "lists/ui/FicheAffichageInfosEleve", "les fenêtres de listes et de ressources"},
    {"TFicheAffichageInfosProfesseur", "lists/ui/FicAffInfosProfesseur", "les fenêtres de listes et de ressources"},
    {"TFicheAffichageInfosResponsable", "lists/ui/FicheAffichageInfosResponsable", "les fenêtres de listes et de ressources"},
    {"TFicheAffichageListeRencontre", "meetings/ui/FicheAffichageListeRencontre", "les rencontres"},
    {"TFicheAffichageOngletDesideratasResponsable", "meetings/ui/FicheAffichageOngletDesideratasResponsable", "les rencontres"},
    {"TFicheAffichageOngletDisponibiliteResponsable", "meetings/ui/FicheAffichageOngletDisponibiliteResponsable", "les rencontres"},
    {"TFicheAffichageOngletGrilleResponsable", "meetings/ui/FicheAffichageOngletGrilleResponsable", "les rencontres"},
    {"TFicheAffichageOngletListeRencontreResponsable", "meetings/ui/FicheAffichageOngletListeRencontreResponsable", "les rencontres"},
    {"TFicheAffichagePlanningConseil", "councils/ui/FicheAffichagePlanningConseil", "les conseils de classe"},
    {"TFicheAffichagePrevisionTRMD", "forecast/ui/FicAffPrevisionTRMD", "le prévisionnel et les services"},
    {"TFicheAffichageServiceClasse", "forecast/ui/FicheAffichageServiceClasse", "le prévisionnel et les services"},
    {"TFicheAffichageServiceProfesseur", "forecast/ui/FicheAffichageServiceProfesseur", "le prévisionnel et les services"},
    {"TFicheAlignementClasse", "forecast/ui/FicAffPreparationAlignement", "le prévisionnel et les services"},
    {"TFicheArchiveCourrier", "publication/ui/FicheArchiveCourrier", "les courriers et SMS"},
    {"TFicheAssure", "absences/ui/FicheAssure", "les absences"},
    {"TFicheContraintesMatiere", "placement/ui/FicCntMa", "la fenêtre des contraintes entre matières"},
    {"TFicheCoutStructurePRV", "forecast/ui/FicCoutStructurePRV", "le prévisionnel et les services"},
    {"TFicheDetailMEF", "forecast/ui/FicDetailMEF", "le prévisionnel et les services"},
    {"TFicheEleveRencontre", "meetings/ui/FicheEleveRencontre", "les rencontres"},
    {"TFicheEtatDebutCours", "lists/ui/FicheEtatDebutCours", "les fenêtres de listes et de ressources"},
    {"TFicheGrilleAbsenceClasse", "absences/ui/FicheGrilleAbsenceClasse", "les absences"},
    {"TFicheGrilleAbsences", "absences/ui/FicheGrilleAbsences", "les absences"},
    {"TFicheGrilleRencontre", "meetings/ui/FicheGrilleRencontre", "les rencontres"},
    {"TFicheLettreType", "publication/ui/FicheLettreType", "les courriers et SMS"},
    {"TFicheListeGEPClasses", "exchange/gep/ui/FicheListeGEPClasses", "les correspondances GEP"},
    {"TFicheListeGEPGroupes", "exchange/gep/ui/FicheListeGEPGroupes", "les correspondances GEP"},
    {"TFicheListeGEPProfesseurs", "exchange/gep/ui/FicheListeGEPProfesseurs", "les correspondances GEP"},
    {"TFicheListeGepMatiere", "exchange/gep/ui/FicheListeGepMatiere", "les correspondances GEP"},
    {"TFicheListeAbsenceClasses", "absences/ui/FicheListeAbsenceClasses", "les absences"},
    {"TFicheListeAbsenceProfesseurs", "absences/ui/FicheListeAbsenceProfesseurs", "les absences"},
    {"TFicheListeAbsences", "absences/ui/FicheListeAbsences", "les absences"},
    {"TFicheListeClassePrev", "forecast/ui/FicListeClassePrev", "le prévisionnel et les services"},
    {"TFicheListeClasses", "lists/ui/FicListeClasse", "les fenêtres de listes et de ressources"},
    {"TFicheListeCours", "courses/ui/FicheListeCours", "les listes et fiches de cours"},
    {"TFicheListeEleves", "lists/ui/FicheListeEleves", "les fenêtres de listes et de ressources"},
    {"TFicheListeGroupes", "lists/ui/FicListeGroupe", "les fenêtres de listes et de ressources"},
    {"TFicheListeMEF", "forecast/ui/FicListeMEF", "le prévisionnel et les services"},
    {"TFicheListeMatieres", "lists/ui/FicheListeMatieres", "les fenêtres de listes et de ressources"},
    {"TFicheListePoleDisciplinaire", "lists/ui/FicListePoleDisciplinaire", "les fenêtres de listes et de ressources"},
    {"TFicheListeProfesseurRencontre", "meetings/ui/FicheListeProfesseurRencontre", "les rencontres"},
    {"TFicheListeProfesseurs", "lists/ui/FicheListeProfesseurs", "les fenêtres de listes et de ressources"},
    {"TFicheListeRencontre", "meetings/ui/FicheListeRencontre", "les rencontres"},
    {"TFicheListeRepartitionClasses", "lists/ui/FicheListeRepartitionClasses", "les fenêtres de listes et de ressources"},
    {"TFicheListeResponsables", "lists/ui/FicheListeResponsables", "les fenêtres de listes et de ressources"},
    {"TFicheListeSalles", "lists/ui/FicListeSalle", "les fenêtres de listes et de ressources"},
    {"TFicheListeSessionRencontre", "meetings/ui/FicheListeSessionRencontre", "les rencontres"},
    {"TFicheListeSessionsEtConseils", "councils/ui/FicheListeSessionsEtConseils", "les conseils de classe"},
    {"TFicheListeVSProfesseurs", "lists/ui/FicheListeVSProfesseurs", "les fenêtres de listes et de ressources"},
    {"TFichePlanningAbsences", "absences/ui/FichePlanningAbsences", "les absences"},
    {"TFichePlanningRencontre", "meetings/ui/FichePlanningRencontre", "les rencontres"},
    {"TFichePoidsMatieres", "placement/ui/FicPoidsMa", "la fenêtre des poids pédagogiques"},
    {"TFichePreparationListeClasse", "forecast/ui/FicPreparationListeClasse", "le prévisionnel et les services"},
    {"TFichePreparationService", "forecast/ui/FicAffPreparationService", "le prévisionnel et les services"},
    {"TFicheRecapitulatifRemplacement", "absences/ui/FicheRecapitulatifRemplacement", "les absences"},
    {"TFicheRemplacement", "absences/ui/FicheRemplacement", "les absences"},
    {"TFicheRepartitionEquipePedagogique", "forecast/ui/FicAffRepartitionEquipePedagogique", "la répartition des services"},
    {"TFicheRepartitionParDiscipline", "repartition/ui/FicheRepartitionParDiscipline", "la répartition des services"},
    {"TFicheRepartitionParProfesseur", "repartition/ui/FicheRepartitionParProfesseur", "la répartition des services"},
    {"TFicheResumeAbsence", "absences/ui/FicheResumeAbsence", "les absences"},
    {"TFicheStatAbsences", "absences/ui/FicheStatAbsences", "les absences"},
    {"TFicheStructurePRV", "forecast/ui/FicStructurePRV", "le prévisionnel et les services"},
    {"TFicheTableRencontre", "meetings/ui/FicheTableRencontre", "les rencontres"},
    {"TFormAffGrilleVok", "placement/ui/FicAffDonneeGrilleVok", "la fenêtre des données de la grille"},
};

} // namespace

// Gives a view on the constant array and copies nothing. The array has static storage, so the span
// and the text pointers in it stay valid for the whole run, and callers may keep them.
std::span<const TTableGroupe> TablesGroupesDeTravail()
{
    return Tables;
}

// Linear search by exact, case-sensitive identifier. The result points into the constant table, so
// it must not be freed and stays valid; an identifier without a table gives null, which
// ConstruireArborescence tests before it reads the tabs.
const TTableGroupe* TableGroupe(std::string_view groupe)
{
    for (const TTableGroupe& table : Tables)
        if (groupe == table.Groupe)
            return &table;
    return nullptr;
}

// Gives the one set of hooks shared by the program, by reference so that other modules can fill
// it. Being a local static, it is built at the first call, which lets a module install its hook
// during start-up without depending on the order in which global objects are initialised. A hook
// may still be empty, so test it before calling, as SelectionOnglet does.
CrochetsGroupesDeTravail& CrochetsDesGroupesDeTravail()
{
    static CrochetsGroupesDeTravail crochets;
    return crochets;
}

// Announces the rows of ClassesAttendues one by one, in table order. The three texts passed are
// string literals and so outlive the call. No tree is needed for this: the rows come from the
// table and not from the objects built.
void DeclarerClassesDesArborescences()
{
    for (const TClasseAttendue& c : ClassesAttendues)
        DeclarerClasseAffichageAttendue(c.Classe, c.Unite, c.Qui);
}

// Copies the class names into strings the caller owns, in the order of the table. The units and
// the French words are left out, and a name listed twice in the table would come out twice, as
// nothing removes duplicates.
std::vector<std::string> ClassesDesArborescences()
{
    std::vector<std::string> classes;
    for (const TClasseAttendue& c : ClassesAttendues)
        classes.emplace_back(c.Classe);
    return classes;
}

// ---- visibility rules -----------------------------------------------------------------------------------

TRegleVisibilite RegleVisibilite(std::string_view texte)
{
    // The phrases are keys, compared letter by letter with the text of the tables. Note that the
    // two rules on personal data are worded differently, "when the consultation mode allows" for
    // teachers and "when it allows" for students; making them alike here without changing the
    // display rows would turn the rule into Inconnue.
    static constexpr std::pair<std::string_view, TRegleVisibilite> regles[] = {
        {"always", TRegleVisibilite::Toujours},
        {"students managed", TRegleVisibilite::ElevesGeres},
        {"outside consultation mode and with the preference of the repartition tab",
         TRegleVisibilite::HorsConsultationEtOngletRepartition},
        {"outside consultation mode, or when the consultation mode allows the personal data of teachers",
         TRegleVisibilite::DonneesPersoProfesseurs},
        {"outside consultation mode, or when it allows the personal data of students",
         TRegleVisibilite::DonneesPersoEleves},
        {"outside consultation mode, or when it allows the absences by teacher", TRegleVisibilite::AbsencesParProfesseur},
        {"outside consultation mode, or when it allows the VS of teachers", TRegleVisibilite::VSProfesseurs},
    };
    for (const auto& [mots, regle] : regles)
        if (texte == mots)
            return regle;
    // A text that matches no phrase is not taken for "always". For a display, LireAutresAffichage
    // then refuses the row and it isn't created; for a tab, the tab is created but its update
    // handler hides it, since RegleSatisfaite answers false for Inconnue.
    return TRegleVisibilite::Inconnue;
}

// Pure function of the rule and the context: it changes nothing, so handlers can run it as often
// as they like. The switch has no default on purpose of clarity for new values: an enumerator
// added without a case falls through to the final false, and a compiler with switch warnings on
// can point at the gap.
bool RegleSatisfaite(TRegleVisibilite regle, const TContexteMAJArborescence& c)
{
    switch (regle) {
    case TRegleVisibilite::Inconnue:
        return false;
    case TRegleVisibilite::Toujours:
        return true;
    // Depends on the management of students alone; consultation mode plays no part. With
    // GestionEleves false, the ELEVE and RESP tabs and the ELEVE displays of CLA and GROUPE are
    // all hidden.
    case TRegleVisibilite::ElevesGeres:
        return c.GestionEleves;
    // The one rule where both conditions must hold. In consultation mode the answer is false even
    // with the preference set, whereas the rules below let a permission reopen the display in that
    // mode.
    case TRegleVisibilite::HorsConsultationEtOngletRepartition:
        return !c.Consultation && c.OngletRepartition;
    // From here to the end of the switch the form is the same: outside consultation mode the
    // answer is true whatever the permission says, and in consultation mode the permission
    // decides. With Consultation true and DonneesPersoProfesseurs false, the result is false; with
    // Consultation false, the same permission no longer counts.
    case TRegleVisibilite::DonneesPersoProfesseurs:
        return !c.Consultation || c.DonneesPersoProfesseurs;
    case TRegleVisibilite::DonneesPersoEleves:
        return !c.Consultation || c.DonneesPersoEleves;
    case TRegleVisibilite::AbsencesParProfesseur:
        return !c.Consultation || c.AbsencesParProfesseur;
    case TRegleVisibilite::VSProfesseurs:
        return !c.Consultation || c.VSProfesseurs;
    // This rule and those after it have no phrase in RegleVisibilite, so they can't be written in
    // a table. The constructors of the workgroups pass them straight to Construire.
    case TRegleVisibilite::StructuresTRMD:
        return !c.Consultation || c.StructuresTRMD;
    case TRegleVisibilite::AbsencesSemaine:
        return !c.Consultation || c.AbsencesSemaine;
    case TRegleVisibilite::Conseils:
        return !c.Consultation || c.Conseils;
    case TRegleVisibilite::Rencontres:
        return !c.Consultation || c.Rencontres;
    case TRegleVisibilite::Services:
        return !c.Consultation || c.Services;
    case TRegleVisibilite::CourrierSMS:
        return !c.Consultation || c.CourrierSMS;
    }
    // Reached for a value that is no enumerator with a case above. Hiding is the answer here too,
    // in line with Inconnue.
    return false;
}

namespace {

// Reads an unsigned decimal number that must fill the whole text: "264" is accepted, while an
// empty text, "-1", " 2" and "12a" are refused, as is a number too large for 32 bits. Use valeur
// after a true result only: "12a" returns false but has already stored 12, whereas a text without
// a leading digit leaves it as it was.
bool LireNombre(std::string_view texte, uint32_t& valeur)
{
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size();
}

// "letters" or "letters n".
bool LireAction(std::string_view option, std::string_view mot, bool& action, uint8_t& argument)
{
    // substr clips at the end of the text, so an option shorter than the word simply compares
    // unequal. The outputs are written after the last test, which lets LireAutresAffichage try
    // "letters" and then "SMS" on the same option without the first attempt leaving a trace.
    if (option.substr(0, mot.size()) != mot)
        return false;
    // What follows the word must be nothing or a space and a number. "letters" leaves an empty
    // rest and gives argument 0; "letters 2" leaves " 2" and gives 2; "letters2", "letters " and
    // "letters 256" are refused, the last because the argument is stored in 8 bits.
    const std::string_view reste = option.substr(mot.size());
    uint32_t n = 0;
    if (!reste.empty() && (reste[0] != ' ' || !LireNombre(reste.substr(1), n) || n > 255))
        return false;
    action = true;
    argument = static_cast<uint8_t>(n);
    return true;
}

} // namespace

// Decodes the last column of a display row. For "flags 264; menu M1; letters 1; SMS 1" it sets
// OptionsIntegration to 264, the menu groups to M1, and both mailing actions with argument 1. The
// order of the options doesn't matter, and when one is repeated the later value replaces the
// earlier. On false, autres may hold the options read before the bad one, so the caller must drop
// it.
bool LireAutresAffichage(std::string_view texte, TAutresAffichage& autres)
{
    // Starts from the defaults, so that nothing of an earlier row survives in a reused object. An
    // empty text skips the loop and succeeds with these defaults.
    autres = TAutresAffichage{};
    while (!texte.empty()) {
        // Cuts off the next option. Without a further separator, fin is npos: substr then takes
        // all that remains and texte becomes empty, which ends the loop. Otherwise the 2 steps
        // over the semicolon and the space. An option left empty by a separator at the very start
        // matches no branch and makes the reading fail.
        const size_t fin = texte.find("; ");
        const std::string_view option = texte.substr(0, fin);
        texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 2);
        // Fresh for each option, because LireNombre can leave digits in it even when it fails. A
        // "flags" value above 65535 fails its condition, falls through the remaining branches and
        // ends in the refusal at the bottom, so it is never cut down to 16 bits.
        uint32_t n = 0;
        if (option == "first")
            autres.Premier = true;
        else if (option == "needed width")
            autres.LargeurNecessaire = true;
        else if (option == "pages")
            autres.Pages = true;
        else if (option == "participants source")
            autres.SourceParticipants = true;
        else if (option.starts_with("flags ") && LireNombre(option.substr(6), n) && n <= 0xFFFF)
            autres.OptionsIntegration = static_cast<uint16_t>(n);
        else if (option.starts_with("menu M") && option.size() == 7 && option[6] >= '1' && option[6] <= '6') {
            // Indexed by the digit, which the condition has limited to 1 to 6: "menu M3" has '3'
            // at position 6, and '3' - '1' is 2, the third entry. The entries must stay in the
            // order M1 to M6, and a seventh needs the upper bound of the condition raised with it.
            static constexpr uint32_t menus[] = {MenusContextuels::M1, MenusContextuels::M2, MenusContextuels::M3,
                                                 MenusContextuels::M4, MenusContextuels::M5, MenusContextuels::M6};
            autres.GroupesMenuContextuel = menus[option[6] - '1'];
        } else if (option.starts_with("visible: ")) {
            // The 9 is the length of "visible: ", with its space. An unknown phrase is an error
            // here rather than a stored value, so a display row with a misspelt rule is refused as
            // a whole.
            autres.Visible = RegleVisibilite(option.substr(9));
            if (autres.Visible == TRegleVisibilite::Inconnue)
                return false;
        } else if (!LireAction(option, "letters", autres.Courrier, autres.ArgumentCourrier) &&
                   !LireAction(option, "SMS", autres.SMS, autres.ArgumentSMS))
            return false;
    }
    return true;
}

// ---- building a tree ------------------------------------------------------------------------------------

namespace {

// The handlers receive the context as an untyped pointer, and this is where the type is put back.
// Nothing checks it: whoever runs the updates must pass a TContexteMAJArborescence that isn't
// null, or the behaviour is undefined.
TContexteMAJArborescence& Contexte(void* contexte)
{
    return *static_cast<TContexteMAJArborescence*>(contexte);
}

// Tabs and displays: both flags follow the rule; a change is a change of the visible flag.
TMiseAJourObjetAffichage RegleObjet(TRegleVisibilite regle)
{
    // An object that is always shown gets no handler, so its Visible and Actif flags keep the
    // values they had on creation. A caller that chains to this result has to allow for an empty
    // function.
    if (regle == TRegleVisibilite::Toujours)
        return nullptr;
    // The rule is captured by value, so the handler depends on no table row. The comparison must
    // come before the assignment, or change would be false at each run. Actif is written without
    // being counted: a run that corrects this flag alone reports no change.
    return [regle](void* contexte, TObjetAffichage* objet, bool& change) {
        const bool visible = RegleSatisfaite(regle, Contexte(contexte));
        change = objet->Visible != visible;
        objet->Visible = visible;
        objet->Actif = visible;
    };
}

// Workgroups: visible by the rule, enabled only with a loaded base besides; a change is one of the sum.
TMiseAJourObjetAffichage RegleGroupe(TRegleVisibilite regle)
{
    // Unlike RegleObjet, this gives a handler for Toujours too, since the loaded base also decides
    // on Actif. Actif implies Visible here, so after a first run the sum names the state: 0
    // hidden, 1 shown but disabled, 2 shown and enabled. Loading a base for a visible group takes
    // it from 1 to 2 and reports a change.
    return [regle](void* contexte, TObjetAffichage* objet, bool& change) {
        const int avant = int(objet->Visible) + int(objet->Actif);
        objet->Visible = RegleSatisfaite(regle, Contexte(contexte));
        objet->Actif = objet->Visible && Contexte(contexte).BaseChargee;
        change = avant != int(objet->Visible) + int(objet->Actif);
    };
}

// Turns the last column of a tab row into its activation handler by searching for words, so their
// order and the separator don't matter. "genre; same nature" sets two flags; "nothing" sets none
// and gives no handler.
TActivationObjetAffichage SelectionOnglet(std::string_view texte)
{
    const bool genre = texte.find("genre") != std::string_view::npos;
    const bool memeNature = texte.find("same nature") != std::string_view::npos;
    const bool repartition = texte.find("repartition tables") != std::string_view::npos;
    // The repartition flag isn't tested: the words "repartition tables" on their own produce no
    // handler. The REPAR row has them together with both other words.
    if (!genre && !memeNature)
        return nullptr;
    // The three flags are copied into the handler, so the table text isn't read again on
    // activation. The genre is activated for an effective activation, and the selection of the
    // same nature needs cible besides. The genre comes first, then the selection, then the
    // repartition hook, so the hook sees the tab's genre already switched.
    return [genre, memeNature, repartition](TObjetAffichage* objet, bool effectif, bool cible) {
        // The cast is unchecked and holds because ConstruireArborescence sets this handler on
        // TOngletVOK objects. Putting it on a display would be undefined behaviour.
        auto* onglet = static_cast<TOngletVOK*>(objet);
        if (effectif) {
            if (genre)
                onglet->ActiverGenre(true);
            if (memeNature && cible)
                onglet->SelectionnerMemeNature();
        }
        // The repartition displays work on tables of the current structure, however the tab is reached.
        if (repartition && CrochetsDesGroupesDeTravail().ReconstruireTablesRepartition)
            CrochetsDesGroupesDeTravail().ReconstruireTablesRepartition();
    };
}

// Lets the tables leave a text out: a null or empty key gives an empty string without asking for a
// translation. That is the usual case of the short title, which few tab rows fill in.
std::string Traduit(const char* cle)
{
    return cle != nullptr && *cle != '\0' ? TraduireCle(cle) : std::string();
}

// Works in two passes, the tabs and then the displays, because a display is attached to a tab
// found by name. A tab therefore has to be created before the first display row that names it.
void ConstruireArborescence(TGroupeDeTravailVOK* groupe, std::string_view id)
{
    const TTableGroupe* table = TableGroupe(id);
    TGroupesDeTravailVOK* groupes = groupe->Groupes();
    // Without a table or without the owning set of workgroups, the group stays empty and nothing
    // is reported. groupes is needed further down for the images, which is why it is tested before
    // the first object is made.
    if (table == nullptr || groupes == nullptr)
        return;
    for (const TLigneOnglet& ligne : table->Onglets) {
        std::string_view nom = ligne.Onglet;
        // The suffix marks the tab that is current when the group is first shown, and it is not
        // part of the name. It has 8 characters with its leading space: "MAT (first)" has 11 and
        // leaves "MAT", the spelling the display rows use.
        const bool premier = nom.ends_with(" (first)");
        if (premier)
            nom.remove_suffix(8);
        // The pointer isn't kept in this function. The tab receives its group as parent, and the
        // second pass gets it back through the group's own collection.
        auto* onglet = new TOngletVOK(groupe, std::string(nom));
        onglet->Libelle = Traduit(ligne.Titre);
        onglet->LibelleCourt = Traduit(ligne.TitreCourt);
        // 255 stands for a tab without genre, since 0 is a real genre, used by the PROF tabs. The
        // TGroupeDeTravailGEP handler tests the same value. A table number must stay below 255, as
        // the cast to 8 bits would silently wrap a larger one.
        uint32_t genre = 255;
        if (std::string_view(ligne.Genre) != "none")
            LireNombre(ligne.Genre, genre);
        onglet->Genre = static_cast<uint8_t>(genre);
        // Tabs decode their phrase here without a check. A misspelt phrase gives Inconnue, so the
        // tab exists but is hidden by its first update, whereas a display with such a phrase isn't
        // created at all.
        onglet->OnMiseAJour = RegleObjet(RegleVisibilite(ligne.Visible));
        onglet->OnActivation = SelectionOnglet(ligne.SurSelection);
        // Sets which tab the group opens on. It is done while building, without passing through
        // SelectionOnglet's handler by any call made here.
        if (premier)
            groupe->SousObjets()->FixerCourant(onglet);
    }
    for (const TLigneAffichage& ligne : table->Affichages) {
        // The cast gives null both for a missing tab and for an object of another type, so one
        // test covers the two cases.
        auto* onglet = dynamic_cast<TOngletVOK*>(groupe->Onglets()->OngletParNom(ligne.Onglet));
        TAutresAffichage autres;
        // A row with an unknown tab or an unreadable option is passed over without a message, and
        // the rest of the table is still built. When a new display doesn't appear, look first at
        // its tab name and at its options.
        if (onglet == nullptr || !LireAutresAffichage(ligne.Autres, autres))
            continue;
        // The choice of class has to be made before anything else is set, as it can't be changed
        // afterwards. Both kinds are then filled in through the common base pointer, so the lines
        // below serve both.
        TAffichageVOK* affichage = autres.Pages ? new TAffichageVOKTabs(onglet, ligne.Affichage)
                                                : new TAffichageVOK(onglet, ligne.Affichage);
        affichage->Libelle = Traduit(ligne.Titre);
        affichage->Description = Traduit(ligne.Description);
        // The table names the image and the workgroups translate this name. groupes can't be null
        // at this point, thanks to the test at the top.
        affichage->AffecterImage(groupes->ImageAffichage(ligne.Image));
        affichage->FixerClasseFiche(ligne.ClasseFiche);
        affichage->ClasseListe = ligne.ClasseListe;
        affichage->Genre = ligne.Genre;
        affichage->Nature = ligne.Nature;
        affichage->ModePeriodes = ligne.Periodes;
        affichage->FicheALargeurNecessaire = autres.LargeurNecessaire;
        affichage->OptionsIntegration = autres.OptionsIntegration;
        affichage->GroupesMenuContextuel = autres.GroupesMenuContextuel;
        // The action class is set only when the option is present, so a display without "letters"
        // keeps its default ClasseActionCourrier. The argument alone can't tell this, since a bare
        // "letters" gives 0. Class names are text here, so renaming an action class doesn't raise
        // a compile error on these lines.
        if (autres.Courrier) {
            affichage->ClasseActionCourrier = "TQxActionPublipostageCourrier";
            affichage->ArgumentActionCourrier = autres.ArgumentCourrier;
        }
        if (autres.SMS) {
            affichage->ClasseActionSMS = "TQxActionPublipostageSMS";
            affichage->ArgumentActionSMS = autres.ArgumentSMS;
        }
        // Names the class that supplies the mailing data for the displays on participants; the
        // other displays keep the default of the field.
        if (autres.SourceParticipants)
            affichage->ClasseInfosPublipostage = "TInfosPublipostageFromAffichageListeParticipantSession";
        // autres.Visible was checked while the options were read, so Inconnue written in the table
        // doesn't get this far. A display under a hidden tab has its own rule, which isn't
        // combined here with the rule of the tab.
        affichage->OnMiseAJour = RegleObjet(autres.Visible);
        if (autres.Premier)
            onglet->SousObjets()->FixerCourant(affichage);
    }
}

// The common part of the workgroups' constructors.
void Construire(TGroupeDeTravailVOK* groupe, TRegleVisibilite regle, bool titres = true)
{
    // Runs in the body of the derived constructors, when the TGroupeDeTravailVOK part is complete,
    // so Identifiant() and Groupes() can be used. With titres false the group is described without
    // its titles, and the caller must supply them.
    DecrireGroupeDeTravail(groupe, titres);
    // Set before the constructor body goes on, so a group that needs another update handler has to
    // assign its own after Construire returns. Assigning it earlier would see it overwritten here.
    groupe->OnMiseAJour = RegleGroupe(regle);
    // The tree is chosen by the identifier received at construction and not by the class of the
    // group. A class built with an identifier that has no table gets its flags but no tabs.
    ConstruireArborescence(groupe, groupe->Identifiant());
}

} // namespace

// Shown whatever the mode; without a loaded base it is visible but disabled. Restrictions of
// consultation mode are left to the rules of its tabs and displays.
TGroupeDeTravailDonnee::TGroupeDeTravailDonnee(TGroupesDeTravailVOK* groupes, const std::string& identifiant)
    : TGroupeDeTravailVOK(groupes, identifiant)
{
    Construire(this, TRegleVisibilite::Toujours);
}

// In consultation mode the whole group depends on AbsencesSemaine. The PROF tab has a rule of its
// own, AbsencesParProfesseur, so the group can be shown while this tab is hidden.
TGroupeDeTravailAbsence::TGroupeDeTravailAbsence(TGroupesDeTravailVOK* groupes, const std::string& identifiant)
    : TGroupeDeTravailVOK(groupes, identifiant)
{
    Construire(this, TRegleVisibilite::AbsencesSemaine);
}

// Hidden in consultation mode unless the context allows the councils; its two tabs have the rule
// "always" and so add no condition.
TGroupeDeTravailConseil::TGroupeDeTravailConseil(TGroupesDeTravailVOK* groupes, const std::string& identifiant)
    : TGroupeDeTravailVOK(groupes, identifiant)
{
    Construire(this, TRegleVisibilite::Conseils);
}

// Follows StructuresTRMD for the whole group, not just for the TRMD tab, since that tab's own rule
// is "always".
TGroupeDeTravailPrevision::TGroupeDeTravailPrevision(TGroupesDeTravailVOK* groupes, const std::string& identifiant)
    : TGroupeDeTravailVOK(groupes, identifiant)
{
    Construire(this, TRegleVisibilite::StructuresTRMD);
}

// Takes the same rule as TGroupeDeTravailDonnee: visible in both modes, enabled once a base is
// loaded.
TGroupeDeTravailPreparation::TGroupeDeTravailPreparation(TGroupesDeTravailVOK* groupes, const std::string& identifiant)
    : TGroupeDeTravailVOK(groupes, identifiant)
{
    Construire(this, TRegleVisibilite::Toujours);
}

TGroupeDeTravailService::TGroupeDeTravailService(TGroupesDeTravailVOK* groupes, const std::string& identifiant)
    : TGroupeDeTravailVOK(groupes, identifiant)
{
    // Its titles are its update handler's: empty until the tree is first recomputed.
    Construire(this, TRegleVisibilite::Services, false);
    // Replaces the handler that Construire has just set, which is why it comes after that call.
    // The common rule is built again and kept inside the new handler, so the flags are still
    // computed in one place and the titles are added on top.
    OnMiseAJour = [regle = RegleGroupe(TRegleVisibilite::Services)](void* contexte, TObjetAffichage* objet,
                                                                   bool& change) {
        // Must run first, because it assigns change and would erase a true set by the titles. The
        // code after it can turn change to true but leaves a true from the flags alone.
        regle(contexte, objet, change);
        const std::string titre = TraduireCle("WinMenusServicesEtVS");
        const std::string titreCourt = TraduireCle("WinMenusServicesEtVSCourt");
        // The texts are translated at each update and compared before they are stored, so a change
        // is reported when a text really differs. On the first run the labels are empty, hence
        // different, and the titles count as a change; on the next, with the same translations,
        // they don't.
        if (objet->Libelle != titre || objet->LibelleCourt != titreCourt) {
            objet->Libelle = titre;
            objet->LibelleCourt = titreCourt;
            change = true;
        }
    };
}

// Doesn't use Construire, for its tabs come from OngletsGEP() and its titles depend on the loaded
// base. It therefore sets the title, flags and handlers itself, and builds its tabs even when
// groupes is null.
TGroupeDeTravailGEP::TGroupeDeTravailGEP(TGroupesDeTravailVOK* groupes, const std::string& identifiant)
    : TGroupeDeTravailVOK(groupes, identifiant)
{
    DecrireGroupeDeTravail(this, false);
    // Tells the GEP module that the group exists; the destructor takes it back. The pair keeps one
    // flag and not a count, so it fits a single group alive at a time.
    FixerGroupeGEPExiste(true);
    Libelle = LibelleCourt = NomGroupeGEP(false);
    // Always shown, enabled with a base; a change of either flag or of the title counts.
    const auto titre = [](void* contexte, TObjetAffichage* objet, bool& change, bool groupe) {
        // Shared by the group and its displays; groupe picks which of the two titles is read. The
        // old sum and title are taken before the fields are overwritten, as the test at the end
        // needs them. When a base is loaded for a visible object the sum goes from 1 to 2; a title
        // that differs is a change by itself, even with the flags unchanged.
        const bool base = Contexte(contexte).BaseChargee;
        const int avant = int(objet->Visible) + int(objet->Actif);
        const std::string ancien = objet->Libelle;
        objet->Libelle = groupe ? NomGroupeGEP(base) : TitreAffichageGEP(base);
        objet->LibelleCourt = objet->Libelle;
        objet->Visible = true;
        objet->Actif = base;
        change = avant != int(objet->Visible) + int(objet->Actif) || ancien != objet->Libelle;
    };
    OnMiseAJour = [titre](void* contexte, TObjetAffichage* objet, bool& change) { titre(contexte, objet, change, true); };
    // The common veto comes first, and AutoriserEntreeGEP is asked only if that veto let the
    // change through. Reversing the order would run the GEP check for a change that is refused
    // anyway.
    OnAvantActivation = [](TObjetAffichage* objet, bool effectif, bool& accepte) {
        TGroupesDeTravailVOK::PeutChanger(objet, effectif, accepte);
        if (accepte)
            accepte = AutoriserEntreeGEP(effectif);
    };
    // Captures this, which is sound as long as the handler stays in the object it belongs to. A
    // non-effective activation records nothing.
    OnActivation = [this](TObjetAffichage*, bool effectif, bool) {
        if (!effectif)
            return;
        // The number is written in two places, the current workgroup and the shared display state,
        // and the two must stay equal. TGroupeDeTravailRencontre does the same in its handler, so
        // a change to one calls for a change to the other.
        NumeroGroupeDeTravailCourant = Numero;
        EtatAffRessource().GroupeDeTravail = Numero;
        FixerGroupeGEPCourant(true);
    };
    // Lowers the flag raised by OnActivation. It ignores its argument, so a non-effective
    // deactivation lowers the flag too.
    OnDesactivation = [](TObjetAffichage*, bool) { FixerGroupeGEPCourant(false); };
    for (const TOngletGEP& o : OngletsGEP()) {
        auto* onglet = new TOngletVOK(this, o.Id);
        onglet->Libelle = TraduireCle(o.Titre);
        onglet->LibelleCourt = onglet->Libelle;
        onglet->Genre = o.Genre;
        // The current GEP tab is recorded even when the activation isn't effective; the genre is
        // switched only for an effective one, and not for 255, the mark of a tab without genre.
        // The tab is taken from the argument and not captured, so the same code serves all the
        // tabs of the loop.
        onglet->OnActivation = [](TObjetAffichage* objet, bool effectif, bool) {
            auto* tab = static_cast<TOngletVOK*>(objet);
            FixerOngletGEPCourant(tab->Identifiant());
            if (effectif && tab->Genre != 255)
                tab->ActiverGenre(true);
        };
        // OngletsGEP() has no mark for the first tab: the first one met while the group has no
        // current tab becomes current, and the later ones leave it alone.
        if (SousObjets()->Courant() == nullptr)
            SousObjets()->FixerCourant(onglet);
        // A GEP tab has exactly one display made here, with the identifier LISTE. Its path
        // therefore differs from the others by the tab name alone.
        auto* affichage = new TAffichageVOK(onglet, "LISTE");
        // A missing owner costs the display its image and nothing more, unlike in
        // ConstruireArborescence, which gives up the whole tree in that case.
        if (groupes != nullptr)
            affichage->AffecterImage(groupes->ImageAffichage("AffichageListe"));
        affichage->FixerClasseFiche(o.ClasseFiche);
        affichage->ClasseListe = o.ClasseListe;
        affichage->Genre = o.GenreAffichage;
        // A display with a genre has a title that follows the base, so it gets an update handler.
        // With genre 0 the title is fixed, no handler is set and its flags are not tied to the
        // base.
        if (o.GenreAffichage != 0) {
            // Starting title as if no base were loaded; the first update with a base puts the
            // right one in its place and reports the change if the text differs.
            affichage->Libelle = affichage->LibelleCourt = TitreAffichageGEP(false);
            affichage->Description = TraduireCle("WinArborescenceListeDescriptionGEPSCONET");
            // The helper is captured by value, since it is a local of the constructor and the
            // handler outlives it. The final false asks for the display's title instead of the
            // group's.
            affichage->OnMiseAJour = [titre](void* contexte, TObjetAffichage* objet, bool& change) {
                titre(contexte, objet, change, false);
            };
        } else {
            affichage->Libelle = TraduireCle("WinArborescenceListe");
            affichage->Description = TraduireCle("WinArborescenceListeDescription");
        }
        onglet->SousObjets()->FixerCourant(affichage);
    }
}

// Takes back the declaration made in the constructor, so that the GEP module doesn't go on
// believing in a group that is gone.
TGroupeDeTravailGEP::~TGroupeDeTravailGEP() { FixerGroupeGEPExiste(false); }

// In consultation mode it depends on CourrierSMS. Its tabs have "nothing" as their selection text,
// so they get no activation handler from SelectionOnglet.
TGroupeDeTravailCourrier::TGroupeDeTravailCourrier(TGroupesDeTravailVOK* groupes, const std::string& identifiant)
    : TGroupeDeTravailVOK(groupes, identifiant)
{
    Construire(this, TRegleVisibilite::CourrierSMS);
}

// Builds the common tree, then sets its own handlers for entering the group. They come after
// Construire because assigning a handler discards whatever one was there before.
TGroupeDeTravailRencontre::TGroupeDeTravailRencontre(TGroupesDeTravailVOK* groupes, const std::string& identifiant)
    : TGroupeDeTravailVOK(groupes, identifiant)
{
    Construire(this, TRegleVisibilite::Rencontres);
    // Its tabs and displays keep the common veto; the workgroup adds the meetings' prerequisites.
    OnAvantActivation = [](TObjetAffichage* objet, bool effectif, bool& accepte) {
        // The prerequisites are examined for an effective change that the common veto accepts.
        // PeutGererRencontres shows a message when it refuses, so calling it for a non-effective
        // request would open a box while nothing is being entered.
        TGroupesDeTravailVOK::PeutChanger(objet, effectif, accepte);
        if (accepte && effectif)
            accepte = PeutGererRencontres();
    };
    // Since this handler stands in place of any earlier one, it has to record the current
    // workgroup itself, in both places. A creation that yields null leaves FFicheRencontre empty,
    // and the next effective entry tries again.
    OnActivation = [this](TObjetAffichage*, bool effectif, bool) {
        if (!effectif)
            return;
        NumeroGroupeDeTravailCourant = Numero;
        EtatAffRessource().GroupeDeTravail = Numero;
        // Made once, on the first entry; it then lives as long as the workgroups.
        if (!FFicheRencontre)
            FFicheRencontre = CreerClasseAffichage("TFicheRencontre");
    };
}

// Defined here and not in the header, so the members are destroyed in a unit that includes the
// full QWidget type.
TGroupeDeTravailRencontre::~TGroupeDeTravailRencontre() = default;

// Checks students, then responsables, then courses, and stops at the first that is missing, so the
// user gets one reason at a time. With 300 students, no responsable and no course, the message
// speaks of the responsables; once they exist, the next attempt speaks of the courses. It has a
// visible effect on failure, so don't use it as a silent test.
bool PeutGererRencontres()
{
    std::string raison;
    // Students count as missing when their management is switched off, even if records exist; the
    // number is then not asked for. The message joins two translated lines, what is missing and
    // how to remedy it.
    if (!InfosBase().GestionEleves || NombreEleves() == 0)
        raison = TraduireCle("WinAffRencontreCreerElevesPourGerer") + "\n" +
                 TraduireCle("WinAffRencontreImporterOuActiverEleves");
    else if (NombreDeResponsables() == 0)
        raison = TraduireCle("WinAffRencontreCreerResponsablesPourGerer") + "\n" +
                 TraduireCle("WinAffRencontreAccesResponsables");
    else if (NombreCours() == 0)
        raison = TraduireCle("WinAffRencontreCreerCoursPourGerer");
    // An empty reason is the sign of success, so a branch above has to produce some text to
    // refuse. For courses this text is the translation alone, without the line break that the two
    // other branches add.
    if (raison.empty())
        return true;
    // The box has just an OK button and its answer isn't used: the user is informed and the false
    // that follows makes OnAvantActivation refuse the entry.
    AfficherMessage(true, raison, TraduireCle("WinAffRencontreGestionImpossible"), true, 0, BoutonsMessage::OK, 0);
    return false;
}
