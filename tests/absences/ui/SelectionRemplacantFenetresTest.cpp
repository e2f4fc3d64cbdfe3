// The substitute choice's windows on the placement school under the replacement constraint set: the
// selection list, the selection window with its validation, the search by change of place and its
// pseudo-blocks.

#include "absences/ui/FicheSelectionRemplacant.h"
#include "framework/base/Exception.h"
#include "placement/solver/ContextePlacement.h"
#include "absences/ui/FicheSelectionRemplacantEtendu.h"
#include "absences/ui/FrameSelectionRemplacant.h"
#include "absences/ui/PseudoBloc.h"

#include "absences/EvaluationRemplacement.h"
#include "absences/SelectionRemplacant.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Grille.h"
#include "grid/QxGrille.h"
#include "model/records/GenresRessources.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "model/records/JoursOuvres.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_selection_remplacant_fenetres {

using vok::test::MessagesEnregistres;

// Holds the shared scene: prof2 has a three-place course on Tuesday, and two candidates are each
// busy during part of it. BERNARD is free at the first two places, PETIT at the first only, which
// gives the partial amounts the tests count.
class SelectionRemplacantFenetresTest : public vok::test::EcolePlacement {
protected:
    // Places per day. A place in the week is day * J + slot, both from 0, so J + 2 = 10 is
    // Tuesday's third place.
    static constexpr uint32_t J = 8;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuRemplacements, dimensions, true, ContextePlacement());
        store = std::make_unique<TDiagnostics>(uint32_t(dimensions.NombrePlacesParSemaine) - 1, S::Toutes());
        // The context holds a plain pointer to the diagnostics while the fixture owns the object,
        // so the former pointer is kept to be put back at the end.
        ancienStore = ContextePlacement().Diagnostics;
        ContextePlacement().Diagnostics = store.get();
        // The search among all teachers, with the checks: the list opens on "all, without control".
        ProprietesSelectionRemplacant().Vider();
        ProprietesSelectionRemplacant().Remplacer("RECHERCHE_PROF_REMPLACANT", ValeurEntier(1));
        libre = Professeur("BERNARD");
        ponctuel = Professeur("PETIT");
        // prof2's three-place course on Tuesday from the third place.
        cours = Cours(3, {{GProf, prof2}, {GClasse, classe2}});
        Placer(cours, J + 2, S::Toutes());
        // BERNARD teaches at the course's last place, PETIT at its last two.
        Placer(Cours(1, {{GProf, libre}}), J + 4, S::Toutes());
        Placer(Cours(2, {{GProf, ponctuel}}), J + 3, S::Toutes());
        ToutDansLaPeriode();
    }
    void TearDown() override
    {
        // The preferences are shared by all windows and written by the options, so they are
        // emptied here lest a later test start from them.
        ProprietesSelectionRemplacant().Vider();
        // The context gets its former pointer back before the store is destroyed, so it never
        // points to a freed object.
        ContextePlacement().Diagnostics = ancienStore;
        ContextePlacement().JeuRemplacements.reset();
        store.reset();
        EcolePlacement::TearDown();
    }
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau)
    {
        // Place counted from the start of the year, with seven days in each week even though five
        // are worked. Week 3, Tuesday, third slot: 2 * 7 * 8 + 1 * 8 + 2 = 122.
        return uint32_t(semaine - 1) * 7 * J + jour * J + creneau;
    }
    static S Semaines(std::initializer_list<int32_t> w)
    {
        S s;
        for (int32_t x : w)
            s.Inclure(x);
        return s;
    }
    // prof2 away over the course in weeks 3 and 5: the course is cancelled there.
    void AbsentSemaines35()
    {
        // Each absence covers exactly the course's three places: 122 to 124 in week 3, 234 to 236
        // in week 5. A failed ASSERT here leaves this helper only; the calling test goes on.
        for (int32_t w : {3, 5})
            ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(w, 1, 2), P(w, 1, 4), MotifAbsenceDIdent(1), prof2, 0));
    }
    // The result points into the frame's own rows, so it has to be looked up again once the list
    // has been refreshed. It is null when the resource has no row, which several tests expect.
    static const TFrameSelectionRemplacant::TLigne* Ligne(const TFrameSelectionRemplacant& cadre, int32_t ressource)
    {
        for (const auto& l : cadre.Lignes())
            if (l.Ressource == ressource)
                return &l;
        return nullptr;
    }
    // The window shown, large enough for its list's rows to be clicked.
    static void Montrer(QWidget& fenetre)
    {
        fenetre.show();
        QCoreApplication::processEvents();
    }
    static void Choisir(TFicheSelectionRemplacant& fiche, int32_t ressource)
    {
        const auto& lignes = fiche.Cadre->Lignes();
        const auto it = std::find_if(lignes.begin(), lignes.end(), [&](const auto& l) { return l.Ressource == ressource; });
        ASSERT_NE(it, lignes.end()) << ressource;
        // Rows are clicked by a number starting at 1, below the title row, so the row at index 0
        // is clicked as 1.
        fiche.Cadre->ListeRemplacants->CliquerLigne(uint32_t(it - lignes.begin()) + 1);
        ASSERT_EQ(fiche.RessourceChoisie, ressource);
    }
    std::unique_ptr<TDiagnostics> store;
    TDiagnostics* ancienStore = nullptr;
    uint32_t libre = 0, ponctuel = 0, cours = 0;
};

// ---- The selection window ----

TEST_F(SelectionRemplacantFenetresTest, AnAbsenceOverNoCourseOpensNothingAndTheSpecialRowsGoWithAnAbsence)
{
    // Monday of week 3: prof2 has no course there; nothing opens.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 0, 0), P(3, 0, 7), MotifAbsenceDIdent(1), prof2, 0));
    // Starts at true so that the false expected below can only come from the call.
    bool ouvert = true;
    // The answer closes any window that opens, so a regression gives a wrong count instead of a
    // test blocked in a modal loop.
    EXPECT_EQ(vok::test::RepondreAuxModales(
                  [&] { ouvert = ChoisirRemplacantPourAbsence(GProf, prof2, P(3, 0, 0), P(3, 0, 7), nullptr, true); },
                  [](QWidget& m) { m.close(); }),
              0);
    EXPECT_FALSE(ouvert);

    // One course: neither none nor study hall, and the first row's key is its name position.
    TFicheSelectionRemplacant pourCours;
    pourCours.InitialiserPourCours(cours, Semaines({3}), GProf, prof2);
    ASSERT_FALSE(pourCours.Cadre->Lignes().empty());
    EXPECT_EQ(pourCours.Cadre->NombreLignesSpeciales(), 0u);
    EXPECT_EQ(Ligne(*pourCours.Cadre, LigneRemplacant::Aucun), nullptr);
    EXPECT_EQ(Ligne(*pourCours.Cadre, LigneRemplacant::Permanence), nullptr);
    const auto& premiere = pourCours.Cadre->Lignes().front();
    // Without special rows the key is the bare name position; with the two special rows of an
    // absence it is shifted by 2, which keeps keys 1 and 2 for them.
    EXPECT_EQ(premiere.Cle, PositionDeRessource(GProf, uint32_t(premiere.Ressource)));
    EXPECT_TRUE(pourCours.BtnChangementPlace->isVisibleTo(&pourCours));
    EXPECT_FALSE(pourCours.BtnValider->isEnabled());

    // An absence with its teacher known: none (key 1) and study hall (key 2) lead, taking it whole.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 1, 2), P(3, 1, 4), MotifAbsenceDIdent(1), prof2, 0));
    TFicheSelectionRemplacant pourAbsence;
    ASSERT_TRUE(pourAbsence.InitialiserPourAbsence(GProf, prof2, P(3, 1, 2), P(3, 1, 4), true));
    EXPECT_FALSE(pourAbsence.BtnChangementPlace->isVisibleTo(&pourAbsence));
    const auto& lignes = pourAbsence.Cadre->Lignes();
    ASSERT_GE(lignes.size(), 3u);
    EXPECT_EQ(pourAbsence.Cadre->NombreLignesSpeciales(), 2u);
    EXPECT_EQ(lignes[0].Ressource, LigneRemplacant::Aucun);
    EXPECT_EQ(lignes[0].Cle, 1u);
    EXPECT_EQ(lignes[1].Ressource, LigneRemplacant::Permanence);
    EXPECT_EQ(lignes[1].Cle, 2u);
    EXPECT_EQ(lignes[0].Montant, pourAbsence.Cadre->Total());
    EXPECT_EQ(lignes[2].Cle, PositionDeRessource(GProf, uint32_t(lignes[2].Ressource)) + 2);
    // Chosen in the list: reported back, with the whole request.
    Montrer(pourAbsence);
    // Row 2 is index 1, the study hall. Its resource is a special value and not a teacher's
    // number, yet it must enable validation as a teacher would.
    pourAbsence.Cadre->ListeRemplacants->CliquerLigne(2);
    EXPECT_EQ(pourAbsence.RessourceChoisie, LigneRemplacant::Permanence);
    EXPECT_TRUE(pourAbsence.ChoixComplet);
    EXPECT_TRUE(pourAbsence.BtnValider->isEnabled());
    pourAbsence.Cadre->ListeRemplacants->CliquerLigne(1);
    EXPECT_EQ(pourAbsence.RessourceChoisie, LigneRemplacant::Aucun);
}

// A teacher free at two of the three places in both weeks, another at one and the same place.
class ZonesDUnRemplacantTest : public SelectionRemplacantFenetresTest,
                               public ::testing::WithParamInterface<bool> {};

// The course needs 3 places in 2 weeks, so the total is 6. BERNARD can take 2 places in each week,
// 4 in all, and PETIT 1 in each, 2 in all. Both choices are partial, and the number of substitutes
// created tells how the places and weeks were grouped.
TEST_P(ZonesDUnRemplacantTest, TwoPlacesInTwoWeeksMakeTwoSubstitutesAndOneSharedPlaceOne)
{
    const bool deuxPlaces = GetParam();
    const uint32_t professeur = deuxPlaces ? libre : ponctuel;
    AbsentSemaines35();
    const uint32_t avant = NombreRelationsCoursSubstitut();
    TFicheSelectionRemplacant fiche;
    fiche.InitialiserPourCours(cours, Semaines({3, 5}), GProf, prof2);
    Montrer(fiche);
    EXPECT_EQ(fiche.Cadre->Total(), 6u);
    const auto* ligne = Ligne(*fiche.Cadre, int32_t(professeur));
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->Montant, deuxPlaces ? 4u : 2u);
    Choisir(fiche, int32_t(professeur));
    EXPECT_FALSE(fiche.ChoixComplet);
    // The grid blinks the chosen one's places.
    int32_t r = 0;
    // The place asked for is one of the week, without its week number, and the chosen resource
    // comes back through r. J + 4 must be refused for both, since each candidate teaches there.
    EXPECT_TRUE(fiche.PlaceDansZonesDuChoix(J + 2, r));
    EXPECT_EQ(r, int32_t(professeur));
    EXPECT_EQ(fiche.PlaceDansZonesDuChoix(J + 3, r), deuxPlaces);
    EXPECT_FALSE(fiche.PlaceDansZonesDuChoix(J + 4, r));
    MessagesEnregistres messages;
    EXPECT_TRUE(fiche.BtnValiderClick());
    // Comparing the whole list of texts, and not only its size, makes a failure print the messages
    // that came up.
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{});
    EXPECT_EQ(fiche.result(), 1);
    // Two weeks never merged for two places; one place shared by both weeks: one substitute.
    EXPECT_EQ(NombreRelationsCoursSubstitut(), avant + (deuxPlaces ? 2 : 1));
}
// Runs the test twice: false takes PETIT with the single shared place, true takes BERNARD with two
// places.
INSTANTIATE_TEST_SUITE_P(Remplacants, ZonesDUnRemplacantTest, ::testing::Bool());

TEST_F(SelectionRemplacantFenetresTest, AnOrphanSubstituteListsOnlyWhoTakesItWhole)
{
    // A substitute course whose normal course is gone, at the same place as prof2's course.
    const uint32_t orphelin = Cours(3, {{GProf, prof2}, {GClasse, classe1}});
    Placer(orphelin, 2 * J + 2, S::Toutes());
    TCours* t = TableCoursCourante();
    // The record is read again by number before its status changes, because placing the course
    // went through the same table.
    ASSERT_TRUE(XiLireArticle(t, orphelin));
    t->StatutCours = StatutCours::Remplacement;
    ASSERT_TRUE(XiModifier(t));
    ToutDansLaPeriode();
    // BERNARD is busy at the last of the three Wednesday places only. He could take two of them,
    // which would earn him a partial row for an ordinary course, so his absence from this list
    // shows that partial offers are refused.
    Placer(Cours(1, {{GProf, libre}}), 2 * J + 4, S::Toutes());
    ASSERT_TRUE(EstSubstitutOrphelin(orphelin));
    TFicheSelectionRemplacant fiche;
    fiche.InitialiserPourCours(orphelin, Semaines({3}), GProf, prof2);
    ASSERT_FALSE(fiche.Cadre->Lignes().empty());
    for (const auto& l : fiche.Cadre->Lignes())
        EXPECT_EQ(l.Montant, fiche.Cadre->Total()) << l.Ressource;
    EXPECT_EQ(Ligne(*fiche.Cadre, int32_t(libre)), nullptr);
}

// ---- The selection list ----

TEST_F(SelectionRemplacantFenetresTest, AClassTakingPartGetsNoRowATeacherAPartialOne)
{
    const uint32_t classe3 = Classe("6C");
    Placer(Cours(1, {{GClasse, classe1}}), J + 4, S::Toutes());
    ToutDansLaPeriode();
    TFicheSelectionRemplacant classes;
    classes.InitialiserPourCours(cours, Semaines({3}), GClasse, classe2);
    EXPECT_EQ(classes.Cadre->Genre(), GClasse);
    EXPECT_NE(Ligne(*classes.Cadre, int32_t(classe3)), nullptr);
    EXPECT_EQ(Ligne(*classes.Cadre, int32_t(classe1)), nullptr);
    for (const auto& l : classes.Cadre->Lignes())
        EXPECT_GE(l.Montant, classes.Cadre->Total());
    EXPECT_FALSE(classes.Cadre->PanelOptionsLieesAuxAbsences->isVisibleTo(classes.Cadre));
    // The period box is not created at all for classes, so code that uses it has to test for null
    // first.
    EXPECT_EQ(classes.Cadre->ComboPeriode, nullptr);
    EXPECT_EQ(classes.Caption(), TexteTraduit("FrameSelectionRemplacantClassesDisponibles"));

    TFicheSelectionRemplacant professeurs;
    professeurs.InitialiserPourCours(cours, Semaines({3}), GProf, prof2);
    const auto* partiel = Ligne(*professeurs.Cadre, int32_t(ponctuel));
    ASSERT_NE(partiel, nullptr);
    EXPECT_LT(partiel->Montant, professeurs.Cadre->Total());
    // Drawn as partial: the name in the second style, lighter than a whole row's.
    Montrer(professeurs);
    const QImage image = vok::test::Capturer(*professeurs.Cadre->ListeRemplacants, "selection-remplacant-partiel");
    EXPECT_FALSE(image.isNull());
}

// Opens the window with a provider that records the stored options at the moment the list asks for
// its rows. If an option were written after the refresh, its change would show only in the next
// recorded value.
TEST_F(SelectionRemplacantFenetresTest, ASingleWeekPeriodBoxAndTheOptionsWrittenBeforeEachRefresh)
{
    // The provider as the window is, noting what the preferences hold when it is asked.
    struct Fiche : TFicheSelectionRemplacant {
        std::vector<int32_t> Vus;
        void FournirRemplacants(TypeDiagnostics ignores, const TEvaluationRemplacement::TFiltre& filtre,
                                TFournitureRemplacants& f) override
        {
            const TProprietes& p = ProprietesSelectionRemplacant();
            // Packs the three options into one number: search mode in the hundreds, subject in the
            // tens, teaching team in the units. Mode 3 with the subject alone gives 310.
            Vus.push_back(p.LireEntier("RECHERCHE_PROF_REMPLACANT", -1) * 100 +
                          p.LireBooleen("MATIERE_SOUHAITEE", false) * 10 + p.LireBooleen("EQUIPE_PEDAGOGIQUE", false));
            // The base provider still does the work, so the list is filled as in the real window.
            TFicheSelectionRemplacant::FournirRemplacants(ignores, filtre, f);
        }
    } fiche;
    fiche.InitialiserPourCours(cours, Semaines({3}), GProf, prof2);
    // The school year starts on Monday 3 September: week 3 is in September.
    QComboBox* periode = fiche.Cadre->ComboPeriode;
    ASSERT_NE(periode, nullptr);
    std::vector<std::string> textes;
    for (int i = 0; i < periode->count(); ++i)
        textes.push_back(periode->itemText(i).toStdString());
    EXPECT_EQ(textes, (std::vector<std::string>{TraduireCle("FicSelecAnneeComplete"), TraduireCle("FicSelecSemaine") + " 3",
                                                TraduireCle("FicSelecMoisDe") + " septembre"}));
    EXPECT_EQ(periode->currentIndex(), 0);
    // A month is stored as year * 65536 + month, which keeps September of one year apart from
    // September of another.
    EXPECT_EQ(periode->itemData(2).toInt(), 2029 * 65536 + 9);
    periode->setCurrentIndex(1);
    double debut = 0, fin = 0;
    fiche.Cadre->PeriodeChoisie(debut, fin);
    // Week 3 begins 14 days after the first Monday and ends on its Sunday, 20 days after it: both
    // bounds belong to the period.
    EXPECT_EQ(debut, InfosBase().DateDebutAnnee + 14);
    EXPECT_EQ(fin, InfosBase().DateDebutAnnee + 20);

    // A single request so far: choosing another period just above did not ask for the rows again.
    ASSERT_EQ(fiche.Vus, std::vector<int32_t>{100});
    fiche.Cadre->ComboOptions->setCurrentIndex(3);
    fiche.Cadre->CBOptionsMatiere->SetChecked(true);
    fiche.Cadre->CBOptionsEquipePeda->SetChecked(true);
    EXPECT_EQ(fiche.Vus, (std::vector<int32_t>{100, 300, 310, 311}));
    // A window opened later starts from them.
    TFicheSelectionRemplacant suivante;
    // Built while the first window is still open, so the options can only have come through the
    // shared preferences.
    suivante.InitialiserPourCours(cours, Semaines({3}), GProf, prof2);
    EXPECT_EQ(suivante.Cadre->ComboOptions->currentIndex(), 3);
    EXPECT_TRUE(suivante.Cadre->Options().Matiere && suivante.Cadre->Options().EquipePedagogique);
}

// ---- Placing ----

TEST_F(SelectionRemplacantFenetresTest, ACourseInTheWayAsksAndMakesRoomOnYesAndAGiveUpPreparesAgain)
{
    AbsentSemaines35();
    // Under "all, without control", PETIT is offered though he teaches at the course's last two places.
    ProprietesSelectionRemplacant().Remplacer("RECHERCHE_PROF_REMPLACANT", ValeurEntier(0));
    const uint32_t avant = NombreRelationsCoursSubstitut();
    {
        TFicheSelectionRemplacant fiche;
        fiche.InitialiserPourCours(cours, Semaines({3}), GProf, prof2);
        Montrer(fiche);
        const auto* p = Ligne(*fiche.Cadre, int32_t(ponctuel));
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->Montant, fiche.Cadre->Total());
        Choisir(fiche, int32_t(ponctuel));
        // No: the zone is given up; the window stays, names it and lists the candidates again.
        MessagesEnregistres non(ResultatMessage::Non);
        EXPECT_FALSE(fiche.BtnValiderClick());
        ASSERT_GE(non.Nombre(), 2u);
        // Position 0 means that the message starts with this text; the zones named after it are
        // left unchecked here.
        EXPECT_EQ(non.Recus.back().Texte.find(TraduireCle("FicSelectionRemplacantZonesRestantes")), 0u);
        EXPECT_EQ(NombreRelationsCoursSubstitut(), avant);
        EXPECT_EQ(fiche.RessourceChoisie, 0);
        EXPECT_FALSE(fiche.BtnValider->isEnabled());
        EXPECT_EQ(fiche.Cadre->ListeRemplacants->NombreLignesSelectionnees(), 0);
        EXPECT_NE(Ligne(*fiche.Cadre, int32_t(ponctuel)), nullptr);
        EXPECT_NE(fiche.result(), 1);
        // Yes: room is made and the substitute placed.
        Choisir(fiche, int32_t(ponctuel));
        // Declared after the new choice, so it records only the messages of the second validation.
        MessagesEnregistres oui(ResultatMessage::Oui);
        EXPECT_TRUE(fiche.BtnValiderClick());
        EXPECT_GE(oui.Nombre(), 1u);
        EXPECT_EQ(fiche.result(), 1);
    }
    EXPECT_EQ(NombreRelationsCoursSubstitut(), avant + 1);
}

TEST_F(SelectionRemplacantFenetresTest, AFailureEscapingTheZoneEndsWithTheBugBox)
{
    AbsentSemaines35();
    ProprietesSelectionRemplacant().Remplacer("RECHERCHE_PROF_REMPLACANT", ValeurEntier(0));
    TFicheSelectionRemplacant fiche;
    fiche.InitialiserPourCours(cours, Semaines({3}), GProf, prof2);
    Montrer(fiche);
    Choisir(fiche, int32_t(ponctuel));
    // Injected: the question about the course in the way fails outside any expected error.
    std::vector<std::string> titres;
    TInstallationCrochet<TCrochetAfficherMessage> boite(
        CrochetsDuMessage().AfficherMessage,
        [&](bool, const std::string& texte, const std::string& titre, uint8_t, uint8_t, PanneauMessage, int32_t,
            int32_t, int32_t, bool) -> int32_t {
            titres.push_back(titre + "|" + texte);
            // Only the first message, the question, throws. The later ones must return normally,
            // otherwise the box that reports the failure would fail too.
            if (titres.size() == 1)
                throw Exception("panne");
            return ResultatMessage::OK;
        });
    EXPECT_FALSE(fiche.BtnValiderClick());
    ASSERT_GE(titres.size(), 2u);
    // Title and text are joined by a bar, so finding the title followed by the bar at position 0
    // checks the whole title and not just its beginning.
    EXPECT_EQ(titres[1].find(TraduireCle("FicSelectionRemplacantBug") + "|"), 0u) << titres[1];
    EXPECT_NE(titres[1].find("panne"), std::string::npos);
}

// One zone's failure must not stop the loop over the others. The window reports false because a
// zone is left, although weeks 3 and 5 did get their substitutes, hence the count raised by 2.
TEST_F(SelectionRemplacantFenetresTest, AFailedZoneIsToldAndTheNextOneStillPlaced)
{
    // The course over weeks 3 to 5, its Tuesday of week 4 a holiday: the zone of week 4 fails, told, and
    // the others are placed.
    ASSERT_TRUE(CreerJourFerie(InfosBase().DateDebutAnnee + 7 * 3 + 1, InfosBase().DateDebutAnnee + 7 * 3 + 1));
    AbsentSemaines35();
    const uint32_t avant = NombreRelationsCoursSubstitut();
    TFicheSelectionRemplacant fiche;
    fiche.InitialiserPourCours(cours, Semaines({3, 4, 5}), GProf, prof2);
    Montrer(fiche);
    const auto* l = Ligne(*fiche.Cadre, int32_t(libre));
    ASSERT_NE(l, nullptr);
    Choisir(fiche, int32_t(libre));
    MessagesEnregistres messages;
    EXPECT_FALSE(fiche.BtnValiderClick());
    // The holiday told by the placing's refusal, then the zone left named.
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinGrillPlacementImpossibleSurJourFerie"));
    EXPECT_EQ(messages.Recus[1].Texte.find(TraduireCle("FicSelectionRemplacantZonesRestantes")), 0u);
    EXPECT_NE(messages.Recus[1].Texte.find("semaines 4"), std::string::npos) << messages.Recus[1].Texte;
    EXPECT_EQ(NombreRelationsCoursSubstitut(), avant + 2);
}

// Follows the passage from the selection window to the search by change of place and back.
// Validating or cancelling the search closes both windows with 1 or 2; asking to go on without
// changing place brings the first window back with its choice cleared.
TEST_F(SelectionRemplacantFenetresTest, TheChangeOfPlaceButtonGivesOkCancelOrTheWindowBack)
{
    AbsentSemaines35();
    struct Cas {
        const char* nom;
        int32_t attendu;
    };
    for (const Cas c : {Cas{"valider", 1}, Cas{"annuler", 2}, Cas{"sans changer", 3}}) {
        TFicheSelectionRemplacant fiche;
        fiche.InitialiserPourCours(cours, Semaines({3}), GProf, prof2);
        int etape = 0;
        bool revenue = false;
        int32_t resultat = -1;
        // The callback is run for each modal window that comes up and tells them apart by address
        // and type. The step count then shows the path taken: 2 when the search ends both windows,
        // 3 when the first one returns.
        vok::test::RepondreAuxModales([&] { resultat = fiche.Executer(); },
                                      [&](QWidget& m) {
                                          ++etape;
                                          if (&m == &fiche && etape == 1) {
                                              Choisir(fiche, int32_t(libre));
                                              // The click opens a second modal window, so it is
                                              // posted to the event loop and runs after this
                                              // callback has returned. With the window as the
                                              // timer's context, the click is dropped if the
                                              // window is destroyed first.
                                              QTimer::singleShot(0, &fiche, [&] { fiche.BtnChangementPlaceClick(); });
                                          } else if (auto* e = qobject_cast<TFicheSelectionRemplacantEtendu*>(&m)) {
                                              EXPECT_TRUE(e->EstEsclave());
                                              if (c.attendu == 1) {
                                                  // The replaced teacher, on Friday morning.
                                                  e->ChoisirPlace(4, 0);
                                                  e->BtnValiderClick();
                                                  return;
                                              }
                                              // Both buttons are pressed through their handlers,
                                              // as the program connects them, and each must close
                                              // the search window for the run to go on.
                                              TQxbsSkinButton* b = c.attendu == 2 ? e->BtnAnnuler : e->BtnChangementPlace;
                                              b->OnClick(b);
                                          } else if (&m == &fiche) {
                                              // Back, nobody chosen.
                                              revenue = fiche.RessourceChoisie == 0 && !fiche.BtnValider->isEnabled();
                                              // Cancelling ends the first window's own loop;
                                              // without it Executer would not return.
                                              fiche.BtnAnnuler->OnClick(fiche.BtnAnnuler);
                                          }
                                      });
        if (c.attendu != 3) {
            EXPECT_EQ(etape, 2) << c.nom;
            EXPECT_EQ(resultat, c.attendu) << c.nom;
        } else {
            EXPECT_EQ(etape, 3) << c.nom;
            EXPECT_TRUE(revenue) << c.nom;
        }
    }
}

// ---- The search by change of place ----

class RechercheEtendueTest : public SelectionRemplacantFenetresTest {
protected:
    // Opens the search on the given weeks, week 3 by default, and lets pending events run so that
    // sizes and positions are final. A second call replaces the window; the new one is built
    // before the old one is destroyed.
    void Ouvrir(const S& semaines = S::DeA(3, 3))
    {
        fiche = std::make_unique<TFicheSelectionRemplacantEtenduEsclave>();
        fiche->Initialiser(cours, semaines, GProf, prof2, true);
        fiche->show();
        QCoreApplication::processEvents();
    }
    // The grid painted, as the screen would.
    void Peindre() { fiche->GrillePlagesRemplacants->grab(); }
    std::unique_ptr<TFicheSelectionRemplacantEtendu> fiche;
    void TearDown() override
    {
        // The window goes before the base tear-down destroys the diagnostics and the constraint
        // set its search works with.
        fiche.reset();
        SelectionRemplacantFenetresTest::TearDown();
    }
};

TEST_F(RechercheEtendueTest, TheReplacedTeacherIsChosenWhenFreeSomewhereElseNobody)
{
    AbsentSemaines35();
    Ouvrir();
    EXPECT_EQ(fiche->Recherche.ProfesseurChoisi, prof2);
    // The chosen row is negative when there is none, so it is tested before being used as an
    // index; 0 then stands for nobody and the comparison fails cleanly.
    EXPECT_EQ(fiche->Cadre->LigneChoisie() >= 0 ? fiche->Cadre->Lignes()[size_t(fiche->Cadre->LigneChoisie())].Ressource : 0,
              int32_t(prof2));
    EXPECT_EQ(fiche->Cadre->Total(), 0u);
    EXPECT_FALSE(fiche->Cadre->EnDurees());
    EXPECT_FALSE(fiche->BtnValider->isEnabled());
    EXPECT_EQ(fiche->BtnChangementPlace->Caption(), TexteTraduit("FicSelectionRemplacantEtenduChercherSansChanger"));
    // 999 x 686 asked, brought within the screen.
    const QRect ecran = fiche->screen()->availableGeometry();
    EXPECT_LE(fiche->width(), ecran.width());
    EXPECT_LE(fiche->height(), ecran.height());
    EXPECT_TRUE(ecran.contains(fiche->geometry().topLeft()));
    // Cancel just left of the change button, none hiding another.
    EXPECT_TRUE(fiche->BtnAnnuler->isVisible());
    // In Qt, right() is the last column inside the rectangle, x + width - 1, so a value not above
    // the neighbour's x means that the two buttons do not overlap.
    EXPECT_LE(fiche->BtnAnnuler->geometry().right(), fiche->BtnChangementPlace->x());
    EXPECT_LE(fiche->BtnChangementPlace->geometry().right(), fiche->BtnValider->x());

    // Never there the whole week: nobody is chosen.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof2, GD_IndisponibiliteDure, S::Toutes(), 5 * J - 1, 0));
    // The preselection is made while the window opens, so the new unavailability calls for a new
    // window.
    Ouvrir();
    EXPECT_EQ(fiche->Recherche.ProfesseurChoisi, 0u);
    EXPECT_LT(fiche->Cadre->LigneChoisie(), 0);
}

TEST_F(RechercheEtendueTest, LateRowsShowNoCountSoftKindsArePaleCyanHardOnesTheGridColour)
{
    // prof2's class softly unavailable on Monday's second place, strictly on its fourth.
    ASSERT_TRUE(CreerDisponibilite(GA_Classe, classe2, GD_IndisponibiliteSouple, S::Toutes(), 1, 1));
    ASSERT_TRUE(CreerDisponibilite(GA_Classe, classe2, GD_IndisponibiliteDure, S::Toutes(), 3, 3));
    AbsentSemaines35();
    Ouvrir();
    ASSERT_EQ(fiche->Recherche.ProfesseurChoisi, prof2);
    QString texte;
    // A block of three cannot start at the day's last two rows.
    for (uint32_t place : {6u, 7u, 2 * J + 7}) {
        fiche->CouleurCellule(place, texte);
        EXPECT_TRUE(texte.isEmpty()) << place;
    }
    // The colour holds blue in its high byte, so 0xFFFF80 is full blue and green with less red:
    // pale cyan. A block from place 1 would also reach the strict unavailability at place 3, yet
    // the cell keeps the soft colour of its own place.
    EXPECT_EQ(fiche->CouleurCellule(1, texte), TColor(0xFFFF80));
    EXPECT_EQ(fiche->CouleurCellule(3, texte), TColor(0xF0F0F0));
    // Free and untroubled: white, with his name.
    EXPECT_EQ(fiche->CouleurCellule(4 * J, texte), TColor(0xFFFFFF));
    EXPECT_EQ(texte.toStdString(), NomProfesseur(prof2));
    // Without a chosen teacher: white where some are free.
    fiche->RemplacantChoisi(0, false);
    EXPECT_EQ(fiche->CouleurCellule(4 * J, texte), TColor(0xFFFFFF));
    EXPECT_FALSE(texte.isEmpty());
    EXPECT_NE(texte.toStdString(), NomProfesseur(prof2));
    vok::test::Capturer(*fiche, "selection-remplacant-etendu");
}

// Ticking the option must be stored in the preferences, drop the room diagnostics and empty the
// rooms found for each place, all at once. Validation then has to work with an empty list of free
// rooms.
TEST_F(RechercheEtendueTest, WithTheRoomOptionNoRoomIsEvaluatedAndTheCourseKeepsItsRooms)
{
    AbsentSemaines35();
    Ouvrir();
    // Checked before the box is ticked; otherwise the null expected afterwards could simply mean
    // that rooms were never evaluated.
    ASSERT_NE(fiche->Recherche.Evaluation.DiagnosticsSalles(), nullptr);
    EXPECT_FALSE(fiche->Recherche.SallesParPlace.empty());
    fiche->CBSalleCoursInitialDispo->SetChecked(true);
    EXPECT_TRUE(ProprietesSelectionRemplacant().LireBooleen("SALLE_DISPO", false));
    EXPECT_EQ(fiche->Recherche.Evaluation.DiagnosticsSalles(), nullptr);
    EXPECT_TRUE(fiche->Recherche.SallesParPlace.empty());
    // Validated at a free place of Friday: the substitute is placed there.
    ASSERT_EQ(fiche->Recherche.ProfesseurChoisi, prof2);
    // Day 4 and slot 0 are Friday's first place, away from the courses the set-up puts on Tuesday.
    fiche->ChoisirPlace(4, 0);
    EXPECT_TRUE(fiche->SallesLibres.empty());
    ASSERT_TRUE(fiche->ValidationPossible());
    EXPECT_TRUE(fiche->BtnValider->isEnabled());
    const uint32_t avant = NombreRelationsCoursSubstitut();
    MessagesEnregistres messages;
    fiche->BtnValiderClick();
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{});
    EXPECT_EQ(fiche->result(), ResultatRechercheEtendue::OK);
    EXPECT_EQ(NombreRelationsCoursSubstitut(), avant + 1);
}

TEST_F(RechercheEtendueTest, TheInitialCourseBlockHidesOnAnotherWeekAndAClickOnABlockActsOnTheGrid)
{
    AbsentSemaines35();
    Ouvrir();
    // The checks on the blocks come after a paint of the grid, here and after each change of place
    // or week below.
    Peindre();
    ASSERT_NE(fiche->BlocCoursInitial, nullptr);
    EXPECT_TRUE(fiche->BlocCoursInitial->isVisible());
    EXPECT_EQ(fiche->BlocCoursInitial->Texte, TexteTraduit("FicSelectionRemplacantEtenduCoursInitial"));
    EXPECT_TRUE(fiche->BlocCoursInitial->font().bold());
    // Over the course's three rows of Tuesday, in the drawing area's cells.
    TCustomGrille& grille = *fiche->GrillePlagesRemplacants;
    const QRect cellule = grille.RectangleCellule({1, 2});
    const QRect bloc = fiche->BlocCoursInitial->geometry();
    // Grid coordinates are day then slot. The points lie 2 pixels inside the block, so its top
    // falls in slot 2 and its bottom in slot 4: the three rows of the course.
    EXPECT_EQ(grille.CelluleDuPoint(bloc.left() + 2, bloc.top() + 2), (TCoordonneeGrille{1, 2}));
    EXPECT_EQ(grille.CelluleDuPoint(bloc.left() + 2, bloc.bottom() - 2), (TCoordonneeGrille{1, 4}));

    // A click on the block chooses the place beneath.
    QTest::mouseClick(fiche->BlocCoursInitial, Qt::LeftButton, {}, QPoint(5, cellule.height() + 5));
    EXPECT_EQ(fiche->PlaceChoisie, int32_t(J + 3));
    EXPECT_TRUE(fiche->TitreRessourcesDispos->isVisible());
    // The chosen place's block, framed, over the course's length from there.
    Peindre();
    QCoreApplication::processEvents();
    ASSERT_NE(fiche->BlocPlaceChoisie, nullptr);
    EXPECT_TRUE(fiche->BlocPlaceChoisie->isVisible());
    EXPECT_EQ(grille.CelluleDuPoint(fiche->BlocPlaceChoisie->x() + 2, fiche->BlocPlaceChoisie->y() + 2),
              (TCoordonneeGrille{1, 3}));
    // A click on the grid itself moves it.
    QTest::mouseClick(grille.ZoneDessin(), Qt::LeftButton, {}, grille.RectangleCellule({3, 1}).center());
    EXPECT_EQ(fiche->PlaceChoisie, int32_t(3 * J + 1));
    Peindre();
    QCoreApplication::processEvents();
    ASSERT_NE(fiche->BlocPlaceChoisie, nullptr);
    EXPECT_TRUE(fiche->BlocPlaceChoisie->isVisible());
    EXPECT_EQ(grille.CelluleDuPoint(fiche->BlocPlaceChoisie->x() + 2, fiche->BlocPlaceChoisie->y() + 2),
              (TCoordonneeGrille{3, 1}));

    fiche->AfficherSemaine(4);
    Peindre();
    // On another week the block still exists and is only hidden, while the chosen place is cleared
    // to -1.
    ASSERT_NE(fiche->BlocCoursInitial, nullptr);
    EXPECT_FALSE(fiche->BlocCoursInitial->isVisible());
    EXPECT_EQ(fiche->PlaceChoisie, -1);
    fiche->AfficherSemaine(3);
    Peindre();
    EXPECT_TRUE(fiche->BlocCoursInitial->isVisible());
}

TEST_F(RechercheEtendueTest, ColumnsAreTitledWithTheDayOfTheMonthAndAHolidayByItsWord)
{
    // Week 10's Wednesday is the school's holiday (7 November 2029).
    Ouvrir(S::DeA(10, 10));
    // The year starts on 3 September, so the Monday of week 10 is 63 days later, 5 November. The
    // five titles are the worked days; Wednesday shows the holiday word in place of its date.
    const TCadreLibelles::TTitres& titres = fiche->GrillePlagesRemplacants->TitreColonnes();
    ASSERT_EQ(titres.size(), 5u);
    EXPECT_EQ(titres[2].Texte, TexteTraduit("FicSelectionRemplacantEtenduFerie"));
    EXPECT_EQ(titres[0].Texte, QString::fromStdString(NomJourDeRang(0, false)) + QStringLiteral(" 05"));
    EXPECT_EQ(titres[4].Texte, QString::fromStdString(NomJourDeRang(4, false)) + QStringLiteral(" 09"));
}

// ---- The pseudo-block ----

TEST(PseudoBloc, RaisedBevelFrameAndABoldCaptionWrappedInside)
{
    QWidget grille;
    grille.resize(200, 200);
    TPseudoBloc bloc(&grille);
    const TColor gris = 0xE1E1E1, cadre = 0x0000C0;
    bloc.Afficher(QRect(10, 10, 60, 80), QStringLiteral("Cours initial"), gris, cadre, 2);
    EXPECT_TRUE(bloc.isVisible() || !grille.isVisible());
    EXPECT_TRUE(bloc.font().bold());
    const QImage image = vok::test::Capturer(bloc, "pseudo-bloc");
    ASSERT_EQ(image.size(), QSize(60, 80));
    const auto couleur = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    // The outer bevel is one pixel wide, light on the left and top, dark on the right and bottom,
    // which makes the block look raised.
    EXPECT_EQ(couleur(0, 40), QColor(Qt::white));
    EXPECT_EQ(couleur(30, 0), QColor(Qt::white));
    EXPECT_EQ(couleur(59, 40), QColor(Qt::black));
    EXPECT_EQ(couleur(30, 79), QColor(Qt::black));
    // With a thickness of 2 the frame takes columns 1 and 2. The inner bevel follows in column 3,
    // dark on the left, and light at column 56 on the right, the reverse of the outer one.
    EXPECT_EQ(couleur(1, 40), QCouleur(cadre));
    EXPECT_EQ(couleur(2, 40), QCouleur(cadre));
    EXPECT_EQ(couleur(3, 40), QColor(Qt::black));
    EXPECT_EQ(couleur(56, 40), QColor(Qt::white));
    EXPECT_EQ(couleur(10, 5), QCouleur(gris));
    // Two words in 60 pixels: two lines of ink.
    const QRect encre = vok::test::EtendueEncre(image, QCouleur(gris), QRect(5, 5, 50, 70));
    ASSERT_FALSE(encre.isEmpty());
    // A single line would be no taller than the font's height, so more than that proves the
    // caption was wrapped.
    EXPECT_GT(encre.height(), QFontMetrics(bloc.font()).height());

    // Without a caption: the frame only.
    bloc.AfficherSansTexte(QRect(0, 0, 60, 80), 0x00A000, 2);
    EXPECT_FALSE(bloc.AvecTexte);
    const QImage vide = vok::test::Capturer(bloc, "pseudo-bloc-vide");
    EXPECT_TRUE(vok::test::EtendueEncre(vide, QCouleur(gris), QRect(5, 5, 50, 70)).isEmpty());
    EXPECT_EQ(QColor(vide.pixel(1, 40)), QCouleur(0x00A000));
}

} // namespace test_selection_remplacant_fenetres
