#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "placement/solver/ContextePlacement.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/TableCours.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/WinCousi.h"
#include "placement/moves/WinCoursVolatils.h"
#include "support/EcolePlacement.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace test_placement_cours {

using namespace vok::test;

class PlacementCours : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        Installer(PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles, false);
    }
    // Through the model's hook, as the rest of the program places a course.
    static void Placer(uint32_t cours, uint8_t etat, uint32_t place, uint8_t periode, const S& semaines)
    {
        CrochetsDesOperationsCours().PlacerCours(cours, etat, place, false, periode, semaines);
        EXPECT_EQ(CoursCourant(), cours);
    }
    static TCours Lire(uint32_t cours)
    {
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, cours));
        return *c;
    }
    static uint32_t Absolue(uint32_t cours)
    {
        EXPECT_TRUE(ChercherCours(cours));
        return PlaceCoursCourant();
    }
};

TEST_F(PlacementCours, CoursSimplePoseDeplaceRetire)
{
    const uint8_t AB = PeriodeCours::SemaineAB;
    // The same state again: nothing is written.
    Placer(c3, EtatCours::NonPlace, NONPLACE(), AB, S::Toutes());
    EXPECT_EQ(+Lire(c3).DerniereModif, 0.0);

    struct Cas {
        const char* Quoi;
        uint8_t Etat;
        uint32_t Place;
        bool Place_;
        bool Deplace;
    };
    for (const Cas& cas : {Cas{"posé", EtatCours::Pose, 12, true, true}, Cas{"déplacé", EtatCours::Pose, 4, true, true},
                           Cas{"retiré", EtatCours::NonPlace, NONPLACE(), false, true}}) {
        SCOPED_TRACE(cas.Quoi);
        Placer(c3, cas.Etat, cas.Place, AB, S::Toutes());
        const TCours c = Lire(c3);
        EXPECT_EQ(c.Etat, cas.Etat);
        EXPECT_EQ(+c.Place, cas.Place);
        EXPECT_EQ(c.DomaineCours, cas.Place_ ? S::Toutes() : S::Vide());
        EXPECT_EQ((c.Familles & MarqueCoursDeplace) != 0, cas.Deplace);
        EXPECT_GT(+c.DerniereModif, 0.0);
    }
}

// A placement clears the course's failure reason and marks whether it left its former place; the record is
// written again only when one of them changes, so each change must still reach the stored record.
TEST_F(PlacementCours, LaRaisonDEchecEtLaMarqueDeDeplacementAtteignentLArticle)
{
    const uint8_t AB = PeriodeCours::SemaineAB;
    // Without the feed of the courses sharing resources, which clears the failure reasons on its own.
    Installer(ContextePlacement().Placement.MajCoursVoisins, false);
    Placer(c3, EtatCours::Pose, 12, AB, S::Toutes());
    EffacerMarquesDeplacement();
    struct Cas {
        const char* Quoi;
        uint8_t Raison; // written before the placement
        uint32_t Place;
        bool Deplace;
    };
    for (const Cas& cas : {Cas{"raison seule", 4, 12, false}, Cas{"marque seule", 0, 4, true},
                           Cas{"marque effacée", 0, 12, false}, Cas{"raison et marque", 2, 6, true}}) {
        SCOPED_TRACE(cas.Quoi);
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, c3));
        c->RaisonEchec = cas.Raison;
        ASSERT_TRUE(XiModifier(c));
        Placer(c3, EtatCours::Pose, cas.Place, AB, S::Toutes());
        const TCours lu = Lire(c3);
        EXPECT_EQ(+lu.Place, cas.Place);
        EXPECT_EQ(lu.RaisonEchec, 0);
        EXPECT_EQ((lu.Familles & MarqueCoursDeplace) != 0, cas.Deplace);
    }
}

// Placing a course feeds the courses sharing its resources to the evaluation. Each course's resources are kept
// from one placement to the next: one named since must be reached at the next placement.
TEST_F(PlacementCours, UneRessourceAjouteeAuCoursEstAtteinteDesLePlacementSuivant)
{
    const uint8_t AB = PeriodeCours::SemaineAB;
    const uint32_t autre = Professeur("AUTRE");
    const uint32_t voisin = Cours(1, {{GProf, autre}});
    EcolePlacement::Placer(voisin, 38, S::Toutes());
    for (const bool ajoutee : {false, true}) {
        SCOPED_TRACE(ajoutee ? "ressource ajoutée" : "avant");
        if (ajoutee) {
            ASSERT_TRUE(AjouterRessourceAuCours(c11, autre, GProf, S::Toutes()));
        }
        Placer(c11, EtatCours::NonPlace, NONPLACE(), AB, S::Toutes());
        ContextePlacement().Reevaluation.Cours.Vider();
        Placer(c11, EtatCours::Pose, 35, AB, S::Toutes());
        EXPECT_EQ(ContextePlacement().Reevaluation.Cours.Contient(voisin), ajoutee);
        EXPECT_TRUE(ContextePlacement().Reevaluation.Cours.Contient(c3)) << "un cours du même professeur";
    }
}

// The merge places its courses again through the placement, batch held on the weekly timetable, and
// leaves the current course as it found it.
TEST_F(PlacementCours, LaFusionReplaceSesCoursParLePlacement)
{
    const CrochetsFusion& fusion = CrochetsDeLaFusion();
    ASSERT_TRUE(ChercherCours(c1));
    const int32_t niveau = NiveauSuspensionRecalcul();
    fusion.DebutReplacement();
    EXPECT_EQ(NiveauSuspensionRecalcul(), niveau + 1);

    fusion.FixerMaintenuEnPlace(c3, false);
    fusion.Placer(c3, 12);
    TCours c = Lire(c3);
    EXPECT_EQ(c.Etat, EtatCours::Pose);
    EXPECT_EQ(+c.Place, 12u);
    EXPECT_EQ(c.DomaineCours, S::Toutes());
    // Kept in place: locked where it stands, and read back as kept.
    fusion.FixerMaintenuEnPlace(c3, true);
    c = Lire(c3);
    EXPECT_EQ(c.Etat, EtatCours::Impose);
    EXPECT_EQ(c.AncienEtat, EtatCours::Impose);
    fusion.FixerMaintenuEnPlace(c3, false);
    EXPECT_EQ(Lire(c3).Etat, EtatCours::Pose);

    fusion.Deplacer(c3);
    c = Lire(c3);
    EXPECT_EQ(c.Etat, EtatCours::NonPlace);
    EXPECT_EQ(c.DomaineCours, S::Vide());
    // A failed course stays failed: there is nothing to take off.
    Placer(c4, EtatCours::EnEchec, NONPLACE(), PeriodeCours::SemaineAB, S::Toutes());
    fusion.Deplacer(c4);
    EXPECT_EQ(Lire(c4).Etat, EtatCours::EnEchec);

    fusion.FinReplacement();
    EXPECT_EQ(NiveauSuspensionRecalcul(), niveau);
    ASSERT_TRUE(ChercherCours(c1));
    EXPECT_EQ(CoursCourant(), c1);
}

// The weekly timetable (recorded on the way) hears of every course placed, of the father for a son, and of
// nothing while a hold is open.
TEST_F(PlacementCours, UnCoursPlaceEstSignaleALEmploiDuTempsParSemaine)
{
    const uint8_t AB = PeriodeCours::SemaineAB;
    std::vector<uint32_t> signales;
    TInstallationCrochet signaler(CrochetsDeLEmploiDuTempsParSemaine().CoursModifie,
                                  [&, reelle = CrochetsDeLEmploiDuTempsParSemaine().CoursModifie](uint32_t cours) {
                                      signales.push_back(cours);
                                      reelle(cours);
                                  });
    Placer(c3, EtatCours::Pose, 12, AB, S::Toutes());
    EXPECT_EQ(signales, std::vector<uint32_t>{c3});
    signales.clear();
    {
        TSuspensionRecalcul tenue = SuspendreRecalculEmploiDuTemps();
        Placer(c3, EtatCours::NonPlace, NONPLACE(), AB, S::Toutes());
    }
    EXPECT_TRUE(signales.empty());
    Placer(pere, EtatCours::Pose, 13, AB, S::Toutes());
    EXPECT_EQ(signales, std::vector<uint32_t>{pere});
}

// A course of a calendar of two half-years placed over the first only: its second half-year becomes a
// course of its own, left unplaced.
TEST_F(PlacementCours, UnePoseSurUnePartieDesSemainesSepareLesAutres)
{
    ASSERT_TRUE(CreerCalendrier("Semestres", 0, 1));
    const uint32_t calendrier = CalendrierDuRang(1);
    ASSERT_NE(calendrier, 0u);
    ASSERT_TRUE(CreerPeriode("S1", S::DeA(1, 26), calendrier));
    ASSERT_TRUE(CreerPeriode("S2", S::DeA(27, 52), calendrier));
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c3));
    t->Calendrier = calendrier;
    ASSERT_TRUE(XiModifier(t));
    const std::vector<uint32_t> avant = cadre::NumerosDansIndex(t, 0);

    Placer(c3, EtatCours::Pose, 12, PeriodeCours::SemaineAB, S::DeA(1, 26));
    const TCours c = Lire(c3);
    EXPECT_EQ(c.Etat, EtatCours::Pose);
    EXPECT_EQ(c.DomaineCours & S::Toutes(), S::DeA(1, 26));
    EXPECT_EQ(c.DomainePotentiel & S::Toutes(), S::DeA(1, 26));
    std::vector<uint32_t> nouveaux;
    for (uint32_t n : cadre::NumerosDansIndex(t, 0))
        if (std::find(avant.begin(), avant.end(), n) == avant.end())
            nouveaux.push_back(n);
    ASSERT_EQ(nouveaux.size(), 1u);
    const TCours autre = Lire(nouveaux[0]);
    EXPECT_EQ(autre.DomainePotentiel & S::Toutes(), S::DeA(27, 52));
    EXPECT_FALSE(CoursEstPlace(autre));
}

TEST_F(PlacementCours, CoursDeQuinzaineRetireDeSemaineADevientQ)
{
    Placer(coursA, EtatCours::NonPlace, NONPLACE(), PeriodeCours::SemaineA, S::Toutes());
    const TCours c = Lire(coursA);
    EXPECT_EQ(c.Etat, EtatCours::NonPlace);
    EXPECT_EQ(c.Periode, PeriodeCours::SemaineQ);
    EXPECT_EQ(c.DomaineCours, S::Vide());
}

TEST_F(PlacementCours, LesFilsSuiventLeurPere)
{
    Placer(pere, EtatCours::Pose, 10, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(Lire(pere).Etat, EtatCours::Pose);
    EXPECT_EQ(Lire(fils1).Etat, EtatCours::Pose);
    EXPECT_EQ(+Lire(fils1).Place, 0u) << "le fils garde son décalage";
    EXPECT_EQ(Lire(fils1).DomaineCours, SemainesA());
    EXPECT_EQ(Lire(fils2).DomaineCours, SemainesB());
    EXPECT_EQ(Absolue(fils2), 11u);

    Placer(pere, EtatCours::Pose, 20, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(Absolue(fils1), 20u);
    EXPECT_EQ(Absolue(fils2), 21u);
    EXPECT_EQ(Lire(fils2).Periode, PeriodeCours::SemaineB);

    Placer(pere, EtatCours::NonPlace, NONPLACE(), PeriodeCours::SemaineAB, S::Toutes());
    for (uint32_t cours : {pere, fils1, fils2}) {
        EXPECT_EQ(Lire(cours).Etat, EtatCours::NonPlace) << cours;
        EXPECT_EQ(Lire(cours).DomaineCours, S::Vide()) << cours;
    }
    EXPECT_EQ(Lire(fils1).Periode, PeriodeCours::SemaineA);
}

TEST_F(PlacementCours, UnCoursDeRemplacementVaALEmploiDuTempsParSemaine)
{
    ASSERT_TRUE(FixerStatutCours(c2, StatutCours::Remplacement));
    int substitution = 0, verifications = 0;
    Installer(CrochetsDuPlacement().PlacerCoursDeSubstitution,
              [&](const S&, uint32_t place, uint32_t) { substitution += place == 14 ? 1 : 100; });
    Installer(CrochetsDuPlacement().VerifierSubstitutsSemaines, [&](const S&) { ++verifications; });
    Placer(c2, EtatCours::Pose, 14, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(substitution, 1);
    EXPECT_EQ(+Lire(c2).Place, 9u);
    // Every exit re-checks the substitutes, also a refused one.
    Placer(c3, EtatCours::NonPlace, NONPLACE(), PeriodeCours::SemaineAB, S::Toutes());
    Placer(c3, EtatCours::Pose, 12, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(verifications, 3);
}

TEST_F(PlacementCours, UnePoseVerifieeRetireLesCoursGenantsSaufVerrouillesSiDemande)
{
    // The third course shares the first class with the first course, at place 2.
    Placer(c3, EtatCours::Pose, 2, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(Lire(c3).Etat, EtatCours::Pose);
    EXPECT_EQ(Lire(c1).Etat, EtatCours::NonPlace);
    EXPECT_EQ(Lire(c1).DomaineCours, S::Vide());
    EXPECT_NE(Lire(c1).Familles & MarqueCoursDeplace, 0);

    // A locked course stays when the preference asks for it: the placement is refused.
    Placer(c3, EtatCours::NonPlace, NONPLACE(), PeriodeCours::SemaineAB, S::Toutes());
    Placer(c1, EtatCours::Impose, 2, PeriodeCours::SemaineAB, S::Toutes());
    PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles = true;
    Placer(c3, EtatCours::Pose, 2, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(Lire(c3).Etat, EtatCours::NonPlace);
    EXPECT_EQ(Lire(c1).Etat, EtatCours::Impose);
    EXPECT_EQ(+Lire(c1).Place, 2u);
}

TEST_F(PlacementCours, UnDeplacementRefuseEnCalculRemetLeCoursEnPlace)
{
    // The calculation's set: overlapping a locked course refuses the move.
    auto jeu = std::make_unique<TJeuDeContraintesCours>(dimensions, false, TypeDiagnostics{}, ContextePlacement());
    jeu->EnModeCalcul = true;
    TInstallationCrochet<std::unique_ptr<TJeuDeContraintesCours>> normal(ContextePlacement().JeuNormal, std::move(jeu));
    Placer(c1, EtatCours::Impose, 2, PeriodeCours::SemaineAB, S::Toutes());
    Placer(c9, EtatCours::Pose, 2, PeriodeCours::SemaineAB, S::Toutes());
    const TCours c = Lire(c9);
    EXPECT_EQ(c.Etat, EtatCours::Pose);
    EXPECT_EQ(+c.Place, 30u);
    EXPECT_EQ(c.DomaineCours, S::Toutes());
    EXPECT_EQ(Lire(c1).Etat, EtatCours::Impose);
}

TEST_F(PlacementCours, UnCoursRemisEnPlaceNEstNiRefuseNiGenant)
{
    // The first course stands locked on the third course's place; the third course was there too.
    Placer(c1, EtatCours::Impose, 2, PeriodeCours::SemaineAB, S::Toutes());
    PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles = true;
    Placer(c3, EtatCours::Pose, 2, PeriodeCours::SemaineAB, S::Toutes());
    ASSERT_EQ(Lire(c3).Etat, EtatCours::NonPlace) << "a placement asked by a user is checked";
    {
        const TRemiseEnPlace remise;
        Placer(c3, EtatCours::Pose, 2, PeriodeCours::SemaineAB, S::Toutes());
    }
    EXPECT_EQ(Lire(c3).Etat, EtatCours::Pose) << "a course put back where it stood";
    EXPECT_EQ(+Lire(c3).Place, 2u);
    EXPECT_EQ(Lire(c1).Etat, EtatCours::Impose);
    EXPECT_EQ(+Lire(c1).Place, 2u);

    // Nor is any course taken off for it, locked or not.
    PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles = false;
    Placer(c3, EtatCours::NonPlace, NONPLACE(), PeriodeCours::SemaineAB, S::Toutes());
    Placer(c1, EtatCours::Pose, 2, PeriodeCours::SemaineAB, S::Toutes());
    {
        const TRemiseEnPlace remise;
        Placer(c3, EtatCours::Pose, 2, PeriodeCours::SemaineAB, S::Toutes());
    }
    EXPECT_EQ(Lire(c3).Etat, EtatCours::Pose);
    EXPECT_EQ(Lire(c1).Etat, EtatCours::Pose);
    EXPECT_EQ(Lire(c1).DomaineCours, S::Toutes());
}

TEST_F(PlacementCours, LeJournalDesCoursDeplacesEcritUneFoisALaFermeture)
{
    std::vector<std::pair<uint32_t, double>> notes;
    Installer(CrochetsDuPlacement().NoterCoursModifie,
              [&](uint32_t cours, const S& semaines, double quand) {
                  EXPECT_EQ(semaines, S::Toutes());
                  notes.emplace_back(cours, quand);
              });
    // Without a log, each move is written at once.
    Placer(c3, EtatCours::Pose, 12, PeriodeCours::SemaineAB, S::Toutes());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].first, c3);

    notes.clear();
    const bool ouvert = DebuterJournalCoursDeplaces(ContextePlacement());
    ASSERT_TRUE(ouvert);
    EXPECT_FALSE(DebuterJournalCoursDeplaces(ContextePlacement())) << "already open";
    Placer(c3, EtatCours::Pose, 4, PeriodeCours::SemaineAB, S::Toutes());
    Placer(c11, EtatCours::NonPlace, NONPLACE(), PeriodeCours::SemaineAB, S::Toutes());
    Placer(c3, EtatCours::NonPlace, NONPLACE(), PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_TRUE(notes.empty());
    TerminerJournalCoursDeplaces(ContextePlacement(), false);
    EXPECT_TRUE(notes.empty()) << "only the call that opened it closes it";
    TerminerJournalCoursDeplaces(ContextePlacement(), ouvert);
    ASSERT_EQ(notes.size(), 2u) << "each course once";
    EXPECT_EQ(notes[0].second, notes[1].second) << "one time stamp";
    EXPECT_TRUE(DebuterJournalCoursDeplaces(ContextePlacement()));
    TerminerJournalCoursDeplaces(ContextePlacement(), true);
}

// Every placed, moved or unplaced course tells the automatic export that the timetable changed (mark 0).
TEST_F(PlacementCours, UnCoursPlaceMarqueLExportationAutomatiqueDeLEmploiDuTemps)
{
    std::vector<int32_t> marques;
    Installer(CrochetsDuPlacement().MarquerExportationAutomatique, [&](int32_t marque) { marques.push_back(marque); });
    Placer(c3, EtatCours::Pose, 12, PeriodeCours::SemaineAB, S::Toutes());
    Placer(c3, EtatCours::NonPlace, NONPLACE(), PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(marques, (std::vector<int32_t>{0, 0}));
}

// A week-A course placed over the A weeks of the first half-year only, taken off and put back as the
// failure solver does: it keeps those weeks, not every A week of its calendar.
TEST_F(PlacementCours, UnCoursDeSemaineARemisSurUnePartieDeSesSemainesLesGarde)
{
    ASSERT_TRUE(CreerCalendrier("Semestres", 0, 1));
    const uint32_t calendrier = CalendrierDuRang(1);
    ASSERT_NE(calendrier, 0u);
    ASSERT_TRUE(CreerPeriode("S1", S::DeA(1, 26), calendrier));
    ASSERT_TRUE(CreerPeriode("S2", S::DeA(27, 52), calendrier));
    const S premier = SemainesA() & S::DeA(1, 26);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, coursA));
    t->Calendrier = calendrier;
    t->DomaineCours = premier;
    ASSERT_TRUE(XiModifier(t));

    Placer(coursA, EtatCours::NonPlace, NONPLACE(), PeriodeCours::SemaineA, premier);
    ASSERT_EQ(Lire(coursA).DomaineCours, S::Vide());
    Placer(coursA, EtatCours::Pose, 24, PeriodeCours::SemaineA, premier);
    const TCours c = Lire(coursA);
    EXPECT_EQ(c.Etat, EtatCours::Pose);
    EXPECT_EQ(c.Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(c.DomaineCours & S::Toutes(), premier);
}

// The sons of a father with volatile sons are checked where their new arrangement puts them: a course
// in the way of the new arrangement is taken off, one in the way of the old one only stays.
TEST_F(PlacementCours, LesFilsVolatilsSontVerifiesDansLeurNouvelArrangement)
{
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, pere));
    t->CoursFilsVolatiles = 1;
    ASSERT_TRUE(XiModifier(t));
    // The second teacher alone in weeks B at the father's first place, then at its third.
    const uint32_t x = Cours(1, {{GProf, prof2}}, PeriodeCours::SemaineB);
    EcolePlacement::Placer(x, 10, SemainesB());
    const uint32_t y = Cours(1, {{GProf, prof2}}, PeriodeCours::SemaineB);
    EcolePlacement::Placer(y, 12, SemainesB());
    ContextePlacement().Reevaluation.Cours.Vider();
    // At place 10 both sons start with the father: the second son moves from offset 1 to offset 0.
    TArrangementsFils& arrangements = ContextePlacement().Arrangements;
    const TArrangementsFils avant = arrangements;
    arrangements.CoursArrange = pere;
    arrangements.Textes[0] = std::string(22, 'A');
    arrangements.Textes[0].replace(20, 2, "AB");
    arrangements.Textes[1].clear();

    Placer(pere, EtatCours::Pose, 10, PeriodeCours::SemaineAB, S::Toutes());
    arrangements = avant;
    EXPECT_EQ(Lire(pere).Etat, EtatCours::Pose);
    EXPECT_EQ(Absolue(fils2), 10u);
    EXPECT_EQ(Lire(x).Etat, EtatCours::NonPlace) << "in the way of the new arrangement";
    EXPECT_EQ(Lire(y).Etat, EtatCours::Pose) << "only in the way of the old one";
    EXPECT_EQ(+Lire(y).Place, 12u);
}

// A move refused in a calculation still tells the optimisation which course was taken off and put back.
TEST_F(PlacementCours, UnDeplacementRefuseEstNoteCommeCoursModifie)
{
    auto jeu = std::make_unique<TJeuDeContraintesCours>(dimensions, false, TypeDiagnostics{}, ContextePlacement());
    jeu->EnModeCalcul = true;
    TInstallationCrochet<std::unique_ptr<TJeuDeContraintesCours>> normal(ContextePlacement().JeuNormal, std::move(jeu));
    Placer(c1, EtatCours::Impose, 2, PeriodeCours::SemaineAB, S::Toutes());
    std::vector<uint32_t> modifies;
    TInstallationCrochet<std::vector<uint32_t>*> suivi(ContextePlacement().SuiviCoursModifies, &modifies);
    Placer(c9, EtatCours::Pose, 2, PeriodeCours::SemaineAB, S::Toutes());
    ASSERT_EQ(+Lire(c9).Place, 30u) << "the move is refused";
    EXPECT_NE(std::find(modifies.begin(), modifies.end(), c9), modifies.end());
}

// A replacement in the way of a placement is left to the weekly timetable (recorded on the way): a user's
// placement shifts it, the calculation's displacement takes it off; either way the weekly timetable takes the
// replacement off the weeks the course needs, which were all its weeks here, so it is gone.
class PlacementCoursRemplacement : public PlacementCours {
protected:
    void SetUp() override
    {
        PlacementCours::SetUp();
        ASSERT_TRUE(FixerStatutCours(c2, StatutCours::Remplacement));
        Installer(CrochetsDuPlacement().DecalerCoursSemaines,
                  [this, reelle = CrochetsDuPlacement().DecalerCoursSemaines](uint32_t cours, const S& semaines) {
                      decales.emplace_back(cours, semaines);
                      reelle(cours, semaines);
                  });
        Installer(CrochetsDuPlacement().RetirerCoursSemaines,
                  [this, reelle = CrochetsDuPlacement().RetirerCoursSemaines](uint32_t cours, const S& semaines) {
                      retires.emplace_back(cours, semaines);
                      reelle(cours, semaines);
                  });
    }
    static bool Existe(uint32_t cours)
    {
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        return XiLireArticle(c, cours);
    }
    std::vector<std::pair<uint32_t, S>> decales, retires;
};

TEST_F(PlacementCoursRemplacement, AUsersPlacementShiftsIt)
{
    // The first teacher's replacement stands at place 9; a course of the teacher is put there.
    Placer(c9, EtatCours::Pose, 9, PeriodeCours::SemaineAB, S::Toutes());
    ASSERT_EQ(decales.size(), 1u);
    EXPECT_EQ(decales[0].first, c2);
    EXPECT_EQ(decales[0].second & S::Toutes(), S::Toutes());
    EXPECT_TRUE(retires.empty());
    EXPECT_FALSE(Existe(c2));
    EXPECT_EQ(Lire(c9).Place, 9u);
}

TEST_F(PlacementCoursRemplacement, TheCalculationsDisplacementTakesItOff)
{
    auto jeu = std::make_unique<TJeuDeContraintesCours>(dimensions, false, TypeDiagnostics{}, ContextePlacement());
    jeu->EnModeCalcul = true;
    TInstallationCrochet<std::unique_ptr<TJeuDeContraintesCours>> normal(ContextePlacement().JeuNormal, std::move(jeu));
    Placer(c9, EtatCours::Pose, 9, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_TRUE(decales.empty());
    ASSERT_EQ(retires.size(), 1u);
    EXPECT_EQ(retires[0].first, c2);
    EXPECT_EQ(retires[0].second & S::Toutes(), S::Toutes());
    EXPECT_FALSE(Existe(c2));
}

} // namespace test_placement_cours
