#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The SAX reading of the ministry's XML files, over libxml2: the content handlers (the depth count, the
// counting pass), the error handler that keeps the last fatal error, and the reader that drives them. The
// reader never loads the network, never expands an entity and never loads a DTD.

// The deepest nesting a handler accepts: libxml2's push parser does not bound it, the ministry's files go
// six levels deep.
inline constexpr int32_t ProfondeurMaxSax = 256;

// One attribute as the handler receives it: local name and value.
using TAttributSax = std::pair<std::string, std::string>;

// What a parse that failed throws: malformed bytes, a file that cannot be opened, or the handler's own
// exception (which passes through as it is).
class EAnalyseSax : public std::exception {
public:
    explicit EAnalyseSax(std::string message) : FMessage(std::move(message)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// The content handler: every event does nothing but the depth count.
class TTraitementSax {
public:
    virtual ~TTraitementSax() = default;
    virtual void DebutDocument() {}
    virtual void FinDocument() {}
    virtual void DebutElement(const std::string& nomLocal, const std::vector<TAttributSax>& attributs)
    {
        (void)nomLocal;
        (void)attributs;
        ++Profondeur;
    }
    virtual void FinElement(const std::string& nomLocal)
    {
        (void)nomLocal;
        --Profondeur;
    }
    virtual void Caracteres(std::string_view texte) { (void)texte; }

    int32_t Profondeur = 0;
};

// The counting pass: every element and every attribute.
class TCompteurNoeuds : public TTraitementSax {
public:
    void DebutElement(const std::string& nomLocal, const std::vector<TAttributSax>& attributs) override
    {
        TTraitementSax::DebutElement(nomLocal, attributs);
        if (Profondeur > ProfondeurMaxSax)
            throw EAnalyseSax("Profondeur d'imbrication excessive.");
        Total += 1 + static_cast<uint32_t>(attributs.size());
    }

    uint32_t Total = 0;
};

// The parse failure of a file: the parser's message with its line and column.
struct TErreurAnalyseSax {
    std::string Message;
    std::string IdentifiantPublic;
    std::string IdentifiantSysteme;
    int32_t Ligne = 0;
    int32_t Colonne = 0;
};

// Keeps the last fatal error (a later one replaces it); warnings and errors are ignored.
class TGestionnaireErreurSax {
public:
    virtual ~TGestionnaireErreurSax() = default;
    virtual void Avertissement(const TErreurAnalyseSax& erreur) { (void)erreur; }
    virtual void ErreurSimple(const TErreurAnalyseSax& erreur) { (void)erreur; }
    virtual void ErreurFatale(const TErreurAnalyseSax& erreur) { Erreur = std::make_unique<TErreurAnalyseSax>(erreur); }

    std::unique_ptr<TErreurAnalyseSax> Erreur;
};

// A SAX reader: handlers, then the parse of a file (pass by pass: it may be parsed again).
class ILecteurSAX {
public:
    virtual ~ILecteurSAX() = default;
    virtual void FixerGestionnaireContenu(TTraitementSax* gestionnaire) = 0;
    virtual void FixerGestionnaireErreur(TGestionnaireErreurSax* gestionnaire) = 0;
    // Throws EAnalyseSax on malformed bytes, and lets a handler's exception through.
    virtual void Analyser(const std::string& chemin) = 0;
    // Stops the parse under way at once, without error (the probe of a file reads its first elements only).
    virtual void Arreter() = 0;
    // The line of the event being handled (0 outside a parse).
    virtual int32_t Ligne() const = 0;
};

// The reader over libxml2 (push parser fed by chunks, SAX2 with local names; XML_PARSE_NONET only).
std::unique_ptr<ILecteurSAX> CreerLecteurSAXLibxml2();

// Where readers come from. Empty (as tests make it, through a guard of their own) stands for a machine
// without the parser: the reading then says the parser is not installed.
using TFabriqueLecteurSAX = std::function<std::unique_ptr<ILecteurSAX>()>;
TFabriqueLecteurSAX& FabriqueLecteurSAX();

// The name under which the program asks for its parser.
inline constexpr const char* VendeurSAX = "MSXML";

class TUtilitairesSAX {
public:
    // The reader of the vendor, or null with the text "%s n'est pas installé" (the parser's name, libxml2).
    static std::unique_ptr<ILecteurSAX> LecteurXML(const std::string& vendeur, std::string& erreur);
};
