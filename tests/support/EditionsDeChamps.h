#pragma once

// The edits of a table's fields checked from a table of cases: each runs under its own treatment and
// cuts its text to the field.

#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vok::test {

// The names of the treatments under which the base is marked modified while it lives, in order. The
// start-up's own marking still runs; this only notes each call.
class TraitementsEnregistres {
public:
    TraitementsEnregistres()
        : FReel(CrochetsDesModifications().MarquerModifiee),
          FMarquer(CrochetsDesModifications().MarquerModifiee, std::function<void()>([this] {
              if (FReel)
                  FReel();
              const TPileTraitements& pile = PileDesTraitements();
              noms.push_back(pile.Nombre() ? std::string(pile.Nom(pile.Nombre() - 1)) : "");
          }))
    {
    }
    std::vector<std::string> noms;

private:
    const std::function<void()> FReel;
    TInstallationCrochet<std::function<void()>> FMarquer;
};

// A text edit of the current record: the field's member and its length (its width less one), and the
// field's name in its treatment's ("CM_MODIFIER_<champ>_<table>").
struct EditionTexte {
    bool (*modifier)(std::string_view);
    size_t membre;
    size_t longueur;
    const char* champ;
};

// The text edits of a table, each given a text longer than any field on the table's current record;
// `nomTraitement` ends its treatments' names.
class EditionsTexte {
public:
    EditionsTexte(const cadre::Table& table, std::string_view nomTraitement) : FTable(table), FNom(nomTraitement) {}
    void Verifier(std::initializer_list<EditionTexte> cas) const
    {
        TraitementsEnregistres traitements;
        const std::string texte(80, 'x');
        for (const EditionTexte& c : cas) {
            SCOPED_TRACE(c.champ);
            traitements.noms.clear();
            ASSERT_TRUE(c.modifier(texte));
            EXPECT_EQ(traitements.noms, std::vector<std::string>{"CM_MODIFIER_" + std::string(c.champ) + "_" + FNom});
            EXPECT_EQ(cadre::TexteCourant(FTable, uint16_t(c.membre), uint16_t(c.longueur + 1)),
                      texte.substr(0, c.longueur));
        }
    }

private:
    const cadre::Table& FTable;
    std::string FNom;
};

// Edits of other fields, each with the name of the one treatment it runs under.
inline void VerifierTraitements(std::initializer_list<std::pair<std::function<bool()>, const char*>> cas)
{
    TraitementsEnregistres traitements;
    for (const auto& [modifier, nom] : cas) {
        SCOPED_TRACE(nom);
        traitements.noms.clear();
        ASSERT_TRUE(modifier());
        EXPECT_EQ(traitements.noms, std::vector<std::string>{nom});
    }
}

} // namespace vok::test
