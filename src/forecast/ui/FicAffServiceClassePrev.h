#pragma once

// The services display of the forecast class tab: the forecast services of the first selected forecast class,
// each father followed by its sons, sorted on any of the eleven columns, edited in place, sons deleted, and a
// father detailed into sub-services by the one button. The selection survives rebuilds and sorts.

#include "forecast/ui/FicheAffichagePrevision.h"
#include "forecast/displays/LignesServicesClassePrev.h"

#include <QtGui/QImage>

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinButton;
class TVokStringList;

class TFicheAffServiceClassePrev : public TFicheAffichagePrevision {
    Q_OBJECT

public:
    explicit TFicheAffServiceClassePrev(QWidget* parent = nullptr);
    ~TFicheAffServiceClassePrev() override;

    void Entrer() override;
    void Sortir() override {}
    void Actualiser(int32_t argument) override;
    // The list's width at its columns' own widths: the forecast class list takes the rest.
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // The sort kind of a column name (its place among the row model's columns); 0 for any other name.
    static uint8_t TriDeColonne(const std::string& nom);

    void DefinirColonnes();
    void MettreAJourBoutonDetailler();
    void MemoriserSelection();
    void RestaurerSelection();
    void BoutonDetaillerClick();
    void ListeServiceClassePrevSurTrierColonnes();
    void ListeServiceClassePrevSurSuppression();
    bool ListeServiceClassePrevSurRequeteSelection(int32_t colonne, int32_t ligne);
    bool ListeServiceClassePrevSurRequeteSuppression() const;
    std::string ListeServiceClassePrevSurAccederHint(int32_t colonne, int32_t ligne);
    // The editing routine of a column on a grid row (what a double click on the cell runs).
    void SaisirCellule(const std::string& colonne, int32_t colonneGrille, int32_t ligne);

    uint32_t Classe = 0;
    TInfosAffichageServiceClassePrev Infos;
    std::vector<uint32_t> SelectionMemorisee;

    TQxSkinPanel* PanelListeService = nullptr;
    TQxSkinListe* ListeServiceClassePrev = nullptr;
    TQxSkinPanel* PanelBouton = nullptr;
    TQxbsSkinButton* BoutonDetailler = nullptr;

    // The data position (from 0) of a service's row; -1 without a row.
    int32_t PositionDeService(uint32_t service) const;

private:
    void Disposer() override;
    void AppliquerTailles();
    void DessinerTitre(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerCellule(const std::string& colonne, TVokStringList* liste, int32_t ligne, QRect& rect, uint8_t etat);
    bool StockerEtActualiser(bool fait);

    QImage FImageLigneActive;
    QImage FImageLigneDesactive;
};

// The column of the list's first sort key, kept while the program runs ("ColActive" at start).
std::string& ColonneTriServiceClassePrev();

void InscrireFicAffServiceClassePrev();
