#pragma once

// What the course commands ask of the windows built above them: the choosers of a value, where the user
// stands (workgroup, display, open grids) and the refreshes of the course list, the timetable grids, the
// planning and the course window. Each member is filled by the unit named beside it; an empty member is
// not called and the command goes on as if no such window were open (an empty chooser answers "cancelled").

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A rectangle on the screen (a cell, a window), for the choosers placed over it; empty: the chooser's usual
// place.
struct TRectangleCellule {
    int32_t X = 0, Y = 0, Largeur = 0, Hauteur = 0;
    bool Vide() const { return Largeur <= 0 || Hauteur <= 0; }
};

// One column of a chooser: its title and width in pixels.
struct TColonneChoixCours {
    std::string Titre;
    int32_t Largeur = 0;
};

// A chooser over the shared selection window: its caption, cancel button, columns, one row of cell texts per
// choice (the rows shown in red apart) and, for the modality, the co-teaching check box.
struct TDemandeChoixCours {
    std::string Titre;
    std::string TexteAnnuler;
    std::vector<TColonneChoixCours> Colonnes;
    std::vector<std::vector<std::string>> Lignes;
    std::vector<bool> LignesRouges;
    bool Modalites = false; // the window lists the modalities itself and answers the record chosen
    bool AvecCoEnseignement = false;
    uint8_t EtatCoEnseignement = 0; // 0 clear, 1 ticked, 2 greyed
    // The courses the command changes: the co-teaching box is refused when one of them cannot be co-taught.
    std::vector<uint32_t> Cours;
    // Over which the window opens; empty: beside the current list.
    TRectangleCellule Rectangle;
};
struct TReponseChoixCours {
    int32_t Ligne = 0; // from 1; 0 when none was picked
    uint32_t Valeur = 0; // the modality record chosen
    uint8_t EtatCoEnseignement = 0;
};

// What the periods command shares with its chooser, by calendar rank (1 and 2): the weeks to give to every
// course (common), the weeks each keeps where it has them (partial), whether a selected course uses the
// calendar and whether one of them covers weeks 1 to 52.
struct TChoixPeriodesCours {
    std::array<TypeDomaineHebdomadaire, 3> Communes{}, Partielles{};
    std::array<bool, 3> Utilise{}, AnneeComplete{};
};

// Where the user stands when a command on courses runs.
struct TSituationAffichagesCours {
    int32_t NumeroGroupe = 0; // the current workgroup: 3 the timetable, 7 the councils
    std::string Groupe, Onglet, Affichage;
    uint8_t GenreCourant = 0; // the display genre: 2 teachers, 3 classes, 5 groups, 6 rooms, 7 courses
    bool GrilleCourante = false;        // the timetable grid window is the current display
    bool ZoomVisible = false;           // and its zoom panel shows
    bool PlanningOuvert = false;        // the planning window is open
    bool PlanningVerrouille = false;    // the planning keeps its own weeks
    bool CoursRessourceCourant = false; // the display of the courses of a resource is current
    bool SelectionDepuisGrille = false; // the course selection was made on the timetable grid
    bool PlanningConseilUneSession = false; // the council planning shows one session
    bool ListeCoursExiste = false;      // the course list display exists

    bool EstAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage) const
    {
        return Groupe == groupe && Onglet == onglet && Affichage == affichage;
    }
};

struct CrochetsCommandesCours {
    // ---- Choosers ----
    // The shared selection window run next to the current list; false when cancelled.
    std::function<bool(const TDemandeChoixCours& demande, TReponseChoixCours& reponse)> Choisir;
    VOK_PAR_INTERFACE(Choisir, "courses/ui/FenetresCours", "la liste des cours (fenêtre de sélection partagée)");
    // The weighting chooser over the rectangle (empty: the screen's work area): the weighting chosen; false
    // when cancelled.
    std::function<bool(uint32_t& ponderation, const TRectangleCellule& rectangle)> ChoisirPonderation;
    VOK_PAR_INTERFACE(ChoisirPonderation, "settings/ui/FicSaisiePonderation", "le choix d'une pondération");
    // The alternation chooser, the same way: the alternation chosen; false when cancelled.
    std::function<bool(uint32_t& alternance, const TRectangleCellule& rectangle)> ChoisirAlternance;
    VOK_PAR_INTERFACE(ChoisirAlternance, "settings/ui/FicSaisiePonderation", "le choix d'une alternance");
    // The discipline chooser, the same way: the discipline chosen; false when cancelled.
    std::function<bool(uint32_t& discipline, const TRectangleCellule& rectangle)> ChoisirDiscipline;
    VOK_PAR_INTERFACE(ChoisirDiscipline, "settings/ui/FicSaisiePonderation", "le choix d'une discipline");
    // The periods chooser: the periods of each calendar ticked into the common or partial weeks of the choice,
    // which the chooser keeps valid; false when cancelled.
    std::function<bool(TChoixPeriodesCours& choix)> ChoisirPeriodes;
    VOK_PAR_INTERFACE(ChoisirPeriodes, "courses/ui/LiensListeCours", "la liste des cours (fenêtre de sélection partagée)");
    // A yes/no box with a check box (the box's state in and out); its modal result.
    std::function<int32_t(const std::string& texte, const std::string& caseACocher, bool& coche)> ConfirmerAvecCase;
    VOK_PAR_INTERFACE(ConfirmerAvecCase, "shell/LiensFenetres", "les liens des fenêtres");
    // A yes/no box with two options under a caption and a question (the first option chosen in and out); its
    // modal result.
    std::function<int32_t(const std::string& titre, const std::string& texte, const std::string& legende,
                          const std::string& question, const std::string& option1, const std::string& option2,
                          bool& premiere)>
        ConfirmerAvecOptions;
    VOK_PAR_INTERFACE(ConfirmerAvecOptions, "shell/LiensFenetres", "les liens des fenêtres");
    // ---- Where the user stands ----
    std::function<TSituationAffichagesCours()> Situation;
    VOK_PAR_INTERFACE(Situation, "shell/LiensFenetres", "les liens des fenêtres");
    // The council planning's session concerns the course.
    std::function<bool(uint32_t cours)> CoursConcerneSessionConseil;
    // ---- Course selection of the displays (display genre 7) ----
    // Its rows deselected in the course list and both arrays emptied.
    std::function<void()> ViderSelectionCours;
    VOK_PAR_INTERFACE(ViderSelectionCours, "courses/ui/FenetresCours", "la liste des cours");
    // The course's row selected in the course list (when `ligne`) and the course put in the selection array;
    // without `ligne`, only in the array of the courses the grids show as selected.
    std::function<void(uint32_t cours, bool ligne)> SelectionnerCours;
    VOK_PAR_INTERFACE(SelectionnerCours, "courses/ui/FenetresCours", "la liste des cours");
    // ---- Refreshes ----
    // The course window hidden while a treatment runs.
    std::function<void()> CacherFicheCours;
    VOK_PAR_INTERFACE(CacherFicheCours, "courses/ui/FicheCours", "la fiche des cours");
    // The course mask shown again from the main course context.
    std::function<void()> AfficherMasqueCours;
    VOK_PAR_INTERFACE(AfficherMasqueCours, "courses/ui/FicheCours", "la fiche des cours");
    // The current block of the main window redrawn.
    std::function<void()> RedessinerBlocCourant;
    VOK_PAR_INTERFACE(RedessinerBlocCourant, "shell/LiensFenetres", "les liens des fenêtres");
    // The blocks of the courses redrawn in the panes of the timetable grid window (with their labels and the
    // unplaced-courses window) when it is the current display, and in the planning window when open.
    std::function<void(const std::vector<uint32_t>& cours)> RedessinerCoursDansGrilles;
    VOK_PAR_INTERFACE(RedessinerCoursDansGrilles, "shell/LiensFenetres", "les liens des fenêtres");
    // The displays refreshed while the courses of a resource are shown.
    std::function<void()> ActualiserAffichages;
    VOK_PAR_INTERFACE(ActualiserAffichages, "shell/LiensFenetres", "les liens des fenêtres");
    // The grid window's zoom label redrawn with its own data.
    std::function<void()> RedessinerLabelZoom;
    VOK_PAR_INTERFACE(RedessinerLabelZoom, "shell/LiensFenetres", "les liens des fenêtres");
    // The planning shows the course over the weeks (unless locked on its own), on the day of the place when
    // one is given.
    std::function<void(uint32_t cours, bool semaines, bool jour, uint32_t place)> MontrerCoursDansPlanning;
    VOK_PAR_INTERFACE(MontrerCoursDansPlanning, "grid/FicheAffPlanning", "le planning des cours");
    // The current display of the services workgroup refreshed.
    std::function<void()> ActualiserAffichageServices;
    VOK_PAR_INTERFACE(ActualiserAffichageServices, "shell/LiensFenetres", "les liens des fenêtres");
    // The list display of the current genre refreshed, its rows rebuilt when asked.
    std::function<void(bool reconstruire)> ActualiserListe;
    VOK_PAR_INTERFACE(ActualiserListe, "courses/ui/FicheListeCours", "la liste des cours");
    // The grid window refreshed (the selection shown again).
    std::function<void()> ActualiserGrille;
    VOK_PAR_INTERFACE(ActualiserGrille, "shell/LiensFenetres", "les liens des fenêtres");
    // The panes of the grid window and the planning window reset before the inter-class flag changes.
    std::function<void()> ReinitialiserGrilles;
    VOK_PAR_INTERFACE(ReinitialiserGrilles, "shell/LiensFenetres", "les liens des fenêtres");
    // A placed course taken out of the open grids while it changed comes back into them at its place.
    std::function<void(uint32_t cours)> RemettreCoursDansGrilles;
    VOK_PAR_INTERFACE(RemettreCoursDansGrilles, "shell/LiensFenetres", "les liens des fenêtres");
};
VOK_CROCHETS(CrochetsCommandesCours, Choisir, ChoisirPonderation, ChoisirAlternance, ChoisirDiscipline, ChoisirPeriodes, ConfirmerAvecCase, ConfirmerAvecOptions, Situation, CoursConcerneSessionConseil,
             ViderSelectionCours, SelectionnerCours, CacherFicheCours, AfficherMasqueCours, RedessinerBlocCourant,
             RedessinerCoursDansGrilles, ActualiserAffichages, RedessinerLabelZoom, MontrerCoursDansPlanning,
             ActualiserAffichageServices, ActualiserListe, ActualiserGrille, ReinitialiserGrilles,
             RemettreCoursDansGrilles);
CrochetsCommandesCours& CrochetsDesCommandesCours();

// Where the user stands; nothing shown when no window answers.
TSituationAffichagesCours SituationAffichagesCours();
