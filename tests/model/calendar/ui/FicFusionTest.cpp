/*
 * Builds the two windows of a merge between two bases, the options window and the report, and
 * reads their widgets and results directly. The fixture fills slot 1 as the source and slot 0 as
 * the destination, and passes the state through donnees and choix. A test sets that state first
 * and builds the window afterwards, because panels, lists and first counts are checked straight
 * after construction. Valider then writes the user's choice back into choix. The report tests
 * reuse the same fixture, and the last one goes through the merge hooks, whose report is reached
 * by RapportFusion().
 */
#include "model/calendar/ui/FicFusion.h"
#include "model/calendar/ui/FicRapportFusion.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "forecast/tables/WinMEF.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TextesPeriodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableWidget>

#include <memory>
#include <optional>
#include <string>

namespace {

using vok::test::GardeEmplacementBase;

// Two bases of one school year from Monday 2 September 2024: the destination in the main slot, the source in
// slot 1, each with its tables started and its file name.
class FenetresFusionTest : public ::testing::Test {
protected:
    // Members are built before the constructor body and destroyed after the destructor body, in
    // reverse order. Both guards therefore exist before Preparer writes to the slots, and the hook
    // goes away before they do.
    GardeEmplacementBase source{1};
    GardeEmplacementBase destination{0};
    std::optional<TInstallationCrochet<std::function<bool()>>> vieScolaire;
    TDonneesFusion donnees;
    TChoixOptionsFusion choix;

    FenetresFusionTest()
    {
        // The source is prepared first because Preparer leaves its slot current: after the second
        // call the destination, slot 0, is the current base when a test starts.
        Preparer(1, "Source.vok");
        Preparer(0, "Destination.vok");
        choix.Source = 1;
        choix.Destination = 0;
        // The window reaches the options through this pointer, so a test can change
        // donnees.Options after this point and the next window built sees it.
        choix.Donnees = &donnees;
        InitialiserOptionsFusion(donnees.Options);
        ModeVieScolaire(true);
    }
    ~FenetresFusionTest() override
    {
        // The period tables and the options are released here, while the slot guards are still
        // alive. The period tables are released even in tests that did not call Semestres.
        LibererTableTemporaire(choix.PeriodesCalendrier1);
        LibererTableTemporaire(choix.PeriodesCalendrier2);
        LibererOptionsFusion(donnees.Options);
        // A test may leave slot 1 current, as the report's count test does.
        NumeroBaseCourante = 0;
    }

    static void Preparer(int32_t slot, const std::string& nom)
    {
        // The calls below name no slot and work on the current one, so it must be set before
        // InfosBase() is read.
        NumeroBaseCourante = slot;
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.DateDebutAnnee = EncodeDate(2024, 9, 2);
        // 2 September 2024 plus 363 days is Sunday 31 August 2025: 364 days counting both ends,
        // exactly the 52 weeks set below.
        infos.DateFinAnnee = infos.DateDebutAnnee + 363;
        infos.NombreSemaines = 52;
        infos.GestionEleves = true;
        SemainesFeriees() = {};
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        InitialiserDomaines();
        BaseCourante()->NomFichier = "/tmp/" + nom;
    }

    void ModeVieScolaire(bool actif)
    {
        // The former installation is destroyed before the next one is built, so two never overlap.
        // The lambda holds its own copy of actif and can outlive this call.
        vieScolaire.reset();
        vieScolaire.emplace(CrochetsDeLaFusion().ModeVieScolaire, [actif] { return actif; });
    }

    // Calendar 1 of the destination cut in two semesters; the period rows the merge hands the window.
    uint32_t Semestres()
    {
        BaseCouranteGuard courante(0);
        EXPECT_TRUE(CreerCalendrier("Semestres", 0, 1));
        // Periods are attached by the calendar's identifier, whereas the listing calls below take
        // its rank; the two must not be mixed.
        const uint32_t c = CalendrierDuRang(1);
        EXPECT_TRUE(CreerRelationsParDefautDuCalendrier(c));
        EXPECT_TRUE(CreerPeriode("S1", TypeDomaineHebdomadaire::DeA(1, 26), c));
        EXPECT_TRUE(CreerPeriode("S2", TypeDomaineHebdomadaire::DeA(27, 52), c));
        // The rows must be in choix before the window is built. Rank 2 has been given no periods,
        // which is the case of the hidden second list.
        ListerPeriodesDuCalendrierDeRang(1, choix.PeriodesCalendrier1, ModeLignesPeriodes);
        ListerPeriodesDuCalendrierDeRang(2, choix.PeriodesCalendrier2, ModeLignesPeriodes);
        return c;
    }

    // Finds the first row whose whole text equals the one sought, or -1 if there is none.
    static int32_t LigneDe(QListWidget* liste, const QString& texte)
    {
        for (int32_t i = 0; i < liste->count(); ++i)
            if (liste->item(i)->text() == texte)
                return i;
        return -1;
    }
};

TEST_F(FenetresFusionTest, EachCaseShowsItsPanelsAndEnablesMergeOnlyWhenAChoiceIsComplete)
{
    struct Cas {
        uint8_t etat;
        bool dates, periodes, autres, etablissement, fusionner;
    };
    // States combine with |. The first two wait for an agreement or a period, so the merge button
    // starts disabled; the last two need no further choice, and absences stay optional.
    const Cas cas[] = {
        {EtatFusion::CalendriersDifferents, true, false, false, false, false},
        {EtatFusion::CalendriersDestination, false, true, false, false, false},
        {EtatFusion::MemesCalendriers | EtatFusion::ChoisirEtablissement, false, false, false, true, true},
        {EtatFusion::MemesCalendriers | EtatFusion::AbsencesOuAmenagements, false, false, true, false, true},
    };
    for (const Cas& c : cas) {
        // Without the cast the uint8_t would be printed as a character instead of a number.
        SCOPED_TRACE(int(c.etat));
        donnees.Options.Etat = c.etat;
        TFicheChoixOptionsFusion fiche(choix);
        // The tests do not show the window, so isVisible() would be false for every panel;
        // isHidden() tells which ones were hidden explicitly.
        EXPECT_EQ(!fiche.PanelDateIncompatibles->isHidden(), c.dates);
        EXPECT_EQ(!fiche.PanelChoixPeriode->isHidden(), c.periodes);
        EXPECT_EQ(!fiche.PanelAutresDonnees->isHidden(), c.autres);
        EXPECT_EQ(!fiche.PanelEtablissement->isHidden(), c.etablissement);
        EXPECT_TRUE(fiche.PanelListesSessions->isHidden()); // no eligible session
        EXPECT_EQ(fiche.BtnFusionner->isEnabled(), c.fusionner);
        EXPECT_FALSE(fiche.CBAbsences->Checked());
    }
}

TEST_F(FenetresFusionTest, IncompatibleDatesMergeOnlyOnceTheUserAgreesToAddTheCourses)
{
    donnees.Options.Etat = EtatFusion::CalendriersDifferents;
    TFicheChoixOptionsFusion fiche(choix);
    EXPECT_TRUE(fiche.CBAjouterCours->Caption().contains(QStringLiteral("Source.vok")));
    EXPECT_TRUE(fiche.CBAjouterCours->Caption().contains(QStringLiteral("Destination.vok")));
    fiche.CBAjouterCours->SetChecked(true);
    EXPECT_TRUE(fiche.BtnFusionner->isEnabled());
    fiche.CBAjouterCours->SetChecked(false);
    EXPECT_FALSE(fiche.BtnFusionner->isEnabled());
    // Called directly, since the button is disabled. With no period chosen the result is calendar
    // 0 and all the weeks.
    fiche.Valider();
    EXPECT_EQ(choix.Calendrier, 0u);
    EXPECT_EQ(choix.Semaines, TypeDomaineHebdomadaire::Toutes());
}

TEST_F(FenetresFusionTest, ChoosingAPeriodGivesItsCalendarAndWeeks)
{
    const uint32_t calendrier = Semestres();
    donnees.Options.Etat = EtatFusion::CalendriersDestination;
    TFicheChoixOptionsFusion fiche(choix);
    ASSERT_EQ(fiche.ListePeriodesCalendrier1->count(), 3); // header and two semesters
    EXPECT_TRUE(fiche.ListePeriodesCalendrier2->isHidden()); // calendar 2 has no periods
    EXPECT_FALSE(fiche.BtnFusionner->isEnabled());

    // The row is looked up by its text because row 0 is the header, which shifts the periods down.
    fiche.ClicPeriode(1, LigneDe(fiche.ListePeriodesCalendrier1, QStringLiteral("S2")));
    EXPECT_TRUE(fiche.BtnFusionner->isEnabled());
    EXPECT_EQ(fiche.Calendrier(), calendrier);
    EXPECT_EQ(fiche.Semaines(), TypeDomaineHebdomadaire::DeA(27, 52));
    EXPECT_TRUE(fiche.ListePeriodesCalendrier1->item(LigneDe(fiche.ListePeriodesCalendrier1, "S2"))
                    ->toolTip()
                    .startsWith(QStringLiteral("S2 (")));

    // The header drops the S2 weeks, 27 to 52, for the whole year but keeps the calendar, as the
    // values written by Valider confirm.
    fiche.ClicPeriode(1, 0); // the header: the whole year
    EXPECT_EQ(fiche.Semaines(), TypeDomaineHebdomadaire::Toutes());
    fiche.Valider();
    EXPECT_EQ(choix.Calendrier, calendrier);
    EXPECT_EQ(choix.Semaines, TypeDomaineHebdomadaire::Toutes());
}

TEST_F(FenetresFusionTest, TheEstablishmentKeepsTheFirstEightCharactersOfItsNumber)
{
    {
        BaseCouranteGuard courante(0);
        // The two changes below name no establishment: they apply to the current record, which the
        // search or the creation has to set first.
        if (!ChercherEtablissementPrincipal())
            ASSERT_TRUE(CreerEtablissement(0));
        ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0751234A"));
        ASSERT_TRUE(ModifierNomEtablissementCourant("Collège Jean Moulin"));
    }
    donnees.Options.Etat = EtatFusion::MemesCalendriers | EtatFusion::ChoisirEtablissement;
    TFicheChoixOptionsFusion fiche(choix);
    EXPECT_TRUE(fiche.LabelNomEtablissement->text().contains(QStringLiteral("Collège Jean Moulin - 0751234A")));
    fiche.Valider();
    EXPECT_EQ(choix.CodeEtablissement, "0751234A");
}

// ---- Report ----

class RapportFusionTest : public FenetresFusionTest {
protected:
    static void Matieres(int32_t slot, int32_t nombre)
    {
        BaseCouranteGuard courante(slot);
        // The counter runs on across calls and slots, so no code is used twice. In a first run two
        // subjects in slot 0 take M1 and M2, and three in slot 1 take M3 to M5.
        static int32_t suivante = 0;
        for (int32_t i = 0; i < nombre; ++i) {
            const std::string code = "M" + std::to_string(++suivante);
            ASSERT_TRUE(CreerMatiere(code, "Matière " + code));
        }
    }
    static std::vector<int32_t> Visibles(const TFicheRapportFusion& f)
    {
        std::vector<int32_t> lignes;
        // A row counts only if the report allows it and the list shows it, so an allowed row that
        // the list hides is missing from the result.
        for (int32_t i = 0; i < NombreLignesRapportFusion; ++i)
            if (f.LigneVisible(i) && !f.ListeDonnees->isRowHidden(i))
                lignes.push_back(i);
        return lignes;
    }
};

TEST_F(RapportFusionTest, RowsShownFollowTheModeTheModulesAndTheStudents)
{
    struct Cas {
        bool conversion, vieScolaire, eleves;
        std::vector<int32_t> lignes;
    };
    // Row 5 needs both the students and the school life mode, rows 12 to 16 need that mode, and a
    // conversion keeps only the rows from 10 on.
    const Cas cas[] = {
        {false, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {false, true, false, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {false, false, true, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
        {true, true, true, {10, 11, 12, 13, 14, 15, 16}},
        {true, false, true, {10, 11}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.conversion) + std::to_string(c.vieScolaire) + std::to_string(c.eleves));
        ModeVieScolaire(c.vieScolaire);
        // Only the destination's setting changes; the source still manages students, so the
        // destination alone is enough to remove row 5.
        InfosBase(0).GestionEleves = c.eleves;
        TFicheRapportFusion f(donnees.Options, 0, 1, c.conversion);
        EXPECT_EQ(Visibles(f), c.lignes);
        EXPECT_EQ(f.ListeDonnees->columnCount(), c.conversion ? 3 : 4);
    }
}

TEST_F(RapportFusionTest, CountsBeforeAndFromTheSourceAreTakenAtCreationAndAfterAtShow)
{
    Matieres(0, 2);
    Matieres(1, 3);
    TFicheRapportFusion f(donnees.Options, 0, 1, false);
    EXPECT_EQ(f.Lignes()[0].DestAvant, 2);
    EXPECT_EQ(f.Lignes()[0].Source, 3);
    EXPECT_EQ(f.Lignes()[0].Libelle, TraduireCle("FicRapportFusionMatieres"));
    EXPECT_EQ(f.Lignes()[11].Libelle, "     " + TraduireCle("FicRapportFusionDontEnEchec"));
    // These codes are new to the destination, so its count goes from 2 to 5.
    Matieres(0, 3); // what the merge brought
    // The source is made current on purpose: Preparer must still count the destination, and must
    // leave the current slot as it found it.
    NumeroBaseCourante = 1;
    f.Preparer();
    EXPECT_EQ(NumeroBaseCourante, 1);
    EXPECT_EQ(f.Lignes()[0].DestApres, 5);
    EXPECT_EQ(f.ListeDonnees->item(0, 3)->text(), QStringLiteral("5"));
    // Red marks a count that differs from the one before the merge, here 5 against 2.
    EXPECT_EQ(f.ListeDonnees->item(0, 3)->foreground().color(), QColor(Qt::red));
    EXPECT_NE(f.ListeDonnees->item(1, 3)->foreground().color(), QColor(Qt::red)); // teachers unchanged
    EXPECT_TRUE(f.LabelCoursNonImportes->isHidden());
    EXPECT_TRUE(f.LabelRelationSallesNonImportees->isHidden());
    EXPECT_TRUE(f.PanelModifications->isHidden());
}

// The MEF row counts the forecast's MEF, not the GEP MEF they may come from.
TEST_F(RapportFusionTest, TheMEFRowCountsTheForecastMEF)
{
    {
        BaseCouranteGuard source(1);
        // Two forecast MEF against a single GEP one: a count taken from the wrong table would give
        // 1 instead of 2.
        ASSERT_TRUE(CreerMEF("A", "1", "", "Seconde", true));
        ASSERT_TRUE(CreerMEF("B", "1", "", "Premiere", true));
        InitialiserMEFGEP();
        FixerCodesMEFGEP("G", "");
        ASSERT_TRUE(AjouterMEFGEP());
    }
    TFicheRapportFusion f(donnees.Options, 0, 1, false);
    EXPECT_EQ(f.Lignes()[8].Libelle, TraduireCle("FicRapportFusionMefs"));
    EXPECT_EQ(f.Lignes()[8].Source, 2);
    EXPECT_EQ(f.Lignes()[8].DestAvant, 0);
}

TEST_F(RapportFusionTest, AConversionListsTheGridChangesOrNone)
{
    {
        TFicheRapportFusion f(donnees.Options, 0, 1, true);
        EXPECT_TRUE(f.Modifications.empty());
        EXPECT_FALSE(f.LabelAucune->isHidden());
        EXPECT_TRUE(f.LabelNomDestination->isHidden());
    }
    // Durations are fractions of a day, and a day has 1440 minutes: 10 minutes a place in the
    // source, 5 in the destination.
    InfosBase(1).DureePlace = 10.0 / 1440;
    InfosBase(0).DureePlace = 5.0 / 1440;
    InfosBase(0).DateDebutAnnee = InfosBase(1).DateDebutAnnee - 2;
    donnees.Options.CoursNonImportes = 3;
    TFicheRapportFusion f(donnees.Options, 0, 1, true);
    ASSERT_EQ(f.Modifications.size(), 2u);
    // The value listed is the destination's, 5 minutes, not the source's 10. The time step comes
    // before the start date.
    EXPECT_EQ(f.Modifications[0], std::make_pair(std::string("FicRapportFusionPasHoraire"), std::string("0h05")));
    EXPECT_EQ(f.Modifications[1].first, "FicRapportFusionDateDebut");
    EXPECT_TRUE(f.LabelAucune->isHidden());
    EXPECT_FALSE(f.LabelCoursNonImportes->isHidden());
}

TEST_F(RapportFusionTest, TheHooksMakeTheReportOnlyInTheDataPhaseOfItsKind)
{
    TypeTransfertBases transfert;
    transfert.Source = 1;
    transfert.Destination = 0;
    transfert.Donnees = &donnees;
    transfert.PhaseDemandee = GenreFusion;
    // A merge makes its report in phase 1 and a conversion in phase 3; in phase 0 the hook leaves
    // the pointer null.
    transfert.PhaseCourante = 0;
    CrochetsDeLaFusion().CreerRapportFusion(transfert);
    EXPECT_EQ(RapportFusion(), nullptr);
    transfert.PhaseCourante = 1;
    CrochetsDeLaFusion().CreerRapportFusion(transfert);
    ASSERT_NE(RapportFusion(), nullptr);
    EXPECT_FALSE(RapportFusion()->Conversion());
    // The report outlives the hook call that made it, so it is released before the conversion's is
    // asked for, and again at the end so that none remains for a later test.
    CrochetsDeLaFusion().LibererRapportFusion();
    EXPECT_EQ(RapportFusion(), nullptr);
    transfert.PhaseDemandee = GenreConversion;
    transfert.PhaseCourante = 3;
    CrochetsDeLaFusion().CreerRapportFusion(transfert);
    ASSERT_NE(RapportFusion(), nullptr);
    EXPECT_TRUE(RapportFusion()->Conversion());
    CrochetsDeLaFusion().LibererRapportFusion();
}

} // namespace
