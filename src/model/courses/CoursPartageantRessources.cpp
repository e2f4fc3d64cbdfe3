/*
 * Finds courses through the resources they use. The first function goes from the current course to
 * its resources, optionally to the resources linked to them, then to the courses using those, and
 * calls the routine on each; the second looks for a course with a room that stands for several.
 * Both put the course table's position back through a guard.
 */
#include "model/courses/CoursPartageantRessources.h"

#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RelationsSalles.h"

#include <algorithm>
#include <utility>
#include <vector>

bool ParcourirCoursPartageantRessources(uint8_t genre, const TRoutineCoursPartageant& routine, void* donnees,
                                        const TypeDomaineHebdomadaire& semaines, bool elargir)
{
    TCours* table = TableCoursCourante();
    const uint32_t courant = CoursCourant();
    if (table == nullptr || courant == 0 || semaines.EstVide() || !routine)
        return false;
    std::vector<std::pair<uint8_t, uint32_t>> ressources;
    ParcourirRessourcesDuCoursCourant(
        [&](const TVisiteRessource& v) {
            ressources.emplace_back(v.Genre, v.Ressource);
            return 0;
        },
        nullptr, false, semaines, false);
    if (elargir) {
        DrapeauxParcours lies;
        lies.parent = lies.contenus = lies.contenants = true;
        // A copy, because the loop appends to `ressources`, which could invalidate its iterators.
        // It also limits the widening to one step: resources added here are not widened in turn.
        const auto directes = ressources;
        for (const auto& [g, r] : directes)
            ParcourirRessourcesDeGenreAvecEleves(
                g, r,
                [&](const TVisiteRessource& v) {
                    ressources.emplace_back(v.Genre, v.Ressource);
                    return false;
                },
                lies, nullptr);
    }
    std::sort(ressources.begin(), ressources.end());
    // `unique` removes only neighbours, hence the sort: (1,7), (0,3), (1,7) becomes (0,3), (1,7),
    // and no resource is walked twice.
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());

    XiPositionGuard garde(table);
    std::vector<uint32_t> cours;
    for (const auto& [g, r] : ressources) {
        // The genre is tested after the widening, so a class reached from one of its parts counts
        // when classes are asked for.
        if (genre != TousGenresRessources && g != genre)
            continue;
        ParcourirCoursDeRessourceParStatuts(g, r, TousStatutsCours, semaines, {}, [&]() -> int32_t {
            cours.push_back(XiNumeroCourant(table));
            return 0;
        });
    }
    // A course sharing two resources was listed twice, and the current course shares its resources
    // with itself; both are removed here.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    std::erase(cours, courant);
    // A course that can no longer be read, for instance after an earlier call of the routine, is
    // skipped.
    for (uint32_t c : cours)
        if (XiLireArticle(table, c) && routine(c, donnees))
            return true;
    return false;
}

bool ExisteCoursAvecSalleMultiple(const TypeDomaineHebdomadaire& semaines)
{
    TCours* table = TableCoursCourante();
    if (table == nullptr || semaines.EstVide())
        return false;
    XiPositionGuard garde(table);
    for (bool encore = XiPremier(table, 0); encore; encore = XiSuivant(table, 0)) {
        const int32_t trouve = ParcourirRessourcesDeGenreDuCours(
            XiNumeroCourant(table), GenreRessource::Salle,
            [](const TVisiteRessource& v) {
                // Any count other than 1 qualifies, 0 included; a non-zero root group is enough by
                // itself. The value 1 ends the walk.
                return NombreDOccurencesRessource(GenreRessource::Salle, v.Ressource) != 1 ||
                               GroupeDeSallesRacine(v.Ressource) != 0
                           ? 1
                           : 0;
            },
            semaines, false, false, nullptr);
        if (trouve != 0)
            return true;
    }
    return false;
}
