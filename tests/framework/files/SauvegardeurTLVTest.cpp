/*
 * Pins the binary format in which a property tree is saved, byte for byte, and the way damaged
 * data is refused. Bloc assembles expected or faulty blocks by hand, independently of the writer,
 * so that a mistake made alike in writing and reading would still be seen. Ecrire and Lire pass
 * trees through memory streams, and Refus returns the message of an expected refusal. LireTLV
 * returns the number of entries of unknown type and replaces the tree's content only when the
 * whole block could be read.
 */
#include "framework/files/SauvegardeurTLV.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/base/Streams.h"
#include "support/ArbresProprietes.h"
#include "support/DossierTemporaire.h"

namespace {

using Octets = std::vector<uint8_t>;

// Blocks written out by hand from the layout: magic, count, then name length, name, type, size, payload.
struct Bloc {
    Octets o;
    Bloc& Texte(std::string_view t)
    {
        o.insert(o.end(), t.begin(), t.end());
        return *this;
    }
    // Lowest byte first: 1000000, or 0x000F4240, gives 40 42 0F 00. The cast to unsigned makes the
    // shifts well defined for negative values, so -1 gives four FF bytes.
    Bloc& I32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            o.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    Bloc& U8(uint8_t v)
    {
        o.push_back(v);
        return *this;
    }
    Bloc& Brut(std::initializer_list<uint8_t> octets)
    {
        o.insert(o.end(), octets);
        return *this;
    }
    Bloc& Entete(int32_t nombre) { return Texte("TLVtlv").I32(nombre); }
    // The length counts bytes, not characters.
    Bloc& Nom(std::string_view nom) { return I32(int32_t(nom.size())).Texte(nom); }
    // The size field is taken from the payload, so an entry built here is consistent. Cases with a
    // wrong size write the fields one by one instead.
    Bloc& Entree(std::string_view nom, uint8_t genre, std::initializer_list<uint8_t> charge)
    {
        Nom(nom).U8(genre).I32(int32_t(charge.size()));
        return Brut(charge);
    }
};

Octets Ecrire(const TProprietes& p)
{
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(&p, flux);
    return flux.Octets();
}

int32_t Lire(TProprietes& p, const Octets& octets, std::string_view origine = {})
{
    TMemoryStream flux(octets);
    return TSauvegardeurTLV::LireTLV(p, flux, origine);
}

// Another exception type is not caught and fails the test, and an accepted block records a
// failure.
std::string Refus(const Octets& octets, TProprietes& p, std::string_view origine = {})
{
    try {
        Lire(p, octets, origine);
    } catch (const EExceptionSauvegardeurTLV& e) {
        return e.Message;
    }
    ADD_FAILURE() << "bloc accepté";
    return {};
}

TEST(SauvegardeurTLV, EmptySettingsAreTenBytesAndNothingIsWrittenWithoutSettings)
{
    TProprietes vide;
    // Six bytes of magic and four for a count of zero.
    const Octets attendu = Bloc().Entete(0).o;
    EXPECT_EQ(Ecrire(vide), attendu);
    TProprietes relu;
    relu.Ajouter("Reste", ValeurEntier(1));
    EXPECT_EQ(Lire(relu, attendu), 0);
    EXPECT_EQ(relu.Nombre(), 0) << "la lecture remplace ce que tenait l'arbre";

    TMemoryStream flux;
    // Null settings produce no bytes at all, not even the header that an empty tree gets.
    TSauvegardeurTLV::EcrireTLV(nullptr, flux);
    EXPECT_EQ(flux.Size(), 0);
}

TEST(SauvegardeurTLV, EveryTypeIsWrittenByteForByteInSortedOrderAndReadBack)
{
    TProprietes p;
    // Added out of order: the block holds them in the tree's order, case not counting.
    p.Ajouter("h", ValeurBooleen(true));
    p.Ajouter("G", ValeurChaine(""));
    p.Ajouter("f", ValeurChaine("Été"));
    p.Ajouter("E", ValeurExtended(1.0));
    p.Ajouter("d", ValeurInt64(-2));
    p.Ajouter("C", ValeurCardinal(0xA1B2C3D4u));
    p.Ajouter("b", ValeurEntier(-1));
    // Parents go in before their children, since a dotted path needs its sets to exist.
    p.Ajouter("A", ValeurProprietes(new TProprietes));
    p.Ajouter("A.B", ValeurProprietes(new TProprietes));
    p.Ajouter("A.B.c", ValeurEntier(7));
    const uint8_t ensemble[2] = {0x81, 0x02};
    p.AjouterEnsemble("i", ensemble, 2);
    const uint8_t bloc[3] = {9, 8, 7};
    p.Inserer("j", TProprietes::TValeurProp::CreerBloc(bloc, 3), false);

    Bloc attendu;
    // The count covers the top level only: A, b, C, d, E, f, G, h, i and j. The entries under A
    // are counted by the headers of their own sets.
    attendu.Entete(10);
    // A nested set (type 6) has no size field: its own header follows the type directly.
    attendu.Nom("A").U8(6).Entete(1).Nom("B").U8(6).Entete(1).Entree("c", 0, {7, 0, 0, 0});
    attendu.Entree("b", 0, {0xFF, 0xFF, 0xFF, 0xFF});
    attendu.Entree("C", 1, {0xD4, 0xC3, 0xB2, 0xA1});
    attendu.Entree("d", 2, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // 1.0 as the 80-bit real: the explicit leading bit of the mantissa, then the exponent 0x3FFF.
    attendu.Entree("E", 3, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F});
    // Three bytes, one per character, where the UTF-8 text in memory takes five.
    attendu.Entree("f", 4, {0xC9, 't', 0xE9}); // Windows-1252
    attendu.Entree("G", 4, {});
    attendu.Entree("h", 5, {1});
    // Whatever length was given, a set is written as 32 bytes: the two given and 30 zeros. Since
    // C++17 the chain before resize is evaluated before its argument, so size() already counts the
    // two bytes.
    attendu.Nom("i").U8(7).I32(32).Brut({0x81, 0x02}).o.resize(attendu.o.size() + 30, 0);
    attendu.Entree("j", 8, {9, 8, 7});
    ASSERT_EQ(Ecrire(p), attendu.o);

    TProprietes relu;
    EXPECT_EQ(Lire(relu, attendu.o), 0);
    // The comparison covers the whole tree, and the two reads below show that the text is back in
    // UTF-8 and that nested paths work.
    EXPECT_TRUE(vok::test::ProprietesEgales(relu, p));
    EXPECT_EQ(relu.LireChaine("f", ""), "Été");
    EXPECT_EQ(relu.LireEntier("A.B.c", 0), 7);
}

TEST(SauvegardeurTLV, UnknownTypesAreCountedAndWrongSizesSkippedSilently)
{
    // Type 9 (a later version's) with three bytes, then an ordinary entry.
    const Octets inconnu = Bloc().Entete(2).Entree("X", 9, {1, 2, 3}).Entree("Y", 0, {5, 0, 0, 0}).o;
    TProprietes p;
    // The size field lets the reader step over a payload it does not understand and go on with Y.
    EXPECT_EQ(Lire(p, inconnu), 1);
    EXPECT_FALSE(p.Existe("X"));
    EXPECT_EQ(p.LireEntier("Y", 0), 5);

    // The unknown entries of nested sets count at the top.
    const Octets imbrique = Bloc().Entete(1).Nom("N").U8(6).Entete(2).Entree("a", 12, {}).Entree("b", 200, {1}).o;
    EXPECT_EQ(Lire(p, imbrique), 2);
    // The set itself is kept, though both of its entries were skipped.
    EXPECT_TRUE(p.Existe("N"));

    // An integer of eight bytes is left out without a count.
    const Octets large = Bloc().Entete(1).Entree("Z", 0, {1, 2, 3, 4, 5, 6, 7, 8}).o;
    // Zero here means no unknown type, not that everything was read: Z is dropped because an
    // integer must have four bytes.
    EXPECT_EQ(Lire(p, large), 0);
    EXPECT_EQ(p.Nombre(), 0);
}

TEST(SauvegardeurTLV, ReadingStopsAtTheEndOfTheBlockInsideALargerStream)
{
    TProprietes p;
    p.Ajouter("Marge", ValeurEntier(3));
    TMemoryStream flux;
    flux.WriteBuffer("avant", 5);
    TSauvegardeurTLV::EcrireTLV(&p, flux);
    const int64_t fin = flux.Position();
    flux.WriteBuffer("apres", 5);
    // The block starts after the five bytes of "avant", so reading has to work from the current
    // position and not from the start of the stream.
    flux.SetPosition(5);
    TProprietes relu;
    EXPECT_EQ(TSauvegardeurTLV::LireTLV(relu, flux), 0);
    // The stream is left just after the block, where a caller can go on reading what follows.
    EXPECT_EQ(flux.Position(), fin);
    EXPECT_EQ(relu.LireEntier("Marge", 0), 3);
}

// Outside bytes: each count and size is weighed against what the stream holds; a refusal names the file and the
// entry, and leaves the settings and the stream's position as they were.
TEST(SauvegardeurTLV, DamagedBlocksAreRefusedNamingFileAndEntryAndChangeNothing)
{
    struct Cas {
        const char* quoi;
        Octets octets;
        std::string message;
    };
    // The innermost header announces an entry that is not there, but reading never gets that far:
    // 70 sets are wrapped around it and the refusal comes at a path of 65 names.
    Octets profond = Bloc().Entete(1).o;
    for (int i = 0; i < 70; ++i)
        profond = [&] {
            // The new block is complete before it is assigned, because it copies the previous
            // value of profond.
            Bloc b;
            b.Entete(1).Nom("n").U8(6);
            b.o.insert(b.o.end(), profond.begin(), profond.end());
            return b.o;
        }();
    // Messages give the entry's number while its name is not yet known, and its path afterwards.
    // The wrong magic is shown as the hexadecimal of the bytes read: "tlvTLV" is 74 6C 76 54 4C
    // 56. Counts are refused from the header alone when too few bytes remain: in the nested case,
    // Haut takes 4 + 4 + 1 + 4 = 13 bytes, while two entries need at least 20.
    const std::vector<Cas> cas = {
        {"en-tête inversé", Bloc().Texte("tlvTLV").I32(0).o,
         "Header \"TLVtlv\" non respecté, trouvé $746C76544C56 (fichier « prefs.tlv »)"},
        {"bloc coupé dans l'en-tête", Bloc().Texte("TLV").o, "Erreur de lecture du flux (fichier « prefs.tlv »)"},
        {"nombre négatif", Bloc().Entete(-3).o, "Corruption : header indique -3 propriétés (fichier « prefs.tlv »)"},
        {"nombre que les octets ne peuvent tenir", Bloc().Entete(1000000).Entree("A", 5, {1}).o,
         "Corruption : header indique 1000000 propriétés (fichier « prefs.tlv »)"},
        {"nom vide", Bloc().Entete(1).I32(0).U8(5).I32(1).U8(1).o,
         "Corruption : nom de propriété vide (fichier « prefs.tlv », entrée n° 1)"},
        {"nom plus long que le reste", Bloc().Entete(1).I32(0x7FFFFFF0).Texte("ABCDEFGHIJ").o,
         "Erreur de lecture du flux (fichier « prefs.tlv », entrée n° 1)"},
        {"taille négative", Bloc().Entete(2).Entree("A", 5, {1}).Nom("Marge").U8(0).I32(-1).Brut({0, 0, 0, 0}).o,
         "Corruption : taille de propriété vide (fichier « prefs.tlv », propriété « Marge »)"},
        {"taille plus grande que le reste", Bloc().Entete(1).Nom("Logo").U8(8).I32(0x40000000).Brut({1, 2, 3, 4, 5, 6}).o,
         "Erreur de lecture du flux (fichier « prefs.tlv », propriété « Logo »)"},
        {"ensemble imbriqué abîmé", Bloc().Entete(1).Nom("Marge").U8(6).Texte("TLVtlv").I32(2).Entree("Haut", 4, {}).o,
         "Corruption : header indique 2 propriétés (fichier « prefs.tlv », propriété « Marge »)"},
        {"nom en double", Bloc().Entete(2).Entree("Haut", 5, {1}).Entree("HAUT", 5, {0}).o,
         "La liste de chaînes n'autorise pas les doublons (fichier « prefs.tlv », propriété « HAUT »)"},
        {"imbrication sans fin", profond,
         "Le flux contient des objets imbriqués trop profondément. (fichier « prefs.tlv », propriété « "
             + [] {
                   std::string c = "n";
                   // One name and 64 more give the 65 names of the path.
                   for (int i = 1; i < 65; ++i)
                       c += ".n";
                   return c;
               }()
             + " »)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        TProprietes p;
        // This entry must survive the refusal. Some cases, such as the duplicate name, fail on
        // their second entry, so a reader that filled the tree as it went would already have
        // changed it.
        p.Ajouter("Avant", ValeurEntier(42));
        EXPECT_EQ(Refus(c.octets, p, "prefs.tlv"), c.message);
        EXPECT_EQ(p.Nombre(), 1);
        EXPECT_EQ(p.LireEntier("Avant", 0), 42) << "les réglages en mémoire restent ceux d'avant";
        TMemoryStream flux(c.octets);
        flux.SetPosition(0);
        TProprietes q;
        EXPECT_THROW(TSauvegardeurTLV::LireTLV(q, flux), EExceptionSauvegardeurTLV);
        // The failed read puts the stream back where it started, so the caller could try something
        // else on the same bytes.
        EXPECT_EQ(flux.Position(), 0);
    }
}

TEST(SauvegardeurTLV, AFileStreamNamesItsFile)
{
    vok::test::DossierTemporaire dossier("vok-tlv");
    const std::string fichier = dossier.Fichier("Preferences.tlv");
    // Five entries announced and none present, which is enough to be refused at the header.
    const Octets abime = Bloc().Entete(5).o;
    vok::test::EcrireFichier(fichier, std::string(abime.begin(), abime.end()));
    TFileStream flux(fichier, TFileStream::TMode::fmOpenRead);
    TProprietes p;
    try {
        // No origin is passed, so the path in the message has to come from the file stream itself.
        TSauvegardeurTLV::LireTLV(p, flux);
        ADD_FAILURE() << "bloc accepté";
    } catch (const EExceptionSauvegardeurTLV& e) {
        EXPECT_EQ(e.Message, "Corruption : header indique 5 propriétés (fichier « " + fichier + " »)");
    }
}

} // namespace
