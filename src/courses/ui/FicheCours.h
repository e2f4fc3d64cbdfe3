#pragma once

// The course sheet: the small floating window that follows the courses selected in a timetable display.
// A title with their number, what they are (duration, place, frequency, free places, site, students,
// state), and their subjects and resources in six lists; from it a resource is added, removed, or shown in
// a grid pane. Everything it shows is read from the shared course-resources context.

#include "controls/forms/QxSkinForm.h"
#include "framework/base/Crochets.h"
#include "framework/services/UtilitairesCouleur.h"
#include "placement/model/Diagnostics.h"
#include "placement/ui/FicLegendeDiagnostic.h"

#include <QtCore/QPointer>
#include <QtCore/QPoint>
#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class TAffichageDiagnostic;
class TQxFlatBoutonImage;
class TQxMultiListes;
class TQxPanelArrondi;
struct ContexteCours;

// What the sheet asks of the units above or beside it; every member may be empty.
struct CrochetsFicheCours {
    // The shell's current workgroup (3 timetable, 7 councils; 0 unknown).
    std::function<uint8_t()> GroupeDeTravail;
    // The course editors: a resource of list 2 to 6's kind added to the selected courses after the user
    // chose it (they refuse father courses themselves). Filled by courses/ui/WinLibre.
    std::function<void(int32_t liste)> AjouterRessource;
    // A resource of the current course that does not take part in it as its distribution mode expects
    // (for a room of a father: fewer sessions hold it than the course needs); its row gets the marker.
    std::function<bool(uint8_t genre, uint32_t ressource)> RessourceHorsRepartition;
};
VOK_CROCHETS(CrochetsFicheCours, GroupeDeTravail, AjouterRessource, RessourceHorsRepartition);
CrochetsFicheCours& CrochetsDeLaFicheCours();

// What the title and the information panel show for a context; an empty text is a hidden item.
struct TInformationsFicheCours {
    std::string Titre;
    std::string Duree;
    std::string Place;
    std::string Frequence;
    bool FrequenceSoulignee = false;
    std::string PlacesLibres;
    bool PlacesLibresRouges = false;
    std::string Site;
    std::string Effectif;
    bool CoEnseignement = false;
    // The state picture's course state (the father's for a son); -1 without picture.
    int32_t Etat = -1;
    bool Fils = false;
    bool Modifiable = true;
    // The notice "not changeable on the active period" is shown.
    bool NonModifiable = false;
    // The boxes of the calendar's periods (white for those the course's weeks miss) and the picture's
    // width; none when the course takes every week or its calendar has no periods.
    std::vector<uint32_t> CouleursPeriodes;
    int32_t PeriodesColorees = 0;
    int32_t LargeurPeriodes = 0;
};
// The period picture's width for `periodes` boxes.
int32_t LargeurImagePeriodesFicheCours(int32_t periodes);
// Read from the courses of the context; `avecSource`: the sheet is driven by a course block of a grid.
TInformationsFicheCours InformationsFicheCours(const ContexteCours& contexte, bool avecSource);
// The picture of a course state.
std::string ImageEtatFicheCours(int32_t etat);

// The text of row `ligne` (from 1) of list `liste` (1 subjects .. 6 rooms), the kind's suffixes included.
std::string TexteLigneFicheCours(const ContexteCours& contexte, int32_t liste, int32_t ligne);
// The suffix of a class or part row: only when the context holds two groups or more, the name of the group
// it comes through, "xxx" when it comes through several.
std::string SuffixeGroupesFicheCours(uint32_t groupesDuContexte, const std::vector<uint32_t>& groupesDeLaLigne);
// The period colours of a resource row (list 2 to 6) of a context of one course taking every week: per
// period of the course's calendar its colour when the weeks in which the resource is linked to the course
// meet it, white otherwise. False when they are not shown: the resource meets no period, or as many as
// the course's runs of period weeks (it then follows the course).
bool CouleursPeriodesRessource(const ContexteCours& contexte, int32_t liste, uint32_t ressource,
                               std::vector<uint32_t>& couleurs);
// A class or part row (lists 4 and 5) is grey when a course of the context that holds the resource takes
// it over only part of the course's own weeks within the context's weeks (holiday weeks aside).
bool LigneGriseeFicheCours(const ContexteCours& contexte, int32_t liste, uint32_t ressource);
// The distribution marker of a group, class, part or room row (lists 3 to 6) of a context of one course that is
// not a session and has a distribution mode: 1 the father's form, 2 the simple course's, 0 none.
int32_t MarqueRepartitionFicheCours(const ContexteCours& contexte, int32_t liste, uint32_t ressource);
// Why a heading click in the timetable workgroup changed nothing.
std::string TexteRefusFicheCours(const ContexteCours& contexte);
// The row's number counted over the six lists from 1, as the course editors take it.
uint32_t LigneGlobaleFicheCours(const ContexteCours& contexte, int32_t liste, int32_t ligne);

// What the placement's two stores hold for a row at the place of the block that drives the sheet: for a
// subject row the course's own reasons over the weeks of the block's half, for a resource row its reasons
// in week A and in week B (empty for the half the block leaves out) and over the block's weeks.
struct TDiagnosticsLigneFicheCours {
    TypeDiagnostics SemaineA, SemaineB, Interdits, Assouplis;
    TCausesPlace CausesInterdites{}, CausesAssouplies{};
    // Every kind read, for the colour of the row's text and its hint.
    TypeDiagnostics Tous() const { return SemaineA | SemaineB | Interdits; }
};
// `semaine`: the block's half (PeriodeCours); `semaines`: the context's weeks.
TDiagnosticsLigneFicheCours DiagnosticsLigneFicheCours(int32_t liste, uint32_t ressource, uint32_t place,
                                                       uint8_t semaine, const TypeDomaineHebdomadaire& semaines);
// The sets of a replacement row (a room row naming the room that would replace it): the replacement's
// reasons in each of them, but for the half the block leaves out.
TDiagnosticsLigneFicheCours DiagnosticsRemplacementFicheCours(TypeDiagnostics remplacement, uint8_t semaine);
// A subject row is written in the warning red for the subject constraints, a resource row when it is
// taken at the place.
bool LigneRougeFicheCours(int32_t liste, TypeDiagnostics diagnostics);
// The hint of a first-column cell of list 2 to 6: whether the resource is taken at the place, and by a
// course under a green or a red lock (the last one met wins); empty when it is free.
std::string ConseilLigneFicheCours(int32_t liste, TypeDiagnostics diagnostics);
// The colours of a dragged row's picture: over the sheet's lists, over a grid pane, elsewhere.
void CouleursFantomeFicheCours(bool surListes, bool grilleCourante, bool surVolet, TColor& fond, TColor& texte);

// Where the sheet goes so as not to cover the course's rectangle (screen coordinates) on the desktop:
// left of the course when it overlaps it, 15 pixels from the desktop's left edge when pushed past it.
QPoint PositionFicheCours(const QRect& fiche, const QRect& cours, const QRect& bureau);
// Where the sheet first shows: at the top right of the grid area (screen coordinates), below its headings,
// kept on the desktop; without a grid area, at the top right of the desktop.
QPoint PremierePositionFicheCours(const QSize& fiche, const QRect& grille, const QRect& bureau);
// The desktop around a screen point (tests put their own in).
std::function<QRect(const QPoint&)>& BureauFicheCours();

class TFicheCours : public TQxFicheRubrique, public ILegendeDiagnostic {
    Q_OBJECT

public:
    explicit TFicheCours(QWidget* parent = nullptr);
    ~TFicheCours() override;

    QLabel* LabelTitre = nullptr;
    TQxFlatBoutonImage* BoutonFermer = nullptr;
    TQxFlatBoutonImage* BtnLegende = nullptr;
    QLabel* ImageEtatCours = nullptr;
    TQxMultiListes* MultiListes = nullptr;
    TQxPanelArrondi* Panelnformations = nullptr;
    QLabel* LabelValeurDuree = nullptr;
    QLabel* LabelValeurPlace = nullptr;
    QLabel* LabelValeurFrequence = nullptr;
    QLabel* LabelCoursNonModifiable = nullptr;
    QLabel* LabelValeurPlacesLibres = nullptr;
    QLabel* LabelValeurSite = nullptr;
    QLabel* LabelValeurEffectif = nullptr;
    QLabel* ImageCoEnseignement = nullptr;
    QLabel* ImageCouleursPeriodes = nullptr;
    QLabel* LabelTiret2 = nullptr;

    // Shows the context's courses; nothing is shown for a context without course when `ignorerVide`.
    void AfficherMasque(const ContexteCours& contexte, bool ignorerVide);
    // The same refresh in place: shown again only when it was visible.
    void Actualiser(const ContexteCours& contexte);
    // The lists repainted and the panel filled again.
    void Rafraichir();
    void FixerModifiable(bool modifiable);
    bool Modifiable() const { return FModifiable; }
    // The course block of a grid that drives the sheet (its place and frequency); null clears it.
    // The pressed course block of a grid that drives the sheet; forgotten with it.
    void FixerSourceDiagnostics(QWidget* source);
    bool AvecSource() const { return !FSource.isNull(); }
    // The place and half of the driving block; false without one.
    bool PlaceSource(uint32_t& place, uint8_t& semaine) const;
    // The diagnostic cell of a row (columns 2 and 3) and the marks of its first column; null before drawn.
    TAffichageDiagnostic* CelluleDiagnostic(int32_t liste, int32_t ligne) const;
    TAffichageDiagnostic* MarquesLigne(int32_t liste, int32_t ligne) const;
    // The hint of a cell of list 1 to 6 (column 0 the first).
    std::string ConseilCellule(int32_t liste, int32_t colonne, int32_t ligne) const;
    // A row selected in a list: the rows linked to a group, class or part row are selected with it.
    void SelectionnerLigneListe(int32_t liste, int32_t ligne);
    // Moved so as not to cover the rectangle of the first course (screen coordinates).
    void Positionner(const QRect& cours);
    // Refreshed through a block's pending room replacement: while the sheet redraws, the row of the old
    // room names the new one and reads the replacement's reasons (the new room at the course's place).
    void AfficherRemplacementSalle(uint32_t cours, uint32_t ancienne, uint32_t nouvelle);

    // The heading of list 2 to 6 clicked: a resource of its kind added, or why not.
    void CliquerTitreListe(int32_t liste);
    // The row of a list removed (Delete, or dragged out to `depot` on the screen).
    void SupprimerLigne(int32_t liste, int32_t ligne, bool glisse, const QPoint& depot);
    void BasculerLegende();
    bool LegendeAffichee() const { return FLegendeAffichee; }
    const TInformationsFicheCours& Informations() const { return FInformations; }

    // The legend's interface.
    void LegendeFermee() override;
    bool AvecSemaineActualisee() const override { return false; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void RemplirInformations(const ContexteCours& contexte);
    void DisposerInformations();
    void DimensionnerListes(const ContexteCours& contexte);
    void CalculerTailles();
    void Disposer();
    void FixerLegende(bool affichee);

    TAffichageDiagnostic* Cellule(int32_t liste, int32_t ligne, bool marques);
    void DessinerZoneDiagnostic(QPainter& p, int32_t liste, int32_t ligne, const QRect& zone);
    void DessinerMarques(QPainter& p, int32_t liste, int32_t ligne, QRect& r);
    TDiagnosticsLigneFicheCours DiagnosticsLigne(int32_t liste, int32_t ligne) const;
    int32_t LargeurColonneDiagnostic() const;

    QPointer<QWidget> FSource;
    // The room a replacement row names while it is drawn, and the replacement's reasons.
    uint32_t FSalleRemplacante = 0;
    TypeDiagnostics FDiagnosticsRemplacement;
    // Per list, per data row from 1: the diagnostic cell and the first column's marks, made on first need.
    std::vector<std::unique_ptr<TAffichageDiagnostic>> FCellules[6], FMarques[6];
    uint8_t FGenreSelectionne = 0;
    uint32_t FRessourceSelectionnee = 0;
    int32_t FLigneSelectionnee = 0;
    bool FModifiable = true;
    bool FFils = false;
    bool FLegendeAffichee = false;
    bool FDisposition = false;
    bool FPlacee = false;
    TInformationsFicheCours FInformations;
    int32_t FLargeurNecessaire = 300;
    int32_t FHauteurNecessaire = 120;
    int32_t FHauteurPanneau = 40;
    int32_t FPremiereColonne = 106;
};

// The program's one sheet: made at start-up, null before and once freed.
TFicheCours* FicheCours();
void CreerFicheCours();
void LibererFicheCours();
bool FicheCoursVisible();
void CacherFicheCours();
// Shown for the current context (`ignorerVide`: not for a context without course).
void AfficherMasqueCours(bool ignorerVide = true);
// The sheet shown for the courses: the current context holds them first; hidden for none.
void MontrerFicheCours(const std::vector<uint32_t>& cours);

void InscrireFicheCours();
