/*
 * Runs the calendar change of classes against a small school held in tables and checks which
 * classes end on the new calendar, which forecast alignments survive and what the user is asked.
 * The fixture builds the classes, links and alignments; a test adds courses that block a class,
 * queues the answer to the expected question, makes the change, then reads the tables back. Three
 * ways in are covered: one class with a question, a selection of classes, and the silent entries
 * with the analysis under them. Answers must be queued before the change, since the question comes
 * up during that call.
 */
#include "lists/ChangementCalendrierClasses.h"

#include "lists/WinAffClasse.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/WinMatiere.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace changement_calendrier_test {

using namespace vok::test;

// Expected texts are built from the same translation keys as the messages, so a reworded
// translation does not break the tests.
std::string Tr(const char* cle) { return TraduireCle(cle); }

// Six classes on a yearly calendar: A and B share a course, C is aligned with A in the forecast and shares
// a group with D; E is aligned with A; F stands alone. The target calendar cuts the year in two semesters;
// a course of weeks 1 to 20 cannot be held by it.
class ChangementCalendrierClassesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        // The scenario test calls SetUp again on the same fixture object. Without this the new
        // classes would land at index 6 and up, and A to F would still point at those of the
        // previous round.
        classes.clear();
        annee = NouveauCalendrier("Année", {{1, 52}});
        semestres = NouveauCalendrier("Semestres", {{1, 26}, {27, 52}});
        for (const char* nom : {"A", "B", "C", "D", "E", "F"}) {
            const uint32_t c = Classe(nom);
            // The calendar is changed on the current record, so the class has to be read first.
            ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), c));
            ASSERT_TRUE(ModifierCalendrierClasseCourante(annee));
            classes.push_back(c);
        }
        const uint32_t commun = Cours(Semaines(1, 52));
        Relation(commun, GenreRessource::Classe, classes[A]);
        Relation(commun, GenreRessource::Classe, classes[B]);
        ASSERT_TRUE(groupes::CreerGroupe("Latin"));
        // Taken right after the creation, while the new group is still the current record.
        const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classes[C], GenreRessource::Classe));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classes[D], GenreRessource::Classe));
        // Two forecast alignments: A with C, A with E.
        Aligner(A, C, "ALAC");
        // A second subject gives A a second service, so its alignment with E stands apart from the
        // one with C and either can go without the other.
        Aligner(A, E, "ALAE");
    }

    // A forecast service of the subject in each class, the two aligned.
    void Aligner(int32_t a, int32_t b, const char* matiere)
    {
        ASSERT_TRUE(CreerMatiere(matiere, matiere));
        const uint32_t m = XiNumeroCourant(cadre::Handle(TableMatiere));
        TListeCardinaux services;
        for (int32_t i : {a, b}) {
            InitialiserServicePrevisionnel();
            ServicePrevisionnelCourant()->Classe = classes[size_t(i)];
            ServicePrevisionnelCourant()->Matiere = m;
            ServicePrevisionnelCourant()->DureeClasse = 1.0 / 24;
            ASSERT_TRUE(AjouterServicePrevisionnelCourant());
            AjouterDansListeTriee(NumeroServicePrevisionnelCourant(), services);
        }
        // EXPECT rather than ASSERT: a failure here does not return, so the list is still
        // released.
        EXPECT_TRUE(AlignerServices(services, CouleurAlignementAucune));
        LibererListeCardinaux(services);
    }
    // No forecast alignment left.
    static void SansAlignements()
    {
        // The numbers are gathered first and the alignments dissolved afterwards, so the table
        // does not change while it is being walked.
        std::vector<uint32_t> alignements;
        cadre::Parcourir(TableAlignementPrevisionnel, 1, [&] { return alignements.push_back(NumeroAlignementPrevisionnelCourant()), false; });
        for (uint32_t a : alignements)
            DissoudreAlignementPrevisionnel(a, 0);
    }

    // Appends a calendar after the existing ones and gives it one period per pair of first and
    // last week. {1, 26} and {27, 52} under "Semestres" make the periods "Semestres1" and
    // "Semestres27". The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    static uint32_t NouveauCalendrier(const std::string& libelle, std::vector<std::pair<int32_t, int32_t>> periodes)
    {
        const uint32_t rang = NombreCalendriers() + 1;
        EXPECT_TRUE(CreerCalendrier(libelle, ModeleDeCalendrier::Personnalise, rang));
        // Kept before the periods are created, as each of them is attached to this number.
        const uint32_t k = XiNumeroCourant(cadre::Handle(TableCalendrier));
        for (const auto& [de, a] : periodes)
            EXPECT_TRUE(CreerPeriode(libelle + std::to_string(de), Semaines(de, a), k));
        return k;
    }
    // Weeks 1 to 20 stop inside the first semester and match neither 1 to 26 nor 27 to 52, whereas
    // the course shared by A and B fills both semesters.
    void Incompatible(int32_t i)
    {
        Relation(Cours(Semaines(1, 20)), GenreRessource::Classe, classes[size_t(i)], Semaines(1, 20));
    }
    uint32_t CalendrierDe(int32_t i) const { return CalendrierRessource(GenreRessource::Classe, classes[size_t(i)]); }
    // Gives indices, not record numbers, in ascending order, so tests can compare the result
    // directly with lists such as {A, B, E}.
    std::vector<int32_t> Sur(uint32_t calendrier) const
    {
        std::vector<int32_t> sur;
        for (int32_t i = 0; i < int32_t(classes.size()); ++i)
            if (CalendrierDe(i) == calendrier)
                sur.push_back(i);
        return sur;
    }
    // The callback answers 1, so a nonzero result means that at least one service of the first
    // class is aligned with the second.
    bool Aligne(int32_t a, int32_t b) const
    {
        return PourChaqueServiceAligneDeClasseAvecClasse(classes[size_t(a)], classes[size_t(b)], [] { return 1; }) != 0;
    }

    // Positions in classes, which follow the order of the names in SetUp.
    static constexpr int32_t A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;
    uint32_t annee = 0, semestres = 0;
    std::vector<uint32_t> classes;
};

// The Part's scenarios for one class: what is asked, and who ends on the new calendar.
TEST_F(ChangementCalendrierClassesTest, OneClassDragsItsLinkedAndAlignedClassesAsTheScenariosSay)
{
    struct Cas {
        const char* nom;
        std::vector<int32_t> incompatibles;
        int32_t reponse;
        std::vector<std::string> fragments; // in the one message shown
        std::vector<std::string> absents;
        std::vector<int32_t> changees;
        bool alignementAC, alignementAE;
        bool memeCalendrier = false; // A set again to the calendar it has
    };
    // B shares a course with A and must follow it, so B alone can block the change. C and E are
    // only aligned with A: when one cannot follow, it stays behind and loses its alignment. D
    // comes in through C's group, so a D that cannot fit holds C back too, which breaks A with C
    // but leaves A with E.
    const std::vector<Cas> cas = {
        {"B cannot fit: refusal naming B, nothing changes", {B}, ResultatMessage::OK,
         {Tr("WinRessoModificationCalendrierImpossible"), Tr("WinRessoModificationCalendrierEntraineModifClasse") + " B",
          Tr("WinRessoModificationCalendrierMaisCoursClasseIncompatibles")},
         {}, {}, true, true},
        {"everything fits: one question for B, C, D (and E), all change", {}, ResultatMessage::Oui,
         {Tr("WinRessoModificationCalendriernécessiteModifClasses") + " B, C, D, E."}, {}, {A, B, C, D, E}, true, true},
        {"D cannot fit: C and D keep theirs, their alignments go", {D}, ResultatMessage::Oui,
         {Tr("WinRessoModificationCalendriernécessiteModifClasses") + " B, E."}, {"C", "D"}, {A, B, E}, false, true},
        {"an aligned class that cannot fit is never named, its alignment goes", {E}, ResultatMessage::Oui,
         {Tr("WinRessoModificationCalendriernécessiteModifClasses") + " B, C, D."}, {"E"}, {A, B, C, D}, true, false},
        {"no answers no", {}, ResultatMessage::Non, {}, {}, {}, true, true},
        {"the same calendar again: nothing asked, nothing changes, even with B unable to fit", {B},
         ResultatMessage::Oui, {}, {}, {}, true, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case alters the base, so it is rebuilt every time. Tearing down first keeps the
        // calls paired with the SetUp and TearDown that the framework runs around the test body.
        TearDown();
        SetUp();
        for (int32_t i : c.incompatibles)
            Incompatible(i);
        MessagesEnregistres messages;
        messages.Repondre({c.reponse});
        BasculerCalendrierClasse(classes[A], c.memeCalendrier ? annee : semestres);
        ASSERT_EQ(messages.Nombre(), c.memeCalendrier ? 0u : 1u);
        // With the same calendar no message exists, so the first text must not be read.
        const std::string texte = c.memeCalendrier ? "" : messages.Textes()[0];
        for (const std::string& f : c.fragments)
            EXPECT_NE(texte.find(f), std::string::npos) << texte << " / " << f;
        // The space and the comma around the letter keep it from matching inside a word.
        for (const std::string& f : c.absents)
            EXPECT_EQ(texte.find(" " + f + ","), std::string::npos) << texte;
        EXPECT_EQ(Sur(semestres), c.changees);
        if (c.memeCalendrier)
            EXPECT_EQ(Sur(annee).size(), classes.size());
        EXPECT_EQ(Aligne(A, C), c.alignementAC);
        EXPECT_EQ(Aligne(A, E), c.alignementAE);
    }
}

TEST_F(ChangementCalendrierClassesTest, ASelectionOfThreeWithOneRefusedAsksWithTheCountsAndChangesTheOthers)
{
    // With the alignments in place A would also draw in C and E; here only the shared course and
    // the group link classes.
    SansAlignements();
    Incompatible(F);
    MessagesEnregistres messages;
    messages.Repondre({ResultatMessage::Oui});
    ChangerCalendrierClassesSelectionnees(semestres, {CodeClasse(classes[A], 0), CodeClasse(classes[D], 0),
                                                      CodeClasse(classes[F], 0)});
    ASSERT_EQ(messages.Nombre(), 1u);
    const std::string texte = messages.Textes()[0];
    // rfind from position 0 compared with 0 means "starts with". One of the three selected
    // classes, F, is refused, hence 1/3.
    EXPECT_EQ(texte.rfind(Tr("WinRessoModificationDesClassesNePeuventPasEtreModifiees") + " (1/3).", 0), 0u) << texte;
    // B goes with A, C with D: both outside the selection, named once.
    EXPECT_NE(texte.find(Tr("WinRessoModificationAutresClassesNecessiteModifClasses") + " B, C."), std::string::npos)
        << texte;
    // E stays on the year because nothing ties it to A any more, and F because of its course.
    EXPECT_EQ(Sur(semestres), (std::vector<int32_t>{A, B, C, D}));
}

TEST_F(ChangementCalendrierClassesTest, PartsAreSkippedAndTheSameCalendarIsSetAgainSilently)
{
    // The second argument of CodeClasse carries the part; 0 stands for the class itself.
    const uint32_t partie = Partie("A1", classes[F]);
    MessagesEnregistres messages;
    ChangerCalendrierClassesSelectionnees(annee, {CodeClasse(classes[A], 0), CodeClasse(classes[F], partie)});
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(Sur(annee).size(), classes.size());
}

TEST_F(ChangementCalendrierClassesTest, TheEntriesOfTheConversionShowNothing)
{
    // B could not fit the semesters, which would stop the change of A in the version that asks.
    Incompatible(B);
    MessagesEnregistres messages;
    const uint32_t premier = CalendrierDuRang(1);
    // Applied whatever the report says: A and B take the calendar of rank 1, then the semesters.
    ChangerCalendrierClasse(classes[A], premier);
    // The leftover 99 shows that ClassesLiees replaces the content of the list it is given.
    TClassesTriees liees{99};
    ClassesLiees(classes[A], liees);
    EXPECT_TRUE(liees.empty());
    ChangerCalendrierClasse(classes[A], semestres);
    // C and E, aligned with A, are not taken along here, unlike after a yes to the question.
    EXPECT_EQ(Sur(semestres), (std::vector<int32_t>{A, B}));
    ClassesLiees(classes[A], liees);
    EXPECT_EQ(liees, (TClassesTriees{classes[B]}));
    EXPECT_EQ(messages.Nombre(), 0u);
}

// Each class's relations are read once whatever the number of classes changed together.
TEST_F(ChangementCalendrierClassesTest, TheClosureReadsEachRelationOnce)
{
    TRelationsCalendrierClasses relations;
    RapportCalendrier r;
    AnalyserChangementCalendrier(semestres, classes[A], r, relations);
    // The first analysis started from A and already had to go through B, so starting again from B
    // with the same relations object must leave the counter where it is.
    const uint32_t lectures = relations.Lectures();
    RapportCalendrier r2;
    AnalyserChangementCalendrier(semestres, classes[B], r2, relations);
    EXPECT_EQ(relations.Lectures(), lectures);
    // Seen from B the linked class is A; C and E, which are only aligned with A, are not counted
    // among the linked ones.
    EXPECT_EQ(r2.Liees, (TClassesTriees{classes[A]}));
}

} // namespace changement_calendrier_test
