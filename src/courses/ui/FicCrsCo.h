#pragma once

// The complex course editor: one father course and its sessions. The father's resources, those of the
// selected session, a grid of the sessions with one column per teacher, the list of the sessions and their
// lock. Shown modally from the Edit menu, or created unshown so that the course precisions window borrows
// its display panel and its session list.

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TGrilleZoomComplexe;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxMultiListes;
class TQxSkinCheckBox;
class TQxSkinListe;
class TVokPanel;
struct ContexteCours;
struct TNoeudContexte;
class QPainter;

// What the editor asks of the service repartition; every member may be empty.
struct CrochetsFicheCoursComplexe {
    // The sessions of a father may be left unlocked (volatile); without it the lock panel shows.
    std::function<bool()> SeancesVolatilesPossibles;
    // A resource linked to the father itself is not spread over its sessions (the exclamation mark).
    std::function<bool(uint32_t pere, uint8_t genre, uint32_t ressource)> RessourceNonRepartieDansSeances;
    // A simple course turned into a complex one before the editor opens on it; false leaves it simple.
    std::function<bool(uint32_t cours)> RendreCoursComplexe;
};
VOK_CROCHETS(CrochetsFicheCoursComplexe, SeancesVolatilesPossibles, RessourceNonRepartieDansSeances,
             RendreCoursComplexe);
CrochetsFicheCoursComplexe& CrochetsDeLaFicheCoursComplexe();

// ---- Process-wide state of the editor
// True from the creation of the window to its closing.
bool& EditeurCoursComplexeActif();
// True while a session is duplicated (the resource replacement then leaves the grids alone).
bool& DuplicationSeanceEnCours();
// The half of a grid column where the last drop of a list entry fell: 0 week A, 1 week B.
uint8_t& DemiColonneCliquee();
// The father over the displayed weeks, and the selected session (empty when none); null while no editor.
ContexteCours* ContexteCoursPere();
ContexteCours* ContexteSeance();

// ---- What the window shows, worked out apart from it
// "Le mardi de 10h00 à 12h00", or the length of a father that is not placed.
std::string TexteCoursDuJourCoursComplexe(uint32_t pere);
// The row titles of the grid: RowCount + 1 boundaries of the father's steps.
std::vector<std::string> TitresLignesCoursComplexe(uint32_t pere, int32_t lignes);
// The picture of the father's lock: "VerrouRouge" (1), "VerrouVert" (2), none otherwise.
const char* ImageVerrouillagePere(uint8_t etat);
// The width each shared column of the session list takes, n columns shown in a parent of width W.
int32_t LargeurColonneSeances(int32_t largeurParent, int32_t colonnesAffichees);
// The sort key of a session row: its teachers, its place padded to two characters, its frequency text.
std::string CleOrdreSeance(const std::string& professeurs, uint32_t place, const std::string& frequence);
// "(S)" "(O)" "(F)" "(N)" for the modalities 1 to 4, empty otherwise.
const char* TexteModaliteMatiere(uint32_t modalite);
// The mark of a part of a partition in use: fuchsia for the partition colour 0xFFFF80, lime otherwise.
TColor CouleurMarquePartie(TColor couleurParties);
// The shift of the week titles when the grid scrolls by `decalage` pixels.
int32_t DecalageTitresSemaines(int32_t decalage, int32_t largeurZone, int32_t professeurs);

// One row of the session list, read when the list is refreshed.
struct TLigneSeance {
    uint32_t Cours = 0;
    std::string Cle;
    // Indexed by resource genre (teachers, groups, classes, parts, rooms).
    std::array<std::string, 5> Ressources;
    std::string Matiere, Alternance, Ponderation, NomGroupe;
    uint32_t GroupePropre = 0;
};
// The sons of the father in the list's order, with what their rows show; bit g of `genres` is set for each
// resource genre some son holds (groups only when one is more than the session's own).
std::vector<TLigneSeance> LignesSeancesCoursComplexe(uint32_t pere, uint8_t& genres);
// The text of a column of the session list ("ProfSeance" .. "NomGroupeSeance").
std::string TexteCelluleSeance(const TLigneSeance& ligne, const std::string& colonne);
// The selection of the editor's grid came from it (cleared at closing).
bool& SelectionDepuisGrilleEditeur();

class TFicheCoursComplexe : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // Opens on the current course (a son opens its father).
    explicit TFicheCoursComplexe(QWidget* parent = nullptr);
    ~TFicheCoursComplexe() override;

    // ---- Controls
    TVokPanel* PanelAffichageCoursComplexe = nullptr;
    TVokPanel* Panel5 = nullptr;
    QLabel* ImageVerrouillagePere = nullptr;
    QLabel* LabelCoursComplexe = nullptr;
    QLabel* LabelSeance = nullptr;
    QLabel* LabelCoursDuJour = nullptr;
    TQxMultiListes* MultiListeCoursPere = nullptr;
    TVokPanel* PanelGrilleCoursComplexes = nullptr;
    TVokPanel* PanelCoursSelectionne = nullptr;
    QLabel* LabelAlternance = nullptr;
    QLabel* LabelPonderation = nullptr;
    TQxbsSkinButton* BtnPonderation = nullptr;
    TQxMultiListes* MultiListeCoursSelectionne = nullptr;
    TQxbsSkinComboBox* ComboAlternance = nullptr;
    TQxbsSkinComboBox* ComboPonderation = nullptr;
    QLabel* PanelPonderation = nullptr;
    TVokPanel* PanelBoutonCours = nullptr;
    QLabel* LabelNombreProf = nullptr;
    TVokPanel* PanelSeancesVerrouillees = nullptr;
    QLabel* ImageAncrer = nullptr;
    TQxSkinCheckBox* CBVerrouiller = nullptr;
    TQxbsSkinButton* BtnChoisirPartition = nullptr;
    TQxbsSkinButton* BtnDupliquer = nullptr;
    TQxbsSkinButton* BtnSupprimer = nullptr;
    TQxbsSkinButton* BtnViderSeance = nullptr;
    TQxbsSkinButton* BtnViderToutesSeances = nullptr;
    TQxbsSkinComboBox* NombreProfsVisibles = nullptr;
    TQxSkinListe* ListeSeances = nullptr;
    TGrilleZoomComplexe* Grille = nullptr;
    TVokPanel* PanelTitresExterne = nullptr;
    TVokPanel* PanelTitresInterne = nullptr;
    std::array<QLabel*, 14> TitresSemaines{};

    // ---- Model
    uint32_t CoursInitial = 0;
    uint32_t SeanceInitiale = 0;
    uint32_t CoursPere = 0;
    bool Prete = false;
    bool VerrouillageMemorise = false;
    bool TropDAgencements = false;
    // What emptying a session clears (OptionVidage bits): groups, classes and parts at first; the boxes of
    // each question, answered Yes or No, are offered next time.
    uint16_t OptionsVidage = 1u << 2;
    uint32_t ClassePartition = 0;
    TListeCardinaux PartitionsUtilisees{};
    std::vector<TLigneSeance> SeancesOrdonnees;
    QImage ImageExclamation;

    // ---- Operations
    void SelectionnerCours(uint32_t cours, bool garder);
    void ActualiserMultiListeCoursPere();
    void ActualiserMultiListeCoursSelectionne();
    void SetTropDAgencements(bool trop);
    void ActualiserGrilleCoursComplexe();
    void ActualiserVerrouillageSeances();
    void PlacerTitresSemaines();
    void ActualiserListeSeances();
    // The copy, delete and empty buttons from EvaluerSeanceCourante on the selected session.
    void ActualiserBoutonsSeance(bool supprimer);
    void DesactiverBoutonsSeance();
    void AfficherAlternance(uint32_t alternance);
    // The session of a row of ListeSeances (from 1); 0 outside.
    uint32_t SeanceDeLigne(uint32_t ligne) const;
    // The row of a session, 0 when it has none.
    uint32_t LigneDeSeance(uint32_t cours) const;
    // Teachers of the grid's columns, in the order of the teacher index.
    const std::vector<uint32_t>& ProfesseursColonnes() const { return FProfesseurs; }

    // ---- Events
    void NombreProfsVisiblesChange();
    void GrilleCoursComplexesTopLeftMoved();
    void CBVerrouillerClick();
    void LabelAncrerClick();
    // Writes the father's lock and precision state and leaves the course table on the session or the
    // father; the result tells which (true: a session, the window's OK result).
    bool FermerEditeur();

    // ---- Session commands
    void BtnDupliquerClick();
    void BtnSupprimerClick();
    // With a question: the selected session; without: the current course, with the options as they are.
    void BtNViderSeanceClick(bool avecQuestion);
    bool ConfirmerViderSeance(const std::string& texte);
    void BtnViderToutesSeancesClick();
    void ComboAlternanceChange();
    void ComboAlternanceDropDown();
    void ComboAlternanceCloseUp();
    void BtnPonderationClick();
    void ComboPonderationChange();
    // The emptying question's answer: the three boxes (subject, groups classes and parts, rooms) ticked or
    // not, and Yes. Empty: the message box with check boxes.
    std::function<bool(const std::string& texte, std::array<bool, 3>& cases)> QuestionVidage;

    // ---- Resource moves
    // The session whose block lies under a screen point of the grid's cells (0 when none); `dedans` tells
    // whether the point is on the cells at all. Leaves DemiColonneCliquee on the half hit.
    uint32_t SeanceSousPoint(const QPoint& ecran, bool& dedans);
    void MultiListeCoursPereSurSuppression(int32_t liste, bool clavier, const QPoint& ecran);
    void MultiListeCoursSelectionneSurSuppression(int32_t liste, bool clavier, const QPoint& ecran);
    void SupprimerRessourceSeance(uint8_t genre, uint32_t ressource);
    // A row of the session lists opened (row 0: the title row, which adds): list 1 the subject chooser,
    // lists 3 to 6 the resource chooser, list 2 nothing.
    void EditerCelluleSeance(int32_t liste, int32_t ligne);
    // The chooser of the father's resources of the list's slot that the session may take; a new one or
    // the one of the list's selected row replaced.
    void ChoisirRessourceSeance(int32_t liste, bool nouvelle);

    // ---- Partitions
    uint32_t PartitionSelectionneeDeLaClasse(uint32_t classe) const;
    void MultiListeCoursPereSurSelection(int32_t liste);
    void BtnChoisirPartitionClick();
    // The partition chooser of ClassePartition: the partition validated, 0 when none.
    uint32_t ChoisirPartitionAAjouter();
    void RemplacerPartitionDeLaClasseSelectionnee(uint32_t ancienne, uint32_t nouvelle);
    void AjouterPartiesDePartition(uint32_t partition);
    void RetirerPartiesDePartition(uint32_t partition);

    // 0 week A, 1 week B, 2 both, as the grid shows them.
    uint8_t ModeSemainesGrille() const;
    int32_t LargeurZoneColonnes() const;
    // The ghost of a dragged entry and its colours: blue over a session block, red elsewhere.
    static std::string TexteFantome(const TNoeudContexte& noeud);
    bool SurBlocSeance() const;

    // Where the resource moves plug in: the hit test of a screen point on a session block of the grid, and
    // whether a part of class was generated by the distribution (drawn in italics). Empty: no block, none.
    std::function<bool(const QPoint& ecran)> TesterBlocSeance;
    std::function<bool(uint32_t partie)> GenereePartie;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int resultat) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreerControles();
    void BrancherCommandes();
    void ApresChangementSeance();
    void DeclarerColonnesMultiListes();
    void DeclarerColonnesSeances();
    void RemplirContextePere();
    void CollecterPartitions();
    void Disposer();
    void DessinerCelluleRessource(QPainter& p, const ContexteCours& contexte, const TNoeudContexte& noeud,
                                  int32_t liste, QRect r, bool pere, bool selectionnee);

    std::vector<uint32_t> FProfesseurs;
    bool FFerme = false;
    bool FMontree = false;
};

// The one instance, null when none.
TFicheCoursComplexe* FicheCoursComplexe();
// Created on the current course, unshown (the course precisions window shows its panels).
TFicheCoursComplexe* CreerFicheCoursComplexe();
void LibererFicheCoursComplexe();
// The Edit menu's command: the current course (or its father) edited modally, selected again after OK.
void PersonnaliserCoursComplexe();

// Fills the hooks the grid and the lists ask of the editor.
void InscrireFicheCoursComplexe();
