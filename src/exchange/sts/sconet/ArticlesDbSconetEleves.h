#pragma once

#include "exchange/sts/sconet/ArticleDbSconet.h"

// The students file: the students with their last year, options, divisions and groups, grants and
// addresses.

VOK_ARTICLE_SCONET(TArticleDbSconetBEEEleveEleve);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEEleveScolariteAnDernier);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEEleveOption);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEEleveOptionEleve);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEEleveStructuresEleve);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEEleveStructures);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEEleveBourse);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEEleveAdresse);

// The guardians file: the persons, their links to the students and their addresses.

VOK_ARTICLE_SCONET(TArticleDbSconetBEERespPersonne);
VOK_ARTICLE_SCONET(TArticleDbSconetBEERespResponsableEleve);
VOK_ARTICLE_SCONET(TArticleDbSconetBEERespAdresse);

void InscrireArticlesDbSconetEleves();
