/*
 * Wraps libxml2 trees behind document and node views, and reports failures either as exceptions or
 * as status objects. A load runs through a size check, a parse and, on request, a schema
 * validation, and the new tree replaces the old one only at the end. Parsing and validation share
 * a collector that keeps the first error, whose code and text are later turned into a French
 * sentence. The loader that limits what libxml2 may fetch is installed once for the process, ahead
 * of the first parse or schema read. Node views hold bare pointers into the tree, so replacing the
 * document or removing a node invalidates them.
 */
#include "framework/files/UtilitaireXML.h"

#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "platform/EcritureSure.h"
#include "platform/LectureBornee.h"
#include "platform/Installation.h"

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

// X and C only change the pointer type between char and libxml2's unsigned xmlChar; no byte is
// converted. The library reads up to a terminating zero, which is why string_view arguments are
// first copied into a std::string throughout.
const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
const char* C(const xmlChar* s) { return reinterpret_cast<const char*>(s); }

// The schema attribute is looked up by this namespace address and its local name, never by prefix,
// so a document that binds a prefix other than xsi is still understood.
constexpr const char* NamespaceXSI = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* AttributSchema = "noNamespaceSchemaLocation";

// Files from outside: no network, no external DTD, no entity substitution, blank nodes dropped as the
// document model does, line numbers past 65535 kept.
constexpr int OptionsLecture =
    XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
    XML_PARSE_BIG_LINES;

// Exchange files run to tens of megabytes; anything far larger is refused before it is read.
constexpr std::uintmax_t TailleMaximaleUtilitaireXML = 512u * 1024u * 1024u;

// A parse or validation error: its line, reason and code.
class EXMLParseError : public EXMLError {
public:
    EXMLParseError(std::string raison, int32_t ligne, int32_t code) : EXMLError(std::move(raison), ligne, code) {}
};

// libxml2 ends its messages with a newline, which would break the sentences and journal lines
// built from them. Only the tail is trimmed, and a null message gives an empty string.
std::string Nettoyer(const char* message)
{
    std::string r = message != nullptr ? message : "";
    while (!r.empty() && (r.back() == '\n' || r.back() == '\r' || r.back() == ' '))
        r.pop_back();
    return r;
}

// The library's reasons are English: the user gets a French sentence of ours, drawn from the error code
// and from the names the reason quotes (the element, the attribute and the value come from the file itself);
// the reason as given goes to the trace only.
std::string Cite(const std::string& raison, const std::regex& motif)
{
    // The motif must hold one capture group, whose content is the answer. No match gives an empty
    // string, which the callers take as "not quoted".
    std::smatch m;
    return std::regex_search(raison, m, motif) ? m[1].str() : std::string();
}

// Works from the code first and uses the text only to fill in names. For "Element 'prix',
// attribute 'devise': 'XX' is not a valid value", nomElement is prix, nomAttribut is devise and
// the quoted value is XX, so the place reads as the attribute within the element.
std::string RaisonEnFrancais(int32_t code, const std::string& raison)
{
    // Codes outside the schema validation range come from the parser. Their reasons are not
    // searched for element names, so the code alone selects the sentence.
    if (code < XML_SCHEMAV_NOROOT || code > XML_SCHEMAV_MISC) {
        switch (code) {
        case XML_ERR_DOCUMENT_EMPTY:
            return TraduireCle("UtilitaireXMLRaisonVide");
        case XML_ERR_TAG_NAME_MISMATCH:
        case XML_ERR_TAG_NOT_FINISHED:
        case XML_ERR_DOCUMENT_END:
        case XML_ERR_EXTRA_CONTENT:
            return TraduireCle("UtilitaireXMLRaisonBalises");
        case XML_ERR_INVALID_CHAR:
        case XML_ERR_INVALID_ENCODING:
            return TraduireCle("UtilitaireXMLRaisonCaractere");
        default:
            return TraduireCle("UtilitaireXMLRaisonMalForme");
        }
    }
    // Static, so the patterns are compiled once, at the first schema error. The first two are
    // anchored at the start, where libxml2 names the faulty element, so a name quoted later in the
    // reason is not mistaken for it.
    static const std::regex element("^Element '([^']*)'"), attribut("^Element '[^']*', attribute '([^']*)'"),
        valeur(": '([^']*)' is not"), requis("attribute '([^']*)' is required");
    const std::string nomElement = Cite(raison, element), nomAttribut = Cite(raison, attribut);
    std::string lieu = nomElement.empty() ? TraduireCle("UtilitaireXMLLieuDocument")
                                          : Format(TraduireCle("UtilitaireXMLLieuElement"), {nomElement});
    // The element's place is nested inside the attribute's, so this must come after lieu has
    // received the element or the document.
    if (!nomAttribut.empty())
        lieu = Format(TraduireCle("UtilitaireXMLLieuAttribut"), {nomAttribut, lieu});
    switch (code) {
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_2:
    case XML_SCHEMAV_CVC_TYPE_3_1_2:
    case XML_SCHEMAV_CVC_ATTRIBUTE_3:
    case XML_SCHEMAV_CVC_ELT_4_3:
    case XML_SCHEMAV_CVC_AU:
    case XML_SCHEMAV_CVC_LENGTH_VALID:
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
    case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MINEXCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MAXEXCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_TOTALDIGITS_VALID:
    case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID:
    case XML_SCHEMAV_CVC_PATTERN_VALID:
    case XML_SCHEMAV_CVC_ENUMERATION_VALID: {
        // Not every reason in this group has the ": '...' is not" shape. When it does not match,
        // the sentence without a value is used rather than one with an empty quotation.
        const std::string v = Cite(raison, valeur);
        return v.empty() ? Format(TraduireCle("UtilitaireXMLRaisonValeur"), {lieu})
                         : Format(TraduireCle("UtilitaireXMLRaisonValeurCitee"), {lieu, v});
    }
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_4:
        // The missing attribute is quoted by the requis pattern. It cannot come from nomAttribut,
        // since the reason names the element as the place and the attribute only as what is
        // required.
        return Format(TraduireCle("UtilitaireXMLRaisonAttributManquant"), {Cite(raison, requis), lieu});
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2:
    case XML_SCHEMAV_CVC_ELT_1:
    case XML_SCHEMAV_NOROOT:
        return Format(TraduireCle("UtilitaireXMLRaisonNonPrevu"), {lieu});
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_4:
    case XML_SCHEMAV_ELEMCONT:
    case XML_SCHEMAV_ELEMENT_CONTENT:
        // The same codes cover a misplaced child and an element that ends too early, so only the
        // text of the reason tells them apart.
        return Format(TraduireCle(raison.find("Missing child") != std::string::npos ? "UtilitaireXMLRaisonIncomplet"
                                                                                     : "UtilitaireXMLRaisonMalPlace"),
                      {lieu});
    default:
        return Format(TraduireCle("UtilitaireXMLRaisonSchema"), {lieu});
    }
}

// Vue tells "no error seen" from an error whose reason is empty or whose line is 0. One instance
// serves a single parse or validation.
struct PremiereErreur {
    bool Vue = false;
    std::string Raison;
    int32_t Ligne = 0;
    int32_t Code = 0;
};

// Called by libxml2 with the PremiereErreur registered beside it, for parsing, schema reading and
// validation alike. The error belongs to the library, so its fields are copied during the call.
void RecueillirErreur(void* donnees, xmlErrorPtr erreur)
{
    auto* e = static_cast<PremiereErreur*>(donnees);
    // Warnings are dropped here before Vue is set; otherwise an early warning would take the place
    // of the real error.
    if (e->Vue || erreur == nullptr || erreur->level < XML_ERR_ERROR)
        return;
    e->Vue = true;
    e->Raison = Nettoyer(erreur->message);
    e->Ligne = erreur->line;
    e->Code = erreur->code;
}

// Whether a location names a file of the program's data folder (the only place schemas come from).
bool DansDossierDonnees(std::string_view emplacement)
{
    std::string chemin(emplacement);
    if (chemin.rfind("file://", 0) == 0)
        chemin.erase(0, 7);
    if (chemin.empty() || chemin.find("://") != std::string::npos)
        return false;
    std::error_code ec;
    // Resolves "..", and symbolic links in the part that exists, before the comparison. With a
    // data folder /app/data, "/app/data/../x.xsd" becomes "/app/x.xsd" and is refused, although
    // its text begins with the folder.
    fs::path p = fs::weakly_canonical(fs::absolute(chemin, ec), ec);
    if (ec)
        return false;
    fs::path dossier = fs::weakly_canonical(DossierDonneesInstallation(), ec);
    if (ec || dossier.empty())
        return false;
    // Compares path components, not characters: /app/data2/x.xsd does not pass for /app/data,
    // because data2 differs from data. The location lies inside when the whole folder path was
    // matched.
    auto [fin, _] = std::mismatch(dossier.begin(), dossier.end(), p.begin(), p.end());
    return fin == dossier.end();
}

// Every resource that libxml2 would fetch on its own (external DTDs and entities, schema includes and
// imports, stylesheets) comes from the program's data folder, or is not fetched at all.
xmlExternalEntityLoader ChargeurParDefaut = nullptr;

// Has the signature libxml2 expects of an entity loader. An accepted location is handed to the
// loader saved at installation; a null result tells the library that the resource could not be
// loaded.
xmlParserInputPtr ChargeurRestreint(const char* url, const char* id, xmlParserCtxtPtr contexte)
{
    if (url != nullptr && ChargeurParDefaut != nullptr && DansDossierDonnees(url))
        return ChargeurParDefaut(url, id, contexte);
    return nullptr;
}

// Installed by the first parse or schema read, before the library can fetch anything.
void AssurerChargeurRestreint()
{
    // The static initialiser runs once, even with several threads. The previous loader must be
    // saved before ours is set: a second run would save ChargeurRestreint as its own default, and
    // it would then call itself without end.
    static const bool installe = [] {
        xmlInitParser();
        ChargeurParDefaut = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(ChargeurRestreint);
        return true;
    }();
    (void)installe;
}

// Returns a tree that the caller must free, or raises. The url is recorded in the document;
// ValiderDocument later uses its presence to tell a document read from a file from one built or
// read in memory.
xmlDocPtr Analyser(std::string_view texte, const char* url)
{
    // The parser takes the length as an int. This also covers ChargerTexte, which does not go
    // through the size limit of LireFichier.
    if (texte.size() > static_cast<size_t>(INT_MAX))
        throw EXMLError(TraduireCle("UtilitaireXMLFichierTropGrand"));
    AssurerChargeurRestreint();
    xmlParserCtxtPtr contexte = xmlNewParserCtxt();
    if (contexte == nullptr)
        throw std::bad_alloc();
    // The first error tells the cause; the ones after it are its consequences.
    PremiereErreur premiere;
    // The previous handler and its context are put back right after the parse. The handler
    // registered here points at a local variable, so leaving it in place would let a later error
    // write to a dead stack frame.
    xmlStructuredErrorFunc ancienne = xmlStructuredError;
    void* ancienContexte = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(&premiere, RecueillirErreur);
    xmlDocPtr doc = xmlCtxtReadMemory(contexte, texte.data(), static_cast<int>(texte.size()), url, nullptr,
                                      OptionsLecture);
    xmlSetStructuredErrorFunc(ancienContexte, ancienne);
    if (doc == nullptr || contexte->wellFormed == 0) {
        xmlErrorPtr e = xmlCtxtGetLastError(contexte);
        // Falls back to the context's last error when the collector saw none. The exception is
        // built before the context is freed, because that last error belongs to the context.
        EXMLParseError erreur = premiere.Vue ? EXMLParseError(premiere.Raison, premiere.Ligne, premiere.Code)
                                             : EXMLParseError(Nettoyer(e != nullptr ? e->message : nullptr),
                                                              e != nullptr ? e->line : 0, e != nullptr ? e->code : 0);
        if (doc != nullptr)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(contexte);
        throw erreur;
    }
    xmlFreeParserCtxt(contexte);
    return doc;
}

// Validates a document against a schema of the data folder; the first error raises EXMLParseError.
void Valider(xmlDocPtr doc, const std::string& schema)
{
    // An empty schema is refused here too, so a load with validation fails for a document that
    // names no schema.
    if (!DansDossierDonnees(schema))
        throw EXMLError(Format(TraduireCle("UtilitaireXMLSchemaHorsDonnees"), {schema}));
    AssurerChargeurRestreint();
    xmlSchemaParserCtxtPtr contexteSchema = xmlSchemaNewParserCtxt(schema.c_str());
    if (contexteSchema == nullptr)
        throw std::bad_alloc();
    PremiereErreur erreurSchema;
    xmlSchemaSetParserStructuredErrors(contexteSchema, RecueillirErreur, &erreurSchema);
    xmlSchemaPtr s = xmlSchemaParse(contexteSchema);
    xmlSchemaFreeParserCtxt(contexteSchema);
    // A schema that cannot be read raises plain EXMLError, not EXMLParseError: the fault lies in
    // the schema, and callers must not report its line as one of the document's. Without a
    // collected reason, the schema's path serves as the message.
    if (s == nullptr)
        throw EXMLError(erreurSchema.Raison.empty() ? schema : erreurSchema.Raison, erreurSchema.Ligne,
                        erreurSchema.Code);
    xmlSchemaValidCtxtPtr contexte = xmlSchemaNewValidCtxt(s);
    if (contexte == nullptr) {
        // The schema is a separate allocation that the validation context only refers to, so it is
        // released by hand on this path, and after the context on the normal one.
        xmlSchemaFree(s);
        throw std::bad_alloc();
    }
    PremiereErreur erreur;
    xmlSchemaSetValidStructuredErrors(contexte, RecueillirErreur, &erreur);
    int resultat = xmlSchemaValidateDoc(contexte, doc);
    xmlSchemaFreeValidCtxt(contexte);
    xmlSchemaFree(s);
    // A non-zero result is a failure even if the collector received nothing; the result itself
    // then stands in for the code.
    if (resultat != 0)
        throw EXMLParseError(erreur.Raison, erreur.Ligne, erreur.Code != 0 ? erreur.Code : resultat);
}

std::string LireFichier(const std::string& fichier)
{
    EtatLecture etat = EtatLecture::Lu;
    // Two failures are told apart: etat reports a file over the limit, and an empty optional
    // covers the others, which are reported as a file not found.
    std::optional<std::string> texte = LireFichierBorne(fichier, TailleMaximaleUtilitaireXML, &etat);
    if (etat == EtatLecture::TropGrand)
        throw EXMLError(TraduireCle("UtilitaireXMLFichierTropGrand"));
    if (!texte)
        throw EXMLError(Format(TraduireCle("UtilitaireXMLFichierIntrouvable"), {fichier}));
    // Moves the text out of the optional; returning *texte directly would copy the whole file.
    return std::move(*texte);
}

// Takes ownership of a string allocated by libxml2 and frees it after copying. Null, the library's
// answer for a missing value, becomes an empty string.
std::string Liberer(xmlChar* s)
{
    std::string r = s != nullptr ? C(s) : "";
    xmlFree(s);
    return r;
}

bool NomValide(std::string_view nom)
{
    std::string n(nom);
    // A zero byte is searched for explicitly because the library stops at it: "ab", zero, "cd"
    // would be checked, and then created, as "ab". Prefixed names such as xsi:type are accepted.
    return !n.empty() && n.find('\0') == std::string::npos && xmlValidateQName(X(n.c_str()), 0) == 0;
}

// Gives the name as written in the file, prefix included. A default namespace has no prefix and
// leaves the local name alone, so searches by name compare prefixes, not namespace addresses.
std::string NomQualifie(xmlNsPtr ns, const xmlChar* nom)
{
    std::string r;
    if (ns != nullptr && ns->prefix != nullptr)
        r = std::string(C(ns->prefix)) + ":";
    return r + C(nom);
}

// The object is returned as a bare pointer and nothing here keeps it; null means success
// throughout the utilities.
TErreurStatut* Erreur(const std::string& message, TypeStatutErreur statut)
{
    return new TErreurStatut(message, statut);
}

} // namespace

// ---- nodes ------------------------------------------------------------------------------------------------------

std::string TNoeudXML::Nom() const
{
    if (FNoeud == nullptr)
        return {};
    if (FNoeud->type == XML_TEXT_NODE)
        return "#text";
    // The namespace is read for elements only, as other node types do not carry one in the same
    // way.
    return NomQualifie(FNoeud->type == XML_ELEMENT_NODE ? FNoeud->ns : nullptr, FNoeud->name);
}

bool TNoeudXML::EstElement() const { return FNoeud != nullptr && FNoeud->type == XML_ELEMENT_NODE; }

bool TNoeudXML::EstTexte() const
{
    return FNoeud != nullptr && (FNoeud->type == XML_TEXT_NODE || FNoeud->type == XML_CDATA_SECTION_NODE);
}

std::string TNoeudXML::Texte() const
{
    return FNoeud != nullptr ? Liberer(xmlNodeGetContent(FNoeud)) : std::string();
}

void TNoeudXML::FixerTexte(std::string_view texte)
{
    if (FNoeud == nullptr)
        return;
    std::string t(texte);
    if (FNoeud->type != XML_ELEMENT_NODE) {
        // For a text or other non-element node, the content is emptied and then appended with an
        // explicit length. The node itself stays in place, so views on it remain valid.
        xmlNodeSetContentLen(FNoeud, nullptr, 0);
        xmlNodeAddContentLen(FNoeud, X(t.c_str()), static_cast<int>(t.size()));
        return;
    }
    // The text is taken as it stands: no entity in it is interpreted.
    while (FNoeud->children != nullptr) {
        // Each child is unlinked before being freed, which also moves children on to the next one
        // and ends the loop. Views on the old children are invalid afterwards.
        xmlNodePtr fils = FNoeud->children;
        xmlUnlinkNode(fils);
        xmlFreeNode(fils);
    }
    xmlAddChild(FNoeud, xmlNewDocTextLen(FNoeud->doc, X(t.c_str()), static_cast<int>(t.size())));
}

int32_t TNoeudXML::NombreAttributs() const
{
    if (FNoeud == nullptr || FNoeud->type != XML_ELEMENT_NODE)
        return 0;
    int32_t n = 0;
    for (xmlAttrPtr a = FNoeud->properties; a != nullptr; a = a->next)
        ++n;
    for (xmlNsPtr ns = FNoeud->nsDef; ns != nullptr; ns = ns->next)
        ++n; // namespace declarations are attributes of the document model
    return n;
}

// An attribute present but empty gives an empty string, and nullopt means absent. Namespace
// declarations sit in nsDef, so they are counted by NombreAttributs but not found here.
std::optional<std::string> TNoeudXML::Attribut(std::string_view nom) const
{
    if (FNoeud == nullptr || FNoeud->type != XML_ELEMENT_NODE)
        return std::nullopt;
    for (xmlAttrPtr a = FNoeud->properties; a != nullptr; a = a->next)
        if (NomQualifie(a->ns, a->name) == nom)
            return Liberer(xmlNodeListGetString(FNoeud->doc, a->children, 1));
    return std::nullopt;
}

// Adds the attribute or replaces its value. A prefixed name needs its prefix already declared on
// the element or an ancestor; it is never declared here, and an unknown one raises EXMLError.
void TNoeudXML::FixerAttribut(std::string_view nom, std::string_view valeur)
{
    if (FNoeud == nullptr || FNoeud->type != XML_ELEMENT_NODE || !NomValide(nom))
        throw EXMLError(std::string(nom));
    std::string n(nom), v(valeur);
    size_t deuxPoints = n.find(':');
    if (deuxPoints == std::string::npos) {
        xmlSetProp(FNoeud, X(n.c_str()), X(v.c_str()));
        return;
    }
    // For "xsi:type" the colon is at 3, giving prefix "xsi" and local name "type". NomValide has
    // already ensured that both parts are non-empty.
    std::string prefixe = n.substr(0, deuxPoints), local = n.substr(deuxPoints + 1);
    xmlNsPtr ns = xmlSearchNs(FNoeud->doc, FNoeud, X(prefixe.c_str()));
    if (ns == nullptr)
        throw EXMLError(n);
    xmlSetNsProp(FNoeud, ns, X(local.c_str()), X(v.c_str()));
}

TNoeudXML TNoeudXML::Parent() const
{
    // In libxml2 the root's parent is the document itself. It is hidden here, so climbing with
    // Parent ends in an empty view at the root.
    if (FNoeud == nullptr || FNoeud->parent == nullptr || FNoeud->parent->type == XML_DOCUMENT_NODE)
        return TNoeudXML();
    return TNoeudXML(FNoeud->parent);
}

// Gives children of every kind, comments and texts included, unlike the overload by name, which
// looks at elements only. The vector is a snapshot: it does not follow later additions or
// removals.
std::vector<TNoeudXML> TNoeudXML::Fils() const
{
    std::vector<TNoeudXML> r;
    if (FNoeud != nullptr)
        for (xmlNodePtr f = FNoeud->children; f != nullptr; f = f->next)
            r.emplace_back(f);
    return r;
}

TNoeudXML TNoeudXML::Fils(std::string_view nom) const
{
    if (FNoeud != nullptr)
        for (xmlNodePtr f = FNoeud->children; f != nullptr; f = f->next)
            if (f->type == XML_ELEMENT_NODE && NomQualifie(f->ns, f->name) == nom)
                return TNoeudXML(f);
    return TNoeudXML();
}

TNoeudXML TNoeudXML::AjouterFils(std::string_view nom)
{
    if (FNoeud == nullptr || FNoeud->type != XML_ELEMENT_NODE || !NomValide(nom))
        throw EXMLError(std::string(nom));
    std::string n(nom);
    // Created without a namespace: a prefixed name is stored whole, and NomQualifie therefore
    // still gives it back unchanged. The node belongs to the tree once xmlAddChild has linked it.
    xmlNodePtr fils = xmlNewDocNode(FNoeud->doc, nullptr, X(n.c_str()), nullptr);
    if (fils == nullptr)
        throw std::bad_alloc();
    xmlAddChild(FNoeud, fils);
    return TNoeudXML(fils);
}

// ---- documents --------------------------------------------------------------------------------------------------

TDocumentXML::TDocumentXML() = default;

TDocumentXML::~TDocumentXML()
{
    Remplacer(nullptr);
}

// Takes ownership of the new tree and frees the old one with all its nodes. The argument must not
// be the tree already held, which would be kept after being freed.
void TDocumentXML::Remplacer(_xmlDoc* nouveau)
{
    if (FDocument != nullptr)
        xmlFreeDoc(FDocument);
    FDocument = nouveau;
}

bool TDocumentXML::Active() const { return FDocument != nullptr; }

// Activating an active document changes nothing, so setters can call this freely. Deactivating
// frees the whole tree.
void TDocumentXML::SetActive(bool actif)
{
    if (actif && FDocument == nullptr) {
        FDocument = xmlNewDoc(X("1.0"));
        if (FDocument == nullptr)
            throw std::bad_alloc();
    } else if (!actif) {
        Remplacer(nullptr);
    }
}

std::string TDocumentXML::Version() const
{
    return FDocument != nullptr && FDocument->version != nullptr ? C(FDocument->version) : "";
}

void TDocumentXML::SetVersion(std::string_view version)
{
    SetActive(true);
    std::string v(version);
    // The document owns this string and frees it with itself, so the old one is released and the
    // new one is a copy made by the library's allocator. An empty version is stored as null.
    // SetEncodage follows the same rule.
    if (FDocument->version != nullptr)
        xmlFree(const_cast<xmlChar*>(FDocument->version));
    FDocument->version = v.empty() ? nullptr : xmlStrdup(X(v.c_str()));
}

std::string TDocumentXML::Encodage() const
{
    return FDocument != nullptr && FDocument->encoding != nullptr ? C(FDocument->encoding) : "";
}

void TDocumentXML::SetEncodage(std::string_view encodage)
{
    SetActive(true);
    std::string e(encodage);
    if (FDocument->encoding != nullptr)
        xmlFree(const_cast<xmlChar*>(FDocument->encoding));
    FDocument->encoding = e.empty() ? nullptr : xmlStrdup(X(e.c_str()));
}

TNoeudXML TDocumentXML::DocumentElement() const
{
    return TNoeudXML(FDocument != nullptr ? xmlDocGetRootElement(FDocument) : nullptr);
}

TNoeudXML TDocumentXML::CreerDocumentElement(std::string_view nom)
{
    // Checked before SetActive, so an invalid name does not leave an empty document behind.
    if (!NomValide(nom))
        throw EXMLError(std::string(nom));
    SetActive(true);
    std::string n(nom);
    xmlNodePtr racine = xmlNewDocNode(FDocument, nullptr, X(n.c_str()), nullptr);
    if (racine == nullptr)
        throw std::bad_alloc();
    // libxml2 hands back the replaced root without freeing it; it is released here, with
    // everything under it.
    if (xmlNodePtr ancienne = xmlDocSetRootElement(FDocument, racine)) {
        xmlUnlinkNode(ancienne);
        xmlFreeNode(ancienne);
    }
    return TNoeudXML(racine);
}

std::string TDocumentXML::SchemaReference() const
{
    TNoeudXML racine = DocumentElement();
    if (!racine)
        return {};
    return Liberer(xmlGetNsProp(racine.Noeud(), X(AttributSchema), X(NamespaceXSI)));
}

// Works on a separate tree until Remplacer, the last step, so an exception from reading, parsing
// or validation leaves the current document untouched. Passing the file name to Analyser gives the
// tree its URL.
void TDocumentXML::ChargerFichier(const std::string& fichier)
{
    std::string texte = LireFichier(fichier);
    xmlDocPtr doc = Analyser(texte, fichier.c_str());
    try {
        if (ValiderAuChargement) {
            xmlNodePtr racine = xmlDocGetRootElement(doc);
            Valider(doc, racine != nullptr ? Liberer(xmlGetNsProp(racine, X(AttributSchema), X(NamespaceXSI))) : "");
        }
    } catch (...) {
        xmlFreeDoc(doc);
        throw;
    }
    Remplacer(doc);
}

void TDocumentXML::ChargerTexte(std::string_view texte)
{
    // No URL is given, so ValiderDocument treats this document like one built in memory.
    xmlDocPtr doc = Analyser(texte, nullptr);
    try {
        if (ValiderAuChargement) {
            xmlNodePtr racine = xmlDocGetRootElement(doc);
            Valider(doc, racine != nullptr ? Liberer(xmlGetNsProp(racine, X(AttributSchema), X(NamespaceXSI))) : "");
        }
    } catch (...) {
        xmlFreeDoc(doc);
        throw;
    }
    Remplacer(doc);
}

std::string TDocumentXML::EnregistrerTexte() const
{
    if (FDocument == nullptr)
        return {};
    xmlChar* tampon = nullptr;
    int taille = 0;
    std::string encodage = Encodage();
    xmlDocDumpFormatMemoryEnc(FDocument, &tampon, &taille, encodage.empty() ? "UTF-8" : encodage.c_str(), 1);
    // No buffer is produced when the library cannot write the requested encoding, hence the
    // message. The declared encoding governs the bytes of the result, which are UTF-8 only when
    // none or that one is set.
    if (tampon == nullptr)
        throw EXMLError(Format(TraduireCle("UtilitaireXMLEncodageInconnu"), {encodage}));
    // The length comes from the library, not from a terminating zero: an encoding such as UTF-16
    // has zero bytes within the text.
    std::string r(C(tampon), static_cast<size_t>(taille));
    xmlFree(tampon);
    return r;
}

void TDocumentXML::EnregistrerFichier(const std::string& fichier) const
{
    // The text is complete before the write begins, so an encoding failure raises without touching
    // the file.
    if (!EcrireFichierSur(fichier, EnregistrerTexte()))
        throw EXMLError(Format(TraduireCle("UtilitaireXMLEcritureImpossible"), {fichier}));
}

// ---- the utilities ----------------------------------------------------------------------------------------------

void TUtilitaireXML::Journaliser(const std::string& message, const TJournalXML& journal)
{
    if (journal)
        journal(message);
}

TErreurStatut* TUtilitaireXML::CreerDocument(std::unique_ptr<TDocumentXML>& document)
{
    // Emptied first, so a failed creation leaves the caller with no document rather than the
    // previous one.
    document.reset();
    try {
        document = std::make_unique<TDocumentXML>();
    } catch (const std::bad_alloc&) {
        return Erreur("Impossible de créer un objet IXMLDocument", StatutJournal);
    }
    return nullptr;
}

// An already active document is kept and only its root is replaced, along with version and
// encoding. An invalid root name raises EXMLError from here instead of giving a status.
TNoeudXML TUtilitaireXML::InitialiserDocument(TDocumentXML& document, std::string_view racine,
                                              std::string_view encodage, std::string_view version)
{
    document.SetActive(true);
    document.SetVersion(version);
    document.SetEncodage(encodage);
    return document.CreerDocumentElement(racine);
}

TErreurStatut* TUtilitaireXML::VerifierFichier(const std::string& fichier)
{
    std::error_code ec;
    // The overload with an error code does not throw; a missing path, a folder and an unreadable
    // location all end in the same error.
    if (fs::is_regular_file(fichier, ec))
        return nullptr;
    return Erreur(Format(TraduireCle("UtilitaireXMLFichierIntrouvable"), {fichier}), StatutAffichage);
}

TErreurStatut* TUtilitaireXML::InitialiserChargement(TDocumentXML& document)
{
    document.ValiderAuChargement = false;
    return nullptr;
}

TErreurStatut* TUtilitaireXML::InitialiserValidation(TDocumentXML& document)
{
    document.ValiderAuChargement = true;
    return nullptr;
}

TErreurStatut* TUtilitaireXML::ChargerDocument(const std::string& fichier, TDocumentXML& document,
                                               const TJournalXML& journal)
{
    if (TErreurStatut* e = VerifierFichier(fichier)) {
        Journaliser(e->Message, journal);
        return e;
    }
    // Switches validation off, so a load by this route checks only that the file is well formed,
    // even after an earlier ValiderDocument on the same object.
    if (TErreurStatut* e = InitialiserChargement(document)) {
        Journaliser("L'initialisation du document a échoué", journal);
        return e;
    }
    try {
        document.ChargerFichier(fichier);
    } catch (const EXMLParseError& e) {
        // This type is caught before its base EXMLError; in the other order its line and code
        // would be lost. The journal gets the library's own reason, the returned status the French
        // one.
        Journaliser(Format("ErreurStatut ligne %d", {e.Ligne}), journal);
        Journaliser(Format("Raison %s", {e.Message}), journal);
        Journaliser(Format("Code %d ", {e.Code}), journal);
        return Erreur(Format(TraduireCle("UtilitaireXMLErreurChargement"), {RaisonEnFrancais(e.Code, e.Message), e.Ligne}),
                      StatutAffichage);
    } catch (const EXMLError& e) {
        std::string message = Format(TraduireCle("UtilitaireXMLErreurChargement"), {e.Message, 0});
        Journaliser(message, journal);
        return Erreur(message, StatutAffichage);
    }
    return nullptr;
}

// Changes the caller's document: the reference stays on the root after validation and is written
// out with it. A root already naming this schema is left alone, and a different reference is
// replaced.
TErreurStatut* TUtilitaireXML::AjouterSchema(TDocumentXML& document, const std::string& schema)
{
    TNoeudXML racine = document.DocumentElement();
    if (!racine)
        return Erreur("Statut dans l'ajout du schema : EXMLError", StatutJournal);
    xmlNodePtr n = racine.Noeud();
    std::string reference = document.SchemaReference();
    if (reference == schema && !reference.empty())
        return nullptr;
    // Reuses whatever prefix the document already binds to this namespace, and declares xsi only
    // when there is none.
    xmlNsPtr ns = xmlSearchNsByHref(n->doc, n, X(NamespaceXSI));
    if (ns == nullptr)
        ns = xmlNewNs(n, X(NamespaceXSI), X("xsi"));
    if (ns == nullptr)
        return Erreur("Statut dans l'ajout du schema : EXMLError", StatutJournal);
    xmlSetNsProp(n, ns, X(AttributSchema), X(schema.c_str()));
    return nullptr;
}

TErreurStatut* TUtilitaireXML::ValiderDocument(TDocumentXML& document, const std::string& schema,
                                               const TJournalXML& journal)
{
    if (TErreurStatut* e = VerifierFichier(schema)) {
        Journaliser(e->Message, journal);
        return e;
    }
    // Must precede the validation, which takes its schema from SchemaReference rather than from
    // the parameter.
    if (TErreurStatut* e = AjouterSchema(document, schema)) {
        Journaliser("Le schéma n'a pas pu étre ajouté", journal);
        return e;
    }
    if (TErreurStatut* e = InitialiserValidation(document)) {
        Journaliser("L'initialisation de la validation a échoué", journal);
        return e;
    }
    try {
        // A document read from a file is validated as it stands, so that an error names the file's own
        // line; one built in memory is validated through a copy written out and read back, so that its
        // lines exist while the caller's nodes stay valid.
        if (document.Document() != nullptr && document.Document()->URL != nullptr) {
            Valider(document.Document(), document.SchemaReference());
        } else {
            // The copy is freed on both paths, success and exception. The schema reference is
            // still read from the original, which the copy reproduces.
            xmlDocPtr copie = Analyser(document.EnregistrerTexte(), nullptr);
            try {
                Valider(copie, document.SchemaReference());
            } catch (...) {
                xmlFreeDoc(copie);
                throw;
            }
            xmlFreeDoc(copie);
        }
        Journaliser("Validé par le schéma : " + document.SchemaReference(), journal);
    } catch (const EXMLParseError& e) {
        Journaliser(Format("Erreur ligne %d", {e.Ligne}), journal);
        Journaliser(Format("Raison %s", {e.Message}), journal);
        Journaliser(Format("Code %d ", {e.Code}), journal);
        return Erreur(Format(TraduireCle("UtilitaireXMLErreurValidation"), {RaisonEnFrancais(e.Code, e.Message), e.Ligne}),
                      StatutAffichage);
    } catch (const EXMLError& e) {
        std::string message = Format(TraduireCle("UtilitaireXMLErreurChargement"), {e.Message, 0});
        Journaliser(message, journal);
        // Logged rather than shown, unlike an error in the document: here the schema or its
        // location is at fault, or the copy could not be made.
        return Erreur(message, StatutJournal);
    }
    return nullptr;
}

TErreurStatut* TUtilitaireXML::AjouterNoeud(TNoeudXML parent, std::string_view nom, TNoeudXML& noeud)
{
    try {
        noeud = parent.AjouterFils(nom);
        return nullptr;
    } catch (const std::exception&) {
        // The output is emptied on failure, so the caller cannot go on with a node from an earlier
        // call. An empty parent also ends here, since AjouterFils raises for it.
        noeud = TNoeudXML();
        return Erreur(Format("L'ajout du noeud %s à échoué", {nom}), StatutJournal);
    }
}

TErreurStatut* TUtilitaireXML::AjouterAttribut(TNoeudXML noeud, std::string_view nom, std::string_view valeur)
{
    try {
        noeud.FixerAttribut(nom, valeur);
        return nullptr;
    } catch (const std::exception&) {
        return Erreur(Format("L'ajout de l'attribut %s à échoué", {nom}), StatutJournal);
    }
}

// The text goes in through FixerTexte, so characters such as & and < are given raw and escaped
// when the document is written.
TErreurStatut* TUtilitaireXML::AjouterElement(TNoeudXML parent, std::string_view nom, std::string_view texte)
{
    try {
        parent.AjouterFils(nom).FixerTexte(texte);
        return nullptr;
    } catch (const std::exception&) {
        return Erreur(Format("L'ajout de l'element %s à échoué", {nom}), StatutJournal);
    }
}

TErreurStatut* TUtilitaireXML::SupprimerElement(TNoeudXML noeud)
{
    // A node without a parent is refused, whether the view is empty or the node is already
    // detached.
    if (!noeud || noeud.Noeud()->parent == nullptr)
        return Erreur(Format("La suppression de l'element %s à échoué", {noeud.Nom()}), StatutJournal);
    xmlNodePtr n = noeud.Noeud();
    if (n->parent->type == XML_DOCUMENT_NODE && n->type == XML_ELEMENT_NODE) {
        // The document element has no parent node in the document model.
        return Erreur(Format("La suppression de l'element %s à échoué", {noeud.Nom()}), StatutJournal);
    }
    // Unlinking comes first so that the parent and siblings no longer point at the node. Freeing
    // takes its descendants too, and every view on them, the caller's included, becomes invalid.
    xmlUnlinkNode(n);
    xmlFreeNode(n);
    return nullptr;
}

std::string TUtilitaireXML::LireAttribut(TNoeudXML noeud, std::string_view nom)
{
    // An absent attribute and an empty one give the same answer here; TNoeudXML::Attribut tells
    // them apart.
    return noeud.Attribut(nom).value_or(std::string());
}

// The starting node itself is not counted. For <a x="1"><b>t</b><c/></a>, a adds 1 attribute and 2
// children; b stops at its single text and c adds nothing, so the counter rises by 3. The counter
// is added to, never reset, so the caller sets its starting value.
int32_t TUtilitaireXML::CompterNoeuds(TNoeudXML noeud, int32_t& compteur)
{
    if (!noeud)
        return 0;
    compteur += noeud.NombreAttributs();
    std::vector<TNoeudXML> fils = noeud.Fils();
    if (fils.size() == 1 && fils[0].EstTexte())
        return 0;
    compteur += static_cast<int32_t>(fils.size());
    for (const TNoeudXML& f : fils)
        CompterNoeuds(f, compteur);
    return 0;
}
