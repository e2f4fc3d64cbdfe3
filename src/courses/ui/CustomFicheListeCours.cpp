/*
 * Draws the list of courses and runs what a click on it asks for, and keeps its selection in step
 * with the current course context. A paint goes from a row to a course number, reads the record
 * into a copy, and takes texts, bars and fonts from a cache that a generation counter makes stale.
 * A click goes through the table itself: the row's course becomes the current record, the column
 * model names an action, and the command for that action works on the current course. A selection
 * change is read from the list, completed with the courses' families, put into the context and
 * written back. The table's current record is shared by all of this, so painting must leave it
 * alone while commands depend on it.
 */
#include "courses/StatutsExportCours.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "courses/ui/CadreEtatCours.h"

#include "controls/lists/QxSelecStd.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteFige.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/DureeFrequenceCours.h"
#include "courses/EtatsSuppressionCours.h"
#include "courses/FiltresCours.h"
#include "courses/PeriodesCours.h"
#include "courses/WinAffCours.h"
#include "courses/ListeCours.h"
#include "courses/SelectionCours.h"
#include "datafile/OuvertureBase.h"
#include "settings/InfosBase.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/WinAffRessource.h"
#include "model/records/FrequencesCours.h"
#include "model/records/Domaines.h"
#include "model/records/WinMatiere.h"
#include "placement/solver/ContextePlacement.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtGui/QPen>

#include <QtCore/QTimer>

#include <algorithm>
#include <cmath>
#include <array>
#include <chrono>
#include <cstring>
#include <map>
#include <unordered_map>
#include <string_view>

namespace fiche_liste_cours {
namespace {

// Course numbers, not row numbers, so the selection can be found again after the rows have been
// sorted or filtered differently. It is refilled by SauverSelectionAffichageCours and by a
// selection change made while ModeActualisation is set; without that mode a selection change
// starts from it instead of from the list.
std::vector<uint32_t> SelectionSauvee;

QColor CouleurBase(uint32_t couleur) { return QCouleur(TColor(couleur)); }

// Read from a steady clock, so that a change of the system time can't stretch or shorten the
// interval measured since the last click.
int64_t MaintenantMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Draws a picture centred in the cell, from its left or top edge when it is larger.
// A cell's picture, its fuchsia made transparent; read once for the whole run.
const QImage& ImageCellule(const char* nom)
{
    // The transparent comparator lets a name be looked up without building a std::string at each
    // paint. Map nodes don't move, so a reference returned earlier stays valid when other pictures
    // are added.
    static std::map<std::string, QImage, std::less<>> images;
    auto i = images.find(std::string_view(nom));
    if (i == images.end())
        i = images.emplace(nom, ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Png, nom))).first;
    return i->second;
}

// Each axis is decided on its own: a picture 16 wide in a cell 40 wide starts 12 pixels in, while
// one 50 wide starts at the left edge and runs past the right one. Nothing is clipped here.
void DessinerImageCentree(QPainter& peintre, const QRect& rect, const char* nom)
{
    // A null name means that there is no picture for this cell; what is already painted stays.
    if (!nom)
        return;
    const QImage& image = ImageCellule(nom);
    const int32_t x = image.width() > rect.width() ? rect.left() : rect.left() + (rect.width() - image.width()) / 2;
    const int32_t y = image.height() > rect.height() ? rect.top() : rect.top() + (rect.height() - image.height()) / 2;
    peintre.drawImage(x, y, image);
}

// Gathers what the colour rules need to know. Etat alone comes from the course, the rest from the
// window and the global settings, which is why DessinerCellule can keep one result for many rows.
// It then overwrites Etat and fills Bloque for the course being drawn.
TSituationCellule Situation(const TCours& c, bool fenetreNonPlaces)
{
    TSituationCellule s;
    s.Consultation = ModeConsultation();
    s.GroupeConseils = SituationAffichagesCours().NumeroGroupe == 7;
    s.PeriodeCloturee = EstClotureePeriode(PeriodeActive());
    s.FenetreNonPlaces = fenetreNonPlaces;
    s.DeplacementVerrouilles = OptionsCommandesGrille().DeplacementCoursVerrouilles;
    s.Etat = c.Etat;
    return s;
}

// The list display of courses, or null while none is shown.
TQxSkinListe* ListeDesCours() { return InfosGenre(7).Affichage->Liste(); }

std::vector<uint32_t> EnVecteur(const TListeCardinaux& l) { return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre); }
// The previous content is dropped and the values go in through the sorted insertion without
// duplicates: 5, 2, 5 gives 2, 5. The order of the vector is therefore lost.
void DepuisVecteur(const std::vector<uint32_t>& v, TListeCardinaux& l)
{
    InitialiserListeCardinaux(l);
    for (uint32_t x : v)
        AjouterDansListeTrieeSansDoublon(x, l);
}

} // namespace
} // namespace fiche_liste_cours

using namespace fiche_liste_cours;

namespace fiche_liste_cours {
// The rows are the list index's, computed for the domain shown; the two sort cursors are the window's own.
const TGenreFicheListe GenreCours{
    .GenreRessource = GenreAffichage::Cours,
    .GenreColonnes = GenreListeColonnes::Cours,
    .ColonneTriParDefaut = "ColCoursProf",
    .Tri = [] { return EtatTriListes().TriCours1; },
    .RemplirLignes = [](uint8_t) { CalculerCoursDansDomaine(); },
    .MettreAJourLignes = [] {},
    .NombreLignes = [] { return NombreLignesCours(); },
};
} // namespace fiche_liste_cours

const TGenreFicheListe& GenreFicheCours() { return GenreCours; }

// ---- Rows and selection ----

uint32_t TCustomFicheListeCours::LigneDeDonnees(const TQxSkinListe& liste, int32_t ligneControle)
{
    // Control rows count from 0 and begin with the fixed title rows; data rows count from 1, and 0
    // stands for a title row. With one fixed row, control row 0 gives 0 and control row 3 gives 3;
    // with two, control row 2 gives 1.
    const int32_t fixes = liste.Liste()->FixedRows();
    return ligneControle < fixes ? 0 : uint32_t(ligneControle - fixes + 1);
}

// Turns the selected rows into course numbers, and cleans the list on the way: a row with no
// course, or whose course has left the domain shown, is deselected. Without a list or a course
// table the result is simply empty.
void TCustomFicheListeCours::LireSelection(TListeCardinaux& selection)
{
    InitialiserListeCardinaux(selection);
    TQxSkinListe* liste = Liste();
    TCours* h = TableCoursCourante();
    if (!liste || !h)
        return;
    // The outdated rows are set aside and deselected after the loop, because the loop goes through
    // the selected rows by rank and removing one would shift those that follow.
    std::vector<uint32_t> perimees;
    for (int32_t i = 1; i <= liste->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = liste->LigneSelectionnee(i);
        const uint32_t cours = XiArticleALaPosition(h, ligne, IndexCours::Tri);
        // Looked at where it lies: the course table stays as it stands.
        if (const XiArticleEnPlace<TCours> c(h, cours); cours != 0 && c && c->DansDomaine)
            AjouterDansListeTrieeSansDoublon(cours, selection);
        else
            perimees.push_back(ligne);
    }
    for (uint32_t ligne : perimees)
        liste->DeselectionnerLigne(ligne);
}

// Replaces the list's selection. A course that has no row at present is skipped without notice, so
// a caller that needs the selection really obtained reads it back with LireSelection.
void TCustomFicheListeCours::EcrireSelection(const TListeCardinaux& selection)
{
    TQxSkinListe* liste = Liste();
    if (!liste)
        return;
    liste->ViderSelection();
    for (uint32_t i = 0; i < selection.Nombre; ++i)
        if (const uint32_t ligne = LigneDuCours(selection.Elements[i]); ligne != 0)
            liste->SelectionnerLigne(ligne);
    liste->MontrerSelection();
    liste->Liste()->Invalidate();
}

// A course is its own first and last resource here, with genre 0 on both sides. When the course
// doesn't exist the four outputs are still written, all with 0, and the result is false.
bool TCustomFicheListeCours::LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                                              uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    premierGenre = dernierGenre = 0;
    if (CoursExiste(element)) {
        premiereRessource = derniereRessource = element;
        return true;
    }
    premiereRessource = derniereRessource = 0;
    return false;
}

// The total and the shown count come from the list index, the selected count from the control, so
// the last one is 0 when no list is displayed.
void TCustomFicheListeCours::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    CompteursListeCours(total, affiches);
    TQxSkinListe* liste = Liste();
    selectionnes = liste ? liste->NombreLignesSelectionnees() : 0;
}

void TCustomFicheListeCours::CompterLignes(TQxSkinListe& liste)
{
    // The cache is made stale before the row count changes, so that a repaint set off by
    // SetRowCount can't draw old texts.
    OublierCellules();
    liste.SetRowCount(liste.Liste()->FixedRows() + int32_t(NombreLignesCours()));
}

// ---- Columns ----

void TCustomFicheListeCours::DeclarerColonnesCours(TQxSkinListe& liste)
{
    // The old columns go first, so declaring again after a change replaces the columns instead of
    // adding a second set.
    liste.SupprimerColonnes();
    for (size_t i = 0; i < ColonnesCours().size(); ++i) {
        const TColonneCours& c = ColonnesCours()[i];
        // Column numbers start at 1 and follow the order of ColonnesCours(). The number is
        // captured by value in the handlers below: they go on meaning the same column whatever
        // index the control passes them. The list itself is captured by reference and has to
        // outlive them.
        const int32_t numero = int32_t(i + 1);
        std::string conseil = TraduireCle(c.Conseil);
        if (c.ConseilSuite)
            conseil += "\r\n" + TraduireCle(c.ConseilSuite);
        auto titre = [this, numero](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            if (QPainter* p = l->Canvas())
                DessinerTitre(*p, numero, rect);
        };
        auto cellule = [this, numero, &liste](TVokStringList* l, int32_t, int32_t ligne, QRect& rect,
                                              TListVokDrawState etat) {
            if (QPainter* p = l->Canvas())
                DessinerCellule(*p, numero, LigneDeDonnees(liste, ligne), rect, (etat & gdSelected) != 0);
        };
        auto clic = [this, numero, &liste](TVokStringList* l, int32_t colonne, int32_t ligne, TypeToucheDeValidation&,
                                           bool& continuer) {
            // The double click of a click whose command has just run: that command was the click's.
            if (FClicEnCours || MaintenantMs() - FFinDernierClic < QApplication::doubleClickInterval()) {
                // Clearing this tells the list to do nothing more with the click. It is also
                // cleared below when a command was run; when no action applies, the value received
                // is left as it was.
                continuer = false;
                return;
            }
            const QRect cellule = l->RectangleCellule(colonne, ligne);
            if (Cliquer(numero, LigneDeDonnees(liste, ligne), cellule) != TActionClicCours::Aucune)
                continuer = false;
        };
        liste.AjouterColonne(c.Nom, c.Largeur, titre, nullptr, cellule, clic, conseil);
    }
}

// ---- What a warm paint reads ----

namespace fiche_liste_cours {
namespace {

// What one cell keeps between two paints. Calculee covers the text; Largeur is compared by the day
// and hour column, whose text depends on the width, and its start value of -1 matches no real
// width. Heure and Tient serve that same column, Souligne the frequency column.
struct TCelluleCachee {
    bool Calculee = false;
    QString Texte, Heure;
    bool Tient = false; // the day and the hour fit apart
    int32_t Largeur = -1;
    bool Souligne = false;
    // The text laid out once for its font and the cell's size, drawn again as glyphs.
    TTexteFige Fige;
};

// A cell's kept text at its place in the cell (margins of 3 and 2 at the top, one line, centred vertically) in
// the given font. The painter's font is set only for a line higher than the cell, which the clipped drawing
// shows.
void EcrireTexteGarde(QPainter& peintre, const QRect& cellule, TCelluleCachee& garde, uint16_t format,
                      const QFont& police)
{
    const QString& texte = garde.Texte;
    if (texte.isEmpty())
        return;
    // QRect built from two points includes both: in a cell going from 0 to 99 the text lies from 3
    // to 96, which is 94 pixels.
    const QRect zone(QPoint(cellule.left() + 3, cellule.top() + 2), QPoint(cellule.right() - 3, cellule.bottom()));
    // The laid-out text is reused as long as text, font, size and format suit it. A false result
    // sends the drawing through the ordinary text call below, which needs the font on the painter.
    if (garde.Fige.Preparer(texte, police, zone.size(), format)) {
        garde.Fige.Dessiner(peintre, zone.topLeft());
        return;
    }
    peintre.setFont(police);
    EcrireTexteCellule(peintre, cellule, 3, 2, texte, format | DT_VCENTER | DT_SINGLELINE);
}

// The kept cells of one course, with the bytes of the record they were computed from. Generation
// starts at 0 while the cache starts at 1, so a row just created never passes for up to date. The
// period bars are kept apart from the cells because they are three parallel vectors, not a text.
struct TLigneCachee {
    std::array<unsigned char, sizeof(TCours)> Article{};
    uint64_t Generation = 0;
    std::vector<TCelluleCachee> Cellules;
    bool PeriodesCalculees = false;
    std::vector<TPeriodeBarre> Periodes;
    std::vector<uint32_t> Couleurs;
    std::vector<bool> Actives;
};

// A title also depends on the column width, since the long or the short wording is chosen by it;
// hence the width kept beside the generation.
struct TTitreCache {
    uint64_t Generation = 0;
    int32_t Largeur = -1;
    // The title, laid out once as a cell's kept text is.
    TCelluleCachee Garde;
};

} // namespace
} // namespace fiche_liste_cours

// Rows are filed by course number, so a course keeps its entry when it changes place in the list.
// Nothing is erased on a refresh: raising Generation makes the rows, the titles and the situation
// out of date at once, and each is recomputed when it is next drawn.
struct TCustomFicheListeCours::TCacheCellules {
    uint64_t Generation = 1;
    std::unordered_map<uint32_t, TLigneCachee> Lignes;
    std::vector<TTitreCache> Titres;
    // The fonts of the cells, made from the list's font once.
    QFont Base, Italique, Souligne, SouligneItalique, Gras;
    bool PolicesPretes = false;
    std::vector<std::pair<QRgb, QPen>> Stylos;
    std::vector<std::pair<QRgb, QBrush>> Brosses;
    // What every cell reads of where the list stands, read again after a refresh.
    uint64_t GenerationSituation = 0;
    TSituationCellule Situation;

    void Polices(const QFont& base)
    {
        // Called at each paint with the painter's font: the variants are built at the first call
        // and again only when that font changes. It has to run before Police or Gras is used.
        if (PolicesPretes && base == Base)
            return;
        Base = base;
        Italique = base;
        Italique.setItalic(true);
        Souligne = base;
        Souligne.setUnderline(true);
        SouligneItalique = Souligne;
        SouligneItalique.setItalic(true);
        Gras = base;
        Gras.setBold(true);
        PolicesPretes = true;
    }
    // The underline is chosen first, then the italic; bold isn't offered here, as the titles take
    // Gras directly.
    const QFont& Police(bool italique, bool souligne) const
    {
        return souligne ? (italique ? SouligneItalique : Souligne) : (italique ? Italique : Base);
    }
    // Found by its colour with alpha, or added. The reference points into a vector that may move
    // its elements at the next addition, so it is for immediate use, as in a setPen call.
    const QPen& Stylo(const QColor& couleur)
    {
        const QRgb rgb = couleur.rgba();
        for (const auto& [c, stylo] : Stylos)
            if (c == rgb)
                return stylo;
        return Stylos.emplace_back(rgb, QPen(couleur)).second;
    }
    const QBrush& Brosse(const QColor& couleur)
    {
        const QRgb rgb = couleur.rgba();
        for (const auto& [c, brosse] : Brosses)
            if (c == rgb)
                return brosse;
        return Brosses.emplace_back(rgb, QBrush(couleur)).second;
    }
    // The row of the course as read now: kept while its record and the list stand as they were.
    TLigneCachee& Ligne(uint32_t cours, const TCours& article)
    {
        // The lookup creates an empty entry for a course not met before, and the test below then
        // finds it out of date. The bytes of the whole record are compared, so a change in any
        // field, even one that no column shows, has the cells computed again.
        TLigneCachee& l = Lignes[cours];
        if (l.Generation != Generation || std::memcmp(l.Article.data(), &article, sizeof(TCours)) != 0) {
            std::memcpy(l.Article.data(), &article, sizeof(TCours));
            l.Generation = Generation;
            // One slot more than there are columns, since the cells are indexed by column numbers
            // that start at 1; slot 0 stays unused.
            l.Cellules.assign(ColonnesCours().size() + 1, TCelluleCachee{});
            // Clearing the flag is enough: the old period vectors stay in place until the period
            // column is drawn and replaces them.
            l.PeriodesCalculees = false;
        }
        return l;
    }
};

// The cache is made at the first paint that needs it, so a window never drawn has none.
TCustomFicheListeCours::TCacheCellules& TCustomFicheListeCours::Cache()
{
    if (!FCache)
        FCache = std::make_shared<TCacheCellules>();
    return *FCache;
}

// Costs the same however many rows are kept, as nothing is recomputed here. To be called when
// something outside the course record changes what the cells show, because the comparison of
// records can't notice that. Without a cache there is nothing to forget.
void TCustomFicheListeCours::OublierCellules()
{
    if (FCache)
        ++FCache->Generation;
}

namespace fiche_liste_cours {
namespace {

// The painter's pen, brush, font and background mode, put back when the cell is drawn.
class TEtatPeintre {
public:
    // The pen, brush and font are copied here and given back by the destructor, so drawing code
    // can return at any point without restoring them by hand. The painter must outlive this
    // object.
    explicit TEtatPeintre(QPainter& p) : FP(p), FStylo(p.pen()), FBrosse(p.brush()), FPolice(p.font()) {}
    ~TEtatPeintre()
    {
        FP.setPen(FStylo);
        FP.setBrush(FBrosse);
        FP.setFont(FPolice);
    }
    TEtatPeintre(const TEtatPeintre&) = delete;
    TEtatPeintre& operator=(const TEtatPeintre&) = delete;

private:
    QPainter& FP;
    QPen FStylo;
    QBrush FBrosse;
    QFont FPolice;
};

// The period bars from their computed parts.
void PeindreBarres(QPainter& peintre, const QRect& rect, const std::vector<TPeriodeBarre>& periodes,
                   const std::vector<uint32_t>& couleurs, const std::vector<bool>& actives, bool cadresActifs,
                   bool hachures)
{
    // Leaving when there is no period also protects the divisions by n below. The vector of active
    // periods is read only when frames are asked for, so a caller that wants none may pass it
    // empty.
    const int32_t n = int32_t(periodes.size());
    if (n == 0)
        return;
    TEtatPeintre etat(peintre);
    peintre.fillRect(rect, Qt::white);
    if (!cadresActifs) {
        // The division rounds down and the remainder stays white at the right: 3 periods in 100
        // pixels give three bars of 33 and one white pixel.
        const int32_t w = rect.width() / n;
        for (int32_t i = 0; i < n; ++i)
            peintre.fillRect(QRect(rect.left() + i * w, rect.top(), w, rect.height()), CouleurBase(couleurs[size_t(i)]));
    } else {
        // With frames, a width of 100 and 3 periods give a step of 33; the bars start at 1, 34 and
        // 67 and are 32 wide, which leaves a pixel between two bars for the frame.
        const int32_t w = (rect.width() - 1) / n;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t gauche = rect.left() + 1 + i * w;
            // The vertical sum comes down to one pixel below the top, since the bottom of a QRect
            // is its top plus its height minus 1. The bar thus leaves one free pixel above and one
            // below.
            QRect barre(gauche, rect.bottom() - 1 - (rect.height() - 2) + 1, w - 1, rect.height() - 2);
            if (actives[size_t(i)]) {
                // The frame goes one pixel beyond the bar on each side, held back from the last
                // column of the cell. It is filled light, then lined in black at the bottom and
                // right; the bar must be painted after it, so that only the rim stays visible.
                QRect cadre = barre.adjusted(-1, -1, 1, 1);
                cadre.setRight(std::min(cadre.right(), rect.right() - 1));
                peintre.fillRect(cadre, QCouleur(clBtnHighlight));
                peintre.setPen(Qt::black);
                peintre.drawLine(cadre.bottomLeft(), cadre.bottomRight());
                peintre.drawLine(cadre.topRight(), cadre.bottomRight());
            }
            peintre.fillRect(barre, CouleurBase(couleurs[size_t(i)]));
        }
    }
    if (hachures) {
        // The hatching has its own step, set inside the bars: for a width of 100 and 3 periods it
        // is 32, and the zones run from 3 to 32, 35 to 64 and 67 to 96. Closed periods are hatched
        // unless their bar is white.
        const int32_t w = (rect.width() - 3) / n;
        for (int32_t i = 0; i < n; ++i)
            if (periodes[size_t(i)].Cloturee && couleurs[size_t(i)] != 0xFFFFFFu) {
                const QRect zone(QPoint(rect.left() + 3 + w * i, rect.top() + 3),
                                 QPoint(rect.left() + w * (i + 1), rect.bottom() - 3));
                peintre.setPen(Qt::black);
                HachurerRectangle(peintre, zone, 4, clBlack, clBlack);
            }
    }
}

} // namespace
} // namespace fiche_liste_cours

void TCustomFicheListeCours::DessinerTitre(QPainter& peintre, int32_t colonne, const QRect& rect)
{
    TEtatPeintre etat(peintre);
    // The colour column has a picture for title; it goes out before the cache, which holds texts.
    if (colonne == ColonneCours::Couleur) {
        DessinerImageCentree(peintre, rect, "PaletteDesCouleurs");
        return;
    }
    TCacheCellules& cache = Cache();
    cache.Polices(peintre.font());
    if (cache.Titres.size() <= size_t(colonne))
        cache.Titres.resize(ColonnesCours().size() + 1);
    TTitreCache& titre = cache.Titres[size_t(colonne)];
    if (titre.Generation != cache.Generation || titre.Largeur != rect.width()) {
        std::string texte;
        TDefinitionColonne* table = TableColonnes();
        if (table) {
            // Looking up the column's definition moves the current record of that table, and the
            // titles are read from this record. The guard keeps the move from being seen outside
            // this block.
            XiPositionGuard garde(table);
            if (ChercherDefinitionColonne(ContexteColonnes(), GenreListeColonnes::Cours, ColonnesCours()[colonne - 1].Nom)) {
                texte = TitreLongColonne(*table);
                // Ten pixels are kept free: in a column 100 wide a long title of 90 stays and one
                // of 91 gives way to the short one. The width is measured in bold, the font in
                // which the title is drawn.
                if (QFontMetrics(cache.Gras).horizontalAdvance(QString::fromStdString(texte)) > rect.width() - 10)
                    texte = TitreCourtColonne(*table);
            }
        }
        // The whole kept text is replaced, laid-out glyphs included. An empty title, when the
        // definition wasn't found, is kept too and isn't searched for again until the width or the
        // generation changes.
        titre.Garde = TCelluleCachee{};
        titre.Garde.Texte = QString::fromStdString(texte);
        titre.Largeur = rect.width();
        titre.Generation = cache.Generation;
    }
    EcrireTexteGarde(peintre, rect, titre.Garde, DT_CENTER, cache.Gras);
}

// Resolves the row to a course, brings its kept row up to date, chooses background, pen and font,
// then draws according to the column. Each column paints its background first, and pictures or
// second texts go over it. A selected row keeps the colours that the list has put on the painter,
// apart from the cells that force their own background.
void TCustomFicheListeCours::DessinerCellule(QPainter& peintre, int32_t colonne, uint32_t ligneDonnees,
                                             const QRect& rect, bool selectionnee)
{
    const uint32_t cours = CoursDeLaLigne(ligneDonnees);
    // The course read by copy: painting leaves the course table as it stands.
    TCours c{};
    // A row without a readable course is left as the list has painted it.
    if (cours == 0 || !LireCours(cours, c))
        return;
    TEtatPeintre etat(peintre);
    TCacheCellules& cache = Cache();
    cache.Polices(peintre.font());
    TLigneCachee& ligne = cache.Ligne(cours, c);
    TCelluleCachee& cellule = ligne.Cellules[size_t(colonne)];
    // The first cell drawn after a refresh reads the global settings for all the others. The copy
    // taken next receives the two values that belong to this course, so that one row's state never
    // reaches another's through the cache.
    if (cache.GenerationSituation != cache.Generation) {
        cache.Situation = Situation(c, FenetreNonPlaces);
        cache.GenerationSituation = cache.Generation;
    }
    TSituationCellule s = cache.Situation;
    s.Bloque = CoursBloqueSurPeriodeActive(cours);
    s.Etat = c.Etat;
    const bool conseils = s.GroupeConseils;
    QColor fond = peintre.brush().color();
    if (!selectionnee) {
        const TModeleLignesCours::TCouleurs couleurs = ModeleLignesCours().Couleurs(cours, colonne, s);
        if (couleurs.CouleurEtat)
            peintre.setPen(cache.Stylo(CouleurBase(couleurs.Texte)));
        if (couleurs.FondListe)
            fond = QCouleur(TQxSkinListe::CouleurFondListe(Liste() ? Liste()->Liste() : nullptr));
    }
    // Placed after the choice of colours because it overrides it, even on a selected row: white is
    // kept for this column except in consultation mode.
    if (colonne == ColonneCours::Fractionnable && !s.Consultation)
        fond = Qt::white;
    peintre.setBrush(cache.Brosse(fond));
    const bool italique = ItaliqueCellule(colonne, c.Parente, conseils);
    // The cell's font: kept texts are drawn in it without it being set on the painter.
    const QFont* police = &cache.Police(italique, false);
    // For texts that aren't the cell's kept one. It sets the font on the painter, which the
    // TEtatPeintre above puts back.
    const auto ecrireAutre = [&](const QRect& r, const QString& t, uint16_t format) {
        peintre.setFont(*police);
        EcrireTexteCellule(peintre, r, 3, 2, t, format | DT_VCENTER | DT_SINGLELINE);
    };
    // The indent moves the text alone; backgrounds are filled over the full rect, so that no strip
    // is left unpainted at the left.
    QRect texteRect = rect.adjusted(RetraitCellule(colonne, c.Parente, conseils), 0, 0, 0);
    const TypeDomaineHebdomadaire& semaines = SemainesPeriodeActiveCours();
    // The cell's text, read from the course once and kept with its row.
    const auto lu = [&](const auto& lire) -> const QString& {
        // The reading function runs on the first paint after the row was renewed, and its result
        // then serves until the record or the generation changes. What a text reads outside the
        // record is thus refreshed only through OublierCellules.
        if (!cellule.Calculee) {
            cellule.Texte = QString::fromStdString(lire());
            cellule.Calculee = true;
        }
        return cellule.Texte;
    };
    const auto texte = [&](const QString& t, uint16_t format) {
        peintre.fillRect(rect, fond);
        // The address is compared, not the wording: only the kept text itself has a laid-out form
        // to reuse. Passing a copy of it would give the same drawing by the slower way.
        if (&t == &cellule.Texte)
            EcrireTexteGarde(peintre, texteRect, cellule, format, *police);
        else
            ecrireAutre(texteRect, t, format);
    };
    const TModeleLignesCours& modele = ModeleLignesCours();
    const auto texteColonne = [&](uint16_t format) {
        texte(lu([&] { return modele.Texte(cours, colonne, semaines); }), format);
    };

    switch (colonne) {
    case ColonneCours::JourHeure: {
        // The width is part of the test because the wording depends on it: narrowing the column
        // can join the hour to the day, widening it can part them again.
        if (!cellule.Calculee || cellule.Largeur != rect.width()) {
            const TJourHeureCours jh = modele.JourHeure(cours);
            cellule.Calculee = true;
            cellule.Largeur = rect.width();
            cellule.Heure = jh.Place ? QString::fromStdString(jh.Heure) : QString();
            // Six pixels are added to the two texts measured together: 70 pixels of text need a
            // cell of at least 76. An unplaced course never counts as fitting and shows the day
            // text alone.
            cellule.Tient = jh.Place && QFontMetrics(*police).horizontalAdvance(QString::fromStdString(jh.Jour + jh.Heure)) + 6 <=
                                            rect.width();
            // Too narrow for both apart: the hour follows the day instead of being written over it.
            cellule.Texte = QString::fromStdString(!jh.Place || cellule.Tient ? jh.Jour : jh.Jour + jh.Heure);
        }
        texte(cellule.Texte, DT_LEFT);
        // Drawn after the day, since the call above fills the whole cell. The hour is set against
        // the right edge and isn't part of the kept layout.
        if (cellule.Tient)
            ecrireAutre(rect, cellule.Heure, DT_RIGHT);
        break;
    }
    case ColonneCours::Periodes:
        if (!ligne.PeriodesCalculees) {
            ligne.Periodes = PeriodesBarresDuCours(c.Calendrier);
            int32_t colores = 0;
            ligne.Couleurs = CouleursPeriodesCours(ligne.Periodes, c.DomainePotentiel, colores);
            ligne.Actives = PeriodesActives(ligne.Periodes, c.DomainePotentiel, semaines);
            ligne.PeriodesCalculees = true;
        }
        PeindreBarres(peintre, rect, ligne.Periodes, ligne.Couleurs, ligne.Actives, true, true);
        break;
    case ColonneCours::Calendrier:
        texteColonne(DT_CENTER);
        break;
    case ColonneCours::Fractionnable:
        peintre.fillRect(rect, fond);
        DessinerImageCentree(peintre, rect, c.Fractionnable ? "CoursVariable" : "CoursFixe");
        break;
    case ColonneCours::Frequence: {
        if (!cellule.Calculee) {
            bool fixe = false;
            cellule.Texte = QString::fromStdString(modele.Frequence(cours, fixe));
            cellule.Souligne = fixe;
            cellule.Calculee = true;
        }
        // The underline is known only once the frequency has been read, so the font is chosen
        // again here, before the text is drawn.
        police = &cache.Police(italique, cellule.Souligne);
        texte(cellule.Texte, DT_CENTER);
        break;
    }
    case ColonneCours::NbPlacesPossibles:
        // A course waiting for its evaluation (its length, resources or weeks changed without the record's
        // count being computed yet) reads its count again: the text kept would be the old count.
        if (cellule.Calculee &&
            ContextePlacement().Reevaluation.Attend(c.Parente == ParenteCours::Fils ? c.CoursPere : cours))
            cellule.Calculee = false;
        if (c.RaisonEchec == 0)
            texteColonne(DT_RIGHT);
        else {
            peintre.fillRect(rect, fond);
            DessinerImageCentree(peintre, rect, ImageRaisonEchec(c.RaisonEchec, s.Consultation));
        }
        break;
    case ColonneCours::Etat:
        peintre.fillRect(rect, fond);
        // A child course shows no state picture unless GroupeConseils is set; its cell is then
        // just the background.
        if (c.Parente != ParenteCours::Fils || conseils)
            DessinerImageCentree(peintre, rect, ImageEtatCours(c.Etat));
        break;
    case ColonneCours::Repartition: {
        texte(lu([&] { return modele.Texte(cours, colonne, semaines); }), DT_LEFT);
        bool volatiles = false;
        // The flag is held by the parent course, so a child has to read it there. A parent that
        // can't be read counts as not having it.
        if (c.Parente == ParenteCours::Fils) {
            TCours pere{};
            volatiles = LireCours(c.CoursPere, pere) && pere.CoursFilsVolatiles != 0;
        }
        // The kept bytes are those of the record just read: Ligne has either found them equal or
        // copied them.
        const TCours& r = *reinterpret_cast<const TCours*>(ligne.Article.data());
        const TImagesRepartition images =
            ImagesRepartition(r.Parente, (r.InfosCours & C_BitRessourceInutilisee) != 0, volatiles);
        if (images.Droite) {
            const QImage& image = ImageCellule(images.Droite);
            // The +1 comes from right() being the last pixel inside the cell: with a right edge at
            // 99, a picture 10 wide goes from 87 to 96 and leaves 3 pixels free.
            peintre.drawImage(rect.right() - 3 - image.width() + 1, rect.top() + 1, image);
        }
        if (images.Ancre) {
            const QImage& image = ImageCellule(images.Ancre);
            peintre.drawImage(rect.left() + 3, rect.top() + (rect.height() - image.height()) / 2, image);
        }
        break;
    }
    case ColonneCours::Couleur: {
        peintre.fillRect(rect, s.Bloque ? fond : QColor(Qt::white));
        // A child course gets a smaller square, 5 pixels in on each side, so that it stands apart
        // from its parent. A course without a subject keeps the bare background.
        const QRect carre = c.Parente == ParenteCours::Fils ? rect.adjusted(5, 5, -5, -5) : rect;
        if (c.Matiere != 0)
            peintre.fillRect(carre, CouleurBase(CouleurDeMatiere(c.Matiere)));
        break;
    }
    case ColonneCours::Duree:
    case ColonneCours::Effectif:
    case ColonneCours::Pond:
        texteColonne(DT_RIGHT);
        break;
    case ColonneCours::Interclasse:
        peintre.fillRect(rect, fond);
        if (c.AvecInterClasse)
            DessinerImageCentree(peintre, rect, "CocheCroixRouge");
        break;
    case ColonneCours::Mod: {
        const bool coEnseignement = c.StatutCours == 0 && c.Parente == ParenteCours::Simple && c.CoEnseignement;
        // The text goes first because it fills the cell's background, which would cover the mark
        // drawn at the right for co-teaching.
        texteColonne(DT_LEFT);
        if (coEnseignement) {
            const QImage& image =
                ImageCellule(selectionnee ? "CoursCoEnseignementSelection" : "CoursCoEnseignement");
            peintre.drawImage(rect.right() - 3 - image.width() + 1, rect.top() + (rect.height() - image.height()) / 2,
                              image);
        }
        break;
    }
    case ColonneCours::StatusExportSolvane:
    case ColonneCours::StatusExportSTSWEB:
    case ColonneCours::ImpressionMonoBloc:
    case ColonneCours::ImpressionSeancesprofs:
        peintre.fillRect(rect, fond);
        DessinerCelluleExportCours(peintre, colonne, rect, cours);
        break;
    default:
        texteColonne(DT_LEFT);
        break;
    }
}

// One set of hooks for the whole program, made at the first call and returned by reference, so
// that other code can fill it. A hook left empty is tested before use by Cliquer.
CrochetsListeCours& CrochetsDeLaListeCours()
{
    static CrochetsListeCours crochets;
    return crochets;
}

// The single click on a cell. It ignores title rows, positions outside the columns and clicks made
// while a command is still running, then hands over to Cliquer as the double click does.
void TCustomFicheListeCours::CliquerCellule(TQxSkinListe& liste, int32_t colonneGrille, int32_t ligneGrille)
{
    const uint32_t ligne = LigneDeDonnees(liste, ligneGrille);
    if (FClicEnCours || ligne == 0 || colonneGrille < 0 || colonneGrille >= liste.ColCount())
        return;
    // The column clicked is found by its name, since the visible order needn't be the declared
    // one. The control counts columns from 0 and this call from 1.
    const int32_t colonne = NumeroColonneCours(liste.NomColonneVisible(colonneGrille + 1));
    // A click on a resource only selects its row: the complex courses are specified by the command or a
    // double click.
    if (colonne <= 0 || ColonneRessourceCours(colonne))
        return;
    const QRect cellule = liste.Liste()->RectangleCellule(colonneGrille, ligneGrille);
    // The time is noted only when a command has run. The second half of a double click then finds
    // it recent and is dropped, instead of starting the same command twice; after a click without
    // effect the double click works normally.
    if (Cliquer(colonne, ligne, cellule) != TActionClicCours::Aucune)
        FFinDernierClic = MaintenantMs();
}

void TCustomFicheListeCours::SaisirDureeCours(const QRect& celluleEcran)
{
    // Works on the current course, which Cliquer has just read. Nothing opens without a course, in
    // read-only or consultation mode, or when the course is blocked or the active period closed.
    TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0 || LectureSeule || ModeConsultation() || CoursCourantBloqueSurPeriodeActive() ||
        EstClotureePeriode(PeriodeActive()))
        return;
    // Taken before the change and given back after it, with the context prepared in between, so
    // that the user finds the same courses selected once the length is written.
    std::vector<uint32_t> selection;
    SauverSelectionCours(selection);
    // At least one place, so that the highest length offered is never below the lowest.
    const int32_t places = std::max(InfosBase().NombrePlacesParJour, 1);
    const int32_t duree = TSaisie::ChoisirDuree(TexteTraduit("FicCoursDuree"), 1, false, nullptr, {}, celluleEcran, -1,
                                                int32_t(h->Duree), places);
    // Lengths start at 1, so anything lower counts as no choice and leaves the base untouched.
    if (duree < 1)
        return;
    ModifierDureeCours(uint32_t(duree));
    PreparerContexteCoursCourant(ContexteCoursCourant());
    MarquerBaseModifiee();
    RestaurerSelectionCours(selection, &ContexteCoursCourant());
    if (const auto& actualiser = CrochetsDesCommandesCours().ActualiserListe; actualiser)
        actualiser(false);
}

// The cell is given relative to the list's viewport, while the length chooser is placed in screen
// coordinates. A null rect, or a call without a list, comes back unchanged.
QRect TCustomFicheListeCours::CelluleAEcran(const QRect& cellule)
{
    TQxSkinListe* liste = Liste();
    if (!liste || cellule.isNull())
        return cellule;
    return QRect(liste->Liste()->viewport()->mapToGlobal(cellule.topLeft()), cellule.size());
}

// Reads the course, describes the situation to the column model and runs the action that the model
// returns. The result tells the caller whether the click was used: Aucune means that nothing was
// started.
TActionClicCours TCustomFicheListeCours::Cliquer(int32_t colonne, uint32_t ligneDonnees, const QRect& cellule)
{
    if (FClicEnCours)
        return TActionClicCours::Aucune;
    const uint32_t cours = CoursDeLaLigne(ligneDonnees);
    TCours* h = TableCoursCourante();
    // This read isn't just a test: it makes the course the current record, on which the checks and
    // commands below work without being given a number.
    if (cours == 0 || !h || !XiLireArticle(h, cours))
        return TActionClicCours::Aucune;
    const CrochetsListeCours& k = CrochetsDeLaListeCours();
    TSituationClic s;
    s.LectureSeule = LectureSeule || ModeConsultation();
    s.EditionEnCours = EditionEnCours;
    s.Bloque = CoursCourantBloqueSurPeriodeActive();
    s.Parente = h->Parente;
    // True when at least one week of the school year isn't closed for the course's calendar. If
    // the year covers weeks 1 to 40 and 1 to 39 are closed, week 40 remains and the result is
    // true; if all 40 are closed, it is false.
    s.SemainesOuvertes =
        !(SemainesAnneeScolaire() - SemainesClotureesDesCalendriers(int32_t(RangDuCalendrier(h->Calendrier)))).EstVide();
    // Without the hook, the permission counts as refused.
    s.PreciserPermis = k.PreciserPermis && k.PreciserPermis();
    s.MonoBlocPossible = ImpressionMonoBlocPossibleCoursCourant();
    // Read before any command runs: the two toggles below pass the opposite of the value the
    // course had at the moment of the click.
    const bool fractionnable = h->Fractionnable != 0, interClasse = h->AvecInterClasse != 0;
    const TActionClicCours action = ModeleLignesCours().Editeur(cours, colonne, s);
    using A = TActionClicCours;
    // While a command is running, further clicks on the list are refused. The small object below
    // clears the flag on every way out, an exception included; otherwise the list would stay deaf
    // to clicks.
    FClicEnCours = true;
    struct TFinClic {
        bool& EnCours;
        ~TFinClic() { EnCours = false; }
    } fin{FClicEnCours};
    switch (action) {
    case A::Duree:
        SaisirDureeCours(CelluleAEcran(cellule));
        break;
    case A::Periodes:
        ModifierPeriodesCours();
        break;
    case A::Variabilite:
        ModifierVariabiliteCours(!fractionnable, true);
        break;
    case A::Frequence:
        ChoisirFrequenceCours();
        break;
    case A::Preciser:
        // The main menu's command, once the click is over: its window is not opened inside the list's edit.
        if (k.Preciser)
            QTimer::singleShot(0, this, [preciser = k.Preciser] { preciser(); });
        break;
    case A::Etat:
        EditerEtatCours();
        break;
    case A::Site:
        ModifierSiteCours();
        break;
    case A::Interclasse:
        ModifierInterClasseCours(!interClasse, true);
        break;
    case A::Discipline:
        ModifierDisciplineCours();
        break;
    case A::Alternance:
        ModifierAlternanceCours();
        break;
    case A::Modalite:
        ModifierModaliteCours();
        break;
    case A::Ponderation:
        ModifierPonderationCours();
        break;
    case A::StatutSolvane:
        ModifierStatutExportSolvane(true);
        break;
    // The print-mode choosers open over the cell.
    case A::ImpressionMonoBloc:
        ModifierImpressionMonoBloc(false, {cellule.x(), cellule.y(), cellule.width(), cellule.height()}, -1);
        break;
    case A::ImpressionSeancesProfs:
        ModifierImpressionSeancesProfs(false, {cellule.x(), cellule.y(), cellule.width(), cellule.height()});
        break;
    case A::Libelle:
        SaisirLibelleCours();
        break;
    case A::Aucune:
        break;
    }
    return action;
}

// ---- Period bars ----

void PeindrePeriodesCours(uint32_t cours, QPainter& peintre, const QRect& rect, bool cadresActifs, bool hachures)
{
    // Computes everything at each call, without the list's cache, so it can serve any painter. A
    // course that can't be read, or a calendar without periods, paints nothing, not even the white
    // background.
    TCours c{};
    if (!LireCours(cours, c))
        return;
    const std::vector<TPeriodeBarre> periodes = PeriodesBarresDuCours(c.Calendrier);
    if (periodes.empty())
        return;
    int32_t colores = 0;
    const std::vector<uint32_t> couleurs = CouleursPeriodesCours(periodes, c.DomainePotentiel, colores);
    // The active periods are worked out only for the frames; PeindreBarres doesn't look at the
    // empty vector otherwise.
    const std::vector<bool> actives =
        cadresActifs ? PeriodesActives(periodes, c.DomainePotentiel, SemainesPeriodeActiveCours()) : std::vector<bool>();
    PeindreBarres(peintre, rect, periodes, couleurs, actives, cadresActifs, hachures);
}

void PeindrePeriodesCoursSimple(uint32_t cours, QPainter& peintre, const QRect& rect)
{
    PeindrePeriodesCours(cours, peintre, rect, false, true);
}

void EcrireFrequenceCoursCourant(QPainter& peintre, const QRect& rect)
{
    bool souligne = false;
    const std::string texte = TexteFrequenceCoursCourant(souligne);
    // The font is copied to change its underline alone. The painter keeps this font after the
    // call.
    QFont police = peintre.font();
    police.setUnderline(souligne);
    peintre.setFont(police);
    peintre.drawText(rect, int(Qt::AlignHCenter | Qt::AlignVCenter) | Qt::TextSingleLine, QString::fromStdString(texte));
}

// Lists the periods of the course's calendar that share at least one week with the course's
// possible weeks, separated by commas: if it meets the first and third of three periods, two
// labels are returned. The text is empty without a current course or a calendar.
std::string TextePeriodesCoursCourant()
{
    TCours* h = TableCoursCourante();
    TPeriode* p = HandlePeriodes();
    if (!h || !p || XiNumeroCourant(h) == 0 || h->Calendrier == 0)
        return {};
    std::string texte;
    // The loop makes one period after another current, because the label is taken from the current
    // one. The guard puts the period table back where the caller had it.
    XiPositionGuard garde(p);
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    ListerPeriodesCalendrier(h->Calendrier, false, liste);
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        if (XiLireArticle(p, liste.Elements[i]) && !(p->DomainePeriode & h->DomainePotentiel).EstVide()) {
            if (!texte.empty())
                texte += ", ";
            texte += LibellePeriodeCourante();
        }
    // The list owns memory and has to be released here; the early return above comes before it is
    // set up.
    LibererListeCardinaux(liste);
    return texte;
}

// ---- The course selection and the list display ----

void SelectionnerCoursDansListe(const std::vector<uint32_t>& cours)
{
    TQxSkinListe* liste = ListeDesCours();
    if (!liste)
        return;
    // The courses given replace the selection instead of adding to it, and those without a row are
    // passed over.
    liste->ViderSelection();
    for (uint32_t c : cours)
        if (const uint32_t ligne = LigneDuCours(c); ligne != 0)
            liste->SelectionnerLigne(ligne);
    liste->Liste()->Invalidate();
}

// Completes the vector in place with the families, then fills the context from it; the states are
// computed last because they read the courses from that context. The result tells whether the
// families changed the selection, so that the caller knows the list has to be redrawn.
bool ReprendreSelectionCours(std::vector<uint32_t>& cours)
{
    const bool change = CompleterSelectionParFamilles(cours);
    RestaurerSelectionCours(cours, &ContexteCoursCourant());
    CalculerEtatsSelectionCours(EnVecteur(ContexteCoursCourant().Cours));
    return change;
}

// Carries a selection change through to the context, the list and the grid. The context is emptied
// first and filled again in ReprendreSelectionCours, so that nothing of the former selection
// remains.
void AppliquerChangementSelectionCours()
{
    ContexteCours& contexte = ContexteCoursCourant();
    InitialiserContexteCours(contexte);
    SelectionDepuisGrilleCours() = false;
    TypeInfosListe& infos = InfosGenre(7);
    TListeCardinaux lue{};
    InitialiserListeCardinaux(lue);
    // In this mode the list holds the user's choice and is read; otherwise the saved courses are
    // put back into it.
    if (ModeActualisation)
        infos.Affichage->LireSelection(lue);
    else
        DepuisVecteur(SelectionSauvee, lue);
    // Writing then reading back filters the courses: those without a row or outside the domain are
    // gone from the second reading.
    SelectionnerCoursDansListe(EnVecteur(lue));
    infos.Affichage->LireSelection(lue);
    std::vector<uint32_t> selection = EnVecteur(lue);
    const bool change = ReprendreSelectionCours(selection);
    DepuisVecteur(selection, lue);
    // The same round trip, now that the families may have added courses. What is stored as the
    // display's selection is therefore what the list really shows.
    infos.Affichage->EcrireSelection(lue);
    infos.Affichage->LireSelection(lue);
    DepuisVecteur(EnVecteur(lue), infos.Selection);
    // Without this mode the saved selection is left whole, including courses that the present
    // filter hides, so that they can return when the filter is lifted.
    if (ModeActualisation)
        SelectionSauvee = EnVecteur(lue);
    LibererListeCardinaux(lue);
    TQxSkinListe* liste = ListeDesCours();
    if (change && liste)
        liste->Liste()->Invalidate();
    // The first course of the context becomes the current record, for code that works on the
    // current course. With nothing selected, this step doesn't move the table.
    if (liste && liste->NombreLignesSelectionnees() > 0 && contexte.Cours.Nombre > 0)
        XiLireArticle(TableCoursCourante(), contexte.Cours.Elements[0]);
    // The refreshes come last, because they show the context and the current course set above.
    if (const auto& grille = CrochetsDesCommandesCours().ActualiserGrille; grille)
        grille();
    ActualiserAffichages(false, false, false, 0);
}

void SurChangementSelectionCours()
{
    TQxSkinListe* liste = ListeDesCours();
    // Above 50 selected rows the work runs under a waiting message; with exactly 50 it still runs
    // directly. The work is the same in both cases.
    if (liste && liste->NombreLignesSelectionnees() > 50)
        ExecuterSousPatience(TraduireCle("FicListeCoursSelectionEnCours"), AppliquerChangementSelectionCours);
    else
        AppliquerChangementSelectionCours();
}

void SauverSelectionAffichageCours() { SauverSelectionCours(SelectionSauvee); }

void RestaurerSelectionAffichageCours() { RestaurerSelectionCours(SelectionSauvee, &ContexteCoursCourant()); }

// Returns a reference, so callers use it both to read the flag and to set it.
// AppliquerChangementSelectionCours clears it at each selection change.
bool& SelectionDepuisGrilleCours()
{
    static bool depuisGrille = false;
    return depuisGrille;
}

// Takes the courses from the list's rows, so those that the current domain hides aren't included.
// Child courses and courses with a StatutCours other than 0 are left out.
void SelectionnerTousLesCoursDeLaListe()
{
    std::vector<uint32_t> tous;
    const uint32_t n = NombreLignesCours();
    tous.reserve(n);
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    {
        // The rows' seeks by position may move the table; the courses are read into a copy.
        XiPositionGuard garde(h);
        for (uint32_t ligne = 1; ligne <= n; ++ligne) {
            const uint32_t c = CoursDeLaLigne(ligne);
            if (TCours lu{}; c != 0 && LireCours(c, lu) && lu.Parente != ParenteCours::Fils && lu.StatutCours == 0)
                tous.push_back(c);
        }
    }
    // The rows come in the order of the displayed sort; from here on the courses are in order of
    // number.
    std::sort(tous.begin(), tous.end());
    ContexteCours& contexte = ContexteCoursCourant();
    InitialiserContexteCours(contexte);
    DepuisVecteur(tous, contexte.Cours);
    PreparerContexteCoursCourant(contexte);
    if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours; masque)
        masque();
    // No context is passed, as it has just been filled and prepared above; this call deals with
    // the selection alone. The display is refreshed after it, so that it shows the final state.
    RestaurerSelectionCours(tous, nullptr);
    InfosGenre(7).Affichage->Actualiser(true);
}

void ViderSelectionCoursListe()
{
    // The grid's selection is brought up to date before the hook redraws the grid, when there is
    // one.
    ActualiserGrilleSelection();
    if (const auto& grille = CrochetsDesCommandesCours().ActualiserGrille; grille)
        grille();
}
