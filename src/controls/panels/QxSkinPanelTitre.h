#pragma once

#include "controls/panels/QxPanelTitre.h"
#include "controls/base/QxSkinnable.h"
#include "controls/skin/PeintreSkin.h"

class TQxbsSkinData;

// The title banner in the program's skin: main banners take colour 5 and skin font 3, secondary ones
// colour 3 and skin font 5.
enum class EnumTypeTitre { TT_Principal, TT_Secondaire };

class TQxSkinPanelTitre : public TQxCustomPanelTitre, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinPanelTitre(QWidget* parent = nullptr);

    EnumTypeTitre TypeTitre() const { return FTypeTitre; }
    void SetTypeTitre(EnumTypeTitre type);

    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    EnumTypeTitre FTypeTitre = EnumTypeTitre::TT_Principal;
};

// Gives the rounded forms their banner (plain or skinned) at start-up.
void InscrireSkinPanelTitre();
