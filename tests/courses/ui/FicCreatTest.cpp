// The course creation and merge window: the marks of the grid (frequency, strokes, colours), the period
// clicks, the Create rule, the row texts, and the validation in creation and merge modes.

#include "courses/FixtureCommandesCours.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/WinAffichage.h"
#include "courses/WinEdite.h"
#include "courses/ui/CreationBlocManuelleCours.h"
#include "courses/ui/FicCreat.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Groupes.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/gfx/Couleurs.h"
#include "grid/QxGrille.h"
#include "support/ui/Fenetres.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace test_fic_creat {

using namespace vok::test;
namespace M = MarqueCreation;

// Runs the rules behind the creation window with no window open. They work on shared state reached
// through ContexteCreation() (the chain of resources), EtatCreation() (marks, chosen periods,
// frequency) and EtatEditionCours() (the edition mode). The fixture therefore gives each test an
// empty chain, default states and zeroed marks, and the window fixture further down builds on the
// same start.
class FicCreatTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        InitialiserContexteCours(ContexteCreation());
        // Default states replace the current ones before the marks are sized. In the other order
        // the new TEtatCreation would take the place of the one whose vectors had just been
        // filled, and V() would read out of range.
        Installer(EtatCreation(), TEtatCreation{});
        Installer(EtatEditionCours(), TEtatEditionCours{});
        // There is one word of marks per place of the week and per half of the fortnight:
        // Valeurs[0] is the Q1 half, Valeurs[1] the Q2 half. A place is found at day * places per
        // day + place.
        EtatCreation().Valeurs[0].assign(size_t(InfosBase().NombrePlacesParSemaine), 0);
        EtatCreation().Valeurs[1].assign(size_t(InfosBase().NombrePlacesParSemaine), 0);
    }
    void TearDown() override
    {
        // The chain is emptied before the base fixture closes down, the reverse of the order in
        // SetUp.
        InitialiserContexteCours(ContexteCreation());
        FixtureCommandesCours::TearDown();
    }
    // Reads the marks of place n in half s. Nothing checks the bounds: s must be 0 or 1, and n
    // below the number of places in the week.
    static uint32_t V(int s, size_t n) { return EtatCreation().Valeurs[s][n]; }
};

TEST_F(FicCreatTest, CreateNeedsExactlyOneSubjectAndAnotherResource)
{
    ContexteCours& c = ContexteCreation();
    EXPECT_FALSE(CreationPermise(c));
    AjouterNoeudContexte(Professeur("DUPONT"), 0, 1, c, GenreNoeud::Professeur);
    EXPECT_FALSE(CreationPermise(c)) << "no subject";
    AjouterNoeudContexte(MatiereSansNom(), 0, 1, c, GenreNoeud::Matiere);
    EXPECT_TRUE(CreationPermise(c));
    // `seul` is another reference to the same context as `c`, not a second one. Emptying it
    // through InitialiserContexteCours removes the teacher and the subject added above, so the
    // last check starts from nothing.
    ContexteCours& seul = ContexteCreation();
    InitialiserContexteCours(seul);
    AjouterNoeudContexte(MatiereSansNom(), 0, 1, seul, GenreNoeud::Matiere);
    EXPECT_FALSE(CreationPermise(seul)) << "a subject alone";
}

TEST_F(FicCreatTest, FrequencyMarksTheOtherWeekOfTheFortnight)
{
    // The argument is a frequency code: 0 for Q1, 1 for Q2, 2 for every week. It isn't the
    // position in the window's frequency box, where Q1 is item 2.
    AppliquerFrequenceCreation(0); // Q1
    EXPECT_EQ(EtatCreation().ChoixSemaine, 1);
    // The first and the last place of the week are both read, so a mark that stopped short of the
    // end of the vector would show.
    for (size_t n : {size_t(0), EtatCreation().Valeurs[0].size() - 1}) {
        EXPECT_EQ(V(1, n) & M::HorsQuinzaine, M::HorsQuinzaine);
        EXPECT_EQ(V(0, n) & M::HorsQuinzaine, 0u);
    }
    // Going straight from Q1 to Q2 has to move the mark: the first half gains it and the second,
    // marked a moment ago, must lose it. Without that removal both halves would be out of the
    // fortnight.
    AppliquerFrequenceCreation(1); // Q2
    EXPECT_EQ(V(0, 3) & M::HorsQuinzaine, M::HorsQuinzaine);
    EXPECT_EQ(V(1, 3) & M::HorsQuinzaine, 0u);
    AppliquerFrequenceCreation(2); // H
    EXPECT_EQ(EtatCreation().ChoixSemaine, 3);
    // The two whole words are compared with 0, not just the fortnight bit, so the return to every
    // week must leave no other mark behind.
    EXPECT_EQ(V(0, 3) | V(1, 3), 0u);
}

TEST_F(FicCreatTest, AStrokeIsTheRectangleFromThePressedCellRecomputedFromThePress)
{
    // The floor of 1 keeps the place index usable if the base gives no number of places per day.
    const int32_t ppj = std::max(InfosBase().NombrePlacesParJour, 1);
    TTraitCreation trait;
    // The press fixes the starting cell, the brush and the direction of the stroke. The cell
    // doesn't hold the brush yet, so the stroke paints; Efface() would be true if it did.
    trait.Appuyer(0, 0, M::Indisponible, ppj);
    EXPECT_FALSE(trait.Efface());
    // Deplacer takes a day and a place and returns the cells to redraw, with days along x and
    // places along y. The first move onto the pressed cell gives a rectangle of one cell.
    EXPECT_EQ(trait.Deplacer(0, 0), QRect(0, 0, 1, 1));
    EXPECT_TRUE(trait.Deplacer(0, 0).isNull()) << "a move inside the same cell does nothing";
    // Out to (2, 2), then back to (1, 0): only the rectangle to the current cell stays painted.
    EXPECT_EQ(trait.Deplacer(2, 2), QRect(QPoint(0, 0), QPoint(2, 2)));
    // The stroke now covers just (0, 0) to (1, 0), but the cells it has left, such as (2, 2), must
    // be redrawn too or they would still look painted. Hence the larger rectangle is returned.
    EXPECT_EQ(trait.Deplacer(1, 0), QRect(QPoint(0, 0), QPoint(2, 2))) << "the union of old and new";
    trait.Relacher();
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t p = 0; p < 3; ++p) {
            // With 8 places a day, for instance, cell (1, 0) is at index 8 and cell (2, 2) at
            // index 18. Of the nine cells read, two should hold the brush: (0, 0) and (1, 0).
            const size_t n = size_t(j * ppj + p);
            const bool dedans = j <= 1 && p == 0;
            EXPECT_EQ((V(0, n) & M::Indisponible) != 0, dedans) << j << "," << p;
            // No frequency has been chosen in this test, and the stroke goes into both halves of
            // the fortnight alike.
            EXPECT_EQ((V(1, n) & M::Indisponible) != 0, dedans) << j << "," << p;
        }
    // A press on a cell holding the brush erases.
    trait.Appuyer(0, 0, M::Indisponible, ppj);
    EXPECT_TRUE(trait.Efface());
    trait.Deplacer(0, 0);
    trait.Relacher();
    EXPECT_EQ(V(0, 0) & M::Indisponible, 0u);
    // Index ppj is day 1, place 0, which the first stroke painted. The erasing stroke covered (0,
    // 0) alone, so this mark has to survive.
    EXPECT_NE(V(0, size_t(ppj)) & M::Indisponible, 0u) << "the rest of the first stroke stays";
}

TEST_F(FicCreatTest, CellColoursFollowTheMarksDarkRedFirstAndHatchingInCreationAndMerge)
{
    // Values of the left half with the colour expected. When a place is both unavailable and out
    // of the fortnight, dark red wins over red. The last value holds none of the painted marks and
    // gives an invalid QColor, meaning no colour.
    const struct {
        uint32_t valeur;
        QColor couleur;
    } cas[] = {
        {M::Indisponible, QCouleur(CouleurRouge())},
        {M::Optionnelle, QCouleur(CouleurOrange())},
        {M::Voeu, QCouleur(CouleurVerte())},
        {M::Indisponible | M::HorsQuinzaine, QCouleur(CouleurRougeFoncee())},
        {0x00000005, QColor()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CouleursCelluleCreation(c.valeur, 0, 1).Gauche, c.couleur) << std::hex << c.valeur;
    // The second argument carries the marks of the right half, the third the edition mode. The
    // same hatching mark shows in mode 4 and is ignored in mode 3, so the mark alone doesn't
    // decide.
    EXPECT_TRUE(CouleursCelluleCreation(0, M::Hachuree, 4).HachureDroite);
    EXPECT_FALSE(CouleursCelluleCreation(0, M::Hachuree, 3).HachureDroite);
}

TEST_F(FicCreatTest, PeriodClicks)
{
    // Each entry pairs a period with whether it is closed; here t3 is. A click is given as an
    // index into this list, and -1 stands for the title.
    const std::vector<TPeriodeCreation> periodes = {{t1, false}, {t2, false}, {t3, true}};
    // The number of the full year is handed to the function instead of being looked up, so a
    // number that differs from the terms is enough here.
    const uint32_t annee = 99;
    std::vector<uint32_t> choisies;
    CliquerPeriodeCreation(periodes, 2, annee, choisies);
    EXPECT_TRUE(choisies.empty()) << "a closed period ignores clicks";
    CliquerPeriodeCreation(periodes, 0, annee, choisies);
    EXPECT_EQ(choisies, std::vector<uint32_t>({t1}));
    // This list has no closed period, so choosing t2 after t1 leaves nothing unchosen. That is
    // what brings in the full year: {t1} becomes {t1, t2, 99}.
    const std::vector<TPeriodeCreation> deux = {{t1, false}, {t2, false}};
    CliquerPeriodeCreation(deux, 1, annee, choisies);
    EXPECT_EQ(choisies, std::vector<uint32_t>({t1, t2, annee})) << "the last unchosen one adds the full year";
    // From {t1, t2, 99} a click on t1 removes t1, and 99 with it, because the year is no longer
    // full. {t2} is left.
    CliquerPeriodeCreation(deux, 0, annee, choisies);
    EXPECT_EQ(choisies, std::vector<uint32_t>({t2})) << "full year chosen: it and the clicked one go";
    // The list with the closed t3 is used again: the title adds t1 to {t2} and leaves t3 out. The
    // full year isn't added this time.
    CliquerPeriodeCreation(periodes, -1, annee, choisies);
    EXPECT_EQ(choisies, std::vector<uint32_t>({t1, t2})) << "the title chooses every open period";
    // Once the open periods and the full year are all chosen, the title works the other way and
    // clears the whole choice, the year included.
    choisies.push_back(annee);
    CliquerPeriodeCreation(periodes, -1, annee, choisies);
    EXPECT_TRUE(choisies.empty());
}

TEST_F(FicCreatTest, RowTexts)
{
    EXPECT_EQ(TexteMatiereCreation("MATHS", "Mathématiques"), "MATHS - Mathématiques");
    // The separator depends on the length of the code: five or six characters are followed by a
    // dash, while these eight are followed by a single space.
    EXPECT_EQ(TexteMatiereCreation("PHYSIQUE", "X"), "PHYSIQUE X");
    // The text is cut at 39 characters: "A - " takes 4, so 35 of the 50 letters remain.
    EXPECT_EQ(TexteMatiereCreation("A", std::string(50, 'b')).size(), 39u);
    // Characters, not bytes.
    EXPECT_EQ(TexteMatiereCreation("MATIÈR", "Matière"), "MATIÈR - Matière");
    // 4 characters of prefix, 30 b and 5 é make 39 characters but 44 bytes. A cut counted in bytes
    // would come earlier and could split an accented letter.
    EXPECT_EQ(TexteMatiereCreation("A", std::string(30, 'b') + "éééééééééé"),
              "A - " + std::string(30, 'b') + "ééééé");
    // Stands in for the measure of a font: one unit per byte, so the expected cuts don't depend on
    // the fonts of the machine.
    const auto largeur = [](const std::string& t) { return int32_t(t.size()); };
    EXPECT_EQ(TexteAvecSuffixeCreation("DUPONT", 0, 10, largeur), "DUPONT");
    EXPECT_EQ(TexteAvecSuffixeCreation("DUPONT", 1, 40, largeur), "DUPONT (S) ");
    // The name takes 8 units and the suffix " (N) " takes 5, which reaches the limit of 13. The
    // name is shortened to DUPON and the suffix stays whole, giving 10 units. Above, DUPONT with
    // its suffix is far below 40 and isn't cut.
    EXPECT_EQ(TexteAvecSuffixeCreation("DUPONTEL", 4, 13, largeur), "DUPON (N) ");
}

TEST_F(FicCreatTest, OneTeacherSelectedGivesHisSubject)
{
    const uint32_t prof = Professeur("MARTIN");
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
    TProfesseur* h = static_cast<TProfesseur*>(cadre::Handle(TableProfesseur));
    h->Matiere = MatiereSansNom() + 0;
    // Genre 2 is the list of teachers. The prefill asks this hook which list the user is on, then
    // reads the selection of that genre, so the two must agree.
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t(2); });
    TListeCardinaux& selection = InfosGenre(2).Selection;
    ViderSelectionGenre(2);
    AjouterDansListeTrieeSansDoublon(prof, selection);
    // The mode is set before the prefill runs, as it is in the other prefill and validation tests.
    EtatEditionCours().ModeEditionCours = ModeEdition::Creation;
    EXPECT_TRUE(PreremplirCreation());
    ViderSelectionGenre(2);
    const ContexteCours& c = ContexteCreation();
    // One teacher counts for 2, because the creation row of a list is itself a node of its genre.
    // An empty list therefore counts 1.
    EXPECT_EQ(c.NombreGenre[GenreNoeud::Professeur], 2u);
    EXPECT_NE(ChercherNoeudDeRessource(GenreRessource::Professeur, prof, c.Noeuds), nullptr);
}

// The prefill from the current list, case by case: the list's genre and selection, then what opens.
TEST_F(FicCreatTest, PrefillFromTheCurrentList)
{
    const auto matiere = [](const char* libelle) { return TCreationBlocManuelleCours::MatiereDeNom(libelle, 0); };
    // Creates a teacher and stores his subject. The record is read, changed and written back with
    // XiModifier, so the prefill finds the subject when it reads the table again.
    const auto professeurDe = [](const std::string& nom, uint32_t m) {
        const uint32_t p = Professeur(nom);
        auto* h = cadre::Article<TProfesseur>(TableProfesseur);
        EXPECT_TRUE(XiLireArticle(h, p));
        h->Matiere = m;
        EXPECT_TRUE(XiModifier(h));
        return p;
    };
    // Does for a class and its calendar what professeurDe does for a teacher and his subject.
    const auto classeDe = [](const std::string& nom, uint32_t calendrier) {
        const uint32_t c = Classe(nom);
        auto* h = static_cast<TClasse*>(cadre::Handle(TableClasse));
        EXPECT_TRUE(XiLireArticle(h, c));
        h->Calendrier = calendrier;
        EXPECT_TRUE(XiModifier(h));
        return c;
    };
    // Creates a group, with a class as its component unless 0 is given. XiNumeroCourant is read
    // right after the creation, while the new group is still the current record of its table.
    const auto groupe = [](const std::string& nom, uint32_t classe) {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        if (classe != 0)
            EXPECT_TRUE(CreerRelationGroupeComposante(g, classe, GenreRessource::Classe));
        return g;
    };
    struct Cas {
        const char* Nom;
        // Runs after the context and the tab have been reset, so a case may put nodes in the
        // context or name its tab here without the loop wiping them.
        std::function<uint8_t(std::vector<uint32_t>&)> Preparer; // the genre; fills the selection
        bool Ouvre;
        std::string Matiere; // the label of the one subject expected in list 1; empty: none
        std::string Message; // a fragment of the one message expected; empty: none
        int32_t GenreMessage = 0;
    };
    // The hook holds this string by reference: a case changes the visible tab by assigning it,
    // with no need to install the hook again.
    std::string onglet;
    Installer(CrochetsDeLaFicheCreation().EstAffichageCourant,
              [&onglet](const std::string& g, const std::string& o) { return g == "VOK" && o == onglet; });
    const std::string nonDesignee = TraduireCle("WinConstMatiereNonDesignee");
    const std::vector<Cas> cas = {
        {"a subject of the subjects list",
         [&](std::vector<uint32_t>& s) {
             onglet = "MAT";
             s = {matiere("Latin")};
             return uint8_t(1);
         },
         true, "Latin", ""},
        {"one teacher: his subject",
         [&](std::vector<uint32_t>& s) {
             s = {professeurDe("MARTIN", matiere("Histoire"))};
             return uint8_t(2);
         },
         true, "Histoire", ""},
        {"two teachers of two subjects",
         [&](std::vector<uint32_t>& s) {
             // Two different subjects can't both be taken, so the new course gets the "not
             // designated" subject instead of the first teacher's.
             s = {professeurDe("PETIT", matiere("Histoire")), professeurDe("DURAND", matiere("Anglais"))};
             return uint8_t(2);
         },
         true, nonDesignee, ""},
        {"a room, and one whose only occurrence the context holds",
         [&](std::vector<uint32_t>& s) {
             // B13 is in the context before the prefill, with its one occurrence already used, and
             // is then selected along with B12. The prefill has to add B12 and leave B13 at one
             // occurrence.
             const uint32_t libre = Salle("B12"), prise = Salle("B13");
             AjouterNoeudContexte(prise, 0, 1, ContexteCreation(), GenreNoeud::Salle);
             s = {libre, prise};
             return uint8_t(6);
         },
         true, TraduireCle("WinConstMatiereReservationSalle"), ""},
        {"classes of two calendars",
         [&](std::vector<uint32_t>& s) {
             // A course can't follow two calendars, so the prefill refuses: one message, and the
             // window doesn't open.
             s = {classeDe("6A", trimestres), classeDe("6B", semestres)};
             return uint8_t(3);
         },
         false, "", TraduireCle("WinAffCoursCalendrierCoursIncohérent"), 3},
        {"groups tab, no group with components",
         [&](std::vector<uint32_t>& s) {
             onglet = "GROUPE";
             s = {groupe("Latin", 0)};
             return uint8_t(5);
         },
         false, "", TraduireCle("FicCreatCreationImpossible"), 3},
        {"groups tab, one of two without components",
         [&](std::vector<uint32_t>& s) {
             onglet = "GROUPE";
             // Grec has no component and is reported, but Chorale has a class, so the window still
             // opens. In the case before, the only group selected had no component and nothing
             // opened.
             s = {groupe("Grec", 0), groupe("Chorale", Classe("5A"))};
             return uint8_t(5);
         },
         true, nonDesignee, TraduireCle("FicCreatCreationImpossible"), 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        onglet.clear();
        // Each case starts from an empty chain. This has to come before Preparer, since the room
        // case adds a node of its own.
        InitialiserContexteCours(ContexteCreation());
        std::vector<uint32_t> choisis;
        const uint8_t genre = c.Preparer(choisis);
        // Installed after Preparer, which is what tells the genre of the case.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [genre] { return genre; });
        ViderSelectionGenre(genre);
        for (uint32_t e : choisis)
            AjouterDansListeTrieeSansDoublon(e, InfosGenre(genre).Selection);
        EtatEditionCours().ModeEditionCours = ModeEdition::Creation;
        // The recorder starts here, after the preparation, so the counts below concern the
        // messages of PreremplirCreation.
        MessagesEnregistres messages;
        EXPECT_EQ(PreremplirCreation(), c.Ouvre);
        ViderSelectionGenre(genre);
        const ContexteCours& contexte = ContexteCreation();
        if (c.Message.empty()) {
            EXPECT_EQ(messages.Nombre(), 0u);
        } else {
            ASSERT_EQ(messages.Nombre(), 1u);
            EXPECT_EQ(messages.Recus[0].Texte, c.Message);
            EXPECT_EQ(messages.Recus[0].Genre, c.GenreMessage);
        }
        if (!c.Matiere.empty()) {
            // 2 is the creation row plus one subject. The creation row has rank 1 in its genre, so
            // the subject is read at rank 2.
            ASSERT_EQ(contexte.NombreGenre[GenreNoeud::Matiere], 2u);
            const TNoeudContexte* m = NoeudDeRangDansGenre(2, GenreNoeud::Matiere, contexte);
            EXPECT_EQ(LibelleMatiere(m->Ressource), c.Matiere);
        }
        if (genre == 6) {
            // The free room joins; the room already held keeps its one occurrence.
            EXPECT_EQ(contexte.NombreGenre[GenreNoeud::Salle], 3u);
            for (const TNoeudContexte* n = contexte.Noeuds; n != nullptr; n = n->Suivant)
                if (n->Genre == GenreNoeud::Salle && n->Ressource != 0)
                    EXPECT_EQ(n->Occurrences, 1u);
        }
    }
    InitialiserContexteCours(ContexteCreation());
}

TEST_F(FicCreatTest, ThreeCopiesGiveThreeSelectedCourses)
{
    ContexteCours& c = ContexteCreation();
    AjouterNoeudContexte(MatiereSansNom(), 0, 1, c, GenreNoeud::Matiere);
    const uint32_t durand = Professeur("DURAND");
    AjouterNoeudContexte(durand, 0, 1, c, GenreNoeud::Professeur);
    c.Duree = 2;
    EtatEditionCours().ModeEditionCours = ModeEdition::Creation;
    const uint32_t avant = XiNombreArticles(TableCoursCourante());
    // The second argument is the number of copies, and the result is the number of courses
    // created. The table must grow by the same amount, and the new courses become the current
    // selection.
    EXPECT_EQ(ValiderCreation(S{}, 3, 0), 3);
    EXPECT_EQ(XiNombreArticles(TableCoursCourante()), avant + 3);
    EXPECT_EQ(ContexteCoursCourant().Cours.Nombre, 3u);
    EXPECT_EQ(Lu(ContexteCoursCourant().Cours.Elements[0]).Duree, 2u);
    // The course sheet reads the new courses' resources from the context: the teacher is there.
    bool professeur = false;
    // The nodes form a linked chain mixing all genres, so both the genre and the number are
    // compared: a teacher and a room may bear the same number in their own tables.
    for (const TNoeudContexte* n = ContexteCoursCourant().Noeuds; n != nullptr; n = n->Suivant)
        professeur |= n->Genre == GenreNoeud::Professeur && n->Ressource == durand;
    EXPECT_TRUE(professeur);
}

TEST_F(FicCreatTest, ARefusedMergeKeepsTheMergedCoursesAndTheSelection)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres);
    Selectionner({a, b});
    ContexteCours& c = ContexteCreation();
    AjouterNoeudContexte(MatiereSansNom(), 0, 1, c, GenreNoeud::Matiere);
    // Classes of two calendars: the course model refuses the new course.
    const uint32_t c1 = Classe("6A"), c2 = Classe("6B");
    // The table has one record buffer, shared through its handle. Each class is read, changed and
    // written before the next is read, or the second read would replace the first change.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), c1));
    static_cast<TClasse*>(cadre::Handle(TableClasse))->Calendrier = trimestres;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), c2));
    static_cast<TClasse*>(cadre::Handle(TableClasse))->Calendrier = semestres;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    AjouterNoeudContexte(c1, 0, 1, c, GenreNoeud::Classe);
    AjouterNoeudContexte(c2, 0, 1, c, GenreNoeud::Classe);
    EtatEditionCours().ModeEditionCours = ModeEdition::Fusion;
    const uint32_t avant = XiNombreArticles(TableCoursCourante());
    MessagesEnregistres messages;
    // 0 means nothing was created. The merged courses may be deleted only once the new one is
    // accepted: deleting them first would lose both when the model refuses, as it does here.
    EXPECT_EQ(ValiderCreation(S{}, 1, 0), 0);
    EXPECT_EQ(XiNombreArticles(TableCoursCourante()), avant);
    EXPECT_TRUE(ChercherCours(a));
    EXPECT_TRUE(ChercherCours(b));
    const TListeCardinaux& selection = ContexteCoursCourant().Cours;
    // The selection is kept in increasing order, while the numbers given to a and b aren't assumed
    // to be, hence the min and max.
    EXPECT_EQ(std::vector<uint32_t>(selection.Elements, selection.Elements + selection.Nombre),
              std::vector<uint32_t>({std::min(a, b), std::max(a, b)}));
}

TEST_F(FicCreatTest, TheMergedCoursesPrecisionsGoToTheSameTeacherInTheNewCourse)
{
    const uint32_t durand = Professeur("DURAND"), martin = Professeur("MARTIN"), salle = Salle("B12");
    // The new course gets DURAND and the room but not MARTIN, who is in b alone. That difference
    // lets the test tell which precisions may be carried over.
    const uint32_t a = CoursDe(0), b = CoursDe(0), nouveau = CoursDe(0);
    for (uint32_t c : {a, b, nouveau}) {
        ASSERT_TRUE(AjouterRessourceAuCours(c, durand, GenreRessource::Professeur, S::Toutes()));
        ASSERT_TRUE(AjouterRessourceAuCours(c, salle, GenreRessource::Salle, S::Toutes()));
    }
    ASSERT_TRUE(AjouterRessourceAuCours(b, martin, GenreRessource::Professeur, S::Toutes()));
    // Finds the relation linking a teacher to a course, since a precision hangs on that relation.
    // The genre is tested as well because numbers are reused from one table to another. 0 means
    // the teacher isn't in the course.
    const auto relationDe = [](uint32_t cours, uint32_t professeur) {
        for (uint32_t r : RelationsDuCours(cours))
            if (GenreRessourceDeRelation(r) == GenreRessource::Professeur && RessourceDeRelation(r) == professeur)
                return r;
        return 0u;
    };
    // Counts the precisions of a course. The callback returns false to go on; returning true would
    // end the walk early.
    const auto nombre = [](uint32_t cours) {
        uint32_t n = 0;
        ParcourirPrecisionsDuCours(cours, [&n] {
            ++n;
            return false;
        });
        return n;
    };
    ASSERT_TRUE(AjouterPrecision(relationDe(a, durand), a, durand, GenreRessource::Salle, salle));
    ASSERT_TRUE(AjouterPrecision(relationDe(b, durand), b, durand, GenreRessource::Salle, salle));
    ASSERT_TRUE(AjouterPrecision(relationDe(b, martin), b, martin, GenreRessource::Salle, salle));
    // Three precisions go in and one comes out. DURAND's, in a and in b, name the same teacher and
    // room and become one. MARTIN's has no relation to hang on in the new course and is left out.
    ReporterPrecisionsCoursFusionnes({a, b}, nouveau);
    EXPECT_TRUE(ChercherPrecision(relationDe(nouveau, durand), GenreRessource::Salle, salle));
    EXPECT_EQ(nombre(nouveau), 1u) << "one for the same teacher twice, none for a teacher the new course lacks";
    EXPECT_EQ(nombre(a), 1u) << "the merged courses keep theirs until they are deleted";
    EXPECT_EQ(nombre(b), 2u);
}

TEST_F(FicCreatTest, TextsOfAPeriodHintAndOfTheFrequencyItems)
{
    const std::string conseil = ConseilPeriodeCreation(PeriodeDIdent(IdentPeriodeAnneeComplete()));
    // The hint is the period's label, then an interval in brackets with " - " inside, then a
    // trailing blank. The label is compared up to the opening bracket, so the dates themselves
    // aren't fixed by the test.
    EXPECT_EQ(conseil.substr(0, conseil.find(" (")), LibellePeriode(PeriodeDIdent(IdentPeriodeAnneeComplete())));
    EXPECT_NE(conseil.find(" - "), std::string::npos);
    EXPECT_EQ(conseil.substr(conseil.size() - 2), ") ");
    const std::string mots = TraduireCle("FicCreatCoursAPlacerEnSemaine");
    // The argument is the position in the frequency box: 0 is every week and 3 is Q2. This
    // numbering differs from the codes of AppliquerFrequenceCreation, and a position past the last
    // item gives an empty text.
    EXPECT_EQ(TexteFrequenceCreation(0), " - " + mots + " H");
    EXPECT_EQ(TexteFrequenceCreation(3), " - " + mots + " Q2");
    EXPECT_EQ(TexteFrequenceCreation(4), "");
}

} // namespace test_fic_creat

// ---- The window itself, offscreen ----------------------------------------------------------------------

namespace test_fic_creat {

// Puts the real window over the state prepared by FicCreatTest and drives it with mouse events and
// captures. The window reads and writes that same shared state, so a test can click and look at
// EtatCreation(), or write a mark there and look at the pixels.
class FicCreatFenetreTest : public FicCreatTest {
protected:
    void SetUp() override
    {
        FicCreatTest::SetUp();
        // The brush is shared state too. It is fixed here because the grid tests expect a press to
        // paint the Indisponible mark.
        Installer(TFicheCreation::Pinceau(), uint8_t(2));
    }
    void TearDown() override
    {
        // The window goes first: the base TearDown empties the context whose nodes the window's
        // lists show.
        fiche.reset();
        FicCreatTest::TearDown();
    }
    // The mode is set before the window is built, so that it is built for creation or for merge.
    // The events are then processed, so that sizes and cell rectangles are settled before a test
    // clicks or captures.
    TFicheCreation& Ouvrir(uint8_t mode = ModeEdition::Creation)
    {
        EtatEditionCours().ModeEditionCours = mode;
        fiche = std::make_unique<TFicheCreation>();
        fiche->show();
        QCoreApplication::processEvents();
        return *fiche;
    }
    // Course creation opened from the menu, given a subject when it has none and the teacher, and validated;
    // `preparer` runs on the window before the teacher is added.
    static void CreerParLaFenetre(uint32_t professeur, const std::function<void(TFicheCreation&)>& preparer = {})
    {
        // OuvrirCreationCours doesn't return while its modal window is up, so the clicks are made
        // from this callback, run for the modal shown. Another kind of modal is left alone by the
        // cast.
        RepondreAuxModales([] { OuvrirCreationCours(); },
                           [&](QWidget& modale) {
                               auto* f = qobject_cast<TFicheCreation*>(&modale);
                               if (f == nullptr)
                                   return;
                               ContexteCours& c = ContexteCreation();
                               // Below 2 there is just the creation row, hence no subject. A
                               // subject that is already there is kept, because adding a second
                               // would break the rule of exactly one subject and block the
                               // creation.
                               if (c.NombreGenre[GenreNoeud::Matiere] < 2)
                                   AjouterNoeudContexte(MatiereSansNom(), 0, 1, c, GenreNoeud::Matiere);
                               if (preparer)
                                   preparer(*f);
                               AjouterNoeudContexte(professeur, 0, 1, c, GenreNoeud::Professeur);
                               // The nodes were added straight to the context, behind the window's
                               // back. Its lists are updated before Validate is clicked.
                               f->MettreAJourListes();
                               QTest::mouseClick(f->BtnValider(), Qt::LeftButton);
                           });
    }
    // The surface the cells are drawn on. Cell rectangles are in its coordinates, so events and
    // captures go to it and not to the grid around it.
    QWidget* Zone() const { return fiche->GrilleCreation()->ZoneDessin(); }
    QRect Cellule(int32_t jour, int32_t place) const { return fiche->GrilleCreation()->RectangleCellule({jour, place}); }
    // The event is built by hand to say that the left button is held: a move has no button of its
    // own (NoButton), but the held buttons must include the left one for it to count as a drag.
    void Deplacer(int32_t jour, int32_t place) const
    {
        const QPoint p = Cellule(jour, place).center();
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(Zone()->mapToGlobal(p)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(Zone(), &e);
    }
    // The same formula as the marks use: day * places per day + place, with the same floor of 1.
    size_t Index(int32_t jour, int32_t place) const
    {
        return size_t(jour * std::max(InfosBase().NombrePlacesParJour, 1) + place);
    }
    std::unique_ptr<TFicheCreation> fiche;
};

TEST_F(FicCreatFenetreTest, PressAndDragOnTheGridPaintTheRectangleFromThePressedCell)
{
    Ouvrir();
    QTest::mousePress(Zone(), Qt::LeftButton, {}, Cellule(0, 0).center());
    Deplacer(2, 1);
    Deplacer(1, 0);
    // The drag went out to (2, 1) and came back to (1, 0). The cells it left are redrawn along
    // with those it keeps, so the zone is still the larger rectangle.
    EXPECT_EQ(fiche->DerniereZoneRepeinte(), QRect(QPoint(0, 0), QPoint(2, 1))) << "the union of old and new";
    QTest::mouseRelease(Zone(), Qt::LeftButton, {}, Cellule(1, 0).center());
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t p = 0; p < 2; ++p)
            EXPECT_EQ((V(0, Index(j, p)) & M::Indisponible) != 0, j <= 1 && p == 0) << j << "," << p;
    // A press on a painted cell with the same brush erases it.
    QTest::mousePress(Zone(), Qt::LeftButton, {}, Cellule(0, 0).center());
    QTest::mouseRelease(Zone(), Qt::LeftButton, {}, Cellule(0, 0).center());
    EXPECT_EQ(V(0, Index(0, 0)) & M::Indisponible, 0u);
    EXPECT_NE(V(0, Index(1, 0)) & M::Indisponible, 0u);
}

TEST_F(FicCreatFenetreTest, ClicksOnThePeriodListChooseAndUnchoose)
{
    Ouvrir();
    TQxSkinListe* liste = fiche->ListePeriodes(1);
    ASSERT_TRUE(liste->isVisible());
    const std::vector<TPeriodeCreation>& periodes = fiche->Periodes(1);
    ASSERT_FALSE(periodes.empty());
    TVokStringList* l = liste->Liste();
    // The events go to the viewport, because the cell rectangles of the list are relative to it.
    const auto cliquer = [l](int32_t ligne) {
        QTest::mousePress(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, ligne).center());
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, ligne).center());
    };
    // Shown without a choice, the course takes every period of its calendar, the first one.
    std::vector<uint32_t> toutes;
    for (const TPeriodeCreation& p : periodes)
        toutes.push_back(p.Periode);
    // The chosen periods are kept in increasing order, while the list has an order of its own, so
    // the expected values are sorted before they are compared.
    std::sort(toutes.begin(), toutes.end());
    EXPECT_EQ(EtatCreation().PeriodesChoisies, toutes);
    // The opening chose everything, and a click would then remove a period. The choice is emptied
    // so that the first click adds one and the second takes it back.
    EtatCreation().PeriodesChoisies.clear();
    // FixedRows() is the number of title rows, hence also the index of the first period. It
    // corresponds to periodes[0].
    cliquer(l->FixedRows());
    EXPECT_EQ(EtatCreation().PeriodesChoisies, std::vector<uint32_t>({periodes[0].Periode}));
    cliquer(l->FixedRows());
    EXPECT_TRUE(EtatCreation().PeriodesChoisies.empty());
    cliquer(0); // the title: every open period
    EXPECT_EQ(EtatCreation().PeriodesChoisies.size(),
              size_t(std::count_if(periodes.begin(), periodes.end(), [](const auto& p) { return !p.Cloturee; })));
}

TEST_F(FicCreatFenetreTest, TheModalWindowKeepsTheCreationModeWhileShownAndCancelLeavesNoCourse)
{
    const uint32_t avant = XiNombreArticles(TableCoursCourante());
    uint8_t modePendant = 0;
    QString titre;
    const int reponses = RepondreAuxModales([] { OuvrirCreationCours(); },
                                            [&](QWidget& modale) {
                                                // The mode has to be noted from inside the modal: it
                                                // is back to its resting value by the time
                                                // OuvrirCreationCours returns.
                                                modePendant = EtatEditionCours().ModeEditionCours;
                                                if (auto* f = qobject_cast<TFicheCreation*>(&modale)) {
                                                    titre = f->windowTitle();
                                                    QTest::mouseClick(f->BtnAnnuler(), Qt::LeftButton);
                                                }
                                            });
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(modePendant, ModeEdition::Creation);
    EXPECT_EQ(EtatEditionCours().ModeEditionCours, ModeEdition::Cours) << "back to 0 once hidden";
    EXPECT_EQ(XiNombreArticles(TableCoursCourante()), avant);
}

TEST_F(FicCreatFenetreTest, ListTitlesShowTheAddPictureAndBrushesTheirPictureAtButtonSize)
{
    Ouvrir();
    // The title of a list is its creation row: drawn, and the picture before the teachers' title.
    TVokStringList* l = fiche->MultiListesCreation()->Liste(2)->Liste();
    const QRect titre = l->RectangleCellule(0, 0);
    const QImage image = Capturer(*l->viewport(), QStringLiteral("creation-titre"));
    // A pixel near the top right corner of the title, away from the picture and the text, gives
    // the background the others are compared with.
    const QRgb fond = image.pixel(titre.right() - 3, titre.top() + 2);
    std::set<QRgb> picture;
    for (int32_t x = titre.left() + 1; x < titre.left() + 14; ++x)
        for (int32_t y = titre.top() + 1; y < titre.bottom(); ++y)
            if (image.pixel(x, y) != fond)
                picture.insert(image.pixel(x, y));
    // Two colours other than the background are asked for, so a plain block in place of the
    // picture wouldn't pass.
    EXPECT_GE(picture.size(), 2u) << "the +AjoutItem picture";
    bool texte = false;
    // The text is looked for from 16 pixels on, to the right of the strip searched for the
    // picture, so the picture can't pass for text.
    for (int32_t x = titre.left() + 16; x < titre.left() + 60 && !texte; ++x)
        for (int32_t y = titre.top() + 1; y < titre.bottom() && !texte; ++y)
            texte = image.pixel(x, y) != fond;
    EXPECT_TRUE(texte) << "the title text";
    // The brush pictures are single pictures: each button shows its own in a square of its size.
    for (uint8_t p = 0; p < 3; ++p) {
        TQxFlatBoutonImage* b = fiche->BoutonPinceau(p);
        EXPECT_EQ(b->size(), QSize(28, 28));
        ASSERT_NE(b->Bande(), nullptr);
        // The button draws from a strip of its five states side by side: five squares of 28 give
        // 140 by 28. A picture at another size would make the states overlap or be cut.
        EXPECT_EQ(b->Bande()->size(), QSize(5 * 28, 28)) << "five states";
        const QImage bouton = Capturer(*b, QStringLiteral("creation-pinceau"));
        std::set<QRgb> teintes;
        // Just the middle of the button is read, pixels 8 to 19 each way, to keep the border's
        // colours out of the count.
        for (int32_t x = 8; x < 20; ++x)
            for (int32_t y = 8; y < 20; ++y)
                teintes.insert(bouton.pixel(x, y));
        EXPECT_GE(teintes.size(), 3u) << int(p);
    }
}

TEST_F(FicCreatFenetreTest, ACourseCreatedWithoutPeriodIsOnTheWeeksShown)
{
    const uint32_t avant = XiNombreArticles(TableCoursCourante());
    // The recorder answers No, so a question about the weeks shown wouldn't change them and would
    // still be found by Contient.
    MessagesEnregistres messages(ResultatMessage::Non);
    // The opening chooses periods by itself, so they are cleared from inside the window, just
    // before it is validated.
    CreerParLaFenetre(Professeur("DURAND"), [](TFicheCreation&) { EtatCreation().PeriodesChoisies.clear(); });
    EXPECT_EQ(XiNombreArticles(TableCoursCourante()), avant + 1);
    EXPECT_FALSE(messages.Contient(TraduireCle("FicCreatCoursNonVisible"))) << "weeks 1 to 52 meet the weeks shown";
}

// From a resource list the new course is shown in the timetable of the resource selected there; with nothing
// selected that timetable would be an empty grid, so the displays are refreshed where the user stands.
TEST_F(FicCreatFenetreTest, TheTimetableShownAfterCreatingIsTheSelectedResources)
{
    const uint32_t salle = Salle("S1"), prof = Professeur("DURAND");
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t(6); });
    int32_t montres = 0;
    // The hook counts the calls instead of showing a timetable, and returns true as if one had
    // been shown.
    Installer(CrochetsDeLaFicheCreation().AfficherEmploiDuTemps, [&montres] {
        ++montres;
        return true;
    });
    for (const bool selectionnee : {false, true}) {
        SCOPED_TRACE(selectionnee);
        // The selection is rebuilt on each pass, so the result of the first creation doesn't leak
        // into the second. Expected calls: none without a room selected, one with S1.
        ViderSelectionGenre(6);
        if (selectionnee)
            AjouterDansListeTrieeSansDoublon(salle, InfosGenre(6).Selection);
        montres = 0;
        MessagesEnregistres messages(ResultatMessage::Non);
        CreerParLaFenetre(prof);
        EXPECT_EQ(montres, selectionnee ? 1 : 0);
    }
    ViderSelectionGenre(6);
}

TEST_F(FicCreatFenetreTest, ACourseOutsideTheWeeksShownShowsTheWholeYearOnYes)
{
    uint32_t bande = 1;
    // Looks for the display band that carries the calendar of terms. It stops at band 3 even when
    // none matches, which is why the band is checked again on the next line.
    while (CalendrierDeBande(bande) != trimestres && bande < 3)
        ++bande;
    ASSERT_EQ(CalendrierDeBande(bande), trimestres);
    ASSERT_EQ(ChoisirPeriodeAffichee(bande, Semaines(1, 12)).Mode, 2);
    // The choice of weeks 1 to 12 takes effect on the displays here; the check that follows makes
    // sure of it before the course is created.
    ChangerDomaineAffichage();
    ASSERT_TRUE(cadre::SemainesSelectionnees() == Semaines(1, 12));
    MessagesEnregistres messages(ResultatMessage::Oui);
    CreerParLaFenetre(Professeur("DURAND"), [this](TFicheCreation& f) {
        // The second term only: none of the weeks shown.
        EtatCreation().CalendrierCoursCree = trimestres;
        EtatCreation().PeriodesChoisies.clear();
        // T2 is found by its label in the lists of both calendars, so the test doesn't depend on
        // which rank the terms have.
        for (int32_t rang : {1, 2})
            for (const TPeriodeCreation& p : f.Periodes(rang))
                if (LibellePeriode(p.Periode) == "T2")
                    EtatCreation().PeriodesChoisies = {p.Periode};
        ASSERT_EQ(EtatCreation().PeriodesChoisies.size(), 1u);
    });
    // T2 runs from week 13 to week 30 and the display from 1 to 12. They share no week, so the
    // question is asked, and the answer Yes widens the display to the whole year.
    EXPECT_TRUE(messages.Contient(TraduireCle("FicCreatCoursNonVisible")));
    EXPECT_TRUE(cadre::SemainesSelectionnees() == S::Toutes());
    ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 1u);
    EXPECT_TRUE(SemainesCours(ContexteCoursCourant().Cours.Elements[0]) == Semaines(13, 30));
}

TEST_F(FicCreatFenetreTest, TheFirstClassGivesTheCalendarWhosePeriodsAreChosenWhenNoneIs)
{
    TFicheCreation& f = Ouvrir();
    const uint32_t classe = Classe("6A");
    auto* h = static_cast<TClasse*>(cadre::Handle(TableClasse));
    ASSERT_TRUE(XiLireArticle(h, classe));
    h->Calendrier = semestres;
    ASSERT_TRUE(XiModifier(h));
    AjouterNoeudContexte(classe, 0, 1, ContexteCreation(), GenreNoeud::Classe);
    std::vector<uint32_t> siennes;
    // The expected periods are read from the window's own list for the class's calendar, then
    // sorted like the stored choice.
    for (const TPeriodeCreation& p : f.Periodes(int32_t(RangDuCalendrier(semestres))))
        siennes.push_back(p.Periode);
    std::sort(siennes.begin(), siennes.end());
    ASSERT_FALSE(siennes.empty());
    const uint32_t annee = PeriodeDIdent(IdentPeriodeAnneeComplete());
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Avant, Apres;
    };
    // The rule in numbers: {t2} isn't in the calendar of semesters and is replaced by all of its
    // periods, as is an empty choice. {s1} belongs to it and is kept as is. The full year stays
    // alone whatever the calendar.
    const std::vector<Cas> cas = {
        {"a term of the other calendar: every period of the class's", {t2}, siennes},
        {"nothing chosen: every period of the class's", {}, siennes},
        {"a period of its own stays alone", {s1}, {s1}},
        {"the full year stays", {annee}, {annee}},
    };
    for (const Cas& c : cas) {
        // Put back to the other calendar for each case, because the call changes it: otherwise the
        // later cases would start with the right calendar already set.
        EtatCreation().CalendrierCoursCree = trimestres;
        EtatCreation().PeriodesChoisies = c.Avant;
        f.ControlerCalendrierCours();
        EXPECT_EQ(EtatCreation().CalendrierCoursCree, semestres) << c.Nom;
        EXPECT_EQ(EtatCreation().PeriodesChoisies, c.Apres) << c.Nom;
    }
}

TEST_F(FicCreatFenetreTest, AQ1CellShowsItsMarkOnTheLeftAndDarkRedOnTheRight)
{
    Ouvrir();
    // The mark is written in the Q1 half alone. The choice of Q1 below then marks the other half
    // as out of the fortnight, so the two halves of one cell get two colours.
    EtatCreation().Valeurs[0][Index(0, 0)] = M::Indisponible;
    // Here the argument is the position in the box, where Q1 is item 2, and not the code 0 that
    // AppliquerFrequenceCreation takes for it.
    fiche->ComboBoxFrequenceChange(2); // Q1
    // The mark was written directly in the state, with no event from the grid, so the grid must be
    // told to redraw before the capture.
    fiche->GrilleCreation()->RafraichirGrille();
    const QRect r = Cellule(0, 0);
    const QImage image = Capturer(*Zone(), QStringLiteral("creation-q1"));
    // A cell is split down the middle. A quarter of its width from either edge falls well inside a
    // half, clear of the border and of the middle line.
    EXPECT_EQ(QColor(image.pixel(r.left() + r.width() / 4, r.center().y())), QCouleur(CouleurRouge()));
    EXPECT_EQ(QColor(image.pixel(r.right() - r.width() / 4, r.center().y())), QCouleur(CouleurRougeFoncee()));
}

// The availability grid shows its cells: free places white, apart from one another and from the grid's ground.
TEST_F(FicCreatFenetreTest, TheAvailabilityGridShowsItsFreeCellsWhite)
{
    Ouvrir();
    fiche->GrilleCreation()->RafraichirGrille();
    const QImage image = Capturer(*Zone(), QStringLiteral("creation-cellules"));
    const QRect r = Cellule(1, 2);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(QColor(image.pixel(r.center())), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(Cellule(3, 5).center())), QColor(Qt::white));
    // Between two days the grid's line, not white.
    bool ligne = false;
    // Walks along one row from the centre of day 1 to the centre of day 2, so it must cross the
    // line between them, and stops at the first pixel that isn't white.
    for (int32_t x = r.center().x(); x < Cellule(2, 2).center().x() && !ligne; ++x)
        ligne = QColor(image.pixel(x, r.center().y())) != QColor(Qt::white);
    EXPECT_TRUE(ligne);
}

TEST_F(FicCreatFenetreTest, AHatchedHalfIsHatchedInMergeMode)
{
    Ouvrir(ModeEdition::Fusion);
    // Just the second half of the fortnight gets the mark, so the left half serves as the control.
    EtatCreation().Valeurs[1][Index(0, 0)] = M::Hachuree;
    fiche->GrilleCreation()->RafraichirGrille();
    const QRect r = Cellule(0, 0);
    const QImage image = Capturer(*Zone(), QStringLiteral("fusion-hachure"));
    // Counts the hatching pixels between two abscissas. The margins of about two pixels keep the
    // borders and the middle line of the cell from being taken for strokes.
    const auto hachures = [&image, &r](int32_t gauche, int32_t droite) {
        int32_t n = 0;
        for (int32_t x = gauche; x < droite; ++x)
            for (int32_t y = r.top() + 2; y < r.bottom() - 1; ++y)
                n += QColor(image.pixel(x, y)) == QColor(Qt::darkGray);
        return n;
    };
    EXPECT_EQ(hachures(r.left() + 2, r.center().x() - 2), 0) << "the left half is plain";
    EXPECT_GE(hachures(r.center().x() + 2, r.right() - 2), 4) << "the right half is hatched";
}

TEST_F(FicCreatFenetreTest, AMergeGivesTheGroupsClassesAndPartsAndKeepsTheWholeClassOverItsPart)
{
    const uint32_t a = Classe("6A"), b = Classe("6B");
    // 6A1 is a part of 6A and 6B1 a part of 6B. Latin brings the whole of 6A but just the part 6B1
    // of 6B, while the second course brings 6A1.
    const uint32_t partieA = Partie("6A1", a), partieB = Partie("6B1", b);
    ASSERT_TRUE(groupes::CreerGroupe("Latin"));
    const uint32_t latin = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(latin, a, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(latin, partieB, GenreRessource::Partie));
    const uint32_t c1 = CoursDe(0), c2 = CoursDe(0);
    ASSERT_TRUE(AjouterRessourceAuCours(c1, latin, GenreRessource::Groupe, S::Toutes()));
    ASSERT_TRUE(AjouterRessourceAuCours(c2, partieA, GenreRessource::Partie, S::Toutes()));
    Selectionner({c1, c2});
    TFicheCreation& f = Ouvrir(ModeEdition::Fusion);
    f.PreparerFusion();
    std::set<std::pair<uint8_t, uint32_t>> vus;
    // Takes the genres from Groupe to Partie and skips the creation rows, whose resource is 0. A
    // group left as such would be caught too, so the test also shows that Latin was replaced by
    // its components.
    for (const TNoeudContexte* n = ContexteCreation().Noeuds; n != nullptr; n = n->Suivant)
        if (n->Ressource != 0 && n->Genre >= GenreNoeud::Groupe && n->Genre <= GenreNoeud::Partie)
            vus.insert({n->Genre, n->Ressource});
    // Latin gives 6A and 6B1. 6A1 is dropped because the whole of 6A already covers it; 6B1 stays
    // because 6B itself isn't there.
    EXPECT_EQ(vus, (std::set<std::pair<uint8_t, uint32_t>>{{GenreNoeud::Classe, a}, {GenreNoeud::Partie, partieB}}));
}

TEST_F(FicCreatFenetreTest, AMergeOfTwoCoursesInTheSameRoomGivesTheNewCourseThatRoomOnce)
{
    ASSERT_TRUE(CreerSalle("Salle 101"));
    const uint32_t salle = XiNumeroCourant(cadre::Handle(TableSalle));
    const uint32_t a = CoursDe(0), b = CoursDe(0);
    for (uint32_t c : {a, b})
        ASSERT_TRUE(AjouterRessourceAuCours(c, salle, GenreRessource::Salle, S::Toutes()));
    Selectionner({a, b});
    TFicheCreation& f = Ouvrir(ModeEdition::Fusion);
    f.PreparerFusion();
    std::vector<uint32_t> occurrences;
    for (const TNoeudContexte* n = ContexteCreation().Noeuds; n != nullptr; n = n->Suivant)
        if (n->Genre == GenreNoeud::Salle && n->Ressource == salle)
            occurrences.push_back(n->Occurrences);
    // One node with one occurrence is expected. Two nodes, or one node counting 2, would ask for
    // the room twice although the merged courses share it.
    EXPECT_EQ(occurrences, std::vector<uint32_t>{1});
    ASSERT_EQ(ValiderCreation(S{}, 1, 0), 1);
    // After the validation the selection holds the new course, which is how the test gets its
    // number. The room is then counted in the stored relations, not just in the context.
    const uint32_t nouveau = ContexteCoursCourant().Cours.Elements[0];
    EXPECT_EQ(NombreOccurrencesRessourceDansCours(GenreRessource::Salle, salle, nouveau, false, S::Toutes()), 1u);
}

TEST_F(FicCreatFenetreTest, AMergeProposesTheLongestDurationAndNoSubjectForTwoSubjects)
{
    const uint32_t latin = TCreationBlocManuelleCours::MatiereDeNom("Latin", 0);
    const uint32_t grec = TCreationBlocManuelleCours::MatiereDeNom("Grec", 0);
    const uint32_t a = CoursDe(0), b = CoursDe(0);
    Changer(a, [&](TCours& c) {
        c.Duree = 2;
        c.Matiere = latin;
    });
    Changer(b, [&](TCours& c) {
        c.Duree = 3;
        c.Matiere = grec;
    });
    Selectionner({a, b});
    TFicheCreation& f = Ouvrir(ModeEdition::Fusion);
    f.PreparerFusion();
    EXPECT_EQ(ContexteCreation().Duree, 3u);
    // Durations start at 1 place in the box, so 3 places, the longer of 2 and 3, is item 2.
    EXPECT_EQ(f.ComboBoxDuree()->currentIndex(), 2);
    EXPECT_EQ(ContexteCreation().NombreGenre[GenreNoeud::Matiere], 1u) << "only the creation row";
    EXPECT_EQ(f.ComboBoxSite()->currentIndex(), 0);
}

TEST_F(FicCreatFenetreTest, ASelectedRowKeepsItsEntryAndItsPositionInTheChain)
{
    // The window starts from an empty context.
    TFicheCreation& f = Ouvrir();
    ContexteCours& c = ContexteCreation();
    AjouterNoeudContexte(MatiereSansNom(), 0, 1, c, GenreNoeud::Matiere);
    AjouterNoeudContexte(Professeur("DURAND"), 0, 1, c, GenreNoeud::Professeur);
    AjouterNoeudContexte(Professeur("MARTIN"), 0, 1, c, GenreNoeud::Professeur);
    f.MettreAJourListes();
    TQxSkinListe* professeurs = f.MultiListesCreation()->Liste(2);
    ASSERT_NE(professeurs, nullptr);
    // The row just after the first teacher, so the second one is selected. A first row could pass
    // by chance if positions were off by one.
    const int32_t ligne = professeurs->Liste()->FixedRows() + 1;
    // A click would open the chooser: the row is selected as the list does, then the panel told.
    ASSERT_TRUE(professeurs->SelectionnerLigne(uint32_t(ligne)));
    ASSERT_TRUE(f.MultiListesCreation()->SurSelection);
    f.MultiListesCreation()->SurSelection(professeurs);
    ASSERT_NE(f.EntreeSelectionnee(), nullptr);
    // Rows count from 0 and ranks from 1, and row 0 is the creation row, of rank 1. Row 2 is
    // therefore rank 3, the second teacher.
    const TNoeudContexte* attendu = NoeudDeRangDansGenre(uint32_t(ligne) + 1, GenreNoeud::Professeur, c);
    EXPECT_EQ(f.EntreeSelectionnee(), attendu);
    EXPECT_EQ(f.EntreeSelectionnee()->Genre, GenreNoeud::Professeur);
    // The position counts from 1 along the whole chain, all genres together, unlike the rank,
    // which counts inside one genre.
    uint32_t position = 1;
    for (const TNoeudContexte* n = c.Noeuds; n != attendu; n = n->Suivant)
        ++position;
    EXPECT_EQ(f.PositionEntreeSelectionnee(), position);
    EXPECT_EQ(f.ConseilLigne(1, 1), LibelleMatiere(MatiereSansNom()));
    std::string nom;
    // The name is built with the same routine as other displays of resources, so the hint is
    // compared with the text a user would read and not with a fixed string.
    NomRessourceAffichable(GenreRessource::Professeur, attendu->Ressource, nullptr, nom, "", false, 0, 0);
    EXPECT_EQ(f.ConseilLigne(2, ligne), nom);
    // Updating the lists forgets the entry: it may be gone.
    f.MettreAJourListes();
    EXPECT_EQ(f.EntreeSelectionnee(), nullptr);
}

TEST_F(FicCreatFenetreTest, TheHelpButtonShowsBothPlacementsInAHelpBox)
{
    TFicheCreation& f = Ouvrir();
    // The recorder takes the help box in place of the user, so the click returns and the box can
    // be read from Recus.
    MessagesEnregistres messages;
    QTest::mouseClick(f.BoutonAide(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.Nombre(), 1u);
    const MessageRecu& m = messages.Recus[0];
    EXPECT_EQ(m.Titre, TraduireCle("FicCreatProprietesDePlacement"));
    EXPECT_EQ(m.Genre, 4);
    EXPECT_EQ(m.Boutons, BoutonsMessage::OK);
    // The two placements are shown by a panel handed over with the message, so its presence is
    // checked and not a text.
    EXPECT_NE(m.Panneau, nullptr);
}

} // namespace test_fic_creat
