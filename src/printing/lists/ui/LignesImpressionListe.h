#pragma once

// What the resource list prints share: their row table (a temporary record table whose first field is the
// rank, its only index, unique), the short strings of its records, the cell of a row as the print shows it,
// and the cell routines drawn from those cells.

#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"
#include "printing/lists/VclQrBande.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <string_view>

class TFicheImpListe;

// A short string of at most N characters: a length byte then Windows-1252 characters.
template <size_t N>
struct TChaineImp {
    uint8_t Octets[N + 1];
};
void EcrireChaineImp(uint8_t* champ, size_t largeur, std::string_view utf8);
std::string LireChaineImp(const uint8_t* champ);
template <size_t N>
void Ecrire(TChaineImp<N>& champ, std::string_view utf8)
{
    EcrireChaineImp(champ.Octets, N, utf8);
}
template <size_t N>
std::string Lire(const TChaineImp<N>& champ)
{
    return LireChaineImp(champ.Octets);
}

// The rows of one print, freed with it; TLigne is a packed record starting with `uint32_t Rang`.
template <class TLigne>
class TTableLignesImpression {
public:
    TTableLignesImpression() = default;
    ~TTableLignesImpression() { Liberer(); }
    TTableLignesImpression(const TTableLignesImpression&) = delete;
    TTableLignesImpression& operator=(const TTableLignesImpression&) = delete;

    void Creer()
    {
        Liberer();
        XiCreerTable(FTable, -1, sizeof(TLigne), 1);
        XiDefinirIndex(FTable, 1, 1, true);
        XiDefinirCle(FTable, 1, 1, &FTable->Rang, sizeof(uint32_t), ComparerCardinaux);
    }
    void Liberer()
    {
        XiDetruireTable(FTable);
        FTable = nullptr;
    }
    bool Existe() const { return FTable != nullptr; }
    // The work record emptied, to be filled then added.
    TLigne& Nouvelle()
    {
        std::memset(static_cast<void*>(FTable), 0, sizeof(TLigne));
        return *FTable;
    }
    bool Ajouter(uint32_t rang)
    {
        FTable->Rang = rang;
        return XiAjouter(FTable);
    }
    uint32_t Nombre() const { return FTable != nullptr ? XiNombreArticles(FTable) : 0; }
    // Row n (from 1) in rank order; nil past the last.
    const TLigne* Ligne(uint32_t n) const
    {
        return FTable != nullptr && n >= 1 && XiAllerALaPosition(FTable, 1, n) ? FTable : nullptr;
    }

private:
    TLigne* FTable = nullptr;
};

// A print's content made the one its list's sort reaches, for as long as the guard lives.
template <class TContenu>
class TContenuImpressionInscrit {
public:
    TContenuImpressionInscrit(TContenu*& inscrit, TContenu& contenu) : FInscrit(inscrit), FAncien(inscrit)
    {
        FInscrit = &contenu;
    }
    ~TContenuImpressionInscrit() { FInscrit = FAncien; }
    TContenuImpressionInscrit(const TContenuImpressionInscrit&) = delete;
    TContenuImpressionInscrit& operator=(const TContenuImpressionInscrit&) = delete;

private:
    TContenu*& FInscrit;
    TContenu* FAncien;
};

// A data cell as printed: its text, colour, boldness and alignment (FormatTexteBande).
struct TCelluleListeImp {
    std::string Texte;
    TColor Couleur = clBlack;
    bool Gras = false;
    uint16_t Alignement = FormatTexteBande::Gauche;
};

// A text column of a print: its name, the row's text and its alignment (FormatTexteBande).
template <class TLigne>
struct TColonneTexteImp {
    const char* Nom;
    std::string (*Texte)(const TLigne&);
    uint16_t Alignement;
};
template <class TLigne, size_t N>
const TColonneTexteImp<TLigne>* ChercherColonneTexte(const TColonneTexteImp<TLigne> (&colonnes)[N],
                                                     const std::string& nom)
{
    for (const TColonneTexteImp<TLigne>& c : colonnes)
        if (nom == c.Nom)
            return &c;
    return nullptr;
}

// The cell of a column for the current row of a form: nothing when the form has no routine for it.
using TCelluleColonneImp = std::function<bool(const std::string& nomColonne, TCelluleListeImp& cellule)>;

// The standard routine of a text column: the title cell on the title line, the row's cell on a read line.
TDessinColonne RoutineCelluleListe(const TFicheImpListe& fiche, const std::string& nomColonne,
                                   TCelluleColonneImp cellule);
// The title cell of a computed title: silver, bold black centred, cut with ".", four borders.
void DessinerTitreCalcule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const std::string& titre);
// A picture cell: white, and on a marked row the letter "X" in black and white, else the picture in a square
// of the cell's height centred; four borders.
void DessinerMarqueImage(TFicheImpListe& fiche, TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                         bool marque, const char* image);

// The records of a list window's selection whose codes name no component (a class's part, a group's class
// or part: the code's high 16 bits).
std::set<uint32_t> RessourcesSelectionnees(uint8_t genreAffichage);

// The marker of a part's row: fuchsia when its partition has the default colour, lime otherwise.
TColor CouleurMarquePartie(uint32_t partition);

// The name of the family type chosen for the current workgroup and a display genre, else "WinAffFamilleFamille".
std::string TitreFamilleListe(uint8_t genreAffichage);
