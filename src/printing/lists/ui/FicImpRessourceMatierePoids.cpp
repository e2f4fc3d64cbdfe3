/*
 * Prints, for each class selected in the weights display, a table of its subjects with their
 * weights and durations, plus a legend of the limits. DisposerLignes gathers the data afresh
 * through ClassesAImprimer and Legende and passes both to LignesPoidsMatieres, which returns the
 * lines of the pages. DefinirColonnes sets up seven columns whose routines paint the line held by
 * FCourante: the first draws the colour cell and the lines that span the table, the next five draw
 * the subject's texts, and the last only takes up width.
 */
#include "printing/lists/ui/FicImpRessourceMatierePoids.h"

#include "controls/base/ImagesApplication.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "placement/model/WinPoidsMa.h"
#include "placement/solver/ContextePlacement.h"
#include "printing/lists/VclQrReport.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fic_imp_ressource_matiere_poids {

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpRessourceMatierePoidsTitreFenetre";
    p.CleTitrePage = "FicImpRessourceMatierePoidsTitre";
    p.ClePeriodeDansLeTitre = "FicImpRessourceMatierePoidsPeriodeDansLeTitre";
    p.CleCadreOptions = "FicImpRessourceMatierePoidsOptions";
    p.AvecRessources = false;
    p.LignesDisposees = true;
    p.LignesMinimum = LignesMinimumPoidsMatieres;
    p.Largeur = 553;
    p.Hauteur = 400;
    p.CleUnBlocParPage = "FicImpRessourceMatierePoidsUnTableauParClasse";
    p.OptionUnBlocParPage = "UneClasseParPage";
    return p;
}

// Reads a fixed field whose first byte is the text's length and converts it from Windows-1252 to
// UTF-8. The length is capped at the room in the field: in a field of 5 bytes a length byte of 9
// still reads only 4. `taille` is the size of the whole field and must be at least 1, or the
// subtraction wraps round.
std::string Courte(const uint8_t* chaine, size_t taille)
{
    return Windows1252VersUtf8(std::string_view(reinterpret_cast<const char*>(chaine) + 1,
                                                std::min<size_t>(chaine[0], taille - 1)));
}

// A limit of 0 means that none is set and prints the text given for that.
std::string Limite(int32_t valeur, const std::string& aucune)
{
    return valeur == 0 ? aucune : std::to_string(valeur);
}

} // namespace fic_imp_ressource_matiere_poids
namespace fimp = fic_imp_ressource_matiere_poids;

TFicheImpRessourceMatierePoids::TFicheImpRessourceMatierePoids(QWidget* owner)
    : TFicheImpLignesDisposees(fimp::Parametres(), owner)
{
    // With no class selected in the weights display, Texte receives the message telling what to
    // select before printing.
    if (ContextePlacement().PoidsMatieres.Classes.empty())
        Texte = TraduireCle("WinImpressionPourImprimerPoidsPedagogiques");
}

TFicheImpRessourceMatierePoids::~TFicheImpRessourceMatierePoids() = default;

std::vector<TClassePoidsImprimee> TFicheImpRessourceMatierePoids::ClassesAImprimer()
{
    std::vector<TClassePoidsImprimee> classes;
    auto* tableMatieres = cadre::Article<TMatiere>(TableMatiere);
    // Used as a divisor for each class below, hence the minimum of 1.
    const uint32_t places = uint32_t(std::max<int32_t>(1, InfosBase().NombrePlacesParHeure));
    const TEtatPoidsMatieres& etat = ContextePlacement().PoidsMatieres;
    for (uint32_t classe : etat.Classes) {
        TClassePoids ligne{};
        // A class whose weights cannot be read is left out altogether, so the result can hold
        // fewer classes than the selection.
        if (!LireClassePoids(classe, ligne))
            continue;
        TClassePoidsImprimee c;
        c.Nom = fimp::Courte(ligne.Nom, sizeof ligne.Nom);
        c.PoidsMaximum = std::to_string(ligne.Charge / places);
        c.AuDessusDeLaLimite = ligne.Surcharge != 0;
        for (const TMatierePoids& m : MatieresPoidsDeLaClasse(classe, etat.Tri)) {
            TMatierePoidsImprimee s;
            s.Code = fimp::Courte(m.Code, sizeof m.Code);
            s.Libelle = fimp::Courte(m.Libelle, sizeof m.Libelle);
            // A negative or undefined duration fails the comparison and counts as 0.
            const double heures = m.DureeTotale > 0 ? double(m.DureeTotale) : 0.0; // read out of the packed row
            // AffecterDuree is given a fraction of a day, hence the 24: 1.5 hours becomes 0.0625.
            s.TexteDuree = TOutilDuree::DureeEnChaine(AffecterDuree(heures / 24.0));
            // The small addition makes up for rounding in the product: 89.9999995 gives 90
            // minutes, where floor alone would give 89. A true half minute, 89.5, still gives 89.
            s.Minutes = uint32_t(std::floor(heures * 60.0 + 1e-6));
            s.Poids = m.Poids;
            // White stays when the subject table is not available or the subject's record cannot
            // be read.
            s.Couleur = 0xFFFFFF;
            if (tableMatieres != nullptr) {
                // Reading the record moves the table's position, so a guard is held around each
                // read and released before the next subject.
                XiPositionGuard garde(tableMatieres);
                // Only the low 24 bits, the three colour components, are kept.
                if (XiLireArticle(tableMatieres, m.Matiere))
                    s.Couleur = uint32_t(tableMatieres->CouleurMatiere) & 0xFFFFFFu;
            }
            c.Matieres.push_back(std::move(s));
        }
        classes.push_back(std::move(c));
    }
    return classes;
}

TLegendePoids TFicheImpRessourceMatierePoids::Legende()
{
    const std::string aucune = TraduireCle("FicPoidsMaAucune");
    const TLimitesPoids l = LimitesPoids();
    TLegendePoids g;
    g.Titre = TraduireCle("FicPoidsMaLimitesTitre");
    g.LibelleMatin = TraduireCle("FicPoidsMaLimiteMatin");
    g.LimiteMatin = fimp::Limite(l.Matin, aucune);
    g.LibelleApresMidi = TraduireCle("FicPoidsMaLimiteApMidi");
    g.LimiteApresMidi = fimp::Limite(l.ApresMidi, aucune);
    g.LibelleJournee = TraduireCle("FicPoidsMaLimiteJournee");
    g.LimiteJournee = fimp::Limite(l.Journee, aucune);
    g.LibelleSemaine = TraduireCle("FicPoidsMaLimiteSemaine");
    // The weekly text does not go through Limite: it is worked out from the daily limit together
    // with the weekly one.
    g.LimiteSemaine = TexteLimiteSemainePoids(l.Journee, int32_t(LimiteSemaine()), aucune);
    return g;
}

// Joins the four limits in one line. `courts` replaces the labels only; the values are the same in
// both forms, so DessinerPremiere can change from one to the other without losing a figure.
std::string TFicheImpRessourceMatierePoids::TexteLimites(const TLegendePoids& g, bool courts)
{
    const std::string matin = courts ? TraduireCle("FicImpRessourceMatierePoidsMatin") : g.LibelleMatin;
    const std::string apresMidi = courts ? TraduireCle("FicImpRessourceMatierePoidsApresMidi") : g.LibelleApresMidi;
    const std::string journee = courts ? TraduireCle("FicImpRessourceMatierePoidsJournée") : g.LibelleJournee;
    const std::string semaine = courts ? TraduireCle("FicImpRessourceMatierePoidsSemaine") : g.LibelleSemaine;
    // The parentheses matter: with braces this would be a string of two characters, the code 6 and
    // a space.
    const std::string six(6, ' ');
    return "  " + matin + " " + g.LimiteMatin + six + apresMidi + " " + g.LimiteApresMidi + six + journee + " " +
           g.LimiteJournee + six + semaine + " " + g.LimiteSemaine;
}

std::vector<TLignePoids> TFicheImpRessourceMatierePoids::DisposerLignes(uint32_t N)
{
    return LignesPoidsMatieres(N, ClassesAImprimer(), UnBlocParPage(), Legende());
}

// The order is colour, code, label, weight, duration, total and a filler. When the page allows,
// the widths follow the font size: at 10 points with W = 1900 in colour they are 80, 200, 750,
// 200, 200, 200, and the filler takes the remaining 270.
std::vector<double> TFicheImpRessourceMatierePoids::LargeursColonnes(int32_t taille, double W, bool noirEtBlanc)
{
    const double s = taille;
    const double couleur = noirEtBlanc ? 0 : 80;
    std::vector<double> l(7, 0.0);
    l[0] = couleur;
    // 155 is the sum of the factors below, four columns of 20 and one of 75, so passing this test
    // means that the filler cannot be negative.
    if (W >= 155 * s + couleur) {
        l[1] = l[3] = l[4] = l[5] = s * 160 / 8;
        l[2] = s * 600 / 8;
        l[6] = W - std::accumulate(l.begin(), l.begin() + 6, 0.0);
    } else {
        // Too narrow: the five text columns share what the colour column leaves, 4 x 0.13 + 0.48 =
        // 1, and the filler stays at 0. At 12 points, W = 1900 in colour is short of the 1940
        // needed, so the label gets 0.48 x 1820 = 873.6 and the others 236.6 each.
        const double w = noirEtBlanc ? W : W - 80;
        l[1] = l[3] = l[4] = l[5] = 0.13 * w;
        l[2] = 0.48 * w;
    }
    return l;
}

void TFicheImpRessourceMatierePoids::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    const std::vector<double> largeurs =
        LargeursColonnes(Rapport().PoliceTaille, Rapport().LargeurImprimable * 10, NoirEtBlanc());
    for (int32_t c = 1; c <= 7; ++c) {
        TDessinColonne dessin;
        if (c == 1)
            dessin = [this](TQRVCLBande& b, uint32_t, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                // The drawing methods read FCourante without testing it, so the check belongs
                // here. Saving and restoring here as well, rather than inside them, means that
                // their early returns cannot leave a changed font or pen on the painter.
                if (etat.LigneLue && FCourante != nullptr) {
                    canevas.save();
                    DessinerPremiere(b, canevas, rect);
                    canevas.restore();
                }
            };
        else if (c <= 6)
            dessin = [this, c](TQRVCLBande& b, uint32_t, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                if (etat.LigneLue && FCourante != nullptr) {
                    canevas.save();
                    DessinerMatiere(b, canevas, rect, c);
                    canevas.restore();
                }
            };
        else
            dessin = [](TQRVCLBande&, uint32_t, TEtatLigne&, QPainter&, QRect&) {};
        bande.AjouterColonne(0, 255, largeurs[size_t(c - 1)], std::move(dessin));
    }
}

void TFicheImpRessourceMatierePoids::DessinerPremiere(TQRVCLBande& bande, QPainter& canevas, const QRect& rect)
{
    namespace F = FormatTexteBande;
    const TLignePoids& l = *FCourante;
    // The legend lines are recognised by their mark, before the kind of line is looked at. They
    // span all seven columns, filler included, whereas the class lines below stop at the sixth.
    if (l.Marque == "Legende1" || l.Marque == "Legende2") {
        QRect r = rect;
        bande.RectColonnes(r, 1, 7);
        const bool titre = l.Marque == "Legende1";
        // Set before anything is measured, because the metrics below are those of the painter's
        // current font.
        bande.AppliquerPolice(canevas, clBlack, titre, false);
        QString texte = QString::fromStdString(titre ? l.Legende.Titre : TexteLimites(l.Legende, false));
        if (!titre) {
            // Two "i" of room, as every cell keeps.
            const int32_t i = canevas.fontMetrics().horizontalAdvance(QLatin1Char('i'));
            if (canevas.fontMetrics().horizontalAdvance(texte) > r.width() - 2 * i)
                texte = QString::fromStdString(TexteLimites(l.Legende, true));
        }
        TQRVCLBande::EcrireTexte(canevas, r.adjusted(2, 0, -2, 0), texte, F::Gauche | F::CentreVertical | F::LigneSeule,
                                 true, QStringLiteral("."));
        return;
    }
    // Kind 2 is the class name, bold and to the left; kind 3 is the student's maximum weight, to
    // the right with a line beneath it.
    if (l.Genre == 2 || l.Genre == 3) {
        QRect r = rect;
        bande.RectColonnes(r, 1, 6);
        if (l.Genre == 2) {
            bande.DessinerCellule(canevas, r, QString::fromStdString(l.Classe),
                                  F::Gauche | F::CentreVertical | F::LigneSeule, 0, clWhite, true, false, clBlack, true);
        } else {
            // Red only marks a weight over the limit on a colour print; in black and white the
            // text stays black.
            const TColor encre = l.AuDessusDeLaLimite && !NoirEtBlanc() ? clRed : clBlack;
            const QString texte = TexteTraduit("FicImpRessourceMatierePoidsPedagogiqueMaximumPourUnEleve") +
                                  QStringLiteral(" ") + QString::fromStdString(l.PoidsMaximum);
            bande.DessinerCellule(canevas, r, texte, F::Droite | F::CentreVertical | F::LigneSeule,
                                  BorduresBande::Bas, clWhite, false, false, encre, true);
        }
        return;
    }
    // Placed after the spanning lines on purpose: in black and white the colour column has no
    // width, yet the legend, class name and maximum still have to be drawn from it. Only the
    // colour cells are dropped.
    if (NoirEtBlanc() || rect.width() <= 0)
        return;
    // Kind 4 is the heading line, where the colour column shows a palette picture in place of a
    // title.
    if (l.Genre == 4) {
        bande.PeindreFond(canevas, rect, clWhite, true);
        Rapport().DessinerImage(canevas, rect.adjusted(1, 1, -1, -1), ImageRessource("PaletteDesCouleurs"), clWhite);
        TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
    } else if (l.EstMatiere()) {
        bande.PeindreFond(canevas, rect, TColor(l.Couleur), false);
        TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
    }
}

void TFicheImpRessourceMatierePoids::DessinerMatiere(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                     int32_t colonne)
{
    namespace F = FormatTexteBande;
    const TLignePoids& l = *FCourante;
    // This method serves columns 2 to 6, so `colonne - 2` indexes the five titles here and the
    // five texts below; both arrays must keep the column order.
    if (l.Genre == 4) {
        static const char* const titres[] = {"FicPoidsMaCode", "FicPoidsMaLibelle", "FicPoidsMaPoids", "FicPoidsMaDuree",
                                             "FicPoidsMaTotal"};
        bande.DessinerCellule(canevas, rect, TexteTraduit(titres[colonne - 2]),
                              F::Centre | F::CentreVertical | F::LigneSeule, BorduresBande::Toutes, clSilver, true,
                              false, clBlack, true);
        return;
    }
    // Legend, class name and maximum lines are already drawn across these columns by
    // DessinerPremiere, and painting a cell here would cover them.
    if (!l.EstMatiere())
        return;
    const std::string* const textes[] = {&l.Code, &l.Libelle, &l.Poids, &l.Duree, &l.Total};
    // Code and label, columns 2 and 3, go to the left; weight, duration and total go to the right.
    const uint16_t alignement = colonne <= 3 ? F::Gauche : F::Droite;
    bande.DessinerCellule(canevas, rect, QString::fromStdString(*textes[colonne - 2]),
                          uint16_t(alignement | F::CentreVertical | F::LigneSeule), BorduresBande::Toutes, clWhite,
                          false, false, clBlack, true);
}
