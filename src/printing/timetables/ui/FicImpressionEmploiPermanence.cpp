/*
 * Opens a one-week study-hall timetable print from the choices of the matching on-screen display.
 * The factory registered at the end reads those choices when a print is asked for and builds
 * either the window or a plain form with a message. The constructor turns them into the base
 * window's parameters and report, then creates the study-hall model inside the report's options.
 * The remaining overrides narrow the inherited window: they force report options, hide controls
 * and set the captions for classes or students.
 */
#include "printing/timetables/ui/FicImpressionEmploiPermanence.h"

#include "publication/gfx/WinGestionHTML.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Dictionnaire.h"
#include "placement/ui/FicAffClasseLibre.h"
#include "placement/ui/FicAffPermanenceEleve.h"
#include "printing/ConvertisseurImp.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "printing/timetables/WinImprimablePermanence.h"
#include "printing/DefinitionsImpression.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"

#include <QtWidgets/QLabel>

// The print genre decides which display is asked: students have their own, and every other value
// goes to the free-classes one. An empty result means that display does not exist, so callers must
// test it before use. For classes RegimesChoisis stays empty.
std::optional<TChoixPermanenceAffichage> LireOptionsPermanenceAffichage(uint8_t genreImpression)
{
    TChoixPermanenceAffichage c;
    if (genreImpression == ImpEmploiEleves) {
        const TFicheAffPermanenceEleve* fiche = FicheAffPermanenceEleve();
        if (fiche == nullptr)
            return std::nullopt;
        c.Semaine = fiche->SemaineChoisie();
        c.CoursComptes = fiche->MotifsCoches();
        c.PlacesExclues = fiche->OptionsPlagesCochees();
        c.RegimesChoisis = fiche->RegimesCoches();
        return c;
    }
    const TFicheAffClasseLibre* fiche = FicheAffClasseLibre();
    if (fiche == nullptr)
        return std::nullopt;
    c.Semaine = fiche->SemaineChoisie();
    c.CoursComptes = fiche->MotifsCoches();
    c.PlacesExclues = fiche->PlagesCochees();
    return c;
}

namespace fic_impression_permanence {

// The week set is emptied before the week is added, so it holds exactly that week: 12 gives {12}.
// The constructor relies on this when it takes the first week of the set as the display's week.
TParametresImpressionEmploi Parametres(uint8_t genreImpression, int32_t semaine, bool html)
{
    TParametresImpressionEmploi p;
    p.GenreImpression = genreImpression;
    p.HTML = html;
    p.Semaines = TypeDomaineHebdomadaire::Vide();
    p.Semaines.Inclure(semaine);
    return p;
}

// Builds the report that the window will own; the resource source is moved into it. Both branches
// are built on TRapportEmploiPermanence, which the cast in RapportPermanence() depends on, so
// another kind of report must not be returned here.
std::unique_ptr<TRapportEmploi> Rapport(uint8_t genreImpression, const TypeDomaineHebdomadaire& semaines, bool html)
{
    // The source works with a grid genre, not a print genre, hence the conversion first.
    auto source =
        std::make_unique<TRessourcesGrillesPermanence>(TConvertisseurGenre::GenreGrilleDeGenreImpression(genreImpression));
    if (html)
        return std::make_unique<TRapportHTML<TRapportEmploiPermanence>>(std::move(source), semaines);
    return std::make_unique<TRapportEmploiPermanence>(std::move(source), semaines);
}

} // namespace fic_impression_permanence

// The helpers share their names with the inherited Parametres() and Rapport(), so they are called
// with their namespace. Parametres runs twice, once for the base window and once for the week set
// of the report, with the same arguments so that both agree on the week. The model can only be
// created in the body, once the base holds the report.
TFicheImpressionEmploiPermanence::TFicheImpressionEmploiPermanence(uint8_t genreImpression,
                                                                   const TChoixPermanenceAffichage& choix, bool html,
                                                                   QWidget* owner)
    : TFicheImpressionEmploi(fic_impression_permanence::Parametres(genreImpression, choix.Semaine, html),
                             fic_impression_permanence::Rapport(
                                 genreImpression,
                                 fic_impression_permanence::Parametres(genreImpression, choix.Semaine, html).Semaines, html),
                             owner)
{
    // Not mailed from this window.
    CourrielPropose = false;
    // Goes with InitialiserRapport(), which lets through only no colour or the single background
    // colour.
    CouleursUniesSeules = true;
    SequencesDesParametres = true;
    // The study-hall model of the display's week, computed as the display computes it.
    TOptionsImprimableEmploi& options = Rapport().ImprimableEmploi().OptionsEmploi();
    // The set has one member, so its first week is choix.Semaine itself.
    const int32_t semaine = TMethodesDomaine::PremiereSemaine(Parametres().Semaines);
    // Only students have regimes to pass on; for classes the last argument is a fixed value and
    // choix.RegimesChoisis is not read.
    if (genreImpression == ImpEmploiEleves)
        options.CreerPermanenceSemaines(semaine, choix.PlacesExclues, choix.CoursComptes, choix.RegimesChoisis);
    else
        options.CreerPermanence(semaine, choix.PlacesExclues, choix.CoursComptes, 2);
    // Assigning OnClick replaces any earlier handler of this button. The value it chooses is one
    // that InitialiserRapport() keeps.
    RadioButtonFondCouleur->OnClick = [this](QObject*) { ChoisirCouleur(impCouleurFondUni); };
}

TFicheImpressionEmploiPermanence::~TFicheImpressionEmploiPermanence() = default;

// The cast is not checked at run time. It holds because the constructor gives the base a report
// made by fic_impression_permanence::Rapport.
TRapportEmploiPermanence& TFicheImpressionEmploiPermanence::RapportPermanence() const
{
    return static_cast<TRapportEmploiPermanence&>(Rapport());
}

// Forces the options that this window gives no choice over: one grid for the whole week set, one
// grid per page, no repetition, no early page break and no extra title content. Values already in
// the report are overwritten, except the course colour, which is only corrected when needed.
void TFicheImpressionEmploiPermanence::InitialiserRapport()
{
    TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    TOptionsImprimable& i = Rapport().ImprimableEmploi().Options();
    e.GrilleAImprimer = impUneGrillePourDomaine;
    e.EstVOKParSemaine = false;
    e.NombreGrilleX = e.NombreGrilleY = 1;
    e.ContenuTitre = 0;
    e.ComplementTitre = 0;
    e.AutoriserRepetitionGrilles = e.AutoriserSautPageAnticipe = e.OptimiserNbGrillesParPage = false;
    e.ImprimerEmploisModifies = e.AvecCoursAnnules = false;
    e.IgnorerGrillesVides = true;
    e.Infos = 0;
    e.FormatNomProf = 0;
    // No colour and the single background colour are kept as they are. Any other colour mode
    // becomes the single background colour, so a mode this window does not offer cannot reach the
    // grid.
    if (e.CouleurCours != impCouleurSans && e.CouleurCours != impCouleurFondUni)
        e.CouleurCours = impCouleurFondUni;
    i.EstRenvoisParBloc = false;
    i.GestionRenvois = impRenvoisApresPage;
    // The field is a set of bits, so zero means that no availability is drawn over the study
    // halls.
    e.RenduGrille.Disponibilites = 0;
}

// Changes the student print only: the class, group or part line of the course blocks is switched
// off. For classes the inherited default stays.
void TFicheImpressionEmploiPermanence::OptionsPremiereUtilisation()
{
    if (GenreImpression() == ImpEmploiEleves)
        Rapport().ImprimableEmploi().OptionsEmploi().RenduCoursVOK().ClasseGroupePartie.Actif = 0;
}

void TFicheImpressionEmploiPermanence::AdapterALaVariante()
{
    SetCaption(TexteTraduit(GenreImpression() == ImpEmploiEleves ? "FicImpressionEmploiPermanenceTitreFenetreEleve"
                                                                 : "FicImpressionEmploiPermanenceTitreFenetreClasse"));
    CheckBoxPlagesUtiles->SetCaption(TexteTraduit("FicImpressionEmploiPlagesSansPermanence"));
    // The controls are hidden, not destroyed, so inherited code can still use the pointers. Each
    // one is dereferenced without a test and must therefore exist before this method runs.
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxChoixDonnees, PanelNomRessourceCoursCourant, GroupBoxDefinitionPeriode, CheckBoxTitreCivilite,
             CheckBoxTitrePrenom, CheckBoxTitreCapacite, CheckBoxTitreDiscipline, CheckBoxTitrePeriode,
             CheckBoxTitreDate, GroupBoxIndisponibilites, GroupBoxCoursAImprimer, GroupBoxInfosCours,
             GroupBoxInfosComplementaires, GroupBoxPriorite, GroupBoxDispoBlocs, PanelSeparation, LabelPeriodes,
             RadioButtonGrilleAnnee, RadioButtonGrillePeriode, PanelCoursPeriodes, CheckBoxSubstitutionFichiers,
             GroupBoxRenvois, ButtonMailer})
        w->hide();
    LabelCommentaireAccoleAuTitre->move(8, 19);
    MemoCommentaireAccoleAuTitre->move(8, 36);
    // Without the scope, the printer stands level with the middle of the page preview.
    GroupBoxImprimante->move(5, 37);
}

// Registers the factory under the window's class name; nothing is built until it is called. The
// lambda captures nothing and reads the display at each call, so a print follows the choices made
// at that moment. The definition's GenreRessource is what serves as the print genre throughout.
void InscrireFicheImpressionEmploiPermanence()
{
    InscrireFabriqueImpression("TFicheImpressionEmploiPermanence", [](const TDefFormImpression& d) {
        // Declared with the base form type so that both return statements give the lambda the same
        // return type.
        std::unique_ptr<TQxSkinFormImpression> fiche;
        const std::optional<TChoixPermanenceAffichage> choix = LireOptionsPermanenceAffichage(d.GenreRessource);
        if (!choix) {
            // Only its study-hall display prints a study-hall timetable.
            fiche = std::make_unique<TQxSkinFormImpression>();
            fiche->Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
            return fiche;
        }
        // The optional is known to be filled here. No owner is passed, so the returned pointer
        // alone owns the window.
        fiche = std::make_unique<TFicheImpressionEmploiPermanence>(d.GenreRessource, *choix, d.HTML);
        return fiche;
    });
}
