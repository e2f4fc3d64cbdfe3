/*
 * Tests the student sheet with its guardians page, the guardian sheet and the list of a guardian's
 * students, each hosted in a plain widget. A test fills the shared selection of kind 4 for
 * students or 17 for guardians, opens a sheet or refreshes it, then reads its panels, frames and
 * labels. The sheets learn the current kind from a hook that returns the fixture's genre, and
 * another hook replaces the main window. The guardians page is lent to one student sheet at a
 * time, so it must be taken back before the tables go away.
 */
#include "lists/ui/FicAffInfosEleveIdent.h"
#include "datafile/ModeProgramme.h"
#include "lists/ui/FicAffInfosEleveResp.h"
#include "lists/ui/FicheAffElevesDeResponsable.h"
#include "lists/ui/FicheAffichageInfosEleve.h"
#include "lists/ui/FicheAffichageInfosResponsable.h"
#include "lists/ui/FrameIdentiteResponsable.h"
#include "lists/ui/WinAffResponsable.h"

#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/edits/Saisies.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>

namespace fiches_eleves_responsables_test {

using namespace vok::test;

// Two brothers sharing DUPONT Paul as guardian 1, their mother as guardian 2 of the elder only; DUPONT Pierre
// of nobody; a student without guardian link.
class FichesElevesResponsablesTest : public TablesDeTest {
protected:
    FichesElevesResponsablesTest() : TablesDeTest(37, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Looked up first because the base may already hold this civility; whichever branch
        // succeeds leaves the record current for the next line.
        ASSERT_TRUE(ChercherCiviliteParLibelle("M.") || CreerCivilite("M."));
        m = XiNumeroCourant(cadre::Handle(TableCivilite));
        ASSERT_TRUE(ChercherCiviliteParLibelle("Mme") || CreerCivilite("Mme"));
        mme = XiNumeroCourant(cadre::Handle(TableCivilite));
        paul = Resp("DUPONT", "Paul", m);
        pierre = Resp("DUPONT", "Pierre", m);
        mere = Resp("DUPONT", "Anne", mme);
        ASSERT_TRUE(CreerClasse("3A"));
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        aine = Eleve("DUPONT", "Léa", classe);
        cadet = Eleve("DUPONT", "Tom", classe);
        seul = Eleve("MARTIN", "Max", classe);
        Lier(aine, paul, mere);
        // 0 means no second guardian. The student in seul gets no link record at all, which is a
        // different case from a link holding zeros.
        Lier(cadet, paul, 0);
        // The hook reads the member at each call, so a test switches kind by assigning genre,
        // without installing anything again.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        hote.resize(700, 600);
    }
    // Sheets go first, then the page and identity form they borrow, then the selections, and the
    // tables last. Resetting a sheet that was never opened does nothing.
    void TearDown() override
    {
        fiche.reset();
        ficheResp.reset();
        ReprendrePageResponsables();
        RetirerInfosEleveIdent();
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    // The address is the same for everyone, so guardians differ only by name, first names and
    // civility, which the refused-twin test depends on.
    static uint32_t Resp(const char* nom, const char* prenoms, uint32_t civilite)
    {
        EXPECT_TRUE(CreerResponsable(nom, prenoms, "1 rue A", civilite));
        return XiNumeroCourant(cadre::Handle(TableResponsable));
    }
    // Fills the table's record buffer, then adds it. The number is read straight after the
    // addition, before the relation to the class is created.
    static uint32_t Eleve(const char* nom, const char* prenom, uint32_t classe)
    {
        InitialiserArticleEleve();
        void* h = cadre::Handle(TableEleve);
        cadre::PoserTexte(h, offsetof(TEleve, Nom), 26, nom);
        cadre::PoserTexte(h, offsetof(TEleve, Prenom), 26, prenom);
        EXPECT_TRUE(AjouterEleve());
        const uint32_t e = XiNumeroCourant(h);
        EXPECT_TRUE(CreerRelationRessourceEleve(classe, e, 2));
        return e;
    }
    // Both setters work on the current link record, which CreerResponsablesEleve has just made for
    // this student.
    static void Lier(uint32_t eleve, uint32_t r1, uint32_t r2)
    {
        ASSERT_TRUE(CreerResponsablesEleve(eleve));
        ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(r1));
        ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(r2));
    }
    // Replaces the whole selection of that kind. The list is kept sorted and free of duplicates,
    // so the order of the arguments has no effect: {cadet, aine} and {aine, cadet} select the
    // same.
    static void Choisir(uint8_t g, std::initializer_list<uint32_t> elements)
    {
        TListeCardinaux& s = InfosGenre(g).Selection;
        ReinitialiserListeCardinaux(s);
        for (uint32_t e : elements)
            AjouterDansListeTrieeSansDoublon(e, s);
    }
    // The new sheet is built before the assignment destroys an old one, so tests call
    // fiche.reset() before opening a second one. The size is set by hand because the host has no
    // layout.
    void OuvrirFicheEleve()
    {
        fiche = std::make_unique<TFicheAffichageInfosEleve>();
        fiche->MontrerDans(&hote);
        fiche->ControleHeberge()->setGeometry(hote.rect());
    }

    // Kind announced to the sheets: 4 for students, which is the default, and 17 for guardians.
    uint8_t genre = 4;
    uint32_t m = 0, mme = 0, paul = 0, pierre = 0, mere = 0, aine = 0, cadet = 0, seul = 0;
    QWidget hote;
    std::unique_ptr<TFicheAffichageInfosEleve> fiche;
    std::unique_ptr<TFicheAffichageInfosResponsable> ficheResp;
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(FichesElevesResponsablesTest, TheStudentSheetLendsOnePageAtATimeAndTheGuardiansPageShowsTheFirstStudent)
{
    Choisir(4, {cadet, aine});
    OuvrirFicheEleve();
    ASSERT_FALSE(fiche->OngletInfosEleve()->isHidden());
    EXPECT_EQ(fiche->OngletInfosEleve()->tabText(1), QString::fromStdString(TraduireCle("FicAffInfosEleveResponsables")));
    fiche->OngletInfosEleve()->setCurrentIndex(1);
    TFicheAffichageInfosEleveResp* page = PageResponsables();
    ASSERT_NE(page, nullptr);
    // The page's panel now sits inside the sheet that borrowed it.
    EXPECT_EQ(page->PanelInfosEleveResp->parentWidget(), fiche->PanelResponsable());
    // The first in name order: Léa, with both her guardians.
    EXPECT_EQ(page->Eleve(), aine);
    EXPECT_EQ(page->Responsable(0), paul);
    EXPECT_EQ(page->Responsable(1), mere);
    Capturer(*fiche->ControleHeberge(), QStringLiteral("fiche-eleve-responsables"));
    // Back to the identity tab: the guardians page is taken back.
    fiche->OngletInfosEleve()->setCurrentIndex(0);
    // After this the earlier page pointer must not be used; a later showing has to fetch the page
    // again.
    EXPECT_EQ(PageResponsables(), nullptr);
    // The tab is kept for the next showing.
    fiche->OngletInfosEleve()->setCurrentIndex(1);
    // Leaving the sheet takes the page back even though its tab is still selected.
    fiche->Sortir();
    EXPECT_EQ(PageResponsables(), nullptr);
    fiche.reset();
    OuvrirFicheEleve();
    // This is a new sheet object, so the chosen tab is remembered outside the sheet itself.
    EXPECT_EQ(fiche->OngletInfosEleve()->currentIndex(), 1);
    EXPECT_NE(PageResponsables(), nullptr);
}

TEST_F(FichesElevesResponsablesTest, AStudentWithoutGuardiansShowsTwoEmptyFramesAndCreateButtons)
{
    Choisir(4, {seul});
    OuvrirFicheEleve();
    fiche->OngletInfosEleve()->setCurrentIndex(1);
    TFicheAffichageInfosEleveResp* page = PageResponsables();
    ASSERT_NE(page, nullptr);
    for (TFrameIdentiteResponsable* f : {page->Frame1, page->Frame2}) {
        // 0 stands for no guardian, and the frame's controls are then disabled.
        EXPECT_EQ(f->Responsable(), 0u);
        EXPECT_FALSE(f->CBCivilite->isEnabled());
    }
    const QString creer = QString::fromStdString(TraduireCle("FicAffInfosEleveRespCreer"));
    EXPECT_EQ(page->BtnSaisirResponsable1->Caption(), creer);
    EXPECT_EQ(page->BtnSaisirResponsable2->Caption(), creer);
    EXPECT_FALSE(page->CheckBoxRencontre->isEnabled());
    EXPECT_FALSE(page->CheckBoxRencontre->isChecked());
}

TEST_F(FichesElevesResponsablesTest, NoStudentSelectedShowsTheMessageAndConsultationHidesTheIdentityTab)
{
    // Nothing has been selected, so the sheet shows its message in place of the tabs.
    OuvrirFicheEleve();
    EXPECT_TRUE(fiche->OngletInfosEleve()->isHidden());
    EXPECT_EQ(fiche->LabelMessage()->text(), QString::fromStdString(TraduireCle("FicAffInfosEleveIdentSelectionnezEleve")));
    fiche.reset();

    Choisir(4, {aine});
    // Captured by reference in the hook below, so changing it later changes the answer without a
    // new installation.
    bool permises = false;
    Installer(ModeProgramme, ModesProgramme::Consultation);
    Installer(CrochetsDesFenetresResponsables().DonneesPersoElevesPermises, [&] { return permises; });
    OuvrirFicheEleve();
    EXPECT_FALSE(fiche->OngletInfosEleve()->isTabVisible(0));
    // With tab 0 hidden, the sheet falls back on the guardians tab.
    EXPECT_EQ(fiche->OngletInfosEleve()->currentIndex(), 1);
    EXPECT_NE(PageResponsables(), nullptr);
    // Two outcomes are accepted: the identity form was never created, or it exists with its panel
    // hidden.
    EXPECT_EQ(FicheInfosEleveIdent() == nullptr || FicheInfosEleveIdent()->PanelInfosEleveIdent->isHidden(), true);
    // Personal data allowed: the identity tab comes back.
    permises = true;
    // The permission is asked again on refresh, so the sheet need not be reopened.
    fiche->Actualiser(0);
    EXPECT_TRUE(fiche->OngletInfosEleve()->isTabVisible(0));
}

TEST_F(FichesElevesResponsablesTest, TheGuardianSheetShowsTheFirstSelectedGuardianForNobody)
{
    // Set before the sheet is built, so the sheet sees the guardian kind from the start.
    genre = 17;
    ficheResp = std::make_unique<TFicheAffichageInfosResponsable>();
    ficheResp->MontrerDans(&hote);
    ficheResp->ControleHeberge()->setGeometry(hote.rect());
    // isHidden reports the widget's own state, so it is meaningful even though the host has not
    // been shown yet.
    EXPECT_TRUE(ficheResp->Frame()->isHidden());
    EXPECT_EQ(ficheResp->LabelMessage()->text(),
              QString::fromStdString(TraduireCle("FicAffInfosResponsableIdentSelectionnezResponsable")));
    Choisir(17, {paul, mere});
    // The guardian lists refresh the sheet through their hook.
    ficheResp->ControleHeberge()->show();
    hote.show();
    // Checked first because calling an empty std::function throws.
    ASSERT_TRUE(CrochetsDesFenetresResponsables().ActualiserFicheResponsable);
    CrochetsDesFenetresResponsables().ActualiserFicheResponsable();
    EXPECT_FALSE(ficheResp->Frame()->isHidden());
    // The first of the selection is shown, not the first by name: Anne would come before Paul.
    EXPECT_EQ(ficheResp->Frame()->Responsable(), paul);
    // No student is attached here, so the recipient box checked next is hidden.
    EXPECT_EQ(ficheResp->Frame()->Eleve(), 0u);
    EXPECT_TRUE(ficheResp->Frame()->CheckBoxDestinataire->isHidden());
    // Shared by two students: the other student is named.
    EXPECT_FALSE(ficheResp->Frame()->LabelEnfant1->text().isEmpty());
    Capturer(*ficheResp->ControleHeberge(), QStringLiteral("fiche-responsable"));
}

TEST_F(FichesElevesResponsablesTest, AFirstNameTheTableRefusesIsPutBackAndSaid)
{
    TFrameIdentiteResponsable frame(&hote);
    frame.setGeometry(0, 0, 340, frame.HauteurNecessaire(true));
    hote.show();
    hote.activateWindow();
    // Keystrokes need an active window, and activation is asynchronous, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
    frame.AfficherResponsable(pierre, 0);
    // DUPONT Paul (M.) exists: the same identity is refused.
    QTimer::singleShot(0, [] {
        // Posted before SaisirChamp is called, this runs inside the event loop that call starts,
        // when the field is already open. Posting it afterwards would be too late, as the call
        // waits for the entry to end.
        QLineEdit* champ = ChampTexteOuvert();
        ASSERT_NE(champ, nullptr);
        champ->setText(QStringLiteral("Paul"));
        QTest::keyClick(champ, Qt::Key_Return);
    });
    frame.SaisirChamp(1);
    EXPECT_EQ(PrenomsResponsable(pierre), "Pierre");
    EXPECT_EQ(frame.VokPanelPrenoms->Caption().trimmed(), QStringLiteral("Pierre"));
    // Asserted, not merely expected, because the next line indexes the first message.
    ASSERT_GE(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicRessoNomDejaDansListe"));
}

TEST_F(FichesElevesResponsablesTest, TheStudentsOfTheSelectedGuardiansAreListedOnceAndAClickOpensTheSheet)
{
    genre = 17;
    TFicheAffElevesDeResponsable eleves;
    eleves.MontrerDans(&hote);
    eleves.ControleHeberge()->setGeometry(hote.rect());
    EXPECT_TRUE(eleves.Eleves().empty());
    // Léa is the child of both: once.
    Choisir(17, {paul, mere});
    eleves.Actualiser(0);
    // Paul is linked to Léa and Tom, their mother to Léa alone; merging the two gives two rows,
    // not three.
    EXPECT_EQ(eleves.Eleves(), (std::vector<uint32_t>{aine, cadet}));
    EXPECT_EQ(eleves.ListeEleves()->RowCount(), 2);
    // A guardian of nobody must empty the list filled just before.
    Choisir(17, {pierre});
    eleves.Actualiser(0);
    EXPECT_TRUE(eleves.Eleves().empty());
    Choisir(17, {mere});
    eleves.Actualiser(0);
    hote.show();
    Capturer(*eleves.ControleHeberge(), QStringLiteral("eleves-de-responsables"));
    // What the main window is asked to show (it stands apart from these windows).
    std::string chemin;
    Installer(CrochetsDesFenetresResponsables().AfficherAffichage, [&](const std::string& c) { chemin = c; });
    // A selection without Léa is put in place on purpose, so the checks below show that opening a
    // row replaces it and does not add to it.
    Choisir(4, {seul, cadet});
    // Row 0 is Léa, the only child of the guardian selected last.
    eleves.OuvrirEleve(0);
    EXPECT_EQ(chemin, "VOK.ELEVE.FICHE");
    const TListeCardinaux& choisis = InfosGenre(4).Selection;
    ASSERT_EQ(choisis.Nombre, 1u);
    EXPECT_EQ(choisis.Elements[0], aine);
}

// The width each sheet asks by width step: at most its own, less when less is offered, none outside the steps.
TEST_F(FichesElevesResponsablesTest, EachSheetAsksItsWidthByWidthStep)
{
    TFicheAffichageInfosEleve eleve;
    TFicheAffichageInfosResponsable responsable;
    TFicheAffElevesDeResponsable eleves;
    struct Cas {
        // Points at one of the three sheets above and does not own it.
        TFormAffichageVOK* Fiche;
        uint8_t Etape;
        int32_t Offerte, Attendue;
    };
    // The result is the smaller of the sheet's own width and the width offered: at step 4 the
    // student sheet wants 680, so an offer of 2000 gives 680 and one of 500 gives 500. Its own
    // width is 640 at steps 1 and 3. Steps 0 and 8 lie outside the range and give 0.
    for (const Cas& c : {Cas{&eleve, 1, 2000, 640}, Cas{&eleve, 3, 2000, 640}, Cas{&eleve, 4, 2000, 680},
                         Cas{&eleve, 7, 2000, 680}, Cas{&eleve, 4, 500, 500}, Cas{&eleve, 0, 2000, 0},
                         Cas{&eleve, 8, 2000, 0}, Cas{&responsable, 1, 2000, 350}, Cas{&responsable, 7, 300, 300},
                         Cas{&responsable, 0, 2000, 0}, Cas{&eleves, 5, 2000, 200}, Cas{&eleves, 8, 2000, 0}}) {
        TypeTailleAffichage tailles;
        tailles.EtapeLargeur = c.Etape;
        // Both values go in as the offer and come back as the need; the height must come back
        // unchanged at 400.
        int32_t largeur = c.Offerte, hauteur = 400;
        c.Fiche->GetTailleNecessaire(tailles, largeur, hauteur);
        EXPECT_EQ(largeur, c.Attendue) << c.Fiche->metaObject()->className() << " step " << int(c.Etape);
        EXPECT_EQ(hauteur, 400);
    }
}

} // namespace fiches_eleves_responsables_test
