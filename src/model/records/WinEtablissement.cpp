/*
 * Keeps the table of a base's establishments: how records of several sizes are read, sought,
 * walked, edited, checked, merged and traced. The table handle doubles as the work record, so a
 * seek or a clearing overwrites whatever was prepared there. The establishment of rank 0 is the
 * principal one, which other code falls back on and which is protected from deletion. Edits act on
 * the current record of the current base; the variants taking a number go to that record and come
 * back. An establishment read from older settings waits outside the table until the table's
 * defaults are asked for.
 */
#include "model/records/WinEtablissement.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/ApresChargement.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/records/TablesReference.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <utility>

using namespace cadre;

namespace {

using Etb = TEtablissement;
// Offsets come from the structure itself, so the indexes, the stored layouts, the trace and the
// setters stay in step when a member moves.
constexpr uint16_t MNomEtablissement = offsetof(Etb, Nom), MRang = offsetof(Etb, RangEtablissement), MAdresse = offsetof(Etb, Adresse),
                   MGenre = offsetof(Etb, GenreEtablissement), MRNE = offsetof(Etb, NumeroRNE), MCP = offsetof(Etb, CP),
                   MVille = offsetof(Etb, Ville), MAcademie = offsetof(Etb, Academie),
                   MDepartement = offsetof(Etb, Departement), MTelSecretariat = offsetof(Etb, TelSecretariat),
                   MTelScolarite = offsetof(Etb, TelScolarite), MFax = offsetof(Etb, Fax),
                   MDate = offsetof(Etb, DateFichiersGEP), MRNESTS = offsetof(Etb, NumeroRNESTS),
                   MAnnee = offsetof(Etb, AnneeScolaireSTS), MStatut = offsetof(Etb, Statut),
                   MSensible = offsetof(Etb, Sensible), MOrigine = offsetof(Etb, OrigineConstruction),
                   MChemin = offsetof(Etb, CheminExportSolvane);
// A width counts one byte more than the text it can hold: the RNE has 9 for 8 characters, which is
// where CouperRNE cuts. A width always goes with the member of the same name.
constexpr uint16_t LNomEtablissement = 256, LAdresse = 256, LRNE = 9, LCP = 6, LVille = 31, LAcademie = 31, LDepartement = 41,
                   LTel = 21, LChemin = 256;

constexpr PartieCle CleRangEtablissement[] = {{MRang, 4, ComparerEntiers}};
constexpr PartieCle CleRNE[] = {{MRNE, LRNE, ComparerChainesCourtes}};
// These follow the framework's own indexes: seeks below use number 3 for the rank and 4 for the
// RNE. Several establishments may share a rank, whereas the RNE index is unique, so two
// establishments without RNE also collide.
constexpr Index IndexEtablissement[] = {{false, CleRangEtablissement}, {true, CleRNE}};

// Bytes 0 to 719, the same in every layout.
#define CHAMPS_COMMUNS                                                                                                \
    {0, 4, MembreIdent, 4}, {4, 256, MNomEtablissement, LNomEtablissement, Conversion::Texte}, {260, 4, MRang, 4},                              \
        {264, 256, MAdresse, LAdresse, Conversion::Texte},                                                           \
        {520, 4, MGenre, 4, Conversion::Reference, &TableGenreEtablissement, RegleReference::AbandonnerSiInconnue},   \
        {524, 9, MRNE, LRNE, Conversion::Texte}, {533, 6, MCP, LCP, Conversion::Texte},                              \
        {539, 31, MVille, LVille, Conversion::Texte}, {570, 31, MAcademie, LAcademie, Conversion::Texte},            \
        {601, 41, MDepartement, LDepartement, Conversion::Texte}, {642, 21, MTelSecretariat, LTel, Conversion::Texte}, \
        {663, 21, MTelScolarite, LTel, Conversion::Texte}, {684, 21, MFax, LTel, Conversion::Texte},                 \
        {712, 8, MDate, 8, Conversion::Reel}

// The fax ends at 684 + 21 = 705 but the date starts at 712, the next multiple of 8. The gap holds
// nothing to read.
constexpr Champ Champs720[] = {CHAMPS_COMMUNS};
// The three flags end at 723 in a record of 728 bytes; the rest is padding.
constexpr Champ Champs728[] = {CHAMPS_COMMUNS, {720, 1, MStatut, 1}, {721, 1, MSensible, 1}, {722, 1, MOrigine, 1}};
// The path follows the flags directly: 723 + 256 = 979, padded to 984.
constexpr Champ Champs984[] = {CHAMPS_COMMUNS,
                               {720, 1, MStatut, 1},
                               {721, 1, MSensible, 1},
                               {722, 1, MOrigine, 1},
                               {723, 256, MChemin, LChemin, Conversion::Texte}};
// The STS number and year were put before the flags, so the status is at 736 here and at 720 in
// the two layouts above. The same byte thus means different things by size, which is why each
// layout has its own list.
constexpr Champ Champs1000[] = {CHAMPS_COMMUNS,
                                {720, 9, MRNESTS, LRNE, Conversion::Texte},
                                {732, 4, MAnnee, 4},
                                {736, 1, MStatut, 1},
                                {737, 1, MSensible, 1},
                                {738, 1, MOrigine, 1},
                                {739, 256, MChemin, LChemin, Conversion::Texte}};
#undef CHAMPS_COMMUNS
// A change of the stored record needs an entry of its own here, as the offsets of an existing one
// must go on describing the bases already written with it.
constexpr Disposition DispositionsEtablissement[] = {
    {720, Champs720, {11, 0, 1, 0}, 4},
    {728, Champs728, {12, 0, 0, 0}, 1},
    {984, Champs984, {12, 0, 7, 0}, 4},
    {1000, Champs1000},
};

// There is no test for null: the callers have checked the handle or were handed a record.
const Etb& Et(const void* a) { return *static_cast<const Etb*>(a); }
// Null while the table is not open, which is why the text functions below test it before reading.
Etb* LEtablissementCourant() { return Article<Etb>(TableEtablissement); }

// Before the origin was stored, a base with a GEP files date was built from GEP.
bool ApresLectureEtablissement(void* article, const Disposition& lue)
{
    auto& e = *static_cast<Etb*>(article);
    // Larger records carry their origin at an offset of their own and keep what was read. Here a
    // date of 0 gives 0 and another date gives 1, shown as GEP by TexteOrigine.
    if (lue.taille == 720)
        e.OrigineConstruction = e.DateFichiersGEP != 0 ? 1 : 0;
    return true;
}

std::string TexteStatut(uint8_t statut)
{
    switch (statut) {
    case 0:
        return "PUBLIC";
    case 1:
        return "PRIVE";
    default:
        return "statut inconnu";
    }
}

// The stored number is the position in the list, 0 to 3. A value beyond it gives an empty text,
// unlike TexteStatut, which says that the status is unknown.
std::string TexteOrigine(uint8_t origine)
{
    static const char* const textes[] = {"Nouvelle base", "GEP", "STSWEB", "Autre"};
    return origine < 4 ? textes[origine] : std::string();
}

// A date of 0 stands for no date and gives an empty text rather than the calendar's day zero.
std::string TexteDateEtablissement(double date, std::string_view format)
{
    return date > 0 ? FormatDateTime(format, date) : std::string();
}

// Numbers, dates and flags have member and width 0 because their function makes the text from the
// whole record. The others are read directly at their offset.
constexpr ChampTrace TraceEtablissement[] = {
    {"Nom = '%s';", MNomEtablissement, LNomEtablissement},
    {"RangEtablissement = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(Et(a).RangEtablissement); }},
    {"Adresse = '%s';", MAdresse, LAdresse},
    {"GenreEtablissement = %d;", MGenre, 4, GenreTrace::Reference, nullptr, &TableGenreEtablissement, 0},
    {"NumeroRNE = '%s';", MRNE, LRNE},
    {"CP = '%s';", MCP, LCP},
    {"Ville = '%s';", MVille, LVille},
    {"Academie = '%s';", MAcademie, LAcademie},
    {"Departement = '%s';", MDepartement, LDepartement},
    {"TelSecretariat = '%s';", MTelSecretariat, LTel},
    {"TelScolarite = '%s';", MTelScolarite, LTel},
    {"Fax = '%s';", MFax, LTel},
    {"Date Fichiers GEP = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteDateEtablissement(Et(a).DateFichiersGEP, "dd mmmm yyyy"); }},
    {"NumeroRNE STS = '%s';", MRNESTS, LRNE},
    {"Annee scolaire STS = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(Et(a).AnneeScolaireSTS); }},
    {"Statut = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteStatut(Et(a).Statut); }},
    {"Sensible = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(Et(a).Sensible != 0); }},
    {"OrigineConstruction = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteOrigine(Et(a).OrigineConstruction); }},
    {"CheminExportSolvane = '%s';", MChemin, LChemin},
};

// Every change of the table goes through here: the principal establishment's protection only guards
// its deletion.
bool ChangerEtablissement(uint8_t variante, const std::function<void(Etb&)>& changer)
{
    // The variant tells which field changed: each setter below has its own, from 0x00 for the name
    // to 0x12 for the path, so a new setter needs a number not yet taken. The closing true is what
    // lets the edit through on the protected principal establishment.
    return ModifierCourant(
        TableEtablissement, variante, [&](void* a) { changer(*static_cast<Etb*>(a)); }, true);
}

// The member and width must be those of the same field: a larger width would write over the next
// one.
bool ChangerTexteEtablissement(uint8_t variante, uint16_t membre, uint16_t largeur, std::string_view texte)
{
    return ChangerEtablissement(variante, [&](Etb& e) { PoserTexte(&e, membre, largeur, texte); });
}

// The same change on record n, the current record kept.
template <class F>
bool SurEtablissement(uint32_t etablissement, F changer)
{
    // The change runs with the numbered record current, so the setters for the current record
    // serve here unaltered.
    return AvecArticle(TableEtablissement, etablissement, changer);
}

// Protection follows the rank, not the record: give another rank to the principal establishment
// and it can be deleted like the others.
bool Protege(const void* article) { return Et(article).RangEtablissement == 0; }

// Cuts in Windows-1252, where a character is one byte, so that a UTF-8 character is not split in
// two. "1234567890" becomes "12345678", the form the table stores, which lets a number that was
// read too long still match.
std::string CouperRNE(std::string_view rne)
{
    std::string n = Utf8VersWindows1252(rne);
    if (n.size() > LRNE - 1u)
        n.resize(LRNE - 1u);
    return Windows1252VersUtf8(n);
}

// ---- Check ----

bool VerifierEtablissements(bool reparer, bool signaler)
{
    void* h = Handle(TableEtablissement);
    // A table that is not open has nothing wrong with it.
    if (!h)
        return true;
    bool resultat = true;
    XiPositionGuard garde(h);
    // The numbers are gathered before the loop starts, since a repair may delete the record being
    // looked at.
    for (uint32_t n : NumerosDansIndex(TableEtablissement, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        const auto genreValide = [h] {
            const uint32_t genre = Et(h).GenreEtablissement;
            // Kind 0 means no kind and is accepted; another number must lead to an existing kind.
            return genre == 0 || GenreEtablissementExiste(genre);
        };
        // No repair is offered: an establishment whose kind cannot be found goes, unless principal.
        if (!VerifierAvecReparation(
                reparer, signaler, "NumeroGenreEtablissement incorrect pour le Etablissement ",
                "Correction impossible pour le Etablissement ", genreValide, [] {},
                [] { return TracerCourant(TableEtablissement, 1); },
                [] { SupprimerCourant(TableEtablissement, false); }))
            resultat = false;
    }
    return resultat;
}

// ---- Merge ----

EtatTable* EtatDeBase(TNetBase* base) { return TableEtablissement.etat ? TableEtablissement.etat(base) : nullptr; }

// The RNE numbers of a base's establishments, upper-cased (the index ignores case).
std::set<std::string> RNEsDe(EtatTable* e)
{
    // An establishment without RNE adds an empty string, which counts as one element.
    // ControlerFusionEtablissements relies on it: a set holding just that string is a base with
    // establishments but no number, while an empty set is a base with no establishment read.
    std::set<std::string> rnes;
    if (!e || !e->h)
        return rnes;
    XiPositionGuard garde(e->h);
    for (uint32_t n : NumerosDansIndex(e->h, 0))
        if (XiLireArticle(e->h, n))
            rnes.insert(MajusculesLocales(LireTexte(e->h, MRNE, LRNE)));
    return rnes;
}

// The principal establishment of a base, made current there; 0 when it has none.
uint32_t PrincipalDe(EtatTable* e)
{
    if (!e || !e->h)
        return 0;
    // The work record carries the key of the seek, so its former content is lost. A caller that
    // still needs its current record must hold a position guard.
    static_cast<Etb*>(e->h)->RangEtablissement = 0;
    XiChercher(e->h, 3);
    // The number is worth reading only after an exact find; otherwise the record current in the
    // table is not a principal establishment.
    return XiResultat == 1 ? XiNumeroCourant(e->h) : 0;
}

// Gives the principal establishment of a base (current there) another RNE.
void FixerRNEPrincipal(int32_t base, EtatTable* e, const std::string& rne)
{
    // The setter writes in the current base, so the right base is chosen first, then its principal
    // establishment is made current. Without one, nothing is written.
    BaseCouranteGuard garde(base);
    if (PrincipalDe(e) != 0)
        ModifierNumeroRNEEtablissementCourant(rne);
}

// Runs once per phase. Phase 0 only checks whether the bases can be merged and notes in the
// options how their RNE numbers are to agree. The later phases first apply that choice, then copy
// the source's establishments and record, for each one placed or recognised, the translation from
// its old number to its new one.
bool FusionEtablissements(TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert)
{
    TOptionsFusion* options = OptionsFusion(transfert);
    if (transfert.PhaseCourante == 0) {
        if (transfert.PhaseDemandee != 1)
            return true;
        // The check writes its choice in the options. When the transfer has none, a local set lets
        // the check run all the same and only its verdict is kept.
        TOptionsFusion sansOptions;
        return ControlerFusionEtablissements(source, destination, options ? *options : sansOptions, nullptr);
    }
    EtatTable* es = EtatDeBase(source.Base);
    EtatTable* ed = EtatDeBase(destination.Base);
    // Without a source table there is nothing to merge, which is a success; without a destination
    // there is nowhere to write, which is a failure.
    if (!es || !es->h)
        return true;
    if (!ed || !ed->h)
        return false;
    const uint8_t etat = options ? options->Etat : 0;
    // The numbers must agree before the copy below. Once both sides have the same RNE, the
    // source's record is recognised as the destination's own instead of becoming a second
    // establishment. This choice is made when the source has a single distinct number, so its
    // first record is enough to give it.
    if (etat & EtatFusion::NumeroSourceVersDestination) {
        std::string rne;
        {
            XiPositionGuard garde(es->h);
            if (XiPremier(es->h, 0))
                rne = LireTexte(es->h, MRNE, LRNE);
        }
        FixerRNEPrincipal(transfert.Destination, ed, rne);
    }
    // The opposite case: the source has no number and takes that of the destination's principal
    // establishment. The source base itself is changed.
    if (etat & EtatFusion::NumeroDestinationVersSource) {
        std::string rne;
        {
            XiPositionGuard garde(ed->h);
            if (PrincipalDe(ed) != 0)
                rne = LireTexte(ed->h, MRNE, LRNE);
        }
        FixerRNEPrincipal(transfert.Source, es, rne);
    }
    // The destination has two numbers and the source none: the code chosen in the options says
    // which of the two the source stands for.
    if ((etat & EtatFusion::ChoisirEtablissement) && options)
        FixerRNEPrincipal(transfert.Source, es, options->CodeEtablissement);

    // AjouterCourant writes in the current base, so the destination stays current for the whole
    // copy.
    BaseCouranteGuard base(transfert.Destination);
    // Byte pointers serve twice: as table handles and as the start of the records, for the copies
    // by offset below.
    auto* hs = static_cast<uint8_t*>(es->h);
    auto* hd = static_cast<uint8_t*>(ed->h);
    XiPositionGuard gardeSource(hs);
    XiPositionGuard gardeDestination(hd);
    const uint32_t contexte = ContexteTable(TableEtablissement.nom);
    const uint32_t contexteGenre = ContexteTable(TableGenreEtablissement.nom);
    for (uint32_t n : NumerosDansIndex(hs, 0)) {
        if (!XiLireArticle(hs, n))
            continue;
        uint32_t genre = Et(hs).GenreEtablissement;
        // The kinds have to be merged before, since their translation turns the source's number
        // into the destination's. An establishment whose kind has no translation is left out and
        // gets no translation itself.
        if (genre != 0 && !AppliquerTranslation(genre, contexteGenre))
            continue;
        // Works on a copy, as the source's record must stay as read: its RNE is needed again if
        // the writing is refused.
        Etb copie = Et(hs);
        copie.GenreEtablissement = genre;
        // A position in the source's table means nothing in the destination.
        copie.Position = 0;
        bool ecrit = false;
        if (transfert.PhaseDemandee == 3 && copie.RangEtablissement == 0) {
            // Over the destination's principal establishment, which keeps its own Ident and place.
            if (PrincipalDe(ed) != 0) {
                // Taken from the destination before the whole record is overwritten; the Ident
                // kept here is what other data may already refer to.
                copie.Position = Et(hd).Position;
                copie.Ident = Et(hd).Ident;
                std::memcpy(hd, &copie, sizeof copie);
                ecrit = XiModifier(hd);
                // XiModifier writes the record directly, so the base has to be marked as modified
                // by hand.
                if (ecrit)
                    MarkCurrentBaseModified();
            }
        } else {
            std::memcpy(hd, &copie, sizeof copie);
            ecrit = AjouterCourant(TableEtablissement);
            if (ecrit) {
                // The added record is still current and is written a second time with rank 1.
                // Otherwise the source's principal establishment would bring a second rank 0 into
                // the destination.
                static_cast<Etb*>(ed->h)->RangEtablissement = 1;
                XiModifier(hd);
            }
        }
        if (!ecrit) {
            // The RNE is put back as the key because the work record may not hold it: when the
            // destination has no principal establishment, nothing was copied there. A refused
            // "12345678" is then found under the destination's own record, and the source's number
            // is translated to that one.
            std::memcpy(hd + MRNE, hs + MRNE, LRNE);
            XiChercher(hd, 4);
            // Neither written nor recognised: the establishment gets no translation.
            if (XiResultat != 1)
                continue;
        }
        // Whichever way was taken, the current record is now the one that stands for the source's:
        // overwritten, added or found.
        AjouterTranslation(contexte, n, XiNumeroCourant(hd));
    }
    return true;
}

// ---- The establishment of a base older than version 11 ----

// Such a base keeps its establishment in its settings, read before any table: it waits there, per base,
// until the table's defaults make the principal establishment from it.
struct TEtablissementAncien {
    TDescriptionEtablissement Description;
    // Kept as an Ident because the kinds are not loaded yet when the settings are read;
    // CreerEtablissementAncien turns it into a record number.
    uint32_t IdentGenre = 0;
};

// One entry per base number, so that two bases open together do not take each other's
// establishment. An entry leaves when it is used or when the base's table is declared again.
std::map<int32_t, TEtablissementAncien>& EtablissementsAnciensEnAttente()
{
    static std::map<int32_t, TEtablissementAncien> attente;
    return attente;
}

// The 1400-byte block: the description's fields one after the other, each a short text as wide as the
// record's field, the kind as its Ident; what follows byte 696 is not read.
namespace BlocAncien {
// The block has neither Ident nor rank, so the name starts at 0 and the address at 256, against 4
// and 264 in the table. Each offset is the previous one plus its width: 516 + 9 = 525 for the
// postcode, 676 + 21 = 697 for the end.
constexpr uint16_t Nom = 0, Adresse = 256, Genre = 512, RNE = 516, CP = 525, Ville = 531, Academie = 562,
                   Departement = 593, TelSecretariat = 634, TelScolarite = 655, Fax = 676, Fin = 697;
static_assert(Fin <= TailleEtablissementAncien);
} // namespace BlocAncien

void ChargerEtablissementAncienDuBloc(std::span<const uint8_t> bloc)
{
    // A block too short for the last field is ignored as a whole, so no read below goes past its
    // end.
    if (bloc.size() < BlocAncien::Fin)
        return;
    const uint8_t* o = bloc.data();
    TEtablissementAncien lu;
    TDescriptionEtablissement& d = lu.Description;
    d.Nom = LireTexte(o, BlocAncien::Nom, LNomEtablissement);
    // A block left blank describes nothing: the base gets the principal establishment of a new base.
    if (d.Nom.empty())
        return;
    d.Adresse = LireTexte(o, BlocAncien::Adresse, LAdresse);
    lu.IdentGenre = octets::GetU32(o + BlocAncien::Genre);
    d.NumeroRNE = LireTexte(o, BlocAncien::RNE, LRNE);
    d.CP = LireTexte(o, BlocAncien::CP, LCP);
    d.Ville = LireTexte(o, BlocAncien::Ville, LVille);
    d.Academie = LireTexte(o, BlocAncien::Academie, LAcademie);
    d.Departement = LireTexte(o, BlocAncien::Departement, LDepartement);
    d.TelSecretariat = LireTexte(o, BlocAncien::TelSecretariat, LTel);
    d.TelScolarite = LireTexte(o, BlocAncien::TelScolarite, LTel);
    d.Fax = LireTexte(o, BlocAncien::Fax, LTel);
    // Filed under the base being read; a second block for the same base replaces the first.
    EtablissementsAnciensEnAttente()[NumeroBaseCourante] = std::move(lu);
}

// The date of the GEP files the older base was built from, read after the block.
void ChargerDateEtablissementAncien(double date)
{
    auto it = EtablissementsAnciensEnAttente().find(NumeroBaseCourante);
    // With no block waiting, because it was blank or too short, the date is dropped.
    if (it != EtablissementsAnciensEnAttente().end())
        it->second.Description.DateFichiersGEP = date;
}

// The principal establishment of a base read from its older settings; false when it has none waiting.
bool CreerEtablissementAncien()
{
    auto it = EtablissementsAnciensEnAttente().find(NumeroBaseCourante);
    if (it == EtablissementsAnciensEnAttente().end())
        return false;
    TDescriptionEtablissement d = std::move(it->second.Description);
    // The kinds are read before the establishments; a kind the base no longer has is none.
    d.Genre = GenreEtablissementDIdent(it->second.IdentGenre);
    // The entry goes once its kind has been read, as erasing ends the iterator. It therefore
    // serves once: a later call finds nothing and the usual default applies.
    EtablissementsAnciensEnAttente().erase(it);
    return CreerEtablissementPrincipalDepuis(d);
}

// ---- After loading ----

bool ApresChargementEtablissements(TNetXi& table)
{
    const int32_t numero = NumeroDeBase(table.Base);
    // Outside a merge only base 0 is concerned, and during a merge only the others: base 1 is
    // passed over in a normal loading and handled in a merge.
    const bool concerne = (numero == 0 && !FusionEnCours) || (numero > 0 && FusionEnCours);
    if (concerne && CrochetsDesEtablissements().NomLogicielGestion) {
        // The hook receives no base, so the one just loaded is made current for it.
        BaseCouranteGuard garde(numero);
        CrochetsDesEtablissements().NomLogicielGestion();
    }
    return true;
}

void MontrerEchec(const std::string& texte, const std::string& titre)
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 0);
}

// ---- Hooks lent to the other units ----

void InstallerTransfertEtablissement()
{
    VOK_UNITE_INSCRITE();
    // The transfer code reaches the establishments through these functions, which go by record
    // number. Most of them leave the current record alone.
    TEtablissementsTransfert& t = CrochetsDuTransfert().Etablissements;
    t.DeRang = [](int32_t rang) -> uint32_t {
        void* h = Handle(TableEtablissement);
        if (!h)
            return 0;
        XiPositionGuard garde(h);
        return ChercherEtablissementDeRang(rang) ? XiNumeroCourant(h) : 0;
    };
    t.Rang = [](uint32_t n) {
        // A number without a record also gives 0, so this answer alone does not prove that an
        // establishment is the principal one.
        return SurArticle(TableEtablissement, n, int32_t(0), [](void* a) { return Et(a).RangEtablissement; });
    };
    t.FixerRang = [](uint32_t n, int32_t rang) { ModifierRangEtablissement(n, rang); };
    t.LibelleGenre = [](uint32_t n) { return LibelleGenreDeEtablissement(n); };
    t.Nom = [](uint32_t n) { return NomEtablissement(n); };
    t.Numero = [](uint32_t n) { return ChampTexteEtablissement(n); };
    t.Date = [](uint32_t n) {
        return SurArticle(TableEtablissement, n, 0.0, [](void* a) { return Et(a).DateFichiersGEP; });
    };
    t.FixerDate = [](uint32_t n, double date) { ModifierDateFichiersGEPEtablissement(n, date); };
    t.Supprimer = [](uint32_t n) {
        void* h = Handle(TableEtablissement);
        if (!h)
            return false;
        XiPositionGuard garde(h);
        // Not forced, so the principal establishment's protection holds. The record must be read
        // first, as deletion acts on the current one.
        return XiLireArticle(h, n) && SupprimerEtablissementCourant(false);
    };
    // No position is kept here: moving the table is the purpose of the call.
    t.RendreCourant = [](uint32_t n) { ChercherEtablissement(n); };
    t.OptionPremierEtablissement = [] { return OptionPremierEtablissement(); };
}

} // namespace

// Gathers what the framework needs to handle the table by itself. The key is the RNE on index 4,
// in line with IndexEtablissement, and the functions at the end plug in the protection, the origin
// for old records and the check.
const Table TableEtablissement{
    .nom = "ETABLISSEMENT",
    .module = 0x7E,
    .tailleArticle = sizeof(Etb),
    .index = IndexEtablissement,
    .dispositions = DispositionsEtablissement,
    .membreCle = MRNE,
    .largeurCle = LRNE,
    .indexCle = 4,
    .libelle = "Etablissement",
    .trace = TraceEtablissement,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour le Etablissement ",
    .passesFusion = 0b1011,
    .parDefaut = ModeDefauts::Vide,
    .defauts =
        [] {
            // Defaults are for an empty table alone, so a base that already has an establishment
            // is not given another.
            if (Nombre(TableEtablissement) != 0 || !Handle(TableEtablissement))
                return;
            // An establishment waiting from older settings comes before the blank one of a new
            // base.
            if (CreerEtablissementAncien())
                return;
            // Clearing leaves the rank at 0, which is what makes this record the principal
            // establishment.
            InitialiserEtablissementCourant();
            PoserTexte(LEtablissementCourant(), MNomEtablissement, LNomEtablissement,
                       TraduireCle("WinEtablissementNomParDefaut"));
            AjouterEtablissementCourant();
        },
    .protege = Protege,
    .apresLecture = ApresLectureEtablissement,
    .etat = EtatDe<Etb>,
    .verifier = VerifierEtablissements,
};

// Installed by other units; an empty member is skipped where it is used.
CrochetsEtablissements& CrochetsDesEtablissements()
{
    static CrochetsEtablissements crochets;
    return crochets;
}

void DeclarerTableEtablissement(TNetBase& base)
{
    // Declared again at each reading: nothing waits any longer from a base read before in this place.
    EtablissementsAnciensEnAttente().erase(NumeroDeBase(&base));
    Declarer(TableEtablissement, base);
    // Found again by name because the merge and after-loading steps are attached to this base's
    // own table, which the line above has just declared.
    TNetXi* t = base.ChercherTable(TableEtablissement.nom);
    t->SurTransfert = FusionEtablissements;
    t->SurApresLecture = ApresChargementEtablissements;
}

// Connects the table to the rest of the program: its declaration for each base, the effects of
// deleting a kind, the reading of older settings and the transfer hooks.
void InscrireTableEtablissement()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableEtablissement.nom, DeclarerTableEtablissement);
    // The establishments of a kind deleted take the kind placeholder.
    InscrireEtapeSuppression(TableGenreEtablissement, RangSuppression::GenreEtablissementEtablissements,
                             [](uint32_t genre) { ParcourirEtablissementsDeGenre(genre, RetirerGenreEtablissementCourant); });
    // Answers whether a kind is in use. The routine returns true at once, so the walk stops at the
    // first establishment of that kind.
    InscrireSondeUtilisation(TableGenreEtablissement, 1, [](uint32_t genre) {
        return ParcourirEtablissementsDeGenre(genre, [] { return true; });
    });
    CrochetsDApresChargement().OptionPremierEtablissement = [] { return int32_t(OptionPremierEtablissement()); };
    // The two go together: the block creates the waiting entry, and the date read next completes
    // it.
    CrochetsFluxInfosBase().ChargerEtablissementAncien = ChargerEtablissementAncienDuBloc;
    CrochetsFluxInfosBase().ChargerValeurEtablissementAncienne = ChargerDateEtablissementAncien;
    InstallerTransfertEtablissement();
}

void CreerEtablissementsParDefaut() { CreerParDefaut(TableEtablissement); }

// ---- Seeks and lookups ----

bool ChercherEtablissement(uint32_t etablissement) { return Chercher(TableEtablissement, etablissement); }
bool ChercherEtablissementDIdent(uint32_t ident) { return ChercherIdent(TableEtablissement, ident); }

// The work record is cleared to hold the key, so unsaved values are lost and the table moves.
// Where several establishments share the rank, the caller gets one of them.
bool ChercherEtablissementDeRang(int32_t rang)
{
    return ChercherCle<Etb>(TableEtablissement, 3, [&](Etb& e) {
        InitialiserEtablissementCourant();
        e.RangEtablissement = rang;
    });
}

bool ChercherEtablissementPrincipal() { return ChercherEtablissementDeRang(0); }

bool ChercherEtablissementParRNE(std::string_view rne)
{
    if (!LEtablissementCourant())
        return false;
    // Cleared first so that nothing but the RNE is left in the record used as key. The case does
    // not matter, as the index ignores it.
    InitialiserEtablissementCourant();
    return ChercherTexte(TableEtablissement, 4, MRNE, LRNE, CouperRNE(rne));
}

// The number of the principal establishment, 0 when there is none, with the caller's current
// record kept.
uint32_t EtablissementParDefaut()
{
    void* h = Handle(TableEtablissement);
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    return ChercherEtablissementPrincipal() ? XiNumeroCourant(h) : 0;
}

uint32_t EtablissementCourant()
{
    void* h = Handle(TableEtablissement);
    return h ? XiNumeroCourant(h) : 0;
}

// Looks at the work record as it stands. A record just cleared has rank 0 and so answers true,
// even before it is added.
bool EstEtablissementPrincipalCourant()
{
    const Etb* e = LEtablissementCourant();
    return e && e->RangEtablissement == 0;
}

// Unlike the previous test, goes by the stored record: with no current number it answers false,
// and a rank changed in the work record but not written does not count.
bool EtablissementCourantEstPrincipal()
{
    void* h = Handle(TableEtablissement);
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    XiPositionGuard garde(h);
    return XiLireArticle(h, XiNumeroCourant(h)) && Et(h).RangEtablissement == 0;
}

uint32_t IdentEtablissement(uint32_t etablissement) { return IdentDe(TableEtablissement, etablissement); }
uint32_t EtablissementDIdent(uint32_t ident) { return NumeroDIdent(TableEtablissement, ident); }
bool EtablissementExiste(uint32_t etablissement) { return Existe(TableEtablissement, etablissement); }
bool ExisteEtablissementDIdent(uint32_t ident) { return ExisteIdent(TableEtablissement, ident); }

// Both sides are cut and upper-cased alike, so the answer agrees with the index. An empty number
// finds an establishment that has none.
bool ExisteEtablissementDeRNE(std::string_view rne)
{
    const std::string cherche = MajusculesLocales(CouperRNE(rne));
    return Parcourir(TableEtablissement, 0,
                     [&] { return MajusculesLocales(LireTexte(LEtablissementCourant(), MRNE, LRNE)) == cherche; });
}

uint32_t NombreDEtablissements() { return Nombre(TableEtablissement); }
bool EstMultiEtablissement() { return NombreDEtablissements() > 1; }

uint32_t NombreEtablissementsAvecRNE()
{
    uint32_t nombre = 0;
    Parcourir(TableEtablissement, 0, [&] {
        if (LEtablissementCourant()->NumeroRNE[0] != 0)
            ++nombre;
        // False carries the walk on to the last establishment; true would end the count early.
        return false;
    });
    return nombre;
}

bool EtablissementPrincipalSansRNE()
{
    // Without a principal establishment the answer is false: there is no record whose RNE could be
    // empty.
    return SurArticle(TableEtablissement, EtablissementParDefaut(), false,
                      [](void* a) { return Et(a).NumeroRNE[0] == 0; });
}

// The origin of the principal establishment. 0 is both the value of a new base and the answer when
// there is no principal establishment.
uint8_t OptionPremierEtablissement()
{
    return SurArticle(TableEtablissement, EtablissementParDefaut(), uint8_t(0),
                      [](void* a) { return Et(a).OrigineConstruction; });
}

uint8_t OptionEtablissement(uint32_t etablissement)
{
    return SurArticle(TableEtablissement, etablissement, uint8_t(0), [](void* a) { return Et(a).OrigineConstruction; });
}

uint8_t StatutEtablissementPrincipal()
{
    return SurArticle(TableEtablissement, EtablissementParDefaut(), uint8_t(0), [](void* a) { return Et(a).Statut; });
}

bool SensibleEtablissement(uint32_t etablissement)
{
    return SurArticle(TableEtablissement, etablissement, false, [](void* a) { return Et(a).Sensible != 0; });
}

bool EstBaseGEPMonoEtablissement()
{
    if (NombreDEtablissements() != 1)
        return false;
    return ExisteEtablissementAvecDateGEP();
}

bool ExisteEtablissementAvecDateGEP()
{
    return Parcourir(TableEtablissement, 0, [] { return LEtablissementCourant()->DateFichiersGEP != 0; });
}

// Chooses who takes over from a deleted establishment. With record 4 at rank 0 and record 7 at
// rank 1, deleting 7 gives 4, and deleting 4 gives 7, the first other one in rank order. The
// answer is 0 when the deleted one was alone.
uint32_t EtablissementDeRemplacement(uint32_t supprime)
{
    const uint32_t principal = EtablissementParDefaut();
    if (principal != supprime)
        return principal;
    for (uint32_t n : NumerosDansIndex(TableEtablissement, 3))
        if (n != supprime)
            return n;
    return 0;
}

// ---- Walks ----

bool ParcourirEtablissements(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableEtablissement, index, routine);
}

bool ParcourirEtablissementsDeGenre(uint32_t genre, const std::function<bool()>& routine)
{
    // The kind is tested first, so the routine runs only on establishments of that kind, and one
    // of another kind does not stop the walk.
    return Parcourir(TableEtablissement, 0, [&] { return LEtablissementCourant()->GenreEtablissement == genre && routine(); });
}

bool ParcourirEtablissementsDeGenreCourant(const std::function<bool()>& routine)
{
    void* h = Handle(TableGenreEtablissement);
    return h && ParcourirEtablissementsDeGenre(XiNumeroCourant(h), routine);
}

// Returns false so that it can be given as it is to a walk, which then goes through all the
// records.
bool AjouterEtablissementCourantALaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = EtablissementCourant(); n != 0)
        AjouterDansListeTrieeSansDoublon(n, liste);
    return false;
}

// Also made for a walk, hence the false. The kind is not part of the keys declared for this table,
// so changing it on the way does not move the record in the rank or RNE order.
bool RetirerGenreEtablissementCourant()
{
    ModifierGenreEtablissementCourant(GenreEtablissementSansLibelle());
    return false;
}

// ---- Texts ----

namespace {
std::string TexteDeEtablissement(uint32_t etablissement, uint16_t membre, uint16_t largeur)
{
    return Texte(TableEtablissement, etablissement, membre, largeur);
}
std::string TexteCourantDe(uint16_t membre, uint16_t largeur) { return TexteCourant(TableEtablissement, membre, largeur); }

// Kind, name and, when complete, RNE: "Collège du Parc - 12345678". The separators are added even
// when a part is empty.
std::string LibelleDEtablissement(const Etb& e, bool complet)
{
    std::string texte = LibelleGenreEtablissement(e.GenreEtablissement) + " " + LireTexte(&e, MNomEtablissement, LNomEtablissement);
    if (complet)
        texte += " - " + LireTexte(&e, MRNE, LRNE);
    return texte;
}
} // namespace

std::string NomEtablissementCourant() { return TexteCourantDe(MNomEtablissement, LNomEtablissement); }
std::string NomEtablissement(uint32_t etablissement) { return TexteDeEtablissement(etablissement, MNomEtablissement, LNomEtablissement); }
std::string AdresseEtablissementCourant() { return TexteCourantDe(MAdresse, LAdresse); }
std::string ChampTexteEtablissementCourant() { return TexteCourantDe(MRNE, LRNE); }
std::string ChampTexteEtablissement(uint32_t etablissement) { return TexteDeEtablissement(etablissement, MRNE, LRNE); }
std::string CPEtablissementCourant() { return TexteCourantDe(MCP, LCP); }
std::string VilleEtablissementCourant() { return TexteCourantDe(MVille, LVille); }
std::string VilleEtablissement(uint32_t etablissement) { return TexteDeEtablissement(etablissement, MVille, LVille); }
std::string AcademieEtablissementCourant() { return TexteCourantDe(MAcademie, LAcademie); }
std::string AcademieEtablissement(uint32_t etablissement) { return TexteDeEtablissement(etablissement, MAcademie, LAcademie); }
std::string TelSecretariatEtablissementCourant() { return TexteCourantDe(MTelSecretariat, LTel); }

std::string LibelleGenreDeEtablissementCourant()
{
    const Etb* e = LEtablissementCourant();
    return e ? LibelleGenreEtablissement(e->GenreEtablissement) : std::string();
}

std::string LibelleGenreDeEtablissement(uint32_t etablissement)
{
    // Kind 0 gives an empty text here, whereas the variant for the current record asks for the
    // label of kind 0.
    const uint32_t genre = SurArticle(TableEtablissement, etablissement, uint32_t(0),
                                      [](void* a) { return Et(a).GenreEtablissement; });
    return genre ? LibelleGenreEtablissement(genre) : std::string();
}

std::string TexteDateFichiersGEPEtablissementCourant(std::string_view format)
{
    const Etb* e = LEtablissementCourant();
    return e ? TexteDateEtablissement(e->DateFichiersGEP, format) : std::string();
}

std::string TexteDateFichiersGEPEtablissement(uint32_t etablissement, std::string_view format)
{
    return SurArticle(TableEtablissement, etablissement, std::string(),
                      [&](void* a) { return TexteDateEtablissement(Et(a).DateFichiersGEP, format); });
}

std::string NumeroRNESTSEtablissementCourant() { return TexteCourantDe(MRNESTS, LRNE); }

std::string TexteAnneeScolaireSTSEtablissementCourant()
{
    const Etb* e = LEtablissementCourant();
    return e ? std::to_string(e->AnneeScolaireSTS) : std::string();
}

std::string TexteStatutEtablissementCourant()
{
    const Etb* e = LEtablissementCourant();
    return e ? TexteStatut(e->Statut) : std::string();
}

std::string TexteSensibleEtablissementCourant()
{
    const Etb* e = LEtablissementCourant();
    return TexteVraiFaux(e && e->Sensible != 0);
}

std::string TexteOrigineConstructionEtablissementCourant()
{
    const Etb* e = LEtablissementCourant();
    return e ? TexteOrigine(e->OrigineConstruction) : std::string();
}

std::string CheminExportSolvaneEtablissementCourant() { return TexteCourantDe(MChemin, LChemin); }
std::string CheminExportSolvaneEtablissement(uint32_t etablissement) { return TexteDeEtablissement(etablissement, MChemin, LChemin); }

std::string LibelleCompletEtablissementCourant()
{
    const Etb* e = LEtablissementCourant();
    return e ? LibelleDEtablissement(*e, true) : std::string();
}

std::string LibelleEtablissementCourant()
{
    const Etb* e = LEtablissementCourant();
    return e ? LibelleDEtablissement(*e, false) : std::string();
}

std::string LibelleEtablissement(uint32_t etablissement)
{
    return SurArticle(TableEtablissement, etablissement, std::string(), [](void* a) { return LibelleDEtablissement(Et(a), false); });
}

// ---- Edits ----

void InitialiserEtablissementCourant() { InitialiserCourant(TableEtablissement); }
bool AjouterEtablissementCourant() { return AjouterCourant(TableEtablissement); }

// The RNE stays empty, so the creation is refused when another establishment has none, the RNE
// index being unique. ControlerEtablissement sets its number during the creation for that reason.
bool CreerEtablissement(int32_t rang)
{
    return Creer(TableEtablissement, [&](void* a) { static_cast<Etb*>(a)->RangEtablissement = rang; });
}

bool CreerEtablissementPrincipalDepuis(const TDescriptionEtablissement& d)
{
    Etb* e = LEtablissementCourant();
    if (!e)
        return false;
    // The pointer taken above stays good, as clearing works on the same record. The rank is not
    // set afterwards: the cleared 0 is what makes it the principal establishment.
    InitialiserEtablissementCourant();
    PoserTexte(e, MNomEtablissement, LNomEtablissement, d.Nom);
    PoserTexte(e, MAdresse, LAdresse, d.Adresse);
    // A description without a kind takes the placeholder, as the establishments of a deleted kind
    // do.
    e->GenreEtablissement = d.Genre != 0 ? d.Genre : GenreEtablissementSansLibelle();
    PoserTexte(e, MRNE, LRNE, d.NumeroRNE);
    PoserTexte(e, MCP, LCP, d.CP);
    PoserTexte(e, MVille, LVille, d.Ville);
    PoserTexte(e, MAcademie, LAcademie, d.Academie);
    PoserTexte(e, MDepartement, LDepartement, d.Departement);
    PoserTexte(e, MTelSecretariat, LTel, d.TelSecretariat);
    PoserTexte(e, MTelScolarite, LTel, d.TelScolarite);
    PoserTexte(e, MFax, LTel, d.Fax);
    e->DateFichiersGEP = d.DateFichiersGEP;
    // The same rule as for the 720-byte records: a date of GEP files means that the base was built
    // from GEP.
    if (d.DateFichiersGEP > 0)
        e->OrigineConstruction = 1;
    return AjouterEtablissementCourant();
}

// With forcer at false the principal establishment stays.
bool SupprimerEtablissementCourant(bool forcer) { return SupprimerCourant(TableEtablissement, forcer); }

bool ModifierNomEtablissementCourant(std::string_view texte) { return ChangerTexteEtablissement(0x00, MNomEtablissement, LNomEtablissement, texte); }

bool ModifierRangEtablissementCourant(int32_t rang)
{
    // The rank is the key of index 3, so this edit moves the record in that order; a walk over
    // index 3 that changes ranks should gather the numbers first.
    return ChangerEtablissement(0x01, [&](Etb& e) { e.RangEtablissement = rang; });
}

bool ModifierRangEtablissement(uint32_t etablissement, int32_t rang)
{
    return SurEtablissement(etablissement, [&] { return ModifierRangEtablissementCourant(rang); });
}

bool ModifierAdresseEtablissementCourant(std::string_view texte)
{
    return ChangerTexteEtablissement(0x02, MAdresse, LAdresse, texte);
}

bool ModifierGenreEtablissementCourant(uint32_t genre)
{
    // 0 removes the kind. An unknown number is refused here because VerifierEtablissements, when
    // repairing, deletes an establishment whose kind does not exist.
    if (genre != 0 && !GenreEtablissementExiste(genre))
        return false;
    return ChangerEtablissement(0x03, [&](Etb& e) { e.GenreEtablissement = genre; });
}

bool ModifierGenreEtablissement(uint32_t etablissement, uint32_t genre)
{
    return SurEtablissement(etablissement, [&] { return ModifierGenreEtablissementCourant(genre); });
}

// The RNE is the key of the unique index, ignoring case, so a number held by another establishment
// conflicts there; the result has to be looked at.
bool ModifierNumeroRNEEtablissementCourant(std::string_view rne) { return ChangerTexteEtablissement(0x04, MRNE, LRNE, rne); }

bool ModifierNumeroRNEEtablissement(uint32_t etablissement, std::string_view rne)
{
    return SurEtablissement(etablissement, [&] { return ModifierNumeroRNEEtablissementCourant(rne); });
}

bool ModifierCPEtablissementCourant(std::string_view texte) { return ChangerTexteEtablissement(0x05, MCP, LCP, texte); }
bool ModifierVilleEtablissementCourant(std::string_view texte) { return ChangerTexteEtablissement(0x06, MVille, LVille, texte); }
bool ModifierAcademieEtablissementCourant(std::string_view texte)
{
    return ChangerTexteEtablissement(0x07, MAcademie, LAcademie, texte);
}
bool ModifierAcademieEtablissement(uint32_t etablissement, std::string_view texte)
{
    return SurEtablissement(etablissement, [&] { return ModifierAcademieEtablissementCourant(texte); });
}
bool ModifierDepartementEtablissementCourant(std::string_view texte)
{
    return ChangerTexteEtablissement(0x08, MDepartement, LDepartement, texte);
}
bool ModifierDepartementEtablissement(uint32_t etablissement, std::string_view texte)
{
    return SurEtablissement(etablissement, [&] { return ModifierDepartementEtablissementCourant(texte); });
}
bool ModifierTelSecretariatEtablissementCourant(std::string_view texte)
{
    return ChangerTexteEtablissement(0x09, MTelSecretariat, LTel, texte);
}
bool ModifierTelScolariteEtablissementCourant(std::string_view texte)
{
    return ChangerTexteEtablissement(0x0A, MTelScolarite, LTel, texte);
}
bool ModifierFaxEtablissementCourant(std::string_view texte) { return ChangerTexteEtablissement(0x0B, MFax, LTel, texte); }

bool ModifierDateFichiersGEPEtablissementCourant(double date)
{
    return ChangerEtablissement(0x0C, [&](Etb& e) { e.DateFichiersGEP = date; });
}

bool ModifierDateFichiersGEPEtablissement(uint32_t etablissement, double date)
{
    return SurEtablissement(etablissement, [&] { return ModifierDateFichiersGEPEtablissementCourant(date); });
}

bool ModifierAnneeScolaireSTSEtablissementCourant(int32_t annee)
{
    // The variants do not follow the order of the setters: the year has 0x0E and the STS number,
    // just below, 0x0D.
    return ChangerEtablissement(0x0E, [&](Etb& e) { e.AnneeScolaireSTS = annee; });
}

bool ModifierNumeroRNESTSEtablissementCourant(std::string_view rne)
{
    return ChangerTexteEtablissement(0x0D, MRNESTS, LRNE, rne);
}

bool ModifierStatutEtablissementCourant(uint8_t statut)
{
    // The value is stored as given; TexteStatut has a word for 0 and 1 only.
    return ChangerEtablissement(0x0F, [&](Etb& e) { e.Statut = statut; });
}

bool ModifierSensibleEtablissementCourant(bool sensible)
{
    return ChangerEtablissement(0x10, [&](Etb& e) { e.Sensible = sensible ? 1 : 0; });
}

bool ModifierOrigineConstructionEtablissementCourant(uint8_t origine)
{
    return ChangerEtablissement(0x11, [&](Etb& e) { e.OrigineConstruction = origine; });
}

bool ModifierOrigineConstructionEtablissement(uint32_t etablissement, uint8_t origine)
{
    return SurEtablissement(etablissement, [&] { return ModifierOrigineConstructionEtablissementCourant(origine); });
}

bool ModifierOrigineConstructionEtablissements(uint8_t origine)
{
    bool tous = true;
    Parcourir(TableEtablissement, 2, [&] {
        // The setter stands on the left so that it runs on each establishment even after one has
        // failed. The result is true only if all succeeded, and so also for an empty table.
        tous = ModifierOrigineConstructionEtablissementCourant(origine) && tous;
        return false;
    });
    return tous;
}

bool ModifierCheminExportSolvaneEtablissementCourant(std::string_view texte)
{
    return ChangerTexteEtablissement(0x12, MChemin, LChemin, texte);
}

// ---- Imports and merges ----

bool ControlerEtablissement(std::string_view rneLu, int32_t traitement, uint32_t& etablissementSortie,
                            std::string* message, uint32_t etablissement)
{
    const std::string rne = CouperRNE(rneLu);
    // Cleared first, so a refused treatment 0, 1 or 2 leaves 0. Treatments 3 to 6 put the given
    // establishment there at once, even if the user then cancels.
    etablissementSortie = 0;
    std::string texte;
    std::string titre;
    switch (traitement) {
    case 0:
        texte = "Traitement inconnu";
        break;
    case 1:
        etablissementSortie = EtablissementParDefaut();
        if (etablissementSortie != 0)
            return true;
        texte = "Impossible d'accéder à l'établissement principal";
        break;
    case 2:
        if (ExisteEtablissementDeRNE(rne)) {
            texte = TraduireCleFormat("WinEtablissementEtablissementSupplementaireDejaExistant", {rne});
            titre = TraduireCle("WinEtablissementEtablissementImportImpossible");
        } else if (NombreEtablissementsAvecRNE() > 1) {
            texte = TraduireCleFormat("WinEtablissementLimiteNombreEtablissementAtteinte", {2});
        } else if (Creer(TableEtablissement, [&](void* a) {
                       // With its RNE from the start: added without one, it would meet a principal
                       // establishment without RNE on the unique index and be refused.
                       static_cast<Etb*>(a)->RangEtablissement = 1;
                       PoserTexte(a, MRNE, LRNE, rne);
                   })) {
            // The creation leaves the new record current, which is how its number is known.
            etablissementSortie = EtablissementCourant();
            return true;
        }
        break;
    // Treatments 3 to 6 update an establishment that exists, and check that the imported RNE is
    // really its own.
    case 3:
    case 4:
    case 5:
    case 6: {
        etablissementSortie = etablissement;
        const std::string importe = MajusculesLocales(rne);
        const std::string actuel = MajusculesLocales(ChampTexteEtablissement(etablissement));
        if (importe == actuel)
            return true;
        bool autre = false;
        if (void* h = Handle(TableEtablissement)) {
            // The seek clears the work record and moves the table, so the caller's position is
            // kept around it.
            XiPositionGuard garde(h);
            autre = ChercherEtablissementParRNE(rne);
        }
        // An establishment without a number takes the imported one without a question, provided no
        // other has it.
        if (!autre && actuel.empty()) {
            ModifierNumeroRNEEtablissement(etablissement, importe);
            return true;
        }
        const std::string question =
            TraduireCleFormat("WinEtablissementMiseAJourDansAutreEtablissement", {actuel, std::string("\r\n"), importe}) +
            "\r\n\r\n" + TraduireCleFormat("WinEtablissementConfirmationEtablissement", {importe, actuel});
        // The numbers differ, or another establishment has the imported one, so the user decides.
        // OK lets the import go on but does not change the stored RNE. The question is shown even
        // when the caller passed a place for the message.
        return AfficherMessage(true, question, TraduireCle("WinEtablissementTitreControleEtablissement"), true, 0,
                               BoutonsMessage::OK | BoutonsMessage::Annuler, 1) == ResultatMessage::OK;
    }
    default:
        break;
    }
    // A caller that gives a place for the text shows it itself. The text may be empty there, for
    // an unknown treatment or a refused creation, whereas the box shown here has a general
    // sentence for that case.
    if (message)
        *message = texte;
    else
        MontrerEchec(texte.empty() ? TraduireCle("WinEtablissementControleImpossible") : texte, titre);
    return false;
}

// Accepts a merge when the result has at most two distinct RNE numbers, an empty one counting as a
// number, and notes in the options what FusionEtablissements must do first to get there.
bool ControlerFusionEtablissements(TNetXi& source, TNetXi& destination, TOptionsFusion& options,
                                   std::string* message)
{
    const std::set<std::string> s = RNEsDe(EtatDeBase(source.Base));
    const std::set<std::string> d = RNEsDe(EtatDeBase(destination.Base));
    std::string cle;
    // One number on each side, one of them empty: the two are taken as the same establishment, and
    // the number goes to the side that lacks it.
    if (d.size() == 1 && s.size() == 1) {
        if (d.begin()->empty() && !s.begin()->empty()) {
            options.Etat |= EtatFusion::NumeroSourceVersDestination;
            return true;
        }
        if (!d.begin()->empty() && s.begin()->empty()) {
            options.Etat |= EtatFusion::NumeroDestinationVersSource;
            return true;
        }
    }
    // The source has several numbers and the destination none, so nothing tells which of them the
    // destination stands for.
    if (s.size() > 1 && d.size() == 1 && d.begin()->empty()) {
        cle = "WinEtablissementFusionImpossibleEtablissementDansSourceEtAucunDansDestination";
    } else {
        std::set<std::string> reunion = d;
        reunion.insert(s.begin(), s.end());
        // With {A, B} in the destination and {B} in the source, the union has two numbers and the
        // merge can go on unaided.
        if (reunion.size() < 3)
            return true;
        // {A, B} against a source without a number makes three because of the empty string.
        // Choosing A or B for the source brings it back to two. {A, B} against {C} stays at three
        // and is refused.
        if (reunion.size() == 3 && s.size() == 1 && s.begin()->empty()) {
            options.Etat |= EtatFusion::ChoisirEtablissement;
            return true;
        }
        cle = "WinEtablissementFusionImpossibleNombreEtablissementTropGrand";
    }
    if (message)
        *message = TraduireCle(cle);
    else
        MontrerEchec(TraduireCle(cle), "");
    return false;
}

std::string TracerEtablissementCourant(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                                       bool idents)
{
    // The shared function takes the indentation last, after the two flags, not in the order of the
    // parameters here.
    return TracerCourant(TableEtablissement, champs, suffixe, recursif, idents, indentation);
}
