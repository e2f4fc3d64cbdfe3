// The services list of the allocation-by-teacher display on the offscreen platform: its rows, grouping keys
// and cumulative lines, the selection kept across rebuilds, the commands on services with their refusals,
// and the dialogs of the details and of the splitting.

#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/ui/FicSelec.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/FicAffCoursServiceRepart.h"
#include "repartition/ui/FicheRepartitionParProfesseur.h"
#include "repartition/ui/ListeServicesRepartition.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ServicesRepartitionDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

namespace test_liste_services_repartition {

using namespace vok::test;
namespace E = EtatServiceRepartition;

// Durations are held as fractions of a day, so hours are multiplied by this: 3 hours give 3 / 24 =
// 0.125. 1 / 24 has no exact binary form, which is why durations are compared with EXPECT_NEAR and
// a tolerance of 1e-9.
constexpr double Heure = 1.0 / 24;

// Takes the last subject in the order of index 0, so that a service can be created on a subject
// present in the table. An empty table gives 0.
uint32_t MatiereDeTest()
{
    const std::vector<uint32_t> matieres = cadre::NumerosDansIndex(TableMatiere, 0);
    return matieres.empty() ? 0 : matieres.back();
}

// Offers two ways to look at services: Liste() is the list inside the shown window, with its
// selection and buttons, while Table() builds separate rows to check order and totals without
// touching the window.
class ListeServicesRepartitionTest : public EcolePlacement {
protected:
    // Set in the constructor because googletest calls SetUp later: the flag already holds when
    // EcolePlacement::SetUp runs.
    ListeServicesRepartitionTest() { AvecCoursDeLEcole = false; }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerDiscipline("MATH"));
        // Each number is read from the current record right after its creation. The next creation
        // in the same table moves that record, so dMaths has to be taken before LETT is created.
        dMaths = XiNumeroCourant(cadre::Handle(TableDiscipline));
        ASSERT_TRUE(CreerDiscipline("LETT"));
        dLettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
        fiche = std::make_unique<TFicheRepartitionParProfesseur>();
        fiche->resize(1000, 600);
        fiche->PanelRepartitionParProfesseur->resize(1000, 600);
        fiche->show();
        fiche->Entrer();
        // Comes last, so that whatever the creations and the opening of the window did to the
        // modified flag, a test starts with it down.
        Vierge();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the window is left, then destroyed, and the school goes
        // last, so that no window is still there when the base class cleans up.
        fiche->Sortir();
        fiche.reset();
        EcolePlacement::TearDown();
    }
    static void Vierge() { EntreeFichierBase(Slot).SetModifie(false); }
    static bool Modifiee() { return EntreeFichierBase(Slot).Modifie(); }
    TListeServicesRepartition& Liste() { return *fiche->Services; }
    // The column and the choice of cumulative lines must be set before Reconstruire, which builds
    // the rows from them. Call it once the services exist: a service created afterwards is not
    // among the rows returned.
    TTableLignesServices Table(uint8_t colonne, bool cumuls = true)
    {
        TTableLignesServices t;
        t.Colonne = colonne;
        t.LignesCumul = cumuls;
        t.Reconstruire(true);
        return t;
    }
    // Moves the table's current record to n and returns a copy, so the result stays valid when a
    // later search moves the record again. The check is an EXPECT because googletest's fatal
    // assertions need a function returning void.
    static TServiceRepartition Lu(uint32_t n)
    {
        EXPECT_TRUE(cadre::Chercher(TableServiceRepartition, n));
        return *ServiceRepartitionCourant();
    }
    // Takes hours and converts them: Service(dMaths, 3) creates a service of 0.125 day. By default
    // it has no teacher, is unallocated and has no class. Classes are attached one by one after
    // the creation, since they need the service's number.
    static uint32_t Service(uint32_t discipline, double heures, uint32_t professeur = 0, uint8_t etat = E::NonAttribue,
                            std::vector<uint32_t> classes = {})
    {
        const uint32_t n = ServiceRepartitionDeTest(discipline, MatiereDeTest(), heures * Heure, professeur, etat);
        for (uint32_t c : classes)
            EXPECT_TRUE(AjouterClasseAuServiceRepartition(n, c));
        return n;
    }
    // Makes the teacher's contribution exactly the hours given: the two other fields are zeroed so
    // that nothing left in the record shifts the figure expected on the cumulative line. The
    // record is read, changed in place, then written back.
    static void Quotite(uint32_t professeur, double heures)
    {
        void* h = cadre::Handle(TableProfesseur);
        ASSERT_TRUE(XiLireArticle(h, professeur));
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        p->QuotiteService = heures * Heure;
        p->AHE = 0;
        p->Decharge = 0;
        ASSERT_TRUE(XiModifier(h));
    }
    // Two services grouped for one teacher; the group's head.
    static uint32_t Groupe(uint32_t a, uint32_t b)
    {
        EXPECT_TRUE(RegrouperServicesPourUnProfesseur({a, b}));
        // A service outside any group is its own father, so a result equal to a would mean that no
        // group was made.
        return PereDeServiceRepartition(a);
    }
    // A rank equal to or above NombreVisibles() means that the service has no visible row, so
    // compare it before using it with Ligne().
    size_t Rang(const TTableLignesServices& t, uint32_t service) const { return t.RangDuService(service); }

    uint32_t maths = 0, dMaths = 0, dLettres = 0;
    std::unique_ptr<TFicheRepartitionParProfesseur> fiche;
};

TEST_F(ListeServicesRepartitionTest, CumulativeLinesOfTheProposedTeacherShowTotalContributionAndDifference)
{
    Quotite(prof1, 4);
    Quotite(prof2, 3);
    Service(dMaths, 3, prof1, E::Attribue);
    Service(dMaths, 2, prof1, E::Attribue);
    Service(dMaths, 1, prof2, E::Attribue);
    // Three services and one cumulative line for each of the two teachers make the five rows
    // expected.
    const TTableLignesServices t = Table(ColonneServices::ProfPropose);
    // Two teachers, two cumulative lines, each over its teacher's rows.
    ASSERT_EQ(t.NombreVisibles(), 5u);
    struct Attendu {
        uint32_t professeur;
        double total, apport;
        std::string ecart;
    };
    const std::string ecart = TraduireCle("FicAffRepartitionParProfesseurEcart");
    // The sign is that of the contribution minus the total: prof1 has 4 - 5 = -1 hour, hence "-",
    // and prof2 has 3 - 1 = 2 hours, hence "+".
    for (const Attendu& a : {Attendu{prof1, 5, 4, ecart + "-"}, Attendu{prof2, 1, 3, ecart + "+"}}) {
        size_t rang = 0;
        // The line is looked for by its teacher and not at a fixed rank, so the test does not
        // depend on which teacher is sorted first. The bound is tested before the row is read.
        while (rang < t.NombreVisibles() && !(t.Ligne(rang).Cumul() && t.Ligne(rang).ProfPropose == a.professeur))
            ++rang;
        ASSERT_LT(rang, t.NombreVisibles());
        const TCumulServices c = t.Cumul(t.Ligne(rang));
        EXPECT_NEAR(c.Total, a.total * Heure, 1e-9);
        ASSERT_TRUE(c.AvecApport);
        EXPECT_NEAR(c.Apport, a.apport * Heure, 1e-9);
        // Only the label followed by its sign is looked for, which leaves the layout of the
        // figures free.
        EXPECT_NE(t.TexteCumul(t.Ligne(rang)).find(a.ecart), std::string::npos) << t.TexteCumul(t.Ligne(rang));
        // The teacher's own rows follow his line.
        ASSERT_LT(rang + 1, t.NombreVisibles());
        EXPECT_EQ(t.Ligne(rang + 1).ProfPropose, a.professeur);
        EXPECT_FALSE(t.Ligne(rang + 1).Cumul());
        EXPECT_EQ(t.Texte(t.Ligne(rang), ColonneServices::ProfPropose), NomCompletProfesseur(a.professeur, 3));
    }
    // Not grouping by a teacher: a total only.
    const TTableLignesServices parDiscipline = Table(ColonneServices::Discipline);
    // The three services share one discipline, so the first row is their cumulative line and
    // totals 3 + 2 + 1 = 6 hours.
    ASSERT_TRUE(parDiscipline.Ligne(0).Cumul());
    EXPECT_FALSE(parDiscipline.Cumul(parDiscipline.Ligne(0)).AvecApport);
    EXPECT_NEAR(parDiscipline.Ligne(0).DureeService, 6 * Heure, 1e-9);
    // The gap after the total by display text size.
    const std::vector<int32_t> ecarts = {2, 2, 8, 20, 29, 38, 47};
    // Text sizes start at 1 and the vector at 0: size 3 reads ecarts[2], so a gap of 8 is
    // expected.
    for (uint8_t taille = 1; taille <= 7; ++taille)
        EXPECT_EQ(EcartApresTotal(taille), ecarts[taille - 1]);
}

TEST_F(ListeServicesRepartitionTest, GroupingKeysPutRowsWithoutValueLastAndRankClassLists)
{
    // Classes by name: 6A 1, 6B 2, 6C 3, 6D 4, 6E 5.
    const uint32_t c3 = Classe("6C"), c4 = Classe("6D"), c5 = Classe("6E");
    const uint32_t sansDiscipline = Service(DisciplineSansNom(), 1);
    const uint32_t lettres = Service(dLettres, 1);
    const uint32_t trois5 = Service(dMaths, 1, 0, E::NonAttribue, {c3, c5});
    const uint32_t quatre = Service(dMaths, 1, 0, E::NonAttribue, {c4});
    // First position × 1000 + the others lumped {1, 2, 5} with {1, 3, 4}.
    const uint32_t un25 = Service(dMaths, 1, 0, E::NonAttribue, {classe1, classe2, c5});
    // Chosen against un25 because the positions after the first have the same sum: 2 + 5 and 3 + 4
    // both give 7. A key made from sums would be 1007 for both lists and would merge two different
    // groups.
    const uint32_t un34 = Service(dMaths, 1, 0, E::NonAttribue, {classe1, c3, c4});

    // Without cumulative lines the rows are the six services alone, so the last rank,
    // NombreVisibles() - 1, is that of a service.
    const TTableLignesServices d = Table(ColonneServices::Discipline, false);
    EXPECT_EQ(Rang(d, sansDiscipline), d.NombreVisibles() - 1) << "no discipline sorts last";
    EXPECT_LT(Rang(d, lettres), Rang(d, trois5)) << "LETT before MATH";

    const TTableLignesServices c = Table(ColonneServices::Classe, false);
    // The first class decides: 3 comes before 4, whatever follows it in the list.
    EXPECT_LT(Rang(c, trois5), Rang(c, quatre)) << "{3, 5} before {4}";
    EXPECT_NE(c.Ligne(Rang(c, un25)).CleDeTri, c.Ligne(Rang(c, un34)).CleDeTri);
    // Both lists begin with class 1, so the second position decides: 2 comes before 3.
    EXPECT_LT(Rang(c, un25), Rang(c, un34));
    EXPECT_EQ(c.Ligne(Rang(c, lettres)).CleDeTri, INT32_MAX) << "no class: last";
    // With cumulative lines the two lists have a line each.
    const TTableLignesServices avec = Table(ColonneServices::Classe, true);
    // The five lines are those of {3, 5}, {4}, {1, 2, 5} and {1, 3, 4}, plus one shared by
    // sansDiscipline and lettres, which both have no class and so belong together.
    EXPECT_EQ(avec.NombreVisibles(), 6u + 5u) << "four class lists and the services without class";
}

// Ranks change as soon as rows are hidden or rebuilt, so the selection is followed by service
// numbers throughout, including for a service that has no row at that moment.
TEST_F(ListeServicesRepartitionTest, SelectionSurvivesHidingCumulativeLinesAndSons)
{
    // Services of different classes: identical ones would be merged as they join a group.
    const uint32_t a = Service(dMaths, 2, 0, E::NonAttribue, {classe1}), b = Service(dMaths, 1, 0, E::NonAttribue, {classe2});
    const uint32_t seul = Service(dLettres, 3);
    const uint32_t tete = Groupe(a, b);
    ASSERT_NE(tete, 0u);
    // The head is a service of its own, created by the grouping: neither 0 nor one of the services
    // grouped.
    ASSERT_NE(tete, a);
    Liste().ReconstruireListeServices(true);
    Liste().SelectionnerServices({a, seul});
    // The numbers come back in ascending order whatever the order of the request. std::min and
    // std::max build the expected list without assuming which service has the lower number.
    ASSERT_EQ(Liste().ServicesSelectionnes(), (std::vector<uint32_t>{std::min(a, seul), std::max(a, seul)}));
    // A son without its head: no grouping nor splitting, removal offered.
    Liste().SelectionnerServices({a});
    EXPECT_FALSE(Liste().BoutonActif("BtnRegrouperPour1Prof"));
    EXPECT_FALSE(Liste().BoutonActif("BtnRepartirSurPlusieursProfs"));
    EXPECT_TRUE(Liste().BoutonActif("BtnEnleverduregroupement"));
    // The window's button has to agree with BoutonActif: the list works out what is allowed and
    // the widget must follow.
    EXPECT_TRUE(fiche->BtnEnleverduregroupement->isEnabled());
    // A father with another group's son: nothing but the launch.
    Liste().SelectionnerServices({seul, a});
    EXPECT_FALSE(Liste().BoutonActif("BtnRegrouperPour1Prof"));
    EXPECT_FALSE(Liste().BoutonActif("BtnEnleverduregroupement"));
    Liste().SelectionnerServices({seul, tete});
    // Replacing the son by its head makes the selection one of fathers only, and grouping is
    // allowed again.
    EXPECT_TRUE(Liste().BoutonActif("BtnRegrouperPour1Prof"));
    Liste().SelectionnerServices({tete});
    EXPECT_TRUE(Liste().BoutonActif("BtnRepartirSurPlusieursProfs")) << "a head of two sons";

    Liste().SelectionnerServices({a, seul});
    const std::vector<uint32_t> retenus = Liste().ServicesSelectionnes();
    const size_t visibles = Liste().Table().NombreVisibles();
    Liste().BasculerCumuls();
    // Only cumulative lines go away here. The services keep their rows, so the count drops while
    // the selection stays the same.
    EXPECT_LT(Liste().Table().NombreVisibles(), visibles);
    EXPECT_EQ(Liste().ServicesSelectionnes(), retenus);
    Liste().BasculerDeploiement();
    EXPECT_GE(Liste().Table().RangDuService(a), Liste().Table().NombreVisibles()) << "the son is hidden";
    EXPECT_EQ(Liste().ServicesSelectionnes(), retenus);
    // The rebuild is done while the son is still hidden: a selection recomputed from the visible
    // rows would lose a at this point.
    Liste().ReconstruireListeServices(true);
    EXPECT_EQ(Liste().ServicesSelectionnes(), retenus);
    // Both switches are put back. Their state is read through EtatListeServices() and not from the
    // window, so the last two checks make sure that this test leaves it as it expects to find it.
    Liste().BasculerDeploiement();
    Liste().BasculerCumuls();
    EXPECT_TRUE(EtatListeServices().LignesCumulAffichees);
    EXPECT_TRUE(EtatListeServices().ServicesDeployes);
}

TEST_F(ListeServicesRepartitionTest, CommandsChangeServicesAndMarkTheBase)
{
    // The expected values are codes: proposeAttendu is 0 for no teacher, 1 for prof1 and 2 for
    // prof2; disciplineAttendue is 0 for dMaths and 1 for dLettres; a souhaite other than 0 makes
    // prof1 the wished teacher. The codes are turned into record numbers in the checks at the end
    // of the loop.
    struct Cas {
        const char* nom;
        uint8_t etat;
        uint32_t souhaite;
        std::function<bool(uint32_t)> commande;
        uint8_t etatAttendu;
        uint32_t proposeAttendu;
        uint32_t disciplineAttendue;
    };
    const auto lock = [](uint32_t s) { return VerrouillerServices({s}); };
    const auto discipline = [this](uint32_t s) { return AffecterDisciplineAuxServices({s}, dLettres); };
    const std::vector<Cas> cas = {
        {"lock, unallocated without wished teacher", E::NonAttribue, 0, lock, E::VerrouilleRepart, 0, 0},
        {"lock, unallocated with wished teacher", E::NonAttribue, 1, lock, E::VerrouilleRepart, 1, 0},
        {"lock, allocated", E::Attribue, 0, lock, E::VerrouilleRepart, 2, 0},
        {"lock, locked", E::VerrouilleRepart, 0, lock, E::Attribue, 2, 0},
        {"discipline, unallocated", E::NonAttribue, 0, discipline, E::NonAttribue, 0, 1},
        {"discipline, failed", E::EnEchecRepart, 0, discipline, E::EnEchecRepart, 2, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The proposed teacher is prof2 and the wished one prof1, so the result tells them apart:
        // locking an unallocated service must bring in prof1, while locking an allocated one must
        // keep prof2.
        const uint32_t propose = c.etat == E::NonAttribue ? 0 : prof2;
        const uint32_t s = Service(dMaths, 1, propose, c.etat);
        if (c.souhaite != 0) {
            // The change that follows applies to the current record, which therefore has to be
            // placed on s first.
            ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, s));
            ASSERT_TRUE(ModifierProfInitialServiceRepartitionCourant(prof1));
        }
        // Cleared once the service is prepared, so that the flag read after the command can only
        // come from the command.
        Vierge();
        EXPECT_TRUE(c.commande(s));
        EXPECT_TRUE(Modifiee());
        const TServiceRepartition r = Lu(s);
        // The unary plus hands the macro a promoted copy and not the field itself; a one-byte
        // state is then printed as a number in a failure message, not as a character.
        EXPECT_EQ(+r.EtatService, c.etatAttendu);
        EXPECT_EQ(+r.Professeur, c.proposeAttendu == 0 ? 0u : c.proposeAttendu == 1 ? prof1 : prof2);
        EXPECT_EQ(+r.Discipline, c.disciplineAttendue == 0 ? dMaths : dLettres);
    }
    // A failed service keeps its state under the lock; an allocated one keeps its discipline.
    const uint32_t echec = Service(dMaths, 1, 0, E::EnEchecRepart);
    Vierge();
    VerrouillerServices({echec});
    EXPECT_EQ(+Lu(echec).EtatService, E::EnEchecRepart);
    const uint32_t attribue = Service(dMaths, 1, prof1, E::Attribue);
    // Here the refusal shows twice: the command returns false and the record read again still has
    // dMaths. In the table above, unallocated and failed services do accept the change.
    EXPECT_FALSE(AffecterDisciplineAuxServices({attribue}, dLettres));
    EXPECT_EQ(+Lu(attribue).Discipline, dMaths);

    // The discipline-teacher flag marks the base like every other command.
    Vierge();
    EXPECT_TRUE(BasculerProfDeLaDiscipline(attribue));
    EXPECT_TRUE(+Lu(attribue).ProfDeLaDiscipline);
    EXPECT_TRUE(Modifiee());
    EXPECT_FALSE(BasculerProfDeLaDiscipline(Service(DisciplineSansNom(), 1))) << "without discipline";

    // The teacher chosen in the selection list: proposed locks him, wished frees the service.
    const uint32_t libre = Service(dMaths, 1, prof2, E::Attribue);
    EXPECT_TRUE(AffecterProfesseurServicesRepartition({libre}, prof1, true));
    EXPECT_EQ(+Lu(libre).Professeur, prof1);
    EXPECT_EQ(+Lu(libre).EtatService, E::VerrouilleRepart);
    // The last argument chooses between proposed (true) and wished (false). The service was just
    // locked on prof1; naming prof2 as wished writes ProfInitial, empties Professeur and brings
    // the state back to unallocated.
    EXPECT_TRUE(AffecterProfesseurServicesRepartition({libre}, prof2, false));
    EXPECT_EQ(+Lu(libre).ProfInitial, prof2);
    EXPECT_EQ(+Lu(libre).Professeur, 0u);
    EXPECT_EQ(+Lu(libre).EtatService, E::NonAttribue);

    // Consultation mode: every command refused, nothing marked.
    Vierge();
    // Stays in scope to the end of the test, so the list is also rebuilt and its buttons read in
    // consultation mode.
    GardeValeur<uint8_t> consultation(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(VerrouillerServices({libre}));
    EXPECT_FALSE(BasculerProfDeLaDiscipline(libre));
    EXPECT_FALSE(AffecterDisciplineAuxServices({libre}, dLettres));
    EXPECT_FALSE(AffecterProfesseurServicesRepartition({libre}, prof1, true));
    EXPECT_FALSE(RegrouperServicesPourUnProfesseur({libre, attribue}));
    // Read before the list is rebuilt, so it speaks for the five refused commands alone.
    EXPECT_FALSE(Modifiee());
    Liste().ReconstruireListeServices(true);
    Liste().SelectionnerServices({libre, attribue});
    EXPECT_FALSE(Liste().BoutonActif("BtnRegrouperPour1Prof"));
    EXPECT_FALSE(Liste().BoutonActif("BtnLancerAffectation"));
    EXPECT_FALSE(fiche->BtnValiderAffectation->isEnabled());
}

TEST_F(ListeServicesRepartitionTest, GroupsAreMadeAndUndoneWithoutGroupsOfOne)
{
    const uint32_t a = Service(dMaths, 1, 0, E::NonAttribue, {classe1});
    const uint32_t b = Service(dMaths, 2, 0, E::NonAttribue, {classe2});
    const uint32_t c = Service(dMaths, 3, 0, E::NonAttribue, {Classe("6C")});
    EXPECT_TRUE(RegrouperServicesPourUnProfesseur({a, b, c}));
    const uint32_t tete = PereDeServiceRepartition(a);
    ASSERT_NE(tete, a);
    EXPECT_EQ(NombreDeFilsDeServiceRepartition(tete), 3u);
    // The head carries the sum of its sons: 1 + 2 + 3 = 6 hours.
    EXPECT_NEAR(+Lu(tete).DureeService, 6 * Heure, 1e-9);
    EXPECT_FALSE(EnleverServicesDuRegroupement({tete})) << "no son selected: nothing";
    // Two sons remain after this removal, which is still a group, so the head stays.
    EXPECT_TRUE(EnleverServicesDuRegroupement({a}));
    EXPECT_EQ(NombreDeFilsDeServiceRepartition(tete), 2u);
    // The second-to-last son removed, the group is dissolved.
    Vierge();
    // Only c would remain under the head. A group of one is not kept: c is freed along with b, and
    // the head is deleted.
    EXPECT_TRUE(EnleverServicesDuRegroupement({b}));
    EXPECT_TRUE(Modifiee());
    // All three services are checked, including c, which was not part of any removal: each must be
    // a father again and its own father.
    for (uint32_t s : {a, b, c}) {
        EXPECT_TRUE(+Lu(s).EstPere) << s;
        EXPECT_EQ(PereDeServiceRepartition(s), s);
    }
    EXPECT_FALSE(ServiceRepartitionExiste(tete));
    // Splitting a head gives its sons back.
    const uint32_t tete2 = Groupe(a, b);
    // For a head, splitting means undoing the group, not sharing out courses, so no course list
    // has to be answered here.
    EXPECT_TRUE(RepartirServicesSurPlusieursProfesseurs({tete2}, nullptr));
    EXPECT_TRUE(+Lu(a).EstPere);
    EXPECT_TRUE(+Lu(b).EstPere);
}

TEST_F(ListeServicesRepartitionTest, SplittingAndDetailsGoThroughTheCourseListFrame)
{
    const uint32_t k1 = Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t k2 = Cours(1, {{GProf, prof1}, {GClasse, classe2}});
    const uint32_t k3 = Cours(1, {{GProf, prof1}, {GClasse, classe1}});
    ASSERT_TRUE(CreerServiceRepartition(true, 0, maths));
    // The number is taken while the new service is still the current record; the additions that
    // follow refer to it by this number.
    const uint32_t service = XiNumeroCourant(ServiceRepartitionCourant());
    for (uint32_t k : {k1, k2, k3})
        ASSERT_TRUE(AjouterCoursAuServiceRepartition(service, k, Heure, TypeDomaineHebdomadaire::Toutes(), 0, prof1));
    // The service is searched again because the duration is written to the current record, which
    // the additions may have moved. Three courses of one hour each give the 3 hours set.
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, service));
    ASSERT_TRUE(ModifierDureeServiceRepartitionCourant(3 * Heure));
    ASSERT_EQ(NombreDeCoursDuService(service), 3u);
    Liste().ReconstruireListeServices(true);
    const size_t rang = Liste().Table().RangDuService(service);
    ASSERT_LT(rang, Liste().Table().NombreVisibles());
    // The pointing cursor where a click shows the courses, and there only.
    EXPECT_EQ(Liste().CurseurCellule(ColonneServices::Duree, rang), 1);
    EXPECT_EQ(Liste().CurseurCellule(ColonneServices::Matiere, rang), 0);

    // The details: the frame in a dialog, filled with the service's three courses.
    size_t lignes = 0;
    // The modal dialog holds AfficherDetails until it is closed, so the second function answers it
    // from inside and has to end with reject. The result compared with 1 is the number of dialogs
    // answered. The row count is carried out through lignes, since the frame is only examined
    // while the dialog is open.
    EXPECT_EQ(RepondreAuxModales([&] { Liste().AfficherDetails(rang, QRect(0, 0, 10, 10)); },
                                 [&](QWidget& modale) {
                                     auto* boite = qobject_cast<TQxSkinBoiteDeDialogue*>(&modale);
                                     // A fatal assertion inside the lambda leaves only the lambda,
                                     // not the test.
                                     ASSERT_NE(boite, nullptr);
                                     auto* cadreCours = qobject_cast<TCadreListeCoursServicerepart*>(boite->Cadre());
                                     ASSERT_NE(cadreCours, nullptr);
                                     lignes = cadreCours->Lignes().size();
                                     boite->reject();
                                 }),
              1);
    EXPECT_EQ(lignes, 3u);

    // Two courses ticked: they leave the service (the grouping operation merges the two it makes).
    Liste().SelectionnerServices({service});
    ASSERT_TRUE(Liste().BoutonActif("BtnRepartirSurPlusieursProfs"));
    EXPECT_EQ(RepondreAuxModales([&] { Liste().Repartir(); },
                                 [&](QWidget& modale) {
                                     auto* boite = qobject_cast<TQxSkinBoiteDeDialogue*>(&modale);
                                     ASSERT_NE(boite, nullptr);
                                     auto* cadreCours = static_cast<TCadreListeCoursServicerepart*>(boite->Cadre());
                                     cadreCours->BasculerLigne(1);
                                     cadreCours->BasculerLigne(2);
                                     ASSERT_EQ(cadreCours->Selection().size(), 2u);
                                     // The answer is given by a real click on the button, so the
                                     // test covers the path from the button to the splitting and
                                     // not just the function behind it.
                                     QTest::mouseClick(boite->Bouton(QxBYes), Qt::LeftButton, {}, QPoint(10, 10));
                                 }),
              1);
    // Three courses less the two ticked leave one, and the duration follows: 3 - 2 = 1 hour.
    EXPECT_EQ(NombreDeCoursDuService(service), 1u);
    EXPECT_NEAR(+Lu(service).DureeService, Heure, 1e-9);
    uint32_t ailleurs = 0;
    double duree = 0;
    // Only fathers other than the service are added up. A head already carries the duration of its
    // sons, so counting the sons as well would count the same hours twice. The two courses and 2
    // hours found here, with the one left behind, make up the original three.
    for (uint32_t n : cadre::NumerosDansIndex(TableServiceRepartition, 0))
        if (n != service && +Lu(n).EstPere) {
            ailleurs += NombreDeCoursDuService(n);
            duree += Lu(n).DureeService;
        }
    EXPECT_EQ(ailleurs, 2u);
    EXPECT_NEAR(duree, 2 * Heure, 1e-9);
    EXPECT_TRUE(Modifiee());
}

TEST_F(ListeServicesRepartitionTest, WishedTeachersClearedAfterTheQuestionAndFailureReasonsHinted)
{
    const uint32_t s = Service(dMaths, 1);
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, s));
    ASSERT_TRUE(ModifierProfInitialServiceRepartitionCourant(prof1));
    Liste().ReconstruireListeServices(true);
    {
        // Each recorder lives in its own block, so the answer no is gone before the answer yes is
        // set up.
        MessagesEnregistres non(ResultatMessage::Non);
        Liste().EnleverProfesseursSouhaites();
        EXPECT_TRUE(non.Contient(TraduireCle("FicAffRepartitionParProfesseurConfirmerAnnulation")));
    }
    EXPECT_EQ(+Lu(s).ProfInitial, prof1) << "answered no";
    Vierge();
    {
        MessagesEnregistres oui(ResultatMessage::Oui);
        Liste().EnleverProfesseursSouhaites();
    }
    EXPECT_EQ(+Lu(s).ProfInitial, 0u);
    EXPECT_TRUE(Modifiee());

    // A failed service gives its reason on the lock cell only.
    const uint32_t echec = Service(dMaths, 1, 0, E::EnEchecRepart);
    // The cause is written straight into the current record and saved, with no allocation run. The
    // list is rebuilt afterwards so that its rows are made from the changed record.
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, echec));
    ServiceRepartitionCourant()->CauseEchec = CauseEchecRepartition::PasDeProfPourDiscipline;
    ASSERT_TRUE(XiModifier(ServiceRepartitionCourant()));
    Liste().ReconstruireListeServices(true);
    const size_t rang = Liste().Table().RangDuService(echec);
    std::string texte;
    EXPECT_TRUE(Liste().RaisonEchec(ColonneServices::Verrou, rang, texte));
    EXPECT_EQ(texte, TraduireCle("FicAffRepartitionParProfesseurParProfcePasDeProfPourDiscipline"));
    EXPECT_FALSE(Liste().RaisonEchec(ColonneServices::Matiere, rang, texte));
    // The right column is not enough: s has not failed, so its lock cell has no reason to give.
    EXPECT_FALSE(Liste().RaisonEchec(ColonneServices::Verrou, Liste().Table().RangDuService(s), texte));
    // The failure cursor where the reason shows; none over a service of one course.
    EXPECT_EQ(Liste().CurseurCellule(ColonneServices::Verrou, rang), 24);
    EXPECT_EQ(Liste().CurseurCellule(ColonneServices::Verrou, Liste().Table().RangDuService(s)), 0);
    // The duration cell of the three-course service in the test of the details gives 1; here there
    // is no list of courses worth opening.
    EXPECT_EQ(Liste().CurseurCellule(ColonneServices::Duree, rang), 0);
}

// The discipline is chosen by code and name in the shared selection window, beside the rectangle at a third of
// the screen's width and two thirds of its height; a typed code goes to its row; the chosen discipline is given
// to the selected service and the base marked.
TEST_F(ListeServicesRepartitionTest, DisciplineChosenByCodeAndNameBesideItsRectangle)
{
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    // The order of the integer operations matters: with a height of 800, 800 / 3 * 2 gives 266 * 2
    // = 532, while 800 * 2 / 3 would give 533.
    EXPECT_EQ(RectangleChoixDiscipline(), QRect(ecran.width() / 3, ecran.height() / 3 * 2, 110, 300));
    const uint32_t s = Service(dMaths, 1);
    Liste().ReconstruireListeServices(true);
    Liste().SelectionnerServices({s});
    std::vector<std::pair<std::string, int32_t>> colonnes;
    int32_t ligneTapee = 0;
    QString titre;
    // ChoisirDiscipline does not return until the selection window is closed, so the window has to
    // be answered from its own event loop. This timer looks for it every 5 ms.
    auto* veille = new QTimer;
    veille->setInterval(5);
    QObject::connect(veille, &QTimer::timeout, [&, veille] {
        // The window may not exist yet or may still be hidden; the handler then simply waits for
        // the next tick.
        TFicheSelection* f = FicheSelection();
        if (f == nullptr || !f->isVisible())
            return;
        // Stopped before anything else so that the answer is given once, even if events are
        // processed while the window is handled. deleteLater is used because the timer is still
        // emitting the signal being handled.
        veille->stop();
        veille->deleteLater();
        titre = f->Caption();
        // Columns are numbered from 1, hence the bound included.
        for (int32_t i = 1; i <= f->ListeSelection->NombreColonnes(); ++i)
            colonnes.emplace_back(f->ListeSelection->NomColonne(i), f->ListeSelection->LargeurColonne(i));
        // The lower-case "le" has to find LETT, and the row it returns is selected before the
        // choice is validated.
        ligneTapee = f->ListeSelection->SurParseur(f->ListeSelection, "le");
        f->ListeSelection->SelectionnerLigne(uint32_t(ligneTapee));
        f->Valider();
    });
    // Has to be started before the call below, which blocks.
    veille->start();
    Liste().ChoisirDiscipline();
    EXPECT_EQ(titre, QString::fromStdString(TraduireCle("FicAffRepartitionParProfesseurDisciplines")));
    EXPECT_EQ(colonnes, (std::vector<std::pair<std::string, int32_t>>{{"1", 70}, {"2", 120}}));
    // Index 3 gives the disciplines in the order of the window's rows. Rows start at 1, so row 1
    // is ordre[0]; the check that follows keeps a row of 0 from being turned into an index.
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableDiscipline, 3);
    ASSERT_GE(ligneTapee, 1);
    EXPECT_EQ(ordre[size_t(ligneTapee - 1)], dLettres);
    EXPECT_EQ(+Lu(s).Discipline, dLettres);
    EXPECT_TRUE(Modifiee());
}

} // namespace test_liste_services_repartition
