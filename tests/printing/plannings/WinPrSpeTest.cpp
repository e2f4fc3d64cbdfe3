/*
 * Checks the weekly print of the classes without courses: page geometry, paging, the list of
 * ranges, row names, fonts, and the text of a real PDF. The fixture sets the options, then has a
 * study hall calculation look for places without courses in week 1; the tests turn its result into
 * ranges and print them. Options, base settings and canvas destination are shared globals, so a
 * test sets its own values before it calls the function that reads them. The calculation is
 * released before the school it was made from.
 */
#include "printing/plannings/WinPrSpe.h"

#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "placement/studyhalls/Permanences.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/JoursPlanning.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace win_pr_spe_test {

using vok::test::SortieDeCommande;

// The placement school's first week, its study halls computed as the free-classes display does, printed to
// the PDF destination with kind 1 of the special options.
class MoteurClassesSansCours : public vok::test::EcolePlacement {
protected:
    // Comes before the hook that reads it through Pdf(), so it is built earlier and destroyed
    // later than the hook.
    vok::test::DossierTemporaire dossier{"vok-win-pr-spe"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return Pdf(); }};
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    vok::test::GardeValeur<TOptionsPlanningSpecial> options{OptionsPlanningSpecial()};
    vok::test::GardeValeur<TVokCanvasDestination> destination{VokCanvasDestination()};
    vok::test::MessagesEnregistres messages;
    std::unique_ptr<TPermanence> permanence;
    // The second index of the option tables: each option holds one value for each kind of print,
    // and these tests touch only this column.
    static constexpr size_t K = 1;

    std::string Pdf() const { return dossier.Fichier("classes.pdf"); }
    TOptionsPlanningSpecial& O() { return OptionsPlanningSpecial(); }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().PremierJour = 2;
        // Five open days followed by two closed ones, starting on Monday.
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        CoursDeLEcole();
        ReinitialiserOptionsPlanningSpecial(false);
        VokCanvasDestination().SetSurImprimante(true);
        // Ticks the first three days only. Each ticked day is one grid across the page, which is
        // where the 3 of the geometry test comes from.
        for (size_t d = 0; d < 7; ++d)
            O().Jours[d][K] = d < 3;
        O().PremiereHeure[K] = 0;
        // The last hour is itself printed: 0 to 7 is the full day of 8 places.
        O().DerniereHeure[K] = 7;
        O().RessourcesParGrille[K] = 12;
        O().LargeurTitreLignes[K] = 20;
        permanence = CreerPermanence(true, TypeDomaineHebdomadaire::DeA(1, 1), false);
        // Week, reasons, range option and choice of classes are all given before Calculer, whose
        // result depends on them.
        permanence->FixerSemaine(1);
        permanence->FixerMotifs(MotifPermanence::PlacesSansCours);
        permanence->FixerOptionsPlages(OptionPlagePermanence::DebutsEtFins);
        permanence->FixerChoixClasses(0);
        permanence->Calculer();
    }
    void TearDown() override
    {
        // The calculation was made from the school's data, so it is destroyed before the base
        // class takes the school down.
        permanence.reset();
        EcolePlacement::TearDown();
    }
    // Gives 0 when there is no readable file, so a failed print shows as a wrong count and not as
    // an exception from stoi.
    int32_t Pages()
    {
        const std::string info = SortieDeCommande("pdfinfo '" + Pdf() + "' 2>/dev/null");
        const size_t i = info.find("Pages:");
        return i == std::string::npos ? 0 : std::stoi(info.substr(i + 6));
    }
};

TEST_F(MoteurClassesSansCours, ThreeTickedDaysShareTheWidthLeftAfterTheNames)
{
    const int32_t Pw = 2970, Ph = 2100;
    O().Portrait[K] = false;
    const TGeometrieClassesSansCours g = CalculerGeometrieClassesSansCours(O(), Pw, Ph, 0);
    EXPECT_EQ(g.Grilles, 3);
    // 20 * 2970 / 297 = 200 units for the names. They are taken once from the page, and the three
    // grids share what the margins leave.
    EXPECT_EQ(g.NW, 20 * Pw / 297);
    EXPECT_EQ(g.W, (Pw - g.NW - g.MargeGauche - g.MargeDroite) / 3);
    // The two eights differ: 8 units of gap are taken off the grid's share, then the rest is
    // divided among the 8 places of a day. The same gap appears between the left edges of
    // neighbouring grids.
    EXPECT_EQ(g.CW, (g.W - 8) / 8);
    EXPECT_EQ(g.GaucheGrille(1) - g.GaucheGrille(0), g.GR + 8);
    // Two separate divisions, each rounded down. With G = 100 they give 7 + 2 = 9, where 4 * 100 /
    // 39 would give 10, so they cannot be merged.
    EXPECT_EQ(g.GT, g.G / 13 + g.G / 39);
    // No ticked day: no width to share, and the print is refused.
    for (size_t d = 0; d < 7; ++d)
        O().Jours[d][K] = false;
    // With no day ticked the number of grids, which divides the width, is 0; the geometry answers
    // a width of 0 instead, and the print is refused with a message.
    EXPECT_EQ(CalculerGeometrieClassesSansCours(O(), Pw, Ph, 0).W, 0);
    EXPECT_FALSE(ImprimerClassesSansCours(*permanence, false));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinPrspeAucuneDonnee"));
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
    // A week without study halls would print the totals alone: refused too.
    for (size_t d = 0; d < 7; ++d)
        O().Jours[d][K] = d < 3;
    O().ImprimerTotaux[K] = true;
    std::unique_ptr<TPermanence> sansPlage = CreerPermanence(true, TypeDomaineHebdomadaire::DeA(1, 1), false);
    sansPlage->FixerSemaine(1);
    // No reason is selected, so the calculation finds no study hall and only totals rows can
    // remain. The totals option is on, which makes the list more than a plain empty one.
    sansPlage->FixerMotifs(0);
    sansPlage->Calculer();
    const std::vector<TPlageClassesSansCours> totaux = ConstruirePlagesClassesSansCours(*sansPlage, O());
    ASSERT_TRUE(std::all_of(totaux.begin(), totaux.end(), [](const auto& r) { return r.Totaux; }));
    EXPECT_FALSE(ImprimerClassesSansCours(*sansPlage, false));
    // The recorder was not cleared after the first refusal: one message from each.
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
}

TEST_F(MoteurClassesSansCours, ThirtyOneRowsMakePagesOfThirteenThirteenAndFive)
{
    // 31 = 13 + 13 + 5: pages are filled in turn and the last takes the rest. No rows give no page
    // at all, not one empty page.
    EXPECT_EQ(PagesClassesSansCours(31, 13), (std::vector<uint32_t>{13, 13, 5}));
    EXPECT_EQ(PagesClassesSansCours(0, 13), std::vector<uint32_t>{});
    O().ImprimerTotaux[K] = true;
    // The 12 rows a grid set in SetUp become 13 once the totals are printed.
    EXPECT_EQ(CalculerGeometrieClassesSansCours(O(), 2100, 2970, 0).R, 13);
}

TEST_F(MoteurClassesSansCours, TheRangesOfTheWeekArePrintedWithTheirTotalsLast)
{
    O().ImprimerTotaux[K] = true;
    const std::vector<TPlageClassesSansCours> plages = ConstruirePlagesClassesSansCours(*permanence, O());
    // Any real range will do; its class name is looked for in the printed text further down. The
    // iterator points into this list, which must stay alive until then.
    const auto classe = std::find_if(plages.begin(), plages.end(), [](const auto& r) { return !r.Totaux; });
    ASSERT_NE(classe, plages.end()) << "la semaine a des heures d'étude";
    EXPECT_TRUE(plages.back().Totaux) << "la ligne des totaux vient en dernier";
    for (const TPlageClassesSansCours& r : plages)
        if (!r.Totaux)
            EXPECT_LT(r.PlaceFin % 8, 8u);
    // A shorter printed range leaves out the ranges running past its end.
    O().DerniereHeure[K] = 3;
    // The remainder by 8 gives the place within the day: a range ending at week place 19 ends at 3
    // and may stay, one ending at 20 ends at 4 and must go.
    for (const TPlageClassesSansCours& r : ConstruirePlagesClassesSansCours(*permanence, O()))
        if (!r.Totaux)
            EXPECT_LE(r.PlaceFin % 8, 3u);

    // The full day is put back before printing, since the class looked for was taken from the list
    // built with it.
    O().DerniereHeure[K] = 7;
    EXPECT_TRUE(ImprimerClassesSansCours(*permanence, false));
    EXPECT_EQ(Pages(), 1);
    const std::string texte = SortieDeCommande("pdftotext -raw '" + Pdf() + "' -");
    EXPECT_NE(texte.find(TraduireCle("WinPrSpeTotaux")), std::string::npos) << texte;
    EXPECT_NE(texte.find(TraduireCle("WinPrspeCLASSESNAYANTPASCOURS")), std::string::npos) << texte;
    // The opening bracket before the head count is part of the search, so that a longer name
    // starting with the same letters, such as a part of the class, does not match.
    const std::string nom = NomClasse(classe->Classe) + " (";
    const size_t premier = texte.find(nom);
    EXPECT_NE(premier, std::string::npos) << texte;
    // The second search starts one character after the first find; it must come back empty, even
    // if the class has several ranges on the page.
    EXPECT_EQ(texte.find(nom, premier + 1), std::string::npos) << "le nom une fois par page\n" << texte;
    EXPECT_NE(texte.find("03 septembre"), std::string::npos) << "le lundi de la semaine\n" << texte;
    for (int32_t j = 0; j < 3; ++j) {
        std::string jour;
        // Open days are numbered from 1 here, while the ticked days of the options start at 0,
        // hence j + 1.
        NomJourOuvre(j + 1, jour);
        EXPECT_NE(texte.find(jour), std::string::npos) << jour << "\n" << texte;
    }
}

TEST_F(MoteurClassesSansCours, APartWithoutHeadCountShowsTheComputedOneWhenTheBaseCountsItsStudents)
{
    // Two students in the first part, none typed in its record.
    for (const char* nom : {"Élève1", "Élève2"}) {
        // Starts each student from a fresh record, so that nothing of the first one is carried
        // into the second.
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        ASSERT_TRUE(AjouterEleveCourant());
        // The number of the current record is that of the student just added, so it must be read
        // before another one is added. Kind 3 stands for a part, as in the count asked for below.
        ASSERT_TRUE(CreerRelationRessourceEleve(partie1, XiNumeroCourant(cadre::Handle(TableEleve)), 3));
    }
    TPlageClassesSansCours partie;
    partie.Classe = classe1;
    partie.Partie = partie1;
    vok::test::GardeValeur<bool> gestion{InfosBase().GestionEleves};
    InfosBase().GestionEleves = false;
    // The calculated counts are stored, not worked out on request: they are rebuilt after each
    // change of the setting, or the name would show the earlier ones.
    ReconstruireEffectifsCalcules();
    // Without student management the part has neither a typed count nor a calculated one, and a
    // dash takes its place.
    EXPECT_EQ(NomLigneClassesSansCours(partie, false).toStdString(), NomPartie(partie1, 0) + " (-)");
    InfosBase().GestionEleves = true;
    ReconstruireEffectifsCalcules();
    ASSERT_EQ(EffectifCalculeDe(3, partie1), 2u);
    EXPECT_EQ(NomLigneClassesSansCours(partie, false).toStdString(), NomPartie(partie1, 0) + " (2)");
    TPlageClassesSansCours totaux;
    totaux.Totaux = true;
    // A totals row carries its label alone, with no class name and no bracket.
    EXPECT_EQ(NomLigneClassesSansCours(totaux, false).toStdString(), TraduireCle("WinPrSpeTotaux"));
}

TEST_F(MoteurClassesSansCours, TheTotalsFontAndThePageTitleFollowTheRowAndTheLayout)
{
    // 10 units of text per font unit.
    const auto mesure = [](int32_t h) { return 10 * h; };
    // Size wanted, row height, width available, size expected. For a width of 52, 2 units are kept
    // free: 80, 70 and 60 are too wide, 50 fits, so the size is 5. For a width of 10 even size 2
    // measures 20: the lower limit wins over the fit.
    struct Cas {
        int32_t taille, ligne, largeur, attendu;
    } cas[] = {
        {8, 40, 200, 8}, // room enough
        {8, 6, 200, 4},  // a row lower than the font halves it
        {8, 40, 52, 5},  // lowered until 10 h <= 50
        {8, 40, 10, 2},  // never below 2
    };
    for (const Cas& k : cas)
        EXPECT_EQ(HauteurPoliceTotaux(k.taille, k.ligne, k.largeur, mesure), k.attendu)
            << k.taille << " " << k.ligne << " " << k.largeur;
    TGeometrieClassesSansCours g;
    g.HauteurTitre = 30;
    // Portrait adds half the text height, 30 + 20 / 2 = 40; landscape keeps the title at 30.
    EXPECT_EQ(HautTitrePageClassesSansCours(g, true, 20), 40) << "abaissé de la moitié du texte en portrait";
    EXPECT_EQ(HautTitrePageClassesSansCours(g, false, 20), 30);
}

} // namespace win_pr_spe_test
