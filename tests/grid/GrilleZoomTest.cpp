/*
 * Checks the timetable grid TGrilleZoom against settings that are shared by the whole process. A
 * test shapes those settings with Base, then builds the grid with Creer; the order matters because
 * the grid takes its configuration when it is constructed. Most of the later checks drive the grid
 * through its setters and read back columns, blocks, modes or events. The tests on open grids go
 * through a shared register and the current display of the workgroups, so they undo both before
 * they end.
 */
#include "GrilleDeTest.h"
#include "courses/DureeFrequenceCours.h"
#include "grid/CreationBlocManuelle.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/records/Calendriers.h"
#include "model/records/JoursOuvres.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// The placement school; each test shapes the base's grid, then makes the timetable grid.
class GrilleZoomTest : public EcolePlacement {
protected:
    void TearDown() override
    {
        // The grid goes first, while the hour table and the school it was built on still exist.
        grille.reset();
        LibererHoraires();
        EcolePlacement::TearDown();
    }

    // Days of `sequences` sequences of `pas` steps each, starting at 8:00, one step of 30 minutes; the first
    // five days of the week open.
    void Base(int32_t sequences, int32_t pas, bool horaires = true)
    {
        // A reference to the shared settings: what is written here stays in force for grids built
        // later, until something writes it again.
        TypeInfosBase& infos = InfosBase();
        infos.NombreJours = 5;
        infos.NombreHeuresParJour = sequences;
        infos.NombrePlacesParHeure = pas;
        // Needs the three counts above. The loop below relies on NombrePlacesParJour, which Base
        // does not set itself: 10 sequences of 2 steps are expected to give 20.
        CalculerDimensionsGrille(infos);
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        // Drops the table of an earlier Base call, since a test may call Base several times. With
        // `horaires` false the base is then left without a table, though its dimensions are set.
        LibererHoraires();
        if (!horaires)
            return;
        AllouerHoraires();
        for (int32_t p = 0; p < infos.NombrePlacesParJour; ++p) {
            // Times are fractions of a day. Place 3 starts at (8.0 + 1.5) / 24, that is 9:30, and
            // ends at (8.5 + 1.5) / 24, that is 10:00.
            FixerValeurHoraire(GenreHoraireDebut, p, -1, (8.0 + p * 0.5) / 24);
            FixerValeurHoraire(GenreHoraireFin, p, -1, (8.5 + p * 0.5) / 24);
            // A start shows on the first step of its sequence and an end on the last. With 2
            // steps, places 0, 2, 4 show their start and 1, 3, 5 their end. The max keeps the
            // modulo from dividing by zero.
            FixerIndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleGrille, -1, p % std::max(infos.NombrePlacesParHeure, 1) == 0);
            FixerIndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleGrille, -1, (p + 1) % std::max(infos.NombrePlacesParHeure, 1) == 0);
        }
    }
    void Creer()
    {
        // The constructor alone configures the grid, so its own column and row counts can be used
        // at once to size it. Settings a test wants to vary must be written before this point.
        grille = std::make_unique<TGrilleZoom>();
        DimensionnerGrille(*grille, grille->ColCount(), grille->RowCount(), 60, 20);
    }
    // Keeps the texts alone, so that a whole row of titles can be compared with a list of strings
    // in one expectation.
    std::vector<std::string> Titres(const TCadreLibelles::TTitres& titres)
    {
        std::vector<std::string> r;
        for (const auto& t : titres)
            r.push_back(t.Texte.toStdString());
        return r;
    }

    // Owned by the fixture and empty until Creer. The tests that work on several grids hold their
    // own and leave this one null.
    std::unique_ptr<TGrilleZoom> grille;
};

TEST_F(GrilleZoomTest, ConfigurationFromTheBase)
{
    // 10 sequences of 2 steps: 20 places a day, running from 8:00 to 18:00.
    Base(10, 2);
    Creer();
    EXPECT_EQ(grille->ColCount(), 5);
    EXPECT_EQ(grille->RowCount(), 20);
    EXPECT_EQ(grille->CellulesParLigne(), 2);
    EXPECT_EQ(grille->Orientation(), 2);
    std::vector<std::string> jours;
    for (int32_t j = 0; j < 5; ++j)
        jours.push_back(NomJourDeRang(j, true));
    EXPECT_EQ(Titres(grille->TitreColonnes()), jours);
    const auto lignes = Titres(grille->TitreLignes());
    // The titles mark boundaries between rows, so 20 rows have 21 of them. The assertion also
    // protects the indexing below.
    ASSERT_EQ(lignes.size(), 21u);
    EXPECT_EQ(lignes.front(), FormaterHoraire(8.0 / 24));
    // Only the boundaries the base shows in grids have a time: the half hours do not.
    EXPECT_EQ(lignes[1], "");
    EXPECT_EQ(grille->TitreLignes()[1].Infos, nullptr);
    EXPECT_EQ(lignes[2], FormaterHoraire(9.0 / 24));
    // The last title is the end of the last place.
    EXPECT_EQ(lignes.back(), FormaterHoraire(18.0 / 24));
    // The closing boundary has no place starting on it within the day, so its title refers to the
    // end of place 19: (8.5 + 19 * 0.5) = 18:00.
    auto* fin = dynamic_cast<TInfosLibelleHoraire*>(grille->TitreLignes().back().Infos.get());
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->Genre, GenreHoraireFin);
    EXPECT_EQ(fin->Place, 19);
    EXPECT_EQ(grille->VertCadreAdjust(), TCadreAdjust::caBarre);
    EXPECT_TRUE(grille->TitreLignesTransparent());
    EXPECT_FALSE(grille->TitreColonnesTransparent());

    // One column per working day, each starting at its day's first place.
    ASSERT_EQ(grille->NombreJournees(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        // Places are numbered through the whole week, not per day: with 20 a day, column 3 starts
        // at place 60.
        EXPECT_EQ(grille->PremierePlaceJournee(i), static_cast<uint32_t>(20 * i));
        EXPECT_EQ(grille->Journee(i)->NombreLignes(0), 20u);
    }
}

TEST_F(GrilleZoomTest, SequenceTitlesAreCentredOnlyWithOneStepASequence)
{
    struct Cas {
        int32_t pas;
        bool sequences;
        TCadreAdjust attendu;
    };
    // Centring needs both conditions, so each of the last two cases breaks one of them: two steps
    // a sequence, then hours instead of sequence names.
    for (const Cas& c : {Cas{1, true, TCadreAdjust::caCenter}, Cas{2, true, TCadreAdjust::caBarre},
                         Cas{1, false, TCadreAdjust::caBarre}}) {
        SCOPED_TRACE(std::to_string(c.pas) + (c.sequences ? " séquences" : " heures"));
        Base(4, c.pas);
        // Written between Base and Creer, as the new grid reads the choice of titles and the names
        // while it is built.
        InfosBase().AvecSequences = c.sequences;
        InfosBase().Sequences = std::make_unique<TableauSequences>(
            TableauSequences{{"M1", true, true}, {"M2", true, true}, {"", true, true}, {"S2", true, true}});
        Creer();
        EXPECT_EQ(grille->VertCadreAdjust(), c.attendu);
        const auto lignes = Titres(grille->TitreLignes());
        // Hours title the boundaries, one more than the rows: 4 * 1 + 1 = 5. Sequence names title
        // the rows themselves: 4 with one step, 8 with two, where sequence i has its name at index
        // 2 * i + 1, so M2 is at index 3.
        if (!c.sequences) {
            EXPECT_EQ(lignes.size(), static_cast<size_t>(4 * c.pas + 1));
        } else if (c.pas == 1) {
            EXPECT_EQ(lignes, (std::vector<std::string>{"M1", "M2", "", "S2"}));
        } else {
            // In the middle of each sequence; an empty name leaves its row empty.
            EXPECT_EQ(lignes, (std::vector<std::string>{"", "M1", "", "M2", "", "", "", "S2"}));
        }
        // Destroyed before the next pass, whose Base call replaces the hour table this grid was
        // configured from.
        grille.reset();
    }
}

TEST_F(GrilleZoomTest, WithoutHourTableNothingIsConfigured)
{
    // The dimensions are set as usual and only the hour table is absent, so the missing table is
    // what keeps the rows and titles from being configured.
    Base(4, 2, false);
    Creer();
    // The generic grid's 20 rows stay, not the base's 8 places.
    EXPECT_EQ(grille->RowCount(), 20);
    EXPECT_TRUE(grille->TitreColonnes().empty());
    EXPECT_TRUE(grille->TitreLignes().empty());
    // The columns are still one per working day.
    EXPECT_EQ(grille->NombreJournees(), 5);
}

TEST_F(GrilleZoomTest, HourLinesFollowAShiftedAfternoon)
{
    Base(10, 2);
    // Place 9 is odd, hence in the middle of a two-step sequence. An even value would leave both
    // expected lists identical and the test would show nothing.
    InfosBase().MiJournee.DebutApresMidi = 9;
    struct Cas {
        bool decale;
        std::vector<int32_t> pleines;
    };
    for (const Cas& c : {Cas{true, {0, 2, 4, 6, 8, 9, 11, 13, 15, 17, 19}}, Cas{false, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}}}) {
        InfosBase().HeuresPleines = c.decale;
        Creer();
        std::vector<int32_t> pleines;
        for (int32_t i = 0; i < 20; ++i) {
            // Lines that are not full must be half lines, so all 20 are checked and not just those
            // listed.
            const TSeparateurGrille s = grille->Separateur(ds_Horizontale, i);
            if (s == TSeparateurGrille::ssPlein)
                pleines.push_back(i);
            else
                EXPECT_EQ(s, TSeparateurGrille::ssDemi) << i;
        }
        EXPECT_EQ(pleines, c.pleines);
    }
}

TEST_F(GrilleZoomTest, ColumnOperations)
{
    Base(4, 2);
    Creer();
    // The kind is set before the resource because a change of kind clears the resource, as the
    // column checks below show.
    grille->FixerTypeGrille(TypeGrille::Professeur);
    grille->FixerRessourceGrille(prof2);
    EXPECT_EQ(grille->TypeGrille(), TypeGrille::Professeur);
    EXPECT_EQ(grille->PremiereRessource(), prof2);

    grille->FixerAlternanceJournee(1, 0);
    EXPECT_EQ(grille->AlternanceJournee(1), 0);
    // 3 is not accepted and is dropped silently: the column keeps the 0 it had, without falling
    // back to a default.
    grille->FixerAlternanceJournee(1, 3);
    EXPECT_EQ(grille->AlternanceJournee(1), 0);

    // Another kind clears the column's resource; the same kind keeps it.
    grille->FixerTypeJournee(0, TypeGrille::Professeur);
    EXPECT_EQ(grille->RessourceJournee(0), prof2);
    // Clearing is local to the column: column 0 loses its resource while the grid's own, read by
    // PremiereRessource, is still prof2.
    grille->FixerTypeJournee(0, TypeGrille::Salle);
    EXPECT_EQ(grille->RessourceJournee(0), 0u);
    EXPECT_EQ(grille->PremiereRessource(), prof2);

    const TypeDomaineHebdomadaire a = SemainesA();
    // The grid's domain is handed down to its columns, so both levels are read back.
    grille->ChangerDomaine(a);
    TypeDomaineHebdomadaire domaine;
    grille->Domaine(domaine);
    EXPECT_EQ(domaine, a);
    for (int32_t i = 0; i < grille->NombreJournees(); ++i)
        EXPECT_EQ(grille->SemainesJournee(i), a);

    // Asked for OptionNormaux alone, the grid ends up with OptionSansAnnules too; the expected
    // value is therefore the union of the two flags.
    grille->OptionsJourneesAvecDeux(TVokJourneeRessource::OptionNormaux);
    EXPECT_EQ(grille->OptionGrille(), TVokJourneeRessource::OptionNormaux | TVokJourneeRessource::OptionSansAnnules);

    // Puts the grid back to kind 0, alternation 2 and no resource, and leaves no column behind:
    // index 3, valid a moment ago, is outside in the check that ends this test.
    grille->LibererJournees();
    EXPECT_EQ(grille->TypeGrille(), 0);
    EXPECT_EQ(grille->AlternanceGrille(), 2);
    EXPECT_EQ(grille->PremiereRessource(), 0u);
    // An index outside changes nothing.
    grille->FixerRessourceJournee(3, prof1);
    EXPECT_EQ(grille->RessourceJournee(3), 0u);
}

TEST_F(GrilleZoomTest, CoursesInTheColumnsAndNoBlocksInDiagnosticOrOccupation)
{
    Base(4, 2);
    Creer();
    grille->FixerTypeGrille(TypeGrille::Professeur);
    grille->FixerRessourceGrille(prof2);
    // The shell's current resource, as the teachers' list makes it while this grid shows: the modes take
    // the columns' resource from it.
    TInstallationCrochet ressource(RessourceCourante(), TRessourceCourante{prof2, 0});
    const uint32_t c = Cours(2, {{GProf, prof2}});
    // With 8 places a day, 8 + 2 is row 2 of the second day, so the block is expected in column 1.
    // Its Place is the number in the week, 10, and not the row.
    Placer(c, 8 + 2, TypeDomaineHebdomadaire::Toutes());
    // Placing the course in the base does not touch the grid: the block appears once
    // AjouterCoursAuxJournees is called.
    EXPECT_EQ(grille->BlocDuCours(c), nullptr);
    grille->AjouterCoursAuxJournees(c);
    TBloc* bloc = grille->BlocDuCours(c);
    ASSERT_NE(bloc, nullptr);
    EXPECT_EQ(bloc->Journee(), grille->Journee(1));
    EXPECT_EQ(bloc->Place, 10u);

    // Both modes take the blocks away while they are on and must bring them back when they end,
    // with no new call to AjouterCoursAuxJournees.
    for (auto fixer : {&TCustomGrilleZoom::FixerModeDiagnostic, &TCustomGrilleZoom::FixerModeOccupation}) {
        (grille.get()->*fixer)(true);
        EXPECT_EQ(grille->BlocDuCours(c), nullptr);
        (grille.get()->*fixer)(false);
        EXPECT_NE(grille->BlocDuCours(c), nullptr);
    }

    grille->RetirerCoursDesJournees(c);
    EXPECT_EQ(grille->BlocDuCours(c), nullptr);
}

TEST_F(GrilleZoomTest, PositionUnderThePointer)
{
    Base(4, 2);
    Creer();
    QWidget* zone = grille->ZoneDessin();
    // The grid is asked in screen coordinates, whereas the cell rectangles are relative to the
    // drawing area, hence the mapToGlobal.
    auto position = [&](QPoint p, TPositionGrilleZoom& pos) { return grille->PositionSousSouris(zone->mapToGlobal(p), pos); };
    TPositionGrilleZoom pos;
    // Column 2, row 3: the left and right halves of the cell when both halves show.
    const QRect cellule = grille->RectangleCellule({2, 3});
    ASSERT_TRUE(position(cellule.topLeft() + QPoint(5, 5), pos));
    EXPECT_EQ(pos.Journee, 2);
    EXPECT_EQ(pos.Place, 2u * 8 + 3);
    EXPECT_EQ(pos.Demi, 0);
    ASSERT_TRUE(position(QPoint(cellule.right() - 5, cellule.top() + 5), pos));
    EXPECT_EQ(pos.Demi, 1);
    // One half shown: the grid's.
    grille->FixerAlternanceGrille(0);
    // The same point as just before, which gave half 1: with a single half shown, the side of the
    // cell no longer counts.
    ASSERT_TRUE(position(QPoint(cellule.right() - 5, cellule.top() + 5), pos));
    EXPECT_EQ(pos.Demi, 0);
    EXPECT_FALSE(position(QPoint(-5, -5), pos));
}

TEST_F(GrilleZoomTest, WhatACellStandsFor)
{
    Base(4, 2);
    Creer();
    grille->FixerTypeGrille(TypeGrille::Classe);
    grille->FixerRessourceGrille(classe1);
    // This change of kind leaves column 2 without a resource, while the other columns keep
    // classe1.
    grille->FixerTypeJournee(2, TypeGrille::Eleve);
    struct Cas {
        int32_t colonne, ligne;
        bool trouve;
        uint32_t place;
        uint8_t genre;
        uint32_t ressource;
    };
    // Cell (1, 3) is place 8 + 3 = 11 of classe1. Cell (2, 0) is found at place 16 but with kind
    // and resource 0, so a caller must not take success to mean that there is a resource. Columns
    // 5 and -1 lie just past either end.
    for (const Cas& c : {Cas{1, 3, true, 8 + 3, GClasse, classe1}, Cas{2, 0, true, 16, 0, 0},
                         Cas{5, 0, false, 0, 0, 0}, Cas{-1, 2, false, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.colonne) + "," + std::to_string(c.ligne));
        uint32_t place = 0, ressource = 0;
        uint8_t genre = 0;
        TVokJourneeRessource* journee = nullptr;
        ASSERT_EQ(grille->PlaceEtRessourceDeCellule(c.colonne, c.ligne, place, genre, ressource), c.trouve);
        EXPECT_EQ(grille->JourneeDeCellule(c.colonne, c.ligne, journee), c.trouve);
        // For a cell that is not found only the two return values are checked; nothing is required
        // of the output parameters.
        if (!c.trouve)
            continue;
        EXPECT_EQ(journee, grille->Journee(c.colonne));
        EXPECT_EQ(place, c.place);
        EXPECT_EQ(genre, c.genre);
        EXPECT_EQ(ressource, c.ressource);
    }
}

TEST_F(GrilleZoomTest, ModesAndTheirExclusions)
{
    Base(4, 2);
    Creer();
    // The values index the array of setters below, so both must keep the same order. Nombre stays
    // last, as it is the count.
    enum Mode { Permutation, Comptes, Eleves, Diagnostic, Occupation, Nombre };
    using Fixer = void (TCustomGrilleZoom::*)(bool);
    const Fixer fixer[Nombre] = {&TCustomGrilleZoom::FixerModePermutation, &TCustomGrilleZoom::FixerModeComptes,
                                 &TCustomGrilleZoom::FixerModeEleves, &TCustomGrilleZoom::FixerModeDiagnostic,
                                 &TCustomGrilleZoom::FixerModeOccupation};
    std::vector<std::string> evenements;
    // Makes a handler that adds its letter with + or - to one common list, so the order of events
    // between different modes can be compared. It keeps the bare pointer `nom`, which suits the
    // string literals passed here.
    auto noter = [&](const char* nom) {
        return [&evenements, nom](QObject*, bool v) { evenements.push_back(std::string(nom) + (v ? "+" : "-")); };
    };
    grille->SurModePermutationChange = noter("P");
    grille->SurModeComptesChange = noter("C");
    grille->SurModeElevesChange = noter("E");
    grille->SurModeDiagnosticChange = noter("D");
    grille->SurModeOccupationChange = noter("O");
    // Letters come in a fixed order, whatever the order in which the modes were entered:
    // Permutation then Diagnostic, or the reverse, both read "PD".
    auto etat = [&] {
        return std::string(grille->ModePermutation() ? "P" : "") + (grille->ModeComptes() ? "C" : "") +
               (grille->ModeEleves() ? "E" : "") + (grille->ModeDiagnostic() ? "D" : "") +
               (grille->ModeOccupation() ? "O" : "") + (grille->ModeSemainesCours() ? "S" : "");
    };
    // The modes to enter first, in order, then the one change under test with the state and the
    // events it must give.
    struct Cas {
        std::vector<Mode> avant;
        Mode mode;
        bool valeur;
        std::string etat;
        std::vector<std::string> evenements;
    };
    // A mode that has to leave reports it before the new one reports its entry. Diagnostic and
    // Occupation rest on the mode below: ending Comptes ends Diagnostic first, giving "D-" then
    // "C-". Entering Diagnostic keeps Permutation, whereas entering Occupation ends it.
    const std::vector<Cas> cas = {
        {{}, Permutation, true, "P", {"P+"}},
        {{Comptes}, Permutation, true, "P", {"C-", "P+"}},
        {{Permutation}, Comptes, true, "C", {"P-", "C+"}},
        {{Eleves}, Comptes, true, "C", {"E-", "C+"}},
        {{Comptes, Diagnostic}, Comptes, false, "", {"D-", "C-"}},
        {{Diagnostic}, Eleves, true, "E", {"D-", "E+"}},
        {{Eleves, Occupation}, Eleves, false, "", {"O-", "E-"}},
        {{Diagnostic, Permutation}, Occupation, true, "O", {"D-", "P-", "O+"}},
        {{Permutation}, Diagnostic, true, "PD", {"D+"}},
        // Unchanged: silent.
        {{Comptes}, Comptes, true, "C", {}},
        {{}, Occupation, false, "", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.etat + " " + std::to_string(c.mode));
        // One grid serves all the cases, so every mode is switched off before the starting state
        // is built.
        for (int m = 0; m < Nombre; ++m)
            (grille.get()->*fixer[m])(false);
        for (Mode m : c.avant)
            (grille.get()->*fixer[m])(true);
        // Forgets the events raised while preparing the case, leaving those of the single change
        // below.
        evenements.clear();
        (grille.get()->*fixer[c.mode])(c.valeur);
        EXPECT_EQ(etat(), c.etat);
        EXPECT_EQ(evenements, c.evenements);
    }

    // Counts and swap leave the course-weeks mode.
    for (Mode m : {Permutation, Comptes, Eleves}) {
        for (int i = 0; i < Nombre; ++i)
            (grille.get()->*fixer[i])(false);
        // Entered again on each pass, because the mode tested in the previous pass has ended it.
        grille->ModeSemainesDuCours(true);
        (grille.get()->*fixer[m])(true);
        EXPECT_FALSE(grille->ModeSemainesCours()) << m;
    }
}

TEST_F(GrilleZoomTest, ColumnsFollowingScrollingAreActiveOnlyInView)
{
    Base(4, 2);
    // Creer is not used here: the option is set between construction and sizing, and the size
    // leaves just two of the five columns in view.
    grille = std::make_unique<TGrilleZoom>();
    grille->FixerColonnesSuiventDefilement(true);
    DimensionnerGrille(*grille, 5, 8, 60, 20, 2, 8);
    // The activity of the columns is read after a paint, once the grid has worked out what is in
    // view.
    grille->ZoneDessin()->repaint();
    std::string actifs;
    for (int32_t i = 0; i < grille->NombreJournees(); ++i)
        actifs += grille->Journee(i)->Actif() ? '1' : '0';
    EXPECT_EQ(actifs, "11000");
    grille->AllerAColonne(3);
    grille->ZoneDessin()->repaint();
    // Lets the events queued by the scrolling run before the columns are read. Columns 3 and 4 are
    // then the two in view.
    QCoreApplication::processEvents();
    actifs.clear();
    for (int32_t i = 0; i < grille->NombreJournees(); ++i)
        actifs += grille->Journee(i)->Actif() ? '1' : '0';
    EXPECT_EQ(actifs, "00011");
}

TEST_F(GrilleZoomTest, GridIsTheContextOfItsBlocks)
{
    Base(4, 2);
    Creer();
    EXPECT_EQ(grille->TypeContexte(), NatureGrille::Zoom);
    EXPECT_EQ(grille->IndiceJournee(grille->Journee(3)), 3);
    EXPECT_EQ(grille->Calendrier(), CalendrierSansLibelle());
}

// A grid that records its selection being hidden.
class GrilleEnregistreuse : public TGrilleZoom {
public:
    // Keeps a reference to the journal, which must outlive the grid. Sharing one journal among
    // several grids is what makes the order between them visible.
    GrilleEnregistreuse(std::vector<std::string>& journal, std::string nom) : FJournal(journal), FNom(std::move(nom)) {}
    void MasquerSelection() override
    {
        FJournal.push_back(FNom);
        // The real hiding still takes place; the override just notes the name before it.
        TGrilleZoom::MasquerSelection();
    }

private:
    std::vector<std::string>& FJournal;
    std::string FNom;
};

TEST_F(GrilleZoomTest, OpenGridsAreReachedInOrder)
{
    Base(4, 2);
    // The main window's current display, chosen in its workgroups: the teachers' timetable, then the
    // weekly timetable updated by the absences.
    TGroupesDeTravailVOK groupes;
    groupes.CreerGroupesDeTravail(true);
    FixerGroupesDeTravailVOK(&groupes);
    QWidget panneau;
    panneau.resize(800, 600);
    // Undoes the display even when an assertion leaves the test early. Declared after `groupes`
    // and `panneau`, it is destroyed before them, so both references are still valid in its
    // destructor.
    struct Fin {
        TGroupesDeTravailVOK& groupes;
        QWidget& panneau;
        ~Fin()
        {
            groupes.ChangerAffichage(nullptr, &panneau);
            // The window is deleted through a posted event. It has to be delivered here, before
            // the global pointer is cleared and the workgroups disappear.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            FixerGroupesDeTravailVOK(nullptr);
        }
    } fin{groupes, panneau};
    // Switches the display and at once delivers the deferred deletions, so that the previous
    // window does not linger among the open grids.
    const auto afficher = [&](const char* nom) {
        TOnglet* onglet = groupes.GroupeVOK("VOK")->Onglets()->OngletParNom("PROF");
        groupes.ChangerAffichage(dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom(nom)), &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    afficher("VOK");
    ASSERT_EQ(CrochetsDesBlocsGrille().AffichageCourant(), AffichageGrille::GrilleEmploiDuTemps);
    std::vector<std::string> journal;
    // Registered out of order; two panes.
    auto absences = std::make_unique<GrilleEnregistreuse>(journal, "absences");
    auto complexe = std::make_unique<GrilleEnregistreuse>(journal, "complexe");
    auto volet1 = std::make_unique<GrilleEnregistreuse>(journal, "volet1");
    auto chercheur = std::make_unique<GrilleEnregistreuse>(journal, "chercheur");
    auto planning = std::make_unique<GrilleEnregistreuse>(journal, "planning");
    auto volet2 = std::make_unique<GrilleEnregistreuse>(journal, "volet2");
    // Grids are reached by role, then by order of registration within a role: volet1 comes before
    // volet2. Registering volet2 twice must not make it reached twice.
    InscrireGrilleOuverte(absences.get(), GrilleOuverte::AbsencesClasse);
    InscrireGrilleOuverte(complexe.get(), GrilleOuverte::EditeurComplexe);
    InscrireGrilleOuverte(volet1.get(), GrilleOuverte::Volet);
    InscrireGrilleOuverte(chercheur.get(), GrilleOuverte::ChercheurSolutions);
    InscrireGrilleOuverte(planning.get(), GrilleOuverte::Planning);
    InscrireGrilleOuverte(volet2.get(), GrilleOuverte::Volet);
    InscrireGrilleOuverte(volet2.get(), GrilleOuverte::Volet);

    MasquerSelectionDansLesGrilles();
    // "absences" is missing because the class absences grid is not the current display. Panes
    // opened by the timetable window itself do not write to the journal, so they cannot appear
    // here.
    EXPECT_EQ(journal, (std::vector<std::string>{"volet1", "volet2", "planning", "chercheur", "complexe"}));

    // Without the grid window as the current display, only the others; a grid destroyed leaves.
    afficher("VOKACTUALISE");
    ASSERT_EQ(CrochetsDesBlocsGrille().AffichageCourant(), AffichageGrille::GrilleAbsencesClasse);
    // Destroyed without being unregistered: the grid has to leave the register by itself, or the
    // next call would reach a dead object.
    chercheur.reset();
    journal.clear();
    MasquerSelectionDansLesGrilles();
    EXPECT_EQ(journal, (std::vector<std::string>{"planning", "complexe", "absences"}));

    // A course placed reaches the columns of every grid, the panes' and the planning's followers after them.
    afficher("VOK");
    std::vector<std::string> suites;
    Installer(CrochetsDeGrilleZoom().ApresMiseAJourVolets, [&] { suites.push_back("volets"); });
    Installer(CrochetsDeGrilleZoom().ApresMiseAJourPlanning, [&] { suites.push_back("planning"); });
    // Goes through the register, so `absences`, left out under this display, receives neither kind
    // nor resource.
    for (TCustomGrilleZoom* g : GrillesOuvertes()) {
        g->FixerTypeGrille(TypeGrille::Professeur);
        g->FixerRessourceGrille(prof2);
    }
    const uint32_t c = Cours(2, {{GProf, prof2}});
    Placer(c, 2, TypeDomaineHebdomadaire::Toutes());
    // With true the course is put into the grids; with false, further down, it is taken out again.
    MettreAJourCoursDansLesGrilles(c, true);
    EXPECT_EQ(suites, (std::vector<std::string>{"volets", "planning"}));
    for (TCustomGrilleZoom* g : {volet1.get(), volet2.get(), planning.get(), complexe.get()})
        EXPECT_NE(g->BlocDuCours(c), nullptr);
    EXPECT_EQ(absences->BlocDuCours(c), nullptr);

    // Marks follow each grid's selected courses; the unplaced-courses window follows once.
    int nonPlaces = 0;
    Installer(CrochetsDePlacementGrille().ActualiserFenetreCoursNonPlaces, [&] { ++nonPlaces; });
    volet1->FixerCoursSelectionnes({c});
    // Marks the block without making the course one of the selected courses of `planning`. The
    // next call must therefore remove this mark, while volet1, whose selection holds the course,
    // gets one.
    planning->MarquerBlocsCours({c});
    MarquerCoursDansLesGrilles({c});
    EXPECT_TRUE(volet1->BlocDuCours(c)->Forme()->Marque);
    EXPECT_FALSE(volet2->BlocDuCours(c)->Forme()->Marque);
    EXPECT_FALSE(planning->BlocDuCours(c)->Forme()->Marque);
    EXPECT_EQ(nonPlaces, 1);
    // The week value of the course's blocks changes in the panes only.
    ChangerSemainesCoursDansLesGrilles(c, 0);
    EXPECT_EQ(volet1->BlocDuCours(c)->Forme()->ValeurSemaines, 0);
    EXPECT_EQ(volet2->BlocDuCours(c)->Forme()->ValeurSemaines, 0);
    // The planning's block keeps its week value of 1, which shows that the change stopped at the
    // panes.
    EXPECT_EQ(planning->BlocDuCours(c)->Forme()->ValeurSemaines, 1);
    MettreAJourCoursDansLesGrilles(c, false);
    EXPECT_EQ(volet1->BlocDuCours(c), nullptr);

    // `chercheur` is not in the list, having left the register when it was destroyed.
    for (auto* g : {absences.get(), complexe.get(), volet1.get(), planning.get(), volet2.get()})
        DesinscrireGrilleOuverte(g);
    // The timetable window's own panes leave with it.
    groupes.ChangerAffichage(nullptr, &panneau);
    // The panes leave when their window is really deleted, so the register is empty only after
    // this delivery.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(GrillesOuvertes().empty());
}

// A placed course whose length changes is taken out of the open grids while it changes, and comes back in them
// at its place with its new length.
TEST_F(GrilleZoomTest, APlacedCourseWhoseLengthChangesKeepsItsBlockInTheOpenGrids)
{
    Base(4, 2);
    std::vector<std::string> journal;
    auto planning = std::make_unique<GrilleEnregistreuse>(journal, "planning");
    InscrireGrilleOuverte(planning.get(), GrilleOuverte::Planning);
    // The grid must show prof2 before the course is sent to it, since the block goes to the
    // columns of the resource concerned.
    planning->FixerTypeGrille(TypeGrille::Professeur);
    planning->FixerRessourceGrille(prof2);
    const uint32_t c = Cours(2, {{GProf, prof2}});
    Placer(c, 2, TypeDomaineHebdomadaire::Toutes());
    MettreAJourCoursDansLesGrilles(c, true);
    ASSERT_NE(planning->BlocDuCours(c), nullptr);
    // Makes the course the current one, on which AffecterDureeCoursCourant works without being
    // given a number.
    ASSERT_TRUE(ChercherCours(c));
    EXPECT_TRUE(AffecterDureeCoursCourant(3));
    // Looked up again so that the length read below is that of this course, whatever the change
    // left as current.
    ASSERT_TRUE(ChercherCours(c));
    EXPECT_EQ(TableCoursCourante()->Duree, 3u);
    EXPECT_NE(planning->BlocDuCours(c), nullptr);
    DesinscrireGrilleOuverte(planning.get());
}

TEST_F(GrilleZoomTest, TheFirstShowingGivesTheGridTheCourseEditorsDrawingOfNewCourses)
{
    // The teachers' timetable as the main window's current display, chosen in its workgroups.
    TGroupesDeTravailVOK groupes;
    groupes.CreerGroupesDeTravail(true);
    FixerGroupesDeTravailVOK(&groupes);
    QWidget panneau;
    panneau.resize(800, 600);
    panneau.show();
    // Same role and same constraint as in the previous workgroup test: declared after what it
    // refers to, so destroyed first.
    struct Fin {
        TGroupesDeTravailVOK& groupes;
        QWidget& panneau;
        ~Fin()
        {
            groupes.ChangerAffichage(nullptr, &panneau);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            FixerGroupesDeTravailVOK(nullptr);
        }
    } fin{groupes, panneau};
    TGroupeDeTravailVOK* vok = groupes.GroupeVOK("VOK");
    ASSERT_NE(vok, nullptr);
    TOnglet* onglet = vok->Onglets()->OngletParNom("PROF");
    ASSERT_NE(onglet, nullptr);
    auto* affichage = dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom("VOK"));
    ASSERT_NE(affichage, nullptr);
    groupes.ChangerAffichage(affichage, &panneau);
    ASSERT_NE(groupes.FicheAffichageCourante(), nullptr);
    QCoreApplication::processEvents();

    // The course editors' drawing of new courses, a unit above the grid.
    TGrilleZoom grille;
    grille.resize(400, 300);
    std::vector<bool> demandes;
    // Installed once the display is open, so that requests made by its own grids while opening are
    // not counted. The empty pointer returned gives the grid no drawing object, which lets the
    // second showing prove that it does not ask again.
    TInstallationCrochet<decltype(CrochetsGrilleZoom::CreationBlocManuelleCours)> creation{
        CrochetsDeGrilleZoom().CreationBlocManuelleCours, [&](TCustomGrille& g, bool substitutions) {
            EXPECT_EQ(&g, static_cast<TCustomGrille*>(&grille));
            demandes.push_back(substitutions);
            return std::shared_ptr<ICreationBlocManuelle>();
        }};
    grille.show();
    // A single request, made during show itself, with `substitutions` false.
    ASSERT_EQ(demandes, std::vector<bool>{false});
    // Once only, even when the grid shows again without it.
    grille.hide();
    grille.show();
    EXPECT_EQ(demandes.size(), 1u);
    // Without a current display nothing is asked.
    groupes.ChangerAffichage(nullptr, &panneau);
    ASSERT_EQ(groupes.FicheAffichageCourante(), nullptr);
    // A new grid, because the first has already asked and would stay silent anyway. The count
    // remaining at 1 is thus due to the absence of a display.
    TGrilleZoom autre;
    autre.show();
    EXPECT_EQ(demandes.size(), 1u);
}

} // namespace
} // namespace vok::test
