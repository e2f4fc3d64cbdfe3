/*
 * Presents the data kinds of an import as dependent tick boxes and turns them into a bit mask. The
 * controls must be built before the defaults are applied, because the defaults run the click
 * handlers to bring the dependent boxes into line. From then on each click re-evaluates what
 * depends on it, and the mask is read from the boxes once the dialog is confirmed.
 */
#include "exchange/sts/ui/FrameChoixImportSTSWEB.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/gfx/TexteTraduit.h"

#include <QtWidgets/QLabel>

#include <memory>

TFrameChoixImportSTSWEB::TFrameChoixImportSTSWEB(QWidget* owner, TQxbsSkinData* skin) : TQxSkinFrame(owner, skin) {}

TFrameChoixImportSTSWEB::~TFrameChoixImportSTSWEB() = default;

void TFrameChoixImportSTSWEB::ConstruireControles()
{
    resize(360, 190);
    LabelExplication = new QLabel(TexteTraduit("FrameChoixImportSTSWEBExplication"), this);
    LabelExplication->setWordWrap(true);
    LabelExplication->setGeometry(10, 8, 340, 34);
    auto caseACocher = [](QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur) {
        auto* c = new TQxSkinCheckBox(parent);
        c->SetCaption(TexteTraduit(cle));
        c->setGeometry(x, y, largeur, 20);
        return c;
    };
    CheckMEF = caseACocher(this, "FrameChoixImportSTSWEBMEF", 16, 48, 150);
    CheckEnseignant = caseACocher(this, "FrameChoixImportSTSWEBEnseignants", 16, 72, 150);
    CheckClasse = caseACocher(this, "FrameChoixImportSTSWEBClasses", 16, 96, 150);
    // The groups go with the classes: the user never sees their box.
    CheckGroupes = caseACocher(this, "FrameChoixImportSTSWEBGroupes", 180, 96, 150);
    CheckGroupes->hide();
    // This box carries its own tick, so the services have two separate states: enabled (isEnabled)
    // and ticked (CBChecked). ChoixDonnees requires both.
    CheckServices = new TQxSkinCheckBoxGroupBox(this);
    CheckServices->SetCaption(TexteTraduit("FrameChoixImportSTSWEBServices"));
    CheckServices->setGeometry(10, 122, 340, 60);
    CheckAvecEnseignants = caseACocher(CheckServices, "FrameChoixImportSTSWEBAvecEnseignants", 14, 28, 310);
    CheckClasse->OnClick = [this](QObject*) { CheckClasseClick(); };
    CheckGroupes->OnClick = [this](QObject*) { CheckGroupesClick(); };
    CheckEnseignant->OnClick = [this](QObject*) { CheckEnseignantClick(); };
    CheckServices->SetOnCBClick([this](QObject*) { CheckServicesCBClick(); });
}

void TFrameChoixImportSTSWEB::ApresConstruction()
{
    // Confirming without touching anything gives 1 + 2 + 4 + 8 + 16 = 31: everything except the
    // teachers of the services. The groups' bit comes from CheckClasseClick, which copies the
    // classes' tick.
    CheckMEF->SetChecked(true);
    CheckEnseignant->SetChecked(true);
    CheckClasse->SetChecked(true);
    CheckServices->SetCBChecked(true);
    CheckAvecEnseignants->SetChecked(false);
    // The handlers run whether or not a box changed (a box may start ticked).
    CheckClasseClick();
    CheckEnseignantClick();
    CheckServicesCBClick();
    CheckServices->SetBorderWidth(0);
}

void TFrameChoixImportSTSWEB::ActiverServices(bool actif)
{
    CheckServices->SetEnabled(actif);
    CheckServicesSurActivation();
}

void TFrameChoixImportSTSWEB::CheckClasseClick()
{
    ActiverServices(CheckClasse->Checked() || CheckGroupes->Checked());
    const bool groupes = CheckClasse->Checked();
    CheckGroupes->setEnabled(groupes);
    CheckGroupes->SetChecked(groupes);
    // Needed again after the groups have followed the classes. When the classes are unticked, the
    // groups are still ticked at the first call, which leaves the services enabled; only this one
    // sees both unticked and disables them.
    ActiverServices(CheckClasse->Checked() || CheckGroupes->Checked());
}

void TFrameChoixImportSTSWEB::CheckGroupesClick()
{
    // Same rule as for the classes: either one is enough to keep the services available.
    ActiverServices(CheckGroupes->Checked() || CheckClasse->Checked());
}

void TFrameChoixImportSTSWEB::CheckEnseignantClick()
{
    // Losing any of the three conditions also clears the tick, so unticking the teachers and
    // ticking them again brings the box back enabled but empty.
    const bool actif = CheckEnseignant->Checked() && CheckServices->isEnabled() && CheckServices->CBChecked();
    CheckAvecEnseignants->setEnabled(actif);
    if (!actif && CheckAvecEnseignants->Checked())
        CheckAvecEnseignants->SetChecked(false);
}

void TFrameChoixImportSTSWEB::CheckServicesCBClick()
{
    // Only the enabled state changes here. A tick survives while the services are unticked, and
    // ChoixDonnees leaves it out of the mask meanwhile.
    CheckAvecEnseignants->setEnabled(CheckServices->CBChecked() &&
                                     (CheckClasse->Checked() || CheckGroupes->Checked()) && CheckEnseignant->Checked());
}

void TFrameChoixImportSTSWEB::CheckServicesSurActivation()
{
    CheckAvecEnseignants->setEnabled(CheckEnseignant->Checked());
}

uint8_t TFrameChoixImportSTSWEB::ChoixDonnees() const
{
    uint8_t choix = 0;
    if (CheckMEF->Checked())
        choix |= 1;
    if (CheckEnseignant->Checked())
        choix |= 2;
    if (CheckClasse->Checked())
        choix |= 4;
    if (CheckGroupes->Checked())
        choix |= 8;
    // The last bit is tested only inside this block, so it never appears without the services'
    // bit. For example, MEF, classes, groups and services without teachers give 1 + 4 + 8 + 16 =
    // 29.
    if (CheckServices->isEnabled() && CheckServices->CBChecked()) {
        choix |= 16;
        if (CheckAvecEnseignants->Checked())
            choix |= 32;
    }
    return choix;
}

bool ChoisirDonneesImportSTSWEB(uint8_t& choix)
{
    std::unique_ptr<TQxSkinBoiteDeDialogue> boite(
        new TQxSkinBoiteDeDialogue(nullptr, {QxBYes, QxBCancel}, TexteTraduit("ImportExportTitreChoixDonnees"),
                                   ClasseCadre<TFrameChoixImportSTSWEB>()));
    // The cast holds because the dialog was given this very class for its frame. The frame is used
    // only while `boite` is alive.
    auto* cadre = static_cast<TFrameChoixImportSTSWEB*>(boite->Cadre());
    if (TQxbsSkinButton* importer = boite->Bouton(QxBYes))
        importer->SetCaption(TexteTraduit("ImportExportBoutonImporter"));
    boite->AjusterTailleAuCadre();
    // Any answer but the import button leaves `choix` as the caller set it.
    if (boite->Executer() != ResultatModal(QxBYes))
        return false;
    choix = cadre->ChoixDonnees();
    return true;
}
