/*
 * Checks how the composition of several councils is changed in one command: presidents, parent
 * delegates, rooms and teachers. The fixture builds one session with three councils that share the
 * same two teachers, and each test places them so that their times overlap or not. Montrer then
 * fills the shared occupation record with the councils the command is to work on, so it comes
 * before any command. The tests read the outcome from the course, the convocations and the
 * recorded messages, and from the count of councils changed where a command returns one.
 */
#include "councils/EcoleConseils.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/ui/FicRbCns.h"
#include "councils/ui/WinEdCns.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <string>
#include <vector>

namespace test_composition_conseils {

namespace S = SectionFicheConseils;
namespace GP = GenreParticipantConseil;

class CompositionConseilsTest : public vok::test::EcoleConseils {
protected:
    CompositionConseilsTest() : EcoleConseils(28) {}

    void SetUp() override
    {
        // The base fixture is ready before any session, class or teacher is created; TearDown goes
        // the other way, with sheet and planning released first and the base last.
        EcoleConseils::SetUp();
        // One week from Monday 2 December, 8 session places a day.
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
        martin = Professeur("MARTIN");
        dupont = Professeur("DUPONT");
        // The councils start without a place, and a test that depends on times calls Placer
        // itself. The false flag makes both teachers not indispensable.
        a = Conseil(session, Classe("3A"), {{martin, false}, {dupont, false}});
        b = Conseil(session, Classe("3B"), {{martin, false}, {dupont, false}});
        c = Conseil(session, Classe("3C"), {{martin, false}, {dupont, false}});
    }
    void TearDown() override
    {
        LibererFicheConseils();
        ReinitialiserPlanningConseils();
        EcoleConseils::TearDown();
    }
    // The councils the sheet shows.
    static void Montrer(const std::vector<uint32_t>& conseils)
    {
        // The occupation is one shared object, emptied before the councils are added in the given
        // order. Its session comes from the first council alone, so the vector must not be empty
        // and its councils must belong to one session.
        TypeOccupationConseils& o = OccupationPlanningConseils();
        ReinitialiserOccupation(o, SessionDeConseil(conseils.front()));
        for (uint32_t k : conseils)
            AjouterConseilAOccupation(k, true, o);
    }
    static uint32_t NouveauPresident(const std::string& nom)
    {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The number is then read from the current record, so nothing may move
        // the table in between.
        EXPECT_TRUE(CreerPresidentConseil(nom));
        return XiNumeroCourant(PresidentsConseil::Courant());
    }
    static uint32_t NouveauParent(const std::string& nom)
    {
        EXPECT_TRUE(CreerParentDEleveConseil(nom));
        return XiNumeroCourant(ParentsDEleveConseil::Courant());
    }
    // A field of a packed record, copied.
    template <class T>
    static T Champ(T valeur)
    {
        // Taking the field by value matters: the EXPECT macros bind their arguments to references,
        // which a packed field does not allow.
        return valeur;
    }
    static bool Convoque(uint32_t conseil, uint8_t genre, uint32_t participant)
    {
        // The guard is declared before the search and destroyed after the result is computed, so
        // it covers the whole search.
        XiPositionGuard garde(cadre::Handle(TableConvocationConseil));
        return ChercherConvocation(genre, participant, conseil);
    }

    uint32_t session = 0, martin = 0, dupont = 0, a = 0, b = 0, c = 0;
    // As a member, this holds from the construction of the fixture, before SetUp, until its
    // destruction.
    vok::test::GardeValeur<bool> confirmations{PreferencesUtilisateur().AfficherConfirmations, false};
};

TEST_F(CompositionConseilsTest, OccupationTestsAtTheCouncilsTime)
{
    // Places 0 and 1 overlap while 0 and 4 do not, so a council covers at least two places and at
    // most four.
    Placer(a, 0);
    Placer(b, 1);
    Placer(c, 4);
    const uint32_t p = NouveauPresident("LEGRAND");
    // The president is attached to b only. He is therefore busy at a just because b overlaps a.
    President(b, p);
    const uint32_t parent = NouveauParent("DURAND");
    ASSERT_TRUE(CreerConvocationConseil(b, GP::ParentDEleve, parent));
    // This council is never placed: without a time it can neither meet another council nor make
    // anybody busy.
    const uint32_t d = Conseil(session, Classe("3D"));
    struct Cas {
        const char* quoi;
        bool obtenu, attendu;
    };
    // The rows are all computed while the list is built, before the first comparison, so a failing
    // row does not stop the others. A person's own council counts as occupation too: the president
    // of b is busy at b. For teachers the last argument selects what is searched: 1 finds the
    // councils, 0 the hindering courses, and 2 gives false.
    for (const Cas& cas : {
             Cas{"a meets b", ChevaucheConseil(a, b), true},
             Cas{"a does not meet c", ChevaucheConseil(a, c), false},
             Cas{"an unplaced council meets nothing", ChevaucheConseil(d, a), false},
             Cas{"president busy at a", PresidentOccupeDansSession(a, p), true},
             Cas{"president busy in his own council", PresidentOccupeDansSession(b, p), true},
             Cas{"president free at c", PresidentOccupeDansSession(c, p), false},
             Cas{"president free for an unplaced council", PresidentOccupeDansSession(d, p), false},
             Cas{"parent busy at a", ParticipantOccupe(a, GP::ParentDEleve, parent), true},
             Cas{"parent free at c", ParticipantOccupe(c, GP::ParentDEleve, parent), false},
             Cas{"teacher busy at a (b holds him)", RessourceOccupee(a, GenreRessource::Professeur, martin, 1), true},
             Cas{"teacher free of hindering courses", RessourceOccupee(a, GenreRessource::Professeur, martin, 0), false},
             Cas{"other teacher free", RessourceOccupee(a, GenreRessource::Professeur, Professeur("BERNARD"), 1), false},
             Cas{"other modes false", RessourceOccupee(a, GenreRessource::Professeur, martin, 2), false},
         })
        EXPECT_EQ(cas.obtenu, cas.attendu) << cas.quoi;
}

TEST_F(CompositionConseilsTest, APresidentGivenToTwoSimultaneousCouncilsGoesToTheFirstOnly)
{
    Placer(a, 0);
    Placer(b, 1);
    const uint32_t p = NouveauPresident("LEGRAND");
    Montrer({a, b});
    // Dates count in days, so adding 0.5 gives noon. A fixed clock lets the stamp on the changed
    // course be compared exactly.
    const double maintenant = Date(2024, 11, 20) + 0.5;
    Installer(CrochetsDesSessionsConseil().Maintenant, [=] { return maintenant; });
    int publications = 0, rafraichissements = 0;
    // The councils list's own publication of the selection, counted on the way.
    TInstallationCrochet liste(CrochetsDuPlanningConseils().AppliquerSelectionConseils,
                               [&, reelle = CrochetsDuPlanningConseils().AppliquerSelectionConseils] {
                                   // The earlier hook was copied into reelle while this lambda was
                                   // being built, before the replacement took effect, so the call
                                   // below does not come back here. It may be empty, hence the
                                   // test.
                                   ++publications;
                                   if (reelle)
                                       reelle();
                               });
    QObject::connect(&FicheConseils(), &TFicheConseils::Rafraichie, [&] { ++rafraichissements; });
    vok::test::MessagesEnregistres messages;
    TCommandeComposition commande;
    commande.Section = S::President;
    // The councils are taken in order: a receives the president, which makes him busy at b one
    // place later, so b is skipped and the count is 1 and not 2.
    EXPECT_EQ(AppliquerChoixAuxConseils(commande, {p}), 1u);
    EXPECT_EQ(Champ(CoursDe(a).PresidentConseil), p);
    EXPECT_EQ(Champ(CoursDe(b).PresidentConseil), 0u);
    // The changed course is stamped on the councils' clock, the other one not.
    EXPECT_DOUBLE_EQ(Champ(CoursDe(a).DerniereModif), maintenant);
    EXPECT_NE(Champ(CoursDe(b).DerniereModif), maintenant);
    // The skipped council is named once everything is done; sheet and planning rebuilt once.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_NE(messages.Recus[0].Texte.find("3B"), std::string::npos) << messages.Recus[0].Texte;
    EXPECT_EQ(messages.Recus[0].Texte.find("3A"), std::string::npos);
    EXPECT_EQ(publications, 1);
    EXPECT_EQ(rafraichissements, 1);
    // A skipped council stays on the sheet here, unlike the one left alone in the indispensable
    // teacher test.
    EXPECT_EQ(OccupationPlanningConseils().ConseilsSelectionnes, (std::vector{a, b}));
    EXPECT_TRUE(FicheConseils().isVisible());
}

TEST_F(CompositionConseilsTest, AReplacedParentDelegateChangesOnlyTheCouncilsHeIsConvokedTo)
{
    // With 8 places a day, 0, 8 and 16 open three different days. No council overlaps another, so
    // nobody is refused for being busy.
    Placer(a, 0);
    Placer(b, 8);
    Placer(c, 16);
    const uint32_t ancien = NouveauParent("DURAND"), nouveau = NouveauParent("PETIT");
    ASSERT_TRUE(CreerConvocationConseil(a, GP::ParentDEleve, ancien));
    ASSERT_TRUE(CreerConvocationConseil(c, GP::ParentDEleve, ancien));
    Montrer({a, b, c});
    vok::test::MessagesEnregistres messages;
    // The third value names the delegate to replace. He is convoked to a and c but not to b, which
    // gives two changes and a message naming 3B.
    TCommandeComposition commande{S::Parents, false, ancien};
    EXPECT_EQ(AppliquerChoixAuxConseils(commande, {nouveau}), 2u);
    for (uint32_t k : {a, c}) {
        EXPECT_TRUE(Convoque(k, GP::ParentDEleve, nouveau)) << k;
        EXPECT_FALSE(Convoque(k, GP::ParentDEleve, ancien)) << k;
    }
    EXPECT_FALSE(Convoque(b, GP::ParentDEleve, nouveau));
    EXPECT_TRUE(messages.Contient("3B"));
}

TEST_F(CompositionConseilsTest, TheRoomTitleRowOfASingleCouncilWithARoomReplacesThatRoom)
{
    const uint32_t b12 = Salle("B12"), c20 = Salle("C20");
    ASSERT_TRUE(AjouterRessourceAuCours(CoursDeConseil(a), b12, GenreRessource::Salle, TypeDomaineHebdomadaire::Toutes()));
    Montrer({a});
    vok::test::MessagesEnregistres messages;
    {
        // The scripted choice has to be alive while the command asks for a room, and the block
        // ends it straight after. The sheet's handlers count sections from 1, hence the + 1, and
        // row 0 is the section's title.
        vok::test::ReponsesSelection reponses({"C20"});
        AjouterDansConseils(S::Salle + 1, 0);
    }
    // Comparing the full list proves that B12 is gone, where a search for C20 would also pass if
    // the room had merely been added.
    EXPECT_EQ(RessourcesDeGenreDuCours(CoursDeConseil(a), GenreRessource::Salle, TypeDomaineHebdomadaire::Toutes()),
              (std::vector{c20}));
    EXPECT_EQ(messages.Nombre(), 0u);
    // Removing it from the sheet's row leaves the council without room.
    messages.Repondre({ResultatMessage::Oui});
    // Row 1 is the first one under the title, here the only room.
    RetirerDesConseils(S::Salle + 1, 1);
    EXPECT_TRUE(RessourcesDeGenreDuCours(CoursDeConseil(a), GenreRessource::Salle, TypeDomaineHebdomadaire::Toutes()).empty());
}

TEST_F(CompositionConseilsTest, ATeacherMadeIndispensableOnlyWhereNoCouncilNeedsUnplacing)
{
    // DUPONT is indispensable in a council of 3D at the place of b: making him indispensable in b unplaces b.
    const uint32_t d = Conseil(session, Classe("3D"), {{dupont, true}});
    Placer(a, 0);
    Placer(b, 8);
    Placer(c, 16);
    Placer(d, 8);
    Montrer({a, b, c});
    vok::test::MessagesEnregistres messages;
    // The first function runs the command, the second answers each dialog it opens, and the result
    // is the number of dialogs answered.
    const int reponses = vok::test::RepondreAuxModales(
        [&] {
            EXPECT_EQ(RendreProfesseurObligatoireDansConseils(S::Professeurs, dupont, true), 2u);
        },
        [](QWidget& modale) {
            auto* cases = dynamic_cast<IMessagesNCheckBox*>(&modale);
            ASSERT_NE(cases, nullptr);
            // The first box (unplace them) is ticked at start; the user takes the second.
            EXPECT_TRUE(cases->CaseCochee(QStringLiteral("Choix0")));
            cases->SetCaseCochee(QStringLiteral("Choix1"), true);
            static_cast<TQxCustomBoiteDeDialogue&>(modale).Bouton(QxBYes)->Cliquer();
        });
    EXPECT_EQ(reponses, 1);
    EXPECT_TRUE(Obligatoire(a, dupont));
    EXPECT_TRUE(Obligatoire(c, dupont));
    // Both facts are needed: b kept its place because the teacher was not made indispensable
    // there.
    EXPECT_FALSE(Obligatoire(b, dupont));
    EXPECT_TRUE(CoursEstPlace(CoursDe(b)));
    EXPECT_FALSE(messages.Contient("dépositionnées"));
    // The council left alone left the sheet.
    EXPECT_EQ(OccupationPlanningConseils().ConseilsSelectionnes, (std::vector{a, c}));

    // Back to not indispensable from the sheet's row, without question.
    Montrer({a, c});
    const TypeOccupationConseils& o = OccupationPlanningConseils();
    // The value -1 means not found. The search starts at 1 because row 0 of a section is its
    // title, which NombreGenre counts: a title and two teachers give 3, so rows 1 and 2 are read.
    int32_t ligne = -1;
    for (uint32_t l = 1; l < o.NombreGenre[S::Professeurs]; ++l)
        if (ParticipantDeLigne(o.DebutGenre[S::Professeurs] + l, o)->Participant == dupont)
            ligne = int32_t(l);
    ASSERT_GT(ligne, 0);
    BasculerObligatoire(S::Professeurs + 1, ligne);
    EXPECT_FALSE(Obligatoire(a, dupont));
    EXPECT_FALSE(Obligatoire(c, dupont));
}

TEST_F(CompositionConseilsTest, NothingChangesInConsultation)
{
    const uint32_t p = NouveauPresident("LEGRAND");
    const uint32_t b12 = Salle("B12");
    Montrer({a, b});
    vok::test::ConsultationDeTest consultation(DroitsConsultation{});
    ASSERT_TRUE(ModeConsultation());
    // Any question would be answered with Oui, so a refusal cannot come from the answer; the final
    // count of 0 shows that none was even asked.
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    EXPECT_EQ(AppliquerChoixAuxConseils({S::President, true, 0}, {p}), 0u);
    EXPECT_EQ(AppliquerChoixRessources({S::Salle, true, 0}, {b12}), 0u);
    EXPECT_EQ(RendreProfesseurObligatoireDansConseils(S::Professeurs, martin, true), 0u);
    RetirerDesConseils(S::Professeurs + 1, 1);
    EXPECT_EQ(Champ(CoursDe(a).PresidentConseil), 0u);
    EXPECT_FALSE(Obligatoire(a, martin));
    // The removal is judged by its effect: the teacher must still be attached to the course.
    EXPECT_TRUE(ChercherRelationCoursRessource(GenreRessource::Professeur, martin, CoursDeConseil(a)));
    EXPECT_EQ(messages.Nombre(), 0u);
}

} // namespace test_composition_conseils
