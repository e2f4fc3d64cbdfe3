/*
 * Copies the evaluated course, place, resource and options between contexts, leaving each its own
 * check counters, and answers by default that diagnostics are read directly.
 */
#include "placement/model/ContexteContraintes.h"

void TContexteContraintes::Copier(const TContexteContraintes& source)
{
    // A new field of evaluation state has to be added here as well, or copies keep their old
    // value.
    TypesIgnores = source.TypesIgnores;
    Dimensions = source.Dimensions;
    Options = source.Options;
    Cours = source.Cours;
    Duree = source.Duree;
    NonUrgence = source.NonUrgence;
    Place = source.Place;
    GenreAutre = source.GenreAutre;
    RessourceAutre = source.RessourceAutre;
    Genre = source.Genre;
    Ressource = source.Ressource;
}

bool TContexteContraintes::LectureDirecte(uint32_t) const { return true; }
