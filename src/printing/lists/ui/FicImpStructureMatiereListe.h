#pragma once

// The print of the subject list (LISTE > MAT of the forecast, preparation and timetable workgroups): one line a
// subject of the chosen resources, in the list's print order, with the chosen columns; the colour column only in
// colour printing.

#include "printing/lists/ui/FicheImpListeLignes.h"

#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct TLigneImpMatiere {
    uint32_t Rang;
    uint32_t Couleur;
    TChaineImp<6> Code;
    TChaineImp<30> Libelle;
    TChaineImp<8> Discipline;
    TChaineImp<6> Effectif;
    TChaineImp<30> Famille;
};
#pragma pack(pop)

class TFicheImpStructureMatiereListe : public TFicheImpListeLignes<TLigneImpMatiere> {
    Q_OBJECT

public:
    explicit TFicheImpStructureMatiereListe(QWidget* owner = nullptr);
    ~TFicheImpStructureMatiereListe() override;

    bool Cellule(const TLigneImpMatiere& ligne, const std::string& nomColonne, TCelluleListeImp& cellule) const override;
    void LibererLignes() override;
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ReglerColonnes() override;
    uint32_t PreparerLignes() override;

private:
    void DessinerCouleur(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, bool titre);

    bool FTriee = false;
};
