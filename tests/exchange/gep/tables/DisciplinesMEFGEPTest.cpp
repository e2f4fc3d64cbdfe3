/*
 * Puts three linked tables, disciplines, MEF and MEFStat4 codes, through writing, reading,
 * checking and merging. Tests create records, then compare the written bytes with a record laid
 * out by hand through Fiche, or feed such bytes back through a layout or an old stream. A MEF
 * holds its MEFStat4 code as text and not as a record number, so reading, checking and merging
 * each need their own answer to a code that names nothing. Many calls act on a table's current
 * record, which is why a search often comes just before a read or a deletion.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Disciplines.h"
#include "exchange/gep/tables/FichesGEP.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_disciplines_mef_gep {

using vok::test::MessagesEnregistres;

using vok::test::gep::Ecrit;
using vok::test::gep::Fiche;

class DisciplinesMEFGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 24;
    // Source base of the merge test. It is filled under a BaseCouranteGuard, so that the static
    // helpers, which work on the current base, write there.
    static constexpr int32_t Autre = Slot + 1;
    DisciplinesMEFGEPTest() : TablesDeTest(Slot, {&TableMEFStat4GEP, &TableDisciplineGEP, &TableMEFGEP}) {}

    // Builds a MEF in the table's current record, adds it and returns its number, or 0 when the
    // add is refused, as for a pair of codes already present. The MEFStat4 code goes straight into
    // the record and so does not pass through ModifierCodeMEFStat4MEFGEP, which refuses an unknown
    // code.
    static uint32_t MEF(std::string_view code, std::string_view code2, std::string_view stat4 = "")
    {
        InitialiserMEFGEP();
        FixerCodesMEFGEP(code, code2);
        // Five bytes: the length, then four characters.
        if (!stat4.empty())
            cadre::PoserTexte(cadre::Article<TMEFGEP>(TableMEFGEP), offsetof(TMEFGEP, CodeMEFStat4), 5, stat4);
        return AjouterMEFGEP() ? XiNumeroCourant(cadre::Handle(TableMEFGEP)) : 0;
    }
    // Gives the tests the table's descriptor in the current base, through which they call its
    // check, SurVerifier.
    static TNetXi& Descripteur(const cadre::Table& t) { return *BaseCourante()->ChercherTable(t.nom); }
};

TEST_F(DisciplinesMEFGEPTest, DisciplinesAreWrittenByteForByteAndKeepTheirNamesUnique)
{
    ASSERT_TRUE(CreerDisciplineGEP("L0100X")); // cut to 5
    ASSERT_TRUE(ModifierLibelleDisciplineGEP("LETTRES MODERNES"));
    ASSERT_TRUE(ModifierTraiteDisciplineGEP(1));
    // 24 bytes: identifier at 0, name at 4 as a length byte and five characters, label at 10 as a
    // length byte and ten characters, mark at 21. 'LETTRES MODERNES' therefore stops at 'LETTRES
    // MO'.
    std::vector<uint8_t> attendu = Fiche(24, {{0, 1}}, {{4, "L0100"}, {10, "LETTRES MO"}});
    attendu[21] = 1;
    EXPECT_EQ(Ecrit<TDisciplineGEP>(TableDisciplineGEP), attendu);

    // A refused name must not use up an identifier: 'A' then takes 2, and 3 stays unknown.
    const uint32_t dernier = cadre::Etat(TableDisciplineGEP)->dernierIdent;
    EXPECT_FALSE(CreerDisciplineGEP("l0100")); // case ignored
    EXPECT_EQ(cadre::Etat(TableDisciplineGEP)->dernierIdent, dernier);
    EXPECT_EQ(NombreDisciplinesGEP(), 1u);
    ASSERT_TRUE(CreerDisciplineGEP("A"));
    // The search also makes L0100 current again after 'A' took its place, so the label read next
    // is the right one.
    EXPECT_TRUE(ChercherDisciplineGEPParNom("L0100ZZ")); // 7 characters seek 5
    EXPECT_EQ(LibelleDisciplineGEPCourante(), "LETTRES MO");
    EXPECT_EQ(DisciplineGEPDeIdent(2), 2u);
    EXPECT_FALSE(DisciplineGEPIdentExiste(3));

    // What the base's own disciplines ask of this table through their hooks.
    const CrochetsDisciplinesGEP& c = CrochetsDesDisciplinesGEP();
    EXPECT_EQ(c.Code(1), "L0100");
    EXPECT_EQ(c.IdentDisciplineGEP(2), 2u);
    EXPECT_EQ(c.Tracer(1, 2), "  DisciplineGEP : Nom = 'L0100'; Libelle = 'LETTRES MO'; Traite = Vrai;");
    // The literal is split because a hexadecimal escape takes in the hex digits that follow it:
    // joined to the 9, the last byte of the degree sign would be read as B09.
    EXPECT_EQ(c.Tracer(9, 2), "  DisciplineGEP N\xC2\xB0" "9 inconnu");
    c.MarquerTraitee(2);
    EXPECT_TRUE(ChercherDisciplineGEPParNom("A"));
    // Unary plus hands gtest a promoted copy of the field, not a reference into the record, and a
    // byte then prints as a number.
    EXPECT_EQ(+cadre::Article<TDisciplineGEP>(TableDisciplineGEP)->Traite, 1);
}

TEST_F(DisciplinesMEFGEPTest, OldStreamsOfDisciplinesByVersion)
{
    struct Cas {
        uint32_t majeure;
        std::vector<uint8_t> fiche;
        std::string libelle;
    };
    // The records of versions 6 and 9 carry no identifier. In 9 the name is at 0, the label at 6
    // and the mark at 17; in 6 there is no label, so the mark follows the name at 6.
    std::vector<uint8_t> f18 = Fiche(18, {}, {{0, "ANG"}, {6, "ANGLAIS"}});
    f18[17] = 1;
    std::vector<uint8_t> f7 = Fiche(7, {}, {{0, "ANG"}});
    f7[6] = 1;
    const Cas cas[] = {{6, f7, ""}, {9, f18, "ANGLAIS"}, {10, Fiche(24, {{0, 12}}, {{4, "ANG"}, {10, "ANGLAIS"}}), "ANGLAIS"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.majeure);
        // Each round needs empty tables and translations, else the 'ANG' of the round before would
        // count as the duplicate and its rank could still answer.
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        DetruireTranslations();
        InitialiserTranslations();
        EnteteBaseCourante().Majeure = c.majeure;
        std::vector<uint8_t> flux = c.fiche;
        flux.insert(flux.end(), c.fiche.begin(), c.fiche.end()); // the same name twice: one left out
        TFluxAncienFormat lecture(flux);
        LireDisciplinesGEPBaseAncienne(lecture, 2, true);
        EXPECT_EQ(lecture.Reste(), 0u);
        ASSERT_EQ(NombreDisciplinesGEP(), 1u);
        ASSERT_TRUE(ChercherDisciplineGEPParNom("ANG"));
        EXPECT_EQ(LibelleDisciplineGEPCourante(), c.libelle);
        if (c.majeure < 10) {
            // Without a stored identifier a discipline is known by its rank in the stream, and
            // reading leaves a translation from rank 1 to the new number. Version 10 keeps the
            // stored 12 instead.
            uint32_t premier = 1;
            ASSERT_TRUE(AppliquerTranslation(premier, ContexteTable("DISCIPLINEGEP")));
            EXPECT_EQ(premier, XiNumeroCourant(cadre::Handle(TableDisciplineGEP)));
            EXPECT_EQ(+cadre::Article<TDisciplineGEP>(TableDisciplineGEP)->Traite, 1);
        } else {
            EXPECT_EQ(IdentDisciplineGEP(DisciplineGEPDeIdent(12)), 12u);
        }
        // Reading a stream leaves one report; it is cleared so that the next round counts its own.
        ASSERT_EQ(rapports.size(), 1u);
        rapports.clear();
    }
    // A count beyond what the stream holds is refused before anything is read.
    const std::vector<uint8_t> court(10, 0);
    // The loop left the base at version 10, whose records take 24 bytes, so ten bytes cannot hold
    // one. At the 7 bytes of version 6 they could.
    TFluxAncienFormat lecture(court);
    EXPECT_ANY_THROW(LireDisciplinesGEPBaseAncienne(lecture, 1, true));
}

TEST_F(DisciplinesMEFGEPTest, MEFStat4CodesAndTheirAllowance)
{
    ASSERT_TRUE(CreerMEFStat4GEP("21110"));
    EXPECT_EQ(CodeMEFStat4GEPCourant(), "2111");
    // Byte 9, the allowance, is 1 although nothing has set it: a new code starts with it.
    EXPECT_EQ(Ecrit<TMEFStat4GEP>(TableMEFStat4GEP), [] {
        auto o = Fiche(12, {{0, 1}}, {{4, "2111"}});
        o[9] = 1;
        return o;
    }());
    EXPECT_FALSE(CreerMEFStat4GEP("2111"));
    ASSERT_TRUE(ModifierIndemnitePPMEFStat4GEP(0));
    // Bit 0 of the mask asks for the number, bits 3 and 4 for the code and the allowance.
    EXPECT_EQ(TracerMEFStat4GEPCourant(0b11001), "MEFStat4GEP : N\xC2\xB0" "1; Code = '2111'; IndemnitePP = 'Faux';");

    // Byte 9 is left at 0. Reading it as 11.0.0 must still give 1, while 11.0.1 and 12.0.0 give
    // the stored 0.
    const std::vector<uint8_t> fiche = Fiche(12, {{0, 7}}, {{4, "3111"}});
    struct Cas {
        uint32_t majeure, mineure, revision;
        uint8_t indemnite;
    };
    for (Cas c : {Cas{11, 0, 0, 1}, Cas{11, 0, 1, 0}, Cas{12, 0, 0, 0}}) {
        EnteteBaseCourante().Majeure = c.majeure;
        EnteteBaseCourante().Mineure = c.mineure;
        EnteteBaseCourante().Revision = c.revision;
        EnteteBaseCourante().Construction = 0;
        // Starts at zero, so the 1 expected for 11.0.0 can come only from the reader.
        TMEFStat4GEP lu{};
        ASSERT_TRUE(cadre::LireArticle(TableMEFStat4GEP, *cadre::Etat(TableMEFStat4GEP),
                                       cadre::DispositionCourante(TableMEFStat4GEP), fiche.data(), &lu, 0));
        EXPECT_EQ(+lu.IndemnitePP, c.indemnite) << c.majeure << "." << c.revision;
    }
    EnteteBaseCourante().Majeure = 9;
    // Five bytes hold the code alone; the allowance then comes out as 1.
    const std::vector<uint8_t> ancien = Fiche(5, {}, {{0, "4111"}});
    TFluxAncienFormat lecture(ancien);
    LireMEFStat4GEPBaseAncienne(lecture, 1, true);
    ASSERT_TRUE(ChercherMEFStat4GEPParCode("4111"));
    EXPECT_EQ(+cadre::Article<TMEFStat4GEP>(TableMEFStat4GEP)->IndemnitePP, 1);
}

TEST_F(DisciplinesMEFGEPTest, MEFLayoutsAndTheirMEFStat4Code)
{
    ASSERT_TRUE(CreerMEFStat4GEP("2111"));
    const uint32_t m = MEF("1001000", "11A", "2111");
    ASSERT_NE(m, 0u);
    ASSERT_TRUE(ModifierMatriculeMEFGEP("10010001110"));
    ASSERT_TRUE(ModifierLibelleMEFGEP("6EME"));
    ASSERT_TRUE(ModifierLibelleLongMEFGEP("SIXIEME"));
    ASSERT_TRUE(ModifierEffectifMEFGEP(-2));
    // A code absent from the MEFStat4 table is refused and the one in place stays.
    EXPECT_FALSE(ModifierCodeMEFStat4MEFGEP("9999"));
    EXPECT_EQ(CodeMEFStat4MEFGEPCourant(), "2111");
    // The first code was given as '1001000' and keeps six characters. The headcount is signed: -2
    // is written as its two's complement at 80.
    std::vector<uint8_t> attendu = Fiche(92, {{0, 1}, {80, uint32_t(-2)}},
                                         {{4, "10010001110"}, {16, "100100"}, {23, "11A"}, {29, "6EME"},
                                          {36, "SIXIEME"}, {84, "2111"}});
    EXPECT_EQ(Ecrit<TMEFGEP>(TableMEFGEP), attendu);
    EXPECT_EQ(MEF("100100", "11a"), 0u); // both codes, case ignored
    EXPECT_EQ(NombreMEFGEP(), 1u);
    EXPECT_TRUE(ChercherMEFGEPParCodes("1001009", "11A"));

    // The base file drops a record whose code names nothing; an empty code is none.
    cadre::EtatTable& e = *cadre::Etat(TableMEFGEP);
    for (auto [code, lu] : {std::pair{"2111", true}, std::pair{"", true}, std::pair{"9999", false}}) {
        std::vector<uint8_t> fiche = attendu;
        // Clears the length and the four characters first, so that the empty code leaves no trace
        // of '2111' behind it.
        std::fill(fiche.begin() + 84, fiche.begin() + 89, 0);
        fiche[84] = uint8_t(std::string_view(code).size());
        std::copy(code, code + fiche[84], fiche.begin() + 85);
        TMEFGEP article{};
        EXPECT_EQ(cadre::LireArticle(TableMEFGEP, e, cadre::DispositionCourante(TableMEFGEP), fiche.data(), &article, 0),
                  lu)
            << code;
    }

    // Old streams by version: 73, 78 and 84 bytes; a code naming nothing is kept empty.
    struct Cas {
        uint32_t majeure, mineure;
        size_t taille;
        const char* stat4;
        int32_t effectif;
    };
    // The record grows with the version: 73 bytes without MEFStat4 code, 78 with its five bytes,
    // 84 with the headcount at 80 after two bytes of padding. The 9.2 row carries '7777', which
    // names nothing: the MEF is kept with an empty code, where the base file drops it.
    const Cas cas[] = {{7, 5, 73, "", 0}, {8, 0, 73, "", 0}, {8, 1, 78, "2111", 0}, {9, 0, 84, "2111", 31},
                       {9, 2, 84, "", 31}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.majeure) + "." + std::to_string(c.mineure));
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // Must exist again after the tables are rebuilt, or the 8.1 and 9.0 rows would lose their
        // code too.
        ASSERT_TRUE(CreerMEFStat4GEP("2111"));
        EnteteBaseCourante().Majeure = c.majeure;
        EnteteBaseCourante().Mineure = c.mineure;
        // Built at full length, then cut to the size of the version. The second code is at 67,
        // after the long label, while the current record has it at 23, next to the first.
        std::vector<uint8_t> flux = Fiche(84, {{80, 31}}, {{0, "M1"}, {12, "200"}, {19, "5E"}, {26, "CINQ"}, {67, "21"}});
        if (c.majeure == 9 && c.mineure == 2) {
            flux[73] = 4;
            std::copy_n("7777", 4, flux.begin() + 74);
        } else {
            flux[73] = 4;
            std::copy_n("2111", 4, flux.begin() + 74);
        }
        flux.resize(c.taille);
        TFluxAncienFormat lecture(flux);
        LireMEFGEPBaseAncienne(lecture, 1, true);
        EXPECT_EQ(lecture.Reste(), 0u);
        ASSERT_TRUE(ChercherMEFGEPParCodes("200", "21"));
        EXPECT_EQ(CodeMEFStat4MEFGEPCourant(), c.stat4);
        EXPECT_EQ(+cadre::Article<TMEFGEP>(TableMEFGEP)->Effectif, c.effectif);
        EXPECT_EQ(TracerMEFGEP(1, 0b1001011001), "MEFGEP : N\xC2\xB0" "1; Matricule = 'M1'; Code = '200'; Libelle = '5E'; "
                                                 "CodeMEFStat4 = '" + std::string(c.stat4) + "';");
    }
    // The tables still hold the 9.2 round, so the code is empty: no detail line follows, unlike a
    // code that is set but dead.
    EXPECT_EQ(TracerMEFGEP(1, 1u << 9, "", 0, true),
              "MEFGEP : CodeMEFStat4 = '';");
    EXPECT_EQ(TracerMEFGEP(7, 1, "", 2), "  MEFGEP N\xC2\xB0" "7 inconnu");
}

TEST_F(DisciplinesMEFGEPTest, CheckEmptiesADeadMEFStat4Code)
{
    ASSERT_TRUE(CreerMEFStat4GEP("2111"));
    const uint32_t m = MEF("100", "1", "2111");
    ASSERT_TRUE(ChercherMEFStat4GEPParCode("2111"));
    // The deletion does not touch the MEF, which still shows '2111' in the trace below.
    ASSERT_TRUE(cadre::SupprimerCourant(TableMEFStat4GEP, true));
    EXPECT_EQ(TracerMEFGEP(m, 1u << 9, "", 0, true), "MEFGEP : CodeMEFStat4 = '2111';\r\n  MEFStat4GEP N\xC2\xB0" "0 inconnu");
    MessagesEnregistres messages;
    TNetXi& t = Descripteur(TableMEFGEP);
    EXPECT_FALSE(t.SurVerifier(t, false, true));
    // The second argument asks for the repair. The call that mends the code still returns false;
    // the next one passes.
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{"CodeMEFStat4 incorrect pour le MEFGEP MEFGEP : N\xC2\xB0" "1;",
                                                           "CodeMEFStat4 incorrect pour le MEFGEP MEFGEP : N\xC2\xB0" "1;"}));
    EXPECT_TRUE(t.SurVerifier(t, true, true));
    ASSERT_TRUE(cadre::Chercher(TableMEFGEP, m));
    EXPECT_EQ(CodeMEFStat4MEFGEPCourant(), "");
}

TEST_F(DisciplinesMEFGEPTest, MergesMatchByKeyAndMode3DropsADeadMEFStat4Code)
{
    // The tables alone: the whole merge's phase steps stay out.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    for (uint8_t phase : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(phase));
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerDisciplineGEP("ANG"));
        ASSERT_TRUE(CreerDisciplineGEP("ALL"));
        const uint32_t existant = MEF("200", "21");
        {
            BaseCouranteGuard g(Autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            // 'ALL' is number 1 here and number 2 in the destination, so a translation that merely
            // kept the number would show.
            ASSERT_TRUE(CreerDisciplineGEP("ALL"));
            ASSERT_TRUE(CreerMEFStat4GEP("2111"));
            ASSERT_NE(MEF("200", "21"), 0u);
            ASSERT_NE(MEF("300", "31", "2111"), 0u);
            // A code left dead in the source: nothing in the destination answers it.
            ASSERT_TRUE(ChercherMEFStat4GEPParCode("2111"));
            ASSERT_TRUE(cadre::SupprimerCourant(TableMEFStat4GEP, true));
        }
        DetruireTranslations();
        InitialiserTranslations();
        ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[Autre].get(), phase, nullptr));
        uint32_t discipline = 1, mef = 1;
        ASSERT_TRUE(AppliquerTranslation(discipline, ContexteTable("DISCIPLINEGEP")));
        EXPECT_EQ(NomDisciplineGEP(discipline), "ALL");
        EXPECT_EQ(NombreDisciplinesGEP(), 2u);
        ASSERT_TRUE(AppliquerTranslation(mef, ContexteTable("MEFGEP")));
        EXPECT_EQ(mef, existant);
        // Phase 1 copies the MEF and empties its dead code; phase 3 leaves the whole record out.
        const bool copie = ChercherMEFGEPParCodes("300", "31");
        EXPECT_EQ(copie, phase != 3);
        if (copie) {
            EXPECT_EQ(CodeMEFStat4MEFGEPCourant(), "");
        }
    }
}

} // namespace test_disciplines_mef_gep
