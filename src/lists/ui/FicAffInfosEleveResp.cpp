/*
 * Shows a student's two guardians and lends the panel that holds them to a host widget, while the
 * page object keeps the state and the handlers. A refresh reads the first selected student and its
 * guardians into FEleve, FResponsable1 and FResponsable2, then fills both frames, the captions and
 * the enabled states from these numbers. The click handlers start from the same numbers, write to
 * the current guardians record and end with a refresh, so the numbers never have to be patched by
 * hand. One page is registered at a time, from the lending to the taking back.
 */
#include "lists/ui/FicAffInfosEleveResp.h"

#include "lists/WinAffEleve.h"
#include "lists/ui/FicAffSaisieInfosResponsable.h"
#include "lists/ui/FrameIdentiteResponsable.h"
#include "lists/ui/WinAffEleve.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ResponsablesEleves.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace page_responsables {

// Set when the panel is lent and null otherwise; the page's destructor clears it too, so it never
// outlives the page it names.
TFicheAffichageInfosEleveResp* Page = nullptr;

} // namespace page_responsables
namespace pgr = page_responsables;

// Only builds and connects the widgets: their contents come from AfficherPageResponsables and
// their places from Disposer, so a new page needs Actualiser.
TFicheAffichageInfosEleveResp::TFicheAffichageInfosEleveResp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FicheAffichageInfosEleveResp"));
    PanelInfosEleveResp = new QWidget(this);
    PanelInfosEleveResp->setObjectName(QStringLiteral("PanelInfosEleveResp"));
    VokPanelResp1 = new QGroupBox(TexteTraduit("FicAffInfosEleveRespPremResp"), PanelInfosEleveResp);
    VokPanelResp1->setObjectName(QStringLiteral("VokPanelResp1"));
    VokPanelResp2 = new QGroupBox(TexteTraduit("FicAffInfosEleveRespSecResp"), PanelInfosEleveResp);
    VokPanelResp2->setObjectName(QStringLiteral("VokPanelResp2"));
    Frame1 = new TFrameIdentiteResponsable(VokPanelResp1);
    Frame2 = new TFrameIdentiteResponsable(VokPanelResp2);
    // The captured tag, 0 or 1, tells BtnResponsableClic which guardian is meant. The caption is a
    // first value that each refresh replaces.
    const auto bouton = [this](const char* nom, int32_t tag) {
        auto* b = new TQxbsSkinButton(PanelInfosEleveResp);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit("FicAffInfosEleveRespCreer"));
        b->OnClick = [this, tag](QObject*) { BtnResponsableClic(tag); };
        return b;
    };
    BtnSaisirResponsable1 = bouton("BtnSaisirResponsable1", 0);
    BtnSaisirResponsable2 = bouton("BtnSaisirResponsable2", 1);
    PanelComboRencontre = new QGroupBox(TexteTraduit("FicAffInfosEleveRespRencParentProf"), PanelInfosEleveResp);
    PanelComboRencontre->setObjectName(QStringLiteral("PanelComboRencontre"));
    CheckBoxRencontre = new QCheckBox(PanelComboRencontre);
    CheckBoxRencontre->setObjectName(QStringLiteral("CheckBoxRencontre"));
    // Qt emits clicked for a user's click but not for setChecked, so the refresh can set the box
    // without writing to the record.
    QObject::connect(CheckBoxRencontre, &QCheckBox::clicked, this, [this] { CheckBoxRencontreMouseUp(); });
    // A change in a frame: the student list shows it.
    const auto apres = [](TFrameIdentiteResponsable*) {
        // A current genre of 0 means that there is no display to refresh.
        if (const uint8_t genre = GenreCourant())
            InfosGenre(genre).Affichage->Actualiser(false);
    };
    Frame1->SurModificationResponsable = apres;
    Frame2->SurModificationResponsable = apres;
}

TFicheAffichageInfosEleveResp::~TFicheAffichageInfosEleveResp()
{
    if (pgr::Page == this)
        pgr::Page = nullptr;
}

void TFicheAffichageInfosEleveResp::AfficherPageResponsables()
{
    // Cleared first, so that an empty selection or a student without a guardians record leaves
    // nothing of the previous student.
    FResponsable1 = FResponsable2 = FEleve = 0;
    bool separees = false;
    // The order matters: the first selected student is made current here, and only then does
    // NumeroEleveCourant give its number.
    if (InfosGenre(4).Selection.Nombre > 0 && EleveSelectionneNumero(1)) {
        FEleve = NumeroEleveCourant();
        CheckBoxRencontre->setText(TexteTraduit("FicAffInfosEleveRespCB").arg(
            QString::fromStdString(NomEleve(FEleve) + " " + PrenomEleve(FEleve))));
        // Without a guardians record both numbers stay 0, the frames are emptied and both buttons
        // offer a creation.
        if (ChercherResponsablesEleve(FEleve)) {
            FResponsable1 = Responsable1Eleve(FEleve);
            FResponsable2 = Responsable2Eleve(FEleve);
            separees = RencontresSepareesEleve(FEleve);
        }
    } else {
        CheckBoxRencontre->setText(TexteTraduit("FicAffInfosEleveRespCB2"));
    }
    Frame1->AfficherResponsable(FResponsable1, FEleve);
    Frame2->AfficherResponsable(FResponsable2, FEleve);
    // Meeting two guardians apart needs two of them: with guardian 1 present and guardian 2 at 0,
    // the box is disabled.
    CheckBoxRencontre->setEnabled(FResponsable1 != 0 && FResponsable2 != 0 && !cadre::ModeConsultation());
    CheckBoxRencontre->setChecked(separees);
    BtnSaisirResponsable1->SetCaption(
        TexteTraduit(FResponsable1 == 0 ? "FicAffInfosEleveRespCreer" : "FicAffInfosEleveRespSupprimer"));
    BtnSaisirResponsable2->SetCaption(
        TexteTraduit(FResponsable2 == 0 ? "FicAffInfosEleveRespCreer" : "FicAffInfosEleveRespSupprimer"));
}

void TFicheAffichageInfosEleveResp::Actualiser()
{
    AfficherPageResponsables();
    // Read after AfficherPageResponsables, which has just set FEleve. Disposer comes last because
    // the heights depend on which guardians are present.
    const bool actifs = FEleve != 0 && !cadre::ModeConsultation();
    BtnSaisirResponsable1->setEnabled(actifs);
    BtnSaisirResponsable2->setEnabled(actifs);
    Disposer();
}

void TFicheAffichageInfosEleveResp::BtnResponsableClic(int32_t tag)
{
    if (FEleve == 0 || cadre::ModeConsultation())
        return;
    // With tag 1, ici is guardian 2 and autre is guardian 1. Whether ici is 0 decides between an
    // entry and a removal.
    const uint32_t ici = tag == 0 ? FResponsable1 : FResponsable2;
    const uint32_t autre = tag == 0 ? FResponsable2 : FResponsable1;
    if (ici == 0) {
        SaisieResponsable saisie;
        // The entry comes before any creation of the guardians record, so an entry that gives 0
        // leaves no empty record behind. The search or the creation then makes current the record
        // that the setters below write to.
        const uint32_t r = SaisirResponsable(saisie);
        if (r != 0 && (ChercherResponsablesEleve(FEleve) || CreerResponsablesEleve(FEleve))) {
            // The first guardian of a student receives its letters; a second one does not.
            if (tag == 0) {
                ModifierResponsable1ConvoqueCourant(autre == 0);
                ModifierResponsable1ResponsablesEleveCourant(r);
            } else {
                ModifierResponsable2ConvoqueCourant(autre == 0);
                ModifierResponsable2ResponsablesEleveCourant(r);
            }
        }
    } else if (AfficherMessage(true, TraduireCle("FicAffInfosEleveRespConfirmerSuppressionResp"), "", 0,
                               BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0, 0, true) == ResultatMessage::Oui) {
        // Alone with this student the guardian goes; shared with a brother or sister it is only unlinked.
        DetacherResponsableDeEleve(FEleve, tag + 1);
    }
    // Also reached when the entry or the removal was declined. It reads the guardian numbers
    // again, since neither branch above updates them.
    Actualiser();
    if (const uint8_t genre = GenreCourant())
        InfosGenre(genre).Affichage->Actualiser(false);
}

void TFicheAffichageInfosEleveResp::CheckBoxRencontreMouseUp()
{
    // The search is more than a test: it makes current the record that the setters below change.
    if (FEleve == 0 || !ChercherResponsablesEleve(FEleve))
        return;
    const bool separees = CheckBoxRencontre->isChecked();
    ModifierRencontresSepareesCourant(separees);
    // Ticking the box marks each guardian present as convoked, since each comes to a separate
    // meeting. Clearing it leaves those marks as they are.
    if (separees) {
        if (FResponsable1 != 0)
            ModifierResponsable1ConvoqueCourant(true);
        if (FResponsable2 != 0)
            ModifierResponsable2ConvoqueCourant(true);
    }
    Actualiser();
}

void TFicheAffichageInfosEleveResp::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    Disposer();
}

void TFicheAffichageInfosEleveResp::Disposer()
{
    QWidget* hote = PanelInfosEleveResp->parentWidget();
    // The width follows the host up to 640: a host of 500 gives 500, a host of 900 gives 640.
    const int32_t largeur = std::min(640, hote != nullptr ? hote->width() : width());
    // An absent guardian counts for 500. Both groups take the greater height, which keeps the two
    // buttons level: 420 and an absent guardian give 500, so groups of 525.
    const int32_t h1 = FResponsable1 != 0 ? Frame1->HauteurNecessaire(false) : 500;
    const int32_t h2 = FResponsable2 != 0 ? Frame2->HauteurNecessaire(false) : 500;
    const int32_t hFrame = std::max(h1, h2);
    // For a width of 640, the left group is 317 wide and the right one starts at 323 and is 317
    // wide, which leaves a gap of 6.
    const int32_t demi = largeur / 2;
    const int32_t hBouton = 25;
    VokPanelResp1->setGeometry(0, 0, demi - 3, hFrame + 25);
    VokPanelResp2->setGeometry(demi + 3, 0, largeur - demi - 3, hFrame + 25);
    Frame1->setGeometry(5, 18, VokPanelResp1->width() - 10, hFrame);
    Frame2->setGeometry(5, 18, VokPanelResp2->width() - 10, hFrame);
    // The buttons belong to the panel, not to the groups, hence the offset by the group's x.
    // QRect's bottom() is the last row inside: for a group of 525 it is 524, so the button starts
    // at 531.
    BtnSaisirResponsable1->setGeometry(VokPanelResp1->x() + 5, VokPanelResp1->geometry().bottom() + 7, 120, hBouton);
    BtnSaisirResponsable2->setGeometry(VokPanelResp2->x() + 5, VokPanelResp2->geometry().bottom() + 7, 120, hBouton);
    PanelComboRencontre->setGeometry(0, BtnSaisirResponsable1->geometry().bottom() + 6, largeur, 50);
    CheckBoxRencontre->setGeometry(5, 20, largeur - 10, 20);
    PanelInfosEleveResp->resize(largeur, PanelComboRencontre->geometry().bottom() + 6);
}

TFicheAffichageInfosEleveResp* PageResponsables() { return pgr::Page; }

void PreterPageResponsables(QWidget* panel)
{
    // A panel that already holds the page is left alone, without a refresh.
    if (panel == nullptr || (pgr::Page != nullptr && pgr::Page->PanelInfosEleveResp->parentWidget() == panel))
        return;
    ReprendrePageResponsables();
    pgr::Page = new TFicheAffichageInfosEleveResp;
    // In Qt a change of parent hides the widget, hence the show() that follows. Actualiser comes
    // last because Disposer measures the host's width.
    pgr::Page->PanelInfosEleveResp->setParent(panel);
    pgr::Page->PanelInfosEleveResp->move(0, 0);
    pgr::Page->PanelInfosEleveResp->show();
    pgr::Page->Actualiser();
}

void ReprendrePageResponsables()
{
    // The lent panel belongs to the host meanwhile: it goes with the page, whose frames it holds.
    if (pgr::Page != nullptr && pgr::Page->PanelInfosEleveResp->parentWidget() != pgr::Page)
        delete pgr::Page->PanelInfosEleveResp;
    // Once lent, the panel is no longer a child of the page, so deleting the page alone would
    // leave it in the host.
    delete pgr::Page;
    pgr::Page = nullptr;
}

void ActualiserPageResponsables()
{
    if (pgr::Page != nullptr)
        pgr::Page->Actualiser();
}
