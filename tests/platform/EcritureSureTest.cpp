#include "platform/EcritureSure.h"
#include "support/DossierTemporaire.h"
#include "support/TemporairesMorts.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vok::test {
namespace {

namespace fs = std::filesystem;

// A process that runs until the guard ends it.
class ProcessusVivant {
public:
    ProcessusVivant()
    {
        int tube[2];
        EXPECT_EQ(pipe(tube), 0);
        FPid = fork();
        if (FPid == 0) {
            close(tube[1]);
            char c;
            (void)!read(tube[0], &c, 1); // until the parent closes its end
            _exit(0);
        }
        close(tube[0]);
        FFin = tube[1];
    }
    ~ProcessusVivant()
    {
        close(FFin);
        int etat = 0;
        waitpid(FPid, &etat, 0);
    }
    pid_t Pid() const { return FPid; }

private:
    pid_t FPid = -1;
    int FFin = -1;
};

// What writers that died left beside a file goes at its next write; what a live writer holds, and every file
// the layer did not name so, stays.
TEST(EcritureSure, TheNextWriteRemovesTheTemporaryFilesOfDeadWritersOnly)
{
    DossierTemporaire dossier("vok_ecriture_sure");
    const fs::path fichier = dossier / "EXPORT.DBF";
    const std::string mort = std::to_string(ProcessusTermine()), mort2 = std::to_string(ProcessusTermine());
    ProcessusVivant vivant;
    const std::string reste[] = {
        "EXPORT.DBF.tmp" + std::to_string(vivant.Pid()), // a writer still running here
        "EXPORT.DBF.tmp" + mort2,                        // held locked: a writer of another computer
        "notes.tmp1234",
        "AUTRE.DBF.tmp" + mort,
        "EXPORT.DBF.tmp",
        "EXPORT.DBF.tmp0" + mort,
        "EXPORT.DBF.tmp" + mort + "a",
        "EXPORT.DBF.tmp-" + mort,
        "EXPORT.DBF.tmp99999999999",
        "EXPORT.DBF.tmpx",
    };
    for (const std::string& nom : reste)
        EcrireFichier(dossier / nom, "à garder");
    EcrireFichier(dossier / ("EXPORT.DBF.tmp" + mort), "moitié d'un fi");
    // Under the name, a folder and a link are not files the layer made: neither they nor what the link
    // names are touched.
    const std::string mort3 = std::to_string(ProcessusTermine()), mort4 = std::to_string(ProcessusTermine());
    fs::create_directory(dossier / ("EXPORT.DBF.tmp" + mort3));
    EcrireFichier(dossier / "precieux", "à garder");
    fs::create_symlink(dossier / "precieux", dossier / ("EXPORT.DBF.tmp" + mort4));
    const int verrou = open((dossier / ("EXPORT.DBF.tmp" + mort2)).c_str(), O_RDONLY);
    ASSERT_GE(verrou, 0);
    ASSERT_EQ(flock(verrou, LOCK_EX), 0);

    ASSERT_TRUE(EcrireFichierSur(fichier, "neuf"));
    std::vector<std::string> attendus(std::begin(reste), std::end(reste));
    for (const char* nom : {"EXPORT.DBF", "precieux"})
        attendus.push_back(nom);
    attendus.push_back("EXPORT.DBF.tmp" + mort3);
    attendus.push_back("EXPORT.DBF.tmp" + mort4);
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(NomsDuDossier(dossier.Chemin()), attendus);
    for (const std::string& nom : reste)
        EXPECT_EQ(LireFichier(dossier / nom), "à garder") << nom;
    EXPECT_EQ(LireFichier(dossier / "precieux"), "à garder");
    EXPECT_EQ(LireFichier(fichier), "neuf");

    // Once its writer lets it go, the next write, or copy, over the file takes it away.
    close(verrou);
    ASSERT_TRUE(CopierFichierSur(dossier / "precieux", fichier));
    EXPECT_FALSE(fs::exists(dossier / ("EXPORT.DBF.tmp" + mort2)));
    EXPECT_EQ(LireFichier(fichier), "à garder");
    EXPECT_TRUE(fs::exists(dossier / reste[0]));
}

} // namespace
} // namespace vok::test
