/*
 * Runs a modal window over four setting bytes of the base and the export folders held in the
 * establishment records. The constructor lays out the controls, loads the stored values into them,
 * derives what is enabled and only then attaches the handlers. Enabling flows from
 * CheckBoxActiverClick down to Radio1JeuClick and the two per-establishment handlers, while
 * MettreAJourValider decides whether validation is offered. Nothing is stored before
 * BtnValiderClick, which checks the folders and tells its button whether the window may close.
 * FPlusieurs, set once in the constructor, selects the panel shown and the way folders are stored.
 */
#include "exchange/ui/FicExportationAutoSolvane.h"

#include "controls/base/CreationControles.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/dialogs/VclDlgs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"

#include <QtWidgets/QLabel>

#include <filesystem>
#include <system_error>

namespace fic_export_auto {

constexpr int32_t Largeur = 520;


// Makes the establishment current and replaces its export folder, cut to 255 bytes. Number 0, an
// establishment that is not found or an unchanged folder writes nothing. The search has to precede
// the comparison, since both the read and the write act on the current establishment.
void ModifierDossier(uint32_t etablissement, const std::string& dossier)
{
    if (etablissement != 0 && ChercherEtablissement(etablissement) && CheminExportSolvaneEtablissementCourant() != dossier)
        ModifierCheminExportSolvaneEtablissementCourant(dossier.substr(0, 255));
}

} // namespace fic_export_auto

TFicheExportationAutoSolvane::TFicheExportationAutoSolvane(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace fic_export_auto;
    SetCaption(TexteTraduit("FicExportationAutoSolvaneTitre"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    const auto caseACocher = [](QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t l) {
        auto* c = new TQxSkinCheckBox(parent);
        if (cle)
            c->SetCaption(TexteTraduit(cle));
        c->setGeometry(x, y, l, 20);
        return c;
    };
    // Group 1 holds the moment of the export, group 2 the choice between a single folder and one
    // per establishment.
    const auto radio = [](QWidget* parent, const char* cle, int32_t groupe, int32_t x, int32_t y, int32_t l) {
        auto* r = new TQxSkinRadioButton(parent);
        r->SetCaption(TexteTraduit(cle));
        r->SetGroupeIndex(groupe);
        r->setGeometry(x, y, l, 20);
        return r;
    };
    const auto champ = [](QWidget* parent, int32_t x, int32_t y, int32_t l) {
        auto* e = new TQxbsSkinEdit(parent);
        e->setGeometry(x, y, l, 22);
        return e;
    };
    // The browse button of a path field, at its right.
    const auto parcourir = [this](QWidget* parent, int32_t x, int32_t y, TQxbsSkinEdit* champ) {
        auto* b = new TQxbsSkinButton(parent);
        b->SetCaption(TexteTraduit("WinConstParcourir"));
        b->setGeometry(x, y, 90, 24);
        // The field pointer is captured by value, because the handler runs long after this
        // lambda's parameters are gone.
        b->OnClick = [this, champ](QObject*) { Parcourir(champ); };
        return b;
    };

    auto* explication = new QLabel(TexteTraduit("FicExportationAutoSolvaneExplication"), zone);
    explication->setWordWrap(true);
    // Wrapping is set before the height is measured, so the rows start below the whole text: a
    // height of 40 puts the first box at y 54, 8 pixels under the label.
    const int32_t hExplication = explication->heightForWidth(Largeur - 20);
    explication->setGeometry(10, 6, Largeur - 20, hExplication);
    int32_t y = hExplication + 14;
    CheckBoxActiver = caseACocher(zone, "FicExportationAutoSolvaneActiver", 10, y, Largeur - 20);
    y += 28;
    CheckBoxVOK = caseACocher(zone, "FicExportationAutoSolvaneVOK", 30, y, Largeur - 40);
    y += 24;
    CheckBoxAbsences = caseACocher(zone, "FicExportationAutoSolvaneAbsences", 30, y, Largeur - 40);
    y += 28;
    LabelModification =
        CreerLibelle(zone, TexteTraduit("FicExportationAutoSolvaneLabelModif"), QRect(30, y, Largeur - 40, 20));
    y += 24;
    RadioFermeture = radio(zone, "FicExportationAutoSolvaneFermeture", 1, 50, y, Largeur - 60);
    y += 24;
    RadioSave = radio(zone, "FicExportationAutoSolvaneSave", 1, 50, y, Largeur - 60);
    y += 20;

    // With a width of 520 this gives 380. The fields start at 10, 30 or 52 and adjust their width
    // so that they all end at 410, leaving 10 pixels before the browse buttons at 420.
    const int32_t lChamp = Largeur - 40 - 100;
    Panel1Etab = new QWidget(zone);
    CreerLibelle(Panel1Etab, TexteTraduit("FicExportationAutoSolvaneLabelCheminGeneral"),
                 QRect(10, 0, Largeur - 20, 20));
    EditChemin1Etab = champ(Panel1Etab, 10, 22, lChamp + 20);
    parcourir(Panel1Etab, Largeur - 100, 21, EditChemin1Etab);
    Panel1Etab->resize(Largeur, 50);

    Panel2Etab = new QWidget(zone);
    CreerLibelle(Panel2Etab, TexteTraduit("FicExportationAutoSolvaneLabelCheminGeneral"),
                 QRect(10, 0, Largeur - 20, 20));
    Radio1Jeu = radio(Panel2Etab, "FicExportationAutoSolvaneRadio1Jeu", 2, 10, 22, Largeur - 20);
    Edit1SeulJeu = champ(Panel2Etab, 30, 44, lChamp);
    FParcourir1Jeu = parcourir(Panel2Etab, Largeur - 100, 43, Edit1SeulJeu);
    Radio1JeuParEtab = radio(Panel2Etab, "FicExportationAutoSolvaneRadio1JeuParEtab", 2, 10, 74, Largeur - 20);
    CheckBoxPrincipal = caseACocher(Panel2Etab, nullptr, 30, 96, 20);
    LabelEtabPrincipal = CreerLibelle(Panel2Etab, QString(), QRect(52, 96, Largeur - 62, 20));
    EditCheminPrincipal = champ(Panel2Etab, 52, 118, lChamp - 22);
    FParcourirPrincipal = parcourir(Panel2Etab, Largeur - 100, 117, EditCheminPrincipal);
    CheckBoxSecondaire = caseACocher(Panel2Etab, nullptr, 30, 146, 20);
    LabelEtabSecondaire = CreerLibelle(Panel2Etab, QString(), QRect(52, 146, Largeur - 62, 20));
    EditCheminSecondaire = champ(Panel2Etab, 52, 168, lChamp - 22);
    FParcourirSecondaire = parcourir(Panel2Etab, Largeur - 100, 167, EditCheminSecondaire);
    Panel2Etab->resize(Largeur, 196);

    BtnFermer = new TQxbsSkinButton(zone);
    BtnFermer->SetCaption(TexteTraduit("WinConstAnnuler"));
    BtnValider = new TQxbsSkinButton(zone);
    BtnValider->SetCaption(TexteTraduit("WinConstValider"));

    // The settings as the base holds them.
    FPlusieurs = NombreDEtablissements() > 1;
    {
        // The lookups by rank change the current establishment, which the calls after them read.
        // The braces end the guard's life as soon as the folders are loaded.
        XiPositionGuard position(cadre::Handle(TableEtablissement));
        if (!FPlusieurs) {
            FPrincipal = EtablissementParDefaut();
            EditChemin1Etab->setText(QString::fromStdString(CheminExportSolvaneEtablissement(FPrincipal)));
        } else {
            if (ChercherEtablissementDeRang(0)) {
                FPrincipal = EtablissementCourant();
                LabelEtabPrincipal->setText(QString::fromStdString(LibelleEtablissementCourant()));
                EditCheminPrincipal->setText(QString::fromStdString(CheminExportSolvaneEtablissementCourant()));
                // The single folder has no storage of its own: it is the first establishment's
                // folder, here and in BtnValiderClick.
                Edit1SeulJeu->setText(EditCheminPrincipal->text());
            }
            if (ChercherEtablissementDeRang(1)) {
                FSecondaire = EtablissementCourant();
                LabelEtabSecondaire->setText(QString::fromStdString(LibelleEtablissementCourant()));
                EditCheminSecondaire->setText(QString::fromStdString(CheminExportSolvaneEtablissementCourant()));
            }
        }
    }
    // Both panels are built whatever the number of establishments, because the handlers use the
    // controls of Panel2Etab without testing FPlusieurs. Just one panel stays visible.
    QWidget* panneau = FPlusieurs ? Panel2Etab : Panel1Etab;
    (FPlusieurs ? Panel1Etab : Panel2Etab)->hide();
    panneau->move(0, RadioSave->y() + RadioSave->height() + 10);
    const int32_t yBoutons = panneau->y() + panneau->height() + 5;
    BtnFermer->setGeometry(Largeur - 230, yBoutons, 110, 25);
    BtnValider->setGeometry(Largeur - 115, yBoutons, 105, 25);
    SetClientWidth(Largeur);
    SetClientHeight(yBoutons + 25 + 5);

    const auto& octets = InfosBase().ExportationAutoSolvane;
    // Byte 1 combines the two triggers: 1 is the first box, 2 the second, so 3 ticks both.
    CheckBoxVOK->CocherSansNotification((octets[1] & 1) != 0);
    CheckBoxAbsences->CocherSansNotification((octets[1] & 2) != 0);
    RadioFermeture->CocherSansNotification(octets[2] == 0);
    RadioSave->CocherSansNotification(octets[2] == 1);
    CheckBoxActiver->CocherSansNotification(octets[0] != 0);
    if (FPlusieurs) {
        Radio1Jeu->CocherSansNotification(octets[3] != 0);
        Radio1JeuParEtab->CocherSansNotification(octets[3] == 0);
        // These ticks are not stored: a box is ticked when its establishment has a folder, and
        // unticking it empties that folder on validation.
        CheckBoxPrincipal->CocherSansNotification(!EditCheminPrincipal->text().isEmpty());
        CheckBoxSecondaire->CocherSansNotification(!EditCheminSecondaire->text().isEmpty());
    }
    // The boxes were set without notification, so the enabled states are computed here, once every
    // tick they depend on is in place.
    CheckBoxActiverClick();

    CheckBoxActiver->OnClick = [this](QObject*) { CheckBoxActiverClick(); };
    CheckBoxVOK->OnClick = [this](QObject*) { MettreAJourValider(); };
    CheckBoxAbsences->OnClick = [this](QObject*) { MettreAJourValider(); };
    Radio1Jeu->OnClick = [this](QObject*) { Radio1JeuClick(); };
    Radio1JeuParEtab->OnClick = [this](QObject*) { Radio1JeuClick(); };
    CheckBoxPrincipal->OnClick = [this](QObject*) { CheckBoxPrincipalClick(); };
    CheckBoxSecondaire->OnClick = [this](QObject*) { CheckBoxSecondaireClick(); };
    // Leaves with result 2 and stores nothing; a successful validation ends with 1.
    BtnFermer->OnClick = [this](QObject*) { done(2); };
    BtnValider->OnClick = [this](QObject*) {
        if (BtnValiderClick())
            done(1);
    };
}

// The panels are enabled before Radio1JeuClick runs, because a Qt widget inside a disabled parent
// reports itself disabled and the establishment boxes would then keep their fields closed.
void TFicheExportationAutoSolvane::CheckBoxActiverClick()
{
    const bool actif = CheckBoxActiver->Checked();
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxVOK, CheckBoxAbsences, LabelModification, RadioSave,
                                                      RadioFermeture, Panel1Etab, Panel2Etab})
        w->setEnabled(actif);
    Radio1JeuClick();
    MettreAJourValider();
}

// Serves both radios of group 2 and reads the state of Radio1Jeu alone, so the other one counts as
// its opposite.
void TFicheExportationAutoSolvane::Radio1JeuClick()
{
    const bool unJeu = Radio1Jeu->Checked();
    Edit1SeulJeu->setEnabled(unJeu);
    FParcourir1Jeu->setEnabled(unJeu);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxPrincipal, LabelEtabPrincipal, EditCheminPrincipal,
                                                      FParcourirPrincipal, CheckBoxSecondaire, LabelEtabSecondaire,
                                                      EditCheminSecondaire, FParcourirSecondaire})
        w->setEnabled(!unJeu);
    // The loop has just enabled the fields of both establishments; these calls close again those
    // whose box is unticked.
    if (!unJeu) {
        CheckBoxPrincipalClick();
        CheckBoxSecondaireClick();
    }
}

void TFicheExportationAutoSolvane::CheckBoxPrincipalClick()
{
    // A ticked box is not enough: isEnabled is also false when the single folder is chosen or the
    // whole export is off.
    const bool actif = CheckBoxPrincipal->Checked() && CheckBoxPrincipal->isEnabled();
    EditCheminPrincipal->setEnabled(actif);
    FParcourirPrincipal->setEnabled(actif);
    MettreAJourValider();
}

void TFicheExportationAutoSolvane::CheckBoxSecondaireClick()
{
    const bool actif = CheckBoxSecondaire->Checked() && CheckBoxSecondaire->isEnabled();
    EditCheminSecondaire->setEnabled(actif);
    FParcourirSecondaire->setEnabled(actif);
    MettreAJourValider();
}

// With the export off, validation stays available so that switching it off can be stored. With it
// on, at least one trigger is needed and, for several establishments, either the single folder or
// one ticked box. The paths themselves are not looked at until BtnValiderClick.
void TFicheExportationAutoSolvane::MettreAJourValider()
{
    const bool declencheur = CheckBoxVOK->Checked() || CheckBoxAbsences->Checked();
    const bool etablissements =
        !FPlusieurs || Radio1Jeu->Checked() || CheckBoxPrincipal->Checked() || CheckBoxSecondaire->Checked();
    BtnValider->setEnabled(!CheckBoxActiver->Checked() || (declencheur && etablissements));
}

// True for an existing directory. An empty path is refused without reaching the disk, and the
// error code keeps a file system failure from throwing. The message appears only while the export
// is active, but the answer is false either way.
bool TFicheExportationAutoSolvane::VerifierDossier(const std::string& chemin)
{
    std::error_code e;
    if (!chemin.empty() && std::filesystem::is_directory(chemin, e))
        return true;
    if (CheckBoxActiver->Checked())
        AfficherMessage(true, TraduireCleFormat("FicExportationAutoSolvaneRepInexistant", {chemin}),
                        TraduireCle("FicExportationAutoSolvaneTitreRepInexistant"), true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
    return false;
}

bool TFicheExportationAutoSolvane::BtnValiderClick()
{
    using namespace fic_export_auto;
    XiPositionGuard position(cadre::Handle(TableEtablissement));
    bool resterOuvert = false;
    auto& octets = InfosBase().ExportationAutoSolvane;
    const bool actif = CheckBoxActiver->Checked();
    // An empty folder is taken only where `videAdmis`: no export for that establishment.
    const auto ranger = [&](uint32_t etablissement, const std::string& chemin, bool videAdmis) {
        // The empty case is tested first, so an unticked establishment is cleared without a
        // message. With the export off, a missing folder is neither stored nor blocking: the
        // previous one stays.
        if ((videAdmis && chemin.empty()) || VerifierDossier(chemin))
            ModifierDossier(etablissement, chemin);
        else if (actif)
            resterOuvert = true;
    };
    const auto depuis = [](const TQxbsSkinEdit* champ) { return champ->text().trimmed().toStdString(); };
    if (!FPlusieurs) {
        ranger(FPrincipal, depuis(EditChemin1Etab), false);
    } else {
        const uint8_t unJeu = Radio1Jeu->Checked() ? 1 : 0;
        // Byte 3 is written only with several establishments, the one case where the radios are
        // shown.
        if (octets[3] != unJeu) {
            octets[3] = unJeu;
            MarquerBaseModifiee();
        }
        if (unJeu) {
            ranger(FPrincipal, depuis(Edit1SeulJeu), false);
        } else {
            // An unticked box passes an empty path even if its field still holds text, which
            // removes that establishment's folder.
            ranger(FPrincipal, CheckBoxPrincipal->Checked() ? depuis(EditCheminPrincipal) : std::string(), true);
            ranger(FSecondaire, CheckBoxSecondaire->Checked() ? depuis(EditCheminSecondaire) : std::string(), true);
        }
    }
    // A refused folder returns before the first three bytes are written, so the export is not
    // switched on by this attempt.
    if (resterOuvert)
        return false;
    const std::array<uint8_t, 3> valeurs = {uint8_t(actif ? 1 : 0),
                                            uint8_t((CheckBoxVOK->Checked() ? 1 : 0) | (CheckBoxAbsences->Checked() ? 2 : 0)),
                                            uint8_t(RadioSave->Checked() ? 1 : 0)};
    // The base is marked modified only on a real difference. Both triggers with export on save
    // give 1, 3, 1.
    if (octets[0] != valeurs[0] || octets[1] != valeurs[1] || octets[2] != valeurs[2]) {
        std::copy(valeurs.begin(), valeurs.end(), octets.begin());
        MarquerBaseModifiee();
    }
    return true;
}

// Offers the field's present text as the starting folder and leaves the field as it was when the
// choice is cancelled.
void TFicheExportationAutoSolvane::Parcourir(TQxbsSkinEdit* champ)
{
    champ->selectAll();
    QString dossier = champ->text();
    if (ChoisirRepertoire(this, TexteTraduit("FicExportationAutoSolvaneChoisirRep"), dossier, TexteTraduit("WinConstValider"))) {
        // Gives chosen folders one form: /data/export becomes /data/export/, while a path already
        // ending in a slash is kept.
        if (!dossier.endsWith(QLatin1Char('/')))
            dossier += QLatin1Char('/');
        champ->setText(dossier);
    }
    MettreAJourValider();
}

// The window is created at each call of the command, so it reloads the settings every time. The
// result of exec is ignored because BtnValiderClick has already stored everything.
void InscrireExportationAutoSolvane(std::function<void()>& configurer)
{
    VOK_UNITE_INSCRITE();
    configurer = [] {
        TFicheExportationAutoSolvane fiche;
        fiche.exec();
    };
}
