#pragma once

// The class list of the preparation beside its service display: the classes under their levels with head
// count, level, MEF and calendar, the class whose services are prepared picked in it; under it, in a base whose
// forecast is built on forecast classes, the button that rebuilds the classes from the forecast ones and the
// date of the last time it did.

#include "lists/ui/WinAffClasse.h"

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class TQxbsSkinButton;
class TQxSkinPanel;

class TFichePreparationListeClasse : public TCustomFicheListeClasses {
public:
    explicit TFichePreparationListeClasse(QWidget* parent = nullptr);
    ~TFichePreparationListeClasse() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;
    void Vider() override;

    TQxbsSkinButton* BoutonRecuperation() const { return FBtnRecupereClassesPrev; }
    QLabel* LabelDerniereRecuperation() const { return FLabelDerniereRecup; }
    TQxSkinPanel* PanelRecuperation() const { return FPanelRecuperation; }

    // Handlers reached by the tests.
    void BtnRecupereClassesPrevClick();
    bool ListePreparationClassesSurRequeteSelection(int32_t ligne, bool ajout) const;
    bool ListePreparationClassesSurRequeteModification(int32_t ligne) const;
    bool ListePreparationClassesSurRequeteSuppression() const;
    void ListePreparationClassesSurSelection();
    void ListePreparationClassesSurSuppression(bool clavier, bool deposeeSurGrille);
    void PanelPreparationFenetreClassesPreResize();

protected:
    void Disposer() override;

private:
    void MettreAJourRecuperation();
    void TransmettreSelection(bool actualiser);

    TQxSkinPanel* FPanelRecuperation = nullptr;
    TQxbsSkinButton* FBtnRecupereClassesPrev = nullptr;
    QLabel* FLabelDerniereRecup = nullptr;
    bool FDisposition = false;
};

void InscrireFichePreparationListeClasse();
