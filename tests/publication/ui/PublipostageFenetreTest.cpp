/*
 * Exercises the mail-merge window, the letter preview and the menu actions on three teachers, and
 * checks what reaches the PDF, the mail server and the table of sent letters. The fixture writes
 * one template, creates temporary folders and puts its own object in place of the teacher list, so
 * a case decides which teachers the sources find. The window cases make a source with
 * SourceProfesseurs, pass it to Initialiser, then select, click or print. Printed results are read
 * back from outside the window, with pdfinfo, pdftotext and a walk of the table. Folders, hooks
 * and settings belong to fixture members, which are built anew for each case.
 */
#include "publication/ui/ActionsPublipostage.h"
#include "publication/ui/FicPublipostage.h"
#include "publication/ui/FicheApercuCourrier.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "publication/ParametresSmtp.h"
#include "publication/WinActionPublipostage.h"
#include "publication/WinCourrierEnvoye.h"
#include "publication/WinLettreType.h"
#include "publication/gfx/WinCourrier.h"
#include "settings/InfosBase.h"
#include "support/ui/FenetrePublipostageRemplacee.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"

#include <gtest/gtest.h>

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace publipostage_fenetre_test {

using namespace vok::test;
namespace fs = std::filesystem;
namespace GL = GenreListePublipostage;

// Stands for a list window of the main screen (the lists' own tests cover them): what it shows and holds are
// the case's.
class ListeAffichee : public TAffichageListeParDefaut {
public:
    // The two lists are independent: with one teacher in Affiches and three in Tous, a source
    // offers 1 element for the displayed choice and 3 for the whole list.
    std::vector<uint32_t> Affiches, Tous;
    int32_t ElementsAffiches(std::vector<uint32_t>& e) override
    {
        // The caller's vector is replaced, not extended, and the count returned is its new size;
        // an empty list gives 0.
        e = Affiches;
        return int32_t(e.size());
    }
    int32_t TousLesElements(std::vector<uint32_t>& e) override
    {
        e = Tous;
        return int32_t(e.size());
    }
};

// Does its work only on destruction: as a fixture member it empties the selections when the case
// ends, even one stopped early by a failed ASSERT.
struct SelectionsVidees {
    ~SelectionsVidees() { ViderToutesLesSelections(); }
};

// Adds a third teacher, PETIT, to the two inherited ones. SetUp gives addresses to the first two
// only, and the mailing case depends on that difference.
class PublipostageFenetre : public EcolePlacement {
protected:
    void SetUp() override
    {
        // The base goes first, since the steps below use its teachers and its tables.
        EcolePlacement::SetUp();
        // The members modeles and envoyes already hold these two paths, being initialised before
        // SetUp runs; the folders themselves exist only from here.
        fs::create_directory(dossier / "Courrier");
        fs::create_directory(dossier / "Envoyes");
        prof3 = Professeur("PETIT");
        for (uint32_t p : {prof1, prof2, prof3})
            ASSERT_TRUE(CreerInfosProfesseur(p));
        for (const auto& [prof, adresse] : {std::pair{prof1, "martin@exemple.fr"}, std::pair{prof2, "durand@exemple.fr"}}) {
            // ModifierEMailProfesseurCourant takes no teacher number: it works on the current
            // record, so the right one must be read just before.
            ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
            ASSERT_TRUE(ModifierEMailProfesseurCourant(adresse));
        }
        // The field between « » is replaced by the recipient's name when printed, so the PDF reads
        // "Convocation de MARTIN" for the first teacher.
        convocation = Modele("Convocation", GenreDestinataire::Professeur, true, "Convocation de «NomProf»");
        liste->Affiches = {prof1, prof2, prof3};
        liste->Tous = {prof1, prof2, prof3};
        // The files of the five default templates are not in the test's folder.
        ControlerFichiersLettresType();
    }

    // A template written by the letter model and entered in the table.
    uint32_t Modele(const std::string& libelle, uint8_t genre, bool defaut, const std::string& texte)
    {
        TWinCourrier c(nullptr, true);
        c.Entete.Libelle = libelle;
        c.Entete.GenreDestinataire = genre;
        c.Entete.Categorie = CategorieCourrier::Divers;
        c.Entete.DateCreation = 46000;
        QTextCursor(c.Document).insertText(QString::fromStdString(texte));
        // The same variable goes to Enregistrer and then to AjouterLettreType, so the save must
        // stay first: the table row takes the name as the save leaves it.
        std::string nom = ".COU";
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns a number.
        EXPECT_TRUE(c.Enregistrer(nom)) << c.Erreur();
        EXPECT_TRUE(AjouterLettreType(libelle, CategorieCourrier::Divers, genre, defaut, true, true, 46000, nom));
        // This is the number of the table's current record, so nothing may move in the table
        // between the addition and this line.
        return XiNumeroCourant(cadre::Handle(TableLettreType));
    }

    // The source of the teacher list, its display sources prepared as the action prepares them.
    std::unique_ptr<TInfosPublipostage> SourceProfesseurs(int32_t affichages = 1)
    {
        auto s = std::make_unique<TInfosPublipostageFromAffichageListe>();
        // With affichages at 2, both displays are of the same kind and read the same substituted
        // list.
        for (int32_t i = 0; i < affichages; ++i)
            s->AjouterAffichage(GL::Professeurs, 7);
        s->AutoriserCategories({GenreDestinataire::Professeur}, {CategorieCourrier::Divers});
        return s;
    }

    static int32_t LigneDe(const TFichePublipostage& f, uint32_t lettreType)
    {
        // Rows of the list count from 1 while Modeles counts from 0: a template at index 1, after
        // its title at index 0, is on row 2. That leaves 0 free to mean "not listed". Title rows
        // are skipped, as they stand for no template.
        for (size_t i = 0; i < f.Modeles.size(); ++i)
            if (!f.Modeles[i].Titre && f.Modeles[i].LettreType == lettreType)
                return int32_t(i + 1);
        return 0;
    }

    static int32_t PagesPdf(const std::string& fichier)
    {
        // Reads the count from pdfinfo's "Pages:" line; -1, when there is no such line, cannot be
        // confused with a page count.
        const std::string info = SortieDeCommande("pdfinfo '" + fichier + "'");
        const size_t p = info.find("Pages:");
        // The 6 is the length of "Pages:"; stoi skips the blanks that follow it.
        return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
    }

    static std::vector<std::string> Archives()
    {
        std::vector<std::string> noms;
        // Walks the whole table, which changes its current record; an empty table gives an empty
        // list.
        for (bool ok = XiPremier(cadre::Handle(TableCourrierEnvoye), 0); ok;
             ok = XiSuivant(cadre::Handle(TableCourrierEnvoye), 0))
        {
            // The name is stored with its length in the first byte and its text after it: a length
            // of 12 means bytes 1 to 12. It is not read as a zero-terminated string.
            const uint8_t* n = cadre::Article<TCourrierEnvoye>(TableCourrierEnvoye)->NomFichierArchive;
            noms.emplace_back(reinterpret_cast<const char*>(n + 1), n[0]);
        }
        return noms;
    }

    // Declaration order matters from here on: members are built from top to bottom and destroyed
    // in reverse. The folder comes first because the paths, the registry file and the PDF name are
    // taken from it, and it is therefore destroyed last.
    DossierTemporaire dossier{"vok-publipostage"};
    GardeValeur<std::string> modeles{DossierCourrierChoisi(), dossier.Fichier("Courrier")};
    GardeValeur<std::string> envoyes{DossierCourriersEnvoyesChoisi(), dossier.Fichier("Envoyes")};
    RegistreDeTest registre{dossier / "registre.ini"};
    MessagesEnregistres messages;
    // Shared with the hook below, so that a case can change Affiches or Tous through this pointer
    // after the list has been installed.
    std::shared_ptr<ListeAffichee> liste = std::make_shared<ListeAffichee>();
    GardeValeur<std::shared_ptr<IAffichageListe>> affichage{InfosGenre(GL::Professeurs).Affichage, liste};
    SelectionsVidees videes;
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    std::string pdf = dossier.Fichier("courriers.pdf");
    // The proposed name is ignored. The lambda reads pdf at each call, so printing writes where
    // the fixture's checks look.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichierPdf{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return pdf; }};
    uint32_t prof3 = 0, convocation = 0;
};

// One teacher display with nothing selected: three buttons, the selected one disabled, the extracted one on and
// in force; two displays: choosing the second disables the first's buttons.
TEST_F(PublipostageFenetre, ChoiceOfTheDisplaySourceAndItsElements)
{
    liste->Affiches = {prof1, prof2};
    {
        // Declared before the window, the source outlives it. The window works on this very
        // object: recipients it builds are later read from the source.
        auto source = SourceProfesseurs();
        TFichePublipostage f;
        f.Initialiser(*source);
        ASSERT_NE(f.FrameChoix, nullptr);
        // The position of a button is the number of its choice: 0 for the selection, 1 for the
        // displayed elements, 2 for the whole list. ChoixChoisi uses the same numbers.
        const auto& boutons = f.FrameChoix->BoutonsChoix.at(0);
        ASSERT_EQ(boutons.size(), 3u);
        EXPECT_FALSE(boutons[0]->isEnabled());
        EXPECT_TRUE(boutons[1]->isEnabled() && boutons[1]->Checked());
        EXPECT_EQ(boutons[1]->Caption().toStdString(), "Extraits (2)");
        EXPECT_TRUE(boutons[2]->isEnabled() && !boutons[2]->Checked());
        EXPECT_EQ(f.ChoixChoisi, 1);
        EXPECT_TRUE(f.BtnImprimer->isEnabled());
    }
    auto source = SourceProfesseurs(2);
    TFichePublipostage f;
    f.Initialiser(*source);
    ASSERT_EQ(f.FrameChoix->BoutonsAffichage.size(), 2u);
    f.FrameChoix->BoutonsAffichage[1]->Cliquer();
    EXPECT_EQ(f.AffichageChoisi, 1);
    // An entry may be null, hence the test before each use.
    for (TQxSkinRadioButton* b : f.FrameChoix->BoutonsChoix[0])
        if (b)
            EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(f.FrameChoix->BoutonsChoix[1][1]->isEnabled());
}

// A guardian's default template is preselected over a student's; with several templates per kind allowed, a
// second one ticked unticks the first, and the recipients take the ticked one.
TEST_F(PublipostageFenetre, TemplatesPreselectedAndTicked)
{
    const uint32_t eleve = Modele("Certificat", GenreDestinataire::Eleve, true, "«NomEleve»");
    const uint32_t parents = Modele("Aux parents", GenreDestinataire::Responsable, true, "«NomResp»");
    ControlerFichiersLettresType();
    {
        auto source = SourceProfesseurs();
        // Removes the authorisation for teachers given by SourceProfesseurs; the four rows counted
        // below leave no place for the teachers' template.
        source->Autorisations.clear();
        source->AutoriserCategories({GenreDestinataire::Responsable, GenreDestinataire::Eleve}, {CategorieCourrier::Divers});
        TFichePublipostage f;
        f.Initialiser(*source);
        ASSERT_EQ(f.ListeModeleCourrier->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(f.ListeModeleCourrier->LigneSelectionnee(1), uint32_t(LigneDe(f, parents)));
        EXPECT_NE(LigneDe(f, eleve), 0);
        // Two title rows, one per kind, before their templates.
        EXPECT_EQ(f.Modeles.size(), 4u);
        EXPECT_TRUE(f.Modeles[0].Titre && f.Modeles[2].Titre);
    }
    const uint32_t rappel = Modele("Rappel", GenreDestinataire::Professeur, false, "Rappel à «NomProf»");
    auto source = SourceProfesseurs();
    source->MultiLettresTypes = 1;
    TFichePublipostage f;
    f.Initialiser(*source);
    EXPECT_TRUE(f.Modeles[size_t(LigneDe(f, convocation) - 1)].Coche);
    f.CliquerModele(LigneDe(f, rappel));
    EXPECT_FALSE(f.Modeles[size_t(LigneDe(f, convocation) - 1)].Coche);
    EXPECT_TRUE(f.Modeles[size_t(LigneDe(f, rappel) - 1)].Coche);
    ASSERT_EQ(f.ConstruireDestinataires(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(source->Destinataire(i)->LettreType, rappel);
    // A second click on the ticked row unticks it, and with no template left printing is disabled.
    f.CliquerModele(LigneDe(f, rappel));
    EXPECT_FALSE(f.BtnImprimer->isEnabled());
}

// Three teachers in two copies: six pages holding each one's name, three letters recorded with their archives.
TEST_F(PublipostageFenetre, PrintedLettersAreArchivedAndRecorded)
{
    auto source = SourceProfesseurs();
    TFichePublipostage f;
    f.Initialiser(*source);
    f.ListeModeleCourrier->SelectionnerLigne(uint32_t(LigneDe(f, convocation)));
    // Index 1 is the second entry, two copies: 3 teachers × 2 gives the 6 pages, while the
    // archives stay at one per teacher.
    f.ComboBoxNCopie->setCurrentIndex(1);
    ASSERT_TRUE(f.Imprimer());
    EXPECT_EQ(PagesPdf(pdf), 6);
    const std::string texte = SortieDeCommande("pdftotext '" + pdf + "' -");
    for (const char* nom : {"MARTIN", "DURAND", "PETIT"})
        EXPECT_NE(texte.find(std::string("Convocation de ") + nom), std::string::npos) << texte;
    const std::vector<std::string> archives = Archives();
    ASSERT_EQ(archives.size(), 3u);
    for (const std::string& a : archives)
        EXPECT_TRUE(fs::exists(dossier / "Envoyes" / a)) << a;
}

// An archive that cannot be written leaves no record of a letter sent, and the user is told.
TEST_F(PublipostageFenetre, AFailedArchiveRecordsNothing)
{
    // A plain file takes the folder's name, so nothing can be created under that path, whatever
    // the rights of the user running the tests.
    fs::remove_all(dossier / "Envoyes");
    EcrireFichier(dossier / "Envoyes", "un fichier, pas un dossier");
    auto source = SourceProfesseurs();
    TFichePublipostage f;
    f.Initialiser(*source);
    f.ListeModeleCourrier->SelectionnerLigne(uint32_t(LigneDe(f, convocation)));
    f.Imprimer();
    EXPECT_TRUE(Archives().empty());
    // One message in all, although three letters were to be printed.
    EXPECT_EQ(messages.Nombre(), 1u);
}

// Choice 1: the teachers with an address are mailed (the letter as the body), the one without is printed only.
TEST_F(PublipostageFenetre, MailedToThoseWithAnAddressPrintedForTheOthers)
{
    ServeurSmtpDeTest serveur;
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    auto source = SourceProfesseurs();
    TFichePublipostage f;
    f.Initialiser(*source);
    f.ListeModeleCourrier->SelectionnerLigne(uint32_t(LigneDe(f, convocation)));
    // ImprimerEtMailer is called directly here, so the recipients are built first.
    ASSERT_EQ(f.ConstruireDestinataires(), 3);
    ASSERT_TRUE(f.ImprimerEtMailer(1));
    EXPECT_EQ(PagesPdf(pdf), 1);
    EXPECT_NE(SortieDeCommande("pdftotext '" + pdf + "' -").find("PETIT"), std::string::npos);
    const auto courriers = serveur.Courriers();
    ASSERT_EQ(courriers.size(), 2u);
    std::vector<std::string> pour;
    for (const auto& c : courriers) {
        pour.insert(pour.end(), c.Pour.begin(), c.Pour.end());
        EXPECT_NE(c.Message.find("Subject: Email VOK"), std::string::npos);
    }
    // Sorted so that the check does not depend on the order of sending.
    std::sort(pour.begin(), pour.end());
    EXPECT_EQ(pour, (std::vector<std::string>{"<durand@exemple.fr>", "<martin@exemple.fr>"}));
    EXPECT_EQ(Archives().size(), 1u);
}

// The preview of the first recipient hides "previous", of the last hides "next".
TEST_F(PublipostageFenetre, PreviewButtonsAtBothEnds)
{
    auto source = SourceProfesseurs();
    // No window chooses the template here, so it is set on the source before the recipients are
    // built for display 0, choice 1.
    source->FixerLettreType(GenreDestinataire::Professeur, convocation);
    ASSERT_EQ(source->ConstruireDestinataires(0, 1), 3);
    TFicheApercuCourrier apercu;
    apercu.Initialiser(*source);
    EXPECT_TRUE(apercu.BtnPrecedent->isHidden());
    EXPECT_FALSE(apercu.BtnSuivant->isHidden());
    EXPECT_EQ(apercu.LabelCompteur->text().toStdString(), "1 / 3");
    // Two clicks lead from "1 / 3" to the third and last recipient, PETIT, who is also last in
    // Affiches.
    apercu.BtnSuivantClick();
    apercu.BtnSuivantClick();
    EXPECT_FALSE(apercu.BtnPrecedent->isHidden());
    EXPECT_TRUE(apercu.BtnSuivant->isHidden());
    EXPECT_NE(apercu.Modele().Document->toPlainText().toStdString().find("PETIT"), std::string::npos);
}

// The letter action opens its window on the display's source only when it has elements; its availability by
// the students, the session's participants and consultation mode.
TEST_F(PublipostageFenetre, ActionsOpenAndAvailability)
{
    // Answers in place of the dialog (its own tests above): which choices the source offered.
    std::vector<int32_t> offerts;
    // Returning true stands for an accepted dialog, so Executer can succeed without a window; an
    // empty offerts afterwards shows the dialog was never reached.
    vok::test::FenetrePublipostageRemplacee dialogue{0, [&](TInfosPublipostage& s) {
        for (int32_t c = 0; c < 3; ++c)
            offerts.push_back(s.NombreElements(0, c));
        return true;
    }};
    TInstallationCrochet<std::function<uint8_t()>> genre{CrochetsDesSourcesPublipostage().GenreCourant,
                                                         [] { return GL::Professeurs; }};
    TQxActionPublipostageCourrier lettre(0, "TInfosPublipostageFromAffichageListe");
    liste->Affiches = {prof1};
    EXPECT_TRUE(lettre.EstDisponible());
    EXPECT_TRUE(lettre.Executer(nullptr));
    // Nothing selected, one teacher displayed, three in the whole list.
    EXPECT_EQ(offerts, (std::vector<int32_t>{0, 1, 3}));
    offerts.clear();
    liste->Affiches.clear();
    liste->Tous.clear();
    EXPECT_FALSE(lettre.Executer(nullptr));
    EXPECT_TRUE(offerts.empty());

    // Students: the school has none, then students not managed.
    TQxActionPublipostageCourrier classes(1, "TInfosPublipostageFromAffichageListe");
    GardeValeur<bool> geres{InfosBase().GestionEleves, true};
    EXPECT_FALSE(classes.EstDisponible());
    TQxActionPublipostageCourrier participants(2, "TInfosPublipostageFromAffichageListeParticipantSession");
    EXPECT_FALSE(participants.EstDisponible());
    EXPECT_FALSE(TQxActionPublipostage::ParticipantsEnseignants());

    TQxActionPublipostageSMS sms(0, "TInfosPublipostageFromAffichageListe");
    EntrerModeConsultation();
    // Leaves consultation mode through a destructor, so the mode does not reach later cases
    // however this one ends.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    EXPECT_FALSE(lettre.EstDisponible());
    EXPECT_FALSE(sms.EstDisponible());
}

} // namespace publipostage_fenetre_test
