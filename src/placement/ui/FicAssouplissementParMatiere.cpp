/*
 * Lets the user relax, for the selected classes, the subject constraints whose types are set in a
 * bit mask. The constructor reads the matching constraints into memory once and then builds the
 * widgets; the rows are filled when the window is shown. Selecting classes recomputes which
 * subjects are listed and the tick of each one, and a click on a tick writes the relaxations at
 * once, then reads the state back. Displayed subject rows are positions in FOrdre, which holds
 * indexes into FMatieres, so drawing and clicks must both go through it.
 */
#include "placement/ui/FicAssouplissementParMatiere.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/WinMatiere.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinRelationAssouplissementMatiereRessource.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <tuple>

namespace {

// Passed both when a relaxation is looked up and when it is written; the two must agree or the
// ticks would not reflect what the clicks store.
constexpr uint8_t GenreClasseParMatiere = 2;
constexpr int32_t MargeParMatiere = 8, LargeurClassesParMatiere = 180, LargeurMatieresParMatiere = 320, HauteurParMatiere = 300;

// The violation kinds a subject choice covers, for each type bit.
std::vector<uint8_t> DiagnosticsDuMasqueParMatiere(uint8_t masque)
{
    // The bits add up: a mask of 0x09 gives the three half-day incompatibilities plus the
    // succession, four kinds in all. Bits 0x40 and 0x80 add nothing, so a mask holding only those
    // gives an empty list and no subject ever gets a tick.
    std::vector<uint8_t> d;
    if (masque & 0x01)
        d.insert(d.end(), {DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
                           DiagMatieresIncompatiblesMatinOuSoir});
    if (masque & 0x02)
        d.push_back(DiagMatieresIncompatiblesJournee);
    if (masque & 0x04)
        d.push_back(DiagMatieresIncompatiblesDeuxJours);
    if (masque & 0x08)
        d.push_back(DiagSuccessionMatiere);
    // One bit stands for six kinds here, so a single click on a subject writes six relations for
    // each selected class.
    if (masque & 0x10)
        d.insert(d.end(), {DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
                           DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereMatinQ,
                           DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ});
    if (masque & 0x20)
        d.insert(d.end(), {DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereJourneeQ});
    return d;
}

} // namespace

// The mask is fixed for the life of the window: it selects the constraints read by Remplir, the
// kinds written by a click and the title over the subjects.
TFicheAssouplissementParMatiere::TFicheAssouplissementParMatiere(QWidget* owner, uint8_t masque)
    : TQxSkinFormArrondie(owner), FMasque(masque), FDiagnostics(DiagnosticsDuMasqueParMatiere(masque))
{
    FCocheVerte = ChargerImageRessource(TClasseGraphique::Png, "COCHEVERTE");
    FCocheGrise = ChargerImageRessource(TClasseGraphique::Png, "CocheGrise");
    Remplir();
    Construire();
}

TFicheAssouplissementParMatiere::~TFicheAssouplissementParMatiere() = default;

// The first matching group wins, so a mask mixing groups gets a single title: 0x09 shows the
// succession title although it also covers incompatibilities. Without any of the six low bits the
// title is empty.
QString TFicheAssouplissementParMatiere::TitreMatieres() const
{
    if (FMasque & 0x08)
        return TexteTraduit("FicAssouplissementParMatiereSuccAssouplies");
    if (FMasque & 0x30)
        return TexteTraduit("FicAssouplissementParMatiereMaxHorAssouplis");
    if (FMasque & 0x07)
        return TexteTraduit("FicAssouplissementParMatiereIncompatibilitesAssouplies");
    return {};
}

// Works in two passes: the walk only gathers record numbers, and the records are read afterwards,
// so no read here happens in the middle of the walk. Without the table the vectors stay empty and
// the window opens with no rows.
void TFicheAssouplissementParMatiere::Remplir()
{
    TContrainteMatiereClasse* t = HandleContraintesMatieres();
    if (t == nullptr)
        return;
    std::vector<uint32_t> numeros;
    ParcourirContraintesMatieres(IndexContrainteMatiereIdent, [&numeros](uint32_t contrainte) {
        numeros.push_back(contrainte);
        return 0;
    });
    XiPositionGuard garde(t);
    auto ajouterMatiere = [this](uint32_t matiere) {
        // A subject often appears in several constraints, but it must have one entry only, since
        // each entry becomes one row.
        if (std::any_of(FMatieres.begin(), FMatieres.end(), [matiere](const TMatiere& m) { return m.Matiere == matiere; }))
            return;
        FMatieres.push_back({matiere, CodeMatiere(matiere).substr(0, 6), LibelleMatiere(matiere).substr(0, 30), false, 0});
    };
    for (uint32_t numero : numeros) {
        // Incompatibilite is used as a bit position, so values from 8 up are rejected before the
        // shift is compared with the 8-bit mask. With a mask of 0x08, a record holding 3 is kept
        // (1 << 3 is 8) and one holding 2 is skipped. Unreadable records and those without a class
        // are skipped too.
        if (!XiLireArticle(t, numero) || t->Classe == 0 || t->Incompatibilite >= 8 ||
            (FMasque & (1u << t->Incompatibilite)) == 0)
            continue;
        // Works on a copy, so the values stay the same whatever the lookups below do to the
        // table's current record.
        const TContrainteMatiereClasse c = *t;
        // One studied subject is enough to keep the constraint, and both subjects are then added.
        // The one the class does not study stays hidden for that class, because Concerne tests the
        // relation of each subject separately.
        if (!ExisteRelationClasseMatiere(c.Classe, c.Matiere1) && !ExisteRelationClasseMatiere(c.Classe, c.Matiere2))
            continue;
        FContraintes.push_back({c.Classe, c.Matiere1, c.Matiere2});
        if (std::none_of(FClasses.begin(), FClasses.end(), [&c](const TClasse& k) { return k.Classe == c.Classe; }))
            FClasses.push_back({c.Classe, NomClasse(c.Classe).substr(0, 16)});
        ajouterMatiere(c.Matiere1);
        if (c.Matiere2 != c.Matiere1)
            ajouterMatiere(c.Matiere2);
    }
    // A row of the classes list is a position in this vector plus one, so the order must not
    // change once the rows exist.
    std::sort(FClasses.begin(), FClasses.end(), [](const TClasse& a, const TClasse& b) { return a.Nom < b.Nom; });
}

// True when a kept constraint of the class names the subject and the class also studies it; being
// named in a constraint is not enough.
bool TFicheAssouplissementParMatiere::Concerne(uint32_t matiere, uint32_t classe) const
{
    return std::any_of(FContraintes.begin(), FContraintes.end(), [&](const TContrainte& c) {
        return c.Classe == classe && ((c.Matiere1 == matiere && ExisteRelationClasseMatiere(classe, c.Matiere1)) ||
                                      (c.Matiere2 == matiere && ExisteRelationClasseMatiere(classe, c.Matiere2)));
    });
}

// The selection is read from the list at each call, not cached. List rows start at 1 and the
// vector at 0, hence the shift; rows outside the vector are ignored.
std::vector<uint32_t> TFicheAssouplissementParMatiere::ClassesSelectionnees() const
{
    std::vector<uint32_t> classes;
    if (FListeClasses == nullptr)
        return classes;
    for (int32_t i = 1; i <= FListeClasses->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeClasses->LigneSelectionnee(i);
        if (ligne >= 1 && ligne <= FClasses.size())
            classes.push_back(FClasses[ligne - 1].Classe);
    }
    return classes;
}

// Gathers the bits over each pair of concerned class and violation kind. With two concerned
// classes and one kind, relaxed for the first only, the result is Assoupli | NonAssoupli, the
// mixed state. Assoupli alone means relaxed everywhere, and 0 means that no selected class is
// concerned or that there is no kind to test.
uint8_t TFicheAssouplissementParMatiere::EtatMatiere(uint32_t matiere) const
{
    uint8_t etat = 0;
    for (uint32_t classe : ClassesSelectionnees()) {
        if (!Concerne(matiere, classe))
            continue;
        for (uint8_t d : FDiagnostics)
            etat |= ExisteRelationAssouplissementMatiere(d, GenreClasseParMatiere, classe, matiere) ? Assoupli : NonAssoupli;
    }
    return etat;
}

void TFicheAssouplissementParMatiere::Construire()
{
    SetCaption(TexteTraduit("FicAssouplissementParMatiereTitre"));
    QWidget* zone = ZoneClient();
    FCochez = new QLabel(TexteTraduit("FicAssouplissementParMatiereCochez"), zone);
    FCochez->setGeometry(MargeParMatiere, MargeParMatiere, LargeurClassesParMatiere + LargeurMatieresParMatiere + MargeParMatiere, 18);
    const int32_t y = MargeParMatiere + 24;
    FTitreClasses = new TQxSkinPanelTitre(zone);
    FTitreClasses->SetCaption(TexteTraduit("FicAssouplissementParMatiereClasses"));
    FTitreClasses->setGeometry(MargeParMatiere, y, LargeurClassesParMatiere, 22);
    FTitreMatieres = new TQxSkinPanelTitre(zone);
    FTitreMatieres->SetCaption(TitreMatieres());
    FTitreMatieres->setGeometry(2 * MargeParMatiere + LargeurClassesParMatiere, y, LargeurMatieresParMatiere, 22);

    // The drawing callbacks receive a column counted from 0, while NomColonneVisible counts from
    // 1. The tick column has no key and so an empty title. The painter is saved and restored to
    // keep the bold font out of what is drawn next.
    auto titre = [](TQxSkinListe* liste, int32_t colonne, QRect& rect) {
        QPainter* canvas = liste->Liste()->Canvas();
        if (canvas == nullptr)
            return;
        const std::string nom = liste->Liste()->NomColonneVisible(colonne + 1);
        const char* cle = nom == "nom"       ? "FicAssouplissementParMatiereNom"
                          : nom == "code"    ? "FicAssouplissementParMatiereCode"
                          : nom == "libelle" ? "FicAssouplissementParMatiereLibelle"
                                             : nullptr;
        canvas->save();
        QFont police = canvas->font();
        police.setBold(true);
        canvas->setFont(police);
        DessinerTexteCellule(*canvas, rect, 3, 2, cle ? TexteTraduit(cle) : QString(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        canvas->restore();
    };
    FListeClasses = new TQxSkinListe(zone);
    FListeClasses->Liste()->SetFixedCols(0);
    FListeClasses->Liste()->SetFixedRows(1);
    FListeClasses->Liste()->SetVokOptions(AvecMultiSelec);
    FListeClasses->SetScrollBars(TScrollStyle::ssVertical);
    // The callbacks run long after this method has returned, so they hold their own copy of the
    // title lambda, not a reference to it.
    FListeClasses->AjouterColonne(
        "nom", LargeurClassesParMatiere - 22,
        [this, titre](TVokStringList*, int32_t c, int32_t, QRect& r, TListVokDrawState) { titre(FListeClasses, c, r); },
        nullptr,
        [this](TVokStringList*, int32_t c, int32_t l, QRect& r, TListVokDrawState) {
            DessinerCellule(FListeClasses, c, l, r);
        },
        nullptr, "");
    // The handler also uses the subjects list, which is created further down; class rows are only
    // added in showEvent, when both lists exist.
    FListeClasses->SurSelection = [this](QObject*) { ListeClassesSurSelection(); };
    FListeClasses->setGeometry(MargeParMatiere, y + 24, LargeurClassesParMatiere, HauteurParMatiere);

    FListeMatieres = new TQxSkinListe(zone);
    FListeMatieres->Liste()->SetFixedCols(0);
    FListeMatieres->Liste()->SetFixedRows(1);
    FListeMatieres->SetScrollBars(TScrollStyle::ssVertical);
    auto titreMatieres = [this, titre](TVokStringList*, int32_t c, int32_t, QRect& r, TListVokDrawState) {
        titre(FListeMatieres, c, r);
    };
    auto celluleMatiere = [this](TVokStringList*, int32_t c, int32_t l, QRect& r, TListVokDrawState) {
        DessinerCellule(FListeMatieres, c, l, r);
    };
    // Makes the tick column as wide as a row is high, with a minimum of 16. At 16, the name column
    // gets 320 - 60 - 16 - 22 = 222.
    const int32_t hauteurLigne = std::max(16, FListeMatieres->HauteurLigneGrille(1));
    FListeMatieres->AjouterColonne("coche", hauteurLigne, titreMatieres, nullptr, celluleMatiere, nullptr, "");
    FListeMatieres->AjouterColonne("code", 60, titreMatieres, nullptr, celluleMatiere, nullptr, "");
    FListeMatieres->AjouterColonne("libelle", LargeurMatieresParMatiere - 60 - hauteurLigne - 22, titreMatieres, nullptr,
                                   celluleMatiere, nullptr, "");
    FListeMatieres->SetNombreTris(1);
    FListeMatieres->AffecterColonneDeTri(1, "libelle");
    FListeMatieres->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        ListeMatieresSurTrierColonnes(FListeMatieres->ColonneDeTri(1));
    };
    // Mouse presses on a Qt scroll area reach its viewport, not the list itself, so the filter
    // goes there; FVue is kept to recognise that source in eventFilter.
    FVue = FListeMatieres->Liste()->viewport();
    FVue->installEventFilter(this);
    FListeMatieres->setGeometry(2 * MargeParMatiere + LargeurClassesParMatiere, y + 24, LargeurMatieresParMatiere, HauteurParMatiere);

    FValider = new TQxbsSkinButton(zone);
    FValider->SetCaption(TexteTraduit("FicAssouplissementParMatiereValider"));
    FValider->SetModalResult(1);
    // Two lists and three margins: 24 + 180 + 320 = 524, which puts the button's left edge at 416.
    const int32_t largeur = 3 * MargeParMatiere + LargeurClassesParMatiere + LargeurMatieresParMatiere;
    FValider->setGeometry(largeur - MargeParMatiere - 100, y + 24 + HauteurParMatiere + 8, 100, 24);
    // Only closes the window: the relaxations were already written at each click, so nothing is
    // left to save here.
    FValider->OnClick = [this](QObject*) { done(1); };
    SetClientWidth(largeur);
    SetClientHeight(y + 24 + HauteurParMatiere + 8 + 24 + MargeParMatiere);
}

// The class rows are set up before the subjects are computed, since these depend on the selection
// in that list.
void TFicheAssouplissementParMatiere::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    FListeClasses->InitialiserLignes(int32_t(FClasses.size()), 0, 0);
    ListeClassesSurSelection();
}

// FCompteur counts the subjects relaxed at least in part, so mixed ones are included. Hidden
// subjects cannot be counted: no selected class concerns them and their state is 0.
void TFicheAssouplissementParMatiere::ListeClassesSurSelection()
{
    FCompteur = 0;
    const std::vector<uint32_t> selection = ClassesSelectionnees();
    for (TMatiere& m : FMatieres) {
        m.Affichee = false;
        for (uint32_t classe : selection)
            if (Concerne(m.Matiere, classe)) {
                m.Affichee = true;
                break;
            }
        m.Etat = EtatMatiere(m.Matiere);
        if (m.Etat & Assoupli)
            ++FCompteur;
    }
    // Must come after the loop, because it reads the Affichee flags and the states just computed,
    // and before the row count is taken from FOrdre.
    Trier();
    FListeMatieres->LibelleSelection().SetCaption(QString::number(FCompteur));
    FListeMatieres->InitialiserLignes(int32_t(FOrdre.size()), 0, 0);
    FListeMatieres->Liste()->viewport()->update();
}

// Rebuilds the display order without moving FMatieres. Code and name serve as each other's
// tie-breaker, and the stable sort keeps full ties in their loading order.
void TFicheAssouplissementParMatiere::Trier()
{
    FOrdre.clear();
    for (size_t i = 0; i < FMatieres.size(); ++i)
        if (FMatieres[i].Affichee)
            FOrdre.push_back(i);
    const std::string tri = FTri;
    std::stable_sort(FOrdre.begin(), FOrdre.end(), [this, &tri](size_t a, size_t b) {
        const TMatiere& x = FMatieres[a];
        const TMatiere& y = FMatieres[b];
        if (tri == "code")
            return std::tie(x.Code, x.Libelle) < std::tie(y.Code, y.Libelle);
        // States compare as numbers, so mixed subjects come last: their value combines both bits.
        if (tri == "coche")
            return std::tie(x.Etat, x.Code) < std::tie(y.Etat, y.Code);
        return std::tie(x.Libelle, x.Code) < std::tie(y.Libelle, y.Code);
    });
}

std::vector<TFicheAssouplissementParMatiere::TMatiere> TFicheAssouplissementParMatiere::MatieresAffichees() const
{
    std::vector<TMatiere> liste;
    for (size_t i : FOrdre)
        liste.push_back(FMatieres[i]);
    return liste;
}

// Any column other than the code and the tick falls back to the name. Sorting leaves the number of
// rows unchanged, so a repaint is enough.
void TFicheAssouplissementParMatiere::ListeMatieresSurTrierColonnes(const std::string& colonne)
{
    FTri = colonne == "code" || colonne == "coche" ? colonne : "libelle";
    Trier();
    FListeMatieres->Liste()->viewport()->update();
}

// Takes a row counted from 0 in the displayed order. From a mixed state the first click relaxes
// the subject for the whole selection and the next one removes it. The rows are not sorted again,
// so the rank still designates the same subject when it is redrawn.
void TFicheAssouplissementParMatiere::CliquerCoche(int32_t rang)
{
    if (rang < 0 || size_t(rang) >= FOrdre.size())
        return;
    TMatiere& m = FMatieres[FOrdre[size_t(rang)]];
    const uint8_t avant = m.Etat;
    // Every selected class relaxes it: the click removes it; otherwise every selected class relaxes it.
    const bool voulu = avant != Assoupli;
    for (uint32_t classe : ClassesSelectionnees())
        for (uint8_t d : FDiagnostics)
            DefinirRelationAssouplissementMatiere(d, GenreClasseParMatiere, classe, voulu, m.Matiere);
    // Read back from the relations instead of being deduced from the click, so that the tick shows
    // what is really stored.
    m.Etat = EtatMatiere(m.Matiere);
    // Only a change of the Assoupli bit moves the counter: going from mixed to fully relaxed
    // leaves it as it was, since the subject was already counted.
    if ((avant & Assoupli) && !(m.Etat & Assoupli))
        --FCompteur;
    else if (!(avant & Assoupli) && (m.Etat & Assoupli))
        ++FCompteur;
    FListeMatieres->LibelleSelection().SetCaption(QString::number(FCompteur));
    FListeMatieres->RedessinerLigne(rang + 1);
}

bool TFicheAssouplissementParMatiere::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FVue && e->type() == QEvent::MouseButtonPress) {
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() == Qt::LeftButton) {
            const QPoint p = souris->position().toPoint();
            TVokStringList* liste = FListeMatieres->Liste();
            const TListCoord cellule = liste->CelluleAuPoint(p.x(), p.y());
            // The column is found by name, so its position does not matter. Title rows are
            // excluded and then subtracted: with one title row, a press on cell row 3 gives rank
            // 2.
            if (cellule.Y >= liste->FixedRows() && liste->NomColonneVisible(cellule.X + 1) == "coche")
                CliquerCoche(cellule.Y - liste->FixedRows());
        }
    }
    // The press is passed on even after a tick was handled, so the list still does its own
    // processing.
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

// Serves both lists. Rows are counted from 0 after the title rows, and a row beyond the data draws
// nothing.
void TFicheAssouplissementParMatiere::DessinerCellule(TQxSkinListe* liste, int32_t colonne, int32_t ligne, QRect& rect)
{
    TVokStringList* l = liste->Liste();
    QPainter* canvas = l->Canvas();
    const int32_t r = ligne - l->FixedRows();
    if (canvas == nullptr || r < 0)
        return;
    const std::string nom = l->NomColonneVisible(colonne + 1);
    if (liste == FListeClasses) {
        if (size_t(r) < FClasses.size())
            DessinerTexteCellule(*canvas, rect, 3, 2, QString::fromStdString(FClasses[size_t(r)].Nom),
                                 DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    if (size_t(r) >= FOrdre.size())
        return;
    const TMatiere& m = FMatieres[FOrdre[size_t(r)]];
    if (nom == "coche") {
        // Filled before the state is looked at, so a tick that has just been removed is painted
        // over.
        canvas->fillRect(rect, canvas->brush());
        // Green needs exactly Assoupli and grey needs both bits; a subject that is not relaxed at
        // all gets no image.
        const QImage* image = m.Etat == Assoupli                      ? &FCocheVerte
                              : m.Etat == (Assoupli | NonAssoupli) ? &FCocheGrise
                                                                    : nullptr;
        if (image != nullptr && !image->isNull())
            DessinerGraphiqueCentre(*image, *canvas, rect);
    } else {
        DessinerTexteCellule(*canvas, rect, 3, 2, QString::fromStdString(nom == "code" ? m.Code : m.Libelle),
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}
