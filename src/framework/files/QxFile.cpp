#include "framework/files/QxFile.h"

#include "framework/base/DateUtils.h"
#include "framework/files/QxPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string>

bool TFile::Existe(std::string_view fichier)
{
    struct stat s {};
    std::string f(fichier);
    return !f.empty() && ::stat(f.c_str(), &s) == 0 && !S_ISDIR(s.st_mode);
}

bool TFile::Supprimer(std::string_view fichier)
{
    std::string f(fichier);
    struct stat s {};
    // Never a folder; a link is removed itself, not what it points to.
    if (f.empty() || ::lstat(f.c_str(), &s) != 0 || S_ISDIR(s.st_mode))
        return false;
    return ::unlink(f.c_str()) == 0;
}

double TFile::DateModification(std::string_view fichier)
{
    if (!Existe(fichier))
        return 0;
    struct stat s {};
    std::string f(fichier);
    if (::stat(f.c_str(), &s) != 0)
        return 0;
    std::tm t {};
    time_t secondes = s.st_mtim.tv_sec;
    if (::localtime_r(&secondes, &t) == nullptr)
        return 0;
    double d = 0;
    double h = 0;
    if (!TryEncodeDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, d) ||
        !TryEncodeTime(t.tm_hour, t.tm_min, std::min(t.tm_sec, 59), 0, h))
        return 0;
    return d >= 0 ? d + h : d - h;
}

std::string TFile::CheminComplet(std::string_view fichier)
{
    if (fichier.find(TPath::Separateur) != std::string_view::npos)
        return std::string(fichier);
    return TPath::DevelopperChemin(fichier);
}
