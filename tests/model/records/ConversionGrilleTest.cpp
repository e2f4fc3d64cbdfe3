#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "model/calendar/Fusion.h"
#include "model/records/ConversionGrille.h"
#include "settings/DemiPension.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "support/BaseDeTest.h"

namespace conversion_grille_test {

constexpr double LundiRentree = 46272; // Monday 7 September 2026
constexpr int32_t Dimanche = 1, Lundi = 2;

double Heure(int heures, int minutes = 0) { return (heures * 60 + minutes) / 1440.0; }
double Minutes(int minutes) { return minutes / 1440.0; }

TEST(AlignementDatesConversion, TheYearMovesToTheNewWeekWithinThreeDaysAndNeverReachesAFullYear)
{
    struct Cas {
        const char* nom;
        double debut, fin;
        int32_t premierJour;
        double debutAttendu, finAttendue;
    };
    const double l = LundiRentree;
    const std::vector<Cas> cas = {
        // A Wednesday start goes back to the Monday; a Friday end on to the Sunday ending its week.
        {"mercredi vers lundi", l + 2, l + 298, Lundi, l, l + 300},
        {"déjà aligné", l, l + 300, Lundi, l, l + 300},
        // A Monday start to a week from Sunday: the day before; a Saturday end is already a week's end.
        {"lundi vers dimanche", l, l + 299, Dimanche, l - 1, l + 299},
        // A Sunday start to a week from Monday: the Monday after (within three days, forward).
        {"dimanche vers lundi", l + 6, l + 370, Lundi, l + 7, l + 370},
        // 370 days once aligned: back a week, to 363; 363 stays; 364 (a Monday) ends the week before.
        {"année trop longue", l, l + 370, Lundi, l, l + 363},
        {"363 jours", l, l + 363, Lundi, l, l + 363},
        {"364 jours", l, l + 364, Lundi, l, l + 363},
        // Fractions of a day are dropped.
        {"heures ignorées", l + 2.75, l + 298.5, Lundi, l, l + 300},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TDatesAnneeConversion dates = AlignerDatesConversion(c.debut, c.fin, c.premierJour);
        EXPECT_EQ(dates.Debut, c.debutAttendu);
        EXPECT_EQ(dates.Fin, c.finAttendue);
    }
}

// Slot 1 the source, slot 2 the new base; the current base is slot 0.
class ConversionGrilleTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase source{1}, cible{2}, principale{0};

    static void Grille(int32_t base, int minutesPas, int32_t pasParSequence, int32_t sequences)
    {
        TypeInfosBase& i = InfosBase(base);
        i.NombrePlacesParHeure = pasParSequence;
        i.NombreHeuresParJour = sequences;
        i.DureeHeure = Minutes(minutesPas * pasParSequence);
        i.NombreJours = 5;
        i.PremierJour = Lundi;
        i.JoursOuvres = {true, true, true, true, true, false, false};
        CalculerDimensionsGrille(i);
    }
};

TEST_F(ConversionGrilleTest, StepCountsFollowTheStepLengthAndTheAddedSequencesWithinTheDay)
{
    // 10-minute steps to 5-minute steps, two a sequence, 100 sequences: 200 steps a day.
    Grille(1, 10, 6, 8);
    Grille(2, 5, 2, 100);
    struct Cas {
        uint32_t pas;
        int32_t decalage;
        uint32_t attendu;
    };
    for (const Cas& c : std::vector<Cas>{{3, 0, 6},
                                         {0, 0, 0},
                                         {3, 2, 10},    // doubled, then two sequences of two steps
                                         {150, 0, 200}, // past the day: the day's end
                                         {1, -5, 0}}) { // removed sequences never go below the day's start
        SCOPED_TRACE(testing::Message() << c.pas << " pas, décalage " << c.decalage);
        EXPECT_EQ(ConvertirPasConversion(c.pas, 1, 2, c.decalage), c.attendu);
    }
}

// The source's hour tables: step i (60 minutes) from 8:00 + i to 9:00 + i, the day's 8 steps and the
// closing entry.
void HorairesSource(TableauHoraires& debut, TableauHoraires& fin)
{
    debut.assign(9, {});
    fin.assign(9, {});
    for (int i = 0; i <= 8; ++i) {
        debut[size_t(i)] = {Heure(8 + i), FormaterHoraire(Heure(8 + i)), true, true};
        fin[size_t(i)] = {Heure(9 + i), FormaterHoraire(Heure(9 + i)), true, i % 2 == 0};
    }
}

TEST_F(ConversionGrilleTest, HoursOfTheSameGridAreCopiedAsTheyStand)
{
    TableauHoraires debutS, finS, debut, fin;
    HorairesSource(debutS, finS);
    const TGrilleHorairesConversion g{8, 1, 3600, Heure(1)};
    ConvertirHorairesConversion(debutS, finS, g, g, 0, debut, fin);
    EXPECT_EQ(debut, debutS);
    EXPECT_EQ(fin, finS);
}

TEST_F(ConversionGrilleTest, HalvedStepsKeepEveryHourAtTheStepOfTheSameClockTime)
{
    TableauHoraires debutS, finS, debut, fin;
    HorairesSource(debutS, finS);
    ConvertirHorairesConversion(debutS, finS, {8, 1, 3600, Heure(1)}, {16, 1, 1800, Minutes(30)}, 0, debut, fin);
    ASSERT_EQ(debut.size(), 17u);
    ASSERT_EQ(fin.size(), 17u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(debut[size_t(2 * i)].Valeur, Heure(8 + i));
        EXPECT_EQ(debut[size_t(2 * i + 1)].Valeur, 0);
        EXPECT_EQ(fin[size_t(2 * i + 1)].Valeur, Heure(9 + i));
        EXPECT_EQ(fin[size_t(2 * i)].Valeur, 0);
    }
    EXPECT_EQ(debut[16].Valeur, Heure(16));
    // The end of the source's last step loses its grid mark.
    EXPECT_FALSE(fin[15].VisibleGrille);
}

TEST_F(ConversionGrilleTest, SequencesAddedAroundTheDayRepeatTheNearestOnesAnHourAway)
{
    TableauHoraires debutS, finS, debut, fin;
    HorairesSource(debutS, finS);
    // One sequence added before the day and one after: 10 sequences of 60 minutes.
    ConvertirHorairesConversion(debutS, finS, {8, 1, 3600, Heure(1)}, {10, 1, 3600, Heure(1)}, 1, debut, fin);
    ASSERT_EQ(debut.size(), 11u);
    const std::vector<double> debuts = {Heure(7), Heure(8), Heure(9), Heure(10), Heure(11), Heure(12),
                                        Heure(13), Heure(14), Heure(15), Heure(16), Heure(17)};
    const std::vector<double> fins = {Heure(8), Heure(9), Heure(10), Heure(11), Heure(12), Heure(13),
                                      Heure(14), Heure(15), Heure(16), Heure(17), Heure(18)};
    for (size_t i = 0; i < debut.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(debut[i].Valeur, debuts[i]);
        EXPECT_DOUBLE_EQ(fin[i].Valeur, fins[i]);
        // Every hour written carries its own text.
        EXPECT_EQ(debut[i].Texte, FormaterHoraire(debut[i].Valeur));
        EXPECT_EQ(fin[i].Texte, FormaterHoraire(fin[i].Valeur));
    }
}

TEST_F(ConversionGrilleTest, FillingAfterTheDayStopsAtAStepWithoutHour)
{
    TableauHoraires debutS, finS, debut, fin;
    HorairesSource(debutS, finS);
    debutS[7].Valeur = 0; // the source's last sequence has no start hour
    ConvertirHorairesConversion(debutS, finS, {8, 1, 3600, Heure(1)}, {10, 1, 3600, Heure(1)}, 0, debut, fin);
    EXPECT_EQ(debut[9].Valeur, 0);
    EXPECT_EQ(debut[10].Valeur, 0);
    EXPECT_DOUBLE_EQ(fin[8].Valeur, Heure(17));
    EXPECT_DOUBLE_EQ(fin[9].Valeur, Heure(18));
}

TEST_F(ConversionGrilleTest, TheNewBaseKeepsItsGridAndTakesTheSourcesParametersOnIt)
{
    // Source: 8 sequences of 60 minutes in 10-minute steps, year from a Wednesday.
    Grille(1, 10, 6, 8);
    TypeInfosBase& s = InfosBase(1);
    s.DateDebutAnnee = LundiRentree + 2;
    s.DateFinAnnee = LundiRentree + 298;
    s.Commentaire = "Collège Jean Moulin";
    s.MiJournee.AvecDemiPension = true;
    s.MiJournee.DebutMiJournee = 47; // at the new day's end once converted
    s.MiJournee.DebutApresMidi = 40;
    s.PlaceRecreationMatin = 255;
    s.PlaceRecreationApresMidi = 14;
    s.ParametresSites.PlacePause1 = 12;
    s.HorairesDebut = std::make_unique<TableauHoraires>(49);
    s.HorairesFin = std::make_unique<TableauHoraires>(49);
    s.Sequences = std::make_unique<TableauSequences>(8);
    (*s.Sequences)[0].Libelle = "M1";
    // New grid: 5-minute steps, two a sequence, 48 sequences (96 steps); one sequence added before the day.
    Grille(2, 5, 2, 48);
    InfosBase(2).VersionBase.Majeure = 99;
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    donnees.Options.Decalage = 1;
    TypeTransfertBases transfert;
    transfert.Source = 1;
    transfert.Destination = 2;
    transfert.PhaseDemandee = transfert.PhaseCourante = GenreConversion;
    transfert.Donnees = &donnees;

    ASSERT_TRUE(ConvertirParametresBase(transfert));
    const TypeInfosBase& d = InfosBase(2);
    EXPECT_EQ(d.NombrePlacesParHeure, 2);
    EXPECT_EQ(d.NombreHeuresParJour, 48);
    EXPECT_EQ(d.NombrePlacesParJour, 96);
    EXPECT_EQ(d.NombrePlacesParSemaine, 480);
    EXPECT_EQ(d.VersionBase.Majeure, 99);
    EXPECT_EQ(d.Commentaire, "Collège Jean Moulin");
    EXPECT_EQ(d.DateDebutAnnee, LundiRentree);
    EXPECT_EQ(d.DateFinAnnee, LundiRentree + 300);
    // 47 steps of 10 minutes are 94 of 5, plus 2: the end of the day of 96, so N div 2.
    EXPECT_EQ(d.MiJournee.DebutMiJournee, 48u);
    EXPECT_EQ(d.MiJournee.DebutApresMidi, 82u);
    EXPECT_EQ(d.PlaceRecreationMatin, 255);
    EXPECT_EQ(d.PlaceRecreationApresMidi, 30);
    EXPECT_EQ(d.ParametresSites.PlacePause1, 26);
    ASSERT_TRUE(d.HorairesDebut && d.HorairesFin && d.Sequences);
    EXPECT_EQ(d.HorairesDebut->size(), 97u);
    EXPECT_EQ(d.HorairesFin->size(), 97u);
    ASSERT_EQ(d.Sequences->size(), 48u);
    EXPECT_EQ((*d.Sequences)[0].Libelle, "M1");
    EXPECT_EQ((*d.Sequences)[47].Libelle, "48");
    // The weeks shown are the new year's: 43 weeks.
    EXPECT_TRUE(donnees.SemainesAffichees.Contient(43));
    EXPECT_FALSE(donnees.SemainesAffichees.Contient(44));
    // The source is left as it was.
    EXPECT_EQ(InfosBase(1).MiJournee.DebutMiJournee, 47u);
    EXPECT_EQ(InfosBase(1).DateDebutAnnee, LundiRentree + 2);
    LibererOptionsFusion(donnees.Options);
}

TEST_F(ConversionGrilleTest, AGridWithoutADayStopsTheConversion)
{
    Grille(1, 10, 6, 8);
    Grille(2, 5, 2, 0);
    TypeTransfertBases transfert;
    transfert.Source = 1;
    transfert.Destination = 2;
    EXPECT_FALSE(ConvertirParametresBase(transfert));
    transfert.Destination = 1;
    EXPECT_FALSE(ConvertirParametresBase(transfert));
}

} // namespace conversion_grille_test
