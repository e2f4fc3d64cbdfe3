/*
 * Turns an exchange XML file into HTML through XSLT stylesheets, and tells an import file by its
 * root element. Source and stylesheet both go through one size-bounded loader, and the documents a
 * stylesheet opens go through a libxslt callback with the same bound. Ecrire parses the source
 * once and passes it through a data stylesheet, then a menu stylesheet, while Transformer does a
 * single pass for its caller. Failures travel as TErreurStatut objects, either in the out
 * parameter or as the return value. The libxslt loader and error handler are library-wide
 * settings, so the loader is installed before a stylesheet is compiled and the error handler is
 * reset on leaving.
 */
#include "exchange/sts/VuesSTSWeb.h"

#include "framework/base/Format.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/base/Dictionnaire.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/EcritureSure.h"
#include "platform/Installation.h"
#include "platform/LectureBornee.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A file the viewer reads: within the bound, then parsed without network, DTD or entity substitution.
std::unique_ptr<TDocumentXML> ChargerDocumentSTSWeb(const std::string& chemin, std::unique_ptr<TErreurStatut>& erreur)
{
    std::error_code ec;
    const std::uintmax_t taille = fs::file_size(chemin, ec);
    // Exactly 64 MiB (67,108,864 bytes) still passes; one byte more is refused. When the size
    // cannot be read, the test is skipped and the load below reports the failure in its own words.
    if (!ec && taille > TailleMaxDocumentSTSWeb) {
        erreur = std::make_unique<TErreurStatut>(TraduireCleFormat("VuesSTSWebTropGrand", {chemin}),
                                                 TVuesSTSWeb::StatutAffichage);
        return nullptr;
    }
    auto document = std::make_unique<TDocumentXML>();
    // A non-null return is a raw error owned by this function: its message is copied into the new
    // error, then it is deleted.
    if (TErreurStatut* e = TUtilitaireXML::ChargerDocument(chemin, *document)) {
        erreur = std::make_unique<TErreurStatut>(
            Format("Erreur lors chargement du document %s", {chemin}) + "\r\n" + e->Message,
            TVuesSTSWeb::StatutAffichage);
        delete e;
        return nullptr;
    }
    return document;
}

// Documents the stylesheets open themselves (document()): local files only, within the same bound and
// with the same options as the document shown.
xmlDocPtr ChargeurDocumentsSTSWeb(const xmlChar* uri, xmlDictPtr dictionnaire, int, void*, xsltLoadType)
{
    // libxslt calls this loader for xsl:import and xsl:include too, not just for document(). A
    // null return tells it that the document could not be loaded.
    if (uri == nullptr)
        return nullptr;
    std::string chemin(reinterpret_cast<const char*>(uri));
    if (chemin.rfind("file://", 0) == 0)
        chemin.erase(0, 7);
    if (chemin.empty() || chemin.find("://") != std::string::npos)
        return nullptr;
    // The path comes as a URI: a blank or an accent stands escaped.
    if (char* clair = xmlURIUnescapeString(chemin.c_str(), 0, nullptr)) {
        // "a%20b.xml" is opened as "a b.xml". If the unescaping fails, the path is used as it
        // came.
        chemin = clair;
        xmlFree(clair);
    }
    std::optional<std::string> texte = LireFichierBorne(chemin, TailleMaxDocumentSTSWeb);
    // The parser takes the length as an int, so the size is checked before the cast on the call
    // below.
    if (!texte || texte->size() > size_t(INT_MAX))
        return nullptr;
    xmlParserCtxtPtr contexte = xmlCreateMemoryParserCtxt(texte->data(), int(texte->size()));
    if (contexte == nullptr)
        return nullptr;
    if (dictionnaire != nullptr) {
        // The stylesheet compares names through its dictionary.
        if (contexte->dict != nullptr)
            xmlDictFree(contexte->dict);
        // The swap must come before parsing, so that the names of the new tree are interned in the
        // stylesheet's dictionary. The extra reference balances the one that xmlFreeParserCtxt
        // drops; without it the dictionary could be freed while the stylesheet still uses it.
        contexte->dict = dictionnaire;
        xmlDictReference(dictionnaire);
    }
    xmlCtxtUseOptions(contexte, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES);
    xmlParseDocument(contexte);
    xmlDocPtr document = contexte->myDoc;
    // libxml2 may leave a partial tree after a syntax error. It is freed here, so a caller gets a
    // well-formed document or null.
    if (document != nullptr && contexte->wellFormed == 0) {
        xmlFreeDoc(document);
        document = nullptr;
    }
    // The tree now belongs to the caller, so the context lets go of it before being freed.
    contexte->myDoc = nullptr;
    xmlFreeParserCtxt(contexte);
    return document;
}

// The first message of the transformation's failure.
struct MessagesXSLT {
    std::string Texte;
};

// libxslt sends one message in several calls, so the pieces are joined in the MessagesXSLT passed
// as context. Each piece is cut at 1023 characters, and nothing is added once 4096 are held: at
// most 4095 + 1023 = 5118 are kept.
void RecueillirMessageXSLT(void* contexte, const char* format, ...)
{
    auto* messages = static_cast<MessagesXSLT*>(contexte);
    char ligne[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(ligne, sizeof ligne, format, arguments);
    va_end(arguments);
    if (messages->Texte.size() < 4096)
        messages->Texte += ligne;
}

// Error texts from libxslt end with a line break, which would split the sentence they are placed
// in. Trailing blanks go as well: "erreur \r\n" becomes "erreur".
std::string SansFinDeLigneSTS(std::string texte)
{
    while (!texte.empty() && (texte.back() == '\n' || texte.back() == '\r' || texte.back() == ' '))
        texte.pop_back();
    return texte;
}

} // namespace

// A false result has three causes: an empty path, a file that failed to load, or another root
// element. Only the failed load fills the error, which is otherwise left as the caller gave it.
bool TVuesSTSWeb::EstFichierImport(const std::string& chemin, std::unique_ptr<TErreurStatut>* erreur)
{
    if (chemin.empty())
        return false;
    std::unique_ptr<TErreurStatut> e;
    std::unique_ptr<TDocumentXML> document = ChargerDocumentSTSWeb(chemin, e);
    if (!document) {
        if (erreur != nullptr)
            *erreur = std::move(e);
        return false;
    }
    const TNoeudXML racine = document->DocumentElement();
    return racine && racine.Nom() == "STS_EDT";
}

namespace {

// The document read once, turned by each stylesheet.
std::optional<std::string> TransformerDocumentSTSWeb(const TDocumentXML& source, const std::string& feuille,
                                                     const std::string& associe, std::unique_ptr<TErreurStatut>& erreur)
{
    constexpr TypeStatutErreur StatutJournal = TVuesSTSWeb::StatutJournal;
    constexpr TypeStatutErreur StatutAffichage = TVuesSTSWeb::StatutAffichage;
    // The stylesheet is loaded before the source's root is checked, so when both are at fault the
    // stylesheet's error is the one reported.
    std::unique_ptr<TDocumentXML> style = ChargerDocumentSTSWeb(feuille, erreur);
    if (!style)
        return std::nullopt;
    if (!source.DocumentElement()) {
        erreur = std::make_unique<TErreurStatut>("Le documentXML n'as pas de parent.", StatutJournal);
        return std::nullopt;
    }
    // Fills the error and gives back nullopt, so a failure exit is a single return. It does not
    // release libxslt objects: they must be freed before it is called.
    auto echec = [&](const std::string& raison) {
        erreur = std::make_unique<TErreurStatut>(
            Format("La transformation avec %s a engendrer l'erreur : %s", {feuille, SansFinDeLigneSTS(raison)}),
            StatutAffichage);
        return std::nullopt;
    };
    // The static's initialiser runs once per process. It has to come before
    // xsltParseStylesheetDoc, since the imports of the stylesheet are already loaded through this
    // function.
    static const bool chargeur = [] {
        xsltSetLoaderFunc(ChargeurDocumentsSTSWeb);
        return true;
    }();
    (void)chargeur;
    MessagesXSLT messages;
    xsltSetGenericErrorFunc(&messages, RecueillirMessageXSLT);
    // Declared after `messages`, so it is destroyed first: libxslt gets its default handler back
    // before the text it was writing to goes away, on every return path.
    struct Fin {
        ~Fin() { xsltSetGenericErrorFunc(nullptr, nullptr); }
    } fin;
    // The stylesheet takes its document for its own.
    xsltStylesheetPtr feuilleCompilee = xsltParseStylesheetDoc(xmlCopyDoc(style->Document(), 1));
    if (feuilleCompilee == nullptr)
        return echec(messages.Texte.empty() ? TraduireCle("VuesSTSWebFeuilleInvalide") : messages.Texte);
    xsltTransformContextPtr contexte = xsltNewTransformContext(feuilleCompilee, source.Document());
    xsltSecurityPrefsPtr securite = xsltNewSecurityPrefs();
    // Either allocation may have failed, so what was obtained is released here.
    // xsltFreeSecurityPrefs accepts null, while the context is tested first.
    if (contexte == nullptr || securite == nullptr) {
        if (contexte != nullptr)
            xsltFreeTransformContext(contexte);
        xsltFreeSecurityPrefs(securite);
        xsltFreeStylesheet(feuilleCompilee);
        return echec(TraduireCle("VuesSTSWebMemoire"));
    }
    // Reading local files is what document() needs; nothing is written and the network is not reached.
    for (xsltSecurityOption option : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                      XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(securite, option, xsltSecurityForbid);
    // The context refers to the preferences without owning them. They must therefore outlive it,
    // and are freed after it below.
    xsltSetCtxtSecurityPrefs(securite, contexte);
    // document() takes a URI: a blank or an accent of the path must stand escaped; the path itself is
    // given apart, for the pages to show it.
    std::string uri;
    // "/home/a b.xml" becomes "/home/a%20b.xml", and ChargeurDocumentsSTSWeb undoes the escaping
    // when the stylesheet opens it.
    if (xmlChar* echappe = xmlPathToURI(reinterpret_cast<const xmlChar*>(associe.c_str()))) {
        uri = reinterpret_cast<const char*>(echappe);
        xmlFree(echappe);
    }
    const char* parametres[] = {"nomDocumentImportAssocie", uri.c_str(), "cheminDocumentImportAssocie", associe.c_str(),
                                nullptr};
    // The array holds name and value pairs ended by a null. Quoting passes each value as a plain
    // string; otherwise libxslt would evaluate the path as an XPath expression. Without an
    // associated file nothing is set, and the stylesheet's own defaults apply.
    if (!associe.empty())
        xsltQuoteUserParams(contexte, parametres);
    xmlDocPtr resultat = xsltApplyStylesheetUser(feuilleCompilee, source.Document(), nullptr, nullptr, nullptr, contexte);
    // A result tree can exist although the run was stopped, for example by xsl:message with
    // terminate="yes", so the state is checked as well as the pointer.
    const bool enEchec = resultat == nullptr || contexte->state != XSLT_STATE_OK;
    std::optional<std::string> texte;
    if (!enEchec) {
        xmlChar* octets = nullptr;
        int longueur = 0;
        // The stylesheet is needed again here because its xsl:output settings decide the method
        // and encoding. An empty result gives a null buffer and length 0, which counts as a
        // success with an empty text.
        if (xsltSaveResultToString(&octets, &longueur, resultat, feuilleCompilee) == 0)
            texte = std::string(octets != nullptr ? reinterpret_cast<const char*>(octets) : "", size_t(std::max(0, longueur)));
        xmlFree(octets);
    }
    // Everything made for this run is released on success and failure alike. The source document
    // stays, since it belongs to the caller, who may turn it again with another stylesheet.
    if (resultat != nullptr)
        xmlFreeDoc(resultat);
    xsltFreeTransformContext(contexte);
    xsltFreeSecurityPrefs(securite);
    xsltFreeStylesheet(feuilleCompilee);
    if (!texte)
        return echec(messages.Texte.empty() ? TraduireCle("VuesSTSWebTransformationVide") : messages.Texte);
    return texte;
}

} // namespace

std::optional<std::string> TVuesSTSWeb::Transformer(const std::string& document, const std::string& feuille,
                                                    const std::string& associe, std::unique_ptr<TErreurStatut>& erreur)
{
    const std::unique_ptr<TDocumentXML> source = ChargerDocumentSTSWeb(document, erreur);
    if (!source)
        return std::nullopt;
    return TransformerDocumentSTSWeb(*source, feuille, associe, erreur);
}

std::unique_ptr<TErreurStatut> TVuesSTSWeb::Ecrire(const std::string& document, bool import, const std::string& associe,
                                                   const fs::path& dossier, fs::path& menu)
{
    const fs::path feuilles = DossierFeuilles();
    // The prefix and page name build the stylesheet's name: "import" + "Donnees" + ".xslt" gives
    // importDonnees.xslt.
    const std::string prefixe = import ? "import" : "export";
    OptionsEcriture options;
    options.Sauvegarder = false;
    // Read and write for the owner, with no right for the group or others.
    options.Permissions = fs::perms::owner_read | fs::perms::owner_write;
    std::unique_ptr<TErreurStatut> refus;
    const std::unique_ptr<TDocumentXML> source = ChargerDocumentSTSWeb(document, refus);
    if (!source)
        return refus;
    // The order matters: `menu` is overwritten on each turn and must end on the menu page. If the
    // second page fails it still holds the path of donnees.html, so it means something only when
    // the return is null.
    for (const char* page : {"Donnees", "Menu"}) {
        std::unique_ptr<TErreurStatut> erreur;
        std::optional<std::string> texte =
            TransformerDocumentSTSWeb(*source, (feuilles / (prefixe + page + ".xslt")).string(), associe, erreur);
        if (!texte)
            return erreur;
        std::string nom = page;
        // Lowers the ASCII initial by its distance from 'A': "Donnees" gives "donnees", "Menu"
        // gives "menu".
        nom[0] = char(nom[0] - 'A' + 'a');
        const fs::path fichier = dossier / (nom + ".html");
        // The empty folder is tested first, so no write is attempted; a bare "donnees.html" would
        // otherwise land in the current directory.
        if (dossier.empty() || !EcrireFichierSur(fichier, *texte + "\r\n", options))
            return std::make_unique<TErreurStatut>(
                "Erreur à l'ouverture du fichier" + std::string(dossier.empty() ? "" : " " + fichier.string()),
                StatutAffichage);
        menu = fichier;
    }
    return nullptr;
}

fs::path TVuesSTSWeb::DossierFeuilles()
{
    return DossierDonneesInstallation() / "xslt";
}

fs::path TVuesSTSWeb::DossierPages()
{
    const fs::path donnees = DossierDonneesUtilisateur();
    if (donnees.empty())
        return {};
    const fs::path dossier = donnees / "visionneur-stsweb";
    std::error_code ec;
    fs::create_directories(dossier, ec);
    // Applied on each call, so a folder that already existed is also narrowed to its owner. The
    // directory test below decides the result, because create_directories also returns false for a
    // folder that is already there.
    fs::permissions(dossier, fs::perms::owner_all, ec);
    return fs::is_directory(dossier) ? dossier : fs::path();
}
