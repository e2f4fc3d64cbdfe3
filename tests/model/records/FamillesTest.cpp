/*
 * Exercises families, their sub-families and the relations that place teachers or subjects in
 * them, from placement and ranking to deletion, the table check and the reading of file records. A
 * family has a kind, a sub-family belongs to a family, and a relation ties a resource to both. The
 * tests build this chain from the top, since each step needs the number returned by the one
 * before. Creation and search calls leave their record current, and many later calls work on that
 * current record, so their order matters.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/Familles.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace test_familles {

// Names the five tables these tests work on: the two that supply members, then families,
// sub-families and the relations between them.
class FamillesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 27;
    FamillesTest()
        : TablesDeTest(Slot, {&TableProfesseur, &TableMatiere, &TableFamille, &TableSousFamille,
                              &TableRelationFamille})
    {
    }

    static uint32_t Professeur(const char* nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, "A"));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    static uint32_t Famille(const char* nom, uint8_t genre)
    {
        EXPECT_TRUE(CreerFamille(nom, genre));
        return FamilleCourante();
    }
    static uint32_t SousFamille(const char* nom, uint32_t famille)
    {
        EXPECT_TRUE(CreerSousFamille(nom, famille));
        return SousFamilleCourante();
    }
    // Collects teacher numbers in the order of the walk, which makes each member current before
    // the callback runs. It reads the teacher table, so it suits sub-families of teacher families.
    static std::vector<uint32_t> Membres(uint32_t sousFamille)
    {
        std::vector<uint32_t> vus;
        ParcourirRessourcesDeSousFamille(sousFamille, [&] {
            vus.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
            // Returning false lets the walk go on; the walk over two families further down relies
            // on the same answer.
            return false;
        });
        return vus;
    }
};

TEST_F(FamillesTest, PlacingMovesWithinAFamilyAndAddsAcrossFamilies)
{
    const uint32_t durand = Professeur("DURAND"), martin = Professeur("MARTIN");
    const uint32_t statut = Famille("Statut", GenreFamille::Professeur);
    const uint32_t titulaires = SousFamille("Titulaires", statut), contractuels = SousFamille("Contractuels", statut);
    const uint32_t autre = Famille("Ancienneté", GenreFamille::Professeur);
    const uint32_t jeunes = SousFamille("Jeunes", autre);

    ASSERT_TRUE(PlacerRessourceDansSousFamille(titulaires, durand));
    ASSERT_TRUE(PlacerRessourceDansSousFamille(titulaires, martin));
    // Both sub-families belong to Statut, so DURAND leaves Titulaires instead of being in two
    // places of one family.
    ASSERT_TRUE(PlacerRessourceDansSousFamille(contractuels, durand));
    EXPECT_EQ(Membres(titulaires), std::vector<uint32_t>{martin});
    EXPECT_EQ(Membres(contractuels), std::vector<uint32_t>{durand});
    ASSERT_TRUE(PlacerRessourceDansSousFamille(jeunes, durand));
    // Two relations remain after the move within Statut, and Jeunes, which belongs to another
    // family, adds the third.
    EXPECT_EQ(cadre::Nombre(TableRelationFamille), 3u);
    std::vector<uint32_t> familles;
    ParcourirFamillesDeProfesseur(durand, [&] {
        familles.push_back(FamilleCourante());
        return false;
    });
    // The order is not that of the names, as Ancienneté would then come before Statut.
    EXPECT_EQ(familles, (std::vector<uint32_t>{statut, autre}));
    EXPECT_FALSE(PlacerRessourceDansSousFamille(jeunes, 999)); // no such teacher
    EXPECT_FALSE(PlacerRessourceDansSousFamille(999, durand));

    // Only the kinds with members take placements.
    for (uint8_t genre = 0; genre < 9; ++genre) {
        // Families can be created for all nine values, 0 to 8, even those that take no members.
        // The temporary string lives until the call returns, so the pointer stays valid throughout
        // it.
        const uint32_t f = Famille(("Genre " + std::to_string(genre)).c_str(), genre);
        const uint32_t s = SousFamille("Une", f);
        // The validity test and the table lookup must agree: 1, 2, 4 and 7 have a member table,
        // while 0, 3, 5, 6 and 8 give null.
        const bool membres = genre == 1 || genre == 2 || genre == 4 || genre == 7;
        EXPECT_EQ(GenreFamilleValide(genre), membres) << int(genre);
        EXPECT_EQ(TableDeGenreFamille(genre) != nullptr, membres) << int(genre);
        if (genre == GenreFamille::Groupe) {
            EXPECT_FALSE(PlacerRessourceDansSousFamille(s, 1));
        }
    }
    const uint32_t matieres = Famille("Pôles", GenreFamille::Matiere);
    ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(PlacerRessourceDansSousFamille(SousFamille("Sciences", matieres), maths));
    // The next search starts from the current subject, so it is made current again after the
    // placement. That search leaves the sub-family current, and its name is then read.
    ASSERT_TRUE(cadre::Chercher(TableMatiere, maths));
    ASSERT_TRUE(ChercherSousFamilleDeMatiereCourante(matieres));
    EXPECT_EQ(NomSousFamilleCourante(), "Sciences");

    // A teacher deleted leaves the families.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, durand));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    EXPECT_TRUE(Membres(contractuels).empty());
    // Before the deletion there were four relations: two for DURAND, one for MARTIN and one for
    // the subject. DURAND's two go with him.
    EXPECT_EQ(cadre::Nombre(TableRelationFamille), 2u);
}

TEST_F(FamillesTest, RanksCountsAndDeletion)
{
    // B is created first and a second, so the ranks checked below cannot come from creation order.
    // They follow the names without regard to case, which is also why "A" is refused beside "a".
    const uint32_t b = Famille("B", GenreFamille::Matiere), a = Famille("a", GenreFamille::Matiere);
    Famille("Z", GenreFamille::Classe);
    EXPECT_FALSE(CreerFamille("A", GenreFamille::Matiere)); // names unique within a kind
    EXPECT_TRUE(CreerFamille("A", GenreFamille::Eleve));
    EXPECT_EQ(RangFamilleDansGenre(a), 0u);
    EXPECT_EQ(RangFamilleDansGenre(b), 1u);
    EXPECT_EQ(NombreFamillesDeGenre(GenreFamille::Matiere), 2u);
    EXPECT_FALSE(FamilleDeGenreExiste(3, GenreFamille::Matiere));
    // Ranks count from 1 here but from 0 in RangFamilleDansGenre: B has rank 1 there and is number
    // 2 here. A successful call also makes the family current.
    ASSERT_TRUE(FamilleDeGenreExiste(2, GenreFamille::Matiere));
    EXPECT_EQ(FamilleCourante(), b);
    EXPECT_FALSE(FamilleDeGenreExiste(1, GenreFamille::Aucun));

    const uint32_t y = SousFamille("y", b), x = SousFamille("X", b);
    EXPECT_FALSE(CreerSousFamille("x", b));
    EXPECT_FALSE(CreerSousFamille("x", 999));
    // Sub-family ranks start at 1, unlike family ranks, and match the position given to
    // ChercherNiemeSousFamille.
    EXPECT_EQ(RangSousFamille(x), 1u);
    EXPECT_EQ(RangSousFamille(y), 2u);
    ASSERT_TRUE(ChercherNiemeSousFamille(2, b));
    EXPECT_EQ(SousFamilleCourante(), y);
    EXPECT_FALSE(ChercherNiemeSousFamille(3, b));
    // The largest count in any one family of the kind: B has two sub-families and a has none yet.
    EXPECT_EQ(NombreMaxSousFamillesDeGenre(GenreFamille::Matiere), 2u);

    ASSERT_TRUE(CreerMatiere("M1", "Un"));
    const uint32_t m1 = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("M2", "Deux"));
    const uint32_t m2 = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(PlacerRessourceDansSousFamille(x, m1));
    ASSERT_TRUE(PlacerRessourceDansSousFamille(y, m2));
    const uint32_t autre = SousFamille("Autre", a);
    ASSERT_TRUE(PlacerRessourceDansSousFamille(autre, m1));
    // Both the usage query and the deletion act on the current family, so B is sought first.
    ASSERT_TRUE(cadre::Chercher(TableFamille, b));
    EXPECT_EQ(UtilisationFamilleCourante(0x07), 0x06u);
    ASSERT_TRUE(SupprimerFamilleCourante(false));
    EXPECT_FALSE(FamilleExiste(b));
    // Deleting B takes X and y with it, leaving one sub-family of three, and their two placements,
    // leaving one relation of three. The subjects themselves are not removed by this.
    EXPECT_EQ(cadre::Nombre(TableSousFamille), 1u);
    EXPECT_EQ(cadre::Nombre(TableRelationFamille), 1u);
    ASSERT_TRUE(cadre::Chercher(TableSousFamille, autre));
    EXPECT_TRUE(SousFamilleCouranteUtilisee());
    // A sub-family in use can still be deleted, and its placement goes with it.
    ASSERT_TRUE(SupprimerSousFamilleCourante(false));
    EXPECT_EQ(cadre::Nombre(TableRelationFamille), 0u);
}

TEST_F(FamillesTest, TheCheckDeletesAFamilyOfAKindWithoutMembers)
{
    Famille("Bonne", GenreFamille::Classe);
    const uint32_t salles = Famille("Salles", GenreFamille::Salle);
    SousFamille("Labos", salles);
    TNetXi& table = *BaseCourante()->ChercherTable("FAMILLE");
    vok::test::MessagesEnregistres messages;
    // With false as second argument the check reports and changes nothing. The single message
    // concerns Salles; Bonne, whose kind has members, passes.
    EXPECT_FALSE(table.SurVerifier(table, false, true));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, "GenreFamille incorrect pour la Famille Famille : N°" + std::to_string(salles) + ";");
    // Clears the first report so that the next count covers the second run alone.
    messages.Effacer();
    // With true the check reports the fault again, then says it cannot be corrected and deletes
    // the family along with its sub-family. It still returns false, because a fault was found; the
    // last run, on the cleaned table, returns true.
    EXPECT_FALSE(table.SurVerifier(table, true, true));
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[1].Texte, "Correction impossible pour la Famille Famille : N°" + std::to_string(salles) + ";");
    EXPECT_FALSE(FamilleExiste(salles));
    EXPECT_EQ(cadre::Nombre(TableSousFamille), 0u);
    EXPECT_TRUE(table.SurVerifier(table, true, true));
}

TEST_F(FamillesTest, FileRecordsOfEveryLayout)
{
    const uint32_t durand = Professeur("DURAND");
    const uint32_t f = Famille("Statut", GenreFamille::Professeur);
    const uint32_t s = SousFamille("Titulaires", f);
    ASSERT_TRUE(PlacerRessourceDansSousFamille(s, durand));

    // The relation as written: its member by the Ident of its kind's table.
    std::vector<uint8_t> relation(16, 0);
    ASSERT_TRUE(ChercherRelationFamille(f, durand));
    // Writes the current relation, which is why it is sought just before. In memory a relation
    // holds record numbers, but in the file it holds the Idents of teacher, family and sub-family,
    // at offsets 4, 8 and 12.
    cadre::EcrireArticle(TableRelationFamille, *cadre::Etat(TableRelationFamille), cadre::Handle(TableRelationFamille),
                         relation.data());
    std::vector<uint8_t> attendu(16, 0);
    octets::PutU32(&attendu[0], 1);
    octets::PutU32(&attendu[4], IdentProfesseur(durand));
    octets::PutU32(&attendu[8], IdentFamille(f));
    octets::PutU32(&attendu[12], IdentSousFamille(s));
    EXPECT_EQ(relation, attendu);
    TRelationFamille r{};
    ASSERT_TRUE(cadre::LireArticle(TableRelationFamille, *cadre::Etat(TableRelationFamille),
                                   cadre::DispositionCourante(TableRelationFamille), attendu.data(), &r, 0));
    // Reading turns the Ident back into the teacher's record number.
    EXPECT_EQ(+r.Ressource, durand);
    octets::PutU32(&attendu[4], 0x4444); // an unknown teacher
    // An Ident that matches no teacher makes the read fail, rather than give a relation without a
    // member.
    EXPECT_FALSE(cadre::LireArticle(TableRelationFamille, *cadre::Etat(TableRelationFamille),
                                    cadre::DispositionCourante(TableRelationFamille), attendu.data(), &r, 0));

    // Before 13.0.0.4: families in 16 bytes keep their kind, sub-families in 20 bytes.
    TypeVersion v = EnteteBaseCourante();
    v.Majeure = 13, v.Mineure = 0, v.Revision = 0, v.Construction = 3;
    // The Ident 9 fills bytes 0 to 3, byte 4 is the length of the name, its six letters follow,
    // and the kind 7 is at byte 14.
    const uint8_t famille16[16] = {9, 0, 0, 0, 6, 'S', 't', 'a', 't', 'u', 't', 0, 0, 0, 7, 0};
    TFamille lue{};
    const cadre::Disposition& l16 = cadre::DispositionPourVersion(TableFamille, v);
    EXPECT_EQ(l16.taille, 16u);
    ASSERT_TRUE(cadre::LireArticle(TableFamille, *cadre::Etat(TableFamille), l16, famille16, &lue, 0));
    EXPECT_EQ(+lue.GenreFamille, 7);
    EXPECT_EQ(+lue.Ident, 9u);
    EXPECT_EQ(cadre::LireTexte(&lue, offsetof(TFamille, Nom), 31), "Statut");
    uint8_t sousFamille20[20] = {3, 0, 0, 0, 5, 'L', 'a', 'b', 'o', 's'};
    // The reference to the family is stored in the last four bytes as an Ident; the read must turn
    // it into the record number f.
    octets::PutU32(&sousFamille20[16], IdentFamille(f));
    TSousFamille sf{};
    const cadre::Disposition& l20 = cadre::DispositionPourVersion(TableSousFamille, v);
    EXPECT_EQ(l20.taille, 20u);
    ASSERT_TRUE(cadre::LireArticle(TableSousFamille, *cadre::Etat(TableSousFamille), l20, sousFamille20, &sf, 0));
    EXPECT_EQ(+sf.Famille, f);
    // One build later the same lookup gives the larger records, 36 and 40 bytes.
    v.Construction = 4;
    EXPECT_EQ(cadre::DispositionPourVersion(TableFamille, v).taille, 36u);
    EXPECT_EQ(cadre::DispositionPourVersion(TableSousFamille, v).taille, 40u);

    ASSERT_TRUE(ChercherRelationFamille(f, durand));
    // The mask chooses what is printed: four bits are set and four parts appear, just as two bits
    // give two fields in the family trace below.
    EXPECT_EQ(TracerRelationFamille(0b111001), "RelationFamille : N°1; Professeur = " + std::to_string(durand) +
                                                   "; Famille = " + std::to_string(f) +
                                                   "; SousFamille = " + std::to_string(s) + ";");
    EXPECT_EQ(TracerFamille(f, 0b11000), "Famille : Nom = 'Statut'; GenreFamille = FamProfesseur;");
}

// Bases before version 10: records without Ident whose references are older ranks; a placement takes its
// kind from the family its older family became.
TEST_F(FamillesTest, OlderRecordsFollowTheTranslationsOfTheTablesReadBefore)
{
    // Taking number 1 here makes the test tell: an older reference to 1 used without translation
    // would land on this teacher family instead of Sujets.
    Famille("Autre", GenreFamille::Professeur); // record 1, of another kind
    ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    InitialiserTranslations();
    // Rank 7 of the older file now stands for this subject; the relation below refers to it by
    // that 7.
    AjouterTranslation(ContexteTable(TableMatiere.nom), 7, maths);
    EnteteBaseCourante().Majeure = 9;

    std::vector<uint8_t> familles(11, 0), sousFamilles(16, 0), relations(12, 0);
    // These records begin with the length of the name, with no Ident before it; the kind of the
    // family is in the last byte.
    familles[0] = 6;
    std::memcpy(&familles[1], "Sujets", 6);
    familles[10] = GenreFamille::Matiere;
    sousFamilles[0] = 8;
    std::memcpy(&sousFamilles[1], "Sciences", 8);
    // The sub-family refers to its family by older rank 1, not by a record number.
    octets::PutU32(&sousFamilles[12], 1);
    octets::PutU32(&relations[0], 7);
    octets::PutU32(&relations[4], 1);
    octets::PutU32(&relations[8], 1);
    TFluxAncienFormat f1(familles), f2(sousFamilles), f3(relations);
    // The order matters: sub-families need the translation of the family ranks, and relations need
    // those of both tables as well as of the subjects.
    LireFamillesAncienFormat(f1, 1, true);
    LireSousFamillesAncienFormat(f2, 1, true);
    LireRelationsFamilleAncienFormat(f3, 1, true);
    ASSERT_TRUE(ChercherFamilleDeNom(GenreFamille::Matiere, "Sujets"));
    const uint32_t sujets = FamilleCourante();
    ASSERT_TRUE(ChercherSousFamilleDeNom(sujets, "Sciences"));
    ASSERT_TRUE(ChercherRelationFamille(sujets, maths));
    // The sub-family found by name two lines up is still current, so this compares the relation's
    // translated reference with it.
    EXPECT_EQ(+cadre::Article<TRelationFamille>(TableRelationFamille)->SousFamille, SousFamilleCourante());
    // Drops the entries added here and leaves an initialised, empty set of translations behind.
    DetruireTranslations();
    InitialiserTranslations();
}

} // namespace test_familles
