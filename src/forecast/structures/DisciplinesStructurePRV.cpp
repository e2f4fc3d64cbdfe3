/*
 * Finds the classes a class slot of a structure can still be offered, by collecting those its
 * sibling slots hold and leaving them out of a walk over the level's classes. Two display rules
 * for the list go with it: its height and the presence of the all-structures button. Nothing is
 * written to the tables.
 */
#include "forecast/structures/DisciplinesStructurePRV.h"

#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/structures/WinStructurePRV.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Classes.h"

#include <algorithm>

std::vector<uint32_t> ClassesCandidatesInstance(uint32_t structure, uint32_t indice, uint32_t niveau)
{
    std::vector<uint32_t> prises;
    PourChaquePosteDeStructurePRV(structure, [&] {
        const auto p = cadre::SurArticle(TableRelationDisciplineStructurePRV, PosteStructurePRVCourant(),
                                         TRelationDisciplineStructurePRV{},
                                         [](void* a) { return *static_cast<TRelationDisciplineStructurePRV*>(a); });
        // With slots 1 and 2 on classes 7 and 8, asking for slot 1 excludes 8 only. The
        // placeholder class excludes nothing, since several slots can hold it.
        if (p.GenreStructure == GenrePosteClasse && p.IndiceStructure != indice && p.Classe != ClasseSansNom())
            prises.push_back(p.Classe);
        return false;
    });
    std::vector<uint32_t> classes;
    if (niveau == 0)
        return classes;
    void* h = cadre::Handle(TableClasse);
    ParcourirClassesDeNiveau(niveau, 3, [&] {
        const uint32_t c = XiNumeroCourant(h);
        if (std::find(prises.begin(), prises.end(), c) == prises.end())
            classes.push_back(c);
        return false;
    });
    return classes;
}

int32_t HauteurListeDisciplines(uint32_t lignes, int32_t hauteurLigne, int32_t hauteurNecessaire)
{
    // 12 rows of height 20 give 11 * 20 + 11 = 231.
    return lignes > 10 ? 11 * hauteurLigne + 11 : hauteurNecessaire;
}

bool BoutonToutesStructuresVisible(uint32_t lignes, bool consultation) { return lignes > 1 && !consultation; }
