/*
 * Checks the French interface texts for typographic faults. One function turns a text into a list
 * of fault names; a table of short samples pins down what it reports, then every .xml file
 * directly in the French language folder is run through it. Keys listed in a side file are exempt
 * from the check, but each must still be met in those files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/translation/LectureSources.h"

namespace {

// The faults of French typography in one of our texts, by name.
std::vector<std::string> FautesTypographiques(const std::string& t)
{
    static const std::string Insecable = "\u00a0", FineInsecable = "\u202f";
    // Matches bytes, so only the ordinary space counts: a no-break space is encoded in UTF-8
    // without the byte 0x20. The space must follow a character other than a space.
    static const std::regex EspaceAvantPonctuation("[^ ] [;:!?]");
    static const std::regex GuillemetsDroits("\"[^\"]*\"");
    static const std::regex MajusculeSansAccent("\\b(Etats?|Equilibr[a-z]*|Enonc[a-zé]*|[Vv]oeu[a-z]*)\\b");
    std::vector<std::string> fautes;
    if (std::regex_search(t, EspaceAvantPonctuation))
        fautes.push_back("espace ordinaire avant ; : ! ?");
    // Quotation marks are judged one by one, so each bad one adds a fault, whereas a pattern
    // search adds at most one per text.
    for (size_t p = t.find("«"); p != std::string::npos; p = t.find("«", p + 1)) {
        // Three bytes are enough for either space: U+00A0 takes two in UTF-8 and U+202F three.
        const std::string apres = t.substr(p + std::string("«").size(), 3);
        if (apres.rfind(Insecable, 0) != 0 && apres.rfind(FineInsecable, 0) != 0)
            fautes.push_back("pas d'espace insécable après «");
    }
    for (size_t p = t.find("»"); p != std::string::npos; p = t.find("»", p + 1)) {
        // The bounds on p keep the subtraction from wrapping when the mark stands at the very
        // start of the text.
        const bool insecable = (p >= 2 && t.compare(p - 2, 2, Insecable) == 0) ||
                               (p >= 3 && t.compare(p - 3, 3, FineInsecable) == 0);
        if (!insecable)
            fautes.push_back("pas d'espace insécable avant »");
    }
    if (std::regex_search(t, GuillemetsDroits))
        fautes.push_back("guillemets droits");
    if (t.find("...") != std::string::npos)
        fautes.push_back("trois points au lieu de …");
    if (std::regex_search(t, MajusculeSansAccent))
        fautes.push_back("majuscule sans son accent ou œ écrit oe");
    return fautes;
}

} // namespace

// The detector names each fault, and passes a text already right.
TEST(Typographie, FautesReconnues)
{
    // The counts follow from that: "Attention : fin ; suite !" has three bad spaces but gives 1,
    // while "la clé « %s »" gives 2, one for each mark.
    const struct {
        const char* texte;
        size_t fautes;
    } cas[] = {
        {"Voulez-vous continuer\u00a0?", 0},
        {"Nom\u00a0: «\u00a0%s\u00a0»", 0},
        {"Nom\u202f: «\u202f%s\u202f»…", 0},
        {"%0:s/%1:s (ATTR=%2:x)", 0},
        {"Voulez-vous continuer ?", 1},
        {"Attention : fin ; suite !", 1},
        {"la clé « %s »", 2},
        {"Le fichier \"%s\" est introuvable.", 1},
        {"Lecture en cours...", 1},
        {"Etats des cours", 1},
        {"Voeux", 1},
        {"États des cours et vœux", 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FautesTypographiques(c.texte).size(), c.fautes) << c.texte;
}

// Our own texts follow French typography; the system's own texts, listed beside, stay as they stand.
TEST(Typographie, NosTextesSuiventLaTypographieFrancaise)
{
    const std::filesystem::path dossier = RacineDuDepot() / "data" / "lang" / "fr";
    std::set<std::string> cites;
    {
        std::ifstream liste(std::filesystem::path(std::getenv("VOK_TEST_SOURCE_DIR")) / "framework" / "translation" /
                            "textes-cites.txt");
        for (std::string ligne; std::getline(liste, ligne);)
            if (!ligne.empty() && ligne[0] != '#')
                cites.insert(ligne);
    }
    // A list that could not be opened also ends up empty, and stops the test here.
    ASSERT_FALSE(cites.empty());
    // The lazy group spans line breaks and stops at the first closing tag, so neighbouring entries
    // are not merged.
    static const std::regex Entree("<chaine cle=\"([^\"]*)\">([\\s\\S]*?)</chaine>");
    size_t textes = 0;
    std::set<std::string> vus;
    for (const auto& e : std::filesystem::directory_iterator(dossier)) {
        if (e.path().extension() != ".xml")
            continue;
        // The match iterators point into this string, so it must outlive the loop below.
        const std::string contenu = LireSource(e.path());
        for (std::sregex_iterator m(contenu.begin(), contenu.end(), Entree), fin; m != fin; ++m) {
            const std::string cle = (*m)[1];
            // Straight quotes are decoded first, since the detector looks for the character
            // itself.
            std::string texte = std::regex_replace(std::string((*m)[2]), std::regex("&quot;"), "\"");
            ++textes;
            if (cites.count(cle)) {
                vus.insert(cle);
                continue;
            }
            for (const std::string& faute : FautesTypographiques(texte))
                ADD_FAILURE() << e.path().filename().string() << ", clé " << cle << " : " << faute << " dans « "
                              << texte << " »";
        }
    }
    // Without a floor, a pattern that no longer matched the files would find no faults and hide
    // it.
    EXPECT_GT(textes, 5000u);
    // The list names only keys that exist.
    for (const std::string& cle : cites)
        EXPECT_TRUE(vus.count(cle)) << "clé citée inconnue : " << cle;
}
