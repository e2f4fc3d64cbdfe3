/*
 * Checks the helpers that place one control relative to another, the window that moves a student
 * to another class, and the small windows that give one value to several rooms or teachers. Each
 * fixture creates its records in test tables and reads the results back from them. The class
 * change is tested both on a window built directly and through the command that opens it as a
 * modal window. The small windows work on the selection of a display genre, 6 for rooms and 2 for
 * teachers, so the selection is set before a window is built.
 */
#include "lists/ui/FenetresEnregistrements.h"
#include "lists/ui/FicAffChangementClasse.h"
#include "lists/ui/FicListeSalle.h"

#include "absences/WinRelationRemplacantMatiere.h"
#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffSalle.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Salles.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace fenetres_enregistrements_test {

using namespace vok::test;

TEST(PlacementControles, FormulasOfTheSixHelpers)
{
    QWidget parent;
    parent.resize(300, 200);
    auto* reference = new QWidget(&parent);
    reference->setGeometry(40, 100, 60, 15);
    auto* c = new QWidget(&parent);
    struct Cas {
        const char* Nom;
        std::function<void()> Placer;
        QPoint Attendu;
    };
    // Centring uses half the difference in size: vertically 100 + (15 - 20) / 2 gives 98, as
    // integer division rounds towards zero, and horizontally 40 + (60 - 50) / 2 gives 45. Without
    // a reference the parent's size serves: (200 - 20) / 2 = 90 and (300 - 50) / 2 = 125. Below is
    // 100 + 15 + 4 = 119, and to the right 40 + 60 + 3 = 103.
    const std::vector<Cas> cas = {
        {"centre vertical", [&] { CentrerVerticalementSurControle(c, reference); }, {5, 98}},
        {"centre vertical sans référence", [&] { CentrerVerticalementSurControle(c, nullptr); }, {5, 90}},
        {"centre horizontal", [&] { CentrerHorizontalementSurControle(c, reference); }, {45, 7}},
        {"centre horizontal sans référence", [&] { CentrerHorizontalementSurControle(c, nullptr); }, {125, 7}},
        {"sous", [&] { PlacerSousControle(c, reference, 4); }, {5, 119}},
        {"sous sans référence", [&] { PlacerSousControle(c, nullptr, 4); }, {5, 4}},
        {"à droite", [&] { PlacerADroiteDeControle(c, reference, 3); }, {103, 7}},
        {"gauche alignée", [&] { AlignerGaucheSurControle(c, reference, 2); }, {42, 7}},
        {"haut aligné", [&] { AlignerHautSurControle(c, reference, -1); }, {5, 99}},
    };
    for (const Cas& k : cas) {
        // Put back before each case, because a helper moves the control along one axis only; the
        // other coordinate must still be 5 or 7.
        c->setGeometry(5, 7, 50, 20);
        k.Placer();
        EXPECT_EQ(c->pos(), k.Attendu) << k.Nom;
    }
}

// Class B with partitions P1 {a, b} and P2 {c}, a and c in one group; class A without partitions; a student
// of class A.
class ChangementClasseTest : public TablesDeTest {
protected:
    ChangementClasseTest() : TablesDeTest(32, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        classeA = Classe("A");
        classeB = Classe("B");
        a = Partie(classeB, "P1", "a");
        // No partition name: b goes into the partition left current by the line above, P1.
        b = Partie(classeB, "", "b");
        c = Partie(classeB, "P2", "c");
        // This group is the only link made here between a and c, which the tests expect to exclude
        // each other. b is in no group and goes with a.
        ASSERT_TRUE(groupes::CreerGroupe("G"));
        const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupe, a, GenreRessource::Partie));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupe, c, GenreRessource::Partie));
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, "MARTIN");
        ASSERT_TRUE(AjouterEleveCourant());
        eleve = XiNumeroCourant(cadre::Handle(TableEleve));
        ASSERT_TRUE(CreerRelationRessourceEleve(classeA, eleve, GenreRessource::Classe));
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    // A partition is created only when a name is given; otherwise the part joins the current one.
    // Calls for parts of the same partition must therefore follow one another.
    static uint32_t Partie(uint32_t classe, const std::string& partition, const std::string& nom)
    {
        if (!partition.empty())
            EXPECT_TRUE(CreerPartition(partition, classe, 0));
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    bool Membre(uint8_t genre, uint32_t ressource) { return ChercherRelationRessourceEleve(genre, ressource, eleve); }
    // ChangerEleveDeClasse is given only the new class and works on the current student record, so
    // this is called before each change to make the student current.
    void EleveCourant() { ASSERT_TRUE(XiLireArticle(cadre::Handle(TableEleve), eleve)); }

    uint32_t classeA = 0, classeB = 0, a = 0, b = 0, c = 0, eleve = 0;
    MessagesEnregistres boite{ResultatMessage::OK};
};

TEST_F(ChangementClasseTest, WithoutPartitionsOrWithoutClassTheMoveIsMadeAtOnce)
{
    // Without partitions there is nothing to choose, so no window is expected. The Escape reply
    // closes one that would open all the same, and the test then fails on the count instead of
    // hanging.
    const uint32_t classeC = Classe("C");
    EleveCourant();
    int modales = RepondreAuxModales([&] { EXPECT_TRUE(ChangerEleveDeClasse(classeC)); },
                                     [](QWidget& m) { QTest::keyClick(&m, Qt::Key_Escape); });
    EXPECT_EQ(modales, 0);
    EXPECT_EQ(ClasseDeEleve(eleve), classeC);
    EleveCourant();
    // Class 0 takes the student out of its class, again without a window.
    EXPECT_TRUE(ChangerEleveDeClasse(0));
    EXPECT_EQ(ClasseDeEleve(eleve), 0u);
    // The student list's command reaches the window through its hook.
    EXPECT_TRUE(CrochetsDesElevesEtLiens().OuvrirChangementClasse);
}

TEST_F(ChangementClasseTest, TickingAPartBlocksThePartsItClashesWith)
{
    // Built directly and never run as a modal window. The rows count from 0 with the headings
    // included, so c, the only part of P2, is row 4.
    TFicheAffChangementClasse fiche(eleve, classeA, classeB);
    ASSERT_EQ(fiche.Lignes().size(), 5u); // P1, a, b, P2, c
    EXPECT_EQ(fiche.Lignes()[0].Partition, PartitionDePartie(a));
    EXPECT_EQ(fiche.Lignes()[1].PartieDeClasse, a);
    EXPECT_EQ(fiche.Lignes()[4].PartieDeClasse, c);
    EXPECT_EQ(fiche.windowTitle().toStdString(), TraduireCle("FicAffChangementClasseChangerEleveDeClasse"));
    // The handler toggles the row: this call ticks a and blocks c, and the second call on row 1
    // further down unticks a and frees c.
    fiche.ListePartiesAffecteesSurSelection(1);
    EXPECT_TRUE(fiche.Lignes()[1].Cochee);
    EXPECT_TRUE(fiche.Lignes()[4].Bloquee);
    EXPECT_FALSE(fiche.Lignes()[2].Bloquee);
    fiche.ListePartiesAffecteesSurSelection(4); // ignored: c is blocked
    EXPECT_FALSE(fiche.Lignes()[4].Cochee);
    fiche.ListePartiesAffecteesSurSelection(0); // a heading: nothing ticked
    EXPECT_FALSE(fiche.Lignes()[0].Cochee);
    fiche.ListePartiesAffecteesSurSelection(1);
    EXPECT_FALSE(fiche.Lignes()[4].Bloquee);
    fiche.ListePartiesAffecteesSurSelection(4);
    EXPECT_TRUE(fiche.Lignes()[4].Cochee);
    // The clash works both ways: with c ticked, a is blocked in its turn.
    EXPECT_TRUE(fiche.Lignes()[1].Bloquee);

    // The partition's heading row on its grey.
    const QImage image = Capturer(*fiche.ListePartiesAffectees, QStringLiteral("changement-classe"));
    ASSERT_FALSE(image.isNull());
    bool gris = false;
    // Looks down one column of pixels over the height where the first row is expected, and stops
    // at the first match, so the exact position of the row need not be known.
    for (int y = 18; y < 40 && !gris; ++y)
        gris = image.pixelColor(150, y) == QColor(0xE2E2E2);
    EXPECT_TRUE(gris);
}

TEST_F(ChangementClasseTest, CancelChangesNothingAndOkJoinsTheTickedParts)
{
    EleveCourant();
    // The window opens once and Escape closes it; the command then returns false and the student
    // keeps its class.
    EXPECT_EQ(RepondreAuxModales([&] { EXPECT_FALSE(ChangerEleveDeClasse(classeB)); },
                                 [](QWidget& m) { QTest::keyClick(&m, Qt::Key_Escape); }),
              1);
    EXPECT_EQ(ClasseDeEleve(eleve), classeA);

    // Ticked in the window: a and b; c stays out.
    EleveCourant();
    EXPECT_EQ(RepondreAuxModales([&] { EXPECT_TRUE(ChangerEleveDeClasse(classeB)); },
                                 [](QWidget& m) {
                                     // A cast to a reference throws if the modal window is of
                                     // another type, so the steps below cannot run on the wrong
                                     // one.
                                     auto& f = dynamic_cast<TFicheAffChangementClasse&>(m);
                                     EXPECT_EQ(f.windowTitle().toStdString(),
                                               TraduireCle("FicAffChangementClasseChangerEleveDeClasse"));
                                     f.ListePartiesAffecteesSurSelection(1);
                                     f.ListePartiesAffecteesSurSelection(2);
                                     // The button's handler is called with the button as sender,
                                     // which does the same as a click without depending on where
                                     // it is drawn.
                                     f.BtnCreerValider->OnClick(f.BtnCreerValider);
                                 }),
              1);
    EXPECT_EQ(ClasseDeEleve(eleve), classeB);
    // The student must have left the old class as well as joined the new one.
    EXPECT_FALSE(Membre(GenreRessource::Classe, classeA));
    EXPECT_TRUE(Membre(GenreRessource::Partie, a));
    EXPECT_TRUE(Membre(GenreRessource::Partie, b));
    EXPECT_FALSE(Membre(GenreRessource::Partie, c));
}

TEST_F(ChangementClasseTest, ARefusedPartIsReportedAndTheOthersGoOn)
{
    // Without a class, the caption says the student is given a class.
    ASSERT_TRUE(RetirerEleveDeSaClasse(eleve, false));
    TFicheAffChangementClasse fiche(eleve, 0, classeB);
    EXPECT_EQ(fiche.windowTitle().toStdString(), TraduireCle("FicAffChangementClasseAffecterUnEleveAUneClasse"));
    // Ticked a, then c forced (as when a part's conflict arose after ticking): c is refused with its message.
    fiche.ListePartiesAffecteesSurSelection(1);
    fiche.ListePartiesAffecteesSurSelection(2);
    // The selection handler ignores row 4 while a is ticked, so the mark is written straight into
    // the row. That is the only way here to reach the refusal made when the change is applied.
    const_cast<TFicheAffChangementClasse::LignePartie&>(fiche.Lignes()[4]).Cochee = true;
    fiche.AppliquerChangement();
    EXPECT_TRUE(Membre(GenreRessource::Partie, a));
    EXPECT_TRUE(Membre(GenreRessource::Partie, b));
    EXPECT_FALSE(Membre(GenreRessource::Partie, c));
    // Two texts are expected: that the assignment is impossible, and the reason for it.
    EXPECT_TRUE(boite.Contient(TraduireCle("WinRelationRessourceEleveAffectationImpossible")));
    EXPECT_TRUE(boite.Contient(TraduireCle("WinRelationRessourceElevePartiesOntCoursSimultanes")));
}

// Two teachers and three rooms, the rooms shown by the room list of the current display.
class PetitesFenetresTest : public TablesDeTest {
protected:
    PetitesFenetresTest() : TablesDeTest(33, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        for (const char* nom : {"S1", "S2", "S3"}) {
            ASSERT_TRUE(CreerSalle(nom));
            salles.push_back(XiNumeroCourant(cadre::Handle(TableSalle)));
            // Marks the room as extracted, so that it belongs to the rooms shown by the list.
            ASSERT_TRUE(FixerSalleExtraite(salles.back(), true));
        }
        for (const char* nom : {"DUPONT", "DURAND"}) {
            ASSERT_TRUE(CreerProfesseur(nom, ""));
            profs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        }
        // Genre 6 is the room list, registered below as the current display before it is placed in
        // the host.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{6}; });
        hote.resize(600, 400);
        fiche = std::make_shared<TFicheListeSalles>();
        InfosGenre(6).Affichage = fiche;
        fiche->Integrer(&hote, 0);
    }
    // The fixture lets go of the window before the contents it shows are freed, and the tables go
    // last.
    void TearDown() override
    {
        fiche.reset();
        LibererContenuListeSalles(ContenuListeSalles);
        LibererSelectionsParGenre();
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // Replaces the selection of the given genre. It takes a vector, so the list of teachers can be
    // passed as it is.
    static void Selectionner(uint8_t genreAffichage, const std::vector<uint32_t>& elements)
    {
        TListeCardinaux& s = InfosGenre(genreAffichage).Selection;
        ReinitialiserListeCardinaux(s);
        for (uint32_t e : elements)
            AjouterDansListeTrieeSansDoublon(e, s);
    }

    std::vector<uint32_t> salles, profs;
    QWidget hote;
    std::shared_ptr<TFicheListeSalles> fiche;
    // Answers Yes by default; a test that needs a refusal queues it.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(PetitesFenetresTest, InformationWindowModesAndConfirmationFromTwoRows)
{
    struct Cas {
        uint8_t Mode;
        int32_t Largeur, Longueur;
    };
    // Each mode sets its own window width and maximum text length. The last check makes sure that
    // the button still fits in the height.
    for (const Cas& k : {Cas{ModeRenseignement::InfoLibre, 310, 40}, Cas{ModeRenseignement::Abreviation, 220, 5}}) {
        TFicheSaisieRenseignement f(k.Mode);
        EXPECT_EQ(f.ClientWidth(), k.Largeur);
        EXPECT_EQ(f.EditRenseignement->maxLength(), k.Longueur);
        EXPECT_LE(f.BtnValider->geometry().bottom(), f.ClientHeight());
    }
    // One row: no confirmation.
    Selectionner(6, {salles[0]});
    {
        TFicheSaisieRenseignement f(ModeRenseignement::InfoLibre);
        f.EditRenseignement->setText(QStringLiteral("Labo"));
        // The closing handler is called directly with 1, the result of a validated window, so the
        // window is never shown.
        f.FormClose(1);
    }
    EXPECT_EQ(boite.Nombre(), 0u);
    // InfosSalleCourante reads the current record, so the room is read from the table again before
    // each check.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), salles[0]));
    EXPECT_EQ(InfosSalleCourante(), "Labo");
    // Two rows: confirmed first; No changes nothing.
    Selectionner(6, {salles[1], salles[2]});
    // Queues a single No. The next window gets the default Yes, which is why the same text is
    // refused here and written to both rooms afterwards.
    boite.Repondre({ResultatMessage::Non});
    {
        TFicheSaisieRenseignement f(ModeRenseignement::InfoLibre);
        f.EditRenseignement->setText(QStringLiteral("Info"));
        f.FormClose(1);
    }
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_TRUE(boite.Contient(TraduireCle("FicSaisieRenseignementConfirmerModifInfoLibre")));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), salles[1]));
    EXPECT_EQ(InfosSalleCourante(), "");
    {
        TFicheSaisieRenseignement f(ModeRenseignement::InfoLibre);
        f.EditRenseignement->setText(QStringLiteral("Info"));
        f.FormClose(1);
    }
    for (size_t i : {1u, 2u}) {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), salles[i]));
        EXPECT_EQ(InfosSalleCourante(), "Info");
    }
}

TEST_F(PetitesFenetresTest, RoomWindowShowsTheFirstRoomAndGivesTheValueToAll)
{
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), salles[1]));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), salles[1]));
    auto* s = cadre::Article<TSalle>(TableSalle);
    s->Capacite = 24;
    // Stores the capacity for S2 only. The window must then open on 24, the value of the first
    // room selected.
    ASSERT_TRUE(XiModifier(s));
    Selectionner(6, {salles[1], salles[2]});
    TFicheSaisieSalle f(true);
    EXPECT_EQ(f.Saisie->value(), 24);
    f.Saisie->setValue(30);
    f.BtnValiderClick();
    EXPECT_EQ(CapaciteSalle(salles[1]), 30);
    EXPECT_EQ(CapaciteSalle(salles[2]), 30);
    // S1 is outside the selection and must not get the value.
    EXPECT_NE(CapaciteSalle(salles[0]), 30);
    // With false the same window edits the number of occurrences instead of the capacity, and here
    // it opens on 1.
    TFicheSaisieSalle nombre(false);
    EXPECT_EQ(nombre.Saisie->value(), 1);
    nombre.Saisie->setValue(3);
    nombre.BtnValiderClick();
    EXPECT_EQ(NombreDOccurencesSalle(salles[2]), 3u);
}

TEST_F(PetitesFenetresTest, SubstituteWindowStatesAndCycle)
{
    struct Cas {
        std::vector<bool> Remplacants;
        TCheckBoxState Etat;
    };
    // Only a mixture opens grey. Teachers who are all substitutes and teachers who are none both
    // open checked, so the state shown does not tell these two cases apart.
    for (const Cas& k : {Cas{{true, true}, TCheckBoxState::cbChecked}, Cas{{false, false}, TCheckBoxState::cbChecked},
                         Cas{{true, false}, TCheckBoxState::cbGrayed}}) {
        for (size_t i = 0; i < profs.size(); ++i)
            ASSERT_TRUE(ModifierRemplacantPotentielProfesseur(profs[i], k.Remplacants[i]));
        Selectionner(2, profs);
        TFicheStatutRemplacant f;
        EXPECT_EQ(f.CheckBoxRemplacant->State(), k.Etat);
    }
    // Mixed: the cycle grey → checked → unchecked → grey.
    TFicheStatutRemplacant f;
    f.CheckBoxRemplacant->Cliquer();
    EXPECT_EQ(f.CheckBoxRemplacant->State(), TCheckBoxState::cbChecked);
    EXPECT_TRUE(f.TousRemplacants());
    f.CheckBoxRemplacant->Cliquer();
    EXPECT_EQ(f.CheckBoxRemplacant->State(), TCheckBoxState::cbUnchecked);
    EXPECT_TRUE(f.AucunRemplacant());
    f.CheckBoxRemplacant->Cliquer();
    EXPECT_EQ(f.CheckBoxRemplacant->State(), TCheckBoxState::cbGrayed);
}

TEST_F(PetitesFenetresTest, NoSubstituteOpensCheckedAndValidatingMakesThemAllSubstitutes)
{
    for (uint32_t p : profs)
        ASSERT_TRUE(ModifierRemplacantPotentielProfesseur(p, false));
    Selectionner(2, profs);
    TFicheStatutRemplacant f;
    // Nobody is a substitute, yet the box opens checked, so validating without touching it makes
    // them all substitutes. With two teachers selected the change is confirmed first.
    EXPECT_TRUE(f.TousRemplacants());
    f.FormClose(1);
    EXPECT_TRUE(boite.Contient(TraduireCle("WinRessoConfirmerModifStatutRemplacant")));
    for (uint32_t p : profs)
        EXPECT_TRUE(RemplacantPotentielProfesseur(p));
    // Removed again, with a single teacher: no confirmation.
    boite.Effacer();
    // The messages were cleared just above, so the count of 0 below concerns this single teacher
    // alone. The other one, now outside the selection, keeps the status given before.
    Selectionner(2, {profs[0]});
    EXPECT_TRUE(ModifierStatutRemplacantProfesseurs(false, true, true));
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_FALSE(RemplacantPotentielProfesseur(profs[0]));
    EXPECT_TRUE(RemplacantPotentielProfesseur(profs[1]));
}

} // namespace fenetres_enregistrements_test
