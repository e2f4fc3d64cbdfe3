#pragma once

#include "framework/base/Exception.h"
#include "printing/ImpressionOptions.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QPainter;
class TProprietes;

// Printable objects and the blocks of a page they draw into. A printable hands out elements one at a time; the
// report (printing/ImpressionRapport.h) lends it a block of the page for each, and opens pages when a block does
// not fit. Lengths are printer pixels of the page drawn on.

// The print could not go on.
class EExceptionImpression : public Exception {
public:
    using Exception::Exception;
};
// A print that cannot be done, the user to be told why.
class EExceptionImpressionAnnoncee : public EExceptionImpression {
public:
    using EExceptionImpression::EExceptionImpression;
};
// The user stopped the print: it ends quietly.
class EExceptionImpressionInterruption : public EExceptionImpressionAnnoncee {
public:
    using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
};

// A rectangle as the printer takes it: right and bottom are one past the last column and row.
struct TRectImp {
    int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
    int32_t Largeur() const { return Droite - Gauche; }
    int32_t Hauteur() const { return Bas - Haut; }
    QRect EnQRect() const { return QRect(Gauche, Haut, Largeur(), Hauteur()); }
    bool operator==(const TRectImp&) const = default;
};

// The columns of a block; the grid printables give the layout.
class TColonnesImprimable {
public:
    virtual ~TColonnesImprimable() = default;
    virtual int32_t NombreColonnes() = 0;
    // The left edge of a column from the block's left edge.
    virtual int32_t PositionColonne(int32_t colonne) = 0;
    virtual int32_t LargeurColonne(int32_t colonne) = 0;
    virtual void FixerLargeur(int32_t largeur) { LargeurTotale = largeur; }

    int32_t LargeurTotale = 0;
};

// The one block of a report, lent for each element: a rectangle of the page, a line cursor and its columns.
class TBlocImpression {
public:
    static constexpr const char* TexteZoneTropPetite =
        "La zone d'impression déterminée par les paramètres d’impression (taille de police, marges …) n’est pas "
        "suffisamment grande pour imprimer les grilles d'emplois du temps définies.";

    // Only the report calls it.
    void Initialiser(QPainter* canevas, const TRectImp& rect);
    void AffecterColonnes(TColonnesImprimable* colonnes);
    // -1: the free height.
    void FixerHauteurLigne(int32_t hauteur);
    void FixerNombreLignes(int32_t n);
    int32_t NombreLignesRestantes() const;
    void AvancerLignes(int32_t n, bool compter);
    // Line 0 becomes the whole reserved zone at the bottom.
    void AllerEnZoneReservee();
    // A range of lines and columns; a negative column count runs to the block's right edge.
    void RectPlage(int32_t ligne, int32_t colonne, TRectImp& rect, int32_t nombreColonnes, int32_t nombreLignes) const;
    void RectCellules(int32_t premiereLigne, int32_t premiereColonne, TRectImp& rect, int32_t derniereColonne,
                      int32_t derniereLigne) const;
    void RectCellule(int32_t ligne, int32_t colonne, TRectImp& rect) const;
    void RectLignes(int32_t ligne, int32_t nombreLignes, TRectImp& rect) const;
    bool Contient(const TRectImp& rect) const;
    // The chosen sides (1 top, 8 right, 2 bottom, 4 left, 16 all); raises EExceptionImpressionAnnoncee when the
    // rectangle leaves the block.
    void Encadrer(const TRectImp& rect, uint8_t cotes);
    int32_t BasUtilise() const { return Rect.Haut + HauteurUtilisee; }
    int32_t HauteurLibre() const { return Hauteur - HauteurReserveeBas - HauteurUtilisee; }

    QPainter* Canevas = nullptr;
    TRectImp Rect;
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    int32_t HauteurReserveeBas = 0;
    int32_t HauteurLigne = 0;
    int32_t LignesComptees = 0;
    int32_t HauteurUtilisee = 0;
    TColonnesImprimable* Colonnes = nullptr;
};

// Bits of the flags a printable gives with the size of its next block.
namespace DrapeauxBloc {
constexpr uint8_t NouvellePage = 1, NouvelleLigne = 2, GarderHauteur = 4, Sauter = 8;
}

class TImprimable;

// What a report offers its printables.
class TRapportBase {
public:
    virtual ~TRapportBase() = default;
    virtual void AjouterImprimable(TImprimable* imprimable) = 0;
    virtual void RetirerImprimable(TImprimable* imprimable) = 0;
    // None when the block fits neither the row nor a new row of the page; raises EExceptionImpression while the
    // block is lent.
    virtual TBlocImpression* ReserverBloc(const TGouttieres* gouttieres, QSize taille, bool nouvelleLigne) = 0;
    virtual void LibererBloc(TBlocImpression*& bloc, bool restaurer) = 0;
    virtual void AjusterBasDeLigne(const TBlocImpression& bloc) = 0;
    // The size of one of columns × rows equal blocks of the body.
    virtual QSize TailleBlocs(int32_t colonnes, int32_t lignes, const TGouttieres* gouttieres) const = 0;
    virtual void NouvellePage() = 0;
    virtual void SupprimerDernierePage() = 0;
    // No block was placed on the page being composed.
    virtual bool PageVierge() const = 0;
    virtual void InitialiserProgression(int32_t n) = 0;
    virtual void Progresser() = 0;
};

class TImprimable {
public:
    // Joins the report.
    explicit TImprimable(TRapportBase& rapport);
    virtual ~TImprimable();
    TImprimable(const TImprimable&) = delete;
    TImprimable& operator=(const TImprimable&) = delete;

    TOptionsImprimable& Options() { return *FOptions; }
    const TOptionsImprimable& Options() const { return *FOptions; }
    void AffecterOptions(std::unique_ptr<TOptionsImprimable> options);
    TRapportBase& Rapport() { return FRapport; }

    // Prints every element into the report's pages; whether anything was drawn.
    bool Imprimer();
    bool ResteAImprimer();

    // ---- what a printable gives ----
    // Draws the current element; whether it was drawn.
    virtual bool ImprimerElement(TBlocImpression& bloc, bool debutPage) = 0;
    virtual void ImprimerRenvois(TBlocImpression& bloc, bool tousLesRenvois);
    virtual void DimensionnerBloc(bool debutPage, bool renvois, QSize& taille, uint8_t& drapeaux);
    virtual void HauteurPiedBloc(TBlocImpression& bloc, int32_t& hauteur, int32_t& nombre);
    virtual void ImprimerPiedBloc(TBlocImpression& bloc);
    virtual void Commencer();
    // Back to the first element.
    virtual void Reinitialiser() {}
    virtual void ElementSuivant() = 0;
    virtual bool EstTermine() { return true; }
    virtual bool RenvoisEnAttente() { return false; }
    virtual bool RenvoisDus();
    // The heading at the top of each page; moves the body's origin down and shortens its height by what it used.
    virtual void ImprimerEntetePage(TBlocImpression& bloc, QPoint& origine, QSize& taille);
    // From and into the nested set "OptionsImprimable" of the set given.
    virtual void ChargerOptions(const TProprietes& proprietes);
    virtual void EnregistrerOptions(TProprietes& proprietes) const;

    // ---- texts and rectangles, within the text margins ----
    // Alignments: vertical 0 top, 1 bottom, 2 centre; horizontal 0 left, 1 right, 2 centre.
    void EcrireTexte(QPainter& canevas, const TRectImp& rect, const QString& suffixe, bool raccourcir, uint8_t alignV,
                     uint8_t alignH, const QString& texte) const;
    // The font reduced to fit, not below the minimum height (0: the font's smallest size).
    void EcrireTexteAjuste(QPainter& canevas, const TRectImp& rect, const QString& suffixe, bool raccourcir,
                           uint8_t alignV, uint8_t alignH, int32_t hauteurMin, const QString& texte) const;
    void EcrireTexteVertical(QPainter& canevas, const TRectImp& rect, const QString& suffixe, bool raccourcir,
                             uint8_t alignV, uint8_t alignH, int32_t hauteurMin, const QString& texte) const;
    void AppliquerMargesTexte(TRectImp& rect) const;
    static void Reduire(TRectImp& rect, long double ratio);
    void FixerHauteurLignePolice(TBlocImpression& bloc, long double facteur) const;

private:
    std::unique_ptr<TOptionsImprimable> FOptions;
    TRapportBase& FRapport;
};
