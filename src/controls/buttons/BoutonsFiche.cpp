/*
 * Builds a sheet's two top buttons as its children and wires their clicks.
 */
#include "controls/buttons/BoutonsFiche.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/gfx/TexteTraduit.h"

#include <QtWidgets/QWidget>

#include <utility>

TBoutonsFiche CreerBoutonsFiche(QWidget& fiche, std::function<void()> basculerLegende)
{
    TBoutonsFiche b{};
    b.Fermer = new TQxFlatBoutonImage(&fiche);
    TQxFlatBoutonImage::ChargerImageBouton(*b.Fermer, "CroixPourFermetureFenetre");
    QWidget* f = &fiche;
    // Hides without deleting, so the sheet can be shown again.
    b.Fermer->OnClick = [f](QObject*) { f->hide(); };
    b.Legende = new TQxFlatBoutonImage(&fiche);
    TQxFlatBoutonImage::ChargerImageBouton(*b.Legende, "MonsieurFiche");
    b.Legende->setToolTip(TexteTraduit("FicRubriMontrerLegende"));
    b.Legende->SetGroupIndex(1);
    b.Legende->SetAllowAllUp(true);
    // An empty function would throw when called at the click, so the caller must supply one.
    b.Legende->OnClick = [bascule = std::move(basculerLegende)](QObject*) { bascule(); };
    return b;
}
