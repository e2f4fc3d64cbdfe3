#pragma once

#include "controls/base/QxSkinnable.h"
#include "controls/gfx/Couleurs.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <array>
#include <cstdint>

class QPainter;
class QWidget;
class TQxbsSkinData;
struct TElementSkin;

// The skin painter: what a skinned control shows in each of its states, asked of one place rather than
// picked by each control out of the skin. A kind of control gets the colour of the skin's set that paints
// each of its parts and the skin font of its text; a control drawn from an element of the skin gives its
// state and gets the element's picture for it, with the colour and weight of its text.

// The parts of a control that take a colour of the skin's set.
enum class TPartieSkin : uint8_t { Fond, Marque, Clic, Trait, Bordure };
constexpr size_t NombrePartiesSkin = 5;

enum class TGenreSkin : uint8_t {
    CaseACocher,
    BoutonRadio,
    CaseTitre,
    GroupBox,
    GroupBoxCase,
    GroupeRadio,
    Etapes,
    PuceTitre,
    TitrePrincipal,
    TitreSecondaire,
    PanelArrondi,
    Panel, // frames and container panels
};

// The colours of a kind in one skin: clNone where the kind leaves a part to the control.
struct TAspectSkin {
    std::array<TColor, NombrePartiesSkin> Couleurs {clNone, clNone, clNone, clNone, clNone};
    // The skin font of the text.
    int32_t Police = 0;
    // The background and the font are the skin's whatever the control asks (its parent's colour, its own
    // font).
    bool Impose = false;

    TColor Couleur(TPartieSkin partie) const { return Couleurs[static_cast<size_t>(partie)]; }
    bool APartie(TPartieSkin partie) const { return Couleur(partie) != clNone; }
};

TAspectSkin AspectSkin(const TQxbsSkinData& skin, TGenreSkin genre);
// The kind's font of the skin copied into the control (field by field, each only when it differs); answers
// the font's colour.
TColor PoliceAspectSkin(QWidget& controle, TQxbsSkinData& skin, TGenreSkin genre);

// The states of a control drawn from a skin element.
enum class TEtatSkin : uint8_t { Normal, Survol, Presse, Inactif };

// The element's picture of a state (null when the element has none), the colour and weight of the text on
// it, and how far the focus frame stands out of the text area.
struct TImageEtatSkin {
    const QImage* Image = nullptr;
    QColor Texte;
    bool Gras = false;
    int32_t Retrait = 1;
};

// The hovered picture falls back on the normal one and the pressed on the hovered; a disabled control
// without a picture of its own keeps the normal one, its text in the skin's disabled colour.
TImageEtatSkin ImageEtatSkin(const TQxbsSkinData& skin, const TElementSkin& element, TEtatSkin etat);

// The picture with the pixels of a key colour made transparent (whatever their alpha), 32 bits premultiplied.
QImage ImageSansCouleurCle(const QImage& image, QRgb cle);

// An in-house control painted through Paint, in the skin: it applies its skin when it comes and looks for one
// on its parents before it paints without.
template <class Base>
class TCadreSkinne : public Base, public TSkinnableDelegue<TQxCustomSkinnable> {
public:
    explicit TCadreSkinne(QWidget* parent)
        : Base(parent),
          TSkinnableDelegue<TQxCustomSkinnable>(this, [this](TQxbsSkinData* skin) { AppliquerSkinData(skin); })
    {
    }
    virtual void AppliquerSkinData(TQxbsSkinData* skin) = 0;

protected:
    void Paint(QPainter& peintre) override
    {
        FSkin.VerifierSkinData();
        Base::Paint(peintre);
    }
};
