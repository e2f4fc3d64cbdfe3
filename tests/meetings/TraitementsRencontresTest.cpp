/*
 * Checks the commands that change meetings and sessions: state, deletion, creation, wishes, and a
 * session's choice, start, length, gap and removal. Many of them take their input from shared
 * state, namely the current session, the current meetings and the display state, so a test
 * prepares that state, runs the command and reads the records back. Questions to the user are
 * answered by a message recorder that must be alive while the command runs, and dialogs are
 * replaced by hooks installed for a scope. SetUp and TearDown reset the shared state so that one
 * test's choices don't reach the next.
 */
#include "meetings/BaseRencontres.h"

#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/TraitementsRencontres.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test_traitements_rencontres {

using vok::test::AjouterEleveDeTest;
using vok::test::GardeValeur;
using vok::test::MessagesEnregistres;
namespace ER = EtatRencontre;
namespace V = VoeuRencontre;
namespace GA = GenreAffichageRencontres;
namespace P = PorteeEtatRencontres;
namespace A = ActionEtatRencontres;

// The current session 17:00-19:00 with MARTIN and BERNARD; DURAND of 3A (father and mother, met apart or not as
// a test says), PETIT of 3B (his father), SANS of 3B (no guardian at all).
class TraitementsRencontresTest : public vok::test::BaseRencontres {
protected:
    TraitementsRencontresTest() : BaseRencontres(30) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1020, 120);
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        troisA = Classe("3A");
        troisB = Classe("3B");
        durand = AjouterEleveDeTest("DURAND", "Léa", troisA);
        petit = AjouterEleveDeTest("PETIT", "Tom", troisB);
        sans = AjouterEleveDeTest("SANS", "Max", troisB);
        pere = Responsable("DURAND");
        mere = Responsable("LEROY");
        papa = Responsable("PETIT");
        Gardiens(durand, pere, mere);
        Gardiens(petit, papa, 0);
        // Both objects outlive a test. Without the reset, a command could act on meeting numbers
        // chosen by an earlier test.
        SelectionRencontres() = TSelectionRencontres{};
        AffichagesRencontres() = TEtatAffichagesRencontres{};
    }
    void TearDown() override
    {
        SelectionRencontres() = TSelectionRencontres{};
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        ClasseFiltreRencontre() = 0;
        // The base goes last, once the globals that name its records are cleared.
        BaseRencontres::TearDown();
    }

    // The meetings made the current ones.
    static void Choisir(const std::vector<uint32_t>& rencontres)
    {
        // The selection is emptied for the current session, so that session must be set before
        // this helper is called. A failed assertion below leaves the helper only, not the test
        // that called it.
        SelectionRencontres().Vider(SessionRencontreCourante());
        for (uint32_t n : rencontres)
            ASSERT_TRUE(SelectionRencontres().AjouterRencontre(n));
    }
    // Tries guardian numbers 1 to 5 one by one, so the result is in increasing order whatever the
    // order the links were made in. A guardian numbered above 5 would not be seen.
    static std::vector<uint32_t> Liens(uint32_t rencontre)
    {
        std::vector<uint32_t> liens;
        for (uint32_t g : {1u, 2u, 3u, 4u, 5u})
            if (ResponsableDeRencontre(g, rencontre))
                liens.push_back(g);
        return liens;
    }
    static std::string Cle(const char* cle) { return TraduireCle(cle); }
    static void Separes(uint32_t eleve)
    {
        // The search makes the student's guardians record the current one, and the next call
        // writes to that current record. The order of the two can't change.
        ASSERT_TRUE(ChercherResponsablesEleve(eleve));
        ASSERT_TRUE(ModifierRencontresSepareesCourant(true));
    }

    uint32_t session = 0, martin = 0, bernard = 0, troisA = 0, troisB = 0, durand = 0, petit = 0, sans = 0;
    uint32_t pere = 0, mere = 0, papa = 0;
};

// The state items on the current meetings: which meetings each takes, its message, what it leaves alone.
TEST_F(TraitementsRencontresTest, TheStateCommandsTakeOnlyTheMeetingsTheirStateAllows)
{
    GardeValeur confirmations(PreferencesUtilisateur().AfficherConfirmations, false);
    const std::string aucune = Cle("WinAffRencontreAucuneRencontreTraitee");
    const std::string verrouillees = Cle("WinAffRencontreRencontresVerrouilleesNePeuventPasEtreDepositionnes");
    // One meeting is made for each entry of etats, and apres gives their states in the same order.
    // An empty message means that nothing may be shown.
    struct Cas {
        const char* nom;
        std::vector<uint8_t> etats;
        uint8_t action;
        std::string message;
        std::vector<uint8_t> apres;
    };
    // The states don't mirror each other: unplacing also resets a failed meeting, locking also
    // takes a fixed one, and unlocking leads to placed and refuses a fixed one. When one meeting
    // of a pair can't be treated and none can, the message says so and both states stay.
    const std::vector<Cas> cas = {
        {"unplace locked and fixed", {ER::Verrouillee, ER::Figee}, A::Depositionner, verrouillees + ".",
         {ER::Verrouillee, ER::Figee}},
        {"unplace unplaced", {ER::NonPlacee}, A::Depositionner, aucune, {ER::NonPlacee}},
        {"unplace failed and placed", {ER::Echec, ER::Placee}, A::Depositionner, "", {ER::NonPlacee, ER::NonPlacee}},
        {"lock unplaced and failed", {ER::NonPlacee, ER::Echec}, A::Verrouiller, aucune, {ER::NonPlacee, ER::Echec}},
        {"lock fixed and placed", {ER::Figee, ER::Placee}, A::Verrouiller, "", {ER::Verrouillee, ER::Verrouillee}},
        {"unlock fixed", {ER::Figee}, A::Deverrouiller, aucune, {ER::Figee}},
        {"unlock locked", {ER::Verrouillee}, A::Deverrouiller, "", {ER::Placee}},
    };
    for (const Cas& k : cas) {
        std::vector<uint32_t> rencontres;
        int32_t place = 1020;
        for (uint8_t etat : k.etats) {
            const bool placee = etat != ER::NonPlacee;
            // The teachers alternate and the places go up by 20 minutes for meetings of 10, so two
            // meetings of a case, at 17:00 and 17:20, never overlap for DURAND. An unplaced
            // meeting is given no place.
            rencontres.push_back(Rencontre(session, durand, rencontres.size() % 2 == 0 ? martin : bernard,
                                           {pere}, placee ? place : PlaceRencontreAucune, 10, etat));
            place += 20;
        }
        Choisir(rencontres);
        // A new recorder for each case, so messages don't add up from one to the next.
        MessagesEnregistres messages(ResultatMessage::Oui);
        ChangerEtatRencontres(P::Selection, k.action);
        std::vector<uint8_t> apres;
        for (uint32_t n : rencontres)
            apres.push_back(EtatDeRencontre(n));
        EXPECT_EQ(apres, k.apres) << k.nom;
        const std::vector<std::string> attendus =
            k.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.message};
        std::vector<std::string> montres;
        // The recorder also receives messages whose Afficher is off, which the user would not see;
        // these are left out of the comparison.
        for (const auto& m : messages.Recus)
            if (m.Afficher)
                montres.push_back(m.Texte);
        EXPECT_EQ(montres, attendus) << k.nom;
        // Frees the places for the next case, which starts again at 17:00. This lower-level call
        // has to succeed on locked meetings too, as some cases end with them.
        TListeCardinauxTemporaire liste;
        for (uint32_t n : rencontres)
            AjouterEnFinDeListe(n, liste.L);
        ASSERT_TRUE(SupprimerRencontres(liste.L));
    }
}

TEST_F(TraitementsRencontresTest, SomeLockedMeetingsAlwaysAskBeforeTheOthersAreUnplaced)
{
    GardeValeur confirmations(PreferencesUtilisateur().AfficherConfirmations, false);
    const uint32_t a = Rencontre(session, durand, martin, {pere}, 1020, 10, ER::Verrouillee);
    const uint32_t b = Rencontre(session, durand, bernard, {pere}, 1040, 10, ER::Placee);
    Choisir({a, b});
    {
        // The inner block ends this recorder before the one that answers yes is made.
        MessagesEnregistres messages(ResultatMessage::Non);
        ChangerEtatRencontres(P::Selection, A::Depositionner);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_TRUE(messages.Recus[0].Afficher);
        // The counts are the locked meetings over the current ones: a is locked and b is not,
        // hence 1 / 2.
        EXPECT_EQ(messages.Recus[0].Texte,
                  Cle("WinAffRencontreRencontresVerrouilleesNePeuventPasEtreDepositionnes") + " ( 1 / 2 ).\\crlf\\" +
                      Cle("WinAffRencontreConfirmezLeDepositionnementDesAutres") + " " +
                      Cle("WinAffRencontreRencontresSelectionnees"));
        EXPECT_EQ(EtatDeRencontre(b), ER::Placee);
    }
    MessagesEnregistres messages(ResultatMessage::Oui);
    ChangerEtatRencontres(P::Selection, A::Depositionner);
    EXPECT_EQ(EtatDeRencontre(a), ER::Verrouillee);
    EXPECT_EQ(EtatDeRencontre(b), ER::NonPlacee);
    // Unplacing clears the place as well as the state, so b no longer holds 17:20.
    EXPECT_EQ(Lue(b).Place, PlaceRencontreAucune);
}

TEST_F(TraitementsRencontresTest, DeletingKeepsTheLockedMeetingsAndAlwaysAsks)
{
    GardeValeur confirmations(PreferencesUtilisateur().AfficherConfirmations, false);
    const uint32_t verrouillee = Rencontre(session, durand, martin, {pere}, 1020, 10, ER::Verrouillee);
    Choisir({verrouillee});
    {
        MessagesEnregistres messages(ResultatMessage::Oui);
        SupprimerRencontresSelectionnees();
        // With nothing that can be deleted the command explains itself and asks nothing; the ready
        // yes has no effect.
        EXPECT_EQ(messages.Textes(), std::vector<std::string>{Cle("WinAffRencontreAucuneRencontreTraitee") + " " +
                                                              Cle("WinAffRencontreImpossibleCarVerrouillees")});
        EXPECT_TRUE(AccesRencontre::Chercher(verrouillee));
    }
    // Fixed is not locked here: this meeting can be deleted, so adding it to the current ones
    // turns the refusal into a question.
    const uint32_t figee = Rencontre(session, durand, bernard, {pere}, 1040, 10, ER::Figee);
    Choisir({verrouillee, figee});
    {
        MessagesEnregistres messages(ResultatMessage::Non);
        SupprimerRencontresSelectionnees();
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_TRUE(messages.Recus[0].Afficher); // whatever the confirmation preference
        EXPECT_TRUE(AccesRencontre::Chercher(figee));
    }
    MessagesEnregistres messages(ResultatMessage::Oui);
    SupprimerRencontresSelectionnees();
    EXPECT_FALSE(AccesRencontre::Chercher(figee));
    EXPECT_TRUE(AccesRencontre::Chercher(verrouillee));
    // The deleted meeting leaves the current ones, while the locked one stays among them.
    EXPECT_EQ(SelectionRencontres().Rencontres(), std::vector<uint32_t>{verrouillee});
}

TEST_F(TraitementsRencontresTest, CreationLinksTheGuardiansAskedAndCompletesAnExistingMeeting)
{
    // Met apart, "Resp2" alone: the mother's meeting only.
    Separes(durand);
    std::vector<uint32_t> creees;
    // The third argument names the guardians: 2 is the second one, 3 is both.
    CreerRencontresEleveProfesseur(durand, martin, 2, creees);
    ASSERT_EQ(creees.size(), 1u);
    EXPECT_EQ(Liens(creees[0]), std::vector<uint32_t>{mere});
    EXPECT_EQ(Lue(creees[0]).CreationManuelle, 1);
    // The same again makes nothing; both then only the father's.
    creees.clear();
    // The mother's meeting with MARTIN exists already, so there is nothing to make and the list
    // stays empty.
    CreerRencontresEleveProfesseur(durand, martin, 2, creees);
    EXPECT_TRUE(creees.empty());
    // Both are asked for, but the mother already has her meeting, so one is made, for the father.
    // Asking twice thus never doubles a guardian's meeting.
    CreerRencontresEleveProfesseur(durand, martin, 3, creees);
    ASSERT_EQ(creees.size(), 1u);
    EXPECT_EQ(Liens(creees[0]), std::vector<uint32_t>{pere});

    // Met together: an existing meeting of the father gets the mother and is marked made by hand.
    const uint32_t existante = Rencontre(session, petit, bernard, {});
    ASSERT_TRUE(ChercherResponsablesEleve(petit));
    // Works on the guardians record found by the line above. PETIT had one guardian in SetUp and
    // needs a second for the value 3 to have two people to link.
    ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(mere));
    ASSERT_TRUE(CreerLienResponsable(existante, papa));
    creees.clear();
    CreerRencontresEleveProfesseur(petit, bernard, 3, creees);
    EXPECT_EQ(creees, std::vector<uint32_t>{existante});
    // Liens sorts by number, and mere was made before papa in SetUp.
    EXPECT_EQ(Liens(existante), (std::vector<uint32_t>{mere, papa}));
    EXPECT_EQ(Lue(existante).CreationManuelle, 1);
    // The existing meeting was completed, not joined by a second one with the same teacher.
    EXPECT_EQ(RencontresEleveDansSession(session, petit).size(), 1u);

    // A student without a guardians record: nothing.
    creees.clear();
    CreerRencontresEleveProfesseur(sans, martin, 3, creees);
    EXPECT_TRUE(creees.empty());
}

// The command by the genre: the teachers genre links both guardians whatever the tab; another genre asks a
// student met apart which guardians, and the created meetings become the current ones.
TEST_F(TraitementsRencontresTest, TheCreationCommandAsksByTheGenre)
{
    Separes(durand);
    CrochetsDialoguesRencontres& d = CrochetsDesDialoguesRencontres();
    // Stand-ins for the window side's student and teacher choices, which the core's tests do not start.
    TInstallationCrochet eleves(d.ChoisirEleves, std::function<bool(std::vector<uint32_t>&)>(
                                                     [&](std::vector<uint32_t>& e) {
                                                         e = {durand};
                                                         return true;
                                                     }));
    TInstallationCrochet professeurs(
        d.ChoisirProfesseurs, std::function<ChoixProfesseursRencontre(std::vector<uint32_t>&)>(
                                  [&](std::vector<uint32_t>& p) {
                                      p = {bernard};
                                      return ChoixProfesseursRencontre::Valide;
                                  }));
    uint32_t demandes = 0;
    TInstallationCrochet responsables(d.ChoisirResponsables, std::function<uint8_t(uint32_t)>([&](uint32_t) {
                                          // Counts the questions and answers 2, the second
                                          // guardian, who is the mother for DURAND.
                                          ++demandes;
                                          return uint8_t(2);
                                      }));
    CrochetsAffichagesRencontres& a = CrochetsDesAffichagesRencontres();
    // With the teachers genre the teacher comes from this selection and the students from the
    // dialog hook; with the students genre it is the other way round. The hook reads the variable
    // at each call, so assigning it later is enough to change the genre.
    TSelectionsAffichage selections{GA::Professeurs, {martin}, {}};
    TInstallationCrochet choix(a.Selections, std::function<TSelectionsAffichage()>([&] { return selections; }));
    AffichagesRencontres().Onglet = 1;

    CreerNouvellesRencontres();
    const std::vector<uint32_t> deMartin = RencontresDuProfesseurDansSession(session, martin, false);
    ASSERT_EQ(deMartin.size(), 2u); // one a guardian, both
    EXPECT_EQ(SelectionRencontres().Rencontres(), deMartin);
    // DURAND is met apart, yet no question was asked: this genre takes both guardians by itself.
    EXPECT_EQ(demandes, 0u);

    // DURAND now comes from the selection and BERNARD from the hook. The single question gets the
    // answer 2, so one meeting is made, with the mother.
    selections = {GA::Eleves, {}, {durand}};
    CreerNouvellesRencontres();
    EXPECT_EQ(demandes, 1u);
    const std::vector<uint32_t> deBernard = RencontresDuProfesseurDansSession(session, bernard, false);
    ASSERT_EQ(deBernard.size(), 1u);
    EXPECT_EQ(Liens(deBernard[0]), std::vector<uint32_t>{mere});
    EXPECT_EQ(AffichagesRencontres().Onglet, 1);

    // No teacher to offer: the refusal shows even with the confirmations off.
    GardeValeur confirmations(PreferencesUtilisateur().AfficherConfirmations, false);
    // Replaces the teacher hook installed above. Locals are destroyed in reverse order, so this
    // one goes before the one it covers.
    TInstallationCrochet aucun(d.ChoisirProfesseurs,
                               std::function<ChoixProfesseursRencontre(std::vector<uint32_t>&)>(
                                   [](std::vector<uint32_t>&) { return ChoixProfesseursRencontre::AucuneLigne; }));
    MessagesEnregistres messages;
    // The genre is still that of the students, so the command needs the teacher choice and meets
    // the refusal.
    CreerNouvellesRencontres();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Recus[0].Afficher);
    EXPECT_EQ(messages.Recus[0].Texte, Cle("WinAffRencontreLesResponsablesRencontrent"));
}

TEST_F(TraitementsRencontresTest, ASingleWishSetLeavesTheOtherSideAsItWas)
{
    const uint32_t a = Rencontre(session, durand, martin, {pere});
    const uint32_t b = Rencontre(session, petit, martin, {papa});
    // The two teacher wishes differ on purpose, so that writing one level over both meetings would
    // show.
    ASSERT_TRUE(ModifierVoeuProfesseurN(a, V::Facultative));
    ASSERT_TRUE(ModifierVoeuProfesseurN(b, V::Indispensable));
    Choisir({a, b});
    uint8_t offertsProfesseur = 0, offertsEleve = 0;
    // Fake of the priority frame of the meetings list, not built yet: the guardians' wish set to "wished".
    TInstallationCrochet voeux(CrochetsDesDialoguesRencontres().ChoisirVoeux,
                               std::function<bool(uint8_t&, uint8_t&)>([&](uint8_t& professeur, uint8_t& eleve) {
                                   // Keeps what the command offers before the answer overwrites
                                   // it. Each side is a mask with one bit per level found among
                                   // the current meetings.
                                   offertsProfesseur = professeur;
                                   offertsEleve = eleve;
                                   // The guardians' side is reduced to one bit, which is a choice
                                   // to apply. The teachers' side goes back with its two bits,
                                   // which names no single level, so a and b keep their own.
                                   eleve = uint8_t(1u << V::Souhaitee);
                                   return true;
                               }));
    ModifierPrioriteRencontresCourantes();
    EXPECT_EQ(offertsProfesseur, uint8_t((1u << V::Facultative) | (1u << V::Indispensable)));
    EXPECT_EQ(offertsEleve, uint8_t(1u << VoeuEleveRencontre(a)) | uint8_t(1u << V::Souhaitee));
    for (uint32_t n : {a, b})
        EXPECT_EQ(VoeuEleveRencontre(n), V::Souhaitee);
    EXPECT_EQ(VoeuProfesseurRencontre(a), V::Facultative);
    EXPECT_EQ(VoeuProfesseurRencontre(b), V::Indispensable);
}

TEST_F(TraitementsRencontresTest, ConsultationChangesNothing)
{
    const uint32_t a = Rencontre(session, durand, martin, {pere}, 1020, 10, ER::Placee);
    Choisir({a});
    EntrerModeConsultation();
    // Leaves the mode in a destructor, so it ends even when an assertion returns early; otherwise
    // the following tests would run in consultation.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    ASSERT_TRUE(ModeConsultation());
    MessagesEnregistres messages(ResultatMessage::Oui);
    ChangerEtatRencontres(P::Selection, A::Verrouiller);
    SupprimerRencontresSelectionnees();
    ExtraireRencontresCourantes(2);
    // The values asked for differ from the present ones, 60 against 120 minutes and 17:10 against
    // 17:00, so the refusal comes from the mode and not from an unchanged value.
    EXPECT_FALSE(ChangerDureeSession(session, 60));
    EXPECT_FALSE(ChangerDebutSession(session, 1030, -1, true));
    EXPECT_FALSE(ChangerDureeInterRencontres(session, true, 20));
    EXPECT_FALSE(SupprimerSessionSelectionnee({session}));
    // The commands stop before any question, so the recorder's yes is never used.
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(EtatDeRencontre(a), ER::Placee);
    EXPECT_EQ(Lue(a).Extraite, 1);
    EXPECT_EQ(DureeSession(session), 120);
}

// ---- Sessions ----------------------------------------------------------------------------------------------------

TEST_F(TraitementsRencontresTest, TheSessionChoiceKeepsOrClearsTheClassFilter)
{
    // 0 means no session chosen. As one exists, the text speaks of the choice; at the end of the
    // test, with none left, it is another text.
    SessionRencontreCourante() = 0;
    EXPECT_TRUE(AucuneSessionRencontre());
    EXPECT_EQ(TexteAucuneSessionRencontre(), Cle("FicAffRencontreAucuneSessionSelectionnee"));
    ASSERT_TRUE(ChoisirSessionCourante(session));
    EXPECT_FALSE(AucuneSessionRencontre());
    EXPECT_EQ(TexteAucuneSessionRencontre(), "");
    ASSERT_TRUE(ChoisirClasseFiltre(troisB));
    // Choosing what is already chosen returns false, and for the session it also leaves the class
    // filter in place. Moving to another session sets the filter back to 0.
    EXPECT_FALSE(ChoisirClasseFiltre(troisB));
    EXPECT_FALSE(ChoisirSessionCourante(session));
    EXPECT_EQ(ClasseFiltreRencontre(), troisB);
    const uint32_t autre = Session("Autre");
    ASSERT_TRUE(ChoisirSessionCourante(autre));
    EXPECT_EQ(ClasseFiltreRencontre(), 0u);
    // The order is by label, Autre before Réunion, though Autre was made last.
    EXPECT_EQ(SessionsParLibelle(), (std::vector<uint32_t>{autre, session}));
    ASSERT_TRUE(SupprimerSessionRencontreN(autre));
    ASSERT_TRUE(SupprimerSessionRencontreN(session));
    EXPECT_EQ(TexteAucuneSessionRencontre(), Cle("FicAffRencontreAucuneSession"));
}

TEST_F(TraitementsRencontresTest, AWiderGapAsksOnlyWhenMeetingsBreakIt)
{
    // MARTIN at 17:00+10 and 17:15+10: 5 minutes apart.
    const uint32_t a = Rencontre(session, durand, martin, {pere}, 1020, 10);
    const uint32_t b = Rencontre(session, petit, martin, {papa}, 1035, 10);
    struct Cas {
        const char* nom;
        int32_t ecart;
        int32_t reponse; // 0: no question
        bool change;
        int32_t apres;
        bool placees;
    };
    // The cases share the two meetings and run in order, each from the gap left by the one before.
    // "lower" goes back to 2 so that 10 is a wider gap again, and "yes" comes last because it
    // unplaces the meetings.
    const Cas cas[] = {
        {"no conflict", DureeInterRencontresProfesseursSession(session) == 5 ? 4 : 5, 0, true, -1, true},
        {"cancel", 10, ResultatMessage::Annuler, false, -1, true},
        {"no", 10, ResultatMessage::Non, true, 10, true},
        {"lower", 2, 0, true, 2, true},
        {"yes", 10, ResultatMessage::Oui, true, 10, false},
    };
    for (const Cas& k : cas) {
        const int32_t avant = DureeInterRencontresProfesseursSession(session);
        // When no question is expected the answer is OK, and the count below proves it was not
        // asked for.
        MessagesEnregistres messages(k.reponse == 0 ? ResultatMessage::OK : k.reponse);
        EXPECT_EQ(ChangerDureeInterRencontres(session, true, k.ecart), k.change) << k.nom;
        EXPECT_EQ(messages.Nombre(), k.reponse == 0 ? 0u : 1u) << k.nom;
        // A cancel keeps the former gap. A no still stores the new one and leaves the meetings
        // where they are, closer than it allows.
        EXPECT_EQ(DureeInterRencontresProfesseursSession(session), k.change ? k.ecart : avant) << k.nom;
        const bool placees = EtatDeRencontre(a) == ER::Placee && EtatDeRencontre(b) == ER::Placee;
        EXPECT_EQ(placees, k.placees) << k.nom;
    }
}

TEST_F(TraitementsRencontresTest, TheSessionsStartAndLengthMoveAndUnplaceItsMeetings)
{
    const uint32_t a = Rencontre(session, durand, martin, {pere}, 1060, 10); // 17:40-17:50
    const uint32_t b = Rencontre(session, petit, bernard, {papa}, 1070, 10); // 17:50-18:00
    // The start moves by 5 minutes and the places with it: a goes from 17:40 to 17:45 and still
    // ends before 18:00, while b would run from 17:55 to 18:05.
    ASSERT_TRUE(ChangerDebutSession(session, 1025, -1, true));
    EXPECT_EQ(DebutDeSession(session), 1025);
    EXPECT_EQ(Lue(a).Place, 1065);
    EXPECT_EQ(EtatDeRencontre(b), ER::NonPlacee); // it would cross the hour
    // The start is already 17:05, so nothing changes and the result is false.
    EXPECT_FALSE(ChangerDebutSession(session, 1025, -1, true));

    // 17:05 for 70 minutes ends at 18:15: a meeting ending there stays, one ending after leaves.
    const uint32_t c = Rencontre(session, petit, bernard, {papa}, 1085, 10);  // 18:05-18:15
    const uint32_t d = Rencontre(session, durand, bernard, {pere}, 1086, 10); // 18:06-18:16
    // The new end is 1025 + 70 = 1095. c ends at 1085 + 10 = 1095 and fits exactly; d ends at
    // 1096, one minute too late.
    ASSERT_TRUE(ChangerDureeSession(session, 70));
    EXPECT_EQ(EtatDeRencontre(c), ER::Placee);
    EXPECT_EQ(EtatDeRencontre(d), ER::NonPlacee);
    EXPECT_EQ(EtatDeRencontre(a), ER::Placee);
    EXPECT_FALSE(ChangerDureeSession(session, 70));
}

TEST_F(TraitementsRencontresTest, TheSessionsStudentsListThoseWithoutMeetingOrGuardian)
{
    // The class link brings in PETIT and SANS, who have no meeting. DURAND's class is not linked,
    // so he is listed for his meeting.
    ASSERT_TRUE(CreerRelationClasseSession(troisB, session));
    const uint32_t a = Rencontre(session, durand, martin, {pere});
    (void)a;
    const std::vector<TEleveDeSession> tous = ElevesDeSessionRencontre(session, 0);
    // The flag is true for a student without a guardian, and one such student is enough for the
    // check below.
    EXPECT_EQ(tous, (std::vector<TEleveDeSession>{{durand, false}, {petit, false}, {sans, true}}));
    EXPECT_TRUE(ElevesSansResponsable(tous));
    const std::vector<TEleveDeSession> deTroisA = ElevesDeSessionRencontre(session, troisA);
    EXPECT_EQ(deTroisA, (std::vector<TEleveDeSession>{{durand, false}}));
    EXPECT_FALSE(ElevesSansResponsable(deTroisA));
}

TEST_F(TraitementsRencontresTest, DeletingASessionAlwaysAsks)
{
    GardeValeur confirmations(PreferencesUtilisateur().AfficherConfirmations, false);
    const uint32_t a = Rencontre(session, durand, martin, {pere});
    {
        MessagesEnregistres messages(ResultatMessage::Non);
        // The question comes although confirmations are off, and a no leaves the session for the
        // second part.
        EXPECT_FALSE(SupprimerSessionSelectionnee({session}));
        EXPECT_EQ(messages.Nombre(), 1u);
    }
    MessagesEnregistres messages(ResultatMessage::Oui);
    // An empty list deletes nothing and returns false, even with yes as the ready answer.
    EXPECT_FALSE(SupprimerSessionSelectionnee({}));
    EXPECT_TRUE(SupprimerSessionSelectionnee({session}));
    EXPECT_FALSE(ExisteSession(session));
    // The session's meetings are deleted with it.
    EXPECT_FALSE(AccesRencontre::Chercher(a));
}

} // namespace test_traitements_rencontres
