#pragma once

// A list print form that lays out its own lines for the page's N lines: the lines kept for one print and
// the current line for the cell routines; the form says how its lines fall and draws its own columns.

#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/FicImpListeBase.h"

#include <QtGui/QPainter>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The settings of a form laying out its lines that offers no choice of resources, period or options, in its
// window of 553 by 353 pixels.
inline TParametresFicheImpListe ParametresLignesDisposeesSansChoix(std::string cleFenetre, std::string clePage)
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = std::move(cleFenetre);
    p.CleTitrePage = std::move(clePage);
    p.AvecOptions = false;
    p.AvecRessources = false;
    p.AvecPeriode = false;
    p.LignesDisposees = true;
    p.Largeur = 553;
    p.Hauteur = 353;
    return p;
}

template <class TLigne>
class TFicheImpLignesDisposees : public TFicheImpListe {
public:
    using TFicheImpListe::TFicheImpListe;

    // The lines for a page of N lines (none below the form's minimum).
    uint32_t ConstruireLignes(uint32_t N)
    {
        FCourante = nullptr;
        FLignes = DisposerLignes(N);
        return uint32_t(FLignes.size());
    }
    const std::vector<TLigne>& Lignes() const { return FLignes; }
    void LibererLignes() override
    {
        FCourante = nullptr;
        FLignes.clear();
    }

protected:
    virtual std::vector<TLigne> DisposerLignes(uint32_t N) = 0;
    // Building the lines of a large base takes a while: under the wait window.
    uint32_t PreparerLignes() override
    {
        uint32_t lignes = 0;
        ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"),
                             [&] { lignes = ConstruireLignes(Rapport().LignesParPage); });
        return lignes;
    }
    void LireLigne(uint32_t numero) override
    {
        FCourante = numero >= 1 && numero <= FLignes.size() ? &FLignes[numero - 1] : nullptr;
    }
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }

    // The band's columns of those widths, each drawing the lines read through the routine (columns from 0),
    // and the report's fixed lines too when asked.
    using TDessinCellule = std::function<void(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                              uint32_t ligne, size_t colonne, const TEtatLigne& etat)>;
    void AjouterColonnes(TQRVCLBande& bande, const std::vector<double>& largeurs, TDessinCellule dessin,
                         bool lignesFixes = false)
    {
        for (size_t c = 0; c < largeurs.size(); ++c)
            bande.AjouterColonne(0, 255, largeurs[c],
                                 [this, c, dessin, lignesFixes](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat,
                                                                QPainter& canevas, QRect& rect) {
                                     const bool lue = etat.LigneLue && FCourante != nullptr;
                                     if (!lue && !(lignesFixes && etat.LigneFixe))
                                         return;
                                     canevas.save();
                                     dessin(b, canevas, rect, ligne, c, etat);
                                     canevas.restore();
                                 });
    }

    std::vector<TLigne> FLignes;
    const TLigne* FCourante = nullptr;
};
