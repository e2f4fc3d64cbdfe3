/*
 * Prints the rows of an absence summary as a landscape list whose columns are picked in a
 * two-sided chooser. A button of the panel leads to ImprimerBouton, which lays the summary out
 * into FLignes for the page's capacity; the report then reads the lines back by number through
 * OnLire, which leaves in FLigneCourante the one DessinerCellule must draw. The choice of columns
 * lives in the shared table ColonnesAbsencesCoursNonAssures: DefinirContenuListe fills the chooser
 * from it, each change of the chooser is written back to it, and DefinirColonnes declares the
 * printed ones. FLignes is filled for one print and emptied after it.
 */
#include "absences/ui/FicheImpAbsencesCoursNonAssures.h"

#include "absences/ResumeAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/ui/FicheResumeAbsence.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"
#include "controls/lists/QxSkinTransfert.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/VclListe.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QEvent>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <filesystem>

namespace fiche_imp_absences_cours_non_assures {

namespace T = TexteImpressionAbsence;

// The line's text of a printed column, and its alignment.
struct TColonneTexte {
    // Nom is compared with the Nom of the shared column table, and Texte is an index into the
    // Textes of a printed line.
    const char* Nom;
    size_t Texte;
    uint16_t Format;
};
// ColAbsCouleur is absent because it carries no text; DessinerCellule deals with it before
// searching here. ColAbsStatut is present for the lines whose status is not drawn as an image.
constexpr TColonneTexte ColonnesTexte[] = {
    {"ColAbsMois", T::Mois, FormatTexteBande::Centre},       {"ColAbsJour", T::Jour, FormatTexteBande::Centre},
    {"ColAbsDate", T::Date, FormatTexteBande::Centre},       {"ColAbsDebut", T::Debut, FormatTexteBande::Droite},
    {"ColAbsDuree", T::Duree, FormatTexteBande::Droite},     {"ColAbsProf", T::Professeur, FormatTexteBande::Gauche},
    {"ColAbsMatiere", T::Matiere, FormatTexteBande::Gauche}, {"ColAbsClasse", T::Classes, FormatTexteBande::Gauche},
    {"ColAbsSite", T::Site, FormatTexteBande::Gauche},       {"ColAbsMotif", T::Motif, FormatTexteBande::Gauche},
    {"ColAbsStatut", T::Statut, FormatTexteBande::Centre},   {"ColAbsRemplace", T::Remplacant, FormatTexteBande::Gauche},
};

// Null for a column without text, whose cell then gets its background and borders only. The
// pointer leads into the constant table and stays valid.
const TColonneTexte* ColonneTexte(const std::string& nom)
{
    for (const TColonneTexte& c : ColonnesTexte)
        if (nom == c.Nom)
            return &c;
    return nullptr;
}

// The level colours of the prints: entries 5, 4 and 2 of the colour set of the program's first skin (the list's
// default set while there is none).
TCouleursNiveauxImpression CouleursNiveaux()
{
    // The default set is loaded first, so that `jeu` holds usable colours when no hook is
    // installed.
    TJeuxCouleurs jeu = TQxSkinListe::JeuCouleursListeParDefaut();
    if (const auto& skin = CrochetsDeLApplicationTarvesk().JeuxCouleursDuSkin)
        skin(0, jeu);
    return {uint32_t(jeu.Couleurs[5]), uint32_t(jeu.Couleurs[4]), uint32_t(jeu.Couleurs[2])};
}

// The column of a chooser's element: elements are ranks in the order the chooser was filled, so that its
// left side, which keeps its elements ascending, lists the columns in their order.
const TColonneImpressionAbsence* ColonneElement(const std::vector<size_t>& rangs, uint32_t element)
{
    // Elements count from 1 while `rangs` counts from 0. With rangs = {4, 0, 2}, element 2 is
    // column 0 of the table, and elements 0 and 4 give null.
    const auto& colonnes = ColonnesAbsencesCoursNonAssures();
    if (element < 1 || element > rangs.size() || rangs[element - 1] >= colonnes.size())
        return nullptr;
    return &colonnes[rangs[element - 1]];
}

// The names of a side of the chooser, in its order.
std::vector<std::string> Noms(const std::vector<size_t>& rangs, const TListeCardinaux& elements)
{
    // An element that no longer matches a column is dropped, so the result can be shorter than the
    // list.
    std::vector<std::string> noms;
    for (uint32_t i = 0; i < elements.Nombre; ++i)
        if (const TColonneImpressionAbsence* c = ColonneElement(rangs, elements.Elements[i]))
            noms.push_back(c->Nom);
    return noms;
}

// One side of the chooser: the short title and the long title of each column, under a title across both.
void DeclarerListe(TQxSkinListe* liste, const TListeCardinaux& elements, const std::vector<size_t>& rangs,
                   const char* titre, const char* c1, const char* c2, int32_t* courante)
{
    // The old columns go first because the chooser can be filled more than once. The drawing
    // functions keep `elements`, `rangs` and `courante` by reference or pointer: they must be
    // objects that outlive the list's columns, never locals of the caller.
    liste->SupprimerColonnes();
    const std::string entete = TraduireCle(titre);
    for (const char* nom : {c1, c2}) {
        // This compares addresses, not texts: `nom` is one of the two pointers received, so c1 and
        // c2 must be different pointers.
        const bool court = nom == c1;
        liste->AjouterColonne(
            nom, court ? 45 : 137,
            [entete, court](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                // The title is drawn by the short column alone, in a rectangle stretched by the
                // 137 of its neighbour; the long column's heading draws nothing, or it would write
                // the title twice.
                QPainter* p = l->Canvas();
                if (!p || !court)
                    return;
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
                p->drawText(r.adjusted(2, 0, 137, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(entete));
            },
            nullptr,
            [&elements, &rangs, court, courante](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                QPainter* p = l->Canvas();
                // The row to draw comes from `courante`, which the chooser's movement hooks
                // update, and not from the callback's own arguments. It counts from 1, hence the
                // ligne - 1 below; a value outside the list draws nothing.
                const int32_t ligne = *courante;
                if (!p || ligne < 1 || uint32_t(ligne) > elements.Nombre)
                    return;
                const TColonneImpressionAbsence* colonne = ColonneElement(rangs, elements.Elements[ligne - 1]);
                if (!colonne)
                    return;
                const TColonneImpressionAbsence& c = *colonne;
                QFont f = p->font();
                f.setBold(court);
                p->setFont(f);
                // The short title is translated at each drawing, while the long one is taken as
                // the column table holds it.
                const std::string texte = court ? TraduireCle(CleTitreCourtColonneAbsence(c.Nom)) : c.Titre;
                p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(texte));
            },
            nullptr, std::string());
    }
}

} // namespace fiche_imp_absences_cours_non_assures
namespace fia = fiche_imp_absences_cours_non_assures;

namespace fiche_imp_absences_cours_non_assures {

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.Paysage = true;
    p.CleTitreFenetre = "FicImpAbsencesCoursNonAssuresTitreFenetre";
    p.CleTitrePage = "FicImpAbsencesCoursNonAssuresTitreImpression";
    // The summary's own rows and period: no resource choice, no period in the title.
    p.AvecOptions = false;
    p.AvecRessources = false;
    return p;
}

} // namespace fiche_imp_absences_cours_non_assures

// The summary is kept by pointer and not copied, so it must outlive the form. It may be null: the
// form still opens, with the message that there is nothing to print, and ImprimerBouton refuses to
// start.
TFicheImpAbsencesCoursNonAssures::TFicheImpAbsencesCoursNonAssures(const TResumeAbsences* resume, QWidget* owner)
    : TFicheImpListe(fia::Parametres(), owner), FResume(resume)
{
    if (!FResume || FResume->Lignes().empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    setWindowTitle(TexteTraduit("FicImpAbsencesCoursNonAssuresTitreFenetre"));
    TQRVCLReport& r = Rapport();
    r.LignesFixes = 0; // the heading lines are lines of the table
    // Lines count from 1. FLigneCourante is set even when the number is past the end and the
    // answer is false, which is why DessinerCellule checks the range again.
    r.OnLire = [this](TQRVCLBande&, uint32_t n) {
        FLigneCourante = n;
        return n >= 1 && n <= FLignes.size();
    };
    r.OnDefinirColonne = [this](TQRVCLReport&, TQRVCLBande& bande) { DefinirColonnes(bande); };
    TQxSkinImprimante* imprimante = Imprimante();
    imprimante->OnInitialiserLesParametres = [imprimante](QObject*) {
        imprimante->SetEnteteAffichage(true);
        imprimante->SetA_TitrePage(TraduireCle("FicImpAbsencesCoursNonAssuresTitreImpression"));
        imprimante->SetPiedAffichage(false);
        imprimante->SetA_PiedPage(std::string());
        imprimante->SetSelectionPortrait(false);
        imprimante->SetContenu_Affichage(true);
    };
    // ImprimerBouton returns false for button 3, so that button closes the form without printing;
    // the others close it only when the print reports true.
    imprimante->OnClickButton = [this](QObject*, uint32_t bouton) {
        if (ImprimerBouton(bouton) || bouton == 3)
            close();
    };
    imprimante->OnDefinirContenuListe = [this](QObject*, TQxSkinTransfert* choix) { DefinirContenuListe(choix); };
    // Both sides are sent, since the columns left unprinted have an order to keep too. The
    // elements are decoded with FRangsChoix, which must therefore be the ranks the chooser was
    // filled with.
    imprimante->OnVokSelectionListeChange = [this](QObject*) {
        if (TQxSkinTransfert* choix = Imprimante()->VokSelection)
            AppliquerChoixColonnesAbsences(fia::Noms(FRangsChoix, choix->ElementsDestination),
                                           fia::Noms(FRangsChoix, choix->ElementsOrigine));
    };
    // Its columns are chosen on the panel's own columns tab.
    imprimante->SetContenu_Affichage(true);
    imprimante->ChargerOptions(&Options(), false);
    // The panel was built before its columns were told: the chooser is filled now.
    DefinirContenuListe(imprimante->VokSelection);
}

TFicheImpAbsencesCoursNonAssures::~TFicheImpAbsencesCoursNonAssures() = default;

// Returns whether the form should close, not whether pages came out: a refusal, a page too small
// and a failed preparation all give false and leave it open.
bool TFicheImpAbsencesCoursNonAssures::ImprimerBouton(uint32_t bouton)
{
    if (bouton == 3 || !FResume)
        return false;
    TQRVCLReport& r = Rapport();
    r.ImprimeNomBaseEnTete = PreferencesUtilisateur().ImprimerNomBase;
    r.NomBase = std::filesystem::path(NomFichierBase(0)).filename().string();
    // Set ahead of the capacity calculation, so that LignesParPage counts rows of this height.
    r.CoeffHauteurLigne = 1.2;
    FLignes.clear();
    r.CalculerCapacitePageSansControle();
    // Read once for the whole print: DefinirColonnes and DessinerCellule both use this field, so
    // the columns and the cells agree from the first page to the last.
    FNoirEtBlanc = Imprimante()->ImprimerNoirEtBlanc();
    // A heading and one row at least on a page.
    if (!CapacitePageSuffisante(r.LignesParPage, 2))
        return false;
    // The headings are lines of FLignes, placed according to LignesParPage. A change of capacity
    // after this point would shift them away from the tops of the pages.
    ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"),
                         [&] { FLignes = ConstruireLignesImpression(*FResume, r.LignesParPage, fia::CouleursNiveaux()); });
    bool ferme = false;
    // Pages are released only if they were prepared. Button 2 launches with false, any other
    // button that gets here with true.
    if (r.PreparerPages(uint32_t(FLignes.size()), false)) {
        ferme = r.Lancer(bouton != 2);
        r.LibererPages();
    }
    FLignes.clear();
    return ferme;
}

void TFicheImpAbsencesCoursNonAssures::DefinirContenuListe(TQxSkinTransfert* choix)
{
    if (!choix)
        return;
    // Availability is settled before anything else because the loop below keeps only the columns
    // bearing the Disponible bit. It depends on the sites mode and on the right to see reasons, so
    // it is worked out again at each filling.
    FixerDisponibiliteColonnesAbsences(InfosBase().ParametresSites.ModeSites != 0, ResumeAvecMotifs());
    fia::DeclarerListe(choix->ListeOrigine, choix->ElementsOrigine, FRangsChoix, "FicImpRessourceCoursListeDisponibles",
                       "1", "2", &FLigneOrigine);
    fia::DeclarerListe(choix->ListeDestination, choix->ElementsDestination, FRangsChoix,
                       "FicImpRessourceCoursListeImprimees", "3", "4", &FLigneDestination);
    // Each side has its own current line, which the drawing functions of DeclarerListe read
    // through the pointer given above. Sharing one field would make one list draw the rows of the
    // other.
    choix->SurAccederAuPremierOrigine = choix->SurAvancerOrigine = [this](QObject*, TListCoord c) {
        FLigneOrigine = c.Y;
        return false;
    };
    choix->SurAccederAuPremierDestination = choix->SurAvancerDestination = [this](QObject*, TListCoord c) {
        FLigneDestination = c.Y;
        return false;
    };
    // Elements of an earlier filling are ranks in the former order and would point to other
    // columns once FRangsChoix changes.
    ReinitialiserListeCardinaux(choix->ElementsOrigine);
    ReinitialiserListeCardinaux(choix->ElementsDestination);
    const auto& colonnes = ColonnesAbsencesCoursNonAssures();
    std::vector<size_t> ordre;
    for (size_t i = 0; i < colonnes.size(); ++i)
        if (colonnes[i].Etat & EtatColonneImpression::Disponible)
            ordre.push_back(i);
    // The stable sort leaves columns of equal Ordre in the order of the table, so the same choice
    // is always listed the same way.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return colonnes[a].Ordre < colonnes[b].Ordre; });
    // Set before the elements are added, since they mean nothing without it. With ordre = {3, 0,
    // 5}, the elements are 1, 2 and 3 and element 1 stands for column 3; the Imprimee bit goes
    // along with each.
    FRangsChoix = ordre;
    for (size_t rang = 0; rang < ordre.size(); ++rang)
        choix->AjouterElement(uint32_t(rang + 1), (colonnes[ordre[rang]].Etat & EtatColonneImpression::Imprimee) != 0);
    choix->Actualiser();
}

void TFicheImpAbsencesCoursNonAssures::DefinirColonnes(TQRVCLBande& bande)
{
    // Columns of a former definition are removed first, or they would add up from print to print.
    // The usable width is the page less its two margins, times ten: 297 with margins of 10 gives
    // 2770.
    bande.ViderColonnes();
    const double largeur = (Rapport().PageLargeur - Rapport().MargeGauche - Rapport().MargeDroite) * 10;
    bool premiere = true;
    for (const TColonneImprimeeAbsence& c : ColonnesImprimeesAbsences(FNoirEtBlanc, largeur)) {
        const size_t colonne = c.Colonne;
        // `colonne` and `premiere` are captured by value: `premiere` turns false after the first
        // pass, and by reference every column would lose it. The first column alone draws the
        // period, so it appears once and not once per column, and it does so even when the line
        // could not be read.
        bande.AjouterColonneDessinee(
            0, 255, c.Largeur,
            [this, colonne, premiere](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect,
                                      int32_t) {
                if (premiere && ligne == 0)
                    DessinerPeriode(b, canevas, rect);
                if (etat.LigneLue)
                    DessinerCellule(b, canevas, rect, colonne);
            },
            int32_t(ColonnesAbsencesCoursNonAssures()[colonne].Ordre));
        premiere = false;
    }
}

// Above the first line of every page, across the printed columns: the period of the summary, in the room the
// page header leaves under its title (none without the header: it would cover the date line).
void TFicheImpAbsencesCoursNonAssures::DessinerPeriode(TQRVCLBande& bande, QPainter& canevas, const QRect& ligne)
{
    if (!Rapport().ImprimeEnteteDePage)
        return;
    // The band spans all the columns and ends just above the line, one and a half rows high. For a
    // line with top 100 and height 20, the bottom is 99 and the top 100 - 30 = 70. A line of no
    // height gives an empty band and nothing is drawn.
    QRect r = ligne;
    bande.RectColonnes(r, 1, bande.RecupereNombreColonnes());
    r.setBottom(ligne.top() - 1);
    r.setTop(ligne.top() - ligne.height() * 3 / 2);
    if (r.height() <= 0)
        return;
    // The same painter goes on to draw the first cell, so the font and pen set here must not
    // outlast the period.
    canevas.save();
    canevas.fillRect(r, Qt::white);
    QFont police = canevas.font();
    police.setPointSize(Rapport().PoliceTaille);
    canevas.setFont(police);
    bande.AppliquerPolice(canevas, clBlack, true, false);
    canevas.drawText(r, Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromStdString(TexteEntetePeriodeAbsences(DateDebutPeriode(), DateFinPeriode())));
    canevas.restore();
}

// Draws one cell in layers: background, then image or text, then borders on top. A line of Genre 2
// gets none of them and stays blank on the page.
void TFicheImpAbsencesCoursNonAssures::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, QRect& rect, size_t colonne)
{
    if (FLigneCourante < 1 || FLigneCourante > FLignes.size())
        return;
    const TLigneImpressionAbsence& l = FLignes[FLigneCourante - 1];
    if (l.Genre == 2)
        return;
    const std::string& nom = ColonnesAbsencesCoursNonAssures()[colonne].Nom;
    const bool couleur = !FNoirEtBlanc;
    QFont police = canevas.font();
    // One point smaller than the report's font, but at least 1, since Qt refuses a point size of
    // zero or less.
    police.setPointSize(std::max(1, Rapport().PoliceTaille - 1));
    canevas.setFont(police);
    bande.PeindreFond(canevas, rect, TColor(l.CouleurFond), true);
    QRect texte = rect;
    if (nom == "ColAbsCouleur") {
        if (l.Genre == 1)
            bande.PeindreFond(canevas, rect, TColor(l.CouleurDeMatiere), true);
        else {
            QRect carre = rect;
            TQRVCLReport::CarreCentre(carre, 0.8);
            Rapport().DessinerImage(canevas, carre, ImageRessource("PaletteDesCouleurs"), TColor(l.CouleurFond));
        }
    } else if (nom == "ColAbsStatut" && l.Genre == 1 && l.StatutEnImage && couleur) {
        // The kind of status is recognised by its translated text, so the line must have been
        // built with the same key and in the same language. An empty status draws no image, and
        // this branch writes no text.
        const bool admin = l.Textes[TexteImpressionAbsence::Statut] == TraduireCle("FicImpAbsencesCoursNonAssuresStAdmin");
        // A square as high as the row, centred across the cell: with a width of 40 and a height of
        // 16, it starts 12 from the left.
        QRect carre(rect.left() + (rect.width() - rect.height()) / 2, rect.top(), rect.height(), rect.height());
        if (!l.Textes[TexteImpressionAbsence::Statut].empty())
            Rapport().DessinerImage(canevas, carre, ImageRessource(admin ? "AbsProfMotifAdministratif" : "AbsProfMotifPersonnel"),
                                    TColor(l.CouleurFond));
    } else if (const fia::TColonneTexte* c = fia::ColonneTexte(nom)) {
        if (nom == "ColAbsMotif" && l.Genre == 1 && l.CarreMotif && couleur) {
            // The square leaves 2 above and below it: a row 20 high gives a side of 16, and the
            // text's rectangle then starts 20 from the left.
            const int32_t cote = std::max(0, rect.height() - 4);
            bande.PeindreFond(canevas, QRect(rect.left() + 2, rect.top() + 2, cote, cote), TColor(l.CouleurDeMotif), true);
            texte.setLeft(rect.left() + cote + 4);
        }
        if (nom == "ColAbsProf" && l.AvecImageCoEnseignement) {
            // The text gives up the full square, as high as the row, on the image's side. This
            // must come before CarreCentre, which shrinks `carre` in place; afterwards the text
            // would come too close to the image.
            QRect carre(l.ImageAGauche ? rect.left() : rect.right() - rect.height(), rect.top(), rect.height(), rect.height());
            if (l.ImageAGauche)
                texte.setLeft(carre.right() + 1);
            else
                texte.setRight(carre.left() - 1);
            TQRVCLReport::CarreCentre(carre, 0.8);
            Rapport().DessinerImage(canevas, carre, ImageRessource("CoursCoEnseignement"), TColor(l.CouleurFond));
        }
        // Italic takes precedence over bold: an italic line loses its bold in every column, but
        // shows the italic in the teacher's column alone.
        bande.AppliquerPolice(canevas, TColor(l.CouleurTexte), l.Gras && !l.Italique, l.Italique && nom == "ColAbsProf");
        // A line of Genre 0 centres its texts whatever the column's own alignment.
        const uint16_t format = uint16_t((l.Genre == 0 ? FormatTexteBande::Centre : c->Format) | FormatTexteBande::CentreVertical |
                                         FormatTexteBande::LigneSeule);
        TQRVCLBande::EcrireTexte(canevas, texte.adjusted(2, 0, -2, 0), QString::fromStdString(l.Textes[c->Texte]), format,
                                 true, QStringLiteral("."));
    }
    TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
    // The painter is not saved and restored here, so the report's size is put back by hand for
    // what is drawn next.
    police.setPointSize(Rapport().PoliceTaille);
    canevas.setFont(police);
}

void InscrireFicheImpAbsencesCoursNonAssures()
{
    InscrireFabriqueImpression("TFicheImpAbsencesCoursNonAssures", [](const TDefFormImpression&) {
        // The summary printed is that of the existing summary window, borrowed and not copied.
        // Without such a window the form receives null and has nothing to print.
        TFicheResumeAbsence* fiche = InstanceResumeAbsence();
        return std::make_unique<TFicheImpAbsencesCoursNonAssures>(fiche ? &fiche->Resume() : nullptr);
    });
}
