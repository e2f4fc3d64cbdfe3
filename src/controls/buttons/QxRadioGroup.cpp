/*
 * Keeps a vector of child radio buttons in step with a list of texts, one button per item, and
 * lays them out column by column. Buttons add themselves to the vector when built and remove
 * themselves when destroyed, so a button's position is its item index. A checked button calls
 * ClicBouton, which stores that position and raises OnChange, then OnClick. FLecture holds back
 * building and layout until FinLecture, and FMiseAJour silences ClicBouton during a rebuild.
 * Keyboard, mouse and shortcut clicks also pass through Commande, which asks PeutModifier first.
 */
#include "controls/buttons/QxRadioGroup.h"

#include "controls/base/Application.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

#include <algorithm>
#include <exception>

// ---- TQxCustomGroupButton

TQxCustomGroupButton::TQxCustomGroupButton(TQxCustomRadioGroup* groupe) : TQxCustomRadioButton(nullptr), FGroupe(groupe)
{
    // Joins the end of the vector, which is what makes the loop in FixerNombreBoutons advance.
    groupe->FBoutons.push_back(this);
    // Stays hidden until DisposerBoutons has given it a place and shows it.
    hide();
    setEnabled(groupe->isEnabled());
    SetCouleurCadre(groupe->CouleurCadre());
    SetCouleurClick(groupe->CouleurClick());
    SetCouleurInactive(groupe->CouleurInactive());
    SetCouleurCoche(groupe->CouleurCoche());
    SetCouleurFondcadre(groupe->CouleurFondcadre());
    SetAutoSize(false);
    // The group's frame shows where a last column reaches it.
    SetTransparent(true);
    OnClick = [groupe](QObject* s) { groupe->ClicBouton(static_cast<TQxCustomGroupButton*>(s)); };
    setParent(groupe);
}

TQxCustomGroupButton::~TQxCustomGroupButton()
{
    OnClick = nullptr;
    // FGroupe is null when the group is being destroyed first; its vector must not be touched
    // then.
    if (FGroupe != nullptr)
        std::erase(FGroupe->FBoutons, this);
}

template <class F>
void TQxCustomGroupButton::Commande(F&& f)
{
    // A click arriving while another is being handled is dropped, not queued.
    if (FEnCommande || !FGroupe->PeutModifier())
        return;
    FEnCommande = true;
    // Exceptions stop here, since Qt does not support letting them cross its event loop, and the
    // flag is then reset on the normal path.
    try {
        f();
    } catch (const std::exception& e) {
        TraiterException(&e);
    } catch (...) {
        TraiterException(nullptr);
    }
    FEnCommande = false;
}

void TQxCustomGroupButton::keyPressEvent(QKeyEvent* e)
{
    TQxCustomRadioButton::keyPressEvent(e);
    // Keys the radio button leaves, plus Space and Backspace, are passed on to the group; those
    // two stop here when the group refuses changes.
    if (!e->isAccepted() || e->key() == Qt::Key_Space || e->key() == Qt::Key_Backspace) {
        if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Backspace) && !FGroupe->PeutModifier())
            return;
        QCoreApplication::sendEvent(FGroupe, e);
    }
}

void TQxCustomGroupButton::keyReleaseEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Backspace) && !FGroupe->PeutModifier())
        return;
    Commande([&] { TQxCustomRadioButton::keyReleaseEvent(e); });
}

void TQxCustomGroupButton::mouseReleaseEvent(QMouseEvent* e)
{
    // Skips the radio button's own release handling, so nothing is clicked while the group refuses
    // changes.
    if (!FGroupe->PeutModifier()) {
        QWidget::mouseReleaseEvent(e);
        update();
        return;
    }
    Commande([&] { TQxCustomRadioButton::mouseReleaseEvent(e); });
}

bool TQxCustomGroupButton::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        bool traite = false;
        Commande([&] { traite = TQxCustomRadioButton::event(e); });
        // A refused shortcut counts as handled, so it does not travel further.
        return traite || !FGroupe->PeutModifier();
    }
    return TQxCustomRadioButton::event(e);
}

// ---- TQxCustomRadioGroup

TQxCustomRadioGroup::TQxCustomRadioGroup(QWidget* parent)
    : TQxCustomGroupBox(parent), FCouleurCadre(JeuCouleursParDefaut().Couleurs[3]),
      FCouleurClick(JeuCouleursParDefaut().Couleurs[3]), FCouleurInactive(JeuCouleursParDefaut().Couleurs[3]),
      FCouleurCoche(JeuCouleursParDefaut().Couleurs[5]), FCouleurFondcadre(clWhite)
{
    TVokCustomPanel::SetBorderWidth(10);
}

TQxCustomRadioGroup::~TQxCustomRadioGroup()
{
    // The child buttons are deleted later, by QWidget's destructor, when FBoutons no longer
    // exists. Cutting the links now keeps their destructors and clicks away from the group.
    for (TQxCustomGroupButton* b : FBoutons) {
        b->FGroupe = nullptr;
        b->OnClick = nullptr;
    }
    FBoutons.clear();
}

void TQxCustomRadioGroup::FixerCouleurCoche(TColor c)
{
    // Kept as well as passed on, because buttons created later copy it in their constructor.
    FCouleurCoche = c;
    for (TQxCustomGroupButton* b : FBoutons)
        b->SetCouleurCoche(c);
}

void TQxCustomRadioGroup::FixerCouleurClick(TColor c)
{
    FCouleurClick = c;
    for (TQxCustomGroupButton* b : FBoutons)
        b->SetCouleurClick(c);
}

void TQxCustomRadioGroup::SetItems(const QStringList& items)
{
    FItems = items;
    if (FLecture)
        return;
    // Emptying the list gives 0 - 1 = -1, which is also the value for no selection.
    if (FItemIndex >= FItems.size())
        FItemIndex = static_cast<int32_t>(FItems.size()) - 1;
    MettreAJourBoutons();
}

void TQxCustomRadioGroup::FinLecture()
{
    FLecture = false;
    MettreAJourBoutons();
}

void TQxCustomRadioGroup::SetItemIndex(int32_t index)
{
    if (FLecture) {
        FItemIndex = index;
        return;
    }
    // Bounded by the buttons that exist; with none, the sole possible result is -1.
    index = std::clamp(index, -1, NombreBoutons() - 1);
    if (index == FItemIndex)
        return;
    // The old button is unchecked silently, so the events come from the newly checked button
    // alone, through ClicBouton.
    if (FItemIndex >= 0 && FItemIndex < NombreBoutons())
        Bouton(FItemIndex)->CocherSansNotification(false);
    FItemIndex = index;
    if (index >= 0)
        Bouton(index)->SetChecked(true);
    else {
        // A cleared selection is a change too.
        if (OnChange)
            OnChange(this);
        if (OnClick)
            OnClick(this);
    }
}

void TQxCustomRadioGroup::SetColumns(int32_t colonnes)
{
    // The lower bound also protects the divisions by FColumns in DisposerBoutons.
    colonnes = std::clamp(colonnes, 1, 16);
    if (colonnes == FColumns)
        return;
    FColumns = colonnes;
    DisposerBoutons();
    update();
}

void TQxCustomRadioGroup::ClicBouton(TQxCustomGroupButton* bouton)
{
    if (FMiseAJour)
        return;
    const auto it = std::find(FBoutons.begin(), FBoutons.end(), bouton);
    if (it == FBoutons.end())
        return;
    FItemIndex = static_cast<int32_t>(it - FBoutons.begin());
    if (OnChange)
        OnChange(this);
    if (OnClick)
        OnClick(this);
}

void TQxCustomRadioGroup::FixerNombreBoutons(int32_t nombre)
{
    // The constructor and destructor change FBoutons themselves, which ends both loops. Surplus
    // buttons go from the back, so the others keep their index.
    while (NombreBoutons() < nombre)
        new TQxCustomGroupButton(this);
    while (NombreBoutons() > nombre)
        delete FBoutons.back();
}

void TQxCustomRadioGroup::MettreAJourBoutons()
{
    FixerNombreBoutons(static_cast<int32_t>(FItems.size()));
    for (int32_t i = 0; i < NombreBoutons(); ++i)
        Bouton(i)->SetCaption(FItems[i]);
    if (FItemIndex >= 0 && FItemIndex < NombreBoutons()) {
        // Rechecks the current item on the rebuilt buttons without raising the group's events.
        FMiseAJour = true;
        Bouton(FItemIndex)->SetChecked(true);
        FMiseAJour = false;
    }
    DisposerBoutons();
    update();
}

void TQxCustomRadioGroup::DisposerBoutons()
{
    if (FLecture || FBoutons.empty())
        return;
    const int32_t nombre = NombreBoutons();
    // Rounded up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows, filled downwards as 0-2, 3-5 and
    // 6.
    const int32_t lignes = (nombre + FColumns - 1) / FColumns;
    // Columns share the client zone, so that the last one stays inside the frame.
    const QRect zone = ZoneAlignement();
    const int32_t largeurColonne = zone.width() / FColumns;
    const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
    for (int32_t i = 0; i < nombre; ++i) {
        const int32_t c = i / lignes;
        // With those 7 items in a 300-pixel zone, item 4 is in column 1, row 1: its left is 100 +
        // 10 = 110, or 300 - 110 - 100 = 90 from right to left.
        int32_t gauche = c * largeurColonne + (c > 0 ? 10 : 0);
        if (droiteAGauche)
            gauche = zone.width() - gauche - largeurColonne;
        TQxCustomGroupButton* b = Bouton(i);
        b->setGeometry(zone.left() + gauche, zone.top() + (i % lignes) * 20, largeurColonne, 20);
        b->setLayoutDirection(layoutDirection());
        b->show();
    }
}

void TQxCustomRadioGroup::resizeEvent(QResizeEvent* e)
{
    TQxCustomGroupBox::resizeEvent(e);
    DisposerBoutons();
}

void TQxCustomRadioGroup::changeEvent(QEvent* e)
{
    TQxCustomGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        DisposerBoutons();
    else if (e->type() == QEvent::EnabledChange)
        for (TQxCustomGroupButton* b : FBoutons)
            b->setEnabled(isEnabled());
}
