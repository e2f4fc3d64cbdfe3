/*
 * Answers yes-or-no questions about the current course for the extraction, which reaches them
 * through hooks. The tests start from the table's current record and answer false when there is
 * none. Those that read other courses themselves do so under a position guard, and those that
 * build resource or site lists free them before returning the result.
 */
#include "courses/ProblemesCours.h"

#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/WinExtra.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/records/Cours.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/moves/WinEvaluation.h"
#include "settings/Sites.h"

#include <utility>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

// The current course when it is a record of the table.
TCours* CoursLu()
{
    // Callers can use the handle without further checks: a null table and a position on no record
    // both give null.
    TCours* h = TableCoursCourante();
    return h != nullptr && XiNumeroCourant(h) != 0 ? h : nullptr;
}

} // namespace

// Adds up, for each resource, the durations of the sons that hold it. With a father of 4 and two
// sons of 2, a resource in both sums to 4 and is fine, while one in a single son sums to 2 and
// makes the course asynchronous. A resource found in no son does not count.
bool CoursCourantAsynchrone(const S& semaines)
{
    TCours* h = CoursLu();
    if (h == nullptr || h->Parente != ParenteCours::Pere)
        return false;
    const uint32_t pere = XiNumeroCourant(h);
    // Copied before the sons are read, because reading a son replaces the contents of the record
    // behind h.
    const uint32_t duree = h->Duree;
    std::vector<std::pair<uint32_t, uint32_t>> fils;
    {
        XiPositionGuard garde(h);
        for (uint32_t f : ListerCoursFils(pere))
            if (XiLireArticle(h, f))
                fils.emplace_back(f, h->Duree);
    }
    TListesParGenre listes{};
    ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, semaines);
    bool asynchrone = false;
    for (uint8_t genre = 0; genre < listes.size() && !asynchrone; ++genre)
        for (uint32_t i = 0; i < listes[genre].Nombre && !asynchrone; ++i) {
            bool present = false;
            uint32_t somme = 0;
            for (const auto& [f, d] : fils)
                if (NombreOccurrencesRessourceDansCours(genre, listes[genre].Elements[i], f, false, semaines) != 0) {
                    present = true;
                    somme += d;
                }
            asynchrone = present && somme != duree;
        }
    // The loops stop through their conditions rather than a return, so the lists are freed
    // whatever the answer.
    for (TListeCardinaux& l : listes)
        LibererListeCardinaux(l);
    return asynchrone;
}

bool CoursCourantNonConstantSurAnnee(uint32_t calendrier)
{
    return CoursLu() != nullptr && !CoursCompatibleCalendrier(calendrier);
}

bool CoursCourantMalPlace()
{
    TCours* h = CoursLu();
    if (h == nullptr || !CoursEstPlace(*h))
        return false;
    const uint32_t cours = XiNumeroCourant(h), place = h->Place;
    // Only the weeks on which the course is actually placed are judged; without any, it is not
    // reported.
    const S semaines = SemainesEffectivesCoursCourant(S::Toutes(), false, true) & S(h->DomaineCours);
    if (semaines.EstVide())
        return false;
    XiPositionGuard garde(h);
    // Any mode but the placement's own computes the per-place values alone.
    constexpr int32_t ValeursSeules = 1;
    TContextePlacementDeplacements& contexte = ContexteDeplacementsInstalle();
    // When the evaluation fails, or gives no value for this place, the course is not reported
    // either.
    if (!EvaluerPlacesCours(contexte, cours, ValeursSeules, false, semaines, {}) || !contexte.Valeurs ||
        place >= contexte.Valeurs->NombrePlaces())
        return false;
    // True only when no placed week escapes the forbidden ones: placed on weeks 3 and 4 with only
    // 3 forbidden, week 4 remains and the answer is false.
    return (MotSemaines(semaines) & ~contexte.Valeurs->DomaineInterdit(place) & MasqueSemainesAnnee) == 0;
}

bool CoursCourantProblemeSite(const S& semaines)
{
    TCours* h = CoursLu();
    TJeuDeContraintesCours* jeu = ContexteDeplacementsInstalle().JeuNormal.get();
    if (h == nullptr || jeu == nullptr)
        return false;
    XiPositionGuard garde(h);
    const uint32_t site = SiteDuCours(semaines & S(h->DomainePotentiel));
    if (site == 0)
        return false;
    TListeCardinaux sites{}, refuses{};
    InitialiserListeCardinaux(sites);
    InitialiserListeCardinaux(refuses);
    AjouterDansListeTrieeSansDoublon(site, sites);
    jeu->SitesIncompatibles(sites, true, refuses, semaines, false);
    bool probleme = false;
    // Entries equal to 0 in the refused list are not sites and do not make a problem.
    for (uint32_t i = 0; i < refuses.Nombre; ++i)
        probleme = probleme || refuses.Elements[i] != 0;
    LibererListeCardinaux(sites);
    LibererListeCardinaux(refuses);
    return probleme;
}

bool CoursCourantAProblemeSalle(bool capacite, bool nombreProfesseurs, const S& semaines)
{
    TCours* h = CoursLu();
    if (h == nullptr)
        return false;
    const auto probleme = [&] {
        return (capacite && SallesTropPetitesPourCoursCourant(semaines)) ||
               (nombreProfesseurs && MoinsDeSallesQueDeProfesseursCoursCourant(semaines));
    };
    // The same test runs on each son visited, which the traversal makes current; a non-zero result
    // means that one reported a problem.
    if (h->Parente == ParenteCours::Pere)
        return ParcourirCoursFilsDuCoursCourant([&] { return probleme() ? 1 : 0; }) != 0;
    return probleme();
}

void InscrireProblemesCours()
{
    VOK_UNITE_INSCRITE();
    CrochetsExtraction& k = CrochetsDeLExtraction();
    // The weeks are read inside the lambdas, so each call uses the extraction's weeks of that
    // moment and not those at registration.
    k.CoursCourantAsynchrone = [] { return CoursCourantAsynchrone(EtatExtraction().Semaines); };
    k.CoursCourantNonConstantSurAnnee = CoursCourantNonConstantSurAnnee;
    k.CoursCourantMalPlace = CoursCourantMalPlace;
    k.CoursCourantProblemeSite = [] { return CoursCourantProblemeSite(EtatExtraction().Semaines); };
    k.CoursCourantAProblemeSalle = [](bool capacite, bool nombreProfesseurs) {
        return CoursCourantAProblemeSalle(capacite, nombreProfesseurs, EtatExtraction().Semaines);
    };
}
