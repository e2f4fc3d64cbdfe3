/*
 * Cuts the forecast classes' table over the MEF into blocks as wide as the page allows and prints
 * each block as a table. DonneesImpRepartition turns the table into plain texts,
 * ConstruireImpressionRepartition slices them into print lines, and the form draws these lines
 * cell by cell from FCourante. The form's steps depend on each other: EspaceSuffisant computes
 * FMefsParBloc, DisposerLignes cuts the blocks with it and refreshes FNombreMefs, and
 * DefinirColonnes needs both to know how many columns to declare.
 */
#include "forecast/ui/FicImpRepartitionClassePrev.h"

#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/ui/ImpressionsPrevision.h"

#include "controls/lists/QxSkinListe.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

// Effectifs is indexed by class, then by MEF. Each inner vector has as many texts as Codes, Prevus
// and Totaux, which the cutting into blocks relies on, as it slices them all with the same bounds.
TDonneesImpRepartition DonneesImpRepartition(const TMefsClassesPrev& mefs)
{
    TDonneesImpRepartition d;
    d.TitrePrevus = TraduireCle("FicAffRepartitionClassePrevEffMef");
    d.TitreTotal = TraduireCle("FicAffRepartitionClassePrevTotal");
    for (size_t k = 0; k < mefs.Lignes().size(); ++k) {
        const uint32_t mef = mefs.Lignes()[k].Mef;
        d.Codes.push_back(CodeMEF(mef));
        d.Prevus.push_back(std::to_string(ValeurEffectifMEF(mef)));
        d.Totaux.push_back(mefs.TexteTotal(k));
    }
    for (uint32_t classe : mefs.ClassesLiees()) {
        d.Classes.push_back(NomClassePrev(classe));
        std::vector<std::string> effectifs;
        for (size_t k = 0; k < mefs.Lignes().size(); ++k)
            effectifs.push_back(mefs.TexteEffectif(k, classe));
        d.Effectifs.push_back(std::move(effectifs));
    }
    return d;
}

std::vector<TLigneImpRepartitionClassePrev> ConstruireImpressionRepartition(const TDonneesImpRepartition& d,
                                                                            uint32_t mefsParBloc, uint32_t N)
{
    namespace G = GenreLigneRepartitionImp;
    // The loop below advances by this count, so zero would keep it on the same MEF for ever;
    // MefsParBlocRepartition does return 0 for a narrow page.
    mefsParBloc = std::max<uint32_t>(mefsParBloc, 1);
    const size_t nombre = d.Codes.size();
    // The lines made by this function have the genre Vide, for which DessinerCellule draws
    // nothing.
    TPaginationListe<TLigneImpRepartitionClassePrev> pages(N, [] { return TLigneImpRepartitionClassePrev{}; });
    uint32_t bloc = 1;
    // With 7 MEF and 3 to a block, the blocks take the MEF 0 to 2, 3 to 5, then 6 alone. Without
    // any MEF there is no block and the result has no line from this loop.
    for (size_t premier = 0; premier < nombre; premier += mefsParBloc, ++bloc) {
        const size_t fin = std::min(nombre, premier + mefsParBloc);
        const auto ligne = [&](uint8_t genre, std::string libelle, const std::vector<std::string>& valeurs) {
            TLigneImpRepartitionClassePrev l;
            l.Bloc = bloc;
            l.Genre = genre;
            l.Libelle = std::move(libelle);
            l.Valeurs.assign(valeurs.begin() + std::ptrdiff_t(premier), valeurs.begin() + std::ptrdiff_t(fin));
            return l;
        };
        // The titles come from a function so that they can be built again for a further page of
        // the block. It reads premier, fin and bloc by reference, so it holds for the current turn
        // alone, which TerminerBloc closes before they change.
        pages.CommencerBloc([&](bool) {
            return std::vector<TLigneImpRepartitionClassePrev>{ligne(G::Codes, {}, d.Codes),
                                                               ligne(G::Prevus, d.TitrePrevus, d.Prevus)};
        });
        for (size_t c = 0; c < d.Classes.size(); ++c)
            pages.Ajouter(ligne(G::Classe, d.Classes[c], d.Effectifs[c]));
        pages.Ajouter(ligne(G::Total, d.TitreTotal, d.Totaux));
        pages.TerminerBloc();
    }
    return std::move(pages.Lignes());
}

double LargeurColonneRepartition(int32_t taillePolice)
{
    // A font size of 8 gives 200 and a size of 10 gives 250. The conversion to double comes first,
    // so that the division keeps its fraction.
    return double(taillePolice) / 8 * 200;
}

uint32_t MefsParBlocRepartition(double W, int32_t taillePolice)
{
    const double e = LargeurColonneRepartition(taillePolice);
    // Besides avoiding a division by zero, this keeps a negative quotient from being converted to
    // an unsigned count.
    if (e <= 0 || W <= e)
        return 0;
    // One width goes to the label column and the rest is shared out in whole columns: for W = 1900
    // and a font size of 8, 1700 / 200 = 8.5 gives 8 MEF.
    return uint32_t(std::trunc((W - e) / e));
}

// ---- the form ----

namespace fic_imp_repartition_classe_prev {

TParametresFicheImpListe Parametres()
{
    // The block's two title lines and one line under them.
    return ParametresImpPrevision("FicImpRepartitionClassePrevImpression", "FicImpRepartitionClassePrevTitre", 355, 3);
}

} // namespace fic_imp_repartition_classe_prev
namespace firc = fic_imp_repartition_classe_prev;

TFicheImpRepartitionClassePrev::TFicheImpRepartitionClassePrev(QWidget* owner)
    : TFicheImpLignesDisposees(firc::Parametres(), owner),
      FMefs(std::make_unique<TMefsClassesPrev>(std::vector<uint32_t>{}, false))
{
    // Counted at once so that an empty table is announced when the form opens; DisposerLignes
    // counts again after refilling.
    FNombreMefs = uint32_t(FMefs->Lignes().size());
    if (FNombreMefs == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpRepartitionClassePrev::~TFicheImpRepartitionClassePrev() = default;

bool TFicheImpRepartitionClassePrev::EspaceSuffisant()
{
    // A page narrower than the first column and one MEF column holds no block.
    FMefsParBloc = MefsParBlocRepartition(Rapport().LargeurImprimable * 10, Rapport().PoliceTaille);
    // FMefsParBloc is assigned before these tests because the layout and the column declaration
    // read it later. The factor 10 above brings the width to tenths of a millimetre, the unit of
    // the column widths.
    return TFicheImpListe::EspaceSuffisant() && CapacitePageSuffisante(FMefsParBloc, 1);
}

std::vector<TLigneImpRepartitionClassePrev> TFicheImpRepartitionClassePrev::DisposerLignes(uint32_t N)
{
    // The table is refilled at each layout, and the count has to follow the refill, since it
    // limits the columns declared in DefinirColonnes.
    FMefs->Remplir();
    FNombreMefs = uint32_t(FMefs->Lignes().size());
    return ConstruireImpressionRepartition(DonneesImpRepartition(*FMefs), FMefsParBloc, N);
}

void TFicheImpRepartitionClassePrev::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    const double e = LargeurColonneRepartition(Rapport().PoliceTaille);
    // With 3 MEF and room for 8, no column is declared for the 5 missing ones. The loop runs up to
    // and including this count because column 0 holds the labels.
    const uint32_t colonnes = std::min(FMefsParBloc, FNombreMefs);
    for (uint32_t c = 0; c <= colonnes; ++c)
        bande.AjouterColonne(0, 255, e,
                             [this, c](TQRVCLBande& b, uint32_t, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 // DessinerCellule dereferences FCourante without testing it, so a
                                 // missing line has to be stopped here.
                                 if (!etat.LigneLue || FCourante == nullptr)
                                     return;
                                 canevas.save();
                                 DessinerCellule(b, canevas, rect, int32_t(c));
                                 canevas.restore();
                             });
}

void TFicheImpRepartitionClassePrev::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                     int32_t colonne)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneRepartitionImp;
    const TLigneImpRepartitionClassePrev& l = *FCourante;
    if (l.Genre == G::Vide)
        return;
    // The total line is drawn in reverse, white on this skin colour; the other lines are black on
    // silver or white.
    const TColor fonce = TQxSkinListe::JeuCouleursListeParDefaut().Couleurs[6];
    const bool total = l.Genre == G::Total;
    if (colonne == 0) {
        const QString texte = l.Genre == G::Codes ? QString() : QString::fromStdString(l.Libelle);
        bande.DessinerCellule(canevas, rect, texte, F::Gauche | F::CentreVertical | F::LigneSeule, B::Toutes,
                              total ? fonce : clSilver, l.Genre != G::Codes, false, total ? clWhite : clBlack, true);
        return;
    }
    // A block holds fewer MEF than columns when it is the last one.
    const size_t i = size_t(colonne - 1);
    // Testing the line's own values leaves the surplus columns without even a border: a last block
    // of one MEF fills column 1 and skips columns 2 and 3.
    if (i >= l.Valeurs.size())
        return;
    const QString texte = QString::fromStdString(l.Valeurs[i]);
    if (l.Genre == G::Codes)
        bande.DessinerCellule(canevas, rect, texte, F::Centre | F::CentreVertical | F::LigneSeule, B::Toutes, clSilver,
                              false, false, clBlack, true);
    else
        bande.DessinerCellule(canevas, rect, texte, F::Droite | F::CentreVertical | F::LigneSeule, B::Toutes,
                              total ? fonce : clWhite, total, false, total ? clWhite : clBlack, true);
}

void InscrireFicheImpRepartitionClassePrev()
{
    // The factory ignores the definition it is given and makes a form without an owner, which the
    // returned pointer then owns.
    InscrireFabriqueImpression("TFicheImpRepartitionClassePrev", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpRepartitionClassePrev>();
    });
}
