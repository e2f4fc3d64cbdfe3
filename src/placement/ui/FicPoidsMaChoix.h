#pragma once

// The small chooser of a pedagogical weight, 0 to 10, for the subjects selected in the weights display and
// the classes selected there. Validating (or a double click) writes the weight; the chooser closes unless
// the model moves on to the next subject.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>

class TQxSkinListe;
class TQxbsSkinButton;

class TFichePoidsMatiereChoix : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFichePoidsMatiereChoix(QWidget* owner = nullptr);

    TQxSkinListe* ListeChoix() const { return FListeChoix; }
    TQxbsSkinButton* BoutonValider() const { return FBoutonValider; }
    TQxbsSkinButton* BoutonFermer() const { return FBoutonFermer; }
    // 0..10; 11 while no single row is chosen.
    uint32_t PoidsChoisi() const { return FPoids; }

    void ListeChoixSurSelection();
    void BoutonValiderClick();
    // Runs when the chooser is to close (validated, or its close button).
    std::function<void()> SurFermeture;

private:
    TQxSkinListe* FListeChoix = nullptr;
    TQxbsSkinButton* FBoutonValider = nullptr;
    TQxbsSkinButton* FBoutonFermer = nullptr;
    uint32_t FPoids = 11;
};
