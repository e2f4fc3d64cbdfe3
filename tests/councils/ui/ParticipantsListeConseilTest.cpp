/*
 * Checks the council participants list on two levels: the row functions called directly, and the
 * list window whose cell entry routines and menu commands are run. The tests create persons in the
 * council tables, tie them to councils of a one-day session, fill the list, then read back rows,
 * counts and recorded messages. A row's position depends on the sort column, so rows are looked up
 * by genre and number rather than assumed. The row list, the sort column and the selection outlive
 * a single call, which is why the fixture resets them after each test.
 */
#include "councils/EcoleConseils.h"

#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/ui/WinAffParticipantConseil.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "model/records/Civilites.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "shell/ElementDeMenu.h"
#include "support/ui/AffichageDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/Fenetres.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "councils/ui/CadreSelectionResponsableConseil.h"
#include "model/records/Responsables.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace test_participants_liste {

namespace GP = GenreParticipantConseil;

// Base of the tests below: a school with one council session, helpers that create a person and
// return its number, and a recorder standing in for the message boxes.
class ParticipantsListeTest : public vok::test::EcoleConseils {
protected:
    ParticipantsListeTest() : EcoleConseils(27) {}

    void SetUp() override
    {
        // The base prepares the school first; the session window is created in it afterwards.
        EcoleConseils::SetUp();
        // One open day of 8 places (the timetable places 4 to 11), councils of 2 places.
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 2));
    }
    void TearDown() override
    {
        // The participants' own state goes before the base is torn down. Column 2, the sort by
        // name, is put back because the sort test leaves the column at 5 and Noms() would
        // otherwise depend on the order of the tests.
        DetruireTableParticipants();
        ViderSelectionGenre(16);
        ColonneDeTriParticipants() = 2;
        EcoleConseils::TearDown();
    }
    // The creation leaves the new record current; the function is then set on that current record
    // and its number read from it. Nothing that moves the current record may come between these
    // steps.
    static uint32_t Autre(const std::string& nom, const std::string& fonction = "")
    {
        EXPECT_TRUE(CreerAutreParticipantConseil(nom));
        if (!fonction.empty())
            EXPECT_TRUE(ChangerFonctionAutreParticipantConseilCourant(fonction));
        return XiNumeroCourant(cadre::Handle(TableAutreParticipantConseil));
    }
    static uint32_t PresidentNomme(const std::string& nom)
    {
        EXPECT_TRUE(CreerPresidentConseil(nom));
        return XiNumeroCourant(cadre::Handle(TablePresidentConseil));
    }
    static uint32_t ParentNomme(const std::string& nom)
    {
        EXPECT_TRUE(CreerParentDEleveConseil(nom));
        return XiNumeroCourant(cadre::Handle(TableParentDEleveConseil));
    }
    // Names in the order of the rows. Row numbers start at 1, not 0.
    static std::vector<std::string> Noms()
    {
        std::vector<std::string> noms;
        for (uint32_t i = 1; i <= NombreLignesParticipants(); ++i)
            noms.push_back(LigneParticipant(i)->Nom);
        return noms;
    }
    // Looks the row up again by genre and number, so the caller does not depend on the sort. When
    // the row is missing the test is marked failed and an empty article is returned instead of a
    // null pointer being followed; it is static so that the returned reference stays valid after
    // the call.
    static const TArticleParticipant& Ligne(uint8_t genre, uint32_t participant)
    {
        static const TArticleParticipant vide;
        const TArticleParticipant* a = LigneParticipant(LigneDuParticipantListe(genre, participant));
        EXPECT_NE(a, nullptr) << int(genre) << " " << participant;
        return a != nullptr ? *a : vide;
    }

    uint32_t session = 0;
    // Answers yes when a test has queued nothing, so a deletion is accepted by default; a test
    // that needs a refusal queues it with Repondre.
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(ParticipantsListeTest, OneRowPerPersonWithTheOccupationOfItsCouncilsAndItsRate)
{
    const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND");
    const uint32_t a = Conseil(session, Classe("3A"), {{martin, true}});
    Conseil(session, Classe("3B"), {{martin, true}});
    Conseil(session, Classe("3C"), {{martin, true}, {durand, true}});
    const uint32_t president = PresidentNomme("LEBLANC");
    President(a, president);
    // ROUX: one council of 3 places.
    const uint32_t roux = Professeur("ROUX");
    ASSERT_TRUE(ChercherCours(CoursDeConseil(Conseil(session, Classe("3D"), {{roux, true}}))));
    // The council's course is the current record after the search. Its length is changed in
    // memory, then XiModifier has to write it before the list is filled, or ROUX would still count
    // the 2 places of an ordinary council.
    TableCoursCourante()->Duree = 3;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    // DURAND teaches the first 6 places of the day: 2 places left for his council of 2.
    Cours({{GenreRessource::Professeur, durand}}, 4, 6);
    // The president unavailable the whole day: no free time.
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(session, GP::President, president, 0, 7));

    // Four rows are expected: the three teachers and the convoked president. The list is filled
    // only once the councils, the course and the unavailability exist, since the rates come from
    // them.
    RemplirParticipants(true, session);
    EXPECT_EQ(NombreLignesParticipants(), 4u);
    // Occupations are compared as multiples of the length of one place, so the expected values do
    // not depend on how long a place is.
    const double d = DureeDePlaceDeSession(session);
    const TArticleParticipant& m = Ligne(GP::Professeur, martin);
    EXPECT_DOUBLE_EQ(m.Occupation, 6 * d);
    // Three councils of 2 places make 6 places out of 8, which is 75 %.
    EXPECT_EQ(m.TauxOccupation, 75);
    // 3 places over 8: 37.5 rounded half up.
    EXPECT_EQ(Ligne(GP::Professeur, roux).TauxOccupation, 38);
    // Places 0 to 7 are unavailable, so no free place is left to divide by: the rate is the
    // special value TauxSature, not a percentage.
    EXPECT_EQ(Ligne(GP::President, president).TauxOccupation, TauxSature);
    // DURAND: his course and his council.
    EXPECT_DOUBLE_EQ(Ligne(GP::Professeur, durand).Occupation, 8 * d);
    // His council of 2 fills exactly the 2 places his course leaves. The rate is then a plain 100,
    // distinct from the saturated value of the president, who has no free place at all.
    EXPECT_EQ(Ligne(GP::Professeur, durand).TauxOccupation, 100);

    // Without session every participant of the base but the teachers, with no occupation.
    RemplirParticipants(false, 0);
    EXPECT_EQ(Noms(), std::vector<std::string>{"LEBLANC"});
    // With no session there is nothing to measure against: the rate is a special value and the
    // occupation infinite, so the row cannot be confused with someone who has a session and an
    // occupation of zero.
    EXPECT_EQ(LigneParticipant(1)->TauxOccupation, TauxSansSession);
    EXPECT_TRUE(std::isinf(LigneParticipant(1)->Occupation));
}

TEST_F(ParticipantsListeTest, SortedAsTheTableOfTheColumnsSays)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t a = Conseil(session, Classe("3A"), {{martin, true}});
    const uint32_t president = PresidentNomme("BRUN");
    President(a, president);
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(session, GP::President, president, 0, 7));
    const uint32_t zoe = Autre("ZOE", "Infirmière"), abel = Autre("ABEL", "CPE");
    ASSERT_TRUE(CreerConvocationConseil(a, GP::Autre, zoe));
    ASSERT_TRUE(CreerConvocationConseil(a, GP::Autre, abel));
    // ZOE is "Mme", the other participants and the president have the empty civility, the delegate none; only the
    // delegate has a class.
    ASSERT_TRUE(ChercherCiviliteParLibelle("Mme"));
    const uint32_t madame = XiNumeroCourant(cadre::Handle(TableCivilite));
    // ABEL was created after ZOE, so ZOE is read again to be the current record before her
    // civility is changed.
    ASSERT_TRUE(LireAutreParticipantConseil(zoe));
    ASSERT_TRUE(ChangerCiviliteAutreParticipantConseilCourant(madame));
    ASSERT_TRUE(CreerEleveConseil("YANN", Classe("4B")));
    ASSERT_TRUE(CreerConvocationConseil(a, GP::Eleve, XiNumeroCourant(cadre::Handle(TableEleveConseil))));
    RemplirParticipants(true, session);
    ASSERT_EQ(NombreLignesParticipants(), 5u);

    // A sort column and the names expected from the first row to the last.
    struct Cas {
        uint8_t colonne;
        std::vector<std::string> noms;
    };
    // Equal keys are settled by name. For column 5, ABEL, MARTIN, YANN and ZOE each have the one
    // council of 2 places over 8, so they tie at 25 % and follow alphabetically after BRUN. For
    // column 6, "CPE" comes before "Infirmière". Column 3 groups the genres: the other
    // participants, the delegate, the president, then the teacher.
    const std::vector<Cas> cas{
        {2, {"ABEL", "BRUN", "MARTIN", "YANN", "ZOE"}},
        // The one without free time first.
        {5, {"BRUN", "ABEL", "MARTIN", "YANN", "ZOE"}},
        // The other participants by function, then every other genre by name.
        {6, {"ABEL", "ZOE", "BRUN", "MARTIN", "YANN"}},
        {3, {"ABEL", "ZOE", "YANN", "BRUN", "MARTIN"}},
        // A civility by its place among the labels (the placeholder, empty, first), none last.
        {1, {"ABEL", "BRUN", "MARTIN", "ZOE", "YANN"}},
        // The class by its place among the names, none last.
        {7, {"YANN", "ABEL", "BRUN", "MARTIN", "ZOE"}},
    };
    for (const Cas& k : cas) {
        ColonneDeTriParticipants() = k.colonne;
        // Only the sort keys are computed again: the list filled above is reordered without
        // another fill.
        CalculerClesDeTri();
        // The cast to int makes the failure message show the column as a number; a uint8_t would
        // be printed as a character.
        EXPECT_EQ(Noms(), k.noms) << int(k.colonne);
    }
    // Without session the rows without occupation go last by TOP.
    ColonneDeTriParticipants() = 5;
    RemplirParticipants(false, 0);
    EXPECT_EQ(LigneParticipant(NombreLignesParticipants())->TauxOccupation, TauxSansSession);
}

TEST_F(ParticipantsListeTest, AGenreChangeMakesTheSamePersonOfTheOtherGenreAndKeepsItsUnavailabilities)
{
    ASSERT_TRUE(ChercherCiviliteParLibelle("M."));
    const uint32_t monsieur = XiNumeroCourant(cadre::Handle(TableCivilite));
    const uint32_t autre = Autre("NOEL");
    ASSERT_TRUE(LireAutreParticipantConseil(autre));
    ASSERT_TRUE(ChangerCiviliteAutreParticipantConseilCourant(monsieur));
    // The two bounds are places counted from the start of the session and both are included: 2 to
    // 3 covers two places, as checked after the change of genre.
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(session, GP::Autre, autre, 2, 3));
    RemplirParticipants(false, 0);
    // The same row number serves for every change below, because a change of genre rewrites the
    // row where it stands.
    const uint32_t ligne = LigneDuParticipantListe(GP::Autre, autre);

    // Asking for the genre the row already has is refused and counts as no change.
    EXPECT_FALSE(ChangerGenreParticipant(ligne, GP::Autre));
    ASSERT_TRUE(ChangerGenreParticipant(ligne, GP::President));
    // The row in place, now the president.
    const TArticleParticipant* a = LigneParticipant(ligne);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Genre, GP::President);
    EXPECT_EQ(a->Nom, "NOEL");
    EXPECT_EQ(a->Civilite, monsieur);
    // The person has left the table of the other participants for that of the presidents. Its
    // number must therefore be read from the row, as below, and not taken from the one returned at
    // creation.
    EXPECT_EQ(NombreAutresParticipantsConseil(), 0u);
    EXPECT_TRUE(ParticipantIndisponibleA(session, GP::President, a->Participant, 2));
    EXPECT_TRUE(ParticipantIndisponibleA(session, GP::President, a->Participant, 3));

    // A student delegate only with his class: without one nothing changes.
    const uint32_t troisA = Classe("3A");
    EXPECT_FALSE(ChangerGenreParticipant(ligne, GP::Eleve));
    EXPECT_EQ(LigneParticipant(ligne)->Genre, GP::President);
    // With the class given, the same call succeeds, and the row carries the class along with the
    // new genre.
    ASSERT_TRUE(ChangerGenreParticipant(ligne, GP::Eleve, troisA));
    EXPECT_EQ(LigneParticipant(ligne)->Genre, GP::Eleve);
    EXPECT_EQ(LigneParticipant(ligne)->Classe, troisA);
    EXPECT_EQ(NombrePresidentsConseil(), 0u);
    // Back to president, so that the name NOEL is taken among the presidents for the creation
    // tried next.
    ASSERT_TRUE(ChangerGenreParticipant(ligne, GP::President));

    // A name taken: the message, nothing created.
    messages.Effacer();
    // The lower-case "noel" still collides with NOEL. A refused creation returns 0 as the number.
    EXPECT_EQ(CreerParticipant(GP::President, "noel"), 0u);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffParticipantConseilDejaDansLaListe")));
    EXPECT_EQ(NombrePresidentsConseil(), 1u);
}

TEST_F(ParticipantsListeTest, TheGenresOfferedAndNoCellEditableInConsultation)
{
    {
        // Restores the setting at the end of the block, so the check that follows it runs with the
        // value found at the start.
        vok::test::GardeValeur<bool> rien(InfosBase().GestionEleves);
        FixerGestionElevesActive(true);
        // With student management active, the student and parent genres are offered only when the
        // argument is true. With it inactive, all four are offered even for false, as checked
        // after the block.
        EXPECT_EQ(GenresProposesParticipant(false), (std::vector<uint8_t>{GP::President, GP::Autre}));
        EXPECT_EQ(GenresProposesParticipant(true), (std::vector<uint8_t>{GP::President, GP::Eleve, GP::ParentDEleve, GP::Autre}));
        FixerGestionElevesActive(false);
    }
    EXPECT_EQ(GenresProposesParticipant(false).size(), 4u);
    Autre("NOEL", "CPE");
    RemplirParticipants(false, 0);
    // NOEL is the single row. Its name (2) and function (6) can be typed, while the occupation (5)
    // is computed and cannot.
    EXPECT_TRUE(CelluleParticipantModifiable(2, 1));
    EXPECT_TRUE(CelluleParticipantModifiable(6, 1));
    EXPECT_FALSE(CelluleParticipantModifiable(5, 1));
    // Consultation mode holds for as long as this object lives, here to the end of the test.
    // Columns 2 and 6, editable just above, must now refuse as well.
    const vok::test::ConsultationDeTest consultation{DroitsConsultationParDefaut(1)};
    for (uint8_t colonne = 1; colonne <= 7; ++colonne)
        EXPECT_FALSE(CelluleParticipantModifiable(colonne, 1)) << int(colonne);
    // The rename itself refuses, not just the cell, so calling it directly does not get round the
    // mode.
    EXPECT_FALSE(RenommerParticipant(1, "AUTRE"));
}

TEST_F(ParticipantsListeTest, DeletingAsksAboutBothThenAboutTheFreeOneAlone)
{
    const uint32_t a = Conseil(session, Classe("3A"));
    const uint32_t libre = PresidentNomme("LIBRE"), parent = ParentNomme("PARENT");
    ASSERT_TRUE(CreerConvocationConseil(a, GP::ParentDEleve, parent));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(session, GP::ParentDEleve, parent, 1, 1));
    RemplirParticipants(false, 0);
    // Both rows go into one call: LIBRE has no convocation, PARENT has one. This mix is what
    // brings the question about both kinds together.
    const std::vector<uint32_t> lignes{LigneDuParticipantListe(GP::President, libre),
                                       LigneDuParticipantListe(GP::ParentDEleve, parent)};

    // No, then yes for the free one alone.
    messages.Effacer();
    // The answers are used in the order of the questions. No to deleting both leads to a second
    // question limited to the free one, and yes to that deletes LIBRE and leaves PARENT.
    messages.Repondre({ResultatMessage::Non, ResultatMessage::Oui});
    EXPECT_TRUE(SupprimerLignesParticipants(lignes, session));
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{TraduireCle("WinAffParticipantConseilConfirmeSuppressionParticipantOccupeEtLibres"),
                                        TraduireCle("WinAffParticipantConseilConfirmeSuppressionParticipantLibreMaisPasOccupes")}));
    EXPECT_EQ(NombrePresidentsConseil(), 0u);
    EXPECT_EQ(NombreParentsDEleveConseil(), 1u);

    // Yes: the convoked one goes with his convocations and unavailabilities.
    RemplirParticipants(false, 0);
    messages.Effacer();
    // The row is looked up again, since the list was refilled after the first deletion. No answer
    // is queued, so the recorder's default yes applies, and with only a convoked person chosen a
    // single question is asked.
    EXPECT_TRUE(SupprimerLignesParticipants({LigneDuParticipantListe(GP::ParentDEleve, parent)}, session));
    EXPECT_EQ(messages.Textes(),
              std::vector<std::string>{TraduireCle("WinAffParticipantConseilConfirmeSuppressionParticipantOccupe")});
    EXPECT_EQ(NombreParentsDEleveConseil(), 0u);
    EXPECT_EQ(NombreConvocationsConseil(), 0u);
    EXPECT_EQ(NombreIndisponibilitesParticipantConseil(), 0u);
}

TEST_F(ParticipantsListeTest, TheConvokedResourcesCommandAlwaysAsksThenDeletesTheDelegates)
{
    const uint32_t a = Conseil(session, Classe("3A"));
    const uint32_t parent = ParentNomme("PARENT");
    ASSERT_TRUE(CreerConvocationConseil(a, GP::ParentDEleve, parent));
    // Even with the confirmations turned off, the deletion is asked.
    vok::test::GardeValeur<bool> confirmations(PreferencesUtilisateur().AfficherConfirmations, false);
    messages.Effacer();
    // One refusal is queued, for the first launch alone. The second launch finds no queued answer
    // and gets the default yes.
    messages.Repondre({ResultatMessage::Non});
    vok::test::LancerElementDeMenu("CmdRessourcesConvoquees");
    // The count is taken before the second launch, so it shows that the refused command asked
    // exactly once.
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(NombreParentsDEleveConseil(), 1u);
    vok::test::LancerElementDeMenu("CmdRessourcesConvoquees");
    EXPECT_EQ(NombreParentsDEleveConseil(), 0u);
    EXPECT_EQ(NombreConvocationsConseil(), 0u);
}

// The attribute cell of the list window offers the genres in the shared selection window; the choice changes the
// genre; in consultation mode no cell is edited.
TEST_F(ParticipantsListeTest, TheAttributeCellChoosesTheGenreInTheSelectionWindow)
{
    Autre("NOEL", "CPE");
    TCustomFicheListeParticipantsSessions fiche(false);
    fiche.resize(700, 400);
    fiche.Remplir();
    TVokStringList* grille = fiche.Liste()->Liste();
    ASSERT_EQ(NombreLignesParticipants(), 1u);
    int32_t colonne = 0;
    // The column is found by its name, not by a fixed position. A column may have no definition,
    // so the pointer is tested before its name is read.
    while (colonne < grille->ColCount() &&
           (grille->DefinitionAffichee(colonne) == nullptr || grille->DefinitionAffichee(colonne)->Nom != "ColParticipantAttribut"))
        ++colonne;
    ASSERT_LT(colonne, grille->ColCount());
    // The fixed rows come first in the grid, so this index is that of the first participant.
    const int32_t ligne = grille->FixedRows();
    // The cell's entry, as a double click on it starts it.
    const auto saisir = [&] {
        TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
        bool continuer = false;
        grille->DefinitionAffichee(colonne)->RoutineSaisie(grille, colonne, ligne, fin, continuer);
        EXPECT_FALSE(continuer);
    };
    {
        // Supplies the choice to the selection window by its text while it is in scope, so it must
        // exist before the entry starts.
        vok::test::ReponsesSelection utilisateur({TexteGenreParticipant(GP::President)});
        saisir();
    }
    EXPECT_EQ(NombreAutresParticipantsConseil(), 0u);
    EXPECT_EQ(NombrePresidentsConseil(), 1u);
    {
        // The same entry with an answer ready: if the mode let it through, NOEL would become an
        // other participant and the count of presidents would fall to 0.
        const vok::test::ConsultationDeTest consultation{DroitsConsultationParDefaut(1)};
        vok::test::ReponsesSelection utilisateur({TexteGenreParticipant(GP::Autre)});
        saisir();
    }
    EXPECT_EQ(NombrePresidentsConseil(), 1u);
}

// The creation row under student management: the parent delegates are chosen among the guardians.
TEST_F(ParticipantsListeTest, TheCreationRowMakesParentDelegatesOfTheGuardiansChosen)
{
    ASSERT_TRUE(CreerResponsable("DUPONT", "Jean", "", CiviliteSansLibelle()));
    vok::test::GardeValeur<bool> gestion(InfosBase().GestionEleves);
    FixerGestionElevesActive(true);
    TCustomFicheListeParticipantsSessions fiche(false);
    fiche.resize(700, 400);
    fiche.Remplir();
    TVokStringList* grille = fiche.Liste()->Liste();
    // The creation row is the last of the fixed rows, just above the first participant.
    const int32_t creation = grille->FixedRows() - 1;
    int32_t colonne = 0;
    while (colonne < grille->ColCount() && grille->DefinitionAffichee(colonne)->Nom != "ColParticipantAttribut")
        ++colonne;
    ASSERT_LT(colonne, grille->ColCount());
    // Two choices follow one another: the genre, answered here, then the guardians' dialog,
    // handled by the second function passed below.
    vok::test::ReponsesSelection utilisateur({TexteGenreParticipant(GP::ParentDEleve)});
    // The first function starts the entry, the second acts on the modal dialog that the entry
    // opens. The result is the number of dialogs handled, and exactly one is expected.
    const int reponses = vok::test::RepondreAuxModales(
        [&] {
            TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
            bool continuer = false;
            grille->DefinitionAffichee(colonne)->RoutineSaisie(grille, colonne, creation, fin, continuer);
        },
        [](QWidget& modale) {
            // Finding the guardians' frame confirms which dialog has opened before it is used and
            // cast. A failed ASSERT here leaves only this lambda, not the whole test.
            auto* c = modale.findChild<TCadreSelectionResponsableConseil*>();
            ASSERT_NE(c, nullptr);
            // The list is unfolded and a row selected from code, each step followed by a direct
            // call to its handler, so the frame goes through the same handling as for a user's
            // clicks.
            c->ListeResponsables->SetEstDeployee(true);
            c->ListeResponsablesBoutonDeploiementClick();
            c->ListeResponsables->SelectionnerLigne(2);
            c->ListeResponsablesSurSelection();
            static_cast<TQxCustomBoiteDeDialogue&>(modale).Bouton(QxBOK)->Cliquer();
        });
    EXPECT_EQ(reponses, 1);
    ASSERT_EQ(NombreParentsDEleveConseil(), 1u);
    // The delegate's name is built from the guardian's surname and first name, separated by a
    // space.
    ASSERT_TRUE(ParcourirParentsDEleveConseil(0, [] { return NomParentDEleveConseilCourant() == "DUPONT Jean"; }));
    FixerGestionElevesActive(false);
}

// The grid column of a column name; the row's cell entry, as a double click on it starts it.
int32_t ColonneNommee(TVokStringList* grille, const std::string& nom)
{
    int32_t colonne = 0;
    while (colonne < grille->ColCount() &&
           (grille->DefinitionAffichee(colonne) == nullptr || grille->DefinitionAffichee(colonne)->Nom != nom))
        ++colonne;
    // An EXPECT and not an ASSERT, because a fatal assertion needs a function returning void. When
    // the name is not found the result equals ColCount(), which callers must test.
    EXPECT_LT(colonne, grille->ColCount()) << nom;
    return colonne;
}
// Runs the cell's entry routine directly, with the row given in grid coordinates, fixed rows
// included.
void SaisirCellule(TVokStringList* grille, const std::string& nom, int32_t ligne)
{
    const int32_t colonne = ColonneNommee(grille, nom);
    TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
    bool continuer = false;
    // A missing column has already failed the test in ColonneNommee; the entry is skipped so that
    // no definition is read past the last column.
    if (colonne < grille->ColCount())
        grille->DefinitionAffichee(colonne)->RoutineSaisie(grille, colonne, ligne, fin, continuer);
    EXPECT_FALSE(continuer);
}

// The class cell of a typed student delegate chooses another class; a name the class has already and a delegate
// convoked to a council keep the class, each with its message.
TEST_F(ParticipantsListeTest, TheClassCellOfADelegateChoosesAnotherClassUnlessTakenOrConvoked)
{
    const uint32_t a3 = Classe("3A"), b3 = Classe("3B");
    ASSERT_TRUE(CreerEleveConseil("NOEL", a3));
    const uint32_t noel = XiNumeroCourant(cadre::Handle(TableEleveConseil));
    ASSERT_TRUE(CreerEleveConseil("ROUX", b3));
    const uint32_t roux = XiNumeroCourant(cadre::Handle(TableEleveConseil));
    TCustomFicheListeParticipantsSessions fiche(false);
    fiche.resize(700, 400);
    fiche.Remplir();
    TVokStringList* grille = fiche.Liste()->Liste();
    // Reads the delegate's record from its table, so a check with it does not depend on what the
    // list shows.
    const auto classeDe = [](uint32_t delegue) {
        EXPECT_TRUE(LireEleveConseil(delegue));
        return uint32_t{ElevesConseil::Courant()->Classe};
    };
    // Converts a list row, counted from 1, to a grid row placed after the fixed ones: list row 1
    // gives FixedRows() itself. It is worked out at each use because a refill can move the
    // delegates.
    const auto ligneDe = [&](uint32_t delegue) {
        return grille->FixedRows() + int32_t(LigneDuParticipantListe(GP::Eleve, delegue)) - 1;
    };
    {
        vok::test::ReponsesSelection utilisateur({"3B"});
        SaisirCellule(grille, "ColParticipantClasse", ligneDe(noel));
    }
    EXPECT_EQ(classeDe(noel), b3);
    // The row follows the record without the list being refilled.
    EXPECT_EQ(Ligne(GP::Eleve, noel).Classe, b3);

    // 3A has a ROUX already: the ROUX of 3B stays there.
    ASSERT_TRUE(CreerEleveConseil("ROUX", a3));
    // This second ROUX was created outside the window, so the list is refilled before its rows are
    // used again.
    fiche.Remplir();
    messages.Effacer();
    {
        vok::test::ReponsesSelection utilisateur({"3A"});
        SaisirCellule(grille, "ColParticipantClasse", ligneDe(roux));
    }
    EXPECT_EQ(classeDe(roux), b3);
    // A clash of names is reported with the same message as the creation of a participant whose
    // name is taken.
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("WinAffParticipantConseilDejaDansLaListe")});

    // Convoked: the message names his class and no choice is offered.
    ASSERT_TRUE(CreerConvocationConseil(Conseil(session, Classe("3C")), GP::Eleve, noel));
    fiche.Remplir();
    messages.Effacer();
    {
        vok::test::ReponsesSelection utilisateur({"3A"});
        SaisirCellule(grille, "ColParticipantClasse", ligneDe(noel));
        // The convocation is checked before a class is chosen, so the answer prepared here goes
        // unused. A clash of names can only be known afterwards, since it depends on the class
        // chosen.
        EXPECT_TRUE(utilisateur.Places.empty());
    }
    EXPECT_EQ(classeDe(noel), b3);
    // The class named is 3B, which NOEL joined at the start of this test, and not the 3A he was
    // created in.
    EXPECT_EQ(messages.Textes(),
              std::vector<std::string>{TraduireCle("WinAffParticipantConseilDelegueUtilise") + " 3B !"});
    // Neither the placeholder class nor an unknown one.
    ASSERT_TRUE(LireEleveConseil(roux));
    // Both calls act on the current delegate, hence the read of ROUX just before. Each refusal
    // returns false and leaves his class as it was.
    EXPECT_FALSE(ChangerClasseEleveConseilCourant(ClasseSansNom()));
    EXPECT_FALSE(ChangerClasseEleveConseilCourant(9999));
    EXPECT_EQ(classeDe(roux), b3);
}

// The Edit menu's select-all over the shown list: every row selected, and the participants' selection with them.
TEST_F(ParticipantsListeTest, SelectAllSelectsEveryRowAndTheParticipantsSelection)
{
    const uint32_t noel = Autre("NOEL"), president = PresidentNomme("LEBLANC");
    TCustomFicheListeParticipantsSessions fiche(false);
    fiche.resize(700, 400);
    // Unlike the other window tests, this one shows the window: the command works on the displayed
    // list, which the check below confirms is this one.
    fiche.show();
    fiche.Remplir();
    ASSERT_EQ(ListeParticipantsAffichee(), &fiche);
    {
        // Puts the user in the participants list while the command is launched. The same 16
        // indexes the selection read below and emptied by the fixture.
        const vok::test::LieuDeTest lieu("CONS.PART.LISTE", 16);
        vok::test::LancerElementDeMenu("CmdToutSelectionner");
    }
    EXPECT_EQ(fiche.Liste()->NombreLignesSelectionnees(), 2);
    const TListeCardinaux& selection = InfosGenre(16).Selection;
    ASSERT_EQ(selection.Nombre, 2u);
    // Elements is a bare array whose length is in Nombre, so it is copied into a vector to be
    // compared as a whole.
    const std::vector<uint32_t> lus(selection.Elements, selection.Elements + selection.Nombre);
    // The two numbers come from different tables and do not identify a person on their own; the
    // selection holds codes made from the genre and the number.
    std::vector<uint32_t> attendus{CoderParticipant(GP::Autre, noel), CoderParticipant(GP::President, president)};
    // The selection is expected in ascending order of codes, whatever the order of the rows, so
    // the expected codes are sorted before the comparison.
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(lus, attendus);
}

} // namespace test_participants_liste
