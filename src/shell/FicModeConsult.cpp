/*
 * Lets the user set the passwords and rights of two consultation modes and writes them to the
 * current base on closing. Each mode has three flags: active, confirmation open and complete.
 * Typing a password makes a mode incomplete and a matching confirmation completes it; FixerActif,
 * FermerConfirmation and FixerComplet keep flags and controls in step. Rights are edited in the
 * working copies FDroits, and confirmed passwords wait in FMots, where an empty string on a
 * complete mode means that the stored password stays. Enregistrer runs once, from done; only
 * ButtonModeClick for mode 1 and CheckModifImpressionClick write to the base earlier.
 */
#include "shell/FicModeConsult.h"

#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "shell/ApplicationVok.h"
#include "shell/Consultation.h"
#include "shell/EcranPrincipal.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

namespace {

void AvertirMC(const char* cle)
{
    AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::OK, 0);
}

// Returns a reference into the live base, not a copy, so a reset made by ButtonModeClick is seen
// by the next call. As in Index, a mode other than 2 counts as mode 1.
const std::string& MotStocke(int mode)
{
    const TypeInfosBase& infos = InfosBase();
    return mode == 2 ? infos.MotDePasseConsultation2 : infos.MotDePasseConsultation1;
}

// Fills a control without its handlers taking it for the user's change.
class TRemplissageMC {
public:
    // The previous value is kept because fills nest: FixerActif in the constructor's block opens
    // further guards through FermerConfirmation and ActualiserFonctionnalites. Restoring FAvant
    // instead of false keeps the outer fill muted when an inner one ends.
    explicit TRemplissageMC(bool& drapeau) : FDrapeau(drapeau), FAvant(drapeau) { FDrapeau = true; }
    ~TRemplissageMC() { FDrapeau = FAvant; }
    TRemplissageMC(const TRemplissageMC&) = delete;
    TRemplissageMC& operator=(const TRemplissageMC&) = delete;

private:
    bool& FDrapeau;
    bool FAvant;
};

} // namespace

// Maps a control's tag to the member of DroitsConsultation that it edits. The position in the
// table is the tag, so a new right must be added at the same index here, in the Fonctionnalites
// array and in the cases of ConstruireMode.
bool DroitsConsultation::*TFicheModeConsult::DroitDuTag(int32_t tag)
{
    static constexpr bool DroitsConsultation::*Droits[13] = {
        &DroitsConsultation::AccesAbsences,       &DroitsConsultation::MotifsAbsence,
        &DroitsConsultation::AbsencesParProfesseur, &DroitsConsultation::AccesServices,
        &DroitsConsultation::AccesVSProfesseurs,  &DroitsConsultation::AccesStructuresTRMD,
        &DroitsConsultation::AccesConseils,       &DroitsConsultation::ModifImpression,
        &DroitsConsultation::AccesRencontres,     &DroitsConsultation::AutoriserImpression,
        &DroitsConsultation::DonneesPersoProfesseurs, &DroitsConsultation::DonneesPersoEleves,
        &DroitsConsultation::AccesCourrierSMS,
    };
    // Mode 2 tags fold onto those of mode 1: 103 gives 3, AccesServices, and 112 gives 12,
    // AccesCourrierSMS. Tags 13 to 99 have no right and give null, and so does a negative tag,
    // whose remainder is negative or zero, except for exact multiples of 100, which give 0.
    tag %= 100;
    return tag >= 0 && tag < 13 ? Droits[tag] : nullptr;
}

TFicheModeConsult::TFicheModeConsult(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    SetCaption(TexteTraduit("FicModeConsultTitreFenetre"));
    const TEcranPrincipal* principale = EcranPrincipal();
    const bool reduite = principale != nullptr && DispositionReduite(principale->size());
    if (reduite) {
        resize(730, 580);
    } else {
        SetClientWidth(760);
        SetClientHeight(540);
    }
    const TypeInfosBase& infos = InfosBase();
    // Working copies of the rights, taken before the first FixerActif because the refresh it
    // triggers fills the boxes from them.
    FDroits = {infos.DroitsConsultation1, infos.DroitsConsultation2};

    // Both modes are built before any state is set, since ActualiserBoutons reads the flags of the
    // two modes together and does nothing until both buttons exist.
    ConstruireMode(1, reduite ? 339 : 368, reduite ? 337 : 368);
    ConstruireMode(2, reduite ? 339 : 368, reduite ? 337 : 368);
    Label1ModeProvisoire = new QLabel(TexteTraduit("FicModeConsultCeModeDonneAcces"), ZoneClient());
    Label1ModeProvisoire->setGeometry(8, 470, 560, 16);
    Label1ModeProvisoire->hide();
    CheckModifImpression = new TQxSkinCheckBox(ZoneClient());
    CheckModifImpression->SetCaption(TexteTraduit("FicModeConsultAutoriserLaModification"));
    CheckModifImpression->setGeometry(8, 490, 560, 17);
    CheckModifImpression->SetChecked(infos.ModifImpressionSansMotDePasse);
    CheckModifImpression->OnClick = [this](QObject*) { CheckModifImpressionClick(); };
    CheckModifImpression->hide();
    BtnFermer = new TQxbsSkinButton(ZoneClient());
    BtnFermer->setGeometry(ClientWidth() - 100, ClientHeight() - 35, 92, 26);
    BtnFermer->SetCaption(TexteTraduit("FicModeConsultFermer"));
    BtnFermer->SetModalResult(QDialog::Accepted);
    BtnFermer->SetDefault(true);

    {
        // The initial state is set as a fill, so that clearing the password fields does not run
        // the handlers of a user's typing.
        const TRemplissageMC remplissage(FRemplissage);
        FixerActif(1, !MotStocke(1).empty());
        // Mode 2 opens active only on top of an active mode 1; FixerActif(1) must therefore come
        // first, as it sets FActif[0].
        FixerActif(2, FActif[0] && !MotStocke(2).empty());
    }
    ActualiserFonctionnalites(1);
    ActualiserFonctionnalites(2);
    ActualiserBoutons();
}

TFicheModeConsult::~TFicheModeConsult()
{
    // The fields' focus events must not reach a window being destroyed.
    for (const TControlesMode& c : Modes)
        for (QObject* o : {static_cast<QObject*>(c.EditPassword), static_cast<QObject*>(c.EditConfirm),
                           static_cast<QObject*>(c.ButtonMode)})
            if (o != nullptr)
                o->removeEventFilter(this);
}

bool TFicheModeConsult::DispositionReduite(const QSize& principale)
{
    // Both sides must be under the limit: 1000 by 700 gives the reduced layout, while 1000 by 800
    // or 1024 by 700 keeps the full one.
    return principale.width() < 1024 && principale.height() < 768;
}

// Creates the controls of one mode and ties their signals to handlers that receive the mode from a
// capture. Nothing is enabled or filled here; the constructor does that afterwards through
// FixerActif and ActualiserFonctionnalites.
void TFicheModeConsult::ConstruireMode(int mode, int largeurGroupe, int largeurBouton)
{
    const size_t i = Index(mode);
    TControlesMode& c = Modes[i];
    // Places the groups side by side, 8 pixels apart. With groups of 368, mode 1 starts at 8 and
    // mode 2 at 8 + 376 = 384, ending at 752 in a client area of 760.
    const int x = 8 + int(i) * (largeurGroupe + 8);
    // Inside the group, the rows run to its right border.
    const int ligne = largeurGroupe - 20;
    c.ButtonMode = new TQxbsSkinButton(ZoneClient());
    // The width is the layout's, not the caption's.
    c.ButtonMode->SetCharteGraphique(false);
    c.ButtonMode->setGeometry(x, 8, largeurBouton, 26);
    c.ButtonMode->OnClick = [this, mode](QObject*) { ButtonModeClick(mode); };
    // The filter watches the button as well as both fields, because giving focus to the button
    // also counts as entering the mode.
    c.ButtonMode->installEventFilter(this);

    c.GroupBoxMode = new TQxSkinGroupBox(ZoneClient());
    c.GroupBoxMode->SetCaption(TexteTraduit(mode == 1 ? "FicModeConsultNo1" : "FicModeConsultNo2"));
    c.GroupBoxMode->setGeometry(x, 40, largeurGroupe, 420);
    auto* acces = new QLabel(TexteTraduit("FicModeConsultControleAcces"), c.GroupBoxMode);
    acces->setGeometry(10, 20, ligne, 16);
    auto* motDePasse = new QLabel(TexteTraduit("FicModeConsultMotDePasse"), c.GroupBoxMode);
    motDePasse->setGeometry(10, 42, 150, 16);
    auto* confirmation = new QLabel(TexteTraduit("FicModeConsultConfirmation"), c.GroupBoxMode);
    confirmation->setGeometry(10, 68, 150, 16);
    c.EditPassword = new TQxbsSkinPasswordEdit(c.GroupBoxMode);
    // In a group of 368, ligne is 348, so the field is 188 wide and runs from 170 to 358, ten
    // pixels short of the border.
    c.EditPassword->setGeometry(170, 40, ligne - 160, 21);
    c.EditConfirm = new TQxbsSkinPasswordEdit(c.GroupBoxMode);
    c.EditConfirm->setGeometry(170, 66, ligne - 160, 21);
    for (TQxbsSkinPasswordEdit* e : {c.EditPassword, c.EditConfirm}) {
        e->setMaxLength(LongueurMaxMotDePasseConsultation);
        e->installEventFilter(this);
    }
    connect(c.EditPassword, &QLineEdit::textChanged, this, [this, mode] { EditPasswordChange(mode); });
    connect(c.EditConfirm, &QLineEdit::textChanged, this, [this, mode] { EditConfirmChange(mode); });

    auto* fonctionnalites = new QLabel(TexteTraduit("FicModeConsultFonctionnalites"), c.GroupBoxMode);
    fonctionnalites->setGeometry(10, 96, ligne, 16);
    c.GroupBoxAbsences = new TQxSkinCheckBoxGroupBox(c.GroupBoxMode);
    c.GroupBoxAbsences->SetCaption(TexteTraduit("FicModeConsultAutoriserAbsences"));
    c.GroupBoxAbsences->setGeometry(10, 116, ligne, 96);
    c.GroupBoxServices = new TQxSkinCheckBoxGroupBox(c.GroupBoxMode);
    c.GroupBoxServices->SetCaption(TexteTraduit("FicModeConsultAutoriserServices"));
    c.GroupBoxServices->setGeometry(10, 216, ligne, 44);
    // The title boxes of the two groups fill slots 0 and 3, and the cases below fill the other
    // eleven. ActualiserFonctionnalites relies on this, as it goes through the 13 slots without
    // testing for null.
    c.Fonctionnalites[0] = c.GroupBoxAbsences->CaseTitre();
    c.Fonctionnalites[3] = c.GroupBoxServices->CaseTitre();
    c.GroupBoxAbsences->SetOnCBClick([this, mode](QObject*) { CheckBoxFonctionnalitesClick(mode, 0); });
    c.GroupBoxServices->SetOnCBClick([this, mode](QObject*) { CheckBoxFonctionnalitesClick(mode, 3); });

    struct Case {
        int32_t tag;
        const char* cle;
        QWidget* parent;
        QRect place;
    };
    // Tags 7 and 8 share the row at 306: box 7 is hidden after the loop, so only box 8 shows
    // there. Its slot is still filled, and its right is still carried in FDroits.
    const Case cases[] = {
        {1, "FicModeConsultMotifAbsence", c.GroupBoxAbsences, {10, 66, 150, 17}},
        {2, "FicModeConsultAbsencesParProf", c.GroupBoxAbsences, {165, 66, ligne - 170, 17}},
        {4, "FicModeConsultAutoriserVSProf", c.GroupBoxServices, {10, 20, ligne - 20, 17}},
        {5, "FicModeConsultAutoriserStructuresetTRMD", c.GroupBoxMode, {10, 266, ligne, 17}},
        {6, "FicModeConsultAutoriserConseils", c.GroupBoxMode, {10, 286, ligne, 17}},
        {7, "FicModeConsultAutoriserModifImpression", c.GroupBoxMode, {10, 306, ligne, 17}},
        {8, "FicModeConsultAutoriserRencontres", c.GroupBoxMode, {10, 306, ligne, 17}},
        {9, "FicModeConsultAutoriserImpression", c.GroupBoxMode, {10, 326, ligne, 17}},
        {10, "FicModeConsultAutoriserDonneesPersoProf", c.GroupBoxMode, {10, 346, ligne, 17}},
        {11, "FicModeConsultAutoriserDonneesPersoEleve", c.GroupBoxMode, {10, 366, ligne, 17}},
        {12, "FicModeConsultAutoriserCourrierSMS", c.GroupBoxMode, {10, 386, ligne, 17}},
    };
    for (const Case& k : cases) {
        auto* boite = new TQxSkinCheckBox(k.parent);
        boite->SetCaption(TexteTraduit(k.cle));
        boite->setGeometry(k.place);
        // The property carries the mode in its hundreds, such as 112 for tag 12 of mode 2. The
        // click handler gets the plain tag from its capture instead, because it uses it as an
        // index into Fonctionnalites.
        boite->setProperty("Tag", k.tag + (mode == 2 ? 100 : 0));
        boite->OnClick = [this, mode, tag = k.tag](QObject*) { CheckBoxFonctionnalitesClick(mode, tag); };
        c.Fonctionnalites[size_t(k.tag)] = boite;
    }
    // Print settings are not changed in consultation through this box.
    c.Fonctionnalites[7]->hide();
    c.GroupBoxAbsences->CaseTitre()->setProperty("Tag", mode == 2 ? 100 : 0);
    c.GroupBoxServices->CaseTitre()->setProperty("Tag", mode == 2 ? 103 : 3);

    auto* avant = new QLabel(TexteTraduit("FicModeConsultSemainesAvant"), c.GroupBoxAbsences);
    avant->setGeometry(10, 20, 200, 16);
    auto* apres = new QLabel(TexteTraduit("FicModeConsultSemainesApres"), c.GroupBoxAbsences);
    apres->setGeometry(10, 42, 200, 16);
    c.PanelSaisieAvant = new TQxbsSkinSpinEdit(c.GroupBoxAbsences);
    c.PanelSaisieAvant->setGeometry(215, 18, 50, 20);
    c.PanelSaisieApres = new TQxbsSkinSpinEdit(c.GroupBoxAbsences);
    c.PanelSaisieApres->setGeometry(215, 40, 50, 20);
    // These tags number the four week fields from 1 to 4 across both modes and are unrelated to
    // the functionality tags. They must not be passed to DroitDuTag.
    c.PanelSaisieAvant->setProperty("Tag", mode == 2 ? 3 : 1);
    c.PanelSaisieApres->setProperty("Tag", mode == 2 ? 4 : 2);
    for (TQxbsSkinSpinEdit* s : {c.PanelSaisieAvant, c.PanelSaisieApres}) {
        // The range is set before the signals are connected. A stored number above 52 is shown as
        // 52 but not written back to FDroits, since ActualiserFonctionnalites fills the field
        // under the guard.
        s->setRange(0, 52);
        auto* semaines = new QLabel(TexteTraduit("FicModeConsultAutoriserSupp"), c.GroupBoxAbsences);
        semaines->setGeometry(270, s->y() + 2, 70, 16);
    }
    connect(c.PanelSaisieAvant, &QSpinBox::valueChanged, this, [this, i](int v) {
        if (!FRemplissage)
            FDroits[i].SemainesAvant = v;
    });
    connect(c.PanelSaisieApres, &QSpinBox::valueChanged, this, [this, i](int v) {
        if (!FRemplissage)
            FDroits[i].SemainesApres = v;
    });
}

// Opens or closes a mode and drops whatever was typed in it. The working rights in FDroits are
// left alone, so a mode closed and reopened finds its ticked boxes again.
void TFicheModeConsult::FixerActif(int mode, bool actif)
{
    const size_t i = Index(mode);
    TControlesMode& c = Modes[i];
    FActif[i] = actif;
    c.GroupBoxMode->setEnabled(actif);
    c.EditPassword->setEnabled(actif);
    {
        const TRemplissageMC remplissage(FRemplissage);
        c.EditPassword->clear();
    }
    // Cleared by hand because the guard above kept EditPasswordChange from doing it. The password
    // field must already be empty at this point: if the mode then becomes complete on its stored
    // password, FixerComplet copies that empty text into FMots.
    FMots[i].clear();
    FermerConfirmation(mode);
    // A stored password is kept, not shown: the mode is complete as it stands.
    if (actif && !MotStocke(mode).empty())
        FixerComplet(mode, true);
    c.ButtonMode->SetCaption(actif ? TexteTraduit("FicModeConsultDeactiver") + (mode == 1 ? QStringLiteral(" n°1")
                                                                              : QStringLiteral(" n°2"))
                                   : TexteTraduit(mode == 1 ? "FicModeConsultActiverMode1" : "FicModeConsultActiverMode2"));
    ActualiserBoutons();
}

void TFicheModeConsult::FermerConfirmation(int mode)
{
    const size_t i = Index(mode);
    FConfirmationOuverte[i] = false;
    {
        const TRemplissageMC remplissage(FRemplissage);
        Modes[i].EditConfirm->clear();
    }
    // Disabling the field goes with FConfirmationOuverte being false. EditPasswordChange opens it
    // again once there is a text to confirm.
    Modes[i].EditConfirm->setEnabled(false);
    FixerComplet(mode, false);
}

// The one place where FComplet changes. On completion the password is taken from its field, so
// callers must have that field in its final state. On a return to incomplete FMots is left as it
// was, and Enregistrer ignores it because it tests FComplet first.
void TFicheModeConsult::FixerComplet(int mode, bool complet)
{
    const size_t i = Index(mode);
    FComplet[i] = complet;
    if (complet)
        FMots[i] = Modes[i].EditPassword->text().toStdString();
    ActualiserFonctionnalites(mode);
    ActualiserBoutons();
}

// Shows the working rights of a mode and enables what can be edited. An incomplete mode displays
// its rights but does not let them be changed.
void TFicheModeConsult::ActualiserFonctionnalites(int mode)
{
    const size_t i = Index(mode);
    TControlesMode& c = Modes[i];
    const bool complet = FComplet[i];
    const DroitsConsultation& d = FDroits[i];
    // Setting the week fields emits valueChanged; without the guard the handlers would write the
    // displayed, possibly limited, value back into FDroits.
    const TRemplissageMC remplissage(FRemplissage);
    for (int32_t tag = 0; tag < 13; ++tag) {
        c.Fonctionnalites[size_t(tag)]->SetChecked(d.*DroitDuTag(tag));
        c.Fonctionnalites[size_t(tag)]->setEnabled(complet);
    }
    // Rights 1 and 2 and the week fields depend on right 0, and right 4 depends on right 3.
    // Removing the parent right only disables the dependents: their values stay in FDroits and
    // come back with the parent.
    const bool absences = complet && d.AccesAbsences;
    c.Fonctionnalites[1]->setEnabled(absences);
    c.Fonctionnalites[2]->setEnabled(absences);
    c.Fonctionnalites[4]->setEnabled(complet && d.AccesServices);
    c.PanelSaisieAvant->setValue(d.SemainesAvant);
    c.PanelSaisieApres->setValue(d.SemainesApres);
    c.PanelSaisieAvant->setEnabled(absences);
    c.PanelSaisieApres->setEnabled(absences);
}

void TFicheModeConsult::ActualiserBoutons()
{
    if (Modes[0].ButtonMode == nullptr || Modes[1].ButtonMode == nullptr)
        return;
    // Mode 1 cannot be switched off while it is complete and mode 2 is active, so mode 2 has to be
    // closed first. Once the user starts retyping the password of mode 1, it is incomplete and its
    // button works again.
    Modes[0].ButtonMode->setEnabled(!FActif[1] || !FComplet[0]);
    // Mode 2 can be opened only after mode 1 is complete, but a complete mode 2 can still be
    // closed when mode 1 no longer is.
    Modes[1].ButtonMode->setEnabled(FComplet[0] || FComplet[1]);
    if (CheckModifImpression != nullptr)
        CheckModifImpression->setEnabled(!FComplet[0]);
}

bool TFicheModeConsult::EstMotDePasseMode1(const std::string& texte) const
{
    // A password typed and confirmed in this window takes precedence over the stored one, which it
    // will replace. Otherwise the text is checked against the stored password, provided that mode
    // 1 is still complete on it.
    if (!FMots[0].empty())
        return texte == FMots[0];
    return FComplet[0] && !MotStocke(1).empty() && VerifierMotDePasseConsultation(InfosBase(), 1, texte);
}

void TFicheModeConsult::ButtonModeClick(int mode)
{
    const size_t i = Index(mode);
    // The mode 1 button acts on the base at once, without waiting for the window to close, and in
    // both directions, opening as well as closing. The working rights are then read again, so
    // edits made to either mode's rights in this window are dropped.
    if (mode == 1) {
        // The first button starts both modes over in the base.
        ReinitialiserModesConsultation(InfosBase());
        FDroits = {InfosBase().DroitsConsultation1, InfosBase().DroitsConsultation2};
        MarquerBaseModifiee();
        FixerActif(1, !FActif[0]);
        // A mode 2 that held only its stored password has none left.
        if (FActif[1] && FMots[1].empty())
            FixerActif(2, false);
        // A mode 2 with a newly typed password survives the reset, but its rights have just been
        // reread, so its boxes are refilled.
        ActualiserFonctionnalites(2);
    } else {
        FixerActif(2, !FActif[1]);
    }
    // A mode opened without a stored password needs one at once. The close button stops being the
    // default until EditConfirmEntree accepts the confirmation.
    if (FActif[i] && !FComplet[i]) {
        Modes[i].EditPassword->setFocus();
        BtnFermer->SetDefault(false);
    }
}

// Each change made by the user cancels the earlier confirmation, so FMots never keeps a password
// that differs from the field.
void TFicheModeConsult::EditPasswordChange(int mode)
{
    if (FRemplissage)
        return;
    const size_t i = Index(mode);
    BtnFermer->SetDefault(false);
    const std::string texte = Modes[i].EditPassword->text().toStdString();
    FMots[i].clear();
    FermerConfirmation(mode);
    if (texte.empty()) {
        // Nothing typed: a stored password stays as it is.
        if (!MotStocke(mode).empty())
            FixerComplet(mode, true);
        return;
    }
    // In mode 2, the password just typed for mode 1 is refused while typing. If mode 1 has "abc",
    // then "ab" opens the confirmation, "abc" closes it and "abcd" opens it again. A mode 1
    // password that is only stored is not compared here but in EditPasswordEntree and
    // EditConfirmChange.
    const bool ouverte = mode == 1 || FMots[0].empty() || texte != FMots[0];
    FConfirmationOuverte[i] = ouverte;
    Modes[i].EditConfirm->setEnabled(ouverte);
}

void TFicheModeConsult::EditPasswordEntree(int mode)
{
    const size_t i = Index(mode);
    const std::string texte = Modes[i].EditPassword->text().toStdString();
    if (texte.empty()) {
        AvertirMC("FicModeConsultMotDePasseConsult");
        FermerConfirmation(mode);
        return;
    }
    // This test also covers the stored password of mode 1, through EstMotDePasseMode1.
    if (mode == 2 && EstMotDePasseMode1(texte)) {
        AvertirMC("FicModeConsultMotsDePassesConsult");
        {
            const TRemplissageMC remplissage(FRemplissage);
            Modes[i].EditPassword->clear();
        }
        FermerConfirmation(mode);
        return;
    }
    // The filter disables the confirmation when a complete mode loses focus there. Enter in the
    // password field enables it again if the text still allows one, before the focus is sent to
    // it.
    Modes[i].EditConfirm->setEnabled(FConfirmationOuverte[i]);
    Modes[i].EditConfirm->setFocus();
}

void TFicheModeConsult::EditConfirmChange(int mode)
{
    if (FRemplissage)
        return;
    const size_t i = Index(mode);
    TControlesMode& c = Modes[i];
    const std::string confirmation = c.EditConfirm->text().toStdString();
    const std::string texte = c.EditPassword->text().toStdString();
    // Evaluated at each keystroke: for "abcd", the confirmation "abc" is incomplete, "abcd"
    // completes the mode and "abcde" undoes it. The rights are enabled or disabled at the same
    // moment.
    const bool complet = !confirmation.empty() && confirmation == texte && !(mode == 2 && EstMotDePasseMode1(texte));
    if (complet != FComplet[i])
        FixerComplet(mode, complet);
}

void TFicheModeConsult::EditConfirmEntree(int mode)
{
    const size_t i = Index(mode);
    TControlesMode& c = Modes[i];
    if (c.EditConfirm->text() != c.EditPassword->text() || !FComplet[i]) {
        AvertirMC("FicModeConsultPasseDiffConfirm");
        // Cleared without the guard, so that EditConfirmChange runs and the mode cannot remain
        // complete with an empty confirmation.
        c.EditConfirm->clear();
        return;
    }
    BtnFermer->SetDefault(true);
    // Moving the focus away also makes the event filter disable the confirmation field, since the
    // mode is complete here.
    BtnFermer->setFocus();
}

void TFicheModeConsult::CheckBoxFonctionnalitesClick(int mode, int32_t tag)
{
    const size_t i = Index(mode);
    TQxCustomCBRB* boite = Modes[i].Fonctionnalites[size_t(tag)];
    // Clicks caused by a fill are ignored, as are those on a disabled box, so a right changes only
    // in a complete mode whose parent right is granted.
    if (FRemplissage || boite == nullptr || !boite->isEnabled())
        return;
    FDroits[i].*DroitDuTag(tag) = boite->Checked();
    ActualiserFonctionnalites(mode);
}

void TFicheModeConsult::CheckModifImpressionClick()
{
    // Unlike the rights, this setting goes straight into the base and does not wait for
    // Enregistrer.
    if (FRemplissage)
        return;
    InfosBase().ModifImpressionSansMotDePasse = CheckModifImpression->Checked();
    MarquerBaseModifiee();
}

bool TFicheModeConsult::eventFilter(QObject* objet, QEvent* evenement)
{
    for (int mode = 1; mode <= 2; ++mode) {
        const TControlesMode& c = Modes[Index(mode)];
        if (objet != c.EditPassword && objet != c.EditConfirm && objet != c.ButtonMode)
            continue;
        if (evenement->type() == QEvent::FocusIn) {
            // Entering one mode closes the other while it is left incomplete.
            const int autre = mode == 1 ? 2 : 1;
            // Only one mode at a time may be left half defined. If mode 2 was opened and the user
            // clicks in mode 1 before confirming a password, mode 2 is closed and its typed text
            // is lost.
            if (FActif[Index(autre)] && !FComplet[Index(autre)])
                FixerActif(autre, false);
        } else if (evenement->type() == QEvent::FocusOut && objet == c.EditConfirm && FComplet[Index(mode)]) {
            c.EditConfirm->setEnabled(false);
        } else if (evenement->type() == QEvent::KeyPress && objet != c.ButtonMode) {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
                if (objet == c.EditPassword)
                    EditPasswordEntree(mode);
                else
                    EditConfirmEntree(mode);
                // Enter is consumed here so that it moves from field to field instead of reaching
                // the dialog, where it could press the default button and close the window.
                return true;
            }
        }
        break;
    }
    return TQxSkinFormArrondie::eventFilter(objet, evenement);
}

void TFicheModeConsult::Enregistrer()
{
    TypeInfosBase& infos = InfosBase();
    bool modifie = false;
    // Mode 1 complete, or neither mode complete, takes the plain path, which handles each mode in
    // its own place. With neither complete, both stored passwords are cleared. The other branch is
    // left for mode 2 complete alone.
    if (FComplet[0] || !FComplet[1]) {
        for (int mode = 1; mode <= 2; ++mode) {
            const size_t i = Index(mode);
            std::string& stocke = mode == 2 ? infos.MotDePasseConsultation2 : infos.MotDePasseConsultation1;
            DroitsConsultation& droits = mode == 2 ? infos.DroitsConsultation2 : infos.DroitsConsultation1;
            if (!FComplet[i]) {
                // An incomplete mode loses its password.
                if (!stocke.empty()) {
                    stocke.clear();
                    modifie = true;
                }
                continue;
            }
            // An empty FMots on a complete mode means that nothing new was typed, and the stored
            // password is left untouched.
            if (!FMots[i].empty()) {
                FixerMotDePasseConsultation(infos, mode, FMots[i]);
                modifie = true;
            }
            if (!(droits == FDroits[i])) {
                droits = FDroits[i];
                modifie = true;
            }
        }
    } else {
        // Only mode 2 is defined: it becomes mode 1.
        const std::string hache = FMots[1].empty() ? infos.MotDePasseConsultation2 : std::string();
        // The former rights of mode 1 move to mode 2 before mode 1 receives the working rights of
        // mode 2; the other order would overwrite them. A stored password moves as it stands,
        // since its typed text is not available, whereas a new one goes through
        // FixerMotDePasseConsultation for mode 1.
        infos.DroitsConsultation2 = infos.DroitsConsultation1;
        infos.DroitsConsultation1 = FDroits[1];
        if (FMots[1].empty())
            infos.MotDePasseConsultation1 = hache;
        else
            FixerMotDePasseConsultation(infos, 1, FMots[1]);
        infos.MotDePasseConsultation2.clear();
        modifie = true;
    }
    if (modifie)
        MarquerBaseModifiee();
}

void TFicheModeConsult::done(int resultat)
{
    // Saving does not depend on the result code, so every way of closing that comes through done
    // keeps the changes. The flag is set before the call, so a second done cannot run Enregistrer
    // again, which would act on modes already moved.
    if (!FEnregistre) {
        FEnregistre = true;
        Enregistrer();
    }
    TQxSkinFormArrondie::done(resultat);
}

void DefinirModesConsultation()
{
    TFicheModeConsult fiche;
    // The skin comes from the application object, so it is asked for only if that object exists;
    // otherwise the window keeps its own defaults.
    if (TInstanceApplicationTarvesk::Existe())
        fiche.SetQxSkinData(ApplicationVok().SkinDesFiches());
    fiche.AfficherModal();
}
