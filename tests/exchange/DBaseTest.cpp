/*
 * Exercises the reading and writing of dBase tables against bytes laid out by hand, so that a
 * mistake shared by the reader and the writer can't hide. Dbf builds input for the reading tests;
 * Exemple and EcrireExemple drive the writer. A TFichierDBase is opened or started anew, used and
 * then closed with DBaseFermer, its Tampon holding one record at a time that the reading and
 * writing calls address by field name. The fixture gives each test a temporary folder, records the
 * messages shown and restores the two global settings, DBaseSupprimerEspaces and DBaseModeErreur,
 * that tests change.
 */
#include "exchange/DBase.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/base/Dictionnaire.h"
#include "platform/EcritureSure.h"
#include "framework/base/Streams.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using Octets = std::vector<uint8_t>;

// A field as the descriptor table lays it out.
struct ChampBrut {
    std::string Nom;
    char Type;
    uint8_t Longueur;
    uint8_t Decimales = 0;
};

// Lowest byte first: 130 is stored as 0x82 0x00 and 300 as 0x2C 0x01.
void AjouterU16(Octets& o, uint16_t v)
{
    o.push_back(uint8_t(v));
    o.push_back(uint8_t(v >> 8));
}

// A file laid out by hand: the 32-byte header, one 32-byte descriptor per field, 0x0D 0x00, the records
// (deletion byte included) and 0x1A.
Octets Dbf(const std::vector<ChampBrut>& champs, const std::vector<std::string>& articles, int64_t nombre = -1)
{
    // Starts at 1 for the deletion byte: fields of 6, 6 and 30 bytes make a record of 43.
    uint16_t longueurArticle = 1;
    for (const ChampBrut& c : champs)
        longueurArticle = uint16_t(longueurArticle + c.Longueur);
    Octets o{0x03, 0x5F, 0x04, 0x1C};
    // A negative nombre means the true number of records; another value goes into the header as
    // given, which lets a test announce more records than are there.
    const auto n = uint32_t(nombre < 0 ? int64_t(articles.size()) : nombre);
    for (int i = 0; i < 4; ++i)
        o.push_back(uint8_t(n >> (8 * i)));
    // For three fields 32 + 96 + 2 = 130, the offset of the first record; the 2 counts 0x0D and
    // 0x00.
    AjouterU16(o, uint16_t(32 + 32 * champs.size() + 2));
    AjouterU16(o, longueurArticle);
    o.resize(32, 0);
    for (const ChampBrut& c : champs) {
        // Offsets within a descriptor are counted from debut: name from 0 to 10 padded with zeros,
        // type at 11, length at 16, decimals at 17. Each resize fills the gap up to the next one.
        const size_t debut = o.size();
        o.insert(o.end(), c.Nom.begin(), c.Nom.end());
        o.resize(debut + 11, 0);
        o.push_back(uint8_t(c.Type));
        o.resize(debut + 16, 0);
        o.push_back(c.Longueur);
        o.push_back(c.Decimales);
        o.resize(debut + 32, 0);
    }
    o.push_back(0x0D);
    o.push_back(0x00);
    for (const std::string& a : articles) {
        // A record typed with the wrong width would shift the ones after it, so the mismatch is
        // reported here.
        EXPECT_EQ(a.size(), longueurArticle);
        o.insert(o.end(), a.begin(), a.end());
    }
    o.push_back(0x1A);
    return o;
}

// Counts the process's open descriptors through /proc. The directory being read adds one of its
// own, the same in each call, so two counts can be compared but neither is exact.
int DescripteursOuverts()
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

class DBaseTest : public ::testing::Test {
protected:
    vok::test::DossierTemporaire dossier{"vok-dbase"};
    vok::test::MessagesEnregistres boites;
    // Initialised when the fixture is built, before the test body runs, so these two hold the
    // settings to put back.
    bool supprimerEspaces = DBaseSupprimerEspaces;
    uint8_t modeErreur = DBaseModeErreur;

    // Runs even after a failed assertion, so the settings don't leak into the next test. The loop
    // sees what boites still holds; messages dropped by Effacer aren't checked.
    void TearDown() override
    {
        // The engine shows its errors with the OK button, as information.
        for (const vok::test::MessageRecu& m : boites.Recus) {
            EXPECT_EQ(m.Boutons, BoutonsMessage::OK);
            EXPECT_EQ(m.Genre, 0);
        }
        DBaseSupprimerEspaces = supprimerEspaces;
        DBaseModeErreur = modeErreur;
    }
    std::string Chemin(const char* nom) const { return dossier.Fichier(nom); }
    std::vector<std::string> Messages() const { return boites.Textes(); }

    static Octets Lire(const std::string& nom)
    {
        const std::string o = vok::test::LireFichier(nom);
        return Octets(o.begin(), o.end());
    }
    static void Ecrire(const std::string& nom, const Octets& o)
    {
        vok::test::EcrireFichier(nom, std::string_view(reinterpret_cast<const char*>(o.data()), o.size()));
    }

    // The three fields of the worked example: N6.2, C6, C30.
    static void Exemple(const std::string& nom, TFichierDBase& f)
    {
        // The order of the calls fixes the place in the record: after the deletion byte, NUM
        // starts at 1, CODE at 7 and LIBELLE at 13.
        DBaseNouveau(nom, f);
        EXPECT_EQ(DBaseAjouterChamp("NUM", tcdNumerique, 6, f, 2), 6);
        DBaseAjouterChamp("CODE", tcdCaractere, 6, f);
        DBaseAjouterChamp("LIBELLE", tcdCaractere, 30, f);
    }
    // Writes the example with the given rows (number, code, label).
    void EcrireExemple(const std::string& nom, const std::vector<std::tuple<double, std::string, std::string>>& lignes)
    {
        TFichierDBase f;
        Exemple(nom, f);
        size_t i = 0;
        // The callback fills the record buffer and returns false to have it written, then is
        // called again. True ends the file without writing a record, so two rows take three calls.
        DBaseEcrireFichier(f, nullptr,
                           [&](TFichierDBase& d) {
                               if (i == lignes.size())
                                   return true;
                               DBaseEcrireNombre(d, "NUM", std::get<0>(lignes[i]));
                               DBaseEcrireChaine(d, "CODE", std::get<1>(lignes[i]));
                               DBaseEcrireChaine(d, "LIBELLE", std::get<2>(lignes[i]));
                               ++i;
                               return false;
                           },
                           nullptr);
        DBaseFermer(f);
    }
};

TEST_F(DBaseTest, EcritLaDispositionDesTables)
{
    EcrireExemple(Chemin("E.DBF"), {{3.14159, "AB", "Français"}, {808080, "CDEFGHIJ", ""}});
    Octets attendu{0x03, 0x5F, 0x04, 0x1C, 2, 0, 0, 0, 130, 0, 43, 0};
    attendu.resize(32, 0);
    for (const auto& [nom, type, longueur, decimales] :
         std::vector<std::tuple<std::string, char, uint8_t, uint8_t>>{
             {"NUM", 'N', 6, 2}, {"CODE", 'C', 6, 0}, {"LIBELLE", 'C', 30, 0}}) {
        Octets d(32, 0);
        std::copy(nom.begin(), nom.end(), d.begin());
        d[11] = uint8_t(type);
        d[16] = longueur;
        d[17] = decimales;
        attendu.insert(attendu.end(), d.begin(), d.end());
    }
    attendu.push_back(0x0D);
    attendu.push_back(0x00);
    // "Français" in the DOS page: ç is 0x87.
    for (const std::string& a : {std::string(" ") + "  3.14" + "AB    " + "Fran\x87" "ais" + std::string(22, ' '),
                                 std::string(" ") + "808080" + "CDEFGH" + std::string(30, ' ')})
        attendu.insert(attendu.end(), a.begin(), a.end());
    attendu.push_back(0x1A);
    EXPECT_EQ(attendu.size(), 32u + 3 * 32 + 2 + 2 * 43 + 1);
    EXPECT_EQ(Lire(Chemin("E.DBF")), attendu);

    // The same bytes through a stream, as the column export writes them.
    TFichierDBase f;
    Exemple("", f);
    TMemoryStream flux;
    // Written first, while the record count is still zero. The loop raises the count in the header
    // buffer alone, and DBaseTerminerFlux has to bring it into the stream along with the final
    // 0x1A for the bytes to match.
    DBaseEcrireEntete(flux, f);
    for (auto [num, code, libelle] : std::vector<std::tuple<double, const char*, const char*>>{
             {3.14159, "AB", "Français"}, {808080, "CDEFGHIJ", ""}}) {
        // The buffer is reused from one record to the next. Blanks clear the previous row and give
        // the deletion byte its space, which marks a record in use.
        std::fill(f.Tampon.begin(), f.Tampon.end(), ' ');
        DBaseEcrireNombre(f, "NUM", num);
        DBaseEcrireChaine(f, "CODE", code);
        DBaseEcrireChaine(f, "LIBELLE", libelle);
        octets::PutU32(f.Entete.data() + 4, f.NombreArticles() + 1);
        flux.WriteBuffer(f.Tampon.data(), int32_t(f.Tampon.size()));
    }
    DBaseTerminerFlux(flux, f);
    EXPECT_EQ(flux.Octets(), attendu);
    DBaseFermer(f);
}

TEST_F(DBaseTest, EcritChaqueTypeDeChamp)
{
    struct Cas {
        char type;
        uint8_t longueur, decimales;
        double nombre;
        std::string texte, attendu;
    };
    const double date = EncodeDate(2024, 3, 5);
    // A number gives up decimals to fit: 999.995 rounds to 1000.00, seven characters for a width
    // of 6, and is cut to "1000.0". Rounding follows the decimal value, so 2.675 becomes 2.68
    // although its double lies slightly below. Large integers keep 15 significant digits, and -0.2
    // rounds to 0 without a sign. In text, a character the DOS page lacks, such as €, becomes a
    // question mark. Dates of zero or less leave the field blank.
    const std::vector<Cas> cas{
        {'C', 6, 0, 0, "abc", "abc   "},
        {'C', 6, 0, 0, "abcdefgh", "abcdef"},
        {'C', 4, 0, 0, "é€ç", "\x82?\x87 "},
        {'N', 6, 2, 3.14159, "", "  3.14"},
        {'N', 6, 2, 808080, "", "808080"},
        {'N', 7, 2, 808080, "", "808080."},
        {'N', 6, 2, -1.5, "", " -1.50"},
        {'N', 6, 2, 2.675, "", "  2.68"},
        {'N', 6, 2, 0.005, "", "  0.01"},
        {'N', 6, 2, 999.995, "", "1000.0"},
        {'N', 4, 0, 0, "", "   0"},
        {'N', 4, 0, -0.2, "", "   0"},
        {'N', 20, 0, 123456789012345678.0, "", "  123456789012346000"},
        {'N', 12, 4, 0.1 + 0.2, "", "      0.3000"},
        // An integer part that does not fit is not cut into another number.
        {'N', 6, 2, 1234567, "", "******"},
        {'N', 5, 0, -12345, "", "*****"},
        {'N', 5, 0, std::nan(""), "", "*****"},
        {'D', 8, 0, date, "", "20240305"},
        {'D', 8, 0, 0, "", "        "},
        {'D', 8, 0, -3, "", "        "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(1, c.type) + " " + c.attendu);
        TFichierDBase f;
        DBaseNouveau("", f);
        const auto type = c.type == 'C' ? tcdCaractere : c.type == 'N' ? tcdNumerique : tcdDate;
        // A two-byte field in front moves CHAMP to offset 3. The three blanks expected before the
        // value are the deletion byte and that field, so a write that strayed in front of CHAMP
        // would show.
        DBaseAjouterChamp("X", tcdCaractere, 2, f);
        DBaseAjouterChamp("CHAMP", type, c.longueur, f, c.decimales);
        std::fill(f.Tampon.begin(), f.Tampon.end(), ' ');
        if (c.type == 'C')
            DBaseEcrireChaine(f, "CHAMP", c.texte);
        else if (c.type == 'N')
            DBaseEcrireNombre(f, "CHAMP", c.nombre);
        else
            DBaseEcrireDate(f, "CHAMP", c.nombre);
        EXPECT_EQ(std::string(f.Tampon.begin(), f.Tampon.end()), "   " + c.attendu);
        DBaseFermer(f);
    }
}

TEST_F(DBaseTest, UnNomLongEstCoupeADixCaracteres)
{
    TFichierDBase f;
    DBaseNouveau("", f);
    DBaseAjouterChamp("ABCDEFGHIJKL", tcdCaractere, 3, f);
    // Ten characters and a closing zero fill the 11 bytes of the name. The length passed to
    // std::string keeps that zero, at which the literal would otherwise end.
    EXPECT_EQ(std::string(f.Champs[0].Descripteur.begin(), f.Champs[0].Descripteur.begin() + 11),
              std::string("ABCDEFGHIJ\0", 11));
    // The stored name is cut, the name searched for isn't, and case counts: a field added under a
    // longer name must be asked for by its first ten characters.
    EXPECT_EQ(DBaseChamp(f, "ABCDEFGHIJKL"), nullptr);
    ASSERT_NE(DBaseChamp(f, "ABCDEFGHIJ"), nullptr);
    EXPECT_EQ(DBaseChamp(f, "abcdefghij"), nullptr);
    DBaseFermer(f);
}

TEST_F(DBaseTest, EcrireDansUnChampDUnAutreTypeLeve)
{
    TFichierDBase f;
    DBaseNouveau("T.DBF", f);
    DBaseAjouterChamp("TEXTE", tcdCaractere, 4, f);
    DBaseAjouterChamp("NOMBRE", tcdNumerique, 4, f);
    const std::string blanc(f.Tampon.size(), ' ');
    std::fill(f.Tampon.begin(), f.Tampon.end(), ' ');
    const auto attendu = [](const char* cle, const char* champ) {
        return TraduireCle(cle) + "\n" + TraduireCleFormat("DBaseNomFichierNomDuChamp_SS", {"T.DBF", champ});
    };
    try {
        DBaseEcrireNombre(f, "TEXTE", 1);
        ADD_FAILURE();
    } catch (const EDBError& e) {
        EXPECT_EQ(e.Message, attendu("DBaseErreurConversionEnNombre", "TEXTE"));
    }
    try {
        DBaseEcrireChaine(f, "NOMBRE", "1");
        ADD_FAILURE();
    } catch (const EDBError& e) {
        EXPECT_EQ(e.Message, attendu("DBaseErreurConversionEnChaine", "NOMBRE"));
    }
    try {
        DBaseEcrireDate(f, "TEXTE", 1);
        ADD_FAILURE();
    } catch (const EDBError& e) {
        EXPECT_EQ(e.Message, attendu("DBaseErreurConversionEnDate", "TEXTE"));
    }

    // An absent field is reported and nothing is written.
    DBaseModeErreur = 1;
    DBaseEcrireChaine(f, "AUTRE", "zz");
    // Same field and same file, so the same text: in mode 1 it isn't shown a second time in a row.
    DBaseEcrireNombre(f, "AUTRE", 1);
    EXPECT_EQ(std::string(f.Tampon.begin(), f.Tampon.end()), blanc);
    EXPECT_EQ(Messages(), std::vector<std::string>{TraduireCleFormat("DBaseChampManquant_SS", {"AUTRE", "T.DBF"})});
    DBaseFermer(f);
    // A new file of the same name tells it again.
    DBaseNouveau("T.DBF", f);
    DBaseEcrireChaine(f, "AUTRE", "zz");
    EXPECT_EQ(boites.Nombre(), 2u);
    DBaseFermer(f);
}

TEST_F(DBaseTest, LitLesChampsDesArticlesNonEffaces)
{
    // Two fields are called NOM: the first one answers, so the "zzz" of the second doesn't appear.
    // Nom is another name, because case counts.
    const std::vector<ChampBrut> champs{{"NOM", 'C', 8},  {"NOM", 'C', 3},  {"N", 'N', 6, 2},
                                        {"D", 'D', 8},    {"L", 'L', 1},    {"Nom", 'C', 4}};
    // " Élève ç" in the DOS page.
    const std::string nom8 = " \x90l\x8Ave \x87";
    // Each record is 1 + 8 + 3 + 6 + 8 + 1 + 4 = 31 bytes. The one marked * and the one marked Z
    // are both skipped: a space in the first byte is what makes a record count. The s suffix keeps
    // the zero inside the last text of the first record; the reader ends the text there, hence
    // "a".
    const Octets o = Dbf(champs, {
                                     " " + nom8 + "zzz" + "  3.14" + "20240305" + "T" + "a\0bc"s,
                                     "*" + std::string(8, 'X') + "zzz" + "     1" + "        " + " " + "abcd",
                                     "Z" + std::string(8, 'Y') + "zzz" + "     2" + "        " + " " + "abcd",
                                     " " + std::string(8, ' ') + "   " + "      " + "        " + " " + "    ",
                                 });
    const std::string nom = Chemin("L.DBF");
    Ecrire(nom, o);
    struct Lu {
        std::string texte, petit, l;
        double nombre, date;
    };
    const auto lireTout = [&] {
        std::vector<Lu> lus;
        EXPECT_TRUE(DBaseLireFichier(nom, [&](TFichierDBase& f) {
            Lu lu;
            DBaseLireChaine(f, "NOM", lu.texte);
            DBaseLireChaine(f, "Nom", lu.petit);
            DBaseValeur(f, "L", false, lu.l);
            DBaseLireNombre(f, "N", lu.nombre);
            DBaseLireDate(f, "D", lu.date);
            lus.push_back(lu);
            return false;
        }));
        return lus;
    };
    auto lus = lireTout();
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_EQ(lus[0].texte, "Élève ç");
    EXPECT_EQ(lus[0].petit, "a");
    EXPECT_EQ(lus[0].l, "T");
    EXPECT_DOUBLE_EQ(lus[0].nombre, 3.14);
    EXPECT_EQ(lus[0].date, EncodeDate(2024, 3, 5));
    EXPECT_EQ(lus[1].texte, "");
    EXPECT_EQ(lus[1].nombre, 0);
    EXPECT_EQ(lus[1].date, 0);

    // The setting acts on text: the leading blank and the eight blanks now come through, while a
    // blank number still reads as 0.
    DBaseSupprimerEspaces = false;
    lus = lireTout();
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_EQ(lus[0].texte, " Élève ç");
    EXPECT_EQ(lus[1].texte, std::string(8, ' '));
    EXPECT_EQ(lus[1].nombre, 0);
    EXPECT_TRUE(boites.Recus.empty());

    // The walk stops when the callback asks.
    int vus = 0;
    DBaseLireFichier(nom, [&](TFichierDBase&) { return ++vus == 1; });
    EXPECT_EQ(vus, 1);
}

TEST_F(DBaseTest, LesNombresSeLisentAvecUnPoint)
{
    const std::vector<std::pair<std::string, double>> cas{
        {"  3.14", 3.14}, {" -2.50", -2.5}, {"+4", 4}, {"  12. ", 12}, {"   .5", 0.5}, {"      ", 0}, {"1E2", 100}};
    for (const auto& [texte, attendu] : cas) {
        SCOPED_TRACE(texte);
        TFichierDBase f;
        const Octets o = Dbf({{"N", 'N', 6, 2}}, {" " + texte + std::string(6 - texte.size(), ' ')});
        ASSERT_TRUE(DBaseOuvrirOctets(o, "M.DBF", f));
        ASSERT_TRUE(DBaseLireArticle(f, 1));
        // Not a value in the table, so a variable left unset can't pass for the blank field, which
        // is expected to give 0.
        double n = -1;
        DBaseLireNombre(f, "N", n);
        EXPECT_DOUBLE_EQ(n, attendu);
        DBaseFermer(f);
    }
    // Forms refused: a comma, a second point or sign, letters. inf and nan are listed because the
    // C conversion functions accept them, and the asterisks are what the writer leaves for a
    // number too wide, so such a field raises on reading instead of giving a value.
    for (const std::string texte : {"3,14", "abc", "inf", "-nan", "1.2.3", "*****", "--1"}) {
        SCOPED_TRACE(texte);
        TFichierDBase f;
        ASSERT_TRUE(DBaseOuvrirOctets(Dbf({{"N", 'N', 6, 2}}, {" " + texte + std::string(6 - texte.size(), ' ')}),
                                      "M.DBF", f));
        ASSERT_TRUE(DBaseLireArticle(f, 1));
        double n = -1;
        EXPECT_THROW(DBaseLireNombre(f, "N", n), EConvertError);
        DBaseFermer(f);
    }
}

TEST_F(DBaseTest, UnTypeInattenduSeSignaleSelonLeMode)
{
    const Octets o = Dbf({{"C", 'C', 3}, {"N", 'N', 3}}, {" abc  1", " def  2"});
    const auto lire = [&](uint8_t mode) {
        DBaseModeErreur = mode;
        TFichierDBase f;
        EXPECT_TRUE(DBaseOuvrirOctets(o, "T.DBF", f));
        std::vector<std::string> lus;
        DBaseParcourir(f, [&](TFichierDBase& d) {
            // Start values that can't be mistaken for results: a field of the wrong type must
            // replace them with an empty text and zeros.
            std::string texte = "x";
            double nombre = -1, date = -1;
            DBaseLireChaine(d, "N", texte);
            DBaseLireNombre(d, "C", nombre);
            DBaseLireDate(d, "C", date);
            DBaseLireChaine(d, "ABSENT", texte);
            lus.push_back(texte + "|" + std::to_string(int(nombre)) + "|" + std::to_string(int(date)));
            return false;
        });
        DBaseFermer(f);
        return lus;
    };
    EXPECT_EQ(lire(2), (std::vector<std::string>{"|0|0", "|0|0"}));
    EXPECT_TRUE(boites.Recus.empty());

    // Mode 1 shows each text once until another is shown.
    EXPECT_EQ(lire(1), (std::vector<std::string>{"|0|0", "|0|0"}));
    const auto erreur = [](const char* cle, const char* champ) {
        return TraduireCle(cle) + "\n" + TraduireCleFormat("DBaseNomFichierNomDuChamp_SS", {"T.DBF", champ});
    };
    const std::vector<std::string> unTour{erreur("DBaseErreurConversionEnChaine", "N"),
                                          erreur("DBaseErreurConversionEnNombre", "C"),
                                          erreur("DBaseErreurConversionEnDate", "C"),
                                          TraduireCleFormat("DBaseChampManquant_SS", {"ABSENT", "T.DBF"})};
    // Four different texts per record mean that none follows itself, so the second record shows
    // them all again, eight in total.
    std::vector<std::string> deuxTours = unTour;
    deuxTours.insert(deuxTours.end(), unTour.begin(), unTour.end());
    EXPECT_EQ(Messages(), deuxTours);
    boites.Effacer();
    TFichierDBase f;
    ASSERT_TRUE(DBaseOuvrirOctets(o, "T.DBF", f));
    ASSERT_TRUE(DBaseLireArticle(f, 1));
    std::string texte;
    DBaseLireChaine(f, "ABSENT", texte);
    DBaseLireChaine(f, "ABSENT", texte);
    EXPECT_EQ(boites.Nombre(), 1u);
    DBaseFermer(f);

    // Mode 0 raises EDBError instead of showing a message and going on.
    DBaseModeErreur = 0;
    ASSERT_TRUE(DBaseOuvrirOctets(o, "T.DBF", f));
    ASSERT_TRUE(DBaseLireArticle(f, 1));
    EXPECT_THROW(DBaseLireChaine(f, "N", texte), EDBError);
    DBaseFermer(f);
}

TEST_F(DBaseTest, LireUnFichierMontreSesErreursEtLeFerme)
{
    const std::string nom = Chemin("R.DBF");
    // Records of 1 + 3 + 8 = 12 bytes. The first is readable, with a blank date; the second holds
    // an x in the number and month 13, day 40 in the date, so both readings below fail on it.
    Ecrire(nom, Dbf({{"N", 'N', 3}, {"D", 'D', 8}}, {"   1        ", "   x20241340", "   3        "}));
    // Taken before the readings, so that an end by exception that left the file open would show as
    // a higher count.
    const int avant = DescripteursOuverts();

    // An EDBError from the callback ends the reading quietly, once shown.
    int vus = 0;
    // The result is still true although the reading was cut short; false is what a file that can't
    // be opened gives, as checked further down.
    EXPECT_TRUE(DBaseLireFichier(nom, [&](TFichierDBase&) -> bool {
        if (++vus == 2)
            throw EDBError("arrêt");
        return false;
    }));
    EXPECT_EQ(vus, 2);
    EXPECT_EQ(Messages(), std::vector<std::string>{"arrêt"});
    EXPECT_EQ(DescripteursOuverts(), avant);

    // A bad number or date is shown and goes on to the caller.
    for (const char* champ : {"N", "D"}) {
        boites.Effacer();
        // Unlike EDBError, EConvertError passes through to the caller after its message, which
        // names the file and not the field.
        EXPECT_THROW(DBaseLireFichier(nom,
                                      [&](TFichierDBase& f) {
                                          double v;
                                          if (std::string(champ) == "N")
                                              DBaseLireNombre(f, champ, v);
                                          else
                                              DBaseLireDate(f, champ, v);
                                          return false;
                                      }),
                     EConvertError);
        EXPECT_EQ(Messages(), std::vector<std::string>{TraduireCleFormat("DBaseErreurConversionDonnees", {nom})});
        EXPECT_EQ(DescripteursOuverts(), avant);
    }

    boites.Effacer();
    EXPECT_FALSE(DBaseLireFichier(Chemin("ABSENT.DBF"), [](TFichierDBase&) { return false; }));
    EXPECT_EQ(Messages(),
              std::vector<std::string>{TraduireCleFormat("DBaseImpossibleDOuvrirLeFichier_S", {Chemin("ABSENT.DBF")})});
    EXPECT_EQ(DescripteursOuverts(), avant);
}

TEST_F(DBaseTest, RefuseUnEnteteQuiNeTientPas)
{
    // Header of 32 + 64 + 2 = 98 bytes, record of 1 + 2 + 3 = 6, and 105 bytes in all with the
    // final 0x1A. The cases alter or cut a copy, so bon stays intact for the last check.
    const Octets bon = Dbf({{"A", 'C', 2}, {"B", 'N', 3}}, {" ab  1"});
    const auto modifie = [&](auto changer) {
        Octets o = bon;
        changer(o);
        return o;
    };
    struct Cas {
        const char* quoi;
        Octets octets;
    };
    // Bytes 8 and 9 hold the header length, 10 the low byte of the record length, 32 + 16 the
    // length of the first field. A header length of 255 exceeds the 105 bytes present, 96 stops
    // right after the two descriptors, before the 0x0D, and a record length of 5 or 7 disagrees
    // with the 6 that the deletion byte and the fields add up to.
    const std::vector<Cas> cas{
        {"en-tête tronqué", Octets(bon.begin(), bon.begin() + 20)},
        {"en-tête au-delà du fichier", modifie([](Octets& o) { o[8] = 0xFF; o[9] = 0x00; })},
        {"en-tête trop court pour ses champs", modifie([](Octets& o) { o[8] = 32 + 64; })},
        {"champ de longueur nulle", modifie([](Octets& o) { o[32 + 16] = 0; })},
        {"longueurs plus longues que l'article", modifie([](Octets& o) { o[10] = 5; })},
        {"longueurs plus courtes que l'article", modifie([](Octets& o) { o[10] = 7; })},
        {"longueur d'article nulle", modifie([](Octets& o) { o[10] = 0; })},
        {"descripteur coupé", Octets(bon.begin(), bon.begin() + 40)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        boites.Effacer();
        TFichierDBase f;
        EXPECT_FALSE(DBaseOuvrirOctets(c.octets, "X.DBF", f));
        EXPECT_FALSE(f.Flux);
        EXPECT_TRUE(f.Champs.empty());
        ASSERT_EQ(boites.Nombre(), 1u);
        EXPECT_EQ(Messages()[0].rfind(TraduireCleFormat("DBaseImpossibleDOuvrirLeFichier_S", {"X.DBF"}), 0), 0u);
        EXPECT_NE(Messages()[0].find('\n'), std::string::npos);
    }
    boites.Effacer();
    TFichierDBase f;
    EXPECT_TRUE(DBaseOuvrirOctets(bon, "X.DBF", f));
    EXPECT_TRUE(boites.Recus.empty());
    DBaseFermer(f);
}

TEST_F(DBaseTest, NeLitQueLesArticlesPresents)
{
    // The header claims a thousand records; two and a half are there.
    Octets o = Dbf({{"A", 'C', 3}}, {" abc", " def"}, 1000);
    // Drops the final 0x1A, then leaves two bytes of a third record, whose full length would be 4.
    o.pop_back();
    o.insert(o.end(), {' ', 'g'});
    TFichierDBase f;
    ASSERT_TRUE(DBaseOuvrirOctets(o, "P.DBF", f));
    EXPECT_EQ(f.Tampon.size(), 4u);
    std::vector<std::string> lus;
    DBaseParcourir(f, [&](TFichierDBase& d) {
        std::string t;
        DBaseLireChaine(d, "A", t);
        lus.push_back(t);
        return false;
    });
    EXPECT_EQ(lus, (std::vector<std::string>{"abc", "def"}));
    // Records are numbered from 1, and one that isn't there in full is refused like one past the
    // end.
    EXPECT_FALSE(DBaseLireArticle(f, 3));
    EXPECT_FALSE(DBaseLireArticle(f, 0));
    EXPECT_TRUE(DBaseLireArticle(f, 1));
    DBaseFermer(f);

    // A header ending on 0x0D before its length, and no 0x00 after it, is read as well.
    Octets court = Dbf({{"A", 'C', 3}}, {" abc"});
    // Replaces the 0x00 that follows 0x0D; the header length still counts that byte, so the
    // records start where they did.
    court[32 + 32 + 1] = 'Z';
    ASSERT_TRUE(DBaseOuvrirOctets(court, "P.DBF", f));
    EXPECT_EQ(f.Champs.size(), 1u);
    DBaseFermer(f);
}

TEST_F(DBaseTest, LeFichierPrecedentDevientLaSauvegarde)
{
    const std::string nom = Chemin("S.DBF");
    EcrireExemple(nom, {{1, "UN", ""}});
    const Octets premier = Lire(nom);
    Ecrire(Chemin("S.BAK"), {'v', 'i', 'e', 'u', 'x'});
    EcrireExemple(nom, {{2, "DEUX", ""}, {3, "TROIS", ""}});
    EXPECT_EQ(Lire(Chemin("S.BAK")), premier);
    const Octets second = Lire(nom);
    EXPECT_EQ(second[4], 2);

    // A write that fails part-way leaves the file and its backup as they were, and nothing beside them.
    size_t n = 0;
    TFichierDBase f;
    Exemple(nom, f);
    try {
        DBaseEcrireFichier(f, nullptr,
                           [&](TFichierDBase& d) {
                               // CODE is a text field, so writing a number into it raises during
                               // the second record, after one has already been accepted.
                               if (++n == 2)
                                   DBaseEcrireNombre(d, "CODE", 1);
                               return false;
                           },
                           nullptr);
        ADD_FAILURE();
    } catch (const EDBError& e) {
        EXPECT_EQ(e.Message.rfind(TraduireCleFormat("DBaseErreurCreation_S", {nom}), 0), 0u);
    }
    DBaseFermer(f);
    EXPECT_EQ(Lire(nom), second);
    EXPECT_EQ(Lire(Chemin("S.BAK")), premier);
    // S.DBF and S.BAK: a temporary file left behind would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), fs::directory_iterator()), 2);

    // A full disk, or a rename refused: the file stays as it was (the backup may already hold it).
    for (const PanneFichier panne : {PanneFichier{OperationFichier::Ecrire, 1, 28},
                                     PanneFichier{OperationFichier::Renommer, 1, 5}}) {
        SCOPED_TRACE(int(panne.Operation));
        PanneFichierGuard garde(panne);
        Exemple(nom, f);
        EXPECT_THROW(DBaseEcrireFichier(f, nullptr, nullptr, nullptr), EDBError);
        DBaseFermer(f);
        // Without this, an exception raised for another reason would pass for the simulated fault.
        EXPECT_TRUE(garde.Declenchee());
        EXPECT_EQ(Lire(nom), second);
        // The backup is compared after the write fault alone: when a rename is refused, S.BAK may
        // already hold the current table.
        if (panne.Operation == OperationFichier::Ecrire) {
            EXPECT_EQ(Lire(Chemin("S.BAK")), premier);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), fs::directory_iterator()), 2);
    }

    // A file that cannot be created.
    const std::string impossible = Chemin("absent/S.DBF");
    Exemple(impossible, f);
    try {
        DBaseEcrireFichier(f, nullptr, nullptr, nullptr);
        ADD_FAILURE();
    } catch (const EDBError& e) {
        EXPECT_EQ(e.Message.rfind(TraduireCleFormat("DBaseErreurCreation_S", {impossible}) + "\n", 0), 0u);
    }
    DBaseFermer(f);
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), fs::directory_iterator()), 2);
}

// Both lengths are 16-bit in the header: the field that would take the record or the header past 65,535
// bytes is refused with the file's name, the fields before it stay, and no file is written.
TEST_F(DBaseTest, UnEnteteOuUnArticleDePlusDe65535OctetsEstRefuse)
{
    struct Cas {
        const char* nom;
        uint32_t champs;
        uint8_t longueur;
        uint32_t refuse; // from 1
        const char* cle;
    };
    // With fields of 255 bytes, 256 of them give a record of 1 + 65,280 = 65,281 and the 257th
    // would make 65,536. With fields of 1 byte the header reaches the limit first: 34 + 32 * 2046
    // = 65,506, and the 2047th would make 65,538.
    const Cas cas[] = {
        {"LONGS.DBF", 300, 255, 257, "DBaseArticleTropLong_S"},
        {"NOMBREUX.DBF", 2100, 1, 2047, "DBaseEnteteTropLongue_S"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string nom = Chemin(c.nom);
        TFichierDBase f;
        DBaseNouveau(nom, f);
        uint32_t refuse = 0;
        for (uint32_t i = 1; i <= c.champs && refuse == 0; ++i) {
            try {
                DBaseAjouterChamp("C" + std::to_string(i), tcdCaractere, c.longueur, f);
            } catch (const EDBError& e) {
                refuse = i;
                EXPECT_EQ(e.Message, TraduireCleFormat(c.cle, {nom}));
            }
        }
        EXPECT_EQ(refuse, c.refuse);
        EXPECT_EQ(f.Champs.size(), c.refuse - 1);
        EXPECT_EQ(f.LongueurEntete(), 34u + 32u * f.Champs.size());
        EXPECT_EQ(f.LongueurArticle(), 1u + uint32_t(c.longueur) * f.Champs.size());
        DBaseFermer(f);
        EXPECT_FALSE(fs::exists(nom));
    }
}

TEST_F(DBaseTest, CeQuiEstEcritSeRelit)
{
    const std::string nom = Chemin("A.DBF");
    // What the round trip loses: the decimals past the second, the outer blanks, which the reader
    // trims, and the €, which the DOS page lacks. -42 and the empty code come back unchanged.
    EcrireExemple(nom, {{3.14159, "é ç", "  Élève à l'école  "}, {-42, "", "€"}});
    std::vector<std::string> lus;
    ASSERT_TRUE(DBaseLireFichier(nom, [&](TFichierDBase& f) {
        std::string code, libelle;
        double num;
        DBaseLireNombre(f, "NUM", num);
        DBaseLireChaine(f, "CODE", code);
        DBaseLireChaine(f, "LIBELLE", libelle);
        lus.push_back(std::to_string(num) + "|" + code + "|" + libelle);
        return false;
    }));
    EXPECT_EQ(lus, (std::vector<std::string>{"3.140000|é ç|Élève à l'école", "-42.000000||?"}));
}

TEST(DBaseTextes, ChaqueMessageASonTexte)
{
    // Checks that each key has a text, not that its placeholders match the arguments passed.
    for (const char* cle :
         {"DBaseImpossibleDOuvrirLeFichier_S", "DBaseErreurCreation_S", "DBaseErreurConversionDonnees",
          "DBaseChampManquant_SS", "DBaseErreurConversionEnChaine", "DBaseErreurConversionEnDate",
          "DBaseErreurConversionEnNombre", "DBaseNomFichierNomDuChamp_SS", "DBaseFichierTropCourt",
          "DBaseLongueurEnteteIncorrecte_D", "DBaseChampDeLongueurNulle_S", "DBaseLongueurArticleIncorrecte_D",
          "DBaseNombreIncorrect_S", "DBaseEnteteTropLongue_S", "DBaseArticleTropLong_S"})
        EXPECT_FALSE(TraduireCle(cle).empty()) << cle;
}

} // namespace
