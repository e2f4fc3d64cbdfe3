/*
 * Keeps the clock times of the starts and ends of a session day's places and converts them to and
 * from text. The constant arrays describe key, stored layouts, trace and references; one Table
 * object gathers them, and the generic table code stores records through it. Records read from
 * older layouts arrive with the time still as text, which ApresLectureHoraire turns into a
 * fraction of a day. Searches move a shared work record that the text routines then read, so a
 * search has to come first.
 */
#include "councils/WinHoraireSession.h"

#include "councils/WinSessionConseil.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

using namespace cadre;

namespace horaires_session {
namespace {

using HS = THoraireSession;
// Taken from the struct itself, so the key, layouts and trace below follow when a member moves.
constexpr uint16_t MSessionHoraire = offsetof(HS, SessionConseil), MPlaceHoraire = offsetof(HS, PlaceDansJour),
                   MPositionPlage = offsetof(HS, PositionPlage), MHoraire = offsetof(HS, Horaire);

// The session leads the key, so the records of one session lie together in index 3. A search has
// to fill all three parts.
constexpr PartieCle CleHoraire[] = {
    {MSessionHoraire, 4, ComparerCardinaux}, {MPlaceHoraire, 4, ComparerCardinaux}, {MPositionPlage, 1, ComparerOctet}};
constexpr Index IndexHoraire[] = {{true, CleHoraire}};

// The 20 stored bytes are 4 + 4 + 4 + 1 + 7. The last 7 hold a length byte and up to 6 characters,
// which fit in the 8 bytes of the double.
constexpr Champ ChampsHoraireAvant13[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MSessionHoraire, 4, Conversion::Reference, &TableSessionConseil, RegleReference::Abandonner},
    {8, 4, MPlaceHoraire, 4},
    {12, 1, MPositionPlage, 1},
    // The text of the time, held in the time's bytes until it is read (ApresLectureHoraire).
    {13, 7, MHoraire, 8, Conversion::Octets},
};
// The boundary is copied as 4 bytes and so takes the 3 bytes of Libre with it. Libre2 is not
// stored.
constexpr Champ ChampsHoraireCourants[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MSessionHoraire, 4, Conversion::Reference, &TableSessionConseil, RegleReference::Abandonner},
    {8, 4, MPlaceHoraire, 4},
    {12, 4, MPositionPlage, 4, Conversion::Octets},
    {16, 8, MHoraire, 8, Conversion::Reel},
};
// ApresLectureHoraire recognises the older layout by the address of element 0, so it has to stay
// first.
constexpr Disposition DispositionsHoraire[] = {
    {TailleEnregistrementHoraireSessionAvant13, ChampsHoraireAvant13, {13, 0, 0, 0}, 1},
    {TailleEnregistrementHoraireSession, ChampsHoraireCourants},
};
// The stream before version 10: the session's rank in the stream, no Ident.
constexpr Champ ChampsHoraireFlux[] = {
    {0, 4, MSessionHoraire, 4},
    {4, 4, MPlaceHoraire, 4},
    {8, 1, MPositionPlage, 1},
    {9, 7, MHoraire, 8, Conversion::Octets},
};
// Not in the table's own list: LireHorairesSessionDeFlux passes this very object, and
// ApresLectureHoraire compares its address.
constexpr Disposition DispositionHoraireFlux{TailleHoraireSessionFlux, ChampsHoraireFlux};

HS* HoraireDeTravail() { return HorairesSession::Courant(); }
// 0 stands both for no work record and for one that is on no record; the text routines test it
// before they read a field.
uint32_t NumeroHoraireDeTravail()
{
    HS* h = HoraireDeTravail();
    return h ? XiNumeroCourant(h) : 0;
}

// The time text an older record keeps in the bytes of its time: its length byte cut to the 6 characters.
std::string TexteStocke(const HS& h)
{
    // The bytes are copied out because they are not a number yet. Bytes 5, '0', '8', ':', '3', '0'
    // give "08:30"; a length byte of 200 is cut to 6, so the text ends within the 8 bytes.
    uint8_t octets[8];
    std::memcpy(octets, &h.Horaire, 8);
    return std::string(reinterpret_cast<const char*>(octets + 1), std::min<size_t>(octets[0], 6));
}

// Finishes a record according to the layout it was read with; one read with the current layout
// needs nothing more. Answering false turns the record down.
bool ApresLectureHoraire(void* article, const Disposition& lue)
{
    auto& h = *static_cast<HS*>(article);
    if (&lue == &DispositionHoraireFlux) {
        const std::string texte = TexteStocke(h);
        h.Horaire = EstTexteHeureNulle(texte) ? 0 : ValeurHeureMinute(texte);
        // The stream gives a rank, translated here into the session's record number. The sessions'
        // translation therefore has to exist before the hours are read, and the field is written
        // only once it succeeds.
        uint32_t session = h.SessionConseil;
        if (!AppliquerTranslation(session, ContexteTable(TableSessionConseil.nom)))
            return false;
        h.SessionConseil = session;
        return true;
    }
    // Only the time is left to convert: the layout already treats the session as a reference.
    if (&lue == &DispositionsHoraire[0])
        h.Horaire = ValeurHeureMinute(TexteStocke(h));
    return true;
}

// A time that is no time of day, or a place no session day holds.
const char* ChampIncorrectHoraire(const void* article)
{
    const HS& h = *static_cast<const HS*>(article);
    // NaN would pass both comparisons, hence isfinite. 1 is excluded because a time of day runs
    // from 0 up to, but not including, 24 hours.
    if (!std::isfinite(h.Horaire) || h.Horaire < 0 || h.Horaire >= 1)
        return "Horaire";
    if (h.PlaceDansJour < 0 || h.PlaceDansJour >= MaxPlacesParJourSession)
        return "PlaceDansJour";
    return nullptr;
}

// These entries are the trace fields 3 to 6, in this order; inserting one in the middle would
// renumber those after it.
constexpr ChampTrace TraceHoraire[] = {
    {"SessionConseil = %d;", MSessionHoraire, 4, GenreTrace::Reference, nullptr, &TableSessionConseil},
    {"PlaceDansJour = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(static_cast<const HS*>(a)->PlaceDansJour); }},
    {"PositionPlage = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::string(static_cast<const HS*>(a)->PositionPlage == 0 ? "H_Debut" : "H_Fin"); }},
    {"Horaire = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) {
         const double h = static_cast<const HS*>(a)->Horaire;
         // 0 means no time, so midnight is traced as an empty text too.
         return h == 0 ? std::string() : TexteHeureMinute(h);
     }},
};

constexpr ControleReference ReferencesHoraire[] = {
    // Nothing to put right: the record goes.
    {MSessionHoraire, &TableSessionConseil, false, "NumeroSession incorrect pour le horaireSession ", nullptr, [] {}},
};

} // namespace
} // namespace horaires_session

using namespace horaires_session;

// C++ requires designated initializers to follow the order in which Table declares its members.
const Table TableHoraireSession{
    .nom = "HORAIRESESSION",
    .module = 0x20,
    .tailleArticle = sizeof(THoraireSession),
    .index = IndexHoraire,
    .dispositions = DispositionsHoraire,
    // Merges take the destination's record of the same session, place and boundary (index 3).
    .membreCle = MSessionHoraire,
    .largeurCle = 4,
    .libelle = "HoraireSession",
    .trace = TraceHoraire,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour le horaireSession ",
    .references = ReferencesHoraire,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureHoraire,
    .etat = EtatDe<THoraireSession>,
    .champIncorrect = ChampIncorrectHoraire,
};

void InscrireTableHorairesSession()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableHoraireSession);
    // The hours of a deleted session go with it.
    InscrireRetraitLiens(TableHoraireSession, 3, MSessionHoraire, TableSessionConseil,
                         RangSuppressionSessionConseil::Horaires, [] { return SupprimerHoraireSessionCourant(); });
}

// ---- Times of day ---------------------------------------------------------------------------------------

std::string TexteHeureMinute(double heure)
{
    // Rounds to the nearest minute, then wraps: 0.35417 gives 510 minutes, "08:30", while 0.9999
    // rounds to 1440 and becomes "00:00" instead of "24:00".
    const int32_t minutes = int32_t(std::lround(heure * 1440)) % 1440;
    char texte[8];
    std::snprintf(texte, sizeof texte, "%02d%c%02d", minutes / 60, FormatSettings().TimeSeparator, minutes % 60);
    return texte;
}

double ValeurHeureMinute(std::string_view texte)
{
    // One or two digits of hours, the separator, two digits of minutes.
    const size_t separateur = texte.find_first_not_of("0123456789");
    // The position tests come before texte[separateur], so an empty or all-digit text (npos) is
    // never indexed. The size test wants exactly two digits of minutes: "8:30" passes, "8:5" does
    // not. A colon is accepted whatever the current separator. After this, stoi gets one or two
    // digits and cannot throw.
    if (texte.size() > 6 || separateur == 0 || separateur > 2 || separateur == std::string_view::npos ||
        (texte[separateur] != ':' && texte[separateur] != FormatSettings().TimeSeparator) ||
        texte.size() != separateur + 3 || texte.find_first_not_of("0123456789", separateur + 1) != std::string_view::npos)
        return 0;
    const int32_t heures = std::stoi(std::string(texte.substr(0, separateur)));
    const int32_t minutes = std::stoi(std::string(texte.substr(separateur + 1)));
    // "8:30" gives 510 / 1440, about 0.354. "24:00" and "8:60" give 0, the same answer as
    // midnight, so a caller that must tell them apart needs EstTexteHeureNulle.
    return heures > 23 || minutes > 59 ? 0 : (heures * 60 + minutes) / 1440.0;
}

bool EstTexteHeureNulle(std::string_view texte)
{
    // Built with the current separator only; unlike ValeurHeureMinute, it does not also accept a
    // colon when the settings use another character.
    const std::string nulle = std::string("0") + FormatSettings().TimeSeparator + "00";
    return texte == nulle || texte == "0" + nulle;
}

// ---- Records ------------------------------------------------------------------------------------------

void ViderHoraireSession() { HorairesSession::Initialiser(); }

bool ChercherHoraireSession(uint32_t session, int32_t placeDansJour, uint8_t positionPlage)
{
    return HorairesSession::ChercherParCle(3, [&](HS& h) {
        h.SessionConseil = session;
        h.PlaceDansJour = placeDansJour;
        h.PositionPlage = positionPlage;
    });
}

bool AjouterHoraireSessionCourant() { return HorairesSession::Ajouter(); }

bool FixerHoraireSession(uint32_t session, int32_t placeDansJour, uint8_t positionPlage, double horaire)
{
    // An existing record is updated in place, which keeps one record per key. Creation is tried
    // only for a session that exists. A time of 0 keeps the record and does not delete it.
    if (ChercherHoraireSession(session, placeDansJour, positionPlage))
        return ChangerHoraireCourant(horaire);
    return ExisteSessionConseil(session) && HorairesSession::Creer([&](HS& h) {
               h.SessionConseil = session;
               h.PlaceDansJour = placeDansJour;
               h.PositionPlage = positionPlage;
               h.Horaire = horaire;
           });
}

bool ChangerHoraireCourant(double horaire)
{
    // The time is not part of the key, so this change cannot collide with another record.
    return HorairesSession::Modifier(4, [&](HS& h) { h.Horaire = horaire; });
}

bool SupprimerHoraireSessionCourant(bool forcer) { return HorairesSession::SupprimerLeCourant(forcer); }
uint32_t NombreHorairesSession() { return HorairesSession::Nombre(); }

bool ParcourirHorairesDeSession(uint32_t session, const std::function<bool()>& routine)
{
    return ParcourirChamp32(TableHoraireSession, 0, MSessionHoraire, session, routine);
}

bool ParcourirHorairesSessionCourante(const std::function<bool()>& routine)
{
    TSessionConseil* s = SessionsConseil::Courant();
    const uint32_t session = s ? XiNumeroCourant(s) : 0;
    // With no current session the number is 0: the walk is skipped and the answer is false.
    return session != 0 && ParcourirHorairesDeSession(session, routine);
}

std::string TexteHoraireSessionCourant()
{
    const HS* h = NumeroHoraireDeTravail() ? HoraireDeTravail() : nullptr;
    return h && h->Horaire != 0 ? TexteHeureMinute(h->Horaire) : "";
}

std::string TextePlaceDansJourCourant()
{
    return NumeroHoraireDeTravail() ? std::to_string(HoraireDeTravail()->PlaceDansJour) : "";
}

std::string TextePositionPlageCourant()
{
    return NumeroHoraireDeTravail() ? (HoraireDeTravail()->PositionPlage == 0 ? "H_Debut" : "H_Fin") : "";
}

std::string TexteHoraireDeSessionCourante(int32_t placeDansJour, uint8_t positionPlage)
{
    TSessionConseil* s = SessionsConseil::Courant();
    const uint32_t session = s ? XiNumeroCourant(s) : 0;
    // The order matters: the text is read only after the search has put the wanted record in the
    // work area.
    return session != 0 && ChercherHoraireSession(session, placeDansJour, positionPlage) ? TexteHoraireSessionCourant()
                                                                                         : "";
}

std::string TexteHeureDebutSessionCourante() { return TexteHoraireDeSessionCourante(0, PositionPlage::Debut); }

// ---- Stream, check, dump ------------------------------------------------------------------------------

void LireHorairesSessionDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The base's header decides the record size, 16 or 24 bytes; a wrong choice would shift the
    // reading of what follows in the stream.
    if (VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
        LireBlocAncienFormat(TableHoraireSession, flux, nombre, ajouter, DispositionHoraireFlux, true);
    else
        LireBlocAncienFormat(TableHoraireSession, flux, nombre, ajouter, DispositionCourante(TableHoraireSession));
}

bool VerifierTableHorairesSession(bool reparer, bool signaler) { return Verifier(TableHoraireSession, reparer, signaler); }

std::string TracerHoraireSessionCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                        bool recursif, bool idents)
{
    // The indentation goes last here, after the two flags, unlike in this function's own
    // parameters. Integers and booleans convert silently, so a swap would still compile.
    return TracerCourant(TableHoraireSession, champs, suffixe, recursif, idents, indentation);
}

std::string TracerHoraireSession(uint32_t horaire, uint64_t champs, const std::string& suffixe, int32_t indentation,
                                 bool recursif, bool idents)
{
    return Tracer(TableHoraireSession, horaire, champs, suffixe, recursif, idents, indentation);
}
