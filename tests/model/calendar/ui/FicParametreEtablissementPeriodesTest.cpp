/*
 * Drives the calendar periods page as a user would and checks what its edits leave in the records:
 * periods, courses, teacher relations and calendar ranks. A test typically puts calendars in the
 * base, opens the page, acts on it through mouse events, button clicks, the combo's signal or
 * direct calls, then reads the records back as short texts such as "VOK 1 V1 1-9", so that one
 * comparison covers a whole cutting. Message boxes are recorded and answered by the fixture, and
 * they have to be cleared before an action whose messages are counted. The helpers work through
 * the tables' current records, so a call that moves one of them affects what is read next.
 */
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/calendar/VclEdDom.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/PeriodesDecoupages.h"
#include "model/courses/CoursDesPeriodes.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "settings/ui/GroupesParametres.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ReferencesPendantes.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using vok::test::GardeEmplacementBase;
using vok::test::MessagesEnregistres;

// Weeks as "a-b" runs joined by commas.
std::string Runs(const TypeDomaineHebdomadaire& d)
{
    // A run starts at a week that is present while the one before it is absent, and is then
    // followed to its last week. Weeks 1 to 12 with 25 to 52 give "1-12,25-52"; an empty domain
    // gives an empty text. For week 1 the test asks about week 0, which has to count as absent for
    // a run to start there.
    std::string texte;
    for (int32_t w = 1; w <= 52; ++w) {
        if (!d.Contient(w) || d.Contient(w - 1))
            continue;
        int32_t f = w;
        // The bound is tested first, so that week 53 is never asked for.
        while (f < 52 && d.Contient(f + 1))
            ++f;
        texte += (texte.empty() ? "" : ",") + std::to_string(w) + "-" + std::to_string(f);
    }
    return texte;
}

// A base of one school year of 52 weeks from Monday 2 September 2024, without holidays, in the main slot,
// with the page open on it; message boxes answered Yes unless a test says otherwise.
class FichePeriodesTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the other members and destroyed after them: the page
    // and the hooks live entirely within the base slot it holds.
    GardeEmplacementBase principale{0};
    MessagesEnregistres boite{ResultatMessage::Oui};
    // Both counters are raised by the hooks installed in the constructor. Tests compare them
    // before and after an action, or check that they are above zero.
    int32_t marquages = 0;
    int32_t rafraichissementsChoix = 0;
    // Optional because the hooks are installed in the constructor's body, once the base is filled;
    // the table setup above them is therefore not counted.
    std::optional<TInstallationCrochet<std::function<void()>>> marquage, choix;
    std::unique_ptr<TFichePeriodes> page;

    FichePeriodesTest()
    {
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.DateDebutAnnee = EncodeDate(2024, 9, 2);
        // First day plus 363 makes 364 days, exactly 52 weeks: Monday 2 September 2024 to Sunday
        // 31 August 2025.
        infos.DateFinAnnee = infos.DateDebutAnnee + 363;
        infos.NombreSemaines = 52;
        SemainesFeriees() = {};
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        InitialiserDomaines();
        auto& m = CrochetsDesModifications().MarquerModifiee;
        // The present hook is copied into the lambda before the new one takes its place. Calling
        // through the reference instead would make the lambda call itself. The copy may be empty,
        // hence the test before the call.
        marquage.emplace(m, [this, reel = m] {
            ++marquages;
            if (reel)
                reel();
        });
        auto& c = CrochetsDesDomaines().MettreAJourChoixPeriodes;
        choix.emplace(c, [this, reel = c] {
            ++rafraichissementsChoix;
            if (reel)
                reel();
        });
    }
    ~FichePeriodesTest() override
    {
        // The page goes while the hooks are still in place, then the hooks go in the reverse order
        // of their installation. The lambdas hold the fixture's address, so they must not outlive
        // it.
        page.reset();
        choix.reset();
        marquage.reset();
    }

    void Ouvrir()
    {
        // The page stays null until a test calls this. Calendars that the page has to show from
        // the start are created before the call; those made through the page itself come after it.
        page = std::make_unique<TFichePeriodes>(nullptr);
        page->resize(760, 600);
        page->show();
    }

    // Makes the record and its default relations but no period of its own: trimesters or semesters
    // are added by the test, and a custom calendar is cut by clicks. The number is found again by
    // rank, so the rank must not be in use already.
    uint32_t Calendrier(const std::string& libelle, uint8_t modele, uint32_t rang)
    {
        EXPECT_TRUE(CreerCalendrier(libelle, modele, rang));
        const uint32_t c = CalendrierDuRang(rang);
        EXPECT_TRUE(CreerRelationsParDefautDuCalendrier(c));
        return c;
    }

    // Creates a course, then sets its calendar and its weeks on the current record and writes it
    // with XiModifier. Nothing that moves the current course may come between these steps.
    // Calendar 0 stands for a course without calendar.
    uint32_t Cours(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines)
    {
        TCours modele{};
        InitialiserCours(modele);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation));
        TableCoursCourante()->Calendrier = calendrier;
        TableCoursCourante()->DomainePotentiel = semaines;
        EXPECT_TRUE(XiModifier(TableCoursCourante()));
        return CoursCourant();
    }

    // A teacher in the course over the weeks; the relation's record number.
    uint32_t Professeur(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
    {
        // The counter is raised before use, giving "Martin1", "Martin2" and so on, so two teachers
        // of one test never share a name.
        EXPECT_TRUE(CreerProfesseur("Martin" + std::to_string(++professeurs), ""));
        const uint32_t p = XiNumeroCourant(cadre::Handle(TableProfesseur));
        EXPECT_TRUE(AjouterRessourceAuCours(cours, p, GenreRessource::Professeur, semaines));
        return RelationCourante();
    }
    // Starts again at 0 in each test, since googletest builds a new fixture object for every one.
    int32_t professeurs = 0;

    static std::string SemainesRelation(uint32_t relation)
    {
        // Reads the relation again from its table, so the result shows what was stored. A null
        // handle or a failed read gives "?", which matches no list of weeks and makes the
        // comparison fail instead of stopping the program.
        TRelationCoursRessource* r = RelationCoursRessourceCourante();
        return r != nullptr && XiLireArticle(r, relation) ? Runs(r->DomaineRelation) : "?";
    }

    // The periods of a calendar in the order of their first week: "label abbreviation runs".
    static std::vector<std::string> Periodes(uint32_t calendrier)
    {
        // Scans record numbers 1 to 200; a period numbered higher would not be seen. The first
        // week is kept beside the text because sorting the texts alone would follow the labels,
        // not the year.
        std::vector<std::pair<int32_t, std::string>> lignes;
        for (uint32_t n = 1; n <= 200; ++n) {
            // The period of the full year is left out, so a calendar that is not cut gives an
            // empty list.
            if (n == IdentPeriodeAnneeComplete() || !PeriodeExiste(n) || !PeriodeDansCalendrier(n, calendrier))
                continue;
            const TypeDomaineHebdomadaire d = DomaineSemainesPeriode(n);
            // The abbreviation and the handle belong to the current period, so period n has to be
            // read before the text is put together.
            XiLireArticle(HandlePeriodes(), n);
            lignes.emplace_back(TMethodesDomaine::PremiereSemaine(d),
                                LibellePeriode(n) + " " + AbreviationPeriodeCourante() + " " + Runs(d));
        }
        std::sort(lignes.begin(), lignes.end());
        std::vector<std::string> textes;
        for (auto& l : lignes)
            textes.push_back(l.second);
        return textes;
    }

    // The lowest record number wins when several periods bear the same label, and 0 means none
    // does. Tests that look up a label in a base with two calendars depend on that label being
    // unique at that moment.
    static uint32_t PeriodeDeLibelle(const std::string& libelle)
    {
        for (uint32_t n = 1; n <= 200; ++n)
            if (PeriodeExiste(n) && LibellePeriode(n) == libelle)
                return n;
        return 0;
    }

    // The 1-based row of the page's list that shows the period.
    uint32_t Ligne(int32_t rang, const std::string& libelle) const
    {
        // Index 0 becomes row 1. A missing label records a failure without ending the test and
        // gives 0, which is no row.
        const auto& lignes = page->Lignes(rang);
        for (size_t i = 0; i < lignes.size(); ++i)
            if (LibelleLigne(lignes[i].Donnees) == libelle)
                return uint32_t(i + 1);
        ADD_FAILURE() << "no row " << libelle;
        return 0;
    }

    void DoubleCliquerSemaine(int32_t rang, int32_t semaine)
    {
        // Sends a real double click to the middle of the week's cell, so the grid's own mouse
        // handling is exercised along with the page's answer to it.
        TCustomPanelDomaine* grille = page->DomaineDesPeriodesCalendrier[size_t(rang)]->Grille();
        QTest::mouseDClick(grille, Qt::LeftButton, {}, grille->RectangleCellule(semaine).center());
    }

    // Emitting the signal does not move the combo's selection, unlike a user's choice. A test that
    // then reads currentIndex sees what the page itself set or left there. The model's value
    // serves as the item's index, so the combo's items have to stand in the order of the models.
    void ChoisirModele(int32_t rang, int32_t modele) { emit page->ComboCalendrier[size_t(rang)]->activated(modele); }

    static int32_t CouleurPeriodeDe(uint32_t periode)
    {
        // Makes the period the current one as a side effect, since the colour is taken from the
        // shared handle.
        XiLireArticle(HandlePeriodes(), periode);
        return HandlePeriodes()->Couleur;
    }

    // Compares with an empty list rather than testing a flag, so a failure prints the dangling
    // references found. Tests call it after edits that delete, copy or merge records.
    static void ReferencesSaines() { EXPECT_EQ(vok::test::ReferencesPendantes(), std::vector<std::string>{}); }

    static std::string T(const char* cle) { return TraduireCle(cle); }
};

// The button only opens an empty panel; the calendar's record, its periods and the link to
// existing courses come when a model is chosen.
TEST_F(FichePeriodesTest, WithoutCalendarOnlyTheFirstButtonShowsAndAModelMakesTheTrimesters)
{
    Ouvrir();
    EXPECT_TRUE(page->BtnPremierCalendrier->isVisible());
    EXPECT_FALSE(page->BtnDeuxiemeCalendrier->isVisible());
    EXPECT_FALSE(page->BtnReunionPeriodes->isVisible());
    EXPECT_FALSE(page->PanelCalendrier[1]->isVisible());
    EXPECT_FALSE(page->PanelCalendrier[2]->isVisible());

    page->BtnPremierCalendrier->Cliquer();
    EXPECT_FALSE(page->BtnPremierCalendrier->isVisible());
    EXPECT_TRUE(page->PanelCalendrier[1]->isVisible());
    EXPECT_TRUE(page->PanelTypeCalendrierPasChoisi[1]->isVisible());
    // -1 is Qt's index for a combo box with nothing selected.
    EXPECT_EQ(page->ComboCalendrier[1]->currentIndex(), -1);
    EXPECT_EQ(NombreCalendriers(), 0u) << "the record comes with the model";

    // Created before the model is chosen, so that a course without calendar exists when the first
    // calendar appears. The count of marks is taken after it, to leave out marks made by the
    // creation itself.
    const uint32_t cours = Cours(0, TypeDomaineHebdomadaire::Toutes());
    const int32_t avant = marquages;
    ChoisirModele(1, ModeleDeCalendrier::Trimestriel);
    const uint32_t c = page->Calendrier(1);
    ASSERT_NE(c, 0u);
    EXPECT_EQ(RangDuCalendrier(c), 1u);
    EXPECT_EQ(LibelleDuCalendrier(c), T("WinCalendrierTrimestriel"));
    // The three runs follow one another without gap or overlap: 12 + 12 + 28 = 52 weeks.
    EXPECT_EQ(Periodes(c), (std::vector<std::string>{"Trimestre 1 T1 1-12", "Trimestre 2 T2 13-24",
                                                     "Trimestre 3 T3 25-52"}));
    EXPECT_EQ(page->Lignes(1).size(), 3u);
    EXPECT_FALSE(page->PanelTypeCalendrierPasChoisi[1]->isVisible());
    EXPECT_TRUE(page->BtnDeuxiemeCalendrier->isVisible());
    // The course without calendar takes the new one and keeps its weeks.
    EXPECT_EQ(CalendrierCours(cours), c);
    EXPECT_EQ(Runs(DomainePotentielCours(cours)), "1-52");
    EXPECT_GT(marquages, avant);
    EXPECT_GT(rafraichissementsChoix, 0);
    ReferencesSaines();
    vok::test::Capturer(*page, QStringLiteral("periodes-trimestres"));
}

// Double clicks on the grid of a custom calendar: the first cuts the year in two, the next cuts a period.
TEST_F(FichePeriodesTest, ClicksOnACustomCalendarMakeNumberedPeriods)
{
    // The clicked week becomes the first week of the new period. Week 10 splits the year into 1-9
    // and 10-52; week 20 then splits 10-52 into 10-19 and 20-52, and the new period takes the next
    // number.
    const uint32_t c = Calendrier("Personnalisé1", ModeleDeCalendrier::Personnalise, 1);
    const uint32_t annuel = Cours(c, TypeDomaineHebdomadaire::Toutes());
    Ouvrir();
    DoubleCliquerSemaine(1, 10);
    EXPECT_EQ(Periodes(c), (std::vector<std::string>{"VOK 1 V1 1-9", "VOK 2 V2 10-52"}));
    DoubleCliquerSemaine(1, 20);
    EXPECT_EQ(Periodes(c), (std::vector<std::string>{"VOK 1 V1 1-9", "VOK 2 V2 10-19", "VOK 3 V3 20-52"}));
    EXPECT_NE(CouleurPeriodeDe(PeriodeDeLibelle("VOK 3")), CouleurPeriodeDe(PeriodeDeLibelle("VOK 2")));
    EXPECT_EQ(Runs(DomainePotentielCours(annuel)), "1-52");
    EXPECT_EQ(page->Lignes(1).size(), 3u);
    ReferencesSaines();
}

// A course on a whole period follows that period when its boundary moves; a year-long course keeps its year,
// and one on part of the periods its weeks.
TEST_F(FichePeriodesTest, MovingABoundaryCarriesTheCoursesOfThePeriods)
{
    const uint32_t c = Calendrier("Personnalisé1", ModeleDeCalendrier::Personnalise, 1);
    Ouvrir();
    DoubleCliquerSemaine(1, 10);
    // The courses are made after the cut, because following a period depends on covering exactly
    // its weeks: 10-52 and 1-9 do, while 5-12 covers part of both periods.
    const uint32_t surDeux = Cours(c, TypeDomaineHebdomadaire::DeA(10, 52));
    const uint32_t surUn = Cours(c, TypeDomaineHebdomadaire::DeA(1, 9));
    const uint32_t partiel = Cours(c, TypeDomaineHebdomadaire::DeA(5, 12));
    const uint32_t annuel = Cours(c, TypeDomaineHebdomadaire::Toutes());
    const uint32_t professeurDeux = Professeur(surDeux, TypeDomaineHebdomadaire::DeA(10, 52));
    // The arguments are the calendar's rank, the boundary's present first week and its new one.
    // Moving 10 to 13 gives weeks 10 to 12 to the first period.
    page->ModificationPeriode(1, 10, 13);
    EXPECT_EQ(Periodes(c), (std::vector<std::string>{"VOK 1 V1 1-12", "VOK 2 V2 13-52"}));
    EXPECT_EQ(Runs(DomainePotentielCours(surUn)), "1-12");
    EXPECT_EQ(Runs(DomainePotentielCours(surDeux)), "13-52");
    EXPECT_EQ(Runs(DomainePotentielCours(partiel)), "5-12");
    EXPECT_EQ(Runs(DomainePotentielCours(annuel)), "1-52");
    EXPECT_EQ(SemainesRelation(professeurDeux), "13-52") << "its teacher follows the course";
    // The boundary now goes the other way, past its first position: weeks 8 to 12 pass to the
    // second period. The courses must follow from the weeks the first move gave them, 1-12 and
    // 13-52.
    page->ModificationPeriode(1, 13, 8);
    EXPECT_EQ(Periodes(c), (std::vector<std::string>{"VOK 1 V1 1-7", "VOK 2 V2 8-52"}));
    EXPECT_EQ(Runs(DomainePotentielCours(surUn)), "1-7");
    EXPECT_EQ(Runs(DomainePotentielCours(surDeux)), "8-52");
    EXPECT_EQ(Runs(DomainePotentielCours(partiel)), "5-12") << "a course on part of the periods keeps its weeks";
    ReferencesSaines();
}

// Cutting a named period adds a letter to its label, and cutting the result adds a digit:
// Trimestre 1 gives 1A and 1B, then 1A gives 1A1 and 1A2. The abbreviations stay at two
// characters, so those of the last two are A1 and A2.
TEST_F(FichePeriodesTest, CuttingATrimesterNamesBothHalves)
{
    const uint32_t c = Calendrier(T("WinCalendrierTrimestriel"), ModeleDeCalendrier::Trimestriel, 1);
    ASSERT_TRUE(CreerTrimestresParDefaut(c));
    Ouvrir();
    DoubleCliquerSemaine(1, 5);
    EXPECT_EQ(Periodes(c), (std::vector<std::string>{"Trimestre 1A 1A 1-4", "Trimestre 1B 1B 5-12",
                                                     "Trimestre 2 T2 13-24", "Trimestre 3 T3 25-52"}));
    DoubleCliquerSemaine(1, 3);
    EXPECT_EQ(Periodes(c), (std::vector<std::string>{"Trimestre 1A1 A1 1-2", "Trimestre 1A2 A2 3-4",
                                                     "Trimestre 1B 1B 5-12", "Trimestre 2 T2 13-24",
                                                     "Trimestre 3 T3 25-52"}));
    // The new periods have the trimester's alternation in the calendar, as the trimester had.
    EXPECT_EQ(AlternanceDePeriode(PeriodeDeLibelle("Trimestre 1B"), c),
              AlternanceDePeriode(PeriodeDeLibelle("Trimestre 1A1"), c));
    ReferencesSaines();
}

// Two trimester calendars share their trimesters: a change made in one calendar leaves the other its period.
TEST_F(FichePeriodesTest, ASharedPeriodChangesInOneCalendarOnly)
{
    const uint32_t un = Calendrier(T("WinCalendrierTrimestriel"), ModeleDeCalendrier::Trimestriel, 1);
    ASSERT_TRUE(CreerTrimestresParDefaut(un));
    const uint32_t deux = Calendrier("Trimestres des lycéens", ModeleDeCalendrier::Trimestriel, 2);
    ASSERT_TRUE(CreerTrimestresParDefaut(deux));
    const uint32_t t1 = PeriodeDeLibelle("Trimestre 1");
    // The rest of the test has meaning only if one record really belongs to both calendars, so
    // this is asserted before anything is changed.
    ASSERT_TRUE(PeriodeDansCalendrier(t1, un) && PeriodeDansCalendrier(t1, deux));
    const std::vector<std::string> trimestres{"Trimestre 1 T1 1-12", "Trimestre 2 T2 13-24", "Trimestre 3 T3 25-52"};
    Ouvrir();
    DoubleCliquerSemaine(1, 5);
    EXPECT_EQ(Periodes(un), (std::vector<std::string>{"Trimestre 1A 1A 1-4", "Trimestre 1B 1B 5-12",
                                                      "Trimestre 2 T2 13-24", "Trimestre 3 T3 25-52"}));
    EXPECT_EQ(Periodes(deux), trimestres);
    // The first calendar now has 1A and 1B in place of this trimester, so the label can only lead
    // to the period of the second calendar.
    const uint32_t copie = PeriodeDeLibelle("Trimestre 1");
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(CodeAlternance(AlternanceDePeriode(copie, deux)), T("WinAlternanceT1"))
        << "the copy keeps the trimester's relations in the other calendar";
    // The same rule in the other direction, and for a rename instead of a cut: the second
    // trimester is still shared when calendar 2 renames it.
    page->ModifierLibelle(2, Ligne(2, "Trimestre 2"), "Hiver");
    EXPECT_EQ(Periodes(deux), (std::vector<std::string>{"Trimestre 1 T1 1-12", "Hiver T2 13-24", "Trimestre 3 T3 25-52"}));
    // Index 2 because the first trimester now takes two places: 1A, 1B, then Trimestre 2.
    EXPECT_EQ(Periodes(un)[2], "Trimestre 2 T2 13-24");
    ReferencesSaines();
}

// Merging needs two periods that are not one run, none closed; a closed period is not deleted either.
TEST_F(FichePeriodesTest, MergeFollowsTheSelection)
{
    const uint32_t c = Calendrier(T("WinCalendrierTrimestriel"), ModeleDeCalendrier::Trimestriel, 1);
    ASSERT_TRUE(CreerTrimestresParDefaut(c));
    const uint32_t annuel = Cours(c, TypeDomaineHebdomadaire::Toutes());
    Ouvrir();
    TQxSkinListe* liste = page->ListePeriodesCalendrier[1];
    const uint32_t t1 = PeriodeDeLibelle("Trimestre 1"), t3 = PeriodeDeLibelle("Trimestre 3");
    struct Cas {
        const char* nom;
        std::vector<std::string> lignes;
        bool cloturerT3;
        bool possible;
    };
    // The order of the rows matters: the last one leaves the third trimester open and rows T1 and
    // T3 selected, which is the state the merge after the loop starts from.
    const std::vector<Cas> cas{
        {"T1 + T2: one run", {"Trimestre 1", "Trimestre 2"}, false, false},
        {"T1 alone", {"Trimestre 1"}, false, false},
        {"every row", {"Trimestre 1", "Trimestre 2", "Trimestre 3"}, false, false},
        {"T1 + T3 with T3 closed", {"Trimestre 1", "Trimestre 3"}, true, false},
        {"T1 + T3", {"Trimestre 1", "Trimestre 3"}, false, true},
    };
    for (const Cas& k : cas) {
        // BasculerCloture flips the state, so it is called only when the state differs from the
        // one wanted. The fourth row closes the trimester and the fifth opens it again.
        if (k.cloturerT3 != EstClotureePeriode(t3))
            page->BasculerCloture(1, Ligne(1, "Trimestre 3"));
        // Empties the selection left by the row before, which would otherwise add to this one.
        page->SelectionnerLignes(1, {});
        std::vector<uint32_t> lignes;
        for (const std::string& l : k.lignes)
            lignes.push_back(Ligne(1, l));
        liste->CliquerLignes(lignes);
        EXPECT_EQ(page->BtnReunionPeriodes->isEnabled(), k.possible) << k.nom;
        if (k.cloturerT3) {
            // Its deletion is refused too.
            liste->CliquerLigne(Ligne(1, "Trimestre 3"));
            // Cleared so that the text searched for can only come from this deletion.
            boite.Effacer();
            page->SuppressionLigne(1);
            EXPECT_TRUE(boite.Contient(T("FicParametreEtablissementPeriodesSuppressionImpossible"))) << k.nom;
            EXPECT_TRUE(PeriodeExiste(t3));
        }
    }
    // A course on every merged week whose teacher is there on part of them refuses the merge.
    const uint32_t relation = Professeur(annuel, TypeDomaineHebdomadaire::DeA(1, 30));
    // The teacher's weeks 1-30 cover the first trimester but stop inside the third, 25-52, while
    // the course runs on all of both. Once the relation is removed, the same click on the same
    // selection goes through.
    boite.Effacer();
    page->BtnReunionPeriodes->Cliquer();
    EXPECT_TRUE(boite.Contient(T("FicParametreEtablissementCoursPasSurLesperiodesAReunir")));
    EXPECT_TRUE(PeriodeExiste(t3));
    ASSERT_TRUE(SupprimerRelationCoursRessource(relation));
    page->BtnReunionPeriodes->Cliquer();
    // The first trimester keeps its record and takes the weeks of the third, so one period now has
    // two runs with the second trimester between them.
    EXPECT_EQ(Periodes(c), (std::vector<std::string>{"Trimestre 1 T1 1-12,25-52", "Trimestre 2 T2 13-24"}));
    EXPECT_FALSE(PeriodeExiste(t3));
    EXPECT_TRUE(PeriodeDansCalendrier(t1, c));
    EXPECT_EQ(Runs(DomainePotentielCours(annuel)), "1-52");
    ReferencesSaines();
}

// Closing one of the three periods is enough to block both ways of losing the calendar: its delete
// button and the choice of another model.
TEST_F(FichePeriodesTest, ACalendarHoldingAClosedPeriodIsNotDeleted)
{
    const uint32_t c = Calendrier(T("WinCalendrierTrimestriel"), ModeleDeCalendrier::Trimestriel, 1);
    ASSERT_TRUE(CreerTrimestresParDefaut(c));
    Ouvrir();
    page->BasculerCloture(1, Ligne(1, "Trimestre 2"));
    EXPECT_TRUE(EstClotureePeriode(PeriodeDeLibelle("Trimestre 2")));
    EXPECT_EQ(Runs(SemainesClotureesDesCalendriers(1)), "13-24");
    boite.Effacer();
    page->BtnSupprimerCalendrier[1]->Cliquer();
    EXPECT_TRUE(boite.Contient(T("FicParametreEtablissementLesCalendriersAvecClotures")));
    EXPECT_TRUE(CalendrierEnregistre(c));
    EXPECT_EQ(Periodes(c).size(), 3u);
    // Nor is its model replaced.
    ChoisirModele(1, ModeleDeCalendrier::Semestriel);
    EXPECT_TRUE(CalendrierEnregistre(c));
    EXPECT_EQ(page->ComboCalendrier[1]->currentIndex(), ModeleDeCalendrier::Trimestriel);
    ReferencesSaines();
}

// Another model for a calendar: the new cutting is made before the old calendar goes, so that a cutting that
// fails keeps the old periods; once made, it takes the old calendar's rank.
TEST_F(FichePeriodesTest, ANewModelReplacesTheCalendarOnlyOnceItsCuttingIsMade)
{
    const uint32_t c = Calendrier(T("WinCalendrierTrimestriel"), ModeleDeCalendrier::Trimestriel, 1);
    ASSERT_TRUE(CreerTrimestresParDefaut(c));
    Ouvrir();
    boite.Effacer();
    const std::vector<std::string> trimestres = Periodes(c);
    ASSERT_EQ(trimestres.size(), 3u);
    {
        // The links of the new calendar refused, as a full table would: a failure injected into the cutting.
        std::vector<uint32_t> avant;
        // Lists the calendars present before the change. Any number not in this list belongs to
        // the calendar being made.
        ParcourirCalendriers(0, [&] {
            avant.push_back(XiNumeroCourant(cadre::Handle(TableCalendrier)));
            return false;
        });
        // Copied before the replacement, because the new hook still calls the real one for the old
        // calendars. It denies the existence of the new calendar alone, which makes its cutting
        // fail.
        const auto existe = CrochetsDesCalendriers().CalendrierExiste;
        TInstallationCrochet refus(CrochetsDesCalendriers().CalendrierExiste,
                                   std::function<bool(uint32_t)>([existe, avant](uint32_t x) {
                                       return std::find(avant.begin(), avant.end(), x) != avant.end() && existe(x);
                                   }));
        // The replaced hook lasts until the end of this block, so the second attempt below runs
        // with the real one.
        ChoisirModele(1, ModeleDeCalendrier::Semestriel);
    }
    // After the failure the page still shows the old record, with its three periods and its model.
    // A count of 1 proves that the half-made calendar was removed too.
    EXPECT_EQ(page->Calendrier(1), c);
    EXPECT_EQ(Periodes(c), trimestres);
    EXPECT_EQ(NombreCalendriers(), 1u) << "nothing of the failed cutting is left";
    EXPECT_EQ(page->ComboCalendrier[1]->currentIndex(), ModeleDeCalendrier::Trimestriel);
    ReferencesSaines();

    ChoisirModele(1, ModeleDeCalendrier::Semestriel);
    const uint32_t s = page->Calendrier(1);
    ASSERT_NE(s, 0u);
    EXPECT_FALSE(CalendrierEnregistre(c));
    EXPECT_EQ(RangDuCalendrier(s), 1u);
    EXPECT_EQ(ModeleDuCalendrier(s), ModeleDeCalendrier::Semestriel);
    EXPECT_EQ(Periodes(s).size(), 2u);
    EXPECT_EQ(NombreCalendriers(), 1u);
    EXPECT_EQ(page->ComboCalendrier[1]->currentIndex(), ModeleDeCalendrier::Semestriel);
    // The box was last cleared before the first attempt, so neither the failed cutting nor the
    // successful one may show a message. The recorded texts are printed if one did.
    EXPECT_TRUE(boite.Recus.empty()) << ::testing::PrintToString(boite.Textes());
    ReferencesSaines();
}

// The second calendar: made from its button; its deletion waits while courses run on part of its year.
TEST_F(FichePeriodesTest, TheSecondCalendarAndItsDeletion)
{
    const uint32_t un = Calendrier(T("WinCalendrierTrimestriel"), ModeleDeCalendrier::Trimestriel, 1);
    ASSERT_TRUE(CreerTrimestresParDefaut(un));
    Ouvrir();
    ASSERT_TRUE(page->BtnDeuxiemeCalendrier->isEnabled());
    page->BtnDeuxiemeCalendrier->Cliquer();
    EXPECT_TRUE(page->PanelCalendrier[2]->isVisible());
    ChoisirModele(2, ModeleDeCalendrier::Semestriel);
    const uint32_t deux = page->Calendrier(2);
    ASSERT_NE(deux, 0u);
    EXPECT_EQ(RangDuCalendrier(deux), 2u);
    EXPECT_EQ(Periodes(deux), (std::vector<std::string>{"Semestre 1 S1 1-18", "Semestre 2 S2 19-52"}));
    // The first semester ends at week 18, inside the second trimester (13-24), so these weeks do
    // not make up whole periods of the first calendar.
    const uint32_t semestre = Cours(deux, TypeDomaineHebdomadaire::DeA(1, 18));

    // The No goes to the one box this deletion shows. The confirmation of the later deletion gets
    // the fixture's Yes.
    boite.Repondre({ResultatMessage::Non});
    boite.Effacer();
    page->BtnSupprimerCalendrier[2]->Cliquer();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Titre, T("FicParametreEtablissementPeriodesSuppressionCalendrierImpossible"));
    EXPECT_TRUE(boite.Contient(T("FicParametreEtablissementExtraireCoursPasAnnuels")));
    EXPECT_TRUE(CalendrierEnregistre(deux));

    // On the first calendar's periods that it meets, the course may go over to it.
    ASSERT_TRUE(ChercherCours(semestre));
    // Works on the current course, hence the search just before it. Weeks 1-24 are exactly the
    // first two trimesters, so the course can pass to the other calendar with its weeks unchanged.
    ASSERT_TRUE(FixerDomainePotentielCoursCourant(TypeDomaineHebdomadaire::DeA(1, 24)));
    boite.Effacer();
    page->BtnSupprimerCalendrier[2]->Cliquer();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte,
              T("FicParametreEtablissementPeriodesConfirmationSuppressionCalendrier") + " " +
                  T("WinCalendrierSemestriel") + "  ?");
    EXPECT_FALSE(CalendrierEnregistre(deux));
    EXPECT_EQ(page->Calendrier(2), 0u);
    EXPECT_EQ(CalendrierCours(semestre), un) << "the course left without calendar takes the remaining one";
    EXPECT_EQ(Runs(DomainePotentielCours(semestre)), "1-24");
    EXPECT_EQ(Periodes(un).size(), 3u);
    ReferencesSaines();
}

// The second calendar keeps its record number and its periods; its rank drops from 2 to 1, and the
// page shows it in the first panel and hides the second.
TEST_F(FichePeriodesTest, DeletingTheFirstCalendarRanksTheSecondFirst)
{
    const uint32_t un = Calendrier(T("WinCalendrierTrimestriel"), ModeleDeCalendrier::Trimestriel, 1);
    ASSERT_TRUE(CreerTrimestresParDefaut(un));
    const uint32_t deux = Calendrier(T("WinCalendrierSemestriel"), ModeleDeCalendrier::Semestriel, 2);
    ASSERT_TRUE(CreerSemestresParDefaut(deux));
    Ouvrir();
    EXPECT_EQ(page->Calendrier(2), deux);
    page->BtnSupprimerCalendrier[1]->Cliquer();
    EXPECT_FALSE(CalendrierEnregistre(un));
    EXPECT_EQ(page->Calendrier(1), deux);
    EXPECT_EQ(RangDuCalendrier(deux), 1u);
    EXPECT_TRUE(page->PanelCalendrier[1]->isVisible());
    EXPECT_FALSE(page->PanelCalendrier[2]->isVisible());
    EXPECT_EQ(Periodes(deux).size(), 2u);
    ReferencesSaines();
}

// Removing a boundary gives the later run to the period before it; the last two periods leave the calendar.
TEST_F(FichePeriodesTest, RemovingBoundariesFromTheList)
{
    const uint32_t c = Calendrier("Personnalisé1", ModeleDeCalendrier::Personnalise, 1);
    Ouvrir();
    DoubleCliquerSemaine(1, 10);
    DoubleCliquerSemaine(1, 20);
    const uint32_t surDeux = Cours(c, TypeDomaineHebdomadaire::DeA(10, 19));
    const uint32_t surUn = Cours(c, TypeDomaineHebdomadaire::DeA(1, 9));
    // SuppressionLigne works on the selected row, so the row is clicked first.
    page->ListePeriodesCalendrier[1]->CliquerLigne(Ligne(1, "VOK 2"));
    page->SuppressionLigne(1);
    // Weeks 10-19 join 1-9, and VOK 3 keeps its number. The course on all of VOK 1 grows with it
    // to 1-19; the one on the vanished VOK 2 keeps 10-19, now a part of the larger period.
    EXPECT_EQ(Periodes(c), (std::vector<std::string>{"VOK 1 V1 1-19", "VOK 3 V3 20-52"}));
    EXPECT_EQ(Runs(DomainePotentielCours(surUn)), "1-19");
    EXPECT_EQ(Runs(DomainePotentielCours(surDeux)), "10-19");
    // From week 1, the run goes to the period after it.
    page->ListePeriodesCalendrier[1]->CliquerLigne(Ligne(1, "VOK 1"));
    page->SuppressionLigne(1);
    // VOK 3 would take 1-19 and cover the whole year alone. A calendar cut into a single period is
    // not kept, so the list becomes empty and the chosen period falls back to the full year.
    EXPECT_EQ(Periodes(c), std::vector<std::string>{}) << "the last two periods leave the calendar";
    EXPECT_EQ(PeriodeChoisie(), IdentPeriodeAnneeComplete());
    ReferencesSaines();
}

TEST_F(FichePeriodesTest, ARefusedOrUnconfirmedRemovalChangesNothing)
{
    const uint32_t c = Calendrier("Personnalisé1", ModeleDeCalendrier::Personnalise, 1);
    Ouvrir();
    DoubleCliquerSemaine(1, 10);
    const std::vector<std::string> avant = Periodes(c);
    // Answers No to the question that precedes the removal, so the boundary at week 10 must stay.
    boite.Repondre({ResultatMessage::Non});
    page->SuppressionPeriode(1, 10, true);
    EXPECT_EQ(Periodes(c), avant);
    // A closed period refuses the move of its boundary and a cut inside it, with its label.
    page->BasculerCloture(1, Ligne(1, "VOK 2"));
    boite.Effacer();
    // VOK 2 covers 10-52: week 10 is its boundary with the open VOK 1, and week 30 lies inside it.
    // One closed side is enough to refuse the move. Each request shows one message, hence the
    // count of 2.
    EXPECT_FALSE(page->RequeteModificationPeriode(1, 10));
    EXPECT_FALSE(page->RequeteCreationPeriode(1, 30));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Recus[0].Texte, T("FicParametreEtablissementPeriodesPeriodeCloturee") + " VOK 2");
    EXPECT_EQ(boite.Recus[1].Titre, T("FicParametreEtablissementPeriodesCreationImpossible"));
    EXPECT_EQ(Periodes(c), avant);
}

TEST_F(FichePeriodesTest, InConsultationThePageShowsAndChangesNothing)
{
    const uint32_t c = Calendrier(T("WinCalendrierTrimestriel"), ModeleDeCalendrier::Trimestriel, 1);
    ASSERT_TRUE(CreerTrimestresParDefaut(c));
    EntrerModeConsultation();
    // The destructor leaves the mode even when an ASSERT returns early; otherwise the mode would
    // stay on for the tests that follow.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    Ouvrir();
    const std::vector<std::string> avant = Periodes(c);
    // Taken after the opening, so that the comparison concerns the attempted edits and nothing
    // before them.
    const int32_t marquagesAvant = marquages;
    DoubleCliquerSemaine(1, 5);
    page->BtnSupprimerCalendrier[1]->Cliquer();
    // The combo is disabled in this mode, but the signal emitted by the helper still reaches the
    // page, so the page's own refusal is tested as well.
    ChoisirModele(1, ModeleDeCalendrier::Semestriel);
    page->ModificationPeriode(1, 13, 15);
    page->SuppressionPeriode(1, 13, true);
    page->BasculerCloture(1, 1);
    EXPECT_EQ(Periodes(c), avant);
    EXPECT_TRUE(CalendrierEnregistre(c));
    EXPECT_EQ(marquages, marquagesAvant);
    // Nothing is cleared in this test, so the edits must be ignored without a refusal message or a
    // confirmation question.
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_FALSE(page->ComboCalendrier[1]->isEnabled());
    EXPECT_EQ(page->Lignes(1).size(), 3u) << "the periods are shown";
}

// The parameters window makes the page by its class name.
TEST_F(FichePeriodesTest, ThePageIsMadeByTheParametersWindowsFactory)
{
    // A stack widget as parent: Qt deletes the created page with it at the end of the test, so the
    // fixture's own page pointer stays null.
    QWidget hote;
    QWidget* cree = CreerPageParametre("TFichePeriodes", &hote);
    EXPECT_NE(dynamic_cast<TFichePeriodes*>(cree), nullptr);
    // The check above does not stop the test, so a null result has to be handled before its parent
    // is read.
    EXPECT_EQ(cree != nullptr ? cree->parentWidget() : nullptr, &hote);
}

} // namespace
