#pragma once

// The merge fields of letters and SMS: a field stands in a template as its tag «name» (the name is the text of its
// translation key, so tags are in the user's language); fields come in groups on one subject, and a catalogue
// holds the groups for one kind of addressee and one category of letter. The catalogue gives the letter frame
// the description of its insert menu, replaces the tags of a document for one addressee, and lists every tag
// for the spell checker. The mailing preferences (the country addresses omit) are kept here too.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class TBinaryFormatterWithSize;
class TRubriques;
class TRubriquesCourrier;

// One addressee of a merge: its records made current while its values are asked, then put back.
class TDestinataire {
public:
    virtual ~TDestinataire() = default;
    // False when one of its records is missing.
    virtual bool Positionner() = 0;
    virtual void Liberer() = 0;
    // The addressee's kind (0 teacher, 1 guardian, 2 student) and the category of the letter written to him.
    virtual uint8_t Genre() const { return 0; }
    virtual uint8_t Categorie() const { return 0; }

    uint32_t NumeroLettreType = 0; // the record of the template the letter is made from
};

// The value of a table field: rows of cells, and each column's width in whole centimetres.
class TDefinitionTableau2D {
public:
    std::vector<std::vector<std::string>> Cellules; // [row][column]
    int32_t NombreColonnes = 0;
    int32_t NombreLignes = 0;
    std::vector<int32_t> LargeursColonnes;

    // Every cell emptied, then lignes × colonnes empty cells.
    void DefinirDimensions(int32_t lignes, int32_t colonnes);
    void DefinirLargeurs(std::initializer_list<int32_t> largeurs);
    // Indexes inside the dimensions.
    const std::string& Cellule(int32_t ligne, int32_t colonne) const;
    void DefinirCellule(int32_t ligne, int32_t colonne, std::string texte);
    // 0 for a column beyond the widths given.
    int32_t LargeurColonne(int32_t i) const;
};

namespace GenreRubrique {
constexpr uint8_t Texte = 0, BlocAdresse = 1, Tableau = 2; // an address block is a menu command only
}

class TRubriqueItem {
public:
    TRubriqueItem(std::string sousMenu, std::string libelleMenu, std::string nom);
    virtual ~TRubriqueItem() = default;
    TRubriqueItem(const TRubriqueItem&) = delete;
    TRubriqueItem& operator=(const TRubriqueItem&) = delete;

    TRubriques* Groupe = nullptr;
    std::string Nom;
    std::string LibelleMenu;
    bool EnFinDeMenu = false; // its item goes to the closing block of the menu
    uint8_t Genre = GenreRubrique::Texte;
    std::string SousMenu; // the caption of the sub-menu its item goes under; empty: the menu itself
    // The addressee whose value is asked, set only while a merge asks it.
    TDestinataire* Destinataire = nullptr;

    // The value for Destinataire; the base gives nothing.
    virtual std::string Valeur() const;
    // The table for Destinataire; the base gives none.
    virtual std::unique_ptr<TDefinitionTableau2D> Tableau() const;
    virtual std::string Balise() const;
    static std::string FormerBalise(std::string_view nom);
};

class TRubriques {
public:
    virtual ~TRubriques() = default;
    TRubriques(const TRubriques&) = delete;
    TRubriques& operator=(const TRubriques&) = delete;

    TRubriquesCourrier* Catalogue = nullptr;
    std::string Titre; // the heading of the group in the insert menu; empty: none

    // The field appended, the group its owner; a name with a blank is reported in the program's traces (a
    // spell checker cannot skip it) and kept all the same.
    TRubriqueItem& AjouterRubrique(std::unique_ptr<TRubriqueItem> rubrique);
    int32_t NombreRubriques() const { return int32_t(FRubriques.size()); }
    TRubriqueItem* Rubrique(int32_t i) const;
    // Names compared without regard to case.
    TRubriqueItem* ChercherRubrique(std::string_view nom) const;
    std::string BaliseDe(std::string_view nom) const { return TRubriqueItem::FormerBalise(nom); }
    uint8_t Mode() const;
    // The tags of the addressee's civility, surname, first name, four address lines, postcode, town and
    // country, which the address block is laid out from; the base gives ten empty texts.
    virtual std::array<std::string, 10> PartiesAdresse() const;

protected:
    TRubriques() = default;

private:
    std::vector<std::unique_ptr<TRubriqueItem>> FRubriques;
};

// An item of the insert menu's description: a field's item (Rubrique), a heading (neither field nor items), a
// sub-menu (its items) or the separator ("-").
struct TElementMenu {
    std::string Libelle;
    TRubriqueItem* Rubrique = nullptr;
    std::vector<TElementMenu> Elements;
};

// What a merge replaces tags in: every occurrence of the field's tag by its value for its Destinataire; the number
// replaced.
class IDocumentFusion {
public:
    virtual ~IDocumentFusion() = default;
    virtual int32_t RemplacerRubrique(const TRubriqueItem& rubrique) = 0;
};

// In a plain text (SMS, mail subjects): every occurrence of the field's tag replaced in turn by its value, the
// search going on after the value put in, so that a value holding a tag is left as it is. A table becomes its
// rows of cells separated by tabs, one row a line (no row: the tag goes); an address block is left. The number
// replaced. With `sansCasse`, the tag is found whatever the case of its letters (an SMS's tags are typed).
int32_t RemplacerRubriqueDansTexte(std::string& texte, const TRubriqueItem& rubrique, bool sansCasse = false);

class TRubriquesCourrier {
public:
    virtual ~TRubriquesCourrier() = default;
    TRubriquesCourrier(const TRubriquesCourrier&) = delete;
    TRubriquesCourrier& operator=(const TRubriquesCourrier&) = delete;

    // A catalogue of class C, built whole: its Construire runs while CatalogueComplet is set.
    template <class C, class... A>
    static std::unique_ptr<C> Creer(A&&... arguments)
    {
        std::unique_ptr<C> c(new C(static_cast<A&&>(arguments)...));
        c->ConstruireComplet();
        return c;
    }

    uint8_t Mode = 0; // 0 the full set, 1 the civility-and-surname field of a person only

    // The groups rebuilt for that kind of addressee, category and mode; the base only takes the mode.
    virtual void PreparerPour(uint8_t genre, uint8_t categorie, uint8_t mode);
    // The group of the fields of that kind of addressee (0 teacher, 1 guardian, 2 student); the base has none.
    virtual TRubriques* GroupeDeGenre(uint8_t) const { return nullptr; }
    TRubriques& AjouterGroupe(std::unique_ptr<TRubriques> groupe);
    void Vider() { FGroupes.clear(); }
    const std::vector<std::unique_ptr<TRubriques>>& Groupes() const { return FGroupes; }
    // The first group of exactly that class (not a class derived from it).
    template <class G>
    G* ChercherGroupe() const
    {
        for (const auto& g : FGroupes) {
            const TRubriques& groupe = *g;
            if (typeid(groupe) == typeid(G))
                return static_cast<G*>(g.get());
        }
        return nullptr;
    }

    // Group by group: its heading, then its fields' items, those of one sub-menu caption under one sub-menu of
    // the group; the items set for the end follow every group after a separator.
    std::vector<TElementMenu> ConstruireMenu() const;
    // Every tag replaced in the document for the addressee, field by field; false (nothing replaced) when the
    // addressee's records are missing. The addressee is freed in every case.
    bool Fusionner(IDocumentFusion& document, TDestinataire& destinataire) const;
    // Every tag, and a tag ending ".»" also without those two characters (a spell checker cuts at the stop).
    void ListerBalises(std::vector<std::string>& liste) const;

protected:
    TRubriquesCourrier() = default;
    // Creates the groups and their fields; the base creates none.
    virtual void Construire() {}

private:
    void ConstruireComplet();
    std::vector<std::unique_ptr<TRubriques>> FGroupes;
};

// True only while a catalogue is built by Creer: groups then include the fields that depend on the addressee,
// so that such a catalogue holds every field of the program.
bool CatalogueComplet();

// The parts of a text a spell checker skips: the tags of the catalogue.
class TBaliseIgnore {
public:
    std::vector<std::string> Balises; // each with its guillemets

    // The length of the tag of the list that starts at that place of the text (from « to the next » or the
    // end); 0 when none does.
    size_t PartieAIgnorer(std::string_view texte, size_t position) const;
    // A word of the list, compared without regard to case.
    bool MotAIgnorer(std::string_view mot) const;
};

// The program's one list of tags for the spell checker, made from the first catalogue of the program built whole
// (the program owning it), then handed over to the spell checker when the main window gives it one.
TBaliseIgnore* BalisesCorrecteur();
bool BalisesCorrecteurAProprietaire();
// Made from the catalogue's tags when none exists yet; nothing otherwise.
void CreerBalisesCorrecteur(const TRubriquesCourrier& catalogue);
// The list handed over to the spell checker, which owns it from then on; none when none was made or it was
// handed over already.
std::unique_ptr<TBaliseIgnore> InscrireBalisesCorrecteur();
// At program end: the list freed when the program still owns it, and forgotten.
void LibererBalisesCorrecteur();

// The mailing preferences, kept in the user's preferences.
struct TParametresCourrier {
    uint8_t Reserve1 = 1;
    uint8_t Reserve2 = 1;
    std::string PaysParDefaut; // addresses give the country only when it differs (30 characters)
};
TParametresCourrier& ParametresCourrier();
void ParametresCourrierParDefaut();
// The two flags and the country as three blocks of 1, 1 and 31 bytes; true when every block passed, and true
// without a stream. A block that does not read leaves the values as they were.
bool LireParametresCourrier(TBinaryFormatterWithSize* flux);
bool EcrireParametresCourrier(TBinaryFormatterWithSize* flux);

// The mailing preferences' block of the preferences file.
void InscrireRubriquesCourrier();
