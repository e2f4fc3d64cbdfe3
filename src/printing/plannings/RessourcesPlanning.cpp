/*
 * Keeps the one table of periods a print works over, and finds in which weeks a resource takes a
 * course. RemplirTablePeriodes reads the periods through the Xi handle and inserts them sorted
 * into a table held by a function-local static, which TablePeriodes makes on first use. The two
 * participation tests share SemainesParticipation, which returns the weeks of a single deciding
 * relation, and differ only in what they ask of those weeks.
 */
#include "printing/plannings/RessourcesPlanning.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/Periodes.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"

#include "model/records/Groupes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace ressources_planning {

constexpr uint8_t GClasse = 2, GPartie = 3, GGroupe = 1;

std::unique_ptr<std::vector<TEntreePeriode>>& TableDesPeriodesPlanning()
{
    static std::unique_ptr<std::vector<TEntreePeriode>> table;
    return table;
}

bool EntreePeriodePrecede(const TEntreePeriode& a, const TEntreePeriode& b)
{
    // Byte order of the week set, not calendar order; the insertion below needs only a strict
    // order that tells different sets apart.
    const int c = std::memcmp(a.Semaines.Octets, b.Semaines.Octets, sizeof a.Semaines.Octets);
    return c != 0 ? c < 0 : a.Libelle < b.Libelle;
}

// The weeks of the relation that decides, or none when no relation decides.
std::optional<TypeDomaineHebdomadaire> SemainesDeRelation(uint8_t genre, uint32_t ressource, uint32_t cours)
{
    // No relation and a relation without common weeks stay distinct: the second gives an engaged,
    // empty set, which still ends the search in SemainesParticipation.
    if (!ChercherRelationDansSemaines(genre, ressource, cours, true, false, TypeDomaineHebdomadaire::Toutes()))
        return std::nullopt;
    TypeDomaineHebdomadaire semaines;
    SemainesCommunesRessourceDuCours(genre, ressource, cours, semaines, TypeDomaineHebdomadaire::Toutes());
    return semaines;
}

std::optional<TypeDomaineHebdomadaire> SemainesParticipation(uint8_t genre, uint32_t ressource, uint32_t cours,
                                                             int32_t genreImprime)
{
    if (auto s = SemainesDeRelation(genre, ressource, cours))
        return s;
    std::optional<TypeDomaineHebdomadaire> trouve;
    if (genreImprime == GClasse && genre == GClasse) {
        for (uint32_t partie : PartiesDeLaClasse(ressource))
            if ((trouve = SemainesDeRelation(GPartie, partie, cours)))
                break;
    } else if (genreImprime == GPartie && genre == GPartie) {
        // The class's weeks are only a fallback: a related group replaces them outright, the two
        // sets are not merged.
        trouve = SemainesDeRelation(GClasse, ClasseDePartie(ressource), cours);
        ParcourirGroupesDeComposante(GPartie, ressource, [&] {
            const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
            if (auto s = SemainesDeRelation(GGroupe, groupe, cours)) {
                trouve = s;
                return true;
            }
            return false;
        });
    }
    return trouve;
}

} // namespace ressources_planning

using namespace ressources_planning;

std::vector<TEntreePeriode>& TablePeriodes()
{
    if (!TableDesPeriodesPlanning())
        TableDesPeriodesPlanning() = std::make_unique<std::vector<TEntreePeriode>>();
    return *TableDesPeriodesPlanning();
}

void CreerTablePeriodes()
{
    // Replaces a table already there, so a reference taken earlier from TablePeriodes no longer
    // holds, as after LibererTablePeriodes.
    TableDesPeriodesPlanning() = std::make_unique<std::vector<TEntreePeriode>>();
}

void LibererTablePeriodes()
{
    TableDesPeriodesPlanning().reset();
}

void RemplirTablePeriodes(const TypeDomaineHebdomadaire& semainesChoisies, uint32_t periodeChoisie,
                          int32_t periodeCalendrier)
{
    // Entries are added to what the table already holds; it is not emptied here.
    std::vector<TEntreePeriode>& table = TablePeriodes();
    TPeriode* h = HandlePeriodes();
    if (!h)
        return;
    const bool choisie = !EstDomaineAnneeComplete(semainesChoisies);
    // The record numbers are gathered first because the loop below reads records through this same
    // handle, which would disturb the walk along the index.
    std::vector<uint32_t> periodes;
    {
        XiPositionGuard garde(h);
        for (bool ok = XiPremier(h, IndexPeriodeDomaineLibelle); ok; ok = XiSuivant(h, IndexPeriodeDomaineLibelle))
            periodes.push_back(XiNumeroCourant(h));
    }
    for (uint32_t n : periodes) {
        // With chosen weeks, each turn builds the same entry: for 5 periods, the first is inserted
        // and the other 4 are refused as duplicates.
        const uint32_t periode = choisie ? periodeChoisie : n;
        if (!PeriodeExiste(periode))
            continue;
        TEntreePeriode e;
        e.Periode = periode;
        e.Semaines = DomaineSemainesPeriode(periode);
        e.Libelle = LibellePeriode(periode);
        {
            // The abbreviation comes from the current record, hence the read, and the guard around
            // it. If the read fails the entry is still added, with an empty abbreviation.
            XiPositionGuard garde(h);
            if (XiLireArticle(h, periode))
                e.Abreviation = AbreviationPeriodeCourante();
        }
        e.PeriodeCalendrier = periodeCalendrier;
        auto place = std::lower_bound(table.begin(), table.end(), e, EntreePeriodePrecede);
        if (place != table.end() && !EntreePeriodePrecede(e, *place))
            continue; // the unique index refuses it
        table.insert(place, std::move(e));
    }
}

bool ParticipeAuCoursSurPeriode(uint8_t genre, uint32_t ressource, uint32_t cours, int32_t genreImprime,
                                const TypeDomaineHebdomadaire& semaines)
{
    const auto s = SemainesParticipation(genre, ressource, cours, genreImprime);
    // One shared week is enough: a relation over weeks 1 to 10 meets a period over weeks 10 to 20.
    return s && !(*s & semaines).EstVide();
}

bool ParticipeToutesSemaines(uint8_t genre, uint32_t ressource, uint32_t cours, int32_t genreImprime)
{
    const auto s = SemainesParticipation(genre, ressource, cours, genreImprime);
    // Relations are not added up: if the first related part of a class covers half the year and
    // another part the other half, the answer is false.
    return s && EstDomaineAnneeComplete(*s);
}
