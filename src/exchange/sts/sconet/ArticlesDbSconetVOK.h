#pragma once

#include "exchange/sts/sconet/ArticlesDbSconetEleves.h"
#include "exchange/sts/sconet/ArticlesDbSconetGeographie.h"
#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"
#include "exchange/sts/sconet/ArticlesDbSconetStructures.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The thirteen SCONET classes that transfer their records into the timetable base: the school into the
// current establishment, the nomenclatures and structures into the GEP mirror, the students and their
// guardians into the GEP students and guardians. Each derives from the class that reads the element and
// only adds its transfer; the database puts them in the place of their parents.

// What the transfers share with the database that runs them (the program's SCONET database).
class TEtatTransfertSconet {
public:
    virtual ~TEtatTransfertSconet() = default;
    bool EstEleveIgnore(uint32_t numero) const;
    void AjouterEleveIgnore(uint32_t numero);
    // Once each.
    void AjouterEtablissement(uint32_t etablissement);
    // A guardians file was chosen: the students' guardian links are rebuilt from it.
    virtual bool AvecFichierResponsables() const = 0;

    // 0 import of the students, 1 update of their data.
    uint8_t Mode = 0;
    // The Etablissement records the import concerns.
    std::vector<uint32_t> Etablissements;
    // The SCONET student records left out (left before the year, import mode only).
    std::vector<uint32_t> ElevesIgnores;
};

#define VOK_ARTICLE_SCONET_VOK(Classe, Parent)                                                                   \
    class Classe : public Parent {                                                                               \
    public:                                                                                                      \
        using AncetreArticle = Parent;                                                                           \
        using Parent::Parent;                                                                                    \
        TErreurStatut* Transferer() override;                                                                    \
    }

VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEECommunUAJVOK, TArticleDbSconetBEECommunUAJ);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEENomencMatiereVOK, TArticleDbSconetBEENomencMatiere);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEENomencContratVOK, TArticleDbSconetBEENomencContrat);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEEStructDivisionVOK, TArticleDbSconetBEEStructDivision);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEENomencMEFVOK, TArticleDbSconetBEENomencMEF);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEEStructMEFAppartenanceVOK, TArticleDbSconetBEEStructMEFAppartenace);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEENomencProgrammeVOK, TArticleDbSconetBEENomencProgramme);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEEStructGroupeVOK, TArticleDbSconetBEEStructGroupe);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEEStructDivisionsAppartenanceVOK, TArticleDbSconetBEEStructDivisionsAppartenance);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEEEleveEleveVOK, TArticleDbSconetBEEEleveEleve);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEEEleveStructuresVOK, TArticleDbSconetBEEEleveStructures);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEEEleveOptionEleveVOK, TArticleDbSconetBEEEleveOptionEleve);
VOK_ARTICLE_SCONET_VOK(TArticleDbSconetBEERespResponsableEleveVOK, TArticleDbSconetBEERespResponsableEleve);

#undef VOK_ARTICLE_SCONET_VOK

// The text without its leading and trailing blanks (spaces, tabs, line ends).
std::string RogneTransfertSconet(std::string_view t);
// The text without any character other than the digits, in their order.
std::string ChiffresSeuls(std::string_view texte);
// "75011 PARIS": the leading digits and, after the first blank that follows them, the town; without a
// blank after the digits, no postal code and the whole text as town. False for an empty or blank text.
bool SeparerCodePostal(std::string_view texte, std::string& codePostal, std::string& ville);
// The label of a birth place from the commune, the department code and the country code: "commune (75)"
// up to department "095", "commune (974)" for the overseas departments, else the commune alone.
std::string LibelleLieuNaissanceSconet(const std::string& commune, const std::string& departement);
// The election modality of a programme's code: S, O, F, N, X give 1 to 5, anything else 0.
uint8_t ModaliteElectionSconet(std::string_view code);
// An establishment number as the files must give it: eight characters of 0-9 and A-Z.
bool NumeroRNEValide(std::string_view rne);

// The establishment of the base whose number is the code, letter case ignored; 0 when none.
uint32_t EtablissementSconetDeRNE(std::string_view rne);

void InscrireArticlesDbSconetVOK();
