/*
 * Implements a frameless dialog made of a banner, a client panel that can host a frame, and a bar
 * of standard buttons. Sizes are reasoned from the content: the client size is kept, and the
 * window grows or shrinks around it when the banner, the buttons or the skin change. Disposer
 * settles the banner and the window height, then Placer puts the parts in place, with three flags
 * stopping resize events from starting the layout again. A button click or the banner's cross
 * records a code and closes the window, and Executer turns that code into a modal result. The
 * general dialog at the end passes its properties on to the banner.
 */
#include "controls/dialogs/QxBoiteDeDialogue.h"

#include "controls/base/Application.h"
#include "controls/panels/QxPanelTitre.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/gfx/Couleurs.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>

#include <algorithm>

namespace {

// The window's border: the content starts 8 pixels inside each edge.
constexpr int BordBoite = 8;
constexpr int HauteurBarreBoutons = 30;

} // namespace

// Different codes can share a result: QxBOK and QxBFermer both give 1. QxBCreer and QxBInterrompre
// have no case here and give 0, as when no button answered.
int32_t ResultatModal(TQxBDBouton code)
{
    switch (code) {
    case QxBYes: return 6;
    case QxBYesToAll: return 10;
    case QxBNo: return 7;
    case QxBNoToAll: return 9;
    case QxBCancel: return 2;
    case QxBOK: return 1;
    case QxBRetry: return 4;
    case QxBFermer: return 1;
    default: return 0;
    }
}

// The "&" marks the Alt shortcut letter. The two "pour tous" labels have none, and an unlisted
// code gives an empty text.
QString LibelleBouton(TQxBDBouton code)
{
    switch (code) {
    case QxBYes: return QStringLiteral("&Oui");
    case QxBYesToAll: return QStringLiteral("Oui pour tous");
    case QxBNo: return QStringLiteral("&Non");
    case QxBNoToAll: return QStringLiteral("Non pour tous");
    case QxBCancel: return QStringLiteral("&Annuler");
    case QxBOK: return QStringLiteral("&Valider");
    case QxBRetry: return QStringLiteral("&Réessayer");
    case QxBFermer: return QStringLiteral("&Fermer");
    case QxBCreer: return QStringLiteral("&Créer");
    case QxBInterrompre: return QStringLiteral("&Interrompre");
    default: return {};
    }
}

// The search starts at the parent, so a dialog passed in is not its own answer; null when no
// ancestor is such a dialog.
TQxCustomBoiteDeDialogue* BoiteDeDialogueParente(QWidget* controle)
{
    for (QWidget* p = controle != nullptr ? controle->parentWidget() : nullptr; p != nullptr; p = p->parentWidget())
        if (auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(p))
            return boite;
    return nullptr;
}

// ---- Construction

TQxCustomBoiteDeDialogue::TQxCustomBoiteDeDialogue(QWidget* owner)
    : TQxCustomBoiteDeDialogue(owner, false, {}, QString(), nullptr, nullptr, nullptr)
{
}

TQxCustomBoiteDeDialogue::TQxCustomBoiteDeDialogue(QWidget* owner, TQxBDBoutons boutons, const QString& titre,
                                                   const TClasseCadre& cadre, const QImage* image,
                                                   TQxbsSkinData* skin)
    : TQxCustomBoiteDeDialogue(owner, false, boutons, titre, cadre, image, skin)
{
}

// The other constructors end up here. FSkinne must be set before Initialiser runs, because
// CreerBandeau chooses the banner's class from it.
TQxCustomBoiteDeDialogue::TQxCustomBoiteDeDialogue(QWidget* owner, bool skinne, TQxBDBoutons boutons,
                                                   const QString& titre, const TClasseCadre& cadre,
                                                   const QImage* image, TQxbsSkinData* skin)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), TSkinnableDelegue<TQxCustomSkinnable>(this),
      FSkinne(skinne)
{
    Initialiser(boutons, titre, cadre, image, skin);
}

TQxCustomBoiteDeDialogue::~TQxCustomBoiteDeDialogue()
{
    // Cut first, so that a skin change during destruction cannot call DimensionnerBarreBoutons on
    // a dialog being taken apart.
    FSkin.SetNotificationSkin(nullptr);
    // The frame first, while the dialog it may ask for is whole.
    delete FCadre;
    FCadre = nullptr;
}

// Builds the parts in dependency order: the rounded border, the banner, the client panel, the bar,
// then the skin, the buttons and the frame. The frame comes last because the window is finally
// sized around it.
void TQxCustomBoiteDeDialogue::Initialiser(TQxBDBoutons boutons, const QString& titre, const TClasseCadre& cadre,
                                           const QImage* image, TQxbsSkinData* skin)
{
    FArrondi = std::make_unique<TQxCustomArrondi>(this);
    DeleguerA(FArrondi.get());
    FArrondi->SetRayonCourbure(8);
    FArrondi->SetParentRayonCourbure(false);
    FArrondi->SetParentCoinsArrondis(false);
    FArrondi->SetAReconstruire(true);
    FArrondi->SetBordure(true);
    FArrondi->SetLargeurBordure(2);
    FArrondi->CouleurBordure().SetCouleurActive(JeuCouleursViolet().Couleurs[5]);

    // Holds Disposer back until the banner, the client panel and the bar all exist.
    FEnDisposition = true;
    resize(424, 211);
    setSizeGripEnabled(false);

    FBandeauVisible = true;
    CreerBandeau();

    FPanneauClient = new TQxCustomPanelArrondi(this);
    FPanneauClient->SetCoinsArrondis(TCoinsArrondis());
    FPanneauClient->SetParentRayonCourbure(false);
    FPanneauClient->SetParentCoinsArrondis(false);

    FCouleur = JeuCouleursViolet().Couleurs[2];
    FBandeau->SetCaption(titre);
    setWindowTitle(titre);

    FCodes = {};
    FBoutonPresse = QxBAucun;
    // Indexed by button code, so a button can be enabled or disabled before it is created.
    FActifs.fill(true);

    FBarre = new TVokPanel(this);
    FBarre->SetBevelOuter(TBevelCut::bvNone);
    FBarre->SetBevelInner(TBevelCut::bvNone);
    FBarre->SetBorderWidth(0);
    FBarre->resize(0, 0);
    AppliquerCouleur();
    FEnDisposition = false;
    Disposer();

    // The skin notification is installed only afterwards, so the bar is measured by hand here; a
    // skin changes the spacing between buttons.
    if (skin != nullptr) {
        FSkin.SetQxSkinData(skin);
        DimensionnerBarreBoutons();
    }
    FSkin.SetNotificationSkin([this](TQxbsSkinData*) { DimensionnerBarreBoutons(); });
    if (!boutons.EstVide())
        SetBoutons(boutons);
    else
        DimensionnerBarreBoutons();
    if (image != nullptr)
        FBandeau->SetImage(*image);
    if (cadre) {
        FCadre = cadre(this);
        FCadre->setParent(FPanneauClient);
        // Unaligned for now, so that the frame keeps its natural size while the window is fitted
        // to it. Once aligned to the client area it follows the panel instead, and its natural
        // size can no longer be read.
        FixerAlignement(FCadre, TAlign::alNone);
        FCadre->show();
        AjusterTailleAuCadre();
        FixerAlignement(FCadre, TAlign::alClient);
        FPanneauClient->AlignerControles();
    } else {
        AjusterTailleAuCadre();
    }
    Disposer();
}

void TQxCustomBoiteDeDialogue::CreerBandeau()
{
    if (FSkinne) {
        FBandeau = new TQxSkinPanelTitre(this);
    } else {
        FBandeau = new TQxPanelTitre(this);
        QFont police = FBandeau->font();
        police.setBold(true);
        FBandeau->setFont(police);
        FBandeau->SetCouleurPolice(clWhite);
        FBandeau->SetColor(JeuCouleursViolet().Couleurs[5]);
    }
    FBandeau->SetBoutonAide(false);
    FBandeau->SetBoutonFermer(true);
    FBandeau->SetBoutonConfiguration(false);
    // The handler is looked up at the moment of the click, so a caller can assign it after
    // construction. The sender it receives is the dialog, not the banner.
    FBandeau->OnAideClick = [this](QObject*) {
        if (OnBoutonAideTitreClick)
            OnBoutonAideTitreClick(this);
    };
    FBandeau->OnFermerClick = [this](QObject*) { BandeauFermerClic(); };
    FBandeau->OnConfigurationClick = [this](QObject*) {
        if (OnBoutonConfigutationTitreClick)
            OnBoutonConfigutationTitreClick(this);
    };
    FBandeau->SetParentRayonCourbure(true);
    FBandeau->SetParentCoinsArrondis(true);
    FBandeau->SetVertAutoSize(true);
    FBandeau->SetVerticalAlignment(TVerticalAlignment::taVerticalCenter);
    // A press on the banner reaches the banner, not the dialog, so it is forwarded to let the user
    // drag the window by it. Only the button is read from the event on that path, so the banner's
    // own coordinates do no harm.
    FBandeau->OnMouseDown = [this](QMouseEvent* e) { mousePressEvent(e); };
    FBandeau->SetBasculeCours(false);
    // Starts from the current font, so the bold set above for the plain banner is kept.
    QFont police = FBandeau->font();
    police.setPointSize(9);
    FBandeau->setFont(police);
}

// ---- Sizes

int32_t TQxCustomBoiteDeDialogue::BandeHaut() const
{
    // Height taken by the banner beyond the window's border, with a gap of 4: a banner 25 high at
    // y = 8 takes 29. A hidden banner takes nothing.
    return FBandeau != nullptr && FBandeauVisible ? FBandeau->y() - BordBoite + FBandeau->height() + 4 : 0;
}

// The bar and its gap of 4, so 34 for a bar 30 high, and 0 without buttons.
int32_t TQxCustomBoiteDeDialogue::BandeBas() const
{
    return FBarre != nullptr && !FCodes.EstVide() ? FBarre->height() + 4 : 0;
}

bool TQxCustomBoiteDeDialogue::PanneauArrondi() const
{
    return FPanneauClient != nullptr && FPanneauClient->CoinsArrondis().Bits != 0;
}

// Inverse of SetClientHeight; both must count the same parts, or the content would drift at each
// layout. A window 211 high with a banner of 25, a bar of 30 and square corners leaves 211 - 16 -
// 29 - 34 = 132.
int32_t TQxCustomBoiteDeDialogue::ClientHeight() const
{
    const int bordure = PanneauArrondi() ? 2 * FPanneauClient->BorderWidth() : 0;
    return height() - 2 * BordBoite - BandeHaut() - BandeBas() - bordure;
}

void TQxCustomBoiteDeDialogue::SetClientHeight(int32_t h)
{
    const int bordure = PanneauArrondi() ? 2 * FPanneauClient->BorderWidth() : 0;
    // The former value is restored rather than false, so a call nested in another calculation does
    // not lift the outer one's guard.
    const bool avant = FEnCalculHauteur;
    FEnCalculHauteur = true;
    resize(width(), h + 2 * BordBoite + BandeHaut() + BandeBas() + bordure);
    FEnCalculHauteur = avant;
    // Placer is enough here, as the width, and so the banner's height, has not changed.
    Placer();
}

int32_t TQxCustomBoiteDeDialogue::ClientWidth() const
{
    const int bordure = PanneauArrondi() ? 2 * FPanneauClient->BorderWidth() : 0;
    return width() - 2 * BordBoite - bordure;
}

void TQxCustomBoiteDeDialogue::SetClientWidth(int32_t w)
{
    const int bordure = PanneauArrondi() ? 2 * FPanneauClient->BorderWidth() : 0;
    const bool avant = FEnCalculLargeur;
    FEnCalculLargeur = true;
    resize(w + 2 * BordBoite + bordure, height());
    FEnCalculLargeur = avant;
    // The full layout is needed, because the banner may change height at the new width.
    Disposer();
}

// Width goes first, since it can change the banner's height, on which the window height depends.
// Without a frame the content is 300 by 100. The window may stay wider than the frame when the
// minimum width set for the buttons requires it.
void TQxCustomBoiteDeDialogue::AjusterTailleAuCadre()
{
    const QSize taille = FCadre != nullptr ? FCadre->size() : QSize(300, 100);
    SetClientWidth(taille.width());
    SetClientHeight(taille.height());
    Disposer();
}

void TQxCustomBoiteDeDialogue::AfficherBandeau(bool visible)
{
    if (visible == FBandeauVisible)
        return;
    // Measured while the old state still holds. Hiding a banner 25 high then makes the window 29
    // shorter and leaves the content as it was.
    const int32_t hauteur = ClientHeight();
    FBandeauVisible = visible;
    FBandeau->setVisible(visible);
    SetClientHeight(hauteur);
    update();
}

// ---- Layout

void TQxCustomBoiteDeDialogue::Disposer()
{
    // The resize below can come back here through resizeEvent; this test stops the recursion, and
    // also leaves the window alone while a client size is being set.
    if (FEnCalculHauteur || FEnCalculLargeur || FEnDisposition)
        return;
    FEnDisposition = true;
    FArrondi->SetAReconstruire(true);
    const int32_t hauteur = ClientHeight();
    if (FBandeau != nullptr && FBandeauVisible) {
        // The banner may change its height with its width: the content keeps its own.
        FBandeau->setGeometry(BordBoite, BordBoite, std::max(width() - 2 * BordBoite, 0), FBandeau->height());
        FBandeau->Disposer();
        const int bordure = PanneauArrondi() ? 2 * FPanneauClient->BorderWidth() : 0;
        resize(width(), hauteur + 2 * BordBoite + BandeHaut() + BandeBas() + bordure);
    }
    // Released before Placer, which only positions the parts and does not resize the window.
    FEnDisposition = false;
    Placer();
}

// Positions everything inside the current window size. With a height of 211, a banner of 25 and a
// bar of 30, the client panel runs from 41 to 173, the 132 that ClientHeight gives, and the bar
// from 177 to 207.
void TQxCustomBoiteDeDialogue::Placer()
{
    const int largeur = std::max(width() - 2 * BordBoite, 0);
    if (FBandeau != nullptr) {
        FBandeau->setVisible(FBandeauVisible);
        if (FBandeauVisible)
            FBandeau->setGeometry(BordBoite, BordBoite, largeur, FBandeau->height());
    }
    const bool barre = FBarre != nullptr && !FCodes.EstVide();
    if (FBarre != nullptr) {
        FBarre->setVisible(barre);
        if (barre)
            FBarre->setGeometry(BordBoite, BordBoite + height() - FBarre->height() - 12, largeur, FBarre->height());
        DisposerBoutons();
    }
    // The client rectangle: below the banner band, above the bar.
    int haut = BordBoite + BandeHaut() + (barre ? 4 : 0);
    int bas = height() - BordBoite - (barre ? FBarre->height() : 0);
    if (FPanneauClient != nullptr)
        FPanneauClient->setGeometry(BordBoite, haut, largeur, std::max(bas - haut, 0));
    FArrondi->RafraichirCadre();
    update();
}

void TQxCustomBoiteDeDialogue::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The border depends on the window's size, so it is marked for rebuilding even when the layout
    // is held back.
    FArrondi->SetAReconstruire(true);
    if (!FEnCalculHauteur && !FEnCalculLargeur)
        Disposer();
}

// ---- Buttons

void TQxCustomBoiteDeDialogue::SetBoutons(TQxBDBoutons boutons)
{
    // Slot 0 is skipped, since no button is made for that index. FActifs is left as it is, so a
    // disabled code stays disabled when its button is created again.
    for (int code = 1; code < NombreCodesBoutons; ++code) {
        delete FBoutons[code];
        FBoutons[code] = nullptr;
        FLargeurs[code] = 0;
    }
    boutons.Retirer(QxBAucun);
    // Drops bits beyond the known codes, which would otherwise make the set look non-empty without
    // any button to show. With 4 codes, the mask would keep bits 0 to 3.
    boutons.Bits = static_cast<uint16_t>(boutons.Bits & ((1u << NombreCodesBoutons) - 1));
    FCodes = boutons;
    CreerBoutons();
}

void TQxCustomBoiteDeDialogue::CreerBoutons()
{
    if (FBarre == nullptr)
        return;
    const bool visible = FBarre->isVisibleTo(this);
    // Hidden while it is filled, so the buttons do not appear one by one.
    FBarre->hide();
    for (int code = NombreCodesBoutons - 1; code >= 1; --code) {
        const auto c = static_cast<TQxBDBouton>(code);
        if (!FCodes.Contient(c))
            continue;
        auto* bouton = new TQxbsSkinButton(FBarre);
        bouton->SetCharteGraphique(false);
        bouton->SetCaption(LibelleBouton(c));
        // The code is captured by value: each button carries its own answer to BoutonClic.
        bouton->OnClick = [this, c](QObject*) { BoutonClic(c); };
        bouton->setEnabled(FActifs[code]);
        FLargeurs[code] = bouton->LargeurCharte();
        bouton->resize(FLargeurs[code], bouton->height());
        bouton->show();
        FBoutons[code] = bouton;
    }
    // The keyboard goes through them in code order, yes first.
    QWidget* precedent = nullptr;
    for (int code = 1; code < NombreCodesBoutons; ++code)
        if (QWidget* b = FBoutons[code]) {
            if (precedent != nullptr)
                QWidget::setTabOrder(precedent, b);
            precedent = b;
        }
    DimensionnerBarreBoutons();
    FBarre->setVisible(visible || !FCodes.EstVide());
    Placer();
}

// Sets the bar's height and the window's minimum width, then refits the window. Unskinned buttons
// 80 and 90 wide need 1 + 82 + 92 = 175, so the window cannot go below 191, the two 8-pixel
// borders included. The width given to the bar is provisional, as Placer stretches it across the
// window.
void TQxCustomBoiteDeDialogue::DimensionnerBarreBoutons()
{
    if (FBarre == nullptr) {
        setMinimumWidth(0);
        AjusterTailleAuCadre();
        return;
    }
    int largeur = 0, hauteur = 0;
    if (!FCodes.EstVide()) {
        hauteur = HauteurBarreBoutons;
        largeur = 1;
        const bool sansSkin = !FSkin.EstActif();
        for (int code = 1; code < NombreCodesBoutons; ++code)
            if (FCodes.Contient(static_cast<TQxBDBouton>(code)))
                largeur += FLargeurs[code] + (sansSkin ? 2 : 0);
    }
    FBarre->resize(largeur, hauteur);
    setMinimumWidth(largeur + 16);
    AjusterTailleAuCadre();
    DisposerBoutons();
}

// Packs the buttons against the right edge, from the highest code to the lowest, so they read from
// left to right in code order. In a bar 300 wide without skin, a last button of 90 goes to x = 210
// and one of 80 before it to x = 128.
void TQxCustomBoiteDeDialogue::DisposerBoutons()
{
    int position = FBarre != nullptr ? FBarre->width() : ClientWidth();
    const bool sansSkin = !FSkin.EstActif();
    for (int code = NombreCodesBoutons - 1; code >= 1; --code) {
        TQxbsSkinButton* b = FBoutons[code];
        if (b == nullptr || !FCodes.Contient(static_cast<TQxBDBouton>(code)))
            continue;
        b->move(position - b->width(), 0);
        position = b->x() - (sansSkin ? 2 : 0);
    }
}

// The state is remembered even if the button is not in the dialog, and CreerBoutons applies it
// later.
void TQxCustomBoiteDeDialogue::ActiverBouton(TQxBDBouton code, bool actif)
{
    if (code == QxBAucun || code >= NombreCodesBoutons)
        return;
    FActifs[code] = actif;
    for (int c = 1; c < NombreCodesBoutons; ++c)
        if (FBoutons[c] != nullptr)
            FBoutons[c]->setEnabled(FActifs[c]);
    update();
}

// When the requested button does not exist, the bar takes the focus.
void TQxCustomBoiteDeDialogue::FocaliserBouton(TQxBDBouton code)
{
    if (code < NombreCodesBoutons && FBoutons[code] != nullptr)
        FBoutons[code]->setFocus();
    else if (FBarre != nullptr)
        FBarre->setFocus();
}

void TQxCustomBoiteDeDialogue::BoutonClic(TQxBDBouton code)
{
    // Recorded before closing, because closing ends exec() and Executer then reads this field.
    FBoutonPresse = code;
    close();
}

// The banner's cross answers with the most negative button offered: a yes/no dialog returns QxBNo,
// hence 7. Without any of the three, the answer is QxBFermer, hence 1.
TQxBDBouton TQxCustomBoiteDeDialogue::CodeFermeture() const
{
    if (FCodes.Contient(QxBCancel))
        return QxBCancel;
    if (FCodes.Contient(QxBNoToAll))
        return QxBNoToAll;
    if (FCodes.Contient(QxBNo))
        return QxBNo;
    return QxBFermer;
}

void TQxCustomBoiteDeDialogue::BandeauFermerClic()
{
    FBoutonPresse = CodeFermeture();
    // The handler runs with the answer already recorded and the window still open.
    if (OnBoutonFermerTitreClick)
        OnBoutonFermerTitreClick(this);
    close();
}

// The return value of exec() is ignored; the answer travels through FBoutonPresse.
int32_t TQxCustomBoiteDeDialogue::Executer()
{
    exec();
    // Closed by Escape or by the system, no button answered: 0, not the library's "cancel".
    return ResultatModal(FBoutonPresse);
}

// ---- Banner

void TQxCustomBoiteDeDialogue::AjouterBoutonBandeau(int32_t index, const QString& nom)
{
    if (FBandeau != nullptr)
        FBandeau->AjouterBouton(index, nom);
}

void TQxCustomBoiteDeDialogue::SupprimerBoutonBandeau(const QString& nom)
{
    if (FBandeau != nullptr)
        FBandeau->SupprimerBouton(nom);
}

void TQxCustomBoiteDeDialogue::FixerCouleurBandeau(TColor couleur)
{
    FBandeau->SetColor(couleur);
}

// ---- Colours and painting

void TQxCustomBoiteDeDialogue::FixerCouleurFond(TColor couleur)
{
    // The colour is kept as well as applied, because paintEvent fills the window with it.
    FCouleur = couleur;
    AppliquerCouleur();
    FArrondi->RafraichirCadre();
}

void TQxCustomBoiteDeDialogue::AppliquerCouleur()
{
    // The client panel follows the dialog's colour only while FPanneauCouleurParent is set; the
    // bar follows it in both cases.
    if (FPanneauClient != nullptr && FPanneauCouleurParent)
        FPanneauClient->SetColor(FCouleur);
    if (FBarre != nullptr)
        FBarre->SetColor(FCouleur);
    update();
}

void TQxCustomBoiteDeDialogue::paintEvent(QPaintEvent*)
{
    FArrondi->PeindreFenetre(FCouleur, FRegion);
}

void TQxCustomBoiteDeDialogue::showEvent(QShowEvent* e)
{
    // Done before the base handler, which centres a dialog that has not been positioned yet.
    PlacerBoiteSansParent(this, FPositionnee);
    QDialog::showEvent(e);
}

void TQxCustomBoiteDeDialogue::mousePressEvent(QMouseEvent* e)
{
    // Dragging the dialog anywhere but on a control moves it.
    if (e->button() == Qt::LeftButton && windowHandle() != nullptr) {
        windowHandle()->startSystemMove();
        return;
    }
    QDialog::mousePressEvent(e);
}

void TQxCustomBoiteDeDialogue::keyPressEvent(QKeyEvent* e)
{
    // Escape closes without an answer; Enter is the focused button's.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Unlike the banner's cross, this does not go through CodeFermeture and leaves
        // FBoutonPresse untouched.
        close();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Kept from QDialog, which would click its default button on Enter even when the focus is
        // elsewhere.
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---- TQxBoiteDeDialogueGenerale

QString TQxBoiteDeDialogueGenerale::Caption() const
{
    // The banner holds this value and the properties below; the dialog keeps no copy that could
    // disagree with it.
    return Bandeau()->Caption();
}

void TQxBoiteDeDialogueGenerale::SetCaption(const QString& texte)
{
    Bandeau()->SetCaption(texte);
    // The frameless window shows no system title bar, but the system can still use this title, for
    // instance in the task bar, so both are changed together.
    setWindowTitle(texte);
}

bool TQxBoiteDeDialogueGenerale::Aide() const
{
    return Bandeau()->BoutonAide();
}

void TQxBoiteDeDialogueGenerale::SetAide(bool avec)
{
    Bandeau()->SetBoutonAide(avec);
}

bool TQxBoiteDeDialogueGenerale::Configuration() const
{
    return Bandeau()->BoutonConfiguration();
}

void TQxBoiteDeDialogueGenerale::SetConfiguration(bool avec)
{
    Bandeau()->SetBoutonConfiguration(avec);
}

bool TQxBoiteDeDialogueGenerale::BoutonFermerTitre() const
{
    return Bandeau()->BoutonFermer();
}

void TQxBoiteDeDialogueGenerale::SetBoutonFermerTitre(bool avec)
{
    Bandeau()->SetBoutonFermer(avec);
}

const QImage& TQxBoiteDeDialogueGenerale::Image() const
{
    // Passes on the banner's image by reference, so a caller that needs it beyond the dialog's
    // life must copy it.
    return Bandeau()->Image();
}

void TQxBoiteDeDialogueGenerale::SetImage(const QImage& image)
{
    Bandeau()->SetImage(image);
}
