/*
 * Recomputes, in one pass, the state of the menus, the command buttons and the workgroup strip.
 * AppliquerEtatMenus drives it: a snapshot of the program is built first, the rules turn it into
 * wanted states held by name, and only the differences are written to the menu items. Rules also
 * read states set earlier in the same pass, and fall back on what the menu shows now for a name
 * not yet ruled, so the order of the rule functions and of the lines inside them matters.
 * InscrireEtatMenus plugs the pass into the hooks through which the menu form and the displays
 * start it.
 */
#include "shell/EtatMenus.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxMainMenu.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "controls/edits/Saisies.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "forecast/tables/WinMEF.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/FicheAffPlanning.h"
#include "lists/WinTri.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/Groupes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinEtablissement.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/InfosBase.h"
#include "shell/ArbreMenus.h"
#include "shell/EcranPrincipal.h"
#include "shell/FaitsFenetres.h"
#include "shell/FicMenus.h"
#include "shell/TableDesCommandes.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <QtGui/QClipboard>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

namespace ff = faits_fenetres;

namespace {

// Makes each hook optional: one that nobody set answers with the zero value of its type, false for
// a bool, where calling an empty std::function would throw.
template <class R, class... A>
R Lire(const std::function<R(A...)>& crochet, A... arguments)
{
    return crochet ? crochet(arguments...) : R{};
}

// Only the last extension counts, whatever its case: "Base.ARCH" matches, "base.arch.bak" does
// not, and a file named just ".arch" has no extension at all. The lambda takes an unsigned char
// because tolower is undefined for negative values, which accented letters can give.
bool FinitParArch(const std::string& nom)
{
    std::string extension = std::filesystem::path(nom).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".arch";
}

// The establishments in record order, each as its sub-menu entry shows it.
std::vector<TEtablissementMenu> ListeEtablissements()
{
    // The numbers are gathered first and the labels read after the sort, so the menu follows the
    // record numbers and not the order in which the walk met them.
    std::vector<uint32_t> numeros;
    ParcourirEtablissements(0, [&] {
        numeros.push_back(EtablissementCourant());
        return false;
    });
    std::sort(numeros.begin(), numeros.end());
    std::vector<TEtablissementMenu> liste;
    for (const uint32_t n : numeros)
        liste.push_back({n, LibelleGenreDeEtablissement(n) + " " + NomEtablissement(n) + " - " +
                                ChampTexteEtablissement(n)});
    return liste;
}

// A course of the base, taught, in the displayed weeks and extracted, that the optimisations can move.
bool ExisteCoursAOptimiser()
{
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return false;
    // The search and the walk below move the table's current record and overwrite its fields, so
    // the position is guarded until the function returns.
    XiPositionGuard garde(h);
    *h = TCours{};
    // The record serves as the search key: blanked, then given the status and the two flags
    // wanted. With both sort values close to the lowest integer, the search lands on the first
    // course of that group in the sort index.
    h->StatutCours = StatutCours::Enseignement;
    h->DansDomaine = 1;
    h->EstExtrait = 1;
    h->ValeurTri1 = -INT32_MAX;
    h->ValeurTri2 = -INT32_MAX;
    const uint32_t position = XiChercher(h, IndexCours::Tri);
    // A position beyond the number of records means that nothing sorts at or after the key, so no
    // course matches.
    if (position > XiNombreArticles(h) || !XiAllerALaPosition(h, IndexCours::Tri, position))
        return false;
    do {
        // The index keeps equal status and flags together, so the first record that differs ends
        // the group and the answer is false.
        if (h->StatutCours != StatutCours::Enseignement || !h->DansDomaine || !h->EstExtrait)
            return false;
        if (h->StatutCours != StatutCours::ConseilDeClasse)
            return true;
    } while (XiSuivant(h, IndexCours::Tri));
    return false;
}

// Fills the selection part of the snapshot. The count and the "something is selected" flag come
// straight from the hook and stay valid without a course table; what depends on the courses
// themselves needs their records.
void LireSelectionCours(TContexteMiseAJourMenus& c)
{
    const auto& fiche = CrochetsDeLaFicheMenus();
    const std::vector<uint32_t> selection = fiche.SelectionCours ? fiche.SelectionCours() : std::vector<uint32_t>{};
    c.NombreCoursSelectionnes = static_cast<int32_t>(selection.size());
    c.CoursSelectionnes = !selection.empty();
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return;
    XiPositionGuard garde(h);
    // The walk runs on the Edit menu's displays of courses only, and walks the selection, never the table.
    const bool parcours = c.Genre == 7 || ((c.GenreAvecEmploi || c.GenreEleves) && (c.Zoom || c.CoursRessource)) ||
                          c.Planning;
    // A course counts as placed when its place is below this value, read once before the loop.
    const uint32_t nonPlace = NONPLACE();
    const TypeDomaineHebdomadaire semaines = cadre::SemainesSelectionnees();
    std::vector<TCoursDeLaSelection> parcourus;
    for (const uint32_t ident : selection) {
        // The selection holds identifiers, which are turned into record numbers here. One that no
        // longer leads to a readable record is skipped, though it still counts in
        // NombreCoursSelectionnes.
        const uint32_t numero = CoursDIdent(ident);
        if (numero == 0 || !XiLireArticle(h, numero))
            continue;
        if (parcours) {
            // The two period questions below take no argument and answer for the record just read,
            // so they must come after XiLireArticle.
            TCoursDeLaSelection cours;
            cours.StatutCours = h->StatutCours;
            cours.Parente = h->Parente;
            cours.Calendrier = h->Calendrier;
            cours.Place = h->Place < nonPlace;
            cours.Retenu = ff::CoursRetenuDansPeriode();
            cours.TouchantSemainesCalendrier = ff::CoursTouchantSemainesCalendrier();
            // Resources are counted for simple courses only. ParcourirSelectionCours already sets
            // APreciser for the other kinds, so their count would change nothing.
            cours.AvecProfesseur = cours.Parente == ParenteCours::Simple &&
                                   NombreRessourcesDeGenreDuCoursCourant(2, semaines) > 0;
            parcourus.push_back(cours);
        }
        if (h->Parente == ParenteCours::Fils)
            c.SelectionCoursFils = true;
        // Details are kept for a selection of exactly one course. If its record could not be read,
        // Lu stays false and the rule for the step by step solution does not look at the other
        // fields.
        if (selection.size() == 1) {
            c.CoursSelectionne.Lu = true;
            c.CoursSelectionne.Statut = h->StatutCours;
            c.CoursSelectionne.Etat = h->Etat;
            c.CoursSelectionne.ModeRepartition = h->ModeRepartition;
            c.CoursSelectionne.Parente = h->Parente;
        }
    }
    if (parcours)
        ParcourirSelectionCours(c, parcourus);
}

// The items of the Options menu whose check follows their parameter object.
constexpr const char* ElementsParametres[] = {
    "CmdIdentiteEtablissement", "CmdLogoEtab",    "CmdMiJournee",     "CmdCalendrier",
    "CmdPeriodes",              "CmdDemipension", "CmdInterclasses",  "CmdSitesdistants",
    "CmdAlternances",           "CmdPonderations", "CmdDisciplines",  "CmdLibellesCours",
    "CmdGenerales",             "CmdSauvegardeEtArchivage", "CmdPublicationHTML", "CmdRessources",
    "CmdPlacementCoursManuel",  "CmdPlacementCoursAuto", "CmdPreferenceCouleurs", "Matires1",
    "Professeurs1",             "Classes1"};
// Shown only when their object is.
constexpr const char* ElementsParametresVisibles[] = {"CmdNiveaux", "CmdModalites", "CmdAbsence", "Eleve1"};

std::string TexteDeCle(const char* cle)
{
    return TraduireCle(cle);
}

// The design caption of an item that has no key.
std::string TexteDeConception(const char* nom)
{
    // Falls back in steps: the translated key if the item has one, else its literal text, else an
    // empty string, which is also the answer for an unknown name.
    const TDefinitionElementMenu* d = DefinitionElementMenu(nom);
    if (d == nullptr)
        return {};
    if (d->Cle != nullptr)
        return TraduireCle(d->Cle);
    return d->Texte != nullptr ? d->Texte : "";
}

// Gives one entry per establishment, whose tag is its record number, then an optional last entry
// with a tag of its own. When Etablissements2() is false the list is empty, even if a last entry
// was asked for, and an empty list makes AppliquerSousMenu remove the drop-down.
std::vector<TEntreeSousMenu> EntreesEtablissements(const TContexteMiseAJourMenus& c, const char* cleDerniere,
                                                   int32_t tagDernier)
{
    std::vector<TEntreeSousMenu> entrees;
    if (!c.Etablissements2())
        return entrees;
    for (const TEtablissementMenu& e : c.Etablissements)
        entrees.push_back({e.Libelle, static_cast<int32_t>(e.Numero)});
    if (cleDerniere != nullptr)
        entrees.push_back({TraduireCle(cleDerniere), tagDernier});
    return entrees;
}

void SousMenuSiVisible(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats, const char* nom, bool fusion)
{
    // A hidden item gets no sub-menu state at all, so the drop-down it had before is left as it
    // is. The visibility of the item must therefore be set before this call.
    if (etats.V(nom))
        etats.SousMenu(nom, EntreesEtablissements(c, fusion ? "WinMenusTraitementPour2EtabAvecFusion" : nullptr,
                                                  INT32_MAX));
}

// Whether the clipboard holds text, kept from its change signal: asking the clipboard's owner at every idle
// pass would cost a round trip to another program each time.
bool PressePapierContientTexte()
{
    static QPointer<QClipboard> suivi;
    static bool texte = false;
    QClipboard* pressePapier = QGuiApplication::clipboard();
    if (pressePapier == nullptr)
        return false;
    // The tracked pointer differs on the first call, and again if the clipboard object is ever
    // replaced; only then is a connection made. Without this test each idle pass would add one
    // more.
    if (suivi != pressePapier) {
        suivi = pressePapier;
        // The clipboard is also the context object of the connection, so the lambda, which holds
        // its raw address, is disconnected when it is destroyed.
        QObject::connect(pressePapier, &QClipboard::dataChanged, pressePapier,
                         [pressePapier] { texte = !pressePapier->text().isEmpty(); });
        // The signal reports later changes only, so the text already there is read once now.
        texte = !pressePapier->text().isEmpty();
    }
    return texte;
}

template <class... T>
bool UnVisible(const TEtatsDesMenus& etats, T... noms)
{
    // True as soon as one name is visible. A name without a rule in this pass counts with its
    // present state in the menu.
    return (etats.V(noms) || ...);
}

} // namespace

CrochetsEtatDesMenus& CrochetsDeLEtatDesMenus()
{
    static CrochetsEtatDesMenus crochets;
    return crochets;
}

// ---- snapshot

bool TContexteMiseAJourMenus::EstGroupe(const std::string& groupe) const
{
    // Without a current group nothing matches, not even an empty name. The two tests below keep
    // the same rule for tabs and displays.
    return !IdGroupe.empty() && IdGroupe == groupe;
}

bool TContexteMiseAJourMenus::EstOnglet(const std::string& groupe, const std::string& onglet) const
{
    return !CheminOnglet.empty() && CheminOnglet == TCollectionAffichage::JoindreNoms(groupe, onglet);
}

bool TContexteMiseAJourMenus::EstAffichage(const std::string& groupe, const std::string& onglet,
                                           const std::string& affichage) const
{
    return !CheminAffichage.empty() &&
           CheminAffichage == TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage);
}

// BaseOuverte, Groupe and ExisteCours must already be filled in; the snapshot builder itself calls
// this part way through, just after it has set ExisteCours.
bool TContexteMiseAJourMenus::PlacementPossible() const
{
    return BaseOuverte && ExisteCours && Groupe != GroupeTravail::SERV && Groupe != GroupeTravail::GEP &&
           Groupe != GroupeTravail::ABS && Groupe != GroupeTravail::CONS;
}

// Reduces the courses to flags of two sorts. Those true of the whole selection start true and are
// lowered by the first course that fails; those true of at least one course start false and are
// raised by it. An empty selection leaves them all false, and one placed course beside an unplaced
// one leaves both SelectionPlacee and SelectionNonPlacee false.
void ParcourirSelectionCours(TContexteMiseAJourMenus& c, const std::vector<TCoursDeLaSelection>& cours)
{
    c.SelectionPlacee = !cours.empty();
    c.SelectionNonPlacee = !cours.empty();
    c.Fusionnable = cours.size() > 1;
    c.Pere = c.APreciser = c.Transformable = c.NonFils = false;
    std::set<uint32_t> calendriers;
    for (const TCoursDeLaSelection& s : cours) {
        c.SelectionPlacee = c.SelectionPlacee && s.Place;
        c.SelectionNonPlacee = c.SelectionNonPlacee && !s.Place;
        // The set keeps one copy of each calendar, so its size tells how many different ones the
        // selection spans.
        calendriers.insert(s.Calendrier);
        // A status byte of 0 and a kind outside 1 to 3 leave only the taught course.
        c.Fusionnable = c.Fusionnable && !s.TouchantSemainesCalendrier &&
                        s.StatutCours == StatutCours::Enseignement && s.Parente == ParenteCours::Simple;
        c.Pere = c.Pere || s.Parente == ParenteCours::Pere;
        c.APreciser = c.APreciser || s.Parente != ParenteCours::Simple || s.AvecProfesseur;
        c.Transformable = c.Transformable ||
                          ((s.StatutCours == StatutCours::Enseignement || s.StatutCours == StatutCours::Permanence) &&
                           !s.Retenu && s.Parente == ParenteCours::Simple);
        c.NonFils = c.NonFils || (s.Parente != ParenteCours::Fils && s.StatutCours == StatutCours::Enseignement);
    }
    // Merging needs at least two courses, each of them simple and taught, and one calendar common
    // to all: two courses on calendars 1 and 1 pass, on 1 and 2 they do not.
    c.Fusionnable = c.Fusionnable && calendriers.size() < 2;
    // PeriodeCloturee must be known before this function runs, which is why the builder reads the
    // period before the selection.
    c.Transformable = c.Transformable && !c.PeriodeCloturee;
}

// Gathers in one structure what the rules need, so that they can decide from plain values. The
// order inside counts: several fields are computed from others filled in a few lines above.
TContexteMiseAJourMenus ConstruireContexteMiseAJourMenus(bool baseOuverte)
{
    const CrochetsEtatDesMenus& k = CrochetsDeLEtatDesMenus();
    TContexteMiseAJourMenus c;
    c.BaseOuverte = baseOuverte;
    c.ModeNormal = !ModeConsultation();
    if (TFicheMenus* fiche = FicheMenus()) {
        // The first recent item stands for the whole list: if it is shown, there is something to
        // reopen. Row 0 belongs to the menu of a loaded base, row 1 to the start menu.
        const auto premiere = [](const std::vector<QPointer<TQxMenuItem>>& elements) {
            return !elements.empty() && elements.front() && elements.front()->isVisible();
        };
        c.BasesRecentes = premiere(fiche->ElementsBasesRecentes[0]);
        c.BasesRecentesDebut = premiere(fiche->ElementsBasesRecentes[1]);
    }
    // Without a base the other fields keep their defaults. The start menu rules read only the ones
    // above.
    if (!baseOuverte)
        return c;

    if (const TObjetAffichage* affichage = ff::AffichageCourant()) {
        const std::vector<std::string> parties = TCollectionAffichage::DecouperChemin(affichage->Chemin());
        if (!parties.empty())
            c.IdGroupe = parties[0];
        // The path is filled as deep as it goes. A display of two parts sets the group and the tab
        // but leaves CheminAffichage empty, so every EstAffichage test answers false.
        if (parties.size() >= 2) {
            c.CheminOnglet = TCollectionAffichage::JoindreNoms(parties[0], parties[1]);
            c.IdOnglet = parties[1];
        }
        if (parties.size() >= 3) {
            c.CheminAffichage = affichage->Chemin();
            c.IdAffichage = parties.back();
        }
    }
    c.Groupe = NumeroGroupeDeTravailCourant;
    c.Genre = GenreCourant();
    const auto sel = [](uint8_t genre) { return ff::NombreSelectionnes(genre); };

    c.Zoom = ff::ZoomAffiche();
    c.Planning = PlanningAffiche();
    c.CoursRessource = ff::CoursRessourceAffiche();
    c.ListeRencontres = Lire(k.ListeRencontresAffichee);
    c.GrilleRencontres = Lire(k.GrilleRencontresAffichee);
    c.DesideratasRencontres = Lire(k.DesideratasRencontresAffiches);
    c.TableRencontres = Lire(k.TableRencontresAffichee);
    c.PoidsMatieres = ff::PoidsMatieresAffiches();
    c.RepartitionProfesseurs = ff::RepartitionProfesseursAffichee();
    c.AlignementClasse = Lire(k.AlignementClasseAffiche);
    c.AutresParticipants = ff::AutresParticipantsAffiches();
    c.GrilleAbsenceClasse = ff::GrilleAbsenceClasseAffichee();

    // In the order the handlers expect them.
    c.OngletRencontres = c.EstOnglet("RENC", "RENC");
    c.OngletProfesseursRencontres = c.EstOnglet("RENC", "PROF");
    c.OngletParentsEleves = c.EstOnglet("RENC", "PARELE");
    c.OngletSessionsRencontres = c.EstOnglet("RENC", "SESS");
    c.GenreAvecEmploi = c.Genre == 2 || c.Genre == 3 || c.Genre == 5 || c.Genre == 6;
    c.GenreEleves = c.Genre == 4;
    // The period displayed by the period strip.
    c.AnneeComplete = AnneeComplete();
    c.PeriodeCloturee = PeriodeCloturee();
    // The label is needed for a partial period only; over the full year it stays empty and the
    // captions do not append it.
    if (!c.AnneeComplete)
        c.LibellePeriode = LibellePeriode(PeriodeAffichee());
    // Reads Genre, Zoom, CoursRessource, Planning and PeriodeCloturee from the snapshot, so it has
    // to stay below the lines that set them.
    LireSelectionCours(c);
    c.CoursOuServicesSelectionnes = c.CoursSelectionnes || ff::ServicesPartagesSelectionnes();
    c.ConseilsSelectionnes = ff::ConseilsSelectionnes();
    // The subject weights display has a selection of its own, which replaces that of the subject
    // list while it is shown.
    c.MatieresSelectionnees = c.PoidsMatieres ? ff::LigneSelectionneePoidsMatieres() : sel(1) > 0;
    c.MEFSelectionnes = sel(8) > 0;
    c.GenreAvecSelection = c.Genre != 0 && sel(c.Genre) > 0;
    c.ServicesSelectionnes = sel(9) > 0;
    c.ClassesPrevSelectionnees = Lire(k.ClassesPrevAffichees);
    c.PlanningCours = c.Planning && c.Genre == 7;
    const bool contexteRencontres = Lire(k.RencontresSelectionneesContexte);
    c.LigneDesideratasRencontres = c.DesideratasRencontres && Lire(k.LigneSelectionneeDesideratasRencontres);
    c.LigneListeRencontres = c.ListeRencontres && Lire(k.LigneSelectionneeListeRencontres);
    // Meetings count as selected from four sources: a line of the wishes display, a line of the
    // meeting list, the context of the grid, and in the RENC tab either the list or the context.
    c.RencontresSelectionnees = c.LigneDesideratasRencontres || c.LigneListeRencontres ||
                                (c.GrilleRencontres && contexteRencontres) ||
                                (c.OngletRencontres && (sel(12) > 0 || contexteRencontres));

    // What the Edit menu reads.
    for (uint8_t genre = 0; genre < c.Selections.size(); ++genre)
        c.Selections[genre] = sel(genre);
    c.RencontresContexte = contexteRencontres;
    c.RepartitionEquipe = ff::RepartitionEquipeAffichee();
    c.BilanSession = ff::BilanSessionAffiche();
    c.IndispoProf = ff::IndispoProfAffiche();
    c.CoursGenantSession = ff::CoursGenantSessionAffiche();
    c.IndispoConseil = ff::IndispoConseilAffiche();
    c.PlanningConseil = ff::PlanningConseilAffiche();
    c.GrilleAbsences = ff::GrilleAbsencesAffichee();
    c.Assure = ff::AssureAffiche();
    c.PlanningCoursVide = c.Planning && ff::PlanningCoursVide();
    c.TypeRessourcePlanning = ff::TypeRessourcePlanning();
    // Without the planning shown, the resource kind is the current genre's: the classes tab's Edit menu is
    // titled and customised for classes, not teachers.
    if (!c.Planning && c.GenreAvecEmploi)
        c.TypeRessourcePlanning = c.Genre == 3 ? 2 : c.Genre == 5 ? 1 : c.Genre == 6 ? 4 : 0;
    c.NombreMatieres = NombreDeMatieres();
    // Uses the resource kind as corrected just above. For the classes tab without a planning,
    // genre 3 gives kind 2, so the classes are counted. A kind not listed here leaves the count at
    // its default.
    switch (c.TypeRessourcePlanning) {
    case 0:
        c.NombreRessourcesPlanning = NombreDeProfesseurs();
        break;
    case 1:
        c.NombreRessourcesPlanning = groupes::NombreDeGroupes();
        break;
    case 2:
        c.NombreRessourcesPlanning = NombreDeClasses();
        break;
    case 4:
        c.NombreRessourcesPlanning = NombreDeSalles();
        break;
    default:
        break;
    }
    c.ToutEstSelectionne = ff::ToutEstSelectionne();
    const auto nonSelectionnes = [](uint8_t genre) { return ff::LignesNonSelectionnees(genre); };
    // These tests ask about unselected lines only when the display or list concerned is there;
    // otherwise the answer is false without a call.
    c.NonSelectionnesPoidsMatieres = c.PoidsMatieres && ff::LignesNonSelectionneesPoidsMatieres();
    c.NonSelectionnesRepartition = c.RepartitionProfesseurs && ff::LignesNonSelectionneesRepartitionProfesseurs();
    c.NonSelectionnesListeGenre = c.Genre != 0 && nonSelectionnes(c.Genre);
    c.Liste13 = ff::ListeExiste(uint8_t{13});
    c.Liste16 = ff::ListeExiste(uint8_t{16});
    c.NonSelectionnesListe13 = c.Liste13 && nonSelectionnes(13);
    c.NonSelectionnesListe16 = c.Liste16 && nonSelectionnes(16);
    c.SelectionListe16 = c.Liste16 && ff::LigneSelectionneeDansListe(uint8_t{16});
    // A negative count is raised to 0 before the cast, since -1 would turn into 4294967295
    // periods.
    c.NombrePeriodes = static_cast<uint32_t>(std::max(NombrePeriodes(), 0));
    // The arguments are written as uint8_t because Lire deduces its types from the hook and from
    // the values alike; a plain 3 would be an int and the call would not compile.
    c.ClasseGenre2 = c.Genre == 3 && Lire(k.ElementSelectionneDeSorte, uint8_t{3}, uint8_t{2});
    c.ClasseAvecParties = c.Genre == 3 && Lire(k.ClasseSelectionneeAvecParties);
    c.GroupeGenre1 = c.Genre == 5 && Lire(k.ElementSelectionneDeSorte, uint8_t{5}, uint8_t{1});
    c.SalleValeur = c.Genre == 6 && Lire(k.SalleSelectionneeMultiple);
    c.SelectionRepartitionProfesseurs = c.RepartitionProfesseurs && ff::LigneSelectionneeRepartitionProfesseurs();
    if (c.RepartitionProfesseurs) {
        c.SelectionRegroupement = ff::LigneSelectionneeRegroupement();
        for (const char* bouton : {"BtnRegrouperPour1Prof", "BtnRepartirSurPlusieursProfs", "BtnEnleverduregroupement",
                                   "BtnLancerAffectation", "BtnValiderAffectation"})
            c.BoutonsRepartition[bouton] = ff::BoutonRepartitionActif(bouton);
    }
    c.RessourceSite = ff::RessourceSite();
    c.LiensFacultatifs = Lire(k.LiensFacultatifs);
    c.AfficherOngletRepartition = PreferencesUtilisateur().AfficherOngletRepartition;


    // With a single establishment the list stays empty.
    if (EstMultiEtablissement())
        c.Etablissements = ListeEtablissements();
    c.GestionLogiciel = OptionPremierEtablissement();
    c.Eleves = NombreDEleves() > 0;
    c.UnEtablissementGEP = EstBaseGEPMonoEtablissement();
    c.EnseignantsGEP = NombreDeProfesseurs() > 2 && NombreProfesseursGEP() > 0 &&
                       NombreRelationsProfesseurProfesseurGEP() > 0;

    const TFichier& fichier = EntreeFichierBase(0);
    c.BaseModifiee = fichier.Modifie();
    c.FichierArchive = FinitParArch(fichier.NomFichier());
    c.ImpressionPossible = k.ImpressionPossible && k.ImpressionPossible(1);
    c.ImpressionSpecialePossible = Lire(k.ImpressionSpecialePossible);
    c.PressePapierTexte = PressePapierContientTexte();
    c.PublipostageCourrier = ff::PublipostageCourrierPossible();
    c.PublipostageSMS = ff::PublipostageSMSPossible();

    TCours* cours = TableCoursCourante();
    // A missing table and an empty one give the same answer, and PlacementPossible reads it three
    // lines below.
    c.ExisteCours = cours != nullptr && XiNombreArticles(cours) > 0;
    c.SessionConseil = ff::SessionConseil();
    c.ConseilsAResoudre = c.SessionConseil && ff::ConseilsAResoudre();
    // The search through the course table is made only when placement is possible at all, which
    // spares it on the other workgroups at each pass.
    c.ExisteCoursAOptimiser = c.PlacementPossible() && ExisteCoursAOptimiser();
    c.SelectionRetenueDansPeriode = ff::SelectionRetenueDansPeriode();
    c.BlocPlanningDeplace = c.Planning && ff::BlocPlanningDeplace();
    c.BlocZoomDeplace = c.Zoom && ff::BlocZoomDeplace();
    if (c.Zoom)
        c.LibelleBoutonCoursGenants = ff::LibelleBoutonCoursGenants();
    c.ModificationMultiCalculEnAttente = ff::ModificationMultiCalculEnAttente();

    // Called before the parameters are read one by one below. Its result tells ReglesOptions
    // whether the visibility of the parameter items has to be decided again.
    c.ParametresChanges = ff::MettreAJourGroupesParametres();
    // Stores both answers under the item's name. ReglesOptions treats a name absent from these
    // maps as false, so an item added to its rules must be registered here too.
    const auto parametre = [&](const char* nom) {
        c.ParametresCourants[nom] = ff::ParametreCourant(nom);
        c.ParametresVisibles[nom] = ff::ParametreVisible(nom);
    };
    for (const char* nom : ElementsParametres)
        parametre(nom);
    for (const char* nom : ElementsParametresVisibles)
        parametre(nom);
    parametre("CmdHoraires");
    parametre("CmdPlacementRencontre");
    c.HorairesPourImpression = ff::HorairesPourImpression();

    // The Extract and Locks menus.
    c.Calendriers = NombreCalendriers() > 0;
    c.PlanningCoursMatieres = c.Planning && ff::PlanningCoursMatieres();
    c.SaisieEnCours = EntreeEnCours();
    c.RencontresListees = c.Genre == 12 && !c.TableRencontres && ff::ListeAvecLignes(uint8_t{12});
    c.SessionRencontre = Lire(k.SessionRencontre);
    c.ListeExtraite = ff::ListeExtraite();
    c.PreparationService = Lire(k.PreparationServiceAffichee);
    c.SelectionDepuisGrille = ff::SelectionDepuisGrille();
    c.ConseilsDeSessionDistincts = c.SessionConseil && ff::ConseilsDeSessionDistincts();
    const TypeInfosBase& infos = InfosBase(0);
    c.Interclasses = infos.RecreationMatin || infos.RecreationApresMidi;
    c.NomsFamilles = infos.NomsFamilles;
    const auto& fiche = CrochetsDeLaFicheMenus();
    c.MEFGestion = Lire(fiche.MEFDuLogicielDeGestion);
    c.NomLogicielGestion = fiche.NomLogicielGestion ? fiche.NomLogicielGestion() : std::string("GEP");
    c.ExisteMEF = c.MEFGestion ? NombreMEFGEP() > 0 : ff::ExisteMEF();
    // True when the selected weeks are exactly 1 to 52; a selection short of one week is already
    // not the year.
    c.SemainesAnnee = cadre::SemainesSelectionnees() == TypeDomaineHebdomadaire::DeA(1, 52);

    // The course items of the Edit menu.
    c.CoursHorsPortee = ff::SelectionHorsPortee();
    c.DuplicationPermise = ff::DuplicationPermise();
    c.SuppressionPermise = ff::SuppressionPermise();
    c.SelectionSansSemaineDisponible = ff::SelectionSansSemaineDisponible();
    c.GroupeNomme = c.CoursSelectionnes && ff::SelectionGroupeNomme();
    c.GroupeNommable = c.CoursSelectionnes && ff::SelectionGroupeNommable();
    c.RessourcesIncompatibles = (c.Genre == 3 || c.Genre == 5) && Lire(k.RessourcesSelectionneesIncompatibles);
    c.ListeCours = ff::ListeExiste(uint8_t{7});
    c.NonSelectionnesListeCours = c.ListeCours && ff::LignesNonSelectionnees(uint8_t{7});
    // The function is called on the spot so that its guard lives just for the search and the table
    // is back in position for the lines that follow. Without a table or a break in the day, it is
    // not entered.
    c.CoursInterclasses = cours != nullptr && c.Interclasses && [cours] {
        XiPositionGuard position(cours);
        return ChercherPremierCoursSelonEtat(true) != 0;
    }();
    c.PlusieursCalendriers = NombreCalendriers() > 1;
    c.SemainesCalendrierRang0 = !SemainesDesCalendriers(0).EstVide();
    c.SalleDansGroupe = c.Genre == 6 && Lire(k.SalleSelectionneeDansGroupe);
    // The tests are asked only while the class alignment is shown, and an unset hook gives false
    // for each name. At other times the map stays empty.
    if (c.AlignementClasse)
        for (const char* test :
             {"Services", "ServicesAlignables", "ProfesseursSelectionnes", "AlignementsSelectionnes", "AucunNiveau",
              "ChoixManuel"})
            c.TestsAlignement[test] = k.TestAlignement && k.TestAlignement(test);
    if (c.AlignementClasse && k.OrdresMatieresAlignement)
        c.OrdresMatieresAlignement = k.OrdresMatieresAlignement();
    return c;
}

// ---- states of one pass

bool TEtatsDesMenus::V(const std::string& nom) const
{
    // A state decided in this pass wins over the one the menu shows. With neither a rule nor a
    // callback the item counts as hidden. This fallback lets a rule depend on an item that is
    // ruled later or not at all.
    if (const TEtatElement* e = Element(nom); e != nullptr && e->Visible)
        return *e->Visible;
    return VisibleAvant && VisibleAvant(nom);
}

bool TEtatsDesMenus::E(const std::string& nom) const
{
    if (const TEtatElement* e = Element(nom); e != nullptr && e->Actif)
        return *e->Actif;
    // Same fallback for the enabled state: the rules can combine an item nobody has ruled yet,
    // with the value the last pass left in the menu.
    return ActifAvant && ActifAvant(nom);
}

// Null means that no rule has touched this name in the pass, which differs from an item ruled
// hidden or disabled.
const TEtatElement* TEtatsDesMenus::Element(const std::string& nom) const
{
    const auto it = FElements.find(nom);
    return it == FElements.end() ? nullptr : &it->second;
}

std::string LibelleAvecPeriode(const TContexteMiseAJourMenus& contexte, const char* cle)
{
    std::string texte = TexteDeCle(cle);
    // For a period labelled "T1" the caption becomes the text followed by " ( T1 ) ", trailing
    // space included; for the full year it is the bare text.
    if (!contexte.AnneeComplete)
        texte += " ( " + contexte.LibellePeriode + " ) ";
    return texte;
}

// ---- rules

void ReglesMenuDebut(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    for (const char* nom : {"Fichier1", "Chargerunebase1", "Rechercherunebase", "Quitter1", "Recuprerunebasecompacte1",
                            "Assistance1", "TelechargerUneMiseAJour1"})
        etats.V(nom, true);
    // The items that create, convert or transfer a base leave the menu in consultation mode, while
    // loading and searching for one stay available.
    for (const char* nom : {"Nouvellebase1", "Convertirunebase2", "N16", "Archiveretcompacterunebase1", "N12",
                            "ParametresConnexion1", "EnvoiBaseAssistance1", "ConstruireBaseDepuisGEP1", "GEP3",
                            "STSWEB"})
        etats.V(nom, c.ModeNormal);
    etats.V("RouvrirUneBaseDebut", c.BasesRecentesDebut);
    // The viewer item is ruled only while its heading shows; under a hidden heading it keeps its
    // last state.
    if (etats.V("STSWEB"))
        etats.V("STSWEBVisualiser", false);
    etats.V("ConstruireUneBaseDepuisPROSEC1", false);
}

// Rules the File menu from top to bottom. Many items copy the state of a neighbour written just
// before, and the two headings at the end are derived from their children, so lines cannot be
// moved freely.
void ReglesMenuFichier(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const bool N = c.ModeNormal;
    for (const char* nom : {"FileMenu", "CmdChargerBase", "CmdRechercherBase", "LireuneArchive1", "Trait4Fichier",
                            "CmdQuitter"})
        etats.V(nom, true);
    for (const char* nom : {"CmdNouvelleBase", "CmdConvertirunebase", "Trait1Fichier", "CmdCreerDepuisGEP",
                            "STSWEBTitre", "CmdEnregistrerSous", "Enregistrerunearchive1", "Trait2Fichier",
                            "CmdExporterVersCharlemagne"})
        etats.V(nom, N);
    etats.V("RouvrirUneBase", c.BasesRecentes);
    etats.V("CmdFusionnerAvec", N);
    etats.E("CmdFusionnerAvec", etats.V("CmdFusionnerAvec"));
    for (const char* nom : {"CmdChargerNomenclature", "CmdCreerDepuisPROSEC", "CmdImporterDonneesPROSEC",
                            "CmdPreparerBasePourSolvaneAv5", "CmdExporterVersCLOEE"})
        etats.V(nom, false);
    etats.V("CmdExporterVersPROSEC", false);
    etats.E("CmdExporterVersPROSEC", false);
    etats.V("CmdEnregistrer", N);
    // Saving needs three things at once: edit mode, a modified base, and a file that is not an
    // archive. The tool bar button applies the last two in EtatBoutons.
    etats.E("CmdEnregistrer", N && c.BaseModifiee && !c.FichierArchive);
    etats.V("CmdImporterASCII", N);
    etats.E("CmdImporterASCII", etats.V("CmdImporterASCII"));
    etats.V("CmdImporterPressePapier", etats.V("CmdImporterASCII"));
    // The clipboard import follows the text import and also needs text on the clipboard, so it can
    // be visible yet greyed.
    etats.E("CmdImporterPressePapier", etats.E("CmdImporterASCII") && c.PressePapierTexte);
    etats.V("CmdExporterASCII", N);
    etats.E("CmdExporterASCII", N);
    etats.V("CmdExporterVersVS589", etats.V("CmdExporterASCII"));
    etats.E("CmdExporterVersVS589", etats.E("CmdExporterASCII"));
    etats.E("CmdImprimer1", c.ImpressionPossible);
    etats.E("Imprimerleformatspcial1", c.ImpressionSpecialePossible);
    etats.V("Imprimerleformatspcial1", c.Genre == 2);

    // The HTML publication: the timetables of a resource, the class absence grid, the councils' planning.
    const bool emploi = c.EstAffichage("VOK", "PROF", "VOK") || c.EstAffichage("VOK", "CLA", "VOK") ||
                        c.EstAffichage("VOK", "ELEVE", "VOK") || c.EstAffichage("VOK", "SALLE", "VOK");
    const bool absencesVok = c.EstGroupe("VOK") && c.GrilleAbsenceClasse &&
                             !c.EstAffichage("VOK", "GROUPE", "VOK") && !c.EstAffichage("VOK", "GROUPE", "VOKACTUALISE");
    // The three sources are alternatives, but each needs edit mode. A class absence grid in the
    // VOK group counts except in two displays of the group tab; in the ABS group it always does.
    const bool publication = N && (emploi || absencesVok || c.EstAffichage("CONS", "CONS", "PLANNING") ||
                                   (c.Groupe == GroupeTravail::ABS && c.GrilleAbsenceClasse));
    etats.V("CmdPublicationHTML1", publication);
    etats.V("CmdGenerationPagesHTML", etats.V("CmdPublicationHTML1"));
    etats.V("CmdGererPagesHTML", etats.V("CmdPublicationHTML1"));
    etats.V("CmdMajSMS", N);
    etats.V("CmdParametresConnexion", N);
    etats.V("EnvoiBaseAssistance2", N);
    etats.V("Assistance2", true);
    etats.V("CmdTelechargerUneMiseAjour", true);

    // The exchanges. Those of STS-Web only while their heading shows.
    if (etats.V("STSWEBTitre")) {
        // Under a hidden heading none of these items is ruled, and they keep the state of an
        // earlier pass.
        etats.V("STSWEBConstruireBase", N);
        // The viewer of the exchange files: reached from the base's STS-Web menu.
        etats.V("STSWEBVisualiserXML", N);
        etats.V("STSWEBImporter2Base",
                N && c.GestionLogiciel == 2 && !c.Etablissements2() && c.UnEtablissementGEP);
        etats.V("CmdImportSTSVSProf", c.GestionLogiciel == 2 && N);
        etats.V("CmdImporterElevesSTSWEB", N);
        etats.E("CmdImporterElevesSTSWEB", etats.V("CmdImporterElevesSTSWEB"));
        // The caption depends on whether the base already has pupils: with some, the item offers
        // to import the new ones, and the update item below becomes visible as well.
        etats.Libelle("CmdImporterElevesSTSWEB", TexteDeCle(c.Eleves ? "WinMenusImporterLesNouveauxElevesSTSWEB"
                                                                     : "WinMenusImporterElevesSTSWEB"));
        etats.V("CmdMettreAJourDonneesElevesSTSWEB", etats.V("CmdImporterElevesSTSWEB") && c.Eleves);
        etats.E("CmdMettreAJourDonneesElevesSTSWEB", etats.E("CmdImporterElevesSTSWEB"));
        etats.V("STSWEBEtablirCorrespondances", N);
        SousMenuSiVisible(c, etats, "STSWEBEtablirCorrespondances", true);
        etats.V("ExporteraveclassistantSTSWEB", N && c.GestionLogiciel == 2);
        SousMenuSiVisible(c, etats, "ExporteraveclassistantSTSWEB", false);
        etats.V("ExportersanslassistantSTSWEB", etats.V("ExporteraveclassistantSTSWEB"));
        SousMenuSiVisible(c, etats, "ExportersanslassistantSTSWEB", false);
    }
    etats.Libelle("CmdPreparerBasePourSolvane", TexteDeCle("FicMenusPreparerPourSolvane"));
    etats.V("CmdPreparerBasePourSolvane", N);
    etats.E("CmdPreparerBasePourSolvane", etats.V("CmdPreparerBasePourSolvane"));
    // The last entry carries the tag -1, which cannot be confused with a record number, so the
    // command can tell "all establishments" from a single one.
    if (etats.V("CmdPreparerBasePourSolvane"))
        etats.SousMenu("CmdPreparerBasePourSolvane", EntreesEtablissements(c, "WinMenusTousLesEtablissements", -1));
    // GestionLogiciel splits the exchanges: 2 opens several STS-Web items above, 1 opens the
    // exports with and without assistant below, and both 0 and 1 allow this import.
    etats.V("CmdImporterDonneesGEP", N && (c.GestionLogiciel == 0 || c.GestionLogiciel == 1));
    SousMenuSiVisible(c, etats, "CmdImporterDonneesGEP", false);
    etats.V("CmdImporter2BaseGEP", N && c.GestionLogiciel == 1 && !c.Etablissements2() && c.UnEtablissementGEP);
    etats.V("CmdExporterAvecAssistant", N && c.GestionLogiciel == 1);
    etats.V("CmdExporterSansAssistant", N && c.GestionLogiciel == 1);
    // Both export items have the same condition, so one test is enough to fill the two drop-downs.
    if (etats.V("CmdExporterAvecAssistant")) {
        SousMenuSiVisible(c, etats, "CmdExporterAvecAssistant", false);
        etats.SousMenu("CmdExporterSansAssistant", EntreesEtablissements(c, nullptr, 0));
    }
    etats.V("MettrejourlesdonnesenseignantsVS1", N && c.GestionLogiciel != 2 && c.EnseignantsGEP);
    etats.E("MettrejourlesdonnesenseignantsVS1", etats.V("MettrejourlesdonnesenseignantsVS1"));
    SousMenuSiVisible(c, etats, "MettrejourlesdonnesenseignantsVS1", false);
    etats.Libelle("CmdImporterNouveauxElevesGEP",
                  TexteDeCle(c.Eleves ? "WinMenusImporterLesNouveauxEleves" : "WinMenusImporterEleves"));
    etats.V("CmdImporterNouveauxElevesGEP", N);
    etats.E("CmdImporterNouveauxElevesGEP", etats.V("CmdImporterNouveauxElevesGEP"));
    SousMenuSiVisible(c, etats, "CmdImporterNouveauxElevesGEP", false);
    etats.V("CmdMAJElevesGEP", etats.V("CmdImporterNouveauxElevesGEP") && c.Eleves);
    etats.E("CmdMAJElevesGEP", etats.E("CmdImporterNouveauxElevesGEP"));
    SousMenuSiVisible(c, etats, "CmdMAJElevesGEP", false);

    // The headings after their children.
    etats.V("GEP", UnVisible(etats, "CmdCreerDepuisGEP", "CmdCreerDepuisPROSEC", "MettrejourlesdonnesenseignantsVS1",
                             "CmdImporterNouveauxElevesGEP", "CmdMAJElevesGEP", "CmdImporterDonneesGEP",
                             "CmdImporterDonneesPROSEC", "CmdExporterAvecAssistant", "CmdExporterSansAssistant",
                             "CmdExporterVersPROSEC"));
    // Counts the visible children, so the heading goes when none is left. Its children must have
    // been ruled first, or their state of the last pass would decide.
    etats.V("ImportExport1", UnVisible(etats, "CmdImporterASCII", "CmdImporterDonneesPROSEC",
                                       "CmdPreparerBasePourSolvane", "CmdExporterVersVS589", "CmdExporterVersPROSEC",
                                       "CmdExporterVersCLOEE", "CmdExporterASCII"));
}

// Rules the placement and solver menus in three stages: the items, then the two menus from the
// state of their items, then the captions. The second stage would work on old states if it came
// first.
void ReglesPlacement(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    const int32_t W = c.Groupe;
    const bool N = c.ModeNormal;
    const bool possible = c.PlacementPossible();
    const bool prepare = possible || (W == GroupeTravail::CONS && c.SessionConseil);
    const bool resoluble = W == GroupeTravail::CONS && c.SessionConseil && c.ConseilsAResoudre;
    const bool libre = !c.PeriodeCloturee;
    const bool ni7ni8 = W != GroupeTravail::CONS && W != GroupeTravail::RENC;
    // Neither the repartition tab, nor the course-start display, nor the class absence grid.
    const bool affichageAvecCalcul = !c.EstOnglet("VOK", "REPAR") && !c.EstAffichage("VOK", "PROF", "ETATDEBUTCOURS") &&
                                     !c.GrilleAbsenceClasse;

    etats.V("Placement", N);
    // The closed period blocks only the ordinary calculation. In the VOK group with courses,
    // closing the period disables the item; in the CONS group with a session, possible is false,
    // so the item stays enabled whatever the period.
    etats.E("Lanceruncalcul1", prepare && !(possible && c.PeriodeCloturee));
    etats.V("Lanceruncalcul1", !c.OngletProfesseursRencontres && !c.OngletParentsEleves);
    for (const char* nom : {"CmdLancermultcalcul", "Rsultats1"}) {
        etats.E(nom, possible && libre);
        etats.V(nom, ni7ni8);
    }
    etats.V("CmdNouveauDiagnosticBase", ni7ni8);
    etats.V("Resoluteur", N);
    etats.V("CmdResoudreCoursEnEchec", true);
    // Each group has its own condition: meetings always allow it, councils need a session with
    // councils to solve, and the others need a period that is not closed.
    etats.E("CmdResoudreCoursEnEchec", W == GroupeTravail::RENC ? true
                                       : W == GroupeTravail::CONS ? resoluble
                                                                  : libre);
    etats.V("CmdTrouverunesolution", ni7ni8);
    // Step by step: exactly one course, taught or a study hall, failed, independent, not held for the period.
    const auto& cours = c.CoursSelectionne;
    const bool affichageCours = c.Genre == 7 || (c.GenreAvecEmploi && (c.CoursRessource || c.Zoom));
    // Lu is part of the condition because the course details are filled in only when a single
    // course was read; without it the defaults would be tested.
    etats.E("CmdTrouverunesolution", affichageCours && c.NombreCoursSelectionnes == 1 && cours.Lu &&
                                         (cours.Statut == StatutCours::Enseignement ||
                                          cours.Statut == StatutCours::Permanence) &&
                                         cours.ModeRepartition != 5 && cours.Etat == EtatCours::EnEchec &&
                                         cours.Parente == ParenteCours::Simple && !c.SelectionRetenueDansPeriode);
    etats.V("CmdPlacerAmenager", ni7ni8);
    // The planning is tested before the zoom, and a moved block in the one shown is required. With
    // neither shown there is nothing to place.
    etats.E("CmdPlacerAmenager", !c.PeriodeCloturee && (c.Planning   ? c.BlocPlanningDeplace
                                                        : c.Zoom     ? c.BlocZoomDeplace
                                                                     : false));
    etats.V("CmdMontrerCoursGenants", false);
    // Outside the zoom no enabled state is written here, so the Placement test below reads the
    // value the item already has.
    if (c.Zoom)
        etats.E("CmdMontrerCoursGenants", false);
    for (const char* nom : {"CmdOptimiserVok1", "CmdOptimiserVok2"}) {
        etats.V(nom, possible);
        etats.E(nom, possible && c.ExisteCoursAOptimiser);
    }
    etats.V("CmdOptimiserPermanences", possible);
    etats.E("CmdOptimiserPermanences", possible);
    // After its items, so that it reads their states of this pass.
    etats.V("Optimiser", N);
    // The menu needs one usable item, but also the VOK group and a display that takes part in
    // calculations, so its items can be enabled while the menu itself is greyed.
    etats.E("Optimiser", W == GroupeTravail::VOK && affichageAvecCalcul &&
                             (etats.E("CmdOptimiserVok1") || etats.E("CmdOptimiserVok2") ||
                              etats.E("CmdOptimiserPermanences")));
    for (const char* nom : {"TraitLancerCalcul", "TraitPlacerAmenager"})
        etats.V(nom, W != GroupeTravail::CONS);

    // The menus themselves; the lock and manual placement items hold their states of the previous pass.
    bool placement = false;
    // For meetings the kind of display decides, not the items.
    if (W == GroupeTravail::RENC) {
        placement = c.GrilleRencontres || c.ListeRencontres || (c.OngletRencontres && !c.TableRencontres);
    } else if ((W == GroupeTravail::VOK || W == GroupeTravail::CONS) && affichageAvecCalcul) {
        // One enabled item is enough to open the menu.
        for (const char* nom : {"Lanceruncalcul1", "CmdLancermultcalcul", "Rsultats1", "CmdNouveauDiagnosticBase",
                                "CmdDepositionner", "CmdDepositionnerResPlanning", "CmdPlacerAmenager",
                                "CmdPlacementManuel", "CmdMontrerCoursGenants"})
            placement = placement || etats.E(nom);
    }
    etats.E("Placement", placement);
    bool resoluteur = false;
    // For meetings the solver menu opens and closes with the placement menu, whose state was
    // written just above.
    if (W == GroupeTravail::RENC)
        resoluteur = etats.E("Placement");
    else if (W == GroupeTravail::VOK || W == GroupeTravail::CONS)
        resoluteur =
            affichageAvecCalcul && (etats.E("CmdResoudreCoursEnEchec") || etats.E("CmdTrouverunesolution"));
    etats.E("Resoluteur", resoluteur);

    // Captions, rebuilt from their keys at each pass.
    const bool horsConseils = W != GroupeTravail::CONS;
    const std::pair<const char*, const char*> periode[] = {
        {"Lanceruncalcul1", "FicMenusMenuLancerCalcul"},
        {"CmdLancermultcalcul", "FicMenusMenuLancerMultiCalculs"},
        {"CmdPlacerAmenager", "FicMenusMenuPlacerAmenager"},
        {"CmdDepositionner", "FicMenusMenuDepositionner"},
        {"CmdDepositionnerResPlanning", "FicMenusMenuDeposiCoursSelectionnes"},
        {"CmdOptimiserVok1", "FicMenusMenuOptimiserVokProfs"},
        {"CmdOptimiserVok2", "FicMenusMenuOptimiserVokClasses"},
        {"CmdOptimiserPermanences", "FicMenusMenuOptimiserPermanences"},
    };
    // Each caption is rebuilt from its key and not from the present text; appending to the latter
    // would add the period again at every pass.
    for (const auto& [nom, cle] : periode)
        etats.Libelle(nom, LibelleAvecPeriode(c, cle));
    // In the councils group these two captions are shown without the period.
    for (const auto& [nom, cle] : {std::pair{"CmdResoudreCoursEnEchec", "FicMenusMenuResoudreEchecs"},
                                   std::pair{"CmdTrouverunesolution", "FicMenusMenuTrouverSolution"}})
        etats.Libelle(nom, horsConseils ? LibelleAvecPeriode(c, cle) : TexteDeCle(cle));
    // In the zoom the item repeats the caption of the zoom's own button when that is known, so
    // both read alike; otherwise the key's text is used. The period is appended in either case.
    std::string genants = c.Zoom && !c.LibelleBoutonCoursGenants.empty() ? c.LibelleBoutonCoursGenants
                                                                        : TexteDeCle("FicMenusMenuMontrerCoursGenants");
    if (!c.AnneeComplete)
        genants += " ( " + c.LibellePeriode + " ) ";
    etats.Libelle("CmdMontrerCoursGenants", genants);
    std::string diagnostic = TexteDeConception("CmdNouveauDiagnosticBase");
    if (!c.AnneeComplete)
        diagnostic += " ( " + c.LibellePeriode + " )";
    etats.Libelle("CmdNouveauDiagnosticBase", diagnostic);
}

void ReglesOptions(const TContexteMiseAJourMenus& c, TEtatsDesMenus& etats)
{
    // Looks the name up without inserting it; a parameter that was not registered in the snapshot
    // counts as not current.
    const auto courant = [&c](const char* nom) {
        const auto it = c.ParametresCourants.find(nom);
        return it != c.ParametresCourants.end() && it->second;
    };
    for (const char* nom : ElementsParametres)
        etats.C(nom, courant(nom));
    // Two items share one parameter object, and HorairesPourImpression tells which of them stands
    // for it. At most one of the two is checked.
    etats.C("CmdHoraires", courant("CmdHoraires") && !c.HorairesPourImpression);
    etats.C("CmdHorairesImpression", courant("CmdHoraires") && c.HorairesPourImpression);
    // While the parameter groups have not changed, these items are left out of the pass and keep
    // both their visibility and their check.
    if (c.ParametresChanges) {
        for (const char* nom : ElementsParametresVisibles) {
            const auto it = c.ParametresVisibles.find(nom);
            etats.V(nom, it != c.ParametresVisibles.end() && it->second);
        }
        etats.V("CmdPlacementRencontre", true);
        // Runs after the visibility has been written, because a hidden item must not stay checked.
        for (const char* nom : ElementsParametresVisibles)
            etats.C(nom, etats.V(nom) && courant(nom));
        etats.C("CmdPlacementRencontre", courant("CmdPlacementRencontre"));
    }
    etats.V("CmdModeConsult", c.ModeNormal);
    etats.E("CmdModeConsult", c.ModeNormal);
    etats.V("TraitModeConsult", etats.V("CmdModeConsult"));
}

TEtatBoutons EtatBoutons(const TContexteMiseAJourMenus& c)
{
    TEtatBoutons boutons;
    // With no base loaded, the default states are returned. AppliquerBoutons ignores them in that
    // case and shows both mailing buttons.
    if (!c.BaseOuverte)
        return boutons;
    boutons.SaveActif = c.BaseModifiee && !c.FichierArchive;
    boutons.PrintActif = c.ImpressionPossible;
    boutons.CourrierVisible = c.PublipostageCourrier;
    boutons.SMSVisible = c.PublipostageSMS;
    return boutons;
}

// Runs the rule functions in their required order. Without a base only the start menu is ruled.
// With one, each function can read what the earlier ones wrote, so moving a call changes what the
// later ones see.
void CalculerEtatMenus(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats, TEtatBoutons& boutons)
{
    if (!contexte.BaseOuverte) {
        ReglesMenuDebut(contexte, etats);
        boutons = EtatBoutons(contexte);
        return;
    }
    ReglesMenuFichier(contexte, etats);
    ReglesEdition(contexte, etats);
    ReglesProprietesPlacement(contexte, etats);
    ReglesPlacement(contexte, etats);
    ReglesRaccourcisVerrous(contexte, etats);
    ReglesOptions(contexte, etats);
    boutons = EtatBoutons(contexte);
    // The menu's print item takes the value of the print button, so the two always agree.
    etats.E("CmdImprimer1", boutons.PrintActif);
    ReglesMenuEdition(contexte, etats);
    ReglesVerrous(contexte, etats);
    ReglesExtraction(contexte, etats);
}

// ---- applying

void ViderSousMenu(TQxMenuItem* element)
{
    if (element == nullptr || element->SousMenu() == nullptr)
        return;
    // Works on a copy of the list, since each turn removes an action from the menu. The children
    // are deleted here, so no pointer to one may be used afterwards.
    const QList<QAction*> enfants = element->SousMenu()->actions();
    for (QAction* enfant : enfants) {
        element->SousMenu()->removeAction(enfant);
        delete enfant;
    }
    element->RetirerSousMenu();
}

namespace {

void AppliquerSousMenu(TQxMenuItem& element, const std::string& nom, const std::vector<TEntreeSousMenu>& entrees)
{
    // What the drop-down shows now is read back from its items and compared with the wanted
    // entries by caption and tag. The second half of the test catches an attached menu without
    // entries: both lists are then equal, yet the menu still has to be taken off.
    std::vector<TEntreeSousMenu> actuelles;
    if (element.SousMenu() != nullptr)
        for (QAction* action : element.SousMenu()->actions())
            if (auto* enfant = qobject_cast<TQxMenuItem*>(action))
                actuelles.push_back({enfant->text().toStdString(), enfant->Tag});
    // Rebuilt only when it changed, so that an open drop-down is not pulled from under the pointer.
    if (actuelles == entrees && (element.SousMenu() == nullptr) == entrees.empty())
        return;
    // Also runs when no entry is wanted: the loop then adds nothing and the item is left without a
    // drop-down.
    ViderSousMenu(&element);
    for (const TEntreeSousMenu& entree : entrees) {
        TQxMenuItem* enfant = element.Ajouter(QString::fromStdString(entree.Libelle));
        enfant->Tag = entree.Tag;
        // The closure holds its own copy of the parent's name and the address of the child. It
        // belongs to that child, so the address lives as long as the closure. The command runs
        // under the parent's name and finds the chosen entry through the tag.
        enfant->OnClick = [nom, enfant] { TableDesCommandes().Executer(nom, enfant); };
    }
}

void AppliquerBoutons(const TEtatBoutons& boutons, bool baseOuverte)
{
    TEcranPrincipal* ecran = EcranPrincipal();
    if (ecran == nullptr)
        return;
    // Uses isHidden and not isVisible: the latter is false for every button while the window
    // itself is not shown, and would report a change that did not happen.
    const auto montres = [ecran] { return int(!ecran->BtnCourrier->isHidden()) + int(!ecran->BtnSMS->isHidden()); };
    const int avant = montres();
    const auto fixer = [](QWidget* bouton, std::optional<bool> visible, std::optional<bool> actif) {
        // An empty option leaves that property alone. Hidden equal to wanted visible means that
        // the two disagree, so the button is written only when its state changes.
        if (visible && bouton->isHidden() == *visible)
            bouton->setVisible(*visible);
        if (actif && bouton->isEnabled() != *actif)
            bouton->setEnabled(*actif);
    };
    if (baseOuverte) {
        // The button also needs its command to be available, the same condition that greys the
        // menu item at the end of the pass.
        fixer(ecran->SaveBtn, {}, boutons.SaveActif && TableDesCommandes().Disponible("CmdEnregistrer"));
        fixer(ecran->PrintBtn, {}, boutons.PrintActif);
        fixer(ecran->BtnCourrier, boutons.CourrierVisible, boutons.CourrierVisible);
        fixer(ecran->BtnSMS, boutons.SMSVisible, boutons.SMSVisible);
    } else {
        // Without a base both mailing buttons are shown, and their enabled state is not touched.
        fixer(ecran->BtnCourrier, true, {});
        fixer(ecran->BtnSMS, true, {});
    }
    // The panel's width follows the visible buttons, so it is measured again when their number has
    // changed.
    if (montres() != avant)
        RafraichirCommandes();
}

// The tree of workgroups recomputed; a current display that can no longer be reached gives way to the first
// reachable one near it, then the strip takes the tree's new state.
void SuivreGroupesDeTravail(bool baseOuverte)
{
    // A tree that did not change leaves both the current display and the strip as they are.
    if (!ff::MettreAJourArborescence())
        return;
    if (baseOuverte)
        if (const TObjetAffichage* courant = ff::AffichageCourant(); courant != nullptr && !courant->EstAccessible())
            if (const TObjetAffichage* autre = courant->AutreAccessible(); autre != nullptr)
                ff::AfficherAffichageParChemin(autre->Chemin());
    ff::ReconstruireBandeGroupes();
}

} // namespace

namespace {

// A separator hidden below only because nothing is shown between it and the line above.
constexpr const char* TraitReplie = "vok_trait_replie";

// The rules name only some separators: one that nothing shown parts from the line above it, or that would open
// or close its menu, is hidden while so, so that no menu shows two lines in a row. It is shown again once items
// part it from the others (or once its rule shows it). The sub-menus are walked too.
void ReplierTraits(const QList<QAction*>& actions)
{
    // Each line's state is decided over the whole menu first and written only where it changes: an item shown
    // then hidden again in the same pass would make the open menu lay itself out and repaint at every idle pass.
    struct Trait {
        TQxMenuItem* Element;
        // Whether the rules want this line, even if it is folded for the moment.
        bool Voulu;
        // Whether the line will be shown after this pass. It starts from Voulu and is lowered by
        // what surrounds the line.
        bool Montre;
    };
    std::vector<Trait> traits;
    std::optional<size_t> dernier; // the last line kept, while nothing shown follows it
    bool debut = true;
    for (QAction* a : actions) {
        auto* e = qobject_cast<TQxMenuItem*>(a);
        if (e == nullptr || !e->EstSeparateur()) {
            // Only a visible item parts two lines. A hidden one leaves the state unchanged, though
            // its sub-menu is still walked below, so it is in order when the item returns.
            if (a->isVisible()) {
                debut = false;
                dernier.reset();
            }
            if (e != nullptr && e->SousMenu() != nullptr)
                ReplierTraits(e->SousMenu()->actions());
            continue;
        }
        // A folded line is hidden, so its visibility alone would say it is not wanted; the mark
        // left by an earlier pass recovers the rule's answer.
        const bool voulu = e->isVisible() || e->property(TraitReplie).toBool();
        // Take item, line A, line B, item. A follows a shown item and is kept; B finds A still
        // pending and is folded; the last item clears the pending line, so a third line after it
        // would be kept in its turn.
        traits.push_back({e, voulu, voulu && !debut && !dernier});
        if (traits.back().Montre)
            dernier = traits.size() - 1;
    }
    // A line still pending here has nothing shown after it and would close the menu.
    if (dernier)
        traits[*dernier].Montre = false;
    for (const Trait& t : traits) {
        if (t.Element->isVisible() != t.Montre)
            t.Element->setVisible(t.Montre);
        // The mark is set only for a line that is wanted but folded. One hidden by its rule
        // carries none, so it does not come back by itself when items appear around it.
        t.Element->setProperty(TraitReplie, t.Voulu && !t.Montre);
    }
}

} // namespace

// Writes the wanted states to the items. Only the properties a rule has set are looked at, and
// nearly all are written only if they differ, so an idle pass that changes nothing does not make
// an open menu repaint.
void AppliquerEtatsAuxMenus(TFicheMenus& fiche, const TEtatsDesMenus& etats)
{
    for (const auto& [nom, etat] : etats.Elements()) {
        TQxMenuItem* element = fiche.Element(nom);
        if (element == nullptr)
            continue;
        // A separator's rule decides again what the last pass hid for want of items; one it wants is shown
        // or kept folded by the walk of its menu below, so that it is not shown here only to be hidden there.
        if (etat.Visible && element->EstSeparateur()) {
            // A line that is hidden but wanted is only marked here, and ReplierTraits decides
            // whether it appears. A line its rule refuses loses the mark and is hidden at once.
            element->setProperty(TraitReplie, *etat.Visible && !element->isVisible());
            if (!*etat.Visible && element->isVisible())
                element->setVisible(false);
        } else if (etat.Visible && element->isVisible() != *etat.Visible) {
            element->setVisible(*etat.Visible);
        }
        if (etat.Actif && element->isEnabled() != *etat.Actif)
            element->setEnabled(*etat.Actif);
        if (etat.Coche) {
            // An action that is not checkable does not count as checked, so this has to come
            // before the check is compared and written.
            if (!element->isCheckable())
                element->setCheckable(true);
            if (element->isChecked() != *etat.Coche)
                element->setChecked(*etat.Coche);
        }
        if (etat.Libelle) {
            const QString texte = QString::fromStdString(*etat.Libelle);
            if (element->text() != texte)
                element->setText(texte);
        }
        if (etat.Raccourci) {
            // Compared as key sequences and not as text, so two spellings of the same keys do not
            // cause a rewrite.
            const QKeySequence raccourci(QString::fromStdString(*etat.Raccourci));
            if (element->shortcut() != raccourci)
                element->setShortcut(raccourci);
        }
        if (etat.Tag)
            element->Tag = *etat.Tag;
        if (etat.Image && element->ImageIndex != *etat.Image) {
            element->ImageIndex = *etat.Image;
            // ImageIndex is a plain field that tells nobody when it is set, so the action's change
            // signal is emitted by hand for the menu to redraw.
            element->changed();
        }
        if (etat.SousMenu)
            AppliquerSousMenu(*element, nom, *etat.SousMenu);
    }
    // The lines are folded last, once every item has its final visibility. Both menu bars are
    // walked, including the one that is not displayed.
    for (TQxMainMenu* barre : {fiche.MenuCharge, fiche.MenuDebut})
        if (barre != nullptr)
            ReplierTraits(barre->actions());
}

void RafraichirCommandes()
{
    TEcranPrincipal* ecran = EcranPrincipal();
    if (ecran == nullptr || ecran->PanelCommandes == nullptr)
        return;
    // The width is the right edge of the furthest button not hidden, plus 10: a last button at
    // 300, 40 wide, gives 350. With all of them hidden the panel shrinks to 10. The height is
    // kept.
    int droite = 0;
    for (QWidget* bouton : {static_cast<QWidget*>(ecran->OpenBtn), static_cast<QWidget*>(ecran->ReouvreBtn),
                            static_cast<QWidget*>(ecran->RechercheBtn), static_cast<QWidget*>(ecran->SaveBtn),
                            static_cast<QWidget*>(ecran->PrintBtn), static_cast<QWidget*>(ecran->BtnCourrier),
                            static_cast<QWidget*>(ecran->BtnSMS)})
        if (bouton != nullptr && !bouton->isHidden())
            droite = std::max(droite, bouton->x() + bouton->width());
    ecran->PanelCommandes->resize(droite + 10, ecran->PanelCommandes->height());
}

// One full pass: snapshot, rules, availability of the commands, then the writing to menus, buttons
// and strip. Nothing happens before the menu form exists.
void AppliquerEtatMenus(bool baseOuverte)
{
    TFicheMenus* fiche = FicheMenus();
    if (fiche == nullptr)
        return;
    ff::ActiverBandeGroupes(baseOuverte);
    TEtatsDesMenus etats;
    // These two callbacks give the rules the present state of an item they have not ruled. A name
    // unknown to the form counts as hidden and disabled.
    etats.VisibleAvant = [fiche](const std::string& nom) {
        const TQxMenuItem* element = fiche->Element(nom);
        return element != nullptr && element->isVisible();
    };
    etats.ActifAvant = [fiche](const std::string& nom) {
        const TQxMenuItem* element = fiche->Element(nom);
        return element != nullptr && element->isEnabled();
    };
    TEtatBoutons boutons;
    {
        // The rules read the main window's base, whatever base a treatment made current, and put every table's
        // position back after them.
        std::optional<BaseCouranteGuard> principale;
        // Declared after the base guard, hence destroyed before it: the table positions are put
        // back while the main base is still current, and only then does the former base return.
        // Both are gone before anything is written to the menus.
        std::optional<ToutesLesTablesGuard> positions;
        if (baseOuverte) {
            principale.emplace(0);
            positions.emplace();
        }
        const TContexteMiseAJourMenus contexte = ConstruireContexteMiseAJourMenus(baseOuverte);
        fiche->EmploiDuTempsRessource = contexte.GenreAvecEmploi;
        const TEcranPrincipal* ecran = EcranPrincipal();
        const QMenuBar* menu = baseOuverte ? fiche->MenuCharge : fiche->MenuDebut;
        // The rules run only when the window shows the bar that fits the state of the base, or
        // when there is no window. While the other bar is still in place its items are left alone
        // and just the buttons are computed.
        if (ecran == nullptr || ecran->Menu() == menu)
            CalculerEtatMenus(contexte, etats, boutons);
        else
            boutons = EtatBoutons(contexte);
    }
    // A command that is not available is greyed whatever its rule said, in the same write.
    for (const TDefinitionElementMenu& d : ArbreDesMenus())
        if (d.Unite != ucAucune && !TableDesCommandes().Disponible(d.Nom))
            etats.E(d.Nom, false);
    // The greying of unavailable commands has already been merged into the states, so no item is
    // enabled here and disabled again a moment later.
    AppliquerEtatsAuxMenus(*fiche, etats);
    AppliquerBoutons(boutons, baseOuverte);
    SuivreGroupesDeTravail(baseOuverte);
}

void InscrireEtatMenus()
{
    VOK_UNITE_INSCRITE();
    // From here on the menu form can start a pass through its hook; the other hooks below connect
    // the displays and the grid window in the same way.
    CrochetsDeLaFicheMenus().AppliquerEtatMenus = AppliquerEtatMenus;
    // A display that changed what it shows brings the menus and the workgroups' tree along without waiting
    // for the idle pass.
    CrochetsDesAffichages().RafraichirEtatGroupesDeTravail = [] { AppliquerEtatMenus(BaseChargee(0)); };
    // A data change asked for a re-sort: the teacher or class list the planning shows, then the current list.
    CrochetsDeLaFicheMenus().TrierListes = [] {
        const uint8_t genre = ff::TypeRessourcePlanning();
        TrierListesApresMiseAJour(genre);
        // Kinds 0 and 2, the teachers and the classes, also have the current list redrawn; for the
        // other kinds the sort alone is done.
        if (genre == 0 || genre == 2)
            InfosGenre(GenreCourant()).Affichage->Actualiser(false);
    };
    // The grid window shows a display named by its path as the menus do.
    CrochetsDeFenetreGrilleZoom().AfficherAffichage = ff::AfficherAffichageParChemin;
}
