#include "controls/menus/QxMainMenu.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/dialogs/QxSkinCadreEditeur.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "councils/ui/FicRbCns.h"
#include "courses/ui/FicheCours.h"
#include "courses/SelectionCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "exchange/sts/ui/FicVisionneurSTSWeb.h"
#include "exchange/DBase.h"
#include "exchange/ImportExport.h"
#include "exchange/gep/import/ui/FicBaseGEP1.h"
#include "exchange/colonnes/ui/FicImportationEnColonnes.h"
#include "framework/base/Exception.h"
#include "framework/base/Version.h"
#include "framework/time/VCLTimer.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/ModuleDeLangue.h"
#include "model/records/WinEtablissement.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/RegistryStore.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "settings/InfosBase.h"
#include "publication/WinLettreType.h"
#include "support/GardeValeur.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/FicParametreEtablissementDemiPension.h"
#include "settings/ui/FicParametreEtablissementMiJournee.h"
#include "settings/ui/FicParametreEtablissementRecreations.h"
#include "settings/ui/BarreGlissante.h"
#include "settings/ui/FicheParametreEtablissementHoraires.h"
#include "settings/ui/FrameParametrePreferencesCouleurs.h"
#include "settings/ui/GroupesParametres.h"
#include "shell/CommandesEchanges.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/FicheGlobale.h"
#include "controls/forms/FichesFlottantes.h"
#include "shell/TableDesCommandes.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

#include <cstddef>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using vok::test::DossiersUtilisateurDeTest;
using vok::test::GardeEmplacementBase;
using vok::test::MessagesEnregistres;

// One call of an operation of a unit not built yet, with the automatic saves' pause depth at that moment.
struct Appel {
    std::string Quoi;
    std::vector<int64_t> Arguments;
    int32_t Pause = 0;
    bool operator==(const Appel&) const = default;
};

void PrintTo(const Appel& a, std::ostream* os)
{
    *os << a.Quoi << "(";
    for (int64_t v : a.Arguments)
        *os << v << " ";
    *os << ") pause " << a.Pause;
}

// The main window and the main menu form as the start-up makes them, over an open base of one establishment.
class CommandesEchangesTest : public ::testing::Test {
protected:
    DossiersUtilisateurDeTest dossiers;
    MessagesEnregistres messages;
    GardeEmplacementBase principale{0};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;
    std::vector<Appel> appels;

    CommandesEchangesTest()
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        {
            GardeEmplacementBase autre(5);
            RecreerToutesLesTables();
            InitialiserInfosBase(5);
            InitialiserToutesLesTables();
            FixerNomBaseCourante(Chemin());
            EXPECT_TRUE(EnregistrerBaseCourante());
            FixerNomBaseCourante("");
        }
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        EXPECT_TRUE(OuvrirBase(Chemin(), false));
    }
    ~CommandesEchangesTest() override
    {
        vok::test::FermerFenetrePrincipale(menus, ecran);
    }
    std::string Chemin() const { return (dossiers.Dossier / "College.vok").string(); }
    void Noter(std::string quoi, std::vector<int64_t> arguments = {})
    {
        appels.push_back({std::move(quoi), std::move(arguments), ProfondeurPauseSauvegarde()});
    }
    // Runs a command as its item does, with the item's tag.
    void Executer(const std::string& nom, std::optional<int32_t> tag = std::nullopt)
    {
        TQxMenuItem* element = menus->Element(nom);
        ASSERT_NE(element, nullptr) << nom;
        if (tag)
            element->Tag = *tag;
        EXPECT_TRUE(TableDesCommandes().Executer(nom, element)) << nom << " indisponible";
    }
    // A second establishment in the open base; its number.
    static uint32_t SecondEtablissement()
    {
        BaseCouranteGuard base(0);
        const bool cree = cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0751234A");
        });
        return cree ? EtablissementCourant() : 0;
    }
};

// Stands for the GEP import wizard (exchange/gep/import/, not built yet): records its runs.
#define ASSISTANT_GEP_ENREGISTRE                                                                                    \
    TInstallationCrochet assistant(CrochetsDesCommandesEchanges().ExecuterAssistantGEP,                             \
                                   [this](int32_t operation, int32_t source, int32_t etablissement, bool colonnes) { \
                                       Noter("GEP", {operation, source, etablissement, colonnes});                  \
                                   })

TEST_F(CommandesEchangesTest, ASingleEstablishmentBaseNeverAsksAndSeveralTakeTheTagOrAsk)
{
    ASSISTANT_GEP_ENREGISTRE;
    int32_t demandes = 0;
    // The user at the kernel's establishment chooser: cancels, or keeps the second establishment.
    bool garderSecond = false;
    TInstallationCrochet chooser(CrochetsDuTransfert().AfficherMessageAvecChoix,
                                 [&](const std::string&, const std::string&, std::vector<TChoixMessage>& choix) {
                                     ++demandes;
                                     if (!garderSecond || choix.size() != 2)
                                         return 0;
                                     choix[0].second = false;
                                     choix[1].second = true;
                                     return 1;
                                 });
    int32_t matieres = 0;
    TInstallationCrochet affichage(CrochetsDesCommandesEchanges().AfficherMatieres, [&] { ++matieres; });
    const int64_t defaut = [] {
        BaseCouranteGuard base(0);
        return int64_t(EtablissementParDefaut());
    }();
    for (int32_t tag : {0, 7, TagDemanderEtablissement})
        Executer("MettrejourlesdonnesenseignantsVS1", tag);
    EXPECT_EQ(demandes, 0);
    EXPECT_EQ(appels, (std::vector<Appel>(3, Appel{"GEP", {3, 2, defaut, 1}, 1})));

    const uint32_t second = SecondEtablissement();
    ASSERT_NE(second, 0u);
    appels.clear();
    Executer("CmdImporterDonneesGEP", int32_t(second));
    // Asked: cancelled, the command stops; chosen, the subjects show and the command goes on with it.
    Executer("CmdImporterDonneesGEP", TagDemanderEtablissement);
    EXPECT_EQ(matieres, 0);
    garderSecond = true;
    Executer("CmdImporterDonneesGEP", TagDemanderEtablissement);
    EXPECT_EQ(demandes, 2);
    EXPECT_EQ(matieres, 1);
    EXPECT_EQ(appels, (std::vector<Appel>{{"GEP", {2, 2, second, 1}, 0}, {"GEP", {2, 2, second, 1}, 0}}));
}

TEST_F(CommandesEchangesTest, ExportsByTagRunPausedAndTheTimersComeBackWhenTheExportThrows)
{
    // Records the kind each command asks and injects a failure of the export (its own runs are tested with it).
    bool echouer = false;
    TInstallationCrochet exporter(CrochetsDesCommandesEchanges().Exporter,
                                  [&](int32_t genre, int32_t etablissement, int32_t option) {
                                      Noter("export", {genre, option});
                                      (void)etablissement;
                                      if (echouer)
                                          throw Exception("échec de l'export");
                                  });
    struct Cas {
        int32_t Tag;
        std::vector<Appel> Attendus;
    };
    const Cas cas[] = {{1, {{"export", {1, 0}, 1}}},
                       {10, {{"export", {5, 0}, 1}}},
                       {3, {{"export", {6, 0}, 1}}},
                       {4, {{"export", {6, 0}, 1}}},
                       {0, {}},
                       {2, {}},
                       {11, {}}};
    for (const Cas& c : cas) {
        appels.clear();
        Executer("CmdExporterVersVS589", c.Tag);
        EXPECT_EQ(appels, c.Attendus) << "tag " << c.Tag;
        EXPECT_EQ(ProfondeurPauseSauvegarde(), 0) << "tag " << c.Tag;
    }
    // The sibling product passes its run option.
    appels.clear();
    Executer("CmdPreparerBasePourSolvane");
    EXPECT_EQ(appels, (std::vector<Appel>{{"export", {6, 1}, 1}}));

    echouer = true;
    TimerSauvegarde().SetEnabled(true);
    EXPECT_THROW(Executer("CmdExporterVersVS589", 1), Exception);
    EXPECT_EQ(ProfondeurPauseSauvegarde(), 0);
    EXPECT_TRUE(TimerSauvegarde().Enabled());
}

TEST_F(CommandesEchangesTest, TheGEPExportWizardWantsSlotsOfAnHourOrHalfAnHourAndTheCorrespondences)
{
    // Injected: the base's GEP data and the wizard answered here, so that only the menu's refusals are seen.
    bool correspondances = true;
    TInstallationCrochet etablies(CrochetsDesCommandesEchanges().CorrespondancesGEPEtablies,
                                  [&] { return correspondances; });
    TInstallationCrochet assistant(CrochetsDesCommandesEchanges().ExecuterAssistantExportGEP,
                                   [this](int32_t) { Noter("assistant"); });
    InfosBase(0).VersionGEP = 7;
    struct Cas {
        int32_t Minutes;
        bool Accepte;
    };
    for (const Cas& c : {Cas{60, true}, Cas{30, true}, Cas{45, false}, Cas{15, false}}) {
        appels.clear();
        messages.Effacer();
        InfosBase(0).DureePlace = c.Minutes / (24.0 * 60);
        Executer("CmdExporterAvecAssistant");
        EXPECT_EQ(appels.size(), c.Accepte ? 1u : 0u) << c.Minutes;
        EXPECT_EQ(messages.Contient(TraduireCle("FicMenusVotreBasePasTransferable")), !c.Accepte) << c.Minutes;
    }
    // Without the correspondences, or with another version of the management files: the message says why.
    InfosBase(0).DureePlace = 1 / 24.0;
    for (const auto& [avec, version] : {std::pair{false, 7}, std::pair{true, 3}}) {
        correspondances = avec;
        InfosBase(0).VersionGEP = static_cast<uint8_t>(version);
        appels.clear();
        messages.Effacer();
        Executer("CmdExporterAvecAssistant");
        EXPECT_TRUE(appels.empty());
        EXPECT_TRUE(messages.Contient(TraduireCle("FicMenusVousDevezEtablirLesCorrespondancesAvec")));
    }
}

// File > GEP > build a base: the open base stays open while the folder is chosen, so a cancel keeps it; it is left
// only once a folder of GEP files is chosen, and a refused save of its changes then keeps it too.
TEST_F(CommandesEchangesTest, TheGEPConstructionLeavesTheOpenBaseOnlyOnceAFolderIsChosen)
{
    const fs::path gep = dossiers.Dossier / "gep";
    fs::create_directories(gep);
    {
        TFichierDBase f;
        DBaseNouveau((gep / "X_TMT.DBF").string(), f);
        DBaseAjouterChamp("MATIMN", tcdCaractere, 16, f);
        bool ecrit = false;
        DBaseEcrireFichier(f, nullptr, [&](TFichierDBase& d) {
            if (ecrit)
                return true;
            DBaseEcrireChaine(d, "MATIMN", "MATHS");
            ecrit = true;
            return false;
        }, nullptr);
    }
    struct Remise {
        ~Remise() { ExecutionAssistantGEP() = nullptr; }
    } remise;
    bool ouverteAuChoix = false;
    ExecutionAssistantGEP() = [&](TFicheBasesGEP1&) {
        ouverteAuChoix = BaseChargee(0);
        return int32_t(ResultatMessage::Annuler);
    };
    Executer("ConstruireBaseDepuisGEP1");
    EXPECT_TRUE(ouverteAuChoix);
    EXPECT_TRUE(BaseChargee(0));
    EXPECT_EQ(NomFichierBase(0), "College.vok");
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());

    MarquerBaseModifiee();
    messages.Repondre({ResultatMessage::Annuler});
    bool active = false;
    ExecutionAssistantGEP() = [&](TFicheBasesGEP1& fiche) {
        fiche.show();
        fiche.ChoisirDossier(gep.string());
        active = fiche.BoutonCharger->isEnabled();
        fiche.BoutonCharger->Cliquer();
        return fiche.result();
    };
    Executer("ConstruireBaseDepuisGEP1");
    EXPECT_TRUE(active);
    EXPECT_EQ(messages.Nombre(), 1u) << ::testing::PrintToString(messages.Textes());
    EXPECT_TRUE(BaseChargee(0));
    EXPECT_EQ(NomFichierBase(0), "College.vok");
}

TEST_F(CommandesEchangesTest, TheSTSWebNoticeShowsBeforeStudentImportsWhenTheInstallationAsksAndTheImportGoesOn)
{
    ASSISTANT_GEP_ENREGISTRE;
    Executer("CmdImporterNouveauxElevesGEP");
    EXPECT_EQ(messages.Nombre(), 0u);
    EcrireValeurSession("SpecificitesSTSWEB", "1");
    Executer("CmdImporterNouveauxElevesGEP");
    Executer("CmdMAJElevesGEP");
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("ficMenusSpecificitesSTSWEB"));
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("ficMenusConfirmationImportationElevesDeGEP1"));
    ASSERT_EQ(appels.size(), 3u);
    EXPECT_EQ(appels[1].Arguments[0], 4);
    EXPECT_EQ(appels[2].Arguments[0], 5);
    EXPECT_EQ(appels[2].Pause, 0) << "la mise à jour des élèves ne suspend pas les sauvegardes";
}

// A fake in-place entry, through the replaceable test and end of open entries (the list cells are not built).
bool GEntreeOuverte = false;
void InscrireEntreeFactice()
{
    static const bool inscrite = [] {
        InscrireTestEntreeEnCours([] { return GEntreeOuverte; });
        InscrireFinEntreeEnCours([](bool) { return std::exchange(GEntreeOuverte, false); });
        return true;
    }();
    (void)inscrite;
}

// The print commands run the print definitions; what they open on a shown display is tested with the
// display (ImpressionAffichageTest).
TEST_F(CommandesEchangesTest, PrintEndsAnOpenEntryAndOnlyNeedsAPrinter)
{
    InscrireEntreeFactice();
    // A machine without any printer source at all, then one with the PDF destination alone.
    std::optional<TInstallationPilotesImprimantes> pilotes;
    pilotes.emplace(std::vector<std::shared_ptr<TPiloteImprimantes>>{});
    TDefinitionImpression& definitions = DefinitionsImpression();
    TQxMenuItem* imprimer = menus->Element("CmdImprimer1");

    definitions.DrapeauHTML = true;
    GEntreeOuverte = true;
    Executer("CmdImprimer1");
    EXPECT_FALSE(GEntreeOuverte);
    EXPECT_TRUE(definitions.DrapeauHTML) << "la touche qui termine la saisie n'imprime pas";
    EXPECT_EQ(messages.Nombre(), 0u);

    Executer("CmdImprimer1");
    Executer("CmdGenerationPagesHTML");
    EXPECT_EQ(messages.Textes(), std::vector<std::string>(2, TraduireCle("FicMenusAucuneImprimante")));
    EXPECT_TRUE(imprimer->isEnabled());
    EXPECT_TRUE(definitions.DrapeauHTML);

    pilotes.reset();
    pilotes.emplace(std::vector<std::shared_ptr<TPiloteImprimantes>>{std::make_shared<TDestinationPdf>()});
    Executer("CmdImprimer1");
    EXPECT_FALSE(definitions.DrapeauHTML);
    Executer("CmdGenerationPagesHTML");
    EXPECT_TRUE(definitions.DrapeauHTML);
    EXPECT_EQ(messages.Nombre(), 2u) << "sans affichage courant, rien ne s'imprime ni ne se plaint";
    EXPECT_TRUE(imprimer->isEnabled());
    definitions.DrapeauHTML = false;
}

TEST_F(CommandesEchangesTest, WithoutAnyPrinterThePrintCommandReachesThePrintPathOnThePdfDestination)
{
    // A machine whose CUPS lists no printer: the PDF destination alone, as the printer object lists it.
    TInstallationPilotesImprimantes sansImprimante({std::make_shared<TDestinationPdf>()});
    EXPECT_EQ(Printer().Printers(), std::vector<std::string>{TDestinationPdf::NomPeripherique});
    DefinitionsImpression().DrapeauHTML = true;
    Executer("CmdImprimer1");
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_FALSE(DefinitionsImpression().DrapeauHTML) << "la commande a mené aux définitions d'impression";
}

// The change of the selected courses' print mode itself is tests/courses/StatutsExportCoursTest's.
TEST_F(CommandesEchangesTest, TheCoursePrintModeFollowsTheItemsTag)
{
    std::vector<int32_t> modes;
    for (const char* nom :
         {"CmdImprimerSeances", "CmdImprimerMonoBlocParties", "CmdImprimerMonoBlocGroupes", "CmdImprimerMonoBlocAucun"}) {
        ASSERT_NE(menus->Element(nom), nullptr) << nom;
        modes.push_back(ModeImpressionCoursDuTag(menus->Element(nom)->Tag));
    }
    EXPECT_EQ(modes, (std::vector<int32_t>{0, 5, 3, 1}));
    // Without a course selected, the command reaches the course routine: every course of none is already so.
    Executer("CmdImprimerMonoBlocParties");
    Executer("CmdImprimerSeances");
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinAffCoursImpressionMonoBlocTousLesCoursDejaBons"));
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCle("WinAffCoursImpressionSeancesTousLesCoursDejaBons"));
}

TEST_F(CommandesEchangesTest, TheSMSOrderPageOpensOnlyAWebAddressFromTheSettings)
{
    EXPECT_TRUE(AdresseCommandeSMS().empty()) << "rien dans les réglages livrés";
    EXPECT_FALSE(TableDesCommandes().Disponible("CmdImprimerCommandeSMS"));
    fs::create_directories(DossierConfigurationUtilisateur());
    const fs::path reglage = DossierConfigurationUtilisateur() / "commande-sms.txt";
    for (const auto& [ligne, attendu] :
         {std::pair<std::string, std::string>{"adresse = https://sms.exemple.fr/commande ",
                                              "https://sms.exemple.fr/commande"},
          {"adresse=file:///etc/passwd", ""},
          {"adresse=/usr/bin/xterm", ""},
          {"# adresse=https://sms.exemple.fr", ""}}) {
        std::ofstream(reglage) << ligne << "\n";
        EXPECT_EQ(AdresseCommandeSMS(), attendu) << ligne;
        EXPECT_EQ(TableDesCommandes().Disponible("CmdImprimerCommandeSMS"), !attendu.empty()) << ligne;
    }
    // A file that is no text is left out whole, and named.
    std::ofstream(reglage, std::ios::binary) << "adresse=https://sms.exemple.fr/commande\n" << '\0';
    std::string refus;
    EXPECT_EQ(AdresseCommandeSMS(&refus), "");
    EXPECT_NE(refus.find("\u00ab\u00a0" + reglage.string() + "\u00a0\u00bb est endommagé"), std::string::npos) << refus;
}

// The Options items open their group or tab once the parameter groups exist; the two hour items open the same
// page, in its printing mode for one.
TEST_F(CommandesEchangesTest, ParameterItemsOpenTheirPageAndAnErrorIsToldInFrench)
{
    // The openings are recorded in place of the window (tests/settings/ui/ shows it), so that a group can be
    // missing and an opening can fail; only "ETAB" and "PREF" exist here.
    auto& c = CrochetsDesCommandesEchanges();
    TInstallationCrochet existe(c.GroupeParametresExiste,
                                [](const std::string& g) { return g == "ETAB" || g == "PREF"; });
    vok::test::GardeValeur<bool> horaires{HorairesPourImpression, false};
    std::vector<std::pair<std::string, std::string>> ouverts;
    bool echouer = false;
    TInstallationCrochet ouvrir(c.OuvrirParametres, [&](const std::string& groupe, const std::string& onglet) {
        if (echouer)
            throw std::runtime_error("bad_alloc");
        ouverts.emplace_back(groupe, onglet);
        // The hours page opens on the printed hours or the screen's, as the item asks.
        if (onglet == "HORAIRES")
            Noter("impression", {HorairesPourImpression});
    });
    LierMenusOptions();
    Executer("CmdParamEtablissement");
    Executer("CmdHorairesImpression");
    Executer("CmdHoraires");
    Executer("CmdPreferenceCouleurs");
    // "GEN" is missing: its item keeps its design tag and opens nothing.
    EXPECT_EQ(menus->Element("Paramtresgeneraux")->Tag, 10);
    Executer("Paramtresgeneraux");
    EXPECT_EQ(ouverts, (std::vector<std::pair<std::string, std::string>>{
                           {"ETAB", ""}, {"ETAB", "HORAIRES"}, {"ETAB", "HORAIRES"}, {"PREF", "COULEURS"}}));
    EXPECT_EQ(appels, (std::vector<Appel>{{"impression", {1}, 0}, {"impression", {0}, 0}}));
    EXPECT_EQ(messages.Nombre(), 0u);

    echouer = true;
    EXPECT_NO_THROW(Executer("CmdGenerales"));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicMenusEchecOuvertureParametres"));
    EXPECT_EQ(messages.Recus[0].Texte.find("bad_alloc"), std::string::npos);
}

// Through the real window: each item opens its group and tab (a group item its current tab), the hours in
// the mode of the item; the choice of the printed hours stays for the menu's check.
TEST_F(CommandesEchangesTest, TheOptionsItemsOpenTheParametersWindowOnTheirPage)
{
    // The application object's groups, which the program makes at its start.
    TGroupesParametres groupes;
    groupes.Construire();
    struct Groupes {
        explicit Groupes(TGroupesParametres* g) { FixerGroupesParametres(g); }
        ~Groupes() { FixerGroupesParametres(nullptr); }
    } installes(&groupes);
    InfosBase(0).GestionEleves = true;
    LierMenusOptions();
    const std::pair<const char*, const char*> cas[] = {
        {"CmdIdentiteEtablissement", "ETAB/IDENT"},   {"CmdHorairesImpression", "ETAB/HORAIRES impression"},
        {"CmdHoraires", "ETAB/HORAIRES"},             {"CmdAbsence", "GEN/MOTABS"},
        {"CmdPreferences", "PREF/PAGEGEN"},           {"CmdPreferenceCouleurs", "PREF/COULEURS"},
        {"CmdPreferences", "PREF/COULEURS"},          {"CmdPlacementCoursAuto", "PLAC/PLACCOURSAUTO"},
        {"Eleve1", "FAM/FAMELEVE"},                   {"CmdParamEtablissement", "ETAB/HORAIRES"}};
    for (const auto& c : cas) {
        const std::string element = c.first;
        const std::string attendu = c.second;
        std::string vu;
        const int fenetres = vok::test::RepondreAuxModales([&] { Executer(element); }, [&](QWidget& modale) {
            auto* fiche = dynamic_cast<TFicheParametresPrincipale*>(&modale);
            ASSERT_NE(fiche, nullptr);
            vu = fiche->Groupes->GroupeCourant()->Identifiant() + "/" + fiche->OngletCourant->Identifiant() +
                 (fiche->OngletCourant->Identifiant() == "HORAIRES" && HorairesPourImpression ? " impression" : "");
            // The hours page on the panel of its item, the colours page.
            if (auto* horaires = dynamic_cast<TFicheParametreEtablissementHoraires*>(fiche->PageCourante))
                vu += horaires->PanelHorairesImprimees->isVisible() == HorairesPourImpression ? "" : " autre panneau";
            else if (fiche->OngletCourant->Identifiant() == "HORAIRES")
                vu += " sans page";
            if (fiche->OngletCourant->Identifiant() == "COULEURS" &&
                dynamic_cast<TFrameParametrePreferencesCouleurs*>(fiche->PageCourante) == nullptr)
                vu += " sans page";
            fiche->BtnFermer->Cliquer();
        });
        EXPECT_EQ(fenetres, 1) << element;
        EXPECT_EQ(vu, attendu) << element;
    }
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
    HorairesPourImpression = false;
}

// The half-board, mid-day and breaks items open their pages: four service rows on the six-hour strip, the week
// grid with its two bars of the break, then the week grid with one yellow bar for the one break that is on.
TEST_F(CommandesEchangesTest, TheHalfBoardMidDayAndBreaksItemsOpenTheirPages)
{
    TGroupesParametres groupes;
    groupes.Construire();
    struct Groupes {
        explicit Groupes(TGroupesParametres* g) { FixerGroupesParametres(g); }
        ~Groupes() { FixerGroupesParametres(nullptr); }
    } installes(&groupes);
    // A morning of four places, room for its break.
    TypeInfosBase& infos = InfosBase(0);
    ASSERT_GE(infos.NombrePlacesParJour, 8);
    infos.MiJournee.DebutMiJournee = 4;
    infos.MiJournee.DebutApresMidi = 5;
    infos.RecreationMatin = true;
    infos.PlaceRecreationMatin = 255;
    LierMenusOptions();
    std::vector<std::string> vus;
    for (const char* element : {"CmdDemipension", "CmdMiJournee", "CmdInterclasses"}) {
        vok::test::RepondreAuxModales([&] { Executer(element); }, [&](QWidget& modale) {
            auto* fiche = dynamic_cast<TFicheParametresPrincipale*>(&modale);
            ASSERT_NE(fiche, nullptr);
            QWidget* page = fiche->PageCourante;
            if (auto* dp = dynamic_cast<TFicheParametreEtablissementDemiPension*>(page)) {
                int rangees = 0;
                for (QWidget* rangee : dp->Demipension)
                    rangees += rangee->isVisible() ? 1 : 0;
                vus.push_back("demi-pension " + std::to_string(rangees));
            } else if (auto* mi = dynamic_cast<TFicheParametreEtablissementMiJournee*>(page)) {
                vus.push_back("mi-journée " + std::to_string(int(mi->PanelBarreDemiJournee->isVisible()) +
                                                             int(mi->PanelFinDP->isVisible())));
            } else if (auto* re = dynamic_cast<TFicheParametreEtablissementRecreations*>(page)) {
                vus.push_back("récréations " + std::to_string(int(re->BarreICMatin->isVisible()) +
                                                              int(re->BarreICApresMidi->isVisible())));
            }
            fiche->BtnFermer->Cliquer();
        });
    }
    EXPECT_EQ(vus, (std::vector<std::string>{"demi-pension 4", "mi-journée 2", "récréations 1"}));
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
}

TEST_F(CommandesEchangesTest, OpeningTheOptionsMenuHidesTheCourseAndCouncilWindows)
{
    // The course sheet and the council window, both shown, are hidden for real.
    struct FichesLiberees {
        ~FichesLiberees()
        {
            LibererFicheCours();
            LibererFicheConseils();
        }
    } fin;
    CreerFicheCours();
    FicheCours()->show();
    ASSERT_TRUE(FicheCoursVisible());
    FicheConseils().show();
    ASSERT_TRUE(FicheConseils().isVisible());
    LierMenusOptions();
    QMenu* options = menus->Element("Options1")->SousMenu();
    ASSERT_NE(options, nullptr);
    emit options->aboutToShow();
    EXPECT_FALSE(FicheCoursVisible());
    EXPECT_FALSE(FicheConseils().isVisible());
}

// A window that refuses a change of language while it lives (one with an entry under way).
struct FenetreRefusantLaLangue : INotifiableChangementDeLangue {
    FenetreRefusantLaLangue() { TChangementDeLangue::Inscrire(this); }
    ~FenetreRefusantLaLangue() { TChangementDeLangue::Desinscrire(this); }
    bool PreparerChangementDeLangue(THandleModule) override { return false; }
    void AppliquerChangementDeLangue(THandleModule) override {}
};

TEST_F(CommandesEchangesTest, ALanguageChangeChecksTheLanguageInForceAndARefusedOneSaysWhy)
{
    ASSERT_EQ(LangueDuModule(), 1036);
    menus->CocherLangue(1036);
    TQxMenuItem* francais = menus->Element("CmdLangueFrancaisFrance");
    TQxMenuItem* italien = menus->Element("CmdLangueItalienItalie");
    // As the user clicks: the item checks itself before its command runs. The shipped languages have only
    // the French module, which stands for every other: the check goes back to French.
    italien->trigger();
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
    EXPECT_FALSE(italien->isChecked());
    EXPECT_TRUE(francais->isChecked());

    {
        FenetreRefusantLaLangue fenetre;
        italien->trigger();
    }
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("FicMenusEchecChangementDeLangue")});
    EXPECT_FALSE(italien->isChecked());
    EXPECT_TRUE(francais->isChecked());
    EXPECT_EQ(LangueDuModule(), 1036);
}

TEST_F(CommandesEchangesTest, DebugChecksRunTheModelsChecksAndTheEmptyOnesKeepTheirItems)
{
    Executer("CmdVerifierRelationsCours");
    Executer("CmdToutVerifier");
    EXPECT_EQ(messages.Textes(), std::vector<std::string>(2, TraduireCle("FicMenusVerificationSansErreur")));
    // The overlap check does nothing, like the other debug commands without work.
    for (const char* vide : {"CmdVerifSuperpositionCours", "CmdDbgCalculTraces"}) {
        EXPECT_TRUE(TableDesCommandes().Disponible(vide)) << vide;
        Executer(vide);
    }
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(TableDesCommandes().Disponible("CmdExporterVersCLOEE"));
    // The display test harness and its stop command.
    EXPECT_TRUE(TableDesCommandes().Disponible("cmdTestAffichageLancer"));
    EXPECT_TRUE(TableDesCommandes().Disponible("cmdTestAffichageStopperCh"));
}

TEST_F(CommandesEchangesTest, TheLetterFileCommandOutsideTheFormLetterDisplayOnlyTellsWhy)
{
    // The letters folder of the test's own: the command writes the missing default templates there.
    vok::test::GardeValeur<std::string> modeles{DossierCourrierChoisi(), (dossiers.Dossier / "Courrier").string()};
    std::filesystem::create_directories(dossiers.Dossier / "Courrier");
    const std::filesystem::path defaut = dossiers.Dossier / "Courrier" / FichiersLettresTypeParDefaut()[0];
    std::string chemin = "VOK/MAT/LISTE";
    TInstallationCrochet affichage(CrochetsDesCommandesEchanges().CheminAffichageCourant, [&] { return chemin; });
    Executer("cmdCreationLettreTypeDefautManquante");
    EXPECT_FALSE(std::filesystem::exists(defaut));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, "Lancement de la commande impossible");
    chemin = "COUR/LETSMSTYPE/LET";
    Executer("cmdCreationLettreTypeDefautManquante");
    EXPECT_TRUE(std::filesystem::exists(defaut));
    EXPECT_EQ(messages.Nombre(), 1u);
}

// The earlier generation of the teaching sessions asks first, naming the selection or the extraction.
TEST_F(CommandesEchangesTest, TheOldGroupGenerationAsksThenWorksOnTheSelectionOrTheExtraction)
{
    // An extracted course of two teachers in "Simple" mode: the generation on the extraction makes it a father.
    ASSERT_TRUE(CreerProfesseur("UN", ""));
    const uint32_t prof1 = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(CreerProfesseur("DEUX", ""));
    const uint32_t prof2 = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    TCours modele{};
    InitialiserCours(modele);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation));
    const uint32_t cours = CoursCourant();
    for (auto [genre, ressource] : {std::pair{GenreRessource::Professeur, prof1},
                                    std::pair{GenreRessource::Professeur, prof2},
                                    std::pair{GenreRessource::Classe, classe}})
        ASSERT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, TypeDomaineHebdomadaire::Toutes()));
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, cours));
    t->Duree = 2;
    t->Place = NONPLACE();
    t->Etat = EtatCours::NonPlace;
    t->ModeRepartition = 1;
    t->DansDomaine = 1;
    t->EstExtrait = 1;
    ASSERT_TRUE(XiModifier(t));
    RestaurerSelectionCours({}, &ContexteCoursCourant());

    messages.Repondre({ResultatMessage::Non, ResultatMessage::Oui, ResultatMessage::Oui});
    Executer("cmdOldGenererSelection");
    EXPECT_EQ(ParenteCoursDe(cours), ParenteCours::Simple) << "refused";
    Executer("cmdOldGenererSelection");
    EXPECT_EQ(ParenteCoursDe(cours), ParenteCours::Simple) << "the course is not selected";
    Executer("cmdOldGenererExtraction");
    EXPECT_EQ(ParenteCoursDe(cours), ParenteCours::Pere);
    EXPECT_EQ(ListerCoursFils(cours).size(), 2u);
    ASSERT_EQ(messages.Nombre(), 3u);
    EXPECT_NE(messages.Recus[0].Texte.find(TraduireCle("FicMenusVousAllezPersonnaliserSelection")), std::string::npos);
    EXPECT_NE(messages.Recus[2].Texte.find(TraduireCle("FicMenusVousAllezPersonnaliserExtraction")), std::string::npos);
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    RestaurerSelectionCours({}, &ContexteCoursCourant());
}

} // namespace

// The STS-Web viewer's item opens its dialog; the pages of the chosen file go to the user's folder and the
// browser is given the menu page.
TEST_F(CommandesEchangesTest, TheSTSWebViewerItemShowsTheChosenFileInTheBrowser)
{
    const fs::path document = dossiers.Dossier / "STS_EDT.xml";
    vok::test::EcrireFichier(document, "<?xml version=\"1.0\"?>\n<STS_EDT><DONNEES><DIVISION CODE=\"6A\"/></DONNEES></STS_EDT>\n");
    std::vector<QUrl> ouvertes;
    TInstallationCrochet<std::function<bool(const QUrl&)>> navigateur(
        CrochetsDuCadreEditeur().OuvrirUrl, [&](const QUrl& url) {
            ouvertes.push_back(url);
            return true;
        });
    for (const char* nom : {"STSWEBVisualiserXML", "STSWEBVisualiser"})
        if (menus->Element(nom) != nullptr) {
            vok::test::RepondreAuxModales([&] { Executer(nom); }, [&](QWidget& modale) {
                auto* fiche = dynamic_cast<TFicheVisionneurSTSWeb*>(&modale);
                ASSERT_NE(fiche, nullptr);
                fiche->EditPath->setText(QString::fromStdString(document.string()));
                QTest::mouseClick(fiche->BtnVisionner, Qt::LeftButton);
            });
            break;
        }
    ASSERT_EQ(ouvertes.size(), 1u);
    const fs::path menu = ouvertes[0].toLocalFile().toStdString();
    EXPECT_EQ(menu, dossiers.Dossier / "donnees" / "vok" / "visionneur-stsweb" / "menu.html");
    EXPECT_NE(vok::test::LireFichier(menu.parent_path() / "donnees.html").find("6A"), std::string::npos);
    EXPECT_EQ(messages.Nombre(), 0u);
}

// The clipboard item opens the column import window over the clipboard's text, the automatic save paused while
// it is open; an empty clipboard opens nothing.
TEST_F(CommandesEchangesTest, TheClipboardImportItemOpensTheImportWindowOverItsText)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("LAT\tLatin\r\nGREC\tGrec ancien"));
    int32_t pause = -1;
    int32_t colonnes = 0;
    const int fenetres = vok::test::RepondreAuxModales([&] { Executer("CmdImporterPressePapier"); }, [&](QWidget& modale) {
        auto* fiche = dynamic_cast<TFicheImportationEnColonnes*>(&modale);
        ASSERT_NE(fiche, nullptr);
        pause = ProfondeurPauseSauvegarde();
        colonnes = fiche->CorrespondanceFichier() != nullptr ? fiche->CorrespondanceFichier()->Nombre() : 0;
        fiche->BtnFermer->Cliquer();
    });
    EXPECT_EQ(fenetres, 1);
    EXPECT_GT(pause, 0);
    EXPECT_EQ(colonnes, 2);
    EXPECT_EQ(ProfondeurPauseSauvegarde(), 0);
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(vok::test::RepondreAuxModales([] { CrochetsDesCommandesEchanges().ImporterEnColonnes(true); },
                                            [](QWidget& modale) { modale.close(); }),
              0);
}
