#pragma once

// The forecast class list of the forecast workgroup: one row per forecast class with its name, MEF, total
// head count and level, created, renamed, deleted and given MEF, head counts and levels in place; under it,
// the distribution of the selected classes' MEF over every class tied to them. An explanation lies over
// the list while the base has fewer than two forecast classes.

#include "forecast/ui/FicSelectionMefClassePrev.h"
#include "lists/ui/FicheListeGenre.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QTextBrowser;
class TInfosAffichageClassePrev;

class TFicheListeClassePrev : public TFicheListeGenre {
public:
    explicit TFicheListeClassePrev(QWidget* parent = nullptr);
    ~TFicheListeClassePrev() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override {}
    void Actualiser(bool etapePropre) override;
    void Vider() override;
    void LireSelection(TListeCardinaux& selection) override;
    void EcrireSelection(const TListeCardinaux& selection) override;

    void Rafraichir();
    void ConstruireListeEffectif();
    // Handlers reached by the tests.
    void ListeClassePrevSurSelection();
    void ListeClassePrevSurTrierColonnes();
    void ListeClassePrevSurSuppression();

    TQxSkinListe* ListeEffectif() const { return FListeEffectif; }
    QTextBrowser* Infos() const { return FInfos; }
    const TMefsClassesPrev* Mefs() const { return FMefs.get(); }
    int32_t HauteurListeEffectif() const { return FHauteurListeEffectif; }

private:
    void Disposer() override;
    void PlacerInfos();
    void SaisirCellule(TVokStringList* liste, const std::string& colonne, int32_t colonneGrille, int32_t ligne,
                       TypeToucheDeValidation& finale, bool& continuer);

    TInfosAffichageClassePrev& FModele;
    TQxSkinPanel* FPanelEffectif = nullptr;
    TQxSkinPanelTitre* FTitreEffectif = nullptr;
    TQxSkinListe* FListeEffectif = nullptr;
    QTextBrowser* FInfos = nullptr;
    std::unique_ptr<TMefsClassesPrev> FMefs;
    int32_t FHauteurListeEffectif = 150;
    int32_t FLargeurListes = 0;
    uint32_t FLigneCourante = 0;
    uint32_t FLigneSauvee = 0;
    bool FApplicationColonnes = false;
};

// The sort kind of a column name: "ColMef" 1, "ColEffectif" 2, "ColNiveau" 3, any other 0.
uint8_t TriDeColonneClassePrev(const std::string& nom);
// The sort column kept from one visit of the display to the next.
std::string& ColonneTriClassePrev();

// The Edit menu's members on the forecast classes, and whether their list is shown.
struct TEditionClassesPrev {
    std::function<void()>& ToutSelectionner;
    std::function<void()>& AffecterNiveau;
    std::function<void()>& AffecterMef;
    std::function<bool()>& Affichees;
};
void InscrireFicListeClassePrev(const TEditionClassesPrev& edition);
