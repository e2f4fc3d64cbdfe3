/*
 * Checks the text side of the column import from the bottom up: bytes are cut into lines, lines
 * into values, and values are handed to fields through a mapping. The import tests run over
 * in-memory streams, except the one about the default file name, which needs a file on disk. The
 * first line is read to find the columns, then Commencer starts the data again from that same
 * line, and LireLigne fills the mapped fields one line at a time. Refused lines throw with the
 * file name and line number, and reading then carries on at the next line.
 */
#include "exchange/colonnes/SourcesTexte.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "exchange/ChampsStandard.h"
#include "framework/base/Streams.h"
#include "support/DossierTemporaire.h"

namespace {

using Lignes = std::vector<std::string>;

// The bytes are copied by length and not as a C string, so a NUL inside the text reaches the
// reader.
TMemoryStream Flux(const std::string& octets)
{
    return TMemoryStream(std::vector<uint8_t>(octets.begin(), octets.end()));
}

// The end is tested before a line is read, so an empty stream gives no line, while text ending in
// CR LF gives a last empty one.
Lignes LireTout(TTextStreamReader& lecteur)
{
    Lignes lignes;
    std::string ligne;
    while (!lecteur.FinAtteinte()) {
        lecteur.LireLigne(ligne);
        lignes.push_back(ligne);
    }
    return lignes;
}

// A source whose file columns "1", "2"… each feed a text field, as the import window maps them.
struct ImportTexte {
    explicit ImportTexte(const std::string& octets, char separateur = ';', int32_t ignorer = 0)
        : flux(Flux(octets)), source(flux, ignorer, separateur, "ELEVES.TXT")
    {
        source.ColonnesDePremiereLigne(correspondance);
        for (int32_t i = 0; i < source.NombreColonnes(); ++i) {
            // The mapping is given raw pointers to these fields. Holding them by unique_ptr keeps
            // their addresses fixed when the vector grows.
            champs.push_back(std::make_unique<TChampStdString>(source.NomColonne(i), "", "", false));
            correspondance->Associer(source.NomColonne(i), champs.back().get());
        }
    }
    // Every line's values as the fields received them.
    std::vector<Lignes> Lire()
    {
        std::vector<Lignes> lu;
        source.Commencer();
        while (source.ResteDesLignes()) {
            // Emptied before the read, so that a value left by the previous line cannot pass for
            // one of this line.
            for (auto& c : champs)
                c->Vider();
            source.LireLigne(*correspondance);
            Lignes valeurs;
            for (auto& c : champs)
                valeurs.push_back(c->Valeur);
            lu.push_back(valeurs);
        }
        return lu;
    }
    // Members are built in declaration order: the stream must stay above the source that is
    // constructed over it.
    TMemoryStream flux;
    TSourceImportTxt source;
    std::unique_ptr<TCorrespondanceImport> correspondance;
    std::vector<std::unique_ptr<TChampStdString>> champs;
};

} // namespace

TEST(LecteurDeLignes, CrLfLfAndCrEachEndALineAndTheTextAfterTheLastOneIsALine)
{
    // A mark is one line end whichever form it takes: "a\n\r\nb" holds two, LF then CR LF, hence
    // one empty line between a and b. An incomplete byte order mark stays in the text. The literal
    // is split after \xBF because the C of "Code" is a hexadecimal digit and would be taken into
    // the escape.
    const std::vector<std::pair<std::string, Lignes>> cas = {
        {"", {}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"Code\tLibellé\nMUS2\tMusique bis\n", {"Code\tLibellé", "MUS2\tMusique bis", ""}},
        {"a\nb", {"a", "b"}},
        {"a\rb\rc", {"a", "b", "c"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"\r\n", {"", ""}},
        {"a\r", {"a", ""}},
        // The byte order mark of UTF-8 is no text; alone it leaves no line at all.
        {"\xEF\xBB\xBF" "Code;Libellé\r\nMUS2", {"Code;Libellé", "MUS2"}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBBx", {"\xEF\xBBx"}},
    };
    for (const auto& [octets, attendu] : cas) {
        TMemoryStream flux = Flux(octets);
        TTextStreamReader lecteur(&flux);
        EXPECT_EQ(LireTout(lecteur), attendu) << octets;
    }
}

TEST(LecteurDeLignes, ACrLfAcrossTheBufferBoundaryIsOneLineEnd)
{
    // The CR is the buffer's 1,024th byte, its LF the next buffer's first.
    for (size_t avant : {1023u, 1022u, 1024u}) {
        // With 1,022 characters the CR LF pair ends exactly at the boundary; with 1,024 it starts
        // the next buffer.
        const std::string premiere(avant, 'x');
        TMemoryStream flux = Flux(premiere + "\r\n" + std::string(1500, 'y') + "\r\nfin");
        TTextStreamReader lecteur(&flux);
        EXPECT_EQ(LireTout(lecteur), (Lignes{premiere, std::string(1500, 'y'), "fin"})) << avant;
        // A lone CR at the boundary still ends its line once.
        TMemoryStream seul = Flux(premiere + "\r" + std::string(1500, 'y') + "\rfin");
        TTextStreamReader lecteurSeul(&seul);
        EXPECT_EQ(LireTout(lecteurSeul), (Lignes{premiere, std::string(1500, 'y'), "fin"})) << avant;
    }
}

TEST(LecteurDeLignes, WritingPutsCrLfBetweenLinesAndNoneAfterTheLast)
{
    TMemoryStream flux;
    TTextStreamReader lecteur(&flux);
    lecteur.EcrireLigne("a");
    lecteur.EcrireLigne("");
    lecteur.EcrireLigne("é");
    // Three lines give two CR LF, side by side here because the middle line is empty. With none
    // after the last, reading back gives three lines and not four.
    const std::string attendu = "a\r\n\r\né";
    EXPECT_EQ(std::string(flux.Octets().begin(), flux.Octets().end()), attendu);
    lecteur.Reinitialiser();
    EXPECT_EQ(LireTout(lecteur), (Lignes{"a", "", "é"}));
    lecteur.Reinitialiser();
    EXPECT_EQ(lecteur.NombreDeLignes(), 3);
    // ChargerLignes drops the empty line after a final line end, which the line-by-line reading
    // above keeps.
    Lignes chargees;
    TMemoryStream autre = Flux("a\rb\nc\r\nd\r\n");
    TTextStreamReader(&autre).ChargerLignes(chargees);
    EXPECT_EQ(chargees, (Lignes{"a", "b", "c", "d"}));
}

TEST(DecoupageDesValeurs, QuotesSeparatorsAndEmptyValues)
{
    // An empty line has no value, but a separator has one on both sides, so ";;" gives three.
    // Spaces are kept. A closing quote ends its value even without a separator: "ab"cd;e gives ab,
    // cd and e. Here a quote left open simply takes the rest of the line; the import source
    // refuses such a line.
    const std::vector<std::pair<std::string, Lignes>> cas = {
        {"", {}},
        {"a;\"b;c\";\"d\"\"e\"", {"a", "b;c", "d\"e"}},
        {"a;", {"a", ""}},
        {";;", {"", "", ""}},
        {" a ; b", {" a ", " b"}},
        {"\"ab\"cd;e", {"ab", "cd", "e"}},
        {"\"ouvert;jamais", {"ouvert;jamais"}},
    };
    for (const auto& [ligne, attendu] : cas)
        EXPECT_EQ(DecouperValeurs(ligne, ';'), attendu) << ligne;
    EXPECT_EQ(JoindreValeurs({"a", "b;c", "d\"e"}, ';'), "a;\"b;c\";\"d\"\"e\"");
    // A single empty value is written as a pair of quotes, since an empty line would be split back
    // into no value at all. Two empty values need none: the separator is enough to tell them.
    EXPECT_EQ(JoindreValeurs({""}, ';'), "\"\"");
    EXPECT_EQ(JoindreValeurs({"", ""}, ';'), ";");
}

TEST(LargeurFixe, ValuesAreCutOrPaddedInCharacters)
{
    EXPECT_EQ(AjusterLargeur("abcdefg", 5), "abcde");
    EXPECT_EQ(AjusterLargeur("ab", 5), "ab   ");
    // The four characters kept take six bytes in UTF-8; a cut counted in bytes would give a
    // shorter text.
    EXPECT_EQ(AjusterLargeur("élève!", 4), "élèv");
    EXPECT_EQ(AjusterLargeur("é", 3), "é  ");
}

TEST(SourceTexte, ColumnsComeFromTheFirstLineAndEveryLineIsReadAgainAsData)
{
    ImportTexte import("Nom;Prénom\r\nDurand;\"Élise\"\r\nMartin\r\n", ';', 0);
    EXPECT_EQ(import.source.NombreColonnes(), 2);
    // Indexes start at 0 while names start at "1". An index past the last column gives an empty
    // name.
    EXPECT_EQ(import.source.NomColonne(1), "2");
    EXPECT_EQ(import.source.NomColonne(2), "");
    // The last line, empty after the final CR LF, is a line whose columns are all empty.
    EXPECT_EQ(import.Lire(),
              (std::vector<Lignes>{{"Nom", "Prénom"}, {"Durand", "Élise"}, {"Martin", ""}, {"", ""}}));
}

TEST(SourceTexte, SkippedLinesAndThePreviewLimit)
{
    std::string octets = "titre\r\n";
    for (int i = 1; i <= 20; ++i)
        octets += std::to_string(i) + "\r\n";
    ImportTexte import(octets, ';', 1);
    import.source.NombreMaxLignes = 10;
    const auto lu = import.Lire();
    // A limit of 10 lets eleven lines through. The next read throws although the stream still
    // holds lines.
    ASSERT_EQ(lu.size(), 11u);
    EXPECT_EQ(lu.front(), Lignes{"1"});
    try {
        import.source.LireLigne(*import.correspondance);
        FAIL();
    } catch (const EExceptionImportExport& e) {
        EXPECT_EQ(e.Message, "Import demandé après fin des données");
    }
    // The count ignores the preview limit: 22 lines in the stream, the last one empty, less the
    // title skipped.
    EXPECT_EQ(import.source.NombreDeLignes(), 21);
}

TEST(SourceTexte, LinesPastTheCapsAreRefusedByNumberBeforeAnyValueIsTaken)
{
    // N separators make N + 1 values, so this line is one value over the cap; the last check below
    // uses one separator fewer to land on it exactly.
    const std::string large(TSourceImportTxt::NombreMaxValeurs, ';');
    const std::string longue(TSourceImportTxt::LongueurMaxLigne + 1, 'x');
    for (const auto& [ligne, fragment] : {std::tuple{large, std::string("plus de 1000 colonnes")},
                                          std::tuple{longue, std::string("dépasse 1048576 octets")}}) {
        ImportTexte import("a;b\r\n" + ligne + "\r\nc;d");
        import.source.Commencer();
        import.source.LireLigne(*import.correspondance);
        import.champs[0]->Vider();
        try {
            import.source.LireLigne(*import.correspondance);
            FAIL();
        } catch (const EExceptionImportExport& e) {
            EXPECT_NE(e.Message.find("«\u00A0ELEVES.TXT\u00A0», ligne 2"), std::string::npos) << e.Message;
            EXPECT_NE(e.Message.find(fragment), std::string::npos) << e.Message;
        }
        EXPECT_TRUE(import.champs[0]->Valeur.empty());
        // The refused line is passed over whole: the next one reads as it stands.
        import.source.LireLigne(*import.correspondance);
        EXPECT_EQ(import.champs[1]->Valeur, "d");
    }
    // At the cap itself, the line is taken.
    ImportTexte juste(std::string(TSourceImportTxt::NombreMaxValeurs - 1, ';'));
    EXPECT_EQ(juste.source.NombreColonnes(), int32_t(TSourceImportTxt::NombreMaxValeurs));
}

// A line in Windows-1252 is read in that page; one in neither page, with a quote left open or a NUL byte in a
// value is refused naming the file, the line (and the column), the other lines read.
TEST(SourceTexte, EncodingsAreReadOrRefusedNamingTheLineAndTheColumn)
{
    // The encoding is settled line by line: the second line holds single Windows-1252 bytes, the
    // third UTF-8 pairs, and both read correctly in the same file.
    ImportTexte lu("MUS2;Musique bis\r\nQ\xE9nologie;\x80 \x9C\r\nR\xC3\xA9gion;\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(lu.Lire(), (std::vector<Lignes>{{"MUS2", "Musique bis"}, {"Qénologie", "€ œ"}, {"Région", "été"}}));
    // Byte 0x81 is no character in Windows-1252 and cannot stand alone in UTF-8. The NUL case
    // gives its length, as a string built from the bare literal would stop at the NUL. In the last
    // case the doubled quote is a literal one, so the quote opened in column 1 is still open at
    // the end of the line.
    const struct {
        std::string Ligne;
        std::string Attendu;
    } refus[] = {
        {"Q\x81nologie;x", "ligne 2\u00A0: le texte n'est ni en UTF-8 ni en Windows-1252"},
        {std::string("a;b\0c", 5), "ligne 2, colonne 2\u00A0: la valeur contient un caractère nul"},
        {"a;\"b;c", "ligne 2, colonne 2\u00A0: le guillemet ouvert n'est jamais refermé"},
        {"\"a\"\"b;c", "ligne 2, colonne 1\u00A0: le guillemet ouvert"},
    };
    for (const auto& c : refus) {
        ImportTexte import("a;b\r\n" + c.Ligne + "\r\nfin;ok");
        import.source.Commencer();
        import.source.LireLigne(*import.correspondance);
        try {
            import.source.LireLigne(*import.correspondance);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.Attendu;
        } catch (const EExceptionImportExport& e) {
            EXPECT_NE(e.Message.find("«\u00A0ELEVES.TXT\u00A0», " + c.Attendu), std::string::npos) << e.Message;
        }
        for (auto& champ : import.champs)
            champ->Vider();
        import.source.LireLigne(*import.correspondance);
        EXPECT_EQ(import.champs[1]->Valeur, "ok") << c.Attendu;
    }
}

TEST(SourceTexte, TheFileNameIsTheFileStreamsByDefault)
{
    vok::test::DossierTemporaire dossier{"vok-source-texte"};
    // A first line over the cap makes reading the columns throw, and the message then shows which
    // name the source took.
    vok::test::EcrireFichier(dossier / "P.TXT", std::string(TSourceImportTxt::LongueurMaxLigne + 5, 'z'));
    TFileStream flux(dossier.Fichier("P.TXT"), TFileStream::TMode::fmOpenRead);
    TSourceImportTxt source(flux, 0, ';');
    std::unique_ptr<TCorrespondanceImport> correspondance;
    try {
        source.ColonnesDePremiereLigne(correspondance);
        FAIL();
    } catch (const EExceptionImportExport& e) {
        EXPECT_NE(e.Message.find(dossier.Fichier("P.TXT")), std::string::npos) << e.Message;
    }
}

namespace {

// The column import of one kind of data, reduced to the lines it is handed.
class ImportDeLignes : public TImport {
public:
    // The field must exist before a column can be mapped to it. A virtual call made from this
    // constructor already reaches the DeclarerChamps below.
    ImportDeLignes() { Declarer(); }
    void Commencer() override {}
    void Terminer() override {}
    void DeclarerChamps() override { AjouterChamp(std::make_unique<TChampStdString>("NOM", "Nom", "", false)); }
    void ImporterLigne(int32_t, TCorrespondanceImport&) override
    {
        // The cast holds because DeclarerChamps adds a single field, of that type. The value is
        // copied, as the next line reuses the field.
        Importes.push_back(static_cast<TChampStdString*>(Champ(0))->Valeur);
    }
    void Finaliser(TCorrespondanceImport&) override {}
    Lignes Importes;
};

} // namespace

TEST(SourceTexte, ARunHandsOnNothingOfARefusedLineAndReportsIt)
{
    TMemoryStream flux = Flux("Durand\r\n" + std::string(TSourceImportTxt::LongueurMaxLigne + 1, 'x') + "\r\nMartin");
    TSourceImportTxt source(flux, 0, ';', "ELEVES.TXT");
    std::unique_ptr<TCorrespondanceImport> correspondance;
    source.ColonnesDePremiereLigne(correspondance);
    ImportDeLignes import;
    correspondance->Associer("1", import.Champ(0));
    try {
        import.Importer(source, *correspondance);
        FAIL();
    } catch (const ERapportErreurImportExport& rapport) {
        ASSERT_EQ(rapport.Lignes.size(), 1u);
        EXPECT_NE(rapport.Lignes[0].find("ligne 2"), std::string::npos);
    }
    // The report is thrown at the end of the run and not at the bad line: "Martin", which follows
    // it, has been imported too.
    EXPECT_EQ(import.Importes, (Lignes{"Durand", "Martin"}));
}
