/*
 * Runs the modal window that duplicates a council session, then makes the copy the current session
 * and shows it. DupliquerSessionAvecFiche builds the window, and PreparerDuplication fills it from
 * the source before it is shown. The date and check box handlers keep the options consistent with
 * each other, and BtnValiderClick checks the input, makes the copy and keeps its number in
 * FNouvelle for the caller. FSource at 0 means no source, which disables the panel and validation.
 * An entry still open in a field is ended before the window validates, cancels or closes.
 */
#include "councils/ui/FicDupliquerSession.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/WinDupliquerSession.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Patience.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/PiecesDialogues.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/JoursOuvres.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_dupliquer_session {

// DayOfWeek counts from 1 while the names are indexed from 0: a result of 1 reads entry 0 and 7
// reads entry 6.
QString NomJour(double date)
{
    return QString::fromStdString(FormatSettings().LongDayNames[static_cast<size_t>(DayOfWeek(date) - 1) % 7]);
}

// With retour the text wraps and starts at the top of its rectangle; otherwise it is one line
// centred vertically.
QLabel* Texte(QWidget* parent, const QString& texte, const QRect& r, bool retour = false)
{
    auto* l = new QLabel(texte, parent);
    l->setGeometry(r);
    l->setWordWrap(retour);
    l->setAlignment(Qt::AlignLeft | (retour ? Qt::AlignTop : Qt::AlignVCenter));
    return l;
}

TQxSkinCheckBox* Case(QWidget* parent, const char* nom, const char* cle, const QRect& r)
{
    auto* c = WidgetPlace<TQxSkinCheckBox>(parent, nom, r);
    c->SetCaption(TexteTraduit(cle));
    return c;
}

} // namespace fic_dupliquer_session
namespace fds = fic_dupliquer_session;

// Builds the controls once and leaves them without a source; PreparerDuplication can then be
// called for a real session.
TFicheDupliquerSessionConseil::TFicheDupliquerSessionConseil()
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), TexteTraduit("FicDupliquerSessionConseilTitreCaption"))
{
    setObjectName(QStringLiteral("FicheDupliquerSessionConseil"));
    QWidget* zone = ZoneClient();
    VokPanelDupliquerSession = WidgetPlace<TQxSkinGroupBox>(zone, "VokPanelDupliquerSession", QRect(8, 8, 444, 300));
    VokPanelDupliquerSession->SetCaption(TexteTraduit("FicDupliquerSessionConseilLabelExpliquer"));
    QWidget* g = VokPanelDupliquerSession;
    fds::Texte(g, TexteTraduit("FicDupliquerSessionConseilLabelNomSession"), QRect(10, 24, 170, 20));
    VokPanelNomSession = WidgetPlace<TQxbsSkinPanelEdit>(g, "VokPanelNomSession", QRect(185, 24, 200, 20));
    VokPanelNomSession->SetAlignment(TAlignment::taLeftJustify);
    VokPanelNomSession->setFocusPolicy(Qt::StrongFocus);
    VokPanelNomSession->installEventFilter(this);
    fds::Texte(g, TexteTraduit("FicDupliquerSessionConseilLabelDateDebut"), QRect(10, 50, 170, 20));
    SaisieDateDebutSession = WidgetPlace<TQxbsSkinDateEdit>(g, "SaisieDateDebutSession", QRect(185, 50, 110, 20));
    SaisieDateDebutSession->installEventFilter(this);
    LabelJourSession = fds::Texte(g, QString(), QRect(10, 78, 424, 18));
    Label1 = fds::Texte(g, QString(), QRect(10, 98, 424, 34), true);
    Label2 = fds::Texte(g, TexteTraduit("FicDupliquerSessionConseilLabel2"), QRect(10, 134, 424, 34), true);
    CBSupprimerIndispos = fds::Case(g, "CBSupprimerIndispos", "FicDupliquerSessionConseilLabelSupprimerIndispos",
                                    QRect(10, 172, 424, 18));
    CBDepositionnerConseils = fds::Case(g, "CBDepositionnerConseils",
                                        "FicDupliquerSessionConseilLabelDepositionnerConseils", QRect(10, 196, 424, 18));
    CBPermuterConseils = fds::Case(g, "CBPermuterConseils", "FicDupliquerSessionConseilLabelPermuterConseils",
                                   QRect(10, 220, 424, 18));
    LabelExpPermuterConseils = fds::Texte(g, TexteTraduit("FicDupliquerSessionConseilLabelExpPermuterConseils"),
                                          QRect(28, 242, 406, 50), true);
    for (QLabel* l : {LabelJourSession, Label1, Label2, LabelExpPermuterConseils})
        l->installEventFilter(this);
    // These handlers run for the user's actions; the code below sets boxes and date through the
    // calls without notification, so they do not answer its own changes.
    CBDepositionnerConseils->OnClick = [this](QObject*) { CBDepositionnerConseilsClick(); };
    SaisieDateDebutSession->OnChange = [this](QObject*) { SaisieDateDebutSessionChange(); };

    BtnValider = BoutonPlace(zone, "FicDupliquerSessionConseilBtnValider", "BtnValider", QRect(372, 316, 80, 25));
    BtnAnnuler = BoutonPlace(zone, "FicDupliquerSessionConseilBtnAnnuler", "BtnAnnuler", QRect(284, 316, 80, 25));
    DonnerRoleDialogue(*BtnValider, TBoutonDialogue::Valider);
    BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Abandonner);
    // A click on cancel while an entry is open ends that entry and keeps the window; the next
    // click closes it.
    BtnAnnuler->OnClick = [this](QObject*) {
        if (!TerminerSaisieEnCours(true))
            done(ResultatMessage::Annuler);
    };
    SetClientWidth(460);
    SetClientHeight(350);
    PreparerDuplication(0);
}

// Can be called again on the same window: name, date, bounds, labels and boxes are all set afresh.
// A number that matches no session is handled as 0.
void TFicheDupliquerSessionConseil::PreparerDuplication(uint32_t source)
{
    FSource = ExisteSessionConseil(source) ? source : 0;
    const double premiere = PremiereDate();
    double derniere = premiere, date = premiere;
    if (FSource != 0) {
        FixerNom(NomProposePourDuplication(FSource));
        date = ValeursSessionConseil(FSource).DateDebut;
        // The last date is never below the first, because std::clamp further down needs ordered
        // bounds.
        derniere = std::max(DerniereDateDebutDuplication(FSource), premiere);
    } else {
        FixerNom({});
    }
    VokPanelDupliquerSession->setEnabled(FSource != 0);
    BtnValider->setEnabled(FSource != 0 && !ModeConsultation());
    SaisieDateDebutSession->SetMinDate(premiere);
    SaisieDateDebutSession->SetMaxDate(derniere);
    // A source that starts before the first allowed date proposes that first date instead, and the
    // labels below name the weekday of the date actually kept.
    FDate = std::clamp(date, premiere, derniere);
    // Set without an event so that SaisieDateDebutSessionChange does not compare weekdays while
    // the boxes are still in their former state.
    SaisieDateDebutSession->FixerDateSansEvenement(FDate);
    const QString jour = fds::NomJour(FDate);
    LabelJourSession->setText(TexteTraduit("FicDupliquerSessionConseilLabelJourSession") + QStringLiteral(" ") + jour +
                              QStringLiteral("."));
    Label1->setText(TexteTraduit("FicDupliquerSessionConseilLabel1_1") + QStringLiteral(" ") + jour +
                    QStringLiteral(" ") + TexteTraduit("FicDupliquerSessionConseilLabel1_2") + QStringLiteral("."));
    // The enabled state is reset too, since SaisieDateDebutSessionChange reads it to know whether
    // the weekday currently forces the boxes.
    for (TQxSkinCheckBox* c : {CBSupprimerIndispos, CBDepositionnerConseils, CBPermuterConseils}) {
        c->CocherSansNotification(false);
        c->setEnabled(true);
    }
    LabelExpPermuterConseils->setEnabled(true);
}

// FNom holds the name alone; the two leading spaces belong to the caption and must not be read
// back as part of it.
void TFicheDupliquerSessionConseil::FixerNom(const std::string& nom)
{
    FNom = PremiersCaracteres(nom, LongueurLibelleSessionConseil);
    VokPanelNomSession->SetCaption(QStringLiteral("  ") + QString::fromStdString(FNom));
}

void TFicheDupliquerSessionConseil::VokPanelNomSessionDblClick()
{
    if (FEnSaisie || ModeConsultation())
        return;
    // Raised for the whole entry: it blocks a second double-click, and eventFilter tests it so as
    // not to end this entry on a press in the panel.
    FEnSaisie = true;
    QRect rectangle = VokPanelNomSession->rect();
    VokPanelNomSession->ZoneEdition(0, rectangle);
    // The entry works on a copy, so abandoning it leaves FNom as it was.
    std::string texte = FNom;
    TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
    const bool valide = SaisirTexte(VokPanelNomSession, TypeDonnee::Texte, rectangle,
                                    int32_t(LongueurLibelleSessionConseil), true, false, false, ToucheValidationRetour,
                                    fin, texte);
    FEnSaisie = false;
    if (valide)
        FixerNom(texte);
}

// Acts when the date moves between the source's weekday and another one. From a Tuesday source,
// choosing a Wednesday saves and forces the boxes, going on to a Thursday changes nothing, and
// returning to a Tuesday restores them.
void TFicheDupliquerSessionConseil::SaisieDateDebutSessionChange()
{
    // A date of 0 stands for no usable entry: the last good date stays in FDate.
    if (const double date = SaisieDateDebutSession->Date(); date != 0)
        FDate = date;
    if (FSource == 0)
        return;
    const bool memeJour = JourSemaineDeDate(FDate) == JourSemaineDeDate(ValeursSessionConseil(FSource).DateDebut);
    // The unplace box is enabled exactly while the weekday matches, so its state tells which side
    // the window was on. Without this return, a second foreign weekday would save the forced
    // values over the user's choices.
    if (memeJour == CBDepositionnerConseils->isEnabled())
        return;
    if (!memeJour) {
        // Saved before being overwritten below; the order matters.
        FSupprimerGarde = CBSupprimerIndispos->Checked();
        FDepositionnerGarde = CBDepositionnerConseils->Checked();
        FPermuterGarde = CBPermuterConseils->Checked();
        CBSupprimerIndispos->CocherSansNotification(true);
        CBDepositionnerConseils->CocherSansNotification(true);
        CBPermuterConseils->CocherSansNotification(false);
    }
    CBSupprimerIndispos->setEnabled(memeJour);
    CBDepositionnerConseils->setEnabled(memeJour);
    // Back on the source's weekday, permuting is offered again only if the user had not asked to
    // unplace the councils.
    const bool permutable = memeJour && !FDepositionnerGarde;
    CBPermuterConseils->setEnabled(permutable);
    LabelExpPermuterConseils->setEnabled(permutable);
    if (memeJour) {
        CBSupprimerIndispos->CocherSansNotification(FSupprimerGarde);
        CBDepositionnerConseils->CocherSansNotification(FDepositionnerGarde);
        if (!FDepositionnerGarde)
            CBPermuterConseils->CocherSansNotification(FPermuterGarde);
    }
}

// Unplacing and permuting exclude each other. With permute checked, checking unplace clears and
// disables it; unchecking unplace brings the check back.
void TFicheDupliquerSessionConseil::CBDepositionnerConseilsClick()
{
    if (CBDepositionnerConseils->Checked()) {
        // Must be read before the next line clears the box.
        FPermuterAvantDeposition = CBPermuterConseils->Checked();
        CBPermuterConseils->CocherSansNotification(false);
    } else {
        CBPermuterConseils->CocherSansNotification(FPermuterAvantDeposition);
    }
    const bool permutable = !CBDepositionnerConseils->Checked();
    CBPermuterConseils->setEnabled(permutable);
    LabelExpPermuterConseils->setEnabled(permutable);
}

// Does nothing while another weekday forces the box, as it is then disabled.
void TFicheDupliquerSessionConseil::LabelSupprimerIndisposClick()
{
    if (CBSupprimerIndispos->isEnabled())
        CBSupprimerIndispos->SetChecked(!CBSupprimerIndispos->Checked());
}

// Each refusal returns with the window still open, so the user can correct the input and validate
// again.
void TFicheDupliquerSessionConseil::BtnValiderClick()
{
    // A click that ends an open entry does not validate as well; the copy needs a further click.
    if (TerminerSaisieEnCours(true) || FSource == 0 || ModeConsultation())
        return;
    // The refusal is a dictionary key, and an empty one means the name is accepted.
    if (const std::string refus = RefusNomDuplication(FNom); !refus.empty()) {
        AfficherMessage(true, TraduireCle(refus), "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    if (ValeurJourDeDate(JoursOuvresDeBase(-1), FDate) == 0) {
        AfficherMessage(true, TraduireCle("FicDupliquerSessionConseilDateCorrespondPasJourOuvre"), "", true, 0,
                        BoutonsMessage::OK, 0);
        return;
    }
    // Cleared first so that a failed attempt cannot leave the number of an earlier copy.
    FNouvelle = 0;
    ExecuterSousPatience(TraduireCle("FicDupliquerSessionConseilTraitementEnCours"), [this] {
        // Three booleans follow one another here in the order drop, permute, unplace, which is not
        // the order of the boxes on screen; a swap would compile unnoticed.
        FNouvelle = DupliquerSessionConseil(FSource, FNom, CBSupprimerIndispos->Checked(), CBPermuterConseils->Checked(),
                                            CBDepositionnerConseils->Checked(), FDate);
    });
    if (FNouvelle == 0) {
        // The sessions table is full: nothing was copied.
        AfficherMessage(true, TraduireCle("FicDupliquerSessionConseilAjoutImpossible"), "", true, 0, BoutonsMessage::OK,
                        0);
        return;
    }
    done(ResultatMessage::OK);
}

// Returning true swallows the event. A press that ended an entry therefore does not act on the
// clicked field as well.
bool TFicheDupliquerSessionConseil::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == VokPanelNomSession || objet == SaisieDateDebutSession) {
        // A click elsewhere than in the open entry ends it unvalidated.
        if (e->type() == QEvent::MouseButtonPress && !FEnSaisie && TerminerSaisieEnCours(true))
            return true;
        if (objet == VokPanelNomSession && e->type() == QEvent::MouseButtonDblClick) {
            VokPanelNomSessionDblClick();
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(objet) != nullptr) {
        LabelSupprimerIndisposClick();
        return true;
    }
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

// Covers closings that do not go through the buttons: the first request ends the open entry, the
// next one closes.
void TFicheDupliquerSessionConseil::closeEvent(QCloseEvent* e)
{
    if (TerminerSaisieEnCours(true)) {
        e->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(e);
}

// Changes nothing in the displays unless a copy was really made.
bool DupliquerSessionAvecFiche(uint32_t source)
{
    if (ModeConsultation() || !ExisteSessionConseil(source))
        return false;
    auto fiche = CreerFicheHabillee<TFicheDupliquerSessionConseil>();
    fiche->PreparerDuplication(source);
    // OK alone is not enough: the number must also lead to an existing session before it becomes
    // current.
    if (fiche->AfficherModal() != ResultatMessage::OK || !ExisteSessionConseil(fiche->NouvelleSession()))
        return false;
    const uint32_t nouvelle = fiche->NouvelleSession();
    FixerSessionConseilCourante(nouvelle);
    // The sessions list shows the copy selected.
    TypeInfosListe& infos = InfosGenre(10);
    // The former selection is emptied so that the copy is the only session selected, then the same
    // list goes to ASelectionner.
    ReinitialiserListeCardinaux(infos.Selection);
    AjouterDansListeTrieeSansDoublon(nouvelle, infos.Selection);
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    const TSessionConseil s = ValeursSessionConseil(nouvelle);
    DefinirSemainesSession(s.DateDebut, s.DateFin);
    // Set before the refresh below, which comes last so that it finds the new session, selection
    // and weeks in place.
    RemiseEnPagePlanningConseil() = true;
    ActualiserAffichages(true, true, true, 0);
    return true;
}

bool DupliquerSessionCourante() { return DupliquerSessionAvecFiche(SessionConseilCourante()); }

void InscrireFicDupliquerSession()
{
    VOK_UNITE_INSCRITE();
}
