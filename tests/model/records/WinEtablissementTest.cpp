/*
 * Exercises the establishment and contract tables through their public routines, the hooks they
 * lend and the bytes they write. Many routines act on the current record, shared by the whole
 * base, so a test first searches for a record, then reads or changes it. Establishments link to a
 * kind by record number in memory and by ident on file, and the layout tests check that
 * conversion. Merge tests fill a second base in the next slot, merge it into the current one, then
 * ask the translations where the source's records went.
 */
#include <gtest/gtest.h>

#include "datafile/ApresChargement.h"
#include "datafile/TransfertEtablissements.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/records/TablesEtablissementDeTest.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <cstring>
#include <string>
#include <vector>

namespace test_win_etablissement {

using vok::test::MessagesEnregistres;

// Gives each test the tables of slot 20. The slot matters to the after-load tests, because the
// base of slot 0 is treated differently there.
class WinEtablissementTest : public vok::test::TablesEtablissementDeTest {
protected:
    static constexpr int32_t Slot = 20;
    WinEtablissementTest() : TablesEtablissementDeTest(Slot) {}

    // A second establishment of rank 1 with that RNE; its record number.
    static uint32_t Supplementaire(std::string_view rne)
    {
        // Rank 1 is what makes the establishment additional; the principal one has rank 0. The
        // capacity of 9 leaves eight characters for the RNE, so "0751234abc" is stored as
        // "0751234a".
        const bool cree = cadre::Creer(TableEtablissement, [&](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, rne);
        });
        // Creation leaves the new record current, so its number is read from there, and some
        // callers go on using it as the current record. A refused creation gives 0, which is no
        // valid record number, hence the callers' check against 0.
        return cree ? EtablissementCourant() : 0;
    }
};

TEST_F(WinEtablissementTest, ANewBaseHoldsThePrincipalEstablishmentAndTheContractPlaceholder)
{
    ASSERT_EQ(NombreDEtablissements(), 1u);
    // A record number, with 0 standing for "none": the end of this test gets 0 once the table is
    // empty.
    const uint32_t principal = EtablissementParDefaut();
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(NomEtablissement(principal), "Établissement principal");
    EXPECT_EQ(ChampTexteEtablissement(principal), "");
    EXPECT_TRUE(EtablissementPrincipalSansRNE());
    EXPECT_FALSE(EstMultiEtablissement());
    EXPECT_EQ(OptionPremierEtablissement(), 0);
    ASSERT_EQ(NombreDeContrats(), 1u);
    EXPECT_EQ(CodeContrat(ContratSansCode()), "");
    EXPECT_EQ(IdentContrat(ContratSansCode()), 1u);

    // The defaults again add nothing.
    InitialiserToutesLesTables();
    EXPECT_EQ(NombreDEtablissements(), 1u);
    EXPECT_EQ(NombreDeContrats(), 1u);

    // The principal establishment goes only by force; its fields change freely.
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    EXPECT_TRUE(EstEtablissementPrincipalCourant());
    EXPECT_TRUE(ModifierNomEtablissementCourant("Collège Jean Moulin"));
    // Without force the deletion of the principal establishment is refused and the record stays;
    // with true it goes and leaves the table empty.
    EXPECT_FALSE(SupprimerEtablissementCourant(false));
    EXPECT_EQ(NombreDEtablissements(), 1u);
    EXPECT_TRUE(SupprimerEtablissementCourant(true));
    EXPECT_EQ(NombreDEtablissements(), 0u);
    EXPECT_EQ(EtablissementParDefaut(), 0u);
    // With no principal establishment left the option reads 0, the same value as for a new base,
    // so 0 alone does not prove that the establishment exists.
    EXPECT_EQ(OptionPremierEtablissement(), 0);
}

TEST_F(WinEtablissementTest, RNENumbersAreUniqueCaseIgnoredAndCut)
{
    const uint32_t second = Supplementaire("0751234abc");
    ASSERT_NE(second, 0u);
    EXPECT_EQ(ChampTexteEtablissement(second), "0751234a");
    EXPECT_TRUE(EstMultiEtablissement());
    // Counts only the establishments holding a number: there are two here, but the principal one
    // still has an empty RNE.
    EXPECT_EQ(NombreEtablissementsAvecRNE(), 1u);
    EXPECT_TRUE(ExisteEtablissementDeRNE("0751234A"));
    ASSERT_TRUE(ChercherEtablissementParRNE("0751234A"));
    EXPECT_EQ(EtablissementCourant(), second);

    // The principal establishment cannot take it in another case; the table is unchanged.
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    EXPECT_FALSE(ModifierNumeroRNEEtablissementCourant("0751234A"));
    // The refused change must not leave a half-written record: the RNE is still empty, as before
    // the call.
    EXPECT_EQ(ChampTexteEtablissement(EtablissementParDefaut()), "");
    // A third establishment would hold a second empty RNE.
    EXPECT_FALSE(CreerEtablissement(1));
    EXPECT_EQ(NombreDEtablissements(), 2u);
    // The rank, the kind and the unforced deletion of an additional establishment.
    EXPECT_TRUE(ModifierRangEtablissement(second, 1));
    // A kind is given by its record number and must exist: 99 matches none and is refused.
    // GenreEtablissementDIdent turns the ident known from the file into that record number.
    EXPECT_FALSE(ModifierGenreEtablissement(second, 99));
    EXPECT_TRUE(ModifierGenreEtablissement(second, GenreEtablissementDIdent(2)));
    // The label is the kind, a space, then the name. This establishment has no name, so the space
    // stays at the end.
    EXPECT_EQ(LibelleEtablissement(second), "Collège ");
    ASSERT_TRUE(ChercherEtablissement(second));
    EXPECT_TRUE(SupprimerEtablissementCourant(false));
    EXPECT_FALSE(EtablissementExiste(second));
}

TEST_F(WinEtablissementTest, TheCurrentLayoutByteForByte)
{
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    ASSERT_TRUE(ModifierNomEtablissementCourant("Lycée Pasteur"));
    ASSERT_TRUE(ModifierAdresseEtablissementCourant("1 rue de Paris"));
    ASSERT_TRUE(ModifierGenreEtablissementCourant(GenreEtablissementDIdent(3)));
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0921234X"));
    ASSERT_TRUE(ModifierCPEtablissementCourant("92000"));
    ASSERT_TRUE(ModifierVilleEtablissementCourant("Nanterre"));
    ASSERT_TRUE(ModifierAcademieEtablissementCourant("Versailles"));
    ASSERT_TRUE(ModifierDepartementEtablissementCourant("Hauts-de-Seine"));
    ASSERT_TRUE(ModifierTelSecretariatEtablissementCourant("0101"));
    ASSERT_TRUE(ModifierTelScolariteEtablissementCourant("0202"));
    ASSERT_TRUE(ModifierFaxEtablissementCourant("0303"));
    ASSERT_TRUE(ModifierDateFichiersGEPEtablissementCourant(45000));
    ASSERT_TRUE(ModifierAnneeScolaireSTSEtablissementCourant(2024));
    ASSERT_TRUE(ModifierOrigineConstructionEtablissementCourant(2));
    ASSERT_TRUE(ModifierCheminExportSolvaneEtablissementCourant("C:\\Export"));
    // Status, sensible mark and STS RNE have no routine of this table.
    ASSERT_TRUE(cadre::ModifierCourant(TableEtablissement, 0x0F, [](void* a) {
        // The three fields are written straight into the record, so the text needs its offset and
        // its capacity of 9 given by hand.
        auto& e = *static_cast<TEtablissement*>(a);
        e.Statut = 1;
        e.Sensible = 1;
        cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNESTS), 9, "0921234Y");
    }, true));

    // Offsets count from the start of the record; integers stand as they are and each text is
    // preceded by a length byte. The RNE at 524 thus takes 9 bytes, up to the postcode at 533. The
    // kind at 520 is the ident 3, not its record number. The name is Windows-1252, and its literal
    // is split after \xE9 because the following "e" is a hexadecimal digit and would be read as
    // part of the escape.
    std::vector<uint8_t> attendu = Fiche(1000, {{0, IdentEtablissement(EtablissementCourant())}, {260, 0}, {520, 3},
                                                {732, 2024}},
                                         {{4, "Lyc\xE9" "e Pasteur"},
                                          {264, "1 rue de Paris"},
                                          {524, "0921234X"},
                                          {533, "92000"},
                                          {539, "Nanterre"},
                                          {570, "Versailles"},
                                          {601, "Hauts-de-Seine"},
                                          {642, "0101"},
                                          {663, "0202"},
                                          {684, "0303"},
                                          {720, "0921234Y"},
                                          {739, "C:\\Export"}});
    // The date is a double at bytes 712 to 719, just before the STS RNE at 720. It and the single
    // bytes below are added by hand, since the lists above hold only integers and texts.
    octets::PutDouble(&attendu[712], 45000);
    // Status, sensible mark and origin take one byte each at 736, 737 and 738; the length byte of
    // the export path follows directly at 739.
    attendu[736] = 1;
    attendu[737] = 1;
    attendu[738] = 2;
    // Starts at zero so that gaps the writer does not fill, such as those between aligned fields,
    // compare equal to the expected record.
    std::vector<uint8_t> o(1000, 0);
    cadre::EcrireArticle(TableEtablissement, *cadre::Etat(TableEtablissement),
                         cadre::Article<TEtablissement>(TableEtablissement), o.data());
    EXPECT_EQ(o, attendu);
    EXPECT_EQ(cadre::DispositionCourante(TableEtablissement).taille, 1000u);

    // And back through a whole base image.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The tables are emptied before the image is read, so the values checked below can come only
    // from the image and not from what was in memory.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    EXPECT_EQ(NomEtablissementCourant(), "Lycée Pasteur");
    // Kind, name and number are joined without looking for repeated words: the kind "Lycée" stands
    // before a name that itself begins with "Lycée".
    EXPECT_EQ(LibelleCompletEtablissementCourant(), "Lycée Lycée Pasteur - 0921234X");
    EXPECT_EQ(NumeroRNESTSEtablissementCourant(), "0921234Y");
    EXPECT_EQ(StatutEtablissementPrincipal(), 1);
    EXPECT_TRUE(SensibleEtablissement(EtablissementCourant()));
    EXPECT_EQ(OptionPremierEtablissement(), 2);
    EXPECT_EQ(CheminExportSolvaneEtablissementCourant(), "C:\\Export");
}

TEST_F(WinEtablissementTest, OlderLayoutsByVersion)
{
    cadre::EtatTable& e = *cadre::Etat(TableEtablissement);
    struct Cas {
        TypeVersion version;
        uint32_t taille;
        double date;
        uint8_t statut, sensible, origine;
        std::string chemin;
    };
    // Each version is paired with the record size it must select. The 720-byte layout has no byte
    // for the origin, so the reader derives it from the files date: 44000 gives 1 and 0 gives 0.
    // Where the byte exists it wins over the date, as in the 728-byte case, where the date is
    // 44000 but the origin stays 3.
    const Cas cas[] = {
        {Version(11, 0, 0, 9), 720, 44000, 0, 0, 1, ""}, // a GEP files date: built from GEP
        {Version(10, 0, 0, 0), 720, 0, 0, 0, 0, ""},
        {Version(11, 0, 1, 0), 728, 44000, 1, 1, 3, ""},
        {Version(12, 0, 6, 9), 984, 0, 1, 0, 2, "D:\\Solvane"},
        {Version(12, 0, 7, 0), 1000, 0, 1, 0, 2, "D:\\Solvane"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableEtablissement, c.version);
        ASSERT_EQ(l.taille, c.taille);
        std::vector<uint8_t> fiche = Fiche(c.taille, {{0, 7}, {260, 1}, {520, 2}}, {{4, "Ancien"}, {524, "0331234Z"}});
        octets::PutDouble(&fiche[712], c.date);
        // What follows byte 719 in the 728 and 984-byte layouts, and in the current one.
        const size_t statut = c.taille == 1000 ? 736 : 720;
        // The 720-byte records end right after the date, so writing these bytes there would run
        // past the vector. In the 1000-byte layout the STS RNE and the school year come first and
        // push the whole group 16 bytes on: 720 becomes 736, and the path moves from 723 to 739.
        if (c.taille > 720) {
            fiche[statut] = c.statut;
            fiche[statut + 1] = c.sensible;
            fiche[statut + 2] = c.origine;
        }
        if (c.taille >= 984) {
            const size_t chemin = c.taille == 1000 ? 739 : 723;
            // Length byte first, then the text: "D:\Solvane" writes 10 at 723 and its characters
            // from 724, or at 739 and 740 in the current layout.
            fiche[chemin] = uint8_t(c.chemin.size());
            std::memcpy(&fiche[chemin + 1], c.chemin.data(), c.chemin.size());
        }
        TEtablissement lu{};
        ASSERT_TRUE(cadre::LireArticle(TableEtablissement, e, l, fiche.data(), &lu, 3));
        // The unary plus passes gtest a temporary integer rather than a reference to the record's
        // field, and makes one-byte fields print as numbers in a failure message.
        EXPECT_EQ(+lu.Ident, 7u);
        EXPECT_EQ(+lu.RangEtablissement, 1);
        // The record on file holds the ident 2; after reading, the field holds the record number
        // of that kind.
        EXPECT_EQ(+lu.GenreEtablissement, GenreEtablissementDIdent(2));
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TEtablissement, NumeroRNE), 9), "0331234Z");
        EXPECT_EQ(+lu.Statut, c.statut);
        EXPECT_EQ(+lu.Sensible, c.sensible);
        EXPECT_EQ(+lu.OrigineConstruction, c.origine);
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TEtablissement, CheminExportSolvane), 256), c.chemin);
        // These two fields exist only in the current layout, and the case using that layout leaves
        // them at zero, so all five must read as empty.
        EXPECT_EQ(lu.NumeroRNESTS[0], 0);
        EXPECT_EQ(+lu.AnneeScolaireSTS, 0);
    }
    // A kind that cannot be found drops the establishment; no kind is kept as none.
    const cadre::Disposition& l = cadre::DispositionCourante(TableEtablissement);
    TEtablissement lu{};
    EXPECT_FALSE(cadre::LireArticle(TableEtablissement, e, l, Fiche(1000, {{0, 7}, {520, 77}}).data(), &lu, 0));
    EXPECT_TRUE(cadre::LireArticle(TableEtablissement, e, l, Fiche(1000, {{0, 7}, {520, 0}}).data(), &lu, 0));
    EXPECT_EQ(+lu.GenreEtablissement, 0u);
}

TEST_F(WinEtablissementTest, TextsAndDump)
{
    // The dates compared below, above all the month written "mars", need the French format
    // settings.
    RestoreFrenchFormatSettings();
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    ASSERT_TRUE(ModifierGenreEtablissementCourant(GenreEtablissementDIdent(2)));
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0751234A"));
    // An unset date gives an empty text, not the calendar day that a zero date value would stand
    // for.
    EXPECT_EQ(TexteDateFichiersGEPEtablissementCourant("dd/mm/yyyy"), "");
    ASSERT_TRUE(ModifierDateFichiersGEPEtablissementCourant(EncodeDate(2024, 3, 5)));
    EXPECT_EQ(TexteDateFichiersGEPEtablissementCourant("dd/mm/yyyy"), "05/03/2024");
    EXPECT_TRUE(EstBaseGEPMonoEtablissement());
    EXPECT_TRUE(ExisteEtablissementAvecDateGEP());
    struct Cas {
        uint8_t valeur;
        std::string statut, origine;
    };
    // One value goes into both fields to walk through their texts together. Statuses from 2 on
    // share one text, while the origin has four texts and becomes empty at 4. The last case leaves
    // 4 in both fields, which the dump below relies on.
    for (const Cas& c : {Cas{0, "PUBLIC", "Nouvelle base"}, Cas{1, "PRIVE", "GEP"}, Cas{2, "statut inconnu", "STSWEB"},
                         Cas{3, "statut inconnu", "Autre"}, Cas{4, "statut inconnu", ""}}) {
        ASSERT_TRUE(cadre::ModifierCourant(TableEtablissement, 0x0F, [&](void* a) {
            static_cast<TEtablissement*>(a)->Statut = c.valeur;
            static_cast<TEtablissement*>(a)->OrigineConstruction = c.valeur;
        }, true));
        EXPECT_EQ(TexteStatutEtablissementCourant(), c.statut);
        EXPECT_EQ(TexteOrigineConstructionEtablissementCourant(), c.origine);
    }
    EXPECT_EQ(TexteSensibleEtablissementCourant(), "Faux");
    EXPECT_EQ(LibelleCompletEtablissementCourant(), "Collège Établissement principal - 0751234A");
    // Each bit of the mask switches on one item: bit 0 the record number, 4 the rank, 6 the kind,
    // 7 the RNE, 15 the files date, 18 the status, 20 the origin. A bit left out drops its item,
    // as the next dump shows with bit 6 alone.
    EXPECT_EQ(TracerEtablissementCourant((1u << 0) | (1u << 4) | (1u << 6) | (1u << 7) | (1u << 15) | (1u << 18) |
                                         (1u << 20)),
              "Etablissement : N°1; RangEtablissement = '0'; GenreEtablissement = 2; NumeroRNE = '0751234A'; "
              "Date Fichiers GEP = '05 mars 2024'; Statut = 'statut inconnu'; OrigineConstruction = '';");
    // True in the fourth place adds a second line for the linked kind, indented by two spaces.
    // True in the fifth place alone adds nothing.
    EXPECT_EQ(TracerEtablissementCourant(1u << 6, "", 0, true),
              "Etablissement : GenreEtablissement = 2;\r\n  GenreEtablissement");
    EXPECT_EQ(TracerEtablissementCourant(1u << 6, "", 0, false, true), "Etablissement : GenreEtablissement = 2;");
}

TEST_F(WinEtablissementTest, TheCheckDeletesAnEstablishmentWhoseKindIsGoneButThePrincipal)
{
    const uint32_t second = Supplementaire("0751234A");
    // The kinds must be valid when they are given, so the broken links are made afterwards by
    // deleting the kinds with XiSupprimer. SupprimerGenreEtablissementCourant would not do, since
    // it moves the establishments to the placeholder kind.
    ASSERT_TRUE(ModifierGenreEtablissement(second, GenreEtablissementDIdent(2)));
    ASSERT_TRUE(ModifierGenreEtablissement(EtablissementParDefaut(), GenreEtablissementDIdent(3)));
    // Both kinds go behind the table's back.
    for (uint32_t ident : {2u, 3u})
        ASSERT_TRUE(cadre::Chercher(TableGenreEtablissement, GenreEtablissementDIdent(ident)) &&
                    XiSupprimer(cadre::Handle(TableGenreEtablissement)));
    MessagesEnregistres boite;
    TNetXi* t = BaseCourante()->ChercherTable("ETABLISSEMENT");
    ASSERT_NE(t, nullptr);
    // With the last flag set the check shows one message per establishment whose kind is missing,
    // the principal one included, and returns false.
    EXPECT_FALSE(t->SurVerifier(*t, false, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{
                                  "NumeroGenreEtablissement incorrect pour le Etablissement Etablissement : N°1;",
                                  "NumeroGenreEtablissement incorrect pour le Etablissement Etablissement : N°2;"}));
    boite.Effacer();
    // With the two flags swapped nothing is shown and the result is still false. Only record 1 is
    // left afterwards: the principal establishment is kept although its kind is missing too.
    EXPECT_FALSE(t->SurVerifier(*t, true, false));
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_EQ(NombreDEtablissements(), 1u);
    EXPECT_TRUE(EtablissementExiste(1));
    EXPECT_FALSE(EtablissementExiste(second));
}

TEST_F(WinEtablissementTest, DeletingAKindGivesItsEstablishmentsThePlaceholder)
{
    ASSERT_TRUE(CreerGenreEtablissement("École"));
    const uint32_t ecole = GenreEtablissementDIdent(4);
    ASSERT_TRUE(ModifierGenreEtablissement(EtablissementParDefaut(), ecole));
    ASSERT_TRUE(cadre::Chercher(TableGenreEtablissement, ecole));
    // A kind in use is reported as not deletable, yet the unforced deletion goes through; its
    // establishments then take the kind without label, so no link is left pointing at a deleted
    // record.
    EXPECT_TRUE(GenreEtablissementCourantNonSupprimable());
    ASSERT_TRUE(SupprimerGenreEtablissementCourant(false));
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    EXPECT_EQ(+cadre::Article<TEtablissement>(TableEtablissement)->GenreEtablissement, GenreEtablissementSansLibelle());
}

// Kinds of treatment of an import's establishment.
TEST_F(WinEtablissementTest, ControllingTheEstablishmentOfAnImport)
{
    struct Cas {
        int32_t traitement;
        std::string rne;      // imported
        std::string actuel;   // RNE of the principal establishment, before
        std::string second;   // RNE of an additional establishment, none when empty
        int32_t reponse;      // to the confirmation
        bool attendu;
        bool principalEnSortie;
        std::string message;  // given back in the message place
        std::string rneApres; // of the principal establishment, after
        size_t boites;        // confirmations asked
    };
    const std::string dejaExistant = TraduireCleFormat("WinEtablissementEtablissementSupplementaireDejaExistant",
                                                       {std::string("0751234a")});
    const std::string limite = TraduireCleFormat("WinEtablissementLimiteNombreEtablissementAtteinte", {2});
    // Treatment 2 adds an establishment, so it fails on a number already present or when two
    // establishments exist. Treatment 3 gives the number to a principal establishment without one,
    // unless another holds it: "0752222C" is asked about, and after OK the principal still has an
    // empty RNE. With treatments 5 and 6 a different number also raises a question, and the answer
    // decides the result without changing the stored RNE. A cancelled question still gives back
    // the principal establishment.
    const Cas cas[] = {
        {0, "0751234A", "", "", 0, false, false, "Traitement inconnu", "", 0},
        {1, "0751234A", "", "", 0, true, true, "", "", 0},
        {7, "0751234A", "", "", 0, false, false, "", "", 0},
        {2, "0751234a", "0751234A", "", 0, false, false, dejaExistant, "0751234A", 0},
        {2, "0759999B", "0751234A", "0752222C", 0, false, false, limite, "0751234A", 0},
        {3, "0751234a", "", "", 0, true, true, "", "0751234A", 0},   // stored upper case, no question
        {4, "0751234a", "0751234A", "", 0, true, true, "", "0751234A", 0},
        {5, "0759999B", "0751234A", "", ResultatMessage::OK, true, true, "", "0751234A", 1},
        {6, "0759999B", "0751234A", "", ResultatMessage::Annuler, false, true, "", "0751234A", 1},
        {3, "0752222C", "", "0752222C", ResultatMessage::OK, true, true, "", "", 1}, // another has it
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.traitement) + " " + c.rne);
        // Rebuilt for each case, or the numbers and the additional establishment of the previous
        // case would count towards uniqueness and the limit of two.
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t principal = EtablissementParDefaut();
        ASSERT_TRUE(ModifierNumeroRNEEtablissement(principal, c.actuel));
        if (!c.second.empty()) {
            ASSERT_NE(Supplementaire(c.second), 0u);
        }
        MessagesEnregistres boite;
        boite.Repondre({c.reponse});
        // 99 and "rien" are marks that no result can produce. They show that the output number is
        // always written, with 0 for none, and that the message is left alone on success or after
        // a question. A refusal without a question overwrites it, even with an empty text as for
        // treatment 7.
        uint32_t sortie = 99;
        std::string message = "rien";
        EXPECT_EQ(ControlerEtablissement(c.rne, c.traitement, sortie, &message, principal), c.attendu);
        EXPECT_EQ(sortie, c.principalEnSortie ? principal : 0u);
        EXPECT_EQ(message, c.attendu || c.boites != 0 ? "rien" : c.message);
        EXPECT_EQ(ChampTexteEtablissement(principal), c.rneApres);
        ASSERT_EQ(boite.Nombre(), c.boites);
        if (c.boites != 0) {
            EXPECT_EQ(boite.Recus[0].Boutons, 12);
            EXPECT_EQ(boite.Recus[0].Titre, "Contrôle de l'établissement");
            EXPECT_NE(boite.Recus[0].Texte.find("\r\n\r\n"), std::string::npos);
        }
    }
}

TEST_F(WinEtablissementTest, ANewAdditionalEstablishmentAndTheBoxWithoutMessagePlace)
{
    ASSERT_TRUE(ModifierNumeroRNEEtablissement(EtablissementParDefaut(), "0751234A"));
    uint32_t sortie = 0;
    std::string message;
    ASSERT_TRUE(ControlerEtablissement("0759999b", 2, sortie, &message, 0));
    EXPECT_EQ(NombreDEtablissements(), 2u);
    // An added establishment keeps the number as it was given, lower case included, whereas
    // treatment 3 stores it in upper case on the principal one.
    EXPECT_EQ(ChampTexteEtablissement(sortie), "0759999b");
    ASSERT_TRUE(ChercherEtablissement(sortie));
    EXPECT_FALSE(EstEtablissementPrincipalCourant());

    // Without a message place the refusal is shown, with its title.
    MessagesEnregistres boite;
    EXPECT_FALSE(ControlerEtablissement("0751234a", 2, sortie, nullptr, 0));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::OK);
    EXPECT_EQ(boite.Recus[0].Titre, TraduireCle("WinEtablissementEtablissementImportImpossible"));
    // An unknown treatment is also shown in a box when there is no message place; the recorder
    // still holds the first box, so this one is at index 1.
    EXPECT_FALSE(ControlerEtablissement("", 9, sortie, nullptr, 0));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_FALSE(boite.Recus[1].Texte.empty());
}

// The other base of a merge, in the next slot.
class FusionEtablissementsTest : public WinEtablissementTest {
protected:
    // The destination stays in Slot and the source goes into the slot after it, so both bases are
    // open at once.
    static constexpr int32_t Autre = Slot + 1;
    void SetUp() override
    {
        WinEtablissementTest::SetUp();
        // The guard makes the other base current only until the end of this function, so each
        // merge test starts with the destination current.
        BaseCouranteGuard g(Autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
    }
    // The first number goes to the principal establishment, the others to additional ones, so the
    // list needs at least one entry; an empty text means no RNE. The last establishment added
    // stays current in that base. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    static void RNEs(int32_t base, std::vector<std::string> rnes)
    {
        BaseCouranteGuard g(base);
        ASSERT_TRUE(ModifierNumeroRNEEtablissement(EtablissementParDefaut(), rnes[0]));
        for (size_t i = 1; i < rnes.size(); ++i)
            ASSERT_NE(Supplementaire(rnes[i]), 0u);
    }
    static TNetXi& Table(int32_t base) { return *BasesOuvertes()[size_t(base)]->ChercherTable("ETABLISSEMENT"); }
};

TEST_F(FusionEtablissementsTest, TheCheckOfAMergeAsATableOfCases)
{
    struct Cas {
        std::vector<std::string> destination, source;
        bool attendu;
        uint8_t drapeau;
        std::string cle;
    };
    // At most two establishments may result. One number on each side gives two at most and passes,
    // with a flag when just one side lacks its number. Two in the destination and a new number in
    // the source would make three and is refused, even if one of the two has an empty RNE. When
    // the source has no number and the destination has two, the user has to choose.
    const Cas cas[] = {
        {{""}, {"0751234A"}, true, EtatFusion::NumeroSourceVersDestination, ""},
        {{"0751234A"}, {""}, true, EtatFusion::NumeroDestinationVersSource, ""},
        {{""}, {""}, true, 0, ""},
        {{"0751234A"}, {"0751234a"}, true, 0, ""},
        {{"0751234A"}, {"0759999B"}, true, 0, ""},
        {{""}, {"0751234A", "0759999B"}, false, 0,
         "WinEtablissementFusionImpossibleEtablissementDansSourceEtAucunDansDestination"},
        {{"0751234A", "0759999B"}, {""}, true, EtatFusion::ChoisirEtablissement, ""},
        {{"0751234A", "0759999B"}, {"0752222C"}, false, 0, "WinEtablissementFusionImpossibleNombreEtablissementTropGrand"},
        {{"0751234A", ""}, {"0752222C"}, false, 0, "WinEtablissementFusionImpossibleNombreEtablissementTropGrand"},
    };
    for (const Cas& c : cas) {
        // Tens give the destination's establishments and units the source's: 21 means two against
        // one. Cases of the same sizes share a trace.
        SCOPED_TRACE(c.destination.size() * 10 + c.source.size());
        for (int32_t base : {Slot, Autre}) {
            BaseCouranteGuard g(base);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
        }
        RNEs(Slot, c.destination);
        RNEs(Autre, c.source);
        TOptionsFusion options;
        // A flag is already set so that the comparison below also proves that the check adds its
        // own flag without erasing the others.
        options.Etat = EtatFusion::MemesCalendriers;
        std::string message;
        EXPECT_EQ(ControlerFusionEtablissements(Table(Autre), Table(Slot), options, &message), c.attendu);
        EXPECT_EQ(options.Etat, uint8_t(EtatFusion::MemesCalendriers | c.drapeau));
        EXPECT_EQ(message, c.cle.empty() ? "" : TraduireCle(c.cle));
    }
    // Without a message place the refusal is shown.
    MessagesEnregistres boite;
    // The bases still hold the last case of the table, two establishments against a third number,
    // hence the same refusal.
    TOptionsFusion options;
    EXPECT_FALSE(ControlerFusionEtablissements(Table(Autre), Table(Slot), options, nullptr));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("WinEtablissementFusionImpossibleNombreEtablissementTropGrand")});
}

TEST_F(FusionEtablissementsTest, MergesBringTheNumbersTogether)
{
    // Empty functions stand in for the hooks called at the start and end of a phase, so the merge
    // runs without them for the length of the test.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    // Flag 0x40: the source's establishment without RNE becomes the destination's.
    RNEs(Slot, {"0751234A"});
    {
        BaseCouranteGuard g(Autre);
        ASSERT_TRUE(ChercherEtablissementPrincipal() && ModifierNomEtablissementCourant("Source"));
    }
    TDonneesFusion donnees;
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[Autre].get(), 1, &donnees));
    // The options were passed in at their defaults: the merge itself ran the check and set this
    // flag.
    EXPECT_EQ(donnees.Options.Etat & EtatFusion::NumeroDestinationVersSource, EtatFusion::NumeroDestinationVersSource);
    EXPECT_EQ(NombreDEtablissements(), 1u);
    uint32_t source = 1;
    // The variable is both input and output: it enters as the source's record 1 and leaves as the
    // matching record of the destination.
    ASSERT_TRUE(AppliquerTranslation(source, ContexteTable("ETABLISSEMENT")));
    EXPECT_EQ(source, EtablissementParDefaut());

    // Flag 0x10: the RNE the user chose among the destination's.
    DetruireTranslations();
    // The translations of the first merge are dropped and started afresh; otherwise record 1 of
    // the source could still lead to the first result.
    InitialiserTranslations();
    // The principal establishment already has this number. Giving it its own number again is
    // accepted, since uniqueness is tested against the other records.
    RNEs(Slot, {"0751234A", "0759999B"});
    {
        BaseCouranteGuard g(Autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
    }
    TDonneesFusion choix;
    // The destination has two numbers and the source none, so the chosen code decides: the
    // source's establishment is mapped to the additional one and the count stays at two.
    choix.Options.CodeEtablissement = "0759999B";
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[Autre].get(), 1, &choix));
    EXPECT_EQ(NombreDEtablissements(), 2u);
    source = 1;
    ASSERT_TRUE(AppliquerTranslation(source, ContexteTable("ETABLISSEMENT")));
    EXPECT_EQ(ChampTexteEtablissement(source), "0759999B");
}

TEST_F(FusionEtablissementsTest, AnotherNumberComesInAsTheAdditionalEstablishment)
{
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    RNEs(Slot, {"0751234A"});
    RNEs(Autre, {"0759999B"});
    {
        BaseCouranteGuard g(Autre);
        // The source's establishment gets a kind so that the label checked after the merge shows
        // the link arriving in the destination.
        ASSERT_TRUE(ModifierGenreEtablissement(EtablissementParDefaut(), GenreEtablissementDIdent(2)));
    }
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[Autre].get(), 1, nullptr));
    EXPECT_EQ(NombreDEtablissements(), 2u);
    uint32_t source = 1;
    ASSERT_TRUE(AppliquerTranslation(source, ContexteTable("ETABLISSEMENT")));
    ASSERT_TRUE(ChercherEtablissement(source));
    EXPECT_EQ(ChampTexteEtablissementCourant(), "0759999B");
    EXPECT_FALSE(EstEtablissementPrincipalCourant());
    EXPECT_EQ(LibelleGenreDeEtablissementCourant(), "Collège");
    EXPECT_EQ(ChampTexteEtablissement(EtablissementParDefaut()), "0751234A");
}

TEST_F(FusionEtablissementsTest, APassThreeMergeWritesOverThePrincipalEstablishmentWhateverIsCurrent)
{
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    RNEs(Slot, {"0751234A", "0759999B"});
    // The last establishment created by RNEs is the current one, here the additional "0759999B".
    const uint32_t second = EtablissementCourant();
    {
        BaseCouranteGuard g(Autre);
        ASSERT_TRUE(ChercherEtablissementPrincipal() && ModifierNomEtablissementCourant("Source"));
        ASSERT_TRUE(ModifierNumeroRNEEtablissement(EtablissementParDefaut(), "0752222C"));
    }
    const uint32_t identPrincipal = IdentEtablissement(EtablissementParDefaut());
    // The additional establishment is made current on purpose: the merge has to look up the
    // principal one itself, or it would write the source's fields over this record.
    ASSERT_TRUE(ChercherEtablissement(second));
    // The merge check refuses two establishments against a third number, but pass three replaces
    // the principal one instead of adding, so the count stays at two. The name and RNE come from
    // the source, while the ident stays the destination's.
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[Autre].get(), 3, nullptr));
    EXPECT_EQ(NombreDEtablissements(), 2u);
    EXPECT_EQ(NomEtablissement(EtablissementParDefaut()), "Source");
    EXPECT_EQ(ChampTexteEtablissement(EtablissementParDefaut()), "0752222C");
    EXPECT_EQ(IdentEtablissement(EtablissementParDefaut()), identPrincipal);
    EXPECT_EQ(ChampTexteEtablissement(second), "0759999B");
    EXPECT_NE(NomEtablissement(second), "Source");
}

TEST_F(WinEtablissementTest, AfterLoadingTheSourceNamesAreRecomputedForTheMainBaseOrAMergedOne)
{
    int appels = 0;
    // The hook only counts its calls. The counter is declared first, so it outlives the installed
    // function that refers to it.
    TInstallationCrochet nom(CrochetsDesEtablissements().NomLogicielGestion, [&] { ++appels; });
    TNetXi* t = BaseCourante()->ChercherTable("ETABLISSEMENT");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->SurApresLecture(*t));
    EXPECT_EQ(appels, 0); // slot 20 outside a merge
    // This flag is global and reset by hand. The check in between is an EXPECT, because a failing
    // ASSERT would leave the test with the flag still set for those that follow.
    FusionEnCours = true;
    EXPECT_TRUE(t->SurApresLecture(*t));
    FusionEnCours = false;
    EXPECT_EQ(appels, 1);
    // The hooks lent to the after-load steps and to the transfer.
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    ASSERT_TRUE(ModifierOrigineConstructionEtablissements(1));
    EXPECT_EQ(CrochetsDApresChargement().OptionPremierEtablissement(), 1);
    const TEtablissementsTransfert& e = CrochetsDuTransfert().Etablissements;
    EXPECT_EQ(e.DeRang(0), EtablissementParDefaut());
    // The base has no additional establishment, so rank 1 gives 0.
    EXPECT_EQ(e.DeRang(1), 0u);
    EXPECT_EQ(e.OptionPremierEtablissement(), 1);
}

TEST_F(WinEtablissementTest, AfterLoadingTheMainBaseOutsideAMerge)
{
    int appels = 0;
    TInstallationCrochet nom(CrochetsDesEtablissements().NomLogicielGestion, [&] { ++appels; });
    // Taken before the tables are recreated, so that everything below works on slot 0. Here the
    // rule is the reverse of the other slots: the names are recomputed outside a merge and not
    // during one, so the count stays at 1 after the second call.
    vok::test::GardeEmplacementBase zero(0);
    RecreerToutesLesTables();
    TNetXi* t = BaseCourante()->ChercherTable("ETABLISSEMENT");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->SurApresLecture(*t));
    EXPECT_EQ(appels, 1);
    FusionEnCours = true;
    EXPECT_TRUE(t->SurApresLecture(*t));
    FusionEnCours = false;
    EXPECT_EQ(appels, 1);
}

TEST_F(WinEtablissementTest, ContractsTheirCodeAndLabels)
{
    // A contract code holds one character: "12" is stored as "1", which is why creating "1" next
    // is refused as a duplicate.
    ASSERT_TRUE(CreerContrat("12"));
    EXPECT_EQ(CodeContratCourant(), "1");
    EXPECT_FALSE(CreerContrat("1"));
    EXPECT_EQ(NombreDeContrats(), 2u);
    // A contract can also be built in steps: clear the current record, set its fields, then add
    // it. Uniqueness is tested only when it is added.
    InitialiserContratCourant();
    FixerCodeContratCourant("b");
    FixerCodeGestionContratCourant("MA");
    ASSERT_TRUE(AjouterContratCourant());
    const uint32_t b = ContratDIdent(3);
    // Ident 3 follows the placeholder and "1". Without a long label the management code serves as
    // label, and without that the code itself; an unknown number gives an empty text.
    EXPECT_EQ(LibelleContrat(b), "MA");
    EXPECT_EQ(LibelleContrat(ContratDIdent(2)), "1");
    EXPECT_EQ(LibelleContrat(ContratSansCode()), "");
    EXPECT_EQ(LibelleContrat(77), "");
    InitialiserContratCourant();
    FixerCodeContratCourant("B");
    EXPECT_FALSE(AjouterContratCourant());
    // The refused "B" is still in the current record, so "b" must be found again before its labels
    // are set. The search cuts "bz" to one character as well.
    ASSERT_TRUE(ChercherContratDeCode("bz"));
    FixerLabelCourtContratCourant("Sous contrat d'association");
    FixerLabelLongContratCourant("Privé sous contrat");
    ASSERT_TRUE(XiModifier(cadre::Handle(TableContrat)));

    // The 64-byte record, byte for byte.
    std::vector<uint8_t> attendu = Fiche(64, {{0, 3}}, {{4, "b"}, {6, "MA"}, {9, "Sous contr"}, {20, "Priv"}});
    // The long label is finished by hand, since "é" is one byte on file. The builder wrote a
    // length of 4 at byte 20 and "Priv" at 21 to 24; the length becomes 18, 0xE9 goes to 25, and
    // the 13 remaining characters fill 26 to 38.
    attendu[20] = 18; // Windows-1252 on file
    attendu[25] = 0xE9;
    std::memcpy(&attendu[26], " sous contrat", 13);
    attendu[39] = 0;
    std::vector<uint8_t> o(64, 0);
    cadre::EcrireArticle(TableContrat, *cadre::Etat(TableContrat), cadre::Article<TContrat>(TableContrat), o.data());
    EXPECT_EQ(o, attendu);
    EXPECT_EQ(LibelleContratCourant(), "Privé sous contrat");
    EXPECT_EQ(TracerContrat(b, 0b1111101), "Contrat : N°3; Ident = 3; Code = 'b'; CodeGestion = 'MA'; "
                                           "LabelCourt = 'Sous contr'; LabelLong = 'Privé sous contrat';");
    // An unknown number gives a line of its own instead of an empty text, indented here by the 2
    // passed last.
    EXPECT_EQ(TracerContrat(9, 1, "", 2), "  Contrat N°9 inconnu");
}

TEST_F(FusionEtablissementsTest, MergingContractsKeepsOneOfACode)
{
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(CreerContrat("3"));
    {
        BaseCouranteGuard g(Autre);
        ASSERT_TRUE(CreerContrat("4"));
        ASSERT_TRUE(CreerContrat("3"));
    }
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[Autre].get(), 1, nullptr));
    // The placeholder and "3" exist on both sides and are not doubled; only "4" is added, which
    // makes three.
    EXPECT_EQ(NombreDeContrats(), 3u);
    uint32_t trois = 3; // "3" in the other base
    ASSERT_TRUE(AppliquerTranslation(trois, ContexteTable("CONTRAT")));
    // The same code has ident 3 in the source and 2 in the destination, because "4" was created
    // first in the source. The translation has to follow the code, not the ident.
    EXPECT_EQ(trois, ContratDIdent(2));
    uint32_t vide = 1;
    ASSERT_TRUE(AppliquerTranslation(vide, ContexteTable("CONTRAT")));
    EXPECT_EQ(vide, ContratSansCode());
}

} // namespace test_win_etablissement
