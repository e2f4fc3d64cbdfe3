#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QRect;
namespace cadre {
struct Table;
}
enum class TypeToucheDeValidation : uint8_t;
class TQxSkinListe;

// The list services of the parameters in lists: for its kind of list, a service declares the columns, fills
// the rows from its table, draws and edits the cells in place, finds the row of a typed text and keeps a copy
// of the selected record. The page that hosts the list routes the list's events here; a kind without its
// service shows an empty list.

// The program-wide editing state: an entry just validated goes on down the list, where a protected row is
// then passed over without a message. Cleared as the parameters window shows.
bool EditionListesEnchainee();
void FixerEditionListesEnchainee(bool enchainee);
void ReinitialiserEditionListes();

class TServiceListeParametres {
public:
    explicit TServiceListeParametres(TQxSkinListe& liste) : FListe(liste) {}
    virtual ~TServiceListeParametres() = default;
    TServiceListeParametres(const TServiceListeParametres&) = delete;
    TServiceListeParametres& operator=(const TServiceListeParametres&) = delete;

    // The kind's columns; with their editors only when `modifiable`.
    virtual void DeclarerColonnes(bool modifiable) = 0;
    // The rows read again from the table, then the selection copy taken again; mode 2 also brings the
    // selection into view.
    void Remplir(int32_t mode);
    // The copy of the first selected record, taken at every selection change.
    virtual void Selectionner() {}
    // Whether typed text positions the list, and the data row (from 1) of the first record at or after it
    // (the last row when none).
    virtual bool AvecParseur() const { return false; }
    virtual int32_t Parseur(const std::string& texte) const;

    // The record of a data row (from 1); 0 when none.
    uint32_t Enregistrement(uint32_t ligne) const;
    // The records of the selected rows, in the rows' order.
    std::vector<uint32_t> EnregistrementsSelectionnes() const;
    int32_t NombreLignes() const { return int32_t(FLignes.size()); }
    // Run after each filling (the page follows what the rows count).
    std::function<void()> SurRemplissage;

protected:
    // The records in the list's order.
    virtual std::vector<uint32_t> Enregistrements() const = 0;
    // The data row (from 1) of a grid row; 0 for a fixed row.
    uint32_t LigneDonnees(int32_t ligneGrille) const;
    // The records of a table in the order of an index, without the record that stands for "none".
    static std::vector<uint32_t> EnregistrementsDansIndex(const cadre::Table& table, int32_t index);

    // What the in-place entry of a record's name asks of its kind: the name's length, the message of a
    // protected record (none: passed over without a word), the table, the routines on the record made current, the message of a name refused,
    // whether an empty name is refused, and whether the column is left alone on the creation row.
    struct TSaisieNom {
        int32_t Longueur;
        const char* CleProtege;
        const cadre::Table* Table;
        std::function<bool()> Protege;
        std::function<std::string(uint32_t numero)> Texte;
        std::function<bool(const std::string& nom)> Creer;
        std::function<bool(const std::string& nom)> Renommer;
        const char* CleRefus = "FicPrAppNomDejaDansListe";
        bool Obligatoire = true;
        bool ModificationSeule = false;
        // The title of the protected record's message; none when empty.
        const char* CleTitreProtege = "";
        // Makes the record current, for a table that is no `cadre::Table`.
        std::function<bool(uint32_t numero)> Chercher = nullptr;
    };
    bool ChercherNom(const TSaisieNom& nom, uint32_t numero) const;
    // The name typed over its cell (grid coordinates), the record created on the creation row, else
    // renamed; a protected record is refused (passed over while the entry goes on down the list), a name
    // already there refused with its message. `continuer` tells the list whether the entry goes on.
    void SaisirNom(const TSaisieNom& nom, int32_t colonneGrille, int32_t ligneGrille, TypeToucheDeValidation& finale,
                   bool& continuer);
    // A name's cell; a protected record keeps the list's background unless selected or in consultation.
    void DessinerNom(QRect& rect, uint8_t etat, const std::string& texte, bool protege, bool rouge = false,
                     bool droite = false);
    // The data row of the first record whose text (cut to `longueur`) is at or after the typed text, without
    // regard to case; the last row when none.
    int32_t LigneDuTexte(const std::string& texte, int32_t longueur,
                         const std::function<std::string(uint32_t numero)>& texteDe) const;
    // The colour dialog opened on the colour: true, with the colour chosen, when it was changed.
    bool ChoisirCouleurDialogue(uint32_t& couleur);
    // A column's title, bold and centred.
    void DessinerTitreColonne(QRect& rect, const char* cle);
    // A column of names: its title, a record's text, whether it is drawn protected or in red, and its entry
    // (none when the list is not modifiable).
    void AjouterColonneNom(const char* nom, int32_t largeur, const char* titre, std::function<std::string(uint32_t)> texte,
                           std::function<bool(uint32_t)> protege, std::function<bool(uint32_t)> rouge,
                           const TSaisieNom* saisie);

    TQxSkinListe& FListe;
    std::vector<uint32_t> FLignes;
};

// The absence reasons (kind 5): colour, label and status, and with `avecStatutDEP` the three columns of
// the DEP categories.
class TServiceListeMotifsAbsence : public TServiceListeParametres {
public:
    TServiceListeMotifsAbsence(TQxSkinListe& liste, bool avecStatutDEP);

    void DeclarerColonnes(bool modifiable) override;
    void Selectionner() override;
    bool AvecParseur() const override { return true; }
    int32_t Parseur(const std::string& texte) const override;

    // The edits of a data row (from 1).
    void BasculerStatut(uint32_t ligne);
    // The reason takes the DEP category, or none when it had it.
    void BasculerStatutDEP(uint32_t ligne, uint8_t statut);
    void ChoisirCouleur(uint32_t ligne);

    // The colour and status a creation takes: those of the reason last selected, else light grey and
    // administrative.
    uint32_t CouleurCopie() const { return FCouleurCopie; }

protected:
    std::vector<uint32_t> Enregistrements() const override;

private:
    void DessinerTitre(const std::string& colonne, int32_t ligne, QRect& rect);
    void DessinerCellule(const std::string& colonne, int32_t ligne, QRect& rect, uint8_t etat);
    void Saisir(const std::string& colonne, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                bool& continuer);

    bool FAvecStatutDEP;
    uint32_t FCouleurCopie = 0xC0C0C0;
    uint8_t FStatutCopie = 0;
};

// The course labels (kind 7): one column of labels.
class TServiceListeLibellesCours : public TServiceListeParametres {
public:
    using TServiceListeParametres::TServiceListeParametres;

    void DeclarerColonnes(bool modifiable) override;
    bool AvecParseur() const override { return true; }
    int32_t Parseur(const std::string& texte) const override;

protected:
    std::vector<uint32_t> Enregistrements() const override;
};

// The disciplines (kind 2): code and label in label order, the default discipline left out; an unused one
// drawn in red.
class TServiceListeDisciplines : public TServiceListeParametres {
public:
    using TServiceListeParametres::TServiceListeParametres;

    void DeclarerColonnes(bool modifiable) override;
    bool AvecParseur() const override { return true; }
    int32_t Parseur(const std::string& texte) const override;
    // The disciplines with a code that nothing uses.
    int32_t NombreInutilisees() const;

protected:
    std::vector<uint32_t> Enregistrements() const override;
};

// The school levels (kind 3), in the order of their ranks: the standard levels first.
class TServiceListeNiveaux : public TServiceListeParametres {
public:
    using TServiceListeParametres::TServiceListeParametres;

    void DeclarerColonnes(bool modifiable) override;
    bool AvecParseur() const override { return true; }
    int32_t Parseur(const std::string& texte) const override;

protected:
    std::vector<uint32_t> Enregistrements() const override;
};

// The teaching modalities (kind 4): code and label; a new modality is asked its code only.
class TServiceListeModalites : public TServiceListeParametres {
public:
    using TServiceListeParametres::TServiceListeParametres;

    void DeclarerColonnes(bool modifiable) override;
    bool AvecParseur() const override { return true; }
    int32_t Parseur(const std::string& texte) const override;

protected:
    std::vector<uint32_t> Enregistrements() const override;
};

// The week alternations (kind 0): code, number of weeks and the periods tied, in code order; the alternation
// of the empty code, which stands for none, is left out. A new alternation is asked its number of weeks,
// then its code.
class TServiceListeAlternances : public TServiceListeParametres {
public:
    using TServiceListeParametres::TServiceListeParametres;

    void DeclarerColonnes(bool modifiable) override;
    bool AvecParseur() const override { return true; }
    int32_t Parseur(const std::string& texte) const override;

protected:
    std::vector<uint32_t> Enregistrements() const override;

private:
    void SaisirNumerateur(int32_t colonneGrille, int32_t ligneGrille, TypeToucheDeValidation& finale, bool& continuer);
    // The number typed on the creation row, for its code; -1 before.
    int32_t FNumerateurCreation = -1;
};

// The weightings (kind 1), in the order of their coefficient, typed in the weighting entry.
class TServiceListePonderations : public TServiceListeParametres {
public:
    using TServiceListeParametres::TServiceListeParametres;

    void DeclarerColonnes(bool modifiable) override;
    // The weighting entry on a data row (from 1), or on the creation row (0).
    void Saisir(uint32_t ligne, bool& continuer);

protected:
    std::vector<uint32_t> Enregistrements() const override;
};

// The families of the tab's kind (kind 6), in name order. A new family becomes the one the current workgroup
// shows for its kind's genre; after an entry the family typed stays selected.
class TServiceListeFamilles : public TServiceListeParametres {
public:
    TServiceListeFamilles(TQxSkinListe& liste, uint8_t genreFamille);

    void DeclarerColonnes(bool modifiable) override;
    bool AvecParseur() const override { return true; }
    int32_t Parseur(const std::string& texte) const override;
    // The family of the first selected row; 0 when none.
    uint32_t FamilleSelectionnee() const;
    // The family the last entry created or renamed selected alone, once the entry is over; false when none.
    bool SelectionnerSaisie();

protected:
    std::vector<uint32_t> Enregistrements() const override;

private:
    uint8_t FGenreFamille;
    // The family created or renamed by the last entry; 0 when none.
    uint32_t FFamilleSaisie = 0;
};

// The sub-families of the family `famille` gives, in name order; one is created only while a family is given.
class TServiceListeSousFamilles : public TServiceListeParametres {
public:
    TServiceListeSousFamilles(TQxSkinListe& liste, std::function<uint32_t()> famille);

    void DeclarerColonnes(bool modifiable) override;

protected:
    std::vector<uint32_t> Enregistrements() const override;

private:
    std::function<uint32_t()> FFamille;
};

// The sites (kind 8): colour and name, in name order; the default site keeps its name. A new site is light
// grey with a travel to and from every other site, and a second site switches the sites on.
class TServiceListeSites : public TServiceListeParametres {
public:
    using TServiceListeParametres::TServiceListeParametres;

    void DeclarerColonnes(bool modifiable) override;
    void ChoisirCouleur(uint32_t ligne);

protected:
    std::vector<uint32_t> Enregistrements() const override;
};

// The sites switched on (mode 1, its pauses and maxima kept) or off (mode 0); false when nothing changed.
bool ActiverGestionSites(bool active);

// The service of a kind (0 to 8); null for a kind whose service is not built.
std::unique_ptr<TServiceListeParametres> CreerServiceListeParametres(int32_t genre, TQxSkinListe& liste,
                                                                     bool avecStatutDEP);
