/*
 * Asks who receives a print by e-mail, whether the others get it on paper, and writes the answers
 * into the caller's options. Preparer must run before the window is shown: it keeps the options
 * and a copy of the teachers chosen so far, and the first showing lays out the controls from them.
 * The recipient kinds are bits numbered 0 to 3 that link boxes, panels and option masks. Boxes,
 * mode and print text reach the options on OK, whereas the teacher and address sub-dialogs write
 * theirs at once. The registration at the end plugs this dialog and the e-mail header frame into
 * the print forms' hooks.
 */
#include "publication/ui/FicheEmailEmploi.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Crochets.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/ui/FicImpListeBase.h"
#include "publication/gfx/WinImpressionEmail.h"
#include "publication/ui/ControlesPublication.h"
#include "publication/ui/FicheEmailAdresse.h"
#include "publication/ui/FicheEmailSelecProfesseur.h"
#include "publication/ui/FrameImpEnTeteEmail.h"

#include <QtWidgets/QLabel>

namespace fiche_email_emploi {

QString Texte(const char* texte) { return QString::fromUtf8(texte); }

// Adds up the sizes of the tables attached to the relation's entries: tables of 3 and 2 give 5,
// and a teacher present in two tables counts twice. A null relation gives 0, and an attached
// object of another type is skipped.
uint32_t NombreProfesseurs(const TTableRelationRessourcesImpObjet* relation)
{
    uint32_t n = 0;
    if (relation != nullptr)
        for (uint32_t i = 0; i < relation->Nombre(); ++i)
            if (const auto* t = dynamic_cast<const TTableRessourcesImp*>(relation->Objet(i)))
                n += t->Nombre();
    return n;
}

} // namespace fiche_email_emploi
namespace fee = fiche_email_emploi;

TFicheEmailEmploi::TFicheEmailEmploi(QWidget* owner)
    : TQxSkinFormImpression(owner),
      LibelleDestinataires(fee::Texte("Destinataires")),
      LibelleMailer(fee::Texte("Mailer aux destinataires ayant une adresse e-mail")),
      LibelleMailerOUImprimer(fee::Texte("Mailer aux destinataires ayant une adresse e-mail et imprimer pour les autres")),
      LibelleMailerETImprimer(fee::Texte("Tout imprimer et mailer un double aux destinataires ayant une adresse e-mail")),
      ConseilProfesseur(fee::Texte("Sélectionnez les professeurs de l'équipe pédagogique"))
{
    setObjectName(QStringLiteral("FicheEmailEmploi"));
    QWidget* zone = ZoneClient();
    // Positions here are those of the full layout, with four kinds and the print text box.
    // Disposer closes the gaps when some of them are not offered.
    GBDestinataires = PlacerControle<TQxSkinGroupBox>(zone, "GBDestinataires", QRect(5, 5, 595, 150));
    LabelDestinataire = PlacerControle<QLabel>(GBDestinataires, "LabelDestinataire", QRect(10, 22, 90, 16));
    PanelDestEleve = PanneauDeControles(GBDestinataires, "PanelDestEleve", QRect(100, 18, 90, 24));
    CBDestEleve = PlacerControle<TQxSkinCheckBox>(PanelDestEleve, "CBDestEleve", QRect(0, 4, 88, 17));
    PanelDestResponsable = PanneauDeControles(GBDestinataires, "PanelDestResponsable", QRect(190, 18, 110, 24));
    CBDestResponsable = PlacerControle<TQxSkinCheckBox>(PanelDestResponsable, "CBDestResponsable", QRect(0, 4, 108, 17));
    PanelDestProfesseur = PanneauDeControles(GBDestinataires, "PanelDestProfesseur", QRect(300, 18, 180, 24));
    CBDestProfesseur = PlacerControle<TQxSkinCheckBox>(PanelDestProfesseur, "CBDestProfesseur", QRect(0, 4, 96, 17));
    BtnProfesseur = PlacerControle<TQxbsSkinButton>(PanelDestProfesseur, "BtnProfesseur", QRect(98, 1, 24, 22));
    LabelNombreProfesseur = PlacerControle<QLabel>(PanelDestProfesseur, "LabelNombreProfesseur", QRect(126, 4, 54, 16));
    PanelDestAutres = PanneauDeControles(GBDestinataires, "PanelDestAutres", QRect(480, 18, 110, 24));
    CBDestAutres = PlacerControle<TQxSkinCheckBox>(PanelDestAutres, "CBDestAutres", QRect(0, 4, 70, 17));
    BtnAutres = PlacerControle<TQxbsSkinButton>(PanelDestAutres, "BtnAutres", QRect(72, 1, 24, 22));
    for (TQxbsSkinButton* b : {BtnProfesseur, BtnAutres}) {
        b->SetGlyph(ChargerImageRessource(TClasseGraphique::Bitmap, "Btn3Points"));
        b->SetCharteGraphique(false);
    }
    PanelOptions = PanneauDeControles(GBDestinataires, "PanelOptions", QRect(10, 46, 580, 100));
    RBMailer = PlacerControle<TQxSkinRadioButton>(PanelOptions, "RBMailer", QRect(0, 2, 578, 17));
    RBMailerOUImprimer = PlacerControle<TQxSkinRadioButton>(PanelOptions, "RBMailerOUImprimer", QRect(0, 22, 578, 17));
    RBMailerETImprimer = PlacerControle<TQxSkinRadioButton>(PanelOptions, "RBMailerETImprimer", QRect(0, 42, 578, 17));
    CBTxtImpression = PlacerControle<TQxSkinCheckBox>(PanelOptions, "CBTxtImpression", QRect(0, 66, 578, 17));
    ButtonOK = PlacerControle<TQxbsSkinButton>(zone, "ButtonOK", QRect(525, 165, 75, 25));
    ButtonAnnuler = PlacerControle<TQxbsSkinButton>(zone, "ButtonAnnuler", QRect(445, 165, 75, 25));
    DonnerRoleDialogue(*ButtonAnnuler, TBoutonDialogue::Annuler);
    // The handlers close the dialog with 2 for Cancel and 1 for OK, the value callers compare with
    // the result of exec.
    DonnerRoleDialogue(*ButtonOK, TBoutonDialogue::Valider);
    ButtonAnnuler->OnClick = [this](QObject*) { done(2); };
    ButtonOK->OnClick = [this](QObject*) { ButtonOKClick(); };
    // One handler serves the four boxes because the state of OK depends on all of them together.
    for (TQxSkinCheckBox* c : {CBDestEleve, CBDestResponsable, CBDestProfesseur, CBDestAutres})
        c->OnClick = [this](QObject*) { CBDestClick(); };
    BtnProfesseur->OnClick = [this](QObject*) { BtnProfesseurClick(); };
    BtnAutres->OnClick = [this](QObject*) { BtnAutresClick(); };
}

TFicheEmailEmploi::~TFicheEmailEmploi() = default;

void TFicheEmailEmploi::Preparer(TOptionsEmail& options, bool avecImpression, bool avecChoixProfesseurs)
{
    FOptions = &options;
    FAvecImpression = avecImpression;
    FAvecChoixProfesseurs = avecChoixProfesseurs;
    // Holds the teachers as they stood at opening. The options' own relation is replaced after
    // each choice, so without this copy a teacher once left out could not be offered again. It
    // stays empty when teachers cannot be chosen.
    FTousLesProfesseurs = std::make_unique<TTableRelationRessourcesRessourcesImp>(true, false);
    const TTableRelationRessourcesImpObjet* choisis = options.RelationRessources();
    if (!avecChoixProfesseurs || choisis == nullptr)
        return;
    for (uint32_t i = 0; i < choisis->Nombre(); ++i) {
        // Each entry gets a table of its own, filled from the options' one, so a later change to
        // the options does not alter the copy.
        auto table = std::make_unique<TTableRessourcesImpAttachee>(16);
        if (const auto* t = dynamic_cast<const TTableRessourcesImp*>(choisis->Objet(i)))
            table->AjouterTable(*t);
        // When Ajouter accepts, the relation has taken the table and release prevents a second
        // deletion; when it refuses, the unique_ptr frees it.
        if (FTousLesProfesseurs->Ajouter(choisis->Ressource(i), choisis->Genre(i), table.get()))
            table.release();
    }
}

// Links a kind's bit number to its box, so that loops over 0 to 3 can read and set them all. An
// unknown number falls to the box of the others.
TQxSkinCheckBox* TFicheEmailEmploi::CaseDuGenre(uint8_t genre) const
{
    switch (genre) {
    case GenreDestinataireImp::Eleve:
        return CBDestEleve;
    case GenreDestinataireImp::Responsable:
        return CBDestResponsable;
    case GenreDestinataireImp::Professeur:
        return CBDestProfesseur;
    default:
        return CBDestAutres;
    }
}

void TFicheEmailEmploi::showEvent(QShowEvent* e)
{
    // The layout runs once: Disposer shrinks the panels of missing kinds to zero width, and a
    // second run would not give it back. Without options nothing is laid out and the flag stays
    // set, so a showing after Preparer still does it.
    if (FPremierAffichage && FOptions != nullptr) {
        FPremierAffichage = false;
        Disposer();
    }
    TQxSkinFormImpression::showEvent(e);
}

void TFicheEmailEmploi::Disposer()
{
    SetCaption(fee::Texte("Imprimer/Mailer"));
    ButtonAnnuler->SetCaption(TexteTraduit("WinConstAnnuler"));
    ButtonOK->SetCaption(TexteTraduit("WinConstValider"));
    CBTxtImpression->SetCaption(fee::Texte("Ajouter \"A l'attention de ...\" lors de l'impression"));
    LabelDestinataire->setText(fee::Texte("Destinataires") + QStringLiteral(" :"));
    CBDestEleve->SetCaption(TexteTraduit("WinConstEleves"));
    CBDestResponsable->SetCaption(TexteTraduit("WinConstResponsables"));
    CBDestProfesseur->SetCaption(TexteTraduit("WinConstProfesseurs"));
    CBDestAutres->SetCaption(TexteTraduit("FicImpressionEmploiAutres"));
    BtnAutres->setToolTip(fee::Texte("Saisissez les adresses e-mail"));
    GBDestinataires->SetCaption(QLatin1Char(' ') + LibelleDestinataires + QLatin1Char(' '));
    RBMailer->SetCaption(LibelleMailer);
    RBMailerOUImprimer->SetCaption(LibelleMailerOUImprimer);
    RBMailerETImprimer->SetCaption(LibelleMailerETImprimer);
    BtnProfesseur->setToolTip(ConseilProfesseur);

    // The two heights shrink together, so the gaps around the buttons stay the same. One kind
    // without the print text box gives 200 - 24 - 20 = 156 for the window and 106 for the group,
    // with the buttons at 156 - 35 = 121.
    int32_t hauteurFenetre = 200, hauteurGroupe = 150;
    const uint8_t disponibles = FOptions->GenresAutorises;
    // With a single kind there is nothing to choose, so the row of boxes goes and the options move
    // up into its place.
    if (FOptions->NombreGenresAutorises() == 1) {
        for (QWidget* w : {static_cast<QWidget*>(LabelDestinataire), static_cast<QWidget*>(PanelDestEleve),
                           static_cast<QWidget*>(PanelDestResponsable), static_cast<QWidget*>(PanelDestProfesseur),
                           static_cast<QWidget*>(PanelDestAutres)})
            w->hide();
        PanelOptions->move(PanelOptions->x(), 18);
        hauteurFenetre -= 24;
        hauteurGroupe -= 24;
    } else {
        if (!FAvecChoixProfesseurs) {
            // Without the button and the count the panel needs only the width of its box: with all
            // four kinds offered, the others' panel then starts at 400 instead of 480.
            PanelDestProfesseur->resize(100, PanelDestProfesseur->height());
            BtnProfesseur->hide();
            LabelNombreProfesseur->hide();
        }
        // The panels follow one another, a kind not available taking no room.
        int32_t x = 100;
        // The order of this array is the order on screen, from left to right.
        const std::pair<uint8_t, TQxSkinPanel*> panneaux[] = {{GenreDestinataireImp::Eleve, PanelDestEleve},
                                                              {GenreDestinataireImp::Responsable, PanelDestResponsable},
                                                              {GenreDestinataireImp::Professeur, PanelDestProfesseur},
                                                              {GenreDestinataireImp::Autre, PanelDestAutres}};
        for (const auto& [genre, panneau] : panneaux) {
            const bool visible = ((disponibles >> genre) & 1u) != 0;
            panneau->setVisible(visible);
            // The width must be zero before x advances. Without students, for instance, x stays at
            // 100 and the guardians' panel starts there.
            if (!visible)
                panneau->resize(0, panneau->height());
            panneau->move(x, panneau->y());
            x += panneau->width();
        }
        // The box sizes itself to its caption.
        BtnAutres->move(CBDestAutres->x() + CBDestAutres->width() + 2, BtnAutres->y());
    }
    if (!FAvecImpression) {
        CBTxtImpression->hide();
        hauteurFenetre -= 20;
        hauteurGroupe -= 20;
    }
    GBDestinataires->resize(GBDestinataires->width(), hauteurGroupe);
    ButtonOK->move(ButtonOK->x(), hauteurFenetre - 35);
    ButtonAnnuler->move(ButtonAnnuler->x(), hauteurFenetre - 35);
    SetClientWidth(605);
    SetClientHeight(hauteurFenetre);

    // A kind is ticked when it is both allowed and wanted: with 6 allowed and 5 wanted, 6 & 5 = 4
    // ticks kind 2 alone. Boxes of kinds not allowed are therefore unticked, which ButtonOKClick
    // relies on.
    for (uint8_t g = 0; g < 4; ++g)
        CaseDuGenre(g)->CocherSansNotification(((disponibles & FOptions->Destinataires) >> g) & 1u);
    TQxSkinRadioButton* modes[] = {RBMailer, RBMailerOUImprimer, RBMailerETImprimer};
    // A mode above 2 is brought down to 2, so the index stays within the three buttons.
    modes[std::min<uint8_t>(FOptions->Mode, 2)]->CocherSansNotification(true);
    CBTxtImpression->CocherSansNotification(FOptions->TexteImpression);
    // The boxes were set without notification, so the state of OK has to be worked out here once.
    CBDestClick();
    if (FAvecChoixProfesseurs)
        AfficherNombreProfesseurs();
}

QString TFicheEmailEmploi::TexteNombreProfesseurs(uint32_t choisis, uint32_t tous)
{
    // Zero is tested first, so 0 out of 0 reads "Aucun" and not "Tous". With 3 out of 12 the text
    // is "(3/12)".
    if (choisis == 0)
        return QStringLiteral("Aucun");
    if (choisis == tous)
        return QStringLiteral("Tous");
    return QStringLiteral("(%1/%2)").arg(choisis).arg(tous);
}

void TFicheEmailEmploi::AfficherNombreProfesseurs()
{
    if (FOptions == nullptr)
        return;
    // The chosen ones come from the options as they are now, the total from the copy made at
    // opening, so the label follows each choice against a fixed total.
    LabelNombreProfesseur->setText(TexteNombreProfesseurs(fee::NombreProfesseurs(FOptions->RelationRessources()),
                                                          fee::NombreProfesseurs(FTousLesProfesseurs.get())));
}

// OK is available when at least one allowed kind is ticked. Without options it is disabled.
void TFicheEmailEmploi::CBDestClick()
{
    bool coche = false;
    if (FOptions != nullptr)
        for (uint8_t g = 0; g < 4; ++g)
            coche = coche || (((FOptions->GenresAutorises >> g) & 1u) != 0 && CaseDuGenre(g)->Checked());
    ButtonOK->setEnabled(coche);
}

void TFicheEmailEmploi::BtnProfesseurClick()
{
    if (FOptions == nullptr)
        return;
    TFicheEmailSelecProfesseur fiche(this);
    // Offers the teachers of the opening copy, with the current choice given separately, so those
    // left out earlier can be taken back.
    fiche.Disponibles = FTousLesProfesseurs.get();
    fiche.Choisis = FOptions->RelationRessources();
    // The new choice enters the options immediately; cancelling this dialog afterwards does not
    // undo it.
    if (fiche.exec() == 1)
        FOptions->DefinirRelationRessources(fiche.Choix());
    AfficherNombreProfesseurs();
}

void TFicheEmailEmploi::BtnAutresClick()
{
    if (FOptions == nullptr)
        return;
    TFicheEmailAdresse fiche(this);
    // The address window writes to the options itself when accepted, so the result of exec needs
    // no test here.
    fiche.ChargerAdresses(*FOptions);
    fiche.exec();
}

void TFicheEmailEmploi::ButtonOKClick()
{
    // The state of the button is tested again, so that a call made while it is disabled cannot
    // record an empty set of recipients.
    if (FOptions == nullptr || !ButtonOK->isEnabled())
        return;
    // Builds the mask read back by Disposer: boxes 0 and 2 ticked give 1 | 4 = 5.
    uint8_t genres = 0;
    for (uint8_t g = 0; g < 4; ++g)
        if (CaseDuGenre(g)->Checked())
            genres |= uint8_t(1u << g);
    FOptions->DefinirDestinataires(genres);
    // The numbers match the order of the buttons in Disposer: 0 mails only, 1 mails and prints for
    // the others, 2 prints all and mails a copy.
    FOptions->Mode = RBMailerETImprimer->Checked() ? 2 : RBMailerOUImprimer->Checked() ? 1 : 0;
    FOptions->TexteImpression = CBTxtImpression->Checked();
    done(1);
}

// Fills the hooks through which the print forms reach this dialog and the header frame; they must
// be set before a form calls them.
void InscrireFicheEmailEmploi()
{
    VOK_UNITE_INSCRITE();
    CrochetsEmailFichesImpression& c = CrochetsDeLEmailDesFichesImpression();
    c.Demander = [](QWidget* parent, TOptionsEmail& options) {
        TFicheEmailEmploi fiche(parent);
        // From this hook the dialog comes without the print text box and without the choice of
        // teachers. The caller receives 1 for OK and 2 for Cancel.
        fiche.Preparer(options, false, false);
        return int32_t(fiche.exec());
    };
    c.CreerCadre = [](QWidget* parent, uint8_t balisesAutres) -> QWidget* {
        auto* cadre = TQxCustomFrame::Creer<TFrameImpEnTeteEmail>(parent);
        cadre->FixerBalisesAutorisees(GenreDestinataireImp::Autre, balisesAutres);
        return cadre;
    };
    c.ChargerCadre = [](QWidget* cadre, TOptionsEmail& options, const TProprietes& proprietes) {
        // The frame travels as a plain QWidget, so its type is tested and any other widget, or
        // null, is ignored. The saved properties are loaded before the frame is initialised with
        // the options.
        if (auto* f = dynamic_cast<TFrameImpEnTeteEmail*>(cadre)) {
            f->ChargerOptions(proprietes);
            f->Initialiser(options);
        }
    };
    c.EnregistrerCadre = [](QWidget* cadre, TProprietes& proprietes) {
        // The counterpart of ChargerCadre: it writes the frame's settings into the properties,
        // again only for a frame of the expected type.
        if (const auto* f = dynamic_cast<const TFrameImpEnTeteEmail*>(cadre))
            f->EnregistrerOptions(proprietes);
    };
}
