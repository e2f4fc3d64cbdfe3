/*
 * Runs the in-place date entry on a list cell: the cell's grid rectangle is taken in viewport
 * coordinates and handed to SaisirDate, which returns when the entry ends. Without a list or a
 * cell rectangle, nothing opens.
 */
#include "controls/calendar/SaisieDateListe.h"

#include "controls/lists/VclListe.h"

#include <utility>

bool SaisirDateDansListe(TVokCustomList* liste, int32_t colonne, int32_t ligne, double& date,
                         uint8_t& fin, double dateMin, double dateMax, bool avecBouton, TFiltreTouches filtre)
{
    fin = 0;
    if (liste == nullptr)
        return false;
    QRect rectangle = liste->RectangleCellule(colonne, ligne);
    if (rectangle.isEmpty())
        return false;
    rectangle.setHeight(liste->HauteurLigneGrille(ligne) + 1);
    bool modifie = false;
    const bool valide =
        SaisirDate(liste->viewport(), rectangle, date, modifie, dateMin, dateMax, avecBouton, false, std::move(filtre));
    // The end flags outlive the field, so they can still be read here.
    fin = EtatSaisieEnPlaceDate();
    return valide;
}
