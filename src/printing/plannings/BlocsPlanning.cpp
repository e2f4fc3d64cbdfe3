#include "printing/plannings/BlocsPlanning.h"

#include "model/records/Cours.h"
#include "printing/plannings/EtatPlanning.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace blocs_planning {

// Positions of the blocks in the order of their first index: half, part, start, duration.
std::vector<size_t> OrdreIndex1(const std::vector<TBlocPlanning>& blocs)
{
    std::vector<size_t> ordre(blocs.size());
    std::iota(ordre.begin(), ordre.end(), size_t{0});
    std::stable_sort(ordre.begin(), ordre.end(), [&blocs](size_t a, size_t b) {
        const TBlocPlanning &x = blocs[a], &y = blocs[b];
        return std::tie(x.Alternance, x.Partie, x.Debut, x.Duree) < std::tie(y.Alternance, y.Partie, y.Debut, y.Duree);
    });
    return ordre;
}

// Half, blocks after, column, blocks before.
std::vector<size_t> OrdreIndex2(const std::vector<TBlocPlanning>& blocs)
{
    std::vector<size_t> ordre(blocs.size());
    std::iota(ordre.begin(), ordre.end(), size_t{0});
    std::stable_sort(ordre.begin(), ordre.end(), [&blocs](size_t a, size_t b) {
        const TBlocPlanning &x = blocs[a], &y = blocs[b];
        return std::tie(x.Alternance, x.Apres, x.Colonne, x.Avant) < std::tie(y.Alternance, y.Apres, y.Colonne, y.Avant);
    });
    return ordre;
}

// Free and taken half-slot cells of the day, one row per sub-column. A block of slot s and duration d covers
// cells 2s to 2(s + d) and tests the inner ones, so that a block ending at a slot and one starting there
// do not collide.
class Occupation {
public:
    Occupation(size_t colonnes, size_t cellules) : FCellules(cellules), FPrises(colonnes * cellules, false) {}
    bool Libre(size_t colonne, uint32_t s, uint32_t d) const
    {
        for (size_t i = 2 * size_t(s) + 1; i < 2 * (size_t(s) + d); ++i)
            if (FPrises[colonne * FCellules + i])
                return false;
        return true;
    }
    void Prendre(size_t colonne, uint32_t s, uint32_t d)
    {
        for (size_t i = 2 * size_t(s); i <= 2 * (size_t(s) + d); ++i)
            FPrises[colonne * FCellules + i] = true;
    }

private:
    size_t FCellules;
    std::vector<bool> FPrises;
};

bool FinDeJour(uint32_t place, uint32_t placesParJour)
{
    return placesParJour == 0 || place % placesParJour == 0;
}

} // namespace blocs_planning

std::optional<TIntervallePlanning> IntervalleDuCours(const TCours& cours, uint32_t numero, int32_t jour,
                                                     const TEtatPlanning& e, uint32_t placesParJour)
{
    if (cours.Etat == EtatCours::EnEchec || cours.Etat == EtatCours::NonPlace || cours.Parente == ParenteCours::Pere ||
        placesParJour == 0)
        return std::nullopt;
    const int64_t d = cours.Place / placesParJour, s = cours.Place % placesParJour;
    if (d < int64_t(e.PremierJour) - 1 || d > int64_t(e.DernierJour) - 1 || d != jour ||
        s + int64_t(cours.Duree) <= e.PremiereHeure || s >= e.FinHeures)
        return std::nullopt;
    const int64_t debut = std::max<int64_t>(s, e.PremiereHeure);
    const int64_t fin = std::min<int64_t>(s + cours.Duree, e.FinHeures);
    return TIntervallePlanning{uint32_t(d * placesParJour + debut), uint32_t(fin - debut), numero};
}

std::vector<TGroupePlanning> RegrouperIntervalles(std::vector<TIntervallePlanning> intervalles,
                                                  uint32_t placesParSemaine)
{
    std::sort(intervalles.begin(), intervalles.end(), [](const auto& a, const auto& b) {
        return std::tie(a.Place, a.Cours) < std::tie(b.Place, b.Cours);
    });
    std::vector<TGroupePlanning> groupes;
    for (const TIntervallePlanning& i : intervalles) {
        // In order of place, only the last group can still reach the interval; touching does not overlap.
        if (!groupes.empty()) {
            TGroupePlanning& g = groupes.back();
            if (i.Place < g.Fin() && g.Debut < i.Fin()) {
                const auto pos = std::lower_bound(g.Cours.begin(), g.Cours.end(), i.Cours);
                if (pos == g.Cours.end() || *pos != i.Cours)
                    g.Cours.insert(pos, i.Cours);
                g.Longueur = std::max(g.Fin(), i.Fin()) - g.Debut;
                continue;
            }
        }
        if (i.Fin() > placesParSemaine)
            continue;
        groupes.push_back({i.Place, i.Duree, true, {i.Cours}});
    }
    return groupes;
}

void MarquerFinsDeGroupes(std::vector<TGroupePlanning>& groupes, bool horairesDiscontinus, uint32_t placesParJour)
{
    for (TGroupePlanning& g : groupes) {
        const bool suivi = std::any_of(groupes.begin(), groupes.end(),
                                       [&g](const TGroupePlanning& autre) { return autre.Debut == g.Fin(); });
        if (suivi || blocs_planning::FinDeJour(g.Fin(), placesParJour))
            g.FinAffichee = horairesDiscontinus;
    }
}

std::vector<TBlocPlanning> BatirBlocsDuGroupe(const TGroupePlanning& g, const TInfosCoursBloc& infos,
                                              uint32_t placesParJour, bool horairesDiscontinus)
{
    using namespace blocs_planning;
    std::vector<TBlocPlanning> blocs;
    const auto n = uint32_t(g.Cours.size());
    for (uint32_t i = 0; i < n; ++i) {
        const TCoursDuBloc c = infos(g.Cours[i]);
        if (c.Ignore)
            continue;
        TBlocPlanning b;
        b.Cours = g.Cours[i];
        b.Matiere = c.Matiere;
        b.Occurrences = c.Occurrences;
        b.Debut = std::max(c.Place, g.Debut);
        b.Duree = std::max(b.Debut, std::min(c.Place + c.Duree, g.Fin())) - b.Debut;
        b.Avant = g.Longueur - b.Duree;
        b.Apres = g.Fin() - (b.Debut + b.Duree);
        b.Alternance = c.Alternance;
        b.NombreColonnes = n;
        b.Partie = n >= 2 ? c.Partie : 0;
        b.Colonne = i + 1;
        b.Etendue = 1;
        b.FinAffichee = b.Debut + b.Duree == g.Fin() ? g.FinAffichee : !FinDeJour(b.Debut + b.Duree, placesParJour);
        b.DebutAffiche = !FinDeJour(b.Debut, placesParJour);
        blocs.push_back(b);
    }
    RepartirEnColonnes(blocs, placesParJour);
    MarquerHorairesDesBlocs(blocs, horairesDiscontinus);
    return blocs;
}

std::vector<TBlocPlanning> BatirBlocsDenses(const TGroupePlanning& g, const TInfosCoursBloc& infos,
                                            uint32_t placesParJour)
{
    std::vector<TBlocPlanning> blocs;
    const auto n = uint32_t(g.Cours.size());
    for (uint32_t i = 0; i < n; ++i) {
        const TCoursDuBloc c = infos(g.Cours[i]);
        if (c.Ignore)
            continue;
        TBlocPlanning b;
        b.Cours = g.Cours[i];
        b.Matiere = c.Matiere;
        b.Occurrences = c.Occurrences;
        b.Debut = std::max(c.Place, g.Debut);
        const uint32_t fin = std::max(b.Debut, std::min(c.Place + c.Duree, g.Fin()));
        b.Duree = fin - b.Debut;
        b.Avant = g.Longueur;
        b.Apres = g.Debut;
        b.Alternance = c.Alternance;
        b.NombreColonnes = n;
        b.Partie = n >= 2 ? c.Partie : 0;
        b.Colonne = i;
        b.Etendue = 1;
        b.DebutAffiche = false;
        b.FinAffichee = !blocs_planning::FinDeJour(fin, placesParJour);
        blocs.push_back(b);
    }
    return blocs;
}

void RepartirEnColonnes(std::vector<TBlocPlanning>& blocs, uint32_t placesParJour)
{
    using namespace blocs_planning;
    if (blocs.empty() || blocs.front().NombreColonnes <= 1 || placesParJour == 0)
        return;
    std::vector<size_t> ordre = OrdreIndex1(blocs);
    std::stable_partition(ordre.begin(), ordre.end(), [&blocs](size_t i) { return blocs[i].Alternance != 1; });

    // As many sub-columns as blocks at most, and the cells of the day's slots (a block may not run past it).
    size_t cellules = 2 * size_t(placesParJour) + 1;
    for (const TBlocPlanning& b : blocs)
        cellules = std::max(cellules, 2 * (size_t(b.Debut % placesParJour) + b.Duree) + 1);
    Occupation occupation(blocs.size(), cellules);
    uint32_t m = 0;
    for (size_t i : ordre) {
        TBlocPlanning& b = blocs[i];
        const uint32_t s = b.Debut % placesParJour;
        size_t colonne = 0;
        if (b.Duree > 0) {
            while (!occupation.Libre(colonne, s, b.Duree))
                ++colonne;
            occupation.Prendre(colonne, s, b.Duree);
        }
        b.Colonne = uint32_t(colonne + 1);
        m = std::max(m, b.Colonne);
    }
    for (TBlocPlanning& b : blocs)
        b.NombreColonnes = m;
    for (size_t i : OrdreIndex1(blocs)) {
        TBlocPlanning& b = blocs[i];
        const uint32_t s = b.Debut % placesParJour;
        uint32_t derniere = b.Colonne;
        while (derniere < m && occupation.Libre(derniere, s, b.Duree))
            ++derniere;
        b.Etendue = derniere - b.Colonne + 1;
    }
}

void MarquerHorairesDesBlocs(std::vector<TBlocPlanning>& blocs, bool horairesDiscontinus)
{
    using namespace blocs_planning;
    const std::vector<size_t> ordre1 = OrdreIndex1(blocs);
    for (size_t r = 1; r < ordre1.size(); ++r)
        if (blocs[ordre1[r - 1]].Debut == blocs[ordre1[r]].Debut)
            blocs[ordre1[r]].DebutAffiche = horairesDiscontinus;
    const std::vector<size_t> ordre2 = OrdreIndex2(blocs);
    auto fin = [&blocs](size_t i) { return blocs[i].Debut + blocs[i].Duree; };
    for (size_t r = 1; r < ordre2.size(); ++r)
        if (fin(ordre2[r - 1]) == fin(ordre2[r]))
            blocs[ordre2[r]].FinAffichee = horairesDiscontinus;
    for (size_t i : ordre1) {
        const bool suivi = std::any_of(blocs.begin(), blocs.end(),
                                       [&](const TBlocPlanning& autre) { return autre.Debut == fin(i); });
        if (suivi)
            blocs[i].FinAffichee = horairesDiscontinus;
    }
}

namespace blocs_planning {

bool HeuresEnTravers(const TEtatPlanning& e)
{
    return e.Disposition == 1 || e.Disposition == 3;
}

// Along the time axis from `s` over `longueur` slots, and across the day's row from sub-column c of n over k.
TRectanglePlanning Rectangle(const TEtatPlanning& e, int32_t d, int32_t s, int32_t longueur, int32_t n, int32_t c,
                             int32_t k, uint8_t alternance)
{
    const bool travers = HeuresEnTravers(e);
    const int32_t pasTemps = travers ? e.LargeurUnite : e.HauteurUnite;
    const int32_t pasJour = travers ? e.HauteurUnite : e.LargeurUnite;
    const int32_t origineTemps = travers ? e.OrigineX : e.OrigineY;
    const int32_t origineJour = travers ? e.OrigineY : e.OrigineX;
    const int32_t t1 = (s - e.PremiereHeure) * pasTemps + origineTemps;
    const int32_t t2 = (s + longueur - e.PremiereHeure) * pasTemps + origineTemps;
    n = std::max(n, 1);
    int32_t j1 = (c - 1) * pasJour / n + d * pasJour + origineJour;
    int32_t j2 = j1 + k * ((d + 1) * pasJour + origineJour - (n - c) * pasJour / n - j1);
    if (n == 1 && alternance == 0)
        j2 = j1 + (j2 - j1) / 2;
    else if (n == 1 && alternance == 1)
        j1 = j1 + (j2 - j1) / 2;
    return travers ? TRectanglePlanning{t1, t2, j1, j2} : TRectanglePlanning{j1, j2, t1, t2};
}

} // namespace blocs_planning

TRectanglePlanning RectangleDuBloc(const TBlocPlanning& b, const TEtatPlanning& e, uint32_t placesParJour)
{
    if (placesParJour == 0)
        return {};
    const auto d = int32_t(b.Debut / placesParJour) - (e.PremierJour - 1);
    const auto s = int32_t(b.Debut % placesParJour);
    const int32_t longueur = std::min(int32_t(b.Duree), e.NombreHeures);
    return blocs_planning::Rectangle(e, d, s, longueur, int32_t(b.NombreColonnes), int32_t(b.Colonne),
                                     int32_t(b.Etendue), b.Alternance);
}

TRectanglePlanning RectangleDuBlocDense(const TBlocPlanning& b, const TEtatPlanning& e, uint32_t placesParJour)
{
    if (placesParJour == 0)
        return {};
    // A dense block keeps its group's first place and length.
    const auto d = int32_t(b.Apres / placesParJour) - (e.PremierJour - 1);
    const auto s = int32_t(b.Apres % placesParJour);
    const int32_t longueur = std::min(int32_t(b.Avant), e.NombreHeures);
    return blocs_planning::Rectangle(e, d, s, longueur, 1, 1, 1, 2);
}

bool BlocAvecHoraire(const TBlocPlanning& b, const TEtatPlanning& e)
{
    return e.HorairesDansLesCours && (b.DebutAffiche || (b.FinAffichee && blocs_planning::HeuresEnTravers(e)));
}

std::optional<TBlocPlanning> CopierBlocCourant(const std::vector<TBlocPlanning>* blocs,
                                               const std::vector<TBlocPlanning>& denses, size_t courant)
{
    const std::vector<TBlocPlanning>& table = blocs != nullptr ? *blocs : denses;
    if (courant >= table.size())
        return std::nullopt;
    return table[courant];
}
