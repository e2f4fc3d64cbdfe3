/*
 * Checks the precisions, records that tie a teacher's relation with a course to a room or a class:
 * their stored form, refusals, walks, cascading deletions, verification with repair, merging of
 * two bases and reading of old formats. The fixture builds one course with two teachers, a room
 * and a class, and the tests work with the numbers of those records and relations. A precision is
 * identified by its relation, the kind of resource and the resource; additions and searches leave
 * it current, and a walk's routine answers true to stop.
 */
#include "model/courses/TablePrecisions.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/RessourcesAnciennes.h"
#include "support/MessagesEnregistres.h"

#include <array>
#include <vector>

namespace vok::test {
namespace {

// Builds the shared records after the base fixture's SetUp. The room and the class get relations
// with the course too, because VerifierTablePrecision reports a precision whose resource does not
// belong to its course.
class TablePrecisionsTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        // The start-up's precision hooks, which the fixture left out of the course operations.
        relationsDemarrage = CrochetsDesRelationsCoursRessource();
        cours = Cours(S::Toutes());
        prof = Professeur("DUPONT");
        autre = Professeur("MARTIN");
        salle = Salle("S1");
        classe = Classe("6A");
        relationProf = Relation(cours, GenreRessource::Professeur, prof);
        relationAutre = Relation(cours, GenreRessource::Professeur, autre);
        relationSalle = Relation(cours, GenreRessource::Salle, salle);
        Relation(cours, GenreRessource::Classe, classe);
    }
    static uint32_t Precisions(uint32_t c)
    {
        uint32_t n = 0;
        // The comma expression counts and then answers false, which tells the walk to go on.
        ParcourirPrecisionsDuCours(c, [&] { return ++n, false; });
        return n;
    }

    CrochetsRelationsCoursRessource relationsDemarrage;
    uint32_t cours = 0, prof = 0, autre = 0, salle = 0, classe = 0, relationProf = 0, relationAutre = 0,
             relationSalle = 0;
};

TEST_F(TablePrecisionsTest, AStoredPrecisionHoldsTheIdentsOfItsReferencesInTwentyEightBytes)
{
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Salle, salle));
    ASSERT_TRUE(ModifierNbRessourcesPrecisionCourante(2));
    const TPrecision p = *PrecisionCourante();
    std::array<uint8_t, TaillePrecisionFichier> f{};
    // The buffer is filled with 0xAA so that a byte the writer leaves alone shows up. Bytes 25 to
    // 27 have no field and must still be written as zero.
    f.fill(0xAA);
    EcrireArticlePrecision(p, f.data());
    std::array<uint8_t, TaillePrecisionFichier> attendu{};
    octets::PutU32(attendu.data(), p.Ident);
    octets::PutU32(attendu.data() + 4, IdentRelationCoursRessource(relationProf));
    octets::PutU32(attendu.data() + 8, IdentCours(cours));
    octets::PutU32(attendu.data() + 12, IdentRessource(GenreRessource::Professeur, prof));
    octets::PutU32(attendu.data() + 16, IdentRessource(GenreRessource::Salle, salle));
    octets::PutU32(attendu.data() + 20, 2);
    attendu[24] = 4;
    EXPECT_EQ(f, attendu);

    TPrecision lu{};
    ASSERT_TRUE(LireArticlePrecision(f.data(), lu, 77));
    EXPECT_EQ(+lu.Position, 77);
    EXPECT_EQ(+lu.RelationCoursRessource, relationProf);
    EXPECT_EQ(+lu.Cours, cours);
    EXPECT_EQ(+lu.Professeur, prof);
    EXPECT_EQ(+lu.Ressource, salle);
    EXPECT_EQ(+lu.NbRessources, 2);
    // A course Ident that names nothing refuses the record.
    octets::PutU32(f.data() + 8, 999999);
    EXPECT_FALSE(LireArticlePrecision(f.data(), lu, 0));
}

TEST_F(TablePrecisionsTest, ReferencesThatDoNotHoldAreRefusedAndARelationTakesAResourceOnce)
{
    struct Cas {
        uint32_t professeur;
        uint8_t genre;
        uint32_t ressource;
    };
    // In order: the nameless teacher, a teacher used as the resource, the kind 5, a room number
    // that names nothing and a teacher number that names nothing. The other values of each row
    // hold, so each reason for refusal is tested alone.
    const Cas refuses[] = {
        {ProfesseurSansNom(), GenreRessource::Salle, salle},
        {prof, GenreRessource::Professeur, autre},
        {prof, 5, salle},
        {prof, GenreRessource::Salle, 4242},
        {4242, GenreRessource::Salle, salle},
    };
    for (const Cas& c : refuses)
        EXPECT_FALSE(AjouterPrecision(relationProf, cours, c.professeur, c.genre, c.ressource)) << int(c.genre);
    EXPECT_FALSE(AjouterPrecision(relationProf, 4242, prof, GenreRessource::Salle, salle));
    EXPECT_EQ(NombrePrecisions(), 0u);

    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Classe, classe));
    // A second precision with the same relation, kind and resource is refused. The same class
    // under the other teacher's relation is a different one and goes in.
    EXPECT_FALSE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Classe, classe));
    EXPECT_TRUE(AjouterPrecision(relationAutre, cours, autre, GenreRessource::Classe, classe));
    EXPECT_TRUE(ChercherPrecision(relationAutre, GenreRessource::Classe, classe));
    EXPECT_EQ(PrecisionCourante()->Professeur, autre);
    EXPECT_EQ(NombrePrecisions(), 2u);
}

TEST_F(TablePrecisionsTest, AWalkGoesOnWhenItsRoutineDeletesThePrecisionItStandsOn)
{
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Classe, classe));
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Salle, salle));
    ASSERT_TRUE(AjouterPrecision(relationAutre, cours, autre, GenreRessource::Salle, salle));
    uint32_t vus = 0;
    // A successful deletion gives false and the walk goes on; a failed one would stop it and make
    // it answer true. Seeing all three shows that deleting the current precision does not make the
    // walk skip the next.
    EXPECT_FALSE(ParcourirPrecisionsDuCours(cours, [&] {
        ++vus;
        return !SupprimerPrecisionCourante();
    }));
    EXPECT_EQ(vus, 3u);
    EXPECT_EQ(NombrePrecisions(), 0u);

    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Classe, classe));
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Salle, salle));
    ASSERT_TRUE(AjouterPrecision(relationAutre, cours, autre, GenreRessource::Salle, salle));
    uint32_t deRelation = 0, deSalle = 0, duProf = 0;
    ParcourirPrecisionsDeRelation(relationProf, [&] { return ++deRelation, false; });
    ParcourirPrecisionsDeRessource(GenreRessource::Salle, salle, [&] { return ++deSalle, false; });
    ParcourirPrecisionsDuProfesseur(autre, [&] { return ++duProf, false; });
    EXPECT_EQ(deRelation, 2u);
    EXPECT_EQ(deSalle, 2u);
    EXPECT_EQ(duProf, 1u);
    // A walk stopped by its routine gives true.
    EXPECT_TRUE(ParcourirPrecisionsDuCours(cours, [] { return true; }));
    TCours* c = TableCoursCourante();
    // The two counting functions work on the current course, so it has to be read first. Of the
    // three precisions, two name the room and one the class.
    ASSERT_TRUE(XiLireArticle(c, cours));
    EXPECT_EQ(NombrePrecisionsDuCoursCourant(), 3u);
    EXPECT_EQ(NombrePrecisionsHorsSallesDuCoursCourant(), 1u);
}

TEST_F(TablePrecisionsTest, ACourseATeacherOrAResourceGoesWithItsPrecisions)
{
    const uint32_t second = Cours(S::Toutes());
    const uint32_t relationSecond = Relation(second, GenreRessource::Professeur, prof);
    Relation(second, GenreRessource::Salle, salle);
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Classe, classe));
    ASSERT_TRUE(AjouterPrecision(relationAutre, cours, autre, GenreRessource::Salle, salle));
    ASSERT_TRUE(AjouterPrecision(relationSecond, second, prof, GenreRessource::Salle, salle));

    // The class is the resource of the first precision, second is the course of the third, and
    // autre is the teacher of the remaining one. The count therefore falls from 3 to 2, 1 and 0,
    // each deletion reaching a precision through another of its references.
    ASSERT_TRUE(cadre::Supprimer(TableClasse, classe, true));
    EXPECT_EQ(NombrePrecisions(), 2u);
    ASSERT_TRUE(cadre::Supprimer(TableCours, second, true));
    EXPECT_EQ(NombrePrecisions(), 1u);
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, autre, true));
    EXPECT_EQ(NombrePrecisions(), 0u);
}

TEST_F(TablePrecisionsTest, ARelationsDeletionTakesItsPrecisionsAndARoomOnlyOneOfThem)
{
    CrochetsRelationsCoursRessource& r = relationsDemarrage;
    ASSERT_TRUE(r.SupprimerPrecisionsDeRelation && r.PrecisionsDe && r.CreerPrecision && r.SupprimerPrecision);
    ASSERT_TRUE(r.CreerPrecision(relationProf, cours, prof, GenreRessource::Salle, salle));
    ASSERT_TRUE(r.CreerPrecision(relationAutre, cours, autre, GenreRessource::Salle, salle));
    ASSERT_TRUE(r.CreerPrecision(relationAutre, cours, autre, GenreRessource::Classe, classe));
    EXPECT_EQ(r.PrecisionsDe(cours, GenreRessource::Salle, salle).size(), 2u);
    // The precision hanging on relationProf goes with the teacher's relation: 3 become 2. No
    // precision hangs on the room's own relation; the one left that names the room in this course
    // is found by its resource and goes as well.
    r.SupprimerPrecisionsDeRelation(GenreRessource::Professeur, prof, cours);
    EXPECT_EQ(NombrePrecisions(), 2u);
    r.SupprimerPrecisionsDeRelation(GenreRessource::Salle, salle, cours);
    EXPECT_EQ(r.PrecisionsDe(cours, GenreRessource::Salle, salle).size(), 0u);
    const auto restantes = r.PrecisionsDe(cours, GenreRessource::Classe, classe);
    ASSERT_EQ(restantes.size(), 1u);
    EXPECT_EQ(restantes[0].second, relationAutre);
    r.SupprimerPrecision(restantes[0].first);
    EXPECT_EQ(NombrePrecisions(), 0u);
}

TEST_F(TablePrecisionsTest, APrecisionWhoseRoomLeftTheCourseIsReportedTwiceAndDeletedOnRepair)
{
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Salle, salle));
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Classe, classe));
    auto* r = RelationCoursRessourceCourante();
    ASSERT_TRUE(XiLireArticle(r, relationSalle));
    // XiSupprimer removes the relation record alone. The precision that names the room stays
    // behind, which gives the verification something to find.
    ASSERT_TRUE(XiSupprimer(r));
    {
        MessagesEnregistres messages;
        EXPECT_FALSE(VerifierTablePrecision(false, true));
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte.rfind("NumeroRessource pas dans le cours de la precision : ", 0), 0u);
        EXPECT_EQ(NombrePrecisions(), 2u);
    }
    MessagesEnregistres messages;
    // With repair there is a second message and the precision is deleted, while the one for the
    // class stays. The run that found the fault still answers false, and only the next one gives
    // true.
    EXPECT_FALSE(VerifierTablePrecision(true, true));
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[1].Texte.rfind("Correction impossible pour la precision ", 0), 0u);
    EXPECT_EQ(NombrePrecisions(), 1u);
    EXPECT_TRUE(VerifierTablePrecision(true, true));
}

TEST_F(TablePrecisionsTest, AWrongTeacherIsRepairedFromTheRelation)
{
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Classe, classe));
    TPrecision* p = PrecisionCourante();
    // This number is written straight into the record and names no teacher. The relation still
    // knows its teacher, so the repair restores prof from it with a single message and deletes
    // nothing.
    p->Professeur = autre + 1000;
    ASSERT_TRUE(XiModifier(p));
    MessagesEnregistres messages;
    EXPECT_FALSE(VerifierTablePrecision(true, true));
    EXPECT_EQ(messages.Nombre(), 1u);
    ASSERT_TRUE(ChercherPrecision(relationProf, GenreRessource::Classe, classe));
    EXPECT_EQ(PrecisionCourante()->Professeur, prof);
    EXPECT_TRUE(VerifierTablePrecision(false, true));
}

TEST_F(TablePrecisionsTest, AMergedPrecisionThatTheBaseAlreadyHoldsStandsForIt)
{
    // In this test autre is the slot of a second base and hides the fixture's teacher of the same
    // name.
    const int32_t autre = Slot + 1;
    uint32_t sCours = 0, sProf = 0, sSalle = 0, sClasse = 0, sRelation = 0, sDoublon = 0, sNouvelle = 0;
    {
        // The guard makes the second base current for this block; afterwards the additions go to
        // the fixture's base again. The numbers kept in the s variables are those of the second
        // base.
        BaseCouranteGuard base(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        sCours = Cours(S::Toutes());
        sProf = Professeur("DUPONT");
        sSalle = Salle("S1");
        sClasse = Classe("6A");
        sRelation = Relation(sCours, GenreRessource::Professeur, sProf);
        Relation(sCours, GenreRessource::Salle, sSalle);
        Relation(sCours, GenreRessource::Classe, sClasse);
        ASSERT_TRUE(AjouterPrecision(sRelation, sCours, sProf, GenreRessource::Salle, sSalle));
        sDoublon = NumeroPrecisionCourante();
        ASSERT_TRUE(AjouterPrecision(sRelation, sCours, sProf, GenreRessource::Classe, sClasse));
        sNouvelle = NumeroPrecisionCourante();
    }
    ASSERT_TRUE(AjouterPrecision(relationProf, cours, prof, GenreRessource::Salle, salle));
    const uint32_t existante = NumeroPrecisionCourante();
    // The transfer finds its references through these translations from source numbers to
    // destination numbers, so they must be in place first.
    InitialiserTranslations();
    AjouterTranslation(ContexteTable(TableCours.nom), sCours, cours);
    AjouterTranslation(ContexteTable(TableProfesseur.nom), sProf, prof);
    AjouterTranslation(ContexteTable(TableSalle.nom), sSalle, salle);
    AjouterTranslation(ContexteTable(TableClasse.nom), sClasse, classe);
    AjouterTranslation(ContexteTable(TableRelationCoursRessource.nom), sRelation, relationProf);
    TypeTransfertBases transfert{autre, Slot, 1, 1, nullptr, 0};
    TNetXi* source = BasesOuvertes()[autre]->ChercherTable(TablePrecision.nom);
    TNetXi* destination = BaseCourante()->ChercherTable(TablePrecision.nom);
    ASSERT_TRUE(source && destination && destination->SurTransfert);
    ASSERT_TRUE(destination->SurTransfert(*source, *destination, transfert));
    // Copies are used because AppliquerTranslation overwrites its argument. Once translated,
    // sDoublon has the same relation, kind and resource as existante, so it leads to that record
    // and adds none; sNouvelle is added, making 2.
    uint32_t doublon = sDoublon, nouvelle = sNouvelle;
    EXPECT_TRUE(AppliquerTranslation(doublon, ContexteTable(TablePrecision.nom)));
    EXPECT_TRUE(AppliquerTranslation(nouvelle, ContexteTable(TablePrecision.nom)));
    DetruireTranslations();
    EXPECT_EQ(doublon, existante);
    EXPECT_EQ(NombrePrecisions(), 2u);
    ASSERT_TRUE(ChercherPrecision(relationProf, GenreRessource::Classe, classe));
    EXPECT_EQ(NumeroPrecisionCourante(), nouvelle);
}

// Old records: 20 bytes before major 7 (no relation), 24 from 7 to 9; references are ranks of the
// stored base, teachers and resources numbered together.
TEST_F(TablePrecisionsTest, OldRecordsAreTranslatedAndATeacherOutsideTheCourseIsDropped)
{
    InitialiserTranslations();
    AjouterTranslation(ContexteTable(TableCours.nom), 1, cours);
    AjouterTranslation(ContexteRessourcesAnciennes, 11, prof);
    AjouterTranslation(ContexteRessourcesAnciennes, 13, salle);
    const uint32_t absent = Professeur("ABSENT");
    AjouterTranslation(ContexteRessourcesAnciennes, 14, absent);
    AjouterTranslation(ContexteTable(TableRelationCoursRessource.nom), 5, relationAutre);
    AjouterTranslation(ContexteRessourcesAnciennes, 12, autre);

    auto ancien = [](uint32_t c, uint32_t p, uint32_t r, uint8_t genre) {
        std::vector<uint8_t> f(20);
        octets::PutU32(f.data(), c);
        octets::PutU32(f.data() + 4, p);
        octets::PutU32(f.data() + 8, r);
        octets::PutU32(f.data() + 12, 1);
        f[16] = genre;
        return f;
    };
    std::vector<uint8_t> bloc;
    // Only the first record survives: in the second, teacher 14 exists but has no relation with
    // the course, and in the third, course 9 has no translation. All 60 bytes are consumed all the
    // same.
    for (const auto& f : {ancien(1, 11, 13, 4), ancien(1, 14, 13, 4), ancien(9, 11, 13, 4)})
        bloc.insert(bloc.end(), f.begin(), f.end());
    TypeVersion v6{};
    v6.Majeure = 6;
    TFluxAncienFormat flux(bloc);
    LirePrecisionsAncienFormat(flux, v6, 3, true);
    EXPECT_EQ(flux.Reste(), 0u);
    ASSERT_EQ(NombrePrecisions(), 1u);
    // These records store no relation; it is found from the course and the teacher, which gives
    // relationProf.
    ASSERT_TRUE(ChercherPrecision(relationProf, GenreRessource::Salle, salle));
    uint32_t numero = XiNumeroCourant(PrecisionCourante());
    // The assignment puts rank 1 in numero and passes it on, so the translation recorded for the
    // first old precision is checked.
    EXPECT_TRUE(AppliquerTranslation(numero = 1, ContexteTable(TablePrecision.nom)));
    EXPECT_EQ(numero, XiNumeroCourant(PrecisionCourante()));

    // From 7 on the relation's rank comes first and the 20 bytes of the older layout follow at 4.
    // Rank 5 translates to relationAutre, whose teacher has the old number 12.
    std::vector<uint8_t> v9(24);
    octets::PutU32(v9.data(), 5);
    const auto reste = ancien(1, 12, 13, 4);
    std::copy(reste.begin(), reste.end(), v9.begin() + 4);
    TypeVersion version9{};
    version9.Majeure = 9;
    TFluxAncienFormat flux9(v9);
    LirePrecisionsAncienFormat(flux9, version9, 1, true);
    EXPECT_TRUE(ChercherPrecision(relationAutre, GenreRessource::Salle, salle));
    // Without the keep flag the block is only passed over.
    TFluxAncienFormat saute(v9);
    LirePrecisionsAncienFormat(saute, version9, 1, false);
    EXPECT_EQ(saute.Reste(), 0u);
    EXPECT_EQ(NombrePrecisions(), 2u);
    DetruireTranslations();
}

} // namespace
} // namespace vok::test
