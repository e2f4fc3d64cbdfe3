#pragma once

// What the forecast's prints share: the settings of forms laying out their lines with no choice of period or
// options, and of resources but the list's selection; the band's columns drawn by one routine; the rounding of column
// widths and the columns sharing the page's width by their weights; the form with its own frame of options and
// their set.

#include "printing/lists/VclQrBande.h"
#include "printing/ui/CadreOptionsImpression.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <QtGui/QPainter>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Characters of a UTF-8 text: the widths of the subject and discipline columns count them, not bytes.
inline size_t CaracteresImpPrevision(const std::string& texte)
{
    size_t n = 0;
    for (const char c : texte)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// The form's window and page title keys, its window's height, and the lines a page must hold together at the least.
inline TParametresFicheImpListe ParametresImpPrevision(std::string cleFenetre, std::string clePage, int32_t hauteur,
                                                       uint32_t lignesMinimum = 1)
{
    TParametresFicheImpListe p = ParametresLignesDisposeesSansChoix(std::move(cleFenetre), std::move(clePage));
    p.LignesMinimum = lignesMinimum;
    p.Hauteur = hauteur;
    return p;
}

// The same for a form that prints the list's selection or, without one, its extraction ("all" disabled).
inline TParametresFicheImpListe ParametresImpPrevisionSelection(std::string cleFenetre, std::string clePage,
                                                                int32_t hauteur, uint32_t lignesMinimum)
{
    TParametresFicheImpListe p = ParametresImpPrevision(std::move(cleFenetre), std::move(clePage), hauteur, lignesMinimum);
    p.AvecRessources = true;
    p.SansChoixTout = true;
    return p;
}

// The band's columns of those widths, every line of each drawn by one routine told the column (from 1), the canvas
// saved around it.
inline void AjouterColonnesNumerotees(TQRVCLBande& bande, const std::vector<double>& largeurs,
                                      const TDessinColonneDonnee& dessin)
{
    const TDessinColonneDonnee cellule = [dessin](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                                  QRect& rect, int32_t colonne) {
        canevas.save();
        dessin(b, ligne, etat, canevas, rect, colonne);
        canevas.restore();
    };
    for (size_t c = 0; c < largeurs.size(); ++c)
        bande.AjouterColonneDessinee(0, 255, largeurs[c], cellule, int32_t(c + 1));
}

// Rounded down, a product of widths such as 0.7 x 20 not falling short of its whole value.
inline double ArrondiBas(double x) { return std::floor(x + 1e-9); }

// The printed columns (those `imprimee` marks, in their order) sharing the printable width W by their weights: each
// one's index and width.
template <class TColonne, size_t N, class TPoids>
std::vector<TColonne> ColonnesSelonPoids(double W, const bool (&imprimee)[N], TPoids poids)
{
    double L = 0;
    for (size_t c = 0; c < N; ++c)
        L += imprimee[c] ? poids(c) : 0;
    std::vector<TColonne> colonnes;
    for (size_t c = 0; c < N; ++c)
        if (imprimee[c])
            colonnes.push_back({c, poids(c) * W / L});
    return colonnes;
}

// A print laying out its lines under its own frame of options, the options the frame's boxes are bound to its own.
template <class TLigne, class TOptions>
class TFicheImpPrevision : public TFicheImpLignesAvecOptions<TLigne> {
public:
    using TFicheImpLignesAvecOptions<TLigne>::TFicheImpLignesAvecOptions;

    TOptions& Options() { return FOptions; }

protected:
    TOptions FOptions;
};

// A print laying out its lines with no frame of its own, each of its cells drawn by one routine told the column (from
// 1), on columns of the widths its routine gives for the printable width, under its title lines on each page.
template <class TLigne>
class TFicheImpCellulesNumerotees : public TFicheImpLignesDisposees<TLigne> {
public:
    // The columns' widths (tenths of a millimetre) for the printable width W (tenths).
    using TLargeurs = std::function<std::vector<double>(double W)>;

    TFicheImpCellulesNumerotees(const TParametresFicheImpListe& parametres, uint32_t lignesTitres, TLargeurs largeurs,
                                QWidget* owner)
        : TFicheImpLignesDisposees<TLigne>(parametres, owner), FLignesTitres(lignesTitres),
          FLargeurs(std::move(largeurs))
    {
    }

protected:
    void PreparerImpression() override { this->Rapport().LignesFixes = FLignesTitres; }
    virtual void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                                 const QRect& rect, int32_t colonne) = 0;

    void DefinirColonnes(TQRVCLBande& bande) override
    {
        bande.ViderColonnes();
        AjouterColonnesNumerotees(bande, FLargeurs(this->Rapport().LargeurImprimable * 10),
                                  [this](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                         QRect& rect, int32_t colonne) {
                                      DessinerCellule(b, ligne, etat, canevas, rect, colonne);
                                  });
    }

private:
    uint32_t FLignesTitres;
    TLargeurs FLargeurs;
};
