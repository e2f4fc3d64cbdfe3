#pragma once

// The meetings table by room of the meetings workgroup: one row a student with the guardians met, one column a
// teacher (grouped by the teacher's room in the session, or not), and in each cell the meeting of that family with
// that teacher in the colours of both wishes, with its start when it is placed; a message without a session.

#include "controls/lists/FormAffichageVOK.h"
#include "meetings/TablesAffichageRencontres.h"

#include <cstdint>
#include <functional>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheTableRencontre : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheTableRencontre(QWidget* parent = nullptr);
    ~TFicheTableRencontre() override;

    TQxSkinPanel* PanelAffichageRencontre = nullptr;
    QLabel* LabelMessage = nullptr;
    QWidget* PanelFenetreRencontre = nullptr;
    TQxSkinListe* TableRencontre = nullptr;
    TQxSkinCheckBox* CheckBoxRegroupement = nullptr;
    TQxSkinPanelTitre* PanelTitreTableau = nullptr;
    TQxSkinPanel* PanelChoixPeriode = nullptr;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;

    void CheckBoxRegroupementMouseUp();
    // ---- Reached by the tests ----
    const TTableRencontres& Table() const { return FTable; }
    int32_t LignesTitre() const;

private:
    void PanelAffichageRencontrePreResize();
    void DessinerTitre(int32_t colonneGrille, int32_t ligne, QRect rect);
    void DessinerCellule(int32_t colonneGrille, int32_t ligne, QRect rect);

    TTableRencontres FTable;
    uint8_t FEtapeLargeur = 4;
};

// The display shown, null otherwise; whether it is entered.
TFicheTableRencontre* FicheTableRencontre();
bool TableRencontresActive();
// The display class, and the menus' question whether the table is shown.
void InscrireFicheTableRencontre(std::function<bool()>& tableAffichee);
