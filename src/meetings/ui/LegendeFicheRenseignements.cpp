/*
 * Draws the legend of the parents' sheet as a stack of rows, from the request to the family down
 * to the wish levels and the main teachers' mark. One rectangle runs through the drawing, and the
 * row helper moves its top down after each text, so the order of the calls is the order on paper.
 * The row count sizes the white background before any text is drawn and must stay at least as
 * large as the sum of those advances.
 */
#include "meetings/ui/LegendeFicheRenseignements.h"

#include "controls/gfx/TexteTraduit.h"
#include "framework/services/UtilitairesCouleur.h"
#include "printing/lists/VclQrBande.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

namespace F = FormatTexteBande;

// The size is kept at 1 or more because callers pass the current size less one, and Qt gives -1
// for a font set in pixels.
void TailleLegendeFiche(QPainter& canevas, int32_t taille, bool gras)
{
    QFont police = canevas.font();
    police.setPointSize(std::max(taille, 1));
    police.setBold(gras);
    canevas.setFont(police);
    canevas.setPen(Qt::black);
}

void LigneLegendeFiche(QPainter& canevas, QRect& r, int32_t s, const QString& texte, double avance)
{
    TQRVCLBande::EcrireTexte(canevas, QRect(r.left(), r.top(), r.width(), s), texte,
                             F::Gauche | F::CentreVertical | F::LigneSeule | F::SansPrefixe, false, QStringLiteral("."));
    // The step may differ from the row height: with rows of 12, an advance of 1.2 moves the top by
    // 14 (14.4 rounded).
    r.setTop(r.top() + static_cast<int32_t>(std::lround(avance * s)));
}

struct TNiveauLegendeFiche {
    const char* Lettre;
    const char* Libelle;
};
// The order is that of the wish levels: the same index picks the colour and the option text.
constexpr std::array<TNiveauLegendeFiche, 4> NiveauxLegendeFiche{{
    {"FicImpDesiderataParentsElevesF", "FicImpDesiderataParentsElevesLegendesF"},
    {"FicImpDesiderataParentsElevesS", "FicImpDesiderataProfesseurLegendesSouh()"},
    {"FicImpDesiderataParentsElevesP", "FicImpDesiderataProfesseurLegendesPrio()"},
    {"FicImpDesiderataParentsElevesX", "FicImpDesiderataProfesseurLegendesPasDeRencontre()"},
}};

} // namespace

uint32_t CouleurNiveauVoeuFamille(uint8_t niveau)
{
    constexpr std::array<uint32_t, 4> couleurs{0xFFFFFF, 0xF7B95D, 0x7EECAA, 0xF95959};
    // A level above 3 takes the last colour: 7 gives index 3.
    return couleurs[std::min<size_t>(niveau, couleurs.size() - 1)];
}

int32_t LignesLegendeDessinee(const TLegendeFicheRenseignements& l)
{
    // Without options the advances add up to 6 rows (1.2 + 0.8 + 1 + 3), within the 7 counted;
    // with all three, 8.7 within 10.
    return 7 + (l.PasDeRencontre ? 1 : 0) + (l.AvecRappel ? 1 : 0) + (l.ProfPrincipal ? 1 : 0);
}

void DessinerLegendeFicheRenseignements(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                        const TLegendeFicheRenseignements& l)
{
    const QFont police = canevas.font();
    const int32_t f = police.pointSize();
    const int32_t s = rect.height();
    QRect r(rect.left(), rect.top(), rect.width(), s * LignesLegendeDessinee(l));
    bande.PeindreFond(canevas, r, clWhite, false);

    TailleLegendeFiche(canevas, f, true);
    QString precision = TexteTraduit("FicImpDesiderataParentsElevesPrecision");
    if (l.NombreEnfants > 1)
        precision += ' ' + TexteTraduit("FicImpDesiderataParentsElevesPourChaqueEleve");
    LigneLegendeFiche(canevas, r, s, precision, 1.2);
    TailleLegendeFiche(canevas, f - 1, false);
    // A reminder without a name leaves only the gap of 0.8 row.
    if (l.AvecRappel && !l.AutreResponsable.empty())
        LigneLegendeFiche(canevas, r, s,
                          TexteTraduit("FicImpDesiderataParentsElevesRappelResponsableRencontre") + ' ' +
                              QString::fromStdString(l.AutreResponsable) + '.',
                          1.5);
    else
        r.setTop(r.top() + static_cast<int32_t>(std::lround(0.8 * s)));
    TailleLegendeFiche(canevas, f - 1, true);
    LigneLegendeFiche(canevas, r, s, TexteTraduit("FicImpDesiderataProfesseurLegendes"), 1);
    TailleLegendeFiche(canevas, f - 1, false);

    // The no-meeting level is the last one, so stopping at 3 drops it alone.
    const size_t niveaux = l.PasDeRencontre ? 4 : 3;
    for (size_t n = 0; n < niveaux; ++n) {
        // With rows of 12 the box starts 12 from the left, 12 wide and 10 high; its text then
        // starts at 30.
        const QRect boite(r.left() + s, r.top() + 1, s, std::max(s - 2, 1));
        bande.PeindreFond(canevas, boite, CouleurHexa(CouleurNiveauVoeuFamille(static_cast<uint8_t>(n))), false);
        TQRVCLBande::TracerBordures(canevas, boite, BorduresBande::Toutes, clBlack);
        canevas.setPen(Qt::black);
        TQRVCLBande::EcrireTexte(canevas, boite, TexteTraduit(NiveauxLegendeFiche[n].Lettre),
                                 F::Centre | F::CentreVertical | F::LigneSeule | F::SansPrefixe, false, QStringLiteral("."));
        QRect texte(boite.left() + boite.width() + s / 2, r.top(), r.left() + r.width() - boite.left() - boite.width() - s / 2, r.height());
        LigneLegendeFiche(canevas, texte, s,
                          TexteTraduit(NiveauxLegendeFiche[n].Libelle) + ' ' + QString::fromStdString(l.Textes[n]), 1);
        // The helper moved only the copy, so the next level's row has to be taken from it.
        r.setTop(texte.top());
    }
    if (l.ProfPrincipal)
        LigneLegendeFiche(canevas, r, s,
                          TexteTraduit("FicImpDesiderataParentsElevesLegendesPP") + QStringLiteral(" : ") +
                              TexteTraduit("FicAffDesideratasRencontreProfPrincipal"),
                          1);
    canevas.setFont(police);
}
