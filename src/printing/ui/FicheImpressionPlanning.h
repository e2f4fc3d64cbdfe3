#pragma once

#include "controls/forms/QxSkinFormImpression.h"
#include "printing/ui/ControlesDialoguesPlannings.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

// What the planning print dialogs share: the printer panel above their tabs, the tabs, the hours printed, the
// page title and footer, the schematic page, the font list and the buttons; and, each time the dialog shows,
// the printer read again, the options into the controls and the printer's fonts listed.
class TFicheImpressionPlanning : public TQxSkinFormImpression {
    Q_OBJECT

public:
    using TQxSkinFormImpression::TQxSkinFormImpression;

    TPanneauImprimante* PanelImprimante = nullptr;
    TQxbsSkinPageControl* PageControl = nullptr;
    TQxbsSkinComboBox *DebutHeure = nullptr, *FinHeure = nullptr;
    TQxbsSkinEdit *TitreDePage = nullptr, *PieddePage = nullptr;
    TVisualisation* Visualisation1 = nullptr;
    TQxbsSkinEdit* EditTailleNoms = nullptr;
    TQxbsSkinComboBox* NomDuFont = nullptr;
    TQxbsSkinButton* BtnPrevoir = nullptr;

    // The options of the kind printed into the controls; the printer's fonts into the font list.
    virtual void AffecterLesValeurs() = 0;
    virtual void NomDuFontRemplir() = 0;

protected:
    void showEvent(QShowEvent* e) override;

    // The printer panel and the tabs with their captions, in the client area; the tabs' pages in order.
    std::vector<QWidget*> CreerImprimanteEtOnglets(std::initializer_list<const char*> titres);
    // The buttons under the tabs: the tabs at `hautOnglets` and `hauteurOnglets` high, the buttons at
    // `yBoutons`, the client area 585 wide and `hauteurClient` high; the tab of the last preview shown.
    TBoutonsPlanning PlacerOngletsEtBoutons(int hautOnglets, int hauteurOnglets, int yBoutons, int hauteurClient);
    // The layout tab's schematic page at the left, `hauteurPage` high, A4 in landscape or portrait; the margins
    // group at (212, 3): top, bottom, left, right edits in centimetres of `entiers` digits; and the orientation
    // group under it, `hauteurOrientation` high, returned.
    TQxSkinGroupBox* OngletMiseEnPage(QWidget* mise, int hauteurPage, bool paysage, int entiers,
                                      int hauteurOrientation, const std::array<TQxbsSkinEdit**, 4>& marges);
    // The orientation radio of the printer's orientation checked, then `appliquer(portrait)`.
    static void OrientationImprimante(TQxSkinRadioButton* portrait, TQxSkinRadioButton* paysage,
                                      const std::function<void(bool portrait)>& appliquer);
};
