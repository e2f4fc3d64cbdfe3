#pragma once

// The SCONET file set read from files the test writes (never real ministry files: they hold personal
// data), through the whole import.

#include "exchange/sts/sconet/ArticlesDbSconetEleves.h"
#include "exchange/sts/sconet/ArticlesDbSconetGeographie.h"
#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"
#include "exchange/sts/sconet/ArticlesDbSconetStructures.h"
#include "exchange/sts/sconet/BaseDbXMLSconet.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vok::test {

// Stands for the wait window of the import, a window not built yet: it records what it is asked.
class PatienceSconetDeTest : public IPatienceDbXML {
public:
    void FixerTexte(const std::string&) override {}
    void FixerPourcentage(int32_t) override {}
    void AjouterTrace(const std::string& texte) override { Trace += texte; }
    void Afficher() override { FVisible = true; }
    void Masquer() override { FVisible = false; }
    bool Visible() const override { return FVisible; }
    void AttendreFermeture() override {}

    std::string Trace;

private:
    bool FVisible = false;
};

// The file set alone, for the tests of its reading: the concrete database the abstract one needs, whose
// files are those the test names by root element and which transfers nothing. The program's own
// database (TBaseDbXMLSconetVOK) is tested through its command in TransfertSconetTest.
class BaseSconetDeTest : public TBaseDbXMLSconet {
public:
    bool PreparerFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) override
    {
        DossierPropose = dossier;
        for (const std::string& d : Temporaires)
            AjouterRepertoireTemporaire(d);
        if (AvantChoix)
            AvantChoix();
        for (auto& f : fichiers) {
            const auto i = Chemins.find(f->Racine);
            if (i == Chemins.end())
                continue;
            f->NomFichier = i->second;
            f->ATraiter = true;
        }
        return true;
    }
    bool ConfirmerTransfert() override { return true; }
    bool PeutImporter() override { return true; }
    TErreurStatut* ApresTransfert() override
    {
        // What the transfer asks of the files read, while they are there.
        ElevesLus = FichierSelectionne<TFichierXMLSconetEleve>();
        ResponsablesLus = FichierSelectionne<TFichierXMLSconetResponsable>();
        return nullptr;
    }
    void AdapterDefinition(TDefinitionTable&) override {}
    IPatienceDbXML& Patience() override { return FenetreAttente; }

    template <class T>
    int32_t Nombre()
    {
        TTableDbXML* table = TableDe(ClassOf<T>());
        return table != nullptr ? table->NombreArticles() : -1;
    }
    template <class T>
    TArticle& Article(int32_t numero)
    {
        TArticle* article = TableDe(ClassOf<T>())->Article(numero);
        if (article == nullptr)
            throw std::runtime_error("pas d'article " + std::to_string(numero));
        return *article;
    }
    std::vector<std::string> Lignes(uint8_t genre) const
    {
        std::vector<std::string> lignes;
        for (const TLigneBilan& l : LignesBilan())
            if (l.Genre == genre)
                lignes.push_back(l.Texte);
        return lignes;
    }

    // Root element -> path of the file to read.
    std::map<std::string, std::string> Chemins;
    // Folders registered as an archive's while the files are chosen.
    std::vector<std::string> Temporaires;
    std::function<void()> AvantChoix;
    std::string DossierPropose = "(rien)";
    bool ElevesLus = false;
    bool ResponsablesLus = false;
    PatienceSconetDeTest FenetreAttente;
};

// A SCONET file: the root, its parameters, then the data.
inline std::string FichierSconet(const std::string& racine, const std::string& donnees, const std::string& uaj = "0750001A",
                                 const std::string& parametres = "<DATE_EXPORT>13/06/2008</DATE_EXPORT>")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + racine + ">\n<PARAMETRES><UAJ>" + uaj + "</UAJ>" +
           parametres + "</PARAMETRES>\n<DONNEES>\n" + donnees + "\n</DONNEES>\n</" + racine + ">\n";
}

// One import of the files (root -> content), written in the folder.
class ImportSconet {
public:
    ImportSconet() : FRegistre(FDossier / "registre.ini") {}

    void Ecrire(const std::string& racine, const std::string& contenu, const std::string& nom = std::string())
    {
        const std::string chemin = FDossier.Fichier(nom.empty() ? racine + ".xml" : nom);
        EcrireFichier(chemin, contenu);
        Base.Chemins[racine] = chemin;
    }
    void Importer()
    {
        bool abandon = false;
        Base.Importer(abandon);
    }
    bool Contient(uint8_t genre, const std::string& texte) const
    {
        const std::vector<std::string> lignes = Base.Lignes(genre);
        return std::find(lignes.begin(), lignes.end(), texte) != lignes.end();
    }
    const DossierTemporaire& Dossier() const { return FDossier; }

    MessagesEnregistres Messages;
    BaseSconetDeTest Base;

private:
    DossierTemporaire FDossier{"sconet"};
    RegistreDeTest FRegistre;
};

// The message of a code missing from a table.
inline std::string Manquant(const std::string& classe, const std::string& code)
{
    return "L'article de type " + classe + " et de clé primaire " + code + " n'existe pas !";
}

} // namespace vok::test
