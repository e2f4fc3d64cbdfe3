#pragma once

#include "framework/services/UtilitairesCouleur.h"
#include "printing/grids/ImpressionOptionsGrille.h"
#include "printing/grids/RenvoisCours.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;

// What a printed weekly grid shows and where each course goes in it. The coordinates choose the tranches
// (columns: days of a timetable, dates of a council planning) and the rows (the places of a day) from the
// courses of the grid and its options; the courses in the grid lay the courses out in blocks of overlapping
// courses, side by side in lanes, and hand them to the printable grid one after the other. Both are abstract:
// the timetable cells say what the tranches are, how they and the hours are named, which courses a grid holds,
// their colours and texts.

class TCoordsUtilesGrille {
public:
    TCoordsUtilesGrille();
    virtual ~TCoordsUtilesGrille();
    TCoordsUtilesGrille(const TCoordsUtilesGrille&) = delete;
    TCoordsUtilesGrille& operator=(const TCoordsUtilesGrille&) = delete;

    // The candidate tranches of the grid, in any order.
    virtual void ListerTranches(const TOptionsImprimableGrille& options, TypeArrayTranchesImp& tranches) = 0;
    // The start (genre 0) or end (genre 1) label of a place; unless forced, empty where that boundary carries
    // no label of its own.
    virtual std::string LibelleHoraire(int32_t genre, uint32_t place, bool forcer) = 0;
    virtual std::string LibelleTranche(TypeTrancheImp tranche, bool formeLongue) = 0;
    // The label of a block of places, when hours print by sequence.
    virtual std::string LibelleHeurePleine(int32_t numero);

    void Vider();
    void NoterCours(uint32_t debut, uint32_t duree);
    void NoterTranche(TypeTrancheImp tranche);
    // The printed tranches and rows, from the courses noted and the options; never past the places of a day of
    // the current base.
    void Calculer(const TOptionsImprimableGrille& options);

    int32_t NombreLignes() const { return static_cast<int32_t>(F->Lignes.size()); }
    int32_t NombreTranches() const { return static_cast<int32_t>(F->Tranches.size()); }
    uint32_t PlaceDeLigne(int32_t ligne) const { return F->Lignes[static_cast<size_t>(ligne)]; }
    // Rows carry no tranche: the default, 0 when negative.
    TypeTrancheImp TrancheDeLigne(TypeTrancheImp defaut, int32_t ligne) const;
    // -1 when not printed.
    int32_t IndiceLigne(uint32_t place) const;
    int32_t IndiceTranche(TypeTrancheImp tranche) const;
    // Only asked of a grid that has rows.
    uint32_t PremierePlace() const { return F->Lignes.front(); }
    uint32_t DernierePlace() const { return F->Lignes.back(); }
    // Whether the place starts otherwise than the row before it ends (true when not printed or first).
    bool FinDistincte(uint32_t place);
    bool AvecFinsDistinctes();
    // The printed tranches, ascending.
    const TypeArrayTranchesImp& Tranches() const { return F->Tranches; }

    void RecommencerBandes() { FIndiceBande = 0; }
    // The next band of rows printed under one start label and one end label; `drapeaux` 1 first, 4 middle,
    // 2 last, 3 the only band. False after the last.
    bool BandeSuivante(int32_t& premiere, int32_t& derniere, uint8_t& drapeaux, std::string& libelleFin,
                       std::string& libelleDebut);

protected:
    // The days `JourDebut` to `JourFin` of the options, within the school week of the current base.
    static void ListerJours(const TOptionsImprimableGrille& options, TypeArrayTranchesImp& tranches);

public:
    // The sets of a grid, reused by the next grid. Sorted, without duplicates.
    struct TTampons {
        std::vector<TypeTrancheImp> TranchesUtilisees;
        std::vector<uint32_t> PlacesOccupees;
        TypeArrayTranchesImp Tranches;
        std::vector<uint32_t> Lignes;
        TypeArrayTranchesImp Candidats;
        void Vider();
    };

private:
    std::unique_ptr<TTampons> F;
    int32_t FIndiceBande = 0;
};

// A placed course of a grid. The filler sets the first seven fields, the layout the others.
struct TPieceGrille {
    uint32_t Cours = 0;
    TypeTrancheImp Tranche = 0;
    uint32_t Debut = 0; // first place of the day
    uint32_t Duree = 1; // places
    int32_t Moitie = 0; // 0 the whole cell, 1 its first half (first alternation week), 2 its second
    uint32_t PremiereSemaine = 0;
    uint32_t Lien = 0; // courses of one link stay in one block and share a lane where they fit
    uint32_t Bloc = 0;
    bool Seul = false;
    uint32_t NombreCouloirs = 0;
    uint32_t Couloir = 0;
    bool AvecDebut = false;
    bool AvecFin = false;
    bool FinDistincte = false;
};

// Where a course prints: its column and first row (-1 when not printed), its rows, and its width and offset as
// fractions of the cell across the tranche.
struct TPositionCoursGrille {
    int32_t Colonne = -1;
    int32_t Ligne = -1;
    uint32_t NombreLignes = 0;
    long double Largeur = 1;
    long double Decalage = 0;
};

// The sizes of the hour labels drawn in the four corners of a course: top-left, top-right, bottom-left,
// bottom-right.
using TTaillesCoinsGrille = std::array<QSize, 4>;

constexpr uint32_t AucunCoursGrille = 0xFFFFFFFF;

class TCoursDansGrille {
public:
    TCoursDansGrille();
    virtual ~TCoursDansGrille();
    TCoursDansGrille(const TCoursDansGrille&) = delete;
    TCoursDansGrille& operator=(const TCoursDansGrille&) = delete;

    // The background and text colours of the current course.
    virtual void Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) = 0;
    // Adds the grid's courses (AjouterPiece); may stop after the first with `premierSeulement`.
    virtual void Remplir(const TOptionsImprimableGrille& options, bool premierSeulement) = 0;
    // The text pieces of the current course's block.
    virtual void Textes(const TOptionsImprimableGrille& options, TypeInfosCours& infos) = 0;
    // Fills the rectangle with the background colour, frames it with the painter's pen, then leaves the pen in
    // the text colour for the course's texts.
    virtual void DessinerFond(QPainter& canevas, const QRect& rect, const TOptionsImprimableGrille& options);
    // Marks drawn over the current course, clear of the hour labels already drawn in its corners.
    virtual void DessinerComplements(QPainter& canevas, const QRect& rect, TTaillesCoinsGrille& coins,
                                     const TOptionsImprimableGrille& options) = 0;

    // Blocks, lanes, the printed rows and tranches and the hours inside the courses; then rewinds.
    void Disposer(const TOptionsImprimableGrille& options);
    void Rembobiner() { FCourant = -1; }
    // The next course in the order they were added; false at the end.
    bool Suivant();
    bool EstVide() const { return FTampons->Pieces.empty(); }
    // AucunCoursGrille when no course is current.
    uint32_t CoursCourant() const;
    uint32_t DureeCourante() const { return PieceCourante().Duree; }
    TPositionCoursGrille Position() const;
    void LibellesHoraires(std::string& debut, std::string& fin, bool& finDistincte) const;

    // Printer pixels around an hour label inside a course.
    static int32_t MargeHoraires(const TOptionsImprimableGrille& options);
    // Sets the hours font on the painter, shrunk (not below its minimum) until the label fits its share of the
    // course, and answers the label's box.
    QSize MesurerLibelleHoraire(QPainter& canevas, const QRect& rect, const TOptionsImprimableGrille& options,
                                uint32_t duree, uint8_t style, const QString& texte);
    // One hour label in a corner (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) of the course, its
    // box kept in `coins`.
    void DessinerLibelleHoraire(QPainter& canevas, const QRect& rect, TTaillesCoinsGrille& coins,
                                const TOptionsImprimableGrille& options, uint32_t duree, uint8_t style,
                                TColor couleurTexte, TColor couleurFond, int32_t coin, const QString& texte);

    TCoordsUtilesGrille* Coordonnees() const { return FCoordonnees.get(); }
    const std::vector<TPieceGrille>& Pieces() const { return FTampons->Pieces; }
    const TPieceGrille& PieceCourante() const { return FTampons->Pieces[static_cast<size_t>(FCourant)]; }
    // The pieces' positions by tranche (tranche, start, course) and by block (block, half, first week, start,
    // duration), as the last layout sorted them.
    const std::vector<uint32_t>& OrdreParTranche() const { return FTampons->ParTranche; }
    const std::vector<uint32_t>& OrdreParBloc() const { return FTampons->ParBloc; }

protected:
    void FixerCoordonnees(std::unique_ptr<TCoordsUtilesGrille> coordonnees) { FCoordonnees = std::move(coordonnees); }
    void AjouterPiece(uint32_t cours, TypeTrancheImp tranche, uint32_t debut, uint32_t duree, int32_t moitie,
                      uint32_t premiereSemaine, uint32_t lien);

public:
    // The buffers of a grid's layout, reused by the next grid: a print lays out every grid of every resource.
    struct TTampons {
        std::vector<TPieceGrille> Pieces;
        std::vector<uint32_t> ParTranche, ParBloc;
        // Per lane, the half-open place intervals it holds.
        std::vector<std::vector<std::pair<uint32_t, uint32_t>>> Couloirs;
        void Vider();
    };

private:
    void DisposerBlocs();
    void DisposerCouloirs();
    void TerminerBloc(size_t premier, size_t fin, uint32_t couloirs);
    uint32_t Couloir(uint32_t debut, uint32_t fin, uint32_t& nombre);

    std::unique_ptr<TTampons> FTampons;
    std::unique_ptr<TCoordsUtilesGrille> FCoordonnees;
    int32_t FCourant = -1;
};

// ---- Availabilities ----

// The availability marks of one cell of a printed grid: per element, per kind (TypeDisponibiliteImp), whether
// the kind is present and its value (-1 when none; the occupation's value for impOccupation).
class TDisponibilitesImp {
public:
    explicit TDisponibilitesImp(uint32_t nombreElements);
    virtual ~TDisponibilitesImp();

    // An element past the cell's is never marked.
    bool EstMarque(TypeDisponibiliteImp genre, uint32_t element) const;
    bool LireOccupation(int32_t& valeur, uint32_t element) const;
    void Marquer(TypeDisponibiliteImp genre, uint32_t element);
    // Added to the occupation present, else the occupation.
    void CumulerOccupation(int32_t valeur, uint32_t element);

    const uint32_t NombreElements;

protected:
    struct TMarque {
        bool Present = false;
        int32_t Valeur = -1;
    };
    static constexpr size_t NombreGenres = 7;
    std::vector<std::array<TMarque, NombreGenres>> Elements;
};

// The cells of a grid, by printed tranche and row (the indexes of the grid's coordinates).
class TMatriceDisponibilites {
public:
    // No cell until Allouer.
    TMatriceDisponibilites(uint32_t tranches, uint32_t lignes);
    virtual ~TMatriceDisponibilites();
    TMatriceDisponibilites(const TMatriceDisponibilites&) = delete;
    TMatriceDisponibilites& operator=(const TMatriceDisponibilites&) = delete;

    virtual void Allouer(uint32_t elements);
    TDisponibilitesImp& Cellule(uint32_t tranche, uint32_t ligne) const;

    const uint32_t NombreTranches;
    const uint32_t NombreLignes;

protected:
    std::vector<std::vector<std::unique_ptr<TDisponibilitesImp>>> Cellules;
};

// ---- Grid sources ----

// The grids a printed timetable walks, one after the other: their course cells, availabilities and texts.
class TSourcesGrilles {
public:
    virtual ~TSourcesGrilles() = default;

    // The grids for the options, the first current; their number.
    virtual uint32_t Preparer(const TOptionsImprimableGrille& options) = 0;
    virtual void Liberer() = 0;
    virtual std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille& options) = 0;
    // 0 when no grid is current.
    virtual uint32_t NumeroGrille() const = 0;
    virtual bool Termine() const = 0;
    virtual void Suivante() = 0;
    virtual void Atteindre(uint32_t grille) = 0;
    virtual bool ChangementDeRessource() const = 0;
    // Null when the grid shows none.
    virtual std::unique_ptr<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille& options,
                                                                      const TCoordsUtilesGrille& coordonnees) = 0;
    virtual std::string AnnotationTranche(TypeTrancheImp tranche, int32_t jour, const TOptionsImprimableGrille& options) = 0;
    virtual std::string TitreTranche(TypeTrancheImp tranche, bool formeLongue, const TOptionsImprimableGrille& options) = 0;
    virtual std::string Titre(const TOptionsImprimableGrille& options, int32_t formatDate) = 0;
    virtual void NoterPage(int32_t page) = 0;
};

// Whether the source's current grid has no course.
bool GrilleVide(TSourcesGrilles& source, const TOptionsImprimableGrille& options);
