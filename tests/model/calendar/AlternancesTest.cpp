/*
 * Exercises the alternation and relation tables, starting from the default records that the
 * fixture builds for a base of 36 working weeks. Many steps act on a current record: a lookup, a
 * creation or XiLireArticle selects it, and calls such as SupprimerAlternanceCourante then use it,
 * so their order matters. The checks take two flags, the first to repair and the second to report,
 * and run before and after a repair. Other tests read and write file records, merge from a second
 * slot and follow the links between alternations, periods and calendars.
 */
#include "BaseCalendrier.h"

#include "framework/base/Octets.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/TablesCalendrier.h"

#include <cstring>
#include <utility>

namespace {

using vok::test::BaseCalendrier;
using AlternancesTest = BaseCalendrier;

TEST_F(AlternancesTest, DefaultAlternationIsFoundByItsEmptyCode)
{
    ASSERT_TRUE(ChercherAlternanceDeCode("H"));
    const uint32_t h = AlternanceCourante();
    EXPECT_NE(IdentAlternanceParDefaut(), h);
    EXPECT_EQ(CodeAlternance(IdentAlternanceParDefaut()), "");
    EXPECT_EQ(AlternanceCourante(), h); // kept
    EXPECT_FALSE(CreerAlternance("h", 5, 1, {}));  // codes are unique, case ignored
    EXPECT_TRUE(CreerAlternance("X", 18, 1, {}));  // the numerator of Q, under another code
    // The tables start with five alternations, so X is the sixth and the refused h added nothing.
    EXPECT_EQ(NombreAlternances(), 6);
    EXPECT_FALSE(CreerAlternance("X", 3, 1, {}));
}

TEST_F(AlternancesTest, ProtectedAlternationsAreDeletedOnlyWhenForced)
{
    ASSERT_TRUE(ChercherAlternanceDeCode("H"));
    const uint32_t h = AlternanceCourante();
    EXPECT_TRUE(EstAlternanceProtegee());
    EXPECT_FALSE(ModifierCodeAlternanceCourante("Z"));
    EXPECT_FALSE(SupprimerAlternanceCourante(false));
    EXPECT_TRUE(coursRemplaces.empty());
    // When forced, the deletion hands the courses of H over to the default alternation, noted as
    // old->new record numbers, and takes H's link to the full-year period with it.
    EXPECT_TRUE(SupprimerAlternanceCourante(true));
    EXPECT_EQ(coursRemplaces, std::vector<std::string>{std::to_string(h) + "->" + std::to_string(IdentAlternanceParDefaut())});
    EXPECT_FALSE(AlternanceExiste(h));
    EXPECT_FALSE(ChercherRelation(h, IdentPeriodeAnneeComplete(), 0));
    EXPECT_TRUE(vok::test::TraitementVu("CM_SUPPRIMER_ALTERNANCE"));

    // Trimester codes are protected only while the base holds the trimester calendar: the one of that
    // model under its own label.
    ASSERT_TRUE(CreerAlternance("T1", 12, 1, {}));
    EXPECT_FALSE(EstAlternanceProtegee());
    // Model 0 is not enough: the label must also equal the translated key, so only the second
    // calendar makes T1 protected.
    AjouterCalendrier("Trimestres", 0);
    EXPECT_FALSE(EstAlternanceProtegee());
    AjouterCalendrier(TraduireCle("WinCalendrierTrimestriel"), 0);
    EXPECT_TRUE(EstAlternanceProtegee());
}

TEST_F(AlternancesTest, CheckRepairsNumeratorsWeeksAndFrequencies)
{
    ASSERT_TRUE(CreerAlternance("X", 40, 1, TypeDomaineHebdomadaire::DeA(1, 4)));
    const uint32_t x = AlternanceCourante();
    // Q loses its link to the full-year period without a calendar: its frequency must then be 1.
    const uint32_t q = Alternance("Q");
    ASSERT_TRUE(ChercherRelation(q, IdentPeriodeAnneeComplete(), 0));
    ASSERT_TRUE(SupprimerRelationCourante(false));
    // Deleting the link also emptied the weeks; filling them again gives the check a set that no
    // relation supports.
    ModifierDomaineAlternance(q, TypeDomaineHebdomadaire::Toutes()); // as before the deletion
    XiLireArticle(HandleAlternances(), q);

    EXPECT_FALSE(VerifierAlternances(false, true));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Textes()[0], "Domaine incorrect pour l'alternance Alternance : Code = 'Q';");
    EXPECT_EQ(boite.Textes()[1], "Numérateur incorrect pour l'alternance Alternance : Code = 'X';");
    boite.Effacer();
    EXPECT_TRUE(VerifierAlternances(true, false)); // everything could be repaired
    EXPECT_TRUE(boite.Recus.empty());
    EXPECT_EQ(NumerateurAlternance(x), 36u);
    EXPECT_TRUE(AlternanceExiste(x));
    EXPECT_EQ(ChoixFrequenceAlternance(q), 1);
    EXPECT_TRUE(DomainePeriodesAlternance(x).EstVide());
    EXPECT_TRUE(VerifierAlternances(true, true));

    // A default code missing or with another numerator is reported, then repaired.
    XiLireArticle(HandleAlternances(), Alternance("Q1"));
    // This changes the current record, hence the read of Q1 just before. The value wanted is 18,
    // half of the 36 weeks.
    ASSERT_TRUE(ModifierNumerateurAlternanceCourante(3));
    EXPECT_FALSE(VerifierAlternances(false, true));
    EXPECT_EQ(boite.Textes().back(), "L'alternance par défaut de code Q1 n'existe pas ou n'a pas le numérateur voulu 18");
    EXPECT_TRUE(VerifierAlternances(true, false));
    EXPECT_EQ(NumerateurAlternance(Alternance("Q1")), 18u);
}

TEST_F(AlternancesTest, FileRecordsOfThreeGenerations)
{
    TAlternance a{};
    InitialiserAlternance(a);
    a.Ident = 9;
    calendrier::PoserCourte(a.Code, 2, "Q1");
    a.Numerateur = 0x0102;
    a.ChoixFrequence = 2;
    a.DomaineAlternance = TypeDomaineHebdomadaire::DeA(8, 9);
    std::array<uint8_t, TailleEnregistrementAlternance> o;
    // With this fill, a byte that the writer skips, padding included, shows up in the comparison.
    o.fill(0xEE);
    EcrireAlternanceFichier(a, o);
    // Little-endian layout: four bytes of identifier, a length byte and three characters for the
    // code, the numerator 0x0102 as 2, 1, 0, 0, the choice, then the weeks. Week n is bit n % 8 of
    // byte n / 8 of the set, so weeks 8 and 9 give 3 in its second byte.
    const std::array<uint8_t, TailleEnregistrementAlternance> attendu = {9, 0, 0, 0, 2, 'Q', '1', 0, 2, 1,
                                                                          0, 0, 2, 0, 3, 0, 0, 0, 0, 0};
    EXPECT_EQ(o, attendu);
    TAlternance relu{};
    LireAlternanceFichier(o, relu);
    EXPECT_EQ(std::memcmp(&relu, &a, sizeof a), 0);

    // Version 8: code and numerator only; the four default codes get their weeks and choice.
    RecreerToutesLesTables();
    InitialiserTranslations();
    const TypeVersion avant = EnteteBaseCourante();
    EnteteBaseCourante() = TypeVersion{};
    EnteteBaseCourante().Majeure = 8;
    // Eight bytes a record: four for the code, four for the numerator. The blank in the second
    // code is read back as an underscore.
    const uint8_t v8[] = {0, 0, 0, 0, 0, 0, 0, 0,            // the default alternation
                          2, ' ', 'A', 0, 5, 0, 0, 0,        // a blank then A
                          1, 'Q', 0, 0, 17, 0, 0, 0};        // Q
    octets::ByteReader lecteur(v8);
    EXPECT_TRUE(LireAlternances(lecteur, 3, true));
    EXPECT_EQ(NombreAlternances(), 3);
    const uint32_t souligne = AlternanceDIdent(2);
    EXPECT_EQ(CodeAlternance(souligne), "_A");
    EXPECT_EQ(ChoixFrequenceAlternance(souligne), 1);
    XiLireArticle(HandleAlternances(), souligne);
    EXPECT_TRUE(HandleAlternances()->DomaineAlternance.EstVide());
    const uint32_t q = AlternanceDIdent(3);
    // Q is one of the default codes, so it gets choice 6 and the full set of weeks, where _A got
    // choice 1 and no week.
    EXPECT_EQ(ChoixFrequenceAlternance(q), 6);
    XiLireArticle(HandleAlternances(), q);
    EXPECT_EQ(HandleAlternances()->DomaineAlternance, TypeDomaineHebdomadaire::Toutes());
    // Reading also fills the translation table, which turns an ordinal of the file into a record
    // number.
    uint32_t ordinal = 3;
    EXPECT_TRUE(AppliquerTranslation(ordinal, ContexteTable("ALTERNANCE")));
    EXPECT_EQ(ordinal, q);

    // Version 9: 16-byte records with their choice and weeks.
    RecreerToutesLesTables();
    EnteteBaseCourante().Majeure = 9;
    // Code, numerator, one byte for the choice and seven for the weeks: 0xFE holds weeks 1 to 7
    // and 0x1F weeks 8 to 12.
    const uint8_t v9[] = {2, 'T', '1', 0, 12, 0, 0, 0, 1, 0xFE, 0x1F, 0, 0, 0, 0, 0};
    octets::ByteReader lecteur9(v9);
    EXPECT_TRUE(LireAlternances(lecteur9, 1, true));
    // One byte short: the read fails, and the count of 1 below shows that no record was added.
    octets::ByteReader tronque(std::span<const uint8_t>(v9, 15));
    EXPECT_FALSE(LireAlternances(tronque, 1, true));
    // The saved header goes back before the ASSERT, which could leave the test early.
    EnteteBaseCourante() = avant;
    ASSERT_EQ(NombreAlternances(), 1);
    XiLireArticle(HandleAlternances(), AlternanceDIdent(1));
    EXPECT_EQ(CodeAlternanceCourante(), "T1");
    EXPECT_EQ(HandleAlternances()->DomaineAlternance, TypeDomaineHebdomadaire::DeA(1, 12));
}

TEST_F(AlternancesTest, DumpAndMerge)
{
    XiLireArticle(HandleAlternances(), Alternance("Q1"));
    // The literal is split after the degree sign because a hexadecimal escape takes in all the
    // hexadecimal digits that follow it, and the 4 would become part of the escape.
    EXPECT_EQ(TracerAlternanceCourante(0b1111111, "", 0),
              "Alternance : N\xC2\xB0" "4; Position =        0; Ident = 4; Code = 'Q1'; Numerateur = 18; "
              "ChoixFrequence = [Q1]; DomaineAlternance = [1..52];");
    // The frequency choice is named by its bits.
    for (const auto& [choix, texte] : {std::pair<uint8_t, const char*>{1, "[H]"}, {4, "[Q2]"}, {6, "[Q1,Q2]"}, {0, "[]"}})
        EXPECT_EQ(TexteChoixFrequence(choix), texte);
    EXPECT_EQ(TracerAlternance(99, 8, "", 0), "Alternance N\xC2\xB0" "99 inconnu");

    {
        // The guard makes the second slot current for this block only. The week count is set
        // before the tables are initialised because the default numerators come from it: H gets 40
        // here, the value that pass 3 copies below.
        BaseCouranteGuard autre(Slot + 1);
        InfosBase().NombreSemaines = 40;
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerAlternance("Z", 50, 1, {}));
    }
    EXPECT_TRUE(FusionnerAlternances(Slot + 1, Slot, 1, false, {}));
    EXPECT_EQ(NombreAlternances(), 6);
    const uint32_t z = Alternance("Z");
    EXPECT_EQ(NumerateurAlternance(z), 36u); // lowered to the destination's working weeks
    // Z was the sixth record of the source; the translation leads from there to its record in the
    // destination.
    uint32_t source = 6;
    ASSERT_TRUE(AppliquerTranslation(source, ContexteTable("ALTERNANCE")));
    EXPECT_EQ(source, z);
    EXPECT_TRUE(FusionnerAlternances(Slot + 1, Slot, 3, false, {}));
    EXPECT_EQ(NumerateurAlternance(Alternance("H")), 40u); // pass 3 takes the default codes' numerators
}

TEST_F(AlternancesTest, DeletingARelationTidiesItsAlternation)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    const uint32_t t2 = Periode("T2", 13, 24, c);
    ASSERT_TRUE(CreerAlternance("12", 24, 1, TypeDomaineHebdomadaire::DeA(1, 24)));
    const uint32_t t12 = AlternanceCourante();
    ASSERT_TRUE(CreerRelation(t12, t1, c));
    ASSERT_TRUE(CreerRelation(t12, t2, c));
    ASSERT_TRUE(CreerAlternance("T2", 12, 1, TypeDomaineHebdomadaire::DeA(13, 24)));
    const uint32_t at2 = AlternanceCourante();
    ASSERT_TRUE(CreerRelation(at2, t2, c));
    EXPECT_EQ(NombreRelationsAlternanceCalendrier(t12, c), 2);

    XiLireArticle(HandleAlternances(), t12);
    EXPECT_EQ(TextePeriodesAlternanceCourante(), "T1 + T2");
    ASSERT_TRUE(ChercherRelation(t12, t1, c));
    ASSERT_TRUE(SupprimerRelationCourante(false));
    // T12 was left with T2 alone, which has its own alternation: it leaves the calendar.
    EXPECT_EQ(NombreRelationsAlternanceCalendrier(t12, c), 0);
    EXPECT_TRUE(DomainePeriodesAlternance(t12).EstVide());
    XiLireArticle(HandleAlternances(), t12);
    EXPECT_TRUE(HandleAlternances()->DomaineAlternance.EstVide());
    EXPECT_TRUE(ChercherRelation(at2, t2, c));

    TListeCardinaux propres{};
    AlternancesPropresDePeriode(t2, c, propres);
    // The default alternation does not count among the period's own ones. The elements are copied
    // into a vector before LibererListeCardinaux releases the list.
    EXPECT_EQ(std::vector<uint32_t>(propres.Elements, propres.Elements + propres.Nombre), std::vector<uint32_t>{at2});
    LibererListeCardinaux(propres);
    EXPECT_EQ(AlternanceDePeriode(t2, c), at2);
    // T1 has lost its only own alternation, so the answer falls back to the default one.
    EXPECT_EQ(AlternanceDePeriode(t1, c), IdentAlternanceParDefaut());
}

TEST_F(AlternancesTest, RelationsCheckCreatesTheMissingDefaultLink)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    const uint32_t t1 = Periode("T1", 1, 12, c);
    ASSERT_TRUE(CreerAlternance("T1", 12, 1, TypeDomaineHebdomadaire::DeA(1, 12)));
    const uint32_t at1 = AlternanceCourante();
    ASSERT_TRUE(CreerRelation(at1, t1, c));
    // The calls above made this link without being asked for it. The search makes it current, and
    // XiSupprimer then removes the bare record without the tidying that SupprimerRelationCourante
    // does.
    ASSERT_TRUE(ChercherRelation(IdentAlternanceParDefaut(), t1, c));
    ASSERT_TRUE(XiSupprimer(HandleRelations()));
    EXPECT_FALSE(VerifierRelations(false, true));
    ASSERT_EQ(boite.Nombre(), 1u);
    // rfind from position 0 accepts a match only at the very start, which leaves the record number
    // that follows free.
    EXPECT_EQ(boite.Textes()[0].rfind("La période n'est pas liée au calendrier par l'alternance par défaut "
                                "RelationAlternancePeriodeCalendrier : N\xC2\xB0",
                                0),
              0u);
    EXPECT_NE(boite.Textes()[0].find("Alternance = " + std::to_string(at1) + "; Periode = " + std::to_string(t1) +
                               "; Calendrier = 1;"),
              std::string::npos);
    EXPECT_TRUE(VerifierRelations(true, false));
    EXPECT_TRUE(ChercherRelation(IdentAlternanceParDefaut(), t1, c));
    EXPECT_TRUE(VerifierRelations(false, false));
}

} // namespace
