/*
 * Checks that the flags given to a status error come back through its matching questions, and that
 * a database error is turned into a status error with a general message.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/base/ErreurStatut.h"

namespace {

TEST(ErreurStatutTest, FlagsAndDatabaseErrors)
{
    const struct {
        TypeStatutErreur statut;
        bool erreur, avertissement, abandon, arret, journaliser, afficher;
    } cas[] = {
        {Statut({seErreur, seAJournaliser}), true, false, false, false, true, false},
        {Statut({seErreur, seAAfficher}), true, false, false, false, true, true}, // showing implies logging
        {Statut({seAvertissement, seArret, seAAfficher}), false, true, false, true, true, true},
        {Statut({seAbandon}), false, false, true, false, false, false},
    };
    // The flags combine freely: a warning may also ask for a stop without counting as an error, as
    // the third row shows.
    for (const auto& c : cas) {
        TErreurStatut e("x", c.statut);
        EXPECT_EQ(e.EstErreur(), c.erreur);
        EXPECT_EQ(e.EstAvertissement(), c.avertissement);
        EXPECT_EQ(e.EstAbandon(), c.abandon);
        EXPECT_EQ(e.EstArret(), c.arret);
        EXPECT_EQ(e.EstAJournaliser(), c.journaliser);
        EXPECT_EQ(e.EstAAfficher(), c.afficher);
    }

    // No source error gives no status error, so a caller can pass on a result that may be null.
    EXPECT_EQ(TErreurStatut::DepuisErreurBaseDeDonnees(nullptr, Statut({seErreur})), nullptr);
    std::unique_ptr<TErreurStatut> e(
        TErreurStatut::DepuisErreurBaseDeDonnees(new TErreur("table verrouillée"), Statut({seErreur, seAAfficher})));
    ASSERT_NE(e, nullptr);
    // The text of the source, "table verrouillée", does not become the message: the general
    // sentence replaces it.
    EXPECT_EQ(e->Message, "Une erreur est survenue dans le système de base de données.");
    EXPECT_TRUE(e->EstErreur() && e->EstAAfficher());
}

} // namespace
