// Feeds arbitrary bytes to the readers of the teachers' subjects, levels and incompatible colleagues: the first
// byte chooses the table and the version, either the records of the base file in that version's layout
// (references as Idents) or a block of the older single stream with a count read from the bytes; then the
// relations are walked, dumped, checked with repair, and every relation left must name real records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "datafile/BaseCourante.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/tables/WinRelationProfNiveau.h"
#include "forecast/tables/WinRelationProfsIncompatibles.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"
#include "startup/UnitesDuNoyau.h"

namespace {

// Both arrays are indexed by the same choix, so they must keep the same order and length: swapping
// entries in one alone would pair a table's records with another table's older reader.
const cadre::Table* const Tables[] = {&TableRelationProfMatiere, &TableRelationProfNiveau,
                                      &TableRelationProfsIncompatibles};
void (*const LecteursAnciens[])(TFluxAncienFormat&, uint32_t, bool) = {
    LireRelationsProfMatiere, LireRelationsProfNiveau, LireRelationsProfsIncompatibles};

// Unlike assert, this stays active when NDEBUG is defined, and the abort ends the process so that
// the fuzzer keeps the input.
void Exiger(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static initialiser registers the units once per process, however many inputs are run;
    // the comma expression only gives the call a value to store.
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size == 0)
        return 0;
    // The two low bits of the first byte pick the version and the remaining bits, modulo 3, the
    // table. For example 0x06 gives index 2, version 10, and 6 >> 2 = 1, the teachers' levels.
    // Versions 7 and 9 take the older stream below, 10 and 13 the record path.
    constexpr uint16_t Versions[] = {7, 9, 10, 13};
    const size_t choix = (data[0] >> 2) % 3;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    // Set after the program's own version has been filled in, which would otherwise overwrite the
    // choice.
    EnteteBaseCourante().Majeure = Versions[data[0] & 3];
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    DetruireTranslations();
    InitialiserTranslations();
    // Old numbers 1 to 3 are mapped to the new records. Each translation is added right after its
    // creation because it takes the number of the table's current record.
    for (uint32_t i = 0; i < 3; ++i) {
        CreerProfesseur("P" + std::to_string(i), "");
        AjouterTranslation(ContexteRessourcesAnciennes, i + 1, XiNumeroCourant(cadre::Handle(TableProfesseur)));
        std::array<uint8_t, TailleRessourceAncienne> ancienne{};
        // The third old resource carries another kind than the first two, although its number also
        // translates to a teacher.
        ancienne[RessourceAncienne::Genre] = uint8_t(i == 2 ? 2 : 0);
        AjouterRessourceAncienne(ancienne);
        CreerMatiere("M" + std::to_string(i), "Matière " + std::to_string(i));
        AjouterTranslation(ContexteTable(TableMatiere.nom), i + 1, XiNumeroCourant(cadre::Handle(TableMatiere)));
        CreerNiveau("N" + std::to_string(i));
        AjouterTranslation(ContexteTable(TableNiveau.nom), i + 1, XiNumeroCourant(cadre::Handle(TableNiveau)));
    }
    // Old number 4 leads to the nameless teacher, so a relation can name it and the final checks
    // have something to catch.
    AjouterTranslation(ContexteRessourcesAnciennes, 4, ProfesseurSansNom());
    const std::span<const uint8_t> octets(data + 1, size - 1);
    try {
        if (EnteteBaseCourante().Majeure < 10) {
            // The count takes two bytes; shorter input skips the reader and goes on with empty
            // relations.
            if (octets.size() >= 2) {
                TFluxAncienFormat flux(octets);
                const uint32_t nombre = flux.Lire16();
                LecteursAnciens[choix](flux, nombre, true);
            }
        } else {
            TNetXi* t = BaseCourante()->ChercherTable(Tables[choix]->nom);
            void* h = t->Handle();
            const size_t taille = t->TailleDeclaree;
            // Only whole records are read and a shorter tail is ignored: with 12-byte records, 30
            // bytes give two.
            for (size_t p = 0; p + taille <= octets.size(); p += taille) {
                std::memcpy(t->TamponES(), octets.data() + p, taille);
                // The order matters: a record is added only if its reader accepts it, and the
                // after-read step, where the table has one, runs only once the record was added.
                if (t->SurLireArticle(t->TamponES(), h, uint32_t(p + 16), 1) && XiAjouter(h) &&
                    t->SurApresLectureArticle)
                    t->SurApresLectureArticle(t->TamponES(), h, uint32_t(p + 16), 0);
            }
        }
    } catch (const EReadVokError&) {
        // Refused with the program's own error: what was read so far is checked all the same.
        ErreurChargement() = false;
    }

    // These walks come before the repair, so they meet the relations just as they were read.
    for (uint32_t p = 1; p <= 4; ++p) {
        ProfesseurAIncompatibilite(p);
        ParcourirProfsIncompatiblesDuProfesseur(p, [] {
            TracerRelationProfsIncompatiblesCourante(0xFF, "", 0, true, true);
            return false;
        }, true);
    }
    for (uint32_t p = 1; p <= 4; ++p) {
        // The comma discards the dump's text and makes the callback return false.
        ParcourirMatieresDeProfesseur(p, [] { return TracerRelationProfMatiereCourante(0xFF, "", 0, true, true), false; });
        ParcourirNiveauxDeProfesseur(p, [] { return TracerRelationProfNiveauCourante(0x1FF, "", 0, true, true), false; });
    }
    ReinitialiserCompteursRelationsProfNiveau();
    // The repairs must precede the walks below, whose conditions are only required of repaired
    // tables.
    VerifierRelationsProfMatiere(true, false);
    VerifierRelationsProfNiveau(true, false);
    VerifierRelationsProfsIncompatibles(true, false);

    // After the repair every pair names two teachers, never the nameless one.
    cadre::Parcourir(TableRelationProfsIncompatibles, 0, [] {
        const TRelationProfsIncompatibles* r = RelationProfsIncompatiblesCourante();
        for (uint32_t p : {r->Professeur1, r->Professeur2})
            Exiger(cadre::Existe(TableProfesseur, p) && p != ProfesseurSansNom());
        return false;
    });
    cadre::Parcourir(TableRelationProfMatiere, 0, [] {
        const TRelationProfMatiere* r = RelationProfMatiereCourante();
        // The nameless subject is a real record, so existence alone would let it through; it is
        // excluded separately.
        Exiger(ProfesseurNommeExiste(r->Professeur) && cadre::Existe(TableMatiere, r->Matiere) &&
               r->Matiere != MatiereSansNom());
        return false;
    });
    cadre::Parcourir(TableRelationProfNiveau, 0, [] {
        const TRelationProfNiveau* r = RelationProfNiveauCourante();
        Exiger(ProfesseurNommeExiste(r->Professeur) && cadre::Existe(TableNiveau, r->Niveau));
        return false;
    });
    BaseCourante()->DetruireTables();
    return 0;
}
