/*
 * Compares the hook structs as the start-up left them with what the source tree and the members'
 * own marks say, and gathers one sentence per fault. VerifierCablage looks for struct declarations
 * in the headers, reports those that were not registered, then passes the registered members to
 * JugerMembres. JugerMembres reads no file itself: the existence test and the list of units to
 * come are parameters, so it can also judge made-up members. A fault is added to the result and
 * the check goes on, except when the source folder is not found.
 */
#include "support/Cablage.h"

#include "framework/base/Crochets.h"
#include "platform/Installation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace vok::test {
namespace {

namespace fs = std::filesystem;

fs::path DossierSources()
{
    // The sources are looked for beside the data folder: data in /x/data gives /x/src.
    return DossierDonneesInstallation().parent_path() / "src";
}

// As cmake/VokLayers.cmake: printing/, controls/, grid/, shell/ and every gfx/ or ui/ subfolder draw.
bool DansLInterface(const std::string& chemin)
{
    // Without a slash, find gives npos and substr keeps the whole text, so "grid" and "grid/" are
    // both recognised.
    const std::string haut = chemin.substr(0, chemin.find('/'));
    if (haut == "printing" || haut == "controls" || haut == "grid" || haut == "shell")
        return true;
    // The slash put in front lets a first-level folder match as well, "ui/X" becoming "/ui/X",
    // while the one before the name keeps "lists/gui/X" from matching.
    const std::string avecBarre = "/" + chemin;
    return avecBarre.find("/gfx/") != std::string::npos || avecBarre.find("/ui/") != std::string::npos;
}

// A folder ("absences/") or a unit ("placement/WinCalcu": its header or its source).
bool Existe(const std::string& unite)
{
    const fs::path chemin = DossierSources() / unite;
    // The final slash alone decides what is asked: "absences/" is a folder, "absences" would be
    // looked up as absences.h or absences.cpp. The extension is added to the text because
    // replace_extension would drop whatever follows a dot in the unit's name.
    if (!unite.empty() && unite.back() == '/')
        return fs::is_directory(chemin);
    return fs::exists(fs::path(chemin.string() + ".h")) || fs::exists(fs::path(chemin.string() + ".cpp"));
}

// Every `struct Crochets...` declared in the headers of src/, with its header.
std::vector<std::pair<std::string, std::string>> StructsDesSources()
{
    std::vector<std::pair<std::string, std::string>> structs;
    // The opening brace must stand on the same line as the name, after an optional base list. A
    // forward declaration, which ends in a semicolon, is therefore not taken for a struct to
    // register.
    const std::regex declaration(R"(^\s*struct\s+(Crochets\w+)\s*(:[^;{]*)?\{)");
    for (const fs::directory_entry& entree : fs::recursive_directory_iterator(DossierSources())) {
        if (entree.path().extension() != ".h")
            continue;
        std::ifstream flux(entree.path());
        std::string ligne;
        std::smatch trouve;
        // The plain search spares most lines the slower regular expression. Both must match, so
        // exactly one space is expected between "struct" and the name.
        while (std::getline(flux, ligne))
            if (ligne.find("struct Crochets") != std::string::npos && std::regex_search(ligne, trouve, declaration))
                structs.emplace_back(trouve[1], fs::relative(entree.path(), DossierSources()).generic_string());
    }
    return structs;
}

// The folder a place stands in: "exchange/gep/" for "exchange/gep/import/" and for "exchange/gep/WinGEP";
// empty for a folder of src/ itself.
std::string DossierParent(const std::string& lieu)
{
    // The final slash goes first, or rfind would stop on it and a folder would be its own parent.
    // "exchange/gep/import/" loses it, the last slash left is at 12, and the first 13 characters
    // are "exchange/gep/".
    const std::string sans = !lieu.empty() && lieu.back() == '/' ? lieu.substr(0, lieu.size() - 1) : lieu;
    const size_t barre = sans.rfind('/');
    return barre == std::string::npos ? std::string() : sans.substr(0, barre + 1);
}

} // namespace

std::filesystem::path FichierUnitesAVenir()
{
    return DossierDonneesInstallation().parent_path() / "tests" / "startup" / "unites-a-venir.txt";
}

std::vector<UniteAVenir> UnitesAVenir()
{
    std::vector<UniteAVenir> unites;
    // A file that cannot be opened gives an empty list; a wait for a missing unit inside an
    // existing folder then shows up as a fault.
    std::ifstream flux(FichierUnitesAVenir());
    std::string ligne;
    while (std::getline(flux, ligne)) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        // The place, a tab, then the issue. A line without a tab is kept whole as the place with
        // an empty issue, which JugerMembres reports.
        const size_t tab = ligne.find('\t');
        unites.push_back({ligne.substr(0, tab), tab == std::string::npos ? std::string() : ligne.substr(tab + 1)});
    }
    return unites;
}

bool UnitePossible(const std::string& unite)
{
    // The folders of src/ the architecture gives: the core's layers, the print layer, the interface's
    // folders and the subsystems still to come.
    static const std::set<std::string> dossiers = {
        "platform", "framework", "datafile", "settings", "model", "placement", "coherence", "forecast", "exchange",
        "startup", "printing", "controls", "grid", "shell", "lists", "courses", "absences", "meetings",
        "councils", "repartition", "publication"};
    // Only the first folder is compared with the list, and the disk is not consulted: "lists/ui/X"
    // is possible whether or not it exists, "grid/ui/X" is not.
    const std::string haut = unite.substr(0, unite.find('/'));
    if (!dossiers.contains(haut))
        return false;
    // A folder that draws keeps its windows in itself: no ui/ below it.
    return !((haut == "controls" || haut == "grid" || haut == "shell") && ("/" + unite).find("/ui/") != std::string::npos);
}

namespace {

// Whether `unite` is the place a mark names: that unit, or a unit of that folder.
bool EstLeLieu(const std::string& unite, const std::string& lieu)
{
    // The slash that ends a folder's name keeps the prefix to whole folders: "grid/" accepts
    // "grid/X" but not "grids/X".
    return unite == lieu || (!lieu.empty() && lieu.back() == '/' && unite.starts_with(lieu));
}

std::string Remplisseur(const MembreCrochet& membre)
{
    return membre.RempliPar.empty() ? std::string("sa déclaration") : "src/" + membre.RempliPar;
}

} // namespace

// The list of units to come is judged first, then each member. The replacement and start-up checks
// apply whatever the member's mark; after them one branch, chosen by the mark, adds at most one
// more fault. A member can thus give several sentences. Faults are appended to bilan, which is not
// cleared here.
void JugerMembres(const std::vector<MembreCrochet>& membres, bool interface,
                  const std::function<bool(const std::string& unite)>& existe, BilanCablage& bilan,
                  const std::vector<UniteAVenir>& aVenir, bool complet)
{
    std::set<std::string> lieuxAttendus;
    for (const UniteAVenir& u : aVenir) {
        if (u.Issue.empty())
            bilan.Fautes.push_back("la ligne " + u.Lieu + " des unités à venir ne nomme pas son issue");
        if (existe(u.Lieu))
            bilan.Fautes.push_back("src/" + u.Lieu + " existe : sa ligne sort des unités à venir");
    }
    for (const MembreCrochet& membre : membres) {
        for (const std::string& unite : membre.EcrasePar)
            bilan.Fautes.push_back(membre.Nom + ", rempli par " + Remplisseur(membre) + ", est remplacé par src/" +
                                   unite + " : qu'elle déclare l'envelopper (crochets::Envelopper) ou ne le "
                                   "remplisse pas");
        if (membre.Rempli && (membre.RempliPar.starts_with("startup/") ||
                              membre.RempliPar == "shell/InscriptionInterface"))
            bilan.Fautes.push_back(membre.Nom + " est rempli par le démarrage lui-même (src/" + membre.RempliPar +
                                   ") : le remplir dans l'Inscrire<Unité> de son propriétaire, ouvert par "
                                   "VOK_UNITE_INSCRITE()");
        const AttenteCrochet* attente = membre.Attente;
        // The one state accepted here is filled with an empty RempliPar: an empty member means the
        // declaration did nothing, a unit's name means the start-up filled it too.
        if (attente != nullptr && attente->ParDeclaration) {
            if (!membre.Rempli)
                bilan.Fautes.push_back(membre.Nom + " est vide alors que sa déclaration doit le remplir");
            else if (!membre.RempliPar.empty())
                bilan.Fautes.push_back(membre.Nom + " est rempli par sa déclaration et par src/" + membre.RempliPar +
                                       " : retirer son VOK_PAR_DECLARATION ou ne pas le remplir au démarrage");
            continue;
        }
        // Without a mark, a member must be filled and a unit must be named as its filler.
        if (attente == nullptr) {
            if (membre.Rempli && membre.RempliPar.empty())
                bilan.Fautes.push_back(membre.Nom + " est rempli sans qu'aucune unité l'inscrive au démarrage : "
                                       "VOK_PAR_DECLARATION quand sa déclaration le remplit, sinon le remplir "
                                       "dans l'Inscrire<Unité> de son propriétaire");
            if (!membre.Rempli)
                bilan.Fautes.push_back(membre.Nom + " est vide après le démarrage " +
                                       (interface ? "" : "du noyau ") + "et n'attend aucune unité" +
                                       (interface ? "" : " : le remplir dans le noyau, ou nommer la fenêtre qui "
                                                         "le remplit (VOK_PAR_INTERFACE)"));
            continue;
        }
        // Unite may be null, and building a std::string from a null pointer is undefined. The
        // empty name used instead is refused by UnitePossible for a plain wait.
        const std::string unite = attente->Unite != nullptr ? attente->Unite : "";
        if (attente->ParMoments) {
            // "tests/" is let through by name because existence is asked of src/, where it does
            // not belong. A hook set for moments must be empty once the start-up is over.
            if (unite != "tests/" && !existe(unite))
                bilan.Fautes.push_back(membre.Nom + " se dit posé par moments par src/" + unite + ", qui n'existe pas");
            else if (membre.Rempli)
                bilan.Fautes.push_back(membre.Nom + " est rempli par " + Remplisseur(membre) +
                                       " au démarrage : retirer son VOK_PAR_MOMENTS");
            continue;
        }
        if (attente->ParInterface) {
            // The mark itself is checked before the member's state: the place must exist and
            // belong to a drawing folder. After that the core's run wants the member empty, and
            // the interface's run wants it filled from that place, so a mark on "lists/ui/"
            // accepts "lists/ui/X".
            if (!existe(unite) || !DansLInterface(unite)) {
                bilan.Fautes.push_back(membre.Nom + " se dit rempli par src/" + unite +
                                       ", qui n'est pas une unité des fenêtres");
            } else if (!interface) {
                if (membre.Rempli)
                    bilan.Fautes.push_back(membre.Nom + " est rempli par " + Remplisseur(membre) +
                                           " sans les fenêtres : retirer son VOK_PAR_INTERFACE");
            } else if (!membre.Rempli) {
                bilan.Fautes.push_back(membre.Nom + " est vide alors que src/" + unite + " doit le remplir");
            } else if (!EstLeLieu(membre.RempliPar, unite)) {
                bilan.Fautes.push_back(membre.Nom + " est rempli par " + Remplisseur(membre) +
                                       ", pas par src/" + unite + " que nomme son VOK_PAR_INTERFACE");
            }
            continue;
        }
        // A plain wait is right only while the member is empty and its unit is missing, so the
        // tests go from an impossible place to a filled member, then to a unit that exists. If
        // even the parent folder is missing, the wait is accepted without a line in the list.
        if (!UnitePossible(unite)) {
            bilan.Fautes.push_back(membre.Nom + " attend src/" + unite +
                                   ", où aucune unité ne viendra : le faire remplir par son vrai propriétaire");
        } else if (membre.Rempli) {
            bilan.Fautes.push_back(membre.Nom + " attend src/" + unite + " mais est rempli par " +
                                   Remplisseur(membre) + " : retirer son VOK_ATTEND" +
                                   (DansLInterface(membre.RempliPar) ? " ou nommer cette unité (VOK_PAR_INTERFACE)"
                                                                     : ""));
        } else if (existe(unite)) {
            bilan.Fautes.push_back(membre.Nom + " attend " + attente->Qui + " (src/" + unite +
                                   "), qui existe : l'installer au démarrage");
        } else if (const std::string dossier = DossierParent(unite); !dossier.empty() && existe(dossier)) {
            // Inside a folder that exists, only what an issue is to build may be waited for.
            lieuxAttendus.insert(unite);
            // The texts must be equal: a line for "exchange/gep/" does not cover a wait for
            // "exchange/gep/X".
            if (std::none_of(aVenir.begin(), aVenir.end(), [&](const UniteAVenir& u) { return u.Lieu == unite; }))
                bilan.Fautes.push_back(membre.Nom + " attend src/" + unite + ", dans src/" + dossier +
                                       " qui existe, sans ligne dans les unités à venir : la remplir par l'unité "
                                       "qui fait le travail, ou nommer l'issue qui la construit");
        }
    }
    // With only some of the members at hand, an unused line would prove nothing. Lines whose place
    // exists were already reported by the first loop. A line inside a folder that does not exist
    // counts as unused, since lieuxAttendus takes only places whose parent is there.
    if (complet)
        for (const UniteAVenir& u : aVenir)
            if (!lieuxAttendus.contains(u.Lieu) && !existe(u.Lieu))
                bilan.Fautes.push_back("la ligne " + u.Lieu + " des unités à venir n'est l'attente d'aucun crochet");
}

bool UniteExiste(const std::string& unite)
{
    return Existe(unite);
}

BilanCablage VerifierCablage(bool interface)
{
    BilanCablage bilan;
    // Returns before StructsDesSources, whose directory iterator throws on a missing folder.
    if (!fs::is_directory(DossierSources())) {
        bilan.Fautes.push_back("le dossier des sources " + DossierSources().string() + " est introuvable");
        return bilan;
    }
    const std::vector<std::string> types = TypesDesCrochetsInscrits();
    for (const auto& [type, entete] : StructsDesSources()) {
        // The interface's start-up has not run in this case, so its structs are not expected among
        // the registered ones.
        if (!interface && DansLInterface(entete))
            continue;
        if (std::find(types.begin(), types.end(), type) == types.end())
            bilan.Fautes.push_back(type + " (" + entete + ") n'est pas inscrit : VOK_CROCHETS après la struct et "
                                   "VOK_INSCRIRE_CROCHETS au démarrage");
    }
    // The interface's check sees every struct: only there is a line no wait uses a fault.
    JugerMembres(MembresDesCrochetsInscrits(), interface, Existe, bilan, UnitesAVenir(), interface);
    return bilan;
}

} // namespace vok::test
