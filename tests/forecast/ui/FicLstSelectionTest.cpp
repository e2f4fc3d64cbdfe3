#include "forecast/ui/FicLstSelection.h"

#include "repartition/WinServiceRepartition.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "repartition/CalculRepartition.h"

#include "controls/base/Application.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheAffEleves.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/TraitementsRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "model/records/Civilites.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "settings/InfosBase.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Disciplines.h"
#include "model/records/GenresRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "councils/WinEleveConseil.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "support/EcolePlacement.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test_fic_lst_selection {

constexpr double Heure = 1.0 / 24;

// Read-only base while it lives.
struct ConsultationDeTest {
    ConsultationDeTest() { EntrerModeConsultation(); }
    ~ConsultationDeTest() { QuitterModeConsultation(); }
};

// Two teachers of two disciplines, each with 18 h of contribution and 1 h of extra hours.
class ListeSelectionTest : public vok::test::EcolePlacement {
protected:
    ListeSelectionTest() : EcolePlacement(0) { AvecCoursDeLEcole = false; }
    void SetUp() override
    {
        EcolePlacement::SetUp();
        filtres = FiltresListeSelection();
        maths = Discipline("MATHS");
        lettres = Discipline("LETTRES");
        Professeur(prof1, maths);
        Professeur(prof2, lettres);
        ASSERT_TRUE(CreerMatiere("MAT", "Mathématiques"));
        matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    void TearDown() override
    {
        FiltresListeSelection() = filtres;
        EcolePlacement::TearDown();
    }
    static uint32_t Discipline(const char* nom)
    {
        EXPECT_TRUE(CreerDiscipline(nom));
        return XiNumeroCourant(cadre::Handle(TableDiscipline));
    }
    static void Professeur(uint32_t professeur, uint32_t discipline)
    {
        ASSERT_TRUE(cadre::Chercher(TableProfesseur, professeur));
        auto* p = static_cast<TProfesseur*>(cadre::Handle(TableProfesseur));
        p->Discipline = discipline;
        p->QuotiteService = 18 * Heure;
        p->AHE = 0;
        p->Decharge = 0;
        p->MaxHeuresServices = 1 * Heure;
        ASSERT_TRUE(XiModifier(p));
    }
    uint32_t Service(uint32_t discipline, bool requise, double heures, uint32_t professeur)
    {
        EXPECT_TRUE(CreerServiceRepartition(true, 0, matiere));
        const uint32_t s = XiNumeroCourant(ServiceRepartitionCourant());
        EXPECT_TRUE(ModifierDisciplineServiceRepartitionCourant(discipline));
        ServiceRepartitionCourant()->ProfDeLaDiscipline = requise ? 1 : 0;
        XiModifier(ServiceRepartitionCourant());
        EXPECT_TRUE(ModifierDureeServiceRepartitionCourant(heures * Heure));
        if (professeur != 0)
            EXPECT_TRUE(ModifierProfesseurServiceRepartitionCourant(professeur));
        return s;
    }
    static std::vector<uint32_t> Listes(const TServicesChoixProfesseur& choix, const TFiltresListeSelection& f)
    {
        std::vector<uint32_t> r;
        for (const TLigneListeSelection& l : ConstruireLignesProfesseurs(choix, f))
            r.push_back(l.Nom.empty() ? 0 : l.Article);
        return r;
    }
    // The students chosen for class 1 through the students window's hook, `repondre` acting on the window; the
    // number of windows shown in `fenetres`.
    std::vector<uint32_t> ChoisirPourClasse1(const std::function<void(TFicheListeSelection&)>& repondre, int& fenetres)
    {
        std::vector<uint32_t> choisis;
        fenetres = vok::test::RepondreAuxModales(
            [&] { choisis = CrochetsDeLaFicheAffEleves().ChoisirEleves(QPoint(10, 10), "Élèves", 2, classe1); },
            [&](QWidget& m) { repondre(dynamic_cast<TFicheListeSelection&>(m)); });
        return choisis;
    }
    TFiltresListeSelection filtres;
    uint32_t maths = 0, lettres = 0, matiere = 0;
};

// The nameless teacher is always listed; the disciplines filter keeps the services' discipline; the free
// filter drops a teacher whose used hours reach contribution plus extra hours (19 h), not one below.
TEST_F(ListeSelectionTest, FiltersOfTheTeacherRows)
{
    const uint32_t s = Service(maths, false, 1, 0);
    Service(maths, false, 18, prof1);
    const TServicesChoixProfesseur choix = RassemblerServicesChoixProfesseur({s}, false);
    TFiltresListeSelection f;
    f.Matieres = false;
    EXPECT_EQ(Listes(choix, f), (std::vector<uint32_t>{0, prof1}));
    Service(maths, false, 1, prof1); // 19 h used: full
    EXPECT_EQ(Listes(choix, f), (std::vector<uint32_t>{0}));
    f.Libres = false;
    f.Disciplines = false;
    const std::vector<uint32_t> tous = Listes(choix, f);
    EXPECT_NE(std::find(tous.begin(), tous.end(), prof2), tous.end());
    EXPECT_EQ(std::count(tous.begin(), tous.end(), 0u), 1);
}

// A teacher the allocation would refuse for a service is listed in red with his reasons: here the one who
// does not teach its subject; the nameless teacher never.
TEST_F(ListeSelectionTest, TeacherWhoCannotTakeTheServicesIsRedWithHisReasons)
{
    ASSERT_TRUE(AjouterRelationProfMatiere(prof1, matiere));
    const uint32_t s = Service(maths, false, 1, 0);
    const std::vector<TLigneListeSelection> lignes =
        ConstruireLignesProfesseurs(RassemblerServicesChoixProfesseur({s}, false), {false, false, false, false, false});
    const auto ligne = [&lignes](uint32_t p) {
        const auto it = std::find_if(lignes.begin(), lignes.end(),
                                     [p](const TLigneListeSelection& l) { return !l.Nom.empty() && l.Article == p; });
        return it == lignes.end() ? TLigneListeSelection{} : *it;
    };
    ASSERT_EQ(ligne(prof1).Article, prof1);
    ASSERT_EQ(ligne(prof2).Article, prof2);
    EXPECT_EQ(ligne(prof1).Couleur, 0u);
    EXPECT_EQ(ligne(prof1).CausesEchec, 0);
    EXPECT_EQ(ligne(prof2).Couleur, 0xFFu);
    EXPECT_NE(ligne(prof2).CausesEchec & (1u << CauseEchecRepartition::PasDeProfPourMatiere), 0u);
    for (const TLigneListeSelection& l : lignes)
        if (l.Nom.empty())
            EXPECT_EQ(l.Couleur, 0u);
    EXPECT_FALSE(CalculRepartitionEnCours());
}

// Two required disciplines: the nameless teacher alone, whatever the filters; one: only its teachers.
TEST_F(ListeSelectionTest, RequiredDisciplines)
{
    TFiltresListeSelection aucun{false, false, false, false, false};
    const uint32_t a = Service(maths, true, 1, 0), b = Service(lettres, true, 1, 0);
    EXPECT_EQ(Listes(RassemblerServicesChoixProfesseur({a, b}, false), aucun), (std::vector<uint32_t>{0}));
    EXPECT_EQ(Listes(RassemblerServicesChoixProfesseur({a}, false), aucun), (std::vector<uint32_t>{0, prof1}));
}

// The comment only for services of one discipline.
TEST_F(ListeSelectionTest, CommentOnlyForOneDiscipline)
{
    const uint32_t a = Service(maths, false, 2, 0), b = Service(lettres, true, 1, 0);
    EXPECT_TRUE(CommentaireChoixProfesseur(RassemblerServicesChoixProfesseur({a, b}, false)).empty());
    EXPECT_FALSE(CommentaireChoixProfesseur(RassemblerServicesChoixProfesseur({a}, false)).empty());
}

// The chosen teacher given to a father: proposed, to it and its son, locked and the wished teacher cleared;
// wished, to the father alone, its teacher cleared and not given. No teacher (0, the placeholder teacher or
// the one not designated) clears the proposed teacher and keeps the wished one, or clears the wished one,
// the placeholder alone keeping the proposed teacher. A son listed alone, or consultation mode: nothing.
TEST_F(ListeSelectionTest, ChosenTeacherGivenToTheFatherAndItsSons)
{
    namespace E = EtatServiceRepartition;
    constexpr uint8_t HS = CauseEchecRepartition::HSMaxProfAtteint;
    struct Apres {
        uint32_t professeur, initial;
        uint8_t etat, cause;
    };
    const Apres avant{prof2, prof2, E::Attribue, HS};
    struct Cas {
        bool propose, consultation, seulFils;
        uint32_t choisi;
        Apres pere, fils;
    };
    const uint32_t sansNom = ProfesseurSansNom(), nonDesigne = ProfesseurNonDesigne();
    ASSERT_NE(sansNom, 0u);
    ASSERT_NE(nonDesigne, 0u);
    const Apres verrouille{prof1, 0, E::VerrouilleRepart, 0}, libere{0, prof2, E::NonAttribue, 0};
    const Cas cas[] = {
        {true, false, false, prof1, verrouille, verrouille},
        {true, false, false, 0, libere, libere},
        {true, false, false, sansNom, libere, libere},
        {true, false, false, nonDesigne, libere, libere},
        {false, false, false, prof1, {0, prof1, E::NonAttribue, 0}, avant},
        {false, false, false, 0, {prof2, 0, E::Attribue, HS}, avant},
        {false, false, false, sansNom, {prof2, 0, E::Attribue, HS}, avant},
        {false, false, false, nonDesigne, {0, 0, E::NonAttribue, 0}, avant},
        {true, false, true, prof1, avant, avant},
        {true, true, false, prof1, avant, avant},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.propose << c.consultation << c.seulFils << " " << c.choisi);
        const uint32_t pere = Service(maths, false, 2, 0);
        ASSERT_TRUE(CreerServiceRepartition(false, pere, matiere));
        const uint32_t fils = XiNumeroCourant(ServiceRepartitionCourant());
        for (uint32_t n : {pere, fils}) {
            ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, n));
            TServiceRepartition* s = ServiceRepartitionCourant();
            s->Professeur = avant.professeur;
            s->ProfInitial = avant.initial;
            s->EtatService = avant.etat;
            s->CauseEchec = avant.cause;
            ASSERT_TRUE(XiModifier(s));
        }
        EntreeFichierBase(0).SetModifie(false);
        std::optional<ConsultationDeTest> consultation;
        if (c.consultation)
            consultation.emplace();
        const bool change = !c.consultation && !c.seulFils;
        EXPECT_EQ(AffecterProfesseurServicesRepartition({c.seulFils ? fils : pere}, c.choisi, c.propose), change);
        EXPECT_EQ(EntreeFichierBase(0).Modifie(), change);
        for (const auto& [n, attendu] : {std::pair{pere, c.pere}, std::pair{fils, c.fils}}) {
            SCOPED_TRACE(n == pere ? "father" : "son");
            ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, n));
            // Copies: the record is packed.
            const TServiceRepartition& s = *ServiceRepartitionCourant();
            const uint32_t professeur = s.Professeur, initial = s.ProfInitial;
            const uint8_t etat = s.EtatService, cause = s.CauseEchec;
            EXPECT_EQ(professeur, attendu.professeur);
            EXPECT_EQ(initial, attendu.initial);
            EXPECT_EQ(etat, attendu.etat);
            EXPECT_EQ(cause, attendu.cause);
        }
    }
}

// Adding to class 1: the other class only, folded, its row first; an empty name sorts after the others.
TEST_F(ListeSelectionTest, StudentTreeOfTheOtherClasses)
{
    vok::test::AjouterEleveDeTest("Zola", "Emile", classe1);
    const uint32_t sansNom = vok::test::AjouterEleveDeTest("", "Anne", classe2);
    const uint32_t bruno = vok::test::AjouterEleveDeTest("Bruno", "Paul", classe2);
    const std::vector<TLigneListeSelection> lignes = ConstruireArbreEleves(2, classe1, false, FiltresListeSelection());
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].Genre, 2);
    EXPECT_EQ(lignes[0].Article, classe2);
    EXPECT_EQ(lignes[0].Affichee, 1);
    EXPECT_EQ(lignes[1].Article, bruno);
    EXPECT_EQ(lignes[2].Article, sansNom);
    EXPECT_EQ(lignes[1].Affichee, 0);
}

// Down from nothing goes to the last row and stays there; Up goes back one row.
TEST_F(ListeSelectionTest, ArrowKeysStayWithinTheList)
{
    TFicheListeSelection f;
    f.ListeSelection->SetRowCount(4); // the title row and three rows
    const auto appuyer = [&f](int touche) {
        f.ToucheListe(touche);
        EXPECT_EQ(touche, 0);
        return f.ListeSelection->LigneSelectionnee(1);
    };
    EXPECT_EQ(appuyer(Qt::Key_Down), 3u);
    EXPECT_EQ(appuyer(Qt::Key_Down), 3u);
    EXPECT_EQ(appuyer(Qt::Key_Up), 2u);
}

// Validated with the nameless teacher's row or the teacher's, asked to confirm: the wished teacher is
// cleared or given; in consultation mode the box says it cannot be and nothing changes.
TEST_F(ListeSelectionTest, ValidatedTeacherIsGivenUnlessReadOnly)
{
    struct Cas {
        bool consultation;
        bool sansNom;
        uint32_t attendu; // the wished teacher after; prof2 stands for "unchanged"
    };
    FiltresListeSelection().Matieres = false;
    for (const Cas& c : {Cas{false, false, prof1}, Cas{false, true, 0}, Cas{true, false, prof2}}) {
        SCOPED_TRACE(testing::Message() << c.consultation << c.sansNom);
        const uint32_t s = Service(maths, false, 1, 0);
        ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, s));
        ASSERT_TRUE(ModifierProfInitialServiceRepartitionCourant(prof2));
        vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
        std::optional<ConsultationDeTest> consultation;
        if (c.consultation)
            consultation.emplace();
        const int n = vok::test::RepondreAuxModales(
            [&] { EXPECT_EQ(ExecuterFicheListeSelection({s}, false), !c.consultation); },
            [&](QWidget& m) {
                auto& f = dynamic_cast<TFicheListeSelection&>(m);
                // Rows: the nameless teacher ("Aucun" sorts first), then prof1 of the services' discipline.
                ASSERT_EQ(f.ListeSelection->RowCount(), 3);
                EXPECT_FALSE(f.MemoCommentaire->isHidden());
                f.ListeSelection->SelectionnerLigne(c.sansNom ? 1 : 2);
                f.ListeSelection->SurSelection(f.ListeSelection);
                ASSERT_TRUE(f.BtnValider->isEnabled());
                QTest::mouseClick(f.BtnValider, Qt::LeftButton);
            });
        EXPECT_EQ(n, 1);
        EXPECT_EQ(messages.Contient(TraduireCle("FicLstSelectionConsultation")), c.consultation);
        consultation.reset();
        ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, s));
        const uint32_t initial = ServiceRepartitionCourant()->ProfInitial;
        EXPECT_EQ(initial, c.attendu);
    }
}

// The own loop: nothing without a fill routine; an empty list not shown, its routine called instead; one
// window at a time, each opening freeing the previous; validate, cancel, the window's deactivation and the
// application's end each end it.
TEST_F(ListeSelectionTest, OwnLoopEndsOnEachWayOut)
{
    EXPECT_EQ(OuvrirListeSelection({}), 2);
    int vides = 0, fermetures = 0, lignes = 0;
    TOuvertureListeSelection o;
    o.Remplir = [&lignes](TFicheListeSelection&) { return lignes; };
    o.ListeVide = [&vides] { ++vides; };
    o.Fermeture = [&fermetures](TFicheListeSelection&, int32_t) { ++fermetures; };
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { EXPECT_EQ(OuvrirListeSelection(o), 2); }, [](QWidget&) {}), 0);
    EXPECT_EQ(vides, 1);
    lignes = 3;
    QPointer<TFicheListeSelection> precedente;
    QWidget autre;
    const std::pair<int32_t, std::function<void(TFicheListeSelection&)>> cas[] = {
        {1, [](TFicheListeSelection& f) { QTest::mouseClick(f.BtnValider, Qt::LeftButton); }},
        {2, [](TFicheListeSelection& f) { QTest::mouseClick(f.BtnAnnuler, Qt::LeftButton); }},
        {2, [&autre](TFicheListeSelection&) {
             autre.show();
             autre.activateWindow();
         }},
        {2, [](TFicheListeSelection&) { Application()->Terminate(); }},
    };
    for (const auto& c : cas) {
        const int32_t attendu = c.first;
        const auto& repondre = c.second;
        fermetures = 0;
        const int n = vok::test::RepondreAuxModales([&] { EXPECT_EQ(OuvrirListeSelection(o), attendu); }, [&](QWidget& m) {
            auto& f = dynamic_cast<TFicheListeSelection&>(m);
            EXPECT_TRUE(precedente.isNull());
            repondre(f);
        });
        Application()->Reprendre();
        autre.hide();
        EXPECT_EQ(n, 1);
        EXPECT_EQ(fermetures, 1);
        precedente = FicheListeSelection();
        ASSERT_FALSE(precedente.isNull());
        EXPECT_TRUE(precedente->isHidden());
    }
}

// Adding students to class 1 from the students window's hook: the class row unfolds and empties the
// selection, a student is validated; the in-place command's flag is as before, set or not.
TEST_F(ListeSelectionTest, StudentsChosenThroughTheStudentsWindowHook)
{
    const uint32_t bruno = vok::test::AjouterEleveDeTest("Bruno", "Paul", classe2);
    vok::test::AjouterEleveDeTest("Durand", "Anne", classe2);
    for (const bool drapeau : {false, true}) {
        SCOPED_TRACE(drapeau);
        std::optional<TRoutineDeListeGardee> garde;
        if (drapeau)
            garde.emplace();
        int n = 0;
        const std::vector<uint32_t> choisis = ChoisirPourClasse1(
            [&](TFicheListeSelection& f) {
                TQxSkinListe& l = *f.ListeSelection;
                ASSERT_EQ(l.RowCount(), 2); // the title and the folded class
                int touche = Qt::Key_Down;
                f.ToucheListe(touche);
                EXPECT_EQ(l.RowCount(), 4);
                EXPECT_EQ(l.NombreLignesSelectionnees(), 0);
                EXPECT_FALSE(f.BtnValider->isEnabled());
                touche = Qt::Key_Down; // the last student
                f.ToucheListe(touche);
                touche = Qt::Key_Up;
                f.ToucheListe(touche);
                ASSERT_TRUE(f.BtnValider->isEnabled());
                QTest::mouseClick(f.BtnValider, Qt::LeftButton);
            },
            n);
        EXPECT_EQ(n, 1);
        EXPECT_EQ(choisis, (std::vector<uint32_t>{bruno}));
        EXPECT_EQ(RoutineSaisieDeListeEnCours(), drapeau);
    }
}

// The meetings command for the selected teachers asks for students: nothing to offer says so and creates
// nothing; otherwise the students of no class, then only the classes the teachers meet, folded; the chosen
// student meets each teacher.
TEST_F(ListeSelectionTest, StudentsForNewMeetingsOfTheSelectedTeachers)
{
    ASSERT_TRUE(CreerSessionRencontre("Réunion", InfosBase().DateDebutAnnee + 60, 1020, 120, 10, 0));
    vok::test::GardeValeur session(SessionRencontreCourante(), XiNumeroCourant(cadre::Handle(TableSessionRencontre)));
    Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    Cours(2, {{GProf, prof2}, {GClasse, classe2}});
    const uint32_t ana = vok::test::AjouterEleveDeTest("Alain", "Ana", classe1);
    ASSERT_TRUE(CreerResponsable("ALAIN", "", "", CiviliteSansLibelle()));
    const uint32_t pere = XiNumeroCourant(cadre::Handle(TableResponsable));
    ASSERT_TRUE(CreerResponsablesEleve(ana));
    ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(pere));
    // The main window, not opened here, shows the teachers.
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return GenreAffichageRencontres::Professeurs; });
    const auto rencontres = [] { return NombreRencontresDeLaSession(SessionRencontreCourante()); };

    // PROF2's class has no student.
    CrochetsDesAffichagesRencontres().SelectionnerProfesseurs({prof2});
    {
        vok::test::MessagesEnregistres messages;
        EXPECT_EQ(vok::test::RepondreAuxModales([] { CreerNouvellesRencontres(); }, [](QWidget&) {}), 0);
        EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("WinAffRencontreCreationImpossible") + "|" +
                                                              TraduireCle("WinAffRencontreLesProfesseursRencontrentToutesClasse")});
        EXPECT_EQ(rencontres(), 0u);
    }

    vok::test::AjouterEleveDeTest("Bruno", "Paul", classe2);
    vok::test::AjouterEleveDeTest("Sans", "Zoé", 0);
    CrochetsDesAffichagesRencontres().SelectionnerProfesseurs({prof1});
    const int n = vok::test::RepondreAuxModales([] { CreerNouvellesRencontres(); }, [&](QWidget& m) {
        auto& f = dynamic_cast<TFicheListeSelection&>(m);
        TQxSkinListe& l = *f.ListeSelection;
        ASSERT_EQ(l.RowCount(), 3); // the title, the student of no class, 6A folded
        int touche = Qt::Key_Down;  // the last row: 6A unfolds
        f.ToucheListe(touche);
        ASSERT_EQ(l.RowCount(), 4);
        EXPECT_FALSE(f.BtnValider->isEnabled());
        touche = Qt::Key_Down;
        f.ToucheListe(touche);
        ASSERT_TRUE(f.BtnValider->isEnabled());
        QTest::mouseClick(f.BtnValider, Qt::LeftButton);
    });
    EXPECT_EQ(n, 1);
    ASSERT_EQ(rencontres(), 1u);
    EXPECT_EQ(RencontresDuProfesseurDansSession(SessionRencontreCourante(), prof1, false).size(), 1u);
    EXPECT_EQ(RencontresEleveDansSession(SessionRencontreCourante(), ana).size(), 1u);
    ViderSelectionGenre(GenreAffichageRencontres::Professeurs);
}

// For a part in the data workgroup: the students of no class first, then the part's class unfolded less the
// students of its partition's parts (or only of the part itself, the partition filter off).
TEST_F(ListeSelectionTest, StudentTreeForAPart)
{
    const uint32_t sansClasse = vok::test::AjouterEleveDeTest("Seul", "Jean", 0);
    const uint32_t dansPartie = vok::test::AjouterEleveDeTest("Abel", "Marc", classe1);
    const uint32_t horsPartie = vok::test::AjouterEleveDeTest("Blanc", "Léa", classe1);
    ASSERT_TRUE(CreerRelationRessourceEleve(partie1, dansPartie, 3));
    const auto articles = [&](const TFiltresListeSelection& f) {
        std::vector<uint32_t> r;
        for (const TLigneListeSelection& l : ConstruireArbreEleves(3, partie2, true, f))
            r.push_back(l.Article);
        return r;
    };
    TFiltresListeSelection f;
    EXPECT_EQ(articles(f), (std::vector<uint32_t>{sansClasse, classe1, horsPartie}));
    f.HorsPartition = false;
    f.ElevesSansClasse = false;
    EXPECT_EQ(articles(f), (std::vector<uint32_t>{classe1, dansPartie, horsPartie}));
}

// The option columns show the label of the option whose number they carry, "Autre Option" the others; in the
// window the sort follows the chosen columns (an empty text last) and keeps the chosen student; the pop-up
// of an option column offers the twelve numbers, its own marked, and a choice sorts again.
TEST_F(ListeSelectionTest, OptionColumnsOfTheStudentsTree)
{
    vok::test::GardeValeur options(OptionsColonnesEleves(), std::array<uint32_t, 3>{1, 2, 3});
    vok::test::GardeValeur tri(ColonnesTriListeSelection(), std::array<std::string, 2>{});
    ASSERT_TRUE(CreerMatiere("ANG", "Anglais"));
    const uint32_t anglais = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("ESP", "Espagnol"));
    const uint32_t espagnol = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t bruno = vok::test::AjouterEleveDeTest("Bruno", "Paul", classe2);
    const uint32_t durand = vok::test::AjouterEleveDeTest("Durand", "Anne", classe2);
    const uint32_t martin = vok::test::AjouterEleveDeTest("Martin", "Léo", classe2);
    ASSERT_TRUE(CreerRelationMatiereEleve(espagnol, bruno, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(anglais, bruno, 2));
    ASSERT_TRUE(CreerRelationMatiereEleve(matiere, bruno, 4));
    ASSERT_TRUE(CreerRelationMatiereEleve(anglais, durand, 1));
    const struct {
        uint32_t eleve;
        const char* colonne;
        const char* attendu;
    } textes[] = {{bruno, "Opt1", "Espagnol"},       {bruno, "Opt2", "Anglais"}, {durand, "Opt1", "Anglais"},
                  {martin, "Opt1", ""},              {bruno, "Nom", "Bruno"},    {durand, "Prenom", "Anne"},
                  {bruno, "Autre Option", "Mathématiques"}, {durand, "Autre Option", ""}};
    for (const auto& t : textes)
        EXPECT_EQ(TexteColonneListeSelection(t.eleve, t.colonne), t.attendu) << t.colonne;
    int n = 0;
    const std::vector<uint32_t> choisis = ChoisirPourClasse1(
        [&](TFicheListeSelection& f) {
            TQxSkinListe& l = *f.ListeSelection;
            EXPECT_EQ(f.Caption(), TexteTraduit("FicLstSelectionEleves"));
            EXPECT_EQ(l.NombreColonnes(), 6);
            ASSERT_EQ(l.NombreTris(), 2);
            EXPECT_EQ(l.LibelleTri(1), TexteTraduit("WinConstTri1"));
            EXPECT_EQ(l.LibelleTri(2), TexteTraduit("WinConstTri2"));
            EXPECT_EQ(l.LibelleExtraction().Caption(), QStringLiteral("3"));
            int touche = Qt::Key_Down; // the folded class unfolds
            f.ToucheListe(touche);
            ASSERT_EQ(l.RowCount(), 5);
            EXPECT_EQ(l.LibelleExtraction().Caption(), QStringLiteral("3")) << "the students, not the rows";
            l.SelectionnerLigne(3); // Durand, by name
            l.SurSelection(&l);
            ASSERT_TRUE(f.BtnValider->isEnabled());
            // Sorted on the first option: Anglais, Espagnol, then the student without it.
            l.AffecterColonneDeTri(1, "Opt1");
            l.SurTrierColonnes(&l, {});
            EXPECT_EQ(ColonnesTriListeSelection()[0], "Opt1");
            ASSERT_EQ(l.NombreLignesSelectionnees(), 1);
            EXPECT_EQ(l.LigneSelectionnee(1), 2u);
            f.RemplirMenuOptions(1);
            ASSERT_NE(f.PopUpSelection, nullptr);
            const QList<QAction*> items = f.PopUpSelection->actions();
            ASSERT_EQ(items.size(), 12);
            EXPECT_TRUE(items[0]->isChecked());
            EXPECT_FALSE(items[1]->isChecked());
            // The first column shows option 2: Bruno's Anglais first, Durand kept chosen, now last but one.
            items[1]->trigger();
            EXPECT_EQ(OptionsColonnesEleves()[0], 2u);
            ASSERT_EQ(l.NombreLignesSelectionnees(), 1);
            EXPECT_EQ(l.LigneSelectionnee(1), 3u);
            QTest::mouseClick(f.BtnValider, Qt::LeftButton);
        },
        n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(choisis, (std::vector<uint32_t>{durand}));
}

// In the councils workgroup a class's council students come first, then the others, an empty name last in
// its group, a council student in bold type's place; without a resource the council students are left out.
TEST_F(ListeSelectionTest, CouncilStudentsFirstAndLeftOutWithoutResource)
{
    vok::test::GardeValeur groupe(EtatAffRessource().GroupeDeTravail, GroupeDeTravailAff::Conseils);
    const uint32_t sansNom = vok::test::AjouterEleveDeTest("", "Anne", classe2);
    const uint32_t abel = vok::test::AjouterEleveDeTest("Abel", "Marc", classe2);
    const uint32_t zola = vok::test::AjouterEleveDeTest("Zola", "Emile", classe2);
    ASSERT_TRUE(CreerEleveConseil("Zola", classe2));
    ASSERT_TRUE(ChangerEleveDeEleveConseilCourant(zola));
    const auto articles = [&](uint32_t ressource) {
        std::vector<uint32_t> r;
        for (const TLigneListeSelection& l : ConstruireArbreEleves(2, ressource, false, FiltresListeSelection()))
            r.push_back(l.Article);
        return r;
    };
    EXPECT_EQ(articles(classe1), (std::vector<uint32_t>{classe2, zola, abel, sansNom}));
    EXPECT_EQ(articles(0), (std::vector<uint32_t>{classe2, abel, sansNom}));
}

// The students of one class, all listed without a class row, two columns and one sort key without label,
// sorted by name though the tree's option columns were chosen; the chosen student is given back; no class, no
// window.
TEST_F(ListeSelectionTest, StudentsOfOneClass)
{
    vok::test::GardeValeur tri(ColonnesTriListeSelection(), std::array<std::string, 2>{"Opt1", "Opt2"});
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { EXPECT_TRUE(ChoisirElevesDeClasse(QPoint(10, 10), 0).empty()); },
                                            [](QWidget&) {}),
              0);
    vok::test::AjouterEleveDeTest("Zola", "Emile", classe1);
    const uint32_t abel = vok::test::AjouterEleveDeTest("Abel", "Marc", classe1);
    vok::test::AjouterEleveDeTest("Bruno", "Paul", classe2);
    std::vector<uint32_t> choisis;
    const int n = vok::test::RepondreAuxModales([&] { choisis = ChoisirElevesDeClasse(QPoint(10, 10), classe1); },
                                                [&](QWidget& m) {
                                                    auto& f = dynamic_cast<TFicheListeSelection&>(m);
                                                    TQxSkinListe& l = *f.ListeSelection;
                                                    EXPECT_EQ(f.Caption(), TexteTraduit("FicLstSelectionElevesDe") + " 6A");
                                                    ASSERT_EQ(l.RowCount(), 3);
                                                    EXPECT_EQ(l.NombreColonnes(), 2);
                                                    EXPECT_EQ(l.NombreTris(), 1);
                                                    EXPECT_TRUE(l.LibelleTri(1).isEmpty());
                                                    l.SelectionnerLigne(1);
                                                    l.SurSelection(&l);
                                                    QTest::mouseClick(f.BtnValider, Qt::LeftButton);
                                                });
    EXPECT_EQ(n, 1);
    EXPECT_EQ(choisis, (std::vector<uint32_t>{abel}));
}

// Fewer rows to show before scrolling make a shorter list; without their routines the ghost information is
// empty and the typed search finds no row, with them it is theirs.
TEST_F(ListeSelectionTest, VisibleRowsGhostAndParseRoutines)
{
    std::map<int32_t, int32_t> hauteurs;
    for (const int32_t visibles : {15, 25, 0}) {
        TOuvertureListeSelection o;
        o.Remplir = [](TFicheListeSelection&) { return 30; };
        if (visibles != 0)
            o.LignesVisibles = [visibles] { return visibles; };
        vok::test::RepondreAuxModales([&] { OuvrirListeSelection(o); }, [&](QWidget& m) {
            auto& f = dynamic_cast<TFicheListeSelection&>(m);
            TQxSkinListe& l = *f.ListeSelection;
            hauteurs[visibles] = l.height();
            if (visibles == 0) {
                EXPECT_EQ(l.SurAccederInfoFantome(&l, 1, 1), "");
                EXPECT_EQ(l.SurParseur(&l, "A"), -1);
                f.InfoFantome = [](int32_t, int32_t ligne) { return std::to_string(ligne); };
                f.Parseur = [](const std::string&) { return 4; };
                EXPECT_EQ(l.SurAccederInfoFantome(&l, 1, 2), "2");
                EXPECT_EQ(l.SurParseur(&l, "A"), 4);
            }
            QTest::mouseClick(f.BtnAnnuler, Qt::LeftButton);
        });
    }
    const int32_t ligne = FicheListeSelection()->ListeSelection->Liste()->HauteurLigneGrille(1) + 1;
    EXPECT_EQ(hauteurs[25] - hauteurs[15], 10 * ligne);
    EXPECT_LT(hauteurs[0], hauteurs[15]);
}

} // namespace test_fic_lst_selection
