/*
 * Prepares tick lists, dropping whatever columns they had so that the caller adds its own
 * afterwards, and draws their tick.
 */
#include "publication/ui/ControlesPublication.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/ImagesRessources.h"

#include <QtGui/QImage>

void PreparerListeACoches(TQxSkinListe& liste, uint8_t options, int32_t lignesFixes)
{
    TVokStringList& l = *liste.Liste();
    l.SetVokOptions(options);
    l.SetFixedRows(lignesFixes);
    l.SetDefaultRowHeight(18);
    liste.SupprimerColonnes();
}

void DessinerCocheVerte(QPainter& peintre, const QRect& cellule)
{
    // Loaded at the first drawing and then shared by later calls.
    static const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    DessinerGraphiqueCentre(coche, peintre, cellule);
}
