#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "framework/services/QxConstantes.h"

#include <cstdint>
#include <memory>
#include <string>

class QWidget;
class TObjetAffichage;
class TGroupesParametres;
class TOngletParametre;
class TQxControleCollectionAffichage;
class TQxControleOngletsEtAffichages;
class TQxSkinPanel;
class TQxSkinPanelArrondi;
class TQxbsSkinButton;
class TVokTimer;
struct TListeCardinaux;

// The parameters window: the groups as a strip of categories, the tabs of the current group below, and the
// page of the current tab in a rounded panel. One page exists at a time; the pages apply their changes at
// once, and the window only closes, then refreshes what the pages may have changed.

// What the pages tell the window they changed (bits of `Modifications`).
namespace ModificationParametres {
constexpr uint32_t CouleursGroupes = 1;  // the workgroups' colour sets
constexpr uint32_t CouleurGenerale = 2;  // the general colour set, in JeuCouleursEnAttente
constexpr uint32_t AdaptationCouleurs = 4;
} // namespace ModificationParametres

class TFicheParametresPrincipale : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheParametresPrincipale(QWidget* owner = nullptr);
    ~TFicheParametresPrincipale() override;

    TGroupesParametres* Groupes = nullptr;
    bool SeulementEtablissement = false;
    QWidget* PageCourante = nullptr;
    TOngletParametre* OngletCourant = nullptr;
    TJeuxCouleurs JeuCouleursEnAttente;
    uint32_t Modifications = 0;
    std::unique_ptr<TVokTimer> TimerNotification;

    TQxControleCollectionAffichage* ControleCategoriePreference = nullptr;
    TQxControleOngletsEtAffichages* ControleOnglets = nullptr;
    TQxSkinPanel* PanelContainer = nullptr;
    TQxSkinPanelArrondi* SkinPanelArrondi = nullptr;
    TQxSkinPanel* PanelBouton = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;

    // The groups take the window's colour set and the category strip shows them, which activates the
    // current group and its current tab.
    void Preparer(TGroupesParametres* groupes);
    // Restricted: no category strip, the window shorter by its height, the ETAB group only.
    void DefinirSeulementEtablissement(bool seulement);
    // The current tab selected again with its group, and the category strip brought up to date.
    void ReactiverOngletCourant();

    void ControleCategoriePreferenceQueryPageActivate(QObject* sender, TObjetAffichage* objet, bool& activer);
    void ControleCategoriePreferencePageActivate(QObject* sender, TObjetAffichage* objet);
    void ControleOngletsPageActivate(QObject* sender, TObjetAffichage* objet);
    void NotifyTimer();
    void BtnFermerClick();
    bool FormCloseQuery() const;

    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormShow();
    void FormClose();
    void FormHide();
    void PanelContainerResize();
    void Disposer();

    std::unique_ptr<TListeCardinaux> FListeComplementaire;
    bool FFermeture = false;
};

// Raised while the window sets its controls up: the pages' check-box handlers do nothing meanwhile.
extern bool InitialisationParametresEnCours;
// The hours page shows the printed hours (else the screen hours).
extern bool HorairesPourImpression;
// A time typed on the hours page moves every later time of the day by as much; cleared at start.
extern bool RepercuterSaisie;
// Set by the pages that change the calendar (school year, mid-day break, half-board): the absences calendar
// is recomputed as the window hides. Not cleared there.
extern bool CalendrierModifie;
// Set once the half-board page was filled in this opening (cleared as the window opens): from then on the
// half-board refreshes mark the base modified.
extern bool PageDPAffichee;
// The pages that changed the break or the half-board ask for the violations of the relaxed place values to be
// recomputed: once, as the window goes (at once when no window is open).
void DemanderRecalculViolations();
void RecalculerViolationsEnAttente();
// The window open now, null otherwise.
TFicheParametresPrincipale* FicheParametresPrincipale();
// The shared list that the list page shows as its complementary list, while the window lives.
TListeCardinaux* ListeComplementaireParametres();

// The one entry point: the window opened on the group and (when not empty) the tab, modally, then freed
// whatever happens; an error reaches the caller once the window is freed.
void OuvrirParametres(bool seulementEtablissement, const std::string& groupe, const std::string& onglet);
// From a print window: the hours page on the printed hours for this opening, the choice put back after.
void OuvrirHorairesPourImpression();

// Run once at start, before any base is read: the current base's parameters that the window's pages edit put
// back to their start values, and the week count of every base slot to 0.
void InitialiserModuleParametre();
