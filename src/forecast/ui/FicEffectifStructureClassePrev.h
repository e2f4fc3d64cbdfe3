#pragma once

// The head count of a structure shared by several forecast classes (an alignment of classes): one count for
// the whole structure, or one per class kept in each class's service.

#include "controls/skin/QxSkinFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class TQxSkinRadioButton;
class TQxbsSkinNumericEdit;

// One row per service of the structure: "Classe %s" and the service's head count.
class TEffectifParClassePrev {
public:
    TEffectifParClassePrev(QWidget* parent, uint32_t service);
    int32_t Valeur() const;
    void AffecterValeur(int32_t valeur);
    QString Libelle() const;
    void AffecterLibelle(const QString& texte);

    QLabel* Etiquette;
    TQxbsSkinNumericEdit* Saisie;
    uint32_t Service;
};

class TFrameEffectifStructureClassePrev : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameEffectifStructureClassePrev(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TFrameEffectifStructureClassePrev() override;

    // The rows of the structure's services sorted by their label, the texts, the mode and the layout.
    void Remplir(uint32_t structure);
    // Global mode: the global edit enabled.
    bool ModeGlobal() const;
    // The values stored; false when a change was refused.
    bool Enregistrer();

    void RBEffectifClick();
    void ActualiserTotal();

    QLabel* LabelEffectifParClasse = nullptr;
    QLabel* LabelEffectifGlobal = nullptr;
    TQxSkinRadioButton* RBParClasse = nullptr;
    TQxSkinRadioButton* RBGlobal = nullptr;
    TQxbsSkinNumericEdit* EditGlobal = nullptr;
    const std::vector<std::unique_ptr<TEffectifParClassePrev>>& Lignes() const { return FLignes; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Disposer();

    uint32_t FStructure = 0;
    std::vector<std::unique_ptr<TEffectifParClassePrev>> FLignes;
};

// Runs the dialog on a structure of several services; true when the user confirmed and the values were stored.
bool SaisirEffectifStructure(uint32_t structure);
