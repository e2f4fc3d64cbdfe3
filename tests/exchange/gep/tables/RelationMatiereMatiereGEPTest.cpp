/*
 * Tests the links between base subjects and GEP subjects, from their creation and stored bytes to
 * their lookup and removal. Helpers in the fixture add records to a test base and hand back record
 * numbers, which the tests pass to the creation call, the searches and the walks. A search makes
 * one link current, and the calls that read, write or delete the current link depend on that
 * position. Stored records name their references by Ident, while records in memory hold record
 * numbers.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/FichesGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "framework/base/Octets.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <string>
#include <vector>

namespace test_relation_matiere_matiere_gep {

class RelationMatiereMatiereGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 30;
    RelationMatiereMatiereGEPTest()
        : TablesDeTest(Slot, {&TableEtablissement, &TableMatiere, &TableMatiereGEP, &TableRelationMatiereMatiereGEP})
    {
    }
    // The record is prepared as the table's current one, so the establishment has to be written
    // before AjouterMatiereGEP adds it. Returns the new record's number, or 0 when the add is
    // refused.
    static uint32_t MatiereGEP(std::string_view matricule, std::string_view code, uint32_t etablissement)
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(matricule, code, "", "");
        cadre::Article<TMatiereGEP>(TableMatiereGEP)->Etablissement = etablissement;
        return AjouterMatiereGEP() ? XiNumeroCourant(cadre::Handle(TableMatiereGEP)) : 0;
    }
    static uint32_t Matiere(std::string_view code)
    {
        return CreerMatiere(code, std::string(code) + " libellé") ? XiNumeroCourant(cadre::Handle(TableMatiere)) : 0;
    }
    static uint32_t Second()
    {
        const bool cree = cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0759999B");
        });
        return cree ? XiNumeroCourant(cadre::Handle(TableEtablissement)) : 0;
    }
};

TEST_F(RelationMatiereMatiereGEPTest, ALinkNeedsBothRecordsAndIsWrittenByteForByte)
{
    const uint32_t defaut = EtablissementParDefaut();
    const uint32_t maths = Matiere("MATHS"), gep = MatiereGEP("061300", "MATHS", defaut);
    ASSERT_NE(maths, 0u);
    ASSERT_NE(gep, 0u);
    // None or a record gone is refused, nothing written.
    const std::pair<uint32_t, uint32_t> refusees[] = {{0u, gep}, {maths, 0u}, {maths + 40, gep}, {maths, gep + 40}};
    // Each of the two tables holds one record here, so a number 40 higher names none.
    for (const auto& [m, g] : refusees)
        EXPECT_FALSE(CreerRelationMatiereMatiereGEP(m, g, "X", "Y")) << m << " " << g;
    EXPECT_EQ(NombreRelationsMatiereMatiereGEP(), 0u);
    EXPECT_FALSE(CrochetsDesMatieres().CreerRelationMatiereMatiereGEP(0, gep, "X", "Y"));

    // Both codes have seven characters and are cut to six when stored: MATHEMA becomes MATHEM and
    // 0613001 becomes 061300. The refusal that follows, with other codes, shows that they are no
    // part of the key.
    ASSERT_TRUE(CrochetsDesMatieres().CreerRelationMatiereMatiereGEP(maths, gep, "MATHEMA", "0613001"));
    EXPECT_FALSE(CreerRelationMatiereMatiereGEP(maths, gep, "A", "B")); // the pair is linked already
    ASSERT_TRUE(ChercherRelationMatiereMatiereGEP(maths, gep));
    EXPECT_EQ(CodeMatiereGEPDeRelationCourante(), "MATHEM");
    const std::vector<uint8_t> attendu = vok::test::gep::Fiche(
        28, {{0, 1}, {4, IdentMatiere(maths)}, {8, IdentMatiereGEP(gep)}});
    std::vector<uint8_t> e = attendu;
    // Each text is a length byte followed by six characters: 12 + 1 + 6 = 19 starts the second
    // one, which ends before 26, and the last two of the 28 bytes stay zero.
    e[12] = 6;
    std::memcpy(&e[13], "MATHEM", 6);
    e[19] = 6;
    std::memcpy(&e[20], "061300", 6);
    std::vector<uint8_t> ecrit(28, 0);
    cadre::EcrireArticle(TableRelationMatiereMatiereGEP, *cadre::Etat(TableRelationMatiereMatiereGEP),
                         cadre::Handle(TableRelationMatiereMatiereGEP), ecrit.data());
    EXPECT_EQ(ecrit, e);

    // Read back; a none reference drops the link.
    TRelationMatiereMatiereGEP lu{};
    cadre::EtatTable& etat = *cadre::Etat(TableRelationMatiereMatiereGEP);
    const cadre::Disposition& d = cadre::DispositionCourante(TableRelationMatiereMatiereGEP);
    ASSERT_TRUE(cadre::LireArticle(TableRelationMatiereMatiereGEP, etat, d, ecrit.data(), &lu, 0));
    // The Idents in the bytes have become record numbers again. The unary plus hands EXPECT_EQ a
    // copy, so no reference is bound to the field itself.
    EXPECT_EQ(+lu.Matiere, maths);
    EXPECT_EQ(+lu.MatiereGEP, gep);
    octets::PutU32(&ecrit[4], 0);
    EXPECT_FALSE(cadre::LireArticle(TableRelationMatiereMatiereGEP, etat, d, ecrit.data(), &lu, 0));
}

TEST_F(RelationMatiereMatiereGEPTest, SubjectsAndGEPSubjectsFindEachOther)
{
    const uint32_t premier = EtablissementParDefaut(), second = Second();
    ASSERT_NE(second, 0u);
    const uint32_t fr = Matiere("FR"), en = Matiere("EN"), mat = Matiere("MAT");
    // The blanks around MAT do not keep this GEP subject from matching the subject coded MAT
    // further down.
    const uint32_t a = MatiereGEP("1", " MAT ", premier), b = MatiereGEP("2", "B", second);
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(mat, a, "MAT", "1"));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(mat, b, "B", "2"));
    EXPECT_EQ(MatiereGEPAssociee(mat, premier), a);
    EXPECT_EQ(MatiereGEPAssociee(mat, second), b);
    EXPECT_EQ(MatiereGEPAssociee(mat, 77), 0u);
    EXPECT_TRUE(ChercherRelationMatiereMatiereGEPDEtablissement(mat, second));
    EXPECT_EQ(CodeMatiereGEPDeRelationCourante(), "B");

    // The subject coded as the GEP subject, else the lowest linked record.
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(fr, a, "MAT", "1"));
    EXPECT_EQ(MatiereDeMatiereGEP(a), mat);
    // b is linked to mat and en, then loses mat and gains fr. Neither subject left is coded B, so
    // the lowest record number decides, whatever the order in which the links were made.
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(en, b, "B", "2"));
    ASSERT_TRUE(ChercherRelationMatiereMatiereGEP(mat, b));
    ASSERT_TRUE(SupprimerRelationMatiereMatiereGEPCourante());
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(fr, b, "B", "2"));
    EXPECT_EQ(MatiereDeMatiereGEP(b), std::min(fr, en));
    EXPECT_EQ(MatiereDeMatiereGEP(MatiereGEP("3", "C", premier)), 0u);
    EXPECT_EQ(NombreRelationsDeMatiereGEP(a), 2u);
    EXPECT_EQ(NombreMatieresGEPDeMatiere(fr), 2u);

    // A deletion inside the walk disturbs nothing.
    uint32_t vus = 0;
    // The routine returns true to stop the walk; negating a successful deletion gives false, so
    // the walk goes on and itself returns false at its end. Two visits for two links show that
    // none is skipped.
    EXPECT_FALSE(PourChaqueRelationDeMatiereGEP(a, [&] {
        ++vus;
        return !SupprimerRelationMatiereMatiereGEPCourante();
    }));
    EXPECT_EQ(vus, 2u);
    EXPECT_EQ(NombreRelationsDeMatiereGEP(a), 0u);
}

TEST_F(RelationMatiereMatiereGEPTest, DeletionsAndTheCheck)
{
    const uint32_t defaut = EtablissementParDefaut();
    const uint32_t m1 = Matiere("M1"), m2 = Matiere("M2");
    const uint32_t a = MatiereGEP("1", "A", defaut), b = MatiereGEP("2", "B", defaut);
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(m1, a, "A", "1"));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(m2, b, "B", "2"));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(m2, a, "A", "1"));

    // A GEP subject deleted with an empty text keeps its links; with a text it loses them.
    const std::string vide, texte = "x";
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, b));
    // Three links exist: m1 to a, m2 to b and m2 to a. Deleting b leaves all three, deleting a
    // removes two, so the one left is m2's link to the missing b.
    ASSERT_TRUE(SupprimerMatiereGEPCourante(false, &vide));
    EXPECT_EQ(NombreRelationsMatiereMatiereGEP(), 3u);
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, a));
    ASSERT_TRUE(SupprimerMatiereGEPCourante(false, &texte));
    EXPECT_EQ(NombreRelationsMatiereMatiereGEP(), 1u);

    // The link left points to a GEP subject gone: reported, then deleted.
    vok::test::MessagesEnregistres boite;
    // The first argument asks for deletion, the second for messages. The result is false when a
    // bad link was found, even if that same call deleted it, so it takes a further call to get
    // true.
    EXPECT_FALSE(VerifierRelationMatiereMatiereGEP(false, true));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_TRUE(boite.Contient("NumeroMatiereGEP incorrect pour la relationMatiereMatiereGEP "));
    EXPECT_FALSE(VerifierRelationMatiereMatiereGEP(true, false));
    EXPECT_EQ(NombreRelationsMatiereMatiereGEP(), 0u);
    EXPECT_TRUE(VerifierRelationMatiereMatiereGEP(true, true));
}

} // namespace test_relation_matiere_matiere_gep
