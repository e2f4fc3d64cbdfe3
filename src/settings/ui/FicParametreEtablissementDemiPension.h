#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QMouseEvent;
class TBarreGlissante;
class TCurseurDP;
class TPeigne;
class TQxSkinCheckBox;
class TVokPanel;

// The "Demi-pension" page of the establishment parameters: whether the half-board is run, the mid-day range
// between two slider cursors over a strip of six hours of the day, the four lunch services as bars over
// rulers, their maxima, the maxima and balance options and the days concerned. Every change goes straight
// into the current base's parameters.

// The disc of a service's button: green when the service is active, red otherwise.
class TDisqueDP : public QWidget {
public:
    explicit TDisqueDP(QWidget* parent = nullptr);
    bool Vert() const { return FVert; }
    void SetVert(bool vert);
    std::function<void()> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool FVert = false;
};

// A change waits for the final refresh that the page's closing does.
extern bool RafraichissementDPEnAttente;

// The common refresh after a change of the half-board or the breaks: the classes' half-board counts, the
// calendar-changed flag, the open timetable grids, the base marked modified once the page was filled
// (PageDPAffichee, settings/ui/FicParametresPrincipale.h); with
// `final` the statistics of teachers and classes and the pending flag cleared. Without `changement` (a page
// only shown) the base is not marked.
void RafraichirApresModificationDP(bool final, bool changement = true);

class TFicheParametreEtablissementDemiPension : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParametreEtablissementDemiPension(QWidget* owner = nullptr);
    ~TFicheParametreEtablissementDemiPension() override;

    // Grid hours in six hours, and their places.
    int32_t HeuresBande = 0;
    int32_t PlacesBande = 0;
    bool Modifiee = false;
    QString TexteService;
    std::array<TPeigne*, 4> PeignesServices{};
    std::vector<TQxSkinCheckBox*> CasesJours;

    TVokPanel* PanelDemiPension = nullptr;
    QLabel* LabelDemiPension = nullptr;
    TQxSkinCheckBox* DemiPension = nullptr;
    TQxSkinCheckBox* Repartition = nullptr;
    TQxSkinCheckBox* CBEquilibrerServices = nullptr;
    QLabel* VokPanel7 = nullptr;
    QLabel* LabelJoursConcernesDemiPension = nullptr;
    std::array<TVokPanel*, 4> Demipension{};
    std::array<TBarreGlissante*, 4> Service{};
    std::array<TVokPanel*, 4> BoutonDemip{};
    std::array<TDisqueDP*, 4> BoutonCDemip{};
    std::array<QLineEdit*, 4> Effectif{};
    TCurseurDP* CurseurDP1 = nullptr;
    TCurseurDP* CurseurDP2 = nullptr;
    // Rows 2 to 4.
    std::array<TVokPanel*, 3> CurseurGauche{};
    std::array<TVokPanel*, 3> CurseurDroit{};

    // The geometry of the strip: the width of a place, the left edge of the rows, the first place shown.
    int32_t LargeurPlace() const;
    int32_t Bord() const;
    // The left edge of place p of the day.
    int32_t XPlace(int32_t place) const;

    // Handlers; the services are numbered from 0.
    void DemiPensionClick();
    void RepartitionClick();
    void CBEquilibrerServicesClick();
    void BoutonCDemipMouseDown(int32_t service);
    void SaisieEffectifExit(int32_t service);
    void JoursDemiPensionClick(int32_t jour);
    // The cursors and the bars dragged to a left edge or a pixel of the page's panel.
    void CurseurDP1MouseMove(int32_t gauche);
    void CurseurDP1MouseUp();
    void CurseurDP2MouseMove(int32_t gauche);
    void CurseurDP2MouseUp();
    // x in the bar's pixels; true when an edge was taken.
    bool ServiceMouseDown(int32_t service, int32_t x);
    void ServiceMouseMove(int32_t service, int32_t xPanneau);
    void ServiceMouseUp(int32_t service);

    void AfficherDonnees();
    void AfficherNombreServices();
    void LegendeService(int32_t service);
    void CreerJoursConcernesParDemiPension();
    void LibererJoursConcernesParDemipension();

private:
    void ConstruireBande();
    void PlacerCurseurs();
    void PlacerService(int32_t service);
    void MontrerService(int32_t service, bool actif, TColor couleurLigne);
    // Every service brought inside the range after a cursor moved, and its bar placed again.
    void ContenirServices();
    void EcrireService(int32_t service);
    void ApresModification();

    std::vector<QWidget*> FMarquesHeures;
    // The places the strip shows from PremierePlaceFinMatin.
    int32_t FPlacesVues = 0;
    // The bar being resized and its edge: 1 the start, 2 the end.
    int32_t FServiceTire = -1;
    int32_t FBordTire = 0;
    int32_t FPrise = 0;
};
