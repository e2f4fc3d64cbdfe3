/*
 * Runs the course list: a grid whose rows are courses, tied to the shared course table, the
 * selection and the stored sort keys. Relier installs the grid's handlers at construction;
 * Integrer later declares the columns, places the window in its host and writes the selection.
 * Handlers read a course by moving the shared table onto it, so they take a position guard first.
 * A press may arm a delayed explanation, and the release cancels or closes it, runs the cell's
 * command and makes up a postponed refresh. Refreshes pass through Actualiser, which drops them
 * while the list is suspended. Other modules reach the list through hooks that look up the one
 * registered window.
 */
#include "courses/ui/CadreDetailCoursExportSOLVANE.h"
#include "courses/StatutsExportCours.h"
#include "courses/ui/FicheListeCours.h"
#include "model/courses/LectureCours.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/base/VclFanto.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CellulesCours.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/DureeFrequenceCours.h"
#include "courses/EtatsSuppressionCours.h"
#include "courses/ListeCours.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "datafile/XiEnPlace.h"
#include "framework/base/Crochets.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "grid/CommandesGrille.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicCrsNP.h"
#include "placement/ui/FicSolut.h"
#include "lists/ui/WinElargissementColonne.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/TextesCours.h"
#include "model/records/Cours.h"
#include "model/records/WinEtablissement.h"
#include "settings/PreferencesUtilisateur.h"
#include "courses/FiltresCours.h"
#include "courses/SelectionCours.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace fiche_cours_liste {
namespace {

// Set by the constructor and emptied by the destructor. The hooks outlive the window, so whoever
// reads this tests it for null.
TFicheListeCours* Ouverte = nullptr;

// The column of the course catalogue shown in a grid column; 0 for none.
int32_t ColonneDeGrille(const TQxSkinListe& liste, int32_t colonneGrille)
{
    // Grid columns count from 0 while visible column names count from 1: grid column 0 asks for
    // visible column 1.
    return NumeroColonneCours(liste.Liste()->NomColonneVisible(colonneGrille + 1));
}

// The course of a data row made current; false when the row holds none.
bool LireCoursDeLigne(uint32_t ligne)
{
    // This moves the shared course table and leaves it on the course read. Callers hold an
    // XiPositionGuard around it; without one, the code that called the list would find the table
    // on another course.
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursDeLaLigne(ligne);
    return h != nullptr && cours != 0 && XiLireArticle(h, cours);
}

// Runs the routine once after the delay and returns a function that cancels it. The timer is a
// child of the owner, so it dies with the owner and a routine that uses the owner is not run after
// its end.
std::function<void()> ProgrammerParDefaut(QObject* porteur, int32_t ms, std::function<void()> routine)
{
    auto* minuterie = new QTimer(porteur);
    minuterie->setSingleShot(true);
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [minuterie, routine = std::move(routine)] {
        // deleteLater destroys the timer only back in the event loop, so this lambda and the
        // routine it holds stay alive while the routine runs.
        minuterie->deleteLater();
        routine();
    });
    minuterie->start(ms);
    // The guard turns null once the timer is destroyed, after it fired or with its owner, so
    // cancelling late does nothing.
    QPointer<QTimer> garde(minuterie);
    return [garde] {
        if (garde) {
            garde->stop();
            garde->deleteLater();
        }
    };
}

std::function<void()> Programmer(QObject* porteur, int32_t ms, std::function<void()> routine)
{
    // With no hook installed the routine is dropped and an empty function comes back. Callers must
    // therefore test the canceller before calling it.
    const auto& p = CrochetsDeLaFicheListeCours().Programmer;
    return p ? p(porteur, ms, std::move(routine)) : std::function<void()>();
}

std::string Duree(double pas) { return TOutilDuree::NombreDePasEnChaine(pas); }

} // namespace
} // namespace fiche_cours_liste

using namespace fiche_cours_liste;

// ---- Rules ----

const char* CleRaisonEchec(uint8_t raison)
{
    // The position gives the reason: reason 1 is the first key, reason 4 the fourth. Inserting or
    // reordering keys would attach the wrong text to the reasons stored in the courses.
    static constexpr const char* Cles[] = {"FicListeCoursDomaineCloture",
                                           "FicListeCoursSommeDesPlagesLibres",
                                           "FicListeCoursAucunePlageLibre",
                                           "FicListeCoursTropCoursMemeMatiere",
                                           "FicListeCoursTropCoursMemeMatiereParRapport",
                                           "FicListeCoursPlageAvecInterclasse",
                                           "FicListeCoursPasDePlaceAvecPlagesLibres",
                                           "FicListeCoursPlageAvecDP",
                                           "FicListeCoursCeCoursNePeutEtrePlace",
                                           "FicListeCoursQuinzaineCoursFilsIncompatibleDomaine"};
    // Reasons count from 1, so 10 reads index 9; 0 and anything above 10 give null, which
    // TexteRaisonEchec turns into an empty text.
    return raison >= 1 && raison <= 10 ? Cles[raison - 1] : nullptr;
}

std::string TexteRaisonEchec(uint8_t raison)
{
    const char* cle = CleRaisonEchec(raison);
    if (!cle)
        return {};
    // Reason 9 alone is shown with a leading space.
    return (raison == 9 ? " " : "") + TraduireCle(cle);
}

// Chooses the columns that carry the sort marks, falling back when a key's column is hidden. With
// the first key on a shown teacher column and the second one hidden, the marks go to teachers,
// then classes. The stored keys are not changed, so a key gets its mark back when
// AppliquerColonnes runs with its column shown again.
TCurseursTriCours CurseursTriCours(uint8_t tri1, uint8_t tri2, const std::function<bool(uint8_t)>& montree)
{
    const uint8_t prof = IndiceColonneCours("ColCoursProf"), classe = IndiceColonneCours("ColCoursClasse");
    TCurseursTriCours c;
    c.Premier = montree(tri1) ? tri1 : prof;
    if (tri2 != tri1 && montree(tri2))
        c.Second = tri2;
    else
        c.Second = tri1 == prof ? classe : prof;
    return c;
}

// With 3 courses selected and 12 of 340 displayed, the short form gives "3" and "12 / 340". The
// long form adds the selection's duration to the first text, and the displayed and domain
// durations in brackets to the second. The short form does not read the durations, so the caller
// may leave them empty.
TEnteteListeCours TexteEnteteListeCours(const TDonneesEnteteCours& d, bool court)
{
    TEnteteListeCours e;
    const std::string total = std::to_string(d.Affiches) + " / " + std::to_string(d.Total);
    if (court) {
        e.Selection = std::to_string(d.Selectionnes);
        e.Extraction = total;
    } else {
        e.Selection = std::to_string(d.Selectionnes) + " / " + d.DureeSelection;
        e.Extraction = total + "  (" + d.DureeAffiches + " / " + d.DureeDomaine + ")";
    }
    return e;
}

// The header is short when the whole year is active in a base of several periods, or when the grid
// is split and the display option is below 7. AfficherEntete passes 0 for that option, so there a
// split grid is enough.
bool EnteteCourte(bool unePeriode, bool anneeActive, bool grilleDecoupee, uint8_t optionAffichage)
{
    return (!unePeriode && anneeActive) || (grilleDecoupee && optionAffichage < 7);
}

// An open explanation blocks editing everywhere. In consultation the distribution column still
// accepts the request; the other columns refuse it.
bool RequeteEditionCours(int32_t colonne, bool consultation, bool explicationOuverte)
{
    if (explicationOuverte)
        return false;
    return !consultation || colonne == ColonneCours::Repartition;
}

bool RequeteSuppressionCours(int32_t colonne, bool echec, bool consultation, bool explicationOuverte,
                             bool evaluation, bool tousNonTraitables)
{
    if (explicationOuverte)
        return false;
    // Tested before consultation and the state of the selection, because this request ends in no
    // deletion: the ghost shows the failure's reason and SurSuppression then discards the drop.
    // Moved lower, this test would hide the reason in consultation.
    if (colonne == ColonneCours::NbPlacesPossibles && echec)
        return true;
    return !consultation && evaluation && !tousNonTraitables;
}

// Counts the rows to pass over before the next edit, where i is the distance below the edited row.
// If row 1 is filled, row 2 empty but blocked and row 3 empty and free, the result is 2 and the
// caller moves 3 rows down. For other columns, or when no row fits, the result is the number of
// remaining rows, which takes the caller just past the last one.
int32_t LignesASauterEdition(int32_t colonne, int32_t restantes, const std::function<bool(int32_t)>& vide,
                             const std::function<bool(int32_t)>& bloque)
{
    if (colonne != ColonneCours::Site && colonne != ColonneCours::Discipline && colonne != ColonneCours::Libelle)
        return restantes;
    for (int32_t i = 1; i <= restantes; ++i)
        if (vide(i) && !bloque(i))
            return i - 1;
    return restantes;
}

// The one set of hooks, built on first use, so modules may fill it in whatever order they are
// registered.
CrochetsFicheListeCours& CrochetsDeLaFicheListeCours()
{
    static CrochetsFicheListeCours crochets;
    return crochets;
}

TFicheListeCours* FicheListeCours() { return Ouverte; }

// ---- The window ----

TFicheListeCours::TFicheListeCours(QWidget* parent) : TCustomFicheListeCours(parent)
{
    // The window panel keeps its raised edge, and the list's panel stands over the title as it always has: laid
    // out before the window shows, the list starts at the top and the title stays under it.
    ConstruirePanneaux({"FicheListeCours", "PanelFenetreCours", nullptr, "ListeCours", nullptr}, true);
    FPanelListe->raise();
    FPanelTitre->SetCaption(TexteTraduit("FicCoursTitreLong"));
    FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(1);
    FListe->Liste()->SetDefaultRowHeight(16);
    FListe->SetNombreTris(1);
    FListe->SetAvecBoutonCle(true);
    FListe->SetAvecBoutonDeploiement(true);
    FListe->AffecterConseilBoutonCle(TexteTraduit("FicListeCoursHintPersonnaliserListe"));
    // The header's counters, written by the window itself, in the horizontal scroll bar.
    for (TInfosLibelle* libelle : {&FListe->LibelleSelection(), &FListe->LibelleExtraction()}) {
        libelle->Automatique = false;
        libelle->SetAutosize(true);
        libelle->SetVisible(true);
    }
    FTitreLong = TraduireCle("FicCoursTitreLong");
    FTitre = TraduireCle("FicCoursCours");
    Relier();
    // Both are watched: in a Qt scroll area the focus belongs to the widget itself, while mouse
    // events arrive at its viewport.
    FListe->Liste()->installEventFilter(this);
    FListe->Liste()->viewport()->installEventFilter(this);
    Ouverte = this;
}

TFicheListeCours::~TFicheListeCours()
{
    // A second window may have registered itself since; its pointer must survive the end of this
    // one.
    if (Ouverte == this)
        Ouverte = nullptr;
    // A pending explanation is cancelled before the boxes are closed, so that none is built on a
    // window being destroyed.
    if (FArreterExplication)
        FArreterExplication();
    FermerExplication();
    FermerBoiteSTS();
}

void TFicheListeCours::Relier()
{
    TQxSkinListe& l = *FListe;
    // The flag is cleared before the change is announced, so whatever the announcement runs
    // already reads it as false.
    l.SurSelection = [](QObject*) {
        SelectionDepuisGrilleCours() = false;
        SurChangementSelectionCours();
    };
    l.SurTrierColonnes = [this](QObject*, TypeTrisChanges tris) {
        // Sort keys travel as bits: 2 for the first key, 4 for the second, 6 for both.
        // TrierColonnes, InverserTri and the stored reverse state use the same bits, so they have
        // to change together.
        TrierColonnes(uint8_t((tris.Contient(1) ? 2 : 0) | (tris.Contient(2) ? 4 : 0)));
    };
    // A second click on the title of a key's column takes that key in the reverse order.
    l.SurInverserTri = [this](QObject*, TypeTrisChanges tris) {
        InverserTri(uint8_t((tris.Contient(1) ? 2 : 0) | (tris.Contient(2) ? 4 : 0)));
    };
    // Typing goes to the first course whose first sort column begins with the typed text.
    l.SurParseur = [this](QObject*, const std::string& texte) {
        const uint32_t ligne = LigneCoursTapee(texte, NumeroColonneCours(FListe->ColonneDeTri(1)), SemainesPeriodeActiveCours());
        // Data rows count from 1 and 0 means no match, which the list expects as -1.
        return ligne == 0 ? -1 : int32_t(ligne);
    };
    // The flag is read and cleared in one step: it swallows the single drop that ends a reason's
    // ghost, and the next drop deletes as usual.
    l.SurSuppression = [this](QObject*) {
        // The reason of a failure is shown, never a deletion asked.
        if (std::exchange(FFantomeRaison, false))
            return;
        SupprimerSelectionCours();
    };
    l.SurRequeteModification = [this](QObject*, TListCoord cellule) {
        return RequeteEditionCours(ColonneDeGrille(*FListe, cellule.X), ModeConsultation() || LectureSeule,
                                   ExplicationOuverte());
    };
    // The failure is read from the row under the pointer, while the right to delete is judged on
    // the whole selection. The guard closes before the selection is examined, so the table is back
    // in its place by then.
    l.SurRequeteSuppression = [this](QObject*, TListCoord cellule) {
        const int32_t colonne = ColonneDeGrille(*FListe, cellule.X);
        bool echec = false;
        if (TCours* h = TableCoursCourante()) {
            XiPositionGuard garde(h);
            if (LireCoursDeLigne(LigneDeDonnees(*FListe, cellule.Y)))
                echec = h->Etat == EtatCours::EnEchec && h->RaisonEchec != 0;
        }
        const TListeCardinaux& s = ContexteCoursCourant().Cours;
        const std::vector<uint32_t> selection(s.Elements, s.Elements + s.Nombre);
        return RequeteSuppressionCours(colonne, echec, ModeConsultation(), ExplicationOuverte(),
                                       EtatsSelectionCours().Evaluation, TousCoursSelectionnesNonTraitables(selection));
    };
    l.SurAccederInfoFantome = [this](QObject*, int32_t c, int32_t r) { return InfoFantome(c, r); };
    // FCouleursFantome set means the default colours. InfoFantome clears it when it returns a
    // reason, so the text has to be asked for before the colours. A reason 120 pixels wide gives a
    // ghost of 128 by 30.
    l.SurAccederCouleursFantome = [this](QObject*, TColor& fond, TColor& forme) {
        if (FCouleursFantome) {
            FListe->CouleursFantomeParDefaut(fond, forme);
            return;
        }
        // A failed course's reason: black on yellow, 30 pixels high and as wide as its text.
        fond = clYellow;
        forme = clBlack;
        if (TFantome* f = Fantome(); f != nullptr && FFantomeRaison)
            f->resize(f->LargeurTexte() + 8, 30);
    };
    l.SurContinuerEdition = [this](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation,
                                   TListCoord& suivant) {
        const int32_t colonne = ColonneDeGrille(*FListe, cellule.X);
        const uint32_t ligne = LigneDeDonnees(*FListe, cellule.Y);
        // Rows below the edited one, the title row being part of RowCount: with 21 rows and the
        // edit on row 5, 15 remain.
        const int32_t restantes = std::max(0, liste->RowCount() - 1 - cellule.Y);
        TCours* h = TableCoursCourante();
        if (!h)
            return;
        // The two tests below move the table from row to row in search of a place to edit; the
        // guard brings it back at the end.
        XiPositionGuard garde(h);
        const auto vide = [&](int32_t i) {
            // A row without a course counts as filled, so editing never stops on it.
            if (!LireCoursDeLigne(ligne + uint32_t(i)))
                return false;
            if (colonne == ColonneCours::Site)
                return h->Site == 0;
            // A subject category may be recorded and still give no text in the cell; such a row
            // counts as empty too.
            if (colonne == ColonneCours::Discipline)
                return h->Discipline == 0 || TexteCelluleCours(colonne, SemainesPeriodeActiveCours()).empty();
            return h->LibelleCours == 0;
        };
        const auto bloque = [&](int32_t i) { return CoursBloqueSurPeriodeActive(CoursDeLaLigne(ligne + uint32_t(i))); };
        suivant.X = 0;
        // Turns rows to skip into a step down: 0 to skip means the next row. X stays 0, so editing
        // goes on in the same column.
        suivant.Y = LignesASauterEdition(colonne, restantes, vide, bloque) + 1;
    };
    l.SurAccederHint = [this](QObject*, uint32_t c, uint32_t r, TypeNomColonne& nom, int32_t& retrait) {
        retrait = 0;
        // Hint also fills in the column's name, which the lines below read, so it has to be called
        // first.
        const std::string texte = Hint(r, int32_t(c), nom);
        // A son's text is indented in the resource columns.
        const int32_t colonne = NumeroColonneCours(nom);
        if (colonne == ColonneCours::Prof || colonne == ColonneCours::Matiere || colonne == ColonneCours::Classe ||
            colonne == ColonneCours::Effectif || colonne == ColonneCours::Salle)
            if (TCours* h = TableCoursCourante()) {
                // The guard inside Hint has already put the table back, so the course is read
                // again here under a guard of its own.
                XiPositionGuard garde(h);
                if (LireCoursDeLigne(r) && h->Parente == ParenteCours::Fils)
                    retrait = 10;
            }
        return texte;
    };
    l.SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne&) { return false; };
    l.OnBoutonCleClick = [this](QObject*) {
        if (const auto& p = CrochetsDeLaFicheListeCours().PersonnaliserColonnes; p)
            p(*FListe, [this] { AppliquerColonnes(); });
    };
    l.OnBoutonDeploiementClick = [this](QObject*) { BoutonDeploiementClick(); };
    l.SurAfficherInfos = [this](QObject*) { AfficherEntete(); };
    l.OnMouseDown = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers m, int32_t x, int32_t y) {
        SourisEnfoncee(b, m, x, y);
    };
    l.OnMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        SourisRelachee(b, x, y);
    };
    l.OnMouseLeave = [this](QObject*) { FermerBoiteSTS(); };
    // Moving one column shifts its neighbours, so the positions of the shown columns are written
    // again from 1 on. Hidden columns keep the position they had stored.
    l.OnColumnMoved = [this](QObject*, int32_t, int32_t) {
        TDefinitionColonne* table = TableColonnes();
        if (!table)
            return;
        XiPositionGuard garde(table);
        for (int32_t i = 1; i <= FListe->ColCount(); ++i)
            if (ChercherDefinitionColonne(ContexteColonnes(), GenreListeColonnes::Cours, FListe->NomColonneVisible(i))) {
                table->Position = uint32_t(i);
                XiModifier(table);
            }
    };
    l.SurTailleColonneChangee = [this](QObject*, int32_t colonne) {
        TDefinitionColonne* table = TableColonnes();
        // Widths are stored in the base, so a change made while none is loaded is not kept.
        if (!table || !BaseChargee(0))
            return;
        XiPositionGuard garde(table);
        const std::string nom = FListe->NomColonneVisible(colonne + 1);
        if (ChercherDefinitionColonne(ContexteColonnes(), GenreListeColonnes::Cours, nom)) {
            // Only the width for the current width index is written; the column's other stored
            // widths stay as they were.
            table->Largeurs[IndiceLargeurCourante()] = uint32_t(FListe->Liste()->LargeurColonneNommee(nom));
            XiModifier(table);
        }
    };
}

// The column counts from 1 and the row is already a data row, unlike in the grid handlers, so
// neither is converted here. The column's name is handed back even when the text is empty, because
// the caller reads it afterwards.
std::string TFicheListeCours::Hint(uint32_t ligne, int32_t colonneAffichee, std::string& nomColonne)
{
    nomColonne = FListe->NomColonneVisible(colonneAffichee).substr(0, LongueurMaxNomColonne);
    const int32_t colonne = NumeroColonneCours(nomColonne);
    TCours* h = TableCoursCourante();
    if (!h)
        return {};
    XiPositionGuard garde(h);
    if (!LireCoursDeLigne(ligne))
        return {};
    // Columns outside this list give an empty hint.
    switch (colonne) {
    case ColonneCours::Prof:
    case ColonneCours::Matiere:
    case ColonneCours::Classe:
    case ColonneCours::GroupeAGenerer:
    case ColonneCours::Salle:
    case ColonneCours::Discipline:
    case ColonneCours::Alt:
    case ColonneCours::Libelle:
    case ColonneCours::DateModif:
    case ColonneCours::Site:
        return TexteCelluleCours(colonne, SemainesPeriodeActiveCours());
    default:
        return {};
    }
}

// Gives the text of a drag's ghost and decides what its drop will mean. The flag is lowered on
// entry, so a reason shown earlier cannot affect this drag. The title row, a point outside the
// cells or a row without a course gives the general selection text.
std::string TFicheListeCours::InfoFantome(int32_t colonneGrille, int32_t ligneGrille)
{
    FFantomeRaison = false;
    if (colonneGrille < 0 || ligneGrille < FListe->Liste()->FixedRows())
        return TraduireCle("FicListeCoursSelection");
    TCours* h = TableCoursCourante();
    if (!h)
        return {};
    XiPositionGuard garde(h);
    if (!LireCoursDeLigne(LigneDeDonnees(*FListe, ligneGrille)))
        return TraduireCle("FicListeCoursSelection");
    // The reason needs both the right column and a failed course with a recorded reason; from
    // another cell of the same row, the ghost carries the course's text and the drop may delete.
    if (ColonneDeGrille(*FListe, colonneGrille) == ColonneCours::NbPlacesPossibles &&
        h->Etat == EtatCours::EnEchec && h->RaisonEchec != 0) {
        // No confinement of the pointer: the ghost ends with the release, a focus loss or a lost capture.
        FFantomeRaison = true;
        FCouleursFantome = false;
        return TexteRaisonEchec(h->RaisonEchec);
    }
    return TexteCoursCourant();
}

void TFicheListeCours::FinirFantome()
{
    // This is the resting state, with no reason shown and default colours; leaving here spares a
    // full redraw at each loss of focus.
    if (!FFantomeRaison && FCouleursFantome)
        return;
    FFantomeRaison = false;
    FCouleursFantome = true;
    FListe->Liste()->ToutRedessiner();
}

bool TFicheListeCours::eventFilter(QObject* objet, QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusOut:
    case QEvent::UngrabMouse:
    case QEvent::WindowDeactivate:
        FinirFantome();
        break;
    // The reset waits for the event loop, so the list handles the release first. SurSuppression
    // and SourisRelachee still need FFantomeRaison at that point: cleared at once, the end of a
    // reason would ask for a deletion or run the cell's command.
    case QEvent::MouseButtonRelease:
        // The list ends its ghost itself; what it dropped outside is no deletion when it was a reason.
        QTimer::singleShot(0, this, [this] {
            FFantomeRaison = false;
            FCouleursFantome = true;
        });
        break;
    default:
        break;
    }
    // The filter takes no decision on the event itself, so the list still receives what it watches
    // unless the base class stops it.
    return TCustomFicheListeCours::eventFilter(objet, e);
}

void TFicheListeCours::SourisEnfoncee(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int32_t x, int32_t y)
{
    // Cleared on each press, so that another button, a modifier key or the title row leaves -1
    // here and the release runs no command.
    FColonneAppui = FLigneAppui = -1;
    if (bouton != Qt::LeftButton)
        return;
    const TListCoord cellule = FListe->Liste()->CelluleAuPoint(x, y);
    if ((touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0 &&
        cellule.Y >= FListe->Liste()->FixedRows()) {
        FColonneAppui = cellule.X;
        FLigneAppui = cellule.Y;
    }
    const int32_t colonne = ColonneDeGrille(*FListe, cellule.X);
    const uint32_t ligne = LigneDeDonnees(*FListe, cellule.Y);
    TCours* h = TableCoursCourante();
    if (!h || ligne == 0)
        return;
    XiPositionGuard garde(h);
    if (!LireCoursDeLigne(ligne))
        return;
    // An explanation is armed only when none is open or being built, and no early release is still
    // waiting to be dealt with.
    if (colonne == ColonneCours::StatusExportSolvane && FPasEnPreparation && !FRelacheTot && !ExplicationOuverte()) {
        const uint16_t bloqueurs = BloqueursExportCoursCourant();
        // Bits outside this mask do not bring an explanation by themselves; a course blocked by
        // those alone reacts like an ordinary cell.
        if ((bloqueurs & (0x16D | 0x3C00 | 0x10)) != 0) {
            // Deletion is withdrawn while the button is held, so the press does not start a
            // deletion drag under the box. SourisRelachee gives it back.
            FListe->Liste()->SetVokOptions(FListe->Liste()->VokOptions() & ~AvecSuppression);
            // The course table is put back before the delay ends: the pressed course goes by its number.
            const uint32_t cours = XiNumeroCourant(h);
            FArreterExplication = Programmer(this, 10, [this, cours] { ConstruireExplication(cours); });
        }
    } else if (colonne == ColonneCours::StatusExportSTSWEB) {
        FColonneSTS = cellule.X;
        FLigneSTS = cellule.Y;
        FListe->Liste()->SetVokOptions(FListe->Liste()->VokOptions() & ~AvecSuppression);
        // The diagnostics are taken at the press and carried to the timer, so the box shows the
        // state at that moment, even if the course changes within the half second.
        const uint16_t diagnostics = EtatExportSTSCoursCourant().Diagnostics;
        if (diagnostics != 0) {
            const uint32_t cours = XiNumeroCourant(h);
            FArreterSTS = Programmer(this, 500, [this, cours, diagnostics] {
                // The timer has fired, so its canceller is dropped; the release then has just the
                // box to close.
                FArreterSTS = nullptr;
                FermerBoiteSTS();
                SurCours(cours, false, [&] {
                    FBoiteSTS = CreerBoiteSTSCours(diagnostics, QCursor::pos());
                    return true;
                });
            });
        }
    }
}

// Builds the box while FPasEnPreparation is false. A release arriving meanwhile finds no finished
// box to close, so it sets FRelacheTot instead, and the box is closed here as soon as it exists.
// Without that exchange it would stay open with no button held.
void TFicheListeCours::ConstruireExplication(uint32_t cours)
{
    FArreterExplication = nullptr;
    FPasEnPreparation = false;
    SurCours(cours, false, [&] {
        FExplication = CreerExplicationExportCours(BloqueursExportCoursCourant(), QCursor::pos());
        return true;
    });
    FPasEnPreparation = true;
    if (FRelacheTot) {
        FRelacheTot = false;
        FermerExplication();
    }
}

// Ends what the press began, in a fixed order: the click is judged while the ghost and explanation
// flags are still up, then those are reset, the boxes closed, and a postponed refresh done last,
// once no explanation holds it back.
void TFicheListeCours::SourisRelachee(Qt::MouseButton bouton, int32_t x, int32_t y)
{
    // A click on a cell runs its command once the list has taken it (its row selected, its drag stopped);
    // not the drop of a drag's ghost, nor the end of a reason or an explanation shown.
    const TListCoord relache = FListe->Liste()->CelluleAuPoint(x, y);
    const TFantome* fantome = Fantome();
    if (bouton == Qt::LeftButton && FColonneAppui >= 0 && relache.X == FColonneAppui && relache.Y == FLigneAppui &&
        !FFantomeRaison && !ExplicationOuverte() && (fantome == nullptr || !fantome->isVisible())) {
        // Copied because the fields go back to -1 just below, before the delayed call runs.
        const int32_t colonne = FColonneAppui, ligne = FLigneAppui;
        QTimer::singleShot(0, this, [this, colonne, ligne] { CliquerCellule(*FListe, colonne, ligne); });
    }
    FColonneAppui = FLigneAppui = -1;
    FCouleursFantome = true;
    FRelacheTot = false;
    if (bouton == Qt::LeftButton) {
        if (FPasEnPreparation) {
            // A release before the timer fires leaves no explanation behind.
            if (FArreterExplication)
                std::exchange(FArreterExplication, nullptr)();
            // Covers a release after the box was built; when the timer was cancelled just above,
            // there is nothing to close.
            FermerExplication();
        } else {
            FRelacheTot = true;
        }
    }
    TVokOptions options = FListe->Liste()->VokOptions();
    // Restores what the press withdrew. In consultation it comes back only when bit 0 of the
    // integration flags is set; otherwise the option stays as it stands.
    if (!ModeConsultation() || (FDrapeauxIntegration & 1u) != 0)
        options |= AvecSuppression;
    FListe->Liste()->SetVokOptions(options);
    // The canceller is emptied before it is called, so it cannot run a second time.
    if (FArreterSTS)
        std::exchange(FArreterSTS, nullptr)();
    FermerBoiteSTS();
    if (FActualisationEnAttente && !ExplicationOuverte()) {
        // Lowered before the refresh, since Actualiser raises it again if it has to postpone once
        // more.
        FActualisationEnAttente = false;
        Actualiser(false);
    }
}

void TFicheListeCours::FermerExplication()
{
    if (QWidget* w = FExplication.data()) {
        // The field is emptied at once because deleteLater destroys the widget only back in the
        // event loop; until then the field would still point to a box already hidden.
        FExplication = nullptr;
        w->hide();
        w->deleteLater();
    }
}

void TFicheListeCours::FermerBoiteSTS()
{
    if (QWidget* w = FBoiteSTS.data()) {
        FBoiteSTS = nullptr;
        w->hide();
        w->deleteLater();
    }
}

// Prepares the window for a host and a set of display flags. The panel is hidden while the columns
// are rebuilt and shown again once the title is set; the selection is written last.
void TFicheListeCours::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FDrapeauxIntegration = drapeaux;
    // Only this flag creates the table of columns that may be widened; otherwise
    // DimensionnerColonnes passes whatever is already held, null at first.
    if ((drapeaux & 0x80u) != 0) {
        FElargissement = std::make_unique<TTableElargissementsColonnes>();
        FElargissement->AjouterColonne("ColCoursProf", 2, 0);
        FElargissement->AjouterColonne("ColCoursMatiere", 1, 0);
        FElargissement->AjouterColonne("ColCoursClasse", 2, 0);
        FElargissement->AjouterColonne("ColCoursSalle", 2, 0);
    }
    FPanelFenetre->hide();
    const int32_t groupe = SituationAffichagesCours().NumeroGroupe;
    // Cells can be edited in display groups 1 and 3 alone.
    FListe->Liste()->Editable = groupe == 1 || groupe == 3;
    Remplir();
    if (hote) {
        // Qt hides a widget when its parent changes, so it has to be shown again.
        setParent(hote);
        show();
    }
    FPanelTitre->SetCaption(QString::fromStdString(Titre(drapeaux)));
    FPanelFenetre->show();
    EcrireSelection(InfosGenre(7).Selection);
    MettreAJourBoutonCoursFils();
}

// Rebuilds the columns and the two sort keys. The columns are declared before AppliquerColonnes,
// which sizes, moves and shows them by name. The number of rows is set in Actualiser, not here.
void TFicheListeCours::Remplir()
{
    OublierCellules();
    FListe->hide();
    FListe->Liste()->SetVokOptions(FListe->Liste()->VokOptions() | AvecSuppression);
    DeclarerColonnesCours(*FListe);
    FListe->SetNombreTris(2);
    FListe->AffecterLibelleTri(1, TexteTraduit("FiccoursTri1"));
    FListe->AffecterLibelleTri(2, TexteTraduit("FiccoursTri2"));
    CalculerCoursDansDomaine();
    AppliquerColonnes();
    FListe->show();
}

// Applies the stored column definitions to the list: width, position, whether the column is
// offered, whether it is shown. The sort marks come last because they depend on which columns
// ended up shown. It also serves as the callback of the column chooser.
void TFicheListeCours::AppliquerColonnes()
{
    FListe->hide();
    TDefinitionColonne* table = TableColonnes();
    const uint8_t contexte = ContexteColonnes();
    if (table) {
        XiPositionGuard garde(table);
        for (const TColonneCours& c : ColonnesCours()) {
            // A column with no stored definition keeps the state it was declared with.
            if (!ChercherDefinitionColonne(contexte, GenreListeColonnes::Cours, c.Nom))
                continue;
            const std::string_view nom = c.Nom;
            bool permise = true;
            if (nom == "ColCoursDiscipline")
                permise = PreferencesUtilisateur().AfficherOngletRepartition;
            else if (nom == "ColCoursStatusExportSTSWEB")
                permise = TexteOrigineConstructionEtablissementCourant() == "STSWEB";
            // These two columns depend on the user's preference and on the origin of the school's
            // data. Their offered bit is worked out again and stored on each pass; the other
            // option bits are preserved.
            if (nom == "ColCoursDiscipline" || nom == "ColCoursStatusExportSTSWEB") {
                table->Options = uint8_t(permise ? table->Options | OptionsColonne::Proposee
                                                 : table->Options & ~OptionsColonne::Proposee);
                XiModifier(table);
            }
            FListe->AffecterLargeurColonneNommee(c.Nom, int32_t(table->Largeurs[IndiceLargeurCourante()]));
            FListe->DeplacerColonne(c.Nom, int32_t(table->Position));
            FListe->AutoriserColonne(c.Nom, (table->Options & OptionsColonne::Proposee) != 0);
            // Shown needs both bits, so a column no longer offered disappears but keeps its shown
            // bit and returns when it is offered again.
            FListe->AfficherColonne(c.Nom, (table->Options & OptionsColonne::Affichee) != 0 &&
                                                   (table->Options & OptionsColonne::Proposee) != 0);
        }
    }
    TEtatTriListes& tris = EtatTriListes();
    const TCurseursTriCours curseurs = CurseursTriCours(tris.TriCours1, tris.TriCours2, [this](uint8_t colonne) {
        const std::string_view nom = NomColonneDIndice(GenreListeColonnes::Cours, colonne);
        // An index that matches no column has an empty name and counts as hidden, which leads to
        // the fallback keys.
        return !nom.empty() && FListe->ColonneEstAffichee(std::string(nom));
    });
    FListe->AffecterColonneDeTri(1, std::string(NomColonneDIndice(GenreListeColonnes::Cours, curseurs.Premier)));
    FListe->AffecterColonneDeTri(2, std::string(NomColonneDIndice(GenreListeColonnes::Cours, curseurs.Second)));
    FListe->show();
}

void TFicheListeCours::DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle)
{
    // The rectangle goes in by reference and is read again below, so the columns have to be sized
    // before the window takes its geometry.
    AppliquerTaillesColonnes(*FListe, 0, rectangle, tailles, FElargissement.get());
    setGeometry(rectangle.Gauche, rectangle.Haut, rectangle.Droite - rectangle.Gauche, rectangle.Bas - rectangle.Haut);
    PlacerPanneaux();
}

// Lays the title over the list. In a window 300 wide and 400 high the title takes 22, the list's
// panel starts at 27 and is 373 high, and the list inside measures 298 by 367. Without the title
// the panel takes the full height. Sizes are held at 0 or more for a window smaller than these
// margins.
void TFicheListeCours::PlacerPanneaux()
{
    FPanelFenetre->setGeometry(0, 0, width(), height());
    const int32_t titre = FPanelTitre->isVisible() ? 22 : 0;
    FPanelTitre->setGeometry(0, 0, width(), titre);
    const int32_t haut = titre > 0 ? titre + 5 : 0;
    FPanelListe->setGeometry(0, haut, width(), std::max(0, height() - haut));
    FListe->setGeometry(1, 1, std::max(0, FPanelListe->width() - 2),
                            std::max(0, FPanelListe->height() - 2 - 4));
}

// Rebuilds the rows and keeps the selection across it. The selection is collected before the rows
// are reset, from the list itself when ModeActualisation is set and from the shared selection
// otherwise, then written back on the new rows.
void TFicheListeCours::Actualiser(bool changementSelection)
{
    // Calls made while suspended are dropped, not counted: Reprendre makes a single refresh for
    // them.
    if (FSuspensions > 0 || ActualisationBloquee())
        return;
    if (ExplicationOuverte()) {
        // Done once the explanation is closed.
        FActualisationEnAttente = true;
        return;
    }
    TListeCardinaux selection{};
    InitialiserListeCardinaux(selection);
    if (ModeActualisation)
        LireSelection(selection);
    else
        for (uint32_t i = 0; i < InfosGenre(7).Selection.Nombre; ++i)
            AjouterDansListeTrieeSansDoublon(InfosGenre(7).Selection.Elements[i], selection);
    // Remembered cells belong to the old rows and have to go before the new ones are drawn.
    OublierCellules();
    FListe->InitialiserLignes(int32_t(NombreLignesCours()), 2, 0);
    EcrireSelection(selection);
    // The local list is released by hand, so a new early return placed after its initialisation
    // would have to release it too.
    LibererListeCardinaux(selection);
    FAReconstruire = false;
    // Announced after the selection is back on the rows, so that listeners see the new state.
    if (changementSelection)
        SurChangementSelectionCours();
    AfficherEntete();
}

void TFicheListeCours::Reprendre()
{
    // Suspensions nest: with two pending, the first call leaves one and does nothing, the second
    // refreshes. A call with none pending is ignored and does not drive the count below zero.
    if (FSuspensions > 0 && --FSuspensions == 0)
        Actualiser(false);
}

void TFicheListeCours::Vider()
{
    if (GenreCourant() == 7)
        FPanelFenetre->hide();
}

void TFicheListeCours::MettreAJourBoutonCoursFils()
{
    FListe->SetEstDeployee(AffichageCoursFils());
    FListe->AffecterConseilBoutonDeploiement(
        TexteTraduit(AffichageCoursFils() ? "FicListeCoursAfficherLesCoursFils" : "FicListeCoursMasquerLesCoursFils"));
}

void TFicheListeCours::BoutonDeploiementClick()
{
    // Shows or hides the sons. ModeActualisation is lowered for this one refresh, so the selection
    // comes from the shared one and not from the list's rows, then it gets its former value back.
    ChangerAffichageCoursFils(!AffichageCoursFils());
    const bool garde = ModeActualisation;
    ModeActualisation = false;
    Actualiser(true);
    ModeActualisation = garde;
    MettreAJourBoutonCoursFils();
}

// Stores the columns chosen for the keys named by the flags, 2 and 4, sorts the courses and
// refreshes. A key whose flag is absent keeps its column and its direction.
void TFicheListeCours::TrierColonnes(uint8_t drapeaux)
{
    if (!TableCoursCourante())
        return;
    TEtatTriListes& tris = EtatTriListes();
    uint8_t attente = 0;
    if ((drapeaux & 2u) != 0) {
        tris.TriCours1 = IndiceColonneCours(FListe->ColonneDeTri(1));
        attente |= 2;
    }
    if ((drapeaux & 4u) != 0) {
        tris.TriCours2 = IndiceColonneCours(FListe->ColonneDeTri(2));
        attente |= 4;
    }
    // A key on a new column starts in order.
    tris.TriCoursInverse &= uint8_t(~attente);
    TrierListeCours(attente, tris.TriCours1, tris.TriCours2, false, true, true);
    Actualiser(false);
}

void TFicheListeCours::InverserTri(uint8_t drapeaux)
{
    if (!TableCoursCourante() || (drapeaux & 6u) == 0)
        return;
    TEtatTriListes& tris = EtatTriListes();
    // Flips just the keys named: from 2, flags 6 give 4, so the first key returns to its normal
    // order and the second becomes reversed.
    tris.TriCoursInverse ^= uint8_t(drapeaux & 6u);
    uint8_t attente = uint8_t(drapeaux & 6u);
    TrierListeCours(attente, tris.TriCours1, tris.TriCours2, false, true, true);
    Actualiser(false);
}

// Writes the two counters of the scroll bar, and does nothing without a base or outside the
// courses tab. The durations need a pass over the whole course table, so they are computed for the
// long form alone.
void TFicheListeCours::AfficherEntete()
{
    if (!BaseChargee(0))
        return;
    const TSituationAffichagesCours s = SituationAffichagesCours();
    if (s.Onglet != "COURS")
        return;
    TDonneesEnteteCours d;
    int32_t selection = 0;
    Compteurs(d.Total, d.Affiches, selection);
    d.Selectionnes = selection;
    const bool court = EnteteCourte(NombrePeriodes() == 1, EstPeriodeCouranteAnneeComplete(), s.ZoomVisible, 0);
    if (!court) {
        // Read when the header asks for it, not on every cell.
        double affiches = 0, domaine = 0, choisis = 0;
        // By a cursor of its own and in place: the course table stays as it stands.
        if (TCours* h = TableCoursCourante()) {
            XiCurseurDe<TCours> k(h, 0);
            for (bool encore = k.Premier(); encore; encore = k.Suivant())
                if (k->StatutCours == 0 && k->DansDomaine) {
                    domaine += k->Duree;
                    // The displayed duration is part of the domain's, since this test sits inside
                    // the other, and it leaves out the sons, whose durations do count in the
                    // domain.
                    if (k->EstExtrait && k->Parente != ParenteCours::Fils)
                        affiches += k->Duree;
                }
            const TListeCardinaux& l = ContexteCoursCourant().Cours;
            // Selected courses are added up without the domain and extraction tests; a number that
            // no longer opens a course adds nothing.
            for (uint32_t i = 0; i < l.Nombre; ++i)
                if (const XiArticleEnPlace<TCours> c(h, l.Elements[i]); c)
                    choisis += c->Duree;
        }
        d.DureeAffiches = Duree(affiches);
        d.DureeDomaine = Duree(domaine);
        d.DureeSelection = Duree(choisis);
    }
    const TEnteteListeCours e = TexteEnteteListeCours(d, court);
    FListe->LibelleSelection().SetCaption(QString::fromStdString(e.Selection));
    FListe->LibelleExtraction().SetCaption(QString::fromStdString(e.Extraction));
}

void RemplirCrochetsFicheListeCours();

// Registers the window's class under its name and installs the hooks. Before this call Programmer
// has no timer behind it, and the delayed explanations do not appear.
void InscrireFicheListeCours()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheListeCours", [] { return std::make_unique<TFicheListeCours>(); });
    RemplirCrochetsFicheListeCours();
    CrochetsDeLaFicheListeCours().Programmer = ProgrammerParDefaut;
}

namespace fiche_cours_liste {
namespace {

// The hooks stay installed when the window is closed, hence the test: the call then does nothing.
void ActualiserListeDesCours()
{
    if (TFicheListeCours* f = FicheListeCours())
        f->Actualiser(false);
}

// Sorts on both keys even with no window open, and unlike TrierColonnes it leaves the stored
// reverse bits alone, so the user's directions survive a sort asked for by another module.
void TrierListeDesCours()
{
    TEtatTriListes& tris = EtatTriListes();
    uint8_t attente = 2 | 4;
    TrierListeCours(attente, tris.TriCours1, tris.TriCours2, false, true, true);
    ActualiserListeDesCours();
}

// The count lives in the window, so suspending without one leaves no trace; a window opened before
// the matching resume ignores that resume.
void SuspendreListeDesCours()
{
    if (TFicheListeCours* f = FicheListeCours())
        f->Suspendre();
}

void ReprendreListeDesCours()
{
    if (TFicheListeCours* f = FicheListeCours())
        f->Reprendre();
}

} // namespace
} // namespace fiche_cours_liste

// Fills the slots through which the grid, the calculation, the solver, the fusion and the course
// operations act on the list. Each assignment replaces what the slot held.
void RemplirCrochetsFicheListeCours()
{
    CrochetsCommandesGrille& grille = CrochetsDesCommandesGrille();
    grille.SelectionListeCours = SelectionnerCoursDansListe;
    grille.ActualiserListeCours = ActualiserListeDesCours;
    grille.AlternanceCours = FrequenceSurDemiGrille;
    CrochetsDeLaFicheCalcul().TrierListeCours = TrierListeDesCours;
    CrochetsDesCoursNonPlaces().TrierListeCours = TrierListeDesCours;
    // After the solver, a new sort is needed only if one of the two keys is the column showing the
    // failure reasons; otherwise the order is left as it is.
    CrochetsDeLaFicheSolutioneur().TrierListeCoursSurRaisons = [] {
        const TEtatTriListes& tris = EtatTriListes();
        const uint8_t raisons = IndiceColonneCours("ColCoursNbPlacesPossibles");
        if (tris.TriCours1 == raisons || tris.TriCours2 == raisons)
            TrierListeDesCours();
    };
    CrochetsOperationsCours& operations = CrochetsDesOperationsCours();
    operations.SuspendreListeCours = SuspendreListeDesCours;
    operations.ReprendreListeCours = ReprendreListeDesCours;
    CrochetsFusion& fusion = CrochetsDeLaFusion();
    fusion.AfficherListeCours = ActualiserListeDesCours;
    // Redraws one row without a rebuild. Data rows count from 1 after the fixed ones: with one
    // title row, data row 5 is grid row 1 + 5 - 1 = 5. Row 0 means the course is not listed, and
    // nothing is redrawn.
    fusion.ActualiserCours = [](uint32_t cours) {
        if (TFicheListeCours* f = FicheListeCours())
            if (const uint32_t ligne = LigneDuCours(cours); ligne != 0)
                f->Liste()->RedessinerLigne(f->Liste()->Liste()->FixedRows() + int32_t(ligne) - 1);
    };
    CrochetsTriListes& tri = CrochetsDuTriListes();
    tri.SauverSelectionCours = SauverSelectionAffichageCours;
    tri.RestaurerSelectionCours = RestaurerSelectionAffichageCours;
    // Goes to the display of the current kind, which need not be this list.
    CrochetsDesCommandesCours().ActualiserListe = [](bool reconstruire) {
        InfosGenre(GenreCourant()).Affichage->Invalider(true, reconstruire);
    };
}

// Named entry points for callers outside this unit. Each suspension needs its own resume, or the
// list stops refreshing.
void ActualiserFicheListeCours() { ActualiserListeDesCours(); }
void SuspendreFicheListeCours() { SuspendreListeDesCours(); }
void ReprendreFicheListeCours() { ReprendreListeDesCours(); }
