#pragma once

#include "exchange/sts/sconet/ArticleDbSconet.h"

// The geography file (countries, departments, communes), the establishments file (academies and their
// establishments) and the common-data file (the school, its year, its periods and closures).

VOK_ARTICLE_SCONET(TArticleDbSconetBEEGeoPaysNationalite);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEGeoDepartement);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEGeoCommune);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEEtabmtAcademie);
VOK_ARTICLE_SCONET(TArticleDbSconetBEEEtabmtEtablissement);
VOK_ARTICLE_SCONET(TArticleDbSconetBEECommunUAJ);
VOK_ARTICLE_SCONET(TArticleDbSconetBEECommunAnneeScolaire);
VOK_ARTICLE_SCONET(TArticleDbSconetBEECommunPeriodePedagogique);
VOK_ARTICLE_SCONET(TArticleDbSconetBEECommunCalendrierFermeture);

void InscrireArticlesDbSconetGeographie();
