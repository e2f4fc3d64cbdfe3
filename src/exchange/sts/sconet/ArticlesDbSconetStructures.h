#pragma once

#include "exchange/sts/sconet/ArticleDbSconet.h"

// The structures file: divisions and groups, the MEF of each, and the divisions a group draws from.

VOK_ARTICLE_SCONET(TArticleDbSconetBEEStructDivision);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEStructGroupe);
// The class name keeps the ministry's spelling.
VOK_ARTICLE_SCONET(TArticleDbSconetBEEStructMEFAppartenace);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEStructDivisionsAppartenance);

void InscrireArticlesDbSconetStructures();
