/*
 * Prints, class by class, the courses not assured, at the level of detail the display is set to.
 * The constructor ties five check boxes to the fields of FOptions and lets the page title follow
 * the level. DisposerLignes picks the classes, lends two of those options to the display's shared
 * OptionsCoursNonAssures while a TDetailParClasse is computed, and turns the result into lines.
 * DefinirColonnes keeps the columns that the options and the reader's rights allow, and
 * DessinerCellule dresses each cell of those lines. The shared options must come out of a print as
 * they went in.
 */
#include "absences/ui/FicheImpAbsencesClassesCoursNonAssures.h"

#include "absences/CoursNonAssures.h"
#include "absences/ui/CellulesImpCoursNonAssures.h"
#include "absences/ui/FicheAssure.h"
#include "absences/ui/FicheResumeAbsence.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/WinAffRessource.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <numeric>

namespace fiche_imp_absences_classes_cours_non_assures {

namespace C = CelluleImpNonAssure;
namespace GL = GenreLigneImpNonAssure;

// Feeds the base class constructor, so it runs before the form's own members exist and can rely on
// constants alone. The detailed title set here gives way to that of the current level once
// OnInitialiserLesParametres runs.
TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpAbsencesClassesCoursNonAssuresTitreFenetre";
    p.CleTitrePage = "FicImpAbsencesClassesCoursNonAssuresTitrePageDetail";
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.LignesDisposees = true;
    // A title row and a row at least.
    p.LignesMinimum = 2;
    p.Largeur = 553;
    p.Hauteur = 545;
    return p;
}

// Every class of the base (its placeholder apart), or only the extracted ones, in name order.
std::vector<TRessourceClasse> ClassesDeLaBase(bool extraites)
{
    // The classes keep the order in which index 3 yields them, with no sort afterwards. A class
    // without a name is left out in both modes, and the extraction is consulted only when
    // `extraites` is true.
    std::vector<TRessourceClasse> classes;
    for (uint32_t c : cadre::NumerosDansIndex(TableClasse, 3))
        if (!NomClasse(c).empty() && (!extraites || RessourceExtraite(GenreRessource::Classe, c)))
            classes.push_back({GenreRessource::Classe, c});
    return classes;
}

// Weights of the cells' columns; 0: a cell without column.
constexpr int32_t Poids[C::Nombre] = {25, 30, 30, 25, 20, 12, 32, 35, 7};
// The columns' order on the page.
constexpr size_t Ordre[] = {C::Classe, C::Matiere, C::Professeurs, C::Salle, C::Duree, C::Date, C::Motif, C::Statut, C::Remplacant};

} // namespace fiche_imp_absences_classes_cours_non_assures
namespace ficna = fiche_imp_absences_classes_cours_non_assures;

TFicheImpAbsencesClassesCoursNonAssures::TFicheImpAbsencesClassesCoursNonAssures(QWidget* owner)
    : TFicheImpCellulesNonAssurees(ficna::Parametres(), "CadreOptions", 94, owner)
{
    if (NombreDeClasses() <= 1)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    // The substitutes and study halls default to what the display shows when the options are read.
    const struct {
        // Valeur refers straight to a field of FOptions, not to a copy, so the box and the layout
        // methods share one value. The order of the rows is that of FCases, hence of Case(i): a
        // new row must not shift the others.
        const char* Nom;
        const char* Cle;
        const char* Option;
        std::function<bool()> ParDefaut;
        bool& Valeur;
    } cases[5] = {
        {"CheckBoxUneClasseParPage", "FicImpAbsencesClassesCoursNonAssuresUneClasseParPage", "BUneClasseParPage",
         [] { return false; }, FOptions.UneClasseParPage},
        {"CheckBoxAvecLesRemplacants", "FicImpAbsencesClassesCoursNonAssuresAvecCoursRemplaces", "BAvecRemplacants",
         [] { return OptionsCoursNonAssures().AfficherRemplacement; }, FOptions.AvecRemplacants},
        {"CheckBoxAvecLesPermanences", "FicImpAbsencesClassesCoursNonAssuresAvecCoursPermanence", "BAvecPermanences",
         [] { return OptionsCoursNonAssures().AfficherPermanence; }, FOptions.AvecPermanences},
        {"CheckBoxAvecLesMotifs", "FicImpAbsencesClassesCoursNonAssuresAvecMotifs", "BAvecMotifs",
         [] { return true; }, FOptions.AvecMotifs},
        {"CheckBoxAvecLesNomsProfs", "FicImpAbsencesClassesCoursNonAssuresAvecNomsProfs", "BAvecNomsProfs",
         [] { return true; }, FOptions.AvecNomsProfs},
    };
    // Box 0 goes to the layout frame and the four others to the content frame, each frame counting
    // its tops from 18. Box 1 lands at 18 + 0 * 18 = 18 and box 4 at 18 + 3 * 18 = 72.
    for (size_t i = 0; i < 5; ++i) {
        FCases[i] = FCadre.Ajouter(i == 0 ? FCadre.Disposition() : FCadre.Contenu(), cases[i].Nom, 10,
                                   i == 0 ? 18 : 18 + int32_t(i - 1) * 18, cases[i].Cle, cases[i].Option,
                                   cases[i].ParDefaut, cases[i].Valeur);
        FCases[i]->resize(500, 17);
    }
    TQxSkinImprimante* imprimante = Imprimante();
    // The level is read when the callback runs, not when the form is built: 0 gives the title of
    // the class totals, 1 that of the subject totals, and any other value that of the detail.
    imprimante->OnInitialiserLesParametres = [imprimante](QObject*) {
        const uint8_t niveau = OptionsCoursNonAssures().NiveauDetailClasses;
        imprimante->SetEnteteAffichage(true);
        imprimante->SetA_TitrePage(TraduireCle(niveau == 0   ? "FicImpAbsencesClassesCoursNonAssuresTitrePageCumulParClasse"
                                               : niveau == 1 ? "FicImpAbsencesClassesCoursNonAssuresTitrePageCumulParMatiere"
                                                             : "FicImpAbsencesClassesCoursNonAssuresTitrePageDetail"));
        imprimante->SetPiedAffichage(false);
        imprimante->SetA_PiedPage(std::string());
    };
}

TFicheImpAbsencesClassesCoursNonAssures::~TFicheImpAbsencesClassesCoursNonAssures() = default;

// The last two counts come from the very function DisposerLignes uses for these choices, so the
// numbers announced match the classes printed.
void TFicheImpAbsencesClassesCoursNonAssures::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(InfosGenre(GenreAffichage::Classes).Selection.Nombre);
    extraction = int32_t(ficna::ClassesDeLaBase(true).size());
    tout = int32_t(ficna::ClassesDeLaBase(false).size());
}

std::vector<TLigneImpNonAssure> TFicheImpAbsencesClassesCoursNonAssures::DisposerLignes(uint32_t N)
{
    TQxSkinImprimante* imprimante = Imprimante();
    // The page is noted before any line is laid out. The date or the page number alone is enough
    // to make the third argument true.
    NoterPage(N, imprimante->EnteteAffichage(), imprimante->DateAffichage() || imprimante->NumeroPageAffichage());
    const std::vector<TRessourceClasse> classes = imprimante->RessourceSelection()
                                                      ? ClassesChoisiesNonAssures()
                                                      : ficna::ClassesDeLaBase(imprimante->RessourceExtraction());
    // The display's two options are the print's while it computes, then given back.
    TOptionsCoursNonAssures& options = OptionsCoursNonAssures();
    // A copy by value, since `options` is a reference to the shared object that the next lines
    // change.
    const TOptionsCoursNonAssures avant = options;
    options.AfficherRemplacement = FOptions.AvecRemplacants;
    options.AfficherPermanence = FOptions.AvecPermanences;
    TDetailParClasse detail;
    // An exception from Construire would otherwise leave the display with the print's options, so
    // they are put back before it goes on its way.
    try {
        detail.Construire(classes);
    } catch (...) {
        options = avant;
        throw;
    }
    options = avant;
    TOptionsImpNonAssuresClasses o;
    // Only the base part of `o` is assigned here; the level and the page break per class belong to
    // the derived type and are set separately.
    static_cast<TAspectImpNonAssure&>(o) = AspectImpNonAssure(imprimante->ImprimerNoirEtBlanc());
    o.Niveau = avant.NiveauDetailClasses;
    o.UneClasseParPage = FOptions.UneClasseParPage;
    return LignesImpNonAssuresClasses(detail, o, N);
}

void TFicheImpAbsencesClassesCoursNonAssures::DefinirColonnes(TQRVCLBande& bande)
{
    // The reasons only for whoever may see them, as the display.
    const bool motifs = ResumeAvecMotifs();
    // The two vectors advance together: poids[i] is the weight of colonnes[i]. Poids is indexed by
    // cell number and not by place in Ordre, so a column can move on the page without touching its
    // weight. No option brings the reason and status columns back when `motifs` is false.
    std::vector<size_t> colonnes;
    std::vector<int32_t> poids;
    for (size_t c : ficna::Ordre)
        if ((c != ficna::C::Professeurs || FOptions.AvecNomsProfs) &&
            ((c != ficna::C::Motif && c != ficna::C::Statut) || (FOptions.AvecMotifs && motifs))) {
            colonnes.push_back(c);
            poids.push_back(ficna::Poids[c]);
        }
    DefinirColonnesPonderees(bande, std::move(colonnes), poids, true);
}

void TFicheImpAbsencesClassesCoursNonAssures::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                              const TLigneImpNonAssure& l, size_t cellule)
{
    const bool titres = l.Genre == ficna::GL::Titres;
    const bool couleurs = !NoirEtBlanc();
    const uint16_t alignement = cellule == ficna::C::Statut  ? FormatTexteBande::Centre
                                : cellule == ficna::C::Duree ? FormatTexteBande::Droite
                                                             : FormatTexteBande::Gauche;
    TCelluleImpNonAssure c = CelluleDeLigneImpNonAssure(l, cellule, alignement);
    // Under a class, or under a subject, the cells of successive lines have no horizontal rule
    // between them and read as one tall cell; the bottom rule comes back on the line that ends the
    // block. Other cells keep the borders given by CelluleDeLigneImpNonAssure.
    const bool coursOuMatiere = l.Genre == ficna::GL::Cours || l.Genre == ficna::GL::TotalMatiere;
    if ((cellule == ficna::C::Classe && coursOuMatiere) || (cellule == ficna::C::Matiere && l.Genre == ficna::GL::Cours)) {
        c.Bordures = BorduresBande::Gauche | BorduresBande::Droite;
        if (FinDeBloc(l))
            c.Bordures |= BorduresBande::Bas;
    }
    // Title lines take none of these marks. The reason's square and the status image also need
    // colours, so a black and white print has neither.
    if (!titres) {
        c.CoEnseignement = cellule == ficna::C::Professeurs && l.CoEnseigne ? 1 : 0;
        c.CarreMotif = cellule == ficna::C::Motif && l.AvecCouleurMotif && couleurs;
        c.CouleurMotif = l.CouleurMotif;
        c.ImageStatut = cellule == ficna::C::Statut && couleurs && l.Genre == ficna::GL::Cours;
    }
    DessinerCelluleImpNonAssure(bande, Rapport(), canevas, rect, c);
}

void InscrireFicheImpAbsencesClassesCoursNonAssures()
{
    // The form is created without a parent widget and belongs to whoever receives the unique_ptr.
    InscrireFabriqueImpression("TFicheImpAbsencesClassesCoursNonAssures", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpAbsencesClassesCoursNonAssures>();
    });
}
