/*
 * Feeds hand-built records of old base layouts to LireCoursAncienFormat and checks the courses
 * that come out. The version put in the current base header decides how the bytes are understood,
 * so it is set before each read. Reading leaves some references as ranks of the old file;
 * CorrigerReferencesCoursAncienFormat runs afterwards to turn them into record numbers or
 * defaults, to link fathers with sons and to repair broken families. A course whose subject is
 * unknown is skipped, while a short stream or a refused insertion ends the load with
 * EReadVokError.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Alternances.h"
#include "model/courses/FusionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace test_cours_ancien_format {

using S = TypeDomaineHebdomadaire;

// A record of an old layout, its fields put at the offsets the layouts give.
struct Enregistrement {
    std::vector<uint8_t> octets;
    // Filled with zeros, so a field that a test does not set reads as 0.
    explicit Enregistrement(size_t taille) : octets(taille, 0) {}
    // Like the other setters, answers the record itself so that calls can be chained; a later call
    // on the same offset replaces the earlier value.
    Enregistrement& o8(size_t position, uint8_t v)
    {
        octets[position] = v;
        return *this;
    }
    Enregistrement& o16(size_t position, uint16_t v)
    {
        octets::PutU16(octets.data() + position, v);
        return *this;
    }
    Enregistrement& o32(size_t position, uint32_t v)
    {
        octets::PutU32(octets.data() + position, v);
        return *this;
    }
    // A set of weeks takes seven bytes in the record: in the 9.x layout the one at offset 3 ends
    // at 9 and the next begins at 10.
    Enregistrement& semaines(size_t position, const S& s)
    {
        std::memcpy(octets.data() + position, s.Octets, 7);
        return *this;
    }
};

// Bases before 9: status 0, choice 1, state 2, week kind 3, place 24, duration 36, parenthood (or
// father flag) 41, election 42, break 43, infos 44, father 48, subject (or president) 60, discipline
// 64, site 68, weighting 72, alternation 76, modality 80, EnGroupe 84, previous kind 85, label 168,
// best value 172, volatile sons 176.
Enregistrement Avant9(size_t taille, uint8_t statut, uint8_t etat, uint8_t periode, uint32_t place, uint32_t duree)
{
    Enregistrement e(taille);
    e.o8(0, statut).o8(2, etat).o8(3, periode).o32(24, place).o32(36, duree);
    // A council (status 1) keeps its president at offset 60, where other courses have their
    // subject, so nothing is written there for it.
    if (statut != 1)
        e.o32(60, 1); // the first subject of the old file
    return e;
}

// 9.x: the 152-byte record (see the layout table of the reader).
Enregistrement Version9(uint8_t statut, uint8_t etat, uint8_t periode, uint32_t place, uint32_t identifiant)
{
    Enregistrement e(152);
    e.o8(0, statut).o8(67, etat).o8(71, periode).o32(44, place).o32(56, 1).o32(96, identifiant);
    // The two sets differ on purpose: weeks 1 to 10, at offset 3, are those the tests expect back
    // as the placed weeks.
    e.semaines(10, S::Toutes()).semaines(3, S::DeA(1, 10));
    if (statut != 1)
        e.o32(116, 1);
    return e;
}

class CoursAncienFormatTest : public vok::test::TablesDeTest {
protected:
    CoursAncienFormatTest() : TablesDeTest(0, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& i = InfosBase();
        i.NombreJours = 5;
        i.NombrePlacesParJour = 8;
        // 5 days of 8 places give places 0 to 39; a stored place of 40 is therefore the unplaced
        // value.
        i.NombrePlacesParSemaine = 40;
        // The first subject of the old file is the placeholder.
        AjouterTranslation(ContexteTable("MATIERE"), 1, MatiereSansNom());
    }
    void TearDown() override
    {
        // A global that the repair test switches on; without the reset it would still be on for
        // the tests that follow.
        ControlesSuspendus = false;
        TablesDeTest::TearDown();
    }
    static void Version(uint32_t majeure, uint32_t mineure, uint32_t revision, uint32_t construction = 0)
    {
        EnteteBaseCourante().Majeure = majeure;
        EnteteBaseCourante().Mineure = mineure;
        EnteteBaseCourante().Revision = revision;
        EnteteBaseCourante().Construction = construction;
    }
    // Reads the records as one block; answers the courses added, in order.
    static std::vector<uint32_t> Lire(const std::vector<std::vector<uint8_t>>& blocs, uint32_t nombre)
    {
        // The blocks are joined without gaps, as the reader expects them: a record, then its rows
        // if it has some.
        std::vector<uint8_t> flux;
        for (const auto& b : blocs)
            flux.insert(flux.end(), b.begin(), b.end());
        TFluxAncienFormat f(flux);
        // The reader does not report what it added, so the new courses are those in the index
        // after the read and not before. This also works when earlier reads have left courses in
        // the table.
        const std::vector<uint32_t> avant = cadre::NumerosDansIndex(TableCours, 0);
        LireCoursAncienFormat(f, nombre, true);
        // Nothing may remain: a record size or a set of rows misjudged by the reader would leave
        // bytes over.
        EXPECT_EQ(f.Reste(), 0u);
        std::vector<uint32_t> nouveaux;
        for (uint32_t n : cadre::NumerosDansIndex(TableCours, 0))
            if (std::find(avant.begin(), avant.end(), n) == avant.end())
                nouveaux.push_back(n);
        return nouveaux;
    }
    // Answers a copy, so a test can hold several courses at once although they are read through
    // one current record.
    static TCours Lu(uint32_t n)
    {
        EXPECT_TRUE(ChercherCours(n));
        return *TableCoursCourante();
    }
    // The rows of a value per place that follow a normal course before 9.
    static std::vector<uint8_t> Rangees() { return std::vector<uint8_t>(2 * 40 * 4, 0xAB); }
};

TEST_F(CoursAncienFormatTest, AVersion8BaseGivesEveryCourseAllWeeksAndANewIdentifier)
{
    Version(8, 5, 0);
    const auto pose = Avant9(192, 0, 3, 2, 5, 2).o8(84, 1).o32(168, 1).o32(172, 77).o8(176, 1);
    // Offset 60 is the president here. No rows follow a council in the stream, unlike the two
    // normal courses around it.
    const auto conseil = Avant9(192, 1, 4, 2, 40, 1).o32(60, 9);
    const auto fin = Avant9(192, 0, 3, 0, 40, 1); // placed, but at the unplaced value: week kind left to choose
    const auto n = Lire({pose.octets, Rangees(), conseil.octets, fin.octets, Rangees()}, 3);
    ASSERT_EQ(n.size(), 3u);
    const TCours a = Lu(n[0]);
    EXPECT_EQ(a.DomainePotentiel, S::Toutes());
    EXPECT_EQ(a.DomaineMeilleurePlace, S::Toutes());
    EXPECT_EQ(a.DomaineCours, S::Toutes());
    EXPECT_EQ(+a.ChoixSemaine, 3);
    EXPECT_EQ(+a.Etat, EtatCours::Pose);
    EXPECT_EQ(+a.Place, 5u);
    EXPECT_EQ(+a.Duree, 2u);
    EXPECT_EQ(+a.EnGroupe, 1);
    EXPECT_EQ(+a.ValeurMeilleurePlace, 77);
    EXPECT_EQ(+a.CoursFilsVolatiles, 1);
    EXPECT_EQ(+a.Matiere, MatiereSansNom());
    // These records bring no identifier; new ones are given from 1 in reading order, so the three
    // courses get 1, 2 and 3.
    EXPECT_EQ(+a.IdentifiantCours, 1u);
    const TCours c = Lu(n[1]);
    EXPECT_EQ(+c.StatutCours, StatutCours::ConseilDeClasse);
    EXPECT_EQ(+c.PresidentConseil, 9u); // a rank until the references are put right
    EXPECT_EQ(c.DomainePotentiel, S::Toutes());
    EXPECT_EQ(+c.IdentifiantCours, 2u);
    const TCours f = Lu(n[2]);
    EXPECT_EQ(+f.Periode, PeriodeCours::SemaineQ);
    // The stored state was 3, placed, but place 40 overrides it: the course becomes unplaced,
    // loses its placed weeks, and its stored week kind 0 reads as Q.
    EXPECT_EQ(+f.Etat, EtatCours::NonPlace);
    EXPECT_EQ(+f.Place, 40u);
    EXPECT_TRUE(f.DomaineCours.EstVide());
    EXPECT_EQ(DernierIdentifiantCours(), 3u);
}

TEST_F(CoursAncienFormatTest, LayoutsBefore9)
{
    struct Cas {
        const char* nom;
        uint32_t majeure, mineure, revision;
        size_t taille;
        uint8_t etatStocke, etat;
        uint8_t octet41; // parenthood from 6.1, father flag before
        uint8_t parente;
        uint16_t infos;
        uint8_t modalite;
    };
    // Each case stores the same infos, 0x0101, and the version decides what is kept of them: 6.0.8
    // expects 0, the others the stored value. State 2 likewise reads as Pose in 6.0.8 but as
    // ToujoursPose in 6.1.
    const Cas cas[] = {
        {"6.0.8: a stored 2 reads 3, father flag", 6, 0, 8, 168, 2, EtatCours::Pose, 1, ParenteCours::Pere, 0, 0},
        {"6.0.9: infos read", 6, 0, 9, 168, 1, EtatCours::Impose, 0, ParenteCours::Simple, 0x0101, 0},
        {"6.1: state and parenthood stored", 6, 1, 0, 168, 2, EtatCours::ToujoursPose, 1, ParenteCours::Pere, 0x0101,
         3},
        {"7: 172 bytes", 7, 0, 0, 172, 3, EtatCours::Pose, 0, ParenteCours::Simple, 0x0101, 3},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.nom);
        Version(x.majeure, x.mineure, x.revision);
        auto e = Avant9(x.taille, 0, x.etatStocke, 2, 3, 1).o8(41, x.octet41).o8(42, x.modalite).o16(44, 0x0101);
        // The label takes bytes 168 to 171, which a record of 168 bytes does not have.
        if (x.taille >= 172)
            e.o32(168, 1);
        const auto n = Lire({e.octets, Rangees()}, 1);
        ASSERT_EQ(n.size(), 1u);
        const TCours c = Lu(n[0]);
        EXPECT_EQ(+c.Etat, x.etat);
        EXPECT_EQ(+c.Parente, x.parente);
        EXPECT_EQ(+c.InfosCours, x.infos);
        EXPECT_EQ(+c.ModaliteDElection, x.modalite);
        // A father gets distribution mode 5 whichever way its parenthood was stored; a simple
        // course gets 0.
        EXPECT_EQ(+c.ModeRepartitionReel, x.parente == ParenteCours::Pere ? 5 : 0);
        EXPECT_EQ(+c.LibelleCours, 1u); // the first label of the old file before 7, the stored one after
    }
}

TEST_F(CoursAncienFormatTest, Version9KeepsItsIdentifiersAndFrom901RenumbersTheHugeOnes)
{
    Version(9, 0, 0, 5);
    auto n = Lire({Version9(0, 3, 2, 4, 20000000).octets}, 1);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(+Lu(n[0]).IdentifiantCours, 20000000u);
    EXPECT_EQ(Lu(n[0]).DomaineCours, S::DeA(1, 10));
    EXPECT_EQ(DernierIdentifiantCours(), 20000000u);

    // Starts again from empty tables: the identifier 20000000 just kept would otherwise weigh on
    // the numbering checked next.
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    AjouterTranslation(ContexteTable("MATIERE"), 1, MatiereSansNom());
    Version(9, 0, 1, 0);
    // 12 is kept, and the huge identifier is replaced by the next one after it, 13.
    n = Lire({Version9(0, 3, 2, 4, 12).octets, Version9(0, 3, 2, 4, 20000000).octets}, 2);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(+Lu(n[0]).IdentifiantCours, 12u);
    EXPECT_EQ(+Lu(n[1]).IdentifiantCours, 13u);
}

TEST_F(CoursAncienFormatTest, TheRepairOptionEmptiesThePlacedWeeksOfUnplacedCourses)
{
    Version(9, 5, 0);
    ControlesSuspendus = true;
    // Both records store weeks 1 to 10 as placed and week kind 0. Only the first is unplaced
    // (state 4, place 40), so it alone loses its weeks; its kind reads as Q, the placed one's as
    // A.
    const auto n = Lire({Version9(0, 4, 0, 40, 1).octets, Version9(0, 3, 0, 4, 2).octets}, 2);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_TRUE(Lu(n[0]).DomaineCours.EstVide());
    EXPECT_EQ(+Lu(n[0]).Periode, PeriodeCours::SemaineQ);
    EXPECT_EQ(Lu(n[1]).DomaineCours, S::DeA(1, 10));
    EXPECT_EQ(+Lu(n[1]).Periode, PeriodeCours::SemaineA);
}

TEST_F(CoursAncienFormatTest, ACourseWhoseSubjectIsUnknownIsLeftOut)
{
    Version(9, 5, 0);
    // Only subject rank 1 has a translation, so rank 5 leads nowhere. The record is skipped but
    // its bytes are still consumed, which lets the second one be read correctly.
    const auto n = Lire({Version9(0, 3, 2, 4, 1).o32(116, 5).octets, Version9(0, 3, 2, 4, 2).octets}, 2);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(+Lu(n[0]).IdentifiantCours, 2u);
}

TEST_F(CoursAncienFormatTest, ReferencesFallBackToThePlaceholdersAndFathersFindTheirSons)
{
    Version(8, 0, 0);
    // Record 1 a father, record 2 its son; references of ranks the old file never translated.
    const auto pere = Avant9(192, 0, 3, 2, 8, 2).o8(41, ParenteCours::Pere).o32(64, 99).o32(68, 7).o32(76, 5).o32(168, 3);
    // Offset 48 holds the father's rank in the old file, 1 for the first record, and not its
    // number in the new table.
    const auto fils = Avant9(192, 0, 3, 2, 0, 1).o8(41, ParenteCours::Fils).o32(48, 1);
    const auto n = Lire({pere.octets, Rangees(), fils.octets, Rangees()}, 2);
    ASSERT_EQ(n.size(), 2u);
    // Needs all the courses read first, since a rank can only be replaced once the record it
    // stands for has its new number.
    CorrigerReferencesCoursAncienFormat();
    // A freshly initialised course supplies the expected defaults, so the checks do not fix their
    // values.
    TCours defauts{};
    InitialiserCours(defauts);
    const TCours p = Lu(n[0]), f = Lu(n[1]);
    EXPECT_EQ(+p.Discipline, DisciplineSansNom());
    EXPECT_EQ(+p.Site, 0u);
    EXPECT_EQ(+p.Alternance, +defauts.Alternance);
    EXPECT_EQ(+p.Ponderation, +defauts.Ponderation);
    EXPECT_EQ(+p.Modalite, +defauts.Modalite);
    EXPECT_EQ(+p.LibelleCours, 0u);
    // A father names itself as its own father, and its son names the same record.
    EXPECT_EQ(+p.CoursPere, n[0]);
    EXPECT_EQ(+f.CoursPere, n[0]);
    EXPECT_TRUE(ExisteRelationCours(n[0], n[1]));
}

// The course checks close the rebuilding: a father whose only son the old file could not give back (its
// subject unknown) is a simple course again, kept at its place; a sound course stays as read.
TEST_F(CoursAncienFormatTest, TheChecksRepairAFatherWhoseSonWasLeftOut)
{
    Version(8, 0, 0);
    InfosBase().SemainesAnnee = S::Toutes();
    const auto pere = Avant9(192, 0, 3, 2, 8, 2).o8(41, ParenteCours::Pere);
    const auto fils = Avant9(192, 0, 3, 2, 0, 1).o8(41, ParenteCours::Fils).o32(48, 1).o32(60, 5);
    const auto simple = Avant9(192, 0, 3, 2, 16, 2);
    // Three records are read and two kept, so the second number belongs to the simple course, not
    // to the son.
    const auto n = Lire({pere.octets, Rangees(), fils.octets, Rangees(), simple.octets, Rangees()}, 3);
    ASSERT_EQ(n.size(), 2u);
    // Taken before the references are put right, to show that the checks leave a sound course
    // alone.
    const TCours avant = Lu(n[1]);
    CorrigerReferencesCoursAncienFormat();
    const TCours p = Lu(n[0]);
    EXPECT_EQ(+p.Parente, ParenteCours::Simple);
    EXPECT_EQ(+p.CoursPere, n[0]);
    EXPECT_EQ(+p.Place, 8u);
    const TCours s = Lu(n[1]);
    EXPECT_EQ(+s.Etat, +avant.Etat);
    EXPECT_EQ(+s.Place, +avant.Place);
    EXPECT_EQ(s.DomaineCours, avant.DomaineCours);
}

TEST_F(CoursAncienFormatTest, ARefusedInsertionStopsTheLoad)
{
    Version(9, 5, 0);
    cadre::Etat(TableCours)->dernierIdent = 0xFFFFFFFFu; // no Ident left to give
    std::vector<uint8_t> octets = Version9(0, 3, 2, 4, 1).octets;
    TFluxAncienFormat f(octets);
    // Unlike an unknown subject, which costs one course, a record that cannot be inserted ends the
    // whole load.
    EXPECT_THROW(LireCoursAncienFormat(f, 1, true), EReadVokError);
}

TEST_F(CoursAncienFormatTest, Version10RecordsGoThroughTheCurrentReader)
{
    Version(13, 0, 4);
    // Two records written by the program, the second under the first's Ident.
    TCours c{};
    InitialiserCours(c);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
    TableCoursCourante()->Duree = 3;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    const uint32_t taille = TailleCoursAncienFormat(EnteteBaseCourante());
    ASSERT_EQ(taille, 104u);
    std::vector<uint8_t> a(taille, 0);
    EcrireArticleCours(*TableCoursCourante(), a.data());
    // The bytes are already written out; the course is deleted so that its Ident is free when the
    // record is read back.
    ASSERT_TRUE(SupprimerCoursCourant());
    auto n = Lire({a}, 1);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(+Lu(n[0]).Duree, 3u);
    std::vector<uint8_t> deux = a;
    // The same record twice, while the course read back above is still in the table: an Ident
    // already taken is refused and ends the load.
    deux.insert(deux.end(), a.begin(), a.end());
    TFluxAncienFormat f(deux);
    EXPECT_THROW(LireCoursAncienFormat(f, 2, true), EReadVokError);
}

TEST_F(CoursAncienFormatTest, CountsBeyondTheStreamAreRefusedBeforeAnythingIsRead)
{
    Version(8, 0, 0);
    // The 192 bytes of the record are all there, but the 320 bytes of rows (2 * 40 * 4) that must
    // follow are not.
    std::vector<uint8_t> octets = Avant9(192, 0, 3, 2, 5, 2).octets; // its rows are missing
    TFluxAncienFormat f(octets);
    EXPECT_THROW(LireCoursAncienFormat(f, 1, true), EReadVokError);
    TFluxAncienFormat g(octets);
    // A million records cannot fit in 192 bytes, so the count alone is enough to refuse the
    // stream.
    EXPECT_THROW(LireCoursAncienFormat(g, 1000000, false), EReadVokError);
    EXPECT_EQ(cadre::Nombre(TableCours), 0u);
}

} // namespace test_cours_ancien_format
