/*
 * Prints the table of needs and means by discipline, followed by its totals, the allocation and
 * the gaps between the two. ConstruireImpressionTRMD does all the arithmetic and turns amounts
 * into texts and red flags, without any painting. The form computes its table once, when created,
 * and combines it with the base's allocation figures at each layout. DessinerCellule then draws
 * one cell per call, from the title tables for the three fixed rows and from FCourante for the
 * rest, and merged zones are painted from their first column.
 */
#include "forecast/ui/FicImpStructureTRMDListe.h"

#include "forecast/ui/FicAffPrevisionTRMD.h"

#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/ImpressionsPrevision.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/services/QxConstantes.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>

#include <cmath>
#include <numeric>

namespace fic_imp_structure_trmd_liste {

// Relative weights of the twelve columns, scaled to the page by LargeursColonnes; they add up to
// 1880.
constexpr double Poids[12] = {300, 140, 140, 140, 100, 140, 150, 140, 140, 140, 200, 150};
// Differences of floating-point sums can leave a tiny residue; below this threshold an amount
// counts as zero, with neither a minus sign nor red ink.
constexpr double Tolerance = 1e-9;

TParametresFicheImpListe Parametres()
{
    return ParametresImpPrevision("FicImpStructureTRMDListeImpressionTableau", "FicImpStructureTRMDListeTitre", 351);
}

// A negative amount as "-" and the text of its opposite.
std::string Montant(double d)
{
    const std::string texte = TOutilDuree::DureeEnChaine(TypeDuree{std::abs(d)});
    // The sign is added by hand to the text of the absolute value, so -1e-12 prints like zero
    // while -2 gets its "-".
    return d < -Tolerance ? "-" + texte : texte;
}

// The titles of a title row by column ("1" to "12"), a column spanning the next ones up to its span's end.
struct TTitre {
    // Both bounds are inclusive, and a null Cle gives a framed cell without text.
    int32_t Premiere, Derniere;
    const char* Cle;
};
// The spans of a row must neither overlap nor leave a hole: a column that starts no title draws
// nothing and relies on an earlier one to cover it.
constexpr TTitre Titres0[] = {{1, 1, "FicTRMDDisciplines"},       {2, 4, "FicTRMDBesoinEtablissement"},
                              {5, 6, "FicTRMDMoyensDefinitifs"},  {7, 7, "FicTRMDEcartD"},
                              {8, 10, "FicTRMDMoyensProvisoires"}, {11, 11, "FicAffPrevisionTRMDTotalMoyens"},
                              {12, 12, "FicTRMDEcartP"}};
// Column 1 is absent from this row and the next because its title in the first row is three rows
// high.
constexpr TTitre Titres1[] = {{2, 3, "FicTRMDDetailDesHeures"}, {4, 4, "FicTRMDTotalB"}, {5, 5, nullptr},
                              {6, 6, "FicTRMDTotalD"},          {7, 7, "FicTRMDDMoinsB"}, {8, 8, "FicTRMDColonneH"},
                              {9, 9, nullptr},                  {10, 10, "FicTRMDColonneP"}, {11, 11, "FicTRMDTDPH"},
                              {12, 12, "FicTRMDTMoinsB"}};
constexpr TTitre Titres2[] = {{2, 2, "FicAffPrevisionTRMDPonderees"}, {3, 3, "FicTRMDAHE"},
                              {4, 4, "FicTRMDBesoinsEts"},            {5, 5, "FicTRMDPostes"},
                              {6, 6, "FicTRMDHeures"},                {7, 7, nullptr},
                              {8, 8, "FicTRMDHSA"},                   {9, 9, "FicTRMDPostes"},
                              {10, 10, "FicTRMDHeures"},              {11, 11, "FicTRMDPrevisions"},
                              {12, 12, nullptr}};

} // namespace fic_imp_structure_trmd_liste
namespace fistl = fic_imp_structure_trmd_liste;

// The result holds one line per discipline, then five more: totals, a spacer, allocation, a
// spacer, gaps. It is therefore never empty, even for an empty table.
std::vector<TLigneImpTRMD> ConstruireImpressionTRMD(const TTableTRMD& table, double totalDGH, double hsDGH)
{
    namespace G = GenreLigneTRMDImp;
    std::vector<TLigneImpTRMD> lignes;
    for (size_t i = 0; i < table.Lignes.size(); ++i) {
        TLigneImpTRMD l;
        l.Genre = G::Discipline;
        l.Discipline = TexteCelluleTRMD(table, "1", i, true);
        // Column 1 has its own field, so columns 2 to 12 fill Textes from index 0 to 10; the
        // drawing code uses the same shift of two.
        for (int32_t c = 2; c <= 12; ++c)
            l.Textes[size_t(c - 2)] = TexteCelluleTRMD(table, std::to_string(c), i, true);
        lignes.push_back(std::move(l));
    }
    TLigneImpTRMD totaux;
    totaux.Genre = G::Totaux;
    for (int32_t c = 2; c <= 12; ++c)
        totaux.Textes[size_t(c - 2)] = TexteTotalTRMD(table, std::to_string(c));
    lignes.push_back(std::move(totaux));
    lignes.emplace_back();
    const double B = table.Totaux.BesoinEtablissement, HSA = table.Totaux.HSA;
    TLigneImpTRMD dotation;
    dotation.Genre = G::Dotation;
    // Indices 2, 6 and 10 are columns 4, 8 and 12, the value cells of this line. An allocation of
    // 100 with 10 in overtime gives 100, 10 and 90.
    dotation.Textes[2] = fistl::Montant(totalDGH);
    dotation.Textes[6] = fistl::Montant(hsDGH);
    dotation.Textes[10] = fistl::Montant(totalDGH - hsDGH);
    // Rouge has one flag per value cell, not per column. Here just the third can be set, when the
    // overtime exceeds the whole allocation and the remainder is negative.
    dotation.Rouge[2] = totalDGH < hsDGH - fistl::Tolerance;
    lignes.push_back(std::move(dotation));
    lignes.emplace_back();
    TLigneImpTRMD ecarts;
    ecarts.Genre = G::Ecarts;
    // Allocation minus need: 100 against 105 gives a negative amount of 5, and the flag next to it
    // uses the same comparison, so sign and red ink agree.
    ecarts.Textes[2] = fistl::Montant(totalDGH - B);
    ecarts.Rouge[0] = totalDGH < B - fistl::Tolerance;
    ecarts.Textes[6] = fistl::Montant(hsDGH - HSA);
    ecarts.Rouge[1] = hsDGH < HSA - fistl::Tolerance;
    ecarts.Textes[10] = fistl::Montant(B - HSA);
    ecarts.Rouge[2] = B - HSA < -fistl::Tolerance;
    lignes.push_back(std::move(ecarts));
    return lignes;
}

// The table is computed here and kept, so later layouts of the same form print the same
// disciplines.
TFicheImpStructureTRMDListe::TFicheImpStructureTRMDListe(QWidget* owner)
    : TFicheImpCellulesNumerotees(fistl::Parametres(), 3, LargeursColonnes, owner), FTable(ConstruireTRMD(ModeCalculStructure()))
{
    // The test is on the table, because the built lines hold the totals and the allocation in
    // every case.
    if (FTable.Lignes.empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpStructureTRMDListe::~TFicheImpStructureTRMDListe() = default;

std::vector<double> TFicheImpStructureTRMDListe::LargeursColonnes(double W)
{
    const double somme = std::accumulate(std::begin(fistl::Poids), std::end(fistl::Poids), 0.0);
    const double facteur = W / (somme > 0 ? somme : 1);
    // The last column takes what the others leave, so that the twelve fill the width exactly.
    std::vector<double> largeurs;
    double pris = 0;
    // Widths are rounded down and the loop stops before the last column. With W = 1900 the first
    // eleven take 1744, and the last gets 156 instead of its proportional 151.6.
    for (size_t c = 0; c + 1 < std::size(fistl::Poids); ++c) {
        largeurs.push_back(std::floor(fistl::Poids[c] * facteur));
        pris += largeurs.back();
    }
    largeurs.push_back(W - pris);
    return largeurs;
}

// The page capacity is ignored, since the lines are the same whatever the page holds. The
// allocation figures are read again at each call, unlike the table.
std::vector<TLigneImpTRMD> TFicheImpStructureTRMDListe::DisposerLignes(uint32_t)
{
    const TypeInfosBase& infos = InfosBase();
    return ConstruireImpressionTRMD(FTable, infos.TotalDGH, infos.TotalHSA);
}

void TFicheImpStructureTRMDListe::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                                  QPainter& canevas, const QRect& rect, int32_t colonne)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneTRMDImp;
    const uint16_t droite = F::Droite | F::CentreVertical | F::LigneSeule;
    // Gives the area from one column to another on the current row, so a cell can paint over those
    // it spans.
    const auto sur = [&](int32_t premiere, int32_t derniere) {
        return bande.RectCellules(rect, premiere, derniere, 0);
    };
    if (etat.LigneFixe) {
        // Generic because the three title tables differ in length. A title is drawn when the
        // column is its first one: in row 0, column 3 matches nothing, as column 2 has already
        // painted the span 2 to 4.
        const auto titres = [&](const auto& table) {
            for (const fistl::TTitre& t : table)
                if (t.Premiere == colonne) {
                    QRect zone = sur(t.Premiere, t.Derniere);
                    if (ligne == 0 && colonne == 1)
                        bande.RectLignes(zone, 0, 2);
                    bande.DessinerCellule(canevas, zone, t.Cle != nullptr ? TexteTraduit(t.Cle) : QString(),
                                          F::Centre | F::CentreVertical | F::LigneSeule, B::Toutes, clSilver,
                                          ligne == 0, false, clBlack, true);
                }
        };
        // "1" spans the three title rows from row 0.
        if (ligne == 0)
            titres(fistl::Titres0);
        else if (colonne != 1)
            ligne == 1 ? titres(fistl::Titres1) : titres(fistl::Titres2);
        return;
    }
    if (!etat.LigneLue || FCourante == nullptr)
        return;
    const TLigneImpTRMD& l = *FCourante;
    // Spacer lines leave before any drawing, so they show neither frame nor background.
    if (l.Genre == G::Blanche)
        return;
    // For column 1 this wraps round to a huge index, so each branch must deal with column 1 before
    // using k.
    const size_t k = size_t(colonne - 2);
    if (l.Genre == G::Discipline) {
        if (colonne == 1) {
            bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Discipline),
                                  F::Gauche | F::CentreVertical | F::LigneSeule, B::Toutes, clSilver, false, false,
                                  clBlack, true);
            return;
        }
        bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Textes[k]), droite, B::Toutes, clWhite, false,
                              false, clBlack, true);
        // A small square marks the cells of columns 2, 6 and 10 that have a text. It is a third of
        // the height, at least 1, and centred: in a row 30 high it measures 10 and starts 10 below
        // the top, at the left, away from the right-aligned amount.
        if ((colonne == 2 || colonne == 6 || colonne == 10) && !l.Textes[k].empty()) {
            const int32_t cote = std::max(1, rect.height() / 3);
            const QRect carre(rect.left() + 2, rect.top() + (rect.height() - cote) / 2, cote, cote);
            Rapport().DessinerImage(canevas, carre, ImageRessource("DeployerDetailLigne"), clWhite);
        }
        return;
    }
    const auto titre = [&](const char* cle) {
        bande.AppliquerPolice(canevas, clBlack, true, false);
        TQRVCLBande::EcrireTexte(canevas, rect, TexteTraduit(cle), droite, true, QStringLiteral("."));
    };
    if (l.Genre == G::Totaux) {
        if (colonne == 1) {
            titre("FicTRMDTotaux");
        } else {
            // The background of columns 2 to 12 is painted in one go from column 2, so the columns
            // must be drawn from left to right; painted later, it would cover the amounts.
            if (colonne == 2)
                bande.PeindreFond(canevas, sur(2, 12), TQxSkinListe::JeuCouleursListeParDefaut().Couleurs[6], true);
            bande.AppliquerPolice(canevas, clWhite, false, false);
            TQRVCLBande::EcrireTexte(canevas, rect, QString::fromStdString(l.Textes[k]), droite, true,
                                     QStringLiteral("."));
            TQRVCLBande::TracerBordures(canevas, rect, B::Toutes, clBlack);
        }
        return;
    }
    // The allocation and the gaps: a title, three labels and three values.
    const bool dotation = l.Genre == G::Dotation;
    if (colonne == 1) {
        titre(dotation ? "FicTRMDDotation" : "FicTRMDEcarts");
        return;
    }
    // Labels span columns 2 to 3, 5 to 7 and 9 to 11, each just before its value cell. The other
    // columns of a span fall through all the tests and draw nothing.
    const auto etiquette = [&](int32_t premiere, int32_t derniere, const char* cle) {
        bande.AppliquerPolice(canevas, clBlack, false, false);
        TQRVCLBande::EcrireTexte(canevas, sur(premiere, derniere), TexteTraduit(cle), droite, true, QStringLiteral("."));
    };
    if (colonne == 2)
        etiquette(2, 3, dotation ? "FicAffPrevisionTRMDLabelTotalDGH" : "FicTRMDLabelHS");
    else if (colonne == 5)
        etiquette(5, 7, dotation ? "FicAffPrevisionTRMDLabelHSDGH" : "FicTRMDLabelEcartHS");
    else if (colonne == 9)
        etiquette(9, 11, dotation ? "FicTRMDLabelHPoste" : "FicTRMDLabelecartHPoste");
    else if (colonne == 4 || colonne == 8 || colonne == 12) {
        // Columns 4, 8 and 12 map to flags 0, 1 and 2, while k gives their texts at 2, 6 and 10.
        const bool rouge = l.Rouge[size_t(colonne / 4 - 1)];
        bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Textes[k]), droite, B::Toutes, clWhite, true,
                              false, rouge ? clRed : clBlack, true);
    }
}

void InscrireFicheImpStructureTRMDListe()
{
    // Each request creates a new form, and with it a newly computed table; the definition passed
    // in is not used.
    InscrireFabriqueImpression("TFicheImpStructureTRMDListe", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpStructureTRMDListe>();
    });
}
