/*
 * Sends a database to the assistance service: a modal form collects the details, the file is
 * zipped into a folder of the user's data, and the archive is mailed.
 * EnvoyerBaseAuServiceAssistance runs these steps in order and stops at the first that fails or is
 * cancelled. In the form, Actualiser copies Infos to the controls and LireControles copies them
 * back, except the file name, which enters Infos only once it is accepted. FRemplissage is raised
 * while code writes to the controls, so that their handlers do not take the change for the user's.
 */
#include "shell/FicAffEnvoiBaseAssistance.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"
#include "datafile/ApresChargement.h"
#include "platform/DossiersUtilisateur.h"
#include "settings/InfosBase.h"
#include "shell/ApplicationVok.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheGlobale.h"
#include "shell/Ficzip.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

#include <filesystem>
#include <initializer_list>
#include <memory>

namespace fs = std::filesystem;

namespace envoibaseui {

constexpr int LongueurMaxChamp = 200;

void Informer(const std::string& texte, const std::string& titre, int32_t genre)
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, genre);
}

// The hook may be unset; the variant is then false.
bool VariantePrograme()
{
    const auto& mode = CrochetsDApresChargement().ModeVieScolaire;
    return mode && mode();
}

// The label belongs to its parent, which deletes it, so callers can drop the returned pointer. A
// mandatory field gets a star after its translated text.
QLabel* Libelle(QWidget* parent, const char* cle, const QRect& place, bool obligatoire = false)
{
    auto* l = new QLabel(TexteTraduit(cle) + (obligatoire ? QStringLiteral(" *") : QString()), parent);
    l->setGeometry(place);
    l->setWordWrap(true);
    return l;
}

} // namespace envoibaseui

// Only builds the path; the folder is not created here.
fs::path DossierAssistance()
{
    return DossierDonneesUtilisateur() / "ASSISTANCE";
}

// Prepares the record for a new sending. The details of the base are filled only when base 0 is
// loaded and its file is on disk; the rest is filled in either case, since the user can still
// choose a file in the form.
void InitialiserInfosEnvoiBase(TypeInfosEnvoiBase& infos)
{
    // Starts from default values so that nothing of an earlier sending remains.
    infos = TypeInfosEnvoiBase{};
    const std::string base = BaseChargee(0) ? NomBaseCourante() : std::string();
    // With an error code the file test answers false instead of throwing on an unreadable path.
    std::error_code erreur;
    infos.VarianteProgramme = envoibaseui::VariantePrograme();
    if (!base.empty() && fs::is_regular_file(base, erreur)) {
        // Base 0 is selected for this block because the reads below do not name a base.
        BaseCouranteGuard principale(0);
        infos.Fichier = base;
        infos.NomEtablissement = NomEtablissement(EtablissementParDefaut());
        infos.VersionBase = InfosBase().VersionBase;
        // The loaded base is given the variant of the running program; without a base the default
        // value stays.
        infos.VarianteBase = infos.VarianteProgramme;
    }
    InitialiserVersionDuProgramme(infos.VersionProgramme);
    infos.Direct = true;
    infos.AdresseDestinataire = AdresseAssistance();
}

// Creates the controls at fixed places, connects them, and only then fills Infos and shows it:
// Actualiser writes to all the edits, so they must exist by then.
TFicheEnvoieBaseAsssitance::TFicheEnvoieBaseAsssitance(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using envoibaseui::Libelle;
    setObjectName(QStringLiteral("FicheEnvoieBaseAsssitance"));
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    SetCaption(TexteTraduit("FicAffEnvoiBaseAssistanceTitre"));
    SetClientWidth(560);
    SetClientHeight(500);
    QWidget* z = ZoneClient();
    Libelle(z, "FicAffEnvoiBaseAssistanceVOKVaEnvoyer", {8, 8, 544, 32});
    Libelle(z, "FicAffEnvoiBaseAssistanceDecrivez", {8, 42, 544, 32});
    Libelle(z, "FicAffEnvoiBaseAssistanceBaseAEnvoyer", {8, 84, 150, 21}, true);
    EditNomFichier = new TQxbsSkinEdit(z);
    EditNomFichier->setGeometry(160, 84, 290, 21);
    BtnParcourir = new TQxbsSkinButton(z);
    BtnParcourir->SetCaption(TexteTraduit("FicAffEnvoiBaseAssistanceParcourir"));
    BtnParcourir->setGeometry(458, 82, 94, 25);
    BtnParcourir->OnClick = [this](QObject*) { BtnParcourirClick(); };
    Libelle(z, "FicAffEnvoiBaseAssistanceDescription", {8, 114, 544, 18}, true);
    MemoDescription = new TQxSkinMemo(z);
    MemoDescription->setGeometry(8, 134, 544, 120);
    // Tab leaves the memo for the next control instead of inserting a tab character.
    MemoDescription->setTabChangesFocus(true);
    // One row of the form. The address of the member pointer is kept, so the loop can both create
    // the edit and store it in the form.
    struct Ligne {
        const char* cle;
        TQxbsSkinEdit** champ;
        int y;
        bool obligatoire;
    };
    const Ligne lignes[] = {
        {"FicAffEnvoiBaseAssistanceNomEtablissement", &EditNomEtablissement, 264, true},
        {"FicAffEnvoiBaseAssistanceNomExpediteur", &EditNomExpediteur, 292, true},
        {"FicAffEnvoiBaseAssistanceTelephone", &EditTelephone, 320, true},
        {"FicAffEnvoiBaseAssistanceContact", &EditContact, 348, false},
        {"FicAffEnvoiBaseAssistanceEMailDestinataire", &EditEmailDest, 376, true},
    };
    // The edits start at 160 and end at 552, except the telephone, which stops at 280 to leave
    // room on its row for the two radio buttons, the first at 292.
    for (const Ligne& l : lignes) {
        Libelle(z, l.cle, {8, l.y, 150, 21}, l.obligatoire);
        *l.champ = new TQxbsSkinEdit(z);
        (*l.champ)->setGeometry(160, l.y, l.champ == &EditTelephone ? 120 : 392, 21);
        (*l.champ)->setMaxLength(envoibaseui::LongueurMaxChamp);
    }
    // This edit is created before the loop, so it gets its limit separately.
    EditNomFichier->setMaxLength(envoibaseui::LongueurMaxChamp);
    // The telephone shows its digits padded to 12 characters.
    EditTelephone->setMaxLength(20);
    RBDirect = new TQxSkinRadioButton(z);
    RBDirect->SetCaption(TexteTraduit("FicAffEnvoiBaseAssistanceDirect"));
    RBDirect->setGeometry(292, 322, 110, 17);
    RBStandard = new TQxSkinRadioButton(z);
    RBStandard->SetCaption(TexteTraduit("FicAffEnvoiBaseAssistanceStandard"));
    RBStandard->setGeometry(410, 322, 140, 17);
    // Both radio buttons write the same flag, the second one inverted, so Infos.Direct comes out
    // the same whichever handler runs last.
    RBDirect->OnClick = [this](QObject*) {
        if (!FRemplissage)
            Infos.Direct = RBDirect->Checked();
    };
    RBStandard->OnClick = [this](QObject*) {
        if (!FRemplissage)
            Infos.Direct = !RBStandard->Checked();
    };
    Libelle(z, "FicAffEnvoiBaseAssistanceLesChampsMarques", {8, 410, 544, 18});
    BtnValider = new TQxbsSkinButton(z);
    BtnValider->SetCaption(TexteTraduit("FicAffEnvoiBaseAssistanceEnvoyer"));
    BtnValider->setGeometry(356, 462, 94, 26);
    // On this result done checks the entries and may keep the form open.
    BtnValider->SetModalResult(QDialog::Accepted);
    BtnAnnuler = new TQxbsSkinButton(z);
    BtnAnnuler->SetCaption(TexteTraduit("FicAffEnvoiBaseAssistanceAnnuler"));
    BtnAnnuler->setGeometry(458, 462, 94, 26);
    BtnAnnuler->OnClick = [this](QObject*) { reject(); };

    // These edits are watched for the Enter key. The memo is left out, so Enter still makes a new
    // line in it.
    for (QWidget* w : std::initializer_list<QWidget*>{EditNomFichier, EditNomEtablissement, EditNomExpediteur,
                                                      EditTelephone, EditContact, EditEmailDest})
        w->installEventFilter(this);
    // The name is checked only if it differs from the accepted one: leaving the field untouched,
    // or empty when no file is set, shows no message.
    connect(EditNomFichier, &QLineEdit::editingFinished, this, [this] {
        if (!FRemplissage && EditNomFichier->text().toStdString() != Infos.Fichier)
            ValiderNomFichier();
    });
    connect(EditTelephone, &QLineEdit::editingFinished, this, [this] { EditTelephoneExit(); });
    // The memo has no editingFinished signal, so Infos is reread at each change of its text.
    connect(MemoDescription, &QPlainTextEdit::textChanged, this, [this] { LireControles(); });

    InitialiserInfosEnvoiBase(Infos);
    Actualiser();
}

// Qt deletes the child controls after this class's own members, Infos among them, are gone. The
// filter and the connections are removed first so that a late event or signal cannot reach a form
// half destroyed.
TFicheEnvoieBaseAsssitance::~TFicheEnvoieBaseAsssitance()
{
    for (QWidget* w : std::initializer_list<QWidget*>{EditNomFichier, EditNomEtablissement, EditNomExpediteur,
                                                      EditTelephone, EditContact, EditEmailDest})
        w->removeEventFilter(this);
    disconnect(MemoDescription, nullptr, this, nullptr);
    disconnect(EditNomFichier, nullptr, this, nullptr);
    disconnect(EditTelephone, nullptr, this, nullptr);
}

void TFicheEnvoieBaseAsssitance::Actualiser()
{
    // Needed from the first write: setPlainText emits textChanged, and LireControles would then
    // read the edits not yet filled and overwrite Infos with their old text.
    FRemplissage = true;
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    EditNomFichier->setText(q(Infos.Fichier));
    QStringList lignes;
    for (const std::string& l : Infos.Description)
        lignes << q(l);
    // The lines are joined by the same character on which LireControles splits them.
    MemoDescription->setPlainText(lignes.join(QLatin1Char('\n')));
    EditNomEtablissement->setText(q(Infos.NomEtablissement));
    EditNomExpediteur->setText(q(Infos.NomExpediteur));
    // The padding is for display only; Infos keeps the number without spaces.
    EditTelephone->setText(q(CompleterA12(Infos.Telephone)));
    RBDirect->SetChecked(Infos.Direct);
    RBStandard->SetChecked(!Infos.Direct);
    EditContact->setText(q(Infos.Contact));
    EditEmailDest->setText(q(Infos.AdresseDestinataire));
    FRemplissage = false;
}

// Takes the entries back into Infos. The file name is left out because it must be checked first,
// and Direct because the radio buttons keep it up to date.
void TFicheEnvoieBaseAsssitance::LireControles()
{
    if (FRemplissage)
        return;
    Infos.Description.clear();
    const QString texte = MemoDescription->toPlainText();
    // Splitting an empty text would give one empty line; the test keeps the description empty
    // instead. An empty line between two others is kept.
    if (!texte.isEmpty())
        for (const QString& l : texte.split(QLatin1Char('\n')))
            Infos.Description.push_back(l.toStdString());
    Infos.NomEtablissement = EditNomEtablissement->text().toStdString();
    Infos.NomExpediteur = EditNomExpediteur->text().toStdString();
    Infos.Telephone = SupprimerEspaces(EditTelephone->text().toStdString());
    Infos.Contact = EditContact->text().toStdString();
    Infos.AdresseDestinataire = EditEmailDest->text().toStdString();
}

// Accepts the typed name if it is an existing regular file. Otherwise it tells the user, puts back
// the last accepted name, which may be empty, and returns to the field; Infos.Fichier is
// unchanged.
bool TFicheEnvoieBaseAsssitance::ValiderNomFichier()
{
    const std::string texte = EditNomFichier->text().toStdString();
    std::error_code erreur;
    if (!texte.empty() && fs::is_regular_file(texte, erreur)) {
        Infos.Fichier = texte;
        return true;
    }
    envoibaseui::Informer(TraduireCle("FicAffEnvoiBaseAssistanceVerifiezNom"),
                          TraduireCle("FicAffEnvoiBaseAssistanceBaseInexistante"), 3);
    FRemplissage = true;
    EditNomFichier->setText(QString::fromStdString(Infos.Fichier));
    FRemplissage = false;
    EditNomFichier->setFocus();
    return false;
}

// Stores the number without its spaces, then shows it padded again, so going through the field
// several times gives the same result.
void TFicheEnvoieBaseAsssitance::EditTelephoneExit()
{
    if (FRemplissage)
        return;
    Infos.Telephone = SupprimerEspaces(EditTelephone->text().toStdString());
    FRemplissage = true;
    EditTelephone->setText(QString::fromStdString(CompleterA12(Infos.Telephone)));
    FRemplissage = false;
}

void TFicheEnvoieBaseAsssitance::BtnParcourirClick()
{
    // A copy of the shared dialog, so the filter set here does not stay in it.
    TDialogueFichier dialogue = FicheGlobale().OpenDialogVok;
    const QString bases = TexteTraduit("FicAffEnvoiBaseAssistanceBases");
    // The filter is a sequence of pairs, a label then its pattern, separated by bars: three pairs
    // here.
    dialogue.Filtre = bases + QStringLiteral(" VOK (*.Vok)|*.Vok|") + bases + QStringLiteral(" VOK (*.Bak)|*.Bak|") +
                      bases + QStringLiteral(" VOK (*.Tmp)|*.Tmp");
    // The dialog opens on the current file, or else on the folder of the remembered base, or else
    // on an empty path.
    std::string fichier = Infos.Fichier;
    if (fichier.empty()) {
        const std::string derniere = LireBaseMemorisee(1);
        fichier = derniere.empty() ? std::string() : fs::path(derniere).parent_path().string();
    }
    // Cancelling leaves both Infos and the edit as they were.
    if (!dialogue.Executer(this, fichier))
        return;
    Infos.Fichier = fichier;
    FRemplissage = true;
    EditNomFichier->setText(QString::fromStdString(fichier));
    FRemplissage = false;
    MemoDescription->setFocus();
}

// The order Enter follows through the fields. After the telephone it skips the radio buttons, and
// after the address it reaches the send button. A control not listed gives null and the focus
// stays.
QWidget* TFicheEnvoieBaseAsssitance::ChampSuivant(QWidget* champ) const
{
    if (champ == EditNomFichier)
        return MemoDescription;
    if (champ == EditNomEtablissement)
        return EditNomExpediteur;
    if (champ == EditNomExpediteur)
        return EditTelephone;
    if (champ == EditTelephone)
        return EditContact;
    if (champ == EditContact)
        return EditEmailDest;
    if (champ == EditEmailDest)
        return BtnValider;
    return nullptr;
}

bool TFicheEnvoieBaseAsssitance::eventFilter(QObject* objet, QEvent* evenement)
{
    // Enter in a field validates it and moves to the next, as Tab does.
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            auto* champ = qobject_cast<QWidget*>(objet);
            // A refused name has already put the focus back in its field, so the key stops here.
            if (champ == EditNomFichier && !ValiderNomFichier())
                return true;
            // Run by hand because the key is consumed below and the edit does not see it.
            if (champ == EditTelephone)
                EditTelephoneExit();
            LireControles();
            if (QWidget* suivant = ChampSuivant(champ))
                suivant->setFocus();
            // Consumed so that the key does not go on to the dialog, where Enter would press the
            // default button.
            return true;
        }
    }
    return TQxSkinFormArrondie::eventFilter(objet, evenement);
}

// Each closing passes here. A cancel closes at once; an accept closes only when the entries are
// complete, otherwise the method returns without calling the base class and the form stays open.
void TFicheEnvoieBaseAsssitance::done(int resultat)
{
    if (resultat != QDialog::Accepted) {
        TQxSkinFormArrondie::done(resultat);
        return;
    }
    LireControles();
    // Catches a name typed but not yet accepted; ValiderNomFichier has then already shown its
    // message.
    if (EditNomFichier->text().toStdString() != Infos.Fichier && !ValiderNomFichier())
        return;
    // Code 0 means complete; 1 to 6 give the entry at fault.
    const int32_t code = ControlerInfosEnvoiBase(Infos);
    if (code == 0) {
        TQxSkinFormArrondie::done(resultat);
        return;
    }
    const std::string titre = TraduireCle("FicAffEnvoiBaseAssistanceEnvoiImpossible");
    envoibaseui::Informer(TraduireCle(code == 1 ? "FicAffEnvoiBaseAssistanceLaBaseDeDonnees"
                                                : "FicAffEnvoiBaseAssistanceUnDesChamps"),
                          titre, 3);
    // The order must follow the codes: code 1 goes to the file name, code 4 to the sender's name,
    // code 6 to the address. The contact is absent because it is optional.
    QWidget* const champs[] = {EditNomFichier, MemoDescription, EditNomEtablissement, EditNomExpediteur,
                               EditTelephone, EditEmailDest};
    if (code >= 1 && code <= 6)
        champs[code - 1]->setFocus();
    // The dialog stays open.
    setResult(0);
}

// Zips the base and gives the archive's path in fichierJoint. False means the failure has already
// been shown to the user.
bool CompacterPourAssistance(const TypeInfosEnvoiBase& infos, std::string& fichierJoint)
{
    std::string enCause;
    EtatArchive etat = EtatArchive::Lue;
    {
        // The block closes the progress window before a failure message can appear. The callback
        // holds this window by reference, so it must not be kept after the call.
        TFicheZipAffichee fiche(TexteTraduit("FicAffEnvoiBaseAssistanceCompactageBaseCours"));
        etat = EcrireZipAssistance(infos, DossierAssistance(), fichierJoint, &enCause,
                                   [&fiche](int32_t p) { fiche.Fiche().StatusBar(p); });
        fiche.Fiche().StatusBar(100);
    }
    // Lue is the success state here too, although the archive is written.
    if (etat == EtatArchive::Lue)
        return true;
    AfficherMessage(true, MessageEchecArchive(etat, (DossierAssistance() / NomZipAssistance(infos.Fichier)).string(), enCause),
                    TraduireCle("FicAffEnvoiBaseAssistanceEnvoiImpossible"), true, 0, BoutonsMessage::OK,
                    GenreMessage::Alerte);
    return false;
}

// Returns true only if the mail was sent; a cancel or a failure gives false.
bool EnvoyerBaseAuServiceAssistance()
{
    TypeInfosEnvoiBase infos;
    {
        // The form is created through the application when it exists, and directly otherwise.
        std::unique_ptr<TFicheEnvoieBaseAsssitance> fiche =
            TInstanceApplicationTarvesk::Existe()
                ? ApplicationVok().CreerFiche<TFicheEnvoieBaseAsssitance>(EcranPrincipal())
                : std::make_unique<TFicheEnvoieBaseAsssitance>(EcranPrincipal());
        if (fiche->AfficherModal() != QDialog::Accepted)
            return false;
        // Copied out because the form is destroyed at the end of this block.
        infos = fiche->Infos;
    }
    std::error_code erreur;
    // The question comes last in the condition, so it is asked only when the file to send is the
    // loaded base and has unsaved changes. Comparing the texts covers the case where equivalent
    // fails and answers false. After a No, the file goes as it is on disk.
    if (BaseChargee(0) && !NomBaseCourante().empty() &&
        (fs::equivalent(infos.Fichier, NomBaseCourante(), erreur) || infos.Fichier == NomBaseCourante()) &&
        EntreeFichierBase(0).Modifie() &&
        AfficherMessage(true, TraduireCle("FicAffEnvoiBaseAssistanceVoulezVousEnregistrerBase"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui) {
        BaseCouranteGuard principale(0);
        EnregistrerBase(false);
    }
    // Starts as the source file and is replaced by the archive's path. The next call receives this
    // field both inside the record and as its output, so writing to it also changes the record it
    // reads.
    infos.FichierJoint = infos.Fichier;
    if (!CompacterPourAssistance(infos, infos.FichierJoint))
        return false;
    const std::string impossible = TraduireCle("FicAffEnvoiBaseAssistanceEnvoiImpossible");
    switch (EnvoyerMailAssistance(infos)) {
    case ResultatMailAssistance::Envoye:
        envoibaseui::Informer(TraduireCle("FicAffEnvoiBaseAssistanceVotreBaseDeDonnees"),
                              TraduireCle("FicAffEnvoiBaseAssistanceEnvoireussi"), 3);
        return true;
    case ResultatMailAssistance::Indisponible:
        // The message gives the archive's path and the address, since the zip is already written
        // when the mail cannot be used.
        envoibaseui::Informer(TraduireCleFormat("FicAffEnvoiBaseAssistanceEnvoiIndisponible",
                                                {infos.FichierJoint, infos.AdresseDestinataire}),
                              impossible, 3);
        return false;
    case ResultatMailAssistance::ZipIllisible:
        AfficherMessage(true, MessageEchecArchive(EtatArchive::SourceIllisible, infos.FichierJoint, {}), impossible,
                        true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    case ResultatMailAssistance::NonEnvoye:
        // The one result that leaves the switch; its longer message is built below.
        break;
    }
    // The address ends the first line, then the four translated lines follow, each after a line
    // break.
    std::string texte = TraduireCle("FicAffEnvoiBaseAssistanceEmailPasEnvoyeA") + " " + infos.AdresseDestinataire;
    for (const char* cle : {"FicAffEnvoiBaseAssistanceEmailPasEnvoyeLigne1", "FicAffEnvoiBaseAssistanceEmailPasEnvoyeLigne2",
                            "FicAffEnvoiBaseAssistanceEmailPasEnvoyeLigne3", "FicAffEnvoiBaseAssistanceEmailPasEnvoyeLigne4"})
        texte += "\r\n" + TraduireCle(cle);
    envoibaseui::Informer(texte, impossible, 0);
    return false;
}
