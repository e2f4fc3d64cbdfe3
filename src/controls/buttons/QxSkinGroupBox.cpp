#include "controls/buttons/QxSkinGroupBox.h"

#include "controls/gfx/SkinData.h"

namespace {

// The painter's background, frame and font given to a group box of that kind (fonts are copied whatever
// UseSkinFont says); answers the colours for the marks.
template <class Cadre>
TAspectSkin AppliquerAspectCadre(Cadre& cadre, TQxbsSkinData& skin, TGenreSkin genre)
{
    const TAspectSkin aspect = AspectSkin(skin, genre);
    if (aspect.APartie(TPartieSkin::Fond))
        cadre.SetColor(aspect.Couleur(TPartieSkin::Fond));
    cadre.Arrondi().CouleurBordure().SetCouleurActive(aspect.Couleur(TPartieSkin::Bordure));
    CopierPoliceSkin(cadre, skin, aspect.Police);
    return aspect;
}

} // namespace

// ---- TQxSkinGroupBox

TQxSkinGroupBox::TQxSkinGroupBox(QWidget* parent) : TCadreSkinne(parent) {}

void TQxSkinGroupBox::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    AppliquerAspectCadre(*this, *skin, TGenreSkin::GroupBox);
    update();
}

void TQxSkinGroupBox::changeEvent(QEvent* e)
{
    TQxCustomGroupBox::changeEvent(e);
    if (e->type() == QEvent::ParentChange && parentWidget() != nullptr && !EnChargement())
        FSkin.VerifierSkinData();
}

// ---- TQxSkinCheckBoxGroupBox

TQxSkinCheckBoxGroupBox::TQxSkinCheckBoxGroupBox(QWidget* parent) : TCadreSkinne(parent) {}

void TQxSkinCheckBoxGroupBox::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const TAspectSkin aspect = AppliquerAspectCadre(*this, *skin, TGenreSkin::GroupBoxCase);
    CaseTitre()->SetCouleurCoche(aspect.Couleur(TPartieSkin::Marque));
    CaseTitre()->SetCouleurClick(aspect.Couleur(TPartieSkin::Clic));
    PeindreCaseTitre();
}

// ---- TQxSkinRadioGroup

TQxSkinRadioGroup::TQxSkinRadioGroup(QWidget* parent) : TCadreSkinne(parent) {}

void TQxSkinRadioGroup::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const TAspectSkin aspect = AppliquerAspectCadre(*this, *skin, TGenreSkin::GroupeRadio);
    FixerCouleurCoche(aspect.Couleur(TPartieSkin::Marque));
    FixerCouleurClick(aspect.Couleur(TPartieSkin::Clic));
    update();
}
