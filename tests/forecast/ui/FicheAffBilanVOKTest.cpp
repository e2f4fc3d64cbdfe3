/*
 * Checks the subject, level and class display of planned and given hours, and its print, against a
 * small school built for each test. SetUp creates the records, Ouvrir opens the display on them,
 * and Lignes turns the shown rows into strings to compare. The range and depth live outside the
 * form, in DateDebutBilan, DateFinBilan and NiveauBilan, which is how one opening can affect the
 * next. The print tests reuse that school, build print lines from the open display's model, and
 * send a real PDF to a temporary folder to read its text back.
 */
#include "forecast/ui/FicheAffBilanVOK.h"
#include "forecast/ui/FicImpBilanVOK.h"

#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/BaseDeTest.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/AffichageDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test_fiche_aff_bilan_vok {

using vok::test::GardeValeur;

// The placement school without its courses, in the main slot: Mathématiques for 6A and 6B of the level Sixième
// on Monday, Français for the class Atelier (no level) on Tuesday, every week.
class FicheAffBilanVOKTest : public vok::test::EcolePlacement {
protected:
    // Set in the constructor because gtest calls SetUp only afterwards, and that is where
    // EcolePlacement::SetUp runs.
    FicheAffBilanVOKTest() : EcolePlacement(0) { AvecCoursDeLEcole = false; }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(CreerNiveau("Sixième"));
        // The number is that of the table's current record, so it is read straight after the
        // creation. The same holds for the subjects below: creating "FRA" before reading the
        // number of "MATH" would lose it.
        const uint32_t sixieme = XiNumeroCourant(cadre::Handle(TableNiveau));
        for (uint32_t classe : {classe1, classe2}) {
            // Reading the class makes it the current one, on which ModifierNiveauClasseCourante
            // works.
            ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
            ASSERT_TRUE(ModifierNiveauClasseCourante(sixieme, false));
        }
        const uint32_t atelier = Classe("Atelier");
        ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
        const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("FRA", "Français"));
        const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
        // Two places here against one for Français: the different lengths let a test tell the two
        // rows' hours apart.
        CoursDe(2, 0, {{GProf, prof1}, {GClasse, classe1}, {GClasse, classe2}}, maths);
        CoursDe(1, 8, {{GProf, prof2}, {GClasse, atelier}}, francais);
        chargee = std::make_unique<vok::test::BaseMarqueeChargee>(0);
    }
    void TearDown() override
    {
        // The display goes first, while the data it shows still exists; the school is taken down
        // last.
        affichage.reset();
        chargee.reset();
        EcolePlacement::TearDown();
    }
    // Returns void because gtest's ASSERT macros need it. A failed one leaves this helper only,
    // not its caller.
    static void CoursDe(uint32_t places, uint32_t place, std::initializer_list<RessourceCours> ressources, uint32_t matiere)
    {
        const uint32_t cours = Cours(places, ressources);
        TCours* c = TableCoursCourante();
        // The whole record is read before one field is changed, since XiModifier writes the record
        // back.
        ASSERT_TRUE(XiLireArticle(c, cours));
        c->Matiere = matiere;
        ASSERT_TRUE(XiModifier(c));
        Placer(cours, place, S::Toutes());
    }
    // The form belongs to affichage, so a pointer from an earlier call is dangling after the next
    // one. Gives null when the display is not of the expected type, hence the ASSERT_NE after each
    // call.
    TFicheAffBilanVOK* Ouvrir()
    {
        // Without this, make_unique would build the new display before the assignment destroyed
        // the old one, and the two would overlap.
        affichage.reset();
        affichage = std::make_unique<vok::test::AffichageDeTest>("SERV", "BILANVOK", "LISTE");
        auto* f = dynamic_cast<TFicheAffBilanVOK*>(affichage->Fiche());
        // Shown, as the program shows it: the list takes clicks and the banner its resizes.
        if (f != nullptr)
            f->Bandeau()->window()->show();
        // Lets Qt deliver the pending show and resize events before a test looks at the form.
        QApplication::processEvents();
        return f;
    }
    // The shown rows: their subject, level and class column texts.
    static std::vector<std::string> Lignes(const TFicheAffBilanVOK& f)
    {
        std::vector<std::string> lignes;
        // RowCount includes the fixed heading rows, while TexteCellule counts data rows from 1.
        // With 2 fixed rows, a RowCount of 9 gives rows 1 to 7.
        const int32_t n = f.Liste()->RowCount() - f.Liste()->Liste()->FixedRows();
        for (int32_t r = 1; r <= n; ++r)
            lignes.push_back(f.TexteCellule("ColMatiere", r) + "|" + f.TexteCellule("ColNiveau", r) + "|" +
                             f.TexteCellule("ColClasse", r));
        return lignes;
    }
    // Weeks count from 1 and days from 0: Jour(1, 0) is the first day of the year, Jour(3, 0) is
    // 14 days later and Jour(7, 6) 48 days later.
    static double Jour(int32_t semaine, int32_t jour) { return InfosBase().DateDebutAnnee + 7.0 * (semaine - 1) + jour; }

    // Kept between openings: each test starts as the program does.
    GardeValeur<double> debut{DateDebutBilan(), 0.0}, fin{DateFinBilan(), 0.0};
    // Counts from 0, whereas the list's NiveauCourant counts from 1: depth 0 is list level 1,
    // depth 2 is list level 3.
    GardeValeur<uint8_t> niveau{NiveauBilan(), uint8_t(0)};
    std::unique_ptr<vok::test::BaseMarqueeChargee> chargee;
    std::unique_ptr<vok::test::AffichageDeTest> affichage;
};

// Before the year, the first opening shows its first week at depth 0; the depth buttons and a click unfold; the
// depth chosen outlives the display, and so does the range.
TEST_F(FicheAffBilanVOKTest, TheDisplayOpensOnTheFirstWeekAtDepthZeroAndKeepsItsDepthAndRange)
{
    TFicheAffBilanVOK* f = Ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(DateDebutBilan(), Jour(1, 0));
    EXPECT_EQ(DateFinBilan(), Jour(1, 6));
    EXPECT_EQ(f->ObjetDomaine()->Semaines(), S::DeA(1, 1));
    EXPECT_EQ(f->Liste()->NiveauCourant(), 1);
    // A row repeats its own label in the columns deeper than itself, so a subject row reads the
    // same three times. Français comes first although it was created second.
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"Français|Français|Français", "Mathématiques|Mathématiques|Mathématiques"}));
    EXPECT_EQ(f->TexteCellule("ColHPrevues", 2), f->TexteCellule("ColHAssurees", 2));
    EXPECT_NE(f->TexteCellule("ColHPrevues", 2), f->TexteCellule("ColHPrevues", 1)) << "2 places against 1";

    // Unfolds one step under Français only: its level row appears, its class row does not, and
    // Mathématiques stays folded.
    f->Liste()->CliquerLigne(1);
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"Français|Français|Français", "Français|Sans niveau|Sans niveau",
                                                    "Mathématiques|Mathématiques|Mathématiques"}));
    // The level is set on the list, then passed to the form, which rebuilds the rows. Fully
    // unfolded there are 7: three for Français (one class) and four for Mathématiques (two
    // classes).
    f->Liste()->SetNiveauCourant(3);
    f->ChoisirNiveau(f->Liste()->NiveauCourant());
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"Français|Français|Français", "Français|Sans niveau|Sans niveau",
                                                    "Français|Sans niveau|Atelier",
                                                    "Mathématiques|Mathématiques|Mathématiques",
                                                    "Mathématiques|Niveau Sixième|Niveau Sixième",
                                                    "Mathématiques|Niveau Sixième|6A", "Mathématiques|Niveau Sixième|6B"}));

    // Weeks 3 and 7 chosen: weeks 3 to 7, the dates and the frame follow.
    TypeDomaineHebdomadaire semaines;
    semaines.Inclure(3);
    semaines.Inclure(7);
    // Assigning the weeks is followed by an explicit call to the handler; the range is checked
    // only after both.
    f->ObjetDomaine()->AffecterSemaines(semaines);
    f->SemainesModifiees();
    EXPECT_EQ(f->ObjetDomaine()->Semaines(), S::DeA(3, 7));
    EXPECT_EQ(DateDebutBilan(), Jour(3, 0));
    EXPECT_EQ(DateFinBilan(), Jour(7, 6));
    EXPECT_EQ(f->ChoixDates()->DateDebut, Jour(3, 0));
    EXPECT_EQ(f->ChoixDates()->DateFin, Jour(7, 6));
    EXPECT_EQ(f->Modele().DateDebut(), Jour(3, 0));

    f = Ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(NiveauBilan(), 2);
    EXPECT_EQ(f->Liste()->NiveauCourant(), 3);
    EXPECT_EQ(Lignes(*f).size(), 7u);
    EXPECT_EQ(f->ObjetDomaine()->Semaines(), S::DeA(3, 7));
}

TEST_F(FicheAffBilanVOKTest, ColumnsTotalsAndTheDateFrameInTheBanner)
{
    TFicheAffBilanVOK* f = Ouvrir();
    ASSERT_NE(f, nullptr);
    const std::vector<std::string> noms = {"ColMatiere", "ColNiveau", "ColClasse", "ColHPrevues", "ColHAssurees", "ColEcart"};
    // Asserted, not just expected, because the loop below relies on six columns in both lists.
    ASSERT_EQ(f->Liste()->NombreColonnes(), 6);
    ASSERT_EQ(f->Totaux()->NombreColonnes(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(noms[size_t(i)]);
        EXPECT_EQ(f->Liste()->NomColonneVisible(i + 1), noms[size_t(i)]);
        const int32_t largeur = f->Liste()->LargeurColonneNommee(noms[size_t(i)]);
        if (i < 3)
            EXPECT_GE(largeur, 150) << "the text columns share the room left";
        else
            EXPECT_EQ(largeur, 100);
        // The totals must keep the list's widths to stay lined up under its columns.
        EXPECT_EQ(f->Totaux()->LargeurColonneNommee(noms[size_t(i)]), largeur);
    }
    EXPECT_EQ(f->Liste()->Liste()->FixedRows(), 2);

    // Several resizes of the banner in one pass place the date frame once, right of the title.
    QApplication::processEvents();
    // Read once the pending events are drained, so that only the three resizes below can add to
    // it.
    const uint32_t avant = f->NombrePlacementsChoixDates();
    for (int32_t l : {500, 600, 700})
        f->Bandeau()->resize(l, f->Bandeau()->height());
    QApplication::processEvents();
    EXPECT_EQ(f->NombrePlacementsChoixDates(), avant + 1);
    EXPECT_GT(f->ChoixDates()->x(), 0);
    // QRect::right() is x + width - 1, so 699 is the last pixel of a banner 700 wide: the frame
    // ends flush with it, after the last of the three sizes.
    EXPECT_EQ(f->ChoixDates()->geometry().right(), 699);
}

class FicImpBilanVOKTest : public FicheAffBilanVOKTest {
protected:
    vok::test::MessagesEnregistres boite;
    // Declared before the hook that uses it, so it is destroyed after it.
    vok::test::DossierTemporaire dossier{"vok-impression-bilan"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Whatever name is asked for, the PDF goes to this one path, which TextePdf reads; the two
    // file names must stay the same.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("bilan.pdf"); }};

    // Needs a print to have been made and the pdftotext command to be installed. The final "-"
    // sends the text to standard output.
    std::string TextePdf() const
    {
        return vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / "bilan.pdf").string() + "' -");
    }
    // One digit a line: 0 for a subject, 1 for a level, 3 for the totals. Two folded subjects give
    // "003".
    static std::string Genres(const std::vector<TLigneImpBilanVOK>& lignes)
    {
        std::string genres;
        for (const TLigneImpBilanVOK& l : lignes)
            genres += std::to_string(l.Genre);
        return genres;
    }
};

TEST_F(FicImpBilanVOKTest, WithoutTheDisplayNothingIsPrinted)
{
    // The call returns true even though nothing is printed; the single message is what tells the
    // user.
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("SERV", "BILANVOK", nullptr, "LISTE"));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

// At depth 0 the subjects and the totals; a subject unfolded in the display adds its level line; each line
// holds its row's hours.
TEST_F(FicImpBilanVOKTest, ThePrintHoldsTheShownRowsAndTheTotals)
{
    TFicheAffBilanVOK* a = Ouvrir();
    ASSERT_NE(a, nullptr);
    // The lines are a snapshot of the model, so they are built again after the click below. They
    // count from 0 and the display's rows from 1: lignes[1] is row 2.
    std::vector<TLigneImpBilanVOK> lignes = ConstruireImpressionBilanVOK(a->Modele());
    EXPECT_EQ(Genres(lignes), "003");
    EXPECT_EQ(lignes[1].Matiere, "Mathématiques");
    EXPECT_EQ(lignes[1].Prevu, a->TexteCellule("ColHPrevues", 2));
    EXPECT_EQ(lignes[1].Assure, a->TexteCellule("ColHAssurees", 2));
    EXPECT_EQ(lignes[2].Prevu, TOutilDuree::DureeEnChaine(TypeDuree{a->Modele().TotalPrevu()}));
    // Row 2 is Mathématiques, so its level line lands at index 2 and pushes the totals to index 3.
    a->CliquerLigne(2);
    lignes = ConstruireImpressionBilanVOK(a->Modele());
    EXPECT_EQ(Genres(lignes), "0013");
    EXPECT_EQ(lignes[2].Niveau, "Niveau Sixième");

    TFicheImpBilanVOK f;
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    ASSERT_TRUE(f.CliquerBouton(2));
    const std::string texte = TextePdf();
    // "Niveau Sixième" is printed only because the row was unfolded above, which shows that the
    // PDF follows the open display.
    for (const std::string& attendu : {std::string("Mathématiques"), std::string("Français"), std::string("Niveau Sixième"),
                                       TraduireCle("WinAffBilanVOKHeureCours"), TraduireCle("WinConstDu") + " " +
                                       DateToStr(Jour(1, 0)), lignes.back().Prevu})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(boite.Nombre(), 0u);
}

} // namespace test_fiche_aff_bilan_vok
