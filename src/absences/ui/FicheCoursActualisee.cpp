/*
 * Keeps one floating window in step with a course and its substitutes. Afficher stores the course,
 * the weeks and the grid, Reconstruire turns them into course frames, and Disposer measures and
 * places those frames and sizes the window around them. What a frame asks for arrives through
 * Poster as a queued event, is run by Executer, and usually ends in DemanderReconstruction, which
 * folds several requests into one rebuild. The weekly timetable is observed between showEvent and
 * hideEvent, so a hidden sheet must be rebuilt to catch up. FDisposition marks the moments when
 * the code itself moves the scroll bar or resizes the window.
 */
#include "absences/ui/FicheCoursActualisee.h"

#include "absences/FicheActualisee.h"
#include "absences/PoseSubstituts.h"
#include "absences/SelectionRemplacant.h"
#include "absences/ui/FicheSelectionRemplacant.h"
#include "absences/ui/FicheSelectionRemplacantEtendu.h"
#include "absences/ui/SelectionMatiere.h"
#include "controls/buttons/BoutonsFiche.h"
#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/Disque.h"
#include "framework/files/Proprietes.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/BlocsBoutons.h"
#include "grid/GrilleZoom.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

using SemFiche = TypeDomaineHebdomadaire;

// Owned here: CreerFicheCoursActualisee fills it and LibererFicheCoursActualisee deletes it. The
// destructor clears it too, so it does not outlive the sheet it points to.
TFicheCoursActualisee* GFicheActualisee = nullptr;

// A frame's request or a rebuild, queued to the sheet.
const QEvent::Type TypeRequeteFicheActualisee = QEvent::Type(QEvent::registerEventType());

// Posted with QCoreApplication::postEvent, so Qt owns and deletes it once event() has handled it.
class TRequeteFiche : public QEvent {
public:
    TRequeteFiche(int32_t requete, uint32_t valeur, TCadreFicheCours* cadre)
        : QEvent(TypeRequeteFicheActualisee), Requete(requete), Valeur(valeur), Cadre(cadre)
    {
    }
    int32_t Requete;
    uint32_t Valeur;
    // Weak on purpose: an earlier request in the queue may have rebuilt the sheet and destroyed
    // the frame. The pointer is then null and event() drops the request.
    QPointer<TCadreFicheCours> Cadre;
};

// A range test: it relies on the substitute statuses being numbered without a gap from
// Remplacement to Permanence.
bool StatutDeSubstitutFiche(uint8_t statut) { return statut >= StatutCours::Remplacement && statut <= StatutCours::Permanence; }

// Reconstruire calls it with the initial course, so the icon gives that course's state even while
// a substitute is the displayed one. No course at all, or a state not listed, gets the ordinary
// placed image.
std::string ImageEtatFicheActualisee(uint32_t cours)
{
    if (cours == 0)
        return "EtatPlace";
    switch (EtatCoursDe(cours)) {
    case EtatCours::EnEchec:
        return "EtatEnEchec";
    case EtatCours::Impose:
        return "VerrouRouge";
    case EtatCours::ToujoursPose:
        return "VerrouVert";
    case EtatCours::NonPlace:
        return "EtatNonPlace";
    default:
        return "EtatPlace";
    }
}

// For failures caught while changing the timetable. The callers go on to request a rebuild after
// it, so the frames show what was really kept.
void SignalerFicheActualisee(const std::string& texte)
{
    AfficherMessage(true, texte, TraduireCle("WinGrillAmenagementVOKImpossible"), true, 0, BoutonsMessage::OK, 3);
}

} // namespace

// Builds the fixed controls only. There are no frames yet, and Disposer returns at once while
// FCadres is empty, so the real size comes with the first Reconstruire.
TFicheCoursActualisee::TFicheCoursActualisee(QWidget* parent) : TQxFicheRubrique(parent)
{
    BandeBasse = 8;
    BandeHaute = 4;
    setWindowTitle(TexteTraduit("FicRubriFicheCours"));
    setObjectName(QStringLiteral("FicheCoursActualisee"));
    RayonRubrique = 14;
    MargeRubrique = 3;

    ImageEtatCours = new QLabel(this);
    const TBoutonsFiche boutons = CreerBoutonsFiche(*this, [this] { BasculerLegende(); });
    BoutonFermer = boutons.Fermer;
    BtnLegende = boutons.Legende;
    LabelCoursInitial = new QLabel(this);
    LabelCoursInitial->setObjectName(QStringLiteral("LabelCoursInitial"));
    LabelCoursAssures = new QLabel(this);
    LabelCoursAssures->setObjectName(QStringLiteral("LabelCoursAssures"));
    for (QLabel* l : {LabelCoursInitial, LabelCoursAssures}) {
        QFont f("Arial", 8);
        f.setBold(true);
        l->setFont(f);
        l->installEventFilter(this);
    }
    ImageEtatCours->installEventFilter(this);
    ScrollBar = new TQxbsSkinScrollBar(Qt::Horizontal, this);
    ScrollBar->setVisible(false);
    // Reconstruire sets the range and the value itself, which can emit this signal. Without the
    // FDisposition test it would start a second rebuild inside the first. A value equal to the
    // first visible substitute leaves nothing to redraw.
    connect(ScrollBar, &QScrollBar::valueChanged, this, [this](int valeur) {
        if (FDisposition || valeur == FPremierSubstitutVisible)
            return;
        FPremierSubstitutVisible = valeur;
        Reconstruire();
    });
    setMinimumHeight(0);
    resize(220, 0);
}

TFicheCoursActualisee::~TFicheCoursActualisee()
{
    // Neither the weekly timetable nor the legend may call a sheet that is gone.
    Observer(false);
    // The legend is shared with other windows, so it is closed only when this sheet is the one it
    // serves.
    if (TFicheLegendeDiagnostic* legende = FicheLegendeDiagnostic(); legende != nullptr && legende->Legende() == this)
        CacherLegendeDiagnostic();
    // The frames are children: they go with the sheet.
    FCadres.clear();
    if (GFicheActualisee == this)
        GFicheActualisee = nullptr;
}

void TFicheCoursActualisee::Observer(bool oui)
{
    // Showing, hiding and destroying may ask for the state already held. The flag makes each
    // registration match one removal.
    if (oui == FObserve)
        return;
    FObserve = oui;
    if (oui)
        EmploiDuTempsParSemaine().AjouterObservateur(this);
    else
        EmploiDuTempsParSemaine().RetirerObservateur(this);
}

void TFicheCoursActualisee::ViderCadres()
{
    // A frame may be in one of its own handlers (a question box runs the event loop): it goes once the
    // loop is back where it was.
    std::vector<TCadreFicheCours*> cadres;
    // The list is emptied before any frame is hidden, so a layout triggered meanwhile finds no
    // frame on its way out.
    cadres.swap(FCadres);
    for (TCadreFicheCours* c : cadres) {
        c->hide();
        c->deleteLater();
    }
}

// Stores what is to be shown, rebuilds while the window is hidden, then shows it only if at least
// one frame has something to show in the weeks. The rebuild has to come before the placement,
// which uses the width and height that Disposer has computed.
void TFicheCoursActualisee::Afficher(const std::vector<uint32_t>& selection, const SemFiche& semaines, bool avecDiagnostics,
                                     TCustomGrilleZoom* grille)
{
    // Tested before hide(), so a sheet already open stays as it is during the double-click.
    if (DoubleClicEnCours)
        return;
    hide();
    if (selection.empty() || !CoursOuvreFicheActualisee(selection.front()))
        return;
    // Substitutes are counted from 1, because item 0 of the list built by Reconstruire is the
    // initial course.
    FPremierSubstitutVisible = 1;
    FSemaines = semaines;
    FCoursAffiche = selection.front();
    // Holds for this rebuild only: it is passed to PremierSubstitutVisibleFiche together with the
    // index of the displayed course. Both ways out below reset it, so later rebuilds, such as
    // those from the scroll bar, pass false.
    FLocaliser = true;
    FGrille = grille;
    // A substitute is traced back to the course it stands in for; any other course is its own
    // initial course.
    FCoursInitial = StatutDeSubstitutFiche(StatutCoursDe(FCoursAffiche)) ? CoursNormalDuSubstitut(FCoursAffiche) : FCoursAffiche;
    Reconstruire();
    const bool visible = std::any_of(FCadres.begin(), FCadres.end(), [this](const TCadreFicheCours* c) {
        return ContenuVisibleFicheActualisee(c->Cours(), c->Semaines(), FSemaines);
    });
    if (!visible) {
        FLocaliser = false;
        return;
    }
    if (avecDiagnostics)
        AppliquerDiagnostics(FCoursAffiche);
    FLocaliser = false;
    // First shown beside the pointer, on its screen; then where the user leaves it.
    if (!FPlacee) {
        FPlacee = true;
        QPoint coin = QCursor::pos() + QPoint(24, 24);
        if (const QScreen* ecran = QGuiApplication::screenAt(QCursor::pos())) {
            const QRect bureau = ecran->availableGeometry();
            // Keeps the whole sheet on the screen. With a work area from 0 to 1919 and a sheet 300
            // wide, the upper bound is 1619, so a pointer at 1800 gives 1824, brought back to
            // 1619. The inner max covers a sheet wider than the screen: std::clamp requires its
            // lower bound not to exceed its upper one.
            coin.setX(std::clamp(coin.x(), bureau.left(), std::max(bureau.left(), bureau.right() - width())));
            coin.setY(std::clamp(coin.y(), bureau.top(), std::max(bureau.top(), bureau.bottom() - height())));
        }
        move(coin);
    }
    show();
}

void TFicheCoursActualisee::AppliquerDiagnostics(uint32_t cours)
{
    AppliquerDiagnostics(cours, OccupationDuCours(cours));
}

// Each frame whose course matches gets the diagnostics and the others lose them in the same pass.
// The frames are then measured again by Disposer.
void TFicheCoursActualisee::AppliquerDiagnostics(uint32_t cours, const TOccupationCadre& occupation)
{
    for (TCadreFicheCours* c : FCadres)
        c->ChangerDiagnostics(c->Cours() == cours, occupation);
    Disposer();
}

// Moves the grid to the frame's course and makes it the displayed one, without building new
// frames: the calling frame stays alive.
void TFicheCoursActualisee::MontrerCoursDuCadre(TCadreFicheCours* cadre)
{
    const uint32_t cours = cadre->Cours();
    const SemFiche semaines = cadre->Semaines();
    // The grid's selection must not open the sheet again over the frames.
    const bool avant = DoubleClicEnCours;
    // While this is set, Afficher returns at once, so the selection made below cannot hide or
    // rebuild the sheet. The former value is put back at the end because the frame may have set
    // the flag itself.
    DoubleClicEnCours = true;
    // The grid goes to the course, whose block shows the frame's courses.
    if (auto* grille = dynamic_cast<TGrilleZoom*>(FGrille.data())) {
        grille->SelectionnerCours(cours, semaines);
        if (TBloc* bloc = grille->BlocDuCours(cours); bloc != nullptr && bloc->Forme() != nullptr) {
            const TListeCardinaux& liste = cadre->Contexte().Cours;
            bloc->Forme()->Boutons().SelectionnerCours(
                std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre));
        }
    }
    show();
    FCoursAffiche = cours;
    AppliquerDiagnostics(cours);
    DoubleClicEnCours = avant;
}

void TFicheCoursActualisee::AppliquerOccupation(uint32_t duree)
{
    for (TCadreFicheCours* c : FCadres)
        c->AfficherDuree(duree);
    Disposer();
}

// Replaces every frame. Item 0 of the list is the initial course and the following ones are its
// substitutes; at most four frames are made, the initial one and three substitutes from
// FPremierSubstitutVisible on. It destroys the frames in place, so code running inside a frame
// should go through DemanderReconstruction instead.
void TFicheCoursActualisee::Reconstruire()
{
    ++FReconstructions;
    ViderCadres();
    // Without a course there is nothing to frame. The old frames have already gone, so the window
    // is hidden rather than left empty.
    if (FCoursAffiche == 0) {
        hide();
        return;
    }
    const std::vector<TCoursFicheActualisee> liste = CoursDeFicheActualisee(FCoursAffiche, FSemaines);
    const int32_t n = int32_t(liste.size());
    FNombreSubstituts = std::max(n - 1, 0);
    // Stays at -1 when the displayed course is not in the list.
    int32_t index = -1;
    for (int32_t i = 0; i < n; ++i)
        if (liste[size_t(i)].Cours == FCoursAffiche)
            index = i;
    FPremierSubstitutVisible = PremierSubstitutVisibleFiche(FNombreSubstituts, FPremierSubstitutVisible, FLocaliser, index);
    uint32_t dureeInitiale = 0, dureeTenue = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Durations are added before the visibility test below, so the second total covers the
        // substitutes scrolled out of view as well. A course of 4 with substitutes of 2, 1 and 1
        // gives 4 and 4.
        const TCoursFicheActualisee& e = liste[size_t(i)];
        (i == 0 ? dureeInitiale : dureeTenue) += DureeCours(e.Cours);
        // With five substitutes and the first visible at 2, item 1 fails the first test, items 0,
        // 2, 3 and 4 get frames, and item 5 is stopped by the limit of four.
        if (i != 0 && (i < FPremierSubstitutVisible || FCadres.size() >= 4))
            continue;
        auto* cadre = new TCadreFicheCours(this, this, FGrille, e.Semaines, e.Cours);
        cadre->ChangerSelectionne(e.Cours == FCoursAffiche);
        cadre->SurEdition = [this](TCadreFicheCours* c) { ActionEdition(c); };
        // The initial course can be edited from its frame only when it stands alone. Once it has
        // substitutes, the edit action belongs to theirs.
        cadre->ChangerEditable(i > 0 || n == 1);
        // The filter on the frame and on its information panel is what lets the sheet be dragged
        // from them.
        cadre->installEventFilter(this);
        cadre->PanelInformations->installEventFilter(this);
        cadre->show();
        FCadres.push_back(cadre);
    }
    FDisposition = true;
    ScrollBar->setVisible(FNombreSubstituts > 3);
    // The last position still fills three frames: five substitutes give a range of 1 to 3, and
    // position 3 shows substitutes 3, 4 and 5.
    ScrollBar->setRange(1, std::max(FNombreSubstituts - 2, 1));
    ScrollBar->setPageStep(3);
    ScrollBar->setValue(FPremierSubstitutVisible);
    FDisposition = false;
    ImageEtatCours->setPixmap(QPixmap::fromImage(ImageSansFuchsia(ImageRessource(ImageEtatFicheActualisee(FCoursInitial)))));
    ImageEtatCours->adjustSize();
    LabelCoursInitial->setVisible(FNombreSubstituts > 0);
    LabelCoursAssures->setVisible(FNombreSubstituts > 0);
    LabelCoursInitial->setText(
        QString::fromStdString(TraduireCleFormat("FicRubriActualiseCoursInitial",
                                                 {TOutilDuree::NombreDePasEnChaine(double(dureeInitiale))})));
    LabelCoursAssures->setText(QString::fromStdString(
        TraduireCleFormat(FNombreSubstituts == 1 ? "FicRubriActualiseCoursAyantLieu" : "FicRubriActualiseCoursAyantLieus",
                          {TOutilDuree::NombreDePasEnChaine(double(dureeTenue))})));
    LabelCoursInitial->adjustSize();
    LabelCoursAssures->adjustSize();
    Disposer();
}

// Lays the frames out from left to right in two passes, one to find the highest and one to bring
// the others to that height, then fits the window. The width is imposed by the frames, while the
// height only has a minimum, so extra height given by the user goes to the frames.
void TFicheCoursActualisee::Disposer()
{
    // resize() below can call resizeEvent, which calls this method again. The flag ends that inner
    // call.
    if (FCadres.empty() || FDisposition)
        return;
    FDisposition = true;
    const int32_t formes = RayonRubrique + MargeRubrique;
    LabelCoursInitial->move(LabelCoursInitial->x(), 3);
    LabelCoursAssures->move(LabelCoursAssures->x(), 3);
    const QImage poignee = ImageRessource("AgrandissementFicheCours");
    const int32_t hauteurPoignee = std::max(poignee.height(), 4);
    const int32_t top = 3 + std::max(LabelCoursAssures->height(), ImageEtatCours->height()) + 3;
    // The height left for frames at the present window size. It subtracts exactly what the final
    // height adds around them, so a window already at its right height gives the same frame height
    // again and the layout does not drift.
    const int32_t disponible = height() - top - hauteurPoignee - (ScrollBar->isVisible() ? ScrollBar->height() + 4 : 0) - 15;
    int32_t x = formes + 5, hauteurCadres = 0;
    FDebutSeparation = FFinSeparation = 0;
    for (size_t i = 0; i < FCadres.size(); ++i) {
        TCadreFicheCours* c = FCadres[i];
        const QSize taille = c->Dimensionner(disponible);
        c->move(x, top);
        hauteurCadres = std::max(hauteurCadres, taille.height());
        x += taille.width() + 3;
        // Only after the initial frame, and only if a substitute follows. The gap leaves room for
        // the rounded right edge of one panel and the rounded left edge of the next. With a radius
        // of 14 and a margin of 3 it is 2 * 17 + 3, or 37 pixels.
        if (i == 0 && FCadres.size() > 1) {
            FDebutSeparation = x;
            x += 2 * formes + 3;
            FFinSeparation = x;
        }
    }
    // Every frame as high as the highest.
    for (TCadreFicheCours* c : FCadres)
        if (c->height() != hauteurCadres)
            c->Dimensionner(hauteurCadres);
    const int32_t bas = top + hauteurCadres;
    if (FCadres.size() > 1) {
        const QRect second = FCadres[1]->geometry(), dernier = FCadres.back()->geometry();
        // The bar runs under the substitutes only, from the second frame to the last, since the
        // initial course does not scroll.
        ScrollBar->setGeometry(second.left(), bas + 2, dernier.right() - second.left() + 1, ScrollBar->sizeHint().height());
        LabelCoursAssures->move(second.left() + (dernier.right() - second.left() - LabelCoursAssures->width()) / 2, 3);
    }
    const QRect premier = FCadres.front()->geometry();
    LabelCoursInitial->move(premier.left() + (premier.width() - LabelCoursInitial->width()) / 2, 3);
    const int32_t largeur = formes + FCadres.back()->geometry().right() + 3;
    const int32_t hauteur = bas + (ScrollBar->isVisible() ? ScrollBar->height() + 4 : 0) + hauteurPoignee + 15;
    setMinimumHeight(hauteur);
    // The width must match exactly, but a height above the minimum is kept: it is the user's.
    if (width() != largeur || height() < hauteur)
        resize(largeur, std::max(height(), hauteur));
    PlacerPoignee();
    ImageEtatCours->move(1, 1);
    BoutonFermer->move(width() - 2 - BoutonFermer->width(), 1);
    BtnLegende->move(BoutonFermer->x() - BoutonFermer->width() - 3, 1);
    // Frames made by a rebuild are newer children and are stacked above the buttons, hence the
    // raise after each layout.
    BoutonFermer->raise();
    BtnLegende->raise();
    // After the resize, because the mask is cut from the window's current size and from the
    // separator positions found above.
    CreerRegion();
    FDisposition = false;
    update();
}

// The base class's shape is enough for a single frame, and it remains when there is no separator.
void TFicheCoursActualisee::CreerRegion()
{
    TQxSkinFormRubrique::CreerRegion();
    if (FCadres.size() < 2 || FFinSeparation <= FDebutSeparation)
        return;
    // The initial course and the substitutes as two rounded panels side by side: each half keeps its own
    // rounded shape up to the separator.
    const int32_t milieu = (FDebutSeparation + FFinSeparation) / 2;
    const QRegion gauche = Forme(milieu - 1, height());
    const QRegion droite = Forme(width() - milieu - 1, height()).translated(milieu + 1, 0);
    setMask(gauche.united(droite));
}

void TFicheCoursActualisee::DemanderReconstruction()
{
    if (FReconstructionEnAttente)
        return;
    FReconstructionEnAttente = true;
    QCoreApplication::postEvent(this, new TRequeteFiche(RequeteFicheActualisee::Reconstruire, 0, nullptr));
}

// Queued rather than run, because the caller is a frame and the request may end by replacing it.
// Rebuilds take the shared path so that a burst counts once; the other requests are queued one by
// one.
void TFicheCoursActualisee::Poster(int32_t requete, uint32_t valeur, TCadreFicheCours* cadre)
{
    if (requete == RequeteFicheActualisee::Reconstruire)
        return DemanderReconstruction();
    QCoreApplication::postEvent(this, new TRequeteFiche(requete, valeur, cadre));
}

bool TFicheCoursActualisee::event(QEvent* e)
{
    if (e->type() != TypeRequeteFicheActualisee)
        return TQxSkinFormRubrique::event(e);
    auto* r = static_cast<TRequeteFiche*>(e);
    if (r->Requete == RequeteFicheActualisee::Reconstruire) {
        // Cleared before the rebuild, not after, so a change reported while it runs can queue
        // another one.
        FReconstructionEnAttente = false;
        Reconstruire();
    } else if (r->Cadre)
        Executer(r->Requete, r->Valeur, r->Cadre);
    return true;
}

// Runs one queued request. The course and the weeks are copied first, since the frame may be
// replaced while a choice window runs its own event loop.
void TFicheCoursActualisee::Executer(int32_t requete, uint32_t valeur, TCadreFicheCours* cadre)
{
    using namespace RequeteFicheActualisee;
    const uint32_t cours = cadre->Cours();
    const SemFiche semaines = cadre->Semaines();
    // The choice windows are no topmost windows: the sheet steps aside while they are open, and comes back
    // rebuilt from what they changed.
    struct Retrait {
        TFicheCoursActualisee* Fiche;
        bool Visible;
        ~Retrait()
        {
            // Runs on every way out of the method, exceptions included. The rebuild is needed
            // because hideEvent stopped observing the timetable: changes made in the choice window
            // were not reported to the sheet. A sheet that was not visible stays hidden.
            if (Visible && Fiche->CoursAffiche() != 0) {
                Fiche->show();
                Fiche->DemanderReconstruction();
            }
        }
    } retrait{this, isVisible() && requete <= AutrePlace};
    // Which requests hide the sheet depends on their numbering, up to AutrePlace. A new request
    // that opens a window must be numbered within that range.
    if (retrait.Visible)
        hide();
    switch (requete) {
    case RemplacerProfesseur:
    case RemplacerGroupe:
    case RemplacerClasse:
    case RemplacerPartie:
    case RemplacerSalle: {
        // The resource kinds as numbers: 0 teacher, 1 group, 2 class, 3 part, 4 room. The removals
        // below pass the same ones.
        const uint8_t genre = requete == RemplacerProfesseur ? 0
                              : requete == RemplacerGroupe   ? 1
                              : requete == RemplacerClasse   ? 2
                              : requete == RemplacerPartie   ? 3
                                                             : 4;
        ChoisirRemplacantPourCours(genre, valeur, cours, semaines, nullptr);
        break;
    }
    // Qualified because the plain name would find the member function of the same name before the
    // request constant.
    case RequeteFicheActualisee::ChoisirMatiere:
        this->ChoisirMatiere(cadre);
        break;
    case AutrePlace: {
        // Elsewhere the search starts over every teacher, whatever the last search chose.
        ProprietesSelectionRemplacant().Remplacer("RECHERCHE_PROF_REMPLACANT", ValeurEntier(1));
        uint32_t choisi = 0;
        ChoisirRemplacantEtendu(cours, semaines, 0, valeur, true, choisi);
        break;
    }
    case RetirerProfesseur:
        RetirerRessource(0, valeur, cadre);
        break;
    case RetirerGroupe:
        RetirerRessource(1, valeur, cadre);
        break;
    case RetirerClasse:
        RetirerRessource(2, valeur, cadre);
        break;
    case RetirerPartie:
        RetirerRessource(3, valeur, cadre);
        break;
    case RetirerSalle:
        RetirerRessource(4, valeur, cadre);
        break;
    default:
        break;
    }
}

void TFicheCoursActualisee::ChoisirMatiere(TCadreFicheCours* cadre)
{
    TCours* h = TableCoursCourante();
    XiPositionGuard garde(h);
    // The frame may be rebuilt while the choice is open: what it says is read first.
    const uint32_t cours = cadre->Cours();
    const SemFiche semaines = cadre->Semaines();
    // In a teacher's timetable, only that teacher's subject changes, from the subject he teaches there.
    uint32_t enseignant = 0;
    // The course's own subject is the starting point. With enseignant left at 0, the change is not
    // tied to one teacher.
    uint32_t matiere = MatiereCours(cours);
    if (FGrille && FGrille->TypeJournee(0) == 1 &&
        NombreOccurrencesRessourceDansCours(0, FGrille->RessourceJournee(0), cours, false, semaines) > 0) {
        const uint32_t professeur = FGrille->RessourceJournee(0);
        TRelationCoursRessource* r = RelationCoursRessourceCourante();
        XiPositionGuard gardeRelation(r);
        // The teacher's own subject replaces the course's only if it is set and is not the unnamed
        // one. Otherwise both values above stand.
        if (ChercherRelationCoursRessource(0, professeur, cours) && r->Matiere != 0 && r->Matiere != MatiereSansNom()) {
            matiere = r->Matiere;
            enseignant = professeur;
        }
    }
    const uint32_t choisie = ChoisirMatiereDansListe(matiere, false, frameGeometry());
    // Zero means nothing was chosen: the course is left alone and no rebuild is asked for.
    if (choisie == 0)
        return;
    matiere = choisie;
    if (ChangerMatiereSubstitut(cours, matiere, semaines, enseignant) == 0)
        AfficherMessage(true, TraduireCle("FicRubriActualiseeSubstitutAvecRessourcePresentALaPlace"),
                        TraduireCle("WinGrillAmenagementVOKImpossible"), true, 0, BoutonsMessage::OK, 3);
    DemanderReconstruction();
}

// Removes a resource by placing the course again at the same place and with the same duration,
// giving the resource to take out and zeros where a replacement would go.
void TFicheCoursActualisee::RetirerRessource(uint8_t genre, uint32_t ressource, TCadreFicheCours* cadre)
{
    TCours* h = TableCoursCourante();
    XiPositionGuard garde(h);
    const uint32_t cours = cadre->Cours();
    const SemFiche semaines = cadre->Semaines();
    const uint32_t place = PlaceCours(cours), duree = DureeCours(cours);
    const auto poser = [&](bool fairePlace) {
        EmploiDuTempsParSemaine().PoserSubstitutAvecRemplacant(cours, genre, fairePlace, duree, place, semaines, semaines,
                                                              0, 0, ressource);
    };
    try {
        try {
            // First tried without moving anything. If room has to be made, the user is asked, and
            // only the answer 1 leads to a second try that makes it. A failure of that second try
            // leaves the inner handler and reaches the outer one, which reports it.
            poser(false);
        } catch (const EErreurPoseSubstitutFairePlace& erreur) {
            if (ConfirmerFairePlace(erreur, true) == 1)
                poser(true);
        }
    } catch (const std::exception& erreur) {
        SignalerFicheActualisee(TraduireCle("WinGrillModificationImpossible") + "\n" + TexteException(erreur));
    }
    DemanderReconstruction();
}

// Undoes a substitute, or makes an empty sheet from a teaching course. Other statuses only get the
// rebuild. It is called from inside the frame's own handler, so that rebuild is queued.
void TFicheCoursActualisee::ActionEdition(TCadreFicheCours* cadre)
{
    const uint8_t statut = cadre->Statut();
    if (StatutDeSubstitutFiche(statut)) {
        // The sheet falls back on the initial course before the removal, so it does not point to a
        // substitute that may no longer exist when the rebuild runs.
        FCoursAffiche = FCoursInitial;
        FPremierSubstitutVisible = 1;
        try {
            EmploiDuTempsParSemaine().RetirerSemainesSubstitut(cadre->Cours(), cadre->Semaines(), 0);
        } catch (const std::exception& erreur) {
            SignalerFicheActualisee(TraduireCle("WinGrillModificationImpossible") + "\n" + TexteException(erreur));
        }
    } else if (statut == StatutCours::Enseignement)
        CreerFicheVide(cadre->Cours(), cadre->Semaines());
    DemanderReconstruction();
}

void TFicheCoursActualisee::ViderSelectionsAutresCadres(TCadreFicheCours* cadre)
{
    for (TCadreFicheCours* c : FCadres)
        if (c != cadre) {
            c->MultiListes->ViderSelections();
            c->MultiListes->RafraichirListes();
        }
}

// Called when the legend closes. Resetting the flag keeps showEvent from opening it again.
void TFicheCoursActualisee::LegendeFermee()
{
    FLegendeAffichee = false;
    BtnLegende->AffecterEnfonce(false);
    BtnLegende->setToolTip(TexteTraduit("FicRubriMontrerLegende"));
}

void TFicheCoursActualisee::BasculerLegende()
{
    FLegendeAffichee = !FLegendeAffichee;
    BtnLegende->AffecterEnfonce(FLegendeAffichee);
    BtnLegende->setToolTip(TexteTraduit(FLegendeAffichee ? "FicRubriMasquerLegende" : "FicRubriMontrerLegende"));
    if (FLegendeAffichee)
        AfficherLegendeDiagnostic(*this, frameGeometry());
    else
        CacherLegendeDiagnostic();
}

// The sheet follows whatever course has just been placed.
void TFicheCoursActualisee::CoursPose(uint32_t cours, const SemFiche&)
{
    FCoursAffiche = cours;
    DemanderReconstruction();
}

// Only the layout is run again; the frames themselves are kept.
void TFicheCoursActualisee::CoursModifie(uint32_t, const SemFiche&) { Disposer(); }

// Only acts when the displayed course is the one replaced. The sheet moves to the replacing course
// if that is a substitute, and otherwise, including for 0, returns to the initial course. It asks
// for no rebuild itself.
void TFicheCoursActualisee::CoursRemplace(uint32_t cours, uint32_t remplacant)
{
    if (cours != FCoursAffiche)
        return;
    FCoursAffiche = remplacant != 0 && StatutDeSubstitutFiche(StatutCoursDe(remplacant)) ? remplacant : FCoursInitial;
}

void TFicheCoursActualisee::ToutActualiser() { DemanderReconstruction(); }

bool TFicheCoursActualisee::eventFilter(QObject* objet, QEvent* e)
{
    // Dragging from the body (labels, panels, frames) moves the sheet; a press the lists or the buttons of a
    // frame let through stops at the frame.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        windowHandle() != nullptr && objet != this && objet != windowHandle()) {
        // Valid because the filter is installed on widgets. The window handle, which is a QWindow
        // and no widget, has been excluded above.
        auto* porteur = static_cast<QWidget*>(objet);
        // Climbs from the deepest child under the pointer up to the filtered widget. A list or a
        // button met on the way consumes the press; otherwise the base class receives it.
        for (QWidget* w = porteur->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()); w != nullptr && w != porteur;
             w = w->parentWidget())
            if (qobject_cast<TQxMultiListes*>(w) != nullptr || qobject_cast<TQxbsSkinButton*>(w) != nullptr)
                return true;
    }
    return TQxFicheRubrique::eventFilter(objet, e);
}

void TFicheCoursActualisee::showEvent(QShowEvent* e)
{
    Observer(true);
    Disposer();
    TQxFicheRubrique::showEvent(e);
    // isHidden() reads the button's own state, whether or not its window has become visible yet.
    if (FLegendeAffichee && !BtnLegende->isHidden())
        AfficherLegendeDiagnostic(*this, frameGeometry());
}

void TFicheCoursActualisee::hideEvent(QHideEvent* e)
{
    // The flag is read again by showEvent, which brings the legend back with the sheet.
    if (FLegendeAffichee)
        CacherLegendeDiagnostic();
    Observer(false);
    TQxFicheRubrique::hideEvent(e);
}

// When the user changes the height, the frames are measured again for the new room. A resize made
// by Disposer itself stops at its guard.
void TFicheCoursActualisee::resizeEvent(QResizeEvent* e)
{
    TQxFicheRubrique::resizeEvent(e);
    Disposer();
}

TFicheCoursActualisee* FicheCoursActualisee() { return GFicheActualisee; }

// Can be called before each use: an existing sheet is kept.
void CreerFicheCoursActualisee()
{
    if (GFicheActualisee != nullptr)
        return;
    GFicheActualisee = new TFicheCoursActualisee(nullptr);
    // Freed before the weekly timetable and the application go.
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, [] { LibererFicheCoursActualisee(); });
}

// May be called more than once, or with no sheet at all, since deleting a null pointer does
// nothing.
void LibererFicheCoursActualisee()
{
    delete GFicheActualisee;
    GFicheActualisee = nullptr;
}

void InscrireFicheCoursActualisee()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDeFicheCoursActualisee);
    // A sheet left from an earlier registration is dropped; the hook below makes a new one when it
    // is needed.
    LibererFicheCoursActualisee();
    CrochetsDeGrilleZoom().ActualiserFicheCoursActualisee = [](uint32_t cours, const std::vector<uint32_t>& selection,
                                                               const SemFiche& semaines, TCustomGrilleZoom* grille) {
        CreerFicheCoursActualisee();
        std::vector<uint32_t> liste = selection;
        if (cours != 0) {
            // Afficher shows the first course of the list, so the requested one is moved to the
            // front without being repeated: course 7 with the selection 3, 7, 9 gives 7, 3, 9.
            // With course 0 the selection keeps its order.
            std::erase(liste, cours);
            liste.insert(liste.begin(), cours);
        }
        GFicheActualisee->Afficher(liste, semaines, false, grille);
    };
}
