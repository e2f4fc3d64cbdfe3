// What the complex course editor does to the sessions, without its window: a father of three teachers, a
// class shared out by two partitions, a group of two classes and a room.

#include "courses/FixtureCommandesCours.h"

#include "courses/SeancesCoursComplexe.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/calendar/Alternances.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRessourceLibre.h"
#include "model/courses/WinRubri.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/PreferencesUtilisateur.h"
#include "forecast/tables/WinPonderation.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/WinMatiere.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace test_seances_cours_complexe {

using namespace vok::test;

// Cells are found from the offset past the titles, plus the scroll. With no scroll, x=64 is 19
// into column 0 and falls in the left half, while x=65 is 20 in and falls in the right half.
// Scrolled by 40, x=65 gives 60, which is column 1, right half.
TEST(SeancesCoursComplexeCoup, TheHitTestFindsTheColumnRowAndHalf)
{
    // Columns 40 wide, rows 20 high, row titles 45, column titles 46, two columns and four rows shown.
    struct Cas {
        int32_t x, y, defilement;
        bool dedans;
        int32_t colonne, ligne;
        uint8_t demi;
    };
    // The two shown columns span 80 pixels, yet x=124, offset 79, already counts as outside; so
    // does y=125 below the four rows. Scrolled by 40, x=85 gives 80 and so column 2: the column is
    // an index in the whole grid and may exceed the number shown.
    const Cas cas[] = {
        {45, 46, 0, true, 0, 0, 0},   {64, 66, 0, true, 0, 1, 0},   {65, 66, 0, true, 0, 1, 1},
        {85, 105, 0, true, 1, 2, 0},  {123, 46, 0, true, 1, 0, 1},  {124, 46, 0, false, -1, -1, 0},
        {44, 50, 0, false, -1, -1, 0}, {50, 45, 0, false, -1, -1, 0}, {50, 125, 0, false, -1, -1, 0},
        {45, 46, 40, true, 1, 0, 0},  {65, 46, 40, true, 1, 0, 1},  {85, 46, 40, true, 2, 0, 0},
    };
    for (const Cas& c : cas) {
        const TCoupGrilleSeances coup = TesterCoupGrilleSeances(c.x, c.y, c.defilement, 40, 20, 45, 46, 2, 4, 0);
        EXPECT_EQ(coup.Dedans, c.dedans) << c.x << "," << c.y << " +" << c.defilement;
        // Outside the grid only Dedans is checked, so the -1 values in the table are never
        // compared.
        if (!c.dedans)
            continue;
        EXPECT_EQ(coup.Colonne, c.colonne) << c.x << "," << c.y << " +" << c.defilement;
        EXPECT_EQ(coup.Ligne, c.ligne) << c.x << "," << c.y;
        EXPECT_EQ(coup.Demi, c.demi) << c.x << "," << c.y << " +" << c.defilement;
    }
    // The column's first shown row is added.
    EXPECT_EQ(TesterCoupGrilleSeances(50, 70, 0, 40, 20, 45, 46, 2, 4, 3).Ligne, 4);
    // A left-half drop finds week A and both weeks, never week B alone; the right half the reverse.
    EXPECT_TRUE(BlocALaLigne(0, 2, 0, 1, 0));
    // The third argument is the period (0 week A, 1 week B, 2 both) and the last two are the row
    // and the half aimed at.
    EXPECT_TRUE(BlocALaLigne(0, 2, 2, 1, 0));
    EXPECT_FALSE(BlocALaLigne(0, 2, 1, 1, 0));
    EXPECT_TRUE(BlocALaLigne(0, 2, 1, 1, 1));
    EXPECT_FALSE(BlocALaLigne(0, 2, 0, 0, 1));
    // A block starting at row 0 with a length of 2 covers rows 0 and 1. Row 2 is the first one
    // below it, so even a block of both weeks is not found there.
    EXPECT_FALSE(BlocALaLigne(0, 2, 2, 2, 0));
}

// Builds one father of four steps and three two-step sessions, each with its own teacher. The
// operations under test work on shared state (the current course, EditionSeance, the repartition
// marks), so the tests select a session and fill in the edition before each call. The hooks
// installed here let them observe effects that leave no trace in the records.
class SeancesCoursComplexeTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base one, so it has to be called explicitly, ahead of the
        // hooks and records added below.
        FixtureCommandesCours::SetUp();
        // Stands for the main menu's switch (the interface is not started by the core's test programs).
        Installer(CrochetsDeLaFusion().LireVerificateurActif, [this] { return verificateur; });
        // The setter keeps the current value and also logs each value received. The log is what
        // shows that the verifier was switched off in the middle of an operation that ends with it
        // on again.
        Installer(CrochetsDeLaFusion().FixerVerificateurActif, [this](bool v) {
            verificateur = v;
            etatsVerificateur.push_back(v);
        });
        // Stands for the repartition (not built): the calls are recorded.
        Installer(CrochetsDesSeancesCoursComplexe().ReevaluerSeancesVolatiles, [this] { ++reevaluations; });
        Installer(CrochetsDesSeancesCoursComplexe().ReconstruirePrecisionsApresSeance,
                  [this](bool ajoutee, uint32_t r, uint8_t g, uint32_t p) { reconstructions.push_back({ajoutee, r, g, p}); });
        // Marks start as intact; an operation that disturbs one aspect of the repartition turns
        // that aspect's mark off, which is what the tests look for.
        FixerMarquesRepartition(true);

        pere = CoursDe(trimestres);
        Changer(pere, [](TCours& c) { c.Duree = 4; });
        for (const char* nom : {"MARTIN", "BERNARD", "DUBOIS"})
            profs.push_back(Professeur(nom));
        c1 = Classe("3A");
        c2 = Classe("3B");
        salle = Salle("S101");
        EXPECT_TRUE(CreerPartition("Langues", c1, 0));
        // Creating a record leaves it current in its table, so its number is read at once, before
        // the next creation in that table moves the current record.
        langues = XiNumeroCourant(cadre::Handle(TablePartition));
        for (const char* nom : {"ALL", "ESP"}) {
            EXPECT_TRUE(CreerPartieDeClasse(nom, c1, langues, false));
            partiesLangues.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
        }
        EXPECT_TRUE(CreerPartition("Options", c1, 0));
        options = XiNumeroCourant(cadre::Handle(TablePartition));
        EXPECT_TRUE(CreerPartieDeClasse("LAT", c1, options, false));
        EXPECT_TRUE(groupes::CreerGroupe("3AB"));
        groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        EXPECT_TRUE(CreerRelationGroupeComposante(groupe, c1, GenreRessource::Classe));
        EXPECT_TRUE(CreerRelationGroupeComposante(groupe, c2, GenreRessource::Classe));
        for (uint32_t p : profs)
            Relation(pere, GenreRessource::Professeur, p);
        Relation(pere, GenreRessource::Groupe, groupe);
        // Both classes are linked to the father directly as well as through the group. The direct
        // link matters: a class that the father reaches only through a group is refused to a
        // session.
        Relation(pere, GenreRessource::Classe, c1);
        Relation(pere, GenreRessource::Classe, c2);
        Relation(pere, GenreRessource::Salle, salle);
        for (size_t i = 0; i < 3; ++i) {
            const uint32_t f = CoursDe(trimestres);
            Famille(pere, f);
            Changer(f, [i](TCours& c) {
                c.Duree = 2;
                // Gives places 0, 2 and 0: the first and third sessions share steps 0-1 of the
                // father, the second has steps 2-3. The tests on room candidates and copies depend
                // on this layout.
                c.Place = uint32_t(i % 2) * 2;
                c.Etat = EtatCours::NonPlace;
                c.Periode = PeriodeCours::SemaineAB;
            });
            Relation(f, GenreRessource::Professeur, profs[i]);
            fils.push_back(f);
        }
    }
    // Looks for the link over all weeks, so a resource held in only some of them counts as held.
    bool Tient(uint32_t cours, uint8_t genre, uint32_t ressource)
    {
        return ChercherRelationDansSemaines(genre, ressource, cours, true, false, S::Toutes());
    }
    // One recorded call of the precision rebuilding hook, with its arguments in the order
    // received.
    struct Reconstruction {
        bool Ajoutee;
        uint32_t Ressource;
        uint8_t Genre;
        uint32_t Professeur;
    };
    bool verificateur = true;
    std::vector<bool> etatsVerificateur;
    int reevaluations = 0;
    std::vector<Reconstruction> reconstructions;
    uint32_t pere = 0, c1 = 0, c2 = 0, salle = 0, langues = 0, options = 0, groupe = 0;
    std::vector<uint32_t> profs, fils, partiesLangues;
};

TEST_F(SeancesCoursComplexeTest, AddingAFathersResourceChecksItAndKeepsThePlace)
{
    MessagesEnregistres messages;
    // Place, state and period are set to values other than those of SetUp, so that a session put
    // back with the fixture's values instead of its own would be noticed.
    Changer(fils[0], [](TCours& c) {
        c.Etat = EtatCours::Impose;
        c.Place = 2;
        c.EstExtrait = 1;
        c.Periode = PeriodeCours::SemaineA;
    });
    const TCours avant = Lu(fils[0]);
    // The add works on the current course and takes no course number, so the session must be
    // selected first. The selection is repeated before later calls rather than relying on what the
    // previous one left current.
    ASSERT_TRUE(ChercherCours(fils[0]));
    // The class alone: the other class of the group is missing from the session.
    EXPECT_TRUE(AjouterLaRessourceNumeroDuGenreAuCoursCourant(GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c1));
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Groupe, groupe));
    const TCours apres = Lu(fils[0]);
    EXPECT_EQ(uint32_t(apres.Place), uint32_t(avant.Place));
    EXPECT_EQ(uint32_t(apres.Etat), uint32_t(avant.Etat));
    EXPECT_EQ(uint32_t(apres.Periode), uint32_t(avant.Periode));
    EXPECT_EQ(uint32_t(apres.EstExtrait), uint32_t(avant.EstExtrait));
    EXPECT_EQ(CoursCourant(), fils[0]);
    // Twice: refused, a class has its own message.
    EXPECT_FALSE(AjouterLaRessourceNumeroDuGenreAuCoursCourant(GenreRessource::Classe, c1));
    // Stops the test here if no message came, since back() on an empty list is undefined.
    ASSERT_FALSE(messages.Textes().empty());
    EXPECT_EQ(messages.Textes().back(), TraduireCle("FicCrsCoClasseEstdejaDansCours"));
    ChercherCours(fils[0]);
    AjouterLaRessourceNumeroDuGenreAuCoursCourant(GenreRessource::Salle, salle);
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Salle, salle));
    ChercherCours(fils[0]);
    EXPECT_FALSE(AjouterLaRessourceNumeroDuGenreAuCoursCourant(GenreRessource::Salle, salle));
    // Resources other than classes share a general message, so the room's refusal text differs
    // from the class's one above.
    EXPECT_EQ(messages.Textes().back(), TraduireCle("FicCrsCoEstdejaDansCours"));
    // The second class completes the group in the session: the group comes instead.
    ChercherCours(fils[0]);
    // The session already holds 3A; with 3B it has both components of 3AB, which is what brings
    // the group in. The edition then follows the group, although a class was asked for.
    EXPECT_TRUE(AjouterLaRessourceNumeroDuGenreAuCoursCourant(GenreRessource::Classe, c2));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Groupe, groupe));
    EXPECT_EQ(EditionSeance().GenreEdite, GenreRessource::Groupe);
    // The verifier was off for the changes and is back on.
    EXPECT_TRUE(verificateur);
    // The final state alone could not tell a verifier that was switched off and on again from one
    // never touched.
    EXPECT_NE(std::find(etatsVerificateur.begin(), etatsVerificateur.end(), false), etatsVerificateur.end());
    // A room change cleared the rooms' mark and re-evaluated the sessions; the group change rebuilt precisions.
    EXPECT_FALSE(MarqueRepartitionIntacte(MarqueRepartition::Salles));
    EXPECT_GE(reevaluations, 1);
    ASSERT_FALSE(reconstructions.empty());
    // The precisions are rebuilt for the teacher of the session that changed, here the first one.
    EXPECT_EQ(reconstructions.back().Professeur, profs[0]);
}

TEST_F(SeancesCoursComplexeTest, AClassHeldOnlyThroughAFathersGroupIsRefused)
{
    MessagesEnregistres messages;
    const uint32_t c3 = Classe("3C");
    EXPECT_TRUE(groupes::CreerGroupe("3C seule"));
    const uint32_t g3 = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    EXPECT_TRUE(CreerRelationGroupeComposante(g3, c3, GenreRessource::Classe));
    // Only the group is linked to the father, not 3C itself; this missing direct link is what
    // causes the refusal.
    Relation(pere, GenreRessource::Groupe, g3);
    ASSERT_TRUE(ChercherCours(fils[1]));
    // The refusal can be asked for by itself and comes back as the message text. The add below
    // runs into the same rule, returns false and leaves the session current.
    EXPECT_EQ(RefusAjoutSeance(GenreRessource::Classe, c3), TraduireCle("FicCrsCoManipulerViaGroupe"));
    EXPECT_FALSE(AjouterLaRessourceNumeroDuGenreAuCoursCourant(GenreRessource::Classe, c3));
    EXPECT_FALSE(Tient(fils[1], GenreRessource::Classe, c3));
    EXPECT_EQ(CoursCourant(), fils[1]);
}

TEST_F(SeancesCoursComplexeTest, ReplacingAGroupSwapsItsComponents)
{
    EXPECT_TRUE(groupes::CreerGroupe("3B seule"));
    const uint32_t g2 = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    EXPECT_TRUE(CreerRelationGroupeComposante(g2, c2, GenreRessource::Classe));
    ASSERT_TRUE(ChercherCours(fils[2]));
    // The second value is the resource being replaced. With 0 there is none, so the call below
    // only adds, and the group brings its two classes along.
    EditionSeance() = {GenreRessource::Groupe, 0, 2};
    ChangerRessourceDeGroupeSeance(GenreRessource::Groupe, groupe);
    EXPECT_TRUE(Tient(fils[2], GenreRessource::Groupe, groupe));
    EXPECT_TRUE(Tient(fils[2], GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[2], GenreRessource::Classe, c2));
    ChercherCours(fils[2]);
    // Now 3AB is the resource to replace. Its components are 3A and 3B, those of the new group 3B
    // alone: 3A must go, while 3B, common to both, must still be held at the end.
    EditionSeance() = {GenreRessource::Groupe, groupe, 2};
    ChangerRessourceDeGroupeSeance(GenreRessource::Groupe, g2);
    EXPECT_FALSE(Tient(fils[2], GenreRessource::Groupe, groupe));
    EXPECT_FALSE(Tient(fils[2], GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[2], GenreRessource::Classe, c2));
    EXPECT_TRUE(Tient(fils[2], GenreRessource::Groupe, g2));
    // A teacher change re-evaluates nothing.
    const int avant = reevaluations;
    ChercherCours(fils[2]);
    EditionSeance() = {GenreRessource::Professeur, profs[2], 1};
    ChangerProfesseurOuSalleSeance(profs[1]);
    EXPECT_TRUE(Tient(fils[2], GenreRessource::Professeur, profs[1]));
    EXPECT_FALSE(Tient(fils[2], GenreRessource::Professeur, profs[2]));
    EXPECT_EQ(reevaluations, avant);
}

TEST_F(SeancesCoursComplexeTest, EmptyingOnlyTheRoomsKeepsEverythingElse)
{
    ASSERT_TRUE(ChercherCours(fils[0]));
    EditionSeance() = {GenreRessource::Classe, 0, 3};
    ChangerRessourceDeGroupeSeance(GenreRessource::Classe, c1);
    ChercherCours(fils[0]);
    EditionSeance() = {GenreRessource::Salle, 0, 5};
    ChangerProfesseurOuSalleSeance(salle);
    // The class and room changes above have already touched the marks. Setting them all again
    // makes the checks below speak of the emptying alone: the rooms' mark falls, those of the
    // pupils and the subject stay.
    FixerMarquesRepartition(true);
    const TCours avant = Lu(fils[0]);
    ChercherCours(fils[0]);
    ViderSeanceCourante(OptionVidage::Salles);
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Salle, salle));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Professeur, profs[0]));
    EXPECT_EQ(uint32_t(Lu(fils[0]).Place), uint32_t(avant.Place));
    EXPECT_FALSE(MarqueRepartitionIntacte(MarqueRepartition::Salles));
    EXPECT_TRUE(MarqueRepartitionIntacte(MarqueRepartition::Eleves));
    EXPECT_TRUE(MarqueRepartitionIntacte(MarqueRepartition::Matiere));
    // Groups, classes and parts and the subject: the teacher still stays, the father's subject comes.
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    // The father needs a subject of its own before the session is emptied, since that is the value
    // the session is expected to take over.
    Changer(pere, [maths](TCours& c) { c.Matiere = maths; });
    ChercherCours(fils[0]);
    // The options are flags and can be joined, so a single call empties several aspects.
    ViderSeanceCourante(OptionVidage::Eleves | OptionVidage::Matiere);
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Professeur, profs[0]));
    EXPECT_EQ(uint32_t(Lu(fils[0]).Matiere), maths);
    EXPECT_FALSE(MarqueRepartitionIntacte(MarqueRepartition::Eleves));
    EXPECT_TRUE(verificateur);
}

TEST_F(SeancesCoursComplexeTest, DroppingAPartitionTakesItsPartsOutOfEverySession)
{
    // The first two sessions each receive a different part of the same partition, so the removal
    // has to cover all its parts and more than one session.
    for (size_t i = 0; i < 2; ++i) {
        ChercherCours(fils[i]);
        EditionSeance() = {GenreRessource::Partie, 0, 4};
        ChangerRessourceDeGroupeSeance(GenreRessource::Partie, partiesLangues[i]);
    }
    ChercherCours(fils[2]);
    EditionSeance() = {GenreRessource::Partie, 0, 4};
    // SetUp gave this partition exactly one part, so front() is valid and returns it.
    const uint32_t latin = PartiesDePartition(options).front();
    ChangerRessourceDeGroupeSeance(GenreRessource::Partie, latin);
    // Takes the father's number and goes through its sessions itself, so it does not matter that
    // the third session is current.
    RetirerPartiesDePartitionDesSeances(pere, langues);
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Partie, partiesLangues[0]));
    EXPECT_FALSE(Tient(fils[1], GenreRessource::Partie, partiesLangues[1]));
    // The other partition stays.
    EXPECT_TRUE(Tient(fils[2], GenreRessource::Partie, latin));
    EXPECT_FALSE(MarqueRepartitionIntacte(MarqueRepartition::Eleves));
    // Unlike the changes of a single session, this one ends with the father current; a caller that
    // goes on with a session must select it again.
    EXPECT_EQ(CoursCourant(), pere);
}

TEST_F(SeancesCoursComplexeTest, TheVerifierComesBackWhenAChangeThrows)
{
    // Injects a failure in the placement of the session.
    Installer(CrochetsDesOperationsCours().PlacerCours,
              [](uint32_t, uint8_t, uint32_t, bool, uint8_t, const S&) { throw std::runtime_error("échec"); });
    ASSERT_TRUE(ChercherCours(fils[0]));
    EditionSeance() = {GenreRessource::Salle, 0, 5};
    // The exception must reach the caller, and the verifier must be restored on that path too, not
    // only on a normal return.
    EXPECT_THROW(ChangerProfesseurOuSalleSeance(salle), std::runtime_error);
    EXPECT_TRUE(verificateur);
    // Starts again with the verifier off: the operation has to put back the value it found, not
    // simply switch it on. The removal of a resource places the session as well, so it meets the
    // same failing hook.
    verificateur = false;
    ChercherCours(fils[0]);
    EXPECT_THROW(SupprimerLaRessourceNumeroDuGenreDuCoursCourant(GenreRessource::Professeur, profs[0]),
                 std::runtime_error);
    EXPECT_FALSE(verificateur);
}

TEST_F(SeancesCoursComplexeTest, TheCopyPositionOfASession)
{
    // Ends the test if the hook is not installed, rather than calling an empty one further down.
    ASSERT_TRUE(CrochetsDesOperationsCours().EtatSeanceCourante);
    // The session holds its teacher at the father's first two steps: its copy goes after it, never onto it.
    ASSERT_TRUE(ChercherCours(fils[0]));
    TPositionCopie position;
    CrochetsDesOperationsCours().EtatSeanceCourante(position);
    // The session takes steps 0-1 of the four, so the first room for its two steps is 2-3. The
    // second session is there already but has another teacher, so it does not stand in the way.
    EXPECT_EQ(position.Place, 2u);
    EXPECT_EQ(position.Duree, 2u);
    ChercherCours(fils[0]);
    const uint32_t copie = DupliquerSeanceCourante(SemainesCoursCourant());
    // Zero means that no copy was made; the reads below need a real course number.
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(uint32_t(Lu(copie).CoursPere), pere);
    EXPECT_EQ(uint32_t(Lu(copie).Place), 2u);
    EXPECT_TRUE(Tient(copie, GenreRessource::Professeur, profs[0]));
    EXPECT_FALSE(MarqueRepartitionIntacte(MarqueRepartition::Seances));
    // The four steps of the father taken by the session and its copy: no place, and no copy.
    ChercherCours(fils[0]);
    CrochetsDesOperationsCours().EtatSeanceCourante(position);
    // The session at 0-1 and its copy at 2-3 use up the teacher's four steps in the father. The
    // position is then NONPLACE, and the duplication answers 0 instead of creating a course.
    EXPECT_EQ(position.Place, NONPLACE());
    ChercherCours(fils[0]);
    EXPECT_EQ(DupliquerSeanceCourante(SemainesCoursCourant()), 0u);
}

TEST_F(SeancesCoursComplexeTest, TheChoosersCandidatesAreTheFathersResourcesTheSessionMayTake)
{
    ContexteCours contexte;
    InitialiserContexteCours(contexte);
    // The context gathers the father's resources over all weeks. It is filled once, after its
    // initialisation, and serves all the candidate lists below, even after the sessions have
    // changed.
    RemplirContexteRessourcesCours(pere, true, contexte, S::Toutes());
    RemplirElementsContexte(contexte);
    PreparerCandidatsSeance(GenreNoeud::Classe, contexte, fils[0]);
    EXPECT_EQ(GenreCandidats(), GenreRessource::Classe);
    // The candidates are expected in ascending number; min and max keep the check independent of
    // the order in which the classes were created.
    EXPECT_EQ(RessourcesCandidates(), (std::vector<uint32_t>{std::min(c1, c2), std::max(c1, c2)}));
    PreparerCandidatsSeance(GenreNoeud::Groupe, contexte, fils[0]);
    EXPECT_EQ(GenreCandidats(), GenreRessource::Groupe);
    EXPECT_EQ(RessourcesCandidates(), (std::vector<uint32_t>{groupe}));
    // A class the session holds is none; a room of one occurrence that a sister holds at the same steps
    // neither, though it is one for a session at other steps.
    ChercherCours(fils[0]);
    EditionSeance() = {GenreRessource::Classe, 0, 3};
    ChangerRessourceDeGroupeSeance(GenreRessource::Classe, c1);
    ChercherCours(fils[2]);
    EditionSeance() = {GenreRessource::Salle, 0, 5};
    ChangerProfesseurOuSalleSeance(salle);
    // Another session is made current on purpose: preparing the candidates of the first one must
    // leave the current course as it was.
    ChercherCours(fils[1]);
    PreparerCandidatsSeance(GenreNoeud::Classe, contexte, fils[0]);
    EXPECT_EQ(RessourcesCandidates(), (std::vector<uint32_t>{c2}));
    EXPECT_EQ(CoursCourant(), fils[1]);
    PreparerCandidatsSeance(GenreNoeud::Salle, contexte, fils[0]);
    EXPECT_EQ(GenreCandidats(), GenreRessource::Salle);
    // The room is held by the third session at steps 0-1, the very steps of the first session. The
    // second one, at 2-3, does not overlap them and is offered the room.
    EXPECT_TRUE(RessourcesCandidates().empty());
    PreparerCandidatsSeance(GenreNoeud::Salle, contexte, fils[1]);
    EXPECT_EQ(RessourcesCandidates(), (std::vector<uint32_t>{salle}));
    // The candidate list is shared state that outlives the call that prepared it, so it is
    // released explicitly.
    LibererCandidatsSeance();
    EXPECT_TRUE(RessourcesCandidates().empty());
    ViderContexteCours(contexte);
}

TEST_F(SeancesCoursComplexeTest, TheChosenResourceIsAddedOrReplacesTheEditedOneAfterTheQuestion)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    // The preference is shared by the whole program. The guard puts the old value back at the end
    // of the scope, even when an ASSERT leaves the test early.
    GardeValeur<bool> confirmations{PreferencesUtilisateur().AfficherConfirmations, true};
    // A group without component is refused before any question.
    EXPECT_TRUE(groupes::CreerGroupe("Vide"));
    const uint32_t vide = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // An empty edition means that nothing is being replaced, so the chosen resource is to be
    // added.
    EditionSeance() = {};
    EXPECT_FALSE(AjouterOuRemplacerRessourceSeance(GenreRessource::Groupe, vide, fils[0]));
    // Exactly one message: the refusal came, and no question was shown before it.
    ASSERT_EQ(messages.Textes().size(), 1u);
    EXPECT_EQ(messages.Textes().back(), TraduireCle("FicCrsCoCeGroupeNaPasComposante"));
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Groupe, vide));
    // No to the question: nothing changes.
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(AjouterOuRemplacerRessourceSeance(GenreRessource::Classe, c1, fils[0]));
    EXPECT_EQ(messages.Textes().back(),
              TraduireCle("FicCrsCoVoulezvous") + " " + TraduireCle("FicCrsCoAjouterRessourceSelectionnee"));
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Classe, c1));
    // Added, then replaced at the same place and state.
    Changer(fils[0], [](TCours& c) {
        c.Etat = EtatCours::Impose;
        c.Periode = PeriodeCours::SemaineA;
    });
    EXPECT_TRUE(AjouterOuRemplacerRessourceSeance(GenreRessource::Classe, c1, fils[0]));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c1));
    const uint32_t c3 = Classe("3C");
    // The third class becomes a resource of the father first, as a session may take only what its
    // father holds.
    Relation(pere, GenreRessource::Classe, c3);
    // A resource number in the edition turns the same call from an addition into a replacement,
    // and the second half of the question changes with it.
    EditionSeance().RessourceEditee = c1;
    EXPECT_TRUE(AjouterOuRemplacerRessourceSeance(GenreRessource::Classe, c3, fils[0]));
    EXPECT_EQ(messages.Textes().back(),
              TraduireCle("FicCrsCoVoulezvous") + " " + TraduireCle("FicCrsCoremplacerRessourceSelection"));
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c3));
    EXPECT_EQ(uint32_t(Lu(fils[0]).Etat), uint32_t(EtatCours::Impose));
    EXPECT_EQ(uint32_t(Lu(fils[0]).Periode), uint32_t(PeriodeCours::SemaineA));
    // Place 0 is the one SetUp gave; the addition and the replacement both left it alone.
    EXPECT_EQ(uint32_t(Lu(fils[0]).Place), 0u);
    EXPECT_EQ(CoursCourant(), fils[0]);
    // The second class of the group, chosen in place of the third, completes the group: the group comes.
    ChercherCours(fils[0]);
    EditionSeance() = {GenreRessource::Classe, 0, 3};
    // The session now holds 3C and 3A. Replacing 3C by 3B leaves 3A and 3B, exactly the components
    // of 3AB.
    ChangerRessourceDeGroupeSeance(GenreRessource::Classe, c1);
    EditionSeance().RessourceEditee = c3;
    EXPECT_TRUE(AjouterOuRemplacerRessourceSeance(GenreRessource::Classe, c2, fils[0]));
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Classe, c3));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Groupe, groupe));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c2));
    EXPECT_EQ(EditionSeance().GenreEdite, GenreRessource::Groupe);
    // A class of the group put in place of the other one leaves the group incomplete: no group.
    ChercherCours(fils[1]);
    EditionSeance() = {GenreRessource::Classe, 0, 3};
    ChangerRessourceDeGroupeSeance(GenreRessource::Classe, c1);
    EditionSeance().RessourceEditee = c1;
    EXPECT_TRUE(AjouterOuRemplacerRessourceSeance(GenreRessource::Classe, c2, fils[1]));
    EXPECT_FALSE(Tient(fils[1], GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[1], GenreRessource::Classe, c2));
    EXPECT_FALSE(Tient(fils[1], GenreRessource::Groupe, groupe));
    // Without confirmations the question is not shown.
    PreferencesUtilisateur().AfficherConfirmations = false;
    // Clears the earlier messages so that front() below is the question of this last addition.
    messages.Effacer();
    EditionSeance() = {};
    EXPECT_TRUE(AjouterOuRemplacerRessourceSeance(GenreRessource::Salle, salle, fils[0]));
    ASSERT_FALSE(messages.Recus.empty());
    // The question still goes through the message function, marked as not to be shown, and its
    // default answer lets the addition go on.
    EXPECT_FALSE(messages.Recus.front().Afficher);
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Salle, salle));
    EXPECT_TRUE(verificateur);
}

TEST_F(SeancesCoursComplexeTest, ASessionsRoomSubjectWeightingAndAlternationReachTheFathersTeacherLinkWhenHisSessionsAgree)
{
    const auto precisionSalle = [this](uint32_t prof) {
        // The search makes the teacher's link in the father current, and the precision is then
        // looked up on that link; the two calls cannot be swapped.
        if (!ChercherRelationRessourceDuCours(pere, GenreRessource::Professeur, prof))
            return false;
        return ChercherPrecision(RelationCourante(), GenreRessource::Salle, salle);
    };
    const auto lienPere = [this](uint32_t prof) {
        EXPECT_TRUE(ChercherRelationRessourceDuCours(pere, GenreRessource::Professeur, prof));
        return *RelationCoursRessourceCourante();
    };
    // The first teacher has one session: the room he gets there becomes his precision in the father.
    ChercherCours(fils[0]);
    EditionSeance() = {GenreRessource::Salle, 0, 5};
    ChangerProfesseurOuSalleSeance(salle);
    EXPECT_TRUE(precisionSalle(profs[0]));
    ChercherCours(fils[0]);
    EditionSeance() = {GenreRessource::Salle, salle, 5};
    // Choosing 0 while a room is being edited removes that room without putting another in its
    // place, and the teacher's precision goes with it.
    ChangerProfesseurOuSalleSeance(0);
    EXPECT_FALSE(precisionSalle(profs[0]));
    // A teacher of two sessions: only once both have the room.
    const uint32_t autre = CoursDe(trimestres);
    Famille(pere, autre);
    Changer(autre, [](TCours& c) {
        c.Duree = 2;
        c.Place = 2;
        c.Etat = EtatCours::NonPlace;
        c.Periode = PeriodeCours::SemaineAB;
    });
    Relation(autre, GenreRessource::Professeur, profs[1]);
    for (uint32_t s : {fils[1], autre}) {
        // Checked at the start of each round: with no session in the room, then with one of the
        // two. Only after the second round do both agree.
        EXPECT_FALSE(precisionSalle(profs[1]));
        ChercherCours(s);
        EditionSeance() = {GenreRessource::Salle, 0, 5};
        ChangerProfesseurOuSalleSeance(salle);
    }
    EXPECT_TRUE(precisionSalle(profs[1]));
    // The subject, weighting and alternation of the one session of the third teacher reach his father link.
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ChercherCours(fils[2]);
    FixerMarquesRepartition(true);
    AppliquerMatiereSeance(maths, 3);
    EXPECT_EQ(uint32_t(Lu(fils[2]).Matiere), maths);
    EXPECT_EQ(uint32_t(Lu(fils[2]).ModaliteDElection), 3u);
    EXPECT_EQ(uint32_t(lienPere(profs[2]).Matiere), maths);
    EXPECT_FALSE(MarqueRepartitionIntacte(MarqueRepartition::Matiere));
    ASSERT_TRUE(CreerPonderation(2.5, 2, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    ChercherCours(fils[2]);
    const int avant = reevaluations;
    ChangerPonderationSeance(ponderation);
    EXPECT_EQ(uint32_t(Lu(fils[2]).Ponderation), ponderation);
    EXPECT_EQ(uint32_t(lienPere(profs[2]).Ponderation), ponderation);
    EXPECT_FALSE(MarqueRepartitionIntacte(MarqueRepartition::Ponderation));
    // One weighting change causes exactly one re-evaluation.
    EXPECT_EQ(reevaluations, avant + 1);
    ASSERT_TRUE(CreerAlternance("A2", 2, 1, S::Toutes()));
    const uint32_t a2 = AlternanceCourante();
    ChercherCours(fils[2]);
    ChangerAlternanceSeance(a2);
    EXPECT_EQ(uint32_t(Lu(fils[2]).Alternance), a2);
    EXPECT_EQ(uint32_t(lienPere(profs[2]).Alternance), a2);
    EXPECT_FALSE(MarqueRepartitionIntacte(MarqueRepartition::Alternance));
    // The second teacher's two sessions differ in subject: his link keeps its own.
    ChercherCours(fils[1]);
    AppliquerMatiereSeance(maths, 1);
    // Only one of his two sessions received the subject, so they disagree and the father's link is
    // left untouched.
    EXPECT_NE(uint32_t(lienPere(profs[1]).Matiere), maths);
    EXPECT_TRUE(verificateur);
}

TEST_F(SeancesCoursComplexeTest, DroppingAPartitionGivesTheFatherAndItsSonsTheirClassSortKeysAgain)
{
    // The sort is shared by later tests; a destructor resets it however this test ends.
    struct TTrisRemis {
        ~TTrisRemis() { ReinitialiserTris(); }
    } remis;
    uint8_t enAttente = 2;
    // The list must be sorted on the class column for this test, as it watches the sort key stored
    // in the courses.
    TrierListeCours(enAttente, uint8_t(IndiceColonneCours("ColCoursClasse")), 0, false, false, false);
    ASSERT_EQ(ClesDeTriSurColonne(IndiceColonneCours("ColCoursClasse")), 2);
    ChercherCours(fils[0]);
    EditionSeance() = {GenreRessource::Partie, 0, 4};
    ChangerRessourceDeGroupeSeance(GenreRessource::Partie, partiesLangues[0]);
    // The marker value is written into the stored key, so a key that differs from it afterwards
    // must have been rewritten.
    for (uint32_t c : {pere, fils[0], fils[1]})
        Changer(c, [](TCours& x) { x.ValeurTri1 = -4321; });
    // Another partition, which no session holds: no key moves.
    RetirerPartiesDePartitionDesSeances(pere, options);
    EXPECT_EQ(Lu(pere).ValeurTri1, -4321);
    RetirerPartiesDePartitionDesSeances(pere, langues);
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Partie, partiesLangues[0]));
    // The second session never held a part of the partition, yet its key is rewritten too: one
    // session losing a part is enough to refresh the father and its other sessions.
    for (uint32_t c : {pere, fils[0], fils[1]})
        EXPECT_NE(Lu(c).ValeurTri1, -4321) << c;
}

} // namespace test_seances_cours_complexe
