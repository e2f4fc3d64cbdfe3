/*
 * Checks the records that link a teacher to a level, with a priority, a maximum number of classes
 * and two counters that exist only in memory. The tests position a relation by a search or an
 * addition, change it through the pointer to the current record and store it with XiModifier. The
 * priority orders the walks from both ends. The file layout leaves the counters out, the older
 * streams differ by version, and a merge carries the priority and the maximum along with the
 * translated references.
 */
#include "forecast/tables/WinRelationProfNiveau.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace test_profs_niveaux {

// Adds two levels to the common school. Two teachers and two levels give four possible pairs,
// enough to cross the references in the merge.
class RelationsProfNiveauTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        sixieme = Niveau("SIXIEME");
        cinquieme = Niveau("CINQUIEME");
    }
    // The new level is current after its creation, so its number must be read before anything else
    // moves that table.
    static uint32_t Niveau(const std::string& libelle)
    {
        EXPECT_TRUE(CreerNiveau(libelle));
        return XiNumeroCourant(cadre::Handle(TableNiveau));
    }
    // Builds a zero-filled buffer of taille bytes with 32-bit values at the given byte offsets; an
    // offset + 4 beyond taille would write outside it.
    static std::vector<uint8_t> Mots(std::initializer_list<std::pair<size_t, uint32_t>> mots, size_t taille)
    {
        std::vector<uint8_t> o(taille, 0);
        for (auto [position, valeur] : mots)
            octets::PutU32(&o[position], valeur);
        return o;
    }

    uint32_t sixieme = 0, cinquieme = 0;
    vok::test::MessagesEnregistres messages;
};

// The third argument is the priority. It plays no part in what makes a pair unique, so adding the
// same pair with another priority is refused.
TEST_F(RelationsProfNiveauTest, AddsRefuseThePlaceholderAndAPairTwiceAndWalkByPriority)
{
    EXPECT_FALSE(AjouterRelationProfNiveau(ProfesseurSansNom(), sixieme, 1));
    EXPECT_FALSE(AjouterRelationProfNiveau(prof1, 999, 1));
    ASSERT_TRUE(AjouterRelationProfNiveau(prof1, sixieme, 2));
    EXPECT_FALSE(AjouterRelationProfNiveau(prof1, sixieme, 1));
    // The second level gets the smaller priority, so the walk must give cinquieme before sixieme,
    // the reverse of their creation.
    ASSERT_TRUE(AjouterRelationProfNiveau(prof1, cinquieme, 1));
    ASSERT_TRUE(AjouterRelationProfNiveau(prof2, sixieme, 1));
    EXPECT_EQ(NombreRelationsProfNiveau(), 3u);

    std::vector<uint32_t> niveaux, profs;
    ParcourirNiveauxDeProfesseur(prof1, [&] { return niveaux.push_back(XiNumeroCourant(cadre::Handle(TableNiveau))), false; });
    EXPECT_EQ(niveaux, (std::vector<uint32_t>{cinquieme, sixieme}));
    ParcourirProfesseursDeNiveau(sixieme, [&] { return profs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur))), false; });
    // On the level's side the priority also decides: prof2 with 1 comes before prof1 with 2,
    // although he was added later.
    EXPECT_EQ(profs, (std::vector<uint32_t>{prof2, prof1}));
}

TEST_F(RelationsProfNiveauTest, TheAllocationsCountersAreZeroedAndNeverStored)
{
    ASSERT_TRUE(AjouterRelationProfNiveau(prof1, sixieme, 3));
    ASSERT_TRUE(AjouterRelationProfNiveau(prof2, cinquieme, 1));
    for (uint32_t p : {prof1, prof2}) {
        // The teacher comes first in this search, in the same order as in the addition.
        ASSERT_TRUE(ChercherRelationProfNiveau(p, p == prof1 ? sixieme : cinquieme));
        TRelationProfNiveau* r = RelationProfNiveauCourante();
        r->NombreMaxClasses = 4;
        r->NombreClasses = 2;
        // One and a half hours as a fraction of a day, 0.0625.
        r->DureeNiveau = 1.5 / 24;
        ASSERT_TRUE(XiModifier(r));
    }
    ASSERT_TRUE(ChercherRelationProfNiveau(prof1, sixieme));
    // Position 0 means that the text starts with "1", the whole hours of the duration; the rest of
    // the format is left open.
    EXPECT_EQ(DureeNiveauEnTexte().find("1"), 0u) << DureeNiveauEnTexte();

    // Stored: Ident, teacher, level, priority and maximum, the counters nowhere.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // Five words make up the whole record of 20 bytes: 1, teacher, level, priority 3 and maximum
    // 4. The 2 classes and the 1.5 hours set above have no place in it.
    const std::vector<uint8_t> attendu =
        Mots({{0, 1}, {4, IdentProfesseur(prof1)}, {8, cadre::IdentDe(TableNiveau, sixieme)}, {12, 3}, {16, 4}}, 20);
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    // The reset goes over the whole table and clears both counters, but the maximum is a setting
    // and must keep its 4.
    ReinitialiserCompteursRelationsProfNiveau();
    cadre::Parcourir(TableRelationProfNiveau, 0, [] {
        const TRelationProfNiveau* r = RelationProfNiveauCourante();
        // The unary plus turns the field into a plain value, so that the macro takes no reference
        // to it.
        EXPECT_EQ(+r->NombreClasses, 0u);
        EXPECT_EQ(+r->DureeNiveau, 0.0);
        EXPECT_EQ(+r->NombreMaxClasses, 4u);
        // Returning false continues the walk, so both relations are examined.
        return false;
    });

    RecreerToutesLesTables();
    // The image was built while the counters still held 2 and 1.5 hours. The zeros found after the
    // load therefore come from the stored format and not from the reset above.
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(ChercherRelationProfNiveau(prof1, sixieme));
    EXPECT_EQ(+RelationProfNiveauCourante()->Ordre, 3u);
    EXPECT_EQ(+RelationProfNiveauCourante()->NombreMaxClasses, 4u);
    EXPECT_EQ(+RelationProfNiveauCourante()->NombreClasses, 0u);
    EXPECT_EQ(+RelationProfNiveauCourante()->DureeNiveau, 0.0);
}

// Two versions are read with the same content, apart from the maximum, which the older one does
// not have.
TEST_F(RelationsProfNiveauTest, OldStreamsTakeTheMaximumFromVersionEightAndOnlyTeachers)
{
    DetruireTranslations();
    InitialiserTranslations();
    std::array<uint8_t, TailleRessourceAncienne> ancienne{};
    ancienne[RessourceAncienne::Genre] = 0;
    ASSERT_TRUE(AjouterRessourceAncienne(ancienne)); // rank 1: a teacher
    ancienne[RessourceAncienne::Genre] = 2;
    ASSERT_TRUE(AjouterRessourceAncienne(ancienne)); // rank 2: a class
    AjouterTranslation(ContexteRessourcesAnciennes, 1, prof1);
    AjouterTranslation(ContexteRessourcesAnciennes, 2, prof2); // a class rank translated: still left out
    AjouterTranslation(ContexteTable("NIVEAU"), 1, sixieme);
    // One case per format: the version, the size of a record in bytes and the maximum expected
    // after the read.
    struct Cas {
        uint16_t version;
        size_t taille;
        uint32_t maximum;
    };
    // Version 7 has records of 12 bytes, so the maximum stays 0. Version 9 adds a fourth word,
    // which gives 6.
    for (const Cas& c : {Cas{7, 12, 0}, Cas{9, 16, 6}}) {
        // The relation left by the previous case is removed; otherwise the same pair would already
        // be there when the next stream is read.
        cadre::Parcourir(TableRelationProfNiveau, 0, [] { return SupprimerRelationProfNiveauCourante(), false; });
        EnteteBaseCourante().Majeure = c.version;
        // The words are the teacher's rank among the old resources, the level's rank and the
        // priority, here 1, 1 and 2.
        std::vector<uint8_t> flux = Mots({{0, 1}, {4, 1}, {8, 2}}, c.taille);
        if (c.taille == 16)
            octets::PutU32(&flux[12], 6);
        // Rank 2 is the class. Its translation to prof2 would give a valid pair, so only the kind
        // of the old resource can exclude it.
        const std::vector<uint8_t> classe = Mots({{0, 2}, {4, 1}, {8, 1}}, c.taille);
        flux.insert(flux.end(), classe.begin(), classe.end());
        TFluxAncienFormat lecture(flux);
        LireRelationsProfNiveau(lecture, 2, true);
        // A wrong record size for the version would show here, as bytes left over or as a read
        // past the end.
        EXPECT_EQ(lecture.Reste(), 0u) << c.version;
        ASSERT_EQ(NombreRelationsProfNiveau(), 1u) << c.version;
        ASSERT_TRUE(ChercherRelationProfNiveau(prof1, sixieme)) << c.version;
        EXPECT_EQ(+RelationProfNiveauCourante()->Ordre, 2u) << c.version;
        EXPECT_EQ(+RelationProfNiveauCourante()->NombreMaxClasses, c.maximum) << c.version;
    }
    RecreerToutesLesTables();
    // The version is set again after the tables are recreated, so the reader surely works with
    // records of 16 bytes.
    EnteteBaseCourante().Majeure = 9;
    // One whole record and 4 bytes of the next: a count of two can't be satisfied and must throw,
    // with no relation left behind.
    const std::vector<uint8_t> court(20, 0);
    TFluxAncienFormat trop(court);
    EXPECT_THROW(LireRelationsProfNiveau(trop, 2, true), EReadVokError);
    EXPECT_EQ(NombreRelationsProfNiveau(), 0u);
}

TEST_F(RelationsProfNiveauTest, DeletionsAndChecks)
{
    ASSERT_TRUE(AjouterRelationProfNiveau(prof1, sixieme, 1));
    ASSERT_TRUE(AjouterRelationProfNiveau(prof1, cinquieme, 1));
    ASSERT_TRUE(AjouterRelationProfNiveau(prof2, cinquieme, 1));
    // The use bit is read on the current level, so the search comes first; the deletion below acts
    // on the same current record.
    ASSERT_TRUE(cadre::Chercher(TableNiveau, sixieme));
    EXPECT_TRUE(cadre::UtilisationsCourant(TableNiveau, 1u << BitUtilisationNiveau::RelationsProfesseur));
    ASSERT_TRUE(SupprimerNiveauCourant(true));
    // sixieme takes its one relation, which leaves two on cinquieme. The deletion of prof1 then
    // leaves the one of prof2.
    EXPECT_EQ(NombreRelationsProfNiveau(), 2u);
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof1));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    EXPECT_EQ(NombreRelationsProfNiveau(), 1u);

    // The pointer is taken before the search, so this relies on the search filling the place that
    // r already points to.
    TRelationProfNiveau* r = RelationProfNiveauCourante();
    ASSERT_TRUE(ChercherRelationProfNiveau(prof2, cinquieme));
    // No level has this number and an addition would refuse it, hence the direct write followed by
    // XiModifier.
    r->Niveau = 999;
    ASSERT_TRUE(XiModifier(r));
    messages.Effacer();
    EXPECT_FALSE(VerifierRelationsProfNiveau(false, true));
    // Without correction the fault gives one message and the record is kept for the next check.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("NumeroNiveau incorrect pour la relationProfNiveau RelationProfNiveau :"));
    messages.Effacer();
    EXPECT_FALSE(VerifierRelationsProfNiveau(true, true));
    // With correction a second message says that the reference can't be repaired. The record is
    // then deleted, and the result is still false.
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Contient("Correction impossible pour la relationProfNiveau "));
    EXPECT_EQ(NombreRelationsProfNiveau(), 0u);
}

// Teachers and levels go through the merge's translations with the priority and maximum; a pair already
// here is matched, a record whose level is left untranslated dropped.
TEST_F(RelationsProfNiveauTest, AMergeTranslatesTeachersAndLevelsAndMatchesPairsThere)
{
    // The source holds (prof1, sixieme) with priority 3 and a maximum of 2, (prof2, cinquieme)
    // with 1 and (prof2, sixieme) with 4. The distinct priorities tell later where each record
    // ended up.
    ASSERT_TRUE(AjouterRelationProfNiveau(prof1, sixieme, 3));
    ASSERT_TRUE(ChercherRelationProfNiveau(prof1, sixieme));
    RelationProfNiveauCourante()->NombreMaxClasses = 2;
    ASSERT_TRUE(XiModifier(RelationProfNiveauCourante()));
    ASSERT_TRUE(AjouterRelationProfNiveau(prof2, cinquieme, 1));
    ASSERT_TRUE(AjouterRelationProfNiveau(prof2, sixieme, 4));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    constexpr int32_t Source = Slot + 1;
    {
        // Within this block the source slot is the current base, so the image is loaded there. At
        // the end of the block the destination is current again.
        BaseCouranteGuard base(Source);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    }
    // Takes the first entry of the index again on each turn, because the deletion has just removed
    // the previous one.
    while (NombreRelationsProfNiveau() != 0) {
        ASSERT_TRUE(cadre::Chercher(TableRelationProfNiveau, cadre::NumerosDansIndex(TableRelationProfNiveau, 0)[0]));
        ASSERT_TRUE(SupprimerRelationProfNiveauCourante());
    }
    // Priority 5 occurs nowhere in the source, so finding it after the merge proves that this
    // record was matched and not overwritten.
    ASSERT_TRUE(AjouterRelationProfNiveau(prof1, sixieme, 5));
    const uint32_t deja = XiNumeroCourant(RelationProfNiveauCourante());
    DetruireTranslations();
    InitialiserTranslations();
    const uint32_t profs = ContexteTable(TableProfesseur.nom), niveaux = ContexteTable(TableNiveau.nom);
    // Both translations are complete swaps, so each source pair becomes the opposite one: (prof1,
    // sixieme) turns into (prof2, cinquieme). A merge that translated only one side would give
    // other pairs.
    AjouterTranslation(profs, prof1, prof2);
    AjouterTranslation(profs, prof2, prof1);
    AjouterTranslation(niveaux, sixieme, cinquieme);
    AjouterTranslation(niveaux, cinquieme, sixieme);
    TDonneesFusion donnees;
    // The options are initialised before the merge and released after it, and the transfer keeps a
    // pointer to donnees throughout.
    InitialiserOptionsFusion(donnees.Options);
    TypeTransfertBases transfert{Source, Slot, GenreFusion, GenreFusion, &donnees, 1};
    EXPECT_TRUE(cadre::Fusionner(TableRelationProfNiveau,
                                 *BasesOuvertes()[Source]->ChercherTable(TableRelationProfNiveau.nom),
                                 *BaseCourante()->ChercherTable(TableRelationProfNiveau.nom), transfert));
    // The source's (prof2, sixième) is our (prof1, cinquième), new; its (prof2, cinquième) our pair there.
    EXPECT_EQ(NombreRelationsProfNiveau(), 3u);
    // The copy of the source's first relation: priority 3 and maximum 2 came along with the new
    // references.
    ASSERT_TRUE(ChercherRelationProfNiveau(prof2, cinquieme));
    EXPECT_EQ(+RelationProfNiveauCourante()->Ordre, 3u);
    EXPECT_EQ(+RelationProfNiveauCourante()->NombreMaxClasses, 2u);
    const uint32_t copiee = XiNumeroCourant(RelationProfNiveauCourante());
    ASSERT_TRUE(ChercherRelationProfNiveau(prof1, sixieme));
    // The source's second relation, with priority 1, fell on this pair; the destination's own 5
    // remains.
    EXPECT_EQ(+RelationProfNiveauCourante()->Ordre, 5u);
    ASSERT_TRUE(ChercherRelationProfNiveau(prof1, cinquieme));
    EXPECT_EQ(+RelationProfNiveauCourante()->Ordre, 4u);
    const uint32_t contexte = ContexteTable(TableRelationProfNiveau.nom);
    // The merge leaves translations for the relations themselves: source 1 leads to the copied
    // record and source 2 to the one that was already there.
    for (auto [source, attendu] : {std::pair<uint32_t, uint32_t>{1, copiee}, {2, deja}}) {
        uint32_t n = source;
        ASSERT_TRUE(AppliquerTranslation(n, contexte)) << source;
        EXPECT_EQ(n, attendu) << source;
    }
    LibererOptionsFusion(donnees.Options);
    // The second base was opened for this test alone, so its slot is released before the next test
    // uses the shared set of open bases.
    vok::test::LibererEmplacementBase(Source);
}

} // namespace test_profs_niveaux
