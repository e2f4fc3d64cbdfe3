#pragma once

#include "controls/skin/QxSkinFrame.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "model/calendar/TextesPeriodes.h"

#include <QtGui/QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class TCustomDomaine;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;
class TQxSkinListe;
class TQxSkinPanelTitre;
class TVokStringList;

// The periods page of the establishment parameters: at most two calendars, each shown as a week grid whose
// periods are coloured bands and as the list of its periods. Every change goes through the period,
// alternation and relation operations of the calendar; in consultation mode the page only shows.

// What the page asks of the units built after it.
struct CrochetsFichePeriodes {
    // The alternation chosen among those given (code order), the period's own one preselected; none when
    // the user cancels.
    std::function<std::optional<uint32_t>(const std::vector<uint32_t>& alternances, uint32_t actuelle)>
        ChoisirAlternance;
    // The courses that do not run the whole year (or over the other calendar's periods) are extracted.
    std::function<void(uint32_t calendrier)> ExtraireCoursNonAnnuels;
    // The publication records of the calendar follow a moved or removed boundary (E's old and new weeks,
    // L's new and old weeks).
    std::function<void(uint32_t calendrier, const TypeDomaineHebdomadaire& ancienE,
                       const TypeDomaineHebdomadaire& nouveauE, const TypeDomaineHebdomadaire& nouveauL,
                       const TypeDomaineHebdomadaire& ancienL)>
        MettreAJourPublicationsFrontiere;
    // The help page of that name.
    std::function<void(const std::string& page)> AfficherAide;
};
VOK_CROCHETS(CrochetsFichePeriodes, ChoisirAlternance, ExtraireCoursNonAnnuels,
             MettreAJourPublicationsFrontiere, AfficherAide);
CrochetsFichePeriodes& CrochetsDeLaFichePeriodes();

class TFichePeriodes : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFichePeriodes(QWidget* owner);
    ~TFichePeriodes() override;

    // One row of a calendar's list: a run of consecutive weeks of one period.
    struct TLigne {
        TLignePeriode Donnees{};
        uint32_t Cle = 0;
    };

    // ---- Controls (index 1 and 2: the calendar's rank; index 0 unused) ----
    TQxSkinPanelTitre* PanelTitrePeriodes = nullptr;
    std::array<QWidget*, 3> PanelCalendrier{};
    std::array<QLabel*, 3> LabelCalendrier{};
    std::array<TQxbsSkinComboBox*, 3> ComboCalendrier{};
    std::array<TQxbsSkinEdit*, 3> EditNomCalendrier{};
    std::array<TQxbsSkinButton*, 3> BtnSupprimerCalendrier{};
    std::array<TCustomDomaine*, 3> DomaineDesPeriodesCalendrier{};
    std::array<QLabel*, 3> PanelTypeCalendrierPasChoisi{};
    std::array<TQxSkinListe*, 3> ListePeriodesCalendrier{};
    TQxbsSkinButton* BtnReunionPeriodes = nullptr;
    TQxbsSkinButton* BtnDeuxiemeCalendrier = nullptr;
    TQxbsSkinButton* BtnPremierCalendrier = nullptr;
    TQxbsSkinButton* ButtonAideQuand = nullptr;

    // ---- State ----
    uint32_t Calendrier(int32_t rang) const { return rang == 1 || rang == 2 ? FCalendriers[size_t(rang)] : 0; }
    const std::vector<uint32_t>& PeriodesSelectionnees() const { return FPeriodesSelectionnees; }
    const std::vector<TLigne>& Lignes(int32_t rang) const { return FLignes[size_t(rang)]; }
    bool PeriodeCouranteRemplacee() const { return FPeriodeCouranteRemplacee; }
    bool ReunionPossible() const;

    // ---- Handlers (each refreshes the page afterwards) ----
    void BtnCreerCalendrierClick(int32_t rang);
    void ComboCalendrierChange(int32_t rang, int32_t modele);
    void EditNomCalendrierExit(int32_t rang);
    void BtnSupprimerCalendrierClick(int32_t rang);
    void BtnReunionPeriodesClick();
    void ButtonAideQuandClick();
    // The week grid's requests and events.
    bool RequeteCreationPeriode(int32_t rang, int32_t semaine);
    void CreationPeriode(int32_t rang, int32_t semaine);
    bool RequeteModificationPeriode(int32_t rang, int32_t semaine);
    void ModificationPeriode(int32_t rang, int32_t ancienne, int32_t nouvelle);
    bool RequeteSuppressionPeriode(int32_t rang, int32_t semaine);
    void SuppressionPeriode(int32_t rang, int32_t semaine, bool cote);
    void SelectionPeriode(int32_t rang, int32_t semaine);
    // The list's events: rows are 1-based in the shown order.
    void SelectionnerLignes(int32_t rang, const std::vector<uint32_t>& lignes);
    void SuppressionLigne(int32_t rang);
    void TrierColonne(int32_t rang, int32_t colonne);
    // The list's edits of the period of a row.
    void ModifierLibelle(int32_t rang, uint32_t ligne, const std::string& libelle);
    void ModifierAbreviation(int32_t rang, uint32_t ligne, const std::string& abreviation);
    void ModifierCouleur(int32_t rang, uint32_t ligne, int32_t couleur);
    void BasculerCloture(int32_t rang, uint32_t ligne);
    void ChoisirAlternance(int32_t rang, uint32_t ligne);

    void ActualiserPage();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
    void Construire();
    void ConstruireCalendrier(int32_t rang);
    void PreparerListePeriodes(int32_t rang);
    void ActualiserCalendrier(int32_t rang);
    void ConstruireLignes(int32_t rang);
    void DessinerCellule(int32_t rang, int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerTitre(int32_t rang, int32_t colonne, QRect& rect);
    void SaisirCellule(int32_t rang, int32_t colonne, int32_t ligne, TVokStringList* liste);
    void ApresChangement();
    const TLigne* LigneDe(int32_t rang, uint32_t ligne) const;
    uint32_t PeriodeDeLigne(int32_t rang, uint32_t ligne) const;
    bool ChangementPermis(int32_t rang) const;
    int32_t DerniereSemaine() const;

    std::array<uint32_t, 3> FCalendriers{};
    // A calendar's panel shown without model (its record comes with the model).
    std::array<bool, 3> FSansModele{};
    std::vector<uint32_t> FPeriodesSelectionnees;
    std::array<std::vector<TLigne>, 3> FLignes;
    std::array<int32_t, 3> FColonneTri{0, 4, 4};
    QImage FCocheCroixRouge;
    bool FPeriodeCouranteRemplacee = false;
    bool FActualisation = false;
};

// The page's class entered in the parameters window.
void InscrireFichePeriodes();
