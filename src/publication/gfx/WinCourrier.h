#pragma once

// A letter in memory: a template (".COU" in the letters folder), a letter made for one addressee, or an
// archived letter (".ACP", ".ACR", ".ACO" in the sent-letters folder). Each file is a header record and the
// document in RTF. The model loads them (upgrading older headers), saves them crash-safe, finds free names,
// merges a template for one addressee and exports the letter as HTML for mails. Letter files come from
// outside (imported, shared folders): only plain names inside the two letter folders are read, written or
// deleted, and a file is read whole within a bound.

#include "publication/RubriquesCourrier.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

// The header of a letter file; version 102 on disk: 336 bytes.
struct TEnteteCourrier {
    int32_t Version = 102;
    std::array<uint8_t, 268> Reserve{}; // offsets 4 to 271, kept as read through every upgrade and rewrite
    std::string Libelle;                // 40 characters (24 in version 100)
    uint8_t GenreDestinataire = 0;      // 0 teacher, 1 guardian, 2 student
    uint8_t Categorie = 0;              // CategorieLettreType
    bool AvecEntete = false;            // the school's letterhead is printed
    bool AvecCadreAdresse = false;      // the envelope window is shown while editing
    double DateCreation = 0;            // ties a template file to its LettreType record
    bool Modifiable = true;
};

constexpr size_t TailleEnteteCourrier = 336, TailleEnteteCourrierVersion100 = 320;
// Larger letter files are refused unread: a letter with its pictures stays far below.
constexpr size_t TailleMaxFichierCourrier = 32u << 20;

// The 336 bytes of the current version.
std::string EcrireEnteteCourrier(const TEnteteCourrier& entete);
// The header of the bytes of a letter file and the offset its document starts at; false with the French
// reason (the field at fault) when it is cut short or its version unknown. Versions 100 and 101 are given as
// they are stored (the caller upgrades them).
bool LireEnteteCourrier(std::span<const uint8_t> octets, TEnteteCourrier& entete, size_t& debutDocument,
                        std::string& erreur);

class TWinCourrier : public IDocumentFusion {
public:
    // Without a document, one of its own when asked; a catalogue given replaces the program's one the model makes.
    TWinCourrier(QTextDocument* document, bool avecDocumentPropre,
                 std::unique_ptr<TRubriquesCourrier> rubriques = nullptr);
    ~TWinCourrier() override;
    TWinCourrier(const TWinCourrier&) = delete;
    TWinCourrier& operator=(const TWinCourrier&) = delete;

    QTextDocument* Document = nullptr;
    TEnteteCourrier Entete;
    bool EnteteModifie = false;
    TRubriquesCourrier& Rubriques() const { return *FRubriques; }

    // A plain name: an archive's is looked for in the sent-letters folder, any other in the letters folder.
    // False, the document empty and the reason in Erreur(), when it is missing, cannot be read or is no
    // letter; nothing is written then.
    bool Charger(std::string_view nom);
    // Saved in its folder (the sent-letters folder for an archive's extension); the name ".ACP", ".ACR" or
    // ".ACO" alone takes the next free archive number, ".COU" alone the next free name of the title; the name
    // used is given back, cut to longueurMax. Written whole or not at all: a failed write keeps the previous
    // file and gives false with the reason in Erreur().
    bool Enregistrer(std::string& nom, size_t longueurMax = 255);
    // The 336-byte header and the document, as a file holds them.
    std::string EcrireDansFlux() const;
    // Saved under the next free archive name of that kind, which is given.
    bool Archiver(uint8_t genre, std::string& nom);
    const std::string& Erreur() const { return FErreur; }

    // The next free name: archives "00000001" and on, per extension; templates the title (made file-safe,
    // 40 characters), then title + "-1" up to "-99". Empty when every name is taken.
    static std::string NomFichierLibre(bool archive, uint8_t genre, std::string_view titre);
    static bool EstFichierArchive(std::string_view nom);
    static std::string ExtensionArchive(uint8_t genre);
    static std::string NomGenreCourt(uint8_t genre);
    static std::string NomGenreLong(uint8_t genre);
    static std::string NomCategorie(uint8_t categorie);

    void DefinirAvecEntete(bool valeur);
    void DefinirAvecCadreAdresse(bool valeur);
    bool EstModifie() const;

    // The catalogue rebuilt for the header's addressee kind and category, every field.
    void PreparerRubriques();
    // Every occurrence of the field's tag, from the top, replaced by its value (a table inserted in its
    // place, the tag alone removed when the table has no row); the search goes on after what was put in.
    int32_t RemplacerRubrique(const TRubriqueItem& rubrique) override;
    // The addressee's template loaded and merged for him: 0 when the template cannot be loaded (the
    // document empty).
    int32_t FusionnerPourDestinataire(TDestinataire& destinataire, bool avecEntete);
    // Whether the letterhead is to be painted on the pages of the letter merged last.
    bool PeindreEnteteFusion() const { return FPeindreEntete; }
    // Every occurrence of the tag of `nom` replaced by the tags of `noms`, a blank between them; "\r\n" in
    // the list stands for a line break.
    void RemplacerBaliseParSuite(std::string_view nom, const std::vector<std::string>& noms);

    // The letter as the HTML page of a mail's body: US-ASCII, other characters as entities.
    std::string ExporterHTML() const;
    void Imprimer(QPagedPaintDevice& imprimante) const;
    void Rafraichir();

private:
    bool LireOctets(std::string_view octets, const std::string& nom);
    bool Refuser(const std::string& nom, const std::string& raison);

    bool FDocumentPropre = false;
    std::unique_ptr<TRubriquesCourrier> FRubriques;
    bool FPeindreEntete = false;
    std::string FErreur;
};

// ---- the template files of the LettreType table of the current base

// Each record's file looked for and read: present only when it loads and carries the record's creation
// date, the record then taking the file's Modifiable. Once per run of the program.
void VerifierFichiersLettresType();
// The same, each time it is called.
void ControlerFichiersLettresType();
// A template file of the user's copied into the letters folder (never over a file there), read, and tied to
// the record that waits for it or to a new record; false when it cannot be copied or read, or no record takes it.
bool ImporterModeleLettre(const std::string& chemin);
// The record of the model's title, addressee kind and Modifiable made current when its file is missing.
bool ChercherLettreTypeSansFichier(const TWinCourrier& modele);
// A plain name deleted from the sent-letters folder (an archive's extension) or the letters folder.
bool SupprimerFichierCourrier(std::string_view nom);
// The shipped files of the default templates put in the letters folder where missing; how many were.
int32_t CreerLettresTypesManquantes();
