#pragma once

// The optimisation-criteria window, opened over the grid window: optimises the timetable of the resource
// the grid shows (a teacher, or a class), on the three criteria in the order of its three lists, the other
// genre losing at most the percentage typed. Only that resource's courses take part in the run.

#include "controls/forms/QxFormArrondie.h"

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;
class TQxbsSkinGauge;
class TQxSkinCheckBox;

class TFicheMinOptimisation : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // genre: 0 teacher, 2 class; ressource: its record.
    TFicheMinOptimisation(uint8_t genre, uint32_t ressource, QWidget* owner = nullptr);
    ~TFicheMinOptimisation() override;

    TQxbsSkinComboBox* ComboPriorite(int32_t rang) const { return FCombos[size_t(rang)]; }
    QLabel* LabelPasse() const { return FLabelPasse; }
    QLabel* LabelPourRessource() const { return FLabelPourRessource; }
    QLabel* PanelTitre2() const { return FTitre; }
    TQxbsSkinEdit* EditQualite() const { return FEditQualite; }
    TQxSkinCheckBox* CheckInit() const { return FCheckInit; }
    TQxbsSkinButton* BtnOptimiser() const { return FBtnOptimiser; }
    TQxbsSkinButton* BtnFermer() const { return FBtnFermer; }
    TQxbsSkinGauge* JaugeOptim() const { return FJauge; }
    bool EnCours() const { return FEnCours; }

    // Handlers.
    void ComboPrioriteChange(int32_t rang);
    void EditQualiteChange();
    void Optimiser();
    void Fermer();
    void AfficherPasse(const std::string& texte);
    void AfficherProgression(uint32_t traites, uint32_t optimisables);

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // The resource's courses put in the extraction (father courses aside); the ones it changed.
    std::vector<uint32_t> ExtraireCoursRessource();

    uint8_t FGenre;
    uint32_t FRessource;
    bool FEnCours = false;
    std::array<TQxbsSkinComboBox*, 3> FCombos{};
    QLabel* FLabelPasse = nullptr;
    QLabel* FLabelPourRessource = nullptr;
    QLabel* FTitre = nullptr;
    TQxbsSkinEdit* FEditQualite = nullptr;
    TQxSkinCheckBox* FCheckInit = nullptr;
    TQxbsSkinButton* FBtnOptimiser = nullptr;
    TQxbsSkinButton* FBtnFermer = nullptr;
    TQxbsSkinGauge* FJauge = nullptr;
};

// The open window of the program (null when none is shown).
TFicheMinOptimisation* FicheMinOptimisation();
// Made for the resource and shown modally; the grid calls it.
void OptimiserRessourceAffichee(uint8_t genre, uint32_t ressource);
// Shown name of a resource: longer than 25 characters, its first 23 followed by "…".
std::string NomCourtRessource(const std::string& nom);
