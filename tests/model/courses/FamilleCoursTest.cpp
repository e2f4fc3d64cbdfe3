/*
 * Exercises the operations on the current course: weekly volume, extraction carried from fathers
 * to sons, testing whether a course still fits its place, recomputing occupation, and reducing a
 * context of resources. The tests build courses through the fixture, and each created or read
 * course becomes the current one, which most of the operations act on without taking a course as
 * argument. A test therefore makes the right course current before each such call. Installed hooks
 * stand for the rest of the program: they record what they are asked and give the answer the case
 * needs.
 */
#include <gtest/gtest.h>

#include "model/courses/FamilleCours.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/RelationsPartiesDeClasse.h"

#include <algorithm>
#include <vector>

namespace test_famille_cours {

using namespace vok::test;
namespace G = GenreRessource;

class FamilleCoursTest : public FixtureOperationsCours {};

TEST_F(FamilleCoursTest, AFatherWithoutSonsHasNoWeeklyVolume)
{
    // Durations are fractions of a day. The fixture gives each course a Duree of 2 places, so the
    // simple course below counts 2 x 1/48 = 1/24 of a day, one hour.
    InfosBase().DureePlace = 1.0 / 48; // half an hour
    const uint32_t pere = Cours(S::Toutes());
    TableCoursCourante()->Parente = ParenteCours::Pere;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    // Starts at a whole day, so the zero expected below proves that the call overwrites its
    // argument for a father without sons instead of leaving it alone.
    TypeDuree volume = AffecterDuree(1);
    VolumeHebdomadaireCoursCourant(volume);
    EXPECT_EQ(volume, AffecterDuree(0));
    // A simple course of two places counts its hour.
    Cours(S::Toutes());
    VolumeHebdomadaireCoursCourant(volume);
    EXPECT_EQ(volume, AffecterDuree(1.0 / 24));
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
}

TEST_F(FamilleCoursTest, TheUnusedResourceBitFollowsTheModeAndIsNeverSetOnASon)
{
    // Answers true for each course, so the result depends only on the Parente and ModeRepartition
    // of the case.
    Installer(CrochetsDesOperationsCours().ControleCoursCourantAvantCalcul, [](bool, bool) { return true; });
    struct Cas {
        uint8_t parente, mode;
        bool attendu;
    };
    // Modes 3 and 2 give the bit to a simple course and to a father, mode 0 does not, and a son
    // stays without it even in mode 3.
    for (const Cas& c : {Cas{ParenteCours::Simple, 3, true}, Cas{ParenteCours::Simple, 0, false},
                         Cas{ParenteCours::Fils, 3, false}, Cas{ParenteCours::Pere, 2, true}}) {
        Cours(S::Toutes(), PeriodeCours::SemaineAB, c.parente);
        TCours* t = TableCoursCourante();
        t->ModeRepartition = c.mode;
        // The two starting values differ only in bit 0x01, so the call has to change something in
        // each case. Bit 0x10 is present in both and checked afterwards, because the other flags
        // of InfosCours must survive the calculation.
        t->InfosCours = uint16_t(c.attendu ? 0x10 : 0x11);
        ASSERT_TRUE(XiModifier(t));
        CalculerBitRessourceInutilisee(false);
        EXPECT_EQ((t->InfosCours & C_BitRessourceInutilisee) != 0, c.attendu) << int(c.parente) << int(c.mode);
        EXPECT_EQ(t->InfosCours & 0x10, 0x10);
    }
}

TEST_F(FamilleCoursTest, SonsFollowTheirFathersExtraction)
{
    // Each son starts with the opposite of its father's flag, so both directions of the copy are
    // seen: filsExtrait goes from 0 to 1 and filsAutre from 1 to 0.
    const uint32_t extrait = Cours(S::Toutes());
    const uint32_t filsExtrait = Cours(S::Toutes());
    Famille(extrait, filsExtrait);
    const uint32_t autre = Cours(S::Toutes());
    const uint32_t filsAutre = Cours(S::Toutes());
    Famille(autre, filsAutre);
    for (auto [cours, valeur] : {std::pair{extrait, 1}, std::pair{filsExtrait, 0}, std::pair{autre, 0},
                                 std::pair{filsAutre, 1}}) {
        // Famille leaves the last son current, so each course is read again before its flag is
        // written.
        ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        TableCoursCourante()->EstExtrait = uint8_t(valeur);
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    PropagerExtractionAuxFils(true);
    EXPECT_EQ(+Lu(filsExtrait).EstExtrait, 1);
    EXPECT_EQ(+Lu(filsAutre).EstExtrait, 0);
    // With false, the son loses its flag although nothing here has reset its father's, which was
    // set to 1 above.
    PropagerExtractionAuxFils(false);
    EXPECT_EQ(+Lu(filsExtrait).EstExtrait, 0);
}

TEST_F(FamilleCoursTest, ACourseGoesBackToItsPlaceWhenItStillFits)
{
    bool libre = true;
    std::vector<uint32_t> essais;
    // The lambda captures libre by reference, so changing the variable later changes the answer
    // without installing the hook again.
    Installer(CrochetsDesOperationsCours().CoursPlacable, [&](uint32_t place, uint32_t duree, uint8_t, const S&) {
        essais.push_back(place);
        EXPECT_EQ(duree, 2u);
        EXPECT_EQ(+TableCoursCourante()->Etat, EtatCours::NonPlace); // tested unplaced
        return libre;
    });
    const uint32_t impose = Cours(S::Toutes());
    Placer(impose, 7, S::Toutes(), EtatCours::Impose);
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), impose));
    // False means the course was kept. It was unplaced for the test and then put back with its own
    // state, Impose, and not with a plain Pose.
    EXPECT_FALSE(RetirerCoursCourantSiNonReplacable());
    EXPECT_EQ(+Lu(impose).Etat, EtatCours::Impose);
    EXPECT_EQ(+Lu(impose).Place, 7u);
    EXPECT_EQ(essais, std::vector<uint32_t>{7});

    const uint32_t pose = Cours(S::Toutes());
    Placer(pose, 9, S::Toutes());
    const uint32_t nonPlace = Cours(S::Toutes());
    libre = false;
    TListeCardinaux liste{}, deposes{};
    // The unplaced course and 9999, a number no course was created with here, have to be passed
    // over without entering deposes.
    for (uint32_t c : {nonPlace, pose, impose, 9999u})
        AjouterEnFinDeListe(c, liste);
    ListerCoursNonReplacables(liste, deposes);
    ASSERT_EQ(deposes.Nombre, 2u);
    // The result does not follow the order of the input: pose was listed before impose, yet impose
    // comes out first.
    EXPECT_EQ(deposes.Elements[0], impose);
    EXPECT_EQ(deposes.Elements[1], pose);
    EXPECT_EQ(+Lu(pose).Etat, EtatCours::NonPlace);
    EXPECT_EQ(+Lu(pose).Place, NONPLACE());
    LibererListeCardinaux(liste);
    LibererListeCardinaux(deposes);
}

TEST_F(FamilleCoursTest, TheWeeksWhereAResourceComesOrGoesAreMarked)
{
    const S potentiel = Semaines(1, 40);
    struct Cas {
        S relation, attendu;
    };
    // A week is marked when the resource is present in it but not in the week before, or the
    // reverse, inside the potential weeks 1 to 40. Weeks 5 to 10 give 5, where it comes, and 11,
    // the first week without it. The ends of the potential are not changes: weeks 1 to 20 mark 21
    // but not 1, and weeks 11 to 40 mark 11 but not 41.
    for (const Cas& c : {Cas{Semaines(1, 20), Semaines(21, 21)}, Cas{Semaines(11, 40), Semaines(11, 11)},
                         Cas{potentiel, S::Vide()}, Cas{S::Vide(), S::Vide()},
                         Cas{Semaines(5, 10), Semaines(5, 5) | Semaines(11, 11)}}) {
        S marquees;
        SemainesChangementRessources(potentiel, c.relation, S::Toutes(), marquees);
        EXPECT_EQ(marquees, c.attendu) << TMethodesDomaine::DomaineEnChaine(c.relation, 52);
    }
}

TEST_F(FamilleCoursTest, TheOccupationIsRecomputedFromEachChangeUnderAHoldLeftToTheCaller)
{
    std::vector<int32_t> depuis;
    // Keeps the first week of each recomputation and checks that it runs to week 52, so a change
    // affects the rest of the year and not only its own week.
    Installer(CrochetsDesOperationsCours().RecalculerOccupationCours, [&](const S& semaines) {
        depuis.push_back(TMethodesDomaine::PremiereSemaine(semaines));
        EXPECT_EQ(TMethodesDomaine::DerniereSemaine(semaines), 52);
    });
    const uint32_t cours = Cours(Semaines(1, 40));
    Relation(cours, G::Professeur, Professeur("Durand"), Semaines(1, 20));
    Relation(cours, G::Salle, Salle("B12"), Semaines(1, 30));
    TListeCardinaux liste{};
    AjouterEnFinDeListe(cours, liste);
    const int32_t niveau = NiveauSuspensionRecalcul();
    {
        // The returned object carries the hold: the level is one higher while it lives and falls
        // back when the block ends. Dropping the result would end the hold at once.
        TSuspensionRecalcul suspension = RecalculerOccupationAuxChangementsDeRessources(liste, false);
        EXPECT_EQ(NiveauSuspensionRecalcul(), niveau + 1);
    }
    EXPECT_EQ(NiveauSuspensionRecalcul(), niveau);
    // The teacher leaves after week 20, hence 21. With false the room, which leaves after week 30,
    // is not counted; with true below it adds 31, reported before 21.
    EXPECT_EQ(depuis, std::vector<int32_t>{21});
    depuis.clear();
    // Reprendre ends the hold early on the temporary. Its destruction right after must not lower
    // the level a second time, which the last check on the level verifies.
    RecalculerOccupationAuxChangementsDeRessources(liste, true).Reprendre();
    EXPECT_EQ(depuis, (std::vector<int32_t>{31, 21}));
    EXPECT_EQ(NiveauSuspensionRecalcul(), niveau);
    LibererListeCardinaux(liste);
}

TEST_F(FamilleCoursTest, ANewWeightingRecomputesTheOccupationAndTheKeysSortedOnIt)
{
    std::vector<S> occupations;
    std::vector<int32_t> cles, colonnes;
    int32_t triees = 0;
    Installer(CrochetsDesOperationsCours().RecalculerOccupationCours, [&](const S& semaines) { occupations.push_back(semaines); });
    Installer(CrochetsDesOperationsCours().ClesDeTriSurColonne, [&](int32_t colonne) {
        colonnes.push_back(colonne);
        return triees;
    });
    Installer(CrochetsDesOperationsCours().MettreAJourClesDeTriCours, [&](int32_t quoi) { cles.push_back(quoi); });
    const uint32_t cours = Cours(Semaines(1, 40));
    // The value stands for the answer of ClesDeTriSurColonne. At 0 no key is updated; at 2 or 6
    // the same value is passed on to MettreAJourClesDeTriCours.
    for (int32_t cas : {0, 2, 6}) {
        triees = cas;
        occupations.clear();
        cles.clear();
        ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        SuivrePonderationCoursCourant(Semaines(1, 30));
        EXPECT_EQ(occupations, std::vector<S>{Semaines(1, 30)});
        EXPECT_EQ(cles, cas == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{cas});
        // The recomputation must leave the same course current, since callers go on working with
        // it.
        EXPECT_EQ(XiNumeroCourant(TableCoursCourante()), cours);
    }
    // This list is not cleared between the cases, so it holds one question about column 22 for
    // each of the three.
    EXPECT_EQ(colonnes, (std::vector<int32_t>{22, 22, 22}));
}

TEST_F(FamilleCoursTest, SchoolsAndLevelsOfTheClassesOfACourse)
{
    const uint32_t cours = Cours(S::Toutes());
    uint32_t niveau = 0;
    // Without a class the call returns 0 but still raises niveau from 0 to 1.
    EXPECT_EQ(NiveauMaxCoursCourant(niveau), 0);
    EXPECT_EQ(niveau, 1u);
    const uint32_t a = Classe("6A");
    const uint32_t b = Classe("6B");
    Relation(cours, G::Classe, a);
    Relation(cours, G::Classe, b);
    std::vector<uint32_t> etablissements;
    // There is one entry per class and duplicates are kept: two classes of the same establishment
    // give two equal entries. Without a vector to fill, the result is 0 and not the count.
    EXPECT_EQ(EtablissementsDuCours(cours, &etablissements, S::Toutes()), 2u);
    ASSERT_EQ(etablissements.size(), 2u);
    EXPECT_EQ(etablissements[0], etablissements[1]);
    EXPECT_EQ(EtablissementsDuCours(cours, nullptr, S::Toutes()), 0u);
}

TEST_F(FamilleCoursTest, AContextIsReducedToItsClassesAndTheirParts)
{
    const uint32_t classe = Classe("6A");
    const uint32_t p1 = Partie("6A1", classe);
    const uint32_t p2 = Partie("6A2", classe);
    LierPartiesDeClasse(p1, p2, false);
    ASSERT_TRUE(PartiesDeClasseLiees(p1, p2));
    const uint32_t autre = Partie("5B1", Classe("5B"));
    struct Cas {
        std::vector<std::pair<uint8_t, uint32_t>> ressources;
        std::vector<uint32_t> classes, parties;
    };
    // A part is absorbed when its own class is present, and the two linked parts of 6A are
    // replaced by that class. Parts of different classes stay as they are, and the teacher is
    // dropped.
    const Cas cas[] = {
        {{{G::Classe, classe}, {G::Partie, p1}}, {classe}, {}},
        {{{G::Partie, p1}, {G::Partie, p2}}, {classe}, {}},
        {{{G::Partie, p1}, {G::Partie, autre}, {G::Professeur, Professeur("Durand")}}, {}, {p1, autre}},
    };
    for (const Cas& c : cas) {
        const uint32_t cours = Cours(S::Toutes());
        for (const auto& [genre, ressource] : c.ressources)
            Relation(cours, genre, ressource);
        ContexteCours& courant = ContexteCoursCourant();
        // ReduireContexteCours is given only its destination and reads the shared current context,
        // so what the previous case left there is emptied before it is filled again.
        ViderContexteCours(courant);
        InitialiserContexteCours(courant);
        RemplirContexteRessourcesCours(cours, false, courant, S::Toutes());
        ContexteCours reduit;
        InitialiserContexteCours(reduit);
        ReduireContexteCours(reduit);
        std::vector<uint32_t> classes, parties;
        for (const TNoeudContexte* n = reduit.Noeuds; n; n = n->Suivant) {
            // Nodes without a resource may be in the list and are not part of the result.
            if (n->Ressource == 0)
                continue;
            if (n->Genre == GenreNoeud::Classe)
                classes.push_back(n->Ressource);
            if (n->Genre == GenreNoeud::Partie)
                parties.push_back(n->Ressource);
            EXPECT_NE(n->Genre, GenreNoeud::Groupe);
        }
        // The order of the nodes is not part of the expectation, so both lists of parts are sorted
        // before they are compared.
        std::sort(parties.begin(), parties.end());
        std::vector<uint32_t> attendues = c.parties;
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(classes, c.classes);
        EXPECT_EQ(parties, attendues);
        ViderContexteCours(reduit);
        ViderContexteCours(courant);
    }
}

} // namespace test_famille_cours
