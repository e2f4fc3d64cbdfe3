/*
 * Drives the printing of resource plannings from options to finished document: a test fills the
 * shared option table, launches the engine, then reads the PDF back with pdfinfo, pdftotext or
 * pdftoppm. The options, planning kind, scope and print destination are process-wide values held
 * by guards in the fixture, so options must be set before a launch and the PDF read after it,
 * while it still holds that launch's output. Some tests skip the document and call the layout,
 * title, legend or font-fitting functions directly with small numbers. The refusal tests check the
 * opposite path: one recorded message and no PDF on disk.
 */
#include "printing/plannings/WinPrPla.h"

#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "model/records/RessourcesPlanning.h"
#include "printing/DestinationPdf.h"
#include "printing/ProgressionImpression.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/JoursPlanning.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/TextesBlocsPlanning.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace win_pr_pla_test {

using vok::test::SortieDeCommande;

// The placement school printed by the engine to the PDF destination, the options of the teachers' kind set
// by each test; the messages shown are recorded.
class MoteurPlanningsRessources : public vok::test::EcolePlacement {
protected:
    // Declared before the hook whose lambda builds a path in it, so the folder is constructed
    // first and destroyed last.
    vok::test::DossierTemporaire dossier{"vok-win-pr-pla"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // The hook gives the same path for each print, so a second launch in a test replaces the first
    // document and Pages() and Texte() describe the latest one.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return Pdf(); }};
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    vok::test::GardeValeur<TOptionsPlanning> options{OptionsPlanning()};
    // The guards with two arguments are also given the value the tests start from: the teachers'
    // kind here, scope 2 below.
    vok::test::GardeValeur<uint8_t> genre{GenrePlanning(), uint8_t(gplProfesseurs)};
    vok::test::GardeValeur<uint8_t> portee{PorteeImpressionPlannings(), uint8_t(2)};
    vok::test::GardeValeur<TVokCanvasDestination> destination{VokCanvasDestination()};
    vok::test::MessagesEnregistres messages;

    std::string Pdf() const { return dossier.Fichier("plannings.pdf"); }

    TOptionsPlanning& O() { return OptionsPlanning(); }
    // The option arrays are indexed by planning kind; G is the teachers' entry, the second index
    // in Jours, whose first index is the day.
    static constexpr size_t G = gplProfesseurs;

    void SetUp() override
    {
        // The base fixture goes first, because the lines below overwrite settings it may have
        // prepared.
        EcolePlacement::SetUp();
        InfosBase().PremierJour = 2;
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        // The general reset has to come before the individual settings, which it would otherwise
        // wipe out.
        ReinitialiserOptionsPlanning(false);
        VokCanvasDestination().SetSurImprimante(true);
        // No day is chosen at the start, so a document holds just the days a test asks for through
        // Jours().
        for (size_t d = 0; d < 7; ++d)
            O().Jours[d][G] = false;
        O().PremiereHeure[G] = 0;
        // Both bounds are inclusive: places 0 to 7 make eight places a day, the 8 that the
        // arrangement test divides by.
        O().DerniereHeure[G] = 7;
        O().MargeGauche[G] = O().MargeHaut[G] = O().MargeDroite[G] = O().MargeBas[G] = 10;
    }

    // Adds days to the selection without clearing those already there; SetUp does the clearing.
    void Jours(std::initializer_list<size_t> jours)
    {
        for (size_t d : jours)
            O().Jours[d][G] = true;
    }
    int32_t Pages()
    {
        const std::string info = SortieDeCommande("pdfinfo '" + Pdf() + "'");
        // Finds the label and parses what follows its six characters; stoi skips the padding
        // spaces. Output without the label, as when there is no readable PDF, counts as 0 pages
        // instead of throwing.
        const size_t i = info.find("Pages:");
        return i == std::string::npos ? 0 : std::stoi(info.substr(i + 6));
    }
    // With -raw the text comes in the order it was drawn rather than rearranged by position, and
    // the final dash sends it to standard output.
    std::string Texte() { return SortieDeCommande("pdftotext -raw '" + Pdf() + "' -"); }
    static std::string Jour(int32_t position)
    {
        std::string nom;
        // Positions here start at 0 while NomJourOuvre counts from 1, so Jour(0) asks for day 1.
        NomJourOuvre(position + 1, nom);
        return nom;
    }
};

TEST_F(MoteurPlanningsRessources, ThreeDaysOnOnePageAreThreeGridsAcrossOnePage)
{
    Jours({0, 1, 2});
    O().TousLesJoursSurUnePage[G] = true;
    O().Portrait[G] = false;
    O().HeuresEnAbscisse[G] = false;
    // Three columns by one row give exactly one slot for each of the three chosen days, hence a
    // single page.
    O().NombreX[G] = 3;
    O().NombreY[G] = 1;
    O().RessourcesParGrille[G] = 6;
    EXPECT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
    EXPECT_EQ(Pages(), 1);
    const std::string texte = Texte();
    for (int32_t j = 0; j < 3; ++j)
        EXPECT_NE(texte.find(Jour(j)), std::string::npos) << Jour(j) << "\n" << texte;
    // Day 3 is also a working day, so its absence comes from the selection and not from the
    // calendar.
    EXPECT_EQ(texte.find(Jour(3)), std::string::npos) << "un jour non choisi";
    EXPECT_NE(texte.find("MARTIN"), std::string::npos) << texte;
    EXPECT_NE(texte.find("DURAND"), std::string::npos) << texte;

    // The same options passed straight to the layout with a width of 2700: three grids across get
    // 2700 / 3 = 900 each.
    const TDispositionPlanningRessources d = CalculerDispositionPlanning(O(), G, 2700, 1900, 0, 0, 40);
    EXPECT_EQ(d.Disposition, 2) << "paysage, ressources en travers";
    EXPECT_EQ(d.GrillesEnLargeur, 3);
    EXPECT_EQ(d.GrillesEnHauteur, 1);
    EXPECT_EQ(d.LargeurGrille, 900);
}

TEST_F(MoteurPlanningsRessources, TwentyFiveTeachersSixAGridMakeFivePages)
{
    // These 23 join the two teachers the school already has, making 25: four grids of six hold 24
    // and a fifth holds the last one.
    for (int i = 0; i < 23; ++i)
        Professeur("PROF" + std::to_string(i));
    Jours({0});
    O().TousLesJoursSurUnePage[G] = true;
    O().NombreX[G] = O().NombreY[G] = 1;
    O().RessourcesParGrille[G] = 6;
    EXPECT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
    EXPECT_EQ(Pages(), 5);
    EXPECT_EQ(NombrePagesPlanning(25, 6), 5);
    // An exact multiple must not add an empty page: 24 / 6 is 4, and no resource at all gives 0
    // pages, not 1.
    EXPECT_EQ(NombrePagesPlanning(24, 6), 4);
    EXPECT_EQ(NombrePagesPlanning(0, 6), 0);
}

// One grid per period over the whole year: the print made again for each period of the base, each page
// titled with the period printed; all courses in one grid print once, under the first period's name.
TEST_F(MoteurPlanningsRessources, OneGridPerPeriodPrintsEachPeriodInTurn)
{
    ASSERT_TRUE(CreerCalendrier("Semestres", 0, 1));
    // The number is read from the table's current record, so it is taken right after the creation,
    // before anything can move to another record.
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    S s1 = S::Vide(), s2 = S::Vide();
    // The conditional picks the set itself, not a copy: weeks 1 to 26 go into s1 and 27 to 52 into
    // s2, so the semesters share no week.
    for (int32_t s = 1; s <= 52; ++s)
        (s <= 26 ? s1 : s2).Inclure(s);
    ASSERT_TRUE(CreerPeriode("Semestre 1", s1, calendrier));
    ASSERT_TRUE(CreerPeriode("Semestre 2", s2, calendrier));
    // The current weeks are widened to the whole year so that both semesters fall inside what is
    // printed.
    vok::test::GardeValeur<S> semaines{SemainesCourantes(), S::Toutes()};
    Jours({0});
    O().TousLesJoursSurUnePage[G] = true;
    O().NombreX[G] = O().NombreY[G] = 1;
    O().RessourcesParGrille[G] = 6;
    O().PeriodeDansTitre[G] = true;
    O().CoursAnnuelsSeuls[G] = false;

    O().UneGrilleParPeriode[G] = true;
    ASSERT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
    // The base may hold periods besides the two created here, so the page count is compared with
    // the actual number and only a minimum of two is required.
    const int32_t periodes = NombrePeriodes();
    ASSERT_GE(periodes, 2);
    EXPECT_EQ(Pages(), periodes) << "une page par période";
    std::set<std::string> titres;
    // Pages are extracted one at a time by giving the same number to -f and -l. The set keeps a
    // name once however many pages show it, so a size of 2 means both semesters appeared.
    for (int32_t page = 1; page <= Pages(); ++page) {
        const std::string n = std::to_string(page);
        const std::string texte = SortieDeCommande("pdftotext -raw -f " + n + " -l " + n + " '" + Pdf() + "' -");
        for (const char* nom : {"Semestre 1", "Semestre 2"})
            if (texte.find(nom) != std::string::npos)
                titres.insert(nom);
    }
    EXPECT_EQ(titres.size(), 2u) << Texte();

    // Only this option changes between the two launches, so the drop to one page is due to it
    // alone.
    O().UneGrilleParPeriode[G] = false;
    ASSERT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
    EXPECT_EQ(Pages(), 1);
}

// Over the whole year in one grid, a course of one semester of the calendar names that semester in its
// block; a yearly course names none.
TEST_F(MoteurPlanningsRessources, ACourseOfOnePeriodNamesItInItsBlock)
{
    ASSERT_TRUE(CreerCalendrier("Semestres", 0, 1));
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    S s1 = S::Vide(), s2 = S::Vide();
    for (int32_t s = 1; s <= 52; ++s)
        (s <= 26 ? s1 : s2).Inclure(s);
    ASSERT_TRUE(CreerPeriode("Semestre 1", s1, calendrier));
    ASSERT_TRUE(CreerPeriode("Semestre 2", s2, calendrier));
    vok::test::GardeValeur<S> semaines{SemainesCourantes(), S::Toutes()};
    const uint32_t semestre = Cours(1, {{GProf, prof2}});
    // The course is placed in the first semester's weeks before its record is edited below, since
    // the edit has to apply to the stored, placed course.
    Placer(semestre, 4, s1);
    TCours* c = TableCoursCourante();
    // Editing a course takes three steps on the current buffer: load the record, change the
    // fields, write it back. Without the load, the write would carry the fields of whatever course
    // was there before.
    ASSERT_TRUE(XiLireArticle(c, semestre));
    c->Calendrier = calendrier;
    ASSERT_TRUE(XiModifier(c));
    Jours({0});
    O().TousLesJoursSurUnePage[G] = true;
    O().NombreX[G] = O().NombreY[G] = 1;
    O().RessourcesParGrille[G] = 6;
    // With the period kept out of the page title, a semester's name found in the text can only
    // come from a course block.
    O().PeriodeDansTitre[G] = false;
    O().CoursAnnuelsSeuls[G] = false;
    O().UneGrilleParPeriode[G] = false;
    struct Cas {
        S domaine;
        bool nomme;
    };
    // The calendar stays the same in both cases and only the course's weeks change: s1 matches one
    // period and is named, the full year matches none and is not.
    for (const Cas& k : {Cas{s1, true}, Cas{S::Toutes(), false}}) {
        SCOPED_TRACE(k.nomme);
        // Loaded again on each pass, so the change applies to this course whatever the print in
        // between left in the buffer.
        ASSERT_TRUE(XiLireArticle(c, semestre));
        c->DomaineCours = k.domaine;
        ASSERT_TRUE(XiModifier(c));
        ASSERT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
        const std::string texte = Texte();
        EXPECT_EQ(texte.find("Semestre 1") != std::string::npos, k.nomme) << texte;
        EXPECT_EQ(texte.find("Semestre 2"), std::string::npos) << texte;
    }
}

// Hours in the courses: a course's start and end times in its corners; a course of one fortnight shows its
// week's name.
TEST_F(MoteurPlanningsRessources, CornersHoldTheHoursAndTheWeeksName)
{
    vok::test::GardeValeur<std::string> a{InfosBase().NomSemaineQ1, std::string("SemA")};
    vok::test::GardeValeur<std::string> b{InfosBase().NomSemaineQ2, std::string("SemB")};
    for (uint32_t cours : {coursA, coursB}) {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        // Only the potential weeks are widened; the weeks the two courses actually take,
        // DomaineCours, are left as the school set them.
        c->DomainePotentiel = S::Toutes();
        ASSERT_TRUE(XiModifier(c));
    }
    Jours({0, 3});
    O().TousLesJoursSurUnePage[G] = true;
    O().NombreX[G] = 2;
    O().NombreY[G] = 1;
    O().RessourcesParGrille[G] = 6;
    O().HorairesDansCours[G] = true;
    // Hours are taken off the grid lines so that the times of places 2 and 4 must come from the
    // course's corners. The end time is looked up as the start time of place 4.
    O().HorairesSurGrille[G] = false;
    ASSERT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
    const std::string texte = Texte();
    // MARTIN's course of Monday from place 2 to place 4; the axis shows only the first and last hours.
    for (int32_t place : {2, 4})
        EXPECT_NE(texte.find(TexteHoraire(GenreHoraireDebut, place)), std::string::npos) << place << "\n" << texte;
    EXPECT_NE(texte.find("SemA"), std::string::npos) << texte;
    EXPECT_NE(texte.find("SemB"), std::string::npos) << texte;
}

// Days in one grid: each day's name once, the resources' names only beside the first day; days apart: the
// names beside every day.
TEST_F(MoteurPlanningsRessources, TheSingleGridNamesTheResourcesOnce)
{
    Jours({0, 1, 2});
    O().TousLesJoursSurUnePage[G] = true;
    O().RessourcesParGrille[G] = 2;
    O().LargeurTitreLignes[G] = 100;
    auto compte = [](const std::string& texte, const std::string& motif) {
        size_t n = 0;
        // Moves on by one character after a match, so overlapping matches would count too; an
        // absent text gives 0.
        for (size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1))
            ++n;
        return n;
    };
    struct Cas {
        bool portrait, heures, uneGrille;
        size_t noms;
    };
    // The first two cases join the days in one grid, in portrait with the resources across and in
    // landscape with the hours across, and name a teacher once. The last keeps three separate
    // grids and so repeats the name three times.
    for (const Cas& c : {Cas{true, false, true, 1}, Cas{false, true, true, 1}, Cas{false, true, false, 3}}) {
        SCOPED_TRACE(testing::Message() << c.portrait << c.heures << c.uneGrille);
        O().Portrait[G] = c.portrait;
        O().HeuresEnAbscisse[G] = c.heures;
        O().UneSeuleGrille[G] = c.uneGrille;
        O().NombreX[G] = 1;
        // One column by three rows keeps the three days on one page in all cases, so the counts of
        // names compare like with like.
        O().NombreY[G] = 3;
        ASSERT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
        ASSERT_EQ(Pages(), 1);
        const std::string texte = Texte();
        for (int32_t jour : {0, 1, 2})
            EXPECT_EQ(compte(texte, Jour(jour)), 1u) << Jour(jour) << "\n" << texte;
        EXPECT_EQ(compte(texte, "MARTIN"), c.noms) << texte;
    }
}

// Days in one grid down a portrait page: they follow one another under one band of names and the last ends
// on the page, whatever the number of days.
TEST_F(MoteurPlanningsRessources, TheSingleGridDownThePageEndsOnIt)
{
    O().Portrait[G] = true;
    O().HeuresEnAbscisse[G] = false;
    O().UneSeuleGrille[G] = true;
    O().TousLesJoursSurUnePage[G] = true;
    O().NombreX[G] = 1;
    O().RessourcesParGrille[G] = 2;
    for (int32_t jours : {1, 3, 5}) {
        SCOPED_TRACE(jours);
        O().NombreY[G] = jours;
        const int32_t H = 2600, L = 0;
        const TDispositionPlanningRessources d = CalculerDispositionPlanning(O(), G, 2000, H, 100, L, 40);
        ASSERT_TRUE(d.GrilleUnique);
        // The step from one day to the next equals the height of a day's cells, which leaves no
        // room for a gap or a second band of names.
        EXPECT_EQ(d.PasVertical, d.HauteurCellule * d.NombrePlaces) << "pas d'écart entre les jours";
        // Bottom edge of the last day: the steps before it, the space above the first row, then
        // its own rows. For three days that is 2 steps + HautDeGrille + one day's height.
        const int32_t bas = (jours - 1) * d.PasVertical + d.HautDeGrille + d.HauteurCellule * d.NombrePlaces;
        EXPECT_LE(bas, H - 100);
        // Integer division loses less than one unit per row, so the unused space stays below the
        // number of rows: with three days of eight places, under 24 units.
        EXPECT_GT(bas, H - 100 - jours * d.NombrePlaces) << "la page est remplie";
    }
}

// The four arrangements from bytes 160 and 165, and the single grid only along the long side of the page.
TEST_F(MoteurPlanningsRessources, TheArrangementsAndTheirCells)
{
    struct Cas {
        bool portrait, heures, uneGrille;
        uint8_t disposition;
        bool grilleUnique;
    };
    O().TousLesJoursSurUnePage[G] = true;
    O().NombreX[G] = O().NombreY[G] = 1;
    O().RessourcesParGrille[G] = 4;
    O().LargeurTitreLignes[G] = 100;
    // The expected number is 2 for landscape plus 1 for hours across. A single grid is granted
    // only when asked for in arrangements 0 and 3; arrangements 1 and 2 refuse it, and the last
    // case shows 3 without the request.
    for (const Cas& c : {Cas{true, false, true, 0, true}, Cas{true, true, true, 1, false},
                         Cas{false, false, true, 2, false}, Cas{false, true, true, 3, true},
                         Cas{false, true, false, 3, false}}) {
        SCOPED_TRACE(int(c.disposition));
        O().Portrait[G] = c.portrait;
        O().HeuresEnAbscisse[G] = c.heures;
        O().UneSeuleGrille[G] = c.uneGrille;
        const TDispositionPlanningRessources d = CalculerDispositionPlanning(O(), G, 2000, 2600, 100, 0, 40);
        EXPECT_EQ(d.Disposition, c.disposition);
        EXPECT_EQ(d.GrilleUnique, c.grilleUnique);
        // The page height of 2600 less the 100 passed after it. The title takes a fraction of
        // this: 2500 / 49 = 51 in portrait, 2500 / 39 = 64 in landscape.
        const int32_t B = 2500;
        EXPECT_EQ(d.HauteurTitre, c.portrait ? B / 49 : B / 39);
        // With hours across, the columns are the eight places and the rows are the four resources;
        // otherwise the four resources become the columns.
        if (c.heures) {
            EXPECT_EQ(d.LargeurCellule, (d.LargeurGrille - d.LargeurColonneGauche) / 8) << "une colonne par place";
            EXPECT_EQ(d.HauteurCellule, (2500 - d.HautDeGrille) / 4) << "une ligne par ressource";
        } else {
            // The left column follows the grid width here, not LargeurTitreLignes: a grid 2000
            // wide gives 2000 / 26 = 76, leaving (2000 - 76) / 4 = 481 per resource.
            EXPECT_EQ(d.LargeurColonneGauche, d.LargeurGrille / 26);
            EXPECT_EQ(d.LargeurCellule, (d.LargeurGrille - d.LargeurColonneGauche) / 4);
        }
    }
}

TEST_F(MoteurPlanningsRessources, TheSubjectLegendJoinsTheChosenNames)
{
    // The number of names selects the wording: two take the plural key, one the singular key.
    // Names are joined by a comma and a space, and a full stop closes the legend.
    EXPECT_EQ(LegendeMatieresChoisies({QStringLiteral("Maths"), QStringLiteral("Anglais")}),
              QString::fromStdString(TraduireCle("WinPrPlaLegendeMatieresSel")) + QStringLiteral(" : Maths, Anglais."));
    EXPECT_EQ(LegendeMatieresChoisies({QStringLiteral("Maths")}),
              QString::fromStdString(TraduireCle("WinPrPlaLegendeMatiereSel")) + QStringLiteral(" : Maths."));
}

// A subject planning with two chosen subjects: the other courses grey without text.
TEST_F(MoteurPlanningsRessources, OtherSubjectsAreGreyWithoutText)
{
    GenrePlanning() = gplMatieres;
    // SetUp chose hours and cleared days for the teachers' kind only, so those options are set
    // again below under this index.
    const size_t M = gplMatieres;
    ASSERT_TRUE(CreerMatiere("FRA", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("HIS", "Histoire"));
    const uint32_t histoire = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("PHY", "Physique"));
    const uint32_t physique = XiNumeroCourant(cadre::Handle(TableMatiere));
    // Gives three existing courses distinct subjects: two that will be chosen and Physique, which
    // is left out of the choice and must turn grey.
    for (auto [cours, matiere] : {std::pair{c1, francais}, std::pair{c2, histoire}, std::pair{c4, physique}}) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Matiere = matiere;
        ASSERT_TRUE(XiModifier(t));
    }
    for (size_t d = 0; d < 7; ++d)
        O().Jours[d][M] = d < 5;
    O().PremiereHeure[M] = 0;
    O().DerniereHeure[M] = 7;
    O().TousLesJoursSurUnePage[M] = true;
    O().NombreX[M] = 5;
    O().NombreY[M] = 1;
    O().RessourcesParGrille[M] = 2;
    O().Portrait[M] = false;
    // The teachers put in the occupation planning are the rows of the subject planning.
    struct TVider {
        // Empties the list when the test leaves its scope, including an early return from a failed
        // ASSERT, so the rows do not leak into later tests.
        ~TVider() { ViderRessourcesPlanning(); }
    } vider;
    ASSERT_TRUE(AjouterRessourcePlanning(GProf, prof1));
    ASSERT_TRUE(AjouterRessourcePlanning(GProf, prof2));
    // The legend lists the subjects in the order given here, as the expected "Français, Histoire."
    // shows.
    MatieresChoisies() = {francais, histoire};
    EXPECT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
    // The launch consumes the choice, which is why it must be filled again before each further
    // print.
    EXPECT_TRUE(MatieresChoisies().empty()) << "libérées à la fin de l'impression";
    const std::string texte = Texte();
    EXPECT_NE(texte.find("Français"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Physique"), std::string::npos) << "une matière non choisie n'a pas de texte\n" << texte;
    EXPECT_NE(texte.find("Français, Histoire."), std::string::npos) << "la légende\n" << texte;

    // DURAND's course of Wednesday (Physique) is grey: find a pixel of 210, 210, 210 on the page.
    const std::string base = (dossier / "page").string();
    // With -singlefile the image is named base.png with no page number, which is the name loaded
    // next. A low resolution keeps the pixel scan short.
    SortieDeCommande("pdftoppm -r 40 -png -singlefile '" + Pdf() + "' '" + base + "'");
    QImage image(QString::fromStdString(base + ".png"));
    ASSERT_FALSE(image.isNull());
    bool gris = false;
    // Both loop conditions test gris, so the scan stops at the first exact match and the
    // assignment cannot overwrite it.
    for (int y = 0; y < image.height() && !gris; ++y)
        for (int x = 0; x < image.width() && !gris; ++x)
            gris = image.pixelColor(x, y) == QColor(210, 210, 210);
    EXPECT_TRUE(gris);

    // The course content written when the general or the subject planning writes it.
    EXPECT_NE(texte.find("6A"), std::string::npos) << texte;
    for (const bool general : {false, true}) {
        SCOPED_TRACE(general);
        O().ContenuDesCours[gplCours] = general;
        // The subject planning's own option is kept off, so the content must follow the general
        // option alone: absent when it is off, present when it is on.
        O().ContenuDesCours[M] = false;
        MatieresChoisies() = {francais, histoire};
        ASSERT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
        EXPECT_EQ(Texte().find("6A") != std::string::npos, general) << Texte();
    }
}

TEST_F(MoteurPlanningsRessources, WithoutTheCourseContentTheBlocksAreEmpty)
{
    Jours({0});
    O().TousLesJoursSurUnePage[G] = true;
    O().NombreX[G] = O().NombreY[G] = 1;
    O().RessourcesParGrille[G] = 2;
    // The same course is printed with and without its content. The teacher's name stays in both
    // because it labels the row and is not part of the block.
    for (const bool contenu : {true, false}) {
        SCOPED_TRACE(contenu);
        O().ContenuDesCours[G] = contenu;
        ASSERT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
        const std::string texte = Texte();
        EXPECT_EQ(texte.find("S101") != std::string::npos, contenu) << texte;
        EXPECT_NE(texte.find("MARTIN"), std::string::npos) << texte;
    }
}

TEST_F(MoteurPlanningsRessources, SixteenCoursesSharingPlacesAreOneNumberedCell)
{
    // Sixteen courses of the same teacher at place 5 in the same weeks overlap entirely, so they
    // share one cell; a "(2)" would mean they had been split.
    for (int i = 0; i < 16; ++i)
        Placer(Cours(1, {{GProf, prof1}}), 5, S::Toutes());
    Jours({0});
    O().TousLesJoursSurUnePage[G] = true;
    O().NombreX[G] = O().NombreY[G] = 1;
    O().RessourcesParGrille[G] = 2;
    EXPECT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
    const std::string texte = Texte();
    EXPECT_NE(texte.find("(1)"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("(2)"), std::string::npos) << texte;
}

// MARTIN has 16 courses at one place on Monday and on Tuesday, DURAND on Monday: with every day on one page the
// numbers run per resource across its days; with one day per page they start again with each day.
TEST_F(MoteurPlanningsRessources, NumberedCellsCountPerResourceOrPerDay)
{
    const int32_t placesParJour = InfosBase().NombrePlacesParJour;
    for (int i = 0; i < 16; ++i) {
        Placer(Cours(1, {{GProf, prof1}}), 5, S::Toutes());
        // Places run on through the week, so place 5 of the second day is one full day of places
        // further.
        Placer(Cours(1, {{GProf, prof1}}), placesParJour + 5, S::Toutes());
        Placer(Cours(1, {{GProf, prof2}}), 5, S::Toutes());
    }
    Jours({0, 1});
    O().NombreX[G] = 2;
    O().NombreY[G] = 1;
    O().RessourcesParGrille[G] = 2;
    auto page = [this](int n) {
        return SortieDeCommande("pdftotext -raw -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + Pdf() +
                                "' -");
    };
    auto compte = [](const std::string& texte, const std::string& motif) {
        size_t n = 0;
        for (size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1))
            ++n;
        return n;
    };
    struct Cas {
        bool unePage;
        // For each expected page, how many "(1)" and "(2)" it holds; the vector's size is also the
        // expected page count.
        std::vector<std::pair<size_t, size_t>> unsDeuxParPage;
    };
    // On one page, MARTIN's cells are (1) and (2) and DURAND starts again at (1): two ones, one
    // two. With a page per day, Monday numbers its two cells (1) and (2), and Tuesday's single
    // cell is (1) again.
    for (const Cas& c : {Cas{true, {{2, 1}}}, Cas{false, {{1, 1}, {1, 0}}}}) {
        SCOPED_TRACE(c.unePage);
        O().TousLesJoursSurUnePage[G] = c.unePage;
        ASSERT_EQ(LancerPlanningsRessources(false), IssuePlanningsRessources::Imprime);
        ASSERT_EQ(Pages(), int32_t(c.unsDeuxParPage.size()));
        for (size_t k = 0; k < c.unsDeuxParPage.size(); ++k) {
            const std::string texte = page(int(k) + 1);
            EXPECT_EQ(compte(texte, "(1)"), c.unsDeuxParPage[k].first) << texte;
            EXPECT_EQ(compte(texte, "(2)"), c.unsDeuxParPage[k].second) << texte;
            EXPECT_EQ(compte(texte, "(3)"), 0u) << texte;
        }
    }
}

// The title font lowered one step at a time while the title is too wide; each grid starts again at T.
TEST_F(MoteurPlanningsRessources, ATooWideTitleShrinksAlone)
{
    const auto mesure = [](int32_t h) { return h * 10; };
    EXPECT_EQ(HauteurTitreAjustee(40, 1000, 5, 4, mesure), 40) << "400 × 5/4 < 1000";
    EXPECT_EQ(HauteurTitreAjustee(40, 300, 5, 4, mesure), 23) << "230 × 5/4 = 287 < 300";
    // The limit is strict: at 20, 200 × 3/2 = 300 is still too wide, and at 19, 285 fits. With no
    // width at all nothing fits, and the lowering stops at 1 rather than reaching 0.
    EXPECT_EQ(HauteurTitreAjustee(40, 300, 3, 2, mesure), 19);
    EXPECT_EQ(HauteurTitreAjustee(40, 0, 3, 2, mesure), 1);
}

// The checks before any document: a reversed range, counts the layout divides by, an empty scope.
TEST_F(MoteurPlanningsRessources, RefusedBeforeAnyDocument)
{
    struct Cas {
        const char* nom;
        // Each case spoils one setting of an otherwise printable set of options, so the refusal
        // can be traced to it.
        std::function<void(TOptionsPlanning&)> regler;
        IssuePlanningsRessources issue;
        const char* message;
    };
    const std::vector<Cas> cas = {
        {"première place 5, dernière 3", [](TOptionsPlanning& o) { o.PremiereHeure[G] = 5, o.DerniereHeure[G] = 3; },
         IssuePlanningsRessources::SaisieIncorrecte, "WinPrPlaSaisieParametresIncorrecte"},
        {"largeur des titres 0", [](TOptionsPlanning& o) { o.LargeurTitreLignes[G] = 0; },
         IssuePlanningsRessources::SaisieIncorrecte, "WinPrPlaSaisieParametresIncorrecte"},
        {"ressources par grille 0", [](TOptionsPlanning& o) { o.RessourcesParGrille[G] = 0; },
         IssuePlanningsRessources::SaisieIncorrecte, "WinPrPlaSaisieParametresIncorrecte"},
        {"grilles en largeur 0", [](TOptionsPlanning& o) { o.NombreX[G] = 0; },
         IssuePlanningsRessources::SaisieIncorrecte, "WinPrPlaSaisieParametresIncorrecte"},
        {"sélection vide", [](TOptionsPlanning& o) { o.Parties[0][G] = true; }, IssuePlanningsRessources::AucuneDonnee,
         "WinPrPlaAucuneDonnee"},
    };
    Jours({0});
    const TOptionsPlanning avant = O();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Restores the valid options first, otherwise the previous case's bad value would still be
        // there and cause the refusal.
        O() = avant;
        c.regler(O());
        // The empty selection is only looked at under scope 0; the other cases keep scope 2, which
        // has teachers to print, so they fail on their parameter and not for lack of data.
        PorteeImpressionPlannings() = c.issue == IssuePlanningsRessources::AucuneDonnee ? 0 : 2;
        messages.Recus.clear();
        // Deletes any earlier document so that the final check speaks for this launch; removing a
        // file that does not exist is not an error.
        std::filesystem::remove(Pdf());
        EXPECT_EQ(LancerPlanningsRessources(false), c.issue);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle(c.message));
        EXPECT_FALSE(std::filesystem::exists(Pdf())) << "aucun document";
    }
}

TEST_F(MoteurPlanningsRessources, ADepartmentWithoutTeachersHasNothingToPrint)
{
    // The hooks supply the place and the department that the engine asks for: a department view of
    // teachers whose current department number is 0, so the list comes out empty.
    TInstallationCrochet<std::function<TLieuPlanning()>> lieu{CrochetsDesListesPlanning().LieuCourant, [] {
                                                                  TLieuPlanning l;
                                                                  l.Groupe = "VOK";
                                                                  l.Onglet = "PROF";
                                                                  l.Affichage = "POLE";
                                                                  return l;
                                                              }};
    TInstallationCrochet<std::function<uint32_t()>> pole{CrochetsDesListesPlanning().PoleCourant,
                                                         [] { return uint32_t(0); }};
    Jours({0});
    O().Parties[0][G] = true;
    // This goes through ImprimerLesPlannings, whose message for an empty list differs from the one
    // LancerPlanningsRessources gives for an empty selection.
    ImprimerLesPlannings(true);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
}

// Stands for the wait window's stop button (printing/ui/PatieImp has its own tests): the user asks to stop
// after a given number of checks.
class ProgressionArretee : public ProgressionImpression {
public:
    explicit ProgressionArretee(int32_t apres) : FApres(apres) {}
    // Counted inside a const method, hence mutable; the test reads it afterwards to see how soon
    // the checking stopped.
    mutable int32_t Verifications = 0;
    // With apres = 3 the first three checks answer false and the fourth answers true. Later ones
    // stay true, so outer loops that ask again also stop.
    bool Interrompu() const override { return ++Verifications > FApres; }
    void TexteInfoProgression(const std::string&) override {}
    void Valeur(int32_t) override {}
    void ValeurMin(int32_t) override {}
    void ValeurMax(int32_t) override {}
    void Avancer(int32_t) override {}
    void Afficher() override {}
    void Masquer() override {}

private:
    int32_t FApres;
};

TEST_F(MoteurPlanningsRessources, AStopEndsTheLoopsAndClosesTheDocument)
{
    for (int i = 0; i < 10; ++i)
        Professeur("PROF" + std::to_string(i));
    Jours({0, 1, 2, 3, 4});
    O().TousLesJoursSurUnePage[G] = false;
    O().NombreDeBlocs[G] = 1;
    O().RessourcesParGrille[G] = 2;
    // A limit far beyond the number of checks gives a full run over the same path, whose page
    // count serves as the reference.
    ProgressionArretee jamais(1 << 30);
    ImprimerLesPlannings(true, &jamais);
    const int32_t toutes = Pages();
    // Ten added teachers and the school's two make twelve, so six grids of two for each of the
    // five days: 30 pages.
    EXPECT_EQ(toutes, 5 * 6) << "six grilles de deux professeurs par jour";
    ProgressionArretee arret(3);
    ImprimerLesPlannings(true, &arret);
    EXPECT_GE(Pages(), 1) << "le document est fermé normalement";
    EXPECT_LT(Pages(), toutes);
    // The stop is seen at the fourth check; the limit of 6 leaves two more for enclosing loops to
    // notice it on their way out.
    EXPECT_LE(arret.Verifications, 6) << "plus rien n'est vérifié une fois l'arrêt vu";
}

// Under speed priority the font of a course lowers by halves of the gap to the smallest size: a text that
// fits only at the smallest size is measured at a logarithmic number of sizes.
TEST_F(MoteurPlanningsRessources, SpeedPriorityMeasuresALogarithmicNumberOfSizes)
{
    std::map<bool, size_t> tailles;
    for (bool rapide : {true, false}) {
        // Holds distinct heights, so measuring again at the same size does not count and the set's
        // size is the number of sizes tried.
        std::set<int32_t> mesurees;
        const TMesureTexteBloc mesure = [&](const QString& texte, int32_t hauteur, bool) {
            mesurees.insert(hauteur);
            return int32_t(texte.size()) * hauteur;
        };
        TEtatPlanning e;
        e.HauteurPolice = 66;
        e.HauteurPoliceMin = 2;
        e.ReductionRapide = rapide;
        // The other kinds of text are switched off, leaving the subject as the only text to fit.
        e.SansProfesseurs = e.SansClasses = e.SansGroupes = e.SansSalles = true;
        e.SeuilBloc = 1;
        std::vector<TTexteBloc> textes(1);
        textes[0].Matiere = QStringLiteral("Mathématiques");
        // 13 characters hold in 26 units at height 2 only.
        AjusterTextesBloc(textes, 0, 27, 0, 1000, 1, e, mesure);
        EXPECT_EQ(e.HauteurPolice, 2);
        tailles[rapide] = mesurees.size();
    }
    // The heights tried are 66, 34, 18, 10, 6, 4, 3 and 2, eight in total. The slower mode must
    // try more sizes to reach the same 2.
    EXPECT_LE(tailles[true], 8u) << "66, six halvings of the gap of 64, then the last step";
    EXPECT_GT(tailles[false], tailles[true]);
}

} // namespace win_pr_pla_test
