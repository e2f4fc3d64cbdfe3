/*
 * Moves numbered elements between an origin list, kept sorted and without duplicates, and a
 * destination list whose order the user sets and which may repeat an element. Buttons and
 * double-clicks lead to PasserSelection or PasserTout, which split the elements into accepted and
 * refused, ask SurRequeteTransfert, change both element lists, then rebuild the selections. The
 * element lists hold the data; the two list widgets hold row counts and selections and get their
 * content through events forwarded to the host. Moves end in FinDeMouvement, which refreshes
 * through Actualiser before telling the host. Rows and element positions both count from 1, so row
 * r shows element r.
 */
#include "controls/lists/QxSkinTransfert.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QResizeEvent>

#include <algorithm>

namespace {

// Shared by the layout and by the limit in SetFenetreOrigineWidth. The buttons fill it exactly:
// they start at x = 2 and are 58 wide.
constexpr int32_t LargeurColonneBoutons = 60;
constexpr int32_t MargeVerticaleTransfert = 10;

// Turns a position counted from 1 into an array index. The caller must ensure 1 <= position <=
// Nombre, as nothing is checked here; rows read from a selection are therefore tested before the
// call.
uint32_t ElementA(const TListeCardinaux& liste, uint32_t position)
{
    return liste.Elements[position - 1];
}

} // namespace

TQxSkinTransfert::TQxSkinTransfert(QWidget* parent) : TQxSkinPanel(parent)
{
    // Qt holds back the resize event of a widget that is not yet visible, so resizeEvent runs once
    // the columns and buttons below exist. Disposer uses them without a null test.
    resize(314, 174);
    SetBevelOuter(TBevelCut::bvNone);
    SetCaption(QString());
    InitialiserListeCardinaux(ElementsOrigine);
    InitialiserListeCardinaux(ElementsDestination);

    // The columns come first because they are the parents of the lists and buttons created next.
    FColonneOrigine = CreerPanneau(this);
    FColonneBoutons = CreerPanneau(this);
    FColonneDestination = CreerPanneau(this);
    ListeOrigine = CreerListe(FColonneOrigine);
    ListeDestination = CreerListe(FColonneDestination);
    RelierListe(ListeOrigine, true);
    RelierListe(ListeDestination, false);

    // The geometry given here is provisional: Disposer places the four buttons again at each
    // layout. The action is a member function pointer, so one lambda serves all four buttons.
    auto bouton = [this](const QString& texte, int32_t haut, void (TQxSkinTransfert::*action)()) {
        auto* b = new TQxbsSkinButton(FColonneBoutons);
        b->SetCharteGraphique(false);
        b->SetCaption(texte);
        b->setGeometry(1, haut, 58, 25);
        b->OnClick = [this, action](QObject*) { (this->*action)(); };
        return b;
    };
    BtnAjouter = bouton(QStringLiteral(">>"), 0, &TQxSkinTransfert::PasserSelectionVersDestination);
    BtnEnlever = bouton(QStringLiteral("<<"), 33, &TQxSkinTransfert::PasserSelectionVersOrigine);
    BtnTous = bouton(QString::fromStdString(TraduireCle("VCLSelecT")), 63, &TQxSkinTransfert::PasserToutVersDestination);
    BtnAucun = bouton(QString::fromStdString(TraduireCle("VCLSelec<")), 93, &TQxSkinTransfert::PasserToutVersOrigine);

    // The two loaded images stay untouched as the source for recolouring, while FImageHaut and
    // FImageBas are the copies shown. They must be filled before SetPanelUpDownVisible, which
    // hands them to the new buttons.
    FImageHautOrigine = ChargerImageRessource(TClasseGraphique::Png, "FlecheVersLeHautPourListe");
    FImageBasOrigine = ChargerImageRessource(TClasseGraphique::Png, "FlecheVersLeBasPourListe");
    FImageHaut = FImageHautOrigine;
    FImageBas = FImageBasOrigine;
    SetPanelUpDownVisible(true);
    Actualiser();
}

TQxSkinTransfert::~TQxSkinTransfert()
{
    // The lists go first: their events reach into the panel.
    delete FColonneOrigine;
    // FColonneBoutons is not deleted here: it is a child of the panel, so Qt destroys it with the
    // panel. A child deleted by hand leaves its parent's list of children, so nothing is destroyed
    // twice.
    delete FColonneDestination;
    // The lists were children of the deleted columns and are gone. Null pointers make Actualiser
    // and SetPanelUpDownVisible return early if they are still called.
    ListeOrigine = nullptr;
    ListeDestination = nullptr;
    LibererListeCardinaux(ElementsOrigine);
    LibererListeCardinaux(ElementsDestination);
}

QWidget* TQxSkinTransfert::CreerPanneau(QWidget* parent)
{
    auto* panneau = new TVokCustomPanel(parent);
    panneau->SetBevelOuter(TBevelCut::bvNone);
    panneau->SetBevelInner(TBevelCut::bvNone);
    panneau->SetBorderStyle(TBorderStyle::bsNone);
    panneau->setAutoFillBackground(false);
    panneau->setAttribute(Qt::WA_TranslucentBackground);
    return panneau;
}

// One row that is also the fixed row means the list starts with its heading and no element.
// Actualiser and DeplacerAcceptes set the real row count later.
TQxSkinListe* TQxSkinTransfert::CreerListe(QWidget* parent)
{
    auto* liste = new TQxSkinListe(parent);
    TVokStringList* l = liste->Liste();
    l->SetDefaultRowHeight(16);
    l->SetRowCount(1);
    l->SetColCount(1);
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    // The owner's caption stands once across the list's columns.
    l->setProperty("TitreSurToutesLesColonnes", true);
    liste->LibelleExtraction().SetVisible(false);
    liste->LibelleSelection().SetVisible(false);
    liste->SetScrollBars(TScrollStyle::ssVertical);
    liste->SupprimerColonnes();
    return liste;
}

// Connects one list to the panel's origin or destination set of events. The host sees the panel as
// sender, not the inner list.
void TQxSkinTransfert::RelierListe(TQxSkinListe* liste, bool origine)
{
    liste->SurSelection = [this, origine](QObject*) {
        if (origine)
            SelectionOrigine();
        else
            SelectionDestination();
    };
    // Captures a pointer to the event member, not the handler it holds now. The handler is looked
    // up at each call, so the host may assign or replace it after construction. With no handler
    // the answer is false, meaning no row to read.
    auto requete = [this](TEvenementSkinListe<bool, TListCoord> TQxSkinTransfert::*membre) {
        return [this, membre](QObject*, TListCoord c) { return (this->*membre) ? (this->*membre)(this, c) : false; };
    };
    auto simple = [this](TNotifyEventQt TQxSkinTransfert::*membre) {
        return [this, membre](QObject*) {
            if (this->*membre)
                (this->*membre)(this);
        };
    };
    liste->SurAccederAuPremier = requete(origine ? &TQxSkinTransfert::SurAccederAuPremierOrigine
                                                 : &TQxSkinTransfert::SurAccederAuPremierDestination);
    liste->SurAvancer = requete(origine ? &TQxSkinTransfert::SurAvancerOrigine
                                        : &TQxSkinTransfert::SurAvancerDestination);
    liste->SurSauverPointeurs = simple(origine ? &TQxSkinTransfert::SurSauverOrigine
                                               : &TQxSkinTransfert::SurSauverDestination);
    liste->SurRestaurerPointeurs = simple(origine ? &TQxSkinTransfert::SurRestaurerOrigine
                                                  : &TQxSkinTransfert::SurRestaurerDestination);
    liste->SurSuppression = simple(origine ? &TQxSkinTransfert::SurSuppressionOrigine
                                           : &TQxSkinTransfert::SurSuppressionDestination);
    // Reads the handler at call time too, and gives an empty text when none is set.
    liste->SurAccederInfoFantome = [this, origine](QObject*, int32_t c, int32_t r) {
        const auto& e = origine ? SurAccederInfoFantomeOrigine : SurAccederInfoFantomeDestination;
        return e ? e(this, c, r) : std::string();
    };
    // The flag is read at each double-click, so it can be switched at run time. The move goes
    // through PasserSelection, so FBtnEnleverAutorise also blocks a double-click in the
    // destination.
    liste->OnDblClick = [this, origine](QObject*) {
        if (!ValiderPassageSurDblClick)
            return;
        if (origine)
            PasserSelectionVersDestination();
        else
            PasserSelectionVersOrigine();
    };
}

// ---- Properties

void TQxSkinTransfert::SetPanelUpDownVisible(bool visible)
{
    // Stored before the null test, so the property keeps its value even when there is no list to
    // carry the buttons.
    FPanelUpDownVisible = visible;
    if (ListeDestination == nullptr)
        return;
    // The two buttons are created and removed together, so testing FBoutonHaut is enough for both.
    // It also makes a repeated call with the same value harmless: no second pair is added.
    if (visible && FBoutonHaut == nullptr) {
        FBoutonHaut = ListeDestination->AjouterBouton(true, 0);
        FBoutonBas = ListeDestination->AjouterBouton(true, 1);
        FBoutonHaut->AffecterImage(&FImageHaut);
        FBoutonBas->AffecterImage(&FImageBas);
        FBoutonHaut->OnClick = [this](QObject*) { MonterElement(); };
        FBoutonBas->OnClick = [this](QObject*) { DescendreElement(); };
    } else if (!visible && FBoutonHaut != nullptr) {
        ListeDestination->SupprimerBouton(true, FBoutonHaut);
        ListeDestination->SupprimerBouton(true, FBoutonBas);
        // Actualiser and AppliquerSkinData test these pointers before using the buttons, so they
        // must not outlive the removal.
        FBoutonHaut = nullptr;
        FBoutonBas = nullptr;
    }
}

// isHidden tells whether the button itself was hidden. isVisible would also be false while the
// panel or its window is not shown, and the property would then read back wrongly.
bool TQxSkinTransfert::BtnAjouterVisible() const { return !BtnAjouter->isHidden(); }
void TQxSkinTransfert::SetBtnAjouterVisible(bool visible) { BtnAjouter->setVisible(visible); }
bool TQxSkinTransfert::BtnEnleverVisible() const { return !BtnEnlever->isHidden(); }
void TQxSkinTransfert::SetBtnEnleverVisible(bool visible) { BtnEnlever->setVisible(visible); }
bool TQxSkinTransfert::BtnTousVisible() const { return !BtnTous->isHidden(); }
void TQxSkinTransfert::SetBtnTousVisible(bool visible) { BtnTous->setVisible(visible); }
bool TQxSkinTransfert::BtnAucunVisible() const { return !BtnAucun->isHidden(); }
void TQxSkinTransfert::SetBtnAucunVisible(bool visible) { BtnAucun->setVisible(visible); }
QString TQxSkinTransfert::BtnAjouterCaption() const { return BtnAjouter->Caption(); }
QString TQxSkinTransfert::BtnEnleverCaption() const { return BtnEnlever->Caption(); }
QString TQxSkinTransfert::BtnTousCaption() const { return BtnTous->Caption(); }
QString TQxSkinTransfert::BtnAucunCaption() const { return BtnAucun->Caption(); }

void TQxSkinTransfert::SetBtnAjouterCaption(const QString& texte)
{
    if (texte != BtnAjouter->Caption())
        BtnAjouter->SetCaption(texte);
}

void TQxSkinTransfert::SetBtnEnleverCaption(const QString& texte)
{
    if (texte != BtnEnlever->Caption())
        BtnEnlever->SetCaption(texte);
}

void TQxSkinTransfert::SetBtnTousCaption(const QString& texte)
{
    if (texte != BtnTous->Caption())
        BtnTous->SetCaption(texte);
}

void TQxSkinTransfert::SetBtnAucunCaption(const QString& texte)
{
    if (texte != BtnAucun->Caption())
        BtnAucun->SetCaption(texte);
}

void TQxSkinTransfert::SetFenetreOrigineWidth(int32_t largeur)
{
    // Refuses a width that would leave the destination 15 pixels or less. With a panel 314 wide
    // the limit is 314 - 60 - 15 = 239: 238 is accepted, 239 is ignored and the old width stays.
    if (largeur == FFenetreOrigineWidth || largeur >= width() - LargeurColonneBoutons - 15)
        return;
    FFenetreOrigineWidth = largeur;
    Disposer();
}

QFont TQxSkinTransfert::FontOrigine() const { return ListeOrigine->Liste()->font(); }
void TQxSkinTransfert::SetFontOrigine(const QFont& police) { ListeOrigine->Liste()->setFont(police); }
QFont TQxSkinTransfert::FontDestination() const { return ListeDestination->Liste()->font(); }
void TQxSkinTransfert::SetFontDestination(const QFont& police) { ListeDestination->Liste()->setFont(police); }

void TQxSkinTransfert::SetBtnEnleverAutorise(bool autorise)
{
    // Actualiser follows because the flag decides whether BtnEnlever and BtnAucun can be enabled.
    // PasserSelection reads it as well.
    FBtnEnleverAutorise = autorise;
    Actualiser();
}

// ---- Filling and moving

void TQxSkinTransfert::AjouterElement(uint32_t element, bool versDestination)
{
    // The destination takes the element at its end, even if already present; the origin inserts it
    // in order and refuses a duplicate. The other list is left as it is, and OnListeChange is not
    // raised, unlike after a user's move.
    const bool ajoute = versDestination ? AjouterEnFinDeListe(element, ElementsDestination)
                                        : AjouterDansListeTrieeSansDoublon(element, ElementsOrigine);
    if (ajoute)
        Actualiser();
}

void TQxSkinTransfert::PasserSelectionVersDestination()
{
    PasserSelection(true);
}

void TQxSkinTransfert::PasserSelectionVersOrigine()
{
    PasserSelection(false);
}

// Works in two phases: sort the selected elements into accepted and refused while the rows are
// still valid, then move and reselect. It keeps elements, not rows, because each removal shifts
// the rows below it.
void TQxSkinTransfert::PasserSelection(bool versDestination)
{
    TQxSkinListe* source = versDestination ? ListeOrigine : ListeDestination;
    TQxSkinListe* cible = versDestination ? ListeDestination : ListeOrigine;
    TListeCardinaux& elementsSource = versDestination ? ElementsOrigine : ElementsDestination;
    const bool permis = versDestination || FBtnEnleverAutorise;
    TListeCardinauxTemporaire acceptes, refuses;
    const int32_t selectionnees = source->NombreLignesSelectionnees();
    for (int32_t i = 1; i <= selectionnees; ++i) {
        const uint32_t ligne = source->LigneSelectionnee(i);
        // The selection belongs to the widget and may name a row that the element list does not
        // have; such a row is skipped before ElementA reads it.
        if (ligne < 1 || ligne > elementsSource.Nombre)
            continue;
        const uint32_t element = ElementA(elementsSource, ligne);
        if (permis && Passe(element))
            AjouterDansListeTrieeSansDoublon(element, acceptes.L);
        else
            AjouterDansListeTrieeSansDoublon(element, refuses.L);
    }
    // When permis is false the host is not asked at all. Otherwise it receives the number of
    // selected rows and the number of distinct accepted elements, which can differ without any
    // refusal: two selected copies of one element count as 2 and 1.
    const bool passe = permis
                       && (!SurRequeteTransfert
                           || SurRequeteTransfert(this, static_cast<uint32_t>(selectionnees), acceptes.L.Nombre));
    if (passe) {
        cible->ViderSelection();
        // The rows exist before they are selected.
        DeplacerAcceptes(acceptes.L, versDestination, false);
        for (uint32_t i = 1; i <= acceptes.L.Nombre; ++i) {
            uint32_t position = 0;
            const uint32_t element = ElementA(acceptes.L, i);
            // With a destination of 5, 9 and another 5 arriving, the list becomes 5, 9, 5 and row
            // 3 is selected, not row 1. The downward loop ends at p = 0, so the unsigned counter
            // does not wrap.
            if (versDestination) {
                // The copy just appended: the last one holding the element.
                for (uint32_t p = ElementsDestination.Nombre; p >= 1; --p)
                    if (ElementA(ElementsDestination, p) == element) {
                        position = p;
                        break;
                    }
            } else {
                // The origin is sorted and holds an element once, so the sorted search gives its
                // one row.
                ChercherDansListeTriee(element, ElementsOrigine, position);
            }
            if (position >= 1)
                cible->SelectionnerLigne(position);
        }
        // The host is told once the elements are in place and selected in the target, but before
        // the source's selection is rebuilt.
        SignalerPassage(acceptes.L, versDestination);
        source->ViderSelection();
        // Refused elements stay selected in the source. Their rows are searched again: in an
        // origin of 3, 5, 8 where 3 leaves and 8 is refused, 8 goes from row 3 to row 2. The
        // destination is not sorted, hence the plain search on that side.
        for (uint32_t i = 1; i <= refuses.L.Nombre; ++i) {
            uint32_t position = 0;
            const bool trouve = versDestination
                                    ? ChercherDansListeTriee(ElementA(refuses.L, i), ElementsOrigine, position)
                                    : ChercherDansListe(ElementA(refuses.L, i), ElementsDestination, position);
            if (trouve)
                source->SelectionnerLigne(position);
        }
    }
    // Also reached when the move was refused, so OnListeChange can be raised with both lists
    // unchanged.
    FinDeMouvement();
}

// Changes both element lists, then gives both widgets their new row counts. It touches no
// selection; the callers rebuild that afterwards.
void TQxSkinTransfert::DeplacerAcceptes(const TListeCardinaux& acceptes, bool versDestination, bool tousLesExemplaires)
{
    for (uint32_t i = 1; i <= acceptes.Nombre; ++i) {
        const uint32_t element = ElementA(acceptes, i);
        if (versDestination) {
            RetirerDeListeTriee(element, ElementsOrigine);
            AjouterEnFinDeListe(element, ElementsDestination);
        } else {
            // The removal runs at least once. With tousLesExemplaires false the loop stops there,
            // so from 4, 7, 4 one 4 remains; with true it repeats until no copy is found and only
            // 7 remains.
            while (RetirerDeListe(element, ElementsDestination) && tousLesExemplaires) {
            }
            AjouterDansListeTrieeSansDoublon(element, ElementsOrigine);
        }
    }
    ListeOrigine->InitialiserLignes(static_cast<int32_t>(ElementsOrigine.Nombre), 0, 0);
    ListeDestination->InitialiserLignes(static_cast<int32_t>(ElementsDestination.Nombre), 0, 0);
}

void TQxSkinTransfert::SignalerPassage(const TListeCardinaux& acceptes, bool versDestination)
{
    const auto& passage = versDestination ? SurPassageVersDestination : SurPassageVersOrigine;
    if (passage)
        passage(this, acceptes);
}

void TQxSkinTransfert::FinDeMouvement()
{
    Actualiser();
    if (OnListeChange)
        OnListeChange(this);
}

void TQxSkinTransfert::PasserToutVersDestination()
{
    // With an empty origin nothing happens: the host is not asked and OnListeChange is not raised.
    if (ElementsOrigine.Nombre == 0)
        return;
    PasserTout(true);
}

void TQxSkinTransfert::PasserToutVersOrigine()
{
    PasserTout(false);
}

void TQxSkinTransfert::PasserTout(bool versDestination)
{
    TQxSkinListe* source = versDestination ? ListeOrigine : ListeDestination;
    TQxSkinListe* cible = versDestination ? ListeDestination : ListeOrigine;
    const TListeCardinaux& elementsSource = versDestination ? ElementsOrigine : ElementsDestination;
    TListeCardinauxTemporaire acceptes, refuses;
    // Counts rows, duplicates included, while acceptes holds distinct elements. A destination of
    // 4, 7, 4 with everything accepted gives the host 3 and 2. The count is taken now because the
    // move empties the source list.
    const uint32_t demandes = elementsSource.Nombre;
    for (uint32_t i = 1; i <= demandes; ++i) {
        const uint32_t element = ElementA(elementsSource, i);
        AjouterDansListeTrieeSansDoublon(element, Passe(element) ? acceptes.L : refuses.L);
    }
    if (!SurRequeteTransfert || SurRequeteTransfert(this, demandes, acceptes.L.Nombre)) {
        // The target's selection is kept: it follows its elements, whose rows move as others come in.
        const TListeCardinaux& elementsCible = versDestination ? ElementsDestination : ElementsOrigine;
        // Remembers the elements behind the selected rows, since the rows may change. If 9 is
        // selected in an origin of 5, 9 and 3 comes back, 9 moves from row 2 to row 3 and is
        // selected there.
        TListeCardinauxTemporaire gardes;
        for (int32_t i = 1; i <= cible->NombreLignesSelectionnees(); ++i) {
            const uint32_t ligne = cible->LigneSelectionnee(i);
            if (ligne >= 1 && ligne <= elementsCible.Nombre)
                AjouterDansListeTrieeSansDoublon(ElementA(elementsCible, ligne), gardes.L);
        }
        // Every copy of a duplicate goes back, and the origin keeps one.
        DeplacerAcceptes(acceptes.L, versDestination, true);
        cible->ViderSelection();
        // elementsCible is a reference, so this loop sees the list after the move. It selects the
        // newcomers and the elements kept from before; every copy of such an element is selected.
        for (uint32_t p = 1; p <= elementsCible.Nombre; ++p) {
            uint32_t position = 0;
            if (ChercherDansListeTriee(ElementA(elementsCible, p), acceptes.L, position)
                || ChercherDansListeTriee(ElementA(elementsCible, p), gardes.L, position))
                cible->SelectionnerLigne(p);
        }
        SignalerPassage(acceptes.L, versDestination);
        source->ViderSelection();
        const TListeCardinaux& restants = versDestination ? ElementsOrigine : ElementsDestination;
        // Walks the rows instead of searching for each refused element, so every remaining copy of
        // a refused duplicate is selected again.
        for (uint32_t p = 1; p <= restants.Nombre; ++p) {
            uint32_t position = 0;
            if (ChercherDansListeTriee(ElementA(restants, p), refuses.L, position))
                source->SelectionnerLigne(p);
        }
    }
    FinDeMouvement();
}

void TQxSkinTransfert::MonterElement()
{
    Echanger(true);
}

void TQxSkinTransfert::DescendreElement()
{
    Echanger(false);
}

// Swaps the single selected destination element with its neighbour. With no selection or several
// rows it returns without notifying.
void TQxSkinTransfert::Echanger(bool haut)
{
    if (ListeDestination->NombreLignesSelectionnees() != 1)
        return;
    const uint32_t r = ListeDestination->LigneSelectionnee(1);
    const uint32_t n = ElementsDestination.Nombre;
    if (r < 1 || r > n)
        return;
    if (haut && r > 1) {
        // Row r is index r - 1, so its upper neighbour is r - 2. Moving up row 3 of 10, 20, 30
        // swaps indexes 1 and 2, gives 10, 30, 20 and selects row 2.
        std::swap(ElementsDestination.Elements[r - 2], ElementsDestination.Elements[r - 1]);
        ListeDestination->ViderSelection();
        ListeDestination->SelectionnerLigne(r - 1);
        // The two elements are passed in their new row order, so the one that moved up comes
        // first: 30, then 20 in the example above.
        if (OnClicUp)
            OnClicUp(this, ElementA(ElementsDestination, r - 1), ElementA(ElementsDestination, r));
    } else if (!haut && r < n) {
        std::swap(ElementsDestination.Elements[r - 1], ElementsDestination.Elements[r]);
        ListeDestination->ViderSelection();
        ListeDestination->SelectionnerLigne(r + 1);
        // Again in row order, so here the moved element comes second. Moving down row 1 of 10, 20,
        // 30 gives 20, 10, 30 and passes 20, then 10.
        if (OnClicDown)
            OnClicDown(this, ElementA(ElementsDestination, r), ElementA(ElementsDestination, r + 1));
    }
    FinDeMouvement();
}

// ---- State of the buttons, layout, selection

void TQxSkinTransfert::Actualiser()
{
    if (ListeOrigine == nullptr || ListeDestination == nullptr)
        return;
    // Stops at the first selected element allowed to pass: one is enough to enable the button, and
    // PasserSelection sorts out the others.
    auto unSelectionnePasse = [this](TQxSkinListe* liste, const TListeCardinaux& elements) {
        for (int32_t i = 1; i <= liste->NombreLignesSelectionnees(); ++i) {
            const uint32_t ligne = liste->LigneSelectionnee(i);
            if (ligne >= 1 && ligne <= elements.Nombre && Passe(ElementA(elements, ligne)))
                return true;
        }
        return false;
    };
    auto unPasse = [this](const TListeCardinaux& elements) {
        for (uint32_t i = 1; i <= elements.Nombre; ++i)
            if (Passe(ElementA(elements, i)))
                return true;
        return false;
    };
    // Elements are tested one by one only when the host filters them. Without a handler, the
    // counts alone decide.
    const bool requete = static_cast<bool>(SurRequetePassage);
    BtnAjouter->setEnabled(requete ? unSelectionnePasse(ListeOrigine, ElementsOrigine)
                                   : ListeOrigine->NombreLignesSelectionnees() > 0);
    BtnEnlever->setEnabled(FBtnEnleverAutorise && (requete ? unSelectionnePasse(ListeDestination, ElementsDestination)
                                                           : ListeDestination->NombreLignesSelectionnees() > 0));
    BtnTous->setEnabled(requete ? unPasse(ElementsOrigine) : ElementsOrigine.Nombre > 0);
    BtnAucun->setEnabled(FBtnEnleverAutorise && (requete ? unPasse(ElementsDestination) : ElementsDestination.Nombre > 0));
    ListeOrigine->InitialiserLignes(static_cast<int32_t>(ElementsOrigine.Nombre), 2, 0);
    ListeDestination->InitialiserLignes(static_cast<int32_t>(ElementsDestination.Nombre), 2, 0);
    if (FBoutonHaut != nullptr && FBoutonBas != nullptr) {
        const bool seule = ListeDestination->NombreLignesSelectionnees() == 1;
        // r = 0 stands for no single selection, and seule then keeps both buttons disabled. With
        // three elements, row 1 allows only down, row 2 both and row 3 only up.
        const uint32_t r = seule ? ListeDestination->LigneSelectionnee(1) : 0;
        bool haut = seule && r > 1;
        // The host is asked only when the move is possible, so it can forbid a move but cannot
        // enable one past the end of the list.
        if (haut && SurAutoriserBoutonHaut)
            haut = SurAutoriserBoutonHaut(this);
        bool bas = seule && r < ElementsDestination.Nombre;
        if (bas && SurAutoriserBoutonBas)
            bas = SurAutoriserBoutonBas(this);
        FBoutonHaut->setEnabled(haut);
        FBoutonBas->setEnabled(bas);
    }
}

// A selection in one list clears the other. The buttons are refreshed before the event, so the
// host's handler finds them up to date. SelectionDestination mirrors this.
void TQxSkinTransfert::SelectionOrigine()
{
    ListeDestination->ViderSelection();
    ListeDestination->Liste()->Invalidate();
    Actualiser();
    if (SurSelectionOrigine)
        SurSelectionOrigine(this);
}

void TQxSkinTransfert::SelectionDestination()
{
    ListeOrigine->ViderSelection();
    ListeOrigine->Liste()->Invalidate();
    Actualiser();
    if (SurSelectionDestination)
        SurSelectionDestination(this);
}

void TQxSkinTransfert::resizeEvent(QResizeEvent* e)
{
    TQxSkinPanel::resizeEvent(e);
    Disposer();
}

void TQxSkinTransfert::Disposer()
{
    const QRect zone = ZoneAlignement();
    // Runs once, at the first layout with a real width. A value of 113 is then replaced by an
    // equal split: in a zone 314 wide, (314 - 60) / 2 = 127 for each list. Any other width set
    // beforehand is kept.
    if (FPremiereDisposition && zone.width() > 0) {
        FPremiereDisposition = false;
        if (FFenetreOrigineWidth == 113)
            FFenetreOrigineWidth = (zone.width() - LargeurColonneBoutons) / 2;
    }
    const int32_t h = zone.height();
    FColonneOrigine->setGeometry(zone.x(), zone.y(), FFenetreOrigineWidth, h);
    FColonneBoutons->setGeometry(zone.x() + FFenetreOrigineWidth, zone.y(), LargeurColonneBoutons, h);
    // The destination takes what is left, and the lower bound of 0 avoids a negative width when
    // the panel is too narrow.
    FColonneDestination->setGeometry(zone.x() + FFenetreOrigineWidth + LargeurColonneBoutons, zone.y(),
                                     std::max(zone.width() - FFenetreOrigineWidth - LargeurColonneBoutons, 0), h);
    for (QWidget* colonne : {FColonneOrigine, FColonneDestination}) {
        auto* liste = colonne == FColonneOrigine ? ListeOrigine : ListeDestination;
        liste->setGeometry(0, MargeVerticaleTransfert, colonne->width(),
                           std::max(h - 2 * MargeVerticaleTransfert, 0));
        if (!AvecRetaillage)
            continue;
        liste->SetScrollBars(TScrollStyle::ssVertical);
        const int32_t colonnes = liste->NombreColonnes();
        if (colonnes <= 0)
            continue;
        const int32_t bord = liste->Liste()->BorderStyle() == TBorderStyle::bsSingle ? 4 : 0;
        // Takes off one pixel per column and the border before sharing the width equally. A list
        // 127 wide with two columns and a single border gives (127 - 2 - 4) / 2 = 60.
        const int32_t largeur = (liste->width() - colonnes - bord) / colonnes;
        liste->Liste()->SetDefaultColWidth(largeur);
        for (int32_t c = 1; c <= colonnes; ++c)
            liste->AffecterLargeurColonne(c, largeur);
    }
    const int32_t moitie = h / 2;
    // Centres the four buttons: three steps of 27 plus a height of 25 make 106, half of which is
    // 53. For h = 174, t = 87 - 53 = 34 and the buttons sit at 34, 61, 88 and 115. Below that
    // height they start at the top.
    const int32_t t = moitie <= 53 ? 0 : moitie - 53;
    int32_t i = 0;
    for (TQxbsSkinButton* b : {BtnAjouter, BtnEnlever, BtnTous, BtnAucun})
        b->setGeometry(2, t + 27 * i++, 58, 25);
}

void TQxSkinTransfert::AppliquerSkinData(TQxbsSkinData* skin)
{
    TQxSkinPanel::AppliquerSkinData(skin);
    if (skin == nullptr)
        return;
    // Recolouring starts from the loaded images each time; otherwise each new skin would be
    // applied over the colours of the previous one.
    FImageHaut = FImageHautOrigine;
    FImageBas = FImageBasOrigine;
    skin->RecolorerBitmaps({&FImageHaut, &FImageBas}, TQxSkinListe::JeuCouleursListeParDefaut(), false);
    // The buttons exist only while the up and down controls are shown. If they are created later,
    // they receive the images already recoloured.
    if (FBoutonHaut != nullptr) {
        FBoutonHaut->AffecterImage(&FImageHaut);
        FBoutonBas->AffecterImage(&FImageBas);
    }
}
