/*
 * Checks the window that picks a president, parent delegates, student delegates or other
 * participants for the councils on show, and that also creates, renames and deletes these people.
 * The window reads its councils from the planning's occupation, which is shared state, so a test
 * places the councils, fills the occupation with Montrer and then builds the window. A person
 * counts as busy when another council at the same time already has them. The OK button sums up
 * that check for the selected rows, with a stricter rule for presidents than for parents.
 */
#include "councils/EcoleConseils.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/ui/FicEdPrs.h"
#include "councils/ui/FicRbCns.h"
#include "councils/ui/WinEdCns.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "framework/base/Dictionnaire.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>

#include <string>
#include <vector>

namespace test_editeur_presidents {

namespace S = SectionFicheConseils;
namespace GP = GenreParticipantConseil;

// Monday 2 to Friday 6 December, 8 places a day; a, b and c are 3A, 3B and 3C's councils.
class EditeurPresidentsTest : public vok::test::EcoleConseils {
protected:
    EditeurPresidentsTest() : EcoleConseils(28) {}

    void SetUp() override
    {
        EcoleConseils::SetUp();
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
        c3a = Classe("3A");
        a = Conseil(session, c3a);
        c3b = Classe("3B");
        b = Conseil(session, c3b);
        c = Conseil(session, Classe("3C"));
    }
    void TearDown() override
    {
        // The sheet and the planning are released before the base class tears down the school they
        // refer to.
        LibererFicheConseils();
        ReinitialiserPlanningConseils();
        EcoleConseils::TearDown();
    }
    // The councils the sheet shows.
    static void Montrer(const std::vector<uint32_t>& conseils)
    {
        TypeOccupationConseils& o = OccupationPlanningConseils();
        // The first council gives the session that the occupation is reset to. The list must
        // therefore not be empty, and its councils should belong to one session.
        ReinitialiserOccupation(o, SessionDeConseil(conseils.front()));
        for (uint32_t k : conseils)
            AjouterConseilAOccupation(k, true, o);
    }
    // Returns the number of the record just created, read from the table's current record. EXPECT
    // is used because a fatal assertion cannot stand in a function that returns a value, so a
    // failed creation is reported and the test goes on.
    static uint32_t Cree(bool fait, void* table)
    {
        EXPECT_TRUE(fait);
        return XiNumeroCourant(table);
    }
    // Replaces the selection instead of adding to it, and an empty list leaves no row selected. OK
    // is then updated by an explicit call, so that the caller can test it at once.
    static void Selectionner(TFicheEditionPresidents& f, const std::vector<uint32_t>& participants)
    {
        f.ListeParticipants->ViderSelection();
        for (const uint32_t p : participants)
            EXPECT_TRUE(f.ListeParticipants->SelectionnerLigne(uint32_t(f.LigneDeParticipant(p))));
        f.MettreAJourValider();
    }

    uint32_t session = 0, c3a = 0, c3b = 0, a = 0, b = 0, c = 0;
    // Being a member, the guard keeps confirmations switched off for as long as the fixture
    // exists, TearDown included.
    vok::test::GardeValeur<bool> confirmations{PreferencesUtilisateur().AfficherConfirmations, false};
};

TEST_F(EditeurPresidentsTest, APresidentBusyAtTheTimeOfASelectedCouncilCannotBeGiven)
{
    const uint32_t occupe = Cree(CreerPresidentConseil("BERNARD"), PresidentsConseil::Courant());
    const uint32_t libre = Cree(CreerPresidentConseil("ARNAUD"), PresidentsConseil::Courant());
    // b at a's time under BERNARD; c later, under ARNAUD, with a council of its own time.
    Placer(a, 0);
    // Councils last two places, so a covers 0 and 1, and b, starting at 1, overlaps it without
    // starting at the same time.
    Placer(b, 1);
    Placer(c, 10);
    President(b, occupe);
    const uint32_t d = Conseil(session, Classe("3D"));
    Placer(d, 10);
    President(d, libre);
    Montrer({a});
    TFicheEditionPresidents f(S::President);
    // ARNAUD was created second but is listed first.
    EXPECT_EQ(f.Lignes(), (std::vector<uint32_t>{libre, occupe})) << "par nom";
    EXPECT_TRUE(f.Occupe(occupe));
    EXPECT_FALSE(f.Occupe(libre));
    Selectionner(f, {occupe});
    EXPECT_FALSE(f.BtnValider->isEnabled());
    Selectionner(f, {libre});
    EXPECT_TRUE(f.BtnValider->isEnabled());

    // Busy for one of two councils shown is enough.
    Montrer({a, c});
    // A new window is built because the councils on show have changed. ARNAUD is free at place 0
    // for a, but he presides over d at place 10, where c also sits.
    TFicheEditionPresidents deux(S::President);
    Selectionner(deux, {libre});
    EXPECT_FALSE(deux.BtnValider->isEnabled());
    Selectionner(deux, {});
    EXPECT_FALSE(deux.BtnValider->isEnabled()) << "sans ligne choisie";
}

TEST_F(EditeurPresidentsTest, ParentDelegatesNeedOneFreeForOneCouncil)
{
    const uint32_t toujours = Cree(CreerParentDEleveConseil("DURAND"), ParentsDEleveConseil::Courant());
    const uint32_t parfois = Cree(CreerParentDEleveConseil("MOREAU"), ParentsDEleveConseil::Courant());
    // a with c, b with d; DURAND sits in c and d, MOREAU in c only.
    const uint32_t d = Conseil(session, Classe("3D"));
    Placer(a, 0);
    Placer(c, 0);
    Placer(b, 10);
    Placer(d, 10);
    ASSERT_TRUE(CreerConvocationConseil(c, GP::ParentDEleve, toujours));
    ASSERT_TRUE(CreerConvocationConseil(d, GP::ParentDEleve, toujours));
    ASSERT_TRUE(CreerConvocationConseil(c, GP::ParentDEleve, parfois));
    Montrer({a, b});
    TFicheEditionPresidents f(S::Parents);
    // One clash is enough to be marked as busy. MOREAU is taken at a's time and free at b's, and
    // is still marked.
    EXPECT_TRUE(f.Occupe(toujours));
    EXPECT_TRUE(f.Occupe(parfois));
    Selectionner(f, {toujours});
    EXPECT_FALSE(f.BtnValider->isEnabled()) << "occupé pour chacun des conseils";
    // DURAND stays selected and is still busy for both councils. OK is enabled because one
    // selected parent is free for one council, whereas a single clash blocks a president.
    Selectionner(f, {toujours, parfois});
    EXPECT_TRUE(f.BtnValider->isEnabled()) << "MOREAU est libre pour b";
}

TEST_F(EditeurPresidentsTest, StudentDelegatesAreThoseOfTheCouncilsClassAndNewOnesJoinIt)
{
    const uint32_t deA = Cree(CreerEleveConseil("LEROY", c3a), ElevesConseil::Courant());
    Cree(CreerEleveConseil("MARTINEZ", c3b), ElevesConseil::Courant());
    Montrer({a});
    TFicheEditionPresidents f(S::Eleves);
    // The window lists the class of the council on show, so MARTINEZ of 3B does not appear.
    EXPECT_EQ(f.Lignes(), (std::vector<uint32_t>{deA}));
    vok::test::MessagesEnregistres messages;
    ASSERT_TRUE(f.ValiderNom(0, "  BLANC  "));
    // The creation leaves the new student as the current record, from which both the number and
    // the class are read.
    const uint32_t nouveau = XiNumeroCourant(ElevesConseil::Courant());
    EXPECT_EQ(NomDeEleveConseil(nouveau), "BLANC");
    EXPECT_EQ(uint32_t(ElevesConseil::Courant()->Classe), c3a);
    // BLANC sorts before LEROY and becomes the whole selection.
    EXPECT_EQ(f.Lignes(), (std::vector<uint32_t>{nouveau, deA}));
    EXPECT_EQ(f.ParticipantsSelectionnes(), (std::vector<uint32_t>{nouveau}));
    // A name of the class taken, and an empty one, are refused with the message.
    EXPECT_FALSE(f.ValiderNom(0, "blanc"));
    // A refused rename must leave the old name in place, as the last check of this test confirms.
    EXPECT_FALSE(f.ValiderNom(deA, "   "));
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicEdPrsNomDansLste"));
    EXPECT_EQ(NomDeEleveConseil(deA), "LEROY");
}

TEST_F(EditeurPresidentsTest, DeletingNamesTheUsedParticipantThenDeletesTheOthers)
{
    const uint32_t convoque = Cree(CreerAutreParticipantConseil("GIRARD"), AutresParticipantsConseil::Courant());
    const uint32_t x = Cree(CreerAutreParticipantConseil("ROUX"), AutresParticipantsConseil::Courant());
    const uint32_t y = Cree(CreerAutreParticipantConseil("VINCENT"), AutresParticipantsConseil::Courant());
    ASSERT_TRUE(CreerConvocationConseil(a, GP::Autre, convoque));
    Montrer({a});
    TFicheEditionPresidents f(S::Autres);
    Selectionner(f, {convoque, x, y});
    // The answer is given in advance for the question. The message about the participant in use
    // needs none.
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
    f.SupprimerSelection();
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_NE(messages.Recus[0].Texte.find("GIRARD"), std::string::npos);
    // rfind with position 0 tests whether the text starts with the translated sentence, while the
    // name is looked for anywhere in the message.
    EXPECT_EQ(messages.Recus[0].Texte.rfind(TraduireCle("FicEdPrsSupImpossible"), 0), 0u);
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCle("FicEdPrsVoulezVousSuppLesAutres"));
    // GIRARD is summoned to council a and therefore stays, but his presence in the selection does
    // not prevent the deletion of ROUX and VINCENT.
    EXPECT_EQ(f.Lignes(), (std::vector<uint32_t>{convoque}));
    EXPECT_TRUE(LireAutreParticipantConseil(convoque));

    // The function typed over a row, trimmed; one alone is named in the question, and No keeps it.
    ASSERT_TRUE(f.ValiderFonction(convoque, "  Infirmière  "));
    EXPECT_EQ(FonctionAutreParticipantConseilCourant(), "Infirmière");
    const uint32_t z = Cree(CreerAutreParticipantConseil("FAURE"), AutresParticipantsConseil::Courant());
    // FAURE was created outside the window, which has no row for that name until it is refreshed.
    f.Rafraichir();
    Selectionner(f, {z});
    messages.Repondre({ResultatMessage::Non});
    f.SupprimerSelection();
    // A non-breaking space stands before the question mark, so a plain space in the expected text
    // would not match.
    EXPECT_EQ(messages.Recus.back().Texte, TraduireCle("FicEdPrsVoulezVousSupp") + " FAURE\u00a0?");
    EXPECT_TRUE(LireAutreParticipantConseil(z));
}

// The sheet's command opens the editor; the row validated becomes the council's other participant.
TEST_F(EditeurPresidentsTest, TheChoiceValidatedGoesToTheSheetsCouncils)
{
    const uint32_t p = Cree(CreerAutreParticipantConseil("GIRARD"), AutresParticipantsConseil::Courant());
    Montrer({a});
    uint8_t mode = 0xFF;
    // The command receives the section plus one, and the window must open on S::Autres itself. The
    // handler copies the mode out because the window is not available after the call.
    const int reponses = vok::test::RepondreAuxModales(
        [] { AjouterDansConseils(S::Autres + 1, 0); },
        [&](QWidget& modale) {
            auto* f = dynamic_cast<TFicheEditionPresidents*>(&modale);
            ASSERT_NE(f, nullptr);
            mode = f->ModeEdition();
            EXPECT_TRUE(f->ListeParticipants->SelectionnerLigne(uint32_t(f->LigneDeParticipant(p))));
            f->MettreAJourValider();
            f->BtnValider->Cliquer();
        });
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(mode, S::Autres);
    XiPositionGuard garde(cadre::Handle(TableConvocationConseil));
    // The test creates no convocation itself, so finding one for GIRARD and council a proves that
    // the validated choice reached the council.
    EXPECT_TRUE(ChercherConvocation(GP::Autre, p, a));
}

TEST_F(EditeurPresidentsTest, NothingChangesInConsultation)
{
    // ARNAUD is created before consultation starts, so there is an existing row on which to try a
    // rename.
    const uint32_t p = Cree(CreerPresidentConseil("ARNAUD"), PresidentsConseil::Courant());
    Montrer({a});
    vok::test::ConsultationDeTest consultation(DroitsConsultation{});
    ASSERT_TRUE(ModeConsultation());
    TFicheEditionPresidents f(S::President);
    EXPECT_FALSE(f.ValiderNom(0, "BERNARD"));
    EXPECT_FALSE(f.ValiderNom(p, "BERNARD"));
    EXPECT_EQ(NomDePresidentConseil(p), "ARNAUD");
    // With ARNAUD selected, the disabled OK cannot be put down to an empty selection.
    Selectionner(f, {p});
    EXPECT_FALSE(f.BtnValider->isEnabled());
}

} // namespace test_editeur_presidents
