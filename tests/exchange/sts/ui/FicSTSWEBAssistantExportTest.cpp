// The STS-Web export wizard over bases built by the test and the export's driver, its clock set by the test.

#include "exchange/sts/ui/FicSTSWEBAssistantExport.h"

#include "controls/buttons/QxSkinBouton.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/sts/ImportExport.h"
#include "framework/base/ErreurStatut.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Groupes.h"
#include "model/records/WinEtablissement.h"
#include "settings/CrochetsParametres.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace assistant_sts_test {

using namespace vok::test;

// Monday 3 September 2029, the first day of the fixture's year.
constexpr double Jour = 47364;

std::string Texte(const QLabel* l) { return l->text().toStdString(); }
bool Rouge(const QLabel* l) { return l->styleSheet().contains(QStringLiteral("red")); }
bool Visible(const QWidget* w) { return !w->isHidden(); }

class AssistantSTS : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        Etablissement("0750001A", "0750001A", 2029, Jour, 0);
        // The shell's, above this library: the test notes the displays asked for.
        CrochetsAssistantExportSTS& c = CrochetsDeLAssistantExportSTS();
        Installer(c.AfficherAffichage, [this](const std::string& g, const std::string& o, const std::string& a) {
            Affichages.push_back(g + "/" + o + "/" + a);
        });
        Installer(c.CheminAffichageCourant, [] { return std::string(); });
        // The landed parameters window is modal: the test notes where it opens.
        Installer(CrochetsDesParametres().OuvrirParametres,
                  [this](bool, const std::string& groupe, const std::string& onglet) {
                      Parametres.push_back(groupe + "/" + onglet);
                  });
        Echange.Mode = 8;
        Echange.Etablissement = EtablissementParDefaut();
    }

    static void Etablissement(const std::string& rne, const std::string& rneSTS, int32_t anneeSTS, double date,
                              uint8_t statut)
    {
        ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
        auto* e = cadre::Article<TEtablissement>(TableEtablissement);
        cadre::PoserTexte(e, offsetof(TEtablissement, NumeroRNE), sizeof e->NumeroRNE, rne);
        cadre::PoserTexte(e, offsetof(TEtablissement, NumeroRNESTS), sizeof e->NumeroRNESTS, rneSTS);
        e->AnneeScolaireSTS = anneeSTS;
        e->DateFichiersGEP = date;
        e->Statut = statut;
        ASSERT_TRUE(XiModifier(cadre::Handle(TableEtablissement)));
    }

    std::unique_ptr<TFicheSTSWEBAssistantExport> Fiche()
    {
        auto f = std::make_unique<TFicheSTSWEBAssistantExport>(Echange, Echange.Etablissement);
        f->Aujourdhui = [this] { return Aujourdhui; };
        f->Avancer(1);
        return f;
    }
    static uint32_t Groupe(const std::string& nom, int32_t effectif)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        EXPECT_TRUE(groupes::ModifierEffectifGroupeCourant(effectif));
        return XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }

    TImportExport Echange;
    DossierTemporaire Dossier{"vok-sts"};
    MessagesEnregistres Messages;
    double Aujourdhui = Jour;
    std::vector<std::string> Affichages, Parametres;
};

} // namespace assistant_sts_test

using namespace assistant_sts_test;

// Everything correct, data imported today: the welcome page, then at once the file choice with its proposed name.
TEST_F(AssistantSTS, ACorrectBaseGoesFromTheWelcomePageToTheFileChoice)
{
    auto f = Fiche();
    EXPECT_EQ(f->NomPageCourante(), "PA_Accueil");
    EXPECT_EQ(f->Caption().toStdString(), "STSWEB plus facile avec VOK");
    EXPECT_TRUE(Visible(f->BtnSuivant));
    f->BtnSuivantClick();
    EXPECT_EQ(f->NomPageCourante(), "PA_ChoixFichier");
    EXPECT_TRUE(f->NomFichier.ends_with("/VOK_vers_STS_0750001A_2029.xml")) << f->NomFichier;
    // A base without a file yet proposes a folder of the user's, never one relative to the program's.
    EXPECT_TRUE(std::filesystem::path(f->NomFichier).is_absolute()) << f->NomFichier;
    EXPECT_EQ(f->EditChoixFichierFilePath->text().toStdString(), f->NomFichier);
    EXPECT_EQ(f->BtnSuivant->Caption().toStdString(), "Ecrire le fichier XML");
    // Written by the driver into the folder chosen: the result page stays with "Terminer".
    f->NomFichier = (Dossier / "export.xml").string();
    f->BtnSuivantClick();
    EXPECT_EQ(f->NomPageCourante(), "PA_EcritureFichier");
    EXPECT_TRUE(std::filesystem::is_regular_file(Dossier / "export.xml"));
    EXPECT_EQ(f->EditEcritureFichier->text().toStdString(), f->NomFichier);
    EXPECT_EQ(Texte(f->LabelEcritureFichier01), "La procédure d'export pour STSWEB est terminée dans VOK");
    std::ifstream ecrit(Dossier / "export.xml");
    const std::string debut((std::istreambuf_iterator<char>(ecrit)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(debut.starts_with("<?xml")) << debut.substr(0, 80);
    // A base without warnings leaves the memo of the driver's warnings hidden.
    EXPECT_TRUE(f->MemoResultatInfos->toPlainText().isEmpty());
    EXPECT_FALSE(Visible(f->MemoResultatInfos));
    EXPECT_FALSE(Visible(f->BtnSuivant));
    EXPECT_EQ(f->BtnFermer->Caption().toStdString(), "Terminer");
    EXPECT_TRUE(Messages.Recus.empty());
}

// A failed write stays on its page with the failure, nothing else to do but end.
TEST_F(AssistantSTS, AFailedWriteIsToldOnTheLastPage)
{
    auto f = Fiche();
    f->BtnSuivantClick();
    // A folder that cannot be made: its parent is a file.
    std::ofstream(Dossier / "fichier") << "x";
    f->NomFichier = (Dossier / "fichier" / "export.xml").string();
    f->BtnSuivantClick();
    EXPECT_EQ(f->NomPageCourante(), "PA_EcritureFichier");
    EXPECT_EQ(Texte(f->LabelEcritureFichier01), "La procédure d'export pour STSWEB a échoué");
    EXPECT_FALSE(Visible(f->PanelEcritureResultat));
    EXPECT_EQ(f->BtnFermer->Caption().toStdString(), "Terminer");
}

// The year and number page: shown only on a fault, the faulty value in red, its button enabled and opening the
// parameters on its tab (the wizard then runs again); nothing else leads on.
TEST_F(AssistantSTS, TheYearAndNumberPageShowsOnlyWhatIsWrong)
{
    struct Cas {
        const char* Nom;
        std::string Rne, RneSTS;
        int32_t AnneeSTS;
        bool AnneeRouge, NumeroRouge, LibelleSTSVisible;
        const char* Parametres;
    };
    const Cas cas[] = {
        {"seule l'année", "0750001A", "0750001A", 2028, true, false, true, "ETAB/ANNEESCO"},
        {"7 caractères sans numéro STS", "075001A", "", 2029, false, true, false, "ETAB/IDENT"},
        {"numéros différents", "0750001A", "0750002B", 0, false, true, true, "ETAB/IDENT"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Etablissement(c.Rne, c.RneSTS, c.AnneeSTS, Jour, 0);
        Parametres.clear();
        auto f = Fiche();
        EXPECT_EQ(f->NomPageCourante(), "PA_AnneeRNE");
        EXPECT_EQ(Rouge(f->LabeCtrlAnneeVOK), c.AnneeRouge);
        EXPECT_EQ(Rouge(f->LabeCtrlRNEVOK), c.NumeroRouge);
        EXPECT_EQ(f->BtnChangerAnneeScolaire->isEnabled(), c.AnneeRouge);
        EXPECT_EQ(f->BtnChangerRNE->isEnabled(), c.NumeroRouge);
        EXPECT_EQ(Visible(f->LabeCtrlRNESTS), c.LibelleSTSVisible);
        EXPECT_EQ(Visible(f->LabeCtrlAnneeSTS), c.AnneeSTS != 0);
        EXPECT_FALSE(Visible(f->BtnSuivant));
        EXPECT_EQ(f->BtnFermer->Caption().toStdString(), "Interrompre l'export vers STSWEB");
        EXPECT_EQ(Texte(f->LabeCtrlAnneeVOK), "Année scolaire dans VOK : 2029");
        EXPECT_EQ(Texte(f->LabeCtrlRNEVOK), "Numéro dans VOK : " + c.Rne);
        if (c.AnneeRouge)
            f->BtnChangerAnneeScolaireClick();
        else
            f->BtnChangerRNEClick();
        EXPECT_EQ(Parametres, std::vector<std::string>{c.Parametres});
        EXPECT_EQ(f->result(), 2);
        // Back from the parameters, the wizard runs again and checks anew.
        EXPECT_TRUE(f->Relancer);
    }
}

// The date page: data imported yesterday ask for a word and go on without skipping anything; invalid data offer
// only the interruption.
TEST_F(AssistantSTS, TheDatePageWarnsOfOldDataAndStopsOnInvalidOnes)
{
    Aujourdhui = Jour + 1;
    {
        auto f = Fiche();
        f->BtnSuivantClick();
        EXPECT_EQ(f->NomPageCourante(), "PA_CtrlDate");
        EXPECT_FALSE(Visible(f->LabelCtrlDate15));
        EXPECT_EQ(Texte(f->LabelCtrlDate02), "03 septembre 2029");
        EXPECT_EQ(f->BtnSuivant->Caption().toStdString(), "Suivant >");
        EXPECT_EQ(f->BtnFermer->Caption().toStdString(), "Interrompre l'export vers STSWEB");
        f->BtnSuivantClick();
        EXPECT_EQ(f->NomPageCourante(), "PA_ChoixFichier");
    }
    Aujourdhui = Jour;
    // A GEP subject of the establishment with a code of 5 characters: the STS-Web data are invalid.
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante("12345", "MATH", "Mathématiques", "");
    cadre::Article<TMatiereGEP>(TableMatiereGEP)->Etablissement = Echange.Etablissement;
    ASSERT_TRUE(AjouterMatiereGEP());
    auto f = Fiche();
    f->BtnSuivantClick();
    EXPECT_EQ(f->NomPageCourante(), "PA_CtrlDate");
    EXPECT_TRUE(Visible(f->LabelCtrlDate15));
    EXPECT_FALSE(Visible(f->BtnSuivant));
    EXPECT_TRUE(Visible(f->BtnFermer));
    f->BtnFermerClick();
    EXPECT_EQ(f->result(), 2);
}

// A public establishment has no contracts page: the file pages are steps 8 and 9; a private one 9 and 10.
TEST_F(AssistantSTS, TheContractsPageIsAPrivateEstablishmentsOnly)
{
    for (const uint8_t statut : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(statut));
        Etablissement("0750001A", "0750001A", 2029, Jour, statut);
        auto f = Fiche();
        EXPECT_EQ(f->EstPrive(), statut == 1);
        const TDefinitionComportementPage* contrats = f->PageNommee("PA_CtrlContratGroupe");
        EXPECT_EQ(contrats->Etape, statut == 1 ? 8 : -2);
        EXPECT_EQ(Visible(contrats->LibelleEtape), statut == 1);
        const int32_t fichier = statut == 1 ? 9 : 8;
        EXPECT_EQ(f->PageNommee("PA_ChoixFichier")->Etape, fichier);
        EXPECT_EQ(f->PageNommee("PA_EcritureFichier")->Etape, fichier + 1);
        EXPECT_EQ(f->PageNommee("PA_ChoixFichier")->LibelleEtape->text().toStdString(),
                  std::to_string(fichier) + ". " + T("FicSTSWEBAssistantEtapeChoixFichier"));
        f->BtnSuivantClick();
        EXPECT_EQ(f->NomPageCourante(), "PA_ChoixFichier");
    }
}

// The MEF choice: the third option disables "Suivant", the first or the second enables it and sets whether the
// courses are left out.
TEST_F(AssistantSTS, TheMEFChoiceDecidesWhetherTheExportGoesOn)
{
    auto f = Fiche();
    f->RadioButtonCtrlMEFExportClick(3);
    EXPECT_FALSE(f->BtnSuivant->isEnabled());
    f->RadioButtonCtrlMEFExportClick(2);
    EXPECT_TRUE(f->BtnSuivant->isEnabled());
    EXPECT_TRUE(Echange.ExclureNonConformes);
    f->RadioButtonCtrlMEFExportClick(3);
    EXPECT_FALSE(f->BtnSuivant->isEnabled());
    f->RadioButtonCtrlMEFExportClick(1);
    EXPECT_TRUE(f->BtnSuivant->isEnabled());
    EXPECT_FALSE(Echange.ExclureNonConformes);
}

// A group of 120 students with a correct name counts as changed and is listed with 120 and 99; the list of changed
// groups shows on demand, its choice goes to the driver, "Suivant" goes on.
TEST_F(AssistantSTS, AGroupOfMoreThan99StudentsIsListedWith99)
{
    Groupe("G1", 120);
    Groupe("G2", 25);
    auto f = Fiche();
    f->BtnSuivantClick();
    EXPECT_EQ(f->NomPageCourante(), "PA_CtrlGroupe");
    EXPECT_EQ(Texte(f->LabelCtrlGroupe05), "Nombre de groupe modifiés : 1");
    EXPECT_EQ(f->BtnFermer->Caption().toStdString(), "Fermer");
    f->BtnCtrlGroupeShowClick();
    EXPECT_EQ(f->NomPageCourante(), "PA_CorrectionGroupe");
    EXPECT_EQ(f->LignesGroupes, (std::vector<std::string>{"G1", "120", "G1", "99"}));
    EXPECT_TRUE(f->RadioCorrectionGroupeNon->isChecked());
    f->RadioCorrectionGroupeOui->click();
    EXPECT_TRUE(Echange.ModifierNoms);
    f->BtnSuivantClick();
    EXPECT_EQ(f->NomPageCourante(), "PA_ChoixFichier");
}

// Extracting a listed son course extracts its whole complex course and shows the son courses; a course extracted
// before and not listed is no longer.
TEST_F(AssistantSTS, ExtractingASonCourseExtractsItsWholeComplexCourse)
{
    const bool fils = AffichageCoursFils();
    AffichageCoursFils() = false;
    const uint32_t pere = Cours(S::Toutes());
    const uint32_t a = Cours(S::Toutes()), b = Cours(S::Toutes());
    Famille(pere, a);
    Famille(pere, b);
    const uint32_t autre = Cours(S::Toutes());
    ASSERT_TRUE(::ExtraireCours(autre, true));
    auto f = Fiche();
    f->CoursRetenus = {a};
    f->ExtraireCours();
    EXPECT_TRUE(CoursExtrait(pere));
    EXPECT_TRUE(CoursExtrait(a));
    EXPECT_TRUE(CoursExtrait(b));
    EXPECT_FALSE(CoursExtrait(autre));
    EXPECT_TRUE(AffichageCoursFils());
    EXPECT_EQ(Affichages, std::vector<std::string>{"VOK/COURS/LISTE"});
    EXPECT_EQ(f->result(), 2);
    AffichageCoursFils() = fils;
}
