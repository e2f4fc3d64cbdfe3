/*
 * Each page is read once: its raw bytes are checked first, then libxml2 parses the same bytes and
 * the resulting tree is walked for addresses. One TControle per page gathers the faults of the
 * byte scan, the parser's callback and the walk, so they come out in that order. A script file
 * stops after the byte scan. The site check runs this for the pages and scripts under a root and
 * puts the folder before each fault.
 */
#include "support/SiteWeb.h"

#include "framework/base/EntitesHtml.h"
#include "support/DossierTemporaire.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace vok::test {

namespace {

struct TControle {
    fs::path Page;
    std::vector<std::string> Fautes;

    void Faute(const std::string& texte) { Fautes.push_back(Page.filename().string() + " : " + texte); }

    // An address of the site: a file beside the page (a query or an anchor dropped).
    void Cible(std::string_view adresse, std::string_view quoi)
    {
        // These name no other file: an empty part of an option's list, inline script, or an anchor
        // in the same page.
        if (adresse.empty() || adresse.starts_with("javascript:") || adresse.starts_with("#"))
            return;
        if (adresse.find("://") != std::string_view::npos || adresse.starts_with("mailto:")) {
            Faute(std::string(quoi) + " hors du site " + std::string(adresse));
            return;
        }
        // "P1.html?x=2#h" gives "P1.html"; with neither mark, find_first_of answers npos and
        // substr keeps the whole address.
        const std::string fichier(adresse.substr(0, adresse.find_first_of("?#")));
        // With an error code, a path that can't be examined counts as absent instead of throwing
        // and ending the check.
        std::error_code erreur;
        if (!fs::is_regular_file(Page.parent_path() / fichier, erreur))
            Faute(std::string(quoi) + " absent " + fichier);
    }

    void Parcourir(xmlNode* noeud)
    {
        // Siblings are looped over and only children recurse, so the stack grows with the nesting
        // of the page, not its length. A null node, as for a document without root, does nothing.
        for (xmlNode* n = noeud; n != nullptr; n = n->next) {
            if (n->type == XML_ELEMENT_NODE) {
                const std::string nom = reinterpret_cast<const char*>(n->name);
                for (const char* attribut : {"href", "src", "value"}) {
                    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(attribut));
                    if (v == nullptr)
                        continue;
                    // xmlGetProp hands over an allocated string: it is copied, then freed at once,
                    // before the checks use it.
                    const std::string valeur = reinterpret_cast<const char*>(v);
                    xmlFree(v);
                    if (std::string_view(attribut) != "value") {
                        Cible(valeur, nom);
                    } else if (nom == "option") {
                        // A timetable the period list opens: "page," or "picture1,picture2".
                        for (size_t debut = 0; debut <= valeur.size();) {
                            // "a.html," gives "a.html" (0 to 6), then an empty part at 7, which
                            // Cible ignores; debut becomes 8 and the loop ends. Without the min, a
                            // last part with no comma would set fin to npos and fin + 1 would wrap
                            // to 0.
                            const size_t fin = std::min(valeur.find(',', debut), valeur.size());
                            Cible(std::string_view(valeur).substr(debut, fin - debut), "option");
                            debut = fin + 1;
                        }
                    }
                }
            }
            Parcourir(n->children);
        }
    }

    void Octets(const std::string& octets, bool html)
    {
        // A plain char may be signed, so a byte such as 0xE9 would compare as negative without the
        // cast.
        if (std::any_of(octets.begin(), octets.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; }))
            Faute("octets hors de l'US-ASCII");
        if (!html)
            return;
        // The scan reads raw bytes, so an "&" inside an attribute or a script counts like one in
        // the text.
        for (size_t p = octets.find('&'); p != std::string::npos; p = octets.find('&', p + 1)) {
            const size_t fin = octets.find(';', p);
            const std::string reference = fin == std::string::npos ? std::string() : octets.substr(p, fin - p + 1);
            // At least one digit is required: "&#9;" has four characters and passes, "&#;" has
            // three and doesn't. A hexadecimal "&#x41;" isn't numeric here and goes to the table's
            // lookup.
            const bool numerique = reference.size() > 3 && reference[1] == '#' &&
                                   std::all_of(reference.begin() + 2, reference.end() - 1,
                                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            if (!numerique && EntitesHtmlParDefaut().CleDeValeur(reference) == 0)
                Faute("référence inconnue " + octets.substr(p, 12));
        }
    }
};

void NoterErreur(void* controle, xmlErrorPtr erreur)
{
    auto* c = static_cast<TControle*>(controle);
    // Warnings are dropped; recoverable and fatal errors both become faults.
    if (erreur != nullptr && erreur->level >= XML_ERR_ERROR)
        c->Faute("ligne " + std::to_string(erreur->line) + " : " + (erreur->message ? erreur->message : ""));
}

} // namespace

std::vector<std::string> FautesDeLaPage(const fs::path& page)
{
    TControle c{page, {}};
    const std::string octets = LireFichier(page);
    c.Octets(octets, page.extension() == ".html");
    if (page.extension() != ".html")
        return c.Fautes;
    // The parser's errors come to this page's check while it reads.
    htmlParserCtxtPtr contexte = htmlNewParserCtxt();
    // The handler belongs to the thread, not to this parser, and holds the address of the local c:
    // it must be taken off before this function returns.
    xmlSetStructuredErrorFunc(&c, NoterErreur);
    htmlDocPtr document = htmlCtxtReadMemory(contexte, octets.data(), int(octets.size()), page.string().c_str(), "US-ASCII",
                                             HTML_PARSE_NONET);
    if (document == nullptr)
        c.Faute("illisible");
    else
        c.Parcourir(xmlDocGetRootElement(document));
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeDoc(document);
    htmlFreeParserCtxt(contexte);
    return c.Fautes;
}

std::vector<std::string> FautesDuSite(const fs::path& racine)
{
    std::vector<std::string> fautes;
    for (const auto& e : fs::recursive_directory_iterator(racine)) {
        // Scripts are let through as well as pages, but get only the US-ASCII check.
        if (!e.is_regular_file() || (e.path().extension() != ".html" && e.path().extension() != ".js"))
            continue;
        // A page directly under the root gets "./" before its name, since the relative path of its
        // folder is ".".
        for (std::string& f : FautesDeLaPage(e.path()))
            fautes.push_back(fs::relative(e.path().parent_path(), racine).string() + "/" + f);
    }
    return fautes;
}

} // namespace vok::test
