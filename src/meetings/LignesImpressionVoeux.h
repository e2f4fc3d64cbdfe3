#pragma once

// The printed rows of the parents' wishes, without windows: one row per printed line of every page, blank rows
// included, laid out on the page's capacity (the report's rows per page). The lists of wishes are built here;
// the information sheets to be filled in by the families use the same rows and page routines.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TLigneRencontre;

enum class GenreLigneImpVoeu : uint8_t {
    Blanche,
    TitreListe, // the title of a list, over the blank row under it
    Colonnes1,  // the two rows of column headers
    Colonnes2,
    Liste,      // one wish
    Entete,     // the rows of an information sheet
    Legende,
    Fiche,
    Grille
};

struct TLigneImpVoeu {
    GenreLigneImpVoeu Genre = GenreLigneImpVoeu::Blanche;
    std::string Texte;
    uint32_t Responsable1 = 0, Responsable2 = 0;
    uint32_t Eleve = 0, Professeur = 0, Matiere = 0;
    uint8_t Etat = 3;
    uint8_t VoeuEleve = 1, VoeuProfesseur = 1;
    // 1 or 2: the wishes linked to that guardian; 3: all the student's.
    int32_t TypeResponsable = 1;
    int32_t PageFiche = 1, NombrePagesFiche = 1;
    int32_t NombreEnfants = 0;
    int32_t HauteurEntete = 0;
    bool AvecRappel = false;
};

// A title and its blank row, the two header rows, one wish, and the three rows a page break keeps: below it
// the title page of a list would hold no wish.
constexpr uint32_t LignesMinimumListesVoeux = 8;

class TLignesImpressionVoeux {
public:
    // `lignesParPage` at least 1.
    explicit TLignesImpressionVoeux(uint32_t lignesParPage);

    uint32_t LignesParPage() const { return FParPage; }
    uint32_t NombreLignes() const { return uint32_t(FLignes.size()); }
    // Rows already on the current page (0 at the top of a page).
    uint32_t LignesSurPage() const { return NombreLignes() % FParPage; }
    const std::vector<TLigneImpVoeu>& Lignes() const { return FLignes; }
    std::vector<TLigneImpVoeu>& Lignes() { return FLignes; }
    std::vector<TLigneImpVoeu> Prendre() { return std::move(FLignes); }

    // A line of that kind as every line starts.
    static TLigneImpVoeu NouvelleLigne(GenreLigneImpVoeu genre = GenreLigneImpVoeu::Blanche);
    // n lines of that kind appended.
    void AjouterLignes(uint32_t n, GenreLigneImpVoeu genre = GenreLigneImpVoeu::Blanche);
    void Ajouter(TLigneImpVoeu ligne) { FLignes.push_back(std::move(ligne)); }
    // Before n rows that go together: at the top of a page the two header rows first (with `entetes`); when the
    // n rows would reach the page's end, blank rows to its end and (with `entetes`) the headers again. True when
    // a page began or was broken.
    bool SautDePageSiNecessaire(uint32_t n, bool entetes);
    // Blank rows to the end of the page; none when it is full.
    void FinDeListe();

private:
    void AjouterEntetes();
    uint32_t FParPage;
    std::vector<TLigneImpVoeu> FLignes;
};

// The wishes of a student for the current session: 1 those linked to its first guardian, 2 to its second, 3 all;
// with the meetings module's filters, in the order of the parents' wishes display.
std::vector<TLigneRencontre> LignesVoeuxEleve(uint32_t eleve, int32_t type);

// Whether the lists show the student and guardians columns: several students in one list, or one student whose
// guardians are met apart, printed without one list per student.
bool AvecColonnesEleveVoeux(const std::vector<uint32_t>& eleves, bool uneListeParEleve);

// The lists of wishes of the students, in their order: one titled list per student (per invited guardian when
// met apart) with `uneListeParEleve` or for a single student whose family is met together, else one list for all
// without title.
std::vector<TLigneImpVoeu> ConstruireListesVoeux(const std::vector<uint32_t>& eleves, bool uneListeParEleve,
                                                 uint32_t lignesParPage);

// The title of a list: the guardian it belongs to in full (civility, first names, name), or the student's
// guardians as civility and name joined by " et "; then the student.
std::string TitreListeVoeux(uint32_t eleve, uint32_t responsable);
