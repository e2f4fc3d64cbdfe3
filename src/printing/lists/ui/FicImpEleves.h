#pragma once

// The print of the students by class or by group (ELEVE > CLA, ELEVE > GROUPE): the students of the chosen
// classes (with their parts while the class list shows them) or groups (with their components), in one
// table or one table each, optionally one a page, in seven choosable student columns. The form lays out
// its own rows on the page's capacity.

#include "printing/lists/LignesElevesParClasse.h"
#include "printing/lists/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinCheckBox;
class TQxSkinGroupBox;

class TFicheImpEleves : public TFicheImpLignesDisposees<TLigneEleves> {
    Q_OBJECT

public:
    explicit TFicheImpEleves(QWidget* owner = nullptr);
    ~TFicheImpEleves() override;

    struct TOptionsEleves {
        bool UnTableauParClasse = false;
        bool UnTableauParPage = false;
        bool AvecPartition = false;
    };
    const TOptionsEleves& OptionsEleves() const { return FOptions; }
    TQxSkinCheckBox* CheckBoxUnTableauParClasse() const { return FUnTableauParClasse; }
    TQxSkinCheckBox* CheckBoxUnTableauParPage() const { return FUnTableauParPage; }
    TQxSkinCheckBox* CheckBoxAvecNomPartition() const { return FAvecPartition; }
    void UnTableauParClasseClick();
    void UnTableauParPageClick();
    void CheckBoxAvecNomPartitionClick();

    // The print of the groups tab's student display, else of the classes tab's.
    static bool ParGroupe();
    // The seven student columns this print offers.
    static bool ColonneEleveProposee(const std::string& nom);
    // The tables of the panel's choice, in the list's order, their students sorted.
    std::vector<TTableauElevesImp> Tableaux(bool& enteteTotal) const;
    void EnregistrerOptions() override;

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& proprietes) override;
    std::vector<TLigneEleves> DisposerLignes(uint32_t N) override;
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;
    QWidget* CadreContenu() const override;

private:
    void ActiverOptions();
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint8_t indice);

    TOptionsEleves FOptions;
    bool FOptionsLues = false;
    TQxSkinGroupBox* FGroupBoxOptions = nullptr;
    TQxSkinCheckBox* FUnTableauParClasse = nullptr;
    TQxSkinCheckBox* FUnTableauParPage = nullptr;
    TQxSkinCheckBox* FAvecPartition = nullptr;
};
