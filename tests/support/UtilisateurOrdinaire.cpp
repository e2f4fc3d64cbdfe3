/*
 * Forks, drops root's rights in the child, and brings the routine's text back through a pipe. An
 * empty answer can mean a failure or a routine that returned nothing.
 */
#include "support/UtilisateurOrdinaire.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vok::test {

std::string CommeUtilisateurOrdinaire(const std::function<std::string()>& routine)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        return std::string();
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    int tube[2];
    if (::pipe(tube) != 0)
        return std::string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tube[0]);
        // The user is changed last: once root is given up, the groups could no longer be set. A
        // process not run by root keeps its own user.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(2);
        const std::string texte = routine();
        // One write may take only part of the text; the loop resumes after it.
        for (size_t ecrits = 0; ecrits < texte.size();) {
            const ssize_t n = ::write(tube[1], texte.data() + ecrits, texte.size() - ecrits);
            if (n <= 0)
                ::_exit(3);
            ecrits += size_t(n);
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    std::string texte;
    char tampon[4096];
    // Read before waiting: a text larger than the pipe would block the child forever.
    for (ssize_t n; pid > 0 && (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
        texte.append(tampon, size_t(n));
    ::close(tube[0]);
    int etat = 0;
    if (pid < 0 || ::waitpid(pid, &etat, 0) != pid || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
        return std::string();
    return texte;
}

} // namespace vok::test
