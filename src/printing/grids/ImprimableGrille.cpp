/*
 * Prints timetable grids into the blocks of a report page, with their footers and with numbered
 * footnotes for courses whose text does not fit their cell. DimensionnerBloc sizes a block, then
 * ImprimerElement runs Passe several times on a measuring device to find how many footnote lines
 * to reserve, and once more on the real canvas. The notes gather in FRenvois under the number of
 * the source's current grid; they are drawn under the grid, later by ImprimerRenvois, or written
 * out by RenvoisEnHtml. Whichever route outputs a grid's notes then forgets them, so what is left
 * in FRenvois is still pending.
 */
#include "printing/grids/ImprimableGrille.h"

#include "framework/base/AfficherMessage.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"
#include "printing/DessinImp.h"
#include "printing/ImpressionRapport.h"
#include "printing/MesureTexteQt.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace imprimable_grille {

// The footnotes' table of a published grid is written in US-ASCII, every other character as a reference.
constexpr int32_t PageHtmlGrille = 20127;

// A device with the page's measures on which nothing is drawn: the passes that only look for room for a
// grid's footnotes measure their texts there.
class TMoteurMesure : public QPaintEngine {
public:
    // Claiming all features makes QPainter hand operations straight to this engine instead of
    // emulating the missing ones.
    TMoteurMesure() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // QPainter stays inactive when the engine refuses to begin, and text could then not be
    // measured through it.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    // Left to the base class, text would be turned into other drawing calls, which is wasted work
    // when nothing is shown.
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }
};

// Stands in for the real device while measuring. It copies the size and resolution of its model
// once, so that fonts measured on it get the same metrics as on the page.
class TPeripheriqueMesure : public QPaintDevice {
public:
    explicit TPeripheriqueMesure(const QPaintDevice& modele)
        : FLargeur(modele.width()), FHauteur(modele.height()), FLargeurMm(modele.widthMM()),
          FHauteurMm(modele.heightMM()), FDpiX(modele.logicalDpiX()), FDpiY(modele.logicalDpiY()),
          FPhysX(modele.physicalDpiX()), FPhysY(modele.physicalDpiY())
    {
    }
    ~TPeripheriqueMesure() override = default;
    QPaintEngine* paintEngine() const override { return &FMoteur; }

protected:
    // Qt's width(), logicalDpiX() and similar getters end up here, which is why answering from the
    // copied figures is enough to imitate the model.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return FLargeur;
        case PdmHeight: return FHauteur;
        case PdmWidthMM: return FLargeurMm;
        case PdmHeightMM: return FHauteurMm;
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDpiX: return FDpiX;
        case PdmDpiY: return FDpiY;
        case PdmPhysicalDpiX: return FPhysX;
        case PdmPhysicalDpiY: return FPhysY;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this answer by the same scale factor, so returning the factor itself means a
        // ratio of 1.0; the default 0 would mean a ratio of zero.
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int FLargeur, FHauteur, FLargeurMm, FHauteurMm, FDpiX, FDpiY, FPhysX, FPhysY;
    // Mutable because paintEngine() is const yet must hand out a pointer that can be written
    // through.
    mutable TMoteurMesure FMoteur;
};

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t ArrondiGrille(long double x)
{
    return static_cast<int32_t>(std::nearbyint(x));
}

TCoinsFormatage CoinsDeFormatage(const TTaillesCoinsGrille& coins)
{
    TCoinsFormatage resultat;
    for (size_t i = 0; i < coins.size(); ++i)
        resultat[i] = {coins[i].width(), coins[i].height()};
    return resultat;
}

// The match is exact, with no tolerance, since a stored text layout is reused on the strength of
// this answer.
bool MemesCoins(const TCoinsFormatage& a, const TCoinsFormatage& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Largeur != b[i].Largeur || a[i].Hauteur != b[i].Hauteur)
            return false;
    return true;
}

// Folds the font's four attributes into the bit form that the label drawing takes as its style.
uint8_t StyleDePolice(const QFont& police)
{
    return static_cast<uint8_t>((police.bold() ? StylePoliceImp::Gras : 0) |
                                (police.italic() ? StylePoliceImp::Italique : 0) |
                                (police.underline() ? StylePoliceImp::Souligne : 0) |
                                (police.strikeOut() ? StylePoliceImp::Barre : 0));
}

// A font name from the preferences written inside a double-quoted style attribute.
std::string NomPoliceEnHtml(const std::string& nom)
{
    // An ampersand is copied unchanged, because the converted text may contain character
    // references that begin with one and would otherwise be escaped twice.
    std::string html;
    for (char c : TFragmentHtml::TexteEnHtml(nullptr, nom, PageHtmlGrille)) {
        if (c == '"')
            html += "&quot;";
        else if (c == '\'')
            html += "&#39;";
        else if (c == '<')
            html += "&lt;";
        else if (c == '>')
            html += "&gt;";
        else
            html += c;
    }
    return html;
}

} // namespace imprimable_grille

using namespace imprimable_grille;

// ---- columns ----

int32_t TColonnesImprimableGrille::PositionColonne(int32_t k)
{
    // Column 0 is the left legend, 1 to n are the cells, and the right legend follows. With a left
    // legend of 40, five cells of 20 and a right legend of 10, column 1 starts at 40, column 5 at
    // 120, columns 6 and 7 both at 140, and higher indexes give the outer edge, 150.
    const int32_t n = NbColonnes;
    if (k <= 0)
        return 0;
    if (k <= n + 1)
        return LargeurGauche + (k - 1) * LargeurCase;
    if (k == n + 2)
        return LargeurGauche + n * LargeurCase;
    return LargeurGauche + n * LargeurCase + LargeurDroite;
}

// An index outside 0 to NbColonnes, negative ones included, gets the width of the right legend.
int32_t TColonnesImprimableGrille::LargeurColonne(int32_t k)
{
    if (k == 0)
        return LargeurGauche;
    if (k >= 1 && k <= NbColonnes)
        return LargeurCase;
    return LargeurDroite;
}

// The division drops the remainder: 203 pixels less legends of 40 and 10 over 5 columns gives
// cells of 30, and 3 pixels stay unused. The count is raised to 1 first so that it cannot divide
// by zero.
void TColonnesImprimableGrille::FixerLargeur(int32_t largeur)
{
    LargeurTotale = largeur;
    if (NbColonnes <= 0)
        NbColonnes = 1;
    LargeurCase = (LargeurTotale - LargeurGauche - LargeurDroite) / NbColonnes;
}

// Works from the last total width and the current legend widths, so callers change LargeurGauche
// and LargeurDroite before calling it. A count of zero or less leaves the layout as it was.
void TColonnesImprimableGrille::Repartir(int32_t n)
{
    if (n <= 0)
        return;
    NbColonnes = n;
    LargeurCase = (LargeurTotale - LargeurGauche - LargeurDroite) / n;
}

// ---- the printable ----

TImprimableGrille::TImprimableGrille(TRapport& rapport, std::unique_ptr<TSourcesGrilles> source)
    : TImprimable(rapport), FSource(std::move(source)), FRapportGrille(rapport)
{
}

// The source may be null here, but the printing methods use it without a test, so a printable that
// is started needs one.
TImprimableGrille::~TImprimableGrille()
{
    if (FSource)
        FSource->Liberer();
    FRenvois.Vider();
}

void TImprimableGrille::AffecterOptionsGrille(std::unique_ptr<TOptionsImprimableGrille> options)
{
    // When the caller hands back the object already held, ownership is dropped from the argument;
    // assigning it would delete the very options that remain in use.
    if (options.get() == FOptionsGrille.get()) {
        (void)options.release();
        return;
    }
    FOptionsGrille = std::move(options);
}

// Puts the run back to its starting state: notes, block entries and the truncation warning from an
// earlier run must not carry over. The options must be set beforehand, because the source is
// prepared from them.
void TImprimableGrille::Commencer()
{
    TImprimable::Commencer();
    const uint32_t n = FSource->Preparer(*FOptionsGrille);
    // Pages repeated for cutting hold one grid. This is a starting value, which DimensionnerBloc
    // works out again when it sizes a grid's block.
    FNbGrillesPage = FRapportGrille.Options().NbRepetitionsPourMassicotage > 1 ? 1 : FOptionsGrille->NbGrillesMaxParPage;
    FRenvois.Vider();
    FRapportGrille.InitialiserProgression(static_cast<int32_t>(n));
    FRenvoiTronqueSignale = false;
    FMesures.clear();
    FIndiceBloc = 0;
    ViderBlocs();
}

void TImprimableGrille::Reinitialiser()
{
    FSource->Liberer();
    FRenvois.Vider();
    TImprimable::Reinitialiser();
}

void TImprimableGrille::ElementSuivant()
{
    FSource->Suivante();
}

bool TImprimableGrille::EstTermine()
{
    return FSource->Termine();
}

// Grid number 0 stands for no grid, so a real grid cannot use it.
bool TImprimableGrille::RenvoisEnAttente()
{
    return FRenvois.PremiereGrille() != 0;
}

void TImprimableGrille::LignesEntetePage(std::vector<std::string>& lignes)
{
    lignes.clear();
}

// The column count is set even when there is no footer line, because Passe later splits the
// footer's width with it.
int32_t TImprimableGrille::NombreLignesPied(TBlocImpression&, TCoursDansGrille&, int32_t& colonnes)
{
    colonnes = 1;
    return FOptionsGrille->PiedGrilles.empty() ? 0 : 1;
}

// The margin is counted once for the group, not per line: with lines of 12 and a margin of 4,
// three lines take 40 and zero lines take 0. Space is reserved and given back through this same
// function, so the two amounts cancel exactly.
int32_t TImprimableGrille::HauteurLignesCommentaire(int32_t n) const
{
    const int32_t h = n * Options().HauteurLigneCommentaire(0);
    return h > 0 ? h + Options().MargeCommentaire.EnPixels(1) : h;
}

bool TImprimableGrille::TassementGouttieres() const
{
    return FOptionsGrille->RenduGrille.AutoriserTassementGouttieres;
}

int32_t TImprimableGrille::MargesHorairesDansCours() const
{
    return FOptionsGrille->RenduGrille.MargesHorairesDansCours;
}

uint32_t TImprimableGrille::NumeroRenvoiCours(const TypeInfosCours& pieces)
{
    // The grid's list is created with its title at the first course that needs a note, so a grid
    // where everything fits has no list, and Passe relies on that to see whether notes are needed.
    const uint32_t grille = FSource->NumeroGrille();
    TRenvoisCoursGrille* r = FRenvois.RenvoisDeGrille(grille);
    if (r == nullptr)
        r = &FRenvois.CreerRenvoisGrille(grille, FSource->Titre(*FOptionsGrille, 0));
    return r->NumeroRenvoi(pieces);
}

void TImprimableGrille::ChargerOptions(const TProprietes& proprietes)
{
    TImprimable::ChargerOptions(proprietes);
    TypeValeurPropriete valeur;
    proprietes.Lire("OptionsGrille", valeur);
    // The options object must already be in place, since its own class decides which keys are
    // read.
    FOptionsGrille->Lire(*ProprietesDeValeur(valeur));
}

void TImprimableGrille::EnregistrerOptions(TProprietes& proprietes) const
{
    TImprimable::EnregistrerOptions(proprietes);
    auto ensemble = std::make_unique<TProprietes>();
    FOptionsGrille->Ecrire(*ensemble);
    // Ownership of the filled set leaves the unique_ptr here; until this point an exception in
    // Ecrire still frees it.
    proprietes.Ajouter("OptionsGrille", ValeurProprietes(ensemble.release()));
}

// ---- blocks of the page ----

void TImprimableGrille::EmpilerBloc(QSize taille, uint8_t drapeaux, uint32_t grille)
{
    // One entry per grid block, in page order, so that FIndiceBloc can later find the grid a
    // footnote block belongs to. The size is not kept per entry: the latest one serves for the
    // whole page.
    FBlocs.push_back({drapeaux, grille});
    FTailleBloc = taille;
}

void TImprimableGrille::DepilerBloc()
{
    if (!FBlocs.empty())
        FBlocs.pop_back();
}

void TImprimableGrille::ViderBlocs()
{
    FBlocs.clear();
    FTailleBloc = QSize();
}

// Counts the grids the coming page will hold by walking the source ahead, then returning to where
// it stood. With a maximum of 4 and empty grids ignored, a full, an empty and a full grid before
// the end give 2.
int32_t TImprimableGrille::CompterGrillesPage()
{
    if (EstTermine())
        return 0;
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    const uint32_t retenue = FSource->NumeroGrille();
    int32_t i = 0;
    for (;;) {
        if (!o.IgnorerGrillesVides || !GrilleVide(*FSource, o))
            ++i;
        FSource->Suivante();
        // The end is tested first, so the source is not asked about a change of resource once it
        // has run out.
        if (FSource->Termine() || (o.AutoriserSautPageAnticipe && FSource->ChangementDeRessource()))
            break;
        if (i >= o.NbGrillesMaxParPage)
            break;
    }
    // Without this return the grids just counted would be passed over and not printed.
    FSource->Atteindre(retenue);
    return i;
}

void TImprimableGrille::DimensionnerBloc(bool debutPage, bool renvois, QSize& taille, uint8_t& drapeaux)
{
    // Position of the block on its page. Footnote blocks restart from 0 as well, which pairs them
    // with the grid blocks counted the same way.
    FIndiceBloc = debutPage ? 0 : FIndiceBloc + 1;
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    if (renvois) {
        if (!Options().EstRenvoisParBloc) {
            TImprimable::DimensionnerBloc(debutPage, renvois, taille, drapeaux);
            return;
        }
        // Past the recorded grids the caller's flags stay as they came; otherwise the footnote
        // block takes the flags of its grid's block.
        if (FIndiceBloc < FNbGrillesPage && FIndiceBloc < static_cast<int32_t>(FBlocs.size()))
            drapeaux = FBlocs[static_cast<size_t>(FIndiceBloc)].Drapeaux;
        taille = FTailleBloc;
        return;
    }
    // With optimisation on, the count is made at the start of the page and kept for its other
    // blocks, so their sizes agree.
    if (!o.OptimiserNbGrillesParPage)
        FNbGrillesPage = o.NbGrillesMaxParPage;
    else if (debutPage)
        FNbGrillesPage = CompterGrillesPage();
    // A count of 0 means nothing to print, and the block is skipped.
    drapeaux = FNbGrillesPage > 0 ? DrapeauxBloc::GarderHauteur : DrapeauxBloc::Sauter;
    // A new page is asked for when the resource changes in mid-page; the first block is left out
    // because it already opens one.
    if (!debutPage && !o.AutoriserRepetitionGrilles && FSource->ChangementDeRessource() && o.AutoriserSautPageAnticipe)
        drapeaux |= DrapeauxBloc::NouvellePage;
    int32_t colonnes = 1, lignes = 1;
    FRapportGrille.Disposition(FNbGrillesPage, FRapportGrille.Options().Orientation, colonnes, lignes);
    taille = FRapportGrille.TailleBlocs(colonnes, lignes, &Options().GouttieresBlocs);
    if (Options().EstRenvoisParBloc) {
        if (debutPage)
            ViderBlocs();
        EmpilerBloc(taille, drapeaux, FSource->NumeroGrille());
    }
}

// ---- one grid ----

bool TImprimableGrille::ImprimerElement(TBlocImpression& bloc, bool)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    std::unique_ptr<TCoursDansGrille> cours = FSource->CreerCoursDansGrille(o);
    bool dessine = false;
    // An undrawn grid leaves no block entry, so that footnote blocks keep matching the drawn grids.
    struct TRetrait {
        TImprimableGrille& Grille;
        bool& Dessine;
        // Runs on each way out, exceptions included, and reads the flag through its reference, so
        // its value at that moment decides. It undoes the entry and the index step made by
        // DimensionnerBloc.
        ~TRetrait()
        {
            if (!Dessine) {
                Grille.DepilerBloc();
                --Grille.FIndiceBloc;
            }
        }
    } retrait{*this, dessine};

    // The grid must be filled before it can be tested for emptiness, and Disposer is spared for
    // one that is not printed.
    cours->Remplir(o, false);
    if (!(o.IgnorerGrillesVides && cours->EstVide())) {
        cours->Disposer(o);
        dessine = true;
        // The cache is indexed by course rank within one grid, so entries of the previous grid
        // would put its texts into this one.
        FCoursCalcules.clear();

        QPainter& reel = *bloc.Canevas;
        // A new painter starts with Qt's default font, pen and brush, so the real canvas's state
        // is copied to it before measuring.
        const QFont police = reel.font();
        const QPen stylo = reel.pen();
        const QBrush brosse = reel.brush();
        // Declared before the painter so that it is destroyed after it; a painter must not outlive
        // its device.
        TPeripheriqueMesure peripherique(*reel.device());
        QPainter mesure(&peripherique);
        auto preparer = [&](QPainter& c) {
            c.setFont(police);
            c.setPen(stylo);
            c.setBrush(brosse);
        };

        int32_t colonnesPied = 1;
        preparer(mesure);
        bloc.Canevas = &mesure;
        FEnMesure = true;
        // p is the number of footer lines, f the most footnote lines allowed under the grid, and i
        // the number being tried.
        int32_t p = 0;
        int32_t f = 0;
        int32_t i = 0;
        TEtatPasse etat = TEtatPasse::Aucun;
        try {
            bloc.HauteurUtilisee = 0;
            ImprimerTitre(bloc);
            p = NombreLignesPied(bloc, *cours, colonnesPied);
            // One grid per page allows 3 footnote lines, two grids allow 2, and more allow none,
            // in which case the notes are left for later blocks.
            if (Options().GestionRenvois == impRenvoisSousBloc)
                f = o.NbGrillesMaxParPage == 1 ? 3 : o.NbGrillesMaxParPage == 2 ? 2 : 0;
            // Footer lines come out of the same allowance: one grid with a one-line footer keeps 2
            // footnote lines.
            if (f > 0)
                f = std::max(f - p, 0);
            // The passes that look for the fewest footnote lines measure only; the one that stays is drawn.
            for (;; ++i) {
                // Say f is 2. Pass 0 finds that notes are needed, and pass 1 reserves one line; if
                // they fit, the loop ends with i at 1. If pass 2 fails as well, Passe sets f to 0
                // and the grid is drawn without reserving note lines.
                preparer(mesure);
                etat = Passe(bloc, *cours, i, f, p, colonnesPied);
                // A retry shrinks the grid and may change which courses fit, so its notes are
                // collected afresh.
                if (etat != TEtatPasse::Aucun)
                    FRenvois.Oublier(FSource->NumeroGrille());
                if (etat != TEtatPasse::Reprendre)
                    break;
                if (f == 0) {
                    // No footnote line is left: the grid is drawn as the first pass had it.
                    ++i;
                    break;
                }
            }
        } catch (...) {
            // The block belongs to the caller and the measuring painter is about to be destroyed,
            // so the real canvas goes back before the exception leaves.
            bloc.Canevas = &reel;
            FEnMesure = false;
            throw;
        }
        bloc.Canevas = &reel;
        FEnMesure = false;
        preparer(reel);
        // Whitens the block before the one pass that draws on the real canvas.
        TDessinImp::RemplirEtendu(reel, bloc.Rect.EnQRect(), 50, CouleurRGB(255, 255, 255));
        // Repeats the settled line count, now visibly, reusing the text layouts found while
        // measuring.
        etat = Passe(bloc, *cours, i, f, p, colonnesPied);
        if (etat != TEtatPasse::Aucun)
            FRenvois.Oublier(FSource->NumeroGrille());
        if (etat == TEtatPasse::Aucun)
            FRenvois.RecommencerNumeros();
        FCoursCalcules.clear();
        FSource->NoterPage(FRapportGrille.NombrePages());
    }
    // Skipped grids advance the progress too, since the total announced in Commencer comes from
    // the source before empty grids are set aside.
    FRapportGrille.Progresser();
    return dessine;
}

// Lays out one whole grid with i footnote lines reserved. Aucun means no notes under the grid,
// Fait that they were placed, and Reprendre that another count must be tried; f is set to 0 when
// the last allowed count has failed.
TImprimableGrille::TEtatPasse TImprimableGrille::Passe(TBlocImpression& bloc, TCoursDansGrille& cours, int32_t i,
                                                       int32_t& f, int32_t p, int32_t colonnesPied)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    QPainter& canevas = *bloc.Canevas;
    // The block still carries the heights of the previous pass, which would push this one down.
    bloc.HauteurReserveeBas = 0;
    bloc.HauteurUtilisee = 0;
    bloc.LignesComptees = 0;
    bloc.Colonnes = nullptr;
    ImprimerTitre(bloc);

    // With lines of 12 and a margin of 4, one footer line and two footnote lines reserve 16 + 28 =
    // 44 pixels.
    int32_t reserve = p > 0 ? HauteurLignesCommentaire(p) : 0;
    if (f > 0)
        reserve += HauteurLignesCommentaire(i);
    int32_t hauteurPied = 0, lignesPied = 1;
    // The block footer belongs to pages of a single grid without repetition; its height joins the
    // same reserve.
    if (o.NbGrillesMaxParPage == 1 && !o.AutoriserRepetitionGrilles) {
        HauteurPiedBloc(bloc, hauteurPied, lignesPied);
        if (hauteurPied > 0)
            reserve += hauteurPied;
    }
    bloc.HauteurReserveeBas = reserve;

    TCoordsUtilesGrille& coordonnees = *cours.Coordonnees();
    DessinerGrille(bloc, coordonnees);

    // Courses must come in the same order in each pass, because FIndiceCours is their key in the
    // cache of texts and layouts.
    cours.Rembobiner();
    FIndiceCours = 0;
    while (cours.Suivant()) {
        const TPositionCoursGrille pos = cours.Position();
        // A course without a place on this grid is passed over without using up a rank.
        if (pos.Colonne < 0 || pos.Ligne < 0)
            continue;
        TRectImp r;
        const auto n = static_cast<int32_t>(pos.NombreLignes);
        if (o.RenduGrille.HorairesEnLignes) {
            // Days are the columns here, shifted by one for the legend, and a course spans n rows.
            // The cell's width is shared by fractions: with 100 pixels, an offset of 0.5 and a
            // width of 0.5, the course takes the right-hand 50.
            bloc.RectPlage(pos.Ligne, pos.Colonne + 1, r, 1, n);
            // Taken before the left edge moves, since the width would otherwise shrink with it.
            const int32_t largeur = r.Largeur();
            r.Gauche += ArrondiGrille(largeur * pos.Decalage);
            r.Droite = r.Gauche + ArrondiGrille(largeur * pos.Largeur);
        } else {
            // The axes are swapped: places run across the columns and courses share the height of
            // the cell.
            bloc.RectPlage(pos.Colonne, pos.Ligne + 1, r, n, 1);
            const int32_t hauteur = r.Hauteur();
            r.Haut += ArrondiGrille(hauteur * pos.Decalage);
            r.Bas = r.Haut + ArrondiGrille(hauteur * pos.Largeur);
        }
        QPen stylo = canevas.pen();
        stylo.setWidth(1);
        canevas.setPen(stylo);
        DessinerCours(cours, canevas, r);
        ++FIndiceCours;
    }

    if (p > 0) {
        bloc.AllerEnZoneReservee();
        // The reserved zone has no hour legends, so their widths are cleared before the columns
        // are shared out again.
        FColonnes.LargeurGauche = FColonnes.LargeurDroite = 0;
        bloc.AffecterColonnes(&FColonnes);
        FColonnes.Repartir(colonnesPied);
        ImprimerPiedGrille(bloc, cours);
        // Gives back the footer's share; in the example above 28 of the 44 pixels remain for the
        // notes.
        bloc.HauteurReserveeBas -= HauteurLignesCommentaire(p);
    }

    TEtatPasse etat;
    // With f at 0 the notes stay in FRenvois, where ImprimerRenvois or RenvoisEnHtml can still
    // find them.
    if (FRenvois.RenvoisDeGrille(FSource->NumeroGrille()) == nullptr || f == 0)
        etat = TEtatPasse::Aucun;
    else if (i == 0)
        etat = TEtatPasse::Reprendre;
    else if (ImprimerRenvoisSousGrille(bloc, i))
        etat = TEtatPasse::Fait;
    else {
        // Some notes were left over. At the last allowed count, clearing f tells ImprimerElement
        // to stop trying.
        etat = TEtatPasse::Reprendre;
        if (i == f)
            f = 0;
    }
    // Footer and notes have given their shares back by now, so what remains of the reserve is the
    // block footer. A pass that will be redone does not print it.
    if (etat != TEtatPasse::Reprendre && bloc.HauteurReserveeBas > 0) {
        bloc.AllerEnZoneReservee();
        FColonnes.LargeurGauche = FColonnes.LargeurDroite = 0;
        bloc.AffecterColonnes(&FColonnes);
        FColonnes.Repartir(lignesPied);
        ImprimerPiedBloc(bloc);
    }
    return etat;
}

void TImprimableGrille::DessinerGrille(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees)
{
    if (FOptionsGrille->RenduGrille.HorairesEnLignes)
        DessinerGrilleHorairesEnLignes(bloc, coordonnees);
    else
        DessinerGrilleHorairesEnColonnes(bloc, coordonnees);
}

// Draws background, hour labels, complements and then texts, in that order because the earlier
// steps pass on the corner sizes that the text layout must work around.
void TImprimableGrille::DessinerCours(TCoursDansGrille& cours, QPainter& canevas, const TRectImp& rect)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    const QFont police = canevas.font();
    const QRect qrect = rect.EnQRect();
    TTaillesCoinsGrille coins{};
    cours.DessinerFond(canevas, qrect, o);
    if (o.HorairesAffiches == impHorairesDansCours) {
        std::string debut, fin;
        bool finDistincte = false;
        cours.LibellesHoraires(debut, fin, finDistincte);
        const QPen stylo = canevas.pen();
        const uint8_t style = StyleDePolice(canevas.font());
        const uint32_t duree = cours.DureeCourante();
        if (!debut.empty())
            cours.DessinerLibelleHoraire(canevas, qrect, coins, o, duree, style, 0, CouleurRGB(255, 255, 255), 0,
                                         QString::fromStdString(debut));
        if (!fin.empty()) {
            if (finDistincte) {
                cours.DessinerLibelleHoraire(canevas, qrect, coins, o, duree, style, 0, CouleurRGB(255, 255, 255), 2,
                                             QString::fromStdString(fin));
            } else {
                // The end is the start of the place after the course: written in that cell's corner.
                const auto d = static_cast<int32_t>(std::max<uint32_t>(duree, 1));
                // The neighbouring cell has the size of one place: a course of 4 places and 80
                // pixels high gives a cell 20 high starting at its lower edge.
                QRect suivante;
                if (o.RenduGrille.HorairesEnLignes)
                    suivante = QRect(rect.Gauche, rect.Bas, rect.Largeur(), rect.Hauteur() / d);
                else
                    suivante = QRect(rect.Droite, rect.Haut, rect.Largeur() / d, rect.Hauteur());
                // This label lies outside the course, so its corner sizes go to a throwaway array
                // and do not narrow the course's own text.
                TTaillesCoinsGrille brouillon{};
                cours.DessinerLibelleHoraire(canevas, suivante, brouillon, o, 0, style, 0, CouleurRGB(255, 255, 255),
                                             0, QString::fromStdString(fin));
            }
        }
        // Labels may change pen and font, and the steps that follow expect those of the caller.
        canevas.setPen(stylo);
        canevas.setFont(police);
    }
    cours.DessinerComplements(canevas, qrect, coins, o);
    canevas.setFont(police);

    // The texts and their layout are found once per grid; the passes after the first only draw them.
    if (FIndiceCours >= FCoursCalcules.size())
        FCoursCalcules.resize(FIndiceCours + 1);
    // The resize is done before this reference is taken, as growing the vector afterwards would
    // leave it dangling.
    TCoursCalcule& calcule = FCoursCalcules[FIndiceCours];
    // A separate flag, because an empty list is also a valid result and would otherwise be asked
    // for again in each pass.
    if (!calcule.TextesLus) {
        cours.Textes(o, calcule.Pieces);
        calcule.TextesLus = true;
    }
    if (!calcule.Pieces.empty()) {
        // A layout depends on the rectangle and on the corners, so both form its key. When
        // reserved lines change the course's height, a new layout is sought and kept beside the
        // older ones.
        const TCoinsFormatage coinsFormatage = CoinsDeFormatage(coins);
        TFormatteurContenu formatteur(canevas, *this, coinsFormatage, rect);
        const TCoursCalcule::TSolution* trouvee = nullptr;
        for (const auto& s : calcule.Solutions)
            if (s.Rect == rect && MemesCoins(s.Coins, coinsFormatage))
                trouvee = &s;
        if (trouvee == nullptr) {
            TCoursCalcule::TSolution s{rect, coinsFormatage, {}};
            formatteur.ChercherSolution(calcule.Pieces, Options().Police.TailleMinEnPixels(), s.Solution);
            calcule.Solutions.push_back(std::move(s));
            // The pointer is taken after the insertion, which may move the elements.
            trouvee = &calcule.Solutions.back();
        }
        // A height of 0 means no layout was found down to the smallest font size; the course then
        // gets a mark in place of its text.
        if (trouvee->Solution.Hauteur > 0) {
            formatteur.DessinerSolution(calcule.Pieces, trouvee->Solution);
        } else {
            // Number 0 is passed when footnotes are turned off. Otherwise asking for the number
            // also records the note, in measuring passes too, and that is how Passe learns that
            // lines are needed.
            uint32_t numero = 0;
            if (Options().GestionRenvois != impRenvoisAucun)
                numero = NumeroRenvoiCours(calcule.Pieces);
            formatteur.DessinerMarqueRenvoi(numero);
        }
    }
    canevas.setFont(police);
}

// ---- footnotes ----

bool TImprimableGrille::ImprimerRenvoisSousGrille(TBlocImpression& bloc, int32_t n)
{
    // Answers whether the grid's notes all fit in n lines; with no line to use the answer is no,
    // and with no notes it is yes.
    if (n <= 0)
        return false;
    TRenvoisCoursGrille* r = FRenvois.RenvoisDeGrille(FSource->NumeroGrille());
    if (r == nullptr)
        return true;
    QPainter& canevas = *bloc.Canevas;
    bloc.AllerEnZoneReservee();
    FColonnes.LargeurGauche = FColonnes.LargeurDroite = 0;
    bloc.AffecterColonnes(&FColonnes);
    FColonnes.Repartir(1);
    // A margin-high row is stepped over first, matching the single margin counted by
    // HauteurLignesCommentaire; the line height is then set for the notes.
    bloc.HauteurLigne = std::max(Options().MargeCommentaire.EnPixels(1), 1);
    bloc.AvancerLignes(1, false);
    bloc.HauteurLigne = Options().HauteurLigneCommentaire(0);

    TRenvoisCoursGrille::TypeArrayNumerosRenvois numeros;
    r->Numeros(numeros);
    const TPoliceImpression& police = Options().PoliceCommentaire;
    const QFont ancienne = canevas.font();
    QFont espace = ancienne;
    espace.setFamily(QString::fromStdString(police.Nom));
    espace.setPixelSize(std::max(1, police.TailleEnPixels(0)));
    // Notes follow one another on a line, separated by one space measured in the comment font.
    const int32_t largeurEspace = QFontMetrics(espace, canevas.device()).horizontalAdvance(QStringLiteral(" "));

    bool tout = true;
    int32_t x = 0, ligne = 0;
    TRectImp cellule;
    bloc.RectCellule(0, 1, cellule);
    for (uint32_t numero : numeros) {
        const int32_t w = r->LargeurRenvoi(numero, canevas, police);
        // In a cell 200 wide with a space of 4, notes of 90, 90 and 50 start at 0 and 94; the
        // third would start at 188 and end at 238, so it begins the next line.
        if (x + w >= cellule.Largeur()) {
            ++ligne;
            // Lines count from 0, so reaching n means the reserved ones are used up.
            if (ligne >= n) {
                tout = false;
                break;
            }
            x = 0;
            bloc.RectCellule(ligne, 1, cellule);
        }
        TRectImp ici = cellule;
        ici.Gauche += x;
        r->DessinerRenvoiEnLigne(numero, canevas, police, ici);
        x += largeurEspace + w;
    }
    canevas.setFont(ancienne);
    // Given back even when notes are left over, so that the block footer's share is what remains.
    bloc.HauteurReserveeBas -= HauteurLignesCommentaire(n);
    return tout;
}

// Fills a block with pending notes. With tousLesRenvois it goes from grid to grid until none is
// left or the room ends; otherwise it treats the one grid recorded for this block. Notes that do
// not fit stay in FRenvois with the rank to resume from.
void TImprimableGrille::ImprimerRenvois(TBlocImpression& bloc, bool tousLesRenvois)
{
    QPainter& canevas = *bloc.Canevas;
    const TPoliceImpression& police = Options().Police;
    bloc.AffecterColonnes(&FColonnes);
    QFont f = canevas.font();
    f.setFamily(QString::fromStdString(police.Nom));
    f.setPixelSize(std::max(1, police.TailleEnPixels(0)));
    canevas.setFont(f);
    // The left column is made as wide as the text of the highest number, so the notes line up.
    std::string numeroMax;
    FRenvois.TexteNumeroMax(numeroMax);
    FColonnes.LargeurGauche = canevas.fontMetrics().horizontalAdvance(QString::fromStdString(numeroMax));
    // The texts take the whole width after the numbers, whatever the last grid's right legend took.
    FColonnes.LargeurDroite = 0;
    FixerHauteurLignePolice(bloc, 1);
    FColonnes.Repartir(1);
    int32_t ligne = 0, premiere = 0;
    const int32_t max = bloc.NombreLignesRestantes();

    for (bool premierTour = true; tousLesRenvois || premierTour; premierTour = false) {
        if (FRenvois.PremiereGrille() == 0)
            return;
        // Leaves an empty line between two grids.
        if (ligne > 0)
            ++ligne;
        uint32_t g = 0;
        if (tousLesRenvois)
            g = FRenvois.PremiereGrille();
        else if (FIndiceBloc >= 0 && FIndiceBloc < static_cast<int32_t>(FBlocs.size()))
            g = FBlocs[static_cast<size_t>(FIndiceBloc)].Grille;
        else
            return;
        TRenvoisCoursGrille* r = FRenvois.RenvoisDeGrille(g);
        if (r == nullptr)
            continue;
        TRenvoisCoursGrille::TypeArrayNumerosRenvois numeros;
        r->Numeros(numeros);
        // NumeroReprise counts from 1 and may be 0 when nothing was interrupted; above 1 the
        // heading is drawn as a continuation.
        auto k = static_cast<int32_t>(std::max<uint32_t>(r->NumeroReprise, 1));
        const bool suite = k > 1;
        const int32_t hH = r->NombreLignesEntete(bloc, suite);
        const int32_t hF = k <= static_cast<int32_t>(numeros.size())
                               ? r->NombreLignesRenvoi(numeros[static_cast<size_t>(k - 1)], bloc, police, hH + ligne + 1)
                               : 0;
        // The heading must not stand without its first note. With 20 lines, 15 used, a heading of
        // 2 and a note of 4, 22 are needed, so the block ends here.
        if (max < hH + ligne + hF + 1) {
            // An empty block would hold them (7 lines in that example), so the notes wait for the
            // next one.
            if (max >= hH + hF + 1) {
                r->NumeroReprise = static_cast<uint32_t>(k);
                return;
            }
            // Even an empty block is too small and the note will be cut. The user is asked once
            // per run, and answering yes stops the printing through an exception.
            if (!FRenvoiTronqueSignale) {
                const int32_t reponse =
                    AfficherMessage(true,
                                    TraduireCle("ImpressionMecanismeMessageAvertRenvoiTronque") + "\r\n" +
                                        TraduireCle("ImpressionMecanismeMessageAvertInterruption"),
                                    std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1);
                if (reponse == ResultatMessage::Oui)
                    throw EExceptionImpressionInterruption("Interruption impression utilisateur");
                FRenvoiTronqueSignale = true;
            }
            // Not even the heading can fit in a block of this size, so the notes are dropped
            // instead of staying pending.
            if (max < hH) {
                FRenvois.Oublier(g);
                return;
            }
        }
        r->DessinerEntete(bloc, ligne, suite);
        ++ligne;
        if (premiere == 0)
            premiere = ligne;
        for (; k <= static_cast<int32_t>(numeros.size()); ++k) {
            const uint32_t numero = numeros[static_cast<size_t>(k - 1)];
            const int32_t m = r->NombreLignesRenvoi(numero, bloc, police, ligne);
            // The first note of the block is drawn whatever its height, so that each block makes
            // progress; later ones wait when they would reach the end.
            if (ligne > premiere && ligne + m >= max) {
                r->NumeroReprise = static_cast<uint32_t>(k);
                return;
            }
            r->DessinerRenvoi(numero, bloc, police, ligne);
            ++ligne;
        }
        // Forgetting a finished grid is also what moves PremiereGrille on to the next one and
        // finally ends the loop.
        FRenvois.Oublier(g);
    }
}

void TImprimableGrille::RenvoisEnHtml(const std::vector<uint32_t>& grilles, bool avecTitres, std::string& html)
{
    html.clear();
    if (grilles.empty())
        return;
    const std::string nl = "\r\n";
    const std::string table = "<table style=\"font-family:" + NomPoliceEnHtml(Options().Police.Nom) +
                              ";font-size:" + std::to_string(Options().Police.TailleSouhaitee) + "px\">";
    html = nl + table;
    bool contribue = false;
    // Walks all numbers from the first to the last entry, not just the listed ones, so the list
    // must be in ascending order; numbers without notes are passed over.
    for (uint32_t g = grilles.front(); g <= grilles.back(); ++g) {
        TRenvoisCoursGrille* r = FRenvois.RenvoisDeGrille(g);
        if (r == nullptr)
            continue;
        TRenvoisCoursGrille::TypeArrayNumerosRenvois numeros;
        r->Numeros(numeros);
        if (numeros.empty())
            continue;
        contribue = true;
        if (avecTitres)
            html += nl + "<tr><td>" + nl + "<font style=\"font-weight:bold; \">" + nl +
                    TFragmentHtml::TexteEnHtml(nullptr, r->Titre, PageHtmlGrille) + nl + "</font>" + nl + "</td></tr>";
        html += nl + "<tr><td>" + nl + table + nl;
        for (uint32_t numero : numeros)
            r->RenvoiEnHtml(numero, html);
        html += nl + "</td></tr></table>";
        // Once written the notes are gone, so a second call for the same grids does not return
        // them again.
        FRenvois.Oublier(g);
    }
    // The outer table was opened before it was known whether there were notes; without them the
    // caller gets an empty string.
    if (!contribue)
        html.clear();
    else
        html += nl + "</table>";
}

// ---- page heading and grid footer ----

void TImprimableGrille::ImprimerEntetePage(TBlocImpression& bloc, QPoint& origine, QSize& taille)
{
    std::vector<std::string> lignes;
    LignesEntetePage(lignes);
    // LignesEntetePage as defined here gives no lines, so origin and size then stay as they were.
    if (lignes.empty() || bloc.Canevas == nullptr)
        return;
    QPainter& canevas = *bloc.Canevas;
    bloc.HauteurUtilisee = 0;
    FColonnes.LargeurGauche = FColonnes.LargeurDroite = 0;
    bloc.AffecterColonnes(&FColonnes);
    FColonnes.Repartir(1);
    bloc.HauteurLigne = Options().HauteurLigne(0);
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    QFont f = TMesureTexteQt::PoliceStylee(ancienne, std::max(1, Options().Police.TailleEnPixels(0)), 0);
    f.setFamily(QString::fromStdString(Options().Police.Nom));
    canevas.setFont(f);
    canevas.setPen(QColor(Qt::black));
    for (size_t i = 0; i < lignes.size(); ++i) {
        TRectImp r;
        bloc.RectCellule(static_cast<int32_t>(i), 1, r);
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahGauche, QString::fromStdString(lignes[i]));
    }
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
    bloc.AvancerLignes(static_cast<int32_t>(lignes.size()), false);
    // One more row, as high as the comment margin, separates the heading from the grids.
    bloc.HauteurLigne = std::max(Options().MargeCommentaire.EnPixels(1), 1);
    bloc.AvancerLignes(1, false);
    // The origin goes down by as much as the height shrinks, so the bottom edge stays put: two
    // lines of 14 and a margin of 4 turn 100 and 700 into 132 and 668.
    origine.setY(origine.y() + bloc.HauteurUtilisee);
    taille.setHeight(taille.height() - bloc.HauteurUtilisee);
}

// Expects the block to be in its reserved zone with the columns already shared out, as Passe
// arranges.
void TImprimableGrille::ImprimerPiedGrille(TBlocImpression& bloc, TCoursDansGrille&)
{
    QPainter& canevas = *bloc.Canevas;
    // A margin row and then one line, the same height that HauteurLignesCommentaire(1) reserved.
    bloc.HauteurLigne = std::max(Options().MargeCommentaire.EnPixels(1), 1);
    bloc.AvancerLignes(1, false);
    bloc.HauteurLigne = Options().HauteurLigneCommentaire(0);
    TRectImp r;
    bloc.RectCellule(0, 1, r);
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    QFont f = TMesureTexteQt::PoliceStylee(ancienne, std::max(1, Options().PoliceCommentaire.TailleEnPixels(0)),
                                           StylePoliceImp::Gras);
    f.setFamily(QString::fromStdString(Options().PoliceCommentaire.Nom));
    canevas.setFont(f);
    canevas.setPen(QColor(Qt::black));
    TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                            TDessinImp::ahDroite, QString::fromStdString(FOptionsGrille->PiedGrilles));
    // The notes and the block footer drawn next start from the canvas's own font and pen.
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
}
