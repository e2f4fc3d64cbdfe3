/*
 * Prints the timetable summary from the model that ModeleBilanAffiche returns. The constructor
 * only decides whether there is something to print; DisposerLignes then keeps the date range and
 * turns the shown rows into ready-made strings, and DessinerCellule paints one cell at a time from
 * the current line, FCourante. The model is fetched anew at each of the first two steps and may be
 * null at either. Drawing never goes back to the model, so whatever it needs must be stored during
 * the layout.
 */
#include "forecast/ui/FicImpBilanVOK.h"

#include "forecast/ui/FicheAffBilanVOK.h"

#include "forecast/displays/WinAffBilanVOK.h"
#include "forecast/ui/ImpressionsPrevision.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/services/QxConstantes.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"

#include <QtGui/QPainter>

namespace fic_imp_bilan_vok {

TParametresFicheImpListe Parametres()
{
    return ParametresImpPrevision("FicImpBilanVOKTitreFenetre", "FicImpBilanVOKTitre", 355);
}

std::string Duree(double d) { return TOutilDuree::DureeEnChaine(TypeDuree{d}); }

// Grey, as the lines that recall their subject and level.
constexpr TColor Gris = 0x808080;

} // namespace fic_imp_bilan_vok
namespace fibv = fic_imp_bilan_vok;

// Rows are numbered from 1, and a null row is skipped. The kind is copied unchanged, so the
// model's kinds and GenreLigneBilanImp must keep the same values. The totals line is added even
// when no row is shown, so the result is never empty.
std::vector<TLigneImpBilanVOK> ConstruireImpressionBilanVOK(const TInfosAffichageBilanVOK& bilan)
{
    std::vector<TLigneImpBilanVOK> lignes;
    for (uint32_t n = 1; n <= bilan.NombreLignesAffichees(); ++n) {
        const TLigneBilanVOK* l = bilan.LigneAffichee(n);
        if (l == nullptr)
            continue;
        lignes.push_back({l->Genre, l->LibelleMatiere, TexteNiveauBilan(*l), l->NomClasse, fibv::Duree(l->DureePrevue),
                          fibv::Duree(l->DureeAssuree), fibv::Duree(l->Ecart)});
    }
    // The total gap is given minus planned: 90 given for 100 planned makes -10. The gap of a row
    // is taken from the model instead of being worked out here.
    lignes.push_back({GenreLigneBilanImp::Totaux, {}, {}, {}, fibv::Duree(bilan.TotalPrevu()),
                      fibv::Duree(bilan.TotalAssure()), fibv::Duree(bilan.TotalAssure() - bilan.TotalPrevu())});
    return lignes;
}

TFicheImpBilanVOK::TFicheImpBilanVOK(QWidget* owner) : TFicheImpCellulesNumerotees(fibv::Parametres(), 4, LargeursColonnes, owner)
{
    // Emptiness is tested on the model because the built lines always hold at least the totals.
    const TInfosAffichageBilanVOK* bilan = ModeleBilanAffiche();
    if (bilan == nullptr || bilan->NombreLignesAffichees() == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpBilanVOK::~TFicheImpBilanVOK() = default;

std::vector<double> TFicheImpBilanVOK::LargeursColonnes(double W)
{
    // The shares add up to 450: three columns of 100 and three of 50. A width of 1800 gives U = 4,
    // hence columns of 400 and 200.
    const double U = W / 450;
    return {100 * U, 100 * U, 100 * U, 50 * U, 50 * U, 50 * U};
}

std::vector<TLigneImpBilanVOK> TFicheImpBilanVOK::DisposerLignes(uint32_t)
{
    const TInfosAffichageBilanVOK* bilan = ModeleBilanAffiche();
    if (bilan == nullptr)
        return {};
    // The dates are kept for the heading, which DessinerCellule writes later without access to the
    // model.
    FDebut = bilan->DateDebut();
    FFin = bilan->DateFin();
    return ConstruireImpressionBilanVOK(*bilan);
}

// Columns run from 1 to 6. A merged area is painted once, by its first cell, and the other cells
// it covers return without drawing, otherwise they would paint over it.
void TFicheImpBilanVOK::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                        QPainter& canevas, const QRect& rect, int32_t colonne)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneBilanImp;
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const uint16_t droite = F::Droite | F::CentreVertical | F::LigneSeule;
    const uint16_t centre = F::Centre | F::CentreVertical | F::LigneSeule;
    const auto sur = [&](int32_t premiere, int32_t derniere) {
        return bande.RectCellules(rect, premiere, derniere, 0);
    };
    if (etat.LigneFixe) {
        // Lines 0 and 1: the range over every column; 2 and 3: the titles.
        if (ligne <= 1) {
            if (ligne != 0 || colonne != 1)
                return;
            QRect zone = sur(1, 6);
            bande.RectLignes(zone, 0, 1);
            const QString texte = TexteTraduit("WinConstDu") + " " + QString::fromStdString(DateToStr(FDebut)) + " " +
                                  TexteTraduit("WinConstAu") + " " + QString::fromStdString(DateToStr(FFin));
            bande.AppliquerPolice(canevas, clBlack, true, false);
            TQRVCLBande::EcrireTexte(canevas, zone, texte, centre, true, QStringLiteral("."));
            return;
        }
        static constexpr const char* Textes[] = {"WinAffBilanVOKMatiere", "WinAffBilanVOKNiveau", "WinAffBilanVOKClasse"};
        static constexpr const char* Durees[] = {"WinAffBilanVOKHPrevues", "WinAffBilanVOKHAssurees", "WinAffBilanVOKEcart"};
        const auto titre = [&](const QRect& zone, const char* cle) {
            bande.DessinerCellule(canevas, zone, TexteTraduit(cle), centre, B::Toutes, clSilver, true, false, clBlack,
                                  true);
        };
        if (colonne <= 3) {
            if (ligne == 2) {
                QRect zone = rect;
                bande.RectLignes(zone, 2, 3);
                titre(zone, Textes[colonne - 1]);
            }
        } else if (ligne == 2) {
            if (colonne == 4)
                titre(sur(4, 6), "WinAffBilanVOKHeureCours");
        } else {
            titre(rect, Durees[colonne - 4]);
        }
        return;
    }
    if (!etat.LigneLue || FCourante == nullptr)
        return;
    const TLigneImpBilanVOK& l = *FCourante;
    const auto& jeu = TQxSkinListe::JeuCouleursListeParDefaut().Couleurs;
    // Worked out for every column but used only from column 4 on, where the last case stands for
    // column 6.
    const QString duree = QString::fromStdString(colonne == 4 ? l.Prevu : colonne == 5 ? l.Assure : l.Ecart);
    // The last line of a page closes the cells that have their sides only.
    const uint8_t bas = etat.DerniereLignePage ? B::Bas : 0;
    const auto cote = [&](const std::string& texte) {
        bande.DessinerCellule(canevas, rect, QString::fromStdString(texte), gauche, uint8_t(B::Gauche | B::Droite | bas),
                              clWhite, false, false, fibv::Gris, true);
    };
    // A subject or level line: its label from column `premiere` to the class column, its durations in its colours.
    const auto entete = [&](int32_t premiere, const std::string& libelle, TColor fond, TColor police) {
        // The label cell reaches column 3, so a column between `premiere` and 4 draws nothing: for
        // a level line, column 2 paints columns 2 and 3, and column 3 is skipped.
        if (colonne == premiere)
            bande.DessinerCellule(canevas, sur(premiere, 3), QString::fromStdString(libelle), gauche, B::Toutes, fond,
                                  true, false, police, true);
        else if (colonne >= 4)
            bande.DessinerCellule(canevas, rect, duree, droite, B::Toutes, fond, true, false, police, true);
    };
    switch (l.Genre) {
    case G::Matiere:
        entete(1, l.Matiere, jeu[5], clWhite);
        break;
    case G::Niveau:
        // The subject column of a level line is a side cell in grey, so the coloured band starts
        // at column 2.
        if (colonne == 1)
            cote(l.Matiere);
        else
            entete(2, l.Niveau, jeu[2], clBlack);
        break;
    // When the text is left out, an empty string still goes through `cote`, so the side borders
    // run on down the page.
    case G::Classe:
        // Subject and level only at the top of a page.
        if (colonne <= 2)
            cote(!etat.PremiereLigneDonnees ? std::string() : colonne == 1 ? l.Matiere : l.Niveau);
        else
            bande.DessinerCellule(canevas, rect, colonne == 3 ? QString::fromStdString(l.Classe) : duree,
                                  colonne == 3 ? gauche : droite, B::Toutes, clWhite, false, false, clBlack, true);
        break;
    // The totals line comes here, as would any kind not listed above: an empty merged cell under
    // the text columns, then the three durations.
    default:
        if (colonne == 1)
            bande.DessinerCellule(canevas, sur(1, 3), QString(), gauche, B::Toutes, clSilver, false, false, clBlack,
                                  true);
        else if (colonne >= 4)
            bande.DessinerCellule(canevas, rect, duree, droite, B::Toutes, jeu[4], true, false, clWhite, true);
        break;
    }
}

void InscrireFicheImpBilanVOK()
{
    // The name is the key under which the factory is registered; each call makes a new form owned
    // by the caller.
    InscrireFabriqueImpression("TFicheImpBilanVOK", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpBilanVOK>();
    });
}
