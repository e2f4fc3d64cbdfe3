/*
 * Lets the user enter the head count of a structure either class by class or as one global number,
 * in a frame placed inside an OK/Cancel dialog. Filling the frame builds one label and field per
 * service of the structure, sorts them, lays them out and then picks the mode from the stored
 * count, where -1 stands for entry by class. The two radio buttons enable one side and disable the
 * other, and saving reads the mode back from that enabled state. Nothing is written to the base
 * before OK.
 */
#include "forecast/ui/FicEffectifStructureClassePrev.h"

#include "forecast/tables/WinClassePrev.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace fic_effectif_structure_classe_prev {

constexpr int32_t LargeurEdit = 30, HauteurEdit = 17;

std::string TitreEffectifStructure(uint32_t structure)
{
    // The name is taken while the discipline's record is current; the title gets an empty name if
    // that record is not reached.
    const std::string discipline = cadre::SurArticle(TableDiscipline, DisciplineStructure(structure),
                                                     std::string(), [](void*) { return NomDisciplineCourante(); });
    return TraduireCleFormat("FicEffectifStructureClassePrevTitre",
                             {LibelleMatiere(MatiereStructure(structure)), discipline});
}

} // namespace fic_effectif_structure_classe_prev
namespace fesc = fic_effectif_structure_classe_prev;

TEffectifParClassePrev::TEffectifParClassePrev(QWidget* parent, uint32_t service)
    : Etiquette(new QLabel(parent)), Saisie(new TQxbsSkinNumericEdit(parent)), Service(service)
{
    Saisie->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Saisie->MinValue = 0;
    Saisie->MaxValue = 9999;
    AffecterLibelle(QString::fromStdString(
        TraduireCleFormat("FicEffectifStructureClassePrevClasse", {NomClassePrev(ClassePrevServiceClassePrev(service))})));
    // A negative stored count is shown as 0, the lowest value the field accepts.
    AffecterValeur(std::max(0, EffectifServiceClassePrev(service)));
}

// The field holds a floating-point value, so it is rounded rather than truncated.
int32_t TEffectifParClassePrev::Valeur() const { return int32_t(std::lround(Saisie->Value())); }
void TEffectifParClassePrev::AffecterValeur(int32_t valeur) { Saisie->SetValue(valeur); }
QString TEffectifParClassePrev::Libelle() const { return Etiquette->text(); }
// The label is resized with its text because the layout aligns the fields on the widest label.
void TEffectifParClassePrev::AffecterLibelle(const QString& texte)
{
    Etiquette->setText(texte);
    Etiquette->adjustSize();
}

TFrameEffectifStructureClassePrev::TFrameEffectifStructureClassePrev(QWidget* owner, TQxbsSkinData* skin)
    : TQxSkinFrame(owner, skin)
{
    LabelEffectifParClasse = ControleNomme<QLabel>(this, "LabelEffectifParClasse");
    LabelEffectifGlobal = ControleNomme<QLabel>(this, "LabelEffectifGlobal");
    RBParClasse = ControleNomme<TQxSkinRadioButton>(this, "RBParClasse");
    RBGlobal = ControleNomme<TQxSkinRadioButton>(this, "RBGlobal");
    EditGlobal = ControleNomme<TQxbsSkinNumericEdit>(this, "EditGlobal");
    EditGlobal->MinValue = 0;
    EditGlobal->MaxValue = 9999;
    // The filter makes Enter move to the next field; each class field gets the same one when it is
    // created.
    EditGlobal->installEventFilter(this);
    for (TQxSkinRadioButton* rb : {RBParClasse, RBGlobal})
        rb->OnClick = [this](QObject*) { RBEffectifClick(); };
}

TFrameEffectifStructureClassePrev::~TFrameEffectifStructureClassePrev() = default;

// Must run before the frame's size or mode is used, since both are settled here.
void TFrameEffectifStructureClassePrev::Remplir(uint32_t structure)
{
    FStructure = structure;
    FLignes.clear();
    PourChaqueServiceDeStructure(structure, [this](uint32_t service) {
        auto ligne = std::make_unique<TEffectifParClassePrev>(this, service);
        // Connected after the constructor has put in the starting value, so filling does not
        // recompute the total for each line; it is computed once further down.
        connect(ligne->Saisie, &QLineEdit::textChanged, this, [this] { ActualiserTotal(); });
        ligne->Saisie->installEventFilter(this);
        FLignes.push_back(std::move(ligne));
        return false;
    });
    // Sorted before the layout, which follows this order for both positions and tab order, as does
    // the list of class names below. Equal labels keep the order in which the services came.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const auto& a, const auto& b) {
        return ComparerChainesSansCasse(a->Libelle().toStdString(), b->Libelle().toStdString()) < 0;
    });
    RBParClasse->SetCaption(TexteTraduit("FicEffectifStructureClassePrevSaisieParClasse"));
    RBGlobal->SetCaption(TexteTraduit("FicEffectifStructureClassePrevSaisieGlobale"));
    std::string classes;
    for (const auto& l : FLignes)
        classes += (classes.empty() ? "" : ",") + NomClassePrev(ClassePrevServiceClassePrev(l->Service));
    LabelEffectifGlobal->setText(
        QString::fromStdString(TraduireCleFormat("FicEffectifStructureClassePrevEffectifAlignement", {classes})));
    LabelEffectifGlobal->adjustSize();
    ActualiserTotal();
    EditGlobal->SetValue(std::max(0, EffectifStructure(structure)));
    // Placed after all the texts are set and the total label resized, because the positions come
    // from the controls' sizes.
    Disposer();
    const bool parClasse = EffectifSaisiStructure(structure) == -1;
    // Both buttons are set silently and the handler is then called once, so it never sees a
    // half-updated pair.
    RBParClasse->CocherSansNotification(parClasse);
    RBGlobal->CocherSansNotification(!parClasse);
    RBEffectifClick();
}

// The mode is the enabled state of the global field itself. Disabling that field for any other
// reason would make saving take the class-by-class path.
bool TFrameEffectifStructureClassePrev::ModeGlobal() const { return EditGlobal->isEnabled(); }

// Disabled fields keep their values, so switching back and forth loses nothing that was typed.
void TFrameEffectifStructureClassePrev::RBEffectifClick()
{
    EditGlobal->setEnabled(RBGlobal->Checked());
    for (const auto& l : FLignes)
        l->Saisie->setEnabled(RBParClasse->Checked());
}

// Adds up the class fields whichever mode is active: 24 and 26 give 50. The global field is left
// alone.
void TFrameEffectifStructureClassePrev::ActualiserTotal()
{
    int32_t total = 0;
    for (const auto& l : FLignes)
        total += l->Valeur();
    LabelEffectifParClasse->setText(
        QString::fromStdString(TraduireCleFormat("FicEffectifStructureClassePrevTotal", {total})));
    LabelEffectifParClasse->adjustSize();
}

bool TFrameEffectifStructureClassePrev::Enregistrer()
{
    // In global mode the class fields are ignored, even if they were changed before switching.
    if (ModeGlobal())
        return ModifierEffectifStructure(FStructure, int32_t(std::lround(EditGlobal->Value())));
    bool fait = true;
    for (const auto& l : FLignes)
        fait = ModifierEffectifServiceClassePrevDeNumero(l->Service, l->Valeur()) && fait;
    // Set again even when already at -1, so that the number of structures follows the new class counts.
    return ModifierEffectifStructure(FStructure, -1) && fait;
}

// Returning true consumes the key, so Enter does not go on to the field or the dialog and cannot
// validate the entry early. Other keys follow the normal path.
bool TFrameEffectifStructureClassePrev::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TQxSkinFrame::eventFilter(objet, evenement);
}

void TFrameEffectifStructureClassePrev::Disposer()
{
    RBParClasse->adjustSize();
    RBGlobal->adjustSize();
    RBParClasse->move(4, 5);
    // The widest label sets one common left edge for the fields: at 80 pixels wide, they all start
    // at 139.
    int32_t largeurLibelles = 0;
    for (const auto& l : FLignes)
        largeurLibelles = std::max(largeurLibelles, l->Etiquette->width());
    int32_t y = RBParClasse->height() + 10;
    // Links the tab order from the first radio button through each class field to the global part;
    // without services it goes straight from one radio button to the other.
    QWidget* precedent = RBParClasse;
    for (const auto& l : FLignes) {
        l->Etiquette->move(54, y);
        l->Saisie->setGeometry(largeurLibelles + 59, y, fesc::LargeurEdit, fesc::HauteurEdit);
        y += std::max(l->Etiquette->height(), fesc::HauteurEdit) + 5;
        setTabOrder(precedent, l->Saisie);
        precedent = l->Saisie;
    }
    LabelEffectifParClasse->move(8, y);
    y += LabelEffectifParClasse->height() + 10;
    RBGlobal->move(4, y);
    y += RBGlobal->height() + 5;
    LabelEffectifGlobal->move(54, y);
    EditGlobal->setGeometry(LabelEffectifGlobal->x() + LabelEffectifGlobal->width() + 5, y, fesc::LargeurEdit,
                            fesc::HauteurEdit);
    setTabOrder(precedent, RBGlobal);
    setTabOrder(RBGlobal, EditGlobal);
    QRect etendue;
    // Direct children only, since their geometry is relative to this frame; deeper widgets use
    // other coordinates.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        etendue = etendue.united(w->geometry());
    // QRect::right() is the last pixel inside, so + 9 leaves a margin of 8. A right edge at 299
    // gives 308, raised to the minimum of 400; beyond 700 by 600 the frame stops growing.
    resize(std::clamp(etendue.right() + 9, 400, 700), std::clamp(etendue.bottom() + 9, 200, 600));
}

bool SaisirEffectifStructure(uint32_t structure)
{
    // A read-only base takes no head count.
    if (ModeConsultation() || !StructureClassePrevExiste(structure))
        return false;
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    const QString titre = QString::fromStdString(fesc::TitreEffectifStructure(structure));
    TQxSkinBoiteDeDialogue boite(nullptr, {QxBOK, QxBCancel}, titre,
                                 ClasseCadre<TFrameEffectifStructureClassePrev>(), skin ? skin() : nullptr);
    boite.SetCaption(titre);
    auto* cadre = qobject_cast<TFrameEffectifStructureClassePrev*>(boite.Cadre());
    if (cadre == nullptr)
        return false;
    // Filled before the dialog takes its client size from the frame, which only gets its final
    // size during the filling.
    cadre->Remplir(structure);
    boite.SetClientWidth(cadre->width());
    boite.SetClientHeight(cadre->height());
    boite.Executer();
    if (ResultatModal(boite.BoutonPresse()) != ResultatModal(QxBOK))
        return false;
    // False can therefore mean a refusal, a cancel or a failed write; in the last case some class
    // counts may already be saved.
    return cadre->Enregistrer();
}
