/*
 * Shows the courses of the teachers, groups, classes or rooms selected in a display as a list of
 * levels, with total rows above their course rows. Actualiser is the hub: it turns the display's
 * selection into pairs of genre and resource, fills the resource course table, then sets the
 * title, columns and rows. Painting, hints and clicks turn a grid row into a rank, the rank into a
 * table line, and read that line again. AppliquerSelection keeps the selected rows in agreement
 * with the global course context, on which the editing commands act. Entrer prepares the genre and
 * columns before the first refresh, and Sortir frees the table.
 */
#include "courses/ui/FicAffCoursDeRessource.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CellulesCours.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/DureeFrequenceCours.h"
#include "courses/EtatsSuppressionCours.h"
#include "courses/FiltresCours.h"
#include "courses/WinAffCours.h"
#include "courses/WinAffCoursDeRessource.h"
#include "courses/ui/FicheCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinModalite.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "model/calendar/Periodes.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/FrequencesCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/WinAffRessource.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>

namespace fiche_aff_cours_ressource {

using C = TColonneCoursDeRessource;
using GL = TGenreLigneCoursDeRessource;

// A QPointer turns null by itself when the window is destroyed, so FicheAffCoursRessource then
// answers null and not a dangling pointer.
QPointer<TFormAffichageVOK> Instance;

// Display genres of the three tabs, and the course list's.
constexpr uint8_t AffProfesseurs = 2, AffClasses = 3, AffGroupes = 5, AffSalles = 6, AffCours = 7;
// A selection that differs from the context by this many rows or more is applied under the wait window.
constexpr int32_t EcartSansPatience = 51;

// A column and its base width in pixels; Zoomer starts from this width on each call and widens two
// of the columns.
struct TDefColonneCdr {
    C Colonne;
    int32_t Largeur;
};
// The grid's columns in their order of declaration. The painting of a class total relies on the
// columns up to Frequence standing together at the left, so a column moved across that limit
// changes how the total is written.
constexpr std::array<TDefColonneCdr, NombreColonnesCoursDeRessource> ColonnesCdr = {{
    {C::RessourcePrincipale, 92},
    {C::Matiere, 92},
    {C::Modalite, 47},
    {C::Ressource, 92},
    {C::Frequence, 47},
    {C::Etat, 47},
    {C::DomaineRelation, 47},
    {C::DureeNette, 90},
    {C::Alternance, 47},
    {C::DureeAlternee, 47},
    {C::CumulDomaineDureeAlternee, 47},
    {C::Ponderation, 42},
    {C::DureePonderee, 47},
    {C::CumulDureePonderee, 47},
}};

bool ConsultationCdr() { return cadre::ModeConsultation(); }

// Classes are the fallback: the course list's own genre 7 or an unknown genre is treated as a
// class display.
uint8_t GenreRessourceDeAffichage(uint8_t genreAffichage)
{
    switch (genreAffichage) {
    case AffProfesseurs:
        return GenreRessource::Professeur;
    case AffGroupes:
        return GenreRessource::Groupe;
    case AffSalles:
        return GenreRessource::Salle;
    default:
        return GenreRessource::Classe;
    }
}

// The key by the display's genre: teacher, group, else class.
const char* ParGenre(uint8_t genre, const char* professeur, const char* groupe, const char* classe)
{
    // Rooms have no text of their own here and take the class one.
    return genre == GenreRessource::Professeur ? professeur : genre == GenreRessource::Groupe ? groupe : classe;
}

// True when the shell is in group 3 on the tab of this genre. It is passed to the table's filling
// with the selection and, through OngletProfesseurs, governs the weighting columns.
bool OngletEmploiDuTemps(uint8_t genreRessource)
{
    const TSituationAffichagesCours s = SituationAffichagesCours();
    if (s.NumeroGroupe != 3)
        return false;
    static constexpr const char* onglets[] = {"PROF", "GROUPE", "CLA"};
    // Genres other than teacher and group are compared with the "CLA" tab.
    const size_t i = genreRessource == GenreRessource::Professeur ? 0 : genreRessource == GenreRessource::Groupe ? 1 : 2;
    // Before the shell tells its tab (tests, start-up), the display's genre stands for it.
    return s.Onglet.empty() || s.Onglet == onglets[i];
}

// Gates the weighting: the columns Ponderation, DureePonderee and CumulDureePonderee are shown,
// and a weighting can be chosen, when this holds.
bool OngletProfesseurs(uint8_t genreRessource)
{
    return genreRessource == GenreRessource::Professeur && OngletEmploiDuTemps(genreRessource);
}

// Picks the cells of a course row painted on white. It is wider than ColonneDuree: DomaineRelation
// and Alternance count here, though neither is written as a right-aligned duration.
bool ColonneNumerique(C c)
{
    switch (c) {
    case C::DomaineRelation:
    case C::DureeNette:
    case C::Alternance:
    case C::DureeAlternee:
    case C::CumulDomaineDureeAlternee:
    case C::DureePonderee:
    case C::CumulDureePonderee:
        return true;
    default:
        return false;
    }
}

// The columns whose text the painting writes against the right edge.
bool ColonneDuree(C c)
{
    return c == C::DureeNette || c == C::DureeAlternee || c == C::CumulDomaineDureeAlternee || c == C::DureePonderee ||
           c == C::CumulDureePonderee;
}

// Colour groups for DessinerCellule: 2 for the main resource, 3 for the descriptive columns, 4 for
// the rest, the column limit being compared with the kind of row.
int32_t GroupeColonne(C c)
{
    switch (c) {
    case C::RessourcePrincipale:
        return 2;
    case C::Matiere:
    case C::Modalite:
    case C::Ressource:
    case C::Etat:
        return 3;
    default:
        return 4;
    }
}

// The column of a name; Nombre when none.
C ColonneDeNom(const std::string& nom)
{
    // Columns can be hidden, so a grid index does not tell which column it is; callers look up the
    // visible column's name and come here. The value for an unknown name matches no case of the
    // switches.
    for (const auto& d : ColonnesCdr)
        if (nom == NomColonneCoursDeRessource(d.Colonne))
            return d.Colonne;
    return C(NombreColonnesCoursDeRessource);
}

const QImage& ImageCdr(const char* nom)
{
    // An image is loaded and freed of its fuchsia ground on first use, then kept for the rest of
    // the run. The reference handed out stays valid because a map does not move its entries when
    // others are added.
    static std::map<std::string, QImage, std::less<>> images;
    auto i = images.find(std::string_view(nom));
    if (i == images.end())
        i = images.emplace(nom, ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Png, nom))).first;
    return i->second;
}

void ImageCentreeCdr(QPainter& p, const QRect& rect, const char* nom)
{
    // A null name draws nothing, so the result of ImageEtatCours can be passed straight in.
    if (nom == nullptr)
        return;
    const QImage& image = ImageCdr(nom);
    // In a cell 47 pixels wide a 16-pixel image starts 15 pixels in. An image larger than the cell
    // starts at its top left corner, not outside it.
    p.drawImage(rect.left() + std::max(0, (rect.width() - image.width()) / 2),
                rect.top() + std::max(0, (rect.height() - image.height()) / 2), image);
}

// The suffix of the title hints with several periods: the full year, or the active period's name.
std::string SuffixePeriode()
{
    if (AnneeCompleteActive())
        return " " + TraduireCle("FicAffCoursDeRessourceAnneeComplete");
    return " " + TraduireCle("FicAffCoursDeRessourceLaPeriodeActive") + " (" + LibellePeriode(PeriodeActive()) + ")";
}

// The title of the weighting column in the current workgroup: the long one when it fits.
QString TitrePonderation(const QFont& police, int32_t largeur)
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return {};
    // The search moves the position of the shared column table; the guard returns it to where it
    // stood, on the early exit too.
    XiPositionGuard garde(table);
    if (!ChercherDefinitionColonne(ContexteCourantColonnes(), GenreListeColonnes::Cours, "ColCoursPond"))
        return {};
    const QString longue = QString::fromStdString(TitreLongColonne(*table));
    // Six pixels are kept free: in the base width of 42 the long title is taken up to 36 pixels.
    // The caller passes the bold font so that the measure is that of the drawn title.
    if (QFontMetrics(police).horizontalAdvance(longue) <= largeur - 6)
        return longue;
    return QString::fromStdString(TitreCourtColonne(*table));
}

// The (genre, resource) of each selected element of the display genre, in selection order, once each.
TSelectionCoursDeRessource SelectionDuGenre(uint8_t genreAffichage)
{
    TSelectionCoursDeRessource s;
    s.GenreAffichage = GenreRessourceDeAffichage(genreAffichage);
    s.ListesAvecParties = EtatAffRessource().ClassesAvecParties;
    s.EspaceEmploiDuTemps = OngletEmploiDuTemps(s.GenreAffichage);
    TypeInfosListe& infos = InfosGenre(genreAffichage);
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i) {
        uint32_t r1 = 0, r2 = 0;
        uint8_t g1 = 0, g2 = 0;
        // An element counts through its first resource; it is passed over when it cannot be
        // located, has no resource or has a genre above 4.
        if (!infos.Affichage->LocaliserElement(infos.Selection.Elements[i], r1, g1, r2, g2) || r1 == 0 || g1 > 4)
            continue;
        // Different elements can lead to the same resource. The first one keeps its place and the
        // later ones are dropped, so the resource's courses are not asked for twice.
        const bool deja = std::any_of(s.Elements.begin(), s.Elements.end(),
                                      [&](const TElementCoursDeRessource& e) { return e.Genre == g1 && e.Ressource == r1; });
        if (!deja)
            s.Elements.push_back({g1, r1});
    }
    return s;
}

} // namespace fiche_aff_cours_ressource
namespace facr = fiche_aff_cours_ressource;

TFicheAffCoursRessource* FicheAffCoursRessource()
{
    return qobject_cast<TFicheAffCoursRessource*>(facr::Instance.data());
}

TFicheAffCoursRessource::TFicheAffCoursRessource(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(facr::Instance);
    FPanelCoursRessource = new TQxSkinPanel(this);
    FPanelCoursRessource->setObjectName(QStringLiteral("PanelCoursRessource"));
    FPanelCoursRessource->SetBevelInner(TBevelCut::bvNone);
    FPanelCoursRessource->SetBevelOuter(TBevelCut::bvNone);
    // The panel, not the form, is what another parent may take over; resizeEvent therefore checks
    // whose child it is before sizing it.
    FControleHeberge = FPanelCoursRessource;
    // The message and the window panel cover the same area, and Actualiser shows one and hides the
    // other according to the selection.
    FPanelMessageCoursRessource = new TQxSkinPanel(FPanelCoursRessource);
    FPanelMessageCoursRessource->setObjectName(QStringLiteral("PanelMessageCoursRessource"));
    FPanelMessageCoursRessource->SetCaption(QStringLiteral("Sélectionnez un groupe pour afficher les cours"));
    FPanelFenetreCoursRessource = new TQxSkinPanel(FPanelCoursRessource);
    FPanelFenetreCoursRessource->setObjectName(QStringLiteral("PanelFenetreCoursRessource"));
    FPanelFenetreCoursRessource->SetBevelInner(TBevelCut::bvNone);
    FPanelFenetreCoursRessource->SetBevelOuter(TBevelCut::bvNone);
    FPanelTitreCoursRessource = new TQxSkinPanel(FPanelFenetreCoursRessource);
    FPanelTitreCoursRessource->setObjectName(QStringLiteral("PanelTitreCoursRessource"));
    FTitreCoursRessource = new TQxSkinPanelTitre(FPanelTitreCoursRessource);
    FTitreCoursRessource->setObjectName(QStringLiteral("TitreCoursRessource"));
    FTitreCoursRessource->SetCaption(TexteTraduit("FicAffCoursDeRessourceTitreCours"));
    FPanelListeCoursRessource = new TQxSkinPanel(FPanelFenetreCoursRessource);
    FPanelListeCoursRessource->setObjectName(QStringLiteral("PanelListeCoursRessource"));
    FListeCoursRessource = new TQxSkinListe(FPanelListeCoursRessource);
    FListeCoursRessource->setObjectName(QStringLiteral("ListeCoursRessource"));
    setWindowTitle(TexteTraduit("FicAffCoursDeRessourceTitreCours"));

    TQxSkinListe& l = *FListeCoursRessource;
    // With no fixed column, grid column 0 is visible column 1; the calls that pass the column plus
    // one to NomColonneVisible depend on this.
    l.Liste()->SetFixedCols(0);
    l.Liste()->SetFixedRows(1);
    l.Liste()->SetDefaultRowHeight(19);
    l.Liste()->ShowVokHint = true;
    l.SetScrollBars(TScrollStyle::ssBoth);
    l.SurSelection = [this](QObject*) { ListeCoursRessourceSurSelection(); };
    l.OnBoutonNiveauClick = [this](QObject*) { ListeCoursRessourceBoutonNiveauClick(); };
    l.SurRequeteSuppression = [this](QObject*, TListCoord) { return ListeCoursRessourceSurRequeteSuppression(); };
    l.SurSuppression = [this](QObject*) { ListeCoursRessourceSurSuppression(); };
    l.SurRequeteModification = [this](QObject*, TListCoord cellule) {
        // The editors open on a course row's cell; a total row answers to a single click.
        if (facr::ConsultationCdr() || cellule.Y < FListeCoursRessource->Liste()->FixedRows())
            return false;
        TLigneCoursDeRessource ligne{};
        // Ranks count from 1 below the title rows: with two fixed rows, grid row 2 is rank 1 and
        // grid row 5 is rank 4.
        const uint32_t rang = uint32_t(cellule.Y - FListeCoursRessource->Liste()->FixedRows() + 1);
        return LireLigneCoursDeRessource(LigneCoursDeRessourceAuRang(rang), ligne) && ligne.Cours != 0;
    };
    // A sort request is accepted and does nothing: the rows keep the table's order, in which
    // courses stand under their totals.
    l.SurTrierColonnes = [](QObject*, TypeTrisChanges) {};
    l.SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        // On a title row the difference can be negative (row 0 under two fixed rows gives -1); it
        // is brought to 0 before the unsigned conversion would make a huge rank of it.
        return InfoFantome(uint32_t(std::max(0, ligne - FListeCoursRessource->Liste()->FixedRows() + 1)));
    };
    l.OnVokHint = [this](QObject*, int32_t c, int32_t r) { return ConseilTitre(c, r); };
    l.SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = FListeCoursRessource->NomColonneVisible(int32_t(colonne));
        return ConseilCellule(nom, ligne);
    };
    l.SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne&) { return true; };
    // A double click brings two releases. The first has already opened or closed a total; this
    // flag makes the handler below swallow the second, which would undo it.
    l.OnDblClick = [this](QObject*) { FIgnorerClic = true; };
    l.OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int32_t x, int32_t y) {
        if (std::exchange(FIgnorerClic, false))
            return; // the second release of a double click
        // With Shift or Ctrl held the click extends the selection, so it must not open or close a
        // total.
        if (bouton != Qt::LeftButton || (touches & (Qt::ShiftModifier | Qt::ControlModifier)) != 0)
            return;
        const TListCoord c = FListeCoursRessource->Liste()->CelluleAuPoint(x, y);
        TLigneCoursDeRessource ligne{};
        const int32_t fixes = FListeCoursRessource->Liste()->FixedRows();
        // Total rows alone are handled on release. A course row goes through the modification
        // request above, which lets its cell's command start.
        if (c.X >= 0 && c.Y >= fixes && LireLigneCoursDeRessource(LigneCoursDeRessourceAuRang(uint32_t(c.Y - fixes + 1)), ligne) &&
            ligne.Cours == 0)
            CliquerCellule(c.X, c.Y);
    };
    FPanelCoursRessource->OnPreResize = [this](QObject*) { Disposer(); };
    FTitreCoursRessource->OnBasculeCoursClick = [this](QObject*) { AfficherParenteOnClick(); };
    // Stays hidden until a refresh finds something selected.
    FPanelFenetreCoursRessource->hide();
}

TFicheAffCoursRessource::~TFicheAffCoursRessource()
{
    // The course table is shared, so just the window that is still the current instance frees it.
    // After Sortir the flag is already false and there is nothing left to do.
    if (facr::Instance == this && ListeCoursDeRessourceActive) {
        LibererTableCoursDeRessource();
        ListeCoursDeRessourceActive = false;
    }
}

// ---- Display operations

void TFicheAffCoursRessource::Entrer()
{
    ListeCoursDeRessourceActive = true;
    CacherFicheCours();
    // The rows selected in this list come from the context, so it is emptied on entry; courses
    // chosen elsewhere would otherwise show up selected here.
    ViderContexteCours(ContexteCoursCourant());
    InitialiserContexteCours(ContexteCoursCourant());
    FGenreAffichage = GenreCourant();
    // Without a current genre the window opens as a class list.
    if (FGenreAffichage == 0)
        FGenreAffichage = facr::AffClasses;
    FGenreRessource = facr::GenreRessourceDeAffichage(FGenreAffichage);
    // Hints, weighting columns and the number of levels depend on the resource genre, so it is
    // settled just before.
    DeclarerColonnes();
    // Entering: the message and the level hints of the genre, the course sheet hidden.
    const char* message = FGenreRessource == GenreRessource::Professeur ? "FicAffCoursDeRessourceSelectionnezUnProf"
                          : FGenreRessource == GenreRessource::Groupe   ? "FicAffCoursDeRessourceSelectionnezUnGroupe"
                          : FGenreRessource == GenreRessource::Salle    ? "FicAffCoursDeRessourceSelectionnezUneSalle"
                                                                        : "FicAffCoursDeRessourceSelectionnezUneClasse";
    FPanelMessageCoursRessource->SetCaption(TexteTraduit(message));
    // One hint for each level button, in the buttons' order: three for teachers and groups, four
    // for classes, in line with the level count set by DeclarerColonnes.
    std::vector<const char*> conseils;
    if (FGenreRessource == GenreRessource::Professeur)
        conseils = {"FicAffCoursDeRessourceHintProf", "FicAffCoursDeRessourceHintServicesClasses",
                    "FicAffCoursDeRessourceHintDetailCours"};
    else if (FGenreRessource == GenreRessource::Groupe)
        conseils = {"FicAffCoursDeRessourceHintGroupe", "FicAffCoursDeRessourceHintServicesProfs",
                    "FicAffCoursDeRessourceHintDetailCours"};
    else if (FGenreRessource == GenreRessource::Classe)
        conseils = {"FicAffCoursDeRessourceHintClasseEtParties", "FicAffCoursDeRessourceHintClasseOuPartie",
                    "FicAffCoursDeRessourceHintServicesProfs", "FicAffCoursDeRessourceHintDetailCours"};
    for (size_t i = 0; i < conseils.size(); ++i)
        FListeCoursRessource->AffecterConseilBoutonNiveau(int32_t(i + 1), TexteTraduit(conseils[i]));
    FPanelCoursRessource->show();
    // The banner's toggle of the class tab when the class lists show the parts.
    FTitreCoursRessource->SetBasculeCours(FGenreRessource == GenreRessource::Classe && EtatAffRessource().ClassesAvecParties);
    // Comes last, as it relies on the genre and on the columns declared above.
    Actualiser(1);
}

void TFicheAffCoursRessource::Sortir()
{
    // The table is freed here and the flag cleared below, so that the destructor does not free it
    // a second time.
    LibererTableCoursDeRessource();
    CacherFicheCours();
    ListeCoursDeRessourceActive = false;
}

void TFicheAffCoursRessource::DeclarerColonnes()
{
    TQxSkinListe& l = *FListeCoursRessource;
    l.SupprimerColonnes();
    const bool consultation = facr::ConsultationCdr();
    // In consultation multiple selection is all that remains; deletion and modification are not
    // offered. The mode is read at declaration, and the commands test it again when they run.
    l.Liste()->SetVokOptions(consultation ? TVokOptions(AvecMultiSelec)
                                          : TVokOptions(AvecMultiSelec | AvecSuppression | AvecModification));
    const uint8_t g = FGenreRessource;
    for (const auto& d : facr::ColonnesCdr) {
        // Stays null for columns without a fixed hint; those of the occupation and weighted
        // durations are made by ConseilTitre, because their text depends on the periods.
        const char* conseil = nullptr;
        switch (d.Colonne) {
        case facr::C::RessourcePrincipale:
            conseil = facr::ParGenre(g, "FicAffCoursDeRessourceHint1Prof", "FicAffCoursDeRessourceHint1Groupe",
                                     "FicAffCoursDeRessourceHint1Classe");
            break;
        case facr::C::Matiere:
            conseil = "FicAffCoursDeRessourceHint2";
            break;
        case facr::C::Modalite:
            conseil = "FicAffCoursDeRessourceHint3";
            break;
        case facr::C::Ressource:
            conseil = facr::ParGenre(g, "FicAffCoursDeRessourceHint4Professeur", "FicAffCoursDeRessourceHint4Groupe",
                                     "FicAffCoursDeRessourceHint4Classe");
            break;
        case facr::C::Frequence:
            conseil = "FicListeCoursHintFrequence";
            break;
        case facr::C::Etat:
            conseil = "FicAffCoursDeRessourceHint5";
            break;
        case facr::C::DomaineRelation:
            conseil = facr::ParGenre(g, "FicAffCoursDeRessourceH11Professeur", "FicAffCoursDeRessourceH11Groupe",
                                     "FicAffCoursDeRessourceH11Classe");
            break;
        case facr::C::Alternance:
            conseil = "FicAffCoursDeRessourceHint7";
            break;
        case facr::C::Ponderation:
            conseil = "FicAffCoursDeRessourceHint9";
            break;
        default:
            break;
        }
        const facr::C colonne = d.Colonne;
        // The cumulated columns and the relation's periods run nothing on a click.
        const bool cliquable = colonne != facr::C::DomaineRelation && colonne != facr::C::CumulDomaineDureeAlternee &&
                               colonne != facr::C::CumulDureePonderee;
        TRoutineSaisieColonne saisie;
        if (cliquable)
            saisie = [this](TVokStringList*, int32_t c, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                // Tells the list not to go on with an edit of its own: the cell's command, run
                // next, does the whole work.
                continuer = false;
                CliquerCellule(c, ligne);
            };
        l.AjouterColonne(
            NomColonneCoursDeRessource(colonne), d.Largeur,
            [this](TVokStringList* liste, int32_t c, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerTitre(liste, c, ligne, rect);
            },
            nullptr,
            [this](TVokStringList* liste, int32_t c, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(liste, c, ligne, rect, (etat & gdSelected) != 0);
            },
            saisie, conseil ? TraduireCle(conseil) : std::string());
    }
    // These two depend on the tab alone. The columns that also depend on the number of periods are
    // shown or hidden by Actualiser.
    l.AfficherColonne(NomColonneCoursDeRessource(facr::C::Ponderation), facr::OngletProfesseurs(g));
    l.AfficherColonne(NomColonneCoursDeRessource(facr::C::DureePonderee), facr::OngletProfesseurs(g));
    // Classes have one level more than the others. This is the source of the shift by one between
    // the button's level and the table's level in Actualiser and in the level click.
    l.SetNombreNiveaux(g == GenreRessource::Classe ? 4 : 3);
    if (g == GenreRessource::Classe)
        l.SetAvecBoutonSansCumul(false);
}

void TFicheAffCoursRessource::Actualiser(int32_t reconstruire)
{
    // A current genre of 0 keeps the last genre known, so a refresh between two displays does not
    // turn the list into a class list.
    FGenreAffichage = GenreCourant() != 0 ? GenreCourant() : FGenreAffichage;
    FGenreRessource = facr::GenreRessourceDeAffichage(FGenreAffichage);
    const TSelectionCoursDeRessource selection = facr::SelectionDuGenre(FGenreAffichage);
    if (selection.Elements.empty()) {
        FPanelFenetreCoursRessource->hide();
        FPanelMessageCoursRessource->show();
    } else {
        std::string titre;
        // A single resource gives the title its name; several give a count by kind.
        if (selection.Elements.size() == 1) {
            NomRessource(selection.Elements[0].Genre, selection.Elements[0].Ressource, 2, titre, 2);
            titre = TitreAffichage(titre, 1, {});
        } else {
            int32_t groupes = 0, parties = 0, classes = 0;
            // Two classes and one part give 2 classes, 1 part and a size of 3. Teachers and rooms
            // enter through the size alone, having no counter of their own.
            for (const auto& e : selection.Elements) {
                groupes += e.Genre == GenreRessource::Groupe ? 1 : 0;
                parties += e.Genre == GenreRessource::Partie ? 1 : 0;
                classes += e.Genre == GenreRessource::Classe ? 1 : 0;
            }
            titre = TitreAvecDecompte(FGenreAffichage, selection.Elements.front().Genre, groupes, parties, classes,
                                      int32_t(selection.Elements.size()));
        }
        FTitreCoursRessource->SetCaption(QStringLiteral(" ") + QString::fromStdString(titre));
        FPanelMessageCoursRessource->hide();
        FPanelFenetreCoursRessource->show();
    }
    // The shell passes 0 as well after a selection, a period or a data change: the rows are always made again
    // (a class of 300 relations fills well under the tenth of a second).
    (void)reconstruire;
    // Filled for an empty selection too, so that the lines of the previous selection do not stay
    // behind the message.
    RemplirTableCoursDeRessource(selection);
    const uint8_t niveau = NiveauCoursDeRessource(FGenreRessource);
    // A table level of 2 is button 3 for classes and button 2 for the other genres; the level
    // click makes the reverse shift.
    FListeCoursRessource->SetNiveauCourant(niveau + (FGenreRessource == GenreRessource::Classe ? 1 : 0));
    // Set without a selection too: the shell places the list beside the display by the width it needs.
    {
        const bool plusieurs = PlusieursPeriodes();
        TQxSkinListe& l = *FListeCoursRessource;
        // The periods of a relation are shown just when there are several periods and the full
        // year is active; the two cumulated columns need several periods whichever is active.
        l.AfficherColonne(NomColonneCoursDeRessource(facr::C::DomaineRelation), plusieurs && AnneeCompleteActive());
        l.AfficherColonne(NomColonneCoursDeRessource(facr::C::CumulDomaineDureeAlternee), plusieurs);
        l.AfficherColonne(NomColonneCoursDeRessource(facr::C::CumulDureePonderee), plusieurs && facr::OngletProfesseurs(FGenreRessource));
        // The rows are raised to at least the number of title rows before these are declared
        // fixed, so that the rows to be fixed exist. RemplirListe then sets the count for the
        // data.
        l.Liste()->SetRowCount(std::max(l.Liste()->RowCount(), plusieurs ? 2 : 1));
        l.Liste()->SetFixedRows(plusieurs ? 2 : 1);
    }
    if (!selection.Elements.empty())
        if (const auto& rafraichir = CrochetsDesAffichages().RafraichirEtatGroupesDeTravail)
            rafraichir();
    // The order counts: widths are set once the visible columns are known, rows once the title
    // rows are fixed, and the layout last because it asks the banner for its height after its
    // caption and toggle have changed.
    Zoomer();
    RemplirListe();
    MettreAJourBascule();
    Disposer();
}

void TFicheAffCoursRessource::RemplirListe()
{
    TQxSkinListe& l = *FListeCoursRessource;
    l.InitialiserLignes(int32_t(NombreLignesVisibles()), 0, 0);
    // Ranks move when a level changes or the table is filled again, so old selected ranks would
    // point at other rows. The selection is emptied and rebuilt from the courses of the context.
    l.ViderSelection();
    for (uint32_t rang : RangsDuContexteCoursDeRessource())
        l.SelectionnerLigne(rang);
    l.Liste()->viewport()->update();
}

void TFicheAffCoursRessource::MettreAJourBascule()
{
    if (!FTitreCoursRessource->BasculeCours())
        return;
    const TSelectionCoursDeRessource& s = SelectionTableCoursDeRessource();
    if (s.Elements.empty())
        return;
    // In a selection of mixed genres the first element decides what the toggle stands for;
    // AfficherParenteOnClick follows the same rule.
    const uint8_t genre = s.Elements.front().Genre;
    if (genre == GenreRessource::Classe) {
        // The toggle's state is the reverse of the flag: while the parts are shown it is off and
        // its hint offers to hide them.
        FTitreCoursRessource->SetAfficherCoursSelection(!AfficherPartiesDesClasses);
        FTitreCoursRessource->FixerConseilBascule(
            TexteTraduit(AfficherPartiesDesClasses ? "WinGrLabMasquerParties" : "WinGrLabAfficherParties"));
    } else if (genre == GenreRessource::Partie) {
        FTitreCoursRessource->SetAfficherCoursSelection(!AfficherClassesDesParties);
        FTitreCoursRessource->FixerConseilBascule(
            TexteTraduit(AfficherClassesDesParties ? "WinGrLabMasquerClasses" : "WinGrLabAfficherClasses"));
    } else {
        FTitreCoursRessource->SetAfficherCoursSelection(false);
    }
}

void TFicheAffCoursRessource::AfficherParenteOnClick()
{
    const TSelectionCoursDeRessource& s = SelectionTableCoursDeRessource();
    if (s.Elements.empty())
        return;
    // Classes and parts have separate flags, so turning one does not change the other. For other
    // genres the click does nothing and the list is not rebuilt.
    if (s.Elements.front().Genre == GenreRessource::Classe)
        AfficherPartiesDesClasses = !AfficherPartiesDesClasses;
    else if (s.Elements.front().Genre == GenreRessource::Partie)
        AfficherClassesDesParties = !AfficherClassesDesParties;
    else
        return;
    Actualiser(1);
}

// ---- Sizes

void TFicheAffCoursRessource::Zoomer()
{
    TQxSkinListe& l = *FListeCoursRessource;
    QFont police = l.Liste()->font();
    // The size is 0 until the shell has given its measures; the list keeps its own font until
    // then.
    if (FTailles.TaillePolice > 0 && police.pointSize() != FTailles.TaillePolice) {
        police.setPointSize(FTailles.TaillePolice);
        l.Liste()->setFont(police);
    }
    // A line height of 20 gives rows of 23 pixels, and one of 12 stays at the minimum of 19.
    l.Liste()->SetDefaultRowHeight(std::max(19, FTailles.HauteurLigne + 3));
    for (const auto& d : facr::ColonnesCdr) {
        // The width restarts from the base each time, so repeated calls do not add up. Outside the
        // teacher tab the main resource goes from 92 to 112 pixels; the state column goes from 47
        // to 59, leaving room for the child-course image.
        int32_t largeur = d.Largeur;
        if (d.Colonne == facr::C::RessourcePrincipale && !facr::OngletProfesseurs(FGenreRessource))
            largeur += 20;
        if (d.Colonne == facr::C::Etat)
            largeur += 12;
        l.AffecterLargeurColonneNommee(NomColonneCoursDeRessource(d.Colonne), largeur);
    }
}

void TFicheAffCoursRessource::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    FTailles = tailles;
    // The columns are sized first, because the width asked for below is their sum.
    Zoomer();
    // The width comes in as what is available and goes out as what is needed: 900 available and
    // 700 for the list gives 708. The height is left as it came.
    largeur = std::min(largeur, FListeCoursRessource->LargeurNecessaire() + 8);
}

void TFicheAffCoursRessource::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

void TFicheAffCoursRessource::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    // While the panel sits in another parent, that parent sizes it and the panel's own resize
    // event calls Disposer.
    if (FPanelCoursRessource->parentWidget() == this)
        FPanelCoursRessource->setGeometry(rect());
    Disposer();
}

void TFicheAffCoursRessource::Disposer()
{
    const int32_t largeur = FPanelCoursRessource->width(), hauteur = FPanelCoursRessource->height();
    // Both panels get the full area, hidden or not, so that switching between them needs no new
    // layout.
    FPanelMessageCoursRessource->setGeometry(0, 0, largeur, hauteur);
    FPanelFenetreCoursRessource->setGeometry(0, 0, largeur, hauteur);
    // The banner is at least 22 pixels high and the list starts 2 pixels below it: a height of 400
    // with a banner of 24 leaves 374 for the list panel. The sizes below are held at 0 when the
    // area is too small.
    const int32_t banniere = std::max(FTitreCoursRessource->sizeHint().height(), 22);
    FPanelTitreCoursRessource->setGeometry(0, 0, largeur, banniere);
    FTitreCoursRessource->setGeometry(0, 0, largeur, banniere);
    FPanelListeCoursRessource->setGeometry(0, banniere + 2, largeur, std::max(0, hauteur - banniere - 2));
    const int32_t b = FPanelListeCoursRessource->BorderWidth();
    FListeCoursRessource->setGeometry(b, b, std::max(0, largeur - 2 * b),
                                      std::max(0, FPanelListeCoursRessource->height() - 2 * b));
}

// ---- Selection, levels, deletion

void TFicheAffCoursRessource::ListeCoursRessourceSurSelection()
{
    // AppliquerSelection changes the selected rows itself; without this test its changes would
    // come back here and start it again.
    if (FEnSelection)
        return;
    TQxSkinListe& l = *FListeCoursRessource;
    std::vector<uint32_t> rangs;
    for (int32_t i = 1; i <= l.NombreLignesSelectionnees(); ++i)
        rangs.push_back(l.LigneSelectionnee(i));
    // Compares counts, not contents: 60 rows against 5 courses differ by 55 and run under the wait
    // window, while 60 rows replaced by 60 others differ by 0 and do not.
    const int32_t ecart = std::abs(int32_t(rangs.size()) - int32_t(ContexteCoursCourant().Cours.Nombre));
    if (ecart < facr::EcartSansPatience)
        AppliquerSelection(rangs);
    else
        ExecuterSousPatience(TraduireCle("FicAffCoursDeRessourceSelectionEnCours"), [&] { AppliquerSelection(rangs); });
}

void TFicheAffCoursRessource::AppliquerSelection(const std::vector<uint32_t>& rangs)
{
    FEnSelection = true;
    // Lowers the flag on leaving by whatever way, an exception included; left raised, it would
    // make the list ignore later selections.
    struct TFin {
        bool& b;
        ~TFin() { b = false; }
    } fin{FEnSelection};
    // Ranks are turned into table lines before anything is changed; a rank without a line (0) is
    // dropped.
    std::vector<uint32_t> lignes;
    for (uint32_t rang : rangs)
        if (const uint32_t n = LigneCoursDeRessourceAuRang(rang))
            lignes.push_back(n);
    // The course genre's selection is emptied, then refilled with the courses returned, so that
    // the course list's selection matches the rows chosen here.
    ViderSelectionGenre(facr::AffCours);
    const std::vector<uint32_t> cours = AppliquerSelectionCoursDeRessource(lignes, AffichageCoursFils());
    for (uint32_t c : cours)
        AjouterDansListeTrieeSansDoublon(c, InfosGenre(facr::AffCours).Selection);
    AfficherMasqueCours();
    // Total rows are let go; the rows of the context's courses come back selected.
    TQxSkinListe& l = *FListeCoursRessource;
    // This is done while FEnSelection is still raised, so the selection events it may cause are
    // ignored.
    l.ViderSelection();
    for (uint32_t rang : RangsDuContexteCoursDeRessource())
        l.SelectionnerLigne(rang);
    l.Liste()->viewport()->update();
}

void TFicheAffCoursRessource::ListeCoursRessourceBoutonNiveauClick()
{
    // Turns the button's level into the table's: for classes button 4 is level 3, for the others
    // button 3 is level 3. The result is held between 0 and 3 before it is narrowed.
    const int32_t niveau = FListeCoursRessource->NiveauCourant() - (FGenreRessource == GenreRessource::Classe ? 1 : 0);
    AppliquerNiveau(uint8_t(std::clamp(niveau, 0, 3)));
    // A new level changes which lines are visible, so the rows are counted again and the selection
    // is found again from the context.
    RemplirListe();
}

bool TFicheAffCoursRessource::ListeCoursRessourceSurRequeteSuppression() const
{
    if (facr::ConsultationCdr())
        return false;
    const TQxSkinListe& l = *FListeCoursRessource;
    if (l.NombreLignesSelectionnees() == 0)
        return false;
    // One total row, or one line that cannot be read, refuses the whole deletion; it is not
    // narrowed down to the course rows.
    for (int32_t i = 1; i <= l.NombreLignesSelectionnees(); ++i) {
        TLigneCoursDeRessource ligne{};
        if (!LireLigneCoursDeRessource(LigneCoursDeRessourceAuRang(l.LigneSelectionnee(i)), ligne) || ligne.Cours == 0)
            return false;
    }
    return true;
}

void TFicheAffCoursRessource::ListeCoursRessourceSurSuppression()
{
    // The condition is tested again at the moment of deleting, because the command below works on
    // the context and not on the rows.
    if (!ListeCoursRessourceSurRequeteSuppression())
        return;
    SupprimerSelectionCours();
    if (const auto& actualiser = CrochetsDesCommandesCours().ActualiserListe)
        actualiser(true);
    // The table still holds lines of the courses that were in the context, so it is filled again
    // after the deletion.
    Actualiser(1);
}

// ---- Clicks

bool TFicheAffCoursRessource::CliquerCellule(int32_t colonneGrille, int32_t ligneGrille)
{
    TQxSkinListe& l = *FListeCoursRessource;
    const int32_t fixes = l.Liste()->FixedRows();
    // Title rows and points outside the columns do nothing. The result tells whether the click did
    // something.
    if (ligneGrille < fixes || colonneGrille < 0)
        return false;
    const uint32_t n = LigneCoursDeRessourceAuRang(uint32_t(ligneGrille - fixes + 1));
    TLigneCoursDeRessource ligne{};
    if (!LireLigneCoursDeRessource(n, ligne))
        return false;
    const std::string nom = l.NomColonneVisible(colonneGrille + 1);
    const facr::C colonne = facr::ColonneDeNom(nom);
    // The same three columns that got no entry routine in DeclarerColonnes; the test is needed
    // here too because a mouse release on a total row comes in without that routine.
    if (colonne == facr::C::DomaineRelation || colonne == facr::C::CumulDomaineDureeAlternee || colonne == facr::C::CumulDureePonderee)
        return false;
    if (ligne.Cours == 0) {
        // On a total row the click opens or closes it, in consultation as well since no data is
        // changed. A line that cannot be toggled leaves the list as it is.
        if (!BasculerLigneCoursDeRessource(n))
            return false;
        // Opening or closing shifts the ranks of the rows below, so the selection is emptied
        // before the row count changes and once more after it.
        l.ViderSelection();
        l.InitialiserLignes(int32_t(NombreLignesVisibles()), 0, 0);
        l.ViderSelection();
        l.Liste()->viewport()->update();
        return true;
    }
    return EditerCours(nom, n, l.Liste()->RectangleCellule(colonneGrille, ligneGrille));
}

bool TFicheAffCoursRessource::EditerCours(const std::string& nom, uint32_t ligneTable, const QRect&)
{
    if (facr::ConsultationCdr())
        return false;
    TLigneCoursDeRessource ligne{};
    TCours* h = TableCoursCourante();
    // Reading the record also makes the clicked course the current one of the course table. A
    // total row or a course that cannot be read ends here.
    if (!LireLigneCoursDeRessource(ligneTable, ligne) || ligne.Cours == 0 || h == nullptr || !XiLireArticle(h, ligne.Cours))
        return false;
    // The editors work on the course context: the clicked course in it, unless the selection holds it already.
    const TListeCardinaux& contexte = ContexteCoursCourant().Cours;
    // The bisection needs the context's sorted order. With 4, 9 and 12 in the context, a click on
    // 9 keeps the three for the command, while a click on 7 first makes its row the sole
    // selection. A child course is also found through its parent.
    if (!std::binary_search(contexte.Elements, contexte.Elements + contexte.Nombre, ligne.CoursOuPere) &&
        !std::binary_search(contexte.Elements, contexte.Elements + contexte.Nombre, ligne.Cours))
        AppliquerSelection({RangLigneCoursDeRessource(ligneTable)});
    switch (facr::ColonneDeNom(nom)) {
    case facr::C::Modalite:
        ModifierModaliteCours();
        break;
    case facr::C::Frequence:
        ChoisirFrequenceCours();
        break;
    case facr::C::DureeNette:
        ChoisirDureeCours();
        break;
    case facr::C::Alternance:
        ModifierAlternanceCours();
        break;
    case facr::C::Ponderation: {
        if (!facr::OngletProfesseurs(FGenreRessource))
            return false;
        const auto& choisir = CrochetsDesCommandesCours().ChoisirPonderation;
        // Stays 0 when no weighting was chosen, in which case nothing is changed and the list is
        // not rebuilt.
        uint32_t ponderation = 0;
        if (!choisir || !choisir(ponderation, {}) || ponderation == 0)
            return false;
        // Uses the copy of the line read at the start, which does not depend on the table being
        // filled again afterwards.
        ChangerPonderationSelection(ligne.Ressource, ponderation);
        Actualiser(1);
        return true;
    }
    default:
        return false;
    }
    // The commands above give no result to test, so the list is rebuilt after them whether or not
    // the user changed something.
    Actualiser(1);
    return true;
}

// ---- Hints

std::string TFicheAffCoursRessource::ConseilTitre(int32_t colonneGrille, int32_t ligneGrille) const
{
    const TQxSkinListe& l = *FListeCoursRessource;
    const int32_t fixes = l.Liste()->FixedRows();
    if (ligneGrille < 0 || ligneGrille >= fixes)
        return {};
    const facr::C c = facr::ColonneDeNom(l.NomColonneVisible(colonneGrille + 1));
    // Under two title rows the first carries headings that span two columns and has no hint; the
    // second tells the weekly and yearly values apart and names the period.
    if (fixes >= 2) {
        if (ligneGrille == 0)
            return {};
        const char* cle = c == facr::C::DureeAlternee               ? "FicAffCoursDeRessourceHintOccMoyenne"
                          : c == facr::C::CumulDomaineDureeAlternee ? "FicAffCoursDeRessourceHintOccCumulee"
                          : c == facr::C::DureePonderee             ? "FicAffCoursDeRessourceHintOccMoyPonderee"
                          : c == facr::C::CumulDureePonderee        ? "FicAffCoursDeRessourceHintCumulOccPonderee"
                                                              : nullptr;
        return cle ? TraduireCle(cle) + facr::SuffixePeriode() : std::string();
    }
    if (c != facr::C::DureeAlternee && c != facr::C::DureePonderee)
        return {};
    // With a single period the suffix naming it would say nothing, so plainer texts are used.
    if (!PlusieursPeriodes())
        return TraduireCle(c == facr::C::DureeAlternee ? "FicAffCoursDeRessourceHintOccMoy" : "FicAffCoursDeRessourceHint10");
    return TraduireCle(c == facr::C::DureeAlternee ? "FicAffCoursDeRessourceHintOccMoyenne"
                                             : "FicAffCoursDeRessourceHintOccMoyPonderee") +
           facr::SuffixePeriode();
}

std::string TFicheAffCoursRessource::ConseilCellule(const std::string& colonne, uint32_t rang) const
{
    TLigneCoursDeRessource ligne{};
    const uint32_t n = LigneCoursDeRessourceAuRang(rang);
    if (!LireLigneCoursDeRessource(n, ligne) || ligne.Ressource == 0)
        return {};
    const facr::C c = facr::ColonneDeNom(colonne);
    // These texts are painted with an ellipsis when the cell is too narrow; the hint gives them
    // whole.
    if (c == facr::C::Matiere || c == facr::C::Ressource)
        return TexteColonneCoursDeRessource(n, c);
    return {};
}

std::string TFicheAffCoursRessource::InfoFantome(uint32_t rang) const
{
    TLigneCoursDeRessource ligne{};
    const uint32_t n = LigneCoursDeRessourceAuRang(rang);
    if (!LireLigneCoursDeRessource(n, ligne) || ligne.Cours == 0)
        return {};
    // Subject, resource and net duration, joined by dashes; a total row gives no text.
    return TexteColonneCoursDeRessource(n, facr::C::Matiere) + " -- " + TexteColonneCoursDeRessource(n, facr::C::Ressource) + " -- " +
           TexteColonneCoursDeRessource(n, facr::C::DureeNette);
}

// ---- Painting

void TFicheAffCoursRessource::DessinerTitre(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    const facr::C c = facr::ColonneDeNom(FListeCoursRessource->NomColonneVisible(colonne + 1));
    const bool deuxRangs = liste->FixedRows() >= 2;
    const uint8_t g = FGenreRessource;
    QString texte;
    // A heading over this column and the next (on the first of two rows), or over both rows.
    int32_t decalageGauche = 0, largeurCommune = rect.width();
    bool surDeuxRangs = false;
    const auto largeur = [&](facr::C autre) { return FListeCoursRessource->LargeurColonneNommee(NomColonneCoursDeRessource(autre)); };
    switch (c) {
    case facr::C::RessourcePrincipale:
        texte = TexteTraduit(facr::ParGenre(g, "FicAffCoursDeRessourceProfesseur", "FicAffCoursDeRessourceGroupe",
                                            "FicAffCoursDeRessourceClasse"));
        break;
    case facr::C::Matiere:
        texte = TexteTraduit("FicAffCoursDeRessourceMatiere");
        break;
    case facr::C::Modalite:
        texte = TexteTraduit("FicAffCoursDeRessourceMod");
        break;
    case facr::C::Ressource:
        texte = TexteTraduit(g == GenreRessource::Professeur ? "FicAffCoursDeRessourceClasse" : "FicAffCoursDeRessourceProfesseur");
        break;
    case facr::C::Frequence:
        texte = TexteTraduit("FicAffCoursDeRessourceFrequence");
        break;
    case facr::C::Etat:
        texte = TexteTraduit("FicAffCoursDeRessourceEtat");
        break;
    case facr::C::DomaineRelation:
        texte = TexteTraduit("FicAffCoursDeRessourceDomaine");
        break;
    case facr::C::DureeNette:
        texte = TexteTraduit("FicAffCoursDeRessourceDuree");
        break;
    case facr::C::Alternance:
        texte = TexteTraduit("FicAffCoursDeRessourceAlt");
        break;
    case facr::C::Ponderation: {
        // The title is measured in bold because it is drawn in bold further down, and bold text is
        // wider.
        QFont gras = p->font();
        gras.setBold(true);
        texte = facr::TitrePonderation(gras, rect.width());
        break;
    }
    case facr::C::DureeAlternee:
    case facr::C::DureePonderee:
    case facr::C::CumulDomaineDureeAlternee:
    case facr::C::CumulDureePonderee: {
        const bool alternee = c == facr::C::DureeAlternee || c == facr::C::CumulDomaineDureeAlternee;
        const bool cumul = c == facr::C::CumulDomaineDureeAlternee || c == facr::C::CumulDureePonderee;
        if (!deuxRangs) {
            texte = TexteTraduit(alternee ? "FicAffCoursDeRessourceOcc" : "FicAffCoursDeRessourceDPond");
        } else if (ligne == 0) {
            texte = TexteTraduit(alternee ? "FicAffCoursDeRessourceOccupation" : "FicAffCoursDeRessourceDureePond");
            const facr::C premiere = alternee ? facr::C::DureeAlternee : facr::C::DureePonderee;
            const facr::C seconde = alternee ? facr::C::CumulDomaineDureeAlternee : facr::C::CumulDureePonderee;
            // Both cells of a pair prepare the same heading over their joint width. With two
            // columns of 47 and a line of 1 pixel the zone is 95 wide, and the second cell starts
            // it 48 pixels to its left. When the second column is hidden the heading stays in its
            // own cell.
            if (FListeCoursRessource->ColonneEstAffichee(NomColonneCoursDeRessource(seconde))) {
                largeurCommune = largeur(premiere) + largeur(seconde) + TQxSkinListe::LargeurTraitListe();
                decalageGauche = cumul ? largeur(premiere) + TQxSkinListe::LargeurTraitListe() : 0;
            }
        } else {
            texte = TexteTraduit(cumul ? "FicAffCoursDeRessourceAnnuel" : "FicAffCoursDeRessourceHebdo");
        }
        break;
    }
    }
    if (deuxRangs && texte.size() > 0 && (c != facr::C::DureeAlternee && c != facr::C::DureePonderee &&
                                          c != facr::C::CumulDomaineDureeAlternee && c != facr::C::CumulDureePonderee))
        surDeuxRangs = true;
    p->save();
    QFont police = p->font();
    police.setBold(true);
    p->setFont(police);
    // The clip lets each cell paint just its own part of a shared heading; the two parts meet into
    // one text centred over the pair.
    p->setClipRect(rect);
    QRect zone(rect.left() - decalageGauche, rect.top(), largeurCommune, rect.height());
    // A heading of one row under two title rows goes on the second, beside "Hebdo." and "Annuel": centred over
    // both, the line between the rows would strike it through.
    if (surDeuxRangs && ligne == 0)
        texte.clear();
    EcrireTexteCellule(*p, zone, 2, 2, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    p->restore();
}

void TFicheAffCoursRessource::DessinerCellule(TVokStringList* liste, int32_t colonne, int32_t ligneGrille, QRect& rect,
                                              bool selectionnee)
{
    QPainter* p = liste->Canvas();
    const int32_t rang = ligneGrille - liste->FixedRows() + 1;
    TLigneCoursDeRessource l{};
    const uint32_t n = rang >= 1 ? LigneCoursDeRessourceAuRang(uint32_t(rang)) : 0;
    if (p == nullptr || !LireLigneCoursDeRessource(n, l))
        return;
    const facr::C c = facr::ColonneDeNom(FListeCoursRessource->NomColonneVisible(colonne + 1));
    const facr::GL genre = GenreLigne(l);
    const int32_t groupe = facr::GroupeColonne(c);
    const TJeuxCouleurs& jeu = FListeCoursRessource->JeuCouleurs();
    const auto entree = [&](size_t i) { return QCouleur(jeu.Couleurs[i]); };
    // The colours the list has already set on the canvas are kept for a selected row; the choices
    // below are for the others.
    QColor fond = p->brush().color();
    QColor texte = p->pen().color();
    if (!selectionnee) {
        switch (genre) {
        case facr::GL::TotalClasse:
            fond = entree(5);
            texte = Qt::white;
            break;
        case facr::GL::TotalMatiere:
        case facr::GL::Cours:
            // In a subject total the main resource keeps entry 1 and the columns after it take
            // entry 2. On a course row the subject cell (group 3) has ground 1 and text 3, while
            // the net duration (group 4) ends up black on white.
            fond = genre == facr::GL::TotalMatiere && groupe > 2 ? entree(2) : entree(1);
            texte = (genre == facr::GL::Cours && groupe <= 3) || (genre == facr::GL::TotalMatiere && groupe <= 2) ? entree(3)
                                                                                                        : QColor(Qt::black);
            if (genre == facr::GL::Cours && (facr::ColonneNumerique(c) || c == facr::C::Frequence || c == facr::C::Ponderation))
                fond = Qt::white;
            break;
        case facr::GL::TotalRessource:
            fond = groupe > 1 ? entree(4) : entree(1);
            texte = Qt::black;
            break;
        }
    }
    p->save();
    p->fillRect(rect, fond);
    QFont police = p->font();
    // Totals are told apart by bold, child courses by italic.
    police.setBold(genre != facr::GL::Cours);
    police.setItalic(l.EstFils != 0);
    p->setFont(police);
    p->setPen(texte);
    const auto ecrire = [&](const QRect& r, const std::string& t, uint16_t format) {
        EcrireTexteCellule(*p, r, 3, 2, QString::fromStdString(t), format | DT_VCENTER | DT_SINGLELINE);
    };
    // A class total writes its text over the first five columns, each cell drawing its own part.
    if (genre == facr::GL::TotalClasse && int32_t(c) <= int32_t(facr::C::Frequence)) {
        // Finds where the total's text begins by going back over the visible columns to the left.
        // In the third column, after two of 92 and lines of 1 pixel, it begins 186 pixels to the
        // left, so the pieces of the cells line up.
        int32_t gauche = rect.left();
        for (int32_t k = colonne - 1; k >= 0; --k) {
            const facr::C autre = facr::ColonneDeNom(FListeCoursRessource->NomColonneVisible(k + 1));
            if (int32_t(autre) > int32_t(facr::C::Frequence))
                break;
            gauche -= FListeCoursRessource->LargeurColonneNommee(NomColonneCoursDeRessource(autre)) +
                      TQxSkinListe::LargeurTraitListe();
        }
        p->setClipRect(rect);
        // The width of 2000 keeps the text from being laid out to the cell; the clip does the
        // cutting. The text is the main resource's whichever column is being painted.
        ecrire(QRect(gauche, rect.top(), 2000, rect.height()), TexteColonneCoursDeRessource(n, facr::C::RessourcePrincipale),
               DT_LEFT);
        // This branch leaves early, so it restores the painter itself.
        p->restore();
        return;
    }
    switch (c) {
    case facr::C::RessourcePrincipale:
    case facr::C::Matiere:
    case facr::C::Ressource:
        ecrire(rect, TexteColonneCoursDeRessource(n, c), DT_LEFT | DT_END_ELLIPSIS);
        break;
    case facr::C::Modalite: {
        bool coEnseignement = false, refuse = false;
        // Co-teaching is looked up for simple courses; totals and complex courses show the
        // modality text alone.
        if (genre == facr::GL::Cours && TestCoursSimple(l.Cours)) {
            TCours lu{};
            coEnseignement = LireCours(l.Cours, lu) && lu.CoEnseignement != 0;
            refuse = coEnseignement && !CoEnseignementAutoriseParModaliteCours(l.Cours);
        }
        // Red marks co-teaching that the course's modality does not allow. A selected row keeps
        // its own pen.
        if (refuse && !selectionnee)
            p->setPen(QCouleur(clRed));
        ecrire(rect, TexteColonneCoursDeRessource(n, c), DT_LEFT);
        if (coEnseignement) {
            const QImage& image = facr::ImageCdr(selectionnee ? "CoursCoEnseignementSelection" : "CoursCoEnseignement");
            // Leaves three pixels at the right: with the cell ending at 100 and an image 12 wide,
            // it covers 86 to 97.
            p->drawImage(rect.right() - 3 - image.width() + 1, rect.top() + (rect.height() - image.height()) / 2, image);
        }
        break;
    }
    case facr::C::Frequence:
        if (genre == facr::GL::Cours) {
            bool fixe = false;
            // The text is that of the current course, so it is made while SurCours has the row's
            // course as current; the same call sets fixe, which underlines the text. Without a
            // result the cell stays blank.
            if (const std::optional<std::string> t = SurCours(
                    l.Cours, std::optional<std::string>{},
                    [&] { return std::optional<std::string>{TexteFrequenceCoursCourant(fixe)}; })) {
                QFont f = p->font();
                f.setUnderline(fixe);
                p->setFont(f);
                ecrire(rect, *t, DT_CENTER);
            }
        }
        break;
    case facr::C::Etat:
        if (genre == facr::GL::Cours) {
            // The state is read from the parent for a child course, while the other cells read the
            // course itself; the small image added below marks the child.
            if (TCours lu{}; LireCours(l.CoursOuPere, lu))
                facr::ImageCentreeCdr(*p, rect, ImageEtatCours(lu.Etat));
            if (l.EstFils != 0) {
                const QImage& image = facr::ImageCdr("CoursPersoFils");
                p->drawImage(rect.right() - 2 - image.width() + 1, rect.top() + 4, image);
            }
        }
        break;
    case facr::C::DomaineRelation:
        // A relation with no net duration shows no bars, and neither do totals.
        if (l.DureeNette != 0.0 && genre == facr::GL::Cours) {
            if (TCours lu{}; LireCours(l.Cours, lu)) {
                const std::vector<TPeriodeBarre> periodes = PeriodesBarresDuCours(lu.Calendrier);
                int32_t colores = 0;
                const std::vector<uint32_t> couleurs = CouleursPeriodesCours(periodes, l.Semaines, colores);
                // The ground is white on a selected row too, so the period colours stand out the
                // same way.
                p->fillRect(rect, Qt::white);
                const int32_t marge = 1, nombre = int32_t(couleurs.size());
                if (nombre > 0) {
                    // Bars share the width in whole pixels: 47 pixels and 3 periods give a step of
                    // 15, with bars 14 wide starting at 1, 16 and 31. What the division leaves
                    // over stays blank at the right.
                    const int32_t w = (rect.width() - marge) / nombre;
                    for (int32_t i = 0; i < nombre; ++i)
                        p->fillRect(QRect(rect.left() + marge + i * w, rect.top() + marge, w - marge,
                                          rect.height() - 2 * marge),
                                    QCouleur(TColor(couleurs[size_t(i)])));
                }
            }
        }
        break;
    case facr::C::Alternance:
        // An alternation counted in weeks is centred and red, unless the row is selected; the
        // other values and the totals are written at the left.
        if (genre == facr::GL::Cours && FrequenceEnSemaines(l)) {
            if (!selectionnee)
                p->setPen(QCouleur(clRed));
            ecrire(rect, TexteColonneCoursDeRessource(n, c), DT_CENTER);
        } else {
            ecrire(rect, TexteColonneCoursDeRessource(n, c), DT_LEFT);
        }
        break;
    case facr::C::Ponderation:
        ecrire(rect, TexteColonneCoursDeRessource(n, c), DT_LEFT);
        break;
    default:
        // The remaining columns are the durations. An unknown column gets its ground and no text.
        if (facr::ColonneDuree(c))
            ecrire(rect, TexteColonneCoursDeRessource(n, c), DT_RIGHT);
        break;
    }
    p->restore();
}

void InscrireFicheAffCoursRessource()
{
    // Cleared at start-up, before a window exists: the flag is raised by Entrer and tells that the
    // resource course table is in use.
    ListeCoursDeRessourceActive = false;
    // The window is registered as a class name with a function that builds it, so it is created
    // when a display asks for it, and the caller receives its ownership.
    InscrireClasseAffichage("TFicheAffCoursRessource", [] { return std::make_unique<TFicheAffCoursRessource>(); });
}
