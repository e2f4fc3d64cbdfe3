/*
 * Shows one archived letter in an editor, modal, and lets the user print it again or archive a
 * changed version as a new letter. AfficherArchivePleinEcran builds the window, loads the letter
 * and returns the number of the record added. The first change by the user swaps the two action
 * buttons, so an untouched letter can be reprinted and a changed one archived. Both end in done,
 * which archives first if FAArchiver is set, then prints.
 */
#include "publication/ui/FicheArchivePleinEcran.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/Application.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "publication/WinCourrierEnvoye.h"
#include "publication/gfx/WinCourrier.h"
#include "publication/ui/ControlesPublication.h"
#include "publication/ui/FrameRichTextLettre.h"
#include "publication/ui/ImpressionCourriers.h"

#include <QtGui/QShowEvent>
#include <QtGui/QTextDocument>

#include <algorithm>

namespace fiche_archive_plein_ecran {
namespace {

constexpr int32_t HauteurBoutons = 36, LargeurBouton = 170, Marge = 6, GenreErreur = 2;

TQxbsSkinButton* Bouton(QWidget* parent, const char* nom, const QString& texte)
{
    auto* b = PlacerControle<TQxbsSkinButton>(parent, nom, QRect(0, 0, LargeurBouton, 25));
    b->SetCaption(texte);
    return b;
}

} // namespace
} // namespace fiche_archive_plein_ecran
namespace fape = fiche_archive_plein_ecran;

TFicheArchivePleinEcran::TFicheArchivePleinEcran(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheArchivePleinEcran"));
    SetCaption(QStringLiteral("Modification de la lettre"));
    SetResizeable(true);
    QWidget* zone = ZoneClient();
    Frame = new TFrameRichTextLettre(zone);
    Frame->setObjectName(QStringLiteral("FrameRichText"));
    Frame->ReglesAvecPetitsNombres(true);
    Frame->FixerOptionsAffichage(2 | 4); // rulers and tool bar, no insert button
    BtnImprimerEtArchiver = fape::Bouton(zone, "BtnImprimerEtArchiver", QStringLiteral("Imprimer et archiver"));
    // Stays disabled until SurModification reports a change, so an unchanged letter isn't archived
    // twice.
    BtnImprimerEtArchiver->setEnabled(false);
    BtnImprimerEtArchiver->OnClick = [this](QObject*) {
        // Set before done, which reads it to tell this button from the reprint one: both close
        // with OK.
        FAArchiver = true;
        done(ResultatMessage::OK);
    };
    // A read-only base takes no new letter.
    BtnImprimerEtArchiver->setVisible(!cadre::ModeConsultation());
    BtnReimprimer = fape::Bouton(zone, "BtnReimprimer", QStringLiteral("Réimprimer une copie"));
    BtnReimprimer->SetModalResult(ResultatMessage::OK);
    BtnAnnuler = fape::Bouton(zone, "BtnAnnuler", QStringLiteral("Annuler"));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    // A change of the user's only: the spell check's marks change no letter.
    Frame->SurModification = [this] {
        if (!Frame->Courrier().EstModifie())
            return;
        BtnImprimerEtArchiver->setEnabled(true);
        BtnReimprimer->setEnabled(false);
    };
    const QWidget* principale = Application() != nullptr ? Application()->MainForm() : nullptr;
    const QSize client = principale != nullptr ? principale->size() : QSize(1024, 768);
    // A main window of 1024 x 768 gives a client area of 874 x 618; one 500 wide gives 400, the
    // minimum.
    SetClientWidth(std::max(400, client.width() - 150));
    SetClientHeight(std::max(300, client.height() - 150));
    Disposer();
}

TFicheArchivePleinEcran::~TFicheArchivePleinEcran()
{
    // The editor's last changes, while it goes, are no user's.
    Frame->SurModification = nullptr;
}

// Keeps the addressee for Archiver, then reads the file into the editor and puts the window back
// in its unchanged state.
bool TFicheArchivePleinEcran::Charger(const std::string& nomArchive, const TLettreArchivee& lettre)
{
    FLettre = lettre;
    TWinCourrier& courrier = Frame->Courrier();
    const bool charge = courrier.Charger(nomArchive);
    // The letter as read is no change of the user's.
    if (courrier.Document != nullptr)
        courrier.Document->setModified(false);
    // The header has its own flag beside the document's, so both are cleared.
    courrier.EnteteModifie = false;
    // Set after the load, which undoes a swap made by SurModification while the text was coming
    // in.
    BtnImprimerEtArchiver->setEnabled(false);
    BtnReimprimer->setEnabled(true);
    return charge;
}

void TFicheArchivePleinEcran::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // A spontaneous show comes from the window system, as when a minimized window is restored, and
    // needs no new set-up.
    if (e->spontaneous())
        return;
    Frame->SynchroniserBoutons();
    Frame->BrancherCorrecteur();
}

void TFicheArchivePleinEcran::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    Disposer();
}

void TFicheArchivePleinEcran::Disposer()
{
    const QWidget* zone = ZoneClient();
    // Frame is null until the constructor creates it, and a resize can come before that.
    if (zone == nullptr || Frame == nullptr)
        return;
    const int32_t l = zone->width(), h = zone->height();
    Frame->setGeometry(0, 0, l, std::max(0, h - fape::HauteurBoutons));
    int32_t x = l - fape::Marge;
    // Placed from right to left: in a zone 874 wide, BtnAnnuler starts at 698, BtnReimprimer at
    // 522 and BtnImprimerEtArchiver at 346.
    for (TQxbsSkinButton* b : {BtnAnnuler, BtnReimprimer, BtnImprimerEtArchiver}) {
        x -= fape::LargeurBouton;
        b->move(x, h - fape::HauteurBoutons + 6);
        x -= fape::Marge;
    }
}

// Writes the file first and the record second, so that a record is added for a file already there.
void TFicheArchivePleinEcran::Archiver()
{
    TWinCourrier& courrier = Frame->Courrier();
    std::string nom;
    if (!courrier.Archiver(FLettre.Genre, nom)) {
        AfficherMessage(true, TraduireCleFormat("FicArchivePleinEcranArchiveImpossible", {courrier.Erreur()}), "", true,
                        0, BoutonsMessage::OK, fape::GenreErreur);
        return;
    }
    // The shortened name goes to the record and to the deletion alike, so both mean the same file.
    nom = nom.substr(0, 12);
    if (!AjouterCourrierEnvoye(FLettre.Genre, FLettre.Categorie, FLettre.Ressource, FLettre.LettreType, nom,
                               FLettre.Commentaire.substr(0, 50), Now()))
    {
        // No archive left that no record names.
        SupprimerFichierCourrier(nom);
        AfficherMessage(true, TraduireCle("FicArchivePleinEcranEnregistrementImpossible"), "", true, 0,
                        BoutonsMessage::OK, fape::GenreErreur);
        return;
    }
    // Read straight after the add, since the number is taken from the current record of the sent
    // letters.
    FCourrierAjoute = XiNumeroCourant(CourrierEnvoyeCourant());
}

void TFicheArchivePleinEcran::done(int resultat)
{
    if (resultat == ResultatMessage::OK) {
        // The read-only mode is tested here too, besides hiding the button.
        if (FAArchiver && !cadre::ModeConsultation())
            Archiver();
        TImpressionCourriers impression(TraduireCle("FicAffArchiveCourrierListeCourriers"));
        impression.Imprimer(Frame->Courrier());
    }
    // Cleared so that a later OK from the reprint button doesn't archive.
    FAArchiver = false;
    TQxSkinFormArrondie::done(resultat);
}

uint32_t AfficherArchivePleinEcran(const std::string& nomArchive, const TLettreArchivee& lettre)
{
    TFicheArchivePleinEcran fiche(Application() != nullptr ? Application()->MainForm() : nullptr);
    fiche.Charger(nomArchive, lettre);
    fiche.AfficherModal();
    return fiche.CourrierAjoute();
}
