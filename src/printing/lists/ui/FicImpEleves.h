#pragma once

// The print of the students by class or by group (ELEVE > CLA, ELEVE > GROUPE): the students of the chosen
// classes (with their parts while the class list shows them) or groups (with their components), in one
// table or one table each, optionally one a page, in seven choosable student columns. The form lays out
// its own rows on the page's capacity.

#include "printing/lists/LignesElevesParClasse.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class QFontMetrics;
class QString;
class TQxSkinCheckBox;
class TQxSkinGroupBox;

class TFicheImpEleves : public TFicheImpLignesDisposees<TLigneEleves> {
    Q_OBJECT

public:
    // The kind follows the current display.
    explicit TFicheImpEleves(QWidget* owner = nullptr);
    // The kind given: the students of groups, else of classes.
    explicit TFicheImpEleves(bool parGroupe, QWidget* owner = nullptr);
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
    bool ParGroupe() const { return FParGroupe; }
    // The definition (or display) key of the groups tab's student display.
    static bool DefinitionParGroupe(const std::string& cle);
    // The chooser's title of a student column for a cell of that width: the long title when it fits less
    // 8 pixels, else the short one; the option columns by the number the student display gives them.
    static QString TitreChoix(uint8_t groupeTravail, const std::string& nomColonne, int32_t largeur,
                              const QFontMetrics& metriques);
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
    TRoutineDessinColonne RoutineTitreChoix() override;

private:
    void ActiverOptions();
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint8_t indice);

    bool FParGroupe = false;
    TOptionsEleves FOptions;
    bool FOptionsLues = false;
    TQxSkinGroupBox* FGroupBoxOptions = nullptr;
    TQxSkinCheckBox* FUnTableauParClasse = nullptr;
    TQxSkinCheckBox* FUnTableauParPage = nullptr;
    TQxSkinCheckBox* FAvecPartition = nullptr;
};
