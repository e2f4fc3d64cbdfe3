#include "shell/Preferences.h"

#include "datafile/EtatBase.h"
#include "datafile/FichiersBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/files/Proprietes.h"
#include "framework/files/QxStream.h"
#include "framework/files/SauvegardeurTLV.h"
#include "framework/base/Streams.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/ExtractionCours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinAffRessource.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/plannings/ChainesOptionsPlannings.h"
#include "printing/ui/VclPrStp.h"
#include "settings/PreferencesUtilisateur.h"
#include "shell/workgroups/AffichagesApplication.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/UtilisateurOrdinaire.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace test_preferences {

using I = ItemPreferences;
using namespace octets;

// Non-default values in every preference that the file keeps.
void PreferencesChangees()
{
    TPreferencesUtilisateur& p = PreferencesUtilisateur();
    p.NePasDepositionnerCoursVerrouilles = true;
    p.EtatCoursPosesALaMain = 1;
    p.ArretAuPremierEchec = true;
    p.DeplacerCoursVerrouilles = false;
    FixerCheminDernierAffichage("VOK.CLA.VOK");
    p.AfficherConfirmations = false;
    ModifierSaisieDureesEnMinutes(false);
    p.AfficherAProposEnregistrerSous = true;
    p.PreferenceReservee = true;
    p.AfficherOngletRepartition = true;
    p.NePlusSignalerCalendriersAnciennesBases = true;
    p.NePlusDemanderModeRepartition = true;
    p.OptionsGrilleParGenre = {true, false, true, false, true};
    p.ListesStatistiquesParGenre = {false, true, false, true, false};
    p.ModesCoursParRessource = {7, -3, 0x01020304};
    p.OptionsAbsences = {1, 2, 3, 4, 5, 6, 7, 8};
    p.AffichageNomParties = 0;
    p.NePlusDemanderValidationRepartition = true;
    p.NommerGroupesCommeGEP = true;
    p.NePasDepositionnerRencontresVerrouillees = true;
    p.DeplacerRencontresVerrouillees = false;
    p.EtatRencontresPoseesALaMain = 1;
    p.ImprimerNomBase = true;
    p.AfficherUniquementContraintesClasse = true;
    p.HauteurFenetreCoherence = 600;
    p.LargeurFenetreCoherence = 800;
    p.OptionsFenetreCoherence = 15;
    p.OptionsDialogueCalcul = 0x55;
    p.AfficherPonderationsNulles = false;
    p.FiltreCoursServices = false;
    p.NePasAnnulerCoursGenants = true;
}

void VerifierChangees()
{
    const TPreferencesUtilisateur& p = PreferencesUtilisateur();
    EXPECT_TRUE(p.NePasDepositionnerCoursVerrouilles);
    EXPECT_EQ(p.EtatCoursPosesALaMain, 1);
    EXPECT_TRUE(p.ArretAuPremierEchec);
    EXPECT_FALSE(p.DeplacerCoursVerrouilles);
    EXPECT_EQ(CheminDernierAffichage(), "VOK.CLA.VOK");
    EXPECT_FALSE(p.AfficherConfirmations);
    EXPECT_FALSE(SaisieDureesEnMinutes());
    EXPECT_EQ(TOutilDuree::ModeAffichage, 1);
    EXPECT_TRUE(p.AfficherAProposEnregistrerSous);
    EXPECT_TRUE(p.PreferenceReservee);
    EXPECT_TRUE(p.AfficherOngletRepartition);
    EXPECT_TRUE(p.NePlusSignalerCalendriersAnciennesBases);
    EXPECT_TRUE(p.NePlusDemanderModeRepartition);
    EXPECT_EQ(p.OptionsGrilleParGenre, (std::array<bool, 5>{true, false, true, false, true}));
    EXPECT_EQ(p.ListesStatistiquesParGenre, (std::array<bool, 5>{false, true, false, true, false}));
    EXPECT_EQ(p.ModesCoursParRessource, (std::array<int32_t, 3>{7, -3, 0x01020304}));
    EXPECT_EQ(p.OptionsAbsences, (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(p.AffichageNomParties, 0);
    EXPECT_TRUE(p.NePlusDemanderValidationRepartition);
    EXPECT_TRUE(p.NommerGroupesCommeGEP);
    EXPECT_TRUE(p.NePasDepositionnerRencontresVerrouillees);
    EXPECT_FALSE(p.DeplacerRencontresVerrouillees);
    EXPECT_EQ(p.EtatRencontresPoseesALaMain, 1);
    EXPECT_TRUE(p.ImprimerNomBase);
    EXPECT_TRUE(p.AfficherUniquementContraintesClasse);
    EXPECT_EQ(p.HauteurFenetreCoherence, 600);
    EXPECT_EQ(p.LargeurFenetreCoherence, 800);
    EXPECT_EQ(p.OptionsFenetreCoherence, 15);
    EXPECT_EQ(p.OptionsDialogueCalcul, 0x55);
    EXPECT_FALSE(p.AfficherPonderationsNulles);
    EXPECT_FALSE(p.FiltreCoursServices);
    EXPECT_TRUE(p.NePasAnnulerCoursGenants);
}

std::string Ecrire()
{
    TMemoryStream flux;
    EXPECT_TRUE(EcrirePreferences(&flux));
    return std::string(reinterpret_cast<const char*>(flux.Memory()), flux.Octets().size());
}

// True when the file read whole (an older file's missing last items included).
bool Lire(const std::string& octets)
{
    TMemoryStream flux;
    flux.Write(octets.data(), static_cast<int32_t>(octets.size()));
    flux.SetPosition(0);
    return LirePreferences(&flux);
}

std::string Bloc(std::initializer_list<uint8_t> octets)
{
    std::string s(4, '\0');
    PutU32(reinterpret_cast<uint8_t*>(s.data()), static_cast<uint32_t>(octets.size()));
    for (uint8_t o : octets)
        s.push_back(static_cast<char>(o));
    return s;
}

// Where the items of fixed size lie: the magic, then each item's 4-byte size and bytes.
constexpr size_t DebutVersion = 2, DebutResume = DebutVersion + 4 + 272, DebutItem4 = DebutResume + 4 + 64;
constexpr size_t DebutItem5 = DebutItem4 + 5;

class Preferences : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        PreferencesUtilisateurParDefaut();
    }
    void TearDown() override
    {
        PreferencesUtilisateurParDefaut();
        EcolePlacement::TearDown();
    }

    static bool ExtraitProf(uint32_t n) { return RessourceExtraite(GenreRessource::Professeur, n); }
};

TEST_F(Preferences, EveryPreferenceComesBack)
{
    PreferencesChangees();
    const std::string fichier = Ecrire();
    PreferencesUtilisateurParDefaut();
    EXPECT_TRUE(Lire(fichier));
    VerifierChangees();
}

TEST_F(Preferences, TheFileOpensOnItsMagicVersionAndGridSummary)
{
    const std::string f = Ecrire();
    const auto* o = reinterpret_cast<const uint8_t*>(f.data());
    ASSERT_GT(f.size(), DebutItem5 + 5);
    EXPECT_EQ(GetU16(o), 0xDAED);
    EXPECT_EQ(GetU32(o + DebutVersion), 272u);
    EXPECT_EQ(o[DebutVersion + 4], 3);
    EXPECT_EQ(f.substr(DebutVersion + 5, 3), "VOK");
    EXPECT_EQ(GetU32(o + DebutVersion + 4 + 256), 13u);
    EXPECT_EQ(GetU32(o + DebutResume), 64u);
    // Places a day, days, hours a day; the rest zero.
    EXPECT_EQ(GetU16(o + DebutResume + 4), 8);
    EXPECT_EQ(GetU16(o + DebutResume + 6), 5);
    EXPECT_EQ(GetU16(o + DebutResume + 8), 4);
    EXPECT_EQ(f.substr(DebutResume + 10, 58), std::string(58, '\0'));
    // Items 4 and 5: one byte each, with their size.
    EXPECT_EQ(f.substr(DebutItem4, 10), Bloc({0}) + Bloc({3}));
}

// A file that cannot be read gives every preference, and every mark, its default.
TEST_F(Preferences, DamagedFilesGiveTheDefaultsFromTheFailingItemOn)
{
    PreferencesChangees();
    const std::string bon = Ecrire();
    struct Cas {
        const char* nom;
        std::string fichier;
        bool item4Lu; // the item before the fault
        bool abime;   // told as damaged, not taken for an older file
    };
    std::string majeure12 = bon;
    majeure12[DebutVersion + 4 + 256] = 12;
    std::string item5Court = bon.substr(0, DebutItem5) + Bloc({1, 1}) + bon.substr(DebutItem5 + 5);
    std::string magique = bon;
    magique[0] = '\xEE';
    const Cas cas[] = {
        {"vide", "", false, true},
        {"magique 0xDAEE", magique, false, true},
        {"version 12", majeure12, false, false},
        {"item 5 de longueur 2", item5Court, true, true},
        {"coupé dans l'item 5", bon.substr(0, DebutItem5 + 2), true, true},
        {"finissant après l'item 4", bon.substr(0, DebutItem5), true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PreferencesChangees();
        ASSERT_TRUE(ExtraireRessource(GenreRessource::Professeur, prof1, false));
        EXPECT_EQ(Lire(c.fichier), !c.abime);
        const TPreferencesUtilisateur& p = PreferencesUtilisateur();
        EXPECT_EQ(p.NePasDepositionnerCoursVerrouilles, c.item4Lu);
        EXPECT_EQ(p.EtatCoursPosesALaMain, 3);
        EXPECT_TRUE(p.DeplacerCoursVerrouilles);
        EXPECT_TRUE(SaisieDureesEnMinutes());
        EXPECT_EQ(p.ModesCoursParRessource, (std::array<int32_t, 3>{2, 2, 1}));
        EXPECT_TRUE(p.FiltreCoursServices);
        EXPECT_FALSE(p.NePasAnnulerCoursGenants);
        EXPECT_EQ(CheminDernierAffichage(), CheminAffichageParDefaut());
        EXPECT_TRUE(ExtraitProf(prof1));
    }
}

// Where the blocks of some owners start in the file written while it stands, the owners' own routines still
// writing them.
class PositionsItems {
public:
    explicit PositionsItems(std::initializer_list<ItemPreferences> items)
    {
        for (ItemPreferences item : items) {
            const ProprietairePreferences proprietaire = ProprietaireDePreferences(item);
            EXPECT_TRUE(proprietaire.Ecrire) << int(item);
            FInstallations.push_back(std::make_unique<TInstallationCrochet<ProprietairePreferences>>(
                ProprietaireDePreferences(item),
                ProprietairePreferences{proprietaire.Lire,
                                        [this, item, proprietaire](TBinaryFormatterWithSize& f) {
                                            Debut[item] = size_t(f.Flux().Position());
                                            return proprietaire.Ecrire(f);
                                        },
                                        proprietaire.Defaut}));
        }
    }
    std::map<ItemPreferences, size_t> Debut;

private:
    std::vector<std::unique_ptr<TInstallationCrochet<ProprietairePreferences>>> FInstallations;
};

// The sized blocks of a chain from `debut`, one after the other; the end of the last.
size_t BlocsDeTailles(const std::string& f, size_t debut, std::initializer_list<uint32_t> tailles)
{
    for (uint32_t taille : tailles) {
        EXPECT_LE(debut + 4, f.size());
        if (debut + 4 > f.size())
            return f.size();
        EXPECT_EQ(GetU32(reinterpret_cast<const uint8_t*>(f.data()) + debut), taille) << "au rang " << debut;
        debut += 4 + taille;
    }
    return debut;
}

// The printers' stored settings, the two chains of planning blocks and the print forms' option sets are items 47,
// 48, 49 and 61 of the file, in their layouts; what they held comes back when the file is read.
TEST_F(Preferences, ThePrintSettingsAndTheFormsOptionsGoWithThePreferencesInTheirLayout)
{
    TInstallationPilotesImprimantes pdf({std::make_shared<TDestinationPdf>()});
    // The blocks as a base just loaded has them, which a read takes as they are.
    ReinitialiserOptionsPlannings();
    ReinitialiserOptionsImpressionsSecondaires(false);
    TDefinitionImpression& d = DefinitionsImpression();
    d.LibererOptions();
    d.OptionsDe("ListeMatiere")->Ajouter("Marge", ValeurEntier(7));
    PreferencesChangees();
    std::string f;
    PositionsItems positions{I::Imprimante, I::DefinitionsImpression1, I::DefinitionsImpression2, I::LettresTypes,
                             I::DefinitionsImpressionApplication};
    f = Ecrire();
    auto& debut = positions.Debut;
    ASSERT_EQ(debut.size(), 5u);
    // 47: no printer holds stored settings yet: the count 0 alone.
    EXPECT_EQ(f.substr(debut[I::Imprimante], 8), Bloc({0, 0, 0, 0}));
    // 48: the second chain of planning blocks; 49: the first, then the letter templates.
    EXPECT_EQ(debut[I::DefinitionsImpression1], debut[I::Imprimante] + 8);
    EXPECT_EQ(BlocsDeTailles(f, debut[I::DefinitionsImpression1], {3580, 3580, 864}), debut[I::DefinitionsImpression2]);
    EXPECT_EQ(BlocsDeTailles(f, debut[I::DefinitionsImpression2], {3580, 4612, 2680, 876, 864, 4612, 908, 3580}),
              debut[I::LettresTypes]);
    // 61, after items 58 to 60, the last of the file: the TLV tree "PropsImpression".
    const size_t item61 = debut[I::DefinitionsImpressionApplication];
    EXPECT_EQ(f.substr(item61 - 15, 15), Bloc({0}) + Bloc({0}) + Bloc({1}));
    EXPECT_EQ(f.substr(item61, 6), "TLVtlv");
    TProprietes arbre;
    TMemoryStream tlv(std::vector<uint8_t>(f.begin() + std::ptrdiff_t(item61), f.end()));
    ASSERT_EQ(TSauvegardeurTLV::LireTLV(arbre, tlv), 0);
    EXPECT_EQ(tlv.Position(), int64_t(f.size() - item61));
    EXPECT_EQ(arbre.LireEntier("PropsImpression.ListeMatiere.Marge", 0), 7);
    EXPECT_TRUE(arbre.Existe("PropsImpression.PropsImpressionCommunes"));

    // A printer's stored settings in item 47 and a byte of the first chain's fourth block, read, and written again
    // as they were; the option sets of the file replace those in force.
    TReglagesImprimante reglages;
    reglages.Peripherique = TDestinationPdf::NomPeripherique;
    reglages.Champs = ChampsReglages::Orientation | ChampsReglages::Copies;
    reglages.Orientation = 2;
    reglages.Copies = 3;
    const std::vector<uint8_t> octets = reglages.Octets();
    std::string bloc(4, '\0');
    PutU32(reinterpret_cast<uint8_t*>(bloc.data()), uint32_t(octets.size()));
    bloc.append(octets.begin(), octets.end());
    const std::string imprimante = Bloc({1, 0, 0, 0}) + Bloc({uint8_t(octets.size()), 0, 0, 0}) + bloc;
    const size_t ficPrSp1 = debut[I::DefinitionsImpression2] + 4 * 4 + 3580 + 4612 + 2680 + 10;
    std::string modifie = f;
    modifie[ficPrSp1] = '\x5A';
    modifie = modifie.substr(0, debut[I::Imprimante]) + imprimante + modifie.substr(debut[I::Imprimante] + 8);
    d.LibererOptions();
    d.OptionsDe("VOKSalle")->Ajouter("Actif", ValeurBooleen(true));
    PreferencesUtilisateurParDefaut();
    EXPECT_TRUE(Lire(modifie));
    VerifierChangees();
    EXPECT_EQ(OptionsFicPrSp1()[10], 0x5A);
    ASSERT_NE(d.OptionsDe("ListeMatiere"), nullptr);
    EXPECT_EQ(d.OptionsDe("ListeMatiere")->LireEntier("Marge", 0), 7);
    const auto noms = d.NomsOptions();
    EXPECT_TRUE(std::find(noms.begin(), noms.end(), std::pair<std::string, bool>{"VOKSalle", false}) != noms.end())
        << "freed before the read";
    EXPECT_EQ(Ecrire(), modifie);
    EXPECT_EQ(VokPrinter().CountStoredSettings(), 1);

    // A file that stops before item 61 leaves every form its first-use options.
    PreferencesUtilisateurParDefaut();
    EXPECT_TRUE(Lire(modifie.substr(0, item61 + imprimante.size() - 8)));
    EXPECT_FALSE(d.OptionsDe("ListeMatiere")->Existe("Marge"));
    d.LibererOptions();
}

// The printer settings changed in the printer choice dialog are item 47 of the file written when the base is saved,
// in their layout; the printer starts from them at the next start. A file of the earlier program, whose item 47 is
// the count 0 alone, still reads whole and leaves the driver's settings.
TEST_F(Preferences, ThePrinterSettingsChangedInTheDialogComeBackAtTheNextStart)
{
    vok::test::DossierTemporaire dossier{"vok-preferences"};
    ASSERT_TRUE(FixerNomBaseCourante((dossier / "College.vok").string()));
    const auto demarrer = [] {
        auto pilote = std::make_shared<vok::test::ImprimanteFactice>();
        return std::make_pair(pilote, std::make_unique<TInstallationPilotesImprimantes>(
                                          std::vector<std::shared_ptr<TPiloteImprimantes>>{
                                              pilote, std::make_shared<TDestinationPdf>()}));
    };
    auto [pilote, installation] = demarrer();
    PreferencesChangees();
    std::map<ItemPreferences, size_t> debut;
    const auto ecrire = [&debut] {
        PositionsItems positions{I::Imprimante, I::DefinitionsImpression1};
        EcrireConfigurationBase();
        debut = positions.Debut;
        return vok::test::LireFichier(NomConfigurationBase());
    };
    const std::string ancien = ecrire();
    ASSERT_EQ(debut.size(), 2u);
    EXPECT_EQ(ancien.substr(debut[I::Imprimante], 8), Bloc({0, 0, 0, 0})) << "rien de changé : le nombre 0 seul";

    pilote->Editer = [](TReglagesImprimante& r) {
        r.Orientation = 2;
        r.CodePapier = 11;
        r.Copies = 4;
    };
    {
        TFicheCnfImpression fiche;
        fiche.show();
        QTest::mouseClick(fiche.BoutonConfigurer, Qt::LeftButton);
        QTest::mouseClick(fiche.BoutonFermer, Qt::LeftButton);
    }
    const std::string nouveau = ecrire();
    const std::string valeur = std::string("Salle des professeurs") + '\0' +
                               std::string("\x01\x00"              // format
                                           "\x03\x81\x00\x00"      // orientation, paper, copies, collate
                                           "\x02\x00"              // landscape
                                           "\x0B\x00"              // A5
                                           "\x00\x00\x00\x00"      // the code's length and width
                                           "\x04\x00"              // copies
                                           "\x02\x00\x01\x00\x00\x00" // colour, one side, not collated
                                           "\x00",                 // no form name
                                           23);
    ASSERT_EQ(valeur.size(), 45u);
    const std::string item47 = Bloc({1, 0, 0, 0}) + Bloc({45, 0, 0, 0}) + std::string("\x2D\0\0\0", 4) + valeur;
    EXPECT_EQ(nouveau.substr(debut[I::Imprimante], item47.size()), item47);
    EXPECT_EQ(debut[I::DefinitionsImpression1], debut[I::Imprimante] + item47.size());

    // The next start: the printers afresh, the base's settings file read.
    installation.reset();
    std::tie(pilote, installation) = demarrer();
    PreferencesUtilisateurParDefaut();
    ASSERT_TRUE(LireConfigurationBase());
    VerifierChangees();
    EXPECT_EQ(VokPrinter().PrinterIndex(), 0);
    EXPECT_EQ(VokPrinter().Orientation(), 1);
    EXPECT_EQ(VokPrinter().Copies(), 4);
    int32_t largeur = 0, longueur = 0;
    std::string papier;
    VokPrinter().GetPaperInfo(largeur, longueur, papier);
    EXPECT_EQ(papier, "A5 148 x 210 mm");
    // Written again as it was read (the other items hold what earlier tests of this program left in force).
    EXPECT_EQ(ecrire().substr(debut[I::Imprimante], item47.size()), item47) << "écrit de nouveau tel quel";

    // The earlier file.
    installation.reset();
    std::tie(pilote, installation) = demarrer();
    vok::test::EcrireFichier(NomConfigurationBase(), ancien);
    PreferencesUtilisateurParDefaut();
    ASSERT_TRUE(LireConfigurationBase());
    VerifierChangees();
    EXPECT_EQ(VokPrinter().Orientation(), 0);
    EXPECT_EQ(VokPrinter().Copies(), 1);
    EXPECT_EQ(VokPrinter().CountStoredSettings(), 0);
    FixerNomBaseCourante("");
}

// A file written before the print items were kept goes on with the letter templates where the printers' settings
// would start: it is read whole, nothing counted as damage, every later item kept.
TEST_F(Preferences, AFileWrittenBeforeThePrintItemsKeepsItsLaterItems)
{
    std::string ancien;
    {
        using Sans = TInstallationCrochet<ProprietairePreferences>;
        Sans imprimante{ProprietaireDePreferences(I::Imprimante), ProprietairePreferences{}};
        Sans premiere{ProprietaireDePreferences(I::DefinitionsImpression1), ProprietairePreferences{}};
        Sans seconde{ProprietaireDePreferences(I::DefinitionsImpression2), ProprietairePreferences{}};
        Sans definitions{ProprietaireDePreferences(I::DefinitionsImpressionApplication), ProprietairePreferences{}};
        PreferencesChangees();
        ancien = Ecrire();
    }
    PreferencesUtilisateurParDefaut();
    EXPECT_TRUE(Lire(ancien));
    VerifierChangees();
}

// A file of 13.0.2 has no item 60: item 61 is read right after item 59.
TEST_F(Preferences, AnOlderFileReadsItem61AfterItem59)
{
    // An owner of the test's stands for the print definitions' tree: it writes nothing and reads one byte.
    uint8_t lu = 0;
    TInstallationCrochet proprietaire{ProprietaireDePreferences(I::DefinitionsImpressionApplication),
                                      ProprietairePreferences{[&](TBinaryFormatterWithSize& f) {
                                                                  return f.LireBloc(&lu, 1) == 1;
                                                              },
                                                              nullptr, [](bool) {}}};
    PreferencesChangees();
    std::string fichier = Ecrire();
    fichier.resize(fichier.size() - 5);
    fichier[DebutVersion + 4 + 264] = 2; // release 2
    fichier += Bloc({0x2A});
    EXPECT_TRUE(Lire(fichier));
    EXPECT_FALSE(PreferencesUtilisateur().NePasAnnulerCoursGenants);
    EXPECT_FALSE(PreferencesUtilisateur().FiltreCoursServices);
    EXPECT_EQ(lu, 0x2A);
    // The version read is kept for the option sets of the file; a current file gives the program's again.
    EXPECT_TRUE(VersionAnterieureA(VersionPreferences(), 13, 0, 3, 0, 3));
    PreferencesChangees();
    EXPECT_TRUE(Lire(Ecrire()));
    EXPECT_FALSE(VersionAnterieureA(VersionPreferences(), 13, 0, 5, 7, 4));
}

// The column export's settings tree goes with the preferences; a file written before that block existed keeps
// every later item.
TEST_F(Preferences, TheColumnExportTreeComesBackAndAnOlderFileWithoutItKeepsItsLaterItems)
{
    auto& arbre = PreferencesUtilisateur().OptionsExportColonnes;
    ASSERT_TRUE(ProprietaireDePreferences(I::OptionsExportColonnes).Lire) << "the export window enters its block";
    const auto poser = [&] {
        if (!arbre)
            arbre = std::make_unique<TProprietes>();
        arbre->Remplacer("SEPARATEUR", ValeurChaine("|"));
    };
    PreferencesChangees();
    poser();
    const std::string fichier = Ecrire();
    PreferencesUtilisateurParDefaut();
    EXPECT_TRUE(Lire(fichier));
    VerifierChangees();
    ASSERT_TRUE(arbre);
    EXPECT_EQ(arbre->LireChaine("SEPARATEUR", ""), "|");

    std::string ancien;
    {
        TInstallationCrochet sansBloc{ProprietaireDePreferences(I::OptionsExportColonnes), ProprietairePreferences{}};
        PreferencesChangees();
        ancien = Ecrire();
    }
    PreferencesUtilisateurParDefaut();
    poser();
    EXPECT_TRUE(Lire(ancien));
    VerifierChangees();
    EXPECT_FALSE(arbre && arbre->Existe("SEPARATEUR"));
}

TEST_F(Preferences, AFileCutInsideAnOwnersBlockKeepsWhatCameBefore)
{
    // Recorders in front of the list columns' own routines, which still run: where their block starts, and
    // how often their defaults are taken.
    int64_t debut = 0;
    int defauts = 0;
    const ProprietairePreferences colonnes = ProprietaireDePreferences(I::ColonnesListes);
    TInstallationCrochet proprietaire{
        ProprietaireDePreferences(I::ColonnesListes),
        ProprietairePreferences{colonnes.Lire,
                                [&](TBinaryFormatterWithSize& f) {
                                    debut = f.Flux().Position();
                                    return colonnes.Ecrire(f);
                                },
                                [&](bool flux) {
                                    ++defauts;
                                    colonnes.Defaut(flux);
                                }}};
    PreferencesChangees();
    std::string fichier = Ecrire();
    ASSERT_GT(debut, 0);
    fichier.resize(static_cast<size_t>(debut) + 6);
    EXPECT_FALSE(Lire(fichier));
    const TPreferencesUtilisateur& p = PreferencesUtilisateur();
    EXPECT_EQ(p.AffichageNomParties, 0); // item 21, read
    EXPECT_FALSE(p.DeplacerCoursVerrouilles);
    EXPECT_EQ(defauts, 1);
    EXPECT_FALSE(p.NommerGroupesCommeGEP); // item 30, default
    EXPECT_TRUE(p.AfficherPonderationsNulles);
}

TEST_F(Preferences, ACoherenceWindowLargerThanTheScreenIsForgotten)
{
    PreferencesChangees();
    PreferencesUtilisateur().HauteurFenetreCoherence = 5000;
    PreferencesUtilisateur().LargeurFenetreCoherence = 5000;
    const std::string fichier = Ecrire();
    PreferencesUtilisateurParDefaut();
    Lire(fichier);
    const TPreferencesUtilisateur& p = PreferencesUtilisateur();
    EXPECT_EQ(p.HauteurFenetreCoherence, 0);
    EXPECT_EQ(p.LargeurFenetreCoherence, 0);
    EXPECT_EQ(p.OptionsFenetreCoherence, 0);
    EXPECT_TRUE(p.AfficherUniquementContraintesClasse); // item 55, read before
    EXPECT_TRUE(p.AfficherPonderationsNulles);          // item 58, default
}

TEST_F(Preferences, ExtractionMarksComeBackThroughTheListsRules)
{
    Lire(""); // no file: every record extracted
    ASSERT_TRUE(ExtraireRessource(GenreRessource::Professeur, prof2, false));
    ASSERT_TRUE(ExtraireRessource(GenreRessource::Classe, classe1, false));
    // A teacher whose pair is written, then deleted before the file is read again.
    const uint32_t parti = Professeur("PETIT");
    ASSERT_TRUE(ExtraireRessource(GenreRessource::Professeur, parti, false));
    // The course marks: the father unextracted with its families byte.
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, pere));
    ASSERT_TRUE(ExtraireCoursCourant(false));
    ASSERT_TRUE(XiLireArticle(c, pere));
    c->Familles = 0x04;
    ASSERT_TRUE(XiModifier(c));
    const std::string fichier = Ecrire();

    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), parti));
    ASSERT_TRUE(cadre::SupprimerCourant(TableProfesseur, true));
    FixerExtractionTousCours(true);
    ExtraireToutesLesRessources(GenreRessource::Classe, true);
    for (uint32_t cours : {pere, fils1}) {
        ASSERT_TRUE(XiLireArticle(c, cours));
        c->EstExtrait = 1;
        c->Familles = 0;
        ASSERT_TRUE(XiModifier(c));
    }
    Lire(fichier);
    EXPECT_TRUE(ExtraitProf(prof1));
    EXPECT_FALSE(ExtraitProf(prof2));
    EXPECT_FALSE(RessourceExtraite(GenreRessource::Classe, classe1)); // read after the skipped pair
    EXPECT_TRUE(RessourceExtraite(GenreRessource::Classe, classe2));
    EXPECT_FALSE(CoursExtrait(pere));
    EXPECT_FALSE(CoursExtrait(fils1)); // the sons follow their father
    EXPECT_TRUE(CoursExtrait(c1));
    ASSERT_TRUE(XiLireArticle(c, pere));
    EXPECT_EQ(c->Familles, 0x04);
}

TEST_F(Preferences, ARoomInsideAGroupAndACourseOfAnotherStatusAreSkipped)
{
    // Marks written unextracted for a room inside a group and a course of another status, then changed:
    // reading leaves both as they are.
    TSalle* s = cadre::Article<TSalle>(TableSalle);
    TCours* c = TableCoursCourante();
    auto marquer = [&](uint8_t valeur) {
        ASSERT_TRUE(XiLireArticle(s, salle1));
        s->EstExtraite = valeur;
        ASSERT_TRUE(XiModifier(s));
        ASSERT_TRUE(XiLireArticle(c, c11));
        c->EstExtrait = valeur;
        ASSERT_TRUE(XiModifier(c));
    };
    ASSERT_TRUE(XiLireArticle(c, c11));
    c->StatutCours = StatutCours::Permanence;
    ASSERT_TRUE(XiModifier(c));
    marquer(0);
    const std::string fichier = Ecrire();
    marquer(1);
    Lire(fichier);
    ASSERT_TRUE(XiLireArticle(s, salle1));
    EXPECT_EQ(s->EstExtraite, 1);
    EXPECT_TRUE(CoursExtrait(c11));
}

TEST_F(Preferences, AConvertedBaseStartsFromTheDefaults)
{
    vok::test::DossierTemporaire dossier{"vok-preferences"};
    const std::string base = (dossier / "College.vok").string();
    ASSERT_TRUE(FixerNomBaseCourante(base));
    PreferencesChangees();
    EcrireConfigurationBase();
    ASSERT_TRUE(std::filesystem::exists(NomConfigurationBase()));

    PreferencesUtilisateurParDefaut();
    ASSERT_TRUE(LireConfigurationBase());
    VerifierChangees();

    EtatBaseCourante().ModeConversion = true;
    ASSERT_TRUE(LireConfigurationBase());
    EtatBaseCourante().ModeConversion = false;
    EXPECT_FALSE(PreferencesUtilisateur().ArretAuPremierEchec);
    EXPECT_TRUE(SaisieDureesEnMinutes());
}

// A damaged settings file (empty, cut short, of another format) is told, kept aside under a name of its
// own, and the defaults written at the next saving do not take its place unseen.
TEST_F(Preferences, ADamagedSettingsFileIsToldAndKeptAside)
{
    vok::test::DossierTemporaire dossier{"vok-preferences"};
    ASSERT_TRUE(FixerNomBaseCourante((dossier / "College.vok").string()));
    PreferencesChangees();
    EcrireConfigurationBase();
    const std::string nom = NomConfigurationBase();
    const std::string bon = vok::test::LireFichier(nom);
    ASSERT_FALSE(bon.empty());
    const std::pair<const char*, std::string> cas[] = {
        {"vide", ""}, {"coupé", bon.substr(0, bon.size() / 2)}, {"autre format", "PAS UN FICHIER"}};
    for (const auto& [quoi, octets] : cas) {
        SCOPED_TRACE(quoi);
        std::filesystem::remove(nom + ".abime");
        vok::test::EcrireFichier(nom, octets);
        PreferencesChangees();
        vok::test::MessagesEnregistres messages;
        EXPECT_TRUE(LireConfigurationBase());
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("ConfigurationBaseAbimee", {nom, nom + ".abime"}));
        EXPECT_TRUE(PreferencesUtilisateur().FiltreCoursServices) << "les réglages par défaut";
        EXPECT_FALSE(std::filesystem::exists(nom));
        EcrireConfigurationBase();
        EXPECT_EQ(vok::test::LireFichier(nom + ".abime"), octets);
        EXPECT_TRUE(Lire(vok::test::LireFichier(nom)));
    }
    // A second damaged file does not take the place of the first one set aside.
    vok::test::EcrireFichier(nom, "ENCORE");
    vok::test::MessagesEnregistres messages;
    LireConfigurationBase();
    EXPECT_EQ(vok::test::LireFichier(nom + ".abime2"), "ENCORE");
    EXPECT_EQ(vok::test::LireFichier(nom + ".abime"), "PAS UN FICHIER");
    FixerNomBaseCourante("");
}

// A settings file the user may not read (another owner's): the defaults hold for the session, the user is
// told the real cause, and the file stays as it was at closing. Run as an ordinary user: root reads it.
TEST_F(Preferences, ASettingsFileThatMayNotBeReadIsLeftAsItWas)
{
    vok::test::DossierTemporaire dossier{"vok-preferences"};
    std::filesystem::permissions(dossier.Chemin(), std::filesystem::perms::all);
    ASSERT_TRUE(FixerNomBaseCourante((dossier / "College.vok").string()));
    PreferencesChangees();
    EcrireConfigurationBase();
    const std::string nom = NomConfigurationBase();
    const std::string octets = vok::test::LireFichier(nom);
    std::filesystem::permissions(nom, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string code = vok::test::CommeUtilisateurOrdinaire([&nom] {
        vok::test::MessagesEnregistres messages;
        int fautes = 0;
        if (LireConfigurationBase())
            fautes |= 1;
        if (messages.Nombre() != 1 || messages.Recus[0].Texte != TraduireCleFormat("ConfigurationBaseInterdite", {nom}))
            fautes |= 2;
        if (!PreferencesUtilisateur().FiltreCoursServices)
            fautes |= 4; // not the defaults
        EcrireConfigurationBase(); // as at closing
        return std::to_string(fautes);
    });
    EXPECT_EQ(code, "0");
    EXPECT_EQ(vok::test::LireFichier(nom), octets);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), std::filesystem::directory_iterator()), 1);
    FixerNomBaseCourante("");
}

TEST_F(Preferences, ANewBaseResetsItsPreferences)
{
    PreferencesChangees();
    ExecuterDefautsNouvelleBase();
    const TPreferencesUtilisateur& p = PreferencesUtilisateur();
    EXPECT_TRUE(p.AfficherConfirmations);
    EXPECT_FALSE(p.ArretAuPremierEchec);
    EXPECT_EQ(p.AffichageNomParties, 2);
    EXPECT_TRUE(SaisieDureesEnMinutes());
    EXPECT_FALSE(p.AfficherOngletRepartition);
    // Not among what a new base resets.
    EXPECT_TRUE(p.ImprimerNomBase);
}

} // namespace test_preferences
