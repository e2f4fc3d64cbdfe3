/*
 * Runs an optimisation of one resource's timetable from a modal window and shows its progress. The
 * settings go straight into the shared placement context, which the solver also receives, so
 * nothing is copied over at launch. A run narrows the extraction marks on the course table to the
 * resource's courses, calls the solver synchronously, then puts the earlier marks back. Stopping
 * is cooperative: the window raises an interruption flag in the context and stays open until the
 * solver returns.
 */
#include "placement/ui/FicMinOp.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinAffRessource.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/optimiser/OptimisationPasses.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/WinOptim.h"
#include "placement/solver/ContextePlacement.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_min_op {

constexpr int32_t Marge = 8;
// The position in this array is both the combo's item index and the value stored in
// OrdrePriorites, so reordering the keys would change the meaning of the stored priorities.
constexpr std::array<const char*, 3> Criteres = {"FicMinOpjourneeLibres", "FicMinOpTrous", "FicMinOpCoursIsoles"};

// Holds a non-owning pointer, returned by reference so that showEvent can set it and hideEvent or
// the destructor can clear it.
TFicheMinOptimisation*& Fiche()
{
    static TFicheMinOptimisation* fiche = nullptr;
    return fiche;
}

} // namespace fic_min_op
namespace fmo = fic_min_op;

// Lengths are counted in QString's UTF-16 units, not in bytes of the UTF-8 input. A name of 25
// units comes back unchanged; one of 26 becomes 23 units plus the ellipsis, 24 in all.
std::string NomCourtRessource(const std::string& nom)
{
    const QString texte = QString::fromStdString(nom);
    if (texte.size() <= 25)
        return nom;
    return (texte.left(23) + QStringLiteral("…")).toStdString();
}

TFicheMinOptimisation::TFicheMinOptimisation(uint8_t genre, uint32_t ressource, QWidget* owner)
    : TQxSkinFormArrondie(owner), FGenre(genre), FRessource(ressource)
{
    setObjectName(QStringLiteral("FicheMinOptimisation"));
    SetCaption(TexteTraduit("FicMinOpCaption"));
    QWidget* zone = ZoneClient();
    const bool professeur = genre == GenreRessource::Professeur;
    FTitre = new QLabel(zone);
    FTitre->setGeometry(fmo::Marge, fmo::Marge, 300, 20);
    FTitre->setAlignment(Qt::AlignCenter);
    FLabelPasse = new QLabel(TexteTraduit("FicMinOpLabelPasse"), zone);
    FLabelPasse->setGeometry(fmo::Marge, 34, 300, 18);
    auto* qualite = new QLabel(TexteTraduit("FicMinOpLabelQualite1"), zone);
    qualite->setGeometry(fmo::Marge, 58, 200, 18);
    FLabelPourRessource = new QLabel(TexteTraduit(professeur ? "FicMinOpClasses" : "FicMinOpProfesseurs"), zone);
    FLabelPourRessource->setGeometry(fmo::Marge, 76, 200, 18);
    FEditQualite = new TQxbsSkinEdit(zone);
    FEditQualite->setGeometry(214, 64, 50, 20);
    // textEdited fires only for the user's typing, so the setText in showEvent does not write the
    // tolerance back.
    connect(FEditQualite, &QLineEdit::textEdited, this, [this] { EditQualiteChange(); });
    connect(FEditQualite, &QLineEdit::returnPressed, this, [this] { FBtnOptimiser->setFocus(); });

    auto* groupe = new TQxSkinGroupBox(zone);
    groupe->SetCaption(TexteTraduit("FicMinOpGroupPriorite"));
    groupe->setGeometry(fmo::Marge, 100, 300, 98);
    const auto& priorites = ContextePlacement().Fenetres.Optimisation.OrdrePriorites;
    for (int32_t rang = 0; rang < 3; ++rang) {
        auto* combo = new TQxbsSkinComboBox(groupe);
        combo->setGeometry(12, 20 + 25 * rang, 276, 20);
        for (const char* cle : fmo::Criteres)
            combo->addItem(" " + TexteTraduit(cle));
        combo->setCurrentIndex(std::min<int>(priorites[size_t(rang)], 2));
        // activated is emitted only on a user's choice, so the setCurrentIndex calls made by
        // ComboPrioriteChange do not call it again.
        connect(combo, &QComboBox::activated, this, [this, rang] { ComboPrioriteChange(rang); });
        FCombos[size_t(rang)] = combo;
    }
    FCheckInit = new TQxSkinCheckBox(zone);
    FCheckInit->SetCaption(TexteTraduit("FicMinOpCheckInit"));
    FCheckInit->setGeometry(fmo::Marge, 206, 300, 18);
    FJauge = new TQxbsSkinGauge(zone);
    FJauge->setGeometry(fmo::Marge, 230, 300, 16);
    FJauge->SetMinValue(0);
    FJauge->SetMaxValue(100);
    FBtnOptimiser = new TQxbsSkinButton(zone);
    FBtnOptimiser->SetCaption(TexteTraduit("FicMinOpBtnOptimiser"));
    FBtnOptimiser->setGeometry(fmo::Marge, 254, 146, 26);
    FBtnOptimiser->OnClick = [this](QObject*) { Optimiser(); };
    FBtnFermer = new TQxbsSkinButton(zone);
    FBtnFermer->SetCaption(TexteTraduit("FicMinOpFermer"));
    FBtnFermer->setGeometry(162, 254, 146, 26);
    FBtnFermer->OnClick = [this](QObject*) { Fermer(); };
    SetClientWidth(316);
    SetClientHeight(288);
}

TFicheMinOptimisation::~TFicheMinOptimisation()
{
    if (fmo::Fiche() == this)
        fmo::Fiche() = nullptr;
}

void TFicheMinOptimisation::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    fmo::Fiche() = this;
    // The returned list is dropped here, so these marks outlast the display; Optimiser later finds
    // them among the courses already extracted and restores them after its run.
    ExtraireCoursRessource();
    FEditQualite->setText(QString::number(ContextePlacement().Resolution.PerteQualiteToleree));
    std::string nom;
    NomRessource(FGenre, FRessource, 0, nom, 0);
    FTitre->setText(QString::fromStdString(NomCourtRessource(nom)));
    FJauge->SetValue(0);
}

void TFicheMinOptimisation::hideEvent(QHideEvent* e)
{
    TQxSkinFormArrondie::hideEvent(e);
    if (fmo::Fiche() == this)
        fmo::Fiche() = nullptr;
    // Cleared before the statistics are recomputed, so that the recalculation runs with the
    // measure off.
    ContextePlacement().Resolution.MesureOptimisation = false;
    RecalculerStatistiques(ContextePlacement());
}

// Marks the resource's courses over the active period's weeks and returns only the record numbers
// whose mark it changed. Courses already extracted are left out of the result, which is empty when
// there is no course table.
std::vector<uint32_t> TFicheMinOptimisation::ExtraireCoursRessource()
{
    std::vector<uint32_t> changes;
    TCours* c = TableCoursCourante();
    if (!c)
        return changes;
    XiPositionGuard garde(c);
    DrapeauxRelations drapeaux;
    ParcourirCoursDeRessourceParStatuts(FGenre, FRessource, TousStatutsCours, SemainesPeriodeActive(), drapeaux, [&] {
        TCours* cc = TableCoursCourante();
        if (cc->Parente != ParenteCours::Pere && !cc->EstExtrait) {
            cc->EstExtrait = 1;
            XiModifier(cc);
            changes.push_back(XiNumeroCourant(cc));
        }
        return 0;
    });
    return changes;
}

// Swaps two priorities. From 0, 1, 2, choosing criterion 2 in the first combo gives the third
// combo the former 0, hence 2, 1, 0. Choosing the criterion already held changes nothing.
void TFicheMinOptimisation::ComboPrioriteChange(int32_t rang)
{
    auto& p = ContextePlacement().Fenetres.Optimisation.OrdrePriorites;
    const uint8_t nouveau = uint8_t(std::clamp(FCombos[size_t(rang)]->currentIndex(), 0, 2));
    const uint8_t ancien = p[size_t(rang)];
    // The combo that held the criterion takes the former one: the three stay a permutation.
    for (size_t i = 0; i < 3; ++i)
        if (int32_t(i) != rang && p[i] == nouveau) {
            p[i] = ancien;
            FCombos[i]->setCurrentIndex(ancien);
        }
    p[size_t(rang)] = nouveau;
}

// Accepts a comma or a point as decimal separator and drops the fraction: "2,7" gives 2. Empty or
// unreadable text and negative numbers give 0, while the typed text stays as it is.
void TFicheMinOptimisation::EditQualiteChange()
{
    bool ok = false;
    const double valeur = FEditQualite->text().trimmed().replace(',', '.').toDouble(&ok);
    ContextePlacement().Resolution.PerteQualiteToleree = ok ? std::max(int32_t(valeur), 0) : 0;
}

void TFicheMinOptimisation::Optimiser()
{
    if (FEnCours)
        return;
    ContextePlacement().Placement.ReinitialiserFamilleDeplaces = FCheckInit->Checked();
    FBtnOptimiser->setEnabled(false);
    for (auto* combo : FCombos)
        combo->setEnabled(false);
    FEditQualite->setEnabled(false);
    FCheckInit->setEnabled(false);
    ContextePlacement().Resolution.OptimiserProfesseurs = FGenre == GenreRessource::Professeur;
    // Only the resource's courses take part: every other course leaves the extraction for the run.
    std::vector<uint32_t> sortis;
    if (TCours* c = TableCoursCourante()) {
        XiPositionGuard garde(c);
        const uint32_t n = NombreCours();
        // Ascending record numbers leave sortis sorted, which the binary_search after the run
        // relies on.
        for (uint32_t i = 1; i <= n; ++i)
            if (XiLireArticle(c, i) && c->EstExtrait) {
                c->EstExtrait = 0;
                XiModifier(c);
                sortis.push_back(i);
            }
    }
    // All marks have just been cleared, so entres also includes the resource's courses that were
    // extracted before; those appear in both lists.
    const std::vector<uint32_t> entres = ExtraireCoursRessource();
    FBtnFermer->SetCaption(TexteTraduit("FicMinOpInterrompre"));
    FEnCours = true;
    // Fermer and reject leave this flag true. Without the reset, an earlier stop would still be
    // read after this run as an interruption.
    ContextePlacement().Calcul.CalculInterrompu = false;
    PreparerResolution(ContextePlacement(), true);
    ResoudreEchecs(ContextePlacement(), SemainesPeriodeActive(), 0, 0);
    FEnCours = false;
    const bool interrompu = ContextePlacement().Calcul.CalculInterrompu;
    FBtnFermer->SetCaption(TexteTraduit("FicMinOpFermer"));
    // Launching again is offered only after an interrupted run; the other inputs come back in both
    // cases.
    FBtnOptimiser->setEnabled(interrompu);
    for (auto* combo : FCombos)
        combo->setEnabled(true);
    FEditQualite->setEnabled(true);
    FCheckInit->setEnabled(true);
    FBtnFermer->setFocus();
    if (TCours* c = TableCoursCourante()) {
        XiPositionGuard garde(c);
        // Restores the earlier extraction. With 3 and 7 marked before and 7 and 9 belonging to the
        // resource, 9 is unmarked, 7 is kept because it is in sortis, and the next loop marks 3
        // again.
        for (uint32_t i : entres)
            if (!std::binary_search(sortis.begin(), sortis.end(), i) && XiLireArticle(c, i)) {
                c->EstExtrait = 0;
                XiModifier(c);
            }
        for (uint32_t i : sortis)
            if (XiLireArticle(c, i) && !c->EstExtrait) {
                c->EstExtrait = 1;
                XiModifier(c);
            }
    }
    // The hook is optional and is called only when set, after the marks are restored.
    if (const auto& absences = CrochetsDuCalcul().AppliquerToutesLesAbsences)
        absences();
}

// One button serves to stop and to close. During a run it only raises the flag, and another click
// is needed to close once the solver has returned.
void TFicheMinOptimisation::Fermer()
{
    ContextePlacement().Calcul.CalculInterrompu = true;
    if (!FEnCours)
        accept();
}

void TFicheMinOptimisation::AfficherPasse(const std::string& texte)
{
    FLabelPasse->setText(QString::fromStdString(texte));
    FJauge->SetValue(0);
}

void TFicheMinOptimisation::AfficherProgression(uint32_t traites, uint32_t optimisables)
{
    // The product is made in 64 bits so that large counts cannot overflow. 3 out of 8 gives 37; a
    // zero total gives 0, avoiding the division, and the result is capped at 100.
    FJauge->SetValue(optimisables == 0 ? 0 : int32_t(std::min<uint64_t>(uint64_t(traites) * 100 / optimisables, 100)));
}

// During a run this asks for a stop instead of closing, since Optimiser still uses the window's
// widgets when the solver returns.
void TFicheMinOptimisation::reject()
{
    if (FEnCours) {
        ContextePlacement().Calcul.CalculInterrompu = true;
        return;
    }
    TQxSkinFormArrondie::reject();
}

void TFicheMinOptimisation::closeEvent(QCloseEvent* e)
{
    // A close event during a run is ignored without raising the interruption flag, so the
    // calculation carries on.
    if (FEnCours) {
        e->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(e);
}

TFicheMinOptimisation* FicheMinOptimisation() { return fmo::Fiche(); }

void OptimiserRessourceAffichee(uint8_t genre, uint32_t ressource)
{
    // The window lives on the stack: exec blocks until it closes, then it is destroyed with its
    // child widgets.
    TFicheMinOptimisation fiche(genre, ressource);
    fiche.exec();
}
