/*
 * Keeps the relations between teachers and levels, with a rank, a maximum number of classes and
 * two running counters. The rank orders the walks from both sides, while the pair index serves
 * searches and duplicates. Creation, the old stream reader and the check share the same tests on
 * the two links, and deleting a teacher or a level takes its relations along through the
 * registered cascades. The counters are not among the stored fields;
 * ReinitialiserCompteursRelationsProfNiveau sets them back to 0 across the table. The modifiers
 * and the deletion act on the current relation, so a search or a walk comes first.
 */
#include "forecast/tables/WinRelationProfNiveau.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace profs_niveaux {
namespace {

// In the old single stream, after the teachers' subjects.
constexpr int32_t RangAncienProfsNiveaux = 771;
// The genre byte of a teacher among the old stream's combined resources.
constexpr int32_t GenreAncienProfesseur = 0;

constexpr uint16_t CProfN = offsetof(TRelationProfNiveau, Professeur), CNiv = offsetof(TRelationProfNiveau, Niveau),
                   COrdre = offsetof(TRelationProfNiveau, Ordre),
                   CMax = offsetof(TRelationProfNiveau, NombreMaxClasses),
                   CNombre = offsetof(TRelationProfNiveau, NombreClasses);

constexpr PartieCle CleProfNiv[] = {{CProfN, 4, ComparerCardinaux}, {CNiv, 4, ComparerCardinaux}};
// Rank comes before the teacher's number, which settles ties: on one level, teacher 9 at rank 2
// and teachers 12 and 10 at rank 1 are walked as 10, 12, 9.
constexpr PartieCle CleNivOrdre[] = {
    {CNiv, 4, ComparerCardinaux}, {COrdre, 4, ComparerCardinaux}, {CProfN, 4, ComparerCardinaux}};
constexpr PartieCle CleProfOrdre[] = {
    {CProfN, 4, ComparerCardinaux}, {COrdre, 4, ComparerCardinaux}, {CNiv, 4, ComparerCardinaux}};
// Indexes are numbered from 3 in the order of this array. The table's declaration below names the
// pair index by a plain 3, so CleProfNiv must stay first or that number must change with it.
constexpr Index IndexProfNiveau[] = {{true, CleProfNiv}, {false, CleNivOrdre}, {false, CleProfOrdre}};

// The fields end at byte 20 with the maximum. NombreClasses and DureeNiveau have no entry here, so
// a stored record does not carry them, although the trace shows them. A teacher or level that
// cannot be resolved drops the record.
constexpr Champ ChampsProfNiveau[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, CProfN, 4, Conversion::Reference, &TableProfesseur, RegleReference::Abandonner},
    {8, 4, CNiv, 4, Conversion::Reference, &TableNiveau, RegleReference::Abandonner},
    {12, 4, COrdre, 4},
    {16, 4, CMax, 4},
};
constexpr Disposition DispositionsProfNiveau[] = {{TailleEnregistrementRelationProfNiveau, ChampsProfNiveau}};

std::string TexteDureeNiveau(const void* a)
{
    return TOutilDuree::DureeEnHeuresEtMinutes(TypeDuree{static_cast<const TRelationProfNiveau*>(a)->DureeNiveau});
}

constexpr ChampTrace TraceProfNiveau[] = {
    {"Professeur = %d;", CProfN, 4, GenreTrace::Reference, nullptr, &TableProfesseur, 0},
    {"Niveau = %d;", CNiv, 4, GenreTrace::Reference, nullptr, &TableNiveau, 0},
    {"Ordre = %d;", COrdre, 4, GenreTrace::Entier},
    {"NombreMaxClasses = %d;", CMax, 4, GenreTrace::Entier},
    {"NombreClasses = %d;", CNombre, 4, GenreTrace::Entier},
    {"DureeNiveau = %s;", 0, 0, GenreTrace::Texte, TexteDureeNiveau},
};

constexpr ControleReference ReferencesProfNiveau[] = {
    {CProfN, &TableProfesseur, false, "NumeroProf incorrect pour la relationProfNiveau "},
    {CNiv, &TableNiveau, false, "NumeroNiveau incorrect pour la relationProfNiveau "},
};

// A level has to exist and nothing more; the teacher's side is stricter and also asks for a name.
bool NiveauValide(uint32_t n) { return n != 0 && Existe(TableNiveau, n); }

bool ParcourirPairesN(int32_t index, uint16_t membre, uint32_t valeur, uint16_t membreAutre, const Table& autre,
                     const std::function<bool()>& action)
{
    // No starting values are given for the seek, unlike the walks of teachers' subjects: the key
    // parts here are compared in rising order, with no reversed one to start from its largest
    // value.
    return ParcourirValeurAvecLien(TableRelationProfNiveau, index, membre, valeur, membreAutre, autre, action);
}

// 0x1FF sets bits 0 to 8: number, position and Ident, then the six fields of TraceProfNiveau.
std::string TraceRelationN() { return TracerRelationProfNiveauCourante(0x1FF); }

} // namespace
} // namespace profs_niveaux

using namespace profs_niveaux;

// A pair present in the destination is matched, not added.
constinit const Table TableRelationProfNiveau =
    TablePrevision<TRelationProfNiveau, "RelationProfNiveau", "la relationProfNiveau", 0>::DecrirePaires(
        0x77, IndexProfNiveau, DispositionsProfNiveau, TraceProfNiveau, ReferencesProfNiveau, CProfN, 3,
        {.verifierCourant = VerifierRelationProfNiveauCourante});

void InscrireTableRelationProfNiveau()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module WinRelationProfNiveau.");
    InscrireDeclaration(TableRelationProfNiveau);
    InscrireLecteurAncien(RangAncienProfsNiveaux, TableRelationProfNiveau, LireRelationsProfNiveau);
    // The false answer lets the walk reach the next relation; the deletion's own result is not
    // used.
    const auto supprimer = [] { return SupprimerRelationProfNiveauCourante(), false; };
    InscrireRelationsDe(TableProfesseur, RangSuppressionProfesseur::RelationsPrevisionnelles,
                        BitUtilisationProfesseur::RelationsProfNiveau, ParcourirNiveauxDeProfesseur, supprimer);
    InscrireRelationsDe(TableNiveau, RangSuppressionNiveau::RelationsProfesseur,
                        BitUtilisationNiveau::RelationsProfesseur, ParcourirProfesseursDeNiveau, supprimer);
}

void LireRelationsProfNiveau(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The maximum is in the stream from version 8.0.0.0.1 on. The record size and the number of
    // reads both depend on this one flag, four 32-bit values with it and three without, so the two
    // cannot disagree.
    const bool avecMaximum = !VersionAnterieureA(EnteteBaseCourante(), 8, 0, 0, 0, 1);
    const uint32_t taille =
        avecMaximum ? TailleEnregistrementRelationProfNiveauAncien : TailleEnregistrementRelationProfNiveauAvant8;
    LireFluxAvant10<TRelationProfNiveau>(
        TableRelationProfNiveau, flux, nombre, ajouter, taille, [avecMaximum](TFluxAncienFormat& f, TRelationProfNiveau& r) {
            uint32_t professeur = f.Lire32();
            uint32_t niveau = f.Lire32();
            r.Ordre = f.Lire32();
            r.NombreMaxClasses = avecMaximum ? f.Lire32() : 0;
            // The kind comes from the old number and must be tested before AppliquerTranslation
            // replaces it. The existence tests come after the translations, because they look the
            // new numbers up in the current tables.
            if (GenreRessourceAncienne(professeur) != GenreAncienProfesseur ||
                !AppliquerTranslation(professeur, ContexteRessourcesAnciennes) || !ProfesseurNommeExiste(professeur) ||
                !TraduireReference(niveau, TableNiveau) || !NiveauValide(niveau))
                return false;
            r.Professeur = professeur;
            r.Niveau = niveau;
            return true;
        });
}

bool AjouterRelationProfNiveau(uint32_t professeur, uint32_t niveau, uint32_t ordre)
{
    // The pair must be new, but the rank is not checked: two relations may share one, since the
    // indexes by rank end with the other link's number.
    return ProfesseurNommeExiste(professeur) && NiveauValide(niveau) &&
           CreerPaire(TableRelationProfNiveau, CProfN, professeur, CNiv, niveau,
                      [ordre](void* a) { static_cast<TRelationProfNiveau*>(a)->Ordre = ordre; });
}

bool SupprimerRelationProfNiveauCourante(bool sansConfirmation)
{
    return SupprimerCourant(TableRelationProfNiveau, sansConfirmation);
}

// Teacher first, as in AjouterRelationProfNiveau; the searches for AHE and subject relations take
// the teacher last.
bool ChercherRelationProfNiveau(uint32_t professeur, uint32_t niveau)
{
    return ChercherPaire(TableRelationProfNiveau, IndexRelationProfNiveau::ProfesseurNiveau, CProfN, professeur, CNiv,
                         niveau);
}

// Ordre is in the keys of both walks, by level and by teacher, so the change can move the current
// relation in either of them.
bool ModifierOrdreRelationProfNiveau(uint32_t ordre)
{
    return ModifierCourant(TableRelationProfNiveau, 5,
                           [ordre](void* a) { static_cast<TRelationProfNiveau*>(a)->Ordre = ordre; });
}

// The maximum is in no key: the relation keeps its place in the walks. The value is stored as
// given, without comparing it with NombreClasses.
bool ModifierNombreMaxClassesRelationProfNiveau(uint32_t nombre)
{
    return ModifierCourant(TableRelationProfNiveau, 6,
                           [nombre](void* a) { static_cast<TRelationProfNiveau*>(a)->NombreMaxClasses = nombre; });
}

void ReinitialiserCompteursRelationsProfNiveau()
{
    Parcourir(TableRelationProfNiveau, 0, [] {
        TRelationProfNiveau* r = RelationProfNiveauCourante();
        r->NombreClasses = 0;
        r->DureeNiveau = 0;
        // The zeroes are written straight into the current record, and this call is what passes
        // them to the table. Neither counter is in a key, so the walk's order is not disturbed,
        // and the false that follows carries it on to the next relation.
        XiModifier(r);
        return false;
    });
}

std::string DureeNiveauEnTexte()
{
    const TRelationProfNiveau* r = RelationProfNiveauCourante();
    // With no current record the text is empty, so callers need not test for one first.
    return r ? TexteDureeNiveau(r) : std::string();
}

bool ParcourirProfesseursDeNiveau(uint32_t niveau, const std::function<bool()>& action)
{
    // This walk follows the teachers' rank on the level, while ParcourirNiveauxDeProfesseur
    // follows the levels' rank for the teacher; both read the same Ordre member.
    return ParcourirPairesN(IndexRelationProfNiveau::NiveauOrdre, CNiv, niveau, CProfN, TableProfesseur, action);
}

bool ParcourirProfesseursDeNiveauCourant(const std::function<bool()>& action)
{
    return DepuisLeCourant(TableNiveau, ParcourirProfesseursDeNiveau, action);
}

bool ParcourirNiveauxDeProfesseur(uint32_t professeur, const std::function<bool()>& action)
{
    return ParcourirPairesN(IndexRelationProfNiveau::ProfesseurOrdre, CProfN, professeur, CNiv, TableNiveau, action);
}

bool ParcourirNiveauxDeProfesseurCourant(const std::function<bool()>& action)
{
    return DepuisLeCourant(TableProfesseur, ParcourirNiveauxDeProfesseur, action);
}

bool VerifierRelationProfNiveauCourante(bool reparer, bool signaler)
{
    // The conditions stand in the order of ReferencesProfNiveau, teacher then level. The repair
    // handed over deletes the relation, with the confirmation argument left at its default.
    return VerifierReferences<TRelationProfNiveau>(
        TableRelationProfNiveau, reparer, signaler, TraceRelationN, [] { SupprimerRelationProfNiveauCourante(); },
        {[](const TRelationProfNiveau& r) { return ProfesseurNommeExiste(r.Professeur); },
         [](const TRelationProfNiveau& r) { return NiveauValide(r.Niveau); }});
}

bool VerifierRelationsProfNiveau(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationProfNiveau, VerifierRelationProfNiveauCourante, reparer, signaler);
}

std::string TracerRelationProfNiveauCourante(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                             bool idents, bool recursif)
{
    // The last three arguments are passed in another order than they are received; their types
    // convert into one another without a warning being required.
    return TracerCourant(TableRelationProfNiveau, champs, suffixe, recursif, idents, indentation);
}
