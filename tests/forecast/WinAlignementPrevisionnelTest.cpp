/*
 * Checks how forecast alignments, their subject alignments, teacher relations, services and
 * courses are created, stored, merged, repaired and deleted together. A service points to a
 * subject alignment, which points to its alignment; teachers are tied to the subject alignment,
 * while one course serves the whole alignment. Many of the functions called work on a table's
 * current record, so a search or a creation has to come just before the call that modifies or
 * reads it. Except in the merge test, the records come from the shared Alignement() helper, and
 * the tests then follow a change through the linked tables by counts and by the references left
 * behind. A reference of 0 means that there is none, and 999 is used as a number that no record
 * bears.
 */
#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ListeCardinaux.h"
#include "support/BaseDeTest.h"
#include "framework/base/Octets.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace test_alignements_previsionnels {

// One hour as a fraction of a day: a service of 3 hours lasts 3 / 24 = 0.125.
constexpr double HeureAP = 1.0 / 24;

// Keeps record numbers rather than pointers, because the current record of a table changes with
// later searches and creations.
class WinAlignementPrevisionnelTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        // Read at once: the next creation in the same table makes another subject the current one.
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("ANG", "Anglais"));
        anglais = XiNumeroCourant(cadre::Handle(TableMatiere));
        InfosBase().DureeHeure = HeureAP;
        // Half of DureeHeure, so the 3-hour services used below each cover 3 / 0.5 = 6 places.
        InfosBase().DureePlace = HeureAP / 2;
    }

    // Fills the current service record in place, adds it to the table and returns its number. The
    // duration is given in hours and converted here. The service starts without an alignment;
    // Aligner() attaches it afterwards.
    static uint32_t Service(uint32_t classe, uint32_t matiere, double heures)
    {
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->DureeClasse = heures * HeureAP;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a number.
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        return NumeroServicePrevisionnelCourant();
    }
    // Moves a service to a subject alignment, or out of its alignment when given 0. The
    // modification applies to the current service, hence the search first. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    static void Aligner(uint32_t service, uint32_t alignementMatiere)
    {
        ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, service));
        ASSERT_TRUE(ModifierAlignementServicePrevisionnel(alignementMatiere));
    }
    // An alignment of maths (two services) and English (one), with its course made from the first service.
    void Alignement()
    {
        // s1 and s2 share the subject but not the class, and s1 and s3 share the class but not the
        // subject, so the alignment spans two classes and two subjects.
        s1 = Service(classe1, maths, 3);
        s2 = Service(classe2, maths, 3);
        s3 = Service(classe1, anglais, 3);
        ASSERT_TRUE(CreerAlignementPrevisionnel(maths, 0xFFCCFF));
        // The numbers are read before the next creation in the same table; amMaths below would
        // otherwise be lost when the English subject alignment becomes current.
        a = NumeroAlignementPrevisionnelCourant();
        ASSERT_TRUE(CreerAlignementMatierePrevisionnel(maths, a));
        amMaths = NumeroAlignementMatierePrevisionnelCourant();
        ASSERT_TRUE(CreerAlignementMatierePrevisionnel(anglais, a));
        amAnglais = NumeroAlignementMatierePrevisionnelCourant();
        Aligner(s1, amMaths);
        Aligner(s2, amMaths);
        Aligner(s3, amAnglais);
        // Comes last, once the three services are attached: this single course, made from the
        // hours of s1, then stands for s2 and s3 as well.
        ASSERT_TRUE(CreerCoursPrevisionnelDeService(s1, a));
    }
    // Follows the two links from a service to its alignment, through the subject alignment it
    // names.
    static uint32_t AlignementDe(uint32_t service)
    {
        return LireAlignementMatierePrevisionnel(LireServicePrevisionnel(service).AlignementMatierePrevisionnel)
            .AlignementPrevisionnel;
    }

    // Stay 0 until SetUp() and Alignement() fill them. A second call of Alignement() in one test
    // overwrites them with the numbers of the new records.
    uint32_t maths = 0, anglais = 0, s1 = 0, s2 = 0, s3 = 0, a = 0, amMaths = 0, amAnglais = 0;
    // Gathers the messages issued during the test, so that a check can be tested on its exact
    // texts or on its silence.
    vok::test::MessagesEnregistres messages;
};

TEST_F(WinAlignementPrevisionnelTest, PairsAreUniqueAndTheNamelessTeacherIsRefused)
{
    Alignement();
    // Alignement() has already made the pair (maths, a), so a second one is refused, as are the
    // nameless subject and references to missing records.
    EXPECT_FALSE(CreerAlignementMatierePrevisionnel(maths, a));
    EXPECT_FALSE(CreerAlignementMatierePrevisionnel(MatiereSansNom(), a));
    EXPECT_FALSE(CreerAlignementMatierePrevisionnel(maths, 999));
    EXPECT_FALSE(CreerAlignementPrevisionnel(999, 0));
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof1, amMaths));
    EXPECT_FALSE(CreerRelationAlignementMatiere(prof1, amMaths));
    EXPECT_FALSE(CreerRelationAlignementMatiere(ProfesseurSansNom(), amMaths));
    EXPECT_FALSE(CreerRelationAlignementMatiere(prof1, 999));
    // Only the first relation was kept: the three refused calls added nothing.
    EXPECT_EQ(NombreRelationsAlignementMatiere(), 1u);
    // The course of an aligned service is its alignment's.
    ASSERT_TRUE(ChercherCoursPrevisionnelDuService(s2));
    // The unary plus yields a plain value, so the assertion, which takes its arguments by
    // reference, does not bind to the record's field itself.
    EXPECT_EQ(+CoursPrevisionnelCourant()->AlignementPrevisionnel, a);
    EXPECT_FALSE(CreerCoursPrevisionnelDeService(s2, a));
    std::vector<uint32_t> vus;
    // The comma expression stores the number and then returns false, which lets the walk go on to
    // the next service.
    PourChaqueServiceDeLAlignementPrevisionnel(a, [&] { return vus.push_back(NumeroServicePrevisionnelCourant()), false; });
    // The order of the walk is not part of what is tested; sorting makes the comparison depend on
    // the set of services alone.
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, (std::vector<uint32_t>{s1, s2, s3}));
    // Deleting the current service's course of an aligned service deletes the alignment's.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s3));
    ASSERT_TRUE(SupprimerCoursPrevisionnelDuServiceCourant());
    EXPECT_EQ(NombreCoursPrevisionnelsDeLAlignement(a), 0u);
}

TEST_F(WinAlignementPrevisionnelTest, TheLayoutsByteForByte)
{
    Alignement();
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof1, amMaths));
    // One stored record, described as three 32-bit words and thus 12 bytes.
    struct Cas {
        const cadre::Table* table;
        uint32_t numero;
        std::vector<uint32_t> mots;
    };
    const uint32_t relation = XiNumeroCourant(RelationAlignementMatiereCourante());
    // The first word is the record's own Ident and the references are stored as Idents too, not as
    // record numbers; the colour is stored as it is.
    const Cas cas[] = {
        {&TableAlignementPrevisionnel, a, {IdentAlignementPrevisionnel(a), IdentMatiere(maths), 0xFFCCFF}},
        {&TableAlignementMatierePrevisionnel, amMaths,
         {IdentAlignementMatierePrevisionnel(amMaths), IdentMatiere(maths), IdentAlignementPrevisionnel(a)}},
        {&TableRelationAlignementMatiere, relation,
         {cadre::IdentDe(TableRelationAlignementMatiere, relation), IdentProfesseur(prof1),
          IdentAlignementMatierePrevisionnel(amMaths)}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.table->nom);
        // Word i goes to offset 4 * i: the record's Ident at 0, then the other two words at 4 and
        // 8.
        std::vector<uint8_t> attendu(12, 0);
        for (size_t i = 0; i < 3; ++i)
            octets::PutU32(&attendu[4 * i], k.mots[i]);
        std::vector<uint8_t> ecrit(12, 0);
        ASSERT_TRUE(cadre::Chercher(*k.table, k.numero));
        cadre::EcrireArticle(*k.table, *cadre::Etat(*k.table), cadre::Handle(*k.table), ecrit.data());
        EXPECT_EQ(ecrit, attendu);
        // A reference that names nothing drops the record.
        octets::PutU32(&attendu[4], 999);
        // Sized by the table's record in memory, which is distinct from the 12 bytes of the stored
        // form.
        std::vector<uint8_t> lu(k.table->tailleArticle);
        EXPECT_FALSE(cadre::LireArticle(*k.table, *cadre::Etat(*k.table), cadre::DispositionCourante(*k.table),
                                        attendu.data(), lu.data(), 0));
    }
    // The aligned course names the alignment by its Ident; the base reads it all back.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 1u);
    EXPECT_EQ(NombreDAlignementsMatierePrevisionnels(), 2u);
    EXPECT_EQ(NombreRelationsAlignementMatiere(), 1u);
    // s3 and a were obtained before the reload, so this also shows that the records come back
    // under the same numbers.
    EXPECT_EQ(AlignementDe(s3), a);
    EXPECT_EQ(NombreCoursPrevisionnelsDeLAlignement(a), 1u);
    EXPECT_TRUE(VerifierAlignementsPrevisionnels(false, true));
    EXPECT_TRUE(VerifierCoursPrevisionnels(false, true));
    // The two checks were asked to report, so an empty list confirms that they found nothing; on
    // failure the texts themselves are printed.
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
}

TEST_F(WinAlignementPrevisionnelTest, DeletingAnAlignmentLeavesItsServicesWithoutAlignmentNorCourse)
{
    Alignement();
    // Adds a record two levels below the alignment, to show that the deletion reaches the teachers
    // of its subject alignments.
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof1, amAnglais));
    ASSERT_TRUE(SupprimerAlignementPrevisionnel(a));
    for (uint32_t s : {s1, s2, s3}) {
        EXPECT_EQ(+LireServicePrevisionnel(s).AlignementMatierePrevisionnel, 0u) << s;
        EXPECT_FALSE(ChercherCoursPrevisionnelDuService(s)) << s;
    }
    EXPECT_EQ(NombreDAlignementsMatierePrevisionnels(), 0u);
    EXPECT_EQ(NombreRelationsAlignementMatiere(), 0u);
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 0u);
}

// The deletion of a list of teachers, subject alignments or alignments, each taking with it what its own
// deletion takes; a deleted teacher takes his relations.
TEST_F(WinAlignementPrevisionnelTest, ListsDeletedTakeWhatEachRecordTakes)
{
    Alignement();
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof1, amMaths));
    const uint32_t relationMaths = XiNumeroCourant(cadre::Handle(TableRelationAlignementMatiere));
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof1, amAnglais));
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof2, amAnglais));
    TListeCardinauxTemporaire liste;
    // An empty list is a success that deletes nothing: the three relations remain.
    EXPECT_TRUE(SupprimerRelationsAlignementMatiereDeLaListe(liste.L));
    EXPECT_EQ(NombreRelationsAlignementMatiere(), 3u);
    AjouterDansListeTrieeSansDoublon(relationMaths, liste.L);
    EXPECT_TRUE(SupprimerRelationsAlignementMatiereDeLaListe(liste.L));
    // The deletion empties the list it was given, which is why the same list can be filled again
    // for the next steps.
    EXPECT_EQ(liste.L.Nombre, 0u);
    EXPECT_EQ(NombreRelationsAlignementMatiere(), 2u);

    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, prof2, true));
    // Of the two relations left, both on English, the one of prof2 goes with him; that of prof1
    // goes below with amAnglais, which brings the count to 0.
    EXPECT_EQ(NombreRelationsAlignementMatiere(), 1u);

    AjouterDansListeTrieeSansDoublon(amAnglais, liste.L);
    EXPECT_TRUE(SupprimerAlignementsMatierePrevisionnelsDeLaListe(liste.L));
    EXPECT_EQ(NombreDAlignementsMatierePrevisionnels(), 1u);
    EXPECT_EQ(NombreRelationsAlignementMatiere(), 0u);
    EXPECT_EQ(+LireServicePrevisionnel(s3).AlignementMatierePrevisionnel, 0u);
    // The services of the other subject keep their place: deleting one subject alignment does not
    // break up the whole alignment.
    EXPECT_EQ(+LireServicePrevisionnel(s1).AlignementMatierePrevisionnel, amMaths);

    AjouterDansListeTrieeSansDoublon(a, liste.L);
    EXPECT_TRUE(SupprimerAlignementsPrevisionnelsDeLaListe(liste.L));
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 0u);
    EXPECT_EQ(NombreDAlignementsMatierePrevisionnels(), 0u);
    EXPECT_EQ(+LireServicePrevisionnel(s1).AlignementMatierePrevisionnel, 0u);
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 0u);
}

TEST_F(WinAlignementPrevisionnelTest, DissolvingGivesEachServiceItsOwnCourseAndKeepsItsTeachers)
{
    Alignement();
    // The pair (0, alignment) finds the course of an alignment; further down, (service, 0) finds a
    // service's own course.
    ASSERT_TRUE(ChercherCoursPrevisionnel(0, a));
    // Copied by value, because dissolving removes the alignment and the current course is another
    // record by the time the lines are compared.
    const TCoursPrevisionnel aligne = *CoursPrevisionnelCourant();
    // Teachers on maths, none on English; s2 excluded.
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof1, amMaths));
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof2, amMaths));
    // The second argument names the service that must not receive an alignment of its own; 0
    // excludes none.
    ASSERT_TRUE(DissoudreAlignementPrevisionnel(a, s2));
    EXPECT_FALSE(AlignementPrevisionnelExiste(a));
    // s1 has an alignment of its own: no colour, its subject, the same teachers, the aligned course's lines.
    const uint32_t propre = AlignementDe(s1);
    ASSERT_NE(propre, 0u);
    EXPECT_EQ(+LireAlignementPrevisionnel(propre).Couleur, CouleurAlignementAucune);
    EXPECT_EQ(+LireAlignementPrevisionnel(propre).Matiere, maths);
    std::vector<uint32_t> profs;
    PourChaqueProfesseurDeLAlignementMatiere(LireServicePrevisionnel(s1).AlignementMatierePrevisionnel, [&] {
        return profs.push_back(+RelationAlignementMatiereCourante()->Professeur), false;
    });
    std::sort(profs.begin(), profs.end());
    // Written with min and max so that the test does not depend on which of the two teachers has
    // the lower number.
    EXPECT_EQ(profs, (std::vector<uint32_t>{std::min(prof1, prof2), std::max(prof1, prof2)}));
    ASSERT_TRUE(ChercherCoursPrevisionnel(0, propre));
    EXPECT_TRUE(std::equal(std::begin(aligne.TableNombreCours), std::end(aligne.TableNombreCours),
                           std::begin(CoursPrevisionnelCourant()->TableNombreCours)));
    // The excluded one keeps an own course and no alignment; English, without teacher, an own course.
    for (uint32_t s : {s2, s3}) {
        EXPECT_EQ(+LireServicePrevisionnel(s).AlignementMatierePrevisionnel, 0u) << s;
        EXPECT_TRUE(ChercherCoursPrevisionnel(s, 0)) << s;
    }
    // Only s1 both has teachers to keep and is not excluded, so the single alignment left is its
    // own.
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 1u);
    EXPECT_TRUE(VerifierCoursPrevisionnels(false, true));
    EXPECT_TRUE(VerifierAlignementsPrevisionnels(false, true));
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
}

// An alignment whose course is gone: each service leaving it gets a course made from its own hours.
TEST_F(WinAlignementPrevisionnelTest, LeavingAnAlignmentWithoutCourseMakesTheServicesOwnCourse)
{
    Alignement();
    ASSERT_TRUE(SupprimerCoursPrevisionnelDeLAlignement(a));
    ASSERT_TRUE(DissoudreAlignementPrevisionnel(a, 0));
    for (uint32_t s : {s1, s2, s3}) {
        ASSERT_TRUE(ChercherCoursPrevisionnel(s, 0)) << s;
        // 3 * HeureAP is 0.125; the tolerance absorbs the rounding of a total computed in floating
        // point.
        EXPECT_NEAR(DureeTotaleCoursPrevisionnelCourant(), 3 * HeureAP, 1e-9) << s;
    }
    // No teacher was attached to either subject, so no service needed an alignment of its own to
    // keep them.
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 0u);
}

// A merged service met here: the subject alignment it brought, left without service, goes with its alignment.
TEST_F(WinAlignementPrevisionnelTest, AMergeDropsTheSubjectAlignmentsOfServicesItMet)
{
    // Both phase hooks are replaced by empty ones before the merge runs.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    Service(classe1, maths, 3);
    // Index, among the open bases, of the second base that is merged into the first.
    const int32_t autre = 28;
    {
        // Makes the second base current for this block only. The closing brace matters: the merge
        // below must again find the first base as BaseCourante().
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        InfosBase().DureeHeure = HeureAP;
        InfosBase().DureePlace = HeureAP / 2;
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t c = XiNumeroCourant(cadre::Handle(TableClasse));
        // Same code and name as the subject made by SetUp(), so that the incoming service can meet
        // the one already there.
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        const uint32_t m = XiNumeroCourant(cadre::Handle(TableMatiere));
        const uint32_t s = Service(c, m, 3);
        ASSERT_TRUE(CreerAlignementPrevisionnel(m, 0xFFCCFF));
        const uint32_t b = NumeroAlignementPrevisionnelCourant();
        ASSERT_TRUE(CreerAlignementMatierePrevisionnel(m, b));
        Aligner(s, NumeroAlignementMatierePrevisionnelCourant());
        ASSERT_TRUE(CreerCoursPrevisionnelDeService(s, b));
    }
    // The translations are rebuilt just before the merge, so that it starts without anything left
    // from earlier work.
    DetruireTranslations();
    InitialiserTranslations();
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // One service and not two: the incoming one was matched with the existing one. Its alignment
    // data then has no service to serve, hence the zeros that follow.
    EXPECT_EQ(NombreDeServicesPrevisionnels(), 1u);
    EXPECT_EQ(NombreDAlignementsMatierePrevisionnels(), 0u);
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 0u);
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 0u);
    // Comes after the merge, which still reads the base held in this slot.
    vok::test::LibererEmplacementBase(autre);
}

TEST_F(WinAlignementPrevisionnelTest, ColoursChecksAndDumps)
{
    // The least used colour of a level: the first, then the next.
    const uint32_t niveau = NiveauClasse(classe1);
    // No alignment uses a colour yet, so the first of the palette wins. Once Alignement() has used
    // 0xFFCCFF, the next one, 0x99FFFF, is the least used.
    EXPECT_EQ(CouleurAlignementLaMoinsUtilisee(niveau), 0xFFCCFFu);
    Alignement();
    EXPECT_EQ(CouleurAlignementLaMoinsUtilisee(niveau), 0x99FFFFu);
    EXPECT_EQ(PaletteAlignements[11], 0x899999u);
    ASSERT_TRUE(cadre::Chercher(TableAlignementPrevisionnel, a));
    EXPECT_EQ(RangCouleurAlignementPrevisionnelCourant(), 0);
    EXPECT_EQ(TexteCouleurAlignementPrevisionnelCourant(), "$00FFCCFF");
    // The low byte is the red one, so 0x0000FF is red. Some colours are written by name, others as
    // eight hexadecimal digits after a dollar sign.
    EXPECT_EQ(TexteCouleur(0x0000FF), "clRed");
    EXPECT_EQ(TexteCouleur(CouleurAlignementAucune), "clNone");
    // The mask chooses the fields of the dump: three bits are set here, and the number, the
    // subject and the colour come out.
    EXPECT_EQ(TracerAlignementPrevisionnel(a, 0b11001), "AlignementPrevisionnel : N°" + std::to_string(a) +
                                                              "; Matiere = " + std::to_string(maths) +
                                                              "; Couleur = $00FFCCFF;");
    EXPECT_EQ(TracerAlignementPrevisionnel(999, 1), "AlignementPrevisionnel N°999 inconnu");

    // A phantom: an alignment without course, reported and deleted when repairing.
    ASSERT_TRUE(CreerAlignementPrevisionnel(anglais, 0));
    const uint32_t fantome = NumeroAlignementPrevisionnelCourant();
    // The first argument asks for repair and the second for messages. A check returns false when
    // it finds a fault, even if it repairs it, so only the next run returns true.
    EXPECT_FALSE(VerifierAlignementsPrevisionnels(false, true));
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{"AlignementPrevisionnel fantome (utilisé par aucun cours "
                                                           "prévisionnel) AlignementPrevisionnel : N°" +
                                                           std::to_string(fantome) + ";"}));
    EXPECT_FALSE(VerifierAlignementsPrevisionnels(true, false));
    EXPECT_FALSE(AlignementPrevisionnelExiste(fantome));
    EXPECT_TRUE(VerifierAlignementsPrevisionnels(false, false));
    messages.Effacer();

    // An alignment left without services: the course check dissolves it, its course going with it.
    for (uint32_t s : {s1, s2, s3})
        Aligner(s, 0);
    EXPECT_FALSE(VerifierCoursPrevisionnels(true, false));
    EXPECT_FALSE(AlignementPrevisionnelExiste(a));
    EXPECT_EQ(NombreCoursPrevisionnelsDeLAlignement(a), 0u);

    // A subject deleted takes its services, which break up their alignments (the course given to the service
    // goes with it), and its subject alignments; its alignments are left the nameless subject.
    Alignement();
    // A second alignment on English, without service or course, shows what happens to an alignment
    // whose only fault is that its subject goes.
    ASSERT_TRUE(CreerAlignementPrevisionnel(anglais, 0));
    const uint32_t b = NumeroAlignementPrevisionnelCourant();
    ASSERT_TRUE(CreerAlignementMatierePrevisionnel(anglais, b));
    ASSERT_TRUE(cadre::Supprimer(TableMatiere, anglais, true));
    EXPECT_FALSE(ServicePrevisionnelExiste(s3));
    EXPECT_FALSE(AlignementPrevisionnelExiste(a));
    EXPECT_EQ(+LireServicePrevisionnel(s1).AlignementMatierePrevisionnel, 0u);
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 0u);
    EXPECT_EQ(NombreDAlignementsMatierePrevisionnels(), 0u);
    EXPECT_EQ(+LireAlignementPrevisionnel(b).Matiere, MatiereSansNom());
}

// A record naming a record that is gone (written over in place, as a damaged base holds it) is reported with its
// dump by the check of its table, and deleted when repairing; the sound ones stay.
TEST_F(WinAlignementPrevisionnelTest, TheSubjectAlignmentAndTeacherChecksDeleteARecordNamingOneGone)
{
    Alignement();
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof1, amMaths));
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof1, amAnglais));
    const uint32_t saine = XiNumeroCourant(RelationAlignementMatiereCourante());
    ASSERT_TRUE(CreerRelationAlignementMatiere(prof2, amAnglais));
    const uint32_t abimee = XiNumeroCourant(RelationAlignementMatiereCourante());
    // Overwrites four bytes at a given offset in the current record and saves it. This goes round
    // the creation functions, which refuse a reference to a missing record. memcpy works whatever
    // the alignment of the field.
    const auto ecrire = [](const cadre::Table& table, uint32_t numero, uint16_t membre, uint32_t valeur) {
        ASSERT_TRUE(cadre::Chercher(table, numero));
        void* h = cadre::Handle(table);
        std::memcpy(static_cast<uint8_t*>(h) + membre, &valeur, 4);
        ASSERT_TRUE(XiModifier(h));
    };
    // One damaged record to test: the field to overwrite, given by its offset, the check that must
    // find it and the start of the expected message.
    struct TCas {
        const cadre::Table* table;
        uint32_t numero;
        uint16_t membre;
        bool (*verifier)(bool reparer, bool signaler);
        std::string message;
    };
    // Damages the record, then runs the check three times: reporting only, which must leave the
    // record in place; repairing silently, which must delete it; and once more, to find the table
    // sound.
    const auto verifier = [&](const TCas& c) {
        SCOPED_TRACE(c.message);
        ecrire(*c.table, c.numero, c.membre, 999);
        messages.Effacer();
        EXPECT_FALSE(c.verifier(false, true));
        // Fatal on purpose, as the next line reads the first message and needs it to exist.
        ASSERT_EQ(messages.Textes().size(), 1u);
        // With a start position of 0, rfind can match only at the beginning, so this tests the
        // prefix and leaves out the dump that follows.
        EXPECT_EQ(messages.Textes()[0].rfind(c.message, 0), 0u) << messages.Textes()[0];
        EXPECT_TRUE(cadre::Existe(*c.table, c.numero));
        EXPECT_FALSE(c.verifier(true, false));
        EXPECT_FALSE(cadre::Existe(*c.table, c.numero));
        EXPECT_TRUE(c.verifier(false, false));
    };
    // The cases go from the relation up to the alignment: deleting the alignment first would take
    // away the records that the other two need.
    verifier({&TableRelationAlignementMatiere, abimee, uint16_t(offsetof(TRelationAlignementMatiere, Professeur)),
              VerifierRelationsAlignementMatiere, "NumeroProfesseur incorrect pour la relationAlignementMatiere "});
    verifier({&TableAlignementMatierePrevisionnel, amMaths, uint16_t(offsetof(TAlignementMatierePrevisionnel, Matiere)),
              VerifierAlignementsMatierePrevisionnels,
              "NumeroMatiere incorrect pour le alignementMatierePrevisionnel "});
    // saine belongs to amAnglais, so it must survive both the removal of the other relation and
    // that of amMaths.
    EXPECT_TRUE(cadre::Existe(TableRelationAlignementMatiere, saine));
    EXPECT_TRUE(cadre::Existe(TableAlignementMatierePrevisionnel, amAnglais));
    // The alignment itself: its subject gone; its subject alignments go with it.
    verifier({&TableAlignementPrevisionnel, a, uint16_t(offsetof(TAlignementPrevisionnel, Matiere)),
              VerifierAlignementsPrevisionnels, "NumeroMatiere incorrect pour l'alignementPrevisionnel "});
    EXPECT_FALSE(cadre::Existe(TableAlignementMatierePrevisionnel, amAnglais));
}

} // namespace test_alignements_previsionnels
