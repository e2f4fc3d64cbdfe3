/*
 * Checks guardian records end to end: their byte image in three layouts, the uniqueness of their
 * key, the setters, the hooks they call, deletion, checking with repair, the text dump and the
 * walks. The tests build rows through the fixture's helpers and then work on the table's current
 * record, which creating, finding or reading a row replaces. Guardian calls with Courant in their
 * name act on that record, so the right row has to be current before them; the others take a
 * record number, and the helpers return 0 when no row was made.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "model/records/Civilites.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/Responsables.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace test_responsables {

using vok::test::MessagesEnregistres;

TypeVersion Version(uint32_t a, uint32_t b, uint32_t c)
{
    TypeVersion v{};
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    return v;
}

// Builds an expected record image: zeros, then 32-bit numbers, then texts, each at its byte
// offset. A text is a length byte followed by its characters, so DUPONT at 4 puts 6 at offset 4
// and the letters at 5 to 10. Offsets are not checked against taille, so every entry has to fit.
std::vector<uint8_t> Fiche(size_t taille, std::initializer_list<std::pair<size_t, uint32_t>> entiers,
                           std::initializer_list<std::pair<size_t, std::string_view>> textes = {})
{
    std::vector<uint8_t> o(taille, 0);
    for (auto [position, valeur] : entiers)
        octets::PutU32(&o[position], valeur);
    for (auto [position, texte] : textes) {
        o[position] = uint8_t(texte.size());
        std::copy(texte.begin(), texte.end(), o.begin() + std::ptrdiff_t(position) + 1);
    }
    return o;
}

// Countries 1 to 9 exist, country n known under the Ident 200 + n.
constexpr uint32_t BasePays = 200;

class ResponsablesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 38;
    ResponsablesTest() : TablesDeTest(Slot, {&TableResponsable, &TableCivilite, &TableVille, &TablePays}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Set before the first country is created, so that the idents run from 201 to 209 and an
        // image holding 203 can't be confused with record number 3.
        cadre::Etat(TablePays)->dernierIdent = BasePays;
        for (int n = 1; n <= 9; ++n)
            EXPECT_TRUE(CreerPays("PAYS" + std::to_string(n), "NATION" + std::to_string(n), std::to_string(n)));
        EXPECT_EQ(IdentPays(3), BasePays + 3);
    }
    using R = TResponsable;
    static R& Courant() { return *cadre::Article<R>(TableResponsable); }
    // Reuses a civility that already exists; either way the row is left current and its number is
    // read from the handle.
    static uint32_t Civilite(std::string_view libelle)
    {
        if (!ChercherCiviliteParLibelle(libelle) && !CreerCivilite(libelle))
            return 0;
        return XiNumeroCourant(cadre::Handle(TableCivilite));
    }
    static uint32_t Ville(std::string_view libelle)
    {
        return CreerVille(libelle) ? XiNumeroCourant(cadre::Handle(TableVille)) : 0;
    }
    static uint32_t Responsable(std::string_view nom, std::string_view prenoms, std::string_view adresse1,
                                uint32_t civilite)
    {
        return CreerResponsable(nom, prenoms, adresse1, civilite) ? XiNumeroCourant(&Courant()) : 0;
    }
    // largeur is the whole field width, length byte included: 21 holds 20 characters.
    static std::string Texte(const R& r, size_t membre, uint16_t largeur)
    {
        return cadre::LireTexte(&r, uint16_t(membre), largeur);
    }
    static std::vector<uint8_t> Ecrit()
    {
        std::vector<uint8_t> o(cadre::DispositionCourante(TableResponsable).taille, 0);
        cadre::EcrireArticle(TableResponsable, *cadre::Etat(TableResponsable), &Courant(), o.data());
        return o;
    }
};

TEST_F(ResponsablesTest, GuardiansAreWrittenByteForByteAndReadInEveryLayout)
{
    const uint32_t c = Civilite("Mme");
    const uint32_t v = Ville("LYON");
    ASSERT_NE(c, 0u);
    ASSERT_NE(v, 0u);
    const uint32_t r = Responsable("DUPONT", "Anne", "1 rue A", c);
    ASSERT_NE(r, 0u);
    R& e = Courant();
    const uint8_t motDePasse[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0xFF};
    std::memcpy(e.MotDePasse, motDePasse, 16);
    struct T {
        size_t membre;
        uint16_t largeur;
        std::string_view texte;
    };
#define CHAMP(nom, texte) T{offsetof(R, nom), uint16_t(sizeof(R::nom)), texte}
    for (const T& t : {CHAMP(Adresse2, "A2"), CHAMP(Adresse3, "A3"), CHAMP(Adresse4, "A4"), CHAMP(CodePostal, "69001"),
                       CHAMP(EMail, "a@d.fr"), CHAMP(Telephone, "0102"), CHAMP(TelephonePortable, "0607"),
                       CHAMP(AutreTelephone, "0908")})
        cadre::PoserTexte(&e, uint16_t(t.membre), t.largeur, t.texte);
#undef CHAMP
    e.Ville = v;
    e.Pays = 3;
    e.SeulResponsable = 1;
    e.DestinataireBulletin = 1;
    e.NumeroSituation = 7;
    e.NumeroCategorieSociale = -2;
    e.AvecSMS = 1;
    // Town, country and civility are stored as idents, not record numbers: country 3 becomes 203.
    // The offsets follow from the widths: the name at 4 takes 21 bytes, so the first names start
    // at 25, and 26 bytes later the address starts at 51. The postal code ends at 189 and the town
    // waits until 192, a multiple of four.
    std::vector<uint8_t> attendu =
        Fiche(348,
              {{0, 1}, {192, IdentVille(v)}, {196, 203}, {332, IdentCivilite(c)}, {336, 7}, {340, uint32_t(-2)}},
              {{4, "DUPONT"}, {25, "Anne"}, {51, "1 rue A"}, {84, "A2"}, {117, "A3"}, {150, "A4"}, {183, "69001"},
               {200, "a@d.fr"}, {269, "0102"}, {290, "0607"}, {311, "0908"}});
    // Single bytes that Fiche can't place: two flags right after the 51-byte e-mail field (200 +
    // 51 = 251), the password at 253 and the SMS flag at 344.
    attendu[251] = 1;
    attendu[252] = 1;
    std::copy(motDePasse, motDePasse + 16, attendu.begin() + 253);
    attendu[344] = 1;
    EXPECT_EQ(Ecrit(), attendu);

    // The older layouts, from their own tables of offsets; 25-character lines fill the wider fields.
    const std::string a25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // Here an address line takes 26 bytes instead of 33, there are two of them and no country, so
    // the town sits at 112. A 25-character line fills its field to the last byte.
    std::vector<uint8_t> f264 =
        Fiche(264, {{0, 1}, {112, IdentVille(v)}, {248, IdentCivilite(c)}, {252, 7}, {256, uint32_t(-2)}},
              {{4, "DUPONT"}, {25, "Anne"}, {51, a25}, {77, "A2"}, {103, "69001"}, {116, "a@d.fr"}, {185, "0102"},
               {206, "0607"}, {227, "0908"}});
    f264[167] = 1;
    f264[168] = 1;
    std::copy(motDePasse, motDePasse + 16, f264.begin() + 169);
    f264[260] = 1;
    // Same as the 264-byte image up to offset 227; without the third telephone the civility comes
    // at 228, and there is no SMS flag.
    std::vector<uint8_t> f240 =
        Fiche(240, {{0, 1}, {112, IdentVille(v)}, {228, IdentCivilite(c)}, {232, 7}, {236, uint32_t(-2)}},
              {{4, "DUPONT"}, {25, "Anne"}, {51, a25}, {77, "A2"}, {103, "69001"}, {116, "a@d.fr"}, {185, "0102"},
               {206, "0607"}});
    f240[167] = 1;
    f240[168] = 1;
    std::copy(motDePasse, motDePasse + 16, f240.begin() + 169);
    struct Cas {
        TypeVersion version;
        const std::vector<uint8_t>* fiche;
        bool neuf, autre;
        std::string adresse1;
    };
    const Cas cas[] = {{Version(11, 9, 9), &f240, false, false, a25},
                       {Version(12, 5, 0), &f264, false, true, a25},
                       {Version(13, 0, 0), &attendu, true, true, "1 rue A"}};
    cadre::EtatTable& etat = *cadre::Etat(TableResponsable);
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.fiche->size());
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableResponsable, k.version);
        // Asserted before reading, since LireArticle is given no length: a larger layout would run
        // past the end of a smaller image.
        ASSERT_EQ(l.taille, k.fiche->size());
        R lu{};
        // Planted so that a layout without a country has to reset the field; left untouched it
        // would still show 5.
        lu.Pays = 5;
        ASSERT_TRUE(cadre::LireArticle(TableResponsable, etat, l, k.fiche->data(), &lu, 0));
        EXPECT_EQ(Texte(lu, offsetof(R, Nom), 21), "DUPONT");
        EXPECT_EQ(Texte(lu, offsetof(R, Prenoms), 26), "Anne");
        EXPECT_EQ(Texte(lu, offsetof(R, Adresse1), 33), k.adresse1);
        EXPECT_EQ(Texte(lu, offsetof(R, Adresse2), 33), "A2");
        EXPECT_EQ(Texte(lu, offsetof(R, Adresse3), 33), k.neuf ? "A3" : "");
        EXPECT_EQ(Texte(lu, offsetof(R, Adresse4), 33), k.neuf ? "A4" : "");
        EXPECT_EQ(Texte(lu, offsetof(R, CodePostal), 6), "69001");
        EXPECT_EQ(+lu.Ville, v);
        EXPECT_EQ(+lu.Pays, k.neuf ? 3u : 0u);
        EXPECT_EQ(Texte(lu, offsetof(R, EMail), 51), "a@d.fr");
        EXPECT_EQ(+lu.SeulResponsable, 1);
        EXPECT_EQ(+lu.DestinataireBulletin, 1);
        EXPECT_EQ(std::vector<uint8_t>(lu.MotDePasse, lu.MotDePasse + 16),
                  std::vector<uint8_t>(motDePasse, motDePasse + 16));
        EXPECT_EQ(Texte(lu, offsetof(R, Telephone), 21), "0102");
        EXPECT_EQ(Texte(lu, offsetof(R, TelephonePortable), 21), "0607");
        EXPECT_EQ(Texte(lu, offsetof(R, AutreTelephone), 21), k.autre ? "0908" : "");
        EXPECT_EQ(+lu.Civilite, c);
        EXPECT_EQ(+lu.NumeroSituation, 7);
        EXPECT_EQ(+lu.NumeroCategorieSociale, -2);
        EXPECT_EQ(+lu.AvecSMS, k.autre ? 1 : 0);
    }

    // An unknown civility, or an unknown non-zero town or country, drops the record.
    struct Cas2 {
        size_t position;
        uint32_t valeur;
        bool lu;
    };
    const cadre::Disposition& g = cadre::DispositionCourante(TableResponsable);
    // Offset 332 is the civility, 192 the town, 196 the country. Zero is accepted for the last two
    // but not for the civility, and 299 fails because the country idents stop at 209.
    for (Cas2 k : {Cas2{332, 0, false}, Cas2{332, 999, false}, Cas2{192, 999, false}, Cas2{192, 0, true},
                   Cas2{196, 299, false}, Cas2{196, 0, true}}) {
        std::vector<uint8_t> fiche = attendu;
        octets::PutU32(&fiche[k.position], k.valeur);
        R lu{};
        EXPECT_EQ(cadre::LireArticle(TableResponsable, etat, g, fiche.data(), &lu, 0), k.lu) << k.position;
    }
}

// The key is name, first names, first address line and civility, compared without regard to case.
// Records a and b differ in civility alone, which is why both may exist and why giving b the
// civility of a is refused.
TEST_F(ResponsablesTest, TheKeyIsUniqueCaseIgnoredAndSettersCheckTheirReferences)
{
    const uint32_t m = Civilite("M."), mme = Civilite("Mme");
    const uint32_t a = Responsable("MARTIN", "Paul", "2 rue B", m);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(Responsable("martin", "PAUL", "2 RUE B", m), 0u);
    const uint32_t b = Responsable("MARTIN", "Paul", "2 rue B", mme);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(Responsable("X", "Y", "Z", 999), 0u);
    EXPECT_EQ(NombreDeResponsables(), 2u);
    EXPECT_TRUE(ChercherResponsableParCle("Martin", "paul", "2 rue b", mme));
    EXPECT_EQ(XiNumeroCourant(&Courant()), b);

    // Giving b the civility of a fails and leaves the stored record as it was.
    EXPECT_FALSE(ModifierCiviliteResponsable(b, m));
    EXPECT_EQ(LibelleCiviliteResponsable(b), "Mme");
    EXPECT_FALSE(ModifierCiviliteResponsable(b, 999));
    EXPECT_FALSE(ModifierVilleResponsable(b, 999));
    EXPECT_FALSE(ModifierPaysResponsable(b, 42));
    EXPECT_TRUE(ModifierPaysResponsable(b, 4));
    EXPECT_EQ(PaysResponsable(b), 4u);
    const uint32_t v = Ville("PARIS");
    EXPECT_TRUE(ModifierVilleResponsable(b, v));
    EXPECT_EQ(VilleResponsable(b), v);
    EXPECT_TRUE(ModifierVilleResponsable(b, 0));
    EXPECT_EQ(VilleResponsable(b), 0u);
    EXPECT_TRUE(ModifierAvecSMSResponsable(b, true));
    EXPECT_EQ(TexteAvecSMSResponsable(b), "OUI");
    EXPECT_EQ(TexteAvecSMSResponsable(a), "NON");

    // Texts are cut to their field.
    ASSERT_TRUE(cadre::Chercher(TableResponsable, a));
    EXPECT_TRUE(ModifierNomResponsableCourant(std::string(30, 'N')));
    EXPECT_EQ(NomResponsable(a), std::string(20, 'N'));
    EXPECT_TRUE(ModifierTelephoneResponsable(a, NormaliserTelephone("01 23-45 67-89")));
    EXPECT_EQ(TelephoneResponsable(a), "0123456789");
    EXPECT_EQ(CiviliteEtNomResponsable(b), "Mme MARTIN");
    EXPECT_EQ(NomCompletResponsable(b), "Mme Paul MARTIN");
    EXPECT_EQ(NomResponsable(999), "");
}

// The lambdas write into appels, declared before the two hooks so that it outlives them. The
// expected list has two entries: neither creating the guardian nor the refused civility 999 calls
// a hook.
TEST_F(ResponsablesTest, TheCouncilParticipantFollowsTheNameAndTheCivility)
{
    std::vector<std::string> appels;
    TInstallationCrochet<std::function<void(uint32_t, std::string_view)>> renommer{
        CrochetsDesResponsables().RenommerParticipantConseil,
        [&](uint32_t r, std::string_view nom) { appels.push_back(std::to_string(r) + ":" + std::string(nom)); }};
    TInstallationCrochet<std::function<void(uint32_t, uint32_t)>> civilite{
        CrochetsDesResponsables().CiviliteParticipantConseil,
        [&](uint32_t r, uint32_t c) { appels.push_back(std::to_string(r) + ":c" + std::to_string(c)); }};
    const uint32_t m = Civilite("M."), mme = Civilite("Mme");
    const uint32_t r = Responsable("DUPONT", "Jean", "", m);
    ASSERT_NE(r, 0u);
    // Joined to the name, this text is cut after 30 characters, which take 33 bytes in UTF-8, so a
    // cut counted in bytes would give a shorter result.
    ASSERT_TRUE(ModifierPrenomsResponsableCourant("\xC3\x89lise Marie Th\xC3\xA9r\xC3\xA8se Ang\xC3\xA8le"));
    ASSERT_TRUE(ModifierCiviliteResponsableCourant(mme));
    EXPECT_FALSE(ModifierCiviliteResponsableCourant(999));
    const std::string n = std::to_string(r);
    // 30 characters, the accented ones whole.
    EXPECT_EQ(appels, (std::vector<std::string>{n + ":DUPONT \xC3\x89lise Marie Th\xC3\xA9r\xC3\xA8se Ang",
                                                n + ":c" + std::to_string(mme)}));
}

TEST_F(ResponsablesTest, TelephonesAreNormalisedAndListsDeleted)
{
    struct Cas {
        std::string_view entree, sortie;
    };
    // Spaces and dashes go, then the result is cut to 20 digits: the last case has 22 and loses
    // the final 11.
    for (Cas k : {Cas{"01 23-45", "012345"}, Cas{"", ""}, Cas{"- -", ""},
                  Cas{"01 02 03 04 05 06 07 08 09 10 11", "01020304050607080910"}})
        EXPECT_EQ(NormaliserTelephone(k.entree), k.sortie) << k.entree;
    EXPECT_EQ(SupprimerCaractere('a', "banana"), "bnn");

    TListeCardinaux vide{};
    InitialiserListeCardinaux(vide);
    EXPECT_TRUE(SupprimerResponsables(vide));
    LibererListeCardinaux(vide);
    const uint32_t c = Civilite("M.");
    const uint32_t a = Responsable("A", "a", "", c), b = Responsable("B", "b", "", c);
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    AjouterEnFinDeListe(a, liste);
    AjouterEnFinDeListe(b, liste);
    // A successful deletion also empties the list it was given; the list still has to be released
    // afterwards.
    EXPECT_TRUE(SupprimerResponsables(liste));
    EXPECT_EQ(NombreDeResponsables(), 0u);
    EXPECT_EQ(liste.Nombre, 0u);
    LibererListeCardinaux(liste);
}

TEST_F(ResponsablesTest, TheCheckRunsItsThreeTestsAndTheDumpHidesThePassword)
{
    const uint32_t c = Civilite("M.");
    const uint32_t r = Responsable("DURAND", "Luc", "3 rue C", c);
    ASSERT_NE(r, 0u);
    std::memset(Courant().MotDePasse, 'S', 16);
    ASSERT_TRUE(XiModifier(&Courant()));
    const std::string suffixe = "Responsable : N\xC2\xB0" + std::to_string(r) + ";";
    // The mask sets bits 0 to 22 except bit 1 (8388607 - 2 = 8388605), and the dump expected for
    // it shows no country. The password, filled with the letter S above, comes out as three stars.
    EXPECT_EQ(TracerResponsable(r, (uint64_t(1) << 23) - 1 - 2),
              "Responsable : N\xC2\xB0" + std::to_string(r) +
                  "; Ident = 1; Nom = 'DURAND'; Prenoms = 'Luc'; Adresse1 = '3 rue C'; Adresse2 = ''; Adresse3 = ''; "
                  "Adresse4 = ''; CodePostal = ''; Ville = 0; EMail = ''; NumeroSituation = 0; "
                  "NumeroCategorieSociale = 0; Civilite = " +
                  std::to_string(c) +
                  "; SeulResponsable = Faux; DestinataireBulletin = Faux; MotDePasse = '***'; Telephone = ''; "
                  "TelephonePortable = ''; AutreTelephone = ''; AvecSMS = NON;");
    // The literal is split because 9 is a hexadecimal digit: written together, the escape would
    // swallow both digits of 99. The last argument, 2, gives the two leading spaces.
    EXPECT_EQ(TracerResponsable(99, 1, "x", 2), "  Responsable N\xC2\xB0" "99 inconnu x");

    // A civility, a town and a country that no longer exist: the three tests run, each repaired.
    Courant().Civilite = 999;
    // Written straight into the record and then stored, because the setters refuse unknown
    // references.
    Courant().Ville = 888;
    Courant().Pays = 77;
    ASSERT_TRUE(XiModifier(&Courant()));
    {
        MessagesEnregistres messages;
        // This call reports without repairing: the next one still returns false, as it finds
        // faults and repairs them. After that the civility points to the row without a label,
        // since 0 is not valid there, while town and country become 0.
        EXPECT_FALSE(VerifierResponsableCourant(false, true));
        EXPECT_EQ(messages.Textes(), (std::vector<std::string>{
                                         "NumeroCivilite incorrect pour le Responsable " + suffixe,
                                         "NumeroVille incorrect pour le responsable " + suffixe,
                                         "NumeroPays incorrect pour le responsable " + suffixe,
                                     }));
    }
    EXPECT_FALSE(VerifierResponsableCourant(true, false));
    ASSERT_TRUE(cadre::Chercher(TableResponsable, r));
    EXPECT_EQ(+Courant().Civilite, CiviliteSansLibelle());
    EXPECT_EQ(+Courant().Ville, 0u);
    EXPECT_EQ(+Courant().Pays, 0u);
    TNetXi& t = *BaseCourante()->ChercherTable("RESPONSABLE");
    // Once the record is repaired, the check reached through the table's name finds nothing wrong.
    EXPECT_TRUE(t.SurVerifier(t, true, true));
}

TEST_F(ResponsablesTest, WalkersByTownAndCountryFillASortedList)
{
    const uint32_t c = Civilite("M."), lyon = Ville("LYON"), nice = Ville("NICE");
    const uint32_t a = Responsable("A", "", "", c), b = Responsable("B", "", "", c), d = Responsable("D", "", "", c);
    ASSERT_TRUE(ModifierVilleResponsable(d, lyon));
    ASSERT_TRUE(ModifierVilleResponsable(a, lyon));
    ASSERT_TRUE(ModifierVilleResponsable(b, nice));
    ASSERT_TRUE(ModifierPaysResponsable(b, 3));
    ASSERT_TRUE(ModifierPaysResponsable(d, 3));
    // Collects what a walk visits. Each record is added twice to show that the list keeps one
    // copy, and the routine answers false so that the walk goes on. The numbers are copied out
    // before the list is released.
    const auto liste = [](const std::function<bool(const std::function<bool()>&)>& parcourir) {
        TListeCardinaux l{};
        parcourir([&] {
            AjouterResponsableCourantALaListe(l);
            AjouterResponsableCourantALaListe(l);
            return false;
        });
        std::vector<uint32_t> v(l.Elements, l.Elements + l.Nombre);
        LibererListeCardinaux(l);
        return v;
    };
    // The list is sorted by record number; min and max avoid assuming that numbers follow the
    // order of creation.
    EXPECT_EQ(liste([&](const auto& r) { return ParcourirResponsablesDeVille(lyon, r); }),
              (std::vector<uint32_t>{std::min(a, d), std::max(a, d)}));
    EXPECT_EQ(liste([&](const auto& r) { return ParcourirResponsablesDePays(3, r); }),
              (std::vector<uint32_t>{std::min(b, d), std::max(b, d)}));
    // Country 0 selects the guardians without a country, and only a was left that way.
    EXPECT_EQ(liste([&](const auto& r) { return ParcourirResponsablesDePays(0, r); }), (std::vector<uint32_t>{a}));
    // The walk stops at the first true answer.
    int vus = 0;
    // Three guardians exist, but the second call answers true, so the walk ends there and hands
    // that true back.
    EXPECT_TRUE(ParcourirResponsables(3, [&] { return ++vus == 2; }));
    EXPECT_EQ(vus, 2);
}

} // namespace test_responsables
