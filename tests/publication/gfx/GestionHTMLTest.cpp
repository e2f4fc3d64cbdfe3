/*
 * Publishes timetables as a small web site on disk and checks the files left there. A report in
 * HTML mode writes for a grid a GIF picture, an XML companion describing it, and pages with and
 * without frames; the companion is what later allows a timetable to be made again or removed. File
 * names carry the resource, the kind of publication, the period and the weeks, so the tests
 * rebuild those names to find, plant or remove files. Several tests start from files placed by
 * hand, then publish over them. Category 0 holds the teachers' files and 1 the classes'.
 */
#include "publication/gfx/WinGestionHTML.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/Periodes.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "platform/EcritureSure.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "publication/InventaireHTML.h"
#include "publication/SauvegardeurXML.h"
#include "publication/SiteHTML.h"
#include "publication/WinPublication.h"
#include "support/DossierTemporaire.h"
#include "support/Navigateur.h"
#include "support/SiteDeTest.h"
#include "support/SiteWeb.h"
#include "support/ui/Fenetres.h"
#include "support/ui/OptionsEmploiDeTest.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace gestion_html_test {

namespace fs = std::filesystem;
using vok::test::EcrireFichier;
using vok::test::LireFichier;
using S = TypeDomaineHebdomadaire;

// Adds to the test site two periods that overlap, the year and a term of weeks 1 to 12, and the
// means to build a report and to predict its file names.
class GestionHTMLTest : public vok::test::SiteDeTest {
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
        // Read before the term is created, since creation makes the new period the current one.
        annuelle = PeriodeCourante();
        trimestre = PeriodeCourante();
        ASSERT_TRUE(CreerPeriode("Trimestre 1", S::DeA(1, 12), 0));
        trimestre = PeriodeCourante();
    }

    // A report of the resources in HTML mode, small pictures, the subjects of the courses only.
    std::unique_ptr<TRapportEmploiHTML> Rapport(uint8_t genre, const std::vector<uint32_t>& ressources, uint32_t periode,
                                                const S& semaines, bool parSemaine = false)
    {
        // Period 0 goes with parSemaine, where the weeks alone tell the grids apart. The options
        // are changed on the report already built, and the fonts adjusted last, once the picture's
        // size is known. Nothing is written until the caller runs Publier.
        auto s = std::make_unique<TRessourcesGrilles>(genre);
        TTableRessourcesImp table;
        for (uint32_t r : ressources)
            table.Ajouter(r, genre);
        s->DefinirRessources(table);
        auto rapport = std::make_unique<TRapportEmploiHTML>(std::move(s), periode, semaines);
        TOptionsImprimableEmploi& o = rapport->ImprimableEmploi().OptionsEmploi();
        vok::test::OptionsEmploiDeTest(o);
        o.EstPublicationHTML = true;
        o.EstVOKParSemaine = parSemaine;
        rapport->OptionsImage().FixerTaille(400, 300);
        rapport->OptionsImage().Unite = 1;
        // As the print window does before a run.
        rapport->AjusterPolices();
        return rapport;
    }
    // Without weeks the result serves as a prefix, to which tests add the period's code, then S
    // and the code of the weeks. With weeks it is the whole name, lacking just the extension. The
    // kind comes first here, but the number comes first in the function called.
    static std::string Base(uint8_t genreWeb, uint32_t ident, uint8_t type, const S& semaines = S::Vide())
    {
        return NomFichierPublication(ident, genreWeb, type, semaines);
    }
    // The extension may be longer than a file type, since only the end of the name is compared.
    std::set<std::string> Noms(uint8_t categorie, const std::string& extension) const
    {
        std::set<std::string> r;
        for (const std::string& f : Fichiers(Dossier(categorie)))
            if (f.ends_with(extension))
                r.insert(f);
        return r;
    }

    uint32_t annuelle = 0, trimestre = 0;
};

// Two teachers and a class published by period: a picture, a companion and, per set of weeks, a framed page
// and one without frames; every picture of the grid's size, every companion read back, every page sound.
TEST_F(GestionHTMLTest, APublicationWritesEachGridsFilesAndTheSiteHoldsTogether)
{
    // The year, then a term over it: the term's weeks show the term's page, the others the year's.
    Rapport(ProfesseurImp, {prof1, prof2}, annuelle, S::DeA(1, 52))->Publier();
    Rapport(ProfesseurImp, {prof1, prof2}, trimestre, S::DeA(1, 12))->Publier();
    Rapport(ClasseImp, {classe1}, annuelle, S::DeA(1, 52))->Publier();

    const std::string martin = Base(GenreRessourceWeb::Professeur, IdentProfesseur(prof1), TypePublication::EmploiPeriode);
    const std::string durand = Base(GenreRessourceWeb::Professeur, IdentProfesseur(prof2), TypePublication::EmploiPeriode);
    const std::set<std::string> compagnons = Noms(0, ".xml");
    // An empty folder would make the loop below pass without checking anything.
    ASSERT_FALSE(compagnons.empty());
    for (const std::string& c : compagnons) {
        // Removes the four characters of ".xml" to get the name shared by a grid's files.
        const std::string base = c.substr(0, c.size() - 4);
        EXPECT_TRUE(base.starts_with(martin) || base.starts_with(durand)) << c;
        TDocumentGrille document;
        std::string refus;
        ASSERT_TRUE(LireFichierDocumentGrille(Dossier(0) / c, document, refus)) << refus;
        EXPECT_TRUE(document.Rapport && document.Imprimable && document.Grille && document.Image) << c;
        // The companion stores the name without the teacher's suffix; the picture on disk has it,
        // as the next line rebuilds.
        EXPECT_EQ(document.NomFichierGIF, base);
        const std::string image = base + (base.starts_with(martin) ? "_martin" : "_durand") + ".gif";
        const QImage gif(QString::fromStdString((Dossier(0) / image).string()));
        // This also catches a missing or unreadable picture, as a null QImage has a size of 0 by
        // 0.
        EXPECT_EQ(gif.size(), QSize(400, 300)) << image;
    }
    // Each teacher's periods merged in pages, and its period chooser; the class's year the same.
    EXPECT_EQ(compagnons.size(), 4u);
    // The term cuts the year in two: weeks 1 to 12 show the term and 13 to 52 what remains of the
    // year, so a page exists for each set.
    for (const std::string& base : {martin, durand}) {
        for (const S& s : {S::DeA(1, 12), S::DeA(13, 52)})
            EXPECT_TRUE(fs::exists(Dossier(0) / (base + "S" + CodeSemaines(s) + ".html"))) << base;
        // The period chooser is named by eight characters of the base, taken from index 2, so it
        // is common to all the periods of the teacher.
        EXPECT_TRUE(fs::exists(Dossier(0) / (base.substr(2, 8) + ".html"))) << base;
    }
    const std::string classe = Base(GenreRessourceWeb::Classe, IdentClasse(classe1), TypePublication::EmploiPeriode);
    EXPECT_TRUE(fs::exists(Dossier(1) / (classe + CodePeriode(IdentDePeriode(annuelle)) + "S" + CodeSemaines(S::DeA(1, 52)) + ".xml")));
    EXPECT_TRUE(fs::exists(Racine() / "index.html"));
    EXPECT_EQ(vok::test::FautesDuSite(Racine()), std::vector<std::string>{});
}

// The first grid of a resource cleans its older files, the next ones their own names only; a year published
// over the periods with its replacement asked takes away every file of the resource.
TEST_F(GestionHTMLTest, EachResourcesFirstGridCleansItsOlderFiles)
{
    // Files are planted before any publication has run, so the folders have to be made here.
    ASSERT_TRUE(CreerDossiersCategorie(0));
    const uint32_t id = IdentProfesseur(prof1);
    const std::string hebdo = Base(GenreRessourceWeb::Professeur, id, TypePublication::EmploiSemaine);
    const std::string periodes = Base(GenreRessourceWeb::Professeur, id, TypePublication::EmploiPeriode);
    // Week 9 is outside the weeks 5 and 6 published below: its files can go only through the
    // cleaning of the whole resource, not by being overwritten.
    const std::string ancien = hebdo + "S" + CodeSemaines(Semaines({9}));
    // Same week, other teacher: it must survive, which shows that the cleaning stops at the
    // resource.
    const std::string autre = Base(GenreRessourceWeb::Professeur, IdentProfesseur(prof2), TypePublication::EmploiSemaine,
                                   Semaines({9}));
    const std::string trimestreNom = periodes + CodePeriode(IdentDePeriode(trimestre)) + "S" + CodeSemaines(S::DeA(1, 12));
    // Avant is planted, Partis must be gone after publishing and Restes must be there. In the
    // first case week 5 is among Restes because the second grid, week 6, must not clean away what
    // the first has just written. The last two cases differ by the replacement option alone: with
    // it the year removes the term's files, without it they stay.
    const struct {
        const char* Cas;
        bool ParSemaine, Substitution;
        S Semaines;
        std::vector<std::string> Avant, Partis, Restes;
    } cas[] = {
        {"deux grilles par semaine", true, false, S::DeA(5, 6),
         {ancien + ".xml", ancien + "_martin.gif", ancien + ".html", autre + ".xml"},
         {ancien + ".xml", ancien + "_martin.gif", ancien + ".html"},
         {autre + ".xml", hebdo + "S" + CodeSemaines(Semaines({5})) + ".xml",
          hebdo + "S" + CodeSemaines(Semaines({6})) + ".xml", hebdo + "S" + CodeSemaines(Semaines({6})) + ".html"}},
        {"l'année remplace les périodes", false, true, S::DeA(1, 52),
         {trimestreNom + ".xml", trimestreNom + "_martin.gif", periodes + "S" + CodeSemaines(S::DeA(1, 12)) + ".html"},
         {trimestreNom + ".xml", trimestreNom + "_martin.gif", periodes + "S" + CodeSemaines(S::DeA(1, 12)) + ".html"},
         {periodes + CodePeriode(IdentDePeriode(annuelle)) + "S" + CodeSemaines(S::DeA(1, 52)) + ".xml"}},
        {"sans remplacement les périodes restent", false, false, S::DeA(1, 52),
         {trimestreNom + ".xml", trimestreNom + "_martin.gif"},
         {},
         {trimestreNom + ".xml", trimestreNom + "_martin.gif"}},
    };
    for (const auto& c : cas) {
        // The cases share one folder, so it is emptied first; otherwise files of the previous case
        // could satisfy Restes or spoil Partis.
        for (const std::string& f : Fichiers(Dossier(0)))
            fs::remove(Dossier(0) / f);
        for (const std::string& f : c.Avant) {
            EcrireFichier(Dossier(0) / f, "ancien");
            // Pages exist twice, with and without frames, so the twin is planted too and its
            // removal is checked at the end of the pass.
            if (f.ends_with(".html"))
                EcrireFichier(SansCadres(0) / f, "ancien");
        }
        auto r = Rapport(ProfesseurImp, {prof1}, c.ParSemaine ? 0 : annuelle, c.Semaines, c.ParSemaine);
        if (c.Substitution)
            r->ImprimableEmploi().OptionsEmploi().SubstitutionFichiers = BitImp(pubRemplacerPeriodeParAnnee);
        r->Publier();
        const std::set<std::string> apres = Fichiers(Dossier(0));
        for (const std::string& f : c.Partis)
            EXPECT_FALSE(apres.contains(f)) << c.Cas << " : " << f;
        for (const std::string& f : c.Restes)
            EXPECT_TRUE(apres.contains(f)) << c.Cas << " : " << f;
        if (c.Substitution)
            EXPECT_FALSE(fs::exists(SansCadres(0) / (periodes + "S" + CodeSemaines(S::DeA(1, 12)) + ".html"))) << c.Cas;
    }
}

// A period merged into the sets of weeks of a resource's pages.
TEST_F(GestionHTMLTest, PeriodsMergeIntoTheWeeksTheyCover)
{
    const std::string p = Base(GenreRessourceWeb::Professeur, IdentProfesseur(prof1), TypePublication::EmploiPeriode);
    ASSERT_TRUE(CreerPeriode("Début", S::DeA(1, 15), 0));
    // Taken at once, before the next period becomes the current one. The two periods overlap on
    // weeks 10 to 15.
    const uint32_t debut = IdentDePeriode(PeriodeCourante());
    ASSERT_TRUE(CreerPeriode("Milieu", S::DeA(10, 20), 0));
    const uint32_t milieu = IdentDePeriode(PeriodeCourante());
    const auto nom = [&](uint32_t periode, const S& s) { return p + CodePeriode(periode) + "S" + CodeSemaines(s); };
    const std::string an = nom(IdentDePeriode(annuelle), S::DeA(1, 52)), d = nom(debut, S::DeA(1, 15)),
                      m = nom(milieu, S::DeA(10, 20));
    using Entrees = std::vector<std::pair<S, std::vector<std::string>>>;
    // On shared weeks the shorter period wins, whichever came first. Merging the year into weeks 1
    // to 15 adds only 16 to 52; merging weeks 10 to 20 into the year splits it into 1 to 9 and 21
    // to 52. The same period merged twice leaves one entry with one name, not two.
    const struct {
        const char* Cas;
        S Semaines1;
        std::string Nom1;
        S Semaines2;
        std::string Nom2;
        Entrees Attendues;
    } cas[] = {
        {"l'année dans une période", S::DeA(1, 15), d, S::DeA(1, 52), an, {{S::DeA(16, 52), {an}}, {S::DeA(1, 15), {d}}}},
        {"une période dans l'année", S::DeA(1, 52), an, S::DeA(10, 20), m,
         {{S::DeA(10, 20), {m}}, {S::DeA(1, 9), {an}}, {S::DeA(21, 52), {an}}}},
        {"la même période encore", S::DeA(10, 20), m, S::DeA(10, 20), m, {{S::DeA(10, 20), {m}}}},
    };
    for (const auto& c : cas) {
        // A new manager for each case, since the entries build up in it: the first period fills
        // the list, the second is merged into it.
        TGestionnaireHTML g(Racine(), ModePublicationHTML::Periodes);
        g.InitialiserPeriodes(c.Semaines1, c.Nom1);
        g.FusionnerPeriode(c.Semaines2, c.Nom2);
        Entrees lues;
        for (const TInfosFichierHTML& e : g.Fichiers())
            lues.emplace_back(e.Semaines, e.Noms);
        // Vectors are compared, so the order of the entries counts as well: the newly added weeks
        // come first.
        EXPECT_EQ(lues, c.Attendues) << c.Cas;
    }
}

// A weekly timetable made again from its companion: the same names, the companion unchanged, the page too.
TEST_F(GestionHTMLTest, ATimetableIsRepublishedFromItsCompanion)
{
    Rapport(ProfesseurImp, {prof1}, 0, Semaines({5}), true)->Publier();
    const std::string base = Base(GenreRessourceWeb::Professeur, IdentProfesseur(prof1), TypePublication::EmploiSemaine,
                                  Semaines({5}));
    // Both contents are kept in memory before the pages are deleted, to be compared with what is
    // made again.
    const std::string compagnon = LireFichier(Dossier(0) / (base + ".xml"));
    const std::string page = LireFichier(SansCadres(0) / (base + ".html"));
    // Both pages go but the companion stays, as it is the source from which the timetable is
    // rebuilt.
    fs::remove(Dossier(0) / (base + ".html"));
    fs::remove(SansCadres(0) / (base + ".html"));
    TFichierARegenerer f;
    f.Type = TypePublication::EmploiSemaine;
    f.Categorie = CategoriePublication::Professeurs;
    f.Genre = GenreRessourceWeb::Professeur;
    f.Ressource = prof1;
    f.Semaines = Semaines({5});
    // The name is given without extension, the same base as for the first publication, so the new
    // files take the place of the old.
    f.NomFichier = base;
    ASSERT_TRUE(Regenerer(f));
    EXPECT_EQ(LireFichier(Dossier(0) / (base + ".xml")), compagnon);
    EXPECT_EQ(LireFichier(SansCadres(0) / (base + ".html")), page);
    EXPECT_TRUE(fs::exists(Dossier(0) / (base + ".html")));
    // Making it again also marks the week as published, so it is no longer listed as waiting.
    EXPECT_FALSE(PublicationAFaire(0, prof1, GenrePublication::ActualiseHTML, Semaines({5}), 0)) << "dated";
}

// A companion naming a picture outside the grammar deletes nothing and says so; one outside the root is not read.
TEST_F(GestionHTMLTest, ACraftedCompanionDeletesNothing)
{
    ASSERT_TRUE(CreerDossiersCategorie(0));
    // Stands outside the site's root, so its survival can be checked after both refusals.
    EcrireFichier(dossier / "Ecole" / "x.gif", "hors du site");
    TProprietes vide;
    const std::string nom = Base(GenreRessourceWeb::Professeur, IdentProfesseur(prof1), TypePublication::EmploiSemaine,
                                 Semaines({5}));
    // The companion is well formed and lies in the right folder under a regular name; only the
    // picture name it holds, which climbs two folders, is out of the grammar.
    EcrireFichier(Dossier(0) / (nom + ".xml"), EcrireDocumentGrille(vide, vide, vide, vide, "../../x", ""));
    TGestionnaireHTML g(Racine(), ModePublicationHTML::Semaines);
    // Clears what came before, so that the single message counted below belongs to the refused
    // deletion.
    messages.Effacer();
    EXPECT_FALSE(g.SupprimerPublication(ModePublicationHTML::Semaines, 0, Dossier(0) / (nom + ".xml")));
    EXPECT_TRUE(fs::exists(dossier / "Ecole" / "x.gif"));
    // The refusal is complete: the companion itself is kept too, not just the file it points to.
    EXPECT_TRUE(fs::exists(Dossier(0) / (nom + ".xml")));
    EXPECT_EQ(messages.Nombre(), 1u);
    // Here the path given is itself outside the root, so the refusal no longer depends on a
    // companion's content.
    EXPECT_FALSE(g.SupprimerPublication(ModePublicationHTML::Semaines, 0, dossier / "Ecole" / "x.gif"));
}

// A class whose name holds markup shows it as text; a write that fails keeps the earlier file and stops.
TEST_F(GestionHTMLTest, NamesAreEscapedAndAFailedWriteKeepsTheEarlierFile)
{
    // Makes the class the current record, which the renaming then acts on.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe1));
    ASSERT_TRUE(ModifierNomClasseCourante("4e<b>"));
    auto r = Rapport(ClasseImp, {classe1}, 0, Semaines({5}), true);
    r->Publier();
    const std::string base = Base(GenreRessourceWeb::Classe, IdentClasse(classe1), TypePublication::EmploiSemaine,
                                  Semaines({5}));
    const std::string page = LireFichier(SansCadres(1) / (base + ".html"));
    EXPECT_NE(page.find("4e&lt;b&gt;"), std::string::npos);
    // Both checks are needed: the escaped form could be present in one place while the raw name
    // remained in another.
    EXPECT_EQ(page.find("4e<b>"), std::string::npos);

    // Taken after the successful publication, so it is the earlier file that the failed one must
    // leave alone.
    const std::string avant = LireFichier(Dossier(1) / (base + ".xml"));
    PanneFichierGuard panne({OperationFichier::Renommer, 1});
    // The failing rename ends the run with an exception of the kind already announced to the user.
    EXPECT_THROW(Rapport(ClasseImp, {classe1}, 0, Semaines({5}), true)->Publier(), EExceptionImpressionAnnoncee);
    // Shows that the failure was really met; otherwise an unchanged file would prove nothing.
    EXPECT_TRUE(panne.Declenchee());
    EXPECT_EQ(LireFichier(Dossier(1) / (base + ".xml")), avant);
}

// A framed page and its twin without frames, opened in a real browser, show the picture.
TEST_F(GestionHTMLTest, PagesShowTheirPictureInABrowser)
{
    // Without a headless browser the test is reported as skipped, not as passed.
    if (vok::test::NavigateurSansTete().empty())
        GTEST_SKIP() << "chromium-headless-shell n'est pas installé : les pages ne sont pas ouvertes dans un navigateur";
    Rapport(ProfesseurImp, {prof1}, 0, Semaines({5}), true)->Publier();
    const std::string base = Base(GenreRessourceWeb::Professeur, IdentProfesseur(prof1), TypePublication::EmploiSemaine,
                                  Semaines({5}));
    // What the grid's picture holds besides white, the page shows at least.
    const QImage gif(QString::fromStdString((Dossier(0) / (base + "_martin.gif")).string()));
    const QSize grille = vok::test::EtendueEncre(gif.convertToFormat(QImage::Format_RGB32), Qt::white).size();
    // A blank picture would have almost no extent and make the comparisons below true for any
    // page.
    ASSERT_GT(grille.width(), 100);
    for (const fs::path& page : {Dossier(0) / (base + ".html"), SansCadres(0) / (base + ".html")}) {
        const fs::path png = dossier / "page.png";
        // The window of 800 by 900 is larger than the 400 by 300 picture, which leaves room for
        // the page's own content. The same PNG file is written again for the second page.
        ASSERT_TRUE(vok::test::CaptureDePage(page, png, 800, 900)) << page;
        const QImage image(QString::fromStdString(png.string()));
        const QRect encre = vok::test::EtendueEncre(image, Qt::white);
        // At least, not equal: the page may draw more than the picture around it.
        EXPECT_GE(encre.width(), grille.width()) << page;
        EXPECT_GE(encre.height(), grille.height()) << page;
    }
}

} // namespace gestion_html_test
