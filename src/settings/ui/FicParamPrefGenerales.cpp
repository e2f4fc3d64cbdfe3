/*
 * Lays out the general preferences page by hand and ties each control to a setting of the user's
 * preferences, of the base or of the application. The constructor creates the controls, fills them
 * through Relire, and then connects the handlers. A handler writes its setting at once, without a
 * validation step, and marks the base modified where the change belongs to it. In consultation
 * mode most handlers call Relire instead, which puts the controls back to the stored values. Work
 * that belongs to other units goes through hooks, which may be unset.
 */
#include "settings/ui/FicParamPrefGenerales.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/ApresChargement.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "model/courses/LiensGEP.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/ElementsPagesPreferences.h"

#include <QtWidgets/QLabel>

#include <initializer_list>

namespace pagegenerale {

constexpr int32_t LongueurNomSemaine = 10;

// The week name cut to its first ten characters (not bytes).
std::string NomSemaineCoupe(const QString& texte)
{
    // The limit counts QString's UTF-16 units, so an accented letter stored as one unit counts
    // once whatever its UTF-8 length. "Semaine paire" becomes "Semaine pa"; a shorter name is kept
    // whole.
    return texte.left(LongueurNomSemaine).toStdString();
}

bool VieScolaireActive()
{
    // An unset hook counts as inactive, which hides the student management group.
    const auto& mode = CrochetsDApresChargement().ModeVieScolaire;
    return mode && mode();
}

bool ImpressionModifiableEnConsultation()
{
    // Without the hook the right is taken as refused, so printing options stay closed in
    // consultation mode.
    const auto& droits = CrochetsDesFenetresParametres().DroitsConsultationEnVigueur;
    return droits && droits().ModifImpression;
}

} // namespace pagegenerale

using namespace pagegenerale;

std::string TFicheParamPrefGenerales::NomSourceMEF(uint8_t code)
{
    return code == 1 ? "GEP" : code == 2 ? "STS" : "GEP / STS";
}

TFicheParamPrefGenerales::TFicheParamPrefGenerales(QWidget* owner) : TQxSkinFrame(owner)
{
    setObjectName(QStringLiteral("FicheParamPrefGenerales"));
    resize(744, 470);
    LabelTitre = CreerTitrePage(this, "FicParamPrefGenTitre");
    // The group boxes belong to the page and the controls below to their group box, so Qt deletes
    // them with the page, and hiding or disabling a group acts on its contents.
    const auto groupe = [this](const char* nom, const QString& titre, int32_t x, int32_t y, int32_t l, int32_t h) {
        auto* g = new TQxSkinGroupBox(this);
        g->setObjectName(QString::fromLatin1(nom));
        g->setGeometry(x, y, l, h);
        g->SetCaption(titre);
        return g;
    };
    const auto boite = [](QWidget* parent, const char* nom, const char* cle, int32_t x, int32_t y) {
        auto* c = new TQxSkinCheckBox(parent);
        c->setObjectName(QString::fromLatin1(nom));
        c->move(x, y);
        c->SetCaption(TexteTraduit(cle));
        return c;
    };
    const auto radio = [](QWidget* parent, const char* nom, const QString& texte, int32_t x, int32_t y) {
        auto* r = new TQxSkinRadioButton(parent);
        r->setObjectName(QString::fromLatin1(nom));
        r->move(x, y);
        r->SetCaption(texte);
        return r;
    };
    const auto libelle = [](QWidget* parent, const char* cle, int32_t x, int32_t y) {
        auto* l = new QLabel(TexteTraduit(cle), parent);
        l->move(x, y);
        l->adjustSize();
        return l;
    };

    // Left column.
    GroupBoxMessageVok = groupe("GroupBoxMessageVok", TexteTraduit("FicParamPrefGenMessagesVOK"), 10, 30, 360, 50);
    CheckOptionConfirmer = boite(GroupBoxMessageVok, "CheckOptionConfirmer", "FicParamPrefGenNePasAffiche", 10, 22);
    GroupBoxPreferencesImpression = groupe("GroupBoxPreferencesImpression", TexteEncadre("FicParamPrefGenPrefImpression"),
                                           10, 88, 360, 130);
    LabelOption = libelle(GroupBoxPreferencesImpression, "FicParamPrefGenLabelOptionImpr", 10, 22);
    LabelSemaineA = libelle(GroupBoxPreferencesImpression, "FicParamPrefGenLabelSemA", 10, 48);
    LabelSemaineB = libelle(GroupBoxPreferencesImpression, "FicParamPrefGenLabelSemB", 10, 74);
    EditSemaineA = new TQxbsSkinEdit(GroupBoxPreferencesImpression);
    EditSemaineA->setObjectName(QStringLiteral("EditSemaineA"));
    EditSemaineA->setGeometry(200, 45, 120, 20);
    EditSemaineB = new TQxbsSkinEdit(GroupBoxPreferencesImpression);
    EditSemaineB->setObjectName(QStringLiteral("EditSemaineB"));
    EditSemaineB->setGeometry(200, 71, 120, 20);
    CheckImprimerNomBase =
        boite(GroupBoxPreferencesImpression, "CheckImprimerNomBase", "FicParamPrefGeneralesImprimerLeNomDeBase", 10, 100);
    GroupBoxModeDuree = groupe("GroupBoxModeDuree", TexteTraduit("FicParamPrefGeneralesModeDuree"), 10, 226, 360, 76);
    RadioButtonMinutes =
        radio(GroupBoxModeDuree, "RadioButtonMinutes", TexteTraduit("FicParamPrefGeneralesMinutes"), 10, 22);
    RadioButtonCentiemes =
        radio(GroupBoxModeDuree, "RadioButtonCentiemes", TexteTraduit("FicParamPrefGeneralesCentiemes"), 10, 48);

    // Right column.
    GroupBoxGestionEleve =
        groupe("GroupBoxGestionEleve", TexteTraduit("FicParamPrefGeneralesGestionEleve"), 380, 114, 354, 50);
    CheckBoxGererEleve = boite(GroupBoxGestionEleve, "CheckBoxGererEleve", "FicParamPrefGeneralesGererEleve", 10, 22);
    GroupBoxRepartitionService = groupe("GroupBoxRepartitionService",
                                        TexteTraduit("FicParamPrefGeneralesRepartitionService"), 10, 310, 360, 50);
    CheckBoxAfficherRepartition = boite(GroupBoxRepartitionService, "CheckBoxAfficherRepartition",
                                        "FicParamPrefGeneralesAfficherRepartition", 10, 22);
    GroupBoxMEF = groupe("GroupBoxMEF", QString(), 380, 30, 354, 76);
    // The source name is read once, when the page is built; Relire does not refresh this caption.
    RBGEP = radio(GroupBoxMEF, "RBGEP",
                  TexteTraduit("FicParamPrefsGeneralesEnFonctionDesMEFDe") + QLatin1Char(' ') +
                      QString::fromStdString(NomSourceMEF(OptionPremierEtablissement())),
                  10, 22);
    RBVok = radio(GroupBoxMEF, "RBVok", TexteTraduit("FicParamPrefsGeneralesEnFonctionDesMEFDVOK"), 10, 48);
    // The y of 0 is provisional: the group is moved below once it is known which groups are shown.
    GroupBoxAccessibilite =
        groupe("GroupBoxAccessibilite", TexteTraduit("FicParamPrefGeneralesAccessibilite"), 380, 0, 354, 50);
    CheckBoxAdaptationCouleur = boite(GroupBoxAccessibilite, "CheckBoxAdaptationCouleur",
                                      "FicParamPrefGeneralesAdaptationCouleur", 10, 22);

    GroupBoxGestionEleve->setVisible(VieScolaireActive());
    // The page itself is not shown yet, so isVisible would answer false here; isVisibleTo(this)
    // tells whether the group will show along with the page.
    const QWidget* dessus = GroupBoxGestionEleve->isVisibleTo(this) ? GroupBoxGestionEleve : GroupBoxMEF;
    // With student management shown, y is 114 + 50 + 5 = 169; without it, the group moves up under
    // the MEF group, at 30 + 76 + 5 = 111.
    GroupBoxAccessibilite->move(380, dessus->y() + dessus->height() + 5);

    // Filled before the handlers are attached, so that loading the stored values cannot be taken
    // for a user's change.
    Relire();
    CheckOptionConfirmer->OnClick = [this](QObject*) { CheckOptionConfirmerClick(); };
    // textEdited reports the user's typing but not setText, so Relire can rewrite the field from
    // within SemaineChange without calling it again.
    connect(EditSemaineA, &QLineEdit::textEdited, this, [this] { SemaineChange(0); });
    connect(EditSemaineB, &QLineEdit::textEdited, this, [this] { SemaineChange(1); });
    connect(EditSemaineA, &QLineEdit::returnPressed, this, [this] { EditSemaineB->setFocus(); });
    CheckImprimerNomBase->OnClick = [this](QObject*) { CheckImprimerNomBaseClick(); };
    RadioButtonMinutes->OnClick = [this](QObject*) { RadioButtonDureeClick(); };
    RadioButtonCentiemes->OnClick = [this](QObject*) { RadioButtonDureeClick(); };
    CheckBoxGererEleve->OnClick = [this](QObject*) { CheckBoxGererEleveMouseUp(); };
    CheckBoxAfficherRepartition->OnClick = [this](QObject*) { CheckBoxAfficherRepartitionClick(); };
    RBGEP->OnClick = [this](QObject*) { RBMEFMouseUp(0); };
    RBVok->OnClick = [this](QObject*) { RBMEFMouseUp(1); };
    CheckBoxAdaptationCouleur->OnClick = [this](QObject*) { CheckBoxAdaptationCouleurClick(); };

    if (::ModeConsultation()) {
        // Beyond the controls that change the base, the MEF source and the base name on prints stay shut too.
        for (QWidget* c : std::initializer_list<QWidget*>{CheckOptionConfirmer, LabelOption, LabelSemaineA, LabelSemaineB,
                                                          EditSemaineA, EditSemaineB, CheckImprimerNomBase,
                                                          CheckBoxGererEleve, CheckBoxAfficherRepartition, RBGEP, RBVok})
            c->setEnabled(false);
        // Enabling the group does not reopen the children disabled one by one above: Qt keeps an
        // explicitly disabled child disabled. The duration radios and the colour adaptation are in
        // neither place and stay usable.
        GroupBoxPreferencesImpression->setEnabled(ImpressionModifiableEnConsultation());
    }
}

// The controls from the settings, no handler fired.
void TFicheParamPrefGenerales::Relire()
{
    const TPreferencesUtilisateur& p = PreferencesUtilisateur();
    const TypeInfosBase& infos = InfosBase();
    // The box is the inverse of the setting: checked means that confirmations are not shown.
    // CheckOptionConfirmerClick inverts it again when writing.
    CheckOptionConfirmer->CocherSansNotification(!p.AfficherConfirmations);
    EditSemaineA->setText(QString::fromStdString(infos.NomSemaineQ1));
    EditSemaineB->setText(QString::fromStdString(infos.NomSemaineQ2));
    CheckImprimerNomBase->CocherSansNotification(p.ImprimerNomBase);
    RadioButtonMinutes->CocherSansNotification(SaisieDureesEnMinutes());
    RadioButtonCentiemes->CocherSansNotification(!SaisieDureesEnMinutes());
    CheckBoxGererEleve->CocherSansNotification(infos.GestionEleves);
    CheckBoxAfficherRepartition->CocherSansNotification(p.AfficherOngletRepartition);
    // Both radios mirror one flag, so exactly one of them is set here.
    RBGEP->CocherSansNotification(infos.ConformiteMEF);
    RBVok->CocherSansNotification(!infos.ConformiteMEF);
    const auto& adaptation = CrochetsDesFenetresParametres().AdaptationCouleur;
    // Shown unchecked when the application supplies no such hook.
    CheckBoxAdaptationCouleur->CocherSansNotification(adaptation && adaptation());
}

void TFicheParamPrefGenerales::CheckOptionConfirmerClick()
{
    if (::ModeConsultation())
        return Relire();
    PreferencesUtilisateur().AfficherConfirmations = !CheckOptionConfirmer->Checked();
}

void TFicheParamPrefGenerales::SemaineChange(int32_t tag)
{
    if (::ModeConsultation())
        return Relire();
    // An entry still open elsewhere is closed (validated) first, so that its value is not lost.
    if (EntreeEnCours())
        TerminerSaisieEnCours(false);
    // Chosen only after the open entry has been closed, so the name compared and replaced below is
    // the one in force after that validation.
    const TQxbsSkinEdit* edit = tag == 1 ? EditSemaineB : EditSemaineA;
    std::string& nom = tag == 1 ? InfosBase().NomSemaineQ2 : InfosBase().NomSemaineQ1;
    // Runs at each keystroke. Once ten characters are in, typing more at the end gives the same
    // cut name, and the test below leaves the base unmarked.
    const std::string nouveau = NomSemaineCoupe(edit->text());
    if (nouveau == nom)
        return;
    nom = nouveau;
    MarquerBaseModifiee();
}

void TFicheParamPrefGenerales::CheckImprimerNomBaseClick()
{
    if (::ModeConsultation() && !ImpressionModifiableEnConsultation())
        return Relire();
    // A preference: written with the next save of the base, which is not marked modified for it.
    PreferencesUtilisateur().ImprimerNomBase = CheckImprimerNomBase->Checked();
}

void TFicheParamPrefGenerales::RadioButtonDureeClick()
{
    // Both radios lead here, and the comparison drops the call when the setting already agrees
    // with the buttons. There is no consultation test, in keeping with the radios staying enabled
    // in that mode.
    if (RadioButtonMinutes->Checked() != SaisieDureesEnMinutes())
        ModifierSaisieDureesEnMinutes(RadioButtonMinutes->Checked());
}

void TFicheParamPrefGenerales::CheckBoxGererEleveMouseUp()
{
    if (::ModeConsultation())
        return Relire();
    TypeInfosBase& infos = InfosBase();
    const bool active = CheckBoxGererEleve->Checked();
    // The flag is written before the hook is called, so the hook runs with the new value in place;
    // a refusal must therefore put it back.
    infos.GestionEleves = active;
    const CrochetsFenetresParametres& c = CrochetsDesFenetresParametres();
    const auto& bascule = active ? c.ActiverGestionEleves : c.DesactiverGestionEleves;
    // A missing hook counts as agreement. On refusal the box and the flag both return to their
    // former value, the box without notification so that this handler is not entered again, and
    // the base is not marked.
    if (bascule && !bascule()) {
        CheckBoxGererEleve->CocherSansNotification(!active);
        InfosBase().GestionEleves = !active;
        return;
    }
    // The computed student counts are rebuilt before the refresh, so that the displays redrawn by
    // the hook find them up to date.
    ReconstruireEffectifsCalcules();
    if (c.RafraichirApresGestionEleves)
        c.RafraichirApresGestionEleves();
    MarquerBaseModifiee();
}

void TFicheParamPrefGenerales::CheckBoxAfficherRepartitionClick()
{
    if (::ModeConsultation())
        return Relire();
    // Unlike the base name on prints, this preference marks the base modified.
    PreferencesUtilisateur().AfficherOngletRepartition = CheckBoxAfficherRepartition->Checked();
    MarquerBaseModifiee();
}

// Going from RBGEP to RBVok, the call with tag 0 finds its button unchecked and leaves; the call
// with tag 1 finds it checked and ConformiteMEF still true, so it stores false. Clicking the
// button already in force changes nothing and does not mark the base.
void TFicheParamPrefGenerales::RBMEFMouseUp(int32_t tag)
{
    if (::ModeConsultation())
        return Relire();
    // Each radio hears its own unchecking too: only the one checked speaks.
    if (!(tag == 0 ? RBGEP : RBVok)->Checked() || InfosBase().ConformiteMEF == (tag == 0))
        return;
    InfosBase().ConformiteMEF = tag == 0;
    MarquerBaseModifiee();
}

void TFicheParamPrefGenerales::CheckBoxAdaptationCouleurClick()
{
    const auto& fixer = CrochetsDesFenetresParametres().FixerAdaptationCouleur;
    if (fixer)
        fixer(CheckBoxAdaptationCouleur->Checked());
    // The page may sit at any depth inside the parameters window, so the parents are climbed until
    // that window is found. Hosted elsewhere, the loop ends at the top and no change is recorded.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* fenetre = qobject_cast<TFicheParametresPrincipale*>(w)) {
            // Added with |= so that changes already noted by the window are kept.
            fenetre->Modifications |= ModificationParametres::AdaptationCouleurs;
            break;
        }
}

void InscrireFicParamPrefGenerales()
{
    VOK_UNITE_INSCRITE();
    // The flag is read at each call, not captured, so a change made on the page or another base's
    // setting applies without registering again.
    CrochetsDesLiensGEP().UtiliserProgrammeGEP = [] { return InfosBase().ConformiteMEF; };
}
