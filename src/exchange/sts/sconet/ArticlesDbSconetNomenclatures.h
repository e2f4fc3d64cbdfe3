/*
 * Declares the article classes for the tags of the nomenclatures file, the file class that stands
 * for that file, and the function that registers the article classes. Structures, students and
 * guardians refer to several of these classes, so their units include this header to name them in
 * references.
 */
#pragma once

#include "exchange/sts/sconet/ArticleDbSconet.h"

// The nomenclatures file: the ministry's code tables that the other files refer to by code.

VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencMEF);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencMatiere);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencProgramme);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencOptionObligatoire);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencModaliteElection);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencRegime);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencLienParente);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencBourse);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencProfession);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencSituationEmploi);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencPCSSituation);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencProvenance);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencMotifSortie);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencStatutEleve);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencContrat);
VOK_ARTICLE_SCONET(TArticleDbSconetBEENomencTypeEtablissement);

class TFichierXMLSconetNomenclature : public TFichierXMLSconet {
public:
    TFichierXMLSconetNomenclature();
};

// To be called before the classes above are needed by an import; a class missing from its list
// stays unregistered.
void InscrireArticlesDbSconetNomenclatures();
