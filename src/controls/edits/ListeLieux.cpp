/*
 * Fills a combo box with a "none" entry and the places in label order, and selects a place in it.
 * Both functions read the same index, so a place's offset there plus one is its item; a change to
 * the order in one must be made in the other.
 */
#include "controls/edits/ListeLieux.h"

#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinLieu.h"

#include <algorithm>

namespace liste_lieux {

// The index of the places by label.
constexpr int32_t IndexLibelle = 3;

} // namespace liste_lieux

void RemplirListeLieux(TQxbsSkinComboBox* liste)
{
    if (liste == nullptr)
        return;
    liste->clear();
    liste->addItem(QString::fromStdString(TraduireCle("WinConstAucun")));
    for (uint32_t lieu : cadre::NumerosDansIndex(TableLieu, liste_lieux::IndexLibelle))
        liste->addItem(QString::fromStdString(LibelleLieu(lieu)));
}

void SelectionnerLieu(uint32_t lieu, TQxbsSkinComboBox* liste)
{
    if (liste == nullptr)
        return;
    // Item 0 also stands for a number missing from the index; the third place, at offset 2, is
    // item 3.
    int32_t indice = 0;
    if (lieu != 0) {
        const std::vector<uint32_t> lieux = cadre::NumerosDansIndex(TableLieu, liste_lieux::IndexLibelle);
        const auto it = std::find(lieux.begin(), lieux.end(), lieu);
        if (it != lieux.end())
            indice = static_cast<int32_t>(it - lieux.begin()) + 1;
    }
    liste->setCurrentIndex(indice);
}
