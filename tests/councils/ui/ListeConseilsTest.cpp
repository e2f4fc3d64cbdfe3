/*
 * Drives the councils list, its window and its actions as a user would, and checks the stored
 * councils, the selection and the messages that result. Actions take their councils from the
 * planning's occupation, which Selectionner fills directly, while Liste opens the real window for
 * tests of sorting, typing, dates, widths and captions. The fixture answers Yes to questions by
 * default and wraps the progress window to see how many steps it was given. Session, selections
 * and sort column are shared state, which TearDown resets after destroying the window.
 */
#include "councils/EcoleConseils.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/ActionsConseils.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/AffichageListeConseils.h"
#include "councils/ui/FicChoixdateClotureConseil.h"
#include "councils/ui/FicRbCns.h"
#include "councils/ui/FicheListeSessionsEtConseils.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "publication/WinActionPublipostage.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/FenetrePublipostageRemplacee.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include "controls/calendar/QxbsCalendar.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace test_liste_conseils {

using vok::test::MessagesEnregistres;

// The program's own progress window, with what the driver asks of it noted on the way.
class PatienceComptee : public IPatience {
public:
    // The real window, set by the factory hook each time one is created. Every call below goes
    // through this pointer, so none may be made before the hook has run.
    std::shared_ptr<IPatience> Fenetre;
    bool Interrompu() override { return Fenetre->Interrompu(); }
    void FixerTexteInfoProgression(const std::string& texte) override { Fenetre->FixerTexteInfoProgression(texte); }
    void FixerValeur(uint32_t valeur) override { Fenetre->FixerValeur(valeur); }
    void FixerValeurMin(uint32_t valeur) override { Fenetre->FixerValeurMin(valeur); }
    void FixerValeurMax(uint32_t valeur) override
    {
        // Noted before being passed on, so a test can compare it with the number of councils. It
        // keeps the value of the last window until another maximum is set.
        Maximum = valeur;
        Fenetre->FixerValeurMax(valeur);
    }
    void Avancer(uint32_t pas) override { Fenetre->Avancer(pas); }
    void Afficher() override
    {
        ++Montree;
        Fenetre->Afficher();
    }
    void Masquer() override { Fenetre->Masquer(); }
    uint32_t Maximum = 0;
    int Montree = 0;
};

class ListeConseilsTest : public vok::test::EcoleConseils {
protected:
    ListeConseilsTest() : EcoleConseils(28) {}

    void SetUp() override
    {
        EcoleConseils::SetUp();
        // The capture copies the real factory while the lambda is being built, before the hook is
        // replaced. Read inside the lambda instead, the hook would lead back to the lambda itself.
        // One wrapper serves for every window created during a test.
        Installer(CrochetsDeLaPatience().CreerPatience,
                  [this, reelle = CrochetsDeLaPatience().CreerPatience](const std::string& message,
                                                                        TQxPatienceOptions options) {
                      patience->Fenetre = reelle(message, options);
                      return std::static_pointer_cast<IPatience>(patience);
                  });
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
        autre = Fenetre("T2", Date(2025, 3, 3), Date(2025, 3, 7));
        FixerSessionConseilCourante(session);
    }
    void TearDown() override
    {
        // The window goes first, while the host widget, the session and the base it works on still
        // exist. What follows clears selections and the sort column, which would otherwise reach
        // the next test.
        fiche.reset();
        FixerSessionConseilCourante(0);
        ReinitialiserListeCardinaux(InfosGenre(10).Selection);
        ReinitialiserListeCardinaux(InfosGenre(10).ASelectionner);
        ReinitialiserListeCardinaux(InfosGenre(13).Selection);
        ReinitialiserPlanningConseils();
        ModifierColonneTriConseils("2");
        EcoleConseils::TearDown();
    }
    // The sessions window in a councils display (flags: councils shown, several rows).
    TListeConseilsSession& Liste(uint16_t drapeaux = 0x60)
    {
        // Each call replaces the previous window, so a list reference obtained earlier must not be
        // used after a new call. Later code asks the new window for its list.
        fiche = std::make_unique<TFicheListeSessionsEtConseils>();
        fiche->Integrer(&hote, drapeaux);
        fiche->SelectionnerSession(session);
        return *fiche->ListeConseils();
    }
    static void Selectionner(const std::vector<uint32_t>& conseils)
    {
        TypeOccupationConseils& o = OccupationPlanningConseils();
        // The occupation is emptied and tied to the current session before the councils are added,
        // so the right session must be current when this is called.
        ReinitialiserOccupation(o, SessionConseilCourante());
        for (const uint32_t c : conseils)
            AjouterConseilAOccupation(c, false, o);
    }
    static std::vector<uint32_t> Selection() { return OccupationPlanningConseils().ConseilsSelectionnes; }
    static uint8_t Etat(uint32_t conseil) { return CoursDe(conseil).Etat; }
    // This name hides the base fixture's function that creates a room, which is why tests write
    // EcoleConseils::Salle to create one. A failed ASSERT leaves this helper only, not the calling
    // test.
    static void Salle(uint32_t conseil, uint32_t salle)
    {
        ASSERT_TRUE(AjouterRessourceAuCours(CoursDeConseil(conseil), salle, GenreRessource::Salle,
                                            TypeDomaineHebdomadaire::Toutes()));
    }
    static bool Extrait(uint32_t conseil)
    {
        // The reading loads the council as the current one, which the second half then looks at. A
        // council that cannot be read counts as not extracted.
        return LireConseil(conseil) && ConseilsDeClasse::Courant()->EstExtrait != 0;
    }

    uint32_t session = 0, autre = 0;
    QWidget hote;
    std::unique_ptr<TFicheListeSessionsEtConseils> fiche;
    std::shared_ptr<PatienceComptee> patience = std::make_shared<PatienceComptee>();
    // Confirmations start switched on, since the state actions are expected to ask before acting.
    // A test about the preference turns them off itself.
    vok::test::GardeValeur<bool> confirmations{PreferencesUtilisateur().AfficherConfirmations, true};
    MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(ListeConseilsTest, TheStateActionsChangeOnlyWhatTheirStateAllows)
{
    namespace E = EtatCours;
    namespace A = ActionEtatConseils;
    struct Cas {
        const char* nom;
        uint8_t action;
        std::vector<uint8_t> avant, apres;
        bool aucun; // the no-council message
    };
    // Locking needs a placed council, so a failed or unplaced one is left alone and, with nothing
    // treated, the message appears. Keeping placed works on a single locked council, but two
    // selected together stay locked. Unlocking a selection where one council is already unlocked
    // still counts as treated.
    const Cas cas[] = {
        {"verrouiller l'échec et le non placé", A::Verrouiller, {E::EnEchec, E::NonPlace}, {E::EnEchec, E::NonPlace}, true},
        {"verrouiller les placés", A::Verrouiller, {E::Pose, E::ToujoursPose}, {E::Impose, E::Impose}, false},
        {"garder placé un verrouillé seul", A::GarderPlace, {E::Impose}, {E::ToujoursPose}, false},
        {"garder placés deux verrouillés", A::GarderPlace, {E::Impose, E::Impose}, {E::Impose, E::Impose}, true},
        {"déverrouiller", A::Deverrouiller, {E::Impose, E::Pose}, {E::Pose, E::Pose}, false},
        {"dépositionner l'échec", A::Depositionner, {E::EnEchec}, {E::NonPlace}, false},
    };
    // The counter runs on across the cases, because councils of earlier cases remain in the
    // session and each new one needs its own class.
    int n = 0;
    for (const Cas& c : cas) {
        std::vector<uint32_t> conseils;
        for (const uint8_t etat : c.avant) {
            conseils.push_back(Conseil(session, Classe("C" + std::to_string(++n))));
            Placer(conseils.back(), 4, etat);
        }
        Selectionner(conseils);
        // Emptied before the action, so that the first message received afterwards is the question
        // the action asked.
        messages.Effacer();
        ModifierEtatConseils(true, c.action);
        for (size_t i = 0; i < conseils.size(); ++i) {
            EXPECT_EQ(Etat(conseils[i]), c.apres[i]) << c.nom;
            EXPECT_EQ(CoursDe(conseils[i]).Place, 4u) << c.nom << ": the place is kept";
        }
        EXPECT_EQ(messages.Contient(TraduireCle("WinAffConseilDeClasseAucunConseilTraite")), c.aucun) << c.nom;
        // The question first, then under the progress window one step a council.
        EXPECT_EQ(messages.Recus.front().Genre, 1) << c.nom;
        // The steps count the selected councils, not the changed ones: the first case changes none
        // and still has a maximum of 2.
        EXPECT_EQ(patience->Maximum, conseils.size()) << c.nom;
    }
}

TEST_F(ListeConseilsTest, UnplacingAPlacedCouncilTakesItsPlace)
{
    const uint32_t k = Conseil(session, Classe("3A"));
    Placer(k, 6, EtatCours::Pose);
    Selectionner({k});
    ModifierEtatConseils(true, ActionEtatConseils::Depositionner);
    EXPECT_EQ(Etat(k), EtatCours::NonPlace);
    // A council that was really placed loses its place when unplaced, unlike the failed one in the
    // table above, which keeps place 4. It stays selected in both views of the planning's state.
    EXPECT_EQ(CoursDe(k).Place, AucunePlaceConseil);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{k});
}

TEST_F(ListeConseilsTest, ConfirmationsFollowThePreferenceButDeletionIsAlwaysAsked)
{
    const uint32_t verrouille = Conseil(session, Classe("3A")), libre = Conseil(session, Classe("3B"));
    Placer(verrouille, 0, EtatCours::Impose);
    Placer(libre, 4, EtatCours::Pose);
    PreferencesUtilisateur().AfficherConfirmations = false;
    Selectionner({verrouille, libre});
    ModifierEtatConseils(true, ActionEtatConseils::Deverrouiller);
    ASSERT_FALSE(messages.Recus.empty());
    // The question still passes through the message system with its display flag off, and the
    // action goes on. A test must therefore look at the flag, not at the absence of a message.
    EXPECT_FALSE(messages.Recus.front().Afficher) << "no question while the preference is off";
    EXPECT_EQ(Etat(verrouille), EtatCours::Pose);

    // Unlocking has just changed this council, so it is locked again to give the deletion one
    // council it must spare.
    Placer(verrouille, 0, EtatCours::Impose);
    Selectionner({verrouille, libre});
    messages.Effacer();
    // One No is queued for the next question. Once it is used the default Yes applies again, so
    // the second deletion goes ahead with the preference still off.
    messages.Repondre({ResultatMessage::Non});
    SupprimerConseilsSelectionnes();
    ASSERT_FALSE(messages.Recus.empty());
    EXPECT_TRUE(messages.Recus.front().Afficher);
    EXPECT_TRUE(ExisteConseil(libre)) << "No keeps both";

    messages.Effacer();
    SupprimerConseilsSelectionnes();
    EXPECT_TRUE(ExisteConseil(verrouille));
    EXPECT_FALSE(ExisteConseil(libre));
    // The locked council survives and is the whole remaining selection, so the deleted one leaves
    // no number behind.
    EXPECT_EQ(Selection(), std::vector<uint32_t>{verrouille});
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffConseilDeClasseConseilsVerrNonSupp")));
}

TEST_F(ListeConseilsTest, ActionsRefuseInConsultation)
{
    const uint32_t k = Conseil(session, Classe("3A"));
    Placer(k, 0, EtatCours::Pose);
    Selectionner({k});
    // The council is created, placed and selected before the base is only consulted. The three
    // actions that follow must then leave its state, its existence and its extraction untouched.
    vok::test::ConsultationDeTest consultation(DroitsConsultation{});
    ModifierEtatConseils(true, ActionEtatConseils::Verrouiller);
    SupprimerConseilsSelectionnes();
    ModifierExtractionConseils(ExtractionConseils::EnleverSelection);
    EXPECT_EQ(Etat(k), EtatCours::Pose);
    EXPECT_TRUE(ExisteConseil(k));
    EXPECT_TRUE(Extrait(k));
}

TEST_F(ListeConseilsTest, ExtractingTheSelectionClearsEveryOtherSession)
{
    const uint32_t a = Conseil(session, Classe("3A")), b = Conseil(session, Classe("3B"));
    const uint32_t ailleurs = Conseil(autre, Classe("3C"));
    // Made current explicitly, because the selection below is built for whichever session is
    // current and a council of the other session has just been created.
    FixerSessionConseilCourante(session);
    Selectionner({a});
    ModifierExtractionConseils(ExtractionConseils::Selection);
    EXPECT_TRUE(Extrait(a));
    // Two kinds of council lose their extraction: one of the same session that was not selected,
    // and one of a session that is not displayed. Extracting everything brings back both.
    EXPECT_FALSE(Extrait(b));
    EXPECT_FALSE(Extrait(ailleurs));
    ModifierExtractionConseils(ExtractionConseils::Tout);
    EXPECT_TRUE(Extrait(b) && Extrait(ailleurs));
}

TEST_F(ListeConseilsTest, ADurationIsRefusedWhereTheDayHasNoRoomLeft)
{
    // Three councils of one room: the second ends its day, which leaves it no room to grow.
    const uint32_t salle = EcoleConseils::Salle("S1");
    const uint32_t libre = Conseil(session, Classe("3A")), fin = Conseil(session, Classe("3B")),
                   autreJour = Conseil(session, Classe("3C"));
    for (const uint32_t k : {libre, fin, autreJour})
        Salle(k, salle);
    Placer(libre, 0);
    // Places 6 and 7 end the first day, so a third place would be 8, the first of the next day.
    // The two other councils have room: 0 to 2 and 8 to 10.
    Placer(fin, 6);
    Placer(autreJour, 8);
    Selectionner({libre, fin, autreJour});
    // The hook stands in for the dialog that asks for a length and answers 3 places.
    Installer(CrochetsDesActionsConseils().ChoisirDuree, [](uint32_t) { return 3; });
    ModifierDureeConseils();
    EXPECT_EQ(CoursDe(libre).Duree, 3u);
    EXPECT_EQ(CoursDe(fin).Duree, 2u) << "its day ends after two places";
    EXPECT_EQ(CoursDe(autreJour).Duree, 3u);
    // The refused council drops out of the selection, which keeps the ones whose length was
    // changed.
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{libre, autreJour}));
}

TEST_F(ListeConseilsTest, SortsFollowTheColumnAndKeepTheSelection)
{
    // The relations walk the rooms by record: A1, made last, is the last room of its council.
    const uint32_t s2 = EcoleConseils::Salle("B2"), s1 = EcoleConseils::Salle("A1");
    const uint32_t a = Conseil(session, Classe("3A")), b = Conseil(session, Classe("3B")),
                   c = Conseil(session, Classe("3C"));
    Salle(a, s2);
    Salle(c, s2);
    Salle(c, s1);
    Placer(b, 8);
    Placer(c, 2);
    // Hours are fractions of a day. Council b at place 8 opens the second day at 8:00, and c at
    // place 2 of the first day begins at 9:00.
    ASSERT_TRUE(FixerHoraireSession(session, 0, PositionPlage::Debut, 8.0 / 24));
    ASSERT_TRUE(FixerHoraireSession(session, 2, PositionPlage::Debut, 9.0 / 24));
    TListeConseilsSession& liste = Liste();
    EXPECT_EQ(liste.Lignes(), (std::vector<uint32_t>{a, b, c})) << "by class at start";
    liste.Liste()->ViderSelection();
    liste.Liste()->SelectionnerLigne(liste.LigneDeConseil(b));
    // The flag is lowered after the setup, which itself changes the base, so that only a sort
    // could raise it.
    const vok::test::GardeValeur<bool> marque{ToutesBasesModifiees, false};
    struct Cas {
        const char* colonne;
        std::vector<uint32_t> ordre;
    };
    // Each expected order differs from the one before, so a sort that did nothing would be
    // noticed. For column 9 the last room decides: A1 for c, B2 for a, and b without a room comes
    // last. Column 5 follows the time of day rather than the date, so b at 8:00 precedes c at
    // 9:00, and the unplaced a ends the list.
    for (const Cas& t : {Cas{"9", {c, a, b}}, Cas{"5", {b, c, a}}, Cas{"2", {a, b, c}}}) {
        liste.Liste()->AffecterColonneDeTri(1, t.colonne);
        liste.TrierSurColonne();
        EXPECT_EQ(liste.Lignes(), t.ordre) << t.colonne;
        EXPECT_EQ(liste.ConseilsSelectionnes(), std::vector<uint32_t>{b}) << t.colonne;
    }
    EXPECT_FALSE(ToutesBasesModifiees) << "a sort is no change of the base";
}

TEST_F(ListeConseilsTest, SelectionCountsAndTyping)
{
    std::vector<uint32_t> conseils;
    for (const char* nom : {"4A", "3B", "3A", "5C", "6D"})
        conseils.push_back(Conseil(session, Classe(nom)));
    // Taking 5C, 6D and 4A out of the extraction leaves 3B and 3A, which gives the text 2 / 5 and
    // a list of two rows in class order.
    for (const uint32_t k : {conseils[3], conseils[4], conseils[0]}) {
        ASSERT_TRUE(LireConseil(k));
        ASSERT_TRUE(ChangerEstExtraitConseilCourant(false));
    }
    TListeConseilsSession& liste = Liste(0x20);
    EXPECT_EQ(TListeConseilsSession::TexteExtraction(), "2 / 5");
    EXPECT_EQ(liste.Lignes(), (std::vector<uint32_t>{conseils[2], conseils[1]}));
    // Single selection: the first council of the session only.
    TListeCardinauxTemporaire plusieurs;
    for (const uint32_t k : {conseils[1], conseils[2]})
        AjouterDansListeTrieeSansDoublon(k, plusieurs.L);
    // The list passed is sorted by council number, and 3B was created before 3A. A single-row list
    // therefore keeps 3B although it stands in the second row.
    InfosGenre(13).Affichage->EcrireSelection(plusieurs.L);
    EXPECT_EQ(liste.ConseilsSelectionnes(), std::vector<uint32_t>{conseils[1]});
    // Rows count from 1, so 0 means that no class starts with the text. Case is ignored, and of
    // several matches the first row wins.
    EXPECT_EQ(liste.LigneTapee("3b"), 2u);
    EXPECT_EQ(liste.LigneTapee("3"), 1u);
    EXPECT_EQ(liste.LigneTapee("X"), 0u);
    // Typed in the list: the row found is selected, and a text no class starts with leaves it there.
    TVokStringList* grille = liste.Liste()->Liste();
    const auto taper = [grille](const char* texte) {
        // One key event is sent for each character, and sendEvent returns after it has been
        // handled, so the selection can be checked at once.
        for (const QChar c : QString::fromUtf8(texte)) {
            QKeyEvent e(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            QApplication::sendEvent(grille, &e);
        }
    };
    liste.EcrireSelection({});
    taper("3");
    EXPECT_EQ(liste.ConseilsSelectionnes(), std::vector<uint32_t>{conseils[2]});
    // The letters add up: b alone starts no class, but after the 3 it makes 3b and moves from 3A
    // to 3B. The x then makes a text without a match, and the row stays.
    taper("b");
    EXPECT_EQ(liste.ConseilsSelectionnes(), std::vector<uint32_t>{conseils[1]});
    taper("x");
    EXPECT_EQ(liste.ConseilsSelectionnes(), std::vector<uint32_t>{conseils[1]});

    Liste(0x60);
    SelectionnerTousLesConseils();
    // Selecting all the councils takes the two extracted ones, not the five of the session.
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{conseils[1], conseils[2]}));
    EXPECT_EQ(fiche->ListeConseils()->ConseilsSelectionnes().size(), 2u);
}

TEST_F(ListeConseilsTest, TheClosingDateIsChosenInPlaceOnTheMonthCalendar)
{
    const uint32_t sans = Conseil(session, Classe("3A")), avec = Conseil(session, Classe("3B"));
    ASSERT_TRUE(LireConseil(avec));
    ASSERT_TRUE(ChangerClotureNotesConseilCourant(Date(2024, 11, 20)));
    TListeConseilsSession& liste = Liste();
    TVokStringList* grille = liste.Liste()->Liste();
    const vok::test::GardeValeur<bool> marque{ToutesBasesModifiees, false};
    struct Cas {
        uint32_t conseil;
        double depart, choisie;
        bool suite; // editing goes on to the next council without a date
    };
    // A council without a date opens the calendar on the start of the school year, one with a date
    // opens on that date. Continuing depends on the council having had no date before: it is true
    // for the first case even though the only other council is already dated.
    for (const Cas& c : {Cas{sans, InfosBase().DateDebutAnnee, Date(2024, 11, 28), true},
                         Cas{avec, Date(2024, 11, 20), Date(2024, 12, 4), false}}) {
        bool continuer = false;
        // List rows count from 1 and grid rows from 0 with the fixed rows first. With one fixed
        // row, the first council is thus grid row 1.
        const int32_t ligne = int32_t(liste.LigneDeConseil(c.conseil)) + grille->FixedRows() - 1;
        const int reponses = vok::test::RepondreAuxModales(
            [&] { liste.Saisir(grille, 7, 6, ligne, continuer); },
            [&](QWidget& modale) {
                auto* f = qobject_cast<TFicheChoixDateClotureConseil*>(&modale);
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->Calendrier->Date(), c.depart);
                f->Calendrier->SetDate(c.choisie);
                f->BtnOkClick();
            });
        EXPECT_EQ(reponses, 1);
        ASSERT_TRUE(LireConseil(c.conseil));
        EXPECT_EQ(ConseilsDeClasse::Courant()->ClotureNotes, c.choisie);
        EXPECT_EQ(continuer, c.suite);
    }
    EXPECT_TRUE(ToutesBasesModifiees);
}

// Double-clicking the closing date of a council without one walks down the councils still without one,
// passing over those that have one, and stops after the last.
TEST_F(ListeConseilsTest, DatingCouncilsGoesOnToTheNextWithoutADate)
{
    const uint32_t a = Conseil(session, Classe("3A")), b = Conseil(session, Classe("3B")),
                   c = Conseil(session, Classe("3C"));
    ASSERT_TRUE(LireConseil(b));
    ASSERT_TRUE(ChangerClotureNotesConseilCourant(Date(2024, 11, 20)));
    TListeConseilsSession& liste = Liste();
    TRectangleAffichage zone{0, 0, 1000, 700};
    TypeTailleAffichage tailles;
    tailles.IndiceLargeur = 5;
    // The double-click is aimed at the rectangle of a cell, so the window needs a size, laid-out
    // columns and to be shown before it.
    hote.resize(1000, 700);
    fiche->DimensionnerColonnes(tailles, zone);
    hote.show();
    TVokStringList* grille = liste.Liste()->Liste();
    int32_t colonne = 0;
    // The column is searched by its name among those displayed, since its position is not its
    // name. A displayed column may have no definition, which has to be tested before the name is
    // read.
    while (colonne < grille->ColCount() && (grille->DefinitionAffichee(colonne) == nullptr ||
                                            grille->DefinitionAffichee(colonne)->Nom != "7"))
        ++colonne;
    ASSERT_LT(colonne, grille->ColCount());
    const int32_t ligne = int32_t(liste.LigneDeConseil(a)) + grille->FixedRows() - 1;
    std::vector<double> departs;
    const double dates[] = {Date(2024, 11, 25), Date(2024, 11, 26)};
    const int reponses = vok::test::RepondreAuxModales(
        [&] { QTest::mouseDClick(grille->viewport(), Qt::LeftButton, {}, grille->RectangleCellule(colonne, ligne).center()); },
        [&](QWidget& modale) {
            auto* f = qobject_cast<TFicheChoixDateClotureConseil*>(&modale);
            ASSERT_NE(f, nullptr);
            departs.push_back(f->Calendrier->Date());
            // The first dialog gets the first date and the second gets the other. The index stops
            // at 1, so an unexpected third dialog stays within the array and is reported by the
            // count of answers below.
            f->Calendrier->SetDate(dates[std::min<size_t>(departs.size() - 1, 1)]);
            f->BtnOkClick();
        });
    EXPECT_EQ(reponses, 2);
    // Both dialogs opened on the start of the year, so they were for a and c. Council b was passed
    // over and keeps 20 November.
    EXPECT_EQ(departs, (std::vector<double>{InfosBase().DateDebutAnnee, InfosBase().DateDebutAnnee}));
    for (const auto& [conseil, date] : {std::pair{a, dates[0]}, std::pair{b, Date(2024, 11, 20)}, std::pair{c, dates[1]}}) {
        ASSERT_TRUE(LireConseil(conseil));
        EXPECT_EQ(ConseilsDeClasse::Courant()->ClotureNotes, date);
    }
    // A dragged row shows the class of the council the planning holds.
    Selectionner({c});
    CalculerOccupation(OccupationPlanningConseils());
    // The row given is that of 3A, yet the answer is 3C: the text comes from the councils the
    // planning has selected, so its occupation must be computed first.
    EXPECT_EQ(liste.Liste()->SurAccederInfoFantome(liste.Liste(), 0, ligne), "3C");
}

// The council sheet's letter and SMS buttons open the mail merge on the councils selected, which the council list
// offers; nothing is sent from a base only consulted.
TEST_F(ListeConseilsTest, TheSheetsLetterAndSmsButtonsMailTheSelectedCouncils)
{
    const uint32_t a = Conseil(session, Classe("3A")), b = Conseil(session, Classe("3B"));
    Conseil(session, Classe("3C"));
    Liste();
    Selectionner({a, b});
    // What the shell does at each refresh: the councils' selection read from their list display.
    InfosGenre(13).Affichage->LireSelection(InfosGenre(13).Selection);
    RafraichirFicheConseils(OccupationPlanningConseils(), true);
    TFicheConseils& f = FicheConseils();
    struct Liberee {
        // A local object releases the sheet when the test ends, also when a failed ASSERT leaves
        // it early.
        ~Liberee() { LibererFicheConseils(); }
    } liberee;
    for (const uint8_t support : {uint8_t(0), uint8_t(1)}) {
        // Declared before the replaced mail merge window, whose callback fills it, so that it
        // outlives that callback. Support 0 goes with the letter button and 1 with the SMS button.
        std::vector<std::pair<uint8_t, int32_t>> offerts; // genre and selected elements of each display offered
        vok::test::FenetrePublipostageRemplacee dialogue{support, [&](TInfosPublipostage& source) {
            for (int32_t i = 0; i < source.NombreAffichages(); ++i)
                offerts.emplace_back(source.GenreAffichage(i), source.NombreElements(i, 0));
            return true;
        }};
        TQxFlatBoutonImage* bouton = support == 0 ? f.EnvoiCourrier : f.EnvoiSMS;
        ASSERT_TRUE(bouton->isEnabled());
        QTest::mouseClick(bouton, Qt::LeftButton);
        // One display is offered, the council list, with 2 elements: the third council of the
        // session is not selected and must not be counted.
        EXPECT_EQ(offerts, (std::vector<std::pair<uint8_t, int32_t>>{{uint8_t(13), 2}})) << int(support);
    }
    // The sheet is hidden and shown again once the base is only consulted, so that its buttons are
    // set for the new rights.
    f.hide();
    vok::test::ConsultationDeTest consultation(DroitsConsultation{});
    f.show();
    EXPECT_FALSE(f.EnvoiCourrier->isEnabled());
    EXPECT_FALSE(f.EnvoiSMS->isEnabled());
}

// The widths of the council list are stored as the definitions of its list kind and applied from them by width
// class; the pane is as wide as the wider of the two lists needs, the council list counted only where it shows.
TEST_F(ListeConseilsTest, TheCouncilListWidthsAreItsKindsColumnDefinitions)
{
    Conseil(session, Classe("3A"));
    TListeConseilsSession& liste = Liste();
    const uint8_t contexte = ContexteCourantColonnes();
    // One row for each of the nine columns, holding a width for each of ten width classes. Column
    // names and positions start at 1 and the array at 0, so column 9 is row 8.
    const std::vector<std::array<uint32_t, 10>> largeurs = LargeursColonnesConseils();
    ASSERT_EQ(largeurs.size(), 9u);
    for (uint32_t i = 1; i <= 9; ++i) {
        ASSERT_TRUE(ChercherDefinitionColonne(contexte, GenreColonnesConseils, std::to_string(i))) << i;
        const TDefinitionColonne& d = *TableColonnes();
        EXPECT_EQ(d.Position, i);
        EXPECT_TRUE(std::equal(largeurs[i - 1].begin(), largeurs[i - 1].end(), d.Largeurs)) << i;
    }
    EXPECT_EQ(largeurs[1], (std::array<uint32_t, 10>{50, 60, 65, 75, 104, 129, 161, 161, 161, 161}));
    // A width kept for the room column in the fourth class is the one the list takes there.
    ASSERT_TRUE(ModifierDefinitionColonne(contexte, GenreColonnesConseils, "9", [](TDefinitionColonne& d) {
        d.Largeurs[3] = 123;
        return true;
    }));
    TypeTailleAffichage tailles;
    // The class index starts at 0, so 3 is the fourth class, the one just given 123 for the room
    // column.
    tailles.IndiceLargeur = 3;
    TRectangleAffichage zone{0, 0, 1400, 700};
    fiche->DimensionnerColonnes(tailles, zone);
    EXPECT_EQ(liste.Liste()->LargeurColonneNommee("9"), 123);
    EXPECT_EQ(liste.Liste()->LargeurColonneNommee("7"), 60);
    // The council list's columns of that class (the room's as kept) hold in the pane, wider than the sessions need.
    int32_t conseils = 0;
    for (const auto& l : largeurs)
        conseils += int32_t(l[3]);
    // The sum used the default width of the room column, so the difference to the stored 123 is
    // added. The right edge of the zone is written by the sizing, which makes it the width of the
    // pane.
    conseils += 123 - int32_t(largeurs[8][3]);
    EXPECT_GE(zone.Droite, conseils);
    // The session names take what the sessions' columns leave of that width.
    EXPECT_GT(fiche->Liste()->LargeurColonneNommee("1"), 75);
    EXPECT_EQ(fiche->Liste()->LargeurNecessaire(), fiche->Liste()->width());

    // Without the council list the sessions alone give the width.
    Liste(0);
    // The zone is set again because the previous sizing changed it, and the council list reference
    // from the first window is no longer used from this point.
    zone = {0, 0, 1400, 700};
    fiche->DimensionnerColonnes(tailles, zone);
    EXPECT_EQ(zone.Droite, fiche->Liste()->LargeurNecessaire());
}

// The buttons under the sessions take their long captions in a wide display only, and the short ones wherever
// the long ones would be cut.
TEST_F(ListeConseilsTest, TheButtonCaptionsFitTheirButtons)
{
    Liste();
    struct Cas {
        int32_t largeur;
        uint8_t indice;
        const char* attendu;
    };
    // The three cases resize one window in turn, so the caption must also go back from long to
    // short. The last case has the wide class but only 330 of width, where the long text would not
    // fit.
    for (const Cas& c : {Cas{1400, 5, "FicTaillBtnAjouterConseilGrand"}, Cas{1400, 1, "FicTaillBtnCreerConseilPetit"},
                         Cas{330, 5, "FicTaillBtnCreerConseilPetit"}}) {
        TRectangleAffichage zone{0, 0, c.largeur, 700};
        TypeTailleAffichage tailles;
        tailles.IndiceLargeur = c.indice;
        fiche->DimensionnerColonnes(tailles, zone);
        EXPECT_EQ(fiche->BtnCreer->Caption(), TexteTraduit(c.attendu)) << c.largeur << " " << int(c.indice);
    }
}

} // namespace test_liste_conseils
