/*
 * Fits the texts of the planning blocks into their rectangles, then draws them with their marks
 * and the small corner labels. MesurerTextesBloc comes first: it lowers the body font in the
 * shared planning state, picks a layout and an offset, or gives the records a reference number.
 * The drawing functions rebuild the lines at that font height and write only a mark as soon as one
 * record has a number. Measuring goes through a function passed in, while drawing uses the
 * printer's canvas directly.
 */
#include "printing/plannings/TextesBlocsPlanning.h"

#include "framework/base/Dictionnaire.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"

#include <QtCore/QHash>

#include <algorithm>
#include <memory>

namespace textes_blocs_planning {

// When true, MesurerTextesBloc compares the block's height, not its width, with SeuilBloc, and
// discontinuous times no longer take a second line.
bool HeuresEnTravers(const TEtatPlanning& e)
{
    return e.Disposition == 1 || e.Disposition == 3;
}

// Lowers the body font until the text holds in `largeur`, not under the minimum; whether it holds.
bool Reduire(TEtatPlanning& e, const TMesureTexteBloc& mesure, const QString& texte, int32_t largeur, bool gras)
{
    // The lowered height stays in the state, so it also applies to the texts measured next;
    // nothing here raises it again. The loop ends only if HauteurPoliceReduite gives a smaller
    // height each time.
    while (mesure(texte, e.HauteurPolice, gras) > largeur && e.HauteurPolice > e.HauteurPoliceMin)
        e.HauteurPolice = HauteurPoliceReduite(e.HauteurPolice, e.HauteurPoliceMin, e.ReductionRapide);
    // Measured once more because the loop also stops at the minimum height with the text still too
    // wide.
    return mesure(texte, e.HauteurPolice, gras) <= largeur;
}

// The extras of a record, one line each.
QStringList Extras(const TTexteBloc& t)
{
    // Empty extras are skipped, as each entry counts as a line when the block's height is checked.
    QStringList extras;
    for (const QString* s : {&t.Site, &t.Libelle})
        if (!s->isEmpty())
            extras << *s;
    if (PonderationDessinee(t))
        extras << t.Ponderation;
    if (!t.Alternance.isEmpty())
        extras << t.Alternance;
    return extras;
}

// The mark of the first record that has a reference number, in bold at line position `y`: centred when it
// holds above y2, else at the bottom right. Nothing on empty blocks.
void EcrireMarque(const std::vector<TTexteBloc>& textes, int32_t x1, int32_t x2, int32_t y1, int32_t y, int32_t y2)
{
    TEtatPlanning& e = EtatPlanning();
    TCanvas& c = VokPrinter().Canvas();
    const int32_t largeur = x2 - x1;
    for (const TTexteBloc& t : textes) {
        if (!t.Renvoi || e.BlocsVides)
            continue;
        const QString marque = TexteMarqueRenvoi(t.Renvoi, e);
        DefinirHauteurPolice(e.HauteurPolice);
        c.Font.setBold(true);
        // With y2 at 100 and y at 80, a mark 15 high is centred at 80; one 25 high goes to the
        // right at 75, though not above y1.
        if (y + c.TextHeight(marque) <= y2)
            EcrireTexte(x1 + std::max(0, (largeur - c.TextWidth(marque)) / 2), y, marque);
        else
            EcrireTexte(std::max(x1, x2 - c.TextWidth(marque)), std::max(y1, y2 - c.TextHeight(marque)), marque);
        c.Font.setBold(false);
        e.MarqueDebordement = true;
        // One mark stands for the whole block, even when several records have a number.
        break;
    }
}

} // namespace textes_blocs_planning

TMesureTexteBloc MesureImprimante()
{
    // A print measures the same subjects and names in block after block: each (face, text, height, weight)
    // once.
    auto mesures = std::make_shared<QHash<QString, int32_t>>();
    // The cache is held by shared pointer, so copies of this function share it and it lives as
    // long as the last of them.
    return [mesures](const QString& texte, int32_t hauteur, bool gras) {
        TCanvas& c = VokPrinter().Canvas();
        // The separator keeps face, height and text from running into each other. Italic is not
        // part of the key, so measures are taken with it off.
        const QString cle = c.Font.family() + QChar(0x1F) + QString::number(hauteur) + (gras ? u'g' : u'r') +
                            QChar(0x1F) + texte;
        if (const auto i = mesures->constFind(cle); i != mesures->constEnd())
            return *i;
        // A width not yet cached changes the canvas's font height and a cached one does not, so
        // the drawing code sets the height again before each text.
        DefinirHauteurPolice(hauteur);
        c.Font.setBold(gras);
        const int32_t largeur = c.TextWidth(texte);
        c.Font.setBold(false);
        mesures->insert(cle, largeur);
        return largeur;
    };
}

// A coefficient of 1 changes nothing and is not shown, nor is 0 or less; 2 is, provided it has a
// text.
bool PonderationDessinee(const TTexteBloc& t)
{
    return !t.Ponderation.isEmpty() && t.CoefficientPonderation > 0 && t.CoefficientPonderation != 1;
}

// "MATHS" with 3 occurrences gives "MATHS [3]", without a subject "[3]", and with 0 occurrences
// "MATHS" alone.
QString LigneMatiere(const TTexteBloc& t)
{
    const QString occurrences =
        t.Occurrences > 0 ? QLatin1Char('[') + QString::number(t.Occurrences) + QLatin1Char(']') : QString();
    if (t.Matiere.isEmpty())
        return occurrences;
    return occurrences.isEmpty() ? t.Matiere : t.Matiere + QLatin1Char(' ') + occurrences;
}

// Covering all weeks is not enough to hide the code: the standard flag must be set too, unless
// alternation is turned off altogether.
QString AlternanceAffichee(const QString& code, bool sansAlternance, bool toutesSemaines, bool standard)
{
    return sansAlternance || (toutesSemaines && standard) ? QString() : code;
}

QStringList LignesSimples(const std::vector<TTexteBloc>& textes, int32_t largeur, int32_t hauteur,
                          const TEtatPlanning& e, const TMesureTexteBloc& mesure)
{
    QStringList lignes;
    for (const TTexteBloc& t : textes) {
        if (!t.Matiere.isEmpty() || t.Occurrences > 0)
            lignes << LigneMatiere(t);
        if (!e.MatiereSeule) {
            for (const QStringList& genre : t.Noms) {
                // Names of one genre share a line while the joined text stays strictly narrower
                // than the block; at exactly its width the name goes to the next line. A name too
                // wide by itself still gets a line, uncut. Each genre starts a new line.
                QString ligne;
                for (const QString& nom : genre) {
                    if (ligne.isEmpty())
                        ligne = nom;
                    else if (mesure(ligne + QLatin1Char(' ') + nom, hauteur, false) < largeur)
                        ligne += QLatin1Char(' ') + nom;
                    else
                        lignes << ligne, ligne = nom;
                }
                if (!ligne.isEmpty())
                    lignes << ligne;
            }
            lignes << textes_blocs_planning::Extras(t);
        }
        // A blank line closes each record, the last one included, and counts in the height
        // MesurerTextesBloc compares.
        lignes << QString();
    }
    return lignes;
}

// The compact layout: records follow each other in one run, without blank lines, and the
// occurrences show only where there is no subject.
QStringList LignesReparties(const std::vector<TTexteBloc>& textes, int32_t largeur, int32_t hauteur,
                            const TMesureTexteBloc& mesure)
{
    QStringList elements;
    for (const TTexteBloc& t : textes) {
        if (!t.Matiere.isEmpty())
            elements << t.Matiere + QLatin1Char(',');
        else if (t.Occurrences > 0)
            elements << LigneMatiere(t) + QLatin1Char(',');
        for (const QStringList& genre : t.Noms)
            elements << genre;
        elements << textes_blocs_planning::Extras(t);
    }
    QStringList lignes;
    QString ligne;
    // Greedy filling, where an exact fit is accepted. In a width of 100 with spaces of 5, elements
    // of 40, 40 and 30 make two lines: 85 holds, 120 does not.
    for (const QString& element : elements) {
        if (ligne.isEmpty())
            ligne = element;
        else if (mesure(ligne + QLatin1Char(' ') + element, hauteur, false) <= largeur)
            ligne += QLatin1Char(' ') + element;
        else
            lignes << ligne, ligne = element;
    }
    if (!ligne.isEmpty())
        lignes << ligne;
    return lignes;
}

// Records from `depuis` on share one number. With NumeroRenvoi at 4 and a limit of 10, a group of
// 3 takes the new number 5, while a group of 12 keeps 4 and is flagged as overflowing. A negative
// limit counts as 0.
void MarquerRenvoi(std::vector<TTexteBloc>& textes, size_t depuis, size_t tailleGroupe, TEtatPlanning& e)
{
    const bool debordement = tailleGroupe > size_t(std::max(e.MaxCoursParGroupe, 0));
    if (!debordement)
        ++e.NumeroRenvoi;
    for (size_t i = depuis; i < textes.size(); ++i) {
        textes[i].Renvoi = uint32_t(e.NumeroRenvoi);
        textes[i].Debordement = textes[i].Debordement || debordement;
    }
}

// Three outcomes: an offset for texts that fit, Ajuster when the lines are too many but the font
// can still go down, or numbered records at the minimum height. Ajuster does not lower the font
// itself; that is left to the caller.
TMesureBloc MesurerTextesBloc(std::vector<TTexteBloc>& textes, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                              uint8_t alternance, bool avecHoraire, bool horairesDiscontinus, size_t tailleGroupe,
                              TEtatPlanning& e, const TMesureTexteBloc& mesure)
{
    using namespace textes_blocs_planning;
    const int32_t largeur = x2 - x1, hauteur = y2 - y1;
    const bool demi = alternance < 2;
    // Height left for the texts at font height `h`, at least 1. From 100 with h = 20, a half block
    // or one line of times leaves 80, and two lines of times 60. The deduction for times replaces
    // the half block's, it does not add to it.
    auto utile = [&](int32_t h) {
        int32_t g = hauteur;
        if (demi)
            g = hauteur > h ? hauteur - h : 1;
        if (avecHoraire) {
            const int32_t n = (horairesDiscontinus && !HeuresEnTravers(e)) || e.HoraireDouble ? 2 : 1;
            g = hauteur > n * h ? hauteur - n * h : 1;
        }
        return g;
    };
    for (size_t i = 0; i < textes.size(); ++i) {
        const TTexteBloc& t = textes[i];
        // Worked out again for each record, since the previous one may have lowered the font.
        const int32_t etendue = HeuresEnTravers(e) ? utile(e.HauteurPolice) : largeur;
        // A block under the threshold is given up only once the font is at its minimum.
        bool tient = !(etendue < e.SeuilBloc && e.HauteurPolice <= e.HauteurPoliceMin);
        // Measured in bold, as the subject is drawn; the names below are measured in regular.
        if (tient && !e.SansMatiere)
            tient = Reduire(e, mesure, LigneMatiere(t), largeur, true);
        if (tient && !e.MatiereSeule)
            for (const QStringList& genre : t.Noms)
                for (const QString& nom : genre)
                    tient = tient && Reduire(e, mesure, nom, largeur, false);
        // Records before this one keep no number, yet their texts will not be drawn either,
        // because one numbered record is enough to leave only the mark.
        if (!tient) {
            MarquerRenvoi(textes, i, tailleGroupe, e);
            return {};
        }
    }
    // Read after the loop, which may have lowered it.
    const int32_t h = e.HauteurPolice;
    const int32_t g = utile(h);
    TMesureBloc resultat;
    int32_t lignes = int32_t(LignesSimples(textes, largeur, h, e, mesure).size());
    // Repartir reports that the one-item-per-line layout of LignesSimples fits; it stays false
    // when only the compact one does.
    if (g >= lignes * h) {
        resultat.Repartir = true;
    } else {
        lignes = int32_t(LignesReparties(textes, largeur, h, mesure).size());
        if (lignes * h > g) {
            if (h > e.HauteurPoliceMin)
                resultat.Ajuster = true;
            else
                MarquerRenvoi(textes, 0, tailleGroupe, e);
            return resultat;
        }
    }
    // With g = 100 and h = 20, 5 lines leave less than a line spare: offset 0, or 20 under times
    // or in a half block. With 3 lines it is 20 + 10 = 30, or 50. The extra half line makes up for
    // the closing blank line of a single record in the simple layout: 2 visible lines, with 30
    // above and 30 below.
    if (g < (lignes + 1) * h)
        resultat.Decalage = !demi && !avecHoraire ? (g - lignes * h) / 2 : h;
    else
        resultat.Decalage = demi || avecHoraire ? (g - lignes * h) / 2 + h + h / 2 : (g - lignes * h) / 2 + h / 2;
    return resultat;
}

// Where several plannings share the page, or for family 3, the mark has no number; otherwise
// number 5 gives "(5)".
QString TexteMarqueRenvoi(uint32_t renvoi, const TEtatPlanning& e)
{
    if (e.PlanningsEnLargeur > 1 || e.PlanningsEnHauteur > 1 || e.FamillePlanning == 3)
        return QStringLiteral("...");
    return QLatin1Char('(') + QString::number(renvoi) + QLatin1Char(')');
}

void DessinerTextesBloc(const std::vector<TTexteBloc>& textes, int32_t x1, int32_t x2, int32_t y1, int32_t decalage,
                        int32_t y2)
{
    TEtatPlanning& e = EtatPlanning();
    TCanvas& c = VokPrinter().Canvas();
    const int32_t largeur = x2 - x1, h = e.HauteurPolice;
    const bool avecTextes = std::none_of(textes.begin(), textes.end(), [](const TTexteBloc& t) { return t.Renvoi; });
    int32_t rang = 0;
    if (avecTextes) {
        for (const TTexteBloc& t : textes) {
            const QString matiere = LigneMatiere(t);
            // Records are laid out one at a time so that each line can be compared with its own
            // record's subject. The blank line draws nothing but still moves the rank on, which
            // keeps the spacing that was measured.
            for (QString ligne : LignesSimples({t}, largeur, h, e, MesureImprimante())) {
                // Weight and slant are decided on the full line, before it is cut, as a cut line
                // would no longer match. The test for an empty subject keeps other lines from
                // matching it.
                const bool gras = !matiere.isEmpty() && ligne == matiere;
                DefinirHauteurPolice(h);
                c.Font.setBold(gras);
                c.Font.setItalic(!gras && EstNomDeSalle(t, ligne));
                LimiterPoliceAHauteur(ligne, std::max(1, y2 - y1));
                TronquerTexte(ligne, largeur);
                const int32_t l = c.TextWidth(ligne);
                // With y1 = 100, an offset of 30 and h = 24, the first line is at 133 and the
                // second at 157.
                EcrireTexte(x1 + std::max(0, (largeur - l) / 2), y1 + decalage + h / 8 + rang * h, ligne);
                c.Font.setBold(false);
                c.Font.setItalic(false);
                ++rang;
            }
        }
    }
    textes_blocs_planning::EcrireMarque(textes, x1, x2, y1, y1 + decalage + h / 8 + rang * h, y2);
    // Puts the body height back, as LimiterPoliceAHauteur may have changed it for the last line.
    DefinirHauteurPolice(h);
}

TEtiquetteCoin BoiteHautGauche(int32_t largeur, int32_t hauteur, int32_t x, int32_t y)
{
    return {x, y, x + largeur, y + hauteur, true};
}

// The box stands on `y`. With a height of 30, y = 50 gives 20 to 50; y = 20 would start above the
// page, so the box is cut to 0 to 20 and marked as not whole.
TEtiquetteCoin BoiteBasGauche(int32_t largeur, int32_t hauteur, int32_t x, int32_t y)
{
    if (y < hauteur)
        return {x, 0, x + largeur, y, false};
    return {x, y - hauteur, x + largeur, y, true};
}

// The box ends at `x`. With a width of 40, x = 100 gives 60 to 100, and x = 25 gives 0 to 25, not
// whole.
TEtiquetteCoin BoiteHautDroite(int32_t largeur, int32_t hauteur, int32_t x, int32_t y)
{
    if (x < largeur)
        return {0, y, x, y + hauteur, false};
    return {x - largeur, y, x, y + hauteur, true};
}

namespace textes_blocs_planning {

void DessinerEtiquette(const QString& texte, int32_t x, int32_t y,
                       TEtiquetteCoin (*boite)(int32_t, int32_t, int32_t, int32_t))
{
    const TEtatPlanning& e = EtatPlanning();
    if (e.BlocsVides)
        return;
    // Set before the box is made, whose size comes from the text measured in this font.
    DefinirHauteurPolice(e.HauteurPolice);
    TVokCanvasDestination& d = VokCanvasDestination();
    const TEtiquetteCoin b = boite(d.TextWidth(texte), d.TextHeight(texte), x, y);
    // The fill comes first to clear what lies under the label. A box cut by the page edge gets
    // only this fill, without text or frame.
    d.FillRect(RectangleDePage(b.X1, b.Y1, b.X2, b.Y2));
    if (b.Entiere) {
        EcrireTexte(b.X1, b.Y1, texte);
        DessinerCadre(b.X1, b.Y1, b.X2, b.Y2);
    }
    DefinirHauteurPolice(e.HauteurPolice);
}

} // namespace textes_blocs_planning

void EtiquetteHautGauche(const QString& texte, int32_t x, int32_t y)
{
    textes_blocs_planning::DessinerEtiquette(texte, x, y, BoiteHautGauche);
}

void EtiquetteBasGauche(const QString& texte, int32_t x, int32_t y)
{
    textes_blocs_planning::DessinerEtiquette(texte, x, y, BoiteBasGauche);
}

void EtiquetteHautDroite(const QString& texte, int32_t x, int32_t y)
{
    textes_blocs_planning::DessinerEtiquette(texte, x, y, BoiteHautDroite);
}

bool EstNomDeSalle(const TTexteBloc& t, const QString& ligne)
{
    if (ligne.isEmpty() || t.RangSalles < 0 || size_t(t.RangSalles) >= t.Noms.size())
        return false;
    // Looks for the line inside the joined names because LignesSimples may have split them: for
    // rooms A1, A2 and A3, both "A1 A2" and "A3" are found. A piece of a room name matches as
    // well.
    return (t.Noms[size_t(t.RangSalles)].join(QLatin1Char(' ')) + QLatin1Char(' ')).contains(ligne);
}

// Takes the first mark the subject does not contain, so the end of the subject stays recognisable:
// "MATHS" gets a comma, "A, B" a hyphen. If it holds all six, the ampersand is used unchecked.
QChar SeparateurMatiere(const QString& matiere)
{
    for (QChar s : {u',', u'-', u'_', u'|', u'/', u'\\'})
        if (!matiere.contains(s))
            return s;
    return u'&';
}

// Same filling as LignesReparties, whose line count decided the fit, but keeping each piece's
// style. The two must go on breaking lines alike, or the drawn lines no longer match the measured
// height.
std::vector<TLigneComposee> LignesComposees(const std::vector<TTexteBloc>& textes, int32_t largeur, int32_t hauteur,
                                            const TMesureTexteBloc& mesure)
{
    std::vector<TMorceauLigne> elements;
    for (const TTexteBloc& t : textes) {
        if (!t.Matiere.isEmpty())
            elements.push_back({t.Matiere + SeparateurMatiere(t.Matiere), true, false});
        else if (t.Occurrences > 0)
            elements.push_back({LigneMatiere(t) + QLatin1Char(','), true, false});
        for (size_t g = 0; g < t.Noms.size(); ++g)
            for (const QString& nom : t.Noms[g])
                elements.push_back({nom, false, int32_t(g) == t.RangSalles});
        for (const QString& extra : textes_blocs_planning::Extras(t))
            elements.push_back({extra, false, false});
    }
    std::vector<TLigneComposee> lignes;
    QString texte;
    for (const TMorceauLigne& m : elements) {
        // `texte` mirrors the plain text of the last line, so the width is measured on the whole
        // line and not piece by piece.
        if (!lignes.empty() && !texte.isEmpty() &&
            mesure(texte + QLatin1Char(' ') + m.Texte, hauteur, false) <= largeur) {
            texte += QLatin1Char(' ') + m.Texte;
            // The space goes at the head of the added piece, so the pieces can be drawn end to
            // end.
            lignes.back().push_back({QLatin1Char(' ') + m.Texte, m.Gras, m.Italique});
            continue;
        }
        texte = m.Texte;
        lignes.push_back({m});
    }
    return lignes;
}

void DessinerTextesRepartis(const std::vector<TTexteBloc>& textes, int32_t x1, int32_t x2, int32_t y1,
                            int32_t decalage, int32_t y2, uint8_t alternance)
{
    TEtatPlanning& e = EtatPlanning();
    TCanvas& c = VokPrinter().Canvas();
    const int32_t largeur = x2 - x1, h = e.HauteurPolice;
    const bool avecTextes = std::none_of(textes.begin(), textes.end(), [](const TTexteBloc& t) { return t.Renvoi; });
    int32_t rang = 0;
    // Run for both the measuring and the drawing pass, since a piece's width depends on its
    // weight, slant and limited height.
    auto styler = [&c, h, y1, y2](const TMorceauLigne& m) {
        DefinirHauteurPolice(h);
        c.Font.setBold(m.Gras);
        c.Font.setItalic(m.Italique);
        LimiterPoliceAHauteur(m.Texte, std::max(1, y2 - y1));
    };
    if (avecTextes) {
        for (const TLigneComposee& ligne : LignesComposees(textes, largeur, h, MesureImprimante())) {
            int32_t total = 0;
            for (const TMorceauLigne& m : ligne) {
                styler(m);
                total += c.TextWidth(m.Texte);
            }
            // Between 100 and 200, a total of 60 starts at 120; a total of 130 starts at 100 and
            // its pieces are cut at the right edge.
            int32_t x = x1 + std::max(0, (largeur - total) / 2);
            const int32_t y = y1 + decalage + h / 8 + rang * h;
            for (const TMorceauLigne& m : ligne) {
                styler(m);
                QString morceau = m.Texte;
                // Lines were broken on regular widths, and bold pieces may be wider, so each piece
                // is held to the room left before x2.
                TronquerTexte(morceau, std::max(0, x2 - x));
                EcrireTexte(x, y, morceau);
                x += c.TextWidth(morceau);
            }
            c.Font.setBold(false);
            c.Font.setItalic(false);
            ++rang;
        }
    }
    // In a half block the mark goes one line lower, whether or not texts were drawn.
    if (alternance < 2)
        ++rang;
    textes_blocs_planning::EcrireMarque(textes, x1, x2, y1, y1 + decalage + h / 8 + rang * h, y2);
    DefinirHauteurPolice(h);
}
