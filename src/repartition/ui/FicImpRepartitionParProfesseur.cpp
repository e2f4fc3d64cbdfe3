/*
 * Turns the rows of a services table into numbered print lines laid out by page, then draws them
 * cell by cell on the report's band. DisposerLignes picks the table, the one on screen or one
 * rebuilt from the list's saved state, and the build function arranges it for pages of N lines.
 * DefinirColonnes sets eight columns whose callback draws a title, or a cell of the line in
 * FCourante. Texts are cut while the lines are built, so the drawing code writes them as they
 * stand. On a header line column 1 has to be drawn first, because it paints the band that column 3
 * writes on.
 */
#include "repartition/ui/FicImpRepartitionParProfesseur.h"

#include "repartition/ui/ListeServicesRepartition.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxSkinListe.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "repartition/WinServiceRepartition.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace fic_imp_repartition_professeur {

namespace G = GenreLigneServicesImp;

constexpr const char* Suite = "  (suite)";
constexpr size_t LongueurGroupe = 50, LongueurEntete = 100;

TLigneImpRepartitionProfesseur Ligne(uint8_t genre)
{
    TLigneImpRepartitionProfesseur l;
    l.GenreLigne = genre;
    return l;
}

// Cut to its field, "  (suite)" kept within it.
std::string AvecSuite(const std::string& texte, size_t longueur)
{
    // The length must be at least that of the suffix, since the subtraction is unsigned; the
    // callers pass 50 and 100. The suffix is plain ASCII, so its byte count is also its character
    // count.
    const std::string s = Suite;
    return PremiersCaracteres(texte, longueur - s.size()) + s;
}


TLigneImpRepartitionProfesseur LigneService(const TTableLignesServices& table, const TLigneServiceRepart& s)
{
    namespace C = ColonneServices;
    TLigneImpRepartitionProfesseur l = Ligne(G::Service);
    l.TexteDiscipline = PremiersCaracteres(table.Texte(s, C::Discipline), 15);
    l.TexteMatiere = PremiersCaracteres(table.Texte(s, C::Matiere), 30);
    l.TexteClasses = PremiersCaracteres(table.Texte(s, C::Classe), 16);
    l.TexteProfSouhaite = PremiersCaracteres(table.Texte(s, C::ProfSouhaite), 50);
    l.TexteProfPropose = PremiersCaracteres(table.Texte(s, C::ProfPropose), 50);
    l.TexteDuree = PremiersCaracteres(table.Texte(s, C::Duree), 10);
    l.EstPere = s.EstPere;
    l.SansProfDeLaDiscipline = s.SansProfDeLaDiscipline;
    l.EtatService = s.EtatService;
    return l;
}

// The picture of a service's lock cell; none when neither locked nor failed.
const char* ImageVerrou(const TLigneImpRepartitionProfesseur& l)
{
    if (!l.EstPere)
        return nullptr;
    if (l.EtatService == EtatServiceRepartition::VerrouilleRepart)
        return "VerrouRouge";
    return l.EtatService == EtatServiceRepartition::EnEchecRepart ? "VerrouVert" : nullptr;
}

} // namespace fic_imp_repartition_professeur
namespace firp = fic_imp_repartition_professeur;

std::vector<TLigneImpRepartitionProfesseur> ConstruireImpressionRepartitionParProfesseur(const TTableLignesServices& table,
                                                                                         uint32_t N)
{
    namespace G = GenreLigneServicesImp;
    // Nothing to print: the engine says so.
    if (table.NombreVisibles() == 0)
        return {};
    TPaginationListe<TLigneImpRepartitionProfesseur> pages(N, [] { return firp::Ligne(G::Vide); });
    // A capacity only: 100 rows on pages of 40 reserve 100 + 2 + 2 = 104 lines. The divisor is
    // raised to 1 so that N = 0 does not divide by zero.
    pages.Lignes().reserve(table.NombreVisibles() + table.NombreVisibles() / std::max<uint32_t>(N, 1) + 2);
    // The header of the group running, the row about to be printed, and the header line to make.
    std::string entete;
    // Set before each Ajouter, because that call may open a page and ask for the header of the row
    // about to go on it.
    const TLigneServiceRepart* suivante = nullptr;
    TLigneImpRepartitionProfesseur nouvelle;
    // True from the moment a cumulative row is read until its header has been handed out, which
    // keeps a header from being printed twice.
    bool nouvelleEntete = false;
    // Captures by reference, so that it sees the header, row and flag of the moment it is called.
    // With suite false it yields the pending header once, then nothing; with suite true it makes a
    // recall line.
    const auto entetes = [&](bool suite) {
        if (!suite) {
            if (!nouvelleEntete)
                return std::vector<TLigneImpRepartitionProfesseur>{};
            nouvelleEntete = false;
            return std::vector<TLigneImpRepartitionProfesseur>{nouvelle};
        }
        // At the top of a page: the group of the row that opens it.
        TLigneImpRepartitionProfesseur l = firp::Ligne(G::Entete);
        const std::string groupe = table.Texte(*suivante, table.Colonne);
        // When there is a group value it alone carries the suffix, and the total line stays whole
        // beside it; without one the total line takes the suffix itself.
        if (!groupe.empty()) {
            l.TexteGroupe = firp::AvecSuite(groupe, firp::LongueurGroupe);
            l.TexteEntete = entete;
        } else {
            l.TexteEntete = firp::AvecSuite(entete, firp::LongueurEntete);
        }
        return std::vector<TLigneImpRepartitionProfesseur>{l};
    };
    // Continuation headers also when the list shows no cumulative line.
    pages.PoursuivreBloc(entetes);
    for (size_t rang = 0; rang < table.NombreVisibles(); ++rang) {
        const TLigneServiceRepart& s = table.Ligne(rang);
        if (!s.Cumul()) {
            suivante = &s;
            pages.Ajouter(firp::LigneService(table, s));
            continue;
        }
        // A header alone at the foot of a page: a closing line there, the header on the next page.
        if (pages.LignesSurPage() != 0 && pages.LignesSurPage() + 1 >= N)
            pages.Lignes().push_back(firp::Ligne(G::Fermeture));
        // With N = 40 and 39 lines on the page, 39 + 1 >= 40 has just put a closing line in the
        // last place, so this header opens the next page. It is only prepared here; the lambda
        // hands it out.
        entete = PremiersCaracteres(table.TexteCumul(s), firp::LongueurEntete);
        nouvelle = firp::Ligne(G::Entete);
        nouvelle.TexteGroupe = PremiersCaracteres(table.Texte(s, table.Colonne), firp::LongueurGroupe);
        nouvelle.TexteEntete = entete;
        nouvelleEntete = true;
        pages.PoursuivreBloc(entetes);
    }
    pages.TerminerBloc();
    // The table closed, but not by a page of its own: a full page's last row has its bottom border.
    if (pages.LignesSurPage() != 0)
        pages.Lignes().push_back(firp::Ligne(G::Fermeture));
    // Numbered last, so that headers, closing lines and fill lines are counted along with the
    // rows.
    std::vector<TLigneImpRepartitionProfesseur>& lignes = pages.Lignes();
    for (size_t i = 0; i < lignes.size(); ++i)
        lignes[i].NumeroLigne = uint32_t(i + 1);
    // The name is a reference to the pager's vector, not a local object, so without the move the
    // return would copy the lines.
    return std::move(lignes);
}

std::vector<double> LargeursImpRepartitionProfesseur(double W, double r)
{
    // The two picture columns take 1.2 r each and the text columns share the rest by weights that
    // add up to 550. For W = 1900 and r = 50, k = (1900 - 120) / 550, about 3.24, which gives
    // about 324 for a weight of 100, 162 for the weight of 50 and 60 for each picture. A width
    // under 2.4 r leaves the text columns at zero rather than negative.
    const double k = std::max(0.0, W - 2.4 * r) / 550;
    return {100 * k, 1.2 * r, 50 * k, 100 * k, 100 * k, 100 * k, 100 * k, 1.2 * r};
}

// ---- the form ----

TFicheImpRepartitionParProfesseur::TFicheImpRepartitionParProfesseur(QWidget* owner)
    : TFicheImpLignesDisposees(
          ParametresLignesDisposeesSansChoix("FicImpRepartitionParProfesseurImpression", "FicImpRepartitionParProfesseur"), owner)
{
    if (NombreDeProfesseurs() <= 1)
        Texte = TraduireCle("WinImpressionAucuneDonneeNaEteSaisie");
}

TFicheImpRepartitionParProfesseur::~TFicheImpRepartitionParProfesseur() = default;

std::vector<TLigneImpRepartitionProfesseur> TFicheImpRepartitionParProfesseur::DisposerLignes(uint32_t N)
{
    // The list of the display shown, as it stands; else the list the display would show.
    if (const TListeServicesRepartition* liste = ListeServicesRepartition())
        return ConstruireImpressionRepartitionParProfesseur(liste->Table(), N);
    // The grouping column, the cumulative choice and the unfolded services are put on the fresh
    // table before Reconstruire runs, so the print follows the list's last state.
    const TEtatListeServices& e = EtatListeServices();
    TTableLignesServices table;
    table.Colonne = e.ColonneDeRegroupement;
    table.LignesCumul = e.LignesCumulAffichees;
    table.Deployes = e.ServicesDeployes;
    table.Reconstruire(true);
    return ConstruireImpressionRepartitionParProfesseur(table, N);
}

void TFicheImpRepartitionParProfesseur::DefinirColonnes(TQRVCLBande& bande)
{
    // Emptied first, so that a second call does not add the eight columns twice.
    bande.ViderColonnes();
    const TQRVCLReport& r = Rapport();
    // The pictures' columns from the row height.
    AjouterColonnes(
        bande, LargeursImpRepartitionProfesseur(r.LargeurImprimable * 10, r.HauteurLigne * 10),
        [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t, size_t colonne, const TEtatLigne& etat) {
            if (etat.LigneFixe)
                DessinerTitre(b, canevas, rect, int32_t(colonne) + 1);
            else
                DessinerCellule(b, canevas, rect, int32_t(colonne) + 1, etat.DerniereLignePage);
        },
        true);
}

void TFicheImpRepartitionParProfesseur::DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                      int32_t colonne)
{
    namespace F = FormatTexteBande;
    static const char* const cles[] = {"FicAffRepartitionParProfesseurDiscipline",
                                       "FicAffRepartitionParProfesseurFacultative",
                                       "FicAffRepartitionParProfesseurBesoins",
                                       "FicAffRepartitionParProfesseurTitreMatieres",
                                       "FicAffRepartitionParProfesseurClasse",
                                       "FicAffRepartitionParProfesseurProfSouhaite",
                                       "FicAffRepartitionParProfesseurProfPropose"};
    // The lock column has a picture for its title and no entry in cles; returning here keeps
    // colonne - 1 within the seven keys.
    if (colonne == 8) {
        bande.PeindreFond(canevas, rect, clSilver, true);
        QRect carre = rect;
        TQRVCLReport::CarreCentre(carre, 0.9);
        Rapport().DessinerImage(canevas, carre, ImageRessource("VerrouRouge"), clSilver);
        TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
        return;
    }
    bande.DessinerCellule(canevas, rect, QString::fromStdString(TraduireCle(cles[colonne - 1])),
                          F::Centre | F::CentreVertical | F::LigneSeule, BorduresBande::Toutes, clSilver, true, false,
                          clBlack, true);
}

void TFicheImpRepartitionParProfesseur::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                        int32_t colonne, bool finDePage)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneServicesImp;
    // FCourante must point at the line being printed when a cell is drawn. The same line is seen
    // once per column.
    const TLigneImpRepartitionProfesseur& l = *FCourante;
    const auto texte = [](const std::string& t) { return QString::fromStdString(t); };
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    switch (l.GenreLigne) {
    case G::Entete:
        // Two columns draw for the whole row: column 1 lays the band over columns 1 to 8, column 3
        // adds the total line without a background, and the others draw nothing that would cover
        // them.
        if (colonne == 1) {
            // The band across the table, the group's value over the first two columns, else the total line.
            const QRect bandeau = bande.RectCellules(rect, 1, 8, 0);
            bande.DessinerCellule(canevas, bandeau, QString(), gauche, B::Toutes, TQxSkinListe::CouleurPremierSkin(5),
                                  true, false, clBlack, true);
            const bool groupe = !l.TexteGroupe.empty();
            bande.AppliquerPolice(canevas, clBlack, true, false);
            TQRVCLBande::EcrireTexte(canevas, groupe ? bande.RectCellules(rect, 1, 2, 0) : bandeau,
                                     texte(groupe ? l.TexteGroupe : l.TexteEntete), gauche, true, QStringLiteral("."));
        } else if (colonne == 3 && !l.TexteGroupe.empty()) {
            bande.AppliquerPolice(canevas, clBlack, true, false);
            TQRVCLBande::EcrireTexte(canevas, bande.RectCellules(rect, 3, 8, 0), texte(l.TexteEntete), gauche, true,
                                     QStringLiteral("."));
        }
        return;
    case G::Fermeture:
        // The top border of this otherwise empty line is the bottom edge of the table above it,
        // drawn once across the eight columns.
        if (colonne == 1)
            TQRVCLBande::TracerBordures(canevas, bande.RectCellules(rect, 1, 8, 0), B::Haut, clBlack);
        return;
    case G::Service:
        break;
    default:
        return;
    }
    switch (colonne) {
    case 1: {
        // The discipline in a box set in, so that a group's rows stand under its father.
        TQRVCLBande::TracerBordures(canevas, rect, uint8_t(B::Gauche | B::Droite | (finDePage ? B::Bas : 0)), clBlack);
        // Set in by a tenth of the width, 20 on a cell 200 wide. The outer frame has side edges
        // only, so the rows of a group run together, and gets its bottom edge on the last line of
        // a page.
        const QRect boite = rect.adjusted(rect.width() / 10, 0, 0, 0);
        bande.DessinerCellule(canevas, boite, texte(l.TexteDiscipline), gauche, B::Toutes, clWhite, false, false,
                              clBlack, true);
        return;
    }
    case 2:
    case 8: {
        bande.PeindreFond(canevas, rect, clWhite, true);
        // A father row shows the green tick unless SansProfDeLaDiscipline is set; null leaves a
        // framed, empty cell.
        const char* image = colonne == 8                                  ? firp::ImageVerrou(l)
                            : l.EstPere && !l.SansProfDeLaDiscipline ? "CocheVerte"
                                                                       : nullptr;
        if (image != nullptr) {
            QRect carre = rect;
            TQRVCLReport::CarreCentre(carre, 0.9);
            Rapport().DessinerImage(canevas, carre, ImageRessource(image), clWhite);
        }
        TQRVCLBande::TracerBordures(canevas, rect, B::Toutes, clBlack);
        return;
    }
    case 3:
        bande.DessinerCellule(canevas, rect, texte(l.TexteDuree), F::Droite | F::CentreVertical | F::LigneSeule,
                              B::Toutes, clWhite, false, false, clBlack, true);
        return;
    default: {
        // Columns 1, 2, 3 and 8 have returned above, so columns 4 to 7 give an index from 0 to 3.
        const std::string* const textes[] = {&l.TexteMatiere, &l.TexteClasses, &l.TexteProfSouhaite,
                                             &l.TexteProfPropose};
        bande.DessinerCellule(canevas, rect, texte(*textes[colonne - 4]), gauche, B::Toutes, clWhite, false, false,
                              clBlack, true);
    }
    }
}

void InscrireFicheImpRepartitionParProfesseur()
{
    InscrireFabriqueImpression("TFicheImpRepartitionParProfesseur", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpRepartitionParProfesseur>();
    });
}
