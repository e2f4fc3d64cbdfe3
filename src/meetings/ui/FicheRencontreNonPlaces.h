#pragma once

// The meetings still unplaced of the resource the meetings grid shows (a teacher, or a guardian), in the tab
// "Rencontre non placés" under the meetings lists: a row picked is the selected meeting, "Tout placer" hands only
// these meetings to the meeting calculator, and the stop button ends the run at its next step.

#include "meetings/WinCalculRencontres.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class TQxbsSkinButton;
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
    bool ArretDemande() override { return FArretSouhaite; }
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
