/*
 * Checks what the council prints read from the chosen session, first through the interface the
 * startup hook hands them, then by a real print to PDF. The fixture builds two sessions sharing a
 * class and a teacher, so an answer that forgot to filter by session would show the wrong council.
 * The chosen session and the participants' selection are shared lists outside the fixture: a test
 * changes what the interface answers by changing them, and TearDown empties them again. The second
 * test drives the print window from a timer and looks for the session's data in the text of the
 * PDF.
 */
#include "councils/ui/SemaineDeSessionChoisie.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/WinAffichage.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/ui/WinAffParticipantConseil.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/Professeurs.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/grids/CoursDansGrilleEmploiVariantes.h"
#include "printing/timetables/ui/FicImpressionEmploiConseils.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace test_session_conseil_imp {

namespace GP = GenreParticipantConseil;

// The week's session T1 with two councils: 3A (MARTIN, presided by LEROY, coloured, closing date) placed on Monday
// at 9:00 and 3B (DUPONT) on Tuesday; MARTIN also sits in a council of another session.
class SessionConseilImpTest : public vok::test::SemaineDeSessionChoisie {
protected:
    SessionConseilImpTest() : SemaineDeSessionChoisie(0) {}

    void SetUp() override
    {
        // The base creates T1 and chooses it; the councils below need its number, so this comes
        // first.
        SemaineDeSessionChoisie::SetUp();
        martin = Professeur("MARTIN");
        dupont = Professeur("DUPONT");
        ASSERT_TRUE(CreerPresidentConseil("LEROY"));
        // The new president's number is read from the table's current record, so this has to
        // follow the creation directly.
        leroy = XiNumeroCourant(cadre::Handle(TablePresidentConseil));
        const uint32_t troisA = Classe("3A");
        conseilA = Conseil(session, troisA, {{martin, true}});
        conseilB = Conseil(session, Classe("3B"), {{dupont, false}});
        President(conseilA, leroy);
        Placer(conseilA, 2);
        // Places run on from one day to the next, 8 a day: 8 + 4 = 12 is the fifth place of
        // Tuesday.
        Placer(conseilB, 8 + 4);
        // The colour and the closing date go to the current council, hence the reading of 3A
        // first. 3B gets neither, which lets the test see the default values.
        ASSERT_TRUE(LireConseil(conseilA));
        ASSERT_TRUE(ChangerCouleurConseilCourant(0xCCEEFF));
        ASSERT_TRUE(ChangerClotureNotesConseilCourant(Date(2024, 11, 29)));
        // Hours are fractions of a day. Place p starts at 8 h plus p half hours: place 2 runs from
        // 9.0 / 24 to 9.5 / 24, the "09:00" and "09:30" expected below.
        for (int32_t place = 0; place < 8; ++place) {
            ASSERT_TRUE(FixerHoraireSession(session, place, PositionPlage::Debut, (8.0 + place * 0.5) / 24));
            ASSERT_TRUE(FixerHoraireSession(session, place, PositionPlage::Fin, (8.5 + place * 0.5) / 24));
        }
        const uint32_t autre = Session("T2", Date(2024, 12, 9), Date(2024, 12, 13));
        Conseil(autre, troisA, {{martin, true}});
        // Chosen again after T2 is created, so that each test starts on T1.
        Choisir(session);
    }
    void TearDown() override
    {
        // The participants' selection is not part of what the base class resets, and a test fills
        // it.
        ReinitialiserListeCardinaux(InfosGenre(16).Selection);
        SemaineDeSessionChoisie::TearDown();
    }
    // Null in two cases: no hook installed, or a hook that answers that no session is chosen.
    static ISessionConseilImp* Courante()
    {
        const auto& courante = CrochetsDesConseilsImp().SessionCourante;
        return courante ? courante() : nullptr;
    }
    static std::vector<uint32_t> CoursDuParticipant(ISessionConseilImp& s, uint8_t genre, uint32_t participant)
    {
        std::vector<uint32_t> cours;
        s.ParcourirConseilsDuParticipant(CoderParticipant(genre, participant), [&](uint32_t c, const auto&) {
            cours.push_back(c);
            return false;
        });
        return cours;
    }

    uint32_t martin = 0, dupont = 0, leroy = 0, conseilA = 0, conseilB = 0;
};

TEST_F(SessionConseilImpTest, ThePrintsReadTheCurrentSessionItsCouncilsAndTheirParticipants)
{
    ISessionConseilImp* s = Courante();
    ASSERT_NE(s, nullptr) << "la session courante donnée aux impressions au démarrage";
    EXPECT_EQ(s->Numero(), session);
    EXPECT_EQ(s->Nom(), "T1");
    EXPECT_EQ(s->DateDebut(), Date(2024, 12, 2));
    EXPECT_EQ(s->DateFin(), Date(2024, 12, 6));
    EXPECT_EQ(s->PlacesParJour(), 8u);
    EXPECT_EQ(s->LibelleHoraire(0, 2), "09:00");
    EXPECT_EQ(s->LibelleHoraire(1, 2), "09:30");
    EXPECT_EQ(s->LibelleHoraire(0, 8), "") << "hors de la journée";

    std::vector<uint32_t> cours;
    // Returning false lets the walk go on: both councils are collected this way.
    s->ParcourirConseils([&](uint32_t c, const TypeDomaineHebdomadaire& semaines) {
        EXPECT_EQ(semaines, TypeDomaineHebdomadaire::Toutes());
        cours.push_back(c);
        return false;
    });
    const uint32_t coursA = CoursDeConseil(conseilA), coursB = CoursDeConseil(conseilB);
    EXPECT_EQ(cours, (std::vector<uint32_t>{coursA, coursB})) << "pas le conseil de l'autre session";
    EXPECT_EQ(s->CouleurConseil(coursA), TColor(0xCCEEFF));
    EXPECT_EQ(s->CouleurConseil(coursB), TColor(CouleurConseilParDefaut));
    EXPECT_EQ(s->DateClotureNotation(coursA), Date(2024, 11, 29));
    EXPECT_EQ(s->DateClotureNotation(coursB), 0.0);
    std::string civilite, nom;
    ASSERT_TRUE(s->President(coursA, civilite, nom));
    EXPECT_EQ(nom, "LEROY");
    // The preceding call left LEROY in the string, so the empty name shows that a council without
    // president clears it.
    EXPECT_FALSE(s->President(coursB, civilite, nom));
    EXPECT_TRUE(nom.empty());

    // The participants of the session's councils in name order, each walking only its councils of the session.
    const uint32_t pMartin = CoderParticipant(GP::Professeur, martin), pDupont = CoderParticipant(GP::Professeur, dupont),
                   pLeroy = CoderParticipant(GP::President, leroy);
    // Name order mixes teachers and presidents: DUPONT, LEROY, MARTIN, not the order of creation
    // nor one kind after the other.
    EXPECT_EQ(s->Participants(1), (std::vector<uint32_t>{pDupont, pLeroy, pMartin}));
    EXPECT_EQ(CoursDuParticipant(*s, GP::Professeur, martin), std::vector<uint32_t>{coursA});
    EXPECT_EQ(CoursDuParticipant(*s, GP::Professeur, dupont), std::vector<uint32_t>{coursB});
    EXPECT_EQ(CoursDuParticipant(*s, GP::President, leroy), std::vector<uint32_t>{coursA});
    ASSERT_TRUE(s->Participant(pMartin, civilite, nom));
    EXPECT_EQ(nom, NomCompletProfesseur(martin, 2));
    ASSERT_TRUE(s->Participant(pLeroy, civilite, nom));
    EXPECT_EQ(nom, "LEROY");
    // Only one president was created, so the next number belongs to nobody.
    EXPECT_FALSE(s->Participant(CoderParticipant(GP::President, leroy + 1), civilite, nom));
    EXPECT_EQ(s->SessionDuParticipant(pMartin), session);
    EXPECT_EQ(s->SessionDuParticipant(CoderParticipant(GP::Professeur, Professeur("DURAND"))), 0u)
        << "dans aucun conseil de la session";

    // The selection scope: the participants chosen in the participants' list, in name order.
    EXPECT_TRUE(s->Participants(0).empty());
    // Added as MARTIN then DUPONT into a list sorted by code; the answer must still come back by
    // name.
    for (const uint32_t p : {pMartin, pDupont})
        AjouterDansListeTrieeSansDoublon(p, InfosGenre(16).Selection);
    EXPECT_EQ(s->Participants(0), (std::vector<uint32_t>{pDupont, pMartin}));

    Choisir(0);
    EXPECT_EQ(Courante(), nullptr) << "sans session choisie";
}

TEST_F(SessionConseilImpTest, ThePlanningPrintOfTheDisplayPrintsTheSessionsCouncils)
{
    vok::test::DossierTemporaire dossier{"vok-planning-conseils"};
    vok::test::MessagesEnregistres messages;
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("planning.pdf"); }};
    bool vue = false;
    // Queued before the print starts, because the print window is modal and runs its own event
    // loop: the timer fires inside it. Without a window, vue stays false and the assertion after
    // the print reports it.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TFicheImpressionEmploiConseils*>(QApplication::activeModalWidget());
        if (f == nullptr)
            return;
        vue = true;
        EXPECT_TRUE(f->PlanningGeneral());
        EXPECT_EQ(f->DateDebut(), Date(2024, 12, 2));
        f->ButtonImprimer->OnClick(f->ButtonImprimer);
    });
    DefinitionsImpression().Executer("CONS.CONS.PLANNING", nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(vue) << "la fenêtre d'impression du planning ouverte sur la session";
    EXPECT_EQ(messages.Nombre(), 0u);
    const std::string texte =
        vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / "planning.pdf").string() + "' -");
    // "9:00" is searched as a substring, so "09:00" satisfies it too.
    for (const char* attendu : {"T1", "3A", "3B", "LEROY", "9:00"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

} // namespace test_session_conseil_imp
