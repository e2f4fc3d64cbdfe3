#pragma once

// The print of the links between the parts of a class (LIENSENTREPARTIES > CLA): for the one part selected
// in the class list, a line for each other part of its class saying whether the two are linked (their
// courses may then never be at the same time), drawn as the links display draws them.

#include "framework/services/UtilitairesCouleur.h"
#include "printing/ui/FicImpListeBase.h"

#include <QtGui/QImage>

#include <cstdint>
#include <string>
#include <vector>

struct TLigneLienParties {
    std::string PremierePartie; // the other part
    std::string SecondePartie;  // the selected part
    TColor PremiereCouleur = clWhite, SecondeCouleur = clWhite;
    bool Lie = false;
};

class TFicheImpRessourceClasseLien : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpRessourceClasseLien(QWidget* owner = nullptr);
    ~TFicheImpRessourceClasseLien() override;

    // The part selected alone in the class list, 0 for anything else.
    static uint32_t PartieSelectionnee();
    // A line for each other part of the part's class, in the class's order of parts.
    static std::vector<TLigneLienParties> LignesLiens(uint32_t partie);
    const std::vector<TLigneLienParties>& Lignes() const { return FLignes; }
    uint32_t ConstruireLignes() { return PreparerLignes(); }
    void LibererLignes() override;
    // The colour of a part's square: fuchsia for the palette's colour the links display marks, else lime.
    static TColor CouleurCarre(TColor couleurPartition);

protected:
    uint32_t PreparerLignes() override;
    void LireLigne(uint32_t numero) override;
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerPartie(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, bool premiere);
    void DessinerLien(TQRVCLBande& bande, QPainter& canevas, const QRect& rect);

    std::vector<TLigneLienParties> FLignes;
    const TLigneLienParties* FCourante = nullptr;
    QImage FImageLien;
};
