/*
 * Prints the service summary as a grid with a row per subject and, for each class, a sub-column
 * per kind of hours it has. The form measures a sample text, turns it into a page geometry, has
 * the model laid out as a flat list of lines, then draws each line cell by cell. Layout comes
 * before the columns are defined, because it stores the geometry they are built from. The first
 * entry of a class carries the number of sub-columns the class spans, and the drawing relies on it
 * to find where classes start and to frame them.
 */
#include "forecast/ui/FicImpPreparationRecapitulatifServiceClasse.h"

#include "forecast/ui/ImpressionsPrevision.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/preparation/WinAffPreparationRecapitulatifServiceClasse.h"

#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <functional>
#include <cmath>

namespace fic_imp_preparation_recapitulatif_service_classe {

namespace G = GenreLigneRecapitulatifImp;
namespace R = GenreRecapitulatifServiceClasse;

// The kinds of a class in their printed order, each with its GenreDuree.
struct TGenreImp {
    uint8_t Bit;
    int32_t GenreDuree;
};
// The title, kind and subject lines all take their sub-columns in the order of this table, which
// is what keeps them aligned. The order is not that of the GenreDuree numbers (0, 2, 1).
constexpr TGenreImp OrdreGenres[] = {{R::Classe, 0}, {R::Reduite, 2}, {R::Dedoublee, 1}};

// Keeps the kinds whose bit is set in the mask; the result is empty when none is.
std::vector<TGenreImp> GenresDeClasse(uint8_t genres)
{
    std::vector<TGenreImp> g;
    for (const TGenreImp& k : OrdreGenres)
        if (genres & k.Bit)
            g.push_back(k);
    return g;
}

// A class without any kind still takes one sub-column, so that its name has a place.
uint32_t SousColonnes(uint8_t genres) { return std::max<uint32_t>(1, uint32_t(GenresDeClasse(genres).size())); }

TParametresFicheImpListe Parametres()
{
    // The two header lines and a subject.
    TParametresFicheImpListe p =
        ParametresImpPrevision("FicImpPreparationRecapitulatifServiceClasseTitreFenetre",
                               "FicImpPreparationRecapitulatifServiceClasseTitrePage", 400, 3);
    p.Largeur = 560;
    return p;
}

} // namespace fic_imp_preparation_recapitulatif_service_classe
namespace fiprsc = fic_imp_preparation_recapitulatif_service_classe;

// Splits the printable width into a subject column and a whole number of equal sub-columns. With a
// unit of 100, a width of 1000 gives a subject column of 400 and 6 sub-columns.
TGeometrieRecapitulatif GeometrieRecapitulatif(double largeur, double unite)
{
    TGeometrieRecapitulatif g;
    // Keeps the division below away from zero.
    unite = std::max(unite, 1e-9);
    g.PremiereColonne = 4 * unite;
    const double n = std::trunc((largeur - g.PremiereColonne) / unite);
    // Three sub-columns are the minimum because a class can have three kinds, so the widest class
    // fits on a page. The subject column pays for it: with a unit of 100 and a width of 600, n is
    // 2, so 3 sub-columns are kept and the subject column shrinks to 300.
    if (n < 3) {
        g.Unites = 3;
        g.PremiereColonne = std::max(0.0, largeur - 3 * unite);
    } else {
        g.Unites = uint32_t(n);
    }
    return g;
}

std::vector<TLigneImpRecapitulatif> ConstruireImpressionRecapitulatif(
    TInfosAffichagePreparationRecapitulatifServiceClasse& modele, uint32_t unites, uint32_t R, bool avecInactifs,
    const TTextesImpRecapitulatif& textes)
{
    namespace G = GenreLigneRecapitulatifImp;
    using L = TLigneImpRecapitulatif;
    // The build moves the model's current class, subject and cell; the position saved here is put
    // back once the lines are done.
    const auto pointeurs = modele.SauverPointeurs();
    const uint32_t classes = modele.NombreClasses();
    // Pages of classes: as many as their sub-columns allow, one at least.
    std::vector<std::pair<uint32_t, uint32_t>> pages;
    for (uint32_t debut = 0; debut < classes;) {
        uint32_t fin = debut, largeur = 0;
        // The first class of a page is taken whatever its width, otherwise a class wider than the
        // page would loop for ever. With 6 units and classes of 3, 2 and 2 sub-columns, the first
        // two share a page (5) and the third, which would make 7, opens the next.
        while (fin < classes && (fin == debut || largeur + fiprsc::SousColonnes(modele.Genres(fin)) <= unites))
            largeur += fiprsc::SousColonnes(modele.Genres(fin++));
        pages.emplace_back(debut, fin);
        debut = fin;
    }
    // The entries of one class on one line, `remplir` giving each its text and state.
    const auto entrees = [&](L& ligne, uint32_t classe, const std::function<void(TInfosDureeService&)>& remplir) {
        const std::vector<fiprsc::TGenreImp> genres = fiprsc::GenresDeClasse(modele.Genres(classe));
        const size_t premiere = ligne.Colonnes.size();
        // An empty entry holds the place of a class without kinds; `remplir` is not called for it.
        if (genres.empty())
            ligne.Colonnes.emplace_back();
        for (const fiprsc::TGenreImp& g : genres) {
            TInfosDureeService e;
            e.GenreDuree = g.GenreDuree;
            remplir(e);
            ligne.Colonnes.push_back(std::move(e));
        }
        // Only the first entry of the class receives the span; it is found by index because the
        // vector may have been reallocated while growing.
        ligne.Colonnes[premiere].Largeur = int32_t(std::max<size_t>(1, genres.size()));
    };
    // Two lines of each page go to the headers, the rest to subjects, with at least one subject so
    // that the loop advances. For R = 30, a block is 28 subjects.
    const uint32_t bloc = std::max<uint32_t>(1, R > 2 ? R - 2 : 1);
    TPaginationListe<L> lignes(R, [] { return L{}; });
    for (uint32_t b = 0; b < modele.NombreMatieres(); b += bloc) {
        const uint32_t finBloc = std::min(modele.NombreMatieres(), b + bloc);
        // A block of subjects is printed over all the class pages before the next block starts, so
        // the pages of one block can be laid side by side.
        for (const auto& [debut, fin] : pages) {
            lignes.NouvellePage();
            L titre{.Genre = G::Titre, .Texte = textes.Titre};
            L genres{.Genre = G::Genres};
            for (uint32_t c = debut; c < fin; ++c) {
                modele.PositionnerSurClasse(c);
                const std::string nom = modele.NomClasse();
                const size_t premiere = titre.Colonnes.size();
                entrees(titre, c, [&](TInfosDureeService& e) { e.Texte = nom; });
                // A class without any kind of hours is named over its one empty sub-column all the same.
                titre.Colonnes[premiere].Texte = nom;
                entrees(genres, c, [&](TInfosDureeService& e) {
                    e.Texte = e.GenreDuree == 0 ? textes.Classe : e.GenreDuree == 2 ? textes.Reduit : textes.Dedouble;
                });
            }
            lignes.Lignes().push_back(std::move(titre));
            lignes.Lignes().push_back(std::move(genres));
            for (uint32_t m = b; m < finBloc; ++m) {
                modele.PositionnerSurMatiere(m);
                L matiere{.Genre = G::Matiere, .Texte = modele.LibelleMatiere(), .Suffixe = modele.SuffixeModalite()};
                for (uint32_t c = debut; c < fin; ++c)
                    entrees(matiere, c, [&](TInfosDureeService& e) {
                        // A subject without a service in this class leaves the text empty, but the
                        // entry stays so that the following classes keep their columns.
                        if (!modele.PositionnerSurCase(m, c))
                            return;
                        // The state is recorded even when the text is withheld, since the drawing
                        // picks the text colour from it.
                        e.Actif = modele.Actif();
                        if (e.Actif || avecInactifs)
                            e.Texte = e.GenreDuree == 0   ? modele.TexteDureeClasse()
                                      : e.GenreDuree == 2 ? modele.TexteDureeReduite()
                                                          : modele.TexteDureeDedoublee();
                    });
                lignes.Lignes().push_back(std::move(matiere));
            }
        }
    }
    modele.RestaurerPointeurs(pointeurs);
    return std::move(lignes.Lignes());
}

// ---- the form ----

TFicheImpPreparationRecapitulatifServiceClasse::TFicheImpPreparationRecapitulatifServiceClasse(QWidget* owner)
    : TFicheImpLignesAvecOptions(fiprsc::Parametres(), "CadreRecapitulatifServiceClasse", 42, owner),
      FModele(std::make_unique<TInfosAffichagePreparationRecapitulatifServiceClasse>(NiveauPreparation))
{
    if (FModele->NombreMatieres() == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    FCadre.Agencer(false, 42);
    FServiceInactif = FCadre.Ajouter(FCadre.Contenu(), "CBServiceInactif", 10, 18,
                                     "FicImpPreparationRecapitulatifServiceClasseServiceInactif", "AvecServiceInactif",
                                     true, FAvecServiceInactif);
}

TFicheImpPreparationRecapitulatifServiceClasse::~TFicheImpPreparationRecapitulatifServiceClasse() = default;

void TFicheImpPreparationRecapitulatifServiceClasse::PreparerImpression()
{
    // The width of this sample becomes the width of one sub-column, its blanks leaving a margin
    // around the hours.
    Rapport().TexteMesure = "  99H99  ";
}

std::vector<TLigneImpRecapitulatif> TFicheImpPreparationRecapitulatifServiceClasse::DisposerLignes(uint32_t R)
{
    const TQRVCLReport& r = Rapport();
    // Both widths are multiplied by the same 10, so the number of sub-columns depends only on
    // their ratio. The unit and geometry are kept in fields for DefinirColonnes.
    FUnite = std::max(1.0, r.LargeurTexteMesure * 10);
    FGeometrie = GeometrieRecapitulatif(r.LargeurImprimable * 10, FUnite);
    const TTextesImpRecapitulatif textes{TraduireCle("FicAffPreparationRecapitulatifServiceClasseTitreListe"),
                                         TraduireCle("FicAffPreparationRecapitulatifServiceClasseClasse"),
                                         TraduireCle("FicAffPreparationRecapitulatifServiceClasseReduit"),
                                         TraduireCle("FicAffPreparationRecapitulatifServiceClasseDed")};
    return ConstruireImpressionRecapitulatif(*FModele, FGeometrie.Unites, R, FAvecServiceInactif, textes);
}

void TFicheImpPreparationRecapitulatifServiceClasse::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    if (FLignes.empty())
        return;
    // Every page has the same columns, the subject's then one per unit; those the classes of a
    // page don't fill stay blank.
    std::vector<double> largeurs(FGeometrie.Unites + 1, FUnite);
    largeurs[0] = FGeometrie.PremiereColonne;
    AjouterColonnes(bande, largeurs, std::bind_front(&TFicheImpPreparationRecapitulatifServiceClasse::DessinerCellule, this));
}

void TFicheImpPreparationRecapitulatifServiceClasse::DessinerCellule(TQRVCLBande& bande, QPainter& canevas,
                                                                     const QRect& rect, uint32_t ligne, size_t colonne,
                                                                     const TEtatLigne&)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneRecapitulatifImp;
    const TLigneImpRecapitulatif& l = *FCourante;
    const uint16_t centre = F::Centre | F::CentreVertical | F::LigneSeule;
    const uint16_t droite = F::Droite | F::CentreVertical | F::LigneSeule;
    const auto texte = [](const std::string& t) { return QString::fromStdString(t); };
    if (colonne == 0) {
        // The title cell is two lines high and so covers the kinds line too, which is why that
        // line draws nothing in this column.
        if (l.Genre == G::Titre) {
            bande.DessinerCellule(canevas, bande.RectCellules(rect, 1, 1, int32_t(ligne), 2), texte(l.Texte), centre,
                                  B::Toutes, clSilver, true, false, clBlack, true);
        } else if (l.Genre == G::Matiere) {
            bande.DessinerCellule(canevas, rect, QString(), centre, B::Toutes, clWhite, false, false, clBlack, true);
            bande.AppliquerPolice(canevas, clBlack, false, false);
            // The room for the suffix is a fixed width, measured after the font is set, so that
            // suffixes line up from row to row whatever their text.
            const int32_t suffixe = canevas.fontMetrics().horizontalAdvance(QStringLiteral(" (X) "));
            const int32_t i = canevas.fontMetrics().horizontalAdvance(QLatin1Char('i'));
            TQRVCLBande::EcrireTexte(canevas, rect.adjusted(i, 0, -suffixe, 0), texte(l.Texte),
                                     F::Gauche | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
            // QRect::right() is the last pixel inside, hence the + 1: for a cell from 0 to 99 and
            // a suffix of 20, the suffix takes 80 to 99 and the label stops at 79.
            TQRVCLBande::EcrireTexte(canevas, QRect(rect.right() - suffixe + 1, rect.top(), suffixe, rect.height()),
                                     texte(l.Suffixe), droite, true, QStringLiteral("."));
        }
        return;
    }
    const size_t k = colonne - 1;
    if (l.Genre == G::Blanche || k >= l.Colonnes.size())
        return;
    const TInfosDureeService& e = l.Colonnes[k];
    // RectCellules counts columns from 1 while `colonne` counts from 0. For column 4 with a span
    // of 2, the rectangle covers cells 5 to 6. It stands for the whole class only when this entry
    // is the class's first.
    const int32_t c = int32_t(colonne) + 1;
    const QRect classe = bande.RectCellules(rect, c, c + std::max(1, e.Largeur) - 1, int32_t(ligne), 1);
    // Is this sub-column the first of its class?
    bool premiere = false;
    // Jumps from class to class by their spans: with spans of 3 then 2, j takes 0, 3 and 5, so k =
    // 3 starts a class and k = 4 does not.
    for (size_t j = 0; j <= k; j += size_t(std::max(1, l.Colonnes[j].Largeur)))
        if (j == k)
            premiere = true;
    if (l.Genre == G::Titre) {
        // The first sub-column draws the name across the whole class; the others draw nothing, so
        // they don't cover it.
        if (premiere)
            bande.DessinerCellule(canevas, classe, texte(e.Texte), centre, B::Toutes, clSilver, true, false, clBlack,
                                  true);
        return;
    }
    // Grey is for the hours of inactive services only; the kinds line is always black.
    const bool actif = l.Genre != G::Matiere || e.Actif;
    bande.DessinerCellule(canevas, rect, texte(e.Texte), droite, 0, clWhite, l.Genre == G::Matiere && e.GenreDuree == 0,
                          false, actif ? clBlack : TColor(0x808080), true);
    // The sub-cells are drawn without borders, and one frame then goes round the whole class.
    if (premiere)
        TQRVCLBande::TracerBordures(canevas, classe, B::Toutes, clBlack);
}

void InscrireFicheImpPreparationRecapitulatifServiceClasse()
{
    // Registers the form under its class name; each call of the factory builds a new form and
    // ignores the definition it receives.
    InscrireFabriqueImpression("TFicheImpPreparationRecapitulatifServiceClasse", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpPreparationRecapitulatifServiceClasse>();
    });
}
