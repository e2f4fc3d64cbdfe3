/*
 * Builds and runs one timetable pane: a title bar, the grid, a footer and a period chooser, all
 * inside an inner panel that lays them out again whenever it is resized. The grid holds the kind,
 * the resource, the calendar and the weeks, and the other parts read them back from it, so the
 * grid has to be changed before they are refreshed. AfficherRessource does this for a new
 * resource, and SelectionPeriode for weeks picked in the chooser. The window and the shell are
 * reached through callbacks and through a shared set of hooks, which are tested before being
 * called. The two class and part flags are global, so one pane's toggle concerns the other panes
 * as well.
 */
#include "grid/GrilleZoomAvecLabel.h"

#include "controls/base/GraphicPanel.h"
#include "controls/calendar/QxChoixPeriode.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Calendriers.h"
#include "model/records/Disciplines.h"
#include "model/records/Domaines.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinInfoPoids.h"
#include "settings/InfosBase.h"
#include "controls/lists/FormAffichageVOK.h"
#include "controls/calendar/PeriodesDuChoix.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

bool AfficherPartiesDansClasse = true;
bool AfficherClasseDansPartie = true;

// The static is built on the first call, so the hooks can be filled from another unit whatever the
// initialisation order. Callers share this one object and may change it.
CrochetsFenetreGrilleZoom& CrochetsDeFenetreGrilleZoom()
{
    static CrochetsFenetreGrilleZoom crochets;
    return crochets;
}

namespace {

// An unfilled hook gives 0, which lies outside the genres 1 to 7, so comparisons with a genre
// simply fail.
uint8_t GenreAffichageVolet()
{
    const auto& c = CrochetsDeFenetreGrilleZoom();
    return c.GenreAffichage ? c.GenreAffichage() : 0;
}

// The empty string stands both for a student without a class and for an unfilled hook; callers
// treat the two alike.
std::string NomClasseEleveCourantVolet()
{
    const auto& c = CrochetsDeFenetreGrilleZoom();
    return c.NomClasseEleveCourant ? c.NomClasseEleveCourant() : std::string();
}

// A text made only of blanks comes back empty: find_first_not_of then returns npos, and erase(0,
// npos) removes everything. A text starting with two spaces loses just those two.
std::string SansEspacesAGauche(std::string texte)
{
    texte.erase(0, texte.find_first_not_of(" \t"));
    return texte;
}

QString TexteQVolet(const std::string& texte) { return QString::fromStdString(texte); }

// The button is created hidden and appears only through AfficherBoutonsDiagnostic or
// AfficherBoutonsOccupation. The tag is what the click handlers later read to choose the grid's
// mode, so it must stay in step with them.
TQxSkinRadioButton* CreerBoutonRadio(QWidget* parent, int32_t tag, const char* cle)
{
    auto* bouton = new TQxSkinRadioButton(parent);
    bouton->setProperty("tag", tag);
    bouton->SetCaption(TexteQVolet(TraduireCle(cle)));
    bouton->SetUseSkinFont(false);
    QFont police = bouton->font();
    police.setBold(true);
    bouton->setFont(police);
    QPalette palette = bouton->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    bouton->setPalette(palette);
    bouton->hide();
    return bouton;
}

} // namespace

TGrilleZoomAvecLabel::TGrilleZoomAvecLabel(TFormAffichageVOK* fiche, QWidget* parent)
    : TQxSkinPanel(parent), FFiche(fiche)
{
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    FPanneauInterieur = new TQxSkinPanel(this);
    FPanneauInterieur->SetBevelInner(TBevelCut::bvNone);
    FPanneauInterieur->SetBevelOuter(TBevelCut::bvNone);
    // Disposer and RedessinerPied use the title, footer, chooser and grid, which are created
    // further down. Nothing may resize the inner panel before the constructor has made them all.
    FPanneauInterieur->OnPreResize = [this](QObject*) {
        Disposer();
        RedessinerPied();
    };

    FTitre = new TQxSkinPanelTitre(FPanneauInterieur);
    FTitre->SetBasculeCours(GenreAffichageVolet() == 3);
    FTitre->OnBasculeCoursClick = [this](QObject*) { BasculerCours(); };

    FBoutonEmploiDuTemps = CreerBoutonRadio(FTitre, 0, "WinGrLabEmploiDuTemps");
    FBoutonEmploiDuTemps->OnClick = [this](QObject*) { BoutonDiagnosticMouseUp(FBoutonEmploiDuTemps); };
    FBoutonDiagnostic = CreerBoutonRadio(FTitre, 1, "WinGrLabDiagnostic");
    FBoutonDiagnostic->OnClick = [this](QObject*) { BoutonDiagnosticMouseUp(FBoutonDiagnostic); };
    FBoutonOccupation = CreerBoutonRadio(FTitre, 2, "WinGrLabOccupation");
    FBoutonOccupation->OnClick = [this](QObject*) { BoutonOccupationMouseUp(FBoutonOccupation); };
    FBoutonEmploiDuTempsSalle = CreerBoutonRadio(FTitre, 3, "WinGrLabEmploiDuTemps");
    FBoutonEmploiDuTempsSalle->OnClick = [this](QObject*) { BoutonOccupationMouseUp(FBoutonEmploiDuTempsSalle); };
    // Each pair is a group of its own.
    FBoutonOccupation->SetGroupeIndex(1);
    FBoutonEmploiDuTempsSalle->SetGroupeIndex(1);

    FPied = new TQxSkinPanel(FPanneauInterieur);
    FPied->hide();
    FPied->SetColor(clBtnFace);
    FPied->SetBevelInner(TBevelCut::bvNone);
    FPied->SetBevelOuter(TBevelCut::bvNone);
    FPied->resize(FPied->width(), 20);
    FPied->setFont(QFont(QStringLiteral("Arial")));
    // The tag is the day column, counted from 0, that PeindreCellulePied passes to the footer
    // callback. The width given here is provisional; PlacerCellulesPied replaces it with the
    // grid's column width.
    for (size_t i = 0; i < FCellulesPied.size(); ++i) {
        auto* cellule = new TGraphicPanel(FPied);
        cellule->setProperty("tag", static_cast<int>(i));
        cellule->SetColor(clBtnFace);
        cellule->SetBevelOuter(TBevelCut::bvNone);
        cellule->resize(std::max(FPied->width() / 7, 0), 20);
        cellule->OnPaint = [this](TGraphicPanel* panneau, QPainter& peintre) { PeindreCellulePied(panneau, peintre); };
        FCellulesPied[i] = cellule;
    }
    // Both colours start as the title's own, so activating the pane leaves the background
    // unchanged until FixerCouleurActive or FixerCouleurInactive supplies another one.
    FCouleurInactive = FCouleurActive = FTitre->Color();

    FChoixPeriodes = new TQxChoixPeriodes(FPanneauInterieur);
    FChoixPeriodes->SetLibelle(TraduireCle("WinGrLabAnnee"));
    FChoixPeriodes->SurAccederCouleurPeriode = [](QObject*, uint32_t calendrier, const TypeDomaineHebdomadaire& s) {
        return ChoixPeriodesSurAccederCouleurPeriode(calendrier, s);
    };
    FChoixPeriodes->SurAccederInfoFantome = [](QObject*, uint32_t calendrier, const TypeDomaineHebdomadaire& s) {
        return ChoixPeriodesSurAccederInfoFantome(calendrier, s);
    };
    FChoixPeriodes->SurAccederNomPeriode = [this](QObject*, uint32_t calendrier, const TypeDomaineHebdomadaire& s) {
        return ChoixPeriodesSurAccederNomPeriode(*FChoixPeriodes, calendrier, s);
    };
    // The number received here is a band, that is a row of the chooser counted from 1, and
    // SelectionPeriode turns it into a calendar itself. The weeks travel by reference because
    // SelectionPeriode may write other weeks back to the chooser.
    FChoixPeriodes->SurSelectionPeriode = [this](QObject*, uint32_t calendrier, TypeDomaineHebdomadaire& s) {
        SelectionPeriode(calendrier, s);
    };
    FChoixPeriodes->hide();
    FChoixPeriodes->setEnabled(false);

    FGrille = new TGrilleZoom(FPanneauInterieur);
    // With this filter on, the grid obeys AfficherPartiesDansClasse and AfficherClasseDansPartie.
    FGrille->FixerFiltreClassesParties(true);
    // The grid lays its columns out once shown and sized: the footer follows them.
    FGrille->OnPostResize = [this](QObject*) { PlacerCellulesPied(); };
    // The grid's clicks make the pane current, as a click on the pane itself does.
    FGrille->OnClick = [this](QObject*) {
        if (SurClic)
            SurClic(this);
    };
    setGeometry(0, 0, 500, 200);
}

TGrilleZoomAvecLabel::~TGrilleZoomAvecLabel()
{
    // The grid goes first: its columns reach the pane's parts while they leave.
    delete FGrille;
    // Deleting a QObject takes it out of its parent's children, so the inner panel does not delete
    // the grid a second time.
    FGrille = nullptr;
}

uint8_t TGrilleZoomAvecLabel::TypeGrille() const { return FGrille->TypeGrille(); }

void TGrilleZoomAvecLabel::FixerTypeGrille(uint8_t type) { FGrille->FixerTypeGrille(type); }

uint32_t TGrilleZoomAvecLabel::Ressource() const { return FGrille->PremiereRessource(); }

void TGrilleZoomAvecLabel::AfficherRessource(uint32_t ressource)
{
    // Before "::" the language ignores functions when it looks up a name, so TypeGrille::Aucun is
    // the constant although a method is also called TypeGrille.
    if (TypeGrille() == TypeGrille::Aucun)
        return;
    // Resource 0 does not return early: the rest must still run to clear the title and hide the
    // chooser and footer. As the kind is now empty, a later call with a resource has no effect
    // until FixerTypeGrille has given a kind again.
    if (ressource == 0)
        FixerTypeGrille(TypeGrille::Aucun);
    // This comes before the refreshes because they read the resource through Ressource(), which
    // asks the grid. ActualiserTitre then precedes ActualiserBasculeCours because it decides
    // whether the title has a toggle at all.
    FGrille->FixerRessourceGrille(ressource);
    ActualiserTitre();
    ActualiserBasculeCours();
    AfficherPeriodes();
    MettreAJourPied();
}

// Refreshes the same resource after a change of flags, calendar or weeks. The title's text and the
// footer's visibility are left alone; AfficherRessource updates those.
void TGrilleZoomAvecLabel::Actualiser()
{
    ActualiserBasculeCours();
    AfficherPeriodes();
    FGrille->RecalculerJournees();
}

void TGrilleZoomAvecLabel::Recolorer()
{
    if (FActive) {
        FTitre->SetColor(FCouleurActive);
        FTitre->SetCouleurPolice(clBlack);
    } else {
        FTitre->SetColor(FCouleurInactive);
    }
    FTitre->update();
}

void TGrilleZoomAvecLabel::Activer(bool active)
{
    if (active == FActive)
        return;
    FActive = active;
    Recolorer();
}

void TGrilleZoomAvecLabel::FixerCouleurInactive(TColor couleur)
{
    FCouleurInactive = couleur;
    // A colour that is not on display is only stored; the next Activer applies it.
    if (!FActive)
        Recolorer();
}

void TGrilleZoomAvecLabel::FixerCouleurActive(TColor couleur)
{
    FCouleurActive = couleur;
    if (FActive)
        Recolorer();
}

// An empty function removes the button and its click handler. The handler installed on the title
// calls the member, not a copy. ActualiserTitre may hide the button in diagnostic mode while the
// handler stays stored, and shows it again afterwards.
void TGrilleZoomAvecLabel::FixerConfiguration(std::function<void()> gestionnaire)
{
    FConfiguration = std::move(gestionnaire);
    FTitre->SetBoutonConfiguration(static_cast<bool>(FConfiguration));
    if (FConfiguration)
        FTitre->OnConfigurationClick = [this](QObject*) {
            if (FConfiguration)
                FConfiguration();
        };
    else
        FTitre->OnConfigurationClick = nullptr;
}

void TGrilleZoomAvecLabel::ActiverConfiguration(bool actif)
{
    if (FTitre->BoutonConfiguration())
        FTitre->SetBoutonConfigurationEnabled(actif);
}

// ---- Title

void TGrilleZoomAvecLabel::PlacerPartenaire(TQxSkinRadioButton* bouton, TQxSkinRadioButton* partenaire)
{
    // The partner starts 5 pixels after the button: with the button at x = 5 and 200 wide, it
    // stands at 210. The button must therefore be moved or resized first.
    partenaire->setGeometry(bouton->x() + bouton->width() + 5, 1, 200, 18);
}

// Works out the resource's name, lets SurAccederLabelCaption replace it, then writes it either in
// the title or on the timetable radio buttons. It also decides whether the toggle and the
// configuration button are shown.
void TGrilleZoomAvecLabel::ActualiserTitre()
{
    const uint32_t ressource = Ressource();
    if (ressource == 0) {
        FTitre->SetCaption(TexteQVolet(FFiche != nullptr ? FFiche->TitreAffichage({}, 0, {}) : std::string()));
        FTitre->SetBasculeCours(false);
        return;
    }
    const uint8_t type = TypeGrille();
    std::string nom;
    if (type == TypeGrille::Eleve) {
        nom = SansEspacesAGauche(NomEleve(ressource));
        const std::string classe = NomClasseEleveCourantVolet();
        if (!classe.empty())
            nom += " (" + classe + ")";
    } else {
        const uint8_t genre = TypeGrilleVersGenre(type);
        NomRessource(genre, ressource, 0, nom, 0);
        nom = SansEspacesAGauche(nom);
        if (type == TypeGrille::Professeur && InfosBase().AfficherDiscipline) {
            const std::string discipline = [&] {
                // The placeholder discipline names nothing.
                auto* h = static_cast<TProfesseur*>(cadre::Handle(TableProfesseur));
                if (h == nullptr)
                    return std::string();
                XiPositionGuard garde(h);
                if (!XiLireArticle(h, ressource) || h->Discipline == DisciplineSansNom())
                    return std::string();
                // Neither call names a teacher, so both depend on the record read just above. The
                // label wins, and the discipline's name is used only when the label is empty.
                std::string texte = LibelleDisciplineProfesseurCourant();
                return texte.empty() ? NomDisciplineProfesseurCourant() : texte;
            }();
            if (!discipline.empty())
                nom += " (" + discipline + ")";
        }
    }
    bool direct = false;
    std::string texte;
    // The callback may leave both values untouched: an empty text falls back to the name built
    // above. Setting direct alone shows that name as it is, without passing through
    // TitreAffichage.
    if (SurAccederLabelCaption)
        SurAccederLabelCaption(this, direct, texte);
    if (texte.empty())
        texte = nom;
    // In these two modes the radio buttons occupy the title, so its own caption is emptied and the
    // name goes onto them. Both timetable buttons are filled, whichever pair is showing.
    if (FGrille->ModeComptes() || FGrille->ModeEleves()) {
        FTitre->SetCaption({});
        const QString emploi = TexteQVolet(texte + " - " + TraduireCle("WinGrLabEmploiDuTemps"));
        FBoutonEmploiDuTemps->SetCaption(emploi);
        FBoutonEmploiDuTempsSalle->SetCaption(emploi);
        PlacerPartenaire(FBoutonEmploiDuTemps, FBoutonDiagnostic);
        PlacerPartenaire(FBoutonEmploiDuTempsSalle, FBoutonOccupation);
    } else {
        FTitre->SetCaption(TexteQVolet(direct || FFiche == nullptr ? texte : FFiche->TitreAffichage(texte, 1, {})));
    }
    FTitre->SetBasculeCours((type == TypeGrille::Classe || type == TypeGrille::Partie) && !FGrille->ModeDiagnostic());
    const bool configuration = static_cast<bool>(FConfiguration) && !FGrille->ModeDiagnostic();
    FTitre->SetBoutonConfiguration(configuration);
    if (configuration)
        FTitre->FixerConseilConfiguration(TexteQVolet(TraduireCle("WinGrLabConfigurerVOK")));
}

// Depends on the toggle state that ActualiserTitre has set, and does nothing when the title has no
// toggle.
void TGrilleZoomAvecLabel::ActualiserBasculeCours()
{
    if (!FTitre->BasculeCours() || Ressource() == 0)
        return;
    const uint8_t type = TypeGrille();
    if (type == TypeGrille::Classe || type == TypeGrille::Partie) {
        const bool tout = type == TypeGrille::Classe ? AfficherPartiesDansClasse : AfficherClasseDansPartie;
        FTitre->SetAfficherCoursSelection(!tout);
        // The hint names what a click will do, not the present state: while a class shows its
        // parts, tout is true and the hint is the one for hiding them.
        const char* cle = type == TypeGrille::Classe ? (tout ? "WinGrLabMasquerParties" : "WinGrLabAfficherParties")
                                                     : (tout ? "WinGrLabMasquerClasses" : "WinGrLabAfficherClasses");
        FTitre->FixerConseilBascule(TexteQVolet(TraduireCle(cle)));
    } else {
        FTitre->SetAfficherCoursSelection(false);
    }
}

void TGrilleZoomAvecLabel::BasculerCours()
{
    const uint8_t type = TypeGrille();
    if (type == TypeGrille::Eleve || Ressource() == 0)
        return;
    // The swap mode ends with the change of what the grids show.
    FGrille->FixerModePermutation(false);
    // Kinds other than class and part change neither flag but still reach the refresh below.
    if (type == TypeGrille::Classe)
        AfficherPartiesDansClasse = !AfficherPartiesDansClasse;
    else if (type == TypeGrille::Partie)
        AfficherClasseDansPartie = !AfficherClasseDansPartie;
    // The flags apply to other grids too, so the whole set of displays is refreshed instead of
    // this pane alone.
    const auto& c = CrochetsDeFenetreGrilleZoom();
    if (c.ActualiserAffichages)
        c.ActualiserAffichages();
}

// ---- Radio buttons

void TGrilleZoomAvecLabel::AfficherBoutonsDiagnostic(bool on)
{
    // The buttons are checked without notification because they only mirror the grid's mode; a
    // notification would send that mode back to the grid. ActualiserTitre, called at the end,
    // keeps the caption empty only if the grid is already in ModeComptes or ModeEleves, so set
    // that mode before calling this.
    if (on) {
        FBoutonEmploiDuTemps->CocherSansNotification(!FGrille->ModeDiagnostic());
        FBoutonEmploiDuTemps->move(5, FBoutonEmploiDuTemps->y());
        PlacerPartenaire(FBoutonEmploiDuTemps, FBoutonDiagnostic);
        FBoutonDiagnostic->CocherSansNotification(FGrille->ModeDiagnostic());
        FTitre->SetCaption({});
        FBoutonEmploiDuTemps->show();
        FBoutonDiagnostic->show();
    } else {
        FBoutonEmploiDuTemps->hide();
        FBoutonDiagnostic->hide();
    }
    ActualiserTitre();
}

void TGrilleZoomAvecLabel::AfficherBoutonsOccupation(bool on)
{
    if (on) {
        FBoutonEmploiDuTempsSalle->CocherSansNotification(!FGrille->ModeOccupation());
        FBoutonEmploiDuTempsSalle->move(5, FBoutonEmploiDuTempsSalle->y());
        PlacerPartenaire(FBoutonEmploiDuTempsSalle, FBoutonOccupation);
        FBoutonOccupation->CocherSansNotification(FGrille->ModeOccupation());
        FTitre->SetCaption({});
        FBoutonEmploiDuTempsSalle->show();
        FBoutonOccupation->show();
    } else {
        FBoutonEmploiDuTempsSalle->hide();
        FBoutonOccupation->hide();
    }
    ActualiserTitre();
}

void TGrilleZoomAvecLabel::BoutonDiagnosticMouseUp(TQxSkinRadioButton* bouton)
{
    // The pair carries tags 0 and 1, so the timetable button turns the diagnostic mode off and the
    // other turns it on.
    FGrille->FixerModeDiagnostic(bouton->property("tag").toInt() == 1);
}

void TGrilleZoomAvecLabel::BoutonOccupationMouseUp(TQxSkinRadioButton* bouton)
{
    // Here the pair carries tags 3 and 2: 2 turns the occupation mode on, 3 turns it off.
    FGrille->FixerModeOccupation(bouton->property("tag").toInt() == 2);
}

// ---- Layout and footer

void TGrilleZoomAvecLabel::Disposer()
{
    // Placing and showing the children can bring about a resize of the inner panel, whose handler
    // calls this method again. The flag stops that second pass.
    if (FEnDisposition)
        return;
    FEnDisposition = true;
    const int32_t w = width();
    const int32_t hT = FTitre->height();
    FTitre->setGeometry(0, 0, std::max(w - 4, 0), hT);
    FBoutonEmploiDuTemps->setGeometry(FBoutonEmploiDuTemps->x(), 1, 200, 18);
    FBoutonEmploiDuTempsSalle->setGeometry(FBoutonEmploiDuTempsSalle->x(), 1, 200, 18);
    PlacerPartenaire(FBoutonEmploiDuTemps, FBoutonDiagnostic);
    PlacerPartenaire(FBoutonEmploiDuTempsSalle, FBoutonOccupation);

    // isVisibleTo(this) tells whether the part would show if the pane did, so the layout is also
    // right while the pane itself is hidden.
    const bool choixVisible = FChoixPeriodes->isVisibleTo(this);
    const int32_t hChoix = choixVisible ? 20 * static_cast<int32_t>(FChoixPeriodes->NombreCalendrier()) : 0;
    const bool piedVisible = FPied->isVisibleTo(this);
    const int32_t hPied = piedVisible ? 20 : 0;

    // With a height of 500, a title of 20, two calendars and a visible footer, the grid gets 500 -
    // 20 - 43 - 20 - 5 = 412. It covers 23 to 434, the footer 435 to 454 and the chooser 455 to
    // 494, which leaves 5 pixels at the bottom. A pane too small for all this gives the grid a
    // height of 0.
    const int32_t hGrille = std::max(height() - hT - (choixVisible ? hChoix + 3 : 0) - hPied - 5, 0);
    FGrille->setGeometry(0, hT + 3, FTitre->width(), hGrille);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A hidden footer has
    // height 0, so its bottom() + 1 equals its own top and the chooser moves up directly under the
    // grid. Grid, footer and chooser must be placed in this order.
    FPied->setGeometry(0, FGrille->geometry().bottom() + 1, piedVisible ? w : FPied->width(), hPied);
    FChoixPeriodes->setGeometry(FTitre->x() + 5, FPied->geometry().bottom() + 1, std::max(FTitre->width() - 10, 0),
                                hChoix);

    // The footer's font follows the size of the display, one point under the lists'.
    static constexpr int32_t TaillesListe[] = {6, 7, 7, 8, 8, 8, 9};
    // The clamp keeps the index within the seven sizes above. Step 4 gives 8 - 1 = 7 points;
    // without a form, step 1 gives 6 - 1 = 5.
    const int32_t classe = FFiche != nullptr ? std::clamp<int32_t>(FFiche->Tailles().EtapeLargeur, 1, 7) : 1;
    QFont police = FPied->font();
    police.setPointSize(std::max(TaillesListe[classe - 1] - 1, 1));
    FPied->setFont(police);

    for (TGraphicPanel* cellule : FCellulesPied)
        cellule->setFont(police);
    PlacerCellulesPied();
    FPanneauInterieur->show();
    FEnDisposition = false;
}

void TGrilleZoomAvecLabel::PlacerCellulesPied()
{
    if (FPied->isVisibleTo(this)) {
        // The cells stand under the grid's day columns, past its lines.
        const int32_t origine = FGrille->ZoneDessin()->mapTo(FPanneauInterieur, QPoint(0, 0)).x() - FPied->x();
        int32_t x = origine;
        const int32_t jours = std::max(InfosBase().NombreJours, 0);
        for (int32_t i = 0; i < 7; ++i) {
            TGraphicPanel* cellule = FCellulesPied[static_cast<size_t>(i)];
            // A column the grid cannot place yet gives an empty rectangle; its cell then follows
            // the previous one. With an origin of 40 and columns of 100, cells without rectangles
            // would stand at 40, 140, 240 and so on.
            if (const QRect colonne = i < FGrille->ColCount() ? FGrille->RectangleCellule({i, 0}) : QRect();
                !colonne.isEmpty())
                x = origine + colonne.left();
            cellule->setGeometry(x, 0, FGrille->ColWidth(), 20);
            // Seven cells exist whatever the settings; those past the number of open days are
            // placed but hidden.
            cellule->setVisible(i < jours);
            x += cellule->width();
        }
    } else {
        for (TGraphicPanel* cellule : FCellulesPied) {
            cellule->resize(0, cellule->height());
            cellule->hide();
        }
    }
}

void TGrilleZoomAvecLabel::resizeEvent(QResizeEvent* e)
{
    // The inner panel is shown before it is sized because isVisibleTo(this) takes it into account:
    // while it is hidden, Disposer would find the footer and chooser hidden too and leave them no
    // room.
    FPanneauInterieur->show();
    FPanneauInterieur->setGeometry(rect());
    TQxSkinPanel::resizeEvent(e);
}

void TGrilleZoomAvecLabel::mouseReleaseEvent(QMouseEvent* e)
{
    TQxSkinPanel::mouseReleaseEvent(e);
    // The button must be released inside the pane, so dragging out before letting go cancels the
    // click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && SurClic)
        SurClic(this);
}

void TGrilleZoomAvecLabel::MettreAJourPied()
{
    const uint8_t type = TypeGrille();
    const TLimitesPoids limites = LimitesPoids();
    // The footer needs a class or part, a resource, and weight limits whose sum is not 0.
    const bool visible = (type == TypeGrille::Classe || type == TypeGrille::Partie) && Ressource() != 0 &&
                         limites.Matin + limites.ApresMidi + limites.Journee != 0;
    // When the visibility stays the same, a repaint is enough. Otherwise the footer's 20 pixels
    // are taken from the grid or given back to it, which calls for a full layout.
    if (visible == FPied->isVisibleTo(this)) {
        RedessinerPied();
        return;
    }
    FPied->setVisible(visible);
    Disposer();
}

void TGrilleZoomAvecLabel::RedessinerPied()
{
    // isVisible() is stricter than the isVisibleTo(this) used for the layout: it also requires the
    // ancestors to be shown, so nothing is repainted for a hidden window.
    if (!SurAfficherPiedDeColonne || !FPied->isVisible() || !isVisible())
        return;
    // The bound of 7 is the size of the cell array, which the grid's column count must not exceed
    // as an index.
    for (int32_t i = 0; i < std::min<int32_t>(FGrille->ColCount(), 7); ++i)
        FCellulesPied[static_cast<size_t>(i)]->update();
}

void TGrilleZoomAvecLabel::PeindreCellulePied(TGraphicPanel* cellule, QPainter& peintre)
{
    if (!SurAfficherPiedDeColonne)
        return;
    // The callback receives the area inside the bevel: a cell of 100 by 20 with a bevel of 1
    // leaves 98 by 18, starting at (1, 1).
    const int32_t biseau = cellule->BevelWidth();
    SurAfficherPiedDeColonne(this, cellule->property("tag").toInt(),
                             cellule->rect().adjusted(biseau, biseau, -biseau, -biseau), peintre);
}

// ---- Periods

bool TGrilleZoomAvecLabel::RessourceNommee() const
{
    const uint32_t ressource = Ressource();
    if (ressource == 0)
        return false;
    // A student counts as named only if the shell's current student has a class, so without one
    // the period chooser stays hidden.
    if (TypeGrille() == TypeGrille::Eleve)
        return !NomClasseEleveCourantVolet().empty();
    std::string nom;
    NomRessource(TypeGrilleVersGenre(TypeGrille()), ressource, 0, nom, 0);
    return !nom.empty();
}

// Refills the chooser from the calendars and from the grid's weeks, then shows or hides it. The
// grid is only read here, so a selection the grid did not accept disappears at the next call.
void TGrilleZoomAvecLabel::AfficherPeriodes()
{
    const bool voulu = FenetreGrilleAvecPeriodesParVolet() && TypeGrille() != TypeGrille::Aucun && RessourceNommee();
    if (voulu) {
        const TypeInfosBase& infos = InfosBase();
        // Unset or reversed dates are not passed on; the chooser then keeps the bounds it had.
        if (infos.DateFinAnnee >= infos.DateDebutAnnee && infos.DateDebutAnnee > 0) {
            FChoixPeriodes->SetPremierJour(DateToStr(infos.DateDebutAnnee));
            FChoixPeriodes->SetDernierJour(DateToStr(infos.DateFinAnnee));
        }
        FChoixPeriodes->SetSelectionne(false);
        // The number of bands is set first because the loops below take their limit from it. Bands
        // count from 1.
        FChoixPeriodes->SetNombreCalendrier(NombreCalendriers());
        TPeriode* h = HandlePeriodes();
        for (uint32_t bande = 1; bande <= FChoixPeriodes->NombreCalendrier(); ++bande) {
            FChoixPeriodes->ViderPeriodes(bande);
            const uint32_t calendrier = CalendrierDeBande(bande);
            if (h != nullptr && calendrier != 0)
                PourChaquePeriodeCalendrier(
                    calendrier,
                    [&] {
                        // The callback gets no argument: the period being visited is read through
                        // h.
                        FChoixPeriodes->AjouterPeriode(bande, h->DomainePeriode);
                        return 0;
                    },
                    {}, true, true);
            FChoixPeriodes->FixerDomaine(bande, TypeDomaineHebdomadaire::Toutes());
        }
        TypeDomaineHebdomadaire domaine;
        FGrille->Domaine(domaine);
        // A grid limited to some weeks of a calendar shows them on that calendar's band alone.
        // With three bands and a calendar of rank 2, bands 1 and 3 are emptied and band 2 gets the
        // weeks. A rank of 0 leaves them all empty.
        if (FGrille->Calendrier() != 0 && !(domaine == TypeDomaineHebdomadaire::Toutes())) {
            for (uint32_t bande = 1; bande <= FChoixPeriodes->NombreCalendrier(); ++bande)
                FChoixPeriodes->FixerDomaine(bande, TypeDomaineHebdomadaire::Vide());
            FChoixPeriodes->SetSelectionne(true);
            const uint32_t rang = RangDuCalendrier(FGrille->Calendrier());
            if (rang >= 1)
                FChoixPeriodes->FixerDomaine(rang, domaine);
        }
        for (uint32_t bande = 1; bande <= FChoixPeriodes->NombreCalendrier(); ++bande)
            FChoixPeriodes->FixerDomaineHachure(
                bande, SemainesClotureesDesCalendriers(static_cast<int32_t>(RangDuCalendrier(CalendrierDeBande(bande)))));
    }
    // Compared before the two setters, which would erase the difference. The layout is redone only
    // on a change, since a chooser that appears or goes alters the grid's height.
    const bool change = FChoixPeriodes->isVisibleTo(this) != voulu || FChoixPeriodes->isEnabled() != voulu;
    FChoixPeriodes->setEnabled(voulu);
    FChoixPeriodes->setVisible(voulu);
    if (change)
        Disposer();
    FChoixPeriodes->update();
}

// Applies the picked weeks to the grid and, if this pane drives the active period, to the whole
// application. Each path ends in Actualiser, which redraws the chooser from what the grid really
// holds.
void TGrilleZoomAvecLabel::SelectionPeriode(uint32_t bande, TypeDomaineHebdomadaire& semaines)
{
    // With one period at most there is nothing to choose, so the refresh only puts the chooser
    // back as it was.
    if (NombrePeriodes() <= 1) {
        Actualiser();
        return;
    }
    const bool annee = EstSemainesAnneeEntiere(semaines);
    const uint8_t type = TypeGrille();
    // True for kinds other than student, so it matters only for a student without a class, who is
    // sent back to the default calendar like a teacher or a room.
    const bool avecClasse = type != TypeGrille::Eleve || !NomClasseEleveCourantVolet().empty();
    uint32_t periode = PeriodeChoisie();
    const uint32_t calendrier = CalendrierDeBande(bande);
    if (!annee) {
        const uint32_t trouvee = PeriodeDeCellule(calendrier, semaines);
        // Weeks matching no period leave the grid and periode unchanged, and the final refresh
        // drops the selection.
        if (trouvee != 0) {
            FGrille->FixerCalendrier(calendrier);
            FGrille->ChangerDomaine(DomaineSemainesPeriode(trouvee));
            periode = trouvee;
        }
    } else {
        // A teacher's or a room's weeks go back to the default calendar; a class keeps its own.
        if (type == TypeGrille::Professeur || type == TypeGrille::Salle || !avecClasse)
            FGrille->FixerCalendrier(CalendrierSansLibelle());
        FGrille->ChangerDomaine(TypeDomaineHebdomadaire::Toutes());
        periode = PeriodeDIdent(IdentPeriodeAnneeComplete());
    }
    // Only a driving pane goes further, and only when the period differs, which spares the costly
    // refresh when the same period is picked again.
    if (FPiloteLaPeriodeActive && periode != PeriodeChoisie()) {
        PeriodeChoisie() = periode;
        // Domaine writes the grid's weeks into the shared current weeks. The calculations below
        // take no argument, so the chosen period and these weeks must be in place before them, and
        // the displays are refreshed last.
        FGrille->Domaine(SemainesCourantes());
        CalculerSemainesDesCalendriersCourants();
        CalculerSemainesDesCalendriers();
        CalculerCoursDansDomaine();
        ExecuterSousPatience(TraduireCle("FicMenusPatientezSurChangementPeriode"), [] { RafraichirApresChangementPeriode(); });
        // Hands the weeks now in force back to the chooser through the reference.
        semaines = SemainesCourantes();
    }
    Actualiser();
}
