/*
 * Drives the windows about council participants as a user would: the list, the planning and
 * unplaced councils beside it, the unavailability grid, the creation row and the print. A test
 * creates its records, opens a display through AffichageDeTest, acts on the list or the grid, and
 * then reads either the widgets or the stored records. The selection in the list feeds the
 * neighbouring display through the list's selection handler. The sort column, the list mode and
 * the installed list live outside the fixture, so TearDown puts them back. Display changes may be
 * posted, which is why events are processed before many of the checks.
 */
#include "councils/ui/SemaineDeSessionChoisie.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinHoraireSession.h"
#include "councils/ui/FicListeConseilNonPlace.h"
#include "councils/ui/FicListeParticipantConseil.h"
#include "councils/ui/FicRbCns.h"
#include "councils/ui/FicheAffichageConseilAutreParticipant.h"
#include "councils/ui/FicheAffichageIndispoProf.h"
#include "councils/ui/SaisieHoraireTitre.h"
#include "councils/ui/FicheImpConseilAutreParticipant.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/WinAffParticipantConseil.h"
#include "councils/ui/WinPlCns.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/records/GenresRessources.h"
#include "grid/QxGrille.h"
#include "support/ui/AffichageDeTest.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_participants_fenetres {

namespace GP = GenreParticipantConseil;
using vok::test::AffichageDeTest;

class ParticipantsFenetresTest : public vok::test::SemaineDeSessionChoisie {
protected:
    ParticipantsFenetresTest() : SemaineDeSessionChoisie(28) {}

    void TearDown() override
    {
        // The list goes first, while the panel that can hold it still exists: hote is a member and
        // is destroyed only after TearDown. The lines after it reset state that would otherwise
        // carry over into the next test; sort column 2 is the name column.
        RetirerListeParticipants();
        ModeAutresParticipants() = false;
        ViderSelectionGenre(16);
        ColonneDeTriParticipants() = 2;
        SemaineDeSessionChoisie::TearDown();
    }
    static uint32_t Autre(const std::string& nom)
    {
        // EXPECT is used because ASSERT needs a function returning void. After a failed creation
        // the number returned is that of whichever record is current, so later failures in the
        // test may only be consequences.
        EXPECT_TRUE(CreerAutreParticipantConseil(nom));
        return XiNumeroCourant(cadre::Handle(TableAutreParticipantConseil));
    }
    static uint32_t PresidentNomme(const std::string& nom)
    {
        EXPECT_TRUE(CreerPresidentConseil(nom));
        return XiNumeroCourant(cadre::Handle(TablePresidentConseil));
    }
    // A delegate is a student record tied to a class. That class is what the list sorts on and
    // what the grid's timetable pane shows for him.
    static uint32_t Delegue(const std::string& nom, uint32_t classe)
    {
        EXPECT_TRUE(CreerEleveConseil(nom, classe));
        return XiNumeroCourant(cadre::Handle(TableEleveConseil));
    }
    static std::vector<std::string> NomsDesLignes()
    {
        std::vector<std::string> noms;
        // Rows of the participants count from 1, and the names come back in displayed order, so
        // the result also shows the sort in force.
        for (uint32_t i = 1; i <= NombreLignesParticipants(); ++i)
            noms.push_back(LigneParticipant(i)->Nom);
        return noms;
    }
    // The rows of these participants selected in the shown list, as the user's clicks leave them.
    static void Selectionner(TFicheListeParticipantConseil& liste, const std::vector<std::pair<uint8_t, uint32_t>>& qui)
    {
        // The old selection is cleared first, so an empty list of participants means nothing
        // selected. The handler is then called once for the whole set, and the events it may have
        // posted are run before the caller looks at the neighbouring display.
        liste.Liste()->ViderSelection();
        for (const auto& [genre, participant] : qui)
            liste.Liste()->SelectionnerLigne(LigneDuParticipantListe(genre, participant));
        liste.ListeParticipantsSurSelection();
        QApplication::processEvents();
    }
    static TFicheAffichageIndispoProf* Indispo(const AffichageDeTest& a)
    {
        QApplication::processEvents();
        // Gives null when the current display is of another type, so callers assert on the result
        // before using it. The events processed just above let the display finish opening.
        return dynamic_cast<TFicheAffichageIndispoProf*>(a.Fiche());
    }

    // What the hooks a test installs count, alive until the hooks are put back.
    int32_t demandes = 0;
    // A panel holding a list, freed after the list is given back.
    QWidget hote;
};

// ---- The list window

TEST_F(ParticipantsFenetresTest, TheListSortsOnlyWithRowsTypesAheadInNameOrderAndNarrowsWithTheFont)
{
    // The mode is set before the list is installed, so that the list is built for the other
    // participants from the start.
    ModeAutresParticipants() = true;
    hote.resize(700, 400);
    TFicheListeParticipantConseil* liste = InstallerListeParticipants(&hote);
    ASSERT_EQ(NombreLignesParticipants(), 0u);
    // A title clicked on the empty list: neither the stored sort nor the list's sort column changes.
    liste->Liste()->AffecterColonneDeTri(1, "ColParticipantClasse");
    liste->ListeParticipantsSurTrierColonnes();
    EXPECT_EQ(ColonneDeTriParticipants(), 2);
    EXPECT_EQ(liste->Liste()->ColonneDeTri(1), "ColParticipantNom");

    const uint32_t classe = Classe("3A");
    Autre("DURAND");
    PresidentNomme("DUPONT");
    Delegue("ARNAUD", classe);
    Autre("MARTIN");
    // The records were created behind the list's back; it has to be rebuilt before its rows can be
    // sorted or searched.
    liste->Invalider(true, false);
    // The same searches are repeated under three sorts. The name found must not depend on the
    // sort, only the row where it stands.
    for (const char* tri : {"ColParticipantNom", "ColParticipantAttribut", "ColParticipantClasse"}) {
        SCOPED_TRACE(tri);
        liste->Liste()->AffecterColonneDeTri(1, tri);
        liste->ListeParticipantsSurTrierColonnes();
        EXPECT_EQ(ColonneDeTriParticipants(), IndiceColonneParticipant(tri));
        const std::vector<std::string> noms = NomsDesLignes();
        const auto ligneDe = [&](const std::string& nom) {
            // Turns the position of a name into a row number counted from 1, to match what the
            // search returns.
            return int32_t(std::find(noms.begin(), noms.end(), nom) - noms.begin()) + 1;
        };
        struct {
            const char* tape;
            // In name order the list is ARNAUD, DUPONT, DURAND, MARTIN. Case does not matter, "du"
            // stops at the first of the two matches, and "b", which begins no name, goes to the
            // next name after it, DUPONT.
            const char* attendu;
        } const cas[] = {{"du", "DUPONT"}, {"DUR", "DURAND"}, {"a", "ARNAUD"}, {"b", "DUPONT"}};
        for (const auto& c : cas)
            EXPECT_EQ(liste->ListeParticipantsSurParseur(c.tape), ligneDe(c.attendu)) << c.tape;
        // No name comes at or after "zz", and the search answers 0, which is not a row since rows
        // start at 1.
        EXPECT_EQ(liste->ListeParticipantsSurParseur("zz"), 0);
    }
    EXPECT_EQ(NomsDesLignes().front(), "ARNAUD") << "trié par classe, le seul délégué d'abord";

    TRectangleAffichage r{0, 0, 2000, 400};
    TypeTailleAffichage tailles;
    tailles.IndiceLargeur = 3;
    liste->DimensionnerColonnes(tailles, r);
    EXPECT_EQ(liste->Liste()->LargeurColonneNommee("ColParticipantCivilite"), 37);
    tailles.IndiceLargeur = 2;
    // Sizing the same list again must replace the first widths: the title column goes from 37 at
    // index 3 to 42 at index 2.
    liste->DimensionnerColonnes(tailles, r);
    EXPECT_EQ(liste->Liste()->LargeurColonneNommee("ColParticipantCivilite"), 42);
    EXPECT_EQ(liste->Liste()->LargeurColonneNommee("ColParticipantTOP"), 40);
}

// ---- The other participants' display

TEST_F(ParticipantsFenetresTest, TheOtherParticipantsDisplayListsTheBaseAndFreesItsListWhenLeft)
{
    const uint32_t classe = Classe("3A");
    PresidentNomme("LEBLANC");
    Delegue("ROUX", classe);
    Autre("NOEL");
    // A teacher is created only to show that he is left out of this list, which keeps the
    // president, the delegate and the other participant.
    Professeur("DUPONT");
    // The council sheet showing when the display is entered.
    FicheConseils().show();
    // A QPointer turns null when its object is destroyed, so the end of the list can be checked
    // without touching freed memory.
    QPointer<TFicheListeParticipantConseil> premiere;
    {
        // The inner block sets how long the display lives: its end leaves the display, and the
        // checks after it look at what leaving has done.
        AffichageDeTest affichage("CONS", "PART", "LISTE");
        QApplication::processEvents();
        ASSERT_NE(FicheAffichageConseilAutreParticipant(), nullptr) << "l'affichage des autres participants est désactivé";
        EXPECT_TRUE(ModeAutresParticipants());
        premiere = FicheListeParticipantConseil();
        ASSERT_FALSE(premiere.isNull());
        std::vector<std::string> noms = NomsDesLignes();
        // Sorted here because this check is about which participants are listed, not about their
        // order.
        std::sort(noms.begin(), noms.end());
        EXPECT_EQ(noms, (std::vector<std::string>{"LEBLANC", "NOEL", "ROUX"})) << "sans les professeurs";
        // One fixed row is the title, the second the creation row. The planning further down has
        // only the title.
        EXPECT_EQ(premiere->Liste()->Liste()->FixedRows(), 2) << "la ligne de création";
        EXPECT_TRUE(faits_fenetres::AutresParticipantsAffiches());
    }
    QApplication::processEvents();
    EXPECT_TRUE(premiere.isNull()) << "la liste est libérée en quittant l'affichage";
    EXPECT_FALSE(ModeAutresParticipants());
    EXPECT_TRUE(FicheConseils().isHidden()) << "la fiche des conseils est cachée en quittant l'affichage";
    // Added while no display is open, so the second entry must read the base again: three
    // participants before, four now.
    Autre("PETIT");
    AffichageDeTest affichage("CONS", "PART", "LISTE");
    QApplication::processEvents();
    ASSERT_NE(FicheListeParticipantConseil(), nullptr);
    EXPECT_EQ(NombreLignesParticipants(), 4u);
}

// ---- The selection handed to the display beside

TEST_F(ParticipantsFenetresTest, ThePlanningTakesTheFirstSelectedAndTheUnplacedListTheSame)
{
    const uint32_t a = Professeur("ALBERT"), b = Professeur("BERNARD"), c = Professeur("CHARLES");
    // The three teachers belong to a council of the chosen session, and the list beside the
    // planning is expected to show exactly these three.
    Conseil(session, Classe("3A"), {{a, true}, {b, true}, {c, true}});
    AffichageDeTest affichage("CONS", "PART", "PLANNING");
    QApplication::processEvents();
    auto* planning = dynamic_cast<TFicheAffichagePlanningConseil*>(affichage.Fiche());
    ASSERT_NE(planning, nullptr);
    TFicheListeParticipantConseil* liste = FicheListeParticipantConseil();
    ASSERT_NE(liste, nullptr) << "la liste des participants sous les sessions";
    EXPECT_TRUE(liste->EnAffichagePlanning());
    EXPECT_EQ(liste->Liste()->Liste()->FixedRows(), 1) << "pas de ligne de création ici";
    EXPECT_EQ(NombreLignesParticipants(), 3u);
    // The unplaced councils' list under the sessions is the councils' list display here.
    auto* nonPlaces = dynamic_cast<TFicheListeConseilNonPlace*>(InfosGenre(13).Affichage.get());
    ASSERT_NE(nonPlaces, nullptr);
    EXPECT_EQ(nonPlaces->Session(), session);
    // Its open page takes a third of the pane under the sessions.
    const QWidget* hote = nonPlaces->Page()->parentWidget();
    ASSERT_NE(hote, nullptr);
    ASSERT_NE(hote->parentWidget(), nullptr);
    // Integer division: a pane 400 high gives 133. The local hote is the page's parent and hides
    // the fixture's member of that name.
    EXPECT_EQ(nonPlaces->Page()->HauteurDeployee, hote->parentWidget()->height() / 3);

    // Selected as C, A, B on purpose: the planning must take A, the highest selected row, and not
    // the row selected first.
    Selectionner(*liste, {{GP::Professeur, c}, {GP::Professeur, a}, {GP::Professeur, b}});
    EXPECT_EQ(planning->GenreParticipant(), GP::Professeur);
    EXPECT_EQ(planning->Participant(), a) << "la première ligne choisie dans l'ordre de la liste";
    EXPECT_EQ(planning->Session(), session);
    EXPECT_EQ(nonPlaces->Participant(), a);

    Selectionner(*liste, {});
    EXPECT_EQ(planning->Participant(), 0u);
    // isHidden tells whether the panel itself was hidden, whatever the state of its parents, so
    // the check holds even if the window is not on screen.
    EXPECT_FALSE(planning->PanelMessage()->isHidden());
    EXPECT_EQ(nonPlaces->Participant(), 0u);
}

TEST_F(ParticipantsFenetresTest, TheGridTakesTheSelectedInAscendingOrderAndAMissingDisplayIsRetriedOnce)
{
    const uint32_t a = Professeur("ALBERT"), b = Professeur("BERNARD"), c = Professeur("CHARLES");
    Conseil(session, Classe("3A"), {{a, true}, {b, true}, {c, true}});
    AffichageDeTest affichage("CONS", "PART", "INDISPO");
    TFicheAffichageIndispoProf* f = Indispo(affichage);
    ASSERT_NE(f, nullptr) << "l'affichage des indisponibilités des participants est désactivé";
    TFicheListeParticipantConseil* liste = FicheListeParticipantConseil();
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->EnAffichageIndisponibilites());
    EXPECT_TRUE(faits_fenetres::IndispoProfAffiche());

    // Again selected out of order. The grid takes the whole selection, one coded number per
    // participant holding kind and number together.
    Selectionner(*liste, {{GP::Professeur, c}, {GP::Professeur, a}});
    EXPECT_EQ(f->Participants(), (std::vector<uint32_t>{CoderParticipant(GP::Professeur, a),
                                                        CoderParticipant(GP::Professeur, c)}));

    // No display current: one retry at the next turn of the event loop, then nothing until the next change.
    Installer(CrochetsDeFenetreGrilleZoom().FicheAffichageCourante, [&]() -> TFormAffichageVOK* {
        // Counts the requests for the current display and answers that there is none, the case
        // that makes the list try again.
        ++demandes;
        return nullptr;
    });
    liste->Liste()->SelectionnerLigne(LigneDuParticipantListe(GP::Professeur, b));
    liste->ListeParticipantsSurSelection();
    // The handler asks once at once and posts a retry, which has not run yet because no events
    // have been processed since.
    EXPECT_EQ(demandes, 1);
    EXPECT_TRUE(liste->RelancePostee());
    // Five turns are more than the single retry needs. A retry that posted itself again would push
    // the count above 2.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(demandes, 2);
}

// ---- The unavailability grid

TEST_F(ParticipantsFenetresTest, TheGridPaintsAllAndSomeAndADragMarksOrClearsForEveryone)
{
    const uint32_t a = Professeur("ALBERT"), b = Professeur("BERNARD");
    Conseil(session, Classe("3A"), {{a, true}, {b, true}});
    // Tuesday (column 1), rows 2 and 3: A alone at row 2, both at row 3.
    ASSERT_TRUE(RendreParticipantIndisponible(session, GP::Professeur, a, 8 + 2, 8 + 3));
    ASSERT_TRUE(RendreParticipantIndisponible(session, GP::Professeur, b, 8 + 3, 8 + 3));
    AffichageDeTest affichage("CONS", "PART", "INDISPO");
    TFicheAffichageIndispoProf* f = Indispo(affichage);
    ASSERT_NE(f, nullptr);
    f->FixerParticipantsIndispo({CoderParticipant(GP::Professeur, a), CoderParticipant(GP::Professeur, b)});
    f->Actualiser(1);
    // Place 10 has one of the two participants, which is drawn hatched; 11 has both, drawn solid;
    // 12 has neither.
    EXPECT_TRUE(f->CertainsIndisponibles(10));
    EXPECT_FALSE(f->TousIndisponibles(10)) << "hachuré";
    EXPECT_TRUE(f->TousIndisponibles(11)) << "plein";
    EXPECT_FALSE(f->CertainsIndisponibles(12));
    EXPECT_TRUE(f->PanelEmploiDuTemps->isHidden()) << "deux participants : pas d'emploi du temps";

    // A press where both are unavailable, dragged down a row: both available over the rectangle.
    f->AppuiCellule(1, 3);
    f->DeplacementCellule(1, 4);
    f->RelachementCellule();
    for (const uint32_t p : {a, b})
        for (const uint32_t place : {11u, 12u})
            EXPECT_FALSE(ParticipantIndisponibleA(session, GP::Professeur, p, place)) << p << " " << place;
    EXPECT_TRUE(ParticipantIndisponibleA(session, GP::Professeur, a, 10)) << "hors du rectangle";

    // A press where only one is unavailable: both unavailable over the rectangle.
    f->AppuiCellule(1, 2);
    f->DeplacementCellule(2, 2);
    f->RelachementCellule();
    for (const uint32_t p : {a, b})
        for (const uint32_t place : {10u, 18u})
            EXPECT_TRUE(ParticipantIndisponibleA(session, GP::Professeur, p, place)) << p << " " << place;
    EXPECT_TRUE(f->TousIndisponibles(18));

    // In consultation nothing is marked.
    const vok::test::ConsultationDeTest consultation{DroitsConsultationParDefaut(1)};
    // Column 3, row 0 is place 24, which no earlier step has marked, so a mark found there could
    // only come from this press.
    f->AppuiCellule(3, 0);
    f->RelachementCellule();
    EXPECT_FALSE(f->GlisserEnCours());
    EXPECT_FALSE(ParticipantIndisponibleA(session, GP::Professeur, a, 24));
}

// A session hour is typed over its row title, as in the councils' planning; never in consultation.
TEST_F(ParticipantsFenetresTest, TheGridsHourTitlesAreTypedInPlace)
{
    const uint32_t a = Professeur("ALBERT");
    Conseil(session, Classe("3A"), {{a, true}});
    // Hours are stored as a fraction of a day, 8.0 / 24 for eight o'clock. The hour has to exist
    // before the display opens, so that the row title has one to show.
    ASSERT_TRUE(FixerHoraireSession(session, 0, PositionPlage::Debut, 8.0 / 24));
    AffichageDeTest affichage("CONS", "PART", "INDISPO");
    TFicheAffichageIndispoProf* f = Indispo(affichage);
    ASSERT_NE(f, nullptr);
    f->FixerParticipantsIndispo({CoderParticipant(GP::Professeur, a)});
    f->Actualiser(1);
    TQxCustomGrille& g = *f->GrilleIndispoProf;
    ASSERT_FALSE(g.TitreLignes().empty());
    // The title's Infos tell the handler which hour is being edited, so a row title without them
    // could not be typed over.
    ASSERT_TRUE(g.TitreLignes()[0].Infos);
    ASSERT_TRUE(g.SurTitreLigneDblClickOnLibelle);
    EXPECT_TRUE(vok::test::TaperHoraireSurTitre(g, QRect(0, 0, 40, 12), g.TitreLignes()[0].Infos.get(), "8h15"));
    bool invalider = false;
    ASSERT_TRUE(ChercherHoraireSession(session, 0, PositionPlage::Debut));
    // A day has 1440 minutes, so 8h15 is 8 * 60 + 15 = 495. The product is rounded because a
    // fraction of a day is not always exact in a double.
    EXPECT_EQ(std::lround(HorairesSession::Courant()->Horaire * 1440), 8 * 60 + 15);
    EXPECT_EQ(f->GrilleIndispoProf->TitreLignes()[0].Texte.toStdString(), TexteHeureMinute((8 * 60 + 15) / 1440.0));

    const vok::test::ConsultationDeTest consultation{DroitsConsultationParDefaut(1)};
    invalider = false;
    TQxCustomGrille& h = *f->GrilleIndispoProf;
    // The handler is called directly, as a double click would do. It must neither ask for a redraw
    // nor open an entry field.
    h.SurTitreLigneDblClickOnLibelle(&h, QRect(0, 0, 40, 12), h.TitreLignes()[0].Infos.get(), invalider);
    EXPECT_FALSE(invalider);
    EXPECT_EQ(ChampDureeOuvert(), nullptr);
}

TEST_F(ParticipantsFenetresTest, OneTeacherOrOneDelegateShowsTheTimetableOfHimOrOfHisClass)
{
    const uint32_t a = Professeur("ALBERT"), b = Professeur("BERNARD");
    const uint32_t classe = Classe("3A");
    const uint32_t conseil = Conseil(session, classe, {{a, true}, {b, true}});
    const uint32_t delegue = Delegue("ROUX", classe);
    ASSERT_TRUE(CreerConvocationConseil(conseil, GP::Eleve, delegue));
    // A's course on Tuesdays at the day's first places, the session's second column.
    Cours({{GenreRessource::Professeur, a}}, uint32_t(InfosBase().NombrePlacesParJour), 2);
    // The timetable pane needs the base's grid of hours.
    struct Horaires {
        Horaires() { AllouerHoraires(); }
        ~Horaires() { LibererHoraires(); }
    } const horaires;
    // Declared after horaires and so destroyed before it: the timetable pane is gone by the time
    // the grid of hours is freed.
    AffichageDeTest affichage("CONS", "PART", "INDISPO");
    TFicheAffichageIndispoProf* f = Indispo(affichage);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Volet(), nullptr);
    struct {
        const char* nom;
        std::vector<uint32_t> participants;
        uint8_t type;
        uint32_t ressource;
        std::string libelle;
    } const cas[] = {
        {"un professeur", {CoderParticipant(GP::Professeur, a)}, TypeGrille::Professeur, a, NomCompletProfesseur(a, 5)},
        {"deux professeurs", {CoderParticipant(GP::Professeur, a), CoderParticipant(GP::Professeur, b)}, TypeGrille::Aucun,
         0, ""},
        {"un délégué élève", {CoderParticipant(GP::Eleve, delegue)}, TypeGrille::Classe, classe, "3A"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        f->FixerParticipantsIndispo(c.participants);
        f->Actualiser(1);
        EXPECT_EQ(f->TypeVolet(), c.type);
        EXPECT_EQ(f->RessourceVolet(), c.ressource);
        // A resource of 0 means there is nothing to show, and the pane must then be hidden.
        EXPECT_EQ(f->PanelEmploiDuTemps->isHidden(), c.ressource == 0);
        if (c.ressource != 0) {
            EXPECT_EQ(f->Volet()->Grille()->PremiereRessource(), c.ressource);
            // rfind with position 0 can match only at the start, so this tests that the label
            // begins with the name and the separator, whatever follows.
            EXPECT_EQ(f->LibelleVolet().rfind(c.libelle + " - ", 0), 0u) << f->LibelleVolet();
            EXPECT_EQ(f->Volet()->Grille()->NombreJournees(), 5);
            if (c.ressource == a) {
                // Day 0 is Monday, which has no course; the course created above falls on day 1.
                EXPECT_EQ(f->Volet()->Grille()->Journee(0)->NombreBlocs(), 0);
                EXPECT_GT(f->Volet()->Grille()->Journee(1)->NombreBlocs(), 0) << "le cours du mardi";
            }
        }
    }
}

TEST_F(ParticipantsFenetresTest, ASessionFromAClosedDayStartsAtTheNextOpenOneAndItsStartHourRebuildsTheGrids)
{
    // From Saturday 30 November: the first column is Monday 2 December.
    const uint32_t samedi = Session("Samedi", Date(2024, 11, 30), Date(2024, 12, 3));
    // Chosen before the display opens, so that the grid builds its columns from this session
    // straight away.
    Choisir(samedi);
    AffichageDeTest affichage("CONS", "PART", "INDISPO");
    TFicheAffichageIndispoProf* f = Indispo(affichage);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Session(), samedi);
    // The session runs over four dates, 30 November to 3 December. The Saturday and the Sunday get
    // no column, which leaves Monday and Tuesday.
    ASSERT_EQ(f->DatesColonnes().size(), 2u);
    EXPECT_EQ(f->DatesColonnes()[0], Date(2024, 12, 2));
    EXPECT_EQ(f->GrilleIndispoProf->TitreColonnes()[0].Texte.toStdString(), "L 02");
    const int32_t avant = f->Reconstructions();
    // Actualiser(0) compares before it rebuilds: with the same session and hours the counter must
    // not move.
    f->Actualiser(0);
    EXPECT_EQ(f->Reconstructions(), avant) << "rien n'a changé";
    ASSERT_TRUE(LireSessionConseil(samedi));
    // Moving the session's start changes the hours of the rows, so the next refresh has to
    // rebuild, and exactly once.
    SessionsConseil::Courant()->PlaceRelativeAVok += 2;
    ASSERT_TRUE(XiModifier(SessionsConseil::Courant()));
    f->Actualiser(0);
    EXPECT_EQ(f->Reconstructions(), avant + 1);
    // Session 0 means that none is chosen. The grid then gives way to a message.
    FixerSessionConseilCourante(0);
    f->Actualiser(0);
    EXPECT_EQ(f->LabelMessage->text().toStdString(), TraduireCle("FicAffIndispoProfMessageSansSession"));
    EXPECT_FALSE(f->PanelMessageAffichageIndispoProf->isHidden());
}

} // namespace test_participants_fenetres

namespace test_participants_fenetres {

// The creation row of an empty list begins a new participant by the choice of its kind.
TEST_F(ParticipantsFenetresTest, TheCreationRowOfTheEmptyListAsksTheKind)
{
    AffichageDeTest affichage("CONS", "PART", "LISTE");
    QApplication::processEvents();
    TFicheListeParticipantConseil* liste = FicheListeParticipantConseil();
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(NombreLignesParticipants(), 0u);
    TVokStringList* grille = liste->Liste()->Liste();
    ASSERT_EQ(grille->FixedRows(), 2);
    // PositionVisible counts from 1 while cells count from 0, hence the - 1. Row 0 holds the
    // titles and row 1 is the creation row.
    const int32_t colonne = grille->PositionVisible(grille->IndiceColonne("ColParticipantNom")) - 1;
    vok::test::ReponsesSelection utilisateur({""});
    EXPECT_TRUE(grille->PeutCreer({colonne, 1}));
    const TDefinitionColonneVok* attribut =
        grille->DefinitionAffichee(grille->PositionVisible(grille->IndiceColonne("ColParticipantAttribut")) - 1);
    ASSERT_NE(attribut, nullptr);
    // The kind can be asked only if its column has an entry routine and may be modified and the
    // grid itself is editable. Checked separately, a failure names the condition that is missing.
    EXPECT_TRUE(attribut->RoutineSaisie);
    EXPECT_TRUE(attribut->Modifiable);
    EXPECT_TRUE(grille->Editable);
    grille->OuvrirLigneCreation();
    EXPECT_EQ(utilisateur.Places.size(), 1u) << "le choix de la qualité du nouveau participant";
}

// After its kind, a new other participant's name and function are typed each in its own column.
TEST_F(ParticipantsFenetresTest, TheNameAndFunctionOfANewParticipantAreTypedInTheirColumns)
{
    AffichageDeTest affichage("CONS", "PART", "LISTE");
    QApplication::processEvents();
    TFicheListeParticipantConseil* liste = FicheListeParticipantConseil();
    ASSERT_NE(liste, nullptr);
    TRectangleAffichage zone{0, 0, 1200, 500};
    TypeTailleAffichage tailles;
    tailles.IndiceLargeur = 3;
    // The columns need their real widths here, because the test finds the column of an entry field
    // from its position in pixels.
    liste->DimensionnerColonnes(tailles, zone);
    TVokStringList* grille = liste->Liste()->Liste();
    grille->window()->show();
    // An entry opened before its window is active is closed by the activation's focus, unlike a user's.
    ASSERT_TRUE(QTest::qWaitForWindowActive(grille->window()));
    // Gives a displayed column counted from 0, the same numbering as the X of CelluleAuPoint.
    const auto colonne = [&](const char* nom) { return grille->PositionVisible(grille->IndiceColonne(nom)) - 1; };
    std::vector<std::pair<int32_t, QString>> champs; // the column under each field, what is typed there
    const QString textes[] = {QStringLiteral("MARTIN"), QStringLiteral("Infirmière")};
    QTimer veille;
    // The entry fields open and close inside OuvrirLigneCreation, which does not return between
    // them. A short timer is what lets the test type while that call is still running.
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        TChampsSaisieSimple* champ = ChampTexteOuvert();
        // Most ticks find no field open. The limit of 2 also keeps the index inside textes, which
        // has two entries.
        if (champ == nullptr || champs.size() >= 2)
            return;
        // The field and the grid's viewport have different origins, so the centre goes through
        // screen coordinates before the grid is asked for the cell there.
        const QPoint centre = grille->viewport()->mapFromGlobal(champ->mapToGlobal(champ->rect().center()));
        // The index is taken before the new pair is added: 0 for the first field, 1 for the
        // second. The column is noted before Return is pressed, since that key ends the entry and
        // the field may not outlive it.
        champs.emplace_back(grille->CelluleAuPoint(centre.x(), centre.y()).X, textes[champs.size()]);
        champ->insert(champs.back().second);
        QTest::keyClick(champ, Qt::Key_Return);
    });
    veille.start();
    {
        vok::test::ReponsesSelection utilisateur({TexteGenreParticipant(GenreParticipantConseil::Autre)});
        grille->OuvrirLigneCreation();
    }
    veille.stop();
    ASSERT_EQ(champs.size(), 2u);
    EXPECT_EQ(champs[0].first, colonne("ColParticipantNom"));
    EXPECT_EQ(champs[1].first, colonne("ColParticipantFonction"));
    // The search makes the participant found the current record, which the next line relies on to
    // read his function.
    ASSERT_TRUE(ChercherAutreParticipantConseilParNom("MARTIN"));
    EXPECT_EQ(FonctionAutreParticipantConseilCourant(), "Infirmière");
}

// ---- The print of the participants list

TEST_F(ParticipantsFenetresTest, TheParticipantsPrintFollowsTheListsSortAndGoesToPdf)
{
    {
        // Built before any participant exists, so there is nothing to print and the window carries
        // the message instead.
        TFicheImpConseilAutreParticipant vide;
        EXPECT_EQ(vide.Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer")) << "rien à imprimer : pas de fenêtre";
    }
    const uint32_t a = Classe("3A"), b = Classe("4B");
    Delegue("ZOLA", a);
    // BRUN is created before ARNAUD in the same class, so finding ARNAUD first proves the sort by
    // name within a class and not the order of creation.
    Delegue("BRUN", b);
    Delegue("ARNAUD", b);
    Autre("MARTIN");
    AffichageDeTest affichage("CONS", "PART", "LISTE");
    QApplication::processEvents();
    TFicheListeParticipantConseil* liste = FicheListeParticipantConseil();
    ASSERT_NE(liste, nullptr);
    liste->Liste()->AffecterColonneDeTri(1, "ColParticipantClasse");
    // The handler stores the sort column, and the print reads that stored sort, so it has to run
    // before the lines are asked for.
    liste->ListeParticipantsSurTrierColonnes();
    const std::vector<TLigneImpParticipantConseil> lignes = LignesImpParticipantsConseil();
    std::vector<std::string> noms, classes;
    for (const TLigneImpParticipantConseil& l : lignes) {
        noms.push_back(l.Nom);
        classes.push_back(l.Classe);
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"ZOLA", "ARNAUD", "BRUN", "MARTIN"})) << "par classe, puis par nom";
    // MARTIN has no class, and the empty class comes after the named ones, as in the list on
    // screen.
    EXPECT_EQ(classes, (std::vector<std::string>{"3A", "4B", "4B", ""}));
    EXPECT_EQ(lignes.back().Genre, TexteGenreParticipant(GP::Autre));

    // The form keeps a pointer to these options, so they are declared before it and destroyed
    // after it.
    TProprietes options;
    TFicheImpConseilAutreParticipant f;
    f.OptionsDefinition = &options;
    f.show();
    vok::test::DossierTemporaire dossier{"vok-impression-participants"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Replaces the question about the file name by a path in the temporary folder, so that the
    // print can run without a dialog.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("participants.pdf"); }};
    // An ASSERT, because the text extraction below needs the file that this click produces.
    ASSERT_TRUE(f.CliquerBouton(2));
    const std::string texte =
        vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / "participants.pdf").string() + "' -");
    for (const std::string& attendu : {std::string("ZOLA"), std::string("ARNAUD"), std::string("4B"),
                                       TraduireCle("FicPrAppClasseRessConvoquee"), TexteGenreParticipant(GP::Eleve)})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    // Positions in the text stand for the order of the rows. A missing ZOLA would give npos, the
    // largest value, and fail here too.
    EXPECT_LT(texte.find("ZOLA"), texte.find("ARNAUD"));
}

} // namespace test_participants_fenetres
