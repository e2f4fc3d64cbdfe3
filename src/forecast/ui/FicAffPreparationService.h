#pragma once

// The service preparation display: the forecast services of the classes chosen in the preparation class list,
// under a band per MEF and a common band, with their activation, durations, weighting and courses; a
// sub-service made or deleted, the deactivated services shown or hidden, a service's hours cut into courses.

#include "forecast/ui/FicheAffichagePrevision.h"

#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TQxFlatBoutonImage;
class TQxSkinListe;
class TQxSkinPanel;
class TQxbsSkinButton;
class TVokStringList;
struct TLigneServicePreparation;

class TFichePreparationService : public TFicheAffichagePrevision {
    Q_OBJECT

public:
    explicit TFichePreparationService(QWidget* parent = nullptr);
    ~TFichePreparationService() override;

    void Entrer() override;
    void Sortir() override;
    // 1 rebuilds the rows from the records.
    void Actualiser(int32_t reconstruire) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    // Shown on entering only with a class to show.
    bool VisibleEnEntrant() override;

    // The classes selected in the preparation class list, in its order.
    static std::vector<uint32_t> ClassesChoisies();
    // The row at a data row of the list (from 1); null on none.
    static const TLigneServicePreparation* LigneDeListe(int32_t ligne);

    // The in-place commands of a data row (from 1).
    void BasculerActivationLigne(int32_t ligne);
    void SaisirDureeLigne(int32_t ligne, uint8_t genre);
    // Through the weighting choice of the course commands; nothing while it is not there.
    void ChoisirPonderationLigne(int32_t ligne);
    void TransformerLigneEnCours(int32_t ligne);
    void BtnCreerClick();
    void BtnSupprimerClick();
    void BtnMasquerClick();
    void ListeServicesPRVSurSelection();
    // The text of a cell of a data row (from 1), as drawn.
    std::string TexteCellule(const std::string& colonne, int32_t ligne) const;

    TQxSkinPanel* PanelFenetreServicesPRV = nullptr;
    TQxSkinListe* ListeServicesPRV = nullptr;
    TQxSkinPanel* PanelBouton = nullptr;
    TQxbsSkinButton* BtnCreer = nullptr;
    TQxbsSkinButton* BtnDedoubler = nullptr;
    TQxbsSkinButton* BtnSupprimer = nullptr;
    TQxFlatBoutonImage* BtnMasquer = nullptr;

private:
    void DefinirColonnes();
    void DimensionnerColonnes();
    void Disposer() override;
    void MettreAJourBoutons();
    void MettreAJourTitre(uint32_t choisies);
    void DessinerTitre(const std::string& colonne, TVokStringList* liste, QRect& rect);
    void DessinerCellule(const std::string& colonne, TVokStringList* liste, int32_t ligne, QRect& rect, uint8_t etat);
    void CommandeCellule(const std::string& colonne, int32_t ligne);
    void Rafraichir(int32_t ligneASelectionner);

    QImage FImageActive, FImageDesactive, FImageTrombone;
    uint8_t FNiveauTaille = 4;
    uint32_t FClassesChoisies = 0;
    bool FEnCommande = false;
};

// The display's class, and its flag given to the class lists and to the menus' state (`etatMenus`).
void InscrireFichePreparationService(std::function<bool()>& etatMenus);
