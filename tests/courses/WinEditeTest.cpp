// The resources of a course context and of the selected courses: the confirmation table, the context's row
// edits by mode, the removal of a genre from real courses (a refused course left byte for byte), the strict
// option's round trip, the calendar and GEP rules of an added resource, and the subject change of a father
// and its sons.

#include "FixtureCommandesCours.h"

#include "courses/WinEdite.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Disciplines.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/EtatsCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

namespace test_win_edite {

using namespace vok::test;

// Starts each test from a default edit state and an initialised creation context, and frees the
// edit contexts before the common fixture is taken down. A test that loops over several cases has
// to reset the edit state itself, because SetUp runs once per test.
class WinEdite : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        Installer(EtatEditionCours(), TEtatEditionCours{});
        InitialiserContexteCours(ContexteCreation());
    }
    void TearDown() override
    {
        LibererContextesEdition();
        FixtureCommandesCours::TearDown();
    }
    // The occurrences of a node by its kind (subjects have no resource genre).
    static uint32_t Noeuds(const ContexteCours& c, uint8_t genreNoeud, uint32_t ressource)
    {
        // Walks the linked list and answers the occurrences of the first node that matches both
        // kind and number. Resource 0 never matches, so an empty entry is not counted. The answer
        // is 0 for a missing node, which is how the tests below check an absence.
        for (const TNoeudContexte* n = c.Noeuds; n; n = n->Suivant)
            if (n->Genre == genreNoeud && n->Ressource == ressource && ressource != 0)
                return n->Occurrences;
        return 0;
    }
    // Compares the raw bytes of two records, so a difference in one field is enough to fail,
    // including a field the test does not mention.
    static bool Egaux(const TCours& a, const TCours& b) { return std::memcmp(&a, &b, sizeof(TCours)) == 0; }
};

TEST_F(WinEdite, TheConfirmationTextFollowsTheCaseAndThePeriods)
{
    // The first five fields are passed to ComposerConfirmationRessources in this order, and
    // attendu is the complete text it must answer.
    struct Cas {
        bool ajout, plusieursRessources;
        uint32_t cours;
        bool hors, clotures;
        std::string attendu;
    };
    const std::string nl = "\r\n";
    // Three situations are crossed with replacing or adding, and with one or several courses. A
    // change outside the active period gives a single sentence; closed weeks give two lines, what
    // is left out and then the question; otherwise the plain question remains. No row sets hors
    // and clotures together, so their priority is not fixed here.
    const Cas cas[] = {
        {false, false, 1, true, false, TraduireCle("WinEditeRemplacementRessourcePeriodeActive")},
        {false, false, 1, false, true,
         TraduireCle("WinEditeRemplaceePeriodeCloturee") + nl + TraduireCle("WinEditeRemplacementRessourceAutresPeriodes")},
        {false, false, 1, false, false, TraduireCle("WinEditeRemplacementRessource")},
        {false, false, 3, false, true,
         TraduireCle("WinEditeRemplaceePeriodeCloturee") + nl +
             TraduireCle("WinEditeRemplacementRessourceAutresPeriodesCours")},
        {false, false, 3, false, false, TraduireCle("WinEditeRemplacementRessourceSelection")},
        {true, true, 1, true, false, TraduireCle("WinEditeAjoutRessourcesperiodeActive")},
        {true, true, 2, false, true,
         TraduireCle("WinEditeRessourcesAjouteesPeriodeCloturee") + nl +
             TraduireCle("WinEditeAjoutRessourcesPeriodesCours")},
        {true, true, 1, false, false, TraduireCle("WinEditeConfirmezAjoutRessources")},
        {true, false, 1, true, false, TraduireCle("WinEditeAjoutRessourcePeriodeActive")},
        {true, false, 1, false, true,
         TraduireCle("WinEditePasAjouteePeriodeCloturee") + nl +
             "Confirmez-vous l'ajout de cette ressource sur les autres périodes du cours?"},
        {true, false, 1, false, false, TraduireCle("WinEditeAjoutRessource")},
        {true, false, 2, false, true,
         TraduireCle("WinEditePasAjouteePeriodeCloturee") + nl + TraduireCle("WinEditeAjoutRessourcesAutresPeriodes")},
        {true, false, 2, false, false, TraduireCle("WinEditeAjoutRessourceSelection")},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.attendu);
        const TConfirmationRessources c =
            ComposerConfirmationRessources(x.ajout, x.plusieursRessources, x.cours, x.hors, x.clotures, "T");
        EXPECT_EQ(c.Texte, x.attendu);
        // The title is handed through unchanged; only the text depends on the case.
        EXPECT_EQ(c.Titre, "T");
    }
}

TEST_F(WinEdite, TheStrictOptionStartsOnAndAnswersThePreviousValue)
{
    // Checked first because the lines below call the hook.
    ASSERT_TRUE(CrochetsDesOperationsCours().FixerOptionStricte);
    EXPECT_TRUE(OptionStricteRessourcesLibres());
    // The hook sets the new value and answers the one it replaces: setting false answers true,
    // then setting true answers false. The test thus leaves the option on, as it found it.
    EXPECT_TRUE(CrochetsDesOperationsCours().FixerOptionStricte(false));
    EXPECT_FALSE(OptionStricteRessourcesLibres());
    EXPECT_FALSE(CrochetsDesOperationsCours().FixerOptionStricte(true));
    EXPECT_TRUE(OptionStricteRessourcesLibres());
}

TEST_F(WinEdite, TheSonsRefusalNamesOneOrSeveralFathers)
{
    const std::string blanc = " ";
    // The first argument chooses between one father and several. The second chooses the form of
    // the sentence: with 3 it is put together from three pieces and ends with the words about
    // modifying.
    EXPECT_EQ(TexteSelectionnerCoursPere(2, 3), TraduireCle("WinEditeSelectionnez") + blanc +
                                                     TraduireCle("WinEditeDesCoursPeres") + blanc +
                                                     TraduireCle("WinEditePourModifier"));
    EXPECT_EQ(TexteSelectionnerCoursPere(1, 3), TraduireCle("WinEditeSelectionnez") + blanc +
                                                     TraduireCle("WinEditeUnCoursPere") + blanc +
                                                     TraduireCle("WinEditePourModifier"));
    // With 4 the singular has an entry of its own, whereas the plural is still assembled, from the
    // first two pieces only.
    EXPECT_EQ(TexteSelectionnerCoursPere(1, 4), TraduireCle("WinEditeUnCoursPereSousService"));
    EXPECT_EQ(TexteSelectionnerCoursPere(2, 4),
              TraduireCle("WinEditeSelectionnez") + blanc + TraduireCle("WinEditeDesCoursPeres"));
}

TEST_F(WinEdite, ARoomOfSeveralOccurrencesIsRefusedWhenTooFewAreFreeOutsideTheExtraction)
{
    // The room has 3 occurrences. The context already holds 2 and the test asks for 2 more, and 2
    // + 2 = 4 goes past 3.
    const uint32_t salle = Salle("Gym", 3);
    for (const uint8_t mode : {ModeEdition::Cours, ModeEdition::Creation, ModeEdition::Extraction, ModeEdition::Fusion}) {
        SCOPED_TRACE(int(mode));
        // The state is reset before the mode is set, so that nothing from the previous mode
        // influences the next one.
        EtatEditionCours() = TEtatEditionCours{};
        EtatEditionCours().ModeEditionCours = mode;
        EtatEditionCours().AjoutEnCours = true;
        ContexteCours& c = ContexteEnEdition();
        InitialiserContexteCours(c);
        AjouterNoeudContexte(salle, 0, 2, c, GenreNoeud::Salle);
        MessagesEnregistres messages;
        const bool ajoute = AjouterRessourceSelectionnee(GenreRessource::Salle, salle, 2);
        // The extraction takes the room all the same and its node rises to 4. The other three
        // modes refuse, show the message and leave the node at 2.
        EXPECT_EQ(ajoute, mode == ModeEdition::Extraction);
        EXPECT_EQ(messages.Contient(TraduireCle("WinEditeSalleOuGroupeSallesCompletementUtilise")),
                  mode != ModeEdition::Extraction);
        EXPECT_EQ(Noeuds(c, GenreNoeud::Salle, salle), mode == ModeEdition::Extraction ? 4u : 2u);
    }
}

TEST_F(WinEdite, ASecondSubjectReplacesTheFirstExceptInTheExtraction)
{
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    // The number must be read before the next subject is created, since the creation moves the
    // current record.
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("FR", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    for (const uint8_t mode : {ModeEdition::Creation, ModeEdition::Extraction}) {
        SCOPED_TRACE(int(mode));
        EtatEditionCours().ModeEditionCours = mode;
        ContexteCours& c = ContexteEnEdition();
        InitialiserContexteCours(c);
        AjouterMatiereContexte(maths, 0);
        AjouterMatiereContexte(francais, 0);
        // An extraction may hold several subjects at once, so both nodes stay. In a creation the
        // second subject takes the place of the first, whose count falls to 0.
        const bool deux = mode == ModeEdition::Extraction;
        EXPECT_EQ(Noeuds(c, GenreNoeud::Matiere, maths), deux ? 1u : 0u);
        EXPECT_EQ(Noeuds(c, GenreNoeud::Matiere, francais), 1u);
        // The subject row removed: kept outside the extraction.
        RetirerEntreeContexte(GenreNoeud::Matiere, francais, 0);
        // In a creation the removal has no effect on the subject, which still counts 1. In an
        // extraction the node goes.
        EXPECT_EQ(Noeuds(c, GenreNoeud::Matiere, francais), deux ? 0u : 1u);
    }
}

TEST_F(WinEdite, AResourceOfOneOccurrenceAlreadyInTheContextIsNotAddedTwice)
{
    // Martin and B12 have one occurrence each, the gym has three. The same request can therefore
    // fail for the first two and succeed for the third.
    const uint32_t prof = Professeur("Martin"), salle = Salle("B12"), gym = Salle("Gym", 3);
    EtatEditionCours().ModeEditionCours = ModeEdition::Creation;
    EtatEditionCours().AjoutEnCours = true;
    ContexteCours& c = ContexteEnEdition();
    MessagesEnregistres messages;
    // The first turn adds everything. On the second, the teacher and B12 are refused, but the gym
    // goes from 1 to 2, still within its 3 occurrences.
    for (int fois = 0; fois < 2; ++fois) {
        // The second time no occurrence of the teacher or of B12 is free.
        EXPECT_EQ(AjouterRessourceSelectionnee(GenreRessource::Professeur, prof), fois == 0);
        EXPECT_EQ(AjouterRessourceSelectionnee(GenreRessource::Salle, salle), fois == 0);
        EXPECT_TRUE(AjouterRessourceSelectionnee(GenreRessource::Salle, gym));
    }
    // One message for each of the two refusals of the second turn, and none for the gym.
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(Noeuds(c, GenreNoeud::Professeur, prof), 1u);
    EXPECT_EQ(Noeuds(c, GenreNoeud::Salle, salle), 1u);
    EXPECT_FALSE(RessourceAbsenteDuContexte(GenreRessource::Professeur, prof, c));
    // A room of several occurrences adds up.
    EXPECT_EQ(Noeuds(c, GenreNoeud::Salle, gym), 2u);
}

TEST_F(WinEdite, TheCalendarRankOfAContext)
{
    const uint32_t classe = Classe("6A");
    const uint32_t prof = Professeur("Martin"), salle = Salle("B12");
    ContexteCours& c = ContexteCreation();
    AjouterNoeudContexte(prof, 0, 1, c, GenreNoeud::Professeur);
    AjouterNoeudContexte(salle, 0, 1, c, GenreNoeud::Salle);
    // Teachers and rooms do not give a context its calendar; the rank stays 0 until a class is
    // added.
    EXPECT_EQ(RangCalendrierContexte(c), 0u);
    AjouterNoeudContexte(classe, 0, 1, c, GenreNoeud::Classe);
    // The maximum with 0 is taken before the conversion, because a negative rank turned into an
    // unsigned number would become a huge value.
    const uint32_t rang = uint32_t(std::max(RangCalendrier(CalendrierRessource(GenreRessource::Classe, classe)), 0));
    EXPECT_EQ(RangCalendrierContexte(c), rang);
    // The replaced entry is not counted.
    EtatEditionCours().GenreEdite = GenreRessource::Classe;
    // Marking the class as the entry being replaced takes it out of the calculation, so the rank
    // falls back to 0. Otherwise a class could not be exchanged for one of another calendar.
    EtatEditionCours().RessourceEditee = classe;
    EXPECT_EQ(RangCalendrierContexte(c), 0u);
    EtatEditionCours() = TEtatEditionCours{};
}

TEST_F(WinEdite, ClassesOfTwoCalendarsGiveRankThree)
{
    const uint32_t classe = Classe("6A"), autre = Classe("6B");
    // The class has to be the current record before its field is changed: the article is edited in
    // place, and XiModifier then writes that current record.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), autre));
    cadre::Article<TClasse>(TableClasse)->Calendrier = semestres;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    ContexteCours& c = ContexteCreation();
    AjouterNoeudContexte(classe, 0, 1, c, GenreNoeud::Classe);
    // The test means nothing if both classes have the same rank, hence this check before the
    // second class is added.
    ASSERT_NE(RangCalendrier(CalendrierRessource(GenreRessource::Classe, classe)),
              RangCalendrier(CalendrierRessource(GenreRessource::Classe, autre)));
    AjouterNoeudContexte(autre, 0, 1, c, GenreNoeud::Classe);
    // 3 is the answer for a context whose classes disagree, and not the rank of one of the two
    // calendars.
    EXPECT_EQ(RangCalendrierContexte(c), 3u);
}

TEST_F(WinEdite, RemovingTheRoomsOfARoomOnlyCourseLeavesItAndCountsIt)
{
    const uint32_t salle = Salle("B12"), martin = Professeur("Martin"), classe = Classe("6A");
    // This course has a room and nothing else, so removing its rooms would leave it without
    // resources. The other one has a teacher and a class, and can lose its teacher.
    const uint32_t seul = CoursDe(trimestres);
    Relation(seul, GenreRessource::Salle, salle);
    const uint32_t avecClasse = CoursDe(trimestres);
    Relation(avecClasse, GenreRessource::Professeur, martin);
    Relation(avecClasse, GenreRessource::Classe, classe);
    const TCours avant = Lu(seul);
    Selectionner({seul});
    MessagesEnregistres messages(ResultatMessage::Oui);
    EnleverRessourcesDesCoursSelectionnes(GenreRessource::Salle);
    // The refusal must leave both the record and its link: the bytes are the same and the room is
    // still counted once.
    EXPECT_TRUE(Egaux(Lu(seul), avant));
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(seul, GenreRessource::Salle, S::Toutes()), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffCoursAucunCoursModifie")));

    // The last teacher of a course that has a class goes; the class stays.
    Selectionner({avecClasse, seul});
    // The messages of the first command are forgotten, so that the check below can only find the
    // report of the second.
    messages.Effacer();
    EnleverRessourcesDesCoursSelectionnes(GenreRessource::Professeur);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(avecClasse, GenreRessource::Professeur, S::Toutes()), 0u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(avecClasse, GenreRessource::Classe, S::Toutes()), 1u);
    // Of the two selected courses only avecClasse had a teacher to lose. The other is counted as
    // unchanged, hence 1 out of 2.
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffCoursDesCoursPasModifies") + " (1/2)"));
}

TEST_F(WinEdite, ACoTeachingCourseKeepsBetweenTwoAndTwentyFiveTeachersAndARefusedCourseIsUnchanged)
{
    // 25 teachers fill one course up to the maximum, and the last one, profs[25], is the one too
    // many.
    std::vector<uint32_t> profs;
    for (int i = 0; i < 26; ++i)
        profs.push_back(Professeur("Prof" + std::to_string(i)));
    const uint32_t deux = CoursDe(trimestres), plein = CoursDe(trimestres);
    for (uint32_t c : {deux, plein})
        Changer(c, [](TCours& k) { k.CoEnseignement = 1; });
    Relation(deux, GenreRessource::Professeur, profs[0]);
    Relation(deux, GenreRessource::Professeur, profs[1]);
    for (int i = 0; i < 25; ++i)
        Relation(plein, GenreRessource::Professeur, profs[size_t(i)]);
    // A 0 in ancienne means an addition, a 0 in nouvelle a removal. Taking one teacher from deux
    // would leave 1, below the minimum of 2; adding one to plein would make 26, above the maximum
    // of 25. The text in nombre is the limit quoted by the message.
    const struct {
        uint32_t cours;
        uint32_t ancienne, nouvelle;
        const char* cle;
        const char* nombre;
        uint32_t profs;
    } cas[] = {
        {deux, profs[1], 0, "WinEditeCoEnseignementMinprofs", "2", 2},
        {plein, 0, profs[25], "WinEditeCoEnseignementMaxprofs", "25", 25},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cle);
        const TCours avant = Lu(c.cours);
        Selectionner({c.cours});
        EtatEditionCours().GenreEdite = GenreRessource::Professeur;
        EtatEditionCours().RessourceEditee = c.ancienne;
        MessagesEnregistres messages(ResultatMessage::Oui);
        // The modification works on the current course, not on the selection, so the course must
        // be found just before the call.
        ASSERT_TRUE(ChercherCours(c.cours));
        EXPECT_FALSE(ModifierRessourceCoursCourant(c.nouvelle));
        EXPECT_TRUE(messages.Contient(TraduireCleFormat(c.cle, {c.nombre})));
        EXPECT_TRUE(Egaux(Lu(c.cours), avant)) << "the record is left as it was";
        // The links are counted separately because they are not part of the course record: an
        // unchanged record alone would not prove that no teacher came or went.
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(c.cours, GenreRessource::Professeur, S::Toutes()), c.profs);
    }
}

TEST_F(WinEdite, ASubjectChangeReachesTheSonsOfTheSameSubjectAndModalityOnly)
{
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("FR", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("PC", "Physique"));
    const uint32_t physique = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t pere = CoursDe(trimestres), meme = CoursDe(trimestres), autreModalite = CoursDe(trimestres),
                   autreMatiere = CoursDe(trimestres), ailleurs = CoursDe(trimestres);
    // Each son differs from the father in at most one respect: meme in none, autreModalite in the
    // modality, autreMatiere in the subject. The course ailleurs has the other subject too, but
    // belongs to no family.
    const struct {
        uint32_t cours, matiere;
        uint8_t modalite;
    } donnees[] = {{pere, maths, 0}, {meme, maths, 0}, {autreModalite, maths, 1}, {autreMatiere, francais, 0},
                   {ailleurs, francais, 0}};
    for (const auto& d : donnees)
        Changer(d.cours, [&](TCours& c) {
            c.Matiere = d.matiere;
            c.ModaliteDElection = d.modalite;
        });
    // The sons are linked to the father and not selected, while ailleurs is selected and not
    // linked. This separates the two ways in which the command can reach a course.
    for (uint32_t f : {meme, autreModalite, autreMatiere})
        Famille(pere, f);
    const TCours avant = Lu(ailleurs);
    Selectionner({pere, ailleurs});
    // The pair being replaced, Maths with modality 0. A course has to hold both values to receive
    // the new pair.
    EtatEditionCours().MatiereEditee = maths;
    EtatEditionCours().ModaliteEditee = 0;
    MessagesEnregistres messages(ResultatMessage::Oui);
    ModifierMatiereCours(physique, 2);
    // The father and meme go together from Maths and 0 to Physique and 2. The two other sons keep
    // both of their values, so the subject and the modality are either changed together or not at
    // all.
    const struct {
        uint32_t cours, matiere;
        uint8_t modalite;
    } attendus[] = {{pere, physique, 2}, {meme, physique, 2}, {autreModalite, maths, 1}, {autreMatiere, francais, 0}};
    for (const auto& a : attendus) {
        SCOPED_TRACE(a.cours);
        const TCours lu = Lu(a.cours);
        EXPECT_EQ(uint32_t(lu.Matiere), a.matiere);
        EXPECT_EQ(uint32_t(lu.ModaliteDElection), a.modalite);
    }
    // A selected course of another subject is left as it was.
    EXPECT_TRUE(Egaux(Lu(ailleurs), avant));
}

TEST_F(WinEdite, AStudentResourceOfAnotherCalendarIsRefusedWhereTheCourseCannotTakeIt)
{
    const uint32_t classe = Classe("6A"), autre = Classe("6B"), prof = Professeur("Martin");
    // Moves 6B to the semester calendar by reading it, editing the current article and writing it
    // back.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), autre));
    cadre::Article<TClasse>(TableClasse)->Calendrier = semestres;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    const uint32_t calendrierClasse = CalendrierRessource(GenreRessource::Classe, classe);
    // A refusal would prove nothing if the two classes shared a calendar.
    ASSERT_NE(calendrierClasse, semestres);
    // The flags say whether the course already has a class, whether it is placed, and whether the
    // whole year is active while the class is added. The expected answer comes last.
    const struct {
        const char* cas;
        bool avecClasse, place, anneeComplete;
        bool accepte;
    } cas[] = {
        // The new class disagrees with the course's class.
        {"another class", true, false, true, false},
        // Only a teacher: an unplaced course takes the new calendar, a placed one not over a period.
        {"unplaced", false, false, false, true},
        {"placed, over a period", false, true, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // The whole year is made active again for each row, because a previous row may have left
        // T1 active. The course is thus created and placed over the full year before the period is
        // narrowed.
        Activer(IdentPeriodeAnneeComplete());
        const uint32_t cours = CoursDe(calendrierClasse);
        Relation(cours, GenreRessource::Professeur, prof);
        if (c.avecClasse)
            Relation(cours, GenreRessource::Classe, classe);
        if (c.place)
            Placer(cours, 10, S::Toutes());
        // Narrowed only now, after the placing, so that the placed course has weeks outside the
        // active period.
        if (!c.anneeComplete)
            Activer(t1);
        const TCours avant = Lu(cours);
        Selectionner({cours});
        EtatEditionCours() = TEtatEditionCours{};
        EtatEditionCours().GenreEdite = GenreRessource::Classe;
        EtatEditionCours().AjoutEnCours = true;
        MessagesEnregistres messages(ResultatMessage::Oui);
        ASSERT_TRUE(ChercherCours(cours));
        EXPECT_EQ(ModifierRessourceElevesCoursCourant(autre), c.accepte);
        // The count is compared with what the course had before: more than 1 class if it started
        // with one, more than 0 otherwise. In the first row a refusal leaves 1 class, and 1 > 1 is
        // false, as expected.
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Classe, S::Toutes()) >
                      (c.avecClasse ? 1u : 0u),
                  c.accepte);
        if (!c.accepte)
            EXPECT_TRUE(Egaux(Lu(cours), avant)) << "the record is left as it was";
    }
}

TEST_F(WinEdite, AFirstTeacherTakesTheGEPGroupNameOfTheCourse)
{
    // Stands for the GEP exchange (exchange/, above the layers this program starts).
    std::vector<uint32_t> demandes;
    // The hook answers a fixed name and notes which courses it was asked about, so the test can
    // also check when it is not called.
    Installer(CrochetsDeLaVerificationCours().NomGroupeGEPCours, [&demandes](uint32_t cours) {
        demandes.push_back(cours);
        return std::string("3A-LV2");
    });
    const uint32_t martin = Professeur("Martin"), durand = Professeur("Durand"), classe = Classe("6A");
    const uint32_t seul = CoursDe(trimestres), deja = CoursDe(trimestres);
    // Both courses have a class. They differ only by the teacher Durand, who is already on deja.
    for (uint32_t c : {seul, deja})
        Relation(c, GenreRessource::Classe, classe);
    Relation(deja, GenreRessource::Professeur, durand);
    // The first teacher of a course takes the group name and sets ModeRepartition to 1. Adding
    // Martin next to Durand gives an empty name and leaves the mode at 0.
    const struct {
        uint32_t cours;
        std::string nom;
        uint8_t mode;
    } cas[] = {{seul, "3A-LV2", 1}, {deja, "", 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cours);
        Selectionner({c.cours});
        EtatEditionCours() = TEtatEditionCours{};
        EtatEditionCours().GenreEdite = GenreRessource::Professeur;
        EtatEditionCours().AjoutEnCours = true;
        ASSERT_TRUE(ChercherCours(c.cours));
        EXPECT_TRUE(ModifierRessourceCoursCourant(martin));
        // Finding the link also makes it current, which the next line needs in order to read the
        // name of the right relation.
        ASSERT_TRUE(ChercherRelationRessourceDuCours(c.cours, GenreRessource::Professeur, martin));
        EXPECT_EQ(NomGroupeRelationCourante(), c.nom);
        EXPECT_EQ(uint32_t(Lu(c.cours).ModeRepartition), uint32_t(c.mode));
    }
    // Only seul was asked about: for a course that already has a teacher the hook is not called at
    // all.
    EXPECT_EQ(demandes, std::vector<uint32_t>{seul});
}

TEST_F(WinEdite, ATeacherOfSeveralOccurrencesIsAddedOnYesAndAGroupWithoutComponentIsRefused)
{
    const uint32_t prof = Professeur("Martin");
    // The teacher must be current before the number of occurrences is changed, since the function
    // acts on the current record. Two occurrences are what bring the warning tested below.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
    ASSERT_TRUE(ModifierNombreDOccurencesProfesseurCourant(2));
    // The group is left without component on purpose, which is the reason for its refusal.
    ASSERT_TRUE(groupes::CreerGroupe("LV2"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    for (const auto reponse : {ResultatMessage::Non, ResultatMessage::Oui}) {
        SCOPED_TRACE(reponse == ResultatMessage::Oui ? "yes" : "no");
        EtatEditionCours() = TEtatEditionCours{};
        EtatEditionCours().ModeEditionCours = ModeEdition::Creation;
        EtatEditionCours().AjoutEnCours = true;
        ContexteCours& c = ContexteEnEdition();
        InitialiserContexteCours(c);
        MessagesEnregistres messages(reponse);
        // Both resources go through the same call, each for one occurrence. The group is refused
        // whatever was answered about the teacher, so one entry does not decide the fate of the
        // other.
        AjouterRessourcesChoisies({{GenreRessource::Professeur, prof, 1}, {GenreRessource::Groupe, groupe, 1}});
        // The two lines of this warning are joined by a single "\n", unlike the confirmation
        // texts, which use "\r\n".
        EXPECT_TRUE(messages.Contient(TraduireCle("WinEditeAttention1") + "\n" + TraduireCle("WinEditeAttention2")));
        // Yes adds the one occurrence requested and not the two that the teacher has.
        EXPECT_EQ(Noeuds(c, GenreNoeud::Professeur, prof), reponse == ResultatMessage::Oui ? 1u : 0u);
        EXPECT_TRUE(messages.Contient(TraduireCle("WinEditeGroupeSansComposante")));
        EXPECT_EQ(Noeuds(c, GenreNoeud::Groupe, groupe), 0u);
    }
}

TEST_F(WinEdite, AddingStudentsTheCourseAlreadyReachesIsRefused)
{
    const uint32_t classe = Classe("6A"), prof = Professeur("Martin");
    const uint32_t partie = Partie("6A-G1", classe);
    ASSERT_TRUE(groupes::CreerGroupe("6A-LV2"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe, GenreRessource::Classe));
    // The course takes the calendar of the class, so a difference of calendar cannot be the cause
    // of a refusal here.
    const uint32_t calendrier = CalendrierRessource(GenreRessource::Classe, classe);
    // A part or a group made of students from 6A is refused when 6A itself is on the course. The
    // last row adds the same part without the class and is accepted, which shows that the overlap
    // is what counts.
    const struct {
        const char* cas;
        bool avecClasse;
        uint8_t genre;
        uint32_t nouvelle;
        bool accepte;
    } cas[] = {
        {"a part of its class", true, GenreRessource::Partie, partie, false},
        {"a group of its class", true, GenreRessource::Groupe, groupe, false},
        {"a part, without its class", false, GenreRessource::Partie, partie, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // A new course for each row, so that an accepted resource does not change the starting
        // point of the next.
        const uint32_t cours = CoursDe(calendrier);
        Relation(cours, GenreRessource::Professeur, prof);
        if (c.avecClasse)
            Relation(cours, GenreRessource::Classe, classe);
        const TCours avant = Lu(cours);
        Selectionner({cours});
        EtatEditionCours() = TEtatEditionCours{};
        EtatEditionCours().GenreEdite = c.genre;
        EtatEditionCours().AjoutEnCours = true;
        MessagesEnregistres messages(ResultatMessage::Oui);
        ASSERT_TRUE(ChercherCours(cours));
        EXPECT_EQ(ModifierRessourceElevesCoursCourant(c.nouvelle), c.accepte);
        // Counts the links of the kind being added: none after a refusal, exactly one after an
        // addition.
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, c.genre, S::Toutes()), c.accepte ? 1u : 0u);
        if (!c.accepte)
            EXPECT_TRUE(Egaux(Lu(cours), avant)) << "the record is left as it was";
    }
}

TEST_F(WinEdite, AGroupComesAndGoesWithItsClasses)
{
    const uint32_t a = Classe("6A"), b = Classe("6B"), c = Classe("6C"), prof = Professeur("Martin");
    ASSERT_TRUE(groupes::CreerGroupe("6AB-LV2"));
    const uint32_t ab = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(groupes::CreerGroupe("6C-LV2"));
    const uint32_t gc = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // 6AB-LV2 covers two classes and 6C-LV2 a third one, so replacing the first group by the
    // second must change the whole set of classes.
    ASSERT_TRUE(CreerRelationGroupeComposante(ab, a, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(ab, b, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(gc, c, GenreRessource::Classe));
    const uint32_t cours = CoursDe(CalendrierRessource(GenreRessource::Classe, a));
    Relation(cours, GenreRessource::Professeur, prof);
    Selectionner({cours});
    // Answers whether the course holds this very resource. The count is checked first, and the
    // search is not made when the course has no resource of that kind.
    const auto tient = [&](uint8_t genre, uint32_t ressource) {
        return NombreRessourcesDeGenreDuCours(cours, genre, S::Toutes()) > 0 &&
               ChercherRelationRessourceDuCours(cours, genre, ressource);
    };
    // The three steps are played in order on the same course, each starting from the result of the
    // one before. Adding ab brings classes a and b; replacing it by gc takes them away and brings
    // c; removing gc leaves neither group nor class.
    const struct {
        const char* pas;
        uint32_t ancienne, nouvelle;
        std::vector<uint32_t> groupes, classes;
    } pas[] = {
        {"added", 0, ab, {ab}, {a, b}},
        {"replaced", ab, gc, {gc}, {c}},
        {"removed", gc, 0, {}, {}},
    };
    for (const auto& p : pas) {
        SCOPED_TRACE(p.pas);
        EtatEditionCours() = TEtatEditionCours{};
        EtatEditionCours().GenreEdite = GenreRessource::Groupe;
        EtatEditionCours().RessourceEditee = p.ancienne;
        // A step without an old resource is an addition; the others replace or remove the resource
        // in RessourceEditee.
        EtatEditionCours().AjoutEnCours = p.ancienne == 0;
        MessagesEnregistres messages(ResultatMessage::Oui);
        ASSERT_TRUE(ChercherCours(cours));
        EXPECT_TRUE(ModifierRessourceElevesCoursCourant(p.nouvelle));
        // The number of links is checked along with each expected one, so a class left behind from
        // the previous group is noticed too.
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Groupe, S::Toutes()), p.groupes.size());
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Classe, S::Toutes()), p.classes.size());
        for (uint32_t g : p.groupes)
            EXPECT_TRUE(tient(GenreRessource::Groupe, g));
        for (uint32_t k : p.classes)
            EXPECT_TRUE(tient(GenreRessource::Classe, k));
        // The teacher does not belong to a group and must come through the three steps untouched.
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, S::Toutes()), 1u);
    }
}

TEST_F(WinEdite, ContextEditsByMode)
{
    const uint32_t a = Classe("6A"), b = Classe("6B");
    const uint32_t partieA = Partie("6A-G1", a);
    ASSERT_TRUE(groupes::CreerGroupe("6AB-LV2"));
    const uint32_t ab = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(groupes::CreerGroupe("6A-LV2"));
    const uint32_t ga = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // ab holds both classes and ga only 6A, so the classes of ga are all found in ab. The rows
    // about a linked group rest on this inclusion.
    ASSERT_TRUE(CreerRelationGroupeComposante(ab, a, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(ab, b, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(ga, a, GenreRessource::Classe));
    const uint32_t sansNom = groupes::GroupeSansNom();
    // These checks establish the special case: the unnamed group exists and has no component,
    // which would have an ordinary group refused.
    ASSERT_NE(sansNom, 0u);
    ASSERT_EQ(NombreComposantesDuGroupe(sansNom), 0u);
    const uint32_t matiereSansLibelle = MatiereSansNom();
    ASSERT_TRUE(LibelleMatiere(matiereSansLibelle).empty());
    ASSERT_TRUE(CreerDiscipline("LETTRES"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    const uint32_t martin = Professeur("Martin"), durand = Professeur("Durand");
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), martin));
    // Gives Martin a discipline of his own, so that the position of the discipline table can be
    // recognised after he is added.
    ASSERT_TRUE(ModifierDisciplineProfesseurCourant(lettres));

    using Noeud = std::tuple<uint8_t, uint32_t, uint32_t>; // node kind, resource, occurrences
    // avant lists the nodes put in the context, then come the resource replaced (0 for an
    // addition) and the new one, and apres gives the expected occurrences, where 0 means absent.
    // The expected answer is true in each row, even where a linked group is not added: the
    // returned value does not tell whether a node was created.
    const struct {
        const char* cas;
        uint8_t mode;
        std::vector<Noeud> avant;
        uint8_t genre;
        uint32_t remplacee, nouvelle;
        bool accepte;
        std::vector<Noeud> apres;
    } cas[] = {
        // The old class leaves with its part and the group holding it.
        {"a class replaced",
         ModeEdition::Cours,
         {{GenreNoeud::Classe, a, 1}, {GenreNoeud::Partie, partieA, 1}, {GenreNoeud::Groupe, ga, 1}},
         GenreRessource::Classe,
         a,
         b,
         true,
         {{GenreNoeud::Classe, a, 0}, {GenreNoeud::Partie, partieA, 0}, {GenreNoeud::Groupe, ga, 0},
          {GenreNoeud::Classe, b, 1}}},
        // A group whose classes a group of the context already holds is not added, but in an extraction.
        {"a group already linked, creation",
         ModeEdition::Creation,
         {{GenreNoeud::Groupe, ab, 1}},
         GenreRessource::Groupe,
         0,
         ga,
         true,
         {{GenreNoeud::Groupe, ab, 1}, {GenreNoeud::Groupe, ga, 0}}},
        {"a group already linked, merge",
         ModeEdition::Fusion,
         {{GenreNoeud::Groupe, ab, 1}},
         GenreRessource::Groupe,
         0,
         ga,
         true,
         {{GenreNoeud::Groupe, ga, 0}}},
        {"a group already linked, extraction",
         ModeEdition::Extraction,
         {{GenreNoeud::Groupe, ab, 1}},
         GenreRessource::Groupe,
         0,
         ga,
         true,
         {{GenreNoeud::Groupe, ab, 1}, {GenreNoeud::Groupe, ga, 1}}},
        // The unnamed group has no component and is taken all the same.
        {"the unnamed group", ModeEdition::Creation, {}, GenreRessource::Groupe, 0, sansNom, true,
         {{GenreNoeud::Groupe, sansNom, 1}}},
        {"a teacher", ModeEdition::Creation, {}, GenreRessource::Professeur, 0, martin, true,
         {{GenreNoeud::Professeur, martin, 1}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        EtatEditionCours() = TEtatEditionCours{};
        EtatEditionCours().ModeEditionCours = c.mode;
        EtatEditionCours().GenreEdite = c.genre;
        EtatEditionCours().RessourceEditee = c.remplacee;
        EtatEditionCours().AjoutEnCours = c.remplacee == 0;
        ContexteCours& contexte = ContexteEnEdition();
        // Emptied and then initialised, so that a row starts without the nodes of the previous
        // one.
        ViderContexteCours(contexte);
        InitialiserContexteCours(contexte);
        for (const auto& [genre, ressource, nombre] : c.avant)
            AjouterNoeudContexte(ressource, 0, nombre, contexte, genre);
        // The two tables are moved elsewhere beforehand, to Durand and to the unnamed discipline.
        // Finding them on Martin and LETTRES afterwards can then only be the work of the addition.
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), durand));
        ASSERT_TRUE(cadre::Chercher(TableDiscipline, DisciplineSansNom()));
        MessagesEnregistres messages(ResultatMessage::Oui);
        EXPECT_EQ(AjouterRessourceSelectionnee(c.genre, c.nouvelle), c.accepte);
        // Nothing is said in these cases, not even when a group already linked is left out.
        EXPECT_EQ(messages.Nombre(), 0u);
        for (const auto& [genre, ressource, nombre] : c.apres)
            EXPECT_EQ(Noeuds(contexte, genre, ressource), nombre) << int(genre) << " " << ressource;
        // A teacher added leaves the teacher table on it and the discipline table on its discipline.
        if (c.genre == GenreRessource::Professeur) {
            // Code that runs after the addition may read the current teacher and discipline, so
            // both positions are part of the result.
            EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableProfesseur)), c.nouvelle);
            EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableDiscipline)), lettres);
        }
    }

    // A subject without label is ignored.
    EtatEditionCours() = TEtatEditionCours{};
    EtatEditionCours().ModeEditionCours = ModeEdition::Creation;
    ContexteCours& contexte = ContexteEnEdition();
    ViderContexteCours(contexte);
    InitialiserContexteCours(contexte);
    AjouterMatiereContexte(matiereSansLibelle, 0);
    // A subject node with number 0 is allowed, as it names no subject; only a node with a real
    // number would show that the subject was taken.
    for (const TNoeudContexte* n = contexte.Noeuds; n; n = n->Suivant)
        EXPECT_FALSE(n->Genre == GenreNoeud::Matiere && n->Ressource != 0);
}

TEST_F(WinEdite, AClassAddedOverTheWholeYearComesOnTheWeeksShown)
{
    const uint32_t classe = Classe("6A"), prof = Professeur("Martin");
    // Weeks 1 to 12 are the first trimester: the link keeps to them.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
    cadre::Article<TClasse>(TableClasse)->Calendrier = trimestres;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    const uint32_t cours = CoursDe(trimestres);
    // A course whose resources may differ from week to week.
    Changer(cours, [](TCours& k) { k.Fractionnable = 1; });
    Relation(cours, GenreRessource::Professeur, prof);
    Selectionner({cours});
    // The weeks shown are limited to 1 to 12 while the course itself covers the year, so the weeks
    // of the new link can be told from those of the course.
    Installer(SemainesCourantes(), Semaines(1, 12));
    EtatEditionCours().GenreEdite = GenreRessource::Classe;
    EtatEditionCours().AjoutEnCours = true;
    MessagesEnregistres messages(ResultatMessage::Oui);
    ASSERT_TRUE(ChercherCours(cours));
    ASSERT_TRUE(ModifierRessourceElevesCoursCourant(classe));
    // The class is linked on weeks 1 to 12 and is absent from 13 to 52. Both ranges are checked,
    // because a link over the whole year would also satisfy the first line.
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Classe, Semaines(1, 12)), 1u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Classe, Semaines(13, 52)), 0u);
}

TEST_F(WinEdite, APlacedCourseIsTakenOffItsPlaceWithTheWeeklyTimetableHeld)
{
    const uint32_t prof = Professeur("Martin"), salle = Salle("B12"), autre = Salle("B13");
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Professeur, prof);
    Relation(cours, GenreRessource::Salle, salle);
    Placer(cours, 10, S::Toutes());
    // The hook in place is copied before it is replaced. The replacement calls this copy, so the
    // course is really taken off and put back; calling the hook by its name from there would call
    // the replacement again without end.
    const auto placer = CrochetsDesOperationsCours().PlacerCours;
    ASSERT_TRUE(placer);
    std::vector<int32_t> niveaux;
    Installer(CrochetsDesOperationsCours().PlacerCours,
              [&](uint32_t k, uint8_t etat, uint32_t place, bool extrait, uint8_t periode, const S& semaines) {
                  // Only the calls that take the course off its place are recorded, and the level
                  // is read before the real work is done, at the moment when the timetable must
                  // already be held.
                  if (etat == EtatCours::NonPlace)
                      niveaux.push_back(NiveauSuspensionRecalcul());
                  placer(k, etat, place, extrait, periode, semaines);
              });
    Selectionner({cours});
    // The second case depends on the first: the room it removes is B13, which the replacement has
    // just put on the course.
    const struct {
        const char* cas;
        std::function<bool()> faire;
    } cas[] = {
        {"a room replaced",
         [&] {
             EtatEditionCours() = TEtatEditionCours{};
             EtatEditionCours().GenreEdite = GenreRessource::Salle;
             EtatEditionCours().RessourceEditee = salle;
             return ModifierRessourceCoursCourant(autre);
         }},
        {"the rooms removed", [&] { return EnleverRessourcesGenreCoursCourant(GenreRessource::Salle); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Emptied for each case, so that the single entry expected below belongs to it.
        niveaux.clear();
        MessagesEnregistres messages(ResultatMessage::Oui);
        ASSERT_TRUE(ChercherCours(cours));
        EXPECT_TRUE(c.faire());
        // The course is taken off exactly once, with at least one suspension active. Afterwards
        // the level is back to 0, so each suspension was released, and the course is placed again.
        ASSERT_EQ(niveaux.size(), 1u);
        EXPECT_GE(niveaux.front(), 1);
        EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
        EXPECT_TRUE(CoursEstPlace(Lu(cours)));
    }
}

TEST_F(WinEdite, AChangeOfResourceShowsAResourceListAgain)
{
    const uint32_t martin = Professeur("Martin"), durand = Professeur("Durand"), classe = Classe("6A");
    // The display hook reads this variable when it is called, so the loop can change the list
    // shown without installing the hook again.
    uint8_t genreAffiche = 0;
    std::vector<bool> actualisations;
    // Stand for the main window's displays (shell/, not started by the core's test programs).
    Installer(CrochetsDesCommandesCours().Situation, [&] {
        TSituationAffichagesCours s;
        s.GenreCourant = genreAffiche;
        return s;
    });
    Installer(CrochetsDesCommandesCours().ActualiserListe,
              [&](bool reconstruire) { actualisations.push_back(reconstruire); });
    // One number of refreshes per kind of list, in the order of the loop: courses at index 0,
    // teachers at 1, rooms at 2. The comparisons at the end rely on that order.
    std::vector<size_t> nombres;
    for (const uint8_t genre : {GenreAffichage::Cours, GenreAffichage::Professeurs, GenreAffichage::Salles}) {
        SCOPED_TRACE(int(genre));
        // A new course for each turn, because the replacement leaves Durand on the previous one
        // and Martin would no longer be there to replace.
        const uint32_t cours = CoursDe(trimestres);
        Relation(cours, GenreRessource::Professeur, martin);
        Relation(cours, GenreRessource::Classe, classe);
        Selectionner({cours});
        genreAffiche = genre;
        actualisations.clear();
        MessagesEnregistres messages(ResultatMessage::Oui);
        // The same teacher is replaced in all three turns, even when rooms are shown: the extra
        // refresh depends on the list being one of resources, not on its being of the kind
        // changed.
        ASSERT_TRUE(RemplacerRessourceCours(GenreRessource::Professeur, martin, durand));
        EXPECT_TRUE(ChercherRelationRessourceDuCours(cours, GenreRessource::Professeur, durand));
        nombres.push_back(actualisations.size());
    }
    // A list of courses is not a list of resources; teachers and rooms are.
    EXPECT_EQ(nombres[1], nombres[0] + 1);
    // The counts are compared with that of the course list and not with a fixed number, so
    // refreshes common to the three lists do not matter; a resource list must get exactly one
    // more.
    EXPECT_EQ(nombres[2], nombres[0] + 1);
}

} // namespace test_win_edite
