#pragma once

// The planning of a subject department: one timetable row per teacher of the department chosen in the
// department list, over the configured range of open days, with a button that chooses the department's teachers.

#include "controls/lists/FormAffichageVOK.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <vector>

class TGrilleZoom;
class TQxbsSkinButton;
class TQxSkinPanel;
class TQxSkinPanelTitre;

// What the planning asks of the department list.
struct CrochetsPlanningPole {
    // The teachers of the department chosen in the selection window beside the button, its own teachers
    // ticked; false when not validated.
    std::function<bool(uint32_t pole, const QWidget* bouton, std::vector<uint32_t>& choisis)> ChoisirProfesseurs;
};
VOK_CROCHETS(CrochetsPlanningPole, ChoisirProfesseurs);
CrochetsPlanningPole& CrochetsDuPlanningPole();

// The department selected in the department list (0 none); the planning shows it.
uint32_t& PoleDisciplinaireCourant();

class TFicheAffPlanningPoleDisciplinaire : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffPlanningPoleDisciplinaire(QWidget* parent = nullptr);
    ~TFicheAffPlanningPoleDisciplinaire() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    TQxSkinPanel* PanelPlanning = nullptr;
    TQxSkinPanelTitre* TitrePlanning = nullptr;
    TQxbsSkinButton* BtnProfesseur = nullptr;
    TGrilleZoom* Grille() const { return FGrille; }
    // The grid's rows: the department's teachers in name order.
    const std::vector<uint32_t>& Professeurs() const { return FProfesseurs; }

    void BtnProfesseurClick();
    void BtnConfigurerClick();
    void PanelPlanningPreResize();

private:
    int32_t LignesVisibles(int32_t lignes) const;

    TGrilleZoom* FGrille = nullptr;
    std::vector<uint32_t> FProfesseurs;
};

TFicheAffPlanningPoleDisciplinaire* FicheAffPlanningPoleDisciplinaire();
// Between Entrer and Sortir.
bool PlanningPoleAffiche();

void InscrireFicheAffPlanningPoleDisciplinaire();
