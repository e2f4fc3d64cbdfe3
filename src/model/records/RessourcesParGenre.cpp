/*
 * Fills and transforms sets that hold one list of numbers per genre. The walks of a course or of a
 * genre's table call back for each resource visited, and the callback adds it to the set or takes
 * it out. The group searches at the end gather a course's classes and parts in a local set, then
 * compare it with the components of groups. A list holds either record numbers or index positions,
 * and nothing in it tells which, so the caller must keep track.
 */
#include "model/records/RessourcesParGenre.h"

#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/ParcoursRelationsCoursRessource.h"

void AjouterRessourcesDuCours(const TypeDomaineHebdomadaire& semaines, RessourcesParGenre& r)
{
    // The set travels through the walk as an untyped context, since the callback captures nothing.
    // The two course walks don't take their arguments in the same order: here a flag comes before
    // the weeks.
    ParcourirRessourcesDuCoursCourant([](const TVisiteRessource& v) { return int32_t(AjouterRessourceParGenre(v)); },
                                      &r, false, semaines, false);
}

void AjouterRessourcesDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, RessourcesParGenre& r)
{
    ParcourirRessourcesDuCours(cours, [](const TVisiteRessource& v) { return int32_t(AjouterRessourceParGenre(v)); },
                               &r, semaines, false, false);
}

namespace {

// A part brings its parent class and a class its contents; other genres bring nothing more. Adding
// and removing share these flags, so a removal visits the same companions as the addition did.
DrapeauxParcours DrapeauxDeGenre(uint8_t genre)
{
    DrapeauxParcours d;
    d.parent = genre == GenreRessource::Partie;
    d.contenus = genre == GenreRessource::Classe;
    return d;
}

} // namespace

void AjouterRessourcesDeGenre(RessourcesParGenre& r, uint8_t genre)
{
    ParcourirRessourcesDeGenre(genre, AjouterRessourceParGenre, &r, DrapeauxDeGenre(genre));
}

void RetirerRessourcesDeGenre(RessourcesParGenre& r, uint8_t genre)
{
    ParcourirRessourcesDeGenre(genre, RetirerRessourceParGenre, &r, DrapeauxDeGenre(genre));
}

// To be run once on a set: a second run would take the positions for record numbers.
void ConvertirRessourcesParGenreEnPositions(RessourcesParGenre& r)
{
    for (uint8_t g = 0; g < NombreGenresRessources; ++g) {
        TListeCardinaux& liste = r.Listes[g];
        if (liste.Elements == nullptr || liste.Nombre == 0)
            continue;
        // The numbers are read from a copy because the list itself is emptied and refilled.
        // Positions don't follow the order of the records: with record 3 at position 5, record 7
        // dead and record 9 at position 1, the list 3, 7, 9 becomes 1, 5.
        TListeCardinaux copie{};
        CopierListeCardinaux(liste, copie);
        LibererListeCardinaux(liste);
        InitialiserListeCardinaux(liste);
        for (uint32_t i = 0; i < copie.Nombre; ++i)
            if (RessourceExiste(g, copie.Elements[i]))
                AjouterDansListeTrieeSansDoublon(PositionDeRessource(g, copie.Elements[i]), liste);
        LibererListeCardinaux(copie);
    }
}

void AjouterPositionRessourceParGenre(RessourcesParGenre& r, uint8_t genre)
{
    // A genre out of range is ignored, as it would index past the lists.
    if (genre < NombreGenresRessources)
        AjouterDansListeTrieeSansDoublon(PositionRessourceCourante(genre), r.Listes[genre]);
}

namespace {

// The classes and parts of the course in the weeks (every relation with `toutes`).
void ClassesEtPartiesDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool toutes,
                             RessourcesParGenre& ensemble)
{
    // One walk per genre, both into the same set; resources of other genres, such as teachers or
    // rooms, never enter it and so can't upset the comparison with a group.
    for (uint8_t genre : {uint8_t(GenreRessource::Classe), uint8_t(GenreRessource::Partie)})
        ParcourirRessourcesDeGenreDuCours(
            cours, genre,
            [](const TVisiteRessource& v) {
                AjouterRessourceParGenre(v);
                return 0;
            },
            semaines, toutes, false, &ensemble);
}

} // namespace

bool GroupesDesClassesDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TListeCardinaux& groupes)
{
    RessourcesParGenreLocales ensemble;
    ClassesEtPartiesDuCours(cours, semaines, false, ensemble.r);
    GroupesDeComposantes(ensemble.r, groupes);
    // The answer is read from the list's count after the search.
    return groupes.Nombre != 0;
}

bool GroupeCorrespondAuCours(uint32_t cours, uint32_t groupe)
{
    RessourcesParGenreLocales ensemble;
    // Every relation is taken here, so a part attached for a single week counts as much as one
    // present all year. The search above, limited to its weeks, can therefore find a group that
    // this test refuses.
    ClassesEtPartiesDuCours(cours, TypeDomaineHebdomadaire::DeA(1, 52), true, ensemble.r);
    return GroupeAMemesComposantes(groupe, ensemble.r);
}
