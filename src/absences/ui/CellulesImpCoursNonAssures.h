#pragma once

// What the prints of courses not held (by class, by teacher) share: a row's cell as its colours and styles say,
// with the co-teaching picture, the reason's colour square and the status picture where the print wants them;
// and the form under its options frame with its columns by weight and the period above the table.

#include "absences/LignesImpCoursNonAssures.h"
#include "printing/lists/LargeursPonderees.h"
#include "printing/lists/VclQrBande.h"
#include "printing/ui/CadreOptionsImpression.h"

#include <QtGui/QPainter>

#include <cstdint>
#include <string>
#include <vector>

class QRect;
class TQRVCLReport;

struct TCelluleImpNonAssure {
    std::string Texte;
    uint32_t Fond = 0xFFFFFF, CouleurTexte = 0;
    bool Gras = false, Italique = false;
    // The co-teaching picture in a square of the row's height: 0 none, 1 before the text, 2 at the right end.
    uint8_t CoEnseignement = 0;
    // The reason's colour in a square before the text.
    bool CarreMotif = false;
    uint32_t CouleurMotif = 0xFFFFFF;
    // The status's picture centred in place of its text (none for an empty text).
    bool ImageStatut = false;
    uint16_t Alignement = FormatTexteBande::Gauche;
    uint8_t Bordures = BorduresBande::Toutes;
};

// Cell c of a row, its texts and colours; title rows centred.
template <size_t N>
TCelluleImpNonAssure CelluleDeLigneImpNonAssure(const TLigneImpCellules<N>& l, size_t c, uint16_t alignement)
{
    TCelluleImpNonAssure r;
    r.Texte = l.Textes[c];
    r.Fond = l.Fonds[c];
    r.CouleurTexte = l.CouleursTexte[c];
    r.Gras = l.Gras[c];
    r.Italique = l.Italique[c];
    r.Alignement = l.Genre == 0 ? FormatTexteBande::Centre : alignement;
    return r;
}

// Drawn with the report's font one point smaller, all restored after.
void DessinerCelluleImpNonAssure(TQRVCLBande& bande, const TQRVCLReport& rapport, QPainter& canevas,
                                 const QRect& rect, const TCelluleImpNonAssure& cellule);

// The panel's black and white and the colours of the program's first skin.
TAspectImpNonAssure AspectImpNonAssure(bool noirEtBlanc);

// The period of the absence displays above the report's fixed row (DessinerPeriodeAbsences), raised less under a
// header without its page number and date.
void DessinerPeriodeImpNonAssure(TQRVCLBande& bande, QPainter& canevas, const QRect& rangee, bool entete,
                                 bool dateOuNumero);

template <class TLigne>
class TFicheImpCellulesNonAssurees : public TFicheImpLignesAvecOptions<TLigne> {
public:
    using TFicheImpLignesAvecOptions<TLigne>::TFicheImpLignesAvecOptions;

    // The columns of the last page defined (cells), and their widths in tenths of a millimetre.
    const std::vector<size_t>& Colonnes() const { return FColonnes; }
    const std::vector<double>& Largeurs() const { return FLargeurs; }

protected:
    // A print's rows are built: its page capacity and the header's flags noted for the cells.
    void NoterPage(uint32_t capacite, bool entete, bool dateOuNumero)
    {
        FCapacite = capacite;
        FEntete = entete;
        FDateOuNumero = dateOuNumero;
    }
    // The band's columns of those cells sharing the printable width by weight; the first draws the period above
    // the fixed row when `periode`.
    void DefinirColonnesPonderees(TQRVCLBande& bande, std::vector<size_t> cellules, const std::vector<int32_t>& poids,
                                  bool periode)
    {
        bande.ViderColonnes();
        FColonnes = std::move(cellules);
        FLargeurs = LargeursPonderees(this->Rapport().LargeurImprimable, poids);
        for (size_t rang = 0; rang < FColonnes.size(); ++rang)
            bande.AjouterColonne(0, 255, FLargeurs[rang],
                                 [this, rang, periode](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat,
                                                       QPainter& canevas, QRect& rect) {
                                     if (etat.LigneFixe) {
                                         if (ligne == 0 && rang == 0 && periode)
                                             DessinerPeriodeImpNonAssure(b, canevas, rect, FEntete, FDateOuNumero);
                                         return;
                                     }
                                     if (etat.LigneLue && this->FCourante != nullptr && this->FCourante->Genre != 4)
                                         DessinerCellule(b, canevas, rect, *this->FCourante, FColonnes[rang]);
                                 });
    }
    // A cell of a row read (not a blank filler).
    virtual void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const TLigne& ligne,
                                 size_t cellule) = 0;
    // The row's bottom border under its first columns: it ends its group or its page.
    bool FinDeBloc(const TLigne& ligne) const
    {
        const size_t numero = size_t(&ligne - this->FLignes.data()) + 1;
        return ligne.FinDeGroupe || (FCapacite > 0 && numero % FCapacite == 0);
    }

private:
    uint32_t FCapacite = 0;
    bool FEntete = true, FDateOuNumero = true;
    std::vector<size_t> FColonnes;
    std::vector<double> FLargeurs;
};
