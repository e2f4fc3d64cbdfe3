/*
 * Chooses, loads and swaps the folder of texts the program speaks from. "Config.lng" gives the
 * folder for a locale; its files are read into a module kept in one table under a numeric handle;
 * the registered objects are asked whether they accept it, and only then does it replace the
 * previous one. The table, the cached configuration, the installed handle and the registered
 * objects share one state. The lock of that state is not recursive, so a function holding it must
 * not call another that takes it.
 */
#include "framework/base/ModuleDeLangue.h"
#include "framework/base/Crochets.h"

#include "framework/base/TableTraductions.h"
#include "platform/Installation.h"
#include "platform/LectureBornee.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Bounds of what a module may hold, so that a stray huge file cannot exhaust memory.
constexpr uintmax_t TailleMaxFichier = 16u << 20;
// Compared with >, so files adding up to exactly 64 MiB are still accepted.
constexpr uintmax_t TailleMaxModule = 64u << 20;
constexpr uintmax_t TailleMaxConfig = 1u << 20;

struct ModuleCharge {
    fs::path Dossier;
    // Without a value when no file was accepted; the module still gets a handle.
    std::optional<std::vector<TFichierChaines>> Chaines;
};

struct EtatModules {
    std::mutex Verrou;
    bool ConfigLue = false;
    std::string Config;
    std::map<THandleModule, ModuleCharge> Modules;
    // Only incremented, and not reset with the rest, so a stale handle does not come to name a
    // later module. It starts at 2, past the program's own handle.
    THandleModule Prochain = HandleProgramme + 1;
    // Resource library of the program; 0 while it is the program itself.
    THandleModule RessourceProgramme = 0;
    // Lives as long as the process: a change of language may run while objects register.
    TListeNotifiables Notifiables;
};

EtatModules& EtatDesModules()
{
    static EtatModules etat;
    return etat;
}

void Journaliser(const TJournal& journal, const std::string& ligne)
{
    // Calling an empty std::function would throw, and callers may pass no journal.
    if (journal)
        journal(ligne);
}

// Loads the module folder as data: its "*.xml" files in name order. 0 when it is no folder.
THandleModule ChargerDossier(const fs::path& dossier, const TJournal& journal)
{
    std::error_code ec;
    if (!fs::is_directory(dossier, ec))
        return 0;
    std::vector<fs::path> fichiers;
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
        // A separate error code, so that one entry whose type cannot be read is skipped without
        // ending the walk.
        std::error_code e;
        if (it->path().extension() == ".xml" && it->is_regular_file(e))
            fichiers.push_back(it->path());
    }
    // A walk cut short would give a module with some files silently absent, so the whole folder is
    // refused.
    if (ec)
        return 0;
    // The directory iterator gives no defined order; sorting makes the file order the same on
    // every machine.
    std::sort(fichiers.begin(), fichiers.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    ModuleCharge module{dossier, std::nullopt};
    uintmax_t total = 0;
    for (const fs::path& f : fichiers) {
        std::optional<std::string> texte = LireFichierBorne(f, TailleMaxFichier);
        // A refused file does not count towards the total, so a smaller one after it can still be
        // taken.
        if (!texte || total + texte->size() > TailleMaxModule) {
            Journaliser(journal, "    Fichier de traduction illisible ou trop grand " + f.string());
            continue;
        }
        total += texte->size();
        if (!module.Chaines)
            module.Chaines.emplace();
        module.Chaines->push_back({f.filename().string(), std::move(*texte)});
    }
    // Locked only now, so that reading the files does not hold up users of the table.
    EtatModules& etat = EtatDesModules();
    std::lock_guard lock(etat.Verrou);
    const THandleModule h = etat.Prochain++;
    etat.Modules.emplace(h, std::move(module));
    return h;
}

void LibererModule(THandleModule h)
{
    EtatModules& etat = EtatDesModules();
    std::lock_guard lock(etat.Verrou);
    etat.Modules.erase(h);
}

// Lines of a CR LF text (a lone LF also ends a line).
std::vector<std::string_view> Lignes(std::string_view texte)
{
    // The views point into the given text, which must outlive them. "a\r\nb\n" gives "a" and "b":
    // a final line break adds no empty line.
    std::vector<std::string_view> lignes;
    while (!texte.empty()) {
        const size_t p = texte.find('\n');
        std::string_view l = texte.substr(0, p);
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        lignes.push_back(l);
        if (p == std::string_view::npos)
            break;
        texte.remove_prefix(p + 1);
    }
    return lignes;
}

} // namespace

std::optional<std::vector<TFichierChaines>> ChainesDuModule(THandleModule module)
{
    EtatModules& etat = EtatDesModules();
    std::lock_guard lock(etat.Verrou);
    const auto it = etat.Modules.find(module);
    if (it == etat.Modules.end())
        return std::nullopt;
    // Copied under the lock, so the caller's texts survive the freeing of the module.
    return it->second.Chaines;
}

std::optional<fs::path> DossierDuModule(THandleModule module)
{
    EtatModules& etat = EtatDesModules();
    std::lock_guard lock(etat.Verrou);
    const auto it = etat.Modules.find(module);
    if (it == etat.Modules.end())
        return std::nullopt;
    return it->second.Dossier;
}

THandleModule ModuleDeRessourcesProgramme()
{
    EtatModules& etat = EtatDesModules();
    std::lock_guard lock(etat.Verrou);
    return etat.RessourceProgramme != 0 ? etat.RessourceProgramme : HandleProgramme;
}

// ---- TListeNotifiables

bool TListeNotifiables::Ajouter(INotifiableChangementDeLangue* objet)
{
    std::lock_guard lock(FVerrou);
    // Registering an object twice would have it told twice, so null and duplicates are refused.
    if (objet == nullptr || std::find(FObjets.begin(), FObjets.end(), objet) != FObjets.end())
        return false;
    FObjets.push_back(objet);
    return true;
}

bool TListeNotifiables::EstVide() const
{
    std::lock_guard lock(FVerrou);
    return FObjets.empty();
}

bool TListeNotifiables::Retirer(INotifiableChangementDeLangue* objet)
{
    std::lock_guard lock(FVerrou);
    const auto it = std::find(FObjets.begin(), FObjets.end(), objet);
    if (it == FObjets.end())
        return false;
    FObjets.erase(it);
    return true;
}

bool TListeNotifiables::ChangerDeModule(const fs::path& fichier, const std::string& adresseBase,
                                        const TJournal& journal)
{
    TModuleDeRessources module(fichier, journal);
    // A module is a folder shipped with the program and updated with it: it is not refreshed from a
    // download address, so adresseBase is not used.
    (void)adresseBase;
    // The handle stays with the local object, whose destructor frees the module on the refusals
    // below.
    const THandleModule h = module.Charger(false);
    if (h == 0)
        return false;
    // A dictionary made meanwhile would read the module being replaced, freed under it, and keep an
    // empty table: the change is one step for the translations.
    std::lock_guard traductions(VerrouTraduction());
    // The list may change while objects are told (an object that registers another); walk a copy.
    std::vector<INotifiableChangementDeLangue*> objets;
    {
        std::lock_guard lock(FVerrou);
        objets = FObjets;
    }
    // Every object is asked before anything is replaced; one refusal leaves the installed module
    // in place.
    for (INotifiableChangementDeLangue* o : objets)
        if (!o->PreparerChangementDeLangue(h))
            return false;
    // Installed before the second step, so objects that ask for the program's module there get the
    // new one. The previous module is already freed by then.
    module.Installer();
    for (INotifiableChangementDeLangue* o : objets)
        o->AppliquerChangementDeLangue(h);
    return true;
}

// ---- TModuleDeRessources

TModuleDeRessources::TModuleDeRessources(fs::path fichier, TJournal journal)
    : FFichier(std::move(fichier)), FJournal(std::move(journal))
{
}

TModuleDeRessources::~TModuleDeRessources()
{
    // Does nothing once the handle was ceded: the module then belongs to whoever received it.
    if (FHandle != 0)
        LibererModule(FHandle);
}

THandleModule TModuleDeRessources::Charger(bool cede)
{
    if (FHandle == 0)
        FHandle = ChargerDossier(FFichier, FJournal);
    const THandleModule h = FHandle;
    // Forgetting the handle is what transfers ownership; a later call would read the folder again.
    if (cede)
        FHandle = 0;
    return h;
}

void TModuleDeRessources::Installer()
{
    VOK_UNITE_INSCRITE();
    Journaliser(FJournal, "Chargement de " + FFichier.string());
    // Reuses the handle of an earlier Charger(false). It must run before the lock below, because
    // loading takes the same one. A failed load gives 0, which makes the program its own resource
    // library again.
    const THandleModule h = Charger(true);
    THandleModule ancien = 0;
    {
        EtatModules& etat = EtatDesModules();
        std::lock_guard lock(etat.Verrou);
        ancien = etat.RessourceProgramme;
        etat.RessourceProgramme = h;
    }
    // Freed after the block has released the lock, since LibererModule takes it.
    if (ancien != 0 && ancien != h)
        LibererModule(ancien);
}

// ---- TImplChangementDeLangue

fs::path TImplChangementDeLangue::RepertoireExecutable()
{
    return DossierDonneesInstallation() / "lang";
}

std::string TImplChangementDeLangue::LireConfigLng()
{
    EtatModules& etat = EtatDesModules();
    std::lock_guard lock(etat.Verrou);
    // The file is read once; an absent or damaged one is remembered as empty text until
    // ReinitialiserModulesDeLangue.
    if (!etat.ConfigLue) {
        const fs::path fichier = RepertoireExecutable() / "Config.lng";
        EtatLecture lecture = EtatLecture::Lu;
        // A damaged file is read as none: the program keeps its own language.
        etat.Config = LireTexteBorne(fichier, TailleMaxConfig, &lecture).value_or("");
        if (lecture != EtatLecture::Lu && lecture != EtatLecture::Absent)
            Journaliser(JournalTraduction(), "Le fichier des langues « " + fichier.string() +
                                           " » est endommagé : il n'a pas été lu.");
        etat.ConfigLue = true;
    }
    return etat.Config;
}

std::pair<std::string, std::string> TImplChangementDeLangue::InfoLocale(uint32_t locale)
{
    if (locale == 0) {
        const icu::Locale& l = icu::Locale::getDefault();
        return {l.getLanguage(), l.getCountry()};
    }
    char nom[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode err = U_ZERO_ERROR;
    uloc_getLocaleForLCID(locale, nom, sizeof nom - 1, &err);
    // An unknown identifier gives two empty strings, so only a "Defaut" line can then match.
    if (U_FAILURE(err))
        return {};
    const icu::Locale l(nom);
    return {l.getLanguage(), l.getCountry()};
}

std::optional<std::string> TImplChangementDeLangue::ModuleDansConfig(std::string_view texte,
                                                                     const std::string& langue,
                                                                     const std::string& pays)
{
    // For "fr" and "FR", both "fr-FR=x" and "fr=y" match and the earlier one wins. A "Defaut" line
    // placed above them hides them, so it belongs last.
    const std::string tag = langue + "-" + pays;
    for (std::string_view ligne : Lignes(texte)) {
        const size_t egal = ligne.find('=');
        if (egal == std::string_view::npos)
            continue;
        const std::string_view nom = ligne.substr(0, egal);
        // The first line that names the locale, its language or "Defaut" decides, in file order.
        if ((!langue.empty() && (nom == tag || nom == langue)) || nom == "Defaut")
            return std::string(ligne.substr(egal + 1));
    }
    return std::nullopt;
}

fs::path TImplChangementDeLangue::FichierModulePourLocale(uint32_t locale)
{
    const std::string texte = LireConfigLng();
    if (texte.empty())
        return {};
    const auto [langue, pays] = InfoLocale(locale);
    const std::optional<std::string> module = ModuleDansConfig(texte, langue, pays);
    // An empty path means that no module serves the locale; ChargerModuleDeLangue tests for it.
    return module ? RepertoireExecutable() / *module : fs::path();
}

std::string TImplChangementDeLangue::CheminMiseAJourDansConfig(std::string_view texte)
{
    // Never on the first line: the name must follow a line break.
    const std::string_view cle = "\nCheminMiseAJour=";
    const size_t p = texte.find(cle);
    if (p == std::string_view::npos)
        return {};
    // In "fr=a\r\nCheminMiseAJour=abc\r\n" the key is found at 5 and is 17 long, so the value runs
    // from 22 to 25: "abc".
    const size_t debut = p + cle.size();
    const size_t fin = texte.find_first_of("\r\n", debut);
    return std::string(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
}

std::string TImplChangementDeLangue::LireCheminMiseAJour()
{
    return CheminMiseAJourDansConfig(LireConfigLng());
}

bool TImplChangementDeLangue::ChargerModule(const fs::path& fichier, const TJournal& journal)
{
    return EtatDesModules().Notifiables.ChangerDeModule(fichier, LireCheminMiseAJour(), journal);
}

// ---- TChangementDeLangue

bool TChangementDeLangue::Inscrire(INotifiableChangementDeLangue* objet)
{
    return EtatDesModules().Notifiables.Ajouter(objet);
}

void TChangementDeLangue::Desinscrire(INotifiableChangementDeLangue* objet)
{
    EtatDesModules().Notifiables.Retirer(objet);
}

bool TChangementDeLangue::MenuChangementDeLangueVisible()
{
    // The line break in the searched text means that a setting on the first line is not seen.
    return TImplChangementDeLangue::LireConfigLng().find("\nMenuChangementDeLangue=Visible") != std::string::npos;
}

bool TChangementDeLangue::ChargerModuleDeLangue(uint32_t locale, const TJournal& journal)
{
    const fs::path fichier = TImplChangementDeLangue::FichierModulePourLocale(locale);
    if (fichier.empty())
        return false;
    return TImplChangementDeLangue::ChargerModule(fichier, journal);
}

void ReinitialiserModulesDeLangue()
{
    EtatModules& etat = EtatDesModules();
    std::lock_guard lock(etat.Verrou);
    etat.ConfigLue = false;
    etat.Config.clear();
    // Erased directly, because LibererModule would take the lock already held here. Registered
    // objects stay registered and are not told.
    if (etat.RessourceProgramme != 0)
        etat.Modules.erase(etat.RessourceProgramme);
    etat.RessourceProgramme = 0;
}
