/*
 * Keeps the table of absence reasons: its stored layouts, its lookups and changes, its default
 * records and its check. The descriptor TableMotifAbsence ties these together, handing the local
 * hooks to the shared table code, and nearly every public routine is a thin call on that
 * descriptor. Routines ending in Courant work on the record the table currently holds, so a search
 * or an addition comes before them. Two values live outside the base, for the whole process: the
 * labels of the last defaults created, which decide whether a reason may be renamed or deleted
 * unforced, and the last usage answer.
 */
#include "absences/WinMotifAbsence.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

using namespace cadre;

namespace motifs_absence {
namespace {

// The structure is packed, so these offsets have no gaps: colour at 8, status at 12, label at 13,
// DEP status at 39, for 40 bytes in all. Layouts, index and trace all address the record through
// them, so a field moved in the structure moves everywhere at once.
constexpr uint16_t MCouleur = offsetof(TMotifAbsence, CouleurMotif), MStatut = offsetof(TMotifAbsence, StatutMotif),
                   MLibelle = offsetof(TMotifAbsence, Libelle), MStatutDEP = offsetof(TMotifAbsence, StatutDEP);
constexpr uint16_t LLibelle = sizeof(TMotifAbsence::Libelle);

constexpr PartieCle CleLibelle[] = {{MLibelle, LLibelle, ComparerChainesCourtes}};
constexpr Index IndexMotif[] = {{true, CleLibelle}};

// Offsets in the stored record, which begins at the Ident: Position exists only in memory, hence
// 36 bytes stored against 40. These fields end at byte 34, and byte 35 is left unread.
constexpr Champ ChampsAvant13[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MCouleur, 4},
    {8, 1, MStatut, 1},
    {9, 26, MLibelle, LLibelle, Conversion::Texte},
};
// The same record with byte 35 now holding the DEP status. It took the one free byte, so the
// stored size did not change.
constexpr Champ ChampsCourants[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MCouleur, 4},
    {8, 1, MStatut, 1},
    {9, 26, MLibelle, LLibelle, Conversion::Texte},
    {35, 1, MStatutDEP, 1},
};
// Both layouts are 36 bytes long, so size alone cannot tell them apart.
constexpr Disposition DispositionsMotif[] = {
    {TailleEnregistrementMotifAbsence, ChampsAvant13, {13, 0, 1, 0}, 3},
    {TailleEnregistrementMotifAbsence, ChampsCourants},
};
// The stream of bases before 10.0.1: no Ident, the colour first, one byte of padding at the end.
constexpr Champ ChampsFlux[] = {
    {0, 4, MCouleur, 4},
    {4, 1, MStatut, 1},
    {5, 26, MLibelle, LLibelle, Conversion::Texte},
};
// ApresLectureMotif recognises this layout by its address, so a copy of it, even with equal
// contents, would not trigger the label conversion.
constexpr Disposition DispositionFlux{TailleEnregistrementMotifAbsenceFlux, ChampsFlux};

const TMotifAbsence& M(const void* a) { return *static_cast<const TMotifAbsence*>(a); }

std::string TexteStatut(uint8_t statut)
{
    switch (statut) {
    case StatutMotifAdministratif: return "Administratif";
    case StatutMotifPersonnel: return "Personnel";
    default: return "??";
    }
}

std::string TexteStatutDEP(uint8_t statut)
{
    switch (statut) {
    case 0: return "Aucun";
    case 1: return "FormationContinue";
    case 2: return "Système éducatif";
    case 3: return "Raison individuelle";
    default: return "??";
    }
}

// The order here fixes the bit numbers of the trace masks: number, position and Ident take bits 0
// to 2, so these entries are bits 3 to 6. Inserting one in the middle would shift the masks
// callers pass.
constexpr ChampTrace TraceMotif[] = {
    {"CouleurMotif = %8X;", MCouleur, 4, GenreTrace::Entier},
    {"StatutMotif = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteStatut(M(a).StatutMotif); }},
    {"StatutDEP = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteStatutDEP(M(a).StatutDEP); }},
    {"Libelle = '%s';", MLibelle, LLibelle},
};

// Written by DefautsMotifs and read by EstMotifParDefaut. It belongs to the process, not to a
// base, and holds ten empty strings until defaults are created in this run.
std::array<std::string, NombreMotifsParDefaut>& LibellesParDefaut()
{
    static std::array<std::string, NombreMotifsParDefaut> libelles;
    return libelles;
}

uint32_t& DerniereUsage()
{
    static uint32_t usage = 0;
    return usage;
}

// The label's stored bytes (Windows-1252), its length byte bounded to the field.
std::string_view OctetsLibelle(const void* a) { return OctetsTexte(a, MLibelle, LLibelle); }

// Each leading blank or tab of a label of the old stream becomes one "_" in front.
bool ApresLectureMotif(void* article, const Disposition& lue)
{
    if (&lue != &DispositionFlux)
        return true;
    auto* champ = static_cast<uint8_t*>(article) + MLibelle;
    // The first byte is the length, so characters start at 1. A stored length of 200 is taken as
    // 25, which keeps the loop inside the field. It stops at the first other character: "  Grippe"
    // becomes "__Grippe", while blanks inside a label stay.
    const size_t longueur = std::min<size_t>(champ[0], LLibelle - 1u);
    for (size_t i = 1; i <= longueur && (champ[i] == ' ' || champ[i] == '\t'); ++i)
        champ[i] = '_';
    return true;
}

// A merge in mode 3 brings the source's DEP category to the reason it matched.
void ApresFusionMotif(const void* source, void* destination, const TypeTransfertBases& transfert)
{
    if (transfert.PhaseDemandee != 3 || M(destination).StatutDEP == M(source).StatutDEP)
        return;
    static_cast<TMotifAbsence*>(destination)->StatutDEP = M(source).StatutDEP;
    // Reached only when the category really changed, so matching reasons cost no write.
    XiModifier(destination);
}

bool VerifierMotifCourant(bool reparer, bool signaler)
{
    auto* m = Article<TMotifAbsence>(TableMotifAbsence);
    if (!m)
        return true;
    // A repaired fault still answers false, as the frame's checks do.
    const bool sain = m->CouleurMotif <= 0x00FFFFFFu && m->StatutMotif <= StatutMotifPersonnel &&
                      m->StatutDEP <= StatutDEPMaximum;
    const std::string impossible = TableMotifAbsence.correctionImpossible;
    // Bits 0 and 6: the record's number and its label.
    auto tracer = [] { return DecrireMotifAbsence(0b1000001); };
    auto supprimer = [] { SupprimerCourant(TableMotifAbsence, true); };
    // Turns a field change into a complete repair: apply it, then write the record. The returned
    // function holds its own copies of the pointer and the change, because it runs after this call
    // has ended.
    auto remettre = [m](auto changer) {
        return [m, changer] {
            changer(*m);
            XiModifier(m);
        };
    };
    // A colour is valid when its high byte is zero. 0x01FF0000 is replaced by 0, not masked to
    // 0x00FF0000.
    const bool couleur = VerifierAvecReparation(
        reparer, signaler, "CouleurMotif incorrect pour le motif d'absence ", impossible,
        [m] { return m->CouleurMotif <= 0x00FFFFFFu; }, remettre([](TMotifAbsence& r) { r.CouleurMotif = 0; }), tracer,
        supprimer);
    // The step before may have deleted the record, so it is read again by number before the next
    // field is judged. If it is gone, the check ends with false.
    if (!XiLireArticle(m, XiNumeroCourant(m)))
        return false;
    const bool statut = VerifierAvecReparation(
        reparer, signaler, "StatutMotif incorrect pour le motif d'absence ", impossible,
        [m] { return m->StatutMotif <= StatutMotifPersonnel; },
        remettre([](TMotifAbsence& r) { r.StatutMotif = StatutMotifAdministratif; }), tracer, supprimer);
    if (!XiLireArticle(m, XiNumeroCourant(m)))
        return false;
    const bool dep = VerifierAvecReparation(
        reparer, signaler, "StatutDEP incorrect pour le motif d'absence ", impossible,
        [m] { return m->StatutDEP <= StatutDEPMaximum; }, remettre([](TMotifAbsence& r) { r.StatutDEP = 0; }),
        tracer, supprimer);
    return sain && couleur && statut && dep;
}

// Fills the same working record ten times. InitialiserCourant must come first in each turn, or
// fields not set here, such as the DEP status, would carry over from the previous reason.
void DefautsMotifs()
{
    struct Defaut {
        const char* cle;
        uint8_t statut;
        uint32_t couleur;
    };
    // Colours are 0x00BBGGRR: 0x000080FF is red FF, green 80, blue 00, an orange. The first five
    // reasons are personal, the last five administrative.
    static constexpr Defaut defauts[NombreMotifsParDefaut] = {
        {"WinEtatMotifsAbsence01", 1, 0x0000FFFF}, {"WinEtatMotifsAbsence02", 1, 0x000000FF},
        {"WinEtatMotifsAbsence03", 1, 0x00FF8080}, {"WinEtatMotifsAbsence04", 1, 0x00FF0000},
        {"WinEtatMotifsAbsence05", 1, 0x0040FF00}, {"WinEtatMotifsAbsence06", 0, 0x00FF80FF},
        {"WinEtatMotifsAbsence07", 0, 0x00FFFF00}, {"WinEtatMotifsAbsence08", 0, 0x00808040},
        {"WinEtatMotifsAbsence09", 0, 0x000080FF}, {"WinEtatMotifsAbsence10", 0, 0x00008080},
    };
    auto* h = Article<TMotifAbsence>(TableMotifAbsence);
    for (size_t i = 0; i < NombreMotifsParDefaut; ++i) {
        const Defaut& d = defauts[i];
        InitialiserCourant(TableMotifAbsence);
        h->CouleurMotif = d.couleur;
        h->StatutMotif = d.statut;
        // The label comes from the dictionary, so its text depends on the translation in use. That
        // is why the result is remembered instead of compared with a fixed list.
        PoserTexte(h, MLibelle, LLibelle, TraduireCle(d.cle));
        // The label as stored (cut to 25 characters), byte for byte.
        LibellesParDefaut()[i] = std::string(OctetsLibelle(h));
        AjouterCourant(TableMotifAbsence);
    }
}

} // namespace
} // namespace motifs_absence

using namespace motifs_absence;

const Table TableMotifAbsence{
    .nom = "MOTIFABSENCE",
    .module = 0x0A,
    .tailleArticle = sizeof(TMotifAbsence),
    .index = IndexMotif,
    .dispositions = DispositionsMotif,
    // Merges take the destination's reason of the same label.
    .membreCle = MLibelle,
    .largeurCle = LLibelle,
    .libelle = "MotifAbsence",
    .trace = TraceMotif,
    .correctionImpossible = "Correction impossible pour le motif d'absence ",
    .parDefaut = ModeDefauts::Vide,
    .defauts = DefautsMotifs,
    .apresLecture = ApresLectureMotif,
    .apresFusion = ApresFusionMotif,
    .etat = EtatDe<TMotifAbsence>,
    .verifierCourant = VerifierMotifCourant,
};

void DeclarerTableMotifAbsence(TNetBase& base) { Declarer(TableMotifAbsence, base); }

void InscrireTableMotifAbsence()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableMotifAbsence);
}

// ---- Lookups ----------------------------------------------------------------------------------------

bool ChercherMotifAbsenceDIdent(uint32_t ident) { return ChercherIdent(TableMotifAbsence, ident); }
uint32_t MotifAbsenceDIdent(uint32_t ident) { return NumeroDIdent(TableMotifAbsence, ident); }
uint32_t IdentMotifAbsence(uint32_t motif) { return IdentDe(TableMotifAbsence, motif); }
bool ExisteMotifAbsence(uint32_t motif) { return Existe(TableMotifAbsence, motif); }
bool ChercherMotifAbsenceDeLibelle(std::string_view libelle)
{
    return ChercherTexte(TableMotifAbsence, 3, MLibelle, LLibelle, libelle);
}
uint32_t NombreMotifsAbsence() { return Nombre(TableMotifAbsence); }

std::string LibelleMotifAbsence(uint32_t motif) { return Texte(TableMotifAbsence, motif, MLibelle, LLibelle); }
std::string LibelleMotifAbsenceCourant() { return TexteCourant(TableMotifAbsence, MLibelle, LLibelle); }

// 0 is also black, a valid colour; a caller that must tell it from a missing record asks
// ExisteMotifAbsence.
uint32_t CouleurMotifAbsence(uint32_t motif)
{
    return SurArticle(TableMotifAbsence, motif, uint32_t{0}, [](void* a) { return M(a).CouleurMotif; });
}
uint32_t CouleurMotifAbsenceCourant()
{
    auto* h = Article<TMotifAbsence>(TableMotifAbsence);
    // The working record can exist without holding a stored one; its number is then 0.
    return h && XiNumeroCourant(h) != 0 ? h->CouleurMotif : 0;
}
uint8_t StatutMotifAbsence(uint32_t motif)
{
    return SurArticle(TableMotifAbsence, motif, uint8_t{0}, [](void* a) { return M(a).StatutMotif; });
}
uint8_t StatutDEPMotifAbsence(uint32_t motif)
{
    return SurArticle(TableMotifAbsence, motif, uint8_t{0}, [](void* a) { return M(a).StatutDEP; });
}
std::string TexteStatutMotif(uint32_t motif)
{
    return SurArticle(TableMotifAbsence, motif, std::string("??"), [](void* a) { return TexteStatut(M(a).StatutMotif); });
}
std::string TexteStatutMotifCourant()
{
    auto* h = Article<TMotifAbsence>(TableMotifAbsence);
    return h && XiNumeroCourant(h) != 0 ? TexteStatut(h->StatutMotif) : "??";
}
std::string TexteStatutDEPCourant()
{
    auto* h = Article<TMotifAbsence>(TableMotifAbsence);
    return h && XiNumeroCourant(h) != 0 ? TexteStatutDEP(h->StatutDEP) : "??";
}

// ---- Changes --------------------------------------------------------------------------------------

bool AjouterMotifAbsence(uint32_t couleur, uint8_t statut, std::string_view libelle)
{
    return Creer(TableMotifAbsence, [&](void* a) {
        auto* m = static_cast<TMotifAbsence*>(a);
        m->CouleurMotif = couleur;
        m->StatutMotif = statut;
        PoserTexte(a, MLibelle, LLibelle, libelle);
    });
}

bool ModifierCouleurMotifAbsenceCourant(uint32_t couleur)
{
    return ModifierCourant(TableMotifAbsence, 0, [&](void* a) { static_cast<TMotifAbsence*>(a)->CouleurMotif = couleur; });
}

bool ModifierStatutMotifAbsenceCourant(uint8_t statut)
{
    return ModifierCourant(TableMotifAbsence, 1, [&](void* a) { static_cast<TMotifAbsence*>(a)->StatutMotif = statut; });
}

bool ModifierStatutDEPMotifAbsenceCourant(uint8_t statut)
{
    return ModifierCourant(TableMotifAbsence, 2, [&](void* a) { static_cast<TMotifAbsence*>(a)->StatutDEP = statut; });
}

bool ModifierLibelleMotifAbsenceCourant(std::string_view libelle)
{
    // A default reason is recognised by its label alone, so renaming it would make it lose that
    // standing.
    if (EstMotifParDefaut())
        return false;
    return ModifierCourant(TableMotifAbsence, 3, [&](void* a) { PoserTexte(a, MLibelle, LLibelle, libelle); });
}

bool SupprimerMotifAbsenceCourant(bool forcer)
{
    // Forcing lifts only this refusal; the deletion below is the same in both cases.
    if (!forcer && EstMotifParDefaut())
        return false;
    // No protection of the frame: its forced deletion refuses a record still used, where the absences
    // of the reason are deleted by the step the absences table registers.
    return SupprimerCourant(TableMotifAbsence, true);
}

// ---- Defaults and uses ------------------------------------------------------------------------------

void CreerMotifsAbsenceParDefaut() { CreerParDefaut(TableMotifAbsence); }

std::array<std::string, NombreMotifsParDefaut>& LibellesMotifsParDefaut() { return LibellesParDefaut(); }

bool EstMotifParDefaut()
{
    auto* h = Article<TMotifAbsence>(TableMotifAbsence);
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const std::string_view libelle = OctetsLibelle(h);
    if (libelle.empty())
        return false;
    // An exact byte comparison, stricter than the label index: a label differing only in case is
    // not a default one. Empty entries are skipped because they mean no defaults were created yet.
    for (const std::string& defaut : LibellesParDefaut())
        if (!defaut.empty() && defaut == libelle)
            return true;
    return false;
}

// Answers only the bits asked for. A default reason that has absences gives 1 for a request of 1,
// and 3 for a request of 3. Each call replaces the kept answer, including calls made through
// MotifAbsenceProtege.
uint32_t UsageMotifAbsence(uint32_t drapeaux)
{
    uint32_t usage = 0;
    if ((drapeaux & UtilisationMotif::ParDefaut) && EstMotifParDefaut())
        usage |= UtilisationMotif::ParDefaut;
    if (drapeaux & UtilisationMotif::Absences)
        usage |= UtilisationsCourant(TableMotifAbsence, UtilisationMotif::Absences);
    DerniereUsage() = usage;
    return usage;
}

uint32_t DerniereUsageMotifAbsence() { return DerniereUsage(); }

bool MotifAbsenceProtege() { return UsageMotifAbsence(UtilisationMotif::ParDefaut | UtilisationMotif::Absences) != 0; }

// ---- Older stream, check, dump ----------------------------------------------------------------------

void LireMotifsAbsenceAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool conserver)
{
    // The base's own version selects the record size, 32 or 36 bytes. A wrong choice would shift
    // the reading by 4 bytes per record, 40 after ten, and spoil what follows in the stream.
    const bool ancien = VersionAnterieureA(EnteteBaseCourante(), 10, 0, 1, 0, 3);
    LireBlocAncienFormat(TableMotifAbsence, flux, nombre, conserver,
                         ancien ? DispositionFlux : DispositionCourante(TableMotifAbsence));
}

bool VerifierTableMotifAbsence(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableMotifAbsence, VerifierMotifCourant, reparer, signaler);
}

// Each bit of the mask selects one field: 0b1001000 prints the colour (bit 3) and the label (bit
// 6).
std::string DecrireMotifAbsence(uint64_t champs, const std::string& suffixe, int32_t retrait)
{
    return TracerCourant(TableMotifAbsence, champs, suffixe, false, false, retrait);
}

std::string DecrireMotifAbsenceDe(uint32_t motif, uint64_t champs, const std::string& suffixe, int32_t retrait)
{
    return Tracer(TableMotifAbsence, motif, champs, suffixe, false, false, retrait);
}
