/*
 * Builds and draws a table with one row per month, a total row and four title rows above them.
 * PreparerLignes fills FLignes under a wait message, LireLigne notes the current row number, and
 * DessinerCellule turns that number and a column number into one cell. LignesImpStatDEP only reads
 * a year, so the year must be filled before it is called. The title cells depend on the fixed row
 * index instead, and some of them cover several rows or columns.
 */
#include "absences/ui/FicheImpStatDEP.h"

#include "absences/StatistiquesDEP.h"
#include "controls/lists/QxSkinListe.h"
#include "framework/base/Format.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "settings/InfosBase.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <memory>

namespace fiche_imp_stat_dep {

// Relative column widths, whose sum must stay equal to TotalPoids: 100 + 90 + 3 × 70 = 400. On 190
// mm of printable width, which is 1900 tenths, the first column gets 1900 × 100 / 400 = 475. The
// number of entries is also the number of columns.
constexpr std::array<double, 5> Poids{100, 90, 70, 70, 70};
constexpr double TotalPoids = 400;
// Titles of columns 3 to 5, read at column - 3. Their order must follow the category numbers 1 to
// 3 used to fill Absences.
constexpr const char* Categories[3] = {"FicAffStatDEPFormation", "FicAffStatDEPSystEduc", "FicAffStatDEPRaisonInd"};
namespace F = FormatTexteBande;

// The cut is made on a QString, so it counts UTF-16 units and not bytes; an accented letter held
// in two UTF-8 bytes is not split. A shorter text comes back whole.
std::string Couper20(const std::string& texte) { return QString::fromStdString(texte).left(20).toStdString(); }

QString Texte(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpStatDEPTitreFenetre";
    p.CleTitrePage = "FicImpStatDEPTitre";
    p.AvecOptions = false;
    p.AvecRessources = false;
    p.AvecPeriode = false;
    p.Largeur = 550;
    p.Hauteur = 350;
    return p;
}

} // namespace fiche_imp_stat_dep
namespace fisd = fiche_imp_stat_dep;

std::vector<TLigneImpStatDEP> LignesImpStatDEP(const TInfosAnneeDEP& annee)
{
    std::vector<TLigneImpStatDEP> lignes;
    const auto& noms = FormatSettings().LongMonthNames;
    for (size_t i = 0; i < annee.NombreMois(); ++i) {
        const TInfosMoisDEP& m = annee.Mois(i);
        TLigneImpStatDEP l;
        // The month number becomes an index from 0 to 11. The clamp keeps a number outside 1 to 12
        // from reading beyond the table: 0 gives the first name, 13 the last.
        l.Libelle = fisd::Couper20(noms[size_t(std::clamp<int32_t>(m.Mois(), 1, 12) - 1)]);
        l.Fermeture = m.JoursFermeture();
        // Categories are numbered from 1 and the array from 0, so category 3 goes to Absences[2].
        for (uint8_t c = 1; c <= 3; ++c)
            l.Absences[c - 1] = m.JoursAbsence(c);
        lignes.push_back(l);
    }
    // The total row is added even when the year has no month, so the result has at least one row.
    // Its figures come from the year object and are not summed here.
    TLigneImpStatDEP total;
    total.Genre = 2;
    total.Libelle = fisd::Couper20(TraduireCle("FicAffStatDEPTotal"));
    total.Fermeture = annee.TotalJoursFermeture();
    for (uint8_t c = 1; c <= 3; ++c)
        total.Absences[c - 1] = annee.TotalJoursAbsence(c);
    lignes.push_back(total);
    return lignes;
}

std::string TexteDemiJourneesImpStatDEP()
{
    return TraduireCle("FicAffStatDEPNbDemiJournees") + " " + std::to_string(NombreDemiJourneesParSemaineDEP());
}

TFicheImpStatDEP::TFicheImpStatDEP(QWidget* owner) : TFicheImpListe(fisd::Parametres(), owner) {}

TFicheImpStatDEP::~TFicheImpStatDEP() = default;

// Must match the title rows 0 to 3 that DessinerCellule handles.
void TFicheImpStatDEP::PreparerImpression() { Rapport().LignesFixes = 4; }

uint32_t TFicheImpStatDEP::PreparerLignes()
{
    // Row numbers start at 1, so 0 means that no row has been read yet, and DessinerCellule then
    // draws no body cell.
    FLigneCourante = 0;
    FLignes.clear();
    ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"), [&] {
        const TypeInfosBase& infos = InfosBase();
        // Freed at the end of the build, also when it raises.
        auto annee = std::make_unique<TInfosAnneeDEP>(infos.DateDebutAnnee, infos.DateFinAnnee);
        annee->Remplir();
        FLignes = LignesImpStatDEP(*annee);
    });
    return uint32_t(FLignes.size());
}

void TFicheImpStatDEP::DefinirColonnes(TQRVCLBande& bande)
{
    // Columns are added one by one below, so the old ones go first; otherwise a second call would
    // add to them.
    bande.ViderColonnes();
    // Tenths of a millimetre.
    const double largeur = Rapport().LargeurImprimable * 10;
    // The column index is captured by value because the routine runs after the loop has ended. It
    // is passed on plus one, as DessinerCellule counts columns from 1.
    for (size_t c = 0; c < fisd::Poids.size(); ++c)
        bande.AjouterColonne(0, 255, largeur * fisd::Poids[c] / fisd::TotalPoids,
                             [this, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 DessinerCellule(b, ligne, etat, canevas, rect, int32_t(c) + 1);
                             });
}

void TFicheImpStatDEP::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                       QPainter& canevas, const QRect& rect, int32_t colonne) const
{
    namespace F = FormatTexteBande;
    constexpr uint16_t centre = F::Centre | F::CentreVertical | F::LigneSeule;
    // A title that spans several cells is drawn once, from its first cell, over the whole zone.
    // The cells it covers reach the final return and draw nothing: row 1, for instance, or columns
    // 4 and 5 of row 2.
    if (etat.LigneFixe) {
        QRect cellule = rect;
        if (ligne == 0 && colonne == 1) {
            // Over the first two rows and every column: black bold, no background, no border, not cut.
            bande.RectLignes(cellule, 0, 1);
            bande.RectColonnes(cellule, 1, bande.RecupereNombreColonnes());
            bande.AppliquerPolice(canevas, clBlack, true, false);
            TQRVCLBande::EcrireTexte(canevas, cellule.adjusted(2, 0, -2, 0),
                                     QString::fromStdString(TexteDemiJourneesImpStatDEP()),
                                     F::Gauche | F::CentreVertical | F::LigneSeule, false, QString());
            return;
        }
        // The first two column titles take both rows 2 and 3. The absence columns use row 2 for a
        // common title and row 3 for their categories.
        if (ligne == 2 && colonne <= 2) {
            bande.RectLignes(cellule, 2, 3);
            const QString titre = fisd::Texte(colonne == 1 ? "FicAffStatDEPMois" : "FicAffStatDEPFermetureEtab");
            uint16_t format = centre;
            if (colonne == 2) {
                // Wrapped inside its two rows when, framed by one "i" each side, it does not fit the column.
                bande.AppliquerPolice(canevas, clBlack, true, false);
                // The width is measured with the canvas font, so the bold font has to be applied
                // first.
                const int32_t utile = QFontMetrics(canevas.font()).horizontalAdvance(QStringLiteral("i") + titre + QStringLiteral("i"));
                if (utile > cellule.width())
                    format = F::Centre | F::CoupureMots;
            }
            bande.DessinerCellule(canevas, cellule, titre, format, BorduresBande::Toutes, clSilver, true, false,
                                  clBlack, colonne == 1);
            return;
        }
        if (ligne == 2 && colonne == 3) {
            bande.RectColonnes(cellule, 3, bande.RecupereNombreColonnes());
            bande.DessinerCellule(canevas, cellule, fisd::Texte("FicAffStatDEPJoursDAbsence"), centre,
                                  BorduresBande::Toutes, clSilver, true, false, clBlack, true);
            return;
        }
        if (ligne == 3 && colonne >= 3)
            bande.DessinerCellule(canevas, cellule, fisd::Texte(fisd::Categories[colonne - 3]), centre,
                                  BorduresBande::Toutes, clSilver, true, false, clBlack, true);
        return;
    }
    // Stops a body cell from reading FLignes with no row read, or with a number beyond the rows,
    // as after LibererLignes has emptied them.
    if (!etat.LigneLue || FLigneCourante < 1 || FLigneCourante > FLignes.size())
        return;
    const TLigneImpStatDEP& l = FLignes[FLigneCourante - 1];
    const QString texte = QString::fromStdString(colonne == 1   ? l.Libelle
                                                 : colonne == 2 ? FloatToStr(l.Fermeture)
                                                                : FloatToStr(l.Absences[size_t(colonne - 3)]));
    const uint16_t format = colonne == 1 ? F::Gauche | F::CentreVertical | F::LigneSeule
                                         : F::Droite | F::CentreVertical | F::LigneSeule;
    // The total row is bold white on a skin colour. In month rows only the first column is bold on
    // silver.
    if (l.Genre == 2)
        bande.DessinerCellule(canevas, rect, texte, format, BorduresBande::Toutes, TQxSkinListe::CouleurPremierSkin(6),
                              true, false, clWhite, true);
    else
        bande.DessinerCellule(canevas, rect, texte, format, BorduresBande::Toutes, colonne == 1 ? clSilver : clWhite,
                              colonne == 1, false, clBlack, true);
}

void InscrireFicheImpStatDEP()
{
    InscrireFabriqueImpression("TFicheImpStatDEP",
                               [](const TDefFormImpression&) { return std::make_unique<TFicheImpStatDEP>(); });
}
