#pragma once

// A day column of a timetable grid: the courses of one resource (and of the resources bound to it) over the
// column's rows, a list of courses per row, the blocks cut from them, and a week-A/week-B occupancy cell per
// row. Also the maps between resource genres and grid kinds, the program-wide state of the timetable grids
// (bound-resource flags, cell colours), and small helpers that list windows share: a sort table of three
// text keys, its key builders, the end of a drag out of a list and the colours of its drag image.

#include "framework/containers/VokList.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "grid/Grille.h"
#include "grid/WinMulti.h"

#include <QtCore/QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class IGrilleJournees;
struct TCours;
class TCustomGrille;

// Grid kinds: 1 teacher, 2 group, 3 class, 4 part of class, 5 room, 6 student.
namespace TypeGrille {
constexpr uint8_t Aucun = 0, Professeur = 1, Groupe = 2, Classe = 3, Partie = 4, Salle = 5, Eleve = 6;
}

// Grid kinds 2..5 give genres 1..4, anything else 0 (the top bit is ignored); genres 0..4 give kinds 1..5,
// anything else 0.
uint8_t TypeGrilleVersGenre(uint8_t type);
uint8_t GenreVersTypeGrille(uint8_t genre);

// The program-wide state of the timetable grids, set at start-up.
struct TEtatGrilles {
    // Class and part columns include their bound resources, in the timetable-grid window and in the class
    // absences grid.
    bool ClassesLieesGrille = true;
    bool PartiesLieesGrille = true;
    bool ClassesLieesAbsences = true;
    bool PartiesLieesAbsences = true;
    // The cells' mark colour (the palette's first) and neutral colour.
    TColor CouleurMarque = clBlack;
    TColor CouleurNeutre = 0x808080;
    bool CoursCourantPlace = false;
};
// Null before the start-up and after the exit.
TEtatGrilles* EtatGrilles();
void InscrireEtatGrilles();
void TerminerEtatGrilles();

class TVokJourneeRessource : public TObject {
public:
    // Options: bit 0 normal courses, bit 1 the absence statuses, bit 2 leave out courses cancelled or
    // replaced in the shown weeks, bit 3 leave out replacement courses whose replacement is in state 1.
    static constexpr uint8_t OptionNormaux = 1, OptionAbsences = 2, OptionSansAnnules = 4, OptionSansRemplaces = 8;
    static constexpr int32_t NombreDispositions = 5;

    TVokJourneeRessource();
    ~TVokJourneeRessource() override;
    TVokJourneeRessource(const TVokJourneeRessource&) = delete;
    TVokJourneeRessource& operator=(const TVokJourneeRessource&) = delete;

    // The owning grid (not owned), which gives the places, the modes and the occupancy.
    TCustomGrille* Grille() const { return FGrille.data(); }
    void FixerGrille(TCustomGrille* grille);

    uint8_t Type() const { return FTypeGrille; }
    uint32_t Ressource() const { return FRessource; }
    uint8_t DemiSemaine() const { return FDemiSemaine; }
    const TypeDomaineHebdomadaire& Semaines() const { return FSemaines; }
    uint8_t ModeDate() const { return FModeDate; }
    double Date() const { return FDate; }
    bool Actif() const { return FActif; }
    uint8_t Options() const { return FOptions; }
    int32_t Disposition() const { return FDisposition; }

    // One stretch of a course a column shows: its first week place and its number of places.
    struct TOccurrence {
        uint32_t Cours = 0, Place = 0, Duree = 0;
    };
    // When set, the column shows these stretches only, in place of every course of its resource (the
    // planning of absences shows the places a course is lost on, not the whole day).
    std::function<std::vector<TOccurrence>()> OccurrencesImposees;

    // Clears the resource first when the kind changes.
    void FixerTypeGrille(uint8_t type);
    void FixerRessource(uint32_t ressource);
    // 3 is refused.
    void FixerDemiSemaine(uint8_t demi);
    void FixerPremierePlace(int32_t disposition, uint32_t place);
    void FixerPlacesParJour(int32_t disposition, uint32_t nombre);
    // No rebuild: the rows are made again for the layout in use.
    void FixerNombreLignes(int32_t disposition, uint32_t nombre);
    void FixerDate(double date);
    void FixerActif(bool actif);
    void FixerModeDate(uint8_t mode) { FModeDate = mode; }
    void FixerDomaine(const TypeDomaineHebdomadaire& semaines) { FSemaines = semaines; }
    void FixerOptions(uint8_t options) { FOptions = options; }
    uint32_t PremierePlace(int32_t disposition) const;
    uint32_t PlacesParJour(int32_t disposition) const;
    uint32_t NombreLignes(int32_t disposition) const;

    void Recalculer();
    void PositionnerBlocs();
    // After one course was placed, moved or taken off.
    void AjouterCours(uint32_t cours);
    void RetirerCours(uint32_t cours);

    TVokList& Blocs() { return FBlocs; }
    int32_t NombreBlocs() const { return FBlocs.Nombre(); }
    TBloc* Bloc(int32_t position) const;
    // The courses covering a row (from 0); empty outside.
    const TListeCardinaux& Ligne(uint32_t ligne) const;
    uint32_t OccupationA(uint32_t ligne) const { return ligne < FOccupationA.size() ? FOccupationA[ligne] : 0; }
    uint32_t OccupationB(uint32_t ligne) const { return ligne < FOccupationB.size() ? FOccupationB[ligne] : 0; }

private:
    struct TDisposition {
        uint32_t PremierePlace = 0;
        uint32_t PlacesParJour = 0;
        uint32_t NombreLignes = 0;
    };
    IGrilleJournees* GrilleJournees() const;
    TDisposition& Courante() { return FDispositions[static_cast<size_t>(FDisposition)]; }
    const TDisposition& Courante() const { return FDispositions[static_cast<size_t>(FDisposition)]; }
    void LibererLignes();
    void AllouerLignes();
    uint8_t StatutsMontres() const;
    uint32_t PlacesParJourGrille() const;
    uint32_t PlacesParSemaineGrille() const;
    bool MemeJour(uint32_t ligneA, uint32_t ligneB) const;
    void AjouterCoursDeRessource(uint8_t genre, uint32_t ressource);
    void AjouterSeancesComplexes(uint8_t genre, uint32_t ressource);
    // Whether course `cours`, as read in `c`, may be shown in the column, with its place in the week.
    bool CoursMontrable(const TCours& c, uint32_t cours, uint32_t& place, uint32_t& duree);
    void EntrerDansLignes(uint32_t cours, uint32_t place, uint32_t duree);
    void RetirerDesLignes(uint32_t cours);
    void FusionnerOccupation();
    void ConstruireBlocs(uint32_t premiere, uint32_t nombre, uint8_t demi);
    void MettreAJourCours(uint32_t cours, bool ajouter);
    void MettreAJourUnCours(uint32_t cours, bool ajouter);
    void MontrerEtRedessiner();

    // Forgotten when the grid goes first.
    QPointer<TCustomGrille> FGrille;
    uint8_t FTypeGrille = 0;
    uint32_t FRessource = 0;
    uint8_t FDemiSemaine = 2;
    TypeDomaineHebdomadaire FSemaines;
    std::array<TDisposition, NombreDispositions> FDispositions{};
    int32_t FDisposition = 0;
    uint8_t FModeDate = 0;
    double FDate = 0;
    bool FActif = true;
    uint8_t FOptions = 0;
    TVokList FBlocs;
    std::vector<TListeCardinaux> FLignes;
    std::vector<uint32_t> FOccupationA, FOccupationB;
};

// Merges a cell of a resource's occupancy into a column's: an empty cell takes the value, another value
// makes it "several" (0xFFFFFF); the flags keep the greater.
uint32_t FusionnerCaseOccupation(uint32_t colonne, uint32_t ressource);

// ---- The sort table of list windows: three keys of at most 40 characters, an object number, a spare value.
// Index 1: the keys in the French order, case ignored; index 2: the object, unique; index 3: the keys
// lowered, by character codes, descending.
#pragma pack(push, 1)
struct TArticleTri {
    uint8_t Cle1[41];
    uint8_t Cle2[41];
    uint8_t Cle3[41];
    uint32_t Objet;
    int32_t Libre;
};
#pragma pack(pop)
static_assert(sizeof(TArticleTri) == 131);
namespace IndexTri {
constexpr int32_t Cles = 1, Objet = 2, ClesDecroissantes = 3;
}
void CreerTableTri(TArticleTri*& table);
void DetruireTableTri(TArticleTri*& table);
// "yyyymmdd" as a key.
void CleDate(uint8_t (&cle)[41], double date);
// The first 40 characters of the text as a key.
void CleTexte(std::string_view texte, uint8_t (&cle)[41]);

// The end of a drag out of a list. Qt never clips the cursor, so there is nothing to give back.
void LibererCurseur();

// What decides the colours of the drag image of items dragged out of a list towards the timetable grid.
struct TSituationFantome {
    bool ListeEnGlisser = false;      // the list is dragging its items
    bool SourisSurListe = false;
    bool SurVoletSecondaire = false;  // the timetable-grid window is current and the mouse is over a pane past the first
    bool Consultation = false;
    TColor CouleurGlisserListe = 0;
};
void CouleursFantome(const TSituationFantome& situation, TColor& couleurImage, TColor& couleurFond);
