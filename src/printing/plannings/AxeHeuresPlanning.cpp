/*
 * Lays out the hour axis of a printed planning, then draws it. Three builders, for the slot grid,
 * the sequences and the two ends, turn the geometry in EtatPlanning into a list of texts and
 * strokes, with the hours running across or down. They measure on the printer canvas, so its
 * current font is shared state: size and style must be set before a text is measured or recorded.
 * DessinerAxeHeures replays the list and leaves the canvas with a thin pen, the regular style and
 * the body font height.
 */
#include "printing/plannings/AxeHeuresPlanning.h"

#include "printing/VCLPrint.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace axe_heures_planning {

TCanvas& Canevas()
{
    return VokPrinter().Canvas();
}

// Kept at 1 or more because the axis builders divide by it.
int32_t PlacesParHeure()
{
    return std::max(1, InfosBase().NombrePlacesParHeure);
}

QString Debut(int32_t place)
{
    return QString::fromStdString(TexteHoraire(GenreHoraireDebut, place));
}
QString Fin(int32_t place)
{
    return QString::fromStdString(TexteHoraire(GenreHoraireFin, place));
}
bool DebutAffiche(int32_t place)
{
    return IndicateurHoraire(GenreHoraireDebut, place, IndicateurVisibleGrille);
}
bool FinAffichee(int32_t place)
{
    return IndicateurHoraire(GenreHoraireFin, place, IndicateurVisibleGrille);
}

// Every form starts and ends on the smaller of the body and title fonts, in the regular style.
int32_t HauteurAxe()
{
    const TEtatPlanning& e = EtatPlanning();
    return std::min(e.HauteurPolice, e.HauteurLigneTitre);
}

void Style(bool gras, bool souligne)
{
    Canevas().Font.setBold(gras);
    Canevas().Font.setUnderline(souligne);
}

// A text at the canvas's current font and style.
TTexteAxe Texte(const QString& texte, int32_t x, int32_t y)
{
    // Records the font as it stands, so the text must be fitted before this call; drawing later
    // reuses that size and style.
    const QFont& f = Canevas().Font;
    return {texte, x, y, f.pixelSize(), f.bold(), f.underline()};
}

// The font lowered until the text holds in `largeur`, from the axis font.
void Ajuster(const QString& texte, int32_t largeur)
{
    // Starting again from the axis height keeps the shrinking of one label from carrying over to
    // the next.
    DefinirHauteurPolice(HauteurAxe());
    AjusterPoliceALargeur(texte, largeur);
}

} // namespace axe_heures_planning

// Walks the boundaries between slots, not the slots: slots 0 to 9 have boundaries 0 to 10. A
// boundary can carry the start of the slot after it and, where there is a break, the end of the
// slot before it.
TAxeHeures AxeHeuresSurLaGrille(bool travers, int32_t origine)
{
    using namespace axe_heures_planning;
    const TEtatPlanning& e = EtatPlanning();
    TCanvas& c = Canevas();
    const int32_t q = PlacesParHeure();
    TAxeHeures axe;
    DefinirHauteurPolice(HauteurAxe());
    Style(false, false);
    for (int32_t f = e.PremiereHeure; f <= e.FinHeures; ++f) {
        const int32_t g = f - e.PremiereHeure;
        const int32_t x = origine + g * e.LargeurUnite, y = origine + g * e.HauteurUnite;
        const bool premiere = f == e.PremiereHeure, derniere = f == e.FinHeures;
        // The last boundary has no printed slot after it, so it shows the end of the slot before.
        const QString texte = derniere ? Fin(f - 1) : Debut(f);
        // Filled only where the two times differ: an end at 10:00 followed by a start at 10:15
        // gives 10:00, while adjoining slots give nothing.
        QString coupure = !premiere && Fin(f - 1) != Debut(f) ? Fin(f - 1) : QString();
        // Without a left offset, a boundary is skipped when neither its start nor the preceding
        // end is marked visible.
        if (!DebutAffiche(f) && (premiere || !FinAffichee(f - 1)) && e.DecalageGauche == 0)
            continue;
        // A break text too wide for half a column gives way to the start before it.
        DefinirHauteurPolice(HauteurAxe());
        // The measure uses the full axis font: with a unit of 60 across, a break text wider than
        // 30 is dropped.
        if (!premiere && !derniere && texte != coupure && DebutAffiche(f - 1) &&
            (travers ? c.TextWidth(coupure) > e.LargeurUnite / 2 : c.TextHeight(coupure) > e.HauteurUnite / 2))
            coupure.clear();

        if (travers && e.DecalageGauche != 0) {
            // A titles column at the left: whole hours, in bold, over their columns.
            if (f % q != 0)
                continue;
            Style(true, false);
            if (!premiere) {
                // The number belongs to the hour that ends here: with q = 4, boundary 8 writes 2.
                // It is centred over the two columns left of x, or over one when an hour has a
                // single slot.
                const QString heure = QString::number(f / q);
                Ajuster(heure, q * e.LargeurUnite / 2);
                const int32_t colonnes = q == 1 ? 1 : 2;
                const int32_t gauche = x - colonnes * e.LargeurUnite;
                axe.Textes.push_back(
                    Texte(heure, gauche + (colonnes * e.LargeurUnite - c.TextWidth(heure)) / 2, e.YTexteHeures));
            }
            // The two ends of the grid rise to the top of the band, or to one title line above the
            // texts in the single-grid layout 3. Inner strokes start at mid-height of the digits,
            // under the number.
            const int32_t haut = premiere || derniere
                                     ? (e.JoursEnUneGrille && e.Disposition == 3 ? e.YTexteHeures - e.HauteurLigneTitre
                                                                                 : e.YBandeHeures)
                                     : e.YTexteHeures + c.TextHeight(QStringLiteral("0")) / 2;
            axe.Traits.push_back({x, haut, x, e.BordBas, 5});
            Style(false, false);
            continue;
        }
        if (travers) {
            // A label may take 4/17 of an hour's width: with q = 4 and a unit of 34, 136 * 4 / 17
            // = 32. Multiplying first limits the loss from integer division.
            const int32_t largeur = q * e.LargeurUnite * 4 / 17;
            bool trait = derniere;
            if (!derniere && (premiere || DebutAffiche(f))) {
                Ajuster(texte, largeur);
                axe.Textes.push_back(Texte(texte, x, e.YTexteHeures));
                trait = true;
            }
            // The start is written to the right of the boundary and the break's end to its left,
            // so the two do not share the same space.
            if (!premiere && !derniere && !coupure.isEmpty() && FinAffichee(f - 1)) {
                Ajuster(coupure, largeur);
                axe.Textes.push_back(Texte(coupure, x - c.TextWidth(coupure), e.YTexteHeures));
                trait = true;
            }
            // The closing time is set back by its own width so that it ends on the last boundary.
            if (derniere) {
                Ajuster(texte, largeur);
                axe.Textes.push_back(Texte(texte, x - c.TextWidth(texte), e.YTexteHeures));
            }
            // An inner boundary gets a stroke only if it received a label; the last one has it in
            // any case.
            if (trait)
                axe.Traits.push_back({x, e.YTexteHeures, x, e.OrigineY, 1});
            continue;
        }
        // Hours down: the labels in the names column.
        const int32_t largeur = e.OrigineX - e.XColonneNoms;
        // Height is limited first, to 4/17 of an hour, then width to the names column. With q = 4
        // and a unit of 17, the height limit is 68 * 4 / 17 = 16.
        auto place = [&](const QString& t) {
            DefinirHauteurPolice(HauteurAxe());
            LimiterPoliceAHauteur(t, q * e.HauteurUnite * 4 / 17);
            AjusterPoliceALargeur(t, largeur);
        };
        bool trait = derniere;
        if (!derniere && (premiere || DebutAffiche(f))) {
            place(texte);
            axe.Textes.push_back(Texte(texte, e.XColonneNoms, y));
            trait = true;
        }
        // The break's end sits above the line and the start below it. Its height is measured after
        // place, at the reduced size.
        if (!premiere && !derniere && !coupure.isEmpty() && FinAffichee(f - 1)) {
            place(coupure);
            axe.Textes.push_back(Texte(coupure, e.XColonneNoms, y - c.TextHeight(coupure)));
            trait = true;
        }
        if (derniere) {
            place(texte);
            axe.Textes.push_back(Texte(texte, e.XColonneNoms, y - c.TextHeight(texte)));
        }
        if (trait)
            axe.Traits.push_back({e.XColonneNoms, y, e.OrigineX, y, 1});
    }
    // Undoes the bold and the last fitted size, which would otherwise affect later measures.
    Style(false, false);
    DefinirHauteurPolice(HauteurAxe());
    return axe;
}

// Places one label per hour, centred over the hour's slots, with a stroke at the hour's beginning.
TAxeHeures AxeHeuresParSequence(bool travers, int32_t origine)
{
    using namespace axe_heures_planning;
    const TEtatPlanning& e = EtatPlanning();
    TCanvas& c = Canevas();
    const int32_t q = PlacesParHeure();
    const TableauSequences* sequences = InfosBase().Sequences.get();
    TAxeHeures axe;
    DefinirHauteurPolice(HauteurAxe());
    Style(false, false);
    // Gives the closing stroke a height even if the loop places no label.
    int32_t hauteurLibelle = c.TextHeight(QStringLiteral("0"));
    for (int32_t f = e.PremiereHeure; f <= e.FinHeures; ++f) {
        // Keeps the middle slot of each hour: with q = 4, slots 2, 6 and 10; with q = 1, each
        // slot.
        if (f % q != q / 2)
            continue;
        const auto heure = size_t(f / q);
        // An hour with no sequence, or whose sequence is hidden in print, keeps a blank label and
        // still gets its stroke.
        QString libelle = QStringLiteral(" ");
        if (sequences && heure < sequences->size() && (*sequences)[heure].VisibleImpression)
            libelle = QString::fromStdString((*sequences)[heure].Libelle);
        // The hour's columns (or rows), counted from the first printed slot.
        const int32_t fin = std::max(q, (f / q + 1) * q - e.PremiereHeure);
        if (travers) {
            Ajuster(libelle, e.LargeurUnite);
            // fin - q is the hour's offset in printed slots. With q = 4 and a first slot of 2, f =
            // 6 gives fin = 2 * 4 - 2 = 6, so the hour starts 2 units after the origin. For f = 2,
            // fin would be 2 and is raised to 4, which holds the partly cut hour at the origin.
            const int32_t gauche = origine + (fin - q) * e.LargeurUnite;
            axe.Textes.push_back(
                Texte(libelle, gauche + (q * e.LargeurUnite - c.TextWidth(libelle)) / 2, e.YTexteHeures));
            // Taken after fitting, so the stroke starts at mid-height of the label as printed; the
            // closing stroke reuses the last value.
            hauteurLibelle = c.TextHeight(libelle);
            axe.Traits.push_back({gauche, e.YTexteHeures + hauteurLibelle / 2, gauche, e.OrigineY, 1});
        } else {
            DefinirHauteurPolice(HauteurAxe());
            LimiterPoliceAHauteur(libelle, e.HauteurUnite);
            AjusterPoliceALargeur(libelle, e.OrigineX - e.XColonneNoms);
            const int32_t haut = origine + (fin - q) * e.HauteurUnite;
            axe.Textes.push_back(
                Texte(libelle, e.XColonneNoms, haut + (q * e.HauteurUnite - c.TextHeight(libelle)) / 2));
            axe.Traits.push_back({e.XColonneNoms, haut, e.OrigineX, haut, 1});
        }
    }
    // The axis closed at the end of the last printed slot.
    if (travers) {
        const int32_t x = origine + e.NombreHeures * e.LargeurUnite;
        axe.Traits.push_back({x, e.YTexteHeures + hauteurLibelle / 2, x, e.OrigineY, 1});
    } else {
        const int32_t y = origine + e.NombreHeures * e.HauteurUnite;
        axe.Traits.push_back({e.XColonneNoms, y, e.OrigineX, y, 1});
    }
    DefinirHauteurPolice(HauteurAxe());
    return axe;
}

// Labels only the first and last boundaries, in bold underlined text.
TAxeHeures AxeHeuresExtremes(bool travers, int32_t origine)
{
    using namespace axe_heures_planning;
    const TEtatPlanning& e = EtatPlanning();
    TCanvas& c = Canevas();
    const int32_t q = PlacesParHeure();
    TAxeHeures axe;
    for (int32_t f : {e.PremiereHeure, e.FinHeures}) {
        const QString texte = f == e.PremiereHeure ? Debut(f) : Fin(f - 1);
        const int32_t g = f - e.PremiereHeure;
        DefinirHauteurPolice(HauteurAxe());
        Style(true, true);
        if (travers) {
            const int32_t x = origine + g * e.LargeurUnite;
            // The text ends at x, and x equals origine for the first boundary, so limiting the
            // width to origine keeps it from starting left of 0.
            AjusterPoliceALargeur(texte, std::min(e.LargeurUnite, origine));
            axe.Textes.push_back(Texte(texte, x - c.TextWidth(texte), e.YTexteHeures));
            // Only a boundary on a whole hour gets a stroke: with q = 4, boundary 8 does and
            // boundary 10 does not.
            if (f % q == 0)
                axe.Traits.push_back({x, e.YTexteHeures, x, e.OrigineY, 1});
        } else {
            const int32_t y = origine + g * e.HauteurUnite;
            AjusterPoliceALargeur(texte, std::min(e.OrigineX - e.XColonneNoms, origine));
            // The text ends slightly below its boundary, by an eighth of the body font: 5 for a
            // height of 40.
            axe.Textes.push_back(Texte(texte, e.XColonneNoms, y + e.HauteurPolice / 8 - c.TextHeight(texte)));
        }
        // With no slots both ends are the same boundary, and stopping here avoids writing it
        // twice.
        if (e.FinHeures == e.PremiereHeure)
            break;
    }
    Style(false, false);
    DefinirHauteurPolice(HauteurAxe());
    return axe;
}

void DessinerAxeHeures(const TAxeHeures& axe)
{
    using namespace axe_heures_planning;
    TCanvas& c = Canevas();
    for (const TTexteAxe& t : axe.Textes) {
        // Size and style are set again for each text because the builders fitted each label
        // separately.
        DefinirHauteurPolice(t.Hauteur);
        Style(t.Gras, t.Souligne);
        EcrireTexte(t.X, t.Y, t.Texte);
    }
    for (const TTraitAxe& t : axe.Traits) {
        c.Pen.setWidth(t.Epaisseur);
        AllerA(t.X1, t.Y1);
        TracerVers(t.X2, t.Y2);
    }
    c.Pen.setWidth(1);
    Style(false, false);
    // Returns to the body height, not to the axis height, which may be smaller.
    DefinirHauteurPolice(EtatPlanning().HauteurPolice);
}

void DessinerHeuresSurLaGrille(bool heuresEnTravers, int32_t origine)
{
    DessinerAxeHeures(AxeHeuresSurLaGrille(heuresEnTravers, origine));
}

void DessinerHeuresParSequence(bool heuresEnTravers, int32_t origine)
{
    DessinerAxeHeures(AxeHeuresParSequence(heuresEnTravers, origine));
}

void DessinerHeuresExtremes(bool heuresEnTravers, int32_t origine)
{
    DessinerAxeHeures(AxeHeuresExtremes(heuresEnTravers, origine));
}
