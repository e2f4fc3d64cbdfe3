/*
 * Shows the partitions of a class and the parts of the chosen partition in two side-by-side lists,
 * with the students of the selected parts below, and lets the user create, rename, delete and drag
 * them. Selecting a partition fills the parts, and selecting parts fills the student window. In
 * mode 0 the class comes from the selection of the current display; in modes 1 and 2 the opener
 * supplies it and the panel runs inside a modal dialog. Many record functions act on the table's
 * current record, so a read by number has to come right before them. The shared
 * FicheAffPartiesActive flag keeps a dialog from opening while the window is in use.
 */
#include "lists/ui/FicheAffParties.h"

#include "controls/lists/VclListe.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffPartieDeClasse.h"
#include "lists/WinAffPartition.h"
#include "lists/WinTri.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/Ficcolon.h"
#include "lists/ui/FicheAffEleves.h"
#include "lists/ui/FicheAffichagePanneau.h"
#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/FicPiecesFenetres.h"

#include "controls/forms/FichesFlottantes.h"
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <span>

namespace fiche_aff_parties {

// A QPointer reads null once the window is destroyed, so FicheAffParties() can be called at any
// time.
QPointer<TFormAffichageVOK> Instance;
// The window of the dialogs (modes 1 and 2), from its opening until it is freed.
TFicheAffParties* Dialogue = nullptr;
constexpr uint8_t GenreClassesAff = 3; // display genre of the classes
// Values compared with the element genre that LocaliserElementAffiche gives. In mode 0 a selected
// class shows the lists, and a selected part shows the message panel instead.
constexpr uint8_t ElementClasse = 2, ElementPartie = 3;
// Maximum widths indexed by the width step minus one, so step 4 reads 470.
constexpr std::array<int32_t, 7> LargeursAffichage = {310, 310, 320, 470, 550, 550, 550};

bool Consultation() { return ::ModeConsultation(); }

void Refuser(const std::string& cle, const std::string& titre = {})
{
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), titre.empty() ? std::string() : TraduireCle(titre), true, 0, BoutonsMessage::OK, 0);
}

// The first selected element of the current display: (class, element genre, element); false when none.
bool PremierElementSelectionne(uint32_t& classe, uint8_t& genreElement, uint32_t& element, uint8_t& genreRessource)
{
    const uint8_t genre = GenreCourant();
    const TListeCardinaux& selection = InfosGenre(genre).Selection;
    TElementLocalise e;
    const bool localise = selection.Nombre > 0 && LocaliserElementAffiche(genre, selection.Elements[0], e);
    // Whatever a failed lookup left behind is dropped. RemplirFicheParties and ValiderNomPartition
    // ignore the returned value and rely on the outputs being reset in that case.
    if (!localise)
        e = {};
    classe = e.Ressource;
    genreRessource = e.GenreRessource;
    element = e.Element;
    genreElement = e.GenreElement;
    return localise;
}

// One-based position, with 0 for an absent number, so the result can go straight to
// SelectionnerLigne. Looking for 52 in {40, 52, 61} gives 2.
uint32_t PositionTableau(const std::vector<uint32_t>& v, uint32_t numero)
{
    const auto it = std::find(v.begin(), v.end(), numero);
    return it == v.end() ? 0 : uint32_t(it - v.begin()) + 1;
}

// The record of a data row of a list showing `v` (0 outside it).
TListeFiche::TElementDeLigne ElementDeRang(const std::vector<uint32_t>& v)
{
    // The vector is captured by reference, so the function must not outlive it or be kept while
    // the list is refilled. Rows are counted from 1.
    return [&v](uint32_t ligne) { return ligne >= 1 && ligne <= v.size() ? v[ligne - 1] : 0; };
}

void DessinerTexte(TVokStringList* liste, QRect& rect, const std::string& texte, uint32_t format, bool gras = false)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    // The list shares one painter between its cells; saving and restoring keeps a bold font from
    // reaching the next cell.
    p->save();
    if (gras) {
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
    }
    EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), format | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

// Tells whether a part still has to be given a head count. A record that can't be read counts as
// not lacking one, so the search for the next row passes over it. The position guard is there
// because the read changes the table's current record.
bool SansEffectif(uint32_t partie)
{
    void* h = cadre::Handle(TablePartieDeClasse);
    XiPositionGuard garde(h);
    return XiLireArticle(h, partie) && cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->Effectif == 0;
}

// Adds no behaviour to TQxFrame; it is the frame type handed to the dialog box through
// ClasseCadre.
class TCadrePartitionsDeClasses : public TQxFrame {
public:
    using TQxFrame::TQxFrame;
};

// ---- The two lists' kinds: fixed columns, not stored

// The window a list's cells belong to: its panel may stand in a dialog's frame, away from the window.
constexpr const char* ProprieteFiche = "FicheAffParties";
// Gives null for a null list, a list without the property or a property holding another class, so
// the callbacks below test the result. DeclarerColonnes sets the property.
TFicheAffParties* FicheDeListe(const TVokStringList* liste)
{
    return liste == nullptr ? nullptr : qobject_cast<TFicheAffParties*>(liste->property(ProprieteFiche).value<QObject*>());
}

// The parts' columns: the name, the head count (titled as entered under student management), the students'.
namespace ColonnePartie {
constexpr uint8_t Nom = 1, Effectif = 2, EffectifEleves = 3, EffectifSaisi = 4;
}
const TColonneFicheListe ColonnesPartitions[] = {{"1", 184, "FicAffPartiesNomPartition", ColonnePartie::Nom}};
// Two entries carry the name "2", one per way of counting, and ColonnePartieDeclaree lets only one
// of them through. SaisirEffectif can therefore look up "2" without knowing which one is declared.
const TColonneFicheListe ColonnesParties[] = {
    {"1", 150, "FicAffPartiesNomPartiesDivision", ColonnePartie::Nom},
    {"2", 90, "FicAffPartiesEffSaisiPartiesDivision", ColonnePartie::Effectif},
    {"2", 90, "FicAffPartiesEffSaisiPartiesDivision", ColonnePartie::EffectifSaisi},
    {"3", 50, "FicAffPartiesEffElevePartiesDivision", ColonnePartie::EffectifEleves},
};

// The default branch also titles the single column of the partitions, whose code is the same as
// the parts' name column.
const char* TitreColonnePartie(uint8_t colonne)
{
    switch (colonne) {
    case ColonnePartie::Effectif:
        return "FicAffPartiesEff";
    case ColonnePartie::EffectifSaisi:
        return "FicAffPartiesEffSaisi";
    case ColonnePartie::EffectifEleves:
        return "FicAffPartiesEffEleve";
    default:
        return "FicAffPartiesNom";
    }
}

bool ColonnePartieDeclaree(uint8_t colonne)
{
    // Without student management, Effectif gives true != false and is kept, while the other two
    // counts give false != false and are left out. With it, the result is reversed: EffectifEleves
    // and EffectifSaisi are kept and Effectif is dropped. The name is kept in both cases.
    const bool gestion = GestionElevesActive();
    return colonne == ColonnePartie::Nom || (colonne == ColonnePartie::Effectif) != gestion;
}

void DessinerCreationPartie(TVokStringList* liste, QRect& rect) { DessinerCreationRessource(liste, 0, 0, rect, 0); }

// The two lists' kinds differ only by their columns; the cells and entries are the window's.
TGenreFicheListe GenreListeParties(std::span<const TColonneFicheListe> colonnes, bool (*declaree)(uint8_t))
{
    // The kinds are constants shared by every window, so their callbacks capture nothing and find
    // the window from the list they are given. The student count is computed, which is why
    // Saisissable excludes it even outside consultation.
    return {
        .GenreRessource = GenreClassesAff,
        .Colonnes = colonnes,
        .DessinerCellule = [](TVokStringList* l, uint8_t colonne, int32_t, QRect& rect, uint8_t etat) {
            if (TFicheAffParties* f = FicheDeListe(l))
                f->DessinerCellule(l, colonne, rect, etat);
        },
        .Saisir = [](TVokStringList* l, uint8_t colonne, int32_t, int32_t ligne, TypeToucheDeValidation& finale,
                     bool& continuer) {
            if (TFicheAffParties* f = FicheDeListe(l))
                f->SaisirCellule(l, colonne, ligne, finale, continuer);
        },
        .Saisissable = [](uint8_t colonne) { return !Consultation() && colonne != ColonnePartie::EffectifEleves; },
        .ColonneCreation = ColonnePartie::Nom,
        .Declaree = declaree,
        .TitreFixe = TitreColonnePartie,
        .DessinerCreation = DessinerCreationPartie,
    };
}
// With a single column there is nothing to filter, hence no predicate. The kind refers to the
// column array through a span, so the array must last as long as the kind does.
const TGenreFicheListe GenrePartitions = GenreListeParties(ColonnesPartitions, nullptr);
const TGenreFicheListe GenreParties = GenreListeParties(ColonnesParties, ColonnePartieDeclaree);

} // namespace fiche_aff_parties
namespace fap = fiche_aff_parties;

// Passes a drop on only when the window exists and is active; DeposerClasse then decides whether
// the point and the mode allow it.
void DeposerClassesEnParties(QPoint ecran, const std::vector<uint32_t>& classes)
{
    if (TFicheAffParties* f = FicheAffParties(); f != nullptr && FicheAffPartiesActive())
        f->DeposerClasse(ecran, classes);
}

bool FicheAffPartiesActive() { return DesignationsParties().FicheAffPartiesActive; }

// The cast gives null both when no window is registered and when the registered one is of another
// class.
TFicheAffParties* FicheAffParties() { return qobject_cast<TFicheAffParties*>(fap::Instance.data()); }

TFicheAffParties::TFicheAffParties(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fap::Instance);
    resize(567, 536);
    FPanelPartitions = PanneauPlat(this, QStringLiteral("PanelPartitions"));
    FControleHeberge = FPanelPartitions;
    FPanelPartitions->installEventFilter(this);
    FTitre = TitreNomme(FPanelPartitions, QStringLiteral("TitreAffichageParties"), "FicAffPartiesPartitions");
    FComboClasse = new TQxbsSkinComboBox(FPanelPartitions);
    FComboClasse->setObjectName(QStringLiteral("ComboClasse"));
    FComboClasse->hide();
    QObject::connect(FComboClasse, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        FListePartitions.Liste()->ViderSelection();
        FListeParties.Liste()->ViderSelection();
        // The old partition belongs to the class just left. With 0, the refill hides the parts
        // until a partition of the new class is selected.
        FPartitionCourante = 0;
        RemplirFicheParties(2);
    });
    FPanelMessage = PanneauNomme(FPanelPartitions, QStringLiteral("PanelMessageParties"));
    FLabelMessage = new QLabel(TexteTraduit("FicAffPartiesMessageParties"), FPanelMessage);
    FLabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    FLabelMessage->setWordWrap(true);
    FLabelMessage->setAlignment(Qt::AlignCenter);

    auto fenetre = [this](TListeFiche& liste, const char* nom, const char* titre, TQxSkinPanelTitre*& t,
                          const char* nomListe) {
        liste.ConstruireListe(FPanelPartitions, nom, nomListe, true, &t);
        t->SetTypeTitre(EnumTypeTitre::TT_Secondaire);
        // The parts' list gets no fixed title here, because AfficherPartiesDePartition writes one
        // that includes the partition's name.
        if (titre != nullptr)
            t->SetCaption(TexteTraduit(titre));
        liste.Liste()->SetScrollBars(TScrollStyle::ssVertical);
        liste.Liste()->Liste()->LibelleCreationCourt = TraduireCle("FicAffPartiesCreationCourt");
        liste.SuivreLigneCourante();
    };
    fenetre(FListePartitions, "PanelFenetrePartitions", "FicAffPartiesPartitions", FTitrePartitions, "ListePartitions");
    fenetre(FListeParties, "PanelFenetrePartiesDivision", nullptr, FTitreParties, "ListePartiesDivision");
    FPanelFenetreEleve = PanneauNomme(FPanelPartitions, QStringLiteral("PanelFenetreEleve"));
    FPanelFenetreEleve->hide();

    // Partitions
    FListePartitions.Liste()->SurSelection = [this](QObject*) { AfficherPartiesDePartition(); };
    FListePartitions.Liste()->SurSuppression = [this](QObject*) { SupprimerPartitionSelectionnee(); };
    FListePartitions.Liste()->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        return NomPartition(PartitionDeLigne(ligne));
    };
    // Parts
    FListeParties.Liste()->SurSelection = [this](QObject*) { AfficherElevesDesParties(); };
    FListeParties.Liste()->SurSuppression = [this](QObject*) { SupprimerPartieSelectionnee(); };
    FListeParties.Liste()->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        // Fixed rows and rows past the end give 0, and the text is then empty, as it is for a
        // record that can't be read.
        const uint32_t partie = PartieDeLigne(ligne);
        void* h = cadre::Handle(TablePartieDeClasse);
        XiPositionGuard garde(h);
        return partie != 0 && XiLireArticle(h, partie) ? NomPartieCouranteAffiche(AffichageNomsParties(), false, false)
                                                       : std::string();
    };
    FListeParties.Liste()->SurRequeteDeplacement = [this](QObject*, TListCoord c) {
        // Turns the grid row into a data row counted from 1. With two fixed rows, grid row 2
        // becomes 1 and the creation row becomes 0, which DeposerPartie refuses.
        FLigneDeplacee = c.Y - FListeParties.Liste()->Liste()->FixedRows() + 1;
        return !fap::Consultation();
    };
    FListeParties.Liste()->SurDeplacement = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
        // The part is the one noted when the drag was requested, and the target is the cursor's
        // screen position; the handler's own arguments are not used.
        DeposerPartie(FLigneDeplacee, QCursor::pos());
    };
    // Chooses the cell that follows a finished entry, as an offset from the current one. After an
    // existing part it goes down to the next part without a head count. With two fixed rows, an
    // entry in grid row 3 is data row 2; if the next part lacking a count is the fourth, the
    // offset is {0, 2}.
    FListeParties.Liste()->SurContinuerEdition = [this](TVokCustomList* l, TListCoord cellule, TypeToucheDeValidation finale,
                                                TListCoord& suivant) {
        const int32_t donnee = cellule.Y - l->FixedRows() + 1;
        suivant = {0, 0};
        // The creation row: the list's own answer (a forward tab starts another part's name).
        if (donnee < 1) {
            suivant = DecalageParDefaut(finale, true);
            return;
        }
        int32_t prochaine = 0;
        // The one-based row of the part just edited is also the zero-based index of the part below
        // it, so the search starts after the current row.
        for (size_t r = size_t(donnee); r < FParties.size(); ++r)
            if (fap::SansEffectif(FParties[r])) {
                prochaine = int32_t(r) + 1;
                break;
            }
        if (prochaine != 0)
            suivant = {0, prochaine - donnee};
    };
    for (TQxSkinListe* l : {FListePartitions.Liste(), FListeParties.Liste()}) {
        // Consultation is asked at each request, so the answer follows the mode in force at that
        // moment and not the one at construction.
        l->SurRequeteCreation = [](QObject*, TListCoord) { return !fap::Consultation(); };
        l->SurRequeteSuppression = l->SurRequeteCreation;
        l->SurRequeteModification = [this](QObject*, TListCoord) {
            // Notes what is selected before the edit, because validating it can refill the lists
            // and lose the selection. SurTerminerEdition uses these two numbers to put it back.
            FPartitionAvantEdition = FPartitionCourante;
            FPartieAvantEdition = FPartiesSelectionnees.empty() ? 0 : FPartiesSelectionnees.front();
            return !fap::Consultation();
        };
        l->SurTerminerEdition = [this](TVokCustomList*) {
            // The old partition is selected again only if it is still in the list and nothing else
            // is selected. A partition just created, which ChoisirPartition has selected,
            // therefore stays selected.
            if (const uint32_t r = fap::PositionTableau(FPartitions, FPartitionAvantEdition); r != 0 &&
                                                                                    FListePartitions.Liste()->NombreLignesSelectionnees() == 0)
                FListePartitions.Liste()->SelectionnerLigne(r);
            if (const uint32_t r = fap::PositionTableau(FParties, FPartieAvantEdition); r != 0 &&
                                                                               FListeParties.Liste()->NombreLignesSelectionnees() == 0)
                FListeParties.Liste()->SelectionnerLigne(r);
            // Called even if no row was selected again, so that the selected parts, the designated
            // part and the student panel agree with the list as it now stands.
            AfficherElevesDesParties();
        };
    }
    // Has to come after the handlers are assigned, since in consultation it removes the
    // SurAccederInfoFantome ones.
    DeclarerColonnes();
    // Until Entrer fills the lists, only the message panel is shown.
    FListePartitions.PanelListe()->hide();
    FListeParties.PanelListe()->hide();
    FPanelMessage->show();
}

TFicheAffParties::~TFicheAffParties()
{
    // OuvrirFicheParties may delete a dialog window directly while Dialogue still points to it.
    // The window is withdrawn from the floating windows and the pointer cleared, so that neither
    // is left on a destroyed object.
    if (fap::Dialogue == this) {
        RetirerFicheFlottante(this);
        fap::Dialogue = nullptr;
    }
    // A newer window may have taken over Instance; in that case the flag describes the newer one
    // and must not be cleared here.
    if (fap::Instance == this)
        DesignationsParties().FicheAffPartiesActive = false;
    LiberarFicheEleves();
}

void TFicheAffParties::DeclarerColonnes()
{
    const bool consultation = fap::Consultation();
    // The property must be on both lists before they draw or edit a cell, since the shared
    // callbacks do nothing without it.
    for (TQxSkinListe* l : {FListePartitions.Liste(), FListeParties.Liste()})
        l->Liste()->setProperty(fap::ProprieteFiche, QVariant::fromValue<QObject*>(this));
    FListePartitions.DeclarerColonnesDuGenre(fap::GenrePartitions);
    FListeParties.DeclarerColonnesDuGenre(fap::GenreParties);

    FListePartitions.Liste()->Liste()->SetVokOptions(consultation ? TVokOptions(0) : TVokOptions(AvecCreation | AvecSuppression | AvecModification));
    // One fixed row holds the titles; outside consultation a second one is the creation row.
    // PartitionDeLigne and PartieDeLigne subtract this number, so the creation option and the
    // fixed rows have to change together.
    FListePartitions.Liste()->Liste()->SetFixedRows(consultation ? 1 : 2);
    // Several parts can still be selected in consultation, which is enough to show their students;
    // the editing and dragging options are left out.
    FListeParties.Liste()->Liste()->SetVokOptions(
        consultation ? TVokOptions(AvecMultiSelec)
                     : TVokOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification | AvecDeplacement));
    FListeParties.Liste()->Liste()->SetFixedRows(consultation ? 1 : 2);
    if (consultation) {
        FListePartitions.Liste()->SurAccederInfoFantome = nullptr;
        FListeParties.Liste()->SurAccederInfoFantome = nullptr;
    }
}

// ---- Cells and entries of the two lists

void TFicheAffParties::DessinerCellule(TVokStringList* l, uint8_t colonne, QRect& rect, uint8_t etat)
{
    // The list itself tells the two kinds apart, because the name column has the same code in
    // both.
    if (l != FListePartitions.Liste()->Liste()) {
        DessinerPartie(l, colonne, rect, etat);
        return;
    }
    // Rows count from 1. Row 0 gives -1, which becomes the largest size_t and is rejected by the
    // same test as a row past the end.
    const size_t r = size_t(FListePartitions.LigneCourante() - 1);
    if (r >= FPartitions.size())
        return;
    const uint32_t partition = FPartitions[r];
    const uint8_t genre = GenerationPartition(partition);
    // Partitions of genre 2 to 4, the same range that RemplirListeParties treats as reserved, get
    // the list's background colour. A selected cell is left alone so that its highlight remains
    // visible.
    if ((etat & gdSelected) == 0 && genre >= 2 && genre <= 4)
        if (QPainter* p = l->Canvas())
            p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(l)));
    fap::DessinerTexte(l, rect, NomPartition(partition), DT_LEFT);
}

void TFicheAffParties::DessinerPartie(TVokStringList* l, uint8_t colonne, QRect& rect, uint8_t etat)
{
    // Same conversion as in DessinerCellule: row 0 wraps round and fails the test below.
    const size_t r = size_t(FListeParties.LigneCourante() - 1);
    if (r >= FParties.size())
        return;
    if (colonne == fap::ColonnePartie::Nom) {
        fap::DessinerTexte(l, rect, NomPartie(FParties[r], 0), DT_LEFT);
    } else if (colonne == fap::ColonnePartie::EffectifEleves) {
        // Marks the computed count, which can't be entered, with the list's background; in
        // consultation no column can be edited and the distinction is not drawn.
        if ((etat & gdSelected) == 0 && !fap::Consultation())
            if (QPainter* p = l->Canvas())
                p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(l)));
        fap::DessinerTexte(l, rect, std::to_string(EffectifCalculeDe(3, FParties[r])), DT_RIGHT);
    } else {
        // An empty count and a count of 0 are both drawn as a dash.
        const std::string texte = TexteEffectifPartie(FParties[r]);
        fap::DessinerTexte(l, rect, texte.empty() || texte == "0" ? std::string("-") : texte, DT_RIGHT);
    }
}

void TFicheAffParties::SaisirCellule(TVokStringList* l, uint8_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                                     bool& continuer)
{
    // The partitions have only a name column, so the column code matters for the parts alone.
    if (l == FListePartitions.Liste()->Liste())
        SaisirNomPartition(ligne, finale, continuer);
    else if (colonne == fap::ColonnePartie::Nom)
        SaisirNomPartie(ligne, finale, continuer);
    else
        SaisirEffectif(ligne, continuer);
}

// ---- Display operations

void TFicheAffParties::FixerMode(uint8_t mode, uint32_t classe, const std::vector<uint32_t>& classes)
{
    FMode = mode;
    FClasseMode1 = classe;
    FClassesMode2 = classes;
    // Deletion is withdrawn in mode 2, both as a handler and as a list option. RemplirListeParties
    // changes only the creation option, so this lasts through refills, but another call to
    // DeclarerColonnes would put the option back.
    if (mode == 2)
        for (TQxSkinListe* l : {FListePartitions.Liste(), FListeParties.Liste()}) {
            l->SurSuppression = nullptr;
            l->Liste()->SetVokOptions(TVokOptions(l->Liste()->VokOptions() & ~AvecSuppression));
        }
    // Clearing and filling the box would emit currentIndexChanged, whose handler refills both
    // lists before the window is ready.
    FComboClasse->blockSignals(true);
    FComboClasse->clear();
    for (uint32_t c : FClassesMode2)
        FComboClasse->addItem(QString::fromStdString(NomClasse(c)));
    // With no class the index is -1, and ClasseAffichee then answers 0.
    FComboClasse->setCurrentIndex(FClassesMode2.empty() ? -1 : 0);
    FComboClasse->blockSignals(false);
    // With a single class the box stays hidden, but its index 0 still supplies that class to
    // ClasseAffichee.
    FComboClasse->setVisible(mode == 2 && FClassesMode2.size() > 1);
}

uint32_t TFicheAffParties::ClasseAffichee() const
{
    switch (FMode) {
    // In mode 0 the class counts only if the selected element is itself a class; any other element
    // gives 0.
    case 0: return FGenreElement == fap::ElementClasse ? FClasse : 0;
    case 1: return FClasseMode1;
    default: {
        const int i = FComboClasse->currentIndex();
        return i >= 0 && size_t(i) < FClassesMode2.size() ? FClassesMode2[size_t(i)] : 0;
    }
    }
}

void TFicheAffParties::Entrer()
{
    // While the flag is set, OuvrirFicheParties refuses to open a dialog, and the deletion
    // handlers, which test it, are allowed to work.
    DesignationsParties().FicheAffPartiesActive = true;
    Actualiser(0);
}

void TFicheAffParties::Sortir()
{
    LiberarFicheEleves();
    // Makes the displayed class the table's current record again on leaving. FClasse is assigned
    // only in mode 0.
    if (FClasse != 0)
        XiLireArticle(cadre::Handle(TableClasse), FClasse);
    DesignationsParties().FicheAffPartiesActive = false;
}

void TFicheAffParties::Actualiser(int32_t) { RemplirFicheParties(2); }

void TFicheAffParties::RemplirFicheParties(int32_t remplissage)
{
    // Emptied first, so that the list really is filled with zero rows when no class can be shown.
    FPartitions.clear();
    bool lists = true;
    std::string banniere;
    if (FMode == 0) {
        uint32_t classe = 0, element = 0;
        uint8_t genreElement = 0, genreRessource = 0;
        fap::PremierElementSelectionne(classe, genreElement, element, genreRessource);
        // The selection survives a refresh on the same element, but not a move to another one,
        // where the same row would stand for a different partition.
        if (element != FElement)
            FListePartitions.Liste()->ViderSelection();
        if (FListePartitions.Liste()->NombreLignesSelectionnees() == 0)
            FPartitionCourante = 0;
        FClasse = classe;
        FElement = element;
        FGenreElement = genreElement;
        FGenreRessource = genreRessource;
        // The lists need an element that is not a part and a class that still exists; otherwise
        // the message panel takes their place.
        lists = element != 0 && genreElement != fap::ElementPartie && cadre::Existe(TableClasse, classe);
        banniere = lists ? TitreAffichage(NomClasse(classe), 1, {}) : Titre();
        FTitre->SetTypeTitre(EnumTypeTitre::TT_Principal);
    } else {
        lists = ClasseAffichee() != 0;
        banniere = NomClasse(ClasseAffichee());
        FTitre->SetTypeTitre(EnumTypeTitre::TT_Secondaire);
    }
    FTitre->SetCaption(QString::fromStdString(banniere));
    FPanelMessage->setVisible(!lists);
    FListePartitions.PanelListe()->setVisible(lists);
    if (!lists) {
        FPartitionCourante = 0;
        FListeParties.PanelListe()->hide();
    } else {
        // Keeps the class table's position across the reading of the partitions.
        void* h = cadre::Handle(TableClasse);
        XiPositionGuard garde(h);
        FPartitions = PartitionsDeClasse(ClasseAffichee());
    }
    FListePartitions.RemplirLignes(int32_t(FPartitions.size()), remplissage);
    // The current partition may have been deleted or may belong to another class. It has to be
    // dropped before RemplirListeParties, which would otherwise ask for its parts.
    if (FPartitionCourante != 0 && fap::PositionTableau(FPartitions, FPartitionCourante) == 0)
        FPartitionCourante = 0;
    RemplirListeParties(remplissage);
}

void TFicheAffParties::RemplirListeParties(int32_t remplissage)
{
    FParties.clear();
    // Compares with the partition last shown: refilling the same one keeps the selected parts and
    // the student window, while a change of partition discards both.
    if (FPartitionCourante != FPartitionAffichee) {
        FListeParties.Liste()->ViderSelection();
        LiberarFicheEleves();
    }
    FPartitionAffichee = FPartitionCourante;
    if (FPartitionCourante != 0) {
        FParties = PartiesDePartition(FPartitionCourante);
        FListeParties.PanelListe()->show();
    } else {
        FListeParties.PanelListe()->hide();
        LiberarFicheEleves();
    }
    const uint8_t genre = FPartitionCourante != 0 ? GenerationPartition(FPartitionCourante) : 0;
    // No part can be added by name to a partition of genre 2 to 4; ValiderNomPartie tests the same
    // field.
    FReservee = genre >= 2 && genre <= 4;
    TVokStringList* l = FListeParties.Liste()->Liste();
    if (!fap::Consultation()) {
        const TVokOptions options = l->VokOptions();
        // The creation option and the creation row go and come back together. In a reserved
        // partition the first part is in grid row 1, in the others in row 2.
        l->SetVokOptions(FReservee ? TVokOptions(options & ~AvecCreation) : TVokOptions(options | AvecCreation));
        l->SetFixedRows(FReservee ? 1 : 2);
    }
    FListeParties.RemplirLignes(int32_t(FParties.size()), remplissage);
    // The layout depends on the lists' required widths and on what is visible, so it is recomputed
    // after the fill.
    Disposer();
}

void TFicheAffParties::ChoisirPartition(int32_t ligne)
{
    // A row below 1 leaves nothing selected, which hides the parts. The display method is called
    // explicitly, so the result does not depend on the selection raising its own event.
    FListePartitions.Liste()->ViderSelection();
    if (ligne >= 1)
        FListePartitions.Liste()->SelectionnerLigne(uint32_t(ligne));
    AfficherPartiesDePartition();
}

void TFicheAffParties::ChoisirParties(const std::vector<int32_t>& lignes)
{
    // Replaces the whole selection with these data rows, counted from 1, and then refreshes the
    // students once for the final selection.
    FListeParties.Liste()->ViderSelection();
    for (int32_t l : lignes)
        FListeParties.Liste()->SelectionnerLigne(uint32_t(l));
    AfficherElevesDesParties();
}

void TFicheAffParties::AfficherPartiesDePartition()
{
    IAffichageListe& classes = *InfosGenre(fap::GenreClassesAff).Affichage;
    // Allows or forbids dragging out of the class list. In mode 0 this is open only while a
    // partition is chosen, since DeposerClasse needs one to receive the classes; the dialogs leave
    // the class list untouched.
    auto deplacement = [&](bool avec) {
        if (TQxSkinListe* l = classes.Liste()) {
            const TVokOptions o = l->Liste()->VokOptions();
            l->Liste()->SetVokOptions(avec ? TVokOptions(o | AvecDeplacement) : TVokOptions(o & ~AvecDeplacement));
        }
    };
    const bool aucune = FListePartitions.Liste()->NombreLignesSelectionnees() == 0;
    // No partition is shown when none is selected, nor in mode 0 when the current resource's genre
    // is not 2 and the selected element is not a class.
    if (aucune || (FMode == 0 && RessourceCourante().Genre != 2 && FGenreElement != fap::ElementClasse)) {
        FPartitionCourante = 0;
        RemplirListeParties(2);
        if (FMode == 0)
            deplacement(false);
        return;
    }
    // Set before the refill below, which reads the parts from this field.
    FPartitionCourante = FListePartitions.ElementSelectionne(fap::ElementDeRang(FPartitions));
    FTitreParties->SetCaption(QString::fromStdString(NomPartition(FPartitionCourante) + " - " + TraduireCle("WinConstParties")));
    RemplirListeParties(2);
    FListeParties.PanelListe()->setVisible(FPartitionCourante != 0);
    if (FMode == 0)
        deplacement(true);
}

void TFicheAffParties::AfficherElevesDesParties()
{
    TDesignationsParties& d = DesignationsParties();
    FPartiesSelectionnees.clear();
    const int32_t n = FListeParties.Liste()->NombreLignesSelectionnees();
    // With nothing selected, everything that depends on the parts is reset: the student window,
    // the name buffer and the designated part.
    if (n == 0) {
        FPanelFenetreEleve->hide();
        LiberarFicheEleves();
        FTamponPartie.clear();
        d.PartieDesignee = 0;
        return;
    }
    // The elements are copied into the vector before the list is released, because the copy reads
    // its storage.
    TListeCardinaux selection;
    FListeParties.LireElementsSelectionnes(selection, fap::ElementDeRang(FParties));
    FPartiesSelectionnees.assign(selection.Elements, selection.Elements + selection.Nombre);
    LibererListeCardinaux(selection);
    // If no single record is returned, the designated part and the buffer keep their previous
    // values.
    if (const uint32_t p = FListeParties.ElementSelectionne(fap::ElementDeRang(FParties))) {
        d.PartieDesignee = p;
        FTamponPartie = NomPartie(p, 0);
    }
    // The student window is created only when the classes are the current display and student
    // management is active. Once it exists, later selections refresh it instead of building
    // another.
    const bool classes = GenreCourant() == fap::GenreClassesAff;
    if (classes && GestionElevesActive()) {
        if (FFicheEleves != nullptr) {
            FFicheEleves->Actualiser(1);
        } else if (std::unique_ptr<QWidget> w = CreerClasseAffichage("TFicheAffEleves")) {
            if (auto* f = qobject_cast<TFormAffichageVOK*>(w.get())) {
                // Until here the unique_ptr owns the window and destroys it if the cast fails;
                // afterwards the Qt parent set below takes over.
                w.release();
                FFicheEleves = f;
                f->setParent(this);
                f->hide();
                f->MontrerDans(FPanelFenetreEleve);
                f->Entrer();
                if (QWidget* c = f->ControleHeberge())
                    c->setGeometry(FPanelFenetreEleve->rect());
            }
        }
    }
    FPanelFenetreEleve->setVisible(classes);
}

// Can be called when there is no student window. The pointer is cleared at once although the
// object is freed later, so the next selection creates a new window and does not use the dying
// one.
void TFicheAffParties::LiberarFicheEleves()
{
    if (FFicheEleves == nullptr)
        return;
    FFicheEleves->Sortir();
    FFicheEleves->Cacher();
    FFicheEleves->deleteLater();
    FFicheEleves = nullptr;
}

// ---- Entries

uint32_t TFicheAffParties::PartitionDeLigne(int32_t ligneGrille) const
{
    // With two fixed rows, grid rows 0 and 1 give -2 and -1 and return 0, and row 3 gives index 1,
    // the second partition. SaisirNomPartition takes 0 to mean the creation row.
    const int32_t r = ligneGrille - FListePartitions.Liste()->Liste()->FixedRows();
    return r >= 0 && size_t(r) < FPartitions.size() ? FPartitions[size_t(r)] : 0;
}

// Same rule as for partitions, but FixedRows varies here with the partition shown, so it must be
// read at the time of the call.
uint32_t TFicheAffParties::PartieDeLigne(int32_t ligneGrille) const
{
    const int32_t r = ligneGrille - FListeParties.Liste()->Liste()->FixedRows();
    return r >= 0 && size_t(r) < FParties.size() ? FParties[size_t(r)] : 0;
}

void TFicheAffParties::SaisirNomPartition(int32_t ligne, TypeToucheDeValidation& finale, bool& continuer)
{
    continuer = false;
    const uint32_t partition = PartitionDeLigne(ligne);
    const bool creation = partition == 0;
    std::string texte = creation ? std::string() : NomPartition(partition);
    // Reserved partitions keep their names.
    if (!creation && GenreDeNomReserve(texte) != 0)
        return;
    if (!SaisirTexteDansListe(FListePartitions.Liste()->Liste(), TypeDonnee::Texte, 0, ligne, 12, true, false, nullptr, finale, texte))
        return;
    // ModifierNomPartitionCourante works on the current record. Reading it after the entry ensures
    // that nothing done while the editor was open leaves another partition current.
    if (!creation)
        XiLireArticle(cadre::Handle(TablePartition), partition);
    ValiderNomPartition(creation, texte);
}

void TFicheAffParties::ValiderNomPartition(bool creation, const std::string& saisi)
{
    std::string texte = saisi;
    // Only trailing spaces are removed: "A  " becomes "A", and a name made of spaces becomes empty
    // and is dropped without a message.
    while (!texte.empty() && texte.back() == ' ')
        texte.pop_back();
    if (texte.empty() || fap::Consultation())
        return;
    if (GenreDeNomReserve(texte) != 0) {
        AfficherMessage(true, TraduireCle("FicAffPartiesNomReserve"),
                        TraduireCle(creation ? "WinConstCreationImpossible" : "WinConstModificationImpossible"), true, 0,
                        BoutonsMessage::OK, 0);
        return;
    }
    uint32_t classe = ClasseAffichee();
    if (FMode == 0) {
        // The class list's first element must still be a class.
        uint32_t c = 0, e = 0;
        uint8_t ge = 0, gr = 0;
        fap::PremierElementSelectionne(c, ge, e, gr);
        classe = ge == fap::ElementClasse ? c : 0;
    }
    // The class may have been deleted or deselected during the entry, and the unnamed class can't
    // hold partitions, so the user is told and nothing is written.
    if (classe == 0 || !cadre::Existe(TableClasse, classe) || classe == ClasseSansNom()) {
        fap::Refuser("FicAffParties/ClasseNExistePlus");
        return;
    }
    const bool fait = creation ? CreerPartition(texte, classe, 0) : ModifierNomPartitionCourante(texte);
    if (!fait) {
        fap::Refuser("FicAffPartiesNomDejaDansListe");
        return;
    }
    MarquerBaseModifiee();
    if (creation) {
        // The number of the new partition is the current record's, so it is taken right after the
        // creation, before the refill reads other records.
        const uint32_t nouvelle = XiNumeroCourant(cadre::Handle(TablePartition));
        RemplirFicheParties(2);
        // If the new partition is not in the refilled list, the position is 0 and the selection is
        // left as it is.
        if (const uint32_t r = fap::PositionTableau(FPartitions, nouvelle))
            ChoisirPartition(int32_t(r));
    } else {
        RemplirFicheParties(2);
        ActualiserAffichages(true, true, true, 0);
    }
}

void TFicheAffParties::SaisirNomPartie(int32_t ligne, TypeToucheDeValidation& finale, bool& continuer)
{
    continuer = false;
    const uint32_t partie = PartieDeLigne(ligne);
    const bool creation = partie == 0;
    // A new part starts from the buffer, but only when no part is selected; the test below empties
    // the text otherwise.
    std::string texte = creation ? FTamponPartie : NomPartie(partie, 0);
    if (creation && FListeParties.Liste()->NombreLignesSelectionnees() > 0)
        texte.clear();
    const bool valide =
        SaisirTexteDansListe(FListeParties.Liste()->Liste(), TypeDonnee::Texte, 0, ligne, 16, true, false,
                             ToucheValidationRetourTabulation, finale, texte);
    // As for partitions, the rename acts on the current record, which is set again once the entry
    // is over.
    if (valide && !creation)
        XiLireArticle(cadre::Handle(TablePartieDeClasse), partie);
    const bool fait = valide && ValiderNomPartie(creation, texte);
    // A further creation follows only if this one succeeded and was ended with a forward tab,
    // which allows several parts to be typed in a row.
    continuer = creation && fait && finale == TypeToucheDeValidation::tvTabulationAvant;
    FTamponPartie.clear();
}

bool TFicheAffParties::ValiderNomPartie(bool creation, const std::string& saisi)
{
    // The cut to 16 comes before the trimming: with 15 letters, a space and more text, the cut
    // ends on the space, which is then removed, leaving 15 letters.
    std::string texte = saisi.substr(0, 16);
    while (!texte.empty() && texte.back() == ' ')
        texte.pop_back();
    // Creation also needs a partition that is chosen and not reserved; renaming needs neither,
    // since the part already exists.
    if (texte.empty() || fap::Consultation() || (creation && (FPartitionCourante == 0 || FReservee)))
        return false;
    // The class is taken from the partition, not from the display, so the new part joins the class
    // that owns the partition.
    const bool fait = creation ? CreerPartieDeClasse(texte, ClasseDePartition(FPartitionCourante), FPartitionCourante, false)
                               : ModifierNomPartieDeClasseCourante(texte);
    if (!fait) {
        fap::Refuser("FicAffPartiesNomDejaDansListe");
        return false;
    }
    MarquerBaseModifiee();
    if (!creation)
        TrierListeClasses(0, false, false);
    RemplirListeParties(2);
    if (FFicheEleves != nullptr)
        FFicheEleves->Actualiser(0);
    // In the dialogs the other displays are not refreshed from here.
    if (FMode == 0)
        ActualiserAffichages(true, true, true, 0);
    return true;
}

void TFicheAffParties::SaisirEffectif(int32_t ligne, bool& continuer)
{
    continuer = false;
    const uint32_t partie = PartieDeLigne(ligne);
    // The creation row has no part yet and so no head count to enter.
    if (partie == 0)
        return;
    void* h = cadre::Handle(TablePartieDeClasse);
    if (!XiLireArticle(h, partie))
        return;
    std::string texte = TexteEffectifPartieCourante();
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    TVokStringList* l = FListeParties.Liste()->Liste();
    // The column is found by name because its position can vary; the subtraction turns the
    // position into the zero-based column that RectangleCellule is given.
    const int32_t colonne = FListeParties.Liste()->PositionColonneNommee("2") - 1;
    if (!SaisirNombre(l->viewport(), TypeDonnee::Entier, l->RectangleCellule(colonne, ligne), "999", false, true, false, nullptr, finale,
                      texte, false))
        return;
    // The row found by ValiderEffectif is not used here: only its yes or no goes back to the list,
    // and SurContinuerEdition searches for the row itself.
    int32_t suivante = 0;
    // An emptied field means 0, and std::stoi is skipped for it because it throws on an empty
    // string. With two fixed rows, grid row 3 is passed on as data row 2.
    continuer = ValiderEffectif(ligne - l->FixedRows() + 1, texte.empty() ? 0 : std::stoi(texte), suivante);
}

bool TFicheAffParties::ValiderEffectif(int32_t ligne, int32_t effectif, int32_t& suivante)
{
    suivante = 0;
    if (ligne < 1 || size_t(ligne) > FParties.size() || fap::Consultation())
        return false;
    const uint32_t partie = FParties[size_t(ligne - 1)];
    // Asked before the write, which may change the answer. Only a part that had no count leads on
    // to the next one; correcting an existing count ends the entry.
    const bool continuer = fap::SansEffectif(partie);
    void* h = cadre::Handle(TablePartieDeClasse);
    if (XiLireArticle(h, partie) && ModifierEffectifPartieDeClasseCourante(effectif))
        MarquerBaseModifiee();
    // Searched to the list's end: with no part below lacking a head count, the entry ends.
    if (continuer)
        for (size_t r = size_t(ligne); r < FParties.size(); ++r)
            if (fap::SansEffectif(FParties[r])) {
                suivante = int32_t(r) + 1;
                break;
            }
    // If the class list is sorted by head count, the sort waits until the series of entries ends,
    // not after each number.
    if ((suivante == 0 || size_t(ligne) == FParties.size()) && EtatTriListes().TriClasses == ColonneClasse::Eff)
        TrierListeClasses(0, true, true);
    FListeParties.Liste()->Liste()->update();
    if (TQxSkinListe* classes = InfosGenre(GenreCourant()).Affichage->Liste())
        classes->Liste()->update();
    return suivante != 0;
}

// ---- Deletions

void TFicheAffParties::SupprimerPartitionSelectionnee()
{
    if (!FicheAffPartiesActive() || fap::Consultation() || FListePartitions.Liste()->NombreLignesSelectionnees() == 0)
        return;
    const uint32_t partition = FListePartitions.ElementSelectionne(fap::ElementDeRang(FPartitions));
    // SupprimerPartitionAvecConfirmation takes no argument, so the partition to delete must be the
    // current record; a failed read stops here.
    if (partition == 0 || !XiLireArticle(cadre::Handle(TablePartition), partition))
        return;
    if (!SupprimerPartitionAvecConfirmation())
        return;
    // The deleted partition is forgotten before the refill, so that neither the selection nor the
    // parts' list refers to it.
    FListePartitions.Liste()->ViderSelection();
    FPartitionCourante = 0;
    RemplirFicheParties(2);
    ActualiserAffichages(true, true, true, 0);
}

void TFicheAffParties::SupprimerPartieSelectionnee()
{
    if (!FicheAffPartiesActive() || fap::Consultation() || FPartiesSelectionnees.empty())
        return;
    // The first selected part is made current for SupprimerPartieCourante; if the read fails, the
    // deletion is not attempted.
    if (!XiLireArticle(cadre::Handle(TablePartieDeClasse), FPartiesSelectionnees.front()) || !SupprimerPartieCourante())
        return;
    FListeParties.Liste()->ViderSelection();
    RemplirListeParties(2);
    // With the selection now empty, this hides the student panel and clears the designated part.
    AfficherElevesDesParties();
    if (FMode == 0)
        InfosGenre(GenreCourant()).Affichage->Actualiser(true);
}

// ---- Dragging

void TFicheAffParties::DeposerPartie(int32_t ligne, QPoint ecran)
{
    // Row 0, noted when the drag started on the creation row, is refused here along with rows past
    // the end.
    if (fap::Consultation() || ligne < 1 || size_t(ligne) > FParties.size())
        return;
    TQxSkinListe* classes = InfosGenre(GenreCourant()).Affichage->Liste();
    // The drop counts only inside the class list; the cursor's screen position is converted to
    // that list's coordinates first.
    if (classes == nullptr || !classes->rect().contains(classes->mapFromGlobal(ecran)))
        return;
    if (!DeposerPartieDansListeClasses(FParties[size_t(ligne - 1)]))
        return;
    FListeParties.Liste()->ViderSelection();
    // The drop may have changed the partition's parts, so the partitions and then the parts are
    // read again.
    RemplirFicheParties(2);
    AfficherPartiesDePartition();
}

void TFicheAffParties::DeposerClasse(QPoint ecran, const std::vector<uint32_t>& classes)
{
    // Classes can be dropped only in the class tab's display, with a partition chosen and its
    // parts shown; the position is tested next.
    if (fap::Consultation() || FMode != 0 || FPartitionCourante == 0 || FListeParties.PanelListe()->isHidden())
        return;
    if (!FListeParties.Liste()->rect().contains(FListeParties.Liste()->mapFromGlobal(ecran)))
        return;
    // The conversion refreshes the displays; the class shown stays the class list's selection.
    for (uint32_t classe : classes)
        DeposerClasseDansPartition(classe, ClasseDePartition(FPartitionCourante), FPartitionCourante);
    AfficherPartiesDePartition();
}

bool TFicheAffParties::PeutFermer() const { return !EntreeEnCours(); }

void TFicheAffParties::closeEvent(QCloseEvent* e)
{
    // An entry in progress blocks closing: the ignored event leaves the window open.
    if (!PeutFermer()) {
        e->ignore();
        return;
    }
    TFormAffichageVOK::closeEvent(e);
}

// ---- Sizes and layout

void TFicheAffParties::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    FTailles = tailles;
    // The step is brought into 1 to 7 and the table only lowers the width on offer: step 3 turns
    // 400 into 320 but leaves 300 as it is, and step 0 is read as 1, giving 310. The height is not
    // changed.
    largeur = std::min(largeur, fap::LargeursAffichage[size_t(std::clamp<int32_t>(tailles.EtapeLargeur, 1, 7) - 1)]);
}

void TFicheAffParties::AppliquerTailles()
{
    const TypeTailleAffichage& t = Tailles();
    AppliquerTailleListePartitions(FListePartitions.Liste(), t.EtapeLargeur, t.EtapeHauteur, PolicesAgrandies());
    AppliquerTailleListePartiesDivision(FListeParties.Liste(), t.EtapeLargeur, t.EtapeHauteur, PolicesAgrandies());
}

void TFicheAffParties::AppliquerTaillesAffichageCourant()
{
    // A dialog takes its steps from the hook and not from the window's stored sizes; without a
    // hook both steps are 1.
    const auto& etapes = CrochetsDesFenetresParties().EtapesTailleAffichage;
    const auto [largeur, hauteur] = etapes ? etapes() : std::pair<uint8_t, uint8_t>{1, 1};
    AppliquerTailleListePartitions(FListePartitions.Liste(), largeur, hauteur, PolicesAgrandies());
    AppliquerTailleListePartiesDivision(FListeParties.Liste(), largeur, hauteur, PolicesAgrandies());
}

void TFicheAffParties::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    // The sizes come before the layout, which uses the width each list then needs.
    AppliquerTailles();
    Disposer();
}

void TFicheAffParties::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    RecouvrirFiche(this, FPanelPartitions);
    AppliquerTailles();
    Disposer();
}

bool TFicheAffParties::eventFilter(QObject* objet, QEvent* evenement)
{
    // The panel can be resized without its window when it stands in a dialog's frame, so its own
    // resize also triggers the layout. The event is still passed on to the base class.
    if (objet == FPanelPartitions && evenement->type() == QEvent::Resize)
        Disposer();
    return TFormAffichageVOK::eventFilter(objet, evenement);
}

void TFicheAffParties::Disposer()
{
    // In mode 0, with a 600 by 536 panel, no class box and lists needing 200 and 240, the lists
    // start at 26 and end at 268. The partitions are 204 wide, the parts start at 210 and are 244
    // wide, and the students get 262 from 274 down.
    const int32_t w = FPanelPartitions->width(), h = FPanelPartitions->height();
    FTitre->setGeometry(0, 0, w, 20);
    int32_t haut = 26;
    // isHidden is true only for an explicit hide, whereas isVisible would also be false while the
    // panel itself is not shown.
    if (!FComboClasse->isHidden()) {
        FComboClasse->setGeometry(0, haut, std::min(w, 200), 22);
        haut += 28;
    }
    // The dialogs give the lists the full height, which leaves the student panel a height of 0.
    const int32_t bas = FMode == 0 ? h / 2 : h;
    const int32_t lp = std::min(FListePartitions.Liste()->LargeurNecessaire() + 4, w);
    // The parts get what the partitions leave, less a gap of 6, and never a negative width in a
    // narrow panel.
    const int32_t lq = std::max(0, std::min(FListeParties.Liste()->LargeurNecessaire() + 4, w - lp - 6));
    FListePartitions.PanelListe()->setGeometry(0, haut, lp, std::max(0, bas - haut));
    FListeParties.PanelListe()->setGeometry(lp + 6, haut, lq, std::max(0, bas - haut));
    for (auto [l, t] : {std::pair{&FListePartitions, FTitrePartitions}, std::pair{&FListeParties, FTitreParties}}) {
        TQxSkinPanel* p = l->PanelListe();
        t->setGeometry(0, 0, p->width(), 20);
        l->Liste()->setGeometry(0, 26, p->width(), std::max(0, p->height() - 26));
    }
    FPanelMessage->setGeometry(5, haut, std::max(0, w - 10), std::max(0, bas - haut));
    FLabelMessage->setGeometry(FPanelMessage->rect());
    FPanelFenetreEleve->setGeometry(0, bas + 6, w, std::max(0, h - bas - 6));
    if (FFicheEleves != nullptr)
        if (QWidget* c = FFicheEleves->ControleHeberge())
            c->setGeometry(FPanelFenetreEleve->rect());
}

// ---- Dialogs

TFicheAffParties* OuvrirFicheParties(uint8_t mode, uint32_t classe, const std::vector<uint32_t>& classes)
{
    if (FicheAffPartiesActive())
        return nullptr;
    DesignationsParties().FicheAffPartiesActive = true;
    // The window of the last dialog, still waiting to be freed, goes now.
    if (TFicheAffParties* laissee = fap::Dialogue; laissee != nullptr && RetirerFicheFlottante(laissee))
        delete laissee;
    // If the previous window was not among the floating ones, it is not deleted here and only the
    // pointer to it is dropped.
    fap::Dialogue = nullptr;
    auto* f = new TFicheAffParties();
    fap::Dialogue = f;
    // The mode and classes have to be set before Entrer, whose fill reads them.
    f->FixerMode(mode, classe, classes);
    // Hidden while it fills, so that the half-filled lists are not seen.
    f->ControleHeberge()->hide();
    f->Entrer();
    f->ControleHeberge()->show();
    return f;
}

void FermerFicheParties()
{
    // Only the dialogs' window: the class tab's display is closed by its composition.
    TFicheAffParties* f = fap::Dialogue;
    if (!FicheAffPartiesActive() || f == nullptr || f != FicheAffParties())
        return;
    f->Sortir();
    // A panel still inside another parent would be destroyed with that parent, so it goes back to
    // its window, which then frees it.
    if (QWidget* panneau = f->ControleHeberge(); panneau != nullptr && panneau->parentWidget() != f) {
        panneau->setParent(f);
        panneau->hide();
    }
    // Freed by the next idle pass, never from the dialog's own handlers.
    if (!EnregistrerFicheFlottante(f, &fap::Dialogue))
        f->deleteLater();
    DesignationsParties().FicheAffPartiesActive = false;
}

namespace fiche_aff_parties {

// The hosted panel runs in a modal skinned dialog, then goes back to the window, which is closed.
void ExecuterDialogue(TFicheAffParties* f, int32_t marge)
{
    // The text sizes come first because the width below is added up from what each list then
    // needs: 200 and 240 with a margin of 15 give 463.
    f->AppliquerTaillesAffichageCourant();
    QWidget* panneau = f->ControleHeberge();
    panneau->resize(f->ListePartitions()->LargeurNecessaire() + f->ListeParties()->LargeurNecessaire() + marge + 8, 400);
    {
        TQxSkinBoiteDeDialogue boite(nullptr, {QxBFermer}, TexteTraduit("FicAffPartiesCreerDesPartitions"),
                                     ClasseCadre<TCadrePartitionsDeClasses>());
        QWidget* cadre = boite.Cadre();
        cadre->resize(panneau->size());
        panneau->setParent(cadre);
        panneau->setGeometry(cadre->rect());
        panneau->show();
        boite.AjusterTailleAuCadre();
        // Declared after the box, so it is destroyed before it. The panel returns to its window
        // before the box's frame deletes its children, even if Executer throws.
        struct Retour {
            TFicheAffParties* Fiche;
            QWidget* Panneau;
            ~Retour()
            {
                Panneau->setParent(Fiche);
                Panneau->hide();
            }
        } retour{f, panneau};
        boite.Executer();
    }
    // Called outside the block, when the box is gone and the panel is back in its window.
    FermerFicheParties();
}

} // namespace fiche_aff_parties

void CreerPartitionsDeClasses(const std::vector<uint32_t>& classes)
{
    TFicheAffParties* f = OuvrirFicheParties(2, 0, classes);
    if (f == nullptr)
        return;
    // No partition is selected yet, so this starts the dialog with the parts' list hidden.
    f->AfficherPartiesDePartition();
    fap::ExecuterDialogue(f, 15);
}

void CreerPartitionsDuCoursComplexe()
{
    const auto& classe = CrochetsDesFenetresParties().ClasseDuCoursComplexe;
    // Without a hook the class is 0, and no dialog opens; the same goes for a class that no longer
    // exists.
    const uint32_t c = classe ? classe() : 0;
    if (c == 0 || !cadre::Existe(TableClasse, c))
        return;
    TFicheAffParties* f = OuvrirFicheParties(1, c);
    if (f == nullptr)
        return;
    f->Actualiser(0);
    fap::ExecuterDialogue(f, 35);
}

CrochetsFenetresParties& CrochetsDesFenetresParties()
{
    // Built on first use, so other units can set the hooks whatever the order of static
    // initialisation.
    static CrochetsFenetresParties crochets;
    return crochets;
}

void InscrireFenetresParties()
{
    VOK_UNITE_INSCRITE();
    DesignationsParties().FicheAffPartiesActive = false;
    InscrireFicheAffEleves();
    // The factory hands ownership of each new window to its caller.
    InscrireClasseAffichage("TFicheAffParties", [] { return std::make_unique<TFicheAffParties>(); });
    CrochetsDeLaFicheSelection().CreerPartitions = [] { CreerPartitionsDuCoursComplexe(); };
    // True only while the active window is one of the dialogs; the class tab's display is mode 0
    // and doesn't count.
    CrochetsDeLaFicheSelection().FichePartiesEnCreation = [] {
        const TFicheAffParties* f = FicheAffParties();
        return FicheAffPartiesActive() && f != nullptr && f->Mode() != 0;
    };
}
