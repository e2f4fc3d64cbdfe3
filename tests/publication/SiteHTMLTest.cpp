/*
 * Checks the published web site from its file names up: names are built and decoded, the root
 * folder is chosen and created, files are deleted or listed, and old pictures are renamed. The
 * names carry the data: an entry's kind, resource, period and weeks are read from its name and
 * matched with the records of the base. The fixture's tests use real files and tables that keep a
 * current record, so the order of calls matters. Messages to the user are recorded and can be
 * given prepared answers, which lets a test count what was asked.
 */
#include "publication/InventaireHTML.h"
#include "publication/SiteHTML.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinSessionConseil.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/Xi.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/SiteDeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace site_html_test {

namespace fs = std::filesystem;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::MessagesEnregistres;
using S = TypeDomaineHebdomadaire;

// Builds a set from separate week numbers; S::DeA serves for an unbroken range.
S Semaines(std::initializer_list<int> liste)
{
    S s = S::Vide();
    for (int w : liste)
        s.Inclure(w);
    return s;
}

TEST(SiteHTML, NamesFollowTheGrammarAndDecodeBack)
{
    // Week w sets bit w-1 of the code: weeks 1 and 3 give 1 + 4 = 5, and weeks 1 to 4 give F. The
    // ident is padded to seven digits.
    EXPECT_EQ(NomFichierPublication(123, GenreRessourceWeb::Professeur, TypePublication::EmploiSemaine, Semaines({1, 3})),
              "SEP0000123S0000000000005");
    // For a period timetable the function stops after the ident, even with weeks passed in; the
    // caller appends the period code, then S and the week code.
    EXPECT_EQ(NomFichierPublication(45, GenreRessourceWeb::Classe, TypePublication::EmploiPeriode, S::DeA(1, 4)) +
                  CodePeriode(2) + "S" + CodeSemaines(S::DeA(1, 4)) + ".xml",
              "EDC0000045P00002S000000000000F.xml");
    // With no weeks, the S and its digits are both left out.
    EXPECT_EQ(NomFichierPublication(7, GenreRessourceWeb::Eleve, TypePublication::EmploiSemaine, S::Vide()), "SEE0000007");
    // Letters are lowered and lose their accents, spaces become underscores, the hyphen disappears
    // and Œ spreads into two letters.
    EXPECT_EQ(SuffixeNomImage("Dupont Jean-Marc"), "_dupont_jeanmarc");
    EXPECT_EQ(SuffixeNomImage("Éloïse Œuvray"), "_eloise_oeuvray");
    EXPECT_EQ(CodeJours(1, 5), "JD1JF5");

    // Late weeks exercise the top of the code, past 32 bits: weeks 52, 53 and 55 set bits 51, 52
    // and 54, which gives 58 followed by twelve zeros.
    S fin = Semaines({52, 53, 55});
    // The decoder accepts lower case and ignores the free suffix of a picture. A part that is
    // absent from the name comes out as 0 for the period and as the empty set for the weeks.
    const struct {
        std::string Nom;
        TNomPublie::TSorte Sorte;
        uint8_t Type, Genre;
        uint32_t Ident, Periode;
        S Semaines;
    } cas[] = {
        {"SEP0000123S0000000000005.html", TNomPublie::TSorte::Page, 2, 0, 123, 0, Semaines({1, 3})},
        {"EDC0000045P00002S000000000000F.xml", TNomPublie::TSorte::Compagnon, 1, 1, 45, 2, S::DeA(1, 4)},
        {"edc0000045p00002s000000000000f_6b.gif", TNomPublie::TSorte::Image, 1, 1, 45, 2, S::DeA(1, 4)},
        {"EDD0000009S" + CodeSemaines(fin) + ".html", TNomPublie::TSorte::Page, 1, 2, 9, 0, fin},
        {"SES0000004.xml", TNomPublie::TSorte::Compagnon, 2, 3, 4, 0, S::Vide()},
        {"COI0000011S" + CodeSemaines(fin) + "JD1JF5.xml", TNomPublie::TSorte::Compagnon, 3, 5, 11, 0, fin},
        {"P0000123.html", TNomPublie::TSorte::PagePeriodes, 0, 0, 123, 0, S::Vide()},
        {"EDP0000123S.xml", TNomPublie::TSorte::CompagnonSansPeriode, 1, 0, 123, 0, S::Vide()},
        {"REDP0000123.html", TNomPublie::TSorte::PageAncienne, 1, 0, 123, 0, S::Vide()},
    };
    for (const auto& c : cas) {
        const std::optional<TNomPublie> n = DecoderNomPublie(c.Nom);
        // The optional is dereferenced just after, so a name that fails to decode must stop the
        // test.
        ASSERT_TRUE(n) << c.Nom;
        EXPECT_EQ(n->Sorte, c.Sorte) << c.Nom;
        EXPECT_EQ(n->Type, c.Type) << c.Nom;
        EXPECT_EQ(n->Genre, c.Genre) << c.Nom;
        EXPECT_EQ(n->Ident, c.Ident) << c.Nom;
        EXPECT_EQ(n->IdentPeriode, c.Periode) << c.Nom;
        EXPECT_EQ(n->Semaines, c.Semaines) << c.Nom;
    }
    // Fourteen hexadecimal digits hold 56 bits, which leaves room for week 55.
    EXPECT_EQ(CodeSemaines(fin).size(), 14u);
    EXPECT_EQ(DecoderNomPublie("COI0000011S" + CodeSemaines(fin) + "JD1JF5.xml")->JourFin, 5);
    // Each name breaks one rule: a part missing, text after the extension, excessive length, bytes
    // outside the grammar, an unknown prefix, a short week code, another extension, or a path
    // separator. The literal is split after \xfe because the digits that follow would otherwise be
    // taken into the hexadecimal escape.
    for (const std::string& refuse :
         {std::string("COI0000011JD1JF5.xml"), std::string("EDP0000123S.xml.bak"), std::string(300, 'E') + ".xml",
          std::string("EDP\xff\xfe" "000123S0000000000005.html"), std::string("XXP0000123.xml"),
          std::string("EDP0000123P00001S00000000000.xml"), std::string("SEP0000123S0000000000005.htm"),
          std::string("../EDP0000123S0000000000005.html"), std::string("SEP0000123S0000000000005.html/x.gif")})
        EXPECT_FALSE(DecoderNomPublie(refuse)) << refuse;
}

class SiteHTMLTest : public vok::test::SiteDeTest {
protected:
    // Gives the listed file names in the order of index 0. Reading moves the table's current
    // record, so a caller that wants a given record must position the table again afterwards, as
    // the inventory test does with XiPremier.
    static std::vector<std::string> Listes(TFichierPublie* t)
    {
        std::vector<std::string> r;
        for (uint32_t n : cadre::NumerosDansIndex(t, 0))
            if (XiLireArticle(t, n))
                r.push_back(cadre::LireTexte(t, offsetof(TFichierPublie, NomFichier), 256));
        return r;
    }
};

TEST_F(SiteHTMLTest, TheRootFollowsTheBaseOrTheChosenIndex)
{
    TCheminsPublication c = CalculerChemins();
    EXPECT_EQ(c.Racine, Racine());
    EXPECT_EQ(c.Index, Racine() / "index.html");
    EXPECT_EQ(c.NoFrames, Racine() / "noframes");
    // The default root sits beside the base and takes its name without the extension, followed by
    // _Html.
    ASSERT_TRUE(FixerNomBaseCourante("/college.vok"));
    EXPECT_EQ(CalculerChemins().Racine, fs::path("/college_Html"));
    // Back to the base in the temporary folder before anything is written; the paths kept in c are
    // valid again from here on.
    ASSERT_TRUE(FixerNomBaseCourante((dossier / "Ecole" / "college.vok").string()));

    // A new index elsewhere: the site copied when asked; the setting names it.
    ASSERT_TRUE(CreerDossiersCategorie(CategoriePublication::Professeurs));
    EcrireFichier(c.Index, "<html>index</html>");
    EcrireFichier(Racine() / "_bandeau.html", "bandeau");
    EcrireFichier(Dossier(0) / "EDP0000001P00001S000000000000F.xml", "<Document/>");
    EcrireFichier(c.NoFrames / CategorieSite(0).Dossier / "EDP0000001S000000000000F.html", "page");
    // A name foreign to the site, placed among the real files to show that the copy picks what it
    // takes.
    EcrireFichier(Dossier(0) / "notes.txt", "pas du site");
    const fs::path ailleurs = dossier / "Web" / "accueil.html";
    fs::create_directories(ailleurs.parent_path());
    // The yes answers the question about copying the site to the new place.
    messages.Repondre({ResultatMessage::Oui});
    ASSERT_TRUE(AppliquerRacineChoisie(ailleurs));
    EXPECT_EQ(CheminIndexPublication(), ailleurs.string());
    EXPECT_EQ(CalculerChemins().Racine, ailleurs.parent_path());
    EXPECT_TRUE(fs::exists(ailleurs));
    EXPECT_TRUE(fs::exists(ailleurs.parent_path() / "_bandeau.html"));
    EXPECT_TRUE(fs::exists(ailleurs.parent_path() / CategorieSite(0).Dossier / "EDP0000001P00001S000000000000F.xml"));
    EXPECT_TRUE(fs::exists(ailleurs.parent_path() / "noframes" / CategorieSite(0).Dossier / "EDP0000001S000000000000F.html"));
    EXPECT_FALSE(fs::exists(ailleurs.parent_path() / CategorieSite(0).Dossier / "notes.txt"));

    // A folder that already holds a site: the index alone moves there, nothing asked.
    const fs::path troisieme = dossier / "Site" / "index.html";
    fs::create_directories(troisieme.parent_path());
    // This single file is enough for the folder to count as a site, even with the extension .htm.
    EcrireFichier(troisieme.parent_path() / "_bandeau.htm", "autre site");
    messages.Effacer();
    ASSERT_TRUE(AppliquerRacineChoisie(troisieme));
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_TRUE(fs::exists(troisieme));
    // The index was moved, not copied: the former one is gone, and the noframes folder did not
    // follow it.
    EXPECT_FALSE(fs::exists(ailleurs));
    EXPECT_FALSE(fs::exists(troisieme.parent_path() / "noframes"));
    // The default index chosen again: the setting cleared.
    ASSERT_TRUE(AppliquerRacineChoisie(Racine() / "index.html"));
    EXPECT_EQ(CheminIndexPublication(), "");
}

// A root this user never published into is confirmed once; one that cannot be made says so.
TEST_F(SiteHTMLTest, ANewRootIsConfirmedOnceAndItsFailureTold)
{
    // The refusal is not remembered: the next call asks again, which brings the count to 2. The
    // acceptance is, so the third call asks nothing.
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(CreerRacine());
    EXPECT_FALSE(fs::exists(Racine()));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_NE(messages.Recus[0].Texte.find(Racine().string()), std::string::npos);
    EXPECT_TRUE(CreerRacine());
    EXPECT_TRUE(fs::is_directory(Racine()));
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(CreerRacine());
    EXPECT_EQ(messages.Nombre(), 2u) << "remembered";
    // A root under a file cannot be made.
    EcrireFichier(dossier / "fichier", "x");
    // The chosen root has a plain file as its parent, so no folder can be created there, whatever
    // the user answers.
    FixerCheminIndexPublication((dossier / "fichier" / "site" / "index.html").string());
    messages.Effacer();
    EXPECT_FALSE(CreerRacine());
    EXPECT_EQ(messages.Nombre(), 2u) << "confirmed, then the failure";
}

// Only plain names of the grammar inside the root are ever deleted.
TEST_F(SiteHTMLTest, DeletionsStayInsideTheRootAndTheGrammar)
{
    ASSERT_TRUE(CreerDossiersCategorie(0));
    const fs::path d = Dossier(0);
    // This witness must really exist, or finding it intact at the end would prove nothing.
    EcrireFichier(dossier / "x", "hors du site");
    EcrireFichier(d / "SEP0000001S0000000000001.html", "page");
    // Three of the names try to leave the folder, by climbing, by an absolute path or by the
    // parent itself. The last one stays inside but does not follow the grammar.
    for (const std::string& nom :
         {std::string("../../../x"), (dossier / "x").string(), std::string(".."), std::string("notes.txt")})
        EXPECT_FALSE(SupprimerFichierDuSite(Racine(), d, nom)) << nom;
    // The name is valid this time; the folder, which lies above the root, is the cause of the
    // refusal.
    EXPECT_FALSE(SupprimerFichierDuSite(Racine(), dossier.Chemin(), "SEP0000001S0000000000001.html"));
    EXPECT_TRUE(fs::exists(dossier / "x"));
    EXPECT_TRUE(SupprimerFichierDuSite(Racine(), d, "SEP0000001S0000000000001.html"));
}

// The inventory of a category: companions and pages of the resources still there, dated and marked; what the
// grammar does not know left alone, an obsolete companion and one of a deleted period removed exactly.
TEST_F(SiteHTMLTest, TheInventoryListsWhatIsPublished)
{
    ASSERT_TRUE(CreerDossiersCategorie(CategoriePublication::Professeurs));
    ASSERT_TRUE(CreerDossiersCategorie(CategoriePublication::Eleves));
    // A period of no calendar (the school has none): tested against the calendar of every week.
    ASSERT_TRUE(CreerPeriode("Trimestre 1", S::DeA(1, 12), 0));
    // File names carry the ident of a period while the listed entry holds its record number, so
    // the test needs both.
    const uint32_t periode = PeriodeCourante();
    const uint32_t identPeriode = IdentDePeriode(periode);
    const fs::path profs = Dossier(0);
    const std::string martin = NomFichierPublication(IdentProfesseur(prof1), 0, 1, S::Vide());
    // Weeks 1 to 4 fall within the period's weeks 1 to 12. The next name differs only by a period
    // ident that no period has.
    const std::string compagnon = martin + CodePeriode(identPeriode) + "S" + CodeSemaines(S::DeA(1, 4));
    const std::string perime = martin + CodePeriode(99999) + "S" + CodeSemaines(S::DeA(1, 4));
    // The longest name the disk takes (255 bytes) stands for the over-long ones; the decoder refuses 300 above.
    for (const std::string& f : {compagnon + ".xml", compagnon + "_martin.gif", perime + ".xml", perime + "_martin.gif",
                                 martin + "S" + CodeSemaines(InfosBase().SemainesAnnee) + ".html",
                                 martin + "S.xml", std::string("EDP0000123S.xml"),
                                 std::string("EDP0000045S0000000000001.html"),
                                 std::string("EDP0000123S0000000000001.html"), std::string(251, 'E') + ".xml",
                                 std::string("EDP\xff\xfe" "000123.xml"), std::string("EDP0000123S.xml.bak"),
                                 "R" + martin + ".html"})
        EcrireFichier(profs / f, "x");
    // Counted before the inventory, because listing a category also deletes its obsolete files.
    const size_t avant = Fichiers(profs).size();

    EXPECT_EQ(InventorierFichiersXML(0), 1u);
    EXPECT_EQ(Listes(TableFichiersXML()), std::vector<std::string>{compagnon});
    TFichierPublie* x = TableFichiersXML();
    // Listes has moved the current record, so the table goes back to its first entry before the
    // fields are read.
    ASSERT_TRUE(XiPremier(x, 0));
    EXPECT_EQ(uint32_t{x->Periode}, periode);
    EXPECT_GT(double{x->DateFichier}, 0.0);
    // The weeks of the companion begin with week 1, so its start date is the first day of the year
    // with nothing added.
    EXPECT_EQ(double{x->DateDebut}, InfosBase().DateDebutAnnee);
    EXPECT_EQ(x->Modifie, 1) << "never dated in the publication table";
    const std::set<std::string> restants = Fichiers(profs);
    // Removing a companion takes its picture along. The forms with a bare S or a leading R go for
    // this teacher, while EDP0000123S.xml, of the same form but another ident, stays.
    for (const std::string& parti : {perime + ".xml", perime + "_martin.gif", martin + "S.xml", "R" + martin + ".html"})
        EXPECT_FALSE(restants.contains(parti)) << parti;
    EXPECT_EQ(restants.size(), avant - 4) << "nothing else removed";

    // Several pages in the folder have a valid name, yet one is counted: the others carry idents
    // that match no teacher of this base.
    EXPECT_EQ(InventorierFichiersHTML(0), 1u);
    TFichierPublie* h = TableFichiersHTML();
    ASSERT_TRUE(XiPremier(h, 0));
    EXPECT_EQ(h->Semaines, S::DeA(1, 55)) << "the school year's weeks list as all weeks";

    // The companion of a deleted student lists nothing and stays on disk.
    const uint32_t eleve = vok::test::AjouterEleveDeTest("ALPHA", "Anne", classe1);
    const std::string nomEleve =
        NomFichierPublication(IdentEleve(eleve), GenreRessourceWeb::Eleve, 2, S::DeA(1, 2)) + ".xml";
    EcrireFichier(Dossier(CategoriePublication::Eleves) / nomEleve, "x");
    // Listing the file once while the student exists shows that its name is accepted; the 0 that
    // follows can then be put down to the deletion.
    EXPECT_EQ(InventorierFichiersXML(CategoriePublication::Eleves), 1u);
    ASSERT_TRUE(SupprimerEleve(eleve, false));
    EXPECT_EQ(InventorierFichiersXML(CategoriePublication::Eleves), 0u);
    EXPECT_TRUE(fs::exists(Dossier(CategoriePublication::Eleves) / nomEleve));
}

// A council planning is marked when a council of its session changed after it was published.
TEST_F(SiteHTMLTest, ACouncilPlanningIsMarkedWhenItsSessionChanged)
{
    ASSERT_TRUE(CreerDossiersCategorie(CategoriePublication::SessionsConseil));
    // A council of the session whose course changed at day 1000.
    ASSERT_TRUE(LireSessionConseil(Session));
    uint32_t cours = 0;
    ASSERT_TRUE(CreerCoursConseil(cours));
    ASSERT_TRUE(CreerConseil(Session, cours));
    // The course must be the current record of its table before its date is changed, since
    // XiModifier saves the current record.
    ASSERT_TRUE(ChercherCours(cours));
    TableCoursCourante()->DerniereModif = 1000;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    TFichierPublie* t = nullptr;
    InventorierFichiersXML(CategoriePublication::SessionsConseil);
    t = TableFichiersXML();
    const std::string nom = NomFichierPublication(IdentSession, GenreRessourceWeb::SessionConseil,
                                                  TypePublication::PlanningConseil, S::DeA(5, 5)) +
                            "JD1JF3.xml";
    // Published on day 900, before the change of day 1000, the planning is marked. The same name
    // dated 2000 comes after the change and is not.
    ASSERT_TRUE(AjouterFichierPublie(t, nom, CategoriePublication::SessionsConseil, true, 900));
    EXPECT_EQ(t->Modifie, 1);
    // Week 5 starts 4 full weeks after the beginning of the year, and JD1 adds one day: 28 + 1 =
    // 29 days.
    EXPECT_EQ(double{t->DateDebut}, InfosBase().DateDebutAnnee + 7 * 4 + 1);
    ASSERT_TRUE(AjouterFichierPublie(t, nom, CategoriePublication::SessionsConseil, true, 2000));
    EXPECT_EQ(t->Modifie, 0);
    // The ident after that of the session belongs to no session, so the entry is refused although
    // its name is well formed.
    EXPECT_FALSE(AjouterFichierPublie(t,
                                      NomFichierPublication(IdentSession + 1, GenreRessourceWeb::SessionConseil,
                                                            TypePublication::PlanningConseil, S::DeA(5, 5)) +
                                          "JD1JF3.xml",
                                      CategoriePublication::SessionsConseil, true, 900));
}

// A timetable republished from its companion: the guards before the HTML publication, which lives above this
// program's layers (a recording stand-in here; its own road is tested in gfx/GestionHTMLTest.cpp).
TEST_F(SiteHTMLTest, ATimetableIsRepublishedFromItsCompanion)
{
    ASSERT_TRUE(CreerDossiersCategorie(0));
    const std::string nom = "SEP0000001S" + CodeSemaines(S::DeA(1, 1));
    EcrireFichier(Dossier(0) / (nom + ".xml"), "<Document>compagnon</Document>");
    // Declared before the hook that captures it by reference, so it is destroyed after the hook.
    std::string recu;
    TInstallationCrochet<std::function<bool(const TFichierARegenerer&, const std::string&)>> republier{
        CrochetsDeLInventaireHTML().Republier, [&](const TFichierARegenerer&, const std::string& compagnon) {
            recu = compagnon;
            return true;
        }};
    TFichierARegenerer f;
    f.Type = 2;
    // The trailing blanks must be trimmed before the extension is added, or the companion would
    // not be found on disk.
    f.NomFichier = nom + "  ";
    EXPECT_TRUE(Regenerer(f));
    EXPECT_EQ(recu, "<Document>compagnon</Document>");
    // A name that climbs out of the folder is refused before the hook is called.
    f.NomFichier = "../" + nom;
    EXPECT_FALSE(Regenerer(f));
    f.NomFichier = nom;
    // Kind 1 is the period timetable, and f gives no period; the name itself was accepted above
    // with kind 2.
    f.Type = 1;
    EXPECT_FALSE(Regenerer(f)) << "a kind-1 entry needs its period";
}

// Pictures of a base written before 13.0.5.2 take their resource's name once, and the pages citing them follow.
TEST_F(SiteHTMLTest, PicturesOfAConvertedBaseAreRenamedOnce)
{
    // The step is looked up by its place in the table of steps run after loading, and an empty
    // entry must stop the test before the call below.
    const auto& etape = EtapesApresChargement()[size_t(EtapeApresChargement::ImagesHTML)];
    ASSERT_TRUE(etape);
    ASSERT_TRUE(CreerDossiersCategorie(0));
    const std::string base = NomFichierPublication(IdentProfesseur(prof1), 0, 1, S::Vide());
    const std::string image = base + CodePeriode(1) + "S" + CodeSemaines(S::DeA(1, 4));
    EcrireFichier(Dossier(0) / (image + ".gif"), "GIF");
    // The page bears a different name from the picture it shows, without a period code, so the
    // link between them is the reference in its text.
    const std::string page = base + "S" + CodeSemaines(S::DeA(1, 4)) + ".html";
    EcrireFichier(Dossier(0) / page, "<img src=\"" + image + ".gif\">");
    MettreAJourFichiersImages();
    EXPECT_TRUE(fs::exists(Dossier(0) / (image + ".gif"))) << "nothing asked: nothing renamed";
    // The step only records the request. The files change at the next call of
    // MettreAJourFichiersImages, which then clears the request so that the renaming is not done
    // twice.
    etape();
    EXPECT_TRUE(MiseAJourImagesDemandee());
    MettreAJourFichiersImages();
    EXPECT_FALSE(MiseAJourImagesDemandee());
    EXPECT_TRUE(fs::exists(Dossier(0) / (image + "_martin.gif")));
    EXPECT_EQ(vok::test::LireFichier(Dossier(0) / page), "<img src=\"" + image + "_martin.gif\">");
}

} // namespace site_html_test
