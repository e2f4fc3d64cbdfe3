/*
 * Prints two lists, the letters archived and the SMS sent, through forms built on the same
 * laid-out-rows base. Each constructor picks the columns and either a period or a nothing-to-print
 * message; DefinirColonnes then turns column weights into widths, and DessinerCellule paints one
 * cell per call, finding its column through FColonnes. The small helpers at the top give both
 * forms the same titles, text formats, skin colours and column spans. The letters form reads its
 * window only while being built, whereas the SMS form keeps the pointer and reads it again when
 * its rows are laid out.
 */
#include "publication/ui/FicImpCourriersEnvoyes.h"

#include "controls/ApplicationTarvesk.h"
#include "controls/QxSkinListe.h"
#include "framework/translation/Dictionnaire.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "printing/lists/LargeursPonderees.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "publication/InfosAffichageSMSEnvoyes.h"
#include "publication/ListeArchiveCourrier.h"
#include "publication/ui/FicheAffSMSEnvoyes.h"
#include "publication/ui/FicheArchiveCourrier.h"

#include <QtGui/QPainter>


namespace fic_imp_courriers_envoyes {
namespace {

namespace F = FormatTexteBande;
namespace B = BorduresBande;
namespace CA = ColonneImpArchive;

// Neither form offers a choice: the panel alone, in a window of 555 by 350.
TParametresFicheImpListe Parametres(std::string cleFenetre, std::string clePage)
{
    // Starts from the shared settings for forms without choices, then overrides the size alone.
    TParametresFicheImpListe p = ParametresLignesDisposeesSansChoix(std::move(cleFenetre), std::move(clePage));
    p.Largeur = 555;
    p.Hauteur = 350;
    return p;
}

// Formats for the body cells, held to a single line; Titre and Textes build their own without that
// flag.
constexpr uint16_t Gauche = F::Gauche | F::CentreVertical | F::LigneSeule,
                   Droite = F::Droite | F::CentreVertical | F::LigneSeule;

// Colour k (from 1) of the program's first skin (the list's default set while none).
TColor CouleurSkin(int32_t k)
{
    // The default set is loaded first so that jeu is filled even when no skin hook is installed;
    // the hook, when present, is then asked for skin 0.
    TJeuxCouleurs jeu = TQxSkinListe::JeuCouleursListeParDefaut();
    if (const auto& skin = CrochetsDeLApplicationTarvesk().JeuxCouleursDuSkin)
        skin(0, jeu);
    // k must be at least 1 and within the set: colour 5 reads index 4.
    return TColor(jeu.Couleurs[size_t(k - 1)]);
}

void Titre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const char* cle)
{
    // cle is a translation key, not the text to show.
    bande.DessinerCellule(canevas, rect, QString::fromStdString(TraduireCle(cle)), F::Centre | F::CentreVertical,
                          B::Toutes, clSilver, true, false, clBlack, true);
}

// Texts over a zone without background nor border, black bold.
void Textes(TQRVCLBande& bande, QPainter& canevas, const QRect& zone, const std::string& gauche,
            const std::string& droite)
{
    // The font is set once here for both texts, which share one zone and differ only in alignment.
    // An empty right-hand text is skipped, as for the SMS heading, which passes only its period.
    bande.AppliquerPolice(canevas, clBlack, true, false);
    TQRVCLBande::EcrireTexte(canevas, zone, QString::fromStdString(gauche), F::Gauche | F::CentreVertical, false, "");
    if (!droite.empty())
        TQRVCLBande::EcrireTexte(canevas, zone, QString::fromStdString(droite), F::Droite | F::CentreVertical, false, "");
}

QRect Colonnes(const TQRVCLBande& bande, const QRect& rect, int32_t premiere, int32_t derniere)
{
    // Works on a copy because RectColonnes changes the rectangle it is given, while the caller's
    // cell must stay as it is. Columns count from 1 and both ends are included.
    QRect zone = rect;
    bande.RectColonnes(zone, premiere, derniere);
    return zone;
}

} // namespace
} // namespace fic_imp_courriers_envoyes
namespace fice = fic_imp_courriers_envoyes;

// ---- the archive of letters sent

TFicheImpArchiveCourrier::TFicheImpArchiveCourrier(const TFicheArchiveCourrier* fenetre, QWidget* owner)
    : TFicheImpLignesDisposees(fice::Parametres("FicImpArchiveCourrierTitreFenetre", "FicImpArchiveCourrierTitrePage"),
                               owner)
{
    // Kind and level come first because the column list is computed from both. Without a window
    // the level falls back to 0, the ungrouped layout.
    FGenre = ModeArchive();
    FNiveau = fenetre != nullptr ? fenetre->NiveauStatistique() : 0;
    FColonnes = ColonnesImpArchiveCourrier(FGenre, FNiveau);
    // A window showing no row is treated like no window at all: Texte gets the message and the
    // period is left empty.
    if (fenetre == nullptr || fenetre->NombreLignesAffichees() == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    else
        FPeriode = PeriodeImpCourriersEnvoyes(fenetre->TextePeriode(), fenetre->DateDebut(), fenetre->DateFin());
}

TFicheImpArchiveCourrier::~TFicheImpArchiveCourrier() = default;

void TFicheImpArchiveCourrier::PreparerImpression()
{
    // The heading over two rows, then the titles; the heading names no base.
    Rapport().LignesFixes = 3;
    // Set next to the three fixed rows that DessinerCellule counts on: its heading spans rows 0
    // and 1, its titles sit in row 2.
    Rapport().ImprimeNomBaseEnTete = false;
}

std::vector<TLigneImpArchiveCourrier> TFicheImpArchiveCourrier::DisposerLignes(uint32_t N)
{
    // Rows are built from the kind and level saved at construction, without going back to the
    // window.
    return LignesImpArchiveCourrier(FGenre, FNiveau, N);
}

void TFicheImpArchiveCourrier::DefinirColonnes(TQRVCLBande& bande)
{
    // Cleared first so that a second call does not add the columns twice.
    bande.ViderColonnes();
    std::vector<int32_t> poids;
    for (uint8_t c : FColonnes)
        poids.push_back(PoidsColonnesImpArchive[c]);
    // Widths are shares of the printable width in the order of FColonnes, which is what lets
    // DessinerCellule turn a rank back into a column.
    AjouterColonnes(
        bande, LargeursPonderees(Rapport().LargeurImprimable, poids),
        [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t rang, const TEtatLigne& etat) {
            DessinerCellule(b, canevas, rect, ligne, rang, etat);
        },
        true);
}

void TFicheImpArchiveCourrier::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                               uint32_t ligne, size_t rang, const TEtatLigne& etat) const
{
    namespace B = BorduresBande;
    namespace CA = ColonneImpArchive;
    const int32_t N = int32_t(FColonnes.size()), position = int32_t(rang) + 1;
    const uint8_t colonne = FColonnes[rang];
    // Fixed rows are handled before FCourante is looked at, since the heading and titles need no
    // current row. In row 0 only rank 0 draws, across all N columns; row 1 draws nothing because
    // that zone already covers it.
    if (etat.LigneFixe) {
        if (ligne == 0 && rang == 0)
            fice::Textes(bande, canevas, bande.RectCellules(rect, 1, N, 0, 2), EnteteImpArchiveCourrier(FGenre), FPeriode);
        else if (ligne == 2)
            fice::Titre(bande, canevas, rect, TitreColonneImpArchive(colonne, FGenre));
        return;
    }
    if (FCourante == nullptr)
        return;
    const TLigneImpArchiveCourrier& l = *FCourante;
    const auto cellule = [&](const QRect& zone, const std::string& texte, uint16_t format, TColor fond, bool gras,
                             TColor encre, bool italique = false, uint8_t bordures = B::Toutes) {
        bande.DessinerCellule(canevas, zone, QString::fromStdString(texte), format, bordures, fond, gras, italique, encre,
                              true);
    };
    // Class rows take skin colour 5 with white text, person rows colour 3 with black. The total
    // keeps its own cell, so the widened text cell must stop at N - 1: with seven columns, a name
    // at position 2 covers 2 to 6 and the total stands in 7.
    if (l.TypeLigne != TypeLigneArchive::Lettre) {
        const bool classe = l.TypeLigne == TypeLigneArchive::Classe;
        const TColor fond = fice::CouleurSkin(classe ? 5 : 3), encre = classe ? clWhite : clBlack;
        if (colonne == CA::Cumul)
            cellule(rect, l.Cumul, fice::Droite, fond, true, encre);
        else if (classe && colonne == CA::Classe)
            cellule(fice::Colonnes(bande, rect, position, N - 1), l.Classe, fice::Gauche, fond, true, encre);
        else if (!classe && colonne == CA::Classe)
            cellule(rect, l.Classe, fice::Gauche, fond, true, encre);
        else if (!classe && colonne == CA::Nom)
            // From the name column to the last but one, whatever columns stand before it.
            cellule(fice::Colonnes(bande, rect, position, std::max(position, N - 1)), l.NomPrenom, fice::Gauche, fond,
                    true, encre);
        // Any column not drawn above is under the widened cell and has to stay untouched.
        return;
    }
    switch (colonne) {
    case CA::Classe:
        // With grouping, the class column of a letter is blank and has no top border, so
        // successive letters read as one strip; the row flagged FinDePage closes it at the bottom.
        // Without grouping there is no class row, so the name is printed on each letter.
        if (FNiveau != 0)
            cellule(rect, "", fice::Gauche, clWhite, false, clBlack, false,
                    uint8_t(B::Gauche | B::Droite | (l.FinDePage ? B::Bas : 0)));
        else
            cellule(rect, l.Classe, fice::Gauche, clWhite, false, clBlack);
        return;
    case CA::Nom:
        cellule(rect, l.NomPrenom, fice::Gauche, clWhite, false, clBlack);
        return;
    case CA::Date:
        cellule(rect, l.DateEnvoi, fice::Droite, clWhite, false, clBlack);
        return;
    case CA::Modele:
        // A letter flagged SansLettreType has its model name in red italics, the only cell of a
        // letter row whose style depends on the data.
        cellule(rect, l.NomModele, fice::Gauche, clWhite, false, l.SansLettreType ? clRed : clBlack, l.SansLettreType);
        return;
    case CA::Categorie:
        cellule(rect, l.CategorieLettre, fice::Gauche, clWhite, false, clBlack);
        return;
    default:
        cellule(rect, l.Cumul, fice::Droite, clWhite, false, clBlack);
    }
}

// ---- the SMS sent

TFicheImpSMSEnvoyes::TFicheImpSMSEnvoyes(const TFicheAffSMSEnvoyes* fenetre, QWidget* owner)
    : TFicheImpLignesDisposees(fice::Parametres("FicImpSMSEnvoyesTitreFenetre", "FicImpSMSEnvoyesTitrePage"), owner),
      FFenetre(fenetre)
{
    // The count column is kept only when the window groups its messages. FColonnes stores indexes
    // into the full column table, so leaving one out shifts the ranks but not the indexes.
    const bool groupe = fenetre != nullptr && fenetre->Infos().Niveau != 0;
    for (size_t c = 0; c < ColonnesImpSMSEnvoyes.size(); ++c)
        if (groupe || c != ColonneImpSMSNombre)
            FColonnes.push_back(c);
    // The columns are already chosen by now, so only the message or the period remains to be
    // settled.
    if (fenetre == nullptr || fenetre->Infos().NombreLignesAffichees() == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    else
        FPeriode = PeriodeImpCourriersEnvoyes(fenetre->TextePeriode(), fenetre->Infos().DateDebut,
                                              fenetre->Infos().DateFin);
}

TFicheImpSMSEnvoyes::~TFicheImpSMSEnvoyes() = default;

void TFicheImpSMSEnvoyes::PreparerImpression()
{
    // Same three fixed rows as the letters: two for the period, one for the titles.
    Rapport().LignesFixes = 3;
    Rapport().ImprimeNomBaseEnTete = false;
}

std::vector<TLigneImpSMSEnvoye> TFicheImpSMSEnvoyes::DisposerLignes(uint32_t)
{
    // The window is read here, after construction, so it must still exist when the rows are laid
    // out. The form does not own it; a null one gives an empty list.
    return FFenetre != nullptr ? LignesImpSMSEnvoyes(FFenetre->Infos()) : std::vector<TLigneImpSMSEnvoye>{};
}

void TFicheImpSMSEnvoyes::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    std::vector<int32_t> poids;
    for (size_t c : FColonnes)
        poids.push_back(ColonnesImpSMSEnvoyes[c].Poids);
    // The callback holds this, so the columns must not be drawn once the form is destroyed.
    AjouterColonnes(
        bande, LargeursPonderees(Rapport().LargeurImprimable, poids),
        [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t rang, const TEtatLigne& etat) {
            DessinerCellule(b, canevas, rect, ligne, rang, etat);
        },
        true);
}

void TFicheImpSMSEnvoyes::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne,
                                          size_t rang, const TEtatLigne& etat) const
{
    namespace C = ColonneSMSEnvoye;
    namespace B = BorduresBande;
    // N depends on grouping, so the spans below are computed from it and not from a fixed number
    // of columns.
    const int32_t N = int32_t(FColonnes.size()), position = int32_t(rang) + 1;
    const size_t colonne = FColonnes[rang];
    if (etat.LigneFixe) {
        if (ligne == 0 && rang == 0)
            fice::Textes(bande, canevas, bande.RectCellules(rect, 1, N, 0, 2), FPeriode, "");
        else if (ligne == 2)
            fice::Titre(bande, canevas, rect, ColonnesImpSMSEnvoyes[colonne].Titre);
        return;
    }
    if (FCourante == nullptr)
        return;
    const TLigneImpSMSEnvoye& l = *FCourante;
    if (l.Total) {
        // The cell of rank 0 paints the total row over its full width; the others return at once
        // so as not to cover it.
        if (rang != 0)
            return;
        const QRect zone = fice::Colonnes(bande, rect, 1, N);
        // The label is drawn first because this call also paints the background; the cost is then
        // written over the same zone, right-aligned and drawn in by 4 units from the edge.
        // Swapping the two would hide the cost.
        bande.DessinerCellule(canevas, zone, QString::fromStdString(TraduireCle("FicAffSMSEnvoyesCoutTotal")),
                              fice::Gauche, B::Toutes, fice::CouleurSkin(6), true, false, clWhite, true);
        bande.AppliquerPolice(canevas, clWhite, true, false);
        TQRVCLBande::EcrireTexte(canevas, zone.adjusted(0, 0, -4, 0), QString::fromStdString(l.Cout), fice::Droite,
                                 false, "");
        return;
    }
    // Indexed by column number, not by rank, so the order here must follow that of the column
    // table. The count is at 6 and the cost at 7.
    const std::array<const std::string*, 8> textes = {&l.Date,      &l.Classe, &l.Destinataire, &l.Type,
                                                      &l.Telephone, &l.Etat,   &l.Nombre,       &l.Cout};
    const bool aDroite = colonne == C::Nombre || colonne == C::Cout;
    const uint16_t format = aDroite ? fice::Droite : fice::Gauche;
    const auto cellule = [&](const QRect& zone, TColor fond, bool gras, TColor encre) {
        bande.DessinerCellule(canevas, zone, QString::fromStdString(*textes[colonne]), format, B::Toutes, fond, gras,
                              false, encre, true);
    };
    // Levels from 4 up are plain messages with a cell in each column. Leaving here also keeps the
    // level within the four entries of Couleurs.
    if (l.Niveau >= 4) {
        cellule(rect, clWhite, false, clBlack);
        return;
    }
    // A staircase: the group's own cell runs to the column before the count and the cost, the ones before it
    // indented.
    static constexpr int32_t Couleurs[4] = {0, 6, 5, 3};
    // Level 1 gets colour 6 with white text, level 2 colour 5 and level 3 colour 3, both with
    // black text.
    const TColor fond = fice::CouleurSkin(Couleurs[l.Niveau]), encre = l.Niveau == 1 ? clWhite : clBlack;
    const size_t propre = l.Niveau - 1u; // the date, class or recipient column
    // For a level 2 row with N = 8, propre is 1: column 0 is an indent cell, column 1 spans
    // positions 2 to 6, columns 2 to 5 match no branch because that span covers them, and the
    // count and cost keep positions 7 and 8.
    if (aDroite)
        cellule(rect, fond, true, encre);
    else if (colonne == propre)
        cellule(fice::Colonnes(bande, rect, position, std::max(position, N - 2)), fond, true, encre);
    else if (colonne < propre)
        cellule(rect, fice::CouleurSkin(1), true, clSilver);
}

void InscrireFicImpCourriersEnvoyes()
{
    // Asks for the current display each time a form is created, not once at registration. Both
    // factories hold a copy of this lambda, which gives null when the hook is empty.
    const auto courante = [] {
        const auto& c = CrochetsDeFenetreGrilleZoom().FicheAffichageCourante;
        return c ? c() : nullptr;
    };
    // Each over its display when it is the current one; any other display prints nothing.
    InscrireFabriqueImpression("TFicheImpArchiveCourrier", [courante](const TDefFormImpression&) {
        return std::make_unique<TFicheImpArchiveCourrier>(dynamic_cast<TFicheArchiveCourrier*>(courante()));
    });
    // The cast gives null for any other kind of window, and the constructor accepts null, so no
    // test is needed here.
    InscrireFabriqueImpression("TFicheImpSMSEnvoyes", [courante](const TDefFormImpression&) {
        return std::make_unique<TFicheImpSMSEnvoyes>(dynamic_cast<TFicheAffSMSEnvoyes*>(courante()));
    });
}
