#include "model/calendar/ui/FicParametreEtablissementAnneeScolaire.h"

#include "absences/WinAnnulationCours.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/WinMatiere.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "framework/codes/DataChange.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/PeriodesDecoupages.h"
#include "model/records/Calendriers.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Quinzaines.h"
#include "model/calendar/ui/FicChoixDatesAcademie.h"
#include "model/records/Domaines.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using vok::test::GardeEmplacementBase;
using vok::test::MessagesEnregistres;

double D(int a, int m, int j)
{
    return EncodeDate(a, m, j);
}

// The holidays as "d/m-d/m" runs in date order.
std::string Feries()
{
    std::string texte;
    PourChaqueJourFerie(IndexJourFerieDate, [&texte](TJourFerie& j) {
        uint16_t a = 0, m1 = 0, j1 = 0, m2 = 0, j2 = 0;
        DecodeDate(j.DateDebut, a, m1, j1);
        DecodeDate(j.DateFin, a, m2, j2);
        texte += (texte.empty() ? "" : ",") + std::to_string(j1) + "/" + std::to_string(m1) + "-" +
                 std::to_string(j2) + "/" + std::to_string(m2);
        return false;
    });
    return texte;
}

// A base of the school year 1 September 2008 - 30 August 2009, weeks from Monday, without holidays,
// its establishment in the academy of Créteil written the user's way; boxes answered Yes.
class AnneeScolaireFicheTest : public ::testing::Test {
protected:
    GardeEmplacementBase principale{0};
    MessagesEnregistres boite{ResultatMessage::Oui};
    vok::test::GardeValeur<int32_t> mois{TFicheAnneeScolaire::MoisAffiche, -1};
    vok::test::GardeValeur<bool> modifiee{AnneeModifiee, false};

    AnneeScolaireFicheTest()
    {
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        Annee(D(2008, 9, 1), D(2009, 8, 30));
        SemainesFeriees() = {};
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        InitialiserDomaines();
        CreerEtablissementsParDefaut();
        ModifierAcademieEtablissement(EtablissementParDefaut(), "creteil");
    }

    static void Annee(double premiere, double derniere)
    {
        InfosBase().DateDebutAnnee = premiere;
        InfosBase().DateFinAnnee = derniere;
    }
};

// ---- The academy dates chooser --------------------------------------------------------------------

TEST_F(AnneeScolaireFicheTest, ChooserSelectsTheEstablishmentsAcademyAndGreysWithoutData)
{
    TFicheChoixDatesAcademie fiche;
    fiche.Preparer();
    ASSERT_EQ(fiche.ComboBoxAcademie->count(), 35);
    EXPECT_EQ(fiche.ComboBoxAcademie->currentText().toStdString(), "Créteil");
    EXPECT_EQ(fiche.ZoneChoisie(), 3);
    EXPECT_TRUE(DonneesVacancesEtablissement());
    for (TQxSkinCheckBox* b : {fiche.CheckBoxDebutAnnee, fiche.CheckBoxFinAnnee, fiche.CheckBoxFeriesNationaux,
                               fiche.CheckBoxVacancesZone})
        EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(fiche.BtnValider->isEnabled());

    // A year without data: the three date boxes go, checking one again is refused with its message, and
    // the national holidays alone validate.
    Annee(D(2010, 9, 1), D(2011, 8, 28));
    fiche.MettreAJourFiche();
    EXPECT_FALSE(fiche.CheckBoxDebutAnnee->Checked());
    EXPECT_FALSE(fiche.CheckBoxFinAnnee->Checked());
    EXPECT_FALSE(fiche.CheckBoxVacancesZone->Checked());
    EXPECT_TRUE(fiche.BtnValider->isEnabled());
    fiche.CheckBoxVacancesZone->SetChecked(true);
    EXPECT_FALSE(fiche.CheckBoxVacancesZone->Checked());
    fiche.CheckBoxFinAnnee->SetChecked(true);
    EXPECT_FALSE(fiche.CheckBoxFinAnnee->Checked());
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicChoixDatesAcademieVacancesNonDisponibles"));
    EXPECT_EQ(boite.Recus[1].Texte, TraduireCle("FicChoixDatesAcademieDateDebutAnneeNonDisponibles"));
    fiche.CheckBoxFeriesNationaux->SetChecked(false);
    EXPECT_FALSE(fiche.BtnValider->isEnabled());
    fiche.CheckBoxFeriesNationaux->SetChecked(true);
    EXPECT_TRUE(fiche.BtnValider->isEnabled());
    EXPECT_TRUE(fiche.Valider());
    EXPECT_FALSE(fiche.DatesModifiees);
    EXPECT_EQ(PremiereDate(), D(2010, 9, 1));
}

TEST_F(AnneeScolaireFicheTest, ValidationSetsDatesAndHolidaysOfTheZone)
{
    struct Cas {
        const char* Nom;
        int32_t Academie; // index in the list
        bool Debut, Fin, Zone;
        double DerniereAvant;
        double Premiere, Derniere;
        const char* Feries; // prefix of the holidays
    };
    const Cas cas[] = {
        // Zone C with both dates: Monday of the week of 2 Sep 2008, Sunday of the week of 2 Jul 2009; the
        // last date is not examined for holidays.
        {"both", 7, true, true, true, D(2009, 8, 30), D(2008, 9, 1), D(2009, 7, 5),
         "1/9-1/9,26/10-5/11,21/12-4/1,15/2-1/3,12/4-26/4,3/7-4/7"},
        // The start alone: a last date 364 days after the first or more becomes first + 363.
        {"start, too far", 7, true, false, false, D(2009, 8, 31), D(2008, 9, 1), D(2009, 8, 30), ""},
        {"start, kept", 7, true, false, false, D(2009, 6, 28), D(2008, 9, 1), D(2009, 6, 28), ""},
        // Zone A: 26 October to 5 November, the days strictly between (1 September lies in the summer's).
        {"zone A", 4, false, false, true, D(2009, 8, 30), D(2008, 9, 1), D(2009, 8, 30),
         "1/9-1/9,26/10-5/11,21/12-4/1,8/2-22/2,5/4-19/4,3/7-29/8"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        SupprimerTousLesJoursFeries();
        Annee(D(2008, 9, 1), c.DerniereAvant);
        TFicheChoixDatesAcademie fiche;
        fiche.Preparer();
        fiche.ComboBoxAcademie->setCurrentIndex(c.Academie);
        fiche.CheckBoxDebutAnnee->SetChecked(c.Debut);
        fiche.CheckBoxFinAnnee->SetChecked(c.Fin);
        fiche.CheckBoxFeriesNationaux->SetChecked(false);
        fiche.CheckBoxVacancesZone->SetChecked(c.Zone);
        ASSERT_TRUE(fiche.Valider());
        EXPECT_EQ(DateToStr(PremiereDate()), DateToStr(c.Premiere));
        EXPECT_EQ(DateToStr(DerniereDate()), DateToStr(c.Derniere));
        EXPECT_EQ(fiche.DatesModifiees, c.Debut || c.Fin);
        EXPECT_EQ(Feries().substr(0, std::string(c.Feries).size()), c.Feries);
        // Every establishment takes the academy's name.
        EXPECT_EQ(AcademieEtablissement(EtablissementParDefaut()), fiche.ComboBoxAcademie->currentText().toStdString());
    }
}

TEST_F(AnneeScolaireFicheTest, CancelAtTheReplaceQuestionChangesNothing)
{
    ASSERT_TRUE(CreerJourFerie(D(2008, 11, 11), D(2008, 11, 11)));
    TFicheChoixDatesAcademie fiche;
    fiche.Preparer();
    boite.Repondre({ResultatMessage::Annuler});
    EXPECT_FALSE(fiche.Valider());
    EXPECT_EQ(boite.Recus.at(0).Texte, TraduireCle("FicChoixDatesAcademieVokRecalculeLesJoursFeries"));
    EXPECT_EQ(PremiereDate(), D(2008, 9, 1));
    EXPECT_EQ(DerniereDate(), D(2009, 8, 30));
    EXPECT_EQ(Feries(), "11/11-11/11");
    // Yes replaces them.
    boite.Repondre({ResultatMessage::Oui});
    fiche.CheckBoxFeriesNationaux->SetChecked(false);
    EXPECT_TRUE(fiche.Valider());
    EXPECT_NE(Feries().find("26/10-5/11"), std::string::npos);
    EXPECT_EQ(Feries().find("11/11-11/11"), std::string::npos);
}

// ---- The page -------------------------------------------------------------------------------------

class FicheAnneeScolaireTest : public AnneeScolaireFicheTest {
protected:
    std::unique_ptr<TFicheAnneeScolaire> page;

    void Ouvrir()
    {
        page = std::make_unique<TFicheAnneeScolaire>(nullptr);
        page->show();
    }
    // The page on the month of `date`.
    void Montrer(double date)
    {
        uint16_t a = 0, m = 0, j = 0;
        DecodeDate(date, a, m, j);
        page->TabSetAnneeScolaire->setCurrentIndex((a - 2008) * 12 + m - 9);
    }
    void Glisser(double de, double a)
    {
        const double premier = page->Rechercher1erJourAAfficher();
        const int32_t i = int32_t(de - premier), f = int32_t(a - premier);
        page->GrilleMouseDown(i % 7, i / 7);
        page->GrilleMouseMove(f % 7, f / 7);
        page->GrilleMouseUp();
    }
    ~FicheAnneeScolaireTest() override { page.reset(); }
};

TEST_F(FicheAnneeScolaireTest, TabsDatesAndTheListShowTheYear)
{
    ASSERT_TRUE(CreerJourFerie(D(2008, 12, 20), D(2009, 1, 4)));
    ASSERT_TRUE(CreerJourFerie(D(2008, 10, 26), D(2008, 11, 5)));
    Ouvrir();
    ASSERT_EQ(page->TabSetAnneeScolaire->count(), 12);
    EXPECT_EQ(page->TabSetAnneeScolaire->tabText(0), TexteTraduit("WinParamShortSeptembre"));
    EXPECT_EQ(page->TabSetAnneeScolaire->tabText(11), TexteTraduit("WinParamShortAout"));
    EXPECT_EQ(page->LabelDateDebut->text().toStdString(), DateToStr(D(2008, 9, 1)));
    ASSERT_EQ(page->ListeJoursFeries->topLevelItemCount(), 2);
    EXPECT_EQ(page->ListeJoursFeries->topLevelItem(0)->text(0).toStdString(), DateToStr(D(2008, 10, 26)));
    // Choosing a holiday shows its month.
    page->ListeJoursFeriesSurSelection(1);
    EXPECT_EQ(TFicheAnneeScolaire::MoisAffiche, 3);
    EXPECT_EQ(page->Rechercher1erJourAAfficher(), D(2008, 12, 1)); // a Monday
}

TEST_F(FicheAnneeScolaireTest, DraggingPaintsAndCutsHolidays)
{
    ASSERT_TRUE(CreerJourFerie(D(2008, 12, 20), D(2009, 1, 4)));
    Ouvrir();
    Montrer(D(2008, 12, 1));
    // Across 24 to 26 December: the holiday is cut in two.
    Glisser(D(2008, 12, 24), D(2008, 12, 26));
    EXPECT_EQ(Feries(), "20/12-23/12,27/12-4/1");
    EXPECT_TRUE(AnneeModifiee);
    EXPECT_EQ(page->ListeJoursFeries->topLevelItemCount(), 2);
    // From the first row's Monday to the second row's Wednesday: ten days, not a rectangle.
    Glisser(D(2008, 12, 1), D(2008, 12, 10));
    EXPECT_EQ(Feries(), "1/12-10/12,20/12-23/12,27/12-4/1");
    // A holiday that begins before the first shown day stays one record after a change in the month.
    Montrer(D(2009, 1, 1)); // shown from Monday 29 December
    Glisser(D(2009, 1, 14), D(2009, 1, 14));
    EXPECT_EQ(Feries(), "1/12-10/12,20/12-23/12,27/12-4/1,14/1-14/1");
}

TEST_F(FicheAnneeScolaireTest, PaintingOutsideTheYearDoesNothingAndNoToArrangementsRestores)
{
    Ouvrir();
    Montrer(D(2008, 9, 1));
    page->TabSetAnneeScolaire->setCurrentIndex(11); // August 2009, shown from 27 July to 6 September
    const double premier = page->Rechercher1erJourAAfficher();
    EXPECT_EQ(premier, D(2009, 7, 27));
    Glisser(D(2009, 8, 31), D(2009, 9, 6));
    EXPECT_FALSE(page->GlisseEnCours());
    EXPECT_EQ(Feries(), "");
    // A drag from inside the year spans the rows' days from the leftmost column, and stops at the last day.
    Glisser(D(2009, 8, 28), D(2009, 9, 2));
    EXPECT_EQ(Feries(), "26/8-30/8");
    // No to the arrangements question puts the calendar back, and the arrangement stays: a course of Monday
    // cancelled by hand in week 49 (3 August 2009).
    TCours modele{};
    InitialiserCours(modele);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation));
    TCours* c = TableCoursCourante();
    const uint32_t cours = XiNumeroCourant(c);
    c->Duree = 1;
    c->Etat = EtatCours::Pose;
    c->Place = 0;
    c->DomaineCours = TypeDomaineHebdomadaire::Toutes();
    ASSERT_TRUE(XiModifier(c));
    ASSERT_TRUE(AjouterAnnulation(cours, CauseAnnulation::Manuelle, TypeDomaineHebdomadaire::DeA(49, 49)));
    boite.Repondre({ResultatMessage::Non});
    Glisser(D(2009, 8, 3), D(2009, 8, 4));
    EXPECT_EQ(Feries(), "26/8-30/8");
    EXPECT_FALSE(page->Drapeau(7));
    EXPECT_EQ(DomaineAnnulation(cours, CauseAnnulation::Manuelle), TypeDomaineHebdomadaire::DeA(49, 49));
    // Yes removes it with the holiday painted.
    boite.Repondre({ResultatMessage::Oui});
    Glisser(D(2009, 8, 3), D(2009, 8, 4));
    EXPECT_EQ(Feries(), "3/8-4/8,26/8-30/8");
    EXPECT_TRUE(DomaineAnnulation(cours, CauseAnnulation::Manuelle).EstVide());
}

// Dates typed outside what the year accepts are brought back into its bounds by the year unit: the page
// stores nothing of its own, and a first date typed past the last one never turns the year around.
TEST_F(FicheAnneeScolaireTest, DateButtonsGoThroughTheYearsBounds)
{
    Ouvrir();
    double tapee = 0;
    // Answers the date dialog for the user, who types `tapee` and says OK.
    TInstallationCrochet<decltype(CrochetsAnneeScolaire::Dialogue)> dialogue(
        CrochetsDeLAnneeScolaire().Dialogue, [&tapee](const RectangleDialogueDate&, TypeChangementDate& c) {
            c.DateChoisie = tapee;
            return int32_t(ResultatMessage::OK);
        });
    tapee = D(2010, 1, 1);
    page->BtnModifPremiereDateClick();
    EXPECT_EQ(DateToStr(PremiereDate()), DateToStr(D(2009, 8, 10))); // 30 August - 20 days, a Monday
    EXPECT_EQ(DerniereDate(), D(2009, 8, 30));
    EXPECT_EQ(page->LabelDateDebut->text().toStdString(), DateToStr(D(2009, 8, 10)));
    tapee = D(2000, 1, 1);
    page->BtnModifDerniereDateClick();
    EXPECT_EQ(DateToStr(DerniereDate()), DateToStr(D(2009, 8, 30))); // first + 20, to the week's end
    EXPECT_EQ(PremiereDate(), D(2009, 8, 10));
}

TEST_F(FicheAnneeScolaireTest, DoubleClickSwitchesFortnightWeeksButNotHolidayWeeks)
{
    ASSERT_TRUE(CreerJourFerie(D(2008, 10, 27), D(2008, 11, 2))); // week 9, the whole of it
    RecalculerSemainesFeriees(false, false);
    ASSERT_TRUE(SemainesFeriees().Contient(9));
    QuinzainesParDefaut(false);
    Ouvrir();
    const auto numeros = [this] {
        std::vector<int32_t> n;
        for (int32_t w = 1; w <= 52; ++w)
            n.push_back(page->NumeroQuinzaine(w));
        return n;
    };
    const std::vector<int32_t> avant = numeros();
    ASSERT_EQ(avant[0], 1);
    ASSERT_EQ(avant[1], 2);
    // Each week is painted with its fortnight's colour.
    TCustomDomaine* semaines = page->CustomDomaineQuinzaine;
    EXPECT_EQ(semaines->SurAccederCouleurPeriode(semaines, 1), TColor(InfosBase().CouleursQuinzaines[0]));
    EXPECT_EQ(semaines->SurAccederCouleurPeriode(semaines, 2), TColor(InfosBase().CouleursQuinzaines[1]));
    page->CustomDomaineDblClick(9);
    EXPECT_EQ(numeros(), avant);
    // Week 2 and, with the box checked, every week after it.
    page->CustomDomaineDblClick(2);
    const std::vector<int32_t> apres = numeros();
    EXPECT_EQ(apres[0], 1);
    EXPECT_EQ(apres[1], 1);
    EXPECT_EQ(apres[2], avant[2] == 1 ? 2 : 1);
    // The reset brings the default numbering back.
    page->BtnReinitialiserClick();
    EXPECT_EQ(numeros(), avant);
}

} // namespace

TEST_F(FicheAnneeScolaireTest, DeleteKeyRemovesTheHolidayOfTheRowExceptInConsultation)
{
    ASSERT_TRUE(CreerJourFerie(D(2008, 10, 27), D(2008, 11, 2)));
    ASSERT_TRUE(CreerJourFerie(D(2008, 12, 20), D(2009, 1, 4)));
    RecalculerSemainesFeriees(false, false);
    ASSERT_TRUE(SemainesFeriees().Contient(9));
    Ouvrir();
    const auto supprimer = [this](int ligne) {
        page->ListeJoursFeries->setCurrentItem(page->ListeJoursFeries->topLevelItem(ligne));
        QKeyEvent touche(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(page->ListeJoursFeries, &touche);
    };
    {
        EntrerModeConsultation();
        struct Sortie {
            ~Sortie() { QuitterModeConsultation(); }
        } sortie;
        supprimer(0);
        EXPECT_EQ(Feries(), "27/10-2/11,20/12-4/1");
    }
    supprimer(0);
    EXPECT_EQ(Feries(), "20/12-4/1");
    EXPECT_TRUE(AnneeModifiee);
    EXPECT_FALSE(SemainesFeriees().Contient(9)) << "the holiday weeks follow the holidays";
    ASSERT_EQ(page->ListeJoursFeries->topLevelItemCount(), 1);
    EXPECT_EQ(page->ListeJoursFeries->topLevelItem(0)->text(0).toStdString(), DateToStr(D(2008, 12, 20)));
}

TEST_F(FicheAnneeScolaireTest, TheWeekSelectorShowsThePeriodsOfASingleCalendar)
{
    Ouvrir();
    EXPECT_FALSE(page->CustomDomaineQuinzaine->InfosPeriodes()) << "no calendar, no band";
    page.reset();
    ASSERT_TRUE(CreerCalendrier(TraduireCle("WinCalendrierSemestriel"), ModeleDeCalendrier::Semestriel, 1));
    const uint32_t un = CalendrierDuRang(1);
    ASSERT_TRUE(CreerRelationsParDefautDuCalendrier(un));
    ASSERT_TRUE(CreerSemestresParDefaut(un));
    Ouvrir();
    TCustomDomaine* semaines = page->CustomDomaineQuinzaine;
    ASSERT_TRUE(semaines->InfosPeriodes());
    // One start: the second semester's first week (the first semester starts at week 1).
    std::vector<int32_t> debuts;
    for (int32_t w = 1; w <= 52; ++w)
        if (semaines->DebutsPeriodes().Contient(w))
            debuts.push_back(w);
    ASSERT_EQ(debuts.size(), 1u);
    const std::string premier = semaines->SurAccederNomPeriode(semaines, 1);
    const std::string second = semaines->SurAccederNomPeriode(semaines, debuts[0]);
    EXPECT_FALSE(premier.empty());
    EXPECT_NE(premier, " ");
    EXPECT_NE(premier, second);
    EXPECT_EQ(semaines->SurAccederNomPeriode(semaines, debuts[0] - 1), premier);
    // A second calendar: the band goes.
    page.reset();
    ASSERT_TRUE(CreerCalendrier(TraduireCle("WinCalendrierTrimestriel"), ModeleDeCalendrier::Trimestriel, 2));
    ASSERT_TRUE(CreerRelationsParDefautDuCalendrier(CalendrierDuRang(2)));
    Ouvrir();
    EXPECT_FALSE(page->CustomDomaineQuinzaine->InfosPeriodes());
}
