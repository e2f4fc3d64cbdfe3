#pragma once

// The print of the summary of courses not assured (ABS > SERV > LISTE): the rows the summary shows, in its
// order, with its texts and level colours, as a list report; the printer panel chooses the printer, the
// colours and the printed columns.

#include "absences/ImpressionCoursNonAssures.h"
#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QRect;
class TQRVCLBande;
class TQRVCLReport;
class TQxSkinImprimante;
class TQxSkinTransfert;
class TResumeAbsences;

class TFicheImpAbsencesCoursNonAssures : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpAbsencesCoursNonAssures(const TResumeAbsences* resume, QWidget* owner = nullptr);
    ~TFicheImpAbsencesCoursNonAssures() override;

    // The printer panel's buttons: 2 prints, 3 closes, any other previews. False when nothing was printed.
    bool ImprimerBouton(uint32_t bouton);
    const std::vector<TLigneImpressionAbsence>& Lignes() const { return FLignes; }

    // The column chooser of the printer panel: the available columns by their order, printed on its right.
    void DefinirContenuListe(TQxSkinTransfert* choix);
protected:
    // Its lines are laid out by the print itself (ImprimerBouton), its columns declared by DefinirColonnes.
    uint32_t PreparerLignes() override { return uint32_t(FLignes.size()); }
    void LireLigne(uint32_t numero) override { FLigneCourante = numero; }
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }

private:
    void DessinerPeriode(TQRVCLBande& bande, QPainter& canevas, const QRect& ligne);
    void DefinirColonnes(TQRVCLBande& bande) override;
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, QRect& rect, size_t colonne);

    const TResumeAbsences* FResume;
    std::vector<TLigneImpressionAbsence> FLignes;
    uint32_t FLigneCourante = 0;
    bool FNoirEtBlanc = false;
    int32_t FLigneOrigine = 0, FLigneDestination = 0;
    // The column of each element of the chooser (its rank, from 1, in the order the chooser was filled).
    std::vector<size_t> FRangsChoix;
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpAbsencesCoursNonAssures();
