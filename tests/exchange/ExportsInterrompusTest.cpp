// Exports killed in the middle of their writing, as by a crash or a power cut: every file under its final name
// is whole, of the previous export or of the new one, and the next complete export leaves no temporary file.

#include "exchange/produits/Exportation.h"
#include "exchange/produits/FichiersTEV.h"
#include "exchange/sts/EcrivainSTS.h"
#include "exchange/sts/ImportExport.h"
#include "exchange/sts/VuesSTSWeb.h"
#include "datafile/FichiersBase.h"
#include "model/records/WinEtablissement.h"
#include "platform/Installation.h"
#include "support/BaseOuverte.h"
#include "support/RegistreDeTest.h"
#include "support/TemporairesMorts.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

namespace exports_interrompus_test {

namespace fs = std::filesystem;
using Contenu = std::map<std::string, std::string>;

// Every file of the folder: name and bytes.
Contenu ContenuDuDossier(const fs::path& dossier)
{
    Contenu c;
    for (const auto& e : fs::directory_iterator(dossier))
        c[e.path().filename().string()] = vok::test::LireFichier(e.path());
    return c;
}

bool Temporaire(const std::string& nom)
{
    return nom.find(".tmp") != std::string::npos;
}

bool Sauvegarde(const std::string& nom)
{
    return nom.size() > 4 && nom.substr(nom.size() - 4) == ".BAK";
}

// The export run in a child process and killed after the delay, at once or at the next sight of one of its
// temporary files in the folder. True when the kill came before its end.
bool TuerPendant(const std::function<void()>& exporter, const fs::path& dossier, std::chrono::microseconds delai,
                 bool pendantUneEcriture)
{
    std::fflush(nullptr);
    const pid_t enfant = fork();
    if (enfant == 0) {
        exporter();
        _exit(0);
    }
    std::this_thread::sleep_for(delai);
    int etat = 0;
    if (pendantUneEcriture) {
        const std::string marque = ".tmp" + std::to_string(enfant);
        for (bool vu = false; !vu;) {
            if (waitpid(enfant, &etat, WNOHANG) == enfant)
                return false; // done before
            for (const auto& e : fs::directory_iterator(dossier))
                vu = vu || e.path().filename().string().ends_with(marque);
        }
    }
    kill(enfant, SIGKILL);
    waitpid(enfant, &etat, 0);
    return WIFSIGNALED(etat);
}

class ExportsInterrompus : public vok::test::BaseOuverte {
protected:
    void SetUp() override
    {
        const fs::path copie = dossier / "College.vok";
        fs::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", copie);
        ASSERT_TRUE(OuvrirBase(copie.string(), false)) << ::testing::PrintToString(messages.Textes());
        ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
        ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0750001A"));
    }

    // Kills an export into a folder a few dozen times while it writes the second generation of the base over
    // the first (the establishment under another number), then runs it once whole. `apresChangement` makes ready
    // what the export of the new generation needs; `attendus`: the final names of one export.
    void Interrompre(const std::function<void(const fs::path&)>& exporter, size_t attendus,
                     const std::function<void()>& apresChangement = {})
    {
        const fs::path sortie = dossier / "sortie", temoin = dossier / "temoin";
        fs::create_directory(sortie);
        fs::create_directory(temoin);
        exporter(sortie);
        const Contenu premiere = ContenuDuDossier(sortie);
        ASSERT_EQ(premiere.size(), attendus);
        ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
        ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0750002B"));
        if (apresChangement)
            apresChangement();
        const auto debut = std::chrono::steady_clock::now();
        exporter(temoin);
        const auto duree = std::chrono::steady_clock::now() - debut;
        const Contenu seconde = ContenuDuDossier(temoin);
        ASSERT_EQ(seconde.size(), attendus);
        ASSERT_TRUE(seconde != premiere) << "the second generation differs";

        std::mt19937 hasard(394);
        int interrompus = 0, laisses = 0;
        for (int essai = 0; essai < 24; ++essai) {
            // Within the first three quarters of an export's time: a kill at its very end finds it done.
            const auto delai = std::chrono::microseconds(std::uniform_int_distribution<int64_t>(
                0, std::chrono::duration_cast<std::chrono::microseconds>(duree).count() * 3 / 4)(hasard));
            interrompus += TuerPendant([&] { exporter(sortie); }, sortie, delai, essai % 2 == 1) ? 1 : 0;
            bool temporaire = false;
            for (const auto& [nom, octets] : ContenuDuDossier(sortie)) {
                temporaire = temporaire || Temporaire(nom);
                if (Temporaire(nom) || Sauvegarde(nom))
                    continue;
                ASSERT_TRUE(premiere.count(nom)) << nom;
                EXPECT_TRUE(octets == premiere.at(nom) || octets == seconde.at(nom))
                    << nom << " is no whole file of either export (essai " << essai << ")";
            }
            laisses += temporaire ? 1 : 0;
        }
        // Otherwise the kills did not test what they are for.
        EXPECT_GT(interrompus, 8);
        EXPECT_GT(laisses, 0);

        exporter(sortie);
        size_t finals = 0;
        for (const auto& [nom, octets] : ContenuDuDossier(sortie)) {
            EXPECT_FALSE(Temporaire(nom)) << nom << " left behind";
            if (Temporaire(nom) || Sauvegarde(nom))
                continue;
            ++finals;
            EXPECT_TRUE(octets == seconde.at(nom)) << nom;
        }
        EXPECT_EQ(finals, attendus);
    }
};

// The school-life product's export: its 62 DBase files and the summary file, as the automatic export writes them.
TEST_F(ExportsInterrompus, DBaseFilesOfTheSchoolLifeExport)
{
    Interrompre([](const fs::path& d) { ExporterVersSolvaneSansDialogue(int32_t(EtablissementParDefaut()), d.string()); },
                63);
}

// The windows of the STS-Web export answered: the wizard's last page prepares the base and builds the export's
// articles, then writes the file, or leaves the articles built for the test to write.
class DialoguesExport : public IDialoguesEchangeSTS {
public:
    bool ChoisirFichier(const std::string&, std::string&) override { return false; }
    bool SaisirIdentiteEtablissement(uint32_t) override { return false; }
    bool ChoisirDonnees(uint8_t&) override { return false; }
    bool FermerBase() override { return false; }
    bool ParametrerGrille() override { return false; }
    std::shared_ptr<IPatience> CreerPatience(const std::string&, const std::string&) override { return nullptr; }
    void Message(const std::string& texte, const std::string&) override { ADD_FAILURE() << texte; }
    void MontrerResume(const std::vector<std::string>&) override {}
    void Actualiser() override {}
    // The school's teachers and classes have no STS-Web correspondent, which the wizard's export leaves out.
    void MontrerAssistantExport(TImportExport& echange) override
    {
        echange.PreparerBaseExport();
        std::unique_ptr<TErreurStatut> erreur;
        if (!Fichier.empty()) {
            erreur.reset(echange.Exporter(Fichier));
        } else {
            echange.OuvrirTables();
            erreur.reset(echange.PreparerArticles());
            if (erreur == nullptr)
                erreur.reset(echange.CompleterArticles());
        }
        if (erreur != nullptr)
            ADD_FAILURE() << erreur->Message;
    }

    std::string Fichier;
};

// The STS-Web export file, through the export wizard of the menu. Building the export's articles from the base
// takes most of an export's time: the children are made once they are built, and killed while the file that the
// wizard's export writes from them is written.
TEST_F(ExportsInterrompus, TheStsWebExportFile)
{
    vok::test::RegistreDeTest registre(dossier / "registre.conf");
    DialoguesExport dialogues;
    std::unique_ptr<TImportExport> echange;
    const auto preparer = [&] {
        echange = std::make_unique<TImportExport>();
        echange->ExecuterExport(0, 8, 0, dialogues);
    };
    const auto ecrire = [&](const fs::path& d) {
        std::unique_ptr<TErreurStatut> erreur(TXMLWriter(*echange, nullptr, "EDT_STS").Ecrire((d / "VOK_vers_STS.xml").string()));
        EXPECT_EQ(erreur, nullptr);
    };
    // What the test writes from the articles is what the wizard's export writes.
    const fs::path entier = dossier / "entier";
    fs::create_directory(entier);
    dialogues.Fichier = (entier / "VOK_vers_STS.xml").string();
    TImportExport().ExecuterExport(0, 8, 0, dialogues);
    dialogues.Fichier.clear();
    preparer();
    ecrire(dossier.Chemin());
    ASSERT_EQ(vok::test::LireFichier(dossier / "VOK_vers_STS.xml"), vok::test::LireFichier(entier / "VOK_vers_STS.xml"));

    Interrompre(ecrire, 1, preparer);
}

// Every other writer of the exchanges and of the settings goes the same road: what a write that died left beside
// its files goes at its next write, and a file the program did not name so stays (the GEP files: their own test).
TEST_F(ExportsInterrompus, EveryOtherWriterTakesAwayWhatADeadWriteLeft)
{
    // An export file for the viewer: the writer's, over export tables left empty.
    const fs::path xml = dossier / "VOK_vers_STS.xml";
    {
        TImportExport echange;
        echange.Mode = 8;
        echange.OuvrirTables();
        std::unique_ptr<TErreurStatut> erreur(TXMLWriter(echange, nullptr, "EDT_STS").Ecrire(xml.string()));
        ASSERT_EQ(erreur, nullptr);
        echange.LibererTables();
    }
    const auto exporter = [this](uint8_t genre, const fs::path& destination) {
        TExportation e(genre);
        e.Destination = destination.string();
        EXPECT_TRUE(e.Executer(false)) << int(genre) << " " << ::testing::PrintToString(messages.Textes());
    };
    struct Cas {
        const char* quoi;
        std::function<void(const fs::path&)> ecrire;
    };
    const std::vector<Cas> cas = {
        // The example school has room groups, which its export refuses: the writer of its files alone.
        {"TEV", [](const fs::path& d) { EXPECT_TRUE(EcrireFichiersTEV(d).Reussi); }},
        {"texte", [&](const fs::path& d) { exporter(GenreExportation::Charlemagne, d / "export.txt"); }},
        {"visionneuse STS-Web", [&](const fs::path& d) {
             fs::path menu;
             EXPECT_EQ(TVuesSTSWeb::Ecrire(xml.string(), false, "", d, menu), nullptr);
         }},
        {"préférences", [&](const fs::path& d) {
             FixerNomBaseCourante((d / "College.vok").string());
             EcrireConfigurationBase();
             FixerNomBaseCourante((dossier / "College.vok").string());
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const fs::path d = dossier / c.quoi;
        fs::create_directory(d);
        c.ecrire(d);
        const std::vector<std::string> ecrits = vok::test::NomsDuDossier(d);
        ASSERT_FALSE(ecrits.empty());
        vok::test::LaisserTemporairesMorts(d, ecrits);
        c.ecrire(d);
        EXPECT_EQ(vok::test::RestesDesTemporairesMorts(d, ecrits), std::vector<std::string>{});
    }
}

} // namespace exports_interrompus_test
