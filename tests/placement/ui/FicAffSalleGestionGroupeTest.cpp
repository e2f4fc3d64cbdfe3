/*
 * Exercises the window that manages the rooms of one room group: adding, removing and ordering
 * members, then distributing the group's courses among them. The window takes its group from the
 * selection of the shared room list, so Afficher() extracts the rooms, rebuilds that list, sets
 * the selection and only then enters the window. Tests act through clicks, drags or handlers and
 * check both the rows shown and the ranks stored in the relation table. Room list, selection,
 * program mode and the panel flag are global, so TearDown() restores them.
 */
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/buttons/VclBtns.h"
#include "controls/base/VclFanto.h"
#include "controls/dialogs/VokMessage.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Curseurs.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffSalle.h"
#include "model/records/WinAffRessource.h"
#include "lists/ui/FicListeSalle.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/records/ParcoursRessources.h"
#include "placement/rooms/WinAffSalleGestionGroupe.h"
#include "placement/ui/FicAffSalleGestionGroupe.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vok::test::gestion_groupe_salles {
namespace {

using Modele = TInfosAffichageSalleGestionGroupe;
constexpr uint8_t GenreSalles = 6;

std::string Tr(const char* cle) { return TraduireCle(cle); }

// The placement school, whose room group "Sciences" has S101 as its first member and one course at
// place 17; each test gives the group its occurrences and further rooms.
class FicAffSalleGestionGroupeTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // The room list window holds the selection the window reads.
        InfosGenre(GenreSalles).Affichage = std::make_shared<TFicheListeSalles>();
        CalculerCorrespondanceSemaines();
    }
    // Each global that a test may change gets its default back; otherwise the consultation mode or
    // the open panel of one test would alter the next. The window is destroyed first because it
    // reads them.
    void TearDown() override
    {
        fiche.reset();
        ViderSelectionGenre(GenreSalles);
        // Replacing the pointer also lets go of the list window installed by SetUp(), so it does
        // not outlive the test.
        InfosGenre(GenreSalles).Affichage = TAffichageListeParDefaut::Instance();
        LibererContenuListeSalles(ContenuListeSalles);
        AfficherSallesIndisponibles = false;
        ModeProgramme = ModesProgramme::Normal;
        EcolePlacement::TearDown();
    }
    static void Occurrences(uint32_t salle, uint32_t n)
    {
        auto* s = cadre::Article<TSalle>(TableSalle);
        // The record is read whole before one field changes, since XiModifier writes back the
        // complete current record. A failed ASSERT only leaves this helper, not the calling test.
        ASSERT_TRUE(XiLireArticle(s, salle));
        s->NombreDOccurences = n;
        ASSERT_TRUE(XiModifier(s));
    }
    // The rooms selected in the room list, as its windows show it with every room extracted.
    void Afficher(const std::vector<uint32_t>& salles)
    {
        // Each step feeds the next: the content is filled from the extracted rooms and the window
        // reads the selection on entry. Rooms and relations must therefore be created before this
        // call, or they will not be shown.
        ASSERT_TRUE(ExtraireToutesLesRessources(GenreRessource::Salle, true));
        // A test may call this several times, so the previous content is released before it is
        // filled again.
        LibererContenuListeSalles(ContenuListeSalles);
        RemplirContenuListeSalles(ContenuListeSalles, ColonneSalle::Nom, OptionsListeSalles::Fenetres);
        ViderSelectionGenre(GenreSalles);
        for (uint32_t salle : salles)
            AjouterDansListeTriee(salle, InfosGenre(GenreSalles).Selection);
        // The window is created once and then reused. A later call only enters it again, which is
        // how it picks up a new selection.
        if (fiche == nullptr) {
            fiche = std::make_unique<TFicheAffSalleGestionGroupe>();
            fiche->resize(900, 520);
            fiche->show();
        }
        fiche->Entrer();
        QCoreApplication::processEvents();
    }
    std::vector<uint32_t> Lignes(int32_t table) const
    {
        // Rows are numbered from 1. Infos() is null unless exactly one room group is selected, so
        // call this only after such a selection.
        std::vector<uint32_t> lignes;
        for (uint32_t l = 1; l <= fiche->Infos()->NombreLignes(table); ++l)
            lignes.push_back(fiche->Infos()->Element(table, l));
        return lignes;
    }
    uint32_t Ligne(int32_t table, uint32_t element) const
    {
        const auto lignes = Lignes(table);
        const auto it = std::find(lignes.begin(), lignes.end(), element);
        // Because rows start at 1, 0 can mean "not in this table": an element at index 0 gives row
        // 1.
        return it == lignes.end() ? 0 : uint32_t(it - lignes.begin() + 1);
    }
    // The free or partly occupied list that shows the room, and its row.
    std::pair<TQxSkinListe*, uint32_t> SalleLibre(uint32_t salle) const
    {
        // Looks among the entirely free rooms first, then the partly occupied ones. Callers must
        // check the list for null before using the row, which is 0 in that case.
        if (const uint32_t l = Ligne(Modele::TableSallesLibres, salle))
            return {fiche->ListeSallesTotales(), l};
        if (const uint32_t l = Ligne(Modele::TableSallesPartielles, salle))
            return {fiche->ListeSallesPartielles(), l};
        return {nullptr, 0};
    }
    // The centre of a data row of a list, on the screen.
    static QPoint CentreLigne(TQxSkinListe* liste, uint32_t ligne)
    {
        TVokStringList* l = liste->Liste();
        // Data rows count from 1 without the titles, grid rows from 0 with them. With one title
        // row, data row 2 becomes grid row 2 - 1 + 1 = 2.
        const QRect r = l->RectangleCellule(0, int32_t(ligne) - 1 + l->FixedRows());
        return l->viewport()->mapToGlobal(r.center());
    }
    // Drags the selection of `source` with the mouse and drops it at a screen point.
    static void Glisser(TQxSkinListe* source, uint32_t ligne, const QPoint& arrivee)
    {
        // The row must already be selected, because it is the selection that gets dragged. All
        // events go to the source's viewport, even the release over another list, since the widget
        // that was pressed keeps the mouse until release; the arrival point may thus lie outside
        // it.
        QWidget* v = source->Liste()->viewport();
        const QPoint depart = v->mapFromGlobal(CentreLigne(source, ligne));
        QTest::mousePress(v, Qt::LeftButton, {}, depart);
        // A short first move gets the drag under way before the jump to the destination.
        QTest::mouseMove(v, depart + QPoint(8, 0));
        QTest::mouseMove(v, v->mapFromGlobal(arrivee));
        QTest::mouseRelease(v, Qt::LeftButton, {}, v->mapFromGlobal(arrivee));
        QCoreApplication::processEvents();
    }
    std::map<uint32_t, uint32_t> Rangs() const
    {
        std::map<uint32_t, uint32_t> rangs;
        // The record buffer is refilled for each member, so it has to be read inside the callback.
        // Returning false continues to the next member. The ranks come from the stored relations,
        // not from the window, which shows that a change was really saved.
        auto* r = cadre::Article<TRelationSalles>(TableRelationSalles);
        ParcourirMembresGroupe(salleGroupe, [&] {
            rangs[r->Salle] = r->Priorite;
            return false;
        }, MembresSimples | MembresGroupes);
        return rangs;
    }

    std::unique_ptr<TFicheAffSalleGestionGroupe> fiche;
};

TEST_F(FicAffSalleGestionGroupeTest, OnlyTheMessageUnlessOneRoomGroupIsSelected)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFicheAffSalleGestionGroupe"));
    Occurrences(salleGroupe, 3);
    // One plain room, a group together with a room, and nothing at all: none of these is a single
    // group.
    for (const std::vector<uint32_t>& selection : {std::vector<uint32_t>{salle1}, {salleGroupe, salle2}, {}}) {
        Afficher(selection);
        EXPECT_TRUE(fiche->LabelDoitSelectionnerGroupeSalle()->isVisible());
        EXPECT_EQ(fiche->LabelDoitSelectionnerGroupeSalle()->text().toStdString(),
                  Tr("FicAffSalleGestionGroupeDoitSelectGroupeSalle"));
        EXPECT_FALSE(fiche->PanelFenetreSalleGestionGroupe()->isVisible());
        // There is no model without a group, so the row helpers of the fixture cannot be used in
        // this state.
        EXPECT_EQ(fiche->Infos(), nullptr);
    }
    Capturer(*fiche, QStringLiteral("groupe-salles-sans-groupe"));
    Afficher({salleGroupe});
    EXPECT_FALSE(fiche->LabelDoitSelectionnerGroupeSalle()->isVisible());
    EXPECT_TRUE(fiche->PanelFenetreSalleGestionGroupe()->isVisible());
    EXPECT_TRUE(fiche->PanelNomGroupe()->Caption().contains(QStringLiteral("Sciences")));
    // The members provide one occurrence, S101, of the three the group now has. The caption starts
    // with a space.
    EXPECT_EQ(fiche->LabelSallesDuGroupe()->Caption().toStdString(),
              " " + TraduireCleFormat("FicAffSalleGestionGroupeSallesDuGroupe", {1, 3}));
}

TEST_F(FicAffSalleGestionGroupeTest, TheNeededWidthFollowsTheSizeStep)
{
    // The window needs neither entry nor selection to give its size.
    TFicheAffSalleGestionGroupe f;
    for (auto [etape, largeur] : {std::pair{1, 350}, {2, 470}, {3, 505}, {4, 730}, {5, 740}, {6, 740}, {7, 860}}) {
        TypeTailleAffichage tailles;
        tailles.EtapeLargeur = uint8_t(etape);
        // The starting width is above all the expected ones, so a step that left it untouched
        // would be noticed. The height must come back as it was given.
        int32_t l = 2000, h = 900;
        f.GetTailleNecessaire(tailles, l, h);
        EXPECT_EQ(l, largeur) << etape;
        EXPECT_EQ(h, 900);
    }
}

TEST_F(FicAffSalleGestionGroupeTest, AddingMoreOccurrencesThanTheGroupHasIsRefused)
{
    // The group has three occurrences, and S101 and S102 use two. The gymnasium counts for two,
    // which would make 2 + 2 = 4, so the addition must be refused.
    Occurrences(salleGroupe, 3);
    const uint32_t s102 = Salle("S102");
    ASSERT_TRUE(CreerRelationSalles(salleGroupe, s102, 2));
    Afficher({salleGroupe});
    const auto [liste, ligne] = SalleLibre(salle2);
    ASSERT_NE(liste, nullptr) << "the two-occurrence gymnasium should be free";
    liste->CliquerLigne(ligne);
    EXPECT_EQ(fiche->TexteFantome().toStdString(), "Gymnase");
    // The two lists have separate add buttons, so the one beside the list that shows the room is
    // used.
    TQxbsSkinButton* ajouter =
        liste == fiche->ListeSallesTotales() ? fiche->BtnAjouterSalleTotale() : fiche->BtnAjouterSallePartielle();
    ASSERT_TRUE(ajouter->isEnabled());
    // Installed before the click so that the refusal is recorded.
    MessagesEnregistres messages;
    QTest::mouseClick(ajouter, Qt::LeftButton);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, Tr("FicAffSalleGestionGroupeAjoutImpossible"));
    // The refusal must also leave the stored members and their ranks untouched.
    EXPECT_EQ(Rangs(), (std::map<uint32_t, uint32_t>{{salle1, 1}, {s102, 2}}));
    EXPECT_EQ(fiche->Infos()->OccurrencesMembres(), 2u);
}

TEST_F(FicAffSalleGestionGroupeTest, DistributingWaitsUntilTheGroupHasEveryRoomItNeeds)
{
    // Five courses at once, members of three occurrences: two rooms missing.
    Occurrences(salleGroupe, 5);
    const uint32_t s102 = Salle("S102"), s103 = Salle("S103");
    ASSERT_TRUE(CreerRelationSalles(salleGroupe, s102, 2));
    ASSERT_TRUE(CreerRelationSalles(salleGroupe, s103, 3));
    // With the course that the school already has at place 17, these four make five at the same
    // time. Three members of one occurrence each leave two rooms missing.
    for (int i = 0; i < 4; ++i)
        Placer(Cours(2, {{GSalle, salleGroupe}}), 17, S::Toutes());
    const uint32_t s104 = Salle("S104"), s105 = Salle("S105");
    Afficher({salleGroupe});
    EXPECT_EQ(fiche->Infos()->SallesManquantes(), 2u);
    // Three members plus two rows that stand for the missing rooms. Row 1, clicked below, is one
    // of the latter.
    EXPECT_EQ(fiche->ListeSallesDuGroupe()->RowCount(), 5);
    EXPECT_FALSE(fiche->BtnGenerer()->isEnabled());
    Capturer(*fiche, QStringLiteral("groupe-salles-manquantes"));
    // A missing-room row is never selected.
    fiche->ListeSallesDuGroupe()->CliquerLigne(1);
    EXPECT_EQ(fiche->ListeSallesDuGroupe()->NombreLignesSelectionnees(), 0);
    EXPECT_FALSE(fiche->BtnSupprimerSalleTotale()->isEnabled());

    for (uint32_t salle : {s104, s105}) {
        // Looked up again on each turn, because adding a room changes the lists and the row
        // numbers with them.
        const auto [liste, ligne] = SalleLibre(salle);
        ASSERT_NE(liste, nullptr);
        liste->CliquerLigne(ligne);
        fiche->BtnAjouterClick(liste == fiche->ListeSallesTotales());
        // The selection is cleared after an addition, so a second click could not add the same
        // room again.
        EXPECT_EQ(liste->NombreLignesSelectionnees(), 0);
    }
    EXPECT_EQ(fiche->Infos()->SallesManquantes(), 0u);
    EXPECT_EQ(fiche->Infos()->OccurrencesMembres(), 5u);
    // The button opens only now that no room is missing: 3 + 1 + 1 = 5 occurrences for five
    // courses.
    EXPECT_TRUE(fiche->BtnGenerer()->isEnabled());
    EXPECT_EQ(fiche->LabelSallesDuGroupe()->Caption().toStdString(),
              " " + TraduireCleFormat("FicAffSalleGestionGroupeSallesDuGroupe", {5, 5}));
    EXPECT_EQ(Rangs().size(), 5u);
}

TEST_F(FicAffSalleGestionGroupeTest, ConsultationClearsEverySelectionAndEnablesNoButton)
{
    // Four occurrences with two used leave exactly the two that the gymnasium needs. Only the
    // consultation mode can therefore keep the add buttons disabled, not a lack of places.
    Occurrences(salleGroupe, 4);
    const uint32_t s102 = Salle("S102");
    ASSERT_TRUE(CreerRelationSalles(salleGroupe, s102, 2));
    // Set before the window is entered, so that it opens in this mode.
    ModeProgramme = ModesProgramme::Consultation;
    Afficher({salleGroupe});
    EXPECT_FALSE(fiche->CheckBoxCoursExtraits()->isEnabled());
    fiche->ListeSallesDuGroupe()->CliquerLigne(2);
    const auto [liste, ligne] = SalleLibre(salle2);
    ASSERT_NE(liste, nullptr);
    liste->CliquerLigne(ligne);
    for (TQxSkinListe* l : {fiche->ListeSallesTotales(), fiche->ListeSallesPartielles(), fiche->ListeSallesDuGroupe(),
                            fiche->ListePriorite()})
        EXPECT_EQ(l->NombreLignesSelectionnees(), 0);
    for (QWidget* b : std::vector<QWidget*>{
             fiche->BtnGenerer(), fiche->BtnAjouterSalleTotale(), fiche->BtnSupprimerSalleTotale(),
             fiche->BtnAjouterSallePartielle(), (fiche->BtnMonterSalle()),
             (fiche->BtnDescendreSalle()), (fiche->BtnMonterPriorite()),
             (fiche->BtnDescendrePriorite())})
        EXPECT_FALSE(fiche->BoutonActif(b));
    // S101 and S102 are still the only members after all the clicks.
    EXPECT_EQ(Rangs().size(), 2u);
}

TEST_F(FicAffSalleGestionGroupeTest, RowsDraggedBetweenTheListsJoinOrLeaveTheGroup)
{
    // One occurrence more than the three rooms will use, so dropping S104 is not refused for lack
    // of places.
    Occurrences(salleGroupe, 4);
    const uint32_t s102 = Salle("S102");
    ASSERT_TRUE(CreerRelationSalles(salleGroupe, s102, 2));
    const uint32_t s104 = Salle("S104");
    Afficher({salleGroupe});
    // The row numbers used below depend on this: rows for missing rooms would shift the members
    // down.
    ASSERT_EQ(fiche->Infos()->SallesManquantes(), 0u);

    // A free room dropped on the second member goes before it.
    {
        const auto [liste, ligne] = SalleLibre(s104);
        ASSERT_NE(liste, nullptr);
        // The click selects the row, and Glisser() then drags that selection.
        liste->CliquerLigne(ligne);
        Glisser(liste, ligne, CentreLigne(fiche->ListeSallesDuGroupe(), 2));
    }
    EXPECT_EQ(Lignes(Modele::TableSallesDuGroupe), (std::vector<uint32_t>{salle1, s104, s102}));
    // Inserting a room renumbers the ones after it: S102 moves from rank 2 to 3.
    EXPECT_EQ(Rangs(), (std::map<uint32_t, uint32_t>{{salle1, 1}, {s104, 2}, {s102, 3}}));
    // The drag image must be gone once the room has been dropped.
    EXPECT_EQ(Fantome(), nullptr);

    // A member dragged onto the partly occupied list leaves the group.
    fiche->ListeSallesDuGroupe()->CliquerLigne(3);
    // Selecting a row already prepares the text that will follow the mouse.
    EXPECT_EQ(fiche->TexteFantome().toStdString(), "S102");
    QWidget* partielles = fiche->ListeSallesPartielles()->Liste()->viewport();
    // The drop point is the middle of the other list, whatever row may be there: removing a member
    // needs no target position.
    Glisser(fiche->ListeSallesDuGroupe(), 3, partielles->mapToGlobal(partielles->rect().center()));
    EXPECT_EQ(Lignes(Modele::TableSallesDuGroupe), (std::vector<uint32_t>{salle1, s104}));
    EXPECT_EQ(Rangs(), (std::map<uint32_t, uint32_t>{{salle1, 1}, {s104, 2}}));

    // Up and down move the selected member one place, as far as it can go.
    fiche->ListeSallesDuGroupe()->CliquerLigne(2);
    // The second argument is true for up. Row 2 of 2 can rise but not go down.
    EXPECT_TRUE(fiche->PeutDeplacer(fiche->ListeSallesDuGroupe(), true));
    EXPECT_FALSE(fiche->PeutDeplacer(fiche->ListeSallesDuGroupe(), false));
    fiche->DeplacerSelectionSalles(Modele::Monter, 0);
    EXPECT_EQ(Lignes(Modele::TableSallesDuGroupe), (std::vector<uint32_t>{s104, salle1}));
    // The selection follows the room to its new row, so the same room can be moved again without
    // another click.
    EXPECT_EQ(fiche->ListeSallesDuGroupe()->LigneSelectionnee(1), 1u);
    EXPECT_FALSE(fiche->PeutDeplacer(fiche->ListeSallesDuGroupe(), true));
}

TEST_F(FicAffSalleGestionGroupeTest, TheReasonsOfAnUnavailableRoomPopUpAfterTheDelay)
{
    Occurrences(salleGroupe, 4);
    // Nine occurrences against the group's four make this room incompatible, and that count is the
    // reason looked for in the box.
    const uint32_t amphi = Salle("Amphi", 9);
    // The panel's visibility follows this global flag, so it is set before the window is entered.
    AfficherSallesIndisponibles = true;
    Afficher({salleGroupe});
    EXPECT_TRUE(fiche->PanelSallesIndispos()->isVisible());
    const uint32_t ligne = Ligne(Modele::TableSallesIncompatibles, amphi);
    ASSERT_NE(ligne, 0u);
    Capturer(*fiche, QStringLiteral("groupe-salles-indisponibles"));
    TQxSkinListe* liste = fiche->ListeSallesIndisponibles();
    TVokStringList* l = liste->Liste();
    // PositionVisible counts from 1, whereas RectangleCellule expects a column counted from 0.
    const int32_t colonne = l->PositionVisible(l->IndiceColonne("4")) - 1;
    const QRect info = l->RectangleCellule(colonne, int32_t(ligne) - 1 + l->FixedRows());
    ASSERT_FALSE(info.isEmpty());
    // A press elsewhere in the row starts nothing.
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, int32_t(ligne) - 1).center());
    EXPECT_FALSE(fiche->TimerInfosSallesIndispos().isActive());
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, int32_t(ligne) - 1).center());

    // Over the information picture the cursor is the program's pointing one (cursor 24), elsewhere the default.
    QTest::mouseMove(l->viewport(), info.center());
    ChargerCurseurs();
    // The pointer belongs to the loaded cursors and must not be used after LibererCurseurs()
    // below.
    const QCursor* pointage = CurseurProgramme(24);
    ASSERT_NE(pointage, nullptr);
    // A move to a slightly different point, made after the cursors are loaded, so that the shape
    // is chosen again.
    QTest::mouseMove(l->viewport(), info.center() + QPoint(1, 0));
    EXPECT_EQ(l->viewport()->cursor().shape(), pointage->shape());
    QTest::mouseMove(l->viewport(), l->RectangleCellule(0, int32_t(ligne) - 1).center());
    EXPECT_EQ(l->viewport()->cursor().shape(), Qt::ArrowCursor);
    LibererCurseurs();
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, info.center());
    EXPECT_TRUE(fiche->TimerInfosSallesIndispos().isActive());
    // The press only starts the timer; the box comes when the delay ends.
    EXPECT_EQ(fiche->BoiteInfosSalle(), nullptr);
    // Keeps the event loop running while it waits, without which the timer could not fire; it
    // gives up after 3 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(fiche->BoiteInfosSalle() != nullptr, 3000);
    // Joins the texts of all the labels, so the checks below do not depend on which label holds
    // the room or the reason.
    const QString texte = fiche->BoiteInfosSalle()->findChildren<QLabel*>().isEmpty()
                              ? QString()
                              : [&] {
                                    QString tout;
                                    for (QLabel* label : fiche->BoiteInfosSalle()->findChildren<QLabel*>())
                                        tout += label->text() + "\n";
                                    return tout;
                                }();
    EXPECT_TRUE(texte.contains(QString::fromStdString(Tr("InfoSalleGroupeIncompatibleNbOccurences")))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Amphi"))) << texte.toStdString();
    // The room on the first line, its reasons on the second; the frame's height between 50 and 320.
    auto* boite = qobject_cast<TQxSkinBoiteDeDialogueNCheckBox*>(fiche->BoiteInfosSalle());
    ASSERT_NE(boite, nullptr);
    EXPECT_TRUE(boite->TitreMessage().contains(QStringLiteral("Amphi"))) << boite->TitreMessage().toStdString();
    EXPECT_TRUE(boite->Message().contains(QString::fromStdString(Tr("InfoSalleGroupeIncompatibleNbOccurences"))));
    EXPECT_EQ(boite->HauteurMin(), 50);
    EXPECT_EQ(boite->HauteurMax(), 320);
    Capturer(*boite, QStringLiteral("groupe-salles-raisons"));
    // Leaving the cell closes it.
    QTest::mouseMove(l->viewport(), l->RectangleCellule(0, int32_t(ligne) - 1).center());
    // The mouse button is still down here: it is the move out of the cell that closes the box, not
    // the release that follows.
    EXPECT_EQ(fiche->BoiteInfosSalle(), nullptr);
    EXPECT_FALSE(fiche->TimerInfosSallesIndispos().isActive());
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, int32_t(ligne) - 1).center());

    // The panel's state outlives the window.
    fiche->BtnAffichageSalleIndispoClick();
    // The click writes the choice to the global flag, which a later window would read.
    EXPECT_FALSE(AfficherSallesIndisponibles);
    EXPECT_FALSE(fiche->PanelSallesIndispos()->isVisible());
}

// Answers the boxes of the distribution in turn with the captions given; keeps their texts.
std::vector<std::string> Repondre(const std::function<void()>& action, std::vector<QString> reponses)
{
    std::vector<std::string> textes;
    size_t n = 0;
    // Runs once for each modal box that opens during the action. Fewer boxes than answers is not
    // reported here, so callers check the number of texts returned.
    RepondreAuxModales(action, [&](QWidget& modale) {
        textes.push_back(FormeMessages().LabelTexte->text().toStdString());
        // An unexpected extra box fails the test, and its text is already kept. The ASSERT only
        // leaves this callback.
        ASSERT_LT(n, reponses.size());
        const QString voulu = reponses[n++];
        // The box shows its buttons once laid out.
        TVokSpeedButton* choisi = nullptr;
        // Up to 50 tries 10 ms apart, so about half a second for the buttons to appear.
        for (int essai = 0; essai < 50 && choisi == nullptr; ++essai) {
            for (TVokSpeedButton* b : modale.findChildren<TVokSpeedButton*>())
                if (!b->isHidden() && QString(b->Caption()).remove(QLatin1Char('&')).trimmed() == voulu)
                    choisi = b;
            if (choisi == nullptr)
                QTest::qWait(10);
        }
        ASSERT_NE(choisi, nullptr) << voulu.toStdString();
        QTest::mouseClick(choisi, Qt::LeftButton);
    });
    return textes;
}

TEST_F(FicAffSalleGestionGroupeTest, DistributeRunsTheCommandAndReadsTheListsAgainOnlyAfterAPlan)
{
    // Three occurrences and three rooms of one occurrence each, so no room is missing and the
    // distribution is allowed.
    const uint32_t labos = Salle("Labos", 3);
    const uint32_t l1 = Salle("L1"), l2 = Salle("L2"), l3 = Salle("L3");
    ASSERT_TRUE(CreerRelationSalles(labos, l1, 1));
    ASSERT_TRUE(CreerRelationSalles(labos, l2, 2));
    ASSERT_TRUE(CreerRelationSalles(labos, l3, 3));
    std::vector<uint32_t> cours;
    // Each course has its own teacher, so all three can share the same place and each needs a
    // separate room.
    for (uint32_t prof : {prof1, prof2, Professeur("PETIT")}) {
        cours.push_back(Cours(2, {{GProf, prof}, {GSalle, labos}}));
        Placer(cours.back(), 2, S::Toutes());
    }
    Afficher({labos});
    ASSERT_TRUE(fiche->BtnGenerer()->isEnabled());
    // Counts how often the lists were read, which is how the test tells a refresh from its
    // absence.
    const int32_t generation = fiche->Generation();

    // Declined: nothing is read again.
    auto textes = Repondre([&] { QTest::mouseClick(fiche->BtnGenerer(), Qt::LeftButton); }, {QStringLiteral("Non")});
    ASSERT_EQ(textes.size(), 1u) << textes[0];
    EXPECT_EQ(textes[0], TraduireCleFormat("FicAffSalleGestionGroupeVoulezVousRepartirCours", {std::string("Labos")}));
    EXPECT_EQ(fiche->Generation(), generation);
    // After a refusal the course is still attached to the group and not to one of its rooms.
    EXPECT_TRUE(ChercherRelationRessourceDuCours(cours[0], GSalle, labos));

    // Two boxes this time: the confirmation, then the message that the distribution has ended.
    textes = Repondre([&] { QTest::mouseClick(fiche->BtnGenerer(), Qt::LeftButton); },
                      {QStringLiteral("Oui"), QStringLiteral("Fermer")});
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[1], Tr("FicAffSalleGestionGroupeRepartitionTerminee"));
    // Exactly one new reading: neither the confirmation nor the closing message may add another.
    EXPECT_EQ(fiche->Generation(), generation + 1);
    EXPECT_NE(fiche->Infos(), nullptr);
    // The distribution takes the group off each course. Which of the three rooms a course received
    // is not checked.
    for (uint32_t c : cours)
        EXPECT_FALSE(ChercherRelationRessourceDuCours(c, GSalle, labos)) << c;
}

} // namespace
} // namespace vok::test::gestion_groupe_salles
