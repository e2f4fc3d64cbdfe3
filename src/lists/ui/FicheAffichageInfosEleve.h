#pragma once

// The student sheet: for the first selected student, its identity sheet and its guardians page in two tabs;
// each tab lends its page in turn. In consultation, the identity tab shows only when the personal data of
// students are allowed.

#include "lists/ui/FicheAffichagePanneau.h"

#include <cstdint>

class TQxbsSkinPageControl;
class TQxbsSkinTabSheet;

class TFicheAffichageInfosEleve : public TFicheAffichagePanneau {
    Q_OBJECT

public:
    explicit TFicheAffichageInfosEleve(QWidget* parent = nullptr);
    ~TFicheAffichageInfosEleve() override;

    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void MontrerDans(QWidget* parent) override;

    // The tab shown (0 identity, 1 guardians) lends its page, the other's taken back.
    void OngletInfosEleveChange();

    TQxbsSkinPageControl* OngletInfosEleve() const { return FOnglets; }
    TQxbsSkinTabSheet* TabIdentite() const { return FTabIdentite; }
    TQxbsSkinTabSheet* TabResponsable() const { return FTabResponsable; }
    QWidget* PanelIdentiteEleve() const { return FPanelIdentite; }
    QWidget* PanelResponsable() const { return FPanelResponsable; }

private:
    void Disposer() override;
    bool IdentitePermise() const;

    TQxbsSkinPageControl* FOnglets = nullptr;
    TQxbsSkinTabSheet *FTabIdentite = nullptr, *FTabResponsable = nullptr;
    QWidget *FPanelIdentite = nullptr, *FPanelResponsable = nullptr;
    bool FChangement = false;
};

// The open instance; null when none.
TFicheAffichageInfosEleve* FicheAffichageInfosEleve();
// Set while the student sheet is the display entered.
bool FicheInfosEleveEntree();
