#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/WinMEF.h"
#include "forecast/WinPonderation.h"
#include "forecast/WinRelationMatiereMEF.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace test_relation_matiere_mef {

using cadre::Article;

constexpr double Heure = 1.0 / 24;

class WinRelationMatiereMEFTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 24;
    vok::test::MessagesEnregistres boite;
    WinRelationMatiereMEFTest()
        : TablesDeTest(Slot, {&TableRelationMatiereMEF, &TableMEF, &TableMatiere, &TablePonderation, &TableDiscipline})
    {
    }

    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t Mef(const char* code)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", code, true));
        return MEFCourant();
    }
    static TRelationMatiereMEF& Courante() { return *Article<TRelationMatiereMEF>(TableRelationMatiereMEF); }
    // A head of a new subject in a new MEF, current.
    uint32_t Relation(const char* code = "MA")
    {
        const uint32_t mef = Mef(code), matiere = Matiere(code);
        EXPECT_TRUE(CreerRelationMatiereMEF(0, matiere, mef));
        return RelationMatiereMEFCourante();
    }
};

// The 88-byte record as the layout table gives it.
std::vector<uint8_t> Enregistrement88(uint32_t matiere, uint32_t mef, uint32_t ponderation, uint32_t discipline)
{
    std::vector<uint8_t> o(88, 0);
    octets::PutU32(&o[0], 5);
    octets::PutU32(&o[4], matiere);
    octets::PutU32(&o[8], mef);
    octets::PutU32(&o[12], ponderation);
    octets::PutU32(&o[16], discipline);
    octets::PutU32(&o[20], 28);
    octets::PutU32(&o[24], 14);
    const double durees[] = {4 * Heure, 5 * Heure, Heure, 3 * Heure, 2 * Heure, 0.5 * Heure};
    for (int i = 0; i < 6; ++i)
        octets::PutDouble(&o[32 + 8 * i], durees[i]);
    o[80] = 3; // facultative
    o[81] = 1; // own head
    o[82] = 1;
    o[83] = 0;
    o[84] = 1;
    return o;
}

TEST_F(WinRelationMatiereMEFTest, TheThreeFileLayoutsByteForByte)
{
    const uint32_t relation = Relation();
    TRelationMatiereMEF& r = Courante();
    r.Effectif = 28;
    r.EffectifParGroupe = 14;
    r.DureeMinimum = 4 * Heure;
    r.DureeMaximum = 5 * Heure;
    r.DureeDedoublee = Heure;
    r.DureeClasseEtablissement = 3 * Heure;
    r.DureeDedoubleeEtablissement = 2 * Heure;
    r.DureeReduiteEtablissement = 0.5 * Heure;
    r.ModaliteDElection = 3;
    r.DepuisGEP = 1;
    r.CreationManuelle = 1;
    r.Ident = 5;
    ASSERT_TRUE(XiModifier(&r));
    const uint32_t matiere = IdentMatiere(r.Matiere), mef = IdentMEF(r.MEF),
                   ponderation = cadre::IdentDe(TablePonderation, r.Ponderation),
                   discipline = cadre::IdentDe(TableDiscipline, r.Discipline);
    std::vector<uint8_t> ecrit(88, 0);
    cadre::EcrireArticle(TableRelationMatiereMEF, *cadre::Etat(TableRelationMatiereMEF), &r, ecrit.data());
    EXPECT_EQ(ecrit, Enregistrement88(matiere, mef, ponderation, discipline));
    EXPECT_EQ(TeteRelationMatiereMEF(relation), relation);

    // Versions 12 and before hold minutes; a version-11 record has no reduced duration.
    std::vector<uint8_t> v12(60, 0), v11(56, 0);
    for (auto* f : {&v12, &v11}) {
        std::copy(ecrit.begin(), ecrit.begin() + 28, f->begin());
        const uint32_t minutes[] = {240, 300, 90, 180, 120, 30};
        const size_t n = f->size() == 60 ? 6 : 5;
        for (size_t i = 0; i < n; ++i)
            octets::PutU32(&(*f)[28 + 4 * i], minutes[i]);
        std::copy(ecrit.begin() + 80, ecrit.begin() + 85, f->begin() + 28 + 4 * n);
    }
    struct Cas {
        int majeure;
        const std::vector<uint8_t>* octets;
        double dedoublee, reduite;
    };
    const Cas cas[] = {{11, &v11, 0.0625, 0}, {12, &v12, 0.0625, 0.5 * Heure}, {13, &ecrit, Heure, 0.5 * Heure}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.majeure);
        TypeVersion v{};
        v.Majeure = c.majeure;
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableRelationMatiereMEF, v);
        ASSERT_EQ(l.taille, c.octets->size());
        TRelationMatiereMEF lu{};
        ASSERT_TRUE(cadre::LireArticle(TableRelationMatiereMEF, *cadre::Etat(TableRelationMatiereMEF), l,
                                       c.octets->data(), &lu, 0x20));
        EXPECT_EQ(+lu.Ident, 5u);
        EXPECT_EQ(+lu.Matiere, r.Matiere);
        EXPECT_EQ(+lu.MEF, r.MEF);
        EXPECT_EQ(+lu.Effectif, 28u);
        EXPECT_EQ(+lu.EffectifParGroupe, 14u);
        EXPECT_DOUBLE_EQ(+lu.DureeDedoublee, c.dedoublee);
        EXPECT_DOUBLE_EQ(+lu.DureeMinimum, 4 * Heure);
        EXPECT_DOUBLE_EQ(+lu.DureeReduiteEtablissement, c.reduite);
        EXPECT_EQ(+lu.ModaliteDElection, 3);
        EXPECT_EQ(+lu.PropreTete, 1);
        EXPECT_EQ(+lu.DepuisGEP, 1);
        EXPECT_EQ(+lu.CreationManuelle, 1);
    }

    // An unknown reference or the placeholder subject drops the record.
    struct Abandon {
        const char* nom;
        size_t position;
        uint32_t ident;
    };
    const Abandon abandons[] = {{"weighting", 12, 999},
                                {"subject", 4, 999},
                                {"placeholder subject", 4, IdentMatiere(MatiereSansNom())},
                                {"MEF", 8, 999},
                                {"discipline", 16, 999}};
    for (const Abandon& a : abandons) {
        SCOPED_TRACE(a.nom);
        auto f = ecrit;
        octets::PutU32(&f[a.position], a.ident);
        TRelationMatiereMEF lu{};
        EXPECT_FALSE(cadre::LireArticle(TableRelationMatiereMEF, *cadre::Etat(TableRelationMatiereMEF),
                                        cadre::DispositionCourante(TableRelationMatiereMEF), f.data(), &lu, 0));
    }
}

TEST_F(WinRelationMatiereMEFTest, CreationRefusesThePlaceholderSubjectAndADaughterCopiesItsHead)
{
    InfosBase().EffectifReduitParDefaut = 12;
    const uint32_t mef = Mef("M1");
    ASSERT_TRUE(ModifierEffectifMEFCourant(31));
    const uint32_t matiere = Matiere("FR");
    EXPECT_FALSE(CreerRelationMatiereMEF(0, MatiereSansNom(), mef));
    EXPECT_FALSE(CreerRelationMatiereMEF(0, matiere, 999));
    EXPECT_FALSE(CreerRelationMatiereMEF(999, matiere, mef));
    ASSERT_TRUE(CreerRelationMatiereMEF(0, matiere, mef));
    const uint32_t tete = RelationMatiereMEFCourante();
    EXPECT_EQ(+Courante().Effectif, 31u);
    EXPECT_EQ(+Courante().Ponderation, PonderationParDefaut());
    EXPECT_TRUE(RelationCouranteTeteSansFille());
    ASSERT_TRUE(DisciplineExiste(Courante().Discipline));
    ASSERT_TRUE(ModifierEffectifRelationCourante(20));
    ASSERT_TRUE(ModifierEffectifParGroupeRelationCourante(10));

    ASSERT_TRUE(CreerRelationMatiereMEF(tete, matiere, mef));
    const uint32_t fille = RelationMatiereMEFCourante();
    EXPECT_EQ(+Courante().Effectif, 20u);
    EXPECT_EQ(+Courante().EffectifParGroupe, 10u);
    EXPECT_EQ(TeteRelationMatiereMEF(fille), tete);
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, tete));
    EXPECT_TRUE(RelationCouranteMere());
    // A daughter makes no daughter; a copy of the head does.
    ASSERT_TRUE(CreerFilleRelationCourante());
    const uint32_t copie = RelationMatiereMEFCourante();
    EXPECT_EQ(+Courante().CreationManuelle, 1);
    EXPECT_FALSE(CreerFilleRelationCourante());
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, tete));
    ASSERT_TRUE(SupprimerRelationMatiereMEFCourante());
    EXPECT_EQ(TeteRelationMatiereMEF(fille), fille);
    EXPECT_EQ(TeteRelationMatiereMEF(copie), copie);

    // The MEF's head count follows to the relations that held the old one; a deleted MEF takes them.
    ASSERT_TRUE(CreerRelationMatiereMEF(0, Matiere("AN"), mef));
    const uint32_t anglais = RelationMatiereMEFCourante();
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    ASSERT_TRUE(ModifierEffectifMEFCourant(25));
    const auto effectif = [](uint32_t relation) {
        return cadre::SurArticle(TableRelationMatiereMEF, relation, 0u,
                                 [](void* a) { return static_cast<TRelationMatiereMEF*>(a)->Effectif; });
    };
    EXPECT_EQ(effectif(anglais), 25u);
    EXPECT_EQ(effectif(fille), 20u);
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    ASSERT_TRUE(SupprimerMEFCourant(true));
    EXPECT_EQ(cadre::Nombre(TableRelationMatiereMEF), 0u);
}

TEST_F(WinRelationMatiereMEFTest, TheDurationCheckCatchesNonFiniteValuesAndRepairsToZero)
{
    struct Cas {
        const char* nom;
        double duree;
        bool suspecte;
    };
    const Cas cas[] = {{"72 h", 3.0, true},
                       {"71 h 59", 3.0 - 1.0 / 1440, false},
                       {"negative", -Heure, true},
                       {"zero", 0, false},
                       {"NaN", std::numeric_limits<double>::quiet_NaN(), true},
                       {"infinity", std::numeric_limits<double>::infinity(), true},
                       {"-infinity", -std::numeric_limits<double>::infinity(), true}};
    for (const Cas& c : cas)
        EXPECT_EQ(DureeRelationSuspecte(c.duree), c.suspecte) << c.nom;

    Relation();
    ASSERT_TRUE(ModifierDureeReduiteEtablissementRelationCourante(std::numeric_limits<double>::quiet_NaN()));
    ASSERT_TRUE(ModifierDureeMinimumRelationCourante(2 * Heure));
    EXPECT_FALSE(VerifierRelationsMatiereMEF(false, true));
    const auto textes = boite.Textes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0], "Au moins une duree suspecte incorrect pour la relationMatiereMEF RelationMatiereMEF : N\xC2\xB0" +
                             std::to_string(RelationMatiereMEFCourante()) + ";");
    EXPECT_FALSE(VerifierRelationsMatiereMEF(true, false));
    EXPECT_TRUE(VerifierRelationsMatiereMEF(true, false));
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, cadre::NumerosDansIndex(TableRelationMatiereMEF, 0).front()));
    EXPECT_EQ(+Courante().DureeReduiteEtablissement, 0.0);
    EXPECT_DOUBLE_EQ(+Courante().DureeMinimum, 2 * Heure);
}

TEST_F(WinRelationMatiereMEFTest, ARelationOnThePlaceholderSubjectIsDeletedByTheRepairingCheck)
{
    Relation();
    Courante().Matiere = MatiereSansNom();
    ASSERT_TRUE(XiModifier(&Courante()));
    EXPECT_FALSE(VerifierRelationsMatiereMEF(true, true));
    EXPECT_EQ(cadre::Nombre(TableRelationMatiereMEF), 0u);
    const auto textes = boite.Textes();
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].rfind("NumeroMatiere incorrect pour la relationMatiereMEF RelationMatiereMEF : N", 0), 0u) << textes[0];
    EXPECT_EQ(textes[1].rfind("Correction impossible pour la relationMatiereMEF RelationMatiereMEF : N", 0), 0u) << textes[1];
}

TEST_F(WinRelationMatiereMEFTest, TheSplitHoursOfTheMEFDetail)
{
    struct Cas {
        double minimum, maximum, dedoublee, nouvelle;
        double minimumAttendu;
    };
    const Cas cas[] = {{4, 4, 1, 2, 5}, {3, 4, 0, 2, 2}, {4, 4, 0, 1, 5}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.minimum * 10 + c.maximum);
        Relation(c.minimum == c.maximum ? (c.dedoublee > 0 ? "A" : "B") : "C");
        ASSERT_TRUE(ModifierDureeMinimumRelationCourante(c.minimum * Heure));
        ASSERT_TRUE(ModifierDureeMaximumRelationCourante(c.maximum * Heure));
        ASSERT_TRUE(ModifierDureeDedoubleeRelationCourante(c.dedoublee * Heure));
        ASSERT_TRUE(ModifierDureeDedoubleeMEF(c.nouvelle * Heure));
        EXPECT_NEAR(+Courante().DureeMinimum, c.minimumAttendu * Heure, 1e-9);
        EXPECT_NEAR(+Courante().DureeMaximum, c.minimumAttendu * Heure, 1e-9);
        EXPECT_NEAR(+Courante().DureeDedoublee, c.nouvelle * Heure, 1e-9);
    }
}

} // namespace test_relation_matiere_mef
