#pragma once

// The small window, on top and not modal, that lists the absences whose substitutions an entry on the
// absences grid took away (one row per absence and week, teacher and date); a row clicked shows that teacher
// and week in the grid. Closing it frees it and tells the grid.

#include "absences/GrilleAbsences.h"
#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>
#include <vector>

class TQxSkinListe;
class TQxbsSkinButton;

class TFicheRemplacementSupprime : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheRemplacementSupprime(QWidget* owner = nullptr);
    ~TFicheRemplacementSupprime() override;

    // The rows taken, sorted by the teacher's name order then the absence's first place; the window sized.
    void SetListeAbsences(std::vector<TRemplacementSupprime> liste);
    // The row of index i (from 0); null outside the list.
    const TRemplacementSupprime* LigneAbsence(int32_t i) const;
    // The rows of the list shown at once (5 to 20).
    int32_t LignesVisibles() const { return FLignesVisibles; }
    TQxSkinListe* Liste() const { return FListe; }
    TQxbsSkinButton* BoutonFermer() const { return FBtnFermer; }
    void ListeAbsenceSurSelection(int32_t ligne);

    // The grid that shows a teacher's week, and is told when the window goes.
    std::function<void(uint32_t professeur, int32_t semaine)> Navigation;
    std::function<void()> SurFermeture;

private:
    std::vector<TRemplacementSupprime> FAbsences;
    TQxSkinListe* FListe = nullptr;
    TQxbsSkinButton* FBtnFermer = nullptr;
    int32_t FLigneCourante = -1;
    int32_t FLignesVisibles = 5;
};
