#include "absences/ui/CreationBlocManuelleCoursSubstitution.h"
#include "absences/ui/FicheCoursActualisee.h"
#include "absences/ui/FicheGrilleAbsenceClasse.h"
#include "absences/ui/FichePlanningAbsences.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/PoseSubstituts.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/WinAffichage.h"
#include "grid/Blocs.h"
#include "grid/BlocsBoutons.h"
#include "grid/GrilleZoom.h"
#include "model/courses/WinRubri.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "framework/base/Dictionnaire.h"
#include "datafile/Xi.h"
#include "settings/InfosBase.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <memory>

// The updated timetable and the planning of absences as the main window shows them: the workgroups' tree
// chooses the display, the shell makes the window the interface's start-up entered.

namespace test_grille_absence_classe_affichage {

using vok::test::GardeValeur;

class GrilleAbsenceClasseAffichageTest : public vok::test::EcolePlacement {
protected:
    static constexpr uint32_t J = 8;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        gardes.semaines = std::make_unique<GardeValeur<S>>(SemainesGrilleAbsenceClasse(), S::DeA(3, 3));
        gardes.planning = std::make_unique<GardeValeur<S>>(SemainesPlanningAbsences(), S::DeA(3, 3));
        gardes.courantes = std::make_unique<GardeValeur<S>>(SemainesCourantes());
        gardes.periode = std::make_unique<GardeValeur<uint32_t>>(PeriodeChoisie());
        gardes.masquer = std::make_unique<GardeValeur<bool>>(MasquerCoursAnnules(), false);
        gardes.jour = std::make_unique<GardeValeur<int32_t>>(JourPlanning(), 0);
        gardes.ressource =
            std::make_unique<GardeValeur<TRessourceCourante>>(RessourceCourante(), TRessourceCourante{classe1, 2});
        groupes.CreerGroupesDeTravail(true);
        FixerGroupesDeTravailVOK(&groupes);
        panneau.resize(1100, 800);
        panneau.show();
    }
    void TearDown() override
    {
        groupes.ChangerAffichage(nullptr, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FixerGroupesDeTravailVOK(nullptr);
        if (TFicheCoursActualisee* fiche = FicheCoursActualisee())
            fiche->hide();
        ViderContexteCours(ContexteCoursCourant());
        ViderToutesLesSelections();
        gardes = {};
        EcolePlacement::TearDown();
    }
    QWidget* Afficher(const char* groupe, const char* onglet, const char* nom)
    {
        TGroupeDeTravailVOK* g = groupes.GroupeVOK(groupe);
        TOnglet* o = g != nullptr ? g->Onglets()->OngletParNom(onglet) : nullptr;
        auto* affichage = o != nullptr ? dynamic_cast<TAffichageVOK*>(o->Affichages()->AffichageParNom(nom)) : nullptr;
        if (affichage == nullptr)
            return nullptr;
        groupes.ChangerAffichage(affichage, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return groupes.FicheAffichageCourante();
    }
    // The display shown, then the first class made current as a click in the class list does.
    TFicheGrilleAbsenceClasse* Grille()
    {
        auto* f = qobject_cast<TFicheGrilleAbsenceClasse*>(Afficher("VOK", "CLA", "VOKACTUALISE"));
        if (f != nullptr) {
            RessourceCourante() = TRessourceCourante{classe1, 2};
            f->Actualiser(0);
            QCoreApplication::processEvents();
        }
        return f;
    }
    static uint32_t P(int32_t semaine, int32_t jour, uint32_t creneau)
    {
        return uint32_t((semaine - 1) * 7 + jour) * J + creneau;
    }
    // The sheet shows the course of the week, as a press on its block does.
    static void Montrer(TFicheGrilleAbsenceClasse& f, uint32_t cours)
    {
        CreerFicheCoursActualisee();
        FicheCoursActualisee()->Afficher({cours}, SemainesGrilleAbsenceClasse(), false, f.Grille());
        QCoreApplication::processEvents();
        f.PreparerMenu();
    }

    struct Gardes {
        std::unique_ptr<GardeValeur<S>> semaines, planning, courantes;
        std::unique_ptr<GardeValeur<uint32_t>> periode;
        std::unique_ptr<GardeValeur<bool>> masquer;
        std::unique_ptr<GardeValeur<int32_t>> jour;
        std::unique_ptr<GardeValeur<TRessourceCourante>> ressource;
    } gardes;
    TGroupesDeTravailVOK groupes;
    QWidget panneau;
};

TEST_F(GrilleAbsenceClasseAffichageTest, TheWeekOfTheClassWithItsHolidayTitledAndEmpty)
{
    SemainesGrilleAbsenceClasse() = S::DeA(10, 10);
    TFicheGrilleAbsenceClasse* f = Grille();
    ASSERT_NE(f, nullptr) << "la classe de l'affichage est celle qu'entre le démarrage de l'interface";
    EXPECT_TRUE(GrilleAbsenceClasseActive());
    TGrilleZoom& g = *f->Grille();
    EXPECT_EQ(g.PremiereRessource(), classe1);
    ASSERT_GE(g.NombreJournees(), 5);
    EXPECT_EQ(g.RessourceJournee(2), 0u) << "le mercredi férié reste vide";
    EXPECT_EQ(g.RessourceJournee(0), classe1);
    EXPECT_NE(f->Titre().find("Emploi du temps actualisé"), std::string::npos);
    // The course of the class's Monday shows in its column; the holiday's course does not.
    EXPECT_NE(g.BlocDuCours(c1), nullptr);
}

TEST_F(GrilleAbsenceClasseAffichageTest, TheContextMenuFollowsTheCourseOfTheSheet)
{
    TFicheGrilleAbsenceClasse* f = Grille();
    ASSERT_NE(f, nullptr);
    // No sheet: no item.
    if (TFicheCoursActualisee* fiche = FicheCoursActualisee())
        fiche->hide();
    f->PreparerMenu();
    for (TQxMenuItem* item : {f->ItemSupprimer, f->ItemModifier, f->ItemDesannuler, f->ItemPermanence})
        EXPECT_FALSE(item->isVisible());
    // c1 cancelled by hand in the week: cancel off, restore on.
    S annulees;
    EmploiDuTempsParSemaine().AppliquerAbsenceAuCours(c1, S::DeA(3, 3), annulees, false, 0);
    Montrer(*f, c1);
    ASSERT_TRUE(f->ItemSupprimer->isVisible());
    EXPECT_FALSE(f->ItemSupprimer->isEnabled());
    EXPECT_TRUE(f->ItemDesannuler->isEnabled());
    // Restored from the menu: both ways back.
    f->Desannuler();
    f->PreparerMenu();
    EXPECT_TRUE(f->ItemSupprimer->isEnabled());
    EXPECT_FALSE(f->ItemDesannuler->isEnabled());
    // c9 cancelled by its teacher's absence: neither.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 3, 0), P(3, 3, 7), 1, prof1, 0));
    Montrer(*f, c9);
    EXPECT_FALSE(f->ItemSupprimer->isEnabled());
    EXPECT_FALSE(f->ItemDesannuler->isEnabled());
}

TEST_F(GrilleAbsenceClasseAffichageTest, EnteringKeepsTheFirstCourseAndLeavingADeletedPeriodTakesTheYear)
{
    for (const uint32_t cours : {c1, c2, c9})
        RemplirContexteRessourcesCours(cours, false, ContexteCoursCourant(), S::DeA(3, 3));
    ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 3u);
    PeriodeChoisie() = 9;
    ASSERT_NE(Grille(), nullptr);
    ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 1u);
    EXPECT_EQ(ContexteCoursCourant().Cours.Elements[0], std::min({c1, c2, c9}));
    groupes.ChangerAffichage(nullptr, &panneau);
    EXPECT_FALSE(GrilleAbsenceClasseActive());
    EXPECT_EQ(PeriodeChoisie(), 1u);
    EXPECT_EQ(SemainesCourantes(), S::DeA(1, 52));
}

TEST_F(GrilleAbsenceClasseAffichageTest, HidingCancelledCoursesGivesWayToACancelledCourseSelected)
{
    TFicheGrilleAbsenceClasse* f = Grille();
    ASSERT_NE(f, nullptr);
    S annulees;
    EmploiDuTempsParSemaine().AppliquerAbsenceAuCours(c1, S::DeA(3, 3), annulees, false, 0);
    f->BasculerMasquage();
    ASSERT_TRUE(MasquerCoursAnnules());
    EXPECT_EQ(f->Grille()->BlocDuCours(c1), nullptr);
    f->Grille()->SelectionnerCours(c1, S::DeA(3, 3));
    EXPECT_FALSE(MasquerCoursAnnules());
    EXPECT_NE(f->Grille()->BlocDuCours(c1), nullptr);
}

// In the week of its teacher's absence, c1's block first shows the study hall that stands in for it; the
// cancelled course, once shown, is headed with how it changed, in red on white, above its texts.
TEST_F(GrilleAbsenceClasseAffichageTest, ACancelledCourseGivesItsBlockToItsSubstituteAndReadsAsCancelled)
{
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 0, 0), P(3, 0, 7), 1, prof1, 0));
    const uint32_t permanence = CreerPermanence(c1, S::DeA(3, 3), DureeCours(c1), PlaceCours(c1));
    ASSERT_NE(permanence, 0u);
    TFicheGrilleAbsenceClasse* f = Grille();
    ASSERT_NE(f, nullptr);
    TBloc* bloc = f->Grille()->BlocDuCours(c1);
    ASSERT_NE(bloc, nullptr);
    ASSERT_NE(bloc->Forme(), nullptr);
    ASSERT_EQ(bloc->NombreCours(), 2u);
    ASSERT_EQ(bloc->CoursNumero(1), c1);
    EXPECT_EQ(bloc->Forme()->Boutons().Affiches, std::vector<uint32_t>{uint32_t(bloc->IndiceCours(permanence))});

    // Red ink in the top quarter: the header; none on the study hall, which takes place.
    auto encreRouge = [&] {
        const QImage image = vok::test::Capturer(*bloc->Forme(), QStringLiteral("bloc-cours-annule"));
        int32_t n = 0;
        for (int32_t y = 0; y < image.height() / 4; ++y)
            for (int32_t x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        return n;
    };
    EXPECT_EQ(encreRouge(), 0);
    bloc->Forme()->Boutons().AfficherCours(c1);
    EXPECT_GT(encreRouge(), 0);
}

TEST_F(GrilleAbsenceClasseAffichageTest, ThePlanningShowsTheLostCoursesOrItsMessages)
{
    JourPlanning() = 9;
    auto* f = qobject_cast<TFichePlanningAbsences*>(Afficher("ABS", "CLA", "PLANNING"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListeJours()->currentIndex(), 0) << "au-delà du dernier jour ouvré, le premier";
    EXPECT_EQ(JourPlanning(), 0);
    EXPECT_EQ(f->Grille(), nullptr);
    EXPECT_TRUE(f->LabelAucunEtFerie()->isVisibleTo(&panneau));
    EXPECT_EQ(f->LabelAucunEtFerie()->text(), "Aucun cours annulé ce jour");
    // The first teacher away on Monday: the class's row with c1.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 0, 0), P(3, 0, 7), 1, prof1, 0));
    f->Actualiser(0);
    ASSERT_NE(f->Grille(), nullptr);
    EXPECT_EQ(f->Classes(), std::vector<uint32_t>{classe1});
    EXPECT_EQ(f->Grille()->RowCount(), 1);
    EXPECT_FALSE(f->LabelAucunEtFerie()->isVisibleTo(&panneau));
    // The holiday of week 10's Wednesday.
    SemainesPlanningAbsences() = S::DeA(10, 10);
    f->ListeJours()->setCurrentIndex(2);
    EXPECT_EQ(f->Grille(), nullptr);
    EXPECT_EQ(f->LabelAucunEtFerie()->text(), "Jour férié");
}

// A course drawn on the class's week: on Yes an exceptional course of that week at the place drawn, on No
// nothing; the temporary course of the drawing never stays. A holiday refuses the press.
TEST_F(GrilleAbsenceClasseAffichageTest, ADrawnCourseBecomesAnExceptionalCourseOfTheWeekOnYes)
{
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
    TFicheGrilleAbsenceClasse* f = Grille();
    ASSERT_NE(f, nullptr);
    TGrilleZoom& g = *f->Grille();
    auto* outil = dynamic_cast<TCreationBlocManuelleCoursSubstitutionOrphelin*>(g.CreationBlocManuelle().get());
    ASSERT_NE(outil, nullptr) << "la grille hebdomadaire reçoit l'outil des cours exceptionnels";
    auto geste = [&](int32_t jour, int32_t premiere, int32_t derniere) {
        const QRect a = g.RectangleCellule({jour, premiere}), b = g.RectangleCellule({jour, derniere});
        outil->Debut(a.x() + a.width() / 4, a.y() + a.height() / 4, jour, premiere);
        outil->Deplacer(a.x() + a.width() / 4, a.y() + a.height() / 2, jour, premiere);
        // The first move past the threshold starts the course; the next one gives it the drawn length.
        outil->Deplacer(b.x() + b.width() / 2, b.y() + b.height() * 3 / 4, jour, derniere);
        outil->Deplacer(b.x() + b.width() / 2, b.y() + b.height() * 4 / 5, jour, derniere);
        outil->Terminer(b.x() + b.width() / 2, b.y() + b.height() * 3 / 4, jour, derniere);
    };
    TCours* t = TableCoursCourante();
    const uint32_t avant = XiNombreArticles(t);

    // No: nothing made, nothing left.
    messages.Repondre({ResultatMessage::Non});
    geste(1, 4, 5);
    ASSERT_TRUE(messages.Contient(TraduireCle("WinCreationBlocManuelleConfirmationCreationCoursExceptionnel")));
    EXPECT_EQ(XiNombreArticles(t), avant);
    EXPECT_EQ(outil->CoursExceptionnel, 0u);

    // Yes: Tuesday's fifth and sixth places of week 3, for the class.
    messages.Effacer();
    geste(1, 4, 5);
    ASSERT_EQ(messages.Nombre(), 1u);
    const uint32_t cours = outil->CoursExceptionnel;
    ASSERT_NE(cours, 0u);
    EXPECT_EQ(XiNombreArticles(t), avant + 1) << "le cours temporaire du tracé est supprimé";
    ASSERT_TRUE(XiLireArticle(t, cours));
    const TCours lu = *t;
    EXPECT_EQ(uint32_t(lu.StatutCours), uint32_t(StatutCours::Remplacement));
    EXPECT_EQ(uint32_t(lu.Etat), uint32_t(EtatCours::Pose));
    EXPECT_EQ(uint32_t(lu.Place), 1 * J + 4);
    EXPECT_EQ(uint32_t(lu.Duree), 2u);
    EXPECT_EQ(S(lu.DomaineCours), S::DeA(3, 3));
    EXPECT_EQ(uint32_t(lu.CoursPere), cours);
    EXPECT_GT(NombreOccurrencesRessourceDansCours(2, classe1, cours, false, S::DeA(3, 3)), 0u);
    EXPECT_EQ(EmploiDuTempsParSemaine().ComparerSubstitutAuCours(cours, S::DeA(3, 3)), 0x80)
        << "un cours exceptionnel ne remplace aucun cours";
    // The grid's refresh waits for the event loop.
    QCoreApplication::processEvents();
    EXPECT_NE(g.BlocDuCours(cours), nullptr);

    // Wednesday of week 10 is a holiday: the press says so and makes nothing.
    SemainesGrilleAbsenceClasse() = S::DeA(10, 10);
    SemainesCourantes() = S::DeA(10, 10);
    f->Actualiser(0);
    QCoreApplication::processEvents();
    const uint32_t apres = XiNombreArticles(t);
    const QRect r = g.RectangleCellule({2, 3});
    outil->Debut(r.x() + 4, r.y() + 4, 2, 3);
    EXPECT_EQ(outil->MinuterieBulle().Texte.toStdString(),
              TraduireCle("WinCreationBlocManuelleCreationCoursImpossible") + "\r\n" +
                  TraduireCle("WinCreationBlocManuelleJourFerie"));
    outil->Terminer(r.x() + 4, r.y() + 4, 2, 3);
    EXPECT_EQ(XiNombreArticles(t), apres);
}

TEST_F(GrilleAbsenceClasseAffichageTest, ShowingAResourceOfAnotherGenreGoesToTheUpdatedTimetableOfItsTab)
{
    // The application object, which shows a display with its strips, is not made in tests: its path is kept.
    std::vector<std::string> chemins;
    auto& application = CrochetsDeLApplicationGroupes().AfficherAffichageParChemin;
    TInstallationCrochet enregistre(application, std::remove_reference_t<decltype(application)>(
                                                     [&](const std::string& chemin, bool) {
                                                         chemins.push_back(chemin);
                                                         return true;
                                                     }));
    TFicheGrilleAbsenceClasse* f = Grille();
    ASSERT_NE(f, nullptr);
    // A part stays in the classes' display, a teacher goes to the teachers' tab of the same workgroup.
    f->AfficherRessource(GenreRessource::Partie, partie1);
    EXPECT_TRUE(chemins.empty());
    EXPECT_EQ(RessourceCourante().Numero, partie1);
    EXPECT_EQ(f->Ressource(), partie1);
    f->AfficherRessource(GenreRessource::Professeur, prof1);
    EXPECT_EQ(chemins, std::vector<std::string>{"VOK.PROF.VOKACTUALISE"});
    EXPECT_EQ(RessourceCourante().Numero, prof1);
}

TEST_F(GrilleAbsenceClasseAffichageTest, APlanningRowShowsOnlyTheOccurrencesTheAbsenceTakesAway)
{
    // Monday of week 3: c1 (places 2-3) of the first teacher, who is away, and a course of the second
    // teacher at place 5 that takes place.
    const uint32_t maintenu = Cours(1, {{GProf, prof2}, {GClasse, classe1}});
    Placer(maintenu, 5, S::Toutes());
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 0, 0), P(3, 0, 7), 1, prof1, 0));
    auto* f = qobject_cast<TFichePlanningAbsences*>(Afficher("ABS", "CLA", "PLANNING"));
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Grille(), nullptr);
    ASSERT_EQ(f->Grille()->RowCount(), 1);
    const TBloc* perdu = f->Grille()->BlocDuCours(c1);
    ASSERT_NE(perdu, nullptr);
    EXPECT_EQ(perdu->Place, 2u);
    EXPECT_EQ(perdu->Duree, 2u);
    EXPECT_EQ(f->Grille()->BlocDuCours(maintenu), nullptr) << "un cours qui a lieu n'est pas au planning";
    EXPECT_EQ(f->Grille()->BlocDuCours(c9), nullptr) << "ni un cours d'un autre jour";
}

} // namespace test_grille_absence_classe_affichage
