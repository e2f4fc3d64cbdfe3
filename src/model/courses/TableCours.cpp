/*
 * Keeps the courses of a base in memory and carries them to and from the file, whose record layout
 * depends on the version. In memory a course refers to other tables by record number, in the file
 * by Ident, so ApresLecture and ApresEcriture must mirror each other. DeclarerTableCours ties
 * these to one base, and InscrireTableCours gives other modules their hooks. Many accessors and
 * setters work on the current course, the one record the table stands on; helpers such as
 * SurCoursFixer, DuPere and FilsDe move to another record and put the position back. A son takes
 * its place, state and print settings from its father.
 */
#include "model/courses/TableCours.h"
#include "model/courses/SemainesCours.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "datafile/XiEnPlace.h"
#include "framework/base/Octets.h"
#include "framework/base/Traces.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/OutilDuree.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/courses/FusionCours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/VerificationCours.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/records/Calendriers.h"
#include "model/records/Disciplines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/DemiPension.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/TablesSites.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

// The course table of one base: the frame's state and the counter of course identifiers.
struct UniteCours : EtatTable {
    // Highest course identifier known to the base: raised as courses are read, saved with the
    // table's data, and incremented before a new identifier is given. It is separate from
    // dernierIdent, which counts Idents.
    uint32_t dernierIdentifiant = 0;
};

// May be null, so callers test it before they touch the counters.
UniteCours* UniteDeLaBase() { return UniteCourante<UniteCours>(); }
// Through the hook, so that the routines built before this unit and their tests share one table.
TCours* LeCoursCourant() { return TableCoursCourante(); }

// Offset of a field in TCours, narrowed to the 16 bits a layout entry holds. It serves the layout
// lists below and is undefined at the end.
#define M(champ) uint16_t(offsetof(TCours, champ))

// The part every layout shares (offsets 0 to 95). References held by a table of the frame are
// translated by it; the others are read as Idents and translated after.
#define CHAMPS_COMMUNS                                                                                            \
    {0, 4, MembreIdent, 4}, {4, 1, M(StatutCours), 1}, {5, 1, M(ChoixSemaine), 1}, {20, 4, M(Place), 4},            \
        {24, 4, M(Duree), 4},                                                                                      \
        {28, 4, M(LibelleCours), 4, Conversion::Reference, &TableLibelleCours,                                    \
         RegleReference::AbandonnerSiInconnue},                                                                    \
        {32, 1, M(EnGroupe), 1}, {33, 1, M(EstAlterne), 1}, {34, 1, M(Etat), 1}, {35, 1, M(Periode), 1},           \
        {36, 1, M(RaisonEchec), 1}, {37, 1, M(ModeRepartition), 1}, {39, 1, M(Parente), 1},                        \
        {40, 4, M(IdentifiantCours), 4}, {44, 1, M(ModaliteDElection), 1}, {45, 1, M(AvecInterClasse), 1},         \
        {46, 2, M(InfosCours), 2}, {48, 8, M(DerniereModif), 8, Conversion::Reel}, {56, 1, M(Fractionnable), 1},  \
        {60, 4, M(Matiere), 4, Conversion::Reference, &TableMatiere, RegleReference::Optionnelle},                \
        {64, 4, M(Discipline), 4, Conversion::Reference, &TableDiscipline, RegleReference::Abandonner},           \
        {68, 4, M(Site), 4},                                                                                       \
        {72, 4, M(Ponderation), 4},                                                                                \
        {76, 4, M(Alternance), 4},                                                                                 \
        {80, 4, M(Modalite), 4},                                                                                   \
        {84, 4, M(Calendrier), 4}, {88, 1, M(CoursFilsVolatiles), 1}, {92, 4, M(PresidentConseil), 4}

// The shortest layout, 96 bytes with the shared part alone. Fields that a layout lacks are not
// filled from the file, which is why ApresLecture completes some of them by the rank of the
// layout.
constexpr Champ Champs10[] = {CHAMPS_COMMUNS};
// From here on records take 104 bytes: the bytes after 95 that a layout does not list are simply
// not read.
constexpr Champ Champs11[] = {CHAMPS_COMMUNS, {96, 1, M(StatutExportationSolvane), 1}};
constexpr Champ Champs12[] = {CHAMPS_COMMUNS, {96, 1, M(StatutExportationSolvane), 1},
                              {97, 1, M(CoEnseignement), 1}};
constexpr Champ Champs1206[] = {CHAMPS_COMMUNS, {96, 1, M(StatutExportationSolvane), 1},
                                {97, 1, M(CoEnseignement), 1}, {98, 1, M(PersonnaliseForce), 1}};
// First layout to read the byte at 38, which lies inside the shared part but is missing from
// CHAMPS_COMMUNS. ApresLecture depends on this for its test on the first four layouts.
constexpr Champ Champs13[] = {CHAMPS_COMMUNS, {96, 1, M(StatutExportationSolvane), 1},
                              {97, 1, M(CoEnseignement), 1}, {98, 1, M(PersonnaliseForce), 1},
                              {38, 1, M(ModeRepartitionReel), 1}};
// Used by the last two rows of the table below: the fields are the same, but the print byte of the
// first of those rows is reduced to a flag after reading.
constexpr Champ Champs1304[] = {CHAMPS_COMMUNS,
                                {96, 1, M(StatutExportationSolvane), 1},
                                {97, 1, M(CoEnseignement), 1},
                                {98, 1, M(PersonnaliseForce), 1},
                                {38, 1, M(ModeRepartitionReel), 1},
                                {99, 1, M(Impression), 1},
                                {100, 1, M(TypeImpressionSeances), 1}};
#undef CHAMPS_COMMUNS

// A rank in DispositionsTableCours, counted from 0. A row inserted before it shifts this constant,
// and one inserted among the first rows also shifts the limit of 4 used in ApresLecture.
constexpr size_t V13_0_3 = 5; // its print byte is a flag: any non-zero value reads as 1
// Ordered from the oldest layout to the current one, which has no version. ApresLecture finds the
// rank of a row from its address, so the order is part of the reading rules and not just
// presentation.
constexpr Disposition DispositionsTableCours[] = {
    {96, Champs10, {11, 0, 0, 0}, 1},  {104, Champs11, {12, 0, 0, 0}, 1},   {104, Champs12, {12, 0, 6, 0}, 3},
    {104, Champs1206, {13, 0, 0, 0}, 1}, {104, Champs13, {13, 0, 3, 0}, 3}, {104, Champs1304, {13, 0, 4, 0}, 3},
    {104, Champs1304},
};

// The two week sets are not in the field lists: whoever reads a record calls LireDomaine for them,
// and ApresEcriture writes them. They start 7 bytes apart and Place follows at 20, so a week set
// has at most 7 bytes.
constexpr uint16_t PositionDomaineCours = 6, PositionDomainePotentiel = 13;

// Week bits outside weeks 1 to 52 are not weeks of a course.
TypeDomaineHebdomadaire LireDomaine(const uint8_t* f)
{
    // Copied byte by byte because offsets 6 and 13 are not aligned for a wider type; a cast of the
    // pointer would not be valid here.
    TypeDomaineHebdomadaire d{};
    std::memcpy(&d, f, sizeof d);
    return d & TypeDomaineHebdomadaire::DeA(1, 52);
}

// The base being read, for the references the frame does not translate.
UniteCours* FLecture = nullptr;

// Runs once the frame has filled the fields it knows. False refuses the record. References come
// first, then the repairs that depend on the layout, and last the identifier counter, so that a
// refused course does not raise it.
bool ApresLecture(void* article, const Disposition& lue)
{
    auto& c = *static_cast<TCours*>(article);
    // The subject is an optional reference for the frame, which leaves 0 when there is none. That
    // is accepted for other statuses but not for a teaching course.
    if (c.StatutCours == StatutCours::Enseignement && c.Matiere == 0)
        return false;
    // Weighting, modality, site, alternation, calendar and president were read as Idents.
    const auto& x = CrochetsExternesDeLaTableCours();
    // Weighting and modality are mandatory: a hook that is not installed gives 0, and the record
    // is then refused. The hooks must therefore be in place before a base is read.
    c.Ponderation = x.PonderationDIdent ? x.PonderationDIdent(c.Ponderation) : 0;
    c.Modalite = x.ModaliteDIdent ? x.ModaliteDIdent(c.Modalite) : 0;
    if (c.Ponderation == 0 || c.Modalite == 0)
        return false;
    // An optional reference has two distinct cases: 0 in the file means no site and is kept, while
    // an Ident that matches no site refuses the course. The calendar follows the same rule.
    if (c.Site != 0) {
        c.Site = SiteDIdent(int32_t(c.Site));
        if (c.Site == 0)
            return false;
    }
    // Unlike the site, the alternation has no "none" value, so an Ident of 0 is looked up like any
    // other and a result of 0 refuses the course.
    c.Alternance = AlternanceDIdent(c.Alternance);
    if (c.Alternance == 0)
        return false;
    if (c.Calendrier != 0) {
        c.Calendrier = CalendrierDIdent(c.Calendrier);
        if (c.Calendrier == 0)
            return false;
    }
    if (c.PresidentConseil != 0) {
        const auto& presidents = CrochetsExternesDeLaTableCours().PresidentConseilDIdent;
        // Without the council presidents' table the reference cannot be kept.
        c.PresidentConseil = presidents ? presidents(c.PresidentConseil) : 0;
        // Refuses only when the table of presidents is there and does not know the Ident. Without
        // that table the course stays, with no president.
        if (presidents && c.PresidentConseil == 0)
            return false;
    }
    // `lue` must be an element of DispositionsTableCours itself, not a copy, since the rank is a
    // difference of addresses. For example, the row that uses Champs1206 gives 3.
    const size_t rang = size_t(&lue - DispositionsTableCours);
    // Ranks 0 to 3 have no byte at 38, so a father read from them gets the value 5 here. From rank
    // 4 on, the value in the file is kept.
    if (rang < 4 && c.Parente == ParenteCours::Pere)
        c.ModeRepartitionReel = 5;
    // Example: a byte of 2 read from this layout becomes 1, while the same 2 from the current
    // layout stays 2.
    if (rang == V13_0_3)
        c.Impression = c.Impression != 0 ? 1 : 0;
    // The file layouts hold no father. A course that is not a son receives its own number just
    // after it is loaded; a son keeps 0 until its father is set.
    c.CoursPere = 0;
    // Courses arrive in no particular order of identifier, hence the maximum. With 120 already
    // seen, a course numbered 90 leaves the counter at 120.
    if (FLecture)
        FLecture->dernierIdentifiant = std::max(FLecture->dernierIdentifiant, uint32_t(c.IdentifiantCours));
    return true;
}

// The Ident of the temporary father of a son, 0 for any other course; the father is read in place (the
// walk of the save keeps its record).
uint32_t PereTemporaire(const TCours& c)
{
    // Checked in this order so that a father is looked up only for a son that has one; any other
    // course leaves at once.
    TCours* h = LeCoursCourant();
    if (!h || c.Parente != ParenteCours::Fils || c.CoursPere == 0)
        return 0;
    const XiArticleEnPlace<TCours> pere(h, c.CoursPere);
    // A father that cannot be read counts as Ident 0, hence as not temporary, and its son is then
    // written unchanged as a son.
    const uint32_t ident = pere ? uint32_t(pere->Ident) : 0;
    return ident >= PremierIdentCoursTemporaire ? ident : 0;
}

// Runs after the frame has written the listed fields, and overwrites in the buffer those that
// still hold record numbers. The offsets repeat the ones of CHAMPS_COMMUNS and must change
// together with them. Only the buffer is altered: the course in memory stays as it is.
void ApresEcriture(const void* article, uint8_t* f)
{
    const auto& c = *static_cast<const TCours*>(article);
    const TypeDomaineHebdomadaire domaine = c.DomaineCours, potentiel = c.DomainePotentiel;
    std::memcpy(f + PositionDomaineCours, &domaine, sizeof domaine);
    std::memcpy(f + PositionDomainePotentiel, &potentiel, sizeof potentiel);
    const auto& x = CrochetsExternesDeLaTableCours();
    // A missing hook writes 0, which ApresLecture refuses for weighting and modality. Saving needs
    // these hooks as much as reading does.
    octets::PutU32(f + 72, x.IdentPonderation ? x.IdentPonderation(c.Ponderation) : 0);
    octets::PutU32(f + 80, x.IdentModalite ? x.IdentModalite(c.Modalite) : 0);
    octets::PutU32(f + 68, c.Site != 0 ? uint32_t(IdentDuSite(c.Site)) : 0);
    octets::PutU32(f + 76, IdentDAlternance(c.Alternance));
    octets::PutU32(f + 84, c.Calendrier != 0 ? IdentDeCalendrier(c.Calendrier) : 0);
    octets::PutU32(f + 92, ParCrochet(x.IdentPresidentConseil, c.PresidentConseil));
    // Example: a son with Place 3 under a temporary father at Place 40 is written at Place 43 as a
    // simple course. With 3 alone it would land at another hour, since its father is not in the
    // file to count from.
    if (const uint32_t pere = PereTemporaire(c)) {
        // Detached as a simple course would be, at its place in the week: nothing of it is lost.
        octets::PutU32(f + 20, PlaceDeCoursEnPlace(c));
        f[39] = ParenteCours::Simple;
        TTraceurParDefaut::Traceur().EcrireLigne("Enregistrement : le cours " + std::to_string(c.Ident) +
                                                 ", fils du cours temporaire " + std::to_string(pere) +
                                                 ", est enregistré comme cours simple");
    }
}

// The type of the default is taken from what `f` returns, so both always agree and a literal such
// as 0u converts. The default is the answer when the course cannot be read.
template <class F>
auto SurCoursTableCours(uint32_t cours, decltype(std::declval<F>()(std::declval<TCours&>())) defaut, F f)
{
    return SurArticle(TableCours, cours, defaut, [&](void* a) { return f(*static_cast<TCours*>(a)); });
}

// A weighting exists when it has a non-zero Ident. The number alone proves nothing, as the table
// behind it is reached only through hooks.
bool PonderationExiste(uint32_t p) { return ParCrochet(CrochetsExternesDeLaTableCours().IdentPonderation, p) != 0; }
bool ModaliteExiste(uint32_t m) { return ParCrochet(CrochetsExternesDeLaTableCours().IdentModalite, m) != 0; }

// Temporary courses are told apart by their Ident alone: those from PremierIdentCoursTemporaire
// upwards are reserved for them.
bool EstTemporaire(const TCours& c) { return c.Ident >= PremierIdentCoursTemporaire; }

// Only a temporary course stays out of the file; its sons are written as simple courses.
bool NonEnregistre(const TCours& c) { return EstTemporaire(c); }

// The father of the current son made current, the son put back after.
template <class R, class F>
R DuPere(TCours* h, F f)
{
    // A course that is not a son answers for itself, without any move of the table.
    if (h->Parente != ParenteCours::Fils)
        return f(*h);
    // Must be taken before the father is read: it brings the table back to the son when the
    // function returns. `f` has to return a value, not a reference into the record, which changes
    // again at that moment.
    XiPositionGuard garde(h);
    const uint32_t pere = h->CoursPere;
    // The read of the father replaces the content of `h`, so the son is copied first. If there is
    // no readable father, `f` is given the son itself, and callers must accept that case.
    TCours fils = *h;
    if (pere == 0 || !XiLireArticle(h, pere))
        return f(fils);
    return f(*h);
}

// The sons of a father (record numbers, index 7 order); the position kept.
std::vector<uint32_t> FilsDe(TCours* h, uint8_t statut, uint32_t pere)
{
    std::vector<uint32_t> fils;
    // Taken before the record is cleared below, because `h` serves as the search key and its
    // content is lost.
    XiPositionGuard garde(h);
    *h = TCours{};
    // Status, kinship and father form the key of the search; the rest of the record stays at its
    // defaults. Sons whose status differs from `statut` are therefore not found.
    h->StatutCours = statut;
    h->Parente = ParenteCours::Fils;
    h->CoursPere = pere;
    // A result other than 1 means that no record has this key, and the list is empty. The walk
    // below stops on the same test, at the first record that is not a son of this father.
    XiChercher(h, IndexCours::Parente);
    if (XiResultat != 1)
        return fils;
    // Numbers are gathered before anything is done with the sons, so callers can read and modify
    // each one through the same `h` without disturbing the walk.
    fils.push_back(XiNumeroCourant(h));
    while (XiSuivant(h, IndexCours::Parente) && XiResultat == 1)
        fils.push_back(XiNumeroCourant(h));
    return fils;
}

// One field of the current course under its treatment: `permis` checked first (a refusal changes
// nothing), then the change written; a refused write puts the record back.
template <class Permis, class Changer>
bool Fixer(CodeTraitement code, Permis permis, Changer changer)
{
    // Returns false without a write when no course is current or `permis` refuses. `changer`
    // should only touch the record it is given: the write and the way back are done here.
    return RunDataChange(code, [&] {
        TCours* h = LeCoursCourant();
        if (!h || XiNumeroCourant(h) == 0 || !permis(*h))
            return false;
        // Copied after the check and before the change, so that a failed write restores the whole
        // record and not just the field concerned.
        const TCours avant = *h;
        changer(*h);
        if (XiModifier(h))
            return true;
        *h = avant;
        return false;
    });
}
// For fields where any value is accepted.
template <class Changer>
bool Fixer(CodeTraitement code, Changer changer)
{
    return Fixer(code, [](const TCours&) { return true; }, changer);
}

// Lets a setter of the current course work on a course given by number. The setter runs while that
// course is current, and the caller finds its own position again whether it succeeds or fails.
template <class F>
bool SurCoursFixer(uint32_t cours, F f)
{
    TCours* h = LeCoursCourant();
    if (!h || cours == 0)
        return false;
    XiPositionGuard garde(h);
    return XiLireArticle(h, cours) && f();
}

// A list setter: each course of the list from the last, those changed leave the list.
template <class F>
bool FixerListe(CodeTraitement code, TListeCardinaux& liste, F f)
{
    // The list has a treatment code of its own, open while each course goes through the ordinary
    // setter with its code: 0x14 around 0x13 for the distribution mode, for example.
    TreatmentScope traitement(code);
    return PourChaqueDuTableau(TableCours, liste, f);
}

// The variant fills the low byte: CodeCours(0x13) is 0x80680213. A variant must be unique among
// the setters, list setters included.
constexpr CodeTraitement CodeCours(uint8_t variante) { return 0x80680200u | variante; }

// False for every number while the hook is not installed, so no president can be set in that case.
bool PresidentExiste(uint32_t p)
{
    const auto& ident = CrochetsExternesDeLaTableCours().IdentPresidentConseil;
    return ident && ident(p) != 0;
}

// Weighting, modality, site, alternation, calendar and president are kept as record numbers that
// ApresLecture and ApresEcriture translate; the father is set again after each load.
constexpr Lien LiensCours[] = {
    {.nom = "CoursPere", .membre = offsetof(TCours, CoursPere), .cible = &TableCours},
    {.nom = "Site", .membre = offsetof(TCours, Site), .cible = &TableSite},
    {.nom = "Ponderation", .membre = offsetof(TCours, Ponderation), .optionnelle = false, .existe = PonderationExiste},
    {.nom = "Alternance", .membre = offsetof(TCours, Alternance), .optionnelle = false, .cible = &TableAlternance},
    {.nom = "Modalite", .membre = offsetof(TCours, Modalite), .optionnelle = false, .existe = ModaliteExiste},
    {.nom = "Calendrier", .membre = offsetof(TCours, Calendrier), .cible = &TableCalendrier},
    {.nom = "PresidentConseil", .membre = offsetof(TCours, PresidentConseil), .existe = PresidentExiste},
};

} // namespace

// What the frame needs to handle courses. The record size given here is that of TCours in memory;
// the sizes in the file are those of the layouts, 96 or 104 bytes.
const Table TableCours{
    .nom = "COURS",
    .module = 0x68,
    .tailleArticle = sizeof(TCours),
    .dispositions = DispositionsTableCours,
    .libelle = "Cours",
    .liens = LiensCours,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLecture,
    .apresEcriture = ApresEcriture,
    .etat = EtatDeUnite<UniteCours>,
    .verifier = VerifierTableCours,
};

// Built at the first call, so another unit can install its hooks whatever the order in which units
// are initialised. Callers get the one shared object and see hooks installed later.
CrochetsTableCoursExterne& CrochetsExternesDeLaTableCours()
{
    static CrochetsTableCoursExterne crochets;
    return crochets;
}

// The current base's: a course of a base in another slot is unplaced at that base's own week length.
uint32_t NONPLACE() { return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)); }

const Disposition& DispositionCoursPourVersion(const TypeVersion& version)
{
    return DispositionPourVersion(TableCours, version);
}

// Decodes a record outside the loading of the table, with the same steps as SurLireArticle below;
// a change to one belongs in the other. `fichier` must hold a full record of layout `l`, and
// `cours` is to be used only when the answer is true.
bool LireArticleCours(const Disposition& l, const uint8_t* fichier, TCours& cours, uint32_t position)
{
    auto* e = static_cast<UniteCours*>(Etat(TableCours));
    if (!e)
        return false;
    // ApresLecture receives no state, so the base being read is passed through this variable. It
    // is set for the time of the read only, otherwise a later read could raise the counter of the
    // wrong base.
    FLecture = e;
    const bool lu = LireArticle(TableCours, *e, l, fichier, &cours, position);
    FLecture = nullptr;
    if (!lu)
        return false;
    // Read apart because the field lists do not contain the week sets, and only once the record is
    // accepted.
    cours.DomaineCours = LireDomaine(fichier + PositionDomaineCours);
    cours.DomainePotentiel = LireDomaine(fichier + PositionDomainePotentiel);
    return true;
}

// Leaves the buffer untouched when no base has a course table.
void EcrireArticleCours(const TCours& cours, uint8_t* fichier)
{
    if (EtatTable* e = Etat(TableCours))
        EcrireArticle(TableCours, *e, &cours, fichier);
}

void DeclarerTableCours(TNetBase& base)
{
    // Comes first: it creates the unit and the descriptor that the next lines fetch. The routines
    // below capture the unit by pointer and so depend on it living as long as the descriptor.
    Declarer(TableCours, base);
    UniteCours* e = Unites<UniteCours>()[&base].get();
    TNetXi* t = e->descripteur;
    // A new table starts with both counters at 0, so nothing remains from earlier content of the
    // same unit.
    t->SurCreer = [e](TNetXi&) {
        CreerTableCours(e->h);
        e->dernierIdent = 0;
        e->dernierIdentifiant = 0;
    };
    // Eight bytes: the last Ident at 0, the last identifier at 4. SurLireDonnees reads them back
    // in the same order.
    t->SurEcrireDonnees = [e](uint8_t* d) {
        octets::PutU32(d, e->dernierIdent);
        octets::PutU32(d + 4, e->dernierIdentifiant);
    };
    t->SurLireDonnees = [e](const uint8_t* d) {
        e->dernierIdent = octets::GetU32(d);
        e->dernierIdentifiant = octets::GetU32(d + 4);
        return true;
    };
    // In mode 2 the record is accepted without being decoded, and the routine after reading skips
    // that mode too. Otherwise the record is decoded by the layout found for this file, `e->lue`.
    t->SurLireArticle = [e](void* b, void* h, uint32_t position, int32_t mode) {
        if (mode == 2)
            return true;
        FLecture = e;
        const bool lu = LireArticle(TableCours, *e, *e->lue, static_cast<const uint8_t*>(b), h, position);
        FLecture = nullptr;
        if (lu) {
            auto* c = static_cast<TCours*>(h);
            c->DomaineCours = LireDomaine(static_cast<const uint8_t*>(b) + PositionDomaineCours);
            c->DomainePotentiel = LireDomaine(static_cast<const uint8_t*>(b) + PositionDomainePotentiel);
        }
        return lu;
    };
    // Every course but a son is its own father until the father-and-son records are read.
    t->SurApresLectureArticle = [](void*, void* h, uint32_t, int32_t mode) {
        auto* c = static_cast<TCours*>(h);
        // Sons are left alone: pointing a son to itself would hide that its father is still to be
        // set.
        if (mode == 2 || XiNumeroCourant(h) == 0 || c->Parente == ParenteCours::Fils)
            return;
        // The write is needed for the stored record and its father index to hold the new value; a
        // change to `h` alone would be lost at the next read.
        c->CoursPere = XiNumeroCourant(h);
        XiModifier(h);
    };
    // Courses are merged with their references translated and their places carried to the grid.
    t->SurTransfert = CopierCoursDepuisBase;
    // A temporary course has no place in the file, nor have its sons.
    t->SurOmettreArticle = [](void* h) { return NonEnregistre(*static_cast<TCours*>(h)); };
}

void InscrireTableCours()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableCours.nom, DeclarerTableCours);
    CrochetsDeLaTableCours().Table = &TableCours;
    // The half-board frees the services that the current teacher's or class's placed courses take.
    CrochetsDeLaDemiPension().ParcoursCours = [](int32_t genre, void (*visiter)(const CoursDemiPension&, void*),
                                                 void* donnees) {
        // The walk makes each course current before the routine runs, which is why the routine
        // reads everything from the current record.
        ParcourirCoursDeRessourceCourante(uint8_t(genre), StatutCours::Enseignement, TypeDomaineHebdomadaire::DeA(1, 52),
                                          {}, [&] {
            const TCours* h = LeCoursCourant();
            CoursDemiPension cours;
            cours.Etat = h->Etat;
            cours.EstPere = h->Parente == ParenteCours::Pere;
            // Not the Place field: a son's counts from its father's, and the half-board needs the
            // place in the week.
            cours.Place = int32_t(PlaceCoursCourant());
            cours.DureeEnPlaces = int32_t(h->Duree);
            // Translates the week kind into the half-board's own values. Any kind other than A, B
            // or Q is given as every week.
            cours.Semaine = h->Periode == PeriodeCours::SemaineA   ? SemaineCoursQ1
                            : h->Periode == PeriodeCours::SemaineB ? SemaineCoursQ2
                            : h->Periode == PeriodeCours::SemaineQ ? SemaineCoursQuinzaineLibre
                                                                   : SemaineCoursToutes;
            visiter(cours, donnees);
            // Zero lets the walk go on to the next course.
            return 0;
        });
    };
    CrochetsCoursCalendrier& calendrier = CrochetsDesCours();
    // These hooks answer for the course that is current when they are called, and give 0 when
    // there is no course table.
    calendrier.AlternanceCoursCourant = [] {
        const TCours* h = LeCoursCourant();
        return h ? uint32_t(h->Alternance) : 0u;
    };
    calendrier.CalendrierCoursCourant = [] {
        const TCours* h = LeCoursCourant();
        return h ? uint32_t(h->Calendrier) : 0u;
    };
    CrochetsDesSites().SitePropreDuCoursCourant = [] {
        const TCours* h = LeCoursCourant();
        return h ? uint32_t(h->Site) : 0u;
    };
    // Tells whether a label is still used. The walk ends at the first course that has it, since
    // the routine then returns true.
    InscrireSondeUtilisation(TableLibelleCours, BitUtilisationLibelleCours::Cours, [](uint32_t libelle) {
        bool utilise = false;
        Parcourir(TableCours, 0, [&] {
            utilise = LeCoursCourant()->LibelleCours == libelle;
            return utilise;
        });
        return utilise;
    });
    // Before a label goes, it is taken off the courses that carry it, so none keeps a reference to
    // it.
    InscrireEtapeSuppression(TableLibelleCours, 1, [](uint32_t libelle) {
        TCours* h = LeCoursCourant();
        if (!h)
            return;
        XiPositionGuard garde(h);
        // The numbers are listed beforehand because each change rewrites a record of the table
        // being gone through. The course is read first, as the setter works on the current one;
        // label 0 passes its check.
        for (uint32_t n : NumerosDansIndex(TableCours, 0))
            if (XiLireArticle(h, n) && h->LibelleCours == libelle)
                FixerLibelleCoursCourant(0);
    });
}

uint32_t DernierIdentCours()
{
    const UniteCours* u = UniteDeLaBase();
    return u ? u->dernierIdent : 0;
}

uint32_t DernierIdentifiantCours()
{
    const UniteCours* u = UniteDeLaBase();
    return u ? u->dernierIdentifiant : 0;
}

// Can only raise the counter: with 120 in place, 90 changes nothing and 150 makes it 150.
void ReleverDernierIdentifiantCours(uint32_t identifiant)
{
    if (UniteCours* u = UniteDeLaBase())
        u->dernierIdentifiant = std::max(u->dernierIdentifiant, identifiant);
}

// Makes the destination's counter cover both bases. With 100 in the destination and 50 in the
// source the result is 150, or 180 if a course of the destination already has identifier 180.
void AjouterCompteurIdentifiantsCours(int32_t source, int32_t destination)
{
    UniteCours* s = UniteDeBase<UniteCours>(source);
    UniteCours* d = UniteDeBase<UniteCours>(destination);
    if (!s || !d)
        return;
    // Summed in 64 bits so that two large counters cannot wrap round to a small one; the result is
    // capped at the 32-bit maximum at the end.
    uint64_t compteur = uint64_t(d->dernierIdentifiant) + s->dernierIdentifiant;
    if (auto* h = static_cast<TCours*>(d->h)) {
        XiPositionGuard garde(h);
        // The counter must not stay below an identifier in use, or a new course could be given the
        // same one.
        for (bool ok = XiPremier(h, 0); ok; ok = XiSuivant(h, 0))
            compteur = std::max<uint64_t>(compteur, h->IdentifiantCours);
    }
    d->dernierIdentifiant = uint32_t(std::min<uint64_t>(compteur, UINT32_MAX));
}

// ---- Lookups and accessors ------------------------------------------------------------------------

uint32_t IdentCours(uint32_t cours) { return IdentDe(TableCours, cours); }
uint32_t CoursDIdent(uint32_t ident) { return NumeroDIdent(TableCours, ident); }
bool ChercherCoursDIdent(uint32_t ident) { return ChercherIdent(TableCours, ident); }
bool ChercherCours(uint32_t cours) { return Chercher(TableCours, cours); }
uint32_t NombreCours() { return Nombre(TableCours); }
uint32_t CoursCourant()
{
    TCours* h = LeCoursCourant();
    return h ? XiNumeroCourant(h) : 0;
}
// No read takes place when `c` already stands on the course: changes made in the record but not
// yet written are kept. Otherwise `c` moves to the course and stays there.
bool LireCoursTraite(TCours* c, uint32_t cours)
{
    return c && cours != 0 && (XiNumeroCourant(c) == cours || XiLireArticle(c, cours));
}
bool LireCours(uint32_t cours, TCours& copie)
{
    return XiLireCopie(TableCoursCourante(), cours, copie);
}
uint32_t SiteDeCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    // What SiteDuCours gives of the current course, from a copy and a walk by number.
    TCours c{};
    if (!LireCours(cours, c))
        return 0;
    // The course's own site comes before those of its rooms, and the weeks do not matter for it.
    if (c.Site != 0)
        return c.Site;
    const CrochetsSites& sites = CrochetsDesSites();
    if (!sites.SiteDeSalle)
        return 0;
    uint32_t site = 0;
    ParcourirRessourcesDeGenreDuCours(
        cours, GenreRessource::Salle,
        [&](const TVisiteRessource& v) {
            // Non-zero stops the walk, so the first room with a site decides. If no room in these
            // weeks has one, the last value is 0 and so is the answer.
            site = sites.SiteDeSalle(v.Ressource);
            return site != 0 ? 1 : 0;
        },
        semaines, false, false, nullptr);
    return site;
}
// Unlike the setters below, this opens no treatment, checks no value and leaves the table on the
// course. True means that the course was found and `changer` has run.
bool ModifierCours(uint32_t cours, const std::function<void(TCours&)>& changer)
{
    TCours* c = TableCoursCourante();
    if (!c || cours == 0 || !XiLireArticle(c, cours))
        return false;
    changer(*c);
    XiModifier(c);
    return true;
}
bool EstCoursTemporaire()
{
    const TCours* h = LeCoursCourant();
    return h && EstTemporaire(*h);
}
bool CoursNonEnregistre(uint32_t cours)
{
    return SurArticle(TableCours, cours, false, [](void* a) { return NonEnregistre(*static_cast<const TCours*>(a)); });
}

namespace {

// A son's place counts from its father's; a teaching course's stays within the week.
uint32_t PlaceBornee(uint32_t place, uint8_t statut)
{
    // Example with 100 places in the week: place 130 of a teaching course becomes 100, the value
    // of NONPLACE. Other statuses keep 130. The maximum with 0 prevents a negative setting from
    // turning into a huge unsigned number.
    const uint32_t places = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    return statut == StatutCours::Enseignement && place > places ? places : place;
}

// Gives 0 for a son because DuPere hands over the son itself when its father cannot be read; its
// place would otherwise be added twice.
uint32_t PlaceDuPere(const TCours& pere) { return pere.Parente == ParenteCours::Fils ? 0u : pere.Place; }

} // namespace

// Example with 100 places: a son at 5 whose father stands at 100 gives 105, brought back to 100,
// so the son of an unplaced father is unplaced too.
uint32_t PlaceCoursCourant()
{
    TCours* h = LeCoursCourant();
    if (!h)
        return NONPLACE();
    uint32_t place = h->Place;
    if (h->Parente == ParenteCours::Fils)
        place += DuPere<uint32_t>(h, PlaceDuPere);
    return PlaceBornee(place, h->StatutCours);
}

// Same result as PlaceCoursCourant, but for a record that need not be the current one. The father
// is looked at where it lies, so a walk in progress, such as the save, is not moved.
uint32_t PlaceDeCoursEnPlace(const TCours& c)
{
    uint32_t place = c.Place;
    TCours* h = LeCoursCourant();
    if (h && c.Parente == ParenteCours::Fils && c.CoursPere != 0)
        if (const XiArticleEnPlace<TCours> pere(h, c.CoursPere); pere)
            place += PlaceDuPere(*pere.operator->());
    return PlaceBornee(place, c.StatutCours);
}

uint8_t StatutCoursDe(uint32_t cours) { return SurCoursTableCours(cours, uint8_t(0), [](TCours& c) { return c.StatutCours; }); }
uint32_t DureeCours(uint32_t cours) { return SurCoursTableCours(cours, 0u, [](TCours& c) { return c.Duree; }); }
uint32_t RangCalendrierDe(const TCours& c)
{
    if (c.Calendrier == 0)
        return 0;
    const int32_t rang = RangCalendrier(c.Calendrier);
    // Only ranks 0 to 2 are kept. The answer 0 thus stands for the first calendar as well as for
    // no calendar or a rank out of range.
    return rang >= 0 && rang < 3 ? uint32_t(rang) : 0;
}
uint32_t RangCalendrierCoursCourant()
{
    const TCours* h = LeCoursCourant();
    return h ? RangCalendrierDe(*h) : 0;
}
uint32_t RangCalendrierCours(uint32_t cours)
{
    return SurCoursTableCours(cours, 0u, [](TCours&) { return RangCalendrierCoursCourant(); });
}
TypeDomaineHebdomadaire DomaineCours(uint32_t cours)
{
    return SurCoursTableCours(cours, TypeDomaineHebdomadaire{}, [](TCours& c) { return TypeDomaineHebdomadaire(c.DomaineCours); });
}
TypeDomaineHebdomadaire DomainePotentielCours(uint32_t cours)
{
    return SurCoursTableCours(cours, TypeDomaineHebdomadaire{},
                    [](TCours& c) { return TypeDomaineHebdomadaire(c.DomainePotentiel); });
}
// The routine ignores the record it is given and asks for the current course, which
// SurCoursTableCours has just made this one. An unreadable course is answered as unplaced.
uint32_t PlaceCours(uint32_t cours) { return SurCoursTableCours(cours, NONPLACE(), [](TCours&) { return PlaceCoursCourant(); }); }
// Looked at where the record lies: the course table left as it stands.
uint8_t ParenteCoursDe(uint32_t cours)
{
    const XiArticleEnPlace<TCours> k(TableCoursCourante(), cours);
    return k ? uint8_t(k->Parente) : uint8_t(0);
}
uint32_t MatiereCours(uint32_t cours)
{
    const XiArticleEnPlace<TCours> k(TableCoursCourante(), cours);
    return k ? uint32_t(k->Matiere) : 0u;
}
// A son answers with its father's print setting, and with its own only when the father cannot be
// read.
uint8_t ImpressionCoursCourant()
{
    TCours* h = LeCoursCourant();
    return h ? DuPere<uint8_t>(h, [](const TCours& c) { return c.Impression; }) : 0;
}
uint8_t ImpressionCours(uint32_t cours) { return SurCoursTableCours(cours, uint8_t(0), [](TCours&) { return ImpressionCoursCourant(); }); }
uint8_t EtatCoursDe(uint32_t cours)
{
    // A son's is its father's; both looked at where they lie.
    TCours* t = TableCoursCourante();
    const XiArticleEnPlace<TCours> k(t, cours);
    if (!k)
        return 0;
    if (k->Parente != ParenteCours::Fils)
        return k->Etat;
    // A son whose father cannot be read falls back on the state in its own record.
    const XiArticleEnPlace<TCours> pere(t, k->CoursPere);
    return pere ? uint8_t(pere->Etat) : uint8_t(k->Etat);
}
// An unknown course is taken as an every-week one, not as 0 like most neighbouring accessors.
uint8_t PeriodeCoursDe(uint32_t cours)
{
    const XiArticleEnPlace<TCours> k(TableCoursCourante(), cours);
    return k ? uint8_t(k->Periode) : PeriodeCours::SemaineAB;
}
uint8_t TypeImpressionSeancesCoursCourant()
{
    TCours* h = LeCoursCourant();
    return h ? DuPere<uint8_t>(h, [](const TCours& c) { return c.TypeImpressionSeances; }) : 0;
}
uint8_t TypeImpressionSeancesCours(uint32_t cours)
{
    return SurCoursTableCours(cours, uint8_t(0), [](TCours&) { return TypeImpressionSeancesCoursCourant(); });
}
uint32_t PonderationCours(uint32_t cours) { return SurCoursTableCours(cours, 0u, [](TCours& c) { return c.Ponderation; }); }
uint8_t ModeRepartitionReelCours(uint32_t cours)
{
    return SurCoursTableCours(cours, uint8_t(0), [](TCours& c) { return c.ModeRepartitionReel; });
}
uint8_t ModeRepartitionCours(uint32_t cours)
{
    return SurCoursTableCours(cours, uint8_t(0), [](TCours& c) { return c.ModeRepartition; });
}
bool CoursFilsVolatilesCours(uint32_t cours)
{
    return SurCoursTableCours(cours, false, [](TCours& c) { return c.CoursFilsVolatiles != 0; });
}
uint32_t AlternanceCours(uint32_t cours) { return SurCoursTableCours(cours, 0u, [](TCours& c) { return c.Alternance; }); }
uint32_t CalendrierCours(uint32_t cours) { return SurCoursTableCours(cours, 0u, [](TCours& c) { return c.Calendrier; }); }
// A non-zero answer does not make the course a son: a course loaded as simple or father holds its
// own number here. Test Parente to tell them apart.
uint32_t PereDuCoursCourant()
{
    const TCours* h = LeCoursCourant();
    return h ? h->CoursPere : 0;
}

TypeDuree DureeCoursCouranteEnDuree()
{
    const TCours* h = LeCoursCourant();
    return h ? TOutilDuree::DureeDeNombreDePas(h->Duree) : AffecterDuree(0);
}

// ---- Creation ---------------------------------------------------------------------------------------

void InitialiserCours(TCours& c)
{
    // Everything is wiped first, so a field not set below has the default of TCours and nothing is
    // left from the course that was current.
    c = TCours{};
    c.Matiere = MatiereSansNom();
    c.Discipline = DisciplineSansNom();
    const auto& x = CrochetsExternesDeLaTableCours();
    c.Ponderation = x.PonderationParDefaut ? x.PonderationParDefaut() : 0;
    // The default is known by Ident, while the course keeps a record number, hence the lookup.
    c.Alternance = AlternanceDIdent(IdentAlternanceParDefaut());
    c.Modalite = x.ModaliteParDefaut ? x.ModaliteParDefaut() : 0;
}

bool AjouterCoursCourant() { return AjouterCourant(TableCours); }

bool CreerCours(uint8_t statut, uint32_t matiere, uint32_t ponderation)
{
    TCours* h = LeCoursCourant();
    // Checked before the record is touched: a refusal leaves the current course as it was.
    if (!h || !PonderationExiste(ponderation) || !Existe(TableMatiere, matiere))
        return false;
    return RunDataChange(Code(TableCours, 1), [&] {
        // Must come before the assignments, since it resets the record and puts in the default
        // subject and weighting that the arguments replace.
        InitialiserCours(*h);
        h->StatutCours = statut;
        h->Matiere = matiere;
        h->Ponderation = ponderation;
        h->AnalyseCoursComplexe = 0;
        return AjouterCoursCourant();
    });
}

// ---- Setters ------------------------------------------------------------------------------------------

#define FIXER_SIMPLE(Nom, Type, champ, variante)                                                                   \
    bool Nom(Type v)                                                                                               \
    {                                                                                                              \
        return Fixer(CodeCours(variante), [&](TCours& c) { c.champ = v; });                                        \
    }

// These setters take any value without a check; a field with a rule has a written-out setter
// further down. The last argument is the treatment variant, and the gaps in the series belong to
// those setters and to the list ones.
FIXER_SIMPLE(FixerStatutCoursCourant, uint8_t, StatutCours, 0x37)
FIXER_SIMPLE(FixerChoixSemaineCoursCourant, uint8_t, ChoixSemaine, 0x00)
FIXER_SIMPLE(FixerDomaineCoursCourant, const TypeDomaineHebdomadaire&, DomaineCours, 0x02)
FIXER_SIMPLE(FixerDomainePotentielCoursCourant, const TypeDomaineHebdomadaire&, DomainePotentiel, 0x04)
FIXER_SIMPLE(FixerDureeCoursCourant, uint32_t, Duree, 0x06)
FIXER_SIMPLE(FixerEnGroupeCoursCourant, bool, EnGroupe, 0x0A)
FIXER_SIMPLE(FixerEstAlterneCoursCourant, bool, EstAlterne, 0x0C)
FIXER_SIMPLE(FixerPeriodeCoursCourant, uint8_t, Periode, 0x10)
FIXER_SIMPLE(FixerModeRepartitionCoursCourant, uint8_t, ModeRepartition, 0x13)
FIXER_SIMPLE(FixerModeRepartitionReelCoursCourant, uint8_t, ModeRepartitionReel, 0x15)
FIXER_SIMPLE(FixerModaliteDElectionCoursCourant, uint8_t, ModaliteDElection, 0x17)
FIXER_SIMPLE(FixerAvecInterClasseCoursCourant, bool, AvecInterClasse, 0x19)
FIXER_SIMPLE(FixerInfosCoursCourant, uint16_t, InfosCours, 0x1B)
FIXER_SIMPLE(FixerFractionnableCoursCourant, bool, Fractionnable, 0x1D)
FIXER_SIMPLE(FixerCoursFilsVolatilesCoursCourant, bool, CoursFilsVolatiles, 0x2D)
FIXER_SIMPLE(FixerStatutExportationCoursCourant, uint8_t, StatutExportationSolvane, 0x31)
FIXER_SIMPLE(FixerCoEnseignementCoursCourant, bool, CoEnseignement, 0x33)
FIXER_SIMPLE(FixerPersonnaliseForceCoursCourant, bool, PersonnaliseForce, 0x35)
#undef FIXER_SIMPLE

bool FixerStatutCours(uint32_t cours, uint8_t v) { return SurCoursFixer(cours, [&] { return FixerStatutCoursCourant(v); }); }
bool FixerModeRepartitionCours(uint32_t cours, uint8_t v)
{
    return SurCoursFixer(cours, [&] { return FixerModeRepartitionCoursCourant(v); });
}
bool FixerModeRepartitionListe(TListeCardinaux& liste, uint8_t v)
{
    return FixerListe(CodeCours(0x14), liste, [&] { return FixerModeRepartitionCoursCourant(v); });
}
bool FixerModeRepartitionReelCours(uint32_t cours, uint8_t v)
{
    return SurCoursFixer(cours, [&] { return FixerModeRepartitionReelCoursCourant(v); });
}
bool FixerModaliteDElectionCours(uint32_t cours, uint8_t v)
{
    return SurCoursFixer(cours, [&] { return FixerModaliteDElectionCoursCourant(v); });
}
bool FixerAvecInterClasseCours(uint32_t cours, bool v)
{
    return SurCoursFixer(cours, [&] { return FixerAvecInterClasseCoursCourant(v); });
}
bool FixerStatutExportationListe(TListeCardinaux& liste, uint8_t v)
{
    return FixerListe(CodeCours(0x32), liste, [&] { return FixerStatutExportationCoursCourant(v); });
}

// Label 0 takes the label off; any other must exist.
bool FixerLibelleCoursCourant(uint32_t libelle)
{
    return Fixer(
        CodeCours(0x08), [&](const TCours&) { return libelle == 0 || LibelleCoursExiste(libelle); },
        [&](TCours& c) { c.LibelleCours = libelle; });
}

// Written out instead of using Fixer because a hook has to run after a successful write and inside
// the same treatment.
bool FixerEtatCoursCourant(uint8_t v)
{
    return RunDataChange(CodeCours(0x0E), [&] {
        TCours* h = LeCoursCourant();
        if (!h || XiNumeroCourant(h) == 0)
            return false;
        const uint8_t avant = h->Etat;
        h->Etat = v;
        if (!XiModifier(h)) {
            h->Etat = avant;
            return false;
        }
        const auto& apres = CrochetsExternesDeLaTableCours().ApresEtatNonPlace;
        // Called only for the two states in which the course has no place. The guard keeps the
        // course current for the caller, even if the hook walks through the table.
        if ((v == EtatCours::EnEchec || v == EtatCours::NonPlace) && apres) {
            XiPositionGuard garde(h);
            apres();
        }
        return true;
    });
}

bool FixerMatiereCoursCourant(uint32_t matiere)
{
    return Fixer(
        CodeCours(0x1F), [&](const TCours&) { return Existe(TableMatiere, matiere); },
        [&](TCours& c) { c.Matiere = matiere; });
}
bool FixerMatiereCours(uint32_t cours, uint32_t matiere)
{
    return SurCoursFixer(cours, [&] { return FixerMatiereCoursCourant(matiere); });
}
bool FixerDisciplineCoursCourant(uint32_t discipline)
{
    return Fixer(
        CodeCours(0x21), [&](const TCours&) { return Existe(TableDiscipline, discipline); },
        [&](TCours& c) { c.Discipline = discipline; });
}
bool FixerSiteCoursCourant(uint32_t site)
{
    return Fixer(
        CodeCours(0x23), [&](const TCours&) { return site == 0 || SiteExiste(site); },
        [&](TCours& c) { c.Site = site; });
}
bool FixerSiteListe(TListeCardinaux& liste, uint32_t site)
{
    return FixerListe(CodeCours(0x24), liste, [&] { return FixerSiteCoursCourant(site); });
}

// The weeks do not limit where the weighting applies, as a course has just one; they are passed on
// to the hook that follows each change.
bool FixerPonderationCoursCourant(uint32_t ponderation, const TypeDomaineHebdomadaire& semaines)
{
    return RunDataChange(CodeCours(0x25), [&] {
        TCours* h = LeCoursCourant();
        if (!h || XiNumeroCourant(h) == 0 || !PonderationExiste(ponderation))
            return false;
        // Nothing is written, no hook runs and the sons are not looked at when the weighting is
        // already the right one.
        if (h->Ponderation == ponderation)
            return true;
        // Kept before the change because the sons are compared with the father's former weighting
        // below.
        const uint32_t ancienne = h->Ponderation;
        const auto& apres = CrochetsExternesDeLaTableCours().ApresPonderation;
        // Acts on whichever course is current, so the same steps serve the father and then each
        // son.
        auto changer = [&] {
            h->Ponderation = ponderation;
            if (!XiModifier(h))
                return false;
            if (apres && h->StatutCours < StatutCours::Remplacement)
                apres(semaines);
            return true;
        };
        if (!changer())
            return false;
        if (h->StatutCours < StatutCours::Remplacement && h->Parente == ParenteCours::Pere) {
            XiPositionGuard garde(h);
            // Only sons that shared the father's former weighting follow it. Example: father 7
            // with sons 7 and 9, set to 12, gives father 12 with sons 12 and 9.
            for (uint32_t fils : FilsDe(h, h->StatutCours, XiNumeroCourant(h)))
                if (XiLireArticle(h, fils) && h->Ponderation == ancienne)
                    changer();
        }
        return true;
    });
}

bool FixerAlternanceCoursCourant(uint32_t alternance)
{
    const bool fait = Fixer(
        CodeCours(0x27), [&](const TCours&) { return AlternanceExiste(alternance); },
        [&](TCours& c) { c.Alternance = alternance; });
    // The automatic flag compares the alternation with the effective one, so it is worked out
    // again once the new value is written.
    if (fait)
        RecalculerAlternanceAutomatique();
    return fait;
}

bool FixerModaliteCoursCourant(uint32_t modalite)
{
    return Fixer(
        CodeCours(0x29), [&](const TCours&) { return ModaliteExiste(modalite); },
        [&](TCours& c) { c.Modalite = modalite; });
}

namespace {
// The calendar of the current course's family: a son's is its father's, a father gives it to its sons.
// The user's setter keeps it to teaching courses and known calendars; a calendar that goes is taken from
// every course, whatever its status, and a son whose father is unreadable loses it alone.
bool DonnerCalendrierFamille(uint32_t calendrier, bool retrait)
{
    return RunDataChange(CodeCours(0x2B), [&] {
        TCours* h = LeCoursCourant();
        if (!h || XiNumeroCourant(h) == 0 || (!retrait && h->StatutCours != StatutCours::Enseignement))
            return false;
        // A calendar is known when its Ident leads back to the same number; this needs no access
        // to the calendar table itself. Zero, for no calendar, is accepted without the test.
        if (!retrait && calendrier != 0 && CalendrierDIdent(IdentDeCalendrier(calendrier)) != calendrier)
            return false;
        XiPositionGuard garde(h);
        // Remembered because the attempt to read the father may lose the son's record, which a
        // removal then has to read again.
        const uint32_t courant = XiNumeroCourant(h);
        // For a son this test also moves the table to the father when it succeeds, so what follows
        // starts from the head of the family. When it fails, setting a calendar is refused.
        if (h->Parente == ParenteCours::Fils && (h->CoursPere == 0 || !XiLireArticle(h, h->CoursPere))) {
            if (!retrait)
                return false;
            XiLireArticle(h, courant);
        }
        // The number of the course now current: the father, a simple course, or a son on its own
        // during a removal.
        const uint32_t pere = XiNumeroCourant(h);
        const uint32_t avant = h->Calendrier;
        h->Calendrier = calendrier;
        if (!XiModifier(h)) {
            h->Calendrier = avant;
            return false;
        }
        const auto& apres = CrochetsExternesDeLaTableCours().ApresCalendrier;
        if (h->Parente == ParenteCours::Pere)
            for (uint32_t fils : FilsDe(h, h->StatutCours, pere))
                if (XiLireArticle(h, fils)) {
                    // Sons get the calendar whatever they had before, unlike the weighting, where
                    // a son's own value is kept.
                    h->Calendrier = calendrier;
                    XiModifier(h);
                    if (apres)
                        apres();
                }
        // The loop leaves the table on the last son, so the head of the family is read again
        // before the hook runs for it, after those of its sons.
        if (XiLireArticle(h, pere) && apres)
            apres();
        return true;
    });
}
} // namespace

bool FixerCalendrierCoursCourant(uint32_t calendrier) { return DonnerCalendrierFamille(calendrier, false); }
// Calendar 0 with the removal rules: it also works on courses that are not teaching ones, which
// the setter above refuses.
bool RetirerCalendrierCoursCourant() { return DonnerCalendrierFamille(0, true); }
bool FixerCalendrierCours(uint32_t cours, uint32_t calendrier)
{
    return SurCoursFixer(cours, [&] { return FixerCalendrierCoursCourant(calendrier); });
}

bool FixerPresidentConseilCoursCourant(uint32_t president)
{
    return Fixer(
        CodeCours(0x2F),
        [&](const TCours&) {
            const auto& ident = CrochetsExternesDeLaTableCours().IdentPresidentConseil;
            return president == 0 || (ident && ident(president) != 0);
        },
        [&](TCours& c) { c.PresidentConseil = president; });
}

bool FixerImpressionCoursCourant(uint8_t v)
{
    return Fixer(
        CodeCours(0x38),
        [&](const TCours&) {
            // The check concerns the low bit alone: 2 is accepted at once, while 1 and 3 require
            // that the one-block print is possible for the course.
            if (!(v & 1))
                return true;
            return ImpressionMonoBlocPossibleCoursCourant();
        },
        [&](TCours& c) { c.Impression = v; });
}
bool FixerImpressionCours(uint32_t cours, uint8_t v)
{
    return SurCoursFixer(cours, [&] { return FixerImpressionCoursCourant(v); });
}

bool FixerTypeImpressionSeancesCoursCourant(uint8_t v)
{
    return Fixer(
        CodeCours(0x3A),
        [&](const TCours& c) {
            // Zero is accepted for any course, another value only for a father with at least one
            // son. `c` is the current record itself, which FilsDe overwrites and then restores;
            // the status is passed by value, so the search is not affected.
            return v == 0 || (c.Parente == ParenteCours::Pere &&
                              !FilsDe(LeCoursCourant(), c.StatutCours, XiNumeroCourant(LeCoursCourant())).empty());
        },
        [&](TCours& c) { c.TypeImpressionSeances = v; });
}
bool FixerTypeImpressionSeancesCours(uint32_t cours, uint8_t v)
{
    return SurCoursFixer(cours, [&] { return FixerTypeImpressionSeancesCoursCourant(v); });
}

void FixerAnalyseCoursComplexeCoursCourant(uint8_t v)
{
    TCours* h = LeCoursCourant();
    if (!h || XiNumeroCourant(h) == 0)
        return;
    // When the three low bits are all set, bit 3 is added: 7 becomes 15, while 5 stays 5.
    if ((v & 7) == 7)
        v |= 8;
    h->AnalyseCoursComplexe = v;
    XiModifier(h);
}

void RecalculerAlternanceCours()
{
    TCours* h = LeCoursCourant();
    if (!h || XiNumeroCourant(h) == 0)
        return;
    // Replaces the alternation with the effective one, whatever was set by hand. The automatic
    // flag is not updated here.
    h->Alternance = AlternanceEffectiveCoursCourant();
    XiModifier(h);
}

void RecalculerAlternanceAutomatique()
{
    TCours* h = LeCoursCourant();
    if (!h || XiNumeroCourant(h) == 0)
        return;
    // The flag is 1 only for a teaching course whose alternation equals the effective one; a
    // course of another status gets 0 even when they are equal.
    h->AlternanceAutomatique =
        h->StatutCours == StatutCours::Enseignement && h->Alternance == AlternanceEffectiveCoursCourant() ? 1 : 0;
    XiModifier(h);
}

void RecalculerAlternancesAutomatiques()
{
    Parcourir(TableCours, 0, [] {
        RecalculerAlternanceAutomatique();
        // False keeps the walk going to the last course.
        return false;
    });
}

// ---- Structure and deletion ------------------------------------------------------------------------

bool FilsEnCoursSimple()
{
    TCours* h = LeCoursCourant();
    if (!h || XiNumeroCourant(h) == 0 || h->Parente != ParenteCours::Fils)
        return false;
    NetworkSectionScope section;
    const TCours avant = *h;
    // Worked out while the course is still a son: with Place 3 and a father at 40 it becomes 43.
    // After the two changes below, the father would no longer be counted and the course would stay
    // at 3.
    h->Place = PlaceCoursCourant();
    // A course that is not a son holds its own number as father, as after loading.
    h->CoursPere = XiNumeroCourant(h);
    h->Parente = ParenteCours::Simple;
    if (!XiModifier(h)) {
        *h = avant;
        return false;
    }
    // Reached only after a successful write; a refused one leaves the record restored and the base
    // unmarked.
    MarkCurrentBaseModified();
    return true;
}
bool FilsEnCoursSimpleDeCours(uint32_t cours) { return SurCoursFixer(cours, [] { return FilsEnCoursSimple(); }); }

bool PereSansFilsEnCoursSimple()
{
    TCours* h = LeCoursCourant();
    if (!h || XiNumeroCourant(h) == 0 || h->Parente != ParenteCours::Pere)
        return false;
    // A father that still has sons stays a father, and the answer is true all the same: false is
    // for a course that is not a father or a write that fails.
    if (!FilsDe(h, h->StatutCours, XiNumeroCourant(h)).empty())
        return true;
    NetworkSectionScope section;
    const TCours avant = *h;
    h->Parente = ParenteCours::Simple;
    // The distribution mode of a father's sons means nothing for a simple course: the course check
    // would report it.
    h->ModeRepartitionReel = 0;
    if (!XiModifier(h)) {
        *h = avant;
        return false;
    }
    MarkCurrentBaseModified();
    return true;
}
bool PereSansFilsEnCoursSimpleDeCours(uint32_t cours)
{
    return SurCoursFixer(cours, [] { return PereSansFilsEnCoursSimple(); });
}

uint32_t NouvelIdentifiantCoursCourant()
{
    TCours* h = LeCoursCourant();
    UniteCours* u = UniteDeLaBase();
    if (!h || !u || XiNumeroCourant(h) == 0)
        return 0;
    // Incremented before use: the first identifier of a new table is 1, and the counter always
    // holds the last one given.
    h->IdentifiantCours = ++u->dernierIdentifiant;
    XiModifier(h);
    return 0;
}

bool SupprimerCoursCourant() { return SupprimerCourant(TableCours, true); }
bool SupprimerCours(uint32_t cours) { return Supprimer(TableCours, cours, true); }

#undef M
