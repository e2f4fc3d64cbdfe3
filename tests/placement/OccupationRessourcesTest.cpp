#include <gtest/gtest.h>

#include "model/records/Partitions.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "placement/model/OccupationRessources.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/RecherchePlace.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/ResolutionEchecs.h"
#include "support/EcoleCalcul.h"

#include <map>
#include <utility>
#include <vector>

namespace {

using namespace vok::test;
using L = std::vector<uint32_t>;

// The courses in a place's way answered from the occupancy, each question asked of the relation walk too:
// on the placement school, a second class split in parts, a group of parts of both classes, a room of 3
// occurrences.
class OccupationRessources : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(ContextePlacement().Verifications.OccupationRessources, TVerificationOccupationRessources{.Active = true});
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        ASSERT_TRUE(CreerPartition("Langues", classe2, GenreGeneration::PourDedoublement));
        langues = XiNumeroCourant(cadre::Handle(TablePartition));
        ASSERT_TRUE(CreerPartieDeClasse("6B1", classe2, langues, false));
        partie3 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie1, GPartie));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie3, GPartie));
        labo = Salle("Labo", 3);
    }
    // A course of 2 places of its own teacher with these resources, placed at the place over the weeks when
    // one is given.
    uint32_t CoursDe(std::initializer_list<RessourceCours> ressources, uint32_t place = NONPLACE(),
                     uint8_t periode = PeriodeCours::SemaineAB)
    {
        const uint32_t cours = CoursSeul(2, periode);
        for (const RessourceCours& r : ressources)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, r.Ressource, r.Genre, Lire(cours).DomainePotentiel));
        if (place != NONPLACE())
            Placer(cours, place, Lire(cours).DomainePotentiel);
        return cours;
    }
    // The courses in the way of the course at the place over the weeks of the period (whether the search
    // gives the place up is the solver's rule, not asked here).
    static L Genants(uint32_t cours, uint32_t place, uint8_t periode = PeriodeCours::SemaineAB)
    {
        const S semaines = periode == PeriodeCours::SemaineA   ? SemainesA()
                           : periode == PeriodeCours::SemaineB ? SemainesB()
                                                               : S::Toutes();
        L genants;
        TRecherchePlace carte(ContextePlacement(), 8, 0, S::Toutes(), 5);
        ChercherCoursGenantsALaPlace(ContextePlacement(), genants, carte, cours, place, periode, semaines, 2, 3, 0);
        return genants;
    }
    static uint64_t Differentes() { return ContextePlacement().Verifications.OccupationRessources.Differentes; }

    uint32_t langues = 0, partie3 = 0, labo = 0;
};

TEST_F(OccupationRessources, ClassesAndTheirPartsMeetEachOtherAndTheGroupsOfThem)
{
    // At 32: a course of the first class's first part; at 34 one of the group, which holds its parts.
    const uint32_t surPartie = CoursDe({{GPartie, partie1}}, 32);
    const uint32_t surGroupe = CoursDe({{GGroupe, groupe}, {GPartie, partie1}, {GPartie, partie3}}, 34);
    const struct {
        uint8_t Genre;
        uint32_t Ressource;
        uint32_t Place;
        L Attendus;
    } cas[] = {
        {GClasse, classe1, 32, {surPartie}},  // a class and its part
        {GPartie, partie1, 32, {surPartie}},  // the same part
        {GPartie, partie2, 32, {}},           // the other part of the same partition
        {GClasse, classe2, 34, {surGroupe}},  // a class and the group of one of its parts
        {GClasse, classe1, 34, {surGroupe}},  // the group crosses both classes
        {GPartie, partie2, 34, {}},
        {GPartie, partie1, 2, {c1}},          // a part and a whole-class lesson of its class, either part
        {GPartie, partie2, 2, {c1}},
        {GPartie, partie3, 2, {}},            // a part of the other class
    };
    for (const auto& k : cas) {
        const uint32_t x = CoursDe({{k.Genre, k.Ressource}});
        EXPECT_EQ(Genants(x, k.Place), k.Attendus) << "ressource " << int(k.Genre) << "/" << k.Ressource << " à "
                                                   << k.Place;
    }
    EXPECT_GT(ContextePlacement().Verifications.OccupationRessources.Verifiees, 0u);
    EXPECT_EQ(Differentes(), 0u);
}

TEST_F(OccupationRessources, ARoomOfThreeOccurrencesHasACourseInTheWayOnlyWhenFull)
{
    const uint32_t x = CoursDe({{GSalle, labo}});
    const uint32_t a = CoursDe({{GSalle, labo}}, 32);
    CoursDe({{GSalle, labo}}, 32);
    EXPECT_EQ(Genants(x, 32), L{});
    const uint32_t c = CoursDe({{GSalle, labo}}, 33);
    // Three occurrences taken at 33: one course must leave, the first of those equally good.
    EXPECT_EQ(Genants(x, 32), L{a});
    EXPECT_EQ(Genants(x, 34), L{});
    // From 33 on only c and x: nothing in the way.
    Placer(c, 36, S::Toutes());
    EXPECT_EQ(Genants(x, 32), L{});
    EXPECT_EQ(Differentes(), 0u);
}

TEST_F(OccupationRessources, FortnightCoursesMeetOnlyOverTheirWeeks)
{
    // coursA and coursB share the second class at 24, in weeks A and weeks B.
    const uint32_t x = CoursDe({{GClasse, classe2}});
    EXPECT_EQ(Genants(x, 24, PeriodeCours::SemaineA), L{coursA});
    EXPECT_EQ(Genants(x, 24, PeriodeCours::SemaineB), L{coursB});
    EXPECT_EQ(Genants(x, 25), (L{coursA, coursB}));
    EXPECT_EQ(Differentes(), 0u);
}

// The one road's moves and the writes outside it are followed alike, and so are relations added.
TEST_F(OccupationRessources, TheOccupancyFollowsTheRoadTheRecordsAndTheRelations)
{
    const uint32_t x = CoursDe({{GClasse, classe2}});
    EXPECT_EQ(Genants(x, 9), L{c2});
    PlacerCours(ContextePlacement(), c2, EtatCours::Pose, true, 12, PeriodeCours::SemaineAB, S::Toutes(), true);
    ASSERT_EQ(Lire(c2).Place, 12u);
    const TOccupationRessources& occupation = ContextePlacement().OccupationRessources;
    EXPECT_TRUE(occupation.Occupants(GClasse, classe2, 9).empty());
    EXPECT_EQ(occupation.Occupants(GClasse, classe2, 12).size(), 1u);
    EXPECT_EQ(Genants(x, 9), L{});
    EXPECT_EQ(Genants(x, 12), L{c2});
    // Written outside the road: read again from its record.
    Placer(c2, 9, S::Toutes());
    EXPECT_EQ(Genants(x, 12), L{});
    EXPECT_EQ(Genants(x, 9), L{c2});
    // A course given the class since: the relations changed, the occupancy is made again.
    const uint64_t constructions = ContextePlacement().Verifications.OccupationRessources.Constructions;
    ASSERT_TRUE(AjouterRessourceAuCours(c11, classe2, GClasse, S::Toutes()));
    EXPECT_EQ(Genants(x, 35), L{c11});
    EXPECT_EQ(ContextePlacement().Verifications.OccupationRessources.Constructions, constructions + 1);
    EXPECT_EQ(Differentes(), 0u);
}

// What the drawing together of a part's courses reads: per place and weeks, how many courses of the class's
// parts not linked to it stand there, the evaluated course and its sons left out. Kept as the courses move on
// the road and outside it, as their weeks change and as the parts are linked or unlinked; always what a walk
// of those parts' occupants gives.
TEST_F(OccupationRessources, TheOtherPartsOfAClassAreGatheredByPlaceAndWeeks)
{
    // The second class's parts: 6B1 (partie3), 6B2, 6B3.
    ASSERT_TRUE(CreerPartieDeClasse("6B2", classe2, langues, false));
    const uint32_t q = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(CreerPartieDeClasse("6B3", classe2, langues, false));
    const uint32_t r = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(LierPartiesDeClasse(partie3, r, false));
    const uint32_t x = CoursDe({{GPartie, partie3}, {GPartie, q}}, 16);  // the course evaluated, on two parts
    const uint32_t a = CoursDe({{GPartie, q}}, 32);
    const uint32_t b = CoursDe({{GPartie, q}}, 32, PeriodeCours::SemaineA);
    CoursDe({{GPartie, r}}, 40);                                         // a linked part: left out
    const uint32_t e = CoursDe({{GPartie, q}, {GPartie, partie3}}, 6);  // another course on both
    using Cle = std::pair<uint32_t, uint64_t>;
    TOccupationRessources& occupation = ContextePlacement().OccupationRessources;
    auto gathered = [&] {
        occupation.Actualiser();
        std::map<Cle, uint32_t> vu;
        occupation.ParcourirAutresParties(partie3, x, [&](uint32_t place, uint64_t semaines, uint32_t nombre) {
            EXPECT_TRUE(vu.emplace(Cle{place, semaines}, nombre).second) << "place " << place;
        });
        return vu;
    };
    // The same from the occupants of the other parts, walked.
    auto walked = [&](std::initializer_list<uint32_t> autres) {
        std::map<Cle, uint32_t> vu;
        for (const uint32_t partie : autres)
            for (uint32_t place = 0; place < occupation.Places(); ++place)
                for (const TOccupantRessource& o : occupation.Occupants(GPartie, partie, place))
                    if (o.Cours != x)
                        ++vu[{place, MotSemaines(occupation.Cours(o.Cours)->DomaineCours & o.Semaines)}];
        return vu;
    };
    EXPECT_EQ(gathered(), walked({q})) << "x left out at 16-17";
    uint32_t a32 = 0;
    for (const auto& [cle, nombre] : gathered())
        a32 += cle.first == 32 ? nombre : 0;
    EXPECT_EQ(a32, 2u);
    PlacerCours(ContextePlacement(), a, EtatCours::Pose, true, 6, PeriodeCours::SemaineAB, S::Toutes(), true);
    Placer(b, 34, SemainesA());                    // outside the road
    Placer(e, 20, SemainesB());                    // its weeks change
    EXPECT_EQ(gathered(), walked({q}));
    EXPECT_EQ(gathered().at({6, MotSemaines(S::Toutes())}), 1u);
    ASSERT_TRUE(DelierPartiesDeClasse(partie3, r));
    EXPECT_EQ(gathered(), walked({q, r})) << "unlinked, the third part counts";
    EXPECT_EQ(Differentes(), 0u);
}

} // namespace
