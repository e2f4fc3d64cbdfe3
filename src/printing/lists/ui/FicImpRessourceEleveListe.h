#pragma once

// The print of the student list (LISTE > ELEVE): one row per student of the chosen resources in the order of
// the print's two sort columns; portrait, without the options frame nor the period in the title, the page
// title naming the student list's filter. The texts are those of the student list window.

#include "printing/lists/ui/FicheImpListeLignes.h"

#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct TLigneImpEleve {
    uint32_t Rang;
    uint8_t SansClasse;
    TChaineImp<40> Nom, Prenom, Naissance;
    TChaineImp<5> Sexe;
    TChaineImp<40> Classe;
    // Wider than the 5 characters of old: "Majeur" was cut.
    TChaineImp<10> Majeur;
    TChaineImp<40> NumeroNational, Formation, Options, Delegue, Famille;
    TChaineImp<255> Groupes;
    TChaineImp<40> Regime;
    TChaineImp<10> RegimeSortie;
};
#pragma pack(pop)

class TFicheImpRessourceEleveListe : public TFicheImpListeLignes<TLigneImpEleve> {
    Q_OBJECT

public:
    explicit TFicheImpRessourceEleveListe(QWidget* owner = nullptr);
    ~TFicheImpRessourceEleveListe() override;

    bool Cellule(const TLigneImpEleve& ligne, const std::string& nomColonne, TCelluleListeImp& cellule) const override;
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;

    // The page title: the list's title and the description of the student list's filter.
    static std::string TitrePage();
    static std::string DescriptionFiltre();

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    uint32_t PreparerLignes() override;
    void showEvent(QShowEvent* evenement) override;

};
