/*
 * Checks the country and place tables: creation, lookup, use masks, deletion, walks, integrity
 * checks, the bytes of their records, the reading of older streams, and traces. Most calls act on
 * a current record that a search or a creation has selected, so the tests select again before they
 * modify, delete or ask for uses. Records refer to each other by number in memory and by Ident in
 * the files, with 0 for no reference at all. Deleting a country or place resets the references to
 * it, and several tests follow that from the deletion to the places, students and guardians that
 * held it.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Responsables.h"
#include "model/records/TablesReference.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <string>
#include <vector>

namespace test_pays_lieux {

class PaysLieuxTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 23;
    PaysLieuxTest() : TablesDeTest(Slot, {&TablePays, &TableLieu}) {}

    // The search makes the country found the current one, and its number is then read from the
    // table's handle. A missing name gives 0, the same value as no country. Calling this moves the
    // current country, which matters before any function that works on the current one.
    static uint32_t Pays(std::string_view nom)
    {
        return ChercherPaysParNom(nom) ? XiNumeroCourant(cadre::Handle(TablePays)) : 0;
    }
    static uint32_t Lieu(std::string_view libelle)
    {
        return ChercherLieuParLibelle(libelle) ? XiNumeroCourant(cadre::Handle(TableLieu)) : 0;
    }
    // Creates the place, searches for it so that it is current, then sets its country, since that
    // setter takes no place number. The place is left current on return. A country of 0 creates a
    // place without country.
    static uint32_t LieuAvecPays(std::string_view libelle, uint32_t pays)
    {
        EXPECT_TRUE(CreerLieu(libelle));
        EXPECT_TRUE(ChercherLieuParLibelle(libelle));
        EXPECT_TRUE(ModifierPaysLieuCourant(pays));
        return Lieu(libelle);
    }
};

TEST_F(PaysLieuxTest, CountriesAndPlacesAreUniqueCaseIgnoredAndCut)
{
    EXPECT_EQ(NombreDePays(), 0u); // a base starts with none
    EXPECT_EQ(NombreDeLieux(), 0u);
    // The nameless country and place are number 0, not stored records, which is why the counts
    // above stay at 0.
    EXPECT_EQ(PaysSansNom(), 0u);
    EXPECT_EQ(LieuSansNom(), 0u);

    ASSERT_TRUE(CreerPays("France", "Française", "FRANCE"));
    const uint32_t france = Pays("FRANCE");
    ASSERT_NE(france, 0u);
    // The code given was "FRANCE", and a code keeps 3 characters.
    EXPECT_EQ(CodePays(france), "FRA");
    EXPECT_EQ(IdentPays(france), 1u);
    EXPECT_FALSE(CreerPays("Belgique", "FRANÇAISE", "BEL")); // the nationality of another, in other case
    EXPECT_FALSE(CreerPays("france", "Autre", "X"));
    // Names and nationalities keep 30 characters, so 35 are cut rather than refused. This country
    // gets Ident 2: the two refused creations above consumed none.
    ASSERT_TRUE(CreerPays(std::string(35, 'n'), std::string(35, 'a'), ""));
    EXPECT_EQ(NomPays(PaysDIdent(2)), std::string(30, 'n'));
    EXPECT_EQ(NationalitePays(PaysDIdent(2)), std::string(30, 'a'));
    ASSERT_TRUE(ChercherPaysParNationalite("française"));
    EXPECT_EQ(NomPaysCourant(), "France");
    // France is current from the search by nationality just above. The new name differs only by
    // case from the 30 'n' of the second country, so the uniqueness rule refuses it for a rename
    // as for a creation.
    EXPECT_FALSE(ModifierNomPaysCourant(std::string(30, 'N')));
    EXPECT_TRUE(ModifierCodePaysCourant("F"));
    EXPECT_EQ(CodePays(france), "F");

    ASSERT_TRUE(CreerLieu("Lyon"));
    EXPECT_FALSE(CreerLieu("LYON"));
    // CreerLieu sets no country, so a new place answers 0 until one is given to it.
    EXPECT_EQ(PaysDuLieu(Lieu("lyon")), 0u);
    // Reading a number without record gives an empty text instead of failing; 99 was never created
    // and 0 is none.
    EXPECT_EQ(NomPays(99), "");
    EXPECT_EQ(LibelleLieu(0), "");
}

TEST_F(PaysLieuxTest, UsesAndDeletionOfACountry)
{
    ASSERT_TRUE(CreerPays("France", "Française", "FRA"));
    ASSERT_TRUE(CreerPays("Italie", "Italienne", "ITA"));
    const uint32_t france = Pays("France"), italie = Pays("Italie");
    uint32_t guardien = 0, nationalite = 0;
    // Each probe answers whether the country p is used on behalf of one bit. The lambdas capture
    // by reference, so assigning guardien or nationalite below changes the answer without
    // registering a probe again.
    cadre::InscrireSondeUtilisation(TablePays, BitUtilisationPays::Responsable,
                                    [&](uint32_t p) { return p == guardien; });
    cadre::InscrireSondeUtilisation(TablePays, BitUtilisationPays::ElevePaysNat,
                                    [&](uint32_t p) { return p == nationalite; });

    // Used only by a guardian: 0x20, and not deletable from the list.
    guardien = france;
    ASSERT_TRUE(cadre::Chercher(TablePays, france));
    // The argument is a mask of the uses to look for; 0xFF asks for them all.
    EXPECT_EQ(PaysCourantUtilise(0xFF), 0x20u);
    EXPECT_EQ(UtilisationPays(), 0x20u);
    EXPECT_TRUE(PaysCourantNonSupprimable());
    // Used only as a student's nationality: deletable.
    guardien = 0;
    nationalite = france;
    EXPECT_EQ(PaysCourantUtilise(0xFF), 0x02u);
    EXPECT_FALSE(PaysCourantNonSupprimable());

    // Its places make it used, and are left without country by its deletion.
    const uint32_t lyon = LieuAvecPays("Lyon", france), nice = LieuAvecPays("Nice", france);
    const uint32_t rome = LieuAvecPays("Rome", italie);
    // Creating places moved the current records, and the uses and the deletion below apply to the
    // current country, so France is selected again.
    ASSERT_TRUE(cadre::Chercher(TablePays, france));
    // The nationality probe still answers for France, but the mask 0x10 keeps only the use by
    // places, so 0x02 does not appear.
    EXPECT_EQ(PaysCourantUtilise(0x10), 0x10u);
    EXPECT_TRUE(PaysCourantNonSupprimable());
    // The deletion succeeds although PaysCourantNonSupprimable has just answered true: that answer
    // is for the caller to consult, and SupprimerPaysCourant does not enforce it here.
    ASSERT_TRUE(SupprimerPaysCourant(false));
    EXPECT_FALSE(PaysExiste(france));
    EXPECT_EQ(NombreDeLieux(), 3u);
    EXPECT_EQ(PaysDuLieu(lyon), 0u);
    EXPECT_EQ(PaysDuLieu(nice), 0u);
    EXPECT_EQ(PaysDuLieu(rome), italie);

    // A place takes none, or an existing country only.
    ASSERT_TRUE(cadre::Chercher(TableLieu, rome));
    EXPECT_TRUE(ModifierPaysLieuCourant(0));
    // France's number no longer has a record, so it is refused and the place keeps the 0 set just
    // before.
    EXPECT_FALSE(ModifierPaysLieuCourant(france));
    EXPECT_EQ(PaysDuLieu(rome), 0u);
    EXPECT_FALSE(LieuCourantNonSupprimable());
    EXPECT_EQ(LieuCourantUtilise(0xFF), 0u);
}

// The students' and guardians' own uses and steps: each reference goes to none with its country, place
// or town, and a guardian's country forbids the deletion from the list where a nationality does not.
TEST_F(PaysLieuxTest, StudentsAndGuardiansUseCountriesPlacesAndTowns)
{
    ASSERT_TRUE(CreerPays("France", "Française", "FRA"));
    ASSERT_TRUE(CreerPays("Italie", "Italienne", "ITA"));
    ASSERT_TRUE(CreerPays("Espagne", "Espagnole", "ESP"));
    const uint32_t france = Pays("France"), italie = Pays("Italie"), espagne = Pays("Espagne");
    const uint32_t lyon = LieuAvecPays("Lyon", france);
    ASSERT_TRUE(CreerVille("BREST"));
    const uint32_t brest = XiNumeroCourant(cadre::Handle(TableVille));
    // The record is prepared in the table's handle, its name is written there within a field of
    // 26, and only then is it added. The number is read afterwards, because the handle then holds
    // the new student.
    const auto eleve = [](std::string_view nom) {
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        EXPECT_TRUE(AjouterEleve());
        return XiNumeroCourant(cadre::Handle(TableEleve));
    };
    const uint32_t a = eleve("A"), b = eleve("B");
    ASSERT_TRUE(cadre::Chercher(TableEleve, a));
    ASSERT_TRUE(ModifierPaysNatEleveCourant(italie));
    ASSERT_TRUE(cadre::Chercher(TableEleve, b));
    ASSERT_TRUE(ModifierPaysEleveCourant(france));
    ASSERT_TRUE(ModifierLieuEleveCourant(lyon));
    ASSERT_TRUE(CreerResponsable("DUPONT", "Jean", "", CiviliteSansLibelle()));
    const uint32_t g = XiNumeroCourant(cadre::Handle(TableResponsable));
    ASSERT_TRUE(ModifierPaysResponsableCourant(france));
    ASSERT_TRUE(ModifierVilleResponsableCourant(brest));
    ASSERT_TRUE(CreerResponsable("GARCIA", "Ana", "", CiviliteSansLibelle()));
    const uint32_t h = XiNumeroCourant(cadre::Handle(TableResponsable));
    ASSERT_TRUE(ModifierPaysResponsableCourant(espagne));

    // France adds up to 0x34: 0x04 for the country of student B, 0x10 for Lyon and 0x20 for the
    // first guardian. Italy is only the nationality of A, hence 0x02 and deletable. Spain has the
    // second guardian alone, which is enough to forbid it.
    const struct {
        uint32_t pays, utilisations;
        bool nonSupprimable;
    } cas[] = {{france, 0x04 | 0x10 | 0x20, true}, {italie, 0x02, false}, {espagne, 0x20, true}};
    for (const auto& c : cas) {
        ASSERT_TRUE(cadre::Chercher(TablePays, c.pays));
        EXPECT_EQ(PaysCourantUtilise(0xFF), c.utilisations) << NomPaysCourant();
        EXPECT_EQ(PaysCourantNonSupprimable(), c.nonSupprimable) << NomPaysCourant();
    }
    ASSERT_TRUE(cadre::Chercher(TableLieu, lyon));
    // Student B uses Lyon, yet unlike a guardian's country this use does not forbid the deletion
    // of the place.
    EXPECT_EQ(LieuCourantUtilise(0xFF), 0x02u);
    EXPECT_FALSE(LieuCourantNonSupprimable());
    ASSERT_TRUE(ChercherVilleParLibelle("BREST"));
    EXPECT_EQ(UtilisationsVilleCourante(0xFF), Utilisation::VilleResponsable);

    // Countries go first, then the place, then the town, so each deletion has to clear the
    // references of its own kind while the students and guardians still exist.
    for (uint32_t pays : {france, italie, espagne}) {
        ASSERT_TRUE(cadre::Chercher(TablePays, pays));
        ASSERT_TRUE(SupprimerPaysCourant(false));
    }
    ASSERT_TRUE(cadre::Chercher(TableLieu, lyon));
    ASSERT_TRUE(SupprimerLieuCourant(false));
    ASSERT_TRUE(ChercherVilleParLibelle("BREST"));
    ASSERT_TRUE(SupprimerVilleCourante(false));
    for (uint32_t e : {a, b}) {
        ASSERT_TRUE(cadre::Chercher(TableEleve, e));
        const TEleve& lu = *cadre::Article<TEleve>(TableEleve);
        // The unary plus hands the macro a plain value rather than a reference to a field inside
        // the record.
        EXPECT_EQ(+lu.PaysNat, 0u);
        EXPECT_EQ(+lu.Pays, 0u);
        EXPECT_EQ(+lu.Lieu, 0u);
    }
    EXPECT_EQ(PaysResponsable(g), 0u);
    EXPECT_EQ(PaysResponsable(h), 0u);
    EXPECT_EQ(VilleResponsable(g), 0u);
    EXPECT_EQ(NombreDeLieux(), 0u);
}

TEST_F(PaysLieuxTest, AWalkThatDeletesEachPlaceVisitsEachOnce)
{
    ASSERT_TRUE(CreerPays("France", "Française", "FRA"));
    ASSERT_TRUE(CreerPays("Italie", "Italienne", "ITA"));
    const uint32_t france = Pays("France");
    for (const char* l : {"Brest", "Arles", "Caen", "Dole"})
        LieuAvecPays(l, france);
    LieuAvecPays("Rome", Pays("Italie"));
    std::vector<std::string> vus;
    // The callback deletes the very place the walk stands on, so the walk must not depend on that
    // record to find the next one. Returning 0 asks it to go on; Rome, which belongs to Italy, is
    // not visited and is the one place left.
    EXPECT_EQ(ParcourirLieuxDePays(france, [&] {
                  vus.push_back(LibelleLieuCourant());
                  EXPECT_TRUE(SupprimerLieuCourant(false));
                  return 0;
              }),
              0);
    EXPECT_EQ(vus.size(), 4u);
    EXPECT_EQ(NombreDeLieux(), 1u);
    // The first non-zero answer stops the walk and is given back.
    EXPECT_EQ(ParcourirLieuxDePays(Pays("Italie"), [] { return 7; }), 7);
}

TEST_F(PaysLieuxTest, APlaceWhoseCountryVanishedIsReportedThenRepaired)
{
    ASSERT_TRUE(CreerPays("France", "Française", "FRA"));
    const uint32_t france = Pays("France");
    const uint32_t lyon = LieuAvecPays("Lyon", france);
    LieuAvecPays("Nice", 0);
    // Behind the unit's back.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TablePays), france));
    ASSERT_TRUE(XiSupprimer(cadre::Handle(TablePays)));

    vok::test::MessagesEnregistres boite;
    // The first argument asks for the repair, the second for the message. This call reports Lyon
    // and leaves it unchanged; Nice, with country 0, is correct and is not named.
    EXPECT_FALSE(VerifierTableLieu(false, true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"NumeroPays incorrect pour le lieu Lieu : Libelle = 'Lyon';"});
    EXPECT_EQ(PaysDuLieu(lyon), france);
    // The answer is false even when the fault is repaired, because it tells what was found. Only
    // the next call, on the repaired table, gives true. The place itself is kept and loses just
    // its country.
    EXPECT_FALSE(VerifierTableLieu(true, false));
    EXPECT_EQ(PaysDuLieu(lyon), 0u);
    EXPECT_TRUE(LieuExiste(lyon));
    EXPECT_TRUE(VerifierTableLieu(true, true));
    // Still the single message of the first call: the repair was asked to be silent and the last
    // check found nothing.
    EXPECT_EQ(boite.Nombre(), 1u);
    EXPECT_TRUE(VerifierTablePays(true, true));
}

TEST_F(PaysLieuxTest, FileRecordsByteForByte)
{
    // Italy is created first so that France has Ident 2, which makes the Ident recognisable in the
    // bytes below.
    ASSERT_TRUE(CreerPays("Italie", "Italienne", "ITA"));
    ASSERT_TRUE(CreerPays("France", "Française", "FRA"));
    const uint32_t france = Pays("France");
    const uint32_t lyon = LieuAvecPays("Lyon", france);

    cadre::EtatTable& ep = *cadre::Etat(TablePays);
    std::vector<uint8_t> p(72, 0);
    ASSERT_TRUE(cadre::Chercher(TablePays, france));
    cadre::EcrireArticle(TablePays, ep, cadre::Handle(TablePays), p.data());
    // A country takes 72 bytes: the Ident at 0, then three texts, each preceded by its length: the
    // code at 4, the name at 8 and the nationality at 39. The unused bytes of a text are zero.
    std::vector<uint8_t> attendu(72, 0);
    attendu[0] = 2;
    attendu[4] = 3;
    std::memcpy(&attendu[5], "FRA", 3);
    attendu[8] = 6;
    std::memcpy(&attendu[9], "France", 6);
    attendu[39] = 9;
    // The file holds one byte per character, so the length is 9 with E7 for the ç. The literal is
    // split because the following 'a' would otherwise be read as another hexadecimal digit of the
    // escape.
    std::memcpy(&attendu[40], "Fran\xE7" "aise", 9);
    EXPECT_EQ(p, attendu);

    cadre::EtatTable& el = *cadre::Etat(TableLieu);
    std::vector<uint8_t> l(40, 0);
    ASSERT_TRUE(cadre::Chercher(TableLieu, lyon));
    cadre::EcrireArticle(TableLieu, el, cadre::Handle(TableLieu), l.data());
    // A place takes 40 bytes: its Ident, the length 4 and "Lyon", then at 36 the Ident of its
    // country, here 2 for France.
    const std::vector<uint8_t> attenduLieu = {1, 0, 0, 0, 4, 'L', 'y', 'o', 'n', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(l, attenduLieu);

    // Read back: the country by its Ident; none for 0; an unknown Ident refuses the record.
    std::vector<uint8_t> buffer(sizeof(TLieu));
    // The last argument becomes the Position of the record read, and the Ident at 36 is turned
    // back into the country's number.
    ASSERT_TRUE(cadre::LireArticle(TableLieu, el, cadre::DispositionCourante(TableLieu), l.data(), buffer.data(), 96));
    auto* lu = reinterpret_cast<TLieu*>(buffer.data());
    EXPECT_EQ(uint32_t{lu->Pays}, france);
    EXPECT_EQ(int32_t{lu->Position}, 96);
    l[36] = 0;
    ASSERT_TRUE(cadre::LireArticle(TableLieu, el, cadre::DispositionCourante(TableLieu), l.data(), buffer.data(), 0));
    EXPECT_EQ(uint32_t{lu->Pays}, 0u);
    // No country has Ident 9. Here the whole record is refused, unlike the older streams below,
    // where an unknown country becomes none.
    l[36] = 9;
    EXPECT_FALSE(cadre::LireArticle(TableLieu, el, cadre::DispositionCourante(TableLieu), l.data(), buffer.data(), 0));
}

TEST_F(PaysLieuxTest, OldStreamPlacesFindTheirCountryOnceEveryTableIsRead)
{
    // From version 10, places come before the countries and keep their country's Ident until then.
    EnteteBaseCourante().Majeure = 10;
    // Two places of 40 bytes, with Idents 5 and 6 at 0 and 40, and their countries' Idents, 12 and
    // 77, at 36 and 76.
    std::vector<uint8_t> lieux(80, 0);
    lieux[0] = 5;
    lieux[4] = 4;
    std::memcpy(&lieux[5], "Lyon", 4);
    lieux[36] = 12;
    lieux[40] = 6;
    lieux[44] = 4;
    std::memcpy(&lieux[45], "Nice", 4);
    lieux[76] = 77; // a country the stream does not hold
    TFluxAncienFormat fluxLieux(lieux);
    LireLieuxAnciens(fluxLieux, 2, true);
    std::vector<uint8_t> pays(72, 0);
    pays[0] = 12;
    pays[8] = 6;
    std::memcpy(&pays[9], "France", 6);
    TFluxAncienFormat fluxPays(pays);
    LirePaysAnciens(fluxPays, 1, true);
    // Runs only after both streams are read: Ident 12 can then be found and becomes a number,
    // while 77 is found nowhere and leaves Nice without country.
    TraduireReferencesLieux();
    EXPECT_EQ(PaysDuLieu(LieuDIdent(5)), PaysDIdent(12));
    EXPECT_NE(PaysDIdent(12), 0u);
    EXPECT_EQ(PaysDuLieu(LieuDIdent(6)), 0u);

    // Before 10: no Idents, a place names its country by its rank in the stream.
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    DetruireTranslations();
    InitialiserTranslations();
    EnteteBaseCourante().Majeure = 9;
    // Countries take 66 bytes here, with the name's length at 4 and a second text starting at 35.
    // France is the second record, hence the offsets from 66.
    std::vector<uint8_t> anciens(132, 0);
    anciens[4] = 6;
    std::memcpy(&anciens[5], "Italie", 6);
    anciens[66 + 4] = 6;
    std::memcpy(&anciens[66 + 5], "France", 6);
    anciens[66 + 35] = 1;
    anciens[66 + 36] = 'F';
    TFluxAncienFormat fluxAnciens(anciens);
    LirePaysAnciens(fluxAnciens, 2, true);
    std::vector<uint8_t> lieuxAnciens(40, 0);
    // The country comes before the label in this layout. Its value 2 is a rank counted from 1, so
    // it means the second country read, France, and not Italy.
    lieuxAnciens[4] = 2;
    lieuxAnciens[8] = 4;
    std::memcpy(&lieuxAnciens[9], "Lyon", 4);
    TFluxAncienFormat fluxLieuxAnciens(lieuxAnciens);
    LireLieuxAnciens(fluxLieuxAnciens, 1, true);
    TraduireReferencesLieux();
    EXPECT_EQ(NomPays(PaysDuLieu(Lieu("Lyon"))), "France");
}

TEST_F(PaysLieuxTest, Traces)
{
    ASSERT_TRUE(CreerPays("France", "Française", "FRA"));
    const uint32_t lyon = LieuAvecPays("Lyon", Pays("France"));
    // The last argument is the indentation: one space before the place, and two more before the
    // country nested under it.
    EXPECT_EQ(TracerLieu(lyon, 0x1C, "", true, true, 1),
              " Lieu : Ident = 1; Libelle = 'Lyon'; Pays = 1;\r\n   Pays : N°1; Position =        0; Ident = 1; "
              "Nom = 'France'; Nationalite = 'Française'; Code = 'FRA';");
    // Nothing has number 9, so the trace says it is unknown, after its two spaces of indentation
    // and with the given suffix at the end. The next call relies on the defaults, without either.
    EXPECT_EQ(TracerPays(9, 0x38, "x", false, false, 2), "  Pays N°9 inconnu x");
    EXPECT_EQ(TracerLieu(0, 0x08), "Lieu N°0 inconnu");
}

} // namespace test_pays_lieux
