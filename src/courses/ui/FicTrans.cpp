/*
 * Edits the table returned by TableTransformation() in a modal window, then transforms the
 * selected courses or, for a forecast service, just closes with result 1. Clicks on cells and on
 * the up-down buttons reach the row edits, which write straight into the table and finish in
 * ActualiserTotauxTransformation; that method recomputes the totals, decides whether Valider is
 * enabled and repaints the list. The split state lives outside the table, in FDedoublees, a sorted
 * vector of line indexes. As edits are written at once, Annuler closes the window without undoing
 * them.
 */
#include "courses/ui/FicTrans.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/WinTrans.h"
#include "courses/ui/FicheCours.h"
#include "framework/base/Crochets.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinExtra.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_trans {
namespace {

// The columns: tick, count, "de cours", duration, frequency, split.
constexpr int32_t Largeurs[6] = {30, 30, 105, 50, 135, 135};
constexpr int32_t HauteurBoutons = 18, LargeurBoutons = 16;

const QImage& CocheVerte()
{
    static const QImage image = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    return image;
}

// Never below 1, so a duration of one step stays valid even when the base gives no places per day.
uint32_t PasParJour()
{
    return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
}

// Does nothing while the hook has not been installed.
void ActualiserListeCourante()
{
    if (const auto& a = CrochetsDeLExtraction().ActualiserListeCours)
        a();
}

} // namespace
} // namespace fic_trans
namespace ftr = fic_trans;

// The table must be filled before the window is built: the rows and their buttons are made here
// once, from its size at that moment.
TFicheTransformerCours::TFicheTransformerCours(const TServiceTransformation* service, QWidget* parent)
    : TQxSkinFormArrondie(parent, nullptr,
                          CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr,
                          TexteTraduit("FictransDistribuer"))
{
    setObjectName(QStringLiteral("FicheTransformerCours"));
    setModal(true);
    // The service is copied, so the caller's structure need not outlive the window. Without split
    // duration the sixth column is not created and the split state cannot be changed.
    if (service != nullptr) {
        FPrevision = true;
        FService = *service;
        FAvecDedoublement = service->DureeDedoublee > 0;
    }
    QWidget* zone = ZoneClient();
    const int32_t colonnes = FAvecDedoublement ? 6 : 5;
    // Five columns give 2 + 30 + 30 + 105 + 50 + 135 = 352; the split column brings it to 487.
    int32_t largeurListe = 2;
    for (int32_t c = 0; c < colonnes; ++c)
        largeurListe += ftr::Largeurs[c];

    auto* explication = new QLabel(TexteTraduit("FicTransExplicationLigne"), zone);
    explication->setObjectName(QStringLiteral("Label1"));
    explication->setWordWrap(true);
    explication->setGeometry(8, 6, largeurListe, 34);
    auto* chaque = new QLabel(TexteTraduit("FicTransTransformationDeChaqueCours"), zone);
    chaque->setObjectName(QStringLiteral("Label2"));
    chaque->setGeometry(8, 42, largeurListe, 18);

    FListe = new TQxSkinListe(zone);
    FListe->setObjectName(QStringLiteral("ListeTransformerCours"));
    FListe->Liste()->SetFixedRows(0);
    FListe->Liste()->SetVokOptions(SansSelection);
    for (int32_t c = 0; c < colonnes; ++c)
        FListe->AjouterColonne(
            std::to_string(c + 1), ftr::Largeurs[c], nullptr, nullptr,
            [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerCellule(l, colonne, ligne, rect);
            },
            nullptr, std::string());
    FListe->OnMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        if (b != Qt::LeftButton)
            return;
        // The list counts its fixed rows, the table does not. There are none here, but the
        // subtraction keeps the row a table index if some are added.
        const TListCoord c = FListe->Liste()->CelluleAuPoint(x, y);
        CliquerCellule(c.X, c.Y - FListe->Liste()->FixedRows());
    };
    // The up-down buttons are widgets laid over the viewport, not part of the drawn cells, so they
    // have to be moved each time the list scrolls.
    FListe->OnTopLeftChanged = [this](QObject*) { PlacerBoutons(); };
    const size_t lignes = TableTransformation().size();
    FListe->InitialiserLignes(int32_t(lignes), 0, 0);
    // A short table still gets 60 pixels; a long one stops at 420 and scrolls.
    const int32_t hauteurListe = std::clamp(FListe->HauteurNecessaire(), 60, 420);
    FListe->setGeometry(8, 62, largeurListe + 20, hauteurListe);
    // The buttons are pushed in row order, so a position in FNombres or FDurees is also the line
    // index. BoutonsLigne and PlacerBoutons rely on this.
    for (size_t i = 0; i < lignes; ++i) {
        for (int32_t sorte = 0; sorte < 2; ++sorte) {
            auto* b = new TQxbsSkinUpDown(FListe->Liste()->viewport());
            b->setObjectName(QString::fromLatin1(sorte == 0 ? "BtnUpDownNombre%1" : "BtnDuree%1").arg(i + 1));
            b->OnClick = [this, i, sorte](QObject*, bool haut) {
                sorte == 0 ? ChangerNombre(i, haut) : ChangerDuree(i, haut);
            };
            (sorte == 0 ? FNombres : FDurees).push_back(b);
        }
    }

    const int32_t yTotal = 62 + hauteurListe + 8;
    auto* duree = new QLabel(TexteTraduit("FicTransCoursDUneDureeTotaleDe"), zone);
    duree->setObjectName(QStringLiteral("Label3"));
    FTotalCours = new QLabel(zone);
    FTotalCours->setObjectName(QStringLiteral("PanelTotalCours"));
    FTotalCours->setGeometry(8, yTotal, 40, 22);
    FTotalCours->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    duree->setGeometry(52, yTotal, 220, 22);
    FTotalHeures = new QLabel(zone);
    FTotalHeures->setObjectName(QStringLiteral("PanelTotalHeures"));
    FTotalHeures->setGeometry(276, yTotal, 80, 22);

    // The list starts at 8 and is largeurListe + 20 wide, which leaves 8 pixels on its right: with
    // five columns it ends at 380 in a window of 388.
    const int32_t largeur = largeurListe + 36;
    FAnnuler = new TQxbsSkinButton(zone);
    FAnnuler->setObjectName(QStringLiteral("Annuler"));
    FAnnuler->SetCaption(TexteTraduit("FictransAnnuler"));
    FAnnuler->setGeometry(largeur - 8 - 2 * 104, yTotal + 32, 100, 25);
    DonnerRoleDialogue(*FAnnuler, TBoutonDialogue::Abandonner);
    FAnnuler->OnClick = [this](QObject*) {
        if (FValider->isEnabled())
            FValider->setEnabled(false);
        ftr::ActualiserListeCourante();
        done(2);
    };
    FValider = new TQxbsSkinButton(zone);
    FValider->setObjectName(QStringLiteral("Valider"));
    FValider->SetCaption(TexteTraduit("FictransTransformer"));
    FValider->setGeometry(largeur - 8 - 104, yTotal + 32, 100, 25);
    FValider->OnClick = [this](QObject*) { ValiderClick(); };
    SetClientWidth(largeur);
    SetClientHeight(yTotal + 32 + 25 + 8);
    PlacerBoutons();
    // Must follow the creation of both total labels and both buttons, which it uses without
    // testing them.
    ActualiserTotauxTransformation();
}

TFicheTransformerCours::~TFicheTransformerCours() = default;

// Kind 0 gives the count buttons, any other value the duration buttons; a row outside the table
// gives null.
TQxbsSkinUpDown* TFicheTransformerCours::BoutonsLigne(size_t ligne, int32_t sorte) const
{
    const std::vector<TQxbsSkinUpDown*>& v = sorte == 0 ? FNombres : FDurees;
    return ligne < v.size() ? v[ligne] : nullptr;
}

void TFicheTransformerCours::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    // The course sheet would stand over the lines.
    CacherFicheCours();
    PlacerBoutons();
}

void TFicheTransformerCours::PlacerBoutons()
{
    // The count buttons at the left of column 3, the duration buttons at the left of column 5; the rows
    // scrolled out of sight hide theirs.
    for (size_t i = 0; i < FNombres.size(); ++i) {
        const QRect c3 = FListe->RectangleCellule(2, int32_t(i) + FListe->Liste()->FixedRows());
        const QRect c5 = FListe->RectangleCellule(4, int32_t(i) + FListe->Liste()->FixedRows());
        // A row cut by the bottom edge hides its buttons as well, since its bottom has to fit in
        // the viewport.
        const bool visible = c3.isValid() && !c3.isEmpty() && c3.bottom() <= FListe->Liste()->viewport()->height();
        FNombres[i]->setVisible(visible);
        FDurees[i]->setVisible(visible);
        // Centred in the row: a height of 24 gives an offset of (24 - 18) / 2 = 3, and a row lower
        // than the button gives 0. Both cells are on the same row, so one y serves for both.
        const int32_t y = c3.top() + std::max(0, (c3.height() - ftr::HauteurBoutons) / 2);
        FNombres[i]->setGeometry(c3.left() + 2, y, ftr::LargeurBoutons, ftr::HauteurBoutons);
        FDurees[i]->setGeometry(c5.left() + 4, y, ftr::LargeurBoutons, ftr::HauteurBoutons);
    }
}

void TFicheTransformerCours::DessinerCellule(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    const std::vector<TLigneTransformation>& t = TableTransformation();
    const int32_t i = ligne - liste->FixedRows();
    if (p == nullptr || i < 0 || size_t(i) >= t.size())
        return;
    const TLigneTransformation& l = t[size_t(i)];
    const bool cochee = l.Cochee != 0;
    p->save();
    // A ticked line is drawn green on white, an unticked one black on a slightly darkened base.
    p->fillRect(rect, cochee ? QColor(Qt::white) : liste->palette().color(QPalette::Base).darker(104));
    p->setPen(cochee ? QColor(0, 128, 0) : QColor(Qt::black));
    QRect texte = rect;
    QString chaine;
    switch (colonne) {
    case 0:
        if (cochee) {
            const QImage& coche = ftr::CocheVerte();
            p->drawImage(rect.left() + (rect.width() - coche.width()) / 2, rect.top() + (rect.height() - coche.height()) / 2,
                         coche);
        }
        break;
    case 1: chaine = QString::number(l.Nombre); break;
    case 2:
        texte.setLeft(rect.left() + ftr::LargeurBoutons + 6);
        chaine = TexteTraduit("FicTransDeCours");
        break;
    case 3: chaine = QString::fromStdString(TOutilDuree::NombreDePasEnChaine(double(l.Duree))); break;
    case 4:
        texte.setLeft(rect.left() + ftr::LargeurBoutons + 8);
        chaine = TexteTraduit(l.Quinzaine != 0 ? "FicTransEnQuinzaine" : "FicTransHebdomadaire");
        break;
    case 5:
        // The binary search is correct only while FDedoublees stays sorted.
        chaine = TexteTraduit(std::binary_search(FDedoublees.begin(), FDedoublees.end(), size_t(i)) ? "FicTransDedoublement"
                                                                                                  : "FicTransClasseEntiere");
        break;
    default: break;
    }
    if (!chaine.isEmpty())
        DessinerTexteCellule(*p, texte, 0, 3, chaine, colonne == 1 ? DT_RIGHT | DT_SINGLELINE : DT_LEFT | DT_SINGLELINE);
    p->restore();
}

// A click outside the lines or on a disabled window is ignored. Whatever the column, a handled
// click ends by clearing the list's selection.
void TFicheTransformerCours::CliquerCellule(int32_t colonne, int32_t ligne)
{
    if (ligne < 0 || size_t(ligne) >= TableTransformation().size() || !isEnabled())
        return;
    const size_t i = size_t(ligne);
    switch (colonne) {
    case 0: BasculerCoche(i); break;
    case 1: {
        // At most two digits, typed over the cell.
        TVokStringList* l = FListe->Liste();
        std::string texte = std::to_string(TableTransformation()[i].Nombre);
        TypeToucheDeValidation touche{};
        if (SaisirNombre(l->viewport(), TypeDonnee::Entier, l->RectangleCellule(1, ligne + l->FixedRows()), "99", false,
                         true, true, nullptr, touche, texte, false)) {
            bool lu = false;
            const int32_t n = QString::fromStdString(texte).trimmed().toInt(&lu);
            // Text that is not a whole number is dropped here; a number outside 1 to 99 is dropped
            // by FixerNombre.
            if (lu)
                FixerNombre(i, n);
        }
        break;
    }
    case 3: {
        TVokStringList* l = FListe->Liste();
        const QRect cellule = l->RectangleCellule(3, ligne + l->FixedRows());
        // The duration chooser is given the cell in screen coordinates, so the rectangle is mapped
        // from the viewport first.
        const QRect ecran(l->viewport()->mapToGlobal(cellule.topLeft()), cellule.size());
        const int32_t d = TSaisie::ChoisirDuree(TexteTraduit("FicTransTansformerPlusieurs"), 1, false, nullptr, {}, ecran,
                                                -1, int32_t(TableTransformation()[i].Duree), int32_t(ftr::PasParJour()));
        // -1 means that no duration was chosen, and the line keeps its own.
        if (d != -1)
            FixerDuree(i, d);
        break;
    }
    case 4: BasculerQuinzaine(i); break;
    case 5:
        if (FAvecDedoublement)
            BasculerDedoublement(i);
        break;
    default: break;
    }
    FListe->ViderSelection();
}

void TFicheTransformerCours::BasculerCoche(size_t ligne)
{
    std::vector<TLigneTransformation>& t = TableTransformation();
    if (ligne >= t.size())
        return;
    t[ligne].Cochee = t[ligne].Cochee != 0 ? 0 : 1;
    ActualiserTotauxTransformation();
}

void TFicheTransformerCours::BasculerQuinzaine(size_t ligne)
{
    std::vector<TLigneTransformation>& t = TableTransformation();
    if (ligne >= t.size())
        return;
    t[ligne].Quinzaine = t[ligne].Quinzaine != 0 ? 0 : 1;
    t[ligne].Cochee = 1;
    ActualiserTotauxTransformation();
}

void TFicheTransformerCours::BasculerDedoublement(size_t ligne)
{
    std::vector<TLigneTransformation>& t = TableTransformation();
    if (ligne >= t.size())
        return;
    // lower_bound finds either the line itself or the place where it belongs, so the vector stays
    // sorted and without a second copy: {1, 4} toggled on 3 becomes {1, 3, 4}, and toggled again
    // returns to {1, 4}.
    const auto p = std::lower_bound(FDedoublees.begin(), FDedoublees.end(), ligne);
    if (p != FDedoublees.end() && *p == ligne)
        FDedoublees.erase(p);
    else
        FDedoublees.insert(p, ligne);
    t[ligne].Cochee = 1;
    ActualiserTotauxTransformation();
}

void TFicheTransformerCours::ChangerNombre(size_t ligne, bool plus)
{
    std::vector<TLigneTransformation>& t = TableTransformation();
    if (ligne >= t.size())
        return;
    // Computed in signed 64 bits so that going below zero is seen as negative instead of wrapping.
    // At a limit the method leaves at once, and the line is not ticked.
    const int64_t n = int64_t(t[ligne].Nombre) + (plus ? 1 : -1);
    if (n < 1 || n > 99)
        return;
    t[ligne].Nombre = uint32_t(n);
    t[ligne].Cochee = 1;
    ActualiserTotauxTransformation();
}

void TFicheTransformerCours::ChangerDuree(size_t ligne, bool plus)
{
    std::vector<TLigneTransformation>& t = TableTransformation();
    if (ligne >= t.size())
        return;
    // Unlike the count, the tick is set before the range test: pressing down on a duration of 1
    // leaves the duration alone but still ticks the line.
    t[ligne].Cochee = 1;
    const int64_t d = int64_t(t[ligne].Duree) + (plus ? 1 : -1);
    if (d >= 1 && d <= int64_t(ftr::PasParJour()))
        t[ligne].Duree = uint32_t(d);
    ActualiserTotauxTransformation();
}

void TFicheTransformerCours::FixerNombre(size_t ligne, int64_t nombre)
{
    std::vector<TLigneTransformation>& t = TableTransformation();
    // A refused value changes nothing, not even the tick.
    if (ligne >= t.size() || nombre < 1 || nombre > 99)
        return;
    t[ligne].Nombre = uint32_t(nombre);
    t[ligne].Cochee = 1;
    ActualiserTotauxTransformation();
}

void TFicheTransformerCours::FixerDuree(size_t ligne, int64_t duree)
{
    std::vector<TLigneTransformation>& t = TableTransformation();
    if (ligne >= t.size() || duree < 1 || duree > int64_t(ftr::PasParJour()))
        return;
    t[ligne].Duree = uint32_t(duree);
    t[ligne].Cochee = 1;
    ActualiserTotauxTransformation();
}

void TFicheTransformerCours::ActualiserTotauxTransformation()
{
    const std::vector<TLigneTransformation>& t = TableTransformation();
    // Outside forecast mode no line counts as split, so an empty vector is passed.
    const TTotauxTransformation totaux = TotauxTransformation(t, FPrevision ? FDedoublees : std::vector<size_t>{});
    FTotalCours->setText(QString::number(totaux.Cours));
    // The total covers a fortnight and is shown for one week; dividing by 2.0 keeps the half step,
    // 7 giving 3.5.
    FTotalHeures->setText(QString::fromStdString(TOutilDuree::NombreDePasEnChaine(totaux.DureeQuinzaine / 2.0)));
    bool possible = TransformationPossible(t);
    // Without a service there is nothing to conform to, so the totals stay green.
    bool conforme = true;
    if (FPrevision) {
        conforme = TotalConformeAuService(totaux.DureeQuinzaine, FService.DureeClasse, FService.DureeDedoublee,
                                          FService.DureeReduite);
        // A forecast course record holds twelve types: more would be cut.
        possible = possible && conforme && NombreTypesTransformation(t, FDedoublees) <= TypesCoursPrevisionnel;
    }
    const QString couleur = conforme ? QStringLiteral("color: rgb(0, 128, 0);") : QStringLiteral("color: rgb(255, 0, 0);");
    FTotalCours->setStyleSheet(couleur);
    FTotalHeures->setStyleSheet(couleur);
    // ValiderClick turns Annuler off first, so a refresh coming after it cannot enable Valider
    // again.
    if (FAnnuler->isEnabled())
        FValider->setEnabled(possible);
    FListe->Liste()->viewport()->update();
}

void TFicheTransformerCours::AffecterDedoublees(std::vector<size_t> dedoublees)
{
    // Ignored unless the window works for a service with a split duration.
    if (!FPrevision || !FAvecDedoublement)
        return;
    // Sorting sets up the order the searches need but keeps duplicates, so the caller must pass
    // each index once.
    std::sort(dedoublees.begin(), dedoublees.end());
    FDedoublees = std::move(dedoublees);
    ActualiserTotauxTransformation();
}

void TFicheTransformerCours::ValiderClick()
{
    // Acts once: a second press finds Annuler already off.
    if (!FAnnuler->isEnabled() || !FValider->isEnabled())
        return;
    FAnnuler->setEnabled(false);
    FValider->setEnabled(false);
    ++FValidations;
    // In forecast mode nothing is transformed here: the window closes with 1, and the choices
    // remain in the table and in Dedoublees().
    if (!FPrevision) {
        TransformerSelection();
        ftr::ActualiserListeCourante();
    }
    done(1);
}

void VerifierTransformationSelection(int32_t& selectionnes, int32_t& modifiables)
{
    FiltrerSelectionTransformation(selectionnes, modifiables);
}

void TransformerCoursSelectionnes()
{
    // The question comes before the window is built, so a refusal leaves without showing it.
    if (!ConfirmerTransformation())
        return;
    std::unique_ptr<TFicheTransformerCours> fiche = CreerFicheHabillee<TFicheTransformerCours>();
    fiche->AfficherModal();
}

void InscrireFicheTransformerCours(std::function<void(int32_t&, int32_t&)>& verifier, std::function<void()>& transformer)
{
    VOK_UNITE_INSCRITE();
    verifier = VerifierTransformationSelection;
    transformer = TransformerCoursSelectionnes;
}
