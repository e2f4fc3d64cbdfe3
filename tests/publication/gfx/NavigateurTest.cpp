#include "publication/PagesNavigationHTML.h"
#include "publication/SiteHTML.h"

#include "support/DossierTemporaire.h"
#include "support/Navigateur.h"
#include "support/SiteDeTest.h"
#include "support/ui/Fenetres.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace navigateur_test {

namespace fs = std::filesystem;
using vok::test::LireFichier;

// The site of the fixture opened in a real browser (Chromium's headless shell): the script of a period page
// selects the current week, and the index shows something.
class NavigateurTest : public vok::test::SiteDeTest {
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        if (vok::test::NavigateurSansTete().empty())
            GTEST_SKIP() << "chromium-headless-shell n'est pas installé : le site n'est pas ouvert dans un navigateur";
        EcrireFichiersPublies();
        ASSERT_TRUE(PublierCategorie(CategoriePublication::Professeurs));
        ASSERT_TRUE(EcrirePagesRessources(CategoriePublication::Professeurs));
    }
};

// The browser's clock set to a date of week 4 (Wednesday 26 September 2029), the page chooses the option of that
// week; a date of a week without page (week 40) chooses none.
TEST_F(NavigateurTest, APeriodPageSelectsTheCurrentWeek)
{
    const fs::path page = Dossier(0) / (NomPagePeriodes(GenreRessourceWeb::Professeur, IdentProfesseur(prof1)) + ".html");
    const struct {
        const char* Date;
        const char* Choix;
    } cas[] = {{"2029, 8, 26, 10, 0, 0", "4"}, {"2030, 5, 5, 10, 0, 0", "0"}};
    for (const auto& c : cas) {
        // The page as written, with a clock of the test's own before its scripts and its choice noted after them.
        std::string texte = LireFichier(page);
        texte.replace(texte.find("<head>"), 6,
                      "<head><script>(function () { var D = Date, fixe = new D (" + std::string(c.Date) +
                          ").getTime (); Date = class extends D { constructor (...a) { if (a.length == 0) super (fixe); "
                          "else super (...a); } static now () { return fixe; } }; })();</script>");
        texte.replace(texte.find("</body>"), 7,
                      "<script>window.addEventListener ('load', function () { document.body.setAttribute ('data-choix', "
                      "document.forms['selector'].elements['listeUrl'].selectedIndex); });</script></body>");
        const fs::path datee = Dossier(0) / "page-datee.html";
        vok::test::EcrireFichier(datee, texte);
        const std::string document = vok::test::DocumentCharge(datee);
        std::smatch choix;
        ASSERT_TRUE(std::regex_search(document, choix, std::regex("data-choix=\"([0-9]+)\""))) << document.substr(0, 2000);
        EXPECT_EQ(choix[1], c.Choix) << c.Date;
    }
}

TEST_F(NavigateurTest, TheIndexIsNotBlank)
{
    const fs::path png = dossier / "index.png";
    ASSERT_TRUE(vok::test::CaptureDePage(Racine() / "index.html", png, 800, 600));
    const QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    // Kept beside the other captures for a look by eye.
    const QString captures = QCoreApplication::applicationDirPath() + QStringLiteral("/captures");
    fs::create_directories(captures.toStdString());
    image.save(captures + QStringLiteral("/site-index.png"));
    fs::remove_all(captures.toStdString() + "/site");
    fs::copy(Racine(), captures.toStdString() + "/site", fs::copy_options::recursive);
    // The banner's blue band across the top.
    EXPECT_GT(vok::test::EtendueEncre(image, Qt::white).width(), 700);
}

} // namespace navigateur_test
