#pragma once

#include "exchange/sts/sconet/ArticleDbSconet.h"

#include <memory>
#include <string>
#include <vector>

// The set of the seven SCONET files as one XML database: the files in their reading order, the 41 tables,
// the quick probe of a chosen file, the check that the files are of one school, the folder remembered
// between imports and the temporary folders of unpacked archives. The program's own database derives
// from it and gives the choice of files, the confirmation and the transfer into the timetable base.

// The seven files, each a class of its own.
using TFichierXMLSconetGeographie = TFichierXMLSconetDe<TFichierSconet::Geographie>;
using TFichierXMLSconetEtablissement = TFichierXMLSconetDe<TFichierSconet::Etablissement>;
using TFichierXMLSconetCommun = TFichierXMLSconetDe<TFichierSconet::Commun>;
using TFichierXMLSconetNomenclature = TFichierXMLSconetDe<TFichierSconet::Nomenclature>;
using TFichierXMLSconetStructures = TFichierXMLSconetDe<TFichierSconet::Structures>;
using TFichierXMLSconetEleve = TFichierXMLSconetDe<TFichierSconet::Eleve>;
using TFichierXMLSconetResponsable = TFichierXMLSconetDe<TFichierSconet::Responsable>;

// What the probe of a file found.
struct TInfosFichierSconet {
    std::string NoeudRacine;
    std::string UAJFichier;
    double DateExport = 0;
    bool AvecAdresses = false;
};

// The probe's content handler: it stops the parse as soon as it has what it needs.
class TTrouveInfosSconet : public TTraitementSax {
public:
    TTrouveInfosSconet(const std::vector<std::unique_ptr<TFichierXML>>& fichiers, ILecteurSAX& lecteur)
        : FFichiers(fichiers), FLecteur(lecteur)
    {
    }
    void DebutElement(const std::string& nomLocal, const std::vector<TAttributSax>& attributs) override;
    void FinElement(const std::string& nomLocal) override;
    void Caracteres(std::string_view texte) override;

    std::string Racine;
    std::string UAJ;
    double DateExport = 0;
    bool AdressesObligatoires = false;
    bool AvecAdresses = false;

private:
    void Arreter();

    const std::vector<std::unique_ptr<TFichierXML>>& FFichiers;
    ILecteurSAX& FLecteur;
    std::string FCourant;
    std::string FTexte;
    bool FArrete = false;
};

// The temporary folders of one import: each is deleted with what it holds when the list goes, on
// every path; Supprimer says which could not be.
class TRepertoiresTemporaires {
public:
    TRepertoiresTemporaires() = default;
    ~TRepertoiresTemporaires();
    TRepertoiresTemporaires(const TRepertoiresTemporaires&) = delete;
    TRepertoiresTemporaires& operator=(const TRepertoiresTemporaires&) = delete;

    void Ajouter(const std::string& dossier);
    const std::vector<std::string>& Dossiers() const { return FDossiers; }
    // Deletes every folder that still exists; the texts of the failures, in order.
    std::vector<std::string> Supprimer();

private:
    std::vector<std::string> FDossiers;
};

class TBaseDbXMLSconet : public TBaseDbXML {
public:
    ~TBaseDbXMLSconet() override;

    void DeclarerFichiers(std::vector<TClasseFichierXML>& classes) override;
    void DeclarerTables(std::vector<TDefinitionTable>& definitions) override;
    // The session value "Import Sconet": the folder of the last reading.
    std::string LireDossier() override;
    void EcrireDossier(const std::string& dossier) override;
    // Deletes the temporary folders; the failures go into the summary.
    void FinLecture() override;
    // The same-school check of the files read.
    TErreurStatut* VerifierAvantTransfert() override;
    // The temporary folders go whatever way the reading ends (a missing file, a corrupt one, an exception).
    TErreurStatut* LireFichiers(bool& abandon) override;

    // The quick probe of one file: false only without a parser (the text says so). A file over the
    // reader's size bound is not parsed; the text then gives the reason.
    static bool LireInfosFichier(const std::string& fichier, const std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                 ILecteurSAX* lecteur, std::string& erreur, TInfosFichierSconet& infos);
    // A folder made to unpack an archive, deleted at the end of the reading.
    void AjouterRepertoireTemporaire(const std::string& dossier);
    // Whether a file of that kind (or of one derived from it) was selected.
    template <class T>
    bool FichierSelectionne() const
    {
        for (const auto& f : Fichiers)
            if (dynamic_cast<const T*>(f.get()) != nullptr && f->ATraiter)
                return true;
        return false;
    }

    // The UAJ shared by the school's files read, kept by the check.
    std::string UAJCommune;
    // Null until a folder is registered, and again once they are deleted.
    std::unique_ptr<TRepertoiresTemporaires> RepertoiresTemporaires;
};
