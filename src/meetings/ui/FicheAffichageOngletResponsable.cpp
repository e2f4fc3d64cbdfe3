/*
 * Wraps another display, created from its class name, and shows it for one guardian at a time
 * under two tabs, or without tabs over the whole panel. Entrer creates the hosted display and
 * Sortir destroys it; in between, Rafraichir moves its control into the place that matches the
 * chosen tab, kept in FPlace, and refreshes it. The chosen tab lives in
 * AffichagesRencontres().Onglet, outside the object, so the displays described here share it.
 * Disposer sizes the hosted display to FPlace and runs again at each resize.
 */
#include "meetings/ui/FicheAffichageOngletResponsable.h"

#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffEleve.h"
#include "lists/ui/WinAffEleve.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ui/FicheEleveRencontre.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

#include <array>
#include <cstring>

namespace fiche_affichage_onglet_responsable {

// The guardians' unavailabilities, their meetings grid, their meetings list, their wishes.
constexpr std::array<TDescriptionOngletResponsable, 4> Descriptions{{
    {"TFicheAffichageOngletDisponibiliteResponsable", "TFicheAffIndisponibiliteRencontre",
     "FicAffOngletResponsableDisponibiliteRencontreSansSelec3", true},
    {"TFicheAffichageOngletGrilleResponsable", "TFicheGrilleRencontre",
     "FicAffOngletResponsableGrilleRencontreSansSelec3", true},
    {"TFicheAffichageOngletListeRencontreResponsable", "TFicheAffichageListeRencontre",
     "FicAffOngletResponsableListeRencontreSansSelec3", false},
    {"TFicheAffichageOngletDesideratasResponsable", "TFicheAffDesideratasRencontre",
     "FicAffOngletResponsableDesideratasRencontreSansSelec3", true},
}};
// One slot for each description, at the same index, so displays of different classes can be alive
// together. A slot becomes null when its display is destroyed.
std::array<QPointer<TFormAffichageVOK>, Descriptions.size()> Instances;

// Compares the text of the class names, not the pointers, so a copied description is still found.
// A class missing from the table gets slot 0.
size_t RangDescription(const TDescriptionOngletResponsable& d)
{
    for (size_t i = 0; i < Descriptions.size(); ++i)
        if (std::strcmp(Descriptions[i].Classe, d.Classe) == 0)
            return i;
    return 0;
}

} // namespace fiche_affichage_onglet_responsable
namespace faor = fiche_affichage_onglet_responsable;

// Null both for a class name not in the table and for a known class with no living display.
TFicheAffichageOngletResponsable* FicheAffichageOngletResponsable(const char* classe)
{
    for (size_t i = 0; i < faor::Descriptions.size(); ++i)
        if (std::strcmp(faor::Descriptions[i].Classe, classe) == 0)
            return qobject_cast<TFicheAffichageOngletResponsable*>(faor::Instances[i].data());
    return nullptr;
}

TFicheAffichageOngletResponsable::TFicheAffichageOngletResponsable(const TDescriptionOngletResponsable& description,
                                                                   QWidget* parent)
    : TFormAffichageVOK(parent), FDescription(description)
{
    RemplacerInstance(faor::Instances[faor::RangDescription(description)]);
    // Skips the leading T of the class name: "TFicheAffichageOngletGrilleResponsable" names the
    // object "FicheAffichageOngletGrilleResponsable".
    setObjectName(QString::fromLatin1(description.Classe + 1));
    resize(640, 560);
    PanelAffichage = new TQxSkinPanel(this);
    PanelAffichage->setObjectName(QStringLiteral("PanelAffichageOngletResponsable"));
    PanelAffichage->SetBevelInner(TBevelCut::bvNone);
    PanelAffichage->SetBevelOuter(TBevelCut::bvNone);
    FControleHeberge = PanelAffichage;
    LabelSansSelection = new QLabel(PanelAffichage);
    LabelSansSelection->setObjectName(QStringLiteral("LabelSansSelection"));
    LabelSansSelection->setAlignment(Qt::AlignCenter);
    LabelSansSelection->setWordWrap(true);
    PageControl = new TQxbsSkinPageControl(PanelAffichage);
    PageControl->setObjectName(QStringLiteral("PageControlResponsable"));
    // Creates a page and the inner widget that will receive the hosted control, handed back
    // through the reference. Both are watched for resizes: the page because the inner widget is
    // sized from it, the inner widget because the hosted display is sized from that.
    auto page = [this](const char* nom, const char* panneau, QWidget*& interieur) {
        auto* p = new TQxbsSkinTabSheet();
        p->setObjectName(QString::fromLatin1(nom));
        PageControl->AjouterPage(p, QString());
        interieur = new QWidget(p);
        interieur->setObjectName(QString::fromLatin1(panneau));
        p->installEventFilter(this);
        interieur->installEventFilter(this);
        return p;
    };
    TabResponsable1 = page("TabResponsable1", "PanelResponsable1", PanelResponsable1);
    TabResponsable2 = page("TabResponsable2", "PanelResponsable2", PanelResponsable2);
    PageControl->hide();
    // Connected once both pages exist, so that adding them cannot overwrite the shared tab choice.
    // The flag ignores the changes Rafraichir makes itself, which would otherwise call it again
    // from within.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (!FRafraichissement)
            PageControlChange(index);
    });
    PanelAffichage->installEventFilter(this);
    FPlace = PanelAffichage;
}

// Sortir already releases the hosted display; the second call then finds nothing and returns. It
// matters when the display was never entered.
TFicheAffichageOngletResponsable::~TFicheAffichageOngletResponsable()
{
    if (FAffiche)
        Sortir();
    LibererHebergee();
}

// The hosted display is hidden while it still exists, then destroyed. The null test lets Entrer,
// Sortir and the destructor all call this without checking first.
void TFicheAffichageOngletResponsable::LibererHebergee()
{
    if (FFicheHebergee == nullptr)
        return;
    FFicheHebergee->Cacher();
    FFicheHebergee.reset();
}

void TFicheAffichageOngletResponsable::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

// Reacts to the resize of the panel, of a page or of an inner widget, then passes the event on so
// that it is still handled normally.
bool TFicheAffichageOngletResponsable::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::Resize)
        Disposer();
    return TFormAffichageVOK::eventFilter(objet, evenement);
}

// May run before anything is hosted, hence the test on both pointers. Called from the resize
// filter, it resizes watched widgets itself, but this settles because Qt sends no resize for an
// unchanged size.
void TFicheAffichageOngletResponsable::Disposer()
{
    const QRect r = PanelAffichage->rect();
    LabelSansSelection->setGeometry(r.adjusted(10, 10, -10, -10));
    PageControl->setGeometry(r);
    for (auto [page, interieur] : {std::pair{TabResponsable1, PanelResponsable1}, std::pair{TabResponsable2, PanelResponsable2}})
        interieur->setGeometry(page->contentsRect().adjusted(page->BorderWidth(), page->BorderWidth(),
                                                              -page->BorderWidth(), -page->BorderWidth()));
    if (FFicheHebergee != nullptr && FPlace != nullptr) {
        TRectangleAffichage place;
        place.Droite = FPlace->width();
        place.Bas = FPlace->height();
        FFicheHebergee->Placer(Tailles(), place);
    }
}

// Starts from a fresh hosted display each time, so entering twice in a row does not leave two of
// them.
void TFicheAffichageOngletResponsable::Entrer()
{
    FAffiche = true;
    LibererHebergee();
    std::unique_ptr<QWidget> cree = CreerClasseAffichage(FDescription.ClasseHebergee);
    // Ownership passes to FFicheHebergee only once the cast has succeeded. If the created widget
    // is null or of another kind, cree keeps it and frees it, and the display goes on with nothing
    // hosted.
    if (auto* fiche = qobject_cast<TFormAffichageVOK*>(cree.get())) {
        cree.release();
        FFicheHebergee.reset(fiche);
        fiche->Affichage = Affichage;
        // A first place only: Rafraichir, called just below, moves the control to the chosen page
        // or to the panel.
        FPlace = FDescription.DansLesPages ? static_cast<QWidget*>(PageControl) : PanelAffichage;
        fiche->MontrerDans(FPlace);
    }
    Rafraichir();
}

void TFicheAffichageOngletResponsable::Sortir()
{
    LibererHebergee();
    FPlace = PanelAffichage;
    FAffiche = false;
}

void TFicheAffichageOngletResponsable::Actualiser(int32_t) { Rafraichir(); }

void TFicheAffichageOngletResponsable::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur,
                                                           int32_t& hauteur)
{
    // With nothing hosted, the width and height stay as the caller gave them.
    if (FFicheHebergee != nullptr)
        FFicheHebergee->GetTailleNecessaire(tailles, largeur, hauteur);
}

void TFicheAffichageOngletResponsable::PageControlChange(int32_t index)
{
    // Turns a page index from 0 into a choice from 1: page 0 gives 1 and page 1 gives 2. Qt's
    // index -1, for no page, is brought back to 1.
    AffichagesRencontres().Onglet = uint8_t(std::clamp(index, 0, 1) + 1);
    Rafraichir();
}

// Brings the tabs, the hosted control and the message into line with the shared choice. The panel
// stays hidden meanwhile, so the intermediate states are not seen, and FRafraichissement must be
// lowered again at the end or user tab changes would stay ignored.
void TFicheAffichageOngletResponsable::Rafraichir()
{
    FRafraichissement = true;
    PanelAffichage->hide();
    const uint8_t choix = AffichagesRencontres().Onglet;
    // A choice beyond the second guardian means no tabs: the hosted display takes the whole panel.
    if (choix > OngletResponsable::Second) {
        PageControl->hide();
        FPlace = PanelAffichage;
    } else {
        PageControl->show();
        PageControl->setCurrentIndex(choix - 1);
        // The guardians of the first selected student in name order.
        const uint32_t eleve = EleveSelectionneNumero(1) ? NumeroEleveCourant() : 0;
        PageControl->setTabText(0, QString::fromStdString(NomCompletResponsable(Responsable1Eleve(eleve))));
        PageControl->setTabText(1, QString::fromStdString(NomCompletResponsable(Responsable2Eleve(eleve))));
        FPlace = choix == OngletResponsable::Premier ? PanelResponsable1 : PanelResponsable2;
    }
    if (FFicheHebergee != nullptr) {
        // The control is moved only when its place has changed. Qt hides a widget when its parent
        // changes, so it has to be shown again.
        if (QWidget* controle = FFicheHebergee->ControleHeberge(); controle != nullptr && controle->parentWidget() != FPlace) {
            controle->hide();
            controle->setParent(FPlace);
            controle->show();
        }
        // The new place may have another size, so the hosted display is laid out before its
        // content is refreshed.
        Disposer();
        FFicheHebergee->Actualiser(0);
    }
    LabelSansSelection->setText(QString::fromStdString(
        ElevesSansResponsableDansListe()
            ? TraduireCle("FicAffOngletResponsableDesideratasRencontreSansSelec1") + "\r\n" +
                  TraduireCle("FicAffOngletResponsableDesideratasRencontreSansSelec2")
            : TraduireCle(FDescription.CleSansSelection)));
    PanelAffichage->show();
    FRafraichissement = false;
}

void InscrireFichesAffichageOngletResponsable()
{
    // Each creator captures its description by reference, which stays valid because the table has
    // static storage. Copying the table into a local variable here would leave the creators with
    // dangling references.
    for (const TDescriptionOngletResponsable& d : faor::Descriptions)
        InscrireClasseAffichage(d.Classe, [&d] { return std::make_unique<TFicheAffichageOngletResponsable>(d); });
}
