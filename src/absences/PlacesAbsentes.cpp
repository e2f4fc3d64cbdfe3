/*
 * Fills one shared array of cells, one per calendar place of a week, with the courses of a
 * resource that teachers' absences touch. The cells must be created before a calculation, which
 * empties them, lists the resources to walk, picks the teachers who count for each placed course,
 * and enters their absences where they overlap it. The result stays in the array until the next
 * calculation or the release.
 */
#include "absences/PlacesAbsentes.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/WinEquipePedagogique.h"

#include <algorithm>
#include <utility>

std::vector<TPlaceAbsente>& PlacesAbsentes()
{
    static std::vector<TPlaceAbsente> places;
    return places;
}

void CreerPlacesAbsentes() { PlacesAbsentes().assign(NombrePlacesSemaineCalendaire(), {}); }

// Swapping with an empty temporary gives the memory back, which clear() alone would not guarantee.
void LibererPlacesAbsentes() { std::vector<TPlaceAbsente>().swap(PlacesAbsentes()); }

void CalculerPlacesAbsentes(uint8_t genre, uint32_t ressource, bool partiesAvecClasse, bool classeAvecPartie)
{
    using S = TypeDomaineHebdomadaire;
    std::vector<TPlaceAbsente>& places = PlacesAbsentes();
    // The reset comes before the checks, so a call that returns early leaves empty cells, not
    // those of the previous resource.
    for (TPlaceAbsente& p : places)
        p = {};
    const uint32_t W = NombrePlacesSemaineCalendaire();
    TCours* c = TableCoursCourante();
    if (c == nullptr || W == 0 || places.size() < W)
        return;
    const S semaines = SemainesGrilleAbsenceClasse();
    // Only the first week of the set fills the cells; the whole set still bounds the course walk
    // and the teachers gathered.
    const int32_t w = TMethodesDomaine::PremiereSemaine(semaines);
    if (w < 1)
        return;

    std::vector<std::pair<uint8_t, uint32_t>> ressources;
    if (genre == GenreRessource::Partie && classeAvecPartie)
        ressources.emplace_back(GenreRessource::Classe, ClasseDePartie(ressource));
    ressources.emplace_back(genre, ressource);
    if (genre == GenreRessource::Classe && partiesAvecClasse)
        for (const uint32_t partie : PartiesDeLaClasse(ressource))
            ressources.emplace_back(GenreRessource::Partie, partie);

    // An absence's range within the week: its start and end there, clipped to the week.
    const auto dansSemaine = [&](uint32_t debut, uint32_t fin) {
        // Absence places run on through the year: with W = 70, week 3 covers 140 to 209, and an
        // absence from 130 to 150 becomes 0 to 10. This holds only for an absence that meets the
        // week, so that is tested before the call.
        const uint32_t a = debut >= W * uint32_t(w - 1) ? debut % W : 0;
        const uint32_t b = fin <= W * uint32_t(w) - 1 ? fin % W : W - 1;
        return std::pair{a, b};
    };
    XiPositionGuard garde(c);
    for (const auto& paire : ressources) {
        const uint8_t g = paire.first;
        const uint32_t r = paire.second;
        ParcourirCoursDeRessourceParStatuts(g, r, TousStatutsCours, semaines, DrapeauxRelations{}, [&]() -> int32_t {
            const uint32_t cours = CoursCourant();
            if (c->Parente == ParenteCours::Pere ||
                (c->Etat != EtatCours::Impose && c->Etat != EtatCours::ToujoursPose && c->Etat != EtatCours::Pose) ||
                !DomaineCours(cours).Contient(w))
                return 0;
            const uint32_t debutCours = PlaceReelleDansSemaine(PlaceCoursCourant());
            // A duration of 0 counts as one place; otherwise the unsigned subtraction would put
            // the end before the start, or wrap round at place 0.
            const uint32_t finCours = debutCours + std::max<uint32_t>(c->Duree, 1) - 1;
            std::vector<uint32_t> professeurs;
            // Without co-teaching, a teacher's courses are met by that teacher's own absences
            // only; otherwise the course's teachers are gathered.
            if (g == GenreRessource::Professeur && c->CoEnseignement == 0) {
                professeurs.push_back(r);
            } else {
                // Distribution modes past "Aucun" (0) and "Simple" (1) share the teachers among the students:
                // there every teacher's absence counts, as for a room.
                const bool parPrecision = g != GenreRessource::Professeur &&
                                          (c->ModeRepartition <= 1 || g == GenreRessource::Salle);
                RessourcesParGenreLocales rg;
                AjouterRessourcesDuCours(semaines, rg.r);
                const TListeCardinaux& l = rg.r.Listes[GenreRessource::Professeur];
                professeurs.assign(l.Elements, l.Elements + l.Nombre);
                const auto& precision = CrochetsDeLEquipePedagogique().ProfesseursPrecisionCours;
                // In mode 2 a class keeps every teacher while a room is still filtered; without
                // the hook, nobody is removed.
                if (parPrecision && precision) {
                    // Only the teachers the course's precision gives this resource.
                    std::vector<uint32_t> siens;
                    {
                        XiPositionGuard position(c);
                        siens = precision(g, r, cours, semaines);
                    }
                    std::erase_if(professeurs, [&](uint32_t p) {
                        return std::find(siens.begin(), siens.end(), p) == siens.end();
                    });
                }
            }
            for (const uint32_t professeur : professeurs)
                ParcourirAbsencesDeRessource(GenreRessource::Professeur, professeur, [&] {
                    const TAbsence* a = AbsenceCourante();
                    if (a == nullptr || !AbsenceDansSemaine(a->PlaceDebut, a->PlaceFin, w))
                        return uint8_t(0);
                    const uint32_t absence = XiNumeroCourant(cadre::Handle(TableAbsence));
                    const auto [debut, fin] = dansSemaine(a->PlaceDebut, a->PlaceFin);
                    // Both ranges are inclusive: a course on 12 to 15 and an absence on 14 to 30
                    // fill cells 14 and 15. The test against W keeps a course running past the
                    // week's end inside the array.
                    for (uint32_t q = std::max(debutCours, debut); q <= std::min(finCours, fin) && q < W; ++q) {
                        // The three lists grow together, so one index names the same entry in
                        // each; two absences on one course give two entries.
                        places[q].Absences.push_back(absence);
                        places[q].Cours.push_back(cours);
                        places[q].Marques.push_back(false);
                    }
                    return uint8_t(0);
                });
            return 0;
        });
    }
}
