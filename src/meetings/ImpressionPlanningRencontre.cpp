/*
 * Lays out a session's printed planning as a flat list of rows, and works out the measures, texts
 * and colours its drawing needs. The columns are cut into groups that fit the page width and the
 * duration into pages of time; each group is printed over all its pages of time before the next
 * group begins. Each page takes exactly N rows, so page breaks follow from the row count alone.
 */
#include "meetings/ImpressionPlanningRencontre.h"

#include <algorithm>

std::vector<TColonnePlanningImp> ColonnesPlanningImp(const std::vector<TColonneProfesseurRencontres>& colonnes)
{
    std::vector<TColonnePlanningImp> resultat;
    resultat.reserve(colonnes.size());
    for (size_t k = 0; k < colonnes.size(); ++k) {
        int32_t avant = 0;
        // Only neighbours directly before the column count. Rooms A, A, A, B give 0, 1, 2, 0,
        // whereas A, B, A gives 0 three times.
        while (size_t(avant) < k && colonnes[k - 1 - size_t(avant)].Salle == colonnes[k].Salle)
            ++avant;
        resultat.push_back({colonnes[k].Professeur, avant});
    }
    return resultat;
}

int32_t PagesDeTempsPlanningImp(int32_t duree, int32_t minutesParPage)
{
    if (duree <= 0 || minutesParPage <= 0)
        return 0;
    // Rounds up so that the remainder gets its own page: 125 minutes at 60 per page give 3 pages.
    return (duree + minutesParPage - 1) / minutesParPage;
}

std::vector<TLignePlanningImp> ConstruireImpressionPlanning(const TPlanningImp& p, uint32_t N)
{
    namespace G = GenreLignePlanningImp;
    std::vector<TLignePlanningImp> lignes;
    const int32_t n = std::clamp(p.ProfesseursParPage, 1, int32_t(ColonnesPlanningImpMax));
    const int32_t pages = PagesDeTempsPlanningImp(p.DureeSession, p.MinutesParPage);
    // This check precedes the subtractions on N below, which need a page long enough for its fixed
    // rows.
    if (N < LignesMinimumPlanningImp(p.Legende) || p.Colonnes.empty() || pages == 0)
        return lignes;
    // The last group may be incomplete: 7 columns at 3 per page make 3 groups, the last with a
    // single column.
    const size_t groupes = (p.Colonnes.size() + size_t(n) - 1) / size_t(n);
    lignes.reserve(groupes * size_t(pages) * N);
    TLignePlanningImp tampon;
    // A new row takes the previous one's page of time and columns.
    const auto ajouter = [&](uint8_t genre, std::string texte = {}) {
        tampon.NumeroLigne = uint32_t(lignes.size()) + 1;
        tampon.Genre = genre;
        tampon.Texte = std::move(texte);
        // The grid is one row of the list standing for several printed lines. Five rows come
        // before it and the legend takes four, so N = 40 with a legend leaves 31 lines, from the
        // 6th to the 36th.
        tampon.LignesGrille = genre == G::Grille ? int32_t(N) - 5 - (p.Legende ? 4 : 0) : 0;
        lignes.push_back(tampon);
    };
    for (size_t g = 0; g < groupes; ++g)
        for (int32_t i = 1; i <= pages; ++i) {
            const size_t debutPage = lignes.size();
            ajouter(G::Titre, p.Titre);
            ajouter(G::Blanche);
            ajouter(G::Blanche);
            // All the slots are rewritten, including those beyond the page's columns, which get 0
            // so that nothing remains from the previous group.
            for (size_t k = 0; k < ColonnesPlanningImpMax; ++k) {
                const size_t c = g * size_t(n) + k;
                const bool dans = k < size_t(n) && c < p.Colonnes.size();
                tampon.Professeurs[k] = dans ? p.Colonnes[c].Professeur : 0;
                tampon.ColonnesMemeSalle[k] = dans ? p.Colonnes[c].ColonnesMemeSalle : 0;
            }
            tampon.NumeroBloc = i;
            ajouter(p.ParSalle ? G::Salle : G::Professeur);
            ajouter(p.ParSalle ? G::Professeur : G::Salle);
            ajouter(G::Grille);
            // Cleared after the grid, since the buffer carries over into the blank rows, the
            // legend and the next page's title.
            tampon.Professeurs.fill(0);
            tampon.ColonnesMemeSalle.fill(0);
            const size_t fin = debutPage + N;
            while (lignes.size() < fin - (p.Legende ? 4 : 0))
                ajouter(G::Blanche);
            if (p.Legende) {
                ajouter(G::Legende);
                while (lignes.size() < fin)
                    ajouter(G::Blanche);
            }
        }
    return lignes;
}

int32_t DureeQuartsDHeurePlanningImp(int32_t duree)
{
    // Rounds up to the quarter hour, 50 giving 60; zero and negative durations come back
    // unchanged.
    return duree <= 0 ? duree : (duree + 14) / 15 * 15;
}

int32_t MinutesParPageAjustees(int32_t minutes, int32_t duree)
{
    // The choice is capped by the rounded duration, then cut down to a quarter: 100 minutes for a
    // duration of 50 give 60, and 50 minutes for a duration of 200 give 45.
    const int32_t quarts = DureeQuartsDHeurePlanningImp(duree);
    if (minutes > quarts || quarts < 0)
        minutes = quarts;
    // Never below one quarter hour: the list's first item.
    return std::max(15, minutes / 15 * 15);
}

int32_t NombreChoixMinutesParPage(int32_t duree)
{
    return std::max(1, DureeQuartsDHeurePlanningImp(duree) / 15);
}

std::optional<TPartBlocPlanningImp> PartBlocPlanningImp(int32_t debut, int32_t fin, int32_t t0, int32_t t1)
{
    // The bounds are half-open, so a block ending exactly at t0 or starting at t1 is not on the
    // page. A block from 600 to 660 on a page from 630 to 690 gives 0 to 30, counted from the top
    // of the page.
    if (fin <= debut || debut >= t1 || fin <= t0)
        return std::nullopt;
    return TPartBlocPlanningImp{std::max(debut, t0) - t0, std::min(fin, t1) - t0};
}

std::vector<std::string> LignesBlocPlanningImp(const std::array<std::string, 4>& lignes, int32_t capacite)
{
    std::vector<std::string> v;
    for (const std::string& l : lignes)
        if (!l.empty())
            v.push_back(l);
    // Must come before the conversions to size_t, where a negative capacity would become huge.
    if (capacite < 1)
        return {};
    const auto joindre = [&](size_t de, size_t a) {
        std::string t = v[de];
        for (size_t k = de + 1; k < a; ++k)
            t += " - " + v[k];
        return t;
    };
    if (v.size() <= size_t(capacite))
        return v;
    if (capacite == 1)
        return {joindre(0, v.size())};
    // Four texts on two lines are paired evenly. In the other cases the last line takes what is
    // left: A, B, C on two lines give A and "B - C".
    if (v.size() == 4 && capacite == 2)
        return {joindre(0, 2), joindre(2, 4)};
    std::vector<std::string> r(v.begin(), v.begin() + (capacite - 1));
    r.push_back(joindre(size_t(capacite) - 1, v.size()));
    return r;
}

TColor CouleurVoeuPlanningImp(uint8_t voeu, bool gris)
{
    switch (voeu) {
    case 0:
        return clWhite;
    case 1:
        return gris ? clBtnFace : CouleurRGB(247, 164, 57);
    case 2:
        return gris ? CouleurRGB(128, 128, 128) : CouleurRGB(81, 228, 32);
    default:
        return clNone;
    }
}

TColor CouleurBlocPlanningImp(bool gris)
{
    // The plain yellow as a palette-relative value.
    return gris ? clBtnFace : TColor(0x02AFFFFF);
}
