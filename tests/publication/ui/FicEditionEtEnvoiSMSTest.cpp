#include "publication/ui/FicEditionEtEnvoiSMS.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "publication/WinActionPublipostage.h"
#include "publication/WinSMS.h"
#include "publication/WinSMSType.h"
#include "publication/ui/ActionsPublipostage.h"
#include "publication/ui/FicPublipostage.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/PasserelleSMSDeTest.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

#include <memory>
#include <string>
#include <vector>

namespace fic_edition_envoi_sms_test {

using namespace vok::test;

// Stands for a display's source of students (one display offering one choice), so that the window's own
// behaviour is checked apart from the lists of the main window.
class SourceEleves : public TInfosPublipostage {
public:
    // Student numbers added at each build of the recipients, so they must be filled before the
    // window opens.
    std::vector<uint32_t> Eleves;
    SourceEleves()
    {
        Affichages.push_back(std::make_unique<TInfosPublipostageAffichage>());
        Affichages.back()->Choix = 1;
        // The category is the one Modele gives its templates, and both kinds of recipient used by
        // the fixture are allowed.
        AutoriserCategories({GenreDestinataire::Responsable, GenreDestinataire::Eleve}, {CategorieCourrier::Divers});
    }
    int32_t Preparer() override { return 1; }
    int32_t ConstruireDestinataires(int32_t affichage, int32_t choix) override
    {
        // The base builds first and the students are added after it; the count returned is taken
        // last so that it includes them.
        TInfosPublipostage::ConstruireDestinataires(affichage, choix);
        AjouterEleves(Eleves);
        return NombreDestinataires();
    }
};

class FicEditionEtEnvoiSMSTest : public TablesDeTest {
protected:
    FicEditionEtEnvoiSMSTest() : TablesDeTest(32, {&TableSMS, &TableSMSType}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Templates already in the table are removed, so that the three created below are the only
        // ones the window can offer.
        for (uint32_t n : cadre::NumerosDansIndex(TableSMSType, 0))
            ASSERT_TRUE(SupprimerSMSType(n));
        premier = Modele(GenreDestinataire::Eleve, "Absence", "Tu es absent");
        defaut = Modele(GenreDestinataire::Eleve, "Retard", "Tu es en retard");
        // The default is the second student template, so a window that merely took the first one
        // would fail the opening test.
        ASSERT_TRUE(ModifierEstDefautSMSType(premier, false));
        ASSERT_TRUE(ModifierEstDefautSMSType(defaut, true));
        nomme = Modele(GenreDestinataire::Responsable, "Nommé", "«PrenomNomEle» est absent");
        for (const char* nom : {"ZOLA", "HUGO"})
            source.Eleves.push_back(Eleve(nom, "0612345678"));
        // An empty phone makes this student a recipient without an SMS. The tests count on it: 3
        // concerned, 1 without SMS, 2 messages per sending.
        source.Eleves.push_back(Eleve("SANS", ""));
    }

    // The number is read from the current record, so it must be taken right after the creation.
    // EXPECT is used because ASSERT cannot return from a function that yields a value.
    static uint32_t Modele(uint8_t genre, const std::string& libelle, const std::string& texte)
    {
        EXPECT_TRUE(CreerSMSType(genre, CategorieCourrier::Divers, libelle));
        const uint32_t n = XiNumeroCourant(SMSTypeCourant());
        EXPECT_TRUE(ModifierTexteSMSType(n, texte));
        return n;
    }
    // The record must be found before its fields are set, and XiModifier then stores them. AvecSMS
    // is 1 even when the phone is empty, so the phone alone separates the students who get a
    // message.
    static uint32_t Eleve(const std::string& nom, const std::string& telephone)
    {
        const uint32_t n = AjouterEleveDeTest(nom, "Paul", 0);
        EXPECT_TRUE(cadre::Chercher(TableEleve, n));
        auto* e = cadre::Article<TEleve>(TableEleve);
        cadre::PoserTexte(e, offsetof(TEleve, Telephone), sizeof e->Telephone, telephone);
        e->AvecSMS = 1;
        EXPECT_TRUE(XiModifier(e));
        return n;
    }

    std::unique_ptr<TFicheEditionEtEnvoiSMS> Ouvrir()
    {
        auto f = std::make_unique<TFicheEditionEtEnvoiSMS>();
        f->Initialiser(source);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }

    // Gives the raw content of each SMS element, request by request, with its bytes left in the
    // request's encoding. For <SMS n="1">Bonjour</SMS>, the first '>' is at 10, the text starts at
    // 11 and the closing tag is at 18, which leaves the 7 characters of Bonjour.
    static std::vector<std::string> TextesEnvoyes(const PasserelleSMSDeTest& passerelle)
    {
        std::vector<std::string> textes;
        for (const auto& r : passerelle.Requetes())
            for (size_t p = r.Xml.find("<SMS "); p != std::string::npos; p = r.Xml.find("<SMS ", p + 1)) {
                const size_t debut = r.Xml.find('>', p) + 1;
                textes.push_back(r.Xml.substr(debut, r.Xml.find("</SMS>", debut) - debut));
            }
        return textes;
    }

    MessagesEnregistres messages{ResultatMessage::Oui};
    SourceEleves source;
    // Template numbers, set by SetUp; 0 means no template, as in ModeleCourant.
    uint32_t premier = 0, defaut = 0, nomme = 0;
};

// One source with one choice: no recipient frame. The default template current, the recipients counted; an
// empty editor disables both sendings.
TEST_F(FicEditionEtEnvoiSMSTest, OpensOnTheDefaultTemplateAndCountsTheRecipients)
{
    auto f = Ouvrir();
    EXPECT_EQ(f->PanelContainer->height(), 0);
    EXPECT_EQ(f->Modeles().ModeleCourant, defaut);
    EXPECT_EQ(f->PanelSurSelection->MemoTexte->toPlainText().toStdString(), "Tu es en retard");
    const std::string eleve = TitreGenreDestinataire(GenreDestinataire::Eleve);
    EXPECT_EQ(f->LabelNbDestinataires->text().toStdString(),
              TraduireCleFormat("FicEditionEtEnvoiSMSNbConcernes", {eleve, 3}));
    EXPECT_EQ(f->LabelNbDestinatairesSansSMS->text().toStdString(),
              TraduireCleFormat("FicEditionEtEnvoiSMSNbSansSMS", {eleve, 1}));
    EXPECT_EQ(f->LabelNbSMS->text().toStdString(), TraduireCleFormat("FicEditionEtEnvoiSMS", {2}));
    EXPECT_TRUE(f->BtnEnvoyer->isEnabled());
    // Nothing else is called before the checks: the buttons have to follow the text as it changes.
    f->PanelSurSelection->MemoTexte->clear();
    EXPECT_FALSE(f->BtnEnvoyer->isEnabled());
    EXPECT_FALSE(f->BtnEnregistrerEtEnvoyer->isEnabled());

    // The three templates still exist, but with no default none is chosen, and the editing panel
    // stays hidden.
    ASSERT_TRUE(ModifierEstDefautSMSType(defaut, false));
    auto sans = Ouvrir();
    EXPECT_EQ(sans->Modeles().ModeleCourant, 0u);
    EXPECT_FALSE(sans->PanelSurSelection->isVisible());
    EXPECT_FALSE(sans->BtnEnvoyer->isEnabled());
}

// Guardians merged without their student (categories 1 and 5): the templates naming him and the button adding
// his name are not offered; with the other categories they are.
TEST_F(FicEditionEtEnvoiSMSTest, GuardiansWithoutTheirStudent)
{
    for (uint8_t categorie = 0; categorie <= 5; ++categorie) {
        // The cast makes the trace show a number, as a uint8_t would be streamed as a character.
        SCOPED_TRACE(int(categorie));
        // Cleared so that neither the constructor's permissions nor the previous turn's remain
        // beside the category under test.
        source.Autorisations.clear();
        source.AutoriserCategories({GenreDestinataire::Responsable}, {categorie});
        const bool sans = categorie == 1 || categorie == 5;
        auto f = Ouvrir();
        // Positions start at 1, and 0 says the template is not in the list.
        EXPECT_EQ(f->Modeles().PositionDuModele(nomme) != 0, !sans);
        if (!sans) {
            // The default selection is dropped first so that only the guardian template is
            // selected; the handler is then called by hand to bring the panel up to date.
            f->ListeSMSType->ViderSelection();
            ASSERT_TRUE(f->ListeSMSType->SelectionnerLigne(f->Modeles().PositionDuModele(nomme)));
            f->ListeSMSTypeSurSelection();
            EXPECT_TRUE(f->PanelSurSelection->BtnAjoutNom2->isVisible());
        }
    }
}

// "Envoyer" sends the edited text and keeps the template; "Enregistrer et envoyer" stores it first; the window
// closes after a sending, unless templates are chosen kind by kind, where cancel reads "Fermer".
TEST_F(FicEditionEtEnvoiSMSTest, SendingsAndWhatTheyKeep)
{
    {
        // Declared before the window so that it outlives it, and local to the block so that it
        // records this sending alone.
        PasserelleSMSDeTest passerelle;
        auto f = Ouvrir();
        f->PanelSurSelection->MemoTexte->setPlainText(QStringLiteral("Cours annulé"));
        f->BtnEnvoyer->Cliquer();
        // The request is in ISO-8859-1.
        EXPECT_EQ(TextesEnvoyes(passerelle), (std::vector<std::string>{"Cours annul\xE9", "Cours annul\xE9"}));
        // The edited text went out, yet the stored template is unchanged.
        EXPECT_EQ(TexteSMSType(defaut), "Tu es en retard");
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->result(), ResultatMessage::OK);
        EXPECT_TRUE(messages.Contient(TraduireCleFormat("FicEditionEtEnvoiSMSNbEnvoisCorrects", {2})));
    }
    {
        PasserelleSMSDeTest passerelle;
        source.MultiLettresTypes = 1;
        auto f = Ouvrir();
        EXPECT_EQ(f->BtnAnnuler->Caption().toStdString(), TraduireCle("FicEditionEtEnvoiSMSFermer"));
        f->PanelSurSelection->MemoTexte->setPlainText(QStringLiteral("Sortie demain"));
        f->BtnEnregistrerEtEnvoyer->Cliquer();
        EXPECT_EQ(TexteSMSType(defaut), "Sortie demain");
        // Two and not four, since this block has its own gateway.
        EXPECT_EQ(TextesEnvoyes(passerelle).size(), 2u);
        EXPECT_TRUE(f->isVisible());
    }
    // The table keeps the messages of both blocks: 2 + 2, with none for the student without a
    // phone.
    EXPECT_EQ(NombreSMS(), 4u);
}

// Several sets of elements to choose from: the window holds the mail-merge dialog's recipient choice above the
// templates; the displays' SMS action opens this window.
TEST_F(FicEditionEtEnvoiSMSTest, SeveralChoicesShowTheMailMergeRecipientChoice)
{
    EXPECT_TRUE(FenetrePublipostageInscrite(1));
    // 7 has three bits set and three buttons are expected below, while the constructor's 1 shows
    // no frame.
    source.Affichages.back()->Choix = 7;
    auto f = Ouvrir();
    auto* cadre = f->PanelContainer->findChild<TFrameChoixDestinatairePublipostage*>();
    // findChild gives null when the panel holds no such frame, so the test must stop here before
    // using it.
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->BoutonsChoix.at(0).size(), 3u);
    EXPECT_EQ(f->PanelContainer->height(), cadre->height());
    EXPECT_GE(f->PanelSMSType->y(), cadre->height());
}

} // namespace fic_edition_envoi_sms_test
