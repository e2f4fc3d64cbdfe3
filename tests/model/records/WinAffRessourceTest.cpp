/*
 * Drives the commands of the resource lists on the test tables, with a scripted object in place of
 * the list windows and dialogs. The commands reach it through installed hooks: they ask for the
 * current list, the selected numbers and the chosen row, and it notes some of what it is asked. A
 * command test sets the selection and answers first, runs the command, then reads back the records
 * and the recorded messages. Naming, extraction and the course window's choice of a resource are
 * checked in the same setting.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/MesureTexte.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/Sites.h"
#include "framework/base/Dictionnaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test_aff_ressource {

using S = TypeDomaineHebdomadaire;
namespace G = GenreRessource;

// The list windows' side: each display genre's selection holds record numbers (a class part in the class
// list has bit 31 set); the dialogs answer what the test says.
class SelectionFactice : public TSelectionRessources {
public:
    uint8_t genreCourant = GenreAffichage::Professeurs;
    std::map<uint8_t, std::vector<uint32_t>> selections;
    // Row returned by every choice dialog. The tests count rows from 1.
    int32_t ligne = 0;
    // Each choice dialog asked for, in order; an empty list proves that a command stopped before
    // opening one.
    std::vector<TDemandeSelection> demandes;
    // The first is the head count the dialog answers with, the second the one it was offered. The
    // -1 shows that the dialog has not been opened.
    int32_t effectif = 0, effectifPropose = -1;
    int32_t reponseCase = ResultatMessage::Oui;
    // State in which the box is left when the dialog with a check box closes.
    bool coche = true;
    // Text and box label of the latest such dialog, replaced at each call.
    std::vector<std::string> cases;
    std::vector<std::pair<uint8_t, uint32_t>> montres;
    int32_t actualisations = 0;

    uint8_t GenreCourant() override { return genreCourant; }
    std::vector<uint32_t> Selection(uint8_t g) override { return selections[g]; }
    // Turns a list element into a resource. The list decides the genre unless bit 31 marks a class
    // part: in the class list 0x80000005 is part 5, while 5 is class 5.
    bool LocaliserElement(uint8_t g, uint32_t element, int32_t& rang, uint8_t& genre, uint32_t& ressource,
                          uint8_t& drapeau) override
    {
        static const std::map<uint8_t, uint8_t> genres = {{GenreAffichage::Professeurs, G::Professeur},
                                                          {GenreAffichage::Groupes, G::Groupe},
                                                          {GenreAffichage::Classes, G::Classe},
                                                          {GenreAffichage::Salles, G::Salle}};
        const auto trouve = genres.find(g);
        // A list that holds no resources locates nothing and leaves the outputs untouched.
        if (trouve == genres.end())
            return false;
        genre = (element & 0x80000000u) ? G::Partie : trouve->second;
        ressource = element & 0x7FFFFFFFu;
        rang = 1;
        drapeau = 0;
        // Besides testing that the record exists, the read leaves the table on it, for code that
        // goes on with the current record.
        return XiLireArticle(TableDeGenreRessource(genre), ressource);
    }
    int32_t Choisir(const TDemandeSelection& d) override
    {
        demandes.push_back(d);
        return ligne;
    }
    bool SaisirEffectif(int32_t& valeur) override
    {
        // The offered value is kept before the answer overwrites it, since both pass through the
        // same reference.
        effectifPropose = valeur;
        valeur = effectif;
        return true;
    }
    int32_t ConfirmerAvecCase(const std::string& texte, const std::string& caseACocher, bool& etat) override
    {
        cases = {texte, caseACocher};
        EXPECT_TRUE(etat); // checked at first
        // The box state goes back through the reference whatever button is answered, so a test can
        // combine a refusal with a checked box.
        etat = coche;
        return reponseCase;
    }
    void TrierSiColonneTriee(uint8_t, int32_t) override {}
    void Actualiser() override { ++actualisations; }
    bool MontrerRessource(uint8_t g, uint8_t genre, uint32_t ressource, uint32_t& element) override
    {
        montres.emplace_back(g, ressource);
        // Marks parts with bit 31, the reverse of what LocaliserElement undoes.
        element = ressource | (genre == G::Partie ? 0x80000000u : 0);
        return true;
    }
    // Replaces the selection of that list only; the other lists keep theirs.
    void SelectionnerSeul(uint8_t g, uint32_t element) override { selections[g] = {element}; }
    void SelectionnerToutesLesLignes() override {}
    void AbandonnerSelectionsDesGrilles() override {}
    void AfficherMasqueCours() override { ++masques; }
    int32_t masques = 0;
    void RestaurerSelectionCours() override {}
    bool EstRessourceCochee(uint8_t, uint32_t) override { return false; }
};

// Fixture that installs the scripted selection and a default display state around each test, so a
// naming mode or list option set by one test does not reach the next.
class AffRessourceTest : public vok::test::TablesDeTest {
protected:
    AffRessourceTest() : TablesDeTest(32, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The hooks hold a pointer to the selection member, so that member has to outlive them.
        crochets = std::make_unique<TInstallationCrochet<CrochetsAffRessource>>(CrochetsDeAffRessource(),
                                                                                CrochetsAffRessource{&selection, {}});
        etat = std::make_unique<TInstallationCrochet<EtatAffichageRessources>>(EtatAffRessource(),
                                                                              EtatAffichageRessources{});
    }
    void TearDown() override
    {
        // Released in the reverse order of installation, and before the tables are taken down.
        etat.reset();
        crochets.reset();
        TablesDeTest::TearDown();
    }

    // Number of the record the table stands on, which is the new one right after a creation.
    static uint32_t Courant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }
    static uint32_t Professeur(const char* nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, "Jean"));
        return Courant(TableProfesseur);
    }
    static uint32_t Salle(const char* nom)
    {
        EXPECT_TRUE(CreerSalle(nom));
        return Courant(TableSalle);
    }
    // Creates a teaching course open to all weeks and attaches the resources given. A resource
    // listed twice is attached twice, and an empty list gives a course without resources.
    static uint32_t Cours(std::initializer_list<std::pair<uint8_t, uint32_t>> ressources)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        // Taken before the resources are added, so that the returned number does not depend on
        // which course is current afterwards.
        const uint32_t cours = CoursCourant();
        TableCoursCourante()->DomainePotentiel = S::Toutes();
        EXPECT_TRUE(XiModifier(TableCoursCourante()));
        for (const auto& [genre, ressource] : ressources)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, S::DeA(1, 52)));
        return cours;
    }
    template <class T>
    static T Lire(const cadre::Table& t, uint32_t numero)
    {
        T* h = cadre::Article<T>(t);
        EXPECT_TRUE(XiLireArticle(h, numero));
        return *h;
    }

    // Declared before the hooks: members are destroyed in reverse order, so the hooks go first
    // even if TearDown has not released them.
    SelectionFactice selection;
    std::unique_ptr<TInstallationCrochet<CrochetsAffRessource>> crochets;
    std::unique_ptr<TInstallationCrochet<EtatAffichageRessources>> etat;
};

TEST_F(AffRessourceTest, NamesByGenreAndInLists)
{
    const uint32_t prof = Professeur("Martin");
    std::string texte = "inchangé";
    // The high bit of the genre is ignored, so this names the current teacher as the plain genre
    // would.
    NomRessourceCourante(0x80 | G::Professeur, 2, 0, texte);
    EXPECT_EQ(texte, NomCompletProfesseur(prof, 2));
    // An unknown genre leaves the text as it was, here the name from the previous call.
    NomRessourceCourante(9, 2, 0, texte);
    EXPECT_EQ(texte, NomCompletProfesseur(prof, 2));
    // A known genre with a missing record is different: the text is emptied.
    NomRessource(G::Salle, 9999, 0, texte, 0);
    EXPECT_TRUE(texte.empty());

    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = Courant(TableClasse);
    ASSERT_TRUE(CreerPartition("Langues", classe, 0));
    const uint32_t partition = Courant(TablePartition);
    // The creation functions need the numbers of their parents, so class, partition and part are
    // made in that order.
    ASSERT_TRUE(CreerPartieDeClasse("Groupe1", classe, partition, true));
    const uint32_t partie = Courant(TablePartieDeClasse);
    ASSERT_TRUE(groupes::CreerGroupe("LV2"));
    const uint32_t groupe = Courant(groupes::TableGroupe);

    // In the teachers' list a class shows indented, a class part in the class list's naming mode; too
    // narrow, the part takes the shorter forms, then is cut.
    EtatAffRessource().GenreListeDessinee = G::Professeur;
    NomRessourceDansListe(G::Classe, classe, 0, texte, true);
    EXPECT_EQ(texte, "      3A");
    EtatAffRessource().ModeNommageParties = 1;
    // Counts one unit per character, so the widths below can be read as text lengths.
    const TMesureTexteFixe mesure(1);
    struct Cas {
        int32_t largeur;
        const char* attendu;
    };
    // A form must be narrower than the column, not just equal to it. The full name has 22
    // characters and fits in 30 but not in 22; the next has 12 and fails at 12; Groupe1 has 7 and
    // is cut at 6 to a text of 5, dots included.
    for (const Cas& c : {Cas{30, "<3A> <Langues> Groupe1"}, Cas{22, "<3A> Groupe1"}, Cas{12, "Groupe1"},
                         Cas{6, "Gr..."}}) {
        NomRessourceAffichable(G::Partie, partie, &mesure, texte, "", false, 0, c.largeur);
        EXPECT_EQ(texte, c.attendu) << c.largeur;
    }
    // The suffix comes after the name, and 100 is wide enough for the full form.
    NomRessourceAffichable(G::Partie, partie, &mesure, texte, "!", false, 0, 100);
    EXPECT_EQ(texte, "<3A> <Langues> Groupe1!");
    // Under its class in the class list, without the class's name.
    EtatAffRessource().GenreListeDessinee = G::Classe;
    NomRessourceDansListe(G::Partie, partie, 0, texte, true);
    EXPECT_EQ(texte, "      <Langues> Groupe1");

    // In the services workgroup a group is named alone, whatever the suffix.
    EtatAffRessource().GroupeDeTravail = GroupeDeTravailAff::Services;
    NomRessourceAffichable(G::Groupe, groupe, nullptr, texte, " (2)", true, 0, 0);
    EXPECT_EQ(texte, "LV2");
    EtatAffRessource().GroupeDeTravail = 0;
    NomRessourceAffichable(G::Groupe, groupe, nullptr, texte, " (2)", true, 0, 0);
    EXPECT_EQ(texte, "LV2 (2)");

    // A text of resources: groups in brackets, parts in angle brackets in naming mode 0.
    EtatAffRessource().ModeNommageParties = 0;
    std::string liste;
    // Bit set of the genres met so far. Successive calls add to it, as they add to the text.
    uint8_t vus = 0;
    // The function names the current record, so each table is put on the wanted record first. The
    // third call below reuses the part already current.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(groupes::TableGroupe), groupe));
    AjouterNomRessourceCouranteAuTexte(G::Groupe, false, S::Toutes(), liste, vus);
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TablePartieDeClasse), partie));
    AjouterNomRessourceCouranteAuTexte(G::Partie, false, S::Toutes(), liste, vus);
    // With true as second argument the part is written without its angle brackets.
    AjouterNomRessourceCouranteAuTexte(G::Partie, true, S::Toutes(), liste, vus);
    EXPECT_EQ(liste, "[LV2], <Groupe1>, Groupe1");
    EXPECT_EQ(vus, (1 << G::Groupe) | (1 << G::Partie));
}

TEST_F(AffRessourceTest, ARoomOfSeveralOccurrencesShowsHowManyTimesTheCourseHoldsIt)
{
    const uint32_t salle = Salle("Gymnase");
    // Acts on the current room, so it must come before another room is created.
    ASSERT_TRUE(ModifierNombreDOccurencesSalleCourante(3));
    // The room is attached twice to the same course, below its limit of 3 occurrences.
    const uint32_t cours = Cours({{G::Salle, salle}, {G::Salle, salle}});
    const uint32_t simple = Salle("B12");
    ASSERT_TRUE(AjouterRessourceAuCours(cours, simple, G::Salle, S::DeA(1, 52)));
    // The count is taken for the current course, which is set here after the last attachment.
    ASSERT_TRUE(ChercherCours(cours));
    std::string texte;
    uint8_t vus = 0;
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), salle));
    AjouterNomRessourceCouranteAuTexte(G::Salle, false, S::Toutes(), texte, vus);
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), simple));
    AjouterNomRessourceCouranteAuTexte(G::Salle, false, S::Toutes(), texte, vus);
    // The 2 is the number of times the course holds the room, not its 3 occurrences. A room with a
    // single occurrence gets no count.
    EXPECT_EQ(texte, "Gymnase (2), B12");
}

TEST_F(AffRessourceTest, ADisciplineForOneTeacherAsksNothingAndANoForTwoChangesNothing)
{
    // Answers no to every question, so the change made below for one teacher also proves that no
    // confirmation was needed.
    vok::test::MessagesEnregistres messages(ResultatMessage::Non);
    const uint32_t a = Professeur("Martin"), b = Professeur("Durand");
    ASSERT_TRUE(CreerDiscipline("MATHS"));
    const uint32_t discipline = Courant(TableDiscipline);
    // The dialog answers with a row, so the row is worked out from the record's position in the
    // table instead of being assumed.
    selection.ligne = int32_t(XiPositionDeArticle(cadre::Handle(TableDiscipline), discipline, 6));

    selection.selections[GenreAffichage::Professeurs] = {a};
    ModifierDisciplineDeLaSelection();
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(+Lire<TProfesseur>(TableProfesseur, a).Discipline, discipline);
    ASSERT_EQ(selection.demandes.size(), 1u);
    EXPECT_EQ(selection.demandes[0].Colonnes.size(), 2u);
    EXPECT_EQ(selection.demandes[0].Titre, TraduireCle("FicRessoDisciplines"));

    const uint32_t avant = Lire<TProfesseur>(TableProfesseur, b).Discipline;
    selection.selections[GenreAffichage::Professeurs] = {a, b};
    // Gives the first teacher the second one's discipline again. Without this reset the first
    // would already have the chosen discipline, and the refusal could not be seen on that record.
    ASSERT_TRUE(ModifierDisciplineProfesseur(a, avant));
    ModifierDisciplineDeLaSelection();
    // One question covers the whole selection, not one per teacher.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinAffRessourceConfirmerModifDiscipline"));
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_EQ(+Lire<TProfesseur>(TableProfesseur, a).Discipline, avant);
    EXPECT_EQ(+Lire<TProfesseur>(TableProfesseur, b).Discipline, avant);
}

TEST_F(AffRessourceTest, NothingChangesInConsultationMode)
{
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    const uint32_t a = Professeur("Martin");
    selection.selections[GenreAffichage::Professeurs] = {a};
    // A row that would give 10 extra hours if the command went through, which the last check rules
    // out.
    selection.ligne = 21;
    EntrerModeConsultation();
    // Leaves consultation mode when the scope ends, even if a check returns early; otherwise the
    // mode would stay on for the following tests.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    // The commands share one signature, so they can be run in turn. Each has to stop before any
    // dialog or message.
    for (auto commande : {ModifierDisciplineDeLaSelection, ModifierCiviliteDeLaSelection, ModifierSiteDeLaSelection,
                          ModifierNiveauDeLaSelection, ModifierHSMaxDeLaSelection, ModifierEffectifDeLaSelection,
                          LibererSallesDeLaSelection})
        commande();
    EXPECT_TRUE(selection.demandes.empty());
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_NE(+Lire<TProfesseur>(TableProfesseur, a).MaxHeuresServices, 10.0 / 24);
}

TEST_F(AffRessourceTest, ExtraHoursRowsGoByHalfHours)
{
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    const uint32_t a = Professeur("Martin"), b = Professeur("Durand");
    // The teachers selected in the teachers' list, whatever the current list.
    selection.genreCourant = GenreAffichage::Salles;
    selection.selections[GenreAffichage::Professeurs] = {a, b};
    selection.ligne = 21;
    ModifierHSMaxDeLaSelection();
    // Row 21 is (21 - 1) / 2 = 10 hours, stored as a fraction of a day, hence the division by 24.
    EXPECT_DOUBLE_EQ(+Lire<TProfesseur>(TableProfesseur, a).MaxHeuresServices, 10.0 / 24);
    EXPECT_DOUBLE_EQ(+Lire<TProfesseur>(TableProfesseur, b).MaxHeuresServices, 10.0 / 24);
    // Twenty-one rows cover 0 to 10 hours in steps of one half, which makes row 21 the last.
    EXPECT_EQ(selection.demandes.back().NombreLignes, 21);
    // The first row is zero hours, not an absence of choice.
    selection.ligne = 1;
    ModifierHSMaxDeLaSelection();
    EXPECT_DOUBLE_EQ(+Lire<TProfesseur>(TableProfesseur, a).MaxHeuresServices, 0.0);
}

TEST_F(AffRessourceTest, SitesAreNotGivenToRoomsOfRoomGroups)
{
    vok::test::MessagesEnregistres messages(ResultatMessage::OK);
    ASSERT_TRUE(CreerSite("Nord"));
    const uint32_t groupe = Salle("Labos");
    // The room must have several occurrences before member rooms are linked to it as a group.
    ASSERT_TRUE(ModifierNombreDOccurencesSalleCourante(2));
    const uint32_t l1 = Salle("L1"), l2 = Salle("L2");
    ASSERT_TRUE(CreerRelationSalles(groupe, l1, 1));
    ASSERT_TRUE(CreerRelationSalles(groupe, l2, 2));
    // One value serves for both rooms, which are created alike and start on the same site.
    const uint32_t siteAvant = SiteDeSalle(l1);
    selection.genreCourant = GenreAffichage::Salles;
    selection.selections[GenreAffichage::Salles] = {l1, l2};
    selection.ligne = 1;
    ModifierSiteDeLaSelection();
    // The refusal comes before the site dialog: nothing is chosen, and the only message has a
    // single OK button.
    EXPECT_TRUE(selection.demandes.empty());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinAffRessourcePasSitePourSalleLiee"));
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
    EXPECT_EQ(SiteDeSalle(l1), siteAvant);
    EXPECT_EQ(SiteDeSalle(l2), siteAvant);
}

TEST_F(AffRessourceTest, FreeingARoomTakesItOutOfItsCoursesAndKeepsThem)
{
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    const uint32_t salle = Salle("B12"), autre = Salle("B14");
    const uint32_t prof = Professeur("Martin");
    std::vector<uint32_t> cours;
    for (int i = 0; i < 3; ++i)
        cours.push_back(Cours({{G::Professeur, prof}, {G::Salle, salle}}));
    // A second room on the first course shows that only the selected room is removed.
    ASSERT_TRUE(AjouterRessourceAuCours(cours[0], autre, G::Salle, S::DeA(1, 52)));
    selection.genreCourant = GenreAffichage::Salles;
    selection.selections[GenreAffichage::Salles] = {salle};
    LibererSallesDeLaSelection();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinRessoVoulezVousLibererSalles"));
    for (uint32_t c : cours) {
        EXPECT_TRUE(CoursExiste(c));
        // The first course still has its other room and the two others have none, while the
        // teacher stays on all three.
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(c, G::Salle, S::Toutes()), c == cours[0] ? 1u : 0u);
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(c, G::Professeur, S::Toutes()), 1u);
    }
    // Answered no, nothing goes.
    ASSERT_TRUE(AjouterRessourceAuCours(cours[1], salle, G::Salle, S::DeA(1, 52)));
    messages.Repondre({ResultatMessage::Non});
    LibererSallesDeLaSelection();
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours[1], G::Salle, S::Toutes()), 1u);
}

TEST_F(AffRessourceTest, ALevelChangeAsksWhetherTheGroupsFollow)
{
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t a = Courant(TableClasse);
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t b = Courant(TableClasse);
    ASSERT_TRUE(groupes::CreerGroupe("LV2"));
    // Only the first class belongs to a group, which is enough for the question about groups to be
    // put.
    ASSERT_TRUE(CreerRelationGroupeComposante(Courant(groupes::TableGroupe), a, G::Classe));
    // A new base already has levels. The check that follows ensures rank 3 exists, as 0 would mean
    // no level and the later comparison would be empty.
    const uint32_t niveau = NiveauDeRang(3);
    ASSERT_NE(niveau, 0u);
    EtatAffRessource().GroupeDeTravail = GroupeDeTravailAff::EmploiDuTemps;
    selection.genreCourant = GenreAffichage::Classes;
    // Row 1 is the absence of a level, so a level of rank r stands on row r + 1.
    selection.ligne = 4; // rank 3

    selection.selections[GenreAffichage::Classes] = {a};
    ModifierNiveauDeLaSelection();
    // A single class brings an ordinary yes or no message, where yes is about the groups; several
    // classes bring the dialog with a check box instead.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte,
              "Voulez-vous répercuter la modification du niveau de la classe sur celui de ses groupes ?");
    EXPECT_EQ(NiveauClasse(a), niveau);

    selection.selections[GenreAffichage::Classes] = {a, b};
    selection.ligne = 1; // no level
    selection.reponseCase = ResultatMessage::Non;
    ModifierNiveauDeLaSelection();
    EXPECT_EQ(selection.cases, (std::vector<std::string>{TraduireCle("WinAffRessourceConfirmerModifNiveau"),
                                                         "Répercuter la modification du niveau des classes sur "
                                                         "celui de leurs groupes."}));
    // Answering no in that dialog cancels the whole change, not just the part about groups.
    EXPECT_EQ(NiveauClasse(a), niveau);
    selection.reponseCase = ResultatMessage::Oui;
    ModifierNiveauDeLaSelection();
    // Row 1 stores level 0 in both classes.
    EXPECT_EQ(NiveauClasse(a), 0u);
    EXPECT_EQ(NiveauClasse(b), 0u);
}

TEST_F(AffRessourceTest, LevelRanksFollowTheDefaultLabelsThenTheOthersByLabel)
{
    // Created in reverse alphabetical order, so that ranks following creation order would fail the
    // checks.
    ASSERT_TRUE(CreerNiveau("Sup B"));
    const uint32_t b = Courant(TableNiveau);
    ASSERT_TRUE(CreerNiveau("Sup A"));
    const uint32_t a = Courant(TableNiveau);
    // The default levels take ranks 1 to 7, so the first added label in alphabetical order gets 8.
    EXPECT_EQ(RangDuNiveau(a), 8u);
    EXPECT_EQ(RangDuNiveau(b), 9u);
    EXPECT_EQ(NiveauDeRang(9), b);
    EXPECT_EQ(RangDuNiveau(NiveauDeRang(1)), 1u);
    // Ranks start at 1. Rank 0, or one past the end, gives level 0, and level 0 gives rank 0 in
    // return.
    EXPECT_EQ(NiveauDeRang(0), 0u);
    EXPECT_EQ(NiveauDeRang(20), 0u);
    EXPECT_EQ(RangDuNiveau(0), 0u);
}

TEST_F(AffRessourceTest, ExtractionByGenreAndWhatAResourceNeedsToShow)
{
    const uint32_t prof = Professeur("Martin");
    EXPECT_TRUE(ExtraireRessource(G::Professeur, prof, true));
    EXPECT_TRUE(RessourceExtraite(G::Professeur, prof));
    // Class parts cannot be extracted by themselves; they show through their class.
    EXPECT_FALSE(ExtraireRessourceCourante(G::Partie, true));
    EXPECT_FALSE(ExtraireToutesLesRessources(G::Partie, true));

    const uint32_t groupe = Salle("Labos");
    ASSERT_TRUE(ModifierNombreDOccurencesSalleCourante(2));
    const uint32_t membre = Salle("L1");
    const uint32_t seule = Salle("B12");
    ASSERT_TRUE(CreerRelationSalles(groupe, membre, 1));
    EXPECT_TRUE(ExtraireToutesLesRessources(G::Salle, true));
    // Extracting all rooms passes over a member of a room group, which is reached through its
    // group, but takes the group and the single room.
    EXPECT_EQ(+Lire<TSalle>(TableSalle, membre).EstExtraite, 0);
    EXPECT_EQ(+Lire<TSalle>(TableSalle, seule).EstExtraite, 1);
    EXPECT_EQ(+Lire<TSalle>(TableSalle, groupe).EstExtraite, 1);
    // Everything is withdrawn so that the next steps start from hidden rooms.
    ASSERT_TRUE(ExtraireToutesLesRessources(G::Salle, false));

    // A room of a room group: its group is extracted and the room list shows the rooms of groups.
    bool change = false;
    RendreRessourceVisible(G::Salle, membre, change);
    EXPECT_TRUE(change);
    EXPECT_TRUE(RessourceExtraite(G::Salle, groupe));
    EXPECT_TRUE(EtatAffRessource().SallesAvecOccurrencesMultiples);
    // The second call finds nothing left to do and writes false over the earlier true, so the flag
    // tells of the latest call only.
    RendreRessourceVisible(G::Salle, membre, change);
    EXPECT_FALSE(change);
    // A class part: its class is extracted and the class list shows parts.
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = Courant(TableClasse);
    ASSERT_TRUE(CreerPartition("Langues", classe, 0));
    ASSERT_TRUE(CreerPartieDeClasse("G1", classe, Courant(TablePartition), true));
    const uint32_t partie = Courant(TablePartieDeClasse);
    RendreRessourceVisible(G::Partie, partie, change);
    EXPECT_TRUE(change);
    EXPECT_TRUE(RessourceExtraite(G::Classe, classe));
    EXPECT_TRUE(EtatAffRessource().ClassesAvecParties);
    RendreRessourceVisible(G::Partie, partie, change);
    EXPECT_FALSE(change);
    // The teacher has been extracted since the start of the test, so nothing changes.
    RendreRessourceVisible(G::Professeur, prof, change);
    EXPECT_FALSE(change);
    // A class already extracted while the list does not show parts: only the parts are to show.
    EtatAffRessource().ClassesAvecParties = false;
    RendreRessourceVisible(G::Partie, partie, change);
    EXPECT_TRUE(change);
    // A room of several occurrences in a group stops at its group.
    const uint32_t grande = Salle("Gymnase");
    ASSERT_TRUE(ModifierNombreDOccurencesSalleCourante(3));
    ASSERT_TRUE(CreerRelationSalles(groupe, grande, 2));
    // The group is hidden again and the list option switched off, so that each effect of the call
    // can be seen apart.
    ASSERT_TRUE(ExtraireRessource(G::Salle, groupe, false));
    EtatAffRessource().SallesAvecOccurrencesMultiples = false;
    RendreRessourceVisible(G::Salle, grande, change);
    EXPECT_TRUE(change);
    // The change comes from the group alone. A room with 3 occurrences does not turn on the
    // display of member rooms, unlike the single room L1 above.
    EXPECT_FALSE(EtatAffRessource().SallesAvecOccurrencesMultiples);
    // Groups and classes through their own flags; the placeholder never.
    ASSERT_TRUE(groupes::CreerGroupe("LV2"));
    const uint32_t lv2 = Courant(groupes::TableGroupe);
    EXPECT_TRUE(ExtraireRessource(G::Groupe, lv2, true));
    EXPECT_TRUE(RessourceExtraite(G::Groupe, lv2));
    // Called with false, the same function withdraws the whole genre, including the class shown
    // earlier.
    EXPECT_TRUE(ExtraireToutesLesRessources(G::Classe, false));
    EXPECT_FALSE(RessourceExtraite(G::Classe, classe));
    // The placeholder teacher is tested only when the base has one; number 0 means it has none.
    if (ProfesseurSansNom() != 0) {
        EXPECT_FALSE(ExtraireRessource(G::Professeur, ProfesseurSansNom(), true));
    }
}

TEST_F(AffRessourceTest, SelectingAResourceShowsItAloneInItsList)
{
    const uint32_t prof = Professeur("Martin");
    SelectionnerRessourceDansListe(G::Professeur, prof);
    // Resource genres and display genres are two separate numberings; the call takes the first and
    // has to reach the matching list.
    EXPECT_EQ(selection.selections[GenreAffichage::Professeurs], std::vector<uint32_t>{prof});
    // The selection also updates the shared display state, which the naming functions read to
    // choose their form.
    EXPECT_EQ(EtatAffRessource().GenreListeDessinee, G::Professeur);
    EXPECT_EQ(EtatAffRessource().DerniereRessourceSelectionnee, prof);
    uint8_t genre = 0;
    uint32_t ressource = 0;
    // The first selected resource is looked up in the current list, so that list must be the
    // teachers'.
    selection.genreCourant = GenreAffichage::Professeurs;
    ASSERT_TRUE(PremiereRessourceSelectionnee(genre, ressource));
    EXPECT_EQ(ressource, prof);
    EXPECT_TRUE(RessourceDansLaSelection(GenreAffichage::Professeurs, G::Professeur, prof));
    for (uint8_t g : {GenreAffichage::Matieres, uint8_t(4), GenreAffichage::Responsables})
        EXPECT_FALSE(EstGenreDAffichageDeRessources(g));
    for (uint8_t g : {GenreAffichage::Professeurs, GenreAffichage::Classes, GenreAffichage::Groupes,
                      GenreAffichage::Salles})
        EXPECT_TRUE(EstGenreDAffichageDeRessources(g));
}

TEST_F(AffRessourceTest, HeadCountAndCivilityOfTheSelection)
{
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    ASSERT_TRUE(groupes::CreerGroupe("LV1"));
    const uint32_t a = Courant(groupes::TableGroupe);
    // Acts on the group just created, so it must come before the second group.
    ASSERT_TRUE(groupes::ModifierEffectifGroupeCourant(12));
    ASSERT_TRUE(groupes::CreerGroupe("LV2"));
    const uint32_t b = Courant(groupes::TableGroupe);
    selection.genreCourant = GenreAffichage::Groupes;
    // The order matters: the dialog offers the head count of the first selected group, 12, and the
    // answer 25 goes to both.
    selection.selections[GenreAffichage::Groupes] = {a, b};
    selection.effectif = 25;
    ModifierEffectifDeLaSelection();
    EXPECT_EQ(selection.effectifPropose, 12); // the first selected one's
    EXPECT_EQ(+Lire<groupes::TGroupe>(groupes::TableGroupe, a).Effectif, 25);
    EXPECT_EQ(+Lire<groupes::TGroupe>(groupes::TableGroupe, b).Effectif, 25);
    EXPECT_EQ(messages.Nombre(), 1u);

    const uint32_t prof = Professeur("Martin");
    ASSERT_TRUE(CreerCivilite("Dr"));
    const uint32_t civilite = Courant(TableCivilite);
    std::vector<uint32_t> renommes;
    // The hook refers to a local list and so is valid only while this test body runs; the set of
    // hooks it belongs to is released in TearDown.
    CrochetsDeAffRessource().ProfesseurRenomme = [&](uint32_t p) { renommes.push_back(p); };
    selection.genreCourant = GenreAffichage::Professeurs;
    selection.selections[GenreAffichage::Professeurs] = {prof};
    selection.ligne = int32_t(XiPositionDeArticle(cadre::Handle(TableCivilite), civilite, 3));
    ModifierCiviliteDeLaSelection();
    EXPECT_EQ(+Lire<TProfesseur>(TableProfesseur, prof).Civilite, civilite);
    // A civility is part of how a teacher is named, so changing it has to report a rename, once
    // for the teacher.
    EXPECT_EQ(renommes, std::vector<uint32_t>{prof});
}

TEST_F(AffRessourceTest, TheCourseWindowShowsAResourceOfItsSet)
{
    const uint32_t prof = Professeur("Martin");
    const uint32_t salle = Salle("B12");
    const uint32_t cours = Cours({{G::Professeur, prof}, {G::Salle, salle}});
    // A context local to the test, filled with the resources of one course, so the shared course
    // window context plays no part.
    ContexteCours contexte;
    InitialiserContexteCours(contexte);
    RemplirContexteRessourcesCours(cours, false, contexte, S::Toutes());

    // Starts from a copy of the installed hooks and replaces two of them; the others keep their
    // behaviour.
    CrochetsContexteCours vue = CrochetsDuContexteCours();
    uint8_t genreVue = G::Salle;
    // Zero means that the view has shown no resource yet, and the hook below then returns false.
    uint32_t derniere = 0;
    vue.GenreVue = [&] { return genreVue; };
    vue.DerniereRessourceVue = [&](uint8_t& genre, uint32_t& ressource) {
        genre = G::Professeur;
        ressource = derniere;
        return derniere != 0;
    };
    // Declared after the variables the two functions refer to, so it is destroyed before them.
    TInstallationCrochet garde(CrochetsDuContexteCours(), vue);
    // The view's genre first; a resource the view showed that the set holds is kept.
    ChoisirRessourceContexte(contexte);
    EXPECT_EQ(selection.selections[GenreAffichage::Salles], std::vector<uint32_t>{salle});
    derniere = prof;
    ChoisirRessourceContexte(contexte);
    // The teacher is chosen although the view's genre is still rooms: the resource last shown
    // comes before the genre.
    EXPECT_EQ(selection.selections[GenreAffichage::Professeurs], std::vector<uint32_t>{prof});
    // A class view with no class nor group in the set: the first resource.
    derniere = 0;
    genreVue = G::Classe;
    // Clears the teacher selected by the previous step, which would satisfy the last check by
    // itself.
    selection.selections.clear();
    ChoisirRessourceContexte(contexte);
    EXPECT_EQ(selection.selections[GenreAffichage::Professeurs], std::vector<uint32_t>{prof});
}

TEST_F(AffRessourceTest, SelectingAllAfterAGridSelectionPutsTheResourcesCoursesInTheCourseWindow)
{
    const uint32_t prof = Professeur("Martin");
    const uint32_t a = Cours({{G::Professeur, prof}});
    const uint32_t b = Cours({{G::Professeur, prof}});
    // A course without the teacher, which must stay out of the result.
    Cours({});
    // All weeks are made current until the end of the test, so that no course is left out because
    // of its weeks.
    TInstallationCrochet semaines(SemainesCourantes(), S::Toutes());
    // Says that the last selection was made in the grid, which makes the command gather the
    // courses of the selected resource.
    EtatAffRessource().DerniereSelectionDansGrille = true;
    selection.selections[GenreAffichage::Professeurs] = {prof};
    SelectionnerTout();
    ContexteCours& contexte = ContexteCoursCourant();
    ASSERT_EQ(contexte.Cours.Nombre, 2u);
    // The set starts with the lowest course number, whatever order the courses were created in.
    EXPECT_EQ(contexte.Cours.Elements[0], std::min(a, b));
    // The course window is shown once and the lists are refreshed once, however many courses were
    // found.
    EXPECT_EQ(selection.masques, 1);
    EXPECT_EQ(selection.actualisations, 1);
    // This context is shared and outlives the test, so the two courses must not stay in it.
    InitialiserContexteCours(contexte);
    ViderContexteCours(contexte);
}

} // namespace test_aff_ressource
