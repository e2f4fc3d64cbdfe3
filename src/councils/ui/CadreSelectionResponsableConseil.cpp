/*
 * Fills the chooser's rows from the base, shows them in a list and hands back the guardians
 * selected there. The shown rows always come first in the row vector, so a data row number of the
 * list is directly a position in it, counted from 1. Each change therefore follows one path: the
 * selected guardians are saved by number, the rows rebuilt or shown and hidden, the list given its
 * new row count, and the selection put back. A flag shared by the handlers stops them from
 * re-entering during that path. The confirmation boxes are independent of the chooser, and one of
 * them is plugged into the grid's commands.
 */
#include "councils/ui/CadreSelectionResponsableConseil.h"

#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "framework/base/Crochets.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/ServicesInterface.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <memory>

namespace cadre_selection_responsables {

// Negative, zero or positive, letter case ignored. The sort and the matching of a name to its
// letter both go through here, so that they agree on which names are equal.
int32_t ComparerNoms(const std::string& a, const std::string& b)
{
    return ComparerTextesSansCasse(QString::fromStdString(a).toStdU16String(), QString::fromStdString(b).toStdU16String());
}

// Index 1: shown rows first, then the name, then the guardian (the letter row, with none, before its group).
bool AvantIndex1(const TLigneResponsable& a, const TLigneResponsable& b)
{
    // Keeps the shown rows in one block at the front; NombreLignesMontrees and the numbering of
    // the list's rows depend on it.
    if (a.Montre != b.Montre)
        return a.Montre;
    if (const int32_t c = ComparerNoms(a.NomAffiche, b.NomAffiche); c != 0)
        return c < 0;
    // Equal names are settled by number, which gives a fixed order; a letter row has number 0 and
    // so precedes a guardian whose displayed name equals the letter.
    return a.Responsable < b.Responsable;
}

// First character in upper case, empty for an empty name. Taken on the QString, not on the UTF-8
// bytes, so that an accented letter is not cut in two.
std::string Initiale(const std::string& nom)
{
    const QString texte = QString::fromStdString(nom);
    return texte.isEmpty() ? std::string() : texte.left(1).toUpper().toStdString();
}

} // namespace cadre_selection_responsables
namespace csr = cadre_selection_responsables;

// ---- The rows

void TSelectionResponsables::Trier() { std::stable_sort(FLignes.begin(), FLignes.end(), csr::AvantIndex1); }

// Rebuilds every row from the base according to ParInitiale and Classes, which must be set before
// the call. Selection is emptied too: the caller saves the selected guardians first and restores
// them afterwards.
void TSelectionResponsables::RemplirSelectionResponsables()
{
    Selection.clear();
    FLignes.clear();
    for (const uint32_t r : cadre::NumerosDansIndex(TableResponsable, 0)) {
        // With a filter, a guardian is kept when the walk through its students answers true, the
        // test being that the current student's class is in Classes. An empty Classes skips the
        // walk.
        if (!Classes.empty() && !ParcourirElevesDeResponsable(r, [&] {
                return std::find(Classes.begin(), Classes.end(), ClasseDeEleveCourant()) != Classes.end();
            }))
            continue;
        const std::string nom = NomResponsable(r);
        // Grouped, a guardian starts hidden and its letter row shown: number 12, "Martin" "Anne"
        // gives {false, 12, "Martin Anne"} and, the first time the letter is met, {true, 0, "M"}.
        FLignes.push_back({!ParInitiale, r, nom + " " + PrenomsResponsable(r)});
        if (!ParInitiale)
            continue;
        const std::string lettre = csr::Initiale(nom);
        // Without a name there is no letter row, so the guardian's row stays hidden until
        // MontrerTout shows it.
        if (lettre.empty())
            continue;
        // One letter row per initial: a second "M" finds the first and adds nothing. Letter rows
        // are recognised by their guardian number 0.
        const bool deja = std::any_of(FLignes.begin(), FLignes.end(), [&](const TLigneResponsable& l) {
            return l.Responsable == 0 && l.Montre && csr::ComparerNoms(l.NomAffiche, lettre) == 0;
        });
        if (!deja)
            FLignes.push_back({true, 0, lettre});
    }
    Trier();
}

void TSelectionResponsables::SansFiltre()
{
    Classes.clear();
    RemplirSelectionResponsables();
}

// Replaces any earlier filter: Classes then holds this single class.
void TSelectionResponsables::FiltrerParClasse(uint32_t classe)
{
    Classes.assign(1, classe);
    RemplirSelectionResponsables();
}

// The position of the first hidden row, which is the count of shown ones because Trier puts these
// first. With A, Abel, B shown and Bernard hidden, the result is 3.
int32_t TSelectionResponsables::NombreLignesMontrees() const
{
    const auto fin = std::find_if(FLignes.begin(), FLignes.end(), [](const TLigneResponsable& l) { return !l.Montre; });
    return int32_t(fin - FLignes.begin());
}

// Counts hidden guardians as well and leaves out the letter rows, so opening or closing a group
// does not change it.
int32_t TSelectionResponsables::NombreResponsables() const
{
    return int32_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TLigneResponsable& l) { return l.Responsable != 0; }));
}

// Accepts hidden rows too, up to the size of FLignes. The pointer is good until the next fill or
// sort, which may put another row at that place.
const TLigneResponsable* TSelectionResponsables::Ligne(int32_t ligne) const
{
    return ligne >= 1 && ligne <= int32_t(FLignes.size()) ? &FLignes[size_t(ligne - 1)] : nullptr;
}

bool TSelectionResponsables::EstLigneResponsable(int32_t ligne) const
{
    const TLigneResponsable* l = Ligne(ligne);
    return l != nullptr && l->Responsable != 0;
}

bool TSelectionResponsables::EstLigneInitiale(int32_t ligne) const
{
    const TLigneResponsable* l = Ligne(ligne);
    return l != nullptr && l->Responsable == 0;
}

// In name order the row after an open letter is its first guardian. The Montre test is needed for
// the last letter shown: the row after it is a guardian too, but a hidden one.
bool TSelectionResponsables::GroupeDeploye(int32_t ligne) const
{
    return EstLigneInitiale(ligne) && EstLigneResponsable(ligne + 1) && Ligne(ligne + 1)->Montre;
}

void TSelectionResponsables::MontrerGroupe(int32_t ligne, bool montre)
{
    if (!ParInitiale || !EstLigneInitiale(ligne))
        return;
    // The group: the guardians named after the letter up to the next letter row, in name order.
    const std::string lettre = Ligne(ligne)->NomAffiche;
    // Changes the flags alone, then sorts once after the loop. The letter row keeps its number,
    // since its group's rows come after it.
    for (TLigneResponsable& l : FLignes)
        if (l.Responsable != 0 && csr::ComparerNoms(csr::Initiale(l.NomAffiche), lettre) == 0)
            l.Montre = montre;
    Trier();
}

// Letter rows keep Montre true, so a fully closed list still shows each letter.
void TSelectionResponsables::MontrerTout(bool montre)
{
    if (!ParInitiale)
        return;
    for (TLigneResponsable& l : FLignes)
        if (l.Responsable != 0)
            l.Montre = montre;
    Trier();
}

// ---- The frame

TCadreSelectionResponsableConseil::TCadreSelectionResponsableConseil(QWidget* owner, TQxbsSkinData* skin)
    : TQxSkinFrame(owner, skin)
{
    resize(220, 240);
}

TCadreSelectionResponsableConseil::~TCadreSelectionResponsableConseil() = default;

void TCadreSelectionResponsableConseil::ConstruireControles()
{
    CBFiltreClasse = new TQxSkinCheckBox(this);
    CBFiltreClasse->setObjectName(QStringLiteral("CBFiltreClasse"));
    CBFiltreClasse->SetCaption(QString::fromStdString(TraduireCle("CadreSelectionResponsableConseilUniquementResp")));
    CBFiltreClasse->adjustSize();
    CBFiltreClasse->OnClick = [this](QObject*) { CBFiltreClasseMouseUp(); };
    ListeResponsables = new TQxSkinListe(this);
    ListeResponsables->setObjectName(QStringLiteral("ListeResponsables"));
    ListeResponsables->Liste()->SetVokOptions(AvecMultiSelec);
    ListeResponsables->OnBoutonDeploiementClick = [this](QObject*) { ListeResponsablesBoutonDeploiementClick(); };
    ListeResponsables->SurSelection = [this](QObject*) { ListeResponsablesSurSelection(); };
}

// Existing columns are removed first, as the frame can be initialised again. The drawing functions
// read FSelection at each paint, so they need no renewal when the rows change.
void TCadreSelectionResponsableConseil::InitialiserColonnesResponsables()
{
    TQxSkinListe& liste = *ListeResponsables;
    liste.SupprimerColonnes();
    auto titre = [](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitreFixeFicheListe(l, "CadreSelectionResponsableConseilResponsable", rect);
    };
    auto cellule = [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
        QPainter* p = l->Canvas();
        // The grid's row is converted to a data row before the lookup; a row without data gives
        // null and is left undrawn.
        const TLigneResponsable* r = FSelection.Ligne(int32_t(LigneDeDonneesFicheListe(l, ligne)));
        if (p == nullptr || r == nullptr)
            return;
        QString texte;
        if (r->Responsable == 0) {
            TJeuxCouleurs jeu;
            TQxSkinListe::JeuCouleursListe(l, jeu);
            p->fillRect(rect, QCouleur(jeu.Couleurs[1]));
            texte = QString::fromStdString(r->NomAffiche) + QStringLiteral("...");
        } else {
            // A selected row is not filled, so that what is already painted behind the text stays.
            if ((etat & gdSelected) == 0)
                p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(l)));
            texte = QString::fromStdString(CiviliteEtNomResponsable(r->Responsable));
        }
        DessinerTexteCellule(*p, rect, 3, 2, texte, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    };
    liste.AjouterColonne("ColNom", 200, titre, nullptr, cellule, nullptr, "");
    liste.Liste()->SetDefaultRowHeight(18);
}

// Builds the controls if needed, sets the check box, fills the list, then sizes it. The order
// matters: the sizes are computed from the columns and rows already in place.
void TCadreSelectionResponsableConseil::InitialiserCadreResponsables(uint32_t classe)
{
    if (ListeResponsables == nullptr)
        ConstruireControles();
    FClasseCadre = classe;
    CBFiltreClasse->setVisible(classe != 0);
    // Ticked without notification, so that the list is not refreshed before its columns exist.
    CBFiltreClasse->CocherSansNotification(classe != 0);
    ListeResponsables->SetAvecBoutonDeploiement(!CBFiltreClasse->Checked());
    CBFiltreClasse->move(0, 0);
    // isVisibleTo rather than isVisible: the frame itself may not be on screen yet, and isVisible
    // would then answer false.
    const int32_t haut = CBFiltreClasse->isVisibleTo(this) ? CBFiltreClasse->geometry().bottom() + 1 : 0;
    InitialiserColonnesResponsables();
    ActualiserCadreResponsables();
    // Check box and list together take from 200 to 600 pixels in height. With haut at 20, the list
    // is held between 180 and 580.
    const int32_t hauteur = std::max(std::min(ListeResponsables->HauteurNecessaire() + TQxSkinListe::HauteurAscenseur(),
                                              600 - haut),
                                     200 - haut);
    const int32_t largeur = std::max(std::min(ListeResponsables->LargeurNecessaire() + TQxSkinListe::LargeurAscenseur(), 600),
                                     200);
    ListeResponsables->setGeometry(0, haut, largeur, hauteur);
    resize(std::max(largeur, CBFiltreClasse->width()), haut + hauteur);
}

void TCadreSelectionResponsableConseil::ActualiserCadreResponsables()
{
    if (FEnCours)
        return;
    FEnCours = true;
    // Must come before the rows are rebuilt: the list's selected row numbers have a meaning only
    // against the present FLignes.
    SauverSelectionResponsables();
    if (CBFiltreClasse->isVisibleTo(this) && CBFiltreClasse->Checked()) {
        ListeResponsables->SetAvecBoutonDeploiement(false);
        // Set before the fill, which reads it to decide on letter rows and on what starts hidden.
        FSelection.ParInitiale = false;
        FSelection.FiltrerParClasse(FClasseCadre);
    } else {
        ListeResponsables->SetAvecBoutonDeploiement(true);
        FSelection.ParInitiale = true;
        FSelection.SansFiltre();
        // The fill has just closed all the groups; this opens them again if the list's expand
        // button is in its open state.
        FSelection.MontrerTout(ListeResponsables->EstDeployee());
    }
    ListeResponsables->InitialiserLignes(FSelection.NombreLignesMontrees(), 2, 0);
    ListeResponsables->LibelleExtraction().SetCaption(QString::number(FSelection.NombreResponsables()));
    RestaurerSelectionResponsables();
    FEnCours = false;
}

// Keeps guardian numbers, not row numbers, since these change with each rebuild. Letter rows are
// left out and a guardian is kept once.
void TCadreSelectionResponsableConseil::SauverSelectionResponsables()
{
    FSelectionSauvee.clear();
    for (int32_t i = 1; i <= ListeResponsables->NombreLignesSelectionnees(); ++i)
        if (const TLigneResponsable* l = FSelection.Ligne(int32_t(ListeResponsables->LigneSelectionnee(i)));
            l != nullptr && l->Responsable != 0 &&
            std::find(FSelectionSauvee.begin(), FSelectionSauvee.end(), l->Responsable) == FSelectionSauvee.end())
            FSelectionSauvee.push_back(l->Responsable);
}

// Selects again the saved guardians that have a shown row and rebuilds FSelection.Selection from
// them. A guardian filtered out or in a closed group thus leaves the choice.
void TCadreSelectionResponsableConseil::RestaurerSelectionResponsables()
{
    FSelection.Selection.clear();
    ListeResponsables->ViderSelection();
    for (int32_t ligne = 1; ligne <= FSelection.NombreLignesMontrees(); ++ligne) {
        const TLigneResponsable* l = FSelection.Ligne(ligne);
        if (l->Responsable != 0 &&
            std::find(FSelectionSauvee.begin(), FSelectionSauvee.end(), l->Responsable) != FSelectionSauvee.end()) {
            ListeResponsables->SelectionnerLigne(uint32_t(ligne));
            FSelection.Selection.push_back(l->Responsable);
        }
    }
    ListeResponsables->Liste()->viewport()->update();
}

void TCadreSelectionResponsableConseil::CBFiltreClasseMouseUp() { ActualiserCadreResponsables(); }

// The rows are not read again from the base: only their visibility changes, then the list gets its
// new count.
void TCadreSelectionResponsableConseil::ListeResponsablesBoutonDeploiementClick()
{
    if (FEnCours)
        return;
    FEnCours = true;
    SauverSelectionResponsables();
    FSelection.MontrerTout(ListeResponsables->EstDeployee());
    ListeResponsables->InitialiserLignes(FSelection.NombreLignesMontrees(), 2, 0);
    RestaurerSelectionResponsables();
    FEnCours = false;
}

void TCadreSelectionResponsableConseil::ListeResponsablesSurSelection()
{
    if (FEnCours)
        return;
    FEnCours = true;
    // Saved before a group is toggled, because the toggle moves the rows that the list's numbers
    // refer to.
    SauverSelectionResponsables();
    // A letter row opens or closes its group, and never stays selected.
    for (int32_t i = 1; i <= ListeResponsables->NombreLignesSelectionnees(); ++i) {
        const int32_t ligne = int32_t(ListeResponsables->LigneSelectionnee(i));
        if (FSelection.EstLigneInitiale(ligne)) {
            FSelection.MontrerGroupe(ligne, !FSelection.GroupeDeploye(ligne));
            ListeResponsables->InitialiserLignes(FSelection.NombreLignesMontrees(), 2, 0);
            // One group per click: after the sort and the new row count, the remaining selected
            // row numbers no longer apply.
            break;
        }
    }
    // Needed even when no letter was clicked, as it is what brings FSelection.Selection up to date
    // with the list. It also drops the letter row from the selection, since guardians alone are
    // restored.
    RestaurerSelectionResponsables();
    FEnCours = false;
}

bool ChoisirResponsablesConseil(uint32_t classe, std::vector<uint32_t>* choisis)
{
    const QString titre = QString::fromStdString(TraduireCle("CadreSelectionResponsableConseilResponsables"));
    // Owned by the active window, so that it stays above it.
    auto boite = std::make_unique<TQxSkinBoiteDeDialogue>(QApplication::activeWindow(), TQxBDBoutons{QxBCancel, QxBOK},
                                                          titre, ClasseCadre<TCadreSelectionResponsableConseil>());
    auto* cadre = static_cast<TCadreSelectionResponsableConseil*>(boite->Cadre());
    cadre->InitialiserCadreResponsables(classe);
    // The box takes its size from the controls, so this follows InitialiserCadreResponsables,
    // which lays them out.
    boite->SetClientWidth(std::max(cadre->ListeResponsables->width(), cadre->CBFiltreClasse->width()));
    boite->SetClientHeight(cadre->ListeResponsables->geometry().top() + cadre->ListeResponsables->height());
    if (boite->Executer() != ResultatModal(QxBOK))
        return false;
    // Copied while the box, and with it the frame, still exists. FSelection.Selection is already
    // current, being rebuilt at each selection change.
    if (choisis != nullptr)
        *choisis = cadre->Selection().Selection;
    return true;
}

// ---- The confirmation boxes

int32_t ConfirmerAvecDeuxChoix(const std::string& ligne1, const std::string& ligne2, const std::string& ligne3,
                               bool& valeur, bool demander, const std::string& libelleFaux,
                               const std::string& libelleVrai, const std::string& ligne4)
{
    // Unasked, the answer is yes and valeur keeps what it held.
    if (!demander)
        return ResultatModal(QxBYes);
    // The true label goes first although it comes second in the parameters: Cases[0] is read back
    // below. With valeur false, the boxes start as {libelleVrai, false} and {libelleFaux, true}.
    TQuestionAvecCases question{{ligne1, ligne2, ligne3, ligne4}, true, true, {{libelleVrai, valeur}, {libelleFaux, !valeur}}};
    const int32_t resultat = QuestionAvecCases(question);
    // On any other answer the ticks are dropped and valeur stays as it was.
    if (resultat == ResultatModal(QxBYes))
        valeur = question.Cases[0].second;
    return resultat;
}

int32_t ConfirmerAvecCase(const std::string& ligne1, const std::string& ligne2, const std::string& ligne3,
                          bool& valeur, bool demander, const std::string& libelleCase, const std::string& ligne4)
{
    if (!demander)
        return ResultatModal(QxBYes);
    // The first flag is false here, unlike the two-choice box, and the single case carries valeur
    // itself.
    TQuestionAvecCases question{{ligne1, ligne2, ligne3, ligne4}, false, true, {{libelleCase, valeur}}};
    const int32_t resultat = QuestionAvecCases(question);
    if (resultat == ResultatModal(QxBYes))
        valeur = question.Cases[0].second;
    return resultat;
}

// Gives the grid's commands their confirmation with a check box; until this has run, that hook is
// not set from here.
void InscrireCadreSelectionResponsableConseil()
{
    VOK_UNITE_INSCRITE();
    // The grid's question is asked whatever the preference: it settles what the move does.
    CrochetsDesCommandesGrille().ConfirmerAvecCaseACocher = [](const std::string& titre, const std::string& message,
                                                               const std::string& titreQuestion,
                                                               const std::string& question,
                                                               const std::string& libelleCase, bool& coche) {
        // The question goes last because it fills the fourth line, under its title. coche is
        // updated on yes alone, and any other result is returned as false.
        return ConfirmerAvecCase(titre, message, titreQuestion, coche, true, libelleCase, question) ==
               ResultatModal(QxBYes);
    };
}
