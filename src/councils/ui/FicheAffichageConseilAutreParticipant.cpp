/*
 * Hosts the participants list in a titled panel for as long as the display is entered. Entrer
 * raises the shared mode flag, lays the panel out and has the list installed in PanelListe; Sortir
 * takes the list out, hides the sheets and lowers the flag. The list is reached through the
 * display registered for genre 16, both to redraw it and to measure its columns. Geometry comes
 * from Disposer alone, run on entry, on placing and when the panel is resized.
 */
#include "councils/ui/FicheAffichageConseilAutreParticipant.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"
#include "councils/ui/FicListeParticipantConseil.h"
#include "councils/ui/WinPlCns.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoomAvecLabel.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>

#include <algorithm>

namespace fiche_aff_conseil_autre_participant {

QPointer<TFormAffichageVOK> Instance;

constexpr int32_t Marge = 5, HauteurTitre = 24, EcartSousTitre = 6;

} // namespace fiche_aff_conseil_autre_participant
namespace facap = fiche_aff_conseil_autre_participant;

TFicheAffichageConseilAutreParticipant* FicheAffichageConseilAutreParticipant()
{
    return qobject_cast<TFicheAffichageConseilAutreParticipant*>(facap::Instance.data());
}

TFicheAffichageConseilAutreParticipant::TFicheAffichageConseilAutreParticipant(QWidget* parent)
    : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheAffichageConseilAutreParticipant"));
    RemplacerInstance(facap::Instance);
    PanelFenetreParticipantsSession = new TQxSkinPanel(this);
    PanelFenetreParticipantsSession->setObjectName(QStringLiteral("PanelFenetreParticipantsSession"));
    PanelFenetreParticipantsSession->SetBevelInner(TBevelCut::bvNone);
    PanelFenetreParticipantsSession->SetBevelOuter(TBevelCut::bvNone);
    // The title and the list panel are placed by hand, without a Qt layout, so eventFilter must
    // see this panel's resizes to place them again.
    PanelFenetreParticipantsSession->installEventFilter(this);
    FControleHeberge = PanelFenetreParticipantsSession;
    PanelTitreParticipantsSession = new TQxSkinPanelTitre(PanelFenetreParticipantsSession);
    PanelTitreParticipantsSession->setObjectName(QStringLiteral("PanelTitreParticipantsSession"));
    PanelTitreParticipantsSession->SetCaption(
        QString::fromStdString(TraduireCle("FicAffConseilAutreParticipantTitre")));
    PanelListe = new TQxSkinPanel(PanelFenetreParticipantsSession);
    PanelListe->setObjectName(QStringLiteral("PanelListeAutresParticipants"));
    PanelListe->SetBevelInner(TBevelCut::bvNone);
    PanelListe->SetBevelOuter(TBevelCut::bvNone);
}

TFicheAffichageConseilAutreParticipant::~TFicheAffichageConseilAutreParticipant()
{
    // Leaves only if the mode is still on and no newer display has taken the instance, else a
    // replaced display would remove the list of its successor.
    if (ModeAutresParticipants() && facap::Instance == this)
        Sortir();
}

bool TFicheAffichageConseilAutreParticipant::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == PanelFenetreParticipantsSession && e->type() == QEvent::Resize)
        Disposer();
    return TFormAffichageVOK::eventFilter(objet, e);
}

// For a panel of 300 by 200 the title is 290 by 24 at (5, 5) and the list starts at 5 + 24 + 6 =
// 35 with a height of 200 - 35 - 5 = 160. Sizes stop at 0 in a tiny panel.
void TFicheAffichageConseilAutreParticipant::Disposer()
{
    const QRect r = PanelFenetreParticipantsSession->rect();
    const int32_t largeur = std::max(r.width() - 2 * facap::Marge, 0);
    PanelTitreParticipantsSession->setGeometry(facap::Marge, facap::Marge, largeur, facap::HauteurTitre);
    const int32_t haut = facap::Marge + facap::HauteurTitre + facap::EcartSousTitre;
    PanelListe->setGeometry(facap::Marge, haut, largeur, std::max(r.height() - haut - facap::Marge, 0));
}

void TFicheAffichageConseilAutreParticipant::Placer(const TypeTailleAffichage& tailles,
                                                    const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

void TFicheAffichageConseilAutreParticipant::Entrer()
{
    // The flag goes up before the list is installed and comes down last in Sortir, so it covers
    // the whole stay of the list.
    ModeAutresParticipants() = true;
    Disposer();
    InstallerListeParticipants(PanelListe);
}

void TFicheAffichageConseilAutreParticipant::Sortir()
{
    RetirerListeParticipants();
    if (const auto& masquer = CrochetsDeFenetreGrilleZoom().MasquerFicheCours)
        masquer();
    if (const auto& cacher = CrochetsDuPlanningConseils().CacherFicheConseil)
        cacher();
    ModeAutresParticipants() = false;
}

void TFicheAffichageConseilAutreParticipant::Actualiser(int32_t)
{
    InfosGenre(16).Affichage->Invalider(true, true);
    PanelTitreParticipantsSession->show();
}

void TFicheAffichageConseilAutreParticipant::GetTailleNecessaire(const TypeTailleAffichage& tailles,
                                                                 int32_t& largeur, int32_t&)
{
    IAffichageListe& liste = *InfosGenre(16).Affichage;
    // On entry largeur is the width on offer; the height is left as received.
    TRectangleAffichage rectangle{0, 0, largeur, 0};
    liste.DimensionnerColonnes(tailles, rectangle);
    // The columns are sized first, so the width asked for is that of this text size. With 400 on
    // offer and a list needing 310, the answer is 320; without a list, 400 stays.
    if (TQxSkinListe* l = liste.Liste())
        largeur = std::min(largeur, l->LargeurNecessaire() + 2 * facap::Marge);
}

void InscrireFicheAffichageConseilAutreParticipant()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffichageConseilAutreParticipant",
                            [] { return std::make_unique<TFicheAffichageConseilAutreParticipant>(); });
}
