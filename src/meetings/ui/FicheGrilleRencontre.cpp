/*
 * Shows the meetings of one resource, a teacher or one or two responsables, on a grid of the
 * current session's hours. Actualiser is the centre: it derives the resources from the current tab
 * and selection, then either puts a message in place of the grid or builds a new grid and fills
 * it. The column kind, the entered flag and the current instance are shared by the form and the
 * free functions. Entrer raises the flags before the first Actualiser and Sortir lowers them. A
 * drop on the grid changes the column kind and the selection, then has the display follow. The
 * registration function at the end connects all this to the rest of the program through hooks.
 */
#include "meetings/ui/FicheGrilleRencontre.h"

#include "controls/menus/MenuContextuel.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/Crochets.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FicheLegendeGrilleRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <tuple>

namespace {

// A QPointer turns null by itself when the form is destroyed, so the functions below never read a
// dead form through it.
QPointer<TFormAffichageVOK> InstanceGrilleRencontre;
// Kept apart from the instance because a form can exist before Entrer or after Sortir; the grid
// counts as active only when both agree.
bool GrilleRencontreEntree = false;

namespace GA = GenreAffichageRencontres;
namespace GE = GenreElementRencontre;

} // namespace

// Returns the one or two responsables to show for a pupil, according to the tab chosen. On the
// first two tabs the first member is 0 only when the pupil has none: with 0 and 8 recorded, both
// give {8, 0}. With 5 and 8, the pupil tab gives {5, 8} and the first-responsable tab {5, 0}.
std::pair<uint32_t, uint32_t> ResponsablesAffichesRencontre(uint32_t eleve)
{
    const uint32_t premier = Responsable1Eleve(eleve), second = Responsable2Eleve(eleve);
    switch (AffichagesRencontres().Onglet) {
    case OngletResponsable::Eleve:
        return premier != 0 ? std::pair{premier, second} : std::pair{second, uint32_t{0}};
    case OngletResponsable::Premier:
        return {premier != 0 ? premier : second, 0};
    default:
        return {second, 0};
    }
}

namespace {

// Calling an empty std::function throws, so a hook that nobody has filled is skipped here.
void AppelerCrochetFiche(const std::function<void()>& crochet)
{
    if (crochet)
        crochet();
}

} // namespace

// Returned by reference: callers assign through it, and the change is seen at once by the form,
// the drop handler and the registered hooks.
uint8_t& GenreColonnesRencontre()
{
    static uint8_t genre = GE::Professeur;
    return genre;
}

TFicheGrilleRencontre* FicheGrilleRencontre()
{
    // The cast gives null both when there is no instance and when the instance is of another
    // class, so callers have a single test to make.
    return qobject_cast<TFicheGrilleRencontre*>(InstanceGrilleRencontre.data());
}

bool GrilleRencontresActive()
{
    return GrilleRencontreEntree && FicheGrilleRencontre() != nullptr;
}

int32_t LargeurNecessaireGrilleRencontre(uint8_t classe, int32_t heures)
{
    // The column width of each width class; class 6 is narrower than class 5.
    static constexpr int32_t Largeurs[7] = {345, 465, 585, 152, 193, 145, 200};
    // An unknown number of hours (0 or less) counts as 4. Wide classes, above 5, show 2 to 6
    // columns, the others 2 to 4. For example, class 1 with 3 hours gives 3 * 345 + 45 = 1080, and
    // class 6 with 8 hours gives 6 * 145 + 45 = 915.
    const int32_t v = classe > 5 ? std::clamp(heures > 0 ? heures : 4, 2, 6) : std::clamp(heures > 0 ? heures : 4, 2, 4);
    // The clamp keeps the index inside the table: class 0 takes the first width, and anything
    // above 7 the last.
    return v * Largeurs[std::clamp<int32_t>(classe, 1, 7) - 1] + 45;
}

TFicheGrilleRencontre::TFicheGrilleRencontre(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(InstanceGrilleRencontre);
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelGrilleRencontre"));
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("PanelTitreDesiderata"));
    FTitre->SetCaption(QString::fromStdString(TraduireCle("FicAffGrilleRencontreTitre")));
    // The legend of the columns shown, the grid drawn again after it.
    FTitre->SetBoutonConfiguration(true);
    // Actualiser does more than repaint: it deletes the grid and builds another, so no pointer to
    // the old grid may be kept across this click.
    FTitre->OnConfigurationClick = [this](QObject*) {
        OuvrirLegendeGrilleRencontre(GenreColonnesRencontre() == GE::Professeur);
        Actualiser(0);
    };
    FMessage = new QLabel(FPanel);
    FMessage->setObjectName(QStringLiteral("LabelMessage"));
    FMessage->setAlignment(Qt::AlignCenter);
    FMessage->setWordWrap(true);
    FMenu = new TQxPopupMenu(this);
    FMenu->setObjectName(QStringLiteral("PopupMenuDesRencontres"));
    FMenuContextuel = std::make_unique<TMenuContextuel>(FMenu);
    FMenuContextuel->AjouterGroupes(215040);
}

TFicheGrilleRencontre::~TFicheGrilleRencontre()
{
    // Sortir runs only if this form is still the current instance, so destroying a form that has
    // been replaced does not lower the flags of its successor. It comes before the pointer is
    // cleared.
    if (GrilleRencontreEntree && InstanceGrilleRencontre == this)
        Sortir();
    if (InstanceGrilleRencontre == this)
        InstanceGrilleRencontre = nullptr;
}

void TFicheGrilleRencontre::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    // Remembered because Actualiser needs the width step later to choose the number of visible
    // columns.
    FEtapeLargeur = tailles.EtapeLargeur;
    const QRect r = FPanel->rect();
    FTitre->setGeometry(0, 0, r.width(), 24);
    FMessage->setGeometry(r.adjusted(10, 30, -10, -10));
    if (TGrilleRencontre* g = FGrille.data())
        g->setGeometry(0, 24, r.width(), std::max(r.height() - 24, 0));
}

// Only the width is computed; the height is left as the caller passed it. Without a session the
// hours are 0, which the width function counts as 4.
void TFicheGrilleRencontre::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    const uint32_t session = SessionRencontreCourante();
    const int32_t heures = ExisteSession(session) ? NombreHeuresSession(session) : 0;
    largeur = LargeurNecessaireGrilleRencontre(tailles.EtapeLargeur, heures);
}

// The teacher and pupil tabs impose their column kind. Any other tab keeps the last kind used,
// falling back to teachers if it is neither of the two this grid can show.
void TFicheGrilleRencontre::Entrer()
{
    GrilleRencontreEntree = true;
    AffichagesRencontres().Grille = true;
    const uint8_t genre = SelectionsAffichage().Genre;
    uint8_t& colonnes = GenreColonnesRencontre();
    if (genre == GA::Professeurs)
        colonnes = GE::Professeur;
    else if (genre == GA::Eleves)
        colonnes = GE::Responsable;
    else if (colonnes != GE::Professeur && colonnes != GE::Responsable)
        colonnes = GE::Professeur;
    Actualiser(0);
}

// The grid is unregistered but not deleted here; the next Actualiser replaces it. The flags go
// down last, after the hooks have run.
void TFicheGrilleRencontre::Sortir()
{
    const CrochetsGrilleRencontre& c = CrochetsDeLaGrilleRencontre();
    if (c.BlocDeLaFiche)
        c.BlocDeLaFiche(nullptr);
    AppelerCrochetFiche(c.CacherFicheRencontre);
    if (TGrilleRencontre* g = FGrille.data()) {
        g->CacherSelection();
        RetirerGrilleRencontreActive(g);
    }
    AffichagesRencontres().Grille = false;
    GrilleRencontreEntree = false;
}

void TFicheGrilleRencontre::Afficher(const std::string& message)
{
    if (TGrilleRencontre* g = FGrille.data()) {
        // Unregistered before the delete, so that the active grids are never left with one already
        // destroyed.
        RetirerGrilleRencontreActive(g);
        delete g;
    }
    FMessage->setText(QString::fromStdString(message));
    FMessage->show();
    FTitre->hide();
}

// Replaces the grid with an empty one for the current session, which must exist. The new grid
// stays hidden until Actualiser has given it its resources.
void TFicheGrilleRencontre::ConstruireGrille(int32_t colonnesVisibles)
{
    if (TGrilleRencontre* ancienne = FGrille.data()) {
        RetirerGrilleRencontreActive(ancienne);
        delete ancienne;
    }
    const uint32_t session = SessionRencontreCourante();
    const int32_t n = NombreHeuresSession(session), debut = DebutDeSession(session);
    auto* g = new TGrilleRencontre(FPanel, TDispositionRencontres::Heures);
    g->setObjectName(QStringLiteral("GrilleRencontre"));
    g->hide();
    g->MenuRencontres = FMenu;
    g->SetGrilleBevelWidth(0);
    g->SetEpaisseurTitreColonnes(22);
    g->SetEpaisseurTitreLignes(45);
    g->SetMargeDroite(2);
    g->SetMargeBasse(8);
    g->PeindreMinutes = true;
    // Capturing the bare pointer is fine since the function is stored in the grid itself and goes
    // away with it.
    g->SurRequeteSeparateurGrille = [g](QObject*, TDirectionStyle direction, TCoordonneeGrille cellule) {
        return SeparateurGrilleRencontre(*g, direction, cellule, 0);
    };
    DisposerGrilleRencontreHeures(*g, n, debut, colonnesVisibles);
    FGrille = g;
    const QRect r = FPanel->rect();
    // Placer only resizes a grid that already exists, so a new one has to receive the same
    // geometry here.
    g->setGeometry(0, 24, r.width(), std::max(r.height() - 24, 0));
    InscrireGrilleRencontreActive(g);
}

void TFicheGrilleRencontre::Actualiser(int32_t)
{
    const TSelectionsAffichage s = SelectionsAffichage();
    const uint32_t session = SessionRencontreCourante();
    uint8_t genre = GenreColonnesRencontre();
    uint32_t r1 = 0, r2 = 0;
    std::string message;
    // A missing session comes before any question of selection; r1 then stays 0 and the message is
    // shown.
    if (AucuneSessionRencontre()) {
        message = TexteAucuneSessionRencontre();
    } else if (s.Genre == GA::Eleves) {
        genre = GE::Responsable;
        if (s.Eleves.empty())
            message = TraduireCle("FicAffOngletResponsableGrilleRencontreSansSelec3");
        else {
            // Only the first selected pupil's responsables are shown, whereas the test below looks
            // at the whole selection for a pupil who has none.
            std::tie(r1, r2) = ResponsablesAffichesRencontre(s.Eleves.front());
            const bool sansResponsable = std::any_of(s.Eleves.begin(), s.Eleves.end(), [](uint32_t e) {
                return Responsable1Eleve(e) == 0 && Responsable2Eleve(e) == 0;
            });
            if (r1 == 0 && sansResponsable)
                message = TraduireCle("FicAffOngletResponsableDesideratasRencontreSansSelec1") + "\r\n" +
                          TraduireCle("FicAffOngletResponsableDesideratasRencontreSansSelec2");
        }
    } else if (s.Genre == GA::Professeurs) {
        genre = GE::Professeur;
        if (s.Professeurs.empty())
            message = TraduireCle("FicAffRencontreProfesseurSansSelecPlann");
        else
            r1 = s.Professeurs.front();
    } else {
        // The meetings tab: the resources of the first selected meeting.
        const auto& rencontres = SelectionRencontres().Rencontres();
        if (!rencontres.empty()) {
            const uint32_t m = rencontres.front();
            if (genre == GE::Professeur)
                r1 = ProfesseurRencontre(m);
            else {
                r1 = PremierResponsableRencontre(m);
                r2 = SecondResponsableRencontre(m);
                // A meeting with only a second responsable has it moved to the first place: 0 and
                // 12 become 12 and 0. The test on r1 below relies on this.
                if (r1 == 0)
                    std::swap(r1, r2);
            }
        }
    }
    // A zero r1 is the single sign that there is nothing to show. The message may be empty, for
    // instance on the meetings tab with no meeting selected, and the panel is then blank.
    if (r1 == 0) {
        Afficher(message);
    } else {
        const int32_t n = NombreHeuresSession(session);
        // With a step above 5, a session of 2 hours still shows 4 columns and one of 8 hours shows
        // 6; with a smaller step they show 2 and 4.
        const int32_t visibles = FEtapeLargeur > 5 ? std::clamp(n, 4, 6) : std::clamp(n, 2, 4);
        // Read before ConstruireGrille deletes the old grid. With no grid it is -1, which never
        // equals a column count, so the first grid always asks for the display to be placed again.
        const int32_t avant = FGrille.isNull() ? -1 : FGrille->VisibleColDemande();
        // Stored only when a grid is built; a refresh that ends in a message leaves the shared
        // kind unchanged.
        GenreColonnesRencontre() = genre;
        ConstruireGrille(visibles);
        if (avant != visibles)
            if (const auto& replacer = CrochetsDesAffichages().ReplacerAffichageCourant)
                replacer();
        // Fetched after the placement hook, so that the lines below work on the grid in place at
        // that moment.
        TGrilleRencontre* g = FGrille.data();
        g->ChangerGenreJournees(genre);
        g->AffecterRessource1Journees(r1);
        if (r2 != 0)
            g->AffecterRessource2Journees(r2);
        // Comes after the kind and both resources are set, since the days are computed from them.
        // The grid being new, it holds no second resource from an earlier selection.
        g->RecalculerJournees();
        FMessage->clear();
        FMessage->hide();
        // The display's title after the name, when the display has one.
        const std::string nom = TitreRessource();
        FTitre->SetCaption(QString::fromStdString(Titre().empty() ? nom : TitreAffichage(nom, 1, "")));
        FTitre->show();
        g->show();
    }
    if (s.Genre != GA::Rencontres)
        SelectionRencontres().Elaguer();
    AffichagesRencontres().Redessiner = true;
    const CrochetsGrilleRencontre& c = CrochetsDeLaGrilleRencontre();
    AppelerCrochetFiche(c.RafraichirFicheRencontre);
    AppelerCrochetFiche(c.RafraichirRencontresNonPlacees);
}

// Handles an object dropped at a screen position. False means the drop does not concern this grid:
// not active or visible, point outside it, no object, or another section. True means it was taken,
// even when nothing could be shown for it.
bool DeposerSurGrilleRencontre(uint8_t section, uint32_t objet, const QPoint& ecran)
{
    namespace S = SectionRencontre;
    const TFicheGrilleRencontre* f = GrilleRencontresActive() ? FicheGrilleRencontre() : nullptr;
    const TGrilleRencontre* g = f != nullptr ? f->Grille() : nullptr;
    if (g == nullptr || !g->isVisible() || !g->rect().contains(g->mapFromGlobal(ecran)) || objet == 0 ||
        (section != S::Professeur && section != S::Eleve && section != S::Responsable))
        return false;
    const CrochetsGrilleRencontre& c = CrochetsDeLaGrilleRencontre();
    AppelerCrochetFiche(c.CacherFicheRencontre);
    uint32_t eleve = section == S::Eleve ? objet : 0;
    if (section == S::Responsable) {
        const TSelectionRencontres& contexte = SelectionRencontres();
        // A responsable is shown through a pupil, so the pupil section is searched, past its first
        // row, for the first pupil having this responsable. With none found, the drop is taken but
        // the selection stays as it was.
        const uint32_t premiere = contexte.PremiereLigneSection(S::Eleve);
        for (uint32_t i = 1; i < contexte.NombreNoeudsSection(S::Eleve) && eleve == 0; ++i)
            if (const TNoeudRencontres* n = contexte.NoeudALaLigne(premiere + i);
                n != nullptr && RangResponsableEleve(objet, n->Objet) > 0)
                eleve = n->Objet;
        if (eleve == 0)
            return true;
    }
    uint8_t& colonnes = GenreColonnesRencontre();
    // A copy, because colonnes is a reference to the shared kind and the next line overwrites it.
    const uint8_t avant = colonnes;
    colonnes = section == S::Professeur ? GE::Professeur : GE::Responsable;
    const CrochetsAffichagesRencontres& a = CrochetsDesAffichagesRencontres();
    if (section == S::Professeur) {
        if (a.SelectionnerProfesseurs)
            a.SelectionnerProfesseurs({objet});
    } else if (a.SelectionnerEleves)
        a.SelectionnerEleves({eleve});
    const uint8_t genre = SelectionsAffichage().Genre;
    // Actualiser forces the column kind of the teacher and pupil tabs, so a refresh alone would
    // undo a change of kind there. A teacher dropped while the pupil tab is shown therefore asks
    // for the grid of the "PROF" tab. In the other cases the current displays are refreshed in
    // place.
    if (colonnes != avant && (genre == GA::Professeurs || genre == GA::Eleves) && c.AfficherGrilleDeLOnglet)
        c.AfficherGrilleDeLOnglet(colonnes == GE::Professeur ? "PROF" : "PARELE");
    else
        ActualiserAffichagesRencontres();
    return true;
}

// Names the resources the grid really holds, not those of the selection. Two responsables are
// joined by a translated link text; with one, whichever is not 0 is named.
std::string TFicheGrilleRencontre::TitreRessource() const
{
    const TGrilleRencontre* g = FGrille.data();
    if (g == nullptr || g->NombreJournees() == 0)
        return {};
    const uint32_t r1 = g->Ressource1Journees(), r2 = g->Ressource2Journees();
    std::string nom;
    if (g->GenreJournees() == GE::Professeur)
        nom = NomCompletProfesseur(r1, 3);
    else if (r1 != 0 && r2 != 0)
        nom = NomCompletResponsable(r1) + " " + TraduireCle("FicAffGrilleRencontreEtDe") + " " + NomCompletResponsable(r2);
    else
        nom = NomCompletResponsable(r1 != 0 ? r1 : r2);
    return nom;
}

// Fills the caller's grilleAffichee, keeps afficherOnglet for the drop handler, registers the
// class by name and resets the column kind to teachers.
void InscrireFicheGrilleRencontre(std::function<bool()>& grilleAffichee,
                                  std::function<void(const std::string& onglet)> afficherOnglet)
{
    VOK_UNITE_INSCRITE();
    grilleAffichee = GrilleRencontresActive;
    CrochetsDeLaGrilleRencontre().AfficherGrilleDeLOnglet = std::move(afficherOnglet);
    GenreColonnesRencontre() = GE::Professeur;
    InscrireClasseAffichage("TFicheGrilleRencontre", [] { return std::make_unique<TFicheGrilleRencontre>(); });
    CrochetsAffichagesRencontres& a = CrochetsDesAffichagesRencontres();
    a.AjouterALaSelectionGrille = [](uint32_t rencontre) { RafraichirRencontresDansLesGrilles({rencontre}); };
    // Goes through every active meeting grid, not just this form's. A grid without a selected
    // block, or whose block has no shape, is passed over.
    a.RafraichirBlocFiche = [] {
        for (TCustomGrilleRencontre* g : GrillesRencontresActives())
            if (TBlocRencontre* b = g->BlocSelection(); b != nullptr && b->Forme() != nullptr)
                b->Forme()->update();
    };
    // The kind is given even when no grid is shown; the resources then keep their initial values.
    // Depending on the grid's kind, either the teacher or the two responsables are filled in,
    // never both.
    a.RessourcesGrille = [] {
        TRessourcesGrilleRencontres r;
        r.Genre = GenreColonnesRencontre();
        if (const TFicheGrilleRencontre* f = FicheGrilleRencontre(); f != nullptr && f->Grille() != nullptr) {
            const TGrilleRencontre* g = f->Grille();
            if (g->GenreJournees() == GE::Professeur)
                r.Professeur = g->Ressource1Journees();
            else {
                r.Responsable1 = g->Ressource1Journees();
                r.Responsable2 = g->Ressource2Journees();
            }
        }
        return r;
    };
}
