#pragma once

// The frame of one course in the updated course sheet, over a set of weeks: a coloured information panel
// (duration, place, frequency, co-teaching mark, how the course is handled), its subject and resources in
// six lists, and the editing and "Déplacer autre semaine" buttons. The user's clicks, removals and buttons
// become requests posted to the sheet, which carries them out.

#include "controls/skin/QxSkinFrame.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "model/courses/WinRubri.h"
#include "placement/model/TypesDiagnostics.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>

#include <cstdint>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPainter;
class TCustomGrilleZoom;
class TQxbsSkinButton;
class TQxSkinListe;
class TQxMultiListes;
class TQxPanelArrondi;
class TAffichageDiagnostic;
class TCadreFicheCours;

// Where and when a frame reads its diagnostics: the course's place, its duration and its weeks.
struct TOccupationCadre {
    uint32_t Place = 0;
    uint32_t Duree = 0;
    TypeDomaineHebdomadaire Semaines{};
};
// The course's own occupation: its place, duration and placed weeks.
TOccupationCadre OccupationDuCours(uint32_t cours);

// What a frame asks of the sheet that holds it (the updated course sheet).
class IFicheDesCadres {
public:
    virtual ~IFicheDesCadres() = default;
    // A request (a resource or course, the frame), carried out once the event loop is back.
    virtual void Poster(int32_t requete, uint32_t valeur, TCadreFicheCours* cadre) = 0;
    virtual void ViderSelectionsAutresCadres(TCadreFicheCours* cadre) = 0;
    virtual void MasquerFiche() = 0;
    // The frame's course shown as the sheet's own, with its diagnostics, the grid gone to it.
    virtual void MontrerCoursDuCadre(TCadreFicheCours* cadre) = 0;
};

// What the frames ask of the class absence grid.
struct CrochetsFicheCoursActualisee {
    // The main window shows the class absence grid now.
    std::function<bool()> GrilleAbsenceClasseCourante;
    // A resource dropped at a screen point: shown by the class absence grid when the point is over its grid.
    std::function<bool(const QPoint& ecran, uint8_t genre, uint32_t ressource)> DeposerRessourceSurGrilleAbsenceClasse;
};
VOK_CROCHETS(CrochetsFicheCoursActualisee, GrilleAbsenceClasseCourante, DeposerRessourceSurGrilleAbsenceClasse);
CrochetsFicheCoursActualisee& CrochetsDeFicheCoursActualisee();

// The text of row `ligne` (from 1) of list `liste` (1 subjects .. 6 rooms) of a frame of `cours` over
// `semaines`: a room followed by its room group; a class or part of class that does not take part in every
// week is `indisponible`, and then, with two groups in the course, followed by its group.
std::string TexteRessourceCadreFiche(const ContexteCours& contexte, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                     int32_t liste, int32_t ligne, bool* indisponible = nullptr);

// The colours of a row's drag ghost (0x00BBGGRR): red on white, but in the class absence grid navy over the
// frame's lists, green over the grid, navy anywhere else in consultation mode.
void CouleursFantomeCadreFiche(bool grilleAbsenceClasse, bool surListes, bool surGrille, bool consultation,
                               TColor& fond, TColor& texte);

// The requests a frame posts to its sheet (resource or course in the first value).
namespace RequeteFicheActualisee {
constexpr int32_t RemplacerProfesseur = 0x401, ChoisirMatiere = 0x402, RemplacerClasse = 0x403,
                  RemplacerPartie = 0x404, RemplacerSalle = 0x405, RemplacerGroupe = 0x406,
                  AutrePlace = 0x407, RetirerProfesseur = 0x411, RetirerClasse = 0x413, RetirerPartie = 0x414,
                  RetirerSalle = 0x415, RetirerGroupe = 0x416, Reconstruire = 0x421;
} // namespace RequeteFicheActualisee

class TCadreFicheCours : public TQxSkinFrame {
    Q_OBJECT

public:
    // `fenetre` is the sheet, `fiche` its requests' side.
    TCadreFicheCours(QWidget* fenetre, IFicheDesCadres* fiche, TCustomGrilleZoom* grille,
                     const TypeDomaineHebdomadaire& semaines, uint32_t cours);
    ~TCadreFicheCours() override;

    TQxPanelArrondi* PanelInformationBordure = nullptr;
    TQxPanelArrondi* PanelInformations = nullptr;
    QLabel* LabelValeurDuree = nullptr;
    QLabel* LabelValeurPlace = nullptr;
    QLabel* LabelValeurFrequence = nullptr;
    QLabel* LabelCours = nullptr;
    QLabel* ImageCoEnseignement = nullptr;
    TQxMultiListes* MultiListes = nullptr;
    TQxbsSkinButton* BtnEdition = nullptr;
    TQxbsSkinButton* BtnDeplacement = nullptr;

    uint32_t Cours() const { return FCours; }
    const TypeDomaineHebdomadaire& Semaines() const { return FSemaines; }
    const ContexteCours& Contexte() const { return FContexte; }
    uint8_t Statut() const;
    bool Editable() const { return FEditable; }
    bool Selectionne() const { return FSelectionne; }
    bool AvecDiagnostics() const { return FDiagnostics; }
    // The panel's ground and the value labels' text colour (0x00BBGGRR).
    TColor CouleurPanneau() const { return FCouleurPanneau; }
    TColor CouleurValeurs() const { return FCouleurValeurs; }

    std::function<void(TCadreFicheCours*)> SurEdition;

    void Rafraichir();
    void ChangerEditable(bool valeur);
    // With `actif`, the rows read the placement's and the replacements' diagnostics at the occupation's place
    // and weeks (within the frame's); the information border turns green.
    void ChangerDiagnostics(bool actif, const TOccupationCadre& occupation = {});
    const TOccupationCadre& Occupation() const { return FOccupation; }
    // The diagnostic kinds of a row (of the course on the subject row) in the normal and in the replacement
    // timetable; empty without diagnostics.
    std::array<TypeDiagnostics, 2> DiagnosticsLigne(int32_t liste, int32_t ligne) const;
    // The row's resource is taken at the place, or the course meets a subject rule there.
    bool LigneEnRouge(int32_t liste, int32_t ligne) const;
    // The row's pictures (0: the normal and the replacement timetable; 1: the locks), made on first use.
    TAffichageDiagnostic* AffichageLigne(int32_t liste, int32_t ligne, int32_t index);
    // The width of the count column: the two pictures with diagnostics.
    int32_t LargeurColonneCompte() const;
    void ChangerSelectionne(bool valeur);
    void AfficherDuree(uint32_t duree);
    // Lays the frame out in at least `hauteur`; answers the size it takes.
    QSize Dimensionner(int32_t hauteur);

    // A cell of the resource column of list `liste` (1 subjects .. 6 rooms), row `ligne` from 1, clicked.
    void CliquerRessource(int32_t liste, int32_t ligne);
    // The row removed from its list (Delete, or dragged out to the screen point `depot`).
    void SupprimerLigne(int32_t liste, int32_t ligne, bool glisse, const QPoint& depot);
    void BtnEditionClick();
    void BtnDeplacementClick();
    // A double-click on the information panel: the grid goes to the course, the sheet shows it as its own.
    void PanelInformationsDblClick();
    // A row of `liste` selected: the other frames' selections cleared, the rows linked to a group, class or
    // part of class selected with it.
    void SelectionnerLigne(TQxSkinListe* liste);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void RemplirInformations();
    // The merged cell of columns 2 and 3: the pictures with diagnostics, else the count when it tells.
    void DessinerCompte(QPainter& p, int32_t liste, int32_t ligne, const QRect& zone);
    void RemplirBoutons();
    // The row's node: its kind and resource; false for a heading or outside.
    bool RessourceDeLigne(int32_t liste, int32_t ligne, uint8_t& genre, uint32_t& ressource) const;

    // The sheet, gone when the window is.
    IFicheDesCadres* Fiche() const { return FFenetre ? FFiche : nullptr; }
    QPointer<QWidget> FFenetre;
    IFicheDesCadres* FFiche = nullptr;
    QPointer<TCustomGrilleZoom> FGrille;
    TypeDomaineHebdomadaire FSemaines{};
    uint32_t FCours = 0;
    ContexteCours FContexte;
    bool FEditable = true;
    bool FSelectionne = false;
    bool FDiagnostics = false;
    TOccupationCadre FOccupation;
    std::vector<std::array<std::unique_ptr<TAffichageDiagnostic>, 2>> FAffichages[6];
    TColor FCouleurPanneau = 0;
    TColor FCouleurValeurs = 0;
};
