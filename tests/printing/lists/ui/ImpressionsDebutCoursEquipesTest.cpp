/*
 * Opens the print forms for the course start state and for the classes' teaching teams, sets them
 * as a user would, and checks their dates, slots, rows and printed pages. A print starts with a
 * form's button 2 and ends in a PDF under a temporary directory, where pdfinfo and pdftotext read
 * it back. The rows are then built again with the page capacity the print left in the report, so
 * that the PDF's pages can be compared with them. The slot range belongs to no form and is reached
 * through a free function, so the fixture holds a guard on it.
 */
#include "printing/lists/ui/FicImpEtatDebutCours.h"
#include "printing/lists/ui/FicImpVOKClassesEquipePedagogique.h"

#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/ui/FicheEtatDebutCours.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/Classes.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace impressions_debut_cours_equipes_test {

using namespace vok::test;
namespace T = TypeLigneDebutCours;

// The placement's school, its courses placed, printed to a PDF file.
class ImpressionsDebutCoursEquipesTest : public EcolePlacement {
protected:
    // Weeks count from 1 and days from 0: Jour(1, 0) is the first day of the year and Jour(3, 2)
    // is that day + 7 * 2 + 2, so 16 days later.
    double Jour(int32_t semaine, int32_t jour) const { return InfosBase().DateDebutAnnee + 7 * (semaine - 1) + jour; }
    // The three choices have separate setters, so the two others are cleared by hand to leave
    // "all" standing alone.
    static void Tout(TFicheImpListe& f)
    {
        f.Imprimante()->SetRessourceTout(true);
        f.Imprimante()->SetRessourceExtraction(false);
        f.Imprimante()->SetRessourceSelection(false);
    }
    // The pages of a PDF, as text.
    static std::vector<std::string> Pages(const std::string& pdf, uint32_t pages)
    {
        std::vector<std::string> textes;
        // The same number as first and last page makes the command return one page, so the text of
        // page p ends up at index p - 1.
        for (uint32_t p = 1; p <= pages; ++p)
            textes.push_back(SortieDeCommande("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) +
                                              " '" + pdf + "' -"));
        return textes;
    }
    // The 6 is the length of "Pages:", and stoul skips the blanks before the number. Without that
    // label, as when no PDF was written, the result is 0 and the caller's comparison fails instead
    // of an exception being thrown.
    static uint32_t PagesPdf(const std::string& pdf)
    {
        const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
        const size_t p = info.find("Pages:");
        return p == std::string::npos ? 0 : uint32_t(std::stoul(info.substr(p + 6)));
    }

    MessagesEnregistres messages;
    GardeValeur<TCreneauxImpEtatDebutCours> creneaux{CreneauxImpEtatDebutCours(), TCreneauxImpEtatDebutCours{}};
    DossierTemporaire dossier{"vok-debut-cours"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // The hook's lambda reads dossier, so it is declared after it: members are destroyed in
    // reverse order, and the hook object goes before the directory. Whatever name is proposed, the
    // print is sent to etat.pdf, where the tests look for it.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("etat.pdf"); }};
};

TEST_F(ImpressionsDebutCoursEquipesTest, TheStartStateFormOpensOnTodayAndItsDatesPullEachOther)
{
    // A today inside the year is taken as it is. A today 40 days past the last date falls back on
    // that last date, cut to a whole day.
    struct Cas {
        double Aujourdhui;
        double Attendu;
    } const cas[] = {{Jour(3, 2), Jour(3, 2)}, {DerniereDate() + 40, std::floor(DerniereDate())}};
    for (const Cas& c : cas) {
        TFicheImpEtatDebutCours f;
        // The clock is replaced before show(), since the dates are expected to be set once the
        // form is open; the real date would make the result change from day to day.
        f.Aujourdhui = [&] { return c.Aujourdhui; };
        f.show();
        EXPECT_EQ(f.Dates().Premiere, c.Attendu);
        EXPECT_EQ(f.Dates().Derniere, c.Attendu);
        EXPECT_EQ(f.EditPremiereDate()->Date(), c.Attendu);
        // The slots: the whole day at first.
        EXPECT_EQ(CreneauxImpEtatDebutCours().Premier, 0);
        EXPECT_EQ(CreneauxImpEtatDebutCours().Dernier, InfosBase().NombrePlacesParJour - 1);
    }
    TFicheImpEtatDebutCours f;
    f.Aujourdhui = [&] { return Jour(3, 2); };
    f.show();
    // The form opened on Jour(3, 2), so this end date lies two days before the start and must pull
    // the start back with it. The next change does the reverse: Jour(4, 1) is eight days past the
    // new end, which has to follow.
    f.EditDerniereDate()->SetDate(Jour(3, 0));
    EXPECT_EQ(f.Dates().Premiere, Jour(3, 0));
    EXPECT_EQ(f.EditPremiereDate()->Date(), Jour(3, 0));
    f.EditPremiereDate()->SetDate(Jour(4, 1));
    EXPECT_EQ(f.Dates().Derniere, Jour(4, 1));
    EXPECT_EQ(f.EditDerniereDate()->Date(), Jour(4, 1));
    // The slot boxes: the end box from the start slot on.
    f.ComboDebut()->setCurrentIndex(3);
    EXPECT_EQ(CreneauxImpEtatDebutCours().Premier, 3);
    // Entry 0 of the end box now stands for slot 3, so an end before the start cannot be picked.
    // Index 1 below therefore means slot 4, not slot 1.
    EXPECT_EQ(f.ComboFin()->count(), InfosBase().NombrePlacesParJour - 3);
    f.ComboFin()->setCurrentIndex(1);
    EXPECT_EQ(CreneauxImpEtatDebutCours().Dernier, 4);
    // The start box is cut in turn at the end slot: slots 0 to 4 remain, five entries.
    EXPECT_EQ(f.ComboDebut()->count(), 5);
}

TEST_F(ImpressionsDebutCoursEquipesTest, TheFormsTakeTheirSizeAndTheStartStateDisplayOffersAllTeachersOnly)
{
    TFicheImpVOKClassesEquipePedagogique equipes;
    equipes.show();
    EXPECT_EQ(equipes.size(), QSize(554, 557));
    {
        // This form stays in its own block so that it is gone before the start state display below
        // is entered.
        TFicheImpEtatDebutCours f;
        f.Aujourdhui = [&] { return Jour(3, 2); };
        f.show();
        EXPECT_EQ(f.size(), QSize(553, 520));
        // The sort frame 15 pixels from the left, the dates beside it up to 530, both as high.
        auto* tri = f.findChild<QWidget*>(QStringLiteral("GroupBoxTri"));
        auto* dates = f.findChild<QWidget*>(QStringLiteral("GroupBoxDate"));
        ASSERT_TRUE(tri != nullptr && dates != nullptr);
        // In the window's client area, under its title banner.
        QWidget* client = f.ZoneClient();
        // Both rectangles are mapped to the client area, because positions relative to different
        // parents could not be compared.
        const QRect t(tri->mapTo(client, QPoint(0, 0)), tri->size()), d(dates->mapTo(client, QPoint(0, 0)), dates->size());
        EXPECT_EQ(t.left(), 15);
        // QRect::right() is left() + width() - 1, so the + 1 gives the first pixel past the sort
        // frame and the 5 is the gap between the frames.
        EXPECT_EQ(d.left(), t.right() + 1 + 5);
        EXPECT_EQ(d.right() + 1, 530);
        EXPECT_EQ(std::make_pair(d.top(), d.height()), std::make_pair(t.top(), t.height()));
        TQxSkinImprimante& p = *f.Imprimante();
        EXPECT_FALSE(p.GroupeRessources->isHidden());
        EXPECT_TRUE(p.RadioTout->isEnabled());
    }
    // Opened from the start state display: the display's day, every teacher, the other choices closed.
    GardeValeur<TChoixEtatDebutCours> choix{ChoixEtatDebutCours(), TChoixEtatDebutCours{Jour(2, 3)}};
    TFicheEtatDebutCours affichage;
    affichage.resize(700, 400);
    affichage.Placer({4, 4, 3, 18, 8}, {0, 0, 700, 400});
    affichage.Entrer();
    TFicheImpEtatDebutCours f;
    f.Aujourdhui = [&] { return Jour(3, 2); };
    // Asking for the selection before show() proves that the opening overrides it: further down
    // the selection is off and "all" is on.
    f.Imprimante()->SetRessourceSelection(true);
    f.show();
    TQxSkinImprimante& p = *f.Imprimante();
    EXPECT_FALSE(p.GroupeRessources->isHidden());
    EXPECT_FALSE(p.RadioSelection->isEnabled());
    EXPECT_FALSE(p.RadioExtraction->isEnabled());
    EXPECT_TRUE(p.RessourceTout());
    EXPECT_FALSE(p.RessourceSelection());
    EXPECT_TRUE(p.RadioTout->Checked());
    // The date comes from the display's contents, although Aujourdhui was set to another source,
    // Jour(3, 2).
    EXPECT_EQ(f.Dates().Premiere, ContenuEtatDebutCours().Date());
}

TEST_F(ImpressionsDebutCoursEquipesTest, APageWithoutRoomIsRefused)
{
    TFicheImpEtatDebutCours f;
    f.show();
    // No row at all and one row under the minimum are both refused, each with one message, hence
    // the two messages counted next.
    for (uint32_t n : {0u, LignesMinimumEtatDebutCours - 1})
        EXPECT_TRUE(f.ConstruireLignes(n).empty()) << n;
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
    TFicheImpVOKClassesEquipePedagogique e;
    e.show();
    // Two rows a page are too few for the teams and three are enough; just the refused call adds a
    // message, found at index 2.
    EXPECT_TRUE(e.ConstruireLignes(2).Lignes.empty());
    EXPECT_FALSE(e.ConstruireLignes(3).Lignes.empty());
    ASSERT_EQ(messages.Nombre(), 3u);
    EXPECT_EQ(messages.Recus[2].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
}

TEST_F(ImpressionsDebutCoursEquipesTest, ATwoDayStartStateIsPrintedPageByPage)
{
    TFicheImpEtatDebutCours f;
    f.Aujourdhui = [&] { return Jour(1, 0); };
    f.show();
    f.FixerDerniereDate(Jour(1, 1));
    ASSERT_TRUE(f.CliquerBouton(2));
    // The capacity is read after the print and given back to the builder, so that these rows are
    // cut into pages of the same height as the printed ones.
    const uint32_t n = f.Rapport().LignesParPage;
    ASSERT_GE(n, LignesMinimumEtatDebutCours);
    const std::vector<TLigneDebutCoursImp> lignes = f.ConstruireLignes(n);
    ASSERT_FALSE(lignes.empty());
    std::vector<std::string> titres, professeurs;
    for (const TLigneDebutCoursImp& l : lignes) {
        if (l.Type == T::Date)
            titres.push_back(l.Titre);
        if (l.Type == T::Cours)
            professeurs.push_back(l.Professeur);
    }
    ASSERT_EQ(titres.size(), 2u);
    EXPECT_NE(titres[0].find(DateToStr(Jour(1, 0))), std::string::npos);
    EXPECT_NE(titres[1].find(DateToStr(Jour(1, 1))), std::string::npos);
    EXPECT_FALSE(professeurs.empty());
    const std::string pdf = dossier.Fichier("etat.pdf");
    const uint32_t pages = PagesPdf(pdf);
    // The division is exact only if the builder fills up its last page: 2 * n rows are two pages,
    // while 2 * n + 1 would still count as two here.
    EXPECT_EQ(pages, lignes.size() / n);
    const std::vector<std::string> textes = Pages(pdf, pages);
    std::string tout;
    for (const std::string& t : textes)
        tout += t;
    for (const std::string& t : {DateToStr(Jour(1, 0)), DateToStr(Jour(1, 1))})
        EXPECT_NE(tout.find(t), std::string::npos) << t;
    for (const std::string& p : professeurs)
        EXPECT_NE(tout.find(p), std::string::npos) << p;
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(ImpressionsDebutCoursEquipesTest, TheTeamsOfTheClassesArePrinted)
{
    TFicheImpVOKClassesEquipePedagogique f;
    EXPECT_TRUE(f.Texte.empty());
    f.show();
    Tout(f);
    ASSERT_TRUE(f.CliquerBouton(2));
    const uint32_t n = f.Rapport().LignesParPage;
    const TLignesEquipes& lignes = f.ConstruireLignes(n);
    const std::vector<TEquipeImp> equipes = f.Equipes();
    ASSERT_GE(equipes.size(), 2u);
    const std::string pdf = dossier.Fichier("etat.pdf");
    // One team a page.
    EXPECT_EQ(PagesPdf(pdf), lignes.Lignes.size() / n);
    EXPECT_EQ(PagesPdf(pdf), equipes.size());
    const std::vector<std::string> textes = Pages(pdf, PagesPdf(pdf));
    // The second bound matters because EXPECT_EQ does not stop the test: with fewer pages than
    // teams, textes[i] would be read past its end.
    for (size_t i = 0; i < equipes.size() && i < textes.size(); ++i) {
        // Team i is expected on page i + 1. A team whose name lacks "6A" is taken for one of 6B,
        // so this line relies on the school having just these two classes with teams.
        const std::string classe = equipes[i].Nom.find("6A") != std::string::npos ? "6A" : "6B";
        EXPECT_NE(textes[i].find(classe), std::string::npos) << textes[i];
        for (const TMembreEquipeImp& m : equipes[i].Membres)
            EXPECT_NE(textes[i].find(m.Nom), std::string::npos) << m.Nom;
    }
    EXPECT_EQ(messages.Nombre(), 0u);
}

} // namespace impressions_debut_cours_equipes_test
