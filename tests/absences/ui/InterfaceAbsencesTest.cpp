#include "absences/ui/InterfaceAbsences.h"
#include "absences/ui/MatiereRemplacant.h"

#include "absences/CoursTemporaires.h"
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Xi.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "support/GardeValeur.h"
#include "grid/Blocs.h"
#include "grid/CommandesGrille.h"
#include "grid/JourneeRessource.h"
#include "grid/GrilleZoom.h"
#include "grid/WinPermutationCours.h"
#include "model/courses/TableCours.h"
#include "model/records/WinMatiere.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace test_interface_absences {

using S = TypeDomaineHebdomadaire;

class InterfaceAbsencesTest : public vok::test::EcolePlacement {};

// The grid's question, as the interface's start-up answers it: a substitute leads to its normal course,
// a normal course to its first substitute.
TEST_F(InterfaceAbsencesTest, TheGridFollowsTheCourseASubstitutionLinks)
{
    const auto& lie = CrochetsDeGrilleZoom().CoursLieParSubstitution;
    ASSERT_TRUE(lie);
    uint32_t substituts[2] = {};
    for (uint32_t& s : substituts) {
        s = Cours(2, {{GProf, prof2}});
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, s));
        t->StatutCours = StatutCours::Remplacement;
        ASSERT_TRUE(XiModifier(t));
    }
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c4, substituts[1], S::DeA(5, 5)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c4, substituts[0], S::DeA(3, 4)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, substituts[0], S::DeA(6, 6)));
    EXPECT_EQ(lie(substituts[0]), std::min(c1, c4));
    EXPECT_EQ(lie(substituts[1]), c4);
    EXPECT_EQ(lie(c4), substituts[0]);
    EXPECT_EQ(lie(c2), 0u);
    EXPECT_EQ(lie(0), 0u);
}

// The grid's swap moves a course through the temporary places, which give it back exactly.
TEST_F(InterfaceAbsencesTest, TheSwapMovesCoursesThroughTheTemporaryPlaces)
{
    const auto& permutation = CrochetsDeLaPermutationCours();
    ASSERT_TRUE(permutation.DeplacerCoursTemporairement && permutation.RestaurerCours);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c1));
    const uint32_t place = t->Place;
    permutation.DeplacerCoursTemporairement(20, EtatCours::Pose, PeriodeCours::SemaineAB);
    EXPECT_EQ(NombrePlacesSauvegardees(), 1u);
    EXPECT_EQ(uint32_t{t->Place}, 20u);
    permutation.RestaurerCours();
    EXPECT_EQ(uint32_t{t->Place}, place);
    EXPECT_EQ(NombrePlacesSauvegardees(), 0u);
}

// A course dragged in a weekly grid: the weekly timetable rearranges it over the grid's weeks; what stands in
// the way comes back as the refusal the grid asks the user about, and the forced call makes room.
TEST_F(InterfaceAbsencesTest, ADraggedCourseIsRearrangedOverTheGridsWeeks)
{
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    const auto& amenager = CrochetsDesCommandesGrille().AmenagerSubstitution;
    ASSERT_TRUE(amenager);
    auto semaines = [](int32_t de, int32_t a) { return S::DeA(de, a); };
    auto substituts = [](uint32_t normal) {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, S>> liste; // course, place, length, weeks
        ParcourirSubstitutsDuCours(
            normal,
            [&] {
                liste.emplace_back(RelationCoursSubstitutCourante()->NumeroCoursSubstitut, 0, 0, S{});
                return false;
            },
            S::Toutes());
        TCours* t = TableCoursCourante();
        for (auto& [n, place, duree, domaine] : liste) {
            EXPECT_TRUE(XiLireArticle(t, n));
            place = t->Place, duree = t->Duree, domaine = t->DomaineCours;
        }
        std::sort(liste.begin(), liste.end(),
                  [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); });
        return liste;
    };
    // The class's one-place course dragged in weeks 3 to 7 to Friday's first place: a substitute there.
    TRefusPoseSubstitut refus;
    EXPECT_EQ(amenager(c9, semaines(3, 7), 32, 1, false, &refus), "");
    auto liste = substituts(c9);
    ASSERT_EQ(liste.size(), 1u);
    const uint32_t s = std::get<0>(liste[0]);
    EXPECT_EQ(liste[0], std::make_tuple(s, 32u, 1u, semaines(3, 7)));

    // The substitute dragged in weeks 3 and 4: moved, the other weeks kept at the old place.
    EXPECT_EQ(amenager(s, semaines(3, 4), 36, 1, false, &refus), "");
    liste = substituts(c9);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(std::make_tuple(std::get<1>(liste[0]), std::get<3>(liste[0])), std::make_tuple(32u, semaines(5, 7)));
    EXPECT_EQ(liste[1], std::make_tuple(s, 36u, 1u, semaines(3, 4)));

    // Onto the class's course of Monday's place 2: the user's word is asked, then room is made.
    refus = {};
    EXPECT_EQ(amenager(s, semaines(3, 4), 2, 1, false, &refus),
              "Certains cours gênants ne sont pas dépositionnables\r\n");
    EXPECT_TRUE(refus.CoursNormauxAAnnuler);
    EXPECT_TRUE(refus.RemplacementNecessaire);
    EXPECT_FALSE(refus.SubstitutsASupprimer || refus.JourFerie || refus.RessourceAbsente || refus.CoursClotures ||
                 refus.GroupeSallesSature);
    EXPECT_EQ(refus.Place, 2u);
    EXPECT_EQ(refus.Semaines, semaines(3, 4));
    EXPECT_EQ(PlaceCours(s), 36u);
    EXPECT_EQ(amenager(s, semaines(3, 4), 2, 1, true, nullptr), "");
    EXPECT_EQ(PlaceCours(s), 2u);
    EXPECT_EQ(DomaineAnnulation(c1, CauseAnnulation::FairePlace), semaines(3, 4));

    // The holiday of week 10 (a Wednesday): a refusal of its own; a course too long for the day: an error.
    refus = {};
    EXPECT_FALSE(amenager(c9, semaines(10, 10), 20, 1, false, &refus).empty());
    EXPECT_TRUE(refus.JourFerie);
    refus = {};
    EXPECT_EQ(amenager(c9, semaines(11, 11), 7, 2, false, &refus), "Le cours dépasse de la grille");
    EXPECT_FALSE(refus.JourFerie || refus.RemplacementNecessaire);
    EXPECT_EQ(EmploiDuTempsParSemaine().NiveauSuspension(), 0);
}

// A one-day grid leaves out the block of a resource absent at one of the course's places that week, and of a
// course that does not take place then, whatever the resource; the grid's kind gives the genre looked up.
TEST_F(InterfaceAbsencesTest, ADayGridStrikesAnAbsentResourceOrACancelledCourse)
{
    const auto& frappe = CrochetsDesBlocsGrille().RessourceAbsenteOuRemplacee;
    ASSERT_TRUE(frappe);
    // c1 (Monday, places 2 and 3): its teacher absent at place 2 of week 5 and at place 3 only of week 11, its
    // class at place 2 of week 7 (not applied: the course still takes place); cancelled by hand in week 9.
    const uint32_t motif = MotifAbsenceDIdent(1);
    ASSERT_TRUE(AjouterAbsence(PlaceCalendaire(2, 5), PlaceCalendaire(2, 5), motif, prof1, GProf));
    ASSERT_TRUE(AjouterAbsence(PlaceCalendaire(3, 11), PlaceCalendaire(3, 11), motif, prof1, GProf));
    ASSERT_TRUE(AjouterAbsence(PlaceCalendaire(2, 7), PlaceCalendaire(2, 7), motif, classe1, GClasse));
    ASSERT_TRUE(AjouterAnnulation(c1, CauseAnnulation::Manuelle, S::DeA(9, 9)));
    struct Cas {
        const char* nom;
        uint8_t type;
        uint32_t ressource, place, duree;
        int32_t semaine;
        bool frappee;
    };
    for (const Cas& c : {Cas{"professeur absent", TypeGrille::Professeur, prof1, 2, 2, 5, true},
                         Cas{"après l'absence", TypeGrille::Professeur, prof1, 3, 1, 5, false},
                         Cas{"absent à la seconde place du cours", TypeGrille::Professeur, prof1, 2, 2, 11, true},
                         Cas{"avant l'absence", TypeGrille::Professeur, prof1, 2, 1, 11, false},
                         Cas{"autre semaine", TypeGrille::Professeur, prof1, 2, 2, 6, false},
                         Cas{"sa classe présente", TypeGrille::Classe, classe1, 2, 2, 5, false},
                         Cas{"classe absente", TypeGrille::Classe, classe1, 2, 2, 7, true},
                         Cas{"le professeur de la classe absente", TypeGrille::Professeur, prof1, 2, 2, 7, false},
                         Cas{"salle du cours annulé", TypeGrille::Salle, salle1, 2, 2, 9, true},
                         Cas{"grille sans ressource", TypeGrille::Aucun, prof1, 2, 2, 5, false},
                         Cas{"semaine 0", TypeGrille::Professeur, prof1, 2, 2, 0, false}})
        EXPECT_EQ(frappe(c.type, c.ressource, c1, c.place, c.duree, c.semaine), c.frappee) << c.nom;
}

// While the selection window waits, the action runs once it shows.
void QuandLaSelectionAttend(const std::function<void(TFicheSelection&)>& action)
{
    auto* veille = new QTimer;
    veille->setInterval(5);
    QObject::connect(veille, &QTimer::timeout, [veille, action] {
        TFicheSelection* f = FicheSelection();
        if (f == nullptr || !f->isVisible())
            return;
        veille->stop();
        veille->deleteLater();
        action(*f);
    });
    veille->start();
}

// The subject of the substitutes is chosen among the subjects by code and long label; cancelling changes nothing.
TEST_F(InterfaceAbsencesTest, TheSubstitutesSubjectIsChosenAmongTheSubjects)
{
    vok::test::GardeValeur<uint8_t> type{TypeSelection()};
    vok::test::GardeValeur<bool> placer{PlacerAuProchainAffichage(), true};
    vok::test::GardeValeur<std::function<QRect()>> ecran{TFicheSelection::GeometrieEcran,
                                                         [] { return QRect(0, 0, 1280, 1024); }};
    ASSERT_TRUE(CreerMatiere("HG", "Histoire-géographie"));
    const uint32_t hg = XiNumeroCourant(cadre::Handle(TableMatiere));
    QString titre, annuler;
    std::vector<std::pair<std::string, int32_t>> colonnes;
    QuandLaSelectionAttend([&](TFicheSelection& f) {
        titre = f.Caption();
        annuler = f.BoutonAnnuler->Caption();
        for (int32_t i = 1; i <= f.ListeSelection->NombreColonnes(); ++i)
            colonnes.emplace_back(f.ListeSelection->NomColonne(i), f.ListeSelection->LargeurColonne(i));
        for (int32_t n = 1; n <= f.ListeSelection->RowCount(); ++n)
            if (PositionnerSurLigneListe(n) && TableLignesSelection()->Article == hg)
                f.ListeSelection->SelectionnerLigne(uint32_t(n));
        f.Valider();
    });
    uint32_t matiere = 0;
    EXPECT_TRUE(ChoisirMatiereRemplacant(matiere));
    EXPECT_EQ(matiere, hg);
    EXPECT_EQ(titre, TexteTraduit("WinAffGrAbsSelectionMatiereRemplacant"));
    EXPECT_EQ(annuler, TexteTraduit("WinAffGrAbsSelectionAnnuler"));
    EXPECT_EQ(colonnes, (std::vector<std::pair<std::string, int32_t>>{{"1", 68}, {"2", 200}}));

    QuandLaSelectionAttend([](TFicheSelection& f) { f.Annuler(); });
    matiere = 0;
    EXPECT_FALSE(ChoisirMatiereRemplacant(matiere));
    EXPECT_EQ(matiere, 0u);
}

} // namespace test_interface_absences
