/*
 * Shows the identity of the first selected teacher under a title bar, or the title alone when no
 * teacher is selected. The identity fields belong to a separate sheet, reached through three thin
 * forwarding functions: Entrer lends it the body panel, Actualiser retitles and refills it, and
 * Sortir gives it back. Title and width rules are free functions, so other teacher displays can
 * share them. One instance at a time is reachable through a guarded pointer.
 */
#include "lists/ui/FicAffIdentiteProfesseur.h"

#include "lists/WinAffProfesseur.h"
#include "lists/ui/FicAffInfosProfesseurIdent.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Professeurs.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <array>

namespace fiche_identite_prof {
QPointer<TFormAffichageVOK> Instance;
constexpr uint8_t GenreProfesseurs = 2;
} // namespace fiche_identite_prof
namespace fip = fiche_identite_prof;

void AfficherIdentiteProfesseur(QWidget* hote, bool recrutement)
{
    AfficherFicheIdentiteProfesseur(hote, recrutement);
}
void MasquerIdentiteProfesseur()
{
    MasquerFicheIdentiteProfesseur();
}
void ActualiserIdentiteProfesseur()
{
    ActualiserEtPlacerFicheIdentiteProfesseur();
}

int32_t LargeurNecessaireInfosProfesseur(int32_t classe)
{
    static constexpr std::array<int32_t, 7> largeurs = {400, 430, 590, 660, 660, 660, 660};
    // Classes outside 1 to 7 take the nearest end: class 0 gives 400, class 3 gives 590 and class
    // 9 gives 660.
    return largeurs[size_t(std::clamp(classe, 1, 7) - 1)];
}

bool TitrerInfosProfesseur(const TFormAffichageVOK& fiche, TQxSkinPanelTitre& titre)
{
    // The order of the tests matters: the table must be open and the selection not empty before
    // the first selected teacher is located, and ProfesseurCourant is read after that move.
    const bool avecProfesseur = cadre::Handle(TableProfesseur) != nullptr &&
                                InfosGenre(fip::GenreProfesseurs).Selection.Nombre > 0 &&
                                LocaliserPremierSelectionne(fip::GenreProfesseurs) && ProfesseurCourant() != 0;
    const std::string nom = avecProfesseur ? NomCompletProfesseurCourant(2) : std::string();
    titre.SetCaption(QStringLiteral(" ") + QString::fromStdString(fiche.TitreAffichage(nom, avecProfesseur ? 1 : 0, "")));
    return avecProfesseur;
}

TFicheAffichageIdentiteProfesseur* FicheAffichageIdentiteProfesseur()
{
    return qobject_cast<TFicheAffichageIdentiteProfesseur*>(fip::Instance.data());
}

TFicheAffichageIdentiteProfesseur::TFicheAffichageIdentiteProfesseur(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fip::Instance);
    PanelInfosProfesseur = PanneauPlat(this, QStringLiteral("PanelInfosProfesseur"));
    FControleHeberge = PanelInfosProfesseur;
    PanelTitre = new TQxSkinPanelTitre(PanelInfosProfesseur);
    PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    PanelIdentiteProfesseur = new QWidget(PanelInfosProfesseur);
    PanelIdentiteProfesseur->setObjectName(QStringLiteral("PanelIdentiteProfesseur"));
    PanelInfosProfesseur->OnPostResize = [this](QObject*) { Disposer(); };
}

TFicheAffichageIdentiteProfesseur::~TFicheAffichageIdentiteProfesseur()
{
    // A newer display may already have taken the pointer, so it is cleared only while it still
    // names this one.
    if (fip::Instance == this)
        fip::Instance = nullptr;
}

void TFicheAffichageIdentiteProfesseur::Entrer()
{
    AfficherIdentiteProfesseur(PanelIdentiteProfesseur, false);
    Actualiser(0);
}

void TFicheAffichageIdentiteProfesseur::Sortir() { MasquerIdentiteProfesseur(); }

void TFicheAffichageIdentiteProfesseur::Actualiser(int32_t)
{
    PanelIdentiteProfesseur->setVisible(TitrerInfosProfesseur(*this, *PanelTitre));
    ActualiserIdentiteProfesseur();
}

void TFicheAffichageIdentiteProfesseur::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // The offered width is only ever lowered, and the height is left as received.
    largeur = std::min(largeur, LargeurNecessaireInfosProfesseur(tailles.EtapeLargeur));
}

void TFicheAffichageIdentiteProfesseur::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    RecouvrirFiche(this, PanelInfosProfesseur);
    Disposer();
}

void TFicheAffichageIdentiteProfesseur::Disposer()
{
    const int32_t l = PanelInfosProfesseur->width(), h = PanelInfosProfesseur->height();
    // The title keeps at least 20 pixels. With a panel 300 high and a title of 20, the body starts
    // at 23 and gets 277.
    const int32_t ht = std::max(20, PanelTitre->height());
    PanelTitre->setGeometry(0, 0, l, ht);
    PanelIdentiteProfesseur->setGeometry(0, ht + 3, l, std::max(0, h - ht - 3));
    ActualiserIdentiteProfesseur();
}
