#include "datafile/EtapesChargement.h"

#include <map>
#include <vector>
#include <utility>

namespace {
std::map<int32_t, TLecteurAncienFormat>& LecteursTables()
{
    static std::map<int32_t, TLecteurAncienFormat> lecteurs;
    return lecteurs;
}
std::map<int32_t, TLecteurAncienFormat>& LecteursBlocs()
{
    static std::map<int32_t, TLecteurAncienFormat> lecteurs;
    return lecteurs;
}
std::vector<std::function<void()>>& EtapesApresAncienFormat()
{
    static std::vector<std::function<void()>> etapes;
    return etapes;
}
} // namespace

EtapesChargement& EtapesDuChargement()
{
    static EtapesChargement etapes;
    return etapes;
}

void InscrireLecteurTableAncienFormat(int32_t rang, TLecteurAncienFormat lire)
{
    LecteursTables()[rang] = std::move(lire);
}

void InscrireLecteurBlocAncienFormat(int32_t rang, TLecteurAncienFormat lire)
{
    LecteursBlocs()[rang] = std::move(lire);
}

void DesinscrireLecteursAncienFormat()
{
    LecteursTables().clear();
    LecteursBlocs().clear();
}

void InscrireEtapeApresAncienFormat(std::function<void()> etape) { EtapesApresAncienFormat().push_back(std::move(etape)); }

void ExecuterEtapesApresAncienFormat()
{
    for (const auto& etape : EtapesApresAncienFormat())
        if (etape)
            etape();
}

void PourChaqueLecteurTableAncienFormat(const std::function<void(const TLecteurAncienFormat&)>& faire)
{
    for (const auto& [rang, lire] : LecteursTables())
        if (lire)
            faire(lire);
}

void PourChaqueLecteurBlocAncienFormat(const std::function<void(const TLecteurAncienFormat&)>& faire)
{
    for (const auto& [rang, lire] : LecteursBlocs())
        if (lire)
            faire(lire);
}
