/*
 * Checks the choice of a new school year: the dates proposed from the base, the adjustment that
 * keeps both dates on whole weeks when one moves, and the dialog, whose result is stored only when
 * validated. The dialog is a hook, so a test replaces it with a lambda that edits the proposal and
 * returns the button pressed. Results are then read back from the base's dates, holidays and
 * AnneeModifiee.
 */
#include "BaseCalendrier.h"
#include "model/calendar/ChangementAnnee.h"
#include "model/calendar/JoursFeries.h"
#include "support/GardeValeur.h"

namespace test_changement_annee {

using vok::test::BaseCalendrier;
using S = TypeDomaineHebdomadaire;

class ChangementAnneeTest : public BaseCalendrier {
protected:
    // Installs the current hooks over themselves, so that lambdas assigned by a test are undone
    // with the fixture. They capture the test's locals by reference and must not outlive it.
    TInstallationCrochet<CrochetsChangementAnnee> crochets{CrochetsDuChangementAnnee(), CrochetsDuChangementAnnee()};
};

TEST_F(ChangementAnneeTest, TheDialogProposesTheCurrentYearOnWholeWeeksAndKeepsEverything)
{
    TypeInfosBase& infos = InfosBase();
    infos.DateDebutAnnee = EncodeDate(2008, 9, 1);
    infos.DateFinAnnee = EncodeDate(2009, 8, 30); // a Sunday: the last date - 2 is a Friday
    TypeChangementAnnee c;
    c.ConserverCours = false;
    InitialiserChangementAnnee(c);
    EXPECT_EQ(c.DateDebut, EncodeDate(2008, 9, 1));
    EXPECT_EQ(c.DateFin, EncodeDate(2009, 8, 30));
    EXPECT_TRUE(c.ConserverCours && c.ConserverConseils && c.ConserverPeriodes && c.ConserverContraintesMatieres &&
                c.ConserverIndisposSalles && c.DepositionnerConseils);
    EXPECT_FALSE(c.DepositionnerCours || c.EnleverSallesCours);
    EXPECT_EQ(c.IndisposProfs + c.IndisposClasses, 0);
    EXPECT_EQ(c.NombreCalendriers, 0u);
}

TEST_F(ChangementAnneeTest, DatesChosenKeepTheYearBetweenTwentyAndThreeHundredSixtyThreeDays)
{
    // A Monday. A first date goes back to the Monday of its week, a last date forward to the
    // Sunday, so expected last dates are a multiple of 7 less 1 day away.
    const double lundi = EncodeDate(2009, 8, 31);
    struct Cas {
        const char* nom;
        bool premiere; // the first date changed, else the last
        double debut, fin, choisie;
        double debutAttendu, finAttendue;
    };
    // The date just chosen wins and the other gives way: closer than 20 days it is set 20 away,
    // farther than 363 or on the wrong side, 363 away. In the fifth case lundi + 10, a Thursday,
    // moves to Sunday lundi + 13, and the first date falls back to lundi - 7.
    const Cas cas[] = {
        {"first on a Thursday, last before it", true, lundi - 400, lundi - 100, EncodeDate(2009, 9, 3), lundi,
         EncodeDate(2010, 8, 29)},
        {"first too close to the last", true, lundi - 7, lundi + 6, lundi, lundi, lundi + 20},
        {"first too far from the last", true, lundi, lundi + 363, lundi - 7, lundi - 7, lundi + 356},
        {"first with the last in range", true, lundi, lundi + 300, lundi + 14, lundi + 14, lundi + 300},
        {"last ten days after the first", false, lundi, lundi + 363, lundi + 10, lundi + 13 - 20, lundi + 13},
        {"last before the first", false, lundi, lundi + 363, lundi - 30, lundi - 29 - 363, lundi - 29},
        {"last too far", false, lundi, lundi + 363, lundi + 400, lundi + 405 - 363, lundi + 405},
        {"last in range", false, lundi, lundi + 363, lundi + 200, lundi, lundi + 202},
    };
    for (const Cas& un : cas) {
        SCOPED_TRACE(un.nom);
        TypeChangementAnnee c;
        c.DateDebut = un.debut;
        c.DateFin = un.fin;
        // The half day adds a time of noon, which must be dropped for the exact comparisons below
        // to hold.
        if (un.premiere)
            FixerDateDebutChangementAnnee(c, un.choisie + 0.5);
        else
            FixerDateFinChangementAnnee(c, un.choisie + 0.5);
        EXPECT_EQ(c.DateDebut, un.debutAttendu);
        EXPECT_EQ(c.DateFin, un.finAttendue);
        EXPECT_EQ(DayOfWeek(c.DateDebut), 2);
        EXPECT_EQ(DayOfWeek(c.DateFin), 1);
    }
}

TEST_F(ChangementAnneeTest, PeriodsDroppedKeepTheWeeksOfTheChosenPeriod)
{
    const uint32_t trimestres = AjouterCalendrier("Trimestres", 0);
    Periode("T1", 1, 12, trimestres);
    Periode("T2", 13, 24, trimestres);
    Periode("T3", 25, 36, trimestres);
    const uint32_t annee = AjouterCalendrier("Annee", 2);
    Periode("A", 1, 36, annee);
    EXPECT_EQ(PeriodesProposees(trimestres).size(), 3u);
    // Periods are counted from 0, so 1 is T2. The single period of the other calendar gives weeks
    // 1 to 52 although it was created for 1 to 36; an index past the end gives an empty set.
    EXPECT_EQ(SemainesPeriodeConservee(trimestres, 1), S::DeA(13, 24));
    EXPECT_EQ(SemainesPeriodeConservee(annee, 0), S::DeA(1, 52));
    EXPECT_EQ(SemainesPeriodeConservee(trimestres, 5), S{});
}

TEST_F(ChangementAnneeTest, ACancelledDialogChangesNothing)
{
    ASSERT_TRUE(AjouterJourFerie(Lundi + 7, Lundi + 11));
    vok::test::GardeValeur<bool> modifiee(AnneeModifiee, false);
    bool dialogue = false;
    // Edits the proposal before cancelling, so the checks on c prove that the caller's object
    // keeps its values.
    CrochetsDuChangementAnnee().Dialogue = [&](const RectangleDialogueDate&, TypeChangementAnnee& c) {
        dialogue = true;
        c.ConserverCours = false;
        c.DateDebut += 364;
        return ResultatMessage::Annuler;
    };
    TypeChangementAnnee c;
    InitialiserChangementAnnee(c);
    EXPECT_EQ(ChoisirChangementAnnee(RectangleDialogueDate{}, c), ResultatMessage::Annuler);
    EXPECT_TRUE(c.ConserverCours);
    EXPECT_EQ(c.DateDebut, Lundi);
    EXPECT_EQ(ChoisirChangementAnnee(RectangleDialogueDate{}), ResultatMessage::Annuler);
    EXPECT_TRUE(dialogue);
    EXPECT_EQ(PremiereDate(), Lundi);
    EXPECT_EQ(NombreJoursFeries(), 1u);
    EXPECT_FALSE(AnneeModifiee);
}

TEST_F(ChangementAnneeTest, ValidatedDialogStoresTheDatesAndClearsHolidaysAndAbsences)
{
    ASSERT_TRUE(AjouterJourFerie(Lundi + 7, Lundi + 11));
    int absences = 0;
    // Stands for the absences, not built yet.
    CrochetsDuChangementAnnee().SupprimerToutesLesAbsences = [&] { ++absences; };
    // Lundi + 364 is one day after the current last date, so the last date is carried 363 days
    // past the new first one, to Lundi + 727.
    CrochetsDuChangementAnnee().Dialogue = [&](const RectangleDialogueDate&, TypeChangementAnnee& c) {
        FixerDateDebutChangementAnnee(c, Lundi + 364);
        return ResultatMessage::OK;
    };
    vok::test::GardeValeur<bool> modifiee(AnneeModifiee, false);
    EXPECT_EQ(ChoisirChangementAnnee(RectangleDialogueDate{}), ResultatMessage::OK);
    EXPECT_EQ(PremiereDate(), Lundi + 364);
    EXPECT_EQ(DerniereDate(), Lundi + 364 + 363);
    EXPECT_EQ(NombreJoursFeries(), 0u);
    EXPECT_EQ(absences, 1);
    EXPECT_TRUE(AnneeModifiee);
}

} // namespace test_changement_annee
