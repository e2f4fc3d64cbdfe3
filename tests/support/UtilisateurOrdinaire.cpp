#include "support/UtilisateurOrdinaire.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vok::test {

int CommeUtilisateurOrdinaire(const std::function<int()>& action)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        return -1;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // _exit: the child leaves without the parent's end-of-program work (leak check, test report).
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(255);
        ::_exit(action() & 0x7F);
    }
    int etat = 0;
    if (::waitpid(pid, &etat, 0) != pid || !WIFEXITED(etat) || WEXITSTATUS(etat) == 255)
        return -1;
    return WEXITSTATUS(etat);
}

} // namespace vok::test
