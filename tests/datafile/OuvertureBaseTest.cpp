#include "framework/base/Crochets.h"
#include "framework/base/AfficherMessage.h"
#include "datafile/AncienFormat.h"
#include "datafile/ApresChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChargement.h"
#include "datafile/FichiersBase.h"
#include "model/calendar/Fusion.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/UtilisateurOrdinaire.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

#pragma pack(push, 1)
struct Contrat {
    uint32_t Ident;
    char Nom[8];
};
#pragma pack(pop)

// One table unit, declared under a name of the fixed order.
struct UniteContrats {
    Contrat* h = nullptr;
    uint8_t tampon[sizeof(Contrat)] = {};
    int defauts = 0;
    bool echouerEcriture = false;
    bool refuserLecture = false;

    TNetXi* Declarer(TNetBase& base)
    {
        TNetXi* t = base.DeclarerTable(tampon, h, sizeof(Contrat), "CONTRAT");
        t->SurCreer = [this](TNetXi&) {
            XiCreerTable(h, -1, sizeof(Contrat), 1);
            XiDefinirIndex(h, 1, 1, true);
            XiDefinirCle(h, 1, 1, &h->Ident, 4, ComparerCardinaux);
        };
        t->SurDefauts = [this](TNetXi&) { ++defauts; };
        t->SurLireArticle = [this](void* b, void*, uint32_t, int32_t) {
            std::memcpy(h, b, sizeof(Contrat));
            if (refuserLecture) {
                XiResultat = -2; // a record this unit cannot read
                ControlerChargement();
            }
            return true;
        };
        t->SurEcrireArticle = [this](void*, void* b, uint32_t, int32_t) {
            if (echouerEcriture)
                throw TExceptionWriteStream(28);
            std::memcpy(b, h, sizeof(Contrat));
            return false;
        };
        return t;
    }
    void Ajouter(uint32_t ident)
    {
        std::memset(h, 0, sizeof(Contrat));
        h->Ident = ident;
        ASSERT_TRUE(XiAjouter(h));
    }
    std::vector<uint32_t> Idents() const
    {
        std::vector<uint32_t> r;
        if (h != nullptr)
            for (bool ok = XiPremier(h, 1); ok; ok = XiSuivant(h, 1))
                r.push_back(h->Ident);
        return r;
    }
};

std::vector<uint8_t> Octets(const std::string& nom)
{
    std::ifstream f(nom, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

void Ecrire(const std::string& nom, const std::vector<uint8_t>& octets)
{
    std::ofstream f(nom, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), std::streamsize(octets.size()));
}

class OuvertureBaseTest : public ::testing::Test {
protected:
    // The test's opening hooks, and copies of the start-up's load hooks that the tests change; the
    // start-up's own come back at the end, before the slots are freed.
    std::optional<TInstallationCrochet<CrochetsOuvertureBase>> ouverture;
    std::optional<TInstallationCrochet<CrochetsBase>> crochetsBase;
    std::optional<TInstallationCrochet<EtapesChargement>> etapesChargement;
    std::optional<TInstallationCrochet<TCrochetPatience>> patience;
    // Old bases are read by the test's units alone; the start-up's readers and steps after loading
    // come back at the end.
    TInstallationCrochet<LecteursAncienFormat> lecteurs{LecteursDuFormatAncien(), LecteursAncienFormat{}};
    TInstallationCrochet<TEtapesApresChargement> etapesApres{EtapesApresChargement(), EtapesApresChargement()};
    vok::test::DossierTemporaire dossier{"vok_ouverture"};
    fs::path dossierInitial = fs::current_path();
    UniteContrats contrats;
    // After the contracts: the slots' tables are freed before them.
    vok::test::GardeEmplacementBase principale{0};
    vok::test::MessagesEnregistres boite;
    std::vector<vok::test::MessageRecu>& messages = boite.Recus;
    std::deque<int32_t>& reponses = boite.Reponses; // answers of the message box, OK when empty
    std::vector<std::string> attentes;
    std::vector<TDemandeModeOuverture> demandesMode;
    std::deque<int32_t> reponsesMode;
    std::deque<std::optional<std::string>> motsDePasse;
    std::deque<std::optional<std::string>> fichiersChoisis;
    int panneaux = 0, apresChargement = 0, lecturesConfiguration = 0;
    bool maj = false;
    // Read from the settings file, or its defaults when the base has none yet.
    TInstallationCrochet<RoutinesConfigurationBase> configuration{
        CrochetsDesFichiersBase().Configuration,
        {[this](TStream*) { return ++lecturesConfiguration > 0; }, [](TStream* f) { return f->Write("CFG", 3) == 3; },
         [this](TStream*) { ++lecturesConfiguration; }}};

    void SetUp() override
    {
        InscrireDeclarationTable("CONTRAT", [this](TNetBase& b) { contrats.Declarer(b); });
        crochetsBase.emplace(CrochetsDeLaBase(), CrochetsDeLaBase());
        etapesChargement.emplace(EtapesDuChargement(), EtapesDuChargement());
        patience.emplace(CrochetsDeLaPatience().Executer,
                         [this](const std::string& m, const std::function<void()>& travail) {
                             attentes.push_back(m);
                             travail();
                         });
        // Other tests of the program may leave a slot marked modified (a merge does).
        for (int32_t i = 0; i < 3; ++i)
            EntreeFichierBase(i).SetModifie(false);
        ToutesBasesModifiees = false;
        CrochetsOuvertureBase c;
        c.ConfirmerModeOuverture = [this](const TDemandeModeOuverture& d) {
            demandesMode.push_back(d);
            int32_t r = reponsesMode.empty() ? ResultatMessage::Non : reponsesMode.front();
            if (!reponsesMode.empty())
                reponsesMode.pop_front();
            return r;
        };
        c.SaisirMotDePasseConsultation = [this]() -> std::optional<std::string> {
            if (motsDePasse.empty())
                return std::nullopt;
            auto r = motsDePasse.front();
            motsDePasse.pop_front();
            return r;
        };
        c.ChoisirFichierEnregistrement = [this](const TDemandeFichier&) -> std::optional<std::string> {
            if (fichiersChoisis.empty())
                return std::nullopt;
            auto r = fichiersChoisis.front();
            fichiersChoisis.pop_front();
            return r;
        };
        c.AfficherPanneauDemarrage = [this] { ++panneaux; };
        c.ToucheMajEnfoncee = [this] { return maj; };
        c.LecteurAmovible = [](const std::string&) { return false; };
        ouverture.emplace(CrochetsOuverture(), std::move(c));
        // The steps after loading are counted; no archive or timer of the user's is touched.
        InscrireEtapeApresChargement(EtapeApresChargement::StatistiquesRessources, [this] {
            ++apresChargement;
            return false;
        });
        InscrireEtapeApresChargement(EtapeApresChargement::ArchivageALOuverture, [] { return false; });
        InscrireEtapeApresChargement(EtapeApresChargement::ArmerTimers, [] { return false; });
        ModeProgramme = ModesProgramme::Normal;
    }

    void TearDown() override
    {
        BaseCouranteGuard courante(0);
        ModeProgramme = ModesProgramme::Normal;
        ToutesBasesModifiees = false;
        EntreeFichierBase(0).SetModifie(false);
        FermerBase();
        LibererVerrou(NomBaseCourante());
        DesinscrireDeclarationTable("CONTRAT");
        crochetsBase.reset();
        etapesChargement.reset();
        ouverture.reset();
        patience.reset();
        FixerNomBaseCourante("");
        fs::current_path(dossierInitial);
    }

    std::string Chemin(const std::string& nom) const { return dossier.Fichier(nom); }

    // A base file of the current format holding these contracts, written in a spare slot.
    std::string CreerBase(const std::string& nom, std::vector<uint32_t> idents,
                          const std::string& motDePasse = std::string())
    {
        const std::string chemin = Chemin(nom);
        {
            vok::test::GardeEmplacementBase autre(5);
            RecreerToutesLesTables();
            // As a saved base holds them: every table's defaults (of the units the program has).
            InitialiserToutesLesTables();
            for (uint32_t i : idents)
                contrats.Ajouter(i);
            if (!motDePasse.empty())
                FixerMotDePasseConsultation(InfosBase(), 1, motDePasse);
            FixerNomBaseCourante(chemin);
            EXPECT_TRUE(EnregistrerBaseCourante());
            DetruireToutesLesTables();
        }
        FixerNomBaseCourante("");
        return chemin;
    }

    bool VuMessage(const std::string& cle) const
    {
        const std::string texte = TraduireCle(cle);
        for (const auto& m : messages)
            if (!texte.empty() && m.Texte.find(texte) != std::string::npos)
                return true;
        return false;
    }
};

// A lock held by another process until the returned guard lets it go.
class VerrouAutreProcessus {
public:
    explicit VerrouAutreProcessus(const std::string& base)
    {
        int pret[2], fin[2];
        EXPECT_EQ(pipe(pret), 0);
        EXPECT_EQ(pipe(fin), 0);
        FPid = fork();
        if (FPid == 0) {
            close(pret[0]);
            close(fin[1]);
            char c = CreerVerrou(base) ? 'o' : 'n';
            if (write(pret[1], &c, 1) != 1)
                _exit(2);
            (void)!read(fin[0], &c, 1); // until the parent closes its end
            _exit(0);
        }
        close(pret[1]);
        close(fin[0]);
        FFin = fin[1];
        char c = 0;
        EXPECT_EQ(read(pret[0], &c, 1), 1);
        close(pret[0]);
        EXPECT_EQ(c, 'o');
    }
    ~VerrouAutreProcessus()
    {
        close(FFin);
        int etat = 0;
        waitpid(FPid, &etat, 0);
    }

private:
    pid_t FPid = -1;
    int FFin = -1;
};

TEST_F(OuvertureBaseTest, LockHoldsTheComputerNameAndLiesBesideTheBase)
{
    const std::string base = CreerBase("ecole.vok", {1});
    ASSERT_TRUE(CreerVerrou(base));
    // One length byte, at most 15 characters of the name, zero-filled to 16 bytes.
    std::string poste = NomDuPoste().substr(0, 15);
    std::vector<uint8_t> attendu(16, 0);
    attendu[0] = uint8_t(poste.size());
    std::memcpy(attendu.data() + 1, poste.data(), poste.size());
    EXPECT_EQ(Octets(Chemin("ecole.sem")), attendu);
    EXPECT_EQ(LireDetenteurVerrou(base), poste);
    EXPECT_TRUE(LibererVerrou(base));
    EXPECT_FALSE(fs::exists(Chemin("ecole.sem")));
    EXPECT_EQ(LireDetenteurVerrou(base), "");

    // The lock always lands in the base's own folder, whatever the name given.
    fs::create_directory(dossier / "sous");
    const struct {
        std::string nom, verrou;
    } cas[] = {
        {Chemin("sous/../ecole.vok"), Chemin("ecole.sem")},
        {Chemin("sous/./b.arch"), Chemin("sous/b.sem")},
        {Chemin("sous/"), ""},
        {Chemin("sous/.."), ""},
        {Chemin("."), ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NomVerrou(c.nom), c.verrou) << c.nom;
    EXPECT_FALSE(CreerVerrou(Chemin("sous/..")));

    // A lock name planted as a link to another file is refused, and that file is left alone.
    Ecrire(Chemin("precieux.txt"), {1, 2, 3});
    fs::create_symlink(Chemin("precieux.txt"), Chemin("ecole.sem"));
    EXPECT_FALSE(CreerVerrou(base));
    EXPECT_EQ(Octets(Chemin("precieux.txt")), (std::vector<uint8_t>{1, 2, 3}));

    // Nor is the settings file written through a link planted beside the base.
    fs::remove(Chemin("ecole.sem"));
    fs::create_symlink(Chemin("precieux.txt"), Chemin("ecole.CFG.tmp"));
    ASSERT_TRUE(OuvrirBase(base, false));
    FermerBase();
    EXPECT_EQ(Octets(Chemin("precieux.txt")), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(Chemin("ecole.sem")));

    // No lock is taken on a removable drive.
    fs::remove(Chemin("ecole.sem"));
    CrochetsOuverture().LecteurAmovible = [](const std::string&) { return true; };
    EXPECT_TRUE(CreerVerrou(base));
    EXPECT_FALSE(fs::exists(Chemin("ecole.sem")));
}

TEST_F(OuvertureBaseTest, OpeningLoadsUnderTheWaitWindowAndClosingReleasesTheLock)
{
    const std::string base = CreerBase("ecole.vok", {3, 1, 2});
    // The automatic export's moments: after a save of the main base, before it is closed; the opening none.
    int exportsEnregistrement = 0, exportsFermeture = 0;
    CrochetsOuverture().ExporterApresEnregistrement = [&] { ++exportsEnregistrement; };
    CrochetsOuverture().ExporterALaFermeture = [&] { ++exportsFermeture; };
    ASSERT_TRUE(OuvrirBase(base, false));
    EXPECT_EQ(exportsEnregistrement, 0);
    // (The opening first closes whatever base the slot held; the export itself checks a base is loaded.)
    const int fermeturesAvant = exportsFermeture;
    EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_TRUE(EntreeFichierBase(0).Charge());
    EXPECT_EQ(EntreeFichierBase(0).NomFichier(), "ecole.vok");
    EXPECT_TRUE(fs::exists(Chemin("ecole.sem")));
    EXPECT_EQ(NomBaseCourante(), base);
    EXPECT_EQ(attentes, (std::vector<std::string>{TraduireCle("netconneLec") + " ecole", TraduireCle("netconneCh"),
                                                  TraduireCle("WinFichier/Controle")}));
    EXPECT_EQ(lecturesConfiguration, 1);
    EXPECT_EQ(apresChargement, 1);
    EXPECT_GE(contrats.defauts, 1); // the opening controls give every table its defaults
    EXPECT_FALSE(::ModeConsultation());

    // A data change marks the base modified through the data-change machinery.
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    RunDataChange(CodeTraitement(0x80010100), [] {});
    EXPECT_TRUE(EntreeFichierBase(0).Modifie());
    EXPECT_TRUE(ToutesBasesModifiees);

    // Closing a modified base offers to save it; Cancel keeps it open, No closes without saving.
    reponses = {ResultatMessage::Annuler};
    EXPECT_FALSE(FermerBaseApresEnregistrement());
    EXPECT_TRUE(EntreeFichierBase(0).Charge());
    EXPECT_EQ(exportsFermeture, fermeturesAvant) << "une fermeture annulée n'exporte rien";
    reponses = {ResultatMessage::Non};
    const auto avant = Octets(base);
    EXPECT_TRUE(FermerBaseApresEnregistrement());
    EXPECT_EQ(exportsFermeture, fermeturesAvant + 1);
    EXPECT_EQ(Octets(base), avant);
    EXPECT_FALSE(EntreeFichierBase(0).Charge());
    EXPECT_FALSE(fs::exists(Chemin("ecole.sem")));
    EXPECT_EQ(Octets(Chemin("ecole.CFG")), (std::vector<uint8_t>{'C', 'F', 'G'}));
    EXPECT_EQ(contrats.h, nullptr);
}

// What the opening itself changes (here a step after loading that repairs the base: a fake standing for the
// program's repairs, which need records of units this test does not build) is written only when the user saves:
// the opening leaves the file and its backup as they were and the base marked modified, and closing asks.
// Opened in consultation, nothing is written.
TEST_F(OuvertureBaseTest, WhatTheOpeningChangesIsWrittenOnlyWhenTheUserSaves)
{
    const std::string base = CreerBase("ecole.vok", {1, 2});
    const auto avant = Octets(base);
    InscrireEtapeApresChargement(EtapeApresChargement::DureesCours, [this] {
        if (contrats.Idents().size() == 2)
            contrats.Ajouter(3);
        MarquerBaseModifiee();
        return false;
    });
    ASSERT_TRUE(OuvrirBase(base, false));
    EXPECT_TRUE(EntreeFichierBase(0).Modifie());
    EXPECT_EQ(Octets(base), avant);
    EXPECT_FALSE(fs::exists(Chemin("ecole.BAK")));
    reponses = {ResultatMessage::Non};
    EXPECT_TRUE(FermerBaseApresEnregistrement());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Octets(base), avant);
    EXPECT_FALSE(fs::exists(Chemin("ecole.BAK")));

    // Saved at the next closing: the repair is in the file, the file before is the backup.
    ASSERT_TRUE(OuvrirBase(base, false));
    reponses = {ResultatMessage::Oui};
    EXPECT_TRUE(FermerBaseApresEnregistrement());
    EXPECT_EQ(Octets(Chemin("ecole.BAK")), avant);
    DesinscrireEtapeApresChargement(EtapeApresChargement::DureesCours);
    ASSERT_TRUE(OuvrirBase(base, false));
    EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    FermerBase();

    // Read-only: consultation, which marks nothing and writes nothing.
    InscrireEtapeApresChargement(EtapeApresChargement::DureesCours, [] {
        MarquerBaseModifiee();
        return false;
    });
    fs::permissions(base, fs::perms::owner_read | fs::perms::group_read);
    const auto lue = Octets(base);
    reponses = {ResultatMessage::Oui};
    ASSERT_TRUE(OuvrirBase(base, false));
    EXPECT_TRUE(::ModeConsultation());
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    FermerBase();
    EXPECT_EQ(Octets(base), lue);
    DesinscrireEtapeApresChargement(EtapeApresChargement::DureesCours);
}

// A base converted from an older version, once closed, leaves its slot with the program's version.
TEST_F(OuvertureBaseTest, ClosingForgetsTheVersionABaseWasConvertedFrom)
{
    ASSERT_TRUE(OuvrirBase(CreerBase("ancienne.vok", {1}), false));
    TypeVersion ancienne = EnteteBaseCourante();
    ancienne.Majeure = 10;
    FixerVersionBaseCourante(ancienne);
    ASSERT_EQ(VersionBaseCourante().Majeure, 10u);
    FermerBase();
    EXPECT_EQ(VersionBaseCourante().Majeure, EnteteBaseCourante().Majeure);
}

TEST_F(OuvertureBaseTest, NoSaveWhileATrialHoldsTheCopies)
{
    const std::string chemin = CreerBase("essai.vok", {1});
    ASSERT_TRUE(OuvrirBase(chemin, false));
    const auto avant = fs::last_write_time(chemin);
    const std::string copie = Chemin("essai-copie.vok");
    {
        TEssaiBase essai;
        ASSERT_TRUE(essai.Actif());
        contrats.Ajouter(2);
        EXPECT_FALSE(EnregistrerBaseCourante());
        EXPECT_TRUE(VuMessage("NetBaseEnregistrementPendantEssai"));
        EXPECT_FALSE(BaseCourante()->Enregistrer(copie, true));
    }
    EXPECT_EQ(fs::last_write_time(chemin), avant);
    EXPECT_FALSE(fs::exists(copie));
    EXPECT_TRUE(EnregistrerBaseCourante()) << "the trial over, the base saves again";
}

// A trial undone leaves no trace, not even the tables' counters of Idents: the base saves to the same bytes.
TEST_F(OuvertureBaseTest, ATrialUndoneLeavesTheSameBase)
{
    ASSERT_TRUE(OuvrirBase(CreerBase("essai.vok", {1, 2}), false));
    // The table keeps the last Ident given in its directory entry, as the program's tables do.
    uint32_t dernier = 2;
    TNetXi* table = BaseCourante()->ChercherTable("CONTRAT");
    ASSERT_NE(table, nullptr);
    table->SurEcrireDonnees = [&](uint8_t* d) { std::memcpy(d, &dernier, 4); };
    table->SurLireDonnees = [&](const uint8_t* d) {
        std::memcpy(&dernier, d, 4);
        return true;
    };
    ASSERT_TRUE(BaseCourante()->Enregistrer(Chemin("avant.vok"), true));
    {
        TEssaiBase essai;
        ASSERT_TRUE(essai.Actif());
        contrats.Ajouter(++dernier);
        contrats.Ajouter(++dernier);
    }
    EXPECT_EQ(dernier, 2u);
    ASSERT_TRUE(BaseCourante()->Enregistrer(Chemin("apres.vok"), true));
    EXPECT_TRUE(Octets(Chemin("avant.vok")) == Octets(Chemin("apres.vok")));
    // Kept, the trial's records and counters stay.
    {
        TEssaiBase essai;
        contrats.Ajouter(++dernier);
        essai.Valider();
    }
    EXPECT_EQ(dernier, 3u);
    ASSERT_TRUE(BaseCourante()->Enregistrer(Chemin("gardee.vok"), true));
    EXPECT_FALSE(Octets(Chemin("avant.vok")) == Octets(Chemin("gardee.vok")));
}

TEST_F(OuvertureBaseTest, FileKindsAndVersionsAreToldBeforeAnythingIsRead)
{
    EXPECT_FALSE(OuvrirBase(Chemin("absente.vok"), false));
    EXPECT_TRUE(VuMessage("WinConst/CheminInvalide"));
    Ecrire(Chemin("texte.vok"), {'n', 'o', 'n'});
    EXPECT_FALSE(OuvrirBase(Chemin("texte.vok"), false));
    EXPECT_TRUE(VuMessage("WinConst/FichierInvalide"));

    // The version record sits at the start of the header, after the 20-byte prefix.
    const std::string base = CreerBase("ancienne.vok", {1});
    auto octets = Octets(base);
    auto poserVersion = [&](uint32_t majeure, uint32_t mineure) {
        for (int i = 0; i < 4; ++i) {
            octets[20 + 256 + size_t(i)] = uint8_t(majeure >> (8 * i));
            octets[20 + 260 + size_t(i)] = uint8_t(mineure >> (8 * i));
            octets[20 + 264 + size_t(i)] = 0; // release and build
            octets[20 + 268 + size_t(i)] = 0;
        }
        Ecrire(base, octets);
    };
    // Written by a later version: refused with its label, nothing loaded, no lock left.
    poserVersion(14, 0);
    messages.clear();
    EXPECT_FALSE(OuvrirBase(base, false));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().Titre, TraduireCle("WinFichierMAJVok"));
    EXPECT_NE(messages.back().Texte.find(TraduireCle("WinFichierVersionUlterieure")), std::string::npos);
    // The version named is the file's, though its slot was released before the message.
    TypeVersion ulterieure;
    FixerNomVersion(ulterieure, "VOK");
    ulterieure.Majeure = 14;
    EXPECT_NE(messages.back().Texte.find(LibelleVersion(ulterieure, "", "", 4)), std::string::npos)
        << messages.back().Texte;
    // Where to find the update, named as the menu shows it, without its accelerator mark nor its ellipsis.
    {
        const bool avant = std::exchange(TelechargementMiseAJourPropose, true);
        messages.clear();
        EXPECT_FALSE(OuvrirBase(base, false));
        TelechargementMiseAJourPropose = avant;
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().Texte.find("(Assistance > Rechercher une mise à jour)"), std::string::npos)
            << messages.back().Texte;
    }
    EXPECT_FALSE(EntreeFichierBase(0).Charge());
    EXPECT_FALSE(fs::exists(Chemin("ancienne.sem")));

    // Written by version 12: the wait window tells the conversion with both labels.
    poserVersion(12, 1);
    attentes.clear();
    OuvrirBase(base, false);
    ASSERT_FALSE(attentes.empty());
    TypeVersion v12{}, programme{};
    v12.Majeure = 12;
    v12.Mineure = 1;
    v12.Revision = 0;
    InitialiserVersionDuProgramme(programme);
    const std::string attendu = TraduireCle("WinFichiConversiondelabase") + " " + TraduireCle("WinFichide") + " " +
                                LibelleVersion(v12, "", "", 4) + TraduireCle("WinFichiEn") +
                                LibelleVersion(programme, "", "", 4);
    EXPECT_EQ(attentes.front(), attendu);
    EXPECT_NE(attentes.front().find("2006"), std::string::npos);
    EXPECT_NE(attentes.front().find("2007"), std::string::npos);
}

TEST_F(OuvertureBaseTest, AReadingCheckThatFailsLeavesNoBaseAndTellsItOnce)
{
    const std::string base = CreerBase("ecole.vok", {1, 2});
    contrats.refuserLecture = true;
    EXPECT_FALSE(OuvrirBase(base, false));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Texte, TraduireCle("WinFichiChargementImpossible"));
    EXPECT_FALSE(EntreeFichierBase(0).Charge());
    EXPECT_FALSE(fs::exists(Chemin("ecole.sem")));
    EXPECT_FALSE(fs::exists(Chemin("ecole.CFG")));
    EXPECT_EQ(contrats.h, nullptr);

    // From the command line: options ("-...") and empty arguments are passed over; the first other one is
    // the base, a path even when it starts with "/".
    contrats.refuserLecture = false;
    EXPECT_FALSE(OuvrirBaseDeLaLigneDeCommande({"-debug", "/inconnu.vok", base}, true));
    EXPECT_TRUE(OuvrirBaseDeLaLigneDeCommande({"-debug", "", base}, true));
    EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{1, 2}));
}

TEST_F(OuvertureBaseTest, AFileThatCannotBeLoadedLeavesTheOpenBaseOpenAndUnchanged)
{
    const std::string base = CreerBase("ecole.vok", {1, 2});
    const std::string saine = CreerBase("autre.vok", {3, 4, 5});
    const std::vector<uint8_t> entier = Octets(saine);
    std::vector<uint8_t> aleatoire(entier.size());
    uint32_t graine = 12345;
    for (uint8_t& o : aleatoire)
        o = uint8_t((graine = graine * 1103515245u + 12345u) >> 16);
    aleatoire[0] = entier[0];
    aleatoire[1] = entier[1];
    const struct {
        const char* nom;
        std::vector<uint8_t> octets;
    } cas[] = {
        {"moitie.vok", std::vector<uint8_t>(entier.begin(), entier.begin() + std::ptrdiff_t(entier.size() / 2))},
        {"coupee.vok", std::vector<uint8_t>(entier.begin(), entier.end() - 3)},
        {"aleatoire.vok", aleatoire},
    };
    ASSERT_TRUE(OuvrirBase(base, false));
    RunDataChange(CodeTraitement(0x80010100), [] {});
    ASSERT_TRUE(EntreeFichierBase(0).Modifie());
    for (const auto& c : cas) {
        Ecrire(Chemin(c.nom), c.octets);
        messages.clear();
        EXPECT_FALSE(OuvrirBase(Chemin(c.nom), false)) << c.nom;
        // One box, why the file was refused; the open base was never offered to be saved nor closed.
        ASSERT_EQ(messages.size(), 1u) << c.nom;
        EXPECT_EQ(messages[0].Genre, GenreMessage::Alerte);
        EXPECT_NE(messages[0].Texte.find(Chemin(c.nom)), std::string::npos) << messages[0].Texte;
        EXPECT_TRUE(EntreeFichierBase(0).Charge()) << c.nom;
        EXPECT_TRUE(EntreeFichierBase(0).Modifie()) << c.nom;
        EXPECT_EQ(NomBaseCourante(), base);
        EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{1, 2})) << c.nom;
        EXPECT_TRUE(VerrouTenu(0));
        EXPECT_FALSE(fs::exists(Chemin(fs::path(c.nom).stem().string() + ".sem")));
    }
    // A sound file is opened once the open base's changes were answered for.
    messages.clear();
    reponses = {ResultatMessage::Non};
    ASSERT_TRUE(OuvrirBase(saine, false));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Texte, TraduireCle("WinFichier/EnregistrerToutesModifs"));
    EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{3, 4, 5}));
}

TEST_F(OuvertureBaseTest, TheSourceOfAMergeIsLoadedWithoutItsSettingsOrLock)
{
    const std::string base = CreerBase("source.vok", {4});
    {
        vok::test::GardeEmplacementBase source(3);
        TInstallationCrochet fusion(CrochetsOuverture().FusionEnCours, [] { return true; });
        const bool ouverte = OuvrirBase(base, false);
        ASSERT_TRUE(ouverte);
        EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{4}));
        EXPECT_EQ(lecturesConfiguration, 0);
        EXPECT_EQ(std::count(attentes.begin(), attentes.end(), TraduireCle("WinFichier/Controle")), 0);
        EXPECT_FALSE(fs::exists(Chemin("source.sem")));
        // The merge resets the file entry of its source itself: the base is released all the same,
        // and the slot can load again.
        EntreeFichierBase(3).SetCharge(false);
        FusionEnCours = true;
        FermerBase();
        EXPECT_EQ(contrats.h, nullptr);
        EXPECT_TRUE(OuvrirBase(base, false));
        EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{4}));
        FermerBase();
        FusionEnCours = false;
    }
    EXPECT_FALSE(fs::exists(Chemin("source.CFG")));
}

TEST_F(OuvertureBaseTest, BaseInUseElsewhereIsOfferedInConsultationWhichWritesNothing)
{
    const std::string base = CreerBase("ecole.vok", {1, 2});
    VerrouAutreProcessus autre(base);

    // No: nothing opens and the start panel comes back.
    reponsesMode = {ResultatMessage::Non};
    EXPECT_FALSE(OuvrirBase(base, false));
    ASSERT_EQ(demandesMode.size(), 1u);
    EXPECT_EQ(demandesMode[0].Detenteur, NomDuPoste().substr(0, 15));
    ASSERT_GE(demandesMode[0].Lignes.size(), 3u);
    EXPECT_EQ(demandesMode[0].Lignes[1], "   " + TraduireCleFormat("FicConfirmationModeOuverturePoste",
                                                                      {NomDuPoste().substr(0, 15)}));
    EXPECT_EQ(panneaux, 1);
    EXPECT_FALSE(EntreeFichierBase(0).Charge());
    EXPECT_FALSE(::ModeConsultation());

    // Yes: read in consultation; no lock of ours, no mark, no save, no settings file.
    reponsesMode = {ResultatMessage::Oui};
    ASSERT_TRUE(OuvrirBase(base, false));
    EXPECT_TRUE(::ModeConsultation());
    EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{1, 2}));
    EXPECT_FALSE(VerrouTenu(0));
    EXPECT_EQ(LireDetenteurVerrou(base), NomDuPoste().substr(0, 15)); // still the other program's lock
    const auto avant = Octets(base);
    RunDataChange(CodeTraitement(0x80010100), [] {});
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    EXPECT_FALSE(EnregistrerBase(false));
    EXPECT_FALSE(EnregistrerBaseSous());
    FermerBase();
    EXPECT_EQ(Octets(base), avant);
    EXPECT_FALSE(fs::exists(Chemin("ecole.CFG")));
    EXPECT_FALSE(fs::exists(Chemin("ecole.BAK")));
    // The mode the opening switched on ends with the base.
    EXPECT_FALSE(::ModeConsultation());
    EXPECT_TRUE(fs::exists(Chemin("ecole.sem")));
}

TEST_F(OuvertureBaseTest, ConsultationAlwaysFollowsThePermissionAndPasswordOfTheBase)
{
    const std::string base = CreerBase("protegee.vok", {1}, "secret");
    fs::permissions(base, fs::perms::owner_read | fs::perms::group_read);

    // Read-only file: asked, the lock taken just before is released; the program switches to
    // consultation by itself, and still the password is wanted: a wrong one, then Cancel.
    reponses = {ResultatMessage::Oui};
    motsDePasse = {std::string("faux"), std::nullopt};
    EXPECT_FALSE(OuvrirBase(base, false));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    // The reason first, then the question, whose "?" cannot be carried alone to a line of its own.
    EXPECT_EQ(messages[0].Texte.rfind(TraduireCle("WinFichierBaseEnLectureSeule") + "\n", 0), 0u) << messages[0].Texte;
    EXPECT_TRUE(messages[0].Texte.ends_with(TraduireCle("WinFichiEccesQuEnModeConsultation")));
    EXPECT_TRUE(messages[0].Texte.ends_with("\u00a0?")) << messages[0].Texte;
    EXPECT_TRUE(VuMessage("FicMotDePassePourConsultationIncorrect"));
    EXPECT_FALSE(EntreeFichierBase(0).Charge());
    EXPECT_FALSE(::ModeConsultation());
    EXPECT_FALSE(fs::exists(Chemin("protegee.sem")));

    // The right password opens it in consultation under mode 1.
    reponses = {ResultatMessage::Oui};
    motsDePasse = {std::string("secret")};
    ASSERT_TRUE(OuvrirBase(base, false));
    EXPECT_TRUE(::ModeConsultation());
    EXPECT_EQ(ModeConsultationAccepte(), 1);
    FermerBase();
    EXPECT_FALSE(::ModeConsultation());

    // A base that does not allow consultation is refused even though the program chose the mode.
    CrochetsOuverture().ConsultationAutorisee = [] { return false; };
    reponses = {ResultatMessage::Oui};
    messages.clear();
    EXPECT_FALSE(OuvrirBase(base, false));
    EXPECT_TRUE(VuMessage("WinFichier/PasConsult"));
    EXPECT_FALSE(::ModeConsultation());

    // Answering No to the read-only question opens nothing.
    reponses = {ResultatMessage::Non};
    EXPECT_FALSE(OuvrirBase(base, false));
    EXPECT_FALSE(EntreeFichierBase(0).Charge());
}

TEST_F(OuvertureBaseTest, SavingUnderItsNameAnotherNameAndAsACopy)
{
    const std::string base = CreerBase("ecole.vok", {1});
    const std::string copie = CreerBase("copie.vok", {42});
    ASSERT_TRUE(OuvrirBase(base, false));
    RunDataChange(CodeTraitement(0x80010100), [this] { contrats.Ajouter(9); });
    ASSERT_TRUE(EnregistrerBase(false));
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    EXPECT_FALSE(ToutesBasesModifiees);
    // Every table, redeclared for the save, keeps its records (those of the other units included).
    std::vector<std::pair<std::string, uint32_t>> comptes;
    BaseCourante()->CompterArticles(comptes);
    EXPECT_TRUE(fs::exists(Chemin("ecole.BAK")));
    EXPECT_TRUE(fs::exists(Chemin("ecole.CFG")));

    // A copy while work goes on: an existing target stays whole when the save fails, and the base
    // keeps its name on every path.
    const auto avant = Octets(copie);
    contrats.echouerEcriture = true;
    EXPECT_FALSE(EnregistrerCopieSous(copie, false));
    EXPECT_EQ(Octets(copie), avant);
    EXPECT_EQ(NomBaseCourante(), base);
    contrats.echouerEcriture = false;
    reponses = {ResultatMessage::Non};
    EXPECT_FALSE(EnregistrerCopieSous(copie, true));
    EXPECT_EQ(Octets(copie), avant);
    ASSERT_TRUE(EnregistrerCopieSous(copie, false));
    EXPECT_EQ(NomBaseCourante(), base);
    EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{1, 9}));
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());

    // Under a new name: the work goes on there, the lock moves with it.
    fichiersChoisis = {Chemin("nouvelle")};
    ASSERT_TRUE(EnregistrerBaseSous());
    EXPECT_EQ(NomBaseCourante(), Chemin("nouvelle.vok"));
    EXPECT_TRUE(fs::exists(Chemin("nouvelle.vok")));
    EXPECT_TRUE(fs::exists(Chemin("nouvelle.sem")));
    EXPECT_FALSE(fs::exists(Chemin("ecole.sem")));
    EXPECT_EQ(EntreeFichierBase(0).NomFichier(), "nouvelle.vok");
    FermerBase();

    // Every file holds the records of the base.
    for (const std::string& nom : {base, copie, Chemin("nouvelle.vok")}) {
        ASSERT_TRUE(OuvrirBase(nom, false)) << nom;
        EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{1, 9})) << nom;
        std::vector<std::pair<std::string, uint32_t>> relus;
        BaseCourante()->CompterArticles(relus);
        EXPECT_EQ(relus, comptes) << nom;
        EXPECT_FALSE(EntreeFichierBase(0).Modifie()) << nom;
        FermerBase();
    }
}

TEST_F(OuvertureBaseTest, TheTargetOfASaveAsIsAskedAgainUntilItCanBeWritten)
{
    const std::string base = CreerBase("ecole.vok", {1});
    const std::string seule = CreerBase("seule.vok", {2});
    const std::string prise = CreerBase("prise.vok", {3});
    const std::string existante = CreerBase("existante.vok", {4});
    fs::permissions(seule, fs::perms::owner_read);
    VerrouAutreProcessus autre(prise);
    ASSERT_TRUE(OuvrirBase(base, false));

    // Read-only; then held by another program (once replacing it was accepted); then existing and not
    // replaced; then accepted.
    fichiersChoisis = {seule, prise, existante, existante};
    reponses = {ResultatMessage::OK, ResultatMessage::Oui, ResultatMessage::OK, ResultatMessage::Non,
                ResultatMessage::Oui};
    ASSERT_TRUE(EnregistrerBaseSous());
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0].Texte, TraduireCleFormat("WinFichierLectureSeule_S", {seule}));
    EXPECT_EQ(messages[0].Titre, TraduireCle("WinFichier/EcritureImpossible"));
    EXPECT_EQ(messages[1].Texte, TraduireCleFormat("WinFichier/FichierExisteDeja", {"\n"}));
    EXPECT_EQ(messages[2].Texte,
              TraduireCleFormat("WinFichierVerrouillePoste_SS", {prise, NomDuPoste().substr(0, 15)}));
    EXPECT_EQ(messages[2].Genre, GenreMessage::Alerte);
    EXPECT_EQ(messages[3].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_EQ(NomBaseCourante(), existante);
    EXPECT_TRUE(VerrouTenu(0));
    EXPECT_FALSE(fs::exists(Chemin("ecole.sem")));

    // Cancelling the dialog keeps the base where it is.
    EXPECT_FALSE(EnregistrerBaseSous());
    EXPECT_EQ(NomBaseCourante(), existante);

    // A save that fails when the base closes keeps it open: nothing is lost.
    RunDataChange(CodeTraitement(0x80010100), [] {});
    contrats.echouerEcriture = true;
    reponses = {ResultatMessage::Oui};
    EXPECT_FALSE(FermerBaseApresEnregistrement());
    EXPECT_TRUE(EntreeFichierBase(0).Charge());
    EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{1}));
    contrats.echouerEcriture = false;
}

TEST_F(OuvertureBaseTest, ARefusedLockIsToldByItsReason)
{
    const std::string base = Chemin("ecole.vok");
    const std::string dossierBase = dossier.Chemin().string();
    const struct {
        RefusVerrou refus;
        std::string texte;
    } cas[] = {
        {{true, 0, false, "SALLE-B12"}, TraduireCleFormat("WinFichierVerrouillePoste_SS", {base, "SALLE-B12"})},
        {{true, 0, false, ""}, TraduireCleFormat("WinFichierVerrouille_S", {base})},
        {{false, EACCES, true, ""}, TraduireCleFormat("WinFichierDossierProtege_S", {dossierBase})},
        {{false, EACCES, false, ""}, TraduireCleFormat("WinFichierVerrouProtege_S", {Chemin("ecole.sem")})},
        {{false, EROFS, false, ""}, TraduireCleFormat("WinFichierDossierLectureSeule_S", {dossierBase})},
        {{false, EBUSY, false, ""}, TraduireCleFormat("WinFichierVerrouImpossible_SS", {base, TraduireCle("ErreurSystemeOccupe")})},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TexteRefusVerrou(c.refus, base), c.texte) << c.texte;
        EXPECT_EQ(c.texte.find("%"), std::string::npos) << c.texte;
    }

    // The same reasons, as the system gives them to an ordinary user: a folder they may not write, a lock
    // file of another user's, a lock another program holds.
    fs::permissions(dossier.Chemin(), fs::perms::all);
    fs::create_directory(dossier / "protege");
    const std::string protegee = CreerBase("protege/ecole.vok", {1});
    fs::permissions(dossier / "protege", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
    const std::string autre = CreerBase("autre.vok", {2});
    Ecrire(Chemin("autre.sem"), {});
    const std::string prise = CreerBase("prise.vok", {3});
    VerrouAutreProcessus detenteur(prise);
    // A lock any user may open: only its holding refuses it.
    fs::permissions(Chemin("prise.sem"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    const std::string recu = vok::test::CommeUtilisateurOrdinaire([&] {
        std::string r;
        for (const std::string& nom : {protegee, autre, prise}) {
            RefusVerrou refus;
            r += (CreerVerrou(nom, true, &refus) ? "pris" : TexteRefusVerrou(refus, nom)) + "\n";
        }
        return r;
    });
    EXPECT_EQ(recu, TraduireCleFormat("WinFichierDossierProtege_S", {(dossier / "protege").string()}) + "\n" +
                        TraduireCleFormat("WinFichierVerrouProtege_S", {Chemin("autre.sem")}) + "\n" +
                        TraduireCleFormat("WinFichierVerrouillePoste_SS", {prise, NomDuPoste().substr(0, 15)}) + "\n");
}

TEST_F(OuvertureBaseTest, AFolderThatCannotBeWrittenIsNamedAsTheReasonOnSaveAsAndOpening)
{
    fs::permissions(dossier.Chemin(), fs::perms::all);
    const std::string base = CreerBase("ecole.vok", {1});
    fs::create_directory(dossier / "protege");
    const std::string protegee = CreerBase("protege/ecole.vok", {2});
    fs::permissions(dossier / "protege", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(base, fs::perms::all);
    fs::permissions(protegee, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
    const std::string raison = TraduireCleFormat("WinFichierDossierProtege_S", {(dossier / "protege").string()});

    const std::string recu = vok::test::CommeUtilisateurOrdinaire([&] {
        std::string r;
        // Saving under a name in that folder: the folder is the reason, in an alert box, and the name is asked
        // again (cancelled here).
        if (!OuvrirBase(base, false))
            return std::string("ouverture refusée");
        fichiersChoisis = {Chemin("protege/copie.vok")};
        const bool enregistree = EnregistrerBaseSous();
        if (enregistree || messages.size() != 1)
            return std::string("enregistrement sous inattendu");
        r += messages[0].Texte + "|" + messages[0].Titre + "|" + std::to_string(messages[0].Genre) + "\n";
        r += NomBaseCourante() + "\n";
        // Opening a base of that folder: consultation is offered for that reason; nobody holds the base.
        messages.clear();
        reponses = {ResultatMessage::Oui};
        const bool ouverte = OuvrirBase(protegee, false);
        r += std::string(ouverte && ::ModeConsultation() ? "consultation" : "refus") + "\n";
        r += std::to_string(demandesMode.size()) + "\n";
        for (const auto& m : messages)
            r += m.Texte + "\n";
        return r;
    });
    EXPECT_EQ(recu, raison + "|" + TraduireCle("WinFichier/EcritureImpossible") + "|" +
                        std::to_string(GenreMessage::Alerte) + "\n" + base + "\nconsultation\n0\n" + raison + "\n" +
                        TraduireCle("WinFichiEccesQuEnModeConsultation") + "\n");
}

TEST_F(OuvertureBaseTest, ABackupOpenedDirectlyIsSavedUnderTheDefaultExtension)
{
    const std::string base = CreerBase("ecole.vok", {1});
    fs::rename(base, Chemin("ecole.BAK"));
    ASSERT_TRUE(OuvrirBase(Chemin("ecole.BAK"), false));
    messages.clear();
    ASSERT_TRUE(EnregistrerBase(false));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].Texte, TraduireCleFormat("WinFichierRenomme_SS", {Chemin("ecole.BAK"), Chemin("ecole.vok")}));
    EXPECT_EQ(NomBaseCourante(), Chemin("ecole.vok"));
    EXPECT_TRUE(fs::exists(Chemin("ecole.vok")));
    EXPECT_EQ(EntreeFichierBase(0).NomFichier(), "ecole.vok");
}

TEST_F(OuvertureBaseTest, NewBaseIsCreatedEmptyAndReplacesAnExistingFileOnlyWhenComplete)
{
    fichiersChoisis = {Chemin("neuve")};
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables));
    EXPECT_TRUE(fs::exists(Chemin("neuve.vok")));
    EXPECT_TRUE(VerrouTenu(0));
    EXPECT_TRUE(EntreeFichierBase(0).Charge());
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    EXPECT_EQ(contrats.defauts, 1);
    EXPECT_EQ(InfosBase().Commentaire, TraduireCle("WinFichiCommentaireFichier"));
    FermerBase();

    // Over an existing base: asked, and the new base is empty, not the old one reloaded.
    const std::string ancienne = CreerBase("ancienne.vok", {5, 6});
    fichiersChoisis = {ancienne};
    reponses = {ResultatMessage::Oui};
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables));
    EXPECT_TRUE(contrats.Idents().empty());
    FermerBase();
    ASSERT_TRUE(OuvrirBase(ancienne, false)) << (messages.empty() ? std::string() : messages.back().Texte);
    EXPECT_TRUE(contrats.Idents().empty());
    EXPECT_TRUE(fs::exists(Chemin("ancienne.BAK")));
}

// ---- old format ----

struct AncienneBase {
    std::vector<uint8_t> o;
    void Mot(uint16_t v)
    {
        o.push_back(uint8_t(v));
        o.push_back(uint8_t(v >> 8));
    }
    void Long(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            o.push_back(uint8_t(v >> (8 * i)));
    }
    // 0xFFFF, the major version, then the 64-byte header record starting with minor, release, build.
    AncienneBase(uint16_t majeure, uint16_t mineure, uint16_t revision, uint16_t construction)
    {
        Mot(0xFFFF);
        Mot(majeure);
        Mot(mineure);
        Mot(revision);
        Mot(construction);
        o.resize(o.size() + 58, 0);
    }
    // The block of record counts: 324 bytes from 9.0 on, 128 for a 6.x up to release 1; the
    // contracts' count comes first.
    void Comptes(size_t taille, uint32_t contrats)
    {
        const size_t debut = o.size();
        o.resize(debut + taille, 0);
        for (int i = 0; i < 4; ++i)
            o[debut + size_t(i)] = uint8_t(contrats >> (8 * i));
    }
};

class AncienFormatTest : public OuvertureBaseTest {
protected:
    std::vector<std::string> lus;
    void SetUp() override
    {
        OuvertureBaseTest::SetUp();
        // The test's units: the contracts as 8-byte records, as many as the first count gives, then a
        // one-word setting block.
        InscrireLecteurTableAncienFormat(1, "CONTRAT", [this](TFluxAncienFormat& flux, const TypeVersion&) {
            const uint32_t n = ComptesAncienFormat()[0];
            flux.ExigerReste(n, 8);
            for (uint32_t i = 0; i < n; ++i) {
                std::memset(contrats.h, 0, sizeof(Contrat));
                contrats.h->Ident = flux.Lire32();
                flux.Sauter(4);
                if (!XiAjouter(contrats.h))
                    XiResultat = -2;
                ControlerChargement();
            }
            lus.push_back("CONTRAT");
        });
        InscrireLecteurBlocAncienFormat(1, "BLOC", [this](TFluxAncienFormat& flux, const TypeVersion&) {
            flux.Lire16();
            lus.push_back("BLOC");
        });
    }
};

TEST_F(AncienFormatTest, VersionsAreRefusedOrReadWithTheirMessages)
{
    const struct {
        uint16_t majeure, mineure, revision;
        const char* refus;
    } cas[] = {
        {14, 0, 0, "WinFichiMauvaiseVersion"},
        {6, 0, 9, "WinFichiPasInfA6Point1"},
        {5, 9, 0, "WinFichiPasInfA6Point1"},
        {13, 0, 6, "WinFichiErreurVersionLueSupVersion"},
        {13, 1, 0, "WinFichiErreurVersionLueSupVersion"},
        {6, 1, 0, nullptr},
        {13, 0, 5, nullptr},
    };
    int conversionsAnnoncees = 0;
    TInstallationCrochet message(CrochetsDeLaConversion().MessageAvecCaseACocher,
                                 TMessageAvecCaseACocher([&](const std::string& texte, const std::string&) {
                                     EXPECT_NE(texte.find(" > "), std::string::npos);
                                     ++conversionsAnnoncees;
                                     return false;
                                 }));
    for (const auto& c : cas) {
        AncienneBase a(c.majeure, c.mineure, c.revision, 0);
        a.Comptes(c.majeure == 6 ? 128 : 324, 2);
        a.Long(7), a.Long(0), a.Long(3), a.Long(0);
        a.Mot(0);
        const std::string nom = Chemin("ancienne.vok");
        Ecrire(nom, a.o);
        messages.clear();
        lus.clear();
        const bool ouverte = OuvrirBase(nom, false);
        const std::string libelle = std::to_string(c.majeure) + "." + std::to_string(c.mineure);
        if (c.refus != nullptr) {
            EXPECT_FALSE(ouverte) << libelle;
            EXPECT_TRUE(VuMessage(c.refus)) << libelle;
            EXPECT_TRUE(lus.empty()) << libelle;
            EXPECT_FALSE(EntreeFichierBase(0).Charge()) << libelle;
            EXPECT_FALSE(fs::exists(Chemin("ancienne.sem"))) << libelle;
        } else {
            ASSERT_TRUE(ouverte) << libelle;
            EXPECT_EQ(lus, (std::vector<std::string>{"CONTRAT", "BLOC"}));
            EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{3, 7})) << libelle;
            EXPECT_EQ(EnteteBaseCourante().Majeure, c.majeure);
            EXPECT_EQ(EnteteBaseCourante().Mineure, c.mineure);
            EXPECT_TRUE(EntreeFichierBase(0).Modifie()); // to be saved in the current format
            EXPECT_EQ(apresChargement, 1);
            apresChargement = 0;
            EntreeFichierBase(0).SetModifie(false);
            ToutesBasesModifiees = false;
            FermerBase();
        }
    }
    // Told once per base read, never for a refused one.
    EXPECT_EQ(conversionsAnnoncees, 2);
}

TEST_F(AncienFormatTest, AFailedCheckStopsTheReadingAndForcedReadingKeepsTheBounds)
{
    // Ident 7 twice: the engine refuses the second, the reading stops at that table.
    AncienneBase a(10, 0, 0, 0);
    a.Comptes(324, 2);
    a.Long(7), a.Long(0), a.Long(7), a.Long(0);
    a.Mot(0);
    const std::string nom = Chemin("ancienne.vok");
    Ecrire(nom, a.o);
    EXPECT_FALSE(OuvrirBase(nom, false));
    EXPECT_TRUE(VuMessage("WinFichiChargementImpossible"));
    EXPECT_TRUE(lus.empty());
    EXPECT_FALSE(EntreeFichierBase(0).Charge());
    EXPECT_FALSE(ControlesSuspendus);

    // Forced (Shift held): the refused record is passed over and the reading goes on.
    maj = true;
    ASSERT_TRUE(OuvrirBase(nom, false));
    EXPECT_EQ(lus, (std::vector<std::string>{"CONTRAT", "BLOC"}));
    EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{7}));
    EXPECT_FALSE(ControlesSuspendus);
    EntreeFichierBase(0).SetModifie(false);
    ToutesBasesModifiees = false;
    FermerBase();

    // Forced or not, a count beyond the file's bytes is refused before anything is reserved, and a
    // file cut short stops the reading.
    for (uint32_t compte : {0x40000000u, 3u}) {
        AncienneBase b(10, 0, 0, 0);
        b.Comptes(324, compte);
        b.Long(1), b.Long(0), b.Long(2);
        Ecrire(nom, b.o);
        lus.clear();
        messages.clear();
        EXPECT_FALSE(OuvrirBase(nom, false)) << compte;
        EXPECT_TRUE(VuMessage("WinFichiChargementImpossible")) << compte;
        EXPECT_TRUE(lus.empty());
        EXPECT_FALSE(EntreeFichierBase(0).Charge());
    }
}

TEST_F(AncienFormatTest, AnOldBaseInUseIsReadInConsultationUnderItsHeadersPermission)
{
    AncienneBase a(12, 0, 8, 0);
    a.Comptes(324, 1);
    a.Long(5), a.Long(0);
    a.Mot(0);
    const std::string nom = Chemin("ancienne.vok");
    Ecrire(nom, a.o);
    VerrouAutreProcessus autre(nom);

    // The header forbids consultation: refused, though the program chose the mode by itself.
    EtapesDuChargement().AncienneBaseAutoriseConsultation = [] { return false; };
    reponses = {ResultatMessage::Oui};
    EXPECT_FALSE(OuvrirBase(nom, false));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].Texte,
              TraduireCle("WinFichiBaseEnConsultation") + "\n" + TraduireCle("WinFichiEccesQuEnModeConsultation"));
    EXPECT_TRUE(VuMessage("WinFichiLireBaseConsultation"));
    EXPECT_FALSE(::ModeConsultation());
    EXPECT_FALSE(EntreeFichierBase(0).Charge());

    // Allowed: read in consultation, and nothing marks it or writes it.
    EtapesDuChargement().AncienneBaseAutoriseConsultation = [] { return true; };
    reponses = {ResultatMessage::Oui};
    ASSERT_TRUE(OuvrirBase(nom, false));
    EXPECT_TRUE(::ModeConsultation());
    EXPECT_EQ(contrats.Idents(), (std::vector<uint32_t>{5}));
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    FermerBase();
    EXPECT_EQ(Octets(nom), a.o);
    EXPECT_FALSE(fs::exists(Chemin("ancienne.CFG")));
    EXPECT_FALSE(::ModeConsultation());
}

TEST_F(OuvertureBaseTest, TemporaryCopyAndNomenclatures)
{
    const std::string base = CreerBase("ecole.vok", {1});
    ASSERT_TRUE(OuvrirBase(base, false));
    EXPECT_EQ(CheminCopieTemporaire(), Chemin("ecole.Tmp"));
    SauvegardeTemporaire(); // not modified: nothing
    EXPECT_FALSE(fs::exists(Chemin("ecole.Tmp")));
    RunDataChange(CodeTraitement(0x80010100), [] {});
    SauvegardeTemporaire();
    EXPECT_TRUE(fs::exists(Chemin("ecole.Tmp")));
    EXPECT_FALSE(ToutesBasesModifiees);
    EXPECT_TRUE(EntreeFichierBase(0).Modifie()); // the base itself is still to be saved

    std::vector<std::string> lignes;
    TInstallationCrochet ajout(CrochetsDeLAncienFormat().AjoutNomenclature,
                               TAjoutNomenclature([&](const std::string& l) {
                                   lignes.push_back(l);
                                   return true;
                               }));
    const std::string texte = "MEF1\r\n\r\nUNE LIGNE BIEN TROP LONGUE POUR LE CHAMP\nFIN";
    Ecrire(Chemin("nomenclatures.txt"), std::vector<uint8_t>(texte.begin(), texte.end()));
    EXPECT_TRUE(LireNomenclatures(Chemin("nomenclatures.txt")));
    EXPECT_EQ(lignes, (std::vector<std::string>{"MEF1", "UNE LIGNE BIEN TROP L", "FIN"}));
    EXPECT_FALSE(LireNomenclatures(Chemin("absent.txt")));
    EXPECT_TRUE(VuMessage("WinFichiLeFichier"));
}

} // namespace
