#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/sts/ImportExport.h"
#include "exchange/sts/NatureElementXML.h"
#include "framework/files/UtilitaireXML.h"

class IPatience;

// One attribute or child element that an article writes: the article's field whose text it holds.
struct TAssociationIDChampNomBalise {
    TAssociationIDChampNomBalise(std::string nom, bool obligatoire, bool enAttribut, int32_t numeroChamp)
        : NomBalise(std::move(nom)), NumeroChamp(numeroChamp), EnAttribut(enAttribut), Obligatoire(obligatoire)
    {
    }
    std::string NomBalise;
    int32_t NumeroChamp = 0;
    bool EnAttribut = false;
    // False: left out when the article says the field holds its default value.
    bool Obligatoire = true;
};

// The writer of one element name of the EDT_STS file. A writer may stand under several parents (SERVICES under
// DIVISION and GROUPE); the last parent freed frees it.
class TXMLWriter {
public:
    TXMLWriter(TImportExport& echange, TXMLWriter* parent, std::string nom);
    virtual ~TXMLWriter();
    TXMLWriter(const TXMLWriter&) = delete;
    TXMLWriter& operator=(const TXMLWriter&) = delete;

    // The whole document, from this writer as the root, into the file: none, or the error. Nothing replaces the
    // previous file unless every element was written.
    virtual TErreurStatut* Ecrire(const std::string& fichier);
    void AjouterEnfant(TXMLWriter* enfant);
    // The articles of the writer's table plus those of its children, recursively (a shared child once per parent).
    int32_t NombreEtapes() const;

    std::vector<TXMLWriter*> Parents;
    std::vector<TXMLWriter*> Enfants;
    TArticleEchangeSTS* ArticleDuParent = nullptr;
    TImportExport& Echange;
    std::string NomBalise;
    uint8_t Nature = neArticle;
    uint8_t Genre = AR_AUCUN;
    std::vector<TAssociationIDChampNomBalise> Champs;
    std::string TexteConstant;
    bool SupprimerSiVide = false;
    // The driver's progress window, when it shows one.
    std::shared_ptr<IPatience> Patience;

private:
    TErreurStatut* EcrireDans(TNoeudXML noeud, TArticleEchangeSTS* parent);
    TErreurStatut* EcrireEnfants(TNoeudXML noeud, TArticleEchangeSTS* parent);
    TErreurStatut* EcrireArticles(TNoeudXML noeud, TArticleEchangeSTS* parent);
    TErreurStatut* EcrireChamps(TArticleEchangeSTS& article, TNoeudXML noeud);
    void Progresser();
    void DonnerPatience(const std::shared_ptr<IPatience>& patience);
};

// The 32 (element, parent) pairs of the EDT_STS file, in the order the tree is built; the root's parent is empty.
struct TPaireStructureSTS {
    std::string_view Element;
    std::string_view Parent;
};
const std::vector<TPaireStructureSTS>& StructureEDTSTS();

// Builds the writer tree of the EDT_STS file under a root writer named "EDT_STS".
class TStructureExportSTSWeb {
public:
    explicit TStructureExportSTSWeb(TImportExport& echange) : FEchange(echange) {}
    void Construire(TXMLWriter& racine);

private:
    TImportExport& FEchange;
};

// The file name of an export path must not carry a folder separator or "..", so that a name built from outside
// data never writes elsewhere than the folder chosen.
bool CheminExportSTSAdmis(const std::string& fichier);
