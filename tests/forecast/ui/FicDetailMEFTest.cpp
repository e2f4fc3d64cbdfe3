/*
 * Checks the display that lists the services of the selected MEF: what it shows, which edits it
 * accepts or refuses, and what reaches the relation table. The fixture puts shared settings in a
 * known state; a test then creates records, fills the selection and opens the display. Actions go
 * through the form's methods and handlers or through simulated mouse and keys, and their effect is
 * read back from the table. An edit can move a row, so tests hold on to relation numbers and look
 * the grid row up again. Questions are answered by a message recorder or a callback on the modal
 * box.
 */
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/ReponseSaisieNumerique.h"

#include "forecast/displays/LignesServicesMEF.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/tables/WinRelationRelationsMatiereMEF.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "exchange/gep/import/GEPStruc.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_fic_detail_mef {

using namespace vok::test;

// Durations are stored as fractions of a day, so 3 * Heure is 0.125 and is displayed as "3,00".
constexpr double Heure = 1.0 / 24;

// The detail display placed and entered as the forecast workgroup shows it beside the MEF list.
class FicDetailMEFTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 37;
    // Half an hour per place, which must agree with the two places per hour below. The editors
    // take their durations in places, so 3 places become 1.5 hours in the expectations.
    GardeValeur<double> gardePlace{InfosBase().DureePlace, Heure / 2};
    GardeValeur<int32_t> gardePlaces{InfosBase().NombrePlacesParHeure, 2};
    GardeValeur<int32_t> gardeHeures{InfosBase().NombreHeuresParJour, 10};
    // A bit set here hides a group of columns, so 0 starts with the optional columns shown.
    GardeValeur<uint8_t> gardeOptions{InfosBase().ConfigurationStructure.OptionsListeServicesMEF, 0};
    // Deactivated services start out listed; the hiding test counts on its first click taking them
    // away.
    GardeValeur<bool> gardeAffichees{AfficherServicesDesactives, true};
    // Rows start ordered by activation, then by label. This is why FRANC is expected before MATHS
    // although it is created second.
    GardeValeur<std::string> gardeTri{ColonneTriDetailMEF, "ColActivationDetail"};
    // False limits the deletion of unused services to the selected MEF, which is the choice the
    // confirmation box must propose.
    GardeValeur<bool> gardePortee{PorteeSuppressionTousMEF(), false};
    // An empty layout gives the default column order, so a column moved in one test does not shift
    // the columns of the next.
    GardeValeur<std::vector<std::string>> gardeDisposition{DispositionColonnesDetailMEF(), {}};
    FicDetailMEFTest()
        : TablesDeTest(Slot, {&TableMEF, &TableRelationMatiereMEF, &TableRelationRelationsMatiereMEF, &TableMatiere,
                              &TableDiscipline, &TablePonderation, &TableModalite})
    {
    }
    // The base class goes first; the duration setting is then saved and forced to decimal hours,
    // because the cell texts expected below, such as "3,00" and "5,50", depend on it.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        enMinutes = SaisieDureesEnMinutes();
        ModifierSaisieDureesEnMinutes(false);
    }
    // Undoes the set-up from the inside out: the form goes before the service rows it displays,
    // and the base class comes last, after everything that was built on its tables.
    void TearDown() override
    {
        fiche.reset();
        ModifierSaisieDureesEnMinutes(enMinutes);
        LibererLignesServicesMEF();
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    // Places the form before entering it, then shows it and lets pending events run. A selection
    // made beforehand is displayed at once; one made afterwards needs a call to Actualiser.
    void Ouvrir()
    {
        fiche = std::make_unique<TFicheDetailMEF>();
        fiche->resize(1000, 500);
        TypeTailleAffichage tailles{};
        tailles.EtapeLargeur = 5;
        fiche->Placer(tailles, TRectangleAffichage{0, 0, 1000, 500});
        fiche->Entrer();
        fiche->show();
        QApplication::processEvents();
    }
    // Replaces the selection that the display reads, without refreshing the display. The list is
    // kept sorted and free of duplicates, so the order of the arguments does not matter.
    static void Selectionner(std::initializer_list<uint32_t> mefs)
    {
        TListeCardinaux& s = InfosGenre(8).Selection;
        // Without this reset a second call would add to the earlier selection instead of replacing
        // it.
        ReinitialiserListeCardinaux(s);
        for (uint32_t m : mefs)
            AjouterDansListeTrieeSansDoublon(m, s);
    }
    // Relies on the new MEF being the current record: the head count is written to it and its
    // number is then returned.
    static uint32_t Mef(const std::string& code, uint32_t effectif = 30)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", "MEF " + code, true)) << code;
        EXPECT_TRUE(ModifierEffectifMEFCourant(effectif));
        return MEFCourant();
    }
    // Finds the subject or creates it, and in both cases leaves it as the current record, whose
    // number is returned. Repeated calls with one code therefore give the same number, which lets
    // expectations call it again.
    static uint32_t Matiere(const std::string& code)
    {
        if (ChercherMatiereParCode(code))
            return XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Makes a service of three hours in whole class. The setters write to the current relation, so
    // they must follow the creation directly. A service made here does not count as made by hand,
    // which decides the question asked when it is deleted.
    static uint32_t Relation(uint32_t mef, const std::string& matiere, uint32_t effectif = 30)
    {
        EXPECT_TRUE(CreerRelationMatiereMEF(0, Matiere(matiere), mef));
        const uint32_t r = RelationMatiereMEFCourante();
        EXPECT_TRUE(ModifierDureeClasseEtablissementRelationCourante(3 * Heure));
        EXPECT_TRUE(ModifierEffectifRelationCourante(effectif));
        return r;
    }
    // Reads the relation again from the table, so that a test sees what was written and not what
    // the display holds. The result is a copy that later reads leave alone, but the call also
    // changes the current relation.
    static TRelationMatiereMEF Lire(uint32_t r)
    {
        EXPECT_TRUE(XiLireArticle(cadre::Handle(TableRelationMatiereMEF), r));
        return *cadre::Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
    }
    // Gathers the relation numbers of a MEF in the order of the walk, sub-services included: a
    // service detailed into two gives 3 numbers.
    static std::vector<uint32_t> RelationsDu(uint32_t mef)
    {
        std::vector<uint32_t> r;
        PourChaqueRelationMatiereMEFDuMEF(mef, [&] {
            r.push_back(RelationMatiereMEFCourante());
            // False lets the walk go on to the next relation; the counts of 3 and 4 expected below
            // depend on it.
            return false;
        });
        return r;
    }
    void SelectionnerLigne(int32_t ligneGrille)
    {
        TQxSkinListe* l = fiche->ListeDetailMef;
        l->ViderSelection();
        l->SelectionnerLigne(uint32_t(ligneGrille - l->Liste()->FixedRows() + 1));
        fiche->ListeDetailMefSurSelection();
    }
    // Owned here so that a test can destroy it and open a second one, as a new visit would.
    std::unique_ptr<TFicheDetailMEF> fiche;
    // The user's duration setting as found by SetUp, put back by TearDown.
    bool enMinutes = false;
};

// Without a selected MEF the display is entered but shows nothing; a MEF selected in the list shows its
// services at the next refresh, with the creation row under the two title rows.
TEST_F(FicDetailMEFTest, WithoutSelectionNothingShowsAndASelectedMefShowsItsServices)
{
    const uint32_t a = Mef("A");
    Relation(a, "MATHS");
    Relation(a, "FRANC");
    Ouvrir();
    // Entering and showing are separate states: the form counts as entered while its panel stays
    // hidden for want of a selection.
    EXPECT_TRUE(fiche->Entree());
    EXPECT_FALSE(fiche->VisibleEnEntrant());
    EXPECT_TRUE(fiche->Panneau()->isHidden());
    EXPECT_EQ(fiche->NombreLignesDonnees(), 0);

    Selectionner({a});
    // This answer follows the selection at once, whereas the panel and the rows wait for
    // Actualiser.
    EXPECT_TRUE(fiche->VisibleEnEntrant());
    fiche->Actualiser(1);
    EXPECT_FALSE(fiche->Panneau()->isHidden());
    ASSERT_EQ(fiche->NombreLignesDonnees(), 2);
    EXPECT_EQ(fiche->LigneCreation(), 2);
    EXPECT_EQ(fiche->ListeDetailMef->NombreColonnes(), 14);
    std::vector<std::string> matieres;
    // Rows 0 and 1 hold the titles and row 2 the creation row, so the first service is at grid row
    // 3.
    for (int32_t i = 0; i < 2; ++i)
        matieres.push_back(fiche->LigneDeGrille(3 + i)->Libelle);
    EXPECT_EQ(matieres, (std::vector<std::string>{"FRANC", "MATHS"}));
    EXPECT_EQ(fiche->TexteCellule("ColDureeEnseigneeETA", *fiche->LigneDeGrille(3)), "3,00");

    // Leaving also empties the service rows, which live outside the form.
    fiche->Sortir();
    EXPECT_FALSE(fiche->Entree());
    EXPECT_TRUE(LignesServicesMEF().empty());
}

// A subject chosen on the creation row with two MEF selected makes one relation in each MEF, by hand,
// with one hour of the grid in whole class; the two identical services share one row under the band.
TEST_F(FicDetailMEFTest, TheCreationRowMakesOneRelationInEachSelectedMef)
{
    const uint32_t a = Mef("A"), b = Mef("B");
    Selectionner({a, b});
    Ouvrir();
    // Cleared after the opening, so that nothing done while opening can account for the true
    // expected at the end.
    GardeValeur<bool> modifiee{ToutesBasesModifiees, false};
    ASSERT_TRUE(fiche->CreerServicesMatiere(Matiere("HIST")));
    for (uint32_t mef : {a, b}) {
        const std::vector<uint32_t> r = RelationsDu(mef);
        ASSERT_EQ(r.size(), 1u) << mef;
        const TRelationMatiereMEF rel = Lire(r[0]);
        // The unary plus passes a promoted copy of the field instead of a reference to it, and
        // makes a one-byte field print as a number if the check fails.
        EXPECT_EQ(+rel.Matiere, Matiere("HIST"));
        // One hour is two places of half an hour. The comparison has a tolerance because 1/24 has
        // no exact binary value.
        EXPECT_NEAR(rel.DureeClasseEtablissement, Heure, 1e-9);
        EXPECT_EQ(+rel.CreationManuelle, 1);
        EXPECT_EQ(+rel.DepuisGEP, 0);
    }
    // The common band, then the merged row.
    ASSERT_EQ(fiche->NombreLignesDonnees(), 2);
    // A band row carries a label but no subject, hence 0. It still counts as a data line, so one
    // merged service gives 2 lines.
    EXPECT_EQ(fiche->LigneDeGrille(3)->Matiere, 0u);
    EXPECT_EQ(fiche->LigneDeGrille(3)->Libelle, TraduireCle("FicDetailMEFMatieresCommunes"));
    // The merged row keeps the relation number of each MEF it stands for, here one for A and one
    // for B.
    EXPECT_EQ(fiche->LigneDeGrille(4)->Relations.size(), 2u);
    EXPECT_TRUE(ToutesBasesModifiees);
}

// On a service without sub-services the button details it into two; with some it makes one more.
TEST_F(FicDetailMEFTest, TheSubServiceButtonDetailsIntoTwoThenAddsOne)
{
    const uint32_t a = Mef("A");
    const uint32_t r = Relation(a, "MATHS");
    Selectionner({a});
    Ouvrir();
    // The button acts on the selected service and takes its caption from it, so a row must be
    // selected before either is checked.
    SelectionnerLigne(fiche->LigneGrilleDeRelation(r));
    EXPECT_TRUE(fiche->BtnCreerSousService->isEnabled());
    const QRect place = fiche->BtnCreerSousService->geometry();
    EXPECT_EQ(fiche->BtnCreerSousService->Caption(), QString::fromStdString(TraduireCle("FicDetailMEFDetailler")));
    fiche->BtnCreerSousServiceClick();
    // The service itself stays and gains two sub-services: 1 + 2 = 3.
    EXPECT_EQ(RelationsDu(a).size(), 3u);
    ASSERT_EQ(fiche->ListeDetailMef->NombreLignesSelectionnees(), 1) << "the service stays selected";
    EXPECT_EQ(fiche->BtnCreerSousService->Caption(), QString::fromStdString(TraduireCle("FicDetailMEFCreer")));
    EXPECT_EQ(fiche->BtnCreerSousService->geometry(), place) << "a new caption keeps the button where it was";
    // No new selection is made before this click; it works on the service that the first click
    // left selected, giving 3 + 1 = 4.
    fiche->BtnCreerSousServiceClick();
    EXPECT_EQ(RelationsDu(a).size(), 4u);
    // A sub-service cannot be detailed.
    const int32_t fille = fiche->LigneGrilleDeRelation(RelationsDu(a).back());
    ASSERT_GT(fille, 0);
    // Sub-services are listed directly under their service, so the next grid row is the first of
    // them.
    SelectionnerLigne(fiche->LigneGrilleDeRelation(r) + 1);
    EXPECT_TRUE(fiche->LigneDeGrille(fiche->LigneGrilleDeRelation(r) + 1)->EstSousService);
    EXPECT_FALSE(fiche->BtnCreerSousService->isEnabled());
}

// Hiding the deactivated services takes them out of the list; deleting the unused services of the selected
// MEF removes exactly its deactivated relations, not those of another MEF.
TEST_F(FicDetailMEFTest, DeactivatedServicesAreHiddenAndTheUnusedOnesOfTheChosenMefDeleted)
{
    const uint32_t a = Mef("A"), b = Mef("B");
    const uint32_t maths = Relation(a, "MATHS"), franc = Relation(a, "FRANC"), hist = Relation(b, "HIST");
    // The setter writes to the current relation, so the right one is read first; if that read
    // fails, && keeps the setter from running.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableRelationMatiereMEF), hist) && ModifierDesactiveeRelationCourante(true));
    Selectionner({a});
    Ouvrir();
    // MEF A has no deactivated service yet. The one in B is outside the selection and must not
    // enable the button.
    EXPECT_FALSE(fiche->BtnSupprimer->isEnabled());
    fiche->BasculerActivationLigne(fiche->LigneGrilleDeRelation(franc));
    EXPECT_EQ(+Lire(franc).Desactivee, 1);
    EXPECT_TRUE(fiche->BtnSupprimer->isEnabled());
    EXPECT_EQ(fiche->NombreLignesDonnees(), 2);
    EXPECT_GT(fiche->BtnMasquerInutiles->width(), 0) << "the banner's button has its picture";
    EXPECT_EQ(fiche->BtnMasquerInutiles->toolTip(), QString::fromStdString(TraduireCle("FicDetailMefPrvMasquerServicesInut")));
    // The tooltip names what the next click will do: it offers to hide while the services are
    // shown and to show them once they are hidden.
    fiche->BtnMasquerClick();
    EXPECT_EQ(fiche->BtnMasquerInutiles->toolTip(), QString::fromStdString(TraduireCle("FicDetailMefPrvAfficherServicesInut")));
    ASSERT_EQ(fiche->NombreLignesDonnees(), 1);
    EXPECT_EQ(fiche->LigneDeGrille(3)->Libelle, "MATHS");
    fiche->BtnMasquerClick();
    EXPECT_EQ(fiche->NombreLignesDonnees(), 2);

    // The helper runs the action, hands the modal box that opens to the callback and returns how
    // many were opened. A failed ASSERT inside the callback leaves only the callback, not the
    // test.
    const int ouvertes = RepondreAuxModales([&] { fiche->BtnSupprimerClick(); }, [](QWidget& w) {
        auto* boite = dynamic_cast<TQxConfirmationNCheckBox*>(&w);
        ASSERT_NE(boite, nullptr);
        EXPECT_EQ(boite->Message(), QString::fromStdString(TraduireCle("FicDetailMEFConfirmerSuppression")));
        EXPECT_TRUE(boite->CaseCochee(QStringLiteral("MEFsSelectionnes")));
        QTest::mouseClick(boite->Bouton(QxBYes), Qt::LeftButton);
    });
    EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(RelationsDu(a), std::vector<uint32_t>{maths});
    EXPECT_EQ(RelationsDu(b), std::vector<uint32_t>{hist}) << "another MEF keeps its deactivated services";
    // Confirming with the box as proposed must leave the remembered scope unchanged.
    EXPECT_FALSE(PorteeSuppressionTousMEF());
    EXPECT_EQ(fiche->NombreLignesDonnees(), 1);
}

// The activation title: with every service active it asks for their deactivation; with some deactivated it
// offers both choices, activation checked.
TEST_F(FicDetailMEFTest, TheActivationTitleAsksAsTheServicesStand)
{
    const uint32_t a = Mef("A");
    const uint32_t maths = Relation(a, "MATHS"), franc = Relation(a, "FRANC");
    Selectionner({a});
    Ouvrir();
    // Records the messages and answers yes to them, so the questions below do not wait for a user.
    MessagesEnregistres boite(ResultatMessage::Oui);
    // A click on the title of the activation column, as the user gives it.
    TVokStringList* l = fiche->ListeDetailMef->Liste();
    int32_t colonne = -1;
    // The column is looked up by name because its position can change. Grid columns count from 0
    // while NomColonneVisible counts from 1, hence i + 1; a colonne left at -1 stops the test
    // below.
    for (int32_t i = 0; i < l->ColCount(); ++i)
        if (l->NomColonneVisible(i + 1) == "ColActivationDetail")
            colonne = i;
    ASSERT_GE(colonne, 0);
    const QPoint titre = l->RectangleCellule(colonne, 0).center();
    fiche->ListeDetailMefMouseUp(Qt::LeftButton, Qt::NoModifier, titre.x(), titre.y());
    EXPECT_EQ(boite.Nombre(), 0u) << "asked once the list is done with the click";
    // The handler only queues the question; running the event loop brings it up.
    QApplication::processEvents();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("ficDetailMEFConfirmezLaDesactivation"));
    EXPECT_EQ(+Lire(maths).Desactivee, 1);
    EXPECT_EQ(+Lire(franc).Desactivee, 1);
    // With the shift key the click does nothing.
    fiche->ListeDetailMefMouseUp(Qt::LeftButton, Qt::ShiftModifier, titre.x(), titre.y());
    QApplication::processEvents();
    EXPECT_EQ(boite.Nombre(), 1u);

    // A click on a data cell of the column switches that service back on.
    const QPoint cellule = l->RectangleCellule(colonne, fiche->LigneGrilleDeRelation(maths)).center();
    fiche->ListeDetailMefMouseUp(Qt::LeftButton, Qt::NoModifier, cellule.x(), cellule.y());
    QApplication::processEvents();
    // One service is now active and the other is not, the mixed state in which the next call opens
    // the box with two choices.
    EXPECT_EQ(+Lire(maths).Desactivee, 0);
    const int ouvertes = RepondreAuxModales([&] { fiche->BasculerActivationServices(); }, [](QWidget& w) {
        auto* b = dynamic_cast<TQxConfirmationNCheckBox*>(&w);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Message(), QString::fromStdString(TraduireCle("FicDetailMEFVoulezVous")));
        EXPECT_TRUE(b->CaseCochee(QStringLiteral("Option1")));
        EXPECT_FALSE(b->CaseCochee(QStringLiteral("Option2")));
        QTest::mouseClick(b->Bouton(QxBYes), Qt::LeftButton);
    });
    EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(+Lire(maths).Desactivee, 0);
    EXPECT_EQ(+Lire(franc).Desactivee, 0);
    // The second option chosen deactivates them all.
    fiche->BasculerActivationLigne(fiche->LigneGrilleDeRelation(franc));
    // The line above has switched FRANC off again, because the two choices are offered only when
    // some services are deactivated and others are not.
    RepondreAuxModales([&] { fiche->BasculerActivationServices(); }, [](QWidget& w) {
        auto* b = dynamic_cast<TQxConfirmationNCheckBox*>(&w);
        ASSERT_NE(b, nullptr);
        b->SetCaseCochee(QStringLiteral("Option2"), true);
        QTest::mouseClick(b->Bouton(QxBYes), Qt::LeftButton);
    });
    EXPECT_EQ(+Lire(maths).Desactivee, 1);
    EXPECT_EQ(+Lire(franc).Desactivee, 1);
}

// A head count above the MEF's shows in red with its hint; a maximum below the minimum is refused and told.
TEST_F(FicDetailMEFTest, HeadCountAboveTheMefAndGepRangeRefusal)
{
    // The MEF has 20 pupils and its service 30, so the row starts above the limit; changing it to
    // 15 must remove the hint.
    const uint32_t a = Mef("A", 20);
    const uint32_t r = Relation(a, "MATHS", 30);
    Selectionner({a});
    Ouvrir();
    const int32_t ligne = fiche->LigneGrilleDeRelation(r);
    EXPECT_TRUE(TFicheDetailMEF::EffectifSuperieurAuMEF(*fiche->LigneDeGrille(ligne)));
    EXPECT_EQ(fiche->TexteConseil("ColEffectif", ligne), TraduireCle("FicDetailMefEffectifMatiereSuperieure"));
    EXPECT_TRUE(fiche->ChangerEffectifLigne(ligne, "15"));
    EXPECT_EQ(+Lire(r).Effectif, 15u);
    EXPECT_TRUE(fiche->TexteConseil("ColEffectif", fiche->LigneGrilleDeRelation(r)).empty());
    EXPECT_FALSE(fiche->ChangerEffectifLigne(fiche->LigneGrilleDeRelation(r), "")) << "empty: nothing changes";
    EXPECT_EQ(+Lire(r).Effectif, 15u);

    MessagesEnregistres boite;
    // The bounds are given in places: a minimum of 4 with a maximum of 2 is two hours against one.
    // The refusal must leave the stored minimum at 0.
    EXPECT_FALSE(fiche->ChangerDureesMinMaxLigne(fiche->LigneGrilleDeRelation(r), 4, 2));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("ficDetailMEFLaDureeMAxdoitEtreSuperieureADureeMin"));
    EXPECT_EQ(+Lire(r).DureeMinimum, 0);
    EXPECT_FALSE(fiche->ChangerDureesMinMaxLigne(fiche->LigneGrilleDeRelation(r), 0, 2)) << "a zero minimum";
    // 2 and 6 places of half an hour are stored as 1 and 3 hours and displayed as "1,00/3,00".
    EXPECT_TRUE(fiche->ChangerDureesMinMaxLigne(fiche->LigneGrilleDeRelation(r), 2, 6));
    EXPECT_NEAR(Lire(r).DureeMinimum, 1 * Heure, 1e-9);
    EXPECT_NEAR(Lire(r).DureeMaximum, 3 * Heure, 1e-9);
    EXPECT_EQ(fiche->TexteCellule("ColDureeMinMaxGEP", *fiche->LigneDeGrille(fiche->LigneGrilleDeRelation(r))),
              "1,00/3,00");
}

// The editors write through the relation's setters; a deactivated row refuses them.
TEST_F(FicDetailMEFTest, EditorsWriteTheRelationAndRefuseDeactivatedRows)
{
    const uint32_t a = Mef("A");
    const uint32_t r = Relation(a, "MATHS");
    ASSERT_TRUE(CreerDiscipline("MATH"));
    const uint32_t discipline = XiNumeroCourant(cadre::Handle(TableDiscipline));
    Selectionner({a});
    Ouvrir();
    // Looks the row up at each use, since an edit may have moved it.
    auto ligne = [&] { return fiche->LigneGrilleDeRelation(r); };
    // The first number after the row chooses the duration: 1 writes the split one, 2 the reduced
    // one. The last is a count of places, so 3 gives 1.5 hours.
    EXPECT_TRUE(fiche->ChangerDureeEtablissementLigne(ligne(), 1, 3));
    EXPECT_NEAR(Lire(r).DureeDedoubleeEtablissement, 1.5 * Heure, 1e-9);
    EXPECT_TRUE(fiche->ChangerDureeEtablissementLigne(ligne(), 2, 2));
    EXPECT_NEAR(Lire(r).DureeReduiteEtablissement, Heure, 1e-9);
    // The pupil's total adds the three durations: 3 in whole class, 1.5 split and 1 reduced make
    // 5.5 hours.
    EXPECT_EQ(fiche->TexteCellule("ColDureeEnseigneeEleve", *fiche->LigneDeGrille(ligne())), "5,50");
    // Here an empty text is accepted and stores 0, unlike the head count, where it is refused and
    // the old value stays.
    EXPECT_TRUE(fiche->ChangerEffectifParGroupeLigne(ligne(), ""));
    EXPECT_EQ(+Lire(r).EffectifParGroupe, 0u);
    EXPECT_TRUE(fiche->ChangerModaliteLigne(ligne(), 2));
    EXPECT_EQ(+Lire(r).ModaliteDElection, 2);
    EXPECT_TRUE(fiche->ChangerDisciplineLigne(ligne(), discipline));
    EXPECT_EQ(+Lire(r).Discipline, discipline);
    // False designates the maximum; 8 places make 4 hours.
    EXPECT_TRUE(fiche->ChangerDureeGEPLigne(ligne(), false, 8));
    EXPECT_NEAR(Lire(r).DureeMaximum, 4 * Heure, 1e-9);

    fiche->BasculerActivationLigne(ligne());
    ASSERT_EQ(+Lire(r).Desactivee, 1);
    EXPECT_FALSE(fiche->ChangerModaliteLigne(ligne(), 3));
    EXPECT_FALSE(fiche->ChangerEffectifLigne(ligne(), "12"));
    // Still the 2 written before the deactivation, which shows that the refused 3 did not reach
    // the table.
    EXPECT_EQ(+Lire(r).ModaliteDElection, 2);
}

// Consultation: no creation row, no edit, no activation, no sub-service, buttons disabled.
TEST_F(FicDetailMEFTest, InConsultationNothingChanges)
{
    const uint32_t a = Mef("A");
    const uint32_t r = Relation(a, "MATHS");
    // A deactivated service would normally enable the delete button, so finding it disabled below
    // can be put down to the mode.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableRelationMatiereMEF), r) && ModifierDesactiveeRelationCourante(true));
    Selectionner({a});
    // Set before the opening, so that the list is built without its creation row. Only the two
    // title rows then remain fixed and LigneCreation returns -1.
    const GardeValeur<uint8_t> mode(ModeProgramme, ModesProgramme::Consultation);
    Ouvrir();
    TVokStringList* l = fiche->ListeDetailMef->Liste();
    EXPECT_EQ(l->VokOptions() & (AvecCreation | AvecModification | AvecSuppression), 0);
    EXPECT_EQ(l->FixedRows(), 2);
    EXPECT_EQ(fiche->LigneCreation(), -1);
    EXPECT_FALSE(fiche->BtnSupprimer->isEnabled());
    SelectionnerLigne(fiche->LigneGrilleDeRelation(r));
    EXPECT_FALSE(fiche->BtnCreerSousService->isEnabled());
    // Yes is the prepared answer: if one of these calls did ask a question, it would be accepted
    // and show up as a change in the table.
    MessagesEnregistres boite(ResultatMessage::Oui);
    fiche->BasculerActivationLigne(fiche->LigneGrilleDeRelation(r));
    fiche->BasculerActivationServices();
    fiche->BtnCreerSousServiceClick();
    EXPECT_FALSE(fiche->CreerServicesMatiere(Matiere("HIST")));
    EXPECT_EQ(+Lire(r).Desactivee, 1);
    EXPECT_EQ(RelationsDu(a).size(), 1u);
    EXPECT_EQ(boite.Nombre(), 0u);
}

// The column options live with the base; a column moved keeps its place on the next visit.
TEST_F(FicDetailMEFTest, ColumnOptionsAndAMovedColumnLastBetweenVisits)
{
    const uint32_t a = Mef("A");
    Relation(a, "MATHS");
    Selectionner({a});
    Ouvrir();
    const int ouvertes = RepondreAuxModales([&] { fiche->ListeDetailMefBoutonCleClick(); }, [](QWidget& w) {
        auto* b = dynamic_cast<TQxSkinBoiteDeDialogueNCheckBox*>(&w);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->CaseCochee(QStringLiteral("Ponderation")));
        b->SetCaseCochee(QStringLiteral("Ponderation"), false);
        b->SetCaseCochee(QStringLiteral("HeuresGEP"), false);
        QTest::mouseClick(b->Bouton(QxBOK), Qt::LeftButton);
    });
    EXPECT_EQ(ouvertes, 1);
    // The value started at 0. Each box that was unticked sets its bit, so the bits stand for the
    // hidden columns, not the shown ones.
    EXPECT_EQ(InfosBase().ConfigurationStructure.OptionsListeServicesMEF,
              OptionColonnesDetailMEF::Ponderation | OptionColonnesDetailMEF::HeuresGEP);
    EXPECT_FALSE(fiche->ListeDetailMef->ColonneEstAffichee("ColPonderationDetail"));
    EXPECT_FALSE(fiche->ListeDetailMef->ColonneEstAffichee("ColDureeMinMaxGEP"));
    EXPECT_TRUE(fiche->ListeDetailMef->ColonneEstAffichee("ColModaliteDetail"));
    EXPECT_EQ(fiche->ListeDetailMef->LargeurColonneNommee("ColActivationDetail"), 20);

    fiche->ListeDetailMef->DeplacerColonne("ColEffectif", 2);
    // The position is read back instead of taken to be 2, because the check is that it lasts
    // between visits.
    const int32_t position = fiche->ListeDetailMef->PositionColonneNommee("ColEffectif");
    fiche->Sortir();
    // A new form object is needed here: the order and the options can then come only from what is
    // kept outside the form.
    fiche.reset();
    Ouvrir();
    EXPECT_EQ(fiche->ListeDetailMef->PositionColonneNommee("ColEffectif"), position);
    EXPECT_FALSE(fiche->ListeDetailMef->ColonneEstAffichee("ColPonderationDetail"));
}

// The head count typed in place, as the user does it: a double click, the number, Enter; Escape leaves it.
TEST_F(FicDetailMEFTest, TheHeadCountIsTypedInPlaceAndEscapeLeavesIt)
{
    const uint32_t a = Mef("A");
    const uint32_t r = Relation(a, "MATHS", 30);
    Selectionner({a});
    Ouvrir();
    TVokStringList* l = fiche->ListeDetailMef->Liste();
    int32_t colonne = -1;
    for (int32_t i = 0; i < l->ColCount(); ++i)
        if (l->NomColonneVisible(i + 1) == "ColEffectif")
            colonne = i;
    ASSERT_GE(colonne, 0);
    auto cellule = [&] { return l->RectangleCellule(colonne, fiche->LigneGrilleDeRelation(r)).center(); };
    // The answer is prepared before the double click that opens the entry.
    RepondreSaisieNumerique(QStringLiteral("42"), FinSaisieNumerique::Entree);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, cellule());
    QApplication::processEvents();
    EXPECT_EQ(+Lire(r).Effectif, 42u);

    // Looks every 10 ms for an open text field. It is started before the double click, so it can
    // also act if the entry runs an event loop of its own.
    QTimer minuterie;
    bool ouvert = false;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        if (QWidget* champ = ChampTexteOuvert()) {
            // Without this flag the test would also pass if no field had opened, since the head
            // count would still be 42.
            ouvert = true;
            minuterie.stop();
            QTest::keyClicks(champ, QStringLiteral("7"));
            QTest::keyClick(champ, Qt::Key_Escape);
        }
    });
    minuterie.start(10);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, cellule());
    QApplication::processEvents();
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(+Lire(r).Effectif, 42u) << "Escape changes nothing";
}

// Deleting a row's services asks as the service came: made by hand, or from the management software; yes
// deletes the relation with its sub-services, no keeps them. A sub-service takes another subject.
TEST_F(FicDetailMEFTest, DeletingARowAsksThenDeletesTheServiceWithItsSubServices)
{
    const uint32_t a = Mef("A");
    const uint32_t maths = Relation(a, "MATHS"), franc = Relation(a, "FRANC");
    Selectionner({a});
    Ouvrir();
    SelectionnerLigne(fiche->LigneGrilleDeRelation(maths));
    fiche->BtnCreerSousServiceClick();
    // MATHS, its two sub-services and FRANC make 4.
    ASSERT_EQ(RelationsDu(a).size(), 4u);
    // A sub-service row: the subject changes on it alone.
    const int32_t fille = fiche->LigneGrilleDeRelation(maths) + 1;
    ASSERT_TRUE(fiche->LigneDeGrille(fille)->EstSousService);
    // The number is noted before the subject changes, because the row may move afterwards.
    const uint32_t relationFille = fiche->LigneDeGrille(fille)->Relations.front();
    EXPECT_TRUE(fiche->ChangerMatiereLigne(fille, Matiere("HIST")));
    EXPECT_EQ(+Lire(relationFille).Matiere, Matiere("HIST"));
    EXPECT_EQ(+Lire(maths).Matiere, Matiere("MATHS"));
    EXPECT_FALSE(fiche->ChangerMatiereLigne(fiche->LigneGrilleDeRelation(franc), Matiere("HIST"))) << "only a sub-service";

    MessagesEnregistres boite(ResultatMessage::Non);
    SelectionnerLigne(fiche->LigneGrilleDeRelation(maths));
    fiche->ListeDetailMefSurSuppression();
    ASSERT_EQ(boite.Nombre(), 1u);
    // Relation does not mark its services as made by hand, so the question names the management
    // software.
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCleFormat("FicDetailMefPrvConfirmerSupprimer", {NomLogicielGestion(0)}));
    EXPECT_EQ(RelationsDu(a).size(), 4u);
    boite.ReponseParDefaut = ResultatMessage::Oui;
    SelectionnerLigne(fiche->LigneGrilleDeRelation(maths));
    fiche->ListeDetailMefSurSuppression();
    // Yes removes three relations, the service and its two sub-services, and leaves FRANC.
    EXPECT_EQ(RelationsDu(a), std::vector<uint32_t>{franc});
    // A service made by hand asks the plain question.
    ASSERT_TRUE(fiche->CreerServicesMatiere(Matiere("SVT")));
    boite.Effacer();
    // Picks the relation that is not FRANC from either end of the list, so the test does not
    // depend on where the walk puts the new one.
    SelectionnerLigne(fiche->LigneGrilleDeRelation(RelationsDu(a).back() == franc ? RelationsDu(a).front() : RelationsDu(a).back()));
    const TLigneServiceMEF* choisie =
        fiche->LigneDeGrille(int32_t(fiche->ListeDetailMef->LigneSelectionnee(1)) + fiche->ListeDetailMef->Liste()->FixedRows() - 1);
    ASSERT_NE(choisie, nullptr);
    ASSERT_TRUE(choisie->CreationManuelle);
    fiche->ListeDetailMefSurSuppression();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicDetailMefPrvVoulezVousSupprimer"));
    EXPECT_EQ(RelationsDu(a), std::vector<uint32_t>{franc});
}

// The sort column chosen in the list is remembered and orders the rows: on the discipline, the services
// without one come last.
TEST_F(FicDetailMEFTest, TheSortColumnIsKeptAndOrdersTheRows)
{
    const uint32_t a = Mef("A");
    const uint32_t maths = Relation(a, "MATHS"), franc = Relation(a, "FRANC");
    ASSERT_TRUE(CreerDiscipline("LET"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    Selectionner({a});
    Ouvrir();
    // The discipline goes to MATHS, which comes second by label, so that sorting on the discipline
    // has to reverse the two rows.
    ASSERT_TRUE(fiche->ChangerDisciplineLigne(fiche->LigneGrilleDeRelation(maths), lettres));
    EXPECT_LT(fiche->LigneGrilleDeRelation(franc), fiche->LigneGrilleDeRelation(maths)) << "by activation, then label";
    fiche->ListeDetailMef->AffecterColonneDeTri(1, "ColDisciplineMatiere");
    fiche->ListeDetailMef->SurTrierColonnes(fiche->ListeDetailMef, {});
    EXPECT_EQ(ColonneTriDetailMEF, "ColDisciplineMatiere");
    EXPECT_LT(fiche->LigneGrilleDeRelation(maths), fiche->LigneGrilleDeRelation(franc)) << "no discipline last";
    // A new visit keeps the order.
    fiche->Sortir();
    // Destroying the form makes sure that the order found next comes from the remembered sort
    // column.
    fiche.reset();
    Ouvrir();
    EXPECT_EQ(fiche->ListeDetailMef->ColonneDeTri(1), "ColDisciplineMatiere");
    EXPECT_LT(fiche->LigneGrilleDeRelation(maths), fiche->LigneGrilleDeRelation(franc));
}

// The widths follow the size class and the panel: narrowed to fit a small display, widened to fill a large one,
// the activation column staying 20 wide; the window asks the width of its size class.
TEST_F(FicDetailMEFTest, TheColumnsFitThePanelOfTheSizeClass)
{
    const uint32_t a = Mef("A");
    Relation(a, "MATHS");
    Selectionner({a});
    Ouvrir();
    // Places the open form again with another size class and width, and returns the total width of
    // the shown columns, counting one extra pixel for each.
    auto placer = [&](uint8_t classe, int32_t largeur) {
        TypeTailleAffichage tailles{};
        tailles.EtapeLargeur = classe;
        fiche->Placer(tailles, TRectangleAffichage{0, 0, largeur, 500});
        QApplication::processEvents();
        int32_t total = 0;
        for (int32_t i = 1; i <= fiche->ListeDetailMef->NombreColonnes(); ++i)
            if (fiche->ListeDetailMef->ColonneEstAffichee(fiche->ListeDetailMef->NomColonne(i)))
                total += fiche->ListeDetailMef->LargeurColonne(i) + 1;
        return total;
    };
    // Size class 2 needs 681 pixels; in 600 the columns are narrowed, then fill the list beside its scroll bar.
    const int32_t petite = placer(2, 600);
    // The columns must fill exactly what the panel leaves them: 600 less 8, the scroll bar and 4
    // more pixels.
    EXPECT_EQ(petite, 600 - 8 - TQxSkinListe::LargeurAscenseur() - 4);
    EXPECT_EQ(fiche->ListeDetailMef->LargeurColonneNommee("ColActivationDetail"), 20);
    const int32_t grande = placer(7, 1400);
    EXPECT_GT(grande, petite);
    EXPECT_GE(fiche->ListeDetailMef->LargeurColonneNommee("ColMatiereDetail"), 220);
    EXPECT_EQ(fiche->ListeDetailMef->LargeurColonneNommee("ColActivationDetail"), 20);
    // The width goes in as 2000 and is replaced by the method; size class 3 brings it to 570.
    int32_t largeur = 2000, hauteur = 500;
    TypeTailleAffichage tailles{};
    tailles.EtapeLargeur = 3;
    fiche->GetTailleNecessaire(tailles, largeur, hauteur);
    EXPECT_EQ(largeur, 570);
}

} // namespace test_fic_detail_mef
