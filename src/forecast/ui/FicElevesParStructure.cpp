/*
 * Runs the modal dialog that edits the two default head counts held by InfosBase.
 * SaisirElevesParStructure builds a box around the frame, fills its texts and values, places the
 * controls by their measured sizes, and passes the two numbers to AppliquerElevesParStructure only
 * after OK. The frame's constructor sets what does not depend on the base, so it needs that
 * function to become a usable form. InscrireFicElevesParStructure puts the function in a hook of
 * the subject list, which can then open the dialog through it.
 */
#include "forecast/ui/FicElevesParStructure.h"

#include "forecast/tables/WinAffPrevisionElevesParStructure.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "lists/ui/WinAffMatiere.h"
#include "settings/InfosBase.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_eleves_par_structure {

constexpr int32_t LargeurEdit = 40, HauteurEdit = 19;

} // namespace fic_eleves_par_structure
namespace feps = fic_eleves_par_structure;

TFrameElevesParStructure::TFrameElevesParStructure(QWidget* owner, TQxbsSkinData* skin) : TQxSkinFrame(owner, skin)
{
    setObjectName(QStringLiteral("FrameElevesParStructure"));
    LabelMessage = ControleNomme<QLabel>(this, "LabelMessage");
    LabelEffectifClasse = ControleNomme<QLabel>(this, "LabelEffectifClasse");
    LabelEffectifReduit = ControleNomme<QLabel>(this, "LabelEffectifReduit");
    EditEffectifClasse = ControleNomme<TQxbsSkinNumericEdit>(this, "EditEffectifClasse");
    EditEffectifReduit = ControleNomme<TQxbsSkinNumericEdit>(this, "EditEffectifReduit");
    // The bounds are in place before SaisirElevesParStructure calls SetValue on either field.
    for (TQxbsSkinNumericEdit* e : {EditEffectifClasse, EditEffectifReduit}) {
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->MinValue = 0;
        e->MaxValue = 999;
        e->resize(feps::LargeurEdit, feps::HauteurEdit);
    }
    setTabOrder(EditEffectifClasse, EditEffectifReduit);
}

TFrameElevesParStructure::~TFrameElevesParStructure() = default;

bool SaisirElevesParStructure()
{
    // A read-only base keeps its defaults.
    if (cadre::ModeConsultation())
        return false;
    // The skin hook may be unset: it is tested before the call, and a null skin is passed in that
    // case.
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    const QString titre = TexteTraduit("FicElevesParStructureTitre");
    TQxSkinBoiteDeDialogue boite(nullptr, {QxBOK, QxBCancel}, titre, ClasseCadre<TFrameElevesParStructure>(),
                                 skin ? skin() : nullptr);
    boite.SetCaption(titre);
    // The frame is reached through the box and is not deleted here; the pointer is used only while
    // `boite` is alive.
    auto* cadre = qobject_cast<TFrameElevesParStructure*>(boite.Cadre());
    if (cadre == nullptr)
        return false;
    cadre->LabelEffectifClasse->setText(TexteTraduit("FicElevesParStructureEffectifPourClasse"));
    cadre->LabelEffectifReduit->setText(TexteTraduit("FicElevesParStructureEffectifReduit"));
    cadre->LabelMessage->setText(TexteTraduit("FicElevesParStructureSaisissez"));
    cadre->EditEffectifClasse->SetValue(InfosBase().EffectifClasseParDefaut);
    cadre->EditEffectifReduit->SetValue(InfosBase().EffectifReduitParDefaut);
    // The message above, each label with its field on its right.
    cadre->LabelMessage->adjustSize();
    cadre->LabelMessage->move(10, 10);
    // The size must be adjusted before this is read. A message 16 pixels high placed at 10 has its
    // bottom at 25, so the first field starts at 37.
    int32_t haut = cadre->LabelMessage->geometry().bottom() + 12;
    // The wider label sets one common column for both fields: labels of 90 and 120 pixels put both
    // fields at x = 140.
    int32_t largeurLibelles = 0;
    for (QLabel* l : {cadre->LabelEffectifClasse, cadre->LabelEffectifReduit}) {
        l->adjustSize();
        largeurLibelles = std::max(largeurLibelles, l->width());
    }
    for (auto [l, e] : {std::pair{cadre->LabelEffectifClasse, cadre->EditEffectifClasse},
                        std::pair{cadre->LabelEffectifReduit, cadre->EditEffectifReduit}}) {
        l->move(10, haut + 2);
        e->move(20 + largeurLibelles, haut);
        haut += feps::HauteurEdit + 8;
    }
    cadre->resize(std::max(cadre->LabelMessage->geometry().right(), 20 + largeurLibelles + feps::LargeurEdit) + 12,
                  haut + 4);
    // The box takes its client size from the frame, so this comes after the frame's own resize.
    boite.SetClientWidth(cadre->width());
    boite.SetClientHeight(cadre->height());
    cadre->EditEffectifClasse->setFocus();
    boite.Executer();
    if (ResultatModal(boite.BoutonPresse()) != ResultatModal(QxBOK))
        return false;
    // A field takes its typed value on leaving: each leaves now, whether it held the keyboard or not.
    for (TQxbsSkinNumericEdit* e : {cadre->EditEffectifClasse, cadre->EditEffectifReduit}) {
        // sendEvent runs the handler before it returns, so the values read below are up to date; a
        // posted event would come too late. It does not take ownership, hence the event on the
        // stack.
        QFocusEvent sortie(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(e, &sortie);
    }
    return AppliquerElevesParStructure(cadre->EditEffectifClasse->Value(), cadre->EditEffectifReduit->Value());
}

void InscrireFicElevesParStructure()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaListeMatieresUI().SaisirElevesParStructure = SaisirElevesParStructure;
}
