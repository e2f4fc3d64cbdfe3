/*
 * Reads an XML file with libxml2's push parser and turns its C callbacks into calls on the C++
 * handlers. Analyser feeds the file in chunks; each static callback finds its reader again through
 * the user data pointer, and content events go through Evenement, which holds back exceptions. The
 * fields for the kept exception, the requested stop and the fatal error then tell Analyser how to
 * end. Callers get a reader from LecteurXML, which asks a factory that can be replaced.
 */
#include "exchange/sts/sconet/TraitementSax.h"

#include "framework/base/Format.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

const char* TexteXml(const xmlChar* texte)
{
    // A null pointer becomes an empty text, since a std::string cannot be built from null.
    return texte != nullptr ? reinterpret_cast<const char*>(texte) : "";
}

// libxml2 is C: no exception may cross it. A handler's exception is kept, the parse is stopped, and the
// exception is thrown again once the parser has returned.
class TLecteurSAXLibxml2 : public ILecteurSAX {
public:
    void FixerGestionnaireContenu(TTraitementSax* gestionnaire) override { FContenu = gestionnaire; }
    void FixerGestionnaireErreur(TGestionnaireErreurSax* gestionnaire) override { FErreurs = gestionnaire; }
    void Analyser(const std::string& chemin) override;
    void Arreter() override
    {
        // The context is set only while Analyser runs. Outside a parse this just raises the flag,
        // which the next Analyser clears, so a stop cannot be asked for in advance.
        if (FContexte != nullptr)
            xmlStopParser(FContexte);
        FArrete = true;
    }
    int32_t Ligne() const override { return FContexte != nullptr ? xmlSAX2GetLineNumber(FContexte) : 0; }

private:
    static void DebutElement(void* donnee, const xmlChar* nomLocal, const xmlChar*, const xmlChar*, int, const xmlChar**,
                             int nombreAttributs, int, const xmlChar** attributs);
    static void FinElement(void* donnee, const xmlChar* nomLocal, const xmlChar*, const xmlChar*);
    static void Caracteres(void* donnee, const xmlChar* texte, int longueur);
    static void DebutDocument(void* donnee);
    static void FinDocument(void* donnee);
    static void Erreur(void* donnee, xmlErrorPtr erreur);

    // Runs one event of a handler, keeping its exception and stopping the parse.
    template <class F>
    void Evenement(F&& f)
    {
        // Events that still arrive after a stop or an exception are dropped, so the first
        // exception is the one kept. Without a content handler the parse merely checks that the
        // document is well formed.
        if (FException || FArrete || FContenu == nullptr)
            return;
        try {
            f(*FContenu);
        } catch (...) {
            FException = std::current_exception();
            xmlStopParser(FContexte);
        }
    }

    // Both handlers are borrowed: the reader does not delete them, and they must outlive the
    // parse.
    TTraitementSax* FContenu = nullptr;
    TGestionnaireErreurSax* FErreurs = nullptr;
    xmlParserCtxtPtr FContexte = nullptr;
    std::exception_ptr FException;
    // Reused from one event to the next, like the name below: a handler that wants to keep them
    // must copy them.
    std::vector<TAttributSax> FAttributs;
    std::string FNom;
    bool FArrete = false;
    bool FFatale = false;
    std::string FMessageFatal;
};

void TLecteurSAXLibxml2::DebutElement(void* donnee, const xmlChar* nomLocal, const xmlChar*, const xmlChar*, int,
                                      const xmlChar**, int nombreAttributs, int, const xmlChar** attributs)
{
    auto* lecteur = static_cast<TLecteurSAXLibxml2*>(donnee);
    lecteur->Evenement([&](TTraitementSax& contenu) {
        lecteur->FAttributs.clear();
        for (int i = 0; i < nombreAttributs; ++i) {
            // SAX2 gives five pointers for each attribute: local name, prefix, namespace, start of
            // value and end of value. The value has no closing zero, so its length is the distance
            // between the last two. For the second attribute (i = 1) the name is at index 5 and
            // the value runs from the pointer at 8 to the one at 9.
            const xmlChar** a = attributs + 5 * i;
            lecteur->FAttributs.emplace_back(TexteXml(a[0]),
                                             std::string(reinterpret_cast<const char*>(a[3]),
                                                         static_cast<size_t>(a[4] - a[3])));
        }
        lecteur->FNom = TexteXml(nomLocal);
        contenu.DebutElement(lecteur->FNom, lecteur->FAttributs);
    });
}

void TLecteurSAXLibxml2::FinElement(void* donnee, const xmlChar* nomLocal, const xmlChar*, const xmlChar*)
{
    auto* lecteur = static_cast<TLecteurSAXLibxml2*>(donnee);
    lecteur->Evenement([&](TTraitementSax& contenu) {
        lecteur->FNom = TexteXml(nomLocal);
        contenu.FinElement(lecteur->FNom);
    });
}

void TLecteurSAXLibxml2::Caracteres(void* donnee, const xmlChar* texte, int longueur)
{
    auto* lecteur = static_cast<TLecteurSAXLibxml2*>(donnee);
    lecteur->Evenement([&](TTraitementSax& contenu) {
        // The view is good for this call only, and libxml2 may cut one text into several calls, so
        // a handler has to join the pieces.
        contenu.Caracteres(std::string_view(reinterpret_cast<const char*>(texte), static_cast<size_t>(longueur)));
    });
}

void TLecteurSAXLibxml2::DebutDocument(void* donnee)
{
    auto* lecteur = static_cast<TLecteurSAXLibxml2*>(donnee);
    lecteur->Evenement([](TTraitementSax& contenu) { contenu.DebutDocument(); });
}

void TLecteurSAXLibxml2::FinDocument(void* donnee)
{
    auto* lecteur = static_cast<TLecteurSAXLibxml2*>(donnee);
    lecteur->Evenement([](TTraitementSax& contenu) { contenu.FinDocument(); });
}

void TLecteurSAXLibxml2::Erreur(void* donnee, xmlErrorPtr erreur)
{
    auto* lecteur = static_cast<TLecteurSAXLibxml2*>(donnee);
    if (erreur == nullptr)
        return;
    TErreurAnalyseSax e;
    e.Message = erreur->message != nullptr ? erreur->message : "";
    // libxml2 ends its messages with a line break, which would show in the final text.
    while (!e.Message.empty() && (e.Message.back() == '\n' || e.Message.back() == '\r'))
        e.Message.pop_back();
    e.IdentifiantSysteme = erreur->file != nullptr ? erreur->file : "";
    e.Ligne = erreur->line;
    // For a parser error libxml2 puts the column in int2.
    e.Colonne = erreur->int2;
    if (erreur->level == XML_ERR_FATAL) {
        // Noted even without an error handler, so that Analyser still fails. A later fatal error
        // replaces the message.
        lecteur->FFatale = true;
        lecteur->FMessageFatal = e.Message;
        if (lecteur->FErreurs != nullptr)
            lecteur->FErreurs->ErreurFatale(e);
    } else if (lecteur->FErreurs != nullptr) {
        if (erreur->level == XML_ERR_ERROR)
            lecteur->FErreurs->ErreurSimple(e);
        else
            lecteur->FErreurs->Avertissement(e);
    }
}

struct TFichierC {
    std::FILE* F = nullptr;
    ~TFichierC()
    {
        if (F != nullptr)
            std::fclose(F);
    }
};

struct TContexteXml {
    xmlParserCtxtPtr C = nullptr;
    ~TContexteXml()
    {
        if (C != nullptr) {
            // Freeing the context does not free its document, so that has to go first, while the
            // context can still be read.
            if (C->myDoc != nullptr)
                xmlFreeDoc(C->myDoc);
            xmlFreeParserCtxt(C);
        }
    }
};

void TLecteurSAXLibxml2::Analyser(const std::string& chemin)
{
    TFichierC fichier;
    fichier.F = std::fopen(chemin.c_str(), "rb");
    if (fichier.F == nullptr)
        throw EAnalyseSax(Format("Impossible d'ouvrir le fichier « %s ».", {chemin}));

    xmlSAXHandler sax;
    // Callbacks left at null are skipped by libxml2. The magic number below is required: without
    // it the namespace callbacks and the structured error callback are not used.
    std::memset(&sax, 0, sizeof(sax));
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &TLecteurSAXLibxml2::DebutElement;
    sax.endElementNs = &TLecteurSAXLibxml2::FinElement;
    sax.characters = &TLecteurSAXLibxml2::Caracteres;
    // A CDATA section reaches the handler as ordinary text.
    sax.cdataBlock = &TLecteurSAXLibxml2::Caracteres;
    sax.startDocument = &TLecteurSAXLibxml2::DebutDocument;
    sax.endDocument = &TLecteurSAXLibxml2::FinDocument;
    sax.serror = &TLecteurSAXLibxml2::Erreur;

    // Clears what an earlier parse left, since the same reader may be used for several passes.
    FException = nullptr;
    FArrete = false;
    FFatale = false;
    FMessageFatal.clear();
    TContexteXml contexte;
    // The reader itself is the user data that each callback casts back. No bytes are given yet;
    // the path serves to name the document in errors.
    contexte.C = xmlCreatePushParserCtxt(&sax, this, nullptr, 0, chemin.c_str());
    if (contexte.C == nullptr)
        throw EAnalyseSax("Impossible de créer l'analyseur XML.");
    // No network, no entity expansion, no DTD loaded, libxml2's own limits on depth and sizes.
    xmlCtxtUseOptions(contexte.C, XML_PARSE_NONET);
    FContexte = contexte.C;
    // Locals go in reverse order: the field is cleared first, then the context is freed, then the
    // file is closed, so the field does not point to a freed context, even when an exception
    // leaves this method.
    struct TOubli {
        xmlParserCtxtPtr& C;
        ~TOubli() { C = nullptr; }
    } oubli{FContexte};

    char morceau[65536];
    for (;;) {
        const size_t lus = std::fread(morceau, 1, sizeof(morceau), fichier.F);
        // A short read marks the last chunk. A file of 70,000 bytes gives 65,536 then 4,464; one
        // of exactly 65,536 gives a full chunk, then an empty one that ends the document.
        const bool fin = lus < sizeof(morceau);
        xmlParseChunk(contexte.C, morceau, static_cast<int>(lus), fin ? 1 : 0);
        if (FException || FArrete || FFatale || contexte.C->disableSAX != 0 || fin)
            break;
    }
    // The order of these tests matters. A stopped parse leaves an unfinished document, so the
    // handler's own exception and the requested stop must be dealt with before the check for
    // well-formed XML, or both would be reported as bad XML.
    if (FException)
        std::rethrow_exception(FException);
    if (FArrete)
        return;
    if (FFatale || !contexte.C->wellFormed)
        throw EAnalyseSax(FMessageFatal.empty() ? std::string("Document XML mal formé.") : FMessageFatal);
}

} // namespace

std::unique_ptr<ILecteurSAX> CreerLecteurSAXLibxml2()
{
    return std::make_unique<TLecteurSAXLibxml2>();
}

TFabriqueLecteurSAX& FabriqueLecteurSAX()
{
    // Returned by reference, so an assignment to it changes where all later readers come from.
    static TFabriqueLecteurSAX fabrique = [] { return CreerLecteurSAXLibxml2(); };
    return fabrique;
}

std::unique_ptr<ILecteurSAX> TUtilitairesSAX::LecteurXML(const std::string& vendeur, std::string& erreur)
{
    erreur.clear();
    const TFabriqueLecteurSAX& fabrique = FabriqueLecteurSAX();
    // An empty factory and one that returns null end the same way, with the message below.
    std::unique_ptr<ILecteurSAX> lecteur = fabrique ? fabrique() : nullptr;
    // The vendor does not choose the reader; it serves only to word this message.
    if (lecteur == nullptr) {
        // The system names its parser; ours is libxml2.
        erreur = Format("%s n'est pas installé", {vendeur == VendeurSAX ? std::string("libxml2") : vendeur});
    }
    return lecteur;
}
