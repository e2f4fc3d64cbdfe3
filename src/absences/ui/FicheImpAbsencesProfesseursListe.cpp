/*
 * Gathers the teachers whose absences are to be printed, and prints those absences as the absences
 * list or as the absences grid's list. DisposerLignes gets the rows from LignesDuChoix, which
 * reads the current display for its own selection and rebuilds the data for any other choice of
 * teachers, then works out the column widths. DefinirColonnes uses those widths and the
 * restriction noted by DisposerLignes, so the rows must be laid out first. DessinerCellule then
 * paints the current row according to its kind: title, totals or data.
 * ProfesseursImpressionAbsences also serves the print of courses not assured.
 */
#include "absences/ui/FicheImpAbsencesProfesseursListe.h"

#include "absences/LignesAbsences.h"
#include "absences/ListeAbsencesPeriode.h"
#include "absences/WinAbsen.h"
#include "absences/ui/FicheGrilleAbsences.h"
#include "absences/ui/FicheListeAbsences.h"
#include "absences/ui/FicheResumeAbsence.h"
#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinTri.h"
#include "model/records/Professeurs.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <cmath>

// Fills a temporary list content from the given source, copies its teacher numbers in display
// order and releases it. The result is independent of that content and may be empty.
std::vector<uint32_t> ProfesseursImpressionAbsences(uint8_t source)
{
    std::vector<uint32_t> professeurs;
    TypeContenuListeProfesseurs contenu;
    {
        // Held while the content is filled and read, and let go at the end of this block, before
        // the content is released.
        GardePointeursProfesseurs garde;
        // Sorted by the print's own teacher order, which is kept apart in the sort state.
        RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseursImpression, source);
        const uint32_t n = NombreLignesProfesseurs(contenu);
        // Positions count from 1. One that gives 0 is skipped, so the result can be shorter than
        // the number of lines.
        for (uint32_t position = 1; position <= n; ++position)
            if (const uint32_t p = ProfesseurALaPosition(contenu, position))
                professeurs.push_back(p);
    }
    LibererContenuListeProfesseurs(contenu);
    return professeurs;
}

namespace fiche_imp_absences_professeurs_liste {

using G = TLigneImpAbsencesProfesseurs;
namespace GL = GenreLigneAbsencesProfesseurs;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpAbsencesProfesseursTitreFenetre";
    p.CleTitrePage = "FicImpAbsencesProfesseursListeAbsences";
    // Its own content frame in place of the options frame; the period is printed above the table.
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.LignesDisposees = true;
    // A title row and a few rows at least.
    p.LignesMinimum = 5;
    p.Largeur = 553;
    p.Hauteur = 465;
    return p;
}

uint32_t NombreProfesseurs(uint8_t source) { return uint32_t(ProfesseursImpressionAbsences(source).size()); }

// The status as a letter: "A" for an administrative reason, "P" for a personal one.
QString StatutEnLettre(const std::string& statut)
{
    // Compared with the fixed French words, not with translated texts.
    if (statut == "Administratif")
        return QStringLiteral("A");
    if (statut == "Personnel")
        return QStringLiteral("P");
    return QString::fromStdString(statut);
}

// The three formats differ only in the horizontal alignment: each one centres vertically and keeps
// the text on a single line.
constexpr uint16_t Gauche = FormatTexteBande::Gauche | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;
constexpr uint16_t Droite = FormatTexteBande::Droite | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;
constexpr uint16_t Centre = FormatTexteBande::Centre | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;

} // namespace fiche_imp_absences_professeurs_liste
namespace fiapl = fiche_imp_absences_professeurs_liste;

// The two display pointers are kept but not owned. Either may be null, when the current display is
// of another kind, and LignesDuChoix tests them before use.
TFicheImpAbsencesProfesseursListe::TFicheImpAbsencesProfesseursListe(bool grille, TFicheListeAbsences* liste,
                                                                     TFicheGrilleAbsences* grilleAbsences,
                                                                     QWidget* owner)
    : TFicheImpLignesDisposees(fiapl::Parametres(), owner), FGrille(grille), FListe(liste),
      FGrilleAbsences(grilleAbsences)
{
    // The count includes the base's two placeholder teachers, so 2 or fewer means there is no real
    // one.
    if (NombreDeProfesseurs() <= 2)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    FGroupBoxContenu = new TQxSkinGroupBox(this);
    FGroupBoxContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
    FGroupBoxContenu->resize(533, 62);
    FGroupBoxContenu->hide();
    FAvecDetailDates = new TQxSkinCheckBox(FGroupBoxContenu);
    FAvecDetailDates->setObjectName(QStringLiteral("CheckBoxAvecDetailDates"));
    FAvecDetailDates->setGeometry(10, 18, 500, 17);
    FIdentiqueAffichage = new TQxSkinCheckBox(FGroupBoxContenu);
    FIdentiqueAffichage->setObjectName(QStringLiteral("CheckBoxIdentiqueAffichage"));
    FIdentiqueAffichage->setGeometry(10, 38, 500, 17);
    // The two options exclude each other.
    FAvecDetailDates->OnClick = [this](QObject*) {
        // Ticking this box clears the other option; unticking it changes only its own, so both may
        // be off at once.
        FOptions.AvecDetailDates = FAvecDetailDates->Checked();
        if (FOptions.AvecDetailDates)
            FOptions.IdentiqueAffichage = false;
        // Both boxes are redrawn from the options, since the click may have cleared the other one.
        ControlesDepuisOptions();
    };
    FIdentiqueAffichage->OnClick = [this](QObject*) {
        FOptions.IdentiqueAffichage = FIdentiqueAffichage->Checked();
        if (FOptions.IdentiqueAffichage)
            FOptions.AvecDetailDates = false;
        // As above, this is what shows the dates box unticked when this option has just cleared
        // it.
        ControlesDepuisOptions();
    };
    TQxSkinImprimante* imprimante = Imprimante();
    imprimante->OnInitialiserLesParametres = [imprimante](QObject*) {
        imprimante->SetEnteteAffichage(true);
        imprimante->SetA_TitrePage(TraduireCle("FicImpAbsencesProfesseursListeAbsences"));
        imprimante->SetPiedAffichage(false);
        imprimante->SetA_PiedPage(std::string());
    };
    // The display's own teachers until the user chooses otherwise.
    imprimante->SetRessourceExtraction(false);
    // All three choices are written out so that exactly one, the selection, is on.
    imprimante->SetRessourceTout(false);
    imprimante->SetRessourceSelection(true);
    imprimante->SetTailleFontMin(5);
    imprimante->SetTailleFontMax(20);
    // The three boxes share one handler, which rereads the printer panel's state instead of being
    // told which box was clicked.
    imprimante->OnChkSelectionClick = imprimante->OnChkExtractionClick = imprimante->OnChkToutClick =
        [this](QObject*) { AppliquerChoixRessources(); };
}

TFicheImpAbsencesProfesseursListe::~TFicheImpAbsencesProfesseursListe() = default;

QWidget* TFicheImpAbsencesProfesseursListe::CadreContenu() const { return FGroupBoxContenu; }

// The selection is counted directly; the two others build the whole teacher list to take its size,
// the same list LignesDuChoix prints from.
void TFicheImpAbsencesProfesseursListe::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    // The teachers chosen in the workgroup's list, whose absences the display shows.
    selection = int32_t(InfosGenre(GenreAffichage::Professeurs).Selection.Nombre);
    extraction = int32_t(fiapl::NombreProfesseurs(SourceProfesseurs::Extraits));
    tout = int32_t(fiapl::NombreProfesseurs(SourceProfesseurs::Tous));
}

void TFicheImpAbsencesProfesseursListe::ChargerOptionsFiche(TProprietes& p)
{
    // With nothing stored, the print starts identical to the display and without the dates.
    FOptions.AvecDetailDates = p.LireBooleen("BAvecDetailDates", false);
    FOptions.IdentiqueAffichage = p.LireBooleen("BIdentiqueAffichage", true);
    // If both were stored as true, being identical to the display wins, which restores the rule
    // that they exclude each other.
    if (FOptions.AvecDetailDates && FOptions.IdentiqueAffichage)
        FOptions.AvecDetailDates = false;
    // From here on EnregistrerOptions may write: the fields now hold what was read and not just
    // their initial values.
    FOptionsLues = true;
    FGroupBoxContenu->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionContenu") + QStringLiteral(" "));
    FAvecDetailDates->SetCaption(TexteTraduit("FicImpAbsencesProfesseursListeAvecDetailDates"));
    FIdentiqueAffichage->SetCaption(TexteTraduit("FicImpAbsencesProfesseursListeIdentiqueAffichage"));
    // Comes last because it may overrule what was read: when the printer panel is not on the
    // selection, the identical option is cleared, and in any case the boxes are refreshed.
    AppliquerChoixRessources();
}

// As the display shows it only for its own selection.
void TFicheImpAbsencesProfesseursListe::AppliquerChoixRessources()
{
    // The option is really cleared, not just hidden: going back to the selection enables its box
    // again but does not tick it. The dates option is left alone.
    if (!Imprimante()->RessourceSelection())
        FOptions.IdentiqueAffichage = false;
    ControlesDepuisOptions();
}

// Goes one way, from the options to the boxes. It ticks without notification because the click
// handlers call this method themselves.
void TFicheImpAbsencesProfesseursListe::ControlesDepuisOptions()
{
    FIdentiqueAffichage->setEnabled(Imprimante()->RessourceSelection());
    FAvecDetailDates->CocherSansNotification(FOptions.AvecDetailDates);
    FIdentiqueAffichage->CocherSansNotification(FOptions.IdentiqueAffichage);
}

void TFicheImpAbsencesProfesseursListe::EnregistrerOptions()
{
    TFicheImpLignesDisposees::EnregistrerOptions();
    // Until ChargerOptionsFiche has run, the fields hold only initial values, and writing them
    // would replace the stored options.
    if (!FOptionsLues)
        return;
    TProprietes& p = ProprietesOptions();
    p.Ajouter("BAvecDetailDates", ValeurBooleen(FOptions.AvecDetailDates));
    p.Ajouter("BIdentiqueAffichage", ValeurBooleen(FOptions.IdentiqueAffichage));
}

// Picks one of four sources: list or grid, each for the display's selection or for another set of
// teachers. For the selection the rows come straight from the open display, and without that
// display the result is empty. FLongueurDate goes along to the functions that build the rows, and
// DisposerLignes reads it afterwards for the widths.
std::vector<TLigneImpAbsencesProfesseurs> TFicheImpAbsencesProfesseursListe::LignesDuChoix(uint32_t N)
{
    TQxSkinImprimante* imprimante = Imprimante();
    const bool selection = imprimante->RessourceSelection();
    std::vector<uint32_t> professeurs;
    // Left empty for the selection, where the display's data already stand for the chosen
    // teachers.
    if (!selection)
        professeurs = ProfesseursImpressionAbsences(imprimante->RessourceTout() ? SourceProfesseurs::Tous
                                                                                : SourceProfesseurs::Extraits);
    if (!FGrille) {
        if (selection)
            return FListe != nullptr ? LignesListeAbsencesProfesseurs(FListe->Lignes(), FOptions, N, FLongueurDate)
                                     : std::vector<TLigneImpAbsencesProfesseurs>{};
        // The list rebuilt for these teachers, in the order the display sorts it.
        TListeAbsencesPeriode liste;
        liste.Remplir(professeurs);
        // The display's sort index is turned into the column name that Trier takes. With no list
        // display open, the order is the one Remplir gives.
        if (FListe != nullptr)
            liste.Trier(NomsColonnesListeAbsences()[size_t(FListe->Lignes().IndexTri())]);
        return LignesListeAbsencesProfesseurs(liste, FOptions, N, FLongueurDate);
    }
    // The display's own table is used as it stands and is not freed here, unlike the tables
    // created below.
    if (selection)
        return FGrilleAbsences != nullptr
                   ? LignesGrilleAbsencesProfesseurs({FGrilleAbsences->TableLignes()}, FOptions, N, FLongueurDate)
                   : std::vector<TLigneImpAbsencesProfesseurs>{};
    // One table per teacher, in the teacher list's order; the display keeps its own.
    std::vector<TLigneAbsence*> tables(professeurs.size(), nullptr);
    for (size_t i = 0; i < professeurs.size(); ++i) {
        // Each table is created before the teacher's absences are added to it, and belongs to this
        // method until it is freed below.
        CreerTableLignesAbsences(tables[i]);
        AjouterLignesAbsencesDuProfesseur(tables[i], professeurs[i]);
    }
    std::vector<TLigneImpAbsencesProfesseurs> lignes;
    try {
        lignes = LignesGrilleAbsencesProfesseurs(tables, FOptions, N, FLongueurDate);
    } catch (...) {
        // If building the rows fails, the tables are freed before the exception goes on to the
        // caller.
        for (TLigneAbsence*& t : tables)
            LibererTableLignesAbsences(t);
        throw;
    }
    // The rows are complete at this point, so the tables can go before the rows are returned.
    for (TLigneAbsence*& t : tables)
        LibererTableLignesAbsences(t);
    return lignes;
}

std::vector<TLigneImpAbsencesProfesseurs> TFicheImpAbsencesProfesseursListe::DisposerLignes(uint32_t N)
{
    // Must be set before the rows are built, since FOptions is handed to the functions that build
    // them. DefinirColonnes and the totals row rely on the same value.
    FOptions.Restreint = !ResumeAvecMotifs();
    TQxSkinImprimante* imprimante = Imprimante();
    // These two flags are noted for DessinerPeriode, which uses them to decide how far above the
    // table the period goes.
    FEntete = imprimante->EnteteAffichage();
    FDateOuNumero = imprimante->DateAffichage() || imprimante->NumeroPageAffichage();
    // Reset first, so that an empty result does not leave the widths of an earlier layout behind.
    FLargeurs = {};
    std::vector<TLigneImpAbsencesProfesseurs> lignes = LignesDuChoix(N);
    if (lignes.empty())
        return lignes;
    // The widths follow the longest date: the page may hold no room for the other columns.
    const TQRVCLReport& r = Rapport();
    // Letter and digit widths are passed in tenths, rounded down, which keeps one decimal in whole
    // numbers: 5.27 becomes 52. This has to follow LignesDuChoix, where the date length is handed
    // to the row builders.
    FLargeurs = LargeursAbsencesProfesseurs(r.LargeurImprimable, int32_t(std::floor(r.LargeurLettre * 10)),
                                            int32_t(std::floor(r.LargeurChiffre * 10)), FLongueurDate, FGrille,
                                            FOptions.Restreint);
    // When the page has no room for the columns the rows are dropped, so nothing is drawn with
    // unusable widths.
    if (!FLargeurs.Place) {
        CapacitePageSuffisante(0, 1);
        lignes.clear();
    }
    return lignes;
}

// Builds the column order in FColonnes, then declares each column with its width and drawing
// routine. With the reasons, the list has nine columns and the grid eight; without them, each has
// five. Couleur must be directly followed by Motif, because DessinerCellule merges the two.
void TFicheImpAbsencesProfesseursListe::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    using C = TColonne;
    const bool motifs = !FOptions.Restreint;
    FColonnes = {C::Professeur};
    if (FGrille) {
        if (motifs)
            FColonnes.insert(FColonnes.end(), {C::Statut, C::Couleur, C::Motif});
        FColonnes.insert(FColonnes.end(), {C::Date, C::Heures1, C::Remplacant, C::Matiere});
    } else {
        FColonnes.push_back(C::Date);
        // Without the right to see reasons the list also loses its first hours column, not only
        // the colour, reason and status.
        if (motifs)
            FColonnes.insert(FColonnes.end(), {C::Couleur, C::Motif, C::Statut, C::Heures1});
        FColonnes.insert(FColonnes.end(), {C::Heures2, C::Heures3, C::Remplacant});
    }
    const TLargeursAbsencesProfesseurs& l = FLargeurs;
    for (size_t rang = 0; rang < FColonnes.size(); ++rang) {
        const C c = FColonnes[rang];
        // Teacher, substitute and subject share one width, and so do the three hours columns.
        const int32_t largeur = c == C::Professeur || c == C::Remplacant || c == C::Matiere ? l.Nom
                                : c == C::Date                                            ? l.Date
                                : c == C::Couleur                                         ? l.Couleur
                                : c == C::Motif                                           ? l.Motif
                                : c == C::Statut                                          ? l.Statut
                                                                                          : l.Heures;
        // The column and its rank are captured by value, so each routine keeps its own. It also
        // holds this form, which must still exist when the band is drawn.
        bande.AjouterColonne(0, 255, largeur,
                             [this, c, rang](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                             QRect& rect) { DessinerCellule(b, ligne, etat, canevas, rect, c, rang); });
    }
}

void TFicheImpAbsencesProfesseursListe::DessinerPeriode(TQRVCLBande& bande, QPainter& canevas, const QRect& rect) const
{
    // The period goes up by a full row height when heading and date or page number are both
    // printed or both absent, and by seven tenths when only one is. For a row 20 high that is 20
    // or 14.
    DessinerPeriodeAbsences(bande, canevas, rect, FEntete == FDateOuNumero ? rect.height() : rect.height() * 7 / 10);
}

// Writes the period above the given row, centred over the full width of the table. The height to
// climb is left to the caller, who knows what else stands above.
void DessinerPeriodeAbsences(TQRVCLBande& bande, QPainter& canevas, const QRect& rangee, int32_t montee)
{
    QRect r = rangee;
    bande.RectColonnes(r, 1, bande.RecupereNombreColonnes());
    // Moves the rectangle up, since y grows downwards: the text lands above the row, not in it.
    r.translate(0, -montee);
    std::string texte = TraduireCle("WinPrLspDu") + DateToStr(DateDebutPeriode());
    // Only the whole days are compared. Bounds of 45000.25 and 45000.75 fall on the same day, so a
    // single date is printed.
    if (std::trunc(DateFinPeriode()) != std::trunc(DateDebutPeriode()))
        texte += TraduireCle("WinPrLspAu") + DateToStr(DateFinPeriode());
    canevas.save();
    bande.PeindreFond(canevas, r, clWhite, true);
    bande.AppliquerPolice(canevas, clBlack, true, false);
    TQRVCLBande::EcrireTexte(canevas, r, QString::fromStdString(texte),
                             FormatTexteBande::Centre | FormatTexteBande::Haut | FormatTexteBande::LigneSeule, false,
                             QString());
    canevas.restore();
}

// Paints one cell, in the order fixed row, title, totals, data. The painter's state is saved once
// the row is known to be drawable, so each way out after that must restore it.
void TFicheImpAbsencesProfesseursListe::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                                        QPainter& canevas, const QRect& rect, TColonne colonne,
                                                        size_t rang)
{
    using C = TColonne;
    // The period is drawn once, from the first column of the first fixed row, and only for the
    // list; the other fixed cells stay empty.
    if (etat.LigneFixe) {
        if (ligne == 0 && rang == 0 && !FGrille)
            DessinerPeriode(bande, canevas, rect);
        return;
    }
    // Without a row that has been read there is nothing to draw, and FCourante is dereferenced
    // just below.
    if (!etat.LigneLue || FCourante == nullptr)
        return;
    const fiapl::G& l = *FCourante;
    const bool noirEtBlanc = NoirEtBlanc();
    QRect cellule = rect;
    // The reason's cell of the title and of the black-and-white rows covers the colour column and its own.
    const auto avecMotif = [&] {
        // Called only for the Couleur column, which DefinirColonnes never adds without Motif, so
        // the search succeeds. RectColonnes counts from 1: in the list the ranks 2 and 3 become
        // columns 3 to 4.
        const size_t motif = size_t(std::find(FColonnes.begin(), FColonnes.end(), C::Motif) - FColonnes.begin());
        bande.RectColonnes(cellule, int32_t(rang + 1), int32_t(motif + 1));
    };
    canevas.save();
    QFont police = canevas.font();
    // One point smaller than the report's font, but at least 1, because Qt accepts only point
    // sizes above zero.
    police.setPointSize(std::max(1, Rapport().PoliceTaille - 1));
    canevas.setFont(police);
    if (l.Genre == fiapl::GL::Titre) {
        std::string texte;
        switch (colonne) {
        case C::Professeur: texte = l.Professeur; break;
        case C::Date: texte = l.Date; break;
        // The title of the reason is written from the colour column across both, so the Motif case
        // below draws nothing and only restores the painter.
        case C::Couleur: texte = l.Motif; avecMotif(); break;
        case C::Motif: canevas.restore(); return;
        case C::Statut: texte = l.Statut; break;
        case C::Heures1: texte = l.Heures[0]; break;
        case C::Heures2: texte = l.Heures[1]; break;
        case C::Heures3: texte = l.Heures[2]; break;
        case C::Remplacant: texte = l.Remplacant; break;
        case C::Matiere: texte = l.Matiere; break;
        }
        bande.DessinerCellule(canevas, cellule, QString::fromStdString(texte), fiapl::Centre, BorduresBande::Toutes,
                              clSilver, true, false, clBlack, true);
        canevas.restore();
        return;
    }
    if (l.Genre == fiapl::GL::Totaux) {
        const TColor fondHeures = TQxSkinListe::CouleurPremierSkin(7);
        switch (colonne) {
        case C::Professeur:
            // The label covers all columns before the first printed hours total. In the list with
            // the reasons these are teacher, date, colour, reason and status, so 5. Without them
            // it covers teacher, date and the second hours column, so 3.
            bande.RectColonnes(cellule, 1, FOptions.Restreint ? 3 : 5);
            bande.PeindreFond(canevas, cellule, clWhite, true);
            bande.AppliquerPolice(canevas, clBlack, true, false);
            TQRVCLBande::EcrireTexte(canevas, cellule.adjusted(2, 0, -2, 0), QString::fromStdString(l.Professeur),
                                     fiapl::Droite, true, QStringLiteral("."));
            TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Haut | BorduresBande::Droite, clBlack);
            break;
        case C::Heures1:
        case C::Heures2:
        case C::Heures3: {
            // In the restricted list this column lies under the label drawn from the teacher's
            // cell, so its total is not printed.
            if (colonne == C::Heures2 && FOptions.Restreint)
                break;
            const std::string& texte = l.Heures[colonne == C::Heures1 ? 0 : colonne == C::Heures2 ? 1 : 2];
            bande.DessinerCellule(canevas, cellule, QString::fromStdString(texte), fiapl::Droite, BorduresBande::Toutes,
                                  fondHeures, true, false, clWhite, true);
            break;
        }
        case C::Remplacant:
            // No text here: just the top and left lines that close the totals row beside the last
            // hours cell.
            TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Haut | BorduresBande::Gauche, clBlack);
            break;
        default: break;
        }
        canevas.restore();
        return;
    }
    // A data row: an absence bold but for its substitute; a dated row plain but for the teacher.
    const bool gras = !l.Detail;
    switch (colonne) {
    case C::Professeur:
        // The name once per teacher and page, over his rows.
        if (l.RangDansGroupe > 1)
            bande.RectLignes(cellule, int32_t(ligne) - int32_t(l.RangDansGroupe) + 1, int32_t(ligne));
        // Each row of the group repaints the block from the group's first row down to itself: on
        // row 7 with rank 3 it covers rows 5 to 7. The background is therefore wiped first, which
        // removes the bottom border left by the row before.
        bande.PeindreFond(canevas, cellule, clWhite, true);
        bande.AppliquerPolice(canevas, clBlack, true, false);
        // The name is confined to the height of one row at the top of the block, so it stays in
        // the same place as the block grows.
        TQRVCLBande::EcrireTexte(canevas, QRect(cellule.left() + 2, cellule.top(), cellule.width() - 4, rect.height()),
                                 QString::fromStdString(l.Professeur), fiapl::Gauche, true, QStringLiteral("."));
        TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Toutes, clBlack);
        break;
    case C::Date:
    case C::Remplacant:
    case C::Matiere: {
        const std::string& texte = colonne == C::Date ? l.Date : colonne == C::Remplacant ? l.Remplacant : l.Matiere;
        bande.DessinerCellule(canevas, cellule, QString::fromStdString(texte), fiapl::Gauche, BorduresBande::Toutes,
                              clWhite, gras && colonne != C::Remplacant, false, clBlack, true);
        break;
    }
    case C::Couleur:
        // In black and white the reason's text takes the place of the colour and spans both
        // columns; the Motif case then paints nothing, or it would cover that text.
        if (noirEtBlanc) {
            avecMotif();
            bande.DessinerCellule(canevas, cellule, QString::fromStdString(l.Motif), fiapl::Gauche, BorduresBande::Toutes,
                                  clWhite, gras, false, clBlack, true);
            break;
        }
        bande.PeindreFond(canevas, cellule, clWhite, true);
        // The colour starts 2 units in from the left, leaving a white strip beside the border; a
        // row without a colour keeps the white background.
        if (l.AvecCouleur)
            bande.PeindreFond(canevas, cellule.adjusted(2, 0, 0, 0), TColor(l.CouleurMotif), true);
        // No right border, so that the colour and the reason beside it look like one cell.
        TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Haut | BorduresBande::Bas | BorduresBande::Gauche,
                                    clBlack);
        break;
    case C::Motif:
        if (!noirEtBlanc)
            bande.DessinerCellule(canevas, cellule, QString::fromStdString(l.Motif), fiapl::Gauche, BorduresBande::Toutes,
                                  clWhite, gras, false, clBlack, true);
        break;
    case C::Statut: {
        bande.PeindreFond(canevas, cellule, clWhite, true);
        // In the grid, the status is shown only on rows that carry a reason colour; in the list,
        // whenever it is not empty. The cell is framed either way.
        if (!l.Statut.empty() && (!FGrille || l.AvecCouleur)) {
            if (noirEtBlanc || l.Statut == "???") {
                bande.AppliquerPolice(canevas, clBlack, gras, false);
                TQRVCLBande::EcrireTexte(canevas, cellule, fiapl::StatutEnLettre(l.Statut), fiapl::Centre, true,
                                         QStringLiteral("."));
            } else {
                // The status may hold the fixed French word or one of two translated texts, so all
                // three are tested. Any other status gets the personal image.
                const bool administratif = l.Statut == "Administratif" ||
                                           l.Statut == TraduireCle("FicImpAbsencesCoursNonAssuresStAdmin") ||
                                           l.Statut == TraduireCle("FicPrAppAdministratif");
                const int32_t cote = std::min(cellule.height(), cellule.width());
                // The image is a square on the shorter side, centred across and set at the top: in
                // a cell 30 wide and 18 high the side is 18 and the left margin (30 - 18) / 2 = 6.
                const QRect carre(cellule.left() + (cellule.width() - cote) / 2, cellule.top(), cote, cote);
                Rapport().DessinerImage(canevas, carre,
                                        ImageRessource(administratif ? "AbsProfMotifAdministratif" : "AbsProfMotifPersonnel"),
                                        clWhite);
            }
        }
        TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Toutes, clBlack);
        break;
    }
    case C::Heures1:
    case C::Heures2:
    case C::Heures3: {
        const std::string& texte = l.Heures[colonne == C::Heures1 ? 0 : colonne == C::Heures2 ? 1 : 2];
        bande.DessinerCellule(canevas, cellule, QString::fromStdString(texte), fiapl::Droite, BorduresBande::Toutes,
                              clWhite, gras, false, clBlack, true);
        break;
    }
    }
    canevas.restore();
}

void InscrireFicheImpAbsencesProfesseursListe()
{
    // The last six letters of the definition's key choose between grid and list. The length is
    // tested first because size() - 6 on a shorter key would wrap around and compare would throw.
    InscrireFabriqueImpression("TFicheImpAbsencesProfesseursListe", [](const TDefFormImpression& definition) {
        // LISTE prints the list of absences, GRILLE the absences grid's list; each when it is the current display.
        const bool grille = definition.Cle.size() >= 6 && definition.Cle.compare(definition.Cle.size() - 6, 6, "GRILLE") == 0;
        const auto& courante = CrochetsDeFenetreGrilleZoom().FicheAffichageCourante;
        // The hook may not be set, in which case there is no current display.
        TFormAffichageVOK* fiche = courante ? courante() : nullptr;
        // Each cast gives null when the current display is absent or of the other kind. The form
        // is still created then: printing the selection gives no rows, while the other teacher
        // choices rebuild their data without the display.
        return std::make_unique<TFicheImpAbsencesProfesseursListe>(grille, dynamic_cast<TFicheListeAbsences*>(fiche),
                                                                   dynamic_cast<TFicheGrilleAbsences*>(fiche));
    });
}
