#pragma once

// The structure display of the forecast workgroup: for one level of next year, the structure computed from
// the forecast classes' head counts or from the MEF head counts, subject by subject, with its needs; the
// level choice, the choice of the computation, the grouping of class structures and the count dialog.

#include "forecast/ui/FicheAffichagePrevision.h"
#include "lists/ui/FicheListeGenre.h"

#include <QtCore/QPoint>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class TInfosAffichageStructureClassePrev;
class TInfosAffichageStructureMefPrev;
class TInfosAffichageStructurePrev;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TVokStringList;
struct TLigneStructurePrev;

// The list's expanded state, for the session (expanded at start).
extern bool StructureDeployee;

// The columns of the structure list, in order.
namespace ColonnesStructurePRV {
inline constexpr const char* Matiere = "ColMatiere";
inline constexpr const char* Discipline = "ColDiscipline";
inline constexpr const char* Classe = "ColClasse";
inline constexpr const char* Effectif = "ColEffectif";
inline constexpr const char* Ponderation = "ColPonderation";
inline constexpr const char* DureeClasse = "ColDureeClasse";
inline constexpr const char* NombreClasses = "ColNombreClasses";
inline constexpr const char* DureeDedoublee = "ColDureeDedoublee";
inline constexpr const char* DureeReduite = "ColDureeReduite";
inline constexpr const char* NombreGroupes = "ColNombreGroupes";
inline constexpr const char* Besoins = "ColBesoins";
inline constexpr const char* BesoinsPonderes = "ColBesoinsPonderes";
} // namespace ColonnesStructurePRV

// Its structure list is a list of the list-window base in the display's own panel.
class TFicheStructurePRV : public TFicheAffichageStructurePrevision, protected TListeFiche {
    Q_OBJECT

public:
    explicit TFicheStructurePRV(QWidget* parent = nullptr);
    ~TFicheStructurePRV() override;

    void Entrer() override;
    void Sortir() override;
    // 1 keeps the selected structures.
    void Actualiser(int32_t garderSelection) override;

    TInfosAffichageStructurePrev& Modele() const;
    TInfosAffichageStructureMefPrev& ModeleMef() const { return *FModeleMef; }
    TInfosAffichageStructureClassePrev& ModeleClasse() const { return *FModeleClasse; }
    // The levels having a MEF, as positions in the level index by label.
    const std::vector<uint32_t>& PositionsNiveaux() const { return FPositionsNiveaux; }
    // The line at a grid row of the structure list; null on the titles and beyond.
    const TLigneStructurePrev* LigneDeGrille(int32_t ligneGrille) const;
    // The grid row showing a structure's line; -1 when none does.
    int32_t LigneGrilleDeStructure(uint32_t structure) const;
    // The row model as the list reads it (data rows from 1): a shown row's structure (0 on a line without one or
    // past the shown rows), and a structure's shown row (0 when not shown).
    uint32_t StructureDeLigne(uint32_t ligne) const;
    uint32_t LigneDeStructure(uint32_t structure) const;

    void ComboNiveauChange(int32_t index);
    void PanelTitreConfigurationClick();
    void ListeEffectifBoutonCleClick();
    void ListeEffectifBoutonDeploiementClick();
    void BoutonRegrouperClick();
    void BoutonDegrouperClick();
    void BtnCalculNombreStructuresClick();
    // What a click on a cell of the structure list does; `continuer` asks for the entry to go on below.
    void ActionCellule(const std::string& colonne, int32_t ligneGrille, bool& continuer) override;
    // Rows the entry moves down after a number typed in a column of counts (by MEF).
    int32_t DecalageEdition(const std::string& colonne, int32_t ligneGrille) const;
    // The hint of a cell (data row from 1), and whether the cell gives one.
    std::string TexteConseil(const std::string& colonne, uint32_t ligne, int32_t& curseur) const;
    bool ConseilAutorise(const std::string& colonne) const;
    // By MEF: whether a point of the list (client coordinates) lies on the badge of a count cell, in the cell
    // cut to the badge's width and 2 pixels.
    bool SourisSurCartouche(const std::string& colonne, int32_t ligneGrille, QPoint point) const;

    TQxbsSkinComboBox* ComboNiveau = nullptr;
    QLabel* LabelTitreApresCombo = nullptr;
    TQxSkinPanel* PanelListeEffectif = nullptr;
    TQxSkinListe* ListeEffectif = nullptr;
    TQxSkinListe* ListeTotaux = nullptr;
    TQxSkinPanel* PanelBtnCalculer = nullptr;
    TQxbsSkinButton* BtnCalculNombreStructures = nullptr;
    TQxbsSkinButton* BoutonRegrouper = nullptr;
    TQxbsSkinButton* BoutonDegrouper = nullptr;

private:
    void DefinirColonnesStructure();
    void ChoisirNiveauValide();
    void RemplirComboNiveau();
    void SauverSelectionStructure();
    void RestaurerSelectionStructure();
    void MettreAJourBoutonsRegroupement();
    void ActualiserOrdre();
    void Disposer() override;
    bool Basculer(int32_t ligneGrille);
    bool EstDansSousGroupe(size_t position) const;
    // The cell's drawing, its title's and the totals row's.
    void DessinerCellule(const std::string& colonne, TVokStringList* liste, int32_t ligne, QRect& rect,
                         uint8_t etat) override;
    void DessinerTitre(const std::string& colonne, TVokStringList* liste, int32_t ligne, QRect& rect) override;
    void DessinerTotal(const std::string& colonne, TVokStringList* liste, QRect& rect) override;
    // An in-place number over a cell; false when cancelled or empty.
    bool SaisirNombre(int32_t colonneGrille, int32_t ligneGrille, int32_t valeur, int32_t& saisi, int32_t decalage = 0);
    bool NombreStructuresExcessif(const TLigneStructurePrev& l) const;

    std::unique_ptr<TInfosAffichageStructureClassePrev> FModeleClasse;
    std::unique_ptr<TInfosAffichageStructureMefPrev> FModeleMef;
    std::vector<uint32_t> FPositionsNiveaux;
    // Positions of the model's lines in display order, shown ones first.
    std::vector<size_t> FOrdre;
    bool FRemplissageCombo = false;
};

// The computation mode asked of the user (by MEF or by forecast classes); true when it changed.
bool ChoisirModeDeCalculStructure();

void InscrireFicheStructurePRV();
