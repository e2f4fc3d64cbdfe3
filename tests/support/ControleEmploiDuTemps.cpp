/*
 * Recounts, from the tables alone, the rules a timetable breaks. A pass over the course-resource
 * relations builds, for each resource, the list of place ranges it is held in, with their weeks;
 * courses outside the week or in a closed half-day are noted on the way. The checks that follow
 * compare that map with the resources' capacities, with the class of each part and with the hard
 * unavailabilities.
 */
#include "support/ControleEmploiDuTemps.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace vok::test {

namespace {

// The counter passed is one of n's own, so the limit of three texts applies to each kind of fault:
// a fourth is counted but not described.
void NoterInfraction(TInfractionsEmploiDuTemps& n, uint32_t& compte, const std::string& texte)
{
    if (++compte <= 3)
        n.Details += texte + "\n";
}

} // namespace

TInfractionsEmploiDuTemps ParcourirEmploiDuTemps(const TDimensionsGrille& dimensions)
{
    TInfractionsEmploiDuTemps n;
    // Walked in the middle of a run too: the tables it reads keep their current records.
    XiPositionGuard gardeCours(TableCoursCourante()), gardeRelations(cadre::Handle(TableRelationCoursRessource)),
        gardeParties(cadre::Handle(TablePartieDeClasse)), gardeProfesseurs(cadre::Handle(TableProfesseur)),
        gardeDisponibilites(cadre::Handle(TableDisponibilite));
    const uint32_t parSemaine = uint32_t(dimensions.NombrePlacesParSemaine);
    using TCle = std::pair<uint8_t, uint32_t>; // placement genre, resource
    struct TOccupe {
        uint32_t Debut, Fin; // places of the week, Fin the last
        TypeDomaineHebdomadaire Semaines;
        uint32_t Cours;
        uint32_t Pere; // the course itself when it is no son
    };
    std::map<TCle, std::vector<TOccupe>> occupations;
    TCours* t = TableCoursCourante();
    // Answers a copy, because the next read changes the record t points to and a son must outlast
    // the reading of its father. A course that cannot be read gives a default one.
    auto lireCours = [t](uint32_t numero) { return XiLireArticle(t, numero) ? *t : TCours{}; };
    auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    // Copied first because they are gone through twice: the resources of all sons must be known
    // before the first father is judged.
    std::vector<TRelationCoursRessource> relations;
    for (bool ok = XiPremier(r, 0); ok; ok = XiSuivant(r, 0))
        relations.push_back(*r);
    std::map<uint32_t, std::set<TCle>> ressourcesDesFils;
    std::set<uint32_t> placees;
    // Packed records: their fields are copied out before use.
    auto cleDe = [](const TRelationCoursRessource& rel) {
        return TCle{uint8_t(rel.GenreRessource), uint32_t(rel.Ressource)};
    };
    // The resources of each father's sons.
    for (const TRelationCoursRessource& rel : relations)
        if (const TCours k = lireCours(rel.Cours); k.Parente == ParenteCours::Fils)
            ressourcesDesFils[uint32_t(k.CoursPere)].insert(cleDe(rel));
    for (const TRelationCoursRessource& rel : relations) {
        const uint32_t cours = rel.Cours;
        const TCours k = lireCours(cours);
        if (!CoursEstPlace(k) || k.Duree == 0)
            continue;
        // The father holds its sons' teachers and rooms where and when its sons stand: they count there,
        // the father for the rest of its own (its class) over its whole length.
        if (k.Parente == ParenteCours::Pere && ressourcesDesFils[cours].contains(cleDe(rel)))
            continue;
        uint32_t debut = k.Place, pereDuCours = cours;
        if (k.Parente == ParenteCours::Fils) {
            const TCours pere = lireCours(k.CoursPere);
            // A son's place is relative to its father's: a father at 20 and a son at 2 give place
            // 22.
            debut = pere.Place + k.Place;
            pereDuCours = k.CoursPere;
        }
        // The sum is one past the last place: in a week of 40, a course of 2 may start at 38 but
        // not at 39. Leaving the course out also keeps the index into compte within its week
        // further down.
        if (debut + k.Duree > parSemaine) {
            NoterInfraction(n, n.Doubles, "cours " + std::to_string(cours) + " hors de la semaine");
            continue;
        }
        // The resource is held only in the weeks the course and the relation have in common.
        const TypeDomaineHebdomadaire semaines = k.DomaineCours & rel.DomaineRelation;
        occupations[cleDe(rel)].push_back({debut, debut + k.Duree - 1, semaines, cours, pereDuCours});
        // A set, because a course comes back once per resource; sons are counted through their
        // father.
        if (k.Parente != ParenteCours::Fils)
            placees.insert(cours);
        // Counted per place and per relation: a course of 2 closed places with a teacher and a
        // class adds 4.
        for (uint32_t p = debut; p < debut + k.Duree; ++p)
            if (PlaceDansDemiJourneeFermee(p))
                NoterInfraction(n, n.Fermees, "cours " + std::to_string(cours) + " sur la demi-journée fermée de la place " +
                                       std::to_string(p));
    }
    n.Placees = uint32_t(placees.size());

    // A part's courses also count for its class, against the class's own courses (a son on a part
    // stands with its father on the class).
    std::map<uint32_t, uint32_t> classeDeLaPartie;
    auto* partie = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
    for (bool ok = XiPremier(partie, 0); ok; ok = XiSuivant(partie, 0))
        classeDeLaPartie[XiNumeroCourant(partie)] = uint32_t(partie->Classe);

    // How many courses the resource may hold at once. Rooms and teachers take it from their
    // records, where 0 counts as 1; a teacher that cannot be read and the other genres hold one.
    auto capacite = [](const TCle& cle) -> uint32_t {
        if (cle.first == GenreRessource::Salle)
            return std::max<uint32_t>(NombreDOccurencesSalle(cle.second), 1);
        if (cle.first == GenreRessource::Professeur) {
            auto* p = cadre::Article<TProfesseur>(TableProfesseur);
            return XiLireArticle(p, cle.second) ? std::max(uint32_t(p->NombreDOccurences), 1u) : 1;
        }
        return 1;
    };
    // One counter per place and week. Weeks run from 1 to 52, so 53 rows let s serve as the index
    // and row 0 stays unused: with 40 places, week 2 and place 5 fall at 85.
    std::vector<uint8_t> compte(size_t(parSemaine) * 53);
    for (const auto& [cle, liste] : occupations) {
        std::fill(compte.begin(), compte.end(), 0);
        const uint32_t occurrences = capacite(cle);
        // Testing for equality with the capacity plus one notes an overfull place once per week:
        // with a capacity of 1, the second course is noted and a third adds nothing.
        for (const TOccupe& o : liste)
            for (int32_t s = 1; s <= 52; ++s)
                if (o.Semaines.Contient(s))
                    for (uint32_t p = o.Debut; p <= o.Fin; ++p)
                        if (++compte[size_t(s) * parSemaine + p] == occurrences + 1)
                            NoterInfraction(n, n.Doubles, "ressource " + std::to_string(cle.first) + "/" +
                                                   std::to_string(cle.second) + " : plus de " +
                                                   std::to_string(occurrences) + " cours à la place " +
                                                   std::to_string(p) + " en semaine " + std::to_string(s));
        if (cle.first != GenreRessource::Partie)
            continue;
        const auto classe = occupations.find({GenreRessource::Classe, classeDeLaPartie[cle.second]});
        if (classe == occupations.end())
            continue;
        // Ranges overlap when each starts no later than the other ends: 3 to 4 and 4 to 6 share
        // place 4. Pere is the course's own number when it is no son, so a course held by both the
        // part and the class does not clash with itself. A clashing pair counts once, however many
        // weeks it shares.
        for (const TOccupe& o : liste)
            for (const TOccupe& c : classe->second)
                if (o.Debut <= c.Fin && c.Debut <= o.Fin && !(o.Semaines & c.Semaines).EstVide() &&
                    o.Pere != c.Cours)
                    NoterInfraction(n, n.ClassesEtParties, "cours " + std::to_string(o.Cours) +
                                                    " d'une partie en même temps que le cours " +
                                                    std::to_string(c.Cours) + " de sa classe");
    }

    // Hard unavailabilities of every resource (a room of a group read through its group is not
    // made by the generator).
    auto* d = cadre::Article<TDisponibilite>(TableDisponibilite);
    for (bool ok = XiPremier(d, 0); ok; ok = XiSuivant(d, 0)) {
        if (d->GenreDisponibilite != GD_IndisponibiliteDure)
            continue;
        // Counted before the resource is looked up, so the total includes lines whose resource no
        // placed course holds.
        ++n.LignesIndisponibles;
        const uint8_t genre = d->GenreArticle == GA_Professeur ? GenreRessource::Professeur
                              : d->GenreArticle == GA_Classe   ? GenreRessource::Classe
                              : d->GenreArticle == GA_Salle    ? GenreRessource::Salle
                                                               : uint8_t(0xFF);
        const uint32_t ressource = d->NumeroArticle, debut = d->PlaceDebut, fin = d->PlaceFin;
        const TypeDomaineHebdomadaire semaines = d->DomaineDisponibilite;
        const auto o = occupations.find(TCle{genre, ressource});
        if (o == occupations.end())
            continue;
        // PlaceFin is taken as the last unavailable place, like Fin, hence the inclusive
        // comparisons. Each course counts once per line it meets.
        for (const TOccupe& x : o->second)
            if (x.Debut <= fin && debut <= x.Fin && !(x.Semaines & semaines).EstVide())
                NoterInfraction(n, n.Indisponibles, "cours " + std::to_string(x.Cours) +
                                             " sur une indisponibilité de sa ressource " + std::to_string(genre) +
                                             "/" + std::to_string(ressource));
    }
    return n;
}

} // namespace vok::test
