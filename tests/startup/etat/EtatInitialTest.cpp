/*
 * Checks what the table units and their program-wide values answer before a base is opened, then
 * that a second start-up call leaves them alone. One static list pairs the address of each table
 * with an optional lambda for values kept outside it; the first test walks that list and asks the
 * same questions of every row. The second test snapshots the registered cascades, changes one
 * flag, calls the start-up again and compares. Both tests work on the real process-wide state, so
 * what one changes it must put back for the other.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRelationClasseSessionRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Disponibilites.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Eleves.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Niveaux.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsGroupeMatiere.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Responsables.h"
#include "model/records/Salles.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEquipePedagogique.h"
#include "model/records/WinLieu.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPays.h"
#include "model/records/WinRelationCoursRessource.h"
#include "startup/UnitesDuNoyau.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// This program holds nothing but these tests: no base has been created or opened when they run.
namespace {

// A table unit and what it answers before any base: its last uses (when it keeps them) and the values
// it keeps for the whole program.
struct UniteAuDemarrage {
    // Not owned: this is the address of the program's own table object, so the checks see its live
    // state.
    const cadre::Table* table;
    // Empty in rows that give nullptr. Calling an empty std::function throws, so test it before
    // the call.
    std::function<bool()> valeursDeDepart; // true when the program-wide values hold their start value
};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new table unit is covered only once a row is added here.
const std::vector<UniteAuDemarrage>& Unites()
{
    static const std::vector<UniteAuDemarrage> unites = {
        {&TableRelationMatiereEleve, nullptr},
        {&TableRelationGroupeMatiere, nullptr},
        {&TableEtablissementVS, nullptr},
        {&TableFonctionProf, nullptr},
        {&TableRelationProfPole, nullptr},
        {&TablePoleDisciplinaire, [] { return PoleCourant() == 0; }},
        {&TableRegime, nullptr},
        {&TableRegimeSortie, nullptr},
        {&TableGenreEtablissement, nullptr},
        {&TableVille, nullptr},
        {&TableResponsable, nullptr},
        {&TableSalle, nullptr},
        {&TableRelationSalles, [] { return !ParcoursGroupeDeSallesEnCours; }},
        {&TableRelationRessourceEleve, nullptr},
        {&TableRelationPartiesDeClasse, nullptr},
        {&TableRelationGroupeComposante, nullptr},
        {&TableRelationCoursRessource, nullptr},
        {&TableDisponibilite, nullptr},
        {&TableMatiere, [] { return UtilisationMatiere() == 0; }},
        {&TableNiveau, [] { return DerniereUtilisationNiveau() == 0; }},
        {&TablePays, [] { return UtilisationPays() == 0; }},
        {&TableLieu, [] { return UtilisationLieu() == 0; }},
        {&TableGrade, nullptr},
        {&TableNatureSupport, nullptr},
        {&TableModaliteService, nullptr},
        {&TableModaliteAffectation, nullptr},
        {&TableInfosProfesseur, nullptr},
        {&TableEleve, nullptr},
        // No meeting session current, no meeting calculator made before its first use.
        {&TableSessionRencontre, [] { return SessionRencontreCourante() == 0 && !CalculateurRencontresExiste(); }},
        {&TableRelationClasseSessionRencontre, nullptr},
        {&TableDisponibiliteRencontre, nullptr},
        {&TableRelationSessionRencontreProfSalle, nullptr},
        {&TableRencontre, nullptr},
        {&TableRelationRencontreResponsable, nullptr},
    };
    return unites;
}

TEST(EtatInitial, BeforeTheFirstBaseNoUnitHasATableAndEveryValueHoldsItsStart)
{
    // An assertion rather than an expectation: with a base already current, the checks below would
    // lose their meaning, so the test stops here.
    ASSERT_EQ(BaseCourante(), nullptr);
    for (const UniteAuDemarrage& u : Unites()) {
        // The expectations are identical for all rows, so the table's name in the trace is what
        // tells which unit failed.
        SCOPED_TRACE(u.table->nom);
        for (int32_t numero = 0; numero < NombreBasesOuvertes; ++numero) {
            const cadre::EtatTable* etat = u.table->etat(BasesOuvertes()[size_t(numero)].get());
            EXPECT_EQ(etat, nullptr) << numero;
        }
        // Unlike the etat call above, these two name no base, so they check what the table answers
        // on its own.
        EXPECT_EQ(cadre::Handle(*u.table), nullptr);
        EXPECT_EQ(cadre::DernieresUtilisationsEtendues(*u.table), 0u);
        // Rows without a lambda have only their table checked.
        if (u.valeursDeDepart) {
            EXPECT_TRUE(u.valeursDeDepart());
        }
    }
    // Count and pointer are checked separately, because a zero count alone would not show that no
    // element block is held.
    EXPECT_EQ(EquipePedagogiqueCourante().Nombre, 0u);
    EXPECT_EQ(EquipePedagogiqueCourante().Elements, nullptr);
    // Covers kinds 0 to 7 with resource number 1. The cast to int matters for the message: a
    // uint8_t would be streamed as a character.
    for (uint8_t genre = 0; genre < 8; ++genre)
        EXPECT_FALSE(RessourceMarquee(genre, 1)) << int(genre);
}

// The start-up is run once: a second call registers nothing twice and keeps what changed since.
TEST(EtatInitial, StartingTwiceChangesNothing)
{
    // Held by value, so the last comparison is made against a snapshot and not against the live
    // list itself.
    const std::vector<std::string> cascades = cadre::CascadesInscrites();
    // True is the opposite of the start value, so a second start-up that reset the flag would
    // show.
    ParcoursGroupeDeSallesEnCours = true;
    InscrireUnitesDuNoyau();
    EXPECT_TRUE(ParcoursGroupeDeSallesEnCours);
    // Puts back the value the first test expects. The check above is an EXPECT, so this line is
    // reached even when it fails.
    ParcoursGroupeDeSallesEnCours = false;
    // Vector equality covers length and order: a cascade registered twice would make the list
    // longer and fail here.
    EXPECT_EQ(cadre::CascadesInscrites(), cascades);
}

} // namespace
