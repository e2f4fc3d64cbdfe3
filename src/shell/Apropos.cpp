/*
 * Shows one modal window with two faces, one about the program and one about the open base. The
 * constructor builds the widgets of both faces; the caller then sets Mode, and the first showEvent
 * runs FormShow, which hides one face and lays out the other, so Mode must be set before the box
 * is shown. In base mode the comment travels from InfosBase(0) to the memo at showing and back at
 * BtnOKClick, while hideEvent compares it with FCommentaireMemorise to mark the base changed. The
 * check box holds the reverse of the session value that the save-as hook reads.
 */
#include "shell/Apropos.h"
#include "controls/buttons/BoutonsDialogue.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/gfx/ImagesRessources.h"
#include "datafile/Conversion.h"
#include "framework/base/AfficherMessage.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/files/VclXFile.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/ApplicationVok.h"
#include "shell/EcranPrincipal.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The maker's contact details.
constexpr const char* NomEditeur = "Tarvesk";
constexpr const char* BoitePostaleEditeur = "";
constexpr const char* VilleEditeur = "69000 Lyon";
constexpr const char* TelephoneEditeur = "01 99 00 12 34";
constexpr const char* FaxEditeur = "01 99 00 12 35";
constexpr const char* Fax2Editeur = "01 99 00 12 36";
constexpr const char* EmailEditeur = "support@tarvesk.example";

constexpr const char* ValeurAfficherAPropos = "AfficherAProposEnregistrerSous";

// The widths depend on each other: a panel starts at x 10 and is 391 wide, so it ends at 401 and
// leaves 10 of the 411 free at the right.
constexpr int LargeurClientApropos = 411;
constexpr int LargeurPanneaux = 391;
constexpr int MargeApropos = 5;
constexpr int HauteurLigne = 17;

QString TexteAPropos(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// The default width, 391 - 16 = 375, leaves 8 free on both sides of a panel. The parent widget
// owns the label.
QLabel* EtiquetteAPropos(QWidget* parent, const char* nom, int haut, int gauche = 8, int largeur = LargeurPanneaux - 16)
{
    auto* label = new QLabel(parent);
    label->setObjectName(nom);
    label->setGeometry(gauche, haut, largeur, HauteurLigne);
    return label;
}

} // namespace

bool AfficherAProposAvantEnregistrementSous()
{
    // The test is on the exact text "1"; other stored text counts as no.
    return LireValeurSession(ValeurAfficherAPropos) == "1";
}

void FixerAfficherAProposAvantEnregistrementSous(bool afficher)
{
    EcrireValeurSession(ValeurAfficherAPropos, afficher ? "1" : "0");
}

std::string TAboutBox::TexteTaille(uintmax_t octets)
{
    // Below 1024 the bare number is returned, with no unit. From 1024 on, the integer division
    // drops the remainder and one is added: 5000 bytes give 4 + 1, so "5" and the translated unit.
    if (octets < 1024)
        return std::to_string(octets);
    return std::to_string(octets / 1024 + 1) + " " + TraduireCle("AProposKo");
}

TAboutBox::TAboutBox(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName("AboutBox");
    // Without an application object there is no skin to ask for, and the box is built without this
    // step.
    if (TInstanceApplicationTarvesk::Existe())
        SetQxSkinData(ApplicationVok().SkinDesFiches());
    QWidget* zone = ZoneClient();
    // 1.
    SetCaption(TexteAPropos(TraduireCle("AproposAPropos")));
    Image1 = new QLabel(zone);
    Image1->setObjectName("Image1");
    const QImage image = ChargerImageRessource(TClasseGraphique::Jpeg, "AproposVOK");
    Image1->setPixmap(QPixmap::fromImage(image));
    // The picture keeps its own height; FormShow reads it back from the label to place the panel
    // underneath.
    Image1->setGeometry(10, MargeApropos, LargeurPanneaux, image.height());

    // 2 to 4. About the program.
    PanelPropos = new QWidget(zone);
    PanelPropos->setObjectName("PanelPropos");
    PanelProposVok = new QWidget(PanelPropos);
    PanelProposVok->setObjectName("PanelProposVok");
    // Top of the current row, moved down before each following label is made: 4, then 21, 44 and
    // 67 for the first four. The order of creation is therefore the order on screen.
    int haut = 4;
    Version = EtiquetteAPropos(PanelProposVok, "Version", haut);
    TypeVersion programme;
    InitialiserVersionDuProgramme(programme);
    Version->setText(TexteAPropos(LibelleVersion(programme, "", TraduireCle("AProposVS"), 4)));
    Copyright = EtiquetteAPropos(PanelProposVok, "Copyright", haut += HauteurLigne);
    Copyright->setText(TexteAPropos(TraduireCle("AproposCopyright")));
    Commentaires = EtiquetteAPropos(PanelProposVok, "Commentaires", haut += HauteurLigne + 6);
    Commentaires->setText(TexteAPropos(TraduireCle("AproposCommentaires")));
    Societe = EtiquetteAPropos(PanelProposVok, "Societe", haut += HauteurLigne + 6);
    Societe->setText(TexteAPropos(NomEditeur));
    BoitePostale = EtiquetteAPropos(PanelProposVok, "BoitePostale", haut += HauteurLigne);
    BoitePostale->setText(TexteAPropos(BoitePostaleEditeur));
    // An empty line gives its row back. The box number is placed at 84; once hidden, haut returns
    // to 67 and the town takes 84 instead of 101.
    if (BoitePostale->text().isEmpty()) {
        BoitePostale->clear();
        BoitePostale->hide();
        haut -= HauteurLigne;
    }
    Ville = EtiquetteAPropos(PanelProposVok, "Ville", haut += HauteurLigne);
    Ville->setText(TexteAPropos(VilleEditeur));
    // Captures haut by reference, so each call goes one row below the previous one and the calls
    // must stay in display order.
    const auto contact = [&](const char* nom, const char* cle, const std::string& valeur) {
        QLabel* label = EtiquetteAPropos(PanelProposVok, nom, haut += HauteurLigne);
        label->setText(TexteAPropos(TraduireCle(cle) + " " + valeur));
        return label;
    };
    Telephone = contact("Telephone", "AProposTelephone", TelephoneEditeur);
    Fax = contact("Fax", "AProposFax", FaxEditeur);
    FaxCode = contact("FaxCode", "AProposFax2", Fax2Editeur);
    LabelSiteWeb = contact("LabelSiteWeb", "AProposSiteWeb", AdresseWebEditeur);
    LabelEMail = contact("LabelEMail", "AProposEmail", EmailEditeur);
    // The height comes from the last row reached, so a contact line added above enlarges the panel
    // without another change.
    PanelProposVok->setGeometry(0, 0, LargeurPanneaux, haut + HauteurLigne + 4);
    PanelPropos->resize(LargeurPanneaux, PanelProposVok->height());

    // 5.
    BtnOk = new TQxbsSkinButton(zone);
    BtnOk->setObjectName("BtnOk");
    BtnOk->SetCaption(TexteAPropos(TraduireCle("AProposOKButton")));
    BtnOk->SetCharteGraphique(true);
    BtnOk->SetCanFocused(true);
    DonnerRoleDialogue(*BtnOk, TBoutonDialogue::Seul);
    BtnOk->OnClick = [this](QObject*) { BtnOKClick(); };

    // 6 and 7. About the base.
    PanelProposBase = new QWidget(zone);
    PanelProposBase->setObjectName("PanelProposBase");
    Panel4 = new QWidget(PanelProposBase);
    Panel4->setObjectName("Panel4");
    // Titles stand left of this x and values start at it, on four rows of 17.
    const int colonne = 150;
    QLabel* titreBase = EtiquetteAPropos(Panel4, "LabelTitreBase", 4, 8, colonne - 8);
    titreBase->setText(TexteAPropos(TraduireCle("AproposTitreBase")));
    NomDeLaBase = EtiquetteAPropos(Panel4, "NomDeLaBase", 4, colonne, LargeurPanneaux - colonne);
    NomDeLaBase->setWordWrap(false);
    EtiquetteAPropos(Panel4, "LabelVersionBase", 4 + HauteurLigne, 8, colonne - 8)
        ->setText(TexteAPropos(TraduireCle("AproposVersionDeLaBase")));
    Label10 = EtiquetteAPropos(Panel4, "Label10", 4 + HauteurLigne, colonne, LargeurPanneaux - colonne - 8);
    Label10->setText(TexteAPropos(LibelleVersion(VersionBaseCourante(), "", "", 4)));
    EtiquetteAPropos(Panel4, "LabelDate", 4 + 2 * HauteurLigne, 8, colonne - 8)
        ->setText(TexteAPropos(TraduireCle("AproposDerniereModification")));
    Label11 = EtiquetteAPropos(Panel4, "Label11", 4 + 2 * HauteurLigne, colonne, LargeurPanneaux - colonne - 8);
    EtiquetteAPropos(Panel4, "LabelTaille", 4 + 3 * HauteurLigne, 8, colonne - 8)
        ->setText(TexteAPropos(TraduireCle("AproposTailleDuFichier")));
    Label13 = EtiquetteAPropos(Panel4, "Label13", 4 + 3 * HauteurLigne, colonne, LargeurPanneaux - colonne - 8);
    Panel4->setGeometry(0, 0, LargeurPanneaux, 8 + 4 * HauteurLigne);
    const TMultiFichier& fichiers = FichiersOuverts();
    const fs::path chemin = fs::path(fichiers.LireRepertoire(0)) / fichiers.LireNomFichier(0);
    NomDeLaBase->setText(TexteAPropos(chemin.string()));
    std::error_code erreur;
    // The error-code overloads do not throw, so a missing or unreadable file just leaves the size
    // and date labels empty. The file may also vanish after this test, hence the second look at
    // erreur once the size is read.
    if (!fichiers.LireNomFichier(0).empty() && fs::is_regular_file(chemin, erreur)) {
        const uintmax_t taille = fs::file_size(chemin, erreur);
        if (!erreur)
            Label13->setText(TexteAPropos(TexteTaille(taille)));
        // A date of 0 means none is known and must not be formatted as a real day.
        if (const double date = DateDernierEnregistrement(chemin.string()); date != 0)
            Label11->setText(TexteAPropos(FormatDateTime(
                FormatSettings().ShortDateFormat + " " + FormatSettings().LongTimeFormat, date)));
    }
    QLabel* titreCommentaire = EtiquetteAPropos(PanelProposBase, "LabelCommentaire", Panel4->height() + 4);
    titreCommentaire->setText(TexteAPropos(TraduireCle("AproposCommentaire")));
    MemoApropos = new TQxSkinMemo(PanelProposBase);
    MemoApropos->setObjectName("MemoApropos");
    // The rest of the panel is stacked from here. Panel4 is 76 high, so the title is at 80, the
    // memo at 99 with its bottom at 178, the check box at 184 with its bottom at 203, and the
    // panel ends up 206 high.
    MemoApropos->setGeometry(0, titreCommentaire->y() + HauteurLigne + 2, LargeurPanneaux, 80);
    CheckBoxAfficherAPropos = new TQxSkinCheckBox(PanelProposBase);
    CheckBoxAfficherAPropos->setObjectName("CheckBoxAfficherAPropos");
    CheckBoxAfficherAPropos->SetCaption(TexteAPropos(TraduireCle("AproposMasquerCettefenetre")));
    CheckBoxAfficherAPropos->setGeometry(0, MemoApropos->geometry().bottom() + 6, LargeurPanneaux, 20);
    PanelProposBase->resize(LargeurPanneaux, CheckBoxAfficherAPropos->geometry().bottom() + 3);
    // The comment keeps within what a base holds.
    connect(MemoApropos, &QPlainTextEdit::textChanged, this, [this] {
        const QString texte = MemoApropos->toPlainText();
        if (texte.size() > LongueurMaxCommentaire) {
            // Setting the text raises textChanged again, but the cut text passes the length test,
            // so the second call stops there. It also sends the cursor to the start, hence the
            // move to the end.
            MemoApropos->setPlainText(texte.left(LongueurMaxCommentaire));
            MemoApropos->moveCursor(QTextCursor::End);
        }
    });
    // 8.
    if (ModeConsultation()) {
        // In consultation mode the comment can be read but not edited, and BtnOKClick leaves the
        // stored choice alone to match the hidden check box.
        CheckBoxAfficherAPropos->hide();
        MemoApropos->setEnabled(false);
    }
}

void TAboutBox::showEvent(QShowEvent* evenement)
{
    // The preparation runs at the first showing, since Mode is not yet known in the constructor.
    // Running it again at a later show event would reload the memo over what the user has typed.
    if (!FMontre)
        FormShow();
    FMontre = true;
    TQxSkinFormArrondie::showEvent(evenement);
}

void TAboutBox::FormShow()
{
    PanelProposVok->setVisible(Mode == ModeProgramme);
    PanelProposBase->setVisible(Mode == ModeBase);
    SetClientWidth(LargeurClientApropos);
    Image1->setGeometry(10, MargeApropos, LargeurPanneaux, Image1->height());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a picture 100 high at y
    // 5 has its bottom at 104, and the panel starts at 110.
    const int sousImage = Image1->geometry().bottom() + 1 + MargeApropos;
    if (Mode == ModeBase) {
        SetCaption(TexteAPropos(TraduireCle("AproposAproposDeLaBase")));
        PanelPropos->hide();
        PanelProposBase->setGeometry(10, sousImage, LargeurPanneaux, PanelProposBase->height());
        BtnOk->move(BtnOk->x(), PanelProposBase->geometry().bottom() + 1 + MargeApropos);
        // Kept as the reference for hideEvent, so it must be the text as loaded, before the user
        // edits it.
        FCommentaireMemorise = InfosBase(0).Commentaire;
        MemoApropos->setPlainText(TexteAPropos(FCommentaireMemorise));
        // The box is worded as hiding the window while the stored value says to show it, so it is
        // negated here and again in BtnOKClick.
        CheckBoxAfficherAPropos->SetChecked(!AfficherAProposAvantEnregistrementSous());
    } else {
        SetCaption(TexteAPropos(TraduireCle("AproposAPropos")));
        PanelProposBase->hide();
        PanelPropos->show();
        PanelPropos->setGeometry(10, sousImage, LargeurPanneaux, PanelPropos->height());
        BtnOk->move(BtnOk->x(), PanelPropos->geometry().bottom() + 1 + MargeApropos);
    }
    // Aligns the button's right edge with that of the panels, 10 + 391 = 401. The window's height
    // is taken from the button, so it must be set after the button has its final y.
    BtnOk->move(401 - BtnOk->width(), BtnOk->y());
    SetClientHeight(BtnOk->geometry().bottom() + 1 + MargeApropos);
}

void TAboutBox::BtnOKClick()
{
    // The program face has nothing to store. This method saves the values and does not itself
    // close the box.
    if (Mode != ModeBase)
        return;
    InfosBase(0).Commentaire = MemoApropos->toPlainText().left(LongueurMaxCommentaire).toStdString();
    if (!ModeConsultation())
        FixerAfficherAProposAvantEnregistrementSous(!CheckBoxAfficherAPropos->Checked());
}

// The final text is compared with the loaded one, so a comment changed and then typed back as it
// was does not mark the base.
void TAboutBox::hideEvent(QHideEvent* evenement)
{
    // FormHide: a changed comment is a change of the base.
    if (Mode == ModeBase && MemoApropos->toPlainText().toStdString() != FCommentaireMemorise)
        MarquerBaseModifiee();
    TQxSkinFormArrondie::hideEvent(evenement);
}

void TAboutBox::keyPressEvent(QKeyEvent* evenement)
{
    const int touche = evenement->key();
    // Qt gives the main key and the keypad key different codes, so both are tested. Escape goes
    // through the button too: it is not a way to cancel the edits.
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Escape) {
        BtnOk->Cliquer();
        return;
    }
    TQxSkinFormArrondie::keyPressEvent(evenement);
}

void ExecuterAPropos(uint8_t mode)
{
    TAboutBox boite(EcranPrincipal());
    // Must come before AfficherModal, whose first show event reads it to choose the face.
    boite.Mode = mode;
    boite.AfficherModal();
}

void InscrireAPropos()
{
    VOK_UNITE_INSCRITE();
    // The choice is read each time the hook runs, so a change made in the box counts from the next
    // save under a new name.
    CrochetsOuverture().AvantEnregistrementSous = [] {
        if (AfficherAProposAvantEnregistrementSous())
            ExecuterAPropos(TAboutBox::ModeBase);
    };
}
