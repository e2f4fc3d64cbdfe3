/*
 * Adapts the timetable print window to print unavailability grids. The constructor supplies its
 * own report, adds two check boxes and hides what does not apply; the first showEvent then lays
 * out the window, loads the stored options, forces the fixed ones and displays the result. Most
 * settings live in the report's option objects, which the check boxes change directly, while
 * FChoix holds the user's layout choices. AppliquerOptions turns these choices into the values a
 * print needs, and MemoriserOptions puts the plain choices back in place of the adjusted values.
 */
#include "printing/timetables/ui/FicImpressionIndisponibilite.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/FichiersBase.h"
#include "framework/files/Proprietes.h"
#include "model/calendar/Periodes.h"
#include "model/records/WinEtablissement.h"
#include "printing/ImpressionRapport.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "printing/timetables/ReglesImpressionEmploi.h"
#include "printing/timetables/WinImprimableIndisponibilite.h"
#include "printing/timetables/ui/ArbresContenuEmploi.h"
#include "printing/timetables/ui/FrameImpressionEmploiPolice.h"
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"
#include "printing/ui/ControlesImpressionSansEvenement.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <filesystem>

namespace fic_impression_indisponibilite {

// Returns the set with one member added or removed and leaves the others alone. With a member
// whose bit is 4, the set 3 becomes 7 when present is true, and 7 becomes 3 when it is false. The
// casts bring the result back to eight bits, since the operators work on int.
uint8_t AvecBit(uint8_t ensemble, uint8_t membre, bool present)
{
    return present ? uint8_t(ensemble | BitImp(membre)) : uint8_t(ensemble & ~BitImp(membre));
}

bool ABit(uint8_t ensemble, uint8_t membre) { return (ensemble & BitImp(membre)) != 0; }

QString Encadre(const QString& texte) { return QLatin1Char(' ') + texte + QLatin1Char(' '); }

// Teachers are the default case, so a genre not listed here also gets the teachers' title.
// CleOccupation follows the same rule, and a new genre needs a case in both.
const char* CleTitre(uint8_t genreRessource)
{
    switch (genreRessource) {
    case ClasseImp: return "FicImpressionIndisponibiliteTitreFenetreClasses";
    case GroupeImp: return "FicImpressionIndisponibiliteTitreFenetreGroupes";
    case SalleImp: return "FicImpressionIndisponibiliteTitreFenetreSalles";
    default: return "FicImpressionIndisponibiliteTitreFenetreProfesseurs";
    }
}

const char* CleOccupation(uint8_t genreRessource)
{
    switch (genreRessource) {
    case ClasseImp: return "RS_OccupationsClasse";
    case GroupeImp: return "RS_OccupationsGroupe";
    case SalleImp: return "RS_OccupationsSalle";
    default: return "RS_OccupationsProf";
    }
}

// True only when the report covers exactly weeks 1 to 52; weeks 1 to 51 already count as part of a
// year. AppliquerOptions and MemoriserOptions must use the same test, because the second undoes
// what the first did when it was false.
bool SemainesAnnee(const TRapportEmploi& rapport)
{
    TypeDomaineHebdomadaire semaines;
    rapport.LireSemaines(semaines);
    return semaines == TypeDomaineHebdomadaire::DeA(1, 52);
}

} // namespace fic_impression_indisponibilite

using namespace fic_impression_indisponibilite;

// The report is made through a function that receives the genre from the base window. It captures
// parametres by reference, so it may only be called while the caller's parameters still exist.
TFicheImpressionIndisponibilite::TFicheImpressionIndisponibilite(const TParametresImpressionEmploi& parametres,
                                                                 QWidget* owner)
    : TFicheImpressionEmploi(parametres,
                             [&parametres](uint8_t genre) -> std::unique_ptr<TRapportEmploi> {
                                 return std::make_unique<TRapportIndisponibilite>(
                                     std::make_unique<TRessourcesGrillesIndisponibilite>(genre), parametres.Periode,
                                     parametres.Semaines);
                             },
                             owner)
{
    // Not mailed from this window.
    CourrielPropose = false;
    SequencesDesParametres = true;
    TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    // Two more boxes under the four of the timetable print: the occupations, and for classes the free
    // teachers between them.
    const std::array<TQxSkinCheckBox*, 4> boites{CheckBoxIndispo, CheckBoxVoeux, CheckBoxIndispoSouple,
                                                 CheckBoxDemiJourneesNonTravaillees};
    // The four inherited boxes land at 16, 32, 48 and 64, which leaves y at 80 for the occupations
    // box created next.
    int y = 16;
    for (TQxSkinCheckBox* b : boites) {
        b->move(8, y);
        y += 16;
    }
    // The group box is the Qt parent and deletes the new check box, so the member pointer does not
    // own it.
    CheckBoxOccupation = new TQxSkinCheckBox(GroupBoxIndisponibilites);
    CheckBoxOccupation->setObjectName(QStringLiteral("CheckBoxOccupation"));
    CheckBoxOccupation->setGeometry(8, y, 230, 17);
    // The handler writes straight into the report's options through e, with no copy in FChoix. It
    // stays valid as long as the window keeps the report it was built with.
    CheckBoxOccupation->OnClick = [this, &e](QObject*) {
        TypeDisponibilitesImp& ds = e.RenduGrille.Disponibilites;
        ds = TypeDisponibilitesImp(AvecBit(ds, impOccupation, EstCoche(*CheckBoxOccupation)));
    };
    CheckBoxProfesseursLibres = new TQxSkinCheckBox(GroupBoxIndisponibilites);
    CheckBoxProfesseursLibres->setObjectName(QStringLiteral("CheckBoxProfesseursLibres"));
    // Starts at the same height as the occupations box. AdapterAuGenreIndisponibilite() separates
    // them: it shows this box for classes only and then moves the other one down by 16.
    CheckBoxProfesseursLibres->setGeometry(8, 80, 230, 17);
    CheckBoxProfesseursLibres->SetCaption(QStringLiteral("Professeurs libres"));
    CheckBoxProfesseursLibres->OnClick = [this, &e](QObject*) {
        e.AvecProfesseursLibres = EstCoche(*CheckBoxProfesseursLibres);
    };
    MasquerAbsents();
}

TFicheImpressionIndisponibilite::~TFicheImpressionIndisponibilite() = default;

TRapportIndisponibilite& TFicheImpressionIndisponibilite::RapportIndisponibilite() const
{
    return static_cast<TRapportIndisponibilite&>(Rapport());
}

// Hides the controls that do not apply, then closes the gaps. The moves come before the resizes
// because each box takes its new height from the final position of its last control.
void TFicheImpressionIndisponibilite::MasquerAbsents()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxDefinitionPeriode, CheckBoxImpressionVOKModifie, PanelNomRessourceCoursCourant, GroupBoxInfosCours,
             GroupBoxInfosComplementaires, GroupBoxPriorite, GroupBoxCoursAImprimer, CheckBoxTitreDiscipline,
             GroupBoxCouleurs, GroupBoxRenvois, RadioButtonHorairesCours, CheckBoxPlagesUtiles, CheckBoxGrillesSansCours,
             PanelCoursPeriodes, CheckBoxSubstitutionFichiers, ButtonMailer})
        if (w != nullptr)
            w->hide();
    // The two hour modes left close up, and the tabs are shorter in this window.
    RadioButtonHorairesSequence->move(RadioButtonHorairesSequence->x(), RadioButtonHorairesCours->y());
    // Placed from the new position of the sequence button, so it must follow the move above.
    ButtonModifierHoraire->move(ButtonModifierHoraire->x(), RadioButtonHorairesSequence->y() + 22);
    GroupBoxHoraires->resize(GroupBoxHoraires->width(), ButtonModifierHoraire->geometry().bottom() + 7);
    GroupBoxPlageAImprimer->resize(GroupBoxPlageAImprimer->width(), EditPiedGrille->geometry().bottom() + 6);
    // Makes both boxes end on the same row, so it needs the height just given to
    // GroupBoxPlageAImprimer. Qt's bottom() is the last row inside the widget, hence the + 1: if
    // that box ends on row 109 and this one starts at 60, the height is 50 and the last row is 109
    // again.
    GroupBoxDispoBlocs->resize(GroupBoxDispoBlocs->width(), GroupBoxPlageAImprimer->geometry().bottom() + 1 - GroupBoxDispoBlocs->y());
}

// The set-up runs at the first display only, and the flag drops before the work so that a nested
// show event cannot start it again. The event then goes straight to TQxSkinFormImpression, past
// the direct base class, so set-up placed in TFicheImpressionEmploi::showEvent would not run for
// this window.
void TFicheImpressionIndisponibilite::showEvent(QShowEvent* e)
{
    if (FPremierAffichage) {
        FPremierAffichage = false;
        // The sizes below are read from the client area, so the resize comes first. With a client
        // area of 767 by 491, largeur is 757, the buttons start at 458 and the tabs are 320 high,
        // ending 3 pixels above the buttons.
        resize(767, 491);
        // The tabs and the buttons take what the frame leaves, the buttons at the foot.
        const int largeur = ClientWidth() - 10;
        Visualisation1->resize(largeur + 5 - Visualisation1->x(), Visualisation1->height());
        PanelBoutonLancementImpression->setGeometry(5, ClientHeight() - 33, largeur, 30);
        PageControl->setGeometry(5, 135, largeur, PanelBoutonLancementImpression->y() - 3 - 135);
        RemplirJours();
        TraduireFiche();
        AdapterAuGenreIndisponibilite();
        // The order from here matters. Defaults go in before the stored options, which may replace
        // them; ImposerOptions() comes after, so that a stored value cannot bring back something
        // this window excludes; the controls are filled last, from the settled values.
        InitialiserRapportIndisponibilite();
        bool papierChange = false;
        Rapport().LireParametresImprimante(papierChange);
        LireOptionsFiche();
        AfficherNombres();
        ImposerOptions();
        AfficherOptions();
        MettreAJourDisposition();
        MettreAJourTaillePage();
        MettreAJourApercu();
        // The stored tab number may not fit this window: 7 with four tabs opens tab 3, and a
        // negative number opens the first. The page control must have at least one tab for these
        // bounds to be valid.
        PageControl->setCurrentIndex(std::clamp(FEtat.OngletActif, 0, PageControl->count() - 1));
        ButtonImprimer->setFocus();
    }
    TQxSkinFormImpression::showEvent(e);
}

void TFicheImpressionIndisponibilite::TraduireFiche()
{
    GroupBoxIndisponibilites->SetCaption(Encadre(TexteTraduit("FicImpressionIndisponibilitesInfosGrille")));
    // The bare texts: the grid shows colours, not the timetable print's marks.
    CheckBoxIndispo->SetCaption(TexteTraduit("FicImpressionEmploiIndisponibilites"));
    CheckBoxVoeux->SetCaption(TexteTraduit("FicImpressionEmploiVoeux"));
    CheckBoxIndispoSouple->SetCaption(TexteTraduit("FicImpressionEmploiIndisponibilitesOptionnelles"));
    CheckBoxDemiJourneesNonTravaillees->SetCaption(TexteTraduit("FicImpressionEmploiDJNonTravaillees"));
}

// Sets the texts, the visible controls and the positions that depend on the resource genre. The
// free teachers box is hidden first and shown again only for classes.
void TFicheImpressionIndisponibilite::AdapterAuGenreIndisponibilite()
{
    const uint8_t g = GenreRessource();
    GroupBoxTitre->SetCaption(Encadre(TexteTraduit("FicImpressionEmploiTitre")));
    CheckBoxProfesseursLibres->hide();
    SetCaption(TexteTraduit(CleTitre(g)));
    const bool professeurs = g == ProfesseurImp;
    LabelNombreClasseOuGroupe->setVisible(!professeurs);
    LabelNombreComposanteOuParties->setVisible(!professeurs);
    LabelNombreSalleSimple->setVisible(g == SalleImp);
    PanelInfoNombreRessource->setVisible(!professeurs);
    CheckBoxTitreCivilite->setVisible(professeurs);
    CheckBoxTitrePrenom->setVisible(professeurs);
    CheckBoxTitreCapacite->setVisible(g == SalleImp);
    CheckBoxTitreDiscipline->hide();
    CheckBoxTitrePrenom->move(80, CheckBoxTitrePrenom->y());
    // The period box follows the last title box visible for the genre: 150 for teachers, 80 for
    // rooms and 8 for the others. The date box stands 70 further right, at 220, 150 or 78.
    CheckBoxTitrePeriode->move(professeurs ? 150 : g == SalleImp ? 80 : 8, CheckBoxTitrePeriode->y());
    CheckBoxTitreDate->move(CheckBoxTitrePeriode->x() + 70, CheckBoxTitreDate->y());
    // Classes have one more line, so the occupations box goes to 96 and the frame is 124 high. For
    // the other genres it stays at 80, and its height of 17 plus a margin of 7 gives a frame of
    // 104.
    if (g == ClasseImp) {
        CheckBoxProfesseursLibres->move(8, 80);
        CheckBoxProfesseursLibres->show();
        CheckBoxOccupation->move(8, 80 + 16);
        GroupBoxIndisponibilites->resize(GroupBoxIndisponibilites->width(), 124);
    } else {
        CheckBoxOccupation->move(8, 80);
        GroupBoxIndisponibilites->resize(GroupBoxIndisponibilites->width(), 80 + 17 + 7);
    }
    CheckBoxOccupation->SetCaption(TexteTraduit(CleOccupation(g)));
    NommerItemClasseGroupePartie(g == ClasseImp);
}

// Puts the starting values in the report before the stored options are read. The grid count starts
// at one by one.
void TFicheImpressionIndisponibilite::InitialiserRapportIndisponibilite()
{
    TOptionsRapport& o = Rapport().Options();
    TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    e.NombreGrilleX = e.NombreGrilleY = 1;
    const uint32_t etablissement = EtablissementParDefaut();
    // An identifier of 0 means there is no default school; the left header is then empty and no
    // name is looked up.
    o.EnteteGauche = etablissement != 0 ? NomEtablissement(etablissement) : std::string();
    // Keeps the file name without its folder. The job name on the next line is built from it, so
    // the order counts.
    o.NomBase = std::filesystem::path(NomBaseCourante()).filename().string();
    o.NomDuJob = "VOK - Occupations - " + o.NomBase;
}

// Reads the stored options into the report and FEtat. A missing property is taken as a first use
// and handled here; other exceptions pass to the caller. The leading :: is needed to reach the
// free function, since the member of the same name would hide it.
void TFicheImpressionIndisponibilite::LireOptionsFiche()
{
    TRenduGrille& r = Rapport().ImprimableEmploi().OptionsEmploi().RenduGrille;
    try {
        ::LireOptionsFiche(ArbreOptions(), Rapport(), FEtat);
    } catch (const EExceptionProprieteInexistante&) {
        // First use of the definition: what the user most often checks before a calculation.
        r.Disponibilites = TypeDisponibilitesImp(BitImp(impIndisponibilite));
        // For rooms the occupations are added to the unavailabilities just set; the other genres
        // start with the unavailabilities alone.
        if (GenreRessource() == SalleImp)
            r.Disponibilites = TypeDisponibilitesImp(r.Disponibilites | BitImp(impOccupation));
    }
    // The bounds are applied to the 32-bit value before it is narrowed. Narrowed first, a stored
    // 300 would become 44 and could no longer be told from a real value.
    FChoixDonnees = uint8_t(std::clamp<int32_t>(FEtat.ChoixDonnees, PorteeSelection, PorteeTout));
    // The font frame is filled after the read, so it starts from the report as the stored options
    // left it.
    CadrePolice->Initialiser(Rapport());
}

// Overrides stored options with the values this window requires, so it must run after
// LireOptionsFiche(). Two filter members are removed for every genre. Three more are added for
// groups and classes, while teachers and rooms keep whatever was stored for those three.
void TFicheImpressionIndisponibilite::ImposerOptions()
{
    TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    uint8_t f = e.FiltreCours;
    f = AvecBit(f, impAvecPartiePourPartie, false);
    f = AvecBit(f, impAvecComposantePourGroupe, false);
    if (GenreRessource() == GroupeImp || GenreRessource() == ClasseImp) {
        f = AvecBit(f, impAvecClassePourClasse, true);
        f = AvecBit(f, impAvecPartiePourClasse, true);
        f = AvecBit(f, impAvecClassePourPartie, true);
    }
    e.FiltreCours = f;
    Rapport().ImprimableEmploi().Options().GestionRenvois = impRenvoisAucun;
    // A resource whose grid is empty is still printed, and hours or slots are not trimmed to the
    // useful ones.
    e.IgnorerGrillesVides = false;
    e.RenduGrille.SeulementHorairesUtiles = false;
    e.RenduGrille.SeulementTranchesUtiles = false;
}

void TFicheImpressionIndisponibilite::ChoisirPortee(uint8_t portee)
{
    // No course filter here: the scope only.
    FChoixDonnees = portee;
    AfficherNombres();
}

// The base fills the shared controls, then this method sets the two boxes it does not know. They
// are ticked without raising their events, as the click handlers would otherwise write to the
// report during a mere display.
void TFicheImpressionIndisponibilite::AfficherOptions()
{
    TFicheImpressionEmploi::AfficherOptions();
    const TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    CocherSansEvenement(*CheckBoxOccupation, ABit(e.RenduGrille.Disponibilites, impOccupation));
    CocherSansEvenement(*CheckBoxProfesseursLibres, e.AvecProfesseursLibres);
    // The window offers two hour modes, so any mode other than by sequence is shown as hours on
    // the grid. The stored mode itself is not changed.
    if (e.HorairesAffiches != impHorairesParSequence)
        CocherRadioSansEvenement(*RadioButtonHorairesGrille, true);
    // The scope read from the stored options is checked again against the current resource counts,
    // then the counts are displayed for the scope finally kept.
    FChoixDonnees = PorteeInitialeImpressionEmploi(FChoixDonnees, GenreImpression(), Nombres(), FParametres.PartiesAffichees);
    AfficherNombres();
    AfficherImprimante();
}

// The base runs first because it may change the visibility of these controls; the calls after it
// have the last word.
void TFicheImpressionIndisponibilite::MettreAJourDisposition()
{
    TFicheImpressionEmploi::MettreAJourDisposition();
    CheckBoxImpressionVOKModifie->hide();
    PanelCoursPeriodes->hide();
    CheckBoxSubstitutionFichiers->hide();
    CheckBoxRepeterMemeGrille->show();
    CheckBoxMaximiserGrille->show();
    CheckBoxSautPageChaqueRessource->show();
}

// The base prepares the preview, then the sample colour and the hour mode are replaced, so the
// order cannot be reversed. The hour mode is reduced to the same two cases as in
// AfficherOptions().
void TFicheImpressionIndisponibilite::MettreAJourApercu()
{
    TFicheImpressionEmploi::MettreAJourApercu();
    const TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    Visualisation1->SetCouleurCoursTemoin(PreviCouleurSans);
    Visualisation1->SetHorairesAffiches(e.HorairesAffiches == impHorairesParSequence ? PreviHorairesParSequence
                                                                                    : PreviHorairesSurGrille);
    Visualisation1->update();
}

// Derives the report's print values from FChoix. Some choices are switched off when they make no
// sense together, but FChoix itself keeps them, so MemoriserOptions() can restore them.
void TFicheImpressionIndisponibilite::AppliquerOptions()
{
    TOptionsRapport& r = Rapport().Options();
    TOptionsImprimable& i = Rapport().ImprimableEmploi().Options();
    TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    // Part of a year is printed as one grid for all its weeks, whatever mode was chosen.
    // MemoriserOptions() finds that mode again from the radio button.
    if (!SemainesAnnee(Rapport()))
        e.GrilleAImprimer = impUneGrillePourDomaine;
    const int32_t grilles = e.NombreGrilleX * e.NombreGrilleY;
    // With 2 by 3 grids, repeating gives 6 repetitions and at most 1 different grid per page;
    // without repeating it gives 1 repetition and up to 6 grids.
    r.NbRepetitionsPourMassicotage = FChoix.RepeterMemeGrille ? grilles : 1;
    e.NbGrillesMaxParPage = r.NbRepetitionsPourMassicotage > 1 ? 1 : grilles;
    e.ImprimerEmploisModifies = FChoix.ImprimerModifies && !e.EstVOKParSemaine;
    e.AutoriserRepetitionGrilles = FChoix.RepeterMemeGrille && grilles > 1;
    // True only when a page can hold several different grids. Repeating the same grid or a one by
    // one layout makes it false, and the early page break and the grid optimisation are then both
    // turned off.
    const bool libre = r.NbRepetitionsPourMassicotage <= 1 && e.NbGrillesMaxParPage != 1;
    e.AutoriserSautPageAnticipe = FChoix.SautPageChaqueRessource && libre;
    e.OptimiserNbGrillesParPage = FChoix.MaximiserGrille && libre;
    e.ContenuTitre = FChoix.ContenuTitre;
    i.GestionRenvois = impRenvoisAucun;
    i.EstRenvoisParBloc = false;
    AjusterHorairesSequences(FChoix, e);
}

// Puts the user's own choices back over the values that AppliquerOptions() adjusted. A grid
// optimisation turned off for a one by one page, for example, is stored as chosen and works again
// with a larger layout.
void TFicheImpressionIndisponibilite::MemoriserOptions()
{
    TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    // The mode the user chose, which a part-year print set aside.
    if (!SemainesAnnee(Rapport()))
        e.GrilleAImprimer = RadioButtonGrillePeriode->Checked() ? impUneGrilleParPeriode : impUneGrillePourDomaine;
    e.AutoriserRepetitionGrilles = FChoix.RepeterMemeGrille;
    e.AutoriserSautPageAnticipe = FChoix.SautPageChaqueRessource;
    e.OptimiserNbGrillesParPage = FChoix.MaximiserGrille;
    // Back to the full count: after a repeated 2 by 3 page, the value goes from 1 to 6. The number
    // of repetitions is not restored because AppliquerOptions() computes it anew each time.
    e.NbGrillesMaxParPage = e.NombreGrilleX * e.NombreGrilleY;
    e.RenduGrille.HorairesEnLignes = FChoix.HorairesEnLignes;
    e.ContenuTitre = FChoix.ContenuTitre;
    e.ImprimerEmploisModifies = FChoix.ImprimerModifies;
    // Counterpart of the AjusterHorairesSequences call that ends AppliquerOptions(); the two must
    // stay paired.
    RetablirHorairesSequences(FChoix, e);
}

// Lets callers create the window while knowing only the general form type. It has no owner widget,
// so the returned pointer is its sole owner.
std::unique_ptr<TQxSkinFormImpression> CreerFicheImpressionIndisponibilite(const TParametresImpressionEmploi& parametres)
{
    return std::make_unique<TFicheImpressionIndisponibilite>(parametres);
}
