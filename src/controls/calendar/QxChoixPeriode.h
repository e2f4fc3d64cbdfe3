#pragma once

#include "controls/base/GraphicPanel.h"
#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"
#include "controls/calendar/EtendueAnnee.h"
#include "framework/services/QxConstantes.h"
#include "framework/time/Semaines.h"

#include <QtGui/QFont>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The period chooser: under a display, one band per calendar of the base cut into its periods; a click on a
// period restricts the display to its weeks, a click on the label goes back to the whole year. The chooser
// only knows week sets: the owner gives the periods' weeks and answers the colour, name and hint of a cell.

class TQxChoixPeriode;
class TQxbsSkinData;

// Events of one calendar: Sender (the calendar), the cell's weeks.
using TChaineEventCP = std::function<std::string(QObject* sender, const TypeDomaineHebdomadaire& domaine)>;
using TCelluleMouseMoveEventCP = std::function<void(QObject* sender, const TypeDomaineHebdomadaire& domaine)>;
using TColorPeriodeDomaineEventCP = std::function<TColor(QObject* sender, const TypeDomaineHebdomadaire& domaine)>;
using TNomPeriodeDomaineEventCP = std::function<std::string(QObject* sender, const TypeDomaineHebdomadaire& domaine)>;
// The handler may replace the weeks chosen.
using TCurseurDomaineEventCP = std::function<void(QObject* sender, TypeDomaineHebdomadaire& domaine)>;

// The same for the chooser of several calendars, with the calendar's number (1 or 2; 0 for the whole year).
using TChaineEventCPs =
    std::function<std::string(QObject* sender, uint32_t calendrier, const TypeDomaineHebdomadaire& domaine)>;
using TCelluleMouseMoveEventCPs =
    std::function<void(QObject* sender, uint32_t calendrier, const TypeDomaineHebdomadaire& domaine)>;
using TColorPeriodeDomaineEventCPs =
    std::function<TColor(QObject* sender, uint32_t calendrier, const TypeDomaineHebdomadaire& domaine)>;
using TNomPeriodeDomaineEventCPs =
    std::function<std::string(QObject* sender, uint32_t calendrier, const TypeDomaineHebdomadaire& domaine)>;
using TCurseurDomaineEventCPs =
    std::function<void(QObject* sender, uint32_t calendrier, TypeDomaineHebdomadaire& domaine)>;

// Colours of the cells the owner does not colour, by cell number modulo 10.
extern const std::array<TColor, 10> CouleursParDefautPeriodes;

// Writes the text as large as fits between the two sizes, centred when the flags ask it; the size chosen
// stays on the painter's font.
void DessinerTexteAjuste(QPainter& peintre, QRect rect, const QString& texte, int32_t tailleMax, int32_t tailleMin,
                         uint16_t format);

// The band of one calendar.
class TCustomPanelPeriode : public TVokCustomPanel {
    Q_OBJECT

public:
    explicit TCustomPanelPeriode(TQxChoixPeriode* choix);

    int32_t LargeurCellule() const { return FLargeurCellule; }
    int32_t SemaineSurvolee() const { return FSemaineSurvolee; }
    // The week under x: 1 to NombreSemaines; -1 when no week has a width.
    int32_t SemaineEnX(int32_t x) const;
    // Week width from the band's width; the band keeps a whole number of weeks plus one pixel.
    void Redimensionner();
    // The rectangle of the 1-based cell as it is painted.
    QRect RectangleCellule(int32_t cellule) const;

protected:
    void Paint(QPainter& peintre) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void Survoler(int32_t semaine);

    TQxChoixPeriode* FChoix = nullptr;
    int32_t FLargeurCellule = 0;
    int32_t FSemaineSurvolee = -1;
};

// One cursor per cell: the cell's first week. Never shown.
class TCurseurPeriode : public TGraphicPanel {
    Q_OBJECT

public:
    TCurseurPeriode(TQxChoixPeriode* choix, QWidget* parent);
    int32_t SemaineDebut() const { return FSemaineDebut; }
    // Kept only for a week of 1..NombreSemaines.
    void FixerSemaine(int32_t semaine);

private:
    TQxChoixPeriode* FChoix = nullptr;
    int32_t FSemaineDebut = 0;
};

// One calendar: label, month band and period band.
class TQxChoixPeriode : public TVokCustomPanel, public TSkinnableDelegue<TQxCustomSkinnable>, public TEtendueAnnee {
    Q_OBJECT

public:
    explicit TQxChoixPeriode(QWidget* parent = nullptr);
    ~TQxChoixPeriode() override;

    int32_t NumeroCalendrier = 0;

    // --- Properties ------------------------------------------------------------------------------
    TAlignment AlignementLibelle() const { return FAlignement; }
    void SetAlignementLibelle(TAlignment a);
    bool CellHint() const { return FCellHint; }
    void SetCellHint(bool v);
    TColor CouleurSelection() const { return FCouleurSelection; }
    void SetCouleurSelection(TColor c);
    TColor CouleurNonSelection() const { return FCouleurNonSelection; }
    void SetCouleurNonSelection(TColor c);
    const std::string& Libelle() const { return FLibelle; }
    void SetLibelle(const std::string& v);
    int32_t LargeurBordure() const { return FLargeurBordure; }
    void SetLargeurBordure(int32_t v) { FLargeurBordure = v; }
    QFont FontLibelle() const;
    void SetFontLibelle(const QFont& f);
    QFont FontInfosMois() const;
    void SetFontInfosMois(const QFont& f);
    bool InfosMois() const { return FInfosMois; }
    void SetInfosMois(bool v);
    bool InfosMoisDessus() const { return FInfosMoisDessus; }
    void SetInfosMoisDessus(bool v);
    int32_t LeftDomaine() const { return FLeftDomaine; }
    void SetLeftDomaine(int32_t v);
    bool Selectionne() const { return FSelectionne; }
    const TJeuxCouleurs& JeuCouleurs() const { return FJeuCouleurs; }

    const TypeDomaineHebdomadaire& Domaine() const { return FDomaine; }
    const TypeDomaineHebdomadaire& DomaineHachure() const { return FDomaineHachure; }
    const TypeDomaineHebdomadaire& DebutsPeriodes() const { return FDebutsPeriodes; }
    const TypeDomaineHebdomadaire& DomaineClique() const { return FDomaineClique; }

    // --- Operations ------------------------------------------------------------------------------
    void FixerDomaine(const TypeDomaineHebdomadaire& d);
    void FixerDomaineHachure(const TypeDomaineHebdomadaire& d);
    void FixerDebutsPeriodes(const TypeDomaineHebdomadaire& d);
    void AjouterCurseur(int32_t semaine);
    TCurseurPeriode* Curseur(int32_t i) const; // 1-based; null outside the list
    int32_t NombreCurseurs() const { return static_cast<int32_t>(FCurseurs.size()); }
    // Adds the cell boundaries of a period; false when its last run gave none.
    bool AjouterPeriode(const TypeDomaineHebdomadaire& d);
    void ViderPeriodes();
    void SelectionnerDomaine(const TypeDomaineHebdomadaire& d);
    void FixerSelectionne(bool valeur);
    // The weeks of the 1-based cell, and the cell holding a week (0 when none).
    TypeDomaineHebdomadaire SemainesCellule(int32_t cellule) const;
    int32_t CelluleDeSemaine(int32_t semaine) const;
    // What the owner's events answer for a cell, or the defaults.
    TColor CouleurCellule(int32_t cellule) const;
    std::string NomCellule(int32_t cellule) const;

    void Disposer();
    void ToutRedessiner();
    void AppliquerSkinData(TQxbsSkinData* skin);

    // --- Parts -----------------------------------------------------------------------------------
    TGraphicPanel* PanneauLibelle() const { return FPanneauLibelle; }
    TGraphicPanel* PanneauMois() const { return FPanneauMois; }
    TCustomPanelPeriode* Bande() const { return FBande; }

    // --- Events ----------------------------------------------------------------------------------
    TChaineEventCP SurAccederInfoFantome;
    TCelluleMouseMoveEventCP SurCelluleMouseMove;
    TColorPeriodeDomaineEventCP SurAccederCouleurPeriode;
    TNomPeriodeDomaineEventCP SurAccederNomPeriode;
    TCurseurDomaineEventCP SurSelectionPeriode;

protected:
    void Paint(QPainter& peintre) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void EtendueChangee(TChangementEtendue quoi) override;

private:
    friend class TCustomPanelPeriode;
    void CliquerSemaine(int32_t semaine);
    void LibelleMouseDown();
    void DessinerMois(QPainter& p);
    void AppliquerFondSelection();

    TGraphicPanel* FPanneauLibelle = nullptr;
    TGraphicPanel* FPanneauMois = nullptr;
    TGraphicPanel* FPorteCurseurs = nullptr;
    TCustomPanelPeriode* FBande = nullptr;
    std::vector<TCurseurPeriode*> FCurseurs;

    TypeDomaineHebdomadaire FDomaine = TypeDomaineHebdomadaire::Toutes();
    TypeDomaineHebdomadaire FDomaineHachure{};
    TypeDomaineHebdomadaire FDebutsPeriodes{};
    TypeDomaineHebdomadaire FDomaineClique{};
    TAlignment FAlignement = TAlignment::taCenter;
    std::string FLibelle;
    TColor FCouleurSelection = clBtnFace;
    TColor FCouleurNonSelection = clYellow;
    bool FSelectionne = false;
    bool FCellHint = false;
    bool FInfosMois = false;
    bool FInfosMoisDessus = false;
    int32_t FLeftDomaine = -1;
    int32_t FLargeurBordure = 4;
    TJeuxCouleurs FJeuCouleurs;
    QString FTexteLibelle; // what the label shows, fixed at each change of Selectionne
    bool FDisposition = false;
};

// The control placed on windows: a label and up to two calendars.
class TQxChoixPeriodes : public TQxCustomPanelArrondi, public TSkinnableDelegue<TQxCustomSkinnable>, public TEtendueAnnee {
    Q_OBJECT

public:
    explicit TQxChoixPeriodes(QWidget* parent = nullptr);
    ~TQxChoixPeriodes() override;

    static constexpr uint32_t NombreCalendriersMax = 2;

    uint32_t NombreCalendrier() const { return FNombreCalendrier; }
    // Above two calendars, two are shown.
    void SetNombreCalendrier(uint32_t n);
    uint32_t RangCalendrier = 0;
    int32_t LeftDomaine() const { return FLeftDomaine; }
    void SetLeftDomaine(int32_t v);
    QFont FontLibelle() const;
    void SetFontLibelle(const QFont& f);
    // The margin around the label and the calendars (the rounded outline's own border width is another).
    int32_t MargeBordure() const { return FLargeurBordure; }
    void SetMargeBordure(int32_t v) { FLargeurBordure = v; }
    const std::string& Libelle() const { return FLibelle; }
    void SetLibelle(const std::string& v);
    bool Selectionne() const { return FSelectionne; }
    void SetSelectionne(bool v);
    TColor CouleurSelection() const { return FCouleurSelection; }
    void FixerCouleurSelection(TColor c);
    TColor CouleurNonSelection() const { return FCouleurNonSelection; }
    void SetCouleurNonSelection(TColor c);

    // Calendar 1 or 2 (null otherwise), whether shown or not.
    TQxChoixPeriode* Calendrier(uint32_t numero) const;
    TGraphicPanel* PanneauLibelle() const { return FPanneauLibelle; }

    // Calendar numbers are 1-based; 0 or above NombreCalendrier is ignored.
    bool AjouterPeriode(uint32_t calendrier, const TypeDomaineHebdomadaire& d);
    void ViderPeriodes(uint32_t calendrier);
    void FixerDomaine(uint32_t calendrier, const TypeDomaineHebdomadaire& d);
    void FixerDomaineHachure(uint32_t calendrier, const TypeDomaineHebdomadaire& d);
    // Chooses without notification; calendar 0 chooses the whole year in every calendar shown.
    void SelectionnerDomaine(uint32_t calendrier, const TypeDomaineHebdomadaire& d);
    bool TexteTientDansDomaine(const std::string& texte, const TypeDomaineHebdomadaire& d) const;

    void Disposer();
    void AppliquerSkinData(TQxbsSkinData* skin);

    TChaineEventCPs SurAccederInfoFantome;
    TCelluleMouseMoveEventCPs SurCelluleMouseMove;
    TColorPeriodeDomaineEventCPs SurAccederCouleurPeriode;
    TNomPeriodeDomaineEventCPs SurAccederNomPeriode;
    TCurseurDomaineEventCPs SurSelectionPeriode;

protected:
    void Paint(QPainter& peintre) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    // The calendars follow the span; a new first or last day lays them out again.
    void EtendueChangee(TChangementEtendue quoi) override;

private:
    bool NumeroValide(uint32_t calendrier) const { return calendrier >= 1 && calendrier <= FNombreCalendrier; }
    void CalendrierSelectionPeriode(TQxChoixPeriode* calendrier, TypeDomaineHebdomadaire& d);
    void LibelleMouseDown();

    TGraphicPanel* FPanneauLibelle = nullptr;
    std::array<TQxChoixPeriode*, NombreCalendriersMax> FCalendriers{};
    uint32_t FNombreCalendrier = 0;
    int32_t FLeftDomaine = -1;
    int32_t FLargeurBordure = 4;
    std::string FLibelle;
    bool FSelectionne = false;
    TColor FCouleurSelection = clBtnFace;
    TColor FCouleurNonSelection = clYellow;
    QString FTexteLibelle;
};
