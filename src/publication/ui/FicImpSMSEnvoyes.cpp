/*
 * Prints the sent-SMS list as its window shows it. The constructor settles the columns and the
 * period text, the overrides supply the fixed rows, the lines and the column widths, and one cell
 * callback draws everything, reading FCourante for the body lines. FColonnes ties the steps
 * together: its order gives both the widths and the column each drawn rank stands for. The window
 * is kept by address and read again when the lines are laid out, so it must still exist then.
 */
#include "publication/ui/FicImpSMSEnvoyes.h"

#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "printing/lists/LargeursPonderees.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "publication/InfosAffichageSMSEnvoyes.h"
#include "publication/ui/CellulesImpEnvois.h"
#include "publication/ui/FicheAffSMSEnvoyes.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <array>

namespace cie = cellules_imp_envois;

TFicheImpSMSEnvoyes::TFicheImpSMSEnvoyes(const TFicheAffSMSEnvoyes* fenetre, QWidget* owner)
    : TFicheImpLignesDisposees(cie::Parametres("FicImpSMSEnvoyesTitreFenetre", "FicImpSMSEnvoyesTitrePage"), owner),
      FFenetre(fenetre)
{
    // Without grouping the count column is dropped, and ranks after it stop matching column
    // numbers: the cost, column 7, is then printed at rank 6.
    const bool groupe = fenetre != nullptr && fenetre->Infos().Niveau != 0;
    for (size_t c = 0; c < ColonnesImpSMSEnvoyes.size(); ++c)
        if (groupe || c != ColonneImpSMSNombre)
            FColonnes.push_back(c);
    // The null test comes first because the second one reads the window. FPeriode stays empty on
    // this branch.
    if (fenetre == nullptr || fenetre->Infos().NombreLignesAffichees() == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    else
        FPeriode = PeriodeImpCourriersEnvoyes(fenetre->TextePeriode(), fenetre->Infos().DateDebut,
                                              fenetre->Infos().DateFin);
}

TFicheImpSMSEnvoyes::~TFicheImpSMSEnvoyes() = default;

void TFicheImpSMSEnvoyes::PreparerImpression()
{
    // DessinerCellule relies on these three rows: it writes the period from row 0 and the column
    // titles on row 2, so the number and its row tests change together.
    Rapport().LignesFixes = 3;
    Rapport().ImprimeNomBaseEnTete = false;
}

std::vector<TLigneImpSMSEnvoye> TFicheImpSMSEnvoyes::DisposerLignes(uint32_t)
{
    return FFenetre != nullptr ? LignesImpSMSEnvoyes(FFenetre->Infos()) : std::vector<TLigneImpSMSEnvoye>{};
}

void TFicheImpSMSEnvoyes::DefinirColonnes(TQRVCLBande& bande)
{
    // Cleared first, so a repeated call does not add the columns twice.
    bande.ViderColonnes();
    std::vector<int32_t> poids;
    // Weights go in FColonnes order, so each width falls to the rank that draws the same column.
    for (size_t c : FColonnes)
        poids.push_back(ColonnesImpSMSEnvoyes[c].Poids);
    AjouterColonnes(
        bande, LargeursPonderees(Rapport().LargeurImprimable, poids),
        [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t rang, const TEtatLigne& etat) {
            DessinerCellule(b, canevas, rect, ligne, rang, etat);
        },
        true);
}

void TFicheImpSMSEnvoyes::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne,
                                          size_t rang, const TEtatLigne& etat) const
{
    namespace C = ColonneSMSEnvoye;
    namespace B = BorduresBande;
    const int32_t N = int32_t(FColonnes.size()), position = int32_t(rang) + 1;
    const size_t colonne = FColonnes[rang];
    if (etat.LigneFixe) {
        if (ligne == 0 && rang == 0)
            cie::Textes(bande, canevas, bande.RectCellules(rect, 1, N, 0, 2), FPeriode, "");
        else if (ligne == 2)
            cie::Titre(bande, canevas, rect, ColonnesImpSMSEnvoyes[colonne].Titre);
        return;
    }
    if (FCourante == nullptr)
        return;
    const TLigneImpSMSEnvoye& l = *FCourante;
    // The total line is drawn whole from rank 0: the label's cell fills the full width first, then
    // the cost is written over it, right-aligned and 4 pixels in.
    if (l.Total) {
        if (rang != 0)
            return;
        const QRect zone = cie::Colonnes(bande, rect, 1, N);
        bande.DessinerCellule(canevas, zone, QString::fromStdString(TraduireCle("FicAffSMSEnvoyesCoutTotal")),
                              cie::Gauche, B::Toutes, cie::CouleurSkin(6), true, false, clWhite, true);
        bande.AppliquerPolice(canevas, clWhite, true, false);
        TQRVCLBande::EcrireTexte(canevas, zone.adjusted(0, 0, -4, 0), QString::fromStdString(l.Cout), cie::Droite,
                                 false, "");
        return;
    }
    // Indexed by colonne, so the order here must follow the column numbers.
    const std::array<const std::string*, 8> textes = {&l.Date,      &l.Classe, &l.Destinataire, &l.Type,
                                                      &l.Telephone, &l.Etat,   &l.Nombre,       &l.Cout};
    const bool aDroite = colonne == C::Nombre || colonne == C::Cout;
    const uint16_t format = aDroite ? cie::Droite : cie::Gauche;
    const auto cellule = [&](const QRect& zone, TColor fond, bool gras, TColor encre) {
        bande.DessinerCellule(canevas, zone, QString::fromStdString(*textes[colonne]), format, B::Toutes, fond, gras,
                              false, encre, true);
    };
    // Detail lines must leave here: Couleurs below has entries for levels up to 3 only.
    if (l.Niveau >= 4) {
        cellule(rect, clWhite, false, clBlack);
        return;
    }
    // A staircase: the group's own cell runs to the column before the count and the cost, the ones before it
    // indented.
    static constexpr int32_t Couleurs[4] = {0, 6, 5, 3};
    const TColor fond = cie::CouleurSkin(Couleurs[l.Niveau]), encre = l.Niveau == 1 ? clWhite : clBlack;
    const size_t propre = l.Niveau - 1u; // the date, class or recipient column
    // For a class row (Niveau 2) over 8 columns, propre is 1: column 0 is the indent, column 1
    // covers positions 2 to 6, columns 2 to 5 draw nothing since that cell covers them, and count
    // and cost keep their own cells.
    if (aDroite)
        cellule(rect, fond, true, encre);
    else if (colonne == propre)
        cellule(cie::Colonnes(bande, rect, position, std::max(position, N - 2)), fond, true, encre);
    else if (colonne < propre)
        cellule(rect, cie::CouleurSkin(1), true, clSilver);
}

void InscrireFicImpSMSEnvoyes()
{
    // Over the sent-SMS list when it is the current display; any other display prints nothing.
    InscrireFabriqueImpression("TFicheImpSMSEnvoyes", [](const TDefFormImpression&) {
        // An unset hook or a display of another type ends as a null window, which the constructor
        // accepts.
        const auto& courante = CrochetsDeFenetreGrilleZoom().FicheAffichageCourante;
        return std::make_unique<TFicheImpSMSEnvoyes>(dynamic_cast<TFicheAffSMSEnvoyes*>(courante ? courante() : nullptr));
    });
}
