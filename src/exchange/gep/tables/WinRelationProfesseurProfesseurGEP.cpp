/*
 * Keeps the links between the base's teachers and GEP teachers, each with the individual number it
 * was made under. Creation refuses a repeated pair but not a second teacher for the same GEP
 * teacher; that rule is applied by the merge filter, which leaves such a link out, and by the
 * verification, which can repair it. Searches and walks work on the table's current record, so
 * code that needs values across another search or count copies them first. Links from an old
 * single stream hold ranks until RecalerProfesseursGEPDesRelations turns them into record numbers.
 */
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesLiens.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Professeurs.h"
#include "model/records/WinEtablissement.h"

#include <cstddef>
#include <vector>

using namespace cadre;

namespace {

// This key holds the GEP teacher alone, not the pair, so that a link can be found without knowing
// its teacher.
constexpr PartieCle CleProfesseurGEP[] = {{VOK_MEMBRE(TRelationProfesseurProfesseurGEP, ProfesseurGEP), 4, ComparerCardinaux}};
// These numbers follow the order of IndexRelationProfesseurProfesseur, counted from 3; moving an
// entry there means changing them here.
constexpr int32_t IndexProfesseurGEPRelationProfesseurProfesseurGEP = 3, IndexProfesseur = 4;
constexpr BoutDeLien BoutsProfesseurProfesseur[] = {
    {VOK_MEMBRE(TRelationProfesseurProfesseurGEP, Professeur), &TableProfesseur, IndexProfesseur},
    {VOK_MEMBRE(TRelationProfesseurProfesseurGEP, ProfesseurGEP), &TableProfesseurGEP, IndexProfesseurGEPRelationProfesseurProfesseurGEP}};
using LiensProfesseurProfesseur =
    AccesLiens<TRelationProfesseurProfesseurGEP, TableRelationProfesseurProfesseurGEP, BoutsProfesseurProfesseur>;
// The false on the first index lets several links share a GEP teacher, a state the verification
// has to be able to meet and count. The pair index keeps the same two records from being linked
// twice.
constexpr Index IndexRelationProfesseurProfesseur[] = {{false, CleProfesseurGEP},
                                                       {true, LiensProfesseurProfesseur::ClePremier}};

// The number starts at 12, after the pair, and ends at 12 + 11 = 23, inside the 24 of the
// disposition.
constexpr Champ NumeroRelationProfesseurProfesseurGEP[] = {
    {12, 11, VOK_TEXTE(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP)}};
constexpr auto Champs24RelationProfesseurProfesseurGEP =
    JoindreChamps(LiensProfesseurProfesseur::ChampsPaire, NumeroRelationProfesseurProfesseurGEP);
constexpr Disposition DispositionsRelationProfesseurProfesseur[] = {{24, Champs24RelationProfesseurProfesseurGEP}};

using MiroirProfesseurProfesseur = MiroirGEP<TRelationProfesseurProfesseurGEP, "RelationProfesseurProfesseurGEP", "la">;

// The order counts: these entries are the trace's fields 3, 4 and 5, after the three common ones,
// so inserting one would renumber those that follow. Each reference has two callbacks, one for the
// short identification and one that traces the linked record at the given indentation.
constexpr ChampTrace TraceRelationProfesseurProfesseur[] = {
    {"Professeur = %d;", VOK_MEMBRE(TRelationProfesseurProfesseurGEP, Professeur), 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t n) { return IdentDe(TableProfesseur, n); },
     [](uint32_t n, int32_t indentation) { return Tracer(TableProfesseur, n, 0, "", false, false, indentation); }},
    {"ProfesseurGEP = %d;", VOK_MEMBRE(TRelationProfesseurProfesseurGEP, ProfesseurGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentProfesseurGEP,
     [](uint32_t n, int32_t indentation) { return TracerProfesseurGEP(n, 0, "", indentation); }},
    {"NumeroIndividuGEP = %s;", VOK_MEMBRE(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP), VOK_LARGEUR(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP)},
};

// A GEP teacher linked elsewhere in the destination keeps its link: the source's is left out.
bool PreparerFusionRelationProfesseurProfesseur(void* article, const TypeTransfertBases&)
{
    // The article is the destination's work record, which the count walks over.
    const TRelationProfesseurProfesseurGEP prepare = *static_cast<const TRelationProfesseurProfesseurGEP*>(article);
    // The count ignores which teacher the existing link leads to: with 0 links the source's goes
    // in, with 1 or more it is left out.
    const bool libre = NombreRelationsDuProfesseurGEP(prepare.ProfesseurGEP) == 0;
    *static_cast<TRelationProfesseurProfesseurGEP*>(article) = prepare;
    // The article has been put back before the answer is given, for an accepted link and a refused
    // one alike.
    return libre;
}

// Gives 0 when the record cannot be reached, so a caller that must tell a missing GEP teacher from
// one without establishment has to test for existence first.
uint32_t EtablissementDuProfesseurGEP(uint32_t professeurGEP)
{
    return SurArticle(TableProfesseurGEP, professeurGEP, 0u,
                      [](void* h) { return uint32_t(static_cast<const TProfesseurGEP*>(h)->Etablissement); });
}

// Two individual numbers compared as the table's texts are, case ignored.
bool MemeNumero(const uint8_t* a, std::string_view b)
{
    // The free text is first put in the stored form, at the field's own width, so that both sides
    // of the comparison have the same layout and the same cut.
    uint8_t autre[VOK_LARGEUR(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP)];
    PoserTexte(autre, 0, VOK_LARGEUR(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP), b);
    return ComparerChainesCourtes(a, autre, VOK_LARGEUR(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP)) == 0;
}

// Does not check that a stored link is current; the caller does that.
bool SupprimerSansTest() { return SupprimerCourant(TableRelationProfesseurProfesseurGEP, true); }

} // namespace

// Merges take the destination's link of the same pair.
constinit const Table TableRelationProfesseurProfesseurGEP = MiroirProfesseurProfesseur::Decrire(
    0x84, IndexRelationProfesseurProfesseur, DispositionsRelationProfesseurProfesseur, TraceRelationProfesseurProfesseur,
    {
        .indexCle = IndexProfesseur,
        // The merge translates both ends; the checks are the unit's own (VerifierRelationProfesseurProfesseurGEP).
        .references = LiensProfesseurProfesseur::References,
        .preparerFusion = PreparerFusionRelationProfesseurProfesseur,
        .verifierCourant = VerifierRelationProfesseurProfesseurGEP,
    });

void InscrireTableRelationProfesseurProfesseurGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationProfesseurProfesseurGEP);
    InscrireRetraitLiens(TableRelationProfesseurProfesseurGEP, IndexProfesseur, VOK_MEMBRE(TRelationProfesseurProfesseurGEP, Professeur), TableProfesseur,
                             RangSuppressionProfesseur::ServicesGEP);
    // A GEP teacher deleted with an empty text keeps its links with the base's teachers.
    InscrireEtapeSuppression(TableProfesseurGEP, RangSuppressionProfesseurGEP::RelationsProfesseurs,
                             [](uint32_t professeurGEP) {
                                 // Asked at each deletion, since the answer depends on how the GEP
                                 // teacher is being deleted.
                                 if (AvecRelationsEnSuppression())
                                     RetirerLiens(TableRelationProfesseurProfesseurGEP,
                                                    IndexProfesseurGEPRelationProfesseurProfesseurGEP, VOK_MEMBRE(TRelationProfesseurProfesseurGEP, ProfesseurGEP),
                                                    professeurGEP);
                             });
    // Teachers read from older bases name their GEP teacher; from an old single stream it is still
    // a rank there, which RecalerProfesseursGEPDesRelations turns into a record.
    CrochetsDesProfesseurs().LierProfesseurAProfesseurGEP = [](uint32_t professeur, uint32_t professeurGEP,
                                                               const std::string& numero) {
        // A link being read may still hold a rank, which the live-record test of the ordinary
        // creation could not judge, so it is added by the entry for links as read.
        LiensProfesseurProfesseur::AjouterLienLu(professeur, professeurGEP, [&](TRelationProfesseurProfesseurGEP& r) {
            PoserTexte(&r, VOK_MEMBRE(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP), VOK_LARGEUR(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP), numero);
        });
    };
}

bool CreerRelationProfesseurProfesseurGEP(uint32_t professeur, uint32_t professeurGEP, std::string_view numero)
{
    return LiensProfesseurProfesseur::CreerLien(professeur, professeurGEP, [&](TRelationProfesseurProfesseurGEP& r) {
        PoserTexte(&r, VOK_MEMBRE(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP), VOK_LARGEUR(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP), numero);
    });
}

// The argument is ignored. With no stored link current, the record number is 0 and the answer is
// false without a deletion being tried.
bool SupprimerRelationProfesseurProfesseurGEPCourante(bool)
{
    TRelationProfesseurProfesseurGEP* r = AccesRelationProfesseurProfesseurGEP::Courant();
    return r && XiNumeroCourant(r) != 0 && SupprimerSansTest();
}

// Finds a link by its GEP teacher alone and leaves it current. The key is built in the table's
// work record, so whatever was current before is lost even when the search fails.
bool ChercherRelationDuProfesseurGEP(uint32_t professeurGEP)
{
    TRelationProfesseurProfesseurGEP* r = AccesRelationProfesseurProfesseurGEP::Courant();
    if (!r)
        return false;
    // The record is reset before the key is set; the other way round, the reset would wipe the
    // key.
    AccesRelationProfesseurProfesseurGEP::Initialiser();
    r->ProfesseurGEP = professeurGEP;
    XiChercher(r, IndexProfesseurGEPRelationProfesseurProfesseurGEP);
    // The GEP teacher found is compared too, so a search that stops on a neighbouring key counts
    // as a failure.
    return XiResultat > 0 && r->ProfesseurGEP == professeurGEP;
}

bool ChercherRelationProfesseurProfesseurGEP(uint32_t professeur, uint32_t professeurGEP)
{
    return LiensProfesseurProfesseur::ChercherLien(professeur, professeurGEP);
}

uint32_t ProfesseurGEPDuProfesseur(uint32_t professeur, uint32_t etablissement)
{
    uint32_t trouve = 0;
    PourChaqueProfesseurGEPDuProfesseur(professeur, [&] {
        // The walk makes the GEP teacher itself current as well as the link, so its establishment
        // can be read directly here.
        auto* p = Article<TProfesseurGEP>(TableProfesseurGEP);
        if (p->Etablissement != etablissement)
            return false;
        trouve = XiNumeroCourant(p);
        return true;
    });
    return trouve;
}

// The lookup yields only the GEP teacher's number; the second search is what makes the link
// current for the caller.
bool ProfesseurLieAuProfesseurGEPDEtablissement(uint32_t professeur, uint32_t etablissement)
{
    const uint32_t professeurGEP = ProfesseurGEPDuProfesseur(professeur, etablissement);
    return professeurGEP != 0 && ChercherRelationProfesseurProfesseurGEP(professeur, professeurGEP);
}

uint32_t ProfesseurDuProfesseurGEP(uint32_t professeurGEP)
{
    // The body returns at its first turn, so the loop only takes the first teacher if there is
    // one; an empty list falls through to the placeholder.
    for (uint32_t professeur : LiensProfesseurProfesseur::PremiersDe(LiensProfesseurProfesseur::LiensDuSecond(professeurGEP)))
        return professeur;
    return ProfesseurSansNom();
}

// Walks the links for those bearing the number. Suppose several establishments, and a number
// linked to teacher 7 through a GEP teacher of establishment 2, then to teacher 9 through one of
// establishment 1. Asked for establishment 1 and teacher 7, the first link does not count and the
// walk goes on; the second does, and the answer is true.
bool NumeroIndividuGEPDejaUtilise(std::string_view numero, uint32_t etablissement, uint32_t professeur)
{
    const bool plusieurs = NombreDEtablissements() > 1;
    bool utilise = false;
    Parcourir(TableRelationProfesseurProfesseurGEP, 0, [&] {
        const TRelationProfesseurProfesseurGEP& r = *AccesRelationProfesseurProfesseurGEP::Courant();
        // The number asked for is cut to 11 - 1 = 10 characters, as stored numbers are; otherwise
        // a longer one could never equal the link made from it.
        if (!MemeNumero(r.NumeroIndividuGEP, numero.substr(0, VOK_LARGEUR(TRelationProfesseurProfesseurGEP, NumeroIndividuGEP) - 1)))
            return false;
        // With a single establishment the first link bearing the number settles the answer and
        // ends the walk, even when it belongs to the teacher asked about.
        if (!plusieurs) {
            utilise = r.Professeur != professeur;
            return true;
        }
        // A GEP teacher that is gone has no establishment to compare, so its link is judged on the
        // teacher alone and still holds the number.
        const bool compte = AccesProfesseurGEP::Existe(r.ProfesseurGEP)
                                ? EtablissementDuProfesseurGEP(r.ProfesseurGEP) == etablissement &&
                                      r.Professeur != professeur
                                : r.Professeur != professeur;
        utilise = compte;
        return compte;
    });
    return utilise;
}

uint32_t NombreRelationsDuProfesseurGEP(uint32_t professeurGEP)
{
    return uint32_t(LiensProfesseurProfesseur::LiensDuSecond(professeurGEP).size());
}

// Teacher 0 means no reference: the answer is false and the routine is not called.
bool PourChaqueRelationDuProfesseur(uint32_t professeur, const std::function<bool()>& routine)
{
    return professeur != 0 && LiensProfesseurProfesseur::ParcourirLiensDuPremier(professeur, routine);
}

bool PourChaqueRelationDuProfesseurGEP(uint32_t professeurGEP, const std::function<bool()>& routine)
{
    return professeurGEP != 0 && LiensProfesseurProfesseur::ParcourirLiensDuSecond(professeurGEP, routine);
}

bool PourChaqueProfesseurGEPDuProfesseur(uint32_t professeur, const std::function<bool()>& routine)
{
    return LiensProfesseurProfesseur::ParcourirSecondsDuPremier(professeur, routine);
}

void RecalerProfesseursGEPDesRelations()
{
    TraduireApresFluxAncien(TableRelationProfesseurProfesseurGEP, [](void* h) {
        auto& r = *static_cast<TRelationProfesseurProfesseurGEP*>(h);
        // Left with none, the link would only be dropped at the next load, after counting as a
        // use of its number until then.
        const uint32_t professeurGEP = ReferenceTraduite(r.ProfesseurGEP, TableProfesseurGEP.nom);
        // A translation of 0 means that the rank has no record, so the link is deleted rather than
        // kept without a GEP teacher.
        if (professeurGEP == 0) {
            XiSupprimer(h);
            return;
        }
        r.ProfesseurGEP = professeurGEP;
        XiModifier(h);
    });
}

// Runs three tests on the current link. The first two name no repair of their own and rely on the
// deletion passed at the end; the third brings its own, because the link to remove may be another
// one than the current.
bool VerifierRelationProfesseurProfesseurGEP(bool reparer, bool signaler)
{
    const auto tests = [](TRelationProfesseurProfesseurGEP& r) {
        const char* impossible = TableRelationProfesseurProfesseurGEP.correctionImpossible;
        // Copied out of the record because counting and repairing go over this same table and can
        // change what r refers to.
        const uint32_t professeurGEP = r.ProfesseurGEP;
        return std::to_array<TestArticle>({
            {MiroirProfesseurProfesseur::Incorrect<"NumeroProfesseur">, impossible,
             [&r] { return ProfesseurExiste(r.Professeur); }},
            {MiroirProfesseurProfesseur::Incorrect<"NumeroProfesseurGEP">, impossible,
             [&r] { return AccesProfesseurGEP::Existe(r.ProfesseurGEP); }},
            {"NumeroProfesseurGEP r\xC3\xA9" "f\xC3\xA9" "renc\xC3\xA9 plusieurs fois pour la "
             "relationProfesseurProfesseurGEP ",
             impossible, [professeurGEP] { return NombreRelationsDuProfesseurGEP(professeurGEP) <= 1; },
             // The links made under another number than the GEP teacher's own go; those made under it stay.
             [professeurGEP] {
                 // If the GEP teacher's own number is "100" and its links were made under "100"
                 // and "205", the second is deleted. Links that all bear "100" all stay, and if
                 // none bears it, all go.
                 const std::string propre = NumeroIndividuProfesseurGEP(professeurGEP);
                 // The loop goes by link number, not by the current record, which the reads and
                 // deletions inside it move. A link that cannot be read gives false and is left in
                 // place.
                 for (uint32_t n : LiensProfesseurProfesseur::LiensDuSecond(professeurGEP))
                     if (SurArticle(TableRelationProfesseurProfesseurGEP, n, false, [&](void* h) {
                             return !MemeNumero(static_cast<const TRelationProfesseurProfesseurGEP*>(h)->NumeroIndividuGEP,
                                                propre);
                         }))
                         Supprimer(TableRelationProfesseurProfesseurGEP, n, true);
             }},
        });
    };
    // This last callback deletes the link by number and serves the tests that carry no repair of
    // their own, those for a missing teacher or GEP teacher.
    return AccesRelationProfesseurProfesseurGEP::VerifierLeCourant(
        reparer, signaler, tests, [](uint32_t numero) { Supprimer(TableRelationProfesseurProfesseurGEP, numero, true); });
}
