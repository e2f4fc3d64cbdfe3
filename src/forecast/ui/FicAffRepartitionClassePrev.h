#pragma once

// The distribution display of the forecast class tab: the forecast classes tied to a MEF (rows) against every
// MEF of the base (columns), each cell the class's head count in the MEF, a title row of the MEF's planned
// head counts, and a totals strip setting each MEF's classes' sum against its planned count. The head count
// of a tie and the planned count of a MEF are typed in place.

#include "forecast/ui/FicheAffichagePrevision.h"
#include "forecast/ui/FicSelectionMefClassePrev.h"

#include <cstdint>
#include <memory>
#include <string>

class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;

class TFicheAffRepartitionClassePrev : public TFicheAffichagePrevision {
    Q_OBJECT

public:
    explicit TFicheAffRepartitionClassePrev(QWidget* parent = nullptr);
    ~TFicheAffRepartitionClassePrev() override;

    void Entrer() override;
    void Sortir() override {}
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    void Construire();
    void Disposer() override;
    // A double click on a cell of the table (grid coordinates): the planned row edits the MEF's planned count.
    void ListeRepartitionDblClick(int32_t colonne, int32_t ligne);
    // The in-place entry of a tie's head count (grid coordinates).
    void SaisirEffectif(int32_t colonne, int32_t ligne);
    // What a cell shows: the table's (grid coordinates) and the totals strip's (k from 1).
    std::string TexteCellule(int32_t colonne, int32_t ligne) const;
    std::string TexteTotal(int32_t colonne) const;

    const TMefsClassesPrev* Mefs() const { return FMefs.get(); }

    TQxSkinListe* ListeRepartition = nullptr;
    TQxSkinListe* ListeTotal = nullptr;

private:
    void DessinerRepartition(size_t k, TVokStringList* liste, int32_t ligne, QRect& rect);
    void DessinerTotal(size_t k, TVokStringList* liste, QRect& rect);

    std::unique_ptr<TMefsClassesPrev> FMefs;
};

void InscrireFicAffRepartitionClassePrev();
