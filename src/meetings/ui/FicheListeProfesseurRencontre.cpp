/*
 * Builds the teacher list of the meeting session from three columns and lets the user give
 * teachers a room. Remplir sets up the grid and refills the shared ContenuListeProfesseurs;
 * Integrer then shows the panels, hands the row count to the list and puts the selection back, in
 * that order. A selection made by the user is read from the rows into the teachers' shared
 * selection lists, then passed on through Selectionner to the display hook. Room changes go
 * through AffecterSalleProfesseursRencontre, which asks for the room, records it for the session
 * and refreshes the displays.
 */
#include "meetings/ui/FicheListeProfesseurRencontre.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Salles.h"

#include <array>
#include <memory>
#include <string>

namespace fiche_liste_professeurs_rencontre {

namespace G = GenreAffichageRencontres;

// The meetings workgroup, the only context where the list is edited.
constexpr uint8_t ContexteRencontres = 8;

// A column's name, from which IndiceColonneProfesseurs finds its index, with its default widths
// for the ten font sizes.
struct TColonneProfesseurRencontre {
    const char* Nom;
    std::array<uint32_t, 10> Largeurs;
};
// DeclarerColonnes and Remplir both walk this table, so the order here sets the order of the
// columns and keeps the nth row of widths with the nth column.
constexpr std::array<TColonneProfesseurRencontre, 3> Colonnes{{
    {"ColProfCivPrenomNom", {130, 140, 150, 160, 160, 190, 210, 170, 190, 190}},
    {"ColProfSalleRencontre", {45, 50, 80, 90, 90, 110, 130, 90, 90, 90}},
    {"ColProfTOPRencontre", {33, 40, 40, 45, 47, 49, 51, 51, 51, 60}},
}};

// Refills the shared content without touching the list; the caller must then pass the new number
// of rows to InitialiserLignes.
void RemplirProfesseurs()
{
    RemplirContenuListeProfesseurs(ContenuListeProfesseurs, IndiceColonneProfesseurs("ColProfNom"),
                                   SourceProfesseurs::Rencontres);
}

// The rooms in the order of their names.
std::vector<uint32_t> SallesParNom()
{
    std::vector<uint32_t> salles;
    void* table = cadre::Handle(TableSalle);
    // The callback takes no argument: it reads the number of the record on which the walk has
    // placed the room table, and answers false so that the walk goes on to the next room.
    ParcourirSalles(3, [&] {
        salles.push_back(XiNumeroCourant(table));
        return false;
    });
    return salles;
}

} // namespace fiche_liste_professeurs_rencontre
namespace flpr = fiche_liste_professeurs_rencontre;

TFicheListeProfesseurRencontre::TFicheListeProfesseurRencontre(QWidget* parent) : TCustomFicheListeProfesseurs(parent)
{
    ConstruirePanneaux({"FicheListeProfesseurRencontre", "PanelFenetreProfesseurs", "PanelListeProfesseurs",
                        "ListeProfesseurs", "PanelTitreProfesseurs"});
    FTitre = TraduireCle("FicListeProfesseurTitre");
    FTitreLong = FTitre;
    FListe->Liste()->SetDefaultRowHeight(16);
    BrancherListeProfesseurs();
    // Set after BrancherListeProfesseurs, so that these handlers are the ones that stay, whatever
    // the shared wiring has put in place.
    FListe->SurSelection = [this](QObject*) { ListeProfesseursSurSelection(); };
    // Asked at the moment of the edit, so a switch to consultation takes effect without the list
    // being built again.
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    FListe->SurAfficherInfos = [this](QObject*) {
        if (!BaseChargee(0))
            return;
        FPanelTitre->SetCaption(QString::fromStdString(TraduireCle("FicListeProfesseurTitre")));
        // Compteurs gives the total first while the caption starts with the displayed count: 30
        // teachers of whom 12 are displayed read "12 / 30".
        int32_t total = 0, affiches = 0, choisis = 0;
        Compteurs(total, affiches, choisis);
        FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
    };
    FPanelFenetre->hide();
}

void TFicheListeProfesseurRencontre::DeclarerColonnes()
{
    // Remplir runs at each integration; without this the three columns would be added again to
    // those already there.
    FListe->SupprimerColonnes();
    for (const flpr::TColonneProfesseurRencontre& c : flpr::Colonnes) {
        const uint8_t indice = IndiceColonneProfesseurs(c.Nom);
        TRoutineSaisieColonne saisie;
        // The room column alone gets an entry routine; the other two keep a default one.
        if (std::string_view(c.Nom) == "ColProfSalleRencontre")
            saisie = [](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                // The grid row is first turned into a data row, then into a teacher; 0 means that
                // the row holds none, and nothing is asked.
                const uint32_t professeur =
                    ProfesseurALaPosition(ContenuListeProfesseurs, LigneDeDonneesFicheListe(liste, ligne));
                // The one-element list ties the change to this row's teacher even when others are
                // selected; an empty list would mean the selected teachers.
                if (professeur != 0)
                    AffecterSalleProfesseursRencontre({professeur});
            };
        FListe->AjouterColonne(c.Nom, 92, RoutineTitreProfesseurs(), nullptr, RoutineCelluleProfesseur(indice), saisie,
                               "");
    }
}

void TFicheListeProfesseurRencontre::Remplir()
{
    // Hidden while columns and rows are rebuilt; the state returned here is put back at the end.
    const bool visible = CacherListe(*FListe);
    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecModification);
    // At least two rows before one is fixed, so that a data row remains under the heading.
    l.SetRowCount(std::max(l.RowCount(), 2));
    l.SetFixedRows(1);
    DeclarerColonnes();
    std::vector<std::array<uint32_t, 10>> largeurs;
    for (const flpr::TColonneProfesseurRencontre& c : flpr::Colonnes)
        largeurs.push_back(c.Largeurs);
    RedefinirTaillesColonnes(*FListe, GenreListeColonnes::Professeurs, largeurs);
    FListe->SetNombreTris(0);
    flpr::RemplirProfesseurs();
    FListe->setVisible(visible);
}

void TFicheListeProfesseurRencontre::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanelFenetre->hide();
    Remplir();
    // Edited in the meetings workgroup only.
    FListe->SetEnabled(true);
    // Must follow Remplir, which sets the options with modification allowed whatever the context;
    // here they are narrowed to selection alone outside the meetings workgroup or in consultation.
    const bool editable = ContexteColonnes() == flpr::ContexteRencontres && !cadre::ModeConsultation();
    FListe->Liste()->SetVokOptions(editable ? AvecMultiSelec | AvecModification : AvecMultiSelec);
    MontrerDans(hote, Titre(drapeaux));
    FListe->InitialiserLignes(int32_t(NombreLignesProfesseurs(ContenuListeProfesseurs)), 0, 0);
    // Comes after InitialiserLignes, since the rows must exist before they can be marked as
    // selected.
    EcrireSelection(InfosGenre(flpr::G::Professeurs).Selection);
}

void TFicheListeProfesseurRencontre::DimensionnerColonnes(const TypeTailleAffichage& tailles,
                                                          TRectangleAffichage& rectangle)
{
    AppliquerTaillesColonnes(*FListe, GenreListeColonnes::Professeurs, rectangle, tailles, nullptr);
    // Crossed bounds give an empty panel, not a negative size: left 200 and right 180 make a width
    // of 0.
    FPanelFenetre->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                               std::max(0, rectangle.Bas - rectangle.Haut));
    Disposer();
}

void TFicheListeProfesseurRencontre::Disposer()
{
    DisposerPanneaux();
    DisposerListe(4);
}

void TFicheListeProfesseurRencontre::Actualiser(bool argument)
{
    Disposer();
    TypeInfosListe& infos = InfosGenre(flpr::G::Professeurs);
    // The selection is read before the refill because the same row may stand for another teacher
    // afterwards; it is then written back onto the new rows.
    if (!ModeActualisation) {
        LireSelection(infos.Selection);
        flpr::RemplirProfesseurs();
        FListe->InitialiserLignes(int32_t(NombreLignesProfesseurs(ContenuListeProfesseurs)), 2, 0);
        EcrireSelection(infos.Selection);
    } else {
        // The content is left as it stands here; the rows are set again from it and the teachers
        // waiting in ASelectionner are selected.
        FListe->InitialiserLignes(int32_t(NombreLignesProfesseurs(ContenuListeProfesseurs)), 2, 0);
        EcrireSelection(infos.ASelectionner);
    }
    FAReconstruire = false;
    Selectionner(argument);
}

void TFicheListeProfesseurRencontre::Selectionner(bool actualiser)
{
    TypeInfosListe& infos = ReprendreSelection();
    // An empty selection yields 0, and the current resource is then left as it was.
    if (const uint32_t p = PremierElementSelectionne(infos))
        RendreCourantElement(*this, p, false);
    if (actualiser)
        if (const auto& f = CrochetsDesAffichages().ActualiserAffichageCourant)
            f(1);
}

void TFicheListeProfesseurRencontre::ListeProfesseursSurSelection()
{
    // The shell follows the user's selection, as in the other teacher lists.
    TypeInfosListe& infos = InfosGenre(flpr::G::Professeurs);
    LireSelection(infos.Selection);
    // ASelectionner follows the user's choice, so that a later refresh under ModeActualisation
    // selects the same teachers again.
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    Selectionner(true);
    EcrireSelection(infos.Selection);
    Disposer();
}

bool AffecterSalleProfesseursRencontre(const std::vector<uint32_t>& professeurs)
{
    const uint32_t session = SessionRencontreCourante();
    if (cadre::ModeConsultation() || session == 0 || !ExisteSession(session))
        return false;
    TListeCardinauxTemporaire temporaire;
    TListeCardinaux& liste = temporaire.L;
    // No teacher given means the selected ones. Either way the list ends up sorted and without
    // duplicates: 7, 3, 7 becomes 3, 7 with a count of 2.
    if (professeurs.empty()) {
        const TListeCardinaux& s = InfosGenre(flpr::G::Professeurs).Selection;
        for (uint32_t i = 0; i < s.Nombre; ++i)
            AjouterDansListeTrieeSansDoublon(s.Elements[i], liste);
    } else {
        for (uint32_t p : professeurs)
            AjouterDansListeTrieeSansDoublon(p, liste);
    }
    bool fait = false;
    uint32_t salle = 0;
    // The picker opens on the present room when a single teacher is concerned; several may have
    // different rooms, so it then starts from 0. An empty list opens no picker, and a cancelled
    // one leaves fait false, so nothing is recorded or refreshed.
    if (liste.Nombre > 0 &&
        ChoisirEntreeDeReference("FicListeProfesseurRencontreSalle", "FicListeProfesseurRencontreAnnuler",
                                 flpr::SallesParNom(), NomSalle,
                                 liste.Nombre == 1 ? SalleDuProfesseurDansSession(liste.Elements[0], session) : 0, salle))
        fait = AffecterSalleProfesseursSession(liste, session, salle);
    if (fait)
        ActualiserAffichages(true, true, true, 1);
    return fait;
}

void InscrireFicheListeProfesseurRencontre()
{
    // Registered under its class name with a factory that builds a new window at each call.
    InscrireClasseAffichage("TFicheListeProfesseurRencontre",
                            [] { return std::make_unique<TFicheListeProfesseurRencontre>(); });
}
