/*
 * Shows a resource's timetable as it stands in the chosen weeks, with its cancelled and replaced
 * courses. Creer builds the title, grid, menu and week selector once; Entrer and Sortir then
 * bracket each stay on screen, borrowing the program's current period and giving it back.
 * Actualiser is the centre: it finds the resource, sets the grid, trims the course selection and
 * passes it to the updated course sheet. The menu acts on the course that sheet displays, through
 * the weekly timetable, whose notifications come back to the grid by way of the observer. The
 * closing part answers other units' questions through hooks.
 */
#include "absences/ui/FicheGrilleAbsenceClasse.h"
#include "placement/solver/ContextePlacement.h"
#include "absences/ui/FicheGrilleAbsences.h"

#include "absences/ui/FicheCoursActualisee.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/GrilleAbsences.h"
#include "absences/OutilSubstitut.h"
#include "absences/PoseSubstituts.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/calendar/VclObDom.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/FicheChoixAffichagePlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "lists/ui/FicListeGroupe.h"
#include "lists/ui/FicLstSelectionEleves.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/courses/LectureCours.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <QtGui/QCursor>

#include <algorithm>

namespace fiche_grille_absence_classe {

// Weak pointer to the latest window built. Having an instance does not mean it is on screen; that
// is what Active says.
QPointer<TFormAffichageVOK> Instance;
// True from the start of Entrer to the end of Sortir.
bool Active = false;

using S = TypeDomaineHebdomadaire;

int32_t PremiereSemaine(const S& semaines) { return TMethodesDomaine::PremiereSemaine(semaines); }
bool UneSemaine(const S& semaines) { return TMethodesDomaine::NombreDeSemaines(semaines) == 1; }
// At least 1, so that the product of a column and this number gives distinct places even when the
// setting is zero.
uint32_t PlacesParJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// The current display's genre code: 2 teachers, 3 classes, 4 students, 5 groups, 6 rooms.
uint8_t CodeAffichage()
{
    // The hook may not be filled yet; the current genre then serves instead.
    const auto& genre = CrochetsDesAffichages().GenreAffichageCourant;
    return genre ? genre() : GenreCourant();
}

// The half of the fortnight the week belongs to: 0 weeks A, 1 weeks B, 2 neither.
uint8_t Alternance(int32_t semaine)
{
    // A week found in both halves counts as A, since that one is tested first.
    const TypeInfosBase& infos = InfosBase();
    return infos.SemainesQ1.Contient(semaine) ? 0 : infos.SemainesQ2.Contient(semaine) ? 1 : 2;
}

// Relies on the substitute statuses following one another from Remplacement to Permanence.
bool EstSubstitut(uint8_t statut) { return statut >= StatutCours::Remplacement && statut <= StatutCours::Permanence; }

// The grid's blocks do not open the course sheet in this display: the updated sheet follows the course the
// grid shows, with this grid.
class TGrilleActualisee : public TGrilleZoom {
public:
    using TGrilleZoom::TGrilleZoom;
    // The base class goes first, then the selection is read, so the sheet receives the selection
    // as that call leaves it. An empty selection leaves the sheet untouched.
    void MontrerCours(TBloc* bloc) override
    {
        TGrilleZoom::MontrerCours(bloc);
        const std::vector<uint32_t>& selection = CoursSelectionnes();
        if (selection.empty())
            return;
        CreerFicheCoursActualisee();
        if (TFicheCoursActualisee* fiche = FicheCoursActualisee())
            fiche->Afficher(selection, SemainesGrilleAbsenceClasse(), false, this);
    }
};

} // namespace fiche_grille_absence_classe

namespace fgac = fiche_grille_absence_classe;

// The grid follows the weekly timetable from the window's creation to its destruction; the grid's own
// requests are queued, one refresh for a burst of changes.
class TFicheGrilleAbsenceClasse::TObservateur final : public IObservateurEmploiDuTemps {
public:
    // The grid is held weakly: once it has been destroyed, each notification below does nothing.
    explicit TObservateur(TGrilleZoom* grille) : FGrille(grille) {}
    void CoursPose(uint32_t cours, const TypeDomaineHebdomadaire&) override
    {
        if (FGrille)
            FGrille->NotifierCoursActualise(cours);
    }
    void CoursModifie(uint32_t cours, const TypeDomaineHebdomadaire&) override
    {
        if (FGrille)
            FGrille->NotifierCoursActualise(cours);
    }
    void CoursRemplace(uint32_t cours, uint32_t remplacant) override
    {
        if (FGrille) {
            // Asks for a general refresh and also tells the grid which course gave way to which,
            // so it can deal with the old number.
            FGrille->NotifierActualisation();
            FGrille->NotifierCoursRemplace(cours, remplacant);
        }
    }
    void ToutActualiser() override
    {
        if (FGrille)
            FGrille->NotifierActualisation();
    }

private:
    QPointer<TGrilleZoom> FGrille;
};

// Null when there is no window, since qobject_cast accepts a null pointer.
TFicheGrilleAbsenceClasse* FicheGrilleAbsenceClasse()
{
    return qobject_cast<TFicheGrilleAbsenceClasse*>(fgac::Instance.data());
}

bool GrilleAbsenceClasseActive() { return fgac::Active; }

// Returned by reference so that callers can change it. The choice belongs to the program's run and
// not to the window, so it survives the closing of the display.
bool& MasquerCoursAnnules()
{
    static bool masquer = false;
    return masquer;
}

TFicheGrilleAbsenceClasse::TFicheGrilleAbsenceClasse(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fgac::Instance);
    Creer();
}

TFicheGrilleAbsenceClasse::~TFicheGrilleAbsenceClasse()
{
    // The timetable holds a plain pointer to the observer, which is freed with this window, so it
    // has to be withdrawn first.
    EmploiDuTempsParSemaine().RetirerObservateur(FObservateur.get());
    DesinscrireGrilleOuverte(FGrille);
    // A newer window may already have taken the place; its pointer must not be cleared.
    if (fgac::Instance == this)
        fgac::Instance = nullptr;
}

// Called once, from the constructor. Nothing here depends on a resource: that is set at each
// Actualiser.
void TFicheGrilleAbsenceClasse::Creer()
{
    FPanelFond = new TQxSkinPanel(this);
    FPanelFond->setObjectName(QStringLiteral("PanelFond"));
    FControleHeberge = FPanelFond;
    FTitre = new TQxSkinPanelTitre(FPanelFond);
    FTitre->setObjectName(QStringLiteral("PanelTitre"));
    FTitre->SetCaption(QStringLiteral("VOK"));
    FTitre->SetBoutonConfiguration(true);
    // The block display choices, without the colours' choice here; then the display shows them.
    FTitre->OnConfigurationClick = [](QObject*) {
        ConfigurerAffichagePlanning(0);
        RafraichirAffichageCourant();
    };
    FTitre->OnBasculeCoursClick = [this](QObject*) { BasculerCoursLies(); };
    // The name is the key by which Actualiser finds the button again to change its image and its
    // hint.
    if (TQxFlatBoutonImage* b = FTitre->AjouterBouton(-1, QStringLiteral("MasquerAnnules")))
        b->OnClick = [this](QObject*) { BasculerMasquage(); };
    FPanelGrille = new TQxSkinPanel(FPanelFond);
    FPanelGrille->setObjectName(QStringLiteral("PanelGrille"));

    FMenu = new TQxPopupMenu(this);
    FMenu->setObjectName(QStringLiteral("PopupMenuCoursSubstitut"));
    ItemSupprimer = FMenu->Ajouter(TexteTraduit("FicGrilleAbsenceClasseSupprimer"), [this] { SupprimerOuAnnuler(); });
    ItemDesannuler = FMenu->Ajouter(TexteTraduit("FicGrilleAbsenceClasseDesannuler"), [this] { Desannuler(); });
    ItemPermanence =
        FMenu->Ajouter(TexteTraduit("FicGrilleAbsenceClasseMettreEnPermanence"), [this] { BasculerPermanence(); });
    ItemModifier = FMenu->Ajouter(TexteTraduit("FicGrilleAbsenceClasseModifier"));
    ItemModifierDuree =
        ItemModifier->Ajouter(TexteTraduit("FicGrilleAbsenceClasseModifierDuree"), [this] { ModifierDuree(); });
    // The entries are set at each opening, because the course concerned and its state change
    // between two clicks.
    connect(FMenu, &QMenu::aboutToShow, this, [this] { PreparerMenu(); });

    FGrille = new fgac::TGrilleActualisee(FPanelGrille);
    FGrille->setObjectName(QStringLiteral("GrilleAbsenceClasse"));
    FGrille->SetEpaisseurTitreColonnes(26);
    FGrille->SetEpaisseurTitreLignes(45);
    FGrille->SetMargeDroite(2);
    FGrille->SetMargeBasse(8);
    FGrille->SetGrilleColor(TColor(11382189));
    FGrille->ChangerDomaine(SemainesGrilleAbsenceClasse());
    // The grid calls this for a course it was asked for and does not have, which happens when
    // cancelled courses are masked.
    FGrille->SurCoursAbsent = [this](QObject*, uint32_t cours) { CoursMasque(cours); };
    // In consultation mode the menu is not connected, so none of its changes can be started from
    // the grid.
    if (!ModeConsultation()) {
        FGrille->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(FGrille, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { FMenu->Popup(FGrille->mapToGlobal(p).x(), FGrille->mapToGlobal(p).y()); });
    }
    FObservateur = std::make_unique<TObservateur>(FGrille);
    // Registered for the window's whole life and not only while it is displayed, with its
    // counterpart in the destructor.
    EmploiDuTempsParSemaine().AjouterObservateur(FObservateur.get());

    FSelecteur = new TObjetDomaine(FPanelFond);
    FSelecteur->setObjectName(QStringLiteral("ObjetDomaineAbsence"));
    FSelecteur->SetNombreDomaines(1);
    FSelecteur->SetOptionDomaine(TypeOptionDomaine::OdSansBouton);
    FSelecteur->SetCellHint(true);
    FSelecteur->SetAvecCouleursParametrables(true);
    // Domains are numbered from 1 here. Only one week can be picked at a time.
    if (TCustomDomaine* d = FSelecteur->Domaine(1))
        d->SetModeEdition(TypeModeEditionCustomDomaine::meUneSeuleSemaine);
    FSelecteur->SurPostModificationDomaine = [this](QObject*, int32_t) {
        // An empty choice is ignored, so the grid always receives at least one week from the
        // selector.
        if (TCustomDomaine* d = FSelecteur->Domaine(1); d != nullptr && !d->Semaines().EstVide())
            ChangerSemaine(d->Semaines());
    };
    FSelecteur->SurAccederInfoFantome = [](QObject*, int32_t semaine) {
        // Weeks are numbered from 1 in the selector, and the call is given one less: week 1 passes
        // 0.
        return TMethodesCalendrier::DateDeLaSemaine(semaine - 1, InfosBase().DateDebutAnnee);
    };
    FSelecteur->SurCouleurCelluleActive = [](QObject*, int32_t semaine) { return CouleurSemaineActive(semaine); };
    FSelecteur->SurCouleurCelluleInerte = [this](QObject*, int32_t semaine) {
        const TCustomDomaine* d = FSelecteur->Domaine(1);
        return CouleurSemaineInerte(semaine, d != nullptr && d->SemainesActives().Contient(semaine));
    };
    ActualiserSelecteur();
    if (fgac::CodeAffichage() == 2)
        for (int32_t i = 0; i < FGrille->NombreJournees(); ++i)
            if (TVokJourneeRessource* j = FGrille->Journee(i))
                j->FixerModeDate(2);
}

void TFicheGrilleAbsenceClasse::ActualiserSelecteur() { ActualiserSelecteurSemainesAbsences(FSelecteur, SemainesGrilleAbsenceClasse()); }

// The title takes 24 pixels and the selector 36, which leaves the grid from 60 down. A panel 400
// high gives it 340; one of less than 60 gives it 0, not a negative height.
void TFicheGrilleAbsenceClasse::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    const QRect r = FPanelFond->rect();
    FTitre->setGeometry(0, 0, r.width(), 24);
    FSelecteur->setGeometry(0, 24, r.width(), 36);
    FPanelGrille->setGeometry(0, 60, r.width(), std::max(0, r.height() - 60));
    FGrille->setGeometry(FPanelGrille->rect());
}

// Turns the width step into pixels, with steps outside the table brought to its ends. Step 3 asks
// for 585, or 485 in the class, student and group displays, which take 100 less; step 9 counts as
// 7 and asks for 1300. The room display returns 0 before any of this. The height is left as
// received.
void TFicheGrilleAbsenceClasse::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    static constexpr int32_t Tailles[8] = {0, 300, 500, 585, 800, 950, 1050, 1300};
    const TAffichage* objet = ObjetAffichage();
    if (objet != nullptr && objet->CorrespondA("VOK", "SALLE", "VOKACTUALISE")) {
        largeur = 0;
        return;
    }
    largeur = Tailles[std::clamp<int32_t>(tailles.EtapeLargeur, 0, 7)];
    if (objet != nullptr && (objet->CorrespondA("VOK", "CLA", "VOKACTUALISE") ||
                             objet->CorrespondA("VOK", "ELEVE", "VOKACTUALISE") ||
                             objet->CorrespondA("VOK", "GROUPE", "VOKACTUALISE")))
        largeur -= 100;
}

std::string TFicheGrilleAbsenceClasse::Titre() const
{
    return TraduireCle("FicGrilleAbsenceClasseVOKActualise") + " " +
           TMethodesDomaine::PeriodeEnChaine(SemainesGrilleAbsenceClasse(), 0, 6, "duau dd mm yyyy",
                                             InfosBase().DateDebutAnnee);
}

// Takes over the program's current period and weeks for the time of the display. Sortir must
// follow to give them back.
void TFicheGrilleAbsenceClasse::Entrer()
{
    // Set before the rest because the hooks registered below answer through Affichee(), and the
    // calls made here may consult them.
    fgac::Active = true;
    ContexteCours& contexte = ContexteCoursCourant();
    // A selection of several courses is reduced to its first. The course and the weeks are copied
    // beforehand, as emptying the context would lose them.
    if (contexte.Cours.Nombre > 1) {
        const uint32_t premier = contexte.Cours.Elements[0];
        const TypeDomaineHebdomadaire semaines = contexte.Semaines;
        ViderContexteCours(contexte);
        RemplirContexteRessourcesCours(premier, true, contexte, semaines);
    }
    // Kept for Sortir. While this display is on, the period is 0 and the current weeks are the
    // grid's own.
    FPeriodeSauvee = PeriodeChoisie();
    PeriodeChoisie() = 0;
    SemainesCourantes() = SemainesGrilleAbsenceClasse();
    // Comes after both assignments, so the calendars are computed from the new weeks.
    CalculerSemainesDesCalendriers();
    InscrireGrilleOuverte(FGrille, GrilleOuverte::AbsencesClasse);
    PreparerSelecteurSemainesAbsences(FSelecteur, ObjetAffichage());
    if (ListeElevesSelectionAffichee())
        if (TFicheListeElevesSelection* eleves = ListeElevesSelection())
            eleves->Actualiser(true);
    // Last, once the selection, the weeks and the open grid are all in place.
    Actualiser(0);
}

// Undoes Entrer in turn: grid, period, weeks, calendars, then the course sheet, which would
// otherwise stay floating over another display.
void TFicheGrilleAbsenceClasse::Sortir()
{
    DesinscrireGrilleOuverte(FGrille);
    // The saved period is checked before it is restored. A saved 0, meaning none was chosen, takes
    // the other branch as well.
    if (FPeriodeSauvee != 0 && PeriodeExiste(FPeriodeSauvee)) {
        PeriodeChoisie() = FPeriodeSauvee;
        SemainesCourantes() = DomaineSemainesPeriode(FPeriodeSauvee);
    } else {
        // The period left was deleted meanwhile: the whole year and the first period.
        PeriodeChoisie() = 1;
        SemainesCourantes() = TypeDomaineHebdomadaire::DeA(1, 52);
    }
    CalculerSemainesDesCalendriers();
    if (TFicheCoursActualisee* fiche = FicheCoursActualisee())
        fiche->hide();
    // Cleared at the end, so the hooks still see this display as active during the restoration.
    fgac::Active = false;
}

// Passes the window's state to the grid. FModeEleve, FGenre and FRessource must be set beforehand;
// the weeks and the masking choice are read here.
void TFicheGrilleAbsenceClasse::ReglerGrille()
{
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsenceClasse();
    uint8_t options = TVokJourneeRessource::OptionAbsences;
    // Added to the absence option and not put in its place: the grid still shows absences, without
    // the cancelled courses.
    if (MasquerCoursAnnules())
        options |= TVokJourneeRessource::OptionSansAnnules;
    FGrille->FixerOptionsJournees(options);
    FGrille->ChangerDomaine(semaines);
    // The half of the fortnight comes from the first week alone, even when several weeks are
    // shown.
    FGrille->FixerAlternanceGrille(fgac::Alternance(fgac::PremiereSemaine(semaines)));
    // In student mode FRessource holds a student, so the student type must win over whatever genre
    // FGenre still has.
    FGrille->FixerTypeGrille(FModeEleve ? TypeGrille::Eleve : GenreVersTypeGrille(FGenre));
    FGrille->FixerRessourceGrille(FRessource);
}

// Reads everything again from the shared state, so callers change that state first and then call
// it. The order inside matters: resource, grid settings, titles, days, then selection and course
// sheet.
void TFicheGrilleAbsenceClasse::Actualiser(int32_t)
{
    if (TQxFlatBoutonImage* b = FTitre->BoutonParNom(QStringLiteral("MasquerAnnules"))) {
        const bool masquer = MasquerCoursAnnules();
        b->setToolTip(TexteTraduit(masquer ? "FicGrilleAbsenceClasseAfficherCoursAnnules"
                                           : "FicGrilleAbsenceClasseMasquerCoursAnnules"));
        TQxFlatBoutonImage::ChargerImageBouton(*b, masquer ? "MasquerCoursAnnules" : "MasquerCoursAucun");
    }
    const uint8_t code = fgac::CodeAffichage();
    const bool eleves = ListeElevesSelectionAffichee();
    const uint32_t eleve = EleveCourantDesListes();
    if (code == 4 || eleves)
        if (TFicheListeElevesSelection* liste = ListeElevesSelection())
            liste->ActualiserSiSelectionChangee();
    // Student mode applies in the students' display, and also in the class or group displays when
    // the student list is open with a student chosen.
    FModeEleve = code == 4 || ((code == 3 || code == 5) && eleves && eleve != 0);
    ActualiserSelecteur();
    const TypeInfosBase& infos = InfosBase();
    FGrille->SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                       : TCadreAdjust::caBarre);
    // The resource is looked for in three steps: the student in student mode, else the current
    // resource if its genre can be shown, else none. In the last case the grid is empty.
    const TRessourceCourante courante = RessourceCourante();
    if (FModeEleve) {
        FRessource = eleve;
    } else if (courante.Numero != 0 && courante.Genre <= GenreRessource::Salle) {
        FGenre = courante.Genre;
        FRessource = courante.Numero;
    } else {
        // Gives the empty grid the genre of its display: 2 becomes teacher (0), 3 and 4 class (2),
        // 5 group (1), 6 room (4). Any other code falls back on teacher.
        FGenre = code == 2 ? 0 : code == 3 || code == 4 ? 2 : code == 5 ? 1 : code == 6 ? 4 : 0;
        FRessource = 0;
    }
    ReglerGrille();
    RemplirTitre(FRessource != 0);
    // After ReglerGrille, which gives the grid its resource, and before the days are recomputed,
    // because it also takes the resource away from public holidays.
    TitrerColonnes();
    FGrille->RecalculerJournees();
    // The selection keeps only courses the resource has in the week; a substitute left gives way to its course.
    ContexteCours& contexte = ContexteCoursCourant();
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsenceClasse();
    // Copied, since the context may be emptied and refilled below while this list is still used.
    std::vector<uint32_t> selection(contexte.Cours.Elements, contexte.Cours.Elements + contexte.Cours.Nombre);
    // In student mode, in the students' display or without a resource, the selection is passed on
    // as it is.
    if (!selection.empty() && FRessource != 0 && !FModeEleve && code != 4) {
        std::vector<uint32_t> gardes, normaux;
        for (const uint32_t cours : selection) {
            if (RessourceOuApparenteeDansCours(FGenre, FRessource, cours, true, true, false, false, semaines)) {
                gardes.push_back(cours);
            } else if (TCours c{}; LireCours(cours, c) && fgac::EstSubstitut(c.StatutCours)) {
                // A substitute that no longer concerns the resource is traced to the course it
                // stands in for, which is kept only if the resource takes part in it during these
                // weeks.
                if (const uint32_t normal = CoursNormalDuSubstitut(cours);
                    normal != 0 && RessourceOuApparenteeDansCours(FGenre, FRessource, normal, true, true, false, false, semaines))
                    normaux.push_back(normal);
            }
        }
        // Initial courses serve only when nothing else is left. If substitute 12 of course 5 is
        // selected and the resource is only in 5, the selection becomes 5; if course 8 was also
        // selected and kept, the result is 8 alone.
        if (gardes.empty())
            gardes = normaux;
        // The shared context is rewritten only if the selection really changed.
        if (gardes != selection) {
            ViderContexteCours(contexte);
            for (const uint32_t cours : gardes)
                RemplirContexteRessourcesCours(cours, false, contexte, semaines);
            selection = gardes;
        }
    }
    // A sheet is made only when there is a course to show. One that already exists is called even
    // with an empty selection, because Afficher then hides it.
    if (!selection.empty())
        CreerFicheCoursActualisee();
    if (TFicheCoursActualisee* fiche = FicheCoursActualisee())
        fiche->Afficher(selection, semaines, false, FGrille);
    FGrille->update();
}

void TFicheGrilleAbsenceClasse::RemplirTitre(bool avecRessource)
{
    std::string texte;
    if (avecRessource) {
        if (FModeEleve)
            texte = NomRessourceEx(5, FRessource, 0, 0);
        else
            texte = NomRessourceEx(FGenre, FRessource, 2, 0);
    }
    FTitre->SetCaption(QString::fromStdString(TitreAffichage(texte, texte.empty() ? 0 : 1, {})));
    FTitre->SetBoutonConfiguration(!FModeEleve);
    // Only classes and parts have linked courses to show or hide, so other genres and student mode
    // do not get the switch.
    const bool bascule = !FModeEleve && (FGenre == GenreRessource::Classe || FGenre == GenreRessource::Partie);
    FTitre->SetBasculeCours(bascule);
    if (bascule && EtatGrilles() != nullptr) {
        const bool classe = FGenre == GenreRessource::Classe;
        // Classes and parts each have their own setting. The hint tells what a click will do, so
        // it offers to mask when the linked courses are shown.
        const bool lies = classe ? EtatGrilles()->ClassesLieesAbsences : EtatGrilles()->PartiesLieesAbsences;
        FTitre->FixerConseilBascule(TexteTraduit(
            classe ? (lies ? "FicGrilleAbsenceClasseMasquerParties" : "FicGrilleAbsenceClasseAfficherParties")
                   : (lies ? "FicGrilleAbsenceClasseMasquerClasses" : "FicGrilleAbsenceClasseAfficherClasses")));
    }
}

// Gives each column its heading and empties the days that are public holidays. For a single week
// the heading is the date or the holiday label; for several weeks no date fits all of them, and
// only the day's name is kept.
void TFicheGrilleAbsenceClasse::TitrerColonnes()
{
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsenceClasse();
    const uint32_t ppj = fgac::PlacesParJour();
    const int32_t w = fgac::PremiereSemaine(semaines);
    QStringList titres;
    for (int32_t c = 0; c < FGrille->ColCount(); ++c) {
        // The first place of a column is its number times the places in a day: with 20 places,
        // column 2 starts at place 40.
        if (fgac::UneSemaine(semaines))
            titres << (PlaceEstFeriee(uint32_t(c) * ppj, w)
                           ? TexteTraduit("FicGrAbsAbsenFerie")
                           : QString::fromStdString(TexteDatePlace(uint32_t(c) * ppj, w, TexteDateAvecJour)));
        else
            titres << QString::fromStdString(TexteDatePlace(uint32_t(c) * ppj, 1, TexteDateAvecJour)).section(' ', 0, 0);
    }
    FGrille->SetTitreColonnes(titres);
    if (fgac::UneSemaine(semaines))
        for (int32_t i = 0; i < FGrille->NombreJournees(); ++i)
            if (PlaceEstFeriee(uint32_t(i) * ppj, w))
                FGrille->FixerRessourceJournee(i, 0);
}

// The menu has no course of its own: it acts on the one in the course sheet. Zero when the sheet
// is missing or hidden, and the actions then do nothing.
uint32_t TFicheGrilleAbsenceClasse::CoursConcerne() const
{
    const TFicheCoursActualisee* fiche = FicheCoursActualisee();
    return fiche != nullptr && fiche->isVisible() ? fiche->CoursAffiche() : 0;
}

// Adapts the entries to the course's status, so each label and state matches what the action
// behind it would do in the chosen weeks.
void TFicheGrilleAbsenceClasse::PreparerMenu()
{
    const uint32_t cours = CoursConcerne();
    TCours c{};
    // No course, or one that cannot be read: all entries are hidden, not just disabled.
    if (cours == 0 || !LireCours(cours, c)) {
        for (TQxMenuItem* item : {ItemSupprimer, ItemModifier, ItemDesannuler, ItemPermanence})
            item->setVisible(false);
        return;
    }
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsenceClasse();
    if (c.StatutCours == StatutCours::Enseignement) {
        ItemSupprimer->setVisible(true);
        ItemSupprimer->setText(TexteTraduit("FicGrilleAbsenceClasseAnnulerCours"));
        // A course already cancelled or replaced in these weeks cannot be cancelled again.
        ItemSupprimer->setEnabled(!EmploiDuTempsParSemaine().CoursAnnuleOuRemplaceDansSemaines(cours, semaines));
        ItemModifier->setVisible(true);
        ItemModifier->setEnabled(true);
        ItemDesannuler->setVisible(true);
        // Only a cancellation made by hand, and with no substitute, can be lifted from here.
        ItemDesannuler->setEnabled(AnnulationSeuleSansSubstitut(cours, CauseAnnulation::Manuelle, semaines));
        ItemPermanence->setVisible(true);
        ItemPermanence->setText(TexteTraduit("FicGrilleAbsenceClasseMettreEnPermanence"));
        ItemPermanence->setEnabled(!TOutilSubstitut::EstPermanence(cours, semaines, true));
    } else if (fgac::EstSubstitut(c.StatutCours)) {
        ItemSupprimer->setVisible(true);
        ItemSupprimer->setEnabled(true);
        ItemSupprimer->setText(TexteTraduit("FicGrilleAbsenceClasseSupprimer"));
        ItemModifier->setVisible(true);
        ItemModifier->setEnabled(true);
        // A substitute is deleted rather than cancelled, so there is no cancellation to lift.
        ItemDesannuler->setVisible(false);
        ItemPermanence->setVisible(true);
        ItemPermanence->setEnabled(true);
        // The label names the change BasculerPermanence would make: a replacement becomes a
        // supervised hour, and that becomes a replacement again.
        if (c.StatutCours == StatutCours::Remplacement)
            ItemPermanence->setText(TexteTraduit("FicGrilleAbsenceClasseMettreEnPermanence"));
        else if (c.StatutCours == StatutCours::Permanence)
            ItemPermanence->setText(TexteTraduit("FicGrilleAbsenceClasseEnleverPermanence"));
    }
}

void TFicheGrilleAbsenceClasse::Refus() const
{
    AfficherMessage(true, TraduireCle("FicGrilleAbsenceClasseModifImpossible"), {}, true, 0, BoutonsMessage::OK, 3);
}

// One entry with two meanings: a substitute loses the chosen weeks, while a teaching course is
// cancelled in them. The grid is not refreshed here, since the timetable's notifications do it.
void TFicheGrilleAbsenceClasse::SupprimerOuAnnuler()
{
    const uint32_t cours = CoursConcerne();
    TCours c{};
    if (cours == 0 || !LireCours(cours, c))
        return;
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsenceClasse();
    XiPositionGuard garde(TableCoursCourante());
    try {
        if (fgac::EstSubstitut(c.StatutCours)) {
            EmploiDuTempsParSemaine().RetirerSemainesSubstitut(cours, semaines, 0);
        } else if (c.StatutCours == StatutCours::Enseignement) {
            TypeDomaineHebdomadaire annulees;
            // Limited to the weeks in which the course exists. The manual cause is the one
            // Desannuler later looks for.
            EmploiDuTempsParSemaine().AppliquerAbsenceAuCours(cours, semaines & DomaineCours(cours), annulees, false,
                                                              CauseAnnulation::Manuelle);
        }
    } catch (const std::exception&) {
        Refus();
    }
}

// Lifts a manual cancellation, and puts it back if the course cannot return to its place.
void TFicheGrilleAbsenceClasse::Desannuler()
{
    const uint32_t cours = CoursConcerne();
    TCours c{};
    if (cours == 0 || !LireCours(cours, c) || c.StatutCours != StatutCours::Enseignement)
        return;
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsenceClasse();
    XiPositionGuard garde(TableCoursCourante());
    try {
        // Read before the attempt: this is the exact set of weeks to cancel again if the course is
        // refused.
        const TypeDomaineHebdomadaire avant = DomaineAnnulation(cours, CauseAnnulation::Manuelle) & semaines;
        if (!EmploiDuTempsParSemaine().RetablirCours(cours, semaines, false, CauseAnnulation::Manuelle)) {
            // The course would lie over another: it stays cancelled, and the user is told which.
            TypeDomaineHebdomadaire remises;
            EmploiDuTempsParSemaine().AppliquerAbsenceAuCours(cours, avant, remises, false, CauseAnnulation::Manuelle);
            AfficherMessage(true, MessageCoursNonRemis({cours}), {}, true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
        }
    } catch (const std::exception&) {
        Refus();
    }
}

// Each status has its own transition, and those not listed leave the course unchanged.
void TFicheGrilleAbsenceClasse::BasculerPermanence()
{
    const uint32_t cours = CoursConcerne();
    TCours c{};
    if (cours == 0 || !LireCours(cours, c))
        return;
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsenceClasse();
    XiPositionGuard garde(TableCoursCourante());
    try {
        if (c.StatutCours == StatutCours::Enseignement) {
            // Zero means that nothing was created, which is reported in the same way as an
            // exception.
            if (CreerPermanence(cours, semaines, c.Duree, PlaceCours(cours)) == 0)
                Refus();
        } else if (c.StatutCours == StatutCours::Remplacement) {
            CreerPermanence(cours, semaines, c.Duree, PlaceCours(cours));
        } else if (c.StatutCours == StatutCours::Permanence) {
            TransformerEnRemplacement(cours, semaines);
        }
    } catch (const std::exception&) {
        Refus();
    }
}

void TFicheGrilleAbsenceClasse::ModifierDuree()
{
    const uint32_t cours = CoursConcerne();
    TCours c{};
    if (cours == 0 || !LireCours(cours, c))
        return;
    // A course cannot be given more than one day's worth of places.
    const int32_t maximum = std::max(InfosBase().NombrePlacesParJour, 1);
    // When ChoixDuree is set it answers in place of the dialog. Both receive the present duration
    // and the same maximum.
    const int32_t duree = ChoixDuree ? ChoixDuree(int32_t(c.Duree), maximum)
                                     : TSaisie::ChoisirDuree(TexteTraduit("FicCoursDuree"), 1, false, nullptr, {},
                                                             QRect(QCursor::pos(), QSize(1, 1)), -1, int32_t(c.Duree),
                                                             maximum);
    // A negative duration means the choice was abandoned.
    if (duree < 0)
        return;
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsenceClasse();
    try {
        // The move takes no course number, so it has to run inside SurCours, which is given the
        // course. The place passed is the present one: only the duration changes.
        SurCours(cours, false, [&] {
            EmploiDuTempsParSemaine().DeplacerCoursDansSemaines(semaines, PlaceCours(cours), false, uint32_t(duree));
            return true;
        });
    } catch (const std::exception&) {
        Refus();
    }
}

// The grid takes the new choice through ReglerGrille, and the button its image, within the same
// refresh.
void TFicheGrilleAbsenceClasse::BasculerMasquage()
{
    MasquerCoursAnnules() = !MasquerCoursAnnules();
    Actualiser(0);
}

// Changes only the setting of the genre on screen. For other genres the display is simply
// refreshed.
void TFicheGrilleAbsenceClasse::BasculerCoursLies()
{
    if (TEtatGrilles* etat = EtatGrilles()) {
        if (FGenre == GenreRessource::Classe)
            etat->ClassesLieesAbsences = !etat->ClassesLieesAbsences;
        else if (FGenre == GenreRessource::Partie)
            etat->PartiesLieesAbsences = !etat->PartiesLieesAbsences;
    }
    RafraichirAffichageCourant();
}

// Answers the grid when a course it was asked to show is missing. If masking explains it, that is
// a teaching course cancelled or replaced in these weeks, masking is switched off and the display
// rebuilt; otherwise nothing changes.
void TFicheGrilleAbsenceClasse::CoursMasque(uint32_t cours)
{
    TCours c{};
    if (!MasquerCoursAnnules() || !LireCours(cours, c) || c.StatutCours != StatutCours::Enseignement ||
        !EmploiDuTempsParSemaine().CoursAnnuleOuRemplaceDansSemaines(cours, SemainesGrilleAbsenceClasse()))
        return;
    TFicheCoursActualisee* fiche = FicheCoursActualisee();
    // Actualiser ends by calling the sheet's Afficher. The flag makes that call return at once, so
    // the sheet stays on the course being looked for.
    if (fiche != nullptr)
        fiche->DoubleClicEnCours = true;
    // Before Actualiser, which reads it for both the button and the grid options.
    MasquerCoursAnnules() = false;
    Actualiser(0);
    if (fiche != nullptr)
        fiche->DoubleClicEnCours = false;
}

// Makes a resource the current one and refreshes here, or moves to the display of its genre when
// that is another tab.
void TFicheGrilleAbsenceClasse::AfficherRessource(uint8_t genre, uint32_t ressource)
{
    // Asking again for the part already on screen is taken as a request for its whole class.
    if (ressource == FRessource && genre == GenreRessource::Partie && FGenre == GenreRessource::Partie &&
        !FModeEleve) {
        genre = GenreRessource::Classe;
        ressource = ClasseDePartie(ressource);
    }
    // Read before the line below overwrites it: the comparison needs the genre being left.
    const uint8_t avant = RessourceCourante().Genre;
    RessourceCourante() = TRessourceCourante{ressource, genre};
    // Another genre goes to the updated timetable of its own tab; a class and a part share theirs.
    const uint8_t code = fgac::CodeAffichage();
    const auto classeOuPartie = [](uint8_t g) { return g == GenreRessource::Classe || g == GenreRessource::Partie; };
    // From a class to a teacher the tab changes; from a class to one of its parts it does not. The
    // students' display always leaves, as it has no place for another resource. Codes outside 2 to
    // 6 stay where they are.
    const bool changer =
        code == 4 || (genre != avant && !(classeOuPartie(genre) && classeOuPartie(avant)) && code >= 2 && code <= 6);
    // Parts have no tab of their own and are sent to the classes' one.
    const uint8_t onglet = genre == GenreRessource::Partie ? GenreRessource::Classe : genre;
    const auto& afficher = CrochetsDesAffichages().AfficherAffichageDuGenre;
    // When the other display has been opened there is nothing left to do here. If the hook is
    // empty or declines, this display shows the resource itself.
    if (changer && genre <= GenreRessource::Salle && afficher && afficher(onglet, "VOKACTUALISE"))
        return;
    RafraichirAffichageCourant();
}

// A lighter path than Actualiser: it sets the grid and the title, and leaves the column titles,
// the selection and the course sheet alone.
void TFicheGrilleAbsenceClasse::ChangerRessource(uint8_t genre, uint32_t ressource)
{
    FGenre = genre;
    FRessource = ressource;
    ReglerGrille();
    RemplirTitre(ressource != 0);
}

// The new weeks are written to both the grid's own variable and the program's current weeks, and
// the calendars computed, before Actualiser reads them.
void TFicheGrilleAbsenceClasse::ChangerSemaine(const TypeDomaineHebdomadaire& semaines)
{
    // The sheet still shows the former weeks. Actualiser opens it again if the selection has
    // something to show.
    if (TFicheCoursActualisee* fiche = FicheCoursActualisee())
        fiche->hide();
    SemainesGrilleAbsenceClasse() = semaines;
    FGrille->ChangerDomaine(semaines);
    SemainesCourantes() = semaines;
    CalculerSemainesDesCalendriers();
    Actualiser(0);
}

// ---- What the other units ask of the display ----

namespace fiche_grille_absence_classe {

// Both conditions are needed: the window may exist without being on screen.
TFicheGrilleAbsenceClasse* Affichee()
{
    return Active ? FicheGrilleAbsenceClasse() : nullptr;
}

// The replacements of a course and the course of a substitute are marked with it.
void Elargir(std::vector<uint32_t>& cours)
{
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsenceClasse();
    std::vector<uint32_t> ajoutes;
    // Additions go to a second list, because growing the one being walked would invalidate the
    // loop.
    for (const uint32_t c : cours) {
        if (const uint32_t normal = CoursNormalDuSubstitut(c))
            ajoutes.push_back(normal);
        for (const uint32_t s : TOutilSubstitut::SubstitutsDuCours(c, semaines, 0))
            ajoutes.push_back(s);
    }
    cours.insert(cours.end(), ajoutes.begin(), ajoutes.end());
    // std::unique only removes neighbours, hence the sort. Courses 5 and 12, where 12 and 13 stand
    // in for 5, collect 12, 13 and 5, and end as 5, 12, 13.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
}

TypeDiagnostics DiagnosticsRemplacement(uint32_t place, const TypeDomaineHebdomadaire& semaines)
{
    const TJeuDeContraintesCours* jeu = ContextePlacement().JeuRemplacements.get();
    // Any missing link on the way, no constraint set, no current values or no diagnostics, gives
    // an empty result. So does a place beyond the last one, tested before the lookup.
    const TDiagnostics* d = jeu != nullptr && jeu->ValeursEnCours != nullptr ? jeu->ValeursEnCours->Diagnostics : nullptr;
    return d != nullptr && place < d->NbPlaces() ? d->DiagnosticsCouvrantLaPlace(semaines, place) : TypeDiagnostics{};
}

// Returns true only if the drop was taken, which needs this display on screen and the point inside
// the grid. On false the caller can try elsewhere.
bool Deposer(const QPoint& ecran, uint8_t genre, uint32_t ressource)
{
    TFicheGrilleAbsenceClasse* f = Affichee();
    if (f == nullptr || f->Grille() == nullptr)
        return false;
    const QPoint local = f->Grille()->mapFromGlobal(ecran);
    if (!f->Grille()->rect().contains(local))
        return false;
    f->AfficherRessource(genre, ressource);
    return true;
}

} // namespace fiche_grille_absence_classe

void InscrireFicheGrilleAbsenceClasse()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheGrilleAbsenceClasse", [] { return std::make_unique<TFicheGrilleAbsenceClasse>(); });
    const auto affichee = [] { return fgac::Affichee() != nullptr; };
    CrochetsDeLaFenetreListeGroupes().GrilleAbsenceClasseAffichee = affichee;
    CrochetsDeLaListeElevesSelection().GrilleAbsenceClasseAffichee = affichee;
    CrochetsDeLaListeElevesSelection().AfficherEleveGrilleAbsenceClasse = [](uint32_t eleve) {
        if (TFicheGrilleAbsenceClasse* f = fgac::Affichee()) {
            // Set first, because Actualiser reads the lists' current student to choose the
            // resource.
            FixerEleveCourantDesListes(eleve);
            f->Actualiser(0);
        }
    };
    CrochetsDeFicheCoursActualisee().GrilleAbsenceClasseCourante = affichee;
    CrochetsDeFicheCoursActualisee().DeposerRessourceSurGrilleAbsenceClasse = fgac::Deposer;
    // The teachers' absences grid keeps its weeks first (its hook filled before this one), then this grid.
    auto& imposees = CrochetsDesDomaines().SemainesImposeesParAffichage;
    // The capture is evaluated before the assignment, so it holds the former hook and the new one
    // wraps it. The former is asked first and its answer wins; without one, this grid gives its
    // weeks while displayed, and nullopt means that no display imposes any.
    imposees = [avant = crochets::Envelopper(imposees)]() -> std::optional<TypeDomaineHebdomadaire> {
        if (avant)
            if (std::optional<TypeDomaineHebdomadaire> s = avant())
                return s;
        if (fgac::Affichee() != nullptr)
            return SemainesGrilleAbsenceClasse();
        return std::nullopt;
    };
    CrochetsPlacementGrille& placement = CrochetsDePlacementGrille();
    placement.ElargirCoursAbsences = fgac::Elargir;
    placement.PlaceEstJourFerie = [](uint32_t place, int32_t semaine) { return PlaceEstFeriee(place, semaine); };
    placement.DiagnosticsRemplacementALaPlace = fgac::DiagnosticsRemplacement;
}
