#pragma once

#include "exchange/sts/sconet/BaseDbXML.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// The contract of the SCONET article classes: each class is described once by a table (its record
// element, the containers and nested records it encloses, its fields with their tag, type and conversion
// rule, its named indexes, its key, its link to the enclosing record and its end-of-record step), and one
// shared implementation reads that table. The classes of each file are in the unit of that file.

// The type of a field, as the class publishes it.
enum class TTypeChampSconet : uint8_t { Texte, Date, Numero, Decimal, Booleen };

// How a field's text becomes its value.
enum class TRegleSconet : uint8_t {
    Texte,               // stored as read
    Rogne,               // blanks removed on both sides
    RogneDroite,         // trailing blanks removed
    Date,                // day/month/year, 0 when unreadable
    Decimal,             // point as the separator, 0 when unreadable
    Reference,           // the record of that code, a shown warning when missing
    ReferenceErreur,     // the same, a shown error when missing
    ReferenceRognee,     // blanks removed on both sides, then a reference
    ReferenceRogneeDroiteErreur, // trailing blanks removed, then a reference (shown error)
    Aucune,              // no tag feeds it: set by the class itself
};

// One field of a class: its number is its place in the table.
struct TChampSconet {
    const char* Balise; // "" when no tag feeds it
    const char* Propriete;
    TTypeChampSconet Type;
    TRegleSconet Regle;
    // The class of the referred table, for the reference rules.
    TClassRef (*Cible)() = nullptr;
};

// A container or nested record that the class's records enclose.
struct TImbricationSconet {
    const char* Nom;
    TNatureElement Nature;
    TClassRef (*Classe)();
};

// The rows of the field tables, one maker per rule.
namespace sconet {
inline TChampSconet ChTexte(const char* balise, const char* propriete)
{
    return {balise, propriete, TTypeChampSconet::Texte, TRegleSconet::Texte, nullptr};
}
inline TChampSconet ChRogne(const char* balise, const char* propriete)
{
    return {balise, propriete, TTypeChampSconet::Texte, TRegleSconet::Rogne, nullptr};
}
inline TChampSconet ChRogneDroite(const char* balise, const char* propriete)
{
    return {balise, propriete, TTypeChampSconet::Texte, TRegleSconet::RogneDroite, nullptr};
}
inline TChampSconet ChDate(const char* balise, const char* propriete)
{
    return {balise, propriete, TTypeChampSconet::Date, TRegleSconet::Date, nullptr};
}
inline TChampSconet ChDecimal(const char* balise, const char* propriete)
{
    return {balise, propriete, TTypeChampSconet::Decimal, TRegleSconet::Decimal, nullptr};
}
template <class T>
TChampSconet ChRef(const char* balise, const char* propriete, TRegleSconet regle = TRegleSconet::Reference)
{
    return {balise, propriete, TTypeChampSconet::Numero, regle, &ClassOf<T>};
}
// A number that no tag feeds (a parent link, an address back-link).
inline TChampSconet ChNumero(const char* propriete)
{
    return {"", propriete, TTypeChampSconet::Numero, TRegleSconet::Aucune, nullptr};
}
inline TChampSconet ChBooleen(const char* propriete)
{
    return {"", propriete, TTypeChampSconet::Booleen, TRegleSconet::Aucune, nullptr};
}
template <class T>
constexpr TImbricationSconet Conteneur(const char* nom)
{
    return {nom, neTable, &ClassOf<T>};
}
template <class T>
constexpr TImbricationSconet Imbrique(const char* nom)
{
    return {nom, neTableArticle, &ClassOf<T>};
}
} // namespace sconet

struct TIndexSconet {
    const char* Nom;
    std::vector<int32_t> Champs;
};

// How a record ties itself to the record of the enclosing element.
enum class TLienSconet : uint8_t {
    Aucun,
    // The enclosing record's number is copied into the link field.
    Copie,
    // The enclosing record's field 0 is a student's identifier, looked up in the students table.
    IdentifiantEleve,
};

// What the end of an address record does: the records of the target table that carry its identifier get
// its number.
struct TRetourAdresseSconet {
    TClassRef (*Cible)() = nullptr;
    int32_t ChampIdentifiant = -1; // in the target
    int32_t ChampNumero = -1;      // in the target
};

struct TDescriptionSconet {
    TDescriptionSconet(const char* element, std::vector<TImbricationSconet> imbrications,
                       std::vector<TChampSconet> champs, std::vector<TIndexSconet> index = {}, int32_t champCle = -1,
                       TLienSconet lien = TLienSconet::Aucun, int32_t champLien = -1, int32_t champEstDeClasse = -1,
                       TClassRef (*classeLiee)() = nullptr, TRetourAdresseSconet retourAdresse = {})
        : Element(element), Imbrications(std::move(imbrications)), Champs(std::move(champs)), Index(std::move(index)),
          ChampCle(champCle), Lien(lien), ChampLien(champLien), ChampEstDeClasse(champEstDeClasse),
          ClasseLiee(classeLiee), RetourAdresse(retourAdresse)
    {
    }

    // The record element; "" for the classes whose records only come nested (they declare nothing).
    const char* Element;
    std::vector<TImbricationSconet> Imbrications;
    std::vector<TChampSconet> Champs;
    std::vector<TIndexSconet> Index;
    // The key field of LireCle and EcrireCle, -1 without key.
    int32_t ChampCle = -1;
    TLienSconet Lien = TLienSconet::Aucun;
    int32_t ChampLien = -1;
    // For a copy link: the field set to whether the enclosing record is of the linked class; for a link
    // through the student's identifier: the students' class.
    int32_t ChampEstDeClasse = -1;
    TClassRef (*ClasseLiee)() = nullptr;
    TRetourAdresseSconet RetourAdresse;
};

// The descriptions that several classes share the shape of.
namespace sconet {
// The fields of the groups, one after the other.
std::vector<TChampSconet> SuiteDeChampsSconet(std::initializer_list<std::vector<TChampSconet>> groupes);
// A record keyed on its field 0, which the one index `index` runs on.
TDescriptionSconet DescriptionParCodeSconet(const char* element, std::vector<TChampSconet> champs, const char* index,
                                            std::vector<TImbricationSconet> imbrications = {});
// A code list: the code, its short and long labels kept as read, then the further fields.
TDescriptionSconet ListeDeCodesSconet(const char* element, TChampSconet code, const char* index,
                                      std::vector<TChampSconet> suite = {});
} // namespace sconet

// The shared implementation over a class's description.
class TArticleDbSconetDecrit : public TArticleDbXMLSconet {
public:
    using AncetreArticle = TArticleDbXMLSconet;
    using TArticleDbXMLSconet::TArticleDbXMLSconet;

    virtual const TDescriptionSconet& DescriptionSconet() const = 0;

    void DeclarerElements(TDbXMLReader& lecteur) override;
    void DeclarerChamps(TDbXMLReader& lecteur) override;
    // Never raises: a value that cannot be stored is 0 with a shown warning.
    TErreurStatut* Convertir(int32_t numero, const std::string& texte) override;
    std::string LireCle() override;
    // The text takes the key field's own trimming, so that a code is found whatever its blanks.
    void EcrireCle(const std::string& texte, int32_t& index) override;
    TErreurStatut* DebutArticle() override;
    TErreurStatut* FinArticle() override;

    // "%s - Impossible de lier au parent", status 68.
    TErreurStatut* ErreurLienParent() const;

    // Declares the described indexes on a new table and keeps their numbers.
    static void DeclarerIndexDecrits(TTable& table, const TDescriptionSconet& description,
                                     std::vector<int32_t>& numeros);
    // The published properties of a description, the property's index being the field number.
    static std::vector<TInfoPropriete> Proprietes(const TDescriptionSconet& description);
    // The numbers of the class's indexes on the last table made, in description order.
    virtual const std::vector<int32_t>& NumerosIndex() const = 0;

private:
    TErreurStatut* LierParCopie(const TDescriptionSconet& d);
    TErreurStatut* LierParEleve(const TDescriptionSconet& d);
    TErreurStatut* RetournerAdresse(const TDescriptionSconet& d);
};

// Declares one described class: its description (defined in the unit of its file as the class's one table),
// its index declaration and its index numbers.
#define VOK_ARTICLE_SCONET(Classe)                                                                             \
    class Classe : public TArticleDbSconetDecrit {                                                             \
    public:                                                                                                    \
        using AncetreArticle = TArticleDbXMLSconet;                                                            \
        using TArticleDbSconetDecrit::TArticleDbSconetDecrit;                                                  \
        static const TDescriptionSconet& Decrite() { return FDescription; }                                    \
        static void DeclarerIndex(TTable& table) { DeclarerIndexDecrits(table, Decrite(), FNumerosIndex); }    \
        const TDescriptionSconet& DescriptionSconet() const override { return Decrite(); }                     \
        const std::vector<int32_t>& NumerosIndex() const override { return FNumerosIndex; }                    \
                                                                                                               \
    private:                                                                                                   \
        static const TDescriptionSconet FDescription;                                                          \
        static inline std::vector<int32_t> FNumerosIndex;                                                      \
    }

// The record every SCONET file carries: the root of its file, its school, year and dates.
class TArticleDbSconetBEEParametres : public TArticleDbSconetDecrit {
public:
    using AncetreArticle = TArticleDbXMLSconet;
    using TArticleDbSconetDecrit::TArticleDbSconetDecrit;
    static const TDescriptionSconet& Decrite();
    const TDescriptionSconet& DescriptionSconet() const override { return Decrite(); }
    // Field 0 takes the root element of the file being read.
    void FixerRacine(const std::string& racine) override;
    const std::vector<int32_t>& NumerosIndex() const override;
};

// The files of the SCONET set, in their reading order.
enum class TFichierSconet : uint8_t { Geographie, Etablissement, Commun, Nomenclature, Structures, Eleve, Responsable };

// A file of the set as data: its root and schema, its tables as they are read, and what it is checked for.
struct TDescriptionFichierSconet {
    const char* Racine;
    const char* Schema;
    bool ControleEtablissement;
    bool AdressesObligatoires;
    std::vector<TImbricationSconet> Tables;
};
const TDescriptionFichierSconet& DescriptionFichierSconet(TFichierSconet fichier);

// One file of the SCONET set.
class TFichierXMLSconet : public TFichierXML {
public:
    // The root, DONNEES and PARAMETRES, which every file opens with, then the file's own tables.
    void DeclarerElements(TDbXMLReader& lecteur) override;
    // The folder of the path as the user chose it.
    std::string Dossier() const override;

    // The file concerns one school and takes part in the same-school check.
    bool ControleEtablissement = false;
    // The file is accepted only with addresses.
    bool AdressesObligatoires = false;
    double DateExport = 0;
    std::string UAJFichier;
    // The path as the user chose it (an archive's for a file taken out of one).
    std::string CheminAffiche;

protected:
    explicit TFichierXMLSconet(const TDescriptionFichierSconet& description);

private:
    std::vector<TImbricationSconet> FTables;
};

// The file of one description: each file of the set is a class of its own.
template <TFichierSconet Fichier>
class TFichierXMLSconetDe final : public TFichierXMLSconet {
public:
    TFichierXMLSconetDe() : TFichierXMLSconet(DescriptionFichierSconet(Fichier)) {}
};

// The publication and registration of described classes, in the order given.
template <class... T>
void InscrireArticlesSconet()
{
    ((PublierProprietes<T, TArticleDbXMLSconet>(TArticleDbSconetDecrit::Proprietes(T::Decrite())),
      InscrireClasseArticle<T>()),
     ...);
}

void InscrireArticleDbSconet();
