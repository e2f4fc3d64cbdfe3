/*
 * Runs the list common to the teacher and class services: it has the table of lines calculated,
 * fills the grid from it, draws its cells and passes the selection on to the rest of the
 * application. Entrer must come first, as it defines the columns and creates the table; Sortir
 * frees that table. A line's number in the table and its rank among the rows shown are different
 * things, and the model converts one into the other. Folding changes only which lines show, so it
 * refreshes without recalculating. The selected courses go through the shared course context, from
 * which the rows are selected again after each refresh.
 */
#include "forecast/ui/FicheAffichageServices.h"

#include "forecast/displays/WinAffService.h"
#include "forecast/services/WinServi.h"
#include "forecast/ui/OptionsServicesAffiches.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/base/ImagesApplication.h"
#include "framework/base/Patience.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "courses/ui/FicheCours.h"
#include "datafile/BaseCourante.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/WinRubri.h"
#include "model/records/Domaines.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace fiche_affichage_services {

constexpr uint8_t GenreCours = 7;

// The display between its Entrer and its Sortir, not owned. The destructor clears it too, for a
// display destroyed without leaving.
TFicheAffichageServices* Active = nullptr;

bool Professeurs(uint8_t affichage) { return affichage == AffichageServices::Professeur; }

// The depth at which a line shows: a discipline 1, a teacher 2, a subject 3, a course 4; in the class display
// a class or part 1, a subject 2, a course 3.
int32_t Profondeur(const TLigneService& l, bool professeurs)
{
    // A subject line has kind 2, hence depth 3 for teachers, where disciplines come on top, and 2
    // for classes. The floor of 1 keeps a line of kind 0 at the top level.
    const int32_t genre = int32_t(AffService::GenreDeLigne(l));
    return std::max(1, professeurs ? genre + 1 : genre);
}

// Whether `c` belongs to the group that the line `l` heads (itself included).
bool DansLeGroupe(const TLigneService& l, const TLigneService& c, bool professeurs)
{
    using AffService::GenreLigneService;
    // The tests go from the widest grouping to the narrowest, and the function returns true at the
    // level where `l` itself stands, so finer differences do not count.
    if (c.RangDiscipline != l.RangDiscipline)
        return false;
    const GenreLigneService g = AffService::GenreDeLigne(l);
    if (g == GenreLigneService::Discipline)
        return true;
    // A class's line heads its parts' lines too.
    const bool classeEntiere = !professeurs && g == GenreLigneService::Ressource && l.RangSecondaire == l.RangPrincipal;
    if (c.RangPrincipal != l.RangPrincipal || (!classeEntiere && c.RangSecondaire != l.RangSecondaire))
        return false;
    if (g == GenreLigneService::Ressource)
        return true;
    if (c.RangMatiere != l.RangMatiere)
        return false;
    // For teachers the whole resource lists must be equal; for classes the first resource alone
    // counts, 0 standing for an empty list. Lines with {12, 30} and {12} are thus together for a
    // class but apart for a teacher.
    if (professeurs ? c.Ressources != l.Ressources
                    : (c.Ressources.empty() ? 0u : c.Ressources.front()) != (l.Ressources.empty() ? 0u : l.Ressources.front()))
        return false;
    // A course is known by its number and its base together, since two bases can use the same
    // number.
    return g == GenreLigneService::Matiere || (c.Cours == l.Cours && c.Base == l.Base);
}

void AjouterTrie(std::vector<uint32_t>& liste, uint32_t valeur)
{
    // Keeps the list sorted and without duplicates, as binary_search needs: 5 put into {3, 8}
    // gives {3, 5, 8}, and 8 changes nothing.
    const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
    if (it == liste.end() || *it != valeur)
        liste.insert(it, valeur);
}

const AffService::TModeleLignesServices& Modele() { return AffService::ModeleLignesServices(); }

// Lets the general list routines work on the services: an element is a line's number, a row its
// rank. A line folded away has no rank and gives 0.
const TGenreFicheListe GenreServices{
    .NombreLignes = [] { return Modele().NombreLignes(); },
    .ElementDeLigne = [](uint32_t ligne) { return Modele().LigneDeRang(ligne); },
    .LigneDElement =
        [](uint32_t element) {
            // The ranks are fetched at each call, which is why the loops over many lines below
            // fetch them once for themselves.
            const auto rangs = Modele().RangsDesLignes();
            const auto it = rangs.find(element);
            return it != rangs.end() ? it->second : 0u;
        },
};

// The selected data rows' lines, in line order.
std::vector<uint32_t> LignesSelectionnees(TQxSkinListe& liste)
{
    TListeCardinauxTemporaire selection;
    TListeFiche::LireElementsSelectionnes(liste, selection.L, GenreServices.ElementDeLigne);
    // Copied out, because the temporary list ends with the function.
    return std::vector<uint32_t>(selection.L.Elements, selection.L.Elements + selection.L.Nombre);
}

// A cell's picture, its fuchsia (the pictures' transparent colour) made transparent once.
const QImage& Image(const std::string& nom)
{
    // Filled on first use and kept for the whole run. The references returned stay valid, since a
    // std::map does not move its entries when others are added.
    static std::map<std::string, QImage> images;
    auto it = images.find(nom);
    if (it == images.end())
        it = images.emplace(nom, ImageSansFuchsia(ImageRessource(nom))).first;
    return it->second;
}

} // namespace fiche_affichage_services
namespace fas = fiche_affichage_services;

const TGenreFicheListe& GenreFicheServices() { return fas::GenreServices; }

TFicheAffichageServices::TFicheAffichageServices(uint8_t affichage, int32_t nombreNiveaux, QWidget* parent)
    : TFicheAffichagePrevision(parent), FAffichage(affichage)
{
    CreerPanneau(fas::Professeurs(affichage) ? "PanelAffichageServiceProfesseur"
                                                              : "PanelAffichageServiceClasse",
                                  RetaillagePanneau::Avant);
    FTitre = PanneauTitre(FPanneau, "PanelTitreService");
    FTitre->SetBoutonConfiguration(true);
    FTitre->OnConfigurationClick = [this](QObject*) { PanelTitreServiceConfigurationClick(); };

    // The list stands in the display's own panel, beside the banner and what the kind adds.
    FPanelListe = FPanneau;
    FListe = ControleNomme<TQxSkinListe>(FPanneau, "ListeServices");
    ListeServices = FListe;
    TVokStringList* l = ListeServices->Liste();
    l->SetFixedCols(0);
    l->SetVokOptions(AvecMultiSelec | AvecModification);
    l->SetDefaultRowHeight(19);
    l->ShowHint = true;
    l->ShowVokHint = true;
    // The number of levels must match the depths given by Profondeur: 4 for teachers, 3 for
    // classes.
    ListeServices->SetNombreNiveaux(nombreNiveaux);
    ListeServices->SetNiveauCourant(Niveau());
    ListeServices->OnBoutonNiveauClick = [this](QObject*) { BoutonDeploiementClick(); };
    // AppliquerSelectionServices selects rows in its turn; FEnSelection stops it from running
    // inside itself.
    ListeServices->SurSelection = [this](QObject*) { AppliquerSelectionServices(); };
    // A click folds or unfolds in consultation too: it changes nothing of the base.
    ListeServices->SurRequeteModification = [](QObject*, TListCoord) { return true; };
    ListeServices->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    // Only the columns declared with a hint have one.
    ListeServices->SurAutoriserHint = [this](QObject*, uint32_t, const TypeNomColonne& nom) {
        return std::find(FNomsConseil.begin(), FNomsConseil.end(), nom) != FNomsConseil.end();
    };
    ListeServices->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = ListeServices->NomColonneVisible(int32_t(colonne));
        const auto it = std::find(FNomsConseil.begin(), FNomsConseil.end(), nom);
        const uint32_t numero = LigneDeRang(ligne);
        if (it == FNomsConseil.end() || numero == 0)
            return std::string();
        // FNomsConseil and FClesConseil go in parallel, so the position of the name gives the key.
        // Title rows have line number 0 and get an empty hint.
        return fas::Modele().Texte(numero, FClesConseil[size_t(it - FNomsConseil.begin())]);
    };
    FPanneau->hide();
}

TFicheAffichageServices::~TFicheAffichageServices()
{
    if (fas::Active == this)
        fas::Active = nullptr;
}

// A reference into the shared settings, so that BoutonDeploiementClick can write through it.
// Teachers and classes each keep their own level, which lasts beyond the display.
uint8_t& TFicheAffichageServices::Niveau() const
{
    TReglagesServices& r = ReglagesServices();
    return fas::Professeurs(FAffichage) ? r.NiveauDetailProfesseur : r.NiveauDetailClasse;
}

std::string TFicheAffichageServices::TitreBanniere() const
{
    return TitreAffichage("", 0, "") + " " +
           TraduireCle(ReglagesServices().SeulementCoursExtraits ? "FicAffServiceProfesseurModifTitreCoursExtraits"
                                                                : "FicAffServiceProfesseurModifTitreTousLesCours");
}

void TFicheAffichageServices::Entrer()
{
    fas::Active = this;
    // The plain title stands during the calculation; ActualiserServices then puts the full one,
    // with the choice of courses.
    FTitre->SetCaption(QString::fromStdString(TitreAffichage("", 0, "")));
    ReglagesServices().Affichage = FAffichage;
    ListeServices->SetNiveauCourant(Niveau());
    // These numbers refer to the former table, which the full calculation below replaces.
    FLignesDesCours.clear();
    FLignesDesGroupes.clear();
    FCours.clear();
    ListeServices->ViderSelection();
    // The columns have to exist before the rows are filled and drawn.
    DefinirColonnes();
    ActualiserServices(true);
}

void TFicheAffichageServices::Sortir()
{
    FTitres.clear();
    // From here no line number means anything, so the lists that hold some are emptied with the
    // table.
    LibererTableServices();
    FLignesDesCours.clear();
    FLignesDesGroupes.clear();
    FCours.clear();
    CacherFicheCours();
    if (fas::Active == this)
        fas::Active = nullptr;
}

// The table is kept as it is and only the rows, selection and titles are refreshed.
void TFicheAffichageServices::Actualiser(int32_t) { ActualiserServices(false); }

void TFicheAffichageServices::ActualiserServices(bool recalculer)
{
    if (recalculer) {
        // The computation reads which display it serves.
        ReglagesServices().Affichage = FAffichage;
        CreerTableServices();
        CalculerServices();
    }
    // The order matters: the rows are filled, those of the context's courses are selected, then
    // AppliquerSelectionServices reads that selection from the grid and publishes it.
    RemplirLignes(int32_t(fas::GenreServices.NombreLignes()), 0);
    SelectionnerLignesDesCours();
    AppliquerSelectionServices();
    FTitre->SetCaption(QString::fromStdString(TitreBanniere()));
    // Comes once the rows are there, so that the derived display can lay its columns out or place
    // its controls on them.
    ApresActualisation();
    ListeServices->Liste()->viewport()->update();
}

// Gives 0 when no line stands at that rank; the callers take 0 as "nothing to do".
uint32_t TFicheAffichageServices::LigneDeRang(uint32_t rang) { return fas::Modele().LigneDeRang(rang); }

void TFicheAffichageServices::BoutonDeploiementClick()
{
    // The level is kept between 1 and the list's number of levels, whatever the button gives.
    const int32_t niveau = std::clamp(ListeServices->NiveauCourant(), 1, ListeServices->NombreNiveaux());
    const bool professeurs = fas::Professeurs(FAffichage);
    ExecuterSousPatience(TraduireCle(professeurs ? "FicAffServiceProfesseurDeploiementCours"
                                                 : "FicAffServiceClasseDeploiementCours"),
                         [niveau, professeurs] {
                             // Line numbers start at 1. At level 2 of the teacher display,
                             // disciplines and teachers show while subjects and courses are folded
                             // away.
                             for (uint32_t n = 1; n <= NombreLignesServices(); ++n)
                                 ModifierVisibiliteLigneService(
                                     n, fas::Profondeur(*LigneService(n), professeurs) <= niveau);
                             // Once, after the visibility of each line is settled.
                             TrierLignesServices();
                         });
    Niveau() = uint8_t(niveau);
    // The rows will stand for other lines, so the selection is dropped; ActualiserServices selects
    // again the rows of the courses in the context.
    FLignesDesCours.clear();
    FLignesDesGroupes.clear();
    ListeServices->ViderSelection();
    ActualiserServices(false);
}

void TFicheAffichageServices::CliquerLigneService(int32_t ligneGrille)
{
    TVokStringList* l = ListeServices->Liste();
    // A click does not fold anything while a row is being created.
    if (l->ModeEdition() == ModeEditionListe::Creation)
        return;
    const uint32_t numero = LigneDeRang(LigneDeDonneesFicheListe(l, ligneGrille));
    if (numero == 0)
        return;
    // BasculerLigneService takes no argument and works on the current line, which must therefore
    // be set first. When it returns false the rows stay as they are.
    NumeroLigneServiceCourante() = numero;
    if (!AffService::BasculerLigneService())
        return;
    FLignesDesCours.clear();
    FLignesDesGroupes.clear();
    ListeServices->ViderSelection();
    ActualiserServices(false);
}

void TFicheAffichageServices::AppliquerSelectionServices()
{
    // Selecting rows further down can call this method again; the inner call returns at once.
    if (FEnSelection)
        return;
    FEnSelection = true;
    // Lowers the flag on leaving by whatever way, an exception included; left raised, it would
    // block each later selection.
    struct TFin {
        bool& b;
        ~TFin() { b = false; }
    } fin{FEnSelection};
    const bool professeurs = fas::Professeurs(FAffichage);
    // The selection is rebuilt from nothing, so courses no longer selected leave the course
    // selection and the context.
    ViderSelectionGenre(fas::GenreCours);
    FLignesDesCours.clear();
    FLignesDesGroupes.clear();
    FCours.clear();
    ContexteCours& contexte = ContexteCoursCourant();
    ViderContexteCours(contexte);
    InitialiserContexteCours(contexte);
    bool seulementDesCours = true;
    const uint32_t nombre = NombreLignesServices();
    for (uint32_t selectionnee : fas::LignesSelectionnees(*ListeServices)) {
        const TLigneService* l = LigneService(selectionnee);
        if (l == nullptr)
            continue;
        // A line without a course is a heading. One of them among the selected lines is enough to
        // keep the course form hidden.
        if (l->Cours == 0)
            seulementDesCours = false;
        else if (l->Base == NumeroBaseCourante) {
            // Only courses of the current base are kept, since a number has no meaning outside its
            // own base.
            fas::AjouterTrie(FCours, l->Cours);
            AjouterDansListeTrieeSansDoublon(l->Cours, InfosGenre(fas::GenreCours).Selection);
        }
        // A selected heading stands for the course lines under it: a subject with three courses
        // adds three lines to FLignesDesGroupes but nothing to FCours.
        for (uint32_t n = 1; n <= nombre; ++n) {
            const TLigneService* c = LigneService(n);
            if (c->Cours != 0 && fas::DansLeGroupe(*l, *c, professeurs))
                fas::AjouterTrie(FLignesDesGroupes, n);
        }
    }
    for (uint32_t cours : FCours)
        RemplirContexteRessourcesCours(cours, false, contexte, SemainesCourantes());
    // One course can stand on several lines, and all of them are taken, not just the one clicked.
    // The numbers rise, so the list comes out sorted without further care.
    for (uint32_t n = 1; n <= nombre; ++n) {
        const TLigneService* c = LigneService(n);
        if (c->Cours != 0 && c->Base == NumeroBaseCourante && std::binary_search(FCours.begin(), FCours.end(), c->Cours))
            FLignesDesCours.push_back(n);
    }
    if (!FLignesDesCours.empty()) {
        const auto rangs = fas::Modele().RangsDesLignes();
        // Lines folded away have no rank and are passed over; they stay in FLignesDesCours and are
        // still published.
        for (uint32_t n : FLignesDesCours)
            if (const auto it = rangs.find(n); it != rangs.end())
                ListeServices->SelectionnerLigne(it->second);
    }
    PublierSelection();
    ListeServices->Liste()->viewport()->update();
    // The form needs at least one course of the current base and no heading in the selection.
    // Courses of other bases alone leave FCours empty and hide it.
    if (seulementDesCours && !FCours.empty())
        AfficherMasqueCours();
    else
        CacherFicheCours();
}

void TFicheAffichageServices::PublierSelection()
{
    std::vector<uint32_t>& partages = ListeServicesSelectionnes();
    // Both lists are sorted, so inserting one into the other keeps the union sorted and without
    // duplicates: {2, 5} and {5, 9} give {2, 5, 9}.
    partages = FLignesDesCours;
    for (uint32_t n : FLignesDesGroupes)
        fas::AjouterTrie(partages, n);
}

void TFicheAffichageServices::SelectionnerLignesDesCours()
{
    // The courses come from the shared context, so a selection made elsewhere shows here as well.
    // With none, the grid's selection is left alone.
    const TListeCardinaux& contexte = ContexteCoursCourant().Cours;
    if (contexte.Nombre == 0)
        return;
    FEnSelection = true;
    TListeCardinauxTemporaire lignes;
    const auto rangs = fas::Modele().RangsDesLignes();
    for (const auto& rang : rangs) {
        const TLigneService* l = LigneService(rang.first);
        if (l != nullptr && l->Cours != 0 && l->Base == NumeroBaseCourante &&
            std::binary_search(contexte.Elements, contexte.Elements + contexte.Nombre, l->Cours))
            AjouterDansListeTrieeSansDoublon(rang.first, lignes.L);
    }
    // `at` cannot fail here, since the numbers were taken from this same map.
    SelectionnerElements(*ListeServices, lignes.L, [&rangs](uint32_t ligne) { return rangs.at(ligne); });
    FEnSelection = false;
}

void TFicheAffichageServices::PanelTitreServiceConfigurationClick()
{
    const uint8_t options = fas::Professeurs(FAffichage) ? uint8_t(OptionsServices::PonderationNulle | OptionsServices::CoursExtraits)
                                                         : OptionsServices::CoursExtraits;
    // The options change what the calculation takes in, so a confirmed change needs the full
    // calculation and not a mere refresh.
    if (ParametrerListeServices(options))
        ActualiserServices(true);
}

void TFicheAffichageServices::SupprimerColonnesServices()
{
    // The hint names, their keys and the titles go with the columns; names left behind would no
    // longer match the keys by position.
    ListeServices->SupprimerColonnes();
    FNomsConseil.clear();
    FClesConseil.clear();
    FTitres.clear();
}

void TFicheAffichageServices::AjouterColonneService(const TColonneDeclareeService& declaree,
                                                    TRoutineDessinColonne titre)
{
    // Copied into strings, because the routines below outlive this call.
    const std::string nom = declaree.Nom, cle = declaree.Cle;
    FTitres.push_back(TraduireCle(declaree.Titre));
    ListeServices->AjouterColonne(
        nom, declaree.Largeur,
        titre ? std::move(titre)
              : TRoutineDessinColonne([texte = FTitres.back()](TVokStringList* l, int32_t colonne, int32_t, QRect& rect,
                                                            TListVokDrawState) {
                    DessinerTitreService(l, ZoneSurLignesTitres(l, colonne, rect), texte);
                }),
        nullptr,
        [this, cle](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            DessinerCelluleService(cle, l, ligne, rect, etat);
        },
        [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            // The entry ends with the click: a cell is not edited, its line folds or unfolds.
            continuer = false;
            CliquerLigneService(ligne);
        },
        TraduireCle(cle));
    if (declaree.Conseil) {
        FNomsConseil.push_back(nom);
        FClesConseil.push_back(cle);
    }
}

QRect TFicheAffichageServices::ZoneSurLignesTitres(TVokStringList* l, int32_t colonne, const QRect& rect)
{
    QRect zone = rect;
    const QRect haut = l->RectangleCellule(colonne, 0), bas = l->RectangleCellule(colonne, l->FixedRows() - 1);
    // From the top of the first title row to the bottom of the last. When one of them has no
    // height in the grid, the cell's own rectangle is kept.
    if (haut.height() > 0 && bas.height() > 0) {
        zone.setTop(haut.top());
        zone.setBottom(bas.bottom());
    }
    return zone;
}

void TFicheAffichageServices::DessinerTitreService(TVokStringList* l, const QRect& zone, const std::string& titre)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    // Written whole in each cell the title spans, so that each cell's painting shows its part.
    p->save();
    p->setClipRect(zone);
    QFont f(QStringLiteral("Arial"), p->font().pointSize());
    f.setBold(true);
    p->setFont(f);
    p->setPen(QColor(Qt::black));
    EcrireTexteCellule(*p, zone, 3, 2, QString::fromStdString(titre), DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

void TFicheAffichageServices::DessinerCelluleService(const std::string& cle, TVokStringList* l, int32_t ligne,
                                                     QRect& rect, uint8_t etat)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    // Without a painter the number is 0, so a missing painter and a row without a line leave by
    // the same test.
    const uint32_t numero = p != nullptr ? LigneDeRang(LigneDeDonneesFicheListe(l, ligne)) : 0;
    if (numero == 0)
        return;
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(l, jeu);
    AffService::TJeuCouleursService couleurs{};
    for (size_t i = 0; i < couleurs.size(); ++i)
        couleurs[i] = uint32_t(jeu.Couleurs[i]);
    const bool selectionnee = (etat & gdSelected) != 0;
    // The model decides text, style, picture and colours from the list's palette; this method only
    // paints the result.
    const AffService::TCelluleService c = fas::Modele().Cellule(numero, cle, couleurs, selectionnee);
    p->save();
    QFont f = p->font();
    f.setBold((c.Style & AffService::StylePolice::Gras) != 0);
    f.setItalic((c.Style & AffService::StylePolice::Italique) != 0);
    p->setFont(f);
    // A selected cell keeps the list's selection colours.
    if (!selectionnee) {
        p->setBrush(QCouleur(TColor(c.Fond)));
        p->setPen(QCouleur(TColor(c.Police)));
    }
    // The brush is the line's own colour, or for a selected cell the one already set on the
    // painter.
    p->fillRect(rect, p->brush());
    QRect zone = rect;
    if (!c.Image.empty()) {
        const QImage& image = fas::Image(c.Image);
        // Two pixels are left on the right: with the cell's right at 99 and a picture 16 wide, it
        // covers 82 to 97 and the text ends at 81.
        int32_t x = rect.right() - 2 - image.width() + 1, y = rect.top() + 1;
        if (c.PositionImage == 1) {
            x = rect.right() - 3 - image.width() + 1;
            y = rect.top() + std::max(0, (rect.height() - image.height()) / 2);
        }
        // Here the picture goes to the left corner and the text begins one pixel after it, instead
        // of ending before it.
        if (c.PositionImage == 2) {
            x = rect.left();
            y = rect.top();
            zone.setLeft(rect.left() + image.width() + 1);
        } else {
            zone.setRight(x - 1);
        }
        p->drawImage(x, y, image);
    }
    const uint16_t alignement = c.Alignement == AffService::AlignementService::Droite    ? DT_RIGHT
                                : c.Alignement == AffService::AlignementService::Centre ? DT_CENTER
                                                                                        : DT_LEFT;
    // Two texts share the cell, and the alignment worked out above is not used for them.
    if (c.DeuxTextes)
        DessinerDeuxTextesCellule(QString::fromStdString(c.Texte), QString::fromStdString(c.SecondTexte), *p, zone, 3, 2);
    else
        EcrireTexteCellule(*p, zone, 3, 2, QString::fromStdString(c.Texte),
                           uint16_t(alignement | DT_SINGLELINE | DT_END_ELLIPSIS));
    p->restore();
}

// The active display is tested as well, because Sortir does not empty the published list.
bool ServicesPartagesSelectionnes() { return fas::Active != nullptr && !ListeServicesSelectionnes().empty(); }
