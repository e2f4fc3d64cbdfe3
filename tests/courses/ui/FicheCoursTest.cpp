// The course sheet on the offscreen platform: what its title and information panel read for a context (no
// course, a son, a father, free places from a block), the group suffix of class rows, where it goes beside a
// course, and its edits (a heading click, a row removed, refused in consultation), Escape and the legend.

#include "courses/FixtureCommandesCours.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/gfx/Couleurs.h"
#include "courses/CellulesCours.h"
#include "courses/ui/FicheCours.h"
#include "datafile/OuvertureBase.h"
#include "grid/Blocs.h"
#include "grid/CommandesGrille.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "lists/ui/FicSelec.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Groupes.h"
#include "model/records/Salles.h"
#include "model/records/RelationsGroupeComposante.h"
#include "placement/ui/WinAffLegendeDiagnostic.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace test_fiche_cours {

using namespace vok::test;

// The vertical position is kept. An overlapping sheet is put against the course's left: 700 - 300
// = 400. With a course at 150 this gives -150, so the sheet stops 15 pixels inside the desktop.
// Without overlap it can still move when near the edge: from 5 it goes to 15, from 10 to 900 - 300
// = 600. On the second desktop, 1450 - 300 = 1150 lies left of its edge at 1280, giving 1295.
TEST(FicheCoursPosition, LeftOfTheCourseWhenItOverlapsAndNeverPastTheDesktop)
{
    const QRect bureau(0, 0, 1280, 1024);
    const struct {
        QRect fiche, cours;
        QPoint attendu;
        const char* cas;
    } cas[] = {
        {{600, 100, 300, 200}, {950, 150, 80, 40}, {600, 100}, "apart: unmoved"},
        {{600, 100, 300, 200}, {700, 150, 80, 40}, {400, 100}, "overlap: right edge at the course's left"},
        {{100, 100, 300, 200}, {150, 150, 80, 40}, {15, 100}, "pushed past the left edge"},
        {{5, 100, 300, 200}, {900, 150, 80, 40}, {15, 100}, "already at the edge"},
        {{10, 100, 300, 200}, {900, 150, 80, 40}, {600, 100}, "at 10 pixels: put left of the course"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PositionFicheCours(c.fiche, c.cours, bureau), c.attendu) << c.cas;
    // Another desktop's left edge.
    EXPECT_EQ(PositionFicheCours({1400, 100, 300, 200}, {1450, 150, 80, 40}, QRect(1280, 0, 1280, 1024)),
              QPoint(1295, 100));
}

// Puts fixed answers behind the hooks the sheet relies on: the workgroup, a running calculation
// and the desktop. A timer closes any chooser that opens and notes its kind, so tests can click
// headings without a user. The usual path is Contexte, then Fiche, then AfficherMasque.
class FicheCoursTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        // The workgroup the shell would answer, set by each test.
        Installer(CrochetsDeLaFicheCours().GroupeDeTravail, [this] { return groupe; });
        // The chooser that a heading click opens: its kind recorded, then closed.
        QObject::connect(&veille, &QTimer::timeout, [this] {
            // Ticks while no chooser is visible do nothing, so the timer can run throughout the
            // test.
            TFicheSelection* f = FicheSelection();
            if (f == nullptr || !f->isVisible())
                return;
            // The kind is read before the chooser is cancelled, while the selection under way is
            // still this one.
            ajouts.push_back(int32_t(TypeSelection()));
            f->Annuler();
        });
        veille.start(5);
        // A calculation running: the count of possible places is read as it stands.
        Installer(CrochetsDesTextesCours().CalculVisible, [] { return true; });
        // A fixed desktop makes the expected positions independent of the machine's screen.
        Installer(BureauFicheCours(), [](const QPoint&) { return QRect(0, 0, 1280, 1024); });
    }
    void TearDown() override
    {
        // The timer stops first, so that no tick looks for a chooser while the sheet and the base
        // are being taken down.
        veille.stop();
        LibererFicheCours();
        // A test may end while still in consultation mode, even after a failed assertion; leaving
        // it here keeps the mode from reaching the next test.
        if (ModeConsultation())
            QuitterModeConsultation();
        FixtureCommandesCours::TearDown();
    }
    // Refills the shared current context from empty, over every week. This does not display
    // anything: a sheet already shown needs another AfficherMasque.
    static void Contexte(const std::vector<uint32_t>& cours)
    {
        ContexteCours& x = ContexteCoursCourant();
        InitialiserContexteCours(x);
        for (uint32_t c : cours)
            RemplirContexteRessourcesCours(c, false, x, S::Toutes());
    }
    // The sheet is one shared object, created here and released in TearDown, so the reference is
    // good until the end of the test.
    TFicheCours& Fiche()
    {
        CreerFicheCours();
        return *FicheCours();
    }

    static uint32_t Salles(uint32_t cours) { return NombreRessourcesDeGenreDuCours(cours, GenreRessource::Salle, S::Toutes()); }
    static uint32_t Profs(uint32_t cours)
    {
        return NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, S::Toutes());
    }

    // The kinds of the choosers shown.
    std::vector<int32_t> ajouts;
    QTimer veille;
    // Read by the hook at each call, so a test that assigns it changes the workgroup at once.
    uint8_t groupe = 3;
};

TEST_F(FicheCoursTest, TheInformationOfEachKindOfContext)
{
    const uint32_t pere = CoursDe(trimestres), fils1 = CoursDe(trimestres), fils2 = CoursDe(trimestres);
    Famille(pere, fils1);
    Famille(pere, fils2);
    // The father and the placed son get different states, which makes it visible whose state the
    // son's panel shows.
    Placer(pere, 3, S::Toutes(), EtatCours::ToujoursPose);
    Placer(fils1, 1, S::Toutes(), EtatCours::Pose);
    const uint32_t simple = CoursDe(trimestres);
    Changer(simple, [](TCours& c) { c.NbPlacesPossibles = 0; });
    const uint32_t libre = CoursDe(trimestres);
    Changer(libre, [](TCours& c) { c.NbPlacesPossibles = 5; });

    // No course: the plural word alone, nothing else.
    Contexte({});
    TInformationsFicheCours i = InformationsFicheCours(ContexteCoursCourant(), false);
    EXPECT_EQ(i.Titre, "cours");
    EXPECT_TRUE(i.Duree.empty() && i.Place.empty() && i.Frequence.empty() && i.PlacesLibres.empty());
    // -1 is the value for no state, as there is no course to take one from.
    EXPECT_EQ(i.Etat, -1);

    // A son: the session word, its place after its father's, no free places, the father's state.
    Contexte({fils1});
    i = InformationsFicheCours(ContexteCoursCourant(), true);
    EXPECT_EQ(i.Titre, "1 séance");
    EXPECT_TRUE(i.PlacesLibres.empty());
    // The son itself is Pose; the state given is the father's ToujoursPose.
    EXPECT_EQ(i.Etat, EtatCours::ToujoursPose);
    EXPECT_FALSE(i.Place.empty());

    // A father: its number of sessions as its duration.
    Contexte({pere});
    i = InformationsFicheCours(ContexteCoursCourant(), false);
    EXPECT_EQ(i.Titre, "1 cours");
    EXPECT_EQ(i.Duree, "2 séances");

    // Free places: "0" from a block is red and singular; without a block it is not red.
    Contexte({simple});
    i = InformationsFicheCours(ContexteCoursCourant(), true);
    EXPECT_EQ(i.PlacesLibres, "0 place libre");
    EXPECT_TRUE(i.PlacesLibresRouges);
    // The same zero is red only when the second argument says that a block drives the sheet.
    EXPECT_FALSE(InformationsFicheCours(ContexteCoursCourant(), false).PlacesLibresRouges);
    Contexte({libre});
    i = InformationsFicheCours(ContexteCoursCourant(), true);
    EXPECT_EQ(i.PlacesLibres, "5 places libres");
    EXPECT_FALSE(i.PlacesLibresRouges);

    // Several courses: the cumulated duration, no per-course items.
    Contexte({simple, libre});
    i = InformationsFicheCours(ContexteCoursCourant(), true);
    EXPECT_EQ(i.Titre, "2 cours");
    // rfind with position 0 tests how the text begins; the duration after the words is not fixed
    // here.
    EXPECT_EQ(i.Duree.rfind("Durée cumulée ", 0), 0u) << i.Duree;
    EXPECT_TRUE(i.PlacesLibres.empty() && i.Frequence.empty());
}

TEST_F(FicheCoursTest, AClassRowCarriesItsGroupOnlyWithTwoGroups)
{
    ASSERT_TRUE(groupes::CreerGroupe("G1"));
    const uint32_t g1 = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(groupes::CreerGroupe("G2"));
    const uint32_t g2 = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // Each case gives the number of groups in the context, the groups of the row and the suffix.
    // With none or one the suffix would tell nothing and is left out; from two on the row names
    // its group, or " [xxx]" when it belongs to several. A row without group stays bare.
    const struct {
        uint32_t groupes;
        std::vector<uint32_t> ligne;
        std::string suffixe;
    } cas[] = {{0, {}, ""}, {1, {g1}, ""}, {2, {g1}, " [G1]"}, {2, {g2}, " [G2]"}, {3, {g1, g2}, " [xxx]"}, {2, {}, ""}};
    for (const auto& c : cas)
        EXPECT_EQ(SuffixeGroupesFicheCours(c.groupes, c.ligne), c.suffixe) << c.groupes << " " << c.ligne.size();
}

TEST_F(FicheCoursTest, ShownThroughTheHooksAndHiddenForNoCourse)
{
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Professeur, Professeur("DUPONT"));
    Relation(cours, GenreRessource::Salle, Salle("S1"));
    // The commands reach the sheet through hooks, and an empty std::function would throw when
    // called; this stops the test with a clear failure instead.
    ASSERT_TRUE(CrochetsDesCommandesGrille().MontrerFicheCours);
    CrochetsDesCommandesGrille().MontrerFicheCours({cours});
    ASSERT_NE(FicheCours(), nullptr);
    TFicheCours& f = *FicheCours();
    EXPECT_TRUE(CrochetsDeFenetreGrilleZoom().FicheCoursVisible());
    EXPECT_EQ(f.LabelTitre->text(), "1 cours");
    // Row 0 of a list is its heading, so one teacher makes two rows, and the teacher's text is
    // read at row 1.
    EXPECT_EQ(f.MultiListes->NombreLignes(2), 2) << "heading and the teacher";
    EXPECT_EQ(f.MultiListes->NombreLignes(6), 2);
    EXPECT_EQ(TexteLigneFicheCours(ContexteCoursCourant(), 2, 1), "DUPONT");
    CrochetsDeFenetreGrilleZoom().MasquerFicheCours();
    EXPECT_FALSE(f.isVisible());
    // An empty list of courses does not bring the hidden sheet back.
    CrochetsDesCommandesGrille().MontrerFicheCours({});
    EXPECT_FALSE(f.isVisible());
    // Asked to ignore a context without course, the sheet shows nothing.
    Contexte({});
    CrochetsDeFenetreGrilleZoom().AfficherMasqueCours();
    EXPECT_FALSE(f.isVisible());
    // With false the sheet appears even for a context without course, reduced to its title: the
    // information panel stays hidden.
    f.AfficherMasque(ContexteCoursCourant(), false);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Panelnformations->isVisible());
    EXPECT_EQ(f.LabelTitre->text(), "cours");
    CrochetsDesCommandesCours().CacherFicheCours();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FicheCoursTest, EditsOfTheSheet)
{
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Professeur, Professeur("DUPONT"));
    Relation(cours, GenreRessource::Professeur, Professeur("MARTIN"));
    Relation(cours, GenreRessource::Salle, Salle("S1"));
    Contexte({cours});
    TFicheCours& f = Fiche();
    f.AfficherMasque(ContexteCoursCourant(), true);
    ASSERT_TRUE(f.Modifiable());
    // The add picture leads the headings of lists 2 to 6 while the courses can change.
    const auto teinte = [&f](const QString& capture, int32_t liste) {
        // Counts the strongly coloured pixels of a list's heading in a picture of the sheet. Text
        // in black, white or grey has no saturation and adds nothing, so a count above 0 comes
        // from coloured drawing such as the add picture.
        const QImage image = Capturer(f, capture);
        TVokStringList* l = f.MultiListes->Liste(liste)->Liste();
        QRect r = l->RectangleCellule(0, 0);
        // The cell's rectangle is relative to the list's viewport, whereas the picture is of the
        // whole sheet; it has to be moved before pixels are read.
        r.moveTopLeft(l->viewport()->mapTo(&f, r.topLeft()));
        int32_t n = 0;
        for (int32_t x = r.left(); x <= r.right(); ++x)
            for (int32_t y = r.top(); y <= r.bottom(); ++y)
                n += QColor::fromRgb(image.pixel(x, y)).saturation() > 120;
        return n;
    };
    EXPECT_GT(teinte("fiche-cours-titres-ajout", 2), 20) << "the teachers' heading";
    EXPECT_EQ(teinte("fiche-cours-titres-ajout", 1), 0) << "never before the subjects";

    // Heading clicks: lists 2 to 6 open the chooser of their kind, list 1 nothing.
    f.CliquerTitreListe(2);
    f.CliquerTitreListe(6);
    f.CliquerTitreListe(1);
    // The kinds recorded by the timer equal the list numbers 2 and 6, and list 1 leaves no entry.
    EXPECT_EQ(ajouts, (std::vector<int32_t>{2, 6}));

    // Removals, confirmed: nothing for list 1, a heading, a drop inside the window; the room row and a
    // teacher dropped outside go.
    MessagesEnregistres messages(ResultatMessage::Oui);
    f.SupprimerLigne(1, 1, false, {});
    f.SupprimerLigne(2, 0, false, {});
    // The third argument tells a drop from a plain removal and the fourth is the point of the
    // drop. The centre of the sheet counts as inside, so the teacher stays.
    f.SupprimerLigne(2, 1, true, f.frameGeometry().center());
    EXPECT_EQ(Profs(cours), 2u);
    EXPECT_EQ(Salles(cours), 1u);
    EXPECT_EQ(messages.Nombre(), 0u);
    f.SupprimerLigne(6, 1, false, {});
    EXPECT_EQ(Salles(cours), 0u);
    // 50 pixels up and left of the frame's corner is outside the sheet, so this drop removes the
    // teacher.
    f.SupprimerLigne(2, 1, true, f.frameGeometry().topLeft() - QPoint(50, 50));
    EXPECT_EQ(Profs(cours), 1u);
    // One question for the room and one for the teacher; the three calls without effect asked
    // nothing.
    EXPECT_EQ(messages.Nombre(), 2u) << "each removal confirmed";

    // Not modifiable: no add picture, and nothing is removed.
    f.FixerModifiable(false);
    EXPECT_EQ(teinte("fiche-cours-titres-sans-ajout", 2), 0);
    f.SupprimerLigne(2, 1, false, {});
    EXPECT_EQ(Profs(cours), 1u);
}

TEST_F(FicheCoursTest, InConsultationAHeadingClickOnlyExplains)
{
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Salle, Salle("S1"));
    Contexte({cours});
    TFicheCours& f = Fiche();
    // Entered before the display, so the sheet is filled in consultation mode; TearDown leaves the
    // mode again.
    EntrerModeConsultation();
    f.AfficherMasque(ContexteCoursCourant(), true);
    MessagesEnregistres messages;
    f.CliquerTitreListe(2);
    f.SupprimerLigne(6, 1, false, {});
    EXPECT_TRUE(ajouts.empty());
    EXPECT_EQ(Salles(cours), 1u);
    // Two actions were tried and a single message came: the other refusal is silent. No chooser
    // opened and the room is still there.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, "Modification impossible");
}

TEST_F(FicheCoursTest, NotModifiableTheExplanationNeedsTwoCalendars)
{
    const uint32_t cours = CoursDe(trimestres);
    Contexte({cours});
    TFicheCours& f = Fiche();
    f.AfficherMasque(ContexteCoursCourant(), true);
    f.FixerModifiable(false);
    MessagesEnregistres messages;
    // The fixture holds two calendars.
    f.CliquerTitreListe(3);
    EXPECT_EQ(messages.Nombre(), 1u);
    // The hook reads groupe again at the next click. In workgroup 7 the click is refused without a
    // message, so the count stays at 1.
    groupe = 7;
    f.CliquerTitreListe(3);
    EXPECT_EQ(messages.Nombre(), 1u) << "only in the timetable workgroup";
    EXPECT_TRUE(ajouts.empty());
}

TEST_F(FicheCoursTest, TheExplanationOfAHeadingClickFollowsWhyTheCourseCannotChange)
{
    // The courses differ in the weeks they can use: the whole year, weeks 1 to 12, weeks 1 to 10,
    // or another calendar. place could use the whole year but is placed in weeks 1 to 12 only.
    const uint32_t annee = CoursDe(trimestres), premier = CoursDe(trimestres, Semaines(1, 12));
    const uint32_t semestre = CoursDe(semestres), place = CoursDe(trimestres);
    const uint32_t second = CoursDe(trimestres, Semaines(1, 10));
    Placer(place, 3, Semaines(1, 12));
    // Closed periods are stored in the base and would carry over from one case to the next, so the
    // closed ones among the three are reopened. Each is read first because the change applies to
    // the current period.
    const auto rouvrir = [&] {
        for (uint32_t p : {t1, t2, t3})
            if (EstClotureePeriode(p)) {
                ASSERT_TRUE(XiLireArticle(HandlePeriodes(), p));
                ASSERT_TRUE(ModifierEstClotureePeriodeCourante(false));
            }
    };
    // A closed period is named when it is the active one; with the whole year active, the text
    // says that the calendar's periods are all closed. Courses limited to weeks 1 to 12 or 1 to 10
    // have nothing in t2, in the singular or the plural. If one of them does reach t2, as annee
    // does, the text names the two calendars instead. For place, its placed weeks count and not
    // its possible ones.
    const struct {
        std::vector<uint32_t> cours;
        uint32_t active;
        std::vector<uint32_t> cloturees;
        std::string texte;
    } cas[] = {
        {{annee}, t1, {t1}, "La période active est clôturée\u00A0: T1"},
        {{annee}, IdentPeriodeAnneeComplete(), {t1, t2, t3}, "Toutes les périodes du calendrier du cours sont clôturées."},
        {{premier}, t2, {}, "Le cours n'a aucune séance sur la période active."},
        {{premier, second}, t2, {}, "Les cours n'ont aucune séance sur la période active."},
        {{premier, annee}, t2, {}, "Calendrier du cours\u00A0: Trimestres\nCalendrier de la période active\u00A0: Trimestres"},
        {{place}, t2, {}, "Le cours n'a aucune séance sur la période active."},
        {{semestre}, t1, {}, "Calendrier du cours\u00A0: Semestres\nCalendrier de la période active\u00A0: Trimestres"},
    };
    for (const auto& c : cas) {
        // The order matters: periods are reopened, one is activated, the case's periods are
        // closed, and only then is the context filled and the text asked for.
        rouvrir();
        Activer(c.active);
        for (uint32_t p : c.cloturees)
            Cloturer(p);
        Contexte(c.cours);
        EXPECT_EQ(TexteRefusFicheCours(ContexteCoursCourant()), c.texte) << c.texte;
    }
    // Leaves the periods open and the whole year active, as the cases found them or not.
    rouvrir();
    Activer(IdentPeriodeAnneeComplete());
}

TEST_F(FicheCoursTest, ARowTheDistributionModeDoesNotSpreadCarriesItsMarker)
{
    const uint32_t pere = CoursDe(trimestres), fils = CoursDe(trimestres), simple = CoursDe(trimestres);
    const uint32_t sansMode = CoursDe(trimestres);
    Famille(pere, fils);
    // sansMode is left out: it has the same rooms and teacher as the others but no distribution
    // mode.
    for (uint32_t c : {pere, fils, simple})
        Changer(c, [](TCours& x) { x.ModeRepartition = 1; });
    const uint32_t salle = Salle("Labo"), autre = Salle("Atelier"), prof = Professeur("DURAND");
    for (uint32_t c : {pere, fils, simple, sansMode}) {
        Relation(c, GenreRessource::Salle, salle);
        Relation(c, GenreRessource::Salle, autre);
        Relation(c, GenreRessource::Professeur, prof);
    }
    // Stands for the service repartition (repartition/, not built yet): the lab is not spread as expected.
    Installer(CrochetsDeLaFicheCours().RessourceHorsRepartition,
              [&](uint8_t genre, uint32_t ressource) { return ressource == (genre == GenreRessource::Salle ? salle : prof); });
    // The marker is 1 for a father, 2 for a simple course and 0 for none. The hook also flags the
    // teacher, so the last case shows that it is the list, not the hook's answer, that keeps a
    // teacher's row unmarked.
    const struct {
        uint32_t cours;
        int32_t liste;
        uint32_t ressource;
        int32_t marque;
        const char* cas;
    } cas[] = {
        {pere, 6, salle, 1, "a father: its form"},
        {simple, 6, salle, 2, "a simple course: the other form"},
        {simple, 6, autre, 0, "a room spread as expected"},
        {sansMode, 6, salle, 0, "no distribution mode"},
        {fils, 6, salle, 0, "a session"},
        {simple, 2, prof, 0, "not a teacher row"},
    };
    for (const auto& c : cas) {
        Contexte({c.cours});
        EXPECT_EQ(MarqueRepartitionFicheCours(ContexteCoursCourant(), c.liste, c.ressource), c.marque) << c.cas;
    }
    // Both courses hold the flagged lab, and simple alone would give 2; a context of two courses
    // gives 0.
    Contexte({simple, sansMode});
    EXPECT_EQ(MarqueRepartitionFicheCours(ContexteCoursCourant(), 6, salle), 0) << "only for one course";

    // In the sheet the lab's row of the father carries the marker, the workshop's none.
    Contexte({pere});
    TFicheCours& f = Fiche();
    f.AfficherMasque(ContexteCoursCourant(), true);
    Capturer(f, "fiche-cours-repartition");
    // Starts at 1 because row 0 is the heading.
    for (int32_t ligne = 1; ligne < f.MultiListes->NombreLignes(6); ++ligne) {
        const TAffichageDiagnostic* m = f.MarquesLigne(6, ligne);
        ASSERT_NE(m, nullptr);
        // The lab's row is recognised by its text, so the order of the two rooms does not matter.
        const bool labo = TexteLigneFicheCours(ContexteCoursCourant(), 6, ligne).rfind("Labo", 0) == 0;
        // The father's marker, 1 above, is the one read by AvecAucuneSeance; the other form must
        // stay off.
        EXPECT_EQ(m->AvecAucuneSeance(), labo) << ligne;
        EXPECT_FALSE(m->AvecSeanceMalPrecisee());
    }
}

TEST_F(FicheCoursTest, NothingChangesFromTheSheetOverClosedWeeksOrInTheCouncils)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres);
    // An active period of 0 stands for t1, replaced in the loop. A closed active period blocks
    // workgroup 3 but not workgroup 5, and workgroup 7 is blocked even with the whole year active
    // and nothing closed.
    const struct {
        uint8_t groupe;
        uint32_t active;
        bool cloturee, modifiable;
        const char* cas;
    } cas[] = {
        {3, IdentPeriodeAnneeComplete(), false, true, "the whole year"},
        {3, 0, false, true, "an open period"},
        {3, 0, true, false, "the active period closed"},
        {7, IdentPeriodeAnneeComplete(), false, false, "the councils"},
        {5, 0, true, true, "another workgroup"},
    };
    for (const auto& c : cas) {
        groupe = c.groupe;
        // The closure made by an earlier case is undone first, or the cases after it would start
        // with t1 closed.
        if (EstClotureePeriode(t1)) {
            ASSERT_TRUE(XiLireArticle(HandlePeriodes(), t1));
            ASSERT_TRUE(ModifierEstClotureePeriodeCourante(false));
        }
        Activer(c.active != 0 ? c.active : t1);
        if (c.cloturee)
            Cloturer(t1);
        Contexte({a, b});
        EXPECT_EQ(InformationsFicheCours(ContexteCoursCourant(), false).Modifiable, c.modifiable) << c.cas;
    }
}

TEST_F(FicheCoursTest, EscapeHidesAndTheLegendButtonFollowsTheLegend)
{
    const uint32_t cours = CoursDe(trimestres);
    Contexte({cours});
    TFicheCours& f = Fiche();
    f.AfficherMasque(ContexteCoursCourant(), true);
    // Turns the legend on; the button is down and its hint offers the opposite action.
    f.BasculerLegende();
    EXPECT_TRUE(f.LegendeAffichee());
    EXPECT_TRUE(f.BtnLegende->EstEnfonce());
    EXPECT_EQ(f.BtnLegende->toolTip(), "Masquer la légende des diagnostics");
    // Closed elsewhere: the button lets go.
    f.LegendeFermee();
    EXPECT_FALSE(f.LegendeAffichee());
    EXPECT_FALSE(f.BtnLegende->EstEnfonce());
    EXPECT_EQ(f.BtnLegende->toolTip(), "Afficher la légende des diagnostics");
    // The key goes to the sheet itself and hides it; the sheet still exists and is read on the
    // next line.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FicheCoursTest, ResizedInHeightOnlyByItsBands)
{
    const uint32_t cours = CoursDe(trimestres);
    Contexte({cours});
    TFicheCours& f = Fiche();
    f.AfficherMasque(ContexteCoursCourant(), true);
    const int32_t h = f.height(), w = f.width();
    EXPECT_EQ(f.BordRedimensionnement({w / 2, h - 3}), Qt::BottomEdge);
    // Near the left corner the answer is the bottom edge alone, without the left one: the width
    // cannot be dragged.
    EXPECT_EQ(f.BordRedimensionnement({5, h - 7}), Qt::BottomEdge);
    EXPECT_EQ(f.BordRedimensionnement({w / 2, 1}), Qt::TopEdge);
    // Inside the sheet no edge is returned, so a press there does not resize.
    EXPECT_EQ(f.BordRedimensionnement({w / 2, h / 2}), Qt::Edges());
    // Equal minimum and maximum widths keep other ways of resizing from changing the width too.
    EXPECT_EQ(f.minimumWidth(), f.maximumWidth()) << "the width is fixed";
}

TEST_F(FicheCoursTest, TheTitleAndTheFreePlacesAreInkedInThePicture)
{
    const uint32_t aucune = CoursDe(trimestres), cinq = CoursDe(trimestres);
    Changer(aucune, [](TCours& c) { c.NbPlacesPossibles = 0; });
    Changer(cinq, [](TCours& c) { c.NbPlacesPossibles = 5; });
    TFicheCours& f = Fiche();
    // Pixels of the picture inside a label: those unlike the background, and the red ones.
    const auto encre = [&f](const QImage& image, const QLabel* l) {
        // The label's position is translated into the sheet's coordinates, those of the picture.
        const QRect r(l->mapTo(&f, QPoint(0, 0)), l->size());
        // The background colour is taken just right of the label. A label that reaches the edge of
        // the picture has no such pixel, so its own last column is used.
        const QRgb fond = image.pixel(r.right() + 1 < image.width() ? r.right() + 1 : r.right(), r.top());
        std::pair<int32_t, int32_t> n{0, 0};
        for (int32_t x = r.left(); x <= r.right(); ++x)
            for (int32_t y = r.top(); y <= r.bottom(); ++y) {
                const QColor c = QColor::fromRgb(image.pixel(x, y));
                n.first += image.pixel(x, y) != fond;
                // Red means a strong red channel with weak green and blue; white or grey writing
                // fails on the last two. These pixels are also counted in the first number.
                n.second += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        return n;
    };
    // Driven by a course block of a grid: "0" is written in red.
    QWidget bloc;
    // A plain widget is enough here to stand for the block. It is a local that goes away before
    // TearDown releases the sheet, so the source is set back to null further down.
    f.FixerSourceDiagnostics(&bloc);
    Contexte({aucune});
    f.AfficherMasque(ContexteCoursCourant(), true);
    ASSERT_TRUE(f.LabelValeurPlacesLibres->isVisible());
    QImage image = Capturer(f, "fiche-cours-aucune-place");
    EXPECT_GT(encre(image, f.LabelTitre).first, 10) << "the title is drawn";
    EXPECT_GT(encre(image, f.LabelValeurPlacesLibres).second, 5) << "no free place is written in red";
    Contexte({cinq});
    f.AfficherMasque(ContexteCoursCourant(), true);
    image = Capturer(f, "fiche-cours-cinq-places");
    // The first number shows that something is written, without which the absence of red would
    // prove nothing.
    const auto [cinqEncre, cinqRouge] = encre(image, f.LabelValeurPlacesLibres);
    EXPECT_GT(cinqEncre, 10);
    EXPECT_EQ(cinqRouge, 0) << "free places are written in the panel's light colour";
    // Without a block, "0" is light too.
    f.FixerSourceDiagnostics(nullptr);
    Contexte({aucune});
    f.AfficherMasque(ContexteCoursCourant(), true);
    EXPECT_EQ(encre(Capturer(f, "fiche-cours-sans-bloc"), f.LabelValeurPlacesLibres).second, 0);
}

TEST_F(FicheCoursTest, AGroupRowSelectsItsClassesWithIt)
{
    const uint32_t classe = Classe("3A"), autre = Classe("3B");
    ASSERT_TRUE(groupes::CreerGroupe("LV2"));
    // A record number that hides the fixture's member of the same name; the workgroup keeps its
    // value.
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // Only 3A belongs to the group. 3B is in the course by itself, so it must not follow the
    // group's selection.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe, GenreRessource::Classe));
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Groupe, groupe);
    Relation(cours, GenreRessource::Classe, classe);
    Relation(cours, GenreRessource::Classe, autre);
    TFicheCours& f = Fiche();
    Contexte({cours});
    f.AfficherMasque(ContexteCoursCourant(), true);
    TQxSkinListe* classes = f.MultiListes->Liste(4);
    ASSERT_EQ(classes->RowCount(), 3);
    // The classes occupy rows 1 and 2 in an order the test does not assume. rang is the row of 3A,
    // and 3 - rang the other: 2 for 1, 1 for 2.
    const int32_t rang = TexteLigneFicheCours(ContexteCoursCourant(), 4, 1).rfind("3A", 0) == 0 ? 1 : 2;
    // A click on the group's row.
    f.MultiListes->Liste(3)->CliquerLigne(1);
    ASSERT_EQ(classes->NombreLignesSelectionnees(), 1) << "the group's class only";
    EXPECT_EQ(classes->LigneSelectionnee(1), uint32_t(rang));
    EXPECT_EQ(f.MultiListes->Liste(3)->NombreLignesSelectionnees(), 1);
    // A class row selects its group; a teacher row nothing else.
    f.MultiListes->ViderSelections();
    f.SelectionnerLigneListe(4, rang);
    EXPECT_EQ(f.MultiListes->Liste(3)->NombreLignesSelectionnees(), 1);
    f.MultiListes->ViderSelections();
    // The class outside the group selects no group row.
    f.SelectionnerLigneListe(4, 3 - rang);
    EXPECT_EQ(f.MultiListes->Liste(3)->NombreLignesSelectionnees(), 0);
}

TEST_F(FicheCoursTest, ARoomTooSmallForTheStudentsCarriesTheCapacityMark)
{
    const uint32_t classe = Classe("3A");
    // The class just created is the current one, which is why no read comes before the change.
    ASSERT_TRUE(ModifierEffectifClasseCourante(28));
    const uint32_t petite = Salle("Labo"), grande = Salle("Amphi");
    // The class has 28 students: 12 seats are too few and 40 are enough.
    for (const auto& [salle, capacite] : {std::pair{petite, 12}, std::pair{grande, 40}}) {
        // The record is read into the table's buffer, changed there and written back. Writing
        // without the read would store the fields of another room.
        auto* s = cadre::Article<TSalle>(TableSalle);
        ASSERT_TRUE(XiLireArticle(s, salle));
        s->Capacite = capacite;
        ASSERT_TRUE(XiModifier(s));
    }
    TFicheCours& f = Fiche();
    for (const auto& [salle, marque] : {std::pair{petite, true}, std::pair{grande, false}}) {
        const uint32_t cours = CoursDe(trimestres);
        Relation(cours, GenreRessource::Classe, classe);
        Relation(cours, GenreRessource::Salle, salle);
        // The student counts are stored results, so they are rebuilt after the new relations and
        // before the sheet reads them.
        ReconstruireEffectifsCalcules();
        Contexte({cours});
        f.AfficherMasque(ContexteCoursCourant(), true);
        Capturer(f, marque ? "fiche-cours-salle-petite" : "fiche-cours-salle-grande");
        const TAffichageDiagnostic* m = f.MarquesLigne(6, 1);
        ASSERT_NE(m, nullptr) << "one course: the room row's marks are prepared";
        EXPECT_EQ(m->AvecCapaciteSalle(), marque);
        // The row's mark and the picture drawn for it must agree; a row without the mark may have
        // no picture at all, hence the null test first.
        EXPECT_EQ(m->ImageCapacite() != nullptr && m->ImageCapacite()->CapaciteSalleInsuffisante(), marque);
    }
}

// The evaluation of a course at one place, as the placement leaves it in its stores: the context names the
// resource whose constraints are being applied.
class ContexteEvaluation : public IContexteDiagnostics {
public:
    // Changed by the fixture between two recordings: the stores learn through GenreCourant and
    // RessourceCourante whom a reason concerns.
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    uint32_t NombreDeJours() const override { return 5; }
    uint32_t PlacesParJour() const override { return 10; }
    uint32_t DureeCours() const override { return 1; }
    bool ModePlaceUnique() const override { return false; }
    uint32_t PlaceUnique() const override { return 0; }
    uint8_t GenreCourant() const override { return Genre; }
    uint32_t RessourceCourante() const override { return Ressource; }
    bool LectureParPlages() const override { return false; }
};

// Adds one course with a teacher and a room, and two diagnostic stores filled by hand for a single
// place: forbidden reasons and relaxed ones. They are put into the placement context, where the
// sheet looks for them, and bloc names the place to read.
class FicheCoursDiagnosticsTest : public FicheCoursTest {
protected:
    static constexpr uint32_t Place = 12;
    void SetUp() override
    {
        FicheCoursTest::SetUp();
        cours = CoursDe(trimestres);
        prof = Professeur("DUPONT");
        salle = Salle("S1", 3);
        Relation(cours, GenreRessource::Professeur, prof);
        Relation(cours, GenreRessource::Salle, salle);
        // Each store is tied to the evaluation before anything is added, since the additions ask
        // it for the current resource.
        interdits.Reinitialiser(evaluation);
        assouplis.Reinitialiser(evaluation);
        // The teacher: a course under a red lock at the place, unavailable in week A; the subject: a
        // succession; the room: a relaxed maximum.
        const S a = InfosBase().SemainesQ1.EstVide() ? S::Toutes() : InfosBase().SemainesQ1;
        // Set before the additions that follow: they are recorded for the teacher.
        evaluation.Genre = GenreRessource::Professeur;
        evaluation.Ressource = prof;
        interdits.AjouterSemaines(S::Toutes(), Place, DiagOccupe, true, 0, 0);
        interdits.AjouterSemaines(S::Toutes(), Place, DiagOccupeVerrouilleDure, true, 0, 0);
        interdits.AjouterSemaines(a, Place, DiagIndisponibiliteDureRessource, true, 0, 0);
        interdits.AjouterSemaines(S::Toutes(), Place, DiagMaximumHoraireRessourceJourneeAB, true, 0, 0);
        // From here on the reasons are recorded for the room, until the end of the set-up.
        evaluation.Genre = GenreRessource::Salle;
        evaluation.Ressource = salle;
        assouplis.AjouterSemaines(S::Toutes(), Place, DiagMaximumHoraireRessourceJourneeAB, true, 0, 0);
        // The fifth argument is false here and true for the resources' own reasons. The succession
        // is not held against the room, whose row shows no forbidden reason, but the subject's row
        // finds it.
        interdits.AjouterSemaines(S::Toutes(), Place, DiagSuccessionMatiere, false, 0, 0);
        // The sheet reads the stores at the block's target place and weeks, so these must match
        // what was recorded above.
        bloc.PlaceCible = Place;
        bloc.SemaineCible = PeriodeCours::SemaineAB;
    }
    uint32_t cours = 0, prof = 0, salle = 0;
    ContexteEvaluation evaluation;
    TDiagnostics interdits{49, S::Toutes()}, assouplis{49, S::Toutes()};
    // Declared after the stores on purpose of order: members are destroyed in reverse, so the
    // context lets go of each store before the store itself disappears.
    TSubstitutionDiagnostics substitution{ContextePlacement().Diagnostics, &interdits};
    TSubstitutionDiagnostics substitutionAssouplis{ContextePlacement().DiagnosticsAssouplissements, &assouplis};
    TBlocShape bloc{nullptr, nullptr, 0, 0, false, GenreBloc::Selection};
};

TEST_F(FicheCoursDiagnosticsTest, EachRowReadsTheStoresAtTheBlocksPlaceOverItsHalf)
{
    // Without fortnight weeks in the base there is no week B to show, and the B half is expected
    // to be empty.
    const bool quinzaines = !InfosBase().SemainesQ1.EstVide();
    // For each target week, the halves that must be filled: both for AB, or one of them. The other
    // half stays empty although the reason was recorded for every week.
    const struct {
        uint8_t semaine;
        bool a, b;
    } demis[] = {{PeriodeCours::SemaineAB, true, quinzaines}, {PeriodeCours::SemaineA, true, false},
                 {PeriodeCours::SemaineB, false, quinzaines}};
    for (const auto& c : demis) {
        const TDiagnosticsLigneFicheCours d = DiagnosticsLigneFicheCours(2, prof, Place, c.semaine, S::Toutes());
        EXPECT_EQ(d.SemaineA.Contient(DiagOccupeVerrouilleDure), c.a) << int(c.semaine);
        EXPECT_EQ(d.SemaineB.Contient(DiagOccupeVerrouilleDure), c.b) << int(c.semaine);
        EXPECT_TRUE(d.SemaineA.Contient(DiagIndisponibiliteDureRessource) == c.a) << "week A only";
        // The unavailability was recorded for week A only, so it is missing from the B half even
        // where that half is read.
        EXPECT_FALSE(d.SemaineB.Contient(DiagIndisponibiliteDureRessource));
        // Read over week B in a base without fortnights, the teacher has no reason at all; in the
        // other cases it is taken.
        EXPECT_EQ(d.Interdits.Contient(DiagOccupe), c.semaine != PeriodeCours::SemaineB || quinzaines);
    }
    // Elsewhere nothing; the room's relaxed reason comes from the second store; the subject row reads every
    // reason of the place.
    EXPECT_TRUE(DiagnosticsLigneFicheCours(2, prof, Place + 1, PeriodeCours::SemaineAB, S::Toutes()).Tous().EstVide());
    const TDiagnosticsLigneFicheCours s = DiagnosticsLigneFicheCours(6, salle, Place, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_TRUE(s.Assouplis.Contient(DiagMaximumHoraireRessourceJourneeAB));
    // The relaxed maximum appears among the relaxed reasons only, not among the forbidden ones.
    EXPECT_TRUE(s.Interdits.EstVide());
    const TDiagnosticsLigneFicheCours m = DiagnosticsLigneFicheCours(1, 0, Place, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_TRUE(m.Interdits.Contient(DiagSuccessionMatiere) && m.Interdits.Contient(DiagOccupe));
    // Without stores, nothing.
    TSubstitutionDiagnostics sans(ContextePlacement().Diagnostics, nullptr);
    EXPECT_TRUE(DiagnosticsLigneFicheCours(2, prof, Place, PeriodeCours::SemaineAB, S::Toutes()).Tous().EstVide());
}

TEST_F(FicheCoursDiagnosticsTest, WarningRedHintsAndDragColours)
{
    using D = TypeDiagnostics;
    // The subject's row turns red for reasons about the subject, and not because a resource is
    // taken. In the other lists a taken resource is red, and a lock alone is enough, as the class
    // case shows. With both locks the red one gives the hint. A room that is merely unavailable is
    // not red.
    const struct {
        int32_t liste;
        D types;
        bool rouge;
        const char* cle;
    } cas[] = {
        {1, D{DiagSuccessionMatiere}, true, nullptr},
        {1, D{DiagMaximumHoraireMatiereMatinQ}, true, nullptr},
        {1, D{DiagRecreation, DiagOccupe}, false, nullptr},
        {2, D{DiagOccupe}, true, "FicRubriProfOccupeCours"},
        {2, D{DiagOccupe, DiagOccupeVerrouilleSouple}, true, "FicRubriProfOccupeCoursVerrouVert"},
        {3, D{DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure}, true, "FicRubriGroupeOccupeCoursVerrouRouge"},
        {4, D{DiagOccupeVerrouilleSouple}, true, "FicRubriClasseOccupeCoursVerrouVert"},
        {5, D{DiagOccupeVerrouilleDure}, true, "FicRubriPartieOccupeCoursVerrouRouge"},
        {6, D{DiagOccupe}, true, "FicRubriSalleOccupeCours"},
        {6, D{DiagSuccessionMatiere, DiagIndisponibiliteDureRessource}, false, nullptr},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(LigneRougeFicheCours(c.liste, c.types), c.rouge) << c.liste;
        EXPECT_EQ(ConseilLigneFicheCours(c.liste, c.types), c.cle != nullptr ? TraduireCle(c.cle) : "") << c.liste;
        // TraduireCle gives back the key itself when it has no text, so equality here would mean a
        // missing translation.
        EXPECT_FALSE(c.cle != nullptr && TraduireCle(c.cle) == c.cle) << c.cle << " has its French text";
    }
    // Over the lists the background expected is 1, the value put in before the call: the function
    // leaves it alone there and sets only the text colour.
    const struct {
        bool surListes, grille, surVolet, consultation;
        TColor fond, texte;
    } couleurs[] = {
        {true, true, true, false, 1, 0x800000},     {false, false, true, false, 0xFFFFFF, 255},
        {false, false, false, true, 0xFFFFFF, 0x800000}, {false, true, true, false, 0xFFFFFF, 0x8000},
        {false, true, false, false, 0xFFFFFF, 255},
    };
    for (const auto& c : couleurs) {
        // The mode is entered for its own case and left right after the checks, so the following
        // colours are not affected.
        if (c.consultation)
            EntrerModeConsultation();
        TColor fond = 1, texte = 0;
        CouleursFantomeFicheCours(c.surListes, c.grille, c.surVolet, fond, texte);
        EXPECT_EQ(fond, c.fond);
        EXPECT_EQ(texte, c.texte);
        if (c.consultation)
            QuitterModeConsultation();
    }
}

TEST_F(FicheCoursDiagnosticsTest, DrivenByABlockTheListsShowTheDiagnosticCells)
{
    TFicheCours& f = Fiche();
    Contexte({cours});
    f.AfficherMasque(ContexteCoursCourant(), true);
    EXPECT_EQ(f.MultiListes->LargeurColonne(2), 30) << "without a block, the count column";
    f.FixerSourceDiagnostics(&bloc);
    f.AfficherMasque(ContexteCoursCourant(), true);
    // With a block the column has to hold the diagnostic pictures, so its width follows from the
    // legend's plus 2 pixels.
    EXPECT_EQ(f.MultiListes->LargeurColonne(2), TAffichageDiagnostic::LargeurLegende(2, 8) + 2);
    // Drawing comes first: the diagnostic cells read below are filled during the paint and would
    // be empty or out of date without it.
    const QImage image = Capturer(f, "fiche-cours-diagnostics");

    // The cells were filled while drawn: the teacher's week-A unavailability, its maximum, the room's relaxed one.
    TAffichageDiagnostic* p = f.CelluleDiagnostic(2, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Diagnostics().Contient(DiagMaximumHoraireRessourceJourneeAB));
    // The first resource picture is the week-A half, where the unavailability was recorded.
    EXPECT_TRUE(p->ImagesRessource()[0]->Diagnostics().Contient(DiagIndisponibiliteDureRessource));
    ASSERT_NE(f.CelluleDiagnostic(6, 1), nullptr);
    EXPECT_TRUE(f.CelluleDiagnostic(6, 1)->Groupe(2)->DiagnosticsAssouplis().Contient(DiagMaximumHoraireRessourceJourneeAB));
    ASSERT_NE(f.CelluleDiagnostic(1, 1), nullptr);
    EXPECT_TRUE(f.CelluleDiagnostic(1, 1)->Groupe(3)->Diagnostics().Contient(DiagSuccessionMatiere));

    // In the picture: the taken teacher and the subject in red, the room in black; the cells hold
    // coloured pictures.
    const auto compter = [&](int32_t liste, int32_t colonne, const std::function<bool(QColor)>& test) {
        TVokStringList* l = f.MultiListes->Liste(liste)->Liste();
        QRect r = l->RectangleCellule(colonne, 1);
        // The diagnostic cell spreads over columns 1 and 2, so both rectangles are searched as
        // one.
        if (colonne == 1)
            r |= l->RectangleCellule(2, 1);
        // From the viewport's coordinates to those of the picture of the sheet.
        r.moveTopLeft(l->viewport()->mapTo(&f, r.topLeft()));
        int32_t n = 0;
        for (int32_t x = r.left(); x <= r.right(); ++x)
            for (int32_t y = r.top(); y <= r.bottom(); ++y)
                n += test(QColor::fromRgb(image.pixel(x, y)));
        return n;
    };
    const auto rouge = [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
    // The lower limit on brightness keeps out nearly black pixels, whose saturation can be high
    // without their looking coloured.
    const auto couleur = [](QColor c) { return c.saturation() > 80 && c.value() > 60; };
    EXPECT_GT(compter(2, 0, rouge), 5) << "the teacher is taken at the place";
    EXPECT_GT(compter(1, 0, rouge), 5) << "the subject meets a succession";
    // The room has only a relaxed maximum, which does not make its name red.
    EXPECT_EQ(compter(6, 0, rouge), 0);
    EXPECT_GT(compter(2, 1, couleur), 10) << "the teacher's cell";
    EXPECT_GT(compter(6, 1, couleur), 10) << "the room's cell";

    // The hints of the first column; none without a block.
    EXPECT_EQ(f.ConseilCellule(2, 0, 1), TraduireCle("FicRubriProfOccupeCoursVerrouRouge"));
    // The room is not taken and the subject is not a resource that can be: neither has a hint,
    // even with the block.
    EXPECT_EQ(f.ConseilCellule(6, 0, 1), "");
    EXPECT_EQ(f.ConseilCellule(1, 0, 1), "");
    f.FixerSourceDiagnostics(nullptr);
    EXPECT_EQ(f.ConseilCellule(2, 0, 1), "");
    // Removing the source restores the width of the count column at once, without another
    // AfficherMasque.
    EXPECT_EQ(f.MultiListes->LargeurColonne(2), 30);
}

TEST_F(FicheCoursDiagnosticsTest, AReplacementRowReadsTheReplacementsReasons)
{
    using D = TypeDiagnostics;
    // Either set of fortnight weeks is enough here for the B half to exist.
    const bool quinzaines = !InfosBase().SemainesQ1.EstVide() || !InfosBase().SemainesQ2.EstVide();
    const D occupee{DiagOccupe, DiagOccupeVerrouilleDure};
    const struct {
        uint8_t semaine;
        bool a, b;
    } demis[] = {{PeriodeCours::SemaineAB, true, quinzaines}, {PeriodeCours::SemaineA, true, false},
                 {PeriodeCours::SemaineB, false, quinzaines}};
    for (const auto& c : demis) {
        // The replacement's reasons come as one set without weeks, so the same set is repeated in
        // each half concerned. Interdits and Assouplis hold it whole whatever the week.
        const TDiagnosticsLigneFicheCours d = DiagnosticsRemplacementFicheCours(occupee, c.semaine);
        EXPECT_EQ(d.SemaineA == occupee, c.a) << int(c.semaine);
        EXPECT_EQ(d.SemaineB == occupee, c.b) << int(c.semaine);
        EXPECT_EQ(d.Interdits, occupee);
        EXPECT_EQ(d.Assouplis, occupee);
    }

    // The placement's answer for the new room: taken under a red lock (injected; a test base has no
    // constraint set to ask).
    const uint32_t nouvelle = Salle("S2");
    // Two more reasons join the taken and locked ones, so that the cell's pictures can be told
    // from those of the old room, which had neither a lock nor an unavailability.
    const D refus = occupee | D{DiagIndisponibiliteDureRessource, DiagMaximumHoraireRessourceJourneeAB};
    std::vector<std::pair<uint32_t, uint32_t>> demandes;
    // Notes each request as the new room and the one replaced, and returns the reasons as a bit
    // word in types; true means that the room is blocked.
    Installer(CrochetsDuRemplacementRessource().RessourceBloquante,
              [&](uint8_t genre, uint32_t ressource, const S&, uint32_t remplacee, uint64_t& types) {
                  EXPECT_EQ(genre, GenreRessource::Salle);
                  demandes.push_back({ressource, remplacee});
                  types = refus.Mot();
                  return true;
              });
    TFicheCours& f = Fiche();
    Contexte({cours});
    f.FixerSourceDiagnostics(&bloc);
    f.AfficherMasque(ContexteCoursCourant(), true);
    ASSERT_TRUE(CrochetsDesCommandesGrille().ApercuFicheCoursRemplacement);
    // What the sheet shows while the pending messages are handled.
    std::string texte, conseil;
    bool remplie = false;
    // Queued before the call because the preview lasts only as long as the call itself: it handles
    // the pending messages, which runs this block, then puts the old room back. Checks made
    // afterwards would see the old room.
    QTimer::singleShot(0, [&] {
        // The capture also fills the diagnostic cells, read a few lines down.
        Capturer(f, "fiche-cours-remplacement");
        texte = TexteLigneFicheCours(ContexteCoursCourant(), 6, 1);
        conseil = f.ConseilCellule(6, 0, 1);
        // The old room had only a relaxed maximum.
        const TAffichageDiagnostic* c = f.CelluleDiagnostic(6, 1);
        // All three are wanted together: the maximum, the week-A unavailability and the relaxed
        // set, which repeats the same reasons.
        remplie = c != nullptr && c->Diagnostics().Contient(DiagMaximumHoraireRessourceJourneeAB) &&
                  c->ImagesRessource()[0]->Diagnostics().Contient(DiagIndisponibiliteDureRessource) &&
                  c->Groupe(2)->DiagnosticsAssouplis().Contient(DiagMaximumHoraireRessourceJourneeAB);
    });
    CrochetsDesCommandesGrille().ApercuFicheCoursRemplacement(cours, salle, nouvelle);
    // The placement was asked once, for the new room in place of the old one.
    EXPECT_EQ(demandes, (std::vector<std::pair<uint32_t, uint32_t>>{{nouvelle, salle}}));
    EXPECT_EQ(texte.rfind("S2", 0), 0u) << texte;
    EXPECT_EQ(conseil, TraduireCle("FicRubriSalleOccupeCoursVerrouRouge"));
    EXPECT_TRUE(remplie);
    EXPECT_EQ(f.ConseilCellule(6, 0, 1), "") << "the row is the old room's again";
    EXPECT_EQ(TexteLigneFicheCours(ContexteCoursCourant(), 6, 1).rfind("S1", 0), 0u);
    // The old room's own reasons come back at the next drawing.
    f.Rafraichir();
    // repaint draws at once, so the cells are filled again before they are read.
    f.MultiListes->Liste(6)->Liste()->viewport()->repaint();
    EXPECT_FALSE(f.CelluleDiagnostic(6, 1)->ImagesRessource()[0]->Diagnostics().Contient(DiagIndisponibiliteDureRessource));
    // No row of that room: only refreshed, nothing asked.
    CrochetsDesCommandesGrille().ApercuFicheCoursRemplacement(cours, nouvelle, salle);
    // nouvelle has no row in the context, so no further request is made and the count stays at 1.
    EXPECT_EQ(demandes.size(), 1u);
}

TEST(FicheCoursPosition, FirstShownAtTheTopRightOfTheGridArea)
{
    const QRect bureau(0, 0, 1280, 1024);
    const QSize fiche(300, 200);
    // The sheet is 300 by 200 and goes 10 pixels inside the right edge, 40 below the top: 200 +
    // 1000 - 300 - 10 = 890 and 100 + 40 = 140. A grid ending at 1700 is cut at the desktop's
    // 1280, giving 970. The small grid gives 200 - 310 = -110, raised to 15, and 940, lowered to
    // 1024 - 200 = 824.
    const struct {
        QRect grille;
        QPoint attendu;
        const char* cas;
    } cas[] = {
        {{200, 100, 1000, 800}, {890, 140}, "inside the grid's right edge, below its headings"},
        {{}, {970, 40}, "no grid: the desktop's top right"},
        {{1100, 100, 600, 800}, {970, 140}, "a grid running off the desktop: kept on it"},
        {{0, 900, 200, 300}, {15, 824}, "a small grid low on the desktop: never past its edges"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PremierePositionFicheCours(fiche, c.grille, bureau), c.attendu) << c.cas;
}

TEST_F(FicheCoursTest, FirstShownBesideTheGridAndNotOverTheMainTitle)
{
    const uint32_t cours = CoursDe(trimestres);
    TFicheCours& f = Fiche();
    Contexte({cours});
    f.AfficherMasque(ContexteCoursCourant(), true);
    // No grid shown: the desktop's top right, clear of the title bars at its top left.
    EXPECT_EQ(f.frameGeometry().topLeft(), QPoint(1280 - f.frameGeometry().width() - 10, 40));
    // Moved by the user, it stays where it was put.
    f.move(300, 300);
    // The first position is computed for the first display only; a second one must not bring the
    // sheet back to the corner.
    f.AfficherMasque(ContexteCoursCourant(), true);
    EXPECT_EQ(f.pos(), QPoint(300, 300));
}

TEST_F(FicheCoursTest, ThePeriodBoxesOfACourseOverPartOfItsCalendar)
{
    const std::vector<TPeriodeBarre> periodes = PeriodesBarresDuCours(trimestres);
    ASSERT_EQ(periodes.size(), 3u);
    const uint32_t annee = CoursDe(trimestres), premier = CoursDe(trimestres);
    // The possible weeks are cut to 1 to 12, which fall in the first of the three periods.
    Changer(premier, [](TCours& c) { c.DomainePotentiel = Semaines(1, 12); });
    // Ten pixels for each period and one for the border: three give 31. Two give no less, and
    // sixty are held at 261 instead of 601.
    EXPECT_EQ(LargeurImagePeriodesFicheCours(3), 31);
    EXPECT_EQ(LargeurImagePeriodesFicheCours(2), 31);
    EXPECT_EQ(LargeurImagePeriodesFicheCours(60), 261);
    TFicheCours& f = Fiche();
    // Every week: no boxes.
    Contexte({annee});
    f.AfficherMasque(ContexteCoursCourant(), true);
    // A course over the whole calendar has nothing to tell apart, so both the picture and its list
    // of colours are empty.
    EXPECT_FALSE(f.ImageCouleursPeriodes->isVisible());
    EXPECT_TRUE(f.Informations().CouleursPeriodes.empty());
    // The first trimester only: its colour, white for the two others.
    Contexte({premier});
    f.AfficherMasque(ContexteCoursCourant(), true);
    const TInformationsFicheCours& i = f.Informations();
    EXPECT_EQ(i.CouleursPeriodes, (std::vector<uint32_t>{periodes[0].Couleur, 0xFFFFFFu, 0xFFFFFFu}));
    // Counts the coloured boxes, not the boxes drawn: one out of three here.
    EXPECT_EQ(i.PeriodesColorees, 1);
    ASSERT_TRUE(f.ImageCouleursPeriodes->isVisible());
    EXPECT_EQ(f.ImageCouleursPeriodes->width(), 31);
    EXPECT_TRUE(f.LabelTiret2->isVisible());
    // The state picture's fuchsia ground is transparent.
    ASSERT_TRUE(f.ImageEtatCours->isVisible());
    EXPECT_EQ(f.ImageEtatCours->pixmap().toImage().pixelColor(0, 0).alpha(), 0);
    const QImage image = Capturer(f, "fiche-cours-periodes");
    const QPoint o = f.ImageCouleursPeriodes->mapTo(&f, QPoint(0, 0));
    // Sampled at half height and at x 5, 15 and 25, the middles of boxes 10 pixels wide, away from
    // their borders.
    const int32_t milieu = f.ImageCouleursPeriodes->height() / 2;
    EXPECT_EQ(QColor(image.pixel(o + QPoint(5, milieu))), QCouleur(TColor(periodes[0].Couleur))) << "first box";
    EXPECT_EQ(QColor(image.pixel(o + QPoint(15, milieu))), QColor(Qt::white)) << "second box";
    EXPECT_EQ(QColor(image.pixel(o + QPoint(25, milieu))), QColor(Qt::white)) << "third box";
    // The boxes stand on the first line, after the frequency.
    EXPECT_GE(f.ImageCouleursPeriodes->x(), f.LabelValeurDuree->x() + f.LabelValeurDuree->width());
    // Same line as the duration; together with the check before it, this places the boxes to its
    // right.
    EXPECT_EQ(f.ImageCouleursPeriodes->y(), f.LabelValeurDuree->y());
}

TEST_F(FicheCoursTest, AResourceOverPartOfTheCoursesPeriodsShowsTheirColoursInItsRow)
{
    const std::vector<TPeriodeBarre> periodes = PeriodesBarresDuCours(trimestres);
    ASSERT_EQ(periodes.size(), 3u);
    // The runs of the periods that the potential weeks meet.
    S troue = Semaines(31, 40) | Semaines(45, 52);
    // Two periods, the second in two pieces (weeks 31 to 40 and 45 to 52). Over every week this
    // makes 1 + 2 = 3 runs, and weeks 13 to 30 touch none.
    const std::vector<TPeriodeBarre> coupees = {{Semaines(1, 12), 1}, {troue, 2}};
    EXPECT_EQ(NombreDePlagesDesPeriodes(periodes, S::Toutes()), 3);
    EXPECT_EQ(NombreDePlagesDesPeriodes(periodes, Semaines(1, 12)), 1);
    EXPECT_EQ(NombreDePlagesDesPeriodes(coupees, S::Toutes()), 3) << "a period of two runs";
    EXPECT_EQ(NombreDePlagesDesPeriodes(coupees, Semaines(13, 30)), 0);

    const uint32_t cours = CoursDe(trimestres);
    const uint32_t tous = Professeur("Toute-Annee"), premier = Professeur("Premier-Trimestre");
    const uint32_t deux = Professeur("Deux-Trimestres"), salle = Salle("Labo");
    Relation(cours, GenreRessource::Professeur, tous);
    Relation(cours, GenreRessource::Professeur, premier, Semaines(1, 12));
    // Weeks 10 to 20 straddle the end of the first trimester at week 12, so two boxes are
    // coloured.
    Relation(cours, GenreRessource::Professeur, deux, Semaines(10, 20));
    Relation(cours, GenreRessource::Salle, salle, Semaines(40, 52));
    Contexte({cours});
    // A reference to the shared context and not a copy: it follows each refill below.
    const ContexteCours& x = ContexteCoursCourant();
    const uint32_t blanc = 0xFFFFFFu;
    // A resource present in every period shows no boxes, as they would repeat the course's. A
    // period that is only partly taken is coloured all the same. The vector returned has one
    // colour per period, white where the resource is absent, and is empty when nothing is shown.
    const struct {
        int32_t liste;
        uint32_t ressource;
        bool montrees;
        std::vector<uint32_t> couleurs;
        const char* cas;
    } cas[] = {
        {2, tous, false, {}, "every period: it follows the course"},
        {2, premier, true, {periodes[0].Couleur, blanc, blanc}, "the first trimester"},
        {2, deux, true, {periodes[0].Couleur, periodes[1].Couleur, blanc}, "across two trimesters"},
        {6, salle, true, {blanc, blanc, periodes[2].Couleur}, "a room"},
        {1, 1, false, {}, "the subject row has none"},
    };
    for (const auto& c : cas) {
        std::vector<uint32_t> couleurs;
        EXPECT_EQ(CouleursPeriodesRessource(x, c.liste, c.ressource, couleurs), c.montrees) << c.cas;
        EXPECT_EQ(couleurs, c.couleurs) << c.cas;
    }
    // Only for a context over every week.
    {
        // This is the same object as x. It is refilled over weeks 1 to 30 only, and the teacher
        // who had boxes a moment ago has none.
        ContexteCours& y = ContexteCoursCourant();
        InitialiserContexteCours(y);
        RemplirContexteRessourcesCours(cours, false, y, Semaines(1, 30));
        std::vector<uint32_t> couleurs;
        EXPECT_FALSE(CouleursPeriodesRessource(y, 2, premier, couleurs));
    }

    // In the sheet: the teacher's row carries the boxes in its marks, the whole-year one none.
    Contexte({cours});
    TFicheCours& f = Fiche();
    f.AfficherMasque(ContexteCoursCourant(), true);
    const QImage image = Capturer(f, "fiche-cours-periodes-ressources");
    // 0 is the heading's row and serves here as not found; the assertions below depend on it.
    int32_t lignePremier = 0, ligneTous = 0;
    for (int32_t ligne = 1; ligne < f.MultiListes->NombreLignes(2); ++ligne) {
        const std::string texte = TexteLigneFicheCours(x, 2, ligne);
        if (texte.find("Premier") != std::string::npos)
            lignePremier = ligne;
        if (texte.find("Toute") != std::string::npos)
            ligneTous = ligne;
    }
    ASSERT_GT(lignePremier, 0);
    ASSERT_GT(ligneTous, 0);
    const TAffichageDiagnostic* m = f.MarquesLigne(2, lignePremier);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->AvecCouleurs());
    EXPECT_EQ(m->Couleurs(), (std::vector<TColor>{TColor(periodes[0].Couleur), TColor(blanc), TColor(blanc)}));
    ASSERT_NE(f.MarquesLigne(2, ligneTous), nullptr);
    // The whole-year teacher has marks too, but without colours.
    EXPECT_FALSE(f.MarquesLigne(2, ligneTous)->AvecCouleurs());
    // The first box is drawn at the right of the row's first column.
    TVokStringList* l = f.MultiListes->Liste(2)->Liste();
    QRect r = l->RectangleCellule(0, lignePremier);
    r.moveTopLeft(l->viewport()->mapTo(&f, r.topLeft()));
    int32_t teinte = 0;
    // Only the right half of the cell is searched, along its middle line, which keeps the
    // teacher's name at the left out of the way.
    for (int32_t px = r.center().x(); px <= r.right(); ++px)
        teinte += QColor(image.pixel(px, r.center().y())) == QCouleur(TColor(periodes[0].Couleur));
    EXPECT_GT(teinte, 0) << "the first trimester's colour in the teacher's row";
}

TEST_F(FicheCoursTest, AClassOrPartTakenOverPartOfTheCoursesWeeksIsGrey)
{
    // The weeks given to a course limit what it can use, and those given to a relation limit the
    // resource within it. The test sets the one against the other.
    const uint32_t annee = CoursDe(trimestres), premier = CoursDe(trimestres, Semaines(1, 12));
    const uint32_t autre = CoursDe(trimestres);
    const uint32_t entiere = Classe("5A"), partielle = Classe("5B"), mere = Classe("5C");
    const uint32_t groupeEntier = Partie("5C-1", mere), groupePartiel = Partie("5C-2", mere);
    Relation(annee, GenreRessource::Classe, entiere);
    Relation(annee, GenreRessource::Classe, partielle, Semaines(1, 12));
    Relation(annee, GenreRessource::Partie, groupeEntier);
    Relation(annee, GenreRessource::Partie, groupePartiel, Semaines(13, 52));
    // A course of the first trimester only: a class over every week takes all of it.
    Relation(premier, GenreRessource::Classe, partielle);
    Relation(autre, GenreRessource::Classe, partielle);
    // A row is grey when the resource misses some of the course's weeks among those looked at. 5B
    // is in annee for weeks 1 to 12: grey over the year, not grey when only these weeks are looked
    // at. In premier, which has no other weeks, it is complete. With several courses, one
    // incomplete presence is enough.
    const struct {
        std::vector<uint32_t> cours;
        S semaines;
        int32_t liste;
        uint32_t ressource;
        bool grise;
        const char* cas;
    } cas[] = {
        {{annee}, S::Toutes(), 4, entiere, false, "a class in every week"},
        {{annee}, S::Toutes(), 4, partielle, true, "a class in the first trimester only"},
        {{annee}, S::Toutes(), 5, groupeEntier, false, "a part in every week"},
        {{annee}, S::Toutes(), 5, groupePartiel, true, "a part missing the first trimester"},
        {{annee}, Semaines(1, 12), 4, partielle, false, "looked at over the weeks it takes"},
        {{premier}, S::Toutes(), 4, partielle, false, "the course's own weeks are the first trimester"},
        {{autre, annee}, S::Toutes(), 4, partielle, true, "one of the courses takes it over part of its weeks"},
        {{autre}, S::Toutes(), 4, partielle, false, "the other course takes it every week"},
        {{annee}, S::Toutes(), 3, partielle, false, "only the class and part lists"},
    };
    for (const auto& c : cas) {
        // Filled by hand instead of through Contexte, which takes every week, because the weeks
        // looked at change with the case.
        ContexteCours& x = ContexteCoursCourant();
        InitialiserContexteCours(x);
        for (uint32_t cours : c.cours)
            RemplirContexteRessourcesCours(cours, false, x, c.semaines);
        EXPECT_EQ(LigneGriseeFicheCours(x, c.liste, c.ressource), c.grise) << c.cas;
    }

    // In the sheet the partial class is written in grey, the whole one in black.
    Contexte({annee});
    TFicheCours& f = Fiche();
    f.AfficherMasque(ContexteCoursCourant(), true);
    const QImage image = Capturer(f, "fiche-cours-classe-grisee");
    // Finds the class's row by its name and counts the pixels of exactly the given colour. Blended
    // pixels at the edges of letters do not count, so grey found in a row is not a softened black.
    const auto encre = [&](const char* nom, const QColor& couleur) {
        TVokStringList* l = f.MultiListes->Liste(4)->Liste();
        for (int32_t ligne = 1; ligne < f.MultiListes->NombreLignes(4); ++ligne) {
            if (TexteLigneFicheCours(ContexteCoursCourant(), 4, ligne).find(nom) == std::string::npos)
                continue;
            QRect r = l->RectangleCellule(0, ligne);
            r.moveTopLeft(l->viewport()->mapTo(&f, r.topLeft()));
            int32_t points = 0;
            for (int32_t py = r.top(); py <= r.bottom(); ++py)
                for (int32_t px = r.left(); px <= r.right(); ++px)
                    points += QColor(image.pixel(px, py)) == couleur;
            // The first row that matches is enough; the search ends there.
            return points;
        }
        // A missing row is reported as a failure in itself. The 0 returned would otherwise satisfy
        // the checks that expect no ink.
        ADD_FAILURE() << "no row for " << nom;
        return 0;
    };
    const QColor gris(0x80, 0x80, 0x80), noir(Qt::black);
    // Each class is tested for both colours: the one expected must be present and the other
    // absent.
    EXPECT_GT(encre("5B", gris), 0);
    EXPECT_EQ(encre("5B", noir), 0);
    EXPECT_GT(encre("5A", noir), 0);
    EXPECT_EQ(encre("5A", gris), 0);
}

} // namespace test_fiche_cours
