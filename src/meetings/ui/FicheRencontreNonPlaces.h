#pragma once

// The meetings still unplaced of the resource the meetings grid shows (a teacher, or a guardian), in the tab
// "Rencontre non placés" under the meetings lists: a row picked is the selected meeting, "Tout placer" hands only
// these meetings to the meeting calculator, and the stop ends the run at its next step.

#include "meetings/WinCalculRencontres.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IPatience;
class TQxbsSkinButton;
class TQxbsSkinPageControlPopup;
class TQxbsSkinTabSheet;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheRencontreNonPlaces : public QWidget, public IEcouteurCalculRencontres {
public:
    explicit TFicheRencontreNonPlaces(QWidget* parent = nullptr);
    ~TFicheRencontreNonPlaces() override;

    TQxSkinPanel* PanelPere = nullptr;
    TQxSkinPanel* PanelTitreMultiSelection = nullptr;
    TQxSkinPanelTitre* PanelTitre = nullptr;
    TQxSkinListe* ListeRctNP = nullptr;
    TQxbsSkinButton* BtnCalculer = nullptr;
    TQxbsSkinButton* BtnArreter = nullptr;
    // Run after each rebuild of the list, set by the list window hosting the tab.
    std::function<void(TFicheRencontreNonPlaces&)> SurListeModifiee;

    // The resource shown (genre 2 a teacher, another a guardian; 0 none) and the list rebuilt.
    void AfficherRessource(uint8_t genre, uint32_t ressource);
    void Reconstruire();
    void AfficherTitreMultiSelection(bool afficher);
    const std::vector<uint32_t>& RencontresNonPlacees() const { return FRencontres; }
    // The height the panel needs: ten rows at most, four at least, the title and the buttons.
    int32_t HauteurNecessaire() const { return FHauteurListe + 24 + 30; }

    // The row chosen made the selected meeting.
    void ListeRctNPSurSelection();
    // "Tout placer": the meetings listed, and only them, placed by the calculator; the extraction flags and the
    // automatic backups given back as they were, whatever ends the run.
    void BtnCalculerClick();
    void BtnArreterClick();

    // ---- The calculator's run listener
    void Etape(uint8_t evenement, TCalculateurRencontres& calculateur) override;
    // The stop asked on the tab or through the run's wait window.
    bool ArretDemande() override;
    void RencontrePlacee(uint32_t, int32_t) override {}

protected:
    // The panel laid out again at each of its resizes, wherever it stands.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void DeclarerColonnes();
    void MontrerLignes();
    void Disposer();
    void ActiverBoutons(bool calcul);

    QWidget* FPanelContainer = nullptr;
    uint8_t FGenreRessource = 0;
    uint32_t FRessource = 0;
    bool FArretSouhaite = false;
    bool FCalculEnCours = false;
    std::shared_ptr<IPatience> FPatience;
    QElapsedTimer FDernierePompe;
    std::vector<uint32_t> FRencontres;
    uint32_t FLigneCourante = 0;
    int32_t FHauteurListe = 0;
};

// The meeting is listed: of the current session, to be held, failed or not placed.
bool RencontreNonPlaceeListee(uint32_t rencontre);

// The window made and its panel put into the tab sheet; taken back and freed; refreshed for the meetings grid's
// resource (none without the grid). The window open, null otherwise.
void OuvrirRencontresNonPlacees(QWidget* onglet);
void FermerRencontresNonPlacees();
void RafraichirRencontresNonPlacees();
TFicheRencontreNonPlaces* FicheRencontresNonPlacees();

// The tab of the unplaced meetings under a list of the meetings workgroup: its panel, page control and single
// page, made in the list's window panel. Folded or unfolded as the user last left it under that list (`deploye`,
// kept by the list's unit); `redisposer` lays the list's window out again.
class TOngletRencontresNonPlacees {
public:
    TOngletRencontresNonPlacees(QWidget* fenetre, bool& deploye, std::function<void()> redisposer);

    // With the tab: the window made inside the page, the list laid out again at each of its changes, the
    // remembered fold applied. Without it: nothing shown.
    void Integrer(bool avec);
    // The window taken back and freed when the tab showed it.
    void Retirer();
    bool Avec() const { return FAvec; }
    // The title of a multi-selection shown exactly when the list has more than one row selected.
    void MontrerMultiSelection(uint32_t lignesSelectionnees) const;
    // The tab laid out under a list panel standing at `haut` in the window, `hauteur` high, `largeur` wide with
    // borders `bordure`; the height left inside that panel for the list.
    int32_t Disposer(int32_t haut, int32_t hauteur, int32_t largeur, int32_t bordure);

    TQxSkinPanel* Panel() const { return FPanel; }
    TQxbsSkinPageControlPopup* Page() const { return FPage; }
    TQxbsSkinTabSheet* Onglet() const { return FOnglet; }

private:
    TQxSkinPanel* FPanel = nullptr;
    TQxbsSkinPageControlPopup* FPage = nullptr;
    TQxbsSkinTabSheet* FOnglet = nullptr;
    bool& FDeploye;
    std::function<void()> FRedisposer;
    bool FAvec = false;
};
