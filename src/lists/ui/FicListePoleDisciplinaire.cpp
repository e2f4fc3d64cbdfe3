/*
 * Shows the departments with their coordinators and lets the user create, rename, sort and delete
 * them and choose a coordinator. Data rows are counted from 1 and match the indices of
 * ContenuListePoles, whose entry 0 is not a row. PoleDisciplinaireCourant is the state shared by
 * the selection, the deletion and the planning hooks; 0 means none. Integrer builds the columns
 * with Remplir before Actualiser fills the rows, and a change to the tables is followed by a new
 * filling through Actualiser. FApplicationColonnes is raised while the code sets the columns, so
 * that the handlers do not take this for the user's doing.
 */
#include "lists/ui/FicListePoleDisciplinaire.h"
#include "lists/ui/FicAffInfosProfesseur.h"
#include "lists/ui/FicPiecesFenetres.h"

#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicSelec.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffPlanningPoleDisciplinaire.h"
#include "model/records/GenresRessources.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/Professeurs.h"
#include "printing/plannings/ListesPlanning.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace liste_poles {

// The department genre of the list displays.
constexpr uint8_t GenrePoles = 14;

// The stored widths of both columns by font-size index.
constexpr std::array<uint32_t, 10> Largeurs{110, 120, 120, 120, 130, 140, 150, 180, 180, 180};

// The first row under the fixed ones is data row 1. With two fixed rows, list row 2 gives 1 and
// row 5 gives 4, while the creation row 1 gives 0, which PoleDeLigne takes as no department.
int32_t LigneDonnees(const TVokCustomList* liste, int32_t ligne) { return ligne - liste->FixedRows() + 1; }

void RefuserLibelle()
{
    QApplication::beep();
    AfficherMessage(true, TraduireCle("FicRessoProfesseurDejaDansListe"), "", true, 0, BoutonsMessage::OK, 0);
}

void ActualiserListePoles()
{
    // Goes through the display registered for the genre, and passes true so that the current
    // display beside the list is refreshed too.
    InfosGenre(GenrePoles).Affichage->Actualiser(true);
}

} // namespace liste_poles
namespace lp = liste_poles;

TFicheListePoleDisciplinaire::TFicheListePoleDisciplinaire(QWidget* parent) : TCustomFicheListePolesDisciplinaires(parent)
{
    ConstruirePanneaux({"FicheListePoleDisciplinaire", "PanelFenetrePoleDisciplinaire", nullptr,
                        "ListePoleDisciplinaire", nullptr});
    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    l.SetDefaultRowHeight(16);
    l.LibelleCreationCourt = TraduireCle("FicListePoleNouveauCourt");
    l.LibelleCreationLong = TraduireCle("FicListePoleNouveauLong");

    // One saved position and not a stack: a save has to be followed by its restore before the next
    // save.
    FListe->SurSauverPointeurs = [this](QObject*) { FLigneSauvee = FLigneCourante; };
    FListe->SurRestaurerPointeurs = [this](QObject*) { FLigneCourante = FLigneSauvee; };
    FListe->SurAccederAuPremier = [this](QObject*, TListCoord cellule) {
        // Starts a walk at the given cell; false when no department stands there, so the walk does
        // not begin.
        FLigneCourante = lp::LigneDonnees(FListe->Liste(), cellule.Y);
        return PoleDeLigne(FLigneCourante) != 0;
    };
    // Moves first and tests after, so the walk ends on the first row without a department.
    FListe->SurAvancer = [this](QObject*, TListCoord) { return PoleDeLigne(++FLigneCourante) != 0; };
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) { return LibellePole(PoleDisciplinaireCourant()); };
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    // Copies of the creation test, which must therefore be set before these two lines.
    // Consultation mode refuses the three operations alike.
    FListe->SurRequeteModification = FListe->SurRequeteCreation;
    FListe->SurRequeteSuppression = FListe->SurRequeteCreation;
    FListe->SurSelection = [this](QObject*) { ListePoleDisciplinaireSurSelection(); };
    FListe->SurSuppression = [this](QObject*) { ListePoleDisciplinaireSurSuppression(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListePoleDisciplinaireSurTrierColonnes(); };
    // Remplir sets widths too; without the flag, these would be stored as if the user had dragged
    // the columns.
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t) {
        if (!FApplicationColonnes)
            MemoriserColonnes();
    };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserColonnes(); };
    FPanelFenetre->hide();
}

TFicheListePoleDisciplinaire::~TFicheListePoleDisciplinaire() = default;

uint32_t TFicheListePoleDisciplinaire::PoleDeLigne(int32_t ligneDonnees)
{
    // Rows below 1 are stopped before the conversion: with two fixed rows the title row gives -1,
    // which would become 4294967295 once unsigned.
    return ligneDonnees < 1 ? 0 : PoleALaLigne(static_cast<uint32_t>(ligneDonnees));
}

void TFicheListePoleDisciplinaire::Remplir()
{
    // Hidden while its columns are rebuilt; the former visibility is kept and given back at the
    // end.
    const bool visible = CacherListe(*FListe);
    FApplicationColonnes = true;
    TVokStringList& l = *FListe->Liste();
    const bool consultation = cadre::ModeConsultation();
    l.SetVokOptions(consultation ? AvecMultiSelec : AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    // Leaves at least one row under the fixed ones: two rows with one fixed in consultation, three
    // with two fixed otherwise, the second being the creation row. The count is raised before the
    // fixed rows are set, so that they stay below it.
    l.SetRowCount(std::max(l.RowCount(), consultation ? 2 : 3));
    l.SetFixedRows(consultation ? 1 : 2);
    if (consultation)
        l.LibelleCreationCourt = l.LibelleCreationLong = std::string();
    // Remplir runs at each integration, so the columns of the previous one are removed before they
    // are added again.
    FListe->SupprimerColonnes();
    auto titre = [](TVokStringList* liste, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        if (p == nullptr)
            return;
        // Drawn columns count from 0 and visible ones from 1. The title is chosen by the column's
        // name, so it follows a column the user has moved.
        const std::string nom = liste->NomColonne(liste->ColonneVisible(colonne + 1));
        p->save();
        QFont police = p->font();
        police.setBold(true);
        // Two points smaller but not under 6: 10 gives 8 and 7 gives 6. A font sized in pixels
        // reports -1 and also ends at 6.
        police.setPointSize(std::max(police.pointSize() - 2, 6));
        p->setFont(police);
        EcrireTexteCellule(*p, rect, 3, 2,
                           TexteTraduit(nom == "ColPoleCoordinateur" ? "FicListePoleDisciplinaireCoordinateur"
                                                                     : "FicListePoleDisciplinairePole"),
                           DT_CENTER | DT_SINGLELINE);
        p->restore();
    };
    auto creation = [](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        // The creation label gives way while a text field is open, as it would show behind the
        // entry.
        if (p == nullptr || cadre::ModeConsultation() || ChampTexteOuvert() != nullptr)
            return;
        EcrireLibelleCreation(*p, rect, 3, TexteTraduit("FicListePoleDisciplinaireNouveau"));
    };
    // Makes the drawing function of either column; the flag is captured by value, since the
    // function is called long after Remplir has returned.
    auto cellule = [](bool coordinateur) {
        return [coordinateur](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = liste->Canvas();
            const uint32_t pole = PoleDeLigne(lp::LigneDonnees(liste, ligne));
            if (p == nullptr || pole == 0)
                return;
            // 0 means that the department has no coordinator, and its cell stays empty.
            const uint32_t prof = coordinateur ? CoordinateurPole(pole) : 0;
            const std::string texte = coordinateur ? (prof != 0 ? NomProfesseur(prof) : std::string()) : LibellePole(pole);
            EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
        };
    };
    FListe->AjouterColonne("ColPoleLibelle", 92, titre, creation, cellule(false),
                           [this](TVokStringList* liste, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                                  bool& continuer) { SaisirLibellePole(liste, colonne, ligne, finale, continuer); },
                           "");
    FListe->AjouterColonne("ColPoleCoordinateur", 42, titre, nullptr, cellule(true),
                           [this](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&,
                                  bool& continuer) {
                               // The coordinator is chosen in a window, so no next cell is opened.
                               // The creation row is left out, having no department to give a
                               // coordinator to.
                               continuer = false;
                               if (!EstLigneCreationFicheListe(liste, ligne))
                                   ChoisirCoordinateurPole(lp::LigneDonnees(liste, ligne));
                           },
                           "");
    // Both columns have to exist before their sizes and definitions are applied. They share one
    // table of widths, 110 for font-size index 0 and 180 for index 9.
    RedefinirTaillesColonnes(*FListe, GenreListeColonnes::Poles, {lp::Largeurs, lp::Largeurs});
    AppliquerDefinitionsColonnes(*FListe, GenreListeColonnes::Poles);
    FListe->SetNombreTris(1);
    const std::string tri(NomColonneDIndice(GenreListeColonnes::Poles, EtatTriListes().TriPoles));
    // A stored sort that names no column falls back to the label.
    FListe->AffecterColonneDeTri(1, tri.empty() ? std::string("ColPoleLibelle") : tri);
    // Lowered after the sort column is set: ListePoleDisciplinaireSurTrierColonnes returns at once
    // while it is up, and would otherwise refill the list in the middle of its construction.
    FApplicationColonnes = false;
    FListe->setVisible(visible);
}

void TFicheListePoleDisciplinaire::Disposer()
{
    // The title is laid out first, as its result is what the list's panel is placed from.
    DisposerPanelListe(DisposerTitre(5));
    DisposerListe(4);
}

void TFicheListePoleDisciplinaire::Integrer(QWidget* hote, uint16_t drapeaux)
{
    // Hidden until the columns, the rows and the titles are ready; Titre is called last because it
    // relies on the two texts set just before.
    FPanelFenetre->hide();
    Remplir();
    Actualiser(false);
    FTitre = TraduireCle("FicListePoleDisciplinaireTitre");
    FTitreLong = TraduireCle("FicListePoleDisciplinaireCoordinateurPoleDisciplinaire");
    MontrerDans(hote, Titre(drapeaux));
}

void TFicheListePoleDisciplinaire::Actualiser(bool etapePropre)
{
    RemplirContenuListePoles();
    const std::vector<TLigneContenuPole>& contenu = ContenuListePoles();
    // Entry 0 of the content is not a row, so 4 entries make 3 rows. The maximum with 1 keeps an
    // empty content at 0 rows, where the unsigned subtraction would wrap round.
    FListe->InitialiserLignes(static_cast<int32_t>(std::max<size_t>(contenu.size(), 1) - 1), 2, 0);
    FListe->ViderSelection();
    uint32_t& courant = PoleDisciplinaireCourant();
    // The current department may have been deleted since the last filling; its number is then
    // forgotten before a row is looked for.
    if (courant != 0 && !PoleExiste(courant))
        courant = 0;
    // The index in the content is also the data row, which is why the loop starts at 1 and passes
    // `i` unchanged.
    for (size_t i = 1; i < contenu.size() && courant != 0; ++i)
        if (contenu[i].Pole == courant)
            FListe->Liste()->SelectionnerLigne(static_cast<uint32_t>(i));
    FListe->Liste()->update();
    FAReconstruire = false;
    // The current display follows when the caller asks for it; Integrer and the sort pass false,
    // the department being the same for them.
    if (etapePropre)
        if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
            actualiser(0);
}

void TFicheListePoleDisciplinaire::Vider()
{
    LibererContenuListePoles();
    Reprendre();
}

void TFicheListePoleDisciplinaire::ListePoleDisciplinaireSurSelection()
{
    // Selected rows count from 1: with several selected, the first gives the current department,
    // and an empty selection gives 0.
    PoleDisciplinaireCourant() =
        FListe->NombreLignesSelectionnees() > 0 ? PoleDeLigne(static_cast<int32_t>(FListe->LigneSelectionnee(1))) : 0;
    if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
        actualiser(0);
}

void TFicheListePoleDisciplinaire::ListePoleDisciplinaireSurSuppression()
{
    // The deletion concerns the current department, the one set by the selection handler. It is
    // checked in the table before the question is asked, since its label appears in the message.
    const uint32_t pole = PoleDisciplinaireCourant();
    if (cadre::ModeConsultation() || pole == 0 || !PoleExiste(pole))
        return;
    // A deletion is always confirmed.
    if (AfficherMessage(true, TraduireCleFormat("FicListePoleDisciplinaireVoulezVousSupprimer", {LibellePole(pole)}), "",
                        true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) != ResultatMessage::Oui)
        return;
    SupprimerPole(pole);
    // The number no longer names a department, so it is cleared before the refresh and the
    // displays read it.
    PoleDisciplinaireCourant() = 0;
    Actualiser(true);
}

void TFicheListePoleDisciplinaire::ListePoleDisciplinaireSurTrierColonnes()
{
    if (FApplicationColonnes)
        return;
    // Stored before the refill, which puts the rows in order from it, and from which Remplir later
    // finds the sort column again.
    EtatTriListes().TriPoles = IndiceColonnePoles(FListe->ColonneDeTri(1));
    Actualiser(false);
}

bool TFicheListePoleDisciplinaire::ValiderLibellePole(int32_t ligne, const std::string& texte)
{
    if (cadre::ModeConsultation())
        return false;
    // Blanks around the label are dropped before the table compares it: " Lettres " is taken as
    // "Lettres".
    const std::string libelle = QString::fromStdString(texte).trimmed().toStdString();
    const bool creation = EstLigneCreationFicheListe(FListe->Liste(), ligne);
    const uint32_t pole = creation ? 0 : PoleDeLigne(lp::LigneDonnees(FListe->Liste(), ligne));
    if (!creation && pole == 0)
        return false;
    // A label already used is refused by the table; nothing changes.
    const bool ok = creation ? CreerPoleDisciplinaire(libelle) : ModifierLibellePole(pole, libelle);
    if (!ok)
        lp::RefuserLibelle();
    // Done after a refusal as well, so that the list shows the label the table has kept.
    lp::ActualiserListePoles();
    return ok;
}

void TFicheListePoleDisciplinaire::SaisirLibellePole(TVokStringList* liste, int32_t colonne, int32_t ligne,
                                                     TypeToucheDeValidation& finale, bool& continuer)
{
    continuer = false;
    if (cadre::ModeConsultation())
        return;
    const bool creation = EstLigneCreationFicheListe(liste, ligne);
    const uint32_t pole = creation ? 0 : PoleDeLigne(lp::LigneDonnees(liste, ligne));
    if (!creation && pole == 0)
        return;
    std::string texte = creation ? std::string() : LibellePole(pole);
    if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonne, ligne, 30, true, false, ToucheValidationRetour, finale,
                              texte))
        return;
    // The row is passed and not the department: ValiderLibellePole finds it again after the entry,
    // and tells a creation from a renaming in the same way.
    const bool ok = ValiderLibellePole(ligne, texte);
    const uint8_t fins = FinsSaisie();
    // Opens the next entry after an accepted, non-empty label; a refused, cancelled or abandoned
    // entry stops the chain.
    continuer = ok && !texte.empty() && (fins & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
}

void TFicheListePoleDisciplinaire::ChoisirCoordinateurPole(int32_t ligneDonnees)
{
    const uint32_t pole = PoleDeLigne(ligneDonnees);
    if (pole == 0 || cadre::ModeConsultation())
        return;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect zone = ecran != nullptr ? ecran->geometry() : QRect(0, 0, 1280, 1024);
    // A third of the way across the screen and two thirds down: on 1280 by 1024, the corner is at
    // 426, 682. The same size is assumed when there is no screen to ask.
    const QRect rectangle(zone.width() / 3, zone.height() * 2 / 3, 110, 300);
    std::vector<uint32_t> choisis;
    if (!ChoisirProfesseursPole(pole, false, rectangle, choisis))
        return;
    // Cancelling has already returned without a change; validating with nobody chosen gives 0 and
    // takes the coordinator away.
    const uint32_t coordinateur = choisis.empty() ? 0 : choisis.front();
    ModifierCoordinateurPole(pole, coordinateur);
    // Keeps the coordinator among the department's teachers by creating the relation when it does
    // not exist, and not a second time otherwise. The creation takes the teacher first, the test
    // takes the department first.
    if (coordinateur != 0 && !ExisteRelationProfPole(pole, coordinateur))
        CreerRelationProfPole(coordinateur, pole);
    lp::ActualiserListePoles();
}

void InscrireFenetresProfesseursPoles(std::function<void()>& oublierDepartementPlanning)
{
    VOK_UNITE_INSCRITE();
    InscrireWinAffPoleDisciplinaire();
    InscrireClasseAffichage("TFicheListePoleDisciplinaire", [] { return std::make_unique<TFicheListePoleDisciplinaire>(); });
    InscrireFichesInfosProfesseur();
    // Replaces the function the caller holds by reference: the planning can then reset the
    // department without knowing this list.
    oublierDepartementPlanning = [] { PoleDisciplinaireCourant() = 0; };
    // Read at each call, so the planning lists get the department selected at that moment.
    CrochetsDesListesPlanning().PoleCourant = [] { return PoleDisciplinaireCourant(); };
    CrochetsDuPlanningPole().ChoisirProfesseurs = [](uint32_t pole, const QWidget* bouton, std::vector<uint32_t>& choisis) {
        // Where the coordinator's choice stands.
        (void)bouton;
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const QRect zone = ecran != nullptr ? ecran->geometry() : QRect(0, 0, 1280, 1024);
        // Same place and size as in ChoisirCoordinateurPole, but the second argument is true and
        // the whole choice goes back to the planning, which decides what to do with it.
        return ChoisirProfesseursPole(pole, true, QRect(zone.width() / 3, zone.height() * 2 / 3, 110, 300), choisis);
    };
}
