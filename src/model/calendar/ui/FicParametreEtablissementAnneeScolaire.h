#pragma once

#include "controls/skin/QxSkinFrame.h"
#include "framework/base/Crochets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QTabBar;
class QTreeWidget;
class TCustomDomaine;
class TQxSkinCheckBox;
class TQxbsSkinButton;
class TQxSkinGroupBox;
class TQxSkinPanelTitre;

// The school-year page of the establishment parameters: the year's two dates, a month calendar in which
// days are painted as holidays, the list of the holidays, the academy's holidays, the change of school
// year and the reset of the fortnight weeks. In consultation mode it only shows.

// What the page asks of the units built after it.
struct CrochetsFicheAnneeScolaire {
    // The school calendar's print: the definition "CALENDRIER" of the group "MENU".
    std::function<void()> ImprimerCalendrier;
    // Its print form is there.
    std::function<bool()> CalendrierImprimable;
};
VOK_CROCHETS(CrochetsFicheAnneeScolaire, ImprimerCalendrier, CalendrierImprimable);
CrochetsFicheAnneeScolaire& CrochetsDeLaFicheAnneeScolaire();

class TGrilleMoisAnneeScolaire;

class TFicheAnneeScolaire : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheAnneeScolaire(QWidget* owner);
    ~TFicheAnneeScolaire() override;

    static constexpr int32_t Colonnes = 7;
    static constexpr int32_t Rangees = 6;
    static constexpr int32_t Cases = Colonnes * Rangees;

    TQxSkinPanelTitre* PanelTitreAnneeScolaire = nullptr;
    TQxSkinGroupBox* PanelAnneeScolaireEnCours = nullptr;
    QLabel* LabelDateDebut = nullptr;
    QLabel* LabelDateFin = nullptr;
    TQxbsSkinButton* BtnModifPremiereDate = nullptr;
    TQxbsSkinButton* BtnModifDerniereDate = nullptr;
    QTabBar* TabSetAnneeScolaire = nullptr;
    TGrilleMoisAnneeScolaire* GrilleSaisieQuinzaine = nullptr;
    QTreeWidget* ListeJoursFeries = nullptr;
    TQxbsSkinButton* BtnChangerAnnee = nullptr;
    TQxbsSkinButton* BtnCalculVacances = nullptr;
    TQxbsSkinButton* BtnImprimerCalendrier = nullptr;
    TQxbsSkinButton* ButtonReinitialiserQuinzaine = nullptr;
    TCustomDomaine* CustomDomaineQuinzaine = nullptr;
    TQxSkinCheckBox* CheckBoxRepercuterQuinzaine = nullptr;
    QLabel* LabelQz1 = nullptr;
    QLabel* LabelQz2 = nullptr;
    // The colour squares of the fortnights: tag 21 for Q1, 22 for Q2.
    QLabel* PanelCouleurQz1 = nullptr;
    QLabel* PanelCouleurQz2 = nullptr;

    // The tab shown, kept for the whole run (-1 until the page first chooses one).
    static int32_t MoisAffiche;

    void Actualiser();
    // The first day shown: the first day of the shown month, moved back to the first day of the week.
    double Rechercher1erJourAAfficher() const;
    double JourDeCase(int32_t colonne, int32_t rangee) const;
    bool DansAnnee(double jour) const;
    // The day flags while a drag runs (else those of the holidays).
    bool Drapeau(int32_t index) const;
    bool GlisseEnCours() const { return FGlisse; }

    // The calendar's mouse, by cell.
    void GrilleMouseDown(int32_t colonne, int32_t rangee);
    void GrilleMouseMove(int32_t colonne, int32_t rangee);
    void GrilleMouseUp();

    void BtnModifPremiereDateClick();
    void BtnModifDerniereDateClick();
    void BtnChangerAnneeClick();
    void BtnCalculJourFeriesClick();
    void BtnReinitialiserClick();
    void TabSetAnneeScolaireChange(int32_t onglet);
    // Week w switches between Q1 and Q2 (and the weeks after it with the box checked); a holiday week stays.
    void CustomDomaineDblClick(int32_t semaine);
    int32_t NumeroQuinzaine(int32_t semaine) const;
    // The month of the holiday of that row (in date order) is shown.
    void ListeJoursFeriesSurSelection(int32_t ligne);
    // The holiday of that row is deleted (refused in consultation mode).
    void ListeJoursFeriesSurSuppression(int32_t ligne);
    // The colour of fortnight 1 or 2 chosen in the colour dialog.
    void PanelCouleurDblClick(int32_t numero);
    // Two periods or more in a single calendar: the week selector shows their band.
    static bool AvecPeriodes();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ConstruireOnglets();
    void ConstruireListe();
    void CompterQuinzaines();
    void AfficherPeriodes();
    void AppliquerDrapeaux();
    int32_t NombreOnglets() const;

    std::array<int32_t, 53> FNumerotation{};
    std::array<bool, Cases> FDrapeaux{};
    std::array<bool, Cases> FSauves{};
    int32_t FAncreColonne = 0;
    int32_t FAncreRangee = 0;
    bool FGlisse = false;
    bool FValeurAncre = false;
    bool FActualisation = false;
};

void InscrireFicheAnneeScolaire();
