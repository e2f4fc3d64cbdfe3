#include "absences/StatistiquesAbsences.h"
#include "absences/StatistiquesDEP.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/containers/ArrayDemiJourOfTDateTime.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/time/OutilDuree.h"
#include "model/courses/TableCours.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <string>

namespace test_statistiques_absences {

// The placement school: 5 days of 8 places of half an hour from Monday 3 September 2029, the morning
// before place 4. The first teacher's course c1 lies on Monday places 2-3 and c2 on Tuesday place 1;
// a course of the second teacher is added on Monday places 0-1 (a Monday morning for both).
class StatistiquesAbsencesTest : public vok::test::EcolePlacement {
protected:
    static constexpr uint32_t J = 8;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        InfosBase().MiJournee.DebutMiJournee = 4;
        InfosBase().MiJournee.DebutApresMidi = 4;
        InfosBase().MatinsFermes.fill(false);
        InfosBase().ApresMidisFermes.fill(false);
        InfosBase().DatesDEP = std::make_unique<TArrayDemiJourOfTDateTime>();
        lundiProf2 = Cours(2, {{GProf, prof2}, {GClasse, classe2}});
        Placer(lundiProf2, 0, S::Toutes());
        // Every reason personal and outside the survey, but the first.
        for (uint32_t motif = 1; motif <= NombreMotifsAbsence(); ++motif) {
            ASSERT_TRUE(XiLireArticle(cadre::Article<TMotifAbsence>(TableMotifAbsence), motif));
            ASSERT_TRUE(ModifierStatutDEPMotifAbsenceCourant(motif == 1 ? 1 : 0));
            ASSERT_TRUE(ModifierStatutMotifAbsenceCourant(StatutMotifPersonnel));
        }
    }
    static double Jour(int32_t semaine, int32_t jour) { return InfosBase().DateDebutAnnee + 7 * (semaine - 1) + jour; }
    // Calendar places of a day of the calendar.
    static uint32_t P(int32_t semaine, int32_t jour, uint32_t creneau) { return uint32_t((semaine - 1) * 7 + jour) * J + creneau; }
    static void Absence(uint32_t debut, uint32_t fin, uint32_t professeur, uint32_t motif = 1)
    {
        ASSERT_TRUE(AjouterAbsence(debut, fin, motif, professeur, 0));
    }
    // A substitute of `normal` placed in week `semaine`, linked over it.
    uint32_t Substitut(uint32_t normal, uint8_t statut, uint32_t duree, uint32_t place, int32_t semaine)
    {
        const S w = S::DeA(semaine, semaine);
        const uint32_t s = Cours(duree, {{GProf, prof2}, {GClasse, classe1}});
        Placer(s, place, w);
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, s));
        c->StatutCours = statut;
        c->DomainePotentiel = w;
        EXPECT_TRUE(XiModifier(c));
        EXPECT_TRUE(AjouterRelationCoursSubstitut(normal, s, w));
        return s;
    }
    static std::string Duree(uint32_t pas) { return TOutilDuree::NombreDePasEnChaine(pas); }
    uint32_t lundiProf2 = 0;
};

TEST_F(StatistiquesAbsencesTest, RatesAreIntegerHundredthsInTheLocalesFormatWithoutOverflow)
{
    struct Cas {
        uint64_t a, b;
        bool condition;
        const char* attendu;
    };
    for (const Cas& c : {Cas{1, 8, true, "12,5%"}, Cas{1, 3, true, "33,33%"}, Cas{2, 3, true, "66,66%"},
                         Cas{8, 8, true, "100%"}, Cas{3, 0, true, "0,00%"}, Cas{1, 8, false, "0,00%"},
                         // A year of a large school: a x 10000 passes 32 bits.
                         Cas{3'000'000, 4'000'000, true, "75%"}, Cas{5'000'000'000, 10'000'000'000, true, "50%"}})
        EXPECT_EQ(TexteTauxStatistique(c.a, c.b, c.condition), c.attendu) << c.a << "/" << c.b;
    vok::test::GardeValeur<char> point(FormatSettings().DecimalSeparator, '.');
    EXPECT_EQ(TexteTauxStatistique(1, 8), "12.5%");
    EXPECT_EQ(TexteTauxStatistique(0, 0), "0.00%");
}

TEST_F(StatistiquesAbsencesTest, PeriodsWithoutAbsenceGiveOnlyTheDaysWithoutAbsenceRow)
{
    TStatistiquesAbsences s;
    // Week 2, Monday to Sunday: five worked days.
    s.Calculer(Jour(2, 0), Jour(2, 6));
    ASSERT_EQ(s.Jours().size(), 1u);
    const TLigneStatistiques& sans = s.Jours()[0];
    EXPECT_EQ(sans.Genre, GenreLigneStatistiques::SansAbsence);
    EXPECT_EQ(sans.Jours, 5u);
    EXPECT_EQ(sans.Date, 0);
    EXPECT_EQ(sans.Prevu, s.Totaux().Prevu);
    EXPECT_GT(s.Totaux().Prevu, 0u);
    EXPECT_TRUE(s.Motifs().empty());
    for (int32_t colonne : {4, 6, 7, 9})
        EXPECT_EQ(TexteCelluleStatistiques(s.Totaux(), SorteLigneStatistiques::Total, colonne, s.Totaux().Prevu), "0,00%");

    // Exactly one free day keeps its date; its short name is the language's.
    s.Calculer(Jour(2, 1), Jour(2, 1) + 0.7);
    ASSERT_EQ(s.Jours().size(), 1u);
    EXPECT_EQ(s.Jours()[0].Jours, 1u);
    EXPECT_EQ(s.Jours()[0].Date, Jour(2, 1));
    EXPECT_EQ(NomCourtJourStatistiques(Jour(2, 1)), "Mar.");
    EXPECT_EQ(DateStatistiques(Jour(2, 1)), "11/09/2029");

    // A period whose last date precedes its first walks no day.
    Absence(P(2, 0, 0), P(2, 0, 7), prof1);
    s.Calculer(Jour(2, 3), Jour(2, 0));
    EXPECT_TRUE(s.Jours().empty());
    EXPECT_EQ(s.Totaux().Prevu, 0u);
    EXPECT_EQ(s.Totaux().NonAssure, 0u);
}

TEST_F(StatistiquesAbsencesTest, MissedReplacedAndAdministrativeTimesPerDayReasonAndPeriod)
{
    // Reason 2 administrative.
    ASSERT_TRUE(XiLireArticle(cadre::Article<TMotifAbsence>(TableMotifAbsence), 2u));
    ASSERT_TRUE(ModifierStatutMotifAbsenceCourant(StatutMotifAdministratif));
    // The first teacher all Monday of week 2 (c1: 2 places) for reason 1; the second on Monday for reason 2
    // (his Monday course: 2 places), replaced by a 2-place course; and on Wednesday of week 10, a holiday.
    Absence(P(2, 0, 0), P(2, 0, 7), prof1, 1);
    Absence(P(2, 0, 0), P(2, 0, 3), prof2, 2);
    Absence(P(10, 2, 0), P(10, 2, 7), prof2, 1);
    Substitut(lundiProf2, StatutCours::Remplacement, 2, 4, 2);
    // An unplaced course of the first teacher counts nowhere either.
    TStatistiquesAbsences s;
    s.Calculer(Jour(2, 0), Jour(10, 6));
    ASSERT_GE(s.Jours().size(), 2u);
    EXPECT_EQ(s.Jours()[0].Genre, GenreLigneStatistiques::SansAbsence);
    const TLigneStatistiques& lundi = s.Jours()[1];
    EXPECT_EQ(lundi.Date, Jour(2, 0));
    EXPECT_EQ(lundi.NonAssure, 4u);
    EXPECT_EQ(lundi.Remplace, 2u);
    EXPECT_EQ(lundi.Administratif, 2u);
    // Planned that Monday: c1 and the second teacher's course, 2 places each.
    EXPECT_EQ(lundi.Prevu, 4u);
    // The holiday counts nowhere: one day row only.
    EXPECT_EQ(s.Jours().size(), 2u);
    EXPECT_EQ(s.Totaux().NonAssure, 4u);
    EXPECT_EQ(s.Jours()[0].Jours, 9u * 5 - 1 - 1); // nine weeks of five days, less the holiday and Monday

    const uint32_t prevu = s.Totaux().Prevu;
    using C = SorteLigneStatistiques;
    EXPECT_EQ(TexteCelluleStatistiques(lundi, C::Jour, 3, prevu), Duree(4));
    EXPECT_EQ(TexteCelluleStatistiques(lundi, C::Jour, 4, prevu), "100%");
    EXPECT_EQ(TexteCelluleStatistiques(lundi, C::Jour, 6, prevu), "50%");
    EXPECT_EQ(TexteCelluleStatistiques(lundi, C::Jour, 7, prevu), "50%");
    EXPECT_EQ(TexteCelluleStatistiques(lundi, C::Jour, 9, prevu), "50%");
    // Consultation without the reasons: no administrative figure.
    EXPECT_EQ(TexteCelluleStatistiques(lundi, C::Jour, 8, prevu, false), "");
    EXPECT_EQ(TexteCelluleStatistiques(lundi, C::Jour, 9, prevu, false), "");

    // Reasons in label order, each with its own sums; reason 1 has no administrative time: empty, where a
    // day row shows "-".
    ASSERT_EQ(s.Motifs().size(), 2u);
    const TLigneStatistiques* personnel = nullptr;
    const TLigneStatistiques* administratif = nullptr;
    for (const TLigneStatistiques& m : s.Motifs())
        (m.Motif == 1 ? personnel : administratif) = &m;
    ASSERT_TRUE(personnel && administratif);
    EXPECT_LT(s.Motifs()[0].Rang, s.Motifs()[1].Rang);
    EXPECT_EQ(personnel->NonAssure, 2u);
    EXPECT_EQ(personnel->Remplace, 0u);
    EXPECT_EQ(administratif->Remplace, 2u);
    EXPECT_EQ(TexteCelluleStatistiques(*personnel, C::Motif, 8, prevu), "");
    EXPECT_EQ(TexteCelluleStatistiques(*administratif, C::Motif, 8, prevu), Duree(2));
    TLigneStatistiques vide = lundi;
    vide.Administratif = 0;
    vide.Remplace = 0;
    EXPECT_EQ(TexteCelluleStatistiques(vide, C::Jour, 8, prevu), "-");
    EXPECT_EQ(TexteCelluleStatistiques(vide, C::Jour, 5, prevu), "-");
    // Replaced at least as long as missed: perceived rate 0.
    EXPECT_EQ(TexteCelluleStatistiques(*administratif, C::Motif, 7, prevu), "0,00%");
    EXPECT_EQ(TexteCelluleStatistiques(*administratif, C::Motif, 2, prevu), "");
    EXPECT_EQ(TexteCelluleStatistiques(s.Totaux(), C::Total, 2, prevu), Duree(prevu));
    EXPECT_EQ(TexteCelluleStatistiques(s.Totaux(), C::Total, 4, prevu), TexteTauxStatistique(4, prevu));
}

// ---- DEP -------------------------------------------------------------------------------------------------

TEST_F(StatistiquesAbsencesTest, DepHalfDaysCountAgainstTheThresholdAndTheReplacements)
{
    const double uneHeure = 1.0 / 24;
    // September 2029: the school year starts on the 3rd.
    auto septembre = [] { return TInfosMoisDEP(9, 2029, InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee); };
    EXPECT_EQ(septembre().PremiereDate(), InfosBase().DateDebutAnnee);
    EXPECT_EQ(septembre().DerniereDate(), EncodeDate(2029, 9, 30));

    // Monday morning of week 2 for both teachers: two half-days, one day.
    Absence(P(2, 0, 0), P(2, 0, 3), prof1);
    Absence(P(2, 0, 0), P(2, 0, 3), prof2);
    struct Cas {
        double seuil;
        uint32_t demiJournees;
    };
    for (const Cas& c : {Cas{uneHeure, 2}, Cas{uneHeure * 1.5, 0}, Cas{uneHeure / 2, 2}}) {
        vok::test::GardeValeur<double> seuil(InfosBase().SeuilDEP, c.seuil);
        const TInfosMoisDEP mois = septembre();
        EXPECT_EQ(mois.DemiJournees(1, 0), c.demiJournees) << c.seuil * 24;
        EXPECT_EQ(mois.DemiJournees(1, 1), 0u);
        EXPECT_EQ(mois.JoursAbsence(1), c.demiJournees / 2.0);
        EXPECT_EQ(mois.JoursAbsence(2) + mois.JoursAbsence(3), 0);
    }
    vok::test::GardeValeur<double> seuil(InfosBase().SeuilDEP, uneHeure);
    // The second teacher's course taken over by a study hall: his half-day no longer counts; the first's,
    // half taken over, falls below the threshold.
    Substitut(lundiProf2, StatutCours::Permanence, 2, 0, 2);
    Substitut(c1, StatutCours::Remplacement, 1, 2, 2);
    EXPECT_EQ(septembre().DemiJournees(1, 0), 0u);
    // An absence over the last half hour of c1 only: the course's whole hour counts, which reaches it.
    Absence(P(4, 0, 3), P(4, 0, 3), prof1);
    EXPECT_EQ(septembre().DemiJournees(1, 0), 1u);

    // A reason of category 0 changes nothing; category 3 counts in its own column.
    Absence(P(3, 0, 0), P(3, 0, 3), prof1, 2);
    EXPECT_EQ(septembre().JoursAbsence(3), 0);
    ASSERT_TRUE(XiLireArticle(cadre::Article<TMotifAbsence>(TableMotifAbsence), 2u));
    ASSERT_TRUE(ModifierStatutDEPMotifAbsenceCourant(3));
    EXPECT_EQ(septembre().DemiJournees(3, 0), 1u);
    // A closing morning or a morning the week closes is no absence.
    InfosBase().DatesDEP->DemiJournee(0).Ajouter(Jour(3, 0));
    EXPECT_EQ(septembre().DemiJournees(3, 0), 0u);
    EXPECT_EQ(septembre().JoursFermeture(), 0.5);
    InfosBase().DatesDEP->DemiJournee(0).Effacer(0);
    InfosBase().MatinsFermes[0] = true;
    EXPECT_EQ(septembre().DemiJournees(3, 0), 0u);
}

TEST_F(StatistiquesAbsencesTest, DepYearCountsOnlyThePartOfAMonthInTheSchoolYear)
{
    // Closing days: 1 September (before the year), the morning of 5 September, all 6 September.
    FixerJoursFermetureDuMois(9, 2029, [](uint32_t demi, double date) {
        return date == EncodeDate(2029, 9, 1) || date == EncodeDate(2029, 9, 6) || (demi == 0 && date == EncodeDate(2029, 9, 5));
    });
    FixerJoursFermetureDuMois(10, 2029, [](uint32_t, double date) { return date == EncodeDate(2029, 10, 2); });
    EXPECT_TRUE(EstDemiJourneeFermeture(0, EncodeDate(2029, 9, 5)));
    EXPECT_FALSE(EstDemiJourneeFermeture(1, EncodeDate(2029, 9, 5)));
    TInfosAnneeDEP annee(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
    annee.Remplir();
    uint16_t a, m, j;
    DecodeDate(InfosBase().DateFinAnnee, a, m, j);
    ASSERT_EQ(annee.NombreMois(), size_t(12 - 9 + 1 + m));
    EXPECT_EQ(annee.Mois(0).Mois(), 9);
    EXPECT_EQ(annee.Mois(0).Annee(), 2029);
    EXPECT_EQ(annee.Mois(annee.NombreMois() - 1).Mois(), m);
    EXPECT_EQ(annee.Mois(0).JoursFermeture(), 1.5);
    EXPECT_EQ(annee.Mois(1).JoursFermeture(), 1);
    EXPECT_EQ(annee.TotalJoursFermeture(), 2.5);

    // Setting October again without change keeps September's dates.
    FixerJoursFermetureDuMois(10, 2029, [](uint32_t demi, double date) { return EstDemiJourneeFermeture(demi, date); });
    annee.Remplir();
    EXPECT_EQ(annee.TotalJoursFermeture(), 2.5);
    EXPECT_EQ(InfosBase().DatesDEP->DemiJournee(0).NombreElements(), 4);

    // A year ending before it starts has no month.
    TInfosAnneeDEP vide(InfosBase().DateDebutAnnee + 40, InfosBase().DateDebutAnnee);
    vide.Remplir();
    EXPECT_EQ(vide.NombreMois(), 0u);
}

TEST_F(StatistiquesAbsencesTest, OpenHalfDaysAndTheReasonsOfTheSurvey)
{
    // Monday 3 September 2029 is open; Saturday is not worked, the holiday is not, the afternoons the
    // week closes are not; the calendar's bounds close everything outside.
    EXPECT_TRUE(DemiJourneeOuvrable(0, Jour(1, 0)));
    EXPECT_FALSE(DemiJourneeOuvrable(0, Jour(1, 5)));
    EXPECT_FALSE(DemiJourneeOuvrable(1, Jour(10, 2)));
    EXPECT_FALSE(DemiJourneeOuvrable(0, Jour(1, 0) - 3));
    InfosBase().ApresMidisFermes[2] = true;
    EXPECT_FALSE(DemiJourneeOuvrable(1, Jour(1, 2)));
    EXPECT_TRUE(DemiJourneeOuvrable(0, Jour(1, 2)));

    EXPECT_TRUE(ExisteMotifAvecStatutDEP());
    ASSERT_TRUE(XiLireArticle(cadre::Article<TMotifAbsence>(TableMotifAbsence), 1u));
    ASSERT_TRUE(ModifierStatutDEPMotifAbsenceCourant(0));
    EXPECT_FALSE(ExisteMotifAvecStatutDEP());

    vok::test::GardeValeur<int32_t> nombre(InfosBase().NombreDemiJourneesDEP, 0);
    EXPECT_EQ(NombreDemiJourneesParSemaineDEP(), 9);
    InfosBase().NombreDemiJourneesDEP = 7;
    EXPECT_EQ(NombreDemiJourneesParSemaineDEP(), 7);
}

} // namespace test_statistiques_absences
