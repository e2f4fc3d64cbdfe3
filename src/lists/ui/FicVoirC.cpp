/*
 * Shows a floating list of classes for an owner that is reached through hooks and one callback.
 * The content given to AfficherListeClassesLibres is copied into a namespace variable, and the
 * cell painter reads that copy at each repaint, so the list widget is given a row count but no
 * texts. One window is built on first demand, reused for later displays and destroyed by a Qt post
 * routine. User actions go back through Notifier as a single integer. InscrireFicVoirC has to run
 * before the owner can use the show and hide hooks.
 */
#include "lists/ui/FicVoirC.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/PiecesDialogues.h"

#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Crochets.h"
#include "placement/ui/FicAffClasseLibre.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>
#include <utility>

namespace fic_voir_c {

std::unique_ptr<TFicheVoirClasses> Fiche;
// What the list draws: the owner's last content.
TContenuListeClasses Contenu;

// Run by Qt while the application object is being destroyed: a widget must not outlive it, and a
// plain static would only be destroyed after main has returned.
void Liberer() { Fiche.reset(); }

// Draws one cell from Contenu. The grid row less the fixed rows gives the content index: with one
// fixed row, grid row 3 shows Cellules[2]. The title rows and rows past the content draw nothing.
void DessinerCellule(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = liste->Canvas();
    const int32_t i = ligne - liste->FixedRows();
    if (canvas == nullptr || i < 0 || i >= static_cast<int32_t>(Contenu.Cellules.size()))
        return;
    const auto n = static_cast<size_t>(i);
    // Genres may be shorter than Cellules. A row without an entry counts as 2, which gets neither
    // bold, italic nor the wider indent.
    const uint8_t genre = n < Contenu.Genres.size() ? Contenu.Genres[n] : 2;
    canvas->save();
    QFont police = canvas->font();
    // A class present only through some of its parts is bold; a part is set in, in italic, under its class.
    police.setBold(genre == 1);
    police.setItalic(genre == 3);
    canvas->setFont(police);
    const int32_t retrait = colonne == 0 && genre == 3 ? 14 : 3;
    // The head counts in red.
    canvas->setPen(colonne == 0 ? QColor(Qt::black) : QColor(Qt::red));
    // The text is read at index 0 or 1, so a row of Cellules has to provide both.
    canvas->drawText(rect.adjusted(retrait, 0, -3, 0),
                     Qt::AlignVCenter | (colonne == 0 ? Qt::AlignLeft : Qt::AlignRight),
                     QString::fromStdString(Contenu.Cellules[n][static_cast<size_t>(colonne)]));
    canvas->restore();
}

void DessinerTitre(TVokStringList* liste, const char* cle, QRect& rect)
{
    if (QPainter* canvas = liste->Canvas())
        EcrireTexteCellule(*canvas, rect, 3, 2, TexteTraduit(cle), DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

} // namespace fic_voir_c

TFicheVoirClasses::TFicheVoirClasses()
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), QString())
{
    // On top but not modal: the owner's window stays usable while the list floats over it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(false);
    const int32_t largeur = 246, hauteur = 335;
    SetClientWidth(largeur);
    SetClientHeight(hauteur);
    QWidget* zone = ZoneClient();
    ListeSelection = ListeNommee(zone, QStringLiteral("ListeSelection"));
    ListeSelection->Liste()->SetDefaultRowHeight(19);
    ListeSelection->SetAvecBoutonDeploiement(true);
    ListeSelection->SetEstDeployee(true);
    PanelAff = new QWidget(zone);
    PanelAff->setObjectName(QStringLiteral("PanelAff"));
    auto etiquette = [this](const char* nom, int32_t haut) {
        auto* l = new QLabel(PanelAff);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(4, haut, largeur - 8, 15);
        return l;
    };
    Nbre = etiquette("Nbre", 0);
    Nbre->setText(TexteTraduit("FicVoirCNbre"));
    Effectif = etiquette("Effectif", 16);
    Effectif->setText(TexteTraduit("FicVoirCEffectif"));
    LabelInterrogation = etiquette("LabelInterrogation", 32);
    LabelInterrogation->setText(TexteTraduit("FicVoirCInterrogation"));
    BoutonFermer = new TQxbsSkinButton(zone);
    BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
    BoutonFermer->SetCaption(TexteTraduit("FicVoirCBoutonFermer"));
    BoutonFermer->resize(80, 25);

    // With a height of 335, the list runs from 4 to 251 (335 - 30 - 50 - 8 = 247 high), the legend
    // starts at 255 and the button at 307.
    const int32_t bas = 30, legende = 50;
    ListeSelection->setGeometry(4, 4, largeur - 8, hauteur - bas - legende - 8);
    PanelAff->setGeometry(0, hauteur - bas - legende, largeur, legende);
    BoutonFermer->move(largeur - 84, hauteur - bas + 2);

    ListeSelection->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        ListeSelectionMouseDown(x, y);
    };
    ListeSelection->OnDblClick = [this](QObject*) { ListeSelectionDblClick(); };
    ListeSelection->OnBoutonDeploiementClick = [this](QObject*) { Notifier(-1); };
    BoutonFermer->OnClick = [this](QObject*) { BoutonFermerClick(); };
}

// Calls a copy of the callback. A refill assigns Notification again, and replacing a std::function
// while it runs would destroy the closure being executed.
void TFicheVoirClasses::Notifier(int32_t valeur)
{
    // The owner may hide or refill the window from its notification.
    if (const auto notification = Notification)
        notification(valeur);
}

// Keeps the pressed row for the double click, whose event brings no coordinates. The reset comes
// first, so a press on the title or outside the rows leaves -1 and the double click then does
// nothing. With one fixed row, grid row 4 is remembered as 3. Without a listener no row is kept.
void TFicheVoirClasses::ListeSelectionMouseDown(int32_t x, int32_t y)
{
    FLigneCliquee = -1;
    const TListCoord cellule = ListeSelection->Liste()->CelluleAuPoint(x, y);
    const int32_t ligne = cellule.Y - ListeSelection->Liste()->FixedRows();
    if (Notification && cellule.Y >= 0 && ligne >= 0)
        FLigneCliquee = ligne;
}

void TFicheVoirClasses::ListeSelectionDblClick()
{
    if (FLigneCliquee >= 0)
        Notifier(FLigneCliquee);
}

// Hides before notifying, so that an owner refilling the list from the callback is not undone by a
// later hide, and an activation change that follows finds the window already hidden.
void TFicheVoirClasses::BoutonFermerClick()
{
    hide();
    Notifier(-2);
}

// A hidden window stays silent here, which keeps one closing from sending -2 twice.
void TFicheVoirClasses::FormDeactivate()
{
    if (!isVisible())
        return;
    hide();
    Notifier(-2);
}

// QApplication::activeWindow() is null when the focus has gone to another application; the list
// then stays open.
void TFicheVoirClasses::changeEvent(QEvent* evenement)
{
    TQxSkinFormArrondie::changeEvent(evenement);
    // A click in another window of the program closes it.
    if (evenement->type() == QEvent::ActivationChange && !isActiveWindow() && QApplication::activeWindow() != nullptr)
        FormDeactivate();
}

// Returns null when there is neither a window nor an application object to build one with, so
// callers have to test the result.
TFicheVoirClasses* FicheVoirClasses()
{
    if (!fic_voir_c::Fiche && QCoreApplication::instance() != nullptr) {
        fic_voir_c::Fiche = std::make_unique<TFicheVoirClasses>();
        qAddPostRoutine(fic_voir_c::Liberer);
        // Centred on the screen at first.
        if (const QScreen* ecran = QGuiApplication::primaryScreen())
            fic_voir_c::Fiche->move(ecran->geometry().center() - fic_voir_c::Fiche->rect().center());
    }
    return fic_voir_c::Fiche.get();
}

void AfficherListeClassesLibres(const TContenuListeClasses& contenu)
{
    TFicheVoirClasses* f = FicheVoirClasses();
    if (f == nullptr)
        return;
    // Stored before the columns and the row count change, because the painters set below read this
    // copy and not the parameter.
    fic_voir_c::Contenu = contenu;
    f->SetCaption(QString::fromStdString(contenu.Titre));
    f->Notification = contenu.SurChoix;
    TQxSkinListe* liste = f->ListeSelection;
    // The window is reused, so the columns of the previous display have to go before two new ones
    // are added.
    liste->SupprimerColonnes();
    // From the 238 pixels set in the constructor, 214 remain: 154 for the name and 60 for the head
    // count.
    const int32_t largeur = liste->width() - 24;
    // The class name, then its head count.
    const std::pair<const char*, int32_t> colonnes[] = {{"FicAffClasseLibreNom", largeur - 60},
                                                        {"FicAffClasseLibreEff", 60}};
    for (int32_t c = 0; c < 2; ++c) {
        const char* cle = colonnes[c].first;
        // The painters run long after this loop, so they capture the key and the column number by
        // value; the key points to a string literal, which stays valid.
        liste->AjouterColonne(
            c == 0 ? "1" : "2", colonnes[c].second,
            [cle](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                fic_voir_c::DessinerTitre(l, cle, rect);
            },
            nullptr,
            [c](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                fic_voir_c::DessinerCellule(l, c, ligne, rect);
            },
            nullptr, "");
    }
    liste->SetEstDeployee(contenu.Deployee);
    // The title rows are part of the count: five classes under one fixed row make six rows.
    liste->SetRowCount(static_cast<int32_t>(contenu.Cellules.size()) + liste->Liste()->FixedRows());
    // A refill with the same number of rows still needs a repaint, since the texts live outside
    // the list.
    liste->Liste()->update();
    f->Nbre->setText(QString::fromStdString(contenu.TotalClasses));
    f->Effectif->setText(QString::fromStdString(contenu.TotalEffectif));
    f->LabelInterrogation->setVisible(contenu.EffectifMaximum);
    // Beside the range's cells, out of their way.
    if (contenu.Plage.isValid()) {
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const QRect e = ecran != nullptr ? ecran->geometry() : QRect(0, 0, 1024, 768);
        // Right of the range if it fits, otherwise left. On a 1024-wide screen (right edge 1023),
        // a range from 800 to 900 and a window 250 wide give 904, which would end at 1154, so the
        // window goes to 800 - 250 - 4 = 546. It does not start left of the screen.
        int32_t gauche = contenu.Plage.right() + 4;
        if (gauche + f->width() > e.right())
            gauche = std::max(e.left(), contenu.Plage.left() - f->width() - 4);
        // The inner max keeps the upper bound from falling below the lower one when the window is
        // taller than the screen; std::clamp is undefined with crossed bounds.
        const int32_t haut = std::clamp(contenu.Plage.top(), e.top(), std::max(e.top(), e.bottom() - f->height()));
        f->move(gauche, haut);
    }
    f->show();
    f->raise();
}

// Tests the pointer directly, so that hiding does not build a window first. No -2 is sent from
// here: the owner asked for it.
void MasquerListeClassesLibres()
{
    if (fic_voir_c::Fiche != nullptr)
        fic_voir_c::Fiche->hide();
}

void InscrireFicVoirC()
{
    VOK_UNITE_INSCRITE();
    CrochetsAffClasseLibre& k = CrochetsDeAffClasseLibre();
    k.AfficherListeClasses = AfficherListeClassesLibres;
    k.MasquerListeClasses = MasquerListeClassesLibres;
}
