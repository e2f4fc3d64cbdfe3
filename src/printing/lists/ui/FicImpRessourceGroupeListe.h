#pragma once

// The print of the group list (LISTE > GROUPE): a row per group of the chosen resources and, while the group
// list window shows them, a row per class and part of class under its group; portrait. Otherwise it follows
// the class list print.

#include "printing/lists/ui/FicheImpListeLignes.h"

#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct TLigneImpGroupe {
    uint32_t Rang;
    TChaineImp<30> Nom;
    uint8_t SansComposante;
    TColor CouleurMarque;
    TChaineImp<10> Effectif, EffectifSaisi, EffectifCalcule, Niveau;
    TChaineImp<30> Occupation;
    TChaineImp<50> Calendrier;
    uint8_t Sorte; // 1 a group, 2 a class, 3 a part
};
#pragma pack(pop)

class TFicheImpRessourceGroupeListe : public TFicheImpListeLignes<TLigneImpGroupe> {
    Q_OBJECT

public:
    explicit TFicheImpRessourceGroupeListe(QWidget* owner = nullptr);
    ~TFicheImpRessourceGroupeListe() override;

    bool Cellule(const TLigneImpGroupe& ligne, const std::string& nomColonne, TCelluleListeImp& cellule) const override;
    void LibererLignes() override;
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;

    // The content's options for the panel's choice: selection, extraction, else all.
    static uint16_t OptionsContenu(bool selection, bool extraction);
    // How the name cell of a row is drawn under the current tab: with the part's marker, in red (a group
    // without component), and where its text starts (0 at the cell's edge, 1 after the marker's place).
    struct TNomDessine {
        bool Marque = false;
        bool Rouge = false;
        bool Decale = false;
    };
    static TNomDessine DessinNom(const TLigneImpGroupe& ligne);

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    uint32_t PreparerLignes() override;

private:
    void DessinerNom(TQRVCLBande& bande, QPainter& canevas, const QRect& rect);
};
