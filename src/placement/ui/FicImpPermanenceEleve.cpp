/*
 * Builds the printed list of a study hall's students, from the prepared lines to the drawing of
 * each cell. PreparerLignes turns the students into a flat list of class headings, student rows
 * and blank rows, and returns their number. DefinirColonnes then gives the band three columns that
 * share one drawing routine. LireLigne records the number of the row being printed, and
 * DessinerCellule uses it to find the line to draw. The registration at the end makes the form
 * reachable from the print factory, fed by the current display.
 */
#include "placement/ui/FicImpPermanenceEleve.h"

#include "controls/lists/QxSkinListe.h"
#include "framework/base/Patience.h"
#include "framework/services/QxConstantes.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "placement/studyhalls/PlagesPermanence.h"
#include "placement/ui/FicAffPermanenceEleve.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"

#include <QtGui/QPainter>

namespace fic_imp_permanence_eleve {

// Column titles, in the order of ColonnePermanenceEleve.
constexpr const char* TitresColonnes[NombreColonnesPermanenceEleve] = {
    "FicAffPermanenceEleveRechercheNom", "FicAffPermanenceEleveRS", "FicAffPermanenceEleveRechercheRegime"};

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpPermanenceEleveTitreFenetre";
    p.CleTitrePage = "FicImpPermanenceEleveTitrePage";
    p.AvecOptions = false;
    p.AvecRessources = false;
    p.AvecPeriode = false;
    p.Largeur = 553;
    p.Hauteur = 350;
    return p;
}

} // namespace fic_imp_permanence_eleve
namespace fipe = fic_imp_permanence_eleve;

// The students are held by pointer and not copied, so they must outlive the form. With null, the
// message is set here and PreparerLignes returns 0 lines.
TFicheImpPermanenceEleve::TFicheImpPermanenceEleve(const TInfosElevesPermanence* infos, QWidget* owner)
    : TFicheImpListe(fipe::Parametres(), owner), FInfos(infos)
{
    if (FInfos == nullptr)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpPermanenceEleve::~TFicheImpPermanenceEleve() = default;

uint32_t TFicheImpPermanenceEleve::PreparerLignes()
{
    // Reset ahead of the null test, so that even an empty print keeps no row number or line from
    // the previous one.
    FLigneCourante = 0;
    FLignes.clear();
    if (FInfos == nullptr)
        return 0;
    // FLongueurs goes in with the students and is read again by DefinirColonnes, so the lines must
    // be prepared before the widths are computed.
    ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"),
                         [&] { FLignes = LignesImpPermanenceEleve(*FInfos, FLongueurs); });
    return uint32_t(FLignes.size());
}

void TFicheImpPermanenceEleve::DefinirColonnes(TQRVCLBande& bande)
{
    // Columns are appended below, so a band defined twice would otherwise hold six.
    bande.ViderColonnes();
    const TQRVCLReport& r = Rapport();
    FLargeurs = LargeursPermanenceEleve(FLongueurs, r.LargeurLettre * 10, r.LargeurImprimable * 10);
    for (size_t c = 0; c < NombreColonnesPermanenceEleve; ++c)
        bande.AjouterColonne(0, 255, FLargeurs[c],
                             [this, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 // The column index is captured by value because the band calls
                                 // this after the loop has ended.
                                 DessinerCellule(b, ligne, etat, canevas, rect, c);
                             });
}

void TFicheImpPermanenceEleve::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                               QPainter& canevas, const QRect& rect, size_t colonne) const
{
    constexpr uint16_t gauche = FormatTexteBande::Gauche | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;
    // Titles come from the first fixed row; further fixed rows stay undrawn.
    if (etat.LigneFixe) {
        if (ligne == 0)
            bande.DessinerCellule(canevas, rect, QString::fromStdString(TraduireCle(fipe::TitresColonnes[colonne])),
                                  FormatTexteBande::Centre | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule,
                                  BorduresBande::Toutes, clSilver, true, false, clBlack, true);
        return;
    }
    // Row numbers start at 1: with 3 lines, 1 to 3 read elements 0 to 2, while 0 and 4 draw
    // nothing.
    if (!etat.LigneLue || FLigneCourante < 1 || FLigneCourante > FLignes.size())
        return;
    const TLigneImpPermanenceEleve& l = FLignes[FLigneCourante - 1];
    switch (l.Genre) {
    case GenreLignePermanenceEleve::Blanche:
        return;
    case GenreLignePermanenceEleve::Classe: {
        // One cell across the three columns, drawn by the first: the class on the left, its count on the right.
        if (colonne != ColonnePermanenceNom)
            return;
        // A copy is widened, as the received rectangle is const and covers the first column alone.
        QRect cellule = rect;
        bande.RectColonnes(cellule, 1, int32_t(NombreColonnesPermanenceEleve));
        bande.DessinerCellule(canevas, cellule, QString::fromStdString(l.Nom), gauche, BorduresBande::Toutes,
                              TQxSkinListe::CouleurPremierSkin(3), true, false, clBlack, true);
        // A heading carries its count in Regime. It is written after the cell, whose silver-free
        // skin colour would otherwise be painted over it, and 2 units in from each side.
        bande.AppliquerPolice(canevas, clBlack, true, false);
        TQRVCLBande::EcrireTexte(canevas, cellule.adjusted(2, 0, -2, 0), QString::fromStdString(l.Regime),
                                 FormatTexteBande::Droite | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule,
                                 false, QString());
        return;
    }
    case GenreLignePermanenceEleve::Eleve: {
        // Any column other than the name and the exit regime falls through to Regime.
        const std::string& texte = colonne == ColonnePermanenceNom ? l.Nom : colonne == ColonnePermanenceRegimeSortie ? l.RegimeSortie : l.Regime;
        bande.DessinerCellule(canevas, rect, QString::fromStdString(texte), gauche, BorduresBande::Toutes, clWhite,
                              false, false, clBlack, true);
        return;
    }
    }
}

void InscrireFicheImpPermanenceEleve()
{
    InscrireFabriqueImpression("TFicheImpPermanenceEleve", [](const TDefFormImpression&) {
        // The display passes nothing: the form reads the students of the current display, when it is theirs.
        const auto& courante = CrochetsDeFenetreGrilleZoom().FicheAffichageCourante;
        // The cast gives null both when there is no current display and when it is of another
        // type; the form then opens with nothing to print.
        const auto* fiche = dynamic_cast<TFicheAffPermanenceEleve*>(courante ? courante() : nullptr);
        return std::make_unique<TFicheImpPermanenceEleve>(fiche != nullptr ? &fiche->InfosEleves() : nullptr);
    });
}
