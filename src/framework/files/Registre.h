#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Version.h"
#include "platform/RegistryStore.h"

// Per-user values of the program: the bases opened last, how many of them are shown, session values
// of other subsystems and window placements, all under one root key per program version.

class TRegistre : public TObject {
public:
    TRegistre() = default;

    void EcrireValeur(std::string_view chemin, std::string_view nom, std::string_view texte);
    void EcrireValeurRacine(RegistryRoot racine, std::string_view chemin, std::string_view nom, std::string_view texte);
    // Several values of one key of the user's root, in one write of the settings file.
    void EcrireValeurs(std::string_view chemin, const std::vector<std::pair<std::string, std::string>>& valeurs);
    std::string LireValeur(std::string_view chemin, std::string_view nom);
    std::string LireValeurRacine(RegistryRoot racine, std::string_view chemin, std::string_view nom);

    bool Erreur = false;
    std::string DernierMessage;
};

constexpr int NombreMaxBasesMemorisees = 20;
constexpr size_t LongueurMaxCheminRegistre = 16384;
constexpr size_t LongueurMaxValeurRegistre = 16383;

// "Software\Tarvesk\VOK\13.0\" for version 13.0 of the program; empty before InitialiserRegistre.
extern std::string CleRacine;
// How many remembered bases the program shows.
extern int32_t NombreBasesMemorisees;

TRegistre* Registre();
void InitialiserRegistre(const TypeVersion& version);
void LibererRegistre();

void EcrireValeurSession(std::string_view nom, std::string_view texte);
std::string LireValeurSession(std::string_view nom);
std::string LireBaseMemorisee(int n);
void MemoriserBase(std::string_view fichier);
void LireNombreBasesMemorisees();
void EcrireNombreBasesMemorisees();
std::string CheminBaseParDefaut(std::string_view extension, std::string_view sousDossier);

// Window placement: maximised flag and the normal rectangle.
struct PlacementFenetre {
    bool Maximisee = false;
    int32_t Haut = 0, Gauche = 0, Bas = 0, Droite = 0;

    bool operator==(const PlacementFenetre&) const = default;
};
struct RectangleEcran {
    int32_t Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
};

std::string TextePlacementFenetre(const PlacementFenetre& placement);
// None unless the text holds exactly five numbers.
std::optional<PlacementFenetre> LireTextePlacementFenetre(std::string_view texte);
// Saved under root + "Windows" + "\part" for each path part, named by the form's class name and suffix.
void SauverPlacementFenetre(std::string_view nomClasse, const std::vector<std::string>& parties,
                            std::string_view suffixe, const PlacementFenetre& placement);
// The stored placement when it is valid and, unless maximised, lies wholly inside the desktop.
std::optional<PlacementFenetre> RestaurerPlacementFenetre(std::string_view nomClasse,
                                                          const std::vector<std::string>& parties,
                                                          std::string_view suffixe, const RectangleEcran& bureau);
// Where a form of the given size goes when no placement applies (position modes 4 to 7, else 0, 0);
// `parent` is the main form (mode 6) or the owner form (mode 7), when there is one.
void PositionParDefautFenetre(int mode, int32_t largeur, int32_t hauteur, const RectangleEcran& ecran,
                              const RectangleEcran& bureau, const RectangleEcran* parent, int32_t& gauche,
                              int32_t& haut);

// Folder of the program file, ending with the separator; computed once.
std::string DossierProgramme();
// Default folder of the archives: "ARCHIVES" under the user's data folder.
std::string DossierArchivesParDefaut();
