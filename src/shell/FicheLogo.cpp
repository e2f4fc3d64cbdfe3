/*
 * Builds the welcome screen in the main window's client area and keeps it fitted there. The
 * constructor makes a panel with the picture, the signature and four buttons, then moves the panel
 * out of the hidden form; from then on the resize events caught by eventFilter drive the layout. A
 * click passes through BoutonClick to the main menu form, which holds the command until it is
 * idle. The free functions work on the one screen whose pointer the menu form keeps, so they do
 * nothing while there is no menu form.
 */
#include "shell/FicheLogo.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/skin/QxSkinPanelArrondi.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/ApplicationVok.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "controls/forms/FichesFlottantes.h"
#include "shell/TableDesCommandes.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

#include <string>

namespace {

TColor CouleurAccueil(int rouge, int vert, int bleu)
{
    // Red sits in the low byte: (2, 121, 176) gives 0xB07902. Nothing masks the parts, so each
    // must stay within 0 to 255.
    return static_cast<TColor>(rouge | (vert << 8) | (bleu << 16));
}

// The caption written into each state of the button's strip, after its pictogram, on two lines when long.
void EcrireLibelleBouton(TQxFlatBoutonImage& bouton, const QString& texte)
{
    const QImage* bande = bouton.Bande();
    const int largeur = bouton.width(), hauteur = bouton.height();
    // Without room beyond the pictogram there is nothing to write; this test also keeps a zero
    // width out of the division below.
    if (bande == nullptr || largeur <= TFicheLogo::LargeurPictogramme)
        return;
    QImage image = bande->convertToFormat(QImage::Format_ARGB32);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // button receives it.
        QPainter peintre(&image);
        QFont police(QStringLiteral("Arial"));
        police.setPointSize(9);
        police.setBold(true);
        peintre.setFont(police);
        // The states lie side by side, each as wide as the button. With a strip of 800 and a
        // button of 200 there are four; the caption of state 2 starts at 2 * 200 + 52 = 452 and is
        // 142 wide, ending 6 pixels before the next state.
        for (int etat = 0; etat < image.width() / largeur; ++etat) {
            // The second state is the disabled one.
            peintre.setPen(etat == 1 ? QColor(0x90, 0x90, 0x90) : QColor(0x0A, 0x3A, 0x5A));
            peintre.drawText(QRect(etat * largeur + TFicheLogo::LargeurPictogramme, 2,
                                   largeur - TFicheLogo::LargeurPictogramme - 6, hauteur - 4),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, texte);
        }
    }
    bouton.AffecterImage(&image, false);
}

} // namespace

const TJeuxCouleurs& JeuCouleursAccueil()
{
    // Made at the first call and kept until the program ends, so the returned reference stays
    // valid. The colours run from the lightest to the darkest.
    static const TJeuxCouleurs jeu{{CouleurAccueil(229, 247, 255), CouleurAccueil(182, 212, 226), CouleurAccueil(163, 207, 227), CouleurAccueil(122, 193, 226),
                                    CouleurAccueil(79, 180, 227), CouleurAccueil(37, 133, 177), CouleurAccueil(2, 121, 176)},
                                   "Accueil"};
    return jeu;
}

TFicheLogo::TFicheLogo(QWidget* principale) : FPrincipale(principale)
{
    setObjectName("FicheLogo");
    hide();
    PanelLogo = new TQxSkinPanelArrondi(this);
    PanelLogo->setObjectName("PanelLogo");
    // 1. The welcome colours over the skin file's pictures.
    std::string fichier;
    // Without an application instance or a skin file, FSkin stays null and the panel is given no
    // skin.
    if (TInstanceApplicationTarvesk::Existe() && TApplicationVok::FichierSkin(fichier)) {
        FSkin = std::make_unique<TQxbsSkinData>();
        std::string raison;
        FSkin->ChargerFichier(fichier, raison);
        FSkin->Effets = false;
        FSkin->SetSkinJeuxCouleurs(JeuCouleursAccueil());
        PanelLogo->SetQxSkinData(FSkin.get());
    }
    // 2. The pictures.
    Logo = new QLabel(PanelLogo);
    Logo->setObjectName("Logo");
    // Kept as a member because PanelLogoResize compares the picture's own size with the panel's at
    // each resize.
    FImageLogo = ChargerImageRessource(TClasseGraphique::Jpeg, "AccueilVOK");
    Logo->setPixmap(QPixmap::fromImage(FImageLogo));
    Logo->lower();
    ImageIndex = new QLabel(PanelLogo);
    ImageIndex->setObjectName("ImageIndex");
    const QImage signature = ChargerImageRessource(TClasseGraphique::Png, "AccueilVOKSignature");
    ImageIndex->setPixmap(QPixmap::fromImage(signature));
    ImageIndex->resize(signature.size());
    // 3. The buttons, each with its strip and its menu command.
    const struct {
        // A reference to the form's own pointer: assigning b.Bouton in the loop below fills the
        // member itself, even though the row is const.
        TQxFlatBoutonImage*& Bouton;
        const char* Nom;
        const char* Image;
        const char* Cle;
        const char* Commande;
    } boutons[] = {
        {ButtonOuvrir, "ButtonOuvrir", "AccueilBoutonOuvrirUneBase", "FicLogoOuvrirUneBase", "CmdChargerBase"},
        {ButtonSTSWEB, "ButtonSTSWEB", "AccueilBoutonConstruireDepuisStsweb", "FicLogoConstruireDepuisSTSWeb",
         "STSWEBConstruire"},
        {BtnPrevisionGEPAvecPrev, "BtnPrevisionGEPAvecPrev", "AccueilBoutonConstruireDepuisGep",
         "FicLogoConstruireDepuisGEP", "ConstruireBaseDepuisGEP1"},
        {ButtonCreerAvecPrev, "ButtonCreerAvecPrev", "AccueilBoutonCreerUneBase", "FicLogoCreerUneBase",
         "Nouvellebase1"},
    };
    for (const auto& b : boutons) {
        b.Bouton = new TQxFlatBoutonImage(PanelLogo);
        b.Bouton->setObjectName(b.Nom);
        // The strip must be loaded before the caption is written, since EcrireLibelleBouton leaves
        // a button without strip as it is.
        TQxFlatBoutonImage::ChargerImageBouton(*b.Bouton, b.Image);
        EcrireLibelleBouton(*b.Bouton, QString::fromStdString(TraduireCle(b.Cle)));
        // All four start at the same place; DisposerBoutons spreads them out.
        b.Bouton->move(MargeBoutons, HautBoutons);
        b.Bouton->OnClick = [this, commande = b.Commande](QObject*) { BoutonClick(commande); };
        // Greyed while their command is not available (the building of a base from the ministry's files comes
        // with the exchanges). The screen is made again at each closing, so it is not bound for good.
        b.Bouton->setEnabled(TableDesCommandes().Disponible(b.Commande));
    }
    // 4. Into the main window's client area, which it fills.
    if (auto* ecran = qobject_cast<TEcranPrincipal*>(principale)) {
        FZone = ecran->PanelZoneClient;
        // Qt hides a widget whose parent changes, hence the explicit show further down. When the
        // owner is not a TEcranPrincipal, FZone stays null and the panel remains in the form.
        PanelLogo->setParent(FZone);
        PanelLogo->setGeometry(FZone->rect());
        FZone->installEventFilter(this);
    }
    // The filter is set only now because eventFilter uses the picture, the signature and the
    // buttons, which must all exist. The two calls that follow do the first layout without waiting
    // for a resize event.
    PanelLogo->installEventFilter(this);
    PanelLogoResize();
    DisposerBoutons();
    PanelLogo->show();
    PanelLogo->repaint();
    // 5. Large fonts on a small screen.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!PetitesPolices && ecran != nullptr && ecran->geometry().width() <= 800)
        AfficherMessage(true, TraduireCle("FicLogoGrandePoliceInf800"), "", true, 0, BoutonsMessage::OK, 0);
}

TFicheLogo::~TFicheLogo()
{
    // The filters go first, so that hiding and moving the panel no longer call back into a form
    // being destroyed. Back under the form, the panel is deleted with it; left in the client area,
    // its buttons would keep handlers pointing to a dead form.
    if (FZone)
        FZone->removeEventFilter(this);
    PanelLogo->removeEventFilter(this);
    PanelLogo->hide();
    PanelLogo->setParent(this);
}

bool TFicheLogo::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::Resize) {
        // Resizing works in two steps: the client area's event resizes the panel, and the panel's
        // own event then refits the picture and the buttons.
        if (objet == FZone.data())
            PanelLogo->setGeometry(FZone->rect());
        else if (objet == PanelLogo) {
            PanelLogoResize();
            DisposerBoutons();
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void TFicheLogo::DisposerBoutons()
{
    // A null FPrincipale does not stop the layout, which lets the form work alone; only a main
    // window that exists and is hidden does.
    if (FPrincipale && !FPrincipale->isVisible())
        return;
    const bool consultation = ModeConsultation();
    ButtonOuvrir->show();
    for (TQxFlatBoutonImage* bouton : {ButtonSTSWEB, BtnPrevisionGEPAvecPrev, ButtonCreerAvecPrev})
        bouton->setVisible(!consultation);
    int gauche = MargeBoutons;
    for (TQxFlatBoutonImage* bouton : {ButtonOuvrir, ButtonSTSWEB, BtnPrevisionGEPAvecPrev, ButtonCreerAvecPrev}) {
        // isHidden tells only what was hidden explicitly, whereas isVisible would also be false
        // for every button while the panel is not yet shown, as during construction.
        if (bouton->isHidden())
            continue;
        bouton->move(gauche, bouton->y());
        // The buttons touch, and a hidden one leaves no gap: with widths of 200 they stand at 20,
        // 220, 420 and 620.
        gauche += bouton->width();
    }
    ImageIndex->move(PanelLogo->width() - MargeSignature - ImageIndex->width(),
                     PanelLogo->height() - MargeSignature - ImageIndex->height());
}

void TFicheLogo::PanelLogoResize()
{
    const QSize panneau = PanelLogo->size();
    // A picture of 1600 x 1000 in a panel of 1200 x 700 goes to (0, -300) and loses its top and
    // right parts. If either side is too short, the picture is stretched over the whole panel
    // without keeping its proportions.
    if (FImageLogo.width() >= panneau.width() && FImageLogo.height() >= panneau.height()) {
        // Larger than the panel: at its own size, its bottom left corner on the panel's.
        Logo->setScaledContents(false);
        Logo->setGeometry(0, panneau.height() - FImageLogo.height(), FImageLogo.width(), FImageLogo.height());
    } else {
        Logo->setScaledContents(true);
        Logo->setGeometry(0, 0, panneau.width(), panneau.height());
    }
}

void TFicheLogo::BoutonClick(const char* commande)
{
    // Run at the next idle pass, as the menu item's own click would be: a second click meanwhile replaces
    // the first.
    TFicheMenus* menus = FicheMenus();
    if (menus == nullptr)
        return;
    TQxMenuItem* element = menus->Element(commande);
    // The name is copied into the closure, which runs after this method has returned.
    menus->MettreCommandeEnAttente(this, [element, nom = std::string(commande)] {
        TableDesCommandes().Executer(nom, element);
    });
}

void RecreerFicheLogo()
{
    TFicheMenus* menus = FicheMenus();
    if (menus == nullptr)
        return;
    // Only a screen that was awaiting release is deleted and made anew; one still in use is kept
    // as it is.
    if (menus->FicheLogo != nullptr && RetirerFicheFlottante(menus->FicheLogo)) {
        delete menus->FicheLogo;
        menus->FicheLogo = nullptr;
    }
    if (menus->FicheLogo == nullptr)
        menus->FicheLogo = new TFicheLogo(EcranPrincipal());
}

void CacherFicheLogo()
{
    TFicheMenus* menus = FicheMenus();
    if (menus == nullptr || menus->FicheLogo == nullptr)
        return;
    // The panel lives in the client area, so hiding the form alone would leave it on the screen.
    if (auto* fiche = qobject_cast<TFicheLogo*>(menus->FicheLogo))
        fiche->PanelLogo->hide();
    menus->FicheLogo->hide();
    if (TEcranPrincipal* ecran = EcranPrincipal())
        ecran->repaint();
}

void AfficherFicheLogo()
{
    TFicheMenus* menus = FicheMenus();
    if (menus == nullptr)
        return;
    if (menus->FicheLogo == nullptr)
        RecreerFicheLogo();
    if (auto* fiche = qobject_cast<TFicheLogo*>(menus->FicheLogo)) {
        fiche->PanelLogo->show();
        // The layout is redone at each showing, since the consultation mode may have changed since
        // the last one.
        fiche->DisposerBoutons();
    }
}

void EnregistrerFicheLogo()
{
    if (TFicheMenus* menus = FicheMenus(); menus != nullptr && menus->FicheLogo != nullptr)
        EnregistrerFicheFlottante(menus->FicheLogo, &menus->FicheLogo);
}

void InscrireFicheLogo()
{
    VOK_UNITE_INSCRITE();
    // The main window is looked up when the screen is made, not when the hook is filled.
    CrochetsDeLaFicheMenus().CreerFicheLogo = []() -> QWidget* { return new TFicheLogo(EcranPrincipal()); };
}
