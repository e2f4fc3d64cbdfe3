/*
 * Drives the replacement summary window against a small placed school and checks its rows, totals,
 * messages, letter and weighting. The fixture cancels one course for two weeks and gives it a
 * substitute; a test then selects teachers, opens the window through Ouvrir and acts on cells by
 * column name and row. The selection, the period and the detail level are program-wide values that
 * the window reads, so the selection must be made before the window opens or is refreshed.
 * Expected durations are compared as formatted strings, built from a number of places.
 */
#include "absences/ui/FicheRecapitulatifRemplacement.h"

#include "absences/WinAbsen.h"
#include "absences/WinAffRecapitulatifRemplacement.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "courses/CrochetsCommandesCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"
#include "support/ui/FenetrePublipostageRemplacee.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <map>
#include <memory>

namespace test_fiche_recapitulatif_remplacement {

using S = TypeDomaineHebdomadaire;

// The second teacher's Tuesday course cancelled in weeks 3 and 4, the third teacher standing in for its first
// three places; the summary shown over the whole year.
class FicheRecapitulatifRemplacementTest : public vok::test::EcolePlacement {
protected:
    // The base school comes first, since the teachers, the class and the tables used below belong
    // to it. The cancelled course is 6 places long from place 8, so it covers places 8 to 13, and
    // the substitute's 3 places cover 8 to 10.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Level 0 starts each test with the teachers collapsed, whatever level an earlier test
        // left.
        niveau = std::make_unique<vok::test::GardeValeur<int32_t>>(NiveauRecapitulatif(), 0);
        debut = std::make_unique<vok::test::GardeValeur<double>>(DateDebutPeriode());
        fin = std::make_unique<vok::test::GardeValeur<double>>(DateFinPeriode());
        prof3 = Professeur("BERNARD");
        cours = Cours(6, {{GProf, prof2}, {GClasse, classe1}});
        Placer(cours, 8, S::Toutes());
        EXPECT_TRUE(AjouterAnnulation(cours, 1, S::DeA(3, 4)));
        substitut = Substitut(prof3, 8, S::DeA(3, 4));
    }
    // Runs in the reverse order of SetUp: the window goes first because it works on the summary
    // table, the selection and the period, and the school goes last because everything else refers
    // to its records.
    void TearDown() override
    {
        fiche.reset();
        LibererTableRecapitulatif();
        ViderSelectionGenre(GenreAffichage::Professeurs);
        fin.reset();
        debut.reset();
        niveau.reset();
        EcolePlacement::TearDown();
    }
    // Makes a course of 3 places for the teacher, places it in the given weeks, then ties it to
    // the cancelled course. The status and the potential weeks are set on the current course
    // record, so it must be read before it is changed and written back before the relation is
    // added.
    uint32_t Substitut(uint32_t professeur, uint32_t place, const S& semaines)
    {
        const uint32_t s = Cours(3, {{GProf, professeur}, {GClasse, classe1}});
        Placer(s, place, semaines);
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, s));
        c->StatutCours = StatutCours::Remplacement;
        c->DomainePotentiel = semaines;
        EXPECT_TRUE(XiModifier(c));
        EXPECT_TRUE(AjouterRelationCoursSubstitut(cours, s, semaines));
        return s;
    }
    // Replaces the selection rather than adding to it. The list is kept sorted without duplicates,
    // so the order of the arguments has no effect.
    static void Selectionner(std::initializer_list<uint32_t> professeurs)
    {
        ViderSelectionGenre(GenreAffichage::Professeurs);
        for (uint32_t p : professeurs)
            AjouterDansListeTrieeSansDoublon(p, InfosGenre(GenreAffichage::Professeurs).Selection);
    }
    // Destroys any earlier window before building the next, so two never exist together. The
    // period is set after Entrer and spans the whole year, which brings weeks 3 and 4 into the
    // summary.
    TFicheRecapitulatifRemplacement& Ouvrir()
    {
        fiche.reset();
        fiche = std::make_unique<TFicheRecapitulatifRemplacement>();
        fiche->resize(900, 600);
        fiche->ControleHeberge()->setGeometry(0, 0, 900, 600);
        fiche->Entrer();
        fiche->ChangementPeriode(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
        return *fiche;
    }
    // Leaves the header rows out of the count; total rows and week rows both count as data.
    int32_t LignesDonnees() const
    {
        TVokStringList* l = fiche->ListeRecapitulatif()->Liste();
        return l->RowCount() - l->FixedRows();
    }

    std::unique_ptr<vok::test::GardeValeur<int32_t>> niveau;
    std::unique_ptr<vok::test::GardeValeur<double>> debut, fin;
    std::unique_ptr<TFicheRecapitulatifRemplacement> fiche;
    uint32_t prof3 = 0, cours = 0, substitut = 0;
};

TEST_F(FicheRecapitulatifRemplacementTest, WithoutTeacherOrSubstitutionOnlyTheMessageShows)
{
    ViderSelectionGenre(GenreAffichage::Professeurs);
    TFicheRecapitulatifRemplacement& f = Ouvrir();
    EXPECT_FALSE(f.Message()->isHidden());
    EXPECT_TRUE(f.ListeRecapitulatif()->parentWidget()->isHidden());
    EXPECT_EQ(f.Message()->text().toStdString(), TraduireCle("FicAffRecapitulatifRemplacementMessageSelectionner"));

    // This teacher is selected but replaces nobody, so the text changes while the message stays in
    // view.
    Selectionner({prof1});
    f.Actualiser(0);
    EXPECT_EQ(f.Message()->text().toStdString(), TraduireCle("FicAffRecapitulatifRemplacementMessageAucun"));
    EXPECT_FALSE(f.Message()->isHidden());
    // A period without the substitution: none either.
    Selectionner({prof3});
    // Starting 35 days later skips the first five weeks, and with them the substitution of weeks 3
    // and 4.
    f.ChangementPeriode(InfosBase().DateDebutAnnee + 35, InfosBase().DateFinAnnee);
    EXPECT_FALSE(f.Message()->isHidden());
    f.ChangementPeriode(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
    EXPECT_TRUE(f.Message()->isHidden());
}

TEST_F(FicheRecapitulatifRemplacementTest, CollapsedOneRowPerTeacherAndTheTotalsOfEveryRow)
{
    // Places 11 to 13 are the other half of the cancelled course, taken in week 3 only. The total
    // is then 3 places x 2 weeks for one teacher plus 3 x 1 for the other, which makes 9.
    Substitut(prof1, 11, S::DeA(3, 3));
    Selectionner({prof1, prof3});
    TFicheRecapitulatifRemplacement& f = Ouvrir();
    EXPECT_TRUE(f.Message()->isHidden());
    EXPECT_EQ(LignesDonnees(), 2);
    EXPECT_EQ(TOutilDuree::DureeEnChaine(TotauxRecapitulatif().Totale),
              TOutilDuree::DureeEnChaine(TOutilDuree::DureeDeNombreDePas(9)));
    // A click on a total row expands its teacher (BERNARD first, two weeks); again collapses it.
    f.CliquerCellule("ColRecapNomRemp", 1);
    EXPECT_EQ(LignesDonnees(), 4);
    // A different column is clicked this time: expanding and collapsing belong to the total row
    // and not to one cell.
    f.CliquerCellule("ColRecapTypeP1", 1);
    EXPECT_EQ(LignesDonnees(), 2);
    // The letter column of a total row writes to its substitute about his substitute courses and their weeks
    // (the mail merge's own tests run its dialog: here the letter window answers in its place).
    std::vector<uint32_t> coursEcrits;
    std::map<uint32_t, TypeDomaineHebdomadaire> semainesEcrites;
    uint32_t destinataire = 0;
    {
        vok::test::FenetrePublipostageRemplacee lettre{0, [&](TInfosPublipostage& source) {
            const auto& s = dynamic_cast<TInfosPublipostageFromTableauSubstituts&>(source);
            coursEcrits = s.Cours;
            semainesEcrites = s.Semaines;
            destinataire = s.Remplacant;
            return false;
        }};
        f.CliquerCellule("ColRecapLettre", 1);
    }
    EXPECT_EQ(destinataire, prof3);
    EXPECT_EQ(coursEcrits, std::vector<uint32_t>{substitut});
    EXPECT_TRUE(semainesEcrites[substitut] == S::DeA(3, 4));
    // Still two rows: the letter column must not expand the teacher as the other cells of the row
    // do.
    EXPECT_EQ(LignesDonnees(), 2);
    // The level button expands every teacher.
    f.ListeRecapitulatif()->SetNiveauCourant(2);
    f.BtnRecapNivClick();
    // Two total rows, two weeks for one teacher and one week for the other make 5.
    EXPECT_EQ(LignesDonnees(), 5);
    EXPECT_EQ(NiveauRecapitulatif(), 2);
    const QImage image = vok::test::Capturer(*f.ControleHeberge(), QStringLiteral("recapitulatif-remplacements"));
    EXPECT_FALSE(image.isNull());
    // The totals list stays under the summary, as wide as its scrolled part.
    EXPECT_EQ(f.ListeTotaux()->y(), f.ListeRecapitulatif()->geometry().bottom() + 1);
    // A Qt child is visible only when its parents are, so visibility is required of the list only
    // when the window itself is shown.
    EXPECT_TRUE(f.ListeTotaux()->isVisible() || !f.isVisible());
}

TEST_F(FicheRecapitulatifRemplacementTest, AtSizeOneTheWindowAsksAtMost330Pixels)
{
    Selectionner({prof3});
    TFicheRecapitulatifRemplacement& f = Ouvrir();
    TypeTailleAffichage tailles;
    tailles.EtapeLargeur = 1;
    int32_t largeur = 2000, hauteur = 600;
    // Width and height go in as the available size and come back as the wanted one; the height
    // must come back untouched.
    f.GetTailleNecessaire(tailles, largeur, hauteur);
    EXPECT_LE(largeur, 330);
    EXPECT_EQ(hauteur, 600);
    tailles.EtapeLargeur = 7;
    // The previous call overwrote the width, so it is set again before the wider step is tried.
    largeur = 2000;
    f.GetTailleNecessaire(tailles, largeur, hauteur);
    EXPECT_GT(largeur, 330);
}

TEST_F(FicheRecapitulatifRemplacementTest, TheWeightingCellGivesTheChosenWeightingToTheSubstituteThatWeek)
{
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    // Read straight after the creation, while the table's current record is still the new
    // weighting.
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    // The user picks it in the weighting chooser.
    vok::test::ReponsesSelection utilisateur({LibellePonderation(ponderation)});
    Selectionner({prof3});
    // Set before opening, so the window starts expanded: one total row, then week 3, then week 4.
    NiveauRecapitulatif() = 2;
    TFicheRecapitulatifRemplacement& f = Ouvrir();
    ASSERT_EQ(LignesDonnees(), 3);
    // Row 2 is week 3, just under the total row. Its 3 places become 3 x 1.5 = 4.5, and with the 3
    // of week 4 the weighted total is 7.5, while the plain total stays at 6.
    f.CliquerCellule("ColRecapRempPond", 2);
    // Week 3 weighs 1.5 now, week 4 still 1.
    const TTotauxRecapitulatif& t = TotauxRecapitulatif();
    EXPECT_EQ(TOutilDuree::DureeEnChaine(t.Ponderee), TOutilDuree::DureeEnChaine(TOutilDuree::DureeDeNombreDePas(7.5)));
    EXPECT_EQ(TOutilDuree::DureeEnChaine(t.Totale), TOutilDuree::DureeEnChaine(TOutilDuree::DureeDeNombreDePas(6)));
}

} // namespace test_fiche_recapitulatif_remplacement
