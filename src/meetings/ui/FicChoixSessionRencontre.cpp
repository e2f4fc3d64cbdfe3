/*
 * Keeps at most one session and class chooser, held in FChoix, and lends its inner panel to the
 * display that hosts it. The owning widget filters the events of its host, its panel and its
 * combos, so the panel follows the host's size and the controls are laid out again. Filling a
 * combo and reacting to a choice share FRemplissage, which separates changes made by the code from
 * those made by the user. A session choice refills the classes before the displays are refreshed,
 * while a class choice goes straight to the refresh.
 */
#include "meetings/ui/FicChoixSessionRencontre.h"

#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Classes.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace choix_session_rencontre {
namespace {

// The items of both combos drawn in black on the list's background, the selected one highlighted.
class TDelegueChoix : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Set after the base has filled the option from the model, otherwise the base could
        // overwrite it. Only the Text role changes, so a highlighted item keeps its own text
        // colour.
        option->palette.setColor(QPalette::Text, Qt::black);
    }
};

// Freed by RetirerChoixSessionRencontre, before the application ends.
TFIcheChoixSessionRencontre* FChoix = nullptr;

int32_t LargeurTexte(const QLabel* label) { return label->fontMetrics().horizontalAdvance(label->text()); }

// The planning and the table by room of the meetings tab show no list of their genre: a choice refreshes them
// alone, and the lists only elsewhere.
bool ActualiserLesListes()
{
    // When the hook is not set, the display cannot be identified and the lists are refreshed too.
    const auto& estCourant = CrochetsDesAffichages().EstAffichageCourant;
    return !estCourant || !(estCourant("RENC", "RENC", "PLANNING") || estCourant("RENC", "RENC", "TAB"));
}

} // namespace
} // namespace choix_session_rencontre

using namespace choix_session_rencontre;

TFIcheChoixSessionRencontre::TFIcheChoixSessionRencontre(bool deuxLignes, QWidget* parent)
    : QWidget(parent), FDeuxLignes(deuxLignes), FActualiserListes(ActualiserLesListes())
{
    PanelChoixSession = new QWidget(this);
    PanelChoixSession->setObjectName("PanelChoixSession");
    LabelSession = new QLabel(TexteTraduit("FicChoixSessionRencontreSession"), PanelChoixSession);
    LabelClasse = new QLabel(TexteTraduit("FicChoixSessionRencontreClasse"), PanelChoixSession);
    ComboSession = new TQxbsSkinComboBox(PanelChoixSession);
    ComboClasse = new TQxbsSkinComboBox(PanelChoixSession);
    for (TQxbsSkinComboBox* combo : {ComboSession, ComboClasse}) {
        combo->setItemDelegate(new TDelegueChoix(combo));
        combo->installEventFilter(this);
    }
    PanelChoixSession->installEventFilter(this);
    connect(ComboSession, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int item) { SessionChoisie(item); });
    connect(ComboClasse, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int item) { ClasseChoisie(item); });
    // The signals are already connected here, so both fills depend on FRemplissage to avoid being
    // taken for choices.
    RemplirSessions();
    RemplirClasses();
}

void TFIcheChoixSessionRencontre::RemplirSessions()
{
    // Adding the first item to an empty combo selects it and emits currentIndexChanged. Without
    // this flag, SessionChoisie would make FSessions[0] the current session before the real one is
    // looked up below.
    FRemplissage = true;
    FSessions = SessionsParLibelle();
    ComboSession->clear();
    for (uint32_t session : FSessions)
        ComboSession->addItem(QString::fromStdString(TexteChoixSession(session)));
    const auto courante = std::find(FSessions.begin(), FSessions.end(), SessionRencontreCourante());
    // A current session missing from the list gives -1, which shows no item rather than the wrong
    // one.
    ComboSession->setCurrentIndex(courante == FSessions.end() ? -1 : int(courante - FSessions.begin()));
    FRemplissage = false;
}

void TFIcheChoixSessionRencontre::RemplirClasses()
{
    FRemplissage = true;
    FClasses = ClassesDeSessionParNom(SessionRencontreCourante());
    ComboClasse->clear();
    ComboClasse->addItem(TexteTraduit("FicChoixSessionRencontreToutesLesClasses"));
    for (uint32_t classe : FClasses)
        ComboClasse->addItem(QString::fromStdString(NomClasse(classe)));
    const auto filtre = std::find(FClasses.begin(), FClasses.end(), ClasseFiltreRencontre());
    // The added 1 skips the item for every class: a filter at position 2 of FClasses is item 3. A
    // filter that is not among these classes shows item 0.
    ComboClasse->setCurrentIndex(filtre == FClasses.end() ? 0 : int(filtre - FClasses.begin()) + 1);
    FRemplissage = false;
}

void TFIcheChoixSessionRencontre::SessionChoisie(int item)
{
    // The core is called last, once the index is known to be valid. When it returns false, neither
    // the classes nor the displays are touched.
    if (FRemplissage || item < 0 || item >= int(FSessions.size()) || !ChoisirSessionCourante(FSessions[size_t(item)]))
        return;
    RemplirClasses();
    Actualiser();
}

void TFIcheChoixSessionRencontre::ClasseChoisie(int item)
{
    if (FRemplissage || item < 0)
        return;
    // The reverse of the shift in RemplirClasses: item 1 is FClasses[0], and item 0 means no
    // filter, passed on as 0.
    const uint32_t classe = item == 0 || item > int(FClasses.size()) ? 0 : FClasses[size_t(item - 1)];
    if (ChoisirClasseFiltre(classe))
        Actualiser();
}

void TFIcheChoixSessionRencontre::Actualiser() const
{
    // Either hook may be unset; the other still runs.
    if (const auto& actualiser = cadre::CrochetsDuCadreTables().ActualiserAffichages)
        actualiser(FActualiserListes ? 1 : 0);
    if (const auto& rafraichir = CrochetsDesAffichages().RafraichirEtatGroupesDeTravail)
        rafraichir();
}

void TFIcheChoixSessionRencontre::Disposer()
{
    const int32_t h = PanelChoixSession->height(), largeur = PanelChoixSession->width();
    const int32_t hauteurCombo = ComboSession->sizeHint().height();
    for (QLabel* label : {LabelSession, LabelClasse})
        label->resize(LargeurTexte(label), label->fontMetrics().height());
    auto placer = [&](QLabel* label, TQxbsSkinComboBox* combo, int32_t x, int32_t xCombo, int32_t milieu) {
        label->move(x, milieu - label->height() / 2);
        // The combo takes the width left in the panel, up to 200. With xCombo at 60, a panel 300
        // wide gives 200, one 180 wide gives 120, and one narrower than 60 gives 0.
        combo->setGeometry(xCombo, milieu - hauteurCombo / 2, std::clamp(largeur - xCombo, 0, 200), hauteurCombo);
    };
    if (FDeuxLignes) {
        // The wider label sets one left edge for both combos, so they line up.
        const int32_t xCombo = std::max(LabelSession->width(), LabelClasse->width()) + 5;
        placer(LabelSession, ComboSession, 5, xCombo, h / 4);
        // The rows are centred on the quarter lines: a height of 46 gives 11 for the session and
        // 34 for the class.
        placer(LabelClasse, ComboClasse, 5, xCombo, h / 4 + h / 2);
        return;
    }
    placer(LabelSession, ComboSession, 5, 5 + LabelSession->width() + 5, h / 2);
    // QRect::right() is the last pixel inside the rectangle, so the 1 moves just past the combo
    // and the 10 is the gap.
    const int32_t xClasse = ComboSession->geometry().right() + 1 + 10;
    placer(LabelClasse, ComboClasse, xClasse, xClasse + LabelClasse->width() + 5, h / 2);
}

bool TFIcheChoixSessionRencontre::eventFilter(QObject* objet, QEvent* evenement)
{
    // Resizing the host resizes the panel, which comes back through this first case and places the
    // controls. Resize events go on to their widget, while Escape in a combo is consumed.
    if (objet == PanelChoixSession && evenement->type() == QEvent::Resize)
        Disposer();
    else if (objet == PanelChoixSession->parentWidget() && objet != this && evenement->type() == QEvent::Resize)
        PanelChoixSession->setGeometry(PanelChoixSession->parentWidget()->rect()); // the host's whole client
    else if ((objet == ComboSession || objet == ComboClasse) && evenement->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape) {
        // The focus goes back to the main window's current display.
        const auto& controle = CrochetsDesAffichages().ControleFocusEchap;
        if (QWidget* cible = controle ? controle() : nullptr)
            cible->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

void PlacerChoixSessionRencontre(QWidget* panneau, bool deuxLignes)
{
    // The previous chooser goes first, since FChoix holds only one. With a null host, a new
    // chooser still exists, but its panel stays inside its own widget.
    RetirerChoixSessionRencontre();
    FChoix = new TFIcheChoixSessionRencontre(deuxLignes);
    if (panneau == nullptr)
        return;
    QWidget* p = FChoix->PanelChoixSession;
    p->setParent(panneau);
    panneau->installEventFilter(FChoix);
    p->setGeometry(panneau->rect());
    // setParent hides a widget, so the panel has to be shown again in its host.
    p->show();
    // Called directly because a panel that already had this size would receive no resize event.
    FChoix->Disposer();
}

void RetirerChoixSessionRencontre()
{
    if (FChoix == nullptr)
        return;
    if (QWidget* hote = FChoix->PanelChoixSession->parentWidget(); hote != FChoix)
        hote->removeEventFilter(FChoix);
    // The panel returns to its owner before the delete, so it is freed with it instead of staying
    // in the host. FChoix is already null while the destructor runs.
    FChoix->PanelChoixSession->setParent(FChoix);
    delete std::exchange(FChoix, nullptr);
}

TFIcheChoixSessionRencontre* ChoixSessionRencontre() { return FChoix; }

TQxSkinPanel* CreerPanelChoixSession(QWidget* parent)
{
    auto* panneau = new TQxSkinPanel(parent);
    panneau->setObjectName(QStringLiteral("PanelChoixSession"));
    panneau->SetBevelInner(TBevelCut::bvNone);
    panneau->SetBevelOuter(TBevelCut::bvNone);
    panneau->setFixedHeight(23);
    return panneau;
}

void PlacerChoixSessionDans(QWidget* panneau, bool deuxLignes)
{
    // The height is set before the placement, which copies the host's rectangle.
    panneau->setFixedHeight(deuxLignes ? 46 : 23);
    // Placing again would delete the chooser and build another, so one already standing in this
    // panel is kept.
    if (FChoix == nullptr || FChoix->PanelChoixSession->parentWidget() != panneau)
        PlacerChoixSessionRencontre(panneau, deuxLignes);
}

void RetirerChoixSessionDe(QWidget* panneau)
{
    if (FChoix != nullptr && FChoix->PanelChoixSession->parentWidget() == panneau)
        RetirerChoixSessionRencontre();
}
