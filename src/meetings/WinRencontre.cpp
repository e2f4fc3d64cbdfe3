/*
 * Stores the parent-teacher meetings, one record per meeting with its session, pupil, teacher,
 * class, subject, wishes, place and state, and applies the rules for creating, placing, checking
 * and counting them. Most setters act on the table's current record; the variants taking a number
 * or a list make each meeting current and then run the same setter. Walks and deletions first
 * collect meeting numbers through an index, then act on them. Guardians are not held in the
 * record: they come through the hooks of CrochetsDesRencontres, and without those hooks a meeting
 * has no guardians. InscrireTableRencontre connects the table to the deletions of the records it
 * names and fills the hooks other units call.
 */
#include "meetings/WinRencontre.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "lists/WinAffProfesseur.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

using namespace cadre;

namespace rencontres {
namespace {

using RC = TRencontre;
namespace ER = EtatRencontre;

// Offsets of the five reference members, shared by the keys, the reference checks, the dump and
// NumerosDeRencontres, so that a member that moves is followed in all of them.
constexpr uint16_t MSessionRc = VOK_MEMBRE(RC, PointeurSessionRencontre), MEleveRc = VOK_MEMBRE(RC, PointeurEleve),
                   MClasseRc = VOK_MEMBRE(RC, PointeurClasse), MProfesseurRc = VOK_MEMBRE(RC, PointeurProfesseur),
                   MMatiereRc = VOK_MEMBRE(RC, PointeurMatiere);

// The first members of a key decide which searches it can serve: this one finds the meetings of a
// session, or of a pupil within it, as one contiguous run.
constexpr PartieCle CleSessionEleveProfesseur[] = {
    {MSessionRc, 4, ComparerCardinaux}, {MEleveRc, 4, ComparerCardinaux}, {MProfesseurRc, 4, ComparerCardinaux}};
// Led by the pupil, so it serves both his meetings over all sessions and, with the session added,
// those of one session.
constexpr PartieCle CleEleveSessionProfesseur[] = {
    {MEleveRc, 4, ComparerCardinaux}, {MSessionRc, 4, ComparerCardinaux}, {MProfesseurRc, 4, ComparerCardinaux}};
// The same arrangement for the teacher; his deletion step, his usage probe and his walks rely on
// it.
constexpr PartieCle CleProfesseurSessionEleve[] = {
    {MProfesseurRc, 4, ComparerCardinaux}, {MSessionRc, 4, ComparerCardinaux}, {MEleveRc, 4, ComparerCardinaux}};
// Meetings of a class, optionally of one session. Neither pupil nor teacher takes part, so many
// meetings share a key.
constexpr PartieCle CleClasseSession[] = {{MClasseRc, 4, ComparerCardinaux}, {MSessionRc, 4, ComparerCardinaux}};
// The calculator's queue: within a session the extracted meetings first, by state, the most urgent first.
constexpr PartieCle CleFile[] = {{MSessionRc, 4, ComparerCardinaux},
                                 {VOK_MEMBRE(RC, Extraite), 1, ComparerOctetInverse},
                                 {VOK_MEMBRE(RC, Etat), 1, ComparerOctet},
                                 {VOK_MEMBRE(RC, NonUrgence), 4, ComparerEntiers}};
// The position in this array is the index number that the searches pass, so an entry moved or
// inserted here must be matched in the IndexRencontre constants.
constexpr Index IndexRencontres[] = {{false, CleSessionEleveProfesseur},
                                     {false, CleEleveSessionProfesseur},
                                     {false, CleProfesseurSessionEleve},
                                     {false, CleClasseSession},
                                     {false, CleFile}};

// Fields common to both file layouts, each with its offset and size in the stored record. Offsets
// are fixed by the file, not by the structure: Etat takes the single byte 36 and the next field
// starts at 40, so bytes 37 to 39 belong to no field. Extraite and CodeEchec are absent, which is
// why ApresLectureRencontre has to set them.
#define VOK_CHAMPS_RENCONTRE_COMMUNS                                                                                   \
    Champ{0, 4, MembreIdent, 4},                                                                                       \
        Champ{4, 4, VOK_REFERENCE(RC, PointeurSessionRencontre, TableSessionRencontre, Abandonner)},                   \
        Champ{8, 4, VOK_REFERENCE(RC, PointeurEleve, TableEleve, Abandonner)},                                         \
        Champ{12, 4, VOK_REFERENCE(RC, PointeurClasse, TableClasse, Abandonner)},                                      \
        Champ{16, 4, VOK_REFERENCE(RC, PointeurProfesseur, TableProfesseur, Abandonner)},                              \
        Champ{24, 4, VOK_REFERENCE(RC, PointeurMatiere, TableMatiere, Abandonner)},                                    \
        Champ{28, 4, VOK_ENTIER(RC, Place)}, Champ{32, 4, VOK_ENTIER(RC, Duree)}, Champ{36, 1, VOK_ENTIER(RC, Etat)},  \
        Champ{40, 4, VOK_ENTIER(RC, MeilleurePlace)}, Champ{44, 4, VOK_ENTIER(RC, NonUrgence)},                        \
        Champ{48, 1, VOK_ENTIER(RC, VoeuEleve)}, Champ{49, 1, VOK_ENTIER(RC, VoeuProfesseur)}, Champ                   \
    {                                                                                                                  \
        50, 1, VOK_ENTIER(RC, EstIndispensable)                                                                        \
    }
// Before version 11, byte 51 holds nothing meaningful; the 4 bytes at offset 20 are reserved, written as zero.
constexpr Champ ChampsRencontreAvant11[] = {VOK_CHAMPS_RENCONTRE_COMMUNS};
constexpr Champ ChampsRencontreCourants[] = {VOK_CHAMPS_RENCONTRE_COMMUNS,
                                             Champ{51, 1, VOK_ENTIER(RC, CreationManuelle)}};
#undef VOK_CHAMPS_RENCONTRE_COMMUNS
// The older layout must stay first: ApresLectureRencontre recognises old records by comparing the
// layout's address with element 0.
constexpr Disposition DispositionsRencontre[] = {
    {TailleEnregistrementRencontre, ChampsRencontreAvant11, {11, 0, 0, 0}, 1},
    {TailleEnregistrementRencontre, ChampsRencontreCourants},
};

// VerifierRencontreCourante takes its messages from here by position (0 session, 1 pupil, 2
// teacher, 3 class, 4 subject), so a change of order would attach the wrong message to a test.
constexpr ControleReference ReferencesRencontre[] = {
    {MSessionRc, &TableSessionRencontre, false, "NumeroSessionRencontre incorrect pour la rencontre "},
    {MEleveRc, &TableEleve, false, "NumeroEleve incorrect pour la rencontre "},
    {MProfesseurRc, &TableProfesseur, false, "NumeroProfesseur incorrect pour la rencontre "},
    {MClasseRc, &TableClasse, false, "NumeroClasse incorrect pour la rencontre "},
    {MMatiereRc, &TableMatiere, false, "NumeroMatiere incorrect pour la rencontre "},
};
constexpr const char* ImpossibleRencontre = "Correction impossible pour la rencontre ";

// The dump and the filtered walks hand over a record as an untyped pointer; this gives it its type
// back.
const RC& Rc(const void* a) { return *static_cast<const RC*>(a); }

std::string VraiFauxRencontre(uint8_t valeur) { return valeur != 0 ? "vrai" : "faux"; }

// Reference and Entier entries are read from the given offset and length. Texte entries leave both
// at 0, because their routine receives the whole record and builds the text itself.
constexpr ChampTrace TraceRencontre[] = {
    {"PointeurSessionRencontre = %d;", MSessionRc, 4, GenreTrace::Reference, nullptr, &TableSessionRencontre, 1u << 3},
    {"PointeurEleve = %d;", MEleveRc, 4, GenreTrace::Reference, nullptr, &TableEleve, 1u << 3},
    {"PointeurProfesseur = %d;", MProfesseurRc, 4, GenreTrace::Reference, nullptr, &TableProfesseur, 1u << 3},
    {"PointeurClasse = %d;", MClasseRc, 4, GenreTrace::Reference, nullptr, &TableClasse, 1u << 3},
    {"PointeurMatiere = %d;", MMatiereRc, 4, GenreTrace::Reference, nullptr, &TableMatiere, 1u << 3},
    {"Place = %d;", VOK_MEMBRE(RC, Place), 4, GenreTrace::Entier},
    {"Duree = %d;", VOK_MEMBRE(RC, Duree), 4, GenreTrace::Entier},
    {"MeilleurePlace = %d;", VOK_MEMBRE(RC, MeilleurePlace), 4, GenreTrace::Entier},
    {"NonUrgence = %d;", VOK_MEMBRE(RC, NonUrgence), 4, GenreTrace::Entier},
    {"VoeuEleve = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVoeu(Rc(a).VoeuEleve); }},
    {"VoeuProfesseur = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVoeu(Rc(a).VoeuProfesseur); }},
    {"EstIndispensable = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return VraiFauxRencontre(Rc(a).EstIndispensable); }},
    {"CreationManuelle = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return VraiFauxRencontre(Rc(a).CreationManuelle); }},
};

// May be null, and a non-null record may still have number 0 when no meeting is current. Routines
// that need a meeting test both.
RC* RencontreCourante() { return AccesRencontre::Courant(); }

// A stored meeting is extracted, as a new one, and made safe to index the minute maps with: a length out of
// 3..30 is brought back in, a placed meeting that does not lie within the day is not placed.
bool ApresLectureRencontre(void* article, const Disposition& lue)
{
    auto* r = static_cast<RC*>(article);
    // The older layout has no byte for CreationManuelle, so its meetings are taken as made by
    // hand, whereas InitialiserRencontre gives 0 to a new one.
    if (&lue == &DispositionsRencontre[0])
        r->CreationManuelle = 1;
    r->Extraite = 1;
    r->CodeEchec = 0;
    // The length is corrected before the place is tested, since the test adds the two. With a day
    // of 1440 minutes, a meeting at 1400 stored with length 45 becomes 1400 + 30 = 1430 and keeps
    // its place; tested first, 1445 would have lost it.
    r->Duree = std::clamp(r->Duree, DureeRencontreMinimale, DureeRencontreMaximale);
    if (EtatPlace(r->Etat) && (r->Place < 0 || r->Place >= MinutesParJour || r->Place + r->Duree > MinutesParJour)) {
        r->Etat = ER::NonPlacee;
        r->Place = PlaceRencontreAucune;
    }
    // PlaceRencontreAucune itself is accepted as the upper bound, being the value that means no
    // place.
    if (r->MeilleurePlace < 0 || r->MeilleurePlace > PlaceRencontreAucune)
        r->MeilleurePlace = PlaceRencontreAucune;
    return true;
}

// Variants of the treatment codes 0x802C02VV.
namespace VarianteRencontre {
// A list variant is the single variant plus one: a length changed on one meeting runs under
// 0x802C0208, and on a list under 0x802C0209.
constexpr uint8_t Classe = 0x02, Place = 0x06, Duree = 0x08, DureeListe = 0x09, MeilleurePlace = 0x0A,
                  NonUrgence = 0x0C, Etat = 0x0E, EtatListe = 0x0F, VoeuEleve = 0x10, VoeuProfesseur = 0x12,
                  Matiere = 0x14, MatiereListe = 0x15, EstIndispensable = 0x16, CreationManuelle = 0x18;
} // namespace VarianteRencontre

// The calculator's own fields: written under their code without marking the base modified.
bool EcrireSansMarquer(uint8_t variante, const std::function<void(RC&)>& changer)
{
    RC* r = RencontreCourante();
    if (!r || XiNumeroCourant(r) == 0)
        return false;
    TreatmentScope traitement(Code(TableRencontre, 2, variante));
    // A copy is kept so that a refused write puts the old values back; otherwise the current
    // record would show a value the table does not hold.
    RC avant = *r;
    changer(*r);
    if (XiModifier(r))
        return true;
    *r = avant;
    return false;
}

// Runs a routine with the given meeting as the current one. Number 0 and a meeting that cannot be
// read answer false without running the routine.
template <class F> bool SurRencontreN(uint32_t rencontre, F f)
{
    RC* r = RencontreCourante();
    if (!r || rencontre == 0)
        return false;
    // Taken before the read, while the caller's own meeting is still the current one.
    XiPositionGuard garde(r);
    return XiLireArticle(r, rencontre) && f();
}

// Each meeting of a list from its last entry under the list's code; those changed leave the list.
bool SurListe(TListeCardinaux& liste, uint8_t operation, uint8_t variante, const std::function<bool()>& changer)
{
    // An empty list counts as a success and opens no treatment.
    if (liste.Nombre == 0)
        return true;
    TreatmentScope traitement(Code(TableRencontre, operation, variante));
    return PourChaqueDuTableau(TableRencontre, liste, changer);
}

// Collects the numbers of the meetings whose leading key members equal a and, when avecB is set,
// b. The caller holds a finished list, so it can then delete meetings or change their keys without
// disturbing the search.
std::vector<uint32_t> NumerosDeRencontres(int32_t index, uint32_t a, uint32_t b, bool avecB)
{
    // The first member of the chosen key; an index other than the three tested is handled as the
    // class index.
    const uint16_t premier = index == IndexRencontre::SessionEleveProfesseur ? MSessionRc
        : index == IndexRencontre::EleveSessionProfesseur                    ? MEleveRc
        : index == IndexRencontre::ProfesseurSessionEleve                    ? MProfesseurRc
                                                                             : MClasseRc;
    // Only the session index has the pupil in second place; the others have the session there.
    const uint16_t second = index == IndexRencontre::SessionEleveProfesseur ? MEleveRc : MSessionRc;
    return NumerosDeCle<RC>(
        TableRencontre, index,
        [&](RC& r) {
            // Sets the key to search from. Without b the second member is 0, the lowest unsigned
            // value, so the search starts ahead of all the meetings of a. Teacher 12 with session
            // 3 starts at (12, 3), teacher 12 alone at (12, 0).
            Poser32(&r, premier, a);
            Poser32(&r, second, avecB ? b : 0);
        },
        [&](const RC& r) { return Lire32(&r, premier) == a && (!avecB || Lire32(&r, second) == b); });
}

bool ParcourirRencontres(const std::vector<uint32_t>& numeros, const std::function<bool()>& routine)
{
    // A true answer from the routine becomes 1 and ends up as the result, so the caller learns
    // whether the routine accepted a meeting.
    return VisiterNumeros(TableRencontre, numeros, [&](uint32_t) { return routine() ? 1 : 0; }) != 0;
}

// Takes numbers collected beforehand, because each deletion alters the indexes they came from. A
// refused deletion does not stop the following ones.
void SupprimerChacune(const std::vector<uint32_t>& numeros)
{
    for (uint32_t n : numeros)
        SupprimerRencontreN(n);
}

// The minutes [debut, fin) of the placed meetings of the teacher and of the guardians of the meeting in its
// session, the meeting itself included.
std::vector<std::pair<int32_t, int32_t>> Occupation(const RC& r, uint32_t rencontre)
{
    // The intervals are neither sorted nor merged, and the same meeting can appear several times,
    // once through the teacher and once through each guardian. That does not matter to
    // MinuteOccupee, which only asks whether some interval holds the minute.
    std::vector<std::pair<int32_t, int32_t>> occupees;
    auto ajouter = [&](const std::vector<uint32_t>& numeros) {
        for (uint32_t n : numeros) {
            const RC autre = LireRencontre(n);
            occupees.emplace_back(autre.Place, autre.Place + autre.Duree);
        }
    };
    ajouter(RencontresDuProfesseurDansSession(r.PointeurSessionRencontre, r.PointeurProfesseur, true));
    for (uint32_t responsable : ResponsablesDeRencontre(rencontre))
        ajouter(RencontresDuResponsableDansSession(r.PointeurSessionRencontre, responsable, true));
    return occupees;
}

// The end is excluded: a meeting at 600 lasting 10 holds minutes 600 to 609, and 610 is free for
// the next one.
bool MinuteOccupee(const std::vector<std::pair<int32_t, int32_t>>& occupees, int32_t minute)
{
    return std::any_of(occupees.begin(), occupees.end(),
                       [minute](const auto& o) { return o.first <= minute && minute < o.second; });
}

// The seven tests of the current meeting, all run in turn until one deletes it.
bool VerifierRencontreCourante(bool reparer, bool signaler)
{
    RC* r = RencontreCourante();
    const uint32_t numero = r ? XiNumeroCourant(r) : 0;
    // Nothing is current, so there is nothing to find wrong.
    if (numero == 0)
        return true;
    // The base is marked modified only when the repair was really written.
    auto ecrire = [r] {
        if (XiModifier(r))
            MarkCurrentBaseModified();
    };
    // Stricter than the correction made on reading: the meeting must also stay within one clock
    // hour. The place is tested for being negative before ChevaucheHeure divides it.
    auto placeCorrecte = [r] {
        return r->Place >= 0 && r->Place < MinutesParJour && r->Place + r->Duree <= MinutesParJour &&
            !ChevaucheHeure(r->Place, r->Duree);
    };
    // The first three tests have no repair routine, since a meeting makes no sense without its
    // session, pupil or teacher. Class and subject fall back on their nameless record. The two
    // place tests keep state and place in agreement: a placed meeting has a valid minute, one that
    // is not placed has PlaceRencontreAucune.
    const TestArticle tests[] = {
        {ReferencesRencontre[0].incorrect, ImpossibleRencontre,
         [r] { return ExisteSession(r->PointeurSessionRencontre); }},
        {ReferencesRencontre[1].incorrect, ImpossibleRencontre, [r] { return Existe(TableEleve, r->PointeurEleve); }},
        {ReferencesRencontre[2].incorrect, ImpossibleRencontre,
         [r] {
             // The nameless teacher is a wrong value even when his record exists, the same rule as
             // in CreerRencontre.
             return Existe(TableProfesseur, r->PointeurProfesseur) && r->PointeurProfesseur != ProfesseurSansNom();
         }},
        {ReferencesRencontre[3].incorrect, ImpossibleRencontre, [r] { return Existe(TableClasse, r->PointeurClasse); },
         [r, ecrire] {
             r->PointeurClasse = ClasseSansNom();
             ecrire();
         }},
        {ReferencesRencontre[4].incorrect, ImpossibleRencontre,
         [r] { return Existe(TableMatiere, r->PointeurMatiere); },
         [r, ecrire] {
             r->PointeurMatiere = MatiereSansNom();
             ecrire();
         }},
        {"Place incorrecte pour la rencontre placée ", ImpossibleRencontre,
         [r, placeCorrecte] { return !EtatPlace(r->Etat) || placeCorrecte(); },
         [r, ecrire] {
             r->Etat = ER::NonPlacee;
             r->Place = PlaceRencontreAucune;
             ecrire();
         }},
        {"Place incorrecte pour la rencontre non placée ", ImpossibleRencontre,
         [r] { return EtatPlace(r->Etat) || r->Place == PlaceRencontreAucune; },
         [r, ecrire] {
             r->Place = PlaceRencontreAucune;
             ecrire();
         }},
    };
    // Tells the state in which the meeting was found: it stays false even when the repair
    // succeeds.
    bool sain = true;
    for (const TestArticle& t : tests) {
        if (t.valide())
            continue;
        sain = false;
        VerifierAvecReparation(
            reparer, signaler, t.message, t.impossible, t.valide, t.reparer, [] { return TracerRencontre(1); },
            [numero] { SupprimerRencontreN(numero); });
        // Reads the meeting again by the number noted at the start. If the repair deleted it the
        // read fails and the remaining tests, which would look at a record that is gone, are
        // skipped; otherwise it is current again for the next test.
        if (!XiLireArticle(r, numero))
            break;
    }
    return sain;
}

std::vector<uint32_t> ProfesseursDeLaSession(uint32_t session, uint32_t classe)
{
    // Class 0 means no filter, so the teachers of the whole session are returned.
    std::vector<uint32_t> professeurs;
    for (uint32_t n : RencontresDeLaSession(session)) {
        const RC r = LireRencontre(n);
        if (classe == 0 || r.PointeurClasse == classe)
            professeurs.push_back(r.PointeurProfesseur);
    }
    // The meetings come in pupil order, so a teacher's entries are scattered. Sorting brings them
    // together, which std::unique needs because it removes only adjacent duplicates. The result is
    // in ascending order.
    std::sort(professeurs.begin(), professeurs.end());
    professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
    return professeurs;
}

// The teacher's rate in the session: the minutes of his meetings against those he is free; 100000 when he has none.
int32_t TauxRencontreProfesseur(uint32_t professeur, uint32_t session)
{
    if (!ExisteSession(session))
        return 0;
    // The session's length less the minutes at which the teacher is unavailable; it can reach
    // zero, hence the test ahead of the division.
    const int64_t libres = int64_t(DureeSession(session)) -
        NombreMinutesIndisponibles(GenreElementRencontre::Professeur, professeur, session);
    int64_t total = 0;
    // Counts the meetings whether placed or not, and whatever the wishes say.
    for (uint32_t n : RencontresDuProfesseurDansSession(session, professeur, false))
        total += DureeRencontre(n);
    if (libres <= 0)
        return 100000;
    // A whole percentage, rounded down and able to exceed 100: 50 minutes of meetings for 120 free
    // give 41, and 180 for 120 give 150. The product is computed on 64 bits and capped before it
    // is narrowed.
    return int32_t(std::min<int64_t>(total * 100 / libres, 100000));
}

} // namespace
} // namespace rencontres

using namespace rencontres;

// Brings the pieces above together for the generic table routines: ApresLectureRencontre corrects
// a record that was read, and VerifierRencontreCourante is the same check that
// VerifierTableRencontre runs over the table.
const Table TableRencontre{
    .nom = "RENCONTRE",
    .module = 0x2C,
    .tailleArticle = sizeof(TRencontre),
    .index = IndexRencontres,
    .dispositions = DispositionsRencontre,
    .libelle = "Rencontre",
    .trace = TraceRencontre,
    .champsIdentifiants = 1,
    .correctionImpossible = ImpossibleRencontre,
    .references = ReferencesRencontre,
    .apresLecture = ApresLectureRencontre,
    .etat = EtatDe<TRencontre>,
    .verifierCourant = VerifierRencontreCourante,
};

// The static object is built at the first call, so another unit can fill its hooks whatever the
// order of registration. A hook may still be empty, and the routines here test it before calling
// it.
CrochetsRencontres& CrochetsDesRencontres()
{
    static CrochetsRencontres crochets;
    return crochets;
}

// Connects the meetings to the rest of the program. Deleting a session, teacher, pupil or class
// deletes its meetings, while deleting a subject keeps them. The usage probes tell whether a
// teacher, class or subject still has meetings.
void InscrireTableRencontre()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRencontre);
    // What a meeting's deletion takes, and what the deletions of the tables it names take of the meetings.
    InscrireEtapeSuppression(TableRencontre, RangSuppressionRencontre::Disponibilites, [](uint32_t rencontre) {
        SupprimerDisponibilitesDElement(GenreElementRencontre::Rencontre, rencontre);
    });
    InscrireEtapeSuppression(TableSessionRencontre, RangSuppressionSessionRencontre::Rencontres,
                             [](uint32_t session) { SupprimerChacune(RencontresDeLaSession(session)); });
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::Rencontres, [](uint32_t professeur) {
        SupprimerChacune(NumerosDeRencontres(IndexRencontre::ProfesseurSessionEleve, professeur, 0, false));
    });
    // Uses the same search as the deletion step above, so a teacher is reported as used exactly
    // when that step would find meetings to delete.
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::Rencontres, [](uint32_t professeur) {
        return !NumerosDeRencontres(IndexRencontre::ProfesseurSessionEleve, professeur, 0, false).empty();
    });
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::Rencontres, [](uint32_t eleve) {
        SupprimerChacune(NumerosDeRencontres(IndexRencontre::EleveSessionProfesseur, eleve, 0, false));
    });
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::RencontresParents, [](uint32_t classe) {
        SupprimerChacune(NumerosDeRencontres(IndexRencontre::ClasseSession, classe, 0, false));
    });
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::RencontresParents, [](uint32_t classe) {
        return !NumerosDeRencontres(IndexRencontre::ClasseSession, classe, 0, false).empty();
    });
    // A subject that goes leaves its meetings with none.
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::Rencontre, [](uint32_t matiere) {
        // Answering false keeps the walk going through all the meetings of the subject; true would
        // stop it after the first.
        PourChaqueRencontreDeMatiere(matiere, [] {
            ModifierMatiereRencontre(MatiereSansNom());
            return false;
        });
    });
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::Rencontre, [](uint32_t matiere) {
        // Here the routine answers true at once: the first meeting found is enough to say that the
        // subject is used.
        return PourChaqueRencontreDeMatiere(matiere, [] { return true; });
    });

    CrochetsRencontresResponsables& responsables = CrochetsDesRencontresResponsables();
    responsables.EleveARencontreDansSession = [](uint32_t eleve, uint32_t session) {
        return NombreRencontresEleveDansSession(session, eleve) > 0;
    };
    responsables.CopierRencontreNonPlacee = [](uint32_t rencontre) {
        // Stays 0 when the meeting is not found or the copy fails. The search and the copy both
        // move the current record, so they run inside SansChangerCourant.
        uint32_t copie = 0;
        SansChangerCourant(TableRencontre, [&] {
            if (AccesRencontre::Chercher(rencontre))
                copie = DupliquerRencontre(false);
            return true;
        });
        return copie;
    };
    responsables.SupprimerRencontre = [](uint32_t rencontre) { SupprimerRencontreN(rencontre); };
    CrochetsDisponibilitesRencontre& disponibilites = CrochetsDesDisponibilitesRencontre();
    disponibilites.ProprietairesDeRencontre = [](uint32_t rencontre, uint8_t genre) {
        // Existence is tested first because ProfesseurRencontre gives 0 for a missing meeting, and
        // the list would then hold a teacher number 0.
        if (genre == GenreElementRencontre::Professeur)
            return ExisteRencontre(rencontre) ? std::vector<uint32_t>{ProfesseurRencontre(rencontre)}
                                              : std::vector<uint32_t>{};
        return genre == GenreElementRencontre::Responsable ? ResponsablesDeRencontre(rencontre)
                                                           : std::vector<uint32_t>{};
    };
    CrochetsListeProfesseurs& liste = CrochetsDeLaListeProfesseurs();
    liste.ProfesseursRencontres = [](TListeCardinaux& professeurs) {
        // The list is emptied before it is filled, so what the caller had in it does not remain.
        ReinitialiserListeCardinaux(professeurs);
        for (uint32_t p : ProfesseursDeLaSession(SessionRencontreCourante(), ClasseFiltreRencontre()))
            AjouterDansListeTrieeSansDoublon(p, professeurs);
    };
    liste.TauxRencontre = [](uint32_t professeur) {
        return TauxRencontreProfesseur(professeur, SessionRencontreCourante());
    };
    // Answers true when the current session already holds a meeting between this teacher and this
    // pupil; the three members of the key are given, and all three are compared.
    CrochetsDesLignesSelection().RencontrePossible = [](uint32_t professeur, uint32_t eleve) {
        return !NumerosDeCle<RC>(
                    TableRencontre, IndexRencontre::EleveSessionProfesseur,
                    [&](RC& r) {
                        r.PointeurEleve = eleve;
                        r.PointeurSessionRencontre = SessionRencontreCourante();
                        r.PointeurProfesseur = professeur;
                    },
                    [&](const RC& r) {
                        return r.PointeurEleve == eleve && r.PointeurSessionRencontre == SessionRencontreCourante() &&
                            r.PointeurProfesseur == professeur;
                    })
                    .empty();
    };
}

// Relies on the numeric order of the states: those that count as placed must stay contiguous, with
// Verrouillee the lowest and Placee the highest.
bool EtatPlace(uint8_t etat) { return etat >= ER::Verrouillee && etat <= ER::Placee; }

// ---- Creation and deletion ---------------------------------------------------------------------------------

void InitialiserRencontre(TRencontre& r)
{
    // Gives a new meeting values that agree with one another: not placed, hence no place; two
    // wishes of Souhaitee, which RencontreNonRetenue does not rule out, hence EstIndispensable at
    // 1. Session and pupil stay at 0, so the caller must supply them along with a real teacher, as
    // CreerRencontre does.
    r.Place = r.MeilleurePlace = PlaceRencontreAucune;
    r.Etat = ER::NonPlacee;
    r.Duree = 5;
    r.PointeurSessionRencontre = r.PointeurEleve = 0;
    r.PointeurClasse = ClasseSansNom();
    r.PointeurProfesseur = ProfesseurSansNom();
    r.PointeurMatiere = MatiereSansNom();
    r.Extraite = 1;
    r.VoeuEleve = r.VoeuProfesseur = VoeuRencontre::Souhaitee;
    r.EstIndispensable = 1;
    r.CreationManuelle = 0;
    r.NonUrgence = 0;
    r.CodeEchec = 0;
}

bool CreerRencontre(uint32_t session, uint32_t eleve, uint32_t professeur)
{
    // The nameless teacher is refused explicitly, since existing as a record does not make him
    // someone to meet.
    if (!ExisteSession(session) || !Existe(TableEleve, eleve) || !Existe(TableProfesseur, professeur) ||
        professeur == ProfesseurSansNom())
        return false;
    // The class is copied into the meeting from the pupil's class at this moment. A pupil without
    // a class, or whose class no longer exists, gives the nameless class.
    const uint32_t classe = ClasseDeEleve(eleve);
    const int32_t duree = DureeRencontreSession(session);
    return AccesRencontre::Creer([&](RC& r) {
        InitialiserRencontre(r);
        r.PointeurSessionRencontre = session;
        r.PointeurEleve = eleve;
        r.PointeurProfesseur = professeur;
        r.PointeurClasse = classe != 0 && Existe(TableClasse, classe) ? classe : ClasseSansNom();
        // The session's usual length is brought within the same bounds that ModifierDureeRencontre
        // enforces.
        r.Duree = std::clamp(duree, DureeRencontreMinimale, DureeRencontreMaximale);
    });
}

uint32_t DupliquerRencontre(bool avecResponsables)
{
    RC* r = RencontreCourante();
    if (!r || XiNumeroCourant(r) == 0)
        return 0;
    // Copied by value, because the creation makes the new meeting current and r then shows that
    // one instead of the source.
    const RC source = *r;
    if (!AccesRencontre::Creer([&](RC& copie) {
            copie = source;
            // Position and Ident belong to the source record and must not be carried over. The
            // pupil, teacher, class, subject, length and wishes are; the place is not, since two
            // meetings of one teacher cannot share it.
            copie.Position = 0;
            copie.Ident = 0;
            copie.Etat = ER::NonPlacee;
            copie.Place = copie.MeilleurePlace = PlaceRencontreAucune;
            copie.Extraite = 1;
            copie.CodeEchec = 0;
        }))
        return 0;
    // r shows the current record, which is now the copy.
    const uint32_t copie = XiNumeroCourant(r);
    if (avecResponsables) {
        // When the hook is empty the loop does not run, and the copy is returned without
        // guardians.
        const auto& lier = CrochetsDesRencontres().LierResponsable;
        TListeCardinaux gardiens{};
        InitialiserListeCardinaux(gardiens);
        ListeResponsablesEleve(3, source.PointeurEleve, gardiens);
        for (uint32_t i = 0; lier && i < gardiens.Nombre; ++i)
            lier(copie, gardiens.Elements[i]);
        LibererListeCardinaux(gardiens);
        // Linking guardians may move the current record, so the copy is made current again before
        // returning.
        AccesRencontre::Chercher(copie);
    }
    return copie;
}

bool SupprimerRencontre() { return AccesRencontre::SupprimerLeCourant(true); }

bool SupprimerRencontreN(uint32_t rencontre) { return AccesRencontre::SupprimerNumero(rencontre, true); }

bool SupprimerRencontres(TListeCardinaux& rencontres)
{
    return SurListe(rencontres, 3, 1, [] { return SupprimerRencontre(); });
}

bool RetirerResponsableDeRencontre(uint32_t responsable)
{
    RC* r = RencontreCourante();
    const uint32_t rencontre = r ? XiNumeroCourant(r) : 0;
    // A guardian who is not attached to the meeting is refused before anything is changed.
    if (rencontre == 0 || !ResponsableDeRencontre(responsable, rencontre))
        return false;
    // Taking away the last guardian would leave a meeting with nobody to receive, so the whole
    // meeting is deleted. With two guardians, only the link goes.
    if (NombreResponsablesRencontre(rencontre) == 1)
        return SupprimerRencontreN(rencontre);
    const auto& delier = CrochetsDesRencontres().DelierResponsable;
    return delier && delier(rencontre, responsable);
}

// ---- Setters ---------------------------------------------------------------------------------------------------

bool ModifierClasseRencontre(uint32_t classe)
{
    // The existence test comes first, so a setter cannot leave a reference that the table check
    // would then report.
    return Existe(TableClasse, classe) &&
        AccesRencontre::Modifier(VarianteRencontre::Classe, [&](RC& r) { r.PointeurClasse = classe; });
}

bool ModifierMatiereRencontre(uint32_t matiere)
{
    return Existe(TableMatiere, matiere) &&
        AccesRencontre::Modifier(VarianteRencontre::Matiere, [&](RC& r) { r.PointeurMatiere = matiere; });
}

// Writes the minute as given, without testing it or touching the state. The caller must keep both
// in agreement: a minute of the day for a placed meeting, PlaceRencontreAucune for one that is
// not.
bool ModifierPlaceRencontre(int32_t minute)
{
    return AccesRencontre::Modifier(VarianteRencontre::Place, [&](RC& r) { r.Place = minute; });
}

bool ModifierDureeRencontre(int32_t duree)
{
    RC* r = RencontreCourante();
    if (!r || duree < DureeRencontreMinimale || duree > DureeRencontreMaximale)
        return false;
    // A placed meeting can only be lengthened into the free minutes after it. At 600 for 10
    // minutes, with the teacher's next meeting at 615 and the session still running, the limit is
    // 15, so 12 is accepted and 20 refused. Shortening passes, as the limit is not below the
    // present length.
    if (EtatPlace(r->Etat) && duree > DureeMaximaleALaPlace(+1))
        return false;
    return AccesRencontre::Modifier(VarianteRencontre::Duree, [&](RC& m) { m.Duree = duree; });
}

bool ModifierMeilleurePlace(int32_t minute)
{
    return EcrireSansMarquer(VarianteRencontre::MeilleurePlace, [&](RC& r) { r.MeilleurePlace = minute; });
}

bool ModifierNonUrgence(int32_t valeur)
{
    return EcrireSansMarquer(VarianteRencontre::NonUrgence, [&](RC& r) { r.NonUrgence = valeur; });
}

// Changes the state alone. Moving a meeting into or out of the placed states also requires
// ModifierPlaceRencontre, or the table check finds the two in disagreement.
bool ModifierEtatRencontre(uint8_t etat)
{
    return AccesRencontre::Modifier(VarianteRencontre::Etat, [&](RC& r) { r.Etat = etat; });
}

namespace {

// A wish written, then whether the meeting is to be held; one no longer to be held leaves its place.
bool ModifierVoeu(uint8_t variante, bool eleve, uint8_t voeu)
{
    RC* r = RencontreCourante();
    if (!r || XiNumeroCourant(r) == 0)
        return false;
    // Noted now, because the placing hook called below may leave another meeting current.
    const uint32_t rencontre = XiNumeroCourant(r);
    const bool ecrit = AccesRencontre::Modifier(variante, [&](RC& m) {
        (eleve ? m.VoeuEleve : m.VoeuProfesseur) = voeu;
        // Computed in the same write as the wish, so the two are not stored in disagreement. If
        // the pupil's wish is Facultative and the teacher's goes from Souhaitee to Facultative,
        // the meeting is no longer to be held and the flag becomes 0.
        m.EstIndispensable = RencontreNonRetenue(m.VoeuEleve, m.VoeuProfesseur) ? 0 : 1;
    });
    if (!ecrit)
        return false;
    // Without a placing hook the wish is still written and the meeting keeps its place. The hook's
    // outcome does not change the answer, which concerns the wish only.
    if (r->EstIndispensable == 0 && EtatPlace(r->Etat))
        if (const auto& placer = CrochetsDesRencontres().PlacerRencontre) {
            placer(rencontre, ER::NonPlacee, PlaceRencontreAucune, true);
            // Gives the caller back the meeting it was working on.
            AccesRencontre::Chercher(rencontre);
        }
    return true;
}

} // namespace

bool ModifierVoeuEleve(uint8_t voeu) { return ModifierVoeu(VarianteRencontre::VoeuEleve, true, voeu); }
bool ModifierVoeuProfesseur(uint8_t voeu) { return ModifierVoeu(VarianteRencontre::VoeuProfesseur, false, voeu); }

// Sets the flag directly, without consulting the wishes; the next change of a wish computes it
// again and replaces this value.
bool ModifierEstIndispensable(bool indispensable)
{
    return AccesRencontre::Modifier(VarianteRencontre::EstIndispensable,
                                    [&](RC& r) { r.EstIndispensable = indispensable ? 1 : 0; });
}

bool ModifierCreationManuelle(bool manuelle)
{
    return AccesRencontre::Modifier(VarianteRencontre::CreationManuelle,
                                    [&](RC& r) { r.CreationManuelle = manuelle ? 1 : 0; });
}

bool MarquerExtraite(bool extraite)
{
    RC* r = RencontreCourante();
    // A meeting that the wishes rule out cannot be extracted, but taking one out of the extraction
    // is allowed whatever the wishes.
    if (!r || XiNumeroCourant(r) == 0 || (extraite && RencontreNonRetenue(r->VoeuEleve, r->VoeuProfesseur)))
        return false;
    if ((r->Extraite != 0) == extraite)
        return true;
    // Extraite is part of the queue key, so the change goes through XiModifier and not through
    // memory alone. It is in no file layout, which is why the base is not marked modified.
    r->Extraite = extraite ? 1 : 0;
    return XiModifier(r);
}

bool ModifierDureeRencontreN(uint32_t rencontre, int32_t duree)
{
    // The length limit depends on the meeting's own place, so the meeting must be current before
    // ModifierDureeRencontre runs; SurRencontreN sees to that.
    return SurRencontreN(rencontre, [&] { return ModifierDureeRencontre(duree); });
}

bool ModifierMatiereRencontreN(uint32_t rencontre, uint32_t matiere)
{
    return SurRencontreN(rencontre, [&] { return ModifierMatiereRencontre(matiere); });
}

bool ModifierVoeuEleveN(uint32_t rencontre, uint8_t voeu)
{
    return SurRencontreN(rencontre, [&] { return ModifierVoeuEleve(voeu); });
}

bool ModifierVoeuProfesseurN(uint32_t rencontre, uint8_t voeu)
{
    return SurRencontreN(rencontre, [&] { return ModifierVoeuProfesseur(voeu); });
}

bool MarquerExtraiteN(uint32_t rencontre, bool extraite)
{
    return SurRencontreN(rencontre, [&] { return MarquerExtraite(extraite); });
}

bool ModifierDureeRencontres(TListeCardinaux& rencontres, int32_t duree)
{
    // Each meeting is judged against its own place. With a new length of 20, one that has room
    // changes and leaves the list, while one hemmed in by a neighbour stays in it.
    return SurListe(rencontres, 2, VarianteRencontre::DureeListe, [&] { return ModifierDureeRencontre(duree); });
}

bool ModifierMatiereRencontres(TListeCardinaux& rencontres, uint32_t matiere)
{
    return SurListe(rencontres, 2, VarianteRencontre::MatiereListe, [&] { return ModifierMatiereRencontre(matiere); });
}

bool ModifierEtatRencontres(TListeCardinaux& rencontres, uint8_t etat)
{
    return SurListe(rencontres, 2, VarianteRencontre::EtatListe, [&] { return ModifierEtatRencontre(etat); });
}

// ---- Readers and rules -----------------------------------------------------------------------------------------

TRencontre LireRencontre(uint32_t rencontre)
{
    // Starts zeroed and is returned that way when the meeting does not exist, so a missing meeting
    // looks like a record full of zeros.
    TRencontre copie{};
    AccesRencontre::Sur(rencontre, false, [&](const RC& r) {
        copie = r;
        return true;
    });
    return copie;
}

// These readers give 0 for a meeting that does not exist. For a place, 0 is also the first minute
// of the day, so a caller that must tell the two apart asks ExisteRencontre first.
int32_t PlaceRencontre(uint32_t rencontre) { return LireRencontre(rencontre).Place; }
int32_t DureeRencontre(uint32_t rencontre) { return LireRencontre(rencontre).Duree; }
uint32_t ProfesseurRencontre(uint32_t rencontre) { return LireRencontre(rencontre).PointeurProfesseur; }
uint32_t EleveRencontre(uint32_t rencontre) { return LireRencontre(rencontre).PointeurEleve; }
uint32_t SessionDeRencontre(uint32_t rencontre) { return LireRencontre(rencontre).PointeurSessionRencontre; }
uint8_t EtatDeRencontre(uint32_t rencontre) { return LireRencontre(rencontre).Etat; }
uint8_t VoeuEleveRencontre(uint32_t rencontre) { return LireRencontre(rencontre).VoeuEleve; }
uint8_t VoeuProfesseurRencontre(uint32_t rencontre) { return LireRencontre(rencontre).VoeuProfesseur; }

// One refusal is enough to drop the meeting, whereas Facultative drops it only when both sides
// chose it: Facultative with Souhaitee is still held.
bool RencontreNonRetenue(uint8_t voeuEleve, uint8_t voeuProfesseur)
{
    return voeuEleve == VoeuRencontre::PasDeRencontre || voeuProfesseur == VoeuRencontre::PasDeRencontre ||
        (voeuEleve == VoeuRencontre::Facultative && voeuProfesseur == VoeuRencontre::Facultative);
}

bool RencontreNonRetenue(uint32_t rencontre)
{
    const RC r = LireRencontre(rencontre);
    return RencontreNonRetenue(r.VoeuEleve, r.VoeuProfesseur);
}

uint8_t PrioriteVoeux(uint8_t voeuProfesseur, uint8_t voeuEleve)
{
    // Each pair is the teacher's wish, then the pupil's, and its position is the priority, 0 being
    // the highest. Teacher 2 with pupil 1 gives 1, teacher 1 with pupil 2 gives 2: on mirrored
    // wishes the teacher's prevails. A pair that is not listed, such as 0 with 0, gives 7.
    static constexpr uint8_t paires[7][2] = {{2, 2}, {2, 1}, {1, 2}, {2, 0}, {0, 2}, {1, 1}, {1, 0}};
    for (uint8_t classe = 0; classe < 7; ++classe)
        if (paires[classe][0] == voeuProfesseur && paires[classe][1] == voeuEleve)
            return classe;
    return 7;
}

uint8_t PrioriteRencontre(uint32_t rencontre)
{
    // A meeting that does not exist gets the same lowest rank as an unlisted pair.
    if (!ExisteRencontre(rencontre))
        return 7;
    const RC r = LireRencontre(rencontre);
    return PrioriteVoeux(r.VoeuProfesseur, r.VoeuEleve);
}

// Shown counting from 1: priority 0 reads "1" and the lowest, 7, reads "8".
std::string TextePriorite(uint8_t priorite) { return std::to_string(int(priorite) + 1); }

std::string TexteVoeu(uint8_t voeu)
{
    switch (voeu) {
    case VoeuRencontre::Facultative:
        return TraduireCle("WinRencontreFacultative");
    case VoeuRencontre::Souhaitee:
        return TraduireCle("WinRencontreSouhaitee");
    case VoeuRencontre::Indispensable:
        return TraduireCle("WinRencontreIndispensable");
    case VoeuRencontre::PasDeRencontre:
        return TraduireCle("WinRencontrePasDeRencontre");
    default:
        return "";
    }
}

uint32_t CouleurVoeu(uint8_t voeu)
{
    static constexpr uint32_t couleurs[4] = {0x00FFFFFF, 0x005DB9F7, 0x00AAEC7E, 0x005959F9};
    // The wish is the index into the table, so the bound must follow its size; a value of 4 or
    // more gives 0.
    return voeu < 4 ? couleurs[voeu] : 0;
}

// Compares the end of the hour in which the meeting starts with the meeting's end. From 590, 10
// minutes end at 600 exactly and do not straddle; 15 end at 605 and do. The place must not be
// negative, because the division rounds towards zero.
bool ChevaucheHeure(int32_t place, int32_t duree) { return (place / 60) * 60 + 60 < place + duree; }

// Existence is tested so that a missing meeting gives an empty name, not a lookup of pupil 0.
std::string NomEleveRencontre(uint32_t rencontre)
{
    return ExisteRencontre(rencontre) ? NomPrenomEleve(EleveRencontre(rencontre)) : std::string();
}

std::string NomProfesseurRencontre(uint32_t rencontre)
{
    return ExisteRencontre(rencontre) ? NomProfesseur(ProfesseurRencontre(rencontre)) : std::string();
}

std::string LibelleMatiereRencontre(uint32_t rencontre)
{
    return ExisteRencontre(rencontre) ? LibelleMatiere(LireRencontre(rencontre).PointeurMatiere) : std::string();
}

uint32_t IdentRencontre(uint32_t rencontre) { return AccesRencontre::Ident(rencontre); }
uint32_t RencontreDIdent(uint32_t ident) { return AccesRencontre::DeIdent(ident); }
bool ExisteRencontre(uint32_t rencontre) { return AccesRencontre::Existe(rencontre); }
bool ExisteRencontreDIdent(uint32_t ident) { return AccesRencontre::ExisteParIdent(ident); }
uint32_t NombreRencontresBase() { return AccesRencontre::Nombre(); }
uint32_t NombreRencontresDeLaSession(uint32_t session) { return uint32_t(RencontresDeLaSession(session).size()); }

uint32_t NombreRencontresPlacees(uint32_t session)
{
    uint32_t nombre = 0;
    for (uint32_t n : RencontresDeLaSession(session))
        nombre += EtatPlace(EtatDeRencontre(n)) ? 1 : 0;
    return nombre;
}

uint32_t NombreRencontresEleveDansSession(uint32_t session, uint32_t eleve)
{
    return uint32_t(RencontresEleveDansSession(session, eleve).size());
}

// Counts only the meetings still to be held, placed or not; TauxRencontreProfesseur, by contrast,
// adds them all.
int32_t DureeRencontresRetenuesProfesseur(uint32_t professeur, uint32_t session)
{
    int32_t duree = 0;
    for (uint32_t n : RencontresDuProfesseurDansSession(session, professeur, false)) {
        const RC r = LireRencontre(n);
        duree += r.EstIndispensable != 0 ? r.Duree : 0;
    }
    return duree;
}

uint32_t NombreRencontresRetenues()
{
    uint32_t nombre = 0;
    ParcourirRetenus(
        TableRencontre, 0, [](const void* a) { return Rc(a).EstIndispensable != 0; },
        [&] {
            ++nombre;
            // False lets the walk continue to the last record, which the count needs.
            return false;
        });
    return nombre;
}

// Counts over the whole table, sessions mixed, the meetings that meet the four conditions
// together.
uint32_t NombreRencontresSelon(uint8_t etat, uint8_t voeuEleve, uint8_t voeuProfesseur, bool extraite)
{
    uint32_t nombre = 0;
    ParcourirRetenus(
        TableRencontre, 0,
        [&](const void* a) {
            const RC& r = Rc(a);
            return r.Etat == etat && r.VoeuEleve == voeuEleve && r.VoeuProfesseur == voeuProfesseur &&
                (r.Extraite != 0) == extraite;
        },
        [&] {
            ++nombre;
            return false;
        });
    return nombre;
}

std::vector<uint32_t> ResponsablesDeRencontre(uint32_t rencontre)
{
    const auto& responsables = CrochetsDesRencontres().ResponsablesDeRencontre;
    // With no hook, or for number 0, the list is empty. The count is then 0 and no guardian is
    // recognised as attached.
    return responsables && rencontre != 0 ? responsables(rencontre) : std::vector<uint32_t>{};
}

uint32_t NombreResponsablesRencontre(uint32_t rencontre) { return uint32_t(ResponsablesDeRencontre(rencontre).size()); }

bool ResponsableDeRencontre(uint32_t responsable, uint32_t rencontre)
{
    const std::vector<uint32_t> responsables = ResponsablesDeRencontre(rencontre);
    // Guardian 0 is refused even if the list held it, so a pupil with no first or second guardian
    // gives no match in the two routines below.
    return responsable != 0 && std::find(responsables.begin(), responsables.end(), responsable) != responsables.end();
}

// The pupil's first guardian, but only if he is attached to this meeting; otherwise 0, even when
// the second guardian attends.
uint32_t PremierResponsableRencontre(uint32_t rencontre)
{
    const uint32_t responsable = Responsable1Eleve(EleveRencontre(rencontre));
    return ResponsableDeRencontre(responsable, rencontre) ? responsable : 0;
}

uint32_t SecondResponsableRencontre(uint32_t rencontre)
{
    const uint32_t responsable = Responsable2Eleve(EleveRencontre(rencontre));
    return ResponsableDeRencontre(responsable, rencontre) ? responsable : 0;
}

// The kind decides what is compared: the teacher named in the record, or the guardians attached to
// the meeting. Another kind answers false.
bool RessourceDeRencontre(uint32_t rencontre, uint8_t genre, uint32_t ressource)
{
    if (genre == GenreElementRencontre::Professeur)
        return ExisteRencontre(rencontre) && ProfesseurRencontre(rencontre) == ressource;
    return genre == GenreElementRencontre::Responsable && ResponsableDeRencontre(ressource, rencontre);
}

bool ResponsableEnConflit(uint32_t responsable)
{
    RC* r = RencontreCourante();
    const uint32_t rencontre = r ? XiNumeroCourant(r) : 0;
    // A meeting without a place cannot conflict with anything.
    if (rencontre == 0 || !EtatPlace(r->Etat) || r->Place >= MinutesParJour)
        return false;
    const RC m = *r;
    // Held to the end of the day, so that the loop over the minute map below does not run past its
    // last minute.
    const int32_t fin = std::min(m.Place + m.Duree, MinutesParJour);
    for (uint32_t n : RencontresDuResponsableDansSession(m.PointeurSessionRencontre, responsable, true)) {
        const RC autre = LireRencontre(n);
        // Two intervals overlap when each starts before the other ends: 600 to 610 and 610 to 620
        // do not, 600 to 610 and 605 to 615 do. The meeting is left out, as it would always
        // overlap itself.
        if (n != rencontre && autre.Place < fin && m.Place < autre.Place + autre.Duree)
            return true;
    }
    // Once the other meetings are cleared, the guardian's own unavailability in the session is
    // looked at minute by minute.
    const TCarteMinutes carte = CarteDe(m.PointeurSessionRencontre, GenreElementRencontre::Responsable, responsable);
    for (int32_t minute = std::max(m.Place, 0); minute < fin; ++minute)
        if (MinuteIndisponible(carte, minute))
            return true;
    return false;
}

// The longest length the current meeting could take by growing later (direction above 0) or
// earlier (below 0), up to the first occupied minute, the limit of the clock hour or that of the
// session. The result is a total length, not a gain; when growing earlier, the start would have to
// move back by the difference.
int32_t DureeMaximaleALaPlace(int32_t direction, bool permis)
{
    RC* r = RencontreCourante();
    const uint32_t rencontre = r ? XiNumeroCourant(r) : 0;
    // 0 means there is no answer: no direction or no current meeting.
    if (direction == 0 || rencontre == 0)
        return 0;
    if (!permis)
        return DureeRencontreMinimale;
    // Without a place there are no neighbours to respect, and only the general maximum applies.
    if (!EtatPlace(r->Etat))
        return DureeRencontreMaximale;
    const RC m = *r;
    const int32_t debutSession = DebutDeSession(m.PointeurSessionRencontre);
    const int32_t finSession = debutSession + DureeSession(m.PointeurSessionRencontre);
    // Contains the meeting itself, which is harmless: the loops start at the first minute after
    // its end or at the one before its start.
    const std::vector<std::pair<int32_t, int32_t>> occupees = Occupation(m, rencontre);
    int32_t libres = 0;
    if (direction > 0) {
        if ((m.Place + m.Duree) % 60 == 0 || m.Place + m.Duree == finSession)
            return m.Duree;
        // The last usable minute is that of the hour or of the session, whichever comes first. A
        // meeting at 605 for 10 minutes, with a neighbour at 630, finds 615 to 629 free: 15 more,
        // so 25. Without the neighbour, 615 to 659 gives 45 more and the maximum of 30 applies.
        const int32_t dernier = std::min((m.Place / 60) * 60 + 59, finSession - 1);
        for (int32_t minute = m.Place + m.Duree; minute <= dernier && !MinuteOccupee(occupees, minute); ++minute)
            ++libres;
    } else {
        if (m.Place % 60 == 0 || m.Place == debutSession)
            return m.Duree;
        // The mirror case, bounded by the start of the hour or of the session. A meeting at 620
        // for 10 minutes after a neighbour ending at 610 finds 619 down to 610 free, so 20.
        const int32_t premier = std::max(debutSession, (m.Place / 60) * 60);
        for (int32_t minute = m.Place - 1; minute >= premier && !MinuteOccupee(occupees, minute); --minute)
            ++libres;
    }
    return std::min(DureeRencontreMaximale, m.Duree + libres);
}

// ---- Walks -----------------------------------------------------------------------------------------------------

std::vector<uint32_t> RencontresDeLaSession(uint32_t session)
{
    // Session 0 is the value of a meeting not yet filled in, so it names no session and gives an
    // empty list.
    return session == 0 ? std::vector<uint32_t>{}
                        : NumerosDeRencontres(IndexRencontre::SessionEleveProfesseur, session, 0, false);
}

std::vector<uint32_t> RencontresEleveDansSession(uint32_t session, uint32_t eleve)
{
    return eleve == 0 ? std::vector<uint32_t>{}
                      : NumerosDeRencontres(IndexRencontre::EleveSessionProfesseur, eleve, session, true);
}

std::vector<uint32_t> RencontresDuProfesseurDansSession(uint32_t session, uint32_t professeur, bool placeesSeules)
{
    std::vector<uint32_t> numeros = professeur == 0
        ? std::vector<uint32_t>{}
        : NumerosDeRencontres(IndexRencontre::ProfesseurSessionEleve, professeur, session, true);
    // The state is not part of the teacher's key, so the placed meetings are sorted out afterwards
    // by reading each one.
    if (placeesSeules)
        std::erase_if(numeros, [](uint32_t n) { return !EtatPlace(EtatDeRencontre(n)); });
    return numeros;
}

std::vector<uint32_t> RencontresDuResponsableDansSession(uint32_t session, uint32_t responsable, bool placeesSeules)
{
    // Guardians are not in the meeting record and no index leads from them. The hook gives the
    // guardian's meetings, which are then reduced to the wanted session.
    const auto& rencontres = CrochetsDesRencontres().RencontresDuResponsable;
    std::vector<uint32_t> numeros = rencontres && responsable != 0 ? rencontres(responsable) : std::vector<uint32_t>{};
    std::erase_if(numeros, [&](uint32_t n) {
        const RC r = LireRencontre(n);
        return r.PointeurSessionRencontre != session || (placeesSeules && !EtatPlace(r.Etat));
    });
    return numeros;
}

bool PourChaqueRencontreDeLaSession(uint32_t session, const std::function<bool()>& routine)
{
    // The numbers are collected before the first call, so the routine may delete the current
    // meeting or change the members of its key.
    return ParcourirRencontres(RencontresDeLaSession(session), routine);
}

bool PourChaqueRencontreDeLEleve(uint32_t eleve, const std::function<bool()>& routine)
{
    // Takes the pupil's meetings over all sessions, the session part of the key being left out.
    return ParcourirRencontres(NumerosDeRencontres(IndexRencontre::EleveSessionProfesseur, eleve, 0, false), routine);
}

bool PourChaqueRencontreEleveDeSession(uint32_t session, uint32_t eleve, const std::function<bool()>& routine)
{
    return ParcourirRencontres(RencontresEleveDansSession(session, eleve), routine);
}

bool PourChaqueRencontreDuProfesseur(uint32_t professeur, const std::function<bool()>& routine)
{
    return ParcourirRencontres(NumerosDeRencontres(IndexRencontre::ProfesseurSessionEleve, professeur, 0, false),
                               routine);
}

bool PourChaqueRencontreDuProfesseurDansSession(uint32_t session, uint32_t professeur,
                                                const std::function<bool()>& routine, bool placeesSeules)
{
    return ParcourirRencontres(RencontresDuProfesseurDansSession(session, professeur, placeesSeules), routine);
}

bool PourChaqueRencontreDuResponsableDansSession(uint32_t session, uint32_t responsable,
                                                 const std::function<bool()>& routine, bool placeesSeules)
{
    return ParcourirRencontres(RencontresDuResponsableDansSession(session, responsable, placeesSeules), routine);
}

bool PourChaqueRencontreDeClasse(uint32_t classe, const std::function<bool()>& routine)
{
    // The class compared is the one written in the meeting, which does not follow by itself a
    // pupil who changes class.
    return ParcourirRencontres(NumerosDeRencontres(IndexRencontre::ClasseSession, classe, 0, false), routine);
}

bool PourChaqueRencontreDeClasseDansSession(uint32_t classe, uint32_t session, const std::function<bool()>& routine)
{
    return ParcourirRencontres(NumerosDeRencontres(IndexRencontre::ClasseSession, classe, session, true), routine);
}

// No index begins with the subject, so the meetings are found by comparing that field. The
// subject's deletion step changes this same field from within the walk.
bool PourChaqueRencontreDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return ParcourirChamp32(TableRencontre, 0, MMatiereRc, matiere, routine);
}

// ---- Check, dump -----------------------------------------------------------------------------------------------

bool VerifierTableRencontre(bool reparer, bool signaler)
{
    // Runs the same check as for a single meeting on each record, with the same choice of
    // repairing and reporting.
    return VerifierChaqueArticle(TableRencontre, VerifierRencontreCourante, reparer, signaler);
}


