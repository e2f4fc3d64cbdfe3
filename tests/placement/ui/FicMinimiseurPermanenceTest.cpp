/*
 * Checks the study-hall minimiser window on a small timetable whose result can be worked out by
 * hand. The fixture gives three classes one free place each, replaces the message dialog with a
 * recorder that returns a chosen answer, and resets the minimiser's settings and levels. A test
 * that needs the window opens it with Ouvrir, calls its click handlers directly, then looks at the
 * window, its minimiser and the courses. Settings and courses prepared before Ouvrir count in the
 * first calculation; courses changed afterwards need RecalculerFenetre.
 */
#include "absences/WinAbsen.h"
#include "placement/solver/ContextePlacement.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/gfx/Couleurs.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "grid/QxGrille.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/optimiser/OptimiseurNiveaux.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/solver/WinOptim.h"
#include "framework/base/Patience.h"
#include "placement/ui/FicAffClasseLibre.h"
#include "placement/ui/FicAffPermanenceEleve.h"
#include "placement/ui/FicMinimiseurPermanence.h"
#include "placement/ui/WinAffPermanence.h"
#include "support/EcoleCalcul.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace vok::test {
namespace {

// Three classes of the placement school wait at Friday's place 1, each between an imposed course at
// place 0 and a placed one at place 2: a value of 3 classes at place 33, which moving the placed courses
// lowers. Counted in classes, gaps only.
class FicMinimiseurPermanenceTest : public EcoleCalcul {
protected:
    // First place of Friday. A place number is the day's rank times 8 plus the place in the day,
    // so rank 4 gives 32, and place 33 is cell (4, 1) of the grid.
    static constexpr uint32_t Vendredi = 32;

    void SetUp() override
    {
        EcoleCalcul::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 5;
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(ContextePlacement().Optimiseur, TEtatOptimiseur{});
        Installer(ContextePlacement().Choix, TChoixResoluteur{});
        Installer(InfosBase().OptionsSolveur, uint64_t{0});
        Installer(InfosBase().GestionEleves, true);
        // Stands in for the message dialog: it notes "title | text" and returns the current value
        // of reponse. The answer must therefore be set before the click, as the question is asked
        // and answered inside the handler.
        Installer(CrochetsDuMessage().AfficherMessage,
                  [this](bool, const std::string& texte, const std::string& titre, uint8_t, uint8_t, PanneauMessage,
                         int32_t, int32_t, int32_t, bool) {
                      messages.push_back(titre + " | " + texte);
                      return reponse;
                  });
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        // Runs before the new courses are created, so it takes out of the domain only those the
        // school already had. The six courses added below are not touched by it.
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
            Modifier(cours, [](TCours& c) { c.DansDomaine = 0; });
        // Each class gets a course at 32 and one at 34, which leaves 33 empty between them: three
        // classes waiting at the same place, hence a maximum of 3. Only the courses at 34 go into
        // mobiles, since the imposed ones keep their place.
        for (const char* nom : {"KA", "KB", "KC"}) {
            const uint32_t classe = Classe(nom);
            CoursDe(classe, Vendredi + 0, EtatCours::Impose);
            mobiles.push_back(CoursDe(classe, Vendredi + 2, EtatCours::Pose));
        }
        ContextePlacement().Fenetres.ReglagesMinimiseurPermanence = TReglagesMinimiseurPermanence{true, 0, EntitePermanence::Classes, {}};
    }
    void TearDown() override
    {
        // The window goes first, while the context and the base it works on still exist. The
        // stored settings are cleared after it, so nothing it left there reaches the next test.
        fiche.reset();
        ContextePlacement().Fenetres.ReglagesMinimiseurPermanence.reset();
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Niveaux.get()->Terminer();
        EcoleCalcul::TearDown();
    }

    // Creates a course for the class, places it in all weeks and returns its number. The state is
    // written last, so it holds whatever state the placing left.
    uint32_t CoursDe(uint32_t classe, uint32_t place, uint8_t etat)
    {
        const uint32_t cours = CoursSeul(1);
        EXPECT_TRUE(AjouterRessourceAuCours(cours, classe, GClasse, S::Toutes()));
        Placer(cours, place, S::Toutes());
        Modifier(cours, [etat](TCours& c) { c.Etat = etat; });
        return cours;
    }
    void Ouvrir()
    {
        // The assignment builds the new window before it deletes the one held until then. A test
        // that opens the window twice must reset fiche first, or the second window would be built
        // while the first still exists.
        fiche = std::make_unique<TFicheMinimiseurPermanence>();
        fiche->show();
        QCoreApplication::processEvents();
    }
    // Place and state of every course, to compare before and after a run. Courses are numbered
    // from 1, so entry i describes course i + 1.
    static std::vector<std::tuple<uint32_t, uint8_t>> Image()
    {
        std::vector<std::tuple<uint32_t, uint8_t>> image;
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
            image.emplace_back(Lire(cours).Place, Lire(cours).Etat);
        return image;
    }
    // The colour at the middle of the cell of the grid.
    QColor CouleurCellule(int32_t jour, int32_t place)
    {
        TQxCustomGrille* grille = fiche->GrillePlagesPermanence();
        const QImage image = grille->ZoneDessin()->grab().toImage();
        const QRect r = grille->RectangleCellule({jour, place});
        // The point is centred across the cell but lies only 4 pixels below its top edge. The
        // cell's coordinates index the grabbed picture directly, which assumes a device pixel
        // ratio of 1.
        return image.pixelColor(r.center().x(), r.top() + 4);
    }

    int32_t reponse = ResultatMessage::Oui;
    std::vector<std::string> messages;
    std::vector<uint32_t> mobiles;
    std::unique_ptr<TFicheMinimiseurPermanence> fiche;
};

TEST_F(FicMinimiseurPermanenceTest, BlockAspects)
{
    // Avant at -1 means there is no earlier value, so the text is the value alone, as it is when
    // nothing changed. A current value of -1 counts as a drop and is written as 0: from 4 the
    // block reads "4 -> 0".
    struct Cas {
        int32_t Valeur, Avant;
        uint32_t Couleur;
        const char* Texte;
    };
    const Cas cas[] = {
        {5, -1, 0xFFFFFF, "5"},      // no run yet
        {5, 5, 0xFFFFFF, "5"},       // unchanged
        {8, 12, 0x008000, "12 -> 8"}, // down
        {-1, 4, 0x008000, "4 -> 0"}, // gone
        {9, 7, 0x0080FF, "7 -> 9"},  // up
    };
    for (const Cas& c : cas) {
        const TAspectBloc a = AspectBloc(c.Valeur, c.Avant);
        EXPECT_EQ(a.Couleur, c.Couleur) << c.Texte;
        EXPECT_EQ(a.Texte, c.Texte);
    }
}

TEST_F(FicMinimiseurPermanenceTest, NoStudyHallKeepsTheLaunchDisabled)
{
    // Moving the courses from 34 to 33 puts them right after the imposed ones at 32, which closes
    // the three gaps. It is done before the window opens, so its first calculation already finds a
    // maximum of 0.
    for (uint32_t cours : mobiles)
        Modifier(cours, [](TCours& c) { c.Place = Vendredi + 1; });
    Ouvrir();
    EXPECT_EQ(fiche->Minimiseur().Maximum(), 0u);
    EXPECT_FALSE(fiche->BtnLancer()->isEnabled());
    EXPECT_FALSE(fiche->BtnReprendre()->isVisible());
    // The entities with their totals: the school's two classes and ours, the placeholder left out.
    EXPECT_EQ(fiche->RadioClasses()->Caption().toStdString(), TraduireCle("FicMinPermanenceEntiteClasse") + " (5)");
    EXPECT_EQ(fiche->RadioEleves()->Caption().toStdString(),
              TraduireCle("FicMinPermanenceEntiteEleveRegime") + " (" + std::to_string(NombreEleves()) + ")");
    const auto avant = Image();
    // The handler is called directly, which the disabled button does not prevent: it must itself
    // refuse to run when there is nothing to minimise.
    fiche->BtnLancerClick(false);
    EXPECT_FALSE(fiche->EnCours());
    EXPECT_EQ(Image(), avant);
}

// With arrangements in the weeks the launch asks first: "Non" changes nothing, "Oui" removes them and runs.
TEST_F(FicMinimiseurPermanenceTest, ArrangementsAreRemovedOnlyOnceConfirmed)
{
    // A course without class cancelled by hand over the year; the first teacher absent from his Monday course
    // of week 5, which the removal puts back and the absences applied again after the run cancel again.
    ASSERT_TRUE(AjouterAnnulation(c11, CauseAnnulation::Manuelle, TypeDomaineHebdomadaire::Toutes()));
    const TypeDomaineHebdomadaire semaine5 = TypeDomaineHebdomadaire::DeA(5, 5);
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(PlaceCalendaire(2, 5), PlaceCalendaire(3, 5), MotifAbsenceDIdent(1), prof1, 0));
    // Checks the starting point: the absence must already cancel c1 in week 5, otherwise finding
    // the same cancellation after the run would prove nothing.
    ASSERT_EQ(DomaineAnnulationCours(c1), semaine5);
    Ouvrir();
    EXPECT_EQ(fiche->Minimiseur().Maximum(), 3u);
    ASSERT_TRUE(fiche->BtnLancer()->isEnabled());
    const auto avant = Image();
    reponse = ResultatMessage::Non;
    fiche->BtnLancerClick(false);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCleFormat("WinConstSuppressionAmenagements", {std::string()}) + " | " +
                               TraduireCle("FicMinimiseurConfirmSuppressionAmenagements"));
    EXPECT_EQ(Image(), avant);
    EXPECT_FALSE(fiche->EnCours());
    EXPECT_TRUE(fiche->BtnLancer()->isEnabled());
    EXPECT_TRUE(fiche->BtnFermer()->isEnabled());
    EXPECT_EQ(DomaineAnnulation(c11, CauseAnnulation::Manuelle), TypeDomaineHebdomadaire::Toutes());

    reponse = ResultatMessage::Oui;
    fiche->BtnLancerClick(false);
    EXPECT_TRUE(DomaineAnnulationCours(c11).EstVide());
    EXPECT_EQ(DomaineAnnulationCours(c1), semaine5);
    EXPECT_FALSE(fiche->EnCours());
    EXPECT_LT(fiche->Minimiseur().Maximum(), 3u);
    // After the run the block of place 33 shows the drop in green.
    uint32_t longueur = 0;
    int32_t valeur = 0, valeurAvant = 0;
    // Fills the three variables for place 33. The earlier value is the 3 classes counted before
    // the run, and the grid colours the block by comparing the two values, as AspectBloc does.
    fiche->Minimiseur().ValeursALaPlace(Vendredi + 1, longueur, valeur, valeurAvant);
    EXPECT_EQ(valeurAvant, 3);
    EXPECT_EQ(CouleurCellule(4, 1), QCouleur(TColor(0x008000)));
    EXPECT_TRUE(fiche->ResultatsAAfficher());
    Capturer(*fiche, QStringLiteral("minimiseur-permanences"));
}

// During a run only the stop button is enabled, the mean shows 3 decimals and the window stays open; a
// stop is seen at the next course and the window comes back idle.
TEST_F(FicMinimiseurPermanenceTest, RunningState)
{
    Ouvrir();
    bool vu = false;
    // The main window's change mark is called at every move of the run: a recorder in front of it, which
    // still runs, looks at the window from there and asks the stop.
    Installer(CrochetsDuPlacement().ChangementBase, [&, marque = CrochetsDuPlacement().ChangementBase] {
        // The mark that was installed before is called first, so the base is still told of the
        // move whatever the recorder does next.
        if (marque)
            marque();
        // The hook is called again at later moves. The checks and the stop request belong to the
        // first one only.
        if (vu)
            return;
        vu = true;
        EXPECT_TRUE(fiche->EnCours());
        EXPECT_TRUE(fiche->BtnInterrompre()->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{fiche->BtnLancer(), fiche->BtnFermer(), fiche->GroupBoxPlage(),
                                                          fiche->GroupBoxMethode(), fiche->GroupBoxEntite(),
                                                          fiche->CheckInit()})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        fiche->MettreAJourEtat(false);
        const QString moyenne = fiche->EditMoyenne()->text();
        // Counts the characters after the point: "1.234" gives 5 - 1 - 1 = 3. Without a point
        // indexOf returns -1 and the result is the whole length of the text.
        EXPECT_EQ(moyenne.size() - moyenne.indexOf('.') - 1, 3) << moyenne.toStdString();
        // Closing a dialog normally hides it through done; during a run the window must ignore the
        // call and stay visible.
        fiche->done(0);
        EXPECT_TRUE(fiche->isVisible());
        fiche->BtnInterrompreClick();
    });
    const auto avant = Image();
    fiche->BtnLancerClick(false);
    EXPECT_TRUE(vu);
    EXPECT_TRUE(ContextePlacement().Optimiseur.Arret);
    EXPECT_FALSE(fiche->EnCours());
    EXPECT_TRUE(fiche->BtnFermer()->isEnabled());
    EXPECT_FALSE(fiche->BtnInterrompre()->isEnabled());
    const QString moyenne = fiche->EditMoyenne()->text();
    EXPECT_EQ(moyenne.size() - moyenne.indexOf('.') - 1, 1) << moyenne.toStdString();
    // Every course is where it was or at a better place; none lost.
    const auto apres = Image();
    // Only the states are compared, because a run may rightly change places. The loop follows
    // avant and indexes apres, so it relies on the run keeping the number of courses.
    for (size_t i = 0; i < avant.size(); ++i)
        EXPECT_EQ(std::get<1>(apres[i]), std::get<1>(avant[i])) << "cours " << i + 1;
}

// A run that raised its level offers to resume from the pass reached.
TEST_F(FicMinimiseurPermanenceTest, ResumeOffersThePassReached)
{
    Ouvrir();
    EXPECT_FALSE(fiche->BtnReprendre()->isVisible());
    fiche->BtnLancerClick(false);
    // The study halls come back as they were: the launch is offered again, and the resume.
    for (uint32_t cours : mobiles)
        Modifier(cours, [](TCours& c) { c.Place = Vendredi + 2; });
    // The courses were changed behind the window's back, so it must count again before its buttons
    // reflect the three gaps.
    fiche->RecalculerFenetre(true, false, true);
    // The caption of the resume button carries this number. At 0 no level would have been raised
    // and there would be no pass to resume from.
    const int32_t niveaux = TMinimiseurPermanence::NombreDeNiveaux(ContextePlacement());
    ASSERT_GE(niveaux, 1);
    EXPECT_TRUE(fiche->BtnReprendre()->isVisible());
    EXPECT_EQ(fiche->BtnReprendre()->Caption().toStdString(),
              TraduireCleFormat("FicOptimReprendreOptimisation", {niveaux}));
}

TEST_F(FicMinimiseurPermanenceTest, SettingsComeBackAtTheNextOpening)
{
    // Drops the settings placed by the fixture, so the window opens on its own defaults: the
    // advanced method, with starts and ends of day.
    ContextePlacement().Fenetres.ReglagesMinimiseurPermanence.reset();
    Ouvrir();
    EXPECT_TRUE(fiche->Avance());
    EXPECT_TRUE(fiche->RadioAvancee()->Checked());
    EXPECT_EQ(fiche->OptionsCochees(), OptionPlagePermanence::DebutsEtFins);
    fiche->MethodeClick(false);
    // These boxes are ticked without notification, so nothing is applied until CBOptionsMouseUp is
    // called. Box n stands for bit n: box 1 alone gives the 2 expected after the reopening.
    fiche->CaseOption(0)->CocherSansNotification(false);
    fiche->CaseOption(1)->CocherSansNotification(true);
    fiche->CBOptionsMouseUp();
    fiche->EntiteClick(EntitePermanence::Eleves);
    EXPECT_EQ(fiche->Minimiseur().Entite(), EntitePermanence::Eleves);
    ASSERT_GE(fiche->CasesRegimes().Nombre(), 2u);
    const std::vector<uint32_t> regimes = {fiche->CasesRegimes().Boite(1)->Article()};
    fiche->CasesRegimes().CocherArticles(regimes);
    fiche->RegimesChanges();
    // Destroys the first window before the second is built, so what the second shows can only come
    // from the stored settings.
    fiche.reset();
    Ouvrir();
    EXPECT_FALSE(fiche->Avance());
    EXPECT_TRUE(fiche->RadioStandard()->Checked());
    EXPECT_EQ(fiche->OptionsCochees(), 2);
    EXPECT_EQ(fiche->Minimiseur().OptionsPlages(), 2);
    EXPECT_EQ(fiche->Minimiseur().Entite(), EntitePermanence::Eleves);
    EXPECT_TRUE(fiche->RadioEleves()->Checked());
    EXPECT_EQ(fiche->CasesRegimes().ArticlesCoches(), regimes);
}

TEST_F(FicMinimiseurPermanenceTest, WithoutStudentsTheStudentEntityStaysDisabled)
{
    // Must be set before the opening. The direct call to EntiteClick below then shows that the
    // handler refuses the student entity, beyond the disabled radio button.
    InfosBase().GestionEleves = false;
    Ouvrir();
    EXPECT_FALSE(fiche->RadioEleves()->isEnabled());
    fiche->EntiteClick(EntitePermanence::Eleves);
    EXPECT_EQ(fiche->Minimiseur().Entite(), EntitePermanence::Classes);
    EXPECT_FALSE(fiche->PanelRegimes()->isEnabled());
}

TEST_F(FicMinimiseurPermanenceTest, TheStudyHallDisplayInViewLendsItsSettings)
{
    // Without a display in view there are no settings to lend, and the result is empty.
    EXPECT_FALSE(ReglagesDeLAffichage(nullptr));
    {
        TFicheAffClasseLibre classes;
        classes.CasePlage(0)->CocherSansNotification(false);
        classes.CasePlage(1)->CocherSansNotification(true);
        classes.CasePlage(2)->CocherSansNotification(true);
        const auto r = ReglagesDeLAffichage(&classes);
        ASSERT_TRUE(r);
        // Boxes 1 and 2 are ticked and box 0 is not: 2 + 4 = 6. The display of classes has no
        // regimes to lend, so that field stays empty, unlike with the students below.
        EXPECT_EQ(r->OptionsPlages, 6);
        EXPECT_EQ(r->Entite, EntitePermanence::Classes);
        EXPECT_FALSE(r->Regimes);
    }
    {
        TFicheAffPermanenceEleve eleves;
        for (int32_t i = 0; i < 3; ++i)
            eleves.CaseOptionPlage(i)->CocherSansNotification(i == 1);
        ASSERT_GE(eleves.CasesRegimes().Nombre(), 2u);
        const std::vector<uint32_t> regimes = {eleves.CasesRegimes().Boite(1)->Article()};
        eleves.CasesRegimes().CocherArticles(regimes);
        const auto r = ReglagesDeLAffichage(&eleves);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->OptionsPlages, 2);
        EXPECT_EQ(r->Entite, EntitePermanence::Eleves);
        EXPECT_EQ(r->Regimes, regimes);
    }
}

TEST_F(FicMinimiseurPermanenceTest, HiddenControlsPictureAndWaitWindow)
{
    // The wait window is the real one; the test only notes its messages.
    std::vector<std::string> attentes;
    // Copied before the recorder replaces it, so that the recorder can still call the real window.
    const TCrochetPatience reel = CrochetsDeLaPatience().Executer;
    Installer(CrochetsDeLaPatience().Executer,
              [&](const std::string& message, const std::function<void()>& travail) {
                  attentes.push_back(message);
                  // The work must run exactly once, through the real window or directly when none
                  // is installed. If it were skipped, the window would open without its figures.
                  if (reel)
                      reel(message, travail);
                  else
                      travail();
              });
    Ouvrir();
    EXPECT_FALSE(fiche->BtnSelecRegimes()->Glyph().isNull());
    EXPECT_TRUE(fiche->BtnSelecRegimes()->Caption().isEmpty());
    // isHidden looks at the control's own flag, whereas isVisible would also be false because of a
    // hidden parent. The checks thus prove that each control is hidden itself.
    EXPECT_TRUE(fiche->RadioClassesEleves()->isHidden());
    EXPECT_FALSE(fiche->RadioClassesEleves()->isEnabled());
    EXPECT_TRUE(fiche->RadioClassesEleves()->Caption().startsWith(
        QString::fromStdString(TraduireCle("FicMinPermanenceEntiteClasseEleve"))));
    EXPECT_TRUE(fiche->RadioMinimisation()->isHidden());
    EXPECT_FALSE(fiche->RadioMinimisation()->isEnabled());
    EXPECT_TRUE(fiche->PanelRamassage()->isHidden());
    EXPECT_TRUE(fiche->GroupBoxInvisible()->isHidden());
    // The captions are built from the hidden figures: 3 classes wait at the maximum, of 3 classes.
    EXPECT_EQ(fiche->LabelNbMaximum()->text().toStdString(), std::to_string(fiche->Minimiseur().NombreAuMaximum()));
    EXPECT_TRUE(fiche->LabelMaximum()->text().contains(QStringLiteral("(") + fiche->LabelNbMaximum()->text()));
    EXPECT_TRUE(fiche->RadioClasses()->Caption().endsWith(QStringLiteral("(") + fiche->EditTotal()->text() + ")"));
    ASSERT_FALSE(attentes.empty());
    EXPECT_EQ(attentes.front(), TraduireCle("FicMinPermanenceCalcul"));
    // Forgets the waits of the opening, so the comparison below proves that a change of options
    // causes exactly one calculation.
    attentes.clear();
    fiche->CaseOption(1)->CocherSansNotification(true);
    fiche->CBOptionsMouseUp();
    EXPECT_EQ(attentes, std::vector<std::string>{TraduireCle("FicMinPermanenceCalcul")});
}

} // namespace
} // namespace vok::test
