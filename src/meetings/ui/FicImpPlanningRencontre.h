#pragma once

// The print of the meeting session planning (RENC > RENC > PLANNING), to pin on the wall: the columns of the
// planning display, n teachers a page, the session's time down the page one row a minute, cut into pages of M
// minutes; each placed meeting a block in its teacher's column, coloured by the teacher's wish on demand, with a
// legend.

#include "meetings/ImpressionPlanningRencontre.h"
#include "printing/ui/CadreOptionsImpression.h"

#include <cstdint>
#include <vector>

class QLabel;
class QPainter;
class QRect;
class TQRVCLBande;
class TQxbsSkinComboBox;
struct TEtatLigne;

class TFicheImpPlanningRencontre : public TFicheImpLignesAvecOptions<TLignePlanningImp> {
    Q_OBJECT

public:
    // The display's columns and its grouping by room; no column leaves nothing to print.
    TFicheImpPlanningRencontre(std::vector<TColonneProfesseurRencontres> colonnes, bool parSalle,
                               QWidget* owner = nullptr);
    ~TFicheImpPlanningRencontre() override;

    int32_t ProfesseursParPage() const { return FProfesseursParPage; }
    int32_t MinutesParPage() const { return FMinutesParPage; }
    bool Desiderata() const { return FDesiderata; }
    TQxbsSkinComboBox* BoxNombreProfesseursParPage() const { return FBoxProfesseurs; }
    TQxbsSkinComboBox* BoxNombreHeuresParPage() const { return FBoxHeures; }
    // The widths of the last print's columns, tenths of a millimetre: the scale, then the teachers'.
    const std::vector<double>& Largeurs() const { return FLargeurs; }
    bool CliquerBouton(uint32_t bouton) override;

protected:
    void ChargerOptionsFiche(TProprietes& proprietes) override;
    void EnregistrerOptionsFiche(TProprietes& proprietes) override;
    void OptionsChargees() override;
    bool EspaceSuffisant() override;
    std::vector<TLignePlanningImp> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void RemplirMinutesParPage();
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                         const TEtatLigne& etat);
    void DessinerGrilleEchelle(QPainter& canevas, const QRect& grille, int32_t minute, int32_t bloc);
    void DessinerGrilleProfesseur(TQRVCLBande& bande, QPainter& canevas, const QRect& grille, int32_t minute,
                                  int32_t bloc, uint32_t professeur);
    void DessinerLegende(TQRVCLBande& bande, QPainter& canevas, const QRect& legende);

    std::vector<TColonneProfesseurRencontres> FColonnes;
    bool FParSalle;
    uint32_t FSession = 0;
    int32_t FProfesseursParPage = 6;
    int32_t FMinutesParPage = 180;
    bool FDesiderata = false;
    bool FClasseEleve = false;
    bool FGris = false;
    TQxbsSkinComboBox* FBoxProfesseurs = nullptr;
    TQxbsSkinComboBox* FBoxHeures = nullptr;
    QLabel* FLabelProfesseurs = nullptr;
    QLabel* FLabelHeures = nullptr;
    std::vector<double> FLargeurs;
};

void InscrireFicheImpPlanningRencontre();
