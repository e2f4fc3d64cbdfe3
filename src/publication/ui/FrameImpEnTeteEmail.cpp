/*
 * Edits the subject and body of the e-mails for each kind of recipient, and the formats in which
 * the document is sent. Initialiser keeps a pointer to the caller's TOptionsEmail; from then on
 * each edit is written straight into it, with no confirming step. Choosing a recipient changes
 * OngletCourant and AfficherTextes reloads both fields, with FRemplissage raised so that this
 * filling is not taken for typing. The insert button puts a tag in the field that had the focus,
 * directly or through a menu, according to the tags allowed for the current kind. Disposer sets
 * the layout again after each resize and each initialisation.
 */
#include "publication/ui/FrameImpEnTeteEmail.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/menus/QxSkinMenu.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/files/Proprietes.h"
#include "printing/WinImpressionCommunVOK.h"
#include "publication/gfx/WinImpressionEmail.h"
#include "publication/ui/ControlesPublication.h"

#include <QtGui/QActionGroup>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <bit>
#include <memory>

namespace frame_en_tete_email {

// The index is the kind's number and also its bit in GenresAutorises: bit 2 goes with the third
// key. Reordering the keys would attach the texts to other kinds.
constexpr const char* ClesGenres[4] = {"WinConstEleves", "WinConstResponsables", "WinConstProfesseurs",
                                       "FicImpressionEmploiAutres"};
// Indexed by the kind of tag, the bit number in BalisesAutorisees, which does not follow the order
// of ClesGenres: 1 is the teacher here and the guardian there.
constexpr const char* LegendesBaliseSeule[4] = {"Inserer le nom de l'élève", "Inserer le nom du professeur",
                                                "Inserer le nom de la classe/partie", "Inserer le nom du responsable"};

QString Texte(const char* texte) { return QString::fromUtf8(texte); }

} // namespace frame_en_tete_email
namespace feem = frame_en_tete_email;

// The controls are not made here but in ConstruireControles; until then their pointers are null,
// which Disposer checks for.
TFrameImpEnTeteEmail::TFrameImpEnTeteEmail(QWidget* owner, TQxbsSkinData* skin) : TQxSkinFrame(owner, skin) {}

TFrameImpEnTeteEmail::~TFrameImpEnTeteEmail() = default;

void TFrameImpEnTeteEmail::ConstruireControles()
{
    resize(560, 260);
    GBEnteteEmail = PlacerControle<TQxSkinGroupBox>(this, "GBEnteteEmail", QRect(4, 2, 552, 196));
    PanelDestinataires = PanneauDeControles(GBEnteteEmail, "PanelDestinataires", QRect(6, 16, 540, 26));
    LabelChoixDestinataire = PlacerControle<QLabel>(PanelDestinataires, "LabelChoixDestinataire", QRect(0, 4, 180, 16));
    ComboBoxDestinataire = PlacerControle<TQxbsSkinComboBox>(PanelDestinataires, "ComboBoxDestinataire",
                                                              QRect(190, 2, 160, 20));
    PanelObjet = PanneauDeControles(GBEnteteEmail, "PanelObjet", QRect(6, 42, 540, 44));
    LabelEMailObjet = PlacerControle<QLabel>(PanelObjet, "LabelEMailObjet", QRect(0, 2, 200, 16));
    ButtonInserer = PlacerControle<TQxbsSkinButton>(PanelObjet, "ButtonInserer", QRect(340, 0, 200, 20));
    // The button must not take the focus when clicked: the field being edited keeps it, and that
    // is how the place of insertion is known.
    ButtonInserer->SetCanFocused(false);
    ButtonInserer->setFocusPolicy(Qt::NoFocus);
    MemoEMailObjet = PlacerControle<TQxbsSkinEdit>(PanelObjet, "MemoEMailObjet", QRect(0, 22, 540, 20));
    MemoEMailObjet->setMaxLength(250);
    PanelContenu = PanneauDeControles(GBEnteteEmail, "PanelContenu", QRect(6, 86, 540, 104));
    LabelEMailContenu = PlacerControle<QLabel>(PanelContenu, "LabelEMailContenu", QRect(0, 2, 200, 16));
    MemoEMailContenu = PlacerControle<TQxSkinMemo>(PanelContenu, "MemoEMailContenu", QRect(0, 20, 524, 84));
    ScrollBarEMailContenu = new TQxbsSkinScrollBar(Qt::Vertical, PanelContenu);
    ScrollBarEMailContenu->setObjectName(QStringLiteral("ScrollBarEMailContenu"));
    MemoEMailContenu->SetVScrollBar(ScrollBarEMailContenu);
    GroupBoxMessagerie = PlacerControle<TQxSkinGroupBox>(this, "GroupBoxMessagerie", QRect(4, 200, 552, 58));
    CheckBoxReduireImage = PlacerControle<TQxSkinCheckBox>(GroupBoxMessagerie, "CheckBoxReduireImage",
                                                           QRect(8, 16, 536, 17));
    CBVersionImp = PlacerControle<TQxSkinCheckBox>(GroupBoxMessagerie, "CBVersionImp", QRect(8, 36, 260, 17));
    CBImageEmail = PlacerControle<TQxSkinCheckBox>(GroupBoxMessagerie, "CBImageEmail", QRect(276, 36, 268, 17));
    CheckBoxReduireImage->SetCaption(feem::Texte("Ajuster l'image dans l'éditeur de mail du destinataire s'il le permet"));
    CBImageEmail->SetCaption(feem::Texte("Image (*.gif) dans le mail"));
    PopUpInserer = new TQxSkinPopupMenu(this);
    PopUpInserer->setObjectName(QStringLiteral("PopUpInserer"));

    ComboBoxDestinataire->connect(ComboBoxDestinataire, qOverload<int>(&QComboBox::currentIndexChanged), this,
                                  [this](int index) {
                                      // Index -1 is what an emptied list reports; it must not
                                      // reach OngletCourant.
                                      if (FRemplissage || index < 0)
                                          return;
                                      OngletCourant = index;
                                      AfficherTextes();
                                  });
    MemoEMailObjet->connect(MemoEMailObjet, &QLineEdit::textChanged, this, [this] { ObjetChange(); });
    MemoEMailContenu->connect(MemoEMailContenu, &QPlainTextEdit::textChanged, this, [this] { ContenuChange(); });
    ButtonInserer->OnClick = [this](QObject*) { ButtonInsererClick(); };
    // Lets eventFilter see the mouse press, which comes before OnClick and before a menu opens.
    ButtonInserer->installEventFilter(this);
    for (TQxSkinCheckBox* b : {CheckBoxReduireImage, CBVersionImp, CBImageEmail})
        b->OnClick = [this, b](QObject*) { FormatClick(b); };
}

void TFrameImpEnTeteEmail::ChargerOptions(const TProprietes& proprietes)
{
    // The dotted name reaches the Onglet value inside the FrameEnTeteEmail group that
    // EnregistrerOptions writes. The number is not checked here, as the list is not filled yet;
    // Initialiser brings it into range.
    if (proprietes.Existe("FrameEnTeteEmail.Onglet"))
        OngletCourant = proprietes.LireEntier("FrameEnTeteEmail.Onglet", OngletCourant);
}

void TFrameImpEnTeteEmail::EnregistrerOptions(TProprietes& proprietes) const
{
    auto cadre = std::make_unique<TProprietes>();
    cadre->Ajouter("Onglet", ValeurEntier(OngletCourant));
    // release gives up the pointer, so the inner group belongs to the value from here on and must
    // not be used or freed through cadre.
    proprietes.Ajouter("FrameEnTeteEmail", ValeurProprietes(cadre.release()));
}

void TFrameImpEnTeteEmail::FixerBalisesAutorisees(uint8_t genre, uint8_t balises)
{
    // An unknown kind is ignored. The mask keeps the four known tags, 0x1F becoming 0x0F: a lone
    // higher bit would otherwise index past the end of LegendesBaliseSeule. The button is not
    // refreshed here; the change shows at the next AfficherTextes.
    if (genre < BalisesAutorisees.size())
        BalisesAutorisees[genre] = balises & 0x0F;
}

void TFrameImpEnTeteEmail::FixerLibellesImage(const QString& ajuster, const QString& image)
{
    // The boxes must exist before their captions are set. Initialiser(options) leaves these two
    // captions alone, so the order of the two calls does not matter for them.
    Initialiser();
    CheckBoxReduireImage->SetCaption(ajuster);
    CBImageEmail->SetCaption(image);
}

void TFrameImpEnTeteEmail::Initialiser(TOptionsEmail& options)
{
    Initialiser();
    // Only the address is kept: the options must live as long as this frame can still be edited,
    // or until another object is given.
    FOptions = &options;
    // Filling the list emits index changes: the first addItem selects row 0, which without this
    // flag would overwrite the remembered OngletCourant before it is used below.
    FRemplissage = true;
    LabelChoixDestinataire->setText(feem::Texte("Paramètres e-mail des destinataires :"));
    LabelEMailObjet->setText(feem::Texte("Objet") + QStringLiteral(" :"));
    LabelEMailContenu->setText(TexteTraduit("FicImpressionEmploiContenu") + QStringLiteral(" :"));
    GBEnteteEmail->SetCaption(QLatin1Char(' ') + TexteTraduit("FicImpressionEmploi_RS_EnteteEMail") + QLatin1Char(' '));
    GroupBoxMessagerie->SetCaption(QStringLiteral(" Option d'envoi "));
    CBVersionImp->SetCaption(feem::Texte("Version imprimable (*.mhtml) en pièce jointe"));

    ComboBoxDestinataire->clear();
    const bool unSeul = options.NombreGenresAutorises() == 1;
    PanelDestinataires->setVisible(!unSeul);
    // With a single kind there is nothing to choose: the list stays empty,
    // GenreDestinataireCourant works from the options alone, and OngletCourant keeps its value for
    // a later use with several kinds.
    if (unSeul) {
        PanelDestinataires->resize(PanelDestinataires->width(), 0);
    } else {
        PanelDestinataires->resize(PanelDestinataires->width(), 26);
        ComboBoxDestinataire->move(LabelChoixDestinataire->x() + LabelChoixDestinataire->sizeHint().width() + 10,
                                   ComboBoxDestinataire->y());
        // A row is a rank among the allowed kinds, not a kind's number: with GenresAutorises at
        // binary 1010 the list holds kinds 1 and 3, and row 1 is kind 3.
        for (uint8_t g = 0; g < 4; ++g)
            if ((options.GenresAutorises >> g) & 1u)
                ComboBoxDestinataire->addItem(TexteTraduit(feem::ClesGenres[g]));
        // The remembered row may come from options that allowed more kinds.
        if (OngletCourant < 0 || OngletCourant >= ComboBoxDestinataire->count())
            OngletCourant = 0;
        ComboBoxDestinataire->setCurrentIndex(OngletCourant);
    }
    CheckBoxReduireImage->CocherSansNotification(options.ReduireImage);
    CBVersionImp->CocherSansNotification(options.AvecVersionImprimable);
    CBImageEmail->CocherSansNotification(options.AvecImageCorpsEMail);
    FRemplissage = false;
    // Called once the flag is down, because AfficherTextes raises and lowers the same flag itself;
    // inside the filling above it would end the protection early. Disposer follows, since the
    // recipient panel may have been shown or hidden.
    AfficherTextes();
    Disposer();
}

uint8_t TFrameImpEnTeteEmail::GenreDestinataireCourant() const
{
    if (FOptions == nullptr)
        return GenreDestinataireImp::Professeur;
    // The single allowed kind is the position of its bit: binary 0100 gives 2. Zero is set apart
    // because countr_zero would then return the full width of the type, which is no kind.
    if (FOptions->NombreGenresAutorises() <= 1)
        return FOptions->GenresAutorises != 0 ? uint8_t(std::countr_zero(FOptions->GenresAutorises))
                                              : GenreDestinataireImp::Professeur;
    // The row is turned back into a kind by its displayed text, so the four translations must
    // differ and be the ones Initialiser put in the list.
    const QString courant = ComboBoxDestinataire->currentText();
    for (uint8_t g = 0; g < 4; ++g)
        if (courant == TexteTraduit(feem::ClesGenres[g]))
            return g;
    return GenreDestinataireImp::Professeur;
}

void TFrameImpEnTeteEmail::AfficherTextes()
{
    if (FOptions == nullptr)
        return;
    const uint8_t genre = GenreDestinataireCourant();
    const TypeTextesMail textes = FOptions->TextesMail(genre);
    // The clears below emit textChanged; without the flag ObjetChange and ContenuChange would
    // store empty texts in the options for this kind.
    FRemplissage = true;
    MemoEMailObjet->clear();
    MemoEMailContenu->clear();
    MemoEMailObjet->setText(QString::fromStdString(textes.Objet));
    MemoEMailContenu->setPlainText(QString::fromStdString(textes.Contenu));
    FRemplissage = false;
    const uint8_t balises = BalisesAutorisees[genre];
    ButtonInserer->setVisible(balises != 0);
    // One allowed tag is named on the button itself: binary 0100 gives entry 2, the class. The
    // button is then widened to its caption, so it has to be moved afterwards to bring its right
    // edge back to the panel's.
    if (std::popcount(balises) == 1) {
        ButtonInserer->SetCaption(feem::Texte(feem::LegendesBaliseSeule[std::countr_zero(balises)]));
        ButtonInserer->resize(ButtonInserer->fontMetrics().horizontalAdvance(ButtonInserer->Caption()) + 20,
                              ButtonInserer->height());
    } else if (balises != 0) {
        ButtonInserer->SetCaption(QStringLiteral("Inserer"));
        ButtonInserer->resize(70, ButtonInserer->height());
    }
    ButtonInserer->move(PanelObjet->width() - ButtonInserer->width(), ButtonInserer->y());
}

void TFrameImpEnTeteEmail::ObjetChange()
{
    if (FRemplissage || FOptions == nullptr)
        return;
    const uint8_t genre = GenreDestinataireCourant();
    // The texts of a kind are set all together, so the current ones are read first and the title
    // and body passed back unchanged.
    const TypeTextesMail t = FOptions->TextesMail(genre);
    FOptions->DefinirTextesMail(genre, MemoEMailObjet->text().toStdString(), t.Titre, t.Contenu);
}

void TFrameImpEnTeteEmail::ContenuChange()
{
    if (FRemplissage || FOptions == nullptr)
        return;
    const uint8_t genre = GenreDestinataireCourant();
    // As for the subject, with the subject and title passed back unchanged.
    const TypeTextesMail t = FOptions->TextesMail(genre);
    FOptions->DefinirTextesMail(genre, t.Objet, t.Titre, MemoEMailContenu->toPlainText().toStdString());
}

void TFrameImpEnTeteEmail::InsererBalise(uint8_t sorte)
{
    std::string balise;
    TBaliseImp::Balise(sorte, balise);
    const QString texte = QString::fromStdString(balise);
    // Once a menu has opened, the field may have lost the focus, so the target noted at the mouse
    // press counts as well. The text goes in at the cursor, in place of any selection, and the
    // resulting textChanged stores it in the options. With no target, nothing is inserted.
    if (MemoEMailObjet->hasFocus() || FCibleInsertion == MemoEMailObjet) {
        MemoEMailObjet->setFocus();
        MemoEMailObjet->insert(texte);
    } else if (MemoEMailContenu->hasFocus() || FCibleInsertion == MemoEMailContenu) {
        MemoEMailContenu->setFocus();
        MemoEMailContenu->insertPlainText(texte);
    }
}

bool TFrameImpEnTeteEmail::eventFilter(QObject* objet, QEvent* e)
{
    // Noted at each press, including as null when neither field has the focus, so an older target
    // is not reused. The event is passed on, otherwise the button would not be clicked.
    if (objet == ButtonInserer && e->type() == QEvent::MouseButtonPress)
        FCibleInsertion = MemoEMailObjet->hasFocus()     ? static_cast<QWidget*>(MemoEMailObjet)
                          : MemoEMailContenu->hasFocus() ? static_cast<QWidget*>(MemoEMailContenu)
                                                         : nullptr;
    return TQxSkinFrame::eventFilter(objet, e);
}

void TFrameImpEnTeteEmail::ButtonInsererClick()
{
    const uint8_t balises = BalisesAutorisees[GenreDestinataireCourant()];
    if (balises == 0)
        return;
    // A single tag leaves nothing to choose, so it is inserted at once without a menu.
    if (std::popcount(balises) == 1) {
        InsererBalise(uint8_t(std::countr_zero(balises)));
        return;
    }
    PopUpInserer->clear();
    // Clearing the menu removes its actions but not the groups, which are its own children;
    // without this line each opening would leave one more behind.
    qDeleteAll(PopUpInserer->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    auto* groupe = new QActionGroup(PopUpInserer);
    for (uint8_t sorte = 0; sorte < 4; ++sorte) {
        if (((balises >> sorte) & 1u) == 0)
            continue;
        std::string libelle;
        TBaliseImp::Libelle(sorte, libelle);
        // sorte is captured by value: the choice is made after this loop, and this method, have
        // ended.
        TQxMenuItem* a = PopUpInserer->Ajouter(QString::fromStdString(libelle), [this, sorte] { InsererBalise(sorte); });
        a->setCheckable(true);
        a->setActionGroup(groupe);
    }
    // The skin's colours, once the skin is there; shown without waiting, the choice inserting later.
    PopUpInserer->AppliquerCouleursSkin();
    PopUpInserer->popup(ButtonInserer->mapToGlobal(QPoint(0, ButtonInserer->height() + 5)));
}

void TFrameImpEnTeteEmail::FormatClick(TQxSkinCheckBox* boite)
{
    if (FRemplissage || FOptions == nullptr)
        return;
    // Reducing the image is independent of the two formats and so does not pass through the rule
    // below.
    if (boite == CheckBoxReduireImage) {
        FOptions->ReduireImage = boite->Checked();
        return;
    }
    // One of the two formats always stays on.
    TQxSkinCheckBox* autre = boite == CBVersionImp ? CBImageEmail : CBVersionImp;
    // Unticking the last format ticks the other: with only CBVersionImp on, turning it off turns
    // CBImageEmail on. It is done without notification so that this handler is not entered again,
    // and both options are then written because both boxes may have changed.
    if (!boite->Checked() && !autre->Checked())
        autre->CocherSansNotification(true);
    FOptions->AvecVersionImprimable = CBVersionImp->Checked();
    FOptions->AvecImageCorpsEMail = CBImageEmail->Checked();
}

void TFrameImpEnTeteEmail::Disposer()
{
    // A resize can arrive before the controls are built.
    if (GBEnteteEmail == nullptr)
        return;
    // Laid out from the bottom up: the format group keeps its height of 58 and the header group
    // takes the rest. At 560 by 260 this gives the tops and heights of ConstruireControles: 200
    // and 58, then 2 and 196.
    GroupBoxMessagerie->setGeometry(4, height() - 60, width() - 8, 58);
    GBEnteteEmail->setGeometry(4, 2, width() - 8, GroupBoxMessagerie->y() - 4);
    const int32_t largeur = GBEnteteEmail->width() - 12;
    // Its own flag: the frame may not be on screen yet.
    const int32_t hautDestinataires = PanelDestinataires->isHidden() ? 0 : 26;
    PanelDestinataires->setGeometry(6, 16, largeur, hautDestinataires);
    PanelObjet->setGeometry(6, 16 + hautDestinataires, largeur, 44);
    // The body takes what remains: with the recipient panel shown, the subject is at 42 and the
    // body gets 196 - 42 - 50 = 104; with it hidden, the subject moves up to 16 and the body gets
    // 130.
    PanelContenu->setGeometry(6, PanelObjet->y() + 44, largeur, GBEnteteEmail->height() - PanelObjet->y() - 50);
    MemoEMailObjet->resize(largeur, MemoEMailObjet->height());
    const int32_t barre = 16;
    // The text area keeps a height of at least 20 when the frame is very low. The scroll bar
    // beside it is given the same height and the 16 left free on the right.
    const int32_t hautMemo = std::max(20, PanelContenu->height() - 20);
    MemoEMailContenu->setGeometry(0, 20, largeur - barre, hautMemo);
    ScrollBarEMailContenu->setGeometry(largeur - barre, 20, barre, hautMemo);
    ButtonInserer->move(PanelObjet->width() - ButtonInserer->width(), ButtonInserer->y());
}

void TFrameImpEnTeteEmail::resizeEvent(QResizeEvent* e)
{
    TQxSkinFrame::resizeEvent(e);
    Disposer();
}
