#include "BaseCalendrier.h"
#include "model/calendar/JoursFeries.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "model/records/Professeurs.h"
#include "settings/Horaires.h"

#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"

namespace {

using vok::test::BaseCalendrier;

class ChangementDatesTest : public BaseCalendrier {
protected:
    void SetUp() override
    {
        BaseCalendrier::SetUp();
        boite.ReponseParDefaut = ResultatMessage::Oui;
    }
    static std::string Cle(const std::string& nom) { return TraduireCle("WinParametreEtablissementAnneeScolaire" + nom); }

    // The start-up's hooks, kept as they are and put back after each test: a test answers only for the
    // members waiting for the councils, not built yet, and for those the windows fill, which the core's
    // test programs do not start.
    TInstallationCrochet<CrochetsAnneeScolaire> crochetsAnnee{CrochetsDeLAnneeScolaire(), CrochetsDeLAnneeScolaire()};
};

TEST_F(ChangementDatesTest, ClosedPeriodOutsideTheNewDatesRefusesTheChange)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    Periode("T1", 1, 12, c);
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
    EXPECT_FALSE(ConfirmerChangementDates(Lundi + 7, Lundi + 363, Lundi, Lundi + 363));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Textes()[0], Cle("ModificationImpossible") + "|" + Cle("PresencePeriodeCloturee"));
    EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::OK);
}

TEST_F(ChangementDatesTest, WhatIsLostIsToldBeforeTheChange)
{
    // Nothing is lost: no question.
    EXPECT_TRUE(ConfirmerChangementDates(Lundi, Lundi + 363, Lundi, Lundi + 363));
    EXPECT_TRUE(boite.Recus.empty());

    // An absence in week 1, which the new first date leaves out.
    InfosBase().NombreJours = 5;
    InfosBase().NombreHeuresParJour = 8;
    InfosBase().NombrePlacesParHeure = 1;
    CalculerDimensionsGrille(InfosBase());
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
    ASSERT_TRUE(AjouterAbsence(0, 3, MotifAbsenceDIdent(1), XiNumeroCourant(cadre::Handle(TableProfesseur)), 0));
    EXPECT_FALSE(AbsenceHorsSemaines(1, 52));
    EXPECT_TRUE(ConfirmerChangementDates(Lundi + 7, Lundi + 363, Lundi, Lundi + 363));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Textes()[0], Cle("Absences") + " " + Cle("Du") + " 02/09/2024 " + TraduireCle("FicEtatAu") +
                               " 09/09/2024.\r\n" + Cle("VoulezVousContinuer"));
    EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);

    // Periods and councils lost at both ends, sessions cut; the user says no.
    SupprimerToutesLesAbsences();
    CrochetsDeLAnneeScolaire().ConseilsHorsDates = [](double, double) { return true; };
    CrochetsDeLAnneeScolaire().SessionsPartielles = [](double, double) { return true; };
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    Periode("T1", 1, 2, c);
    Periode("T2", 3, 52, c);
    boite.ReponseParDefaut = ResultatMessage::Non;
    boite.Effacer();
    EXPECT_FALSE(ConfirmerChangementDates(Lundi + 21, Lundi + 363 - 7, Lundi, Lundi + 363));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Textes()[0], Cle("AttentionPeriodesEtConseils") + " " + Cle("FinissantAvant") + " 23/09/2024 " +
                               Cle("OuCommencantApres") + " 24/08/2025.\r\n" + Cle("DePlusSessionsPartielles") +
                               "\r\n" + Cle("VoulezVousContinuer"));
}

TEST_F(ChangementDatesTest, HolidayWeeksAreRecomputedAndKeptWithTheParameters)
{
    ASSERT_TRUE(AjouterJourFerie(Lundi + 7, Lundi + 11));
    boite.Effacer();
    SemainesFeriees() = {};
    RecalculerSemainesFeriees(true, false);
    TypeDomaineHebdomadaire attendu{};
    attendu.Inclure(2);
    EXPECT_EQ(SemainesFeriees(), attendu);
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Textes()[0], TraduireCle("FicEtatModifSemainesFeriees"));
    RecalculerSemainesFeriees(true, false); // unchanged: no question
    EXPECT_EQ(boite.Nombre(), 1u);

    // A snapshot of the parameters holds them.
    ASSERT_TRUE(SauverInfosBase(Slot));
    SemainesFeriees() = {};
    ASSERT_TRUE(RestaurerInfosBase(Slot, false));
    EXPECT_EQ(SemainesFeriees(), attendu);
}

TEST_F(ChangementDatesTest, DialogBoundsFollowMonthsAndLimits)
{
    TypeChangementDate c;
    InitialiserChangementDate(c);
    EXPECT_EQ(c.Titre, " ");
    EXPECT_EQ(c.MoisAvant, 12u);
    EXPECT_EQ(c.PremierJourSemaine, 2);
    c.MoisAvant = 1;
    c.MoisApres = 11;
    BornesCalendrier b = CalculerBornesCalendrier(EncodeDate(2024, 3, 31), c);
    EXPECT_EQ(b.Min, EncodeDate(2024, 2, 29)); // the day cut to the month's length
    EXPECT_EQ(b.Max, EncodeDate(2025, 2, 28));
    c.DateMin = EncodeDate(2024, 3, 10);
    c.DateMax = EncodeDate(2024, 4, 1);
    b = CalculerBornesCalendrier(EncodeDate(2024, 3, 31), c);
    EXPECT_EQ(b.Min, EncodeDate(2024, 3, 10));
    EXPECT_EQ(b.Max, EncodeDate(2024, 4, 1));
    EXPECT_EQ(DateDansBornes(EncodeDate(2025, 1, 1), b), EncodeDate(2024, 4, 1));
}

TEST_F(ChangementDatesTest, MovingTheFirstDateShiftsAndStoresTheYear)
{
    std::vector<std::string> vus;
    // The periods' step replaced for the test: it tells what it is handed.
    TInstallationDecalageSemaines periodes(EtapeChangementDates::Periodes, [&](ContexteChangementDates& c) {
        vus.push_back("periodes " + std::to_string(c.SemainePremiere) + ".." + std::to_string(c.SemaineDerniere));
    });
    CrochetsDeLAnneeScolaire().ApresChangementDates = [&](double n1, double n2) {
        vus.push_back("fenetres " + DateToStr(n1) + " " + DateToStr(n2));
    };
    double dateChoisie = Lundi + 9;
    TypeChangementDate vu;
    CrochetsDeLAnneeScolaire().Dialogue = [&](const RectangleDialogueDate&, TypeChangementDate& c) {
        vu = c;
        c.DateChoisie = dateChoisie;
        return int32_t(ResultatMessage::OK);
    };
    AnneeModifiee = false;
    ModifierPremiereDate({});
    EXPECT_EQ(vu.DateInitiale, Lundi);
    EXPECT_EQ(vu.DateMax, Lundi + 363 - 20);
    EXPECT_EQ(vu.Titre, TraduireCle("FicParametreEtablissementAnneeScolaireDateDebut"));
    EXPECT_EQ(vus, (std::vector<std::string>{"periodes 2..52", "fenetres 09/09/2024 31/08/2025"}));
    EXPECT_EQ(PremiereDate(), Lundi + 7);
    EXPECT_EQ(DerniereDate(), Lundi + 363);
    EXPECT_TRUE(AnneeModifiee);

    // A date past the dialog's limit is held to it; the same date as before changes nothing.
    vus.clear();
    dateChoisie = Lundi + 400;
    ModifierPremiereDate({});
    EXPECT_EQ(PremiereDate(), DebutDeSemaine(Lundi + 363 - 20));
    dateChoisie = PremiereDate();
    vus.clear();
    ModifierPremiereDate({});
    EXPECT_TRUE(vus.empty());

    // The last date: moved to the end of its week, the first date following at most 363 days before.
    InfosBase().DateDebutAnnee = Lundi;
    InfosBase().DateFinAnnee = Lundi + 363;
    dateChoisie = Lundi + 300;
    ModifierDerniereDate({});
    EXPECT_EQ(DerniereDate(), FinDeSemaine(Lundi + 300));
    EXPECT_EQ(PremiereDate(), Lundi);
}

TEST_F(ChangementDatesTest, CurrentPeriodOfABaseWithOnePeriodIsTheFullYear)
{
    // A recorder in front of the domains' own refresh, which still runs.
    int rafraichi = 0;
    TInstallationCrochet rafraichir(CrochetsDesCours().RafraichirPeriodeCourante,
                                    [&, reel = CrochetsDesCours().RafraichirPeriodeCourante](bool remplacee) {
                                        ++rafraichi;
                                        reel(remplacee);
                                    });
    XiLireArticle(HandlePeriodes(), 1);
    HandlePeriodes()->Libelle[0] = 0; // the work record only
    RecalculerPeriodeCourante();
    EXPECT_TRUE(EstPeriodeCouranteAnneeComplete());
    EXPECT_EQ(rafraichi, 1);
}

} // namespace
