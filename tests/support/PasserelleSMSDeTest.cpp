/*
 * Starts a Python gateway as a child process in a temporary folder and talks to it through files
 * there. The child writes its port, which goes into the settings file under the configuration
 * folder that FConfiguration names; Scripter leaves it replies, and Requetes reads back what it
 * recorded. The destructor stops the child before the folder is let go.
 */
#include "support/PasserelleSMSDeTest.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace vok::test {

PasserelleSMSDeTest::PasserelleSMSDeTest(const std::string& client)
    : FConfiguration("XDG_CONFIG_HOME", (FDossier.Chemin() / "config").string())
{
    const std::string script = std::string(std::getenv("VOK_TEST_SOURCE_DIR")) + "/publication/passerelle-sms.py";
    const std::string dossier = FDossier.Chemin().string();
    std::string python = "/usr/bin/python3";
    char* arguments[] = {python.data(), const_cast<char*>(script.c_str()), const_cast<char*>(dossier.c_str()),
                         nullptr};
    if (posix_spawn(&FProcessus, python.c_str(), nullptr, nullptr, arguments, environ) != 0)
        throw std::runtime_error("passerelle SMS de test : python3 ne démarre pas");
    const std::filesystem::path port = FDossier / "port";
    // Up to 500 waits of 10 ms, about five seconds, for the child to say where it listens.
    for (int essai = 0; essai < 500 && !std::filesystem::exists(port); ++essai)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    FPort = static_cast<uint16_t>(std::atoi(LireFichier(port).c_str()));
    // atoi gives 0 for an empty or non-numeric text, so 0 stands for no port.
    if (FPort == 0)
        throw std::runtime_error("passerelle SMS de test : aucun port");
    std::filesystem::create_directories(FDossier / "config" / "vok");
    EcrireFichier(FDossier / "config" / "vok" / "passerelle-sms.txt",
                  "adresse=" + Adresse() + "\nclient=" + client + "\n");
}

PasserelleSMSDeTest::~PasserelleSMSDeTest()
{
    // The test matters: kill with -1 would signal every process it may reach. waitpid then holds
    // the destructor until the child has ended.
    if (FProcessus > 0) {
        kill(FProcessus, SIGTERM);
        int etat = 0;
        waitpid(FProcessus, &etat, 0);
    }
}

std::string PasserelleSMSDeTest::Adresse() const
{
    return "http://127.0.0.1:" + std::to_string(FPort);
}

void PasserelleSMSDeTest::Scripter(const std::vector<std::string>& reponses)
{
    std::string json = "[";
    for (size_t i = 0; i < reponses.size(); ++i)
        json += (i == 0 ? "" : ",") + reponses[i];
    // Written under another name, then renamed, so the child never reads a half-written script. No
    // replies give "[]".
    EcrireFichier(FDossier / "script.json.tmp", json + "]");
    std::filesystem::rename(FDossier / "script.json.tmp", FDossier / "script.json");
}

std::vector<PasserelleSMSDeTest::Requete> PasserelleSMSDeTest::Requetes() const
{
    std::vector<Requete> requetes;
    std::istringstream lignes(LireFichier(FDossier / "requetes.txt"));
    std::string numero, chemin, type;
    // Each line is number, path and type separated by tabs; number 3 leads to the body in
    // requete-3.xml.
    while (std::getline(lignes, numero, '\t') && std::getline(lignes, chemin, '\t') && std::getline(lignes, type))
        requetes.push_back({chemin, type, LireFichier(FDossier / ("requete-" + numero + ".xml"))});
    return requetes;
}

std::string TexteJson(const std::string& texte)
{
    std::string r = "\"";
    for (const char c : texte) {
        if (c == '"' || c == '\\')
            r += std::string("\\") + c;
        else if (c == '\n')
            r += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", c);
            r += u;
        } else
            r += c;
    }
    return r + "\"";
}

} // namespace vok::test
