#pragma once

#include "controls/base/QxSkinnable.h"
#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/skin/PeintreSkin.h"

class TQxbsSkinData;

// The check box, the radio button and the title check box in the program's skin: the skin painter gives their
// background (colour 0, unless the parent's shows), mark (5), pressed (3) and rule (3) colours and their font.

// The painter's colours and font given to a box of that kind; the title check box takes the background and
// the font whatever it asks.
template <class Case>
void AppliquerAspectCase(Case& c, const ISkinnable& s, TQxbsSkinData& skin, TGenreSkin genre)
{
    const TAspectSkin aspect = AspectSkin(skin, genre);
    if (aspect.Impose || !c.ParentColor())
        c.SetColor(aspect.Couleur(TPartieSkin::Fond));
    c.SetCouleurCoche(aspect.Couleur(TPartieSkin::Marque));
    if (aspect.APartie(TPartieSkin::Clic))
        c.SetCouleurClick(aspect.Couleur(TPartieSkin::Clic));
    if constexpr (requires { c.SetCouleurTrait(clNone); })
        c.SetCouleurTrait(aspect.Couleur(TPartieSkin::Trait));
    if (aspect.Impose || s.UseSkinFont())
        c.SetCouleurPolice(CopierPoliceSkin(c, skin, aspect.Police));
}

// A box of the in-house kind Base that asks the painter when its skin comes, and looks for one on its
// parents before it paints without.
template <class Base>
class TCaseSkinnee : public Base, public TSkinnableDelegue<TQxCustomSkinnable> {
public:
    TCaseSkinnee(QWidget* parent, TGenreSkin genre)
        : Base(parent), TSkinnableDelegue<TQxCustomSkinnable>(this, [this](TQxbsSkinData* s) { AppliquerSkinData(s); }),
          FGenre(genre)
    {
    }
    virtual void AppliquerSkinData(TQxbsSkinData* skin)
    {
        if (skin != nullptr)
            AppliquerAspectCase(*this, *this, *skin, FGenre);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!FSkin.EstActif())
            FSkin.ChercherSkinData();
        Base::paintEvent(e);
    }

private:
    TGenreSkin FGenre;
};

class TQxSkinCheckBox : public TCaseSkinnee<TQxCustomCheckBox> {
    Q_OBJECT

public:
    explicit TQxSkinCheckBox(QWidget* parent = nullptr);
};

class TQxSkinRadioButton : public TCaseSkinnee<TQxCustomRadioButton> {
    Q_OBJECT

public:
    explicit TQxSkinRadioButton(QWidget* parent = nullptr);
};

class TQxSkinCheckBoxTitre : public TCaseSkinnee<TQxCustomCheckBoxTitre> {
    Q_OBJECT

public:
    explicit TQxSkinCheckBoxTitre(QWidget* parent = nullptr);
};
