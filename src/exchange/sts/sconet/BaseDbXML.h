#pragma once

#include "datafile/articles/Article.h"
#include "datafile/articles/Base.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/Table.h"
#include "exchange/sts/NatureElementXML.h"
#include "exchange/sts/sconet/TraitementSax.h"
#include "framework/base/ErreurStatut.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The in-memory XML database of the SCONET import: the files it reads, its tables of articles, the
// readers that fill them while a file is parsed (one per open table level), and the table-by-table
// transfer into the timetable base. The concrete database says which files and tables it has; each
// article class says which elements and fields it understands.

class TBaseDbXML;
class TDbXMLReader;
class TArticleDbXML;

// Status values of the exchange (flags: 4 error, 8 warning, 16 cancelled, 32 stop, 64 traced, 128 shown).
namespace StatutDbXML {
constexpr TypeStatutErreur Erreur = 4;
constexpr TypeStatutErreur TableNonOuverte = 68;
constexpr TypeStatutErreur ErreurTracee = 68;
constexpr TypeStatutErreur ErreurTransfert = 72;
constexpr TypeStatutErreur ErreurAffichee = 132;
constexpr TypeStatutErreur AvertissementAffiche = 136;
} // namespace StatutDbXML

// The bounds on the outside bytes of a file.
namespace LimitesDbXML {
constexpr uintmax_t TailleFichier = uintmax_t{256} * 1024 * 1024;
constexpr size_t TailleChamp = 64 * 1024;
// The lines of the summary kept in memory; the later ones are counted only.
constexpr size_t LignesConservees = 10000;
} // namespace LimitesDbXML

// The declaration of one element name in a reader.
struct TAssociationCleBaseDbXML {
    std::string Nom;
    TNatureElement Nature = neInconnu;
    // The article class of the table the element opens; none for the root, articles and groupings.
    TClassRef ClasseArticle = nullptr;
};

// One element (with its attributes as children) or attribute as the reader handles it.
class TNoeudLu {
public:
    TNoeudLu(std::string nom, std::string valeur) : Nom(std::move(nom)), Valeur(std::move(valeur)) {}
    void AjouterFils(std::string nom, std::string valeur) { FFils.emplace_back(std::move(nom), std::move(valeur)); }
    int32_t NombreFils() const { return static_cast<int32_t>(FFils.size()); }
    const TNoeudLu* Fils(int32_t numero) const
    {
        return numero >= 0 && numero < NombreFils() ? &FFils[static_cast<size_t>(numero)] : nullptr;
    }

    std::string Nom;
    std::string Valeur;

private:
    std::vector<TNoeudLu> FFils;
};

// The wait window the reading and the transfer drive (the concrete database gives the window's own).
class IPatienceDbXML {
public:
    virtual ~IPatienceDbXML() = default;
    virtual void FixerTexte(const std::string& texte) = 0;
    virtual void FixerPourcentage(int32_t pourcentage) = 0;
    virtual void AjouterTrace(const std::string& texte) = 0;
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;
    virtual bool Visible() const = 0;
    // Writes "Fin de traitement" in the trace and waits until the user closes the window.
    virtual void AttendreFermeture() = 0;
};

// One XML file of a database.
class TFichierXML {
public:
    virtual ~TFichierXML() = default;
    // Declares the file's elements into the root reader.
    virtual void DeclarerElements(TDbXMLReader& lecteur) = 0;
    // The folder of the file (other kinds may give another path's).
    virtual std::string Dossier() const;

    std::string NomFichier;
    std::string NomSchema;
    bool ATraiter = false;
    std::string Racine;
};
using TClasseFichierXML = std::function<std::unique_ptr<TFichierXML>()>;

// A table of the database: the article class, and the number of the timetable-base record that each of
// its articles' transfer wrote.
class TTableDbXML : public TTable {
public:
    TTableDbXML(TClassRef classeArticle, TBaseDbXML* base);

    void FixerCorrespondance(int32_t numero, uint32_t valeur);
    // False without the value, else the value and whether it is not 0.
    bool Correspondance(int32_t numero, uint32_t& valeur) const;
    TArticle* Article(int32_t numero, bool nouveau = false) override;

    virtual TErreurStatut* AvantTransfert(TBaseDbXML& base);
    virtual TErreurStatut* Transferer(TBaseDbXML& base) = 0;
    virtual TErreurStatut* FinTransfertTable(TBaseDbXML& base);

    TClassRef ClasseArticleDbXML() const { return ClasseArticle(); }
    TBaseDbXML* BaseDbXML() const { return FBaseDbXML; }

private:
    TBaseDbXML* FBaseDbXML;
    std::vector<uint32_t> FCorrespondances;
    bool FCorrespondancesCreees = false;
};

// The table of the SCONET articles: the transfer walks its articles in the order of IndexTransfert.
class TTableDbXMLSconet : public TTableDbXML {
public:
    using TTableDbXML::TTableDbXML;
    virtual int32_t IndexTransfert() { return 0; }
    TErreurStatut* Transferer(TBaseDbXML& base) override;
};

// How a definition makes its table.
using TClasseTableDbXML = std::function<TTableDbXML*(TClassRef classeArticle, TBaseDbXML* base)>;

struct TDefinitionTable {
    TClasseTableDbXML ClasseTable;
    // The name the exclusion and retention lists give (the table class's own name).
    std::string NomClasseTable;
    TClassRef ClasseArticle = nullptr;
};

template <class T>
TClasseTableDbXML ClasseTableDbXML()
{
    return [](TClassRef classeArticle, TBaseDbXML* base) -> TTableDbXML* { return new T(classeArticle, base); };
}

// An article of the database: its element's enclosing article, and the database.
class TArticleDbXML : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;

    // Class operations, asked of an article of the class: the elements of the article's reader, then the
    // tag names of its fields by number.
    virtual void DeclarerElements(TDbXMLReader& lecteur) = 0;
    virtual void DeclarerChamps(TDbXMLReader& lecteur) = 0;
    // Sets one field from its text.
    virtual TErreurStatut* Convertir(int32_t numero, const std::string& texte) = 0;
    virtual std::string LireCle() = 0;
    // Sets the key fields from a text and gives the index that searches by that key.
    virtual void EcrireCle(const std::string& texte, int32_t& index) = 0;
    virtual TErreurStatut* Transferer() { return nullptr; }
    virtual TErreurStatut* DebutArticle() { return nullptr; }
    virtual TErreurStatut* FinArticle() { return nullptr; }
    virtual void FixerRacine(const std::string& racine) { (void)racine; }

    TTableDbXML* TableDe(TClassRef classeArticle) const;
    bool Correspondance(TClassRef classeArticle, int32_t numero, uint32_t& valeur) const;
    // "%s - Erreur lors du transfert vers VOK - %s" (class, description), status 72.
    TErreurStatut* ErreurTransfert();
    // The field values joined by " | ".
    std::string Description();
    // The error of an unknown field number in Convertir.
    TErreurStatut* ChampInconnu() const;

    TArticleDbXML* Parent = nullptr;
    TBaseDbXML* Base = nullptr;
};

class TArticleDbXMLSconet : public TArticleDbXML {
public:
    using AncetreArticle = TArticleDbXML;
    using TArticleDbXML::TArticleDbXML;
};

// One reader per open table level: the root reader (no table) and a child reader per open container.
class TDbXMLReader : public TTraitementSax {
public:
    TDbXMLReader(TBaseDbXML* base, TDbXMLReader* parent, TClassRef classeArticle, TTableDbXML* table);
    ~TDbXMLReader() override;
    TDbXMLReader(const TDbXMLReader&) = delete;
    TDbXMLReader& operator=(const TDbXMLReader&) = delete;

    void AjouterAssociation(const std::string& nom, TNatureElement nature, TClassRef classeArticle = nullptr);
    void FixerNombreChamps(int32_t nombre);
    void FixerNomChamp(int32_t numero, const std::string& nom);
    void Vider();
    // The kind of a name; an unknown one is reported when asked.
    TNatureElement Nature(const std::string& nom, TClassRef* classe = nullptr, bool avertir = true);

    // Reads one file through both passes (root reader).
    TErreurStatut* Lire(const std::string& fichier);

    void DebutElement(const std::string& nomLocal, const std::vector<TAttributSax>& attributs) override;
    void FinElement(const std::string& nomLocal) override;
    void Caracteres(std::string_view texte) override;

    TBaseDbXML* Base = nullptr;
    TTableDbXML* TableLue = nullptr;
    TClassRef ClasseLue = nullptr;
    std::string NomRacine;
    std::string Texte;
    int32_t Ouverts = 0;
    ILecteurSAX* LecteurSAX = nullptr;
    TDbXMLReader* LecteurParent = nullptr;
    std::vector<TDbXMLReader*> LecteursFils;
    TArticleDbXML* ArticleCourant = nullptr;
    std::vector<TAssociationCleBaseDbXML> Associations;
    std::vector<std::string> NomsChamps;

private:
    void TraiterNoeud(const TNoeudLu& noeud, bool debut);
    TErreurStatut* OuvrirTable(const TNoeudLu& noeud, TClassRef classe, bool avecLigne);
    TErreurStatut* OuvrirTableEtArticle(const TNoeudLu& noeud, TClassRef classe);
    TErreurStatut* DebutArticle(const TNoeudLu& noeud);
    TErreurStatut* AffecterChamp(const TNoeudLu& noeud);
    TErreurStatut* FinArticle();
    void LibererArticle();
    int32_t NumeroChamp(const std::string& nom) const;
    // The content handler: this reader, or the live child reader that events go to.
    TTraitementSax* Courant();

    std::string FDernierElement;
    bool FTexteTropLong = false;
    // The reader that now receives the events (the root reader routes them).
    TDbXMLReader* FActif = nullptr;
    std::unique_ptr<ILecteurSAX> FLecteurPossede;
};

// One line of the summary of an import.
struct TLigneBilan {
    uint8_t Genre = 0; // 0 plain, 1 warning, 2 error
    std::string Texte;
};

// The XML database.
class TBaseDbXML : public TBase {
public:
    TBaseDbXML();
    ~TBaseDbXML() override;

    // --- What a concrete database gives --------------------------------------------------------
    virtual void DeclarerFichiers(std::vector<TClasseFichierXML>& classes) = 0;
    virtual void DeclarerTables(std::vector<TDefinitionTable>& definitions) = 0;
    virtual std::string LireDossier() { return std::string(); }
    virtual void EcrireDossier(const std::string& dossier) { (void)dossier; }
    virtual void FinLecture() {}
    virtual bool PreparerFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) = 0;
    virtual bool ConfirmerTransfert() = 0;
    virtual bool PeutImporter() = 0;
    virtual TErreurStatut* ApresTransfert() = 0;
    virtual void AdapterDefinition(TDefinitionTable& definition) = 0;
    virtual TErreurStatut* VerifierAvantTransfert() { return nullptr; }
    virtual TErreurStatut* TransfererTables();
    virtual TErreurStatut* FinTransfert() { return nullptr; }
    virtual TErreurStatut* LireFichiers(bool& abandon);
    // The whole import; its outcome is reported, never returned.
    virtual void Importer(bool& abandon);
    virtual IPatienceDbXML& Patience() = 0;

    // --- Operations -----------------------------------------------------------------------------
    void CreerFichiers();
    void LibererFichiers();
    template <class T>
    static void AjouterClasse(std::vector<TClasseFichierXML>& classes)
    {
        classes.push_back([] { return std::unique_ptr<TFichierXML>(new T()); });
    }
    void CreerTables();
    template <class T>
    void AjouterDefinition(std::vector<TDefinitionTable>& definitions, const std::string& nomClasseTable,
                           TClassRef classeArticle)
    {
        definitions.push_back({ClasseTableDbXML<T>(), nomClasseTable, classeArticle});
        AdapterDefinition(definitions.back());
    }
    // The table of the article class, none unless exactly one.
    TTableDbXML* TableDe(TClassRef classeArticle);
    // The tables in creation order.
    const std::vector<TTableDbXML*>& TablesDbXML() const { return FTables; }
    TFichierXML* FichierDeRacine(const std::string& racine);
    // Kind 0 plain, 1 warning, 2 error; shown lines go to the wait window too.
    using TBase::Tracer;
    void Tracer(uint8_t genre, const std::string& texte, bool afficher);
    // Reports an error by its flags (nothing below 64).
    void Signaler(const TErreurStatut* erreur);
    // Whether the table stays out of the transfer: the lists name a table by its table class or, since several
    // tables share one table class (every SCONET table), by the class of its articles.
    bool TableExclue(const TTableDbXML* table) const;
    std::string NomClasseTable(const TTableDbXML* table) const;
    bool Correspondance(TClassRef classeArticle, int32_t numero, uint32_t& valeur);
    void AvancerProgression();
    void FixerProgressionMax(uint32_t maximum);
    void FixerProgression(uint32_t valeur);
    // Lets the windows breathe, at most once every 100 ms of the clock.
    void Respirer(bool forcer = false);

    // --- Summary of the import -----------------------------------------------------------------
    const std::vector<TLigneBilan>& LignesBilan() const { return FLignes; }
    int32_t NombreAvertissements() const { return FAvertissements; }
    int32_t NombreErreurs() const { return FErreurs; }
    // The counts, then every line kept.
    std::string TexteBilan() const;
    // Writes the summary as a text file through the durable writer; false when it could not.
    bool EnregistrerBilan(const std::filesystem::path& fichier) const;

    bool AvecTrace = false;
    std::string DernierMessage;
    double DateFichier = 0;
    std::vector<std::string> ClassesExclues;
    // When set, only the tables it names are transferred.
    std::unique_ptr<std::vector<std::string>> ClassesRetenues;
    std::vector<std::unique_ptr<TFichierXML>> Fichiers;
    // Milliseconds of a steady clock (tests set their own).
    std::function<int64_t()> Horloge;

private:
    std::vector<TTableDbXML*> FTables;
    std::vector<std::string> FNomsClassesTables;
    std::vector<TLigneBilan> FLignes;
    size_t FLignesOmises = 0;
    int32_t FAvertissements = 0;
    int32_t FErreurs = 0;
    uint32_t FProgressionMax = 0;
    uint32_t FProgression = 0;
    int32_t FPourcentage = -1;
    int64_t FDerniereRespiration = -1;
};

// The article treatment of the SCONET transfer.
class TTransfertArticle : public TCustomTraiterArticle {
public:
    explicit TTransfertArticle(TBaseDbXML* base) : Base(base) {}
    ~TTransfertArticle() override;
    bool Traiter(TListeArticles& liste) override;

    TErreurStatut* Resultat = nullptr;
    bool Averti = false;
    TBaseDbXML* Base = nullptr;
};

class TConversionBaseDbXML {
public:
    // "dd/mm/yyyy", possibly followed by a time "hh:mm" or "hh:mm:ss"; an empty or unreadable text gives 0.
    static double ChaineEnDate(const std::string& texte);
    // "." as the decimal separator; an unreadable text gives 0.
    static double ChaineEnReel(const std::string& texte);
    // The number of the article whose key is the text in the base's table of the class; 0 for an empty
    // text or a missing table (no error), 0 and an error of status 132 (blocking) or 136 otherwise.
    static uint32_t NumeroArticle(const std::string& cle, TClassRef classeArticle, TErreurStatut*& erreur,
                                  TBaseDbXML& base, bool bloquant);
};

// The classes of this unit, entered at start.
void InscrireBaseDbXML();
