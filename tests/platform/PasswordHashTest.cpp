/*
 * Checks that a password matches its own salted hash and nothing shorter or longer, and that a
 * stored text which is no hash matches no password, not even itself.
 */
#include "platform/PasswordHash.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, SaltedAndWhole)
{
    const std::string long_ = "un mot de passe bien plus long que douze caractères";
    std::string h1 = HashPassword(long_), h2 = HashPassword(long_);
    EXPECT_NE(h1, h2); // a new salt each time
    EXPECT_TRUE(IsPasswordHash(h1));
    EXPECT_EQ(h1.find(long_), std::string::npos);
    EXPECT_TRUE(VerifyPassword(h1, long_));
    EXPECT_TRUE(VerifyPassword(h2, long_));
    // Every character counts, past the twelfth too.
    EXPECT_FALSE(VerifyPassword(h1, long_.substr(0, 12)));
    EXPECT_FALSE(VerifyPassword(h1, long_ + "x"));

    std::string vide = HashPassword("");
    EXPECT_TRUE(VerifyPassword(vide, ""));
    EXPECT_FALSE(VerifyPassword(vide, " "));
}

TEST(PasswordHash, AnythingElseNeverMatches)
{
    // The explicit length of 11 keeps the NUL and the x after it; built from the pointer alone,
    // the view would end at "$argon2id".
    for (std::string_view stocke : {std::string_view(""), std::string_view("secret"),
                                    std::string_view("$argon2id$v=19$abîmé"), std::string_view("$argon2id\0x", 11)}) {
        EXPECT_FALSE(VerifyPassword(stocke, "secret")) << stocke;
        EXPECT_FALSE(VerifyPassword(stocke, "")) << stocke;
    }
    EXPECT_FALSE(IsPasswordHash(std::string(200, '$')));
}

} // namespace
