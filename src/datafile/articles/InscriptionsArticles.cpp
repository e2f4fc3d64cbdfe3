#include "datafile/articles/InscriptionsArticles.h"

void InscrireClassesArticles()
{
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
