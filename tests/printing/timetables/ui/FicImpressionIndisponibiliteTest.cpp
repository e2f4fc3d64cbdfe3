/*
 * Checks the window that prints the unavailabilities of teachers, classes, groups and rooms: its
 * titles, its boxes, the options it writes and its layout. The tests reach it in two ways:
 * Executer goes through the print definitions and inspects the modal window from a timer, while
 * Ouvrir builds the window directly and hands it to the test. Clicks and method calls on the
 * window are then compared with the options held by its report. The fixture feeds the list windows
 * through hooks and clears the saved options after each test, so choices saved by one test do not
 * reach the next. The last part measures controls and labels on each page of the window to find
 * what is cut or overlapped.
 */
#include "printing/timetables/ui/FicImpressionIndisponibilite.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DefinitionsImpression.h"
#include "printing/ImpressionRapport.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "printing/timetables/WinImprimableIndisponibilite.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/CalendrierDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <string>

namespace fic_impression_indisponibilite_test {

using Lignes = TLignesContenuListeImp;
using Remplissage = CrochetsImpressionCommun::TRemplissage;

// The list windows' contents by scope: the lists show nothing here, so their rows are given as the list would
// give them for the kind flags of each scope.
Remplissage ContenuParPortee(uint8_t genre, const std::array<Lignes, 3>& portees)
{
    return [genre, portees](uint32_t drapeaux, Lignes& lignes) {
        for (uint8_t p = 0; p < 3; ++p)
            if (DrapeauxRemplissageImp(genre, p) == drapeaux)
                lignes = portees[p];
    };
}

// Returns a reference to the global hook itself, not a copy, because TInstallationCrochet has to
// replace the function in place. Any kind other than classes, groups and rooms falls to the
// teachers' hook; the two switches below share that default, so a new kind needs a case in each of
// the three.
Remplissage& ListeDe(uint8_t genre)
{
    CrochetsImpressionCommun& k = CrochetsDeImpressionCommun();
    switch (genre) {
    case ImpEmploiClasses: return k.RemplirContenuListeClasses;
    case ImpEmploiGroupes: return k.RemplirContenuListeGroupes;
    case ImpEmploiSalles: return k.RemplirContenuListeSalles;
    default: return k.RemplirContenuListeProfesseurs;
    }
}

// Name under which the definitions hold the options of a kind. The fixture empties these four
// sets, and the first test checks that the window works on the very same object.
const char* NomOptions(uint8_t genre)
{
    switch (genre) {
    case ImpEmploiClasses: return "ClasseIndisponibilite";
    case ImpEmploiGroupes: return "GroupeIndisponibilite";
    case ImpEmploiSalles: return "SalleIndisponibilite";
    default: return "ProfesseurIndisponibilite";
    }
}

// Key of the print command for a kind, given to DefinitionsImpression().Executer. It must stay
// paired with NomOptions: a window opened by one kind's key is expected to use that same kind's
// options.
const char* Cle(uint8_t genre)
{
    switch (genre) {
    case ImpEmploiClasses: return "VOK.CLA.INDISPO";
    case ImpEmploiGroupes: return "VOK.GROUPE.INDISPO";
    case ImpEmploiSalles: return "VOK.SALLE.INDISPO";
    default: return "VOK.PROF.INDISPO";
    }
}

// The order matters to the first test, whose table of titles is indexed by position in this array.
constexpr uint8_t Genres[] = {ImpEmploiProfesseurs, ImpEmploiClasses, ImpEmploiGroupes, ImpEmploiSalles};

// The print command of an INDISPO display: the window its definition makes, shown modally, looked at, closed.
class FenetreIndisponibilite : public ::testing::Test {
protected:
    // Runs once the members below are built, so the school year is prepared with emplacement, the
    // hooks and the fake printers already in place.
    FenetreIndisponibilite() { vok::test::PreparerAnneeScolaire2024(); }
    // Closing a window writes its options into the definitions, which outlive the test. Emptying
    // them here lets the next test see a first opening again. The body runs before the members are
    // destroyed, so emplacement still exists at this point.
    ~FenetreIndisponibilite() override
    {
        for (uint8_t g : Genres)
            DefinitionsImpression().OptionsDe(NomOptions(g))->Vider();
    }
    // Blocks until the window is closed. Checks passed as regarder run only if the window really
    // opened, so a caller must also test vue; otherwise a window that never appeared would pass
    // unnoticed.
    void Executer(uint8_t genre, const std::function<void(TFicheImpressionIndisponibilite&)>& regarder = {})
    {
        vue = false;
        // Posted before the modal call because that call does not return while the window is open:
        // the timer fires inside the window's own event loop.
        QTimer::singleShot(0, [this, regarder] {
            auto* f = dynamic_cast<TFicheImpressionIndisponibilite*>(QApplication::activeModalWidget());
            if (f == nullptr)
                return;
            vue = true;
            if (regarder)
                regarder(*f);
            // Closing ends the modal loop; without it the call below would never return. A failed
            // ASSERT in regarder leaves only that function, so this line is still reached.
            f->ButtonFermer->OnClick(f->ButtonFermer);
        });
        DefinitionsImpression().Executer(Cle(genre), nullptr);
        // When the print is refused, no modal loop has run the timer yet. It is drained here,
        // finds no window and leaves vue false. Left pending, it would fire in the next call and
        // close that call's window.
        QApplication::processEvents();
    }
    // Shows the window without a modal loop and without going through the definitions, so the test
    // can drive it step by step. The caller owns it and it is destroyed with the returned pointer.
    // By default the weeks cover 1 to 52, the whole year; a shorter range changes which period
    // choices are offered.
    std::unique_ptr<TFicheImpressionIndisponibilite> Ouvrir(uint8_t genre, const TypeDomaineHebdomadaire& semaines =
                                                                               TypeDomaineHebdomadaire::DeA(1, 52))
    {
        TParametresImpressionEmploi p;
        p.GenreImpression = genre;
        p.Semaines = semaines;
        auto f = std::make_unique<TFicheImpressionIndisponibilite>(p);
        f->show();
        return f;
    }
    // Gives the live options of the window's report, not a copy: a reference kept by a test sees
    // later clicks, and is valid only while the window exists. Writing to it does not move the
    // controls; tests that do so call AfficherOptions afterwards.
    TOptionsImprimableEmploi& Options(TFicheImpressionIndisponibilite& f)
    {
        return f.Rapport().ImprimableEmploi().OptionsEmploi();
    }
    // Declared first, so built before the hooks and destroyed after them.
    vok::test::GardeEmplacementBase emplacement{0};
    // Row counts are given for selection, extraction and everything, here 2, 1 and 4. No scope is
    // empty in the four lists, so by default each kind has something to print.
    TInstallationCrochet<Remplissage> professeurs{ListeDe(ImpEmploiProfesseurs),
                                                  ContenuParPortee(ImpEmploiProfesseurs, {Lignes(2), Lignes(1), Lignes(4)})};
    TInstallationCrochet<Remplissage> classes{ListeDe(ImpEmploiClasses),
                                              ContenuParPortee(ImpEmploiClasses, {Lignes(1), Lignes(1), Lignes(3)})};
    TInstallationCrochet<Remplissage> groupes{ListeDe(ImpEmploiGroupes),
                                              ContenuParPortee(ImpEmploiGroupes, {Lignes(1), Lignes(1), Lignes(2)})};
    TInstallationCrochet<Remplissage> salles{ListeDe(ImpEmploiSalles),
                                             ContenuParPortee(ImpEmploiSalles, {Lignes(1), Lignes(1), Lignes(5)})};
    vok::test::ImprimantesFactices imprimantes;
    vok::test::MessagesEnregistres messages;
    // Reset by Executer at each call and set once the modal window has been found. Ouvrir does not
    // touch it.
    bool vue = false;
};

TEST_F(FenetreIndisponibilite, EachDefinitionOpensTheWindowOnItsOwnOptionsOrRefusesWhenNothingIsToPrint)
{
    const char* titres[] = {"Impression des indisponibilités des professeurs", "Impression des indisponibilités des classes",
                            "Impression des indisponibilités des groupes", "Impression des indisponibilités des salles"};
    for (size_t k = 0; k < 4; ++k) {
        const uint8_t g = Genres[k];
        TProprietes* options = DefinitionsImpression().OptionsDe(NomOptions(g));
        Executer(g, [&](TFicheImpressionIndisponibilite& f) {
            EXPECT_EQ(f.OptionsDefinition, options);
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8(titres[k]));
            // Searching backwards from position 0 can only match at the start, so a result of 0
            // means the job name begins with this text.
            EXPECT_EQ(f.Rapport().Options().NomDuJob.rfind("VOK - Occupations - ", 0), 0u);
            // What the timetable print has and this one does not.
            for (QWidget* w : std::initializer_list<QWidget*>{f.GroupBoxDefinitionPeriode, f.GroupBoxInfosCours,
                                                              f.GroupBoxCoursAImprimer, f.GroupBoxCouleurs,
                                                              f.GroupBoxRenvois, f.ButtonMailer,
                                                              f.CheckBoxImpressionVOKModifie})
                EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
            // isHidden looks at the box's own state. isVisible would also be false for a box that
            // is merely on a page not currently shown.
            EXPECT_FALSE(f.GroupBoxIndisponibilites->isHidden());
        });
        EXPECT_TRUE(vue) << int(g);
        EXPECT_TRUE(options->Existe("ChoixDonnees")) << "écrites à la fermeture";
    }
    EXPECT_EQ(messages.Nombre(), 0u);

    for (uint8_t g : {ImpEmploiProfesseurs, ImpEmploiSalles}) {
        // An empty initialiser gives three scopes without rows. This hook takes the place of the
        // fixture's one for the length of the loop body.
        TInstallationCrochet<Remplissage> vide{ListeDe(g), ContenuParPortee(g, {})};
        // Both rounds must count from zero, otherwise the second would find two messages.
        messages.Recus.clear();
        Executer(g);
        EXPECT_FALSE(vue);
        // ASSERT rather than EXPECT, since the next lines read element 0.
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
    }
}

TEST_F(FenetreIndisponibilite, FirstOpeningsMarkUnavailabilitiesAndForRoomsOccupations)
{
    const struct {
        uint8_t Genre;
        bool Occupation;
        const char* Legende;
    } cas[] = {{ImpEmploiProfesseurs, false, "Occupations des professeurs"},
               {ImpEmploiClasses, false, "Occupations des classes/parties"},
               {ImpEmploiSalles, true, "Occupations des salles"}};
    // Each kind has its own saved options, so closing one window does not alter the first opening
    // of the next.
    for (const auto& c : cas) {
        Executer(c.Genre, [&c](TFicheImpressionIndisponibilite& f) {
            EXPECT_TRUE(f.CheckBoxIndispo->Checked());
            EXPECT_FALSE(f.CheckBoxVoeux->Checked());
            EXPECT_FALSE(f.CheckBoxIndispoSouple->Checked());
            EXPECT_FALSE(f.CheckBoxDemiJourneesNonTravaillees->Checked());
            EXPECT_FALSE(f.CheckBoxProfesseursLibres->Checked());
            EXPECT_EQ(f.CheckBoxOccupation->Checked(), c.Occupation);
            EXPECT_EQ(f.CheckBoxOccupation->Caption(), QString::fromUtf8(c.Legende));
            // The bare texts, without the timetable print's marks.
            EXPECT_EQ(f.CheckBoxIndispo->Caption(), QString::fromStdString(TraduireCle("FicImpressionEmploiIndisponibilites")));
        });
        EXPECT_TRUE(vue);
    }
}

TEST_F(FenetreIndisponibilite, EachInformationBoxSetsItsOptionAndFreeTeachersShowForClassesOnly)
{
    for (uint8_t g : Genres) {
        auto f = Ouvrir(g);
        TOptionsImprimableEmploi& e = Options(*f);
        const struct {
            TQxSkinCheckBox* Boite;
            TypeDisponibiliteImp Genre;
        } boites[] = {{f->CheckBoxIndispo, impIndisponibilite},
                      {f->CheckBoxVoeux, impVoeu},
                      {f->CheckBoxIndispoSouple, impIndisponibiliteSouple},
                      {f->CheckBoxDemiJourneesNonTravaillees, impDJnonTravaillees},
                      {f->CheckBoxOccupation, impOccupation}};
        for (const auto& b : boites) {
            // The expected value is the opposite of the bit before the click, so the check holds
            // whether a box starts ticked or not, as occupation does differently for rooms and
            // teachers.
            const bool avant = (e.RenduGrille.Disponibilites & BitImp(b.Genre)) != 0;
            b.Boite->Cliquer();
            EXPECT_EQ((e.RenduGrille.Disponibilites & BitImp(b.Genre)) != 0, !avant) << int(b.Genre);
        }
        EXPECT_EQ(f->CheckBoxProfesseursLibres->isHidden(), g != ImpEmploiClasses) << int(g);
        if (g == ImpEmploiClasses) {
            f->CheckBoxProfesseursLibres->Cliquer();
            EXPECT_TRUE(e.AvecProfesseursLibres);
        }
    }
    // A saved option does not show the box on a teachers' print.
    Executer(ImpEmploiProfesseurs, [this](TFicheImpressionIndisponibilite& f) { Options(f).AvecProfesseursLibres = true; });
    // The previous window saved the option as it closed. This second opening must read it back as
    // true and still keep the box hidden: visibility depends on the kind, not on the option.
    Executer(ImpEmploiProfesseurs, [this](TFicheImpressionIndisponibilite& f) {
        EXPECT_TRUE(Options(f).AvecProfesseursLibres);
        EXPECT_TRUE(f.CheckBoxProfesseursLibres->isHidden());
    });
    EXPECT_TRUE(vue);
}

TEST_F(FenetreIndisponibilite, OnePeriodHidesThePeriodChoicesAndPrintsOneGridWithoutPeriodInTheTitle)
{
    {
        // With a single period there is nothing to split by, so a stored "one grid per period" has
        // to become one grid for the whole range when applied, and the period leaves the title.
        auto f = Ouvrir(ImpEmploiProfesseurs);
        Options(*f).GrilleAImprimer = impUneGrilleParPeriode;
        Options(*f).ContenuTitre = BitImp(impTitreAvecPeriode);
        f->AfficherOptions();
        f->MettreAJourDisposition();
        for (QWidget* w : std::initializer_list<QWidget*>{f->CheckBoxTitrePeriode, f->CheckBoxTitreDate,
                                                          f->RadioButtonGrilleAnnee, f->RadioButtonGrillePeriode})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        f->AppliquerOptions();
        EXPECT_EQ(Options(*f).GrilleAImprimer, impUneGrillePourDomaine);
        EXPECT_EQ(Options(*f).ContenuTitre & BitImp(impTitreAvecPeriode), 0);
    }
    // Two halves of the year, weeks 1–26 and 27–52, give the windows opened from here on a real
    // choice of periods.
    const uint32_t trimestres = vok::test::AjouterCalendrierDeRang("Trimestres", 1);
    vok::test::AjouterPeriodeDeTest("T1", TypeDomaineHebdomadaire::DeA(1, 26), trimestres);
    vok::test::AjouterPeriodeDeTest("T2", TypeDomaineHebdomadaire::DeA(27, 52), trimestres);
    {
        auto f = Ouvrir(ImpEmploiProfesseurs);
        EXPECT_FALSE(f->CheckBoxTitrePeriode->isHidden());
        EXPECT_FALSE(f->RadioButtonGrillePeriode->isHidden());
    }
    // Part of the year: no mode to choose, one grid printed, the user's mode kept for the next opening.
    auto f = Ouvrir(ImpEmploiProfesseurs, TypeDomaineHebdomadaire::DeA(1, 26));
    EXPECT_TRUE(f->RadioButtonGrillePeriode->isHidden());
    EXPECT_FALSE(f->CheckBoxTitrePeriode->isHidden());
    Options(*f).GrilleAImprimer = impUneGrilleParPeriode;
    f->AfficherOptions();
    f->AppliquerOptions();
    EXPECT_EQ(Options(*f).GrilleAImprimer, impUneGrillePourDomaine);
    // AppliquerOptions has put the printed value in the options; MemoriserOptions brings back the
    // mode the user had. Checking between the two calls shows both states of the same field.
    f->MemoriserOptions();
    EXPECT_EQ(Options(*f).GrilleAImprimer, impUneGrilleParPeriode);
}

TEST_F(FenetreIndisponibilite, RepeatingTheGridMakesSixCopiesWithoutPageBreakOrMaximising)
{
    auto f = Ouvrir(ImpEmploiSalles);
    // 3 × 2 is the last grid button.
    f->ChoisirGrilles(7);
    f->CheckBoxMaximiserGrille->Cliquer();
    f->CheckBoxSautPageChaqueRessource->Cliquer();
    f->CheckBoxRepeterMemeGrille->Cliquer();
    EXPECT_FALSE(f->CheckBoxMaximiserGrille->isEnabled());
    // Applying turns the 3 × 2 choice into one grid per page repeated 6 times. The early page
    // break ticked above is switched off for the print only.
    f->AppliquerOptions();
    const TOptionsImprimableEmploi& e = Options(*f);
    EXPECT_EQ(f->Rapport().Options().NbRepetitionsPourMassicotage, 6);
    EXPECT_EQ(e.NbGrillesMaxParPage, 1);
    EXPECT_TRUE(e.AutoriserRepetitionGrilles);
    EXPECT_FALSE(e.AutoriserSautPageAnticipe);
    EXPECT_FALSE(e.OptimiserNbGrillesParPage);
    // e refers to the live options, so the same fields now read as the user's choices: 6 grids per
    // page and the page break back on.
    f->MemoriserOptions();
    EXPECT_EQ(e.NbGrillesMaxParPage, 6);
    EXPECT_TRUE(e.AutoriserSautPageAnticipe) << "le choix de l'utilisateur gardé";
}

TEST_F(FenetreIndisponibilite, ASavedCourseFilterIsStrippedAtEachOpening)
{
    for (uint8_t g : {ImpEmploiGroupes, ImpEmploiProfesseurs}) {
        // The first opening only plants the two filter bits, which are saved when it closes; the
        // second one is where they must be gone.
        Executer(g, [this](TFicheImpressionIndisponibilite& f) {
            Options(f).FiltreCours = BitImp(impAvecComposantePourGroupe) | BitImp(impAvecPartiePourPartie);
        });
        Executer(g, [this, g](TFicheImpressionIndisponibilite& f) {
            // A copy, taken before the scope click, so the comparison after it can reveal a
            // change.
            const uint8_t filtre = Options(f).FiltreCours;
            EXPECT_EQ(filtre & BitImp(impAvecComposantePourGroupe), 0) << int(g);
            EXPECT_EQ(filtre & BitImp(impAvecPartiePourPartie), 0) << int(g);
            EXPECT_EQ((filtre & BitImp(impAvecClassePourClasse)) != 0, g == ImpEmploiGroupes) << int(g);
            // A scope click changes no filter here.
            f.ChoisirPortee(PorteeTout);
            EXPECT_EQ(Options(f).FiltreCours, filtre);
        });
        EXPECT_TRUE(vue);
    }
}

TEST_F(FenetreIndisponibilite, AnEmptySelectionOpensOnTheExtractionElseOnAll)
{
    const struct {
        std::array<Lignes, 3> Contenus;
        uint8_t Portee;
    } cas[] = {{{Lignes(), Lignes(2), Lignes(3)}, PorteeExtraction},
               {{Lignes(), Lignes(), Lignes(3)}, PorteeTout},
               {{Lignes(1), Lignes(2), Lignes(3)}, PorteeSelection}};
    for (const auto& c : cas) {
        // Replaces the fixture's teachers' list. It is declared before the window, so it is
        // destroyed after it.
        TInstallationCrochet<Remplissage> liste{ListeDe(ImpEmploiProfesseurs),
                                                ContenuParPortee(ImpEmploiProfesseurs, c.Contenus)};
        auto f = Ouvrir(ImpEmploiProfesseurs);
        EXPECT_EQ(f->ChoixDonnees(), c.Portee);
        EXPECT_TRUE((c.Portee == PorteeTout ? f->RadioButtonTout : c.Portee == PorteeExtraction ? f->RadioButtonExtraction
                                                                                                : f->RadioButtonSelection)
                        ->Checked());
    }
}

TEST_F(FenetreIndisponibilite, SequenceHoursFollowTheGridParametersAndLeavingThemGivesTheRangeBack)
{
    auto f = Ouvrir(ImpEmploiProfesseurs);
    TRenduGrille& r = Options(*f).RenduGrille;
    // Parameters changed since the window opened: 2 slots per sequence, three sequences; the grid's copy is stale.
    InfosBase().NombrePlacesParHeure = 2;
    InfosBase().Sequences = std::make_unique<TableauSequences>(
        TableauSequences{{"M1", true, true}, {"M2", true, true}, {"S1", true, true}});
    r.PlacesParSequence = 3;
    r.HeureDebut = 1;
    r.HeureFin = 2;
    f->RadioButtonHorairesSequence->Cliquer();
    // Slot 1 lies in sequence 0 (slots 0–1) and slot 2 in sequence 1 (slots 2–3), so the range 1–2
    // widens to whole sequences, 0–3. With the stale value of 3 slots, both would have fallen in
    // sequence 0 and given 0–2.
    EXPECT_EQ(std::make_pair(r.HeureDebut, r.HeureFin), std::make_pair(0u, 3u)) << "des séquences de deux places";
    EXPECT_EQ(r.PlacesParSequence, 2u) << "la grille imprimée suit les listes";
    EXPECT_EQ(f->ComboBoxHeureFin->count(), 3);
    // The end list holds one entry per sequence, and end slot 3 belongs to the second.
    EXPECT_EQ(f->ComboBoxHeureFin->currentIndex(), 1);
    f->RadioButtonHorairesGrille->Cliquer();
    EXPECT_EQ(std::make_pair(r.HeureDebut, r.HeureFin), std::make_pair(1u, 2u)) << "la plage choisie avant";
    // A range chosen among the sequences is the user's: leaving them keeps it.
    f->RadioButtonHorairesSequence->Cliquer();
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is sent by hand. Index 2 is the third sequence, slots 4–5, hence the end at 5.
    f->ComboBoxHeureFin->setCurrentIndex(2);
    emit f->ComboBoxHeureFin->activated(2);
    EXPECT_EQ(r.HeureFin, 5u);
    f->RadioButtonHorairesGrille->Cliquer();
    EXPECT_EQ(std::make_pair(r.HeureDebut, r.HeureFin), std::make_pair(0u, 5u));
}

// Where a one-line label paints its text, centred in its height.
QRect TexteDessine(const QLabel& l)
{
    const QFontMetrics m(l.font());
    return QRect(l.x(), l.y() + (l.height() - m.height()) / 2, m.horizontalAdvance(l.text()), m.height());
}

// Where a control of the window is cut: outside its parent, or a label whose text does not fit it.
std::vector<std::string> ControlesCoupes(QWidget& fenetre)
{
    std::vector<std::string> coupes;
    for (QWidget* c : fenetre.findChildren<QWidget*>()) {
        // Child widgets that are windows of their own are left out because their geometry is in
        // screen coordinates, not in their parent's.
        if (!c->isVisibleTo(&fenetre) || c->isWindow())
            continue;
        const std::string nom = std::string(c->metaObject()->className()) + " " + c->objectName().toStdString();
        if (!c->parentWidget()->rect().contains(c->geometry()))
            coupes.push_back(nom + " hors de son parent (" + std::to_string(c->geometry().bottom()) + " / " +
                             std::to_string(c->parentWidget()->height()) + ")");
        // Labels that wrap are excluded: the width of their text on one line says nothing about
        // whether it fits.
        if (auto* l = qobject_cast<QLabel*>(c); l != nullptr && !l->text().isEmpty() && !l->wordWrap()) {
            const QFontMetrics m(l->font());
            if (m.horizontalAdvance(l->text()) > l->width() || m.height() > l->height())
                coupes.push_back(nom + " « " + l->text().toStdString() + " » coupé (" +
                                 std::to_string(m.horizontalAdvance(l->text())) + " × " + std::to_string(m.height()) +
                                 " dans " + std::to_string(l->width()) + " × " + std::to_string(l->height()) + ")");
            // Compares painted texts rather than label frames, since frames may overlap without
            // their texts touching. Only siblings are compared, to stay in one coordinate system.
            // Two one-line labels that overlap are reported twice, once from each side.
            for (QLabel* voisin : l->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (voisin != l && voisin->isVisibleTo(&fenetre) && !voisin->text().isEmpty() &&
                    TexteDessine(*voisin).intersects(TexteDessine(*l)))
                    coupes.push_back(nom + " « " + l->text().toStdString() + " » recouvert par « " +
                                     voisin->text().toStdString() + " »");
        }
    }
    return coupes;
}

TEST_F(FenetreIndisponibilite, TheWindowHasItsSizeAndEveryControlShowsWhole)
{
    for (uint8_t g : Genres) {
        auto f = Ouvrir(g);
        EXPECT_EQ(f->size(), QSize(767, 491)) << int(g);
        for (int onglet = 0; onglet < f->PageControl->count(); ++onglet) {
            f->PageControl->setCurrentIndex(onglet);
            // Lets the page change and its pending events take effect before positions are
            // measured.
            QApplication::processEvents();
            // Each cut control adds its own failure and the loop goes on, so one run lists the
            // problems of every kind and page.
            for (const std::string& c : ControlesCoupes(*f))
                ADD_FAILURE() << int(g) << " onglet " << onglet << " : " << c;
        }
        // Only the classes' window shows the free teachers box, so its column has one more row:
        // the box sits at y 80, and occupation must start at 96 or lower.
        if (g == ImpEmploiClasses) {
            EXPECT_EQ(f->CheckBoxProfesseursLibres->geometry().topLeft(), QPoint(8, 80));
            EXPECT_GE(f->CheckBoxOccupation->y(), f->CheckBoxProfesseursLibres->y() + 16) << "sous les professeurs libres";
            EXPECT_EQ(f->GroupBoxIndisponibilites->height(), 124);
        }
    }
}

// Sets no expectation: it selects the second page and hands the window to Capturer under a fixed
// name.
TEST_F(FenetreIndisponibilite, PictureOfTheClassesWindow)
{
    auto f = Ouvrir(ImpEmploiClasses);
    f->PageControl->setCurrentIndex(1);
    vok::test::Capturer(*f, "impression-indisponibilites-classes");
}

} // namespace fic_impression_indisponibilite_test
