/*
 * Checks the alignment of forecast services on three levels: the arithmetic that splits a grid
 * cell into parts, the edition of one alignment (Preparer, Enlever, Valider) and the class grid
 * with its selection. The fixture puts three classes on one level and gives each service it
 * creates a course of its own. Tests then align services directly or through an edition, or click
 * in the grid, and read the result back from the records. The grid's lines, classes and level are
 * shared by the whole program, so they are reset around each test.
 */
#include "forecast/ui/FicAffPreparationAlignement.h"
#include "forecast/ui/FicAlignement.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <set>
#include <vector>

namespace fic_alignement_test {

// One hour as a fraction of a day, the unit of the stored durations; the helpers take hours and
// multiply by it.
constexpr double H = 1.0 / 24;

class FicAlignementTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // With an hour of H and a place of H / 2, each hour covers two places.
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        maths = Matiere("MATHS");
        anglais = Matiere("ANGLAIS");
        classe3 = Classe("5A");
        niveau3 = NiveauDeRang(3);
        // The level is changed on the current class, so each class is first made current. Sharing
        // one level lets the grid show all three as columns.
        for (uint32_t c : {classe1, classe2, classe3}) {
            ASSERT_TRUE(cadre::Chercher(TableClasse, c));
            ASSERT_TRUE(ModifierNiveauClasseCourante(niveau3, false));
        }
        // The class list and the level are global; starting from an empty list and level 0 keeps
        // an earlier choice from deciding the columns.
        LibererListeCardinaux(ClassesAlignement());
        NiveauAlignement = 0;
    }
    void TearDown() override
    {
        // The window is destroyed before the shared lines and lists it displays are released, and
        // the base class closes the tables last.
        fiche.reset();
        LibererListeCardinaux(ClassesAlignement());
        NiveauAlignement = 0;
        NiveauPreparation = 0;
        FamilleTriAlignement = 0;
        LibererLignesMatieres();
        LibererProfesseursDesServices();
        EcolePlacement::TearDown();
    }
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t Service(uint32_t classe, uint32_t matiere, double classeH, double dedoubleeH = 0,
                            double reduiteH = 0, uint32_t professeur = 0)
    {
        // The current record is reset, filled in, then added; its number can be read only after
        // the addition. The last step gives the service its own course, which the alignment tests
        // later expect to be replaced or kept.
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->Professeur = professeur;
        s->DureeClasse = classeH * H;
        s->DureeDedoublee = dedoubleeH * H;
        s->DureeReduite = reduiteH * H;
        s->Effectif = 25;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        const uint32_t n = NumeroServicePrevisionnelCourant();
        EXPECT_TRUE(CreerCoursPrevisionnelDeService(n, 0));
        return n;
    }
    static uint32_t AlignementDe(uint32_t s)
    {
        // A service does not point to its alignment: it points to a subject alignment, which in
        // turn points to the alignment. 0 means that the service is not aligned.
        const uint32_t am = LireServicePrevisionnel(s).AlignementMatierePrevisionnel;
        return am == 0 ? 0 : LireAlignementMatierePrevisionnel(am).AlignementPrevisionnel;
    }
    static uint32_t Aligner(std::vector<uint32_t> services)
    {
        TListeCardinaux liste{};
        // The list is built through sorted insertion, so the services may be passed in any order.
        // It owns memory and has to be released after the call.
        for (uint32_t s : services)
            AjouterDansListeTriee(s, liste);
        EXPECT_TRUE(AlignerServices(liste, PaletteAlignements[3]));
        LibererListeCardinaux(liste);
        return AlignementDe(services.front());
    }
    static std::vector<uint32_t> Services(const TEditionAlignement& e)
    {
        std::vector<uint32_t> s;
        for (const TLigneAlignementEdite& l : e.Lignes())
            s.push_back(l.Service);
        return s;
    }
    // The sons of a father, each with its hours of one kind.
    static std::vector<uint32_t> Fils(uint32_t pere)
    {
        std::vector<uint32_t> fils;
        // Sons are found by trying service numbers, so a son numbered above 400 would be missed;
        // this is ample for the few services a test creates.
        for (uint32_t s = 1; s <= 400; ++s)
            if (ServicePrevisionnelExiste(s) && s != pere && LireServicePrevisionnel(s).NumeroServicePere == pere)
                fils.push_back(s);
        return fils;
    }
    // A father without sons is aligned through the son that takes its hours.
    static uint32_t AlignementFinal(uint32_t s)
    {
        // Only the first son is looked at, which suits services with hours of a single kind; with
        // several kinds, the sons may be in different alignments.
        const std::vector<uint32_t> fils = Fils(s);
        return fils.empty() ? AlignementDe(s) : AlignementDe(fils.front());
    }
    void Ouvrir()
    {
        fiche = std::make_unique<TFicheAlignementClasse>();
        // Replaces the class dialog: an empty choixClasses acts as a cancelled dialog, otherwise
        // its positions are the classes chosen. It is read at each call, so a test can change it
        // after opening.
        fiche->ChoisirClasses = [this](std::vector<uint32_t>& positions) {
            if (choixClasses.empty())
                return false;
            positions = choixClasses;
            return true;
        };
        fiche->resize(1200, 700);
        fiche->show();
        fiche->Entrer();
        fiche->Placer(TypeTailleAffichage{}, TRectangleAffichage{0, 0, 1200, 700});
        QApplication::processEvents();
    }
    // A click in the middle of part `index` (from 1) of the cell of a class on a row.
    void Cliquer(size_t ligne, uint32_t classe, uint32_t index, bool ctrl)
    {
        size_t colonne = 0;
        // ClassesAlignement holds positions in the class table, not class numbers, so the class is
        // converted before the search.
        while (colonne < ClassesAlignement().Nombre && ClassesAlignement().Elements[colonne] != Position(classe))
            ++colonne;
        ASSERT_LT(colonne, ClassesAlignement().Nombre);
        TVokStringList* l = fiche->ListeAlignementClasse->Liste();
        // Grid column 0 holds the subjects and the first rows are titles, so both indexes are
        // shifted to reach the cell.
        const QRect r = l->RectangleCellule(int32_t(colonne) + 1, int32_t(ligne) + l->FixedRows());
        ASSERT_GT(r.width(), 0);
        const uint32_t n = uint32_t(LignesMatieres()[ligne].Cellules[colonne].size());
        int32_t gauche = 0, largeur = 0;
        // The same function that lays out the cell gives the part to click. It counts parts from
        // 0, hence index - 1. For the third of three services in 100 pixels, the click falls at 66
        // + 34 / 2 = 83.
        PartieDeCellule(r.width(), n, index - 1, gauche, largeur);
        fiche->ListeAlignementClasseSurSelection(r.left() + gauche + largeur / 2, r.top() + r.height() / 2, ctrl);
    }
    static size_t LigneDe(uint32_t matiere)
    {
        const auto& lignes = LignesMatieres();
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].Matiere == matiere)
                return i;
        // Not found is the largest size_t, which must not be used as an index.
        return size_t(-1);
    }
    static uint32_t Position(uint32_t classe) { return XiPositionDeArticle(cadre::Handle(TableClasse), classe, 3); }

    uint32_t maths = 0, anglais = 0, classe3 = 0, niveau3 = 0;
    std::vector<uint32_t> choixClasses;
    std::unique_ptr<TFicheAlignementClasse> fiche;
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
};

// The clicked part follows the parts the cell is drawn in, whatever the width, and never passes the count
// (a click at x 99 of three services in 100 pixels read the fourth).
TEST(PartiesDeCellule, TheClickedServiceIsThePartDrawnUnderTheMouse)
{
    // The pairs cover an even split, a single service, divisions with a remainder, and fewer
    // pixels than services.
    for (const auto& [largeur, nombre] : {std::pair{100, 3u}, {100, 1u}, {120, 7u}, {101, 2u}, {5, 8u}}) {
        for (int32_t x = 0; x < largeur; ++x) {
            const uint32_t index = IndexServiceClique(x, largeur, nombre);
            ASSERT_GE(index, 1u);
            ASSERT_LE(index, nombre);
            int32_t gauche = 0, largeurPartie = 0;
            PartieDeCellule(largeur, nombre, index - 1, gauche, largeurPartie);
            // With 5 pixels for 8 services not every part can have a pixel, so only the bounds of
            // the index are checked there.
            if (largeur >= int32_t(nombre))
                EXPECT_TRUE(x >= gauche && x < gauche + largeurPartie) << largeur << " " << nombre << " x " << x;
        }
    }
    // The third part runs from 66 to 99, so x 99 is still the third service. Clicks outside the
    // cell are brought back to the last or the first part.
    EXPECT_EQ(IndexServiceClique(99, 100, 3), 3u);
    EXPECT_EQ(IndexServiceClique(250, 100, 3), 3u);
    EXPECT_EQ(IndexServiceClique(-4, 100, 3), 1u);
    int32_t gauche = 0, largeur = 0;
    PartieDeCellule(100, 3, 2, gauche, largeur);
    // The remainder goes to the last part: 100 pixels for three services leave 34 from 66 on, so
    // the parts fill the cell without a gap.
    EXPECT_EQ(gauche, 66);
    EXPECT_EQ(largeur, 34);
}

TEST_F(FicAlignementTest, OpeningOnOneServiceOfAnAlignmentListsTheWholeAlignment)
{
    const uint32_t a1 = Service(classe1, maths, 2), a2 = Service(classe2, maths, 2), a3 = Service(classe3, anglais, 2);
    const uint32_t alignement = Aligner({a1, a2, a3});
    ASSERT_NE(alignement, 0u);
    TEditionAlignement e;
    // No alignment number is given and only a2 is named: Preparer has to find the alignment
    // through the service and add a1 and a3 itself.
    e.Preparer(0, {a2}, CouleurAlignementAucune);
    const std::vector<uint32_t> s = Services(e);
    EXPECT_EQ(std::set<uint32_t>(s.begin(), s.end()), (std::set<uint32_t>{a1, a2, a3}));
    EXPECT_EQ(e.NombreServicesGardes(), 3u);
    // By subject then class: the two MATHS rows form one group of two.
    for (const TLigneAlignementEdite& l : e.Lignes())
        EXPECT_EQ(l.TailleGroupe, l.Matiere == maths ? 2u : 1u);
    EXPECT_TRUE(e.CoursEdite().has_value());
}

TEST_F(FicAlignementTest, OneKeptRowDissolvesTheAlignmentAndEachServiceGetsItsOwnCourse)
{
    const uint32_t a1 = Service(classe1, maths, 2), a2 = Service(classe2, maths, 2);
    const uint32_t alignement = Aligner({a1, a2});
    ASSERT_NE(alignement, 0u);
    TEditionAlignement e;
    e.Preparer(alignement, {a1, a2}, CouleurAlignementAucune);
    // Enlever takes row indexes counted from 0, not service numbers. Nothing is written before
    // Valider, which finds one row left, too few for an alignment.
    e.Enlever({1});
    EXPECT_EQ(e.NombreServicesGardes(), 1u);
    e.Valider();
    EXPECT_FALSE(AlignementPrevisionnelExiste(alignement));
    // Both services are checked, the kept one as well as the one taken out: neither may be left
    // without a course once the shared one is gone.
    for (uint32_t s : {a1, a2}) {
        EXPECT_EQ(AlignementDe(s), 0u);
        EXPECT_TRUE(ChercherCoursPrevisionnel(s, 0)) << s;
    }
}

TEST_F(FicAlignementTest, ATakenOutServiceKeepsACourseOfItsOwnSoThatTheCourseCreationReachesIt)
{
    const uint32_t a1 = Service(classe1, maths, 2), a2 = Service(classe2, maths, 2), a3 = Service(classe3, maths, 2);
    TEditionAlignement e;
    e.Preparer(0, {a1, a2, a3}, PaletteAlignements[5]);
    // The service is read before its row is taken out. The order of the rows is left to the
    // edition, so the kept services are worked out from this one.
    const uint32_t sorti = e.Lignes()[2].Service;
    e.Enlever({2});
    e.Valider();
    EXPECT_EQ(AlignementDe(sorti), 0u);
    EXPECT_TRUE(ChercherCoursPrevisionnel(sorti, 0));
    std::vector<uint32_t> gardes;
    for (uint32_t s : {a1, a2, a3})
        if (s != sorti)
            gardes.push_back(s);
    const uint32_t alignement = AlignementFinal(gardes[0]);
    ASSERT_NE(alignement, 0u);
    EXPECT_EQ(AlignementFinal(gardes[1]), alignement);
    EXPECT_EQ(LireAlignementPrevisionnel(alignement).Couleur, PaletteAlignements[5]);
    // The course now belongs to the alignment, so looking it up by a kept service finds nothing,
    // whereas the service taken out has one under its own number.
    EXPECT_TRUE(ChercherCoursPrevisionnelDeLAlignementCourant(alignement));
    EXPECT_FALSE(ChercherCoursPrevisionnel(gardes[0], 0));
    EXPECT_NE(CoursPrevisionnelsPourCreation(false).size(), 0u);
}

// Class and split hours: the class hours in one alignment, the split ones each alone in its own.
TEST_F(FicAlignementTest, ClassAndSplitHoursGiveAClassAlignmentAndSplitServicesAlone)
{
    const uint32_t a1 = Service(classe1, maths, 3, 1), a2 = Service(classe2, maths, 3, 1);
    TEditionAlignement e;
    e.Preparer(0, {a1, a2}, PaletteAlignements[2]);
    e.Valider();
    std::vector<uint32_t> classes, dedoubles;
    // Each father has 3 class hours and 1 split hour, so validation gives it two sons, one for
    // each kind. The two fathers together give two class sons and two split sons.
    for (uint32_t pere : {a1, a2})
        for (uint32_t f : Fils(pere)) {
            const TServicePrevisionnel s = LireServicePrevisionnel(f);
            (s.DureeDedoublee > 0 ? dedoubles : classes).push_back(f);
        }
    ASSERT_EQ(classes.size(), 2u);
    ASSERT_EQ(dedoubles.size(), 2u);
    EXPECT_NE(AlignementDe(classes[0]), 0u);
    EXPECT_EQ(AlignementDe(classes[0]), AlignementDe(classes[1]));
    EXPECT_NE(AlignementDe(dedoubles[0]), AlignementDe(classes[0]));
    // Not aligned together: each split service is alone, or has no alignment left.
    EXPECT_TRUE(AlignementDe(dedoubles[0]) == 0 || AlignementDe(dedoubles[0]) != AlignementDe(dedoubles[1]));
}

TEST_F(FicAlignementTest, WithReducedAndClassHoursTheClassAlignmentGetsAColourOfItsOwn)
{
    const uint32_t choisie = PaletteAlignements[4];
    const uint32_t a1 = Service(classe1, maths, 2, 0, 1), a2 = Service(classe2, maths, 2, 0, 1);
    TEditionAlignement e;
    e.Preparer(0, {a1, a2}, choisie);
    e.Valider();
    uint32_t reduit = 0, classe = 0;
    // The sons of a1 are enough, since a2 has the same hours. Both variables start at 0, so the
    // checks below also fail if a kind of son is missing.
    for (uint32_t f : Fils(a1))
        (LireServicePrevisionnel(f).DureeReduite > 0 ? reduit : classe) = AlignementDe(f);
    ASSERT_NE(reduit, 0u);
    ASSERT_NE(classe, 0u);
    EXPECT_NE(reduit, classe);
    // The chosen colour goes to the reduced hours; the class alignment must have a real colour
    // that differs from it, so that the two can be told apart.
    EXPECT_EQ(LireAlignementPrevisionnel(reduit).Couleur, choisie);
    EXPECT_NE(LireAlignementPrevisionnel(classe).Couleur, choisie);
    EXPECT_NE(LireAlignementPrevisionnel(classe).Couleur, CouleurAlignementAucune);
}

TEST_F(FicAlignementTest, TheWindowNamesAMissingSubjectAndItsCancelWritesNothing)
{
    const uint32_t a1 = Service(classe1, maths, 2), a2 = Service(classe2, anglais, 2);
    {
        TFicheAlignement f;
        f.Edition().Preparer(0, {a1, a2}, CouleurAlignementAucune);
        f.Rafraichir();
        // The services have different subjects, MATHS and ANGLAIS, so no single subject can be
        // named for the alignment.
        EXPECT_EQ(f.TexteMatiere(), "    " + TraduireCle("FicAlignementMatiereNonDesignee"));
        EXPECT_EQ(f.TexteCellule("2", 0), NomClasse(f.Edition().Lignes()[0].Classe));
        EXPECT_EQ(f.TexteCellule("4", 0), TraduireCle("WinProfesseur/NomProfNonDesigné"));
        EXPECT_EQ(f.ListeService->RowCount(), 3);
    }
    const uint32_t alignements = NombreDAlignementsPrevisionnels(), cours = NombreDeCoursPrevisionnels();
    // OuvrirAlignement returns only when its window closes, so the click on cancel is queued
    // beforehand and runs in that window's event loop. The earlier window is already destroyed by
    // the end of its block, which leaves one to find.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheAlignement*>(w); f != nullptr && f->isVisible())
                QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    EXPECT_FALSE(OuvrirAlignement(0, {a1, a2}, CouleurAlignementAucune));
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), alignements);
    EXPECT_EQ(NombreDeCoursPrevisionnels(), cours);
    EXPECT_EQ(AlignementDe(a1), 0u);
    EXPECT_TRUE(ChercherCoursPrevisionnel(a1, 0));
}

TEST_F(FicAlignementTest, WithoutClassesTheGridHasOnlyTheSubjectColumnAndNoFixedOne)
{
    Service(classe1, maths, 2);
    // Set before Ouvrir, with the class list left empty by SetUp: a hand choice in which no class
    // has been chosen.
    NiveauAlignement = NiveauAlignementChoixManuel;
    Ouvrir();
    EXPECT_EQ(ClassesAlignement().Nombre, 0u);
    EXPECT_EQ(fiche->ListeAlignementClasse->ColCount(), 1);
    EXPECT_EQ(fiche->ListeAlignementClasse->Liste()->FixedCols(), 0);
    // The hand choice: the course creation of one level is not offered.
    EXPECT_FALSE(fiche->BtnCreerCours->isEnabled());
}

TEST_F(FicAlignementTest, AServiceOfAnAlignmentSelectsItAllAndCtrlClickingItAgainDeselectsItAll)
{
    const uint32_t a1 = Service(classe1, maths, 2), a2 = Service(classe2, maths, 2), a3 = Service(classe3, maths, 2);
    Aligner({a1, a2});
    Ouvrir();
    ASSERT_EQ(ClassesAlignement().Nombre, 3u);
    EXPECT_EQ(fiche->ListeAlignementClasse->Liste()->FixedCols(), 1);
    const size_t ligne = LigneDe(maths);
    ASSERT_NE(ligne, size_t(-1));
    Cliquer(ligne, classe1, 1, false);
    // One click on a1 brings in a2 through their alignment. The button mode is then 1, the state
    // in which the button undoes the alignment.
    EXPECT_EQ(SelectionServices(), (std::vector<uint32_t>{a1, a2}));
    EXPECT_EQ(fiche->ModeBoutonAligner(), 1);
    Cliquer(ligne, classe3, 1, true);
    EXPECT_EQ(SelectionServices(), (std::vector<uint32_t>{a1, a2, a3}));
    // Ctrl-clicking a2 removes a1 too, as an aligned service leaves the selection with its whole
    // alignment; a3, which is free, stays.
    Cliquer(ligne, classe2, 1, true);
    EXPECT_EQ(SelectionServices(), (std::vector<uint32_t>{a3}));
}

// In the durations display a service joins the selection only with the first one's hours and calendar.
TEST_F(FicAlignementTest, CtrlClickRefusesOtherHoursOrAnotherCalendar)
{
    // a2 differs from a1 by its hours, 3 against 2. a3 has the same hours, so only the calendar
    // given to its class below can cause its refusal.
    const uint32_t a1 = Service(classe1, maths, 2), a2 = Service(classe2, maths, 3), a3 = Service(classe3, maths, 2);
    ASSERT_TRUE(CreerCalendrier("Semestre", 0, 1));
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe3));
    ASSERT_TRUE(ModifierCalendrierClasseCourante(calendrier));
    Ouvrir();
    const size_t ligne = LigneDe(maths);
    Cliquer(ligne, classe1, 1, false);
    Cliquer(ligne, classe2, 1, true);
    Cliquer(ligne, classe3, 1, true);
    EXPECT_EQ(SelectionServices(), (std::vector<uint32_t>{a1}));
    (void)a2;
    (void)a3;
    // A lone service that is not aligned leaves nothing to align or undo, which is mode 0; two
    // free services would give mode 2.
    EXPECT_EQ(fiche->ModeBoutonAligner(), 0);
}

TEST_F(FicAlignementTest, ARebuildSelectsTheClickedPlacesAgainAndScrollsBack)
{
    const uint32_t a1 = Service(classe1, maths, 2), a2 = Service(classe2, maths, 2);
    Service(classe3, anglais, 1);
    Ouvrir();
    const size_t ligne = LigneDe(maths);
    Cliquer(ligne, classe1, 1, false);
    Cliquer(ligne, classe2, 1, true);
    EXPECT_EQ(fiche->ModeBoutonAligner(), 2);
    EXPECT_EQ(fiche->ListeCasesChoisies().size(), 2u);
    // The clicked places are remembered, two here, and the selection is worked out again from
    // whatever services they hold after the rebuild.
    fiche->Rafraichir(true);
    EXPECT_EQ(SelectionServices(), (std::vector<uint32_t>{a1, a2}));
    // A place that no longer holds a service is dropped.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, a2));
    // Deactivating a2 empties its cell at the next rebuild, so its place has no service to select
    // while that of a1 is still valid.
    ASSERT_TRUE(ModifierDesactiveServicePrevisionnel(true));
    fiche->Rafraichir(true);
    EXPECT_EQ(SelectionServices(), (std::vector<uint32_t>{a1}));
    // Narrowed to one class column, scrolled to the last class: a rebuild comes back there.
    fiche->Placer(TypeTailleAffichage{}, TRectangleAffichage{0, 0, 300, 700});
    // The new width has to be laid out before the scroll, otherwise the first visible column would
    // be set for the old, wider grid.
    QApplication::processEvents();
    fiche->ListeAlignementClasse->AffecterPremiereColonneVisible(3);
    QApplication::processEvents();
    ASSERT_EQ(fiche->ListeAlignementClasse->PremiereColonneVisible(), 3);
    // The window keeps its own copy of the scroll position, which must agree with the grid before
    // and after the rebuild.
    EXPECT_EQ(fiche->PremiereColonneVisible(), 3);
    fiche->Rafraichir(true);
    EXPECT_EQ(fiche->ListeAlignementClasse->PremiereColonneVisible(), 3);
    EXPECT_EQ(fiche->PremiereColonneVisible(), 3);
}

TEST_F(FicAlignementTest, UndoingTheAlignmentOfTheSelectionDissolvesIt)
{
    const uint32_t a1 = Service(classe1, maths, 2), a2 = Service(classe2, maths, 2);
    const uint32_t alignement = Aligner({a1, a2});
    Ouvrir();
    Cliquer(LigneDe(maths), classe1, 1, false);
    ASSERT_EQ(fiche->ModeBoutonAligner(), 1);
    // The selection is an alignment, so this click undoes it. Only the place of classe1 had been
    // clicked, which explains why a2 is not selected afterwards.
    fiche->BtnAlignerClick();
    EXPECT_FALSE(AlignementPrevisionnelExiste(alignement));
    EXPECT_EQ(AlignementDe(a1), 0u);
    // The clicked place is selected again, now alone.
    EXPECT_EQ(SelectionServices(), (std::vector<uint32_t>{a1}));
}

TEST_F(FicAlignementTest, TheHandChoiceTakesTheChosenClassesAndCancellingKeepsThem)
{
    Service(classe1, maths, 2);
    Service(classe3, maths, 2);
    Ouvrir();
    ASSERT_EQ(ClassesAlignement().Nombre, 3u);
    // Has to be set before the combo changes, because choosing the last entry asks for the classes
    // at once.
    choixClasses = {Position(classe3)};
    fiche->ComboNiveau->setCurrentIndex(fiche->ComboNiveau->count() - 1);
    EXPECT_EQ(NiveauAlignement, NiveauAlignementChoixManuel);
    ASSERT_EQ(ClassesAlignement().Nombre, 1u);
    EXPECT_EQ(ClassesAlignement().Elements[0], Position(classe3));
    EXPECT_FALSE(fiche->BtnCreerCours->isEnabled());
    // The subject column plus one class column.
    EXPECT_EQ(fiche->ListeAlignementClasse->ColCount(), 2);
    choixClasses.clear();
    // The combo is already on its last entry, and setting the same index again would send no
    // signal, so the handler is called directly. The empty choice counts as a cancel and the
    // earlier class remains.
    fiche->ComboNiveauChange(fiche->ComboNiveau->count() - 1);
    EXPECT_EQ(ClassesAlignement().Nombre, 1u);
    fiche->ComboNiveau->setCurrentIndex(0);
    EXPECT_EQ(NiveauAlignement, 0u);
    EXPECT_EQ(ClassesAlignement().Nombre, 3u);
    EXPECT_TRUE(fiche->BtnCreerCours->isEnabled());
}

} // namespace fic_alignement_test

namespace fic_alignement_test {

// Going from one display of the tab to the other enters the new one before leaving the old: the grid stays.
TEST_F(FicAlignementTest, LeavingTheOtherDisplayAfterEnteringThisOneKeepsTheGrid)
{
    Service(classe1, maths, 2);
    Ouvrir();
    auto autre = std::make_unique<TFicheAlignementClasse>();
    // Both windows use the same global lines, so the second entry takes them over while the first
    // window is still entered.
    autre->Entrer();
    ASSERT_FALSE(LignesMatieres().empty());
    // The window left is no longer the one entered last, so its Sortir must not release the lines;
    // only the departure of autre empties them.
    fiche->Sortir();
    EXPECT_FALSE(LignesMatieres().empty());
    EXPECT_TRUE(FenetreAlignementEntree);
    autre->Sortir();
    EXPECT_FALSE(FenetreAlignementEntree);
    EXPECT_TRUE(LignesMatieres().empty());
}

} // namespace fic_alignement_test
