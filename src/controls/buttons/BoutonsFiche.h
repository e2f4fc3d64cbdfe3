#pragma once

#include <functional>

class QWidget;
class TQxFlatBoutonImage;

// The buttons at the top of a floating sheet: the cross that hides it, and the legend button, which stays
// down while the sheet's legend shows and runs `basculerLegende` at each click. Placed by the sheet.
struct TBoutonsFiche {
    TQxFlatBoutonImage* Fermer;
    TQxFlatBoutonImage* Legende;
};
TBoutonsFiche CreerBoutonsFiche(QWidget& fiche, std::function<void()> basculerLegende);
