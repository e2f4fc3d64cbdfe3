#include "publication/PagesNavigationHTML.h"

#include "publication/InventaireHTML.h"
#include "publication/SiteHTML.h"
#include "publication/TextesNoFrames.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/SiteDeTest.h"
#include "support/SiteWeb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace pages_navigation_test {

namespace fs = std::filesystem;
using vok::test::LireFichier;
using S = TypeDomaineHebdomadaire;

std::vector<std::string> Correspondances(const std::string& texte, const std::string& motif)
{
    std::vector<std::string> r;
    const std::regex e(motif);
    for (std::sregex_iterator m(texte.begin(), texte.end(), e), fin; m != fin; ++m)
        r.push_back((*m)[1]);
    return r;
}

size_t Occurrences(const std::string& texte, const std::string& mot)
{
    size_t n = 0;
    for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1))
        ++n;
    return n;
}

class PagesNavigationTest : public vok::test::SiteDeTest {
protected:
    // Each category published as a publication ends: the category, then the pages of its folder.
    void Publier(std::initializer_list<uint8_t> categories)
    {
        for (uint8_t c : categories) {
            ASSERT_TRUE(PublierCategorie(c)) << int(c);
            ASSERT_TRUE(EcrirePagesRessources(c)) << int(c);
        }
    }
    std::string Page(const fs::path& relatif) const { return LireFichier(Racine() / relatif); }
    std::string PagePeriodes(uint32_t prof) const
    {
        return CategorieSite(0).Dossier + "/" + NomPagePeriodes(GenreRessourceWeb::Professeur, IdentProfesseur(prof)) +
               ".html";
    }
    // The option list of a period page: F the fixed one, W a week, - a run without page; and its dates: 0 or D.
    static std::pair<std::string, std::string> Suites(const std::string& page)
    {
        std::string options, dates;
        for (const std::string& o : Correspondances(page, "<option ([^>]*)>"))
            options += o.find("selected") != std::string::npos ? 'F' : o.find("_grille2.html,") != std::string::npos ? '-' : 'W';
        const std::string tableau = std::regex_replace(Correspondances(page, "new Array \\(([^;]*)\\);").at(0),
                                                       std::regex("new Date \\([^)]*\\)\\.getTime \\(\\)"), "D");
        for (const std::string& d : Correspondances(tableau, "([0D])"))
            dates += d;
        return {options, dates};
    }
};

// The pages of the fixture's publication, byte for byte (the date given), and every page of the site sound: it
// parses, what it links, frames, shows or opens is in the site, its bytes are US-ASCII.
TEST_F(PagesNavigationTest, TheSiteIsWrittenAsExpectedAndHoldsTogether)
{
    NommerEtablissement("Collège Jean-Moulin");
    EcrireFichiersPublies();
    Publier({CategoriePublication::Classes, CategoriePublication::SessionsConseil, CategoriePublication::Professeurs});

    const fs::path attendus = fs::path(std::getenv("VOK_TEST_SOURCE_DIR")) / "publication" / "site-attendu";
    const std::string profs = CategorieSite(0).Dossier;
    for (const std::string& relatif :
         {std::string("index.html"), std::string("_bandeau.html"), std::string("_fonctions.js"), profs + ".html",
          profs + "/_" + profs + ".html", PagePeriodes(prof1), "noframes/" + profs + "/_" + profs + ".html",
          "noframes/" + PagePeriodes(prof1)}) {
        if (std::getenv("VOK_ENREGISTRER_PAGES_ATTENDUES")) {
            fs::create_directories((attendus / relatif).parent_path());
            vok::test::EcrireFichier(attendus / relatif, Page(relatif));
        }
        EXPECT_EQ(Page(relatif), LireFichier(attendus / relatif)) << relatif;
    }
    EXPECT_EQ(vok::test::FautesDuSite(Racine()), std::vector<std::string>{});
}

TEST(PagesNavigation, TagsAreReplacedAndUnknownOnesRemoved)
{
    const auto balise = [](std::string_view nom) { return nom == "A" ? std::string("<#B>") : std::string(); };
    EXPECT_EQ(RemplacerBalises("x<#A>y<#INCONNUE>z<#", balise), "x<#B>yz<#");
    EXPECT_EQ(RemplacerBalises("<#A><#A>", balise), "<#B><#B>");
    EXPECT_EQ(RemplacerBalises("<p>sans balise</p>", balise), "<p>sans balise</p>");
}

// A teacher's period page in a school year of 36 weeks: the fixed option, one option a week a page shows, one
// "---" a run of weeks without page, each at the index of its date; weeks outside the year give nothing.
TEST_F(PagesNavigationTest, PeriodOptionsAndDatesStayAligned)
{
    InfosBase().SemainesAnnee = S::DeA(1, 36);
    ASSERT_TRUE(CreerDossiersCategorie(0));
    const std::string martin = NomFichierPublication(IdentProfesseur(prof1), 0, TypePublication::EmploiPeriode, S::Vide());
    const uint32_t periode = IdentPeriode("Trimestre", S::DeA(1, 36));
    Publie(0, martin + CodePeriode(periode) + "S" + CodeSemaines(S::DeA(1, 36)) + ".xml");
    const struct {
        std::vector<S> Pages;
        std::string Options, Dates;
    } cas[] = {
        {{S::DeA(1, 10), S::DeA(20, 30), S::DeA(40, 45)}, "F" + std::string(10, 'W') + "-" + std::string(11, 'W') + "-",
         "0" + std::string(10, 'D') + "0" + std::string(11, 'D') + "0"},
        // Weeks 5 to 8 under two pages: one option each, the later period's.
        {{S::DeA(1, 8), S::DeA(5, 12)}, "F" + std::string(12, 'W') + "-", "0" + std::string(12, 'D') + "0"},
        {{}, "F-", "00"},
    };
    for (const auto& c : cas) {
        for (const std::string& f : Fichiers(Dossier(0)))
            if (f.ends_with(".html"))
                fs::remove(Dossier(0) / f);
        for (const S& s : c.Pages)
            Publie(0, martin + "S" + CodeSemaines(s) + ".html");
        Publier({CategoriePublication::Professeurs});
        const std::string page = Page(PagePeriodes(prof1));
        EXPECT_EQ(Suites(page), std::pair(c.Options, c.Dates)) << c.Options;
        if (c.Pages.size() == 3)
            EXPECT_NE(page.find("new Array (0, new Date (2029, 8, 3).getTime (), "), std::string::npos)
                << "the first week dated Monday 3 September 2029";
        if (c.Pages.size() == 2) {
            const std::vector<std::string> valeurs = Correspondances(page, "<option value=\"([^\"]*)\"");
            EXPECT_EQ(valeurs.at(5), martin + "S" + CodeSemaines(S::DeA(5, 12)) + ".html,") << "week 6";
            EXPECT_EQ(valeurs.at(3), martin + "S" + CodeSemaines(S::DeA(1, 8)) + ".html,") << "week 4";
        }
    }
}

// A council session's page opens its planning at once: no week to choose, no date.
TEST_F(PagesNavigationTest, ASessionPageOpensItsPlanning)
{
    EcrireFichiersPublies();
    Publier({CategoriePublication::SessionsConseil});
    const std::string page =
        Page(CategorieSite(4).Dossier + "/" + NomPagePeriodes(GenreRessourceWeb::SessionConseil, IdentSession) + ".html");
    EXPECT_EQ(Occurrences(page, "<option"), 0u);
    EXPECT_NE(page.find("new Array (0);"), std::string::npos);
    const std::string planning = NomFichierPublication(IdentSession, GenreRessourceWeb::SessionConseil,
                                                       TypePublication::PlanningConseil, Semaines({5}));
    EXPECT_NE(page.find("onload=\"javascript:AfficherComplet('" + planning + "JD0JF2.html,')\""),
              std::string::npos);
}

// A category with nothing published keeps its list, with its first option alone, its grid placeholders and its
// blank page; its frameset and list go when it is emptied.
TEST_F(PagesNavigationTest, ACategoryWithoutCompanionStillHasItsPages)
{
    Publier({CategoriePublication::Salles});
    const std::string salles = CategorieSite(2).Dossier;
    EXPECT_EQ(Occurrences(Page(salles + "/_" + salles + ".html"), "<option"), 1u);
    for (const char* f : {"_grille.html", "_grille2.html", "_blank.html"})
        EXPECT_TRUE(fs::exists(Dossier(2) / f)) << f;
    EXPECT_EQ(Occurrences(Page("_bandeau.html"), "target=\"ressource\""), 1u);
    EXPECT_EQ(vok::test::FautesDuSite(Racine()), std::vector<std::string>{});
    ASSERT_TRUE(SupprimerPagesCategorie(CategoriePublication::Salles));
    EXPECT_FALSE(fs::exists(Racine() / (salles + ".html")));
    EXPECT_EQ(Occurrences(Page("_bandeau.html"), "target=\"ressource\""), 0u);
}

// The texts of the pages without frames: the school's prefix, the footer of the category published last, an
// index entry per list without frames, one list entry per resource; names escaped.
TEST_F(PagesNavigationTest, TheFramelessTextsFollowTheSchoolAndWhatIsPublished)
{
    const struct {
        const char* Ecole;
        std::string Titre;
    } ecoles[] = {
        {"", "Les emplois du temps"},
        {"  Lycée TARVESK  ", "Les emplois du temps"},
        {" Collège <Jean> & Cie ", "Coll&egrave;ge &lt;Jean&gt; &amp; Cie : Les emplois du temps"},
    };
    for (const auto& e : ecoles) {
        NommerEtablissement(e.Ecole);
        EXPECT_EQ(TitrePage(0, TypePageSansCadres::Index, {}), e.Titre) << e.Ecole;
    }
    EXPECT_EQ(TitrePage(0, TypePageSansCadres::Periodes, "<b>"),
              "Coll&egrave;ge &lt;Jean&gt; &amp; Cie : Liste des p&eacute;riodes du professeur &lt;b&gt;");

    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof2));
    ASSERT_TRUE(ModifierNomProfesseurCourant("DURAND <&>"));
    EcrireFichiersPublies();
    Publier({CategoriePublication::Professeurs, CategoriePublication::SessionsConseil});
    const std::string index = Page("index.html");
    EXPECT_NE(index.find("le planning dans les coll&egrave;ges"), std::string::npos) << "the sessions' signature";
    EXPECT_EQ(Correspondances(index, "<li><a href=\"([^\"]*)\""),
              (std::vector<std::string>{"noframes/" + CategorieSite(0).Dossier + "/_" + CategorieSite(0).Dossier + ".html",
                                        "noframes/" + CategorieSite(4).Dossier + "/_" + CategorieSite(4).Dossier + ".html"}));
    // MARTIN has two companions: one entry, listed after DURAND's, whose name shows as text.
    const std::string liste = Page("noframes/" + CategorieSite(0).Dossier + "/_" + CategorieSite(0).Dossier + ".html");
    EXPECT_EQ(Correspondances(liste, "<li><a [^>]*>([^<]*)</a>"),
              (std::vector<std::string>{"DURAND &lt;&amp;&gt;", "MARTIN"}));
}

// The kind-1 pages of each resource come from its companions in period order, through the HTML publication,
// which lives above this program's layers (a recording stand-in here; tested whole in gfx/GestionHTMLTest.cpp).
TEST_F(PagesNavigationTest, EachResourceMergesItsPeriodsOnce)
{
    EcrireFichiersPublies();
    std::vector<std::vector<std::string>> groupes;
    TInstallationCrochet<std::function<bool(uint8_t, const std::vector<TCompagnonDePeriode>&)>> periodes{
        CrochetsDesPagesNavigation().EcrirePagesDePeriodes,
        [&](uint8_t, const std::vector<TCompagnonDePeriode>& compagnons) {
            groupes.emplace_back();
            for (const TCompagnonDePeriode& c : compagnons)
                groupes.back().push_back(c.NomCompagnon.substr(10, 6));
            return false;
        }};
    Publier({CategoriePublication::Professeurs});
    ASSERT_EQ(groupes.size(), 1u) << "DURAND's weekly timetable has no periods";
    EXPECT_EQ(groupes[0].size(), 2u);
    EXPECT_LT(groupes[0][0], groupes[0][1]);
}

} // namespace pages_navigation_test
