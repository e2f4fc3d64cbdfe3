/*
 * Prints the absence statistics held by the statistics window, with a check box per column to
 * choose what goes on paper. The window's texts are first copied into a plain data structure, from
 * which the laid-out rows are built; drawing then works on those rows alone and never goes back to
 * the window. Before a cell is drawn, the columns must have been defined, because that step
 * records which column stands at each printed rank, and the current row must be set. Column
 * numbers 0 to 8 mean the same thing in the table of cases, the check boxes and the drawing code.
 */
#include "absences/ui/FicheImpAbsenceStatistique.h"

#include "absences/ui/FicheStatAbsences.h"

#include "absences/StatistiquesAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinMotifAbsence.h"
#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/LargeursPonderees.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <functional>

namespace fiche_imp_absence_statistique {

namespace G = GenreLigneStatistiquesImp;
namespace T = TexteStatistiquesImp;

// One printable column: the name of its check box, the translation key of its title and the name
// of its print option. From column 1 on, the title key serves both the check box and the heading
// of the printed column.
struct TCaseColonne {
    const char* Nom;
    const char* Titre;
    const char* Option;
};
// The position in this table is the column number. The rate test, the picture headings and the
// merged cells compare against literal numbers such as 1, 2, 7 and 8, so inserting or moving an
// entry means changing those too.
constexpr TCaseColonne Cases[NombreColonnesStatistiquesImp] = {
    {"ColonneJour", "FicStAbsJour", "OnImprimeJour"},
    {"ColonneCoursPrevus", "FicStAbsCrsPrevu", "OnImprimeCoursPrevus"},
    {"ColonneNonAssures", "FicStAbsNonAssures", "OnImprimeNonAssures"},
    {"ColonneTaux", "FicStAbsTauxAbsence", "OnImprimeTaux"},
    {"ColonneRemplaces", "FicStAbsRemplace", "OnImprimeRemplaces"},
    {"ColonneRempl", "FicStAbsTauxRemplace", "OnImprimeRempl"},
    {"ColonnePercu", "FicStAbsTauxPercu", "OnImprimePercu"},
    {"ColonneHeures", "FicStAbsAbsences", "OnImprimeHeures"},
    {"ColonneReel", "FicStAbsTauxReel", "OnImprimeReel"},
};

// The printed columns from the absence rate on: absence rate, perceived rate and real rate stand out.
bool EstTaux(size_t colonne) { return colonne == 3 || colonne == 6 || colonne == 8; }

// Gathers the eight figures of one row through a callback that gives the text of a window column.
// The window's figures start at its column 2, so figure 0 comes from column 2 and figure 7 from
// column 9. The callback runs only during the call, which lets callers capture their locals by
// reference.
TChiffresStatistiquesImp Chiffres(const std::function<std::string(int32_t)>& texte)
{
    TChiffresStatistiquesImp c;
    for (int32_t k = 0; k < 8; ++k)
        c[size_t(k)] = texte(k + 2);
    return c;
}

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p = ParametresLignesDisposeesSansChoix("FicImpAbsenceStatistitqueTitreFenetre",
                                                                    "FicImpAbsenceStatistiqueTauxDAbsenteisme");
    p.Hauteur = 435;
    return p;
}

} // namespace fiche_imp_absence_statistique
namespace fias = fiche_imp_absence_statistique;

// Takes a snapshot of the window as texts already formatted by it, so the paper shows the same
// figures as the screen. Totals are asked for with row -1, reasons with their index from 0.
TDonneesStatistiquesImp DonneesImpressionStatistiques(const TFicheStatAbsences& f)
{
    TDonneesStatistiquesImp d;
    d.Titre = TraduireCle("FicImpAbsenceStatistiqueTauxDAbsenteisme") + " " + TraduireCle("FicStAbsLabelDu") + " " +
              DateStatistiques(DateDebutPeriode2()) + " " + TraduireCle("FicStAbsLabelAu") + " " +
              DateStatistiques(DateFinPeriode2());
    // The detail by reason is printed only when the window is expanded and its reasons are
    // visible; otherwise the totals part is a single line labelled as the total.
    const bool parMotif = f.Deploye() && TFicheStatAbsences::MotifsVisibles();
    d.LibelleTotaux = TraduireCle(parMotif ? "FicStAbsDetailParMotif" : "WinConstTotal");
    d.Totaux = fias::Chiffres([&](int32_t c) { return f.TexteTotal(-1, c); });
    const TStatistiquesAbsences& s = f.Statistiques();
    if (parMotif)
        for (size_t m = 0; m < s.Motifs().size(); ++m)
            d.Motifs.push_back({f.TexteTotal(int32_t(m), 1),
                                StatutMotifAbsence(s.Motifs()[m].Motif) == StatutMotifPersonnel,
                                fias::Chiffres([&](int32_t c) { return f.TexteTotal(int32_t(m), c); })});
    for (size_t j = 0; j < s.Jours().size(); ++j) {
        const TLigneStatistiques& l = s.Jours()[j];
        TJourStatistiquesImp jour;
        // A single day without absence (Jours equal to 1) keeps its own short name and date like
        // an ordinary day. Only a longer run takes the window's text, and its name is then left
        // unset.
        jour.SansAbsence = l.Genre == GenreLigneStatistiques::SansAbsence;
        // A run of days without absence reads as the window writes it ("4 jours") in the date cell.
        if (jour.SansAbsence && l.Jours != 1) {
            jour.Date = f.TexteJour(j, 1);
        } else {
            jour.Nom = NomCourtJourStatistiques(l.Date);
            jour.Date = DateStatistiques(l.Date);
        }
        jour.Chiffres = fias::Chiffres([&](int32_t c) { return f.TexteJour(j, c); });
        d.Jours.push_back(std::move(jour));
    }
    d.SectionTotaux = TraduireCle("FicStAbsTitreTotalStat");
    d.SectionJours = TraduireCle("FicStAbsTitreBas");
    d.TitreJour = TraduireCle("FicStAbsJour");
    // Starts at 1 because the day column's heading is kept apart in TitreJour. The shift by one
    // lines headings up with figures: column 3 has its title in Titres[2] and its value in
    // Chiffres[2].
    for (size_t k = 1; k < NombreColonnesStatistiquesImp; ++k)
        d.Titres[k - 1] = TraduireCle(fias::Cases[k].Titre);
    return d;
}

TFicheImpAbsenceStatistique::TFicheImpAbsenceStatistique(TFicheStatAbsences* fiche, QWidget* owner)
    : TFicheImpLignesAvecOptions(fias::Parametres(), "CadreAbsenceStatistique", 84, owner), FFiche(fiche)
{
    // The window may be absent: the dialog still opens, with the text saying there is nothing to
    // print, and DisposerLignes then returns no rows.
    if (FFiche == nullptr)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    FCadre.Agencer(false, 84);
    FCadre.TitreContenu("FicImpAbsenceStatistiqueRubriquesAImprimer");
    // The boxes fill three columns, row by row, at steps of 170 by 20. Box 5, for instance, lands
    // at x = 10 + 2 * 170 = 350 and y = 18 + 20 = 38. The width of 165 set below leaves a gap of 5
    // before the next box.
    for (size_t k = 0; k < NombreColonnesStatistiquesImp; ++k)
        FCases[k] = FCadre.Ajouter(FCadre.Contenu(), fias::Cases[k].Nom, 10 + int32_t(k % 3) * 170,
                                   18 + int32_t(k / 3) * 20, fias::Cases[k].Titre, fias::Cases[k].Option, true,
                                   FColonnes[k]);
    for (TQxSkinCheckBox* c : FCases)
        c->resize(165, c->height());
    // The print's own title row carries the period: no page header, no page title.
    Imprimante()->OnInitialiserLesParametres = [this](QObject*) {
        Imprimante()->SetDateAffichage(false);
        Imprimante()->SetNumeroPageAffichage(false);
        ImpressionSansEnteteNiPied(*Imprimante());
    };
}

TFicheImpAbsenceStatistique::~TFicheImpAbsenceStatistique() = default;

void TFicheImpAbsenceStatistique::OptionsChargees()
{
    // The first column holds reason labels in the totals part as well as days, so its box names
    // both. The caption is replaced here, over the one given from the table at construction.
    FCases[0]->SetCaption(TexteTraduit("FicStAbsJour") + QStringLiteral("/ ") + TexteTraduit("FicLsAbsAbsMotif"));
}

// Reads the window again at each call, so the rows follow its state at that moment.
std::vector<TLigneImpStatistiques> TFicheImpAbsenceStatistique::DisposerLignes(uint32_t N)
{
    if (FFiche == nullptr)
        return {};
    return ConstruireImpressionStatistiques(DonneesImpressionStatistiques(*FFiche), N);
}

// Rebuilds the band's columns from the checked boxes. FImprimees maps a printed rank to its column
// number, in ascending order; with boxes 0, 3 and 6 checked it holds {0, 3, 6}. It must be
// refilled together with the band, since drawing uses the rank it receives as an index into it.
void TFicheImpAbsenceStatistique::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    FImprimees.clear();
    std::vector<int32_t> poids;
    for (size_t k = 0; k < NombreColonnesStatistiquesImp; ++k)
        if (FColonnes[k]) {
            FImprimees.push_back(k);
            // The day column weighs more because it carries a name and a date, or a reason with
            // its picture.
            poids.push_back(k == 0 ? 280 : 200);
        }
    FLargeurs = LargeursPonderees(Rapport().LargeurImprimable, poids);
    AjouterColonnes(bande, FLargeurs, std::bind_front(&TFicheImpAbsenceStatistique::DessinerCellule, this));
}

// Draws one cell of the current row. Column 0 is handled first, by row kind, and always returns;
// the code after it deals only with the figure columns. Several row kinds merge cells: one column
// then draws the whole merged area and the columns it covers must draw nothing.
void TFicheImpAbsenceStatistique::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                  uint32_t ligne, size_t rang, const TEtatLigne&)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneStatistiquesImp;
    namespace T = TexteStatistiquesImp;
    const TLigneImpStatistiques& l = *FCourante;
    const size_t colonne = FImprimees[rang];
    const int32_t n = int32_t(FImprimees.size());
    const int32_t position = int32_t(rang) + 1;
    const auto texte = [](const std::string& t) { return QString::fromStdString(t); };
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const uint16_t droite = F::Droite | F::CentreVertical | F::LigneSeule;
    const uint16_t centre = F::Centre | F::CentreVertical | F::LigneSeule;
    const TColor couleur3 = TQxSkinListe::CouleurPremierSkin(3);
    // A picture at the right end of a cell, in a square of the row's height shrunk to 80 %.
    const auto image = [&](const QRect& cellule, const char* nom, TColor fond) {
        // QRect::right() is the last pixel inside, hence the + 1: in a cell 100 wide and 20 high
        // starting at 0, the square starts at 99 - 20 + 1 = 80 and ends flush at 99.
        QRect carre(cellule.right() - cellule.height() + 1, cellule.top(), cellule.height(), cellule.height());
        TQRVCLReport::CarreCentre(carre, 0.8);
        Rapport().DessinerImage(canevas, carre, ImageRessource(nom), fond);
    };
    const bool titres = l.Genre == G::TitresTotaux || l.Genre == G::TitresJours;
    if (l.Genre == G::Blanche)
        return;
    if (colonne == 0) {
        switch (l.Genre) {
        case G::Titre: {
            bande.AppliquerPolice(canevas, clBlack, true, false);
            QFont police = canevas.font();
            // A font sized in pixels reports a point size of -1, so the enlargement by two points
            // is then made in proportion: with a report size of 10, 20 pixels become 20 * 12 / 10
            // = 24. Multiplying first keeps the integer division from losing the increase.
            if (police.pointSizeF() > 0)
                police.setPointSizeF(police.pointSizeF() + 2);
            else
                police.setPixelSize(police.pixelSize() * (Rapport().PoliceTaille + 2) / std::max(1, Rapport().PoliceTaille));
            canevas.setFont(police);
            TQRVCLBande::EcrireTexte(canevas, bande.RectCellules(rect, 1, n, int32_t(ligne), 2), texte(l.Textes[T::Libelle]),
                                     F::Centre | F::Haut | F::LigneSeule, false, QString());
            return;
        }
        case G::Section:
            bande.AppliquerPolice(canevas, clBlack, true, false);
            TQRVCLBande::EcrireTexte(canevas, bande.RectCellules(rect, 1, n, int32_t(ligne), 1),
                                     texte(l.Textes[T::Libelle]), F::Gauche | F::Haut | F::LigneSeule, false, QString());
            return;
        case G::TitresTotaux:
        case G::TitresJours:
            bande.DessinerCellule(canevas, rect, texte(l.Textes[T::Libelle]), centre, B::Toutes, clSilver, true, false,
                                  clBlack, true);
            return;
        case G::Totaux:
            bande.DessinerCellule(canevas, rect, texte(l.Textes[T::Libelle]), gauche, B::Toutes, clWhite, true, false,
                                  clBlack, true);
            return;
        case G::Motif: {
            // When the planned column is printed it comes right after this one, and the reason
            // label extends over both. The figure branch below skips that column under the
            // matching condition; the two tests have to change together.
            const bool avecPrevus = n > 1 && FImprimees[1] == 1;
            const QRect cellule = avecPrevus ? bande.RectCellules(rect, 1, 2, int32_t(ligne), 1) : rect;
            bande.DessinerCellule(canevas, cellule.adjusted(0, 0, -cellule.height(), 0), texte(l.Textes[T::Libelle]),
                                  gauche, 0, clWhite, false, false, clBlack, true);
            image(cellule, l.Personnel ? "AbsProfMotifPersonnel" : "AbsProfMotifAdministratif", clWhite);
            // The label was drawn without borders and short of the picture, so the frame is traced
            // last, around the whole cell.
            TQRVCLBande::TracerBordures(canevas, cellule, B::Toutes, clBlack);
            return;
        }
        case G::Jour:
            bande.DessinerCellule(canevas, rect, texte(l.Textes[T::Libelle]), gauche, B::Toutes,
                                  l.SansAbsence ? couleur3 : clWhite, false, false, clBlack, false);
            // Second text in the same cell: the name stands on the left, the date on the right,
            // held off the border by the width of an "i". The font is applied first because that
            // width is measured with it.
            bande.AppliquerPolice(canevas, clBlack, false, false);
            TQRVCLBande::EcrireTexte(canevas, rect.adjusted(0, 0, -canevas.fontMetrics().horizontalAdvance(QLatin1Char('i')), 0),
                                     texte(l.Textes[T::Date]), droite, false, QString());
            return;
        default:
            return;
        }
    }
    const std::string& t = l.Textes[colonne + 1];
    if (titres) {
        if (colonne != 7 && colonne != 8) {
            bande.DessinerCellule(canevas, rect, texte(t), centre, B::Toutes, clSilver, true, false, clBlack, true);
            return;
        }
        // The title left of the reason kind's picture.
        bande.DessinerCellule(canevas, rect, QString(), centre, B::Toutes, clSilver, true, false, clBlack, true);
        bande.AppliquerPolice(canevas, clBlack, true, false);
        TQRVCLBande::EcrireTexte(canevas, rect.adjusted(0, 0, -rect.height(), 0), texte(t), centre, true,
                                 QStringLiteral("."));
        // Column 7 counts administrative reasons and column 8 personal ones, shown with the same
        // pictures as the reason rows.
        image(rect, colonne == 7 ? "AbsProfMotifAdministratif" : "AbsProfMotifPersonnel", clSilver);
        return;
    }
    switch (l.Genre) {
    case G::Totaux:
    case G::Motif:
        // The day column's cell of a reason covers the planned column.
        if (l.Genre == G::Motif && colonne == 1 && FImprimees.front() == 0)
            return;
        // Totals and reasons are bold throughout, while in day rows only the rate columns are; the
        // tint marks the rates in both.
        bande.DessinerCellule(canevas, rect, texte(t), droite, B::Toutes, fias::EstTaux(colonne) ? couleur3 : clWhite,
                              true, false, clBlack, true);
        return;
    case G::Jour:
        if (!l.SansAbsence) {
            const bool taux = fias::EstTaux(colonne);
            bande.DessinerCellule(canevas, rect, texte(t), droite, B::Toutes, taux ? couleur3 : clWhite, taux, false,
                                  clBlack, true);
        } else if (colonne <= 2) {
            // On a day without absence, columns 1 and 2 keep their own cells and the rest of the
            // row is merged. With {0, 1, 4, 6} printed, rank 2 (column 4) follows column 1 and
            // draws from position 3 to 4; rank 3 follows column 4 and draws nothing.
            bande.DessinerCellule(canevas, rect, texte(t), colonne == 1 ? droite : gauche, B::Toutes, couleur3, false,
                                  false, clBlack, true);
        } else if (rang == 0 || FImprimees[rang - 1] <= 2) {
            // The first printed column from the absence rate on holds the one cell of the row's right part.
            bande.DessinerCellule(canevas, bande.RectCellules(rect, position, n, int32_t(ligne), 1),
                                  TexteTraduit("FicStAbsJoursSansAbsence"), gauche, B::Toutes, couleur3, false, false,
                                  clBlack, true);
        }
        return;
    default:
        return;
    }
}

void InscrireFicheImpAbsenceStatistique()
{
    // The statistics window is looked up when the print dialog is created, not at registration, so
    // this can run before that window exists.
    InscrireFabriqueImpression("TFicheImpAbsenceStatistique", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpAbsenceStatistique>(FicheStatAbsences());
    });
}
