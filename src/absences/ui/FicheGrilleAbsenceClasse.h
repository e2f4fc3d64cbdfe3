#pragma once

// The updated timetable of one resource (class, part, group, room, teacher or student) for one week: its
// week after absences, cancellations, substitutions and study halls in a timetable grid, the updated course
// sheet on the course pressed, and a context menu to cancel or restore a course, delete a substitute, turn a
// course into a study hall or back, or change its duration for the week; the cancelled courses may be hidden.

#include "absences/EmploiDuTempsParSemaine.h"
#include "controls/lists/FormAffichageVOK.h"
#include "framework/time/Semaines.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <memory>

class TGrilleZoom;
class TObjetDomaine;
class TQxMenuItem;
class TQxPopupMenu;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheGrilleAbsenceClasse : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheGrilleAbsenceClasse(QWidget* parent = nullptr);
    ~TFicheGrilleAbsenceClasse() override;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    std::string Titre() const override;

    // Another resource shown: made current in the lists, the display refreshed.
    void AfficherRessource(uint8_t genre, uint32_t ressource);
    // Shown in the current week without a refresh of the display.
    void ChangerRessource(uint8_t genre, uint32_t ressource);
    void ChangerSemaine(const TypeDomaineHebdomadaire& semaines);
    // The grid must show a course whose block it lacks: a cancelled course while those are hidden.
    void CoursMasque(uint32_t cours);

    // The context menu's items set for the course of the sheet (all hidden without one).
    void PreparerMenu();
    void SupprimerOuAnnuler();
    void Desannuler();
    void BasculerPermanence();
    void ModifierDuree();
    void BasculerMasquage();
    void BasculerCoursLies();

    // ---- Reached by the tests ----
    TGrilleZoom* Grille() const { return FGrille; }
    TObjetDomaine* Selecteur() const { return FSelecteur; }
    TQxSkinPanelTitre* PanelTitre() const { return FTitre; }
    TQxPopupMenu* Menu() const { return FMenu; }
    TQxMenuItem* ItemSupprimer = nullptr;
    TQxMenuItem* ItemModifier = nullptr;
    TQxMenuItem* ItemModifierDuree = nullptr;
    TQxMenuItem* ItemDesannuler = nullptr;
    TQxMenuItem* ItemPermanence = nullptr;
    uint8_t Genre() const { return FGenre; }
    uint32_t Ressource() const { return FRessource; }
    bool ModeEleve() const { return FModeEleve; }
    // The duration chosen by the duration command; the tests answer in its place.
    std::function<int32_t(int32_t duree, int32_t maximum)> ChoixDuree;

private:
    class TObservateur;
    void Creer();
    void RemplirTitre(bool avecRessource);
    void TitrerColonnes();
    void ActualiserSelecteur();
    void ReglerGrille();
    uint32_t CoursConcerne() const;
    void Refus() const;

    TQxSkinPanel* FPanelFond = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinPanel* FPanelGrille = nullptr;
    TGrilleZoom* FGrille = nullptr;
    TObjetDomaine* FSelecteur = nullptr;
    TQxPopupMenu* FMenu = nullptr;
    std::unique_ptr<TObservateur> FObservateur;
    uint8_t FGenre = 2;
    uint32_t FRessource = 0;
    bool FModeEleve = false;
    uint32_t FPeriodeSauvee = 0;
};

// The display shown and current, null otherwise; whether it is between Entrer and Sortir.
TFicheGrilleAbsenceClasse* FicheGrilleAbsenceClasse();
bool GrilleAbsenceClasseActive();
// Hide the cancelled courses (false at start).
bool& MasquerCoursAnnules();

// Enters the display class and fills the hooks that wait for it (called from InscrireInterfaceAbsences()).
void InscrireFicheGrilleAbsenceClasse();
