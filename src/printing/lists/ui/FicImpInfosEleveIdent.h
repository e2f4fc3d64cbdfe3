#pragma once

// The identity sheet print of students (FICHE > ELEVE, and the parents and students display of the
// meetings): one sheet per chosen student, each on a new page, in three framed blocks (identity, schooling,
// guardians) laid out line by line on the seven fixed columns of an A4 portrait page.

#include "printing/lists/LignesFichesEleves.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// The SMS box of the identity sheets: a square of the cell's height less 6 at x, the label 5 pixels after
// it, and a tick when the person accepts SMS.
void DessinerCaseSMSFiche(TQRVCLBande& bande, QPainter& canevas, const QRect& cellule, int32_t x, bool coche,
                          const QString& libelle);

class TFicheImpInfosEleveIdent : public TFicheImpLignesDisposees<TLigneFicheEleve> {
    Q_OBJECT

public:
    explicit TFicheImpInfosEleveIdent(QWidget* owner = nullptr);
    ~TFicheImpInfosEleveIdent() override;

    // The present moment of the adult-or-minor rule (the clock by default).
    std::function<double()> Horloge;

    // The students of the panel's choice, in print order.
    std::vector<uint32_t> ElevesAImprimer() const;
    static TFicheEleveImprimee FicheEleve(uint32_t eleve);

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    std::vector<TLigneFicheEleve> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, int32_t colonne);
};
