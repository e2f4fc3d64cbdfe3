/*
 * Types into the consultation-mode form and presses its buttons, then compares the outcome with
 * the rights, stored passwords and modified mark of the base. The fixture resets both modes and
 * the mark before each test and records messages, so a refusal is recognised by its translated
 * key. Modes are numbered 1 and 2 while the form's Modes array starts at 0, so mode 2 is Modes[1].
 * Edited rights are kept even when the form is closed with reject, whereas typed passwords are
 * looked for in the base after accept.
 */
#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "shell/FicModeConsult.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <string>

namespace {

class FicModeConsultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReinitialiserModesConsultation(InfosBase());
        // Cleared last, so that whatever the reset does to the mark cannot reach the test.
        Demarque();
    }
    // Runs before the members are destroyed, so the slot is still held; the global flag would
    // otherwise outlive the fixture and be seen by later tests.
    void TearDown() override { Demarque(); }

    static void Demarque()
    {
        EntreeFichierBase(0).SetModifie(false);
        ToutesBasesModifiees = false;
    }
    // Reads the flag of slot 0 only; a change noted just in ToutesBasesModifiees does not count as
    // marked.
    static bool Marquee() { return EntreeFichierBase(0).Modifie(); }

    // Types a password, then its confirmation, each ended by Enter.
    static void Definir(TFicheModeConsult& fiche, int mode, const char* mot, const char* confirmation)
    {
        auto& c = fiche.Modes[mode == 2 ? 1 : 0];
        // Text left by an earlier attempt would be kept in front of the new one: "un" followed by
        // "deux" would give "undeux".
        c.EditPassword->clear();
        QTest::keyClicks(c.EditPassword, QString::fromUtf8(mot));
        QTest::keyClick(c.EditPassword, Qt::Key_Return);
        // Not cleared first, so a second call relies on the form having emptied the confirmation
        // after a mismatch. A disabled widget ignores key events, so this text arrives only if the
        // password step opened the box.
        QTest::keyClicks(c.EditConfirm, QString::fromUtf8(confirmation));
        QTest::keyClick(c.EditConfirm, Qt::Key_Return);
    }

    vok::test::GardeEmplacementBase slot;
    vok::test::MessagesEnregistres messages;
};

bool Vu(const vok::test::MessagesEnregistres& messages, const char* cle)
{
    return messages.Contient(TraduireCle(cle));
}

// Every functionality control carries the tag of the right it edits; mode 2 adds 100.
TEST_F(FicModeConsultTest, EachControlsTagNamesTheRightItEdits)
{
    struct Cas {
        int32_t tag;
        bool DroitsConsultation::*droit;
    };
    // The tag is also the index in Fonctionnalites. Row 3 is thus box 3 in both modes, with tag 3
    // in mode 1 and 103 in mode 2.
    const Cas cas[] = {
        {0, &DroitsConsultation::AccesAbsences},       {1, &DroitsConsultation::MotifsAbsence},
        {2, &DroitsConsultation::AbsencesParProfesseur}, {3, &DroitsConsultation::AccesServices},
        {4, &DroitsConsultation::AccesVSProfesseurs},  {5, &DroitsConsultation::AccesStructuresTRMD},
        {6, &DroitsConsultation::AccesConseils},       {7, &DroitsConsultation::ModifImpression},
        {8, &DroitsConsultation::AccesRencontres},     {9, &DroitsConsultation::AutoriserImpression},
        {10, &DroitsConsultation::DonneesPersoProfesseurs}, {11, &DroitsConsultation::DonneesPersoEleves},
        {12, &DroitsConsultation::AccesCourrierSMS},
    };
    TypeInfosBase& infos = InfosBase();
    // Both passwords are set before the form is built, so that both modes open complete; the boxes
    // of an incomplete mode stay disabled.
    FixerMotDePasseConsultation(infos, 1, "un");
    FixerMotDePasseConsultation(infos, 2, "deux");
    // Boxes 1, 2 and the week ranges depend on the absences right, box 4 on the services right.
    // Mode 2 needs both on for the isEnabled assertion; mode 1 is expected to have them from the
    // reset.
    infos.DroitsConsultation2.AccesAbsences = infos.DroitsConsultation2.AccesServices = true;
    TFicheModeConsult fiche;
    for (int mode = 1; mode <= 2; ++mode) {
        ASSERT_TRUE(fiche.Complet(mode));
        auto& c = fiche.Modes[size_t(mode - 1)];
        for (const Cas& k : cas) {
            const int32_t tag = k.tag + (mode == 2 ? 100 : 0);
            TQxCustomCBRB* boite = c.Fonctionnalites[size_t(k.tag)];
            EXPECT_EQ(boite->property("Tag").toInt(), tag);
            EXPECT_EQ(TFicheModeConsult::DroitDuTag(tag), k.droit) << tag;
            if (k.tag == 7)
                continue; // hidden: print settings are not given through this box
            // A copy, so the comparison covers the whole structure: a box that also changed a
            // neighbouring right would fail.
            const DroitsConsultation avant = fiche.DroitsDeTravail(mode);
            ASSERT_TRUE(boite->isEnabled()) << tag;
            boite->SetChecked(!boite->Checked());
            DroitsConsultation attendu = avant;
            attendu.*k.droit = !(avant.*k.droit);
            EXPECT_EQ(fiche.DroitsDeTravail(mode), attendu) << tag;
            // Put back before the next box: leaving tag 0 unticked would disable tags 1 and 2 and
            // stop the test at their isEnabled assertion.
            boite->SetChecked(!boite->Checked());
        }
        EXPECT_EQ(c.PanelSaisieAvant->property("Tag").toInt(), mode == 2 ? 3 : 1);
        EXPECT_EQ(c.PanelSaisieApres->property("Tag").toInt(), mode == 2 ? 4 : 2);
        EXPECT_EQ(c.PanelSaisieAvant->maximum(), 52);
        // Two different values, so that swapped before and after fields would show. They are
        // looked for again in the base once the form is closed.
        c.PanelSaisieAvant->setValue(5);
        c.PanelSaisieApres->setValue(7);
        EXPECT_EQ(fiche.DroitsDeTravail(mode).SemainesAvant, 5);
        EXPECT_EQ(fiche.DroitsDeTravail(mode).SemainesApres, 7);
        // The absence sub-boxes and the week ranges follow the absences box; the service sheets the services.
        c.Fonctionnalites[0]->SetChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{c.Fonctionnalites[1], c.Fonctionnalites[2],
                                                          c.PanelSaisieAvant, c.PanelSaisieApres})
            EXPECT_FALSE(w->isEnabled());
        c.Fonctionnalites[0]->SetChecked(true);
        EXPECT_TRUE(c.Fonctionnalites[1]->isEnabled() && c.PanelSaisieApres->isEnabled());
        // Left unticked on purpose: mode 2 started with this right on, so finding it off in the
        // base proves that the edit was stored.
        c.Fonctionnalites[3]->SetChecked(false);
        EXPECT_FALSE(c.Fonctionnalites[4]->isEnabled());
    }
    // Closing with reject does not undo rights: the changes made above must still be in the base.
    fiche.reject();
    EXPECT_EQ(infos.DroitsConsultation1.SemainesApres, 7);
    EXPECT_EQ(infos.DroitsConsultation2.SemainesAvant, 5);
    EXPECT_FALSE(infos.DroitsConsultation2.AccesServices);
    EXPECT_TRUE(Marquee());
}

TEST_F(FicModeConsultTest, DefiningBothModesStoresTheirHashesAndNeverShowsThemBack)
{
    {
        TFicheModeConsult fiche;
        EXPECT_FALSE(fiche.Actif(1) || fiche.Actif(2));
        EXPECT_FALSE(fiche.Modes[1].ButtonMode->isEnabled());
        fiche.ButtonModeClick(1);
        // Forgets any mark left by switching the mode on, so that the check just before accept
        // tells only of what follows.
        Demarque();
        ASSERT_TRUE(fiche.Actif(1));
        auto& c = fiche.Modes[0];
        // Closed until a password is typed; the functionalities wait for completeness.
        EXPECT_FALSE(c.EditConfirm->isEnabled());
        EXPECT_FALSE(c.Fonctionnalites[5]->isEnabled());
        // Enter on an empty password is answered by a message, and the confirmation stays closed
        // until a character is typed.
        QTest::keyClick(c.EditPassword, Qt::Key_Return);
        EXPECT_TRUE(Vu(messages, "FicModeConsultMotDePasseConsult"));
        QTest::keyClicks(c.EditPassword, QStringLiteral("un"));
        EXPECT_TRUE(c.EditConfirm->isEnabled());
        // A confirmation that differs is refused and emptied, and the mode stays incomplete, which
        // lets the next call type "un" twice into clean boxes.
        Definir(fiche, 1, "un", "une");
        EXPECT_TRUE(Vu(messages, "FicModeConsultPasseDiffConfirm"));
        EXPECT_TRUE(c.EditConfirm->text().isEmpty());
        EXPECT_FALSE(fiche.Complet(1));
        Definir(fiche, 1, "un", "un");
        ASSERT_TRUE(fiche.Complet(1));
        EXPECT_TRUE(c.Fonctionnalites[5]->isEnabled());

        fiche.ButtonModeClick(2);
        ASSERT_TRUE(fiche.Actif(2));
        // Drops the messages of mode 1, so that the one found next can only come from mode 2.
        messages.Effacer();
        auto& d = fiche.Modes[1];
        // Typed by hand rather than through Definir, because the refusal comes at the first Enter:
        // the password of mode 1 cannot serve for mode 2, and no confirmation opens.
        QTest::keyClicks(d.EditPassword, QStringLiteral("un"));
        QTest::keyClick(d.EditPassword, Qt::Key_Return);
        EXPECT_TRUE(Vu(messages, "FicModeConsultMotsDePassesConsult"));
        EXPECT_TRUE(d.EditPassword->text().isEmpty());
        EXPECT_FALSE(fiche.ConfirmationOuverte(2));
        Definir(fiche, 2, "deux", "deux");
        ASSERT_TRUE(fiche.Complet(2));
        // Two complete passwords have been typed, yet the base is not marked before accept.
        EXPECT_FALSE(Marquee());
        fiche.accept();
    }
    TypeInfosBase& infos = InfosBase();
    EXPECT_TRUE(Marquee());
    EXPECT_NE(infos.MotDePasseConsultation1, "un");
    EXPECT_TRUE(VerifierMotDePasseConsultation(infos, 1, "un"));
    EXPECT_TRUE(VerifierMotDePasseConsultation(infos, 2, "deux"));
    // Each password opens its own mode only.
    EXPECT_FALSE(VerifierMotDePasseConsultation(infos, 2, "un"));

    // Opened again: complete, nothing shown, and closing without typing keeps both passwords.
    const std::string un = infos.MotDePasseConsultation1, deux = infos.MotDePasseConsultation2;
    Demarque();
    {
        TFicheModeConsult fiche;
        EXPECT_TRUE(fiche.Complet(1) && fiche.Complet(2));
        EXPECT_TRUE(fiche.Modes[0].EditPassword->text().isEmpty());
        EXPECT_TRUE(fiche.Modes[1].EditConfirm->text().isEmpty());
        EXPECT_EQ(fiche.Modes[0].EditPassword->maxLength(), 12);
        // Empty boxes on a complete mode mean "unchanged", not "remove the password", so the
        // stored strings must stay identical and the base unmarked.
        fiche.accept();
    }
    EXPECT_EQ(infos.MotDePasseConsultation1, un);
    EXPECT_EQ(infos.MotDePasseConsultation2, deux);
    EXPECT_FALSE(Marquee());
}

TEST_F(FicModeConsultTest, AModeTwoLeftAloneBecomesModeOne)
{
    TypeInfosBase& infos = InfosBase();
    FixerMotDePasseConsultation(infos, 1, "un");
    FixerMotDePasseConsultation(infos, 2, "deux");
    // Gives the rights of mode 2 a value to recognise once they have moved to mode 1.
    infos.DroitsConsultation2.AccesCourrierSMS = true;
    const DroitsConsultation droits1 = infos.DroitsConsultation1, droits2 = infos.DroitsConsultation2;
    {
        TFicheModeConsult fiche;
        // A new password for mode 1 left unconfirmed makes it incomplete.
        QTest::keyClicks(fiche.Modes[0].EditPassword, QStringLiteral("autre"));
        ASSERT_FALSE(fiche.Complet(1));
        ASSERT_TRUE(fiche.Complet(2));
        // Accepted with mode 1 incomplete and mode 2 complete, the case in which the second takes
        // the place of the first.
        fiche.accept();
    }
    // The unconfirmed "autre" is dropped: mode 1 now opens with the former password of mode 2.
    EXPECT_TRUE(VerifierMotDePasseConsultation(infos, 1, "deux"));
    EXPECT_TRUE(infos.MotDePasseConsultation2.empty());
    EXPECT_EQ(infos.DroitsConsultation1, droits2);
    // The rights are exchanged, not copied: those of mode 1 end up in mode 2, although its
    // password is now empty.
    EXPECT_EQ(infos.DroitsConsultation2, droits1);
    EXPECT_TRUE(Marquee());
}

TEST_F(FicModeConsultTest, TheFirstButtonRestoresTheDefaultsAndThePrintBoxIsStored)
{
    TypeInfosBase& infos = InfosBase();
    FixerMotDePasseConsultation(infos, 1, "un");
    infos.ModifImpressionSansMotDePasse = false;
    infos.DroitsConsultation1.AccesCourrierSMS = true;
    // Values set by hand in both modes, so that the button of mode 1 has something to restore in
    // each.
    infos.DroitsConsultation2.SemainesAvant = 9;
    {
        TFicheModeConsult fiche;
        ASSERT_TRUE(fiche.Actif(1));
        ASSERT_TRUE(fiche.Modes[0].ButtonMode->isEnabled());
        // The mode is active, so this click switches it off. The base is changed at once, without
        // waiting for the form to close.
        fiche.ButtonModeClick(1);
        EXPECT_FALSE(fiche.Actif(1));
        EXPECT_TRUE(Marquee());
        EXPECT_TRUE(infos.MotDePasseConsultation1.empty());
        EXPECT_EQ(infos.DroitsConsultation1, DroitsConsultationParDefaut(1));
        EXPECT_EQ(infos.DroitsConsultation2, DroitsConsultationParDefaut(2));
        // Without this the mark left by the button would hide whether the print box marks the base
        // itself.
        Demarque();
        fiche.CheckModifImpression->SetChecked(true);
        // The box is ticked before its handler is called, so that the handler finds the new state.
        fiche.CheckModifImpressionClick();
        EXPECT_TRUE(infos.ModifImpressionSansMotDePasse);
        EXPECT_TRUE(Marquee());
        fiche.reject();
    }
    // Reject brings back neither the password nor the rights that the button removed.
    EXPECT_TRUE(infos.MotDePasseConsultation1.empty());
    EXPECT_EQ(infos.DroitsConsultation1, DroitsConsultationParDefaut(1));
}

} // namespace
