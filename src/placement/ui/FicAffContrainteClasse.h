#pragma once

// The subject-pair constraints of the classes selected in the class list: one row per pair of subjects
// (a subject may be paired with itself), one column per kind of constraint. A click toggles a kind, or
// chooses a maximum of hours, for every shown class at once; the pen row applies a kind to a whole column.
// Every change is written at once and the violations of the shown classes are re-evaluated.

#include "controls/lists/FormAffichageVOK.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

// One row: two subject positions in the subject index on (label, code), Premiere <= Seconde, and the
// constraint records of each kind in each direction (0: Matiere1 is the first subject, 1: the second).
struct TPaireContraintes {
    uint32_t Premiere = 0;
    uint32_t Seconde = 0;
    std::array<std::array<std::vector<uint32_t>, 7>, 2> Listes;
    int64_t Cle = 0;
    bool UneMatiere() const { return Premiere == Seconde; }
};

// Show only the pairs whose two subjects the class (or one of its parts) is taught; off at start.
extern bool AfficherUniquementMatieresDeClasse;

// The subjects of the courses of the class and of its parts, sorted.
std::vector<uint32_t> ListeMatieresDeClasse(uint32_t classe);

class TFicheAffContrainteClasse : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffContrainteClasse(QWidget* parent = nullptr);
    ~TFicheAffContrainteClasse() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    TQxSkinListe* Liste() const { return FListe; }
    TQxSkinPanelTitre* TitreContrainteClasse() const { return FTitre; }
    TQxSkinPanel* PanelMessageContraintes() const { return FPanelMessage; }
    TQxSkinPanel* PanelFenetreContraintesClasse() const { return FPanelFenetre; }
    TQxSkinCheckBox* CBAfficherUniquement() const { return FCBAfficherUniquement; }

    const std::vector<uint32_t>& ClassesAffichees() const { return FClasses; }
    // The rows in display order.
    const std::vector<TPaireContraintes>& Paires() const { return FPaires; }
    // The rows of one class alone, in the window's current sort; the window's own rows stay.
    std::vector<TPaireContraintes> PairesDeClasse(uint32_t classe);
    // The row of two subjects (either order); -1 when none.
    int32_t LigneDePaire(uint32_t matiere1, uint32_t matiere2) const;
    uint32_t MatiereDePosition(uint32_t position) const;

    // 0 no shown class holds it, 1 some, 2 all; kind 6 for every kind. For the maxima, the common value
    // (0 when none, -1 when they differ).
    int32_t EtatPaire(const TPaireContraintes& paire, uint8_t type, int32_t direction, int32_t* maximum = nullptr) const;
    // The text of a cell of the maxima ("-", "xhxx" or a duration) or of a subject column (upper half 0,
    // lower half 1; a one-subject row has one label).
    std::string TexteCellule(int32_t ligne, int32_t colonne, int32_t moitie = 0) const;

    // The edits; each refreshes and re-evaluates the shown classes.
    void BasculerType(int32_t ligne, uint8_t type, int32_t direction);
    // -1: nothing; 0: every maximum of the row deleted; v: the maximum of every shown class.
    void AppliquerMaximum(int32_t ligne, uint8_t type, int32_t valeur);
    // A new pair, not in the same day, for every shown class; its row selected. False when no class took it.
    bool CreerPaire(uint32_t matiere1, uint32_t matiere2);
    // The pen row: a non-zero value assigns (kinds 0-3) or sets the maximum v (kinds 4, 5) on every row, or
    // on the selected rows only; zero removes.
    void AppliquerSurColonne(uint8_t type, int32_t valeur, bool selectionSeule);
    // Every considered row holds the kind for every shown class (both directions of a succession).
    bool TousEtatsComplets(uint8_t type, bool selectionSeule) const;
    // The constraints of the first selected row, after the user's confirmation.
    void SupprimerLigneCourante();
    void CBAfficherUniquementClick();
    // A press on a cell of the list (grid column and row of the inner list, y in the cell's frame).
    void CliquerCellule(int32_t colonne, int32_t ligne, int32_t y);
    void SaisieColonne(uint8_t type);
    void Trier();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void RemplirPaires();
    void RemplirPairesDeClasse(uint32_t classe);
    void CalculerClesDeTriPaires();
    int64_t CleDeTriPaire(const TPaireContraintes& paire, int32_t colonne) const;
    void DeclarerColonnes();
    void Disposer();
    void Reevaluer();
    std::vector<int32_t> LignesSelectionnees() const;
    void Reselectionner(const std::vector<std::pair<uint32_t, uint32_t>>& paires);
    std::vector<std::pair<uint32_t, uint32_t>> PairesSelectionnees() const;
    void AppliquerSurPaire(const TPaireContraintes& paire, uint8_t type, int32_t valeur);
    void DessinerTitre(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect);
    int32_t NumeroColonne(int32_t colonne) const;

    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinCheckBox* FCBAfficherUniquement = nullptr;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinPanel* FPanelMessage = nullptr;
    std::vector<uint32_t> FClasses;
    std::vector<TPaireContraintes> FPaires;
    bool FConsultation = false;
};

TFicheAffContrainteClasse* FicheAffContrainteClasse();
