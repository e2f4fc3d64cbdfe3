/*
 * Edits the fonts of a timetable report in place: four accessors reach the font settings inside
 * the report, and the handlers of the lists write a name or a size through them, then call
 * PropagerPolice so that the report adjusts its fonts. Initialiser binds the report and has to run
 * before a choice can have an effect; the handlers ignore choices made without one. Sizes are
 * carried by row number, a row being the size less 1, and a wanted size and its minimum can pull
 * each other along.
 */
#include "printing/timetables/ui/FrameImpressionEmploiPolice.h"

#include "controls/skin/QxSkinPanel.h"
#include "controls/base/VclPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "printing/ImpressionImprimable.h"
#include "printing/ImpressionOptions.h"
#include "printing/VCLPrint.h"
#include "printing/grids/WinImprimableEmploi.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <string>
#include <vector>

namespace frame_imp_emploi_police {

// The size lists have rows 0 to 19 for the sizes 1 to 20; filling, showing and reading them all
// depend on this one limit.
constexpr int32_t TailleMaxListe = 20;

QString LibellePoliceCadre(const char* cle)
{
    return TexteTraduit(cle) + QStringLiteral(" :");
}

// The size of a list's row (the row is the size less 1); 0 for none.
int32_t TailleDeLigne(int32_t index)
{
    // Row 0 gives 1 and row 19 gives 20; -1, which is no selection, and 20 give 0, which the
    // handlers take as nothing to do.
    return index >= 0 && index < TailleMaxListe ? index + 1 : 0;
}

} // namespace frame_imp_emploi_police

TFrameImpEmploiPolice::TFrameImpEmploiPolice(QWidget* owner, TQxbsSkinData* skin) : TQxSkinFrame(owner, skin) {}

TFrameImpEmploiPolice::~TFrameImpEmploiPolice() = default;

void TFrameImpEmploiPolice::ConstruireControles()
{
    resize(330, 192);
    QxSkinPanel1 = new TQxSkinPanel(this);
    QxSkinPanel1->SetBevelOuter(TBevelCut::bvNone);
    FixerAlignement(QxSkinPanel1, TAlign::alClient);
    const auto label = [this](int32_t x, int32_t y, int32_t largeur, bool gras = false) {
        auto* l = new QLabel(QxSkinPanel1);
        l->setGeometry(x, y + 2, largeur, 15);
        if (gras) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    const auto liste = [this](int32_t x, int32_t y, int32_t largeur, void (TFrameImpEmploiPolice::*handler)(int32_t)) {
        auto* c = new TQxbsSkinComboBox(QxSkinPanel1);
        c->setGeometry(x, y, largeur, 19);
        c->setEditable(false);
        // The handler is a member pointer, so one lambda serves all the lists. activated is not
        // emitted by setCurrentIndex, so showing a size or moving the paired list does not run a
        // handler.
        connect(c, &QComboBox::activated, this, [this, handler](int index) { (this->*handler)(index); });
        return c;
    };
    LabelPoliceNom = label(6, 4, 90);
    ComboBoxNomPolice = liste(100, 4, 220, &TFrameImpEmploiPolice::ComboBoxNomPoliceChange);
    LabelPoliceTaille = label(6, 28, 314, true);
    LabelPoliceSouhaitee = label(16, 48, 80);
    ComboBoxTaillePolice = liste(100, 48, 48, &TFrameImpEmploiPolice::ComboBoxTaillePoliceChange);
    LabelPoliceAutorisee = label(168, 48, 90);
    ComboBoxTailleMinPolice = liste(262, 48, 48, &TFrameImpEmploiPolice::ComboBoxTailleMinPoliceChange);
    LabelPoliceTailleTitreDeGrille = label(6, 72, 314, true);
    LabelPoliceSouhaiteeTitreDeGrille = label(16, 92, 80);
    ComboBoxTaillePoliceTitreDeGrille = liste(100, 92, 48, &TFrameImpEmploiPolice::ComboBoxTaillePoliceTitreDeGrilleChange);
    LabelPoliceAutoriseeTitreDeGrille = label(168, 92, 90);
    ComboBoxTailleMinPoliceTitreDeGrille =
        liste(262, 92, 48, &TFrameImpEmploiPolice::ComboBoxTailleMinPoliceTitreDeGrilleChange);
    LabelPoliceAutreTaille = label(6, 116, 314, true);
    LabelPoliceInfosCompl = label(16, 134, 200);
    LabelPolicePiedDeGrille = label(16, 148, 140);
    ComboBoxTaillePoliceInfosEtPiedDeGrille =
        liste(262, 140, 48, &TFrameImpEmploiPolice::ComboBoxTaillePoliceInfosEtPiedDeGrilleChange);
    LabelPolicePiedDePage = label(16, 166, 140);
    ComboBoxTaillePolicePiedDePage = liste(262, 166, 48, &TFrameImpEmploiPolice::ComboBoxTaillePolicePiedDePageChange);
    QStringList tailles;
    // A single digit gets a leading space to make it as long as two digits. The size is read from
    // the row and not from this text, so the rows have to run from 1 without gaps.
    for (int32_t t = 1; t <= frame_imp_emploi_police::TailleMaxListe; ++t)
        tailles.append(t < 10 ? QStringLiteral(" %1").arg(t) : QString::number(t));
    for (TQxbsSkinComboBox* c : {ComboBoxTaillePolice, ComboBoxTailleMinPolice, ComboBoxTaillePoliceTitreDeGrille,
                                 ComboBoxTailleMinPoliceTitreDeGrille, ComboBoxTaillePoliceInfosEtPiedDeGrille,
                                 ComboBoxTaillePolicePiedDePage})
        c->addItems(tailles);
}

// Gives the report's own settings and not a copy, so a write through the reference changes the
// report. It dereferences FRapport, as do the three accessors below, so the pointer has to be set
// before the call.
TPoliceImpression& TFrameImpEmploiPolice::PoliceCours() const
{
    return FRapport->ImprimableEmploi().Options().Police;
}

TPoliceImpression& TFrameImpEmploiPolice::PoliceTitre() const
{
    return FRapport->ImprimableEmploi().Options().RenduTitre.Police;
}

// One font serves both the additional information and the foot of the grid, which share a single
// list.
TPoliceImpression& TFrameImpEmploiPolice::PoliceInfos() const
{
    return FRapport->ImprimableEmploi().Options().PoliceCommentaire;
}

// This font is held by the options of the report itself, while the other three are in those of its
// ImprimableEmploi.
TPoliceImpression& TFrameImpEmploiPolice::PolicePied() const
{
    return FRapport->Options().PolicePied;
}

// Keeps the address of the report, which has to outlive the use of this frame. The names are
// filled in before AfficherPolices looks for the current one, and PropagerPolice comes last so
// that the report is adjusted even when the user changes nothing.
void TFrameImpEmploiPolice::Initialiser(TRapportEmploi& rapport)
{
    FRapport = &rapport;
    using frame_imp_emploi_police::LibellePoliceCadre;
    LabelPoliceNom->setText(LibellePoliceCadre("FicImpressionEmploiNom"));
    LabelPoliceTaille->setText(LibellePoliceCadre("FicImpressionEmploiPoliceTailleUtiliseeDansCours"));
    LabelPoliceSouhaitee->setText(LibellePoliceCadre("FicImpressionEmploiPoliceSouhaitee"));
    LabelPoliceAutorisee->setText(LibellePoliceCadre("FicImpressionEmploiPoliceMinimale"));
    LabelPoliceTailleTitreDeGrille->setText(LibellePoliceCadre("FicImpressionEmploiPoliceTitreDeGrille"));
    LabelPoliceSouhaiteeTitreDeGrille->setText(LibellePoliceCadre("FicImpressionEmploiPoliceSouhaitee"));
    LabelPoliceAutoriseeTitreDeGrille->setText(LibellePoliceCadre("FicImpressionEmploiPoliceMinimale"));
    LabelPoliceAutreTaille->setText(LibellePoliceCadre("FicImpressionEmploiPoliceAutreTaille"));
    // No colon is added here: the text runs on into the next label, which ends with it, and the
    // two stand beside the same list.
    LabelPoliceInfosCompl->setText(TexteTraduit("FicImpressionEmploiPoliceInfoCompl") + QLatin1Char(' ') +
                                   TexteTraduit("FicImpressionEmploiEt"));
    LabelPoliceInfosCompl->setToolTip(TexteTraduit("FicImpressionEmploiPoliceHintInfoCompl"));
    LabelPolicePiedDeGrille->setText(LibellePoliceCadre("FicImpressionEmploiPolicePiedDeGrille2"));
    LabelPolicePiedDePage->setText(LibellePoliceCadre("FicImpressionEmploiPolicePiedDePage"));
    RemplirPolices();
    AfficherPolices();
    PropagerPolice();
}

void TFrameImpEmploiPolice::RemplirPolices()
{
    std::vector<std::string> polices = VokPrinter().Fonts();
    // std::unique removes only equal neighbours, so the sort has to come first; it also gives the
    // list its order. Arial, Times, Arial becomes Arial, Times.
    std::sort(polices.begin(), polices.end());
    polices.erase(std::unique(polices.begin(), polices.end()), polices.end());
    ComboBoxNomPolice->Vider();
    for (const std::string& p : polices)
        ComboBoxNomPolice->addItem(QString::fromStdString(p));
}

void TFrameImpEmploiPolice::AfficherPolices()
{
    if (FRapport == nullptr)
        return;
    ComboBoxNomPolice->setCurrentIndex(ComboBoxNomPolice->IndiceTexte(QString::fromStdString(PoliceCours().Nom)));
    const auto montrer = [](TQxbsSkinComboBox* c, int32_t taille) {
        // Size 8 selects row 7. A size outside 1 to 20 selects nothing, and showing it this way
        // does not change it in the report.
        c->setCurrentIndex(taille >= 1 && taille <= frame_imp_emploi_police::TailleMaxListe ? taille - 1 : -1);
    };
    montrer(ComboBoxTaillePolice, PoliceCours().TailleSouhaitee);
    montrer(ComboBoxTailleMinPolice, PoliceCours().TailleMin);
    montrer(ComboBoxTaillePoliceTitreDeGrille, PoliceTitre().TailleSouhaitee);
    montrer(ComboBoxTailleMinPoliceTitreDeGrille, PoliceTitre().TailleMin);
    montrer(ComboBoxTaillePoliceInfosEtPiedDeGrille, PoliceInfos().TailleSouhaitee);
    montrer(ComboBoxTaillePolicePiedDePage, PolicePied().TailleSouhaitee);
}

void TFrameImpEmploiPolice::PropagerPolice()
{
    if (FRapport != nullptr)
        FRapport->AjusterPolices();
}

void TFrameImpEmploiPolice::ComboBoxNomPoliceChange(int32_t index)
{
    if (FRapport == nullptr || index < 0 || index >= ComboBoxNomPolice->count())
        return;
    // Only the font from PoliceCours gets the name here, before the report adjusts its fonts.
    PoliceCours().Nom = ComboBoxNomPolice->itemText(index).toStdString();
    PropagerPolice();
}

void TFrameImpEmploiPolice::ComboBoxTaillePoliceChange(int32_t index)
{
    const int32_t s = frame_imp_emploi_police::TailleDeLigne(index);
    if (FRapport == nullptr || s == 0)
        return;
    TPoliceImpression& p = PoliceCours();
    p.TailleSouhaitee = s;
    // The minimum may not exceed the wanted size: with 10 wanted and a minimum of 8, choosing 6
    // brings the minimum down to 6. Both lists have the same rows, so index fits the other one
    // too.
    if (s < p.TailleMin) {
        p.TailleMin = s;
        ComboBoxTailleMinPolice->setCurrentIndex(index);
    }
    PropagerPolice();
}

// Applies the same rule from the other side: with 8 wanted and a minimum of 5, choosing a minimum
// of 11 raises the wanted size to 11. souhaitee has to be the list of the same font, or it would
// show a size that the report does not hold.
void TFrameImpEmploiPolice::ChangerMinimum(TPoliceImpression& police, TQxbsSkinComboBox* souhaitee, int32_t index)
{
    const int32_t m = frame_imp_emploi_police::TailleDeLigne(index);
    if (FRapport == nullptr || m == 0)
        return;
    police.TailleMin = m;
    if (police.TailleSouhaitee < m) {
        police.TailleSouhaitee = m;
        souhaitee->setCurrentIndex(index);
    }
    PropagerPolice();
}

void TFrameImpEmploiPolice::ComboBoxTailleMinPoliceChange(int32_t index)
{
    // This test cannot be left to ChangerMinimum, because PoliceCours() dereferences FRapport
    // while the arguments are evaluated.
    if (FRapport != nullptr)
        ChangerMinimum(PoliceCours(), ComboBoxTaillePolice, index);
}

void TFrameImpEmploiPolice::ComboBoxTailleMinPoliceTitreDeGrilleChange(int32_t index)
{
    if (FRapport != nullptr)
        ChangerMinimum(PoliceTitre(), ComboBoxTaillePoliceTitreDeGrille, index);
}

void TFrameImpEmploiPolice::ChangerTailleSecondaire(TPoliceImpression& police, int32_t index)
{
    // FRapport needs no test here, since the callers take the font from it after testing it
    // themselves.
    const int32_t s = frame_imp_emploi_police::TailleDeLigne(index);
    if (s == 0)
        return;
    police.TailleSouhaitee = s;
    // The minimum follows only when the size is below half of it plus one, in integer division:
    // with a minimum of 8 the limit is 5, so choosing 5 leaves 8 and choosing 4 brings it down to
    // 4.
    if (s < police.TailleMin / 2 + 1)
        police.TailleMin = s;
    PropagerPolice();
}

void TFrameImpEmploiPolice::ComboBoxTaillePoliceTitreDeGrilleChange(int32_t index)
{
    if (FRapport != nullptr)
        ChangerTailleSecondaire(PoliceTitre(), index);
}

void TFrameImpEmploiPolice::ComboBoxTaillePoliceInfosEtPiedDeGrilleChange(int32_t index)
{
    if (FRapport != nullptr)
        ChangerTailleSecondaire(PoliceInfos(), index);
}

void TFrameImpEmploiPolice::ComboBoxTaillePolicePiedDePageChange(int32_t index)
{
    if (FRapport != nullptr)
        ChangerTailleSecondaire(PolicePied(), index);
}

void TFrameImpEmploiPolice::resizeEvent(QResizeEvent* e)
{
    TQxSkinFrame::resizeEvent(e);
    // The panel has no layout manager here; its alClient alignment is applied again at each
    // resize, once the base class has handled the event.
    AlignerEnfants(this, rect());
}
