#pragma once

#include "framework/base/Crochets.h"
#include "settings/InfosBase.h"

#include <cstdint>
#include <functional>
#include <string>

class TQxbsSkinData;
struct TJeuxCouleurs;

// What the parameter windows ask of the units above them: the shell's skins, displays and workgroups, the
// resident windows, the lists. A step whose owner is absent is skipped.
struct CrochetsFenetresParametres {
    // ---- the shell
    // Skin 1 of the application (the workgroups' colour set), given to the windows it creates.
    std::function<TQxbsSkinData*()> SkinFiches;
    // The rights of the consultation mode in force.
    std::function<DroitsConsultation()> DroitsConsultationEnVigueur;
    // Before closing: the list display of the current genre applies its columns again (unless in the GEP
    // workgroup) and the displays are refreshed.
    std::function<void()> RafraichirAffichagesALaFermeture;
    // After the window closed, when no subject-weights window took the refresh: every display refreshed.
    std::function<void()> RafraichirTousAffichages;
    // The colour set given to the workgroups, then skin 1 given again to the resident forms.
    std::function<void(const TJeuxCouleurs& jeu)> AppliquerJeuCouleursGroupes;
    // The workgroups' colour choice kept, and the main screen's workgroup strip rebuilt.
    std::function<void()> ReconstruireBandeauGroupes;
    // The reset of the shell's base-dependent state for a new base, before the grid window opens.
    std::function<void()> ReinitialiserNouvelleBase;

    // ---- the resident windows
    std::function<bool()> FicheCoursVisible;
    VOK_ATTEND(FicheCoursVisible, "courses/ui/", "les listes et fiches de cours");
    std::function<void()> CacherFicheCours;
    VOK_ATTEND(CacherFicheCours, "courses/ui/", "les listes et fiches de cours");
    std::function<void()> CacherFicheCoursActualisee;
    VOK_ATTEND(CacherFicheCoursActualisee, "courses/ui/", "les listes et fiches de cours");
    // When the course sheet follows the current display: its refresh flag set and the current course shown.
    std::function<void()> RafraichirFicheCours;
    VOK_ATTEND(RafraichirFicheCours, "courses/ui/", "les listes et fiches de cours");
    // The course lists and timetable grids of the current workgroup, for the current course.
    std::function<void()> RafraichirCoursEtGrilles;
    VOK_ATTEND(RafraichirCoursEtGrilles, "courses/ui/", "les listes et fiches de cours");
    // The selection dialog is visible.
    std::function<bool()> SelectionVisible;
    VOK_ATTEND(SelectionVisible, "lists/selection/", "la fenêtre de sélection des ressources");

    // ---- the lists
    // The editing state of the list services reset.
    std::function<void()> ReinitialiserEditionListes;
    VOK_ATTEND(ReinitialiserEditionListes, "forecast/ServicesListesParametres", "les services de listes des paramètres");
    // The family lists' cached object forgotten (before the family kind changes).
    std::function<void()> OublierObjetFamille;
    VOK_ATTEND(OublierObjetFamille, "lists/WinAffFamille", "les colonnes de familles des listes");
    // The pending re-sort of the current list, then its display refreshed.
    std::function<void()> TrierListeCourante;
    VOK_ATTEND(TrierListeCourante, "lists/ui/FicheAffichageEnListe", "les listes de ressources");

    // ---- the placement's windows and the absences
    // The study-hall display current: its ranges rebuilt and refreshed.
    std::function<void()> RafraichirPermanences;
    // The subject-weights window refreshed; false when it is not open.
    std::function<bool()> RafraichirPoidsMatieres;
    // The absences calendar tables, when the calendar changed.
    std::function<void()> RecalculerCalendrierAbsences;
    VOK_ATTEND(RecalculerCalendrierAbsences, "absences/ui/FicheGrilleAbsences", "les absences et remplacements");
    // The week selections of the timetable prints back to their start (a new base).
    std::function<void()> ReinitialiserSemainesImpressions;
    VOK_ATTEND(ReinitialiserSemainesImpressions, "printing/timetables/", "les impressions des emplois du temps");
    // The cancel flag of the base construction from GEP.
    std::function<void()> AnnulerConstructionGEP;
    VOK_ATTEND(AnnulerConstructionGEP, "exchange/gep/ui/", "la construction d'une base depuis GEP");
};
VOK_CROCHETS(CrochetsFenetresParametres, SkinFiches, DroitsConsultationEnVigueur, RafraichirAffichagesALaFermeture,
             RafraichirTousAffichages, AppliquerJeuCouleursGroupes, ReconstruireBandeauGroupes,
             ReinitialiserNouvelleBase, FicheCoursVisible, CacherFicheCours,
             CacherFicheCoursActualisee, RafraichirFicheCours, RafraichirCoursEtGrilles, SelectionVisible,
             ReinitialiserEditionListes, OublierObjetFamille, TrierListeCourante, RafraichirPermanences,
             RafraichirPoidsMatieres, RecalculerCalendrierAbsences,
             ReinitialiserSemainesImpressions, AnnulerConstructionGEP);
CrochetsFenetresParametres& CrochetsDesFenetresParametres();
