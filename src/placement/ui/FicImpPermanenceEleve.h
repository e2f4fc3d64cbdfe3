#pragma once

// The print of the students of a study hall (IMPSP > ELEVE > PERMANENCE): the students the study-hall display
// lists, class by class under a heading with their count, with their exit and board regimes, as a list
// report; only the printer panel's options are kept.

#include "placement/studyhalls/LignesPermanenceEleve.h"
#include "printing/ui/FicImpListeBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TInfosElevesPermanence;
class TQRVCLBande;

class TFicheImpPermanenceEleve : public TFicheImpListe {
    Q_OBJECT

public:
    // `infos`: the students of the display printed; none refuses with nothing to print.
    explicit TFicheImpPermanenceEleve(const TInfosElevesPermanence* infos, QWidget* owner = nullptr);
    ~TFicheImpPermanenceEleve() override;

    const std::vector<TLigneImpPermanenceEleve>& Lignes() const { return FLignes; }
    const TLongueursPermanenceEleve& Longueurs() const { return FLongueurs; }
    // The widths of the last band defined, tenths of a millimetre.
    const std::array<double, NombreColonnesPermanenceEleve>& Largeurs() const { return FLargeurs; }

protected:
    uint32_t PreparerLignes() override;
    void LibererLignes() override { FLignes.clear(); }
    void LireLigne(uint32_t numero) override { FLigneCourante = numero; }
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                         const QRect& rect, size_t colonne) const;

    const TInfosElevesPermanence* FInfos;
    std::vector<TLigneImpPermanenceEleve> FLignes;
    uint32_t FLigneCourante = 0;
    // Kept from one print to the next of this window.
    TLongueursPermanenceEleve FLongueurs = LongueursInitialesPermanenceEleve;
    std::array<double, NombreColonnesPermanenceEleve> FLargeurs{};
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpPermanenceEleve();
