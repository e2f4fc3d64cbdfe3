/*
 * Declares a composite Qt panel that holds a variable number of week selectors beside a panel of
 * command widgets, and reports to its owner through public std::function members instead of Qt
 * signals. Settings live in private fields that inline getters read and out-of-line setters
 * change. Weeks reach the selectors through preset buttons addressed by tag, while a saved set of
 * weeks, an edition flag and a list of disabled windows carry the state of an edition. Selector
 * numbers count from 1, button and calendar indexes from 0, so values cannot pass from one to the
 * other unadjusted.
 */
#pragma once

#include "controls/base/GraphicPanel.h"
#include "controls/base/VclPanel.h"
#include "controls/calendar/EtendueAnnee.h"
#include "framework/time/Semaines.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The header handles these classes by pointer or reference, so forward declarations suffice. Code
// that calls a method on a returned widget has to include that widget's own header.
class QComboBox;
class QPainter;
class QPushButton;
class QTimer;
class QToolButton;
class TCustomDomaine;

// The week-domain panel: several week selectors with the commands that edit their weeks (preset periods
// with their plus and minus buttons, copy, information, a calendar list), and an edition mode that holds the
// rest of the application still until the user validates or cancels.

enum class TypeOrientationBoutons : uint8_t { ObHaut, ObDroite };
enum class TypeOptionDomaine : uint8_t { OdNormal, OdEdition, OdDefinition, OdSansBouton };

using TypeBoutonClickEvent = std::function<void(QObject* sender, int32_t boutonDomaine)>;
using TypeBooleanNotifyEvent = std::function<bool(QObject* sender)>;
using TypeInfoDomaineEvent = std::function<void(QObject* sender)>;
using TypeBoutonCalendrier2ClickEvent = std::function<void(QObject* sender)>;
// Numero: a selector's 1-based number, or the calendar list's 0-based row.
using TypeNotifyDomaineEvent = std::function<void(QObject* sender, int32_t numero)>;
using TChaineCelluleObjetDomaineEvent = std::function<std::string(QObject* sender, int32_t cellule)>;
using TCelluleObjetDomaineEvent = std::function<void(QObject* sender, int32_t cellule)>;
using TColorCelluleObjetDomaineEvent = std::function<TColor(QObject* sender, int32_t cellule)>;
// The owner draws a row of the calendar list (Sender the list): its index, its rectangle, whether chosen.
using TDrawItemCalendrierEvent =
    std::function<void(QObject* sender, QPainter& peintre, int32_t index, const QRect& rect, bool choisi)>;

// The QWidget-side base must stay first in the list: moc requires the QObject branch to come first
// under multiple inheritance, and allows just one such branch.
class TObjetDomaine : public TVokCustomPanel, public TEtendueAnnee {
    Q_OBJECT

public:
    explicit TObjetDomaine(QWidget* parent = nullptr);
    ~TObjetDomaine() override;

    // Sizes the three button arrays and the preset weeks together. The tag ranges of
    // AppliquerBouton rest on it too: 3 x 6 = 18 tags, 0 to 17, so a new value moves the start of
    // the plus and minus ranges.
    static constexpr int32_t NombreBoutons = 6;
    static constexpr int32_t IntervalleClignotement = 300;

    // --- Selectors --------------------------------------------------------------------------------
    int32_t NombreDomaines() const { return static_cast<int32_t>(FDomaines.size()); }
    // No separate count is stored: NombreDomaines reads the size of FDomaines, so the two cannot
    // disagree.
    void SetNombreDomaines(int32_t n);
    // Selector n (1-based); null outside 1..NombreDomaines.
    TCustomDomaine* Domaine(int32_t n) const;
    // Null at construction, so callers must test it. It reads a different field from
    // ItemIndexDomaines, and neither getter checks one against the other.
    TCustomDomaine* DomaineCourant() const { return FDomaineCourant; }
    int32_t ItemIndexDomaines() const { return FItemIndexDomaines; }
    void SetItemIndexDomaines(int32_t n);
    const QStringList& LibelleDomaines() const { return FLibelleDomaines; }
    // The getter returns a reference to the live list, which shows later changes. Copy it to keep
    // the old labels; QStringList shares its data, so the copy is cheap.
    void SetLibelleDomaines(const QStringList& l);

    // --- Settings ---------------------------------------------------------------------------------
    TypeOptionDomaine OptionDomaine() const { return FOptionDomaine; }
    void SetOptionDomaine(TypeOptionDomaine o);
    TypeOrientationBoutons OrientationBoutons() const { return FOrientationBoutons; }
    void SetOrientationBoutons(TypeOrientationBoutons o);
    int32_t WidthCommandes() const { return FWidthCommandes; }
    void SetWidthCommandes(int32_t w);
    bool AvecCopie() const { return FAvecCopie; }
    // A stored setting, distinct from CopieEnabled further down, which has no field of its own.
    void SetAvecCopie(bool v);
    bool AfficherTotal() const { return FAfficherTotal; }
    void SetAfficherTotal(bool v);
    bool Sur1Chiffre() const { return FSur1Chiffre; }
    void SetSur1Chiffre(bool v);
    bool CellHint() const { return FCellHint; }
    void SetCellHint(bool v);
    bool SemainesCalendaires() const { return FSemainesCalendaires; }
    void SetSemainesCalendaires(bool v);
    bool AvecCouleursParametrables() const { return FAvecCouleursParametrables; }
    void SetAvecCouleursParametrables(bool v);
    bool FeriesSurCroixSouples() const { return FFeriesSurCroixSouples; }
    void SetFeriesSurCroixSouples(bool v);
    int32_t LeftDomaines() const { return FLeftDomaines; }
    void SetLeftDomaines(int32_t v);
    bool InfosMois() const { return FInfosMois; }
    void SetInfosMois(bool v);
    TColor CouleurFondMois() const { return FCouleurFondMois; }
    void SetCouleurFondMois(TColor c);
    TBevelCut DomaineBevelInner() const { return FDomaineBevelInner; }
    void SetDomaineBevelInner(TBevelCut b);
    TBevelCut DomaineBevelOuter() const { return FDomaineBevelOuter; }
    void SetDomaineBevelOuter(TBevelCut b);
    bool EncadreNombreSemaines() const { return FEncadreNombreSemaines; }
    void SetEncadreNombreSemaines(bool v);
    const QStringList& LibellesBoutons() const { return FLibellesBoutons; }
    void SetLibellesBoutons(const QStringList& l);
    const QStringList& HintBoutons() const { return FHintBoutons; }
    void SetHintBoutons(const QStringList& l);
    int32_t NombreCalendriers() const { return FNombreCalendriers; }
    void SetNombreCalendriers(int32_t n);
    int32_t ItemIndexCalendriers() const { return FItemIndexCalendriers; }
    void SetItemIndexCalendriers(int32_t i);
    bool InfoDomaineEnabled() const;
    // No field in this class mirrors this flag or the three enabled flags that follow, unlike the
    // settings above.
    void SetInfoDomaineEnabled(bool v);
    bool CopieEnabled() const;
    void SetCopieEnabled(bool v);
    bool BoutonCalendrier2Enabled() const;
    void SetBoutonCalendrier2Enabled(bool v);
    bool ListeCalendrierEnabled() const;
    void SetListeCalendrierEnabled(bool v);
    // The month band's font (selector 1), the week numbers' font (every selector), the buttons' font.
    QFont FontInfosMois() const;
    // The three font getters return a copy, so changing the result leaves the panel as it was.
    // Take the font, alter it, then pass it back to the setter.
    void SetFontInfosMois(const QFont& f);
    QFont FontNombres() const;
    void SetFontNombres(const QFont& f);
    QFont FontLibelleBouton() const;
    void SetFontLibelleBouton(const QFont& f);

    // Weeks of the six preset buttons.
    const std::array<TypeDomaineHebdomadaire, NombreBoutons>& SemainesBoutons() const { return FSemainesBoutons; }

    // --- Operations --------------------------------------------------------------------------------
    void Copier();
    void Disposer();
    void DisposerDomaines();
    void DisposerCommandes();
    // The click of one of the eighteen buttons, by its tag (0-5 presets, 6-11 plus, 12-17 minus).
    void AppliquerBouton(int32_t tag);
    void Valider();
    void Annuler();
    // Independent of OptionDomaine: the OdEdition option and a running edition are held in two
    // fields, so neither getter answers for the other.
    bool EnEdition() const { return FEdition; }
    // A reference to the panel's own record, which the next save overwrites; copy it if the value
    // must outlive that.
    const TypeDomaineHebdomadaire& SemainesSauvees() const { return FSemainesSauvees; }
    // One blink, as the timer gives it.
    void TopMinuterie();
    bool MinuterieActive() const;

    // --- Parts --------------------------------------------------------------------------------------
    TVokPanel* PanneauDomaines() const { return FPanneauDomaines; }
    TVokPanel* PanneauCommandes() const { return FPanneauCommandes; }
    TVokPanel* PanneauPetitsBoutons() const { return FPanneauPetitsBoutons; }
    // The index must lie in 0 to 5 for this and the next two accessors. std::array does not check
    // operator[], and the cast turns -1 into a huge index, whereas Domaine answers null outside
    // its range.
    QToolButton* BoutonPreselection(int32_t i) const { return FBoutons[static_cast<size_t>(i)]; }
    // Takes a position, not a tag: tag 8 is in the plus range that starts at 6, so it corresponds
    // to position 8 - 6 = 2 here.
    QPushButton* BoutonPlus(int32_t i) const { return FPlus[static_cast<size_t>(i)]; }
    QPushButton* BoutonMoins(int32_t i) const { return FMoins[static_cast<size_t>(i)]; }
    QToolButton* BoutonValider() const { return FValider; }
    QToolButton* BoutonAnnuler() const { return FAnnuler; }
    QToolButton* BoutonInfo() const { return FInfo; }
    QToolButton* BoutonCopie() const { return FCopie; }
    QComboBox* ListeCalendriers() const { return FListeCalendriers; }
    TGraphicPanel* LibelleCalendrier() const { return FLibelleCalendrier; }

    // --- Events -------------------------------------------------------------------------------------
    TypeBoutonClickEvent SurClickBoutonDomaine;
    TNotifyEventQt SurClickEditer;
    // The handler's answer returns to the panel as a bool. As with the other events, an unset
    // std::function throws std::bad_function_call when called, so it must be tested first.
    TypeBooleanNotifyEvent SurClickValider;
    TypeBooleanNotifyEvent SurClickAnnuler;
    TypeInfoDomaineEvent SurClickInfoDomaine;
    TypeBoutonCalendrier2ClickEvent SurClickBoutonCalendrier2;
    TypeNotifyDomaineEvent SurChangeCalendrier;
    TNotifyEventQt SurClickCalendrier;
    TNotifyEventQt SurDblClickCalendrier;
    TDrawItemCalendrierEvent SurDrawItemCalendrier;
    TNotifyEventQt SurModificationLibelle;
    // Shares its signature with SurChangeCalendrier but not its numbering: the first selector
    // arrives as 1, the first calendar row as 0.
    TypeNotifyDomaineEvent SurPreModificationDomaine;
    TypeNotifyDomaineEvent SurPostModificationDomaine;
    TypeNotifyDomaineEvent SurSaisieValeurHorsInterval;
    TNotifyEventQt SurPreValidationDomaine;
    TNotifyEventQt SurPostValidationDomaine;
    TNotifyEventQt SurPreAnnulationDomaine;
    TNotifyEventQt SurPostAnnulationDomaine;
    // This event and the colour events below return a value, so code that calls them needs a
    // fallback for when no handler is set.
    TChaineCelluleObjetDomaineEvent SurAccederInfoFantome;
    TCelluleObjetDomaineEvent SurCelluleMouseMove;
    TColorCelluleObjetDomaineEvent SurCouleurCelluleInerte;
    TColorCelluleObjetDomaineEvent SurCouleurCelluleActive;

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Qt calls this before the watched object receives the event. Returning true stops the event
    // there, so anything not meant to be swallowed must return false or go to the base class.
    bool eventFilter(QObject* objet, QEvent* e) override;
    // The selectors follow the span.
    void EtendueChangee(TChangementEtendue quoi) override;

private:
    void CreerDomaines(int32_t n);
    // Goes from a selector pointer to its number, the reverse of Domaine. The modification hooks
    // below receive a pointer, while the matching events carry a number.
    int32_t NumeroDe(const TCustomDomaine* d) const;
    void EtatBoutons();
    void DebutEdition();
    // FFenetresDesactivees lists the windows that the edition itself disabled, so one already
    // disabled beforehand does not belong in it. Its QPointer entries turn null when a window is
    // destroyed, so each needs a test before use.
    void FinEdition();
    void AvantModification(TCustomDomaine* d);
    void ApresModification(TCustomDomaine* d);
    void LibelleModifie();
    void AppliquerMode();
    void DisposerCalendrier();
    void DisposerBoutons();
    void DisposerValidation();
    // The test lets the owner leave an event unset. The handler runs synchronously and is taken by
    // reference, so it must not reassign the member it was called from while it is still running.
    void Notifier(const TNotifyEventQt& e) { if (e) e(this); }

    // This and the widget pointers below are plain pointers that start null. Unlike a QPointer,
    // they do not reset themselves if the widget is destroyed.
    TVokPanel* FPanneauDomaines = nullptr;
    TVokPanel* FPanneauCommandes = nullptr;
    TVokPanel* FPanneauCalendrier = nullptr;
    TGraphicPanel* FLibelleCalendrier = nullptr;
    QComboBox* FListeCalendriers = nullptr;
    QPushButton* FBoutonCalendrier2 = nullptr;
    TVokPanel* FPanneauBoutons = nullptr;
    // The empty braces set the elements to null; without them they would be indeterminate.
    std::array<QToolButton*, NombreBoutons> FBoutons{};
    std::array<QPushButton*, NombreBoutons> FPlus{};
    std::array<QPushButton*, NombreBoutons> FMoins{};
    TVokPanel* FPanneauValidation = nullptr;
    QToolButton* FAnnuler = nullptr;
    QToolButton* FValider = nullptr;
    TVokPanel* FPanneauPetitsBoutons = nullptr;
    QToolButton* FInfo = nullptr;
    QToolButton* FCopie = nullptr;
    QTimer* FMinuterie = nullptr;

    // Indexed from 0 while selectors are numbered from 1, so selector n is element n - 1. With
    // three selectors, numbers 1 to 3 map to elements 0 to 2, and 0 or 4 has none.
    std::vector<TCustomDomaine*> FDomaines;
    // Refers to a selector without tracking its lifetime, so it must be changed or cleared before
    // that selector is destroyed.
    TCustomDomaine* FDomaineCourant = nullptr;
    TColor FCouleurFondMois = clBtnFace;
    TypeOrientationBoutons FOrientationBoutons = TypeOrientationBoutons::ObHaut;
    int32_t FNombreCalendriers = 0;
    // Rows count from 0, so -1 stands outside the list, in keeping with the initial count of zero
    // calendars.
    int32_t FItemIndexCalendriers = -1;
    int32_t FItemIndexDomaines = -1;
    QStringList FLibellesBoutons;
    QStringList FHintBoutons;
    QStringList FLibelleDomaines;
    TypeOptionDomaine FOptionDomaine = TypeOptionDomaine::OdNormal;
    bool FAvecCopie = false;
    bool FAfficherTotal = false;
    bool FSur1Chiffre = false;
    bool FCellHint = false;
    // On from the start, unlike most flags here, so an owner that does not want it has to switch
    // it off.
    bool FInfosMois = true;
    bool FSemainesCalendaires = false;
    bool FAvecCouleursParametrables = false;
    bool FFeriesSurCroixSouples = true;
    int32_t FLeftDomaines = -1;
    // Negative like FLeftDomaines above, so neither initial value can serve as a real width or a
    // position inside the panel.
    int32_t FWidthCommandes = -1;
    // Has a read-only public getter and no public setter, so changes to the preset weeks go
    // through the class itself.
    std::array<TypeDomaineHebdomadaire, NombreBoutons> FSemainesBoutons{};
    // Room for one set of weeks, not a stack: a second save replaces the first.
    TypeDomaineHebdomadaire FSemainesSauvees{};
    TBevelCut FDomaineBevelInner = TBevelCut::bvNone;
    TBevelCut FDomaineBevelOuter = TBevelCut::bvRaised;
    bool FEncadreNombreSemaines = true;
    bool FEdition = false;
    // The windows the edition disabled.
    std::vector<QPointer<QWidget>> FFenetresDesactivees;
};
