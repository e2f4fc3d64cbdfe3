#pragma once

#include "printing/ImpressionImprimable.h"
#include "printing/grids/ImpressionContenuGrille.h"
#include "printing/grids/ImpressionFormatageCours.h"
#include "printing/grids/RenvoisCours.h"

#include <QtCore/QSize>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QFont;
class QPainter;
class TRapport;

// The printed timetable grid: the grids of a source, one per block of a report's pages, each with its frame
// (tranche titles, hour legends, notes, rules, half-board and break lines), its course blocks fitted by the
// content formatter, its footnotes at its foot or in footnote blocks, and its footer. The subclass draws the
// title, the availability marks and the footer lines.

// A grid block's columns: 0 the left legend, 1 to N the data columns, N + 1 an empty column ending the data,
// N + 2 the right legend.
class TColonnesImprimableGrille : public TColonnesImprimable {
public:
    int32_t NombreColonnes() override { return NbColonnes; }
    int32_t PositionColonne(int32_t colonne) override;
    int32_t LargeurColonne(int32_t colonne) override;
    void FixerLargeur(int32_t largeur) override;
    // N data columns sharing what the legends leave.
    void Repartir(int32_t n);

    int32_t LargeurGauche = 0;
    int32_t LargeurDroite = 0;
    int32_t LargeurCase = 0;
    int32_t NbColonnes = 1;
};

class TImprimableGrille : public TImprimable, public TImprimableFormatage {
public:
    // Takes over the source.
    TImprimableGrille(TRapport& rapport, std::unique_ptr<TSourcesGrilles> source);
    ~TImprimableGrille() override;

    TOptionsImprimableGrille* OptionsGrille() const { return FOptionsGrille.get(); }
    void AffecterOptionsGrille(std::unique_ptr<TOptionsImprimableGrille> options);
    TSourcesGrilles& Source() const { return *FSource; }
    TRenvoisCoursImp& Renvois() { return FRenvois; }
    TColonnesImprimableGrille& Colonnes() { return FColonnes; }
    int32_t NbGrillesPage() const { return FNbGrillesPage; }

    // ---- the printable's steps ----
    bool ImprimerElement(TBlocImpression& bloc, bool debutPage) override;
    void ImprimerRenvois(TBlocImpression& bloc, bool tousLesRenvois) override;
    void DimensionnerBloc(bool debutPage, bool renvois, QSize& taille, uint8_t& drapeaux) override;
    void Commencer() override;
    void Reinitialiser() override;
    void ElementSuivant() override;
    bool EstTermine() override;
    bool RenvoisEnAttente() override;
    void ImprimerEntetePage(TBlocImpression& bloc, QPoint& origine, QSize& taille) override;
    void ChargerOptions(const TProprietes& proprietes) override;
    void EnregistrerOptions(TProprietes& proprietes) const override;

    // ---- what a grid printable gives ----
    // Draws the grid's title at the top of the block and advances its used height.
    virtual void ImprimerTitre(TBlocImpression& bloc) = 0;
    // The lines written at the top of each page; none by default.
    virtual void LignesEntetePage(std::vector<std::string>& lignes);
    virtual void DessinerGrilleHorairesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees);
    virtual void DessinerGrilleHorairesEnColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees);
    // The availability marks, under the rules (first pass) and over them; the matrix may be null.
    virtual void DessinerDisponibilites(bool horairesEnLignes, bool premierePasse, TMatriceDisponibilites* matrice,
                                        TBlocImpression& bloc) = 0;
    // The footer lines under the grid and their columns.
    virtual int32_t NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, int32_t& colonnes);
    virtual void ImprimerPiedGrille(TBlocImpression& bloc, TCoursDansGrille& cours);

    // ---- for the subclasses, the print forms and the publication ----
    // n comment lines with the gap above them; 0 for none.
    int32_t HauteurLignesCommentaire(int32_t n) const;
    void DessinerGrille(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees);
    void DessinerCours(TCoursDansGrille& cours, QPainter& canevas, const TRectImp& rect);
    // The footnotes of the grids from the first number given to the last, as HTML table rows; empty when none
    // of them has any. The footnotes written are forgotten.
    void RenvoisEnHtml(const std::vector<uint32_t>& grilles, bool avecTitres, std::string& html);
    // Whether the grid being drawn is only measured (a pass to find room for its footnotes).
    bool EnMesure() const { return FEnMesure; }

    // ---- the content formatter's needs ----
    const TOptionsImprimable& OptionsFormatage() const override { return Options(); }
    bool TassementGouttieres() const override;
    int32_t MargesHorairesDansCours() const override;
    uint32_t NumeroRenvoiCours(const TypeInfosCours& pieces) override;

    // A block of the page and the grid drawn in it, for the footnote blocks placed at the same places.
    struct TEntreeBloc {
        uint8_t Drapeaux = 0;
        uint32_t Grille = 0;
    };
    const std::vector<TEntreeBloc>& Blocs() const { return FBlocs; }
    int32_t IndiceBloc() const { return FIndiceBloc; }

protected:
    TRapport& RapportGrille() { return FRapportGrille; }
    int32_t CompterGrillesPage();
    bool ImprimerRenvoisSousGrille(TBlocImpression& bloc, int32_t n);
    void DessinerAucunCours(QPainter& canevas, const TRectImp& rect, bool vertical);

private:
    enum class TEtatPasse : uint8_t { Aucun, Reprendre, Fait };
    // One drawing of the grid with i footnote lines reserved at its foot.
    TEtatPasse Passe(TBlocImpression& bloc, TCoursDansGrille& cours, int32_t i, int32_t& f, int32_t p,
                     int32_t colonnesPied);
    void EmpilerBloc(QSize taille, uint8_t drapeaux, uint32_t grille);
    void DepilerBloc();
    void ViderBlocs();

    // ---- the frame ----
    void FixerPoliceLegendes(QPainter& canevas, int32_t hauteur) const;
    void EnteteTranches(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool bas);
    // Long or short titles and their height for a reference cell.
    void FormeTitresTranches(QPainter& canevas, const TRectImp& reference, const TCoordsUtilesGrille& coordonnees,
                             bool& longue, int32_t& hauteur);
    void LegendeHoraires(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool droite);
    void LibelleDemiBande(QPainter& canevas, const TRectImp& rect, const QString& texte, bool haut, bool deux,
                          bool droite);
    static void Graduer(QPainter& canevas, const TRectImp& rect, bool droite, bool avecBas);
    void LegendeDebutFin(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool droite);
    void LegendeSequences(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool droite);
    void LegendeTranches(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool droite);
    void EnteteHoraires(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool bas);
    int32_t NiveauxHoraires(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool bas);
    void EnteteHorairesSurGrille(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool bas);
    void EnteteSequences(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool bas);
    void AnnotationsTranches(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees);
    void EcrireFiligrane(QPainter& canevas, const TRectImp& rect, const QString& texte, bool vertical);
    void Quadriller(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool toutesVerticales,
                    bool toutesHorizontales);
    void DisponibilitesEtRegles(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool horairesEnLignes);
    // Places per sequence, 1 when none is given.
    uint32_t PlacesParSequence() const;
    bool DebutSequence(uint32_t place) const;
    bool RegleSequence(uint32_t place) const;
    uint32_t EtendueSequence(uint32_t place, uint32_t dernierePlace) const;

    // Measures of the frame's texts, kept for the whole print: every grid of a print names the same days and
    // hours.
    int32_t HauteurAjustee(QPainter& canevas, const TRectImp& rect, const QString& texte);
    int32_t LargeurTexte(QPainter& canevas, const QString& texte);
    static uint8_t StyleDePoliceCadre(const QFont& police);

    // What the layout of a grid's course blocks gives, kept while its passes run: the texts of each course
    // and the fitted layout for the rectangle and corners it was found for.
    struct TCoursCalcule {
        bool TextesLus = false;
        TypeInfosCours Pieces;
        struct TSolution {
            TRectImp Rect;
            TCoinsFormatage Coins;
            TypeSolutionFormatImp Solution;
        };
        std::vector<TSolution> Solutions;
    };

    std::unique_ptr<TOptionsImprimableGrille> FOptionsGrille;
    TColonnesImprimableGrille FColonnes;
    std::unique_ptr<TSourcesGrilles> FSource;
    int32_t FNbGrillesPage = 0;
    TRenvoisCoursImp FRenvois;
    std::vector<TEntreeBloc> FBlocs;
    QSize FTailleBloc;
    int32_t FIndiceBloc = 0;
    bool FRenvoiTronqueSignale = false;
    TRapport& FRapportGrille;

    bool FEnMesure = false;
    std::vector<TCoursCalcule> FCoursCalcules;
    size_t FIndiceCours = 0;
    std::unordered_map<std::string, int32_t> FMesures;
};
