/*
 * Lays out the courses of a printed grid and draws their backgrounds and hour labels. A course
 * object collects pieces (a course, a column, a first slot, a duration), then Disposer groups
 * overlapping pieces into blocks, has the coordinates work out the visible columns and rows, and
 * gives each piece a lane. Position and LibellesHoraires read that result for the current piece,
 * so they need Disposer to have run. The working buffers of both objects come from a per-thread
 * reserve and go back to it on destruction. The availability marks kept per cell and the test for
 * an empty grid are separate from that path.
 */
#include "printing/grids/ImpressionContenuGrille.h"

#include "controls/gfx/Couleurs.h"
#include "printing/DessinImp.h"
#include "printing/ImpressionOptions.h"
#include "settings/InfosBase.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

namespace contenu_grille {

// The vector must already be sorted: lower_bound finds the place, and a value already there is
// left alone. The binary searches of the coordinates rely on lists built this way.
template <class T> void AjouterTrie(std::vector<T>& ensemble, T valeur)
{
    const auto i = std::lower_bound(ensemble.begin(), ensemble.end(), valeur);
    if (i == ensemble.end() || *i != valeur)
        ensemble.insert(i, valeur);
}

// The buffers of the grids laid out before, kept for the next ones (prints run on the main thread).
template <class T> std::vector<std::unique_ptr<T>>& Reserve()
{
    // One reserve per thread, so taking and returning buffers needs no lock.
    thread_local std::vector<std::unique_ptr<T>> reserve;
    return reserve;
}

// Takes the buffers returned last, or makes new ones when the reserve is empty. They come out
// empty because Rendre clears them before storing.
template <class T> std::unique_ptr<T> Prendre()
{
    std::vector<std::unique_ptr<T>>& reserve = Reserve<T>();
    if (reserve.empty())
        return std::make_unique<T>();
    std::unique_ptr<T> t = std::move(reserve.back());
    reserve.pop_back();
    return t;
}

// The pointer must not be null. Clearing a vector keeps its capacity, so the next grid seldom has
// to allocate again.
template <class T> void Rendre(std::unique_ptr<T> t)
{
    t->Vider();
    Reserve<T>().push_back(std::move(t));
}

void FixerHauteurEtStyle(QPainter& canevas, int32_t hauteur, uint8_t style)
{
    QFont police = canevas.font();
    // Qt rejects a pixel size of zero or less, hence the floor of 1.
    police.setPixelSize(std::max(1, hauteur));
    police.setBold((style & StylePoliceImp::Gras) != 0);
    police.setItalic((style & StylePoliceImp::Italique) != 0);
    police.setUnderline((style & StylePoliceImp::Souligne) != 0);
    police.setStrikeOut((style & StylePoliceImp::Barre) != 0);
    canevas.setFont(police);
}

// The margin is added once to each dimension, so the caller passes the sum of both sides.
QSize EtendueTexte(const QPainter& canevas, const QString& texte, int32_t marge)
{
    const QFontMetrics m = canevas.fontMetrics();
    return {m.horizontalAdvance(texte) + marge, m.height() + marge};
}

} // namespace contenu_grille

TCoordsUtilesGrille::TCoordsUtilesGrille() : F(contenu_grille::Prendre<TTampons>()) {}

TCoordsUtilesGrille::~TCoordsUtilesGrille() { contenu_grille::Rendre(std::move(F)); }

void TCoordsUtilesGrille::TTampons::Vider()
{
    TranchesUtilisees.clear();
    PlacesOccupees.clear();
    Tranches.clear();
    Lignes.clear();
    Candidats.clear();
}

std::string TCoordsUtilesGrille::LibelleHeurePleine(int32_t) { return {}; }

void TCoordsUtilesGrille::Vider() { F->Vider(); }

// A duration of 0 counts as one slot. A course at slot 10 lasting 3 notes 10, 11 and 12.
void TCoordsUtilesGrille::NoterCours(uint32_t debut, uint32_t duree)
{
    for (uint32_t p = debut; p < debut + std::max<uint32_t>(duree, 1); ++p)
        contenu_grille::AjouterTrie(F->PlacesOccupees, p);
}

void TCoordsUtilesGrille::NoterTranche(TypeTrancheImp tranche) { contenu_grille::AjouterTrie(F->TranchesUtilisees, tranche); }

// Appends the days from JourDebut to JourFin, cut at the last day of the base. The signed 64-bit
// arithmetic makes the end -1 when the base has no days, so the loop adds nothing.
void TCoordsUtilesGrille::ListerJours(const TOptionsImprimableGrille& options, TypeArrayTranchesImp& tranches)
{
    const int64_t jours = InfosBase().NombreJours;
    const int64_t fin = std::min<int64_t>(options.RenduGrille.JourFin, jours - 1);
    for (int64_t j = options.RenduGrille.JourDebut; j <= fin; ++j)
        tranches.push_back(static_cast<TypeTrancheImp>(j));
}

// Turns what NoterCours and NoterTranche gathered into the final columns and rows. It must
// therefore run after the pieces are noted and before a row or column index is asked for.
void TCoordsUtilesGrille::Calculer(const TOptionsImprimableGrille& options)
{
    const TRenduGrille& r = options.RenduGrille;
    F->Tranches.clear();
    F->Candidats.clear();
    ListerTranches(options, F->Candidats);
    for (TypeTrancheImp t : F->Candidats) {
        // Unused columns are dropped only if at least one column is used; a grid without courses
        // keeps all its candidates.
        if (r.SeulementTranchesUtiles && !F->TranchesUtilisees.empty() &&
            !std::binary_search(F->TranchesUtilisees.begin(), F->TranchesUtilisees.end(), t))
            continue;
        contenu_grille::AjouterTrie(F->Tranches, t);
    }

    F->Lignes.clear();
    // No row past the places of a day.
    const int64_t dernierePlace = static_cast<int64_t>(InfosBase().NombrePlacesParJour) - 1;
    // Signed values let the end fall below the start, which gives no rows instead of a wrapped
    // count.
    int64_t debut = r.HeureDebut;
    int64_t fin = std::min<int64_t>(r.HeureFin, dernierePlace);
    // Leaves the rows empty, so an empty grid has no hour legend.
    if (F->PlacesOccupees.empty() && r.SeulementHorairesUtiles && r.IgnorerLegendesHorairesSiGrilleVide)
        return;
    if (r.SeulementHorairesUtiles && !F->PlacesOccupees.empty()) {
        // Only the two ends are trimmed; free slots between courses remain rows. With hours 0 to
        // 20 and slots 4, 5 and 9 occupied, the rows are 4 to 9.
        debut = std::max<int64_t>(debut, F->PlacesOccupees.front());
        fin = std::min<int64_t>(fin, F->PlacesOccupees.back());
    }
    if (fin >= debut)
        F->Lignes.reserve(static_cast<size_t>(fin - debut + 1));
    for (int64_t p = debut; p <= fin; ++p)
        F->Lignes.push_back(static_cast<uint32_t>(p));
}

// The base version ignores the row and only turns a negative column into 0.
TypeTrancheImp TCoordsUtilesGrille::TrancheDeLigne(TypeTrancheImp defaut, int32_t) const
{
    return defaut < 0 ? 0 : defaut;
}

// Gives -1 when the slot is not a visible row. The rows are in ascending order, which the binary
// search needs.
int32_t TCoordsUtilesGrille::IndiceLigne(uint32_t place) const
{
    const auto i = std::lower_bound(F->Lignes.begin(), F->Lignes.end(), place);
    return i != F->Lignes.end() && *i == place ? static_cast<int32_t>(i - F->Lignes.begin()) : -1;
}

int32_t TCoordsUtilesGrille::IndiceTranche(TypeTrancheImp tranche) const
{
    const auto i = std::lower_bound(F->Tranches.begin(), F->Tranches.end(), tranche);
    return i != F->Tranches.end() && *i == tranche ? static_cast<int32_t>(i - F->Tranches.begin()) : -1;
}

// The argument is the slot just after a course. Its start label is compared with the end label of
// the row before it: for a course on slots 4 and 5, the start of 6 against the end of 5. On the
// first row, or outside the rows, there is nothing to compare and the end counts as distinct.
bool TCoordsUtilesGrille::FinDistincte(uint32_t place)
{
    const int32_t ligne = IndiceLigne(place);
    if (ligne <= 0)
        return true;
    return LibelleHoraire(0, place, true) != LibelleHoraire(1, PlaceDeLigne(ligne - 1), true);
}

// Looks for a row whose end label differs from the start label of the next row. Empty end labels
// do not count, and the last row is not tested since nothing follows it.
bool TCoordsUtilesGrille::AvecFinsDistinctes()
{
    for (int32_t i = 0; i + 1 < NombreLignes(); ++i) {
        const std::string fin = LibelleHoraire(1, PlaceDeLigne(i), false);
        if (!fin.empty() && fin != LibelleHoraire(0, PlaceDeLigne(i + 1), false))
            return true;
    }
    return false;
}

// Each call returns the next run of rows with no label inside it, starting at FIndiceBande, and
// moves that index past the run. It returns false, leaving the outputs untouched, once the rows
// are used up. The first start and the last end are requested with the forced label.
bool TCoordsUtilesGrille::BandeSuivante(int32_t& premiere, int32_t& derniere, uint8_t& drapeaux,
                                        std::string& libelleFin, std::string& libelleDebut)
{
    const int32_t n = NombreLignes();
    if (FIndiceBande >= n)
        return false;
    const int32_t f = FIndiceBande;
    // The flags are 1 for the first band, 4 for a middle one, 2 for the last and 3 for a single
    // band. With four rows and a label only at the start of row 2, the bands are rows 0 to 1 (flag
    // 1) and rows 2 to 3 (flag 2).
    drapeaux = f == 0 ? 1 : 4;
    libelleDebut = LibelleHoraire(0, PlaceDeLigne(f), f == 0);
    int32_t l = f;
    while (l < n - 1) {
        if (!LibelleHoraire(1, PlaceDeLigne(l), false).empty() || !LibelleHoraire(0, PlaceDeLigne(l + 1), false).empty())
            break;
        ++l;
    }
    libelleFin = LibelleHoraire(1, PlaceDeLigne(l), l + 1 == n);
    FIndiceBande = l + 1;
    if (l + 1 == n)
        drapeaux = f == 0 ? 3 : 2;
    premiere = f;
    derniere = l;
    return true;
}

void TCoursDansGrille::TTampons::Vider()
{
    Pieces.clear();
    ParTranche.clear();
    ParBloc.clear();
    // The lanes themselves stay, emptied, so that their memory serves the next layout.
    for (auto& couloir : Couloirs)
        couloir.clear();
}

TCoursDansGrille::TCoursDansGrille() : FTampons(contenu_grille::Prendre<TTampons>()) {}

TCoursDansGrille::~TCoursDansGrille()
{
    // The coordinates first: a subclass may read the pieces while they go.
    FCoordonnees.reset();
    contenu_grille::Rendre(std::move(FTampons));
}

// A duration of 0 becomes 1, so that each piece covers a slot and can overlap others. The block,
// lane and label fields are set later by Disposer.
void TCoursDansGrille::AjouterPiece(uint32_t cours, TypeTrancheImp tranche, uint32_t debut, uint32_t duree,
                                    int32_t moitie, uint32_t premiereSemaine, uint32_t lien)
{
    TPieceGrille piece;
    piece.Cours = cours;
    piece.Tranche = tranche;
    piece.Debut = debut;
    piece.Duree = std::max<uint32_t>(duree, 1);
    piece.Moitie = moitie;
    piece.PremiereSemaine = premiereSemaine;
    piece.Lien = lien;
    FTampons->Pieces.push_back(piece);
}

bool TCoursDansGrille::Suivant()
{
    // At the end the index is parked just past the last piece, where CoursCourant answers
    // AucunCoursGrille; further calls stay there.
    if (FCourant + 1 >= static_cast<int32_t>(FTampons->Pieces.size())) {
        FCourant = static_cast<int32_t>(FTampons->Pieces.size());
        return false;
    }
    ++FCourant;
    return true;
}

uint32_t TCoursDansGrille::CoursCourant() const
{
    if (FCourant < 0 || FCourant >= static_cast<int32_t>(FTampons->Pieces.size()))
        return AucunCoursGrille;
    return PieceCourante().Cours;
}

// The order matters: DisposerBlocs notes the slots and columns, Calculer derives the rows from
// them, and the hour flags compare pieces with those rows. The layout fields are reset first
// because DisposerCouloirs skips a piece that already has a lane.
void TCoursDansGrille::Disposer(const TOptionsImprimableGrille& options)
{
    std::vector<TPieceGrille>& pieces = FTampons->Pieces;
    for (TPieceGrille& p : pieces) {
        p.Bloc = p.NombreCouloirs = p.Couloir = 0;
        p.Seul = p.AvecDebut = p.AvecFin = p.FinDistincte = false;
    }
    DisposerBlocs();
    if (FCoordonnees)
        FCoordonnees->Calculer(options);
    DisposerCouloirs();
    if (options.HorairesAffiches == impHorairesDansCours && FCoordonnees && FCoordonnees->NombreLignes() > 0) {
        const uint32_t premiere = FCoordonnees->PremierePlace(), derniere = FCoordonnees->DernierePlace();
        for (TPieceGrille& p : pieces) {
            // A course on the first row shows no start hour and one reaching the last row no end
            // hour. With rows 4 to 9, a course at 4 lasting 3 ends on 6, so it shows only its end.
            p.AvecDebut = p.Debut != premiere;
            p.AvecFin = p.Debut + p.Duree - 1 != derniere;
            p.FinDistincte = FCoordonnees->FinDistincte(p.Debut + p.Duree);
        }
    }
    Rembobiner();
}

// Sweeps the pieces by column and start, and puts those that overlap, directly or through others,
// in one block. Intervals 0-2, 1-4 and 3-5, ends excluded, form one block although the first and
// third do not meet; a piece starting at 5 opens another. Blocks are numbered from 1.
void TCoursDansGrille::DisposerBlocs()
{
    const std::vector<TPieceGrille>& pieces = FTampons->Pieces;
    std::vector<uint32_t>& ordre = FTampons->ParTranche;
    ordre.resize(pieces.size());
    for (uint32_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) {
        const TPieceGrille &x = pieces[a], &y = pieces[b];
        if (x.Tranche != y.Tranche)
            return x.Tranche < y.Tranche;
        if (x.Debut != y.Debut)
            return x.Debut < y.Debut;
        if (x.Cours != y.Cours)
            return x.Cours < y.Cours;
        // The index settles ties, since std::sort does not keep the order of equal elements.
        return a < b;
    });
    // Forgets the slots and columns of an earlier layout, which would otherwise widen the new
    // grid. It also empties the computed rows and columns, so Calculer has to follow.
    if (FCoordonnees)
        FCoordonnees->Vider();
    bool avecTranche = false;
    TypeTrancheImp tranche = 0;
    uint32_t bloc = 0;
    uint64_t fin = 0;
    for (size_t k = 0; k < ordre.size(); ++k) {
        TPieceGrille& p = FTampons->Pieces[ordre[k]];
        if (FCoordonnees)
            FCoordonnees->NoterCours(p.Debut, p.Duree);
        if (avecTranche && p.Tranche == tranche && p.Debut < fin) {
            fin = std::max<uint64_t>(fin, uint64_t(p.Debut) + p.Duree);
        } else {
            ++bloc;
            avecTranche = true;
            tranche = p.Tranche;
            if (FCoordonnees)
                FCoordonnees->NoterTranche(tranche);
            fin = uint64_t(p.Debut) + p.Duree;
        }
        p.Bloc = bloc;
        // The courses of one link pull the gap between them into the block.
        if (p.Lien != 0) {
            // For linked pieces at 0-2 and 5-7, the end of the block moves from 2 to 7. A piece at
            // 3 then joins the block and is given a lane that takes the linked courses into
            // account.
            uint64_t f = fin;
            for (size_t j = k + 1; j < ordre.size() && pieces[ordre[j]].Tranche == tranche; ++j) {
                const TPieceGrille& q = pieces[ordre[j]];
                if (q.Lien == p.Lien && q.Debut >= f)
                    f = std::max<uint64_t>(f, uint64_t(q.Debut) + q.Duree);
            }
            fin = std::max(fin, f);
        }
    }
}

// Returns the number, from 1, of the first lane free over the whole interval, or opens a new one
// and increments the count. Ends are excluded, so 0-2 and 2-4 can share a lane.
uint32_t TCoursDansGrille::Couloir(uint32_t debut, uint32_t fin, uint32_t& nombre)
{
    auto& couloirs = FTampons->Couloirs;
    for (uint32_t c = 0; c < nombre; ++c) {
        const auto& intervalles = couloirs[c];
        const bool libre = std::none_of(intervalles.begin(), intervalles.end(),
                                        [&](const auto& i) { return i.first < fin && debut < i.second; });
        if (libre) {
            couloirs[c].emplace_back(debut, fin);
            return c + 1;
        }
    }
    if (couloirs.size() <= nombre)
        couloirs.emplace_back();
    // The list of lanes never shrinks between blocks, so a reopened lane may still hold the
    // intervals of an earlier block.
    couloirs[nombre].clear();
    couloirs[nombre].emplace_back(debut, fin);
    return ++nombre;
}

// Runs once the whole block is placed, because the lane count is only known then. A block of one
// piece keeps the single lane and the Seul mark set when it was opened; an empty range does
// nothing.
void TCoursDansGrille::TerminerBloc(size_t premier, size_t fin, uint32_t couloirs)
{
    if (fin - premier <= 1)
        return;
    for (size_t k = premier; k < fin; ++k) {
        TPieceGrille& p = FTampons->Pieces[FTampons->ParBloc[k]];
        p.NombreCouloirs = couloirs;
        p.Seul = false;
    }
}

void TCoursDansGrille::DisposerCouloirs()
{
    std::vector<TPieceGrille>& pieces = FTampons->Pieces;
    std::vector<uint32_t>& ordre = FTampons->ParBloc;
    ordre.resize(pieces.size());
    for (uint32_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    // Lanes are handed out in this order, so the half, then the first week, decide which courses
    // tend to lie further left.
    std::sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) {
        const TPieceGrille &x = pieces[a], &y = pieces[b];
        if (x.Bloc != y.Bloc)
            return x.Bloc < y.Bloc;
        if (x.Moitie != y.Moitie)
            return x.Moitie < y.Moitie;
        if (x.PremiereSemaine != y.PremiereSemaine)
            return x.PremiereSemaine < y.PremiereSemaine;
        if (x.Debut != y.Debut)
            return x.Debut < y.Debut;
        if (x.Duree != y.Duree)
            return x.Duree < y.Duree;
        return a < b;
    });
    size_t premier = 0;
    uint32_t nombre = 0;
    for (size_t k = 0; k < ordre.size(); ++k) {
        TPieceGrille& p = pieces[ordre[k]];
        if (k == 0 || p.Bloc != pieces[ordre[k - 1]].Bloc) {
            TerminerBloc(premier, k, nombre);
            premier = k;
            nombre = 0;
            p.NombreCouloirs = 1;
            p.Seul = true;
        }
        // Already placed in the lane of an earlier piece with the same link.
        if (p.Couloir != 0)
            continue;
        const uint32_t couloir = Couloir(p.Debut, p.Debut + p.Duree, nombre);
        p.Couloir = couloir;
        if (p.Lien == 0)
            continue;
        // The reference holds because no lane is opened in the loop below; a call to Couloir there
        // could move the lists.
        auto& intervalles = FTampons->Couloirs[couloir - 1];
        for (size_t j = k + 1; j < ordre.size() && pieces[ordre[j]].Bloc == p.Bloc; ++j) {
            TPieceGrille& q = pieces[ordre[j]];
            if (q.Lien != p.Lien || q.Couloir != 0)
                continue;
            const uint32_t d = q.Debut, f = q.Debut + q.Duree;
            // A linked piece follows into the same lane only where it is free. Otherwise it keeps
            // lane 0 and gets its own when its turn comes.
            if (std::none_of(intervalles.begin(), intervalles.end(),
                             [&](const auto& i) { return i.first < f && d < i.second; })) {
                intervalles.emplace_back(d, f);
                q.Couloir = couloir;
            }
        }
    }
    TerminerBloc(premier, ordre.size(), nombre);
}

// Needs a current piece. Width and offset are fractions of the column: lane 2 of 3 gives a width
// of 1/3 and an offset of 1/3. The column or row is -1 when the piece lies outside the visible
// grid.
TPositionCoursGrille TCoursDansGrille::Position() const
{
    const TPieceGrille& p = PieceCourante();
    TPositionCoursGrille position;
    if (FCoordonnees) {
        position.Colonne = FCoordonnees->IndiceTranche(p.Tranche);
        position.Ligne = FCoordonnees->IndiceLigne(p.Debut);
    }
    position.NombreLignes = p.Duree;
    position.Largeur = 1.0L / std::max<uint32_t>(p.NombreCouloirs, 1);
    uint32_t k = std::max<uint32_t>(p.Couloir, 1);
    // A piece alone in its block still takes only its half of the column: half 2 has a width of
    // 1/2 and an offset of 1/2. In a shared block the lanes alone decide.
    if (p.Seul && p.Moitie > 0) {
        position.Largeur /= 2;
        if (p.Moitie == 2)
            ++k;
    }
    position.Decalage = (k - 1) * position.Largeur;
    return position;
}

void TCoursDansGrille::LibellesHoraires(std::string& debut, std::string& fin, bool& finDistincte) const
{
    const TPieceGrille& p = PieceCourante();
    finDistincte = p.FinDistincte;
    debut = p.AvecDebut && FCoordonnees ? FCoordonnees->LibelleHoraire(0, p.Debut, true) : std::string();
    // The end label belongs to the last slot covered, not to the slot after it.
    fin = p.AvecFin && FCoordonnees ? FCoordonnees->LibelleHoraire(1, p.Debut + p.Duree - 1, true) : std::string();
}

void TCoursDansGrille::DessinerFond(QPainter& canevas, const QRect& rect, const TOptionsImprimableGrille& options)
{
    TColor fond = 0xFFFFFF, texte = 0;
    Couleurs(options, fond, texte);
    TDessinImp::Remplir(canevas, rect, fond);
    TDessinImp::DessinerCadre(canevas, rect, TDessinImp::CoteTous);
    // The pen keeps the text colour on return, for what is written next over the background.
    QPen stylo = canevas.pen();
    stylo.setColor(QCouleur(texte));
    canevas.setPen(stylo);
}

int32_t TCoursDansGrille::MargeHoraires(const TOptionsImprimableGrille& options)
{
    const int32_t marge = options.RenduGrille.MargesHorairesDansCours;
    return marge > 0 ? marge : 3;
}

// Tries the configured size, then a size fitted to the allowed box but not below the minimum, so
// the result can exceed the box. The chosen font stays on the painter, and DessinerLibelleHoraire
// writes with it.
QSize TCoursDansGrille::MesurerLibelleHoraire(QPainter& canevas, const QRect& rect,
                                              const TOptionsImprimableGrille& options, uint32_t duree, uint8_t style,
                                              const QString& texte)
{
    const int32_t m = 2 * MargeHoraires(options);
    contenu_grille::FixerHauteurEtStyle(canevas, options.PoliceHoraires.TailleEnPixels(0), style);
    const int32_t w = rect.width(), h = rect.height();
    int32_t l = 0, hauteur = 0;
    if (duree == 0) {
        l = w * 39 / 40;
        hauteur = h * 39 / 40;
    } else {
        // The label gets half of one side and one slot's share of the other, counting at least
        // four slots so that a short course is not filled by its hours. With hours in rows, a
        // course of 2 slots in a 200 by 120 block allows 100 by 30.
        const int32_t d = static_cast<int32_t>(std::max<uint32_t>(duree, 4));
        if (options.RenduGrille.HorairesEnLignes) {
            l = w / 2;
            hauteur = h / d;
        } else {
            l = w / d;
            hauteur = h / 2;
        }
    }
    QSize taille = contenu_grille::EtendueTexte(canevas, texte, m);
    if (l >= taille.width() && hauteur >= taille.height())
        return taille;
    const QRect boite(0, 0, std::max(l - m, 1), std::max(hauteur - m, 1));
    const int32_t ajustee = std::max(TDessinImp::TailleAjustee(canevas, boite, texte), options.PoliceHoraires.TailleMinEnPixels());
    contenu_grille::FixerHauteurEtStyle(canevas, ajustee, style);
    return contenu_grille::EtendueTexte(canevas, texte, m);
}

// Corners are 0 top left, 1 top right, 2 bottom left and 3 bottom right. The label size is stored
// under the corner really used, after the swap below.
void TCoursDansGrille::DessinerLibelleHoraire(QPainter& canevas, const QRect& rect, TTaillesCoinsGrille& coins,
                                              const TOptionsImprimableGrille& options, uint32_t duree, uint8_t style,
                                              TColor couleurTexte, TColor couleurFond, int32_t coin,
                                              const QString& texte)
{
    const QSize taille = MesurerLibelleHoraire(canevas, rect, options, duree, style, texte);
    canevas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    // Hours across the page: the end of a course lies to its right.
    if (!options.RenduGrille.HorairesEnLignes && (coin == 1 || coin == 2))
        coin = 3 - coin;
    // Uses left plus width because QRect::right() is one pixel less.
    const int32_t gauche = coin == 1 || coin == 3 ? rect.left() + rect.width() - taille.width() : rect.left();
    const int32_t haut = coin == 0 || coin == 1 ? rect.top() : rect.top() + rect.height() - taille.height();
    QRect boite(gauche, haut, taille.width(), taille.height());
    TDessinImp::Remplir(canevas, boite, couleurFond);
    TDessinImp::DessinerCadre(canevas, boite, TDessinImp::CoteTous);
    const int32_t marge = MargeHoraires(options);
    boite.adjust(marge, marge, -marge, -marge);
    canevas.setPen(QPen(QCouleur(couleurTexte)));
    TDessinImp::EcrireTexte(canevas, boite, QString(), false, TDessinImp::avCentre, TDessinImp::ahCentre, texte);
    if (coin >= 0 && coin < 4)
        coins[static_cast<size_t>(coin)] = taille;
}

// ---- Availabilities ----

TDisponibilitesImp::TDisponibilitesImp(uint32_t nombreElements) : NombreElements(nombreElements), Elements(nombreElements)
{
}

TDisponibilitesImp::~TDisponibilitesImp() = default;

bool TDisponibilitesImp::EstMarque(TypeDisponibiliteImp genre, uint32_t element) const
{
    return element < NombreElements && genre < NombreGenres && Elements[element][genre].Present;
}

// The value means something only when the result is true; an element out of range leaves it
// unchanged.
bool TDisponibilitesImp::LireOccupation(int32_t& valeur, uint32_t element) const
{
    if (element >= NombreElements)
        return false;
    const TMarque& m = Elements[element][impOccupation];
    valeur = m.Valeur;
    return m.Present;
}

// Sets the value to -1, replacing an occupation total if that kind is marked.
void TDisponibilitesImp::Marquer(TypeDisponibiliteImp genre, uint32_t element)
{
    if (element >= NombreElements || genre >= NombreGenres)
        return;
    Elements[element][genre] = {true, -1};
}

// The first call sets the value and the next ones add to it: 2 then 3 gives 5. Elements out of
// range are ignored.
void TDisponibilitesImp::CumulerOccupation(int32_t valeur, uint32_t element)
{
    if (element >= NombreElements)
        return;
    TMarque& m = Elements[element][impOccupation];
    if (m.Present)
        m.Valeur += valeur;
    else
        m = {true, valeur};
}

TMatriceDisponibilites::TMatriceDisponibilites(uint32_t tranches, uint32_t lignes)
    : NombreTranches(tranches), NombreLignes(lignes)
{
}

TMatriceDisponibilites::~TMatriceDisponibilites() = default;

// Must run before Cellule. Running it again destroys the earlier cells, so references to them must
// not be kept.
void TMatriceDisponibilites::Allouer(uint32_t elements)
{
    Cellules.clear();
    Cellules.resize(NombreTranches);
    for (auto& colonne : Cellules) {
        colonne.reserve(NombreLignes);
        for (uint32_t l = 0; l < NombreLignes; ++l)
            colonne.push_back(std::make_unique<TDisponibilitesImp>(elements));
    }
}

TDisponibilitesImp& TMatriceDisponibilites::Cellule(uint32_t tranche, uint32_t ligne) const
{
    // at() throws std::out_of_range for a bad index, or for any index before Allouer.
    return *Cellules.at(tranche).at(ligne);
}

// Asks for the first course only and skips the layout, which makes the test cheaper than preparing
// the grid. A source that creates no course object counts as empty.
bool GrilleVide(TSourcesGrilles& source, const TOptionsImprimableGrille& options)
{
    std::unique_ptr<TCoursDansGrille> cours = source.CreerCoursDansGrille(options);
    if (!cours)
        return true;
    cours->Remplir(options, true);
    return cours->EstVide();
}
