#pragma once

// The print of the DEP statistics (ABS > STAT > TAB): one row per month of the school year with its closing
// days and its days of absence not replaced by category, then the year's totals, under four title rows (the
// half-days worked per week, then the column titles over two rows).

#include "printing/ui/FicImpListeBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TInfosAnneeDEP;
class TQRVCLBande;
struct TEtatLigne;

// One printed row: a month (1) or the total (2).
struct TLigneImpStatDEP {
    uint8_t Genre = 1;
    std::string Libelle;
    double Fermeture = 0;
    std::array<double, 3> Absences{};
};

// The rows of a year already filled: its months in calendar order (their long names, cut to 20 characters),
// then the total.
std::vector<TLigneImpStatDEP> LignesImpStatDEP(const TInfosAnneeDEP& annee);
// The first title row: the label and the half-days worked per week (the week grid's open ones when never set).
std::string TexteDemiJourneesImpStatDEP();

class TFicheImpStatDEP : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpStatDEP(QWidget* owner = nullptr);
    ~TFicheImpStatDEP() override;

    const std::vector<TLigneImpStatDEP>& Lignes() const { return FLignes; }

protected:
    void PreparerImpression() override;
    uint32_t PreparerLignes() override;
    void LibererLignes() override { FLignes.clear(); }
    void LireLigne(uint32_t numero) override { FLigneCourante = numero; }
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                         const QRect& rect, int32_t colonne) const;

    std::vector<TLigneImpStatDEP> FLignes;
    uint32_t FLigneCourante = 0;
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpStatDEP();
