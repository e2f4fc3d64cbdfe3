#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QTableWidget;
class TQxbsSkinButton;
struct TOptionsFusion;
struct TypeTransfertBases;

constexpr int32_t NombreLignesRapportFusion = 17;

// One row of the report: its label and what the destination held before, what the source brought and what
// the destination holds after.
struct TLigneRapportFusion {
    std::string Libelle;
    int64_t DestAvant = 0;
    int64_t Source = 0;
    int64_t DestApres = 0;
};

// The seventeen counts of the current base, in the order of the rows.
std::array<int64_t, NombreLignesRapportFusion> CompterDonneesRapportFusion();

// The report of a merge or a conversion: table by table, the counts before, brought and after. The "before"
// and "source" counts are taken when it is made (each base current), the "after" ones when it is shown.
class TFicheRapportFusion : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheRapportFusion(const TOptionsFusion& options, int32_t destination, int32_t source, bool conversion,
                        QWidget* owner = nullptr);
    ~TFicheRapportFusion() override;

    bool Conversion() const { return FConversion; }
    const std::array<TLigneRapportFusion, NombreLignesRapportFusion>& Lignes() const { return FLignes; }
    bool LigneVisible(int32_t ligne) const;
    // Takes the "after" counts with the destination current and fills the list.
    void Preparer();

    QLabel* LabelPremiereLigne = nullptr;
    QLabel* LabelSecondeLigne = nullptr;
    QLabel* LabelNomDestination = nullptr;
    QWidget* PanelModifications = nullptr;
    QLabel* LabelAucune = nullptr;
    QLabel* LabelCoursNonImportes = nullptr;
    QLabel* LabelRelationSallesNonImportees = nullptr;
    QTableWidget* ListeDonnees = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;
    // The texts of the changes shown (key, value), in conversion.
    std::vector<std::pair<std::string, std::string>> Modifications;

private:
    void RemplirModifications(int32_t source);
    void Disposer();

    bool FConversion;
    int32_t FDestination;
    bool FVieScolaire = true;
    bool FAvecEleves = true;
    uint32_t FPeriode = 0;
    int32_t FDecalage = 0;
    int32_t FSequencesAjoutees = 0;
    std::array<TLigneRapportFusion, NombreLignesRapportFusion> FLignes{};
};

// The report of the merge that runs; null when none.
TFicheRapportFusion* RapportFusion();
void CreerRapportFusion(TypeTransfertBases& transfert);
void AfficherRapportFusion();
void LibererRapportFusion();
