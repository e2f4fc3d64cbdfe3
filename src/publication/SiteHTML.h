#pragma once

// The published site: its five categories and their folders, the grammar of every file name and its codes
// (kind, genre letter, ident, period, week set, days, picture suffix), the site's root and its choice, the copy
// of a site, and the one-time renaming of pictures after an old base is converted. The site keeps no list of its
// own: its names are the only record of what is published, so they are decoded by their grammar alone, and
// every file written or deleted is a plain name of that grammar inside the root.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "platform/EcritureSure.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace CategoriePublication {
constexpr uint8_t Professeurs = 0, Classes = 1, Salles = 2, Eleves = 3, SessionsConseil = 4, Nombre = 5;
}
namespace TypePublication {
constexpr uint8_t EmploiPeriode = 1, EmploiSemaine = 2, PlanningConseil = 3;
}
namespace GenreRessourceWeb {
constexpr uint8_t Professeur = 0, Classe = 1, Partie = 2, Salle = 3, Eleve = 4, SessionConseil = 5, Nombre = 6;
}

// A category's translated folder name (also its NoFrames sub-folder), its plural and singular names and the
// frame widths of its page.
struct TCategorieSite {
    std::string Dossier, Pluriel, Singulier, Cadres;
};
const TCategorieSite& CategorieSite(uint8_t categorie);
uint8_t CategorieDeGenreWeb(uint8_t genre);
// "ED", "SE", "CO"; empty for another kind.
std::string CodeTypePublication(uint8_t type);
// "P", "C", "D", "S", "E", "I"; 0 for another genre.
char LettreGenreWeb(uint8_t genre);
std::optional<uint8_t> GenreWebDeLettre(char lettre);

// The council sessions (genre I) as the site names them: a session's name by its Ident (empty for none), and
// whether a council of the session has a course changed after the date.
std::string NomSessionConseilPubliee(uint32_t ident);
bool SessionConseilModifieeDepuis(uint32_t session, double date);

// ---- names and their codes ----

// Kind code, genre letter and the ident on 7 digits; for kinds 2 and 3 with weeks, "S" and the week code.
std::string NomFichierPublication(uint32_t ident, uint8_t genre, uint8_t type, const TypeDomaineHebdomadaire& semaines);
// Weeks w at bit w - 1, upper-case hexadecimal of at least 13 digits (14 with weeks 53 to 55).
std::string CodeSemaines(const TypeDomaineHebdomadaire& semaines);
// "P" and the period's ident on 5 digits.
std::string CodePeriode(uint32_t identPeriode);
// "JD", the first day, "JF", the last.
std::string CodeJours(int32_t premier, int32_t dernier);
// "_" and the full name in lower-case US-ASCII letters and digits, blanks as "_" ("_dupont_jeanmarc").
std::string SuffixeNomImage(std::string_view nomComplet);
// The suffix of a resource of the genre (empty when it is not found).
std::string SuffixeNomImageDeRessource(uint8_t genre, uint32_t ident);
// The period chooser page's name, without extension: the genre letter and the 7-digit ident.
std::string NomPagePeriodes(uint8_t genre, uint32_t ident);

// A file name of the site, decoded by its grammar (in upper case): a companion (.xml), a picture (.gif) or a
// timetable page (.html), or the period page of a resource.
struct TNomPublie {
    // PageAncienne: "R" and a companion's base, a page of an older naming.
    enum class TSorte : uint8_t { Compagnon, Image, Page, PagePeriodes, CompagnonSansPeriode, PageAncienne };
    TSorte Sorte = TSorte::Compagnon;
    uint8_t Type = 0;
    uint8_t Genre = 0;
    uint32_t Ident = 0;
    uint32_t IdentPeriode = 0; // kind-1 companions
    bool AvecSemaines = false;
    TypeDomaineHebdomadaire Semaines{};
    int32_t JourDebut = 0, JourFin = 0; // kind 3
    std::string NomSansExtension; // as on disk
    std::string Base;             // the first 10 characters
};
// None for any name outside the grammar (whatever its length or bytes).
std::optional<TNomPublie> DecoderNomPublie(std::string_view nomFichier);

// ---- the root ----

struct TCheminsPublication {
    std::filesystem::path Racine, Index, NoFrames, IndexVoks;
    std::filesystem::path RacineParDefaut, IndexParDefaut;
};
// The paths of the current base's site: the index file it names, else the folder of the base file with the
// base's name less its extension and "_Html".
TCheminsPublication CalculerChemins();
// The index file the base names for its site (empty: the default), kept with the base's parameters.
std::string CheminIndexPublication();
void FixerCheminIndexPublication(const std::string& chemin);

// Creates the root when missing; a root this user has never published into is confirmed first (remembered).
// False when refused or not made (the user is told).
bool CreerRacine();
// The root, the NoFrames folder, and the category's two folders.
bool CreerDossiersCategorie(uint8_t categorie);
// A new index file chosen in the file dialog (a site copied or the index moved as the user says); true when one
// was confirmed.
bool ChoisirRacine();
// The same with the file chosen given.
bool AppliquerRacineChoisie(const std::filesystem::path& fichier);
// The index file, then every file of the site's folders (categories, NoFrames) and shared pages, to B's folder.
bool CopierSite(const std::filesystem::path& ancienIndex, const std::filesystem::path& nouvelIndex);

// Writes a page or a picture of the site whole, the earlier file kept on failure, with no backup beside it (a
// site folder holds the site's files only); the user is told of a failure.
bool EcrireFichierDuSite(const std::filesystem::path& fichier, std::string_view octets);
// The same without telling: the outcome for the caller to tell.
ResultatEcriture EcrireFichierPublie(const std::filesystem::path& fichier, std::string_view octets);

// Whether the path is a plain name of the grammar directly inside the folder of the root given.
bool EstFichierDuSite(const std::filesystem::path& racine, const std::filesystem::path& dossier, std::string_view nom);
// Deletes dossier/nom when it is a file of the site inside the root; false when refused or absent.
bool SupprimerFichierDuSite(const std::filesystem::path& racine, const std::filesystem::path& dossier,
                            std::string_view nom);

// A companion of the category's folder taken away with what was made from it: its pictures (its name, then "_"
// and a suffix or nothing, ".gif") and, for kinds 2 and 3, its pages in the folder and in NoFrames. Only names of
// the grammar inside the root are deleted.
void SupprimerCompagnon(const std::filesystem::path& racine, uint8_t categorie, const std::string& nomCompagnon);

// ---- pictures of converted bases ----

// Asked after an old base is loaded; read by the supervision of the pages.
void DemanderMiseAJourImages();
bool MiseAJourImagesDemandee();
// Each picture of a resource without its name suffix renamed with it, the pages citing it updated.
void MettreAJourFichiersImages();

// The post-load step of converted bases and the categories' names.
void InscrireSiteHTML();
