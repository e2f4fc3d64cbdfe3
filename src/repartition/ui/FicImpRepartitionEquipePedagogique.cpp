/*
 * Prints the teaching team of each chosen class as a titled block of lines closed by a total.
 * ClassesImprimees chooses the classes, ClasseImpEquipe turns each team into texts, and
 * ConstruireImpressionEquipePedagogique spreads the blocks over pages of N lines. Titles, column
 * titles, totals and blank lines are all ordinary lines told apart by GenreLigne, on which
 * DessinerCellule bases its drawing. The order in which the lines are laid out therefore matters
 * to the drawing, a title being painted over the blank line placed after it.
 */
#include "repartition/ui/FicImpRepartitionEquipePedagogique.h"

#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"

#include "controls/lists/QxSkinListe.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace fic_imp_repartition_equipe {

// Counted in characters, the continuation mark included.
constexpr size_t LongueurTitre = 50;
constexpr const char* Suite = "  (suite)";

// A line of the given kind with its other fields at their defaults.
TLigneImpEquipePedagogique Ligne(uint8_t genre)
{
    TLigneImpEquipePedagogique l;
    l.GenreLigne = genre;
    return l;
}

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpRepartitionEquipePedagogiqueImpression";
    p.CleTitrePage = "FicImpRepartitionEquipePedagogique";
    p.CleCadreOptions = "WinImpressionDisposition";
    p.CleUnBlocParPage = "FicImpAbsencesClassesCoursNonAssuresUneClasseParPage";
    p.OptionUnBlocParPage = "BUneClasseParPage";
    p.AvecPeriode = false;
    p.LignesDisposees = true;
    // The title's two lines, the column titles, a team line and the total.
    p.LignesMinimum = 5;
    p.Largeur = 553;
    p.Hauteur = 447;
    return p;
}

// The classes of the list filled with those options, in the print's sort order.
std::vector<uint32_t> ClassesListees(uint16_t options)
{
    TypeContenuListeClasses contenu;
    std::vector<uint32_t> classes;
    {
        // The class numbers are copied into the result before the content is freed below, so
        // nothing returned depends on it. The guard covers both the filling and the reading.
        GardePointeursClasses garde;
        RemplirContenuListeClasses(contenu, EtatTriListes().TriClassesImpression, options);
        classes = ClassesAffichees(contenu);
    }
    LibererContenuListeClasses(contenu);
    return classes;
}

std::vector<uint32_t> ClassesExtraites()
{
    namespace O = OptionsListeClasses;
    return ClassesListees(O::Extraites);
}

} // namespace fic_imp_repartition_equipe
namespace fire = fic_imp_repartition_equipe;

std::string TitreImpEquipe(const std::string& titre, bool suite)
{
    if (!suite)
        return PremiersCaracteres(titre, fire::LongueurTitre);
    const std::string s = fire::Suite;
    // The title gives up the room the mark needs: 50 less 9 leaves 41 characters, and the whole is
    // again at most 50. The mark being plain ASCII, its size in bytes is also its number of
    // characters.
    return PremiersCaracteres(titre, fire::LongueurTitre - s.size()) + s;
}

std::vector<TLigneImpEquipePedagogique> ConstruireImpressionEquipePedagogique(const std::vector<TClasseImpEquipe>& classes,
                                                                             uint32_t N, bool uneClasseParPage)
{
    namespace G = GenreLigneEquipeImp;
    // The function given to the pager supplies the blank line it can use as filler.
    TPaginationListe<TLigneImpEquipePedagogique> pages(N, [] { return fire::Ligne(G::Vide); });
    for (const TClasseImpEquipe& classe : classes) {
        // With N = 40, a class of 35 lines makes 39 with its titles and total and is asked to stay
        // together; one of 36 makes 40 and is left to be split if need be. An empty class prints
        // nothing, not even its title.
        const uint32_t n = uint32_t(classe.Lignes.size());
        if (n == 0)
            continue;
        // Its title's three lines and its total with it: kept on one page when that is smaller than a page.
        if (n + 4 < N)
            pages.GarderEnsemble(n + 4);
        // Three lines of titles need at least a fourth under them, or they would stand alone at
        // the foot of the page. The first test avoids turning a page that is still empty.
        if (pages.LignesSurPage() != 0 && pages.PlaceRestante() <= 3)
            pages.NouvellePage();
        // The block's heading is given as a function because its title depends on whether the
        // class starts here or continues. The blank line must come straight after the title, which
        // is drawn two lines high.
        pages.PoursuivreBloc([&](bool suite) {
            TLigneImpEquipePedagogique titre = fire::Ligne(G::Titre);
            titre.Titre = TitreImpEquipe(classe.Titre, suite);
            return std::vector<TLigneImpEquipePedagogique>{titre, fire::Ligne(G::Vide), fire::Ligne(G::TitresColonnes)};
        });
        // Taken by copy since the classes are const, then moved into the pager. The kind is
        // forced, so the caller's value has no effect.
        for (TLigneImpEquipePedagogique l : classe.Lignes) {
            l.GenreLigne = G::Equipe;
            pages.Ajouter(std::move(l));
        }
        // Added before TerminerBloc, as the total still belongs to the class's block.
        TLigneImpEquipePedagogique total = fire::Ligne(G::Total);
        total.Total = classe.Total;
        pages.Ajouter(std::move(total));
        pages.TerminerBloc();
        // Otherwise a blank line separates this class from the next, except on an empty page,
        // which would then begin with it.
        if (uneClasseParPage)
            pages.NouvellePage();
        else if (pages.LignesSurPage() != 0)
            pages.Ajouter(fire::Ligne(G::Vide));
    }
    std::vector<TLigneImpEquipePedagogique>& lignes = pages.Lignes();
    // Numbered once the paging is over, so that titles and blank lines count too.
    for (size_t i = 0; i < lignes.size(); ++i)
        lignes[i].NumeroLigne = uint32_t(i + 1);
    // The move is needed: lignes is a reference into the local pager, and returning it plainly
    // would copy the whole vector.
    return std::move(lignes);
}

TClasseImpEquipe ClasseImpEquipe(uint32_t classe)
{
    TClasseImpEquipe c;
    c.Titre = NomClasse(classe) + " (" + TexteEffectifClasse(classe) + " élèves) " + LibelleNiveauClasse(classe);
    TEquipePedagogique equipe;
    ConstruireEquipePedagogique(classe, equipe);
    CalculerClesEquipePedagogique(equipe);
    for (const TLigneEquipePedagogique& l : equipe.Lignes) {
        TLigneImpEquipePedagogique ligne;
        ligne.GenreLigne = GenreLigneEquipeImp::Equipe;
        ligne.Matiere = TexteMatiereEquipe(l);
        ligne.ME = TexteModaliteEquipe(l);
        ligne.Enseignant = TexteEnseignantEquipe(l);
        ligne.Discipline = TexteDisciplineEquipe(l, true);
        ligne.Heures = TexteHeuresEquipe(l);
        // Drives the white subject background and, in black and white, the italics in
        // DessinerCellule.
        ligne.Marquee = l.Groupe;
        // A line without a service has its hours drawn with the same emphasis as titles and
        // totals.
        ligne.SansService = l.Service == 0;
        c.Lignes.push_back(std::move(ligne));
    }
    c.Total = TexteTotalEquipe(equipe);
    return c;
}

std::vector<double> LargeursImpEquipe(double W, double w)
{
    // The hours column keeps its width w and the other four share the rest in parts of 200, 30,
    // 200 and 200, 630 in all. With W = 2050 and w = 160, k is 3 and the widths are 600, 90, 600,
    // 600 and 160. When W is less than w, the four shrink to zero instead of turning negative.
    const double k = std::max(0.0, (W - w) / 630);
    return {200 * k, 30 * k, 200 * k, 200 * k, w};
}

// ---- the form ----

TFicheImpRepartitionEquipePedagogique::TFicheImpRepartitionEquipePedagogique(QWidget* owner)
    : TFicheImpLignesDisposees(fire::Parametres(), owner)
{
    // A count of one already means that no class was entered.
    if (NombreDeClasses() <= 1)
        Texte = TraduireCle("WinImpressionAucuneDonneeNaEteSaisie");
}

TFicheImpRepartitionEquipePedagogique::~TFicheImpRepartitionEquipePedagogique() = default;

void TFicheImpRepartitionEquipePedagogique::showEvent(QShowEvent* evenement)
{
    TFicheImpLignesDisposees::showEvent(evenement);
    // Every class is not a choice: the extraction stands for it.
    TQxSkinImprimante* p = Imprimante();
    p->AutoriserChoixTout(false);
    // A choice of everything left over from before would remain active though no longer offered,
    // so it is moved to the extraction. ClassesImprimees would print the extraction in that case
    // anyway.
    if (p->RessourceTout()) {
        p->SetRessourceTout(false);
        p->SetRessourceExtraction(true);
    }
}

void TFicheImpRepartitionEquipePedagogique::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(ClassesSelectionneesEquipePedagogique().size());
    extraction = int32_t(fire::ClassesExtraites().size());
    // Zero agrees with showEvent, which withdraws this choice.
    tout = 0;
}

std::vector<uint32_t> TFicheImpRepartitionEquipePedagogique::ClassesImprimees() const
{
    // Any choice other than the selection prints the extraction.
    if (!Imprimante()->RessourceSelection())
        return fire::ClassesExtraites();
    // The selection in the list's order.
    const std::vector<uint32_t> choisies = ClassesSelectionneesEquipePedagogique();
    std::vector<uint32_t> classes;
    // Walking the full list rather than the selection gives the print's sort order; a selected
    // class that the list does not hold is left out.
    for (uint32_t c : fire::ClassesListees(OptionsListeClasses::Toutes))
        if (std::find(choisies.begin(), choisies.end(), c) != choisies.end())
            classes.push_back(c);
    return classes;
}

void TFicheImpRepartitionEquipePedagogique::PreparerImpression()
{
    // With no fixed line, DefinirColonnes needs no separate title drawing.
    TQRVCLReport& r = Rapport();
    // The column titles are lines of each class.
    r.LignesFixes = 0;
    r.TexteMesure = "9999H99";
}

std::vector<TLigneImpEquipePedagogique> TFicheImpRepartitionEquipePedagogique::DisposerLignes(uint32_t N)
{
    // Each team is built in full before paging, because the pager's decisions need the number of
    // lines of a class.
    std::vector<TClasseImpEquipe> classes;
    for (uint32_t c : ClassesImprimees())
        classes.push_back(ClasseImpEquipe(c));
    return ConstruireImpressionEquipePedagogique(classes, N, UnBlocParPage());
}

void TFicheImpRepartitionEquipePedagogique::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    const TQRVCLReport& r = Rapport();
    // Both widths are scaled by ten alike; the 1 added to the measured text leaves a margin in the
    // hours column.
    AjouterColonnes(bande, LargeursImpEquipe(r.LargeurImprimable * 10, (r.LargeurTexteMesure + 1) * 10),
                    [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                           const TEtatLigne&) { DessinerCellule(b, canevas, rect, ligne, int32_t(colonne) + 1); });
}

void TFicheImpRepartitionEquipePedagogique::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                            uint32_t ligne, int32_t colonne)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneEquipeImp;
    const TLigneImpEquipePedagogique& l = *FCourante;
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const uint16_t droite = F::Droite | F::CentreVertical | F::LigneSeule;
    const auto texte = [](const std::string& t) { return QString::fromStdString(t); };
    switch (l.GenreLigne) {
    // Columns 2 to 5 draw nothing, as column 1 paints the whole rectangle. The blank line below
    // falls to the default case and leaves the title's second row intact.
    case G::Titre:
        // Across the five columns and the empty line under it.
        if (colonne == 1)
            bande.DessinerCellule(canevas, bande.RectCellules(rect, 1, 5, int32_t(ligne), 2), texte(l.Titre), gauche,
                                  B::Toutes, clWhite, true, false, clBlack, true);
        return;
    case G::TitresColonnes: {
        static const char* const cles[] = {"FicAffRepartitionEquipePedagogiqueMatiere", "FicAffRepartitionEquipePedagogiqueME",
                                           "FicAffRepartitionEquipePedagogiqueEnseignant",
                                           "FicAffRepartitionEquipePedagogiqueDiscipline",
                                           "FicAffRepartitionEquipePedagogiqueHeures"};
        // The column must lie between 1 and 5, the table holding five keys.
        bande.DessinerCellule(canevas, rect, texte(TraduireCle(cles[colonne - 1])), F::Centre | F::CentreVertical | F::LigneSeule,
                              B::Toutes, clSilver, true, false, clBlack, true);
        return;
    }
    case G::Equipe: {
        // Marked lines differ from the others by the background of their first two columns;
        // italics carry the distinction when printing in black and white.
        const bool italique = NoirEtBlanc() && l.Marquee;
        const TColor fondMatiere = l.Marquee ? clWhite : TQxSkinListe::CouleurPremierSkin(3);
        switch (colonne) {
        case 1:
            bande.DessinerCellule(canevas, rect, texte(l.Matiere), gauche, B::Toutes, fondMatiere, false, italique,
                                  clBlack, true);
            return;
        case 2:
            bande.DessinerCellule(canevas, rect, texte(l.ME), F::Centre | F::CentreVertical | F::LigneSeule, B::Toutes,
                                  fondMatiere, false, italique, clBlack, true);
            return;
        case 3:
        case 4:
            bande.DessinerCellule(canevas, rect, texte(colonne == 3 ? l.Enseignant : l.Discipline), gauche, B::Toutes,
                                  clWhite, false, italique, clBlack, true);
            return;
        default:
            bande.DessinerCellule(canevas, rect, texte(l.Heures), droite, B::Toutes, clWhite, l.SansService, italique,
                                  clBlack, true);
        }
        return;
    }
    case G::Total:
        // The total line shows its label in column 4 and its hours in column 5; columns 1 to 3
        // stay bare, without borders.
        if (colonne == 4)
            bande.DessinerCellule(canevas, rect, texte(TraduireCle("FicImpServiceProfesseurTotal") + " : "), droite,
                                  B::Toutes, TQxSkinListe::CouleurPremierSkin(6), true, false, clWhite, true);
        else if (colonne == 5)
            bande.DessinerCellule(canevas, rect, texte(l.Total), droite, B::Toutes, TQxSkinListe::CouleurPremierSkin(6),
                                  true, false, clWhite, true);
        return;
    default:
        return;
    }
}

void InscrireFicheImpRepartitionEquipePedagogique()
{
    // The caller receives ownership of a form made without an owner; the definition passed in is
    // not used.
    InscrireFabriqueImpression("TFicheImpRepartitionEquipePedagogique", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpRepartitionEquipePedagogique>();
    });
}
