/*
 * Keeps the life cycle shared by the side displays: the constructor takes over the instance
 * reference, Entrer raises the shown flag and fills the display, Sortir lowers it, and the
 * destructor undoes both. Derived classes build their content on FPanneau and supply Actualiser.
 */
#include "lists/ui/FicheAffichagePanneau.h"

#include "lists/WinAffClasse.h"

#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"

#include <algorithm>

bool LocaliserElementAffiche(uint8_t genre, uint32_t code, TElementLocalise& e)
{
    constexpr uint8_t GenreClasses = 3, ElementPartie = 3;
    e = {};
    const auto& affichage = InfosGenre(genre).Affichage;
    if (affichage && affichage->LocaliserElement(code, e.Ressource, e.GenreRessource, e.Element, e.GenreElement))
        return true;
    // The failed attempt may have written some fields, so decoding the class code starts again
    // from a blank result.
    e = {};
    uint32_t partie = 0;
    if (genre != GenreClasses || !DecoderElementClasse(code, e.Ressource, e.GenreRessource, e.GenreElement, partie))
        return false;
    // A row of genre 3 is a part and keeps its own code; for other genres the class is its own
    // element.
    e.Element = e.GenreElement == ElementPartie ? partie : e.Ressource;
    return true;
}

TFicheAffichagePanneau::TFicheAffichagePanneau(QPointer<TFormAffichageVOK>* instance, bool* affichee,
                                             const QString& panneau, QWidget* parent)
    : TFormAffichageRecouverte(parent), FPanneau(PanneauPlat(this, panneau)), FInstance(instance), FAffichee(affichee)
{
    if (FInstance != nullptr)
        RemplacerInstance(*FInstance);
    FControleHeberge = FPanneau;
}

QWidget* TFicheAffichagePanneau::PanneauPropre() const { return FPanneau; }

void TFicheAffichagePanneau::ConstruireTitre()
{
    FPanelTitre = new TQxSkinPanelTitre(FPanneau);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
}

void TFicheAffichagePanneau::ConstruireTitreEtMessage()
{
    ConstruireTitre();
    ConstruireMessageInfos(FPanneau, FPanelMessage, FLabelMessage);
}

TFicheAffichagePanneau::~TFicheAffichagePanneau()
{
    // A replaced instance leaves the reference and the flag alone, since they now belong to its
    // successor.
    if (FInstance == nullptr || *FInstance != this)
        return;
    *FInstance = nullptr;
    // Gone while shown: no longer shown.
    if (FAffichee != nullptr)
        *FAffichee = false;
}

void TFicheAffichagePanneau::Entrer()
{
    if (FAffichee != nullptr)
        *FAffichee = true;
    Actualiser(0);
}

void TFicheAffichagePanneau::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur,
                                                 int32_t& hauteur)
{
    if (!FLargeurs) {
        TFormAffichageRecouverte::GetTailleNecessaire(tailles, largeur, hauteur);
        return;
    }
    const int32_t etape = tailles.EtapeLargeur;
    // Steps 1 to 7 read entries 0 to 6. With 350 asked, an offered width of 500 becomes 350 and
    // one of 300 stays 300; the height is not touched.
    largeur = etape >= 1 && etape <= 7 ? std::min(largeur, (*FLargeurs)[size_t(etape - 1)]) : 0;
}

void TFicheAffichagePanneau::Sortir()
{
    if (FAffichee != nullptr)
        *FAffichee = false;
}
