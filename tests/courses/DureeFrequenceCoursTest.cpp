// Length and frequency of placed courses: a course taken off, changed and put back at the same place, or left
// as it was byte for byte when it cannot take the change there; the de-personalisation question of a father
// whose sessions no longer fit; the frequency rules and the chooser's rows.

#include "FixtureCommandesCours.h"

#include "courses/DureeFrequenceCours.h"
#include "courses/PeriodesCours.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/records/Disponibilites.h"
#include "model/records/GenresRessources.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include <cstring>

namespace test_duree_frequence {

using namespace vok::test;

class DureeFrequence : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        // Five days of ten places.
        Installer(InfosBase(0).NombrePlacesParSemaine, 50);
        Installer(InfosBase(0).NombrePlacesParJour, 10);
        InfosBase().NombrePlacesParSemaine = 50;
        InfosBase().NombrePlacesParJour = 10;
        martin = Professeur("Martin");
    }
    // A weekly course of the teacher, of that length, placed at the place over the year.
    uint32_t PlaceDe(uint32_t place, uint32_t duree, uint8_t periode = PeriodeCours::SemaineAB)
    {
        const uint32_t cours = CoursDe(trimestres);
        Relation(cours, GenreRessource::Professeur, martin);
        Changer(cours, [&](TCours& c) {
            c.Duree = duree;
            c.Periode = periode;
        });
        EXPECT_TRUE(ChercherCours(cours));
        PlacerCoursCourantParCrochet(EtatCours::Pose, place, true, periode, S::Toutes());
        return cours;
    }
    static bool Egaux(const TCours& a, const TCours& b) { return std::memcmp(&a, &b, sizeof(TCours)) == 0; }
    uint32_t martin = 0;
};

TEST_F(DureeFrequence, APlacedCourseTakesANewLengthAtItsPlaceOrKeepsEverything)
{
    const uint32_t a = PlaceDe(0, 2), b = PlaceDe(2, 2), c = PlaceDe(13, 2);
    ASSERT_EQ(+Lu(a).Etat, EtatCours::Pose);
    struct Cas {
        uint32_t cours, duree;
        bool change;
    };
    const Cas cas[] = {
        {a, 3, false}, // the next slot is the other course's
        {c, 8, false}, // past the end of the day
        {c, 7, true},  // up to the end of the day
        {a, 1, true},  // down to one place, always
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(std::to_string(x.cours) + " -> " + std::to_string(x.duree));
        const TCours avant = Lu(x.cours);
        Selectionner({x.cours});
        MessagesEnregistres messages(ResultatMessage::Oui);
        ModifierDureeCours(x.duree);
        const TCours apres = Lu(x.cours);
        if (x.change) {
            EXPECT_EQ(+apres.Duree, x.duree);
            EXPECT_EQ(+apres.Place, +avant.Place);
            EXPECT_EQ(+apres.Etat, EtatCours::Pose);
            EXPECT_EQ(messages.Nombre(), 0u);
        } else {
            EXPECT_EQ(+apres.Duree, +avant.Duree);
            EXPECT_EQ(+apres.Place, +avant.Place);
            EXPECT_EQ(+apres.Etat, +avant.Etat);
            EXPECT_EQ(apres.DomaineCours, avant.DomaineCours);
            ASSERT_EQ(messages.Nombre(), 1u);
            EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinAffCoursAucunCoursModifie"));
        }
    }
    EXPECT_EQ(+Lu(b).Place, 2u);
}

// A length or frequency the course cannot take leaves it selected, and the next one given applies to it.
TEST_F(DureeFrequence, ARefusedChangeLeavesTheCourseSelectedForTheNextOne)
{
    const uint32_t a = PlaceDe(0, 2);
    PlaceDe(2, 2);
    Selectionner({a});
    MessagesEnregistres messages(ResultatMessage::Oui);
    ModifierDureeCours(3); // the next slot is the other course's
    EXPECT_EQ(+Lu(a).Duree, 2u);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{a});
    ModifierDureeCours(1);
    EXPECT_EQ(+Lu(a).Duree, 1u);
    EXPECT_EQ(+Lu(a).Place, 0u);

    // Made fortnightly without fortnight while placed: refused; Q1 next applies.
    ModifierFrequenceCours(PeriodeCours::SemaineQ, 3);
    EXPECT_EQ(+Lu(a).Periode, PeriodeCours::SemaineAB);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{a});
    ModifierFrequenceCours(PeriodeCours::SemaineA, 3);
    EXPECT_EQ(+Lu(a).Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(+Lu(a).Etat, EtatCours::Pose);
}

// A placed course grows only over places the placement itself would give it: not onto a hard unavailability
// of its teacher, nor onto a closed half-day, though no course stands there.
TEST_F(DureeFrequence, APlacedCourseGrowsOnlyOverPlacesThePlacementAllows)
{
    const uint32_t a = PlaceDe(20, 2), b = PlaceDe(30, 2);
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, martin, GD_IndisponibiliteDure, S::Toutes(), 24, 24));
    // Day 3 closed from its afternoon, which starts at its sixth place.
    Installer(InfosBase().ApresMidisFermes[3], true);
    Installer(InfosBase().MiJournee.DebutApresMidi, 5u);
    Installer(InfosBase().MiJournee.DebutMiJournee, 5u);
    for (const auto& [cours, maximum] : {std::pair{a, 4u}, std::pair{b, 5u}}) {
        SCOPED_TRACE(cours);
        ASSERT_TRUE(ChercherCours(cours));
        EXPECT_EQ(DureeMaximaleCoursCourant(), maximum);
        Selectionner({cours});
        MessagesEnregistres messages(ResultatMessage::Oui);
        ModifierDureeCours(maximum + 1);
        EXPECT_EQ(+Lu(cours).Duree, 2u);
        Selectionner({cours});
        ModifierDureeCours(maximum);
        EXPECT_EQ(+Lu(cours).Duree, maximum);
        EXPECT_EQ(+Lu(cours).Etat, EtatCours::Pose);
    }
}

TEST_F(DureeFrequence, AFatherWhoseSessionsNoLongerFitAsksTheForcedQuestionAndNoKeepsIt)
{
    const uint32_t pere = CoursDe(trimestres), fils = CoursDe(trimestres);
    Famille(pere, fils);
    Changer(pere, [](TCours& c) { c.Duree = 3; });
    Changer(fils, [](TCours& c) {
        c.Place = 1;
        c.Duree = 2;
    });
    const TCours avantPere = Lu(pere), avantFils = Lu(fils);
    Selectionner({pere});
    PreferencesUtilisateur().AfficherConfirmations = false;
    MessagesEnregistres messages(ResultatMessage::Non);
    ModifierDureeCours(2);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinAffCoursConfirmerDepersoSurModifDureeCours"));
    EXPECT_TRUE(messages.Recus[0].Afficher);
    EXPECT_TRUE(Egaux(Lu(pere), avantPere));
    EXPECT_TRUE(Egaux(Lu(fils), avantFils));
    // A length the sessions still fit in asks nothing.
    EXPECT_TRUE(ConfirmerDepersonnalisationCours(pere, 4, 0));
    EXPECT_EQ(messages.Nombre(), 1u);
}

TEST_F(DureeFrequence, AWeeklyPlacedCourseMadeQ1StaysAtItsPlace)
{
    const uint32_t cours = PlaceDe(4, 2);
    Selectionner({cours});
    MessagesEnregistres messages(ResultatMessage::Oui);
    ModifierFrequenceCours(PeriodeCours::SemaineA, 3);
    const TCours apres = Lu(cours);
    EXPECT_EQ(+apres.Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(+apres.Place, 4u);
    EXPECT_EQ(+apres.Etat, EtatCours::Pose);
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(DureeFrequence, AQ1CourseMadeWeeklyIsRefusedWhenItsPlaceIsBusyOnAQ2Week)
{
    const uint32_t q1 = PlaceDe(4, 2, PeriodeCours::SemaineA);
    PlaceDe(4, 2, PeriodeCours::SemaineB);
    const TCours avant = Lu(q1);
    ASSERT_TRUE(ChercherCours(q1));
    EXPECT_FALSE(FrequencePossibleCoursCourant(PeriodeCours::SemaineAB, S::Toutes()));
    Selectionner({q1});
    MessagesEnregistres messages(ResultatMessage::Oui);
    ModifierFrequenceCours(PeriodeCours::SemaineAB, 3);
    EXPECT_EQ(+Lu(q1).Periode, +avant.Periode);
    EXPECT_EQ(+Lu(q1).Place, +avant.Place);
    EXPECT_EQ(+Lu(q1).Etat, +avant.Etat);
    EXPECT_EQ(messages.Nombre(), 1u);
}

TEST_F(DureeFrequence, TheFrequencyRulesOfAnUnplacedCourse)
{
    const uint32_t cours = CoursDe(trimestres);
    Changer(cours, [](TCours& c) { c.Periode = PeriodeCours::SemaineQ; });
    ASSERT_TRUE(ChercherCours(cours));
    // Q without fortnight to Q1 with the same week choice does nothing.
    EXPECT_FALSE(AffecterFrequenceCoursCourant(PeriodeCours::SemaineA, Lu(cours).ChoixSemaine));
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_TRUE(FrequencePossibleCoursCourant(PeriodeCours::SemaineAB, S::Toutes()));
    // Weeks of the other fortnight only cannot take Q1.
    EXPECT_FALSE(FrequencePossibleCoursCourant(PeriodeCours::SemaineA, InfosBase().SemainesQ2));
}

TEST_F(DureeFrequence, AFatherMadeFortnightlyWithoutFortnightGivesItsSonsQ1)
{
    const uint32_t pere = CoursDe(trimestres), fils = CoursDe(trimestres);
    Famille(pere, fils);
    ASSERT_TRUE(ChercherCours(pere));
    ChangerFrequenceCoursCourant(PeriodeCours::SemaineQ, 3);
    EXPECT_EQ(+Lu(pere).Periode, PeriodeCours::SemaineQ);
    EXPECT_EQ(+Lu(fils).Periode, PeriodeCours::SemaineA);
}

TEST_F(DureeFrequence, TheChooserOffersFourRowsWhenACourseIsUnplaced)
{
    const uint32_t place = PlaceDe(4, 2), libre = CoursDe(trimestres);
    Selectionner({place, libre});
    choix = {TraduireCle("FicCoursQuinzaine")};
    MessagesEnregistres messages(ResultatMessage::Oui);
    ChoisirFrequenceCours();
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].Lignes.size(), 4u);
    EXPECT_EQ(+Lu(libre).Periode, PeriodeCours::SemaineQ);
    const std::vector<TLigneFrequence> tous = LignesFrequence(true), pas = LignesFrequence(false);
    ASSERT_EQ(tous.size(), 5u);
    EXPECT_EQ(+tous[1].Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(+pas[1].Periode, PeriodeCours::SemaineQ);
}

// The duration chooser offers each length of a day as the list writes it, and the row picked becomes the
// course's length.
TEST_F(DureeFrequence, TheDurationChooserWritesEachLength)
{
    const uint32_t cours = CoursDe(trimestres);
    Selectionner({cours});
    choix = {TOutilDuree::NombreDePasEnChaine(3)};
    MessagesEnregistres messages(ResultatMessage::Oui);
    ChoisirDureeCours();
    ASSERT_EQ(demandes.size(), 1u);
    ASSERT_EQ(demandes[0].Lignes.size(), 10u);
    EXPECT_NE(demandes[0].Lignes[2][0], "3");
    EXPECT_EQ(Lu(cours).Duree, 3u);
}

TEST_F(DureeFrequence, APlaceIsPossibleOnlyWhereNoCourseOfItsResourcesStands)
{
    PlaceDe(2, 2);
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Professeur, martin);
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_TRUE(PlacementPossibleCoursCourant(4, 2, PeriodeCours::SemaineAB, S::Toutes()));
    EXPECT_FALSE(PlacementPossibleCoursCourant(3, 2, PeriodeCours::SemaineAB, S::Toutes()));
    EXPECT_FALSE(PlacementPossibleCoursCourant(49, 2, PeriodeCours::SemaineAB, S::Toutes()));
    EXPECT_EQ(CoursCourant(), cours);
    // The course model asks the same through its hook.
    const auto& placable = CrochetsDesOperationsCours().CoursPlacable;
    ASSERT_TRUE(placable);
    EXPECT_FALSE(placable(3, 2, PeriodeCours::SemaineAB, S::Toutes()));
}

} // namespace test_duree_frequence
