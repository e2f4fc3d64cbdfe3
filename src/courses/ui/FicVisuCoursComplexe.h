#pragma once

// The complex course view: one complex course with its sessions, the course's and the selected session's
// resources beside the session grid, the session buttons, the lock of the sessions and the print options.
// The complex courses window embeds it and gives it the course's precisions and context.

#include "controls/lists/QxSelec.h"
#include "controls/skin/QxSkinFrame.h"
#include "courses/ui/WinGComp.h"
#include "courses/WinVisuCoursComplexe.h"
#include "framework/services/UtilitairesCouleur.h"
#include "placement/model/TypesDiagnostics.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxMultiListes;
class TQxSkinCheckBox;
class TQxSkinRadioButton;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TVokPanel;

// The partition chooser of the view: the classes offering partitions, each partition line checked when
// chosen; validating adds the checked partitions to the chosen ones and takes the others out.
class TQxSelecPartition : public TCustomNotifiableSelecSansRefcount {
public:
    TQxSelecPartition(const TTableauIndices& classes, TTableauIndices& choisies, const TTableauIndices& affichees);

    bool Valider(TQxSelec* sender, const TSelectionSelec& selection) override;
    bool Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode) override;
    uint8_t EtatLigne(TQxSelec* sender, int32_t ligne) override;
    bool LigneSelectionnable(TQxSelec* sender, int32_t ligne, int32_t colonne) override;
    // The window's New button: the class-parts window on the classes offering partitions.
    bool Nouveau(TQxSelec* sender) override;

    const std::vector<TLignePartition>& Lignes() const { return FLignes; }
    // Opens the window over the rectangle; true when the chosen partitions changed.
    bool Choisir(QWidget* owner, const QRect& ancrage);
    // The window the tests drive while it runs.
    static std::function<void(TQxSelec&)> PendantChoix;

private:
    const TTableauIndices& FClasses;
    TTableauIndices& FChoisies;
    const TTableauIndices& FAffichees;
    std::vector<TLignePartition> FLignes;
};

// The chooser of a session's replacement resource among the complex course's own of one list kind (2 groups,
// 3 classes, 4 class parts, 5 rooms) that are available for the session.
class TSelecRessourcesDepuisFiche {
public:
    TSelecRessourcesDepuisFiche(const ContexteCours& contexte, uint32_t ressource, uint8_t genreListe, uint32_t seance);
    const std::vector<uint32_t>& Disponibles() const { return FDisponibles; }
    // The chosen resource, 0 when nothing is chosen.
    uint32_t ChoisirRessource(QWidget* owner, const QRect& ancrage);
    // The window the tests drive while it runs.
    static std::function<void(TQxSelec&)> PendantChoix;

private:
    uint8_t FGenreListe;
    std::vector<uint32_t> FDisponibles;
};

// How a session's entry shows at the selected block's place, from its diagnostics there (resource entries
// with their own, the subject entry with the session's): red when occupied or, for the subject, against a
// subject rule, and which small lock shows ("" for none).
struct TApparenceEntreeSeance {
    bool Rouge = false;
    const char* Verrou = "";
};
TApparenceEntreeSeance ApparenceEntreeSeance(bool matiere, const TypeDiagnostics& diagnostics);
// The background of a line of the partition chooser: class lines on the background of colour set 8, part
// lines on that of set 0; false for partition lines, which keep the list's.
bool FondLignePartition(uint8_t genre, TColor& fond);
// The colour of a week's square of the diagnostics column (0 when none is drawn).
TColor CouleurCarreSeance(bool matiere, const TypeDiagnostics& diagnostics);

// The pictures drawn right of the week squares of a session's entry, from its diagnostics over the block's
// weeks, in drawing order.
std::vector<std::string> ImagesDiagnosticsSeance(bool matiere, const TypeDiagnostics& diagnostics);
// The picture of the course's lock: "VerrouRouge" for a course locked in place (state 1), "VerrouVert" for
// one always kept placed (2), none otherwise.
const char* ImageVerrouillageCours(uint8_t etat);

// The bits of the emptying options.
namespace OptionViderVisu {
constexpr uint8_t Matieres = 1, Eleves = 2, Salles = 4;
} // namespace OptionViderVisu

class TFrameVisuCoursComplexe : public TQxSkinFrame, public INotifiableCoursComplexe {
    Q_OBJECT

public:
    explicit TFrameVisuCoursComplexe(QWidget* owner = nullptr);
    ~TFrameVisuCoursComplexe() override;

    void AfficherCoursComplexe(TPrecisionsCoursComplexe* precisions, ContexteCours* contexte,
                               INotifiableCoursComplexe* fenetre);

    void NotifierModification(QObject* emetteur, bool reconstruire) override;
    void NotifierSelectionSeance(QObject* emetteur, uint32_t seance) override;
    void RafraichirListeSeance() override;

    // The lock of the sessions: the box's state asked, a message when forced, forcing allowed.
    void AppliquerVerrouillage(bool verrouiller, bool message, bool forcage);
    // While set, the lock and the print options follow the course on screen without writing it: merely
    // opening the window changes nothing in the base.
    bool AffichageSeul = false;
    void AppliquerImpressionClasses(uint8_t impression);
    void AppliquerImpressionProfesseurs(uint8_t type);
    void ActualiserBoutonsSeance();
    void ActualiserPanneauSeance();
    void RemplirNombreProfsVisibles(int32_t professeurs);
    // Asks which parts of the sessions to empty; true on Yes, the options then the boxes checked.
    bool DemanderOptionsVidage(const std::string& question);
    void ViderSeances(bool toutes);

    // The controls the tests and the window reach.
    TGrilleCoursComplexe* Grille() const { return FGrille; }
    TQxMultiListes* MultiListeCoursPere = nullptr;
    TQxMultiListes* MultiListeSeance = nullptr;
    TQxbsSkinButton* BtnViderSeance = nullptr;
    TQxbsSkinButton* BtnViderToutesSeances = nullptr;
    TQxbsSkinButton* BtnDupliquer = nullptr;
    TQxbsSkinButton* BtnSupprimer = nullptr;
    TQxbsSkinButton* BtnChoisirPartition = nullptr;
    TQxSkinCheckBox* CBVerrouiller = nullptr;
    TQxSkinCheckBox* CBImpressionMonoBloc = nullptr;
    TQxSkinRadioButton* RBCGroupes = nullptr;
    TQxSkinRadioButton* RBCParties = nullptr;
    TQxSkinRadioButton* RBCAucun = nullptr;
    TQxSkinRadioButton* RBClasses = nullptr;
    TQxSkinRadioButton* RBParties = nullptr;
    TQxSkinRadioButton* RBGroupes = nullptr;
    TQxbsSkinComboBox* ComboNombreProfsVisibles = nullptr;
    TQxbsSkinComboBox* ComboAlternance = nullptr;
    TQxbsSkinComboBox* ComboPonderation = nullptr;
    QLabel* LabelJourEtHeure = nullptr;
    QWidget* PanelSeance = nullptr;
    QWidget* PanelCoursPere = nullptr;
    QWidget* PanelPartition = nullptr;
    QWidget* PanelPondAlt = nullptr;
    QLabel* ImageVerrouillagePere = nullptr;
    QLabel* PanelPonderation = nullptr;
    TQxbsSkinButton* BtnPonderation = nullptr;
    TQxSkinCheckBox* CheckBoxMontrerToutesParties = nullptr;

    // The emptying question with its three boxes (subjects, pupils, rooms); the tests answer it.
    std::function<bool(const std::string& question, std::array<bool, 3>& cases)> DemanderCasesVidage;

    uint8_t OptionsVidage() const { return FOptionsVidage; }
    bool VerrouillageForce() const { return FVerrouillageForce != 0; }
    int32_t NombreProfsVisibles() const { return FNombreProfsVisibles; }
    const TPartitionsVisuCours& Partitions() const { return FPartitions; }
    uint32_t CoursComplexe() const;
    const TTableauIndices& ClassesOffrantPartitions() const { return FClassesPartitions; }
    // The partition chooser over the course's lists; its choice recomputes the parts shown.
    void BtnChoisirPartitionClick();
    // A resource of the course dragged out of its list and dropped at a screen point; one of the session
    // removed by the Delete key (clavier) or dragged out; a session entry's cell edited.
    void MultiListeCoursPereSurSuppression(int32_t liste, bool clavier, const QPoint& ecran);
    void MultiListeSeanceSurSuppression(int32_t liste, bool clavier, const QPoint& ecran);
    void ModifierRessourceSeance(int32_t liste, int32_t ligne);
    // The session whose block covers a screen point of the grid (dedans: the point is in the cells).
    uint32_t SeanceSousPoint(const QPoint& ecran, bool& dedans) const;
    // The course's class parts: those of the shown partitions, and those it holds outside them.
    void CalculerPartiesAffichees();
    uint32_t SeanceSelectionnee() const;
    // The weighting chosen in its own window (the weighting shown as a value).
    void BtnPonderationClick();
    // The drag ghost of a list entry: its text, and its frame's colour at a screen point (blue over its own
    // list, green where it can be dropped, red elsewhere).
    std::string TexteFantome(bool pere, int32_t liste, int32_t ligne) const;
    TColor CouleurCadreFantome(bool pere, int32_t liste, const QPoint& ecran) const;
    std::string TexteBulle(bool pere, int32_t liste, int32_t ligne, std::string& colonne) const;

private:
    void CreerControles();
    void DeclarerColonnes();
    void ActualiserListeCoursPere();
    void ClassesAvecPartitions();
    void AjusterListes();
    void ComboNombreProfsVisiblesChange();
    void CBImpressionMonoBlocClick();
    void RBChoixImpressionClassesClick(uint8_t bits);
    void RBChoixImpressionProfsClick(uint8_t type);
    void BtnSupprimerClick();
    void BtnDupliquerClick();
    void ComboAlternanceChange();
    void ComboPonderationChange();
    void ReselectionnerSeance();
    void PanelCoursPereResize();
    void PanelSeanceResize();
    void AppliquerPonderation(uint32_t ponderation);
    std::string TexteJourEtHeure() const;

    TGrilleCoursComplexe* FGrille = nullptr;
    INotifiableCoursComplexe* FFenetre = nullptr;
    ContexteCours* FContextePere = nullptr;
    TPartitionsVisuCours FPartitions;
    TTableauIndices FClassesPartitions{16};
    uint8_t FOptionsVidage = 2;
    uint8_t FVerrouillageForce = 0;
    int32_t FNombreProfsVisibles = 0;
    uint32_t FSeanceRetenue = 0;
    std::vector<uint32_t> FAlternances, FPonderations;
    QWidget* PanelGrille = nullptr;
};

void InscrireFicVisuCoursComplexe();
