/*
 * Builds a resource's teaching team by asking an installed hook for the teachers of each course
 * that the resource and its related ones have in the given weeks. The teachers gather in one
 * sorted list without duplicates, either the caller's own or the shared one, which keeps its
 * content until it is released or filled again.
 */
#include "model/records/WinEquipePedagogique.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"

CrochetsEquipePedagogique& CrochetsDeLEquipePedagogique()
{
    static CrochetsEquipePedagogique crochets;
    return crochets;
}

TListeCardinaux& EquipePedagogiqueCourante()
{
    static TListeCardinaux liste;
    return liste;
}

void LibererEquipePedagogiqueCourante() { LibererListeCardinaux(EquipePedagogiqueCourante()); }

void AjouterEquipeDuCours(uint8_t genre, uint32_t ressource, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                          TListeCardinaux& liste)
{
    const auto& professeurs = CrochetsDeLEquipePedagogique().ProfesseursPrecisionCours;
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    // Until the courses install their hook the team simply stays empty.
    if (!professeurs || !p)
        return;
    // Testing each teacher moves the table, so the caller's current teacher is put back on
    // leaving.
    XiPositionGuard garde(p);
    for (uint32_t professeur : professeurs(genre, ressource, cours, semaines))
        if (XiLireArticle(p, professeur) && p->NombreDOccurences == 1)
            AjouterDansListeTrieeSansDoublon(professeur, liste);
}

void ListerEquipePedagogique(uint8_t genre, uint32_t ressource, TListeCardinaux& liste,
                             const TypeDomaineHebdomadaire& semaines)
{
    InitialiserListeCardinaux(liste);
    TListeCardinaux cours;
    InitialiserListeCardinaux(cours);
    ListerCoursDeRessourceEtApparentees(genre, ressource, cours, semaines);
    for (uint32_t i = 0; i < cours.Nombre; ++i)
        AjouterEquipeDuCours(genre, ressource, cours.Elements[i], semaines, liste);
    LibererListeCardinaux(cours);
}
