// The period strip of the main window on a base of two calendars: filling the chooser, choosing a period
// in it, and the labels, hints and colours of its cells.

#include "controls/calendar/QxChoixPeriode.h"
#include "controls/skin/QxSkinPanel.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "platform/RegistryStore.h"
#include "settings/InfosBase.h"
#include "shell/ChoixPeriodes.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "controls/forms/FichesFlottantes.h"
#include "support/BaseDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

// Builds a base, a school year and the main window with its menu form, then tests the period strip
// in both directions. Remplir pushes the base's calendars and the displayed period into the
// chooser; the chooser's selection event changes the displayed period and weeks, and the strip
// must then follow. The displayed period, the current weeks, the registry and the base's settings
// are global, so the fixture sets them up before the forms and clears up after them. Tests call
// DeuxCalendriers for data, and Montrer before anything that depends on real geometry or clicks.
class ChoixPeriodesTest : public ::testing::Test {
protected:
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::GardeEmplacementBase base{5};
    TInstallationCrochet<S> semaines{SemainesCourantes(), S::Toutes()};
    // The value put in is the one already there, so the start is unchanged; the tests then assign
    // the displayed period directly.
    TInstallationCrochet<uint32_t> periode{PeriodeChoisie(), PeriodeChoisie()};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;
    // Borrowed from the menu form, which owns it, so it must not be used once menus is reset.
    TQxChoixPeriodes* choix = nullptr;
    // All stay 0 until DeuxCalendriers runs, except annee, which the constructor fills. T1 has no
    // field because no test needs its number.
    uint32_t semestres = 0, trimestres = 0, s1 = 0, s2 = 0, t2 = 0, annee = 0;

    ChoixPeriodesTest()
    {
        // Set before the registry is initialised, so that the test reads and writes its own folder
        // and not the user's settings.
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        // A year of 52 weeks from Monday 3 September 2029.
        InfosBase().DateDebutAnnee = 47364;
        // The last day counts, so 363 days after a Monday is a Sunday: 364 days, exactly 52 weeks
        // of 7.
        InfosBase().DateFinAnnee = 47364 + 363;
        annee = IdentPeriodeAnneeComplete();
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        choix = menus->ChoixPeriodes;
    }
    ~ChoixPeriodesTest() override
    {
        // The menu form was built on the main window, so it goes first; the registry is released
        // only once both forms are gone.
        menus.reset();
        ecran.reset();
        LibererFichesFlottantes();
        LibererRegistre();
        RegistryStore::SetUserFile({});
    }
    // The semesters cover the year, weeks 1 to 20 and 21 to 52. The terms stop at week 30, which
    // leaves weeks 31 to 52 as a cell where no period starts; several tests rely on that gap. A
    // failed ASSERT returns from this method only.
    void DeuxCalendriers()
    {
        ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
        semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        // The whole year belongs to every calendar, as a new calendar of the program has it.
        CreerRelationsParDefautDuCalendrier(semestres);
        ASSERT_TRUE(CreerPeriode("Premier semestre", S::DeA(1, 20), semestres));
        // Creating a period makes it the current one. Its number, abbreviation and colour must
        // therefore be dealt with here, before S2 is created and takes its place.
        s1 = PeriodeCourante();
        ASSERT_TRUE(ModifierAbreviationPeriodeCourante("P1"));
        ASSERT_TRUE(ModifierCouleurPeriodeCourante(0x123456));
        ASSERT_TRUE(CreerPeriode("S2", S::DeA(21, 52), semestres));
        s2 = PeriodeCourante();
        ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 2));
        trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        CreerRelationsParDefautDuCalendrier(trimestres);
        ASSERT_TRUE(CreerPeriode("T1", S::DeA(1, 12), trimestres));
        ASSERT_TRUE(CreerPeriode("T2", S::DeA(13, 30), trimestres));
        t2 = PeriodeCourante();
    }
    // The strip gets its real size only once the window is shown and the pending layout events
    // have run.
    void Montrer()
    {
        ecran->resize(1000, 700);
        ecran->show();
        QApplication::processEvents();
    }
    void Remplir(bool colonnes = false) { MettreAJourChoixPeriodes(*menus, *choix, false, colonnes); }
};

TEST_F(ChoixPeriodesTest, TheChooserShowsTheCalendarsOfTheBaseTheYearAndTheDisplayedPeriod)
{
    // No calendar: the strip stays hidden.
    Remplir();
    EXPECT_TRUE(choix->isHidden());
    EXPECT_TRUE(menus->PanelChoixPeriodes->isHidden());
    EXPECT_EQ(menus->PanelChoixPeriodes->height(), HauteurBandePeriodes);
    EXPECT_EQ(choix->Libelle(), TraduireCle("FicMenusBarrePeriodeLibelle"));
    EXPECT_TRUE(choix->FontLibelle().bold());

    DeuxCalendriers();
    std::vector<std::pair<bool, bool>> colonnes;
    // Records the calls made to the list columns' hook; filling with true must make exactly one,
    // with both values true.
    TInstallationCrochet colonnesListes(CrochetsDuChoixPeriodes().AfficherColonnesPeriodes,
                                        [&](bool periodes, bool calendriers) { colonnes.emplace_back(periodes, calendriers); });
    Remplir(true);
    EXPECT_FALSE(choix->isHidden());
    EXPECT_FALSE(menus->PanelChoixPeriodes->isHidden());
    EXPECT_EQ(colonnes, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(choix->NombreCalendrier(), 2u);
    EXPECT_EQ(choix->PremierJour(), DateToStr(47364));
    EXPECT_EQ(choix->DernierJour(), DateToStr(47364 + 363));
    // Each band is cut at its periods' starts.
    EXPECT_EQ(choix->Calendrier(1)->SemainesCellule(choix->Calendrier(1)->CelluleDeSemaine(25)), S::DeA(21, 52));
    // Week 13 is the first of T2, so it must fall in the cell 13 to 30 and not in the one ending
    // at week 12.
    EXPECT_EQ(choix->Calendrier(2)->SemainesCellule(choix->Calendrier(2)->CelluleDeSemaine(13)), S::DeA(13, 30));
    EXPECT_FALSE(choix->Selectionne());

    // The displayed period is read again from its record and shown in its calendar only; a closed period is
    // shaded.
    PeriodeChoisie() = t2;
    // Deliberately wrong for T2. Finding weeks 13 to 30 after the fill proves that they came from
    // the period's record and not from this value.
    SemainesCourantes() = S::DeA(3, 4);
    // The closing routine acts on the current record, so S2 is read first. The displayed period
    // remains T2, which keeps selection and shading in different calendars.
    ASSERT_TRUE(XiLireArticle(HandlePeriodes(), s2));
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
    CalculerSemainesDesCalendriersCourants();
    Remplir();
    EXPECT_EQ(SemainesCourantes(), S::DeA(13, 30));
    EXPECT_TRUE(choix->Selectionne());
    EXPECT_EQ(choix->Calendrier(2)->Domaine(), S::DeA(13, 30));
    // T2 belongs to the terms, so the semesters' band shows an empty domain.
    EXPECT_EQ(choix->Calendrier(1)->Domaine(), S{});
    EXPECT_EQ(choix->Calendrier(1)->DomaineHachure(), S::DeA(21, 52));
    EXPECT_EQ(choix->Calendrier(2)->DomaineHachure(), S{});
    // The chooser keeps 2 pixels inside the strip.
    Montrer();
    const QWidget* bande = menus->PanelChoixPeriodes;
    EXPECT_EQ(bande->height(), HauteurBandePeriodes);
    EXPECT_GT(bande->width(), 900);
    EXPECT_EQ(choix->geometry(), bande->rect().adjusted(2, 2, -2, -2));
    const QImage image = vok::test::Capturer(*menus->PanelChoixPeriodes, "bande-periodes");
    EXPECT_EQ(image.size(), bande->size());
}

TEST_F(ChoixPeriodesTest, ChoosingACellDisplaysItsPeriodOrTheWholeYearAndTheChooserFollows)
{
    DeuxCalendriers();
    // The calendars' routines fill the chooser through their hook.
    ActualiserDomaines(false);
    EXPECT_EQ(choix->NombreCalendrier(), 2u);
    // Cleared so that the modified mark checked below can only come from choosing the period.
    EntreeFichierBase(5).SetModifie(false);
    S d = S::DeA(21, 52);
    // The event takes the weeks by reference and may rewrite them. Here 21 to 52 is S2 itself and
    // comes back unchanged; the next choice, 31 to 52, comes back as the whole year.
    choix->SurSelectionPeriode(choix, 1, d);
    QApplication::processEvents();
    // The mode is 2 when a period of the calendar is displayed and 1 when the choice falls back to
    // the whole year.
    EXPECT_EQ(menus->ModeChoixPeriode, 2);
    EXPECT_EQ(PeriodeChoisie(), s2);
    EXPECT_EQ(d, S::DeA(21, 52));
    EXPECT_TRUE(choix->Selectionne());
    EXPECT_EQ(choix->Calendrier(1)->Domaine(), S::DeA(21, 52));
    EXPECT_TRUE(EntreeFichierBase(5).Modifie());

    // A cell that starts no period of its band: the whole year, and no selection shown.
    d = S::DeA(31, 52);
    choix->SurSelectionPeriode(choix, 2, d);
    QApplication::processEvents();
    EXPECT_EQ(menus->ModeChoixPeriode, 1);
    EXPECT_EQ(PeriodeChoisie(), annee);
    EXPECT_EQ(d, S::Toutes());
    EXPECT_FALSE(choix->Selectionne());
    EXPECT_TRUE(AnneeComplete());

    // Clicked: T2, then the last cell of the trimesters, which starts no period; the chooser ends showing
    // what is displayed.
    Montrer();
    TCustomPanelPeriode* trimestres = choix->Calendrier(2)->Bande();
    // Turns a week into its cell and clicks the middle of that cell: week 20 lands on T2, week 40
    // on the cell 31 to 52. The rectangles have to be those of a shown band, hence Montrer before
    // it.
    const auto cliquer = [&](int32_t semaine) {
        QTest::mouseClick(trimestres, Qt::LeftButton, {},
                          trimestres->RectangleCellule(choix->Calendrier(2)->CelluleDeSemaine(semaine)).center());
        QApplication::processEvents();
    };
    cliquer(20);
    EXPECT_EQ(PeriodeChoisie(), t2);
    EXPECT_EQ(SemainesCourantes(), S::DeA(13, 30));
    EXPECT_TRUE(choix->Selectionne());
    EXPECT_EQ(choix->Calendrier(2)->Domaine(), S::DeA(13, 30));
    cliquer(40);
    EXPECT_EQ(PeriodeChoisie(), annee);
    EXPECT_EQ(SemainesCourantes(), S::Toutes());
    EXPECT_FALSE(choix->Selectionne());
    // With nothing selected, the band's domain is the whole year and not empty, unlike a band
    // whose calendar does not hold the displayed period.
    EXPECT_EQ(choix->Calendrier(2)->Domaine(), S::Toutes());
}

TEST_F(ChoixPeriodesTest, ACellIsNamedByItsPeriodShortenedWhenItsBandIsTooNarrow)
{
    DeuxCalendriers();
    Remplir();
    Montrer();
    // Only the width differs between the two calls: the first semester's cell has room for its
    // full name at 1200 pixels and falls back to its abbreviation at 150.
    choix->resize(1200, 46);
    EXPECT_EQ(ChoixPeriodesSurAccederNomPeriode(*choix, 1, S::DeA(1, 20)), "Premier semestre");
    choix->resize(150, 46);
    EXPECT_EQ(ChoixPeriodesSurAccederNomPeriode(*choix, 1, S::DeA(1, 20)), "P1");
    // The whole year (an empty cell or the year's weeks) keeps its full label.
    EXPECT_EQ(ChoixPeriodesSurAccederNomPeriode(*choix, 1, S{}), LibellePeriode(annee));
    EXPECT_EQ(ChoixPeriodesSurAccederNomPeriode(*choix, 2, S::Toutes()), LibellePeriode(annee));
    // No period starts there.
    EXPECT_EQ(ChoixPeriodesSurAccederNomPeriode(*choix, 2, S::DeA(31, 52)), " ");

    // The chooser is still 150 pixels wide here, yet the hint gives the full name: it takes no
    // chooser and does not depend on the width.
    EXPECT_EQ(ChoixPeriodesSurAccederInfoFantome(1, S::DeA(1, 20)), "Premier semestre");
    EXPECT_EQ(ChoixPeriodesSurAccederInfoFantome(2, S::DeA(31, 52)), " ");
    EXPECT_EQ(ChoixPeriodesSurAccederCouleurPeriode(1, S::DeA(1, 20)), 0x123456);
    // A cell where no period starts has no colour of its own and gets white, just as its name and
    // hint are a single space and not an empty text.
    EXPECT_EQ(ChoixPeriodesSurAccederCouleurPeriode(2, S::DeA(31, 52)), 0xFFFFFF);
    // The chooser draws them through its events.
    EXPECT_EQ(choix->Calendrier(1)->NomCellule(choix->Calendrier(1)->CelluleDeSemaine(2)), "P1");
}

} // namespace
