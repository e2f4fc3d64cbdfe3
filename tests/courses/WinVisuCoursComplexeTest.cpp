// The session resources changed from the complex course view, without its window: a father of two teachers
// with a group of two classes, a class shared out by a generated partition and a room; two sessions.

#include "courses/FixtureCommandesCours.h"

#include "courses/WinVisuCoursComplexe.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cstring>

namespace test_visu_cours_complexe {

using namespace vok::test;

// The father course holds both teachers, the group, both classes and the room, while each session
// starts with its own teacher alone. The tests move the father's other resources into and out of
// the sessions. SetUp also replaces hooks so that verifier switches and placement states leave a
// trace; the placement itself still runs.
class VisuCoursComplexeTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        // Stands for the main menu's switch (the interface is not started by the core's test programs).
        Installer(CrochetsDeLaFusion().LireVerificateurActif, [this] { return verificateur; });
        // Each switch is recorded as well as applied. The final value alone could not show that
        // the verifier was off in between.
        Installer(CrochetsDeLaFusion().FixerVerificateurActif, [this](bool v) {
            verificateur = v;
            etatsVerificateur.push_back(v);
        });
        // The placement stays the real one; its states are recorded on the way.
        auto placer = CrochetsDesOperationsCours().PlacerCours;
        // The previous hook was copied beforehand and is captured by value. Calling through the
        // hook table from in here would call this wrapper again without end.
        Installer(CrochetsDesOperationsCours().PlacerCours, [this, placer](uint32_t cours, uint8_t etat, uint32_t place,
                                                                           bool extrait, uint8_t periode,
                                                                           const S& semaines) {
            // Recorded before the real placement runs, so the list follows the order of the
            // requests.
            etatsPlaces.push_back(etat);
            if (placer)
                placer(cours, etat, place, extrait, periode, semaines);
        });

        pere = CoursDe(trimestres);
        // Four steps leave room for two sessions of two steps, at places 0 and 2.
        Changer(pere, [](TCours& c) { c.Duree = 4; });
        for (const char* nom : {"MARTIN", "BERNARD"})
            profs.push_back(Professeur(nom));
        c1 = Classe("3A");
        c2 = Classe("3B");
        salle = Salle("S101");
        EXPECT_TRUE(CreerPartition("Langues", c1, GenreGeneration::PourMatiere));
        // The creation leaves the new partition as the current record. Its number must be read
        // before another creation moves that position; the parts and groups below follow the same
        // pattern.
        langues = XiNumeroCourant(cadre::Handle(TablePartition));
        for (const char* nom : {"ALL", "ESP"}) {
            EXPECT_TRUE(CreerPartieDeClasse(nom, c1, langues, false));
            parties.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
        }
        EXPECT_TRUE(groupes::CreerGroupe("3AB"));
        groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        // The group consists of exactly these two classes, so a session holding both has the group
        // complete.
        EXPECT_TRUE(CreerRelationGroupeComposante(groupe, c1, GenreRessource::Classe));
        EXPECT_TRUE(CreerRelationGroupeComposante(groupe, c2, GenreRessource::Classe));
        for (uint32_t p : profs)
            Relation(pere, GenreRessource::Professeur, p);
        Relation(pere, GenreRessource::Groupe, groupe);
        Relation(pere, GenreRessource::Classe, c1);
        Relation(pere, GenreRessource::Classe, c2);
        Relation(pere, GenreRessource::Salle, salle);
        // The sessions differ in place, state and weeks: the first is imposed at place 0 in weeks
        // A, the second not placed at place 2 every week. A change that mixed up or reset these
        // values would then be noticed.
        for (size_t i = 0; i < 2; ++i) {
            const uint32_t f = CoursDe(trimestres);
            Famille(pere, f);
            Changer(f, [i](TCours& c) {
                c.Duree = 2;
                c.Place = uint32_t(i) * 2;
                c.Etat = i == 0 ? EtatCours::Impose : EtatCours::NonPlace;
                c.EstExtrait = 1;
                c.Periode = i == 0 ? PeriodeCours::SemaineA : PeriodeCours::SemaineAB;
            });
            // Teacher i goes to session i, so the two sessions share no resource at the start.
            Relation(f, GenreRessource::Professeur, profs[i]);
            fils.push_back(f);
        }
    }
    bool Tient(uint32_t cours, uint8_t genre, uint32_t ressource)
    {
        return ChercherRelationDansSemaines(genre, ressource, cours, true, false, S::Toutes());
    }
    // The record but for the fields a resource change may touch.
    static void ComparerPosition(const TCours& avant, const TCours& apres)
    {
        EXPECT_EQ(uint32_t(apres.Place), uint32_t(avant.Place));
        EXPECT_EQ(uint32_t(apres.Etat), uint32_t(avant.Etat));
        EXPECT_EQ(uint32_t(apres.Periode), uint32_t(avant.Periode));
        EXPECT_EQ(uint32_t(apres.EstExtrait), uint32_t(avant.EstExtrait));
        // The whole set of weeks is compared byte for byte, so a single lost or added week fails.
        EXPECT_EQ(std::memcmp(&apres.DomainePotentiel, &avant.DomainePotentiel, sizeof avant.DomainePotentiel), 0);
    }
    // A course outside the family holding a part of the partition.
    uint32_t CoursAvecPartie(uint32_t partie)
    {
        // This course is not joined to the father by Famille, which is what makes its use of the
        // part count as elsewhere.
        const uint32_t autre = CoursDe(trimestres);
        Relation(autre, GenreRessource::Partie, partie);
        return autre;
    }
    // Starts on, so the tests can tell a restored switch from one left off.
    bool verificateur = true;
    std::vector<bool> etatsVerificateur;
    std::vector<uint8_t> etatsPlaces;
    // Record numbers, not pointers; they stay usable when the tables' current records move.
    uint32_t pere = 0, c1 = 0, c2 = 0, salle = 0, langues = 0, groupe = 0;
    // The indices belong together: fils[0] has profs[0], and parties[0] is ALL, parties[1] ESP.
    std::vector<uint32_t> profs, fils, parties;
};

TEST_F(VisuCoursComplexeTest, AddingTheLastClassOfAGroupAddsTheGroupAtTheSamePlace)
{
    MessagesEnregistres messages;
    // A copy of the record from before the change, against which the position is compared after
    // each addition.
    const TCours avant = Lu(fils[0]);
    // AjouterRessourceSeance takes no course argument and acts on the current one, so a lookup
    // comes before each addition.
    ASSERT_TRUE(ChercherCours(fils[0]));
    EXPECT_TRUE(AjouterRessourceSeance(GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c1));
    // One class out of two is not enough to bring the group in.
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Groupe, groupe));
    ComparerPosition(avant, Lu(fils[0]));
    // The session is current again after the change, although the work on its relations and
    // placement may have moved the table.
    EXPECT_EQ(CoursCourant(), fils[0]);
    // Taken off as not placed (state 4), then put back in its own state.
    ASSERT_GE(etatsPlaces.size(), 2u);
    EXPECT_EQ(etatsPlaces.front(), EtatCours::NonPlace);
    EXPECT_EQ(etatsPlaces.back(), EtatCours::Impose);
    // The other class of the group completes it: the group comes with both classes.
    ChercherCours(fils[0]);
    EXPECT_TRUE(AjouterRessourceSeance(GenreRessource::Classe, c2));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Groupe, groupe));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c2));
    ComparerPosition(avant, Lu(fils[0]));
    // Additions that succeed show no box, not even when the group is added along with the class.
    EXPECT_EQ(messages.Nombre(), 0u);
    // The verifier was off for the changes and is back on.
    EXPECT_TRUE(verificateur);
    // The list must contain an off state. Without this check, a verifier that was never switched
    // would pass as well.
    EXPECT_NE(std::find(etatsVerificateur.begin(), etatsVerificateur.end(), false), etatsVerificateur.end());
}

TEST_F(VisuCoursComplexeTest, RefusedAdditionsLeaveTheSessionAndSayWhy)
{
    MessagesEnregistres messages;
    ASSERT_TRUE(ChercherCours(fils[1]));
    ASSERT_TRUE(AjouterRessourceSeance(GenreRessource::Classe, c1));
    ChercherCours(fils[1]);
    ASSERT_TRUE(AjouterRessourceSeance(GenreRessource::Salle, salle));
    // Taken after the two additions that succeed, so from here on each refusal must leave the
    // session exactly like this.
    const TCours avant = Lu(fils[1]);
    const std::vector<uint32_t> relations = RelationsDuCours(fils[1]);
    // Already held; a part of a held class shares its pupils.
    struct Cas {
        uint8_t genre;
        uint32_t ressource;
        const char* cle;
    };
    // A class already held has a text of its own. The room and the part of a held class share the
    // general one.
    const Cas cas[] = {
        {GenreRessource::Classe, c1, "FicCrsCoClasseEstdejaDansCours"},
        {GenreRessource::Salle, salle, "FicCrsCoEstdejaDansCours"},
        {GenreRessource::Partie, parties[0], "FicCrsCoEstdejaDansCours"},
    };
    for (const Cas& c : cas) {
        ChercherCours(fils[1]);
        // Clearing per case makes the count of 1 below stand for this refusal alone.
        messages.Effacer();
        EXPECT_FALSE(AjouterRessourceSeance(c.genre, c.ressource)) << c.cle;
        ASSERT_EQ(messages.Nombre(), 1u) << c.cle;
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle(c.cle));
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
        // A refusal leaves the session current too, as a success does.
        EXPECT_EQ(CoursCourant(), fils[1]);
    }
    ComparerPosition(avant, Lu(fils[1]));
    // Held by the father only through a group.
    const uint32_t c3 = Classe("3C");
    EXPECT_TRUE(groupes::CreerGroupe("3C seule"));
    const uint32_t g3 = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    EXPECT_TRUE(CreerRelationGroupeComposante(g3, c3, GenreRessource::Classe));
    // The father gets the group without a direct relation to 3C. Adding that relation would take
    // away the reason for this refusal.
    Relation(pere, GenreRessource::Groupe, g3);
    ChercherCours(fils[1]);
    // Asked directly, the check returns the reason as text, so no box has to be examined.
    EXPECT_EQ(RefusRessourceSeance(GenreRessource::Classe, c3), TraduireCle("FicCrsCoManipulerViaGroupe"));
    // A sister session at the same places holds it: the name, then the text.
    const uint32_t s2 = Salle("S202");
    // The father must hold the room first, so that what stands in the way is the sister session
    // and not a room foreign to the course.
    Relation(pere, GenreRessource::Salle, s2);
    const uint32_t soeur = CoursDe(trimestres);
    Famille(pere, soeur);
    // Two steps from place 2, every week: the same span as fils[1], so one room cannot serve both.
    Changer(soeur, [](TCours& c) {
        c.Duree = 2;
        c.Place = 2;
        c.Etat = EtatCours::NonPlace;
        c.Periode = PeriodeCours::SemaineAB;
    });
    Relation(soeur, GenreRessource::Salle, s2);
    ChercherCours(fils[1]);
    messages.Effacer();
    EXPECT_FALSE(AjouterRessourceSeance(GenreRessource::Salle, s2));
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{"S202 " + TraduireCle("FicCrsCoDisponiblePourCours")});
    // One comparison at the end covers all the refusals above, since any relation added or lost on
    // the way would still show.
    EXPECT_EQ(RelationsDuCours(fils[1]), relations);
    ComparerPosition(avant, Lu(fils[1]));
}

TEST_F(VisuCoursComplexeTest, ReplacingAGroupSwapsItsComponentsAndEmptyGroupsAreRefused)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    EXPECT_TRUE(groupes::CreerGroupe("3B seule"));
    // This group shares 3B with the first one. Replacing the first by it must drop 3A and keep 3B,
    // which tells a swap of components from a plain removal.
    const uint32_t g2 = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    EXPECT_TRUE(CreerRelationGroupeComposante(g2, c2, GenreRessource::Classe));
    EXPECT_TRUE(groupes::CreerGroupe("Vide"));
    const uint32_t vide = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    const TCours avant = Lu(fils[0]);
    // A 0 as the resource to replace means an addition, and the question is worded accordingly.
    // The replacement further down passes the old group and gets the other wording.
    ASSERT_TRUE(ConfirmerRemplacementRessourceSeance(GenreRessource::Groupe, 0, groupe, fils[0]));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte,
              TraduireCle("FicCrsCoVoulezvous") + " " + TraduireCle("FicCrsCoAjouterRessourceSelectionnee"));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c2));
    messages.Effacer();
    ASSERT_TRUE(ConfirmerRemplacementRessourceSeance(GenreRessource::Groupe, groupe, g2, fils[0]));
    EXPECT_EQ(messages.Recus[0].Texte,
              TraduireCle("FicCrsCoVoulezvous") + " " + TraduireCle("FicCrsCoremplacerRessourceSelection"));
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Groupe, groupe));
    // 3A came in through the old group and is no component of the new one.
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Classe, c1));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Classe, c2));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Groupe, g2));
    ComparerPosition(avant, Lu(fils[0]));
    // A group without component never comes in; a No leaves the session.
    const std::vector<uint32_t> relations = RelationsDuCours(fils[0]);
    // The list is cleared so that index 0 is the refusal itself. Reading it with at(0) makes a
    // missing message fail cleanly instead of reading past the end.
    messages.Effacer();
    EXPECT_FALSE(ConfirmerRemplacementRessourceSeance(GenreRessource::Groupe, g2, vide, fils[0]));
    EXPECT_EQ(messages.Recus.at(0).Texte, TraduireCle("FicCrsCoCeGroupeNaPasComposante"));
    // A No is set for this one question, which must leave the relations as they were.
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(ConfirmerRemplacementRessourceSeance(GenreRessource::Salle, 0, salle, fils[0]));
    EXPECT_EQ(RelationsDuCours(fils[0]), relations);
    // Confirmations off: no box is shown, the answer is yes.
    PreferencesUtilisateur().AfficherConfirmations = false;
    messages.Effacer();
    EXPECT_TRUE(ConfirmerRemplacementRessourceSeance(GenreRessource::Salle, 0, salle, fils[0]));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Salle, salle));
    // The question still reaches the recorder once, but marked as not to be shown.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_FALSE(messages.Recus[0].Afficher);
}

TEST_F(VisuCoursComplexeTest, RemovingAnEntryAndAMoveRefusedByTheSecondSession)
{
    MessagesEnregistres messages;
    ASSERT_TRUE(ChercherCours(fils[0]));
    ASSERT_TRUE(AjouterRessourceSeance(GenreRessource::Salle, salle));
    ChercherCours(fils[1]);
    // Both sessions can hold the room because they occupy different places, 0 to 1 and 2 to 3.
    ASSERT_TRUE(AjouterRessourceSeance(GenreRessource::Salle, salle));
    // The first session's room moved to the second, which holds it already: it goes back to the first.
    ChercherCours(fils[0]);
    // A move is a removal followed by an addition, with no undo in between. When the second
    // session refuses, the caller has to add the room back to the first, as the lines below do.
    RetirerRessourceSeance(GenreRessource::Salle, salle);
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Salle, salle));
    ChercherCours(fils[1]);
    EXPECT_FALSE(AjouterRessourceSeance(GenreRessource::Salle, salle));
    ChercherCours(fils[0]);
    EXPECT_TRUE(AjouterRessourceSeance(GenreRessource::Salle, salle));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Salle, salle));
    // An entry of the context: its genre comes from the entry's kind.
    ContexteCours contexte;
    // The context is initialised before it is filled, and this one describes the first session.
    InitialiserContexteCours(contexte);
    RemplirContexteRessourcesCours(fils[0], false, contexte, S::Toutes());
    // The entry found is a pointer into this context, so the search comes after the filling and
    // the pointer is not used again after the removal.
    const TNoeudContexte* entree = ChercherNoeudDeRessource(GenreRessource::Salle, salle, contexte.Noeuds);
    ASSERT_NE(entree, nullptr);
    RetirerRessourceEntree(*entree, contexte);
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Salle, salle));
    // Removing the entry affects the session the context was filled from; its sister keeps the
    // same room.
    EXPECT_TRUE(Tient(fils[1], GenreRessource::Salle, salle));
    // The chooser offers the father's rooms free for the session.
    ContexteCours duPere;
    // A second context, filled from the father, because the chooser picks among the father's
    // resources and not among those the session already has.
    InitialiserContexteCours(duPere);
    RemplirContexteRessourcesCours(pere, false, duPere, S::Toutes());
    // The room is offered although fils[1] still holds it, as that session lies at other places.
    EXPECT_EQ(RessourcesDisponiblesPourSeance(duPere, GenreNoeud::Salle, fils[0]), std::vector<uint32_t>{salle});
}

TEST_F(VisuCoursComplexeTest, APartitionUsedElsewhereLeavesOnlyThisCoursesSessions)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    // Each session receives a different part, so taking the partition off later has to reach both.
    for (size_t i = 0; i < 2; ++i) {
        ChercherCours(fils[i]);
        ASSERT_TRUE(AjouterRessourceSeance(GenreRessource::Partie, parties[i]));
    }
    // Generated and of a class of the father, used nowhere else: new.
    EXPECT_FALSE(PartitionUtiliseeAilleurs(langues, pere));
    EXPECT_TRUE(PartitionNouvelle(langues, pere));
    // One relation from an outside course is enough to turn both answers round.
    const uint32_t autre = CoursAvecPartie(parties[0]);
    EXPECT_TRUE(PartitionUtiliseeAilleurs(langues, pere));
    EXPECT_FALSE(PartitionNouvelle(langues, pere));

    ContexteCours contexte;
    InitialiserContexteCours(contexte);
    RemplirContexteRessourcesCours(pere, false, contexte, S::Toutes());
    TPartitionsVisuCours partitions;
    // Counts the callback's runs. It should rise with each change made and stay put for refused or
    // pointless calls.
    int notifications = 0;
    // Shown: each missing part gets an entry.
    ASSERT_TRUE(ChangerPartition(&contexte, partitions, 0, false, true, langues, [&] { ++notifications; }));
    // Showing a partition asks nothing; the questions in this test come with taking one off.
    EXPECT_EQ(messages.Nombre(), 0u);
    for (uint32_t p : parties)
        EXPECT_NE(ChercherNoeudDeRessource(GenreRessource::Partie, p, contexte.Noeuds), nullptr);
    ASSERT_EQ(partitions.Affichees.NombreElements, 1);
    // The same partition twice: nothing.
    EXPECT_FALSE(ChangerPartition(&contexte, partitions, langues, false, true, langues, [&] { ++notifications; }));
    // Without a context nothing can be changed, and the call returns false.
    EXPECT_FALSE(ChangerPartition(nullptr, partitions, langues, false, true, 0, [&] { ++notifications; }));
    // Refused: nothing moves.
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(ChangerPartition(&contexte, partitions, langues, false, true, 0, [&] { ++notifications; }));
    EXPECT_TRUE(Tient(fils[0], GenreRessource::Partie, parties[0]));
    // Still the single call from showing the partition: the repeated choice, the null context and
    // the No have not added one.
    EXPECT_EQ(notifications, 1);
    // Taken off with the texts of a partition used elsewhere.
    messages.Effacer();
    // Here the old partition is langues and the new one 0, which means taking it off. Because
    // another course uses it, the question has its own title and text.
    ASSERT_TRUE(ChangerPartition(&contexte, partitions, langues, false, true, 0, [&] { ++notifications; }));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicVisuCoursComplexeSupprimerPartitionUtiliseesAilleurs"));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("FicVisuCoursComplexeSupprimerPartitionUtiliseesAilleursTitre"));
    EXPECT_FALSE(Tient(fils[0], GenreRessource::Partie, parties[0]));
    EXPECT_FALSE(Tient(fils[1], GenreRessource::Partie, parties[1]));
    // The removal stops at this family of courses; the outside course keeps its part.
    EXPECT_TRUE(Tient(autre, GenreRessource::Partie, parties[0]));
    for (uint32_t p : parties)
        EXPECT_EQ(ChercherNoeudDeRessource(GenreRessource::Partie, p, contexte.Noeuds), nullptr);
    EXPECT_EQ(partitions.Affichees.NombreElements, 0);
    EXPECT_EQ(notifications, 2);
    EXPECT_TRUE(verificateur);
    // The class's question for a class.
    ChangerPartition(&contexte, partitions, 0, false, false, langues, nullptr);
    messages.Effacer();
    // Compared with the earlier removal the fourth argument is true, and the title becomes the
    // class's. A null callback is accepted here.
    ChangerPartition(&contexte, partitions, langues, true, true, 0, nullptr);
    EXPECT_EQ(messages.Recus.at(0).Titre, TraduireCle("FicVisuCoursComplexeSupprimerClasseTitre"));
}

TEST_F(VisuCoursComplexeTest, ANewPartitionNeedsAGenerationKindAndTheClassInTheCourse)
{
    struct Cas {
        uint8_t generation;
        bool classeDuPere;
        bool nouvelle;
    };
    // The kinds 1 and 5 are accepted and their neighbours 0 and 6 refused, which pins both ends of
    // the range. The last case has a kind within the range but a class the father does not hold.
    const Cas cas[] = {{0, true, false}, {1, true, true}, {5, true, true}, {6, true, false}, {2, false, false}};
    uint32_t n = 0;
    for (const Cas& c : cas) {
        const uint32_t classe = c.classeDuPere ? c1 : c2;
        // The counter gives each partition a name of its own, P1 to P5.
        const std::string nom = "P" + std::to_string(++n);
        // The class made for the last case is called 4P5 and is linked to no course, so it cannot
        // belong to the father.
        ASSERT_TRUE(CreerPartition(nom, c.classeDuPere ? c1 : Classe("4" + nom), c.generation));
        const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
        (void)classe;
        EXPECT_EQ(PartitionNouvelle(partition, pere), c.nouvelle) << int(c.generation) << " " << c.classeDuPere;
    }
}

TEST_F(VisuCoursComplexeTest, TheChooserSortsByClassPartitionAndPartAndKeepsItsChecks)
{
    EXPECT_TRUE(CreerPartition("Demi", c2, GenreGeneration::PourDedoublement));
    const uint32_t demi = XiNumeroCourant(cadre::Handle(TablePartition));
    // Created as G2 then G1, so the order G1, G2 expected below cannot be the order of creation.
    for (const char* nom : {"G2", "G1"})
        EXPECT_TRUE(CreerPartieDeClasse(nom, c2, demi, false));
    // A partition without parts: it does not appear among the expected lines.
    EXPECT_TRUE(CreerPartition("Vide", c2, 0));
    TTableauIndices classes, choisies, affichees;
    // Given in the reverse of the name order.
    classes.Ajouter(c2);
    classes.Ajouter(c1);
    choisies.AjouterTrie(demi);
    // The null last argument means there are no earlier lines, so the checks come from choisies,
    // where Demi alone is set.
    const std::vector<TLignePartition> lignes = LignesPartitions(classes, choisies, affichees, nullptr);
    std::vector<std::string> textes;
    for (const TLignePartition& l : lignes)
        textes.push_back(TexteLignePartition(l));
    // Each level is indented by three more spaces. The checks below use these positions: 1 is
    // Langues and 5 is Demi.
    const std::vector<std::string> attendus = {"3A", "   Langues", "      <ALL>", "      <ESP>",
                                               "3B", "   Demi",    "      <G1>",  "      <G2>"};
    EXPECT_EQ(textes, attendus);
    // Strictly rising keys mean that no two lines share one, and that the key order is the display
    // order.
    for (size_t i = 1; i < lignes.size(); ++i)
        EXPECT_LT(lignes[i - 1].Cle, lignes[i].Cle) << i;
    EXPECT_FALSE(lignes[1].Cochee);
    EXPECT_TRUE(lignes[5].Cochee);
    int choisissables = 0;
    for (const TLignePartition& l : lignes)
        choisissables += LignePartitionChoisissable(l) ? 1 : 0;
    // Two of the eight lines can be chosen, as many as there are partition lines.
    EXPECT_EQ(choisissables, 2);
    // A partition shown on its own account is left out; a chosen one stays.
    affichees.AjouterTrie(langues);
    affichees.AjouterTrie(demi);
    // Langues is shown and not chosen, so it goes with its two parts and the heading 3A. What
    // stays is 3B, Demi, G1 and G2, since Demi is chosen as well as shown.
    EXPECT_EQ(LignesPartitions(classes, choisies, affichees, nullptr).size(), 4u);
    // A rebuild carries the checks; applying them changes the chosen partitions.
    std::vector<TLignePartition> modifiees = lignes;
    modifiees[1].Cochee = true;
    modifiees[5].Cochee = false;
    // choisies still names Demi at this point, so the result shows that the checks on the lines
    // passed in win over the stored choice.
    const std::vector<TLignePartition> refaites = LignesPartitions(classes, choisies, TTableauIndices(), &modifiees);
    EXPECT_TRUE(refaites[1].Cochee);
    EXPECT_FALSE(refaites[5].Cochee);
    // Returns true because the choice really changes, from Demi to Langues.
    EXPECT_TRUE(AppliquerLignesPartitions(refaites, choisies));
    ASSERT_EQ(choisies.NombreElements, 1);
    // Elements are numbered from 1, so this is the first and sole one.
    EXPECT_EQ(choisies.Element(1), langues);
    // The key: class x 10^8 + partition x 10^5 + part.
    EXPECT_EQ(ClePartition(c1, langues, parties[1]) - ClePartition(c1, langues, 0),
              ClePartition(0, 0, parties[1]));
    // A class alone leaves the lower eight digits at zero. Class 2, partition 3 and part 4, for
    // example, give 200300004. The three numbers stay apart as long as a part is below 100000 and
    // a partition below 1000.
    EXPECT_EQ(ClePartition(c1, 0, 0) % 100000000, 0);
}

} // namespace test_visu_cours_complexe
