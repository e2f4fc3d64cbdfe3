/*
 * Stacks several skinned lists in one panel and shares the panel's height among them.
 * FNumerotation holds the lists by number and is what gets deleted; FOrdre holds the same pointers
 * in the order in which rows are dealt. A change of list count, row count, row height or panel
 * size ends in Disposer, which has RepartirLignes deal the rows that fit, then places the lists
 * from top to bottom by number. The lists pass their events on to the panel's handlers, and a
 * selection in one list clears the others.
 */
#include "controls/lists/QxMultiListe.h"

#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QKeyEvent>

#include <algorithm>

namespace {

// Null for a null list or for one whose inner list is of another type, so the free functions below
// accept any skinned list.
TMListeForQxSkinListe* ListeInterneDe(const TQxSkinListe* liste)
{
    return liste != nullptr ? qobject_cast<TMListeForQxSkinListe*>(liste->Liste()) : nullptr;
}

} // namespace

// ---- TMListeForQxSkinListe

TMListeForQxSkinListe::TMListeForQxSkinListe(QWidget* parent) : TVokStringList(parent)
{
}

TMListeForQxSkinListe::~TMListeForQxSkinListe() = default;

TQxMultiListes* TMListeForQxSkinListe::MultiListes() const
{
    auto* liste = qobject_cast<TQxMListe*>(parentWidget());
    return liste != nullptr ? liste->MultiListes() : nullptr;
}

// Disposer hides and shows each list, which loses the keyboard focus, so the focus is set again
// after the layout, and only if the list can be seen.
void TMListeForQxSkinListe::ApresSuppressionTouche()
{
    ViderSelection();
    if (TQxMultiListes* panneau = MultiListes())
        panneau->Disposer();
    if (isVisible() && window()->isVisible())
        setFocus();
}

void TMListeForQxSkinListe::keyPressEvent(QKeyEvent* e)
{
    const bool suppression = e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) == 0;
    // The base handles the key first, so the layout that follows counts the rows left after a
    // deletion. Ctrl+Delete gets no such follow-up.
    TVokStringList::keyPressEvent(e);
    if (suppression)
        ApresSuppressionTouche();
}

// ---- TQxMListe

TQxMListe::TQxMListe(TQxMultiListes* panneau)
    : TQxSkinListe(panneau, [](QWidget* parent) -> TVokStringList* { return new TMListeForQxSkinListe(parent); })
{
    // The list stays hidden, and above the panel's top edge, until Disposer gives it a place.
    hide();
    setParent(panneau);
    Liste()->ShowHint = panneau->ShowHint();
    Liste()->SetCreateColor(CouleurRGB(0x80, 0x80, 0x80));
    Liste()->SetCreateBitmap(TCreateBitmap::cbNone);
    Liste()->SetVokOptions(Liste()->VokOptions() | AvecCreation | AvecSuppression | AvecModification);
    Liste()->SetOptions(static_cast<TListOptions>(Liste()->Options() & ~goHorzLine));
    Liste()->SetFixedCols(0);
    Liste()->SetFixedRows(1);
    // The panel counts 0 columns after SupprimerColonnes; a list made then still gets one.
    Liste()->SetColCount(std::max(panneau->ColCount(), 1));
    Liste()->SetDefaultColWidth(panneau->DefaultColWidth());
    Liste()->SetDefaultRowHeight(panneau->DefaultRowHeight());
    move(0, -100);
    SetScrollBars(TScrollStyle::ssNone);
    LibelleSelection().SetVisible(false);
    LibelleExtraction().SetVisible(false);
    Liste()->SetBorderStyle(TBorderStyle::bsNone);

    SurSelection = [panneau](QObject* liste) { panneau->ListeSelectionnee(static_cast<TQxSkinListe*>(liste)); };
    // The relay keeps a pointer to the panel's member and reads it when the event fires. The
    // panel's constructor already makes a list, so handlers are assigned later than this and must
    // still be found.
    auto relais = [panneau](TNotifyEventQt TQxMultiListes::*membre) {
        return [panneau, membre](QObject* liste) {
            if (panneau->*membre)
                (panneau->*membre)(liste);
        };
    };
    SurSuppression = relais(&TQxMultiListes::SurSuppression);
    SurSauverPointeurs = relais(&TQxMultiListes::SurSauverPointeurs);
    SurRestaurerPointeurs = relais(&TQxMultiListes::SurRestaurerPointeurs);
    // Without a handler on the panel, deletion is allowed.
    SurRequeteSuppression = [panneau](QObject* liste, TListCoord cellule) {
        return panneau->SurRequeteSuppression ? panneau->SurRequeteSuppression(liste, cellule) : true;
    };
    SurAccederInfoFantome = [panneau](QObject* liste, int32_t c, int32_t r) {
        return panneau->SurAccederInfoFantome ? panneau->SurAccederInfoFantome(liste, c, r)
                                              : std::string("Sélection");
    };
    // This one is a copy, not a relay: a later change reaches the list only through
    // SetSurAccederCouleursFantome.
    SurAccederCouleursFantome = panneau->SurAccederCouleursFantome();
    SurAccederHint = [panneau](QObject* liste, uint32_t c, uint32_t r, TypeNomColonne& nom, int32_t& largeurSup) {
        // NumeroListe gives 0 for a list not yet in FNumerotation, as during its construction; no
        // hint is asked for then. Otherwise list 1 is passed on as 0.
        const int32_t numero = panneau->NumeroListe(static_cast<QWidget*>(liste));
        if (!panneau->SurListeAccederHint || numero == 0)
            return std::string();
        return panneau->SurListeAccederHint(liste, numero - 1, c, r, nom, largeurSup);
    };
    OnTopLeftChanged = [panneau](QObject* liste) {
        if (panneau->SurTopLeftChange)
            panneau->SurTopLeftChange(liste, panneau->NumeroListe(static_cast<QWidget*>(liste)));
    };
}

TQxMultiListes* TQxMListe::MultiListes() const
{
    return qobject_cast<TQxMultiListes*>(parentWidget());
}

TColor TQxMListe::CouleurFond() const
{
    const TQxbsSkinData* skin = QxSkinData();
    return skin != nullptr ? skin->SkinJeuxCouleurs().Couleurs[1] : clWhite;
}

TColor TQxMListe::CouleurTexte() const
{
    const TQxbsSkinData* skin = QxSkinData();
    return skin != nullptr ? skin->SkinJeuxCouleurs().Couleurs[5] : Liste()->CouleurPolice();
}

void TQxMListe::AppliquerSkinData(TQxbsSkinData* skin)
{
    // The base goes first so that the two colours set below are the ones that remain.
    TQxSkinListe::AppliquerSkinData(skin);
    if (skin == nullptr)
        return;
    Liste()->SetColor(CouleurFond());
    Liste()->SetCouleurPolice(CouleurTexte());
}

// Same steps as ApresSuppressionTouche, for a key that reaches the outer list; the focus goes to
// the inner one.
void TQxMListe::keyPressEvent(QKeyEvent* e)
{
    TQxSkinListe::keyPressEvent(e);
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) == 0) {
        ViderSelection();
        if (TQxMultiListes* panneau = MultiListes())
            panneau->Disposer();
        Liste()->setFocus();
    }
}

// ---- TQxMultiListes

TQxMultiListes::TQxMultiListes(QWidget* parent)
    : TVokCustomPanel(parent),
      TSkinnableDelegue<TQxCustomSkinnable>(this, [this](TQxbsSkinData* skin) { SkinChange(skin); })
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    // FListCount starts at 0, so this call does create the first list.
    SetListCount(1);
}

// Deleting a child widget also removes it from its parent, so Qt doesn't delete the lists a second
// time.
TQxMultiListes::~TQxMultiListes()
{
    // The lists go before the events they call into.
    for (TQxMListe* l : FNumerotation)
        delete l;
    FNumerotation.clear();
    FOrdre.clear();
}

void TQxMultiListes::SkinChange(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    // Colour 1 is also the background of the lists' rows (CouleurFond).
    SetColor(skin->SkinJeuxCouleurs().Couleurs[FPourFicheT ? 1 : 0]);
}

void TQxMultiListes::paintEvent(QPaintEvent* e)
{
    // Shown before its window was skinned, it takes the skin of its parents.
    if (!FSkin.EstActif())
        FSkin.ChercherSkinData();
    TVokCustomPanel::paintEvent(e);
}

void TQxMultiListes::SetPourFicheT(bool pour)
{
    FPourFicheT = pour;
    if (QxSkinData() != nullptr)
        SkinChange(QxSkinData());
}

void TQxMultiListes::SetShowHint(bool montrer)
{
    FShowHint = montrer;
    for (TQxMListe* l : FNumerotation)
        l->Liste()->ShowHint = montrer;
}

// A new count discards the existing columns with their names, widths and drawing routines, and
// makes plain ones named "1", "2" and so on. FColCount is reset by SupprimerColonnes and raised by
// each AjouterColonne, so for n = 3 it goes 0, 1, 2, 3. An equal count leaves the columns alone.
void TQxMultiListes::SetColCount(int32_t n)
{
    if (n == FColCount)
        return;
    SupprimerColonnes();
    for (int32_t i = 1; i <= n; ++i)
        AjouterColonne(std::to_string(i), FDefaultColWidth, nullptr, nullptr, nullptr, nullptr);
    Disposer();
}

void TQxMultiListes::SetDefaultColWidth(int32_t largeur)
{
    FDefaultColWidth = largeur;
    for (TQxMListe* l : FNumerotation)
        l->Liste()->SetDefaultColWidth(largeur);
}

void TQxMultiListes::SetDefaultRowHeight(int32_t hauteur)
{
    FDefaultRowHeight = hauteur;
    for (TQxMListe* l : FNumerotation) {
        l->hide();
        l->Liste()->SetDefaultRowHeight(hauteur);
    }
    Disposer();
}

void TQxMultiListes::SetListCount(int32_t n)
{
    if (n == FListCount)
        return;
    CreerListes(n);
}

// Pointers obtained from Liste or OrdreDisposition are dead after this. The new lists take over
// only what the panel stores: column count, default sizes, hint flag and phantom colours. Options,
// row counts, row objects and columns set up by AjouterColonne must be given again.
void TQxMultiListes::CreerListes(int32_t n)
{
    for (TQxMListe* l : FNumerotation)
        delete l;
    FNumerotation.clear();
    FOrdre.clear();
    FListCount = std::max(n, 0);
    for (int32_t i = 0; i < FListCount; ++i)
        FNumerotation.push_back(new TQxMListe(this));
    FOrdre = FNumerotation;
    TrierParNombreLignes();
    Disposer();
}

// The first list speaks for all of them; without lists the result is 0.
TListOptions TQxMultiListes::Options() const
{
    return FNumerotation.empty() ? TListOptions{0} : FNumerotation.front()->Liste()->Options();
}

void TQxMultiListes::SetOptions(TListOptions options)
{
    for (TQxMListe* l : FNumerotation)
        l->Liste()->SetOptions(options);
}

TVokOptions TQxMultiListes::VokOptions() const
{
    return FNumerotation.empty() ? TVokOptions{0} : FNumerotation.front()->Liste()->VokOptions();
}

void TQxMultiListes::SetVokOptions(TVokOptions options)
{
    for (TQxMListe* l : FNumerotation)
        l->Liste()->SetVokOptions(options);
}

// Kept in the panel for lists created later, and copied into those that exist.
void TQxMultiListes::SetSurAccederCouleursFantome(TEvenementMultiListe<void, TColor&, TColor&> e)
{
    FCouleursFantome = std::move(e);
    for (TQxMListe* l : FNumerotation)
        l->SurAccederCouleursFantome = FCouleursFantome;
}

TQxSkinListe* TQxMultiListes::Liste(int32_t n) const
{
    if (n < 1 || n > static_cast<int32_t>(FNumerotation.size()))
        throw EInvalidListOperation("Indice de liste hors limites (" + std::to_string(n) + ")");
    return FNumerotation[static_cast<size_t>(n - 1)];
}

// Accepts a skinned list or its inner list, since events may carry either. 0 means the control is
// not one of the panel's lists.
int32_t TQxMultiListes::NumeroListe(const QWidget* controle) const
{
    if (const auto* interne = qobject_cast<const TVokCustomList*>(controle))
        if (TQxSkinListe* skin = TQxSkinListe::SkinListeDeListe(interne))
            controle = skin;
    for (size_t i = 0; i < FNumerotation.size(); ++i)
        if (FNumerotation[i] == controle)
            return static_cast<int32_t>(i + 1);
    return 0;
}

void TQxMultiListes::ChangerNombreLignes(int32_t n, int32_t nombre)
{
    TQxSkinListe* liste = Liste(n);
    liste->SetRowCount(nombre);
    liste->SetScrollBars(nombre >= 3 ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
    liste->AffecterPremiereLigneVisible(liste->Liste()->FixedRows());
    // The handler runs before the sort and the layout, so row counts it changes itself are still
    // taken into account.
    if (SurNombreLignesChange)
        SurNombreLignesChange(this, n, nombre);
    TrierParNombreLignes();
    Disposer();
}

// Returns what the last list answered, or 0 without lists. The column is counted even then, so
// lists created later get the right number. No layout is done here.
int32_t TQxMultiListes::AjouterColonne(const TypeNomColonne& nom, int32_t largeur, TRoutineDessinColonne routineTitre,
                                       TRoutineDessinColonne routineCreation, TRoutineDessinColonne routineCellule,
                                       TRoutineSaisieColonne routineSaisie)
{
    int32_t resultat = 0;
    const TypeNomColonne coupe = nom.substr(0, LongueurNomColonne);
    for (TQxMListe* l : FNumerotation)
        resultat = l->AjouterColonne(coupe, largeur, routineTitre, routineCreation, routineCellule, routineSaisie, "");
    ++FColCount;
    return resultat;
}

void TQxMultiListes::SupprimerColonnes()
{
    for (TQxMListe* l : FNumerotation)
        l->SupprimerColonnes();
    FColCount = 0;
}

int32_t TQxMultiListes::LargeurColonne(int32_t colonne) const
{
    return FNumerotation.empty() ? 0 : FNumerotation.front()->LargeurColonne(colonne);
}

void TQxMultiListes::RetaillerColonne(int32_t colonne, int32_t largeur)
{
    for (size_t i = 0; i < FNumerotation.size(); ++i) {
        FNumerotation[i]->AffecterLargeurColonne(colonne, largeur);
        // Called once per list, while the lists after it still have their old width.
        if (SurRetaillerColonne)
            SurRetaillerColonne(this, static_cast<int32_t>(i + 1), colonne);
    }
}

void TQxMultiListes::ViderSelections()
{
    for (TQxMListe* l : FNumerotation)
        l->ViderSelection();
}

void TQxMultiListes::RafraichirListes()
{
    for (TQxMListe* l : FNumerotation)
        l->Liste()->Invalidate();
}

int32_t TQxMultiListes::LargeurAscenseur() const
{
    return FNumerotation.empty() ? 0 : TQxSkinListe::LargeurAscenseur();
}

int32_t TQxMultiListes::HauteurNecessaire() const
{
    int32_t h = 0;
    // Neighbouring lists overlap by one pixel, as Disposer places them: heights 75 and 50 need
    // 124.
    for (size_t i = 0; i < FNumerotation.size(); ++i)
        h += FNumerotation[i]->HauteurNecessaire() - (i > 0 ? 1 : 0);
    return h;
}

std::vector<TQxSkinListe*> TQxMultiListes::OrdreDisposition() const
{
    return {FOrdre.begin(), FOrdre.end()};
}

// Works on the order left by the previous call. Row counts 1, 3, 2 become 2, 3, 1: the first
// position takes the 2 because it is the last larger count, and the 3 then stays.
void TQxMultiListes::TrierParNombreLignes()
{
    // Each position takes the last later list that has more rows than the list it holds.
    for (size_t p = 0; p < FOrdre.size(); ++p) {
        const int32_t r = FOrdre[p]->RowCount();
        size_t trouve = p;
        for (size_t q = p + 1; q < FOrdre.size(); ++q)
            if (FOrdre[q]->RowCount() > r)
                trouve = q;
        if (trouve != p)
            std::swap(FOrdre[p], FOrdre[trouve]);
    }
}

// Deals a rows to the open lists, adding to what each already shows. Example with 12 rows for
// lists of 10, 4 and 2: each is offered 4; the second is then full and closes, the third keeps 2
// and its surplus of 2 goes back to the first, giving 6, 4 and 2. FOrdre must not be empty, or the
// outer loop has no exit; Disposer sees to that.
void TQxMultiListes::RepartirLignes(int32_t a)
{
    int32_t n = static_cast<int32_t>(std::count(FOuvertes.begin(), FOuvertes.end(), true));
    for (;;) {
        for (size_t p = 0; p < FOrdre.size(); ++p) {
            if (a <= 0 || n <= 0 || std::find(FOuvertes.begin(), FOuvertes.end(), true) == FOuvertes.end())
                return;
            if (!FOuvertes[p])
                continue;
            // The share is rounded up and n counts the lists still to serve in this pass, so 10
            // rows for three lists give 4, 3, 3.
            const int32_t c = a / n + (a % n > 0 ? 1 : 0);
            TMListeForQxSkinListe* interne = FOrdre[p]->ListeInterne();
            const int32_t k = interne->NombreLignesAffichees;
            const int32_t lignes = FOrdre[p]->RowCount();
            if (k + c > lignes) {
                interne->NombreLignesAffichees = lignes;
                // Closed before the recursive call, which counts the open lists afresh; otherwise
                // the surplus would be offered to this list again.
                FOuvertes[p] = false;
                RepartirLignes(k + c - lignes);
                a -= c;
            } else {
                interne->NombreLignesAffichees = k + c;
                a -= c;
                if (k + c == lignes)
                    FOuvertes[p] = false;
            }
            --n;
        }
    }
}

// FDisposition blocks nested calls, since moving and showing the lists can lead back here.
void TQxMultiListes::Disposer()
{
    if (FListCount <= 0 || FDisposition)
        return;
    FDisposition = true;
    // Each row takes its height plus one pixel of line: a panel 250 high with rows of 24 has room
    // for 10. The first list's row height stands for all.
    const int32_t lignes = height() / (FNumerotation.front()->Liste()->DefaultRowHeight() + 1);
    // RepartirLignes adds to these counts, so they must start from 0.
    for (TQxMListe* l : FNumerotation)
        l->ListeInterne()->NombreLignesAffichees = 0;
    FOuvertes.assign(FOrdre.size(), true);
    RepartirLignes(lignes);
    FOuvertes.clear();
    int32_t haut = 0;
    for (size_t i = 0; i < FNumerotation.size(); ++i) {
        TQxMListe* l = FNumerotation[i];
        l->hide();
        // The list's top edge lies on the bottom edge of the one above, so the two share a border
        // line.
        if (i > 0)
            haut = FNumerotation[i - 1]->y() + FNumerotation[i - 1]->height() - 1;
        l->setGeometry(0, haut, width(), HauteurListeAffichee(l));
        // Row 0 is the fixed title row, so scrolling back to the top means row 1, if there is one.
        if (l->RowCount() > 1)
            l->AffecterPremiereLigneVisible(1);
        l->show();
    }
    FDisposition = false;
}

void TQxMultiListes::resizeEvent(QResizeEvent* e)
{
    TVokCustomPanel::resizeEvent(e);
    Disposer();
}

// The others are cleared before the owner is told, so its handler finds a selection in this list
// only.
void TQxMultiListes::ListeSelectionnee(TQxSkinListe* liste)
{
    for (TQxMListe* l : FNumerotation)
        if (l != liste && l->NombreLignesSelectionnees() > 0) {
            l->ViderSelection();
            l->Liste()->Invalidate();
        }
    if (SurSelection)
        SurSelection(liste);
}

// ---- Free operations

int32_t HauteurListePourLignes(const TQxSkinListe* liste, int32_t n)
{
    // n rows have n - 1 lines between them. With rows of 24 and lines and frame one pixel wide, 3
    // rows need 2 + 72 + 2 = 76. For n of 0 or less only the frame is left.
    const int32_t lignes = n > 0 ? (n - 1) * liste->Liste()->ListLineWidth() + n * liste->Liste()->DefaultRowHeight()
                                 : 0;
    return lignes + 2 * TQxSkinListe::LargeurTraitListe();
}

int32_t HauteurListeAffichee(const TQxSkinListe* liste)
{
    const int32_t affichees = NombreLignesAfficheesListe(liste);
    if (affichees >= liste->RowCount())
        return liste->HauteurNecessaire();
    // Each row counts with a line below it, so the last line stands in for one side of the frame:
    // 5 rows of 24 give 125 plus one frame width.
    return affichees * (liste->Liste()->DefaultRowHeight() + 1) + TQxSkinListe::LargeurTraitListe();
}

int32_t NombreLignesAfficheesListe(const TQxSkinListe* liste)
{
    const TMListeForQxSkinListe* interne = ListeInterneDe(liste);
    return interne != nullptr ? interne->NombreLignesAffichees : 0;
}

void FixerNombreLignesAfficheesListe(TQxSkinListe* liste, int32_t n)
{
    if (TMListeForQxSkinListe* interne = ListeInterneDe(liste))
        interne->NombreLignesAffichees = n;
}

// The list owns these objects: they are destroyed by ViderObjetsDeLaListe or with the list. The
// reference is valid only as long as the list exists.
std::vector<std::unique_ptr<TObject>>& ObjetsDeLaListe(TQxSkinListe* liste)
{
    TMListeForQxSkinListe* interne = ListeInterneDe(liste);
    if (interne == nullptr)
        throw EInvalidListOperation("La liste n'appartient pas à une multi-liste");
    return interne->ObjetsLignes;
}

void AjouterObjetALaListe(TQxSkinListe* liste, std::unique_ptr<TObject> objet)
{
    ObjetsDeLaListe(liste).push_back(std::move(objet));
}

void ViderObjetsDeLaListe(TQxSkinListe* liste)
{
    ObjetsDeLaListe(liste).clear();
}

QImage ImageAjoutItemListes(QWidget* controle)
{
    TQxbsSkinData* skin = nullptr;
    if (TOutilSkinnable::ChercherSkinData(controle, skin) && skin != nullptr)
        if (const QImage* image = skin->ImageSkinNommee("+AjoutItem"); image != nullptr && !image->isNull())
            return *image;
    // Loaded at the first call that finds no skin picture, then kept for the rest of the program.
    static const QImage programme =
        ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Bitmap, "+AjoutItem"));
    return programme;
}
