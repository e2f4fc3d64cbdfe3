/*
 * Fills the sheet from the shared selection of genre 17: Actualiser takes the first code selected
 * there and either loads the frame or shows the message asking for a choice. An edit in the frame
 * comes back through a callback that refreshes the display of the current genre. The hook filled
 * at registration goes the other way, letting the guardian windows refresh the sheet. Both paths
 * meet in the one instance the base class keeps.
 */
#include "lists/ui/FicheAffichageInfosResponsable.h"

#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicheAffElevesDeResponsable.h"
#include "lists/ui/FicheAffichageInfosEleve.h"
#include "lists/ui/FrameIdentiteResponsable.h"
#include "lists/ui/WinAffResponsable.h"

#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Responsables.h"

#include <QtWidgets/QLabel>

#include <algorithm>

namespace fiche_aff_infos_responsable {

QPointer<TFormAffichageVOK> Instance;
constexpr uint8_t GenreResponsables = 17;

} // namespace fiche_aff_infos_responsable
namespace fair = fiche_aff_infos_responsable;

TFicheAffichageInfosResponsable* FicheAffichageInfosResponsable()
{
    // The QPointer empties itself when the form is destroyed, and the cast of null gives null, so
    // callers have to test the result.
    return qobject_cast<TFicheAffichageInfosResponsable*>(fair::Instance.data());
}

TFicheAffichageInfosResponsable::TFicheAffichageInfosResponsable(QWidget* parent)
    : TFicheAffichagePanneau(&fair::Instance, nullptr, QStringLiteral("PanelInfosResponsable"), parent)
{
    // Comes first because it creates FPanelMessage, the parent of the frame built below.
    ConstruireTitreEtMessage();
    DemanderLargeur(350);
    FFrame = new TFrameIdentiteResponsable(FPanelMessage);
    FFrame->setObjectName(QStringLiteral("FrameIdentiteResponsable"));
    FFrame->hide();
    FFrame->SurModificationResponsable = [this](TFrameIdentiteResponsable*) { ApresModificationResponsable(); };
    FPanneau->hide();
}

void TFicheAffichageInfosResponsable::Actualiser(int32_t)
{
    FPanneau->show();
    const TListeCardinaux& selection = InfosGenre(fair::GenreResponsables).Selection;
    // Code 0 stands for no selection; with several guardians selected, the others are ignored.
    const uint32_t responsable = selection.Nombre > 0 ? selection.Elements[0] : 0;
    std::string nom;
    if (responsable != 0 && ResponsableExiste(responsable)) {
        FLabelMessage->clear();
        FLabelMessage->hide();
        // A code can outlive its record in the selection, hence the existence test above; the
        // other branch loads 0 so that the hidden frame does not keep the previous guardian.
        FFrame->AfficherResponsable(responsable, 0);
        FFrame->show();
        nom = NomCompletResponsable(responsable);
    } else {
        FLabelMessage->setText(TexteTraduit("FicAffInfosResponsableIdentSelectionnezResponsable"));
        FLabelMessage->show();
        FFrame->AfficherResponsable(0, 0);
        FFrame->hide();
    }
    // The count given to the title is 1 when a name was found and 0 when nothing is shown.
    FPanelTitre->SetCaption(QString::fromStdString(TitreAffichage(nom, nom.empty() ? 0 : 1, std::string())));
    Disposer();
}

void TFicheAffichageInfosResponsable::ApresModificationResponsable()
{
    // The guardian list shows the change.
    if (const auto& liste = InfosGenre(fair::GenreResponsables).Affichage; liste && liste->Liste() != nullptr)
        InfosGenre(GenreCourant() & 0x7F).Affichage->Actualiser(false);
}

void TFicheAffichageInfosResponsable::Disposer()
{
    const int32_t l = FPanneau->width(), h = FPanneau->height();
    FPanelTitre->setGeometry(0, 0, l, 20);
    FPanelMessage->setGeometry(0, 23, l, std::max(0, h - 23));
    // Centres the 60 pixel label: a message panel 300 high puts it at 150 - 30 = 120, leaving 120
    // below.
    FLabelMessage->setGeometry(5, std::max(0, FPanelMessage->height() / 2 - 30), std::max(0, l - 10), 60);
    // Room for the addressee box and the warning even when they are hidden.
    FFrame->setGeometry(0, 0, l, FFrame->HauteurNecessaire(true));
}

void InscrireFichesElevesResponsables()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffElevesDeResponsable", [] { return std::make_unique<TFicheAffElevesDeResponsable>(); });
    InscrireClasseAffichage("TFicheAffichageInfosEleve", [] { return std::make_unique<TFicheAffichageInfosEleve>(); });
    InscrireClasseAffichage("TFicheAffichageInfosResponsable",
                            [] { return std::make_unique<TFicheAffichageInfosResponsable>(); });
    // The instance is looked up at each call instead of being captured, so the hook stays valid
    // after the sheet is closed or replaced.
    CrochetsDesFenetresResponsables().ActualiserFicheResponsable = [] {
        // The form lends its panel to the display: that panel is what the user sees.
        if (TFicheAffichageInfosResponsable* f = FicheAffichageInfosResponsable();
            f != nullptr && f->ControleHeberge() != nullptr && f->ControleHeberge()->isVisible())
            f->Actualiser(0);
    };
}
