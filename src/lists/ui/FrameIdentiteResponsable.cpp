/*
 * Shows one guardian in a column of controls and writes accepted edits straight to the record.
 * AfficherResponsable keeps the guardian and student numbers and fills the controls; the handlers
 * then call LireResponsable, because the "Courant" writers take no guardian number and act on the
 * current record. A stored change ends in Signaler, which tells the owner. FMiseAJour keeps the
 * handlers quiet while the frame fills its own controls. The text panels, the table of readers and
 * writers, and the field numbers of SaisirChamp share one order.
 */
#include "lists/ui/FrameIdentiteResponsable.h"

#include "lists/WinAffResponsable.h"
#include "lists/ui/FicAffInfosEleveIdent.h"
#include "lists/ui/FicAffSaisieInfosResponsable.h"
#include "lists/ui/FicLstEdition.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace frame_identite_responsable {

TResponsable* RespFrame() { return cadre::Article<TResponsable>(TableResponsable); }

// One text field: the length given to the entry, a reader that takes a guardian number, and a
// writer that acts on the current guardian. LireResponsable must therefore succeed before Modifier
// is called; a false from Modifier is handled as a refusal.
struct ChampTexte {
    int32_t Longueur;
    std::string (*Lire)(uint32_t);
    bool (*Modifier)(std::string_view);
};

// These wrappers fix the address line number, from 1 to 4, so that the four lines fit the plain
// function pointers of ChampTexte.
std::string Adresse1R(uint32_t r) { return AdresseResponsable(r, 1); }
std::string Adresse2R(uint32_t r) { return AdresseResponsable(r, 2); }
std::string Adresse3R(uint32_t r) { return AdresseResponsable(r, 3); }
std::string Adresse4R(uint32_t r) { return AdresseResponsable(r, 4); }
bool ModAdresse1(std::string_view t) { return ModifierAdresseResponsableCourant(1, t); }
bool ModAdresse2(std::string_view t) { return ModifierAdresseResponsableCourant(2, t); }
bool ModAdresse3(std::string_view t) { return ModifierAdresseResponsableCourant(3, t); }
bool ModAdresse4(std::string_view t) { return ModifierAdresseResponsableCourant(4, t); }

// The index is the field number and must match FPanels: field 6 is the postcode, shown in
// VokPanelCP and entered with length 5. AfficherResponsable loops over FPanels and indexes this
// table, so a panel added without its row here would read past the end.
const ChampTexte ChampsFrame[8] = {
    {20, NomResponsable, ModifierNomResponsableCourant},
    {25, PrenomsResponsable, ModifierPrenomsResponsableCourant},
    {32, Adresse1R, ModAdresse1},
    {32, Adresse2R, ModAdresse2},
    {32, Adresse3R, ModAdresse3},
    {32, Adresse4R, ModAdresse4},
    {5, CodePostalResponsable, ModifierCodePostalResponsableCourant},
    {50, EMailResponsable, ModifierEMailResponsableCourant},
};

// The leading blank exists only in the caption. SaisirChamp starts from the record, not from the
// caption, so the blank does not reach the stored text.
QString AvecBlancR(const std::string& texte) { return texte.empty() ? QString() : " " + QString::fromStdString(texte); }

} // namespace frame_identite_responsable
namespace fir = frame_identite_responsable;

TFrameIdentiteResponsable::TFrameIdentiteResponsable(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameIdentiteResponsable"));
    // The key gives both the text and the object name. Disposer finds the label again by that
    // name, so a key changed here must change there too, or the label is no longer placed.
    const auto libelle = [this](const char* cle) {
        auto* l = new QLabel(TexteTraduit(cle), this);
        l->setObjectName(QString::fromLatin1(cle));
        return l;
    };
    const auto panel = [this](const char* nom) {
        auto* p = new TVokPanel(this);
        p->setObjectName(QString::fromLatin1(nom));
        // The click on a panel reaches the frame through this filter; without it eventFilter would
        // not see the release and no entry would open.
        p->installEventFilter(this);
        p->resize(100, 19);
        return p;
    };
    libelle("FicAffInfosEleveRespCivilite");
    CBCivilite = new TQxbsSkinComboBox(this);
    CBCivilite->setObjectName(QStringLiteral("CBCivilite"));
    libelle("FicAffInfosEleveRespNom");
    VokPanelNomResp = panel("VokPanelNomResp");
    libelle("FicAffInfosEleveRespPrenoms");
    VokPanelPrenoms = panel("VokPanelPrenoms");
    libelle("FicAffInfosEleveRespAdresse");
    VokPanelAdresse1 = panel("VokPanelAdresse1");
    VokPanelAdresse2 = panel("VokPanelAdresse2");
    VokPanelAdresse3 = panel("VokPanelAdresse3");
    VokPanelAdresse4 = panel("VokPanelAdresse4");
    libelle("FicAffInfosEleveRespCodePostal");
    VokPanelCP = panel("VokPanelCP");
    libelle("FicAffInfosEleveRespVille");
    ComboBoxVille = new TQxbsSkinComboBox(this);
    ComboBoxVille->setObjectName(QStringLiteral("ComboBoxVille"));
    libelle("FicAffInfosEleveRespPays");
    ComboBoxPays = new TQxbsSkinComboBox(this);
    ComboBoxPays->setObjectName(QStringLiteral("ComboBoxPays"));
    // The buttons keep their own copy of the image.
    const QImage points = ChargerImageRessource(TClasseGraphique::Bitmap, "Btn3Points");
    for (TQxFlatBoutonImage** b : {&BtnVille, &BtnPays}) {
        *b = new TQxFlatBoutonImage(this);
        (*b)->AffecterImage(&points, false);
        (*b)->resize(20, 19);
    }
    BtnVille->setObjectName(QStringLiteral("BtnVille"));
    BtnPays->setObjectName(QStringLiteral("BtnPays"));
    libelle("FicAffInfosEleveRespEmail");
    VokPanelEmail = panel("VokPanelEmail");
    const auto telephone = [this](const char* nom) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(nom));
        PreparerChampTelephone(*t);
        return t;
    };
    libelle("FicAffInfosEleveRespTel");
    MaskTel = telephone("MaskTel");
    libelle("FicAffInfosEleveRespTelPortable");
    MaskPortable = telephone("MaskPortable");
    CheckBoxSMS = new QCheckBox(TexteTraduit("FicAffInfosEleveRespSMS"), this);
    CheckBoxSMS->setObjectName(QStringLiteral("CheckBoxSMS"));
    LabelAutreTelephone = libelle("FicAffInfosEleveRespAutreTelephone");
    MaskAutreTelephone = telephone("MaskAutreTelephone");
    CheckBoxDestinataire = new QCheckBox(TexteTraduit("FicAffInfosEleveRespDestinataire"), this);
    CheckBoxDestinataire->setObjectName(QStringLiteral("CheckBoxDestinataire"));
    VokPanelRepercussion = new QWidget(this);
    VokPanelRepercussion->setObjectName(QStringLiteral("VokPanelRepercussion"));
    LabelRepercussion = new QLabel(TexteTraduit("FicAffInfosEleveRespRepercution"), VokPanelRepercussion);
    LabelRepercussion->setWordWrap(true);
    LabelEnfant1 = new QLabel(VokPanelRepercussion);
    LabelEnfant2 = new QLabel(VokPanelRepercussion);
    LabelEnfant3 = new QLabel(VokPanelRepercussion);
    VokPanelRepercussion->hide();
    // The position in this list is the field number: eventFilter passes the index of the clicked
    // panel to SaisirChamp.
    FPanels = {VokPanelNomResp,  VokPanelPrenoms,  VokPanelAdresse1, VokPanelAdresse2,
               VokPanelAdresse3, VokPanelAdresse4, VokPanelCP,       VokPanelEmail};

    {
        const QSignalBlocker bloque(CBCivilite);
        // Each item carries its civility number as a uint, which AfficherResponsable looks up with
        // findData, so the display order of the items does not matter.
        for (uint32_t c : cadre::NumerosDansIndex(TableCivilite, 3))
            CBCivilite->addItem(c == CiviliteSansLibelle() ? TexteTraduit("WinConstAucune")
                                                           : QString::fromStdString(LibelleCivilite(c)),
                                QVariant::fromValue<uint>(c));
    }
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex. A refused
    // civility goes through Refuser, which puts the stored one back.
    QObject::connect(CBCivilite, &QComboBox::activated, this, [this](int item) {
        if (FMiseAJour || !LireResponsable() || item < 0)
            return;
        if (ModifierCiviliteResponsableCourant(CBCivilite->itemData(item).toUInt()))
            Signaler();
        else
            Refuser();
    });
    // The first item stores reference 0; a later item stores the reference read from the combo.
    // The country below follows the same rule.
    QObject::connect(ComboBoxVille, &QComboBox::activated, this, [this](int item) {
        if (!FMiseAJour && LireResponsable() && ModifierVilleResponsableCourant(item > 0 ? ReferenceDuCombo(*ComboBoxVille) : 0))
            Signaler();
    });
    QObject::connect(ComboBoxPays, &QComboBox::activated, this, [this](int item) {
        if (!FMiseAJour && LireResponsable() && ModifierPaysResponsableCourant(item > 0 ? ReferenceDuCombo(*ComboBoxPays) : 0))
            Signaler();
    });
    BtnVille->OnClick = [this](QObject*) { BoutonReference(false); };
    BtnPays->OnClick = [this](QObject*) { BoutonReference(true); };
    QObject::connect(CheckBoxSMS, &QCheckBox::clicked, this, [this](bool avec) {
        if (!FMiseAJour && LireResponsable() && ModifierAvecSMSResponsableCourant(avec))
            Signaler();
    });
    // The signal clicked comes after the box has toggled, so the handler reads the new state with
    // isChecked; setChecked does not emit it.
    QObject::connect(CheckBoxDestinataire, &QCheckBox::clicked, this, [this] { CheckBoxDestinataireMouseUp(); });
    QLineEdit* telephones[3] = {MaskTel, MaskPortable, MaskAutreTelephone};
    for (int32_t i = 0; i < 3; ++i) {
        // Qt emits editingFinished both on Return and when the focus leaves, so one entry can
        // arrive here twice. The modified flag tested in QuitterTelephone keeps the second from
        // writing again.
        QObject::connect(telephones[i], &QLineEdit::editingFinished, this, [this, i] { QuitterTelephone(i); });
        // Return leads from the fixed telephone to the other telephone, from the mobile to the SMS
        // box, and from the other telephone to the frame itself, which ends the entry.
        QObject::connect(telephones[i], &QLineEdit::returnPressed, this, [this, i] {
            (i == 0 ? static_cast<QWidget*>(MaskAutreTelephone) : i == 1 ? static_cast<QWidget*>(CheckBoxSMS)
                                                                          : static_cast<QWidget*>(this))
                ->setFocus();
        });
    }
    resize(320, HauteurNecessaire(true));
    // With no guardian the controls start empty and disabled, and this call also does the first
    // layout.
    AfficherResponsable(0, 0);
}

TFrameIdentiteResponsable::~TFrameIdentiteResponsable() = default;

// Makes the shown guardian the current record, and fails for number 0 or when the record cannot be
// made current. It is called again after an entry or a choice window, since another record may
// have become current meanwhile.
bool TFrameIdentiteResponsable::LireResponsable() const
{
    return FResponsable != 0 && RendreResponsableCourant(FResponsable);
}

void TFrameIdentiteResponsable::Signaler()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (SurModificationResponsable)
        SurModificationResponsable(this);
}

void TFrameIdentiteResponsable::Refuser()
{
    // The field shows the stored value again: the refusal must not look like a success.
    AfficherResponsable(FResponsable, FEleve);
    // The fields are restored before the message opens, so the stored value is already visible
    // behind it.
    QApplication::beep();
    AfficherMessage(true, TraduireCle("FicRessoNomDejaDansListe"), "", 0, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

void TFrameIdentiteResponsable::RemplirVilles()
{
    const QSignalBlocker bloque(ComboBoxVille);
    RemplirComboVilles(*ComboBoxVille);
}

// Empties the controls but keeps FResponsable and FEleve. It ends with FMiseAJour at false, so a
// caller that goes on filling must raise the flag again.
void TFrameIdentiteResponsable::ViderIdentite()
{
    FMiseAJour = true;
    ComboBoxVille->clear();
    ComboBoxPays->clear();
    for (TVokPanel* p : FPanels)
        p->SetCaption(QString());
    for (QLineEdit* t : {MaskTel, MaskPortable, MaskAutreTelephone})
        t->clear();
    // Only the selection is dropped: the civility items are loaded once in the constructor, while
    // towns and countries are reloaded at each display.
    CBCivilite->setCurrentIndex(-1);
    CheckBoxSMS->setChecked(false);
    CheckBoxDestinataire->setChecked(false);
    FMiseAJour = false;
}

void TFrameIdentiteResponsable::AfficherResponsable(uint32_t responsable, uint32_t eleve)
{
    FResponsable = responsable;
    FEleve = eleve;
    ViderIdentite();
    // Raised again because ViderIdentite has just lowered it.
    FMiseAJour = true;
    const bool existe = responsable != 0 && ResponsableExiste(responsable);
    // In consultation mode an existing guardian is still displayed in full, but the controls are
    // disabled and the warning about the other students stays hidden.
    const bool editable = existe && !cadre::ModeConsultation();
    std::vector<uint32_t> autres;
    if (existe) {
        autres = EnfantsDeResponsableParNom(responsable, eleve);
        {
            const QSignalBlocker b1(ComboBoxPays), b2(CBCivilite);
            RemplirComboPays(*ComboBoxPays, true);
            SelectionnerPays(*ComboBoxPays, PaysResponsable(responsable), true);
            RemplirVilles();
            SelectionnerVille(*ComboBoxVille, VilleResponsable(responsable));
            const uint civilite = CiviliteDeResponsable(responsable);
            // findData gives -1 for a civility absent from the list, which leaves the combo
            // without a selection.
            CBCivilite->setCurrentIndex(CBCivilite->findData(QVariant::fromValue<uint>(civilite)));
        }
        for (size_t i = 0; i < FPanels.size(); ++i)
            FPanels[i]->SetCaption(fir::AvecBlancR(fir::ChampsFrame[i].Lire(responsable)));
        MaskPortable->setText(QString::fromStdString(TelephonePortableResponsable(responsable)));
        MaskAutreTelephone->setText(QString::fromStdString(AutreTelephoneResponsable(responsable)));
        MaskTel->setText(QString::fromStdString(TelephoneResponsable(responsable)));
        // QuitterTelephone writes only a modified field, so loaded numbers must start as
        // unmodified.
        for (QLineEdit* t : {MaskTel, MaskPortable, MaskAutreTelephone})
            t->setModified(false);
        CheckBoxSMS->setChecked(AvecSMSResponsable(responsable));
        // At most two students are named, and the third label only tells that there are more:
        // three others give two names followed by the dots.
        LabelEnfant1->setText(autres.size() >= 1 ? " " + QString::fromStdString(NomPrenomEleve(autres[0])) : QString());
        LabelEnfant2->setText(autres.size() >= 2 ? " " + QString::fromStdString(NomPrenomEleve(autres[1])) : QString());
        LabelEnfant3->setText(QStringLiteral(" ...."));
        LabelEnfant1->setVisible(autres.size() >= 1);
        LabelEnfant2->setVisible(autres.size() >= 2);
        LabelEnfant3->setVisible(autres.size() >= 3);
        CheckBoxDestinataire->setVisible(eleve != 0);
        if (eleve != 0) {
            const int32_t rang = RangResponsableEleve(responsable, eleve);
            // The student's record has one flag for each of two guardians, and the rank picks
            // which one to read. A guardian of rank 2 shows the second flag; any other rank than 1
            // or 2 leaves the box unticked.
            CheckBoxDestinataire->setChecked((rang == 1 && Responsable1ConvoqueEleve(eleve)) ||
                                             (rang == 2 && Responsable2ConvoqueEleve(eleve)));
        }
    } else {
        for (QLabel* l : {LabelEnfant1, LabelEnfant2, LabelEnfant3})
            l->hide();
        CheckBoxDestinataire->setVisible(eleve != 0);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{CBCivilite, ComboBoxVille, ComboBoxPays, BtnVille, BtnPays,
                                                       MaskTel, MaskPortable, MaskAutreTelephone, CheckBoxSMS,
                                                       CheckBoxDestinataire})
        w->setEnabled(editable);
    for (TVokPanel* p : FPanels)
        p->setEnabled(editable);
    VokPanelRepercussion->setVisible(editable && !autres.empty());
    FMiseAJour = false;
    // Comes last because the layout depends on whether the addressee box is hidden, which was
    // settled above.
    Disposer();
}

// Measures down from the last telephone row, so Disposer must have placed it. That label ends at
// 310: with both optional blocks the result is 310 + 24 + 105 + 5 = 444, with neither 315.
// isHidden is used because it tells an explicit hide even while the frame itself is not on screen.
int32_t TFrameIdentiteResponsable::HauteurNecessaire(bool tout) const
{
    int32_t h = LabelAutreTelephone->geometry().bottom() + 1;
    if (tout || !CheckBoxDestinataire->isHidden())
        h += CheckBoxDestinataire->height() + 5;
    if (tout || !VokPanelRepercussion->isHidden())
        h += VokPanelRepercussion->height() + 5;
    return h + 5;
}

// Runs one entry from start to end: SaisirTexte returns once the entry is closed, then the text is
// trimmed, checked and stored, and Return or Tab opens the next field by a nested call.
void TFrameIdentiteResponsable::SaisirChamp(int32_t champ)
{
    // A click while an entry is open only closes it.
    if (TerminerSaisieEnCours(true) || FEnSaisie)
        return;
    if (champ < 0 || champ >= static_cast<int32_t>(FPanels.size()) || !LireResponsable() || cadre::ModeConsultation())
        return;
    TVokPanel* panel = FPanels[static_cast<size_t>(champ)];
    const fir::ChampTexte& c = fir::ChampsFrame[champ];
    std::string texte = c.Lire(FResponsable);
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    // True only while SaisirTexte runs, so that a click arriving meanwhile through eventFilter
    // cannot open a second entry.
    FEnSaisie = true;
    const bool valide = SaisirTexte(panel, TypeDonnee::Texte, panel->rect(), c.Longueur, true, false, false,
                                    ToucheValidationRetourTabulation, finale, texte);
    FEnSaisie = false;
    // The guardian is made current again before any write, as the entry may have left another
    // record current.
    if (!valide || !LireResponsable())
        return;
    // Only spaces at both ends are removed: for "  Ann " the first kept position is 2 and the last
    // 4, hence 3 characters. A text of spaces alone becomes empty.
    const size_t debut = texte.find_first_not_of(' ');
    texte = debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
    const bool suivant = finale == TypeToucheDeValidation::tvRetour || finale == TypeToucheDeValidation::tvTabulationAvant;
    if (texte.empty() && champ <= 1) {
        // Name and first names cannot be emptied for a student; shown for nobody, the empty text is ignored.
        if (FEleve != 0) {
            AfficherMessage(true,
                            TraduireCle("FicAffInfosEleveRespPourSupprimer") + "\n" +
                                TraduireCle("FicAffInfosEleveRespPourRemplacer"),
                            TraduireCle("FicAffInfosEleveRespChampObligatoire"), 3, BoutonsMessage::OK, nullptr, 0, 0,
                            0, true);
            panel->SetCaption(fir::AvecBlancR(c.Lire(FResponsable)));
            // The entry opens again on the stored value, and this repeats until a text is given or
            // the entry is abandoned.
            SaisirChamp(champ);
        }
        return;
    }
    // An unchanged text is neither written nor signalled, but the move to the next field still
    // takes place.
    if (texte != c.Lire(FResponsable)) {
        if (!c.Modifier(texte)) {
            Refuser();
            return;
        }
        // The caption is read back from the record, so it shows what was stored rather than what
        // was typed.
        panel->SetCaption(fir::AvecBlancR(c.Lire(FResponsable)));
        Signaler();
    }
    if (!suivant)
        return;
    // Fields 0 to 5 open the following panel, so Return in the last address line opens the
    // postcode. The postcode leads to the town combo and the e-mail to the mobile telephone.
    if (champ < 6)
        SaisirChamp(champ + 1);
    else if (champ == 6)
        ComboBoxVille->setFocus();
    else
        MaskPortable->setFocus();
}

void TFrameIdentiteResponsable::QuitterTelephone(int32_t champ)
{
    QLineEdit* champs[3] = {MaskTel, MaskPortable, MaskAutreTelephone};
    bool (*modifier[3])(std::string_view) = {ModifierTelephoneResponsableCourant,
                                             ModifierTelephonePortableResponsableCourant,
                                             ModifierAutreTelephoneResponsableCourant};
    if (FMiseAJour || champ < 0 || champ > 2 || !champs[champ]->isModified() || !LireResponsable())
        return;
    // Lowered before the write, so that a repeated editingFinished stops at the test above.
    champs[champ]->setModified(false);
    if (modifier[champ](NormaliserTelephone(champs[champ]->text().toStdString())))
        Signaler();
}

void TFrameIdentiteResponsable::CheckBoxDestinataireMouseUp()
{
    if (FMiseAJour || FResponsable == 0 || FEleve == 0 || !ChercherResponsablesEleve(FEleve))
        return;
    const int32_t rang = RangResponsableEleve(FResponsable, FEleve);
    // Searched again after the rank was read, so that the writers below act on this student's
    // record whatever that reading left current.
    ChercherResponsablesEleve(FEleve);
    const bool coche = CheckBoxDestinataire->isChecked();
    if (rang == 1)
        ModifierResponsable1ConvoqueCourant(coche);
    else if (rang == 2)
        ModifierResponsable2ConvoqueCourant(coche);
    Signaler();
}

void TFrameIdentiteResponsable::BoutonReference(bool pays)
{
    // A click on the button while an entry is open only closes that entry.
    if (TerminerSaisieEnCours(true) || !LireResponsable())
        return;
    const QPoint ici = PositionChoixReference();
    if (pays ? ChoisirPays(ici) : ChoisirVille(ici)) {
        const uint32_t choisi = pays ? PaysCourant() : VilleCourante();
        // A choice of 0 is ignored, and the guardian is made current again after the choice
        // window, before the write.
        if (choisi != 0 && LireResponsable() &&
            (pays ? ModifierPaysResponsableCourant(choisi) : ModifierVilleResponsableCourant(choisi)))
            Signaler();
    }
    // Done even when nothing was chosen: both combos are refilled and show the stored references
    // again.
    AfficherResponsable(FResponsable, FEleve);
}

bool TFrameIdentiteResponsable::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonRelease)
        for (size_t i = 0; i < FPanels.size(); ++i)
            if (objet == FPanels[i]) {
                // No state is checked here, since SaisirChamp itself refuses when there is no
                // guardian or in consultation mode. Returning true keeps the release from the
                // panel.
                SaisirChamp(static_cast<int32_t>(i));
                return true;
            }
    return QWidget::eventFilter(objet, evenement);
}

void TFrameIdentiteResponsable::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    Disposer();
}

// Places everything from the current width, in rows 24 pixels apart and 19 high. It runs at each
// resize and at the end of each display.
void TFrameIdentiteResponsable::Disposer()
{
    const int32_t l = width(), x = 3, champ = 95;
    // The width left beside the labels, never under 60: a frame 320 wide gives 320 - 95 - 6 = 219.
    const int32_t large = std::max(60, l - champ - 6);
    int32_t y = 3;
    const auto ligne = [&](const char* cle, QWidget* w, int32_t largeur) {
        if (QLabel* lab = findChild<QLabel*>(QString::fromLatin1(cle)))
            lab->setGeometry(x, y + 2, champ - 5, 17);
        w->setGeometry(x + champ, y, largeur, 19);
        y += 24;
    };
    ligne("FicAffInfosEleveRespCivilite", CBCivilite, 100);
    ligne("FicAffInfosEleveRespNom", VokPanelNomResp, large);
    ligne("FicAffInfosEleveRespPrenoms", VokPanelPrenoms, large);
    ligne("FicAffInfosEleveRespAdresse", VokPanelAdresse1, large);
    for (TVokPanel* p : {VokPanelAdresse2, VokPanelAdresse3, VokPanelAdresse4}) {
        p->setGeometry(x + champ, y, large, 19);
        y += 24;
    }
    // The postcode a quarter of the row, the town and its button the rest.
    const int32_t quart = large / 4;
    ligne("FicAffInfosEleveRespCodePostal", VokPanelCP, quart);
    // The town shares the row of the postcode, so its label has no place of its own.
    if (QLabel* lab = findChild<QLabel*>(QStringLiteral("FicAffInfosEleveRespVille")))
        lab->hide();
    // At width 320 the postcode takes 54 and the town 219 - 54 - 30 = 135; the 30 leaves room for
    // the gaps and the button, 20 wide.
    ComboBoxVille->setGeometry(VokPanelCP->geometry().right() + 6, VokPanelCP->y(), large - quart - 30, 19);
    BtnVille->move(ComboBoxVille->geometry().right() + 4, ComboBoxVille->y());
    ligne("FicAffInfosEleveRespPays", ComboBoxPays, large / 2);
    BtnPays->move(ComboBoxPays->geometry().right() + 4, ComboBoxPays->y());
    ligne("FicAffInfosEleveRespEmail", VokPanelEmail, large);
    // A third of the width, but at least 110: at width 320 a third is 73, so 110 applies.
    const int32_t tiers = std::max(110, large / 3);
    ligne("FicAffInfosEleveRespTel", MaskTel, tiers);
    ligne("FicAffInfosEleveRespTelPortable", MaskPortable, tiers);
    CheckBoxSMS->setGeometry(MaskPortable->geometry().right() + 6, MaskPortable->y(), std::max(40, l - MaskPortable->geometry().right() - 8), 19);
    ligne("FicAffInfosEleveRespAutreTelephone", MaskAutreTelephone, tiers);
    CheckBoxDestinataire->setGeometry(x, y, l - 6, 19);
    // A hidden addressee box takes no row, and the warning moves up into its place.
    y += CheckBoxDestinataire->isHidden() ? 0 : 24;
    VokPanelRepercussion->setGeometry(x, y, l - 6, 100);
    // These positions are relative to the warning panel, the parent of the four labels; the last
    // one ends at 96, inside its height of 100.
    LabelRepercussion->setGeometry(0, 0, l - 6, 36);
    LabelEnfant1->setGeometry(0, 38, l - 6, 18);
    LabelEnfant2->setGeometry(0, 58, l - 6, 18);
    LabelEnfant3->setGeometry(0, 78, l - 6, 18);
}
