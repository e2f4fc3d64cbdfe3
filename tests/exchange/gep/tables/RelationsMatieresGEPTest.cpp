/*
 * Tests the relations that tie GEP subjects to GEP students (options), to MEFs (programmes) and to
 * base subjects, through creation, stored bytes, old streams, walks, deletions, checks and merges.
 * The fixture's helpers add the records to tie and return their numbers, and Option and Programme
 * give access to the relation that a creation or search made current. The streams of versions
 * before 10 used here name records by rank, so translations from rank to record number must be
 * registered before their references can be resolved. Merges rely on the same kind of translation,
 * from the numbers of one base to those of another.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/FichesGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <string>
#include <utility>
#include <vector>

namespace test_relations_matieres_gep {

using vok::test::gep::Ecrit;
using vok::test::gep::Fiche;

// Value initialisation zeroes the fields not set here, and the defaults fill the rest: Version(9)
// means 9.0.0 and Version(8, 5) means 8.5.0.
TypeVersion Version(uint32_t a, uint32_t b = 0, uint32_t c = 0)
{
    TypeVersion v{};
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    return v;
}

// The fixture is built for base Slot alone; Autre serves as the source of the merge test, which
// creates that base's tables itself. The helpers act on whichever base is current at the call.
class RelationsMatieresGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 32;
    static constexpr int32_t Autre = Slot + 1;
    RelationsMatieresGEPTest()
        : TablesDeTest(Slot, {&TableEtablissement, &TableMatiere, &TableMatiereGEP, &TableEleveGEP, &TableMEFGEP,
                              &TableRelationMatiereMatiereGEP, &TableRelationMatiereEleveGEP,
                              &TableRelationMatiereMEFGEP})
    {
    }
    // The code doubles as matricule. An establishment of 0 leaves the field as it was prepared,
    // and any other value must be written before the add. Returns 0 when the add fails.
    static uint32_t MatiereGEP(std::string_view code, uint32_t etablissement = 0)
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(code, code, std::string(code) + " court", "");
        if (etablissement != 0)
            cadre::Article<TMatiereGEP>(TableMatiereGEP)->Etablissement = etablissement;
        return AjouterMatiereGEP() ? XiNumeroCourant(cadre::Handle(TableMatiereGEP)) : 0;
    }
    static uint32_t Eleve(std::string_view nom)
    {
        InitialiserEleveGEP();
        FixerIdentiteEleveGEPCourant(nom, "Jean", 40000.0);
        return AjouterEleveGEPCourant() ? XiNumeroCourant(cadre::Handle(TableEleveGEP)) : 0;
    }
    static uint32_t MEF(std::string_view code)
    {
        InitialiserMEFGEP();
        FixerCodesMEFGEP(code, "");
        return AjouterMEFGEP() ? XiNumeroCourant(cadre::Handle(TableMEFGEP)) : 0;
    }
    // Refers to the current record, so what it reads changes with each creation, search or walk
    // step; Programme works likewise.
    static TRelationMatiereEleveGEP& Option() { return *cadre::Article<TRelationMatiereEleveGEP>(TableRelationMatiereEleveGEP); }
    static TRelationMatiereMEFGEP& Programme() { return *cadre::Article<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP); }
    // The lookup goes through the current base, so the merge test gets the destination's table by
    // calling this after its guard has ended.
    static TNetXi& Descripteur(const cadre::Table& t) { return *BaseCourante()->ChercherTable(t.nom); }
    // A file record of the current layout read back into a scratch record: false when dropped.
    template <class T>
    static bool Relire(const cadre::Table& t, const std::vector<uint8_t>& fiche, T& lu)
    {
        return cadre::LireArticle(t, *cadre::Etat(t), cadre::DispositionCourante(t), fiche.data(), &lu, 0);
    }
};

TEST_F(RelationsMatieresGEPTest, OptionsAreWrittenByteForByteAndRefuseWhatIsNotLive)
{
    const uint32_t e = Eleve("DUPONT"), m = MatiereGEP("ANG"), autre = MatiereGEP("ESP");
    ASSERT_NE(e * m * autre, 0u);
    const std::pair<uint32_t, uint32_t> refusees[] = {{0u, m}, {e, 0u}, {e + 40, m}, {e, m + 40}};
    for (const auto& [eleve, matiere] : refusees)
        EXPECT_FALSE(CreerRelationMatiereEleveGEP(1, eleve, matiere)) << eleve << " " << matiere;
    EXPECT_EQ(NombreRelationsMatiereEleveGEP(), 0u);

    ASSERT_TRUE(CreerRelationMatiereEleveGEP(3, e, m));
    const std::vector<uint8_t> ecrit = Ecrit<TRelationMatiereEleveGEP>(TableRelationMatiereEleveGEP);
    // Ident 1, rank 3, then the Idents of the student and of the subject, four bytes each: 4 x 4 =
    // 16.
    EXPECT_EQ(ecrit, Fiche(16, {{0, 1}, {4, 3}, {8, IdentEleveGEP(e)}, {12, IdentMatiereGEP(m)}}));
    // The literal is split after B0 because a hexadecimal escape takes in the hexadecimal digits
    // that follow it, and the 1 would become part of it.
    EXPECT_EQ(TracerRelationMatiereEleveGEP(0x3D, "", 0, false, true),
              "RelationMatiereEleveGEP : N\xC2\xB0" "1; Ident = 1; Rang = 3; EleveGEP = " +
                  std::to_string(IdentEleveGEP(e)) + "; MatiereGEP = " + std::to_string(IdentMatiereGEP(m)) + ";");
    EXPECT_FALSE(CreerRelationMatiereEleveGEP(3, e, m)); // the same student, rank and subject
    EXPECT_EQ(NombreRelationsMatiereEleveGEP(), 1u);

    // The subject changes only for a live one; none would be dropped at the next load.
    ASSERT_TRUE(ChercherRelationMatiereEleveGEP(e, 3, m));
    EXPECT_FALSE(ModifierMatiereGEPDeRelationMatiereEleveGEP(0));
    EXPECT_FALSE(ModifierMatiereGEPDeRelationMatiereEleveGEP(autre + 40));
    EXPECT_EQ(+Option().MatiereGEP, m);
    ASSERT_TRUE(ModifierMatiereGEPDeRelationMatiereEleveGEP(autre));
    EXPECT_TRUE(ChercherRelationMatiereEleveGEP(e, 3, autre));

    // Read back: a reference stored as 0 or naming no record drops the option.
    TRelationMatiereEleveGEP lu{};
    // These bytes were taken before the subject changed, so they still name m and not autre.
    ASSERT_TRUE(Relire(TableRelationMatiereEleveGEP, ecrit, lu));
    EXPECT_EQ(+lu.Rang, 3);
    EXPECT_EQ(+lu.EleveGEP, e);
    EXPECT_EQ(+lu.MatiereGEP, m);
    for (size_t position : {8u, 12u})
        for (uint32_t ident : {0u, 99u}) {
            std::vector<uint8_t> f = ecrit;
            octets::PutU32(&f[position], ident);
            EXPECT_FALSE(Relire(TableRelationMatiereEleveGEP, f, lu)) << position << " " << ident;
        }
}

TEST_F(RelationsMatieresGEPTest, OptionsAreWalkedByRankThenSubjectAndStudentsBySubject)
{
    const uint32_t e1 = Eleve("A"), e2 = Eleve("B");
    const uint32_t m1 = MatiereGEP("M1"), m2 = MatiereGEP("M2"), m3 = MatiereGEP("M3");
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(2, e1, m1));
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(0, e1, m2)); // rank 0 is no option
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(1, e1, m3));
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(1, e1, m1));
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(12, e2, m1));
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, m2));
    ASSERT_TRUE(cadre::Chercher(TableEleveGEP, e2));

    std::vector<std::pair<int32_t, uint32_t>> vus;
    // A routine returning false asks for the next option, and the walk returns false when it was
    // not stopped. The options were created as 2/m1, 0/m2, 1/m3, 1/m1; the walk gives 1/m1, 1/m3,
    // 2/m1 and leaves rank 0 out.
    EXPECT_FALSE(PourChaqueMatiereGEPDeEleveGEP(e1, [&] {
        vus.emplace_back(Option().Rang, XiNumeroCourant(cadre::Handle(TableMatiereGEP)));
        return false;
    }));
    EXPECT_EQ(vus, (std::vector<std::pair<int32_t, uint32_t>>{{1, m1}, {1, m3}, {2, m1}}));
    // The positions of both tables are kept.
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableMatiereGEP)), m2);

    std::vector<uint32_t> eleves;
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, m1));
    // A student comes once per option: e1 holds m1 at ranks 1 and 2, so it appears twice before
    // e2. The routine stops the walk at the third visit, which makes the walk return true.
    EXPECT_TRUE(PourChaqueEleveGEPDeMatiereGEPCourante([&] {
        eleves.push_back(XiNumeroCourant(cadre::Handle(TableEleveGEP)));
        return eleves.size() == 3;
    }));
    EXPECT_EQ(eleves, (std::vector<uint32_t>{e1, e1, e2}));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableEleveGEP)), e2);
}

TEST_F(RelationsMatieresGEPTest, OptionsOfOldStreamsAreTranslatedFromRanks)
{
    const uint32_t e = Eleve("DUPONT"), m = MatiereGEP("ANG");
    // Old rank 4 stands for student e and old rank 2 for subject m. The reader needs these pairs
    // to resolve the references, so they are registered first.
    AjouterTranslation(ContexteTable("ELEVEGEP"), 4, e);
    AjouterTranslation(ContexteTable("MATIEREGEP"), 2, m);
    // Twelve bytes and no Ident: option rank 5, student 4, subject 2. The search for (e, 5, m)
    // below confirms that the first number is the option's own rank.
    std::vector<uint8_t> flux = Fiche(12, {{0, 5}, {4, 4}, {8, 2}});
    const std::vector<uint8_t> perdue = Fiche(12, {{0, 1}, {4, 4}, {8, 7}}); // subject rank 7 unknown
    flux.insert(flux.end(), perdue.begin(), perdue.end());
    EnteteBaseCourante() = Version(9);
    {
        // Without the keep flag the records are passed over.
        TFluxAncienFormat lecture(flux);
        // Both records are still consumed, 2 x 12 = 24 bytes, so whatever follows them in a stream
        // would be read from the right place.
        LireRelationsMatiereEleveGEPFlux(lecture, 2, false);
        EXPECT_EQ(lecture.Reste(), 0u);
        EXPECT_EQ(NombreRelationsMatiereEleveGEP(), 0u);
    }
    TFluxAncienFormat lecture(flux);
    LireRelationsMatiereEleveGEPFlux(lecture, 2, true);
    EXPECT_EQ(lecture.Reste(), 0u);
    EXPECT_EQ(NombreRelationsMatiereEleveGEP(), 1u);
    ASSERT_TRUE(ChercherRelationMatiereEleveGEP(e, 5, m));
    // The record carried no Ident, so its place in the stream, 1, is what gets translated.
    // AppliquerTranslation rewrites rang in place.
    uint32_t rang = 1;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("RELATIONMATIEREELEVEGEP")));
    EXPECT_EQ(rang, XiNumeroCourant(&Option()));

    // Version 10 on: current records, Idents kept, references resolved by Ident.
    EnteteBaseCourante() = Version(10);
    const std::vector<uint8_t> actuel = Fiche(16, {{0, 9}, {4, 6}, {8, IdentEleveGEP(e)}, {12, IdentMatiereGEP(m)}});
    TFluxAncienFormat courant(actuel);
    LireRelationsMatiereEleveGEPFlux(courant, 1, true);
    ASSERT_TRUE(ChercherRelationMatiereEleveGEP(e, 6, m));
    EXPECT_EQ(+Option().Ident, 9u);
}

TEST_F(RelationsMatieresGEPTest, ProgrammesAreWrittenByteForByteAndRefuseWhatIsNotLive)
{
    const uint32_t m = MatiereGEP("MATHS"), autre = MatiereGEP("PHYS"), mef = MEF("10010");
    const std::pair<uint32_t, uint32_t> refusees[] = {{0u, mef}, {m, 0u}, {m + 40, mef}, {m, mef + 40}};
    for (const auto& [matiere, leMef] : refusees)
        EXPECT_FALSE(CreerRelationMatiereMEFGEP(matiere, leMef, 2)) << matiere << " " << leMef;
    EXPECT_EQ(NombreRelationsMatiereMEFGEP(), 0u);

    ASSERT_TRUE(CreerRelationMatiereMEFGEP(m, mef, 2));
    // The creation left the new programme current, so these calls apply to it without a search.
    // Four different durations make a swapped pair of fields visible in the bytes.
    ASSERT_TRUE(ModifierDureeServiceMatiereMEFGEP(8));
    ASSERT_TRUE(ModifierDureeMinimumMatiereMEFGEP(6));
    ASSERT_TRUE(ModifierDureeMaximumMatiereMEFGEP(10));
    ASSERT_TRUE(ModifierDureeDedoubleeMatiereMEFGEP(3));
    std::vector<uint8_t> attendu =
        Fiche(32, {{0, 1}, {4, IdentMatiereGEP(m)}, {8, IdentMEFGEP(mef)}, {12, 8}, {16, 6}, {20, 10}, {24, 3}});
    attendu[28] = 2;
    const std::vector<uint8_t> ecrit = Ecrit<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP);
    EXPECT_EQ(ecrit, attendu);
    EXPECT_EQ(TexteDureeServiceMatiereMEFGEP(), "8");
    EXPECT_EQ(TexteDureeDedoubleeMatiereMEFGEP(), "3");
    EXPECT_EQ(TexteModaliteDElectionMatiereMEFGEP(), "Obligatoire");
    EXPECT_EQ(TracerRelationMatiereMEFGEP(0x3F9),
              "RelationMatiereMEFGEP : N\xC2\xB0" "1; MatiereGEP = 1; MEFGEP = 1; DureeService = 8; "
              "DureeMinimum = 6; DureeMaximum = 10; DureeDedoublee = 3; ModaliteDElection = Obligatoire;");
    EXPECT_FALSE(CreerRelationMatiereMEFGEP(m, mef, 2));
    EXPECT_TRUE(CreerRelationMatiereMEFGEP(m, mef, 3)); // another modality

    // The creation just above made the modality 3 programme current; without this search the
    // changes would fall on the wrong record.
    ASSERT_TRUE(ChercherRelationMatiereMEFGEP(m, mef, 2));
    EXPECT_FALSE(ModifierMatiereGEPDeRelationMatiereMEFGEP(0));
    EXPECT_FALSE(ModifierMatiereGEPDeRelationMatiereMEFGEP(autre + 40));
    EXPECT_EQ(+Programme().MatiereGEP, m);
    ASSERT_TRUE(ModifierMatiereGEPDeRelationMatiereMEFGEP(autre));
    EXPECT_TRUE(ChercherRelationMatiereMEFGEP(autre, mef, 2));

    // Read back: a reference that does not resolve drops the record; the modality is kept as stored.
    TRelationMatiereMEFGEP lu{};
    std::vector<uint8_t> f = ecrit;
    f[28] = 9;
    ASSERT_TRUE(Relire(TableRelationMatiereMEFGEP, f, lu));
    EXPECT_EQ(+lu.DureeMaximum, 10u);
    EXPECT_EQ(+lu.ModaliteDElection, 9);
    for (size_t position : {4u, 8u}) {
        f = ecrit;
        octets::PutU32(&f[position], 0);
        EXPECT_FALSE(Relire(TableRelationMatiereMEFGEP, f, lu)) << position;
    }
}

TEST_F(RelationsMatieresGEPTest, ProgrammesOfOldStreamsByVersion)
{
    struct Cas {
        TypeVersion version;
        std::vector<uint8_t> fiche;
        uint32_t dureeService;
    };
    // Builds an old programme that names subject rank 3 and MEF rank 5 and carries no Ident. The
    // modality byte directly follows the two ranks at offset 8, or comes after sixteen bytes of
    // durations: 8 + 16 = 24.
    auto ancienne = [](size_t taille, size_t modalite, bool durees) {
        std::vector<uint8_t> f = Fiche(taille, {{0, 3}, {4, 5}});
        if (durees)
            octets::PutU32(&f[8], 12);
        f[modalite] = 9; // out of range: becomes 0
        return f;
    };
    // The version 6 record has no durations, so the service duration must come out as 0; the
    // version 8.5 record brings the 12 written at offset 8.
    const Cas cas[] = {
        {Version(6), ancienne(9, 8, false), 0},
        {Version(8, 5), ancienne(28, 24, true), 12},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.fiche.size());
        // Each case starts from fresh tables; the previous case's records would otherwise still be
        // there when the count of 1 is checked.
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t m = MatiereGEP("MATHS"), mef = MEF("10010");
        AjouterTranslation(ContexteTable("MATIEREGEP"), 3, m);
        AjouterTranslation(ContexteTable("MEFGEP"), 5, mef);
        EnteteBaseCourante() = k.version;
        std::vector<uint8_t> flux = k.fiche;
        std::vector<uint8_t> perdue = k.fiche;
        octets::PutU32(&perdue[4], 6); // MEF rank 6 unknown
        flux.insert(flux.end(), perdue.begin(), perdue.end());
        TFluxAncienFormat lecture(flux);
        LireRelationsMatiereMEFGEPFlux(lecture, 2, true);
        EXPECT_EQ(lecture.Reste(), 0u);
        EXPECT_EQ(NombreRelationsMatiereMEFGEP(), 1u);
        // The stored modality 9 was mended to 0, so the key to search for ends in 0. The second
        // record is missing because MEF rank 6 has no translation.
        ASSERT_TRUE(ChercherRelationMatiereMEFGEP(m, mef, 0));
        EXPECT_EQ(+Programme().DureeService, k.dureeService);
        // Ranks 3 and 5 were tied to record numbers of tables about to be rebuilt, so the
        // translations go with them.
        DetruireTranslations();
        InitialiserTranslations();
    }
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    // Version 10 on: current records; a modality out of range is mended there too.
    const uint32_t m = MatiereGEP("MATHS"), mef = MEF("10010");
    EnteteBaseCourante() = Version(10);
    std::vector<uint8_t> actuel = Fiche(32, {{0, 7}, {4, IdentMatiereGEP(m)}, {8, IdentMEFGEP(mef)}, {12, 4}});
    actuel[28] = 6;
    TFluxAncienFormat lecture(actuel);
    LireRelationsMatiereMEFGEPFlux(lecture, 1, true);
    ASSERT_TRUE(ChercherRelationMatiereMEFGEP(m, mef, 0));
    EXPECT_EQ(+Programme().Ident, 7u);
    EXPECT_EQ(+Programme().DureeService, 4u);
}

TEST_F(RelationsMatieresGEPTest, ProgrammesAreWalkedByMEFBySubjectAndFromTheBaseSubject)
{
    const uint32_t defaut = EtablissementParDefaut();
    const uint32_t m1 = MatiereGEP("M1", defaut), m2 = MatiereGEP("M2", defaut);
    const uint32_t mef1 = MEF("1"), mef2 = MEF("2");
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(m2, mef1, 0));
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(m1, mef1, 4));
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(m1, mef2, 0));
    EXPECT_EQ(NombreRelationsMatiereMEFGEPDEtablissement(defaut), 3u);
    EXPECT_EQ(NombreRelationsMatiereMEFGEPDEtablissement(defaut + 7), 0u);

    std::vector<uint32_t> vus;
    // Gives a walk routine that notes the current record of table t and never stops the walk. It
    // keeps references only, to vus and to a table that outlives the walk.
    const auto noter = [&](const cadre::Table& t) {
        return [&vus, &t] {
            vus.push_back(XiNumeroCourant(cadre::Handle(t)));
            return false;
        };
    };
    EXPECT_FALSE(PourChaqueMatiereGEPDeMEFGEP(mef1, noter(TableMatiereGEP)));
    EXPECT_EQ(vus, (std::vector<uint32_t>{m2, m1}));
    vus.clear();
    EXPECT_FALSE(PourChaqueMEFGEPDeMatiereGEP(m1, noter(TableMEFGEP)));
    EXPECT_EQ(vus, (std::vector<uint32_t>{mef1, mef2}));

    // A base subject linked to both GEP subjects reaches every MEF of each, the routine deleting as it goes.
    ASSERT_TRUE(CreerMatiere("MAT", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, m2, "M2", "M2"));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, m1, "M1", "M1"));
    vus.clear();
    // Returning true ends the walk over one GEP subject's MEFs, not the passage to the next GEP
    // subject. m2 yields its one MEF, mef1; m1 yields mef1 and stops before mef2. Two visits each
    // delete a programme, so 3 - 2 = 1 is left, that of m1 with mef2.
    PourChaqueMEFGEPDeMatiere(maths, [&] {
        vus.push_back(XiNumeroCourant(cadre::Handle(TableMEFGEP)));
        SupprimerRelationMatiereMEFGEPCourante();
        return true;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{mef1, mef1}));
    EXPECT_EQ(NombreRelationsMatiereMEFGEP(), 1u);
}

TEST_F(RelationsMatieresGEPTest, DeletionsTakeTheRelationsAndTheCheckDeletesWhatIsLeftOver)
{
    const uint32_t e1 = Eleve("A"), e2 = Eleve("B"), m1 = MatiereGEP("M1"), m2 = MatiereGEP("M2");
    const uint32_t mef1 = MEF("1"), mef2 = MEF("2");
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(1, e1, m1));
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(0, e1, m2));
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(1, e2, m2));
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(m1, mef1, 0));
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(m2, mef1, 0));
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(m2, mef2, 0));

    // There are three options and three programmes at this point. e1 takes two options along, mef2
    // one programme, and m2 the last option and its programme with mef1, which leaves only m1 with
    // mef1.
    ASSERT_TRUE(SupprimerEleveGEP(e1)); // rank 0 too
    EXPECT_EQ(NombreRelationsMatiereEleveGEP(), 1u);
    ASSERT_TRUE(SupprimerMEFGEP(mef2));
    EXPECT_EQ(NombreRelationsMatiereMEFGEP(), 2u);
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, m2));
    const std::string vide;
    // Unlike the links to base subjects, options and programmes go even when the text is empty.
    ASSERT_TRUE(SupprimerMatiereGEPCourante(false, &vide));
    EXPECT_EQ(NombreRelationsMatiereEleveGEP(), 0u);
    EXPECT_EQ(NombreRelationsMatiereMEFGEP(), 1u);

    // Records gone under the relations, without their steps: reported in order, then deleted.
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(2, e2, m1));
    // With their steps unregistered, the deletions of e2 and mef1 leave behind relations that name
    // missing records, the state the checks have to detect.
    for (const cadre::Table* t : {&TableEleveGEP, &TableMEFGEP})
        cadre::DesinscrireCascades(*t);
    ASSERT_TRUE(SupprimerEleveGEP(e2));
    ASSERT_TRUE(SupprimerMEFGEP(mef1));
    vok::test::MessagesEnregistres boite;
    // Called with false and true, the check reports and leaves the bad relation in place; with
    // true and false it deletes it. Both calls return false because something was wrong when they
    // ran.
    EXPECT_FALSE(VerifierRelationMatiereEleveGEP(false, true));
    EXPECT_FALSE(VerifierRelationMatiereMEFGEP(false, true));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_TRUE(boite.Contient("NumeroEleveGEP incorrect pour la relationMatiereEleveGEP "));
    EXPECT_TRUE(boite.Contient("NumeroMEF incorrect pour la relationMatiereMEFGEP "));
    EXPECT_FALSE(VerifierRelationMatiereEleveGEP(true, false));
    EXPECT_FALSE(VerifierRelationMatiereMEFGEP(true, false));
    EXPECT_EQ(NombreRelationsMatiereEleveGEP(), 0u);
    EXPECT_EQ(NombreRelationsMatiereMEFGEP(), 0u);
    EXPECT_TRUE(VerifierRelationMatiereMEFGEP(true, true));
}

TEST_F(RelationsMatieresGEPTest, MergesTranslateOrSkipAndMapAnExistingKeyOntoItself)
{
    const uint32_t m = MatiereGEP("M1"), mef = MEF("1");
    ASSERT_TRUE(CreerRelationMatiereMEFGEP(m, mef, 2));
    // This programme has the same key as the source's first one once sm and smef are translated.
    const uint32_t existante = XiNumeroCourant(&Programme());
    ASSERT_TRUE(CreerMatiere("MAT", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, m, "M1", "M1"));
    const uint32_t lien = XiNumeroCourant(cadre::Handle(TableRelationMatiereMatiereGEP));
    uint32_t sm = 0, smef = 0, smaths = 0;
    {
        // Until the end of this scope the helpers and creations act on Autre. Afterwards the
        // current base must be Slot again, because the counts, the searches and Descripteur all
        // read the current base.
        BaseCouranteGuard g(Autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        sm = MatiereGEP("M1");
        smef = MEF("1");
        ASSERT_TRUE(CreerRelationMatiereMEFGEP(sm, smef, 2));
        ASSERT_TRUE(CreerRelationMatiereMEFGEP(sm, smef, 4));
        ASSERT_TRUE(CreerRelationMatiereEleveGEP(1, Eleve("A"), sm));
        ASSERT_TRUE(CreerMatiere("MAT", "Maths"));
        smaths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerRelationMatiereMatiereGEP(smaths, sm, "M1", "M1"));
    }
    DetruireTranslations();
    InitialiserTranslations();
    // The subject, the MEF and the base's subject were found in the destination; the student was not copied.
    AjouterTranslation(ContexteTable("MATIEREGEP"), sm, m);
    AjouterTranslation(ContexteTable("MEFGEP"), smef, mef);
    AjouterTranslation(ContexteTable("MATIERE"), smaths, maths);
    TypeTransfertBases transfert;
    transfert.Source = Autre;
    transfert.Destination = Slot;
    for (const cadre::Table* t :
         {&TableRelationMatiereMEFGEP, &TableRelationMatiereEleveGEP, &TableRelationMatiereMatiereGEP})
        ASSERT_TRUE(cadre::Fusionner(*t, *BasesOuvertes()[Autre]->ChercherTable(t->nom), Descripteur(*t), transfert));
    // The existing programme and the source's modality 4 make 2. The option is skipped because its
    // student has no translation, and the subject link has its pair here already, so that count
    // stays at 1.
    EXPECT_EQ(NombreRelationsMatiereMEFGEP(), 2u);
    EXPECT_EQ(NombreRelationsMatiereEleveGEP(), 0u);
    EXPECT_EQ(NombreRelationsMatiereMatiereGEP(), 1u);
    EXPECT_TRUE(ChercherRelationMatiereMEFGEP(m, mef, 4));
    // The pairs already there stand for the source's.
    uint32_t un = 1;
    // The assertion counts as much as the value: existante can itself be 1, and then an
    // untranslated 1 would look right.
    ASSERT_TRUE(AppliquerTranslation(un, ContexteTable("RELATIONMATIEREMEFGEP")));
    EXPECT_EQ(un, existante);
    un = 1;
    ASSERT_TRUE(AppliquerTranslation(un, ContexteTable("RELATIONMATIEREMATIEREGEP")));
    EXPECT_EQ(un, lien);
}

TEST_F(RelationsMatieresGEPTest, SubjectLinksOfOldStreamsNameTheirGEPSubjectByRank)
{
    ASSERT_TRUE(CreerMatiere("MAT", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("FR", "Fran\xC3\xA7" "ais"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t m = MatiereGEP("M1"), autre = MatiereGEP("M2");
    const auto& ajouter = CrochetsDesMatieres().AjouterRelationMatiereMatiereGEPAncienne;
    ASSERT_TRUE(ajouter);
    // The hook stores the rank as given, without requiring a live GEP subject, and creates nothing
    // for rank 0. The four calls thus give three links, holding 7, 8 and m.
    ajouter(maths, 7, "M1", "M1");
    ajouter(francais, 8, "M2", "M2");   // no GEP subject of that rank
    ajouter(francais, m, "M1", "M1");   // a rank that is another record's number, left untranslated
    ajouter(maths, 0, "", "");          // none: no link
    EXPECT_EQ(NombreRelationsMatiereMatiereGEP(), 3u);
    // Rank 7 is the one rank with a translation. RecalerMatieresGEPDesRelations points that link
    // at m and drops those holding 8 and m, although m is the number of a live record: an
    // untranslated rank is not taken for a record number.
    AjouterTranslation(ContexteTable("MATIEREGEP"), 7, m);
    EnteteBaseCourante() = Version(9);
    RecalerMatieresGEPDesRelations();
    EXPECT_EQ(NombreRelationsMatiereMatiereGEP(), 1u);
    ASSERT_TRUE(ChercherRelationMatiereMatiereGEP(maths, m));
    EXPECT_EQ(CodeMatiereGEPDeRelationCourante(), "M1");
    EXPECT_FALSE(ChercherRelationMatiereMatiereGEP(francais, autre));
}

TEST_F(RelationsMatieresGEPTest, AGEPSubjectTakesOverTheReferencesOfItsHomonym)
{
    const uint32_t ancienne = MatiereGEP("M1"), nouvelle = MatiereGEP("M9");
    const uint32_t e1 = Eleve("A"), e2 = Eleve("B");
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(1, e1, ancienne));
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(2, e2, ancienne));
    ASSERT_TRUE(CreerRelationMatiereEleveGEP(2, e2, nouvelle)); // the student has it already
    ASSERT_TRUE(CreerMatiere("MAT", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, ancienne, "M1", "M1"));
    const auto& rediriger = CrochetsDuTransfert().MatieresGEP.RedirigerReferences;
    ASSERT_TRUE(rediriger);
    // The option of e1 moves to nouvelle. e2 already holds nouvelle at rank 2, so moving its other
    // option would give two with the same key, and it stays on ancienne. The subject link moves
    // but keeps its stored code M1, although nouvelle is coded M9.
    rediriger(ancienne, nouvelle);
    EXPECT_TRUE(ChercherRelationMatiereEleveGEP(e1, 1, nouvelle));
    EXPECT_TRUE(ChercherRelationMatiereEleveGEP(e2, 2, ancienne));
    EXPECT_FALSE(ChercherRelationMatiereMatiereGEP(maths, ancienne));
    ASSERT_TRUE(ChercherRelationMatiereMatiereGEP(maths, nouvelle));
    EXPECT_EQ(CodeMatiereGEPDeRelationCourante(), "M1");

    // The walk actions over the subject's relations.
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, ancienne, "M1", "M1"));
    // The action's result goes back to the walk, so it has to be false for the second link to be
    // reached. ancienne comes first in the list although its link was made last.
    PourChaqueRelationDeMatiere(maths, [&] { return AjouterMatiereGEPDeRelationALaListe(liste); });
    ASSERT_EQ(liste.Nombre, 2u);
    EXPECT_EQ(liste.Elements[0], ancienne);
    EXPECT_EQ(liste.Elements[1], nouvelle);
    LibererListeCardinaux(liste);
    std::vector<uint32_t> matieres;
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, nouvelle));
    EXPECT_FALSE(PourChaqueMatiereDeMatiereGEPCourante([&] {
        matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
        return false;
    }));
    EXPECT_EQ(matieres, std::vector<uint32_t>{maths});
    ASSERT_TRUE(ChercherMatiereDeMatiereGEP(nouvelle));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableMatiere)), maths);
    // Unregistering the steps lets ancienne go while its link remains, which gives
    // SupprimerRelationSansMatiereGEP one link to remove and one, to nouvelle, to keep.
    cadre::DesinscrireCascades(TableMatiereGEP);
    ASSERT_TRUE(cadre::Supprimer(TableMatiereGEP, ancienne, true));
    EXPECT_FALSE(ParcourirRelationsMatiereMatiereGEP(3, SupprimerRelationSansMatiereGEP));
    EXPECT_EQ(NombreRelationsMatiereMatiereGEP(), 1u);
    EXPECT_FALSE(PourChaqueRelationDeMatiere(maths, SupprimerRelationMatiereMatiereGEPEnParcours));
    EXPECT_EQ(NombreRelationsMatiereMatiereGEP(), 0u);
}

} // namespace test_relations_matieres_gep
