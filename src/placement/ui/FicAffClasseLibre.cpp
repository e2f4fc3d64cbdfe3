/*
 * Shows the study-hall ranges of one week in a grid with a column per day, and lists the classes
 * of a clicked range in a pop-up. The week chooser and the option boxes feed Calculer, which
 * passes them to the computation, runs it and redraws; the drawing then asks the computation for
 * the range at each place. The selection and the pop-up hold plain pointers to ranges owned by the
 * computation, so both are dropped after each new run. Entrer restores the remembered settings
 * before the first run and Sortir saves them for the next entry.
 */
#include "placement/ui/FicAffClasseLibre.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/time/Semaines.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinAffRessource.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/studyhalls/Permanences.h"
#include "placement/studyhalls/PlagesPermanence.h"
#include "placement/ui/FicStand.h"
#include "placement/ui/WinAffPermanence.h"
#include "settings/InfosBase.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstdio>

namespace fic_aff_classe_libre {

// A QPointer turns null by itself when the window is destroyed, so a lookup never yields a
// dangling window.
QPointer<TFormAffichageVOK> Instance;

// Pixels. The row height serves the option boxes as well as the titles, and Disposer counts on it.
constexpr int32_t Marge = 6, HauteurCase = 18, LargeurOptions = 220;
// Light yellow, for a range that holds every element selected in the main window's list.
constexpr TColor JauneClair = 0x0080FFFF;

} // namespace fic_aff_classe_libre
namespace facl = fic_aff_classe_libre;

CrochetsAffClasseLibre& CrochetsDeAffClasseLibre()
{
    // Built on first use, so hooks can be set from another unit whatever the order in which static
    // objects are initialised.
    static CrochetsAffClasseLibre crochets;
    return crochets;
}

// ---- The classes of a range

void TAffichageListeClasseDePlageSelection::Montrer(TPlagePermanence* plage, const QRect& ecran)
{
    // The range must be set before the rows are built from it. The folding state is left as it
    // was, so classes unfolded in one range stay unfolded in the next.
    FPlage = plage;
    FEcran = ecran;
    ConstruireLignes();
    Afficher();
}

// Drops the range and its rows but keeps the folding choices. It does not call SurFermeture; a
// caller that closes the list does so itself.
void TAffichageListeClasseDePlageSelection::Oublier()
{
    FPlage = nullptr;
    FRessources.clear();
    FGenres.clear();
}

// Rebuilds two parallel arrays, where the same index in FRessources and FGenres describes the same
// row. Each class is followed directly by its parts when it is unfolded.
void TAffichageListeClasseDePlageSelection::ConstruireLignes()
{
    FRessources.clear();
    FGenres.clear();
    if (FPlage == nullptr)
        return;
    TIndicesPermanence classes;
    // This list also holds the classes concerned only through one of their parts, which the
    // range's own resources do not name.
    FPlage->Classes(classes);
    std::vector<uint32_t> parties;
    int32_t index = -1;
    uint8_t genre = 0;
    uint32_t ressource = 0;
    while (FPlage->RessourceSuivantePlage(index, genre, ressource))
        if (genre == GenreRessource::Partie)
            parties.push_back(ressource);
    // Without parts, or with everything folded and no exception, no class can unfold and the
    // search for parts is skipped.
    const bool deplier = !parties.empty() && (FDeployee || !FClassesBasculees.empty());
    for (uint32_t classe : classes) {
        FRessources.push_back(classe);
        // A class held as a whole is told apart from one that is there through its parts; only the
        // second kind reacts to a click in Choix.
        FGenres.push_back(FPlage->Contient(GenreRessource::Classe, classe) ? ClassePresente : ClasseParParties);
        const bool basculee =
            std::find(FClassesBasculees.begin(), FClassesBasculees.end(), classe) != FClassesBasculees.end();
        // FClassesBasculees holds the exceptions to the general state. With FDeployee false a
        // listed class unfolds; with FDeployee true a listed class folds and the others unfold.
        if (!deplier || basculee == FDeployee)
            continue;
        for (uint32_t partie : parties)
            if (ClasseDePartie(partie) == classe) {
                FRessources.push_back(partie);
                FGenres.push_back(Partie);
            }
    }
}

// Makes a self-contained copy of what the pop-up shows, with one cell pair per entry of Genres in
// the same order. Without a range the content stays empty.
TContenuListeClasses TAffichageListeClasseDePlageSelection::Contenu() const
{
    TContenuListeClasses contenu;
    if (FPlage == nullptr)
        return contenu;
    contenu.Titre = FPlage->Libelle();
    contenu.Genres = FGenres;
    contenu.Deployee = FDeployee;
    contenu.Plage = FEcran;
    // One uncertain part is enough to make the total an upper bound.
    contenu.EffectifMaximum = FPlage->NombreIncertaines() > 0;
    for (size_t i = 0; i < FRessources.size(); ++i) {
        std::string nom, effectif;
        if (FGenres[i] == Partie) {
            NomRessource(GenreRessource::Partie, FRessources[i], 0, nom, 0);
            effectif = TexteEffectifPartie(FRessources[i]);
            // Only a head count that is a number other than 0 is marked uncertain ("-" is no head count).
            const bool nombre = !effectif.empty() && effectif.find_first_not_of("0123456789") == std::string::npos;
            // A part of "24" students that is uncertain reads "24?".
            if (nombre && effectif != "0" && FPlage->EstIncertaine(FRessources[i]))
                effectif += "?";
        } else {
            NomRessource(GenreRessource::Classe, FRessources[i], 0, nom, 0);
            bool partiel = false;
            const uint32_t n = FPlage->EffectifClasse(FRessources[i], partiel);
            // The head count is a maximum when only parts of the class wait or when the range
            // reports it as partial: 12 then reads "<=12". Zero takes no sign, since a bound of
            // zero is exact.
            effectif = (n != 0 && (FGenres[i] == ClasseParParties || partiel) ? "<=" : "") + std::to_string(n);
        }
        contenu.Cellules.push_back({nom, effectif});
    }
    contenu.TotalClasses = TraduireCle("FicAffClasseLibreTotalClasse") + " " + std::to_string(FPlage->NombreClasses());
    contenu.TotalEffectif = TraduireCle("FicAffClasseLibreTotalEffectif") + " " + FPlage->TexteNombreEleves();
    return contenu;
}

// Does nothing until a display hook is set. The content is rebuilt at each call, so the pop-up
// never shows rows of an earlier state.
void TAffichageListeClasseDePlageSelection::Afficher() const
{
    if (const auto& afficher = CrochetsDeAffClasseLibre().AfficherListeClasses) {
        TContenuListeClasses contenu = Contenu();
        // The method is const but a later click changes the folding, hence the cast. The callback
        // keeps a plain pointer to this object, which must therefore outlive the pop-up; the
        // window's destructor hides the pop-up for that reason.
        auto* moi = const_cast<TAffichageListeClasseDePlageSelection*>(this);
        contenu.SurChoix = [moi](int32_t ligne) { moi->Choix(ligne); };
        afficher(contenu);
    }
}

// The pop-up answers with a row from 0, or with -1 for the general fold switch and -2 for its
// closing.
void TAffichageListeClasseDePlageSelection::Choix(int32_t ligne)
{
    if (ligne == -2) {
        // The range is forgotten before the owner is told, so the owner's handler already finds
        // the list without a range.
        Oublier();
        if (SurFermeture)
            SurFermeture();
        return;
    }
    if (ligne == -1) {
        // The exceptions are kept and change meaning with the general state: if class 7 alone was
        // unfolded, after the switch it is the only one folded.
        FDeployee = !FDeployee;
    } else if (ligne >= 0 && size_t(ligne) < FGenres.size() && FGenres[size_t(ligne)] == ClasseParParties) {
        const uint32_t classe = FRessources[size_t(ligne)];
        const auto it = std::find(FClassesBasculees.begin(), FClassesBasculees.end(), classe);
        // A second click on the same class removes the exception, which brings it back to the
        // general state.
        if (it == FClassesBasculees.end())
            FClassesBasculees.push_back(classe);
        else
            FClassesBasculees.erase(it);
    } else {
        // Part rows, classes present as a whole and numbers out of range change nothing, so
        // nothing is redrawn.
        return;
    }
    // Folding changes the number of rows, so the arrays are rebuilt before the pop-up is shown
    // again.
    ConstruireLignes();
    Afficher();
}

// Null when no window is open or when the recorded one is of another type; callers must test it.
TFicheAffClasseLibre* FicheAffClasseLibre() { return qobject_cast<TFicheAffClasseLibre*>(facl::Instance.data()); }

TFicheAffClasseLibre::TFicheAffClasseLibre(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(facl::Instance);
    FPanel = new QWidget(this);
    FControleHeberge = FPanel;

    FChoixSemaine = new TCustomDomaine(FPanel);
    FChoixSemaine->setObjectName(QStringLiteral("ObjetChoixSemaine"));
    ConfigurerChoixSemainePermanence(*FChoixSemaine);
    // Set after the chooser is configured, so that the configuration cannot start a run while
    // FPermanence does not exist yet.
    FChoixSemaine->SurPostModificationDomaine = [this](QObject*) { Calculer(false); };

    FOptionsPanel = new QWidget(FPanel);
    FOptionsPanel->setObjectName(QStringLiteral("GroupBoxOptions"));
    auto titre = [this](const char* cle, int32_t x) {
        auto* l = new QLabel(TexteTraduit(cle), FOptionsPanel);
        l->setGeometry(x, 0, facl::LargeurOptions, facl::HauteurCase);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    };
    // Row 0 of the options panel belongs to the titles, so the box of rank 2 sits at 3 * 18 = 54
    // pixels.
    auto caseOption = [this](const char* nom, const char* cle, int32_t x, int32_t rang) {
        auto* c = new TQxSkinCheckBox(FOptionsPanel);
        c->setObjectName(QString::fromLatin1(nom));
        c->SetCaption(TexteTraduit(cle));
        c->setGeometry(x, (rang + 1) * facl::HauteurCase, facl::LargeurOptions - 10, facl::HauteurCase);
        c->OnClick = [this](QObject*) { CBOptionsMouseUp(); };
        return c;
    };
    titre("FicAffClasseLibreMotif", 0);
    // The position in this array is the bit number in the mask of reasons: 1 for courses not
    // replaced, 2 for study-hall courses, 4 for free places. Reordering the boxes would change
    // what the computation is asked.
    FMotifs = {caseOption("CBCoursNonRemplaces", "FicAffClasseLibreCBNomRemplaces", 0, 0),
               caseOption("CBCoursPermanence", "FicAffClasseLibreEnPermanences", 0, 1),
               caseOption("CBPlacesSansCours", "FicAffClasseLibrePlacesSansCours", 0, 2)};
    titre("FicAffClasseLibrePlages", facl::LargeurOptions);
    // The same rule as for the reasons, with the bits of the range options. Actualiser also relies
    // on index 2 being the lunch range.
    FPlages = {caseOption("CBPlageDebutFin", "FicAffClasseLibrePlagesDebutFin", facl::LargeurOptions, 0),
               caseOption("CBPlageIndispo", "FicAffClasseLibrePlagesIndispo", facl::LargeurOptions, 1),
               caseOption("CBPlageDemiPension", "FicAffClasseLibrePlagesMiJournee", facl::LargeurOptions, 2)};
    titre("FicAffClasseLibreRecherche", 2 * facl::LargeurOptions);
    FAvecNomClasse = caseOption("CBAvecNomClasse", "FicAffClasseLibreAvecNomClasse", 2 * facl::LargeurOptions, 0);
    // Replaces the handler given by caseOption: showing names changes the drawing only, so the
    // ranges need no new run.
    FAvecNomClasse->OnClick = [this](QObject*) { FGrille->RafraichirGrille(); };
    // The transport choosers are not offered.
    FPanelRamassage = new TQxSkinPanel(FOptionsPanel);
    FPanelRamassage->setObjectName(QStringLiteral("PanelRamassage"));
    new QLabel(TexteTraduit("FicAffClasseRamArrivee"), FPanelRamassage);
    new QLabel(TexteTraduit("FicAffClasseRamDepart"), FPanelRamassage);
    FPanelRamassage->hide();

    auto* titreGrille = new QLabel(TexteTraduit("FicAffClasseLibreTitrePlagesPermanence"), FPanel);
    titreGrille->setObjectName(QStringLiteral("TitrePlagesPermanence"));
    FLegende = new QLabel(QString(17, u' ') + TexteTraduit("FicAffClasseLibreLegende"), FPanel);
    FLegende->setObjectName(QStringLiteral("PanelLegende"));

    FGrille = new TQxCustomGrille(FPanel);
    FGrille->setObjectName(QStringLiteral("GrillePlagesPermanence"));
    ConfigurerGrilleSemaine(*FGrille);
    FGrille->SetMinRowHeight(15);
    // The handlers of the grid capture this and the grid is a descendant of the window, so they do
    // not outlive it under normal Qt ownership.
    FGrille->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                       TCoordonneeGrille c) {
        // Other buttons leave the selection and the pop-up as they are.
        if (bouton == Qt::LeftButton)
            GrillePlagesPermanenceSurGrilleMouseUp(c.Colonne, c.Ligne);
    };
    FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*FGrille, cellule);
    };
    // A range's text is not crossed by the half-hour marks between its places.
    FGrille->SurSeparateurCouvert = [this](TDirectionStyle direction, int32_t place, int32_t jour) {
        // The mark lies between this place and the one before, so place 0 has none to cover. A
        // range on places 4 to 6 covers the marks before 5 and 6 but not the one before 4.
        TPlagePermanence* plage = direction == ds_Horizontale && place > 0 ? PlageALaPlace(jour, place) : nullptr;
        // Comparing pointers is enough, because the places of one merged range all lead to the
        // same object.
        return plage != nullptr && plage == PlageALaPlace(jour, place - 1);
    };

    // Week 1 is only a starting value; Calculer sets the chosen week before each run.
    FPermanence = CreerPermanence(true, TypeDomaineHebdomadaire::DeA(1, 1), false);
    // The pop-up closed: the range is no longer selected.
    FExplication.SurFermeture = [this] {
        FPlageSelectionnee = nullptr;
        FGrille->RafraichirGrille();
    };
    // Comes last because it places the controls created above without testing them for null.
    Disposer();
}

// The pop-up's callback points into FExplication, a member of this window, so a pop-up still
// showing a range is hidden before that member goes.
TFicheAffClasseLibre::~TFicheAffClasseLibre()
{
    if (FExplication.Plage() != nullptr && CrochetsDeAffClasseLibre().MasquerListeClasses)
        CrochetsDeAffClasseLibre().MasquerListeClasses();
    // Cleared only if it still designates this window, so that destroying an old one does not hide
    // the window that took its place.
    if (facl::Instance == this)
        facl::Instance = nullptr;
}

// At least 1, so that grid positions can be computed even when the base gives no number of places.
int32_t TFicheAffClasseLibre::PlacesParJour() const { return std::max(InfosBase().NombrePlacesParJour, 1); }

void TFicheAffClasseLibre::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    Disposer();
}

void TFicheAffClasseLibre::Disposer()
{
    // Below 700 by 500 the controls stop shrinking and the panel extends past the window's edge.
    const int32_t l = std::max(width(), 700), h = std::max(height(), 500);
    FPanel->setGeometry(0, 0, l, h);
    FChoixSemaine->setGeometry(facl::Marge, facl::Marge, l - 2 * facl::Marge, 40);
    FOptionsPanel->setGeometry(facl::Marge, 52, l - 2 * facl::Marge, 4 * facl::HauteurCase);
    // The options take four rows, a title and three boxes, so this is 52 + 72 + 4 = 128 and the
    // grid starts at 148. At the minimum height it keeps 500 - 148 - 6 = 346 pixels.
    const int32_t haut = 52 + 4 * facl::HauteurCase + 4;
    // The title has no member of its own and is found by the object name given in the constructor;
    // the two must stay equal.
    if (auto* t = FPanel->findChild<QLabel*>(QStringLiteral("TitrePlagesPermanence")))
        t->setGeometry(facl::Marge, haut, l / 2, facl::HauteurCase);
    FLegende->setGeometry(l / 2, haut, l / 2 - facl::Marge, facl::HauteurCase);
    FGrille->setGeometry(facl::Marge, haut + facl::HauteurCase + 2, l - 2 * facl::Marge,
                         h - (haut + facl::HauteurCase + 2) - facl::Marge);
}

// ---- Options

int32_t TFicheAffClasseLibre::SemaineChoisie() const
{
    // The window works on one week: of several chosen weeks the first is taken, and a result below
    // 1 becomes week 1.
    return std::max(1, TMethodesDomaine::PremiereSemaine(FChoixSemaine->Semaines()));
}

void TFicheAffClasseLibre::FixerSemaine(int32_t semaine)
{
    FChoixSemaine->AffecterSemaines(TypeDomaineHebdomadaire::DeA(semaine, semaine));
}

uint8_t TFicheAffClasseLibre::MotifsCoches() const
{
    // Box i gives bit i: the first and third checked, the second not, give 1 + 4 = 5.
    uint8_t m = 0;
    for (size_t i = 0; i < FMotifs.size(); ++i)
        if (FMotifs[i]->Checked())
            m = uint8_t(m | (1u << i));
    return m;
}

uint8_t TFicheAffClasseLibre::PlagesCochees() const
{
    // Built like the mask of reasons; the second box alone gives 2.
    uint8_t m = 0;
    for (size_t i = 0; i < FPlages.size(); ++i)
        if (FPlages[i]->Checked())
            m = uint8_t(m | (1u << i));
    return m;
}

// Prepares the settings, then runs the computation once. The boxes are set without notification,
// since each one would otherwise start its own run with half-restored options.
void TFicheAffClasseLibre::Entrer()
{
    FActive = true;
    if (const TReglagesAffClasseLibre& reglages = ContextePlacement().Fenetres.AffClasseLibre; reglages.Memorise) {
        FixerSemaine(reglages.Semaine);
        // Reads the bits in the order in which MotifsCoches wrote them: 5 checks the first and
        // third boxes and clears the second.
        for (size_t i = 0; i < FMotifs.size(); ++i)
            FMotifs[i]->CocherSansNotification(((reglages.OptionsCours >> i) & 1u) != 0);
        for (size_t i = 0; i < FPlages.size(); ++i)
            FPlages[i]->CocherSansNotification(((reglages.OptionsPlages >> i) & 1u) != 0);
    } else {
        // With nothing remembered, every reason and every range option starts checked.
        FixerSemaine(SemaineInitialePermanence());
        for (TQxSkinCheckBox* c : FMotifs)
            c->CocherSansNotification(true);
        for (TQxSkinCheckBox* c : FPlages)
            c->CocherSansNotification(true);
    }
    // The transport bounds take the whole day.
    FPermanence->FixerBorneRamassage(1, 0);
    // Calculer does not set these bounds, so both must be in place before it is called.
    FPermanence->FixerBorneRamassage(0, PlacesParJour());
    Calculer(false);
}

void TFicheAffClasseLibre::Sortir()
{
    // The settings go to the placement context and not to the window, so they survive its
    // destruction. The box that shows the class names is not among them.
    ContextePlacement().Fenetres.AffClasseLibre =
        TReglagesAffClasseLibre{true, SemaineChoisie(), MotifsCoches(), PlagesCochees()};
    FActive = false;
}

// Runs the computation with the current week and boxes, then drops whatever referred to the
// earlier ranges. With `sansDessin` true the grid is not refreshed and the caller has to do it.
void TFicheAffClasseLibre::Calculer(bool sansDessin)
{
    ExecuterSousPatience(TraduireCle("FicAffClasseLibreCalcul"), [this] {
        // All the settings are passed again at each run, so the computation cannot keep an option
        // that the boxes no longer show.
        FPermanence->FixerSemaine(SemaineChoisie());
        FPermanence->FixerMotifs(MotifsCoches());
        FPermanence->FixerOptionsPlages(PlagesCochees());
        FPermanence->FixerChoixClasses(2);
        FPermanence->Calculer();
    });
    // The computation reuses its range objects, so an old pointer could now stand for another
    // range and highlight it.
    FPlageSelectionnee = nullptr;
    if (FExplication.Plage() != nullptr) {
        // Forgetting the range first makes the list empty before the pop-up is hidden; the
        // selection was already cleared above.
        FExplication.Oublier();
        if (CrochetsDeAffClasseLibre().MasquerListeClasses)
            CrochetsDeAffClasseLibre().MasquerListeClasses();
    }
    if (!sansDessin)
        Actualiser(0);
}

// Refreshes texts and drawing without a new run. The argument is ignored.
void TFicheAffClasseLibre::Actualiser(int32_t)
{
    ActualiserTitres();
    const auto& jours = InfosBase().JoursDemiPension;
    // One day marked in JoursDemiPension is enough for the half-board caption; otherwise the box
    // speaks of the middle of the day.
    FPlages[2]->SetCaption(TexteTraduit(std::any_of(jours.begin(), jours.end(), [](bool b) { return b; })
                                           ? "FicAffClasseLibrePlagesDemiP"
                                           : "FicAffClasseLibrePlagesMiJournee"));
    FGrille->RafraichirGrille();
}

// ---- Days

bool TFicheAffClasseLibre::JourFerie(int32_t jour) const { return JourFeriePermanence(SemaineChoisie(), jour); }

std::string TFicheAffClasseLibre::TitreJour(int32_t jour) const
{
    return TitreJourPermanence(SemaineChoisie(), jour, "FicAffClasseLibreFerie");
}

void TFicheAffClasseLibre::ActualiserTitres()
{
    QStringList titres;
    // Column j stands for the open day of index j, and the same index is given to TitreJour and to
    // the cell drawing.
    for (size_t j = 0; j < JoursOuvertsPermanence().size(); ++j)
        titres << QString::fromStdString(TitreJour(int32_t(j)));
    FGrille->SetTitreColonnes(titres);
}

// ---- Ranges

TPlagePermanence* TFicheAffClasseLibre::PlageALaPlace(int32_t jour, int32_t place) const
{
    // The place is checked before the two are combined, because one past the end would fall in the
    // next day: with 10 places per day, day 2 and place 10 would give 30, the first place of day
    // 3.
    if (jour < 0 || place < 0 || place >= PlacesParJour())
        return nullptr;
    // Days follow one another in one numbering: day 2, place 3 with 10 places per day is place 23.
    return FPermanence->PlageALaPlace(uint32_t(jour * PlacesParJour() + place));
}

void TFicheAffClasseLibre::GrillePlagesPermanenceSurGrilleMouseUp(int32_t jour, int32_t place)
{
    TPlagePermanence* plage = PlageALaPlace(jour, place);
    // A click on a place without a range keeps the current selection and its pop-up.
    if (plage == nullptr)
        return;
    FPlageSelectionnee = plage;
    FGrille->RafraichirGrille();
    const int32_t debut = int32_t(plage->PlaceDansJour());
    // Covers the whole range whichever of its places was clicked: a start at 4 and a duration of 3
    // span cells 4 to 6.
    const QRect cellules(FGrille->RectangleCellule({jour, debut}).topLeft(),
                         FGrille->RectangleCellule({jour, debut + int32_t(plage->Duree()) - 1}).bottomRight());
    // The rectangle is turned into screen coordinates, which is what the pop-up list expects; the
    // cells are measured relative to the grid's drawing area.
    FExplication.Montrer(plage, QRect(FGrille->ZoneDessin()->mapToGlobal(cellules.topLeft()), cellules.size()));
}

std::string TFicheAffClasseLibre::TexteNombres(TPlagePermanence& plage)
{
    // Large enough for any 32-bit number: ten digits, a space, a parenthesis and the final zero.
    // Three classes with the student text "75" give "3 (75)".
    char texte[24];
    std::snprintf(texte, sizeof texte, "%u (", plage.NombreClasses());
    return texte + plage.TexteNombreEleves() + ")";
}

// Each pair holds the text on the left and the text on the right of one line. The first line
// carries the counts and the next ones name resources as far as the room allows.
std::vector<std::pair<std::string, std::string>> TFicheAffClasseLibre::LignesBloc(TPlagePermanence& plage,
                                                                                  int32_t lignes)
{
    std::vector<std::pair<std::string, std::string>> resultat;
    const int32_t ressources = int32_t(plage.NombreRessources());
    // At least the line of counts, at most that line and one per resource. With 5 resources and
    // room for 4 lines, the counts and 3 names are kept.
    const int32_t nombre = std::min(std::max(lignes, 1), ressources + 1);
    resultat.emplace_back(TexteNombres(plage), std::string());
    for (int32_t rang = 0; rang + 1 < nombre; ++rang) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        std::string nom;
        if (plage.RessourceDeRang(rang, genre, ressource))
            NomRessource(genre, ressource, 0, nom, 2);
        // Added even when no name was found, so the number of lines stays the one computed above.
        resultat.emplace_back(nom, std::string());
    }
    // Names were left out, so the last line carries the mark; with room for one line only, it
    // stands beside the counts.
    if (nombre < ressources + 1)
        resultat.back().second = "+  ";
    return resultat;
}

bool TFicheAffClasseLibre::SelectionDansPlage(TPlagePermanence& plage) const
{
    // Every element selected in the list of the current display, through the resource it stands for.
    TSelectionRessources* selection = CrochetsDeAffRessource().Selection;
    if (selection == nullptr)
        return false;
    const uint8_t genreAffichage = selection->GenreCourant();
    const std::vector<uint32_t> elements = selection->Selection(genreAffichage);
    // An empty selection must be refused here, since all_of is true for no element and every range
    // would turn yellow.
    if (elements.empty())
        return false;
    return std::all_of(elements.begin(), elements.end(), [&](uint32_t element) {
        int32_t ligne = 0;
        uint8_t genre = 0, drapeau = 0;
        uint32_t ressource = 0;
        // The order matters: LocaliserElement fills the kind and the resource that Contient then
        // reads. One element not found or not in the range makes the whole answer false.
        return selection->LocaliserElement(genreAffichage, element, ligne, genre, ressource, drapeau) &&
               plage.Contient(genre, ressource);
    });
}

// Each cell draws the complete block of its range, clipped to its own rectangle. The pieces of
// neighbouring cells join into one block with its text centred over all its places, and a single
// cell can be repainted alone.
void TFicheAffClasseLibre::DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect)
{
    // The ranges stand out white on the grey of the places without one.
    peintre.fillRect(rect, QCouleur(clBtnFace));
    if (TPlagePermanence* plage = PlageALaPlace(jour, place)) {
        const int32_t debut = int32_t(plage->PlaceDansJour());
        const int32_t fin = debut + int32_t(plage->Duree()) - 1;
        const QRect bloc(FGrille->RectangleCellule({jour, debut}).topLeft(),
                         FGrille->RectangleCellule({jour, fin}).bottomRight());
        const bool choisie = plage == FPlageSelectionnee;
        // The clicked range wins over the yellow of the list's selection.
        const QColor fond = choisie                         ? QCouleur(clHighlight)
                            : SelectionDansPlage(*plage) ? QCouleur(facl::JauneClair)
                                                           : QColor(Qt::white);
        peintre.save();
        // Without the clip, text of the block would spill over cells painted earlier.
        peintre.setClipRect(rect);
        // The inset leaves a grey border that separates two ranges following each other.
        const QRect interieur = bloc.adjusted(2, 2, -2, -3);
        peintre.fillRect(interieur, fond);
        QFont gras = peintre.font();
        gras.setBold(true);
        QFont normale = peintre.font();
        normale.setBold(false);
        peintre.setPen(choisie ? QColor(Qt::white) : QColor(Qt::black));
        if (!FAvecNomClasse->Checked()) {
            peintre.setFont(gras);
            peintre.drawText(interieur, Qt::AlignCenter, QString::fromStdString(TexteNombres(*plage)));
        } else {
            // Kept at 1 or more because it divides the height on the next line.
            const int32_t hauteur = std::max(QFontMetrics(gras).height(), 1);
            // A block 60 pixels high with a font of 15 has room for 4 lines; a block too low still
            // gets the counts.
            const auto lignes = LignesBloc(*plage, std::max(interieur.height() / hauteur, 1));
            const int32_t total = int32_t(lignes.size()) * hauteur;
            // Centres the lines vertically: three lines of 15 in a height of 60 start 7 pixels
            // down. Lines higher than the block start at its top.
            int32_t y = interieur.top() + std::max((interieur.height() - total) / 2, 0);
            for (size_t i = 0; i < lignes.size(); ++i, y += hauteur) {
                peintre.setFont(i == 0 ? gras : normale);
                const QRect ligne(interieur.left() + 2, y, interieur.width() - 4, hauteur);
                // Measured with the font just set, as the bold first line is wider than the names.
                const QString texte = QFontMetrics(peintre.font())
                                          .elidedText(QString::fromStdString(lignes[i].first), Qt::ElideRight,
                                                      interieur.width() - 4);
                peintre.drawText(ligne, (i == 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, texte);
                // Drawn over the same line at its right edge, so the mark stays visible when the
                // name is cut.
                if (!lignes[i].second.empty())
                    peintre.drawText(ligne, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(lignes[i].second));
            }
        }
        // Lifts the clip and restores the pen and font before the marks that belong to the cell
        // itself.
        peintre.restore();
    }
    // Hatched after the range, so a holiday shows on top of its colour and text.
    if (JourFerie(jour))
        HachurerRectangle(peintre, rect, 4, clBlack, clWhite);
    // The noon break's bounds.
    const TypeMiJournee& midi = InfosBase().MiJournee;
    peintre.save();
    peintre.setPen(QPen(QColor(0, 255, 0), 2));
    // The first line is the top of the first noon place, the second the bottom of the last one.
    // With noon from 8 and the afternoon from 10, they are the top of place 8 and the bottom of
    // place 9.
    if (uint32_t(place) == midi.DebutMiJournee)
        peintre.drawLine(rect.left(), rect.top() + 1, rect.right(), rect.top() + 1);
    // Equal bounds mean an empty break, for which the single line above is enough. Adding 1 to the
    // place, rather than taking 1 from the bound, avoids an unsigned wrap when the bound is 0.
    if (midi.DebutApresMidi != midi.DebutMiJournee && uint32_t(place) + 1 == midi.DebutApresMidi)
        peintre.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    peintre.restore();
}
