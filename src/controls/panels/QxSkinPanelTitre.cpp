/*
 * Colours a title banner from the skin aspect its type selects, and registers the function that
 * builds banners for rounded forms. AppliquerSkinData is reached from the skin delegate or from
 * SetTypeTitre, and paintEvent looks for a skin before painting when none is active.
 */
#include "controls/panels/QxSkinPanelTitre.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/Crochets.h"

TQxSkinPanelTitre::TQxSkinPanelTitre(QWidget* parent)
    : TQxCustomPanelTitre(parent),
      TSkinnableDelegue<TQxCustomSkinnable>(this, [this](TQxbsSkinData* skin) { AppliquerSkinData(skin); })
{
    SetParentRayonCourbure(false);
    SetParentCoinsArrondis(false);
}

void TQxSkinPanelTitre::SetTypeTitre(EnumTypeTitre type)
{
    FTypeTitre = type;
    // Without an active skin the type is only stored; the next AppliquerSkinData reads it.
    if (FSkin.EstActif())
        AppliquerSkinData(FSkin.QxSkinData());
}

void TQxSkinPanelTitre::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const TGenreSkin genre =
        FTypeTitre == EnumTypeTitre::TT_Principal ? TGenreSkin::TitrePrincipal : TGenreSkin::TitreSecondaire;
    SetColor(AspectSkin(*skin, genre).Couleur(TPartieSkin::Fond));
    // Whatever UseSkinFont says.
    const TColor couleur = PoliceAspectSkin(*this, *skin, genre);
    if (CouleurPolice() != couleur)
        SetCouleurPolice(couleur);
}

void TQxSkinPanelTitre::paintEvent(QPaintEvent* e)
{
    // Without skin of its own, it takes the one of its nearest skinned parent.
    if (!FSkin.EstActif())
        FSkin.ChercherSkinData();
    TQxCustomPanelTitre::paintEvent(e);
}

// ---- Start-up

void InscrireSkinPanelTitre()
{
    VOK_UNITE_INSCRITE();
    // The lambda captures nothing, so it can be called long after this function has returned.
    CrochetsDeFicheArrondie().CreerTitre = [](QWidget* fiche, bool skinne) -> IBandeauTitre* {
        TQxCustomPanelTitre* titre = skinne ? static_cast<TQxCustomPanelTitre*>(new TQxSkinPanelTitre(fiche))
                                             : new TQxPanelTitre(fiche);
        // Only the plain banner gets a fixed font and colours here; the skinned one takes its own
        // from AppliquerSkinData.
        if (!skinne) {
            QFont police = titre->font();
            police.setPointSize(9);
            police.setBold(true);
            titre->setFont(police);
            titre->SetCouleurPolice(clWhite);
            titre->SetColor(JeuCouleursParDefaut().Couleurs[5]);
        }
        // The form's banner keeps its own radius and corners.
        titre->SetParentRayonCourbure(false);
        titre->SetParentCoinsArrondis(false);
        // The form was passed as Qt parent, so it owns the banner and the caller must not delete
        // it.
        return titre;
    };
}
