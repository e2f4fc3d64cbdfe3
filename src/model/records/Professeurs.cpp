/*
 * Describes the teacher table to the generic table layer (indexes, stored layouts, checks, dump)
 * and builds on it the program's reads, texts, changes and walks of teachers. Nearly everything
 * goes through one shared handle whose buffer holds the current teacher: a seek or a read fills
 * it, and the functions named "Courant" then work on it, so a caller must position the table
 * first. Forms taking a record number reach the teacher themselves, then mostly reuse the same
 * code. Changes pass through ModifierProfesseurs under a code per field, except repairs and
 * translations, which write directly. Other modules plug in through optional callbacks, and the
 * last function registers what happens to teachers when a record they refer to is deleted.
 */
#include "model/records/Professeurs.h"
#include "framework/base/Crochets.h"

#include "datafile/EtapesChargement.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/LimitesJournalieres.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinMultiBases.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

// The undesignated teacher has no flag of its own: it is recognised by its name, the translation
// of this key. Its creation, its seek and the test on the current teacher must therefore keep
// using the same key.
constexpr const char* CleNonDesigne = "WinProfesseur/NomProfNonDesigné";


// Positions of the two name fields in the record, shared by the indexes, the seeks and the text
// readers.
constexpr uint16_t PNom = VOK_MEMBRE(TProfesseur, Nom), PPrenom = VOK_MEMBRE(TProfesseur, Prenom);
// The table gives its key as one block that starts at Nom and is as wide as both fields. With the
// widths 31 and 17 used in the index below, that is 48 bytes, so a member placed between the two
// would end up inside the key and cut the first name short.
static_assert(VOK_MEMBRE(TProfesseur, Prenom) == VOK_MEMBRE(TProfesseur, Nom) + VOK_LARGEUR(TProfesseur, Nom), "the key of merges spans the name and first name");

constexpr auto CleNomProfesseurs = CleNomPrenom<TProfesseur>();
// The flag is compared in reverse, so teachers with EstExtrait at 1 come before those at 0, each
// group then sorted by name and first name.
constexpr PartieCle CleExtraitsProfesseurs[] = {
    {VOK_MEMBRE(TProfesseur, EstExtrait), 1, ComparerOctetInverse}, {PNom, 31, ComparerChainesCourtes}, {PPrenom, 17, ComparerChainesCourtes}};
constexpr PartieCle CleDureeRestante[] = {{VOK_MEMBRE(TProfesseur, DureeRestante), 8, ComparerReels}};
// The order of the entries matters. The name key is the first one here and the seeks reach it as
// index 3, so an entry put before it would send them to another key. It is also the only index
// marked true, the one that holds a single teacher per key.
constexpr Index IndexProfesseur[] = {{true, CleNomProfesseurs}, {false, CleExtraitsProfesseurs}, {false, CleDureeRestante}};

// The four helpers below take the position as a parameter because a reference keeps its size and
// rule from one layout to the next while its place may move: the subject is at 636, 656 or 720
// depending on the layout.
constexpr Champ ChampDiscipline(uint16_t position)
{
    return {position, 4, VOK_ENTIER(TProfesseur, Discipline), Conversion::Reference, &TableDiscipline, RegleReference::Abandonner};
}
constexpr Champ ChampMatiere(uint16_t position)
{
    return {position, 4, VOK_ENTIER(TProfesseur, Matiere), Conversion::Reference, &TableMatiere, RegleReference::Abandonner};
}
constexpr Champ ChampStatut(uint16_t position)
{
    return {position, 4, VOK_ENTIER(TProfesseur, Statut), Conversion::Reference, &TableStatut, RegleReference::Abandonner};
}
constexpr Champ ChampEtablissementVS(uint16_t position)
{
    // The rule differs from that of the three references above because 0 is a normal value for
    // this field, meaning no establishment. The change function accepts 0 as well, and the check
    // of references marks this entry apart in the same way.
    return {position, 4, VOK_ENTIER(TProfesseur, EtablissementVS), Conversion::Reference, &TableEtablissementVS,
            RegleReference::AbandonnerSiInconnue};
}

// Bases older than 11: hundredths of an hour, the status as its kind, the GEP teacher at 172.
constexpr Champ ChampIdentProfesseur[] = {{0, 4, MembreIdent, 4}};
// The start common to all the layouts: the ident in bytes 0 to 3, then the names and the
// abbreviation up to byte 57. That is why the lists that follow all begin at 58.
constexpr auto IdentNomsProfesseur = JoindreChamps(ChampIdentProfesseur, ChampsNomPrenomAbreviation<TProfesseur>(4));
// Durations stored on 4 bytes become 8-byte reals in days: 1800 hundredths are 18 hours, hence
// 0.75. The status byte at 228 is a kind and not a record number, so it is loaded as it is and
// ApresLectureProfesseurs replaces it. Bytes 172 to 175 are left out on purpose, see the next
// constant.
constexpr Champ Suite232[] = {
    {58, 41, VOK_TEXTE(TProfesseur, Infos)},
    {99, 61, VOK_TEXTE(TProfesseur, EMail)},
    {160, 4, VOK_ENTIER(TProfesseur, NombreDOccurences)},
    ChampCivilite<TProfesseur>(164),
    ChampDiscipline(168),
    {176, 11, VOK_TEXTE(TProfesseur, NumeroIndividu)},
    {187, 1, VOK_ENTIER(TProfesseur, TravailEnDemiJournee)},
    {188, 4, VOK_MEMBRE(TProfesseur, QuotiteAnnuelle), 8, Conversion::CentiemesEnJours},
    {192, 4, VOK_MEMBRE(TProfesseur, QuotiteService), 8, Conversion::CentiemesEnJours},
    {196, 4, VOK_ENTIER(TProfesseur, MaxHeuresParJour)},
    {200, 4, VOK_ENTIER(TProfesseur, MaxHeuresMatin)},
    {204, 4, VOK_ENTIER(TProfesseur, MaxHeuresApresMidi)},
    {208, 4, VOK_MEMBRE(TProfesseur, MaxHeuresServices), 8, Conversion::CentiemesEnJours},
    {212, 4, VOK_ENTIER(TProfesseur, MaxMatinsTravailles)},
    {216, 4, VOK_ENTIER(TProfesseur, MaxApresMidisTravailles)},
    {220, 4, VOK_ENTIER(TProfesseur, JoursLibresGarantis)},
    {224, 4, VOK_ENTIER(TProfesseur, DemiJoursLibresGarantis)},
    {228, 1, VOK_ENTIER(TProfesseur, Statut)},
    {229, 1, VOK_ENTIER(TProfesseur, RemplacantPotentiel)},
};
constexpr auto Champs232 = JoindreChamps(IdentNomsProfesseur, Suite232);
// This value has no member in the teacher record, so it cannot be in the list of fields.
// LierAuProfesseurGEP reads it straight from the raw record once the teacher has been added.
constexpr uint16_t PositionProfesseurGEP232 = 172;

// Bases older than 13: minutes, a whole inspection mark; AccepteSMS from 12 on.
#define CHAMPS_MINUTES                                                                                  \
        {58, 41, VOK_TEXTE(TProfesseur, Infos)}, {99, 61, VOK_TEXTE(TProfesseur, EMail)}, {160, 4, VOK_ENTIER(TProfesseur, NombreDOccurences)},            \
        ChampCivilite<TProfesseur>(164), ChampDiscipline(168), {172, 11, VOK_TEXTE(TProfesseur, NumeroIndividu)},             \
        {183, 1, VOK_ENTIER(TProfesseur, TravailEnDemiJournee)},                                                         \
        {184, 4, VOK_MEMBRE(TProfesseur, QuotiteAnnuelle), 8, Conversion::MinutesEnJours},                               \
        {188, 4, VOK_MEMBRE(TProfesseur, QuotiteService), 8, Conversion::MinutesEnJours},                                \
        {192, 4, VOK_ENTIER(TProfesseur, MaxHeuresParJour)}, {196, 4, VOK_ENTIER(TProfesseur, MaxHeuresMatin)},                           \
        {200, 4, VOK_ENTIER(TProfesseur, MaxHeuresApresMidi)},                                                           \
        {204, 4, VOK_MEMBRE(TProfesseur, MaxHeuresServices), 8, Conversion::MinutesEnJours},                             \
        {208, 4, VOK_ENTIER(TProfesseur, MaxMatinsTravailles)}, {212, 4, VOK_ENTIER(TProfesseur, MaxApresMidisTravailles)},               \
        {216, 4, VOK_ENTIER(TProfesseur, JoursLibresGarantis)}, {220, 4, VOK_ENTIER(TProfesseur, DemiJoursLibresGarantis)},               \
        ChampStatut(224), {228, 1, VOK_ENTIER(TProfesseur, RemplacantPotentiel)}, {232, 4, VOK_ENTIER(TProfesseur, NombreHeuresP1)},      \
        {240, 8, VOK_REEL(TProfesseur, DateNaissance)}, {248, 31, VOK_TEXTE(TProfesseur, LieuNaissance)}, {279, 61, VOK_TEXTE(TProfesseur, Diplome)},      \
        ChampEtablissementVS(340),                                                                      \
        {344, 4, VOK_MEMBRE(TProfesseur, DureeComplementaireService), 8, Conversion::MinutesEnJours},                    \
        {348, 256, VOK_TEXTE(TProfesseur, Commentaire)}, {604, 14, VOK_TEXTE(TProfesseur, NumeroInsee)}, {624, 8, VOK_REEL(TProfesseur, DateEntreeEchelon)}, \
        {632, 4, VOK_MEMBRE(TProfesseur, NoteInspection), 8, Conversion::EntierEnReel}, ChampMatiere(636)
// Positions are absolute in the stored record and the bytes between two fields are not read, as
// 229 to 231. Durations are converted from minutes: 1080 minutes are 18 hours, hence 0.75 day.
constexpr Champ Suite640[] = {CHAMPS_MINUTES};
#undef CHAMPS_MINUTES
// Kept apart from the list above so that the 640-byte layout, which has no such byte, and the
// 648-byte one can share everything else.
constexpr Champ AccepteSMS648[] = {{640, 1, VOK_ENTIER(TProfesseur, AccepteSMS)}};
constexpr auto Champs640 = JoindreChamps(IdentNomsProfesseur, Suite640);
constexpr auto Champs648 = JoindreChamps(Champs640, AccepteSMS648);

// From 13 on: durations in days; the inspector's name from 13.0.5 on.
#define CHAMPS_JOURS                                                                                    \
        {58, 41, VOK_TEXTE(TProfesseur, Infos)}, {99, 61, VOK_TEXTE(TProfesseur, EMail)}, {160, 4, VOK_ENTIER(TProfesseur, NombreDOccurences)},            \
        ChampCivilite<TProfesseur>(164), ChampDiscipline(168), {172, 11, VOK_TEXTE(TProfesseur, NumeroIndividu)},             \
        {183, 1, VOK_ENTIER(TProfesseur, TravailEnDemiJournee)}, {184, 8, VOK_REEL(TProfesseur, QuotiteAnnuelle)},                        \
        {192, 8, VOK_REEL(TProfesseur, QuotiteService)}, {200, 4, VOK_ENTIER(TProfesseur, MaxHeuresParJour)},                             \
        {204, 4, VOK_ENTIER(TProfesseur, MaxHeuresMatin)}, {208, 4, VOK_ENTIER(TProfesseur, MaxHeuresApresMidi)},                         \
        {216, 8, VOK_REEL(TProfesseur, MaxHeuresServices)}, {224, 4, VOK_ENTIER(TProfesseur, MaxMatinsTravailles)},                       \
        {228, 4, VOK_ENTIER(TProfesseur, MaxApresMidisTravailles)}, {232, 4, VOK_ENTIER(TProfesseur, JoursLibresGarantis)},               \
        {236, 4, VOK_ENTIER(TProfesseur, DemiJoursLibresGarantis)}, ChampStatut(240), {244, 1, VOK_ENTIER(TProfesseur, RemplacantPotentiel)}, \
        {248, 4, VOK_ENTIER(TProfesseur, NombreHeuresP1)}, {256, 8, VOK_REEL(TProfesseur, DateNaissance)}, {264, 31, VOK_TEXTE(TProfesseur, LieuNaissance)}, \
        {295, 61, VOK_TEXTE(TProfesseur, Diplome)}, ChampEtablissementVS(356), {360, 8, VOK_REEL(TProfesseur, DureeComplementaireService)}, \
        {368, 256, VOK_TEXTE(TProfesseur, Commentaire)}, {624, 14, VOK_TEXTE(TProfesseur, NumeroInsee)}, {640, 8, VOK_REEL(TProfesseur, DateEntreeEchelon)}, \
        {648, 8, VOK_REEL(TProfesseur, NoteInspection)}
// The part shared by the two most recent layouts, whose fields are the same up to byte 655. Only
// what comes after differs, hence the two endings below.
constexpr Champ SuiteJours[] = {CHAMPS_JOURS};
#undef CHAMPS_JOURS
constexpr Champ Fin680[] = {
    ChampMatiere(656),
    {660, 1, VOK_ENTIER(TProfesseur, AccepteSMS)},
    {664, 4, VOK_ENTIER(TProfesseur, NombreMatinsEcourtes)},
    {668, 4, VOK_ENTIER(TProfesseur, HeureMatinsEcourtes)},
    {672, 4, VOK_ENTIER(TProfesseur, NombreApresMidisEcourtes)},
    {676, 4, VOK_ENTIER(TProfesseur, HeureApresMidisEcourtes)},
};
// The inspector's name takes bytes 656 to 716, which pushes the subject to the next multiple of 4,
// from 656 to 720. The fields after it all move by the same 64 bytes: AccepteSMS goes from 660 to
// 724.
constexpr Champ Fin744[] = {
    {656, 61, VOK_TEXTE(TProfesseur, NomInspecteur)},
    ChampMatiere(720),
    {724, 1, VOK_ENTIER(TProfesseur, AccepteSMS)},
    {728, 4, VOK_ENTIER(TProfesseur, NombreMatinsEcourtes)},
    {732, 4, VOK_ENTIER(TProfesseur, HeureMatinsEcourtes)},
    {736, 4, VOK_ENTIER(TProfesseur, NombreApresMidisEcourtes)},
    {740, 4, VOK_ENTIER(TProfesseur, HeureApresMidisEcourtes)},
};
constexpr auto Champs680 = JoindreChamps(IdentNomsProfesseur, SuiteJours, Fin680);
constexpr auto Champs744 = JoindreChamps(IdentNomsProfesseur, SuiteJours, Fin744);

// The version beside a layout is the first one that no longer uses it. A 12 base is read with 648
// bytes, a 13.0.4 base with 680 and a 13.0.5 base with 744. The last entry has no limit and is the
// current layout. The references just below count on this order.
constexpr Disposition DispositionsProfesseur[] = {
    {232, Champs232, {11, 0, 0, 0}, 1},
    {640, Champs640, {12, 0, 0, 0}, 1},
    {648, Champs648, {13, 0, 0, 0}, 1},
    {680, Champs680, {13, 0, 5, 0}, 3},
    {744, Champs744},
};
// References into the array and not copies, because the layout used for a load is recognised by
// its address. A layout inserted above must shift these subscripts.
const Disposition& Disposition232 = DispositionsProfesseur[0];
const Disposition& Disposition680 = DispositionsProfesseur[3];
const Disposition& Disposition744 = DispositionsProfesseur[4];

TProfesseur& PProfesseurs(void* article) { return *static_cast<TProfesseur*>(article); }
const TProfesseur& PProfesseurs(const void* article) { return *static_cast<const TProfesseur*>(article); }
// The shared buffer of the teacher table, or null when there is no handle. A pointer that is not
// null does not mean that a teacher is current: LuProfesseurs tests that too.
TProfesseur* ProfesseursCourant() { return Article<TProfesseur>(TableProfesseur); }

// The callbacks as their users see them, read only. Each one may be unset, so it is tested before
// the call.
const CrochetsProfesseurs& Crochets() { return CrochetsDesProfesseurs(); }

// ---- Records in and out -------------------------------------------------------------------------

bool ApresLectureProfesseurs(void* article, const Disposition& lue)
{
    // Completes a teacher just read from a base, according to the layout it was read with.
    // Answering false reports that the record could not be completed.
    TProfesseur& p = PProfesseurs(article);
    if (&lue == &Disposition232) {
        // The kind is taken out before the field is overwritten with the record number of a
        // status. Anything other than the definitive kind becomes the default provisional status.
        const uint8_t genre = uint8_t(p.Statut);
        p.Statut = genre == StatutKindDefinitif ? StatutDefinitifParDefaut() : StatutProvisoireParDefaut();
        // The default statuses must exist by now, which the callback set before the load by
        // DeclarerTableProfesseur sees to. Without one, the record is refused rather than left
        // with no status.
        if (p.Statut == 0)
            return false;
        // The subjects came later: the first one stands for them.
        p.Matiere = 1;
    }
    // The three older layouts have no shortened days. Their two hours take the default step, the
    // same as for a new teacher, instead of staying at 0.
    if (&lue != &Disposition680 && &lue != &Disposition744)
        p.HeureMatinsEcourtes = p.HeureApresMidisEcourtes = PasJoursEcourtesParDefaut();
    return true;
}

// The teacher of an old base just added, tied to the GEP teacher that its record names.
void LierAuProfesseurGEP(const void* tampon, void* handle)
{
    // Works on two views of the same teacher: the raw record of the old base for the ident and the
    // GEP number, the table's buffer for the record number and the individual number.
    const auto& c = Crochets();
    const auto* fichier = static_cast<const uint8_t*>(tampon);
    const uint32_t ident = octets::GetU32(fichier);
    const uint32_t numero = XiNumeroCourant(handle);
    // The current teacher is read again and its ident compared with that of the raw record. If
    // they differ, the handle does not stand on the teacher that this record describes, and
    // linking would tie the wrong one.
    if (!c.LierProfesseurAProfesseurGEP || numero == 0 || !XiLireArticle(handle, numero) || PProfesseurs(handle).Ident != ident)
        return;
    // The old base names the GEP teacher by its ident, while the link wants a record number, hence
    // the passage through the lookup callback.
    const uint32_t identGEP = octets::GetU32(fichier + PositionProfesseurGEP232);
    const uint32_t gep = ParCrochet(c.ProfesseurGEPDIdent, identGEP);
    c.LierProfesseurAProfesseurGEP(numero, gep, LireTexte(handle, VOK_MEMBRE(TProfesseur, NumeroIndividu), VOK_LARGEUR(TProfesseur, NumeroIndividu)));
}

// ---- Merge ----------------------------------------------------------------------------------------

bool PreparerFusionProfesseurs(void* article, const TypeTransfertBases& transfert)
{
    // Adapts a teacher coming from another base before it enters this one. Limits counted in steps
    // have a meaning only with the time grid of their base, so they are converted from the source
    // to the destination.
    TProfesseur& p = PProfesseurs(article);
    ConvertirMaxHeuresArticle(p, transfert.Destination, transfert.Source);
    // The conversion changes its four values in place. They go through a local array and are then
    // written back in the same order: mornings count and hour, afternoons count and hour.
    uint32_t e[4] = {p.NombreMatinsEcourtes, p.HeureMatinsEcourtes, p.NombreApresMidisEcourtes,
                     p.HeureApresMidisEcourtes};
    ConvertirJoursEcourtes(e[0], e[1], e[2], e[3], transfert.Destination, transfert.Source);
    p.NombreMatinsEcourtes = e[0], p.HeureMatinsEcourtes = e[1], p.NombreApresMidisEcourtes = e[2],
    p.HeureApresMidisEcourtes = e[3];
    // Merged teachers come in as extracted, which puts them at the head of the second index. The
    // fixed teachers must not keep this flag, and the checks below take it off them.
    p.EstExtrait = 1;
    return true;
}

// ---- Fixed records and check --------------------------------------------------------------------

bool EstSansNomProfesseurs(const void* article) { return PProfesseurs(article).Nom[0] == 0 && PProfesseurs(article).Prenom[0] == 0; }

template <class F>
bool SurProfesseur(uint32_t professeur, F f)
{
    // The false given here is the answer when the teacher cannot be reached, so a check on a field
    // also fails when the fixed teacher itself is absent.
    return SurArticle(TableProfesseur, professeur, false, [&](void* a) { return f(PProfesseurs(a)); });
}

// Rewrites a fixed teacher after the change, without a command of its own: the check repairs it.
template <class F>
void RectifierProfesseur(uint32_t professeur, F changer)
{
    // The write goes directly through XiModifier and not through ModifierProfesseurs, which would
    // refuse the placeholder. The base is marked as modified only if the write succeeded, and the
    // guard gives the caller its current teacher back.
    TProfesseur* h = ProfesseursCourant();
    if (!h || professeur == 0)
        return;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, professeur))
        return;
    changer(*h);
    if (XiModifier(h))
        MarkCurrentBaseModified();
}

// Each entry gives a test, a repair and the messages for the fault and for a failed repair. The
// first has messages only. The order counts: the undesignated teacher is created before the two
// entries that test and correct its fields, since both look it up by name.
constexpr TestFixe FixesProfesseur[] = {
    {nullptr, nullptr, "Il manque le professeur par défaut",
     "Création impossible pour le professeur par défaut"},
    {[] { return SurProfesseur(ProfesseurSansNom(), [](const TProfesseur& p) { return p.EstExtrait == 0; }); },
     [] { RectifierProfesseur(ProfesseurSansNom(), [](TProfesseur& p) { p.EstExtrait = 0; }); },
     "Erreur : Le professeur par défaut est extrait", "Correction impossible pour le professeur par défaut"},
    {[] { return ProfesseurNonDesigne() != 0; }, [] { CreerProfesseurNonDesigne(); },
     "Il manque le professeur non désigné", "Création impossible pour le professeur non désigné"},
    {[] {
         // The teacher is looked up at each call, so this test sees the one that the previous
         // entry may just have created.
         return SurProfesseur(ProfesseurNonDesigne(),
                              [](const TProfesseur& p) { return p.NombreDOccurences == OccurrencesProfesseurNonDesigne; });
     },
     [] {
         // Puts back the number of occurrences that CreerProfesseurNonDesigne gives, the two
         // having to stay equal or the check would report a teacher just created.
         RectifierProfesseur(ProfesseurNonDesigne(),
                             [](TProfesseur& p) { p.NombreDOccurences = OccurrencesProfesseurNonDesigne; });
     },
     "Le professeur non désigné n'a pas le bon nombre d'occurences",
     "Correction impossible pour le professeur non désigné"},
    {[] { return SurProfesseur(ProfesseurNonDesigne(), [](const TProfesseur& p) { return p.EstExtrait == 0; }); },
     [] { RectifierProfesseur(ProfesseurNonDesigne(), [](TProfesseur& p) { p.EstExtrait = 0; }); },
     "Erreur : Le professeur non désigné est extrait", "Correction impossible pour le professeur non désigné"},
};

// Each repair changes the current teacher, so the check must stand on the faulty one when it calls
// it. A wrong reference goes back to the placeholder of its table, or to the default definitive
// status. The flag is true for the establishment alone, where 0 is allowed.
constexpr ControleReference ReferencesProfesseur[] = {
    {VOK_MEMBRE(TProfesseur, Civilite), &TableCivilite, false, "NumeroCivilite incorrect pour le professeur ", nullptr,
     [] { ModifierCiviliteProfesseurCourant(CiviliteSansLibelle()); }},
    {VOK_MEMBRE(TProfesseur, Discipline), &TableDiscipline, false, "NumeroDiscipline incorrect pour le professeur ", nullptr,
     [] { ModifierDisciplineProfesseurCourant(DisciplineSansNom()); }},
    {VOK_MEMBRE(TProfesseur, Statut), &TableStatut, false, "NumeroStatut incorrect pour le professeur ", nullptr,
     [] { ModifierStatutProfesseurCourant(StatutDefinitifParDefaut()); }},
    {VOK_MEMBRE(TProfesseur, EtablissementVS), &TableEtablissementVS, true, "NumeroEtablissementVS incorrect pour le professeur ",
     nullptr, [] { ModifierEtablissementVSProfesseurCourant(EtablissementVSSansNom()); }},
    {VOK_MEMBRE(TProfesseur, Matiere), &TableMatiere, false, "NumeroMatierePref incorrect pour le professeur ", nullptr,
     [] { ModifierMatierePrefProfesseurCourant(MatiereSansNom()); }},
};

// ---- Dump ---------------------------------------------------------------------------------------

std::string EnChiffres(uint32_t n) { return std::to_string(n); }
// Durations are held in days, the unit that TypeDuree takes here: 0.75 is shown as 18 hours.
std::string DureeProfesseurs(double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); }
std::string VraiFaux(uint8_t v) { return TraduireCle(v != 0 ? "WinConst/Vrai" : "WinConst/Faux"); }
// 8 is the value a new teacher receives for mornings and afternoons, and it is shown as a star.
// Any other number is shown in figures, 0 included.
std::string DemiJourneesProfesseurs(uint32_t n) { return n == 8 ? "*" : EnChiffres(n); }
// A date of 0 means that none was entered, and gives an empty text rather than the day that 0
// stands for.
std::string DateCourteProfesseurs(double date) { return date == 0 ? std::string() : DateToStr(date); }

// The expression is written with the name `p`, which the macro declares. Position and width stay
// at 0 because the text comes from the function. The lambda captures nothing, which lets it become
// a plain function pointer in a constexpr table.
#define TRACE_TEXTE(format, expression) \
    {format, 0, 0, GenreTrace::Texte, [](const void* a) { const TProfesseur& p = PProfesseurs(a); return expression; }}

// The 64-bit one matters: with a plain int, a shift by 32 or more would be undefined, and the
// masks of fields are 64 bits wide.
constexpr uint64_t BitProfesseurs(int n) { return uint64_t(1) << n; }

// The fields of a dump after the names, in the order in which they are listed. Texts are read by
// position and width, computed values by a function. An entry for a reference also names the table
// it points into, with the fields wanted from the record found there.
constexpr ChampTrace TraceSuiteProfesseur[] = {
    {"Infos = '%s';", VOK_MEMBRE(TProfesseur, Infos), VOK_LARGEUR(TProfesseur, Infos)},
    {"EMail = '%s';", VOK_MEMBRE(TProfesseur, EMail), VOK_LARGEUR(TProfesseur, EMail)},
    TRACE_TEXTE("NombreDOccurences = %s;", EnChiffres(p.NombreDOccurences)),
    TraceCivilite<TProfesseur>(BitProfesseurs(3)),
    {"Discipline = %d;", VOK_MEMBRE(TProfesseur, Discipline), 4, GenreTrace::Reference, nullptr, &TableDiscipline, BitProfesseurs(8)},
    {"NumeroIndividu = '%s';", VOK_MEMBRE(TProfesseur, NumeroIndividu), VOK_LARGEUR(TProfesseur, NumeroIndividu)},
    TRACE_TEXTE("TravailEnDemiJournee = %s;", VraiFaux(p.TravailEnDemiJournee)),
    TRACE_TEXTE("QuotiteAnnuelle = %s;", DureeProfesseurs(p.QuotiteAnnuelle)),
    TRACE_TEXTE("QuotiteService = %s;", DureeProfesseurs(p.QuotiteService)),
    TRACE_TEXTE("MaxHeuresParJour = %s;", TexteMaxHeures(p.MaxHeuresParJour)),
    TRACE_TEXTE("MaxHeuresMatin = %s;", TexteMaxHeures(p.MaxHeuresMatin)),
    TRACE_TEXTE("MaxHeuresApresMidi = %s;", TexteMaxHeures(p.MaxHeuresApresMidi)),
    TRACE_TEXTE("MaxHeuresServices = %s;", DureeProfesseurs(p.MaxHeuresServices)),
    TRACE_TEXTE("MaxMatinsTravailles = %s;", DemiJourneesProfesseurs(p.MaxMatinsTravailles)),
    TRACE_TEXTE("MaxApresMidisTravailles = %s;", DemiJourneesProfesseurs(p.MaxApresMidisTravailles)),
    TRACE_TEXTE("JoursLibresGarantis = %s;", EnChiffres(p.JoursLibresGarantis)),
    TRACE_TEXTE("DemiJoursLibresGarantis = %s;", EnChiffres(p.DemiJoursLibresGarantis)),
    TRACE_TEXTE("OccupationPonderee = %s;", DureeProfesseurs(p.OccupationPonderee)),
    TRACE_TEXTE("AHE = %s;", DureeProfesseurs(p.AHE)),
    TRACE_TEXTE("Decharge = %s;", DureeProfesseurs(p.Decharge)),
    TRACE_TEXTE("DureeRestante = %s;", DureeProfesseurs(p.DureeRestante)),
    TRACE_TEXTE("EstExtrait = %s;", BooleenEnTexte(p.EstExtrait != 0)),
    {"Statut = %s;", VOK_MEMBRE(TProfesseur, Statut), 4, GenreTrace::Reference,
     [](const void* a) { return LibelleStatut(PProfesseurs(a).Statut); }, &TableStatut, BitProfesseurs(3)},
    TRACE_TEXTE("RemplacantPotentiel = %s;", VraiFaux(p.RemplacantPotentiel)),
    TRACE_TEXTE("NombreHeuresP1 = %s;", EnChiffres(p.NombreHeuresP1)),
    TRACE_TEXTE("DemiJourneesAbsence = %s;", EnChiffres(p.DemiJourneesAbsence)),
    TRACE_TEXTE("DateNaissance = %s;", DateCourteProfesseurs(p.DateNaissance)),
    {"LieuNaissance = %s;", VOK_MEMBRE(TProfesseur, LieuNaissance), VOK_LARGEUR(TProfesseur, LieuNaissance)},
    {"Diplome = %s;", VOK_MEMBRE(TProfesseur, Diplome), VOK_LARGEUR(TProfesseur, Diplome)},
    {"EtablissementVS = %s;", VOK_MEMBRE(TProfesseur, EtablissementVS), 4, GenreTrace::Reference,
     [](const void* a) { return NomEtablissementVS(PProfesseurs(a).EtablissementVS); }, nullptr, 0, nullptr,
     [](uint32_t etablissement, int32_t indentation) {
         // The establishment brings its own dump function instead of a table. The bit chosen here
         // belongs to the fields of the establishment and not to those of the teacher.
         return TracerEtablissementVS(etablissement, BitProfesseurs(3), "", indentation);
     }},
    TRACE_TEXTE("DureeComplementaireService = %s;", DureeProfesseurs(p.DureeComplementaireService)),
    {"Commentaire = %s;", VOK_MEMBRE(TProfesseur, Commentaire), VOK_LARGEUR(TProfesseur, Commentaire)},
    TRACE_TEXTE("Date entrée echelon = %s;", DateCourteProfesseurs(p.DateEntreeEchelon)),
    TRACE_TEXTE("Note inspection = %s;", Format("%.2f", {double(p.NoteInspection)})),
    {"Nom inspecteur = %s;", VOK_MEMBRE(TProfesseur, NomInspecteur), VOK_LARGEUR(TProfesseur, NomInspecteur)},
    {"Numero Insee = %s;", VOK_MEMBRE(TProfesseur, NumeroInsee), VOK_LARGEUR(TProfesseur, NumeroInsee)},
    {"Matiere = %d;", VOK_MEMBRE(TProfesseur, Matiere), 4, GenreTrace::Reference, nullptr, &TableMatiere, BitProfesseurs(4)},
    TRACE_TEXTE("AccepteSMS = %s;", VraiFaux(p.AccepteSMS)),
    TRACE_TEXTE("JoursEcourtes = %s;", TexteJoursEcourtes(p.NombreMatinsEcourtes, p.HeureMatinsEcourtes, true) + "-" +
                                           TexteJoursEcourtes(p.NombreApresMidisEcourtes,
                                                              p.HeureApresMidisEcourtes, false)),
};
constexpr auto TraceProfesseur =
    JoindreTrace(TraceNomPrenomAbreviation<TProfesseur>("Prénom = '%s';", "Abrev. = '%s';"), TraceSuiteProfesseur);
#undef TRACE_TEXTE

void Initialiser(TProfesseur& p)
{
    // Zeroing comes first and covers whatever is not set below: empty texts, no establishment, no
    // dates, no limits in hours, flags off. Called on the shared buffer, it also wipes what was
    // read there.
    std::memset(&p, 0, sizeof p);
    p.NombreDOccurences = 1;
    p.Civilite = CiviliteSansLibelle();
    p.Discipline = DisciplineSansNom();
    p.Statut = StatutDefinitifParDefaut();
    // The only starting value taken from the settings of the open base, so two bases may give
    // different teachers here.
    p.QuotiteService = InfosBase().QuotiteParDefaut;
    // One hour, written as a fraction of a day.
    p.MaxHeuresServices = 1.0 / 24;
    // With 8, these two limits appear as a star in the texts.
    p.MaxMatinsTravailles = 8;
    p.MaxApresMidisTravailles = 8;
    p.Matiere = MatiereSansNom();
    // The two counts stay at 0, so shortened days are shown as a star even though their hours have
    // a step.
    p.HeureMatinsEcourtes = p.HeureApresMidisEcourtes = PasJoursEcourtesParDefaut();
}

} // namespace

// Brings together all that precedes for the generic functions, which receive this constant as
// their first argument. The key of merges is described here by the start of Nom and the combined
// width. The lambda under defauts adds the undesignated teacher to the defaults, beside the
// placeholder.
const Table TableProfesseur{
    .nom = "PROFESSEUR",
    .module = 0x13,
    .tailleArticle = sizeof(TProfesseur),
    .index = IndexProfesseur,
    .dispositions = DispositionsProfesseur,
    .membreCle = PNom,
    .largeurCle = VOK_LARGEUR(TProfesseur, Nom) + VOK_LARGEUR(TProfesseur, Prenom),
    .avecSansLibelle = true,
    .libelle = "Professeur",
    .trace = TraceProfesseur,
    .champsIdentifiants = BitProfesseurs(3) | BitProfesseurs(4),
    .correctionImpossible = "Correction impossible pour le professeur ",
    .fixes = FixesProfesseur,
    .references = ReferencesProfesseur,
    .parDefaut = ModeDefauts::SansLibelle,
    .defauts = [] { CreerProfesseurNonDesigne(); },
    .initialiser = [](void* a) { Initialiser(PProfesseurs(a)); },
    .protege = EstSansNomProfesseurs,
    .preparerFusion = PreparerFusionProfesseurs,
    .apresLecture = ApresLectureProfesseurs,
    .etat = EtatDe<TProfesseur>,
    .apresSuppression =
        [](uint32_t professeur) {
            // The callback is looked up at the moment of the deletion and not when the table is
            // built, so a module may install it at any time before.
            if (const auto& supprimer = CrochetsDesProfesseurs().SupprimerStatistiquesProfesseur)
                supprimer(professeur);
        },
};

CrochetsProfesseurs& CrochetsDesProfesseurs()
{
    // A static inside the function is built at the first call. Modules that install their
    // callbacks during the program's own initialisation therefore find it ready, whatever the
    // order of the units.
    static CrochetsProfesseurs crochets;
    return crochets;
}

void DeclarerTableProfesseur(TNetBase& base)
{
    // Must come first: it creates the state of this table for the base, which the next line
    // fetches to reach the descriptor and hang the callbacks on it.
    Declarer(TableProfesseur, base);
    // The state just declared (its table is not created yet).
    EtatTable* e = Unites<Unite<TProfesseur>>()[&base].get();
    TNetXi* t = e->descripteur;
    // After every load, whoever the user: the fixed teachers come back.
    t->SurApresLecture = [](TNetXi&) {
        // Runs after the records are in, so fixed teachers that the base already holds can be
        // found.
        CreerProfesseursParDefaut();
        return true;
    };
    // What follows concerns bases in the 232-byte layout alone, the one with a kind for status and
    // the GEP number in the record.
    if (e->lue != &Disposition232)
        return;
    // An old base has no statuses yet: its teachers take the default status of their kind.
    t->SurAvantLecture = [](TNetXi&, int32_t) {
        // Must precede the reading of the teachers, because ApresLectureProfesseurs asks for the
        // default statuses at each record and refuses it when there is none.
        CreerParDefaut(TableStatut);
        return true;
    };
    // Runs for each record once it is in the table, since the link needs the number the teacher
    // has received there.
    t->SurApresLectureArticle = [](void* tampon, void* handle, uint32_t, int32_t) { LierAuProfesseurGEP(tampon, handle); };
}

void InscrireTableProfesseurs()
{
    VOK_UNITE_INSCRITE();
    // Only the function is registered, under the table's name. It takes the base as a parameter,
    // so each base gets its own declaration.
    InscrireDeclarationTable(TableProfesseur.nom, DeclarerTableProfesseur);
    InscrireProfesseursDansReferences();
}

void CreerProfesseursParDefaut() { CreerParDefaut(TableProfesseur); }

bool CreerProfesseurNonDesigne()
{
    // Prepares the shared buffer and adds it, so the teacher that was current is no longer in the
    // buffer afterwards. The name key being unique, a second undesignated teacher cannot enter and
    // the function then answers false.
    TProfesseur* h = ProfesseursCourant();
    if (!h)
        return false;
    Initialiser(*h);
    PoserTexte(h, PNom, VOK_LARGEUR(TProfesseur, Nom), TraduireCle(CleNonDesigne));
    h->NombreDOccurences = OccurrencesProfesseurNonDesigne;
    return AjouterProfesseurCourant();
}

void InitialiserProfesseurCourant()
{
    // Resets the buffer without adding anything: the caller fills in its fields next, then calls
    // AjouterProfesseurCourant.
    if (TProfesseur* h = ProfesseursCourant())
        Initialiser(*h);
}

// Adds what the buffer holds, so all the fields must be set before the call.
bool AjouterProfesseurCourant() { return AjouterCourant(TableProfesseur); }

bool ChercherProfesseurDIdent(uint32_t ident) { return ChercherIdent(TableProfesseur, ident); }

bool ChercherProfesseurParNom(std::string_view nom, std::string_view prenom)
{
    // The key covers both fields, so both are written even when the first name is empty. The seek
    // moves the table: on success the teacher found becomes the current one.
    return ChercherCle<TProfesseur>(TableProfesseur, 3, [&](TProfesseur& h) {
        PoserTexte(&h, PNom, VOK_LARGEUR(TProfesseur, Nom), nom);
        PoserTexte(&h, PPrenom, VOK_LARGEUR(TProfesseur, Prenom), prenom);
    });
}

// The placeholder is the teacher whose two names are empty, and the unique key leaves room for
// just one.
bool ChercherProfesseurSansNom() { return ChercherProfesseurParNom("", ""); }
bool ChercherProfesseurNonDesigne() { return ChercherProfesseurParNom(TraduireCle(CleNonDesigne), ""); }

namespace {
uint32_t NumeroDe(bool (*chercher)())
{
    // Turns a seek, which moves the table, into a lookup which does not. The number is read before
    // the guard is destroyed at the end of the function, thus before the old position comes back.
    TProfesseur* h = ProfesseursCourant();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    return chercher() ? XiNumeroCourant(h) : 0;
}
} // namespace

// Looked up at each call and not remembered, so the answer follows the current base and its
// changes. It is 0 when the teacher is not found or the table has no handle.
uint32_t ProfesseurSansNom() { return NumeroDe(ChercherProfesseurSansNom); }
uint32_t ProfesseurNonDesigne() { return NumeroDe(ChercherProfesseurNonDesigne); }
uint32_t IdentProfesseur(uint32_t professeur) { return IdentDe(TableProfesseur, professeur); }
uint32_t ProfesseurDIdent(uint32_t ident) { return NumeroDIdent(TableProfesseur, ident); }
bool ProfesseurExiste(uint32_t professeur) { return Existe(TableProfesseur, professeur); }
bool ProfesseurNommeExiste(uint32_t professeur)
{
    // The existence is tested first, so the seek for the placeholder is made only for a real
    // record. The undesignated teacher has a name and is therefore accepted.
    return professeur != 0 && Existe(TableProfesseur, professeur) && professeur != ProfesseurSansNom();
}
bool ExisteProfesseurDIdent(uint32_t ident) { return ExisteIdent(TableProfesseur, ident); }
uint32_t NombreDeProfesseurs() { return cadre::Nombre(TableProfesseur); }
std::string NomProfesseurCourant() { return TexteCourant(TableProfesseur, PNom, VOK_LARGEUR(TProfesseur, Nom)); }
std::string PrenomProfesseurCourant() { return TexteCourant(TableProfesseur, PPrenom, VOK_LARGEUR(TProfesseur, Prenom)); }
std::string NomProfesseur(uint32_t professeur) { return Texte(TableProfesseur, professeur, PNom, VOK_LARGEUR(TProfesseur, Nom)); }
std::string PrenomProfesseur(uint32_t professeur)
{
    return Texte(TableProfesseur, professeur, PPrenom, VOK_LARGEUR(TProfesseur, Prenom));
}

bool VerifierTableProfesseur(bool reparer, bool signaler) { return Verifier(TableProfesseur, reparer, signaler); }

std::string TexteMaxHeures(uint32_t pas)
{
    // No step means no limit, shown as a star.
    if (pas == 0)
        return "*";
    const TypeDuree duree = TOutilDuree::DureeDeNombreDePas(pas);
    const double heures = duree.Valeur * 24;
    // A number of hours within a billionth of a whole one is shown as that number: 0.25 day gives
    // "6", while 0.1875 day, which is 4.5 hours, goes to the text of durations. The tolerance is
    // needed because a fraction of a day is seldom exact in binary, and the finite test keeps
    // llround within what it can convert.
    if (std::isfinite(heures) && std::fabs(heures - std::round(heures)) < 1e-9)
        return std::to_string(std::llround(heures));
    return TOutilDuree::DureeEnChaine(duree);
}

std::string TexteJoursEcourtes(uint32_t nombre, uint32_t pas, bool matin)
{
    // Either value at 0 means that nothing is asked, so an hour left without a count shows a star
    // too.
    if (nombre == 0 || pas == 0)
        return "*";
    // In the morning the step is counted from the start of the day and gives the time directly, as
    // in "2>=" followed by that time.
    if (matin)
        return Format("%s>=%s", {std::to_string(nombre), TexteHoraire(GenreHoraireDebut, int(pas))});
    // In the afternoon the step is counted back from the end of the day. With 20 places in the day
    // and a step of 4, the time shown is the start of place 16. The subtraction is done in 64
    // signed bits so that a step beyond the day gives a negative place and not a huge one.
    const int64_t place = int64_t(InfosBase().NombrePlacesParJour) - int64_t(pas);
    return Format("%s<=%s", {std::to_string(nombre), TexteHoraire(GenreHoraireDebut, int(place))});
}

std::string TracerProfesseurCourant(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                                    int32_t indentation)
{
    return TracerCourant(TableProfesseur, champs, suffixe, recursif, idents, indentation);
}

std::string TracerProfesseur(uint32_t professeur, uint64_t champs, const std::string& suffixe, bool recursif,
                             bool idents, int32_t indentation)
{
    return Tracer(TableProfesseur, professeur, champs, suffixe, recursif, idents, indentation);
}

// ---- Creation and deletion ----------------------------------------------------------------------

bool CreerProfesseur(std::string_view nom, std::string_view prenom)
{
    TProfesseur* h = ProfesseursCourant();
    if (!h)
        return false;
    // The addition and its consequences are run as one data change. The lambda answers false as
    // soon as the addition fails, before any callback is called.
    return RunDataChange(Code(TableProfesseur, 1), [&] {
        Initialiser(*h);
        PoserTexte(h, PNom, VOK_LARGEUR(TProfesseur, Nom), nom);
        PoserTexte(h, PPrenom, VOK_LARGEUR(TProfesseur, Prenom), prenom);
        if (!AjouterProfesseurCourant())
            return false;
        // The default availabilities and the statistics concern real teachers, so the placeholder
        // and the undesignated teacher are left out. Both tests read the current teacher, which is
        // the one just added.
        if (!NomProfesseurCourantVide() && !EstProfesseurNonDesigneCourant()) {
            const CrochetsProfesseurs& c = Crochets();
            if (c.AppliquerDisponibilitesParDefautCourante)
                c.AppliquerDisponibilitesParDefautCourante();
            if (c.RafraichirStatistiquesProfesseurs)
                c.RafraichirStatistiquesProfesseurs();
        }
        return true;
    });
}

bool SupprimerProfesseurCourant(bool forcer) { return SupprimerCourant(TableProfesseur, forcer); }

bool SupprimerProfesseursDuTableau(TListeCardinaux& liste)
{
    // An empty list is a success and opens no treatment.
    if (liste.Nombre == 0)
        return true;
    // One treatment covers the whole list, and the single deletions below run inside it. It must
    // stay alive until the last one, hence the named local variable.
    TreatmentScope traitement(Code(TableProfesseur, 3, 1));
    return PourChaqueDuTableau(TableProfesseur, liste, [] { return SupprimerProfesseurCourant(false); });
}

// ---- Seeks, lookups and the current teacher -------------------------------------------------------

bool ChercherProfesseurSansPrenom(std::string_view nom)
{
    // Leaves the teacher found as the current one. The table moves even when the answer is false,
    // so a caller that needs its position must keep it itself.
    TProfesseur* h = ProfesseursCourant();
    if (!h)
        return false;
    const size_t debut = nom.find_first_not_of(' ');
    // Only spaces are trimmed, at both ends. For two spaces, "Durand" and one space, the start is
    // 2 and the last letter is at 7, so 6 characters are kept. A name made of spaces becomes empty
    // and then matches the placeholder.
    nom = debut == std::string_view::npos ? std::string_view() : nom.substr(debut, nom.find_last_not_of(' ') - debut + 1);
    // Clears the first name, which is the second half of the key, along with the rest of the
    // buffer.
    std::memset(h, 0, sizeof *h);
    PoserTexte(h, PNom, VOK_LARGEUR(TProfesseur, Nom), nom);
    // The name is read back from the field before the seek, for two reasons: the comparison must
    // be made with the text as the field holds it, and the seek replaces the contents of the
    // buffer.
    const std::string voulu(OctetsTexte(h, PNom, VOK_LARGEUR(TProfesseur, Nom)));
    XiChercher(h, 3);
    // The index ignores case and holds one teacher per key at most: only the very name counts.
    return XiResultat == 1 && h->Prenom[0] == 0 && OctetsTexte(h, PNom, VOK_LARGEUR(TProfesseur, Nom)) == voulu;
}

namespace {

// The current teacher, or null when the table has none.
const TProfesseur* LuProfesseurs()
{
    // The table may be open with no record current, as before the first seek. The buffer then
    // describes no teacher, and this is what the readers below test.
    const TProfesseur* h = ProfesseursCourant();
    return h && XiNumeroCourant(const_cast<TProfesseur*>(h)) != 0 ? h : nullptr;
}

template <class R, class F>
R SurCourant(R defaut, F f)
{
    // Gives the default value when no teacher is current, so the readers built on it need no test
    // of their own.
    const TProfesseur* h = LuProfesseurs();
    return h ? f(*h) : defaut;
}

template <class R, class F>
R SurNumero(uint32_t professeur, R defaut, F f)
{
    return SurArticle(TableProfesseur, professeur, defaut, [&](void* a) { return f(PProfesseurs(a)); });
}

std::string TexteDeProfesseurs(const TProfesseur& p, uint16_t membre, uint16_t largeur) { return LireTexte(&p, membre, largeur); }

// The computed fields of the current teacher, once the resource cache has brought them up to date.
template <class R, class F>
R Calcule(F f)
{
    // The test comes first so that the callback is not called without a current teacher. When
    // there is none, the result is the zero value of the type.
    if (!LuProfesseurs())
        return R{};
    if (const auto& mettreAJour = Crochets().MettreAJourProfesseurCourant)
        mettreAJour();
    // The teacher is fetched again after the update and not before, so the value returned is the
    // one the callback has just computed.
    return SurCourant(R{}, f);
}

} // namespace

uint32_t MatierePrefProfesseur(uint32_t professeur)
{
    return SurNumero(professeur, 0u, [](const TProfesseur& p) { return uint32_t(p.Matiere); });
}

bool RemplacantPotentielProfesseur(uint32_t professeur)
{
    return SurNumero(professeur, false, [](const TProfesseur& p) { return p.RemplacantPotentiel != 0; });
}

bool NomProfesseurCourantVide()
{
    // Without a current teacher the answer is false, so false does not prove that a teacher with a
    // name is there.
    return SurCourant(false, [](const TProfesseur& p) { return EstSansNomProfesseurs(&p); });
}

bool EstProfesseurNonDesigneCourant()
{
    // The translated name is first written into a blank record, so both sides have gone through a
    // field of the same width: a translation too long for the field still matches. The first name
    // is not compared here.
    return SurCourant(false, [](const TProfesseur& p) {
        TProfesseur cle{};
        PoserTexte(&cle, PNom, VOK_LARGEUR(TProfesseur, Nom), TraduireCle(CleNonDesigne));
        return OctetsTexte(&p, PNom, VOK_LARGEUR(TProfesseur, Nom)) == OctetsTexte(&cle, PNom, VOK_LARGEUR(TProfesseur, Nom));
    });
}

bool ProfesseurCourantAOccurrencesMultiples()
{
    return SurCourant(false, [](const TProfesseur& p) { return p.NombreDOccurences > 1; });
}

// The name of the function and that of the field are separate parameters because they may differ:
// CodeProfesseurCourant reads Abreviation.
#define LECTEUR_TEXTE(nom, champ)                                                                       \
    std::string nom##ProfesseurCourant()                                                                \
    {                                                                                                   \
        return SurCourant(std::string(), [](const TProfesseur& p) { return TexteDeProfesseurs(p, VOK_MEMBRE(TProfesseur, champ), VOK_LARGEUR(TProfesseur, champ)); }); \
    }
LECTEUR_TEXTE(Code, Abreviation)
LECTEUR_TEXTE(Infos, Infos)
LECTEUR_TEXTE(EMail, EMail)
LECTEUR_TEXTE(NumeroIndividu, NumeroIndividu)
LECTEUR_TEXTE(LieuNaissance, LieuNaissance)
LECTEUR_TEXTE(Diplome, Diplome)
LECTEUR_TEXTE(Commentaire, Commentaire)
LECTEUR_TEXTE(NomInspecteur, NomInspecteur)
LECTEUR_TEXTE(NumeroInsee, NumeroInsee)
#undef LECTEUR_TEXTE

std::string CodeProfesseur(uint32_t professeur)
{
    return Texte(TableProfesseur, professeur, VOK_MEMBRE(TProfesseur, Abreviation), VOK_LARGEUR(TProfesseur, Abreviation));
}
std::string InfosProfesseur(uint32_t professeur)
{
    return Texte(TableProfesseur, professeur, VOK_MEMBRE(TProfesseur, Infos), VOK_LARGEUR(TProfesseur, Infos));
}
std::string EMailProfesseur(uint32_t professeur)
{
    return Texte(TableProfesseur, professeur, VOK_MEMBRE(TProfesseur, EMail), VOK_LARGEUR(TProfesseur, EMail));
}

uint32_t MatierePrefProfesseurCourant()
{
    return SurCourant(0u, [](const TProfesseur& p) { return uint32_t(p.Matiere); });
}

double OccupationPondereeProfesseurCourant()
{
    // This value and the three after it are computed ones, and reading the field directly could
    // give an outdated figure. Calcule has it refreshed first when the callback is installed.
    return Calcule<double>([](const TProfesseur& p) { return double(p.OccupationPonderee); });
}
double AHEProfesseurCourant()
{
    return Calcule<double>([](const TProfesseur& p) { return double(p.AHE); });
}
double DechargeProfesseurCourant()
{
    return Calcule<double>([](const TProfesseur& p) { return double(p.Decharge); });
}
uint32_t DemiJourneesAbsenceProfesseurCourant()
{
    return Calcule<uint32_t>([](const TProfesseur& p) { return uint32_t(p.DemiJourneesAbsence); });
}

// ---- Display texts --------------------------------------------------------------------------------

namespace {

// The first character of a text; a letter from a to z in upper case, any other character as it is.
std::string Initiale(const std::string& texte)
{
    if (texte.empty())
        return {};
    const auto c = static_cast<unsigned char>(texte[0]);
    // The first byte of a UTF-8 character tells its length, so an accented letter is not cut in
    // half: "É" starts with 0xC3 and takes 2 bytes. The highest threshold must be tested first, as
    // the byte would also pass the lower ones.
    const size_t longueur = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    std::string initiale = texte.substr(0, longueur);
    if (c >= 'a' && c <= 'z')
        initiale[0] = char(c - 'a' + 'A');
    return initiale;
}

// Two parts and their separator; an empty part goes with the separator.
std::string JoindreProfesseurs(const std::string& a, std::string_view separateur, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return a + std::string(separateur) + b;
}

// For the name Martin, the first name Anne and the civility Mme, form 2 gives "Martin Anne", 3
// "Martin A.", 4 "MA", 6 "Mme Martin A.", 8 "Anne Martin", 9 "Mme Anne Martin" and 10 "Martin Anne
// (Mme)". Empty parts vanish with their separator.
std::string NomComplet(const TProfesseur& p, int32_t forme)
{
    const std::string n = TexteDeProfesseurs(p, PNom, VOK_LARGEUR(TProfesseur, Nom)), pr = TexteDeProfesseurs(p, PPrenom, VOK_LARGEUR(TProfesseur, Prenom));
    // A function and not a value, so the civility is looked up only for the forms that show it.
    const auto civilite = [&] { return LibelleCivilite(p.Civilite); };
    // The point belongs to the initial: without a first name the result is the name alone, with no
    // stray point.
    const auto avecPoint = [&] { return JoindreProfesseurs(n, " ", pr.empty() ? std::string() : Initiale(pr) + "."); };
    switch (forme) {
    case 0:
        return n;
    case 1:
        return pr;
    case 2:
        return JoindreProfesseurs(n, " ", pr);
    case 3:
        return avecPoint();
    case 4: {
        const std::string initiales = Initiale(n) + Initiale(pr);
        // The point is added when exactly one of the two parts is present: "M." for a name alone,
        // "MA" for both, nothing when both are empty.
        return n.empty() != pr.empty() ? initiales + "." : initiales;
    }
    case 5:
        return JoindreProfesseurs(civilite(), " ", JoindreProfesseurs(n, " ", pr));
    case 6:
        return JoindreProfesseurs(civilite(), " ", avecPoint());
    case 7:
        return JoindreProfesseurs(civilite(), " ", n);
    case 8:
        return JoindreProfesseurs(pr, " ", n);
    case 9:
        return JoindreProfesseurs(civilite(), " ", JoindreProfesseurs(pr, " ", n));
    case 10: {
        const std::string c = civilite();
        return c.empty() ? JoindreProfesseurs(n, " ", pr) : JoindreProfesseurs(n, " ", pr) + " (" + c + ")";
    }
    default:
        return {};
    }
}

std::string MaxHeures(uint32_t jour, uint32_t matin, uint32_t apresMidi)
{
    // The day, then the morning, then the afternoon. With a limit of 4 hours on the morning alone,
    // the text is "*-4-*".
    return TexteMaxHeures(jour) + "-" + TexteMaxHeures(matin) + "-" + TexteMaxHeures(apresMidi);
}

} // namespace

std::string NomCompletProfesseurCourant(int32_t forme)
{
    return SurCourant(std::string(), [&](const TProfesseur& p) { return NomComplet(p, forme); });
}

std::string NomCompletProfesseur(uint32_t professeur, int32_t forme)
{
    return SurNumero(professeur, std::string(), [&](const TProfesseur& p) { return NomComplet(p, forme); });
}

// Each line below makes one function that gives an empty text when no teacher is current. The
// expression is a single macro argument, so a comma in it has to stay inside parentheses.
#define TEXTE_COURANT(nom, expression)                                                                 \
    std::string nom##ProfesseurCourant()                                                               \
    {                                                                                                  \
        return SurCourant(std::string(), [](const TProfesseur& p) { return expression; });            \
    }
TEXTE_COURANT(LibelleCivilite, LibelleCivilite(p.Civilite))
TEXTE_COURANT(LibelleDiscipline, LibelleDeDiscipline(p.Discipline))
TEXTE_COURANT(NomDiscipline, NomDeDiscipline(p.Discipline))
TEXTE_COURANT(LibelleStatut, LibelleStatut(p.Statut))
TEXTE_COURANT(NomEtablissementVS, NomEtablissementVS(p.EtablissementVS))
TEXTE_COURANT(LibelleMatierePref, LibelleMatiere(p.Matiere))
TEXTE_COURANT(TexteNombreDOccurences, EnChiffres(p.NombreDOccurences))
TEXTE_COURANT(TexteJoursLibresGarantis, EnChiffres(p.JoursLibresGarantis))
TEXTE_COURANT(TexteDemiJoursLibresGarantis, EnChiffres(p.DemiJoursLibresGarantis))
TEXTE_COURANT(TexteNombreHeuresP1, EnChiffres(p.NombreHeuresP1))
TEXTE_COURANT(TexteTravailEnDemiJournee, VraiFaux(p.TravailEnDemiJournee))
TEXTE_COURANT(TexteRemplacantPotentiel, VraiFaux(p.RemplacantPotentiel))
TEXTE_COURANT(TexteAccepteSMS, VraiFaux(p.AccepteSMS))
TEXTE_COURANT(TexteQuotiteAnnuelle, DureeProfesseurs(p.QuotiteAnnuelle))
TEXTE_COURANT(TexteQuotite, DureeProfesseurs(p.QuotiteService))
TEXTE_COURANT(TexteMaxHeuresServices, DureeProfesseurs(p.MaxHeuresServices))
TEXTE_COURANT(TexteDureeComplementaireService, DureeProfesseurs(p.DureeComplementaireService))
TEXTE_COURANT(TexteDureeRestante, DureeProfesseurs(p.DureeRestante))
TEXTE_COURANT(TexteMaxHeuresParJour, TexteMaxHeures(p.MaxHeuresParJour))
TEXTE_COURANT(TexteMaxHeuresMatin, TexteMaxHeures(p.MaxHeuresMatin))
TEXTE_COURANT(TexteMaxHeuresApresMidi, TexteMaxHeures(p.MaxHeuresApresMidi))
TEXTE_COURANT(TexteMaxHeures, MaxHeures(p.MaxHeuresParJour, p.MaxHeuresMatin, p.MaxHeuresApresMidi))
TEXTE_COURANT(TexteMaxMatinsTravailles, DemiJourneesProfesseurs(p.MaxMatinsTravailles))
TEXTE_COURANT(TexteMaxApresMidisTravailles, DemiJourneesProfesseurs(p.MaxApresMidisTravailles))
TEXTE_COURANT(TexteMaxDemiJourneesTravaillees,
              DemiJourneesProfesseurs(p.MaxMatinsTravailles) + "-" + DemiJourneesProfesseurs(p.MaxApresMidisTravailles))
TEXTE_COURANT(TextePlagesLibresGaranties, EnChiffres(p.JoursLibresGarantis) + "-" + EnChiffres(p.DemiJoursLibresGarantis))
TEXTE_COURANT(TexteJoursEcourtesMatin, TexteJoursEcourtes(p.NombreMatinsEcourtes, p.HeureMatinsEcourtes, true))
TEXTE_COURANT(TexteJoursEcourtesApresMidi,
              TexteJoursEcourtes(p.NombreApresMidisEcourtes, p.HeureApresMidisEcourtes, false))
TEXTE_COURANT(TexteJoursEcourtes, TexteJoursEcourtes(p.NombreMatinsEcourtes, p.HeureMatinsEcourtes, true) + "-" +
                                      TexteJoursEcourtes(p.NombreApresMidisEcourtes, p.HeureApresMidisEcourtes, false))
TEXTE_COURANT(TexteDateNaissance, DateCourteProfesseurs(p.DateNaissance))
TEXTE_COURANT(TexteDateEntreeEchelon, DateCourteProfesseurs(p.DateEntreeEchelon))
TEXTE_COURANT(TexteNoteInspection, Format("%.2f", {double(p.NoteInspection)}))
#undef TEXTE_COURANT

std::string LibelleCiviliteProfesseur(uint32_t professeur)
{
    return SurNumero(professeur, std::string(), [](const TProfesseur& p) { return LibelleCivilite(p.Civilite); });
}

std::string TexteDemiJourneesAbsenceProfesseurCourant()
{
    // The current teacher is tested here as well because the number is 0 both for no teacher and
    // for no absence: the first must give an empty text and the second "0".
    return LuProfesseurs() ? EnChiffres(DemiJourneesAbsenceProfesseurCourant()) : std::string();
}
std::string TexteOccupationPondereeProfesseurCourant()
{
    return LuProfesseurs() ? DureeProfesseurs(OccupationPondereeProfesseurCourant()) : std::string();
}
std::string TexteAHEProfesseurCourant() { return LuProfesseurs() ? DureeProfesseurs(AHEProfesseurCourant()) : std::string(); }
std::string TexteDechargeProfesseurCourant() { return LuProfesseurs() ? DureeProfesseurs(DechargeProfesseurCourant()) : std::string(); }

namespace {
template <class F>
std::string SurProfesseurCourant(uint32_t professeur, F f)
{
    // Makes the teacher the current one for the time of the call, which the callback behind the
    // computed fields requires, as it works on the current teacher. The text is built before the
    // guard restores the position.
    TProfesseur* h = ProfesseursCourant();
    if (!h || professeur == 0)
        return {};
    XiPositionGuard garde(h);
    return XiLireArticle(h, professeur) ? f() : std::string();
}
} // namespace

std::string TexteAHEProfesseur(uint32_t professeur)
{
    return SurProfesseurCourant(professeur, TexteAHEProfesseurCourant);
}
std::string TexteDechargeProfesseur(uint32_t professeur)
{
    return SurProfesseurCourant(professeur, TexteDechargeProfesseurCourant);
}

std::string TexteServiceHorsDechargeProfesseurCourant()
{
    if (!LuProfesseurs())
        return {};
    // The discharge is read first because this may refresh the record, and the service is then
    // taken from the record fetched again. With 18 hours of service and 3 of discharge, 0.75 less
    // 0.125 gives 0.625 day, so 15 hours. A discharge greater than the service gives an empty
    // text.
    const TypeDuree decharge{DechargeProfesseurCourant()};
    const TypeDuree service{LuProfesseurs()->QuotiteService};
    return DureeSuperieureOuEgale(service, decharge) ? DureeProfesseurs(DifferenceDeDurees(service, decharge).Valeur)
                                                     : std::string();
}

// ---- Changes --------------------------------------------------------------------------------------

namespace {

// The placeholder is refused before anything is pushed, unless `memeSansNom`.
template <class F>
bool ModifierProfesseurs(uint8_t variante, F changer, bool memeSansNom = false)
{
    // The variant goes into the code of the change and tells which field is concerned, so two
    // fields must not share one. The function passed in only writes the record in memory; storing
    // it is left to ModifierCourant.
    return ModifierCourant(
        TableProfesseur, variante, [&](void* a) { changer(PProfesseurs(a)); }, memeSansNom);
}

// A field written only when the change makes the record differ.
template <class F>
bool ModifierSiDifferent(uint8_t variante, F changer)
{
    // For fields where entering the same value again should not count as a change. No teacher, or
    // the placeholder, is refused even if nothing would differ.
    const TProfesseur* h = LuProfesseurs();
    if (!h || EstSansNomProfesseurs(h))
        return false;
    // The change is tried on a copy and the whole records are compared. When it does alter
    // something it is applied a second time to the real record, so `changer` must give the same
    // result at both calls and have no other effect.
    TProfesseur nouveau = *h;
    changer(nouveau);
    // Nothing to do is a success, and no data change is run.
    if (std::memcmp(&nouveau, h, sizeof nouveau) == 0)
        return true;
    return ModifierProfesseurs(variante, changer);
}

template <class F>
bool SurLeProfesseur(uint32_t professeur, F modifier)
{
    return AvecArticle(TableProfesseur, professeur, modifier);
}

bool SurTableauProfesseurs(TListeCardinaux& liste, uint8_t variante, const std::function<bool()>& modifier)
{
    if (liste.Nombre == 0)
        return true;
    // The list has a code of its own and each teacher is then changed by its usual function inside
    // this treatment. The variant of a list form is that of the single form plus one: 0x00 and
    // 0x01 for the name, 0x60 and 0x61 for the hour of the shortened afternoons.
    TreatmentScope traitement(Code(TableProfesseur, 2, variante));
    return PourChaqueDuTableau(TableProfesseur, liste, modifier);
}

// The width of the field goes with its position, so that the text is written within its own field
// and cannot reach the next one.
#define TEXTE_DE(champ, valeur) [&](TProfesseur& p) { PoserTexte(&p, VOK_MEMBRE(TProfesseur, champ), VOK_LARGEUR(TProfesseur, champ), valeur); }

} // namespace

// The name is half of the unique key, as the first name is. A change that leads to a pair already
// taken by another teacher cannot be stored.
bool ModifierNomProfesseurCourant(std::string_view nom) { return ModifierProfesseurs(0x00, TEXTE_DE(Nom, nom)); }
bool ModifierPrenomProfesseurCourant(std::string_view prenom) { return ModifierProfesseurs(0x02, TEXTE_DE(Prenom, prenom)); }
bool ModifierAbreviationProfesseurCourant(std::string_view abreviation)
{
    return ModifierProfesseurs(0x04, TEXTE_DE(Abreviation, abreviation));
}
bool ModifierInfosProfesseurCourant(std::string_view infos) { return ModifierProfesseurs(0x06, TEXTE_DE(Infos, infos)); }
bool ModifierEMailProfesseurCourant(std::string_view email) { return ModifierProfesseurs(0x08, TEXTE_DE(EMail, email)); }
bool ModifierNomInspecteurProfesseurCourant(std::string_view nom) { return ModifierProfesseurs(0x66, TEXTE_DE(NomInspecteur, nom)); }
bool ModifierLieuNaissanceProfesseurCourant(std::string_view lieu)
{
    // A text identical to the one stored is accepted without a data change, as for the diploma,
    // the comment, the INSEE number and the two dates below.
    return ModifierSiDifferent(0x30, TEXTE_DE(LieuNaissance, lieu));
}
bool ModifierDiplomeProfesseurCourant(std::string_view diplome)
{
    return ModifierSiDifferent(0x32, TEXTE_DE(Diplome, diplome));
}
bool ModifierCommentaireProfesseurCourant(std::string_view commentaire)
{
    return ModifierSiDifferent(0x38, TEXTE_DE(Commentaire, commentaire));
}
bool ModifierNumeroInseeProfesseurCourant(std::string_view numero)
{
    return ModifierSiDifferent(0x4e, TEXTE_DE(NumeroInsee, numero));
}
#undef TEXTE_DE

bool ModifierDateEntreeEchelonProfesseurCourant(double date)
{
    return ModifierSiDifferent(0x3a, [&](TProfesseur& p) { p.DateEntreeEchelon = date; });
}
bool ModifierDateNaissanceProfesseurCourant(double date)
{
    // 0 removes the date, and the texts then show nothing.
    return ModifierSiDifferent(0x3e, [&](TProfesseur& p) { p.DateNaissance = date; });
}

bool ModifierNombreDOccurencesProfesseurCourant(uint32_t nombre)
{
    return ModifierProfesseurs(0x0a, [&](TProfesseur& p) { p.NombreDOccurences = nombre; });
}
bool ModifierTravailEnDemiJourneeProfesseurCourant(bool demiJournee)
{
    return ModifierProfesseurs(0x12, [&](TProfesseur& p) { p.TravailEnDemiJournee = demiJournee ? 1 : 0; });
}
bool ModifierQuotiteProfesseurCourant(double duree)
{
    // In days, like the other durations of the record: 18 hours are passed as 0.75.
    return ModifierProfesseurs(0x16, [&](TProfesseur& p) { p.QuotiteService = duree; });
}

bool ModifierMaxHeuresParJourProfesseurCourant(uint32_t pas)
{
    // The three limits in hours are set by helpers that receive the whole record, and not by a
    // plain assignment as for most of the numbers here. A rule linking these limits belongs in
    // those helpers.
    return ModifierProfesseurs(0x18, [&](TProfesseur& p) { PoserMaxHeuresParJour(p, pas); });
}
bool ModifierMaxHeuresMatinProfesseurCourant(uint32_t pas)
{
    return ModifierProfesseurs(0x1a, [&](TProfesseur& p) { PoserMaxHeuresMatin(p, pas); });
}
bool ModifierMaxHeuresApresMidiProfesseurCourant(uint32_t pas)
{
    return ModifierProfesseurs(0x1c, [&](TProfesseur& p) { PoserMaxHeuresApresMidi(p, pas); });
}
bool ModifierMaxHeuresServicesProfesseurCourant(double duree)
{
    return ModifierProfesseurs(0x1e, [&](TProfesseur& p) { p.MaxHeuresServices = duree; });
}
bool ModifierMaxMatinsTravaillesProfesseurCourant(uint32_t nombre)
{
    // Stored as received, without a bound. 8 is the starting value, the one shown as a star.
    return ModifierProfesseurs(0x20, [&](TProfesseur& p) { p.MaxMatinsTravailles = nombre; });
}
bool ModifierMaxApresMidisTravaillesProfesseurCourant(uint32_t nombre)
{
    return ModifierProfesseurs(0x22, [&](TProfesseur& p) { p.MaxApresMidisTravailles = nombre; });
}
bool ModifierJoursLibresGarantisProfesseurCourant(uint32_t nombre)
{
    return ModifierProfesseurs(0x24, [&](TProfesseur& p) { p.JoursLibresGarantis = nombre; });
}
bool ModifierDemiJoursLibresGarantisProfesseurCourant(uint32_t nombre)
{
    return ModifierProfesseurs(0x26, [&](TProfesseur& p) { p.DemiJoursLibresGarantis = nombre; });
}
bool ModifierRemplacantPotentielProfesseurCourant(bool remplacant)
{
    return ModifierProfesseurs(0x2a, [&](TProfesseur& p) { p.RemplacantPotentiel = remplacant ? 1 : 0; });
}
bool ModifierNombreHeuresP1ProfesseurCourant(uint32_t nombre)
{
    return ModifierProfesseurs(0x2c, [&](TProfesseur& p) { p.NombreHeuresP1 = nombre; });
}
bool ModifierDureeComplementaireServiceProfesseurCourant(double duree)
{
    return ModifierProfesseurs(0x36, [&](TProfesseur& p) { p.DureeComplementaireService = duree; });
}
bool ModifierNoteInspectionProfesseurCourant(double note)
{
    return ModifierProfesseurs(0x3c, [&](TProfesseur& p) { p.NoteInspection = note; });
}
bool ModifierAccepteSMSProfesseurCourant(bool accepte)
{
    return ModifierProfesseurs(0x52, [&](TProfesseur& p) { p.AccepteSMS = accepte ? 1 : 0; });
}
bool ModifierNombreMatinsEcourtesProfesseurCourant(uint32_t nombre)
{
    // The counts and the steps of the shortened days pass through a bounding function before they
    // are stored, so the value read back may differ from the one given.
    return ModifierProfesseurs(0x54, [&](TProfesseur& p) { p.NombreMatinsEcourtes = JoursEcourtesBornes(nombre); });
}
bool ModifierHeureMatinsEcourtesProfesseurCourant(uint32_t pas)
{
    return ModifierProfesseurs(0x56, [&](TProfesseur& p) { p.HeureMatinsEcourtes = PasEcourteBorne(pas); });
}
bool ModifierNombreApresMidisEcourtesProfesseurCourant(uint32_t nombre)
{
    return ModifierProfesseurs(0x58, [&](TProfesseur& p) { p.NombreApresMidisEcourtes = JoursEcourtesBornes(nombre); });
}
bool ModifierHeureApresMidisEcourtesProfesseurCourant(uint32_t pas)
{
    // This step is counted back from the end of the day, unlike that of the mornings: see
    // TexteJoursEcourtes.
    return ModifierProfesseurs(0x60, [&](TProfesseur& p) { p.HeureApresMidisEcourtes = PasEcourteBorne(pas); });
}

// The references: checked first; a civility, a discipline and a subject go to the placeholder too.
bool ModifierCiviliteProfesseurCourant(uint32_t civilite)
{
    // The reference is checked before anything is changed, so an unknown civility leaves the
    // teacher untouched. The final true lets the placeholder be changed as well.
    if (!CiviliteExiste(civilite))
        return false;
    return ModifierProfesseurs(0x0c, [&](TProfesseur& p) { p.Civilite = civilite; }, true);
}

bool ModifierDisciplineProfesseurCourant(uint32_t discipline)
{
    const TProfesseur* h = LuProfesseurs();
    if (!h || !DisciplineExiste(discipline))
        return false;
    // The same discipline is a success with no data change and no callback. This test comes after
    // the existence check, so an unknown number is always refused.
    if (h->Discipline == discipline)
        return true;
    if (!ModifierProfesseurs(0x0e, [&](TProfesseur& p) { p.Discipline = discipline; }, true))
        return false;
    // Called after a successful change only, with the teacher's record number and its new
    // discipline, so the callback finds the new value in place.
    if (const auto& suivre = Crochets().DisciplineProfesseurModifiee)
        suivre(XiNumeroCourant(ProfesseursCourant()), discipline);
    return true;
}

bool ModifierStatutProfesseurCourant(uint32_t statut)
{
    const TProfesseur* h = LuProfesseurs();
    // The placeholder is refused here, unlike for the civility, the discipline and the subject,
    // and before the status is looked up.
    if (!h || EstSansNomProfesseurs(h) || !StatutExiste(statut))
        return false;
    return ModifierProfesseurs(0x28, [&](TProfesseur& p) { p.Statut = statut; });
}

bool ModifierEtablissementVSProfesseurCourant(uint32_t etablissement)
{
    const TProfesseur* h = LuProfesseurs();
    // 0 takes the establishment away and therefore skips the existence check. Any other number
    // must be that of an existing establishment.
    if (!h || EstSansNomProfesseurs(h) || (etablissement != 0 && !EtablissementVSExiste(etablissement)))
        return false;
    return ModifierProfesseurs(0x34, [&](TProfesseur& p) { p.EtablissementVS = etablissement; });
}

bool ModifierMatierePrefProfesseurCourant(uint32_t matiere)
{
    if (!MatiereExiste(matiere))
        return false;
    return ModifierProfesseurs(0x50, [&](TProfesseur& p) { p.Matiere = matiere; }, true);
}

// The forms on a record: the teacher's position kept.
#define SUR_PROFESSEUR(champ, type)                                                                     \
    bool Modifier##champ##Professeur(uint32_t professeur, type valeur)                                  \
    {                                                                                                   \
        return SurLeProfesseur(professeur, [&] { return Modifier##champ##ProfesseurCourant(valeur); });   \
    }
// Each line needs a function for the current teacher with the same field name and the same type of
// value, since the macro builds its name from them. The rules of that function, refusal of the
// placeholder included, hold here too.
SUR_PROFESSEUR(Discipline, uint32_t)
SUR_PROFESSEUR(TravailEnDemiJournee, bool)
SUR_PROFESSEUR(MaxHeuresParJour, uint32_t)
SUR_PROFESSEUR(MaxHeuresMatin, uint32_t)
SUR_PROFESSEUR(MaxHeuresApresMidi, uint32_t)
SUR_PROFESSEUR(MaxMatinsTravailles, uint32_t)
SUR_PROFESSEUR(MaxApresMidisTravailles, uint32_t)
SUR_PROFESSEUR(JoursLibresGarantis, uint32_t)
SUR_PROFESSEUR(DemiJoursLibresGarantis, uint32_t)
SUR_PROFESSEUR(RemplacantPotentiel, bool)
SUR_PROFESSEUR(NombreMatinsEcourtes, uint32_t)
SUR_PROFESSEUR(HeureMatinsEcourtes, uint32_t)
SUR_PROFESSEUR(NombreApresMidisEcourtes, uint32_t)
SUR_PROFESSEUR(HeureApresMidisEcourtes, uint32_t)
#undef SUR_PROFESSEUR

// The forms on a list, under the list's own code.
#define SUR_TABLEAU(champ, type, variante)                                                              \
    bool Modifier##champ##TableauProfesseurs(TListeCardinaux& liste, type valeur)                      \
    {                                                                                                   \
        return SurTableauProfesseurs(liste, variante, [&] { return Modifier##champ##ProfesseurCourant(valeur); }); \
    }
SUR_TABLEAU(Nom, std::string_view, 0x01)
SUR_TABLEAU(Prenom, std::string_view, 0x03)
SUR_TABLEAU(Abreviation, std::string_view, 0x05)
SUR_TABLEAU(Infos, std::string_view, 0x07)
SUR_TABLEAU(EMail, std::string_view, 0x09)
SUR_TABLEAU(Civilite, uint32_t, 0x0d)
SUR_TABLEAU(Discipline, uint32_t, 0x0f)
SUR_TABLEAU(Quotite, double, 0x17)
SUR_TABLEAU(MaxHeuresServices, double, 0x1f)
SUR_TABLEAU(Statut, uint32_t, 0x29)
SUR_TABLEAU(RemplacantPotentiel, bool, 0x2b)
SUR_TABLEAU(DateEntreeEchelon, double, 0x3b)
SUR_TABLEAU(MatierePref, uint32_t, 0x51)
SUR_TABLEAU(NombreMatinsEcourtes, uint32_t, 0x55)
SUR_TABLEAU(HeureMatinsEcourtes, uint32_t, 0x57)
SUR_TABLEAU(NombreApresMidisEcourtes, uint32_t, 0x59)
SUR_TABLEAU(HeureApresMidisEcourtes, uint32_t, 0x61)
#undef SUR_TABLEAU

// ---- Uses -----------------------------------------------------------------------------------------

namespace {
// The result of the last request, one for the whole program and not one per teacher. The next
// request replaces it, whichever teacher it concerns.
TUtilisationsProfesseur UtilisationsRetenues;
} // namespace

uint8_t UtilisationsProfesseurCourant(const TUtilisationsProfesseur& demandees, TUtilisationsProfesseur& resultat)
{
    // Whether the teacher is the undesignated one is told by its name and not by a probe, so this
    // bit is taken out of the request and answered separately further down.
    constexpr uint32_t NonDesigne = 1u << BitUtilisationProfesseur::NonDesigne;
    // Both parts of the request fit in one 64-bit word: the 32 main bits below, the supplement
    // from bit 32 on. A supplement of 1 becomes 0x100000000. The supplement is widened before the
    // shift, or its bits would be lost.
    const uint64_t sondes = (demandees.Bits & ~NonDesigne) | uint64_t(demandees.Supplement) << 32;
    const uint64_t trouvees = UtilisationsEtenduesCourant(TableProfesseur, sondes);
    resultat.Bits = uint32_t(trouvees);
    resultat.Supplement = uint8_t(trouvees >> 32);
    // Set only when it was asked for, like the other bits. It is added after the main bits have
    // been assigned, which would otherwise erase it.
    if ((demandees.Bits & NonDesigne) && EstProfesseurNonDesigneCourant())
        resultat.Bits |= NonDesigne;
    UtilisationsRetenues = resultat;
    // The returned value is the supplement alone. A caller that wants to know whether the teacher
    // is used must also look at the bits in `resultat`.
    return resultat.Supplement;
}

TUtilisationsProfesseur DernieresUtilisationsProfesseur() { return UtilisationsRetenues; }

// ---- Walks ----------------------------------------------------------------------------------------

bool ParcourirProfesseurs(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableProfesseur, index, routine);
}

bool ParcourirProfesseursDuTableau(const TListeCardinaux& liste, const std::function<bool()>& routine)
{
    // An empty list answers true, while a list in which no teacher could be read answers false.
    if (liste.Nombre == 0)
        return true;
    TProfesseur* h = ProfesseursCourant();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    // The routine may change the list: the teachers are taken first.
    const std::vector<uint32_t> professeurs(liste.Elements, liste.Elements + liste.Nombre);
    bool unAuMoins = false;
    // From the last element to the first. A number that can no longer be read, such as that of a
    // teacher deleted by the routine meanwhile, is passed over.
    for (auto i = professeurs.rbegin(); i != professeurs.rend(); ++i) {
        if (!XiLireArticle(h, *i))
            continue;
        // Here false stops the walk and true goes on, the reverse of the walks by reference below.
        // The result is true when at least one call answered true, even if a later one stopped the
        // walk.
        if (!routine())
            break;
        unAuMoins = true;
    }
    return unAuMoins;
}

namespace {

// The teachers whose reference at `membre` is `valeur`, in record-number order, until a routine
// answers true.
bool ParcourirDeReference(uint16_t membre, uint32_t valeur, const std::function<bool()>& routine)
{
    TProfesseur* h = ProfesseursCourant();
    // 0 is the absence of a reference and is not searched for: teachers with no establishment
    // cannot be listed this way.
    if (!h || valeur == 0)
        return false;
    XiPositionGuard garde(h);
    // The walk follows a list of record numbers and not the position of the handle, so the routine
    // may change the very reference that is searched without making it skip a teacher. Each record
    // is read again just before its test. The result is true only if a routine stopped the walk.
    for (uint32_t n : NumerosDansIndex(TableProfesseur, 0))
        if (XiLireArticle(h, n) && octets::GetU32(reinterpret_cast<const uint8_t*>(h) + membre) == valeur &&
            routine())
            return true;
    return false;
}

uint32_t NumeroCourantProfesseurs(const Table& d)
{
    // Gives 0 when the table has no handle or no current record, and the walks that receive it
    // then answer false without calling the routine.
    void* h = Handle(d);
    return h ? XiNumeroCourant(h) : 0;
}

} // namespace

bool ParcourirProfesseursDeDiscipline(uint32_t discipline, const std::function<bool()>& routine)
{
    return ParcourirDeReference(VOK_MEMBRE(TProfesseur, Discipline), discipline, routine);
}
bool ParcourirProfesseursDeDisciplineCourante(const std::function<bool()>& routine)
{
    // The discipline is the one current in its own table at the time of the call. The number is
    // taken once, so the routine may move that table.
    return ParcourirProfesseursDeDiscipline(NumeroCourantProfesseurs(TableDiscipline), routine);
}
bool ParcourirProfesseursDeStatut(uint32_t statut, const std::function<bool()>& routine)
{
    return ParcourirDeReference(VOK_MEMBRE(TProfesseur, Statut), statut, routine);
}
bool ParcourirProfesseursDeStatutCourant(const std::function<bool()>& routine)
{
    return ParcourirProfesseursDeStatut(NumeroCourantProfesseurs(TableStatut), routine);
}
bool ParcourirProfesseursDEtablissementVS(uint32_t etablissement, const std::function<bool()>& routine)
{
    return ParcourirDeReference(VOK_MEMBRE(TProfesseur, EtablissementVS), etablissement, routine);
}
bool ParcourirProfesseursDEtablissementVSCourant(const std::function<bool()>& routine)
{
    return ParcourirProfesseursDEtablissementVS(NumeroCourantProfesseurs(TableEtablissementVS), routine);
}
bool ParcourirProfesseursDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return ParcourirDeReference(VOK_MEMBRE(TProfesseur, Matiere), matiere, routine);
}
bool ParcourirProfesseursDeMatiereCourante(const std::function<bool()>& routine)
{
    return ParcourirProfesseursDeMatiere(NumeroCourantProfesseurs(TableMatiere), routine);
}

bool AjouterProfesseurCourantALaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = NumeroCourantProfesseurs(TableProfesseur); n != 0)
        AjouterDansListeTrieeSansDoublon(n, liste);
    // The answer is false even when the teacher was added, so that the function can be the routine
    // of a walk by reference, where false means to go on.
    return false;
}

bool AjouterProfesseurCourantALaListe(TListeCardinaux* liste)
{
    // The form for an optional list: null adds nothing and gives the same answer.
    return liste ? AjouterProfesseurCourantALaListe(*liste) : false;
}

bool AjouterPositionProfesseurCourantALaListe(TListeCardinaux& liste)
{
    TProfesseur* h = ProfesseursCourant();
    if (h && XiNumeroCourant(h) != 0)
        AjouterDansListeTrieeSansDoublon(XiPositionCourante(h, 3), liste);
    return false;
}

// ---- Maintenance ----------------------------------------------------------------------------------

void TraduireDisciplinesDesProfesseurs()
{
    TProfesseur* h = ProfesseursCourant();
    if (!h)
        return;
    XiPositionGuard garde(h);
    // Replaces the discipline of each teacher by its new number when the records of that table
    // have been renumbered. The stored numbers are taken as the old ones, so a second pass with
    // the same translation would translate the new ones again.
    const uint32_t contexte = ContexteTable(TableDiscipline.nom);
    const uint32_t sansNom = DisciplineSansNom();
    bool modifiee = false;
    for (uint32_t n : NumerosDansIndex(TableProfesseur, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        uint32_t discipline = h->Discipline;
        // A missing discipline and one without a translation both end on the placeholder, so no
        // teacher keeps a number from before. The translation changes the local variable in place,
        // which is then copied back into the record.
        if (discipline == 0 || !AppliquerTranslation(discipline, contexte))
            discipline = sansNom;
        h->Discipline = discipline;
        // The write stands on the left of the `||`: placed on the right, it would be skipped for
        // all the teachers after the first success. The base is then marked once at the end, not
        // at each record.
        modifiee = XiModifier(h) || modifiee;
    }
    if (modifiee)
        MarkCurrentBaseModified();
}

// ---- The teachers in the deletions of the tables they refer to ------------------------------------

void InscrireProfesseursDansReferences()
{
    VOK_UNITE_INSCRITE();
    // A status deleted: its teachers take the default definitive one (the placeholder keeps its own).
    InscrireEtapeSuppression(TableStatut, RangSuppression::StatutProfesseurs, [](uint32_t statut) {
        // The inner routine answers false so that the walk goes through all the teachers
        // concerned. Answering true would leave the others with a status that is being deleted.
        ParcourirProfesseursDeStatut(statut, [] {
            ModifierStatutProfesseurCourant(StatutDefinitifParDefaut());
            return false;
        });
    });
    InscrireSondeUtilisation(TableStatut, 1, [](uint32_t statut) {
        // Stops at the first teacher found, since the probe needs to know only whether there is
        // one. The four probes of this function work in this way.
        return ParcourirProfesseursDeStatut(statut, [] { return true; });
    });
    // A VS establishment deleted: its teachers have none any more.
    InscrireEtapeSuppression(TableEtablissementVS, RangSuppression::EtablissementVSProfesseurs, [](uint32_t e) {
        ParcourirProfesseursDEtablissementVS(e, [] {
            // 0 needs no existing establishment, so this change does not depend on the state of
            // the table in which the deletion takes place.
            ModifierEtablissementVSProfesseurCourant(0);
            return false;
        });
    });
    InscrireSondeUtilisation(TableEtablissementVS, 1, [](uint32_t e) {
        return ParcourirProfesseursDEtablissementVS(e, [] { return true; });
    });
    // A discipline or a subject deleted: the teachers take the placeholder.
    InscrireEtapeSuppression(TableDiscipline, RangSuppressionDiscipline::Professeurs, [](uint32_t discipline) {
        ParcourirProfesseursDeDiscipline(discipline, [] {
            // Goes directly to ModifierProfesseurs with the code of a discipline change. The
            // callback for a changed discipline is therefore not called here, and the final true
            // brings the placeholder teacher along.
            ModifierProfesseurs(0x0e, [](TProfesseur& p) { p.Discipline = DisciplineSansNom(); }, true);
            return false;
        });
    });
    InscrireSondeUtilisation(TableDiscipline, BitUtilisationDiscipline::Professeurs, [](uint32_t discipline) {
        return ParcourirProfesseursDeDiscipline(discipline, [] { return true; });
    });
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::Professeur, [](uint32_t matiere) {
        ParcourirProfesseursDeMatiere(matiere, [] {
            // The usual function is enough here: it accepts the placeholder teacher too, and the
            // subject without a name passes its existence check as long as that record is in the
            // table.
            ModifierMatierePrefProfesseurCourant(MatiereSansNom());
            return false;
        });
    });
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::Professeur, [](uint32_t matiere) {
        return ParcourirProfesseursDeMatiere(matiere, [] { return true; });
    });
}

