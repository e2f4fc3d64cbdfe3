/*
 * Stores and applies the rules on how two subjects, or one subject with itself, may meet in a
 * class, class 0 standing for the establishment. A definition can remove conflicting kinds, then
 * adds the record and, except for a forbidden succession, its mirror with the subjects swapped.
 * Searches, additions and reads share the table's one record buffer, so code that moves it first
 * copies the record or its number, or holds a position guard. Walks gather record numbers before
 * visiting, which lets a routine delete as it goes. Loading, checking and the hooks of classes and
 * subjects build on these functions.
 */
#include "placement/model/WinContrainteMatiereClasse.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;
using C = TContrainteMatiereClasse;

namespace {

// Byte offsets in the record in memory, by which the index keys, the stored fields and the
// reference checks below name their members.
constexpr uint16_t MClasse = offsetof(C, Classe);
constexpr uint16_t MMatiere1 = offsetof(C, Matiere1);
constexpr uint16_t MMatiere2 = offsetof(C, Matiere2);
constexpr uint16_t MType = offsetof(C, Incompatibilite);
constexpr uint16_t MMax = offsetof(C, MaxHeures);

// The kind comes last, so the records of a class, and within it those of a pair, lie side by side;
// a search with kind 0 therefore lands on the first kind of a pair.
constexpr PartieCle CleClasse[] = {{MClasse, 4, ComparerCardinaux},
                                   {MMatiere1, 4, ComparerCardinaux},
                                   {MMatiere2, 4, ComparerCardinaux},
                                   {MType, 1, ComparerOctet}};
// The pair leads this key, so that a walk can follow one pair, or one first subject, through the
// classes.
constexpr PartieCle CleMatieres[] = {
    {MMatiere1, 4, ComparerCardinaux}, {MMatiere2, 4, ComparerCardinaux}, {MClasse, 4, ComparerCardinaux}};
constexpr PartieCle CleSeconde[] = {
    {MClasse, 4, ComparerCardinaux}, {MMatiere2, 4, ComparerCardinaux}, {MType, 1, ComparerOctet}};
constexpr Index IndexContrainte[] = {{true, CleClasse}, {false, CleMatieres}, {false, CleSeconde}};

// The establishment's records name no class; a class or a subject that is not in the base drops the
// record.
constexpr Champ ChampsContrainte[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MClasse, 4, Conversion::Reference, &TableClasse, RegleReference::AbandonnerSiInconnue},
    {8, 4, MMatiere1, 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},
    {12, 4, MMatiere2, 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},
    {16, 1, MType, 1},
    {20, 4, MMax, 4}};
// The stored record has a one-byte kind at 16 and its maximum at 20; bytes 17 to 19 go to no
// member.
constexpr Disposition DispositionsContrainte[] = {{TailleContrainteMatiereClasse, ChampsContrainte}};

// A kind byte outside the table would index the kinds' texts and conflicts.
bool ApresLecture(void* article, const Disposition&)
{
    return static_cast<const C*>(article)->Incompatibilite < TypeContrainteMatiere::Nombre;
}

// The maximum is kept as the same time: places of the source's grid into places of the destination's.
uint32_t ConvertirMaxHeures(uint32_t places, int32_t source, int32_t destination)
{
    // Twice as long a place in the source makes 4 places into 8. The other way round, 1 place
    // gives 0.5 or less and is held at 1 at least, because 0 means no maximum and would lose the
    // limit.
    const double pasSource = InfosBase(source).DureePlace;
    const double pasDestination = InfosBase(destination).DureePlace;
    // Written as a negated comparison so that a duration that is not a number is refused like a
    // zero or negative one; the places are then kept unconverted.
    if (places == 0 || !(pasSource > 0) || !(pasDestination > 0) || pasSource == pasDestination)
        return places;
    return uint32_t(std::max<long long>(1, std::llround(places * pasSource / pasDestination)));
}

bool PreparerFusion(void* article, const TypeTransfertBases& transfert)
{
    // The record handed over is changed in place, before it reaches the destination, and is
    // accepted whatever its maximum.
    C& c = *static_cast<C*>(article);
    c.MaxHeures = ConvertirMaxHeures(c.MaxHeures, transfert.Source, transfert.Destination);
    return true;
}

// `VerifierContraintesMatieres` spells out the same three messages, so a change of wording has to
// be made in both.
constexpr ControleReference ReferencesContrainte[] = {
    {MClasse, &TableClasse, true, "NumeroClasse incorrect pour la contrainteMatiereClasse "},
    {MMatiere1, &TableMatiere, false, "NumeroMatiere1 incorrect pour la contrainteMatiereClasse "},
    {MMatiere2, &TableMatiere, false, "NumeroMatiere2 incorrect pour la contrainteMatiereClasse "}};

} // namespace

// The merge key is 13 bytes from the class on: three numbers of 4 bytes and the kind's single
// byte. The class, the two subjects and the kind must therefore stay side by side in the record,
// in that order.
const Table TableContrainteMatiereClasse{
    .nom = "CONTRAINTEMATIERECLASSE",
    .module = 0x5D,
    .tailleArticle = sizeof(C),
    .index = IndexContrainte,
    .dispositions = DispositionsContrainte,
    // Merges find a record already there by its class, pair and kind.
    .membreCle = MClasse,
    .largeurCle = 13,
    .libelle = "ContrainteMatiereClasse",
    .correctionImpossible = "Correction impossible pour la contrainteMatiereClasse ",
    .references = ReferencesContrainte,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusion,
    .apresLecture = ApresLecture,
    .etat = EtatDe<C>,
    .verifier = VerifierContraintesMatieres,
};

namespace {

// One row per kind, read by `KindsEnConflit`: bit b of row a tells whether kind a drives out kind
// b. A new kind needs its own row and its bit in the others, and a row has room for eight kinds.
constexpr std::array<uint8_t, TypeContrainteMatiere::Nombre> Conflits = {0x5E, 0x7D, 0x7B, 0x47, 0x47, 0x46, 0x00};

// This is the table's shared buffer: a search made by any function called in between overwrites
// what the caller was reading through it.
C* H() { return HandleContraintesMatieres(); }

// Clears the whole record before setting the key, so the maximum goes back to 0 and has to be set
// afterwards. Whatever the buffer held is lost, which is why callers copy it first when they still
// need it.
void PoserCle(C* h, uint32_t classe, uint32_t a, uint32_t b, uint8_t type)
{
    std::memset(h, 0, sizeof(C));
    h->Classe = classe;
    h->Matiere1 = a;
    h->Matiere2 = b;
    h->Incompatibilite = type;
}

// The records of the walk taken first, then visited each current.
int32_t Visiter(const std::vector<uint32_t>& numeros, const TRoutineContrainteMatiere& routine)
{
    return VisiterNumeros(TableContrainteMatiereClasse, numeros, routine);
}

// Class 0 gives the establishment's records. The numbers are gathered in full before anyone acts
// on them, so deleting one later does not disturb the index walk.
std::vector<uint32_t> NumerosDeClasse(uint32_t classe)
{
    std::vector<uint32_t> numeros;
    ParcourirValeur(TableContrainteMatiereClasse, IndexContrainteMatiereClasse, MClasse, classe, [&] {
        numeros.push_back(XiNumeroCourant(H()));
        return false;
    });
    return numeros;
}

std::vector<uint32_t> NumerosEntreMatieres(uint32_t a, uint32_t b)
{
    std::vector<uint32_t> numeros;
    C* h = H();
    if (!h)
        return numeros;
    XiPositionGuard garde(h);
    // Class 0 and kind 0 make the lowest key of the pair, so the search stops on its first record
    // or on the one after.
    PoserCle(h, 0, a, b, 0);
    XiChercher(h, IndexContrainteMatiereMatieres);
    // A positive result may mean a neighbour rather than an exact match, hence the test of both
    // subjects at each step. The mirror pair (b, a) sorts elsewhere and is not gathered.
    for (bool ok = XiResultat > 0; ok && h->Matiere1 == a && h->Matiere2 == b;
         ok = XiSuivant(h, IndexContrainteMatiereMatieres))
        numeros.push_back(XiNumeroCourant(h));
    return numeros;
}

// Gives 0 for no maximum: the subject cannot be read, or its signed value is zero or negative,
// which the cast would otherwise make huge.
uint32_t MaxHeuresDeMatiere(uint32_t matiere)
{
    return SurArticle(TableMatiere, matiere, uint32_t(0),
                      [](void* a) {
                          const int32_t m = static_cast<TMatiere*>(a)->MaxHeures;
                          return m > 0 ? uint32_t(m) : 0u;
                      });
}

// Deletes record n alone (its violations go with it).
bool SupprimerSeul(uint32_t n) { return Supprimer(TableContrainteMatiereClasse, n, true); }

bool AjouterContrainteMatiereClasse(uint32_t classe, uint32_t a, uint32_t b, uint8_t type, uint32_t maxHeures)
{
    C* h = H();
    // The key goes first, since setting it also clears the maximum written on the next line.
    PoserCle(h, classe, a, b, type);
    h->MaxHeures = maxHeures;
    return AjouterContrainteMatiereCourante();
}

} // namespace

bool KindsEnConflit(uint8_t a, uint8_t b)
{
    // The range tests come before the lookup, so an unknown kind conflicts with nothing; neither
    // does a kind with itself. For kinds 2 and 5, row 2 is shifted right by 5 and its lowest bit
    // read.
    return a < Conflits.size() && b < Conflits.size() && a != b && (Conflits[a] >> b & 1) != 0;
}

TContrainteMatiereClasse* HandleContraintesMatieres() { return Article<C>(TableContrainteMatiereClasse); }

void InitialiserContrainteMatiere(TContrainteMatiereClasse& contrainte)
{
    // Zeroing alone would leave kind 0, which is a real kind, so the absence of one is set
    // explicitly.
    std::memset(&contrainte, 0, sizeof(C));
    contrainte.Incompatibilite = TypeContrainteMatiere::Aucune;
}

bool AjouterContrainteMatiereCourante() { return AjouterCourant(TableContrainteMatiereClasse); }

// Adds one rule for a class, or for the establishment with class 0. It returns false when the kind
// is out of range, when the class or a subject does not exist, when a kept succession stands in
// the way, or when the record cannot be added.
bool DefinirContrainteMatieresClasse(uint32_t classe, uint32_t a, uint32_t b, bool garderSuccessions,
                                     bool supprimerConflits, uint32_t maxHeures, uint8_t type)
{
    C* h = H();
    if (!h || type >= TypeContrainteMatiere::Nombre || (classe != 0 && !ClasseExiste(classe)) ||
        !MatiereExiste(a) || !MatiereExiste(b))
        return false;
    // With `garderSuccessions`, a succession already forbidden from a to b wins and nothing is
    // changed; one from b to a does not count at this point.
    if (garderSuccessions && ChercherContrainteMatiere(classe, a, b, TypeContrainteMatiere::SuccessionInterdite))
        return false;
    // Only the two maxima keep a number of places.
    if (type != TypeContrainteMatiere::MaxHeuresDemiJour && type != TypeContrainteMatiere::MaxHeuresJour)
        maxHeures = 0;
    const bool ajoute = RunDataChange(Code(TableContrainteMatiereClasse, 1), [&] {
        // Conflicts go before the addition, so that the new record and its mirror are not tested
        // against themselves.
        if (supprimerConflits)
            SupprimerContraintesEnConflit(classe, a, b, type);
        if (!AjouterContrainteMatiereClasse(classe, a, b, type, maxHeures))
            return false;
        // The number is noted now because adding the mirror moves the buffer to another record.
        const uint32_t n = XiNumeroCourant(h);
        // A rule on two different subjects holds both ways and is stored twice, as (a, b) and (b,
        // a). A forbidden succession has a direction, so it stays a single record.
        if (a != b && type != TypeContrainteMatiere::SuccessionInterdite)
            AjouterContrainteMatiereClasse(classe, b, a, type, maxHeures);
        // Makes the (a, b) record current again after the mirror's addition.
        XiLireArticle(h, n);
        return true;
    });
    // The establishment keeps a link for every pair some class constrains; it holds no maximum.
    if (ajoute && classe != 0 && !ChercherContrainteMatiere(0, a, b, TypeContrainteMatiere::MemeJournee)) {
        XiPositionGuard garde(h);
        // The call goes one level deep: it passes class 0, for which the condition above is false.
        DefinirContrainteMatieresClasse(0, a, b, false, false, 0, TypeContrainteMatiere::MemeJournee);
    }
    return ajoute;
}

void DefinirContrainteMatieres(uint32_t a, uint32_t b, uint8_t type)
{
    // The first subject record is the placeholder.
    if (a == 1 && b == 1)
        return;
    uint32_t maxHeures = 0;
    // A subject's own daily maximum overrides the kind asked for: with a maximum of 3, a same-day
    // rule of the subject with itself becomes `MaxHeuresJour` with 3.
    if (a == b && MaxHeuresDeMatiere(a) != 0) {
        type = TypeContrainteMatiere::MaxHeuresJour;
        maxHeures = MaxHeuresDeMatiere(a);
    }
    DefinirContrainteMatieresClasse(0, a, b, false, false, maxHeures, type);
    // Named classes then get the rule in turn. Unlike the establishment's call, theirs keeps
    // forbidden successions and removes the kinds in conflict; a class without a name is passed
    // over.
    for (uint32_t classe : NumerosDansIndex(TableClasse, 0))
        if (!NomClasse(classe).empty())
            DefinirContrainteMatieresClasse(classe, a, b, true, true, maxHeures, type);
}

void AppliquerContraintesEtablissementAClasse(uint32_t classe)
{
    C* h = H();
    if (!h)
        return;
    // The establishment's records are copied out first, since each definition below moves the
    // shared buffer and may itself add an establishment record.
    std::vector<C> etablissement;
    for (uint32_t n : NumerosDeClasse(0))
        SurArticle(TableContrainteMatiereClasse, n, false, [&](void* a) {
            etablissement.push_back(*static_cast<C*>(a));
            return true;
        });
    // The results are not read, so a rule refused for this class, by a kept succession for
    // example, does not stop the following ones.
    for (const C& c : etablissement)
        DefinirContrainteMatieresClasse(classe, c.Matiere1, c.Matiere2, true, true, c.MaxHeures, c.Incompatibilite);
    MarkCurrentBaseModified();
}

void ReinitialiserContraintesMatieres()
{
    // Everything goes first, the classes' own rules included; the loop then gives each subject its
    // default rule again, in the establishment and in the named classes.
    SupprimerToutesLesContraintesMatieres();
    for (uint32_t matiere : NumerosDansIndex(TableMatiere, 0))
        DefinirContrainteMatieres(matiere, matiere, TypeContrainteMatiere::MemeJournee);
    // The subject-constraint displays show the new records.
    if (const auto& actualiser = CrochetsDuCadreTables().ActualiserAffichages)
        actualiser(0);
}

// Looks for the exact key and, on success, leaves the record current, which callers rely on to
// read or delete it. No guard is held: the position is moved whatever the answer.
bool ChercherContrainteMatiere(uint32_t classe, uint32_t a, uint32_t b, uint8_t type)
{
    C* h = H();
    if (!h)
        return false;
    PoserCle(h, classe, a, b, type);
    XiChercher(h, IndexContrainteMatiereClasse);
    return XiResultat == 1;
}

// Answers how many places a day the class may have of the subject: 0 for the once-a-day rule, the
// stored maximum for a daily maximum, `UINT32_MAX` for no rule. When both kinds exist, the
// once-a-day rule is answered.
uint32_t ReglePlacesParJour(uint32_t classe, uint32_t matiere)
{
    if (classe == 0 || matiere == 0)
        return UINT32_MAX;
    if (ChercherContrainteMatiere(classe, matiere, matiere, TypeContrainteMatiere::MemeJournee))
        return 0;
    // The maximum is read from the buffer that the successful search has just left on the record.
    if (ChercherContrainteMatiere(classe, matiere, matiere, TypeContrainteMatiere::MaxHeuresJour))
        return H()->MaxHeures;
    return UINT32_MAX;
}

bool ChercherContrainteMatiereSansType(uint32_t classe, uint32_t a, uint32_t b)
{
    C* h = H();
    if (!h)
        return false;
    // Kind 0 sorts first: if the pair has just a record of kind 3, the search lands on it, and the
    // comparison below tells it from a neighbouring pair.
    PoserCle(h, classe, a, b, 0);
    XiChercher(h, IndexContrainteMatiereClasse);
    return XiResultat > 0 && h->Classe == classe && h->Matiere1 == a && h->Matiere2 == b;
}

// On true the mirror record is current, on false the starting one is again; deletion, change and
// check count on this. A subject paired with itself and a forbidden succession have no mirror and
// leave the position unmoved.
bool ExisteSymetrique()
{
    C* h = H();
    if (!h || XiNumeroCourant(h) == 0 || h->Matiere1 == h->Matiere2 ||
        h->Incompatibilite == TypeContrainteMatiere::SuccessionInterdite)
        return false;
    // Copied because the search clears the buffer to set its key. The maxima are not compared, so
    // a mirror with another maximum is found too.
    const C c = *h;
    const uint32_t n = XiNumeroCourant(h);
    if (ChercherContrainteMatiere(c.Classe, c.Matiere2, c.Matiere1, c.Incompatibilite))
        return true;
    XiLireArticle(h, n);
    return false;
}

bool AucuneContrainteEtablissement(uint32_t a, uint32_t b)
{
    C* h = H();
    if (!h)
        return true;
    // The guard is needed because the search moves the table, and the caller asks a question
    // without expecting that.
    XiPositionGuard garde(h);
    return !ChercherContrainteMatiereSansType(0, a, b);
}

uint32_t CompterClassesAvecContrainte(const std::vector<uint32_t>& classes, uint32_t contrainte)
{
    C* h = H();
    if (!h || contrainte == 0)
        return 0;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, contrainte))
        return 0;
    const C c = *h;
    uint32_t nombre = 0;
    // A class counts for a forbidden succession only if it has it in both directions; for the
    // other kinds the one record is enough. A class listed twice is counted twice.
    for (uint32_t classe : classes)
        if (ChercherContrainteMatiere(classe, c.Matiere1, c.Matiere2, c.Incompatibilite) &&
            (c.Incompatibilite != TypeContrainteMatiere::SuccessionInterdite ||
             ChercherContrainteMatiere(classe, c.Matiere2, c.Matiere1, c.Incompatibilite)))
            ++nombre;
    return nombre;
}

bool SupprimerContrainteMatiereCourante()
{
    C* h = H();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t n = XiNumeroCourant(h);
    // Read again by number, so that the mirror is sought from the stored values and not from a key
    // left in the buffer.
    if (!XiLireArticle(h, n))
        return false;
    return RunDataChange(Code(TableContrainteMatiereClasse, 3), [&] {
        // The mirror goes first, as `ExisteSymetrique` has just made it current; the record itself
        // is then deleted by its number. `SupprimerSeul` is used for both, since the pair-wise
        // deletion would start over on the mirror.
        if (ExisteSymetrique())
            SupprimerSeul(XiNumeroCourant(h));
        return SupprimerSeul(n);
    });
}

bool SupprimerContrainteMatiere(uint32_t contrainte)
{
    C* h = H();
    if (!h || contrainte == 0 || !XiLireArticle(h, contrainte))
        return false;
    return SupprimerContrainteMatiereCourante();
}

bool SupprimerToutesLesContraintesMatieres()
{
    // The mirrors need no care here: the pass reaches them as records of their own.
    return SupprimerChaque(TableContrainteMatiereClasse, SupprimerSeul);
}

// Walks the (a, b) records and deletes each with its mirror, so the (b, a) side goes as well,
// except for successions forbidden from b to a.
void SupprimerContraintesEntreMatieres(uint32_t a, uint32_t b)
{
    Visiter(NumerosEntreMatieres(a, b), [](uint32_t n) {
        SupprimerContrainteMatiere(n);
        return 0;
    });
}

void SupprimerContraintesEnConflit(uint32_t classe, uint32_t a, uint32_t b, uint8_t type)
{
    for (uint8_t i = 0; i < TypeContrainteMatiere::Nombre; ++i) {
        if (!KindsEnConflit(type, i))
            continue;
        // The search leaves the record current, and the deletion takes its mirror along.
        if (ChercherContrainteMatiere(classe, a, b, i))
            SupprimerContrainteMatiereCourante();
        // A forbidden succession has no mirror to go with it, so the one from b to a is sought
        // separately.
        if (i == TypeContrainteMatiere::SuccessionInterdite && ChercherContrainteMatiere(classe, b, a, i))
            SupprimerContrainteMatiereCourante();
    }
}

bool ModifierMaxHeuresContrainteMatiereCourante(uint32_t maxHeures)
{
    C* h = H();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t n = XiNumeroCourant(h);
    if (!XiLireArticle(h, n))
        return false;
    return RunDataChange(Code(TableContrainteMatiereClasse, 2, 2), [&] {
        // Both records must carry the same maximum, or `VerifierContraintesMatieres` reports them.
        // The buffer is on the mirror at this point, so that one is written first.
        if (ExisteSymetrique()) {
            h->MaxHeures = maxHeures;
            XiModifier(h);
        }
        // Brings the buffer back from the mirror before the record asked for is changed.
        if (!XiLireArticle(h, n))
            return false;
        h->MaxHeures = maxHeures;
        return XiModifier(h);
    });
}

uint32_t IdentContrainteMatiere(uint32_t contrainte) { return IdentDe(TableContrainteMatiereClasse, contrainte); }
uint32_t ContrainteMatiereDIdent(uint32_t ident) { return NumeroDIdent(TableContrainteMatiereClasse, ident); }
bool ContrainteMatiereExiste(uint32_t contrainte) { return Existe(TableContrainteMatiereClasse, contrainte); }
bool ExisteContrainteMatiereDIdent(uint32_t ident) { return ExisteIdent(TableContrainteMatiereClasse, ident); }

uint32_t ClasseDeContrainteMatiere(uint32_t contrainte)
{
    // An answer of 0 covers two cases: a rule of the establishment and a record that cannot be
    // read.
    return SurArticle(TableContrainteMatiereClasse, contrainte, uint32_t(0),
                      [](void* a) { return static_cast<C*>(a)->Classe; });
}

uint32_t MaxHeuresContrainteMatiere(uint32_t contrainte)
{
    // Here too 0 has two meanings: no maximum on the record, or no such record.
    return SurArticle(TableContrainteMatiereClasse, contrainte, uint32_t(0),
                      [](void* a) { return static_cast<C*>(a)->MaxHeures; });
}

uint32_t NombreContraintesMatieres() { return cadre::Nombre(TableContrainteMatiereClasse); }

int32_t ParcourirContraintesMatieres(int32_t index, const TRoutineContrainteMatiere& routine)
{
    if (!H())
        return 0;
    return Visiter(NumerosDansIndex(TableContrainteMatiereClasse, index), routine);
}

int32_t ParcourirContraintesClasse(uint32_t classe, const TRoutineContrainteMatiere& routine)
{
    return Visiter(NumerosDeClasse(classe), routine);
}

int32_t ParcourirContraintesClasseCourante(const TRoutineContrainteMatiere& routine)
{
    // The class is the one current in the class table; with none current, nothing is visited and 0
    // is returned.
    void* classes = Handle(TableClasse);
    if (!classes || XiNumeroCourant(classes) == 0)
        return 0;
    return ParcourirContraintesClasse(XiNumeroCourant(classes), routine);
}

int32_t ParcourirContraintesEtablissement(const TRoutineContrainteMatiere& routine)
{
    return ParcourirContraintesClasse(0, routine);
}

int32_t ParcourirContraintesEntreMatieres(uint32_t a, uint32_t b, const TRoutineContrainteMatiere& routine)
{
    return Visiter(NumerosEntreMatieres(a, b), routine);
}

int32_t ParcourirContraintesMatiere(uint32_t matiere, const TRoutineContrainteMatiere& routine)
{
    C* h = H();
    if (!h || matiere == 0)
        return 0;
    std::vector<uint32_t> numeros;
    {
        // The inner block ends the guard before the visits, so the routine runs with the caller's
        // position restored and is free to move the table.
        XiPositionGuard garde(h);
        // The subject first, on the index; the subject second has no index of its own.
        PoserCle(h, 0, matiere, 0, 0);
        // Subject 0 and class 0 make the lowest key for this first subject, and the loop ends at
        // the next one.
        XiChercher(h, IndexContrainteMatiereMatieres);
        for (bool ok = XiResultat > 0; ok && h->Matiere1 == matiere; ok = XiSuivant(h, IndexContrainteMatiereMatieres))
            numeros.push_back(XiNumeroCourant(h));
        // This reads the whole table. Records already gathered by their first subject are left
        // out: for subject 7, (7, 7) and (7, 5) come from the loop above and (5, 7) from this one.
        for (bool ok = XiPremier(h, 0); ok; ok = XiSuivant(h, 0))
            if (h->Matiere2 == matiere && h->Matiere1 != matiere)
                numeros.push_back(XiNumeroCourant(h));
    }
    return Visiter(numeros, routine);
}

int32_t ParcourirContraintesMatiereCourante(const TRoutineContrainteMatiere& routine)
{
    void* matieres = Handle(TableMatiere);
    if (!matieres || XiNumeroCourant(matieres) == 0)
        return 0;
    return ParcourirContraintesMatiere(XiNumeroCourant(matieres), routine);
}

std::string TexteTypeContrainteMatiere(uint8_t type)
{
    // Indexed by the kind, so the order must follow the kinds' values; the test below gives an
    // empty text for a value outside them.
    static constexpr const char* Cles[] = {
        "WinContrainteMatiereClasseMemeDemiJournee", "WinContrainteMatiereClasseMemeJournee",
        "WinContrainteMatiereClasseDeuxJours",       "WinContrainteMatiereClasseSuccInterdite",
        "WinContrainteMatiereClasseMHDemiJour",      "WinContrainteMatiereClasseMHJour",
        "WinContrainteMatiereClasseAucune"};
    return type < TypeContrainteMatiere::Nombre ? TraduireCle(Cles[type]) : std::string();
}

namespace {

std::string TexteMaxHeuresDe(uint32_t maxHeures)
{
    if (maxHeures == 0)
        return "-";
    // The maximum is in places, so it is multiplied by the length of a place in the current base:
    // the same 4 places read as a longer time where places are longer.
    return TOutilDuree::DureeEnChaine(TypeDuree{maxHeures * InfosBase().DureePlace});
}

} // namespace

std::string TexteMaxHeuresContrainteMatiere(uint32_t contrainte)
{
    return TexteMaxHeuresDe(MaxHeuresContrainteMatiere(contrainte));
}

// ---- Older bases -----------------------------------------------------------------------------------

uint32_t TailleContrainteMatiereAncienFormat(const TypeVersion& version)
{
    // The oldest limit must be tested first, since such a version also comes before the second
    // one. The 12 bytes hold the class and two subjects; the 20 add a four-byte kind and the
    // maximum.
    if (VersionAnterieureA(version, 8, 0, 2, 0, 3))
        return 12;
    return VersionAnterieureA(version, 10, 0, 0, 0, 1) ? 20 : TailleContrainteMatiereClasse;
}

void LireTableContrainteMatiereClasse(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre,
                                      bool ajouter)
{
    const uint32_t taille = TailleContrainteMatiereAncienFormat(version);
    // The remaining length is checked once for the whole table, before any record is read or
    // skipped.
    flux.ExigerReste(nombre, taille);
    C* h = H();
    EtatTable* e = Etat(TableContrainteMatiereClasse);
    if (!ajouter || !h || !e) {
        // Even when nothing is added, the stream has to move past the table for what follows it to
        // be read from the right place.
        flux.Sauter(size_t(nombre) * taille);
        return;
    }
    const uint32_t contexte = ContexteTable(TableContrainteMatiereClasse.nom);
    const uint32_t contexteMatieres = ContexteTable(TableMatiere.nom);
    std::array<uint8_t, TailleContrainteMatiereClasse> o{};
    // Class 0, the establishment, needs no translation and passes; another number is replaced in
    // place by its new one, or fails.
    auto classe = [](uint32_t& ancienne) {
        return ancienne == 0 || TraduireRessourceAncienne(ancienne, GenreRessource::Classe);
    };
    // Ranks start at 1, the number under which the former record is entered in the translations.
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(o.data(), taille);
        bool ajoute = false;
        if (taille == TailleContrainteMatiereClasse) {
            ajoute = LireArticle(TableContrainteMatiereClasse, *e, DispositionCourante(TableContrainteMatiereClasse),
                                 o.data(), h, 0) &&
                     XiAjouter(h);
        } else {
            uint32_t c = octets::GetU32(&o[0]), a = octets::GetU32(&o[4]), b = octets::GetU32(&o[8]);
            // The numbers are rewritten in place, and the second is translated only if the first
            // one was.
            const bool traduit = AppliquerTranslation(a, contexteMatieres) && AppliquerTranslation(b, contexteMatieres);
            if (taille == 12) {
                // A forbidden succession on an older resource that must have been a class.
                ajoute = traduit && c != 0 && TraduireRessourceAncienne(c, GenreRessource::Classe) &&
                         DefinirContrainteMatieresClasse(c, a, b, false, true, 0,
                                                         TypeContrainteMatiere::SuccessionInterdite);
            } else {
                // Compared with the limit on its full four bytes before being narrowed: a value of
                // 256 would otherwise become kind 0.
                const uint32_t type = octets::GetU32(&o[12]);
                // The comma expression fills the buffer after the checks have passed, and the last
                // term adds it. The record is added as it stands, without the mirror that
                // `DefinirContrainteMatieresClasse` would create.
                ajoute = traduit && type < TypeContrainteMatiere::Nombre && classe(c) && MatiereExiste(a) &&
                         MatiereExiste(b) && (PoserCle(h, c, a, b, uint8_t(type)), h->MaxHeures = octets::GetU32(&o[16]),
                                              AjouterCourant(TableContrainteMatiereClasse));
            }
        }
        if (ajoute)
            AjouterTranslation(contexte, rang, XiNumeroCourant(h));
        else
            CompterEnregistrementSansTranslation();
        // A record left out is counted, not a failed load.
        XiResultat = 0;
        ControlerChargement();
    }
}

// ---- Check -----------------------------------------------------------------------------------------

bool VerifierContraintesMatieres(bool reparer, bool signaler)
{
    C* h = H();
    if (!h)
        return true;
    bool resultat = true;
    const std::string impossible = "Correction impossible pour la contrainteMatiereClasse ";
    // Numbers are gathered beforehand because the repair deletes records during the loop.
    for (uint32_t n : NumerosDansIndex(TableContrainteMatiereClasse, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        const C c = *h;
        // The nameless subject exists as a record but is not accepted in a rule; the same goes for
        // the nameless class below, while class 0 is valid.
        auto matiereCorrecte = [](uint32_t m) { return MatiereExiste(m) && m != MatiereSansNom(); };
        const char* message = nullptr;
        if (c.Classe != 0 && (!ClasseExiste(c.Classe) || c.Classe == ClasseSansNom()))
            message = "NumeroClasse incorrect pour la contrainteMatiereClasse ";
        else if (!matiereCorrecte(c.Matiere1))
            message = "NumeroMatiere1 incorrect pour la contrainteMatiereClasse ";
        else if (!matiereCorrecte(c.Matiere2))
            message = "NumeroMatiere2 incorrect pour la contrainteMatiereClasse ";
        else if (c.Matiere1 != c.Matiere2 && c.Incompatibilite != TypeContrainteMatiere::SuccessionInterdite) {
            // On success the buffer is on the mirror, so the next test compares the mirror's
            // maximum in `h` with the copied one in `c`.
            const bool symetrique = ExisteSymetrique();
            if (!symetrique || (c.Incompatibilite >= TypeContrainteMatiere::MaxHeuresDemiJour &&
                                h->MaxHeures != c.MaxHeures))
                message = "Contrainte symétrique incorrect pour la contrainteMatiereClasse ";
            // The trace below prints the current record, so the buffer must be back on the one
            // examined.
            XiLireArticle(h, n);
        }
        if (!message)
            continue;
        // Stays false even if the faulty records are then deleted: the answer tells what was
        // found.
        resultat = false;
        const std::string trace = TracerContrainteMatiereCourante(1);
        if (signaler)
            Signaler(message + trace);
        if (reparer) {
            if (signaler)
                Signaler(impossible + trace);
            // Deletes this record alone. With maxima of 2 and 3 on a pair, the first goes for the
            // difference, and the second, reached later, goes for having no mirror.
            SupprimerSeul(n);
        }
    }
    return resultat;
}

// ---- Dump ------------------------------------------------------------------------------------------

std::string TracerContrainteMatiereCourante(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                                            int32_t indentation)
{
    C* h = H();
    std::string texte = Format("%*s", {std::max(indentation, 0), "ContrainteMatiereClasse"});
    if (!h)
        return texte;
    const C c = *h;
    // With `idents`, linked classes and subjects are shown by their identifiers instead of their
    // record numbers.
    auto classe = [&](uint32_t n) { return int(idents ? IdentClasse(n) : n); };
    auto matiere = [&](uint32_t n) { return int(idents ? IdentMatiere(n) : n); };
    // Each bit asks for one field, so 0x05 prints the number and the identifier; 0 prints the name
    // without the colon.
    if (champs != 0) {
        texte += " :";
        if (champs & 0x01)
            texte += " " + Format("N°%d;", {int(XiNumeroCourant(h))});
        if (champs & 0x02)
            texte += " " + Format("Position = %8X;", {unsigned(c.Position)});
        if (champs & 0x04)
            texte += " " + Format("Ident = %d;", {int(c.Ident)});
        if (champs & 0x08)
            texte += " " + Format("Classe = %d;", {classe(c.Classe)});
        if (champs & 0x10)
            texte += " " + Format("Matiere1 = %d;", {matiere(c.Matiere1)});
        if (champs & 0x20)
            texte += " " + Format("Matiere2 = %d;", {matiere(c.Matiere2)});
        if (champs & 0x40)
            texte += " " + Format("Incompatibilite = '%s';", {TexteTypeContrainteMatiere(c.Incompatibilite)});
        if (champs & 0x80)
            texte += " " + Format("MaxHeures = %s;", {TexteMaxHeuresDe(c.MaxHeures)});
    }
    if (!suffixe.empty())
        texte += " " + suffixe;
    if (recursif) {
        // The linked records are set two further in and are asked for without recursion, so the
        // trace goes down a single level. The establishment's rules have no class line.
        const int32_t retrait = std::max(indentation, 0) + 2;
        if (c.Classe != 0)
            texte += "\r\n" + TracerClasse(c.Classe, 0x0D, "", false, idents, retrait);
        texte += "\r\n" + TracerMatiere(c.Matiere1, 0x1D, "", retrait, false, idents);
        texte += "\r\n" + TracerMatiere(c.Matiere2, 0x1D, "", retrait, false, idents);
    }
    return texte;
}

std::string TracerContrainteMatiere(uint32_t contrainte, uint64_t champs, const std::string& suffixe, bool recursif,
                                    bool idents, int32_t indentation)
{
    C* h = H();
    if (h && contrainte != 0) {
        // The trace reads the current record, so the one asked for is made current under a guard;
        // an unreadable number falls through to the unknown text.
        XiPositionGuard garde(h);
        if (XiLireArticle(h, contrainte))
            return TracerContrainteMatiereCourante(champs, suffixe, recursif, idents, indentation);
    }
    return TexteInconnu("ContrainteMatiereClasse", indentation, contrainte, suffixe);
}

// ---- Registration ----------------------------------------------------------------------------------

void InscrireTableContrainteMatiereClasse()
{
    VOK_UNITE_INSCRITE();
    const Table& d = TableContrainteMatiereClasse;
    InscrireDeclaration(d);
    // Through this hook a class receives a copy of the establishment's rules.
    CrochetsDesClasses().CreerContraintesMatiere = AppliquerContraintesEtablissementAClasse;
    // A subject is kept to once a day in every class, or to its own maximum a day.
    CrochetsDesMatieres().CreerContraintesMatiere = [](uint32_t matiere) {
        DefinirContrainteMatieres(matiere, matiere, TypeContrainteMatiere::MemeJournee);
    };
    // Takes the number from the buffer, as the walk makes each record current before the call, and
    // returns 0 to let it go on.
    auto supprimerTout = [](uint32_t) {
        SupprimerContrainteMatiere(XiNumeroCourant(H()));
        return 0;
    };
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::ContraintesMatiereClasse,
                             [supprimerTout](uint32_t classe) { ParcourirContraintesClasse(classe, supprimerTout); });
    // Any rule at all marks the class as used, the default ones included; the probe for subjects
    // below is more lenient.
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::ContraintesMatiere, [](uint32_t classe) {
        return ParcourirContraintesClasse(classe, [](uint32_t) { return 1; }) != 0;
    });
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::ContrainteMatiereClasse,
                             [supprimerTout](uint32_t matiere) { ParcourirContraintesMatiere(matiere, supprimerTout); });
    // The once-a-day rule every subject gets at its creation does not make it used.
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::ContrainteMatiereClasse, [](uint32_t matiere) {
        return ParcourirContraintesMatiere(matiere, [](uint32_t) {
                   const C* h = H();
                   // A rule between two subjects, or one of another kind on the subject itself,
                   // counts as a use.
                   const bool propre = h->Matiere1 == h->Matiere2 &&
                                       (h->Incompatibilite == TypeContrainteMatiere::MemeJournee ||
                                        h->Incompatibilite == TypeContrainteMatiere::MaxHeuresJour);
                   return propre ? 0 : 1;
               }) != 0;
    });
    // This conversion step discards the rules present and rebuilds the default ones.
    InscrireEtapeConversion(EtapeConversion::ContraintesMatieresClasses,
                            [](const TContexteConversion&) { ReinitialiserContraintesMatieres(); });
}
