/*
 * Holds the single hook table shared by the whole program.
 */
#include "framework/containers/ArticleModelHooks.h"

CrochetsModeleArticles& CrochetsDuModeleArticles()
{
    // Built on the first call, so other static initialisers can already use it.
    static CrochetsModeleArticles crochets;
    return crochets;
}
