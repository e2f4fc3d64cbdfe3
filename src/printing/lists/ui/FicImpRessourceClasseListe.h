#pragma once

// The print of the class list (LISTE > CLA): one row per class of the chosen resources and, while the class
// list window shows the parts, a row per part under its class; portrait. The texts are those of the class
// list window, with the print's rules for the parts' figures.

#include "printing/lists/ui/FicheImpListeLignes.h"

#include <cstdint>
#include <set>
#include <string>

#pragma pack(push, 1)
struct TLigneImpClasse {
    uint32_t Rang;
    TChaineImp<50> Nom;
    TChaineImp<10> Effectif, EffectifSaisi, EffectifCalcule, Niveau;
    TChaineImp<30> Famille, MEF, MaxHeures, Occupation, Calendrier;
    uint8_t HorsPeriode;
    double ValeurTOP;
    TChaineImp<30> TOP;
    TChaineImp<100> ProfsPrincipaux;
    uint8_t HorsEnseignement;
    // Gaps, gap total, half-hour, one-hour and longer gaps, isolated courses, half-days.
    TChaineImp<30> Statistiques[7];
    TChaineImp<50> Infos, Etablissement;
    TChaineImp<75> JEG;
    uint32_t Partition;
    uint8_t Sorte; // 2 a class, 3 a part
    uint8_t Gras;
};
#pragma pack(pop)

class TFicheImpRessourceClasseListe : public TFicheImpListeLignes<TLigneImpClasse> {
    Q_OBJECT

public:
    explicit TFicheImpRessourceClasseListe(QWidget* owner = nullptr);
    ~TFicheImpRessourceClasseListe() override;

    bool Cellule(const TLigneImpClasse& ligne, const std::string& nomColonne, TCelluleListeImp& cellule) const override;
    void LibererLignes() override;
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;

    // The content's options for the panel's choice: selection, extraction, else all.
    static uint16_t OptionsContenu(bool selection, bool extraction);
    // The class list display's counts for the panel's choices: selected, shown and all rows.
    static void CompterClassesAffichees(int32_t& selection, int32_t& extraction, int32_t& tout);

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    uint32_t PreparerLignes() override;

private:
    void DessinerNom(TQRVCLBande& bande, QPainter& canevas, const QRect& rect);
};
