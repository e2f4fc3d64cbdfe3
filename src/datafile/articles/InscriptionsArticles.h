#pragma once

// The record engine's classes entered in the registries by the start-up: names of classes and of
// parameter types, field types, article descriptors, published properties and table makers. One
// routine per unit, each harmless when run again (the first, InscrireClassesTableauIndices, is declared by
// datafile/TableauIndices.h).
void InscrireClassesArrayOfBooleen();
void InscrireClassesParametresTypes();
void InscrireClassesChampsTypes();
void InscrireClassesIdent();
void InscrireClassesChampsObjets();
void InscrireClassesChampReference();
void InscrireClassesParametreReferenceArticle();
void InscrireClassesParametresPublies();
void InscrireClassesIdentificationReseau();
void InscrireClassesArticle();
void InscrireClassesArticleReseau();
void InscrireClassesArticlePersistant();
void InscrireClassesTable();
void InscrireClassesBase();

// Every routine above, in this order (field types are entered before the units that make fields);
// run by InscrireUnitesDuNoyau before the article model's hooks.
void InscrireClassesArticles();
