/*
 * Ties a single display to a caller's reference and optional flag: construction replaces the
 * previous instance, entry raises the flag before filling, and leaving or destruction lowers it.
 */
#include "lists/ui/FicheAffichageUnique.h"

#include "controls/QxSkinPanel.h"
#include "controls/QxSkinPanelTitre.h"

TFicheAffichageUnique::TFicheAffichageUnique(QPointer<TFormAffichageVOK>& instance, bool* affichee,
                                             const QString& panneau, QWidget* parent)
    : TFormAffichageRecouverte(parent), FPanneau(PanneauPlat(this, panneau)), FInstance(instance), FAffichee(affichee)
{
    RemplacerInstance(FInstance);
    FControleHeberge = FPanneau;
}

QWidget* TFicheAffichageUnique::PanneauPropre() const { return FPanneau; }

void TFicheAffichageUnique::ConstruireTitreEtMessage()
{
    FPanelTitre = new TQxSkinPanelTitre(FPanneau);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    ConstruireMessageInfos(FPanneau, FPanelMessage, FLabelMessage);
}

TFicheAffichageUnique::~TFicheAffichageUnique()
{
    // Once a newer instance holds the reference, the older one must not clear it or lower the
    // flag.
    if (FInstance != this)
        return;
    FInstance = nullptr;
    // Gone while shown: no longer shown.
    if (FAffichee != nullptr)
        *FAffichee = false;
}

void TFicheAffichageUnique::Entrer()
{
    if (FAffichee != nullptr)
        *FAffichee = true;
    // The flag is already up here, so code reached from the refresh sees the display as shown.
    Actualiser(0);
}

void TFicheAffichageUnique::Sortir()
{
    if (FAffichee != nullptr)
        *FAffichee = false;
}
