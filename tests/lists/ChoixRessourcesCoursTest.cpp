/*
 * Checks which resources the selection list offers for a course, how the accepted kinds of
 * constraint widen or narrow that choice, and how the accepted sets pass to and from a byte block.
 * Most tests fill a ContexteSelection and hand it to Lignes, which rebuilds the row table and
 * returns its (genre, article) pairs. Ligne then looks up one row of the table left by the latest
 * Lignes, so it has to come after it. Options, accepted sets and rows are reached through global
 * accessors, so a change made in a test affects the next build, not rows already built.
 */
#include "lists/ChoixRessourcesCours.h"
#include "placement/solver/ContextePlacement.h"

#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"
#include "model/records/GenresRessources.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "support/EcoleCalcul.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace choix_ressources_cours_test {

using namespace vok::test;

// The placed school with the selection's table, options and accepted sets put back after each test.
class ChoixRessourcesCoursTest : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(TableOptionsSelection(), TableOptionsSelection());
        Installer(ContraintesAcceptees(), ContraintesAcceptees());
        // The defaults are set before the loop below, so that its zeros are the last word on
        // UniquementExtraits.
        InitialiserOptionsSelection();
        InitialiserContraintesAcceptees();
        // The school's resources are not extracted: every one is a candidate.
        for (OptionsTypeSelection& o : TableOptionsSelection())
            o.UniquementExtraits = 0;
    }
    void TearDown() override
    {
        // Lignes leaves its table alive so that Ligne can still read it; it is released here,
        // before the base fixture goes.
        DetruireTableLignesSelection();
        EcoleCalcul::TearDown();
    }
    // The type is also the index into TableOptionsSelection and ContraintesAcceptees; here 2 lists
    // teachers, 4 classes, 5 parts and 6 rooms. In the tests below contexteCours is 0 for existing
    // courses, 1 for a course being created and 3 for an extraction.
    static ContexteSelection Contexte(uint8_t type, std::vector<uint32_t> cours, int32_t contexteCours = 0)
    {
        ContexteSelection c;
        c.Type = type;
        c.PourCours = true;
        c.ContexteCours = contexteCours;
        c.CoursContexte = std::move(cours);
        return c;
    }
    // The (genre, resource) of every row the choice builds.
    static std::set<std::pair<uint8_t, uint32_t>> Lignes(const ContexteSelection& c)
    {
        CreerTableLignesSelection();
        ConstruireLignesSelection(c);
        std::set<std::pair<uint8_t, uint32_t>> lignes;
        ParcourirLignesSelection([&] {
            const LigneSelection* l = TableLignesSelection();
            // Partition rows are left out, so an empty result means no resource row, not
            // necessarily an empty table.
            if (l->EstPartition == 0)
                lignes.emplace(l->Genre, l->Article);
            return 0;
        });
        return lignes;
    }
    // The reference is to the table's current row, so read the field wanted before searching for
    // another row. The search uses EXPECT because ASSERT needs a void function; after a miss the
    // test goes on and the values read are not those of the requested row.
    static const LigneSelection& Ligne(uint8_t genre, uint32_t article)
    {
        EXPECT_TRUE(ChercherLigneSelection(genre, article)) << int(genre) << " " << article;
        return *TableLignesSelection();
    }
    // A teacher of its own with a course placed at `place`, every week.
    uint32_t ProfesseurOccupeA(const std::string& nom, uint32_t place)
    {
        const uint32_t prof = Professeur(nom);
        const uint32_t cours = Cours(1, {{GProf, prof}});
        Placer(cours, place, S::Toutes());
        Modifier(cours, [](TCours& k) {
            k.DansDomaine = 1;
            k.EstExtrait = 1;
        });
        return prof;
    }
};

TEST_F(ChoixRessourcesCoursTest, TeachersForOnePlacedCourseUnderTheAcceptedKinds)
{
    // The second teacher is softly unavailable where the first course lies (places 2 and 3).
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof2, GD_IndisponibiliteSouple, S::Toutes(), 3, 2));
    // The first course covers places 2 and 3, so an overlap on its second place alone must be
    // enough to refuse this teacher.
    const uint32_t occupe = ProfesseurOccupeA("OCCUPE", 3);
    const uint32_t libre = Professeur("LIBRE");
    const ContexteSelection c = Contexte(2, {c1});

    auto lignes = Lignes(c);
    EXPECT_FALSE(lignes.count({GProf, prof1})) << "déjà dans le cours";
    EXPECT_FALSE(lignes.count({GProf, prof2})) << "indisponibilité souple refusée avec les seules ressources libres";
    EXPECT_FALSE(lignes.count({GProf, occupe}));
    EXPECT_TRUE(lignes.count({GProf, libre}));

    // The tag depends on the type (30 for teachers), hence the lookup. The rows have to be built
    // again for the change to show.
    BasculerContrainte(2, TagIndisponibiliteSouple(2), true);
    lignes = Lignes(c);
    ASSERT_TRUE(lignes.count({GProf, prof2}));
    // Accepting the kind lets the teacher in but does not hide the reason: its bit stays set in
    // the row's Diagnostics.
    EXPECT_NE(Ligne(GProf, prof2).Diagnostics & (uint64_t{1} << DiagIndisponibiliteSoupleProf), 0u);
    EXPECT_FALSE(lignes.count({GProf, occupe})) << "un autre cours à la place n'est jamais accepté";

    BasculerContrainte(2, TagIndisponibiliteSouple(2), false);
    EXPECT_FALSE(Lignes(c).count({GProf, prof2}));
}

TEST_F(ChoixRessourcesCoursTest, FreeOverAllTheCoursesOrSomeOfThem)
{
    // The first course at places 2-3, the second at 9; each teacher's occupancy is read once for both.
    const uint32_t occupe = ProfesseurOccupeA("OCCUPE", 9);
    const uint32_t libre = Professeur("LIBRE");
    const ContexteSelection c = Contexte(2, {c1, c2});

    // With 1 a teacher must be free for both courses, so being busy at place 9 is enough to be
    // left out although places 2-3 are free.
    TableOptionsSelection()[2].LibreTotalement = 1;
    auto lignes = Lignes(c);
    EXPECT_FALSE(lignes.count({GProf, occupe}));
    EXPECT_TRUE(lignes.count({GProf, libre}));
    // Four teachers exist, the school's two and the two made here, so the bound of 4 allows one
    // reading each, whatever the number of courses.
    EXPECT_LE(NombreOccupationsLues(), 4u) << "une lecture par professeur";

    // With 0 one free course is enough: the teacher busy at 9 comes back thanks to places 2-3.
    TableOptionsSelection()[2].LibreTotalement = 0;
    lignes = Lignes(c);
    EXPECT_TRUE(lignes.count({GProf, occupe})) << "libre pour l'un des cours";
    EXPECT_TRUE(lignes.count({GProf, libre}));
}

TEST_F(ChoixRessourcesCoursTest, RoomsBelowTheHeadCountAreMarked)
{
    auto* classe = cadre::Article<TClasse>(TableClasse);
    ASSERT_TRUE(XiLireArticle(classe, classe2));
    classe->Effectif = 25;
    ASSERT_TRUE(XiModifier(classe));
    // An ASSERT that fails in this lambda leaves only the lambda, not the test.
    auto capacite = [](uint32_t salle, int32_t places) {
        auto* s = cadre::Article<TSalle>(TableSalle);
        ASSERT_TRUE(XiLireArticle(s, salle));
        s->Capacite = places;
        ASSERT_TRUE(XiModifier(s));
    };
    capacite(salle1, 20);
    capacite(salleGroupe, 30);
    const ContexteSelection c = Contexte(6, {c2});
    EXPECT_EQ(EffectifNecessaire(c), 25);
    const auto lignes = Lignes(c);
    ASSERT_TRUE(lignes.count({GSalle, salle1}));
    ASSERT_TRUE(lignes.count({GSalle, salleGroupe}));
    // The row's Capacite is a mark, not a number of seats: 20 seats for 25 students gives -1, 30
    // seats gives 1. A room that is too small is still listed.
    EXPECT_EQ(Ligne(GSalle, salle1).Capacite, -1);
    EXPECT_EQ(Ligne(GSalle, salleGroupe).Capacite, 1);

    // A room of capacity 0 in the course: nothing is known of the need.
    EXPECT_EQ(EffectifNecessaire(Contexte(6, {c1})), 0);
}

// The room of two occurrences, free where the second course lies (place 9) until two courses take it
// there; the answer is the same however often it is asked.
TEST_F(ChoixRessourcesCoursTest, ARoomOfTwoOccurrencesIsFullOnlyWhenBothAreTaken)
{
    const ContexteSelection c = Contexte(6, {c2});
    // The occupants add up from one pass to the next: no course, then one, then two in the room at
    // place 9.
    for (int occupants = 0; occupants <= 2; ++occupants) {
        SCOPED_TRACE(occupants);
        if (occupants > 0) {
            const uint32_t k = Cours(1, {{GSalle, salle2}});
            Placer(k, 9, S::Toutes());
            Modifier(k, [](TCours& x) {
                x.DansDomaine = 1;
                x.EstExtrait = 1;
            });
        }
        for (int appel = 0; appel < 2; ++appel) {
            // RessourceBloquante is not given the course, so the course to place is loaded as the
            // current one before each call.
            ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c2));
            // A fresh set for each call, so that the second answer cannot inherit kinds from the
            // first.
            TypeDiagnostics types;
            EXPECT_EQ(ContextePlacement().JeuNormal->RessourceBloquante(GSalle, salle2, types, S::Toutes(), 0, false),
                      occupants == 2);
            EXPECT_EQ(types.Contient(DiagOccupe), occupants == 2);
            EXPECT_FALSE(types.Contient(DiagOccupeVerrouilleDure));
        }
        // The list must agree with the direct question: the room is offered with 0 or 1 occupant
        // and gone with 2.
        EXPECT_EQ(Lignes(c).count({GSalle, salle2}), occupants < 2 ? 1u : 0u);
    }
}

TEST_F(ChoixRessourcesCoursTest, CourseBeingCreatedListsNoneOfItsResources)
{
    // A course being created has no record to name, so the course list is empty and its resources
    // are given directly in RessourcesContexte.
    ContexteSelection c = Contexte(2, {}, 1);
    c.RessourcesContexte = {{GProf, prof1}};
    auto lignes = Lignes(c);
    EXPECT_FALSE(lignes.count({GProf, prof1}));
    EXPECT_TRUE(lignes.count({GProf, prof2}));

    // A part of a class of the course is not offered, a part of another class is.
    c = Contexte(5, {}, 1);
    // Only the class is named, yet both of its parts must drop out of the list.
    c.RessourcesContexte = {{GClasse, classe1}};
    lignes = Lignes(c);
    EXPECT_FALSE(lignes.count({GPartie, partie1}));
    EXPECT_FALSE(lignes.count({GPartie, partie2}));

    // Every teacher already there: an empty list, and the row for none when asked.
    c = Contexte(2, {}, 1);
    c.RessourcesContexte = {{GProf, prof1}, {GProf, prof2}};
    EXPECT_TRUE(Lignes(c).empty());
    // The row for none is the pair of the genre and RessourceSansNom, and comparing whole sets
    // shows that it comes alone.
    c.AvecLigneAucun = true;
    EXPECT_EQ(Lignes(c), (std::set<std::pair<uint8_t, uint32_t>>{{GProf, RessourceSansNom(GProf)}}));
}

TEST_F(ChoixRessourcesCoursTest, ExtractionContextAcceptsEveryCalendar)
{
    // In an extraction every calendar suits; the rows of classes carry their calendar rank.
    ContexteSelection c = Contexte(4, {c1}, 3);
    const auto lignes = Lignes(c);
    EXPECT_TRUE(lignes.count({GClasse, classe1}));
    EXPECT_TRUE(lignes.count({GClasse, classe2}));
}

TEST_F(ChoixRessourcesCoursTest, SelectedPartMakesItsRivalsUnchoosable)
{
    // A second partition of the first class whose first part shares students with the first part.
    ASSERT_TRUE(CreerPartition("Langues", classe1, GenreGeneration::PourDedoublement));
    // The number is that of the table's current record, so it is taken right after the creation,
    // before another one in the same table replaces it.
    const uint32_t langues = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("6A-ALL", classe1, langues, false));
    const uint32_t allemand = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(CreerPartieDeClasse("6A-ESP", classe1, langues, false));
    const uint32_t espagnol = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    // Parts of two partitions share students unless told apart.
    ASSERT_TRUE(PartiesDeClasseLiees(partie1, allemand));
    // Unlinking the Spanish part leaves the German one as the only rival of partie1 among the new
    // parts.
    ASSERT_TRUE(DelierPartiesDeClasse(partie1, espagnol));

    // This call also builds the rows that the lambdas and ExclurePartiesIncompatibles work on
    // below.
    ASSERT_EQ(Lignes(Contexte(5, {}, 1)).count({GPartie, partie1}), 1u);
    auto ligneDe = [](uint32_t partie) {
        EXPECT_TRUE(ChercherLigneSelection(GPartie, partie));
        return uint32_t(LigneListeCourante());
    };
    auto choisissable = [](uint32_t partie) { return Ligne(GPartie, partie).Selectionnable; };

    // The result is the selection that remains, here the row itself; the effect on the other rows
    // is read from Selectionnable.
    EXPECT_EQ(ExclurePartiesIncompatibles({ligneDe(partie1)}), (std::vector<uint32_t>{ligneDe(partie1)}));
    EXPECT_EQ(choisissable(allemand), 0);
    EXPECT_EQ(choisissable(espagnol), 1);
    EXPECT_EQ(choisissable(partie2), 1);

    // The exclusions follow from the selection passed in, so an empty one makes the German part
    // choosable again.
    ExclurePartiesIncompatibles({});
    EXPECT_EQ(choisissable(allemand), 1) << "désélectionnée, la partie libère les autres";
}

TEST_F(ChoixRessourcesCoursTest, DefaultSetsFollowTheBase)
{
    const auto& lignes = LignesContraintes();
    auto montreDemiPension = [&] {
        for (size_t i : DisposerLignesContraintes(4))
            if (lignes[i].Tag == 40)
                return true;
        return false;
    };
    // One line, tag 40, governs two kinds, bits 40 and 41.
    constexpr uint64_t DemiPension = (uint64_t{1} << 40) | (uint64_t{1} << 41);
    for (bool avec : {false, true}) {
        InfosBase().MiJournee.AvecDemiPension = avec;
        for (uint8_t type = 2; type <= 7; ++type) {
            // Rooms (type 6) never get these kinds, even when the base has half-board.
            const bool attendu = avec && type != 6;
            EXPECT_EQ((ContraintesParDefaut(type) & DemiPension) != 0, attendu) << int(type) << " " << avec;
            ChoisirAvecContraintes(type);
            // Asking for the line explicitly must not add the bits where the defaults exclude
            // them.
            BasculerContrainte(type, 40, true);
            EXPECT_EQ((ContraintesAcceptees()[type] & DemiPension) != 0, attendu) << int(type) << " " << avec;
        }
        EXPECT_EQ(montreDemiPension(), avec);
    }
    InfosBase().MiJournee.AvecDemiPension = false;
    // The bits are written straight into the set, past BasculerContrainte, to have something for
    // the hidden line to remove.
    ContraintesAcceptees()[4] |= DemiPension;
    // Called for its side effect: laying out the lines also clears the kinds of those not shown.
    DisposerLignesContraintes(4);
    EXPECT_EQ(ContraintesAcceptees()[4] & DemiPension, 0u) << "une ligne cachée retire ses types";

    // The subject kinds move together for classes, alone for teachers; the free set turns the filter off.
    ChoisirSansContraintes(4);
    EXPECT_TRUE(SansContraintes(4));
    BasculerContrainte(4, 14, true);
    // Tag 14 was the one switched on, and bit 28 has to follow it for classes.
    EXPECT_NE(ContraintesAcceptees()[4] & (uint64_t{1} << 28), 0u);
    EXPECT_FALSE(SansContraintes(4));
    BasculerContrainte(4, 14, false);
    // Switching the same line off must give back exactly the free set, with no bit left behind.
    EXPECT_EQ(ContraintesAcceptees()[4], ContraintesLibres);
    EXPECT_EQ(TagIndisponibiliteSouple(2), 30);
    EXPECT_EQ(TagIndisponibiliteSouple(5), 29);
    EXPECT_EQ(TagIndisponibiliteSouple(6), 31);
}

TEST_F(ChoixRessourcesCoursTest, AcceptedSetsInThePreferencesBlock)
{
    ContraintesAcceptees()[2] = 0x0000'0004'0000'0005ull;
    ContraintesAcceptees()[7] = 0x0010'0000'0000'0001ull;
    TMemoryStream m;
    TBinaryFormatterWithSize ecriture(&m);
    ASSERT_TRUE(EcrireContraintesAcceptees(ecriture));
    // The block opens with its length, lowest byte first: six sets (types 2 to 7) of 8 bytes make
    // 48.
    std::vector<uint8_t> attendu = {48, 0, 0, 0};
    // Each 64-bit set is written as its low word then its high word, lowest byte first. The set of
    // type 2, 0x0000000400000005, gives 5 then 4, so the bytes 5 0 0 0 4 0 0 0.
    auto paire = [&](uint32_t bas, uint32_t haut) {
        for (uint32_t v : {bas, haut})
            for (int i = 0; i < 4; ++i)
                attendu.push_back(uint8_t(v >> (8 * i)));
    };
    paire(5, 4);
    // Types 3 to 6 were not touched and hold ContraintesLibres, whose words are 5 and 0x100000.
    for (int t = 3; t <= 6; ++t)
        paire(5, 0x100000);
    paire(1, 0x100000);
    EXPECT_EQ(m.Octets(), attendu);

    // The sets are reset first, so the value found for type 2 can only come from the block.
    InitialiserContraintesAcceptees();
    TMemoryStream lecture(attendu);
    TBinaryFormatterWithSize f(&lecture);
    ASSERT_TRUE(LireContraintesAcceptees(f));
    EXPECT_EQ(ContraintesAcceptees()[2], 0x0000'0004'0000'0005ull);
    EXPECT_EQ(ContraintesAcceptees()[3], ContraintesLibres);

    // A block of another length is refused and leaves the sets as they were.
    TMemoryStream court(std::vector<uint8_t>{4, 0, 0, 0, 1, 2, 3, 4});
    // The announced length is 4 where 48 is expected. Type 2 must still hold the value of the
    // previous successful read.
    TBinaryFormatterWithSize g(&court);
    EXPECT_FALSE(LireContraintesAcceptees(g));
    EXPECT_EQ(ContraintesAcceptees()[2], 0x0000'0004'0000'0005ull);
}

} // namespace choix_ressources_cours_test
