/*
 * Fills the popup menu of a list column's title, opens it under that title and sends the picked
 * item's tag to the main screen. OuvrirMenuTitreListe picks one of two fillers, and each item they
 * add ends in Choisir. Tag 0 is the fixed first item and higher tags follow the order of the data.
 */
#include "lists/ui/MenusTitresListes.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Familles.h"

#include <QtCore/QPointer>

#include <algorithm>

namespace menus_titres_listes {

QPointer<TQxPopupMenu> MenuOuvert;

void Choisir(bool familles, int32_t tag)
{
    // The callback is looked up at the click, not when the menu is filled; an unset one makes the
    // choice do nothing.
    const CrochetsMenusTitresListes& k = CrochetsDesMenusTitresListes();
    const auto& choisir = familles ? k.ChoisirFamille : k.ChoisirPeriodeSession;
    if (choisir)
        choisir(tag);
}

} // namespace menus_titres_listes
namespace mtl = menus_titres_listes;

CrochetsMenusTitresListes& CrochetsDesMenusTitresListes()
{
    static CrochetsMenusTitresListes crochets;
    return crochets;
}

void RemplirMenuFamilles(TQxPopupMenu& menu, uint8_t genreFamille)
{
    menu.clear();
    menu.Ajouter(TexteTraduit("FicPerCnsNouveau"), [] { mtl::Choisir(true, 0); });
    if (cadre::Article<TFamille>(TableFamille) == nullptr)
        return;
    // The loop reads names from the current record, so the guard puts the family table back where
    // it was.
    XiPositionGuard garde(cadre::Article<TFamille>(TableFamille));
    const uint32_t n = NombreFamillesDeGenre(genreFamille);
    for (uint32_t i = 1; i <= n; ++i)
        if (FamilleDeGenreExiste(i, genreFamille)) {
            // The tag is the rank, not the item's place: if rank 2 fails the test, the items carry
            // 0, 1, 3.
            const int32_t tag = static_cast<int32_t>(i);
            menu.Ajouter(QString::fromStdString(NomFamilleCourante()), [tag] { mtl::Choisir(true, tag); });
        }
}

void RemplirMenuPeriodesSession(TQxPopupMenu& menu)
{
    menu.clear();
    menu.Ajouter(TexteTraduit("FicPerCnsTous"), [] { mtl::Choisir(false, 0); });
    const auto& noms = CrochetsDesMenusTitresListes().NomsPeriodesSession;
    if (!noms)
        return;
    int32_t tag = 0;
    for (const std::string& nom : noms()) {
        const int32_t t = ++tag;
        menu.Ajouter(QString::fromStdString(nom), [t] { mtl::Choisir(false, t); });
    }
}

void OuvrirMenuTitreListe(TQxSkinListe& liste, const std::string& colonne, bool familles, uint8_t genreFamille)
{
    TQxPopupMenu menu(&liste);
    if (familles)
        RemplirMenuFamilles(menu, genreFamille);
    else
        RemplirMenuPeriodesSession(menu);
    // At the top-left corner of the column's cell just under the title rows.
    TVokStringList* l = liste.Liste();
    // A TopRow of 0 with one fixed row gives row 1, below the titles.
    const int32_t ligne = std::max(l->TopRow(), l->FixedRows());
    const int32_t position = liste.PositionColonneNommee(colonne);
    const QRect cellule = liste.RectangleCellule(std::max(position - 1, 0), ligne);
    const QPoint ecran = l->viewport()->mapToGlobal(cellule.topLeft());
    // The menu lives on the stack, so the pointer is set just for the duration of Popup.
    mtl::MenuOuvert = &menu;
    menu.Popup(ecran.x(), ecran.y());
    mtl::MenuOuvert = nullptr;
}

TQxPopupMenu* MenuTitreListeOuvert() { return mtl::MenuOuvert.data(); }
