/*
 * Carries the skin's background, font and text colour from the steps list to its title and labels,
 * which hold their own copies, then lays the list out again.
 */
#include "controls/panels/QxSkinEtapes.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"

TQxSkinEtapes::TQxSkinEtapes(QWidget* parent) : TCadreSkinne(parent)
{
    Arrondi().SetParentRayonCourbure(false);
    Arrondi().SetParentCoinsArrondis(false);
}

void TQxSkinEtapes::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    SetColor(AspectSkin(*skin, TGenreSkin::Etapes).Couleur(TPartieSkin::Fond));
    const TColor couleur = PoliceAspectSkin(*this, *skin, TGenreSkin::Etapes);
    QPalette p = palette();
    // Only the text role changes; the palette's other roles are kept.
    p.setColor(QPalette::WindowText, QCouleur(couleur));
    setPalette(p);
    // The labels were made with the list's font and colour.
    Titre()->setFont(font());
    Titre()->setPalette(p);
    Titre()->SetColor(Color());
    for (TQxLabel* l : Libelles()) {
        l->setFont(font());
        l->setPalette(p);
    }
    // Comes last, since the new font can change the room the labels need.
    MiseEnPage();
}

TQxCustomCheckBox* TQxSkinEtapes::CreerCaseACocher()
{
    return new TQxSkinCheckBox();
}
