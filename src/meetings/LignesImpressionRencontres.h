#pragma once

// The printed rows of the meeting prints, without windows: the lists of meetings (a title per teacher or family
// when asked, the two rows of column titles, one row per meeting of the meetings list table in its order, the
// priority legend) and the teachers' rooms of the session (a table, or one list per room). Each page of N rows
// is filled by the builders themselves: a meeting never starts on one of the last three rows, a page a list runs
// onto starts with its titles again.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct TLigneRencontre;

// ---- The lists of meetings -------------------------------------------------------------------------------------

enum class GenreLigneImpRencontre : uint8_t { Blanche, Titre, Titres1, Titres2, Rencontre, Legende };

struct TLigneImpRencontre {
    GenreLigneImpRencontre Genre = GenreLigneImpRencontre::Blanche;
    // The start, or the text of a title or of the legend.
    std::string Heure;
    std::string Duree, Professeur, Eleve, Responsables, Matiere, Salle;
    uint8_t VoeuProfesseur = 0, VoeuParents = 0;
    uint8_t Etat = 3;
    uint8_t Priorite = 0;
};

// A title, the two column titles and one meeting.
constexpr uint32_t LignesMinimumListeRencontres = 4;

class TLignesImpRencontres {
public:
    // `lignesParPage` at least LignesMinimumListeRencontres; `formeProfesseur` the teacher's name form
    // (NomCompletProfesseur).
    TLignesImpRencontres(uint32_t lignesParPage, int32_t formeProfesseur);

    // One list of the rows of the meetings list table in its order, under the title (none when empty), ended by
    // the legend and its page.
    void AjouterListe(const std::string& titre);
    const std::vector<TLigneImpRencontre>& Lignes() const { return FLignes; }
    std::vector<TLigneImpRencontre> Prendre() { return std::move(FLignes); }

private:
    void AjouterBlanches(uint32_t n);
    void AjouterTitre(const std::string& titre);
    void AjouterTitresColonnes();
    void VerifierPlace(const std::string& titre);
    void AjouterRencontre(const TLigneRencontre& ligne);
    void FinDeListe();

    uint32_t FParPage;
    int32_t FForme;
    std::vector<TLigneImpRencontre> FLignes;
};

// The meeting row's texts from a row of the meetings list table.
TLigneImpRencontre LigneImpDeRencontre(const TLigneRencontre& ligne, int32_t formeProfesseur);
// The teacher's name form of the prints: civility and name without first names, with the initial, or in full.
int32_t FormeNomProfesseurImpression(bool prenom, bool initiale);
// A guardian's civility, first names and name, an empty part left out with its blank.
std::string NomCompletResponsableImpression(uint32_t responsable);
// The title of a teacher's list, of a family's (the one guardian the list concerns, or both) and of its student.
std::string TitreListeRencontresProfesseur(uint32_t professeur);
std::string TitreListeRencontresFamille(uint32_t responsable1, uint32_t responsable2, uint32_t eleve);

// ---- The teachers' rooms ---------------------------------------------------------------------------------------

enum class GenreLigneImpSalle : uint8_t { Entete = 0, Professeur = 1, Blanche = 2 };

struct TLigneImpSalleRencontre {
    GenreLigneImpSalle Genre = GenreLigneImpSalle::Blanche;
    uint32_t Professeur = 0;
    // The teacher's name and room; on a heading the two column titles, or the room label in Nom.
    std::string Nom, Salle;
};

// A blank row, a heading and one teacher.
constexpr uint32_t LignesMinimumSallesRencontre = 3;

struct TProfesseurSalleImp {
    uint32_t Professeur = 0;
    uint32_t Salle = 0; // 0: no room in the session
    std::string Nom, NomSalle;
};

struct TOptionsImpSalles {
    bool UneListeParSalle = false;
    bool UneListeParPage = true;
};

// The rows for pages of `lignesParPage` (at least LignesMinimumSallesRencontre), the teachers taken in their
// order (by room when one list per room); `affectations` the room's teachers over the sessions.
std::vector<TLigneImpSalleRencontre> LignesImpSallesProfesseurs(const std::vector<TProfesseurSalleImp>& professeurs,
                                                       const TOptionsImpSalles& options, uint32_t lignesParPage,
                                                       const std::function<uint32_t(uint32_t salle)>& affectations);
// The teachers of the session with their room, by name then (one list per room) by room name, teachers without
// a room first; their names in the form given.
std::vector<TProfesseurSalleImp> ProfesseursSallesSession(const std::vector<uint32_t>& professeursParNom,
                                                          uint32_t session, bool parSalle, int32_t formeNom);
