/*
 * Holds the single hook table shared by the course commands, built on first use and kept
 * afterwards.
 */
#include "courses/CrochetsCommandesCours.h"

CrochetsCommandesCours& CrochetsDesCommandesCours()
{
    static CrochetsCommandesCours crochets;
    return crochets;
}

TSituationAffichagesCours SituationAffichagesCours()
{
    const auto& situation = CrochetsDesCommandesCours().Situation;
    return situation ? situation() : TSituationAffichagesCours{};
}
