/*
 * Checks how the texts of a language module are loaded, looked up by key, converted to a code page
 * or to HTML, formatted, and replaced when the language changes. The fixture writes small modules
 * to disk, and the first request after ReinitialiserDictionnaire loads the one Config.lng selects.
 * A test that wants changed files read therefore resets, writes, then asks. The dictionary is
 * shared by its callers, so its end of life and its use from several threads are tried too. The
 * last test goes without it and reads a resource map straight into a table.
 */
#include "framework/base/Dictionnaire.h"

#include <atomic>
#include <thread>

#include "framework/translation/DossierLangues.h"
#include "framework/base/HooksTraduction.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"

namespace {

class Dictionnaire : public DossierLangues {
protected:
    void SetUp() override
    {
        DossierLangues::SetUp();
        // Defaut picks the module loaded at first use; the two other lines tie a language code to
        // its folder.
        Ecrire("Config.lng", "fr=fr\r\nen=en\r\nDefaut=fr\r\n");
        // Two files, read in name order; the element around the entries is not looked at.
        Ecrire("fr/b.xml", "<chaines>\n<chaine cle=\"Seul\">français seulement</chaine>\n"
                           "<chaine cle=\"Commun\">second</chaine></chaines>\n");
        // Commun is also in b.xml, which is written first: the text found must come from the order
        // of the names, not from that of creation.
        Ecrire("fr/a.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chaines>\n"
                           "<chaine cle=\"Commun\">Élève</chaine>\n"
                           "<chaine cle=\"Entites\">&amp;lt;b&amp;gt; &amp; &eacute; &quot;x&quot;</chaine>\n"
                           "<chaine cle=\"Lignes\">un\ndeux\rtrois\r\nquatre</chaine>\n"
                           "<chaine cle=\" Blanc\">avec blanc</chaine>\n"
                           "<chaine cle=\"Vide\"></chaine>\n"
                           "<chaine cle=\"Nombre\">%d élèves dans %s</chaine>\n"
                           "</chaines>\n");
        // Seul is left out here, which lets a test see whether a French text outlives the change
        // to English.
        Ecrire("en/a.xml", "<chaine cle=\"Commun\">Pupil</chaine>");
        Ecrire("vide/lisezmoi.txt", "no texts here");
    }
};

} // namespace

TEST_F(Dictionnaire, TextesDuModule)
{
    EXPECT_TRUE(ModuleDeRessourcesCharge());
    EXPECT_EQ(UNatureExecutable(), 2);
    EXPECT_EQ(TraduireCle("Commun"), "Élève"); // the first of two equal keys
    EXPECT_EQ(TraduireCle("Seul"), "français seulement");
    EXPECT_EQ(TraduireCle("Absente"), "");
    // Entities are decoded twice, so &amp;lt; becomes &lt; and then <. A name such as &eacute; is
    // left alone.
    EXPECT_EQ(TraduireCle("Entites"), "<b> & &eacute; \"x\"");
    // A lone LF, a lone CR and a CRLF all come out as CRLF.
    EXPECT_EQ(TraduireCle("Lignes"), "un\r\ndeux\r\ntrois\r\nquatre");
    EXPECT_EQ(TraduireCle(" Blanc"), "avec blanc");
    EXPECT_EQ(TraduireCle("Blanc"), "");
    // An empty text and a missing key give the same answer; the caller cannot tell them apart.
    EXPECT_EQ(TraduireCle("Vide"), "");
    // The blank in the key is reported but kept, hence the two lookups above. Neither the repeated
    // Commun nor the missing Absente adds a report.
    EXPECT_EQ(Rapports(), std::vector<std::string>{"    Il y a des espaces en début ou en fin de la clé ' Blanc'"});

    EXPECT_EQ(TraduireCleDansPageDeCode("Commun", CodePageWindows1252), "\xC9l\xE8ve");
    // Letters that US-ASCII lacks fall back to their base letter here, whereas the HTML form below
    // writes them as entities.
    EXPECT_EQ(TraduireCleDansPageDeCode("Commun", CodePageUsAscii), "Eleve");
    EXPECT_EQ(TraduireCleDansPageDeCode("Commun", CodePageSystem), "Élève");
    EXPECT_EQ(TraduireCleEnHtml("Commun", CodePageUsAscii), "&Eacute;l&egrave;ve");
    EXPECT_EQ(TraduireCleEnHtml("Absente", CodePageUsAscii), "");
    EXPECT_THROW(TraduireCleDansPageDeCode("Commun", 12345), EConversionPageDeCode);
}

// The program's own journal (the hook as the start-up leaves it) writes the reports of the loading to the
// trace file of the user's data folder, never to the terminal; a trace file grown past its limit starts over.
TEST_F(Dictionnaire, TheLoadingIsToldToTheTraceFileNotToTheTerminal)
{
    // Must be set before the loading, so that the trace file lands under the test's own folder.
    vok::test::GardeVariable donnees("XDG_DATA_HOME", (Racine / "donnees").string());
    TInstallationCrochet<TJournal> programme(CrochetsDeLaTraduction().Journal, TJournal(TracerDansLeFichierDuProgramme));
    // Drops what may be loaded already: the request below then loads the module again, with the
    // program's journal in place.
    ReinitialiserDictionnaire();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(TraduireCle("Commun"), "Élève");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const std::filesystem::path trace = FichierTraceProgramme();
    EXPECT_EQ(trace, Racine / "donnees" / "vok" / "traces.txt");
    const std::string lignes = vok::test::LireFichier(trace);
    const std::string module = (TImplChangementDeLangue::RepertoireExecutable() / "fr").string();
    EXPECT_NE(lignes.find(" | Chargement de " + module + "\n"), std::string::npos) << lignes;
    EXPECT_NE(lignes.find(" |     Il y a des espaces en début ou en fin de la clé ' Blanc'\n"), std::string::npos)
        << lignes;

    // The file is filled to exactly the limit. The next line written must replace that content, so
    // the size falls below 100 bytes instead of growing.
    vok::test::EcrireFichier(trace, std::string(TailleMaxFichierTrace, 'x'));
    TracerDansLeFichierDuProgramme("après");
    EXPECT_LT(std::filesystem::file_size(trace), 100u);
    EXPECT_NE(vok::test::LireFichier(trace).find(" | après\n"), std::string::npos);
}

TEST_F(Dictionnaire, FormatVerifie)
{
    EXPECT_EQ(TraduireCleFormat("Nombre", {25, "6e A"}), "25 élèves dans 6e A");
    // Arguments that do not fit the directives give the text and the arguments, never a crash.
    EXPECT_EQ(TraduireCleFormat("Nombre", {"6e A", 25}), "%d élèves dans %s (6e A, 25)");
    // With no argument at all the directives stay in the text and the list in parentheses is
    // empty.
    EXPECT_EQ(TraduireCleFormat("Nombre", {}), "%d élèves dans %s ()");
}

TEST_F(Dictionnaire, ModuleAbsent)
{
    std::filesystem::remove(Racine / "lang" / "Config.lng");
    EXPECT_FALSE(ModuleDeRessourcesCharge());
    EXPECT_EQ(UNatureExecutable(), 5);
    EXPECT_EQ(TraduireCle("Commun"), "");

    // Without this reset the failed loading above would still stand and the new Config.lng would
    // not be read.
    ReinitialiserDictionnaire();
    Ecrire("Config.lng", "Defaut=vide\r\n"); // a module without texts
    EXPECT_FALSE(ModuleDeRessourcesCharge());
}

TEST_F(Dictionnaire, ChangementDeLangueRemplaceTousLesTextes)
{
    EXPECT_EQ(TraduireCle("Commun"), "Élève");
    // Asked once before the change, so that a converted text kept from French would show up in the
    // same request after it.
    EXPECT_EQ(TraduireCleDansPageDeCode("Commun", CodePageWindows1252), "\xC9l\xE8ve");
    EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeLangue(LocaleEnUS));
    EXPECT_EQ(TraduireCle("Commun"), "Pupil");
    EXPECT_EQ(TraduireCleDansPageDeCode("Commun", CodePageWindows1252), "Pupil");
    EXPECT_EQ(TraduireCle("Seul"), "");

    // A module without texts is refused and the current texts stay.
    Ecrire("Config.lng", "x"); // read once per run: the file is not read again
    std::filesystem::remove_all(Racine / "lang" / "en");
    // The folder of en now holds no .xml file, so the next loading of English finds no text.
    std::filesystem::rename(Racine / "lang" / "vide", Racine / "lang" / "en");
    EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeLangue(LocaleEnUS));
    EXPECT_EQ(TraduireCle("Commun"), "Pupil");

    EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeLangue(LocaleFrFR));
    EXPECT_EQ(TraduireCle("Commun"), "Élève");
}

TEST_F(Dictionnaire, EntreeMalFormeeArreteLaLectureDuFichier)
{
    const char* malformes[] = {
        "<chaine cle=\"Bon\">bon</chaine>\n<chaine cle=\"SansFin\">texte\n<chaine cle=\"Perdu\">x</chaine>",
        "<chaine cle=\"Bon\">bon</chaine>\n<chaine cle=\"SansGuillemet>texte</chaine>\n<chaine cle=\"Perdu\">x</chaine>",
        "<chaine cle=\"Bon\">bon</chaine>\n<chaine cle=\"Perdu\">x",
    };
    for (const char* texte : malformes) {
        ReinitialiserDictionnaire();
        // Cleared along with the reset, since exactly one report is expected for each text.
        Journal.clear();
        Ecrire("fr/a.xml", texte);
        EXPECT_EQ(TraduireCle("Bon"), "bon") << texte;
        EXPECT_EQ(TraduireCle("Perdu"), "") << texte;
        EXPECT_EQ(TraduireCle("Seul"), "français seulement") << texte; // other files are read
        ASSERT_EQ(Rapports().size(), 1u) << texte;
        EXPECT_NE(Rapports()[0].find("a.xml à la ligne 2"), std::string::npos) << Rapports()[0];
    }

    // Bytes that are not UTF-8 are mended and reported.
    ReinitialiserDictionnaire();
    Journal.clear();
    Ecrire("fr/a.xml", "<chaine cle=\"Latin\">\xE9t\xE9</chaine>");
    // E9 alone is not valid UTF-8; each such byte becomes U+FFFD, the three bytes EF BF BD, and
    // the entry is still kept.
    EXPECT_EQ(TraduireCle("Latin"), "\xEF\xBF\xBDt\xEF\xBF\xBD");
    EXPECT_EQ(Rapports().size(), 1u);
}

TEST_F(Dictionnaire, TerminerPendantUneUtilisation)
{
    // This hold keeps the dictionary alive through Terminer: the pointer stays usable until
    // Relacher gives the hold back.
    TDictionnaire* d = TDictionnaire::Acquerir();
    TDictionnaire::Terminer();
    {
        // The lookup returns a pointer into the shared table, so the lock is held for as long as
        // the entry is read.
        std::lock_guard lock(VerrouTraduction());
        ASSERT_NE(d->ChercherCle("Seul"), nullptr);
        EXPECT_EQ(d->ChercherCle("Seul")->LireUTF8(), "français seulement");
    }
    TDictionnaire::Relacher(); // the last user frees it
}

TEST_F(Dictionnaire, ConversionsConcurrentes)
{
    std::atomic<int> erreurs{0};
    std::vector<std::thread> fils;
    for (int f = 0; f < 8; ++f)
        fils.emplace_back([f, &erreurs] {
            for (int i = 0; i < 300; ++i) {
                // Adding the thread's number makes neighbouring threads ask for different
                // conversions of the same entry at the same step.
                switch ((f + i) % 4) {
                case 0: erreurs += TraduireCleDansPageDeCode("Commun", CodePageWindows1252) != "\xC9l\xE8ve"; break;
                case 1: erreurs += TraduireCleDansPageDeCode("Commun", CodePageUsAscii) != "Eleve"; break;
                case 2: erreurs += TraduireCle("Commun") != "Élève"; break;
                case 3: erreurs += TraduireCleEnHtml("Commun", 28591) != "\xC9l\xE8ve"; break;
                }
            }
        });
    // French is reloaded while the threads convert. The texts are the same after a reload, so any
    // differing answer counts as an error.
    for (int i = 0; i < 20; ++i)
        TChangementDeLangue::ChargerModuleDeLangue(LocaleFrFR);
    for (auto& t : fils)
        t.join();
    EXPECT_EQ(erreurs.load(), 0);
}

TEST(CartesDeRessources, LectureEtLiaisonAuxCles)
{
    // The map gives numbers first and texts after. Prog_SManque has a number but no line in
    // STRINGTABLE.
    const std::string carte = "/* en-tête */\r\n#define SysConst_SInvalidInteger 65000\r\n"
                              "#define Prog_SMessage 65001\r\n#define Prog_SManque 65002\r\n"
                              "STRINGTABLE\r\nBEGIN\r\n"
                              "\tSysConst_SInvalidInteger,\t\"'%s' n'est pas un entier\"\r\n"
                              "\tProg_SMessage,\t\"Ligne\\r\\nsuite \\\"cit\\\\\xE9\\\" fin\"\r\n"
                              "END\r\n";
    TTableTraductions table;
    TTraduction e;
    // The entry has a key but no resource number yet; ChargerDRC has to link it to 65000 through
    // the shared name.
    e.Cle = "SysConst_SInvalidInteger";
    e.ChaineUnicode = std::make_unique<TChaineUnicode>();
    e.ChaineUnicode->EcrireUTF8("« %s » n'est pas un nombre entier");
    table.Ajouter(std::move(e));

    std::vector<std::string> journal;
    EXPECT_TRUE(ChargerDRC(table, carte, true, 7, [&](const std::string& l) { journal.push_back(l); }));
    // A key of the language module gives its text to the resource string of the same name.
    ASSERT_NE(table.ChercherParIdRessource(65000, 7), nullptr);
    EXPECT_EQ(table.ChercherParIdRessource(65000, 7)->ChaineUnicode->LireUTF8(), "« %s » n'est pas un nombre entier");
    EXPECT_EQ(table.ChercherParIdRessource(0, 0), nullptr);
    // Others keep the map's text, escapes decoded; a missing line gives an empty text.
    ASSERT_NE(table.ChercherParIdRessource(65001, 7), nullptr);
    // The byte E9 is read as Windows-1252 and comes out as é in UTF-8.
    EXPECT_EQ(table.ChercherParIdRessource(65001, 7)->ChaineUnicode->LireUTF8(), "Ligne\r\nsuite \"cit\\é\" fin");
    ASSERT_NE(table.ChercherParIdRessource(65002, 7), nullptr);
    EXPECT_EQ(table.ChercherParIdRessource(65002, 7)->ChaineUnicode->LireUTF8(), "");
    EXPECT_EQ(journal, (std::vector<std::string>{"    Chaîne de ressource inconnue Prog_SMessage",
                                                 "    Chaîne de ressource inconnue Prog_SManque"}));

    // A number that is not five digits stops the reading there.
    TTableTraductions autre;
    journal.clear();
    EXPECT_FALSE(ChargerDRC(autre, "#define A 00001\r\n#define B 12x45\r\n#define C 00003\r\n", false, 7,
                            [&](const std::string& l) { journal.push_back(l); }));
    EXPECT_NE(autre.ChercherParIdRessource(1, 7), nullptr);
    EXPECT_EQ(autre.ChercherParIdRessource(3, 7), nullptr);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_NE(journal[0].find("ligne 2"), std::string::npos);
    EXPECT_FALSE(ChargerDRC(autre, "#define Z", false, 7, {}));
}
