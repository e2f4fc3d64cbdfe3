#include "placement/solver/BornesRecherche.h"

#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <vector>

namespace {

// The longest run of equal values of the sorted list, and the number of distinct values.
void SeriesBornesRecherche(std::vector<uint32_t>& v, uint32_t& plusLongue, uint32_t& distinctes)
{
    std::sort(v.begin(), v.end());
    plusLongue = distinctes = 0;
    for (size_t i = 0; i < v.size();) {
        size_t j = i;
        while (j < v.size() && v[j] == v[i])
            ++j;
        plusLongue = std::max(plusLongue, uint32_t(j - i));
        ++distinctes;
        i = j;
    }
}

} // namespace

TBornesRecherche BornesRechercheDeLaBase()
{
    TBornesRecherche b;
    b.Places = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    TCours* c = TableCoursCourante();
    if (!c)
        return b;
    b.Cours = XiNombreArticles(c);
    std::vector<uint32_t> peres;
    {
        XiPositionGuard garde(c);
        for (bool ok = XiPremier(c, 0); ok; ok = XiSuivant(c, 0)) {
            // The records are packed: their fields are copied, never bound to a reference.
            b.Duree = std::max(b.Duree, uint32_t(c->Duree));
            const uint32_t pere = c->CoursPere;
            if (c->Parente == ParenteCours::Fils && pere != 0)
                peres.push_back(pere);
        }
    }
    uint32_t distinctes = 0;
    SeriesBornesRecherche(peres, b.Fils, distinctes);
    std::vector<uint32_t> cours, salles, usages;
    uint32_t relationsSalles = 0;
    if (TRelationCoursRessource* r = RelationCoursRessourceCourante()) {
        XiPositionGuard garde(r);
        for (bool ok = XiPremier(r, 0); ok; ok = XiSuivant(r, 0)) {
            const uint32_t numeroCours = r->Cours;
            cours.push_back(numeroCours);
            if (r->GenreRessource != GenreRessource::Salle)
                continue;
            // The analyser counts a room's course at the room and at each enclosing group of several
            // occurrences, as it climbs them (at most 16).
            uint32_t salle = r->Ressource;
            salles.push_back(salle);
            for (int profondeur = 0; salle != 0 && profondeur < 16; ++profondeur) {
                if (NombreDOccurencesSalle(salle) > 1) {
                    usages.push_back(salle);
                    ++relationsSalles;
                }
                const uint32_t groupe = GroupeDeSallesDeSalle(salle);
                if (groupe == salle)
                    break;
                salle = groupe;
            }
        }
    }
    SeriesBornesRecherche(cours, b.RelationsCours, distinctes);
    SeriesBornesRecherche(salles, b.RelationsSalle, distinctes);
    TReserveAnalyse& a = b.Analyse;
    SeriesBornesRecherche(usages, a.Occupants, a.Salles);
    a.Cours = b.Cours;
    // One usage per course at each room it reaches, and four per room for its count.
    a.Usages = relationsSalles + 4 * a.Salles;
    a.Places = b.Duree;
    a.Fils = b.Fils;
    return b;
}
