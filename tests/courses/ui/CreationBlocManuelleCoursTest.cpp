#include "courses/ui/CreationBlocManuelleCours.h"
#include "courses/ui/FicheCours.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/Blocs.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Calendriers.h"
#include "model/records/WinAffRessource.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace vok::test {
namespace {

// The calculation school and the timetable window as the main window's current display, its first pane on
// a resource. The display genre stands for the main window's workgroups, which this program does not build.
class CreationBlocManuelleCoursTest : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(RessourceCourante(), TRessourceCourante{});
        ViderContexteCours(ContexteCoursCourant());
    }
    void TearDown() override
    {
        fenetre.reset();
        IndiceZoom = 0;
        ViderToutesLesSelections();
        ViderContexteCours(ContexteCoursCourant());
        EcoleCalcul::TearDown();
    }
    // The window shown on the resource; its first pane's drawing tool.
    TCreationBlocManuelleCours& Afficher(uint8_t genre, uint32_t ressource, int32_t indiceZoom = 0)
    {
        fenetre.reset();
        IndiceZoom = indiceZoom;
        fenetre = std::make_unique<TFicheAffGrilleZoom>();
        fenetre->setGeometry(0, 0, 700, 500);
        fenetre->PanelGrilleZoom()->setGeometry(0, 0, 700, 500);
        RessourceCourante() = TRessourceCourante{ressource, genre};
        // The list of the genre shown selects the resource, as the user did to show it.
        ViderToutesLesSelections();
        if (ressource != 0)
            AjouterDansListeTrieeSansDoublon(ressource, InfosGenre(genreAffichage).Selection);
        fenetre->Entrer();
        fenetre->show();
        QCoreApplication::processEvents();
        auto* outil = dynamic_cast<TCreationBlocManuelleCours*>(Grille()->CreationBlocManuelle().get());
        EXPECT_NE(outil, nullptr);
        return *outil;
    }
    TGrilleZoom* Grille() const { return fenetre->Grille(1)->Grille(); }
    // A point of the cell (day column, row) at fractions of its width and height, in the drawing area.
    QPoint Point(int32_t jour, int32_t ligne, double fx, double fy) const
    {
        const QRect r = Grille()->RectangleCellule({jour, ligne});
        return {r.x() + int(r.width() * fx), r.y() + int(r.height() * fy)};
    }
    void Presser(ICreationBlocManuelle& outil, int32_t jour, int32_t ligne, double fx = 0.25, double fy = 0.25)
    {
        const QPoint p = Point(jour, ligne, fx, fy);
        outil.Debut(p.x(), p.y(), jour, ligne);
    }
    void Tirer(ICreationBlocManuelle& outil, int32_t jour, int32_t ligne, double fx, double fy)
    {
        const QPoint p = Point(jour, ligne, fx, fy);
        outil.Deplacer(p.x(), p.y(), jour, ligne);
    }
    void Lacher(ICreationBlocManuelle& outil, int32_t jour, int32_t ligne, double fx, double fy)
    {
        const QPoint p = Point(jour, ligne, fx, fy);
        outil.Terminer(p.x(), p.y(), jour, ligne);
    }
    static uint32_t NombreCoursTable() { return XiNombreArticles(TableCoursCourante()); }
    static uint32_t NombreMatieres() { return XiNombreArticles(cadre::Handle(TableMatiere)); }
    static std::string Tr(const char* cle) { return TraduireCle(cle); }
    static std::string Refus(const char* cle) { return Tr("WinCreationBlocManuelleCreationCoursImpossible") + "\r\n" + Tr(cle); }

    std::unique_ptr<TFicheAffGrilleZoom> fenetre;
    uint8_t genreAffichage = GenreAffichage::Professeurs;
    CrochetsFenetreGrilleZoom& c = CrochetsDeFenetreGrilleZoom();
    TInstallationCrochet<decltype(c.GenreAffichage)> FGenre{c.GenreAffichage, [this] { return genreAffichage; }};
    TInstallationCrochet<decltype(CrochetsDesAffichages().GenreAffichageCourant)> FGenreCourant{
        CrochetsDesAffichages().GenreAffichageCourant, [this] { return genreAffichage; }};
    TInstallationCrochet<decltype(c.FicheAffichageCourante)> FFiche{
        c.FicheAffichageCourante, [this]() -> TFormAffichageVOK* { return fenetre.get(); }};
    MessagesEnregistres messages{ResultatMessage::Oui};
};

// The hint of a refused press, by what the cell holds; a refused press leaves no course.
TEST_F(CreationBlocManuelleCoursTest, ARefusedPressSaysWhy)
{
    const uint32_t salleDouble = Salle("Salle double", 2);
    for (uint32_t n = 0; n < 2; ++n)
        Placer(Cours(1, {{GSalle, salleDouble}}), 5, S::Toutes());
    struct Cas {
        const char* nom;
        uint8_t genre;
        std::function<uint32_t()> ressource;
        int32_t jour, ligne;
        std::string attendu;
        uint8_t genreAffichage = GenreAffichage::Professeurs;
    };
    const Cas cas[] = {
        // The second teacher has a course at place 17 (Wednesday, second row).
        {"professeur occupé", GProf, [this] { return prof2; }, 2, 1, Refus("WinCreationBlocManuelleProfAbsent")},
        {"classe occupée", GClasse, [this] { return classe1; }, 0, 2, Refus("WinCreationBlocManuellePartieOccupee")},
        {"partie occupée", GPartie, [this] { return partie1; }, 2, 1,
         Refus("WinCreationBlocManuelleClasseOuPartieLieeOccupee")},
        {"salle simple occupée", GSalle, [this] { return salle1; }, 0, 2, Refus("WinCreationBlocManuellePbGroupeDeSalle")},
        {"salle double pleine", GSalle, [&] { return salleDouble; }, 0, 5,
         Refus("WinCreationBlocManuelleLimiteGroupeDeSalle")},
        {"groupe sans composante", GGroupe, [this] { return groupe; }, 0, 0,
         Refus("WinCreationBlocManuelleGroupeSansComposante")},
        {"aucune ressource", GProf, [] { return 0u; }, 0, 0, Refus("WinCreationBlocManuelleSelectionRessource")},
        // With the students shown the message stands alone.
        {"élèves", GProf, [] { return 0u; }, 0, 0, Tr("WinCreationBlocManuelleEleveNonSupporte"), 4},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        genreAffichage = k.genreAffichage;
        const uint32_t avant = NombreCoursTable();
        TCreationBlocManuelleCours& outil = Afficher(k.genre, k.ressource());
        Presser(outil, k.jour, k.ligne);
        EXPECT_EQ(outil.Etat(), TCreationBlocManuelle::ceRepos);
        EXPECT_EQ(outil.MinuterieBulle().Texte.toStdString(), k.attendu);
        Lacher(outil, k.jour, k.ligne, 0.25, 0.25);
        EXPECT_EQ(NombreCoursTable(), avant);
    }

    // In another pane of the grid window the empty column says the grid has no resource.
    genreAffichage = GenreAffichage::Professeurs;
    Afficher(GProf, prof2);
    TGrilleZoom* second = fenetre->Grille(2)->Grille();
    ASSERT_NE(second, nullptr);
    TCreationBlocManuelleCoursAnnuel outil(second);
    TPositionCreation position;
    QString bulle;
    EXPECT_FALSE(outil.AutoriserDebut(position, bulle));
    EXPECT_EQ(bulle.toStdString(), Refus("WinCreationBlocManuelleAucuneRessourceDansGrille"));

    // A closed period shown refuses before anything else.
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("T1", S::Toutes(), calendrier));
    const uint32_t periode = PeriodeCourante();
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
    Installer(PeriodeChoisie(), periode);
    ASSERT_TRUE(PeriodeCloturee());
    TCreationBlocManuelleCours& cloture = Afficher(GProf, prof2);
    Presser(cloture, 0, 0);
    EXPECT_EQ(cloture.MinuterieBulle().Texte.toStdString(), Refus("WinCreationBlocManuellePeriodeActiveCloturee"));
}

// A drag on the teacher's Friday: the length follows the rows, the frequency the half of the column, and
// only a change of either is tried and written.
TEST_F(CreationBlocManuelleCoursTest, TheDragShapesTheCourse)
{
    TCreationBlocManuelleCours& outil = Afficher(GProf, prof2);
    const uint32_t avant = NombreCoursTable();
    // Friday's first row, in the left half of the column.
    Presser(outil, 4, 0, 0.25, 0.2);
    ASSERT_EQ(outil.Etat(), TCreationBlocManuelle::ceArme);
    EXPECT_EQ(outil.MinuterieBulle().Texte.toStdString(), "");
    // Below the threshold nothing is created.
    Tirer(outil, 4, 0, 0.25, 0.5);
    EXPECT_EQ(outil.Etat(), TCreationBlocManuelle::ceArme);
    EXPECT_EQ(NombreCoursTable(), avant);

    // Past it the course starts with one place; the next move gives it the drawn shape: into the second
    // row's lower half, two places, first fortnight.
    Tirer(outil, 4, 1, 0.3, 0.7);
    ASSERT_EQ(outil.Etat(), TCreationBlocManuelle::ceCreation);
    ASSERT_NE(outil.CoursTrace, 0u);
    const uint32_t cours = outil.CoursTrace;
    EXPECT_EQ(NombreCoursTable(), avant + 1);
    EXPECT_EQ(outil.Place, 32u);
    EXPECT_EQ(Lire(cours).Duree, 1u);
    EXPECT_EQ(outil.NombreEcritures, 0u);
    // The course sheet shows the drawn course.
    ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 1u);
    EXPECT_EQ(ContexteCoursCourant().Cours.Elements[0], cours);
    EXPECT_TRUE(FicheCoursVisible());
    Tirer(outil, 4, 1, 0.3, 0.75);
    EXPECT_EQ(outil.Duree, 2u);
    EXPECT_EQ(outil.Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(Lire(cours).Duree, 2u);
    // Every other week, the drop choosing the half.
    EXPECT_EQ(Lire(cours).Periode, PeriodeCours::SemaineQ);
    EXPECT_EQ(outil.Semaines, SemainesA());
    // The course sheet stands aside from the block being drawn.
    ASSERT_NE(FicheCours(), nullptr);
    const TBlocShape* forme = Grille()->BlocSelection()->Forme();
    ASSERT_NE(forme, nullptr);
    EXPECT_FALSE(FicheCours()->frameGeometry().intersects(QRect(forme->mapToGlobal(QPoint(0, 0)), forme->size())));

    // A move inside the same cell and half neither tries nor writes.
    const uint32_t essais = outil.NombreEssais, ecritures = outil.NombreEcritures;
    Tirer(outil, 4, 1, 0.35, 0.8);
    EXPECT_EQ(outil.NombreEssais, essais);
    EXPECT_EQ(outil.NombreEcritures, ecritures);

    // Across the column's middle: weekly.
    Tirer(outil, 4, 1, 0.75, 0.8);
    EXPECT_EQ(outil.Periode, PeriodeCours::SemaineAB);
    EXPECT_EQ(Lire(cours).Periode, PeriodeCours::SemaineAB);
    EXPECT_EQ(outil.Duree, 2u);
    EXPECT_EQ(outil.NombreEcritures, ecritures + 1);

    // Back to the pressed cell before its middle: one place, never none.
    Tirer(outil, 4, 0, 0.75, 0.3);
    EXPECT_EQ(outil.Duree, 1u);
    EXPECT_EQ(Lire(cours).Duree, 1u);

    // Onto the teacher's course at place 35: the last accepted shape stays.
    Tirer(outil, 4, 2, 0.75, 0.7);
    EXPECT_EQ(outil.Duree, 3u);
    const uint32_t essaisAvant = outil.NombreEssais;
    Tirer(outil, 4, 3, 0.75, 0.7);
    EXPECT_EQ(outil.NombreEssais, essaisAvant + 1);
    EXPECT_EQ(outil.Duree, 3u);
    EXPECT_EQ(Lire(cours).Duree, 3u);
    ASSERT_NE(Grille()->BlocSelection(), nullptr);
    EXPECT_EQ(Grille()->BlocSelection()->Duree, 3u);

    // The release: the grid places the course and keeps it selected.
    Lacher(outil, 4, 3, 0.75, 0.7);
    EXPECT_EQ(outil.Etat(), TCreationBlocManuelle::ceRepos);
    EXPECT_EQ(outil.CoursTrace, 0u);
    ASSERT_EQ(NombreCoursTable(), avant + 1);
    const TCours place = Lire(cours);
    EXPECT_TRUE(CoursEstPlace(place));
    EXPECT_EQ(place.Duree, 3u);
    EXPECT_EQ(place.Periode, PeriodeCours::SemaineAB);
    EXPECT_EQ(PlaceDeCoursDansSemaine(cours).Place, 32u);
    EXPECT_EQ(Grille()->CoursSelectionnes(), std::vector<uint32_t>{cours});
}

// Weeks of one fortnight only: the course is weekly whatever the half.
TEST_F(CreationBlocManuelleCoursTest, OneFortnightOnlyGivesAWeeklyCourse)
{
    Installer(SemainesCourantes(), SemainesA());
    TCreationBlocManuelleCours& outil = Afficher(GProf, prof2);
    Presser(outil, 0, 0, 0.25, 0.2);
    Tirer(outil, 0, 1, 0.3, 0.7);
    ASSERT_NE(outil.CoursTrace, 0u);
    EXPECT_EQ(outil.Periode, PeriodeCours::SemaineAB);
    EXPECT_EQ(outil.Semaines, SemainesA());
    outil.Annuler();
}

// A teacher has no calendar: the course takes the first calendar holding the period shown.
TEST_F(CreationBlocManuelleCoursTest, TheCourseTakesTheCalendarOfThePeriodShown)
{
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    const uint32_t trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 2));
    const uint32_t semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("S1", S::Toutes(), semestres));
    Installer(PeriodeChoisie(), PeriodeCourante());
    ASSERT_FALSE(PeriodeDansCalendrier(PeriodeChoisie(), trimestres));
    TCreationBlocManuelleCours& outil = Afficher(GProf, prof2);
    Presser(outil, 0, 0, 0.25, 0.2);
    Tirer(outil, 0, 1, 0.3, 0.7);
    ASSERT_NE(outil.CoursTrace, 0u);
    const uint32_t calendrier = Lire(outil.CoursTrace).Calendrier;
    EXPECT_EQ(calendrier, semestres);
    outil.Annuler();
}

// The second pane of the grid window shows the same teacher: the drawn block shows there too, and not in a
// pane on another teacher.
TEST_F(CreationBlocManuelleCoursTest, TheBlockShowsInThePanesOfTheSameResource)
{
    for (uint32_t autre : {prof2, prof1}) {
        SCOPED_TRACE(autre == prof2 ? "même professeur" : "autre professeur");
        Installer(TypesGrillesZoom, std::array<uint8_t, 4>{TypeGrille::Professeur, TypeGrille::Professeur,
                                                           TypeGrille::Professeur, TypeGrille::Professeur});
        Installer(RessourcesGrillesZoom, std::array<uint32_t, 4>{prof2, autre, 0, 0});
        TCreationBlocManuelleCours& outil = Afficher(GProf, prof2, 1);
        TGrilleZoom* second = fenetre->Grille(2)->Grille();
        ASSERT_TRUE(second->isVisible());
        Presser(outil, 0, 0, 0.25, 0.2);
        Tirer(outil, 0, 1, 0.75, 0.7);
        Tirer(outil, 0, 2, 0.75, 0.7);
        ASSERT_NE(outil.CoursTrace, 0u);
        TBloc* bloc = second->BlocSelection();
        ASSERT_NE(bloc, nullptr);
        const bool copie = bloc->EstVisible() && bloc->Cours.Nombre == 1 && bloc->Cours.Elements[0] == outil.CoursTrace;
        EXPECT_EQ(copie, autre == prof2);
        if (copie) {
            EXPECT_EQ(bloc->Place, 0u);
            EXPECT_EQ(bloc->Duree, 3u);
            EXPECT_EQ(bloc->Semaine, PeriodeCours::SemaineAB);
        }
        outil.Annuler();
    }
}

// Whatever ends a drawing before the release, no course is left.
TEST_F(CreationBlocManuelleCoursTest, EscapeOrALostMouseLeavesNoCourse)
{
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Échap" : "souris perdue");
        TCreationBlocManuelleCours& outil = Afficher(GProf, prof2);
        const uint32_t avant = NombreCoursTable();
        QWidget* zone = Grille()->ZoneDessin();
        QTest::mousePress(zone, Qt::LeftButton, {}, Point(0, 0, 0.25, 0.2));
        QTest::mouseMove(zone, Point(0, 2, 0.25, 0.7));
        ASSERT_EQ(outil.Etat(), TCreationBlocManuelle::ceCreation);
        ASSERT_EQ(NombreCoursTable(), avant + 1);
        if (escape) {
            QTest::keyClick(Grille(), Qt::Key_Escape);
        } else {
            QEvent perte(QEvent::UngrabMouse);
            QCoreApplication::sendEvent(zone, &perte);
        }
        EXPECT_EQ(outil.Etat(), TCreationBlocManuelle::ceRepos);
        EXPECT_EQ(outil.CoursTrace, 0u);
        EXPECT_EQ(NombreCoursTable(), avant);
        // The release after it creates nothing.
        QTest::mouseRelease(zone, Qt::LeftButton, {}, Point(0, 2, 0.25, 0.7));
        EXPECT_EQ(NombreCoursTable(), avant);
    }
}

// The release where the grid's drop leaves the course unplaced (the user refuses the placing) deletes it.
TEST_F(CreationBlocManuelleCoursTest, AnUnplacedCourseIsDeletedAtTheRelease)
{
    TCreationBlocManuelleCours& outil = Afficher(GProf, prof2);
    const uint32_t avant = NombreCoursTable();
    Presser(outil, 0, 0, 0.25, 0.2);
    Tirer(outil, 0, 1, 0.75, 0.7);
    ASSERT_NE(outil.CoursTrace, 0u);
    messages.Repondre({ResultatMessage::Non});
    Lacher(outil, 0, 1, 0.75, 0.7);
    ASSERT_GT(messages.Nombre(), 0u);
    EXPECT_EQ(NombreCoursTable(), avant);
}

// The press-drag-release of a user on the teacher's grid.
TEST_F(CreationBlocManuelleCoursTest, ThePointerDrawsAPlacedCourse)
{
    TCreationBlocManuelleCours& outil = Afficher(GProf, prof2);
    const uint32_t avant = NombreCoursTable();
    QWidget* zone = Grille()->ZoneDessin();
    QTest::mousePress(zone, Qt::LeftButton, {}, Point(0, 2, 0.25, 0.2));
    QTest::mouseMove(zone, Point(0, 3, 0.7, 0.5));
    QTest::mouseMove(zone, Point(0, 4, 0.7, 0.7));
    QTest::mouseRelease(zone, Qt::LeftButton, {}, Point(0, 4, 0.7, 0.7));
    ASSERT_EQ(NombreCoursTable(), avant + 1);
    const std::vector<uint32_t> selection = Grille()->CoursSelectionnes();
    ASSERT_EQ(selection.size(), 1u);
    const TCours cours = Lire(selection.front());
    EXPECT_TRUE(CoursEstPlace(cours));
    EXPECT_EQ(cours.Duree, 3u);
    EXPECT_EQ(PlaceDeCoursDansSemaine(selection.front()).Place, 2u);
    EXPECT_EQ(outil.CoursTrace, 0u);
}

// The subject of a label: cut, coded, reused, created once.
TEST_F(CreationBlocManuelleCoursTest, TheSubjectOfALabel)
{
    const uint32_t matieres = NombreMatieres();
    EXPECT_EQ(TCreationBlocManuelleCours::MatiereDeNom("", 77), 77u);
    EXPECT_EQ(NombreMatieres(), matieres);

    const std::string long31 = "éducation physique et sportive!";
    ASSERT_EQ(QString::fromStdString(long31).size(), 31);
    const uint32_t m = TCreationBlocManuelleCours::MatiereDeNom(long31, 0);
    ASSERT_NE(m, 0u);
    EXPECT_EQ(NombreMatieres(), matieres + 1);
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMatiere), m));
    EXPECT_EQ(LibelleMatiereCourante(), QString::fromStdString(long31).left(30).toStdString());
    EXPECT_EQ(CodeMatiereCourante(), "ÉDUCAT");
    EXPECT_EQ(TCreationBlocManuelleCours::MatiereDeNom(long31, 0), m);
    EXPECT_EQ(NombreMatieres(), matieres + 1);

    // A press on a room's column makes the reservation subject, once.
    genreAffichage = GenreAffichage::Salles;
    TCreationBlocManuelleCours& outil = Afficher(GSalle, salle2);
    Presser(outil, 0, 0);
    ASSERT_EQ(outil.Etat(), TCreationBlocManuelle::ceArme);
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMatiere), outil.Matiere));
    EXPECT_EQ(LibelleMatiereCourante(), Tr("WinConstMatiereReservationSalle"));
    EXPECT_EQ(NombreMatieres(), matieres + 2);
    Lacher(outil, 0, 0, 0.25, 0.25);
    Presser(outil, 0, 0);
    EXPECT_EQ(NombreMatieres(), matieres + 2);
    Lacher(outil, 0, 0, 0.25, 0.25);
}

} // namespace
} // namespace vok::test
