/*
 * Exercises the panel that shows and edits a student's identity: name, birth date, phone, national
 * number, town and options. Montrer puts a student in the shared selection of kind 4, then either
 * places the panel in a host widget or refreshes it there. Edits go through the panel's entry
 * methods or its widgets, and are checked by reading the student's record again. Entries that
 * block, and modal editors, get their keystrokes from actions scheduled before they open.
 */
#include "lists/ui/FicAffInfosEleveIdent.h"

#include "lists/NomenclaturesEditables.h"
#include "datafile/ModeProgramme.h"
#include "lists/ui/FicLstEdition.h"

#include "controls/forms/FichesFlottantes.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/calendar/SaisiesVOK.h"
#include "controls/lists/VclListe.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/TablesReference.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace fiche_eleve_ident_test {

using namespace vok::test;

// Runs the actions at the next pass of an event loop, which is that of the entry opened just
// afterwards. It must be called before the blocking entry method: called after, the keys would
// come too late to end it.
void EnsuiteIdent(std::function<void()> actions) { QTimer::singleShot(0, std::move(actions)); }
// Replaces the open field's text with the typed one, then ends with Return.
void RemplacerEtValider(const char* texte)
{
    QWidget* champ = ChampTexteOuvert();
    ASSERT_NE(champ, nullptr);
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    // Deletes explicitly, so that an empty text really empties the field; typing nothing over the
    // selection would leave the old content.
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, QString::fromUtf8(texte));
    QTest::keyClick(champ, Qt::Key_Return);
}

class FicheEleveIdentTest : public TablesDeTest {
protected:
    FicheEleveIdentTest() : TablesDeTest(35, {&TableEleve, &TableVille, &TableRelationMatiereEleve}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // These two share first name and birth date and differ by surname alone, so giving one the
        // surname of the other makes a duplicate. The third has date 0, which means no birth date.
        dupont = Eleve("DUPONT", "Jean", 39000);
        martin = Eleve("MARTIN", "Jean", 39000);
        sansDate = Eleve("PETIT", "Paul", 0);
        hote = std::make_unique<QWidget>();
        hote->resize(900, 340);
        hote->show();
    }
    void TearDown() override
    {
        // The panel must leave the host before the host is destroyed, because a Qt widget deletes
        // its children along with itself.
        RetirerInfosEleveIdent();
        LibererFichesFlottantes();
        hote.reset();
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    static uint32_t Eleve(const char* nom, const char* prenom, double date)
    {
        // Clears the record left by the previous student, so that fields not set here do not carry
        // over.
        InitialiserArticleEleve();
        void* h = cadre::Handle(TableEleve);
        // Text goes straight into the record by offset and width; 26 is also the width used to
        // read the surname back in the tests.
        cadre::PoserTexte(h, offsetof(TEleve, Nom), 26, nom);
        cadre::PoserTexte(h, offsetof(TEleve, Prenom), 26, prenom);
        static_cast<TEleve*>(h)->Date = date;
        // Gives 0 when the student could not be added.
        return AjouterEleve() ? XiNumeroCourant(h) : 0;
    }
    static TEleve Lire(uint32_t eleve)
    {
        TEleve* e = cadre::Article<TEleve>(TableEleve);
        XiPositionGuard garde(e);
        XiLireArticle(e, eleve);
        // Returns a copy, so the values stay put when the table's record is read again for another
        // student.
        return *e;
    }
    // The student shown: the first of the students' selection.
    TFicheAffichageInfosEleveIdent& Montrer(uint32_t eleve)
    {
        // The selection is emptied first, so a call with 0 shows the panel without a student.
        ReinitialiserListeCardinaux(InfosGenre(4).Selection);
        if (eleve != 0)
            AjouterDansListeTrieeSansDoublon(eleve, InfosGenre(4).Selection);
        // The first call places the panel in the host, later ones only refresh it. The form stays
        // the same, so a reference kept by a test remains good after another call.
        if (FicheInfosEleveIdent() == nullptr || !FicheInfosEleveIdent()->PanelInfosEleveIdent->isVisible())
            AfficherInfosEleveIdent(hote.get());
        else
            ActualiserInfosEleveIdent();
        return *FicheInfosEleveIdent();
    }

    uint32_t dupont = 0, martin = 0, sansDate = 0;
    std::unique_ptr<QWidget> hote;
    MessagesEnregistres boite{ResultatMessage::OK};
};

TEST_F(FicheEleveIdentTest, WithoutAStudentTheSheetIsShownEmptyAndDisabled)
{
    TFicheAffichageInfosEleveIdent& f = Montrer(0);
    EXPECT_TRUE(f.PanelInfosEleveIdent->isVisible());
    EXPECT_EQ(f.PanelInfosEleveIdent->parentWidget(), hote.get());
    EXPECT_FALSE(f.PanelEleveIdent->isEnabled());
    EXPECT_TRUE(f.VokPanelNom->Caption().isEmpty());
    // Fixed rows are subtracted to count the option rows alone: 0 without a student, 12 with one.
    EXPECT_EQ(f.ListeOptions->Liste()->RowCount() - f.ListeOptions->Liste()->FixedRows(), 0);
    // A student shown: its fields, each text after one blank, and its twelve option rows.
    Montrer(dupont);
    EXPECT_TRUE(f.PanelEleveIdent->isEnabled());
    EXPECT_EQ(f.VokPanelNom->Caption(), " DUPONT");
    EXPECT_EQ(f.VokPanelDateNaissance->Caption(), " " + QString::fromStdString(DateToStr(39000)));
    EXPECT_EQ(f.ListeOptions->Liste()->RowCount() - f.ListeOptions->Liste()->FixedRows(), 12);
    Capturer(*hote, "fiche-eleve-identite");
    // Taken back: the panel goes home to its form, which waits as a floating form.
    RetirerInfosEleveIdent();
    // The panel's parent is its own form again, no longer the host.
    EXPECT_EQ(f.PanelInfosEleveIdent->parentWidget(), &f);
}

TEST_F(FicheEleveIdentTest, ANameThatWouldDuplicateAnotherStudentIsRefusedAndKept)
{
    TFicheAffichageInfosEleveIdent& f = Montrer(martin);
    // DUPONT with this first name and this date exists already, so the change is refused as a
    // duplicate student, not for the surname alone.
    EnsuiteIdent([] { RemplacerEtValider("DUPONT"); });
    f.SaisirNom();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicAffInfosEleveIdentEleveExisteDeja"));
    EXPECT_EQ(cadre::LireTexte(Lire(martin).Nom, 0, 26), "MARTIN");
    // The caption must return to the stored name and not keep the refused text.
    EXPECT_EQ(f.VokPanelNom->Caption(), " MARTIN");
}

TEST_F(FicheEleveIdentTest, ADateEntryOnAStudentWithoutDateShowsTodayAndLeavesItWithoutDate)
{
    TFicheAffichageInfosEleveIdent& f = Montrer(sansDate);
    QString montre;
    EnsuiteIdent([&] {
        TChampsSkinSaisieDate* champ = ChampDateOuvert();
        ASSERT_NE(champ, nullptr);
        // Read while the field is open, as it is gone once the entry method returns.
        montre = champ->text();
        QTest::keyClick(champ, Qt::Key_Return);
    });
    f.SaisirDateNaissance();
    // Today's date is only proposed. Return on the untouched proposal must not store it, hence the
    // 0 read from the record below.
    EXPECT_EQ(montre.trimmed(), QString::fromStdString(DateToStr(std::floor(Today()))));
    const double date = Lire(sansDate).Date;
    EXPECT_EQ(date, 0.0);
    EXPECT_TRUE(f.VokPanelDateNaissance->Caption().isEmpty());
}

TEST_F(FicheEleveIdentTest, TenDigitsTypedInTheMobileFieldAreStoredBare)
{
    TFicheAffichageInfosEleveIdent& f = Montrer(dupont);
    f.MaskPortable->setFocus();
    // In a masked field typing starts at the cursor, so it is put at the beginning for the digits
    // to fill the first places.
    f.MaskPortable->home(false);
    QTest::keyClicks(f.MaskPortable, "0612345678");
    // The ten digits fill five pairs and the last two places stay as dashes. Neither the blanks
    // nor the dashes may reach the record.
    EXPECT_EQ(f.MaskPortable->displayText(), "06 12 34 56 78 --");
    // Called directly in place of a real loss of focus; this is the step that writes the number.
    f.QuitterPortable();
    EXPECT_EQ(cadre::LireTexte(Lire(dupont).Telephone, 0, 21), "0612345678");
    // The SMS consent follows its box.
    f.CheckBoxSMS->click();
    const int sms = Lire(dupont).AvecSMS;
    EXPECT_EQ(sms, 1);
}

TEST_F(FicheEleveIdentTest, AnEmptyNationalNumberIsStoredAndADuplicateIsRefused)
{
    TFicheAffichageInfosEleveIdent& f = Montrer(dupont);
    EnsuiteIdent([] { RemplacerEtValider(""); });
    f.SaisirNumeroNational(); // the others have none: empty is no duplicate
    EXPECT_EQ(boite.Nombre(), 0u);
    EnsuiteIdent([] { RemplacerEtValider("1234567890A"); });
    f.SaisirNumeroNational();
    // The number has to be stored for this student first, or the same entry for the other one
    // below would meet no duplicate.
    EXPECT_EQ(cadre::LireTexte(Lire(dupont).NumeroNational, 0, 17), "1234567890A");
    Montrer(martin);
    EnsuiteIdent([] { RemplacerEtValider("1234567890A"); });
    f.SaisirNumeroNational();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicAffInfosEleveIdentEleveNumeroNationalExisteDeja"));
    // The other student had no number before, so empty means the refused entry left the record as
    // it was.
    EXPECT_EQ(cadre::LireTexte(Lire(martin).NumeroNational, 0, 17), "");
}

TEST_F(FicheEleveIdentTest, TheNoSubjectRowRemovesAnOptionOnlyFromTheSelectedRow)
{
    ASSERT_TRUE(CreerMatiere("ANG", "Anglais"));
    const uint32_t anglais = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("ESP", "Espagnol"));
    const uint32_t espagnol = XiNumeroCourant(cadre::Handle(TableMatiere));
    // The arguments are student, rank, subject and selected row. A real subject is written at rank
    // 3 even with 0 as selected row.
    AppliquerOptionChoisie(dupont, 3, anglais, 0);
    EXPECT_EQ(MatiereDeEleveAuRang(dupont, 3), anglais);
    AppliquerOptionChoisie(dupont, 3, MatiereSansNom(), 1); // another row selected: kept
    EXPECT_EQ(MatiereDeEleveAuRang(dupont, 3), anglais);
    AppliquerOptionChoisie(dupont, 3, espagnol, 0); // a subject on a taken rank replaces it
    EXPECT_EQ(MatiereDeEleveAuRang(dupont, 3), espagnol);
    // Here the selected row equals the rank, 3 and 3, so the no-subject choice removes the option;
    // with 1 above it did nothing.
    AppliquerOptionChoisie(dupont, 3, MatiereSansNom(), 3);
    EXPECT_EQ(MatiereDeEleveAuRang(dupont, 3), 0u);
}

TEST_F(FicheEleveIdentTest, CombosWriteTheStudentAndConsultationHidesThreeOfThem)
{
    ASSERT_TRUE(CreerVille("Lyon"));
    const uint32_t lyon = XiNumeroCourant(cadre::Handle(TableVille));
    ASSERT_TRUE(CreerVille("Albi"));
    TFicheAffichageInfosEleveIdent& f = Montrer(dupont);
    // Two towns plus the leading entry for none.
    ASSERT_EQ(f.ComboBoxVille->count(), 3);
    EXPECT_EQ(f.ComboBoxVille->itemText(0), QString::fromStdString(TraduireCle("WinConstAucune")));
    EXPECT_EQ(f.ComboBoxVille->itemText(1), "Albi");
    EXPECT_EQ(f.ComboBoxVille->currentIndex(), 0);
    // The towns are sorted by name, so Lyon, though created first, is at index 2 after none and
    // Albi.
    f.ComboBoxVille->setCurrentIndex(2);
    const uint32_t ville = Lire(dupont).Ville;
    EXPECT_EQ(ville, lyon);
    Montrer(martin);
    // Showing another student must reset the combo, and coming back must find the stored town
    // again.
    EXPECT_EQ(f.ComboBoxVille->currentIndex(), 0);
    Montrer(dupont);
    EXPECT_EQ(f.ComboBoxVille->currentIndex(), 2);
    // The three-dot button of the town opens the reference list editor: a town typed on its creation row,
    // then Albi chosen and validated.
    QString titre;
    std::vector<std::string> villes;
    // The count returned must be 1: one dialog opened, and it was answered.
    EXPECT_EQ(RepondreAuxModales([&] { QTest::mouseClick(f.Boutons[3], Qt::LeftButton); },
                                 [&](QWidget& m) {
                                     // A cast to a reference throws if another kind of dialog
                                     // opened, so the script cannot go on with the wrong window.
                                     auto& e = dynamic_cast<TFicheListeEdition&>(m);
                                     titre = e.Caption();
                                     TVokStringList* l = e.ListeEdition->Liste();
                                     // Scheduled before the click on the creation row, whose entry
                                     // blocks until Return.
                                     EnsuiteIdent([] { RemplacerEtValider("Castres"); });
                                     QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                                                       l->RectangleCellule(0, l->FixedRows() - 1).center());
                                     // Read once the entry is over, so the new town must already
                                     // be in its sorted place between the two others.
                                     for (const LigneEdition& ligne : e.Lignes())
                                         villes.push_back(LibelleVille(ligne.Article));
                                     // Row 1 is Albi, the first in name order, while the student
                                     // still has Lyon: validating has to change the record.
                                     e.ListeEdition->SelectionnerLigne(1);
                                     QTest::mouseClick(e.BtnValider, Qt::LeftButton);
                                 }),
              1);
    EXPECT_EQ(titre.toStdString(), TraduireCle("FicLstEditionVille"));
    EXPECT_EQ(villes, (std::vector<std::string>{"Albi", "Castres", "Lyon"}));
    const uint32_t choisie = Lire(dupont).Ville;
    EXPECT_EQ(LibelleVille(choisie), "Albi");
    ASSERT_EQ(f.ComboBoxVille->count(), 4) << "la liste des villes remplie de nouveau";
    // None is at 0, so Albi is at 1: the combo follows the choice made in the dialog without a new
    // call to Montrer.
    EXPECT_EQ(f.ComboBoxVille->currentIndex(), 1);
    // Closed with Close, even on a selected row: the student keeps the town.
    EXPECT_EQ(RepondreAuxModales([&] { QTest::mouseClick(f.Boutons[3], Qt::LeftButton); },
                                 [&](QWidget& m) {
                                     auto& e = dynamic_cast<TFicheListeEdition&>(m);
                                     // Row 3 is Lyon, not the student's present town, so a choice
                                     // applied by mistake on closing would show.
                                     e.ListeEdition->SelectionnerLigne(3);
                                     QTest::mouseClick(e.BtnQuitter, Qt::LeftButton);
                                 }),
              1);
    EXPECT_EQ(LibelleVille(Lire(dupont).Ville), "Albi");

    Installer(ModeProgramme, ModesProgramme::Consultation);
    // Shown again after the mode changes, so that the panel applies it when refreshed.
    Montrer(dupont);
    EXPECT_FALSE(f.CBLieuNaissance->isVisible());
    EXPECT_FALSE(f.CBNationalite->isVisible());
    EXPECT_FALSE(f.ComboBoxPays->isVisible());
    // Unlike the three others, the town stays visible and is merely disabled.
    EXPECT_TRUE(f.ComboBoxVille->isVisible());
    EXPECT_FALSE(f.ComboBoxVille->isEnabled());
    for (TQxFlatBoutonImage* b : f.Boutons)
        EXPECT_FALSE(b->isVisible());
}

} // namespace fiche_eleve_ident_test
