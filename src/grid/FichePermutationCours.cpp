/*
 * Runs the window that swaps two courses, showing for both sides what the subject and the
 * resources would meet after the swap. OuvrirPermutation creates the window and gives it the
 * source, then the target; receiving the target computes the diagnostics, fills FLignes and sizes
 * the window. The list painters read FLignes at paint time, so the rows must be filled before the
 * lists are refreshed. Both buttons end the swap through TerminerPermutation, then set the
 * selection they want. GFenetre and GOuverte carry the state between these calls, and a finished
 * window stays hidden until the next opening.
 */
#include "grid/FichePermutationCours.h"

#include "controls/lists/QxMultiListe.h"
#include "controls/gfx/Couleurs.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/GrilleZoom.h"
#include "model/records/Cours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "datafile/CadreTables.h"
#include "settings/InfosBase.h"
#include "controls/forms/FichesFlottantes.h"
#include "controls/base/ImagesApplication.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// The course list takes the selection back and the course form shows it.
void RafraichirFicheCoursPermutation(const std::vector<uint32_t>& cours)
{
    // Either hook may be unset, so they are tested separately.
    const CrochetsCommandesGrille& crochets = CrochetsDesCommandesGrille();
    if (crochets.SelectionListeCours)
        crochets.SelectionListeCours(cours);
    if (crochets.MontrerFicheCours)
        crochets.MontrerFicheCours(cours);
}

// Can still point to a hidden window once a swap is over; GOuverte tells whether a swap is in
// progress.
TFichePermutationCours* GFenetre = nullptr;
bool GOuverte = false;

// One of these is enough to write a resource's name in red.
constexpr TypeDiagnostics OccupationsFiche{DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure};
// Turns the subject's text red. Number 20 falls in neither range.
constexpr TypeDiagnostics MatieresEnConflit = TypeDiagnostics::DeA(14, 19) | TypeDiagnostics::DeA(21, 28);

// The selection of every pane of the grid window, their blocks redrawn.
void SelectionnerDansLesVolets(const std::vector<uint32_t>& cours)
{
    TFicheAffGrilleZoom* f = FicheAffGrilleZoom();
    if (f == nullptr)
        return;
    // Starts from the new selection and gathers the former ones, because a block that loses its
    // selection must be redrawn as well.
    std::vector<uint32_t> marques = cours;
    for (int32_t i = 1; i <= 4; ++i)
        if (TGrilleZoomAvecLabel* v = f->Grille(i)) {
            // The former selection is held by reference, so it is copied into marques before the
            // pane receives the new one.
            const std::vector<uint32_t>& avant = v->Grille()->CoursSelectionnes();
            marques.insert(marques.end(), avant.begin(), avant.end());
            v->Grille()->FixerCoursSelectionnes(cours);
        }
    // std::unique drops neighbouring duplicates only, hence the sort: {7, 9} joined with a pane's
    // {5, 7} gives {5, 7, 9}.
    std::sort(marques.begin(), marques.end());
    marques.erase(std::unique(marques.begin(), marques.end()), marques.end());
    MarquerCoursDansLesGrilles(marques);
}

void RafraichirVolets(bool reappliquer)
{
    TFicheAffGrilleZoom* f = FicheAffGrilleZoom();
    if (f == nullptr)
        return;
    // Domains are reapplied before the blocks are refreshed, so the refresh works on the result.
    // Hidden panes are skipped below.
    if (reappliquer)
        f->AppliquerDomaines();
    for (int32_t i = 1; i <= 4; ++i)
        if (TGrilleZoomAvecLabel* v = f->Grille(i); v != nullptr && v->isVisible())
            v->Grille()->RafraichirTousLesBlocs();
}

} // namespace

TFichePermutationCours::TFichePermutationCours(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    QWidget* zone = ZoneClient();
    Panel2Cours = new TQxSkinPanel(zone);
    PanelCoursAPermuter = new TQxSkinPanel(Panel2Cours);
    PanelTitreCoursAPermuter = new QLabel(PanelCoursAPermuter);
    MultiListesCoursAPermuter = new TQxMultiListes(PanelCoursAPermuter);
    PanelCoursPermutable = new TQxSkinPanel(Panel2Cours);
    PanelTitreCoursPermutable = new QLabel(PanelCoursPermutable);
    MultiListesCoursPermutable = new TQxMultiListes(PanelCoursPermutable);
    PanelBoutons = new TQxSkinPanel(zone);
    ButtonAnnuler = new TQxbsSkinButton(PanelBoutons);
    ButtonPermuter = new TQxbsSkinButton(PanelBoutons);

    SetCaption(TexteTraduit("FicParamTitre"));
    ButtonAnnuler->SetCaption(TexteTraduit("FicParamCancel"));
    ButtonPermuter->SetCaption(TexteTraduit("FicPermutationCoursPermuter"));
    PanelTitreCoursAPermuter->setText(TexteTraduit("FicPermutationCoursCoursAPermuter"));
    PanelTitreCoursPermutable->setText(TexteTraduit("FicPermutationCoursCoursPermutableSel"));
    QFont gras = PanelTitreCoursAPermuter->font();
    gras.setFamily("Arial");
    gras.setPointSize(9);
    gras.setBold(true);
    PanelTitreCoursAPermuter->setFont(gras);
    PanelTitreCoursPermutable->setFont(gras);
    ButtonAnnuler->OnClick = [this](QObject*) { ButtonAnnulerClick(); };
    ButtonPermuter->OnClick = [this](QObject*) { ButtonPermuterClick(); };

    // Both sides get the same six lists and three columns. The painters run long after this loop,
    // so they capture the side and the list group by value.
    for (int32_t cote = 0; cote < 2; ++cote) {
        TQxMultiListes* m = cote == 0 ? MultiListesCoursAPermuter : MultiListesCoursPermutable;
        m->SetListCount(6);
        // Read-only lists: without this the panel's creation row would take the one fixed row, drawn
        // grey by the creation painter (none here) in place of the titles.
        m->SetVokOptions(static_cast<TVokOptions>(m->VokOptions() & ~(AvecCreation | AvecSuppression | AvecModification)));
        m->SupprimerColonnes();
        // Painters receive a bare list pointer; this turns it into the list's number from 1 to 6,
        // or 0 when it is not one of this group's lists.
        const auto numero = [m](TVokStringList* liste) {
            for (int32_t n = 1; n <= 6; ++n)
                if (m->Liste(n)->Liste() == liste)
                    return n;
            return 0;
        };
        // The row of the list drawn (its title row first), or null.
        const auto ligneDe = [this, cote, numero](TVokStringList* liste, int32_t ligne) -> const TLigne* {
            const int32_t n = numero(liste);
            if (n == 0)
                return nullptr;
            const auto& lignes = FLignes[size_t(cote)][size_t(n - 1)];
            // With one fixed row, drawn row 3 is entry 2 of FLignes, and the title row becomes -1,
            // which yields null.
            ligne -= liste->FixedRows();
            return ligne >= 0 && ligne < int32_t(lignes.size()) ? &lignes[size_t(ligne)] : nullptr;
        };
        // Titles: the list's name, then its number of rows.
        const auto titre = [this, cote, numero](TVokStringList* liste, int32_t colonne, int32_t, QRect& r,
                                                TListVokDrawState) {
            static const char* Titres[6] = {"FicRubriMatieres", "FicRubriProfesseurs", "FicRubriGroupes",
                                            "FicRubriClasses",  "FicRubriParties",     "FicRubriSalles"};
            const int32_t n = numero(liste);
            QPainter* p = liste->Canvas();
            // The test on n comes before Titres[n - 1] is read. The third column has no title.
            if (n == 0 || p == nullptr || colonne > 1)
                return;
            p->setFont(QFont("Arial", 7));
            p->setPen(Qt::black);
            // Painters count columns from 0, whereas LargeurColonne and RetaillerColonne count
            // from 1.
            if (colonne == 0)
                p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                            QString::fromStdString(TraduireCle(Titres[n - 1])));
            else
                p->drawText(r, Qt::AlignCenter, QString::number(FLignes[size_t(cote)][size_t(n - 1)].size()));
        };
        // Column 1: the resource, bold, red when it would meet an occupied place.
        m->AjouterColonne("1", 85, titre, nullptr,
                          [ligneDe](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                              const TLigne* l = ligneDe(liste, ligne);
                              QPainter* p = liste->Canvas();
                              if (l == nullptr || p == nullptr)
                                  return;
                              p->fillRect(r, Qt::white);
                              QFont f("Arial", 7);
                              f.setBold(true);
                              p->setFont(f);
                              p->setPen(l->Rouge ? QCouleur(CouleurRouge()) : QColor(Qt::black));
                              // A row of genre 0 without a resource, such as a teacher not yet
                              // designated, shows no lock whatever its diagnostics.
                              const std::string verrou = l->Genre == 0 && l->Ressource == 0 ? std::string()
                                                                                            : VerrouPermutation(l->Diagnostics);
                              // The occurrence count takes the last 20 pixels, the lock picture its 14.
                              const bool compte = l->Occurrences > 1;
                              // A counted row with a lock stops its text 34 pixels short of the
                              // right edge: 20 for the count and 14 for the lock. The + 1 used
                              // below is there because QRect::right() is the last pixel inside the
                              // rectangle.
                              const int32_t droite = compte ? 20 : 0;
                              p->drawText(r.adjusted(2, 0, -droite - (verrou.empty() ? 2 : 14), 0),
                                          Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(l->Texte));
                              if (!verrou.empty())
                                  p->drawImage(QPoint(r.right() + 1 - droite - 12, r.top() + 3), ImageRessource(verrou));
                              if (compte)
                                  p->drawText(QRect(r.right() + 1 - 20, r.top(), 20, r.height()), Qt::AlignCenter,
                                              QString::number(l->Occurrences));
                          },
                          nullptr);
        // Column 2: weeks A and B, each a 5-pixel square coloured by what the resource would meet, then
        // the pictures of the other constraints it would meet.
        m->AjouterColonne("2", 75, titre, nullptr,
                          [this, cote, ligneDe, numero](TVokStringList* liste, int32_t, int32_t ligne, QRect& r,
                                                        TListVokDrawState) {
                              const TLigne* l = ligneDe(liste, ligne);
                              QPainter* p = liste->Canvas();
                              if (l == nullptr || p == nullptr)
                                  return;
                              p->fillRect(r, Qt::white);
                              const TypeInfosBase& infos = InfosBase();
                              // List 1 holds the subject, which has its own rules for colours and
                              // pictures; the other five hold resources.
                              const TMarquesPermutation marques =
                                  MarquesPermutation(l->Diagnostics, numero(liste) == 1, FPeriodes[cote],
                                                     infos.MiJournee.AvecDemiPension,
                                                     infos.ParametresSites.ModeSites != 0);
                              const int32_t y = r.top() + (r.height() - 5) / 2;
                              // The squares touch, at 2 and 7 pixels from the left. A week the
                              // course does not use holds clNone and a week without a constraint
                              // holds 0; neither is painted.
                              for (const auto& [x, c] : {std::pair{r.left() + 2, marques.CarreA},
                                                         std::pair{r.left() + 7, marques.CarreB}})
                                  if (c != clNone && c != 0)
                                      p->fillRect(QRect(x, y, 5, 5), QCouleur(c));
                              // Offsets count from the column's left edge, so the pictures stay
                              // aligned from one row to the next.
                              for (const auto& [image, decalage] : marques.Images)
                                  p->drawImage(QPoint(r.left() + decalage, r.top() + 1), ImageRessource(image));
                          },
                          nullptr);
        // An empty column that keeps the text and marks clear of the scroll bar; its width is at
        // least 1 even if the bar is narrower than 3 pixels.
        m->AjouterColonne("3", std::max(m->LargeurAscenseur() - 2, 1), titre, nullptr,
                          [](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
                              if (QPainter* p = liste->Canvas())
                                  p->fillRect(r, Qt::white);
                          },
                          nullptr);
    }
    // Provisional size: Actualiser computes the real one when the target course is known.
    SetClientWidth(420);
    SetClientHeight(320);
    Disposer();
}

TFichePermutationCours::~TFichePermutationCours()
{
    // When OuvrirPermutation replaces an old window it clears GFenetre first, so this test fails
    // and the shared state is left alone.
    if (GFenetre == this) {
        GFenetre = nullptr;
        GOuverte = false;
    }
}

void TFichePermutationCours::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    // FDisposition stops a resize caused by the layout itself from starting another layout. The
    // null test covers a resize that arrives before the lists exist.
    if (FDisposition || MultiListesCoursAPermuter == nullptr)
        return;
    FDisposition = true;
    Disposer();
    for (TQxMultiListes* m : {MultiListesCoursAPermuter, MultiListesCoursPermutable})
        m->Disposer();
    FDisposition = false;
}

void TFichePermutationCours::AjusterLargeur()
{
    // The widest resource text of both sides as drawn, the lock's room beside it.
    QFont f("Arial", 7);
    f.setBold(true);
    const QFontMetrics mesure(f);
    // The resource text gets at least 106 pixels, even when the rows are empty or short.
    int32_t texte = 106;
    // Texts are measured with " (X)" added, which leaves some slack, and a counted row adds the 20
    // pixels its painter reserves.
    for (const auto& cote : FLignes)
        for (const auto& liste : cote)
            for (const TLigne& l : liste)
                texte = std::max<int32_t>(texte, mesure.horizontalAdvance(QString::fromStdString(l.Texte) + " (X)") +
                                                     (l.Occurrences > 1 ? 20 : 0));
    const int32_t verrou = GrilleZoomAffichee() ? ImageRessource("VerrouRougePetit").width() + 2 : 12;
    TQxMultiListes* m = MultiListesCoursAPermuter;
    // Must agree with Disposer, which takes off both other columns and 4 more pixels. With a text
    // of 106 and a lock of 12, the first column gets 106 + 12 + 2 = 120 when this width is the one
    // kept.
    const int32_t listes = m->LargeurColonne(2) + texte + verrou + m->LargeurColonne(3) + 2 + 4;
    const QFontMetrics titres(PanelTitreCoursAPermuter->font());
    const int32_t largeurTitres = 8 + std::max(titres.horizontalAdvance(PanelTitreCoursAPermuter->text()),
                                               titres.horizontalAdvance(PanelTitreCoursPermutable->text()));
    // Relies on the button widths set by Disposer, which the constructor has already called: 5 +
    // 90 + 90 + 5 = 190.
    const int32_t largeurBoutons = 5 + ButtonAnnuler->width() + ButtonPermuter->width() + 5;
    SetClientWidth(std::max({listes, largeurBoutons, largeurTitres}));
}

void TFichePermutationCours::AjusterHauteur()
{
    constexpr int32_t Titre = 20;
    for (int32_t cote = 0; cote < 2; ++cote) {
        TQxMultiListes* m = cote == 0 ? MultiListesCoursAPermuter : MultiListesCoursPermutable;
        int32_t minimum = Titre;
        for (int32_t n = 1; n <= 6; ++n) {
            TQxSkinListe* liste = m->Liste(n);
            // The title row and, when there is one, the first resource.
            int32_t h = liste->HauteurNecessaire();
            // Takes off the rows from the third on, with one pixel of grid line for each. A list
            // of four rows loses rows 2 and 3; a list with just its title loses nothing.
            for (int32_t r = std::min(liste->RowCount(), 2); r < liste->RowCount(); ++r)
                h -= liste->HauteurLigneGrille(r) + 1;
            // Stacked lists overlap by one pixel, so each list after the first counts one less.
            minimum += h - (n > 1 ? 1 : 0);
        }
        FHauteurMin[cote] = minimum;
        // Never below the minimum, so that Disposer has no negative need to share out.
        FHauteurMax[cote] = std::max(Titre + m->HauteurNecessaire(), minimum);
    }
    // The 32 pixels are the button strip of Disposer and must stay equal to it. The frame is what
    // the window adds around its client area.
    const int32_t boutons = 32, cadre = height() - ClientHeight();
    int32_t haut = FHauteurMax[0] + FHauteurMax[1] + boutons;
    const int32_t bas = FHauteurMin[0] + FHauteurMin[1] + boutons;
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        haut = std::min(haut, ecran->availableGeometry().height() - cadre);
    // The minimum wins over the screen: a wish of 900 with 700 available gives 700, but a minimum
    // of 750 gives 750. This also keeps the lower bound from passing the upper one.
    haut = std::max(haut, bas);
    // The user may only change the height, between those bounds.
    setMinimumHeight(bas + cadre);
    setMaximumHeight(haut + cadre);
    // Freezes the current width, so AjusterLargeur must have run before.
    setFixedWidth(width());
    SetClientHeight(haut);
}

void TFichePermutationCours::Disposer()
{
    QWidget* zone = ZoneClient();
    const int32_t l = zone->width(), h = zone->height();
    const int32_t boutons = 32;
    PanelBoutons->setGeometry(0, h - boutons, l, boutons);
    ButtonPermuter->setGeometry(l - 5 - 90, 4, 90, 24);
    ButtonAnnuler->setGeometry(l - 5 - 180, 4, 90, 24);
    Panel2Cours->setGeometry(0, 0, l, h - boutons);
    // Each side keeps its smallest height and shares what is left in proportion to what it lacks to show
    // every row.
    const int32_t min1 = FHauteurMin[0], min2 = FHauteurMin[1];
    const int32_t d1 = std::max(FHauteurMax[0] - min1, 0), d2 = std::max(FHauteurMax[1] - min2, 0);
    // With minimums 100 and 150, maximums 300 and 250 and 400 pixels to share, 150 are spare and
    // the first side gets 100 + 150 * 200 / 300 = 200. The product is taken in 64 bits so it
    // cannot overflow. If neither side lacks room, the first keeps its minimum.
    const int32_t moitie = d1 + d2 > 0 ? min1 + int32_t(int64_t(h - boutons - min1 - min2) * d1 / (d1 + d2)) : min1;
    PanelCoursAPermuter->setGeometry(0, 0, l, moitie);
    // The second side takes the remainder, so the rounding of the division leaves no gap.
    PanelCoursPermutable->setGeometry(0, moitie, l, h - boutons - moitie);
    for (TQxSkinPanel* p : {PanelCoursAPermuter, PanelCoursPermutable}) {
        QLabel* titre = p == PanelCoursAPermuter ? PanelTitreCoursAPermuter : PanelTitreCoursPermutable;
        TQxMultiListes* m = p == PanelCoursAPermuter ? MultiListesCoursAPermuter : MultiListesCoursPermutable;
        titre->setGeometry(4, 0, l - 8, 20);
        m->setGeometry(0, 20, l, p->height() - 20);
        // Columns are numbered from 1: the first takes what the marks and the scroll bar's room leave.
        m->RetaillerColonne(1, std::max(l - m->LargeurColonne(2) - m->LargeurColonne(3) - 4, 40));
    }
}

void TFichePermutationCours::FixerCoursAPermuter(uint32_t cours)
{
    // Stores the number and nothing else. The computation starts in FixerCoursPermutable, so the
    // source has to be set first.
    FSource = cours;
}

void TFichePermutationCours::FixerCoursPermutable(uint32_t cours)
{
    FCible = cours;
    CalculerDiagnostics();
    Actualiser();
}

void TFichePermutationCours::CalculerDiagnostics()
{
    // Raised for the whole computation; the destructor of fin lowers it on the way out, even if an
    // exception passes through.
    FOccupee = true;
    struct Fin {
        bool& occupee;
        ~Fin() { occupee = false; }
    } fin{FOccupee};
    // Both sides are diagnosed before the rows are built, since RemplirLignes copies its colours
    // and marks from FDiagnostics.
    CalculerDiagnosticsPermutation(FSource, FCible, FDiagnostics[0], FDiagnostics[1]);
    RemplirLignes(0);
    RemplirLignes(1);
}

void TFichePermutationCours::RemplirLignes(int32_t cote)
{
    // Emptied before the course is read, so a course that cannot be read leaves an empty side
    // instead of the former course's rows.
    for (auto& l : FLignes[cote])
        l.clear();
    const uint32_t cours = cote == 0 ? FSource : FCible;
    const TDiagnosticsApresPermutation& d = FDiagnostics[cote];
    // The course and its relations read by copy: the tables stay as they stand.
    TCours c{};
    if (!LireCours(cours, c))
        return;
    FPeriodes[cote] = c.Periode;
    TLigne matiere;
    // The subject's label (its code first when the preferences ask for codes), then its election modality.
    TexteMatiereDuCours(c, matiere.Texte);
    // A course without a designated subject, or whose label comes out empty, still gets a readable
    // first row.
    if (c.Matiere == MatiereSansNom() || matiere.Texte.empty())
        matiere.Texte = TraduireCle("WinConstMatiereNonEncoreDesignee");
    static constexpr const char* Modalites[5] = {"", " (S)", " (O)", " (F)", " (N)"};
    // The bounds protect the table index: 2 adds " (O)", while 0 or a value above 4 adds nothing.
    if (c.ModaliteDElection >= 1 && c.ModaliteDElection <= 4)
        matiere.Texte += Modalites[c.ModaliteDElection];
    // The red text looks at Tous but the marks come from SansRessource, so a red subject may well
    // show no mark beside it.
    matiere.Rouge = !(d.Tous & MatieresEnConflit).EstVide();
    matiere.Diagnostics = d.SansRessource;
    FLignes[cote][0].push_back(matiere);
    void* h = cadre::Handle(TableRelationCoursRessource);
    for (uint32_t n : RelationsDuCours(cours)) {
        TRelationCoursRessource lue{};
        // A relation that cannot be copied out is skipped and the remaining ones are still listed.
        if (h == nullptr || !XiLireCopie(h, n, &lue, sizeof lue))
            continue;
        const TRelationCoursRessource* r = &lue;
        // Keeps the index into Listes within its five entries.
        if (r->GenreRessource > 4)
            continue;
        static constexpr int32_t Listes[5] = {1, 2, 3, 4, 5}; // teachers, groups, classes, parts, rooms
        auto& liste = FLignes[cote][size_t(Listes[r->GenreRessource])];
        // A teacher or room of several occurrences holds one relation per occurrence: one row, counted.
        if (r->Ressource != 0 && (r->GenreRessource == 0 || r->GenreRessource == 4)) {
            const auto meme = std::find_if(liste.begin(), liste.end(),
                                           [r](const TLigne& x) { return x.Ressource == r->Ressource; });
            if (meme != liste.end()) {
                // The diagnostics are looked up by genre and number, so the row already present
                // holds those of this relation too.
                ++meme->Occurrences;
                continue;
            }
        }
        TLigne l;
        l.Genre = r->GenreRessource;
        l.Ressource = r->Ressource;
        l.Texte = r->Ressource == 0 ? TraduireCle("FicRubriAucun") : NomRessourceEx(r->GenreRessource, r->Ressource, 0, 0);
        l.Diagnostics = d.DeRessource(r->GenreRessource, r->Ressource);
        l.Rouge = !(l.Diagnostics & OccupationsFiche).EstVide();
        liste.push_back(l);
    }
}

void TFichePermutationCours::Actualiser()
{
    // The extra row is the title. The counts are set before the sizing because AjusterHauteur
    // reads them from the lists.
    for (int32_t cote = 0; cote < 2; ++cote) {
        TQxMultiListes* m = cote == 0 ? MultiListesCoursAPermuter : MultiListesCoursPermutable;
        for (int32_t n = 1; n <= 6; ++n)
            m->ChangerNombreLignes(n, int32_t(FLignes[cote][size_t(n - 1)].size()) + 1);
    }
    // Widths, then heights: tall enough for every row of both sides, within the screen.
    setMinimumSize(0, 0);
    // The previous pair left a fixed width and two height bounds on the window; they are lifted so
    // the new sizes are not clamped to the old ones.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    AjusterLargeur();
    AjusterHauteur();
    // Called directly because a size that happens to stay the same brings no resize event,
    // although the share between the two sides may have changed.
    Disposer();
    for (TQxMultiListes* m : {MultiListesCoursAPermuter, MultiListesCoursPermutable}) {
        m->Disposer();
        m->RafraichirListes();
    }
    update();
}

void TFichePermutationCours::ButtonPermuterClick()
{
    const uint32_t source = FSource, cible = FCible;
    // On refusal the window stays open with the same pair and the grid is left as it was.
    if (!PermuterCours(source, cible))
        return;
    // Read before TerminerPermutation, which resets the source number. When that number is 0, the
    // source held by the window is used.
    const uint32_t nouvelle = SourcePermutation() != 0 ? SourcePermutation() : source;
    TerminerPermutation(false, true);
    // TerminerPermutation selects the source alone, so the pair has to be selected after it.
    SelectionnerDansLesVolets({nouvelle, cible});
    // The pair is handed over in ascending order: 42 and 17 become {17, 42}.
    RafraichirFicheCoursPermutation({std::min(nouvelle, cible), std::max(nouvelle, cible)});
    // The domains were already reapplied by TerminerPermutation; the blocks alone are refreshed
    // here.
    RafraichirVolets(false);
}

void TFichePermutationCours::ButtonAnnulerClick()
{
    // Copied first, then used for the selection once the swap has been closed.
    const uint32_t source = FSource;
    TerminerPermutation(false, true);
    SelectionnerDansLesVolets({source});
    RafraichirFicheCoursPermutation({source});
}

TMarquesPermutation MarquesPermutation(const TypeDiagnostics& d, bool matiere, uint8_t periode, bool demiPension,
                                       bool sites)
{
    TMarquesPermutation m;
    TColor couleur = 0;
    if (matiere) {
        // The first match decides, so the strongest colour wins: red before orange, orange before
        // green. With no match the colour stays 0, which the painter leaves blank.
        if (d.Contient(DiagIndisponibiliteCours) || d.Contient(DiagChoixSemaineCours))
            couleur = CouleurRouge();
        else if (d.Contient(DiagIndisponibiliteSoupleCours))
            couleur = CouleurOrange();
        else if (d.Contient(DiagVoeuCours))
            couleur = CouleurVerte();
    } else {
        if (d.Contient(DiagIndisponibiliteDureRessource))
            couleur = CouleurRouge();
        else if (d.Contient(DiagIndisponibiliteSoupleClasse) || d.Contient(DiagIndisponibiliteSoupleProf) ||
                 d.Contient(DiagIndisponibiliteSoupleSalle))
            couleur = CouleurOrange();
        else if (d.Contient(DiagVoeuRessource))
            couleur = CouleurVerte();
    }
    // A course held in week A alone keeps its colour in the first square and gets clNone in the
    // second; a course in both weeks colours both squares alike.
    m.CarreA = periode == PeriodeCours::SemaineB ? clNone : couleur;
    m.CarreB = periode == PeriodeCours::SemaineA ? clNone : couleur;
    const auto si = [&](bool quand, const char* image, int32_t decalage) {
        if (quand)
            m.Images.emplace_back(image, decalage);
    };
    // The subject has one possible picture, and the resource pictures below do not concern it.
    if (matiere) {
        si(d.Contient(DiagRecreation), "DiagFicheCoursMarron", 13);
        return m;
    }
    // True as soon as one diagnostic of the range is present.
    const auto parmi = [&](int32_t de, int32_t a) { return !(d & TypeDiagnostics::DeA(de, a)).EstVide(); };
    si(d.Contient(DiagPlageHoraireGarantie), "DiagFicheCoursOrangeGaranti", 13);
    si(d.Contient(DiagDemiJourneeTravaillee), "DiagFicheCoursViolet", 21);
    si(parmi(4, 11), "DiagFicheCoursJaune", 29);
    si(d.Contient(DiagJoursEcourtesGarantis), "DiagFicheCoursOrange", 37);
    // This picture and the next share offset 45; when both apply, the later one is drawn over the
    // earlier, in list order.
    si(d.Contient(DiagSuccessionMatiere), "DiagFicheCoursBleuClairSucc", 45);
    si(parmi(15, 19), "DiagFicheCoursBleuClairIncomp", 45);
    si(parmi(21, 28), "DiagFicheCoursBleuClairMHM", 53);
    int32_t x = 61;
    // Half-board takes a slot of 8 pixels and pushes the last two pictures right: they stand at 61
    // and 69 without it, at 69 and 77 with it, even when the half-board picture itself is absent.
    if (demiPension) {
        si(parmi(40, 41), "DiagFicheCoursMarronDemiPension", x);
        x += 8;
    }
    si(parmi(33, 36), "DiagFicheCoursVert", x);
    si(sites && parmi(37, 39), "DiagFicheCoursRose", x + 8);
    return m;
}

std::string VerrouPermutation(const TypeDiagnostics& d)
{
    // The hard lock is tested first, so it hides a soft one. An empty name tells the painter to
    // draw no lock and leave the text more room.
    return d.Contient(DiagOccupeVerrouilleDure)     ? "VerrouRougePetit"
           : d.Contient(DiagOccupeVerrouilleSouple) ? "VerrouVertPetit"
                                                    : "";
}

TFichePermutationCours* FenetrePermutation() { return GFenetre; }
// A window kept hidden after its swap does not count as open.
bool FenetrePermutationOuverte() { return GOuverte && GFenetre != nullptr; }

void OuvrirPermutation(uint32_t source, uint32_t cible)
{
    // A request made during a swap is ignored: the pair on screen stays.
    if (FenetrePermutationOuverte())
        return;
    if (GFenetre != nullptr) {
        // The pointer is cleared before the delete, so nothing reaches the old window through
        // GFenetre while it is being destroyed, and it leaves the floating windows' register
        // first.
        TFichePermutationCours* ancienne = std::exchange(GFenetre, nullptr);
        RetirerFicheFlottante(ancienne);
        delete ancienne;
    }
    GOuverte = true;
    GFenetre = new TFichePermutationCours();
    GFenetre->FixerCoursAPermuter(source);
    GFenetre->FixerCoursPermutable(cible);
    GFenetre->show();
    // The swap window takes the course form's place while the swap lasts.
    if (const auto& masquer = CrochetsDeFenetreGrilleZoom().MasquerFicheCours)
        masquer();
}

void TerminerPermutation(bool forcer, bool reappliquerDomaines)
{
    // Forcing lifts the need for an open swap window but not for a displayed grid; without the
    // grid nothing is changed.
    if ((!forcer && !FenetrePermutationOuverte()) || !GrilleZoomAffichee())
        return;
    TFicheAffGrilleZoom* f = FicheAffGrilleZoom();
    if (FenetrePermutationOuverte()) {
        // Hidden and not deleted: the two buttons call this from the window's own methods, which
        // are still running.
        GFenetre->hide();
        EnregistrerFicheFlottante(GFenetre, &GFenetre);
    }
    GOuverte = false;
    // Taken before the numbers are reset below. If there is no current source, the first pane's
    // first swap course stands in for it.
    uint32_t source = SourcePermutation();
    if (source == 0 && f != nullptr && f->Grille(1) != nullptr)
        source = f->Grille(1)->Grille()->PremierCoursPermutation();
    // Collected before the swap table is released, so the blocks that were marked can still be
    // redrawn at the end.
    std::vector<uint32_t> notes = CoursPermutables();
    if (f != nullptr) {
        f->FixerModeAffichageCoursPermutables(false);
        f->FixerNumeroCoursSourcePermutation(0);
        f->FixerNumeroCoursCiblePermutation(0);
    }
    LibererTablePermutation();
    // The selection falls back to the source course, or becomes empty when none was found.
    SelectionnerDansLesVolets(source != 0 ? std::vector<uint32_t>{source} : std::vector<uint32_t>{});
    // Done after the display mode is switched off, so the courses offered for the swap are redrawn
    // without it.
    MarquerCoursDansLesGrilles(notes);
    RafraichirVolets(reappliquerDomaines);
}
