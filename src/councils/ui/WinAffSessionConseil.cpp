/*
 * Lays the class councils of a session, and the courses that occupy its participants, over the
 * places of a day, and carries changes of a session's dates, hours and course priorities through
 * to its councils. A day holds one list of courses per place; blocks are derived from those lists,
 * so a change updates the lists first and then rebuilds the blocks it touches. Changes of a
 * session are examined before being applied, so that a refusal leaves all as it was. The session
 * list, at the end, makes the first selected session current and derives the current weeks from
 * it.
 */
#include "councils/ui/WinAffSessionConseil.h"

#include "controls/lists/WinAffichage.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/Grille.h"
#include "grid/WinMulti.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRessources.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t GenreSessionsConseil = 10, GenreConseils = 16;

// Weeks of the selected session; the two functions that change them copy them into
// SemainesCourantes() and recompute the calendars at once, so the three stay in step.
TypeDomaineHebdomadaire GSemainesSession{};
uint8_t GFiltreOccupation = 0;

bool Contient(const TListeCardinaux& liste, uint32_t valeur)
{
    uint32_t position = 0;
    return ChercherDansListe(valeur, liste, position);
}

// 0-based; -1 when absent.
int32_t PositionDans(const TListeCardinaux& liste, uint32_t valeur)
{
    // A plain scan, so it also works on lists whose order OrdonnerColonnes has changed.
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        if (liste.Elements[i] == valeur)
            return static_cast<int32_t>(i);
    return -1;
}

// The search is done in b, for which ConstruireBlocs passes its union, filled by sorted insertion;
// a may be in any order.
bool SeRencontrent(const TListeCardinaux& a, const TListeCardinaux& b)
{
    for (uint32_t i = 0; i < a.Nombre; ++i)
        if (Contient(b, a.Elements[i]))
            return true;
    return false;
}

// The target must be sorted already, the source need not be; values present in both are kept once.
void Unir(const TListeCardinaux& source, TListeCardinaux& cible)
{
    for (uint32_t i = 0; i < source.Nombre; ++i)
        AjouterDansListeTrieeSansDoublon(source.Elements[i], cible);
}

int32_t Question(const std::string& texte, int32_t boutons)
{
    return AfficherMessage(true, texte, "", true, 0, boutons, boutons == BoutonsMessage::OK ? 0 : 1);
}

// Returns false in every case, so that a caller can show the refusal and leave in one statement.
bool RefusVerrouilles(const char* cle)
{
    Question(TraduireCle("WinAffSessionConseilModifImpossible") + "\r\n" + TraduireCle(cle), BoutonsMessage::OK);
    return false;
}

bool AccepterDepositionnement()
{
    return Question(TraduireCle("WinAffSessionConseilLesConseilsPlacesEnDehors") + "\r\n" +
                        TraduireCle("WinAffSessionConseilContinuer"),
                    BoutonsMessage::Oui | BoutonsMessage::Non) == ResultatMessage::Oui;
}

} // namespace

// Returns a copy, so the values stay valid when a later search moves the table to another course.
TCours ValeursCours(uint32_t cours)
{
    return cadre::SurArticle(TableCours, cours, TCours{}, [](void* a) { return *static_cast<const TCours*>(a); });
}

// Pairs each placed council with a copy of its course. The list is empty when the session table is
// not available or the session cannot be read.
std::vector<std::pair<uint32_t, TCours>> ConseilsPlacesDuConvoque(uint32_t session, uint8_t genre, uint32_t participant)
{
    std::vector<std::pair<uint32_t, TCours>> conseils;
    TSessionConseil* s = SessionsConseil::Courant();
    if (s == nullptr)
        return conseils;
    XiPositionGuard garde(s);
    if (!LireSessionConseil(session))
        return conseils;
    // This walk takes no session argument: it works on the current one, hence the read just
    // before. The routine returns false to go on to the next council.
    ParcourirConseilsDuParticipantDansSessionCourante(genre, participant, [&] {
        const uint32_t conseil = XiNumeroCourant(ConseilsDeClasse::Courant());
        const TCours c = ValeursCours(CoursDeConseil(conseil));
        if (CoursEstPlace(c))
            conseils.emplace_back(conseil, c);
        return false;
    });
    return conseils;
}

// Unlike ConseilsPlacesDuConvoque, councils without a place are listed too. A zero session or
// participant, or a genre from G::Nombre up, gives an empty list.
std::vector<uint32_t> ConseilsDuParticipantDansSession(uint32_t session, uint8_t genre, uint32_t participant)
{
    std::vector<uint32_t> conseils;
    if (session == 0 || participant == 0)
        return conseils;
    const auto noter = [&] {
        conseils.push_back(XiNumeroCourant(ConseilsDeClasse::Courant()));
        return false;
    };
    namespace G = GenreParticipantConseil;
    if (genre == G::Professeur) {
        ParcourirConseilsDeRessourceDansSession(session, GenreRessource::Professeur, participant, noter);
    } else if (genre == G::President) {
        ParcourirConseilsDeSession(session, [&] {
            const TCours* c = TableCoursCourante();
            // The council is noted only when the president matches; noter returns false, so the
            // walk goes on to the end either way.
            return c != nullptr && c->PresidentConseil == participant && noter();
        });
    } else if (genre < G::Nombre) {
        TSessionConseil* s = SessionsConseil::Courant();
        if (s == nullptr)
            return conseils;
        XiPositionGuard garde(s);
        if (LireSessionConseil(session))
            ParcourirConseilsDuParticipantDansSessionCourante(genre, participant, noter);
    }
    return conseils;
}

// ---- Days

TJourneeConseils::TJourneeConseils(TCustomGrille* grille, uint8_t genreBloc) : FGrille(grille), FGenreBloc(genreBloc) {}

TJourneeConseils::~TJourneeConseils()
{
    ViderBlocs(FBlocs, false);
    LibererPlaces();
}

// Indices here start at 0 and count from the first place of the day, while Bloc counts from 1;
// both return null outside their range.
const TListeCardinaux* TJourneeConseils::Place(uint32_t indice) const
{
    return indice < FPlaces.size() ? &FPlaces[indice] : nullptr;
}

TBloc* TJourneeConseils::Bloc(int32_t position) const
{
    return position >= 1 && position <= FBlocs.Nombre() ? static_cast<TBloc*>(FBlocs.Elements(position)) : nullptr;
}

void TJourneeConseils::LibererPlaces()
{
    // Each list is released explicitly before the vector drops it.
    for (TListeCardinaux& l : FPlaces)
        LibererListeCardinaux(l);
    FPlaces.clear();
}

// Sets the day and its empty places, without touching the blocks: callers run Vider first. A date
// outside the session, an unknown session or a zero daily length leaves no place at all, which the
// Reconstruire methods take as nothing to show.
void TJourneeConseils::Preparer(uint32_t session, double date)
{
    LibererPlaces();
    FSession = session;
    FDate = std::floor(date);
    FPremierePlace = 0;
    FPlacesParSequence = 2;
    const TSessionConseil s = ValeursSessionConseil(session);
    if (session == 0 || !ExisteSessionConseil(session) || FDate < s.DateDebut || FDate > s.DateFin ||
        s.DureeParJour <= 0)
        return;
    FPlacesParSequence = s.PlacesParSequence;
    // The first day of the session has rank 1 and starts at place 0. With 20 places a day, a day
    // of rank 3 starts at place (3 - 1) × 20 = 40; the max keeps a rank of 0 from giving a
    // negative start.
    const int32_t rang = NombreDeJoursOuvresEntre(JoursOuvresDeBase(-1), s.DateDebut, FDate);
    FPremierePlace = static_cast<uint32_t>(std::max(rang - 1, 0) * s.DureeParJour);
    FPlaces.resize(static_cast<size_t>(s.DureeParJour));
    for (TListeCardinaux& l : FPlaces)
        InitialiserListeCardinaux(l);
}

// Hides the blocks before they are destroyed and empties the place lists but keeps their number,
// so that the same day can be filled again without Preparer.
void TJourneeConseils::Vider()
{
    for (int32_t i = 1; i <= FBlocs.Nombre(); ++i)
        if (TBloc* b = Bloc(i))
            b->Montrer(false);
    for (TListeCardinaux& l : FPlaces)
        ReinitialiserListeCardinaux(l);
    ViderBlocs(FBlocs, false);
}

// Turns a session place and a length into a half-open range of day indices. With a day of 20
// places from 40, place 55 and length 8 give 15 to min(23, 20) = 20: the end is cut at the day's
// last place. A course that starts before the day is refused, even if it would run into it.
bool TJourneeConseils::PlagePlaces(int64_t place, int64_t duree, uint32_t& debut, uint32_t& fin) const
{
    // Signed 64-bit values keep the subtraction and the sum from wrapping round.
    const int64_t premiere = FPremierePlace, n = static_cast<int64_t>(FPlaces.size());
    if (n == 0 || duree <= 0 || place < premiere || place >= premiere + n)
        return false;
    debut = static_cast<uint32_t>(place - premiere);
    fin = static_cast<uint32_t>(std::min(place - premiere + duree, n));
    return true;
}

void TJourneeConseils::EntrerDansPlaces(uint32_t cours, uint32_t debut, uint32_t fin)
{
    for (uint32_t i = debut; i < fin && i < FPlaces.size(); ++i) {
        // OrdonnerColonnes may have swapped the elements of this list, so it is sorted again
        // before the sorted insertion.
        TrierListeCardinaux(FPlaces[i]);
        AjouterDansListeTrieeSansDoublon(cours, FPlaces[i]);
    }
}

// Makes one block of each run of neighbouring places linked by shared courses. With places {A},
// {A,B}, {B}, {}, {C}, the first block covers places 0 to 2 with courses A and B and a width of 2,
// the empty place is skipped, and C gets a block of its own.
void TJourneeConseils::ConstruireBlocs(uint32_t debut, uint32_t fin)
{
    const uint32_t n = static_cast<uint32_t>(FPlaces.size());
    fin = std::min(fin, n);
    uint32_t p = debut;
    while (p < fin) {
        TListeCardinauxTemporaire s;
        Unir(FPlaces[p], s.L);
        uint32_t q = p;
        // The range may begin in the middle of a course; going back to the true start of the run
        // keeps the block from being cut in two there.
        while (s.L.Nombre > 0 && q > 0 && SeRencontrent(FPlaces[q - 1], s.L)) {
            --q;
            Unir(FPlaces[q], s.L);
        }
        if (s.L.Nombre == 0) {
            ++p;
            continue;
        }
        // Starts again from the head of the run, as the width has to be measured over all its
        // places. The run may go past fin, up to the end of the day, for the same reason that it
        // may start before debut.
        uint32_t r = q, largeur = 0;
        for (;;) {
            Unir(FPlaces[r], s.L);
            largeur = std::max(largeur, FPlaces[r].Nombre);
            if (r + 1 < n && SeRencontrent(FPlaces[r + 1], s.L))
                ++r;
            else
                break;
        }
        auto* bloc = new TBloc(static_cast<uint32_t>(FDate), 0, FGenreBloc == GenreBloc::Journee, FGenreBloc, this,
                               FGrille);
        CopierListeCardinaux(s.L, bloc->Cours);
        // Back to session places, while q and r are day indices; both ends belong to the run,
        // hence the + 1 in the length.
        bloc->Place = FPremierePlace + q;
        bloc->Duree = r - q + 1;
        bloc->Semaine = 2;
        // The largest number of courses standing at one place is the number of columns needed to
        // show them side by side.
        bloc->NombreSousColonnes = static_cast<int32_t>(largeur);
        AjouterBloc(bloc, FBlocs);
        // Resumes after the run, so a place already covered cannot give a second block.
        p = r + 1;
    }
}

// Adds the course to the places debut to fin, or withdraws it, and rebuilds the blocks around
// them. The result tells whether a withdrawn course was there; it stays false when adding.
bool TJourneeConseils::ChangerCours(uint32_t cours, uint32_t debut, uint32_t fin, bool ajouter)
{
    TSpanBlocs span;
    FusionnerBlocsChevauchants(FPremierePlace + debut, fin - debut, FBlocs, span);
    bool present = false;
    for (uint32_t i = debut; i < fin; ++i) {
        if (ajouter) {
            TrierListeCardinaux(FPlaces[i]);
            AjouterDansListeTrieeSansDoublon(cours, FPlaces[i]);
        } else {
            present = RetirerDeListe(cours, FPlaces[i]) || present;
        }
    }
    const uint32_t n = static_cast<uint32_t>(FPlaces.size());
    // The span is in session places: with a day starting at 40, a span of 10 places from 45
    // becomes 5 to 15. The comparisons prevent the unsigned subtraction from wrapping when the
    // span starts or ends before the day.
    const uint32_t d = span.Premiere > FPremierePlace ? std::min(span.Premiere - FPremierePlace, n) : 0;
    const uint32_t f = std::min(span.Premiere + span.Nombre > FPremierePlace ? span.Premiere + span.Nombre - FPremierePlace : 0, n);
    // The whole former span is rebuilt, not only the changed places: once a course that linked two
    // others is gone, they must come out as separate blocks. The min and max still cover the
    // changed places when the span is smaller.
    ConstruireBlocs(std::min(d, debut), std::max(f, fin));
    Terminer(true);
    return present;
}

bool TJourneeConseils::RetirerCours(uint32_t cours)
{
    // Where the course stands in the sets, whatever its record now says.
    uint32_t debut = NombrePlaces(), fin = 0;
    // The starting values make an empty range, so a course found nowhere leaves fin at 0 and the
    // method returns false without changing anything.
    for (uint32_t i = 0; i < NombrePlaces(); ++i)
        if (PositionDans(*Place(i), cours) >= 0) {
            debut = std::min(debut, i);
            fin = i + 1;
        }
    return fin > debut && ChangerCours(cours, debut, fin, false);
}

// The grid redraws the day before the blocks are shown. A grid that does not implement the
// interface is simply not told.
void TJourneeConseils::Terminer(bool montrer)
{
    if (auto* grille = dynamic_cast<IGrilleJourneesConseils*>(FGrille))
        grille->RedessinerJourneeConseil(this);
    if (montrer)
        for (int32_t i = 1; i <= FBlocs.Nombre(); ++i)
            if (TBloc* b = Bloc(i))
                b->Montrer(true);
}

// ---- The councils of a day

TVokJourneeSession::TVokJourneeSession(TCustomGrille* grille) : TJourneeConseils(grille, GenreBloc::Journee) {}

// The filter is stored, so a later call of Reconstruire, or of the other overload with a new
// session or date, applies it again.
void TVokJourneeSession::Initialiser(uint32_t session, uint8_t genreFiltre, uint32_t participantFiltre, double date)
{
    FGenreFiltre = genreFiltre;
    FParticipantFiltre = participantFiltre;
    Initialiser(session, date);
}

void TVokJourneeSession::Initialiser(uint32_t session, double date)
{
    // Must come before Preparer, which replaces the places but leaves the blocks of the former day
    // standing.
    Vider();
    Preparer(session, date);
    Reconstruire();
}

// Works on the course the walk stands on; an unplaced course, or one that starts on another day,
// adds nothing.
void TVokJourneeSession::EntrerConseilCourant()
{
    const TCours* c = TableCoursCourante();
    uint32_t debut = 0, fin = 0;
    if (c != nullptr && CoursEstPlace(*c) && PlagePlaces(c->Place, c->Duree, debut, fin))
        EntrerDansPlaces(XiNumeroCourant(const_cast<TCours*>(c)), debut, fin);
}

void TVokJourneeSession::Reconstruire()
{
    Vider();
    const int32_t places = PlacesDansSessionDe(FSession);
    if (FSession == 0 || NombrePlaces() == 0 || !ExisteSessionConseil(FSession) ||
        places < static_cast<int32_t>(PremierePlace() + NombrePlaces())) {
        Terminer(false);
        return;
    }
    const auto entrer = [this] {
        EntrerConseilCourant();
        return false;
    };
    if (!AvecFiltre()) {
        ParcourirConseilsDeSession(FSession, entrer);
    } else if (FGenreFiltre == GenreParticipantConseil::Professeur) {
        ParcourirConseilsDeRessourceDansSession(FSession, GenreRessource::Professeur, FParticipantFiltre, entrer);
    } else if (FGenreFiltre == GenreParticipantConseil::President) {
        ParcourirConseilsDeSession(FSession, [&] {
            const TCours* c = TableCoursCourante();
            if (c != nullptr && c->PresidentConseil == FParticipantFiltre)
                EntrerConseilCourant();
            return false;
        });
    } else {
        // Here the convoked councils come as a finished list, so no walk is running; the places
        // hold courses, hence the conversion from the council's number.
        for (const auto& [conseil, c] : ConseilsPlacesDuConvoque(FSession, FGenreFiltre, FParticipantFiltre)) {
            uint32_t debut = 0, fin = 0;
            if (PlagePlaces(c.Place, c.Duree, debut, fin))
                EntrerDansPlaces(CoursDeConseil(conseil), debut, fin);
        }
    }
    // Done once after all councils are entered, since blocks depend on which courses share a
    // place.
    ConstruireBlocs(0, NombrePlaces());
    Terminer(true);
}

// Refuses a course that is not a council, has no place, or starts on another day.
bool TVokJourneeSession::PlagesDuConseil(uint32_t cours, uint32_t& debut, uint32_t& fin) const
{
    const TCours c = ValeursCours(cours);
    return c.StatutCours == StatutCours::ConseilDeClasse && CoursEstPlace(c) && PlagePlaces(c.Place, c.Duree, debut, fin);
}

// Only adds at the council's present places: one that has moved must be withdrawn first with
// RetirerConseil, or it would also stay at its old ones.
void TVokJourneeSession::AjouterConseil(uint32_t cours)
{
    uint32_t debut = 0, fin = 0;
    if (PlagesDuConseil(cours, debut, fin))
        ChangerCours(cours, debut, fin, true);
}

bool TVokJourneeSession::RetirerConseil(uint32_t cours) { return RetirerCours(cours); }

uint32_t TVokJourneeSession::ColonneConseil(uint32_t cours) const
{
    // A council can stand at different positions in different places; the highest one counts.
    // Starting from -1 gives column 0 for a council not found in the day, and columns from 1 for
    // the others.
    int32_t colonne = -1;
    for (uint32_t i = 0; i < NombrePlaces(); ++i)
        colonne = std::max(colonne, PositionDans(*Place(i), cours));
    return static_cast<uint32_t>(colonne + 1);
}

// Reorders the lists in place so that a council keeps to one column as far as possible. The first
// pass puts the longer councils first where several start together; the second goes column by
// column and pins councils there. Only the order within each list changes, never its contents.
void TVokJourneeSession::OrdonnerColonnes()
{
    const uint32_t n = NombrePlaces();
    std::vector<TListeCardinaux*> places;
    for (uint32_t i = 0; i < n; ++i)
        places.push_back(const_cast<TListeCardinaux*>(Place(i)));
    uint32_t premiere = 0;
    while (premiere < n && places[premiere]->Nombre == 0)
        ++premiere;
    // A council starts at p when the place before does not hold it; at place 0 whatever is there
    // counts as starting, since nothing comes before.
    const auto commence = [&](uint32_t p, uint32_t cours) { return p == 0 || PositionDans(*places[p - 1], cours) < 0; };
    const auto longueur = [&](uint32_t p, uint32_t cours) {
        uint32_t q = p;
        while (q < n && PositionDans(*places[q], cours) >= 0)
            ++q;
        return q - p;
    };
    // Two councils exchange their positions over the places the first one covers from p.
    const auto echanger = [&](uint32_t p, uint32_t a, uint32_t b) {
        for (uint32_t q = p; q < n; ++q) {
            const int32_t i = PositionDans(*places[q], a), j = PositionDans(*places[q], b);
            if (i < 0)
                break;
            if (j >= 0)
                std::swap(places[q]->Elements[i], places[q]->Elements[j]);
        }
    };
    // An exchange sort by decreasing length among the councils starting at p. With {A,B}, {B},
    // {B}, A covers 1 place and B covers 3, so the first list becomes {B,A}; the exchange stops at
    // the next place, where A is absent.
    for (uint32_t p = premiere; p < n; ++p) {
        TListeCardinaux& l = *places[p];
        for (uint32_t i = 0; i < l.Nombre; ++i)
            for (uint32_t j = i + 1; j < l.Nombre; ++j) {
                // Read again on each turn, as an exchange puts another council at position i.
                const uint32_t a = l.Elements[i], b = l.Elements[j];
                if (commence(p, a) && commence(p, b) && longueur(p, a) < longueur(p, b))
                    echanger(p, a, b);
            }
    }
    uint32_t largeur = 0;
    for (uint32_t p = premiere; p < n; ++p)
        largeur = std::max(largeur, places[p]->Nombre);
    // Column k is position k - 1. At place 0 the council already there is taken, elsewhere the
    // first one starting at p from that position on. With {2}, {2,3}, {3}, column 1 pins 3 at the
    // second place and gives {3,2}: council 2 is then first in one place and second in the next,
    // and ColonneConseil returns 2 for it.
    for (uint32_t k = 1; k <= largeur; ++k)
        for (uint32_t p = premiere; p < n; ++p) {
            const TListeCardinaux& l = *places[p];
            uint32_t epingle = 0;
            if (p == 0) {
                if (l.Nombre >= k)
                    epingle = l.Elements[k - 1];
            } else {
                for (uint32_t i = k - 1; i < l.Nombre && epingle == 0; ++i)
                    if (commence(p, l.Elements[i]))
                        epingle = l.Elements[i];
            }
            // Follows the pinned council through its places until it ends. Only positions from k -
            // 1 on are exchanged, so the columns before k are not disturbed.
            for (uint32_t q = p; epingle != 0 && q < n; ++q) {
                TListeCardinaux& m = *places[q];
                const int32_t i = PositionDans(m, epingle);
                if (i < 0)
                    break;
                if (static_cast<uint32_t>(i) > k - 1 && m.Nombre >= k)
                    std::swap(m.Elements[i], m.Elements[k - 1]);
            }
        }
}

// ---- The occupations of a day

TVokJourneeOccGenante::TVokJourneeOccGenante(TCustomGrille* grille)
    : TJourneeConseils(grille, GenreBloc::OccupationGenante)
{
}

void TVokJourneeOccGenante::InitialiserPourConseil(uint32_t conseil, uint8_t mode, double date)
{
    Vider();
    // Reconstruire looks at the council first and at the participant only when it is 0, so each of
    // the two entry points clears the other's target.
    FConseil = conseil;
    FParticipant = 0;
    FMode = mode;
    Preparer(SessionDeConseil(conseil), date);
    Reconstruire();
}

void TVokJourneeOccGenante::InitialiserPourParticipant(uint32_t session, uint8_t genre, uint32_t participant,
                                                       uint8_t mode, double date)
{
    Vider();
    FConseil = 0;
    FGenre = genre;
    FParticipant = participant;
    FMode = mode;
    Preparer(session, date);
    Reconstruire();
}

// The places of the day stay valid, so a new mode only fills them again; the same mode costs
// nothing.
void TVokJourneeOccGenante::FixerMode(uint8_t mode)
{
    if (mode == FMode)
        return;
    FMode = mode;
    Reconstruire();
}

void TVokJourneeOccGenante::Reconstruire()
{
    Vider();
    const int32_t places = PlacesDansSessionDe(FSession);
    if ((FConseil == 0 && FParticipant == 0) || FSession == 0 || NombrePlaces() == 0 ||
        places < static_cast<int32_t>(PremierePlace() + NombrePlaces())) {
        Terminer(false);
        return;
    }
    // Mode 2 loads no course, mode 1 only those that hinder the session, other modes both kinds.
    if (FMode != 2) {
        const bool genants = FMode == 1;
        // The courses are gathered first and examined afterwards, because PlagesOccupation
        // searches the course table and would move the walk's position.
        std::vector<uint32_t> cours;
        const auto noter = [&] {
            cours.push_back(XiNumeroCourant(TableCoursCourante()));
            return 0;
        };
        if (FConseil != 0)
            ParcourirCoursGenantsDuConseil(FConseil, genants, noter, FDate);
        else if (FGenre == GenreParticipantConseil::Professeur || FGenre == GenreParticipantConseil::Eleve)
            ParcourirCoursGenantsDeParticipant(FSession, FGenre, FParticipant, noter, FDate, genants);
        for (const uint32_t k : cours) {
            uint32_t debut = 0, fin = 0;
            if (PlagesOccupation(k, debut, fin))
                EntrerDansPlaces(k, debut, fin);
        }
    }
    ConstruireBlocs(0, NombrePlaces());
    Terminer(true);
}

// Applies the tests of the current mode to one course, so that a course added alone through
// AjouterOccupation is held to the same conditions as in a full rebuild.
bool TVokJourneeOccGenante::PlagesOccupation(uint32_t cours, uint32_t& debut, uint32_t& fin) const
{
    if (FSession == 0 || FMode == 2)
        return false;
    const TCours c = ValeursCours(cours);
    const uint8_t statut = c.StatutCours;
    if (c.Parente == ParenteCours::Pere || statut == StatutCours::ConseilDeClasse || statut > 4 ||
        !CoursEstPlace(c))
        return false;
    if (FMode == 1 && !CoursEstGenantPourSession(cours, FSession))
        return false;
    TCours* courant = TableCoursCourante();
    if (courant == nullptr)
        return false;
    int32_t premiere = 0, longueur = 0;
    {
        // The occupation is computed from the current course, so the course has to be found first;
        // the guard is limited to this block.
        XiPositionGuard garde(courant);
        if (!ChercherCours(cours) || !OccupationCoursCourantDansSession(FSession, premiere, longueur, FDate))
            return false;
    }
    // The place and length just computed are in session places for this date, not the course's own
    // place, which is on another grid.
    if (!PlagePlaces(premiere, longueur, debut, fin))
        return false;
    // A teaching course cancelled or replaced in the week of this date does not occupy it. Without
    // the hook, the course is kept.
    if (statut == StatutCours::Enseignement) {
        TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Vide();
        semaine.Inclure(TMethodesCalendrier::NumeroDeSemaine(false, FDate, InfosBase().DateDebutAnnee));
        if (const auto& annule = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines;
            annule && annule(cours, semaine))
            return false;
    }
    return true;
}

void TVokJourneeOccGenante::AjouterOccupation(uint32_t cours)
{
    uint32_t debut = 0, fin = 0;
    if (PlagesOccupation(cours, debut, fin))
        ChangerCours(cours, debut, fin, true);
}

bool TVokJourneeOccGenante::RetirerOccupation(uint32_t cours) { return RetirerCours(cours); }

// ---- The planning

CrochetsPlanningSession& CrochetsDuPlanningSession()
{
    static CrochetsPlanningSession crochets;
    return crochets;
}

// False as well when no planning has installed the hook, so callers need not test it.
bool ActualiserCoursDuPlanning(uint32_t cours, bool montrer)
{
    const auto& actualiser = CrochetsDuPlanningSession().ActualiserCoursDansPlanning;
    return actualiser && actualiser(cours, montrer);
}

// ---- Session weeks

const TypeDomaineHebdomadaire& SemainesSession() { return GSemainesSession; }

uint8_t& FiltreOccupationPlanningConseils() { return GFiltreOccupation; }

void DefinirSemainesSession(double premiere, double derniere)
{
    // The session's weeks are set before the calendars are recomputed, as the computation must
    // find the new current weeks.
    GSemainesSession = TMethodesDomaine::DomaineEntreDeuxDates(premiere, derniere, InfosBase().DateDebutAnnee);
    SemainesCourantes() = GSemainesSession;
    CalculerSemainesDesCalendriers();
}

void ViderSemainesSession()
{
    GSemainesSession = TypeDomaineHebdomadaire::Vide();
    SemainesCourantes() = GSemainesSession;
    CalculerSemainesDesCalendriers();
}

// ---- Changes of a session

namespace {

// What a change of a session leaves out, found without changing anything: the councils outside the new dates,
// and those outside the new daily window with the shifts of its ends.
struct TExamenChangementSession {
    TListesDatesSession Dates;
    bool AvecHoraires = false;
    int32_t DecalageDebut = 0, DecalageFin = 0, Longueur = 0;
    std::vector<uint32_t> HorsHoraires, VerrouillesHorsHoraires;
};

// The session must already be the current one, since places are turned into dates through it. Both
// limit dates are included. With apart set, locked councils are listed with the others and so
// cause no refusal.
void ExaminerDates(uint32_t session, bool apart, TExamenChangementSession& examen)
{
    TListesDatesSession& listes = examen.Dates;
    ParcourirConseilsPlacesDeSession(session, [&] {
        const TCours& c = *TableCoursCourante();
        const double jour = DateDuJourSessionCourante(JourDePlaceSessionCourante(static_cast<int32_t>(c.Place)));
        if (jour < listes.Premiere || jour > listes.Derniere)
            (!apart && c.Etat == EtatCours::Impose ? listes.VerrouillesHorsDates : listes.HorsDates)
                .push_back(XiNumeroCourant(ConseilsDeClasse::Courant()));
        return false;
    });
}

// Compares the councils with the new daily window, given as places on the grid of
// placesParSequence, and records how far each end of the window moves.
void ExaminerHoraires(uint32_t session, int32_t debut, int32_t fin, int32_t placesParSequence,
                      TExamenChangementSession& examen)
{
    const TSessionConseil s = ValeursSessionConseil(session);
    // Like the other max with 1 in this function, keeps the divisor from being zero.
    const int32_t p = std::max(InfosBase().NombrePlacesParHeure, 1);
    const int32_t k = placesParSequence;
    examen.AvecHoraires = true;
    examen.Longueur = fin - debut;
    // The old start and length are converted to the new grid before subtracting. With k = 2, p =
    // 4, PlaceRelativeAVok = 32 and 20 places a day at 2 per sequence, the old window runs from 16
    // to 36; a new one from 18 to 36 gives shifts of 2 and 0 and a length of 18.
    examen.DecalageDebut = debut - k * s.PlaceRelativeAVok / p;
    examen.DecalageFin = fin - k * s.PlaceRelativeAVok / p - k * s.DureeParJour / std::max(int32_t{s.PlacesParSequence}, 1);
    ParcourirConseilsPlacesDeSession(session, [&] {
        const TCours& c = *TableCoursCourante();
        // The remainder is the council's place within its day, then counted from the new start.
        // With 20 places a day and a shift of 2, place 41 gives 1 - 2 = -1 and falls outside,
        // while place 44 with a length of 4 gives 2 to 6 and fits.
        const int32_t creneau = static_cast<int32_t>(c.Place % static_cast<uint32_t>(std::max(int32_t{s.DureeParJour}, 1))) -
                                examen.DecalageDebut;
        if (creneau < 0 || creneau + static_cast<int32_t>(c.Duree) > examen.Longueur)
            (c.Etat == EtatCours::Impose ? examen.VerrouillesHorsHoraires : examen.HorsHoraires)
                .push_back(XiNumeroCourant(ConseilsDeClasse::Courant()));
        return false;
    });
}

// The councils outside the new window lose their place before the grid is moved, so the shift that
// follows meets only placed councils that fit.
void AppliquerHoraires(uint32_t session, const TExamenChangementSession& examen)
{
    for (const uint32_t conseil : examen.HorsHoraires) {
        bool change = false;
        if (LireConseilComplet(conseil)) {
            DeverrouillerConseilCourant(change);
            DepositionnerConseilCourant(change);
        }
    }
    if (!LireSessionConseil(session))
        return;
    ParcourirConseilsDeSession(session, [&] {
        ReporterGrilleSurConseilCourant(examen.DecalageDebut, examen.DecalageFin, examen.Longueur);
        return false;
    });
    // The walk over the councils may have moved the current records, and the participants' grids
    // are carried over for the current session.
    LireSessionConseil(session);
    ReporterGrilleSurParticipants(examen.DecalageDebut, examen.DecalageFin, examen.Longueur);
}

// Every refusal and the one question come before the first change: both changes are applied, or none.
bool AppliquerExamen(uint32_t session, bool apart, bool demander, bool avecDates, TExamenChangementSession& examen)
{
    if (!examen.Dates.VerrouillesHorsDates.empty())
        return RefusVerrouilles("WinAffSessionConseilConseilsVerouillesJoursSupp");
    if (!examen.VerrouillesHorsHoraires.empty())
        return RefusVerrouilles("WinAffSessionConseilHeuresSupp");
    // Without demander, the councils are withdrawn as if the user had agreed; with nothing to
    // withdraw, no question is put.
    if ((!examen.Dates.HorsDates.empty() || !examen.HorsHoraires.empty()) && demander && !AccepterDepositionnement())
        return false;
    if (avecDates) {
        // The examination walked through the councils, so the session is read again before its
        // dates are written.
        LireSessionConseil(session);
        AppliquerNouvellesDatesSession(examen.Dates, apart);
    }
    // Set by ExaminerHoraires alone, so a change of dates leaves the grids untouched.
    if (examen.AvecHoraires)
        AppliquerHoraires(session, examen);
    return true;
}

} // namespace

bool ChangerDatesSessionAvecConseils(uint32_t session, bool apart, bool demander, double premiere, double derniere)
{
    TSessionConseil* s = SessionsConseil::Courant();
    if (s == nullptr || !ExisteSessionConseil(session))
        return false;
    XiPositionGuard garde(s);
    if (!LireSessionConseil(session))
        return false;
    TExamenChangementSession examen;
    // Dates are compared as whole days, so a time of day in the argument must not push a council
    // of the last day outside.
    examen.Dates.Premiere = std::floor(premiere);
    examen.Dates.Derniere = std::floor(derniere);
    ExaminerDates(session, apart, examen);
    return AppliquerExamen(session, apart, demander, true, examen);
}

bool ChangerHorairesSessionAvecConseils(uint32_t session, int32_t debut, int32_t fin, int32_t placesParSequence)
{
    TSessionConseil* courante = SessionsConseil::Courant();
    if (courante == nullptr || !ExisteSessionConseil(session))
        return false;
    XiPositionGuard garde(courante);
    TExamenChangementSession examen;
    ExaminerHoraires(session, debut, fin, placesParSequence, examen);
    return AppliquerExamen(session, false, true, false, examen);
}

bool ChangerDatesEtHorairesSessionAvecConseils(uint32_t session, double premiere, double derniere, int32_t debut,
                                               int32_t fin, int32_t placesParSequence)
{
    TSessionConseil* s = SessionsConseil::Courant();
    if (s == nullptr || !ExisteSessionConseil(session))
        return false;
    XiPositionGuard garde(s);
    if (!LireSessionConseil(session))
        return false;
    // A copy, because the examinations below move the current record and the former values are
    // still needed.
    const TSessionConseil avant = *s;
    TExamenChangementSession examen;
    examen.Dates.Premiere = std::floor(premiere);
    examen.Dates.Derniere = std::floor(derniere);
    const bool dates = examen.Dates.Premiere != avant.DateDebut || examen.Dates.Derniere != avant.DateFin;
    const int32_t p = std::max(InfosBase().NombrePlacesParHeure, 1);
    const int32_t k = std::max(int32_t{avant.PlacesParSequence}, 1);
    // Converts the stored start to places as ExaminerHoraires does, so equal hours are recognised
    // as equal. When neither dates nor hours differ, nothing is examined or applied and the result
    // is true.
    const bool horaires = placesParSequence != avant.PlacesParSequence ||
                          debut != k * avant.PlaceRelativeAVok / p || fin - debut != avant.DureeParJour;
    if (dates)
        ExaminerDates(session, false, examen);
    if (horaires)
        ExaminerHoraires(session, debut, fin, placesParSequence, examen);
    return AppliquerExamen(session, false, true, dates, examen);
}

// Sets or removes the hindering priority of the selected courses, or of the whole table, for a
// session. Does nothing in consultation mode.
void ChangerPrioriteCours(uint32_t session, bool selection, bool priorite)
{
    TCours* courant = TableCoursCourante();
    if (courant == nullptr || ModeConsultation() || !ExisteSessionConseil(session))
        return;
    ContexteCours& contexte = ContexteCoursCourant();
    std::vector<uint32_t> cours;
    // The selection is copied, because the loop hands the same context to
    // RemplirContexteRessourcesCours.
    if (selection)
        cours.assign(contexte.Cours.Elements, contexte.Cours.Elements + contexte.Cours.Nombre);
    else
        cours = cadre::NumerosDansIndex(TableCours, 0);
    const TypeDomaineHebdomadaire semaines = SemainesCourantes();
    const auto& estCourant = CrochetsDesAffichages().EstAffichageCourant;
    const bool listeConseils = estCourant && estCourant("CONS", "CONS", "LISTE");
    const bool planning = estCourant && (estCourant("CONS", "CONS", "PLANNING") || estCourant("CONS", "PART", "PLANNING"));
    XiPositionGuard garde(courant);
    for (const uint32_t k : cours) {
        TraiterMessagesAttente();
        if (!CoursPeutGenerSessions(k))
            continue;
        // A course already in the wanted state is passed over, which also spares the planning a
        // useless withdrawal and return.
        if (CoursEstGenantPourSession(k, session) == priorite)
            continue;
        // The planning shown takes the course out and shows it again once its priority is settled.
        const auto& affiche = CrochetsDuPlanningSession().PlanningAffiche;
        const bool dansPlanning = planning && affiche && affiche();
        if (dansPlanning)
            ActualiserCoursDuPlanning(k, false);
        bool sousUnConseil = false;
        // Only giving the priority can be refused; removing it needs no comparison with the
        // councils.
        if (priorite) {
            // Never under a placed council of the session, compared in session places on each open day.
            std::vector<double> jours;
            JoursOuvresDeSession(session, jours);
            for (const double jour : jours) {
                int32_t premiere = 0, longueur = 0;
                bool lieu = false;
                {
                    XiPositionGuard gardeCours(courant);
                    lieu = ChercherCours(k) && OccupationCoursCourantDansSession(session, premiere, longueur, jour);
                }
                if (!lieu)
                    continue;
                ParcourirConseilsPlacesDeSession(session, [&] {
                    const TCours& c = *TableCoursCourante();
                    // Two half-open ranges overlap when each starts before the other ends. An
                    // occupation of 4 places from 40 meets a council at 43, but not one at 44,
                    // which only touches its end. Returning true stops the walk at the first
                    // council met.
                    sousUnConseil = static_cast<int64_t>(c.Place) < premiere + longueur &&
                                    static_cast<int64_t>(c.Place) + c.Duree > premiere;
                    return sousUnConseil;
                });
                if (sousUnConseil)
                    break;
            }
        }
        // A refused course keeps its former state but still goes through the steps below, so that
        // a planning it was taken out of shows it again.
        if (!sousUnConseil)
            ChangerEstGenant(session, k, priorite);
        if (dansPlanning)
            ActualiserCoursDuPlanning(k, true);
        if (dansPlanning || listeConseils)
            RemplirContexteRessourcesCours(k, false, contexte, semaines);
    }
    // The displays are refreshed once, after the last course, rather than for each.
    ActualiserAffichages(true, true, true, 0);
    InfosGenre(GenreConseils).Affichage->Invalider(false, false);
}

// ---- The session list

namespace {

// Rows of the session list, numbered from 1 outside and held from 0 here; row or session 0 means
// none. They are reloaded from the table when the list is filled or refreshed.
std::vector<uint32_t> GLignesSessions;

void RemplirLignesSessions(uint8_t) { GLignesSessions = cadre::NumerosDansIndex(TableSessionConseil, 3); }

} // namespace

const TGenreFicheListe& GenreFicheSessionsConseil()
{
    // Built on the first call and kept, so the returned reference stays valid for every list
    // window.
    static const TGenreFicheListe genre{
        .GenreRessource = GenreSessionsConseil,
        .ColonneTriParDefaut = "1",
        .Tri = [] { return uint8_t(0); },
        .RemplirLignes = RemplirLignesSessions,
        .MettreAJourLignes = [] { RemplirLignesSessions(0); },
        .NombreLignes = [] { return static_cast<uint32_t>(GLignesSessions.size()); },
        .LibererLignes = [] { GLignesSessions.clear(); },
        .ElementDeLigne = [](uint32_t ligne) {
            return ligne >= 1 && ligne <= GLignesSessions.size() ? GLignesSessions[ligne - 1] : 0u;
        },
        .LigneDElement = [](uint32_t session) {
            const auto i = std::find(GLignesSessions.begin(), GLignesSessions.end(), session);
            return i == GLignesSessions.end() ? 0u : static_cast<uint32_t>(i - GLignesSessions.begin()) + 1;
        },
        .NombreTotal = NombreSessionsConseil,
    };
    return genre;
}

TCustomFicheListeSessionsConseils::TCustomFicheListeSessionsConseils(const TGenreFicheListe& genre, QWidget* parent)
    : TFicheListeGenre(genre, parent)
{
    // Gives FSession defined values before any session is selected.
    InitialiserSessionConseil(FSession);
}

// Everything tied to the former selection is cleared first, so an empty selection leaves no
// current session and no session weeks.
void TCustomFicheListeSessionsConseils::EcrireSelection(const TListeCardinaux& selection)
{
    XiPositionGuard garde(cadre::Handle(TableSessionConseil));
    FixerSessionConseilCourante(0);
    ViderSemainesSession();
    InitialiserSessionConseil(FSession);
    TListeCardinauxTemporaire existantes;
    // Sessions deleted since they were selected are dropped, the others keep their order; the
    // first one left becomes the current session.
    for (uint32_t i = 0; i < selection.Nombre; ++i)
        if (ExisteSessionConseil(selection.Elements[i]))
            AjouterEnFinDeListe(selection.Elements[i], existantes.L);
    TFicheListeGenre::EcrireSelection(existantes.L);
    if (existantes.L.Nombre == 0)
        return;
    const uint32_t premiere = existantes.L.Elements[0];
    FixerSessionConseilCourante(premiere);
    FSession = ValeursSessionConseil(premiere);
    DefinirSemainesSession(FSession.DateDebut, FSession.DateFin);
}

bool TCustomFicheListeSessionsConseils::LocaliserElement(uint32_t element, uint32_t& premiereRessource,
                                                         uint8_t& premierGenre, uint32_t& derniereRessource,
                                                         uint8_t& dernierGenre)
{
    premierGenre = dernierGenre = 0;
    const bool existe = ExisteSessionConseil(element);
    // One element is its own first and last resource; an unknown session gives 0 for both and
    // false.
    premiereRessource = derniereRessource = existe ? element : 0;
    return existe;
}

void InscrireWinAffSessionConseil()
{
    VOK_UNITE_INSCRITE();
    GSemainesSession = TypeDomaineHebdomadaire::Vide();
    GFiltreOccupation = 0;
    // Two sessions match when they are the same one.
    InfosGenre(GenreSessionsConseil).CorrespondanceElement = [](uint32_t element, uint32_t autre, uint32_t& resultat) {
        // The result is 0 when the sessions differ, so it never keeps a value from an earlier
        // comparison.
        resultat = element == autre ? autre : 0;
        return element == autre;
    };
    // A session is its own row data.
    InfosGenre(GenreSessionsConseil).ConvertisseurElement = [](uint32_t element, uint32_t& converti, uint32_t& a,
                                                               uint32_t& b, uint32_t& c) {
        converti = c = element;
        a = b = 0;
        return true;
    };
}
