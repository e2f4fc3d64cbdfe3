#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A language module is a folder of data/lang/ holding the texts of the keys in "*.xml" files; which
// folder serves which locale is written in data/lang/Config.lng. A module is read as data only.

// Handle of a loaded module; 0 is none. The program itself is HandleProgramme and holds no texts.
using THandleModule = uint32_t;
constexpr THandleModule HandleProgramme = 1;

// Receives diagnostic lines of the loaders; may be empty.
using TJournal = std::function<void(const std::string&)>;

// One "*.xml" file of a module: its name and its whole UTF-8 content.
struct TFichierChaines {
    std::string Nom;
    std::string Texte;
};

// The texts ("CHAINES") of a loaded module, file by file in name order; none when the module has no
// text file or the handle is not loaded.
std::optional<std::vector<TFichierChaines>> ChainesDuModule(THandleModule module);

// The folder a loaded module was read from; none for the program itself or a handle not loaded.
std::optional<std::filesystem::path> DossierDuModule(THandleModule module);

// The module the program now takes its texts from: the installed language module, else the program.
THandleModule ModuleDeRessourcesProgramme();

// Told of a change of language in two steps, so that a module one object cannot use is refused.
class INotifiableChangementDeLangue {
public:
    virtual bool PreparerChangementDeLangue(THandleModule module) = 0;
    virtual void AppliquerChangementDeLangue(THandleModule module) = 0;

protected:
    ~INotifiableChangementDeLangue() = default;
};

class TListeNotifiables {
public:
    bool Ajouter(INotifiableChangementDeLangue* objet);
    bool Retirer(INotifiableChangementDeLangue* objet);
    bool EstVide() const;
    bool ChangerDeModule(const std::filesystem::path& fichier, const std::string& adresseBase,
                         const TJournal& journal);

private:
    mutable std::mutex FVerrou;
    std::vector<INotifiableChangementDeLangue*> FObjets;
};

class TModuleDeRessources {
public:
    TModuleDeRessources(std::filesystem::path fichier, TJournal journal);
    ~TModuleDeRessources();
    TModuleDeRessources(const TModuleDeRessources&) = delete;
    TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

    // Loads the module once; with cede, the caller owns the handle from now on. 0 when it cannot load.
    THandleModule Charger(bool cede);
    // Makes the module the resource library of the program, freeing the previous one.
    void Installer();

private:
    std::filesystem::path FFichier;
    TJournal FJournal;
    THandleModule FHandle = 0;
};

// Locale numbers are Windows locale identifiers (0x040C fr-FR); 0 is the user's default locale.
class TImplChangementDeLangue {
public:
    // The folder of "Config.lng" and of the modules it names (data/lang/).
    static std::filesystem::path RepertoireExecutable();
    static std::string LireConfigLng();
    // Language and country of a locale ("fr", "FR").
    static std::pair<std::string, std::string> InfoLocale(uint32_t locale);
    static std::filesystem::path FichierModulePourLocale(uint32_t locale);
    static std::string LireCheminMiseAJour();
    // What a text of "Config.lng" names: the module of a language and country (none when no line names
    // them), and the update path.
    static std::optional<std::string> ModuleDansConfig(std::string_view texte, const std::string& langue, const std::string& pays);
    static std::string CheminMiseAJourDansConfig(std::string_view texte);
    static bool ChargerModule(const std::filesystem::path& fichier, const TJournal& journal);
};

class TChangementDeLangue {
public:
    static bool Inscrire(INotifiableChangementDeLangue* objet);
    static void Desinscrire(INotifiableChangementDeLangue* objet);
    static bool MenuChangementDeLangueVisible();
    static bool ChargerModuleDeLangue(uint32_t locale, const TJournal& journal = {});
};

// Forgets the read "Config.lng" and frees the installed module (shutdown; tests that change the data
// folder).
void ReinitialiserModulesDeLangue();
