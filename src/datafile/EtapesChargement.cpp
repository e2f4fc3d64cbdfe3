/*
 * Keeps the routines that other units supply for opening a base and reading the old format, in
 * function-local statics built on first use, so that a registration made during static
 * initialisation already finds its registry. Table and block readers sit in maps keyed by rank,
 * while the later steps sit in a vector in registration order.
 */
#include "datafile/EtapesChargement.h"

#include <utility>

EtapesChargement& EtapesDuChargement()
{
    static EtapesChargement etapes;
    return etapes;
}

LecteursAncienFormat& LecteursDuFormatAncien()
{
    static LecteursAncienFormat lecteurs;
    return lecteurs;
}

void InscrireLecteurTableAncienFormat(int32_t rang, std::string_view table, TLecteurAncienFormat lire)
{
    LecteursDuFormatAncien().Tables[rang] = {std::string(table), std::move(lire)};
}

void InscrireLecteurBlocAncienFormat(int32_t rang, std::string_view bloc, TLecteurAncienFormat lire)
{
    LecteursDuFormatAncien().Blocs[rang] = {std::string(bloc), std::move(lire)};
}

bool LecteurAncienFormatInscrit(std::string_view nom)
{
    // A name registered with an empty function counts as absent, in line with the two visits
    // below, which skip such readers.
    for (const auto* lecteurs : {&LecteursDuFormatAncien().Tables, &LecteursDuFormatAncien().Blocs})
        for (const auto& [rang, lecteur] : *lecteurs)
            if (lecteur.Nom == nom && lecteur.Lire)
                return true;
    return false;
}

std::vector<std::function<void()>>& EtapesApresAncienFormat()
{
    static std::vector<std::function<void()>> etapes;
    return etapes;
}

void InscrireEtapeApresAncienFormat(std::function<void()> etape) { EtapesApresAncienFormat().push_back(std::move(etape)); }

void ExecuterEtapesApresAncienFormat()
{
    // A step must not register another one while this loop runs: growing the vector would
    // invalidate the iterator in use.
    for (const auto& etape : EtapesApresAncienFormat())
        if (etape)
            etape();
}

void PourChaqueLecteurTableAncienFormat(const std::function<void(const TLecteurAncienFormat&)>& faire)
{
    for (const auto& [rang, lecteur] : LecteursDuFormatAncien().Tables)
        if (lecteur.Lire)
            faire(lecteur.Lire);
}

void PourChaqueLecteurBlocAncienFormat(const std::function<void(const TLecteurAncienFormat&)>& faire)
{
    for (const auto& [rang, lecteur] : LecteursDuFormatAncien().Blocs)
        if (lecteur.Lire)
            faire(lecteur.Lire);
}
