#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/sts/ImportExport.h"
#include "exchange/sts/NatureElementXML.h"
#include "framework/base/ErreurStatut.h"
#include "framework/files/UtilitaireXML.h"

class IPatience;

// The table of one kind as the reader fills it: the exchange tables can take this on themselves; until then
// TTableLecteurSTS stands over any table of the article model.
class ITableLecteurSTS {
public:
    virtual ~ITableLecteurSTS() = default;
    virtual TClassRef ClasseArticle() const = 0;
    // Adds the article read; false when the table refuses it (a unique index).
    virtual bool AjouterArticleLu(TArticle& article) = 0;
    virtual int32_t NombreArticlesLus() const = 0;
};

class TTableLecteurSTS : public ITableLecteurSTS {
public:
    explicit TTableLecteurSTS(TTable& table) : FTable(&table) {}
    // The driver's tables are made again by each opening: the wrapper follows the table of its kind.
    void Lier(TTable& table) { FTable = &table; }
    TClassRef ClasseArticle() const override { return FTable->ClasseArticle(); }
    bool AjouterArticleLu(TArticle& article) override { return FTable->AjouterArticle(article) != PositionAucune; }
    int32_t NombreArticlesLus() const override { return FTable->NombreArticles(); }

private:
    TTable* FTable;
};

// What the reader asks of the exchange it fills: the tables, the filter, the report, the progress and the date of
// the file.
class IDestinationLecteurSTS {
public:
    virtual ~IDestinationLecteurSTS() = default;
    // None when the exchange did not open the kind's table.
    virtual ITableLecteurSTS* TableDuGenre(uint8_t genre) = 0;
    virtual bool TableExclue(uint8_t genre) = 0;
    // The driver the articles work with (their references by code go through its tables).
    virtual TImportExport* Echange() = 0;
    virtual void Rapporter(uint8_t severite, const std::string& texte, bool montrer) = 0;
    virtual void RapporterErreur(const TErreurStatut* erreur) = 0;
    virtual void Progresser() = 0;
    virtual void FixerMaximumProgression(int32_t maximum) = 0;
    virtual void TerminerProgression() = 0;
    virtual void FixerDateFichier(double date) = 0;
    // The message for a document of another root; empty for the reader's own.
    virtual std::string MessageMauvaisFichier(const std::string& racine) = 0;
};

// The driver of an STS-Web import as the reader's destination: its tables of TImportExport, its report and
// its collected warnings, and a progress window (when given) whose pending events are processed at most every
// 100 ms of the clock.
class TDestinationImportExport : public IDestinationLecteurSTS {
public:
    using THorlogeMs = std::function<int64_t()>;

    explicit TDestinationImportExport(TImportExport& echange, std::shared_ptr<IPatience> patience = nullptr,
                                      THorlogeMs horloge = {});

    ITableLecteurSTS* TableDuGenre(uint8_t genre) override;
    bool TableExclue(uint8_t genre) override;
    TImportExport* Echange() override { return &FEchange; }
    void Rapporter(uint8_t severite, const std::string& texte, bool montrer) override;
    void RapporterErreur(const TErreurStatut* erreur) override;
    void Progresser() override;
    void FixerMaximumProgression(int32_t maximum) override;
    void TerminerProgression() override;
    void FixerDateFichier(double date) override { FEchange.DateFichierSTS = date; }
    std::string MessageMauvaisFichier(const std::string& racine) override;

    static constexpr int64_t IntervallePompeMs = 100;

private:
    void Pomper(bool forcer);

    TImportExport& FEchange;
    std::shared_ptr<IPatience> FPatience;
    THorlogeMs FHorloge;
    int64_t FDernierePompe = 0;
    bool FPompee = false;
    uint32_t FPosition = 0;
    uint32_t FMaximum = 0;
    std::vector<std::pair<uint8_t, std::unique_ptr<TTableLecteurSTS>>> FTables;
};

// Reads an STS_EDT file into the exchange's tables: one reader per list or single record met, one article per
// record, linked to the enclosing record's article; every anomaly goes to the destination's report.
class TXMLReader {
public:
    // Files above this size are refused before they are read.
    static constexpr std::uintmax_t TailleMaximale = 64u * 1024u * 1024u;

    // The root reader: no parent, kind 0, no table.
    explicit TXMLReader(IDestinationLecteurSTS& destination);
    TXMLReader(IDestinationLecteurSTS& destination, TXMLReader* parent, uint8_t genre, ITableLecteurSTS* table);
    ~TXMLReader();
    TXMLReader(const TXMLReader&) = delete;
    TXMLReader& operator=(const TXMLReader&) = delete;

    // Loads, validates against the schema of the data folder and reads the whole file (root reader only).
    TErreurStatut* Lire(const std::string& fichier);
    // Reads a document already loaded, without validation (the walk of Lire).
    TErreurStatut* LireDocument(TDocumentXML& document);

    // The schema the file is validated against: <data>/schema/sts_edt.xsd.
    static std::string CheminSchema();

    uint8_t Genre() const { return FGenre; }
    TArticleEchangeSTS* ArticleCourant() const { return FArticleCourant; }

private:
    struct TDiffere {
        TNoeudXML Noeud;
        TNatureElement Nature;
        uint8_t Genre;
    };

    TNatureElement Classer(const std::string& nom, uint8_t& genre) const;
    TErreurStatut* Parcourir(TNoeudXML noeud, bool attributs, std::vector<TDiffere>* differes);
    TErreurStatut* ParcourirSansException(TNoeudXML noeud, bool attributs, std::vector<TDiffere>* differes);
    TErreurStatut* LireChamp(const std::string& nom, const std::string& texte);
    TErreurStatut* LireListe(TNoeudXML noeud, uint8_t genre, bool unique);
    TErreurStatut* LireArticle(TNoeudXML noeud);
    TXMLReader& Racine();
    void RapporterUneFois(const TErreurStatut* erreur);
    void Abandonner(std::unique_ptr<TErreurStatut>& erreur);

    IDestinationLecteurSTS& FDestination;
    TXMLReader* FParent = nullptr;
    uint8_t FGenre = 0;
    ITableLecteurSTS* FTable = nullptr;
    TArticleEchangeSTS* FArticleCourant = nullptr;
    // Root reader only: the records the tables refused and the walks stopped by an exception.
    int32_t FRefus = 0;
    // The error last reported, while it goes up to the walks that enclose it.
    const TErreurStatut* FDernierRapporte = nullptr;
};
