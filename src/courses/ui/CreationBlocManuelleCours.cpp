/*
 * Lets the user create a course by drawing it in the timetable grid. AutoriserDebut takes the
 * place, the resource and the subject from the cell, and Demarrer writes a real course to the base
 * at once. Suivre then changes that record's length and fortnight half as the pointer moves, and
 * Valider or Annuler ends the drawing. A non-zero CoursTrace means that a drawn course is in the
 * base and must still be kept or deleted. The annual class supplies the weeks, the constraint set
 * and the creation, placing and deletion of the course.
 */
#include "courses/ui/CreationBlocManuelleCours.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CreationCours.h"
#include "courses/DureeFrequenceCours.h"
#include "courses/ui/FicheCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/LectureCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "placement/model/JeuxContraintesCours.h"
#include "settings/InfosBase.h"

#include <QtCore/QString>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <tuple>

namespace {

// Values of GenreRessource. CreerCoursTrace adds one to them, because its list of elements uses 0
// for the subject.
constexpr uint8_t GProfesseur = 0, GGroupe = 1, GClasse = 2, GPartie = 3, GSalleCreation = 4;
// Same number as GSalleCreation but on another scale: this one is compared with GenreCourant,
// never with GenreRessource.
constexpr uint8_t GenreAffichageEleves = 4;

QString Tr(const char* cle)
{
    return QString::fromStdString(TraduireCle(cle));
}

// At least 1, because Suivre divides by it to find the day of a place.
uint32_t PlacesParJour()
{
    return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
}

// The grid is a pane of the grid window other than the first.
bool VoletSecondaire(const TGrilleZoom* grille)
{
    const TFicheAffGrilleZoom* f = FicheAffGrilleZoom();
    if (f == nullptr)
        return false;
    for (int32_t n = 2; n <= 4; ++n)
        if (const TGrilleZoomAvecLabel* g = f->Grille(n); g != nullptr && g->Grille() == grille)
            return true;
    return false;
}

} // namespace

TCreationBlocManuelleCours::TCreationBlocManuelleCours(TGrilleZoom* grille) : TCreationBlocManuelle(grille) {}

TGrilleZoom* TCreationBlocManuelleCours::GrilleZoom() const
{
    // Null when the grid is of another type; the callers test for it.
    return dynamic_cast<TGrilleZoom*>(Grille());
}

// Finds the subject of that name or creates it, and returns `defaut` when the name is empty or the
// creation fails. The label is cut to 30 characters and the code is its first 6 in capitals:
// "Reservation" gives "RESERV". The subject table is left on the subject found or created.
uint32_t TCreationBlocManuelleCours::MatiereDeNom(const std::string& libelle, uint32_t defaut)
{
    const QString l = QString::fromStdString(libelle).left(30);
    if (l.isEmpty())
        return defaut;
    const std::string texte = l.toStdString();
    const std::string code = l.left(6).toUpper().toStdString();
    void* table = cadre::Handle(TableMatiere);
    // The search by label alone comes second, so a subject whose code differs is reused instead of
    // being created again.
    if (ChercherMatiereParLibelleEtCode(texte, code) || ChercherMatiereParLibelle(texte))
        return XiNumeroCourant(table);
    if (!CreerMatiere(code, texte))
        return defaut;
    ExtraireMatiereCourante(true);
    return XiNumeroCourant(table);
}

// Concerns groups only: any other genre passes, and the message is written only on refusal.
bool TCreationBlocManuelleCours::GroupeAvecComposantes(QString& message) const
{
    if (GenreRessource != GGroupe || NombreComposantesDuGroupe(Ressource) > 0)
        return true;
    message = Tr("WinCreationBlocManuelleGroupeSansComposante");
    return false;
}

// Chooses the subject of the future course: the first one selected when the grid shows subjects,
// else the teacher's preferred one or the room reservation subject. Classes, groups and parts go
// straight to the fallback below. This may add a subject to the base before any course exists.
bool TCreationBlocManuelleCours::ChoisirMatiere()
{
    Matiere = 0;
    if (GenreCourant() != GenreAffichage::Matieres) {
        if (GenreRessource == GProfesseur)
            Matiere = MatierePrefProfesseur(Ressource);
        else if (GenreRessource == GSalleCreation)
            Matiere = MatiereDeNom(TraduireCle("WinConstMatiereReservationSalle"), 0);
    } else if (const TListeCardinaux& s = InfosGenre(GenreAffichage::Matieres).Selection; s.Nombre > 0) {
        Matiere = s.Elements[0];
    }
    // The nameless subject counts as no choice. The method fails only if the undesignated subject
    // can be neither found nor created.
    if (Matiere == 0 || Matiere == MatiereSansNom())
        Matiere = MatiereDeNom(TraduireCle("WinConstMatiereNonDesignee"), 0);
    return Matiere != 0;
}

// Sets Periode from the side of the cell pointed at, and Semaines from the weeks being created, so
// that the two agree. With Q1 = {1,3,5}, Q2 = {2,4,6} and weeks {1,2,3,4}, side 1 gives SemaineA
// and {1,3}. With weeks {1,3}, all in Q1, either side gives SemaineAB and the weeks stay whole.
void TCreationBlocManuelleCours::CalculerPeriodeEtSemaines(const TPositionCreation& position)
{
    Periode = position.Cote == 0 ? PeriodeCours::SemaineAB : position.Cote == 1 ? PeriodeCours::SemaineA
                                                                                 : PeriodeCours::SemaineB;
    Semaines = SemainesCreation();
    const TypeDomaineHebdomadaire& a = InfosBase().SemainesQ1;
    const TypeDomaineHebdomadaire& b = InfosBase().SemainesQ2;
    // Weeks of one fortnight only make a weekly course.
    if ((Semaines & a) == Semaines || (Semaines & b) == Semaines)
        Periode = PeriodeCours::SemaineAB;
    if (Periode == PeriodeCours::SemaineA)
        Semaines = Semaines & a;
    else if (Periode == PeriodeCours::SemaineB)
        Semaines = Semaines & b;
}

// Asks the constraint set whether the course fits with the current Duree, Place and Matiere.
// Periode and Semaines are overwritten even when the answer is no, so a caller that wants the old
// values must save them first. Without a constraint set the place is accepted.
bool TCreationBlocManuelleCours::PlaceAcceptable(const TPositionCreation& position, QString* message)
{
    CalculerPeriodeEtSemaines(position);
    TJeuDeContraintesCours* jeu = JeuDeContraintes();
    bool admis = true;
    if (jeu != nullptr) {
        ++NombreEssais;
        const TypeDiagnostics decisifs = DiagnosticsDecisifs();
        // The set takes the diagnostics to ignore, so the decisive ones are turned into their
        // complement over codes 0 to 61. A diagnostic numbered above 61 would not be ignored.
        TypeDiagnostics ignores{};
        for (int32_t k = 0; k <= 61; ++k)
            if (!decisifs.Contient(TypeDiagnostic(k)))
                ignores = ignores | TypeDiagnostics{TypeDiagnostic(k)};
        admis = jeu->EssayerCours(GenreRessource, Ressource, ignores, Semaines, Periode, Duree, Place, Matiere);
    }
    if (!admis && message != nullptr) {
        switch (GenreRessource) {
        case GProfesseur: *message = Tr("WinCreationBlocManuelleProfAbsent"); break;
        case GGroupe: *message = Tr("WinCreationBlocManuelleComposanteOccupee"); break;
        case GClasse: *message = Tr("WinCreationBlocManuellePartieOccupee"); break;
        case GPartie: *message = Tr("WinCreationBlocManuelleClasseOuPartieLieeOccupee"); break;
        // A room with several occurrences is refused for its limit, so it gets its own wording.
        case GSalleCreation:
            *message = Tr(SalleAPlusieursOccurences(Ressource) != 0 ? "WinCreationBlocManuelleLimiteGroupeDeSalle"
                                                                     : "WinCreationBlocManuellePbGroupeDeSalle");
            break;
        default: *message = Tr("WinCreationBlocManuelleProblemeOccupation"); break;
        }
    }
    return admis;
}

// Decides whether a drawing may start at the cell, and fills `bulle` with the reason when it may
// not. On success Place, GenreRessource, Ressource, Matiere, Duree, Periode and Semaines are ready
// for CreerCoursTrace.
bool TCreationBlocManuelleCours::AutoriserDebut(const TPositionCreation& position, QString& bulle)
{
    bulle.clear();
    CoursTrace = 0;
    // Trial keys are never negative, so -1 forces the first trial of Suivre to ask the constraint
    // set.
    FDernierEssai = -1;
    TGrilleZoom* grille = GrilleZoom();
    bool trouve = false;
    if (grille != nullptr)
        trouve = grille->PlaceEtRessourceDeCellule(position.Colonne, position.Ligne, Place, GenreRessource, Ressource) &&
                 Ressource != 0;
    const bool cloturee = PeriodeActiveCloturee();
    QString message;
    // ChoisirMatiere comes last because it may create a subject: a cell refused by an earlier test
    // adds nothing to the base.
    if (trouve && !cloturee && GroupeAvecComposantes(message) && ChoisirMatiere()) {
        // The start is tried with a single place; longer lengths are tested by Suivre.
        Duree = 1;
        if (PlaceAcceptable(position, &bulle)) {
            bulle.clear();
            return true;
        }
        message = bulle;
    } else if (cloturee) {
        message = Tr("WinCreationBlocManuellePeriodeActiveCloturee");
    } else if (!trouve && GenreCourant() == GenreAffichageEleves) {
        // This explanation stands alone, so it returns before the general heading is added.
        bulle = Tr("WinCreationBlocManuelleEleveNonSupporte");
        return false;
    } else if (!trouve && ControleJoursFeries() && grille != nullptr &&
               JourFerieSurPlace(uint32_t(std::max(position.Colonne, 0)) * PlacesParJour() +
                                     uint32_t(std::max(position.Ligne, 0)),
                                 TMethodesDomaine::PremiereSemaine(grille->SemainesGrille()))) {
        message = Tr("WinCreationBlocManuelleJourFerie");
    } else if (!trouve) {
        message = Tr(VoletSecondaire(grille) ? "WinCreationBlocManuelleAucuneRessourceDansGrille"
                                             : "WinCreationBlocManuelleSelectionRessource");
    }
    // With no message, as when no subject could be chosen, the bubble stays empty.
    if (!message.isEmpty())
        bulle = Tr("WinCreationBlocManuelleCreationCoursImpossible") + QStringLiteral("\r\n") + message;
    return false;
}

// Lists the resources the new course receives: the one drawn on, then, for a group, class or part,
// those the walk finds linked to it. A teacher or a room comes alone.
std::vector<std::pair<uint8_t, uint32_t>> TCreationBlocManuelleCours::RessourcesDuTrace() const
{
    std::vector<std::pair<uint8_t, uint32_t>> vues;
    auto ajouter = [&](uint8_t genre, uint32_t ressource) {
        // The genre is part of the comparison because two resources of different genres can have
        // the same number.
        if (ressource != 0 && std::find(vues.begin(), vues.end(), std::pair{genre, ressource}) == vues.end())
            vues.emplace_back(genre, ressource);
    };
    ajouter(GenreRessource, Ressource);
    if (GenreRessource != GProfesseur && GenreRessource != GSalleCreation)
        ParcourirRessourcesDeGenreAvecEleves(
            GenreRessource, Ressource,
            [&](const TVisiteRessource& v) {
                ajouter(v.Genre, v.Ressource);
                return false;
            },
            DrapeauxParcours{false, false, GenreRessource == GPartie, GenreRessource == GGroupe}, nullptr);
    return vues;
}

bool TCreationBlocManuelleCours::AutoriserDemarrage(const TPositionCreation&)
{
    Duree = 1;
    return true;
}

namespace {

// A grid's selection block shows the course as drawn, in that day column.
void DessinerBloc(TGrilleZoom& grille, TVokJourneeRessource* journee, uint32_t cours, uint32_t place, uint32_t duree,
                  uint8_t periode)
{
    TBloc* bloc = grille.BlocSelection();
    if (bloc == nullptr || journee == nullptr)
        return;
    // Hidden while it is emptied and rebuilt, and shown again once its shape is final.
    bloc->Montrer(false);
    bloc->Vider();
    bloc->FixerJournee(journee);
    // Adding the course puts the block at the course's best place; the drawn shape is set after it.
    bloc->AjouterCours(cours);
    bloc->FixerPlace(place);
    bloc->FixerDuree(duree);
    bloc->FixerSemaine(periode);
    bloc->Montrer(true);
    if (TBlocShape* forme = bloc->Forme()) {
        // Departure and target are made equal, so the shape starts with no move under way.
        forme->PlaceDepart = forme->PlaceCible = place;
        forme->raise();
    }
}

} // namespace

// Draws the course in the grid's own selection block, then in the other panes. The order matters,
// because the copy takes its place, length and half from the first block.
void TCreationBlocManuelleCours::MontrerBloc(const TPositionCreation& position)
{
    TGrilleZoom* grille = GrilleZoom();
    TVokJourneeRessource* journee = nullptr;
    if (grille == nullptr || !grille->JourneeDeCellule(position.Colonne, position.Ligne, journee) || journee == nullptr)
        return;
    DessinerBloc(*grille, journee, CoursTrace, Place, Duree, Periode);
    RecopierBlocDansGrillesSoeurs(position);
}

void TCreationBlocManuelleCours::RecopierBlocDansGrillesSoeurs(const TPositionCreation& position)
{
    TGrilleZoom* grille = GrilleZoom();
    const TFicheAffGrilleZoom* fenetre = FicheAffGrilleZoom();
    TBloc* source = grille != nullptr ? grille->BlocSelection() : nullptr;
    if (fenetre == nullptr || source == nullptr || source->Journee() == nullptr || CoursTrace == 0)
        return;
    // A day the grid does not find gives a null day below, and DessinerBloc then leaves the other
    // pane as it was.
    const int32_t colonne = grille->IndiceJournee(source->Journee());
    // The other panes of the grid window that show the same resource at that cell, over weeks the course has.
    for (int32_t n = 1; n <= 4; ++n) {
        const TGrilleZoomAvecLabel* volet = fenetre->Grille(n);
        TGrilleZoom* soeur = volet != nullptr ? volet->Grille() : nullptr;
        if (soeur == nullptr || soeur == grille || !soeur->isVisible())
            continue;
        uint32_t place = 0, ressource = 0;
        uint8_t genre = 0;
        if (!soeur->PlaceEtRessourceDeCellule(position.Colonne, position.Ligne, place, genre, ressource) ||
            genre != GenreRessource || ressource != Ressource)
            continue;
        const TypeDomaineHebdomadaire domaine = soeur->SemainesGrille();
        // A pane whose weeks share none with the course would show a block where the course does
        // not exist.
        if ((SemainesEffectivesCours(CoursTrace, domaine, false, true) & domaine).EstVide())
            continue;
        DessinerBloc(*soeur, colonne >= 0 ? soeur->Journee(colonne) : nullptr, CoursTrace, source->Place,
                     source->Duree, source->Semaine);
    }
}

// Creates the course before drawing it, since the blocks are filled from its number. When the
// creation fails nothing is drawn.
bool TCreationBlocManuelleCours::Demarrer(const TPositionCreation& position)
{
    if (!CreerCoursTrace())
        return false;
    if (TGrilleZoom* grille = GrilleZoom()) {
        grille->SelectionnerBloc(nullptr, CoursTrace, Qt::NoModifier);
        grille->SelectionnerBloc(nullptr, CoursTrace, Qt::NoModifier);
    }
    MontrerBloc(position);
    SignalerTrace(false);
    return true;
}

void TCreationBlocManuelleCours::Suivre(const TPositionCreation& position)
{
    TGrilleZoom* grille = GrilleZoom();
    uint32_t q = 0;
    if (grille == nullptr || CoursTrace == 0 || !grille->PlaceDeCellule(position.Colonne, position.Ligne, q))
        return;
    // In this orientation a drawing stays within its day: with 10 places a day, a start at 23 (day
    // 2) ignores a pointer at 31 (day 3).
    if (grille->Orientation() == 2 && q / PlacesParJour() != Place / PlacesParJour())
        return;
    // Kept so that a refused trial can be undone: the calculation and the test below write
    // straight into the fields.
    const uint8_t periodeAvant = Periode;
    const uint32_t dureeAvant = Duree;
    const TypeDomaineHebdomadaire semainesAvant = Semaines;
    const uint32_t duree = uint32_t(std::max(NombreCellules(position, int32_t(Place), int32_t(q)), 1));
    // Done here and not left to PlaceAcceptable, which is skipped when the last result is reused.
    CalculerPeriodeEtSemaines(position);
    Duree = duree;
    // Most pointer moves stay within the same length and half; they end here without a test or a
    // write.
    if (Duree == dureeAvant && Periode == periodeAvant)
        return;
    // The constraint set is asked once per length and half.
    const int64_t essai = int64_t(Duree) * 4 + Periode;
    // The key joins length and half: length 3 with half 1 gives 13. Only the last trial is
    // remembered, refusals included, so a pointer resting on a refused length does not ask again.
    const bool admis = essai == FDernierEssai ? FDernierResultat : PlaceAcceptable(position, nullptr);
    FDernierEssai = essai;
    FDernierResultat = admis;
    if (!admis) {
        // The fields return to what the record holds, so the course keeps its last accepted shape.
        Periode = periodeAvant;
        Duree = dureeAvant;
        Semaines = semainesAvant;
        return;
    }
    {
        TCours* c = TableCoursCourante();
        if (c == nullptr)
            return;
        // The table's position and the suspension of the timetable recalculation both last until
        // the end of this block.
        XiPositionGuard garde(c);
        const TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
        if (!XiLireArticle(c, CoursTrace))
            return;
        if (Periode != periodeAvant) {
            ChangerFrequenceCoursCourant(c->Periode, 3);
            // Read again after the frequency change, so that the write below starts from what the
            // base now holds and does not put older fields back.
            XiLireArticle(c, CoursTrace);
            c->Periode = Periode;
        }
        c->Duree = Duree;
        XiModifier(c);
        ++NombreEcritures;
        ReimposerAlternanceEffective();
    }
    // Outside the block above, so the drawing runs with the table's position given back and the
    // suspension ended.
    MontrerBloc(position);
    SignalerTrace(true);
}

// Ends the drawing: a course that could not be placed is deleted, not left unplaced in the base.
void TCreationBlocManuelleCours::Valider()
{
    if (CoursTrace == 0)
        return;
    if (!ValiderCoursTrace())
        AbandonnerCoursTrace();
    // Forgotten in both cases, so that a later Annuler cannot delete a course that was kept.
    CoursTrace = 0;
}

void TCreationBlocManuelleCours::Annuler()
{
    TCreationBlocManuelle::Annuler();
    if (CoursTrace != 0) {
        AbandonnerCoursTrace();
        CoursTrace = 0;
    }
}

// ---- Annual courses

TypeDomaineHebdomadaire TCreationBlocManuelleCoursAnnuel::SemainesCreation() const
{
    return SemainesCourantes();
}

bool TCreationBlocManuelleCoursAnnuel::PeriodeActiveCloturee() const
{
    return PeriodeCloturee();
}

TJeuDeContraintesCours* TCreationBlocManuelleCoursAnnuel::JeuDeContraintes() const
{
    // Lent by the context, which keeps ownership. When it is null, PlaceAcceptable skips the test.
    return ContextePlacement().JeuNormal.get();
}

TypeDiagnostics TCreationBlocManuelleCoursAnnuel::DiagnosticsDecisifs() const
{
    // Only occupation refuses a drawing; the other diagnostics, up to code 61, are passed as
    // ignored.
    return TypeDiagnostics{DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure};
}

bool TCreationBlocManuelleCoursAnnuel::CreerCoursTrace()
{
    TContexteCreationCours contexte;
    contexte.Duree = Duree;
    contexte.ChoixSemaine = 3;
    contexte.Frequence = Periode;
    // Element 0 is the subject, and resources follow shifted by one: a teacher (0) becomes 1, a
    // room (4) becomes 5.
    contexte.Elements.push_back({0, Matiere, 1, 0});
    for (const auto& [genre, ressource] : RessourcesDuTrace())
        contexte.Elements.push_back({uint8_t(genre + 1), ressource, 1, 0});
    // A resource without calendar: the first calendar, by rank, that holds the period shown.
    uint32_t calendrier = CalendrierRessource(GenreRessource, Ressource);
    // Ranks start at 1 and the loop stops at the first match. If none holds the period, 0 is
    // passed on as the calendar.
    for (uint32_t rang = 1; calendrier == 0 && rang <= NombreCalendriers(); ++rang)
        if (const uint32_t k = CalendrierDuRang(rang); k != 0 && PeriodeDansCalendrier(PeriodeChoisie(), k))
            calendrier = k;
    // Exactly one course must come out, since CoursTrace can follow only one. Its number is then
    // read from the record the creation leaves current.
    if (CreerCoursDepuisContexte(contexte, Semaines, calendrier) != 1)
        return false;
    CoursTrace = XiNumeroCourant(TableCoursCourante());
    return CoursTrace != 0;
}

// The course is deleted first, then the selection that still names it is cleared, and the blocks
// of the open grids are refreshed because other grids may show it too.
void TCreationBlocManuelleCoursAnnuel::AbandonnerCoursTrace()
{
    SupprimerCours(CoursTrace);
    if (TGrilleZoom* grille = GrilleZoom()) {
        grille->MasquerSelection();
        grille->FixerCoursSelectionnes({});
        grille->RafraichirGrille();
    }
    for (TCustomGrilleZoom* g : GrillesOuvertes())
        g->RafraichirTousLesBlocs();
    AfficherMasqueCours(true);
}

void TCreationBlocManuelleCoursAnnuel::SignalerTrace(bool apresChangement)
{
    // The sheet shows the drawn course (it was shown empty, the context not holding it yet), and follows
    // its length while it is shown.
    if (!apresChangement || FicheCoursVisible())
        MontrerFicheCours({CoursTrace});
    // The sheet steps aside from the block being drawn.
    TGrilleZoom* grille = GrilleZoom();
    TBloc* bloc = grille != nullptr ? grille->BlocSelection() : nullptr;
    TFicheCours* fiche = FicheCours();
    // The sheet is placed only if both it and the block are visible. The block's corner is
    // converted to screen coordinates for this.
    if (fiche != nullptr && FicheCoursVisible() && bloc != nullptr && bloc->Forme() != nullptr &&
        bloc->Forme()->isVisible())
        fiche->Positionner(QRect(bloc->Forme()->mapToGlobal(QPoint(0, 0)), bloc->Forme()->size()));
}

bool TCreationBlocManuelleCoursAnnuel::ValiderCoursTrace()
{
    TGrilleZoom* grille = GrilleZoom();
    if (grille == nullptr)
        return false;
    // Placing works on the grid's selection and its outcome is not taken from the call: the record
    // is read back to see whether the course is placed. A false result makes Valider delete it.
    grille->PlacerCours();
    TCours c{};
    return LireCours(CoursTrace, c) && CoursEstPlace(c);
}

void InscrireCreationBlocManuelleCours()
{
    VOK_UNITE_INSCRITE();
    auto& creer = CrochetsDeGrilleZoom().CreationBlocManuelleCours;
    // The hook already there is captured before being replaced, so requests for substitutions
    // still reach it. If there was none, they get null.
    creer = [substitution = crochets::Envelopper(creer)](TCustomGrille& grille,
                                                         bool substitutions) -> std::shared_ptr<ICreationBlocManuelle> {
        auto* zoom = dynamic_cast<TGrilleZoom*>(&grille);
        if (zoom == nullptr)
            return nullptr;
        // The exceptional courses of the weekly grids are the absences' own tool.
        if (substitutions)
            return substitution ? substitution(grille, true) : nullptr;
        return std::make_shared<TCreationBlocManuelleCoursAnnuel>(zoom);
    };
}

TFicheAidePlacementCours::TFicheAidePlacementCours()
{
    // The form has no parent, so the destructor deletes it; the panel and its labels are its
    // descendants and go with it.
    FForme = new QWidget();
    FPanel = new QWidget(FForme);
    FPanel->setObjectName(QStringLiteral("PanelAidePlacementCours"));
    int32_t largeur = 300;
    int32_t y = 4;
    for (const auto& [image, titre, explication] :
         {std::tuple{"CoursFixe", "FicAidePlacementCoursPlaceFixe", "FicAidePlacementCoursExplicationsPlaceFixe"},
          std::tuple{"CoursVariable", "FicAidePlacementCoursPlaceVariable",
                     "FicAidePlacementCoursExplicationsPlaceVariable"}}) {
        auto* i = new QLabel(FPanel);
        i->setPixmap(QPixmap::fromImage(ImageRessource(image)));
        i->setGeometry(4, y, 20, 20);
        auto* t = new QLabel(TexteTraduit(titre), FPanel);
        QFont gras = t->font();
        gras.setBold(true);
        t->setFont(gras);
        t->adjustSize();
        t->move(30, y + 2);
        auto* e = new QLabel(TexteTraduit(explication), FPanel);
        // Sized before its right edge is read below: the panel is at least 300 wide and grows to
        // the widest explanation plus 20.
        e->adjustSize();
        e->move(30, y + 22);
        largeur = std::max(largeur, e->geometry().right() + 20);
        // Each entry takes 48 pixels: from 4, the second starts at 52 and the panel ends up 100
        // high.
        y += 48;
    }
    FPanel->resize(largeur, y);
}

TFicheAidePlacementCours::~TFicheAidePlacementCours()
{
    delete FForme;
}
