/*
 * Fits the text pieces of a course block into its rectangle at the largest font height it finds,
 * then draws them. A search lays out one arrangement of line breaks, shrinking the font until the
 * lines fit or the minimum height is passed. The reason for failure, or the flags saying which
 * dimension forced a reduction, then decide whether lines are cut or joined for further trials.
 * Arrangements travel as a vector of booleans, one per piece, and results as a height with one
 * position per piece, where height 0 means no layout. When nothing fits, a short mark goes through
 * the same search and drawing with a lower minimum.
 */
#include "printing/grids/ImpressionFormatageCours.h"

#include "framework/base/MesureTexte.h"
#include "printing/ConvertisseurImp.h"
#include "printing/MesureTexteQt.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace formatage_cours {

// The height times the ratio, floored in extended precision; 0 below the smallest height.
int32_t HauteurReduite(int32_t hauteur, long double ratio, int32_t hauteurMin)
{
    // A height of 20 with a ratio of 90/120 gives 15; with a minimum of 16 the answer is 0, which
    // ends the caller's search. For a ratio below 1 the floor makes the result strictly smaller
    // than the height, so the shrinking loop always advances.
    const long double x = std::floor(static_cast<long double>(hauteur) * ratio);
    // The negated comparison also rejects a NaN, and the second test keeps zero and negative
    // heights out even when the minimum is not positive.
    if (!(x >= static_cast<long double>(hauteurMin)) || x <= 0)
        return 0;
    // Converting a floating value outside the integer's range is undefined, hence the cap before
    // the cast.
    return x >= static_cast<long double>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                             : static_cast<int32_t>(x);
}

// A zero denominator gives 0, which HauteurReduite turns into "no height". This can arise when the
// gutters alone overflow the zone and the lines measure nothing.
long double Ratio(int64_t numerateur, int64_t denominateur)
{
    return denominateur == 0 ? 0.0L : static_cast<long double>(numerateur) / static_cast<long double>(denominateur);
}

// Characters, not bytes, as the lengths of the texts count them.
int64_t LongueurCaracteres(const std::string& texte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é", stored in two
    // bytes, counts once.
    return std::count_if(texte.begin(), texte.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// A half-open range of pieces, Debut included and Fin excluded. The sizes are printer pixels,
// filled again for each font height tried; the cut and join steps use only the ranges.
struct LigneFormatage {
    size_t Debut = 0, Fin = 0;
    int32_t Largeur = 0, Hauteur = 0;
};

// The lines of an arrangement, as ranges of pieces.
std::vector<LigneFormatage> LignesDe(size_t n, const std::vector<bool>& jointures)
{
    std::vector<LigneFormatage> lignes;
    for (size_t i = 0; i < n; ++i) {
        // The first piece opens a line whatever its flag says. Flags {false, true, false, true}
        // give the ranges [0,2) and [2,4).
        if (i == 0 || !jointures[i])
            lignes.push_back({i, i, 0, 0});
        lignes.back().Fin = i + 1;
    }
    return lignes;
}

// The left edge of a line of that width centred between two edges.
int32_t DebutCentre(int32_t gauche, int32_t droite, int32_t largeur)
{
    // The sum is widened to 64 bits so that two large edges cannot overflow. Edges 10 and 50 with
    // a width of 15 give 45 >> 1 = 22.
    return static_cast<int32_t>((static_cast<int64_t>(gauche) + droite - largeur) >> 1);
}

} // namespace formatage_cours

// The canvas, the printable and a measure passed in are kept by reference or pointer, so they must
// outlive the formatter. Only the fallback measure is owned here.
TFormatteurContenu::TFormatteurContenu(QPainter& canvas, TImprimableFormatage& imprimable, const TCoinsFormatage& coins,
                                       const TRectImp& rect, const TMesureTexteStyle* mesure)
    : Canvas(canvas), Coins(coins), Imprimable(imprimable), FMesure(mesure)
{
    if (FMesure == nullptr) {
        FMesurePropre = std::make_unique<TMesureTexteQt>(canvas.font(), canvas.device());
        FMesure = FMesurePropre.get();
    }
    const TMarges& marges = imprimable.OptionsFormatage().MargesTexte;
    FMargeGauche = marges.EnPixels(0);
    FMargeHaut = marges.EnPixels(1);
    FMargeDroite = marges.EnPixels(2);
    FMargeBas = marges.EnPixels(3);
    // The zone is the block less its text margins. The margins are kept as well, because the
    // corner limits and the gutters between lines are computed from them.
    Zone = {rect.Gauche + FMargeGauche, rect.Haut + FMargeHaut, rect.Droite - FMargeDroite, rect.Bas - FMargeBas};
    // Margins wider than the block leave an empty zone, never an inverted one.
    if (Zone.Droite < Zone.Gauche)
        Zone.Droite = Zone.Gauche;
    if (Zone.Bas < Zone.Haut)
        Zone.Bas = Zone.Haut;
}

// Defined here because the header only forward-declares the measure class, and destroying the
// owned one needs its complete type.
TFormatteurContenu::~TFormatteurContenu() = default;

// Starting arrangement of the search. Pieces with another separation begin their own line, but
// unless it is 1 the join step may still attach them to the line before.
std::vector<bool> TFormatteurContenu::JointuresInitiales(const TypeInfosCours& pieces)
{
    std::vector<bool> jointures(pieces.size(), false);
    for (size_t i = 1; i < pieces.size(); ++i)
        jointures[i] = pieces[i].Separation == 3;
    return jointures;
}

// Tries the full texts down to the body font's minimum size, then falls back to a mark. An empty
// list draws nothing.
void TFormatteurContenu::Formater(const TypeInfosCours& pieces)
{
    if (pieces.empty())
        return;
    const TOptionsImprimable& options = Imprimable.OptionsFormatage();
    TypeSolutionFormatImp solution;
    ChercherSolution(pieces, options.Police.TailleMinEnPixels(), solution);
    if (solution.Hauteur > 0) {
        DessinerSolution(pieces, solution);
        return;
    }
    // The number is requested only once the texts have failed to fit, because asking for it also
    // registers them as a footnote. It stays 0 without footnotes, which makes the mark "...".
    uint32_t numero = 0;
    if (options.GestionRenvois != impRenvoisAucun)
        numero = Imprimable.NumeroRenvoiCours(pieces);
    DessinerMarqueRenvoi(numero);
}

// The mark may shrink to one point, below the minimum of ordinary texts. Being a single piece it
// can be neither cut nor joined, so only its height varies; if that fails, nothing is drawn.
bool TFormatteurContenu::DessinerMarqueRenvoi(uint32_t numero)
{
    const TypeInfosCours marque{{numero > 0 ? "(" + std::to_string(numero) + ")" : "...", 0, 1}};
    TypeSolutionFormatImp solution;
    ChercherSolution(marque, ConvertisseurImp().PointsEnPixelsY(1), solution);
    if (solution.Hauteur <= 0)
        return false;
    DessinerSolution(marque, solution);
    return true;
}

void TFormatteurContenu::DessinerSolution(const TypeInfosCours& pieces, const TypeSolutionFormatImp& solution)
{
    // A failed search leaves height 0 and no positions, so this test also protects the indexing
    // below.
    if (solution.Hauteur <= 0 || solution.Positions.size() < pieces.size())
        return;
    Canvas.save();
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setBackgroundMode(Qt::TransparentMode);
    // Each piece is styled from this saved font, so one piece's style does not carry over to the
    // next. The pen is left alone: the texts take the colour the caller has set.
    const QFont police = Canvas.font();
    for (size_t i = 0; i < pieces.size(); ++i) {
        Canvas.setFont(TMesureTexteQt::PoliceStylee(police, solution.Hauteur, pieces[i].Style));
        const QPoint& p = solution.Positions[i];
        // Positions are top-left corners while drawText expects a baseline, hence the ascent, read
        // after the piece's font is set.
        Canvas.drawText(p.x(), p.y() + Canvas.fontMetrics().ascent(), QString::fromStdString(pieces[i].Texte));
    }
    Canvas.restore();
}

// Tries the initial arrangement first, then the variants its outcome suggests. Too wide calls for
// more lines, too high for fewer; a clash with a corner label may be solved either way, so both
// directions are tried and the taller font wins, the joined version on a tie.
void TFormatteurContenu::ChercherSolution(const TypeInfosCours& pieces, int32_t hauteurMin,
                                          TypeSolutionFormatImp& solution)
{
    const std::vector<bool> jointures = JointuresInitiales(pieces);
    const int32_t depart = Imprimable.OptionsFormatage().Police.TailleEnPixels(0);
    TRaisonEchec raison = RaisonAucune;
    bool drapeauHauteur = false, drapeauLargeur = false;
    EssayerDisposition(pieces, jointures, solution, raison, drapeauHauteur, drapeauLargeur, hauteurMin, depart);
    TypeSolutionFormatImp autre;
    switch (raison) {
    case RaisonTropLarge:
        EssayerVariantes(pieces, jointures, solution, TSensVariante::Couper, hauteurMin);
        break;
    case RaisonTropHaut:
        EssayerVariantes(pieces, jointures, solution, TSensVariante::Joindre, hauteurMin);
        break;
    case RaisonCoin:
        EssayerVariantes(pieces, jointures, solution, TSensVariante::Joindre, hauteurMin);
        EssayerVariantes(pieces, jointures, autre, TSensVariante::Couper, hauteurMin);
        break;
    default:
        // The initial arrangement fitted. If just one dimension forced a reduction, changing the
        // breaks may allow a larger font; if both or neither did, the result stands.
        if (drapeauLargeur != drapeauHauteur)
            EssayerVariantes(pieces, jointures, autre,
                             drapeauLargeur ? TSensVariante::Couper : TSensVariante::Joindre, hauteurMin);
        break;
    }
    if (autre.Hauteur > solution.Hauteur)
        solution = std::move(autre);
    if (solution.Hauteur == 0)
        solution.Positions.clear();
}

// Changes accumulate: each turn cuts or joins once more on top of the previous arrangement, and
// the tallest fitting one is kept. The loop ends because each cut clears a flag and each join sets
// one. The unmodified arrangement is not tried here; the caller has already done so.
void TFormatteurContenu::EssayerVariantes(const TypeInfosCours& pieces, const std::vector<bool>& jointures,
                                          TypeSolutionFormatImp& solution, TSensVariante sens, int32_t hauteurMin)
{
    solution.Hauteur = 0;
    std::vector<bool> essai = jointures;
    const int32_t depart = Imprimable.OptionsFormatage().Police.TailleEnPixels(0);
    TypeSolutionFormatImp candidat;
    while (ModifierCoupures(pieces, essai, sens)) {
        TRaisonEchec raison = RaisonAucune;
        bool drapeauHauteur = false, drapeauLargeur = false;
        EssayerDisposition(pieces, essai, candidat, raison, drapeauHauteur, drapeauLargeur, hauteurMin, depart);
        if (raison != RaisonAucune) {
            // Joining only widens lines and cutting only adds to them, so these failures would
            // persist on further turns. Other failures may still be cured by the next change.
            if ((raison == RaisonTropLarge && sens == TSensVariante::Joindre) ||
                (raison == RaisonTropHaut && sens == TSensVariante::Couper))
                break;
            continue;
        }
        // The strict comparison keeps the arrangement with the fewest changes among equal heights.
        if (candidat.Hauteur > solution.Hauteur)
            solution = candidat;
        // The dimension this direction relieves no longer limits the font, so more changes would
        // bring nothing.
        if ((sens == TSensVariante::Couper && !drapeauLargeur) || (sens == TSensVariante::Joindre && !drapeauHauteur))
            break;
    }
    if (solution.Hauteur == 0)
        solution.Positions.clear();
}

bool TFormatteurContenu::ModifierCoupures(const TypeInfosCours& pieces, std::vector<bool>& jointures,
                                          TSensVariante sens)
{
    return sens == TSensVariante::Couper ? CouperLigneLaPlusLongue(pieces, jointures)
                                         : JoindreLignesLesPlusCourtes(pieces, jointures);
}

// Splits the line with the most characters near its middle, the first such line on a tie. Lengths
// are in characters, not pixels, so the choice does not depend on the font height.
bool TFormatteurContenu::CouperLigneLaPlusLongue(const TypeInfosCours& pieces, std::vector<bool>& jointures)
{
    const auto lignes = formatage_cours::LignesDe(pieces.size(), jointures);
    const formatage_cours::LigneFormatage* longue = nullptr;
    int64_t total = -1;
    for (const auto& ligne : lignes) {
        int64_t somme = 0;
        for (size_t i = ligne.Debut; i < ligne.Fin; ++i)
            somme += formatage_cours::LongueurCaracteres(pieces[i].Texte) + 1;
        if (somme > total) {
            total = somme;
            longue = &ligne;
        }
    }
    if (longue == nullptr)
        return false;
    // When the longest line is a single piece the method gives up, even if shorter lines could be
    // cut, since those do not set the width.
    const auto nombre = static_cast<int64_t>(longue->Fin - longue->Debut);
    if (nombre < 2)
        return false;
    // cumul[k] is the length of pieces 0 to k of the line, each counted with one separator.
    std::vector<int64_t> cumul(static_cast<size_t>(nombre));
    int64_t somme = 0;
    for (int64_t k = 0; k < nombre; ++k) {
        somme += formatage_cours::LongueurCaracteres(pieces[longue->Debut + static_cast<size_t>(k)].Texte) + 1;
        cumul[static_cast<size_t>(k)] = somme;
    }
    const auto c = [&cumul](int64_t k) { return cumul[static_cast<size_t>(k)]; };
    const int64_t moitie = total / 2;
    // Stops at the smallest count of pieces, at least two, whose length reaches half the line.
    // Cutting at i or i - 1 therefore leaves at least one piece on the first line.
    int64_t i = 2;
    while (i < nombre && c(i - 1) < moitie)
        ++i;
    int64_t coupe = i;
    // Half is reached only with the last piece, or there are just two pieces: the last one goes
    // alone on the new line.
    if (i == nombre) {
        coupe = nombre - 1;
    } else if (c(i - 1) > moitie) {
        // The break that leaves the smaller longer part; before piece i when both are as long.
        const int64_t avant = std::max(c(i - 2), total - c(i - 2) - (nombre - i));
        // Pieces of 2, 9 and 1 characters accumulate to 3, 13 and 15, with a half of 7 and i = 2.
        // Cutting before piece 1 leaves a longer part of 11, before piece 2 one of 13, so the cut
        // falls before piece 1.
        const int64_t apres = std::max(c(i - 1), total - c(i - 1) - (nombre - i) + 1);
        coupe = avant < apres ? i - 1 : i;
    }
    jointures[longue->Debut + static_cast<size_t>(coupe)] = false;
    return true;
}

// Joins the two neighbouring lines whose union is shortest. Lines of 10, 4, 3 and 8 characters
// give unions of 15, 8 and 12, so the second and third are merged.
bool TFormatteurContenu::JoindreLignesLesPlusCourtes(const TypeInfosCours& pieces, std::vector<bool>& jointures)
{
    const auto lignes = formatage_cours::LignesDe(pieces.size(), jointures);
    std::vector<int64_t> longueurs;
    longueurs.reserve(lignes.size());
    for (const auto& ligne : lignes) {
        int64_t somme = 0;
        for (size_t i = ligne.Debut; i < ligne.Fin; ++i)
            somme += formatage_cours::LongueurCaracteres(pieces[i].Texte) + (i > ligne.Debut ? 1 : 0);
        longueurs.push_back(somme);
    }
    size_t meilleure = 0;
    int64_t plusCourte = std::numeric_limits<int64_t>::max();
    for (size_t k = 1; k < lignes.size(); ++k) {
        // A piece with separation 1 must keep starting its own line.
        if (pieces[lignes[k].Debut].Separation == 1)
            continue;
        const int64_t ensemble = longueurs[k - 1] + 1 + longueurs[k];
        if (ensemble < plusCourte) {
            plusCourte = ensemble;
            meilleure = k;
        }
    }
    if (meilleure == 0)
        return false;
    jointures[lignes[meilleure].Debut] = true;
    return true;
}

// Each turn measures the lines at one height, checks the width, the total height and then the
// corner labels, and restarts at a smaller height on a failure. On success the reason is cleared
// but the flags remain, telling the caller what limited the font. On failure the height is 0 and
// the reason is the last one met.
void TFormatteurContenu::EssayerDisposition(const TypeInfosCours& pieces, const std::vector<bool>& jointures,
                                            TypeSolutionFormatImp& solution, TRaisonEchec& raison,
                                            bool& drapeauHauteur, bool& drapeauLargeur, int32_t hauteurMin,
                                            int32_t hauteurDepart)
{
    using formatage_cours::HauteurReduite;
    using formatage_cours::Ratio;
    const TRectImp& z = Zone;
    const int32_t mL = FMargeGauche, mT = FMargeHaut, mR = FMargeDroite, mB = FMargeBas;
    // The limits of the corner labels: the margin goes with the label on the left and top sides, it is taken
    // from it on the right and bottom sides.
    const int32_t x0 = z.Gauche + (Coins[0].Largeur > 0 ? Coins[0].Largeur + mL : 0);
    const int32_t y0 = z.Haut + (Coins[0].Hauteur > 0 ? Coins[0].Hauteur + mT : 0);
    const int32_t x1 = z.Droite - (Coins[1].Largeur > 0 ? Coins[1].Largeur - mR : 0);
    const int32_t y1 = z.Haut + (Coins[1].Hauteur > 0 ? Coins[1].Hauteur + mT : 0);
    const int32_t x2 = z.Gauche + (Coins[2].Largeur > 0 ? Coins[2].Largeur + mL : 0);
    const int32_t y2 = z.Bas - (Coins[2].Hauteur > 0 ? Coins[2].Hauteur - mB : 0);
    const int32_t x3 = z.Droite - (Coins[3].Largeur > 0 ? Coins[3].Largeur - mR : 0);
    const int32_t y3 = z.Bas - (Coins[3].Hauteur > 0 ? Coins[3].Hauteur - mB : 0);

    solution.Hauteur = hauteurDepart;
    raison = RaisonAucune;
    drapeauHauteur = false;
    drapeauLargeur = false;
    solution.Positions.assign(pieces.size(), QPoint());
    auto lignes = formatage_cours::LignesDe(pieces.size(), jointures);
    const auto n = static_cast<int64_t>(lignes.size());

    while (solution.Hauteur > 0) {
        const int32_t h = solution.Hauteur;
        const int32_t espace = Mesure().EtendueTexte(" ", h, 0).Largeur;
        int64_t hauteurTotale = 0;
        int32_t largeurMax = 0;
        for (auto& ligne : lignes) {
            ligne.Largeur = 0;
            ligne.Hauteur = 0;
            for (size_t i = ligne.Debut; i < ligne.Fin; ++i) {
                if (i > ligne.Debut)
                    ligne.Largeur += espace;
                const TEtendueTexte e = Mesure().EtendueTexte(pieces[i].Texte, h, pieces[i].Style);
                // For now only the offset inside the line; the placement adds the line's left
                // edge. Each new height rewrites it, so a restart needs no other reset.
                solution.Positions[i] = QPoint(ligne.Largeur, 0);
                ligne.Largeur += e.Largeur;
                ligne.Hauteur = std::max(ligne.Hauteur, e.Hauteur);
            }
            hauteurTotale += ligne.Hauteur;
            largeurMax = std::max(largeurMax, ligne.Largeur);
        }
        const int32_t largeurZone = z.Largeur(), hauteurZone = z.Hauteur();
        if (largeurMax > largeurZone) {
            drapeauLargeur = true;
            raison = RaisonTropLarge;
            solution.Hauteur = HauteurReduite(h, Ratio(largeurZone, largeurMax), hauteurMin);
            continue;
        }
        int64_t gouttiere = mT + mB;
        if (n > 0 && (n - 1) * gouttiere + hauteurTotale > hauteurZone) {
            drapeauHauteur = true;
            // Three lines of 14 with gutters of 6 need 54 in a zone of 50; with tight gutters of 4
            // they need 50 and keep their font. The height flag stays set all the same.
            const int64_t serree = 2 * static_cast<int64_t>(Imprimable.MargesHorairesDansCours());
            if (Imprimable.TassementGouttieres() && (n - 1) * serree + hauteurTotale <= hauteurZone) {
                gouttiere = serree;
            } else {
                raison = RaisonTropHaut;
                // Gutters do not shrink with the font, so they are taken off the zone first: with
                // a zone of 40 and the same lines, 14 × (40 - 12) / 42 gives 9.
                solution.Hauteur = HauteurReduite(h, Ratio(hauteurZone - (n - 1) * (mT + mB), hauteurTotale),
                                                  hauteurMin);
                continue;
            }
        }
        const int64_t bloc = (n - 1) * gouttiere + hauteurTotale;
        // The block is centred between the top and bottom labels, then held inside the zone. It
        // may thus extend beside the labels, which the placement below handles line by line.
        const int64_t limiteHaute = std::max(y0, y1), limiteBasse = std::min(y2, y3);
        int64_t y = (limiteHaute + limiteBasse - bloc) / 2;
        if (y < z.Haut)
            y = z.Haut;
        else if (y + bloc > z.Bas)
            y = z.Bas - bloc;
        const int64_t yPremiere = y;

        // First placement: each line centred in the span its corner labels leave.
        bool recommencer = false, secondePlacement = false;
        size_t placees = 0;
        for (const auto& ligne : lignes) {
            int32_t gauche = z.Gauche, droite = z.Droite;
            if (y < y0)
                gauche = x0;
            if (y < y1)
                droite = x1;
            if (y2 < y + ligne.Hauteur)
                gauche = x2;
            if (y3 < y + ligne.Hauteur)
                droite = x3;
            if (droite - gauche >= ligne.Largeur) {
                const int32_t debut = formatage_cours::DebutCentre(gauche, droite, ligne.Largeur);
                for (size_t i = ligne.Debut; i < ligne.Fin; ++i)
                    solution.Positions[i] = QPoint(solution.Positions[i].x() + debut, static_cast<int32_t>(y));
                y += ligne.Hauteur + gouttiere;
                ++placees;
                continue;
            }
            drapeauLargeur = true;
            raison = RaisonCoin;
            // Shrinking comes first; only when it would pass the minimum are the lines moved clear
            // of the labels at the current height.
            const int32_t reduite = HauteurReduite(h, Ratio(droite - gauche, ligne.Largeur), hauteurMin);
            if (reduite > 0) {
                solution.Hauteur = reduite;
                recommencer = true;
            } else {
                secondePlacement = true;
            }
            break;
        }
        if (recommencer)
            continue;

        // Second placement: the lines go down past the labels, on the whole width where no label stands.
        if (secondePlacement) {
            bool echec = false;
            y = yPremiere;
            for (size_t k = 0; k < lignes.size(); ++k) {
                const auto& ligne = lignes[k];
                if (k > 0)
                    y += lignes[k - 1].Hauteur + gouttiere;
                y = std::max<int64_t>({y, y0, y1});
                // A bottom label shorter than the bottom margin puts y2 or y3 under the zone, so
                // the zone's own bottom must stay in the minimum.
                const int64_t limite = std::min({y2, y3, z.Bas});
                if (y + ligne.Hauteur <= limite) {
                    // Lines already placed hold absolute x positions from the first placement;
                    // adding an edge again would shift them twice, so only their y changes.
                    const int32_t debut =
                        k < placees ? 0 : formatage_cours::DebutCentre(z.Gauche, z.Droite, ligne.Largeur);
                    for (size_t i = ligne.Debut; i < ligne.Fin; ++i)
                        solution.Positions[i] =
                            QPoint(solution.Positions[i].x() + debut, static_cast<int32_t>(y));
                    continue;
                }
                drapeauHauteur = true;
                raison = RaisonCoin;
                const int32_t reduite = HauteurReduite(h, Ratio(limite - y, ligne.Hauteur), hauteurMin);
                if (reduite > 0) {
                    solution.Hauteur = reduite;
                    recommencer = true;
                } else {
                    echec = true;
                }
                break;
            }
            if (recommencer)
                continue;
            if (echec) {
                // Leaves the height loop for the common failure exit, with the reason still naming
                // the corner.
                solution.Hauteur = 0;
                break;
            }
        }
        raison = RaisonAucune;
        return;
    }
    solution.Hauteur = 0;
    solution.Positions.clear();
}
