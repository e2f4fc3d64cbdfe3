/*
 * Keeps the classes of a base: their file layouts, their links to other tables, and the lookups,
 * edits and deletions made on them. Much of the code works on the current record, a work area
 * shared by the whole table: a search or walk fills it, then the "ClasseCourante" routines read or
 * change it. Variants that take a class number or a list make each class current and then call
 * those same routines. The descriptor TableClasse ties in the hooks for loading, saving, merging
 * and checking, while the Inscrire routines add the classes to the deletion and use checks of
 * levels, teachers, divisions and establishments. InscrireTableClasses must have run before a base
 * is declared for these links to work.
 */
#include "model/records/Cours.h"
#include "framework/base/Crochets.h"
#include "model/records/Classes.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "datafile/TableauIndices.h"
#include "model/records/LimitesJournalieres.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMultiBases.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {


constexpr PartieCle CleNom[] = {{VOK_MEMBRE(TClasse, Nom), VOK_LARGEUR(TClasse, Nom), ComparerChainesCourtes}};
// Extracted classes first, then by name.
constexpr PartieCle CleExtraiteNom[] = {{VOK_MEMBRE(TClasse, EstExtraite), 1, ComparerOctetInverse},
                                        {VOK_MEMBRE(TClasse, Nom), VOK_LARGEUR(TClasse, Nom), ComparerChainesCourtes}};
constexpr PartieCle CleDivisionGEP[] = {{VOK_MEMBRE(TClasse, DivisionGEP), 4, ComparerCardinaux}};
// Searches and walks refer to these by number: 3 is the name index and 5 the division index, as
// ChercherClasseDeNom and ChercherClasseDeDivisionGEP show. Changing the order of the entries
// would silently send those calls to another key.
constexpr Index IndexClasse[] = {{true, CleNom}, {false, CleExtraiteNom}, {false, CleDivisionGEP}};

// The calendar is stored as its Ident and kept as its record number by ApresLecture and
// ApresEcriture, through the calendar table's hooks.
#define CHAMPS_COMMUNS                                                                                  \
    {0, 4, MembreIdent, 4}, {4, 17, VOK_TEXTE(TClasse, Nom)}, {21, 41, VOK_TEXTE(TClasse, Infos)}, {64, 4, VOK_ENTIER(TClasse, Effectif)},     \
        {68, 1, VOK_ENTIER(TClasse, TravailEnDemiJournee)}, {72, 4, VOK_ENTIER(TClasse, MaxHeuresParJour)},                       \
        {76, 4, VOK_ENTIER(TClasse, MaxHeuresMatin)}, {80, 4, VOK_ENTIER(TClasse, MaxHeuresApresMidi)},                           \
        {84, 4, VOK_ENTIER(TClasse, MaxMatinsTravailles)}, {88, 4, VOK_ENTIER(TClasse, MaxApresMidisTravailles)},                 \
        {92, 4, VOK_ENTIER(TClasse, Calendrier)},                                                                    \
        {96, 4, VOK_ENTIER(TClasse, Niveau), Conversion::Reference, &TableNiveau, RegleReference::AbandonnerSiInconnue}, \
        {100, 4, VOK_ENTIER(TClasse, ProfPrincipal), Conversion::Reference, &TableProfesseur, RegleReference::Abandonner}, \
        {104, 4, VOK_ENTIER(TClasse, ProfPrincipal2), Conversion::Reference, &TableProfesseur, RegleReference::Abandonner}, \
        {108, 4, VOK_ENTIER(TClasse, DivisionGEP), Conversion::Reference, &TableDivisionGEP,                         \
         RegleReference::AbandonnerSiInconnue},                                                         \
        {112, 17, VOK_TEXTE(TClasse, NomDivisionGEP)}
#define CHAMP_ETABLISSEMENT \
    {132, 4, VOK_ENTIER(TClasse, Etablissement), Conversion::Reference, &TableEtablissement, RegleReference::Abandonner}
// Each file layout extends the one before without moving a field: 132 bytes, then 4 for the
// establishment at 132 giving 136, then four numbers of 4 bytes from 136 giving 152. The offsets
// describe records already written in bases, so a new field goes at the end, in a new layout.
constexpr Champ Champs132[] = {CHAMPS_COMMUNS};
constexpr Champ Champs136[] = {CHAMPS_COMMUNS, CHAMP_ETABLISSEMENT};
constexpr Champ Champs152[] = {
    CHAMPS_COMMUNS,
    CHAMP_ETABLISSEMENT,
    {136, 4, VOK_ENTIER(TClasse, NombreJoursEcourtesMatin)},
    {140, 4, VOK_ENTIER(TClasse, PasJoursEcourtesMatin)},
    {144, 4, VOK_ENTIER(TClasse, NombreJoursEcourtesApresMidi)},
    {148, 4, VOK_ENTIER(TClasse, PasJoursEcourtesApresMidi)},
};
#undef CHAMPS_COMMUNS
#undef CHAMP_ETABLISSEMENT
constexpr Disposition DispositionsClasse[] = {
    {132, Champs132, {11, 0, 0, 0}, 1},
    {136, Champs136, {13, 0, 0, 0}, 1},
    {152, Champs152},
};
// ApresLectureClasses recognises the layout it was given by comparing addresses with these two
// references. The positions 0 and 2 must follow the order of DispositionsClasse; a layout inserted
// before the last one shifts them.
const Disposition& Disposition132 = DispositionsClasse[0];
const Disposition& Disposition152 = DispositionsClasse[2];

TClasse& CClasses(void* article) { return *static_cast<TClasse*>(article); }
const TClasse& CClasses(const void* article) { return *static_cast<const TClasse*>(article); }
TClasse* ClassesCourante() { return Article<TClasse>(TableClasse); }

// Works for whichever table is passed, not just the classes: the walks below use it to get the
// current level, teacher or division. It gives 0 both when the table has no handle and when it has
// no current record.
uint32_t NumeroCourantDeClasses(const Table& t)
{
    void* h = Handle(t);
    return h ? XiNumeroCourant(h) : 0;
}

// Nom is a short string whose first byte holds its length, so a zero there is enough to recognise
// the nameless class. The table descriptor also uses this test as its protection rule.
bool SansNom(const void* article) { return CClasses(article).Nom[0] == 0; }

// ---- Records in and out -------------------------------------------------------------------------

bool ApresLectureClasses(void* article, const Disposition& lue)
{
    TClasse& c = CClasses(article);
    // The record arrives with the calendar's Ident and leaves with its record number, so the
    // calendars have to be loaded before the classes. An Ident that matches no calendar makes the
    // hook answer false; 0, meaning no calendar, goes through untouched.
    if (c.Calendrier != 0) {
        c.Calendrier = CalendrierDIdent(c.Calendrier);
        if (c.Calendrier == 0)
            return false;
    }
    if (&lue == &Disposition132)
        c.Etablissement = EtablissementParDefaut();
    // Neither the 132-byte nor the 136-byte layout holds the shortened days, so both get zero days
    // and the default step. This test covers two layouts, whereas the establishment above is
    // missing from the first alone.
    if (&lue != &Disposition152) {
        c.NombreJoursEcourtesMatin = c.NombreJoursEcourtesApresMidi = 0;
        c.PasJoursEcourtesMatin = c.PasJoursEcourtesApresMidi = PasJoursEcourtesParDefaut();
    }
    // The mark is in none of the file layouts. Clearing it here means that a class marked by a
    // merge loses the mark once the base is loaded again.
    c.EstExtraite = 0;
    return true;
}

void ApresEcritureClasses(const void* article, uint8_t* fichier)
{
    // The record in memory keeps its calendar number; the Ident goes into the file image alone.
    // Offset 92 has to match the Calendrier entry of the common fields, which is the same in the
    // three layouts.
    const uint32_t calendrier = CClasses(article).Calendrier;
    const uint32_t ident = calendrier != 0 ? IdentDeCalendrier(calendrier) : 0;
    octets::PutU32(fichier + 92, ident);
}

// ---- Merge --------------------------------------------------------------------------------------

// The calendar the options force on every class brought over: the destination has calendars and
// the source none. 0 when none is forced.
bool CalendrierImpose(const TypeTransfertBases& transfert, uint32_t& calendrier)
{
    // The output is written just when the answer is true. Callers must go by the answer and not by
    // the value, since the calendar held by the options could itself be 0.
    const TOptionsFusion* options = OptionsFusion(transfert);
    if (!options || (options->CasCalendrier() & EtatFusion::CalendriersDestination) == 0)
        return false;
    calendrier = options->Calendrier;
    return true;
}

// The calendar forced or translated (the class left out without translation); a GEP division
// without translation leaves the class out of a conversion and is dropped by a merge; the limits
// converted to the grid of the destination.
bool PreparerFusionClasses(void* article, const TypeTransfertBases& transfert)
{
    TClasse& c = CClasses(article);
    uint32_t impose = 0;
    // A forced calendar is taken as it is, without translation, because it already is a number of
    // the destination. Otherwise the source's number has to be translated, and the class is
    // refused when that fails. A class without calendar stays without one.
    if (CalendrierImpose(transfert, impose)) {
        c.Calendrier = impose;
    } else if (c.Calendrier != 0) {
        uint32_t calendrier = c.Calendrier;
        if (!TraduireReference(calendrier, "CALENDRIER"))
            return false;
        c.Calendrier = calendrier;
    }
    if (c.DivisionGEP != 0) {
        // The translation works on a copy, and the record takes the result after success. On
        // failure the old number, which means nothing in the destination, is either replaced by 0
        // or goes away with the refused class.
        uint32_t division = c.DivisionGEP;
        if (TraduireReference(division, TableDivisionGEP))
            c.DivisionGEP = division;
        else if (transfert.PhaseDemandee == GenreConversion)
            return false;
        else
            c.DivisionGEP = 0;
    }
    ConvertirMaxHeuresArticle(c, transfert.Destination, transfert.Source);
    // ConvertirJoursEcourtes takes the day count and step of the morning, then those of the
    // afternoon, and hands its results back through the same four variables. The order in the
    // array must match the one used to copy them back.
    uint32_t e[4] = {c.NombreJoursEcourtesMatin, c.PasJoursEcourtesMatin, c.NombreJoursEcourtesApresMidi,
                     c.PasJoursEcourtesApresMidi};
    ConvertirJoursEcourtes(e[0], e[1], e[2], e[3], transfert.Destination, transfert.Source);
    c.NombreJoursEcourtesMatin = e[0], c.PasJoursEcourtesMatin = e[1], c.NombreJoursEcourtesApresMidi = e[2],
    c.PasJoursEcourtesApresMidi = e[3];
    // Marks the class as brought over. The second index sorts on this byte in reverse, so marked
    // classes come before the others there.
    c.EstExtraite = 1;
    return true;
}

// Before anything moves: a class of the source that the destination holds under its name must have
// the calendar the destination's class has (the source's translated, or none on both sides).
bool VerifierFusionClasses(TNetXi& source, const TypeTransfertBases& transfert)
{
    EtatTable* es = TableClasse.etat(source.Base);
    if (!es || !es->h)
        return true;
    struct Paire {
        std::string nom;
        uint32_t calendrier;
    };
    // The names and calendars are copied out first because the base then switches to the
    // destination, and ClassesCourante and the searches follow the current base. Reading both
    // tables in a single loop would mean switching back and forth for each class.
    std::vector<Paire> classes;
    {
        XiPositionGuard garde(es->h);
        for (uint32_t n : NumerosDansIndex(es->h, 0))
            if (XiLireArticle(es->h, n))
                classes.push_back({LireTexte(es->h, VOK_MEMBRE(TClasse, Nom), VOK_LARGEUR(TClasse, Nom)), CClasses(es->h).Calendrier});
    }
    BaseCouranteGuard base(transfert.Destination);
    TClasse* h = ClassesCourante();
    if (!h)
        return true;
    XiPositionGuard garde(h);
    const uint32_t contexte = ContexteTable("CALENDRIER");
    for (const Paire& p : classes) {
        if (!ChercherClasseDeNom(p.nom))
            continue;
        // A class whose calendar has no translation is passed over: PreparerFusionClasses leaves
        // it out, so it cannot conflict. Take a source class with calendar 2, translated to 5: the
        // destination's class of that name must have 5, and any other value, 0 included, stops the
        // merge.
        uint32_t attendu = p.calendrier;
        if (attendu != 0 && !AppliquerTranslation(attendu, contexte))
            continue;
        // h is the destination's work record, which the search by name has just filled, so this
        // reads the calendar of the class found.
        if (h->Calendrier != attendu) {
            AfficherMessage(true,
                            TraduireCle("WinFusionImpossible") + "\r\n" + TraduireCle("WinFusionErreurCalendrierClasse"),
                            "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
            return false;
        }
    }
    return true;
}

bool FusionnerClasses(TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert)
{
    // Phase 0 moves no record; it can just refuse the merge before anything is written. The later
    // phases go to the generic merge, which uses PreparerFusionClasses.
    if (transfert.PhaseCourante != 0)
        return Fusionner(TableClasse, source, destination, transfert);
    // The comparison of calendars is pointless when a calendar is forced on the incoming classes,
    // and it is not made for a conversion.
    uint32_t impose = 0;
    if (transfert.PhaseDemandee == GenreConversion || CalendrierImpose(transfert, impose))
        return true;
    return VerifierFusionClasses(source, transfert);
}

// ---- Check --------------------------------------------------------------------------------------

bool CalendrierValide(uint32_t calendrier) { return CalendrierExiste(calendrier); }

constexpr TestFixe FixesClasse[] = {
    {nullptr, nullptr, "Il manque la Classe par d\xC3\xA9" "faut",
     "Cr\xC3\xA9" "ation impossible pour la Classe par d\xC3\xA9" "faut"},
};

// Shared by the repairs of the reference checks. It takes a plain function pointer, so the lambdas
// passed in cannot capture anything. The base is flagged as modified just when the record was
// accepted.
void RectifierCourante(void (*changer)(TClasse&))
{
    TClasse* c = ClassesCourante();
    if (!c)
        return;
    changer(*c);
    if (XiModifier(c))
        MarkCurrentBaseModified();
}

// Each repair writes the value that stands for "none" in its own field, and they differ: 0 for the
// calendar and the division, the placeholder record for the level and the two teachers, the
// default establishment for the last. Writing 0 everywhere would break the fields that expect a
// real record.
constexpr ControleReference ReferencesClasse[] = {
    {VOK_MEMBRE(TClasse, Calendrier), nullptr, true, "NumeroCalendrier incorrect pour la classe ", CalendrierValide,
     [] { RectifierCourante([](TClasse& c) { c.Calendrier = 0; }); }},
    {VOK_MEMBRE(TClasse, Niveau), &TableNiveau, true, "NumeroNiveau incorrect pour la classe ", nullptr,
     [] { RectifierCourante([](TClasse& c) { c.Niveau = NiveauSansLibelle(); }); }},
    {VOK_MEMBRE(TClasse, ProfPrincipal), &TableProfesseur, false, "NumeroProfPrincipal incorrect pour la classe ", nullptr,
     [] { RectifierCourante([](TClasse& c) { c.ProfPrincipal = ProfesseurSansNom(); }); }},
    {VOK_MEMBRE(TClasse, ProfPrincipal2), &TableProfesseur, false, "NumeroProfPrincipal2 incorrect pour la classe ", nullptr,
     [] { RectifierCourante([](TClasse& c) { c.ProfPrincipal2 = ProfesseurSansNom(); }); }},
    // Translated by the merge itself: an unknown division is dropped there, not the class.
    {VOK_MEMBRE(TClasse, DivisionGEP), nullptr, true, "NumeroDivisionGEP incorrect pour la classe ", DivisionGEPExiste,
     [] { RectifierCourante([](TClasse& c) { c.DivisionGEP = 0; }); }},
    {VOK_MEMBRE(TClasse, Etablissement), &TableEtablissement, false, "NumeroEtablissement incorrect pour la classe ", nullptr,
     [] { RectifierCourante([](TClasse& c) { c.Etablissement = EtablissementParDefaut(); }); }},
};

// ---- Dump ---------------------------------------------------------------------------------------

std::string DemiJournees(uint32_t n) { return n == 8 ? "*" : std::to_string(n); }

// A size of 0 means not given, so it reads "-", while 28 reads "28".
std::string TexteEffectif(int32_t effectif) { return effectif == 0 ? "-" : std::to_string(effectif); }

uint32_t IdentCalendrierExterne(uint32_t calendrier) { return IdentDeCalendrier(calendrier); }
std::string TracerCalendrierExterne(uint32_t calendrier, int32_t indentation)
{
    // The calendar's dump goes through a hook that may not be installed; the text for an unknown
    // record is used then. A negative indentation counts as 0, because converted to size_t it
    // would ask for a huge string.
    const auto& c = CrochetsDesCalendriers();
    if (!c.TracerCalendrier)
        return TexteInconnu("Calendrier", indentation, calendrier, "");
    return std::string(size_t(indentation > 0 ? indentation : 0), ' ') + c.TracerCalendrier(calendrier);
}
// The mask 1 << 3 selects field 3 alone, which keeps the level nested in a class's dump short. The
// divisions and teachers are cut down with the same mask.
std::string TracerNiveauExterne(uint32_t niveau, int32_t indentation)
{
    return TracerNiveau(niveau, uint64_t(1) << 3, "", indentation);
}
std::string TracerDivisionExterne(uint32_t division, int32_t indentation)
{
    return TracerDivisionGEP(division, uint64_t(1) << 3, "", indentation);
}

// Builds a dump line whose text is computed. The expression sees the class under the name c, so a
// variable of the caller cannot be used in it.
#define TRACE_TEXTE(format, expression) \
    {format, 0, 0, GenreTrace::Texte, [](const void* a) { const TClasse& c = CClasses(a); return expression; }}

constexpr ChampTrace TraceClasse[] = {
    {"Nom = '%s';", VOK_MEMBRE(TClasse, Nom), VOK_LARGEUR(TClasse, Nom)},
    {"Infos = '%s';", VOK_MEMBRE(TClasse, Infos), VOK_LARGEUR(TClasse, Infos)},
    TRACE_TEXTE("Effectif = %s;", TexteEffectif(c.Effectif)),
    TRACE_TEXTE("MaxHeuresParJour = %s;", TexteMaxHeures(c.MaxHeuresParJour)),
    TRACE_TEXTE("MaxHeuresMatin = %s;", TexteMaxHeures(c.MaxHeuresMatin)),
    TRACE_TEXTE("MaxHeuresApresMidi = %s;", TexteMaxHeures(c.MaxHeuresApresMidi)),
    TRACE_TEXTE("MaxMatinsTravailles = %s;", DemiJournees(c.MaxMatinsTravailles)),
    TRACE_TEXTE("MaxApresMidisTravailles = %s;", DemiJournees(c.MaxApresMidisTravailles)),
    {"Calendrier = %d;", VOK_MEMBRE(TClasse, Calendrier), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentCalendrierExterne,
     TracerCalendrierExterne},
    {"Niveau = %d;", VOK_MEMBRE(TClasse, Niveau), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentNiveau, TracerNiveauExterne},
    {"ProfPrincipal = %d;", VOK_MEMBRE(TClasse, ProfPrincipal), 4, GenreTrace::Reference, nullptr, &TableProfesseur,
     uint64_t(1) << 3},
    {"ProfPrincipal2 = %d;", VOK_MEMBRE(TClasse, ProfPrincipal2), 4, GenreTrace::Reference, nullptr, &TableProfesseur,
     uint64_t(1) << 3},
    {"DivisionGEP = %d;", VOK_MEMBRE(TClasse, DivisionGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentDivisionGEP,
     TracerDivisionExterne},
    // The quote after the semicolon is how the trace has always read.
    {"NomDivisionGEP = '%s;'", VOK_MEMBRE(TClasse, NomDivisionGEP), VOK_LARGEUR(TClasse, NomDivisionGEP)},
    TRACE_TEXTE("EstExtraite = %s;", BooleenEnTexte(c.EstExtraite != 0)),
    TRACE_TEXTE("Etablissement = %s", NomEtablissement(c.Etablissement)),
    TRACE_TEXTE("JoursEcourtes = %s;",
                TexteJoursEcourtes(c.NombreJoursEcourtesMatin, c.PasJoursEcourtesMatin, true) + "-" +
                    TexteJoursEcourtes(c.NombreJoursEcourtesApresMidi, c.PasJoursEcourtesApresMidi, false)),
};
#undef TRACE_TEXTE

} // namespace

// The designated initialisers must stay in the order in which the members of Table are declared,
// as C++ requires. Several hooks depend on each other: ApresLectureClasses and
// ApresEcritureClasses are inverse operations on the calendar, and a change to one calls for the
// same change in the other.
const Table TableClasse{
    .nom = "CLASSE",
    .module = 0x15,
    .tailleArticle = sizeof(TClasse),
    .index = IndexClasse,
    .dispositions = DispositionsClasse,
    .membreCle = VOK_MEMBRE(TClasse, Nom),
    .largeurCle = VOK_LARGEUR(TClasse, Nom),
    .avecSansLibelle = true,
    .libelle = "Classe",
    .trace = TraceClasse,
    .champsIdentifiants = uint64_t(1) << 3,
    .correctionImpossible = "Correction impossible pour la classe ",
    .fixes = FixesClasse,
    .references = ReferencesClasse,
    // Phase 0 checks the calendars of the classes both bases hold.
    .passesFusion = 0b1011,
    .parDefaut = ModeDefauts::SansLibelle,
    .initialiser = [](void* a) { InitialiserClasse(CClasses(a)); },
    .protege = SansNom,
    .preparerFusion = PreparerFusionClasses,
    .apresLecture = ApresLectureClasses,
    .apresEcriture = ApresEcritureClasses,
    .etat = EtatDe<TClasse>,
    .apresSuppression =
        [](uint32_t classe) {
            if (const auto& supprimer = CrochetsDesClasses().SupprimerStatistiques)
                supprimer(classe);
        },
};

void DeclarerTableClasse(TNetBase& base)
{
    // Declarer has to come first, since the lines after it fetch the unit of this base and take
    // its existence for granted. The transfer hook is then replaced by FusionnerClasses, which
    // adds the check of phase 0 and passes the other phases to the generic merge.
    Declarer(TableClasse, base);
    EtatTable* e = Unites<Unite<TClasse>>()[&base].get();
    e->descripteur->SurTransfert = FusionnerClasses;
    // After every load, whoever the user: the placeholder comes back.
    e->descripteur->SurApresLecture = [](TNetXi&) {
        CreerClassesParDefaut();
        return true;
    };
}

CrochetsClasses& CrochetsDesClasses()
{
    // Created on the first call and shared by all bases, so other modules can install their hooks
    // whatever the order of static initialisation. Hooks may stay empty, which is why they are
    // tested before being called.
    static CrochetsClasses crochets;
    return crochets;
}

void InscrireClassesDansNiveaux()
{
    VOK_UNITE_INSCRITE();
    // A level deleted leaves its classes without level.
    InscrireEtapeSuppression(TableNiveau, RangSuppressionNiveau::Classes, [](uint32_t niveau) {
        // c points to the table's work record, so reading a class into it also makes it the
        // current one, which ModifierNiveauClasseCourante needs. The guard puts the previous
        // position back once the walk is over.
        TClasse* c = ClassesCourante();
        if (!c)
            return;
        XiPositionGuard garde(c);
        for (uint32_t n : NumerosDansIndex(TableClasse, 0))
            if (XiLireArticle(c, n) && c->Niveau == niveau)
                ModifierNiveauClasseCourante(NiveauSansLibelle(), false);
    });
    // The walk stops at the first class of that level, and its answer is the answer to "is the
    // level used?".
    InscrireSondeUtilisation(TableNiveau, BitUtilisationNiveau::Classes, [](uint32_t niveau) {
        return Parcourir(TableClasse, 0, [niveau] { return ClassesCourante()->Niveau == niveau; });
    });
}

namespace {

// The classes hold a GEP division and an establishment: what goes of them leaves the classes, and a
// transfer between establishments moves them.
void InscrireClassesDansEtablissements()
{
    VOK_UNITE_INSCRITE();
    InscrireEtapeSuppression(TableDivisionGEP, RangSuppressionDivisionGEP::Classes, [](uint32_t division) {
        // The numbers are gathered before any change. The walk follows the division index, and
        // setting the division to 0 moves a class within that very index, which could make the
        // walk skip or repeat classes.
        std::vector<uint32_t> classes;
        ParcourirClassesDeDivisionGEP(division, [&] {
            classes.push_back(NumeroCourantDeClasses(TableClasse));
            return false;
        });
        for (uint32_t classe : classes)
            if (Chercher(TableClasse, classe))
                ModifierDivisionGEPClasseCourante(0);
    });
    // Classes keep their own copy of the division's name, so a rename has to reach them: the first
    // routine finds the classes concerned and the second rewrites the copy.
    InscrireTenantsDivisionGEP(BitUtilisationDivisionGEP::Classes, RangRenommageDivisionGEP::Classes,
                               ParcourirClassesDeDivisionGEP, ModifierNomDivisionGEPClasseCourante);
    // The classes of an establishment deleted go to the one that replaces it.
    InscrireEtapeSuppression(TableEtablissement, RangSuppressionEtablissement::Classes, [](uint32_t etablissement) {
        // Without a replacement the classes are left as they are, since 0 is not an establishment
        // that can be given to them.
        const uint32_t remplacant = EtablissementDeRemplacement(etablissement);
        if (remplacant == 0)
            return;
        for (uint32_t classe : NumerosDansIndex(TableClasse, 0))
            if (Chercher(TableClasse, classe) && ClassesCourante()->Etablissement == etablissement)
                ModifierEtablissementClasseCourante(remplacant);
    });
    // Gives the transfer between establishments the four operations it needs on classes. An
    // unknown class has establishment 0, and moving or deleting it answers false, because the
    // search fails before the edit is tried.
    TTableRattachee& transfert = CrochetsDuTransfert().Classes;
    transfert.Enregistrements = [] { return NumerosDansIndex(TableClasse, 1); };
    transfert.Etablissement = [](uint32_t classe) {
        return SurArticle(TableClasse, classe, 0u, [](void* a) { return uint32_t{CClasses(a).Etablissement}; });
    };
    transfert.Rattacher = [](uint32_t classe, uint32_t etablissement) {
        return Chercher(TableClasse, classe) && ModifierEtablissementClasseCourante(etablissement);
    };
    transfert.Supprimer = [](uint32_t classe) {
        return Chercher(TableClasse, classe) && SupprimerClasseCourante(false, false);
    };
}

} // namespace

void InscrireTableClasses()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableClasse.nom, DeclarerTableClasse);
    // Runs once the tables of an old-format base have been read, when the translations of
    // calendars, levels and divisions are available.
    InscrireEtapeApresAncienFormat(RetraduireReferencesClasses);
    InscrireClassesDansNiveaux();
    InscrireClassesDansProfesseurs();
    InscrireClassesDansEtablissements();
}

void CreerClassesParDefaut() { CreerParDefaut(TableClasse); }

// ---- Lookups ------------------------------------------------------------------------------------

uint32_t ClasseSansNom() { return SansLibelle(TableClasse); }

bool NomClasseCouranteVide()
{
    TClasse* c = ClassesCourante();
    // The test on the record number matters: a cleared work record also has an empty name and
    // would pass for the nameless class.
    return c && XiNumeroCourant(c) != 0 && SansNom(c);
}

bool ChercherClasseSansNom() { return ChercherClasseDeNom(""); }
bool ChercherClasseDeNom(std::string_view nom)
{
    return ChercherTexte(TableClasse, 3, VOK_MEMBRE(TClasse, Nom), VOK_LARGEUR(TClasse, Nom), nom);
}
bool ChercherClasseDIdent(uint32_t ident) { return ChercherIdent(TableClasse, ident); }
uint32_t IdentClasse(uint32_t classe) { return IdentDe(TableClasse, classe); }
uint32_t ClasseDIdent(uint32_t ident) { return NumeroDIdent(TableClasse, ident); }
bool ExisteClasseDIdent(uint32_t ident) { return ExisteIdent(TableClasse, ident); }
bool ClasseExiste(uint32_t classe) { return Existe(TableClasse, classe); }
uint32_t NombreDeClasses() { return Nombre(TableClasse); }
std::string NomClasse(uint32_t classe) { return Texte(TableClasse, classe, VOK_MEMBRE(TClasse, Nom), VOK_LARGEUR(TClasse, Nom)); }
std::string NomClasseCourante() { return TexteCourant(TableClasse, VOK_MEMBRE(TClasse, Nom), VOK_LARGEUR(TClasse, Nom)); }
std::string InfosClasse(uint32_t classe) { return Texte(TableClasse, classe, VOK_MEMBRE(TClasse, Infos), VOK_LARGEUR(TClasse, Infos)); }
std::string InfosClasseCourante() { return TexteCourant(TableClasse, VOK_MEMBRE(TClasse, Infos), VOK_LARGEUR(TClasse, Infos)); }
std::string NomDivisionGEPClasseCourante()
{
    return TexteCourant(TableClasse, VOK_MEMBRE(TClasse, NomDivisionGEP), VOK_LARGEUR(TClasse, NomDivisionGEP));
}

uint32_t NiveauClasse(uint32_t classe)
{
    return SurArticle(TableClasse, classe, 0u, [](void* a) { return CClasses(a).Niveau; });
}
std::string LibelleNiveauClasse(uint32_t classe) { return LibelleNiveau(NiveauClasse(classe)); }
std::string LibelleNiveauClasseCourante()
{
    TClasse* c = ClassesCourante();
    return c && XiNumeroCourant(c) != 0 ? LibelleNiveau(c->Niveau) : std::string();
}

std::string TexteEffectifClasse(uint32_t classe)
{
    return SurArticle(TableClasse, classe, std::string(), [](void* a) { return TexteEffectif(CClasses(a).Effectif); });
}
std::string TexteEffectifClasseCourante()
{
    TClasse* c = ClassesCourante();
    return c && XiNumeroCourant(c) != 0 ? TexteEffectif(c->Effectif) : std::string();
}

bool EstProfesseurPrincipalDeClasse(uint32_t professeur, uint32_t classe)
{
    // A class without main teacher holds the placeholder's number, so asking about the placeholder
    // itself answers true for such a class. An unknown class answers false.
    return SurArticle(TableClasse, classe, false, [&](void* a) {
        return CClasses(a).ProfPrincipal == professeur || CClasses(a).ProfPrincipal2 == professeur;
    });
}

bool ParcourirClasses(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableClasse, index, routine);
}

namespace {
// The current class, null without one.
TClasse* Vivante()
{
    TClasse* c = ClassesCourante();
    return c && XiNumeroCourant(c) != 0 ? c : nullptr;
}

// The result type comes from the default value alone, so callers pass std::string() and not a
// literal, and 0u for a number. The function gets a reference to the work record and must not move
// the current position while using it.
template <class R, class F>
R SurCourante(R defaut, F f)
{
    const TClasse* c = Vivante();
    return c ? f(*c) : defaut;
}

// The classes that pass the test, each current in the order of the index, until the routine answers true.
template <class Test>
bool ParcourirSi(int32_t index, Test test, const std::function<bool()>& routine)
{
    // The test runs first and the routine is called for matching classes alone. The result is true
    // when the routine stopped the walk, so false does not tell "no match" from "matches, but
    // nobody stopped".
    return Parcourir(TableClasse, index, [&] { return test(*ClassesCourante()) && routine(); });
}

template <class Test>
uint32_t CompterClasses(Test test)
{
    uint32_t nombre = 0;
    // The routine answers false so that the walk reaches the end; answering true would stop the
    // count at 1.
    ParcourirSi(0, test, [&] {
        ++nombre;
        return false;
    });
    return nombre;
}

std::string NomProfesseurOuVide(uint32_t professeur, int32_t forme)
{
    // Both 0 and the placeholder count as "no teacher" and give an empty text, which the callers
    // test to know whether a teacher is set.
    return professeur != 0 && professeur != ProfesseurSansNom() ? NomCompletProfesseur(professeur, forme)
                                                                : std::string();
}
} // namespace

uint32_t DivisionGEPClasseCourante()
{
    return SurCourante(0u, [](const TClasse& c) { return uint32_t{c.DivisionGEP}; });
}

bool ChercherClasseDeDivisionGEP(uint32_t division)
{
    TClasse* c = ClassesCourante();
    if (!c)
        return false;
    // The work record doubles as the search key: it is cleared, the division is filled in, and
    // index 5 is searched. Whatever it held before is lost even when nothing is found, so changes
    // in progress must be saved first.
    std::memset(c, 0, sizeof *c);
    c->DivisionGEP = division;
    XiChercher(c, 5);
    return XiResultat == 1 && XiNumeroCourant(c) != 0;
}

bool ExisteClasseDeNomDivisionGEP(std::string_view nom)
{
    return ParcourirSi(0, [&](const TClasse&) { return ClasseCouranteDeNomDivisionGEP(nom); }, [] { return true; });
}

bool ClasseAvecNiveau(uint32_t classe)
{
    return SurArticle(TableClasse, classe, false, [](void* a) { return CClasses(a).Niveau != NiveauSansLibelle(); });
}
bool ClasseCouranteAvecNiveau()
{
    return SurCourante(false, [](const TClasse& c) { return c.Niveau != NiveauSansLibelle(); });
}

bool DivisionGEPDeClasseHorsEtablissement(uint32_t classe, uint32_t etablissement)
{
    // The division has to be set and to exist before its establishment is compared. A division
    // without establishment gives 0 and so counts as outside any real establishment.
    const uint32_t division = SurArticle(TableClasse, classe, 0u, [](void* a) { return uint32_t{CClasses(a).DivisionGEP}; });
    return division != 0 && DivisionGEPExiste(division) && EtablissementDivisionGEP(division) != etablissement;
}

// ---- Texts --------------------------------------------------------------------------------------

std::string TexteMaxDemiJournees(uint32_t nombre) { return DemiJournees(nombre); }

// Defines a text routine on the current class, empty when there is none. The expression reads the
// record as c.
#define TEXTE_CLASSE(nom, expression)                                                                              \
    std::string nom() { return SurCourante(std::string(), [](const TClasse& c) { return expression; }); }
// The combined texts join their parts with "-". A class with 8 mornings, meaning no limit, and 3
// afternoons reads "*-3" in TexteMaxDemiJourneesClasseCourante.
TEXTE_CLASSE(TexteMaxHeuresParJourClasseCourante, TexteMaxHeures(c.MaxHeuresParJour))
TEXTE_CLASSE(TexteMaxHeuresMatinClasseCourante, TexteMaxHeures(c.MaxHeuresMatin))
TEXTE_CLASSE(TexteMaxHeuresApresMidiClasseCourante, TexteMaxHeures(c.MaxHeuresApresMidi))
TEXTE_CLASSE(TexteMaxHeuresClasseCourante, TexteMaxHeures(c.MaxHeuresParJour) + "-" + TexteMaxHeures(c.MaxHeuresMatin) +
                                               "-" + TexteMaxHeures(c.MaxHeuresApresMidi))
TEXTE_CLASSE(TexteMaxMatinsTravaillesClasseCourante, DemiJournees(c.MaxMatinsTravailles))
TEXTE_CLASSE(TexteMaxApresMidisTravaillesClasseCourante, DemiJournees(c.MaxApresMidisTravailles))
TEXTE_CLASSE(TexteMaxDemiJourneesClasseCourante,
             DemiJournees(c.MaxMatinsTravailles) + "-" + DemiJournees(c.MaxApresMidisTravailles))
TEXTE_CLASSE(TexteJoursEcourtesMatinClasseCourante,
             TexteJoursEcourtes(c.NombreJoursEcourtesMatin, c.PasJoursEcourtesMatin, true))
TEXTE_CLASSE(TexteJoursEcourtesApresMidiClasseCourante,
             TexteJoursEcourtes(c.NombreJoursEcourtesApresMidi, c.PasJoursEcourtesApresMidi, false))
TEXTE_CLASSE(TexteJoursEcourtesClasseCourante,
             TexteJoursEcourtes(c.NombreJoursEcourtesMatin, c.PasJoursEcourtesMatin, true) + "-" +
                 TexteJoursEcourtes(c.NombreJoursEcourtesApresMidi, c.PasJoursEcourtesApresMidi, false))
TEXTE_CLASSE(LibelleCalendrierClasseCourante, LibelleCalendrier(c.Calendrier))
TEXTE_CLASSE(NomEtablissementClasseCourante, NomEtablissement(c.Etablissement))
#undef TEXTE_CLASSE

std::string NomProfPrincipalClasseCourante(int32_t forme)
{
    return SurCourante(std::string(), [&](const TClasse& c) { return NomProfesseurOuVide(c.ProfPrincipal, forme); });
}
std::string NomProfPrincipal2ClasseCourante(int32_t forme)
{
    return SurCourante(std::string(), [&](const TClasse& c) { return NomProfesseurOuVide(c.ProfPrincipal2, forme); });
}
std::string NomProfPrincipalClasse(uint32_t classe, int32_t forme)
{
    // The record passed to the lambda is ignored: SurArticle makes the class current while it
    // runs, and the routine for the current class does the work.
    return SurArticle(TableClasse, classe, std::string(), [&](void*) { return NomProfPrincipalClasseCourante(forme); });
}
std::string NomProfPrincipal2Classe(uint32_t classe, int32_t forme)
{
    return SurArticle(TableClasse, classe, std::string(), [&](void*) { return NomProfPrincipal2ClasseCourante(forme); });
}

std::string NomsProfesseursPrincipauxClasseCourante(int32_t forme, std::string_view separateur)
{
    // The separator is added as soon as there is a second teacher. This relies on the rule kept by
    // the setters below, that the second place is filled after the first.
    std::string noms = NomProfPrincipalClasseCourante(forme);
    const std::string second = NomProfPrincipal2ClasseCourante(forme);
    if (!second.empty())
        noms += std::string(separateur) + second;
    return noms;
}

uint32_t NombreProfesseursPrincipauxClasseCourante()
{
    // Counts the names that are not empty, so 0 and the placeholder are left out by
    // NomProfesseurOuVide.
    return uint32_t(!NomProfPrincipalClasseCourante(5).empty()) + uint32_t(!NomProfPrincipal2ClasseCourante(5).empty());
}

// ---- Walks --------------------------------------------------------------------------------------

bool ParcourirClassesDeCalendrier(uint32_t calendrier, const std::function<bool()>& routine)
{
    return ParcourirSi(0, [&](const TClasse& c) { return c.Calendrier == calendrier; }, routine);
}
bool ParcourirClassesDuCalendrierCourant(const std::function<bool()>& routine)
{
    // The calendar's number is read before the walk. Without a current calendar the answer is
    // false, the same as for a walk that nobody stopped.
    const uint32_t calendrier = CalendrierCourant();
    return calendrier != 0 && ParcourirClassesDeCalendrier(calendrier, routine);
}

bool ParcourirClassesDeNiveau(uint32_t niveau, int32_t index, const std::function<bool()>& routine)
{
    return ParcourirSi(index, [&](const TClasse& c) { return c.Niveau == niveau; }, routine);
}
bool ParcourirClassesDuNiveauCourant(int32_t index, const std::function<bool()>& routine)
{
    const uint32_t niveau = NumeroCourantDeClasses(TableNiveau);
    return niveau != 0 && ParcourirClassesDeNiveau(niveau, index, routine);
}
uint32_t NombreDeClassesDeNiveau(uint32_t niveau)
{
    return CompterClasses([&](const TClasse& c) { return c.Niveau == niveau; });
}
bool ClassesDeNiveau(uint32_t niveau, TTableauIndices* tableau)
{
    if (!tableau)
        return false;
    // Index 3 fills the array in the order of names. The routine added answers false, so the whole
    // level is gathered; the true returned afterwards says that an array was given, not that a
    // class was found.
    ParcourirClassesDeNiveau(niveau, 3, [&] { return AjouterClasseCouranteAuTableau(*tableau); });
    return true;
}

bool ParcourirClassesDeProfPrincipal(uint32_t professeur, const std::function<bool()>& routine)
{
    return ParcourirSi(0, [&](const TClasse& c) { return c.ProfPrincipal == professeur; }, routine);
}
bool ParcourirClassesDeProfPrincipal2(uint32_t professeur, const std::function<bool()>& routine)
{
    return ParcourirSi(0, [&](const TClasse& c) { return c.ProfPrincipal2 == professeur; }, routine);
}
bool ParcourirClassesDuProfPrincipalCourant(const std::function<bool()>& routine)
{
    const uint32_t professeur = NumeroCourantDeClasses(TableProfesseur);
    return professeur != 0 && ParcourirClassesDeProfPrincipal(professeur, routine);
}
bool ParcourirClassesDuProfPrincipal2Courant(const std::function<bool()>& routine)
{
    const uint32_t professeur = NumeroCourantDeClasses(TableProfesseur);
    return professeur != 0 && ParcourirClassesDeProfPrincipal2(professeur, routine);
}
uint32_t NombreDeClassesDeProfPrincipal(uint32_t professeur)
{
    return CompterClasses([&](const TClasse& c) { return c.ProfPrincipal == professeur; });
}
uint32_t NombreDeClassesDeProfPrincipal2(uint32_t professeur)
{
    return CompterClasses([&](const TClasse& c) { return c.ProfPrincipal2 == professeur; });
}
uint32_t NombreDeClassesDuProfPrincipalCourant()
{
    const uint32_t professeur = NumeroCourantDeClasses(TableProfesseur);
    return professeur != 0 ? NombreDeClassesDeProfPrincipal(professeur) : 0;
}
uint32_t NombreDeClassesDuProfPrincipal2Courant()
{
    const uint32_t professeur = NumeroCourantDeClasses(TableProfesseur);
    return professeur != 0 ? NombreDeClassesDeProfPrincipal2(professeur) : 0;
}

bool ParcourirClassesDeProfesseurPrincipal(uint32_t professeur, const std::function<bool()>& routine)
{
    // A class is visited once even when the teacher holds both places, since a single test covers
    // the two. The check on 0 here also serves the variant for the current teacher, which passes
    // its number on unchecked.
    return professeur != 0 &&
           ParcourirSi(3, [&](const TClasse&) { return ClasseCouranteDeProfesseurPrincipal(professeur); }, routine);
}
bool ParcourirClassesDuProfesseurPrincipalCourant(const std::function<bool()>& routine)
{
    return ParcourirClassesDeProfesseurPrincipal(NumeroCourantDeClasses(TableProfesseur), routine);
}

bool ParcourirClassesDeDivisionGEP(uint32_t division, const std::function<bool()>& routine)
{
    // Goes in the order of the division index. A routine that changes the division must not be run
    // directly from this walk; the deletion step of the divisions gathers the numbers first for
    // that reason.
    return ParcourirSi(5, [&](const TClasse& c) { return c.DivisionGEP == division; }, routine);
}
bool ParcourirClassesDeDivisionGEPCourante(const std::function<bool()>& routine)
{
    const uint32_t division = NumeroCourantDeClasses(TableDivisionGEP);
    return division != 0 && ParcourirClassesDeDivisionGEP(division, routine);
}

// ---- Filters ------------------------------------------------------------------------------------

#define FILTRE_CLASSE(nom, type, test)                                                                             \
    bool nom(type valeur) { return SurCourante(false, [&](const TClasse& c) { return test; }); }
// Filters on the current class, usable as tests in a walk. They answer false when there is no
// current class, so 0 never matches a cleared work record.
FILTRE_CLASSE(ClasseCouranteDeCalendrier, uint32_t, c.Calendrier == valeur)
FILTRE_CLASSE(ClasseCouranteDeNiveau, uint32_t, c.Niveau == valeur)
FILTRE_CLASSE(ClasseCouranteDeProfPrincipal, uint32_t, c.ProfPrincipal == valeur)
FILTRE_CLASSE(ClasseCouranteDeProfPrincipal2, uint32_t, c.ProfPrincipal2 == valeur)
FILTRE_CLASSE(ClasseCouranteDeProfesseurPrincipal, uint32_t, c.ProfPrincipal == valeur || c.ProfPrincipal2 == valeur)
FILTRE_CLASSE(ClasseCouranteDeDivisionGEP, uint32_t, c.DivisionGEP == valeur)
FILTRE_CLASSE(ClasseCouranteDEtablissement, uint32_t, c.Etablissement == valeur)
#undef FILTRE_CLASSE

bool ClasseCouranteDeNomDivisionGEP(std::string_view nom)
{
    return Vivante() && OctetsTexte(ClassesCourante(), VOK_MEMBRE(TClasse, NomDivisionGEP), VOK_LARGEUR(TClasse, NomDivisionGEP)) == nom;
}

// ---- Callbacks ----------------------------------------------------------------------------------

bool AjouterClasseCouranteAuTableau(TTableauIndices& tableau)
{
    // The routines of this group answer false in all cases, so that given to a walk they let it go
    // on to the last class.
    if (Vivante())
        tableau.Ajouter(XiNumeroCourant(ClassesCourante()));
    return false;
}
bool AjouterClasseCouranteALaListe(TListeCardinaux& liste)
{
    if (Vivante())
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(ClassesCourante()), liste);
    return false;
}
bool AjouterClasseCouranteALaListeDe(TListeCardinaux* liste) { return liste && AjouterClasseCouranteALaListe(*liste); }
bool AjouterRangClasseCouranteALaListe(TListeCardinaux& liste)
{
    // What goes in the list is the position in the name index, not the record number. Such a list
    // goes out of date as soon as a class is added, renamed or deleted.
    if (Vivante())
        AjouterDansListeTrieeSansDoublon(XiPositionCourante(ClassesCourante(), 3), liste);
    return false;
}
bool NiveauMaximumClasseCourante(uint32_t& niveau)
{
    // Compares record numbers of levels, not their labels. The result builds up in the caller's
    // variable, which must be given a starting value, for example 0, before the walk: with classes
    // of levels 4, 9 and 6 it ends at 9.
    if (const TClasse* c = Vivante())
        niveau = std::max(niveau, uint32_t{c->Niveau});
    return false;
}
bool ProfesseursPrincipauxClasseCourante(TListeCardinaux& liste)
{
    const TClasse* c = Vivante();
    const uint32_t sansNom = ProfesseurSansNom();
    // Stops when the first teacher is missing, which is enough because the setters do not leave a
    // second teacher without a first.
    if (!c || c->ProfPrincipal == sansNom)
        return false;
    AjouterDansListeTrieeSansDoublon(c->ProfPrincipal, liste);
    if (c->ProfPrincipal2 != sansNom)
        AjouterDansListeTrieeSansDoublon(c->ProfPrincipal2, liste);
    return false;
}

// ---- Uses ---------------------------------------------------------------------------------------

uint32_t UtilisationsClasseCourante(uint32_t demandees) { return UtilisationsCourant(TableClasse, demandees); }

// ---- Creation -----------------------------------------------------------------------------------

void InitialiserClasse(TClasse& c)
{
    // Clearing comes first, since it would wipe the defaults that follow. The fields where 0 is
    // not "none" are then filled: the teachers take the placeholder and the half-days take 8,
    // which is shown as "*". The level stays 0, and CreerClasse sets it afterwards.
    std::memset(&c, 0, sizeof c);
    c.ProfPrincipal = c.ProfPrincipal2 = ProfesseurSansNom();
    c.MaxMatinsTravailles = c.MaxApresMidisTravailles = 8;
    c.Etablissement = EtablissementParDefaut();
    c.PasJoursEcourtesMatin = c.PasJoursEcourtesApresMidi = PasJoursEcourtesParDefaut();
}

bool AjouterClasse() { return AjouterCourant(TableClasse); }

bool CreerClasse(std::string_view nom)
{
    const bool creee = Creer(TableClasse, [&](void* a) {
        // The order counts: InitialiserClasse clears the whole record, so the name and the level,
        // which is worked out from the name, have to be written after it.
        InitialiserClasse(CClasses(a));
        PoserTexte(a, VOK_MEMBRE(TClasse, Nom), VOK_LARGEUR(TClasse, Nom), nom);
        CClasses(a).Niveau = NiveauParDefautDeNom(nom);
    });
    // The nameless class is itself created without constraints or statistics: the hooks below are
    // skipped for it, and the answer of the creation is returned unchanged.
    const uint32_t classe = creee ? XiNumeroCourant(ClassesCourante()) : 0;
    if (classe == 0 || classe == ClasseSansNom())
        return creee;
    const CrochetsClasses& c = CrochetsDesClasses();
    // The hooks must share one type to be listed this way. Each may move the current position, so
    // the new class is sought again after each call; the next hook and the caller then find it
    // current.
    for (const auto* crochet : {&c.ClasseCreee, &c.CreerContraintesMatiere, &c.CreerStatistiques})
        if (*crochet) {
            (*crochet)(classe);
            Chercher(TableClasse, classe);
        }
    return creee;
}

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierTableClasse(bool reparer, bool signaler) { return Verifier(TableClasse, reparer, signaler); }

void RetraduireReferencesClasses()
{
    TClasse* c = ClassesCourante();
    if (!c)
        return;
    const uint32_t calendriers = ContexteTable("CALENDRIER"), niveaux = ContexteTable(TableNiveau.nom),
                   divisions = ContexteTable(TableDivisionGEP.nom);
    // Takes the number by value and gives back its translation, or the field's own "none" when the
    // number is 0 or has no translation. An unknown level thus becomes the placeholder level,
    // while an unknown calendar becomes 0.
    auto traduire = [](uint32_t v, uint32_t contexte, uint32_t aucun) {
        return v != 0 && AppliquerTranslation(v, contexte) ? v : aucun;
    };
    // This must run once per load. If 3 was translated to 7, a second pass would take 7 for an old
    // number and either change it again or drop it.
    XiPositionGuard garde(c);
    for (uint32_t n : NumerosDansIndex(TableClasse, 0)) {
        if (!XiLireArticle(c, n))
            continue;
        c->Calendrier = traduire(c->Calendrier, calendriers, 0);
        c->Niveau = traduire(c->Niveau, niveaux, NiveauSansLibelle());
        c->DivisionGEP = traduire(c->DivisionGEP, divisions, DivisionGEPSansNom());
        XiModifier(c);
    }
}

std::string TracerClasseCourante(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                                 int32_t indentation)
{
    return TracerCourant(TableClasse, champs, suffixe, recursif, idents, indentation);
}

std::string TracerClasse(uint32_t classe, uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                         int32_t indentation)
{
    return Tracer(TableClasse, classe, champs, suffixe, recursif, idents, indentation);
}

// ---- Setters ------------------------------------------------------------------------------------

namespace {

template <class F>
bool ModifierClasses(uint8_t variante, F changer, bool memeSansNom = false)
{
    // Common path of the setters: the generic code applies the change to the work record and saves
    // it under the given variant. The setters of references pass true for the last argument, while
    // those of plain values keep the default.
    return ModifierCourant(
        TableClasse, variante, [&](void* a) { changer(CClasses(a)); }, memeSansNom);
}

template <class F>
bool SurClasse(uint32_t classe, F modifier)
{
    return AvecArticle(TableClasse, classe, modifier);
}

bool SurTableau(TListeCardinaux& classes, uint8_t variante, const std::function<bool()>& modifier)
{
    // An empty list counts as success and opens no treatment. Otherwise one treatment covers the
    // whole list, with the setters' own treatments inside it. Its variant is the odd number after
    // the one of the single setter: 0x12 for one class's calendar, 0x13 for a list.
    if (classes.Nombre == 0)
        return true;
    TreatmentScope traitement(Code(TableClasse, 2, variante));
    return AppliquerAuxClassesDuTableau(classes, modifier);
}

// Holds the flag of the deletion in progress, so that code called during it can read it through
// DrapeauSuppressionClasse without an extra argument.
bool DrapeauSuppression = false;

} // namespace

bool ModifierNomClasseCourante(std::string_view nom)
{
    return ModifierClasses(0x00, [&](TClasse& c) { PoserTexte(&c, VOK_MEMBRE(TClasse, Nom), VOK_LARGEUR(TClasse, Nom), nom); });
}

bool ModifierInfosClasseCourante(std::string_view infos)
{
    return ModifierClasses(0x02, [&](TClasse& c) { PoserTexte(&c, VOK_MEMBRE(TClasse, Infos), VOK_LARGEUR(TClasse, Infos), infos); });
}

bool ModifierEffectifClasseCourante(int32_t effectif)
{
    return ModifierClasses(0x04, [&](TClasse& c) { c.Effectif = effectif; });
}

bool ModifierTravailEnDemiJourneeClasseCourante(bool demiJournee)
{
    return ModifierClasses(0x06, [&](TClasse& c) { c.TravailEnDemiJournee = demiJournee ? 1 : 0; });
}

bool ModifierMaxHeuresParJourClasseCourante(uint32_t pas)
{
    return ModifierClasses(0x08, [&](TClasse& c) { PoserMaxHeuresParJour(c, pas); });
}

bool ModifierMaxHeuresMatinClasseCourante(uint32_t pas)
{
    return ModifierClasses(0x0A, [&](TClasse& c) { PoserMaxHeuresMatin(c, pas); });
}

bool ModifierMaxHeuresApresMidiClasseCourante(uint32_t pas)
{
    return ModifierClasses(0x0C, [&](TClasse& c) { PoserMaxHeuresApresMidi(c, pas); });
}

bool ModifierMaxMatinsTravaillesClasseCourante(uint32_t nombre)
{
    return ModifierClasses(0x0E, [&](TClasse& c) { c.MaxMatinsTravailles = nombre; });
}

bool ModifierMaxApresMidisTravaillesClasseCourante(uint32_t nombre)
{
    return ModifierClasses(0x10, [&](TClasse& c) { c.MaxApresMidisTravailles = nombre; });
}

bool ModifierCalendrierClasseCourante(uint32_t calendrier)
{
    // 0 is accepted and takes the calendar away; an unknown number is refused before the record is
    // touched. The hook is called after a successful change, with the new value already in place.
    if (calendrier != 0 && !CalendrierExiste(calendrier))
        return false;
    const bool modifie = ModifierClasses(0x12, [&](TClasse& c) { c.Calendrier = calendrier; }, true);
    if (modifie && CrochetsDesClasses().CalendrierModifie)
        CrochetsDesClasses().CalendrierModifie(XiNumeroCourant(ClassesCourante()), calendrier);
    return modifie;
}

bool ModifierNiveauClasseCourante(uint32_t niveau, bool reporter)
{
    TClasse* c = ClassesCourante();
    if (!c || XiNumeroCourant(c) == 0 || (niveau != 0 && !NiveauExiste(niveau)))
        return false;
    // The old level has to be kept now, because c is the work record and the change overwrites it;
    // the hook needs both values. Setting the same level again succeeds at once, with no save and
    // no call of the hook.
    const uint32_t ancien = c->Niveau;
    if (ancien == niveau)
        return true;
    const bool modifie = ModifierClasses(0x14, [&](TClasse& k) { k.Niveau = niveau; }, true);
    if (modifie && CrochetsDesClasses().NiveauModifie)
        CrochetsDesClasses().NiveauModifie(XiNumeroCourant(c), ancien, niveau, reporter);
    return modifie;
}

bool ModifierProfPrincipalClasseCourante(uint32_t professeur)
{
    if (!ProfesseurExiste(professeur))
        return false;
    const uint32_t sansNom = ProfesseurSansNom();
    return ModifierClasses(
        0x16,
        [&](TClasse& c) {
            c.ProfPrincipal = professeur;
            // Keeps the first place filled when there is a second teacher, and avoids naming one
            // teacher twice. With placeholder 1, first 12 and second 15: passing 15 or 1 gives
            // first 15 and second 1, while passing 20 gives 20 and 15.
            if (c.ProfPrincipal == sansNom || c.ProfPrincipal == c.ProfPrincipal2) {
                c.ProfPrincipal = c.ProfPrincipal2;
                c.ProfPrincipal2 = sansNom;
            }
        },
        true);
}

bool ModifierProfPrincipal2ClasseCourante(uint32_t professeur)
{
    if (!ProfesseurExiste(professeur))
        return false;
    const uint32_t sansNom = ProfesseurSansNom();
    // The conditional picks the member to write. With no first teacher, the new one takes the
    // first place, so a lone teacher is not stored as second.
    return ModifierClasses(
        0x18, [&](TClasse& c) { (c.ProfPrincipal == sansNom ? c.ProfPrincipal : c.ProfPrincipal2) = professeur; },
        true);
}

bool ModifierDivisionGEPClasseCourante(uint32_t division)
{
    if (division != 0 && !DivisionGEPExiste(division))
        return false;
    const bool modifie = ModifierClasses(
        0x1A,
        [&](TClasse& c) {
            c.DivisionGEP = division;
            // Taking the division away also clears the copy of its name, but keeps the size and
            // the establishment it may have given to the class.
            if (division == 0) {
                PoserTexte(&c, VOK_MEMBRE(TClasse, NomDivisionGEP), VOK_LARGEUR(TClasse, NomDivisionGEP), "");
                return;
            }
            PoserTexte(&c, VOK_MEMBRE(TClasse, NomDivisionGEP), VOK_LARGEUR(TClasse, NomDivisionGEP), NomDivisionGEP(division));
            // A size already entered wins: a class of 28 stays at 28 for a division of 30, and a
            // class at 0 takes 30. The establishment, on the other hand, is replaced whenever the
            // division has one.
            if (c.Effectif == 0)
                c.Effectif = EffectifDivisionGEP(division);
            if (const uint32_t etablissement = EtablissementDivisionGEP(division); etablissement != 0)
                c.Etablissement = etablissement;
        },
        true);
    if (modifie && CrochetsDesClasses().DivisionGEPModifiee)
        CrochetsDesClasses().DivisionGEPModifiee(XiNumeroCourant(ClassesCourante()));
    return modifie;
}

bool ModifierNomDivisionGEPClasseCourante(std::string_view nom)
{
    return ModifierClasses(0x1C, [&](TClasse& c) { PoserTexte(&c, VOK_MEMBRE(TClasse, NomDivisionGEP), VOK_LARGEUR(TClasse, NomDivisionGEP), nom); });
}

bool ModifierEtablissementClasseCourante(uint32_t etablissement)
{
    // Unlike the calendar, an establishment cannot be removed by passing 0 as a special case: the
    // number has to pass the existence test.
    if (!EtablissementExiste(etablissement))
        return false;
    return ModifierClasses(0x1E, [&](TClasse& c) { c.Etablissement = etablissement; }, true);
}

bool ModifierNombreJoursEcourtesMatinClasseCourante(uint32_t jours)
{
    return ModifierClasses(0x20, [&](TClasse& c) { c.NombreJoursEcourtesMatin = JoursEcourtesBornes(jours); });
}

bool ModifierPasJoursEcourtesMatinClasseCourante(uint32_t pas)
{
    return ModifierClasses(0x22, [&](TClasse& c) { c.PasJoursEcourtesMatin = PasEcourteBorne(pas); });
}

bool ModifierNombreJoursEcourtesApresMidiClasseCourante(uint32_t jours)
{
    return ModifierClasses(0x24, [&](TClasse& c) { c.NombreJoursEcourtesApresMidi = JoursEcourtesBornes(jours); });
}

bool ModifierPasJoursEcourtesApresMidiClasseCourante(uint32_t pas)
{
    return ModifierClasses(0x26, [&](TClasse& c) { c.PasJoursEcourtesApresMidi = PasEcourteBorne(pas); });
}

// Builds by name pasting the variant that takes a class number: ModifierMaxHeuresMatin gives
// ModifierMaxHeuresMatinClasse, which calls ModifierMaxHeuresMatinClasseCourante once the class is
// current. Both names must keep this pattern.
#define SUR_CLASSE(routine, type)                                           \
    bool routine##Classe(uint32_t classe, type valeur)                      \
    {                                                                       \
        return SurClasse(classe, [&] { return routine##ClasseCourante(valeur); }); \
    }
SUR_CLASSE(ModifierTravailEnDemiJournee, bool)
SUR_CLASSE(ModifierMaxHeuresParJour, uint32_t)
SUR_CLASSE(ModifierMaxHeuresMatin, uint32_t)
SUR_CLASSE(ModifierMaxHeuresApresMidi, uint32_t)
SUR_CLASSE(ModifierMaxMatinsTravailles, uint32_t)
SUR_CLASSE(ModifierMaxApresMidisTravailles, uint32_t)
SUR_CLASSE(ModifierNombreJoursEcourtesMatin, uint32_t)
SUR_CLASSE(ModifierPasJoursEcourtesMatin, uint32_t)
SUR_CLASSE(ModifierNombreJoursEcourtesApresMidi, uint32_t)
SUR_CLASSE(ModifierPasJoursEcourtesApresMidi, uint32_t)
#undef SUR_CLASSE

bool AppliquerAuxClassesDuTableau(TListeCardinaux& classes, const std::function<bool()>& modifier)
{
    return PourChaqueDuTableau(TableClasse, classes, modifier);
}

bool ModifierInfosClassesDuTableau(TListeCardinaux& classes, std::string_view infos)
{
    return SurTableau(classes, 0x03, [&] { return ModifierInfosClasseCourante(infos); });
}

bool ModifierEffectifClassesDuTableau(TListeCardinaux& classes, int32_t effectif)
{
    return SurTableau(classes, 0x05, [&] { return ModifierEffectifClasseCourante(effectif); });
}

bool ModifierCalendrierClassesDuTableau(TListeCardinaux& classes, uint32_t calendrier)
{
    return SurTableau(classes, 0x13, [&] { return ModifierCalendrierClasseCourante(calendrier); });
}

bool ModifierEtablissementClassesDuTableau(TListeCardinaux& classes, uint32_t etablissement)
{
    // The establishment is checked once, before the treatment opens, so a wrong number changes no
    // class. With an empty list the check is skipped and the answer is true.
    if (classes.Nombre != 0 && !EtablissementExiste(etablissement))
        return false;
    return SurTableau(classes, 0x1F, [&] { return ModifierEtablissementClasseCourante(etablissement); });
}

bool ModifierNombreJoursEcourtesMatinClassesDuTableau(TListeCardinaux& classes, uint32_t jours)
{
    return SurTableau(classes, 0x21, [&] { return ModifierNombreJoursEcourtesMatinClasseCourante(jours); });
}

bool ModifierPasJoursEcourtesMatinClassesDuTableau(TListeCardinaux& classes, uint32_t pas)
{
    return SurTableau(classes, 0x23, [&] { return ModifierPasJoursEcourtesMatinClasseCourante(pas); });
}

bool ModifierNombreJoursEcourtesApresMidiClassesDuTableau(TListeCardinaux& classes, uint32_t jours)
{
    return SurTableau(classes, 0x25, [&] { return ModifierNombreJoursEcourtesApresMidiClasseCourante(jours); });
}

bool ModifierPasJoursEcourtesApresMidiClassesDuTableau(TListeCardinaux& classes, uint32_t pas)
{
    return SurTableau(classes, 0x27, [&] { return ModifierPasJoursEcourtesApresMidiClasseCourante(pas); });
}

// ---- Deletion -----------------------------------------------------------------------------------

bool DrapeauSuppressionClasse() { return DrapeauSuppression; }

bool SupprimerClasseCourante(bool drapeau, bool forcer)
{
    // The earlier flag is put back after the deletion, so a deletion started from within another
    // does not change the flag the outer one goes on with.
    const bool avant = std::exchange(DrapeauSuppression, drapeau);
    const bool supprimee = SupprimerCourant(TableClasse, forcer);
    DrapeauSuppression = avant;
    return supprimee;
}

bool SupprimerClassesDuTableau(TListeCardinaux& classes, bool drapeau)
{
    // The treatment groups the deletions of the list. The flag, however, is set and restored for
    // each class by SupprimerClasseCourante.
    TreatmentScope traitement(Code(TableClasse, 3, 0x01));
    return PourChaqueDuTableau(TableClasse, classes, [&] { return SupprimerClasseCourante(drapeau, false); });
}

void SupprimerToutesLesClasses(bool drapeau)
{
    {
        // The inner block ends the treatment and restores the position before the defaults are
        // created, so that creation is not part of the deletion. Without a live table the routine
        // leaves altogether and creates nothing.
        TreatmentScope traitement(Code(TableClasse, 3, 0x02));
        TClasse* c = ClassesCourante();
        if (!c)
            return;
        XiPositionGuard garde(c);
        for (uint32_t n : NumerosDansIndex(TableClasse, 0))
            if (XiLireArticle(c, n))
                SupprimerClasseCourante(drapeau, false);
    }
    CreerClassesParDefaut();
}

// ---- The classes in the deletion and uses of the teachers ----------------------------------------------

void InscrireClassesDansProfesseurs()
{
    VOK_UNITE_INSCRITE();
    // A teacher deleted leaves the classes it was the main teacher of: the second moves up to first.
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::ClassesProfPrincipal, [](uint32_t professeur) {
        // The first places are handled before the second ones. With placeholder 1 and teacher 12
        // deleted, a class with 12 and 15 becomes 15 and 1, and a class with 15 and 12 also ends
        // with 15 and 1.
        const uint32_t sansNom = ProfesseurSansNom();
        ParcourirClassesDeProfPrincipal(professeur, [&] {
            ModifierProfPrincipalClasseCourante(sansNom);
            return false;
        });
        ParcourirClassesDeProfPrincipal2(professeur, [&] {
            // Writes the second place directly. ModifierProfPrincipal2ClasseCourante would write
            // to the first place in a class that has no first teacher, and the deleted number
            // would stay in the second.
            ModifierClasses(0x18, [&](TClasse& c) { c.ProfPrincipal2 = sansNom; }, true);
            return false;
        });
    });
    // Answers true at the first class where the teacher holds either place, so one class is enough
    // for the teacher to count as used.
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::Classes, [](uint32_t professeur) {
        return ParcourirClassesDeProfesseurPrincipal(professeur, [] { return true; });
    });
}

