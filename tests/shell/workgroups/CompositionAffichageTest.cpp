#include "shell/workgroups/CompositionAffichage.h"
#include "controls/lists/FormAffichageVOK.h"
#include "framework/base/Exception.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Hooks and destructors both write here, in call order. It is global because factories make the
// forms and lists and the composition destroys them, out of the test's reach; a test clears it
// midway to look at one step alone.
std::vector<std::string> GJournal;

// Display forms and a list window stand for those of the subsystems not built yet; they tell what the
// composition asks of them.
class TFicheJournal : public TFormAffichageVOK {
public:
    TFicheJournal() { new QWidget(this); }
    ~TFicheJournal() override { GJournal.push_back("fiche libérée"); }
    void Entrer() override { GJournal.push_back("entrer " + Titre()); }
    void Sortir() override { GJournal.push_back("sortir " + Titre()); }
    // Leaves the proposed width alone while LargeurVoulue is 0 and does not touch the height, so
    // only a test that sets a width sees a form with a size of its own.
    void GetTailleNecessaire(const TypeTailleAffichage&, int32_t& largeur, int32_t&) override
    {
        if (LargeurVoulue > 0)
            largeur = LargeurVoulue;
    }
    // Static because the form does not exist yet when a test chooses the width. The value outlives
    // the test, hence the reset in SetUp.
    static inline int32_t LargeurVoulue = 0;
};

// Throws on entry rather than in its constructor, so the failure comes once the form exists and
// there is something to undo.
class TFicheEnPanne : public TFormAffichageVOK {
public:
    TFicheEnPanne() { new QWidget(this); }
    void Entrer() override { throw Exception("la fiche ne peut pas s'ouvrir"); }
};

// Both a widget and a list display: the composition reaches it through the list interface, and a
// test recognises it in the genre's entry by dynamic_cast.
class TListeJournal : public QWidget, public TAffichageListeParDefaut {
public:
    ~TListeJournal() override { GJournal.push_back("liste libérée"); }
    void Integrer(QWidget* hote, uint16_t drapeaux) override
    {
        GJournal.push_back("intégrer " + std::to_string(drapeaux) + (hote != nullptr ? " dans l'hôte" : ""));
    }
    void CreerMenuContextuel(uint32_t groupes) override { GJournal.push_back("menu " + std::to_string(groupes)); }
    void Actualiser(bool) override { GJournal.push_back("actualiser"); }
    void Vider() override { GJournal.push_back("vider"); }
    // Moves only the right edge, whatever width was offered. The form's place is worked out from
    // this edge, so the layout test can predict it.
    void DimensionnerColonnes(const TypeTailleAffichage&, TRectangleAffichage& r) override { r.Droite = 200; }
};

// Qt runs deleteLater deletions when control returns to an event loop, and these tests run none.
// Sending the DeferredDelete events by hand, with a null receiver meaning every object, makes the
// deletion happen at a known point.
void LibererDiffere()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class CompositionAffichageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GJournal.clear();
        TFicheJournal::LargeurVoulue = 0;
        // The name is the only link: a display holds its form class as text in ClasseFiche, and
        // the factory registered under that text makes a new object at each call.
        InscrireClasseAffichage("TFicheJournal", [] { return std::make_unique<TFicheJournal>(); });
        InscrireClasseAffichage("TFicheEnPanne", [] { return std::make_unique<TFicheEnPanne>(); });
        InscrireClasseAffichage("TListeJournal", [] { return std::make_unique<TListeJournal>(); });
        groupes.CreerGroupesDeTravail(false);
        FixerGroupesDeTravailVOK(&groupes);
        // VOK: MAT (LISTE, GRILLE), PROF (LISTE); ABS: PROF (GRILLE).
        for (const auto& [g, o, affichages] :
             {std::tuple{"VOK", "MAT", std::vector<const char*>{"LISTE", "GRILLE"}},
              std::tuple{"VOK", "PROF", std::vector<const char*>{"LISTE"}},
              std::tuple{"ABS", "PROF", std::vector<const char*>{"GRILLE"}}}) {
            auto* onglet = new TOngletVOK(groupes.GroupeVOK(g), o);
            for (const char* id : affichages) {
                auto* a = new TAffichageVOK(onglet, id);
                a->ClasseFiche = "TFicheJournal";
                a->Libelle = std::string(g) + "." + o + "." + id;
            }
        }
        panneau.resize(1000, 600);
    }
    // The order matters: the display is left while its classes are registered and the global
    // pointer is set, then the pending deletions run, and only then are the pointer and the
    // classes withdrawn. The pointer must be cleared because the groups are a member and die with
    // the fixture.
    void TearDown() override
    {
        groupes.ChangerAffichage(nullptr, &panneau);
        LibererDiffere();
        FixerGroupesDeTravailVOK(nullptr);
        for (const char* c : {"TFicheJournal", "TFicheEnPanne", "TListeJournal"})
            RetirerClasseAffichage(c);
    }
    // Gives null when the group, the tab or the display is unknown; dynamic_cast of a null pointer
    // is null too, so the last step needs no test of its own.
    TAffichageVOK* A(const char* g, const char* o, const char* a)
    {
        TGroupeDeTravailVOK* groupe = groupes.GroupeVOK(g);
        TOnglet* onglet = groupe != nullptr ? groupe->Onglets()->OngletParNom(o) : nullptr;
        return onglet != nullptr ? dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom(a)) : nullptr;
    }
    // The strip's part: a selection that reaches a display shows it.
    uint8_t Selectionner(const char* g, const char* o, const char* a, bool forcer = false)
    {
        // The bits compare the request with the display still current, so they are taken before
        // the change. A forced selection of an unknown group answers a bit but finds no display,
        // and the current one stays.
        const uint8_t bits = groupes.SelectionnerAffichage(g, o, forcer, a);
        if (TAffichageVOK* affichage = A(g, o, a); bits != 0 && affichage != nullptr)
            groupes.ChangerAffichage(affichage, &panneau);
        return bits;
    }

    QWidget panneau;
    TGroupesDeTravailVOK groupes;
};

// Each expectation depends on the display left by the line before. From VOK.MAT.GRILLE to
// VOK.PROF.LISTE the group is the same, so only the tab and display bits are set; going on to
// ABS.PROF.GRILLE sets all three, although the tab has the same name.
TEST_F(CompositionAffichageTest, ChangeBits)
{
    using namespace ChangementAffichage;
    EXPECT_EQ(Selectionner("VOK", "MAT", "LISTE"), Groupe) << "sans affichage courant : le seul bit 1";
    EXPECT_EQ(Selectionner("VOK", "MAT", "GRILLE"), Affichage);
    EXPECT_EQ(Selectionner("VOK", "PROF", "LISTE"), Onglet | Affichage);
    EXPECT_EQ(Selectionner("ABS", "PROF", "GRILLE"), Groupe | Onglet | Affichage);
    EXPECT_EQ(Selectionner("ABS", "PROF", "GRILLE"), 0) << "le même affichage : rien";
    EXPECT_EQ(Selectionner("ABS", "PROF", "GRILLE", true), Affichage) << "forcé";
    EXPECT_EQ(Selectionner("XYZ", "PROF", "GRILLE"), 0);
    EXPECT_EQ(Selectionner("XYZ", "PROF", "GRILLE", true), Affichage);
    EXPECT_EQ(Selectionner("VOK", "ZZZ", "LISTE"), 0);
    EXPECT_EQ(Selectionner("VOK", "MAT", "ZZZ"), 0);

    // Hidden: reported only with an update rule.
    A("VOK", "MAT", "LISTE")->Visible = false;
    // The calls on XYZ, ZZZ and the like changed nothing, so the starting point is still
    // ABS.PROF.GRILLE and all three bits are due.
    EXPECT_EQ(Selectionner("VOK", "MAT", "LISTE"), Groupe | Onglet | Affichage);
    Selectionner("ABS", "PROF", "GRILLE");
    // The rule alters nothing on the display: its mere presence adds the Inaccessible bit. The
    // line before went back to ABS so that the other three bits come out as they did without a
    // rule.
    A("VOK", "MAT", "LISTE")->OnMiseAJour = [](void*, TObjetAffichage*, bool& c) { c = false; };
    EXPECT_EQ(Selectionner("VOK", "MAT", "LISTE"), Groupe | Onglet | Affichage | Inaccessible);

    // A refused selection answers nothing.
    A("VOK", "MAT", "GRILLE")->OnAvantActivation = [](TObjetAffichage*, bool, bool& accepte) { accepte = false; };
    EXPECT_EQ(Selectionner("VOK", "MAT", "GRILLE"), 0);
}

// A step is the number of thresholds reached, and a threshold belongs to the step it opens: 579
// gives 1, 580 gives 2, and beyond the last one the answer stays at 7.
TEST_F(CompositionAffichageTest, SizeSteps)
{
    // Width 579 stands at step 1 of the width thresholds.
    EXPECT_EQ(ClasseDeTaille(SeuilsLargeur, 579), 1);
    EXPECT_EQ(ClasseDeTaille(SeuilsLargeur, 580), 2);
    EXPECT_EQ(ClasseDeTaille(SeuilsLargeur, 1380), 7);
    EXPECT_EQ(ClasseDeTaille(SeuilsLargeur, 9999), 7);
    EXPECT_EQ(ClasseDeTaille(SeuilsHauteur, 384), 1);
    EXPECT_EQ(ClasseDeTaille(SeuilsHauteur, 385), 2);
    EXPECT_EQ(ClasseDeTaille(SeuilsHauteur, 695), 6);
    EXPECT_EQ(ClasseDeTaille(SeuilsHauteur, 696), 7);
    EXPECT_EQ(ClasseDeTaille(SeuilsLargeur, 0), 0);

    // Parallel tables holding the smallest size of each step. At i = 3, 900 by 510 gives step 4,
    // index 3, lines of 19, and a font of 9 with the flag set or 7 without it.
    const int32_t largeurs[] = {1, 580, 700, 900, 1060, 1220, 1380};
    const int32_t hauteurs[] = {1, 385, 450, 510, 572, 634, 696};
    const int32_t lignes[] = {16, 17, 18, 19, 19, 19, 20};
    const int32_t polices96[] = {8, 8, 8, 9, 9, 9, 10};
    const int32_t policesAutres[] = {6, 7, 7, 7, 7, 7, 8};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        const TypeTailleAffichage t = TailleAffichagePour(largeurs[i], hauteurs[i], true);
        EXPECT_EQ(t.EtapeLargeur, i + 1);
        EXPECT_EQ(t.EtapeHauteur, i + 1);
        EXPECT_EQ(t.IndiceLargeur, i);
        EXPECT_EQ(t.HauteurLigne, lignes[i]);
        EXPECT_EQ(t.TaillePolice, polices96[i]);
        EXPECT_EQ(TailleAffichagePour(largeurs[i], hauteurs[i], false).TaillePolice, policesAutres[i]);
    }
    // Under one pixel: the smallest step.
    const TypeTailleAffichage zero = TailleAffichagePour(0, -3, true);
    // ClasseDeTaille answers 0 below the first threshold, but here the step is held at 1, so an
    // index taken as step minus one does not go negative.
    EXPECT_EQ(zero.EtapeLargeur, 1);
    EXPECT_EQ(zero.EtapeHauteur, 1);
    EXPECT_EQ(zero.HauteurLigne, 16);
    EXPECT_EQ(zero.TaillePolice, 8);
}

TEST_F(CompositionAffichageTest, LeavingAndBuildingADisplay)
{
    A("VOK", "MAT", "LISTE")->ClasseListe = "TListeJournal";
    A("VOK", "MAT", "LISTE")->Genre = 1;
    A("VOK", "MAT", "LISTE")->OptionsIntegration = 130;
    A("VOK", "MAT", "LISTE")->GroupesMenuContextuel = MenusContextuels::M2;
    Selectionner("VOK", "MAT", "LISTE");
    // The list gets its menu, its host and its content before the form is entered, so a form's
    // Entrer can count on a list already in place.
    EXPECT_EQ(GJournal, (std::vector<std::string>{"menu 4232456", "intégrer 130 dans l'hôte", "actualiser",
                                                  "entrer VOK.MAT.LISTE"}));
    TCompositionAffichage* c = groupes.Composition();
    ASSERT_NE(c->FicheCourante(), nullptr);
    EXPECT_EQ(c->FicheCourante()->Affichage, A("VOK", "MAT", "LISTE"));
    EXPECT_EQ(groupes.FicheAffichageCourante(), c->FicheCourante());
    EXPECT_NE(dynamic_cast<TListeJournal*>(InfosGenre(1).Affichage.get()), nullptr);
    EXPECT_EQ(GenreCourant(), 1);
    ASSERT_NE(c->PanneauHote(), nullptr);
    EXPECT_EQ(c->PanneauHote()->parentWidget(), &panneau);
    // The panel is not shown in this test, so isVisible would be false whatever the composition
    // did; isVisibleTo asks whether the host would appear along with the panel.
    EXPECT_TRUE(c->PanneauHote()->isVisibleTo(&panneau));
    EXPECT_EQ(c->PanneauHote()->size(), QSize(1000, 600));

    GJournal.clear();
    // A QPointer turns null when its widget is destroyed, which lets the test see the old host go
    // without touching freed memory.
    QPointer<QWidget> ancienHote = c->PanneauHote();
    Selectionner("VOK", "MAT", "GRILLE");
    EXPECT_EQ(GJournal, (std::vector<std::string>{"sortir VOK.MAT.LISTE", "vider", "liste libérée",
                                                  "entrer VOK.MAT.GRILLE"}))
        << "la fiche quittée n'est libérée qu'après l'événement en cours";
    EXPECT_TRUE(ancienHote.isNull());
    // The genre's entry goes back to the shared default list instead of staying on the freed one.
    EXPECT_EQ(InfosGenre(1).Affichage, TAffichageListeParDefaut::Instance()) << "l'entrée d'attente revient";
    LibererDiffere();
    EXPECT_EQ(GJournal.back(), "fiche libérée");

    // No display: the form freed at once, the host panel too.
    GJournal.clear();
    // No deferred events are sent before the next check, so the form must be destroyed within this
    // call, unlike when one display replaces another.
    groupes.ChangerAffichage(nullptr, &panneau);
    EXPECT_EQ(GJournal, (std::vector<std::string>{"sortir VOK.MAT.GRILLE", "fiche libérée"}));
    EXPECT_EQ(c->AffichageCourant(), nullptr);
    EXPECT_EQ(c->PanneauHote(), nullptr);
    EXPECT_EQ(GenreCourant(), 0);
}

// The expected figures come from margins of 5 pixels. The list runs from 5 to its right edge at
// 200, hence 195 wide, and 193 inside once a pixel is taken from each side. The form starts at 200
// + 5 = 205 and has 1000 - 205 - 5 = 790 in width and 600 - 10 = 590 in height.
TEST_F(CompositionAffichageTest, LayoutOfListAndForm)
{
    A("VOK", "MAT", "LISTE")->ClasseListe = "TListeJournal";
    A("VOK", "MAT", "LISTE")->Genre = 1;
    TFicheJournal::LargeurVoulue = 600;
    Selectionner("VOK", "MAT", "LISTE");
    TFormAffichageVOK* fiche = groupes.FicheAffichageCourante();
    ASSERT_NE(fiche, nullptr);
    // The list takes what the form leaves, then sizes itself (its right edge 200 here).
    EXPECT_EQ(TailleZoneAffichage, QSize(1000, 600));
    // 1000 lies between the thresholds 900 and 1060, so width step 4; 600 lies between 572 and
    // 634, so height step 5. The column index is the width step minus one.
    EXPECT_EQ(EtapesTailleAffichage.Largeur, 4);
    EXPECT_EQ(EtapesTailleAffichage.Hauteur, 5);
    EXPECT_EQ(IndiceLargeurColonnes, 3);
    EXPECT_EQ(TailleZoneListe, QSize(195, 590));
    EXPECT_EQ(TailleInterieureListe, QSize(193, 588));
    EXPECT_EQ(TailleZoneFiche, QSize(790, 590));
    EXPECT_EQ(fiche->ControleHeberge()->geometry(), QRect(205, 5, 790, 590));
    EXPECT_EQ(fiche->Tailles().HauteurLigne, 19);

    // Until now the form filled the 790 pixels left despite asking for 600. With this flag it
    // keeps the same origin and takes only the width it asked for.
    A("VOK", "MAT", "LISTE")->FicheALargeurNecessaire = true;
    groupes.ReplacerAffichage();
    EXPECT_EQ(fiche->ControleHeberge()->geometry(), QRect(205, 5, 600, 590));

    panneau.resize(500, 300);
    groupes.ReplacerAffichage();
    EXPECT_EQ(TailleZoneAffichage, QSize(500, 300));
    EXPECT_EQ(EtapesTailleAffichage.Largeur, 1);
}

// The failure comes while another display is being replaced, so neither the old display nor the
// new one may remain current, and the message carries the exception's own text after the bar.
TEST_F(CompositionAffichageTest, AnExceptionLeavesNoHalfBuiltDisplay)
{
    vok::test::MessagesEnregistres messages;
    Selectionner("VOK", "MAT", "LISTE");
    A("ABS", "PROF", "GRILLE")->ClasseFiche = "TFicheEnPanne";
    groupes.ChangerAffichage(A("ABS", "PROF", "GRILLE"), &panneau);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes()[0], "Exception lors du changement de l'affichage|la fiche ne peut pas s'ouvrir");
    TCompositionAffichage* c = groupes.Composition();
    EXPECT_EQ(c->AffichageCourant(), nullptr);
    EXPECT_EQ(c->FicheCourante(), nullptr);
    EXPECT_EQ(c->PanneauHote(), nullptr);
    // findChildren searches the whole depth, so even a hidden leftover would be found. No deferred
    // events are sent first: the host must already be gone.
    EXPECT_TRUE(panneau.findChildren<QWidget*>().isEmpty());

    // The composition goes on afterwards.
    Selectionner("VOK", "MAT", "GRILLE");
    EXPECT_NE(c->FicheCourante(), nullptr);
}

// An empty identifier stops the question at the level above: with only "VOK" the group alone is
// judged. Letter case does not count, and disabling one display leaves its neighbour available.
TEST_F(CompositionAffichageTest, AvailabilityByIds)
{
    TCompositionAffichage* c = groupes.Composition();
    EXPECT_TRUE(c->EstDisponible("VOK", "", ""));
    EXPECT_TRUE(c->EstDisponible("VOK", "MAT", ""));
    EXPECT_TRUE(c->EstDisponible("vok", "mat", "liste"));
    EXPECT_FALSE(c->EstDisponible("XYZ", "", ""));
    A("VOK", "MAT", "LISTE")->Actif = false;
    EXPECT_FALSE(c->EstDisponible("VOK", "MAT", "LISTE"));
    EXPECT_TRUE(c->EstDisponible("VOK", "MAT", "GRILLE"));
    groupes.GroupeVOK("VOK")->Visible = false;
    EXPECT_FALSE(c->EstDisponible("VOK", "", ""));
}

} // namespace

namespace {

class TFichePeriodes : public TFormAffichageVOK {
public:
    TFichePeriodes() { new QWidget(this); }
};

// The displayed period across displays with and without the period chooser, on a base with periods.
class PeriodeAfficheeTest : public vok::test::TablesDeTest {
protected:
    PeriodeAfficheeTest() : TablesDeTest(37, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        InscrireClasseAffichage("TFichePeriodes", [] { return std::make_unique<TFichePeriodes>(); });
        groupes.CreerGroupesDeTravail(false);
        auto* onglet = new TOngletVOK(groupes.GroupeVOK("VOK"), "PROF");
        // P and Q have different non-zero period modes and N has none, which gives the tests both
        // a move between displays with periods and a move away from them.
        for (const auto& [id, mode] : {std::pair{"P", 1}, std::pair{"Q", 2}, std::pair{"N", 0}}) {
            auto* a = new TAffichageVOK(onglet, id);
            a->ClasseFiche = "TFichePeriodes";
            a->ModePeriodes = static_cast<uint8_t>(mode);
        }
    }
    // The display is left before the base class closes the tables, since changing display can read
    // and write the displayed period.
    void TearDown() override
    {
        groupes.ChangerAffichage(nullptr, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RetirerClasseAffichage("TFichePeriodes");
        TablesDeTest::TearDown();
    }
    void Montrer(const char* id)
    {
        groupes.ChangerAffichage(
            dynamic_cast<TAffichageVOK*>(groupes.GroupeVOK("VOK")->Onglets()->OngletParNom("PROF")->Affichages()->AffichageParNom(id)),
            &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget panneau;
    TGroupesDeTravailVOK groupes;
};

// Follows one period through the moves. Going to N saves it and shows the full year with all
// weeks; coming back to P restores both the period and its weeks.
TEST_F(PeriodeAfficheeTest, SavedOnLeavingThePeriodsAndRestoredOnComingBack)
{
    const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DeA(5, 10);
    ASSERT_TRUE(CreerPeriode("Trimestre", semaines, 0));
    const uint32_t trimestre = PeriodeCourante();
    PeriodeChoisie() = trimestre;
    SemainesCourantes() = semaines;

    Montrer("P");
    EXPECT_EQ(PeriodeChoisie(), trimestre) << "le premier affichage ne change rien";
    Montrer("Q");
    EXPECT_EQ(PeriodeChoisie(), trimestre) << "d'un affichage à périodes à un autre, rien";
    Montrer("N");
    EXPECT_EQ(PeriodeChoisie(), 1u);
    EXPECT_EQ(SemainesCourantes(), TypeDomaineHebdomadaire::Toutes());
    EXPECT_EQ(groupes.Composition()->PeriodeSauvee, trimestre);
    Montrer("P");
    EXPECT_EQ(PeriodeChoisie(), trimestre);
    EXPECT_EQ(SemainesCourantes(), semaines);

    // Deleted while a display without periods showed: the full year comes back.
    Montrer("N");
    // The saved number now names a deleted record, so the return to P must notice it and fall back
    // on the full year, found by its identifier.
    ASSERT_TRUE(SupprimerPeriode(trimestre));
    Montrer("P");
    EXPECT_EQ(PeriodeChoisie(), PeriodeDIdent(IdentPeriodeAnneeComplete()));
    EXPECT_EQ(SemainesCourantes(), TypeDomaineHebdomadaire::Toutes());
}

// The period chooser under the display: only with several calendars, or one calendar and several periods.
TEST_F(PeriodeAfficheeTest, ThePeriodChooserShowsOnlyWhenThereIsAChoice)
{
    QWidget choix;
    choix.resize(100, 30);
    groupes.Composition()->PanneauChoixPeriodes = &choix;
    panneau.resize(800, 500);
    Montrer("P");
    EXPECT_FALSE(choix.isVisibleTo(&panneau)) << "sans calendrier";
    EXPECT_FALSE(choix.isEnabled());
    EXPECT_EQ(groupes.Composition()->PanneauHote()->height(), 500);

    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("T1", TypeDomaineHebdomadaire::DeA(1, 12), calendrier));
    const int32_t periodes = NombrePeriodes();
    groupes.ReplacerAffichage();
    // Checked only if the base holds a single period at this point; with more, there is already a
    // choice to offer.
    if (periodes <= 1) {
        EXPECT_FALSE(choix.isVisibleTo(&panneau)) << "un calendrier et une période";
    }
    ASSERT_TRUE(CreerPeriode("T2", TypeDomaineHebdomadaire::DeA(13, 24), calendrier));
    groupes.ReplacerAffichage();
    EXPECT_EQ(choix.parentWidget(), &panneau);
    EXPECT_TRUE(choix.isVisibleTo(&panneau));
    EXPECT_TRUE(choix.isEnabled());
    // The chooser is stretched to the panel with 3 pixels around it: width 800 - 6 = 794, top 500
    // - 25 - 3 = 472. Its height becomes 25 although it was created with 30, and the host stops at
    // 472, just where it begins.
    EXPECT_EQ(choix.geometry(), QRect(3, 500 - 25 - 3, 794, 25));
    EXPECT_EQ(groupes.Composition()->PanneauHote()->height(), 500 - 28);

    Montrer("N");
    EXPECT_FALSE(choix.isVisibleTo(&panneau)) << "un affichage sans périodes";
    EXPECT_EQ(groupes.Composition()->PanneauHote()->height(), 500);
    // The chooser is a local widget, while TearDown still changes the display after it is gone.
    // The composition must therefore forget it first, and the panel must no longer have it as a
    // child.
    groupes.Composition()->PanneauChoixPeriodes = nullptr;
    choix.setParent(nullptr);
}

} // namespace
