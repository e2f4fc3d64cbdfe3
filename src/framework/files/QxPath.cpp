#include "framework/files/QxPath.h"

#include "framework/files/QxDirectory.h"
#include "framework/files/QxFile.h"

#include <filesystem>
#include <system_error>

std::string TPath::AssemblerChemin(std::string_view dossier, std::string_view nom)
{
    std::string r;
    if (dossier.empty())
        r = std::string(nom);
    else if (dossier.back() == Separateur)
        r = std::string(dossier) + std::string(nom);
    else
        r = std::string(dossier) + Separateur + std::string(nom);
    return DevelopperChemin(r);
}

std::string TPath::DevelopperChemin(std::string_view nom)
{
    if (nom.empty())
        return {};
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(nom), ec);
    if (ec)
        return std::string(nom);
    return p.lexically_normal().string();
}

bool TPath::Existe(std::string_view chemin)
{
    return TFile::Existe(chemin) || TDirectory::Existe(chemin);
}
