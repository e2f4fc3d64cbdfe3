/*
 * Checks the window that edits the named periods of council sessions, and the menu built from the
 * same periods. The tests type names, delete rows and switch to consultation, then compare the
 * period table, the selected row and the state of the OK button. Messages are recorded and
 * answered in advance, so no dialog waits for a user. The fixture makes sure that periods exist
 * before a window is built.
 */
#include "councils/EcoleConseils.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "councils/WinPeriodeSessionConseil.h"
#include "councils/ui/FicPerCns.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/MenusTitresListes.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/ConsultationDeTest.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>

#include <algorithm>

#include <string>
#include <vector>

namespace test_editeur_periodes_session {

class EditeurPeriodesSessionTest : public vok::test::EcoleConseils {
protected:
    EditeurPeriodesSessionTest() : EcoleConseils(30) {}

    void SetUp() override
    {
        EcoleConseils::SetUp();
        // The default periods are created when there are none yet, so that an already filled table
        // does not receive them twice.
        if (NombrePeriodesSessionConseil() == 0)
            CreerPeriodesSessionConseilParDefaut();
    }

    static std::vector<std::string> Noms() { return NomsPeriodesSession(); }
};

TEST_F(EditeurPeriodesSessionTest, NamesTypedAreTrimmedCutAndUnique)
{
    TFicheEditionPeriodesSession fiche;
    const size_t avant = Noms().size();
    vok::test::MessagesEnregistres messages;
    // A first argument of 0 creates a period, while a period's number renames that one. The outer
    // spaces are removed before the name is stored.
    EXPECT_TRUE(fiche.ValiderNom(0, "  Examens blancs  "));
    EXPECT_EQ(Noms().size(), avant + 1);
    ASSERT_TRUE(ChercherPeriodeSessionConseilDeLibelle("Examens blancs"));
    // The new period's row is selected, which enables OK.
    EXPECT_EQ(fiche.PeriodeSelectionnee(), XiNumeroCourant(PeriodesSessionConseil::Courant()));
    EXPECT_TRUE(fiche.BtnValider->isEnabled());
    EXPECT_EQ(messages.Nombre(), 0u);

    // Names are compared without regard to case. The refusal must add no period and give exactly
    // one message.
    EXPECT_FALSE(fiche.ValiderNom(0, "examens blancs"));
    EXPECT_EQ(Noms().size(), avant + 1);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicPerCnsNomDejaDansListe"));

    EXPECT_TRUE(fiche.ValiderNom(0, "Conseils du troisième trimestre"));
    // The name is cut to 20 characters, the è counting as one. The search also makes the period
    // current, which the next check relies on.
    EXPECT_TRUE(ChercherPeriodeSessionConseilDeLibelle("Conseils du troisièm"));
    EXPECT_EQ(LibellePeriodeSessionConseilCourante(), "Conseils du troisièm");

    // A period's row renamed; a blank name refused.
    const uint32_t periode = fiche.PeriodeSelectionnee();
    EXPECT_TRUE(fiche.ValiderNom(periode, " Bilan "));
    EXPECT_EQ(LibellePeriodeSessionConseil(periode), "Bilan");
    EXPECT_FALSE(fiche.ValiderNom(periode, "   "));
    EXPECT_EQ(LibellePeriodeSessionConseil(periode), "Bilan");
}

TEST_F(EditeurPeriodesSessionTest, DeletionAfterTheQuestionAndOKOnlyWithARow)
{
    TFicheEditionPeriodesSession fiche;
    fiche.ListePeriodesSession->ViderSelection();
    // The state of OK is worked out again by the refresh, so it has to follow the clearing of the
    // selection.
    fiche.RafraichirPeriodes();
    EXPECT_FALSE(fiche.BtnValider->isEnabled());

    vok::test::MessagesEnregistres messages;
    ASSERT_TRUE(fiche.ValiderNom(0, "Rattrapage"));
    const uint32_t periode = fiche.PeriodeSelectionnee();
    const size_t lignes = Noms().size();
    // Earlier messages are dropped, so that the count below covers the deletion question alone.
    messages.Effacer();
    messages.Repondre({ResultatMessage::Non});
    fiche.SupprimerPeriodeSelectionnee();
    EXPECT_TRUE(ExistePeriodeSessionConseil(periode));
    // The list has two rows more than there are periods. With 4 periods it shows 6 rows, and 5
    // once the deletion is confirmed.
    EXPECT_EQ(fiche.ListePeriodesSession->Liste()->RowCount(), int32_t(lignes) + 2);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_NE(messages.Recus[0].Texte.find("Rattrapage"), std::string::npos);
    messages.Repondre({ResultatMessage::Oui});
    fiche.SupprimerPeriodeSelectionnee();
    EXPECT_FALSE(ExistePeriodeSessionConseil(periode));
    EXPECT_EQ(fiche.ListePeriodesSession->Liste()->RowCount(), int32_t(lignes) + 1);
    EXPECT_FALSE(fiche.BtnValider->isEnabled());

    // A predefined period is refused without question.
    ASSERT_TRUE(fiche.ListePeriodesSession->SelectionnerLigne(1));
    const uint32_t predefinie = fiche.PeriodeSelectionnee();
    ASSERT_TRUE(LirePeriodeSessionConseil(predefinie));
    ASSERT_TRUE(EstPeriodeSessionConseilPredefinie());
    messages.Effacer();
    fiche.SupprimerPeriodeSelectionnee();
    EXPECT_TRUE(ExistePeriodeSessionConseil(predefinie));
    ASSERT_EQ(messages.Nombre(), 1u);
    // A message with OK as its single button informs and asks nothing, so no answer needs to be
    // prepared.
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
}

TEST_F(EditeurPeriodesSessionTest, ThePeriodMenuStartsWithAllThenThePeriodsInNameOrder)
{
    // Created last but expected in its sorted position, this name shows that the menu does not
    // follow the order of creation.
    ASSERT_TRUE(CreerPeriodeSessionConseil("AAA premier"));
    TQxPopupMenu menu;
    RemplirMenuPeriodesSession(menu);
    const QList<QAction*> items = menu.actions();
    const std::vector<std::string> noms = Noms();
    ASSERT_EQ(size_t(items.size()), noms.size() + 1);
    EXPECT_EQ(items[0]->text().toStdString(), TraduireCle("FicPerCnsTous"));
    EXPECT_NE(std::find(noms.begin(), noms.end(), "AAA premier"), noms.end());
    EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
    }));
    // Entry 0 stands for all periods, so period i is found at entry i + 1.
    for (size_t i = 0; i < noms.size(); ++i)
        EXPECT_EQ(items[qsizetype(i + 1)]->text().toStdString(), noms[i]);
}

TEST_F(EditeurPeriodesSessionTest, NothingChangesInConsultation)
{
    vok::test::ConsultationDeTest consultation(DroitsConsultation{});
    ASSERT_TRUE(ModeConsultation());
    TFicheEditionPeriodesSession fiche;
    const size_t avant = Noms().size();
    EXPECT_FALSE(fiche.ValiderNom(0, "Examens"));
    EXPECT_EQ(Noms().size(), avant);
    // A row is selected on purpose: OK must then be disabled because of consultation, not for lack
    // of a selection.
    ASSERT_TRUE(fiche.ListePeriodesSession->SelectionnerLigne(1));
    fiche.RafraichirPeriodes();
    EXPECT_FALSE(fiche.BtnValider->isEnabled());
}

} // namespace test_editeur_periodes_session
