/*
 * Lays out and draws the cost table, cutting the levels into blocks of as many columns as the page
 * can hold. The form's constructor computes FDonnees once; DisposerLignes derives the column count
 * from the page width and has TConstructeur produce one flat list of lines, where a page starts at
 * each multiple of R. DefinirColonnes calls the same width function to create the columns, so that
 * cell k of a line falls in the k-th column after the fixed ones. Both steps must therefore see
 * the same printable width and font size. DessinerCellule then reads only the current line and its
 * cells.
 */
#include "forecast/ui/FicImpCoutStructurePRV.h"

#include "forecast/ui/FicCoutStructurePRV.h"
#include "forecast/ui/ImpressionsPrevision.h"

#include "controls/lists/QxSkinListe.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace fic_imp_cout_structure_prv {

// Widths in tenths of a millimetre for an 8-point font; LargeursColonnesCout scales them by size /
// 8. Together they take 350, or 35 mm, at that size.
constexpr double LargeursFixes[3] = {30, 260, 60};
constexpr double LargeurNiveau = 144;

TParametresFicheImpListe Parametres()
{
    // A level-names line and a subject line.
    return ParametresImpPrevision("FicImpCoutStructurePRVBarTitreFenetre", "FicCoutStructurePRVTitre", 351, 2);
}

// Used for the cells during the layout and for their labels during the drawing, so both ends of a
// line get the same colour.
TColor CouleurCelluleCout(bool noirEtBlanc)
{
    return noirEtBlanc ? TColor(0x808080) : TQxSkinListe::JeuCouleursListeParDefaut().Couleurs[6];
}

// Builds the lines in print order. The position in the page is never stored: it is Lignes.size() %
// R, so every line, blank ones included, must go through Lignes. An instance serves once, since
// Construire moves the list out.
class TConstructeur {
public:
    // R is a divisor and K - 1 is unsigned: a zero would divide by zero in the first case and wrap
    // to a huge count in the second, hence the minimum of 1 for both.
    TConstructeur(const TDonneesCoutStructure& d, uint32_t R, uint32_t K, bool noirEtBlanc)
        : D(d), R(std::max<uint32_t>(1, R)), K(std::max<uint32_t>(1, K)), Cout(CouleurCelluleCout(noirEtBlanc))
    {
    }

    std::vector<TLigneImpCout> Construire()
    {
        const size_t niveaux = D.Niveaux.size();
        size_t premier = 0;
        // The first block gives one column to the total. With 10 levels and K = 4 the blocks hold
        // levels 0-2, 3-6 and 7-9. With K = 1 the first block has the total alone. The test on
        // `bloc` lets the first block run even without a level.
        for (uint32_t bloc = 1; premier < niveaux || bloc == 1; ++bloc) {
            const size_t nombre = bloc == 1 ? K - 1 : K;
            Bloc = bloc;
            Premier = premier;
            Dernier = std::min(niveaux, premier + nombre);
            AjouterEntetesCout(true);
            AjouterTotauxCout();
            for (size_t m = 0; m < D.Matieres.size(); ++m) {
                // A rank of 0 marks a sub-family heading, which asks for two lines so that it is
                // not cut from its first subject.
                VerifierSautDePageCout(D.Matieres[m].RangMatiere == 0 ? 2 : 1);
                AjouterLigneMatiereCout(m);
            }
            premier = Dernier;
            // Padding is added only when another block follows, so the last page gets no blank
            // lines at its end.
            if (premier < niveaux)
                CompleterPageCout();
            if (nombre == 0 && bloc > 1)
                break;
        }
        return std::move(Lignes);
    }

private:
    bool Total() const { return Bloc == 1; }

    // Moves the "just after the header" flag along: the line made after a level-names line
    // receives it. The method must be called once per line and in output order, or the flag would
    // land on another line.
    TLigneImpCout Ligne(uint8_t genre, const std::string& libelle)
    {
        TLigneImpCout l;
        l.Bloc = Bloc;
        l.Genre = genre;
        l.Libelle = libelle;
        l.PremiereApresEntete = Apres;
        Apres = genre == GenreLigneCout::Niveaux;
        return l;
    }

    // Adds one line of figures. `texte` gives the figure of a level, while the total comes
    // ready-made because it is not a sum for every line, as with the mean size.
    void Statistique(const char* cle, const std::string& total, std::string (*texte)(const TLigneNiveauCout&),
                     uint8_t genre)
    {
        TLigneImpCout l = Ligne(genre, TraduireCle(cle));
        if (Total())
            l.Cellules.push_back({total, Cout, clWhite, true});
        for (size_t n = Premier; n < Dernier; ++n)
            l.Cellules.push_back({texte(D.Niveaux[n]), Cout, clWhite, true});
        Lignes.push_back(std::move(l));
    }

    // `statistiques` is true at the start of a block; on a continuation page only the level names
    // are repeated.
    void AjouterEntetesCout(bool statistiques)
    {
        TLigneImpCout l = Ligne(GenreLigneCout::Niveaux, TraduireCle("FicCoutStructurePRVNiveau"));
        if (Total())
            l.Cellules.push_back({TraduireCle("FicCoutStructurePRVTotal"), Cout, clWhite, true});
        for (size_t n = Premier; n < Dernier; ++n)
            l.Cellules.push_back({TexteLibelleNiveauCout(D.Niveaux[n]), clSilver, clBlack, true});
        Lignes.push_back(std::move(l));
        if (!statistiques)
            return;
        Statistique("FicCoutStructurePRVNbEleves", TexteTotalEleves(D), TexteNombreElevesNiveau,
                    GenreLigneCout::Statistiques);
        Statistique("FicCoutStructurePRVNbClasses", TexteTotalClasses(D), TexteNombreClassesNiveau,
                    GenreLigneCout::Statistiques);
        Statistique("FicCoutStructurePRVEffMoy", TexteEffectifMoyenGeneral(D), TexteEffectifMoyenNiveau,
                    GenreLigneCout::Statistiques);
    }

    void AjouterTotauxCout()
    {
        Statistique("FicCoutStructurePRVTotalHeures", TexteTotalHeuresCout(D), TexteTotalHeuresNiveau,
                    GenreLigneCout::Totaux);
        Statistique("FicCoutStructurePRVHPE", TexteHPEGeneral(D), TexteHPENiveau, GenreLigneCout::Totaux);
    }

    // Adds nothing when the count is already a multiple of R, so a full page is not followed by a
    // blank one.
    void CompleterPageCout()
    {
        while (Lignes.size() % R != 0)
            Lignes.push_back(Ligne(GenreLigneCout::Blanche, std::string()));
    }

    // A sub-family heading (n = 2) keeps with the line after it.
    void VerifierSautDePageCout(uint32_t n)
    {
        // A page that has just been filled, or just opened, first receives its level names.
        if (Lignes.size() % R == 0)
            AjouterEntetesCout(false);
        // With R = 40, a subject line is accepted at position 38 but not at 39, and a heading at
        // 37 but not at 38. The last test is needed for very short pages: without it, a page
        // holding only its header would be completed again for each line.
        if (Lignes.size() % R + n >= R && Lignes.size() % R > 1) {
            CompleterPageCout();
            AjouterEntetesCout(false);
        }
    }

    void AjouterLigneMatiereCout(size_t m)
    {
        const TLigneMatiereCout& matiere = D.Matieres[m];
        TLigneImpCout l = Ligne(GenreLigneCout::Matiere, std::string());
        if (matiere.RangMatiere == 0) {
            l.Libelle = TexteSousFamilleCout(D, matiere);
            l.TitreSousFamille = true;
        } else {
            l.LibelleMatiere = TexteMatiereCout(matiere);
            l.Modalite = TexteModaliteCout(matiere);
            // Needs both a chosen family and a sub-family rank; a negative rank means that the
            // subject belongs to none. Headings keep the default false, so they are bold like the
            // subjects outside the family.
            l.DansFamille = D.Famille != 0 && matiere.RangSousFamille >= 0;
        }
        const bool gras = !l.DansFamille;
        if (Total())
            l.Cellules.push_back({TexteTotalHeuresMatiere(matiere), Cout, clWhite, gras});
        for (size_t n = Premier; n < Dernier; ++n)
            l.Cellules.push_back({TexteHeuresCellule(D, m, n), clWhite, clBlack, gras});
        Lignes.push_back(std::move(l));
    }

    // Held by reference: the data must outlive the builder.
    const TDonneesCoutStructure& D;
    const uint32_t R, K;
    const TColor Cout;
    uint32_t Bloc = 1;
    size_t Premier = 0, Dernier = 0;
    bool Apres = false;
    std::vector<TLigneImpCout> Lignes;
};

} // namespace fic_imp_cout_structure_prv
namespace ficsp = fic_imp_cout_structure_prv;

std::vector<TLigneImpCout> DisposerLignesCout(const TDonneesCoutStructure& donnees, uint32_t R, uint32_t K,
                                              bool noirEtBlanc)
{
    return ficsp::TConstructeur(donnees, R, K, noirEtBlanc).Construire();
}

// For W = 1900 at 8 points, 1550 remains after the fixed columns, and 1550 / 144 gives K = 10:
// thirteen widths are returned and `fixes` is 3. The result need not fill W; here 110 is left
// over.
std::vector<double> LargeursColonnesCout(double W, int32_t taille, uint32_t& fixes)
{
    const double s = taille / 8.0;
    double L = 0;
    for (double l : ficsp::LargeursFixes)
        L += l * s;
    std::vector<double> largeurs;
    fixes = 0;
    if (W > L) {
        for (double l : ficsp::LargeursFixes)
            largeurs.push_back(l * s);
        fixes = 3;
    }
    const double niveau = ficsp::LargeurNiveau * s;
    const uint32_t K = uint32_t(std::clamp(std::trunc((W - L) / niveau), 1.0, double(MaxColonnesNiveauxCout)));
    double pris = L;
    for (uint32_t k = 0; k < K; ++k) {
        // The last column shrinks to the space left. With W = 400, K is raised from 0 to 1 and
        // that column gets 50 instead of 144.
        const double l = std::min(niveau, W - pris);
        if (l <= 0)
            break;
        largeurs.push_back(l);
        pris += l;
    }
    return largeurs;
}

uint32_t ColonnesNiveauxCout(double W, int32_t taille)
{
    uint32_t fixes = 0;
    const size_t n = LargeursColonnesCout(W, taille, fixes).size();
    // The width list can be empty on a very narrow page, hence the minimum.
    return std::max<uint32_t>(1, uint32_t(n) - fixes);
}

TFicheImpCoutStructurePRV::TFicheImpCoutStructurePRV(QWidget* owner)
    : TFicheImpLignesDisposees(ficsp::Parametres(), owner)
{
    // This is a reference, so the filter acts on the shared choice itself, not on a copy. The
    // levels and the family must both be set in FDonnees before the calculation that reads them.
    std::vector<uint32_t>& choisis = NiveauxChoisis();
    FiltrerNiveauxChoisis(choisis);
    FDonnees.NiveauxChoisis = choisis;
    FDonnees.Famille = FamilleCoutStructure();
    CalculerCoutStructure(FDonnees);
    // Tested here because the builder would still return header lines for empty data.
    if (FDonnees.Niveaux.empty() || FDonnees.Matieres.empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpCoutStructurePRV::~TFicheImpCoutStructurePRV() = default;

void TFicheImpCoutStructurePRV::PreparerImpression()
{
    // No fixed lines: the headers change from block to block, so TConstructeur inserts them among
    // the ordinary lines.
    Rapport().LignesFixes = 0;
}

std::vector<TLigneImpCout> TFicheImpCoutStructurePRV::DisposerLignes(uint32_t R)
{
    // The printable width is in millimetres and the column widths in tenths, hence the factor of
    // 10.
    return DisposerLignesCout(FDonnees, R,
                              ColonnesNiveauxCout(Rapport().LargeurImprimable * 10, Rapport().PoliceTaille),
                              NoirEtBlanc());
}

void TFicheImpCoutStructurePRV::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    uint32_t fixes = 0;
    const std::vector<double> largeurs =
        LargeursColonnesCout(Rapport().LargeurImprimable * 10, Rapport().PoliceTaille, fixes);
    // `fixes` is captured by value because the callback runs after this method has returned.
    AjouterColonnesNumerotees(bande, largeurs,
                              [this, fixes](TQRVCLBande& b, uint32_t, TEtatLigne& etat, QPainter& canevas, QRect& r,
                                            int32_t colonne) {
                                  if (etat.LigneLue && FCourante != nullptr)
                                      DessinerCellule(b, etat, canevas, r, colonne, fixes);
                              });
}

// Relies on the callback in DefinirColonnes having checked that FCourante is not null.
void TFicheImpCoutStructurePRV::DessinerCellule(TQRVCLBande& bande, const TEtatLigne&, QPainter& canevas,
                                                const QRect& rect, int32_t colonne, uint32_t fixes)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    const TLigneImpCout& l = *FCourante;
    if (l.Genre == GenreLigneCout::Blanche)
        return;
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const uint16_t droite = F::Droite | F::CentreVertical | F::LigneSeule;
    const TColor cout = ficsp::CouleurCelluleCout(NoirEtBlanc());
    if (colonne <= int32_t(fixes)) {
        const auto sur = [&](int32_t premiere, int32_t derniere) {
            return bande.RectCellules(rect, premiere, derniere, 0);
        };
        // Names, statistics and totals have one label merged over the three fixed columns, drawn
        // by column 1.
        if (l.Genre != GenreLigneCout::Matiere) {
            if (colonne == 1) {
                const bool niveaux = l.Genre == GenreLigneCout::Niveaux;
                bande.DessinerCellule(canevas, sur(1, 3), QString::fromStdString(l.Libelle), gauche, B::Toutes,
                                      niveaux ? clSilver : cout, true, false, niveaux ? clBlack : clWhite, true);
            }
            return;
        }
        // There is no bottom border: the lines below draw only the sides of column 1, so the
        // silver strip runs on from the heading.
        if (l.TitreSousFamille) {
            if (colonne == 1)
                bande.DessinerCellule(canevas, sur(1, 3), QString::fromStdString(l.Libelle), gauche,
                                      B::Haut | B::Droite | B::Gauche, clSilver, true, false, clBlack, true);
            return;
        }
        // The label has no right border and the modality no left one, so the two look like a
        // single cell.
        if (!l.DansFamille) {
            if (colonne == 1)
                bande.DessinerCellule(canevas, sur(1, 2), QString::fromStdString(l.LibelleMatiere), gauche,
                                      B::Haut | B::Bas | B::Gauche, clSilver, true, false, clBlack, true);
            else if (colonne == 3)
                bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Modalite), droite,
                                      B::Haut | B::Droite | B::Bas, clSilver, true, false, clBlack, true);
            return;
        }
        // The strip gets a top border only right after a page header, where no heading closes it
        // from above.
        if (colonne == 1)
            bande.DessinerCellule(canevas, rect, QString(), gauche,
                                  uint8_t(B::Gauche | B::Droite | (l.PremiereApresEntete ? B::Haut : 0)), clSilver,
                                  false, false, clBlack, true);
        else
            bande.DessinerCellule(canevas, rect, QString::fromStdString(colonne == 2 ? l.LibelleMatiere : l.Modalite),
                                  colonne == 2 ? gauche : droite, B::Toutes, clWhite, false, false, clBlack, true);
        return;
    }
    // A level column past the block's last level stays empty.
    const size_t k = size_t(colonne - 1 - int32_t(fixes));
    // With three fixed columns, column 4 gives k = 0: the total in the first block, the block's
    // first level in the others.
    if (k >= l.Cellules.size())
        return;
    const TCelluleImpCout& c = l.Cellules[k];
    bande.DessinerCellule(canevas, rect, QString::fromStdString(c.Texte),
                          l.Genre == GenreLigneCout::Niveaux ? uint16_t(F::Centre | F::CentreVertical | F::LigneSeule)
                                                             : droite,
                          B::Toutes, c.Fond, c.Gras, false, c.Encre, true);
}

void InscrireFicheImpCoutStructurePRV()
{
    // Registers the form by name; each call builds a new one, which recomputes the cost from the
    // current choice.
    InscrireFabriqueImpression("TFicheImpCoutStructurePRV", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpCoutStructurePRV>();
    });
}
