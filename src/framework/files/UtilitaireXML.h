#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/ErreurStatut.h"
#include "framework/base/Exception.h"

struct _xmlDoc;
struct _xmlNode;

// A failure of the XML layer (a parse error carries its line, reason and code).
class EXMLError : public Exception {
public:
    EXMLError(std::string message, int32_t ligne = 0, int32_t code = 0)
        : Exception(std::move(message)), Ligne(ligne), Code(code)
    {
    }
    int32_t Ligne;
    int32_t Code;
};

// A node of a document, seen from outside: valid while its document lives. Texts are UTF-8.
class TNoeudXML {
public:
    TNoeudXML() = default;
    explicit TNoeudXML(_xmlNode* noeud) : FNoeud(noeud) {}

    explicit operator bool() const { return FNoeud != nullptr; }
    bool operator==(const TNoeudXML& autre) const { return FNoeud == autre.FNoeud; }
    _xmlNode* Noeud() const { return FNoeud; }

    std::string Nom() const;
    bool EstElement() const;
    bool EstTexte() const;
    // The text of the node and everything under it.
    std::string Texte() const;
    // Replaces the node's children by one text.
    void FixerTexte(std::string_view texte);

    int32_t NombreAttributs() const;
    std::optional<std::string> Attribut(std::string_view nom) const;
    void FixerAttribut(std::string_view nom, std::string_view valeur);

    TNoeudXML Parent() const;
    std::vector<TNoeudXML> Fils() const;
    // The first child element of that name, or none.
    TNoeudXML Fils(std::string_view nom) const;
    // Adds a child element; raises EXMLError for a name that is not an XML name.
    TNoeudXML AjouterFils(std::string_view nom);

private:
    _xmlNode* FNoeud = nullptr;
};

// An XML document (libxml2 underneath). Files from outside are read with network access off, without
// loading external DTDs or substituting external entities.
class TDocumentXML {
public:
    TDocumentXML();
    ~TDocumentXML();
    TDocumentXML(const TDocumentXML&) = delete;
    TDocumentXML& operator=(const TDocumentXML&) = delete;

    bool Active() const;
    void SetActive(bool actif);
    std::string Version() const;
    void SetVersion(std::string_view version);
    std::string Encodage() const;
    void SetEncodage(std::string_view encodage);
    // When set, a load validates the document against the schema it names, which must lie in the
    // program's data folder.
    bool ValiderAuChargement = false;

    TNoeudXML DocumentElement() const;
    // A new element made the document element (the previous one is freed).
    TNoeudXML CreerDocumentElement(std::string_view nom);
    // The location named by the root's xsi:noNamespaceSchemaLocation, empty when none.
    std::string SchemaReference() const;

    // Loads a file or a text; a parse or validation error raises EXMLError with its line. A failed load
    // leaves the document as it was; a load that succeeds replaces every node (views on the old ones
    // must not be used any more).
    void ChargerFichier(const std::string& fichier);
    void ChargerTexte(std::string_view texte);
    // The document as text in its encoding (UTF-8 when none was set).
    std::string EnregistrerTexte() const;
    // Written through a temporary file, flushed, the previous file kept as .BAK, then renamed.
    void EnregistrerFichier(const std::string& fichier) const;

    _xmlDoc* Document() const { return FDocument; }

private:
    void Remplacer(_xmlDoc* nouveau);

    _xmlDoc* FDocument = nullptr;
};

using TJournalXML = std::function<void(const std::string& ligne)>;

// Creation, loading, schema validation and editing of XML documents, every failure turned into a
// TErreurStatut (or none when all went well): status 68 (error, to the log) or 132 (error, to show).
class TUtilitaireXML {
public:
    TUtilitaireXML() = delete;

    static constexpr TypeStatutErreur StatutJournal = Statut({seErreur, seAJournaliser}); // 68
    static constexpr TypeStatutErreur StatutAffichage = Statut({seErreur, seAAfficher});  // 132

    static TErreurStatut* CreerDocument(std::unique_ptr<TDocumentXML>& document);
    static TNoeudXML InitialiserDocument(TDocumentXML& document, std::string_view racine,
                                         std::string_view encodage = "UTF-8", std::string_view version = "1.0");
    static TErreurStatut* ChargerDocument(const std::string& fichier, TDocumentXML& document,
                                          const TJournalXML& journal = {});
    // Validates against a schema of the program's data folder (another schema is refused).
    static TErreurStatut* ValiderDocument(TDocumentXML& document, const std::string& schema,
                                          const TJournalXML& journal = {});
    static TErreurStatut* AjouterSchema(TDocumentXML& document, const std::string& schema);
    static TErreurStatut* InitialiserChargement(TDocumentXML& document);
    // Loads that follow validate against the schema the document names.
    static TErreurStatut* InitialiserValidation(TDocumentXML& document);
    static TErreurStatut* VerifierFichier(const std::string& fichier);
    static void Journaliser(const std::string& message, const TJournalXML& journal);

    static TErreurStatut* AjouterNoeud(TNoeudXML parent, std::string_view nom, TNoeudXML& noeud);
    static TErreurStatut* AjouterAttribut(TNoeudXML noeud, std::string_view nom, std::string_view valeur);
    static TErreurStatut* AjouterElement(TNoeudXML parent, std::string_view nom, std::string_view texte);
    // Removes the node from its parent and frees it.
    static TErreurStatut* SupprimerElement(TNoeudXML noeud);
    static std::string LireAttribut(TNoeudXML noeud, std::string_view nom);
    // Adds to the counter the node's attributes and, unless its only child is a text, its children
    // and their own nodes. Returns 0.
    static int32_t CompterNoeuds(TNoeudXML noeud, int32_t& compteur);
};
