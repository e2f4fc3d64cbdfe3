/*
 * Shows the selected pupil in two tabs, identity and guardians, whose contents are borrowed from
 * other units. OngletInfosEleveChange takes back both contents, then lends the one for the chosen
 * tab, and Sortir takes them back when the display is left. Actualiser chooses between the tabs
 * and a message asking for a pupil, then refreshes the borrowed contents. The tab last shown is
 * kept outside the window, so a later window opens on it.
 */
#include "lists/ui/FicheAffichageInfosEleve.h"

#include "lists/ui/FicAffInfosEleveIdent.h"
#include "lists/ui/FicAffInfosEleveResp.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/WinAffEleve.h"
#include "lists/ui/WinAffResponsable.h"

#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/OperationsEleves.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fiche_aff_infos_eleve {

// The base class receives the addresses of these two variables. The QPointer turns null by itself
// when the window is destroyed, and FicheAffichageInfosEleve then returns null.
QPointer<TFormAffichageVOK> Instance;
bool Entree = false;
// The tab shown last, for the program's run.
int32_t OngletRetenu = 0;
constexpr uint8_t GenreEleves = 4;
constexpr std::array<int32_t, 7> Largeurs = {640, 640, 640, 680, 680, 680, 680};

} // namespace fiche_aff_infos_eleve
namespace faie = fiche_aff_infos_eleve;

TFicheAffichageInfosEleve* FicheAffichageInfosEleve()
{
    return qobject_cast<TFicheAffichageInfosEleve*>(faie::Instance.data());
}

bool FicheInfosEleveEntree() { return faie::Entree; }

TFicheAffichageInfosEleve::TFicheAffichageInfosEleve(QWidget* parent)
    : TFicheAffichagePanneau(&faie::Instance, &faie::Entree, QStringLiteral("PanelInfosEleve"), parent)
{
    ConstruireTitreEtMessage();
    DemanderLargeurs(faie::Largeurs);
    FOnglets = new TQxbsSkinPageControl(FPanneau);
    FOnglets->setObjectName(QStringLiteral("OngletInfosEleve"));
    FTabIdentite = new TQxbsSkinTabSheet;
    FTabIdentite->setObjectName(QStringLiteral("TabIdentite"));
    FTabResponsable = new TQxbsSkinTabSheet;
    FTabResponsable->setObjectName(QStringLiteral("TabResponsable"));
    FOnglets->AjouterPage(FTabIdentite, TexteTraduit("FicAffInfosEleveIdentite"));
    FOnglets->AjouterPage(FTabResponsable, TexteTraduit("FicAffInfosEleveResponsables"));
    FPanelIdentite = new QWidget(FTabIdentite);
    FPanelIdentite->setObjectName(QStringLiteral("PanelIdentiteEleve"));
    FPanelResponsable = new QWidget(FTabResponsable);
    FPanelResponsable->setObjectName(QStringLiteral("PanelResponsable"));
    // Connected after the pages are added, so adding them does not trigger it. FChangement filters
    // out the tab changes made by the code itself, and Entree those that come while the display is
    // not entered.
    QObject::connect(FOnglets, &QTabWidget::currentChanged, FOnglets, [this](int) {
        if (!FChangement && faie::Entree)
            OngletInfosEleveChange();
    });
    FPanneau->hide();
}

TFicheAffichageInfosEleve::~TFicheAffichageInfosEleve()
{
    // Leaving must happen here, while this class's Sortir still applies: once the base destructor
    // runs, the override that returns the borrowed contents is no longer reached.
    if (faie::Instance == this && faie::Entree)
        Sortir();
}

bool TFicheAffichageInfosEleve::IdentitePermise() const
{
    // Outside consultation mode the identity is open to all; within it, an unset hook counts as a
    // refusal.
    if (!cadre::ModeConsultation())
        return true;
    const auto& permises = CrochetsDesFenetresResponsables().DonneesPersoElevesPermises;
    return permises && permises();
}

void TFicheAffichageInfosEleve::Sortir()
{
    TFicheAffichagePanneau::Sortir();
    RetirerInfosEleveIdent();
    ReprendrePageResponsables();
}

void TFicheAffichageInfosEleve::MontrerDans(QWidget* parent)
{
    TFormAffichageVOK::MontrerDans(parent);
    {
        // The remembered tab is set silently, then the change is run explicitly, because Qt emits
        // no signal when the index stays the same.
        FChangement = true;
        FOnglets->setCurrentIndex(faie::OngletRetenu);
        FChangement = false;
    }
    OngletInfosEleveChange();
}

void TFicheAffichageInfosEleve::OngletInfosEleveChange()
{
    const bool identite = IdentitePermise();
    FOnglets->setTabVisible(0, identite);
    int32_t onglet = FOnglets->currentIndex();
    // A remembered identity tab that is no longer permitted falls back to guardians: index 0
    // without permission becomes 1.
    if (onglet < 0 || onglet > 1 || (onglet == 0 && !identite))
        onglet = identite ? 0 : 1;
    {
        FChangement = true;
        FOnglets->setCurrentIndex(onglet);
        FChangement = false;
    }
    // Both contents are taken back before one is lent, whichever tab was showing.
    RetirerInfosEleveIdent();
    ReprendrePageResponsables();
    if (onglet == 0)
        AfficherInfosEleveIdent(FPanelIdentite);
    else
        PreterPageResponsables(FPanelResponsable);
    faie::OngletRetenu = onglet;
    Disposer();
}

void TFicheAffichageInfosEleve::Actualiser(int32_t)
{
    FPanneau->show();
    // The top bit of the genre is masked off, so 0x84 counts as 4, pupils. For another genre, that
    // genre's own selection must also be non-empty before a pupil is shown.
    const uint8_t genre = GenreCourant() & 0x7F;
    const bool aMontrer = genre == faie::GenreEleves || InfosGenre(genre).Selection.Nombre > 0;
    std::string nom;
    if (aMontrer && InfosGenre(faie::GenreEleves).Selection.Nombre > 0 && EleveSelectionneNumero(1)) {
        nom = NomCompletEleveCourant();
        FPanelMessage->hide();
        FOnglets->show();
    } else {
        FOnglets->hide();
        FLabelMessage->setText(TexteTraduit("FicAffInfosEleveIdentSelectionnezEleve"));
        FPanelMessage->show();
    }
    // An empty name gives a count of 0 in the title, and a name gives 1.
    FPanelTitre->SetCaption(QString::fromStdString(TitreAffichage(nom, nom.empty() ? 0 : 1, std::string())));
    // Consultation rights can change between two showings.
    if (faie::Entree && FOnglets->isTabVisible(0) != IdentitePermise())
        OngletInfosEleveChange();
    ActualiserInfosEleveIdent();
    ActualiserPageResponsables();
    Disposer();
}

void TFicheAffichageInfosEleve::Disposer()
{
    const int32_t l = FPanneau->width(), h = FPanneau->height();
    FPanelTitre->setGeometry(0, 0, l, 20);
    // With a height of 300 the body starts at 23 and is 277 high, and the label sits at 277 / 2 -
    // 30 = 108. The max calls keep sizes from going negative in a very small panel.
    const QRect reste(0, 23, l, std::max(0, h - 23));
    FPanelMessage->setGeometry(reste);
    FLabelMessage->setGeometry(5, std::max(0, reste.height() / 2 - 30), std::max(0, l - 10), 60);
    FOnglets->setGeometry(reste);
    for (QWidget* panel : {FPanelIdentite, FPanelResponsable})
        if (auto* page = panel->parentWidget())
            panel->setGeometry(page->rect());
}
