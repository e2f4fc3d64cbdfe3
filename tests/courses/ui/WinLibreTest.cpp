// The free resource chooser on the offscreen platform: its caption, its columns by genre and mode, the
// occurrences typed for a room, its cells drawn into images (capacity, occurrences, diagnostics), the
// calendar headings, and the choice validated from the course sheet.

#include "courses/FixtureCommandesCours.h"

#include "controls/lists/QxMultiListe.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "courses/WinEdite.h"
#include "courses/ui/FicCreat.h"
#include "courses/ui/FicheCours.h"
#include "courses/ui/WinLibre.h"
#include "grid/CommandesGrille.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "controls/base/ImagesApplication.h"
#include "controls/gfx/Couleurs.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

namespace test_win_libre {

using namespace vok::test;

// Fixture of the chooser's tests: a fresh edit state and creation context per test, laid over the
// base fixture's school. The tests share the one chooser window that FicheSelection() gives, so
// whatever a test leaves open or set there must be undone before the next one. The static helpers
// build a row without the table, draw a cell into an image and turn the column layout into
// comparable text.
class WinLibreTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        Installer(EtatEditionCours(), TEtatEditionCours{});
        InitialiserContexteCours(ContexteCreation());
    }
    // Undone from the top down: the window goes first, while the contexts and the school behind it
    // still exist, then the edit contexts, and the base fixture last.
    void TearDown() override
    {
        if (TFicheSelection* f = FicheSelection(); f != nullptr && f->isVisible())
            f->Annuler();
        LibererContextesEdition();
        FixtureCommandesCours::TearDown();
    }
    // The course sheet shown, its activation come: a late one would take the focus from the chooser opened
    // next, which closes on losing it.
    static void MontrerFiche(uint32_t cours)
    {
        CrochetsDesCommandesGrille().MontrerFicheCours({cours});
        // The result is dropped on purpose: where the platform does not activate the window, the
        // wait costs at most a second and the test goes on.
        if (FicheCours() != nullptr)
            (void)QTest::qWaitForWindowActive(FicheCours(), 1000);
        QCoreApplication::processEvents();
    }
    // A row made in memory, selectable and compatible, with one occurrence needed and one free.
    // The value-initialisation matters: fields not set here stay zero, among them Capacite, which
    // the room without capacity relies on.
    static LigneSelection LigneDe(uint8_t genre, uint32_t ressource)
    {
        LigneSelection l{};
        l.Genre = genre;
        l.Article = ressource;
        l.Selectionnable = l.SelectionnableInitial = l.Affichee = l.Compatible = 1;
        l.Besoin = l.Disponible = 1;
        l.Calendrier = 1;
        return l;
    }
    static QImage Cellule(const std::function<void(QPainter&, const QRect&)>& dessin, int largeur = 60)
    {
        QImage image(largeur, 18, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(Qt::black);
        dessin(p, image.rect());
        return image;
    }
    // A pixel of the colour's hue (text is smoothed): red, well above the other two.
    static bool APixel(const QImage& image, const QColor&, QRect zone)
    {
        // Both bounds are included, as QRect's right and bottom are the last pixels inside:
        // QRect(5, 0, 10, 18) scans x from 5 to 14 and y from 0 to 17.
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                    return true;
            }
        return false;
    }
    // Gives "name:width" per column in index order, counted from 1, so one vector comparison
    // checks presence, order and width together.
    static std::vector<std::string> Colonnes(TFicheSelection& f)
    {
        std::vector<std::string> noms;
        for (int32_t i = 1; i <= f.ListeSelection->NombreColonnes(); ++i)
            noms.push_back(f.ListeSelection->NomColonne(i) + ":" +
                           std::to_string(f.ListeSelection->LargeurColonneNommee(f.ListeSelection->NomColonne(i))));
        return noms;
    }
};

// The plural needs both the sheet's mode and a placed course. For rooms, dropping either one gives
// "WinLibreSalle" instead of "WinLibreSalles".
TEST_F(WinLibreTest, TheCaptionIsSingularOutsideThePlacedCoursesOfTheSheet)
{
    const struct {
        uint8_t genre, mode;
        bool place;
        const char* cle;
    } cas[] = {
        {GenreRessource::Salle, ModeEdition::Cours, true, "WinLibreSalles"},
        {GenreRessource::Salle, ModeEdition::Cours, false, "WinLibreSalle"},
        {GenreRessource::Salle, ModeEdition::Creation, true, "WinLibreSalle"},
        {GenreRessource::Professeur, ModeEdition::Extraction, true, "WinLibreProfesseur"},
        {GenreRessource::Partie, ModeEdition::Cours, true, "WinLibrePartieDivisions"},
        {GenreRessource::Groupe, ModeEdition::Fusion, false, "WinLibreGroupe"},
        {GenreRessource::Classe, ModeEdition::Cours, true, "WinLibreClasses"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CleTitreRessourceLibre(c.genre, c.mode, c.place), c.cle);
    // Every caption has its French text.
    for (const auto& c : cas)
        EXPECT_NE(TraduireCle(c.cle), c.cle);
}

TEST_F(WinLibreTest, TheOccurrencesColumnShowsForCreationsAndUnplacedAdditionsOnly)
{
    // In the sheet's mode either flag alone hides the column, while a creation keeps it with both
    // set. Showing and editing are asked separately, hence the two functions.
    EXPECT_TRUE(AvecOccurrencesAjoutees(ModeEdition::Creation, true, true));
    EXPECT_TRUE(AvecOccurrencesAjoutees(ModeEdition::Fusion, true, false));
    EXPECT_FALSE(AvecOccurrencesAjoutees(ModeEdition::Extraction, false, false));
    EXPECT_TRUE(AvecOccurrencesAjoutees(ModeEdition::Cours, false, false));
    EXPECT_FALSE(AvecOccurrencesAjoutees(ModeEdition::Cours, true, false));
    EXPECT_FALSE(AvecOccurrencesAjoutees(ModeEdition::Cours, false, true));
    EXPECT_TRUE(OccurrencesModifiables(ModeEdition::Fusion, true));
    EXPECT_FALSE(OccurrencesModifiables(ModeEdition::Cours, true));

    // The columns laid out on the real window for rooms: a placed course of the sheet has no occurrences.
    const uint32_t cours = Cours(S::Toutes());
    Selectionner({cours});
    TFicheSelection& f = *FicheSelection();
    f.Preparer(6, 0, false, true, false);
    DisposerColonnesRessourceLibre(f, GenreRessource::Salle);
    // The diagnostics column is expected according to the form's own answer, and last, so that the
    // indices of the three others do not depend on it.
    std::vector<std::string> attendu{"Nom:165", "GroupeOuEffectif:40", "NbOccurenceAjoutees:40"};
    if (f.AvecDiagnostic())
        attendu.push_back("Diagnostic:60");
    EXPECT_EQ(Colonnes(f), attendu);
    Placer(cours, 3, S::Toutes());
    // Laid out again without a new Preparer: the placement just made must be taken into account by
    // the layout itself.
    DisposerColonnesRessourceLibre(f, GenreRessource::Salle);
    // Index 2 is the occurrences column. With diagnostics the expected list becomes Nom,
    // GroupeOuEffectif, Diagnostic; without, just the first two.
    attendu.erase(attendu.begin() + 2);
    EXPECT_EQ(Colonnes(f), attendu);
    // Two calendars: the parts are grouped by calendar under a 200-pixel name, teachers never.
    f.Preparer(5, 0, false, true, false);
    // The 200-pixel name is expected of the parts because they are grouped, so a school with a
    // single calendar must stop the test here and not fail on a width.
    ASSERT_TRUE(GroupementLignesSelection().Groupee);
    DisposerColonnesRessourceLibre(f, GenreRessource::Partie);
    EXPECT_EQ(Colonnes(f).front(), "Nom:200");
    f.Preparer(2, 0, false, true, false);
    DisposerColonnesRessourceLibre(f, GenreRessource::Professeur);
    EXPECT_EQ(Colonnes(f).front(), "Nom:200");
}

// With 3 free and 7 stored beforehand, a number out of range is still accepted, but brought back
// to a bound and told: "0" stores 1, "5" stores 3. "-1" goes the way of "5", not of "0". Text that
// is no number is refused without a message and leaves the 7 untouched.
TEST_F(WinLibreTest, TypedOccurrencesAreKeptBetweenOneAndTheFreeOnes)
{
    const struct {
        const char* texte;
        bool accepte;
        int32_t stockee;
        const char* message;
    } cas[] = {
        {"2", true, 2, nullptr},
        {"2  ", true, 2, nullptr},
        {"0", true, 1, "WinLibreNbOccurrencePasInferieurA1"},
        {"5", true, 3, "WinLibreSaisirNombreInferieurOuEgal"},
        {"-1", true, 3, "WinLibreSaisirNombreInferieurOuEgal"},
        {"deux", false, 7, nullptr},
        {"", false, 7, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        // One recorder per case, so that the count of one message is this case's own.
        MessagesEnregistres messages;
        int32_t stockee = 7;
        EXPECT_EQ(SaisirOccurrencesAjoutees(c.texte, 3, stockee), c.accepte);
        EXPECT_EQ(stockee, c.stockee);
        if (c.message == nullptr) {
            EXPECT_EQ(messages.Nombre(), 0u);
        } else {
            ASSERT_EQ(messages.Nombre(), 1u);
            EXPECT_TRUE(messages.Contient(TraduireCle(c.message)));
        }
    }
    MessagesEnregistres messages;
    int32_t stockee = 0;
    // The table compares the sentence without its number; here the limit itself, the 3 free ones,
    // must follow it.
    SaisirOccurrencesAjoutees("9", 3, stockee);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinLibreSaisirNombreInferieurOuEgal") + " 3"));
}

TEST_F(WinLibreTest, TheCapacityCellMarksARoomTooSmallAndTheOneWithoutCapacity)
{
    const uint32_t petite = Salle("B12"), sans = Salle("Préau"), triple = Salle("Gym", 3);
    // The read brings the room into the table's shared record, the capacity is changed there and
    // XiModifier writes it back. Without the read the change would land on whichever record was
    // current.
    ASSERT_TRUE(XiLireArticle(cadre::Article<TSalle>(TableSalle), petite));
    cadre::Article<TSalle>(TableSalle)->Capacite = 20;
    ASSERT_TRUE(XiModifier(cadre::Article<TSalle>(TableSalle)));
    const QColor rouge = QCouleur(CouleurRouge());
    LigneSelection l = LigneDe(GenreRessource::Salle, petite);
    // The row's Capacite carries the verdict, not the number of seats: -1 draws the red mark, 1
    // does not, though the room holds 20 in both images.
    l.Capacite = -1;
    const QImage tropPetite = Cellule([&](QPainter& p, const QRect& r) { DessinerGroupeOuEffectif(p, r, l); });
    EXPECT_TRUE(APixel(tropPetite, rouge, QRect(5, 0, 10, 18))) << "a red < before the capacity";
    l.Capacite = 1;
    const QImage assez = Cellule([&](QPainter& p, const QRect& r) { DessinerGroupeOuEffectif(p, r, l); });
    EXPECT_FALSE(APixel(assez, rouge, assez.rect()));
    // Without this check an empty cell would pass the "no red" test above.
    EXPECT_FALSE(EtendueEncre(assez, Qt::white).isEmpty());
    const LigneSelection s = LigneDe(GenreRessource::Salle, sans);
    const QImage tiret = Cellule([&](QPainter& p, const QRect& r) { DessinerGroupeOuEffectif(p, r, s); });
    EXPECT_FALSE(EtendueEncre(tiret, Qt::white).isEmpty()) << "\" - \" without capacity";
    EXPECT_FALSE(APixel(tiret, rouge, tiret.rect()));

    // Occurrences: nothing for a room of one, "added / free" for a room of several.
    const QImage une = Cellule([&](QPainter& p, const QRect& r) { DessinerOccurrencesAjoutees(p, r, s, false); });
    EXPECT_TRUE(EtendueEncre(une, QCouleur(clWindow)).isEmpty());
    LigneSelection t = LigneDe(GenreRessource::Salle, triple);
    // LigneDe gives one free occurrence; three are set to agree with the room created with 3. What
    // is checked is that something is drawn, not its text.
    t.Disponible = 3;
    const QImage trois = Cellule([&](QPainter& p, const QRect& r) { DessinerOccurrencesAjoutees(p, r, t, false); });
    EXPECT_FALSE(EtendueEncre(trois, Qt::white).isEmpty());
}

TEST_F(WinLibreTest, TheDiagnosticBarAndPicturesFollowTheKinds)
{
    // The 64-bit one is needed: the kinds used below go up to 54, and shifting a plain int that
    // far is undefined.
    const auto bit = [](int k) { return uint64_t{1} << k; };
    const struct {
        uint64_t d;
        bool barre;
        TColor couleur;
    } barres[] = {
        {bit(44) | bit(30) | bit(2), true, CouleurRouge()},
        {bit(29), true, CouleurOrange()},
        {bit(31) | bit(2), true, CouleurOrange()},
        {bit(2), true, CouleurVerte()},
        {bit(3), false, 0},
    };
    for (const auto& b : barres) {
        // One bar for the whole set, so the kinds have a precedence: 2 alone is green, 2 with 31
        // is orange, 2 with 44 and 30 is red. A kind without a bar, such as 3, returns false, and
        // the colour is then not looked at.
        TColor couleur = 0;
        EXPECT_EQ(CouleurBarreDiagnostic(b.d, couleur), b.barre) << b.d;
        if (b.barre) {
            EXPECT_EQ(couleur, b.couleur) << b.d;
            const QImage image = Cellule([&](QPainter& p, const QRect& r) { DessinerDiagnosticRessource(p, r, b.d); });
            // Halfway down the 18-pixel cell and near its left edge, inside the bar and before the
            // pictures.
            EXPECT_EQ(image.pixelColor(4, 9), QCouleur(b.couleur)) << b.d;
        }
    }
    // The order of the pictures is the function's own: the kinds are joined into one mask, so the
    // order they are written in here has no effect. Changing the drawing order means changing this
    // list.
    EXPECT_EQ(ImagesDiagnosticRessource(bit(12) | bit(13) | bit(7) | bit(54) | bit(21) | bit(40) | bit(35) | bit(39)),
              (std::vector<std::string>{"DiagFicheCoursOrangeGaranti", "DiagFicheCoursViolet", "DiagFicheCoursJaune",
                                        "DiagFicheCoursOrange", "DiagFicheCoursBleuClairIncomp",
                                        "DiagFicheCoursMarronDemiPension", "DiagFicheCoursVert",
                                        "DiagFicheCoursRose"}));
    EXPECT_EQ(ImagesDiagnosticRessource(bit(20) | bit(42)), std::vector<std::string>{});
    // The pictures stand 8 pixels apart after the bar.
    const QImage deux = Cellule([&](QPainter& p, const QRect& r) { DessinerDiagnosticRessource(p, r, bit(12) | bit(13)); });
    const QImage une = Cellule([&](QPainter& p, const QRect& r) { DessinerDiagnosticRessource(p, r, bit(12)); });
    // The ends of the ink are compared, not the pictures' positions, hence one pixel of tolerance:
    // if one picture ends at 20, two must end at 27 or beyond.
    EXPECT_GE(EtendueEncre(deux, Qt::white).right(), EtendueEncre(une, Qt::white).right() + 8 - 1);
}

TEST_F(WinLibreTest, TheCalendarHeadingsNameTrimestersAndSemesters)
{
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableCalendrier), trimestres));
    const std::string t = LibelleDuCalendrier(trimestres);
    // The expected heading is worked out from the calendar's own label: the standard label gives
    // the ready-made phrase, another one gives the plural of the genre followed by that label.
    // Renaming the fixture's calendar therefore does not break the test.
    EXPECT_EQ(TitreGroupeCalendrier(GenreRessource::Classe, 1),
              t == TraduireCle("WinCalendrierTrimestriel") ? TraduireCle("WinLibreClassesTrimestrielles")
                                                           : TraduireCle("WinConstClasses") + " " + t);
    const std::string s = LibelleDuCalendrier(semestres);
    EXPECT_EQ(TitreGroupeCalendrier(GenreRessource::Groupe, 2),
              s == TraduireCle("WinCalendrierSemestriel") ? TraduireCle("WinLibreGroupesSemestriels")
                                                          : TraduireCle("WinConstGroupes") + " " + s);
}

TEST_F(WinLibreTest, TheChoiceValidatedFromTheSheetAddsARoomOncePerOccurrenceAsked)
{
    ASSERT_TRUE(CrochetsDeLaFicheCours().AjouterRessource) << "filled at start";
    const uint32_t prof = Professeur("Martin"), gym = Salle("Gym", 3);
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, GenreRessource::Professeur, prof);
    // ValiderChoixRessourcesCours receives nothing but the rows. The course, the genre edited and
    // the fact that this is an addition come from the selection and the edit state, set here in
    // place of the sheet.
    Selectionner({cours});
    EtatEditionCours().GenreEdite = GenreRessource::Salle;
    EtatEditionCours().AjoutEnCours = true;
    MessagesEnregistres messages(ResultatMessage::Oui);
    // The same row twice, and a row of another genre, count once.
    EXPECT_TRUE(ValiderChoixRessourcesCours({{GenreRessource::Salle, gym, 2}, {GenreRessource::Salle, gym, 2},
                                             {GenreRessource::Professeur, prof, 1}}));
    // Two, not four: the gym's repeated row is merged before its 2 occurrences are added, and the
    // teacher's row is dropped because rooms are being edited.
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Salle, S::Toutes()), 2u);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinEditeConfirmezAjoutRessources")));
}

// Runs `action` once the chooser shows; cancels it after unless the action closed it.
class PendantChoix {
public:
    // To be built before the call that opens the chooser: that call returns once the chooser is
    // closed, and the 5 ms poll runs in the event loop it keeps turning meanwhile.
    explicit PendantChoix(std::function<void(TFicheSelection&)> action) : FAction(std::move(action))
    {
        FVeille.setInterval(5);
        QObject::connect(&FVeille, &QTimer::timeout, [this] {
            TFicheSelection* f = FicheSelection();
            if (f == nullptr || !f->isVisible())
                return;
            // Stopped before the action runs, as an action may process events itself; a timer
            // still alive would start it a second time inside the first.
            FVeille.stop();
            FVue = true;
            FAction(*f);
            // Also the way out when an ASSERT leaves the action early: the chooser closes and the
            // opening call can return.
            if (f->isVisible())
                f->Annuler();
        });
        FVeille.start();
    }
    ~PendantChoix() { EXPECT_TRUE(FVue) << "the chooser did not show"; }

private:
    std::function<void(TFicheSelection&)> FAction;
    // The connection has no receiver object; it ends with this timer, its sender, so the lambda
    // holding `this` does not outlive the object.
    QTimer FVeille;
    bool FVue = false;
};

// Ctrl+N from the subjects' list: the first subject chooser of the creation lists every subject, and the
// teacher chooser tells two teachers of the same surname apart by their first names.
TEST_F(WinLibreTest, TheCreationChoosersListEverySubjectAtOnceAndTheTeachersFirstNames)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    ASSERT_TRUE(CreerMatiere("FRANC", "Français"));
    ASSERT_TRUE(CreerProfesseur("DURAND", "Damien"));
    ASSERT_TRUE(CreerProfesseur("DURAND", "Émilie"));
    // Stands for the shell (a layer above): its current display is the subjects' list.
    Installer(CrochetsDeLaFicheSelection().LireContexte, [](ContexteSelection& c) { c.GenreAffichage = 1; });
    // What a choice made outside the creation left in the chooser; its place and context come back after, as
    // a later test finds them.
    struct Remise {
        // Declared first because the two defaults below read through it. They copy the state when
        // the object is built, so this must stand before the context is cleared.
        TFicheSelection& f;
        QRect place = f.geometry();
        ContexteSelection contexte = f.Contexte;
        ~Remise()
        {
            f.setGeometry(place);
            f.Contexte = contexte;
        }
    } remise{*FicheSelection()};
    FicheSelection()->Contexte = {};
    EtatEditionCours().ModeEditionCours = ModeEdition::Creation;
    const QRect rectangle(100, 100, 300, 300);

    std::vector<uint32_t> matieres;
    {
        PendantChoix choix([&](TFicheSelection&) {
            // Rows count from 1, and the table's current record is read only once
            // PositionnerSurLigneListe has succeeded. The action chooses nothing, so the chooser
            // is cancelled after it.
            for (int32_t n = 1; n <= int32_t(NombreLignesSelection()); ++n)
                if (PositionnerSurLigneListe(n))
                    matieres.push_back(TableLignesSelection()->Article);
        });
        EditerLigneContexteCreation(1, 0, rectangle, false);
    }
    EXPECT_EQ(matieres.size(), size_t(XiNombreArticles(cadre::Handle(TableMatiere)) - 1)) << "every subject but the unnamed one";

    std::vector<std::string> noms;
    {
        PendantChoix choix([&](TFicheSelection&) {
            for (int32_t n = 1; n <= int32_t(NombreLignesSelection()); ++n)
                if (PositionnerSurLigneListe(n) && TableLignesSelection()->Genre == GenreRessource::Professeur)
                    noms.push_back(TexteNomRessourceLibre(*TableLignesSelection()));
        });
        EditerLigneContexteCreation(2, 0, rectangle, false);
    }
    EXPECT_NE(std::find(noms.begin(), noms.end(), "DURAND Damien"), noms.end()) << ::testing::PrintToString(noms);
    EXPECT_NE(std::find(noms.begin(), noms.end(), "DURAND Émilie"), noms.end()) << ::testing::PrintToString(noms);
}

TEST_F(WinLibreTest, TheSheetOpensTheChooserOfAnUnplacedCourseWhereRoomsAreTypedAndPicked)
{
    const uint32_t prof = Professeur("Martin"), b12 = Salle("B12"), gym = Salle("Gym", 3);
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, GenreRessource::Professeur, prof);
    // A row of the course list.
    Changer(cours, [](TCours& c) { c.EstExtrait = c.DansDomaine = 1; });
    MontrerFiche(cours);
    ASSERT_NE(FicheCours(), nullptr);
    // Starting values that no successful run gives, so the checks at the end fail if the action
    // did not get that far.
    int32_t lignes = -1, besoinGym = 0;
    bool validee = false;
    MessagesEnregistres messages(ResultatMessage::Oui);
    PendantChoix choix([&](TFicheSelection& f) {
        lignes = int32_t(NombreLignesSelection());
        TVokStringList& liste = *f.ListeSelection->Liste();
        // Returns 0 when the room is not listed, which is no valid row since they count from 1.
        // The search moves the table's current record.
        const auto ligneDe = [&](uint32_t salle) {
            for (int32_t n = 1; n <= lignes; ++n)
                if (PositionnerSurLigneListe(n) && TableLignesSelection()->Article == salle)
                    return n;
            return 0;
        };
        const int32_t nGym = ligneDe(gym), nB12 = ligneDe(b12);
        // An ASSERT in here leaves the lambda, not the test: the chooser is then cancelled and the
        // checks after the opening call still run.
        ASSERT_TRUE(nGym > 0 && nB12 > 0);
        const int32_t colonne = f.ListeSelection->IndiceColonne("NbOccurenceAjoutees");
        ASSERT_GT(colonne, 0) << "the occurrences column of an unplaced course";
        // A double click on the occurrences cell types them instead of validating.
        bool tape = false;
        QTimer veille;
        veille.setInterval(5);
        // The field appears as a result of the double click made below, so a second timer waits
        // for it. Either kind of field is taken, numeric or text.
        QObject::connect(&veille, &QTimer::timeout, [&] {
            QLineEdit* champ = ChampNombreOuvert() != nullptr ? static_cast<QLineEdit*>(ChampNombreOuvert())
                                                              : static_cast<QLineEdit*>(ChampTexteOuvert());
            if (champ == nullptr)
                return;
            veille.stop();
            tape = true;
            // Emptied first, or the 2 would be added to the number already shown.
            champ->clear();
            QTest::keyClicks(champ, QStringLiteral("2"));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        veille.start();
        // A loaded machine may lay the list out again after the window shows, moving the cell: the cell is
        // read after the pending events, and the double click made again on where it stands then.
        for (int essai = 0; essai < 5 && !tape && f.isVisible(); ++essai) {
            QCoreApplication::processEvents();
            // Column position and row both count from 1 while cells count from 0 with the fixed
            // rows on top: row 2 under one fixed row is cell row 2 - 1 + 1 = 2.
            const QRect cellule =
                liste.RectangleCellule(liste.PositionVisible(colonne) - 1, nGym - 1 + liste.FixedRows());
            QTest::mouseDClick(liste.viewport(), Qt::LeftButton, {}, cellule.center());
            // Bounded, and ended as soon as typed: a loaded machine opens the field late.
            for (int n = 0; n < 400 && !tape; ++n)
                QTest::qWait(5);
        }
        veille.stop();
        EXPECT_TRUE(tape) << "the occurrences are typed in place";
        ASSERT_TRUE(f.isVisible()) << "not validated by the double click";
        // Positioned again before reading Besoin, since the search for B12 and the typing may have
        // left the table on another row.
        ASSERT_TRUE(PositionnerSurLigneListe(nGym));
        besoinGym = TableLignesSelection()->Besoin;
        // Both rooms chosen and validated.
        f.ListeSelection->ViderSelection();
        f.ListeSelection->SelectionnerLigne(uint32_t(nB12));
        f.ListeSelection->SelectionnerLigne(uint32_t(nGym));
        f.Valider();
        validee = !f.isVisible();
    });
    CrochetsDeLaFicheCours().AjouterRessource(6);
    EXPECT_EQ(lignes, 2) << "both rooms are free for the unplaced course";
    EXPECT_EQ(besoinGym, 2);
    EXPECT_TRUE(validee);
    // The typed 2 must survive up to the validation: 1 for B12 and 2 for the gym. Losing it would
    // give 2 in all.
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Salle, S::Toutes()), 3u)
        << "B12 once, the gym twice";
    // The sheet shows the course's new rooms.
    EXPECT_TRUE(FicheCours()->isVisible());
    EXPECT_GT(FicheCours()->MultiListes->NombreLignes(6), 1) << "the heading and the rooms";
}

TEST_F(WinLibreTest, TheSheetsSubjectRowIsReplacedThroughTheSubjectChooser)
{
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    // Taken right after the creation, while the new subject is still the current record; the next
    // creation moves it.
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("PC", "Physique"));
    const uint32_t physique = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, GenreRessource::Professeur, Professeur("Martin"));
    Changer(cours, [&](TCours& c) {
        c.EstExtrait = c.DansDomaine = 1;
        c.Matiere = maths;
    });
    MontrerFiche(cours);
    bool validee = false;
    MessagesEnregistres messages(ResultatMessage::Oui);
    PendantChoix choix([&](TFicheSelection& f) {
        int32_t ligne = 0;
        for (int32_t n = 1; n <= int32_t(NombreLignesSelection()) && ligne == 0; ++n)
            if (PositionnerSurLigneListe(n) && TableLignesSelection()->Article == physique)
                ligne = n;
        ASSERT_GT(ligne, 0);
        f.ListeSelection->ViderSelection();
        f.ListeSelection->SelectionnerLigne(uint32_t(ligne));
        f.Valider();
        validee = !f.isVisible();
    });
    // The heading of the subjects adds nothing to one course: its subject is replaced.
    EditerRessourceCoursCourant(1, 0);
    EXPECT_TRUE(validee);
    // The edit state keeps the subject that was replaced, while the course's record already holds
    // the new one.
    EXPECT_EQ(EtatEditionCours().MatiereEditee, maths);
    EXPECT_EQ(uint32_t(Lu(cours).Matiere), physique);
}

} // namespace test_win_libre
