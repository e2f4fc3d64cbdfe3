#pragma once

// The meetings planning of the meetings workgroup: the teachers of the current session, one column each (grouped
// by the teacher's room in the session, or not), one row a minute of the session, the teachers' and the session's
// unavailable minutes behind the meeting blocks, a red line at each hour; the titles over the columns follow the
// grid's scrolling. The banner's configuration button opens the legend window.

#include "controls/lists/FormAffichageVOK.h"
#include "meetings/TablesAffichageRencontres.h"
#include "meetings/ui/GrilleRencontre.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <vector>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinPanel;
class TQxSkinPanelTitre;

// The titles over the planning's columns: with the grouping, the room's name over the run of its columns and the
// teachers' names below; without, the teachers' names.
class TTitresPlanningRencontre : public QWidget {
    Q_OBJECT

public:
    explicit TTitresPlanningRencontre(QWidget* parent = nullptr);
    void Affecter(std::vector<TColonneProfesseurRencontres> colonnes, bool parSalle, int32_t largeurColonne);
    int32_t HauteurNecessaire() const;
    const std::vector<TColonneProfesseurRencontres>& Colonnes() const { return FColonnes; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<TColonneProfesseurRencontres> FColonnes;
    bool FParSalle = true;
    int32_t FLargeurColonne = 50;
};

class TFichePlanningRencontre : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFichePlanningRencontre(QWidget* parent = nullptr);
    ~TFichePlanningRencontre() override;

    TQxSkinPanel* PanelAffichagePlanning = nullptr;
    QLabel* LabelMessage = nullptr;
    QWidget* PanelInfos = nullptr;
    TQxSkinCheckBox* CheckBoxRegroupement = nullptr;
    QWidget* PanelTitreListePlanning = nullptr;
    TTitresPlanningRencontre* ListeTitrePlanning = nullptr;
    TQxSkinPanel* PanelChoixSession = nullptr;
    TQxSkinPanelTitre* PanelTitrePlanning = nullptr;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;

    void CheckBoxRegroupementMouseUp();
    void BtnLegendeClick();
    // ---- Reached by the tests ----
    TGrilleRencontre* Grille() const { return FGrille.data(); }
    const std::vector<TColonneProfesseurRencontres>& Colonnes() const { return FColonnes; }

private:
    void ConstruireGrille();
    void LibererGrille();
    void PanelAffichagePlanningPreResize();
    void AlignerTitres();

    std::vector<TColonneProfesseurRencontres> FColonnes;
    QPointer<TGrilleRencontre> FGrille;
};

// The display shown, null otherwise.
TFichePlanningRencontre* FichePlanningRencontre();
// The display class.
void InscrireFichePlanningRencontre();
