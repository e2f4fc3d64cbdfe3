/*
 * Prints the courses not assured of the chosen teachers, either in blocks by teacher or as one row
 * per absence reason. The constructor builds the two mode radios and four option boxes, and
 * OptionsChargees brings them in line with the mode and options in force. DisposerLignes turns the
 * teachers into rows, DefinirColonnes keeps the columns that the mode, the options and the right
 * to see reasons allow, and DessinerCellule paints one cell of one row. Rows, columns, page title
 * and controls all ask ParProfesseur() for the layout, so they agree even when the stored mode
 * cannot be honoured.
 */
#include "absences/ui/FicheImpAbsencesProfesseursCoursNonAssures.h"

#include "absences/CoursNonAssures.h"
#include "absences/ui/CellulesImpCoursNonAssures.h"
#include "absences/ui/FicheImpAbsencesProfesseursListe.h"
#include "absences/ui/FicheResumeAbsence.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "model/records/Professeurs.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <span>

namespace fiche_imp_absences_professeurs_cours_non_assures {

namespace C = CelluleImpNonAssureProfesseur;
namespace GL = GenreLigneImpNonAssureProfesseur;

// Mode 1 by teacher (the root key true), mode 0 by reason; each keeps its panel and options in its own set.
constexpr int32_t ModeParMotif = 0, ModeParProfesseur = 1;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpAbsencesProfesseursCoursNonAssuresTitreFenetre";
    // Only the starting title: the printer's initialisation handler set in the constructor
    // replaces it with one that suits the layout and level.
    p.CleTitrePage = "FicImpAbsencesProfesseursCoursNonAssuresTitrePageDetail";
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.LignesDisposees = true;
    // A title row and two rows at least.
    p.LignesMinimum = 3;
    p.Largeur = 553;
    p.Hauteur = 570;
    p.Modes.CleMode = "BImprimerListeProf";
    p.Modes.ModeParDefaut = ModeParProfesseur;
    // Listed in the order of the mode constants: ParMotif at index 0, ListeProf at index 1.
    p.Modes.Ensembles = {"ParMotif", "ListeProf"};
    return p;
}

// The columns by teacher and by reason, left to right, with their weights.
struct TColonne {
    size_t Cellule;
    int32_t Poids;
    uint16_t Alignement;
};
constexpr uint16_t G = FormatTexteBande::Gauche, D = FormatTexteBande::Droite, M = FormatTexteBande::Centre;
// Professeur, Matiere and Classes must stay the first three: DessinerCellule spreads the teacher's
// total over columns 1 to 3, and DefinirColonnes never leaves one of them out. The nine weights
// add up to 208 and have a meaning only relative to each other.
constexpr TColonne ColonnesParProfesseur[] = {{C::Professeur, 30, G}, {C::Matiere, 30, G}, {C::Classes, 25, G},
                                              {C::Duree, 12, D},      {C::DureePonderee, 12, D}, {C::Date, 32, G},
                                              {C::Motif, 35, G},      {C::Statut, 7, M},  {C::Remplacant, 25, G}};
constexpr TColonne ColonnesParMotif[] = {
    {C::Motif, 35, G}, {C::Statut, 7, M}, {C::Duree, 12, D}, {C::DureePonderee, 12, D}, {C::NombreProfesseurs, 20, D}};

// Looks in the table by teacher first, then in the one by reason. The four cells present in both
// (reason, status and the two durations) have the same alignment in each, so the first match is
// right for either layout; were they to differ, the table by teacher would win.
uint16_t Alignement(size_t cellule)
{
    for (const TColonne& c : ColonnesParProfesseur)
        if (c.Cellule == cellule)
            return c.Alignement;
    for (const TColonne& c : ColonnesParMotif)
        if (c.Cellule == cellule)
            return c.Alignement;
    return G;
}

// Copies the selection into a vector of its own; a null array gives an empty list, without looking
// at the count.
std::vector<uint32_t> Selection()
{
    const TListeCardinaux& l = InfosGenre(GenreAffichage::Professeurs).Selection;
    return l.Elements ? std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre) : std::vector<uint32_t>{};
}

} // namespace fiche_imp_absences_professeurs_cours_non_assures
namespace fipcna = fiche_imp_absences_professeurs_cours_non_assures;

TFicheImpAbsencesProfesseursCoursNonAssures::TFicheImpAbsencesProfesseursCoursNonAssures(QWidget* owner)
    : TFicheImpCellulesNonAssurees(fipcna::Parametres(), "CadreOptions", 75, owner)
{
    // The base's two placeholder teachers alone: nothing to print.
    if (NombreDeProfesseurs() <= 2)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    FChoix = FCadre.AjouterEnTete("RadioGroupChoixImpression", 42);
    TQxSkinGroupBox* choix = FChoix;
    FParProfesseur = new TQxSkinRadioButton(choix);
    FParProfesseur->setObjectName(QStringLiteral("RadioButtonParProfesseur"));
    FParProfesseur->setGeometry(10, 18, 250, 17);
    FParMotif = new TQxSkinRadioButton(choix);
    FParMotif->setObjectName(QStringLiteral("RadioButtonParMotif"));
    FParMotif->setGeometry(270, 18, 250, 17);
    FParProfesseur->OnClick = [this](QObject*) { ChangerMode(fipcna::ModeParProfesseur); };
    FParMotif->OnClick = [this](QObject*) { ChangerMode(fipcna::ModeParMotif); };
    // Valeur is a reference, so each entry designates the field of FOptions itself. The order of
    // the entries is the index used by FCases, by Case() and by the arrays in OptionsChargees;
    // change them together.
    const struct {
        const char* Nom;
        const char* Cle;
        const char* Option;
        bool& Valeur;
    } cases[4] = {
        {"CheckBoxUnProfParPage", "FicImpAbsencesProfesseursCoursNonAssuresUnProfParPage", "BUnProfParPage",
         FOptions.UnProfParPage},
        {"QxSkinCheckBoxAvecColMotifs", "FicImpAbsencesProfesseursCoursNonAssuresColMotifs", "BAvecColMotifs",
         FOptions.AvecColMotifs},
        {"QxSkinCheckBoxAvecColStatus", "FicImpAbsencesProfesseursCoursNonAssuresColStatus", "BAvecColStatus",
         FOptions.AvecColStatus},
        {"QxSkinCheckBoxAvecColRemplacants", "FicImpAbsencesProfesseursCoursNonAssuresColRemplacants",
         "BAvecColRemplacants", FOptions.AvecColRemplacants},
    };
    // Only the first box, one teacher per page, goes in the layout frame; the three column boxes
    // go in the content frame. They all start at the same place, and OptionsChargees spreads out
    // the last three.
    for (size_t i = 0; i < 4; ++i)
        FCases[i] = FCadre.Ajouter(i == 0 ? FCadre.Disposition() : FCadre.Contenu(), cases[i].Nom, 10, 18,
                                   cases[i].Cle, cases[i].Option, true, cases[i].Valeur);
    TQxSkinImprimante* imprimante = Imprimante();
    imprimante->OnInitialiserLesParametres = [this, imprimante](QObject*) {
        // Read when the handler runs, not when the form is built, so the title follows the level
        // then in force.
        const uint8_t niveau = OptionsCoursNonAssures().NiveauDetailProfesseurs;
        imprimante->SetEnteteAffichage(true);
        // The layout is tested before the level: by reason, level 1 still gives the title by
        // reason. By teacher, 0 gives the teacher totals, 1 the service totals and any higher
        // level the detail.
        imprimante->SetA_TitrePage(TraduireCle(!ParProfesseur() ? "FicImpAbsencesProfesseursCoursNonAssuresTitrePageCumulParMotif"
                                               : niveau == 0    ? "FicImpAbsencesProfesseursCoursNonAssuresTitrePageCumulParProf"
                                               : niveau == 1    ? "FicImpAbsencesProfesseursCoursNonAssuresTitrePageCumulParServ"
                                                                : "FicImpAbsencesProfesseursCoursNonAssuresTitrePageDetail"));
        imprimante->SetPiedAffichage(false);
        imprimante->SetA_PiedPage(std::string());
        // A layout without settings yet starts in portrait, whatever the other one was left in.
        imprimante->SetSelectionPortrait(true);
    };
}

TFicheImpAbsencesProfesseursCoursNonAssures::~TFicheImpAbsencesProfesseursCoursNonAssures() = default;

bool TFicheImpAbsencesProfesseursCoursNonAssures::ParProfesseur() const
{
    // Use this rather than Mode() to know the layout. With mode 0 stored and the reasons hidden
    // from the user it answers true, and the stored mode is left as it is.
    return Mode() == fipcna::ModeParProfesseur || !ResumeAvecMotifs();
}

void TFicheImpAbsencesProfesseursCoursNonAssures::CompterRessources(int32_t& selection, int32_t& extraction,
                                                                    int32_t& tout)
{
    selection = int32_t(InfosGenre(GenreAffichage::Professeurs).Selection.Nombre);
    // Counted with the same function that DisposerLignes takes its teachers from, so the figure
    // matches the list that would be printed.
    extraction = int32_t(ProfesseursImpressionAbsences(SourceProfesseurs::Extraits).size());
    tout = int32_t(ProfesseursImpressionAbsences(SourceProfesseurs::Tous).size());
}

// The layout's controls: by reason only the status box shows, in a content box as high as the layout box; the
// boxes of the layout by teacher show its options only while it is current, the options themselves kept.
void TFicheImpAbsencesProfesseursCoursNonAssures::OptionsChargees()
{
    const bool parProfesseur = ParProfesseur();
    FChoix->SetCaption(QStringLiteral(" ") + TexteTraduit("FicImpAbsencesProfesseursCoursNonAssuresLabelModeImp") +
                       QStringLiteral(" "));
    FParProfesseur->SetCaption(TexteTraduit("FicImpAbsencesProfesseursCoursNonAssuresListeProf"));
    FParMotif->SetCaption(TexteTraduit("FicImpAbsencesProfesseursCoursNonAssuresListeMotif"));
    // Ticked without notification, because the mode is already chosen here and the click handlers
    // would call ChangerMode again.
    FParProfesseur->CocherSansNotification(parProfesseur);
    FParMotif->CocherSansNotification(!parProfesseur);
    // A consultation user who may not see the reasons has no print by reason.
    FParMotif->setEnabled(ResumeAvecMotifs());
    // By teacher, 42 + 33 = 75 leaves room for the three column boxes at 18, 36 and 54; by reason,
    // 42 is enough for the status box alone at 18.
    FCadre.Agencer(parProfesseur, parProfesseur ? 42 + 33 : 42);
    const bool options[4] = {FOptions.UnProfParPage, FOptions.AvecColMotifs, FOptions.AvecColStatus,
                             FOptions.AvecColRemplacants};
    for (size_t i = 0; i < 4; ++i) {
        const bool statut = i == 2;
        FCases[i]->setVisible(parProfesseur || statut);
        // A box that does not apply is both hidden and unticked, but FOptions is not touched. For
        // example AvecColMotifs stays true while the print is by reason, and its box is ticked
        // again on the return to the layout by teacher.
        FCases[i]->CocherSansNotification(options[i] && (parProfesseur || statut));
    }
    FCases[1]->move(10, 18);
    // By reason the status box moves up to the place of the reason box, which is then hidden.
    FCases[2]->move(10, parProfesseur ? 36 : 18);
    FCases[3]->move(10, 54);
}

std::vector<TLigneImpNonAssureProfesseur> TFicheImpAbsencesProfesseursCoursNonAssures::DisposerLignes(uint32_t N)
{
    TQxSkinImprimante* imprimante = Imprimante();
    NoterPage(N, imprimante->EnteteAffichage(), imprimante->DateAffichage() || imprimante->NumeroPageAffichage());
    // The selection comes first, then all teachers; the extraction is what remains when neither is
    // chosen.
    const std::vector<uint32_t> professeurs =
        imprimante->RessourceSelection()
            ? fipcna::Selection()
            : ProfesseursImpressionAbsences(imprimante->RessourceTout() ? SourceProfesseurs::Tous
                                                                        : SourceProfesseurs::Extraits);
    TDetailParEnseignant detail;
    detail.Construire(professeurs);
    TOptionsImpNonAssuresProfesseurs o;
    // The cast assigns only the appearance part inherited by o; the layout fields are filled in
    // just below.
    static_cast<TAspectImpNonAssure&>(o) = AspectImpNonAssure(imprimante->ImprimerNoirEtBlanc());
    o.ParProfesseur = ParProfesseur();
    o.Niveau = OptionsCoursNonAssures().NiveauDetailProfesseurs;
    o.UnProfesseurParPage = FOptions.UnProfParPage;
    return LignesImpNonAssuresProfesseurs(detail, o, N);
}

void TFicheImpAbsencesProfesseursCoursNonAssures::DefinirColonnes(TQRVCLBande& bande)
{
    const bool parProfesseur = ParProfesseur();
    // The reasons only for whoever may see them.
    const bool motifs = ResumeAvecMotifs();
    std::vector<size_t> colonnes;
    std::vector<int32_t> poids;
    // The two tables are arrays of different lengths, nine and five entries, so both are turned
    // into spans to give the conditional one type.
    for (const fipcna::TColonne& c : parProfesseur ? std::span<const fipcna::TColonne>(fipcna::ColonnesParProfesseur)
                                                   : std::span<const fipcna::TColonne>(fipcna::ColonnesParMotif)) {
        // By reason, the reason column needs no check of the right, since ParProfesseur() is true
        // for whoever may not see reasons. By teacher, without that right both reason and status
        // go whatever their boxes say: 208 - 35 - 7 leaves weights of 166 over seven columns, if
        // the substitute is kept.
        const bool imprimee = c.Cellule == fipcna::C::Motif        ? !parProfesseur || (FOptions.AvecColMotifs && motifs)
                              : c.Cellule == fipcna::C::Statut     ? FOptions.AvecColStatus && motifs
                              : c.Cellule == fipcna::C::Remplacant ? FOptions.AvecColRemplacants
                                                                   : true;
        if (imprimee) {
            // Both vectors grow together: the weight at an index belongs to the column at the same
            // index.
            colonnes.push_back(c.Cellule);
            poids.push_back(c.Poids);
        }
    }
    DefinirColonnesPonderees(bande, std::move(colonnes), poids, parProfesseur);
}

void TFicheImpAbsencesProfesseursCoursNonAssures::DessinerCellule(TQRVCLBande& bande, QPainter& canevas,
                                                                  const QRect& rect,
                                                                  const TLigneImpNonAssureProfesseur& l, size_t cellule)
{
    const bool titres = l.Genre == fipcna::GL::Titres;
    const bool couleurs = !NoirEtBlanc();
    const bool totalProfesseur = l.Genre == fipcna::GL::TotalProfesseur;
    // The teacher's total is one cell over the teacher, subject and classes columns.
    if (totalProfesseur && (cellule == fipcna::C::Matiere || cellule == fipcna::C::Classes))
        return;
    // Starts from the text and look that suit the row; what follows only adjusts the teacher cell
    // and the course rows.
    TCelluleImpNonAssure c = CelluleDeLigneImpNonAssure(l, cellule, fipcna::Alignement(cellule));
    QRect zone = rect;
    if (cellule == fipcna::C::Professeur && !titres) {
        if (totalProfesseur)
            bande.RectColonnes(zone, 1, 3);
        else {
            // Inner rows of a block have side borders only and the last one adds the bottom, so
            // the teacher's cells read as one tall cell down the block.
            c.Bordures = BorduresBande::Gauche | BorduresBande::Droite;
            if (FinDeBloc(l))
                c.Bordures |= BorduresBande::Bas;
            c.CoEnseignement = l.Genre == fipcna::GL::Cours && l.CoEnseigne ? 2 : 0;
        }
    }
    if (!titres && l.Genre == fipcna::GL::Cours) {
        // In black and white neither the colour square nor the status image is asked for.
        c.CarreMotif = cellule == fipcna::C::Motif && l.AvecCouleurMotif && couleurs;
        c.CouleurMotif = l.CouleurMotif;
        c.ImageStatut = cellule == fipcna::C::Statut && couleurs;
    }
    DessinerCelluleImpNonAssure(bande, Rapport(), canevas, zone, c);
}

void InscrireFicheImpAbsencesProfesseursCoursNonAssures()
{
    // The definition is ignored: one form serves both layouts, and its mode decides which is
    // printed.
    InscrireFabriqueImpression("TFicheImpAbsencesProfesseursCoursNonAssures", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpAbsencesProfesseursCoursNonAssures>();
    });
}
