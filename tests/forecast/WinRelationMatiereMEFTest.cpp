/*
 * Drives the table of relations between a subject and a MEF through creation, editing, checking,
 * walking, merging, saving and loading, and through the older record forms. The calls work on a
 * current record per table: a create call leaves its new record current, and tests that moved on
 * go back with cadre::Chercher before they edit or read. Relations point at one another by record
 * number, a head standing for itself and a daughter for its head, while the 88-byte record holds
 * Idents and the older streams hold ranks. Translation tables, the version in the base header, the
 * load error flag and the message box are shared state too, so tests that loop over versions set
 * these up again in each round.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/tables/WinRelationRelationsMatiereMEF.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace test_relation_matiere_mef {

using cadre::Article;

// Durations are fractions of a day: 90 minutes is 90 / 1440 = 0.0625, and 72 hours is 3.0.
constexpr double Heure = 1.0 / 24;

// Helpers hand back record numbers, not Idents, and leave what they made current, so a test can
// create and then edit at once. They use EXPECT and not ASSERT because a gtest ASSERT can only
// stand in a function returning void.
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
    // Gives whichever relation is current at the moment of the call. A direct write to a field is
    // followed by XiModifier in the tests, which hands the changed record to the engine; the
    // Modifier functions need no such step.
    static TRelationMatiereMEF& Courante() { return *Article<TRelationMatiereMEF>(TableRelationMatiereMEF); }
    // A head of a new subject in a new MEF, current.
    uint32_t Relation(const char* code = "MA")
    {
        // MEF and subject share one code, so a caller wanting several independent relations in one
        // test passes a different code each time.
        const uint32_t mef = Mef(code), matiere = Matiere(code);
        EXPECT_TRUE(CreerRelationMatiereMEF(0, matiere, mef));
        return RelationMatiereMEFCourante();
    }
};

// The 88-byte record as the layout table gives it.
std::vector<uint8_t> Enregistrement88(uint32_t matiere, uint32_t mef, uint32_t ponderation, uint32_t discipline)
{
    // Zero filling matters because the comparison covers all 88 bytes: seven 32-bit values end at
    // 28, the doubles start at 32, and the flags end at 84. Bytes 28 to 31 and 85 to 87 are thus
    // expected to stay zero.
    std::vector<uint8_t> o(88, 0);
    octets::PutU32(&o[0], 5);
    octets::PutU32(&o[4], matiere);
    octets::PutU32(&o[8], mef);
    octets::PutU32(&o[12], ponderation);
    octets::PutU32(&o[16], discipline);
    octets::PutU32(&o[20], 28);
    octets::PutU32(&o[24], 14);
    // The order is that of the fields: minimum, maximum, split, whole class, split for the school,
    // reduced for the school. All six differ, so two swapped fields would show. They fill bytes 32
    // to 79.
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

// Writes one relation with known values and compares every byte, then builds the two older layouts
// from the same bytes and reads all three back through the layout chosen by version. The last part
// damages one reference at a time.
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
    // The Ident is forced to 5 because Enregistrement88 puts 5 in the first four bytes; the one
    // given at creation would depend on the engine's counter.
    r.Ident = 5;
    ASSERT_TRUE(XiModifier(&r));
    // The record in memory refers to others by record number, the written one by Ident. The
    // expected bytes therefore need the Idents, and the reads below must give the record numbers
    // back.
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
        // The first 28 bytes, Ident, references and counts, are alike in all three layouts. After
        // them come 32-bit minutes without a gap, then the five flags: 28 + 6 * 4 + 5 = 57 in a
        // record of 60, or 28 + 5 * 4 + 5 = 53 in one of 56.
        std::copy(ecrit.begin(), ecrit.begin() + 28, f->begin());
        // The third value is 90 minutes where the current record holds one hour, so the expected
        // 0.0625 can only come from the minutes and not from a layout mixed up with the newest.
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
        // Must stop the test on a mismatch: reading with a layout larger than the buffer would run
        // past its end.
        ASSERT_EQ(l.taille, c.octets->size());
        TRelationMatiereMEF lu{};
        ASSERT_TRUE(cadre::LireArticle(TableRelationMatiereMEF, *cadre::Etat(TableRelationMatiereMEF), l,
                                       c.octets->data(), &lu, 0x20));
        // The unary plus makes a plain value of the field: gtest then binds to a copy, and a small
        // integer is promoted to int and printed as a number.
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
    // The positions are the four 32-bit references of the record: subject at 4, MEF at 8,
    // weighting at 12, discipline at 16. 999 is an Ident no record here has, whereas the
    // placeholder subject's Ident does exist and is refused all the same.
    const Abandon abandons[] = {{"weighting", 12, 999},
                                {"subject", 4, 999},
                                {"placeholder subject", 4, IdentMatiere(MatiereSansNom())},
                                {"MEF", 8, 999},
                                {"discipline", 16, 999}};
    for (const Abandon& a : abandons) {
        SCOPED_TRACE(a.nom);
        // A fresh copy in each round keeps the other references good, so a refusal can be put down
        // to the one changed.
        auto f = ecrit;
        octets::PutU32(&f[a.position], a.ident);
        TRelationMatiereMEF lu{};
        EXPECT_FALSE(cadre::LireArticle(TableRelationMatiereMEF, *cadre::Etat(TableRelationMatiereMEF),
                                        cadre::DispositionCourante(TableRelationMatiereMEF), f.data(), &lu, 0));
    }
}

// Follows one head through its life: refused creations, daughters copied from it, its deletion,
// and the MEF's changes reaching what is left.
TEST_F(WinRelationMatiereMEFTest, CreationRefusesThePlaceholderSubjectAndADaughterCopiesItsHead)
{
    InfosBase().EffectifReduitParDefaut = 12;
    const uint32_t mef = Mef("M1");
    // Set before the relation exists, because creation takes its head count from the MEF: 31 is
    // expected below.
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
    // Moves the head away from the MEF's 31, so a daughter showing 20 and 10 must have copied its
    // head and not the MEF.
    ASSERT_TRUE(ModifierEffectifRelationCourante(20));
    ASSERT_TRUE(ModifierEffectifParGroupeRelationCourante(10));

    ASSERT_TRUE(CreerRelationMatiereMEF(tete, matiere, mef));
    const uint32_t fille = RelationMatiereMEFCourante();
    EXPECT_EQ(+Courante().Effectif, 20u);
    EXPECT_EQ(+Courante().EffectifParGroupe, 10u);
    EXPECT_EQ(TeteRelationMatiereMEF(fille), tete);
    // The creation left the daughter current, so the head has to be found again before asking
    // whether the current relation is a mother.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, tete));
    EXPECT_TRUE(RelationCouranteMere());
    // A daughter makes no daughter; a copy of the head does.
    ASSERT_TRUE(CreerFilleRelationCourante());
    const uint32_t copie = RelationMatiereMEFCourante();
    EXPECT_EQ(+Courante().CreationManuelle, 1);
    EXPECT_FALSE(CreerFilleRelationCourante());
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, tete));
    // Deleting a head does not delete its daughters: both become their own heads, as the two
    // checks after it show.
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
    // The relation for AN held the MEF's old 31 and moves to 25. The former daughter held 20, a
    // count of its own, and keeps it.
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
    // The upper limit is exclusive: exactly 3.0 days is suspect, one minute less (3 - 1/1440) is
    // not. Zero is a valid duration. NaN needs a test of its own, since every ordered comparison
    // with it is false and a plain range check would let it pass.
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
    // The setter takes NaN without complaint, which is how a bad value gets in for the check to
    // find. The good minimum set next shows that the repair leaves other durations alone.
    ASSERT_TRUE(ModifierDureeReduiteEtablissementRelationCourante(std::numeric_limits<double>::quiet_NaN()));
    ASSERT_TRUE(ModifierDureeMinimumRelationCourante(2 * Heure));
    EXPECT_FALSE(VerifierRelationsMatiereMEF(false, true));
    const auto textes = boite.Textes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0], "Au moins une duree suspecte incorrect pour la relationMatiereMEF RelationMatiereMEF : N\xC2\xB0" +
                             std::to_string(RelationMatiereMEFCourante()) + ";");
    // With true as first argument the check repairs, yet it still returns false for the run that
    // found something. Only the next run, over repaired data, returns true.
    EXPECT_FALSE(VerifierRelationsMatiereMEF(true, false));
    EXPECT_TRUE(VerifierRelationsMatiereMEF(true, false));
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, cadre::NumerosDansIndex(TableRelationMatiereMEF, 0).front()));
    EXPECT_EQ(+Courante().DureeReduiteEtablissement, 0.0);
    EXPECT_DOUBLE_EQ(+Courante().DureeMinimum, 2 * Heure);
}

TEST_F(WinRelationMatiereMEFTest, ARelationOnThePlaceholderSubjectIsDeletedByTheRepairingCheck)
{
    Relation();
    // CreerRelationMatiereMEF refuses the placeholder subject, so the field is overwritten in a
    // relation that was created properly, then stored with XiModifier.
    Courante().Matiere = MatiereSansNom();
    ASSERT_TRUE(XiModifier(&Courante()));
    EXPECT_FALSE(VerifierRelationsMatiereMEF(true, true));
    EXPECT_EQ(cadre::Nombre(TableRelationMatiereMEF), 0u);
    const auto textes = boite.Textes();
    ASSERT_EQ(textes.size(), 2u);
    // rfind with start 0 can match only at the beginning, so this tests a prefix and leaves out
    // the record number that follows. The second message comes because a missing subject has no
    // repair: the relation is deleted.
    EXPECT_EQ(textes[0].rfind("NumeroMatiere incorrect pour la relationMatiereMEF RelationMatiereMEF : N", 0), 0u) << textes[0];
    EXPECT_EQ(textes[1].rfind("Correction impossible pour la relationMatiereMEF RelationMatiereMEF : N", 0), 0u) << textes[1];
}

TEST_F(WinRelationMatiereMEFTest, TheSplitHoursOfTheMEFDetail)
{
    struct Cas {
        double minimum, maximum, dedoublee, nouvelle;
        double minimumAttendu;
    };
    // When minimum and maximum are equal, both move by the change in split hours: 4 + (2 - 1) = 5,
    // and 4 + (1 - 0) = 5. When they differ, as 3 and 4, both take the new split duration, here 2.
    const Cas cas[] = {{4, 4, 1, 2, 5}, {3, 4, 0, 2, 2}, {4, 4, 0, 1, 5}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.minimum * 10 + c.maximum);
        // A different code in each round gives a new subject and MEF, so no round edits the
        // relation of another.
        Relation(c.minimum == c.maximum ? (c.dedoublee > 0 ? "A" : "B") : "C");
        ASSERT_TRUE(ModifierDureeMinimumRelationCourante(c.minimum * Heure));
        ASSERT_TRUE(ModifierDureeMaximumRelationCourante(c.maximum * Heure));
        ASSERT_TRUE(ModifierDureeDedoubleeRelationCourante(c.dedoublee * Heure));
        ASSERT_TRUE(ModifierDureeDedoubleeMEF(c.nouvelle * Heure));
        // Sums of multiples of 1/24 are not exact in binary, hence a tolerance instead of
        // equality.
        EXPECT_NEAR(+Courante().DureeMinimum, c.minimumAttendu * Heure, 1e-9);
        EXPECT_NEAR(+Courante().DureeMaximum, c.minimumAttendu * Heure, 1e-9);
        EXPECT_NEAR(+Courante().DureeDedoublee, c.nouvelle * Heure, 1e-9);
    }
}

// The three older stream forms: references are ranks of the blocks read before, durations minutes.
std::vector<uint8_t> AncienneRelation(size_t taille, uint32_t tete, uint32_t matiere, uint32_t mef)
{
    // The sizes add up from the parts: subject and MEF 8, five durations 20, flags 4 make 32; a
    // weighting rank makes 36; a head rank in front makes 40. For the two shorter forms the head
    // argument is ignored.
    std::vector<uint8_t> o(taille, 0);
    size_t p = 0;
    if (taille == 40)
        octets::PutU32(&o[p], tete), p += 4;
    octets::PutU32(&o[p], matiere), p += 4;
    octets::PutU32(&o[p], mef), p += 4;
    if (taille >= 36)
        octets::PutU32(&o[p], 9), p += 4; // a weighting rank nothing translates
    // Minimum, maximum, split, whole class and split for the school; these forms have no reduced
    // duration, which reads back as 0.
    const uint32_t minutes[] = {240, 240, 90, 180, 0};
    for (uint32_t m : minutes)
        octets::PutU32(&o[p], m), p += 4;
    o[p] = 2;     // obligatoire
    o[p + 1] = 1; // from GEP
    o[p + 3] = 7; // made by hand, any non-zero byte
    return o;
}

// Feeds the same four records to the sequential reader in each old form, then runs the restoring
// step that belongs after the whole file. References can be judged fully only at that point, so
// the count is checked before and after it.
TEST_F(WinRelationMatiereMEFTest, OldStreamsInEachFormAndWhatTheEndOfTheFileRestores)
{
    const uint32_t mef = Mef("M1");
    ASSERT_TRUE(ModifierEffectifMEFCourant(27));
    const uint32_t matiere = Matiere("FR");
    struct Cas {
        uint32_t majeure, mineure;
        size_t taille;
    };
    for (const Cas& c : {Cas{8, 4, 32}, Cas{8, 5, 36}, Cas{9, 0, 40}}) {
        SCOPED_TRACE(c.taille);
        // Takes the first relation of the index afresh each time, since deleting one changes the
        // index.
        while (cadre::Nombre(TableRelationMatiereMEF) != 0) {
            ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, cadre::NumerosDansIndex(TableRelationMatiereMEF, 0).front()));
            ASSERT_TRUE(SupprimerRelationMatiereMEFCourante(true));
        }
        // Ranks start again in every round; entries kept from the round before would lead to
        // relations just deleted.
        DetruireTranslations();
        InitialiserTranslations();
        // Stands in for the subject and MEF blocks that a real file gives earlier: rank 2 is the
        // subject and rank 3 the MEF. Other ranks have no translation.
        AjouterTranslation(ContexteTable("MATIERE"), 2, matiere);
        AjouterTranslation(ContexteTable("MEF"), 3, mef);
        // The reader takes the record form from the version in the base header, so this must be
        // set before the read.
        EnteteBaseCourante().Majeure = c.majeure;
        EnteteBaseCourante().Mineure = c.mineure;
        // A head, its daughter (in the third form), one whose subject and one whose MEF no block gave.
        std::vector<uint8_t> flux;
        for (const auto& [tete, m, e] : {std::tuple{1u, 2u, 3u}, {1u, 2u, 3u}, {3u, 5u, 3u}, {4u, 2u, 8u}}) {
            const auto r = AncienneRelation(c.taille, tete, m, e);
            flux.insert(flux.end(), r.begin(), r.end());
        }
        TFluxAncienFormat lecteur(flux);
        LireRelationsMatiereMEFSequentiel(lecteur, 4, true);
        // Refused records are still consumed whole, otherwise the next block would start at the
        // wrong byte.
        EXPECT_EQ(lecteur.Reste(), 0u);
        // The record with the unknown subject is turned away while reading; the one with the
        // unknown MEF gets in and is removed by RetablirRelationsMatiereMEF, which brings 3 down
        // to 2.
        EXPECT_EQ(cadre::Nombre(TableRelationMatiereMEF), 3u);
        RetablirRelationsMatiereMEF();
        ASSERT_EQ(cadre::Nombre(TableRelationMatiereMEF), 2u);
        // These begin as ranks in the stream and are replaced in place by the record numbers given
        // on reading.
        uint32_t premiere = 1, seconde = 2;
        ASSERT_TRUE(AppliquerTranslation(premiere, ContexteTable("RELATIONMATIEREMEF")));
        ASSERT_TRUE(AppliquerTranslation(seconde, ContexteTable("RELATIONMATIEREMEF")));
        ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, seconde));
        EXPECT_EQ(+Courante().Matiere, matiere);
        EXPECT_EQ(+Courante().MEF, mef);
        // Rank 9 has no translation, and the shortest form has no weighting at all; both end with
        // the default weighting.
        EXPECT_EQ(+Courante().Ponderation, PonderationParDefaut());
        EXPECT_DOUBLE_EQ(+Courante().DureeDedoublee, 0.0625);
        EXPECT_DOUBLE_EQ(+Courante().DureeClasseEtablissement, 3 * Heure);
        EXPECT_EQ(+Courante().DureeReduiteEtablissement, 0.0);
        EXPECT_EQ(+Courante().ModaliteDElection, 2);
        EXPECT_EQ(+Courante().DepuisGEP, 1);
        EXPECT_EQ(+Courante().Desactivee, 0);
        // The stream holds 7 here: any non-zero byte is brought to 1.
        EXPECT_EQ(+Courante().CreationManuelle, 1);
        // Worked out again: the subject's discipline, and without services the MEF's head count.
        EXPECT_EQ(+Courante().Discipline, cadre::SurArticle(TableMatiere, matiere, 0u, [](void* a) {
            return static_cast<TMatiere*>(a)->Discipline;
        }));
        EXPECT_EQ(+Courante().Effectif, 27u);
        // The head rank exists only in the 40-byte form. In the others the second record stands
        // alone as its own head.
        if (c.taille == 40) {
            EXPECT_EQ(TeteRelationMatiereMEF(seconde), premiere);
            EXPECT_EQ(cadre::Nombre(TableRelationRelationsMatiereMEF), 1u);
            EXPECT_TRUE(ChercherRelationMereFille(premiere, seconde));
        } else {
            EXPECT_EQ(TeteRelationMatiereMEF(seconde), seconde);
            // A daughter read is linked to its head in the table of mothers and daughters.
            EXPECT_EQ(cadre::Nombre(TableRelationRelationsMatiereMEF), 0u);
        }
    }

    // A count the stream cannot hold is refused before anything is read.
    const uint32_t avant = cadre::Nombre(TableRelationMatiereMEF);
    // The header still says 9.0 from the last round, so a record takes 40 bytes. One is present
    // and two are announced, 80 bytes against 40.
    const auto une = AncienneRelation(40, 1, 2, 3);
    TFluxAncienFormat court(une);
    EXPECT_THROW(LireRelationsMatiereMEFSequentiel(court, 2, true), EReadVokError);
    EXPECT_EQ(cadre::Nombre(TableRelationMatiereMEF), avant);
}

TEST_F(WinRelationMatiereMEFTest, AnAddRefusedInAnOldFormStopsTheLoadWhileAFileRecordRefusedIsDropped)
{
    const uint32_t mef = Mef("M1");
    const uint32_t matiere = Matiere("FR");
    struct Cas {
        uint32_t majeure;
        size_t taille;
        bool arrete;
    };
    // 9.0: the form with ranks, an add the engine refuses fails the load. 10: the file record, whose
    // Ident taken twice only drops the second.
    for (const Cas& c : {Cas{9, 40, true}, Cas{10, 88, false}}) {
        SCOPED_TRACE(c.taille);
        while (cadre::Nombre(TableRelationMatiereMEF) != 0) {
            ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, cadre::NumerosDansIndex(TableRelationMatiereMEF, 0).front()));
            ASSERT_TRUE(SupprimerRelationMatiereMEFCourante(true));
        }
        DetruireTranslations();
        InitialiserTranslations();
        // No translation is given for the MEF rank. Reading alone accepts that, and the restoring
        // step is not run here, so the first relation stays.
        AjouterTranslation(ContexteTable("MATIERE"), 2, matiere);
        EnteteBaseCourante().Majeure = c.majeure;
        EnteteBaseCourante().Mineure = 0;
        std::vector<uint8_t> flux;
        for (uint32_t rang = 1; rang <= 3; ++rang) {
            // In the 40-byte form each record names its own rank as head. In the 88-byte form the
            // three are identical, all with Ident 5, so the second and third are duplicates.
            const auto r = c.taille == 40 ? AncienneRelation(40, rang, 2, 3)
                                          : Enregistrement88(IdentMatiere(matiere), IdentMEF(mef),
                                                             IdentPonderation(PonderationParDefaut()),
                                                             IdentDiscipline(DisciplineSansNom()));
            flux.insert(flux.end(), r.begin(), r.end());
        }
        // The engine has room for one more Ident only.
        if (c.arrete)
            cadre::Etat(TableRelationMatiereMEF)->dernierIdent = std::numeric_limits<uint32_t>::max() - 1;
        TFluxAncienFormat lecteur(flux);
        if (c.arrete) {
            // A try block instead of EXPECT_THROW, because the text of the exception is checked
            // too.
            try {
                LireRelationsMatiereMEFSequentiel(lecteur, 3, true);
                ADD_FAILURE() << "the load went on";
            } catch (const EReadVokError& e) {
                EXPECT_EQ(std::string(e.what()), TraduireCle("WinFichiChargementImpossible"));
            }
            // Stopped at the second record: the third is never read, and every later check fails too.
            EXPECT_EQ(lecteur.Reste(), c.taille);
            EXPECT_TRUE(ErreurChargement());
            EXPECT_THROW(ControlerChargement(), EReadVokError);
            // The flag outlives the exception and would make the next round's load fail, so it is
            // cleared by hand along with the engine's result code.
            ErreurChargement() = false;
            XiResultat = 0;
        } else {
            LireRelationsMatiereMEFSequentiel(lecteur, 3, true);
            EXPECT_EQ(lecteur.Reste(), 0u);
            EXPECT_FALSE(ErreurChargement());
        }
        EXPECT_EQ(cadre::Nombre(TableRelationMatiereMEF), 1u);
    }
}

// Builds the chain from subject to GEP subject, GEP service, GEP discipline and at last the
// discipline linked to it, and shows which discipline a new relation gets at each stage.
TEST_F(WinRelationMatiereMEFTest, ARelationFromGEPTakesTheDisciplineOfItsSubjectsGEPSubject)
{
    const uint32_t mef = Mef("M1");
    const uint32_t matiere = Matiere("FR");
    const uint32_t propre = cadre::SurArticle(TableMatiere, matiere, 0u,
                                              [](void* a) { return static_cast<TMatiere*>(a)->Discipline; });
    ASSERT_TRUE(CreerDisciplineGEP("L0202"));
    const uint32_t disciplineGEP = XiNumeroCourant(cadre::Handle(TableDisciplineGEP));
    ASSERT_TRUE(CreerDiscipline("Lettres"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_TRUE(ModifierDisciplineGEPDiscipline(disciplineGEP));
    // If both were the same discipline, the checks below could not tell the two sources apart.
    ASSERT_NE(lettres, propre);
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante("020100", "FRANC", "Francais", "Francais");
    cadre::Article<TMatiereGEP>(TableMatiereGEP)->Etablissement = 1;
    ASSERT_TRUE(AjouterMatiereGEP());
    const uint32_t matiereGEP = XiNumeroCourant(cadre::Handle(TableMatiereGEP));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(matiere, matiereGEP, "FRANC", "020100"));
    // Each call creates another head for the same subject and MEF, which is allowed, and reads the
    // discipline that the creation chose.
    const auto discipline = [&](bool depuisGEP, uint32_t contexte) {
        EXPECT_TRUE(CreerRelationMatiereMEF(0, matiere, mef, depuisGEP, contexte));
        return +Courante().Discipline;
    };
    // Until a GEP service of the GEP subject tells its discipline, the subject's own.
    EXPECT_EQ(discipline(true, 1), propre);

    // The GEP import's answer: the discipline of the GEP subject's services.
    InitialiserServiceGEP();
    TServiceGEP& service = *cadre::Article<TServiceGEP>(TableServiceGEP);
    service.MatiereGEP = matiereGEP;
    service.DisciplineGEP = disciplineGEP;
    service.ModaliteGEP = 1;
    service.GroupeOuDivision = 1;
    ASSERT_TRUE(AjouterServiceGEP());
    EXPECT_EQ(discipline(true, 1), lettres);
    // Both conditions are needed: without the GEP origin, or with context 0, the service is not
    // consulted and the subject's own discipline is used.
    EXPECT_EQ(discipline(false, 1), propre);
    EXPECT_EQ(discipline(true, 0), propre);
    // No GEP subject under that context, or the placeholder GEP discipline: the placeholder discipline.
    EXPECT_EQ(discipline(true, 2), DisciplineSansNom());
    ASSERT_TRUE(ModifierDisciplineGEPDuService(DisciplineGEPSansNom()));
    EXPECT_EQ(discipline(true, 1), DisciplineSansNom());
}

// Builds a head with hours, a daughter without and a lone relation switched off, then runs the
// walks, lists and bulk actions over these three and checks which are touched.
TEST_F(WinRelationMatiereMEFTest, WalksListsAndTextsOfTheRelations)
{
    const uint32_t mef = Mef("M1");
    ASSERT_TRUE(ModifierEffectifMEFCourant(24));
    const uint32_t fr = Matiere("FR"), an = Matiere("AN");
    ASSERT_TRUE(CreerRelationMatiereMEF(0, fr, mef));
    const uint32_t tete = RelationMatiereMEFCourante();
    ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(1.5 * Heure));
    EXPECT_EQ(TexteDureeClasseEtablissementRelationCourante(), "1h30");
    EXPECT_EQ(TexteDesactiveeRelationCourante(), cadre::TexteVraiFaux(false));
    EXPECT_TRUE(EffectifRelationCouranteEgalEffectifMEF());
    // A forecast service of 1 h 30 for the whole class has the relation's school durations.
    {
        // Creating the service may move the current relation; the guard keeps the position across
        // the block so the comparison after it is made on the head.
        XiPositionGuard garde(cadre::Handle(TableRelationMatiereMEF));
        InitialiserServicePrevisionnel();
        ServicePrevisionnelCourant()->Classe = ClasseSansNom();
        ServicePrevisionnelCourant()->Matiere = Courante().Matiere;
        ServicePrevisionnelCourant()->Discipline = DisciplineSansNom();
        ServicePrevisionnelCourant()->DureeClasse = 1.5 * Heure;
        ASSERT_TRUE(AjouterServicePrevisionnelCourant());
    }
    EXPECT_TRUE(DureesServiceEgalesRelationCourante());
    // The deletions the services' follow-up hears, with the head of a daughter and whether it kept one after.
    std::vector<std::pair<uint32_t, bool>> dernieres;
    // The outer function runs while the relation still exists, so its head can be asked for; what
    // it returns runs after the deletion. The head is therefore captured by value. For a relation
    // that is its own head, the empty result means nothing more is to be done.
    cadre::InscrireSuivi(TableRelationMatiereMEF, OccasionSuiviRelationMatiereMEF::Suppression, 99,
                         [&dernieres](uint32_t relation) -> cadre::TSuiviApres {
                             const uint32_t tete = TeteRelationMatiereMEF(relation);
                             if (tete == relation)
                                 return {};
                             return [&dernieres, tete](uint32_t) {
                                 dernieres.emplace_back(tete, RelationMatiereMEFAUneFille(tete));
                             };
                         });
    ASSERT_TRUE(CreerFilleRelationCourante());
    const uint32_t fille = RelationMatiereMEFCourante();
    // A daughter may have another subject than its head. Its zero hours are what
    // DesactiverRelationsSansHeures looks for later.
    ASSERT_TRUE(ModifierMatiereRelationMatiereMEFCourante(an));
    ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(0));
    uint32_t matiereTete = 0, matiereFille = 0;
    MatieresRelationCourante(matiereTete, matiereFille);
    EXPECT_EQ(matiereTete, fr);
    EXPECT_EQ(matiereFille, an);
    ASSERT_TRUE(CreerRelationMatiereMEF(0, an, mef));
    const uint32_t seule = RelationMatiereMEFCourante();
    ASSERT_TRUE(ModifierDesactiveeRelationCourante(true));

    // The daughters, then the head itself.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, tete));
    std::vector<uint32_t> vus;
    // Returning false lets a walk go on; true ends it and becomes its result, as the search for a
    // switched-off relation further down relies on.
    PourChaqueFilleEtRelationCourante(true, [&vus] {
        vus.push_back(RelationMatiereMEFCourante());
        return false;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{fille, tete}));
    // The MEF's relations with their subject current.
    std::vector<std::pair<uint32_t, uint32_t>> parMEF;
    PourChaqueRelationMatiereMEFDuMEF(mef, [&parMEF] {
        parMEF.emplace_back(RelationMatiereMEFCourante(), XiNumeroCourant(cadre::Handle(TableMatiere)));
        return false;
    });
    EXPECT_EQ(parMEF.size(), 3u);
    for (const auto& [relation, matiereCourante] : parMEF)
        EXPECT_EQ(matiereCourante, relation == tete ? fr : an);

    TListeCardinaux actives{};
    PourChaqueRelationMatiereMEF(1, [&actives] { return AjouterRelationActiveSansFilleALaListe(actives); });
    // The head is left out because it has a daughter and the lone relation because it is switched
    // off, which leaves the daughter.
    ASSERT_EQ(actives.Nombre, 1u);
    EXPECT_EQ(actives.Elements[0], fille);
    LibererListeCardinaux(actives);
    EXPECT_TRUE(PourChaqueRelationMatiereMEF(1, RelationCouranteDesactivee));
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    SupprimerRelationsDesactiveesDuMEFCourant();
    EXPECT_FALSE(RelationMatiereMEFExiste(seule));
    // The one without school hours is switched off; the other keeps its 1 h 30.
    DesactiverRelationsSansHeures();
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, tete));
    EXPECT_EQ(+Courante().Desactivee, 0);
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, fille));
    EXPECT_EQ(+Courante().Desactivee, 1);
    EXPECT_FALSE(DureesServiceEgalesRelationCourante());
    // The lone relation has been deleted by now, but it was its own head, so nothing was noted.
    // Deleting the daughter notes its head, with false because no daughter remains.
    EXPECT_TRUE(dernieres.empty());
    ASSERT_TRUE(SupprimerRelationMatiereMEFCourante());
    EXPECT_EQ(dernieres, (std::vector<std::pair<uint32_t, bool>>{{tete, false}}));
    // The literal is split because a hex escape takes all hex digits after it: joined up, the 999
    // would be read as part of the escape.
    EXPECT_EQ(TracerRelationMatiereMEF(999, 1), "RelationMatiereMEF N\xC2\xB0" "999 inconnu");
}

// Fills two bases in two slots with an overlapping relation and merges one into the other; the
// shared one must be recognised, not doubled.
TEST_F(WinRelationMatiereMEFTest, MergingABaseThatHoldsTheSameRelationKeepsOne)
{
    // Both phase hooks are replaced by empty ones before the merge.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    // The same subject in the same MEF with the same school hours in both bases; the source also
    // switched off and with another relation.
    const auto remplir = [](bool source) {
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t mef = Mef("M1");
        ASSERT_TRUE(CreerRelationMatiereMEF(0, Matiere("FR"), mef));
        ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(3 * Heure));
        // The receiving base has the relation switched off and the source has it switched on, so
        // the final state shows that the merge combined the two.
        ASSERT_TRUE(ModifierDesactiveeRelationCourante(!source));
        if (source)
            ASSERT_TRUE(CreerRelationMatiereMEF(0, Matiere("AN"), mef));
    };
    remplir(false);
    const uint32_t ici = RelationMatiereMEFCourante();
    const int32_t autre = Slot + 1;
    {
        // Makes the second slot current for this block only, so remplir fills the source without
        // touching the receiving base.
        BaseCouranteGuard g(autre);
        remplir(true);
    }
    DetruireTranslations();
    InitialiserTranslations();
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // FR matches and is kept once, AN is added: 1 + 1 = 2.
    EXPECT_EQ(cadre::Nombre(TableRelationMatiereMEF), 2u);
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, ici));
    EXPECT_DOUBLE_EQ(+Courante().DureeClasseEtablissement, 3 * Heure);
    // Taken, and switched on since the source's was on.
    EXPECT_EQ(+Courante().Desactivee, 0);
    // The fixture was given only Slot, so the extra one is released here.
    vok::test::LibererEmplacementBase(autre);
}

TEST_F(WinRelationMatiereMEFTest, TheBaseFileHoldsTheRecordAndACutFileIsRefused)
{
    const uint32_t relation = Relation();
    ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(3 * Heure));
    ASSERT_TRUE(ModifierModaliteDElectionRelationCourante(4));
    const uint32_t ident = IdentRelationMatiereMEF(relation);
    std::vector<uint8_t> attendu(88, 0);
    cadre::EcrireArticle(TableRelationMatiereMEF, *cadre::Etat(TableRelationMatiereMEF), &Courante(), attendu.data());
    EXPECT_EQ(octets::GetU32(&attendu[0]), ident);
    EXPECT_EQ(attendu[80], 4);
    EXPECT_EQ(attendu[81], 1);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // Looks for the 88 bytes as one run, which proves the record goes into the image in exactly
    // the form the writer gives.
    const auto trouve = std::search(image.begin(), image.end(), attendu.begin(), attendu.end());
    ASSERT_NE(trouve, image.end());

    // Emptied first, so that whatever is found afterwards must come from the image. The search
    // goes by Ident, the key that the file holds.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(ChercherRelationMatiereMEFParIdent(ident));
    EXPECT_DOUBLE_EQ(+Courante().DureeClasseEtablissement, 3 * Heure);
    EXPECT_EQ(TeteRelationMatiereMEF(RelationMatiereMEFCourante()), RelationMatiereMEFCourante());

    // Cut in the middle of the record: refused, nothing half read kept as the base.
    const std::vector<uint8_t> coupe(image.begin(), trouve + 40);
    RecreerToutesLesTables();
    EXPECT_FALSE(BaseCourante()->ChargerOctets(coupe));
    const std::string refus = TexteRefusBase(BaseCourante()->Refus, "College.vok");
    EXPECT_NE(refus.find("College.vok"), std::string::npos) << refus;
    EXPECT_NE(refus.find("RELATIONMATIEREMEF"), std::string::npos) << refus;
}

TEST_F(WinRelationMatiereMEFTest, ADaughterIsStoredAsNotItsOwnHeadAndWaitsForTheLinkTable)
{
    // The Ident is taken before the daughter is created, as that changes the current relation.
    const uint32_t identTete = IdentRelationMatiereMEF(Relation());
    ASSERT_TRUE(CreerFilleRelationCourante());
    const uint32_t fille = RelationMatiereMEFCourante();
    const uint32_t identFille = IdentRelationMatiereMEF(fille);
    std::vector<uint8_t> ecrit(88, 0);
    cadre::EcrireArticle(TableRelationMatiereMEF, *cadre::Etat(TableRelationMatiereMEF), &Courante(), ecrit.data());
    // Byte 81 tells only whether a relation is its own head, not which head it has; compare the 1
    // of a lone relation.
    EXPECT_EQ(ecrit[81], 0);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    ASSERT_NE(std::search(image.begin(), image.end(), ecrit.begin(), ecrit.end()), image.end());

    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(ChercherRelationMatiereMEFParIdent(identFille));
    // The head is not in this table's record: the link table gives it back when it is read.
    EXPECT_EQ(+Courante().PropreTete, 0);
    EXPECT_NE(TeteRelationMatiereMEF(RelationMatiereMEFCourante()), RelationMatiereMEFCourante());
    ASSERT_TRUE(ChercherRelationMatiereMEFParIdent(identTete));
    EXPECT_EQ(TeteRelationMatiereMEF(RelationMatiereMEFCourante()), RelationMatiereMEFCourante());
}

} // namespace test_relation_matiere_mef
