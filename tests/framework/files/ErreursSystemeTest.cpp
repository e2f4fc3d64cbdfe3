/*
 * Checks that system failures and C++ exceptions are told to the user in French even when the C
 * library speaks English. The fixture switches the locale for the length of each test, and the
 * helpers turn a failed folder deletion into its message. A refused permission cannot be provoked
 * as root, so that case runs in a child process with lowered rights, which sends its message back
 * through a pipe.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "framework/base/Erreur.h"
#include "framework/base/Exception.h"
#include "framework/files/Disque.h"
#include "framework/files/QxDirectory.h"
#include "support/DossierTemporaire.h"

namespace {

// The C library speaks English for the time of a test, as on a machine set up in English.
class LangueSystemeAnglaise : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name is copied into a string because the pointer returned by setlocale may no longer
        // be valid after the next call.
        Ancienne = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
    }
    void TearDown() override { std::setlocale(LC_ALL, Ancienne.c_str()); }
    std::string Ancienne;
};

std::string MessageDeSuppression(const std::filesystem::path& dossier)
{
    // Supprimer hands over the error object, which the unique_ptr frees; a null pointer means
    // success and gives an empty message.
    std::unique_ptr<TErreur> erreur(TDirectory::Supprimer(dossier.string(), false));
    return erreur ? erreur->Message : std::string();
}

// What the deletion of a folder tells, run as an ordinary user (root passes every permission).
std::string MessageDeSuppressionEnUtilisateurOrdinaire(const std::filesystem::path& dossier)
{
    int tube[2];
    if (::pipe(tube) != 0)
        return "pipe";
    // Giving up root cannot be undone, so it is done in a child and the test process keeps its
    // rights.
    const pid_t fils = ::fork();
    if (fils == 0) {
        ::close(tube[0]);
        // The group has to go first: once the user has changed, the process may no longer change
        // its group. Both calls need root at the start; otherwise the child ends with code 2 and
        // the parent returns "le fils a échoué".
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const std::string m = MessageDeSuppression(dossier);
        // The child leaves through _exit, so the test framework's exit handlers and buffered
        // output inherited from the parent do not run a second time.
        const ssize_t ecrit = ::write(tube[1], m.data(), m.size());
        ::_exit(ecrit == static_cast<ssize_t>(m.size()) ? 0 : 1);
    }
    ::close(tube[1]);
    // The parent has closed its own writing end, without which read would never report the end of
    // the data. It drains the pipe before waiting, so a long message cannot block the child.
    std::string lu;
    char bloc[512];
    for (ssize_t n; (n = ::read(tube[0], bloc, sizeof bloc)) > 0;)
        lu.append(bloc, static_cast<size_t>(n));
    ::close(tube[0]);
    int etat = 0;
    ::waitpid(fils, &etat, 0);
    return WIFEXITED(etat) && WEXITSTATUS(etat) == 0 ? lu : "le fils a échoué";
}

void SansAnglais(const std::string& message)
{
    for (const char* anglais : {"No such file", "Permission denied", "directory", "Operation not permitted"})
        EXPECT_EQ(message.find(anglais), std::string::npos) << message;
}

} // namespace

TEST_F(LangueSystemeAnglaise, DossierIntrouvableEtPermissionRefuseeDitsEnFrancais)
{
    vok::test::DossierTemporaire dossier("vok-erreurs");
    const std::string absent = MessageDeSuppression(dossier / "absent");
    EXPECT_NE(absent.find("dossier ou fichier introuvable"), std::string::npos) << absent;
    SansAnglais(absent);

    std::string etat;
    EtatDisque((dossier / "absent").string(), &etat, true);
    // rfind with position 0 finds a match only at the very start, so this is a "begins with" test.
    EXPECT_EQ(etat.rfind("dossier ou fichier introuvable", 0), 0u) << etat;
    SansAnglais(etat);

    // A folder the ordinary user may read but not change.
    std::filesystem::create_directories(dossier / "protege" / "sous");
    // The other user needs the execute right on the outer folder just to reach "protege".
    std::filesystem::permissions(dossier.Chemin(), std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                                       std::filesystem::perms::others_exec);
    // Removing "sous" needs the write right on its parent, and others are given only read and
    // execute here.
    std::filesystem::permissions(dossier / "protege", std::filesystem::perms::owner_all |
                                                          std::filesystem::perms::others_read |
                                                          std::filesystem::perms::others_exec);
    const std::string refus = MessageDeSuppressionEnUtilisateurOrdinaire(dossier / "protege" / "sous");
    EXPECT_NE(refus.find("accès refusé"), std::string::npos) << refus;
    SansAnglais(refus);
    EXPECT_TRUE(std::filesystem::exists(dossier / "protege" / "sous"));
}

TEST_F(LangueSystemeAnglaise, ExceptionsDitesEnFrancais)
{
    // An exception_ptr keeps the real type of what it holds, so exceptions of unrelated classes
    // fit in one table and are thrown again as themselves.
    const struct {
        std::exception_ptr exception;
        const char* attendu;
    } cas[] = {
        {std::make_exception_ptr(Exception("Notre message")), "Notre message"},
        {std::make_exception_ptr(std::filesystem::filesystem_error("copy", std::make_error_code(std::errc::permission_denied))),
         "accès refusé"},
        {std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category())), "le disque est plein"},
        {std::make_exception_ptr(std::system_error(EBUSY, std::system_category())),
         "le fichier est occupé par un autre programme"},
        {std::make_exception_ptr(std::bad_alloc()), "la mémoire disponible ne suffit pas"},
        {std::make_exception_ptr(std::out_of_range("vector::_M_range_check")), "erreur interne du programme"},
    };
    for (const auto& c : cas) {
        try {
            std::rethrow_exception(c.exception);
        } catch (const std::exception& e) {
            const std::string texte = TexteException(e);
            EXPECT_EQ(texte.rfind(c.attendu, 0), 0u) << texte;
            // The library's internal wording must not reach the user, even after the French text.
            EXPECT_EQ(texte.find("_M_range"), std::string::npos) << texte;
        }
    }
}
