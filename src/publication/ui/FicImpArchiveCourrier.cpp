/*
 * Prints the archive of sent letters as a banded list and registers the form that does so. The
 * constructor settles the kind of addressee, the grouping level and the column list, and the later
 * steps work from them: DisposerLignes builds the rows, DefinirColonnes shares out the widths and
 * DessinerCellule paints one cell per call. FColonnes ties these together, since a cell's rank is
 * looked up in it to learn which column is being drawn. The window is read in the constructor
 * alone; no pointer to it is kept.
 */
#include "publication/ui/FicImpArchiveCourrier.h"

#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "printing/lists/LargeursPonderees.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "publication/ListeArchiveCourrier.h"
#include "publication/ui/CellulesImpEnvois.h"
#include "publication/ui/FicheArchiveCourrier.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace cie = cellules_imp_envois;

TFicheImpArchiveCourrier::TFicheImpArchiveCourrier(const TFicheArchiveCourrier* fenetre, QWidget* owner)
    : TFicheImpLignesDisposees(cie::Parametres("FicImpArchiveCourrierTitreFenetre", "FicImpArchiveCourrierTitrePage"),
                               owner)
{
    FGenre = ModeArchive();
    FNiveau = fenetre != nullptr ? fenetre->NiveauStatistique() : 0;
    // Depends on the two fields set just above, and is filled even without a window, so the column
    // list never hinges on there being rows.
    FColonnes = ColonnesImpArchiveCourrier(FGenre, FNiveau);
    // The message goes into Texte in place of a period, and FPeriode then stays empty.
    if (fenetre == nullptr || fenetre->NombreLignesAffichees() == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    else
        FPeriode = PeriodeImpCourriersEnvoyes(fenetre->TextePeriode(), fenetre->DateDebut(), fenetre->DateFin());
}

TFicheImpArchiveCourrier::~TFicheImpArchiveCourrier() = default;

// The count of fixed rows and the row tests in DessinerCellule go together: rows 0 and 1 hold the
// heading, row 2 the titles. Changing one means changing the other.
void TFicheImpArchiveCourrier::PreparerImpression()
{
    // The heading over two rows, then the titles; the heading names no base.
    Rapport().LignesFixes = 3;
    Rapport().ImprimeNomBaseEnTete = false;
}

std::vector<TLigneImpArchiveCourrier> TFicheImpArchiveCourrier::DisposerLignes(uint32_t N)
{
    return LignesImpArchiveCourrier(FGenre, FNiveau, N);
}

void TFicheImpArchiveCourrier::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    std::vector<int32_t> poids;
    for (uint8_t c : FColonnes)
        poids.push_back(PoidsColonnesImpArchive[c]);
    // The weights were pushed in the order of FColonnes, so the rank handed to the callback
    // indexes that same list. The callback captures this, so the form must outlive the band's use
    // of it.
    AjouterColonnes(
        bande, LargeursPonderees(Rapport().LargeurImprimable, poids),
        [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t rang, const TEtatLigne& etat) {
            DessinerCellule(b, canevas, rect, ligne, rang, etat);
        },
        true);
}

void TFicheImpArchiveCourrier::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                               uint32_t ligne, size_t rang, const TEtatLigne& etat) const
{
    namespace B = BorduresBande;
    namespace CA = ColonneImpArchive;
    // Ranks count from 0 but the column spans from 1: with six columns, the last has rank 5 and
    // position 6.
    const int32_t N = int32_t(FColonnes.size()), position = int32_t(rang) + 1;
    const uint8_t colonne = FColonnes[rang];
    if (etat.LigneFixe) {
        // One cell paints the heading over columns 1 to N and both rows; the other cells of rows 0
        // and 1 draw nothing, or they would cover it.
        if (ligne == 0 && rang == 0)
            cie::Textes(bande, canevas, bande.RectCellules(rect, 1, N, 0, 2), EnteteImpArchiveCourrier(FGenre), FPeriode);
        else if (ligne == 2)
            cie::Titre(bande, canevas, rect, TitreColonneImpArchive(colonne, FGenre));
        return;
    }
    if (FCourante == nullptr)
        return;
    const TLigneImpArchiveCourrier& l = *FCourante;
    const auto cellule = [&](const QRect& zone, const std::string& texte, uint16_t format, TColor fond, bool gras,
                             TColor encre, bool italique = false, uint8_t bordures = B::Toutes) {
        bande.DessinerCellule(canevas, zone, QString::fromStdString(texte), format, bordures, fond, gras, italique, encre,
                              true);
    };
    // On class and person rows one cell is widened up to column N - 1, which leaves the last
    // column for the running total. With six columns, a class cell at position 1 covers 1 to 5.
    if (l.TypeLigne != TypeLigneArchive::Lettre) {
        const bool classe = l.TypeLigne == TypeLigneArchive::Classe;
        const TColor fond = cie::CouleurSkin(classe ? 5 : 3), encre = classe ? clWhite : clBlack;
        if (colonne == CA::Cumul)
            cellule(rect, l.Cumul, cie::Droite, fond, true, encre);
        else if (classe && colonne == CA::Classe)
            cellule(cie::Colonnes(bande, rect, position, N - 1), l.Classe, cie::Gauche, fond, true, encre);
        else if (!classe && colonne == CA::Classe)
            cellule(rect, l.Classe, cie::Gauche, fond, true, encre);
        else if (!classe && colonne == CA::Nom)
            // From the name column to the last but one, whatever columns stand before it.
            cellule(cie::Colonnes(bande, rect, position, std::max(position, N - 1)), l.NomPrenom, cie::Gauche, fond,
                    true, encre);
        // Columns that matched no branch lie under the widened cell; drawing them would overwrite
        // its text.
        return;
    }
    switch (colonne) {
    case CA::Classe:
        // Under grouping the class is already named on its own row, so letters get an empty cell
        // with side borders only. These join into one open strip down the page, closed by a bottom
        // border on rows marked FinDePage.
        if (FNiveau != 0)
            cellule(rect, "", cie::Gauche, clWhite, false, clBlack, false,
                    uint8_t(B::Gauche | B::Droite | (l.FinDePage ? B::Bas : 0)));
        else
            cellule(rect, l.Classe, cie::Gauche, clWhite, false, clBlack);
        return;
    case CA::Nom:
        cellule(rect, l.NomPrenom, cie::Gauche, clWhite, false, clBlack);
        return;
    case CA::Date:
        cellule(rect, l.DateEnvoi, cie::Droite, clWhite, false, clBlack);
        return;
    case CA::Modele:
        cellule(rect, l.NomModele, cie::Gauche, clWhite, false, l.SansLettreType ? clRed : clBlack, l.SansLettreType);
        return;
    case CA::Categorie:
        cellule(rect, l.CategorieLettre, cie::Gauche, clWhite, false, clBlack);
        return;
    default:
        cellule(rect, l.Cumul, cie::Droite, clWhite, false, clBlack);
    }
}

void InscrireFicImpArchiveCourrier()
{
    // Over the archive window when it is the current display; any other display prints nothing.
    InscrireFabriqueImpression("TFicheImpArchiveCourrier", [](const TDefFormImpression&) {
        // The hook is read at each creation, so the form follows the display current at that
        // moment. An empty hook or another kind of window both end as a null pointer, which the
        // constructor turns into the nothing-to-print message.
        const auto& courante = CrochetsDeFenetreGrilleZoom().FicheAffichageCourante;
        return std::make_unique<TFicheImpArchiveCourrier>(
            dynamic_cast<TFicheArchiveCourrier*>(courante ? courante() : nullptr));
    });
}
