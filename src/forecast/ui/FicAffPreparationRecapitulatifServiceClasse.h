#pragma once

// The summary display of the preparation (PREP > SPC > RECAP): the father services of every class of one
// level, a row per subject and a column per class, each cell with its hours and its state switched by a click.

#include "forecast/ui/FicheAffichagePrevision.h"
#include "forecast/preparation/WinAffPreparationRecapitulatifServiceClasse.h"

#include <QtGui/QImage>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinComboBox;
class TVokStringList;

class TFicheAffPreparationRecapitulatifServiceClasse : public TFicheAffichagePrevision {
    Q_OBJECT

public:
    explicit TFicheAffPreparationRecapitulatifServiceClasse(QWidget* parent = nullptr);
    ~TFicheAffPreparationRecapitulatifServiceClasse() override;

    void Entrer() override;
    void Sortir() override {}
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    TInfosAffichagePreparationRecapitulatifServiceClasse& Modele() { return *FModele; }
    // The levels the choice offers after the item for the classes without level, when there is one.
    const std::vector<uint32_t>& NiveauxOfferts() const { return FNiveaux; }
    bool AvecItemSansNiveau() const { return FAvecSansNiveau; }

    void ComboNiveauChange(int32_t index);
    void RemplirComboNiveau();
    void ConstruireListeRecapitulatifServiceClasse();
    // The in-place request on a cell of the list (grid coordinates): a class cell's service switched.
    void ModifierCase(int32_t colonne, int32_t ligne);

    TQxbsSkinComboBox* ComboNiveau = nullptr;
    TQxSkinPanel* PanelEspace = nullptr;
    TQxSkinPanel* PanelFond = nullptr;
    TQxSkinPanel* PanelFenetreRecapitulatifServiceClasse = nullptr;
    TQxSkinListe* ListeRecapitulatifServiceClasse = nullptr;
    TQxSkinPanel* PanelDroitGris = nullptr;
    QLabel* LabelDroitGris = nullptr;

private:
    void Disposer() override;
    void PanelFenetreRecapitulatifServiceClassePostResize();
    void PanelTitreRecapitulatifSericeClasseResize();
    void DessinerTitre(TVokStringList* l, int32_t colonne, QRect& rect);
    void DessinerCellule(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat);

    std::unique_ptr<TInfosAffichagePreparationRecapitulatifServiceClasse> FModele;
    std::vector<uint32_t> FNiveaux;
    bool FAvecSansNiveau = false;
    bool FRemplissage = false;
    QImage FImageActive, FImageDesactive;
    TInfosAffichagePreparationRecapitulatifServiceClasse::TPointeurs FPointeurs;
};

void InscrireFicheAffPreparationRecapitulatifServiceClasse();
