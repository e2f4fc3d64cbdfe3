/*
 * Prints the weekly plannings of three teachers to a real PDF and checks the result from outside,
 * with the pdfinfo, pdftotext and pdftoppm commands. The fixture extends the placement school,
 * sends the print to a file in a temporary folder and sets the options that both tests depend on.
 * One test then reads each page's text to match teachers, classes and subjects. The other turns
 * one page into an image and measures the coloured blocks. Since the printing engine is driven
 * through global state, the whole SetUp has to be done before a test launches the print.
 */
#include "model/records/WinMatiere.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/BlocsPlanning.h"
#include "printing/plannings/CadrePagePlanning.h"
#include "printing/plannings/ConstructionTextesBloc.h"
#include "printing/plannings/CoursDuJourPlanning.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/JoursPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/TextesBlocsPlanning.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"
#include "printing/ProgressionImpression.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/WinPrPla.h"
#include "settings/InfosBase.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

namespace planning_trois_professeurs_test {

using vok::test::SortieDeCommande;

// The placement school with a subject on each placed course and a third teacher (a weekly course on Monday
// and, alone on Tuesday, a course of weeks A), printed by the planning engine to the PDF destination: all
// days on one page, one teacher a page, the five days one under the other, the hours across.
class PlanningTroisProfesseurs : public vok::test::EcolePlacement {
protected:
    // Places in a day, counted through the week: place 4 is on Monday and place 8, written Places
    // + 0, is the first of Tuesday.
    static constexpr int32_t Places = 8;
    static constexpr size_t G = gplProfesseurs;
    vok::test::DossierTemporaire dossier{"vok-planning-trois"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Answers with the same path whatever name it is given, so Pdf() can find the output. The
    // lambda reads dossier through this, so dossier must stay declared above: members are
    // destroyed in reverse order and the folder outlives the hook.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("planning.pdf"); }};
    // These guards are built before SetUp runs, so they meet the global values as they were before
    // the test's own settings.
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    vok::test::GardeValeur<TOptionsPlanning> options{OptionsPlanning()};
    vok::test::GardeValeur<uint8_t> genre{GenrePlanning(), uint8_t(gplProfesseurs)};
    vok::test::GardeValeur<uint8_t> portee{PorteeImpressionPlannings(), uint8_t(2)};
    vok::test::GardeValeur<TVokCanvasDestination> destination{VokCanvasDestination()};
    uint32_t prof3 = 0, maths = 0, anglais = 0;
    // Keyed by teacher number, and therefore filled in SetUp once the teachers exist.
    std::map<uint32_t, std::vector<std::string>> matieresParProf, classesParProf;

    // Creates a subject and attaches it to a course already saved. The number is read straight
    // after the creation, while the new subject is still the current record. The cut to four
    // counts bytes, not letters: "Français" gives "Fran", but an accent among the first four would
    // be split.
    uint32_t Matiere(uint32_t cours, const std::string& libelle)
    {
        EXPECT_TRUE(CreerMatiere(libelle.substr(0, 4), libelle));
        const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, cours));
        c->Matiere = matiere;
        EXPECT_TRUE(XiModifier(c));
        return matiere;
    }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        prof3 = Professeur("BERNARD");
        // Both courses of this teacher last 2, so that their printed blocks can be compared: same
        // width, and only the height differing with the fortnight.
        maths = Cours(2, {{GProf, prof3}, {GClasse, classe2}});
        Placer(maths, 4, S::Toutes());
        anglais = Cours(2, {{GProf, prof3}, {GClasse, classe1}}, PeriodeCours::SemaineA);
        Placer(anglais, Places + 0, SemainesA());
        // As the course editor makes them: the courses of one fortnight possible over the whole year, placed
        // on their weeks.
        for (uint32_t cours : {anglais, coursA, coursB}) {
            TCours* c = TableCoursCourante();
            ASSERT_TRUE(XiLireArticle(c, cours));
            c->DomainePotentiel = S::Toutes();
            ASSERT_TRUE(XiModifier(c));
        }
        const std::vector<std::pair<uint32_t, const char*>> matieres = {
            {c1, "Français"},      {c2, "Histoire"},    {c9, "Musique"},     {c4, "Physique"},
            {coursA, "Allemand"},  {coursB, "Espagnol"}, {c11, "Technologie"}, {maths, "Mathématiques"},
            {anglais, "Anglais"}};
        for (auto [cours, libelle] : matieres) {
            // Matiere leaves the new subject current, and the colour change below applies to that
            // one. Colours hold red in the low byte, hence 0x0000FF for red and 0xFF0000 for blue.
            Matiere(cours, libelle);
            // Red for the weekly course of Monday, blue for the fortnight's of Tuesday, white for the others.
            ASSERT_TRUE(ModifierCouleurMatiereCourante(cours == maths ? 0x0000FF : cours == anglais ? 0xFF0000
                                                                                                     : 0xFFFFFF));
        }
        // Each subject belongs to one teacher only, which lets the first test demand that it be
        // absent from the other two pages.
        matieresParProf = {{prof1, {"Français", "Histoire", "Musique"}},
                           {prof2, {"Physique", "Allemand", "Espagnol", "Technologie"}},
                           {prof3, {"Mathématiques", "Anglais"}}};
        // The classes (a part for DURAND's course of 6A1) a teacher's blocks name.
        classesParProf = {{prof1, {"6A", "6B"}}, {prof2, {"6A1", "6B"}}, {prof3, {"6A", "6B"}}};

        InfosBase().PremierJour = 2;
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        // The reset goes before the assignments below, which then state what the tests need on top
        // of the defaults.
        ReinitialiserOptionsPlanning(false);
        VokCanvasDestination().SetSurImprimante(true);
        TOptionsPlanning& o = OptionsPlanning();
        // Options are held per kind of planning, so each is written at index G; here the first
        // five days are kept, in line with JoursOuvres.
        for (size_t d = 0; d < 7; ++d)
            o.Jours[d][G] = d < 5;
        o.TitreDePage[G] = "Planning des professeurs";
        o.NumeroDePage[G] = true;
        o.TousLesJoursSurUnePage[G] = true;
        o.UneSeuleGrille[G] = false;
        o.Portrait[G] = false;
        o.HeuresEnAbscisse[G] = true;
        // One column of five rows gives each open day its own row. With fewer rows the days would
        // no longer fit one under the other on a single page.
        o.NombreX[G] = 1;
        o.NombreY[G] = 5;
        o.RessourcesParGrille[G] = 1;
        o.PremiereHeure[G] = 0;
        // Both bounds are included: 0 to 7 shows all 8 places.
        o.DerniereHeure[G] = Places - 1;
        // The second test finds the blocks by their background colour, so this has to stay on and
        // SansCouleur off.
        o.FondCouleur[G] = true;
        o.FondGris[G] = o.TexteCouleur[G] = o.SansCouleur[G] = false;
        o.MargeGauche[G] = o.MargeHaut[G] = o.MargeDroite[G] = o.MargeBas[G] = 10;
    }

    std::string Pdf() const { return (dossier / "planning.pdf").string(); }
    // Text of one page, numbered from 1: -f and -l both name it, and the final dash sends the text
    // to standard output.
    std::string Page(int32_t page)
    {
        const std::string n = std::to_string(page);
        return SortieDeCommande("pdftotext -raw -f " + n + " -l " + n + " '" + Pdf() + "' -");
    }
};

TEST_F(PlanningTroisProfesseurs, EachPageBearsItsTeachersSubjectsAndTheHeader)
{
    ASSERT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
    // The spaces before the 3 and the line end after it make the match exact, so 13 or 30 pages
    // would fail.
    EXPECT_NE(SortieDeCommande("pdfinfo '" + Pdf() + "'").find("Pages:           3\n"), std::string::npos);
    std::set<uint32_t> vus;
    for (int32_t page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::string texte = Page(page);
        EXPECT_NE(texte.find("Page " + std::to_string(page)), std::string::npos) << texte;
        EXPECT_NE(texte.find("Planning des professeurs"), std::string::npos) << texte;
        // The teacher is recognised from the name on the page, so the test doesn't depend on the
        // order in which teachers are printed.
        uint32_t prof = 0;
        for (const auto& [p, matieres] : matieresParProf)
            if (texte.find(NomProfesseur(p)) != std::string::npos)
                prof = p;
        // Must stop the test here: at(prof) below would throw on a number that isn't in the map.
        ASSERT_NE(prof, 0u) << texte;
        vus.insert(prof);
        for (const std::string& classe : classesParProf.at(prof))
            EXPECT_NE(texte.find(classe), std::string::npos) << classe << "\n" << texte;
        // Checks both ways: BERNARD's page must contain "Anglais" and must not contain "Musique".
        for (const auto& [p, matieres] : matieresParProf)
            for (const std::string& m : matieres)
                EXPECT_EQ(texte.find(m) != std::string::npos, p == prof) << m << "\n" << texte;
    }
    // A teacher printed twice would leave fewer than three numbers in the set.
    EXPECT_EQ(vus.size(), 3u) << "un professeur par page";
}

TEST_F(PlanningTroisProfesseurs, ACourseOfOneFortnightAloneFillsTheUpperHalfOfItsRow)
{
    ASSERT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
    // BERNARD's page.
    int32_t page = 1;
    // Ends with page at 4 when no page bears the name, which the assertion below turns into a
    // failure.
    while (page <= 3 && Page(page).find(NomProfesseur(prof3)) == std::string::npos)
        ++page;
    ASSERT_LE(page, 3);
    const std::string base = (dossier / "page").string();
    const std::string n = std::to_string(page);
    // With -singlefile the image is named base.png, without a page number. At 60 dots per inch a
    // pixel is about 0.4 mm, which is why the comparisons below allow a few pixels.
    SortieDeCommande("pdftoppm -r 60 -png -f " + n + " -l " + n + " -singlefile '" + Pdf() + "' '" + base + "'");
    QImage image(QString::fromStdString(base + ".png"));
    ASSERT_FALSE(image.isNull());
    // The blocks by their subjects' colours.
    auto etendue = [&](auto estCouleur) {
        // Starts null, and uniting a null rectangle with a pixel gives that pixel; the result is
        // the smallest box around all matching pixels, or an empty one if none match.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (estCouleur(image.pixelColor(x, y)))
                    r = r.united(QRect(x, y, 1, 1));
        return r;
    };
    // The thresholds keep nearly pure colours only, leaving out black text and the blended pixels
    // at the edges.
    const QRect entier = etendue([](QColor c) { return c.red() > 220 && c.green() < 40 && c.blue() < 40; });
    const QRect demi = etendue([](QColor c) { return c.blue() > 220 && c.red() < 40 && c.green() < 40; });
    ASSERT_FALSE(entier.isEmpty());
    ASSERT_FALSE(demi.isEmpty());
    // The hours run across, so equal durations must give equal widths.
    EXPECT_NEAR(demi.width(), entier.width(), 3) << "deux heures chacun";
    EXPECT_NEAR(demi.height() * 2, entier.height(), 4) << "un cours de semaine A seul prend la moitié de sa rangée";
    // Under it, the other half of its row stays blank down to the row's frame.
    int y = demi.bottom() + 2;
    // Starts a little below the blue block to clear its edge, then goes down the block's middle
    // column until a dark pixel or the bottom of the image.
    while (y < image.height() && image.pixelColor(demi.center().x(), y).lightness() > 128)
        ++y;
    // The blank must be as high as the block itself. A block drawn in the lower half would meet
    // the frame almost at once and fail here.
    EXPECT_NEAR(y - demi.bottom(), demi.height(), 4) << "la moitié haute";
}

} // namespace planning_trois_professeurs_test
