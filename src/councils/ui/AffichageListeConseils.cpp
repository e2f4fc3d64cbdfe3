/*
 * Shows the councils of the current session as a sortable list with in-place editing, and ties
 * that list to the planning. Cells are drawn and sorted from the current council and course
 * records, so a row number is first turned into a council number, then the records are read, then
 * the text or sort value is made. The planning's occupation holds the reference selection: clicks
 * in the list rewrite it, and a refresh copies it back to the list. Drawing and hooks reach the
 * list through one global pointer, which may be null. The last function installs the callbacks
 * that council actions and the planning use.
 */
#include "councils/ui/AffichageListeConseils.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/dialogs/QxbsColorCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "councils/ActionsConseils.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/FicChoixdateClotureConseil.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "courses/CellulesCours.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ColonnesListe.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtGui/QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace affichage_liste_conseils {
namespace {

// The kind under which this list's display is looked up in InfosGenre, so that it can be refreshed
// once a treatment ends.
constexpr uint8_t GenreConseils = 13;

// Name of the sort column. It is a name from the column table, not an index, and must be set
// before the sort values are calculated.
std::string GColonneTri = "2";
// The list now on display, not owned here. Every use tests it for null, because hooks and cell
// drawing can run while no list is registered.
TListeConseilsSession* GListe = nullptr;

// The columns: widths of the display classes 1 to 10; the grey ones are not edited in place.
struct TColonneConseil : TColonneListe {
    // Translation key of the column's hint.
    const char* Conseil = nullptr;
    // Translation key of the title. It stays null for columns 1 to 3, whose titles DessinerTitre
    // gets in another way.
    const char* Titre = nullptr;
    bool Gris = false;
};
const std::vector<TColonneConseil>& Colonnes()
{
    // An entry's position is the column number used by the switches on drawing, sorting and
    // editing, and its name is that same number as text. Entry 0 is a placeholder that keeps the
    // two aligned, which is why loops start at 1. Inserting an entry in the middle would shift the
    // cases after it. The last value of the inner braces says whether the column is edited in
    // place: true for 1, 6 and 7, the columns Saisir handles.
    static const std::vector<TColonneConseil> table{
        {{"0", {}, LargeursColonneBidon, 0, false}},
        {{"1", {}, {18, 22, 22, 30, 30, 30, 30, 30, 30, 30}, 30, true}, "FicListeSessionEtConseilHintCouleurConseil"},
        {{"2", {}, {50, 60, 65, 75, 104, 129, 161, 161, 161, 161}, 92, false},
         "FicListeSessionEtConseilHintClasseDuCoursConseil", nullptr, true},
        {{"3", {}, {18, 22, 25, 30, 30, 30, 30, 30, 30, 30}, 18, false}, "FicListeSessionEtConseilHintEtatDuCoursConseil"},
        {{"4", {}, {45, 45, 50, 60, 60, 60, 60, 60, 60, 60}, 42, false}, "FicListeSessionEtConseilHintDateConseil",
         "FicListeSessionEtConseilTitreDateConseil", true},
        {{"5", {}, {35, 42, 37, 50, 50, 50, 50, 50, 50, 50}, 42, false}, "FicListeSessionEtConseilHintHeureConseil",
         "FicListeSessionEtConseilTitreHeureDebutSession", true},
        {{"6", {}, {38, 43, 35, 45, 45, 45, 45, 45, 45, 45}, 42, true}, "FicListeSessionEtConseilHintDureeConseil",
         "WinAffParticipantConseilTitreDureeDuCours"},
        {{"7", {}, {35, 55, 88, 60, 70, 70, 70, 70, 70, 70}, 42, true}, "FicListeSessionEtConseilHintClotureConseil",
         "FicListeSessionEtConseilTitreClotureDuConseil"},
        {{"8", {}, {50, 45, 55, 68, 79, 79, 110, 110, 110, 110}, 42, false},
         "FicListeSessionEtConseilHintPresidentConseil", "FicListeSessionEtConseilTitrePresidentConseil", true},
        {{"9", {}, {50, 45, 50, 75, 90, 90, 100, 100, 100, 100}, 42, false}, "FicListeSessionEtConseilHintSalleConseil",
         "FicListeSessionEtConseilTitreSalleDuConseil", true},
    };
    return table;
}

// The title key of a course-list column (its short form).
const char* TitreColonneCours(std::string_view nom)
{
    for (const TColonneListeCours& c : ColonnesListeCours())
        if (c.Nom == nom)
            return c.Titres.Court.data();
    return "";
}

// The council, course, session and hour records kept around a reading of a row.
struct TCurseursLigne {
    // Reading a council for drawing or sorting moves the current record of several tables. An
    // instance must therefore be created before the first read, so that the caller's own records
    // are covered.
    XiPositionGuard Conseil{cadre::Handle(TableConseilDeClasse)};
    XiPositionGuard Cours{cadre::Handle(TableCours)};
    XiPositionGuard Session{cadre::Handle(TableSessionConseil)};
    XiPositionGuard Horaire{cadre::Handle(TableHoraireSession)};
    XiPositionGuard President{cadre::Handle(TablePresidentConseil)};
    XiPositionGuard Relation{cadre::Handle(TableRelationCoursRessource)};
};

const TypeDomaineHebdomadaire& Annee()
{
    // Built once, on first use, because the sort asks for it for each council with a class or room
    // column.
    static const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    return annee;
}

// The position of a record in a table's name index.
uint32_t PositionNom(const cadre::Table& table, uint32_t numero)
{
    // Names are compared by their rank in the index, which gives a plain integer to sort on.
    // Number 0 stands for no record and gives the "no value" result.
    return numero == 0 ? SansValeurTriConseil : XiPositionDeArticle(cadre::Handle(table), numero, 3);
}

// Only columns 7 and 8 use the arguments. The others read the current council and its course, so
// LireConseilComplet must have succeeded just before. Columns 1 and 3 are drawn as a colour and an
// image, and get an empty text here.
std::string TexteCellule(uint8_t colonne, const TConseilDeClasse& conseil, const TCours& cours)
{
    switch (colonne) {
    case 2: {
        uint8_t genres = 0;
        std::string texte;
        TexteRessourcesDuCours(genres, "", SemainesCourantes(), texte);
        return texte;
    }
    case 4: return TexteDateConseilCourant("dd/mm/yy");
    case 5: return TexteHeureDebutConseilCourant();
    case 6: return TexteDureeConseilCourant();
    case 7: return conseil.ClotureNotes != 0 ? FormatDateTime("dd/mm/yy", conseil.ClotureNotes) : std::string();
    case 8: return cours.PresidentConseil != 0 ? NomDePresidentConseil(cours.PresidentConseil) : std::string();
    case 9: return TexteSallesConseilCourant();
    default: return {};
    }
}

// Draws one cell from a council number. Number 0, as given for a row outside the list, leaves the
// cell untouched, and so does a council that cannot be read.
void DessinerCellule(TVokStringList* liste, uint8_t colonne, uint32_t conseil, QRect& rect, TListVokDrawState etat)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr || conseil == 0)
        return;
    TCurseursLigne curseurs;
    if (!LireConseilComplet(conseil))
        return;
    // Copies are taken so that the colour, state and dates used below stay those of this row,
    // whatever the text functions read meanwhile.
    const TConseilDeClasse c = *ConseilsDeClasse::Courant();
    const TCours cours = *TableCoursCourante();
    const TColonneConseil& def = Colonnes()[colonne];
    const bool selectionnee = (etat & gdSelected) != 0;
    p->save();
    if (colonne == 1) {
        p->fillRect(rect, QCouleur(TColor(c.CouleurConseil)));
    } else if (colonne == 3) {
        // A state without an image leaves the cell empty. Otherwise the image is centred by
        // stepping back half its size from the middle of the cell.
        if (const char* image = ImageEtatCours(cours.Etat)) {
            const QImage i = ImageRessource(image);
            p->drawImage(rect.center() - QPoint(i.width() / 2, i.height() / 2), i);
        }
    } else {
        // The grey background marks cells that cannot be edited in place. It is left out in
        // consultation mode, where nothing can be edited and the difference would mean nothing,
        // and on selected rows, which keep their highlight.
        if (def.Gris && !selectionnee && !ModeConsultation())
            p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
        // On a selected row the pen is left as the list set it, so the state colour does not
        // replace the highlight's text colour.
        if (!selectionnee)
            p->setPen(QCouleur(TColor(CouleurTexteEtatCours(cours.Etat))));
        // Names are aligned left; dates, hours and durations are aligned right.
        const bool gauche = colonne == 2 || colonne == 8 || colonne == 9;
        EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(TexteCellule(colonne, c, cours)),
                           (gauche ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE);
    }
    p->restore();
}

// Column 1 has an image for a title, columns 2 and 3 borrow the short titles of the course list,
// and the others use their own key from the table.
void DessinerTitre(TVokStringList* liste, uint8_t colonne, QRect& rect)
{
    if (colonne == 1) {
        if (QPainter* p = liste->Canvas()) {
            const QImage i = ImageRessource("PaletteDesCouleurs");
            p->drawImage(rect.center() - QPoint(i.width() / 2, i.height() / 2), i);
        }
        return;
    }
    const char* cle = colonne == 2   ? TitreColonneCours("ColCoursClasse")
                      : colonne == 3 ? TitreColonneCours("ColCoursEtat")
                                     : Colonnes()[colonne].Titre;
    DessinerTitreFixeFicheListe(liste, cle, rect);
}

// The planning's selection, the sheets and the planning shown following it.
void SelectionnerConseilsDansPlanning(const std::vector<uint32_t>& conseils)
{
    // The former selection is copied before the occupation is reset, since it is needed afterwards
    // to redraw the blocks that lose their selection.
    TypeOccupationConseils& occupation = OccupationPlanningConseils();
    const std::vector<uint32_t> anciens = occupation.ConseilsSelectionnes;
    if (TFicheSelection* f = FicheSelection(); f != nullptr && f->isVisible())
        f->Annuler();
    const CrochetsPlanningConseils& planning = CrochetsDuPlanningConseils();
    ReinitialiserOccupation(occupation, SessionConseilCourante());
    // Councils that no longer exist are skipped. The occupation is calculated once, after the last
    // addition, and the sheet and grid are updated only then, because they show its result.
    for (const uint32_t c : conseils)
        if (ExisteConseil(c))
            AjouterConseilAOccupation(c, false, occupation);
    CalculerOccupation(occupation);
    if (planning.ActualiserFicheConseil)
        planning.ActualiserFicheConseil();
    // Both sets are redrawn. Going from councils 4 and 7 to 7 and 9, the first call clears the
    // mark on 4 and the second shows it on 9.
    if (TPlanningConseils* grille = PlanningConseilsAffiche()) {
        grille->RedessinerConseils(anciens);
        grille->RedessinerConseils(occupation.ConseilsSelectionnes);
    }
    // The loops and redraws may have moved the current council, so the first one chosen is read
    // again before the other displays are refreshed.
    if (!conseils.empty())
        LireConseil(conseils.front());
    ActualiserAffichages(false, false, false, 1);
}

// The councils given to the list and, with `reselectionner`, made the planning's (those still there, extracted).
void AppliquerSelection(const std::vector<uint32_t>& conseils, bool reselectionner)
{
    if (GListe != nullptr)
        GListe->EcrireSelection(conseils);
    // Without reselection only the list changes, and the planning keeps its occupation.
    if (!reselectionner)
        return;
    TypeOccupationConseils& occupation = OccupationPlanningConseils();
    const std::vector<uint32_t> anciens = occupation.ConseilsSelectionnes;
    {
        // LireConseil below moves the current council; the guard's block ends before the
        // occupation is calculated.
        XiPositionGuard garde(cadre::Handle(TableConseilDeClasse));
        ReinitialiserOccupation(occupation, SessionConseilCourante());
        // A council that was deleted or is no longer in the extraction is left out of the
        // planning's selection, even though it was asked for.
        for (const uint32_t c : conseils)
            if (LireConseil(c) && ConseilsDeClasse::Courant()->EstExtrait != 0)
                AjouterConseilAOccupation(c, false, occupation);
    }
    CalculerOccupation(occupation);
    if (TPlanningConseils* grille = PlanningConseilsAffiche())
        grille->RedessinerConseils(anciens);
}

// Answers false when no display hook is installed, so callers need not test for it.
bool EstAffichage(const char* onglet, const char* affichage)
{
    const auto& courant = CrochetsDesAffichages().EstAffichageCourant;
    return courant && courant("CONS", onglet, affichage);
}

// Called before a treatment, to put away the grid's special blocks and the council sheet. Either
// may be absent, in which case it is skipped.
void PreparerTraitement()
{
    if (TPlanningConseils* grille = PlanningConseilsAffiche())
        grille->CacherBlocsSpeciaux();
    if (const auto& cacher = CrochetsDuPlanningConseils().CacherFicheConseil)
        cacher();
}

// Counterpart of PreparerTraitement. The treated councils, the list and the participants' planning
// are refreshed only on request, but the council sheet is brought up to date in both cases.
void TerminerTraitement(const std::vector<uint32_t>& traites, bool actualiser)
{
    if (actualiser) {
        if (TPlanningConseils* grille = PlanningConseilsAffiche())
            grille->RedessinerConseils(traites);
        InfosGenre(GenreConseils).Affichage->Actualiser(true);
        if (EstAffichage("PART", "PLANNING"))
            InfosGenre(16).Affichage->Invalider(true, true);
    }
    if (const auto& fiche = CrochetsDuPlanningConseils().ActualiserFicheConseil)
        fiche();
}

// Asks for one teacher in the shared selection sheet and returns the record number. It returns 0
// when there is no sheet, when the choice is cancelled, or when the number of selected rows is not
// exactly one.
uint32_t ChoisirProfesseur()
{
    TFicheSelection* f = FicheSelection();
    if (f == nullptr)
        return 0;
    f->Preparer(8, 0, false, false, false);
    f->SetCaption(QString::fromStdString(TraduireCle("WinExtraProfesseurs")));
    f->BoutonAnnuler->SetCaption(QString::fromStdString(TraduireCle("WinExtraFermer")));
    f->ListeSelection->SupprimerColonnes();
    f->ListeSelection->AjouterColonne(
        "1", 140, nullptr, nullptr,
        [](TVokStringList* l, int32_t, int32_t rang, QRect& r, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p != nullptr && PositionnerSurLigneListe(rang - l->FixedRows() + 1))
                DessinerTexteCellule(*p, r, 3, 2,
                                     QString::fromStdString(NomCompletProfesseur(TableLignesSelection()->Article, 2)),
                                     DT_LEFT | DT_SINGLELINE);
        },
        nullptr, "");
    f->ListeSelection->Liste()->SetVokOptions(AvecModification);
    f->ListeSelection->Liste()->SetOptions(goFixedHorzLine | goHorzLine);
    if (f->Executer(QRect(), int32_t(NombreLignesSelection())) != 1 || f->ListeSelection->NombreLignesSelectionnees() != 1)
        return 0;
    // The sheet returns a line, not a teacher, so the line must be made current before its Article
    // is read.
    return PositionnerSurLigneListe(f->ListeSelection->LigneSelectionnee(1)) ? TableLignesSelection()->Article : 0;
}

// Offers durations counted in places of the current session. A result of -1 means that nothing was
// chosen, and callers must test for it before using the value.
int32_t ChoisirDuree(uint32_t borne, const QRect& ancrage, const char* titre)
{
    const TSessionConseil s = ValeursSessionConseil(SessionConseilCourante());
    // The length of one place is the hour shared among the places of a sequence. The floor of 1
    // avoids a division by zero when the session gives no such number.
    const double place = InfosBase().DureeHeure / std::max(1, s.PlacesParSequence);
    // A bound of 0 is raised to 1, so the upper limit never falls below the smallest duration
    // offered.
    return TSaisie::ChoisirDureeDepuis(QString::fromStdString(TraduireCle(titre)), AffecterDuree(place), 1, ancrage, -1,
                                       1, int32_t(std::max<uint32_t>(borne, 1)));
}

// The argument is both the colour first proposed and the result. It is left unchanged when the
// dialog is cancelled.
bool ChoisirCouleur(uint32_t& couleur)
{
    TQxbsSkinColorDialog dialogue;
    dialogue.Color = TColor(couleur);
    if (!dialogue.Executer(nullptr))
        return false;
    couleur = uint32_t(dialogue.Color);
    return true;
}

} // namespace
} // namespace affichage_liste_conseils
namespace alc = affichage_liste_conseils;

// Lets another list show these council columns. The caller supplies the function that turns a data
// row into a council number, with 0 for none. The columns get an empty input routine, so they are
// not edited in place there.
void DeclarerColonnesDeConseils(TQxSkinListe& liste, std::initializer_list<TColonneDeConseils> colonnes,
                                std::function<uint32_t(uint32_t ligne)> conseilDeLigne)
{
    // The cell routines outlive this call, so they share ownership of one copy of the function
    // instead of referring to the parameter.
    auto source = std::make_shared<std::function<uint32_t(uint32_t)>>(std::move(conseilDeLigne));
    for (const TColonneDeConseils& c : colonnes) {
        const uint8_t colonne = c.Colonne;
        auto titre = [colonne](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
            alc::DessinerTitre(l, colonne, r);
        };
        auto cellule = [colonne, source](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState e) {
            alc::DessinerCellule(l, colonne, (*source)(uint32_t(LigneDeDonneesFicheListe(l, ligne))), r, e);
        };
        liste.AjouterColonne(c.Nom, c.Largeur, titre, nullptr, cellule, TRoutineSaisieColonne{}, TraduireCle(c.Conseil));
    }
}

std::vector<std::array<uint32_t, 10>> LargeursColonnesConseils()
{
    const auto& table = alc::Colonnes();
    std::vector<std::array<uint32_t, 10>> largeurs;
    // The placeholder is skipped, so positions are one lower than column numbers: element 6 holds
    // the widths of column 7.
    for (size_t i = 1; i < table.size(); ++i)
        largeurs.push_back(table[i].Largeurs);
    return largeurs;
}

void SelectionnerConseilsDuPlanning(const std::vector<uint32_t>& conseils) { alc::SelectionnerConseilsDansPlanning(conseils); }

// ---- Sort column, sort values, kept selection

const std::string& ColonneTriConseils() { return alc::GColonneTri; }

// Keeps at most the first 30 characters. The name is not checked here: one that matches no column
// gives every council the "no value" result when sorting.
void ModifierColonneTriConseils(std::string_view nom) { alc::GColonneTri = std::string(nom.substr(0, 30)); }

// Turns the current council into an integer for the chosen sort column. The council and its own
// course must both be current, as RecalculerValeursTri ensures; a value the column lacks becomes
// SansValeurTriConseil.
uint32_t ValeurTriConseilCourant()
{
    TConseilDeClasse* conseil = ConseilsDeClasse::Courant();
    TCours* cours = TableCoursCourante();
    if (conseil == nullptr || cours == nullptr || XiNumeroCourant(conseil) == 0)
        return SansValeurTriConseil;
    alc::TCurseursLigne curseurs;
    const TCours c = *cours;
    const bool place = CoursEstPlace(c);
    const TSessionConseil s = ValeursSessionConseil(conseil->Session);
    const int32_t parJour = std::max(1, s.DureeParJour);
    // Despite its name, this takes the smallest name position only when `derniere` is false;
    // otherwise it keeps that of the last resource read. For positions 12, 5 and 9 it gives 5 in
    // the first case and 9 in the second. A course without such a resource keeps the "no value"
    // result.
    const auto plusPetite = [&](const cadre::Table& table, uint8_t genre, bool derniere) {
        uint32_t valeur = SansValeurTriConseil;
        for (const uint32_t r : RessourcesDeGenreDuCours(XiNumeroCourant(cours), genre, alc::Annee()))
            valeur = derniere ? alc::PositionNom(table, r) : std::min(valeur, alc::PositionNom(table, r));
        return valeur;
    };
    switch (IndiceDansTableColonnes(alc::Colonnes(), alc::GColonneTri)) {
    case 1: return conseil->CouleurConseil;
    case 2: return plusPetite(TableClasse, GenreRessource::Classe, false);
    case 3: return c.Etat;
    case 4:
        // Place counts places from the start of the session. With 10 places a day, place 23 lies
        // 23 / 10 = 2 working days after the first date, and 23 % 10 = 3 is its place within that
        // day, used by the next case. The date is rounded to a whole day.
        return place ? uint32_t(std::floor(AvancerJoursOuvres(int32_t(c.Place) / parJour, JoursOuvresDeBase(-1),
                                                              s.DateDebut) + 0.5))
                     : SansValeurTriConseil;
    case 5: {
        if (!place || !ChercherHoraireSession(conseil->Session, int32_t(c.Place) % parJour, PositionPlage::Debut))
            return SansValeurTriConseil;
        const double heure = HorairesSession::Courant()->Horaire;
        // The hour is a fraction of a day, so 1440 turns it into minutes: 8:30 is about 0.35417
        // and gives 510. A stored hour of 0 counts as no hour.
        return heure == 0 ? SansValeurTriConseil : uint32_t(std::lround(heure * 1440));
    }
    case 6: return c.Duree * 2;
    case 7: return conseil->ClotureNotes == 0 ? SansValeurTriConseil : uint32_t(std::lround(conseil->ClotureNotes));
    case 8:
        // The president's record may be gone while the course still holds its number, so its
        // existence is checked before the name index is searched.
        return c.PresidentConseil != 0 && ExistePresidentConseil(c.PresidentConseil)
                   ? alc::PositionNom(TablePresidentConseil, c.PresidentConseil)
                   : SansValeurTriConseil;
    // Unlike classes, rooms are ranked by the last one read, not by the lowest.
    case 9: return plusPetite(TableSalle, GenreRessource::Salle, true);
    default: return SansValeurTriConseil;
    }
}

// Writes a sort value into each extracted council of the current session. It must run after a
// change of sort column or of a sorted value, and before the rows are read again. A council whose
// course cannot be found keeps its former value.
void RecalculerValeursTri()
{
    alc::TCurseursLigne curseurs;
    for (const uint32_t conseil : ConseilsExtraitsDeSession(SessionConseilCourante()))
        if (LireConseil(conseil) && ChercherCours(ConseilsDeClasse::Courant()->Cours))
            EcrireValeurTriConseilCourant(ValeurTriConseilCourant());
}

// Adds the list's selected councils to a vector that must already be sorted by number. With {3, 8}
// and a selection of 5 and 8, 5 goes in before 8 and 8 is found already there, giving {3, 5, 8}.
void SauverSelectionConseils(std::vector<uint32_t>& conseils)
{
    if (alc::GListe == nullptr)
        return;
    for (const uint32_t c : alc::GListe->ConseilsSelectionnes())
        if (const auto i = std::lower_bound(conseils.begin(), conseils.end(), c); i == conseils.end() || *i != c)
            conseils.insert(i, c);
}

// Does nothing when the list has no selected row at that moment. Otherwise it replaces the
// selection, leaving out councils that no longer have a row.
void RestaurerSelectionConseils(const std::vector<uint32_t>& conseils)
{
    TListeConseilsSession* l = alc::GListe;
    if (l == nullptr || l->Liste()->NombreLignesSelectionnees() == 0)
        return;
    l->Liste()->ViderSelection();
    for (const uint32_t c : conseils)
        if (const uint32_t ligne = l->LigneDeConseil(c))
            l->Liste()->SelectionnerLigne(ligne);
    l->Liste()->MontrerSelection();
}

// ---- The list

TListeConseilsSession::TListeConseilsSession(QWidget* parent)
{
    // Creates the panel, the title and the list, so it must come before any use of FListe or
    // FTitre.
    ConstruireListe(parent, "PanelFenetreConseils", "ListeConseils", true, &FTitre);
    FTitre->setObjectName(QStringLiteral("TitreConseils"));
    TVokStringList& l = *FListe->Liste();
    l.SetDefaultRowHeight(16);
    l.LibelleCreationCourt = TraduireCle("FicListeConseilNouveauCourt");
    l.LibelleCreationLong = TraduireCle("FicListeConseilNouveauLong");
    FListe->SetNombreTris(1);
    // User selection flows from here to the planning; the opposite direction goes through
    // EcrireSelection.
    FListe->SurSelection = [this](QObject*) { alc::SelectionnerConseilsDansPlanning(ConseilsSelectionnes()); };
    FListe->SurSuppression = [](QObject*) { SupprimerConseilsSelectionnes(); };
    // Consultation mode blocks editing, and the next line applies the same test to deletion.
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return !ModeConsultation(); };
    FListe->SurRequeteSuppression = FListe->SurRequeteModification;
    // Nothing found leaves the cursor where it is: the list would take row 0 for the first row.
    FListe->SurParseur = [this](QObject*, const std::string& texte) {
        const uint32_t ligne = LigneTapee(texte);
        return ligne == 0 ? -1 : int32_t(ligne);
    };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { TrierSurColonne(); };
    // Gives a hint for the class and president columns only. The text is that of the cell, read
    // again from the council's records; an empty row gives an empty hint.
    FListe->SurAccederHint = [this](QObject*, uint32_t, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        const uint32_t conseil = ConseilDeLigne(LigneDeDonneesFicheListe(FListe->Liste(), int32_t(ligne)));
        alc::TCurseursLigne curseurs;
        if (conseil == 0 || !LireConseilComplet(conseil) || (nom != "2" && nom != "8"))
            return std::string();
        return alc::TexteCellule(nom == "2" ? 2 : 8, *ConseilsDeClasse::Courant(), *TableCoursCourante());
    };
    FListe->SurAfficherInfos = [this](QObject*) { AfficherInfos(); };
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        const uint32_t classe = OccupationPlanningConseils().Classe;
        return classe != 0 ? NomClasse(classe) : std::string();
    };
    // After a closing date given to a council without one, the next council below without one; any other
    // edit ends there.
    FListe->SurContinuerEdition = [this](TVokCustomList* l, TListCoord cellule, TypeToucheDeValidation finale,
                                         TListCoord& suivant) {
        if ((l->VokOptions() & AvecCreation) != 0 && cellule.Y == l->FixedRows() - 1) {
            suivant = DecalageParDefaut(finale, true);
            return;
        }
        // The move is relative to the edited cell. With 12 rows and an edit in row 4, the offset 8
        // aims at row 12, just past the last row 11, and so stops the editing. It is the default
        // that the search below may replace.
        suivant = {0, l->RowCount() - cellule.Y};
        const TDefinitionColonneVok* definition = FListe->Liste()->DefinitionAffichee(cellule.X);
        if (definition == nullptr || definition->Nom != "7")
            return;
        // If row 4 was just edited and rows 5 and 6 already have a closing date, an undated
        // council in row 7 gives an offset of 3. When none is found, the stopping move set above
        // remains.
        for (int32_t ligne = cellule.Y + 1; ligne < l->RowCount(); ++ligne) {
            const uint32_t conseil = ConseilDeLigne(LigneDeDonneesFicheListe(l, ligne));
            if (conseil != 0 && LireConseil(conseil) && ConseilsDeClasse::Courant()->ClotureNotes == 0) {
                suivant = {0, ligne - cellule.Y};
                return;
            }
        }
    };
}

// Data rows count from 1, so row 1 is element 0. Row 0 and rows past the end give 0, which callers
// treat as no council.
uint32_t TListeConseilsSession::ConseilDeLigne(uint32_t ligne) const
{
    return ligne >= 1 && ligne <= FLignes.size() ? FLignes[ligne - 1] : 0;
}

// Inverse of ConseilDeLigne: returns the row counted from 1, or 0 when the council is not in the
// list.
uint32_t TListeConseilsSession::LigneDeConseil(uint32_t conseil) const
{
    const auto i = std::find(FLignes.begin(), FLignes.end(), conseil);
    return i == FLignes.end() ? 0 : uint32_t(i - FLignes.begin() + 1);
}

// Rows are resolved through this stored copy. It must be read again when the session, the
// extraction or the order changes, and the grid filled right after, or rows and councils would no
// longer match.
void TListeConseilsSession::LireLignes() { FLignes = ConseilsExtraitsDeSession(SessionConseilCourante()); }

void TListeConseilsSession::DeclarerColonnes()
{
    // Forgets which session was last sorted, so that the next refresh calculates its sort values
    // again.
    FSessionTriee = 0;
    FListe->SupprimerColonnes();
    FListe->Liste()->SetFixedRows(1);
    FListe->SetRowCount(1);
    AutoriserMultiSelection(FMultiple);
    const auto& table = alc::Colonnes();
    for (size_t i = 1; i < table.size(); ++i) {
        const auto colonne = uint8_t(i);
        const alc::TColonneConseil& c = table[i];
        auto titre = [colonne](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
            alc::DessinerTitre(l, colonne, r);
        };
        auto cellule = [colonne](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState e) {
            // The cell asks the registered list, not the one that declared the column, so nothing
            // is drawn until FixerListeConseilsAffichee has been called.
            const uint32_t conseil =
                alc::GListe != nullptr ? alc::GListe->ConseilDeLigne(LigneDeDonneesFicheListe(l, ligne)) : 0;
            alc::DessinerCellule(l, colonne, conseil, r, e);
        };
        TRoutineSaisieColonne saisie;
        // Columns without in-place editing keep an empty routine. The others all go to Saisir,
        // which tells them apart by number.
        if (c.Saisie)
            saisie = [this, colonne](TVokStringList* l, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation&,
                                     bool& continuer) { Saisir(l, colonne, colonneGrille, ligne, continuer); };
        FListe->AjouterColonne(std::string(c.Nom), c.LargeurDeclaree, titre, nullptr, cellule, saisie,
                               TraduireCle(c.Conseil));
    }
}

// Replaces the whole set of options, so any option to be kept must be listed here. The choice is
// stored because DeclarerColonnes applies it again.
void TListeConseilsSession::AutoriserMultiSelection(bool multiple)
{
    FMultiple = multiple;
    FListe->Liste()->SetVokOptions(TVokOptions(AvecSuppression | AvecModification | (multiple ? AvecMultiSelec : 0)));
}

void TListeConseilsSession::Disposer(const QRect& zone)
{
    FPanelListe->setGeometry(zone);
    const int32_t titre = 18;
    FTitre->setGeometry(0, 0, zone.width(), titre);
    FListe->setGeometry(0, titre + 6, zone.width(), std::max(0, zone.height() - titre - 6));
    // The class column takes what the others leave, at least 80 pixels.
    int32_t autres = 0;
    // Column names are asked for from 1 but widths from 0, hence the i - 1. For a zone 700 wide
    // with 430 taken by the others, the class column gets 700 - 430 - 20 = 250.
    for (int32_t i = 1; i <= FListe->ColCount(); ++i)
        if (FListe->NomColonneVisible(i) != "2")
            autres += FListe->LargeurColonneGrille(i - 1);
    FListe->AffecterLargeurColonneNommee("2", std::max(80, zone.width() - autres - 20));
}

// The order matters: sort values first, then the rows, then the grid, and the selection last,
// because it is found by row in the new list.
void TListeConseilsSession::Rafraichir(int32_t mode, bool appliquer)
{
    // The sort values of a session are made when the list first shows it.
    if (const uint32_t session = SessionConseilCourante(); session != FSessionTriee) {
        RecalculerValeursTri();
        FSessionTriee = session;
    }
    LireLignes();
    RemplirLignes(int32_t(FLignes.size()), mode);
    FListe->ViderSelection();
    EcrireSelection(OccupationPlanningConseils().ConseilsSelectionnes);
    // On request the planning takes back what the list could select. If it held councils 4 and 9
    // and 9 has no row, only 4 remains selected in both.
    if (appliquer)
        alc::SelectionnerConseilsDansPlanning(ConseilsSelectionnes());
    FListe->AffecterColonneDeTri(1, alc::GColonneTri);
    AfficherInfos();
    FListe->Liste()->viewport()->update();
}

// Replaces the list's selection. Councils without a row are skipped, and without multiple
// selection the first one that has a row ends the search.
void TListeConseilsSession::EcrireSelection(const std::vector<uint32_t>& conseils)
{
    const bool multiple = (FListe->Liste()->VokOptions() & AvecMultiSelec) != 0;
    FListe->ViderSelection();
    for (const uint32_t c : conseils) {
        const uint32_t ligne = LigneDeConseil(c);
        if (ligne == 0)
            continue;
        FListe->SelectionnerLigne(ligne);
        if (!multiple)
            break;
    }
    FListe->Liste()->viewport()->update();
}

std::vector<uint32_t> TListeConseilsSession::ConseilsSelectionnes() const
{
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        lignes.push_back(FListe->LigneSelectionnee(i));
    // Sorted so that councils come out in display order, not in the order of selection: rows 7 and
    // 2 give the council of row 2 first. That first one becomes the current council in
    // SelectionnerConseilsDansPlanning.
    std::sort(lignes.begin(), lignes.end());
    std::vector<uint32_t> conseils;
    for (const uint32_t l : lignes)
        if (const uint32_t c = ConseilDeLigne(l))
            conseils.push_back(c);
    return conseils;
}

// The selection is kept as council numbers because row numbers change with the sort. The column
// must be recorded before the values are calculated, and the rows read after that, or the list
// would show the former order.
void TListeConseilsSession::TrierSurColonne()
{
    std::vector<uint32_t> gardes;
    SauverSelectionConseils(gardes);
    ModifierColonneTriConseils(FListe->ColonneDeTri(1));
    RecalculerValeursTri();
    LireLignes();
    RemplirLignes(int32_t(FLignes.size()), 2);
    FListe->AffecterColonneDeTri(1, alc::GColonneTri);
    EcrireSelection(gardes);
    FListe->MontrerSelection();
}

// Finds the first row whose class name begins with the typed text, ignoring case, and returns 0 if
// none does. The guards cover the council read for each row tried.
uint32_t TListeConseilsSession::LigneTapee(std::string_view texte) const
{
    const QString cherche = QString::fromUtf8(texte.data(), qsizetype(texte.size()));
    alc::TCurseursLigne curseurs;
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (LireConseil(FLignes[i]) &&
            QString::fromStdString(NomClasse(ClasseDuConseilCourant())).startsWith(cherche, Qt::CaseInsensitive))
            return uint32_t(i + 1);
    return 0;
}

std::string TListeConseilsSession::TexteExtraction()
{
    const uint32_t s = SessionConseilCourante();
    // Extracted councils over all those of the session, such as "12 / 30".
    return std::to_string(NombreConseilsExtraitsDeSession(s)) + " / " + std::to_string(NombreConseilsDeSession(s));
}

// Without a current session the title stands alone. The count's automatic text is switched off
// because it is written here.
void TListeConseilsSession::AfficherInfos()
{
    const uint32_t s = SessionConseilCourante();
    const std::string titre = TraduireCle("FicListeSessionEtConseilTitreListeConseils");
    FTitre->SetCaption(QString::fromStdString(s == 0 ? titre : LibelleSessionConseil(s) + " - " + titre));
    FListe->LibelleExtraction().Automatique = false;
    FListe->LibelleExtraction().SetAutosize(true);
    FListe->LibelleExtraction().SetVisible(true);
    FListe->LibelleExtraction().SetCaption(QString::fromStdString(TexteExtraction()));
}

// Runs the in-place editing of one cell. The dialogs let other code run and move the current
// record, so the duration and closing-date cases read the council again before writing to it.
void TListeConseilsSession::Saisir(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne,
                                   bool& continuer)
{
    // Editing stops after this cell by default; only a first closing date asks to go on.
    continuer = false;
    const uint32_t conseil = ConseilDeLigne(LigneDeDonneesFicheListe(liste, ligne));
    if (ModeConsultation() || conseil == 0 || !LireConseilComplet(conseil))
        return;
    // The dialogs are placed on the screen, so the cell's corner is converted from list to global
    // coordinates.
    const QRect cellule(liste->mapToGlobal(liste->RectangleCellule(colonneGrille, ligne).topLeft()),
                        liste->RectangleCellule(colonneGrille, ligne).size());
    TConseilDeClasse& c = *ConseilsDeClasse::Courant();
    switch (colonne) {
    case 1: {
        uint32_t couleur = c.CouleurConseil;
        // The base is marked as modified only if a colour was chosen and the change was accepted.
        if (alc::ChoisirCouleur(couleur) && ChangerCouleurConseilCourant(couleur)) {
            MarquerBaseModifiee();
            ActualiserAffichages(true, true, true, 0);
        }
        break;
    }
    case 6: {
        // The council becomes the planning's only selection before the maximum duration is asked
        // for. That call refreshes displays, so the council is read again on the next line.
        alc::SelectionnerConseilsDansPlanning({conseil});
        LireConseilComplet(conseil);
        const auto& borne = CrochetsDesActionsConseils().DureeMaximaleConseilCourant;
        // Without a hook to give the maximum, the bound is 1.
        const int32_t duree = alc::ChoisirDuree(borne ? borne() : 1, cellule, "FicListeSessionEtConseilDuree");
        bool traite = false;
        if (duree != -1 && LireConseilComplet(conseil))
            ModifierDureeConseilCourant(duree, traite);
        ActualiserAffichages(true, true, true, 0);
        break;
    }
    case 7: {
        // Noted before the dialog, because the record will hold the new date by the time the
        // answer is needed.
        const bool avaitDate = c.ClotureNotes != 0;
        double date = DateDansAnneeScolaire(c.ClotureNotes);
        const TypeInfosBase& infos = InfosBase();
        // The tests run in order: choose, read the council again, then write. The time of day is
        // dropped, so 45210.6 is stored as 45210.
        if (ChoisirDateClotureConseil(cellule.topLeft() + QPoint(cellule.width(), 0), date, avaitDate,
                                      infos.DateFinAnnee, infos.DateDebutAnnee) &&
            LireConseil(conseil) && ChangerClotureNotesConseilCourant(std::floor(date))) {
            // True only when the council had no date before, which leads SurContinuerEdition to
            // look for the next undated one. Correcting an existing date does not move on.
            continuer = !avaitDate;
            MarquerBaseModifiee();
            ActualiserAffichages(true, true, true, 0);
        }
        break;
    }
    default:
        break;
    }
    // Colour, duration and closing date can each be the sort column, so the values are calculated
    // again after an edit.
    RecalculerValeursTri();
}

// ---- The adapter

TAffichageListeConseils::TAffichageListeConseils(TFenetreListeConseils fenetre, TListeConseilsSession& liste)
    : FFenetre(std::move(fenetre)), FListeConseils(liste)
{
}

TQxSkinListe* TAffichageListeConseils::Liste() { return FListeConseils.Liste(); }

// The window's callbacks are optional: here and in the methods below that forward to them, an
// absent one means nothing is done.
void TAffichageListeConseils::DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle)
{
    if (FFenetre.Dimensionner)
        FFenetre.Dimensionner(tailles, rectangle);
}

// The selection is taken from the planning's occupation, not from the list's rows, and goes out
// sorted and without duplicates.
void TAffichageListeConseils::LireSelection(TListeCardinaux& selection)
{
    for (const uint32_t c : OccupationPlanningConseils().ConseilsSelectionnes)
        AjouterDansListeTrieeSansDoublon(c, selection);
}

// Councils of other sessions are dropped first, since the list shows only the current one. The
// planning's occupation is not rewritten here.
void TAffichageListeConseils::EcrireSelection(const TListeCardinaux& selection)
{
    const uint32_t session = SessionConseilCourante();
    std::vector<uint32_t> conseils;
    for (uint32_t i = 0; i < selection.Nombre; ++i)
        if (SessionDeConseil(selection.Elements[i]) == session)
            conseils.push_back(selection.Elements[i]);
    FListeConseils.EcrireSelection(conseils);
}

void TAffichageListeConseils::Actualiser(bool argument)
{
    // The pending request is cleared before the refresh that satisfies it. The argument decides
    // whether the list's selection is then applied to the planning.
    FAReconstruire = false;
    FListeConseils.Rafraichir(2, argument);
}

// Replaces the content of the vector with the extracted councils.
int32_t TAffichageListeConseils::ElementsAffiches(std::vector<uint32_t>& elements)
{
    elements = ConseilsExtraitsDeSession(SessionConseilCourante());
    return int32_t(elements.size());
}

int32_t TAffichageListeConseils::TousLesElements(std::vector<uint32_t>& elements)
{
    elements = ConseilsDeSession(SessionConseilCourante());
    return int32_t(elements.size());
}

// Unlike the two methods above, this adds to the vector and returns its total size: with 2
// elements already there and 3 councils selected, the result is 5.
int32_t TAffichageListeConseils::ElementsSelectionnes(std::vector<uint32_t>& elements)
{
    const std::vector<uint32_t>& s = OccupationPlanningConseils().ConseilsSelectionnes;
    elements.insert(elements.end(), s.begin(), s.end());
    return int32_t(elements.size());
}

void TAffichageListeConseils::AjouterConseils()
{
    if (FFenetre.AjouterConseils)
        FFenetre.AjouterConseils();
}

void TAffichageListeConseils::DupliquerSession()
{
    if (FFenetre.DupliquerSession)
        FFenetre.DupliquerSession();
}

void TAffichageListeConseils::ModifierCouleur()
{
    // The list is refreshed only if the colour was really changed, and without applying its
    // selection to the planning.
    if (ModifierCouleurSelection())
        FListeConseils.Rafraichir(2, false);
}

TListeConseilsSession* ListeConseilsAffichee() { return alc::GListe; }

// The pointer is kept without ownership and tested only for null, so it must be set to null before
// the list is destroyed.
void FixerListeConseilsAffichee(TListeConseilsSession* liste) { alc::GListe = liste; }

// Puts the sort column and the list pointer back to their starting values, then installs the
// hooks. A list registered earlier has to be registered again.
void InscrireAffichageListeConseils()
{
    VOK_UNITE_INSCRITE();
    alc::GColonneTri = "2";
    alc::GListe = nullptr;
    CrochetsActionsConseils& actions = CrochetsDesActionsConseils();
    actions.SelectionPlanning = [] { return OccupationPlanningConseils().ConseilsSelectionnes; };
    actions.AppliquerSelection = alc::AppliquerSelection;
    actions.PreparerTraitement = alc::PreparerTraitement;
    actions.TerminerTraitement = alc::TerminerTraitement;
    actions.ActualiserTout = [] { ActualiserAffichages(true, true, true, 0); };
    actions.MontrerCoursDansPlanning = [](uint32_t cours, bool montrer) {
        // The course is updated only while one of the two plannings is the current display.
        if (alc::EstAffichage("CONS", "PLANNING") || alc::EstAffichage("PART", "PLANNING"))
            ActualiserCoursDansPlanning(cours, montrer);
    };
    // This is the bound that Saisir asks for when a duration is edited.
    actions.DureeMaximaleConseilCourant = [] { return LimiteDureeConseil(1, true, true); };
    actions.LignesSelectionneesListe = [] {
        return alc::GListe != nullptr ? alc::GListe->Liste()->NombreLignesSelectionnees() : 0;
    };
    actions.ChoisirCouleur = alc::ChoisirCouleur;
    actions.ChoisirDuree = [](uint32_t borne) {
        // No cell is involved here, so the dialog is anchored to a single pixel at the centre of
        // the main screen.
        const QRect ecran = QApplication::primaryScreen() != nullptr ? QApplication::primaryScreen()->geometry() : QRect();
        return alc::ChoisirDuree(borne, QRect(ecran.center(), QSize(1, 1)), "WinAffConseilDeClasseDuree");
    };
    actions.ChoisirDateCloture = [](double& date) {
        const TypeInfosBase& infos = InfosBase();
        // No single council is behind this choice, so the dialog is told that there is no earlier
        // date.
        return ChoisirDateClotureConseil(QPoint(), date, false, infos.DateFinAnnee, infos.DateDebutAnnee);
    };
    actions.ChoisirProfesseur = alc::ChoisirProfesseur;
    // The planning's selection shown in the list.
    CrochetsDuPlanningConseils().AppliquerSelectionConseils = [] {
        if (alc::GListe != nullptr)
            alc::GListe->EcrireSelection(OccupationPlanningConseils().ConseilsSelectionnes);
    };
}
