/*
 * Exercises the poles, the pairs that link teachers to them and the teaching team drawn from
 * courses, on a base in slot 29. The tests reach the default poles through their Ident, since the
 * functions they call take record numbers. Much of the code acts on a table's current record: a
 * creation or search sets it and the next call reads, changes or deletes it, so the order of calls
 * matters. Results are judged by counts, walks, traced text and the bytes of a file record. The
 * merge test fills a second base in the next slot and joins it to the first.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/WinEquipePedagogique.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <vector>

namespace test_poles {

// The helpers return record numbers, not Idents. They use EXPECT rather than ASSERT because an
// ASSERT needs a function that returns void, so after a failed creation the returned number may
// belong to another record.
class PolesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 29;
    PolesTest() : TablesDeTest(Slot, {&TableProfesseur, &TablePoleDisciplinaire, &TableRelationProfPole}) {}

    static uint32_t Professeur(const char* nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, "A"));
        // The creation leaves the new teacher current, so its number is read at once, before
        // another search or creation moves the position.
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    static uint32_t Pole(const char* libelle)
    {
        EXPECT_TRUE(CreerPoleDisciplinaire(libelle));
        return PoleCourant();
    }
    static std::vector<uint32_t> ProfesseursDuPole(uint32_t pole)
    {
        std::vector<uint32_t> vus;
        // The walk brings up the teacher of each relation as well, which is why the callback can
        // read the teacher table's position. Returning false goes on to the next one; the vector
        // keeps the order of the walk.
        ParcourirProfesseursDuPole(pole, [&] {
            vus.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
            return false;
        });
        return vus;
    }
};

TEST_F(PolesTest, ANewBaseHoldsFourPolesAndAFilledTableGetsNone)
{
    ASSERT_EQ(NombrePoles(), 4u);
    EXPECT_EQ(LibellePole(PoleDIdent(1)), "");
    EXPECT_EQ(LibellePole(PoleDIdent(2)), TraduireCle("WinPoleDisciplinaireArtistique"));
    EXPECT_EQ(LibellePole(PoleDIdent(3)), TraduireCle("WinPoleDisciplinaireScientifique"));
    EXPECT_EQ(LibellePole(PoleDIdent(4)), TraduireCle("WinPoleDisciplinaireLitteraire"));
    // The lookup answers 0 although pole 1 has an empty label, so it cannot be used to find that
    // pole.
    EXPECT_EQ(PoleDisciplinaireSansLibelle(), 0u);
    // The empty pole is an ordinary one: renamed and deleted like the others.
    ASSERT_TRUE(ModifierLibellePole(PoleDIdent(1), "Sport"));
    EXPECT_FALSE(CreerPoleDisciplinaire("SPORT")); // labels unique whatever the case
    EXPECT_FALSE(ModifierLibellePole(PoleDIdent(2), "sport"));
    ASSERT_TRUE(SupprimerPole(PoleDIdent(1)));
    EXPECT_EQ(NombrePoles(), 3u);
    // Runs the table's default hook by hand on three remaining poles. The count stays at 3:
    // defaults go into an empty table and do not put back a pole that the user deleted.
    cadre::Etat(TablePoleDisciplinaire)->descripteur->SurDefauts(*cadre::Etat(TablePoleDisciplinaire)->descripteur);
    EXPECT_EQ(NombrePoles(), 3u);
}

TEST_F(PolesTest, TeacherPolePairs)
{
    const uint32_t durand = Professeur("DURAND"), martin = Professeur("MARTIN");
    const uint32_t sciences = PoleDIdent(3);
    // A relation needs a real teacher and an existing pole: the placeholder teacher is refused
    // just as the unknown numbers 999 are.
    EXPECT_FALSE(CreerRelationProfPole(ProfesseurSansNom(), sciences));
    EXPECT_FALSE(CreerRelationProfPole(999, sciences));
    EXPECT_FALSE(CreerRelationProfPole(durand, 999));
    // MARTIN is linked before DURAND on purpose. The walk is expected to give DURAND first, so its
    // order cannot be that of creation.
    ASSERT_TRUE(CreerRelationProfPole(martin, sciences));
    ASSERT_TRUE(CreerRelationProfPole(durand, sciences));
    EXPECT_FALSE(CreerRelationProfPole(durand, sciences));
    EXPECT_EQ(NombreProfesseursDuPole(sciences), 2u);
    // A callback that returns true stops the walk and makes the walk return true, so it serves as
    // a membership test. A walk that reaches its end returns false.
    EXPECT_TRUE(ParcourirProfesseursDuPole(sciences, [&] { return EstRelationDuProfesseur(durand); }));
    EXPECT_FALSE(ParcourirProfesseursDuPole(PoleDIdent(2), [&] { return EstRelationDuProfesseur(durand); }));
    EXPECT_EQ(ProfesseursDuPole(sciences), (std::vector<uint32_t>{durand, martin}));
    // A walk that deletes every relation it visits skips none.
    ASSERT_TRUE(CreerRelationProfPole(Professeur("PETIT"), sciences));
    ParcourirProfesseursDuPole(sciences, RetirerRelationProfPoleCourante);
    EXPECT_EQ(NombreProfesseursDuPole(sciences), 0u);
    EXPECT_EQ(cadre::Nombre(TableRelationProfPole), 0u);
}

TEST_F(PolesTest, DeletionsTakeTheirRelationsAndCoordinators)
{
    const uint32_t a = Professeur("A"), b = Professeur("B"), c = Professeur("C");
    const uint32_t lettres = PoleDIdent(4), arts = PoleDIdent(2);
    for (uint32_t p : {a, b, c})
        ASSERT_TRUE(CreerRelationProfPole(p, lettres));
    // Four relations now exist, three to one pole and one to the other. Deleting the first pole
    // must take its three and leave 1.
    ASSERT_TRUE(CreerRelationProfPole(a, arts));
    ASSERT_TRUE(SupprimerPole(lettres));
    EXPECT_FALSE(PoleExiste(lettres));
    EXPECT_EQ(cadre::Nombre(TableRelationProfPole), 1u);
    EXPECT_FALSE(SupprimerPole(lettres));

    // The coordinator: none or a teacher.
    EXPECT_FALSE(ModifierCoordinateurPole(arts, 999));
    ASSERT_TRUE(ModifierCoordinateurPole(arts, a));
    EXPECT_EQ(CoordinateurPole(arts), a);
    // The same teacher coordinates two poles, so the deletion below has to clear both and not stop
    // at the first one found.
    ASSERT_TRUE(ModifierCoordinateurPole(PoleDIdent(3), a));
    ASSERT_TRUE(CreerRelationProfPole(b, arts));
    // The deletion acts on the current teacher, and the calls above may have moved the position,
    // so A is searched again. Of the two relations of the pole, B's must survive.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, a));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    // A deleted coordinator is replaced by the placeholder teacher's number, not by 0.
    EXPECT_EQ(CoordinateurPole(arts), ProfesseurSansNom());
    EXPECT_EQ(CoordinateurPole(PoleDIdent(3)), ProfesseurSansNom());
    EXPECT_EQ(ProfesseursDuPole(arts), std::vector<uint32_t>{b});
    // The mask picks the fields by bit: bits 3 and 4 are the label and the coordinator. An unknown
    // number ignores the mask and gives a single line.
    EXPECT_EQ(TracerPole(arts, 0b11000), "PoleDisciplinaire : Libelle = '" + LibellePole(arts) +
                                             "'; Coordinateur = " + std::to_string(ProfesseurSansNom()) + ";");
    EXPECT_EQ(TracerPole(77, 0b11000), "PoleDisciplinaire N°77 inconnu");
}

TEST_F(PolesTest, FileRecordsByteForByte)
{
    const uint32_t durand = Professeur("DURAND");
    const uint32_t arts = PoleDIdent(2);
    ASSERT_TRUE(ModifierCoordinateurPole(arts, durand));
    ASSERT_TRUE(CreerRelationProfPole(durand, arts));

    cadre::EtatTable& ep = *cadre::Etat(TablePoleDisciplinaire);
    std::vector<uint8_t> fichier(40, 0xEE);
    // The writer takes the table's current record, so the pole must be found first.
    ASSERT_TRUE(cadre::Chercher(TablePoleDisciplinaire, arts));
    // The buffer is zeroed before writing, so that the padding compares equal to the zeros of the
    // expected record.
    std::fill(fichier.begin(), fichier.end(), 0);
    cadre::EcrireArticle(TablePoleDisciplinaire, ep, cadre::Handle(TablePoleDisciplinaire), fichier.data());
    std::vector<uint8_t> attendu(40, 0);
    octets::PutU32(&attendu[0], 2);
    // Text in the file is one length byte followed by code page 1252 bytes. The field takes 31
    // bytes from offset 4, up to 34, and the coordinator starts at 36, the next multiple of four.
    const std::string libelle = TraduireCleDansPageDeCode("WinPoleDisciplinaireArtistique", 1252);
    attendu[4] = uint8_t(libelle.size());
    std::memcpy(&attendu[5], libelle.data(), libelle.size());
    // The file holds the coordinator's Ident while memory holds its record number. The reader
    // turns it back, as the comparison with the teacher's number shows below.
    octets::PutU32(&attendu[36], IdentProfesseur(durand));
    EXPECT_EQ(fichier, attendu);

    // Read back: from 11.0.3 the coordinator is a teacher's Ident, before it is taken as it stands.
    TypeVersion v = EnteteBaseCourante();
    v.Majeure = 11, v.Mineure = 0, v.Revision = 3;
    TPoleDisciplinaire lu{};
    ASSERT_TRUE(cadre::LireArticle(TablePoleDisciplinaire, ep, cadre::DispositionPourVersion(TablePoleDisciplinaire, v),
                                   attendu.data(), &lu, 0));
    EXPECT_EQ(+lu.Coordinateur, durand);
    // No teacher has this Ident. Under 11.0.3 the whole record is refused; under 11.0.2 the same
    // bytes are accepted and the number goes into the field unchanged.
    octets::PutU32(&attendu[36], 0x12345);
    EXPECT_FALSE(cadre::LireArticle(TablePoleDisciplinaire, ep,
                                    cadre::DispositionPourVersion(TablePoleDisciplinaire, v), attendu.data(), &lu, 0));
    v.Revision = 2;
    ASSERT_TRUE(cadre::LireArticle(TablePoleDisciplinaire, ep, cadre::DispositionPourVersion(TablePoleDisciplinaire, v),
                                   attendu.data(), &lu, 0));
    EXPECT_EQ(+lu.Coordinateur, 0x12345u);
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TPoleDisciplinaire, Libelle), 31),
              TraduireCle("WinPoleDisciplinaireArtistique"));

    cadre::EtatTable& er = *cadre::Etat(TableRelationProfPole);
    // The search takes the pole first and the teacher second, the reverse of the creation call.
    ASSERT_TRUE(ChercherRelationProfPole(arts, durand));
    std::vector<uint8_t> relation(12, 0);
    cadre::EcrireArticle(TableRelationProfPole, er, cadre::Handle(TableRelationProfPole), relation.data());
    std::vector<uint8_t> attenduRelation(12, 0);
    // The twelve bytes are the relation's own Ident, the teacher's Ident and the pole's Ident,
    // four bytes each.
    octets::PutU32(&attenduRelation[0], 1);
    octets::PutU32(&attenduRelation[4], IdentProfesseur(durand));
    octets::PutU32(&attenduRelation[8], 2);
    EXPECT_EQ(relation, attenduRelation);
    TRelationProfPole r{};
    octets::PutU32(&attenduRelation[8], 99); // no such pole: left out
    EXPECT_FALSE(cadre::LireArticle(TableRelationProfPole, er, cadre::DispositionCourante(TableRelationProfPole),
                                    attenduRelation.data(), &r, 0));
}

TEST_F(PolesTest, TheCheckDeletesRelationsToThePlaceholderOrAPoleGone)
{
    const uint32_t durand = Professeur("DURAND");
    ASSERT_TRUE(CreerRelationProfPole(durand, PoleDIdent(2)));
    ASSERT_TRUE(CreerRelationProfPole(durand, PoleDIdent(3)));
    // The pointer is taken once and used after both searches, so it has to show whichever relation
    // is current at that moment.
    auto* r = cadre::Article<TRelationProfPole>(TableRelationProfPole);
    ASSERT_TRUE(ChercherRelationProfPole(PoleDIdent(2), durand));
    // Writes straight into the record and stores it, because the creation function refuses a
    // placeholder or an unknown pole.
    r->Professeur = ProfesseurSansNom();
    ASSERT_TRUE(XiModifier(r));
    ASSERT_TRUE(ChercherRelationProfPole(PoleDIdent(3), durand));
    r->Pole = 99;
    ASSERT_TRUE(XiModifier(r));
    TNetXi& table = *BaseCourante()->ChercherTable("RELATIONPROFPOLE");
    vok::test::MessagesEnregistres messages;
    // The first flag asks for repair. With false the check reports the faults by its result and
    // deletes nothing, so both relations are still there.
    EXPECT_FALSE(table.SurVerifier(table, false, true));
    EXPECT_EQ(cadre::Nombre(TableRelationProfPole), 2u);
    messages.Recus.clear();
    // The check returns false even when it has removed the bad relations: the result says that
    // faults were found. Only the next check, on the emptied table, returns true.
    EXPECT_FALSE(table.SurVerifier(table, true, true));
    EXPECT_EQ(cadre::Nombre(TableRelationProfPole), 0u);
    // Two bad relations give two messages apiece, the fault and the correction that could not be
    // made, hence 4.
    ASSERT_EQ(messages.Nombre(), 4u);
    EXPECT_EQ(messages.Recus[0].Texte, "NumeroProf incorrect pour la relationProfPole RelationProfPole : N°1;");
    EXPECT_EQ(messages.Recus[1].Texte, "Correction impossible pour la relationProfPole RelationProfPole : N°1;");
    EXPECT_EQ(messages.Recus[2].Texte, "NumeroPole incorrect pour la relationProfPole RelationProfPole : N°2;");
    EXPECT_TRUE(table.SurVerifier(table, true, true));
}

TEST_F(PolesTest, AMergedPoleKeepsItsCoordinatorAmongTheMergedTeachers)
{
    const int32_t autre = Slot + 1;
    {
        // The guard makes the second base current for this block. At the closing brace the first
        // one is current again, which the merge below relies on.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t zola = Professeur("ZOLA");
        ASSERT_TRUE(CreerPoleDisciplinaire("Arts plastiques"));
        ASSERT_TRUE(ModifierCoordinateurPoleCourant(zola));
        ASSERT_TRUE(CreerRelationProfPole(zola, PoleCourant()));
        // Scientifique exists in both bases, so this relation must land on the target's own pole
        // and not on a copy.
        ASSERT_TRUE(CreerRelationProfPole(zola, PoleDIdent(3)));
    }
    // The hooks for the start and end of a phase are set empty for the merge.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // Four default poles matched by their counterparts plus the new one make 5; without matching
    // there would be more.
    EXPECT_EQ(NombrePoles(), 5u);
    ASSERT_TRUE(ChercherProfesseurParNom("ZOLA", "A"));
    const uint32_t zola = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(ChercherPoleParLibelle("Arts plastiques"));
    const uint32_t arts = PoleCourant();
    EXPECT_EQ(CoordinateurPole(arts), zola);
    EXPECT_EQ(ProfesseursDuPole(arts), std::vector<uint32_t>{zola});
    EXPECT_EQ(ProfesseursDuPole(PoleDIdent(3)), std::vector<uint32_t>{zola});
    // A pole that never had a coordinator answers 0, which differs from the placeholder number
    // left by a deleted coordinator.
    EXPECT_EQ(CoordinateurPole(PoleDIdent(2)), 0u);
}

// The team of a room: the teachers of its courses, each once, without those standing for several people.
TEST_F(PolesTest, ATeachingTeamListsEachTeacherOnce)
{
    const uint32_t a = Professeur("A"), b = Professeur("B"), nonDesigne = Professeur("N");
    // N is the last teacher created and therefore the current one. Its 30000 occurrences are what
    // keep it out of the team.
    ASSERT_TRUE(ModifierNombreDOccurencesProfesseurCourant(30000));
    std::vector<uint32_t> cours;
    for (int i = 0; i < 2; ++i) {
        TCours c{};
        InitialiserCours(c);
        ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        cours.push_back(CoursCourant());
        ASSERT_TRUE(AjouterRessourceAuCours(CoursCourant(), a, 0, TypeDomaineHebdomadaire::Toutes()));
    }
    // Every course of A is taught by A, B and the placeholder-like teacher.
    auto& crochet = CrochetsDeLEquipePedagogique().ProfesseursPrecisionCours;
    // The hook gives the same three teachers for both courses, six entries in all. The team must
    // come down to A and B, with N dropped and the repeats merged.
    TInstallationCrochet precisions(crochet, std::remove_reference_t<decltype(crochet)>([&](uint8_t, uint32_t, uint32_t,
                                                                   const TypeDomaineHebdomadaire&) {
                                        return std::vector<uint32_t>{b, nonDesigne, a};
                                    }));
    TListeCardinaux& equipe = EquipePedagogiqueCourante();
    ListerEquipePedagogique(0, a, equipe, TypeDomaineHebdomadaire::Toutes());
    EXPECT_EQ(std::vector<uint32_t>(equipe.Elements, equipe.Elements + equipe.Nombre), (std::vector<uint32_t>{a, b}));
    // B is attached to no course as a resource, so the team is empty. The list used before is
    // passed again and must lose its earlier content.
    ListerEquipePedagogique(0, b, equipe, TypeDomaineHebdomadaire::Toutes());
    EXPECT_EQ(equipe.Nombre, 0u);
    // Comes last, since the list is read through a reference up to here.
    LibererEquipePedagogiqueCourante();
}

} // namespace test_poles
