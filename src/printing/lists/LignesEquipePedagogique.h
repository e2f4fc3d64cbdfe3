#pragma once

// The lines of the teaching teams print for N lines a page: each team under its title (the resource, its
// head count and its main teachers, on one line or on two or three aligned on the label), its members in
// side-by-side columns running down the first column then the next. One team a page (its column count
// chosen so that it fits the page) or K columns for the whole print, a team then moved to the next page
// when its lines would not fit the rest of this one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QFont;

// Fewer lines a page cannot hold a title and a member: the print refuses them.
inline constexpr uint32_t LignesMinimumEquipePedagogique = 3;

namespace GenreLigneEquipe {
constexpr uint8_t Blanche = 0, Membre = 1, Titre = 2;
}

struct TMembreEquipeImp {
    std::string Civilite, Nom, Matiere, Heures;
};

struct TEquipeImp {
    // The resource's title (its kind, name and head count).
    std::string Nom;
    // The main teachers' label and their names (none for a part or a class without main teacher).
    std::string Libelle;
    std::vector<std::string> Principaux;
    std::vector<TMembreEquipeImp> Membres;
    // One team a page while the class lists show parts: false until the last part of a class, whose page
    // is filled only after it.
    bool FinDePage = true;
};

struct TOptionsEquipeImp {
    bool Matieres = true;
    bool Heures = true;
    bool TriMatiere = true;
    bool UneListeParPage = true;
    // The team columns of the whole print when not one list a page.
    uint32_t K = 1;
};

struct TLigneEquipeImp {
    uint32_t Colonnes = 1;
    uint8_t Genre = GenreLigneEquipe::Blanche;
    int32_t LigneTitre = 0; // 1, 2 or 3 on title lines
    std::vector<std::string> Cellules;
    bool operator==(const TLigneEquipeImp&) const = default;
};

struct TLignesEquipes {
    std::vector<TLigneEquipeImp> Lignes;
    // The team columns of each page, from page 1.
    std::vector<uint32_t> ColonnesParPage;
};

// How many lines a text wraps into across the printable width.
using TMesureLignesTexte = std::function<int32_t(const std::string& texte)>;
// The wrap of a text at a width in the font, by word as a memo of that width breaks it.
int32_t NombreLignesTexte(const QFont& police, int32_t largeur, const std::string& texte);

// The cells of a team's members, in print order: sorted by teacher, the composite texts ignoring case;
// by subject, the rows' own order.
std::vector<std::vector<std::string>> ItemsEquipe(const TEquipeImp& equipe, const TOptionsEquipeImp& options);
// The team columns of the whole print: the printable width over a member's width, at least 1.
uint32_t ColonnesEquipes(double largeurImprimable, double largeurMembre);

TLignesEquipes LignesEquipesPedagogiques(const std::vector<TEquipeImp>& equipes, uint32_t N,
                                          const TOptionsEquipeImp& options, const TMesureLignesTexte& mesure);

// A band column of a page: its width, the index of the line's cell it draws (the ":" column draws when
// that cell exists), whether it is the ":" column, bold.
struct TColonneEquipeImp {
    double Largeur = 0;
    uint32_t Cellule = 0;
    bool DeuxPoints = false;
    bool Gras = false;
    bool operator==(const TColonneEquipeImp&) const = default;
};
// The widths: w0 the names, w1 the subjects, w2 the hours, w3 ":".
struct TLargeursEquipe {
    double Nom = 0, Matiere = 0, Heures = 0, DeuxPoints = 0;
};
std::vector<TColonneEquipeImp> ColonnesPageEquipe(uint32_t n, double largeurImprimable, const TLargeursEquipe& w,
                                                  const TOptionsEquipeImp& options, int32_t taillePolice);
