/*
 * Checks that a new user base receives one default group, that asking for it again adds none, and
 * that a lookup by number finds this group but not a number 100 higher.
 */
#include <gtest/gtest.h>

#include "framework/files/GroupesUtilisateurs.h"

TEST(GroupesUtilisateurs, FileUtilityNamesReachTheUsersBaseGroups)
{
    FixerMotDePasseParDefautTexte("");
    InitialiserBaseUtilisateurs();
    ASSERT_TRUE(AssurerGroupeParDefaut(false));
    ASSERT_TRUE(ChercherGroupeDeNom(NomGroupeAdministration()));
    const uint32_t ident = TableGroupes()->Ident;
    EXPECT_TRUE(AssurerGroupeParDefaut(false)); // present already: not added twice
    EXPECT_EQ(CompteurGroupes(), 1u);
    EXPECT_TRUE(LocaliserGroupe(ident));
    EXPECT_EQ(TableGroupes()->Ident, ident);
    EXPECT_FALSE(LocaliserGroupe(ident + 100));
    FinaliserBaseUtilisateurs();
}
