/*
 * Declares a period selector control built from a week grid, a month band, a label panel, a value
 * panel and two further bands for weeks and periods. The control holds the week sets, the options
 * and the handlers. The grid and the month band receive the mouse themselves, keep their own
 * gesture state and reach the control through a back pointer. Periods are stored only as a set of
 * start weeks, with marker widgets beside it, so the set and the markers have to change together.
 * Owners plug in through public std::function members, and a single info ghost is shared by all
 * selectors.
 */
#pragma once

#include "controls/base/GraphicPanel.h"
#include "controls/base/VclPanel.h"
#include "controls/calendar/EtendueAnnee.h"
#include "framework/time/Semaines.h"

#include <QtCore/QPointer>
#include <QtGui/QFont>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The period selector: a row of week cells over a span of the school year, with which a window chooses a
// set of weeks, one week, or the start weeks of its periods.

enum class TypeModeEditionCustomDomaine : uint8_t {
    meDomaine,
    meDomaineCommeListe,
    meUneSeuleSemaine,
    mePeriode,
    meFrequence,
    meMois,
};

// Options of the cells, as a set of bits.
using TypeOptionCustomDomaine = uint8_t;
// Each option is one bit, so values combine with | and a new one must be an unused power of two
// that fits in eight bits. Numbers with texts, for example, give 1 | 4 = 5.
constexpr TypeOptionCustomDomaine Ocd_Nombres = 1;
constexpr TypeOptionCustomDomaine Ocd_Rect3d = 2;
constexpr TypeOptionCustomDomaine Ocd_Textes = 4;

// Forward declarations are enough here because the aliases below and the ghost factory only handle
// pointers to these classes.
class TCustomDomaine;
class TFantome;

// Sender, then the week (the cell). The list control already has a TChaineEvent of its own.
using TChaineDomaineEvent = std::function<std::string(TCustomDomaine* sender, int32_t cellule)>;
using TCelluleMouseMoveEvent = std::function<void(TCustomDomaine* sender, int32_t cellule)>;
// The sender of the cell colours is the week grid.
using TColorCellEvent = std::function<TColor(QObject* sender, int32_t cellule)>;
using TColorPeriodeDomaineEvent = std::function<TColor(TCustomDomaine* sender, int32_t semaine)>;
using TNomPeriodeDomaineEvent = std::function<std::string(TCustomDomaine* sender, int32_t semaine)>;
using TRequetePeriodeDomaineEvent = std::function<bool(TCustomDomaine* sender, int32_t semaine)>;
using TPeriodeDomaineEvent = std::function<void(TCustomDomaine* sender, int32_t semaine)>;
using TModificationPeriodeDomaineEvent =
    std::function<void(TCustomDomaine* sender, int32_t semaineAvant, int32_t semaineApres)>;
using TSuppressionPeriodeDomaineEvent =
    std::function<void(TCustomDomaine* sender, int32_t semaine, bool agrandirPrecedent)>;

// The palette of the periods when the owner gives no colour.
inline constexpr TColor CouleursPeriodes[10] = {clGreen, clPurple, clOlive, clTeal,   clLime,
                                                 clYellow, clFuchsia, clAqua, clSilver, clRed};

// The week grid.
class TCustomPanelDomaine : public TVokPanel {
    Q_OBJECT

public:
    explicit TCustomPanelDomaine(TCustomDomaine* domaine);
    ~TCustomPanelDomaine() override;

    int32_t LargeurCellule() const { return FLargeurCellule; }
    // The result goes into FLargeurCellule, which LargeurCellule() returns without recomputing.
    // Whatever changes the grid's width or the number of weeks must therefore call this before the
    // cells are painted or hit-tested again.
    void CalculerLargeurCellule();
    // The week under x, within 1..NombreSemaines whatever the width.
    int32_t CelluleEnX(int32_t x) const;
    // Goes from week to pixels, the opposite way to CelluleEnX. Since CelluleEnX confines its
    // answer to a valid week, a pointer beyond the last cell still yields a week; compare with
    // this rectangle when it matters whether the point is really inside the cell.
    QRect RectangleCellule(int32_t semaine) const;
    bool EnGlissement() const { return FGlisser; }
    int32_t CelluleSurvolee() const { return FSurvolee; }
    void RedessinerCellules(int32_t de, int32_t a);

protected:
    void Paint(QPainter& peintre) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The control can reach the gesture state and private methods below, so a change to them has
    // to be checked against the control's code as well as the grid's.
    friend class TCustomDomaine;
    void MettreAJourSelection(int32_t cellule);
    void Survoler(int32_t cellule);
    // The pointer kept where the press allows it (the whole grid, or the pressed cell).
    int32_t XConfine(int32_t x) const;

    TCustomDomaine* FDomaine = nullptr;
    int32_t FLargeurCellule = 0;
    // Press, move and release arrive as separate calls, so whatever a gesture must remember
    // between them lives in these fields rather than in locals. EnGlissement() exposes this flag
    // to the outside.
    bool FGlisser = false;
    TypeDomaineHebdomadaire FReference{};
    int32_t FAncre = 0;
    int32_t FCourante = 0;
    // Weeks count from 1, so -1 can never be mistaken for a real cell. Code that reads
    // CelluleSurvolee() must test for it before using the value as a week.
    int32_t FSurvolee = -1;
    bool FShiftPrecedent = false;
    // Needs no initialiser: a default-constructed QFlags holds no modifier.
    Qt::KeyboardModifiers FEtat;
    int32_t FConfinementGauche = 0;
    int32_t FConfinementDroite = 0;
};

// The month band under the grid.
class TMoisDomaine : public TVokPanel {
    Q_OBJECT

public:
    explicit TMoisDomaine(TCustomDomaine* domaine);
    // Pixels per 1000 days of the grid; x of a date.
    int32_t Echelle() const;
    // The scale is per 1000 days so that integer arithmetic keeps the fraction of a pixel each day
    // takes. A scale of 2857 stands for 2.857 pixels a day, so a date 31 days into the grid falls
    // about 88 pixels from its start; a whole number of pixels per day would give 62.
    int32_t XDeLaDate(double date) const;
    // Short month names when the longest one would not fit in 31 days.
    bool NomsCourts() const;

protected:
    void Paint(QPainter& peintre) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int32_t RangEnX(int32_t x) const;
    void MettreAJour(int32_t rang);

    TCustomDomaine* FDomaine = nullptr;
    bool FGlisser = false;
    // Same role in the gesture state as the grid's field of that name, but it holds a set of
    // months, not of weeks.
    TypeEnsembleMois FReference = 0;
    int32_t FAncre = 0;
    int32_t FCourant = 0;
    bool FShiftPrecedent = false;
};

// A period marker: a black triangle over the first day of its start week.
class TPeriodeDomaine : public TGraphicPanel {
    Q_OBJECT

public:
    TPeriodeDomaine(TCustomDomaine* domaine, QWidget* bande, int32_t semaine);
    int32_t Semaine() const { return FSemaine; }
    // Only stores the number. The widget does not move and the control's DebutsPeriodes() does not
    // change, so the caller must follow with Placer and keep the set of start weeks in step.
    void FixerSemaine(int32_t s) { FSemaine = s; }
    int32_t LargeurCellule() const { return FLargeurCellule; }
    // Width cellWidth - 2 and the place of its week in a band of that width.
    void Placer(int32_t largeurCellule, int32_t largeurBande, int32_t hauteurBande);

protected:
    void Paint(QPainter& peintre) override;

private:
    friend class TCustomDomaine;
    // Has no default value, so every constructor must set it.
    int32_t FSemaine;
    // The width of the cell, not of the marker: with cells 12 pixels wide this is 12 while the
    // widget itself is 10 wide.
    int32_t FLargeurCellule = 0;
    int32_t FDecalage = 0;
    // FixerSemaine overwrites FSemaine, so a start week that is still needed after a move has to
    // be kept apart. SurModificationPeriode takes both the week before and the week after.
    int32_t FSemaineAuDepart = 0;
};

// The panel base must stay first in the list, because moc requires the QObject-derived class to
// come before any other base. The second base supplies the span of the year and reports its
// changes through EtendueChangee.
class TCustomDomaine : public TVokCustomPanel, public TEtendueAnnee {
    Q_OBJECT

public:
    explicit TCustomDomaine(QWidget* parent = nullptr);
    ~TCustomDomaine() override;

    // --- Properties ------------------------------------------------------------------------------
    const std::string& Libelle() const { return FLibelle; }
    void SetLibelle(const std::string& v);
    bool LibelleEditable() const { return FLibelleEditable; }
    void SetLibelleEditable(bool v);
    bool AfficherTotal() const { return FAfficherTotal; }
    void SetAfficherTotal(bool v);
    const std::string& CaptionTexte() const { return FCaptionTexte; }
    // Only stores the text and asks for no repaint or new layout. The other setters written inline
    // in this class behave the same way.
    void SetCaptionTexte(const std::string& v) { FCaptionTexte = v; }
    TypeModeEditionCustomDomaine ModeEdition() const { return FModeEdition; }
    void SetModeEdition(TypeModeEditionCustomDomaine v);
    bool EditionDomaine() const { return FEditionDomaine; }
    void SetEditionDomaine(bool v);
    bool EditionValeur() const { return FEditionValeur; }
    void SetEditionValeur(bool v);
    int32_t Valeur() const { return FValeur; }
    void SetValeur(int32_t v);
    int32_t ValeurMinimale() const { return FValeurMinimale; }
    void SetValeurMinimale(int32_t v);
    int32_t ValeurMaximale() const { return FValeurMaximale; }
    void SetValeurMaximale(int32_t v);
    // There is no public setter, so owners can read this state but not change it directly.
    bool ValeurModifiable() const { return FValeurModifiable; }
    TypeOptionCustomDomaine Options() const { return FOptions; }
    // Takes the whole set, not one option to add. To add the numbers to the default, pass
    // Options() | Ocd_Nombres, which is 2 | 1 = 3; passing Ocd_Nombres alone would drop the 3D
    // bit.
    void SetOptions(TypeOptionCustomDomaine v);
    const std::string& TexteDomaine() const { return FTexteDomaine; }
    void SetTexteDomaine(const std::string& v);
    bool Sur1Chiffre() const { return FSur1Chiffre; }
    void SetSur1Chiffre(bool v);
    bool SemainesCalendaires() const { return FSemainesCalendaires; }
    void SetSemainesCalendaires(bool v);
    bool InfosMois() const { return FInfosMois; }
    void SetInfosMois(bool v);
    bool SeparateursMois() const { return FSeparateursMois; }
    void SetSeparateursMois(bool v);
    bool InfosSemaines() const { return FInfosSemaines; }
    void SetInfosSemaines(bool v);
    bool InfosPeriodes() const { return FInfosPeriodes; }
    void SetInfosPeriodes(bool v);
    int32_t LeftDomaine() const { return FLeftDomaine; }
    void SetLeftDomaine(int32_t v);
    bool CellHint() const { return FCellHint; }
    void SetCellHint(bool v) { FCellHint = v; }
    bool WithDrag() const { return FWithDrag; }
    void SetWithDrag(bool v) { FWithDrag = v; }
    bool GriserSiInerte() const { return FGriserSiInerte; }
    void SetGriserSiInerte(bool v);
    bool FeriesSurCroixSouples() const { return FFeriesSurCroixSouples; }
    void SetFeriesSurCroixSouples(bool v);
    bool AvecCouleursParametrables() const { return FAvecCouleursParametrables; }
    void SetAvecCouleursParametrables(bool v);
    bool AvecSuppressionPeriodeSurDblClick() const { return FAvecSuppressionPeriodeSurDblClick; }
    void SetAvecSuppressionPeriodeSurDblClick(bool v) { FAvecSuppressionPeriodeSurDblClick = v; }
    TColor CouleurFondMois() const { return FCouleurFondMois; }
    void SetCouleurFondMois(TColor v);
    TColor CouleurMoisSelection() const { return FCouleurMoisSelection; }
    void SetCouleurMoisSelection(TColor v);
    TColor CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(TColor v);
    TColor CouleurInerte() const { return FCouleurInerte; }
    void SetCouleurInerte(TColor v);
    TColor CouleurSelection() const { return FCouleurSelection; }
    void SetCouleurSelection(TColor v);
    TColor CouleurNonSelection() const { return FCouleurNonSelection; }
    void SetCouleurNonSelection(TColor v);
    // A colour change of the control carries to the two choice colours while they were never set.
    void SetColor(TColor c);
    const QFont& FontLibelle() const { return FFontLibelle; }
    void SetFontLibelle(const QFont& f);
    const QFont& FontValeur() const { return FFontValeur; }
    void SetFontValeur(const QFont& f);
    const QFont& FontInfosMois() const { return FFontInfosMois; }
    void SetFontInfosMois(const QFont& f);
    const QFont& FontInfosPeriodes() const { return FFontInfosPeriodes; }
    void SetFontInfosPeriodes(const QFont& f);
    const QFont& FontNombres() const { return FFontNombres; }
    void SetFontNombres(const QFont& f);

    // --- Week sets -------------------------------------------------------------------------------
    const TypeDomaineHebdomadaire& SemainesActives() const { return FSemainesActives; }
    void AffecterSemainesActives(const TypeDomaineHebdomadaire& d);
    const TypeDomaineHebdomadaire& Semaines() const { return FSemaines; }
    void AffecterSemaines(const TypeDomaineHebdomadaire& d);
    void AffecterSemainesDansActives(const TypeDomaineHebdomadaire& d);
    // The chosen set may contain inactive weeks, and this leaves them out without altering it.
    // With weeks 1 to 10 active and 8 to 12 chosen, the result is 8, 9 and 10. It is a new value,
    // whereas the neighbouring getters return references to the live sets, which change with the
    // control.
    TypeDomaineHebdomadaire SemainesActivesChoisies() const { return FSemaines & FSemainesActives; }
    const TypeDomaineHebdomadaire& SemainesHachurees() const { return FSemainesHachurees; }
    void AffecterSemainesHachurees(const TypeDomaineHebdomadaire& d);
    const TypeDomaineHebdomadaire& SemainesFeriees() const { return FSemainesFeriees; }
    void AffecterSemainesFeriees(const TypeDomaineHebdomadaire& d);
    const TypeDomaineHebdomadaire& DebutsPeriodes() const { return FDebutsPeriodes; }
    // Only starts are given; a period runs until the next start. With starts 1, 10 and 20, week 12
    // has period index 1 and week 20 has index 2. Moving the start from 10 to 12 therefore
    // lengthens the first period and shortens the second.
    void AffecterDebutsPeriodes(const TypeDomaineHebdomadaire& d);
    TypeEnsembleMois MoisChoisis() const { return FMoisChoisis; }
    void AffecterMoisChoisis(TypeEnsembleMois mois);

    bool Courant() const { return FCourant; }
    void FixerCourant(bool v);
    bool EncadreNombreSemaines() const { return FEncadreNombreSemaines; }
    void SetEncadreNombreSemaines(bool v);
    // Free for the owner panel's own bookkeeping.
    bool Drapeau = false;
    static constexpr int32_t LongueurMaxLibelle = 15;

    int32_t HauteurBandeMois() const;
    // The period a week belongs to: the index (from 0) of the last marker at or before it.
    int32_t IndicePeriode(int32_t semaine) const;
    TColor CouleurPeriode(int32_t semaine, TColor precedente) const;
    // The week's label as the cells write it.
    std::string LibelleDeLaSemaine(int32_t semaine) const;

    void Disposer();
    void ToutRedessiner();

    // --- Parts ------------------------------------------------------------------------------------
    TCustomPanelDomaine* Grille() const { return FGrille; }
    TMoisDomaine* BandeMois() const { return FMois; }
    TGraphicPanel* PanneauLibelle() const { return FPanneauLibelle; }
    TGraphicPanel* PanneauValeur() const { return FPanneauValeur; }
    TGraphicPanel* BandeSemaines() const { return FBandeSemaines; }
    TGraphicPanel* BandePeriodes() const { return FBandePeriodes; }
    // This is the live vector, so a change to the markers invalidates iterators into it. Copy it
    // before running anything that may create or remove a period.
    const std::vector<TPeriodeDomaine*>& Marqueurs() const { return FMarqueurs; }
    const std::vector<TGraphicPanel*>& LibellesPeriodes() const { return FLibellesPeriodes; }
    // What a period label writes (a blank when nothing fits).
    std::string TexteLibellePeriode(const TGraphicPanel* libelle) const;
    // Where a press edits the caption, as last painted.
    QRect ZoneLibelle() const { return FZoneLibelle; }

    // --- Events -----------------------------------------------------------------------------------
    TNotifyEventQt OnClick;
    TNotifyEventQt SurPreModificationDomaine;
    TNotifyEventQt SurPostModificationDomaine;
    TNotifyEventQt SurModificationLibelle;
    TNotifyEventQt SurSaisieValeurHorsInterval;
    TChaineDomaineEvent SurAccederInfoFantome;
    TChaineDomaineEvent SurAccederValeurCellule;
    TCelluleMouseMoveEvent SurCelluleMouseMove;
    TCelluleMouseMoveEvent OnDblClick;
    // A handler that needs the selector cannot take it from the sender, which is the grid; it has
    // to capture the selector itself.
    TColorCellEvent SurCouleurCelluleActive;
    TColorCellEvent SurCouleurCelluleInerte;
    TColorPeriodeDomaineEvent SurAccederCouleurPeriode;
    TNomPeriodeDomaineEvent SurAccederNomPeriode;
    TNomPeriodeDomaineEvent SurAccederAbreviationPeriode;
    // The three requests return a bool, while the matching creation, modification and deletion
    // events return nothing. With no handler set there is no answer, so the calling code has to
    // supply one.
    TRequetePeriodeDomaineEvent SurRequeteCreationPeriode;
    TRequetePeriodeDomaineEvent SurRequeteModificationPeriode;
    TRequetePeriodeDomaineEvent SurRequeteSuppressionPeriode;
    TPeriodeDomaineEvent SurCreationPeriode;
    TPeriodeDomaineEvent SurSelectionPeriode;
    TModificationPeriodeDomaineEvent SurModificationPeriode;
    TSuppressionPeriodeDomaineEvent SurSuppressionPeriode;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Qt calls this only for objects on which the control was installed as a filter. Returning
    // true stops the event before the watched object sees it.
    bool eventFilter(QObject* objet, QEvent* e) override;
    void EtendueChangee(TChangementEtendue quoi) override;

private:
    // These three classes use the control's private members directly, so its invariants are spread
    // over four classes. The grid and the marker grant the same access back; the month band does
    // not.
    friend class TCustomPanelDomaine;
    friend class TMoisDomaine;
    friend class TPeriodeDomaine;
    // The emptiness test matters because calling an empty std::function throws
    // std::bad_function_call. This helper covers only the events that take just the sender; the
    // others need their own test before each call.
    void Notifier(const TNotifyEventQt& e) { if (e) e(this); }
    void MettreAJourMoisChoisis();
    void LibererMarqueurs();
    void PeindreLibelle(QPainter& p);
    void PeindreValeur(QPainter& p);
    void PeindreBandeSemaines(QPainter& p);
    void PeindreLibellePeriode(TGraphicPanel* panneau, QPainter& p);
    void PeindreMarqueur(TPeriodeDomaine* m, QPainter& p);
    void SaisirValeur();
    void SaisirLibelle();
    // Period band gestures.
    int32_t MarqueurEnX(int32_t x) const; // 1-based, 0 = none
    void BandeAppuyee(QMouseEvent* e);
    void BandeDeplacee(QMouseEvent* e);
    void BandeRelachee(QMouseEvent* e);
    void BandeDoubleClic(QMouseEvent* e);
    void GrilleDoubleClic(int32_t semaine);
    // By the rule of the last marker at or before a week, removing start 10 from 1, 10 and 20 puts
    // weeks 10 to 19 in the period that starts at 1. The flag reaches the owner as
    // agrandirPrecedent in SurSuppressionPeriode.
    void SupprimerPeriode(int32_t semaine, bool agrandir);

    TCustomPanelDomaine* FGrille = nullptr;
    TMoisDomaine* FMois = nullptr;
    TGraphicPanel* FPanneauLibelle = nullptr;
    TGraphicPanel* FPanneauValeur = nullptr;
    TGraphicPanel* FBandeSemaines = nullptr;
    TGraphicPanel* FBandePeriodes = nullptr;
    // The vector holds raw pointers, so clearing it destroys no widget; the markers have to be
    // released separately.
    std::vector<TPeriodeDomaine*> FMarqueurs;
    std::vector<TGraphicPanel*> FLibellesPeriodes;
    // Because 0 means none, subtract 1 to index FMarqueurs: 3 designates FMarqueurs[2].
    // IndicePeriode counts from 0, so the two numberings must not be mixed. The number also stops
    // matching its marker if the vector is reordered during a drag.
    int32_t FMarqueurTire = 0; // 1-based while one is dragged
    int32_t FMarqueurMin = 0, FMarqueurMax = 0;

    std::string FLibelle;
    bool FLibelleEditable = false;
    bool FAfficherTotal = false;
    std::string FCaptionTexte;
    TypeModeEditionCustomDomaine FModeEdition = TypeModeEditionCustomDomaine::meDomaine;
    bool FEditionDomaine = true;
    bool FEditionValeur = false;
    // Starts below the default minimum of 1, so Valeur() can lie outside the interval until a
    // value is set.
    int32_t FValeur = 0;
    int32_t FValeurMinimale = 1;
    int32_t FValeurMaximale = 52;
    bool FValeurModifiable = true;
    TypeOptionCustomDomaine FOptions = Ocd_Rect3d;
    std::string FTexteDomaine;
    bool FSur1Chiffre = false;
    bool FSemainesCalendaires = false;
    bool FInfosMois = false;
    bool FSeparateursMois = false;
    bool FInfosSemaines = true;
    bool FInfosPeriodes = true;
    int32_t FLeftDomaine = -1;
    bool FCellHint = false;
    bool FWithDrag = true;
    bool FGriserSiInerte = true;
    bool FFeriesSurCroixSouples = true;
    bool FAvecCouleursParametrables = false;
    bool FAvecSuppressionPeriodeSurDblClick = false;
    TColor FCouleurFondMois = clBtnFace;
    TColor FCouleurMoisSelection = clBtnFace;
    TColor FCouleurFond = clBtnFace;
    TColor FCouleurInerte = clBtnFace;
    TColor FCouleurSelection = clBtnFace;
    TColor FCouleurNonSelection = clBtnFace;
    // The colours cannot tell by themselves whether they were set, since an owner may choose
    // clBtnFace, which is also their default. One flag serves both choice colours, so they are not
    // tracked separately.
    bool FCouleursChoixFixees = false;
    QFont FFontLibelle, FFontValeur, FFontInfosMois, FFontInfosPeriodes, FFontNombres;

    // Every week starts active and none chosen, so SemainesActivesChoisies() is empty at first. It
    // then equals the chosen set until some weeks are made inactive.
    TypeDomaineHebdomadaire FSemainesActives = TypeDomaineHebdomadaire::Toutes();
    TypeDomaineHebdomadaire FSemaines{};
    TypeDomaineHebdomadaire FSemainesHachurees{};
    TypeDomaineHebdomadaire FSemainesFeriees{};
    TypeDomaineHebdomadaire FDebutsPeriodes{};
    // Stored beside the chosen weeks rather than derived on reading, so MoisChoisis() is only as
    // current as its last update.
    TypeEnsembleMois FMoisChoisis = 0;
    bool FCourant = false;
    bool FEncadreNombreSemaines = true;
    // Null until the label has been painted. A null QRect contains no point, so a press before
    // that cannot fall inside it.
    QRect FZoneLibelle;
    bool FDisposition = false;
};

// The cell ghost of a period selector.
TFantome* CreerFantomeDomaine(TCustomDomaine* domaine);

// The info ghost of the cells: one for the whole program, shown by the grid under the pointer.
namespace FantomeDomaine {
inline constexpr int IntervalleMinuterie = 400;
// The ghost being shown and the timer being armed are reported separately, so a false result here
// does not mean that nothing is pending.
bool Visible();
bool MinuterieArmee();
// With one ghost for all selectors, compare this with the selector at hand before acting on the
// ghost; otherwise one selector may hide or alter what another is showing.
const TCustomDomaine* Domaine();
QWidget* Fenetre(); // null while there is none
std::string Texte();
// What the timer does when it fires (tests call it in its place).
void TopMinuterie();
void Masquer();
// Whether the application is active; replaceable by tests (empty = ask Qt).
extern std::function<bool()> ApplicationActive;
} // namespace FantomeDomaine
