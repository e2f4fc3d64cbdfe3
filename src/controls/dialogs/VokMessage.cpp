/*
 * Queues message boxes and shows them one after the other, each answering with the button pressed.
 * One lasting holder form owns the panels, labels and buttons; they are lent to a short-lived box
 * while it is shown and then taken back, so just one box can be filled at a time. A call goes from
 * AfficherMessageParDefaut to the queue, then to AfficherMessagesEnAttente, which has the front
 * message built by CreerFormeMessage and run modally. The queue, the flag against nested showing,
 * the holder and the replaceable display function live in one static state.
 */
#include "controls/dialogs/VokMessage.h"

#include "controls/base/Application.h"
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <array>
#include <deque>

namespace {

// The widths fit together: the text frame starts at 58 and is 438 wide, so it ends 4 short of 500;
// the labels start at 15 inside it and end at 423, leaving 15 pixels, the width of the scroll bar.
constexpr int LargeurClientMessage = 500;
constexpr int LargeurLabels = 408;
constexpr int HauteurMaximale = 418;

struct MessageEnAttente {
    std::string Texte;
    QString Titre;
    uint8_t Genre = 0;
    uint8_t Boutons = 0;
    // Becomes null if the panel is destroyed while its message waits; the box then shows the
    // queued text instead.
    QPointer<QWidget> Panneau;
    uint32_t Sequence = 0;
};

struct EtatModule {
    std::deque<MessageEnAttente> File;
    uint32_t Sequence = 0;
    bool Affichage = false;
    QString MotTitre;
    bool MotTitreFixe = false;
    TVokMessageJPEG* Forme = nullptr;
    TMontrerMessage Montrer;
};

EtatModule& EtatMessages()
{
    static EtatModule etat;
    return etat;
}

void DetruireFormeMessages()
{
    delete EtatMessages().Forme;
    EtatMessages().Forme = nullptr;
}

QFont PoliceArial(bool gras)
{
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(12);
    police.setBold(gras);
    return police;
}

// The marker \crlf\, backslashes included, stands for a line break: Un\crlf\Deux gives two lines.
QString TexteAvecLignes(const std::string& texte)
{
    return QString::fromStdString(texte).replace(QStringLiteral("\\crlf\\"), QStringLiteral("\n"));
}

// Keeps at most 255 characters, counting a surrogate pair as one so that the cut does not split
// it: 254 letters followed by an emoji keep all 256 UTF-16 units. A high surrogate at the very end
// counts for one unit, which keeps fin within the text.
QString CouperTitre(const std::string& titre)
{
    QString t = QString::fromStdString(titre);
    qsizetype fin = 0;
    for (int n = 0; n < 255 && fin < t.size(); ++n)
        fin += t[fin].isHighSurrogate() && fin + 1 < t.size() ? 2 : 1;
    return t.left(fin);
}

void FixerCouleurFond(QWidget* w, TColor couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QCouleur(couleur));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The height of an auto-sized, word-wrapped label: one line when empty, as the system measures it.
int HauteurLabel(const QLabel* label, int largeur)
{
    const QString texte = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
    return QFontMetrics(label->font()).boundingRect(QRect(0, 0, largeur, 1000000), Qt::TextWordWrap, texte).height();
}

TVokSpeedButton* NouveauBouton(QWidget* parent, int largeur, int32_t resultat)
{
    auto* b = new TVokSpeedButton(parent);
    b->setGeometry(0, 4, largeur, 25);
    b->setFont(PoliceArial(true));
    b->SetModalResult(resultat);
    b->SetCaptionAlignment(TAlignment::taCenter);
    b->hide();
    return b;
}

QLabel* NouvelleImage(QWidget* parent, QStyle::StandardPixmap image)
{
    auto* l = new QLabel(parent);
    l->setGeometry(4, 15, 50, 50);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(QApplication::style()->standardIcon(image).pixmap(48, 48));
    return l;
}

// On every exit: the holder form takes its panels back and the caller's panel goes back where it was, then
// the box is freed (Qt would delete whatever it still holds).
class RetourDesPanneaux {
public:
    // Must be built before CreerFormeMessage moves the panel, because it records the parent, place
    // and visibility to restore. isHidden tells whether the panel itself was hidden, whereas
    // isVisible would also be false for a panel in a window not shown.
    RetourDesPanneaux(QWidget* panneau, std::unique_ptr<TVokMessageForm>& forme)
        : FForme(forme), FPanneau(panneau), FParent(panneau ? panneau->parentWidget() : nullptr),
          FAvaitParent(FParent != nullptr), FGeometrie(panneau ? panneau->geometry() : QRect()),
          FVisible(panneau && !panneau->isHidden())
    {
    }
    ~RetourDesPanneaux()
    {
        FormeMessages().ReprendrePanneaux();
        if (FPanneau) {
            if (FAvaitParent && !FParent) {
                // Its parent went under the modal loop: the panel would have gone with it.
                FPanneau->setParent(nullptr);
                FPanneau->deleteLater();
            } else {
                FPanneau->setParent(FParent);
                FPanneau->setGeometry(FGeometrie);
                // setParent hides the widget, hence the explicit visibility. A panel that had no
                // parent stays hidden, or it would open as a window of its own.
                FPanneau->setVisible(FVisible && FParent);
            }
        }
        // A box that went with its parent is not freed twice.
        if (FForme && FGardeForme.isNull())
            (void)FForme.release();
        FForme.reset();
    }
    // Needed as soon as the box exists: with the guard still null, the destructor would take the
    // box for already deleted and release it without freeing it.
    void Suivre(TVokMessageForm* forme) { FGardeForme = forme; }
    RetourDesPanneaux(const RetourDesPanneaux&) = delete;
    RetourDesPanneaux& operator=(const RetourDesPanneaux&) = delete;

private:
    std::unique_ptr<TVokMessageForm>& FForme;
    QPointer<TVokMessageForm> FGardeForme;
    QPointer<QWidget> FPanneau;
    QPointer<QWidget> FParent;
    bool FAvaitParent;
    QRect FGeometrie;
    bool FVisible;
};

// The message stays at the front of the queue meanwhile; AfficherMessagesEnAttente removes it
// after the return. Locals go in reverse order, so retour puts the panels back before forme is
// destroyed.
int32_t AfficherPremierMessage()
{
    const MessageEnAttente& m = EtatMessages().File.front();
    std::unique_ptr<TVokMessageForm> forme;
    RetourDesPanneaux retour(m.Panneau, forme);
    forme = CreerFormeMessage(m.Texte, m.Titre.toStdString(), m.Genre, m.Boutons, m.Panneau);
    retour.Suivre(forme.get());
    const QPointer<TVokMessageForm> garde(forme.get());
    const TMontrerMessage& montrer = EtatMessages().Montrer;
    // A display function put in place by MontreurMessageTemporaire receives the finished box and
    // answers in place of the modal loop.
    const int32_t resultat = montrer ? montrer(*forme) : forme->exec();
    // Gone with its parent: closed without an answer.
    return garde.isNull() ? ResultatMessage::Annuler : resultat;
}

} // namespace

TVokMessageJPEG::TVokMessageJPEG()
{
    PanelTitreTexteScrollbar = new TVokPanel(this);
    PanelTitreTexteScrollbar->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreTexteScrollbar->SetColor(clWhite);
    PanelTitreEtTexte = new TVokPanel(PanelTitreTexteScrollbar);
    PanelTitreEtTexte->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreEtTexte->SetColor(clWhite);
    LabelTitre = new QLabel(PanelTitreEtTexte);
    LabelTexte = new QLabel(PanelTitreEtTexte);
    for (QLabel* l : {LabelTitre, LabelTexte}) {
        l->setFont(PoliceArial(l == LabelTitre));
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setMargin(0);
        FixerCouleurFond(l, clWhite);
    }
    ScrollBarTitreEtTexte = new QScrollBar(Qt::Vertical, PanelTitreTexteScrollbar);
    ScrollBarTitreEtTexte->resize(15, ScrollBarTitreEtTexte->height());
    // Scrolling moves the whole content up inside the frame, which clips it: position 50 puts its
    // top at -50.
    QObject::connect(ScrollBarTitreEtTexte, &QScrollBar::valueChanged, PanelTitreEtTexte,
                     [this](int position) { PanelTitreEtTexte->move(PanelTitreEtTexte->x(), -position); });

    PanelPourLesImages = new TVokPanel(this);
    PanelPourLesImages->SetBevelOuter(TBevelCut::bvNone);
    PanelPourLesImages->resize(58, PanelPourLesImages->height());
    FixerAlignement(PanelPourLesImages, TAlign::alLeft);
    ImageInformationND = NouvelleImage(PanelPourLesImages, QStyle::SP_MessageBoxInformation);
    ImageConfirmationND = NouvelleImage(PanelPourLesImages, QStyle::SP_MessageBoxQuestion);
    ImageAideND = NouvelleImage(PanelPourLesImages, QStyle::SP_DialogHelpButton);

    PanelPourLesBoutons = new TVokPanel(this);
    PanelPourLesBoutons->SetBevelOuter(TBevelCut::bvNone);
    PanelPourLesBoutons->resize(LargeurClientMessage, 33);
    FixerAlignement(PanelPourLesBoutons, TAlign::alBottom);
    BoutonMDBYes = NouveauBouton(PanelPourLesBoutons, 75, ResultatMessage::Oui);
    BoutonMDBNo = NouveauBouton(PanelPourLesBoutons, 75, ResultatMessage::Non);
    BoutonMDBCancel = NouveauBouton(PanelPourLesBoutons, 75, ResultatMessage::Annuler);
    BoutonMDBOk = NouveauBouton(PanelPourLesBoutons, 75, ResultatMessage::OK);
    BoutonMDBYesToAll = NouveauBouton(PanelPourLesBoutons, 97, ResultatMessage::OuiPourTous);
    BoutonMDBNoToAll = NouveauBouton(PanelPourLesBoutons, 97, ResultatMessage::NonPourTous);
}

// Works from right to left with 4 pixels beside each button. In a 500-pixel panel a first 75-pixel
// button goes to 500 - 0 - 75 - 4 = 421, the sum becomes 79, and the next one goes to 342. The sum
// must be back at 0 for each new box.
void TVokMessageJPEG::PlacerBouton(TVokSpeedButton* bouton)
{
    bouton->move(PanelPourLesBoutons->width() - LargeurBoutonsPlaces - bouton->width() - 4, bouton->y());
    bouton->show();
    LargeurBoutonsPlaces += bouton->width() + 4;
}

// The picture panel is lent with both kinds of box, so its parent alone tells whether anything is
// out; a repeated call does nothing.
void TVokMessageJPEG::ReprendrePanneaux()
{
    if (PanelPourLesImages->parentWidget() == this)
        return;
    for (QWidget* p : {PanelPourLesImages, PanelTitreTexteScrollbar,
                       PanelPourLesBoutons})
        p->setParent(this);
}

TVokMessageForm::TVokMessageForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setFont(QApplication::font("QMessageBox"));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

// Covers a box deleted by its parent window during the modal loop: the body runs before Qt deletes
// the children, so the holder's panels and the caller's panel are detached in time. The caller's
// panel is left without a parent for RetourDesPanneaux to put back or free.
TVokMessageForm::~TVokMessageForm()
{
    if (EtatModule& e = EtatMessages(); e.Forme != nullptr)
        e.Forme->ReprendrePanneaux();
    if (PanneauPrete && PanneauPrete->parentWidget() == this) {
        PanneauPrete->hide();
        PanneauPrete->setParent(nullptr);
    }
}

// Closing the window by its title bar also arrives here, and ends with the box's own cancel answer
// instead of QDialog's Rejected.
void TVokMessageForm::reject()
{
    done(ResultatMessage::Annuler);
}

void TVokMessageForm::keyPressEvent(QKeyEvent* e)
{
    // Escape closes only through a cancel button, which its own filter has already clicked.
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}

// The panels are placed by AlignerEnfants and not by a Qt layout, so it runs again whenever the
// size changes; event does the same when a child asks for a new layout.
void TVokMessageForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    AlignerEnfants(this, rect());
}

bool TVokMessageForm::event(QEvent* e)
{
    if (e->type() == QEvent::LayoutRequest)
        AlignerEnfants(this, rect());
    return QDialog::event(e);
}

// H is the content height: title and text plus 23, that is 4 above, 15 between and 4 below. Labels
// of 40 give H 63, under 118, so the smallest box, 155 high; 200 gives 223 and a client height of
// 260. The 37 added are 4 at the top and 33 of buttons.
TDispositionMessage CalculerDispositionMessage(const std::function<int(int largeur)>& hauteurLabels,
                                               int largeurBarre)
{
    TDispositionMessage d;
    d.LargeurLabels = LargeurLabels;
    d.H = hauteurLabels(d.LargeurLabels) + 23;
    if (d.H > HauteurMaximale) {
        // A 15-pixel bar narrows the labels from 408 to 393, which can add lines, so the height is
        // measured again. Labels of 500 first, then 520, give H 543: the panel stays at 418 and
        // the rest is reached by scrolling.
        d.BarreDefilement = true;
        d.LargeurLabels = LargeurLabels - largeurBarre;
        d.H = hauteurLabels(d.LargeurLabels) + 23;
    }
    if (d.H < 118) {
        d.HauteurClient = 155;
        d.HauteurPanneau = 118;
    } else if (d.H < HauteurMaximale) {
        d.HauteurClient = d.H + 37;
        d.HauteurPanneau = d.H;
    } else {
        d.HauteurClient = 455;
        d.HauteurPanneau = HauteurMaximale;
    }
    return d;
}

TVokMessageJPEG& FormeMessages()
{
    EtatModule& e = EtatMessages();
    if (!e.Forme) {
        e.Forme = new TVokMessageJPEG;
        // Freed with the application, before Qt's own objects go.
        qAddPostRoutine(DetruireFormeMessages);
    }
    return *e.Forme;
}

// Fills a box from the shared holder and returns it ready but not run; the caller owns it. Calling
// this while another box is up would pull the panels out of that one, which the queue avoids by
// showing one message at a time.
std::unique_ptr<TVokMessageForm> CreerFormeMessage(const std::string& texte, const std::string& titre,
                                                   uint8_t genre, uint8_t boutons, QWidget* panneau)
{
    TVokMessageJPEG& porteur = FormeMessages();
    auto forme = std::make_unique<TVokMessageForm>(FenetreActive());
    forme->setSizeGripEnabled(false);
    forme->PanneauPrete = panneau;
    if (panneau) {
        panneau->setParent(forme.get());
        panneau->move(58, 4);
        panneau->show();
        porteur.PanelPourLesImages->setParent(forme.get());
        porteur.PanelPourLesBoutons->setParent(forme.get());
        porteur.PanelPourLesImages->show();
        porteur.PanelPourLesBoutons->show();
        porteur.PanelTitreTexteScrollbar->hide();
        // 62 is the 58 of the picture panel plus 4 at the right, 37 the 4 at the top plus 33 of
        // buttons: a panel of 300 by 200 gives a box of 362 by 237.
        forme->setFixedSize(panneau->width() + 62, panneau->height() + 37);
        AlignerEnfants(forme.get(), forme->rect());
    } else {
        for (QWidget* p : {porteur.PanelPourLesImages, porteur.PanelTitreTexteScrollbar,
                           porteur.PanelPourLesBoutons}) {
            p->setParent(forme.get());
            p->show();
        }
        porteur.LabelTexte->show();
        porteur.LabelTitre->setText(TexteAvecLignes(titre));
        porteur.LabelTexte->setText(TexteAvecLignes(texte));
        QScrollBar* barre = porteur.ScrollBarTitreEtTexte;
        const TDispositionMessage d = CalculerDispositionMessage(
            [&](int largeur) { return HauteurLabel(porteur.LabelTitre, largeur) + HauteurLabel(porteur.LabelTexte, largeur); },
            barre->width());
        const int hTitre = HauteurLabel(porteur.LabelTitre, d.LargeurLabels);
        const int hTexte = HauteurLabel(porteur.LabelTexte, d.LargeurLabels);
        porteur.LabelTitre->setGeometry(15, 4, d.LargeurLabels, hTitre);
        porteur.LabelTexte->setGeometry(15, 4 + hTitre + 15, d.LargeurLabels, hTexte);
        forme->setFixedSize(LargeurClientMessage, d.HauteurClient);
        TVokPanel* cadre = porteur.PanelTitreTexteScrollbar;
        cadre->setGeometry(58, 4, 438, d.HauteurPanneau);
        porteur.PanelPourLesBoutons->resize(LargeurClientMessage, porteur.PanelPourLesBoutons->height());
        AlignerEnfants(forme.get(), forme->rect());
        if (d.BarreDefilement) {
            porteur.PanelTitreEtTexte->setGeometry(0, 0, cadre->width() - barre->width(), d.H);
            barre->setGeometry(cadre->width() - barre->width(), 0, barre->width(), cadre->height());
            barre->setMinimum(0);
            // The last position brings the bottom of the content to the bottom of the frame: 543
            // of content in 418 gives 125.
            barre->setMaximum(std::max(d.H - barre->height(), 0));
            // The bar is shared: it may still stand where the last box was scrolled.
            barre->setValue(0);
            barre->show();
        } else {
            barre->hide();
            porteur.PanelTitreEtTexte->setGeometry(0, 0, cadre->width(), d.H);
        }
    }
    // Centred over the window in front; alone, on the screen. The box's frame is not known before the
    // window manager has taken it: that of the window in front stands for it.
    if (const QWidget* parent = forme->parentWidget()) {
        const QWidget* fiche = parent->window();
        // move places the outer frame while the centre is computed for the inside: with borders of
        // 8 at the left and 30 at the top, the box is moved 8 left and 30 up.
        const QPoint bord = fiche->geometry().topLeft() - fiche->frameGeometry().topLeft();
        forme->move(fiche->geometry().center() - forme->rect().center() - bord);
    } else if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        forme->move(ecran->availableGeometry().center() - forme->rect().center());
    }

    // Caption, colours and picture by kind; kind 0 is an information when it only has OK. Another kind has
    // no caption, green and no picture.
    struct TAspectGenre {
        const char* Mot;
        TColor Couleur;
        // A pointer to member, since the table is built at compile time and the labels exist only
        // in the holder; it is resolved on porteur below.
        QLabel* TVokMessageJPEG::*Image;
    };
    static constexpr TColor vert = CouleurRGB(0x99, 0xCC, 0x99);
    static constexpr std::array<TAspectGenre, 6> aspects{{
        {TextesMessage::Confirmation, vert, &TVokMessageJPEG::ImageInformationND},
        {TextesMessage::Confirmation, CouleurRGB(0xCC, 0x99, 0x99), &TVokMessageJPEG::ImageConfirmationND},
        {TextesMessage::Conseil, vert, &TVokMessageJPEG::ImageInformationND},
        {TextesMessage::Information, vert, &TVokMessageJPEG::ImageInformationND},
        {TextesMessage::AideFenetre, CouleurRGB(0x99, 0xCC, 0xCC), &TVokMessageJPEG::ImageAideND},
        {TextesMessage::Alerte, CouleurRGB(0xFF, 0x00, 0x00), nullptr},
    }};
    const bool connu = genre < aspects.size();
    const TAspectGenre aspect = connu ? aspects[genre] : TAspectGenre{nullptr, vert, nullptr};
    const char* mot = genre == 0 && boutons == BoutonsMessage::OK ? TextesMessage::Information : aspect.Mot;
    const TColor couleur = aspect.Couleur;
    QLabel* image = aspect.Image != nullptr ? porteur.*aspect.Image : nullptr;
    forme->setWindowTitle(mot ? MotTitreMessage() + QStringLiteral(" - ") + QString::fromUtf8(mot) : QString());
    FixerCouleurFond(forme.get(), couleur);
    porteur.PanelPourLesImages->SetColor(couleur);
    porteur.PanelPourLesBoutons->SetColor(couleur);
    porteur.PanelTitreTexteScrollbar->SetColor(clWhite);
    for (QLabel* l : {porteur.ImageInformationND, porteur.ImageConfirmationND, porteur.ImageAideND})
        l->hide();
    if (image)
        image->show();

    // Buttons, placed from the right edge.
    auto libelle = [](const char* t) { return QStringLiteral(" ") + QString::fromUtf8(t) + QStringLiteral(" "); };
    porteur.BoutonMDBYes->SetCaption(libelle(TextesMessage::Oui));
    porteur.BoutonMDBNo->SetCaption(libelle(TextesMessage::Non));
    porteur.BoutonMDBCancel->SetCaption(libelle(TextesMessage::Annuler));
    porteur.BoutonMDBYesToAll->SetCaption(libelle(TextesMessage::OuiPourTous));
    porteur.BoutonMDBNoToAll->SetCaption(libelle(TextesMessage::NonPourTous));
    porteur.BoutonMDBOk->SetCaption(
        libelle(boutons == (BoutonsMessage::OK | BoutonsMessage::Annuler) ? TextesMessage::Valider : TextesMessage::OK));
    // The buttons are drawn on the box's colour: on the alert's red, their captions are written in white.
    QPalette palette;
    if (genre == 5)
        palette.setColor(QPalette::ButtonText, Qt::white);
    // The palette is set for every kind, so the white of an alert does not stay for the next box,
    // and the default and cancel roles given last time are cleared.
    for (TVokSpeedButton* b : {porteur.BoutonMDBYes, porteur.BoutonMDBNo, porteur.BoutonMDBCancel, porteur.BoutonMDBOk,
                               porteur.BoutonMDBYesToAll, porteur.BoutonMDBNoToAll}) {
        b->setPalette(palette);
        b->hide();
        b->SetTransparent(true);
        b->SetFlat(false);
        b->SetGroupIndex(0);
        b->SetDefault(false);
        b->SetCancel(false);
    }
    // The message box's own speed buttons, not the dialogs' skinned ones: which answers Enter and which Escape
    // depends on the set of buttons asked, and the box ends with the answer of the one pressed.
    porteur.LargeurBoutonsPlaces = 0;
    auto placer = [&](std::initializer_list<TVokSpeedButton*> deDroiteAGauche, TVokSpeedButton* defaut,
                      TVokSpeedButton* echap) {
        for (TVokSpeedButton* b : deDroiteAGauche)
            porteur.PlacerBouton(b);
        defaut->SetDefault(true);
        echap->SetCancel(true);
    };
    // boutons is a sum of bits: 8 is OK, 12 adds 4 for cancel, 5 is 4 and 1 for yes, 3 is 1 and 2
    // for no, and 195 adds 192 for the two answers for all.
    switch (boutons) {
    case 7:
        placer({porteur.BoutonMDBCancel, porteur.BoutonMDBNo, porteur.BoutonMDBYes}, porteur.BoutonMDBYes,
               porteur.BoutonMDBCancel);
        break;
    case 3: placer({porteur.BoutonMDBNo, porteur.BoutonMDBYes}, porteur.BoutonMDBYes, porteur.BoutonMDBNo); break;
    case 12: placer({porteur.BoutonMDBOk, porteur.BoutonMDBCancel}, porteur.BoutonMDBOk, porteur.BoutonMDBCancel); break;
    case 8: placer({porteur.BoutonMDBOk}, porteur.BoutonMDBOk, porteur.BoutonMDBOk); break;
    case 5: placer({porteur.BoutonMDBCancel, porteur.BoutonMDBYes}, porteur.BoutonMDBYes, porteur.BoutonMDBCancel); break;
    case 195:
        placer({porteur.BoutonMDBNoToAll, porteur.BoutonMDBNo, porteur.BoutonMDBYesToAll, porteur.BoutonMDBYes},
               porteur.BoutonMDBYes, porteur.BoutonMDBNo);
        break;
    default: break;
    }
    return forme;
}

void AjouterMessageEnAttente(const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                             QWidget* panneau)
{
    EtatModule& e = EtatMessages();
    ++e.Sequence;
    e.File.push_back({texte, CouperTitre(titre), genre, boutons, panneau, e.Sequence});
}

// Counts the message on screen too, as it leaves the queue only once its box is closed.
size_t NombreMessagesEnAttente()
{
    return EtatMessages().File.size();
}

int32_t AfficherMessagesEnAttente()
{
    EtatModule& e = EtatMessages();
    // A message asked for while a box is up stays in the queue for the running loop to show; its
    // caller gets Annuler at once, not the user's answer.
    if (e.Affichage)
        return ResultatMessage::Annuler;
    // The flag falls and the box shown leaves the queue on every exit, so that an exception does not
    // leave every later box answered unseen.
    struct Affichage {
        explicit Affichage(EtatModule& etat) : e(etat) { e.Affichage = true; }
        ~Affichage() { e.Affichage = false; }
        EtatModule& e;
    } affichage(e);
    int32_t resultat = ResultatMessage::Annuler;
    // Only the last box's answer is returned: with three messages waiting, the first two answers
    // do not reach the caller. A message added while a box is up goes to the back and is shown by
    // this same loop. An empty queue gives Annuler.
    while (!e.File.empty()) {
        struct Retrait {
            ~Retrait() { EtatMessages().File.pop_front(); }
        } retrait;
        resultat = AfficherPremierMessage();
    }
    return resultat;
}

int32_t AfficherMessageParDefaut(bool afficher, const std::string& texte, const std::string& titre, uint8_t genre,
                                 uint8_t boutons, PanneauMessage panneau, int32_t, int32_t, int32_t,
                                 bool afficherMaintenant)
{
    // With display turned off nothing is queued and the answer is the accepting one: OK when the
    // set has that button, otherwise Oui.
    if (!afficher)
        return (boutons & BoutonsMessage::OK) != 0 ? ResultatMessage::OK : ResultatMessage::Oui;
    AjouterMessageEnAttente(texte, titre, genre, boutons, static_cast<QWidget*>(panneau));
    // Without immediate display the message waits for a later call, and Annuler is returned before
    // the user has seen it.
    return afficherMaintenant ? AfficherMessagesEnAttente() : ResultatMessage::Annuler;
}

// The flag, not the text, records that a word was set, so an empty word is kept too.
void FixerMotTitreMessage(const QString& mot)
{
    EtatMessages().MotTitre = mot;
    EtatMessages().MotTitreFixe = true;
}

QString MotTitreMessage()
{
    if (!EtatMessages().MotTitreFixe)
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return EtatMessages().MotTitre;
}

MontreurMessageTemporaire::MontreurMessageTemporaire(TMontrerMessage montrer)
    : FPrecedent(std::exchange(EtatMessages().Montrer, std::move(montrer)))
{
}

// Nested objects must go in the reverse order of their creation, otherwise an older function would
// be put back too soon.
MontreurMessageTemporaire::~MontreurMessageTemporaire()
{
    EtatMessages().Montrer = std::move(FPrecedent);
}
