#pragma once

// The results window of the multi-calculation: a result file's timetables with their figures, sorted by
// two of them, pruned, saved whole or in part, and the placement run again with the criteria of one
// chosen row. It shows the program's table of results (placement/results/FichierResultats).

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxMainMenu;
class TQxMenuItem;
class TQxSkinListe;
class TQxbsSkinButton;


class TFicheResultatCalcul : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheResultatCalcul(QWidget* owner = nullptr);
    ~TFicheResultatCalcul() override;

    TQxSkinListe* GrilleResultats() const { return FGrille; }
    TQxbsSkinButton* LancerCalcul() const { return FLancerCalcul; }
    QLabel* LabelNomFicBaseVok() const { return FLabelBase; }
    QLabel* FichierEnCours() const { return FFichierEnCours; }
    QLabel* EditNomFicRes() const { return FNomFicRes; }
    // Criteria labels 1 to 8 (criteria 1, 2, 3, 4, 5, 6, 7 and 9).
    QLabel* LabelCritere(int32_t numero) const { return FValeurs[size_t(numero - 1)]; }
    TQxMenuItem* Element(const std::string& nom) const;

    // The menu's handlers; the file ones take the file chosen in their dialog (empty: cancelled).
    void ChargerFichier(const std::filesystem::path& fichier);
    void Sauvegarder();
    void SauvegarderSous(const std::filesystem::path& fichier);
    void SauvegarderSelection(const std::filesystem::path& fichier);
    void SupprimerSelection();
    void SupprimerLignesNonSelectionnees();
    void ToutSelectionner();
    void ImprimerFichier();
    void ImprimerSelection();
    void LancerCalculClick();
    // The list's events.
    void GrilleResultatsSurSelection();
    void GrilleResultatsSurTrierColonnes(uint32_t drapeaux);
    // Asks to save a modified file, then no file is loaded.
    void FermerFichierResultats();

    // The record numbers of the selected rows, in the order of the selection.
    std::vector<uint32_t> NumerosSelectionnes() const;
    // The text of a cell of a data row (column by name), as drawn.
    std::string TexteCellule(const std::string& colonne, size_t rang) const;

    // Closing: a modified file is offered for saving first.
    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Construire();
    void ReinitialiserLabelCriteres();
    void ColorerLibellesBase(bool rouge);
    bool MemeBase() const;
    void AjusterLignes();
    void AfficherNombre();
    void ActiverMenus(bool charge);
    void PlacerCurseursTri();
    std::string ChoisirFichier(bool sauvegarde);
    void DessinerTitre(int32_t colonne, QRect& rect);
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect);

    TQxMainMenu* FMenu = nullptr;
    TQxSkinListe* FGrille = nullptr;
    QLabel* FLabelBase = nullptr;
    QLabel* FFichierEnCours = nullptr;
    QLabel* FNomFicRes = nullptr;
    QLabel* FTitreCriteres = nullptr;
    std::array<QLabel*, 8> FLibelles{};
    std::array<QLabel*, 8> FValeurs{};
    TQxbsSkinButton* FLancerCalcul = nullptr;
    TQxbsSkinButton* FFermer = nullptr;
    std::vector<std::pair<std::string, TQxMenuItem*>> FElements;
    bool FUnePlaceParPas = false;
};

// The main menu's command: the window shown modally. True when the user asked to run the placement
// again (the main menu then opens the calculation dialog); the request is cleared.
bool AfficherResultatsCalcul();
