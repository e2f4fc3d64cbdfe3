#include "datafile/articles/InscriptionsArticles.h"
#include "framework/base/Crochets.h"
#include "datafile/TableauIndices.h"

void InscrireClassesArticles()
{
    VOK_UNITE_INSCRITE();
    InscrireClassesTableauIndices();
    InscrireClassesArrayOfBooleen();
    InscrireClassesParametresTypes();
    InscrireClassesChampsTypes();
    InscrireClassesIdent();
    InscrireClassesChampsObjets();
    InscrireClassesChampReference();
    InscrireClassesParametreReferenceArticle();
    InscrireClassesParametresPublies();
    InscrireClassesIdentificationReseau();
    InscrireClassesArticle();
    InscrireClassesArticleReseau();
    InscrireClassesArticlePersistant();
    InscrireClassesTable();
    InscrireClassesBase();
}
